#pragma once

#include "halyard/console/consolemodel.h"

#include <QDialog>

#include <array>
#include <memory>
#include <vector>

class QComboBox;
class QListWidget;
class QTabBar;
class QStackedWidget;
class QWidget;

namespace corvane {
class CMoveTxt;
}

namespace halyard {

class CAreaCycler;
class CClientPanel;
class CConsoleKeyFilter;
class CMediaLibrary;
class CServerLog;
class PlayListEntries;
class ProgramEditor;

// The console's main window: the command bar, the client panel, the media
// library, the schedule area and the program area. Shown modally after the
// login; closing it ends the program.
class CConsoleDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CConsoleDlg(tessel::CConsoleConfig& config, QWidget* parent = nullptr);
    ~CConsoleDlg() override;

    // The window's start-up steps; call once before showing it.
    void Initialize();

    CConsoleModel& Model() { return model_; }
    ProgramEditor& Editor() { return *editor_; }
    const CConsoleModel::StartResult& StartState() const { return start_; }
    // The control with the given number, or nullptr.
    QWidget* Control(int id) const;
    // Places the four preview windows as the layout's regions lie on the
    // screen, with the rectangles prepared at start-up for that layout.
    void ArrangePreviews(int layout);
    // The media library area.
    CMediaLibrary& Library() { return *library_; }
    // The preview windows in the order ExChangeLayout gets them.
    const std::array<QWidget*, 4>& Previews() const { return previews_; }
    CClientPanel& ClientPanel() const { return *clientPanel_; }
    // F6 and Shift+F6 between the window's areas.
    CAreaCycler& Areas() const { return *areas_; }

public slots:
    void reject() override; // the close box: the quit question

signals:
    void deleteRequested(); // the Delete key's message

private:
    void buildUi();
    QWidget* buildCommandBar();
    QWidget* buildClientPanel();
    QWidget* buildLibrary();
    QWidget* buildSchedule();
    QWidget* buildProgramArea();
    void setInitialState();
    void registerTooltips();

    void onQuit();
    void onConfiguration();
    void onModeChanged(int index);
    void onGroupChanged(const QString& group);
    void onGroupDeleted();
    void onSlotTabChanged(int index);
    void showGroupState();
    void openProgram(const QString& name);
    void onProgramOpened(const QString& name);
    void onProgramClosed();
    void showActiveSave();
    void takeDeleteTarget(CConsoleModel::DeleteTarget target);
    void showLibraryInfo();

    CConsoleModel model_;
    tessel::CConsoleConfig& config_;
    CConsoleModel::StartResult start_;
    CConsoleKeyFilter* keys_ = nullptr;
    CAreaCycler* areas_ = nullptr;
    CServerLog* serverLog_ = nullptr;
    ProgramEditor* editor_ = nullptr;
    CClientPanel* clientPanel_ = nullptr;
    CMediaLibrary* library_ = nullptr;
    PlayListEntries* entries_ = nullptr;
    corvane::CMoveTxt* picturePreview_ = nullptr;
    corvane::CMoveTxt* messagePreview_ = nullptr;

    QComboBox* groupBox_ = nullptr;
    QComboBox* modeBox_ = nullptr;
    QTabBar* slotTabs_ = nullptr;
    QListWidget* logList_ = nullptr;
    QStackedWidget* panels_ = nullptr;
    QWidget* previewStage_ = nullptr;
    std::array<QWidget*, 4> previews_{};
    std::vector<LayoutTable::PreviewRects> previewRects_;
    bool updatingBoxes_ = false;
    bool updateWasEnabled_ = false;
};

} // namespace halyard
