/*
 * Appends one stored media item to a playlist of an existing program and saves the program,
 * following the rules of the console window. The command line is checked first, then the program
 * is opened, a time slot selected and the entry dropped into a list, after which the options
 * change that new entry. Messages the window would show are collected along the way, and any of
 * them stops the command before the save. The changes are made to the opened document, so
 * SaveProgram has to stay the last step.
 */
#include "tools/halyardctl/programadd.h"
#include "tools/halyardctl/programworkspace.h"

#include "corvane/schedule/schedulemodel.h"
#include "halyard/console/medialibrarystore.h"
#include "halyard/console/playlistentrymodel.h"
#include "halyard/console/programdocument.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/modeflags.h"
#include "tessel/core/seams.h"

#include <cstdlib>
#include <iostream>
#include <map>

namespace halyardctl {
namespace {

using halyard::PlayListEntryModel;
using halyard::PlayListEntryRules;
using halyard::ProgramDocument;

constexpr const char* kUsage =
    "usage: program add NAME SLOT video|pic|txt STOREDNAME [--list video|picture|message] "
    "[--time S] [--transition 0-2] [--volume V] [--repeat N] [--full 0|1] [--speed 1-10] "
    "[--direction 0-4]";

// The messages the window would show become the command's error text.
class Messages
{
public:
    // The sink captures this, so the object must stay where it is, which is why copying is ruled
    // out. Several messages are joined with a semicolon into one error line.
    Messages()
    {
        tessel::SetMessageSink(
            [this](tessel::PromptKind, const std::string&, const std::string& text) {
                texts_ += (texts_.empty() ? "" : "; ") + text;
                return tessel::PromptAnswer::Ok;
            });
    }
    // Takes the sink away before texts_ is destroyed, as a later message would otherwise be
    // written into a dead object.
    ~Messages() { tessel::SetMessageSink({}); }
    Messages(const Messages&) = delete;
    Messages& operator=(const Messages&) = delete;

