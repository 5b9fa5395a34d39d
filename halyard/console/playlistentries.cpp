/*
 * Builds the settings panel for a selected play-list entry and ties it, the three entry lists, the
 * media library and the play buttons to one PlayListEntryModel. Attach creates that model, and
 * until then the handlers do nothing with it. Selecting a row asks the model for its settings,
 * shows the group for its kind and fills the fields; what the operator changes goes back to the
 * model and is announced with edited. fromLibrary_ decides whether Play takes the row clicked in
 * the library or the model's entry, and filling_ keeps the slider from reporting values the panel
 * sets itself.
 */
#include "halyard/console/playlistentries.h"

#include "corvane/controls/cllsliderctrl.h"
#include "corvane/controls/numberedcontrol.h"
#include "corvane/textpic/cmovetxt.h"
#include "halyard/console/cmedialist.h"
#include "halyard/console/consolecontrols.h"
#include "halyard/console/controlids.h"
#include "halyard/console/medialibrary.h"
#include "halyard/console/programeditor.h"
#include "halyard/programs/ccolorlabel.h"

#include <QAbstractButton>
#include <QAudioOutput>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMediaPlayer>
#include <QMimeData>
#include <QToolTip>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace halyard {

namespace {

using List = PlayListEntryModel::List;

QLineEdit* numberField(int id, const char* name)
{
    auto* field = corvane::MakeNumbered<QLineEdit>(id, name);
    field->setMaximumWidth(64);
    return field;
}

// Searches the window's descendants at any depth, not the window itself, and returns the first
// match or null. The isValid test matters because a widget without the property would read as 0
// and could match an id of 0.
QWidget* findControl(QWidget* window, int id)
{
    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        const QVariant value = widget->property("ctrlId");
        if (value.isValid() && value.toInt() == id) {
            return widget;
        }
    }
    return nullptr;
}

} // namespace

