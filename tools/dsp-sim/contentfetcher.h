#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

// The place where a simulated player fetches published content.
//
// The simulator calls start() when the console tells it to update content
// (codes 20, 22, 23, 25) and progress() on every update-state query (code
// 21), whose answer is the text "S D/T X" built from FetchProgress.
//
// An implementation must:
// - be thread-safe: start() and progress() run on the simulator's connection
//   threads, possibly on several connections at once;
// - return from start() at once; real fetching runs on its own thread(s),
//   which the implementation owns and joins in its destructor;
// - treat a new start() as replacing the previous fetch (a player updates one
//   thing at a time);
// - report state 3 while files are still coming, 0 once done == total and
//   total > 0, and 1 or 2 for a failed update (a player's own failure codes);
// - never touch an address it was not given: location is exactly the text of
//   the command, normally "HOST:PORT/PATH" on the console's file server.

namespace dspsim {

enum class ContentKind
{
    Media,          // UpdateMediaDB, UpdateMediaDB_RunTime (code 20)
    Schedule,       // UpdateSchedule (22)
    EmergentMedia,  // UpdateEmergentMediaDB (23)
    InstantMessage, // UpdateInstMsg (25)
};

struct FetchProgress
{
    int state = 0;          // S: 3 fetching, 0 done (or idle), 1/2 failed
    int done = 0;           // D: files fetched so far
    int total = 0;          // T: files to fetch, 0 while not yet known
    std::int64_t extra = 0; // X: bytes fetched so far
};

// "S D/T X", the answer to the update-state query.
std::string FormatProgress(const FetchProgress& progress);

class ContentFetcher
{
public:
    virtual ~ContentFetcher() = default;

    // kind: which command asked; location: its first field; mode: the mode
    // word of UpdateMediaDB_RunTime (KEEP, NOKEEP, PLAY, NOPLAY), else empty.
    virtual void start(ContentKind kind, const std::string& location, const std::string& mode) = 0;
    virtual FetchProgress progress() = 0;
};

// Fetches nothing: each progress() after a start() counts one more of
// `files` files as fetched, so the console sees "3 1/4 ...", "3 2/4 ...",
// up to "0 4/4 ...".
class SimulatedFetcher : public ContentFetcher
{
public:
    explicit SimulatedFetcher(int files = 4, std::int64_t bytesPerFile = 1000);

    void start(ContentKind kind, const std::string& location, const std::string& mode) override;
    FetchProgress progress() override;

private:
    std::mutex m_mutex;
    int m_files;
    std::int64_t m_bytesPerFile;
    bool m_started = false;
    FetchProgress m_progress;
};

} // namespace dspsim
