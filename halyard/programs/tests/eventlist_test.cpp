/*
 * Checks that a program's numbered events stay in step across three places: the count and names in
 * btninfor.ini, one line per event in blist, and the play-list files videobN, picbN and msgbN. A
 * test sets up a temporary folder, adds, edits or deletes, and compares whole files, so line ends,
 * blanks and order are part of what is checked. Event numbers start at 1 in the files, in Name and
 * in Repeat, while Edit takes an index from 0. The last two tests hold the list to 5000 events,
 * whatever number the event file states.
 */
#include "halyard/programs/eventlist.h"

#include "tessel/lists/tests/tempfolder.h"
#include "testsupport/scriptedprompts.h"

#include <gtest/gtest.h>

#include <filesystem>

using halyard::EventList;

namespace {

// The CRLF at the end lets tests append event lines directly. There is no pl= field here, which
// tells this line apart from the first line that Add writes when it has to make a blist itself.
const std::string kDefault = "default movie_list=list_video message1_list=list_txt "
                             "image1_list=list_pic instmsg_list=list_im\r\n";

// Expected lines come from the code under test, so the tests that use this check which lines are
// present and in what order. The exact text is pinned in TheLineOfAnEvent.
std::string Line(int k, int repeat = 1)
{
    return EventList::EventLine(k, repeat);
}

// A program folder with its event file and, when asked, its blist, as the
// main window leaves them.
struct Program
{
    explicit Program(bool withEventFile = true, bool withEventList = true)
    {
        if (withEventFile) {
            temp.write("btninfor.ini", "[Amount]\r\nnumber=0\r\n");
        }
        if (withEventList) {
            temp.write("blist", kDefault);
        }
    }
    std::string File(const std::string& name) const { return TempFolder::read(temp.file(name)); }
    bool Has(const std::string& name) const { return std::filesystem::exists(temp.path() / name); }
    // False as soon as one of the three is missing, so it cannot prove that all are gone;
    // DeleteTheLast checks the files one by one for that.
    bool HasPlayLists(int k) const
    {
        const std::string n = std::to_string(k);
        return Has("videob" + n) && Has("picb" + n) && Has("msgb" + n);
    }
    EventList Events() const { return EventList(temp.file("btninfor.ini")); }

    TempFolder temp;
};

TEST(EventList, TheLineOfAnEvent)
{
    EXPECT_EQ(Line(12, 6), "eventslot st=b12 et=00:00:00 movie_list=videob12 message1_list=msgb12 "
                           "image1_list=picb12 repeat=6 \r\n");
}

TEST(EventList, AddToAProgramWithoutEvents)
{
    Program program;
    EventList events = program.Events();
    EXPECT_EQ(events.AddTitle(), " Add Event: 1");
    // An empty name is refused before anything is written: the event file still says number=0
    // afterwards.
    EXPECT_FALSE(events.Add(""));
    EXPECT_EQ(program.File("btninfor.ini"), "[Amount]\r\nnumber=0\r\n");
    ASSERT_TRUE(events.Add("Door opens"));
    EXPECT_EQ(program.File("btninfor.ini"),
              "[Amount]\r\nnumber=1\r\n[Index1]\r\nname=Door opens\r\nrepeat=1\r\n");
    EXPECT_EQ(program.File("blist"), kDefault + Line(1));
    EXPECT_TRUE(program.HasPlayLists(1));
    EXPECT_EQ(program.File("videob1"), "");
    EXPECT_EQ(events.AddTitle(), " Add Event: 2");
}

TEST(EventList, AddCreatesAMissingEventFile)
{
    Program program(false, true);
    EventList events = program.Events();
    // Without an event file the title has no blank before the number, unlike " Add Event: 1" for a
    // file that says number=0.
    EXPECT_EQ(events.AddTitle(), " Add Event:1");
    ASSERT_TRUE(events.Add("First"));
    EXPECT_EQ(program.File("btninfor.ini"),
              "[Amount]\r\nnumber=1\r\n[Index1]\r\nname=First\r\nrepeat=1\r\n");
    EXPECT_EQ(events.Count(), 1);
    EXPECT_EQ(events.Name(1), "First");
}

TEST(EventList, AddWithoutBlistNamesEveryEventAndKeepsTheirPlayLists)
{
    Program program(true, false);
    program.temp.write("btninfor.ini", "[Amount]\r\nnumber=2\r\n[Index1]\r\nname=a\r\nrepeat=1\r\n"
                                       "[Index2]\r\nname=b\r\nrepeat=1\r\n");
    // Of the six play-lists of a and b this one alone exists. Add has to create the others and
    // still leave the content of this one as it is.
    program.temp.write("videob1", "movie f=01a.mpg\r\n");
    EventList events = program.Events();
    ASSERT_TRUE(events.Add("c"));
    // With no blist to append to, the lines are made from the count: two for the events already
    // there, then one for c.
    EXPECT_EQ(program.File("blist"), "default movie_list=list_video message1_list=list_txt "
                                     "image1_list=list_pic instmsg_list=list_im pl=2 \r\n" +
                                         Line(1) + Line(2) + Line(3));
    EXPECT_EQ(program.File("videob1"), "movie f=01a.mpg\r\n");
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(program.HasPlayLists(k)) << k;
    }
    EXPECT_EQ(events.Count(), 3);
}