// Connects its signals while model_ is still null, so each handler here tests the model first. The
// fields stay disabled until showPanel enables them for a selected entry.
PlayListEntries::PlayListEntries(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("entrySettingsPanel"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);

    auto* videoGroup = new QWidget;
    videoGroup->setObjectName(QStringLiteral("videoSettings"));
    auto* video = new QGridLayout(videoGroup);
    video->setContentsMargins(0, 0, 0, 0);
    video->addWidget(Caption(tr("Type:")), 0, 0);
    type_ = corvane::MakeNumbered<QLabel>(ctrl::VideoType, "videoType");
    video->addWidget(type_, 0, 1);
    video->addWidget(Caption(tr("Duration:")), 0, 2);
    duration_ = corvane::MakeNumbered<QLabel>(ctrl::VideoDuration, "videoDuration");
    video->addWidget(duration_, 0, 3);
    durationUnit_ = Caption(tr("Sec"));
    video->addWidget(durationUnit_, 0, 4);
    // Each field's caption is its buddy: a screen reader names the field by it.
    QLabel* videoRepeatCaption = Caption(tr("Repeat:"));
    video->addWidget(videoRepeatCaption, 1, 0);
    videoRepeat_ = numberField(ctrl::VideoRepeat, "videoRepeat");
    videoRepeatCaption->setBuddy(videoRepeat_);
    video->addWidget(videoRepeat_, 1, 1);
    auto* volumeLabel =
        corvane::MakeNumbered<QLabel>(ctrl::VolumeLabel, "volumeLabel", tr("volume"));
    video->addWidget(volumeLabel, 1, 2);
    volume_ = numberField(ctrl::Volume, "volume");
    volumeLabel->setBuddy(volume_);
    video->addWidget(volume_, 1, 3);
    auto* slider =
        corvane::MakeNumbered<corvane::CLLSliderCtrl>(ctrl::VolumeSlider, "volumeSlider");
    slider->setAccessibleName(tr("Volume"));
    slider->setRange(0, 100);
    slider_ = slider;
    video->addWidget(slider_, 1, 4);
    full_ = corvane::MakeNumbered<QCheckBox>(ctrl::FullScreen, "fullScreen", tr("full"));
    video->addWidget(full_, 1, 5);
    video->addWidget(
        corvane::MakeNumbered<QLabel>(ctrl::FullScreenLabel, "fullScreenLabel", tr("Full Screen")),
        1, 6);

    auto* pictureGroup = new QWidget;
    pictureGroup->setObjectName(QStringLiteral("pictureSettings"));
    auto* picture = new QGridLayout(pictureGroup);
    picture->setContentsMargins(0, 0, 0, 0);
    auto* transitionLabel =
        corvane::MakeNumbered<QLabel>(ctrl::TransitionLabel, "transitionLabel", tr("Transition"));
    picture->addWidget(transitionLabel, 0, 0);
    transition_ = corvane::MakeNumbered<QComboBox>(ctrl::Transition, "transition");
    transitionLabel->setBuddy(transition_);
    picture->addWidget(transition_, 0, 1);
    QLabel* timeCaption = Caption(tr("Time"));
    picture->addWidget(timeCaption, 1, 0);
    time_ = numberField(ctrl::DisplayTime, "displayTime");
    timeCaption->setBuddy(time_);
    picture->addWidget(time_, 1, 1);
    picture->addWidget(Caption(tr("Sec")), 1, 2);

    auto* messageGroup = new QWidget;
    messageGroup->setObjectName(QStringLiteral("messageSettings"));
    auto* message = new QGridLayout(messageGroup);
    message->setContentsMargins(0, 0, 0, 0);
    auto* writeFromLabel =
        corvane::MakeNumbered<QLabel>(ctrl::WriteFromLabel, "writeFromLabel", tr("Write From"));
    message->addWidget(writeFromLabel, 0, 0);
    writeFrom_ = corvane::MakeNumbered<QComboBox>(ctrl::WriteFrom, "writeFrom");
    writeFromLabel->setBuddy(writeFrom_);
    message->addWidget(writeFrom_, 0, 1);
    QLabel* speedCaption = Caption(tr("Speed"));
    message->addWidget(speedCaption, 1, 0);
    speed_ = corvane::MakeNumbered<QComboBox>(ctrl::Speed, "speed");
    speedCaption->setBuddy(speed_);
    message->addWidget(speed_, 1, 1);
    message->addWidget(Caption(tr("(0~10)")), 1, 2);
    QLabel* messageRepeatCaption = Caption(tr("Repeat:"));
    message->addWidget(messageRepeatCaption, 0, 2);
    messageRepeat_ = numberField(ctrl::MessageRepeat, "messageRepeat");
    messageRepeatCaption->setBuddy(messageRepeat_);
    message->addWidget(messageRepeat_, 0, 3);

    // The order is the one showPanel counts in: 0 video, 1 picture, 2 message. Adding the groups
    // to the outer layout also makes them children of this panel, which the findChildren loop
    // below needs in order to reach their fields.
    groups_ = {videoGroup, pictureGroup, messageGroup};
    for (QWidget* group : groups_) {
        outer->addWidget(group);
    }
    auto* slotTimes = new QGridLayout;
    slotTimes->addWidget(Caption(tr("Start Time:")), 0, 0);
    slotTimes->addWidget(corvane::MakeNamed<QLabel>("startTimeValue"), 0, 1);
    slotTimes->addWidget(Caption(tr("End Time:")), 1, 0);
    slotTimes->addWidget(corvane::MakeNamed<QLabel>("endTimeValue"), 1, 1);
    // The stored name and the name the operator knows the file by; never
    // wider than the room the panel has.
    names_ = corvane::MakeNamed<QLabel>("entryNames");
    // Ignored leaves the text's width out of the layout's reckoning, so a long file name can't
    // push the panel wider. The stretch of 1 below gives the label the spare room instead.
    names_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    names_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    outer->addWidget(names_, 1);
    outer->addLayout(slotTimes);

    const struct
    {
        QWidget* widget;
        QString tip;
    } tips[] = {
        {videoRepeat_, tr("How often the selected video entry plays in a row")},
        {volume_, tr("Volume of the selected video entry, 0 to 100")},
        {slider_, tr("Volume of the selected video entry, 0 to 100")},
        {full_, tr("Play the selected video entry on the whole screen")},
        {transition_, tr("Transition of the selected picture entry")},
        {time_, tr("Display time of the selected picture entry, in seconds")},
        {writeFrom_, tr("Direction in which the selected message entry scrolls")},
        {speed_, tr("Speed of the selected message entry")},
        {messageRepeat_, tr("How often the selected message entry plays in a row")},
    };
    // These tips have to be set before the next loop, which gives its general tip only to numbered
    // widgets that still have none, such as the type and duration labels.
    for (const auto& tip : tips) {
        tip.widget->setToolTip(tip.tip);
    }
    // The settings come alive with a selected entry.
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (widget->property("ctrlId").isValid()) {
            widget->setEnabled(false);
            if (widget->toolTip().isEmpty()) {
                widget->setToolTip(tr("Settings of the selected play-list entry"));
            }
        }
    }

    // The player's window holds the video widget, made with the player when
    // first needed: multimedia starts only when something is played.
    video_ = corvane::MakeNumbered<QWidget>(ctrl::VideoPreview, "videoPreview");
    // Player() gets this layout back through video_->layout() to place the video widget, so video_
    // must keep a layout even while it is empty.
    auto* videoLayout = new QVBoxLayout(video_);
    videoLayout->setContentsMargins(0, 0, 0, 0);

    // textEdited comes only from the operator's typing, not from setText, so fill() can write the
    // field without marking the program as edited. The same holds for activated on the boxes and
    // clicked on the check box.
    connect(time_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!model_) {
            return;
        }
        model_->EditTime(text.toStdString(), transition_->currentIndex());
        emit edited();
    });
    connect(transition_, &QComboBox::activated, this, [this](int index) {
        if (!model_) {
            return;
        }
        model_->SetTransition(index);
        emit edited();
    });
    connect(messageRepeat_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!model_) {
            return;
        }
        model_->EditMessageRepeat(text.toStdString(), writeFrom_->currentIndex());
        emit edited();
    });
    connect(writeFrom_, &QComboBox::activated, this, [this](int index) {
        if (!model_) {
            return;
        }
        model_->SetDirection(index);
        emit edited();
    });
    connect(speed_, &QComboBox::activated, this, [this](int index) {
        if (!model_) {
            return;
        }
        model_->SetSpeed(index);
        emit edited();
    });
    connect(videoRepeat_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!model_) {
            return;
        }
        model_->EditVideoRepeat(text.toStdString(), writeFrom_->currentIndex());
        emit edited();
    });
    connect(volume_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!model_) {
            return;
        }
        const int value = model_->CheckVolume(text.toStdString());
        // The field is rewritten only when the checked value reads differently: a value of 7
        // replaces "007" but leaves "7" alone. Setting the text each time would throw the cursor
        // to the end while the operator types.
        if (QString::number(value) != text) {
            volume_->setText(QString::number(value));
        }
        emit edited();
    });
    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        // Unlike the other signals, valueChanged also fires when the program calls setValue, so
        // fill() must not come through here as an edit. A value equal to the remembered one is
        // dropped too: after 40, a move to 55 is stored once and 55 again does nothing.
        if (!model_ || filling_ || value == rememberedVolume_) {
            return;
        }
        rememberedVolume_ = value;
        volume_->setText(QString::number(value));
        model_->SetVolume(volume_->text().toStdString());
        emit edited();
    });
    connect(full_, &QCheckBox::clicked, this, [this](bool checked) {
        if (!model_) {
            return;
        }
        model_->SetFullScreen(checked);
        emit edited();
    });
}

