/*
 * Fetches the play logs of a list of players one by one, parses each into a shared report object
 * and writes two text reports at the end. Run does the work in order: check the settings, create
 * the report files empty, then ping, connect, download and parse for each player, and finally
 * merge and write. A player that cannot be reached or read is skipped, but a log with an
 * impossible date ends the whole run. The Outcome gathers what happened, and the summary functions
 * turn it into the closing message.
 */
#include "corvane/maintenance/logreportrun.h"

#include "corvane/maintenance/clientsocketport.h"
#include "corvane/strings/stringtable.h"
#include "tessel/config/atomicfile.h"
#include "tessel/core/seams.h"
#include "tessel/ping/ping.h"
#include "tessel/protocol/commands.h"
#include "tessel/protocol/link.h"

#include <cstdint>
#include <cstdio>

namespace corvane {

namespace {

constexpr int kNoFolder = 9040; // "Please keyin the destination file or folder!"
constexpr int kAppTitle = 9018; // the application's title
// The macro only marks the literal for the translation tools, which cannot see through
// tr(kRunCaption); the lookup happens at that later call. Its context must stay equal to the one
// declared in the class, or the translation is not found.
const char* const kRunCaption = QT_TRANSLATE_NOOP("corvane::LogReportRun", "Get Group Log Report");

void tell(const QString& caption, const QString& text)
{
    tessel::ShowMessage(tessel::PromptKind::Tell, caption.toStdString(), text.toStdString());
}

// text with its "%s" places filled by values.
std::string filled(const QString& text, const QStringList& values)
{
    return StringTable::Fill(text, values).toStdString();
}

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// Group reports carry no dates, so a later run for the same group replaces them. Otherwise folder
// "logs/", name "Lobby" and days 240101 to 240131 give
// "logs/Lobby_240101_240131_ClientBaseInfo.txt". That form needs at least one name, since at(0)
// throws on an empty list; Run checks this before calling.
std::string LogReportRun::ClientReportPath(const Settings& settings)
{
    if (settings.groupMode) {
        return settings.folder + settings.groupName + "_ClientBaseInfo.txt";
    }
    return settings.folder + settings.names.at(0) + "_" + settings.start + "_" + settings.end +
           "_ClientBaseInfo.txt";
}

std::string LogReportRun::FileReportPath(const Settings& settings)
{
    if (settings.groupMode) {
        return settings.folder + settings.groupName + "_FileBaseInfo.txt";
    }
    return settings.folder + settings.names.at(0) + "_" + settings.start + "_" + settings.end +
           "_FileBaseInfo.txt";
}

// The dates come before the name here, as in "240101_240131_Lobby.csv", and each client gets its
// own file in group mode too.
std::string LogReportRun::CsvPath(const Settings& settings, std::size_t i)
{
    return settings.folder + settings.start + "_" + settings.end + "_" + settings.names.at(i) +
           ".csv";
}

// Skipped play lines do not count as a failure here; only unreachable players or refused keys
// switch to the application's title.
std::string LogReportRun::SummaryCaption(const Outcome& outcome)
{
    if (outcome.unreachable.empty() && outcome.mismatch.empty()) {
        return tr(kRunCaption).toStdString();
    }
    return StringTable::Text(kAppTitle).toStdString();
}

std::string LogReportRun::SummaryText(const Outcome& outcome)
{
    std::string text;
    if (outcome.unreachable.empty() && outcome.mismatch.empty()) {
        text = tr("Completed").toStdString();
    } else {
        text = tr("Client connect error:\n").toStdString();
        for (const std::string& name : outcome.unreachable) {
            text += name + "\n";
        }
        text += tr("Security Mismatch:").toStdString();
        for (const std::string& name : outcome.mismatch) {
            text += name + "\n";
        }
    }
    if (outcome.skippedPlays > 0) {
        // Puts the count on its own line without leaving a blank one: "Completed" needs the break,
        // while a list of refused names already ends with it.
        if (text.back() != '\n') {
            text += '\n';
        }
        text += tr("Play lines skipped (an end before its begin, or no such day or time): %1")
                    .arg(outcome.skippedPlays)
                    .toStdString();
    }
    return text;
}

// Positions 18, 0 and 30 give "240131": 18 + 6 is 24, and month and day are shifted by one. The
// remainders keep each part to two digits.
std::string LogReportRun::RequestDate(int yearPosition, int monthPosition, int dayPosition)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d%02d%02d", (yearPosition + 6) % 100,
                  (monthPosition + 1) % 100, (dayPosition + 1) % 100);
    return text;
}

// A month outside 1 to 12 answers 31 before the table is indexed. For the years offered, 2006 to
// 2029, the divisible-by-4 rule agrees with the calendar.
int LogReportRun::DaysInMonth(int year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 31;
    }
    if (month == 2 && year % 4 == 0) {
        return 29;
    }
    return days[month - 1];
}

void LogReportRun::status(const std::string& text)
{
    if (onStatus) {
        onStatus(text);
    }
    // The controls are painted while the run waits on the next player.
    tessel::PumpEvents();
}

