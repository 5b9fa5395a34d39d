#pragma once

#include "halyard/programs/layouttable.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>

class CDspGroup;

namespace tessel {
class CConsoleConfig;
}

namespace halyard {

// The main window's state and its rules, without any widget: start-up steps,
// update / instant-message mode, time / event slots, the program-changed flag
// and the questions before quitting. The window shows what this decides.
class CConsoleModel
{
    Q_DECLARE_TR_FUNCTIONS(halyard::CConsoleModel)

public:
    enum class Mode
    {
        UpdateAll = 0,
        InstantMessage = 1
    };

    // Which list the Delete key acts on: the one clicked or moved to last.
    enum class DeleteTarget
    {
        Library,
        PlayList
    };

    // Work that belongs to the panels and editors built on this window.
    struct Hooks
    {
        std::function<bool()> saveProgram;                 // save the open program
        std::function<void(const QString&)> activateGroup; // open a group's program
        std::function<void(bool eventSlots)> setEventPara; // schedule: time or event slots
        std::function<void(DeleteTarget)> deleteSelected;  // the Delete key's command
    };

    // Items of the mode box, index 0 and 1.
    static QStringList ModeItems();

    // config: the run's configuration, shared with the rest of the console.
    explicit CConsoleModel(tessel::CConsoleConfig& config);
    ~CConsoleModel();
    CConsoleModel(const CConsoleModel&) = delete;
    CConsoleModel& operator=(const CConsoleModel&) = delete;

    void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    // --- start-up ---
    struct StartResult
    {
        QStringList layoutLines;
        QStringList groups;
        bool serverStarted = false;
        int webPort = 0;
        QString root;
    };
    // Starts the file server on the workspace; string 6 when it cannot.
    bool StartServer(std::function<void(const std::string&)> logSink);
    // The window's start-up steps; logSink receives the file server's log lines
    // on the server's threads.
    StartResult Start(std::function<void(const std::string&)> logSink);
    // The layout list of newProCon.ini, read at start-up.
    const LayoutTable& Layouts() const { return layouts_; }
    tessel::CConsoleConfig& Config() { return config_; }
    // Stops the file server; safe to call more than once.
    void Stop();
    bool ServerRunning() const { return serverRunning_; }

    // The groups and their clients (Group.dsp of the workspace).
    CDspGroup& Groups() { return *groups_; }

    // --- modes ---
    Mode CurrentMode() const { return mode_; }
    bool InstantMessage() const { return mode_ == Mode::InstantMessage; }
    // The operator's choice in the mode box (0 update, 1 instant message).
    // showMode lets the window show the new mode before its message appears.
    void SwitchMode(int index, const QString& groupBoxText,
                    const std::function<void()>& showMode = {});
    // Group selection puts the window back into update mode.
    void GroupSelected(const QString& name);
    bool GroupOpen() const { return groupOpen_; }
    const QString& CurrentGroup() const { return currentGroup_; }

    // Event slots are offered only when EventMode is 1.
    bool EventModeOn() const { return eventModeOn_; }
    bool EventSlots() const { return eventSlots_; }
    void SwitchSlotKind(bool eventSlots, const QString& groupBoxText);

    // --- program-changed flag and quitting ---
    bool ProgramChanged() const { return programChanged_; }
    void SetProgramChanged(bool changed) { programChanged_ = changed; }
    // Quit command: the save question when the program changed, then the quit
    // question. True when the window should close.
    bool ConfirmQuit();
    // Close box: the quit question only.
    bool ConfirmClose();
    // Before Configuration: the save question when the program changed.
    void OfferSave();

    // The Delete key: deletes in the one list that is its target.
    void DeleteSelected();
    DeleteTarget CurrentDeleteTarget() const { return deleteTarget_; }
    void SetDeleteTarget(DeleteTarget target) { deleteTarget_ = target; }

private:
    void writeMessageMode(Mode mode);
    void saveProgram();

    tessel::CConsoleConfig& config_;
    std::unique_ptr<CDspGroup> groups_;
    LayoutTable layouts_;
    Hooks hooks_;
    Mode mode_ = Mode::UpdateAll;
    bool groupOpen_ = false;
    bool eventModeOn_ = false;
    bool eventSlots_ = false;
    bool programChanged_ = false;
    bool serverRunning_ = false;
    DeleteTarget deleteTarget_ = DeleteTarget::Library;
    QString currentGroup_;
};

} // namespace halyard
