/*
 * Builds the console's main window and passes signals between the client panel, the media library,
 * the program editor, the play-list entries and the model. The constructor makes the widgets;
 * Initialize must follow, as it starts the model, fills the group box, completes the hooks and
 * loads the library. Choosing a group saves the open program, tells the model and activates the
 * group, which leads to openProgram. While updatingBoxes_ is set, the box and tab handlers return
 * at once, so the window can change its own controls quietly.
 */
#include "halyard/console/consoledlg.h"

#include "corvane/controls/ckmcombobox.h"
#include "corvane/controls/cllsliderctrl.h"
#include "corvane/controls/cskinbutton.h"
#include "corvane/controls/exchangelayout.h"
#include "corvane/controls/numberedcontrol.h"
#include "corvane/groups/cdspgroup.h"
#include "corvane/login/changepasswddlg.h"
#include "corvane/schedule/cschedule.h"
#include "corvane/textpic/cmovetxt.h"
#include "halyard/console/areacycler.h"
#include "halyard/console/clientpanel.h"
#include "halyard/console/cmedialist.h"
#include "halyard/console/commandglyph.h"
#include "halyard/console/consolecontrols.h"
#include "halyard/console/consolekeyfilter.h"
#include "halyard/console/controlids.h"
#include "halyard/console/medialibrary.h"
#include "halyard/console/playlistentries.h"
#include "halyard/console/programeditor.h"
#include "halyard/console/serverlog.h"
#include "halyard/console/updatecommand.h"
#include "halyard/programs/ccolorlabel.h"
#include "halyard/programs/cmsgeditordlg.h"
#include "halyard/programs/layouttable.h"
#include "halyard/shell/cconfig.h"
#include "halyard/shell/configsettings.h"
#include "tessel/config/consoleconfig.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <vector>

namespace halyard {

namespace {

const char* const kVersion = "V1.09X";

// A command whose work comes with a later part of the console: in its place,
// disabled, its tooltip saying what it will do.
void pending(QWidget* widget, const QString& tooltip)
{
    widget->setEnabled(false);
    widget->setToolTip(tooltip);
}

const QColor kQuit(0xb4, 0x23, 0x18);

// The role and the object name are what a style sheet can tell this label by.
QLabel* placeholder(const char* name, const QString& text)
{
    auto* label = corvane::MakeNamed<QLabel>(name, text);
    label->setAlignment(Qt::AlignCenter);
    label->setProperty("role", "placeholder");
    label->setFrameShape(QFrame::StyledPanel);
    return label;
}

} // namespace

CConsoleDlg::CConsoleDlg(tessel::CConsoleConfig& config, QWidget* parent)
    : QDialog(parent), model_(config), config_(config)
{
    setObjectName(QStringLiteral("consoleDlg"));
    setWindowTitle(QStringLiteral("Vexodesk-") + QLatin1String(kVersion));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The widgets come first, because the connections below already use library_.
    buildUi();
    // The key filter only emits the signal; the connection after it leaves the deletion to the
    // model.
    keys_ = new CConsoleKeyFilter(this, {ctrl::Volume, ctrl::VideoRepeat},
                                  [this] { emit deleteRequested(); });
    connect(this, &CConsoleDlg::deleteRequested, this, [this] { model_.DeleteSelected(); });
    // The mode and slot switches activate the group through the client panel.
    CConsoleModel::Hooks hooks;
    // Initialize gives the model another set of hooks, in which activateGroup calls openProgram
    // directly.
    hooks.activateGroup = [this](const QString& group) { clientPanel_->ActivateGroup(group); };
    model_.SetHooks(std::move(hooks));
    // A library row clicked: the play-lists lose their selection.
    connect(library_, &CMediaLibrary::libraryRowClicked, this,
            [this] { takeDeleteTarget(CConsoleModel::DeleteTarget::Library); });
    // Moving to a list by keyboard makes it the Delete key's target as a click does.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // The signal covers the whole application: the new widget is null when focus leaves the
        // program, and it may belong to a dialog of its own. Neither changes the Delete key's
        // target.
        if (now == nullptr || now->window() != this) {
            return;
        }
        // An item view's content area is a separate widget, so focus on either one counts as being
        // in the list.
        if (now == library_->List() || now == library_->List()->viewport()) {
            takeDeleteTarget(CConsoleModel::DeleteTarget::Library);
        }
        for (int id : {ctrl::VideoList, ctrl::PictureList, ctrl::MessageList}) {
            auto* list = qobject_cast<QListWidget*>(Control(id));
            if (list != nullptr && (now == list || now == list->viewport())) {
                takeDeleteTarget(CConsoleModel::DeleteTarget::PlayList);
            }
        }
    });
}