// The player is a child of this panel and is deleted by the base class after this body, so
// playback is ended here first.
PlayListEntries::~PlayListEntries()
{
    if (player_ != nullptr) {
        player_->stop();
    }
}

// Creates the player on the first call and returns the same one afterwards. The panel owns the
// player, the player owns its audio output, and the video widget belongs to video_. Code that must
// not start multimedia tests player_ instead of calling this.
QMediaPlayer* PlayListEntries::Player()
{
    if (player_ == nullptr) {
        // The FFmpeg back end plays what the library takes and needs no
        // system plug-ins; another one is used only when asked for.
        if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) {
            // This has to happen before the first multimedia object is made, since Qt picks its
            // back end once and a later change of the variable has no effect.
            qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        }
        auto* screen = new QVideoWidget(video_);
        video_->layout()->addWidget(screen);
        player_ = new QMediaPlayer(this);
        player_->setAudioOutput(new QAudioOutput(player_));
        player_->setVideoOutput(screen);
    }
    return player_;
}

// Does nothing if no player was ever made. Emptying the source lets go of the file, and it is also
// how stopVideo tells that nothing is loaded.
void PlayListEntries::closePlayer()
{
    if (player_ != nullptr) {
        player_->stop();
        player_->setSource(QUrl());
    }
}

