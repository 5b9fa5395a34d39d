// The script file byte for byte, and its reader within its limits.

#include "rs232/editor/rs232script.h"
#include "rs232/editor/tests/editorfixture.h"

using namespace rs232;

namespace {

using Script = EditorFixture;

// Fixes the exact bytes of the format and then loads them again, so that writer and reader cannot
// drift apart unnoticed.
TEST_F(Script, RowsAreSavedByteForByteWithTheBlankBeforeCrLf)
{
    list.AppendRow({"7", "Lobby7.jpg", "10", "20", "320", "240", "255"});
    list.AppendRow({"8", "Lobby8.bmp", "0", "0", "1", "1", "128"});
    ASSERT_TRUE(list.SaveScript());
    EXPECT_EQ(read(program / "RS232Script"), "index=7 f=Lobby7.jpg x=10 y=20 w=320 h=240 a=255 \r\n"
                                             "index=8 f=Lobby8.bmp x=0 y=0 w=1 h=1 a=128 \r\n");
    // Read back, the same rows in the same order.
    const auto saved = list.Rows();
    // The saved rows above are a copy, since auto drops any reference; loading can refill the list
    // without changing what it is compared with.
    list.LoadScript();
    EXPECT_EQ(list.Rows(), saved);
    EXPECT_TRUE(prompts.Texts().empty());
}

// A line is a row when its first text is "index" in lower case. The lines that begin with # or
// INDEX and the one of blanks are passed over, while a bare LF or no line end at all is accepted.
TEST_F(Script, KeysInAnyOrderIndentedLinesAndOtherLines)
{
    write(program / "RS232Script", "index=1 f=Lobby1.jpg x=1 y=2 w=3 h=4 a=5 \r\n"
                                   "  \tindex=2 a=9 h=8 w=7 y=6 x=5 f=Lobby2.jpg\r\n"
                                   "# index=3 f=Lobby3.jpg\r\n"
                                   "\t \r\n"
                                   "index=4 f=Lobby4.jpg\n"
                                   "INDEX=5 f=Lobby5.jpg\r\n"
                                   "indexes x=1");
    list.LoadScript();
    // Keys that a line lacks become empty texts and not zeros, and the row is still taken.
    const std::vector<RS232Row> expected = {
        {"1", "Lobby1.jpg", "1", "2", "3", "4", "5"},
        {"2", "Lobby2.jpg", "5", "6", "7", "8", "9"},
        {"4", "Lobby4.jpg", "", "", "", "", ""},
        {"", "", "1", "", "", "", ""}, // begins with "index", has no index= token
    };
    EXPECT_EQ(list.Rows(), expected);
}

TEST_F(Script, LineStartsWithAndFindTokenValue)
{
    // A line of only blanks fails even for an empty key, which any other line would match.
    EXPECT_FALSE(RS232Script::LineStartsWith(" \t ", ""));
    EXPECT_FALSE(RS232Script::LineStartsWith("", "index"));
    EXPECT_TRUE(RS232Script::LineStartsWith("\t index=1", "index"));
    EXPECT_FALSE(RS232Script::LineStartsWith("Index=1", "index"));

    struct Case
    {
        const char* line;
        const char* key;
        RS232Script::Token token;
        const char* value;
    };
    // A key counts at the start of a token alone, so xf= does not answer to f=. The line end stays
    // in the value, as in "a.jpg\r\n", and is left to the caller. For "x= x=5" the result is Found
    // with an empty value, which differs from Missing.
    const std::vector<Case> cases = {
        {"index=1 f=a.jpg", "f=", RS232Script::Token::Found, "a.jpg"},
        {"index=1\tf=a.jpg\r\n", "f=", RS232Script::Token::Found, "a.jpg\r\n"},
        {"index=1 xf=a.jpg", "f=", RS232Script::Token::Missing, ""},
        {"x= x=5", "x=", RS232Script::Token::Found, ""}, // the first token counts
        {"OSD_W=1024", "OSD_W=", RS232Script::Token::Found, "1024"},
    };
    for (const Case& c : cases) {
        // The stale text proves that value is cleared even when the key is missing.
        std::string value = "stale";
        EXPECT_EQ(RS232Script::FindTokenValue(c.line, c.key, value), c.token) << c.line;
        EXPECT_EQ(value, c.value) << c.line;
    }
}

// Puts each limit to the test on a line of its own, between a first line with three values exactly
// at their limits and a last, ordinary one.
TEST_F(Script, ValuesOverTheirLimitsAreRefusedNeverCut)
{
    const std::string index32(32, '9');
    const std::string file48(44, 'f');
    const std::string number16(16, '1');
    const std::string token64 = "f=" + std::string(62, 'g');
    // Each bad line breaks its limit narrowly: an index of 32, a file of 44 + 4 = 48 and a number
    // of 16 characters. The 62 letters after f= make a token of 64, reported as a token and not as
    // a value. The line of index 4 has short tokens but 15 + 130 + 5 = 150 characters. The first
    // line, at 108 with its line end, stays under 127.
    write(program / "RS232Script",
          "index=" + std::string(31, '9') + " f=" + std::string(43, 'f') +
              ".jpg x=" + std::string(15, '1') + " \r\n" + // every value at its limit: taken
              "index=" + index32 + " f=a.jpg\r\n" + "index=1 f=" + file48 + ".jpg\r\n" +
              "index=2 f=b.jpg x=" + number16 + "\r\n" + "index=3 " + token64 + "\r\n" +
              "index=4 f=c.jpg" + std::string(130, ' ') + "x=1\r\n" + "index=5 f=d.jpg\r\n");
    list.LoadScript();
    // A refused line does not stop the reading: the rows kept are the first and the seventh line.
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.Rows()[0].index, std::string(31, '9'));
    EXPECT_EQ(list.Rows()[0].file, std::string(43, 'f') + ".jpg");
    EXPECT_EQ(list.Rows()[1].index, "5");
    // One message names every refused line and why.
    ASSERT_EQ(prompts.Texts().size(), 1u);
    const std::string text = prompts.Texts()[0];
    for (const char* part :
         {"line 2: the value of index= is longer than 31 characters",
          "line 3: the value of f= is longer than 47 characters",
          "line 4: the value of x= is longer than 15 characters",
          "line 5: a token is longer than 63 characters", "line 6: the line is longer than 127"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    }
}

TEST_F(Script, UnwritableScriptKeepsTheOldOne)
{
    write(program / "RS232Script", "index=1 f=Lobby1.jpg x=0 y=0 w=1 h=1 a=255 \r\n");
    // SetUp does not create this folder, so the new script has no place to be written. The list
    // learns the path through RefreshProgram.
    rs232::SetRS232ProgramPath((program / "missing").string());
    list.RefreshProgram();
    list.AppendRow({"2", "Lobby2.jpg", "0", "0", "1", "1", "255"});
    EXPECT_FALSE(list.SaveScript());
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"The Script File Create Error!!\n"});
    // The script in the program folder must still hold its old row, without the one appended in
    // memory.
    EXPECT_EQ(read(program / "RS232Script"), "index=1 f=Lobby1.jpg x=0 y=0 w=1 h=1 a=255 \r\n");
}

} // namespace
