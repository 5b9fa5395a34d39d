#pragma once

#include "tools/halyardctl/commandregistry.h"
#include "tools/halyardctl/programnew.h"

#include "corvane/schedule/schedulemodel.h"
#include "halyard/console/programdocument.h"
#include "halyard/programs/layouttable.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/consolefolder.h"

#include <QString>

#include <string>

namespace halyardctl {

// One program of the console's workspace, through the same classes the
// window uses.
struct ProgramWorkspace
{
    ProgramWorkspace() : document(config, schedule)
    {
        config.Load();
        const std::string layouts = tessel::ConsoleFolder::FindShippedFile("newProCon.ini");
        if (!layouts.empty()) {
            document.SetLayouts(halyard::LayoutTable::Load(QString::fromStdString(layouts)));
        }
    }

    // Opens it as the window does; 0 or the status to exit with.
    int Open(const std::string& name)
    {
        if (const int status = CheckProgramName(name)) {
            return status;
        }
        switch (document.OpenProgram(name)) {
        case halyard::ProgramDocument::OpenResult::Missing:
        case halyard::ProgramDocument::OpenResult::NotAName: // checked above already
            return fail(ExitFailed, "The program is not exist: " + name);
        case halyard::ProgramDocument::OpenResult::MarkerFailed:
            return fail(ExitFailed, "Create the program name file error");
        case halyard::ProgramDocument::OpenResult::Opened:
            break;
        }
        return Refused();
    }

    // Reads it for showing; 0 or the status to exit with.
    int Inspect(const std::string& name)
    {
        if (const int status = CheckProgramName(name)) {
            return status;
        }
        if (!document.InspectProgram(name)) {
            return fail(ExitFailed, "The program is not exist: " + name);
        }
        return Refused();
    }

    // A refused schedule list was told about when it was read.
    int Refused() const
    {
        return schedule.Refusal().empty() ? ExitOk : static_cast<int>(ExitFailed);
    }

    tessel::CConsoleConfig config;
    ScheduleModel schedule;
    halyard::ProgramDocument document;
};

} // namespace halyardctl
