/*
 * Calls the rules for dropping, creating and editing play list entries directly, with plain values
 * in and results out, so no program, schedule or library has to be opened. A refused picture or
 * time comes back as an optional value whose absence means taken. The entry builders return a
 * record, ApplySpeed changes such a record in place, and SpeedIndex reads the index back from it.
 * Image files made to a given size serve the picture checks.
 */
#include "halyard/console/playlistentryrules.h"
#include "halyard/console/tests/mediasamplefiles.h"

#include <gtest/gtest.h>

namespace {

using Rules = halyard::PlayListEntryRules;

TEST(PlayListDrop, EachLayoutAndViewHasItsLists)
{
    // A picture view is accepted by the video list as well as the picture list where the layout
    // has both. In layout 8 the video list accepts all three views and the other two lists accept
    // none.
    const struct
    {
        int layout;
        int view;
        bool video;
        bool picture;
        bool message;
    } cases[] = {
        {1, Rules::VideoView, true, false, false},   {1, Rules::PictureView, true, true, false},
        {1, Rules::MessageView, false, false, true}, {5, Rules::PictureView, true, true, false},
        {8, Rules::VideoView, true, false, false},   {8, Rules::PictureView, true, false, false},
        {8, Rules::MessageView, true, false, false},
    };
    for (const auto& c : cases) {
        // Names the row as layout/view in a failure message, for example "8/2", since the three
        // checks below look the same for each row.
        SCOPED_TRACE(std::to_string(c.layout) + "/" + std::to_string(c.view));
        EXPECT_EQ(Rules::Accepts(c.layout, c.view, Rules::VideoList), c.video);
        EXPECT_EQ(Rules::Accepts(c.layout, c.view, Rules::PictureList), c.picture);
        EXPECT_EQ(Rules::Accepts(c.layout, c.view, Rules::MessageList), c.message);
    }
}

// After the view come the pointer's x, the right edge of the video list, the right edge of the
// picture list and the left edge of the message list. The edge itself still counts as inside:
// x=300 is allowed for a video and 301 is not.
TEST(PlayListDrop, ColumnRuleShowsNoDropOnTheWrongSide)
{
    // Video list 0..300, picture list 310..600, message list 610..900.
    EXPECT_FALSE(Rules::ColumnRuleForbids(Rules::VideoView, 300, 300, 600, 610));
    EXPECT_TRUE(Rules::ColumnRuleForbids(Rules::VideoView, 301, 300, 600, 610));
    // A picture is measured against the right edge of the picture list, 600, and not against that
    // of the video list.
    EXPECT_FALSE(Rules::ColumnRuleForbids(Rules::PictureView, 600, 300, 600, 610));
    EXPECT_TRUE(Rules::ColumnRuleForbids(Rules::PictureView, 601, 300, 600, 610));
    // Left of the message list, even over the video list.
    EXPECT_TRUE(Rules::ColumnRuleForbids(Rules::MessageView, 100, 300, 600, 610));
    // For messages the rule runs the other way: x must have reached the left edge, so 610 is
    // already allowed.
    EXPECT_FALSE(Rules::ColumnRuleForbids(Rules::MessageView, 610, 300, 600, 610));
}

TEST(PlayListDrop, PicturesAreCheckedForTheListTheyGoTo)
{
    // The texts give height before width. 640 x 480 passes the picture list because 480 is under
    // 512 and 640 under 768, while 800 x 600 exceeds both. The video list has the wider limit, so
    // 800 x 600 is taken there and 2000 x 1500 is not.
    const struct
    {
        int width;
        int height;
        const char* onPictureList; // nullptr: taken
        const char* onVideoList;
    } cases[] = {
        {640, 480, nullptr, nullptr},
        {800, 600, "Please down scale this picture to fit size:Max HxW<512*768", nullptr},
        {2000, 1500, "Please down scale this picture to fit size:Max HxW<512*768",
         "Please down scale this picture to fit size:Max HxW<1300*1200"},
    };
    for (const auto& c : cases) {
        // The size is part of the file name, so the cases do not overwrite each other's picture.
        const std::string name =
            "drop" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".jpg";
        const std::string path = mediasamples::Picture(name, c.width, c.height);
        ASSERT_FALSE(path.empty());
        // The first element spells out std::pair so that the type of the braced list can be
        // deduced; the second then needs only braces.
        for (const auto& [list, expected] :
             {std::pair{Rules::PictureList, c.onPictureList}, {Rules::VideoList, c.onVideoList}}) {
            const auto refusal = Rules::CheckPicture(path, list);
            if (expected == nullptr) {
                EXPECT_FALSE(refusal.has_value()) << name;
            } else {
                // ASSERT and not EXPECT, because the next lines dereference the optional.
                ASSERT_TRUE(refusal.has_value()) << name;
                EXPECT_EQ(refusal->text, expected);
                EXPECT_EQ(refusal->caption, "Warning");
            }
        }
    }
    // A file that is not there gives a refusal too, told apart from a size refusal by its caption:
    // "information" instead of "Warning".
    const auto missing =
        Rules::CheckPicture(mediasamples::Folder() + "/none.jpg", Rules::VideoList);
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->text, "The file not exist in media database");
    EXPECT_EQ(missing->caption, "information");
}

