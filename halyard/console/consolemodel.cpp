#include "halyard/console/consolemodel.h"

#include "tessel/core/seams.h"

#include <QCoreApplication>

namespace halyard {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CConsoleDlg", text);
}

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

CConsoleModel::CConsoleModel() = default;

CConsoleModel::~CConsoleModel()
{
    Stop();
}

CConsoleModel::StartResult CConsoleModel::Start(std::function<void(const std::string&)> logSink)
{
    (void)logSink;
    StartResult result;
    mode_ = Mode::UpdateAll;
    writeMessageMode(Mode::UpdateAll);
    return result;
}

void CConsoleModel::Stop()
{
    if (!serverRunning_) {
        return;
    }
    serverRunning_ = false;
}

void CConsoleModel::writeMessageMode(Mode mode)
{
    (void)mode;
}

void CConsoleModel::SwitchMode(int index, const QString& groupBoxText)
{
    currentGroup_ = groupBoxText;
    if (hooks_.activateGroup) {
        hooks_.activateGroup(currentGroup_);
    }
    if (index == 1) {
        mode_ = Mode::InstantMessage;
        writeMessageMode(mode_);
        tessel::ShowMessage(tessel::PromptKind::Tell, appTitle(),
                            tr(" Change to Instant Message Mode ").toStdString());
        return;
    }
    mode_ = Mode::UpdateAll;
    writeMessageMode(mode_);
    tessel::ShowMessage(tessel::PromptKind::Tell, appTitle(),
                        tr(" Change to Update Mode ").toStdString());
}

void CConsoleModel::GroupSelected(const QString& name)
{
    currentGroup_ = name;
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
    if (programChanged_ &&
        askOkCancel(appTitle(), tr("The program has been changed.Would you like to save it?"))) {
        saveProgram();
        programChanged_ = false;
    }
    return ConfirmClose();
}

bool CConsoleModel::ConfirmClose()
{
    return askOkCancel("Warning", tr("Are you sure to quit Vexo!?"));
}

void CConsoleModel::DeleteSelected()
{
    if (hooks_.deleteSelected) {
        hooks_.deleteSelected();
    }
}

} // namespace halyard