// Call it once, after the window's controls exist: they are looked up here by number, and a second
// call would connect the handlers again and run them twice. The panel keeps plain addresses of the
// editor and the library and goes on using them, so both must stay alive while it works.
void PlayListEntries::Attach(ProgramEditor& editor, CMediaLibrary& library, QWidget* window)
{
    editor_ = &editor;
    library_ = &library;
    window_ = window;
    model_ = std::make_unique<PlayListEntryModel>(editor.Document(), library.Store());
    for (int list = 0; list < 3; ++list) {
        QListWidget* box = editor.List(list);
        lists_[static_cast<std::size_t>(list)] = box;
        // A missing list leaves a null at its number so that the others keep theirs; the loops
        // over lists_ test for it.
        if (box == nullptr) {
            continue;
        }
        box->setAcceptDrops(true);
        box->viewport()->setAcceptDrops(true);
        // In an item view the viewport gets the mouse, drag and tool-tip events, so the filter
        // goes there and not on the list itself. listOf later turns the viewport back into a list
        // number.
        box->viewport()->installEventFilter(this);
        connect(box, &QListWidget::itemSelectionChanged, this,
                [this, list] { onSelectionChanged(list); });
    }
    // The cast gives null both for a control that isn't there and for one of another class, so
    // these four may stay null and are tested before use.
    picturePreview_ = qobject_cast<corvane::CMoveTxt*>(findControl(window, ctrl::PicturePreview));
    messagePreview_ = qobject_cast<corvane::CMoveTxt*>(findControl(window, ctrl::MessagePreview));
    play_ = qobject_cast<QAbstractButton*>(findControl(window, ctrl::Play));
    pause_ = qobject_cast<QAbstractButton*>(findControl(window, ctrl::Pause));
    const struct
    {
        int id;
        void (PlayListEntries::*command)();
    } commands[] = {{ctrl::MoveUp, &PlayListEntries::OnMoveUp},
                    {ctrl::DeleteEntry, &PlayListEntries::OnDelete},
                    {ctrl::MoveDown, &PlayListEntries::OnMoveDown},
                    {ctrl::Play, &PlayListEntries::OnPlay},
                    {ctrl::Pause, &PlayListEntries::OnPause}};
    std::vector<QAbstractButton*> buttons;
    // A button that isn't found is skipped. Those found are collected for the programOpened
    // handler, which takes a copy of the vector because this one ends with Attach.
    for (const auto& command : commands) {
        if (auto* button = qobject_cast<QAbstractButton*>(findControl(window, command.id))) {
            connect(button, &QAbstractButton::clicked, this, command.command);
            buttons.push_back(button);
        }
    }
    connect(&editor, &ProgramEditor::programOpened, this, [this, buttons] {
        // The lists take drops once a program is open.
        for (QListWidget* box : lists_) {
            if (box != nullptr) {
                box->setEnabled(true);
            }
        }
        // Nothing of the program shown before (an instant message, say)
        // stays in the previews or plays on.
        OnPause();
        clearPreviews();
        fromLibrary_ = false;
        for (QAbstractButton* button : buttons) {
            // Only Pause stays disabled, matching the state OnPause has just set: nothing is
            // playing.
            button->setEnabled(button != pause_);
        }
        model_->ClearSelection();
        UpdatePreviews();
    });
    connect(&library, &CMediaLibrary::libraryRowClicked, this, [this](const QString& path) {
        // Play plays the library's row now, and Delete belongs to the library.
        fromLibrary_ = true;
        selectedMedia_ = path;
        model_->ClearSelection();
    });
    connect(&library, &CMediaLibrary::viewChanged, this, [this] { UpdatePreviews(); });
    // A change of the library's selection stops the video preview.
    connect(library.List(), &QTreeWidget::itemSelectionChanged, this, [this] { stopVideo(); });
}

// Clears the model and then the boxes. Clearing a box calls onSelectionChanged, which returns at
// once when no row is selected, so the settings shown stay as they are.
void PlayListEntries::ClearSelection()
{
    if (model_) {
        model_->ClearSelection();
    }
    for (QListWidget* box : lists_) {
        if (box != nullptr) {
            box->clearSelection();
        }
    }
}

