#pragma once

#include "tessel/lists/tests/tempfolder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace publishtest {

// size bytes that differ from file to file (seed).
inline std::string Bytes(std::size_t size, unsigned seed)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        seed = seed * 1103515245u + 12345u;
        bytes[i] = static_cast<char>(seed >> 16);
    }
    return bytes;
}

using Files = std::vector<std::pair<std::string, std::string>>;

// The media library and the program of group Shop as the console keeps them,
// the order lists naming the server at base ("ADDRESS:PORT").
struct ShopProgram
{
    explicit ShopProgram(const std::string& base)
    {
        media = {{"media_db/video/01261218101500.mpg", Bytes(300000, 1)},
                 {"media_db/pic/02261218101600.jpg", Bytes(20000, 2)},
                 {"media_db/txt/03261218101700.jpg", Bytes(5000, 3)}};
        const std::string mediaBase = base + "/media_db";
        lists = {
            {"orderlist", "BASEURL " + mediaBase + "\r\n01261218101500.mpg 300000 " + mediaBase +
                              "/video/01261218101500.mpg\r\n02261218101600.jpg 20000 " + mediaBase +
                              "/pic/02261218101600.jpg\r\n03261218101700.jpg 5000 " + mediaBase +
                              "/txt/03261218101700.jpg\r\n"},
            {"im_orderlist", "BASEURL " + mediaBase + "\r\n03261218101700.jpg 5000 " + mediaBase +
                                 "/txt/03261218101700.jpg\r\n"},
            {"slist", "default movie_list=list_video message1_list=list_txt "
                      "image1_list=list_pic instmsg_list=list_im\r\nweekly=1111111\r\n"
                      "timeslot st=08:00:00 et=12:29:59 movie_list=video080000 "
                      "message1_list=msg080000 image1_list=pic080000 pl=2\r\n"},
            {"list_video", ""},
            {"list_txt", ""},
            {"list_pic", ""},
            {"list_im", "instmsg f=03261218101700.jpg x=0 y=0 w=100 h=20\r\n"},
            {"video080000", "video f=01261218101500.mpg x=0 y=0 w=640 h=360 l=0 p=0\r\n"},
            {"msg080000", "msg f=03261218101700.jpg x=0 y=360 w=640 h=40 l=0\r\n"},
            {"pic080000", "pic f=02261218101600.jpg x=0 y=0 w=200 h=200 p=5\r\n"},
            {"list_time", "CLOCK x=0 y=0\r\nCLOCK_ENABLE=n\r\n"},
            {"config.ini", "[Display]\r\nLayout=1\r\n"},
        };
    }

    // The console home: its config.ini (the players fetch from
    // 127.0.0.1:webPort, in Advanced mode), the media and programs/Shop.
    void Write(const TempFolder& home, std::uint16_t webPort) const
    {
        home.write("config.ini", "[Local]\r\nWEB_PORT=" + std::to_string(webPort) +
                                     "\r\n[Server_IP]\r\nServer_IP_MODE=Advanced\r\n"
                                     "ServerIP=127.0.0.1\r\n");
        for (const auto& [path, bytes] : media) {
            home.write(path, bytes);
        }
        for (const auto& [name, bytes] : lists) {
            home.write("programs/Shop/" + name, bytes);
        }
    }

    // What a publish (media, then schedule) has the players fetch.
    static std::vector<std::string> PublishedLists()
    {
        return {"orderlist",   "slist",     "list_video", "list_txt",  "list_pic",  "list_im",
                "video080000", "msg080000", "pic080000",  "list_time", "config.ini"};
    }

    Files media; // path below the workspace, bytes
    Files lists; // name in programs/Shop, bytes
};

} // namespace publishtest
