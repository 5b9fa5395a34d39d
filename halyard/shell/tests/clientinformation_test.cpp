/*
 * Checks how client details are stored in a group's information.ini, one section for each client,
 * and how the port in them is read. The fixture gives a test its own root folder with the group
 * Hall; tests save through the halyard functions or write single keys through ProfileFile, then
 * read back values or raw bytes. The port tests cover three separate rules: filling in a default,
 * turning stored text into a number, and the range allowed for input.
 */
#include "halyard/shell/clientinformation.h"

#include "corvane/maintenance/clientsocketport.h"
#include "tessel/config/atomicfile.h"
#include "tessel/config/profilefile.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using halyard::ClientInformation;

// GoogleTest builds a new fixture for each test, so no test sees another's file.
class InformationFile : public ::testing::Test
{
protected:
    InformationFile()
    {
        // The trailing slash is needed because paths are made by plain joining, as in root +
        // "programs/Hall/information.ini".
        root = dir.path().toStdString() + "/";
        QDir(dir.path()).mkpath("programs/Hall");
    }
    std::string bytes() const
    {
        // Raw bytes let the tests check line ends and key order, which reading by key would hide.
        std::string out;
        tessel::ReadWholeFile(root + "programs/Hall/information.ini", out);
        return out;
    }

    QTemporaryDir dir;
    std::string root;
};

TEST_F(InformationFile, WritesTheSixKeysInOrderAndReadsThemBack)
{
    const ClientInformation info{"Front", "Hall A", "By the door", "Kim", "555-1", "5001x"};
    ASSERT_TRUE(halyard::SaveClientInformation(root, "Hall", "Lobby1", info));
    EXPECT_EQ(bytes(), "[Lobby1]\r\nNAME=Front\r\nLOCATION=Hall A\r\nDESCRIPTION=By the door\r\n"
                       "ADMINISTRATOR=Kim\r\nTEL=555-1\r\nSOCKET_PORT=5001x\r\n");
    // The section was saved as "Lobby1"; finding it as "lobby1" shows that case is ignored.
    const ClientInformation back = halyard::LoadClientInformation(root, "Hall", "lobby1");
    EXPECT_EQ(back.alias, "Front");
    EXPECT_EQ(back.socketPort, "5001x");

    // A second save replaces the values in place.
    ClientInformation changed = info;
    changed.telephone = "555-2";
    ASSERT_TRUE(halyard::SaveClientInformation(root, "Hall", "Lobby1", changed));
    // Looking for both keys together proves that TEL kept its place before SOCKET_PORT instead of
    // being added at the end.
    EXPECT_NE(bytes().find("TEL=555-2\r\nSOCKET_PORT"), std::string::npos);
    EXPECT_EQ(bytes().find("555-1"), std::string::npos);
}

TEST_F(InformationFile, MissingPiecesReadEmptyAndLongValuesAreCut)
{
    // The group's folder exists here but holds no file yet; on the next line the folder is missing
    // too.
    EXPECT_TRUE(halyard::LoadClientInformation(root, "Hall", "Nobody").alias.empty());
    EXPECT_TRUE(halyard::LoadClientInformation(root, "NoGroup", "Nobody").socketPort.empty());
    // No folder for the group: nothing is written, and nothing fails loudly.
    EXPECT_FALSE(halyard::SaveClientInformation(root, "NoGroup", "A", {}));

    ClientInformation info;
    // Of 100 characters, 63 come back after saving and loading.
    info.location = std::string(100, 'x');
    ASSERT_TRUE(halyard::SaveClientInformation(root, "Hall", "A", info));
    EXPECT_EQ(halyard::LoadClientInformation(root, "Hall", "A").location.size(), 63u);
}

TEST_F(InformationFile, DefaultPortOnlyWhereMissing)
{
    const std::string file = halyard::InformationFile(root, "Hall");
    ClientInformation withPort;
    withPort.socketPort = "6000";
    ASSERT_TRUE(halyard::SaveClientInformation(root, "Hall", "A", withPort));
    // B has an empty port and C no section at all; both count as missing, so the call returns true
    // and 5001 is stored. A keeps its 6000 and gives false.
    ASSERT_TRUE(halyard::SaveClientInformation(root, "Hall", "B", {}));
    EXPECT_FALSE(halyard::EnsureSocketPort(file, "A"));
    EXPECT_TRUE(halyard::EnsureSocketPort(file, "B"));
    EXPECT_TRUE(halyard::EnsureSocketPort(file, "C"));
    EXPECT_EQ(halyard::ReadSocketPort(file, "A"), 6000);
    EXPECT_EQ(halyard::ReadSocketPort(file, "B"), 5001);
    EXPECT_EQ(halyard::ReadSocketPortText(file, "C"), "5001");
    EXPECT_NE(bytes().find("[C]\r\nSOCKET_PORT=5001\r\n"), std::string::npos);
}

// The client panel (ClientLog's first connection, status, network config)
// and the library's runs (Get Log, firmware update, publishing) read a
// client's port by one rule.
TEST_F(InformationFile, OnePortRuleForTheWindowAndTheLibrary)
{
    const std::string file = halyard::InformationFile(root, "Hall");
    // Zero means no usable port. Leading digits count, so "6000ab" gives 6000, and a leading blank
    // is skipped. "70000" gives 0; cut to 16 bits it would have turned into 4464.
    const struct
    {
        const char* client;
        const char* stored; // nullptr: no SOCKET_PORT in the section
        int port;
    } cases[] = {{"missing", nullptr, 0},     {"empty", "", 0},         {"plain", "6000", 6000},
                 {"letters", "6000ab", 6000}, {"blank", " 7000", 7000}, {"top", "65535", 65535},
                 {"over", "70000", 0},        {"negative", "-5", 0},    {"zero", "0", 0}};
    for (const auto& c : cases) {
        const std::string section = c.client;
        if (c.stored != nullptr) {
            ASSERT_TRUE(tessel::ProfileFile::Write(file, section, "SOCKET_PORT", c.stored));
        } else {
            // Another key is written so that the section exists and just the port is missing from
            // it.
            ASSERT_TRUE(tessel::ProfileFile::Write(file, section, "NAME", "no port"));
        }
    }
    // Reading starts after all the sections are written, so each lookup has to pick its own client
    // among the others.
    for (const auto& c : cases) {
        EXPECT_EQ(halyard::ReadSocketPort(file, c.client), c.port) << c.client;
        EXPECT_EQ(corvane::ReadClientSocketPort(file, c.client), c.port) << c.client;
    }
    // A file that does not exist reads as 0, like a missing key.
    EXPECT_EQ(corvane::ReadClientSocketPort(root + "programs/None/information.ini", "A"), 0);
}

TEST(PortCheck, BoundsAndTrailingLetters)
{
    // Both ends of the range, 2000 and 65535, are accepted and their outer neighbours refused.
    // Text without digits fails, and the last number is too large for 32 bits, so it must be
    // refused and not wrapped into the range.
    const struct
    {
        const char* text;
        bool ok;
    } cases[] = {{"2000", true},    {"65535", true}, {"1999", false}, {"65536", false},
                 {"5001abc", true}, {"abc", false},  {"", false},     {"99999999999999", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(halyard::PortInRange(c.text), c.ok) << c.text;
    }
}

} // namespace