TEST(EventList, AddAfterAHandEditedLastLine)
{
    Program program;
    // The last line has no line end. Add must close it with CRLF first, or the event would run on
    // into the default line.
    program.temp.write("blist", "default movie_list=list_video");
    ASSERT_TRUE(program.Events().Add("x"));
    EXPECT_EQ(program.File("blist"), "default movie_list=list_video\r\n" + Line(1));
}

TEST(EventList, EditRewritesOnlyItsLine)
{
    Program program;
    EventList events = program.Events();
    for (const char* name : {"a", "b", "c"}) {
        events.Add(name);
    }
    // Lines as a player's tools may have left them: another repeat, LF ends.
    std::string blist = kDefault + Line(1, 3);
    // Event 2 differs from a fresh line in its repeat, its line end and its absent msgb2 and picb2
    // fields, so a rewrite shows. Events 1 and 3 carry repeats 3 and 5, which would be lost if
    // their lines were rebuilt too.
    blist += "eventslot st=b2 et=00:00:00 movie_list=videob2 repeat=4\n" + Line(3, 5);
    program.temp.write("blist", blist);
    program.temp.write("videob2", "movie f=01b.mpg\r\n");
    // Index 1 is event 2: the title, like the line and the name changed below, is one above the
    // index.
    EXPECT_EQ(EventList::EditTitle(1), " Edit 2 th Event");
    EXPECT_FALSE(events.Edit(1, ""));
    EXPECT_EQ(program.File("blist"), blist);
    ASSERT_TRUE(events.Edit(1, "Bell"));
    EXPECT_EQ(program.File("blist"), kDefault + Line(1, 3) + Line(2) + Line(3, 5));
    EXPECT_EQ(events.Name(2), "Bell");
    EXPECT_EQ(events.Repeat(2), "1");
    EXPECT_EQ(program.File("videob2"), "movie f=01b.mpg\r\n");
}

TEST(EventList, EditWithoutBlistOrEventFile)
{
    Program program(true, false);
    EventList events = program.Events();
    events.Add("a"); // makes a blist
    std::filesystem::remove(program.temp.path() / "blist");
    // Edit renames in the event file and leaves a missing blist missing; Add is the one that makes
    // it.
    ASSERT_TRUE(events.Edit(0, "b"));
    EXPECT_EQ(events.Name(1), "b");
    EXPECT_FALSE(program.Has("blist"));

    Program gone(false, true);
    // The reverse case: with no event file Edit still reports success, creates none, and adds no
    // line to blist.
    ASSERT_TRUE(gone.Events().Edit(0, "b"));
    EXPECT_FALSE(gone.Has("btninfor.ini"));
    EXPECT_EQ(gone.File("blist"), kDefault);
}

TEST(EventList, EditRepairsAShortBlist)
{
    Program program;
    EventList events = program.Events();
    for (const char* name : {"a", "b", "c"}) {
        events.Add(name);
    }
    // The event file counts three events but blist now lists one. Editing event 1 must also bring
    // back the lines of 2 and 3.
    program.temp.write("blist", kDefault + Line(1));
    ASSERT_TRUE(events.Edit(0, "z"));
    EXPECT_EQ(program.File("blist"), kDefault + Line(1) + Line(2) + Line(3));
}