    const std::string& Texts() const { return texts_; }

private:
    std::string texts_;
};

// The form is checked first because std::atoi gives 0 for text that is no number, which would pass
// for a range that includes 0.
bool inRange(const std::string& text, int low, int high)
{
    if (!PlayListEntryRules::IsExactDecimal(text)) {
        return false;
    }
    const int value = std::atoi(text.c_str());
    return value >= low && value <= high;
}

} // namespace

// Returns an exit status. Everything wrong with the form of the command is refused before the
// workspace is opened, except the value of --list, which is looked at later.
int ProgramAdd(const Invocation& /*invocation*/, const std::vector<std::string>& args)
{
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;
    static const char* const kOptions[] = {"--list",   "--time", "--transition", "--volume",
                                           "--repeat", "--full", "--speed",      "--direction"};
    for (std::size_t i = 0; i < args.size(); ++i) {
        bool known = false;
        for (const char* option : kOptions) {
            if (args[i] == option) {
                if (i + 1 >= args.size()) {
                    return fail(ExitUsage, kUsage);
                }
                // Moves on to the value so that the outer loop does not take it for a positional
                // argument. When an option is repeated, the later value replaces the earlier one.
                options[option] = args[++i];
                known = true;
            }
        }
        if (!known) {
            // An unknown word starting with two dashes is a mistake, not a name; anything else is
            // kept in order as a positional argument.
            if (args[i].rfind("--", 0) == 0) {
                return fail(ExitUsage, kUsage);
            }
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 4) {
        return fail(ExitUsage, kUsage);
    }
    const std::string& name = positional[0];
    const std::string& slotText = positional[1];
    const std::string& kind = positional[2];
    const std::string& stored = positional[3];
    const int view = kind == "video" ? PlayListEntryRules::VideoView
                     : kind == "pic" ? PlayListEntryRules::PictureView
                     : kind == "txt" ? PlayListEntryRules::MessageView
                                     : -1;
    // The bar ends the name in the text handed to Drop below, so a stored name may not contain
    // one.
    if (view < 0 || stored.find('|') != std::string::npos) {
        return fail(ExitUsage, kUsage);
    }
    // An option that was not given passes. The values of --time, --volume and --repeat are not
    // checked here, but when they are applied to the entry.
    const auto check = [&options](const char* option, int low, int high) {
        const auto found = options.find(option);
        return found == options.end() || inRange(found->second, low, high);
    };
    if (!check("--transition", 0, 2) || !check("--direction", 0, 4) || !check("--speed", 1, 10) ||
        !check("--full", 0, 1)) {
        return fail(ExitUsage, kUsage);
    }

    // In instant-message mode the window edits only the default slot's
    // message list, which is kept in list_im; saving writes nothing else.
    const bool instant = tessel::ReadModeFlag(tessel::kMessageMode) == 1;
    if (instant && (view != PlayListEntryRules::MessageView || slotText != "default")) {
        return fail(ExitFailed, "instant-message mode (MessageMode=1) takes only a txt entry "
                                "in the default slot");
    }
    ProgramWorkspace program;
    program.document.SetInstantMessage(instant);
    if (const int status = program.Open(name)) {
        return status;
    }
    // Without the layout line the entry's region would be 0 x 0.
    if (!program.document.Layouts().PercentagesOf(program.document.LayoutNumber())) {
        return fail(ExitFailed, "layout " + std::to_string(program.document.LayoutNumber()) +
                                    " of " + name +
                                    " is not in newProCon.ini (looked for in the console "
                                    "folder and share/halyard)");
    }
    // These are references into program, which must therefore live until the function ends.
    tessel::CConsoleConfig& config = program.config;
    ScheduleModel& schedule = program.schedule;
    ProgramDocument& document = program.document;
    // From 0 up this is a slot index, -1 stands for the default slot, and -2 marks a start time
    // that no slot has.
    int slot = -1;
    if (slotText != "default") {
        const std::int64_t start = ScheduleModel::GetTimeFromStr(slotText);
        slot = -2;
        for (int i = 0; i < schedule.GetSlotCount(); ++i) {
            // The search goes on after a match, so if two slots had the same start, the later one
            // would be taken.
            if (schedule.GetSlot(i)->tmStart == start) {
                slot = i;
            }
        }
        if (slot == -2) {
            return fail(ExitFailed, "no time slot starts at " + slotText);
        }
    }
    // Drop and Select are not told a slot, so the selection in the schedule has to be set before
    // them. It must agree with the slot passed to GetSlot further down.
    schedule.nSelected = slot;
    schedule.bDefaultMarked = slot < 0;

    halyard::MediaLibraryStore library(config.EffectiveRoot());
    // The library is loaded before the entry model that works with it is created.
    library.LoadMediaLibrary();
    PlayListEntryModel entries(document, library);

    // The list a drop would go to: the view's own, in layout 8 the video list.
    PlayListEntryRules::List target = document.LayoutNumber() == 8
                                          ? PlayListEntryRules::VideoList
                                          : static_cast<PlayListEntryRules::List>(view);
    // An explicit --list overrides the default list, also in layout 8. Whether that list accepts
    // the media is left to Drop.
    if (const auto list = options.find("--list"); list != options.end()) {
        const std::string& which = list->second;
        if (which != "video" && which != "picture" && which != "message") {
            return fail(ExitUsage, kUsage);
        }
        target = which == "video"     ? PlayListEntryRules::VideoList
                 : which == "picture" ? PlayListEntryRules::PictureList
                                      : PlayListEntryRules::MessageList;
    }

    // From here on messages are collected; errors before this point go straight to fail.
    Messages messages;
    const auto appended = entries.Drop(target, view, stored + "|");
    // Nothing appended means the drop was refused. The collected message gives the reason, and the
    // fixed text serves when there is none.
    if (appended.empty()) {
        return fail(ExitFailed, messages.Texts().empty()
                                    ? std::string("the list does not take this kind of media")
                                    : messages.Texts());
    }
    // The list is read from the result and not from target, so the following steps work on the
    // place where the entry really went.
    const PlayListEntryModel::List list = appended.front().list;
    CSchSlot* holder = schedule.GetSlot(slot);
    // The new entry is the last in its list: with three entries now there, its row is 2.
    const int row = holder->arLists[list].GetCount() - 1;
    // Settings may be empty. The three panel flags below are then all false, so an option that
    // needs a certain panel is refused.
    const auto settings = entries.Select(list, row);
    // Returns a pointer into the options map, or null when the option is absent.
    const auto option = [&options](const char* key) -> const std::string* {
        const auto found = options.find(key);
        return found == options.end() ? nullptr : &found->second;
    };
    const bool picture = settings && settings->panel == PlayListEntryModel::Panel::Picture;
    const bool video = settings && settings->panel == PlayListEntryModel::Panel::Video;
    const bool message = settings && settings->panel == PlayListEntryModel::Panel::Message;
    const auto refuse = [](const char* what) {
        return fail(ExitUsage, std::string(what) + " does not apply to this entry");
    };
    // The repeat edits take a direction as well, so without --direction the entry's present one is
    // passed on and stays unchanged.
    const int direction = option("--direction") ? std::atoi(option("--direction")->c_str())
                                                : (settings ? settings->direction : 0);
    if (const std::string* transition = option("--transition")) {
        // Refusing after the drop is harmless to the saved program, because the return comes
        // before SaveProgram.
        if (!picture) {
            return refuse("--transition");
        }
        entries.SetTransition(std::atoi(transition->c_str()));
    }
    if (const std::string* time = option("--time")) {
        if (!picture) {
            return refuse("--time");
        }
        // The time is edited together with a transition: the one just given, or else the entry's
        // own. Reading settings is allowed because picture is true only when settings has a value.
        const int transition = option("--transition") ? std::atoi(option("--transition")->c_str())
                                                      : settings->transition;
        entries.EditTime(*time, transition);
    }
    if (const std::string* volume = option("--volume")) {
        if (!video) {
            return refuse("--volume");
        }
        // CheckVolume may raise a message, and the volume is then not set; the command fails at
        // the common check before the save.
        const int value = entries.CheckVolume(*volume);
        if (messages.Texts().empty()) {
            entries.SetVolume(std::to_string(value));
        }
    }
    if (const std::string* full = option("--full")) {
        if (!video) {
            return refuse("--full");
        }
        entries.SetFullScreen(*full == "1");
    }
    if (const std::string* speed = option("--speed")) {
        if (!message) {
            return refuse("--speed");
        }
        // The command line counts speeds from 1 and the model from 0, so 1 becomes 0 and 10
        // becomes 9.
        entries.SetSpeed(std::atoi(speed->c_str()) - 1);
    }
    // When --repeat is given too, this step is skipped and the direction goes in with the repeat
    // count below.
    if (option("--direction") != nullptr && !option("--repeat")) {
        // A video takes the direction only with its repeat count.
        if (!message) {
            return refuse("--direction");
        }
        entries.SetDirection(direction);
    }
    if (const std::string* repeat = option("--repeat")) {
        if (picture) {
            return refuse("--repeat");
        }
        if (message) {
            entries.EditMessageRepeat(*repeat, direction);
        } else if (!PlayListEntryRules::IsExactDecimal(*repeat)) {
            // The window's field takes digits only.
            return fail(ExitFailed, "Unaccept string character!");
        } else {
            entries.EditVideoRepeat(*repeat, direction);
        }
    }
    // Catches whatever the time, volume and repeat edits reported, since their results are not
    // checked one by one above.
    if (!messages.Texts().empty()) {
        // Refused as the window would refuse it: nothing is saved.
        return fail(ExitFailed, messages.Texts());
    }
    document.SaveProgram();
    // Prints the new entry as its list writes it out, with the options already applied.
    std::cout << holder->arLists[list].LcToStr(row, nullptr) << '\n';
    return ExitOk;
}

} // namespace halyardctl
