/*
 * Creates a program from the command line by driving the form behind the New program dialog, and
 * holds the name check that other commands share. ProgramNew reads the options, sets up the form
 * and commits it, then enters the group in Group.dsp and lets a ProgramDocument make the remaining
 * files. What the form would tell a user is caught by CollectedMessages and becomes the error
 * text. The form's steps depend on each other: the output is set before its resolutions are looked
 * up.
 */
#include "tools/halyardctl/programnew.h"

#include "corvane/groups/cdspgroup.h"
#include "corvane/schedule/schedulemodel.h"
#include "halyard/console/programdocument.h"
#include "halyard/programs/layouttable.h"
#include "halyard/programs/newprogramform.h"
#include "halyard/programs/programsetup.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/consolefolder.h"
#include "tessel/core/seams.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>

namespace halyardctl {
namespace {

using halyard::NewProgramForm;
using halyard::ProgramSetup;

constexpr const char* kUsage =
    "usage: program new NAME [--layout N] [--resolution LABEL] [--output DVI|SVIDEO]";

// The dialog's messages become the command's error text; the question
// whether to cover an existing program is answered Cancel, since nobody is
// there to be asked.
class CollectedMessages
{
public:
    // The sink holds this object's address, so the object must not be copied and must take the
    // sink away before it goes.
    CollectedMessages()
    {
        tessel::SetMessageSink(
            [this](tessel::PromptKind kind, const std::string&, const std::string& text) {
                // Several messages are joined in order: "a" and then "b" become "a; b".
                texts_ += (texts_.empty() ? "" : "; ") + text;
                return kind == tessel::PromptKind::Tell ? tessel::PromptAnswer::Ok
                                                        : tessel::PromptAnswer::Cancel;
            });
    }
    // Puts in an empty sink, not the one set before, so two of these objects must not overlap.
    ~CollectedMessages() { tessel::SetMessageSink({}); }
    CollectedMessages(const CollectedMessages&) = delete;
    CollectedMessages& operator=(const CollectedMessages&) = delete;

