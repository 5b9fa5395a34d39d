/*
 * Holds the key sequences used for saving and chooses one by file name. Each table is a
 * function-local static: it is built on the first call and lives until the program ends, so
 * references and pointers to it can be kept. A key missing from the order in use is left out of
 * the written line, so a new parameter has to be added here too.
 */
#include "tessel/lists/keyorders.h"

#include "tessel/lists/listmode.h"

namespace keyorders {

const KeyOrder& Video()
{
    static const KeyOrder order{"f", "t", "x", "y", "w", "h", "l", "v", "p", "e", "r", "z", "s"};
    return order;
}

const KeyOrder& Message()
{
    static const KeyOrder order{"f", "x", "y", "w", "h", "a", "s", "t", "v", "l", "d"};
    return order;
}

const KeyOrder& Picture()
{
    static const KeyOrder order{"f", "u", "x", "y", "w", "h", "k", "o", "p", "e", "r", "s"};
    return order;
}

const KeyOrder& InstantMessage()
{
    // The same object as Message(), so comparing addresses does not tell the two apart.
    return Message();
}

const KeyOrder& Color()
{
    static const KeyOrder order{"c", "x", "y", "w", "h", "p"};
    return order;
}

const KeyOrder& Schedule()
{
    static const KeyOrder order{"sd",
                                "ed",
                                "st",
                                "et",
                                "movie_list",
                                "p1",
                                "message1_list",
                                "p2",
                                "message2_list",
                                "p3",
                                "message3_list",
                                "p4",
                                "image1_list",
                                "p5",
                                "image2_list",
                                "p6",
                                "image3_list",
                                "p7",
                                "instmsg_list",
                                "p8",
                                "pl",
                                "weekly"};
    return order;
}

const KeyOrder* ForPlayList(const std::string& baseName)
{
    const auto has = [&baseName](const char* part) {
        return baseName.find(part) != std::string::npos;
    };
    // The mode is asked first: in it "list_video" gives null. Outside it the first match wins, so
    // "video_pic" gives the video order. DSPLIST::CloseList repeats these name tests without
    // asking for the mode.
    if (tessel::lists::InstantMessageMode()) {
        return has("im") ? &InstantMessage() : nullptr;
    }
    if (has("video")) {
        return &Video();
    }
    if (has("pic")) {
        return &Picture();
    }
    if (has("msg") || has("txt")) {
        return &Message();
    }
    if (has("im")) {
        return &InstantMessage();
    }
    return nullptr;
}

} // namespace keyorders
