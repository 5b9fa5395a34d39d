// halyardctl --json, run as a program: each JSON output parses and holds the
// facts of the text output of the same command on the same console folder.
#include "tessel/lists/tests/tempfolder.h"
#include "testsupport/childprocess.h"
#include "testsupport/loopback.h"
#include "testsupport/simprocess.h"
#include "tools/halyardctl/jsonoutput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Outcome = vexotest::ChildOutcome;

// The newline that ends the text adds no empty line: "a\nb\n" gives two lines and an empty text
// gives none. Blank lines in between are kept, and so is a carriage return.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Every line of out is one JSON object.
std::vector<QJsonObject> Objects(const std::string& out)
{
    std::vector<QJsonObject> objects;
    for (const std::string& line : Lines(out)) {
        QJsonParseError error{};
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
        EXPECT_TRUE(document.isObject()) << line;
        // A line that does not parse is reported but still adds an empty object, so positions in
        // the result match the lines of the output.
        objects.push_back(document.object());
    }
    return objects;
}

// For commands that print a single object. Output with no lines is reported and gives an empty
// object, because front() on an empty vector would be undefined.
QJsonObject Object(const std::string& out)
{
    const std::vector<QJsonObject> objects = Objects(out);
    EXPECT_EQ(objects.size(), 1u) << out;
    return objects.empty() ? QJsonObject() : objects.front();
}

// A missing key or a value that is not a string comes back as an empty string, so numbers have to
// be read with toInt instead.
std::string Str(const QJsonValue& value)
{
    return value.toString().toStdString();
}

// Each test gets its own console folder, and the commands it runs are separate processes that hand
// results on through that folder. What one command stores, the next one finds there, so the order
// of the runs in a test matters.
class JsonOutputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        home.write("config.ini", "[Local]\r\nWEB_PORT=8080\r\n[Server_IP]\r\n"
                                 "Server_IP_MODE=Advanced\r\nServerIP=127.0.0.1\r\n");
    }
    Outcome run(std::vector<std::string> args)
    {
        // The folder option goes in front of the command. args is a copy, so the caller's vector
        // stays as it was and can be used for a second run.
        args.insert(args.begin(), {"--home", home.path().string()});
        return vexotest::RunChild(HALYARDCTL, std::move(args));
    }
    // The text run and the --json run of the same command, both successful.
    std::pair<std::string, std::string> both(const std::vector<std::string>& args, int status = 0)
    {
        // The command really runs twice, text first, so it must be one that gives the same result
        // the second time. Commands that change the folder, such as rs232 add, are run on their
        // own instead.
        const Outcome text = run(args);
        std::vector<std::string> json = args;
        json.push_back("--json");
        const Outcome object = run(json);
        EXPECT_EQ(text.status, status) << text.err;
        EXPECT_EQ(object.status, status) << object.err;
        // Error output is not turned into JSON: both runs must write the same text there.
        EXPECT_EQ(object.err, text.err);
        return {text.out, object.out};
    }

    TempFolder home;
};

TEST(JsonOutputText, KeepsUtf8AndEveryOtherByte)
{
    // The literal is split before the last e because a hex escape takes in every hex digit that
    // follows; unsplit, \x9fe would be read as one number.
    EXPECT_EQ(halyardctl::JsonOutput::Text("Gr\xc3\xbc\xc3\x9f"
                                           "e")
                  .toString(),
              QString::fromUtf8("Grüße"));
    // Not UTF-8: each byte stays, as the character of its number.
    const QString latin = halyardctl::JsonOutput::Text("a\xe9\x01\"b").toString();
    // The byte E9 would open a longer UTF-8 sequence, but 01 cannot continue one, so the text is
    // read byte by byte and E9 becomes the character é. The length 5 counts a, E9, 01, the quote
    // and b.
    EXPECT_EQ(latin, QString::fromLatin1("a\xe9\x01\"b", 5));
    // The writer escapes what a JSON text may not hold.
    const QByteArray line =
        QJsonDocument(QJsonObject{{"t", halyardctl::JsonOutput::Text("x\"\\\n\x01")}})
            .toJson(QJsonDocument::Compact);
    EXPECT_EQ(line, QByteArray(R"({"t":"x\"\\\n\u0001"})"));
    // A text counts as a number only as a whole: 28x gives null and not 28, and an empty text
    // gives null and not 0.
    EXPECT_EQ(halyardctl::JsonOutput::Number("2866").toInteger(), 2866);
    EXPECT_TRUE(halyardctl::JsonOutput::Number("28x").isNull());
    EXPECT_TRUE(halyardctl::JsonOutput::Number("").isNull());
}

