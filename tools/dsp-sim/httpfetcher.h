#pragma once

#include "tools/dsp-sim/contentfetcher.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dspsim {

// Fetches published content over HTTP the way a player does, from a location
// "HOST:PORT/PATH" (no scheme) on the console's file server, into a folder of
// its own, keeping the path below it ("programs/P/orderlist",
// "media_db/video/NAME"). Only loopback addresses are ever contacted.
//
// What a command fetches from the program folder at the location:
// - media (20, 23): "orderlist", "borderlist" when there is one, and every
//   media file that they name;
// - schedule (22): "slist", every play-list it names, and "config.ini" and
//   "list_time" when there are;
// - instant message (25): "im_orderlist", the media files it names, and
//   "list_im".
// A file that must be there and is not, or a refused address, ends the update
// in state 1. A media update with the mode NOKEEP first drops the media
// fetched before.
class HttpFetcher : public ContentFetcher
{
public:
    explicit HttpFetcher(std::string folder);
    ~HttpFetcher() override;
    HttpFetcher(const HttpFetcher&) = delete;
    HttpFetcher& operator=(const HttpFetcher&) = delete;

    void start(ContentKind kind, const std::string& location, const std::string& mode) override;
    FetchProgress progress() override;

    // The folder the files go to.
    const std::string& folder() const { return m_folder; }
    // false: media files are fetched and counted but not stored (load runs
    // with many players, whose disks would only slow the run down).
    void setKeepMedia(bool keep) { m_keepMedia = keep; }

private:
    struct Job;
    void run(const std::shared_ptr<Job>& job);
    // Downloads location into the folder; adds the bytes to the progress.
    // Gives the stored file's path, empty on failure (missing is set when the
    // server answered but had no such file).
    std::string fetch(const std::shared_ptr<Job>& job, const std::string& location, bool& missing,
                      bool keep = true);
    void finish(const std::shared_ptr<Job>& job, int state);

    std::string m_folder;
    std::atomic<bool> m_keepMedia{true};
    std::mutex m_startMutex; // one start at a time
    std::mutex m_mutex;      // guards the members below
    FetchProgress m_progress;
    std::shared_ptr<Job> m_job;
    std::thread m_thread;
};

} // namespace dspsim
