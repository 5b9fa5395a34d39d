#pragma once

#include "corvane/publish/groupphasemodel.h"
#include "corvane/publish/groupprogress.h"
#include "corvane/publish/singleprogress.h"
#include "corvane/publish/stallwatch.h"
#include "corvane/publish/transferplayer.h"
#include "corvane/publish/transtatus.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

// One round of the update-state fuzzer, shared by the libFuzzer target and
// the test that replays the inputs it kept.
//
// Input: up to eight status texts a player might send, one a line (cut at
// the first zero byte, as the player's reply buffer is). Each text is
// analysed at 64 and at int width; then one player answers the texts in
// turn to a single-client progress, and three players (each starting at
// another text) to a group progress, tick by tick. The state is 0 or 3, the
// int results are the 64-bit ones held to the int range, and every percent
// shown stays within 0 to 100 (never 100 while the player says it is still
// working).
namespace vexofuzz {

inline void checkStatus(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

// Answers each update-state query of a connection with the next text.
class StatusPlayer : public corvane::TransferPlayer
{
public:
    explicit StatusPlayer(std::vector<std::string> texts) : m_texts(std::move(texts)) {}

    bool Ping(const std::string&) override { return true; }
    tessel::DSP* Connect(const std::string&, std::uint16_t, const std::string&) override
    {
        const std::intptr_t id = 0x1000 + static_cast<std::intptr_t>(m_cursor.size());
        auto* handle = reinterpret_cast<tessel::DSP*>(id);
        m_cursor[handle] = m_cursor.size();
        return handle;
    }
    void Disconnect(tessel::DSP*) override {}
    int UpdateMediaDB_RunTime(tessel::DSP*, const std::string&, const std::string&) override
    {
        return 0;
    }
    int UpdateSchedule(tessel::DSP*, const std::string&) override { return 0; }
    int UpdateInstMsg(tessel::DSP*, const std::string&) override { return 0; }
    int GetMediaDBState(tessel::DSP* handle, std::string& out) override
    {
        out = m_texts[m_cursor[handle]++ % m_texts.size()];
        last = out;
        // What the link gives: the first character as a digit, nothing for an empty text.
        return out.empty() ? -3 : out[0] - '0';
    }
    int SetsystemTime(tessel::DSP*, std::int32_t) override { return 0; }
    int Reboot(tessel::DSP*) override { return 0; }

    std::string last;

private:
    std::vector<std::string> m_texts;
    std::map<tessel::DSP*, std::size_t> m_cursor;
};

// A programs folder whose group G has clients a, b and c on port 5001,
// made once per process and removed at its end.
class StatusPrograms
{
public:
    StatusPrograms()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "transtatusfuzz.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_folder = pattern;
        std::filesystem::create_directories(m_folder / "G");
        std::ofstream(m_folder / "G" / "information.ini")
            << "[a]\r\nSOCKET_PORT=5001\r\n[b]\r\nSOCKET_PORT=5001\r\n[c]\r\nSOCKET_PORT=5001\r\n";
    }
    ~StatusPrograms()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    StatusPrograms(const StatusPrograms&) = delete;
    StatusPrograms& operator=(const StatusPrograms&) = delete;

    std::string Folder() const { return m_folder.string() + "/"; }

private:
    std::filesystem::path m_folder;
};

inline void checkPercent(int percent)
{
    checkStatus(percent >= 0 && percent <= 100);
}

inline int FuzzStatusOnce(const std::uint8_t* data, std::size_t size)
{
    std::string input(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 4095));
    input = input.substr(0, input.find('\0'));
    std::vector<std::string> texts;
    std::size_t from = 0;
    while (texts.size() < 8) {
        const std::size_t end = input.find('\n', from);
        texts.push_back(input.substr(from, end == std::string::npos ? end : end - from));
        if (end == std::string::npos) {
            break;
        }
        from = end + 1;
    }

    for (const std::string& text : texts) {
        const corvane::TranStatus status = corvane::AnalyzeTranStatus(text);
        checkStatus(status.state == 0 || status.state == 3);
        int state = -1, done = -1, total = -1, extra = -1;
        corvane::ExAnalyzeInfo(text.c_str(), &state, &done, &total, &extra);
        const auto narrow = [](std::int64_t value) {
            return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
        };
        checkStatus(state == status.state && done == narrow(status.done) &&
                    total == narrow(status.total) && extra == narrow(status.extra));
        const auto percent = corvane::TransferPercent(status.done, status.total);
        checkStatus(percent.has_value() == (status.total > 0));
        if (percent) {
            checkPercent(*percent);
        }
    }

    using namespace std::chrono_literals;
    std::chrono::milliseconds now{1000};
    const auto clock = [&now] { return now; };
    {
        StatusPlayer player(texts);
        corvane::SingleProgress single(player, player.Connect("127.0.0.1", 5001, ""), "a", clock,
                                       corvane::StallRule{3s, true});
        for (int tick = 0; tick < 8 && !single.Finished(); ++tick) {
            single.PollTick();
            now += 1500ms;
            checkPercent(single.Percent());
            // Only a reply whose digit is 0 or 3 is parsed (1 and 2 are failure states).
            const bool parsed =
                !player.last.empty() && (player.last[0] == '0' || player.last[0] == '3');
            const corvane::TranStatus last = corvane::AnalyzeTranStatus(player.last);
            if (!single.Finished() && parsed && last.state == 3 && last.total > 0) {
                checkStatus(single.Percent() != 100);
            }
        }
    }
    {
        static const StatusPrograms programs;
        StatusPlayer player(texts);
        corvane::GroupProgress::Settings settings;
        settings.programsAddress = "127.0.0.1:8000/programs";
        settings.programsFolder = programs.Folder();
        settings.budget = 0ms;
        settings.stall = corvane::StallRule{3s, true};
        corvane::GroupProgress group(
            player,
            std::vector<corvane::GroupMembers>{
                {"G", {"127.0.0.1", "127.0.0.2", "127.0.0.3"}, {"a", "b", "c"}}},
            settings, {}, clock);
        for (int tick = 0; tick < 8 && !group.Finished(); ++tick) {
            group.PollTick();
            now += 2s;
            checkPercent(group.MediaPercent());
            checkPercent(group.SchedulePercent());
            checkPercent(group.TotalPercent());
            for (const auto& client : group.Clients(0)) {
                checkStatus(!corvane::GroupPhaseModel::PhaseText(client, 3s).empty());
            }
        }
    }
    return 0;
}

} // namespace vexofuzz
