/*
 * Tests the group store against real files in temporary folders, comparing the exact bytes on disk
 * after changes. Most tests build a Store, which optionally writes a starting file and reads it
 * in, then call the group and look at the file, the lookups or the widgets. Where a question or
 * message may come up, a ScriptedPrompts object stands in for the operator: it gives planned
 * answers and records what was asked, so a test can also show that nothing was. The last test is a
 * table for the address check, which needs no store.
 */
#include "corvane/groups/cdspgroup.h"
#include "tessel/lists/tests/consolehome.h"
#include "tessel/lists/tests/tempfolder.h"
#include "testsupport/scriptedprompts.h"

#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

using tessel::PromptAnswer;
using namespace std::string_literals;

// The client name is part of the expected text, so a case that expects this question has to use
// Screen1.
const std::string kNameExists =
    "A client named \"Screen1\" has been found in this group. Create it anyway?";
const std::string kIpExists = "The IP of a client is found to be the same. Create it anyway?";
// Compared character by character with the string table's text, so the double blank and the one
// before the mark must stay.
const std::string kNoSuchGroup = "Error: Such a  group doesn't exist !";

// A store over Group.dsp of a fresh folder, read the way the main window does.
struct Store
{
    // The create flag tells an empty file from no file at all, which empty bytes alone could not.
    // InitList is called directly, so the loaded flag of LoadFromFile plays no part in these
    // tests.
    explicit Store(const std::string& bytes = {}, bool create = false)
    {
        if (create) {
            folder.write("Group.dsp", bytes);
        }
        group.SetFileName(folder.file("Group.dsp"));
        group.InitList();
    }
    // Reads from disk, not from the group's memory, so a change that was not saved shows up.
    std::string File() const { return TempFolder::read(folder.file("Group.dsp")); }

    // Declared before the group, so the folder is there first and is removed last.
    TempFolder folder;
    CDspGroup group;
};

std::vector<std::string> Clients(const CDspGroup& group, int index, int flag)
{
    // The leftover entry would appear in the result if GetClientArray did not clear the array
    // first.
    std::vector<std::string> clients{"stale"};
    group.GetClientArray(index, clients, flag);
    return clients;
}

TEST(CDspGroup, FirstGroupCreatesTheFile)
{
    Store store;
    EXPECT_EQ(store.group.GetCount(), 0);
    EXPECT_TRUE(store.group.AddDspGroup("Lobby"));
    EXPECT_EQ(store.File(), "Lobby\r\n");
    EXPECT_FALSE(store.group.AddDspGroup("Lobby"));
    EXPECT_FALSE(store.group.AddDspGroup(""));
    // Names the line cannot carry: each would read back as another group,
    // a comment or a client.
    for (const std::string& bad :
         {"Main Hall"s, "a=b"s, "#1"s, "Hall\nEvil"s, "Hall\t"s, "a\0b"s}) {
        // The s suffix on the names matters for the last one: as a plain literal "a\0b" would be
        // cut to "a", which is a valid name.
        SCOPED_TRACE(bad);
        EXPECT_FALSE(store.group.AddDspGroup(bad));
    }
    // A "#" is refused only as the first character, where it would make the line a comment.
    EXPECT_TRUE(store.group.AddDspGroup("Hall#2"));
    EXPECT_EQ(store.File(), "Lobby\r\nHall#2\r\n");
}

