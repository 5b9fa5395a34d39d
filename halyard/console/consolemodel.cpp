/*
 * Keeps the console's mode, group, slot and program-changed state and carries out start-up,
 * switching and quitting. Start loads the configuration, prepares the workspace, starts the web
 * server and reads the groups, returning what the window shows. Later calls update the state and
 * reach panels and editors through optional hooks, so an unset hook is skipped. The message mode
 * is also written to a stored flag whenever it is set here.
 */
#include "halyard/console/consolemodel.h"

#include "corvane/groups/cdspgroup.h"
#include "halyard/shell/stringtable.h"
#include "rs232/state/rs232state.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/consolefolder.h"
#include "tessel/config/modeflags.h"
#include "tessel/core/seams.h"
#include "tessel/server/webserver.h"

#include <QCoreApplication>

namespace halyard {

namespace {

std::string appTitle()
{
    return "Vexodesk";
}

bool askOkCancel(const std::string& caption, const QString& text)
{
    return tessel::ShowMessage(tessel::PromptKind::AskOkCancel, caption, text.toStdString()) ==
           tessel::PromptAnswer::Ok;
}

} // namespace

QStringList CConsoleModel::ModeItems()
{
    return {tr(" Update All"), tr(" Instant Message")};
}

CConsoleModel::CConsoleModel(tessel::CConsoleConfig& config)
    : config_(config), groups_(std::make_unique<CDspGroup>())
{}

CConsoleModel::~CConsoleModel()
{
    // Stops a server that is still running before the members are destroyed.
    Stop();
}

CConsoleModel::StartResult CConsoleModel::Start(std::function<void(const std::string&)> logSink)
{
    StartResult result;
    // No program is open yet.
    config_.DeleteProgramMarker();
    layouts_ = LayoutTable::Load(
        QString::fromStdString(tessel::ConsoleFolder::FindShippedFile("newProCon.ini")));
    result.layoutLines = layouts_.Lines();
    // Load comes before the root and port are read; the same root then serves the serial state,
    // the workspace, the server and the group file.
    config_.Load();
    const std::string root = config_.EffectiveRoot();
    rs232::SetRootPath(root);
    tessel::CConsoleConfig::EnsureWorkspace(root);
    result.root = QString::fromStdString(root);
    result.webPort = config_.WebPort();
    // A failed server start does not end start-up: the groups are still loaded and the caller
    // finds serverStarted false.
    result.serverStarted = StartServer(std::move(logSink));

    groups_->CloseGroup();
    // The name is appended without a separator, so root has to end in one for the file to lie
    // inside that folder.
    groups_->SetFileName(root + "Group.dsp");
    groups_->LoadFromFile();
    std::vector<std::string> names;
    groups_->GetGroups(names);
    for (const std::string& name : names) {
        result.groups.append(QString::fromStdString(name));
    }

    mode_ = Mode::UpdateAll;
    tessel::EnsureModeKey();
    // Each start resets the stored message mode to 0, while the event mode is only read, and
    // counts as on for exactly 1.
    writeMessageMode(Mode::UpdateAll);
    eventModeOn_ = tessel::ReadModeFlag(tessel::kEventMode) == 1;
    eventSlots_ = false;
    return result;
}

// The range test stands first in the && chain: port 70000, which the cast would turn into 4464,
// never reaches DspStartWebServer and gives false.
bool CConsoleModel::StartServer(std::function<void(const std::string&)> logSink)
{
    const std::string root = config_.EffectiveRoot();
    const int port = config_.WebPort();
    // A port the system cannot have is refused here rather than cut to 16 bits.
    serverRunning_ =
        port > 0 && port <= 65535 &&
        tessel::DspStartWebServer(root, std::move(logSink), static_cast<std::uint16_t>(port)) == 1;
    if (!serverRunning_) {
        QString text = StringTable::Text(6, {QString::number(port), QString::fromStdString(root)});
        if (port > 0) {
            // Most often another program holds the port; say where it is chosen.
            text += QLatin1Char('\n') +
                    QCoreApplication::translate(
                        "halyard", "The web port can be changed in the Configuration dialog or "
                                   "as WEB_PORT in config.ini of the console folder.");
        }
        tessel::ShowMessage(tessel::PromptKind::Tell, appTitle(), text.toStdString());
    }
    return serverRunning_;
}

void CConsoleModel::Stop()
{
    if (!serverRunning_) {
        return;
    }
    // Cleared before the stop call, so a repeated Stop, such as the destructor's after an explicit
    // one, returns early.
    serverRunning_ = false;
    tessel::DspStopWebServer({});
}

void CConsoleModel::writeMessageMode(Mode mode)
{
    tessel::WriteModeFlag(tessel::kMessageMode, mode == Mode::InstantMessage ? 1 : 0);
}

void CConsoleModel::SwitchMode(int index, const QString& groupBoxText,
                               const std::function<void()>& showMode)
{
    currentGroup_ = groupBoxText;
    if (hooks_.activateGroup) {
        hooks_.activateGroup(currentGroup_);
    }
    // Set after the hook, so the chosen index wins even if opening the group runs GroupSelected,
    // which resets the mode. Any index but 1, including -1 for no selection, means update mode.
    mode_ = index == 1 ? Mode::InstantMessage : Mode::UpdateAll;
    if (showMode) {
        showMode();
    }
    writeMessageMode(mode_);
    const QString text =
        InstantMessage() ? tr(" Change to Instant Message Mode ") : tr(" Change to Update Mode ");
    tessel::ShowMessage(tessel::PromptKind::Tell, appTitle(), text.toStdString());
}

void CConsoleModel::GroupSelected(const QString& name)
{
    currentGroup_ = name;
    // An empty name means that no group is open.
    groupOpen_ = !name.isEmpty();
    programChanged_ = false;
    mode_ = Mode::UpdateAll;
    writeMessageMode(mode_);
}

void CConsoleModel::SwitchSlotKind(bool eventSlots, const QString& groupBoxText)
{
    if (!eventModeOn_) {
        return;
    }
    // Saves without asking, and before eventSlots_ changes, so the hook still sees the slot kind
    // the program was edited under.
    saveProgram();
    programChanged_ = false;
    eventSlots_ = eventSlots;
    currentGroup_ = groupBoxText;
    if (hooks_.setEventPara) {
        hooks_.setEventPara(eventSlots);
    }
    // Back on time slots a group is opened only when its name is a real one.
    if ((eventSlots || currentGroup_.size() >= 2) && hooks_.activateGroup) {
        hooks_.activateGroup(currentGroup_);
    }
}

void CConsoleModel::saveProgram()
{
    if (hooks_.saveProgram) {
        hooks_.saveProgram();
    }
}

bool CConsoleModel::ConfirmQuit()
{
    // Cancel here only declines the save: the flag stays set and the quit question still follows,
    // so staying in the window brings the save question again next time.
    if (programChanged_ && askOkCancel(appTitle(), StringTable::Text(22))) {
        saveProgram();
        programChanged_ = false;
    }
    return ConfirmClose();
}

void CConsoleModel::OfferSave()
{
    if (programChanged_ && askOkCancel(appTitle(), StringTable::Text(22))) {
        saveProgram();
        programChanged_ = false;
    }
}

bool CConsoleModel::ConfirmClose()
{
    return askOkCancel("Warning", tr("Are you sure to quit Vexo!?"));
}

void CConsoleModel::DeleteSelected()
{
    if (hooks_.deleteSelected) {
        hooks_.deleteSelected(deleteTarget_);
    }
}

} // namespace halyard