void CConsoleDlg::takeDeleteTarget(CConsoleModel::DeleteTarget target)
{
    model_.SetDeleteTarget(target);
    // Only the library takes the selection away. For the play-lists the selection stays, since it
    // is the entry that Delete will remove.
    if (target == CConsoleModel::DeleteTarget::Library && entries_ != nullptr) {
        // The play-lists lose their selection; their entry is no longer the target.
        entries_->ClearSelection();
    }
}

CConsoleDlg::~CConsoleDlg()
{
    // The file server goes with the window.
    model_.Stop();
}

// Finds a numbered control among all the window's descendants and gives the first match, or null.
// A control is found only once its parents lead up to this window, so this does not work for a
// panel that is still being built. Each call walks the whole tree.
QWidget* CConsoleDlg::Control(int id) const
{
    const auto widgets = findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        const QVariant value = widget->property("ctrlId");
        // A widget without the property would read as 0, so validity is tested before the number.
        if (value.isValid() && value.toInt() == id) {
            return widget;
        }
    }
    return nullptr;
}

// The order of the build calls matters. The client panel comes before the library, which takes its
// details panel. The library makes entries_, whose video preview the program area uses. The
// schedule makes editor_, which builds the play-lists for the program area.
void CConsoleDlg::buildUi()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    QWidget* commandBar = buildCommandBar();
    root->addWidget(commandBar);

    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("body"));
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(12, 10, 12, 12);
    bodyLayout->setSpacing(10);

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    // The two panels share the row by their stretch alone: what a panel
    // shows (the entry settings, a long status line) never moves the seam.
    for (auto [panel, stretch] : {std::pair{buildClientPanel(), 4}, std::pair{buildLibrary(), 6}}) {
        QSizePolicy policy = panel->sizePolicy();
        // An ignored width hint leaves the stretch to decide: of 1000 pixels one panel gets 400
        // and the other 600, as far as their minimum widths allow.
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        panel->setSizePolicy(policy);
        top->addWidget(panel, stretch);
    }
    bodyLayout->addLayout(top, 5);
    bodyLayout->addWidget(buildSchedule(), 2);
    QWidget* programArea = buildProgramArea();
    bodyLayout->addWidget(programArea, 4);
    root->addWidget(body, 1);
    // F6 goes from area to area, in the order they stand.
    areas_ = new CAreaCycler(this, {commandBar, clientPanel_, library_, editor_, programArea});

    // Never shown: the file server's log and a button without a command.
    logList_ = corvane::MakeNumbered<QListWidget>(ctrl::ServerLog, "serverLog", this);
    logList_->hide();
    logList_->setAccessibleName(tr("File server log"));
    auto* noAction = PlainButton(ctrl::NoAction, "noAction", QString());
    noAction->setAccessibleName(tr("No action"));
    noAction->setParent(this);
    noAction->hide();
    // Takes the list made above, so the list has to exist first. Its sink is handed to the model
    // at each start of the file server.
    serverLog_ = new CServerLog(logList_, this);

    // As large as the layout was drawn for, but never beyond the screen.
    QSize size(1200, 760);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Each dimension is limited separately: with 1024 by 728 available, the window becomes
        // 1024 by 728; with 1920 by 700, it becomes 1200 by 700.
        size = size.boundedTo(screen->availableGeometry().size());
    }
    resize(size);
}

