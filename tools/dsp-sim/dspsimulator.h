#pragma once

#include "tools/dsp-sim/contentfetcher.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// A simulated player on 127.0.0.1. It greets each connection, answers the
// whole command vocabulary from its own state, records every request byte
// for byte, and misbehaves when told to. Every member is thread-safe; the
// destructor stops the listener and every connection.

namespace dspsim {

enum class Store
{
    General,
    Network,
    Serial
};

// One request as the player parsed it off the stream.
struct Request
{
    std::string code;                // "03", "52", ...
    std::vector<std::string> fields; // field texts, prefixes removed
    std::string bytes;               // exactly what arrived, zero byte included
};

enum class Greeting
{
    Normal, // "01;0;" followed by the player name
    None,   // says nothing
    Wrong,  // "01;-1;"
    Close,  // closes the connection at once
};

class DspSimulator
{
public:
    DspSimulator();
    ~DspSimulator();
    DspSimulator(const DspSimulator&) = delete;
    DspSimulator& operator=(const DspSimulator&) = delete;

    // Listens on 127.0.0.1:port (or the address set below); 0 picks a free
    // port. False if it cannot bind.
    bool start(std::uint16_t port = 0);
    // Another loopback address to listen on (127.0.0.0/8 only); false, and
    // nothing changed, for any other text. Takes effect at start.
    bool setAddress(const std::string& address);
    const std::string& address() const { return m_address; }
    void stop();
    std::uint16_t port() const { return m_port; }

    // --- State a player keeps ---
    // Security: SECURITYENABLE "y"/"n" and SECURITYKEY in the network store.
    void setSecurity(bool enabled, const std::string& key);
    void setValue(Store store, const std::string& key, const std::string& value);
    std::optional<std::string> value(Store store, const std::string& key) const;
    // Forgets the key: asking for it is then refused.
    void eraseValue(Store store, const std::string& key);
    void setStatusText(const std::string& status);
    void setVersionText(const std::string& version);
    void setDiskTexts(const std::string& first, const std::string& second);
    void setVolume(int volume);
    int volume() const;
    // The player's clock in seconds since 1970 (universal time); it runs on.
    void setClock(std::int64_t seconds);
    std::int64_t clock() const;
    // The play log that GetLog prepares and GetFile sends.
    void setPlayLog(const std::string& bytes);
    // Serves DIR/PORT.log (PORT: the port it listens on) instead, when that
    // file exists, so several simulated players serve logs of their own.
    void setLogFolder(const std::string& dir);
    // Replaces the content fetcher (default: SimulatedFetcher).
    void setContentFetcher(std::unique_ptr<ContentFetcher> fetcher);
    int reboots() const;
    int mediaClears() const;

    // --- Misbehaviour ---
    void setGreeting(Greeting greeting);
    // No reply at all to any request (the greeting still comes).
    void setSilent(bool silent);
    // Every reply comes this late.
    void setReplyDelay(std::chrono::milliseconds delay);
    // The next reply only comes this late.
    void delayNextReply(std::chrono::milliseconds delay);
    // Answers every request with this code by these exact bytes (an empty
    // text: no answer at all); nullopt goes back to the normal answer.
    void setCannedReply(const std::string& code, std::optional<std::string> bytes);
    // The next reply to this code stops half-way and the connection closes.
    void closeDuringNextReply(const std::string& code);
    // The next count requests with this code get the failure "CODE;-1;".
    void failNextRequests(const std::string& code, int count);
    // GetLog reports a checksum one off the true one.
    void setWrongChecksum(bool wrong);

    // --- Inspection ---
    std::vector<Request> requests() const;
    void clearRequests();
    // Waits until at least count requests were recorded; false on timeout.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    int connectionsAccepted() const;
    int connectionsOpen() const;
    // Waits until no connection is open; false on timeout.
    bool waitForIdle(std::chrono::milliseconds timeout) const;
    int repliesSent() const;
    bool waitForReplies(int count, std::chrono::milliseconds timeout) const;

    // Fills in the signed-byte 16-bit sum that GetLog reports.
    static unsigned LogChecksum(const std::string& bytes);

private:
    struct Worker
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    // Waits until fd has data; false once the simulator stops.
    bool waitReadable(int fd) const;
    void acceptLoop();
    void serve(int fd);
    void reapWorkers(bool all);
    std::optional<std::string> answer(const Request& request, bool& closeHalfWay);
    bool sendAll(int fd, const std::string& bytes);
    // Sleeps up to d; false if the simulator stops meanwhile.
    bool sleepFor(std::chrono::milliseconds d);

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::map<std::string, std::string> m_stores[3];
    std::string m_status = "Playing";
    std::string m_version = "DSP-SIM 1.0";
    std::string m_disk1 = "3800MB";
    std::string m_disk2 = "1200MB";
    int m_volume = 5;
    std::int64_t m_clockOffset = 0; // player clock minus system clock
    std::string m_playLog;
    std::string m_logFolder;
    // Shared so that a fetcher replaced meanwhile outlives a call in progress.
    std::shared_ptr<ContentFetcher> m_fetcher;
    int m_reboots = 0;
    int m_clears = 0;
    Greeting m_greeting = Greeting::Normal;
    bool m_silent = false;
    std::chrono::milliseconds m_delay{0};
    std::chrono::milliseconds m_nextDelay{0};
    std::map<std::string, std::string> m_canned;
    std::string m_closeCode;
    std::map<std::string, int> m_failNext;
    bool m_wrongChecksum = false;
    std::vector<Request> m_requests;
    int m_accepted = 0;
    int m_open = 0;
    int m_replies = 0;

    std::uint16_t m_port = 0;
    std::string m_address = "127.0.0.1";
    int m_listenFd = -1;
    int m_wakePipe[2] = {-1, -1}; // written once on stop; every loop polls it
    std::atomic<bool> m_stopping{false};
    std::thread m_acceptThread;
    std::vector<Worker> m_workers; // guarded by m_mutex
};

} // namespace dspsim