TEST(CDspGroup, FileLineKeepsClientsInTheOrderAdded)
{
    // Present to prove silence: Screen1 and its address also go into Hall, and no question
    // follows, because duplicates are looked for within one group only.
    const vexotest::ScriptedPrompts prompts;
    Store store;
    store.group.AddDspGroup("Lobby");
    store.group.AddDspGroup("Hall");
    EXPECT_TRUE(store.group.AddDspClientToGroup("Lobby", "Screen2", "127.0.0.22"));
    EXPECT_TRUE(store.group.AddDspClientToGroup("Lobby", "Screen1", "127.0.0.21"));
    EXPECT_TRUE(store.group.AddDspClientToGroup("Hall", "Screen1", "127.0.0.21"));
    EXPECT_EQ(store.File(), "Lobby Screen2=127.0.0.22 Screen1=127.0.0.21\r\n"
                            "Hall Screen1=127.0.0.21\r\n");
    EXPECT_TRUE(prompts.Prompts().empty());

    // What was written reads back the same, names and IPs pairing up.
    CDspGroup again;
    // A second object reads the same file, so the order and the pairs come from disk and not from
    // the first object's memory.
    again.SetFileName(store.folder.file("Group.dsp"));
    EXPECT_TRUE(again.LoadFromFile());
    EXPECT_EQ(Clients(again, 0, 0), (std::vector<std::string>{"Screen2", "Screen1"}));
    EXPECT_EQ(Clients(again, 0, 1), (std::vector<std::string>{"127.0.0.22", "127.0.0.21"}));
    // Unlike GetClientArray, GetGroups appends, so the entry already there must survive.
    std::vector<std::string> groups{"kept"};
    again.GetGroups(groups);
    EXPECT_EQ(groups, (std::vector<std::string>{"kept", "Lobby", "Hall"}));
}

TEST(CDspGroup, DuplicateClientRules)
{
    struct Case
    {
        const char* name;
        std::string client;
        std::string ip;
        // Planned in this order. The name question comes before the address question, so {Yes, No}
        // agrees to the name and refuses the address.
        std::vector<PromptAnswer> answers;
        bool result;
        std::vector<std::string> asked;
        // Null means the file must still hold the starting line.
        const char* line;
    };
    const Case cases[] = {
        {"new client",
         "Screen3",
         "127.0.0.23",
         {},
         true,
         {},
         "Lobby Screen1=127.0.0.21 Screen2=127.0.0.22 Screen3=127.0.0.23\r\n"},
        {"same name, Yes: re-addressed in place",
         "Screen1",
         "127.0.0.99",
         {PromptAnswer::Yes},
         true,
         {kNameExists},
         "Lobby Screen1=127.0.0.99 Screen2=127.0.0.22\r\n"},
        {"same name, No",
         "Screen1",
         "127.0.0.99",
         {PromptAnswer::No},
         false,
         {kNameExists},
         nullptr},
        {"same IP, Yes: both kept",
         "Screen3",
         "127.0.0.22",
         {PromptAnswer::Yes},
         true,
         {kIpExists},
         "Lobby Screen1=127.0.0.21 Screen2=127.0.0.22 Screen3=127.0.0.22\r\n"},
        {"same IP, No", "Screen3", "127.0.0.22", {PromptAnswer::No}, false, {kIpExists}, nullptr},
        {"same name and IP, Yes then No",
         "Screen1",
         "127.0.0.22",
         {PromptAnswer::Yes, PromptAnswer::No},
         false,
         {kNameExists, kIpExists},
         nullptr},
        {"empty IP", "Screen3", "", {}, false, {}, nullptr},
        {"empty name", "", "127.0.0.1", {}, false, {}, nullptr},
        // What the line could not read back is refused before any question.
        {"name with a blank", "Screen 3", "127.0.0.23", {}, false, {}, nullptr},
        {"name with =", "Screen=3", "127.0.0.23", {}, false, {}, nullptr},
        {"name with a line end", "Screen3\r\nEvil", "127.0.0.23", {}, false, {}, nullptr},
        {"name with a tab", "Screen1\t", "127.0.0.23", {}, false, {}, nullptr},
        {"IP with a blank", "Screen3", "127.0.0.23 x", {}, false, {}, nullptr},
        {"IP with NUL", "Screen3", "127.0.0.23\0"s, {}, false, {}, nullptr},
    };
    const std::string before = "Lobby Screen1=127.0.0.21 Screen2=127.0.0.22\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so answers left over from one cannot reach the next.
        vexotest::ScriptedPrompts prompts;
        for (PromptAnswer answer : c.answers) {
            prompts.Plan(answer);
        }
        Store store(before, true);
        EXPECT_EQ(store.group.AddDspClientToGroup("Lobby", c.client, c.ip), c.result);
        // Compares the whole list in order, so an extra question fails as well as a missing one.
        EXPECT_EQ(prompts.Texts(), c.asked);
        for (const auto& prompt : prompts.Prompts()) {
            EXPECT_EQ(prompt.kind, tessel::PromptKind::AskYesNo);
            EXPECT_EQ(prompt.caption, "Vexodesk");
        }
        EXPECT_EQ(store.File(), c.line ? c.line : before);
    }
    // An unknown group is refused before any question, so no scripted prompts are needed here.
    Store store(before, true);
    EXPECT_FALSE(store.group.AddDspClientToGroup("Nowhere", "a", "127.0.0.1"));
}

