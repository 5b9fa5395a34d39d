#pragma once

#include "corvane/corvane_export.h"
#include "corvane/publish/groupclients.h"
#include "corvane/publish/transferfailures.h"

#include <functional>
#include <string>
#include <vector>

namespace corvane {

class TransferPlayer;

// Instant messages to every player of the selected groups, without progress:
// each group's clients are connected as for a group transfer and each is told
// to fetch the group's instant messages, up to kAttempts times.
class CORVANE_API InstantMessageRun
{
public:
    static constexpr int kAttempts = 5;
    // address, ok: after each client's last attempt.
    using Report = std::function<void(const std::string& address, bool ok)>;

    InstantMessageRun(TransferPlayer& player, std::string programsAddress,
                      std::string programsFolder, std::string key);

    // Groups without clients are warned about once ("Warning") and passed.
    void Run(const std::vector<GroupMembers>& groups,
             const std::function<void(const std::string&, const std::string&)>& tell,
             const Report& report = {});

    const TransferFailures& Failures() const { return m_failures; }
    int Sent() const { return m_sent; }

private:
    TransferPlayer& m_player;
    std::string m_programsAddress;
    std::string m_programsFolder;
    std::string m_key;
    TransferFailures m_failures;
    int m_sent = 0;
};

} // namespace corvane