    const std::string& Texts() const { return texts_; }

private:
    std::string texts_;
};

} // namespace

// An empty problem text means the name is accepted. The check is static and needs neither form nor
// workspace, so it can run before anything is loaded.
int CheckProgramName(const std::string& name)
{
    const QString problem = NewProgramForm::NameProblem(name);
    return problem.isEmpty() ? ExitOk
                             : fail(ExitFailed, "\"" + name + "\": " + problem.toStdString());
}

int ProgramNew(const Invocation& /*invocation*/, const std::vector<std::string>& args)
{
    std::string name;
    // Kept apart from name, so that an empty NAME counts as given and goes on to the form's name
    // check instead of the usage text.
    bool named = false;
    std::string layoutText = "0";
    std::string resolution = ProgramSetup::kDefaultResolution;
    std::string output = ProgramSetup::kDvi;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--layout" || arg == "--resolution" || arg == "--output") {
            if (i + 1 >= args.size()) {
                return fail(ExitUsage, arg + " needs a value");
            }
            // Takes the next word whatever it looks like, so "--layout --output" makes "--output"
            // the layout text, which the number check then refuses. The nested choice below picks
            // the string to assign to.
            const std::string& value = args[++i];
            (arg == "--layout" ? layoutText : arg == "--resolution" ? resolution : output) = value;
        } else if (!named) {
            name = arg;
            named = true;
        } else {
            return fail(ExitUsage, kUsage);
        }
    }
    if (!named) {
        return fail(ExitUsage, kUsage);
    }
    // Both spellings are brought to kSVideo, the one the form is given.
    if (output == "SVIDEO" || output == ProgramSetup::kSVideo) {
        output = ProgramSetup::kSVideo;
    } else if (output != ProgramSetup::kDvi) {
        return fail(ExitUsage, "--output is DVI or SVIDEO");
    }

    tessel::CConsoleConfig config;
    config.Load();
    const std::string root = config.EffectiveRoot();
    tessel::CConsoleConfig::EnsureWorkspace(root);
    // A missing file is no error in itself: the table stays empty and only layout 0 can be chosen.
    const std::string layoutFile = tessel::ConsoleFolder::FindShippedFile("newProCon.ini");
    const halyard::LayoutTable layouts =
        layoutFile.empty() ? halyard::LayoutTable()
                           : halyard::LayoutTable::Load(QString::fromStdString(layoutFile));

    // State and messages are declared before the form so that both outlive it and the sink is in
    // place when the form is built.
    halyard::OpenProgramState state;
    CollectedMessages messages;
    NewProgramForm form(root, NewProgramForm::NewProgram, state, layouts);

    // Parsing must use up the whole text: "2x" yields 2 but stops before the x and is refused, as
    // are an empty text and "-1". With three choices, 0 to 2 pass.
    int layout = -1;
    const auto [end, ec] =
        std::from_chars(layoutText.data(), layoutText.data() + layoutText.size(), layout);
    const int offered = std::max(form.LayoutChoices(), 1); // without a table: layout 0 only
    if (ec != std::errc() || end != layoutText.data() + layoutText.size() || layout < 0 ||
        layout >= offered) {
        return fail(ExitUsage, "--layout is a layout number from 0 to " +
                                   std::to_string(offered - 1) + ": " + layoutText +
                                   (layoutFile.empty() ? " (newProCon.ini not found in the "
                                                         "console folder or share/halyard)"
                                                       : ""));
    }
    // Goes before Resolutions, whose labels are those for the chosen output.
    form.SetOutput(output);
    const auto& labels = form.Resolutions();
    const auto found = std::find(labels.begin(), labels.end(), resolution);
    if (found == labels.end()) {
        std::string offeredLabels;
        for (const auto& label : labels) {
            offeredLabels += "\n  " + label;
        }
        return fail(ExitUsage, "resolutions for " + output + ":" + offeredLabels);
    }
    // The form wants a position, so the label's place in the list just searched is passed.
    form.SetResolutionIndex(static_cast<int>(found - labels.begin()));
    form.ChooseLayout(layout);
    // SetName returns true on a problem, and then Commit is not run. Either failure has left its
    // text in messages.
    if (form.SetName(name) || !form.Commit()) {
        return fail(ExitFailed, messages.Texts());
    }

    // The group joins the store as after the dialog of the window.
    CDspGroup groups;
    // The path is joined without a separator, so root is taken to end in one.
    groups.SetFileName(root + "Group.dsp");
    std::error_code error;
    // A failed load is fine while the file does not exist yet: the store starts empty. If it
    // exists but cannot be read, stopping here keeps it from being replaced by a store with one
    // group.
    if (!groups.LoadFromFile() && std::filesystem::exists(groups.GetFileName(), error)) {
        return fail(ExitFailed, "cannot read " + groups.GetFileName());
    }
    // A group already in the store is kept as it is, so the name is not entered twice.
    if (groups.FindDspGroup(state.currentName) < 0 && !groups.AddDspGroup(state.currentName)) {
        return fail(ExitFailed, "cannot add the group to " + groups.GetFileName());
    }
    // The files the window makes when it first opens the new program.
    ScheduleModel schedule;
    halyard::ProgramDocument document(config, schedule);
    // Points the document at the new program, which EnsureProgramFiles needs since it takes no
    // name.
    if (!document.InspectProgram(state.currentName)) {
        return fail(ExitFailed, "The program is not exist: " + state.currentName);
    }
    document.EnsureProgramFiles();
    // The folder is all this function prints on success, so a script can read it from standard
    // output.
    std::cout << ProgramSetup::ProgramFolder(root, state.currentName) << '\n';
    return ExitOk;
}

} // namespace halyardctl