TEST(CDspGroup, ASharedAddressCanBeTakenWithoutTheQuestion)
{
    const std::string before = "Lobby Screen1=127.0.0.21 Screen2=127.0.0.22\r\n";
    vexotest::ScriptedPrompts prompts;
    prompts.Plan(PromptAnswer::No); // would refuse, were it asked
    Store store(before, true);
    EXPECT_TRUE(store.group.AddDspClientToGroup("Lobby", "Screen3", "127.0.0.22", false));
    EXPECT_TRUE(prompts.Texts().empty());
    EXPECT_EQ(store.File(), "Lobby Screen1=127.0.0.21 Screen2=127.0.0.22 Screen3=127.0.0.22\r\n");
    // A name the group has is still asked about.
    EXPECT_FALSE(store.group.AddDspClientToGroup("Lobby", "Screen1", "127.0.0.22", false));
    // The No planned at the start was still unused and answers this question, which is why the
    // second call gives false: askSharedIp switches off the address question only.
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{kNameExists});
}

TEST(CDspGroup, WrittenInTheInstantMessageModeToo)
{
    // Held to the end of the test, so loading and both saves happen in this mode.
    const ModeGuard mode(1);
    const vexotest::ScriptedPrompts prompts;
    Store store;
    EXPECT_TRUE(store.group.AddDspGroup("Lobby"));
    EXPECT_TRUE(store.group.AddDspClientToGroup("Lobby", "a", "127.0.0.1"));
    EXPECT_EQ(store.File(), "Lobby a=127.0.0.1\r\n");
}

TEST(CDspGroup, LookupsFollowClientOrder)
{
    // Two clients share an address on purpose: the lookup by address must give the first in line
    // order. The bare "\n" checks that the file need not end its lines with "\r\n".
    Store store("Lobby Screen1=127.0.0.21 Screen2=127.0.0.21 Screen3=127.0.0.23\n", true);
    EXPECT_EQ(store.group.FindClientNameByIp("127.0.0.21", 0), "Screen1");
    EXPECT_EQ(store.group.FindIpByClientName("Screen3", 0), "127.0.0.23");
    // Client and group names are case-sensitive, so the lower-case forms find nothing.
    EXPECT_EQ(store.group.FindIpByClientName("screen3", 0), "");
    EXPECT_EQ(store.group.FindDspGroup("lobby"), -1);
    EXPECT_EQ(store.group.FindDspGroup("Lobby"), 0);
}