TEST(EventList, DeleteTheLast)
{
    Program program;
    EventList events = program.Events();
    for (const char* name : {"a", "b", "c"}) {
        events.Add(name);
    }
    // Asking for the title deletes nothing, as the name read next shows.
    EXPECT_EQ(events.DeleteTitle(), "Delete last item: 3");
    EXPECT_EQ(events.Name(3), "c");
    EXPECT_EQ(events.DeleteLast(), 3);
    EXPECT_EQ(events.Count(), 2);
    EXPECT_EQ(program.File("blist"), kDefault + Line(1) + Line(2));
    EXPECT_FALSE(program.Has("videob3"));
    EXPECT_FALSE(program.Has("picb3"));
    EXPECT_FALSE(program.Has("msgb3"));
    EXPECT_TRUE(program.HasPlayLists(2));
    // The section stays until the next third event overwrites it.
    EXPECT_EQ(events.Name(3), "c");
    ASSERT_TRUE(events.Add("d"));
    EXPECT_EQ(events.Name(3), "d");
    EXPECT_EQ(program.File("blist"), kDefault + Line(1) + Line(2) + Line(3));
}

TEST(EventList, DeleteWithNothingToDelete)
{
    Program program;
    // The result is the number of the deleted event, so 0 means that there was none.
    EXPECT_EQ(program.Events().DeleteLast(), 0);
    EXPECT_EQ(program.File("btninfor.ini"), "[Amount]\r\nnumber=0\r\n");
    EXPECT_EQ(program.File("blist"), kDefault);

    Program noBlist(true, false);
    EventList events = noBlist.Events();
    events.Add("a");
    std::filesystem::remove(noBlist.temp.path() / "blist");
    EXPECT_EQ(events.DeleteLast(), 1);
    EXPECT_EQ(events.Count(), 0);
    EXPECT_FALSE(noBlist.Has("blist"));
}

TEST(EventList, ANumberPastTheLimitIsCappedAndSaid)
{
    // 5000 is still within the limit and passes silently; 5001 is the first number to be capped.
    // 2147483647 is the largest 32-bit int, and the last number does not fit 64 bits either, so
    // reading it must not wrap to a small or negative count.
    const struct
    {
        const char* number;
        int count;
        bool said;
    } cases[] = {{"5000", 5000, false},
                 {"5001", 5000, true},
                 {"10000000", 5000, true},
                 {"2147483647", 5000, true},
                 {"99999999999999999999", 5000, true}};
    for (const auto& c : cases) {
        Program program(true, false);
        const std::string file = "[Amount]\r\nnumber=" + std::string(c.number) + "\r\n";
        program.temp.write("btninfor.ini", file);
        vexotest::ScriptedPrompts prompts;
        EventList events = program.Events();
        EXPECT_EQ(events.Count(), c.count) << c.number;
        EXPECT_EQ(prompts.Prompts().size(), c.said ? 1u : 0u) << c.number;
        if (c.said) {
            EXPECT_NE(prompts.Prompts()[0].text.find("at most 5000 events"), std::string::npos);
        }
        // A full program takes no more: no line, no play-list, nothing written.
        prompts.Clear();
        EXPECT_FALSE(events.Add("one more")) << c.number;
        // The prompts were cleared after Count, so this one comes from Add.
        EXPECT_TRUE(prompts.Saw("A program holds at most 5000 events: no event was added."));
        // The cap applies to the count in memory; the stated number stays in the file.
        EXPECT_EQ(program.File("btninfor.ini"), file);
        EXPECT_FALSE(program.Has("blist"));
        EXPECT_FALSE(program.Has("videob1"));
    }
}

TEST(EventList, EditOfAHugeNumberStaysWithinTheLimit)
{
    Program program;
    program.temp.write("btninfor.ini", "[Amount]\r\nnumber=2147483647\r\n");
    vexotest::ScriptedPrompts prompts;
    EventList events = program.Events();
    ASSERT_TRUE(events.Edit(0, "first"));
    EXPECT_EQ(events.Name(1), "first");
    // The short blist is made whole up to the limit, not to the stated number.
    std::size_t lines = 0;
    for (const char c : program.File("blist")) {
        lines += c == '\n' ? 1 : 0;
    }
    // 5000 event lines and the default line.
    EXPECT_EQ(lines, 5001u);
}

} // namespace
