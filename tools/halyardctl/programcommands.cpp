/*
 * Carries out the "program" command. ProgramCommand takes off the subcommand word and hands the
 * rest to one handler, which builds its own ProgramWorkspace, so document and schedule live for
 * one command only. Handlers that change a program go through Open and those that just print go
 * through Inspect; either must return 0 before the schedule is used, as a refused schedule list is
 * reported there too. Showing a program reads two schedules: the workspace's own for the timed
 * slots and a second ScheduleModel for the event slots.
 */
#include "tools/halyardctl/commandregistry.h"
#include "tools/halyardctl/jsonoutput.h"
#include "tools/halyardctl/programadd.h"
#include "tools/halyardctl/programnew.h"
#include "tools/halyardctl/programworkspace.h"

#include "corvane/schedule/schedulemodel.h"
#include "corvane/schedule/scheduletime.h"
#include "corvane/schedule/timeslotentry.h"
#include "corvane/strings/stringtable.h"
#include "halyard/console/programdocument.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/consolefolder.h"

#include <QString>

#include <iostream>

namespace halyardctl {
namespace {

using halyard::ProgramDocument;

const char* const kUsage = "usage: program new|add|slot|weekly|show|save NAME ...";

using Program = ProgramWorkspace;

// Fetches a message from the shared string table by its number and converts it to the std::string
// that the error texts here are built from.
std::string Corvane(int id)
{
    return corvane::StringTable::Text(id).toStdString();
}

// "HH:MM:SS" into the dialog's three boxes.
bool TimeFields(const std::string& text, TimeSlotEntry::Fields& fields, std::size_t first)
{
    // Only the number of parts is checked here: "08:30" gives two and is refused, while "08::00"
    // gives three with an empty middle one and passes. What the boxes hold is left to
    // TimeSlotEntry::Confirm.
    const QStringList parts = QString::fromStdString(text).split(u':');
    if (parts.size() != 3) {
        return false;
    }
    // The start time uses first = 0 and the end time first = 3, so an end of "09:30:00" lands in
    // fields 3, 4 and 5.
    for (int i = 0; i < 3; ++i) {
        fields[first + static_cast<std::size_t>(i)] = parts[i];
    }
    return true;
}

// Adds or deletes one timed slot. The word count is tested together with the verb, so the code
// below can index args[2], and for add args[3], without further checks.
int SlotCommand(const std::vector<std::string>& args)
{
    // NAME add START END | NAME delete START
    if (args.size() < 3 || (args[1] == "add" && args.size() != 4) ||
        (args[1] == "delete" && args.size() != 3) || (args[1] != "add" && args[1] != "delete")) {
        return fail(ExitUsage, "usage: program slot NAME add HH:MM:SS HH:MM:SS | "
                               "program slot NAME delete HH:MM:SS");
    }
    // Built after the usage check, since the constructor already loads the configuration and the
    // layout table.
    Program program;
    if (const int status = program.Open(args[0])) {
        return status;
    }
    ScheduleModel& schedule = program.schedule;
    if (args[1] == "add") {
        TimeSlotEntry::Fields fields;
        if (!TimeFields(args[2], fields, 0) || !TimeFields(args[3], fields, 3)) {
            return fail(ExitUsage, "times are HH:MM:SS");
        }
        // The time-slot dialog's checks and its one second off the end.
        const TimeSlotEntry::Result entry = TimeSlotEntry::Confirm(fields, 1);
        // Confirm explains its refusal itself, so its own message is passed on instead of a
        // general one.
        if (!entry.accepted) {
            return fail(ExitFailed, entry.message.toStdString());
        }
        // The comparison comes first so that AddSlot is not called with an empty or reversed
        // range. With one second taken off the end, 08:00:00 to 08:00:01 leaves start equal to end
        // and is refused. A refusal by AddSlot itself, -1, gives the same message.
        if (entry.start >= entry.end || schedule.AddSlot(entry.start, entry.end, "2") == -1) {
            return fail(ExitFailed, Corvane(9016));
        }
        program.document.SaveProgram();
        return ExitOk;
    }
    const std::int64_t start = ScheduleModel::GetTimeFromStr(args[2]);
    // Counting from 0 leaves out the default slot, which sits at index -1, so it cannot be deleted
    // here. The start must match to the second; a time inside a slot does not find it.
    for (int i = 0; i < schedule.GetSlotCount(); ++i) {
        if (schedule.GetSlot(i)->tmStart == start) {
            // Both indexes and slot count may shift with the deletion, so the loop is left right
            // after the lists are written.
            schedule.DeleteSlot(i);
            program.document.WriteOrderList();
            program.document.MergeOrderLists();
            return ExitOk;
        }
    }
    // Reached when no slot starts at that time, also when the program has no timed slots at all.
    return fail(ExitFailed, Corvane(9017));
}

// With NAME alone it prints the stored days; with DAYS it replaces them.
int WeeklyCommand(const std::vector<std::string>& args)
{
    if (args.empty() || args.size() > 2) {
        return fail(ExitUsage, "usage: program weekly NAME [DAYS]");
    }
    // Both tests are needed: "011111" has only valid characters but is too short, and "0111112"
    // has the right length but a foreign character. "0111110" passes and means Monday to Friday.
    if (args.size() == 2 &&
        (args[1].size() != 7 || args[1].find_first_not_of("01") != std::string::npos)) {
        return fail(ExitUsage, "DAYS is seven 0/1 characters, Sunday first");
    }
    Program program;
    // Reading uses Inspect, as Open can fail on creating the program's marker file, which has no
    // place in a mere query.
    if (args.size() == 1) {
        if (const int status = program.Inspect(args[0])) {
            return status;
        }
        std::cout << program.schedule.strWeekly << '\n';
        return ExitOk;
    }
    if (const int status = program.Open(args[0])) {
        return status;
    }
    // The new value is set in the model first, because StoreAllLists takes no argument and writes
    // what the model holds.
    program.schedule.strWeekly = args[1];
    return program.schedule.StoreAllLists() ? ExitOk
                                            : fail(ExitFailed, "cannot write the schedule list");
}

void PrintLists(const CSchSlot& slot)
{
    // The position in this array is the list's index in arLists and ListPath, so the order
    // matters, and nListCount must not exceed the three names.
    const char* const kinds[3] = {"video", "picture", "message"};
    for (int list = 0; list < CSchSlot::nListCount; ++list) {
        const SchListDate& records = slot.arLists[static_cast<std::size_t>(list)];
        std::cout << "  " << kinds[list] << ' ' << ScheduleModel::GetFileTitle(slot.ListPath(list))
                  << '\n';
        // An empty list still prints its title line above, just without records below it.
        for (int r = 0; r < records.GetCount(); ++r) {
            std::cout << "    " << records.LcToStr(r, nullptr) << '\n';
        }
    }
}

// The three lists of a slot: {"video":{"list":TITLE,"records":[LINE...]},...}
QJsonObject ListsJson(const CSchSlot& slot)
{
    const char* const kinds[3] = {"video", "picture", "message"};
    QJsonObject lists;
    for (int list = 0; list < CSchSlot::nListCount; ++list) {
        const SchListDate& records = slot.arLists[static_cast<std::size_t>(list)];
        // Starts empty for each list, so a list without records appears as an empty array and not
        // as a missing key.
        QJsonArray lines;
        for (int r = 0; r < records.GetCount(); ++r) {
            lines.append(JsonOutput::Text(records.LcToStr(r, nullptr)));
        }
        lists.insert(kinds[list], QJsonObject{{"list", JsonOutput::Text(ScheduleModel::GetFileTitle(
                                                           slot.ListPath(list)))},
                                              {"records", lines}});
    }
    return lists;
}

// What "program show" prints, as one object (field names in halyardctl(1)).
int ShowJson(const std::string& name, Program& program)
{
    ProgramDocument& document = program.document;
    // Index -1 is the default slot. It is not part of GetSlotCount, so it has to be fetched on its
    // own.
    const CSchSlot& fallback = *program.schedule.GetSlot(-1);
    QJsonArray timeSlots;
    for (int i = 0; i < program.schedule.GetSlotCount(); ++i) {
        const CSchSlot& slot = *program.schedule.GetSlot(i);
        timeSlots.append(QJsonObject{
            {"start", QString::fromStdString(scheduletime::Format(slot.tmStart, "%H:%M:%S"))},
            {"end", QString::fromStdString(scheduletime::Format(slot.tmEnd, "%H:%M:%S"))},
            {"mode", JsonOutput::Text(slot.strPlayMode)},
            {"lists", ListsJson(slot)}});
    }
    // Event slots are read into a model of their own, which leaves the timed slots in
    // program.schedule as they are. SetEventPara goes before InitSchedule, the call that does the
    // reading.
    ScheduleModel events;
    events.SetEventPara(1, 0);
    events.InitSchedule(document.ProgramsFolder(), name);
    QJsonArray eventSlots;
    for (int i = 0; i < events.GetSlotCount(); ++i) {
        const CSchSlot& slot = *events.GetSlot(i);
        // The event's name is the title of the first list without its first five characters; the
        // same cut is made in ShowCommand.
        eventSlots.append(QJsonObject{
            {"event", JsonOutput::Text(ScheduleModel::GetFileTitle(slot.ListPath(0)).substr(5))},
            {"mode", JsonOutput::Text(slot.strPlayMode)},
            {"lists", ListsJson(slot)}});
    }
    // Everything is gathered before this one Print, so the output is a single complete object.
    JsonOutput::Print({
        {"program", JsonOutput::Text(name)},
        {"layout", document.LayoutNumber()},
        {"resolution", JsonOutput::Text(document.ResolutionText())},
        {"video_format", JsonOutput::Text(document.VideoFormatText())},
        {"video_output", JsonOutput::Text(document.VideoOutputText())},
        {"clock", document.ClockChecked()},
        {"weekly", JsonOutput::Text(program.schedule.strWeekly)},
        {"default", QJsonObject{{"mode", JsonOutput::Text(fallback.strPlayMode)},
                                {"lists", ListsJson(fallback)}}},
        {"slots", timeSlots},
        {"events", JsonOutput::Texts(document.EventBoxLines())},
        {"event_slots", eventSlots},
    });
    return ExitOk;
}

int ShowCommand(const std::vector<std::string>& args, bool json)
{
    if (args.size() != 1) {
        return fail(ExitUsage, "usage: program show NAME");
    }
    Program program;
    ProgramDocument& document = program.document;
    // A refused schedule list also ends here, before the first line is printed.
    if (const int status = program.Inspect(args[0])) {
        return status;
    }
    if (json) {
        return ShowJson(args[0], program);
    }
    std::cout << "program " << args[0] << '\n'
              << "layout " << document.LayoutNumber() << '\n'
              << "resolution " << document.ResolutionText() << '\n'
              << "video_format " << document.VideoFormatText() << '\n'
              << "video_output " << document.VideoOutputText() << '\n'
              << "clock " << (document.ClockChecked() ? "y" : "n") << '\n'
              << "weekly " << program.schedule.strWeekly << '\n';
    const CSchSlot& fallback = *program.schedule.GetSlot(-1);
    std::cout << "default mode=" << fallback.strPlayMode << '\n';
    PrintLists(fallback);
    for (int i = 0; i < program.schedule.GetSlotCount(); ++i) {
        const CSchSlot& slot = *program.schedule.GetSlot(i);
        std::cout << "slot " << scheduletime::Format(slot.tmStart, "%H:%M:%S") << ' '
                  << scheduletime::Format(slot.tmEnd, "%H:%M:%S") << " mode=" << slot.strPlayMode
                  << '\n';
        PrintLists(slot);
    }
    for (const std::string& line : document.EventBoxLines()) {
        std::cout << "event " << line << '\n';
    }
    // The text form needs the same separate event model as ShowJson. The "event" lines above come
    // from the document, the "eventslot" lines from this model.
    ScheduleModel events;
    events.SetEventPara(1, 0);
    events.InitSchedule(document.ProgramsFolder(), args[0]);
    for (int i = 0; i < events.GetSlotCount(); ++i) {
        const CSchSlot& slot = *events.GetSlot(i);
        std::cout << "eventslot " << ScheduleModel::GetFileTitle(slot.ListPath(0)).substr(5)
                  << " mode=" << slot.strPlayMode << '\n';
        PrintLists(slot);
    }
    return ExitOk;
}

int SaveCommand(const std::vector<std::string>& args)
{
    if (args.size() != 1) {
        return fail(ExitUsage, "usage: program save NAME");
    }
    Program program;
    if (const int status = program.Open(args[0])) {
        return status;
    }
    // Save is handed the days just read by Open, so saving without an edit leaves them unchanged.
    program.document.Save(program.schedule.strWeekly);
    return ExitOk;
}

int ProgramCommand(const Invocation& invocation)
{
    const auto& args = invocation.args;
    // Must come first: args.begin() + 1 and args[0] below need at least one word.
    if (args.empty()) {
        return fail(ExitUsage, kUsage);
    }
    // For "program slot NAME add ..." this leaves "NAME add ...", which is why the handlers find
    // NAME in args[0].
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    const std::string& sub = args[0];
    if (sub == "new") {
        return ProgramNew(invocation, rest);
    }
    if (sub == "add") {
        return ProgramAdd(invocation, rest);
    }
    if (sub == "slot") {
        return SlotCommand(rest);
    }
    if (sub == "weekly") {
        return WeeklyCommand(rest);
    }
    if (sub == "show") {
        return ShowCommand(rest, invocation.options.json);
    }
    if (sub == "save") {
        return SaveCommand(rest);
    }
    return fail(ExitUsage, kUsage);
}

} // namespace

// Commands for program set-up and editing.
void registerProgramCommands(CommandRegistry& registry)
{
    // The usage and help texts are written by hand, so a new subcommand or option has to be added
    // here as well as in kUsage and the handler.
    registry.add({"program", "program new|add|slot|weekly|show|save NAME ...",
                  "a group's program: new NAME [--layout N] [--resolution LABEL] [--output "
                  "DVI|SVIDEO]; add NAME SLOT video|pic|txt STOREDNAME [--time S] [--volume V] "
                  "...; slot NAME add HH:MM:SS HH:MM:SS | delete HH:MM:SS; weekly NAME "
                  "[DAYS]; show NAME; save NAME",
                  false, ProgramCommand});
}

} // namespace halyardctl
