/*
 * Simulates a fetch that moves only when it is asked about: start() resets the counts, and each
 * later progress() adds one file until the total is reached. The mutex lets several connections
 * share one fetcher.
 */
#include "tools/dsp-sim/contentfetcher.h"

namespace dspsim {

std::string FormatProgress(const FetchProgress& progress)
{
    return std::to_string(progress.state) + ' ' + std::to_string(progress.done) + '/' +
           std::to_string(progress.total) + ' ' + std::to_string(progress.extra);
}

SimulatedFetcher::SimulatedFetcher(int files, std::int64_t bytesPerFile)
    : m_files(files > 0 ? files : 1), m_bytesPerFile(bytesPerFile)
{}

void SimulatedFetcher::start(ContentKind, const std::string&, const std::string&)
{
    std::lock_guard lock(m_mutex);
    m_started = true;
    m_progress = FetchProgress{3, 0, m_files, 0};
}

FetchProgress SimulatedFetcher::progress()
{
    std::lock_guard lock(m_mutex);
    if (!m_started) {
        return m_progress;
    }
    if (m_progress.done < m_progress.total) {
        ++m_progress.done;
        m_progress.extra += m_bytesPerFile;
    }
    // With a single file the first query already gives "0 1/1 1000".
    m_progress.state = m_progress.done < m_progress.total ? 3 : 0;
    return m_progress;
}

} // namespace dspsim