TEST_F(JsonOutputTest, GroupsHoldTheTextLines)
{
    // Two groups, one with two clients and one with none, so that an empty clients array is
    // covered as well.
    home.write("Group.dsp", "Lobby Screen1=127.0.0.1 Screen2=127.0.0.2\r\nHall\r\n");
    const auto [text, json] = both({"groups", home.path().string()});
    const QJsonArray groups = Object(json).value("groups").toArray();
    std::vector<std::string> lines;
    for (const QJsonValue& group : groups) {
        std::string line = Str(group["name"]);
        for (const QJsonValue& client : group["clients"].toArray()) {
            line += " " + Str(client["name"]) + "=" + Str(client["ip"]);
        }
        lines.push_back(line);
    }
    EXPECT_EQ(lines, Lines(text));
    // Without the count, two empty outputs would also compare equal.
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(JsonOutputTest, MediaListProgramShowAndRs232ListHoldTheTextFacts)
{
    // The steps build on each other: the program must exist before anything is added to it, and
    // the message must be stored before its name can be used as a list entry and, further down, as
    // the RS232 picture.
    ASSERT_EQ(run({"program", "new", "Shop"}).status, 0);
    const Outcome message = run({"media", "message", "Hello \"shop\""});
    ASSERT_EQ(message.status, 0) << message.err;
    // The first line printed is the name the message was stored under; the later commands refer to
    // the message by it.
    const std::string stored = Lines(message.out).at(0);
    ASSERT_EQ(run({"program", "add", "Shop", "default", "txt", stored}).status, 0);
    ASSERT_EQ(run({"program", "slot", "Shop", "add", "08:00:00", "12:00:00"}).status, 0);

    // media list: each record whole, and its fields by name.
    const auto [records, recordsJson] = both({"media", "list", "txt"});
    const QJsonObject list = Object(recordsJson);
    EXPECT_EQ(Str(list["kind"]), "txt");
    const QJsonArray rows = list["records"].toArray();
    // Has to stop the test on failure, since rows[0] is read right after it.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(Lines(records), std::vector<std::string>{Str(rows[0]["record"])});
    EXPECT_EQ(Str(rows[0]["stored_name"]), stored);
    // The index is a string, which keeps its leading zeros, while height and size are JSON
    // numbers.
    EXPECT_EQ(Str(rows[0]["index"]), "00001");
    EXPECT_EQ(rows[0]["height"].toInt(), 60);
    EXPECT_GT(rows[0]["size"].toInt(), 0);

    // program show: the same values as the text's lines.
    const auto [show, showJson] = both({"program", "show", "Shop"});
    const QJsonObject program = Object(showJson);
    const std::vector<std::string> lines = Lines(show);
    // at() throws when the output is too short, which gtest reports as a failure, where operator[]
    // would read past the end.
    EXPECT_EQ(lines.at(0), "program " + Str(program["program"]));
    EXPECT_EQ(lines.at(1), "layout " + std::to_string(program["layout"].toInt()));
    EXPECT_EQ(program["layout"].toInt(), 0);
    EXPECT_EQ(lines.at(2), "resolution " + Str(program["resolution"]));
    EXPECT_EQ(lines.at(3), "video_format " + Str(program["video_format"]));
    EXPECT_EQ(lines.at(4), "video_output " + Str(program["video_output"]));
    EXPECT_EQ(lines.at(5), std::string("clock ") + (program["clock"].toBool() ? "y" : "n"));
    EXPECT_EQ(lines.at(6), "weekly " + Str(program["weekly"]));
    const QJsonObject message1 = program["default"]["lists"]["message"].toObject();
    ASSERT_EQ(message1["records"].toArray().size(), 1);
    const std::string entry = Str(message1["records"].toArray()[0]);
    EXPECT_NE(entry.find(stored), std::string::npos) << entry;
    // Searching for heading and entry as one piece shows that the entry stands directly under its
    // own list, the heading indented by two spaces and the entry by four.
    EXPECT_NE(show.find("  message " + Str(message1["list"]) + "\n    " + entry + "\n"),
              std::string::npos)
        << show;
    const QJsonArray timeSlots = program["slots"].toArray();
    ASSERT_EQ(timeSlots.size(), 1);
    // The line is put together from the JSON values, so start, end and mode must all agree with
    // the text output.
    EXPECT_NE(show.find("slot " + Str(timeSlots[0]["start"]) + " " + Str(timeSlots[0]["end"]) +
                        " mode=" + Str(timeSlots[0]["mode"]) + "\n"),
              std::string::npos)
        << show;
    EXPECT_EQ(Str(timeSlots[0]["start"]), "08:00:00");

    // rs232 list: the rows of the table.
    const std::string picture = home.file("media_db/txt/" + stored);
    // Run once and not through both: the second run would find index 4 already in the table and
    // fail.
    ASSERT_EQ(
        run({"rs232", "add", "4", picture, "--x", "10", "--y", "20", "--program", "Shop"}).status,
        0);
    const auto [table, tableJson] = both({"rs232", "list", "--program", "Shop"});
    const QJsonObject rs232 = Object(tableJson);
    EXPECT_EQ(Str(rs232["program"]), "Shop");
    // The JSON has no counterpart to the heading line, so it is put in by hand before the rows are
    // compared.
    std::vector<std::string> tableLines{"Index\tFile\tX\tY\tW\tH\tAlpha"};
    for (const QJsonValue& row : rs232["rows"].toArray()) {
        tableLines.push_back(Str(row["index"]) + "\t" + Str(row["file"]) + "\t" + Str(row["x"]) +
                             "\t" + Str(row["y"]) + "\t" + Str(row["w"]) + "\t" + Str(row["h"]) +
                             "\t" + Str(row["alpha"]));
    }
    EXPECT_EQ(tableLines, Lines(table));
    // The heading and the one row added above.
    EXPECT_EQ(tableLines.size(), 2u);
}

TEST_F(JsonOutputTest, GroupStatusEscapesThePlayersTexts)
{
    // A player whose status holds a quote, a backslash and a control character.
    const std::string odd = "Play\"ing\\\x01";
    vexotest::SimProcess sims(
        DSPSIM, {"--players", "2", "--status", odd, "--version", "V1.09", "--disk", "2048", "4096"},
        2);
    ASSERT_EQ(sims.ports().size(), 2u);
    // Nothing listens on this port, so the client that is given it cannot be reached.
    const int closed = vexotest::ClosedLoopbackPort();
    home.write("Group.dsp", "Hall A=127.0.0.1 B=127.0.0.1 C=127.0.0.1\r\n");
    // All three clients share one address and differ only by the port in the section that bears
    // their name. A and C get the simulated players and B, between them, the closed port.
    home.write("programs/Hall/information.ini",
               "[A]\r\nSOCKET_PORT=" + std::to_string(sims.ports()[0]) +
                   "\r\n[B]\r\nSOCKET_PORT=" + std::to_string(closed) +
                   "\r\n[C]\r\nSOCKET_PORT=" + std::to_string(sims.ports()[1]) + "\r\n");
    // The expected status is 0 in both runs: a client that does not answer does not make the
    // command fail.
    const auto [text, json] = both({"group-status", "Hall"});
    const QJsonObject status = Object(json);
    EXPECT_EQ(Str(status["group"]), "Hall");
    const QJsonArray clients = status["clients"].toArray();
    ASSERT_EQ(clients.size(), 3);
    std::vector<std::string> lines;
    for (const QJsonValue& client : clients) {
        lines.push_back(Str(client["line"]));
    }
    // Each object carries its complete text line, and comparing unsorted lists also checks the
    // order of the clients.
    EXPECT_EQ(lines, Lines(text));
    EXPECT_EQ(Str(clients[0]["client"]), "A");
    EXPECT_EQ(Str(clients[0]["status"]), odd);
    EXPECT_EQ(Str(clients[0]["version"]), "V1.09");
    // The player was started with 2048 and 4096 for its disk; divided by 1024 they are reported as
    // 2 and 4.
    EXPECT_EQ(clients[0]["used_mb"].toInt(), 2);
    EXPECT_EQ(clients[0]["total_mb"].toInt(), 4);
    EXPECT_EQ(Str(clients[1]["status"]), "Disconnected");
    // For a client that was not reached the size is null, which keeps it apart from a disk with 0
    // MB in use.
    EXPECT_TRUE(clients[1]["used_mb"].isNull());
    EXPECT_EQ(Str(clients[2]["name"]), "C");
}

// Publishes to two players that answer and one that does not, so that one run holds both completed
// and failed results.
TEST_F(JsonOutputTest, PublishGivesOneObjectPerProgressLineThenTheSummary)
{
    TempFolder content;
    vexotest::SimProcess sims(DSPSIM, {"--players", "2", "--content", content.path().string()}, 2);
    ASSERT_EQ(sims.ports().size(), 2u);
    ASSERT_EQ(run({"program", "new", "Shop"}).status, 0);
    const int closed = vexotest::ClosedLoopbackPort();
    home.write("Group.dsp", "Shop A=127.0.0.1 B=127.0.0.1 Gone=127.0.0.1\r\n");
    home.write("programs/Shop/information.ini",
               "[A]\r\nSOCKET_PORT=" + std::to_string(sims.ports()[0]) +
                   "\r\n[B]\r\nSOCKET_PORT=" + std::to_string(sims.ports()[1]) +
                   "\r\n[Gone]\r\nSOCKET_PORT=" + std::to_string(closed) + "\r\n");
    // Takes the place of the configured port 8080, so the test does not depend on that one being
    // free.
    const std::string port = std::to_string(vexotest::ClosedLoopbackPort());
    const Outcome text = run({"publish", "Shop", "--group", "Shop", "--web-port", port});
    const Outcome json = run({"publish", "Shop", "--group", "Shop", "--web-port", port, "--json"});
    // One failed player is enough for status 4, although the other two complete.
    EXPECT_EQ(text.status, 4) << text.out << text.err;
    EXPECT_EQ(json.status, 4) << json.out << json.err;

    const std::vector<QJsonObject> objects = Objects(json.out);
    ASSERT_GE(objects.size(), 2u);
    int progress = 0;
    // Leaves out the last object, which is the summary and is checked on its own below.
    for (std::size_t i = 0; i + 1 < objects.size(); ++i) {
        const std::string type = Str(objects[i]["type"]);
        EXPECT_TRUE(type == "progress" || type == "message") << type;
        progress += type == "progress" ? 1 : 0;
    }
    EXPECT_GT(progress, 0);
    const QJsonObject summary = objects.back();
    EXPECT_EQ(Str(summary["type"]), "summary");
    EXPECT_EQ(summary["exit"].toInt(), 4);
    EXPECT_EQ(summary["completed"].toInt(), 2);
    EXPECT_EQ(summary["failed"].toInt(), 1);
    // The players' last lines are those of the text run.
    std::vector<std::string> textLast;
    std::vector<std::string> jsonLast;
    for (const std::string& line : Lines(text.out)) {
        // Keeps the closing line of each player only; other progress lines for the same address do
        // not start this way.
        if (line.rfind("127.0.0.1 completed", 0) == 0 || line.rfind("127.0.0.1 failed", 0) == 0) {
            textLast.push_back(line);
        }
    }
    for (const QJsonValue& player : summary["players"].toArray()) {
        std::string line = Str(player["player"]) + " " + Str(player["phase"]);
        if (player["phase"] == QLatin1String("failed")) {
            line += ": " + Str(player["reason"]);
        }
        jsonLast.push_back(line);
        // The address is the same for all three players, so the client name is what tells them
        // apart.
        EXPECT_FALSE(Str(player["client"]).empty());
    }
    // The text and JSON results come from separate runs, in which the players may finish in a
    // different order, so both lists are sorted before they are compared.
    std::sort(textLast.begin(), textLast.end());
    std::sort(jsonLast.begin(), jsonLast.end());
    EXPECT_EQ(jsonLast, textLast) << text.out << json.out;
}

TEST_F(JsonOutputTest, PublishToOnePlayerEndsWithTheDialogsText)
{
    TempFolder content;
    // Port 0 leaves the choice of a free port to the system; sim.port() tells which one it became.
    vexotest::SimProcess sim(DSPSIM, {"--port", "0", "--content", content.path().string()});
    ASSERT_NE(sim.port(), 0);
    ASSERT_EQ(run({"program", "new", "Shop"}).status, 0);
    const std::string webPort = std::to_string(vexotest::ClosedLoopbackPort());
    // The first round publishes to the running player and ends with status 0, the second to a port
    // where nobody listens and ends with 4.
    for (const std::string& port :
         {std::to_string(sim.port()), std::to_string(vexotest::ClosedLoopbackPort())}) {
        const std::vector<std::string> args{"publish", "Shop", "--client",   "127.0.0.1",
                                            "--port",  port,   "--web-port", webPort};
        const auto [text, json] = both(args, port == std::to_string(sim.port()) ? 0 : 4);
        const std::vector<QJsonObject> objects = Objects(json);
        ASSERT_GE(objects.size(), 2u) << json;
        // The summary comes last, so the final progress object is the one before it. The size
        // check above keeps this index from wrapping around.
        const QJsonObject last = objects[objects.size() - 2];
        EXPECT_EQ(Str(last["type"]), "progress");
        EXPECT_EQ(Str(last["player"]), "127.0.0.1");
        const bool completed = Str(last["phase"]) == "completed";
        EXPECT_EQ(completed, port == std::to_string(sim.port())) << json;
        // A completed player has its closing words under text, a failed one under reason; either
        // must equal the last line of the text run.
        EXPECT_EQ(Str(last[completed ? "text" : "reason"]), Lines(text).back()) << text;
        EXPECT_EQ(objects.back()["completed"].toInt(), completed ? 1 : 0);
        EXPECT_EQ(objects.back()["exit"].toInt(), completed ? 0 : 4);
    }
}

TEST_F(JsonOutputTest, CommandsWithoutAJsonFormRefuseIt)
{
    // The option is tried both before and after the command. Neither the program Shop, the picture
    // nor index 4 exists in this folder, so status 64 in place of 4 shows that the refusal comes
    // before any of them is looked for.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"md5", "x", "--json"},
                                               {"--json", "media", "import", "x.jpg"},
                                               {"program", "save", "Shop", "--json"},
                                               {"rs232", "delete", "4", "--json"}}) {
        const Outcome outcome = run(args);
        EXPECT_EQ(outcome.status, 64) << args[0];
        EXPECT_EQ(outcome.out, "");
    }
}

} // namespace