LogReportRun::Outcome LogReportRun::Run(const Settings& settings)
{
    Outcome outcome;
    if (settings.folder.empty()) {
        tell(tr("Get Log Report!!"), StringTable::Text(kNoFolder));
        outcome.end = End::NoFolder;
        return outcome;
    }
    // Only complete address and name pairs are handled. This must come before the report paths are
    // built, because they may read the first name.
    const std::size_t count = std::min(settings.addresses.size(), settings.names.size());
    if (count == 0) {
        outcome.end = End::ReportFileError;
        return outcome;
    }
    // Both reports are made empty first, so a run that cannot write them
    // stops before any player is asked; the contents come whole at the end.
    const std::string clientReportPath = ClientReportPath(settings);
    const std::string fileReportPath = FileReportPath(settings);
    if (!tessel::WriteFileAtomic(clientReportPath, {}) ||
        !tessel::WriteFileAtomic(fileReportPath, {})) {
        tell(tr(kRunCaption), tr("Log Report File Report Error!!"));
        outcome.end = End::ReportFileError;
        return outcome;
    }
    // The report is a member and outlives the run, so results of an earlier run are dropped here.
    // The early returns above leave the earlier report in place.
    m_report.Clear();
    outcome.statuses.assign(count, std::string());

    for (std::size_t i = 0; i < count; ++i) {
        const std::string& address = settings.addresses[i];
        const std::string& name = settings.names[i];
        // Each call overwrites the client's entry, so the last status wins. A client whose log was
        // downloaded keeps its bare address, the first status set below.
        const auto clientStatus = [&](const std::string& text) {
            outcome.statuses[i] = text;
            status(text);
        };
        if (onProgress) {
            // With four players this gives 0, 25, 50 and 75; 100 is reported only after both
            // reports are written.
            onProgress(static_cast<int>(i * 100 / count));
        }
        clientStatus(address);

        if (!tessel::Ping(3, address)) {
            outcome.unreachable.push_back(name);
            clientStatus(filled(tr("%s not exist"), {qs(address)}));
            continue;
        }
        const int port = settings.informationFile.empty()
                             ? settings.port.value_or(5001)
                             : ReadClientSocketPort(settings.informationFile, name);
        // Without the range check the 16-bit cast would wrap, turning 65537 into port 1. A port
        // out of range is treated as a failed connection.
        tessel::DSP* handle =
            port > 0 && port <= 65535
                ? tessel::Connect(address.c_str(), static_cast<std::uint16_t>(port),
                                  settings.securityKey.c_str())
                : nullptr;
        if (handle == tessel::KeyRefusedHandle()) {
            outcome.mismatch.push_back(name);
            clientStatus(filled(tr("%s Security Key Mismatch "), {qs(address)}));
            continue;
        }
        if (handle == nullptr) {
            outcome.unreachable.push_back(name);
            clientStatus(filled(tr("%s Connect Error"), {qs(address)}));
            continue;
        }
        unsigned size = 0;
        unsigned checksum = 0;
        // The size is looked at only when GetLog returned 0. The limit keeps it positive when it
        // is cast to int for GetFile. A failure here or in GetFile shows in the message and the
        // client's status, not in the lists the summary reads.
        const bool prepared = tessel::GetLog(handle, settings.start.c_str(), settings.end.c_str(),
                                             &size, &checksum) == 0 &&
                              size <= static_cast<unsigned>(INT32_MAX - 5);
        if (!prepared) {
            tell(tr(kRunCaption),
                 StringTable::Fill(tr("Get Log Report Fail--IP:%s"), {qs(address)}));
            tessel::Disconnect(handle);
            clientStatus(filled(tr("%s Get File Info Error"), {qs(address)}));
            continue;
        }
        const std::string csv = CsvPath(settings, i);
        if (tessel::GetFile(handle, csv.c_str(), static_cast<int>(size),
                            static_cast<int>(checksum)) != 0) {
            tell(tr(kRunCaption),
                 StringTable::Fill(tr("Get Log Report Fail--IP:%s"), {qs(address)}));
            tessel::Disconnect(handle);
            clientStatus(filled(tr("%s Get File Error"), {qs(address)}));
            continue;
        }
        // Parsing works on the local CSV, so the player is released first. The arrived count means
        // downloads, whether or not the log can be parsed afterwards.
        tessel::Disconnect(handle);
        ++outcome.arrived;
        LogRecord& record = m_report.AddClient(name);
        std::string badLine;
        const PlayLogReport::ParseResult parsed =
            PlayLogReport::ParsePlayLog(csv, record, &badLine);
        // Added before the result is examined, so skipped lines count even when this log ends the
        // run.
        outcome.skippedPlays += record.skippedPlays;
        switch (parsed) {
        case PlayLogReport::ParseResult::Ok:
            break;
        case PlayLogReport::ParseResult::NotFound:
            tell(tr(kRunCaption), tr("Log file not found to parse!!"));
            break;
        case PlayLogReport::ParseResult::BadDateOrTime:
            tell(tr(kRunCaption),
                 StringTable::Fill(tr("The log of %s holds a date or time that is not a local "
                                      "time: %s"),
                                   {qs(name), qs(badLine)}));
            // The remaining players are not asked, and both report files stay empty as created at
            // the start, since the contents are written only after the loop.
            outcome.end = End::BadLog;
            return outcome;
        }
    }

    // Grouping by file needs the entries of all the clients, so it waits until the loop is over.
    // Both texts are then built in memory before either file is replaced.
    m_report.MergeByFile();
    std::string clientReport;
    std::string fileReport;
    m_report.WriteLogReports(clientReport, fileReport, settings.storedNames);
    if (!tessel::WriteFileAtomic(clientReportPath, clientReport) ||
        !tessel::WriteFileAtomic(fileReportPath, fileReport)) {
        tell(tr(kRunCaption), tr("Log Report File Report Error!!"));
        outcome.end = End::ReportFileError;
        return outcome;
    }
    if (onProgress) {
        onProgress(100);
    }
    status(tr("Completed!!").toStdString());
    outcome.end = End::Completed;
    return outcome;
}

} // namespace corvane
