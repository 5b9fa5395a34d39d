/*
 * Holds the values behind the group dialog, validates them and, on Commit, creates a program or
 * changes the open one. The constructor reads the programs folder once for the test of taken names
 * and, for a change, starts from the open program's state. The setters touch the form alone; the
 * open-program state is written after Commit or Change has passed its checks. A change must rename
 * the folder first, since its files are then written under the new name, and the host is called
 * last, when the state already holds the new values.
 */
#include "halyard/programs/newprogramform.h"

#include "corvane/controls/prompts.h"
#include "halyard/programs/programsetuphost.h"
#include "halyard/shell/stringtable.h"
#include "tessel/config/modeflags.h"
#include "tessel/config/programname.h"

#include <QCoreApplication>

#include <algorithm>
#include <filesystem>

namespace halyard {
namespace {

namespace fs = std::filesystem;

constexpr int kCoverQuestion = 13;

bool Accepted(QChar c)
{
    // The range test comes before the cast, which would otherwise cut a wide character down to an
    // accepted one: U+0141 would become 0x41, "A".
    return c.unicode() < 128 && tessel::ProgramName::Accepted(static_cast<char>(c.unicode()));
}

} // namespace

NewProgramForm::NewProgramForm(std::string root, int mode, OpenProgramState& state,
                               LayoutTable layouts, ProgramSetupHost* host)
    : root_(std::move(root)), mode_(mode), state_(state), layouts_(std::move(layouts)), host_(host)
{
    // Every entry of the programs folder, as full paths.
    const std::string programs = root_ + "programs/";
    // directory_iterator leaves out "." and "..", so they are added by hand and count as taken
    // names.
    entries_ = {programs + ".", programs + ".."};
    std::error_code error;
    // With error codes a missing or unreadable programs folder ends the loop instead of throwing.
    for (fs::directory_iterator it(programs, error), end; !error && it != end;
         it.increment(error)) {
        entries_.push_back(programs + it->path().filename().string());
    }

    outputs_ = {ProgramSetup::kDvi, ProgramSetup::kSVideo};
    output_ = ProgramSetup::kDvi;
    // An output that is not offered is not taken over, and DVI stays chosen.
    if (mode_ == ChangeProgram &&
        std::find(outputs_.begin(), outputs_.end(), state_.videoOutput) != outputs_.end()) {
        output_ = state_.videoOutput;
    }
    // Has to follow the choice of output_, which decides the labels that are listed.
    FillResolutions(mode_ == ChangeProgram);

    if (mode_ == ChangeProgram) {
        ProgramSetup::LoadSensorDelays(ProgramSetup::ProgramFolder(root_, state_.currentName),
                                       delay1_, delay2_);
    }

    for (layoutChoices_ = 0; layoutChoices_ < layouts_.Count(); ++layoutChoices_) {
        if (layouts_.FieldCount(layoutChoices_) < LayoutTable::MinFields) {
            badLayoutLine_ = layoutChoices_;
            break;
        }
    }
    if (mode_ == ChangeProgram) {
        if (state_.layout >= 0 && state_.layout < layoutChoices_) {
            chosenLayout_ = state_.layout;
        }
        // The open program's own folder is normally among the entries, so its name counts as
        // taken; Change therefore also compares with the current name before refusing.
        SetName(state_.currentName);
    } else if (layoutChoices_ > 0) {
        chosenLayout_ = 0;
    }
}

QString NewProgramForm::Title() const
{
    return QStringLiteral("Vexodesk-") + QLatin1String(kVersion);
}

std::string NewProgramForm::FullPath(const std::string& name) const
{
    return root_ + "programs/" + name;
}

// Takes the name even when it has characters that are not allowed; those are refused in Commit.
// Returns true when the name was cut to kMaxName, so that the caller can refresh its field.
bool NewProgramForm::SetName(const std::string& name)
{
    name_ = name;
    const std::string full = FullPath(name_);
    // An empty name counts as taken. The comparison uses the entries read by the constructor, so
    // folders made later are not seen.
    nameTaken_ =
        name_.empty() || std::find(entries_.begin(), entries_.end(), full) != entries_.end();
    const QString typed = QString::fromStdString(name_);
    // The length is measured on the QString, not on the bytes of the UTF-8 text, so the cut cannot
    // fall inside an encoded character's bytes.
    if (typed.size() <= kMaxName) {
        return false;
    }
    corvane::Prompts::Tell(tr("the size of name is too long"));
    name_ = typed.left(kMaxName).toStdString();
    return true;
}

void NewProgramForm::SetOutput(const std::string& output)
{
    output_ = output;
    // Back on DVI a changed program finds its own resolution again; S VIDEO
    // starts from its first.
    FillResolutions(mode_ == ChangeProgram && output_ == ProgramSetup::kDvi);
}

void NewProgramForm::FillResolutions(bool preferOpenProgram)
{
    resolutions_ = ProgramSetup::ResolutionLabels(output_);
    // The old index may lie beyond the new list, so it is reset before the open program's format
    // is looked for; without a match the first label stays chosen.
    resolutionIndex_ = 0;
    if (preferOpenProgram) {
        const auto found = std::find(resolutions_.begin(), resolutions_.end(), state_.videoFormat);
        if (found != resolutions_.end()) {
            resolutionIndex_ = static_cast<int>(found - resolutions_.begin());
        }
    }
}

void NewProgramForm::SetResolutionIndex(int index)
{
    // Ignores the -1 of a box without a current item, which keeps the index usable in Resolution.
    if (index >= 0 && index < static_cast<int>(resolutions_.size())) {
        resolutionIndex_ = index;
    }
}

std::string NewProgramForm::Resolution() const
{
    return resolutions_.empty() ? std::string() : resolutions_[resolutionIndex_];
}

void NewProgramForm::SetDelays(std::string delay1, std::string delay2)
{
    delay1_ = std::move(delay1);
    delay2_ = std::move(delay2);
}

void NewProgramForm::ChooseLayout(int layout)
{
    // Layouts from the first bad line on are refused, even though the table still holds them.
    if (layout >= 0 && layout < layoutChoices_) {
        chosenLayout_ = layout;
    }
}

QString NewProgramForm::NameProblem(const std::string& name)
{
    const QString typed = QString::fromStdString(name);
    switch (tessel::ProgramName::Check(name).fault) {
    case tessel::ProgramName::Fault::None:
        return {};
    case tessel::ProgramName::Fault::BadCharacter:
        for (QChar c : typed) {
            if (!Accepted(c)) {
                return tr("Unaccept character '%1'").arg(c);
            }
        }
        // Reached when Check reports a bad character but the scan of the decoded text finds none
        // to show.
        return tr("Unaccept character '%1'").arg(QChar(u'?'));
    case tessel::ProgramName::Fault::TooLong:
        return tr("the size of name is too long");
    case tessel::ProgramName::Fault::TooShort:
        // Too short shares the text below with any fault the switch does not list.
        break;
    }
    return tr("Please input a name or your name too short!");
}

// Checks in a fixed order and reports one problem at a time: bad characters, then the first delay,
// then the length of the name. Returns true once the program has been created or changed; after a
// false the dialog stays open for another try.
bool NewProgramForm::Commit()
{
    const tessel::ProgramName::Fault fault = tessel::ProgramName::Check(name_).fault;
    if (fault == tessel::ProgramName::Fault::BadCharacter) {
        corvane::Prompts::Tell(NameProblem(name_));
        // Empties the name, which the dialog then shows as an empty field.
        SetName({});
        return false;
    }
    // Corrected without a message, and kept even if a later check fails: 5 stays, 6 becomes 2.
    if (ProgramSetup::Number(delay2_) > 5) {
        delay2_ = "2";
    }
    // 19 is refused and 20 passes.
    if (ProgramSetup::Number(delay1_) < 20) {
        corvane::Prompts::Tell(tr("You must input of the greater than 20 value!"));
        return false;
    }
    if (fault != tessel::ProgramName::Fault::None) {
        corvane::Prompts::Tell(NameProblem(name_));
        return false;
    }
    // The open program's layout applies when none has been chosen in the form.
    int layout = state_.layout;
    if (chosenLayout_ >= 0) {
        layout = chosenLayout_;
    }

    const std::string label = Resolution();
    const ProgramSetup::Resolution resolution = ProgramSetup::LookupResolution(label);
    ProgramSetup::Settings settings;
    // The settings get the format that belongs to the label, while the state keeps the label
    // itself, because FillResolutions searches the labels for it.
    settings.videoFormat = resolution.videoFormat;
    settings.width = resolution.width;
    settings.height = resolution.height;
    settings.layout = layout;
    settings.output = output_;
    settings.delay1 = delay1_;
    settings.delay2 = delay2_;

    if (mode_ == ChangeProgram) {
        return Change(settings, label);
    }
    // The question is asked just for a taken name, and Cancel leaves both disk and state
    // untouched.
    if (nameTaken_ && !corvane::Prompts::AskOkCancel(StringTable::Text(kCoverQuestion))) {
        return false;
    }
    if (!ProgramSetup::CreateProgramFolder(ProgramSetup::ProgramFolder(root_, name_), settings)) {
        // The window would go on to open a program that is not there and
        // delete its group.
        corvane::Prompts::Tell(
            tr("The program \"%1\" could not be created in %2.")
                .arg(QString::fromStdString(name_), QString::fromStdString(root_ + "programs")));
        return false;
    }
    // Written after the folder exists, so a failed creation leaves the previously open program in
    // the state.
    state_.currentName = name_;
    state_.layout = layout;
    state_.width = settings.width;
    state_.height = settings.height;
    state_.videoFormat = label;
    state_.videoOutput = output_;
    state_.showSave = true;
    return true;
}

bool NewProgramForm::Change(const ProgramSetup::Settings& settings, const std::string& label)
{
    // Renaming onto another program would merge the two and rewrite the
    // other's settings: such a name is refused.
    if (name_ != state_.currentName && nameTaken_) {
        corvane::Prompts::Tell(
            tr("The name \"%1\" is used by another program. Please choose another name.")
                .arg(QString::fromStdString(name_)));
        return false;
    }
    // Checked before anything changes, so a bad layout line leaves the
    // program as it was instead of half changed.
    ProgramSetup::RegionValues regions = state_.regions;
    // Works on a local copy of the regions, which reaches the state further down, after the rename
    // has succeeded.
    if (!ProgramSetup::ScaleLayout(layouts_, settings.layout, settings.width, settings.height,
                                   regions)) {
        corvane::Prompts::Tell(
            tr("The layout %1 has no usable line in newProCon.ini.").arg(settings.layout));
        return false;
    }
    if (name_ != state_.currentName) {
        std::error_code error;
        // The error code turns a failed rename into a return value, and the state still names the
        // old folder at that point.
        fs::rename(FullPath(state_.currentName), FullPath(name_), error);
        if (error) {
            // Going on would write the settings into no folder and leave the
            // group pointing at a program that is not there.
            corvane::Prompts::Tell(tr("The program \"%1\" could not be renamed to \"%2\".")
                                       .arg(QString::fromStdString(state_.currentName),
                                            QString::fromStdString(name_)));
            return false;
        }
    }
    // Built from the new name, so it is valid only after the rename.
    const std::string folder = ProgramSetup::ProgramFolder(root_, name_);
    state_.width = settings.width;
    state_.height = settings.height;
    state_.videoFormat = label;
    state_.videoOutput = output_;
    state_.layout = settings.layout;
    ProgramSetup::WriteProgramConfig(folder, settings);
    state_.regions = regions;
    ProgramSetup::EnsureRegionLists(folder, settings.layout);
    ProgramSetup::PruneOrderList(folder, settings.layout);
    state_.currentName = name_;
    state_.showSave = true;

    // Stands in when no host was given, so the calls below need no null checks.
    ProgramSetupHost fallback;
    ProgramSetupHost& host = host_ != nullptr ? *host_ : fallback;
    const auto& a = state_.regions;
    host.UpdateScheduleContentXYWH(a);
    // The host stores its lists before RewriteListGeometry and PruneRegionFiles work on the files
    // in the folder.
    host.StoreAllLists();
    host.UpdateInstantMessageXYWH({}, {}, a);
    ProgramSetup::RewriteListGeometry(folder, a);
    ProgramSetup::PruneRegionFiles(folder, settings.layout);
    if (tessel::ReadModeFlag(tessel::kEventMode) == 1) {
        // The slots of the other kind get the new regions too: switch to
        // them, store, and switch back.
        const int shown = state_.eventSlot;
        // With slot 0 shown this selects slot 1 and event number 0; with slot 1 shown, slot 0 and
        // event number 1.
        state_.eventSlot = shown == 0 ? 1 : 0;
        state_.eventNumber = shown == 0 ? 0 : 1;
        host.SetEventPara(state_.eventSlot, 0);
        host.ActivateGroup();
        host.UpdateScheduleContentXYWH(a);
        host.StoreAllLists();
        // Puts the slot back and repeats SetEventPara and ActivateGroup, so the host ends on the
        // slot it started with.
        state_.eventSlot = shown;
        host.SetEventPara(shown, 0);
        host.ActivateGroup();
    }
    return true;
}

} // namespace halyard