QWidget* CConsoleDlg::buildCommandBar()
{
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("commandBar"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->setSpacing(4);

    auto* brand = new QLabel(QStringLiteral("Vexodesk"));
    brand->setObjectName(QStringLiteral("brand"));
    layout->addWidget(brand);
    layout->addSpacing(18);

    auto* newGroup =
        CommandGlyph::Button(ctrl::NewGroup, "newGroup", tr("New group"), CommandGlyph::Plus);
    newGroup->setToolTip(tr("New group: create a group and its program"));
    auto* password = CommandGlyph::Button(ctrl::ChangePassword, "changePassword", tr("Password"),
                                          CommandGlyph::Key);
    password->setToolTip(tr("Change the administrator password"));
    auto* configuration = CommandGlyph::Button(ctrl::Configuration, "configuration",
                                               tr("Configuration"), CommandGlyph::Gear);
    configuration->setToolTip(
        tr("Configuration: web port, workspace folder and security key of the console"));
    connect(configuration, &QAbstractButton::clicked, this, [this] { onConfiguration(); });
    // Save and Update each exist twice, as a working button and as a disabled one that holds the
    // place. The program handlers and showActiveSave swap them. This button starts disabled too:
    // onProgramOpened enables it, and Initialize connects its click.
    auto* save = CommandGlyph::Button(ctrl::Save, "save", tr("Save"), CommandGlyph::Disk);
    pending(save, tr("Save the open program"));
    save->hide(); // shown while the open program has changes
    auto* saveInactive =
        CommandGlyph::Button(ctrl::SaveInactive, "saveInactive", tr("Save"), CommandGlyph::Disk);
    pending(saveInactive, tr("Save the open program"));
    auto* update = CommandGlyph::Button(ctrl::Update, "update", tr("Update"), CommandGlyph::Upload);
    update->setToolTip(tr("Update: publish the open program to the players of its group"));
    connect(update, &QAbstractButton::clicked, this, [this] {
        UpdateCommand::Steps steps;
        // Neither the picture preview nor the editor exists while the bar is built. Both are
        // reached through the window when the button is clicked, by which time they do.
        steps.releasePicture = [this] { picturePreview_->delImg(); };
        UpdateCommand::Run(*editor_, config_, steps);
    });
    update->hide(); // shown while a program is open
    auto* updateInactive = CommandGlyph::Button(ctrl::UpdateInactive, "updateInactive",
                                                tr("Update"), CommandGlyph::Upload);
    pending(updateInactive, tr("Update: publish the open program to the players of its group"));
    auto* quit = CommandGlyph::Button(ctrl::Quit, "quit", tr("Quit"), CommandGlyph::Power, kQuit);
    quit->setToolTip(tr("Quit Vexodesk"));
    // SkinButton gave all three states dark text, so each has to be replaced to keep the button
    // red.
    quit->SetColor(corvane::CSkinButton::ColorState::Out, Qt::white, kQuit);
    quit->SetColor(corvane::CSkinButton::ColorState::Focus, Qt::white, kQuit);
    quit->SetColor(corvane::CSkinButton::ColorState::In, QColor(0xfd, 0xec, 0xea), kQuit);

    // This list sets the order on the bar, which differs from the order in which the buttons were
    // made.
    for (QWidget* widget :
         {static_cast<QWidget*>(newGroup), static_cast<QWidget*>(save),
          static_cast<QWidget*>(saveInactive), static_cast<QWidget*>(update),
          static_cast<QWidget*>(updateInactive), static_cast<QWidget*>(configuration),
          static_cast<QWidget*>(password)}) {
        layout->addWidget(widget);
    }
    // The stretch takes the free width and so keeps Quit at the far end.
    layout->addStretch(1);
    layout->addWidget(quit);

    connect(password, &corvane::CSkinButton::clicked, this, [] { ExChangePassword(); });
    connect(quit, &corvane::CSkinButton::clicked, this, &CConsoleDlg::onQuit);
    return bar;
}

QWidget* CConsoleDlg::buildClientPanel()
{
    clientPanel_ = new CClientPanel(model_.Groups(), model_.Config());
    // The box stays part of the client panel; the window keeps a pointer to read the chosen group
    // and to refill the list.
    groupBox_ = clientPanel_->GroupBox();
    connect(clientPanel_, &CClientPanel::groupChosen, this, &CConsoleDlg::onGroupChanged);
    connect(clientPanel_, &CClientPanel::groupDeleted, this, &CConsoleDlg::onGroupDeleted);
    connect(clientPanel_, &CClientPanel::programRequested, this, &CConsoleDlg::openProgram);
    // The stack is made later, in buildLibrary. That is in time, since it is read only when a
    // client is selected.
    connect(clientPanel_, &CClientPanel::clientSelected, this,
            [this] { panels_->setCurrentWidget(clientPanel_->DetailsPanel()); });
    // Publishing talks to players too: not while the panel does.
    connect(clientPanel_, &CClientPanel::busyChanged, this, [this](bool busy) {
        QWidget* update = Control(ctrl::Update);
        if (busy) {
            // The earlier state is kept so that a button that was disabled before the work is not
            // enabled by its end. This needs busy and idle to alternate; a second busy in a row
            // would remember the disabled state.
            updateWasEnabled_ = update->isEnabled();
            update->setEnabled(false);
        } else {
            update->setEnabled(updateWasEnabled_);
        }
    });
    return clientPanel_;
}

QWidget* CConsoleDlg::buildLibrary()
{
    library_ = new CMediaLibrary;
    // The cast is unchecked and relies on the library's top layout being a vertical one.
    auto* layout = static_cast<QVBoxLayout*>(library_->layout());

    // One of the panels below the library shows at a time.
    panels_ = corvane::MakeNamed<QStackedWidget>("detailPanels");
    // With a fixed height, changing the page does not resize the library above.
    panels_->setFixedHeight(64);

    auto* programInfo = new QWidget;
    programInfo->setObjectName(QStringLiteral("programInfoPanel"));
    auto* info = new QGridLayout(programInfo);
    info->setContentsMargins(2, 2, 2, 2);
    const QStringList infoCaptions = {tr("Program Dir:"), tr("Resolution:"), tr("Database Dir:"),
                                      tr("Total Size:")};
    for (int i = 0; i < infoCaptions.size(); ++i) {
        // Two pairs of caption and value stand in a row: entry 3 goes to row 1, with its caption
        // in column 2 and its value in column 3.
        info->addWidget(Caption(infoCaptions[i]), i / 2, (i % 2) * 2);
        auto* value = new QLabel;
        // The number in the name is how the values are found later: 0 and 1 belong to the open
        // program, 2 and 3 to the media library.
        value->setObjectName(QStringLiteral("programInfo%1").arg(i));
        info->addWidget(value, i / 2, (i % 2) * 2 + 1);
    }
    info->setColumnStretch(1, 1);
    info->setColumnStretch(3, 1);
    // Added first, so it is page 0, which the program handlers select by that index.
    panels_->addWidget(programInfo);

    panels_->addWidget(library_->DetailsPanel());
    panels_->addWidget(clientPanel_->DetailsPanel());

    // The entry settings are their own widget; the window only places it.
    entries_ = new PlayListEntries;
    panels_->addWidget(entries_);
    panels_->setCurrentWidget(programInfo);
    layout->addWidget(panels_);
    return library_;
}

QWidget* CConsoleDlg::buildSchedule()
{
    // The schedule area belongs to the program editor; the window places it.
    editor_ = new ProgramEditor(model_.Config());
    // Mode box and slot tabs belong to the editor. The window keeps pointers because it reacts to
    // them and also sets them itself.
    modeBox_ = editor_->ModeBox();
    slotTabs_ = editor_->SlotTabs();
    connect(modeBox_, &QComboBox::currentIndexChanged, this, &CConsoleDlg::onModeChanged);
    connect(slotTabs_, &QTabBar::currentChanged, this, &CConsoleDlg::onSlotTabChanged);
    connect(editor_, &ProgramEditor::programOpened, this, &CConsoleDlg::onProgramOpened);
    connect(editor_, &ProgramEditor::timelineClicked, this, &CConsoleDlg::showActiveSave);
    connect(editor_, &ProgramEditor::slotTimesShown, this,
            [this](const QString& start, const QString& end) {
                // Both labels are found by object name, so renaming one of them breaks this link.
                findChild<QLabel*>(QStringLiteral("startTimeValue"))->setText(start);
                findChild<QLabel*>(QStringLiteral("endTimeValue"))->setText(end);
            });
    // A group whose program folder is gone is deleted with it.
    connect(editor_, &ProgramEditor::programMissing, clientPanel_, &CClientPanel::RemoveGroup);
    // The same editor reports opening and closing, and the two handlers undo each other's changes
    // to the title and the buttons.
    connect(editor_, &ProgramEditor::programClosed, this, &CConsoleDlg::onProgramClosed);
    connect(editor_, &ProgramEditor::groupsChanged, this, [this](int index) {
        // Listed quietly; selecting the entry then runs the group selection.
        {
            // The box is left at -1 while its signals are blocked. Otherwise an index equal to the
            // one the box already had would be no change, no signal would come and the group would
            // not be selected.
            const QSignalBlocker quiet(groupBox_);
            model_.Groups().ListGroup(groupBox_);
            groupBox_->setCurrentIndex(-1);
        }
        groupBox_->setCurrentIndex(index);
    });
    connect(editor_, &ProgramEditor::activateGroup, this, &CConsoleDlg::openProgram);
    return editor_;
}

// Puts the preview stage and the play-lists side by side. It uses entries_ and editor_, so
// buildLibrary and buildSchedule must have run.
QWidget* CConsoleDlg::buildProgramArea()
{
    auto* panel = corvane::MakeNamed<QGroupBox>("programPanel", tr("Program"));
    auto* layout = new QHBoxLayout(panel);
    layout->setSpacing(10);

    // The preview stage; the program's layout places the four windows.
    auto* stage = new QFrame;
    stage->setObjectName(QStringLiteral("previewStage"));
    // The fixed size lets the preview rectangles be worked out once for all layouts.
    stage->setFixedSize(320, 200);
    previews_[LayoutTable::VideoPreview] = entries_->VideoPreview();
    picturePreview_ =
        corvane::MakeNumbered<corvane::CMoveTxt>(ctrl::PicturePreview, "picturePreview");
    messagePreview_ =
        corvane::MakeNumbered<corvane::CMoveTxt>(ctrl::MessagePreview, "messagePreview");
    previews_[LayoutTable::PicturePreview] = picturePreview_;
    previews_[LayoutTable::MessagePreview] = messagePreview_;
    previews_[LayoutTable::ExtraPreview] = placeholder("extraPreview", tr("Picture"));
    for (QWidget* preview : previews_) {
        // The rectangles of a layout count from the stage's corner, so the previews have to be its
        // children. All four places in the array must be filled before this loop.
        preview->setParent(stage);
    }
    previewStage_ = stage;
    layout->addWidget(stage);

    auto* lists = new QGridLayout;
    lists->setHorizontalSpacing(8);
    lists->addWidget(editor_->BuildLists(), 0, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    const struct
    {
        int id;
        const char* name;
        QString text;
        QString tip;
    } commands[] = {{ctrl::MoveUp, "moveUp", tr("Up"), tr("Move playing file up")},
                    {ctrl::DeleteEntry, "deleteEntry", tr("Delete"), tr("Delete the playing file")},
                    {ctrl::MoveDown, "moveDown", tr("Down"), tr("Move playing file down")},
                    {ctrl::Play, "play", tr("Play"), tr("Play")},
                    {ctrl::Pause, "pause", tr("Pause"), tr("Pause")}};
    for (const auto& command : commands) {
        auto* button = SmallButton(command.id, command.name, command.text);
        button->setEnabled(false);
        buttons->addWidget(button);
        // The gap separates the three buttons that change the list from Play and Pause.
        if (command.id == ctrl::MoveDown) {
            buttons->addStretch(1);
        }
    }
    lists->addLayout(buttons, 1, 0, 1, 3);
    layout->addLayout(lists, 1);
    return panel;
}

// Sets tooltips by control number, once the whole window stands. The macro only marks the texts
// for translation; the lookup happens in tr() below. A number without a control is passed over.
void CConsoleDlg::registerTooltips()
{
    const struct
    {
        int id;
        const char* text;
    } tips[] = {{ctrl::EditGroup, QT_TR_NOOP("Edit the group")},
                {ctrl::DeleteGroup, QT_TR_NOOP("Delete the group")},
                {ctrl::GroupLogReports, QT_TR_NOOP("Get group log reports")},
                {ctrl::ClientStatus, QT_TR_NOOP("Get clients status")},
                {ctrl::MoveUp, QT_TR_NOOP("Move playing file up")},
                {ctrl::MoveDown, QT_TR_NOOP("Move playing file down")},
                {ctrl::DeleteEntry, QT_TR_NOOP("Delete the playing file")},
                {ctrl::Play, QT_TR_NOOP("Play")},
                {ctrl::Pause, QT_TR_NOOP("Pause")}};
    for (const auto& tip : tips) {
        if (QWidget* widget = Control(tip.id)) {
            widget->setToolTip(tr(tip.text));
        }
    }
}

// Completes the window after construction. The steps depend on each other: the model's start gives
// the root the library loads from, and the deletion hook needs the entries to be attached.
void CConsoleDlg::Initialize()
{
    // The result is kept, because onConfiguration compares its root with the configured one to see
    // whether the workspace changed.
    start_ = model_.Start(serverLog_->Sink());

    // Filling the boxes changes their current entry, which would otherwise run a group selection
    // or a mode switch before the editor is ready.
    updatingBoxes_ = true;
    clientPanel_->ListGroups();
    modeBox_->setCurrentIndex(0);
    updatingBoxes_ = false;

    editor_->SetLayouts(model_.Layouts());
    editor_->SetGroups(&model_.Groups());
    // Asked for at each use, so the editor sees the group chosen at that moment.
    editor_->groupText = [this] { return groupBox_->currentText(); };
    CConsoleModel::Hooks hooks;
    hooks.saveProgram = [this] {
        editor_->SaveProgram();
        // Cleared along with the save, since onQuit and onConfiguration count the editor's flag
        // when they ask about changes.
        editor_->Document().SetProgramChanged(false);
        return true;
    };
    hooks.setEventPara = [this](bool eventSlots) {
        // The document and the timeline each hold the kind of slot, so both are switched together.
        // The timeline takes it as a number: 1 for event slots, 0 for time slots.
        editor_->Document().SetEventSlot(eventSlots, 0);
        editor_->Timeline()->Model().SetEventPara(eventSlots ? 1 : 0, 0);
    };
    hooks.activateGroup = [this](const QString& name) { openProgram(name); };
    // The same set is passed again further down with deleteSelected added, so the local object is
    // copied here and not moved.
    model_.SetHooks(hooks);
    if (auto* save = qobject_cast<QAbstractButton*>(Control(ctrl::Save))) {
        connect(save, &QAbstractButton::clicked, editor_, &ProgramEditor::Save);
    }
    // New group and Edit group run the program set-up dialog, the event
    // buttons the event dialogs.
    editor_->UseDialogs();
    if (auto* newGroup = qobject_cast<QAbstractButton*>(Control(ctrl::NewGroup))) {
        connect(newGroup, &QAbstractButton::clicked, this, [this] {
            // A new group has no place in the box and no name yet, hence -1 and an empty text;
            // Edit group passes both from the box. Save appears only when the set-up reports
            // success.
            if (editor_->ProgramSetup(1, -1, QString())) {
                showActiveSave();
            }
        });
    }
    if (auto* editGroup = qobject_cast<QAbstractButton*>(Control(ctrl::EditGroup))) {
        connect(editGroup, &QAbstractButton::clicked, this, [this] {
            if (editor_->ProgramSetup(2, groupBox_->currentIndex(), groupBox_->currentText())) {
                showActiveSave();
            }
        });
    }

    registerTooltips();
    library_->SetPreviews(picturePreview_, messagePreview_);
    library_->SetMessageEditor([this]() -> std::optional<std::pair<QString, QString>> {
        CMsgEditorDlg dialog(this);
        // A cancelled dialog gives no value, which keeps it apart from a message that was accepted
        // with an empty text.
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return std::make_pair(dialog.FileName(), dialog.MessageText());
    });
    library_->SetRemoveMedia(
        [this](const std::string& storedName) { editor_->RemoveMedia(storedName); });
    // Lets the client panel fill its map of names from the library's store without knowing the
    // library itself.
    clientPanel_->storedNames = [this](std::map<std::string, std::string>& names) {
        library_->Store().BuildMediaNameMap(names);
    };
    library_->InstallDropTarget(this);
    library_->Load(start_.root);
    entries_->Attach(*editor_, *library_, this);
    connect(entries_, &PlayListEntries::edited, this, &CConsoleDlg::showActiveSave);
    connect(entries_, &PlayListEntries::entrySelected, this,
            [this] { panels_->setCurrentWidget(entries_); });
    connect(entries_, &PlayListEntries::entrySelected, this,
            [this] { takeDeleteTarget(CConsoleModel::DeleteTarget::PlayList); });
    hooks.deleteSelected = [this](CConsoleModel::DeleteTarget target) {
        // The target is the one last set by takeDeleteTarget, so Delete acts on the side the user
        // clicked or moved to most recently.
        if (target == CConsoleModel::DeleteTarget::PlayList) {
            entries_->OnDeleteKey();
        } else {
            library_->OnDelete();
        }
    };
    model_.SetHooks(hooks);
    // The previews live in a stage of their own, so their rectangles are
    // relative to it and the window's offsets are 0, 0.
    previewRects_ = model_.Layouts().AllPreviewRects(previewStage_->size());
    // Layout 0 serves until a program is opened and brings its own number.
    ArrangePreviews(0);
    setInitialState();
    showLibraryInfo();
}

void CConsoleDlg::ArrangePreviews(int layout)
{
    // A layout is usable when its number lies within the table and its first rectangle is not
    // empty. The test for a negative number comes first, because the cast to an unsigned type
    // would turn -1 into a huge index.
    const bool usable = layout >= 0 && layout < static_cast<int>(previewRects_.size()) &&
                        !previewRects_[static_cast<std::size_t>(layout)][0].isEmpty();
    if (!usable) {
        // No layout line for it: the video takes the whole screen.
        previews_[LayoutTable::VideoPreview]->setGeometry(previewStage_->rect());
        for (int i = 1; i < LayoutTable::PreviewCount; ++i) {
            // An empty rectangle takes a preview off the stage without touching its visible flag,
            // so a later layout only has to give it a size.
            previews_[static_cast<std::size_t>(i)]->setGeometry(QRect());
        }
        return;
    }
    corvane::ExChangeLayout(previewRects_[static_cast<std::size_t>(layout)].data(),
                            previews_.data(), LayoutTable::PreviewCount, 0, 0);
}

// Sets the look before a group is chosen: the event controls, mode box and clock are hidden, while
// the timeline and weekly view are visible but cannot be used. The controls are used without a
// test, so each number listed must have been built.
void CConsoleDlg::setInitialState()
{
    for (int id : {ctrl::EventAdd, ctrl::EventDel, ctrl::EventEdit, ctrl::EventList, ctrl::ModeBox,
                   ctrl::Clock}) {
        Control(id)->hide();
    }
    for (int id : {ctrl::Timeline, ctrl::Weekly, ctrl::SlotTabs}) {
        Control(id)->setEnabled(false);
    }
    for (int id : {ctrl::Timeline, ctrl::Weekly, ctrl::HourRuler}) {
        Control(id)->show();
    }
}

// Brings the schedule controls in line with the model and can be called at any time after set-up,
// since it reads the state afresh. Event slots and time slots exclude each other: the event
// controls show with the first, the timeline, weekly view and hour ruler with the second.
void CConsoleDlg::showGroupState()
{
    const bool eventSlots = model_.EventSlots();
    // Without a group (its program folder was gone) there is no mode to choose.
    Control(ctrl::ModeBox)->setVisible(!eventSlots && model_.GroupOpen());
    Control(ctrl::Clock)->setVisible(!eventSlots && model_.GroupOpen());
    for (int id : {ctrl::Timeline, ctrl::Weekly, ctrl::HourRuler}) {
        Control(id)->setVisible(!eventSlots);
    }
    for (int id : {ctrl::EventAdd, ctrl::EventDel, ctrl::EventEdit, ctrl::EventList}) {
        Control(id)->setVisible(eventSlots);
    }
    // An instant message does not follow the schedule, so the timeline and weekly view are
    // disabled for it even with a group open. The slot tabs need only the group.
    const bool updateMode = !model_.InstantMessage();
    for (int id : {ctrl::Timeline, ctrl::Weekly}) {
        Control(id)->setEnabled(model_.GroupOpen() && updateMode);
    }
    Control(ctrl::SlotTabs)->setEnabled(model_.GroupOpen());
    // ShowLists gets the opposite of the update mode, that is, true for an instant message.
    // Without a program there are no lists to show.
    if (editor_->ProgramOpen()) {
        editor_->ShowLists(!updateMode);
    }
}

void CConsoleDlg::onGroupChanged(const QString& group)
{
    if (updatingBoxes_) {
        return;
    }
    // Saved without asking, and before the model learns of the new group, while the editor still
    // holds the old group's program.
    editor_->SaveProgram();
    editor_->Document().SetProgramChanged(false);
    model_.GroupSelected(group);
    // A new group starts in mode 0. The flag keeps that reset from running as a mode switch by the
    // user.
    updatingBoxes_ = true;
    modeBox_->setCurrentIndex(0);
    // The count test adds the tabs only once. Adding the first tab to an empty bar also makes it
    // current and sends a signal, which is why this stands inside the flag.
    if (model_.EventModeOn() && slotTabs_->count() == 0) {
        slotTabs_->addTab(tr("Time Slot"));
        slotTabs_->addTab(tr("Event Slot"));
    }
    updatingBoxes_ = false;
    // The activation steps end with the request to open the group's program.
    clientPanel_->ActivateGroup(group);
    showGroupState();
}

void CConsoleDlg::openProgram(const QString& name)
{
    // The name may come straight from the group box, which gives an empty text when no group is
    // chosen.
    if (!name.isEmpty()) {
        editor_->ActivateProgram(name);
    }
}

// Called after each kind of edit. Repeated calls change nothing more, and without an open program
// the inactive button stays.
void CConsoleDlg::showActiveSave()
{
    if (editor_->ProgramOpen()) {
        Control(ctrl::SaveInactive)->hide();
        Control(ctrl::Save)->show();
    }
}

// Takes back what onProgramOpened and showActiveSave did to the title and the buttons.
void CConsoleDlg::onProgramClosed()
{
    setWindowTitle(QStringLiteral("Vexodesk-") + QLatin1String(kVersion));
    Control(ctrl::Update)->hide();
    Control(ctrl::UpdateInactive)->show();
    Control(ctrl::Save)->hide();
    Control(ctrl::SaveInactive)->show();
    Control(ctrl::Save)->setEnabled(false);
    // Only the program's own two values are cleared; the library's folder and size remain true
    // without a program.
    for (const char* name : {"programInfo0", "programInfo1"}) {
        if (auto* value = findChild<QLabel*>(QLatin1String(name))) {
            value->clear();
        }
    }
    panels_->setCurrentIndex(0);
    entries_->ProgramClosed();
}

void CConsoleDlg::onProgramOpened(const QString& name)
{
    ProgramDocument& document = editor_->Document();
    if (auto* dir = findChild<QLabel*>(QStringLiteral("programInfo0"))) {
        dir->setText(QString::fromStdString(document.ProgramsFolder()));
    }
    if (auto* resolution = findChild<QLabel*>(QStringLiteral("programInfo1"))) {
        resolution->setText(QString::fromStdString(document.ResolutionText()));
    }
    panels_->setCurrentIndex(0);
    // A layout without messages has no use for the message library view.
    Control(ctrl::ViewMessages)
        ->setVisible(ProgramDocument::ListsShown(document.LayoutNumber())[2]);
    ArrangePreviews(document.LayoutNumber());
    Control(ctrl::UpdateInactive)->hide();
    Control(ctrl::Update)->show();
    // Opening is not a change, so Save is only enabled here and stays out of sight until
    // showActiveSave brings it up.
    Control(ctrl::Save)->setEnabled(true);
    // A program named Lobby gives the title "Lobby-V1.09X".
    setWindowTitle(name + QStringLiteral("-") + QLatin1String(kVersion));
}

void CConsoleDlg::onGroupDeleted()
{
    // No program is open any more.
    editor_->CloseProgram();
    // An empty name tells the model that no group is chosen. Its changed flag is then cleared, so
    // edits to the deleted group raise no question later.
    model_.GroupSelected(QString());
    model_.SetProgramChanged(false);
    for (int id : {ctrl::VideoList, ctrl::PictureList, ctrl::MessageList}) {
        // Hiding the parent takes away whatever stands around the list as well as the list itself.
        Control(id)->parentWidget()->hide();
    }
    for (int id : {ctrl::Timeline, ctrl::Weekly, ctrl::SlotTabs}) {
        Control(id)->setEnabled(false);
    }
}

void CConsoleDlg::onModeChanged(int index)
{
    // Besides the window's own changes, an index of -1 is left out: it means the box has no
    // current entry.
    if (updatingBoxes_ || index < 0) {
        return;
    }
    // The group's activation takes the mode from the box; the window shows
    // the new mode before its message does.
    model_.SwitchMode(index, groupBox_->currentText(), [this] { showGroupState(); });
}

void CConsoleDlg::onSlotTabChanged(int index)
{
    if (updatingBoxes_ || index < 0) {
        return;
    }
    // The tabs are added as time slot, then event slot, so index 1 is the event kind.
    model_.SwitchSlotKind(index == 1, groupBox_->currentText());
    if (QComboBox* events = findChild<QComboBox*>(QStringLiteral("eventList"))) {
        events->clear();
    }
    // Runs last, so it shows the slot kind the model holds after the switch.
    showGroupState();
}

void CConsoleDlg::onConfiguration()
{
    // One changed flag: the window's and the program editor's edits both
    // count for the save question.
    if (model_.ProgramChanged()) {
        editor_->Document().SetProgramChanged(true);
    }
    // When the editor's question is settled, the model's flag is cleared too, or the same edits
    // would be asked about again on quitting.
    if (editor_->AskSaveProgram()) {
        model_.SetProgramChanged(false);
    }
    CConfig::Hooks hooks;
    // Reads the box when the dialog asks, so it gives the group chosen at that time.
    hooks.groupName = [this] { return groupBox_->currentText(); };
    hooks.groups = &model_.Groups();
    hooks.libraryChanged = [this] { showLibraryInfo(); };
    hooks.selectGroup = [this] {
        // With another root the group box is emptied and read again below;
        // its groups are not the new workspace's.
        if (QString::fromStdString(config_.EffectiveRoot()) == start_.root) {
            // Runs only while the configured root is still the one in start_, which is updated
            // further down, after the dialog has closed.
            clientPanel_->SelectShownGroup();
        }
    };
    CConfig dialog(config_, std::move(hooks), this);
    // A cancelled dialog leaves the file server running as it was.
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The file server takes the new port and root.
    model_.Stop();
    // The server is started again after every accepted dialog, even when port and root are the
    // same.
    start_.serverStarted = model_.StartServer(serverLog_->Sink());
    start_.webPort = config_.WebPort();
    const QString root = QString::fromStdString(config_.EffectiveRoot());
    // With an unchanged root the open program, the groups and the library all stay valid, so only
    // the server had to be restarted.
    if (root == start_.root) {
        return;
    }
    tessel::CConsoleConfig::EnsureWorkspace(config_.EffectiveRoot());
    // Updated before the reload, so the next call compares with the new workspace.
    start_.root = root;
    // Nothing of the old workspace stays open.
    editor_->CloseProgram();
    // Clearing and refilling the box changes its current entry; without the flag that would select
    // a group in the middle of the exchange.
    updatingBoxes_ = true;
    groupBox_->clear();
    model_.Groups().CloseGroup();
    // The file name is joined on without a separator, so the root has to end in one: "D:/work/"
    // gives "D:/work/Group.dsp".
    model_.Groups().SetFileName(config_.EffectiveRoot() + "Group.dsp");
    model_.Groups().LoadFromFile();
    clientPanel_->ListGroups();
    updatingBoxes_ = false;
    model_.GroupSelected(QString());
    // The last program's layout may have hidden the message view, and no program is open now to
    // decide it.
    for (int id : {ctrl::ViewVideos, ctrl::ViewPictures, ctrl::ViewMessages}) {
        Control(id)->show();
    }
    library_->Load(root);
    showLibraryInfo();
    showGroupState();
}

// The size is worked out from the media folder at each call, so this runs again when the library
// or its folder changes.
void CConsoleDlg::showLibraryInfo()
{
    if (auto* folder = findChild<QLabel*>(QStringLiteral("programInfo2"))) {
        folder->setText(QString::fromStdString(config_.MediaFolder()));
    }
    if (auto* total = findChild<QLabel*>(QStringLiteral("programInfo3"))) {
        total->setText(QString::number(ConfigSettings::LibrarySize(config_.MediaFolder())));
    }
}

void CConsoleDlg::onQuit()
{
    // One changed flag: the program editor's edits count for the question.
    model_.SetProgramChanged(model_.ProgramChanged() || editor_->Document().ProgramChanged());
    const bool quit = model_.ConfirmQuit();
    // The answer may have changed the model's flag, so it is copied back. If the user stays, the
    // window and the editor agree on whether changes are open.
    editor_->Document().SetProgramChanged(model_.ProgramChanged());
    if (quit) {
        // Calls the base class directly, because the window's own reject would ask a second time.
        QDialog::reject();
    }
}

// Escape ends here, and so does the title bar's close button by way of QDialog. If the model does
// not confirm, nothing is called and the window stays open.
void CConsoleDlg::reject()
{
    if (model_.ConfirmClose()) {
        QDialog::reject();
    }
}

} // namespace halyard