TEST(PlayListDrop, PictureBytesUpTo512000)
{
    // 512000 is 500 * 1024 and is still taken; one byte more is refused. At 100 x 100 the pictures
    // are far below the limits on width and height, so the byte count alone decides.
    const std::string exact = mediasamples::PictureOfBytes("exact.bmp", 100, 100, 512000);
    const std::string over = mediasamples::PictureOfBytes("over.bmp", 100, 100, 512001);
    ASSERT_FALSE(exact.empty() || over.empty());
    EXPECT_FALSE(Rules::CheckPicture(exact, Rules::VideoList).has_value());
    const auto refusal = Rules::CheckPicture(over, Rules::VideoList);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->text, "File size is over than 500K,please down scale this picture");
}

// Flattens a record to its first command and its parameters in stored order, so a comparison also
// catches a changed order of keys. A record without a command makes at(0) throw.
std::string params(const ListCmd& record)
{
    std::string out = record.commands.at(0);
    for (const auto& [key, value] : record.parameters) {
        out += " " + key + "=" + value;
    }
    return out;
}

TEST(PlayListEntries, NewEntriesStartWithTheirDefaults)
{
    const Rules::Region region{0, 0, 800, 600};
    // The braced strings have the same nine fields as a line of video.db.
    EXPECT_EQ(
        params(Rules::MovieEntry(
            "01a.mpg", {"00001", "01a.mpg", "vob", "/a.mpg", "1", "d", "vob", "", "ac3"}, region)),
        "movie f=01a.mpg t=vob x=0 y=0 w=800 h=600 l=1 v=50 p=0 z=1");
    EXPECT_EQ(params(Rules::ImageEntry("02p.jpg", region)),
              "image f=02p.jpg x=0 y=0 w=800 h=600 o=0 p=10 e=0 r=0 s=0");
    // The region is given as x, y, w, h, but the record puts h=60 before w=800.
    EXPECT_EQ(params(Rules::MessageEntry("03m.jpg", {0, 540, 800, 60}, false)),
              "message f=03m.jpg a=0 x=0 y=540 h=60 w=800 s=1 t=1800 v=0 l=1 d=0");
    EXPECT_EQ(Rules::MessageEntry("03m.jpg", region, true).commands.at(0), "instmsg");
}

TEST(PlayListEntries, FieldEdits)
{
    // The lowest time taken is 10 itself. Empty text is refused with the message for bad
    // characters.
    const struct
    {
        const char* text;
        const char* message; // nullptr: p takes it
    } times[] = {{"007", "Unaccept string character!"},
                 {"9", "You must input of the greater than 10 value!"},
                 {"12", nullptr},
                 {"10", nullptr},
                 {"1a", "Unaccept string character!"},
                 {"", "Unaccept string character!"}};
    for (const auto& t : times) {
        const auto message = Rules::CheckTime(t.text);
        // value_or folds "no message" into the word taken, so both outcomes go through one
        // comparison and a failure prints them.
        EXPECT_EQ(message.value_or("taken"), t.message ? t.message : "taken") << t.text;
    }

    // The empty region plays no part here, as the speed is kept in t and s alone.
    ListCmd entry = Rules::MessageEntry("03m.jpg", {}, false);
    EXPECT_EQ(Rules::SpeedIndex(entry), 4); // 1800 shows speed "5"
    Rules::ApplySpeed(entry, 4);
    EXPECT_EQ(*entry.parameters.Find("t"), "1800");
    EXPECT_EQ(*entry.parameters.Find("s"), "1");
    Rules::ApplySpeed(entry, 9);
    EXPECT_EQ(*entry.parameters.Find("t"), "300");
    EXPECT_EQ(*entry.parameters.Find("s"), "2");
    EXPECT_EQ(Rules::SpeedIndex(entry), 9);

    // The check reports the range and a replacement value together: 150 is flagged and gives 15,
    // -3 gives 0, and 100 is still in range.
    const auto loud = Rules::CheckVolume("150");
    EXPECT_TRUE(loud.outOfRange);
    EXPECT_EQ(loud.value, 15);
    EXPECT_EQ(Rules::CheckVolume("-3").value, 0);
    EXPECT_FALSE(Rules::CheckVolume("100").outOfRange);
}

} // namespace
