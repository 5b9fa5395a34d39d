// Which play-list names of a program file are files of the program folder.
#include "tessel/lists/listname.h"
#include "tessel/lists/tests/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ListName, NamesAndPaths)
{
    TempFolder root;
    const std::string folder = root.file("programs/shop");
    root.write("programs/shop/list_video", "");
    root.write("outside", "");
    std::filesystem::create_symlink("list_video", folder + "/inner");
    // Relative targets resolve from the link's own folder. Two steps up from programs/shop is the
    // root, so this link ends outside and is refused, while inner stays inside and is accepted.
    std::filesystem::create_symlink("../../outside", folder + "/outer");
    // The target is never created. A link that leads nowhere is refused, whereas not_yet, which
    // has no entry at all, is accepted.
    std::filesystem::create_symlink(root.file("gone"), folder + "/dangling");
    const struct
    {
        const char* name;
        bool taken;
    } rows[] = {
        {"list_video", true}, {"video080000", true}, {"not_yet", true},      {"inner", true},
        {"", true},           {"outer", false},      {"dangling", false},    {"../x", false},
        {"..", false},        {"a..b", false},       {"/etc/passwd", false}, {"a/b", false},
        {"a\\b", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ListName::Problem(folder, row.name).empty(), row.taken) << row.name;
    }
    // The explicit length 3 keeps the zero byte in the name; a plain C string would end after the
    // a.
    EXPECT_EQ(ListName::Problem(folder, std::string_view("a\0b", 3)).empty(), false);
}

TEST(ListName, RefusalNamesTheFileAndTheLine)
{
    TempFolder root;
    const std::string slist =
        root.write("slist", "# c\r\n\r\ndefault movie_list=list_video image1_list=../x\r\n");
    EXPECT_EQ(ListName::Refusal(slist, "image1_list", "../x", "why"),
              slist + " line 3: why; nothing is written");
    // movie_list is there, but with the value list_video. Name and value have to match together,
    // otherwise the line is 0.
    EXPECT_EQ(ListName::Refusal(slist, "movie_list", "../x", "why"),
              slist + " line 0: why; nothing is written");
}

} // namespace
