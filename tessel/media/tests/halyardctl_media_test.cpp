/*
 * Runs the halyardctl program as a separate process and checks its exit status and standard output
 * for the mediatype, duration and ping commands. The helper builds a shell command, reads the
 * output to its end and then collects the status; the tests walk through tables of arguments and
 * expected results. Media rows use the shared samples, so those must have been made first.
 */
#include "mediasamples.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct ToolRun
{
    // Stays -1 when the program could not be started or did not exit by itself, a value no exit
    // status can equal.
    int status = -1;
    std::string output;
};

// Runs halyardctl with the arguments and environment settings given and
// collects what it prints on standard output.
ToolRun halyardctl(const std::vector<std::string>& args, const std::string& environment = "")
{
    // The environment goes in unquoted, because the shell takes NAME=value before a command as a
    // setting just when it is not quoted. The program path and arguments are quoted, so spaces in
    // them survive.
    std::string command = environment + " " + MediaSamples::shellQuoted(HALYARDCTL_PATH);
    for (const auto& arg : args) {
        command += " " + MediaSamples::shellQuoted(arg);
    }
    command += " 2>/dev/null";
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 256> chunk{};
    std::size_t got = 0;
    // Reads until end of file before pclose, so the program can finish writing however long its
    // output is.
    while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) {
        run.output.append(chunk.data(), got);
    }
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Makes the tool act as if MediaInfo were absent: the rows using it expect "null" or 0, still with
// exit status 0.
const char* const kHidden = "VEXO_HIDE_MEDIAINFO=1";

TEST(HalyardctlMedia, MediaTypeAndDuration)
{
    const MediaSamples& samples = MediaSamples::shared();
    ASSERT_EQ(samples.error(), "");
    struct Row
    {
        std::vector<std::string> args;
        std::string environment;
        int status;
        std::string output;
    };
    // An unreadable or missing file is no failure for the tool: it prints "null" or 0 and exits
    // with 0. Status 64 marks a wrong number of arguments and comes without output. The 500 is the
    // half second of tone in milliseconds.
    const Row rows[] = {
        {{"mediatype", samples.path("divx-ac3.avi")}, "", 0, "divx\tac3\n"},
        {{"mediatype", samples.path("mpeg1-19m.avi")}, "", 0, "bitrate over 10MBPS\tnull\n"},
        {{"mediatype", samples.path("tone-22k.mp3")}, "", 0, "null\tmpeg\n"},
        {{"mediatype", samples.path("missing.avi")}, "", 0, "null\tnull\n"},
        {{"mediatype", samples.path("divx-ac3.avi")}, kHidden, 0, "null\tnull\n"},
        {{"duration", samples.path("tone.wav")}, "", 0, "500\n"},
        {{"duration", samples.path("text.avi")}, "", 0, "0\n"},
        {{"duration", samples.path("tone.wav")}, kHidden, 0, "0\n"},
        {{"mediatype"}, "", 64, ""},
        {{"duration", "a", "b"}, "", 64, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args[0] + (row.args.size() > 1 ? " " + row.args[1] : "") + " " +
                     row.environment);
        const ToolRun run = halyardctl(row.args, row.environment);
        EXPECT_EQ(run.status, row.status);
        EXPECT_EQ(run.output, row.output);
    }
}

TEST(HalyardctlMedia, Ping)
{
    struct Row
    {
        std::vector<std::string> args;
        int status;
    };
    // The host name with spaces reaches the tool as one argument and fails as a host (1), not as a
    // wrong argument count (64).
    const Row rows[] = {
        {{"ping", "127.0.0.1"}, 0},
        {{"ping", "no such player.invalid"}, 1},
        {{"ping"}, 64},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args.back());
        const ToolRun run = halyardctl(row.args);
        EXPECT_EQ(run.status, row.status);
        EXPECT_EQ(run.output, "") << "ping prints nothing";
    }
}

} // namespace