// Puts the panel back into its state without a program: no selection, nothing playing, empty
// previews, and the settings and entry buttons disabled.
void PlayListEntries::ProgramClosed()
{
    ClearSelection();
    OnPause();
    clearPreviews();
    fromLibrary_ = false;
    selectedMedia_.clear();
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (widget->property("ctrlId").isValid()) {
            widget->setEnabled(false);
        }
    }
    // This must come after OnPause, which enables Play; the other way round Play would stay
    // enabled with no program open. The controls are looked up again here, and window_ is still
    // null if Attach hasn't run.
    for (int id : {ctrl::MoveUp, ctrl::DeleteEntry, ctrl::MoveDown, ctrl::Play, ctrl::Pause}) {
        if (QWidget* button = window_ ? findControl(window_, id) : nullptr) {
            button->setEnabled(false);
        }
    }
}

void PlayListEntries::clearPreviews()
{
    if (picturePreview_) {
        picturePreview_->delImg();
    }
    if (messagePreview_) {
        messagePreview_->Stop();
        messagePreview_->delImg();
    }
}

// Narrower than OnPause: it leaves the message preview running and touches the buttons only if a
// source was loaded. Changing the library's selection with nothing loaded therefore changes
// nothing.
void PlayListEntries::stopVideo()
{
    if (player_ == nullptr || player_->source().isEmpty()) {
        return;
    }
    closePlayer();
    if (play_ != nullptr && pause_ != nullptr) {
        play_->setEnabled(true);
        pause_->setEnabled(false);
    }
}

// Gives the list number, 0 to 2, whose viewport this is, or -1 for another object.
int PlayListEntries::listOf(QObject* viewport) const
{
    for (int list = 0; list < 3; ++list) {
        const QListWidget* box = lists_[static_cast<std::size_t>(list)];
        if (box != nullptr && box->viewport() == viewport) {
            return list;
        }
    }
    return -1;
}

// Passes the library's current view, the pointer's screen position and three list edges to the
// rule. Everything is in screen coordinates because the lists are separate widgets. All three
// lists must exist, as their boxes are used without a test.
bool PlayListEntries::columnForbids(const QPoint& global) const
{
    const auto edge = [this](int list, bool right) {
        const QListWidget* box = lists_[static_cast<std::size_t>(list)];
        const QRect rect(box->mapToGlobal(QPoint(0, 0)), box->size());
        // QRect's right() is the last pixel inside, left + width - 1: a list at 100 with a width
        // of 50 gives 149.
        return right ? rect.right() : rect.left();
    };
    return PlayListEntryRules::ColumnRuleForbids(
        library_->List()->View(), global.x(), edge(PlayListEntryRules::VideoList, true),
        edge(PlayListEntryRules::PictureList, true), edge(PlayListEntryRules::MessageList, false));
}

// Shows "stored (original)" when the model knows an original name, otherwise the stored name
// alone. Without facts the tool tip is emptied, so the previous entry's tip can't linger.
void PlayListEntries::showNames(List list, const QString& storedName)
{
    const auto facts = model_->Facts(list, storedName.toStdString());
    if (!facts || facts->originalName.isEmpty()) {
        names_->setText(storedName);
    } else {
        names_->setText(tr("%1 (%2)").arg(storedName, facts->originalName));
    }
    names_->setToolTip(facts ? facts->ToolTip() : QString());
}