TEST(CDspGroup, DelClientAndDelGroup)
{
    const vexotest::ScriptedPrompts prompts;
    // Clients x and z share 127.0.0.1. Deleting by address takes x and leaves z, which is then
    // deleted by name.
    Store store("A x=127.0.0.1 y=127.0.0.2 z=127.0.0.1\r\nB q=127.0.0.9\r\nC\r\n", true);
    EXPECT_TRUE(store.group.DelClient(0, "127.0.0.1", 1)); // only the first with that IP
    EXPECT_EQ(store.File(), "A y=127.0.0.2 z=127.0.0.1\r\nB q=127.0.0.9\r\nC\r\n");
    EXPECT_EQ(store.group.FindIpByClientName("z", 0), "127.0.0.1");
    EXPECT_EQ(store.group.FindIpByClientName("x", 0), "");
    EXPECT_TRUE(store.group.DelClient("A", "z", 0));
    // True although there is no such client, because the result speaks for the group.
    EXPECT_TRUE(store.group.DelClient("A", "absent", 0));
    EXPECT_EQ(store.File(), "A y=127.0.0.2\r\nB q=127.0.0.9\r\nC\r\n");

    EXPECT_TRUE(store.group.DelDspGroup("A"));
    // B was at index 1 and moves to 0 once A is gone.
    EXPECT_EQ(store.group.FindDspGroup("B"), 0);
    EXPECT_EQ(store.File(), "B q=127.0.0.9\r\nC\r\n");
    EXPECT_TRUE(prompts.Texts().empty());
    // The deletions so far were silent; only a missing group raises a message.
    EXPECT_FALSE(store.group.DelDspGroup("A"));
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{kNoSuchGroup});
    EXPECT_EQ(prompts.Prompts().at(0).kind, tessel::PromptKind::Tell);
}

TEST(CDspGroup, GroupIndexOutsideTheListChangesNothing)
{
    const std::string before = "A x=127.0.0.1\r\n";
    Store store(before, true);
    // One group is loaded, so 0 is the only valid index: -1 lies just before it, 1 just after, and
    // 50 well outside.
    for (int bad : {-1, 1, 50}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(store.group.FindIpByClientName("x", bad), "");
        EXPECT_EQ(store.group.FindClientNameByIp("127.0.0.1", bad), "");
        std::vector<std::string> clients{"stale"};
        EXPECT_FALSE(store.group.GetClientArray(bad, clients, 0));
        EXPECT_TRUE(clients.empty());
        EXPECT_FALSE(store.group.DelClient(bad, "x", 0));
    }
    // The name lookup gives -1, which takes the same refusal path as the indexes above.
    EXPECT_FALSE(store.group.DelClient("Nowhere", "x", 0));
    EXPECT_EQ(store.File(), before);
}

TEST(CDspGroup, LoadFromFileFlag)
{
    CDspGroup unnamed;
    // Without a path the call fails before the loaded flag is set.
    EXPECT_FALSE(unnamed.LoadFromFile());

    TempFolder folder;
    CDspGroup missing;
    missing.SetFileName(folder.file("Group.dsp"));
    // This failure does set the flag. That is why the next call returns true and yet reads
    // nothing, although the file exists by then.
    EXPECT_FALSE(missing.LoadFromFile());
    folder.write("Group.dsp", "A\r\n");
    EXPECT_TRUE(missing.LoadFromFile()); // already loaded: nothing read
    EXPECT_EQ(missing.GetCount(), 0);
    missing.CloseGroup();
    EXPECT_TRUE(missing.GetFileName().empty());
    // CloseGroup dropped the path as well as the flag, so the name has to be set again before the
    // file is read.
    missing.SetFileName(folder.file("Group.dsp"));
    EXPECT_TRUE(missing.LoadFromFile());
    EXPECT_EQ(missing.GetCount(), 1);
}

TEST(CDspGroup, OddFilesReadWhatIsReadable)
{
    // A line without a group name, mixed line ends, NUL bytes, no final line end.
    Store store("a=127.0.0.1\nLobby s=127.0.0.2\r\n\0odd\0 k=\r\nLast"s, true);
    // Four lines give four records. The first has only a parameter and so an empty group name, and
    // the last counts without a line end.
    ASSERT_EQ(store.group.GetCount(), 4);
    std::vector<std::string> groups;
    store.group.GetGroups(groups);
    // The length 5 keeps both NULs in the expected name; without it the string would be empty.
    EXPECT_EQ(groups, (std::vector<std::string>{"", "Lobby", std::string("\0odd\0", 5), "Last"}));
    EXPECT_EQ(store.group.FindIpByClientName("s", 1), "127.0.0.2");
    // Lobby is found at index 1 although the record before it has no command word.
    EXPECT_FALSE(store.group.AddDspGroup("Lobby"));
}

