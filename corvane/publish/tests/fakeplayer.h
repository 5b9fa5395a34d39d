/*
 * Plays back scripted answers to the transfer commands, so transfer logic can be tested without a
 * network. Connect invents a handle and remembers its address; later commands find the address
 * through the handle and take the next answer from that address's queue. Commands are therefore
 * valid only between Connect and Disconnect, and a handle outside that span makes the map lookup
 * throw.
 */
#pragma once

#include "corvane/publish/transferplayer.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

// A scripted set of players: each address answers from its own queues (the
// last entry of a queue repeats), and every command is logged.
class FakePlayer : public corvane::TransferPlayer
{
public:
    struct Script
    {
        // The defaults describe a player that accepts everything at the first try, so a test
        // scripts only what should differ. A queue must not be left empty, since next reads its
        // front unchecked.
        bool answersPing = true;
        std::deque<int> connect{1}; // 1 connected, 0 no connection, -1 key refused
        std::deque<int> media{0};
        std::deque<std::string> status{"0 4/4 100"}; // "FAIL": no reply
        std::deque<int> schedule{0};
        std::deque<int> instant{0};
    };

    // Creates the default script on first use, so an address no test has set up behaves as a
    // willing player.
    Script& operator[](const std::string& address) { return m_scripts[address]; }

    bool Ping(const std::string& address) override
    {
        log.push_back("ping " + address);
        return m_scripts[address].answersPing;
    }
    tessel::DSP* Connect(const std::string& address, std::uint16_t port,
                         const std::string& key) override
    {
        log.push_back("connect " + address + ":" + std::to_string(port) + " " + key);
        const int result = next(m_scripts[address].connect);
        if (result == 0) {
            return nullptr;
        }
        if (result == -1) {
            // The refused handle is not entered in m_open, so sending a command on it throws
            // instead of passing unnoticed.
            return reinterpret_cast<tessel::DSP*>(static_cast<std::intptr_t>(-1));
        }
        // The value is only a map key and is never dereferenced here. The counter does not go back
        // on Disconnect, so a closed handle cannot match a newer one: the first is 0x1001, the
        // next 0x1002.
        auto* handle =
            reinterpret_cast<tessel::DSP*>(static_cast<std::intptr_t>(0x1000 + ++m_next));
        m_open[handle] = address;
        return handle;
    }
    void Disconnect(tessel::DSP* handle) override
    {
        // Closing the same handle twice throws in this lookup, before anything is logged.
        log.push_back("disconnect " + m_open.at(handle));
        m_open.erase(handle);
    }
    int UpdateMediaDB_RunTime(tessel::DSP* handle, const std::string& address,
                              const std::string& mode) override
    {
        log.push_back("media " + m_open.at(handle) + " " + address + " " + mode);
        return next(m_scripts[m_open.at(handle)].media);
    }
    int UpdateSchedule(tessel::DSP* handle, const std::string& address) override
    {
        log.push_back("schedule " + m_open.at(handle) + " " + address);
        return next(m_scripts[m_open.at(handle)].schedule);
    }
    int UpdateInstMsg(tessel::DSP* handle, const std::string& address) override
    {
        log.push_back("instant " + m_open.at(handle) + " " + address);
        return next(m_scripts[m_open.at(handle)].instant);
    }
    int GetMediaDBState(tessel::DSP* handle, std::string& out) override
    {
        // State queries are counted, not logged, so the log holds no entries for them.
        ++statusQueries;
        const std::string text = next(m_scripts[m_open.at(handle)].status);
        if (text == "FAIL" || text.empty()) {
            out.clear();
            return -3;
        }
        out = text;
        // The leading digit doubles as the return value: "0 4/4 100" returns 0.
        return text[0] - '0';
    }
    int SetsystemTime(tessel::DSP* handle, std::int32_t) override
    {
        log.push_back("clock " + m_open.at(handle));
        return 0;
    }
    int Reboot(tessel::DSP* handle) override
    {
        log.push_back("reboot " + m_open.at(handle));
        return 0;
    }

    // Zero at the end of a test shows that every connection was closed.
    std::size_t OpenConnections() const { return m_open.size(); }
    // The log entries that start with prefix.
    std::vector<std::string> Logged(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const auto& entry : log) {
            if (entry.rfind(prefix, 0) == 0) {
                out.push_back(entry);
            }
        }
        return out;
    }

    std::vector<std::string> log;
    int statusQueries = 0;

private:
    template <class T> static T next(std::deque<T>& queue)
    {
        const T value = queue.front();
        // The last answer stays in place, so a queue of 1, 0 yields 1, 0, 0, 0.
        if (queue.size() > 1) {
            queue.pop_front();
        }
        return value;
    }

    std::map<std::string, Script> m_scripts;
    std::map<tessel::DSP*, std::string> m_open;
    int m_next = 0;
};