// Takes over tool tips, drags and drops on the lists' viewports. Returning true keeps the event
// from the list itself; events of other objects and other kinds go on to QWidget.
bool PlayListEntries::eventFilter(QObject* watched, QEvent* event)
{
    const int list = model_ ? listOf(watched) : -1;
    if (list < 0) {
        return QWidget::eventFilter(watched, event);
    }
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QListWidget* box = lists_[static_cast<std::size_t>(list)];
        // The help position is relative to the viewport, which is what itemAt expects, so no
        // mapping is needed. Empty space gives no item, and the tip is hidden.
        const QListWidgetItem* item = box->itemAt(help->pos());
        const auto facts = item ? model_->Facts(static_cast<List>(list), item->text().toStdString())
                                : std::nullopt;
        if (facts) {
            QToolTip::showText(help->globalPos(), facts->ToolTip(), widget);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events. The test is
        // repeated on each move because the column rule depends on where the pointer is.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // Library rows carry their names as text; files go to the library.
        const bool text = drag->mimeData()->hasText() && !drag->mimeData()->hasUrls();
        if (!text || columnForbids(widget->mapToGlobal(drag->position().toPoint()))) {
            drag->ignore();
        } else {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        }
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData()->hasText() || drop->mimeData()->hasUrls()) {
            drop->ignore();
            return false;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        DropText(static_cast<List>(list), drop->mimeData()->text());
        // Returning true keeps the list from also handling the drop and adding rows of its own
        // next to those from DropText. A drop with files returns false instead and goes on.
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// The model decides what the text adds, and the boxes then get the same rows in the same order, so
// row numbers keep matching the model's entries. A row goes to the list its entry names. If
// nothing was appended, edited isn't sent.
void PlayListEntries::DropText(List target, const QString& text)
{
    if (!model_) {
        return;
    }
    const auto appended = model_->Drop(target, library_->List()->View(), text.toStdString());
    for (const auto& entry : appended) {
        // Entries are appended whatever the drop point.
        lists_[entry.list]->addItem(QString::fromStdString(entry.name));
    }
    if (!appended.empty()) {
        emit edited();
    }
}

void PlayListEntries::onSelectionChanged(int list)
{
    QListWidget* box = lists_[static_cast<std::size_t>(list)];
    const auto rows = box->selectionModel()->selectedRows();
    // Clearing the other lists below brings their own calls here with nothing selected. Returning
    // now ends that chain; otherwise each list would clear the one just chosen.
    if (rows.isEmpty()) {
        return;
    }
    for (const QString& name : {QStringLiteral("rotateLeft"), QStringLiteral("rotateRight"),
                                QStringLiteral("rotateConfirm")}) {
        if (auto* button = library_->findChild<QWidget*>(name)) {
            button->hide();
        }
    }
    for (QListWidget* other : lists_) {
        if (other != box && other != nullptr) {
            other->clearSelection();
        }
    }
    // Only the first selected row counts. If the model has no settings for it, the panel, the
    // previews and the source for Play stay as they were.
    const auto settings = model_->Select(static_cast<List>(list), rows.first().row());
    if (!settings) {
        return;
    }
    fromLibrary_ = false;
    selectedMedia_ = QString::fromStdString(settings->storedPath);
    showNames(static_cast<List>(list), rows.first().data().toString());
    // showPanel must run before fill: it empties and refills the boxes, which would lose any index
    // set earlier.
    showPanel(settings->panel);
    if (settings->panel == PlayListEntryModel::Panel::Picture && picturePreview_) {
        picturePreview_->LoadImageA(selectedMedia_, QStringLiteral("pic"));
    } else if (settings->panel == PlayListEntryModel::Panel::Message && messagePreview_) {
        messagePreview_->LoadImageA(selectedMedia_, QStringLiteral("txt"));
    }
    fill(*settings);
    emit entrySelected();
}

void PlayListEntries::showPanel(PlayListEntryModel::Panel panel)
{
    // The numbers are positions in groups_, so this choice and the order set in the constructor
    // have to change together.
    const int shown = panel == PlayListEntryModel::Panel::Video     ? 0
                      : panel == PlayListEntryModel::Panel::Picture ? 1
                                                                    : 2;
    for (int group = 0; group < 3; ++group) {
        groups_[static_cast<std::size_t>(group)]->setVisible(group == shown);
    }
    // Enables the numbered fields of all three groups, the hidden ones too; visibility alone
    // decides which of them the operator can reach.
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (widget->property("ctrlId").isValid()) {
            widget->setEnabled(true);
        }
    }
    filling_ = true;
    // The boxes are refilled each time their kind shows.
    if (panel == PlayListEntryModel::Panel::Picture) {
        transition_->clear();
        transition_->addItems({tr("Full Screen"), tr("Blind Right/Left"), tr("Blind Top/Bottom")});
    } else {
        // Refilled for video entries as well, although the box sits in the hidden message group:
        // fill() sets its index for them, and editing the video repeat passes that index to the
        // model.
        writeFrom_->clear();
        writeFrom_->addItems({QStringLiteral("Right  -> Left"), QStringLiteral("Left   -> Right"),
                              QStringLiteral("Bottom -> Top"), QStringLiteral("Top    -> Bottom"),
                              QStringLiteral("Pop")});
        if (panel == PlayListEntryModel::Panel::Message) {
            speed_->clear();
            // The items start at 1 while the index starts at 0, so a stored speed index of 3 shows
            // as "4".
            for (int i = 1; i <= 10; ++i) {
                speed_->addItem(QString::number(i));
            }
        }
    }
    filling_ = false;
}

// Writes the settings into the fields of their kind only; the other groups keep their old
// contents, hidden. filling_ is set for the slider, whose signal also fires for values set here.
void PlayListEntries::fill(const PlayListEntryModel::Settings& settings)
{
    filling_ = true;
    switch (settings.panel) {
    case PlayListEntryModel::Panel::Picture:
        transition_->setCurrentIndex(settings.transition);
        time_->setText(QString::fromStdString(settings.time));
        break;
    case PlayListEntryModel::Panel::Message:
        writeFrom_->setCurrentIndex(settings.direction);
        speed_->setCurrentIndex(settings.speed);
        messageRepeat_->setText(QString::fromStdString(settings.repeat));
        break;
    case PlayListEntryModel::Panel::Video:
        writeFrom_->setCurrentIndex(settings.direction);
        volume_->setText(QString::fromStdString(settings.volume));
        // The remembered volume is set before the slider moves, so the slider's handler sees no
        // difference. Text that isn't a number, an empty one included, reads as 0.
        rememberedVolume_ = volume_->text().toInt();
        slider_->setValue(rememberedVolume_);
        videoRepeat_->setText(QString::fromStdString(settings.repeat));
        type_->setText(QString::fromStdString(settings.type));
        duration_->setText(QString::fromStdString(settings.duration));
        // The unit is hidden together with an empty duration, so "Sec" doesn't stand there without
        // a number.
        durationUnit_->setVisible(!settings.duration.empty());
        full_->setChecked(settings.fullScreen);
        break;
    }
    filling_ = false;
}

// Without a focused list only the Save button shows.
void PlayListEntries::OnMoveUp()
{
    if (model_) {
        model_->MoveUp();
    }
    // Sent whether or not the model moved anything, and even without a model; OnDelete and
    // OnMoveDown do the same.
    emit edited();
}

void PlayListEntries::OnDelete()
{
    if (model_) {
        model_->Delete();
    }
    emit edited();
}

void PlayListEntries::OnMoveDown()
{
    if (model_) {
        model_->MoveDown();
    }
    emit edited();
}

// Unlike the Delete button, the key does nothing, and sends no edited, unless the model has a
// focused list.
void PlayListEntries::OnDeleteKey()
{
    if (model_ && model_->Focused()) {
        OnDelete();
    }
}

// Plays the library's row if that was clicked last, otherwise the path the model gives. The
// message preview is started as well, whatever kind of entry is chosen.
void PlayListEntries::OnPlay()
{
    if (!model_) {
        return;
    }
    const QString path = fromLibrary_ ? selectedMedia_ : QString::fromStdString(model_->PlayPath());
    // Player() has to be called here, since it may be the call that creates player_; the next line
    // uses the member directly.
    Player()->setSource(QUrl::fromLocalFile(path));
    player_->play();
    if (messagePreview_) {
        messagePreview_->RunTxt(2, 100);
    }
    if (play_ != nullptr && pause_ != nullptr) {
        play_->setEnabled(false);
        pause_->setEnabled(true);
    }
}

// Also serves as the general stop when a program opens or closes, and can run before Attach
// because each member is tested. The source is dropped, so the next Play starts from the beginning
// and doesn't resume.
void PlayListEntries::OnPause()
{
    closePlayer();
    if (messagePreview_) {
        messagePreview_->Stop();
    }
    if (play_ != nullptr && pause_ != nullptr) {
        play_->setEnabled(true);
        pause_->setEnabled(false);
    }
}

void PlayListEntries::UpdatePreviews()
{
    if (!model_ || library_ == nullptr) {
        return;
    }
    // With a program open in layout 8 only the preview of the library's current view shows; in
    // other cases all three do. View 1, for example, leaves just the picture preview visible.
    const bool single =
        !editor_->Document().ProgramName().empty() && editor_->Document().LayoutNumber() == 8;
    const int view = library_->List()->View();
    // The order follows the library's view numbers, 0 video, 1 picture, 2 message, because the
    // loop compares its index with the view.
    const std::array<QWidget*, 3> previews = {video_, picturePreview_.data(),
                                              messagePreview_.data()};
    for (int kind = 0; kind < 3; ++kind) {
        if (QWidget* preview = previews[static_cast<std::size_t>(kind)]) {
            preview->setVisible(!single || kind == view);
        }
    }
    // The video preview has just been hidden, so the player is closed too; otherwise its sound
    // would go on without a picture.
    if (single && view != 0) {
        closePlayer();
    }
}

} // namespace halyard