TEST(CDspGroup, FailedSaveReportsFalseAndKeepsTheChangeInMemory)
{
    CDspGroup group;
    EXPECT_FALSE(group.AddDspGroup("A")); // no file name
    // The record went in before the save failed and is not taken back.
    EXPECT_EQ(group.FindDspGroup("A"), 0);
    TempFolder folder;
    // The folder "missing" does not exist, so this save fails too. B gets index 1 because setting
    // a file name keeps the records already in memory.
    group.SetFileName(folder.file("missing/Group.dsp"));
    EXPECT_FALSE(group.AddDspGroup("B"));
    EXPECT_EQ(group.FindDspGroup("B"), 1);
}

TEST(CDspGroup, FillsWidgets)
{
    Store store("Lobby b=127.0.0.2 a=127.0.0.1\r\nHall\r\n", true);
    QListWidget list;
    // An old row in the box shows that filling replaces the content and does not add to it.
    list.addItem("old");
    store.group.ListClients("Lobby", &list, 0);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(0)->text(), "b");
    EXPECT_EQ(list.item(1)->text(), "a");
    store.group.ListClients(0, &list, 1);
    EXPECT_EQ(list.item(0)->text(), "127.0.0.2");
    // Two groups are loaded, so 2 is the first index past the end. The two rows must stay, which
    // means the index is checked before the box is cleared.
    for (const int past : {-1, 2, 99}) { // no such group: nothing changes
        store.group.ListClients(past, &list, 0);
        EXPECT_EQ(list.count(), 2) << past;
    }
    store.group.ListClients("Nowhere", &list, 0); // does nothing
    EXPECT_EQ(list.count(), 2);
    // A null box must be ignored without a crash.
    store.group.ListClients(0, nullptr, 0);

    QComboBox combo;
    combo.addItem("old");
    store.group.ListGroup(&combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), "Lobby");
    EXPECT_EQ(combo.itemText(1), "Hall");
}

TEST(CDspGroup, CheckCreateNetConfig)
{
    TempFolder folder;
    // The folder name is relative, so the test moves into the temporary folder. The current
    // directory belongs to the whole process and must be put back at the end; the checks are
    // EXPECT and not ASSERT, so a failing one does not skip that.
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    CDspGroup group;
    EXPECT_EQ(group.NetConfigFolder(), "NetConfig");
    group.CheckCreateNetConfig();
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("NetConfig")));
    // The second call finds the folder in place and must leave it alone.
    group.CheckCreateNetConfig();
    std::filesystem::current_path(here);
}

TEST(StrIsIp, Table)
{
    struct Case
    {
        const char* text;
        bool ip;
    };
    // The limit is on the value, not the digit count: "000255" passes and "256" fails. The long
    // row of nines is given up at its third digit, 999, long before int could overflow. A dot at
    // either end fails because it leaves a part without digits.
    const Case cases[] = {
        {"1.2.3.4", true},         {"0.0.0.0", true},
        {"255.255.255.255", true}, {"010.0.0.1", true},
        {"000255.1.1.1", true},    {"1.2.3", false},
        {"1.2.3.4.5", false},      {"1..3.4", false},
        {"1.2.3.4.", false},       {" 1.2.3.4", false},
        {"1.2.3.4 ", false},       {"256.1.1.1", false},
        {"1.2.3.a", false},        {"", false},
        {".1.2.3", false},         {"99999999999999999999.1.1.1", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrIsIp(c.text), c.ip) << c.text;
    }
}

} // namespace
