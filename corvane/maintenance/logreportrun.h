#pragma once

#include "corvane/corvane_export.h"
#include "corvane/maintenance/playlogreport.h"

#include <QCoreApplication>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

// One Get Log run over a list of players: each player prepares its play log
// for the days asked, the log is downloaded into a CSV file of the folder,
// and the two reports are written. Owns no widget; the dialog and halyardctl
// watch it through the two callbacks. Messages go through tessel's message
// seam, each text through the translator (or the library's string table).
class CORVANE_API LogReportRun
{
    Q_DECLARE_TR_FUNCTIONS(corvane::LogReportRun)

public:
    struct Settings
    {
        std::vector<std::string> addresses;
        std::vector<std::string> names; // parallel to addresses
        std::string groupName;
        bool groupMode = false;
        // The group's information.ini, where each client's port is read.
        std::string informationFile;
        // Used instead of the information file when that is empty.
        std::optional<int> port;
        std::string folder; // a plain prefix of every file name
        std::string start;  // YYMMDD
        std::string end;
        std::string securityKey;
        const StoredNameMap* storedNames = nullptr;
    };

    enum class End
    {
        NoFolder,        // string 9040, nothing created
        ReportFileError, // a report file could not be created
        BadLog,          // a log with a date or time that does not convert
        Completed
    };

    struct Outcome
    {
        End end = End::Completed;
        std::vector<std::string> unreachable; // no ping answer, no connection
        std::vector<std::string> mismatch;    // security key refused
        std::vector<std::string> statuses;    // each client's last status
        int arrived = 0;                      // logs downloaded
        std::size_t skippedPlays = 0;         // play lines left out of the reports
    };

    std::function<void(const std::string&)> onStatus;
    std::function<void(int)> onProgress;

    Outcome Run(const Settings& settings);
    const PlayLogReport& Report() const { return m_report; }

    // The two report files.
    static std::string ClientReportPath(const Settings& settings);
    static std::string FileReportPath(const Settings& settings);
    // The CSV file of client i.
    static std::string CsvPath(const Settings& settings, std::size_t i);

    // The closing message of a completed run: caption and text. Play lines
    // left out add a last line with their count.
    static std::string SummaryCaption(const Outcome& outcome);
    static std::string SummaryText(const Outcome& outcome);

    // YYMMDD from list positions: year 0 is 2006, month and day 0 are the 1st.
    static std::string RequestDate(int yearPosition, int monthPosition, int dayPosition);
    // Days of month (1..12) of year; February has 29 in every year divisible
    // by 4 (the players' rule; no century rule).
    static int DaysInMonth(int year, int month);

    static constexpr int kFirstYear = 2006;
    static constexpr int kYearCount = 24;

private:
    void status(const std::string& text);

    PlayLogReport m_report;
};

} // namespace corvane
