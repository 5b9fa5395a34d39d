#include "halyard/console/consoledlg.h"

#include "corvane/controls/ckmcombobox.h"
#include "corvane/controls/cllsliderctrl.h"
#include "corvane/controls/cskinbutton.h"
#include "corvane/controls/exchangelayout.h"
#include "corvane/groups/cdspgroup.h"
#include "corvane/login/changepasswddlg.h"
#include "corvane/textpic/cmovetxt.h"
#include "halyard/console/cmedialist.h"
#include "halyard/console/consolekeyfilter.h"
#include "halyard/console/controlids.h"
#include "halyard/console/medialibrary.h"
#include "halyard/console/serverlog.h"
#include "halyard/programs/ccolorlabel.h"
#include "halyard/programs/layouttable.h"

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
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

namespace halyard {

namespace {

const char* const kVersion = "V1.09X";

template <class W, class... Args> W* make(int id, const char* name, Args&&... args)
{
    auto* widget = new W(std::forward<Args>(args)...);
    widget->setObjectName(QString::fromLatin1(name));
    if (id != 0) {
        widget->setProperty("ctrlId", id);
    }
    return widget;
}

// A command whose work comes with a later part of the console: in its place,
// disabled, its tooltip saying what it will do.
void pending(QWidget* widget, const QString& tooltip)
{
    widget->setEnabled(false);
    widget->setToolTip(tooltip);
}

const QColor kFace(0xf6, 0xfa, 0xff);
const QColor kHover(0xe3, 0xec, 0xfd);
const QColor kText(0x1f, 0x29, 0x37);
const QColor kQuit(0xb4, 0x23, 0x18);

// The bitmap buttons of the window: flat, light, with a hover edge.
corvane::CSkinButton* skinButton(int id, const char* name, const QString& text,
                                 const QColor& face = kFace)
{
    auto* button = make<corvane::CSkinButton>(id, name, text);
    button->SetFlat(true);
    button->SetFaceColor(face);
    button->SetColor(corvane::CSkinButton::ColorState::Out, face, kText);
    button->SetColor(corvane::CSkinButton::ColorState::In, kHover, kText);
    button->SetColor(corvane::CSkinButton::ColorState::Focus, face, kText);
    button->setAutoDefault(false);
    return button;
}

enum class Glyph
{
    Plus,
    Key,
    Gear,
    Disk,
    Upload,
    Power
};

// The small line drawings of the command bar.
QPixmap glyph(Glyph kind, const QColor& colour)
{
    const qreal ratio = 2.0;
    QPixmap pixmap(QSize(18, 18) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (kind) {
    case Glyph::Plus:
        p.drawEllipse(QRectF(2, 2, 14, 14));
        p.drawLine(QPointF(9, 5.5), QPointF(9, 12.5));
        p.drawLine(QPointF(5.5, 9), QPointF(12.5, 9));
        break;
    case Glyph::Key:
        p.drawEllipse(QRectF(2, 5, 7, 7));
        p.drawLine(QPointF(9, 8.5), QPointF(16, 8.5));
        p.drawLine(QPointF(13.5, 8.5), QPointF(13.5, 12));
        p.drawLine(QPointF(16, 8.5), QPointF(16, 11));
        break;
    case Glyph::Gear:
        p.drawEllipse(QRectF(5.5, 5.5, 7, 7));
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(9, 9);
            p.rotate(45.0 * i);
            p.drawLine(QPointF(0, -5.5), QPointF(0, -7.5));
            p.restore();
        }
        break;
    case Glyph::Disk:
        p.drawRoundedRect(QRectF(2.5, 2.5, 13, 13), 2, 2);
        p.drawRect(QRectF(5.5, 2.5, 7, 4));
        p.drawRect(QRectF(5, 10, 8, 5.5));
        break;
    case Glyph::Upload:
        p.drawLine(QPointF(9, 3), QPointF(9, 12));
        p.drawLine(QPointF(5, 7), QPointF(9, 3));
        p.drawLine(QPointF(13, 7), QPointF(9, 3));
        p.drawLine(QPointF(3, 15), QPointF(15, 15));
        break;
    case Glyph::Power:
        p.drawArc(QRectF(3, 3.5, 12, 12), 120 * 16, 300 * 16);
        p.drawLine(QPointF(9, 2), QPointF(9, 8.5));
        break;
    }
    return pixmap;
}

corvane::CSkinButton* commandButton(int id, const char* name, const QString& text, Glyph kind,
                                    const QColor& colour = kText)
{
    auto* button = skinButton(id, name, text, Qt::white);
    button->SetIconImages(glyph(kind, colour));
    button->SetAlign(corvane::CSkinButton::ImageLeft);
    button->SetImageMargins(10, 0);
    button->setMinimumSize(118, 36);
    return button;
}

corvane::CSkinButton* smallButton(int id, const char* name, const QString& text)
{
    auto* button = skinButton(id, name, text, QColor(0xee, 0xf2, 0xf7));
    button->setMinimumSize(58, 26);
    return button;
}

QPushButton* pushButton(int id, const char* name, const QString& text)
{
    auto* button = make<QPushButton>(id, name, text);
    button->setAutoDefault(false);
    button->setProperty("role", "plain");
    return button;
}

QLabel* caption(const QString& text)
{
    auto* label = new CColorLabel(text);
    label->SetTextColor(QColor(0x6b, 0x72, 0x80));
    label->SetBkColor(Qt::white);
    label->setProperty("role", "caption");
    return label;
}

QLabel* placeholder(int id, const char* name, const QString& text)
{
    auto* label = make<QLabel>(id, name, text);
    label->setAlignment(Qt::AlignCenter);
    label->setProperty("role", "placeholder");
    label->setFrameShape(QFrame::StyledPanel);
    return label;
}

struct PendingButton
{
    int id;
    const char* name;
    QString text;
    QString tooltip;
};

using ButtonMaker = QPushButton* (*)(int, const char*, const QString&);

QPushButton* plainButton(int id, const char* name, const QString& text)
{
    return pushButton(id, name, text);
}

// A row of commands that later parts of the console bring to life.
QHBoxLayout* pendingRow(const std::vector<PendingButton>& buttons, ButtonMaker maker,
                        bool stretch = true)
{
    auto* row = new QHBoxLayout;
    for (const PendingButton& button : buttons) {
        QPushButton* widget = maker(button.id, button.name, button.text);
        pending(widget, button.tooltip);
        row->addWidget(widget);
    }
    if (stretch) {
        row->addStretch(1);
    }
    return row;
}

// A panel below the library: captions on the left, its commands beside them.
QWidget* detailsPanel(const char* name, const QStringList& captions,
                      const std::vector<PendingButton>& buttons)
{
    auto* panel = new QWidget;
    panel->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(2, 2, 2, 2);
    for (int row = 0; row < captions.size(); ++row) {
        grid->addWidget(caption(captions[row]), row, 0);
    }
    grid->setColumnStretch(1, 1);
    grid->addLayout(pendingRow(buttons, plainButton, false), 0, 2,
                    static_cast<int>(captions.size()), 1);
    return panel;
}

QLineEdit* numberField(int id, const char* name)
{
    auto* field = make<QLineEdit>(id, name);
    field->setMaximumWidth(64);
    return field;
}

QPixmap hourRuler(int width)
{
    QPixmap pixmap(width, 18);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x6b, 0x76, 0x85));
    QFont font = painter.font();
    font.setPointSizeF(7.5);
    painter.setFont(font);
    for (int hour = 0; hour <= 24; ++hour) {
        const int x = 4 + (width - 8) * hour / 24;
        painter.drawLine(x, 12, x, 17);
        if (hour % 2 == 0) {
            painter.drawText(QRect(x - 12, 0, 24, 11), Qt::AlignCenter, QString::number(hour));
        }
    }
    return pixmap;
}

} // namespace

CConsoleDlg::CConsoleDlg(tessel::CConsoleConfig& config, QWidget* parent)
    : QDialog(parent), model_(config)
{
    setObjectName(QStringLiteral("consoleDlg"));
    setWindowTitle(QStringLiteral("Vexodesk-") + QLatin1String(kVersion));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    buildUi();
    keys_ = new CConsoleKeyFilter(this, {ctrl::Volume, ctrl::VideoRepeat},
                                  [this] { emit deleteRequested(); });
    connect(this, &CConsoleDlg::deleteRequested, this, [this] { model_.DeleteSelected(); });
    // The Delete key deletes library rows while the library has the focus.
    connect(this, &CConsoleDlg::deleteRequested, library_, [this] {
        if (library_->List()->hasFocus()) {
            library_->OnDelete();
        }
    });
    // A library row clicked: the play-lists lose their selection.
    connect(library_, &CMediaLibrary::libraryRowClicked, this, [this] {
        for (int id : {ctrl::VideoList, ctrl::PictureList, ctrl::MessageList}) {
            if (auto* list = qobject_cast<QListWidget*>(Control(id))) {
                list->clearSelection();
            }
        }
    });
}

CConsoleDlg::~CConsoleDlg()
{
    // The file server goes with the window.
    model_.Stop();
}

QWidget* CConsoleDlg::Control(int id) const
{
    const auto widgets = findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        const QVariant value = widget->property("ctrlId");
        if (value.isValid() && value.toInt() == id) {
            return widget;
        }
    }
    return nullptr;
}

void CConsoleDlg::buildUi()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(buildCommandBar());

    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("body"));
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(12, 10, 12, 12);
    bodyLayout->setSpacing(10);

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(buildClientPanel(), 4);
    top->addWidget(buildLibrary(), 6);
    bodyLayout->addLayout(top, 5);
    bodyLayout->addWidget(buildSchedule(), 2);
    bodyLayout->addWidget(buildProgramArea(), 4);
    root->addWidget(body, 1);

    // Never shown: the file server's log and a button without a command.
    logList_ = make<QListWidget>(ctrl::ServerLog, "serverLog", this);
    logList_->hide();
    auto* noAction = pushButton(ctrl::NoAction, "noAction", QString());
    noAction->setParent(this);
    noAction->hide();
    serverLog_ = new CServerLog(logList_, this);

    // As large as the layout was drawn for, but never beyond the screen.
    QSize size(1200, 760);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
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

    auto* newGroup = commandButton(ctrl::NewGroup, "newGroup", tr("New group"), Glyph::Plus);
    pending(newGroup, tr("New group: create a group and its program"));
    auto* password =
        commandButton(ctrl::ChangePassword, "changePassword", tr("Password"), Glyph::Key);
    password->setToolTip(tr("Change the administrator password"));
    auto* configuration =
        commandButton(ctrl::Configuration, "configuration", tr("Configuration"), Glyph::Gear);
    pending(configuration,
            tr("Configuration: web port, workspace folder and security key of the console"));
    auto* save = commandButton(ctrl::Save, "save", tr("Save"), Glyph::Disk);
    pending(save, tr("Save the open program"));
    save->hide(); // shown while the open program has changes
    auto* saveInactive = commandButton(ctrl::SaveInactive, "saveInactive", tr("Save"), Glyph::Disk);
    pending(saveInactive, tr("Save the open program"));
    auto* update = commandButton(ctrl::Update, "update", tr("Update"), Glyph::Upload);
    pending(update, tr("Update: publish the open program to the players of its group"));
    update->hide(); // shown while a program is open
    auto* updateInactive =
        commandButton(ctrl::UpdateInactive, "updateInactive", tr("Update"), Glyph::Upload);
    pending(updateInactive, tr("Update: publish the open program to the players of its group"));
    auto* quit = commandButton(ctrl::Quit, "quit", tr("Quit"), Glyph::Power, kQuit);
    quit->setToolTip(tr("Quit Vexodesk"));
    quit->SetColor(corvane::CSkinButton::ColorState::Out, Qt::white, kQuit);
    quit->SetColor(corvane::CSkinButton::ColorState::Focus, Qt::white, kQuit);
    quit->SetColor(corvane::CSkinButton::ColorState::In, QColor(0xfd, 0xec, 0xea), kQuit);

    for (QWidget* widget :
         {static_cast<QWidget*>(newGroup), static_cast<QWidget*>(save),
          static_cast<QWidget*>(saveInactive), static_cast<QWidget*>(update),
          static_cast<QWidget*>(updateInactive), static_cast<QWidget*>(configuration),
          static_cast<QWidget*>(password)}) {
        layout->addWidget(widget);
    }
    layout->addStretch(1);
    layout->addWidget(quit);

    connect(password, &corvane::CSkinButton::clicked, this, [] { ExChangePassword(); });
    connect(quit, &corvane::CSkinButton::clicked, this, &CConsoleDlg::onQuit);
    return bar;
}

QWidget* CConsoleDlg::buildClientPanel()
{
    auto* panel = make<QGroupBox>(0, "clientPanel", tr("Clients"));
    auto* layout = new QVBoxLayout(panel);
    layout->setSpacing(6);

    auto* groupRow = new QHBoxLayout;
    groupBox_ = make<corvane::CKMComboBox>(ctrl::GroupBox, "groupBox");
    groupBox_->setPlaceholderText(tr("Select a group"));
    groupBox_->setToolTip(tr("The groups of players"));
    groupRow->addWidget(groupBox_, 1);
    auto* editGroup = smallButton(ctrl::EditGroup, "editGroup", tr("Edit"));
    auto* deleteGroup = smallButton(ctrl::DeleteGroup, "deleteGroup", tr("Delete"));
    auto* status = smallButton(ctrl::ClientStatus, "clientStatus", tr("Status"));
    auto* logs = smallButton(ctrl::GroupLogReports, "groupLogReports", tr("Logs"));
    for (corvane::CSkinButton* button : {editGroup, deleteGroup, status, logs}) {
        button->setEnabled(false);
        groupRow->addWidget(button);
    }
    layout->addLayout(groupRow);

    auto* clients = make<QListWidget>(ctrl::ClientList, "clientList");
    clients->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(clients, 1);

    layout->addLayout(pendingRow(
        {{ctrl::AddClient, "addClient", tr("Add Client"), tr("Add a player to the group")},
         {ctrl::DelClient, "delClient", tr("Del"), tr("Remove the selected player from the group")},
         {ctrl::ViewClient, "viewClient", tr("View"), tr("Show the selected player's details")}},
        plainButton));

    connect(groupBox_, &QComboBox::currentIndexChanged, this, &CConsoleDlg::onGroupChanged);
    return panel;
}

QWidget* CConsoleDlg::buildLibrary()
{
    library_ = new CMediaLibrary;
    auto* layout = static_cast<QVBoxLayout*>(library_->layout());

    // One of the panels below the library shows at a time.
    panels_ = make<QStackedWidget>(0, "detailPanels");
    panels_->setFixedHeight(64);

    auto* programInfo = new QWidget;
    programInfo->setObjectName(QStringLiteral("programInfoPanel"));
    auto* info = new QGridLayout(programInfo);
    info->setContentsMargins(2, 2, 2, 2);
    const QStringList infoCaptions = {tr("Program Dir:"), tr("Resolution:"), tr("Database Dir:"),
                                      tr("Total Size:")};
    for (int i = 0; i < infoCaptions.size(); ++i) {
        info->addWidget(caption(infoCaptions[i]), i / 2, (i % 2) * 2);
        auto* value = new QLabel;
        value->setObjectName(QStringLiteral("programInfo%1").arg(i));
        info->addWidget(value, i / 2, (i % 2) * 2 + 1);
    }
    info->setColumnStretch(1, 1);
    info->setColumnStretch(3, 1);
    panels_->addWidget(programInfo);

    panels_->addWidget(library_->DetailsPanel());
    panels_->addWidget(detailsPanel(
        "clientDetailsPanel", {tr("ClientIp:"), tr("ClientName:")},
        {{ctrl::ClientConfig, "clientConfig", tr("ClientConfig"),
          tr("Export the player's network configuration")},
         {ctrl::ClientInformation, "clientInformation", tr("Information"),
          tr("Show the player's information")},
         {ctrl::ClientLog, "clientLog", tr("ClientLog"), tr("Get the player's play-log report")}}));

    auto* entry = new QWidget;
    entry->setObjectName(QStringLiteral("entrySettingsPanel"));
    auto* settings = new QGridLayout(entry);
    settings->setContentsMargins(2, 2, 2, 2);
    settings->addWidget(caption(tr("Type:")), 0, 0);
    settings->addWidget(make<QLabel>(ctrl::VideoType, "videoType"), 0, 1);
    settings->addWidget(caption(tr("Duration:")), 0, 2);
    settings->addWidget(make<QLabel>(ctrl::VideoDuration, "videoDuration"), 0, 3);
    settings->addWidget(caption(tr("Repeat:")), 1, 0);
    settings->addWidget(numberField(ctrl::VideoRepeat, "videoRepeat"), 1, 1);
    settings->addWidget(make<QLabel>(ctrl::VolumeLabel, "volumeLabel", tr("volume")), 1, 2);
    settings->addWidget(numberField(ctrl::Volume, "volume"), 1, 3);
    auto* slider = make<corvane::CLLSliderCtrl>(ctrl::VolumeSlider, "volumeSlider");
    slider->setRange(0, 100);
    settings->addWidget(slider, 1, 4);
    settings->addWidget(make<QCheckBox>(ctrl::FullScreen, "fullScreen", tr("full")), 1, 5);
    settings->addWidget(make<QLabel>(ctrl::FullScreenLabel, "fullScreenLabel", tr("Full Screen")),
                        1, 6);
    settings->addWidget(make<QLabel>(ctrl::TransitionLabel, "transitionLabel", tr("Transition")), 2,
                        0);
    settings->addWidget(make<QComboBox>(ctrl::Transition, "transition"), 2, 1);
    settings->addWidget(caption(tr("Time")), 2, 2);
    settings->addWidget(numberField(ctrl::DisplayTime, "displayTime"), 2, 3);
    settings->addWidget(make<QLabel>(ctrl::WriteFromLabel, "writeFromLabel", tr("Write From")), 3,
                        0);
    settings->addWidget(make<QComboBox>(ctrl::WriteFrom, "writeFrom"), 3, 1);
    settings->addWidget(caption(tr("Speed")), 3, 2);
    settings->addWidget(make<QComboBox>(ctrl::Speed, "speed"), 3, 3);
    settings->addWidget(caption(tr("(0~10)")), 3, 4);
    settings->addWidget(numberField(ctrl::MessageRepeat, "messageRepeat"), 3, 5);
    settings->addWidget(caption(tr("Start Time:")), 4, 0);
    settings->addWidget(caption(tr("End Time:")), 4, 2);
    const struct
    {
        int id;
        QString tip;
    } entryTips[] = {
        {ctrl::VideoRepeat, tr("How often the selected video entry plays in a row")},
        {ctrl::Volume, tr("Volume of the selected video entry, 0 to 100")},
        {ctrl::VolumeSlider, tr("Volume of the selected video entry, 0 to 100")},
        {ctrl::FullScreen, tr("Play the selected video entry on the whole screen")},
        {ctrl::Transition, tr("Transition of the selected picture entry")},
        {ctrl::DisplayTime, tr("Display time of the selected picture entry, in seconds")},
        {ctrl::WriteFrom, tr("Direction in which the selected message entry scrolls")},
        {ctrl::Speed, tr("Speed of the selected message entry")},
        {ctrl::MessageRepeat, tr("How often the selected message entry plays in a row")},
    };
    for (QWidget* widget : entry->findChildren<QWidget*>()) {
        const QVariant id = widget->property("ctrlId");
        if (!id.isValid()) {
            continue;
        }
        QString tip = tr("Settings of the selected play-list entry");
        for (const auto& entryTip : entryTips) {
            if (entryTip.id == id.toInt()) {
                tip = entryTip.tip;
            }
        }
        pending(widget, tip);
    }
    panels_->addWidget(entry);
    panels_->setCurrentWidget(programInfo);
    layout->addWidget(panels_);
    return library_;
}

QWidget* CConsoleDlg::buildSchedule()
{
    auto* panel = make<QGroupBox>(0, "schedulePanel", tr("Schedule"));
    auto* layout = new QVBoxLayout(panel);
    layout->setSpacing(4);

    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("scheduleBar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    slotTabs_ = make<QTabBar>(ctrl::SlotTabs, "slotTabs");
    slotTabs_->setDrawBase(false);
    row->addWidget(slotTabs_);
    row->addStretch(1);
    auto* events = make<QComboBox>(ctrl::EventList, "eventList");
    events->setMinimumWidth(160);
    pending(events, tr("The events of the program"));
    row->addWidget(events);
    row->addLayout(
        pendingRow({{ctrl::EventAdd, "eventAdd", tr("ADD"), tr("Add an event to the program")},
                    {ctrl::EventEdit, "eventEdit", tr("EDIT"), tr("Edit the selected event")},
                    {ctrl::EventDel, "eventDel", tr("DEL"), tr("Delete the selected event")}},
                   plainButton, false));
    auto* clock = make<QCheckBox>(ctrl::Clock, "clock", tr("Clock"));
    pending(clock, tr("Show a clock on the players' screens"));
    row->addWidget(clock);
    modeBox_ = make<QComboBox>(ctrl::ModeBox, "modeBox");
    modeBox_->addItems(CConsoleModel::ModeItems());
    modeBox_->setToolTip(tr("Update the players' programs or send them instant messages"));
    row->addWidget(modeBox_);
    // The bar keeps its height while its controls come and go.
    modeBox_->ensurePolished();
    bar->setMinimumHeight(modeBox_->sizeHint().height());
    layout->addWidget(bar);

    auto* ruler = make<QLabel>(ctrl::HourRuler, "hourRuler");
    ruler->setPixmap(hourRuler(1150));
    ruler->setScaledContents(true);
    ruler->setFixedHeight(18);
    layout->addWidget(ruler);
    auto* timeline =
        placeholder(ctrl::Timeline, "timeline", tr("Select a group to open its schedule"));
    timeline->setMinimumHeight(44);
    layout->addWidget(timeline, 1);
    auto* weekly =
        placeholder(ctrl::Weekly, "weekly", tr("Sun   Mon   Tue   Wed   Thu   Fri   Sat"));
    weekly->setFixedHeight(26);
    layout->addWidget(weekly);
    // Event slots hide the time slots' controls; the area keeps its place.
    for (QWidget* widget : {static_cast<QWidget*>(ruler), static_cast<QWidget*>(timeline),
                            static_cast<QWidget*>(weekly)}) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }

    connect(modeBox_, &QComboBox::currentIndexChanged, this, &CConsoleDlg::onModeChanged);
    connect(slotTabs_, &QTabBar::currentChanged, this, &CConsoleDlg::onSlotTabChanged);
    return panel;
}

QWidget* CConsoleDlg::buildProgramArea()
{
    auto* panel = make<QGroupBox>(0, "programPanel", tr("Program"));
    auto* layout = new QHBoxLayout(panel);
    layout->setSpacing(10);

    // The preview stage; the program's layout places the four windows.
    auto* stage = new QFrame;
    stage->setObjectName(QStringLiteral("previewStage"));
    stage->setFixedSize(320, 200);
    previews_[LayoutTable::VideoPreview] =
        placeholder(ctrl::VideoPreview, "videoPreview", tr("Video"));
    picturePreview_ = make<corvane::CMoveTxt>(ctrl::PicturePreview, "picturePreview");
    messagePreview_ = make<corvane::CMoveTxt>(ctrl::MessagePreview, "messagePreview");
    previews_[LayoutTable::PicturePreview] = picturePreview_;
    previews_[LayoutTable::MessagePreview] = messagePreview_;
    previews_[LayoutTable::ExtraPreview] = placeholder(0, "extraPreview", tr("Picture"));
    for (QWidget* preview : previews_) {
        preview->setParent(stage);
    }
    previewStage_ = stage;
    layout->addWidget(stage);

    auto* lists = new QGridLayout;
    lists->setHorizontalSpacing(8);
    const struct
    {
        int id;
        const char* name;
        QString title;
    } kinds[] = {{ctrl::VideoList, "videoList", tr("Video")},
                 {ctrl::PictureList, "pictureList", tr("Pictures")},
                 {ctrl::MessageList, "messageList", tr("Messages")}};
    int column = 0;
    for (const auto& kind : kinds) {
        // A list and its caption come and go together.
        auto* box = new QWidget;
        box->setObjectName(QString::fromLatin1(kind.name) + QStringLiteral("Column"));
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        boxLayout->setSpacing(4);
        boxLayout->addWidget(caption(kind.title));
        auto* list = make<QListWidget>(kind.id, kind.name);
        pending(list, tr("Drop media from the library here to play it in the selected slot"));
        boxLayout->addWidget(list, 1);
        lists->addWidget(box, 0, column);
        lists->setColumnStretch(column, 1);
        ++column;
    }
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
        auto* button = smallButton(command.id, command.name, command.text);
        button->setEnabled(false);
        buttons->addWidget(button);
        if (command.id == ctrl::MoveDown) {
            buttons->addStretch(1);
        }
    }
    lists->addLayout(buttons, 1, 0, 1, 3);
    layout->addLayout(lists, 1);
    return panel;
}

void CConsoleDlg::registerTooltips()
{
    const struct
    {
        int id;
        const char* text;
    } tips[] = {{ctrl::EditGroup, "Edit the group"},
                {ctrl::DeleteGroup, "Delete the group"},
                {ctrl::GroupLogReports, "Get group log reports"},
                {ctrl::ClientStatus, "Get clients status"},
                {ctrl::MoveUp, "Move playing file up"},
                {ctrl::MoveDown, "Move playing file down"},
                {ctrl::DeleteEntry, "Delete the playing file"},
                {ctrl::Play, "Play"},
                {ctrl::Pause, "Pause"}};
    for (const auto& tip : tips) {
        if (QWidget* widget = Control(tip.id)) {
            widget->setToolTip(tr(tip.text));
        }
    }
}

void CConsoleDlg::Initialize()
{
    start_ = model_.Start(serverLog_->Sink());

    updatingBoxes_ = true;
    model_.Groups().ListGroup(groupBox_);
    groupBox_->setCurrentIndex(-1);
    modeBox_->setCurrentIndex(0);
    updatingBoxes_ = false;

    registerTooltips();
    library_->SetPreviews(picturePreview_, messagePreview_);
    library_->InstallDropTarget(this);
    library_->Load(start_.root);
    // The previews live in a stage of their own, so their rectangles are
    // relative to it and the window's offsets are 0, 0.
    previewRects_ = model_.Layouts().AllPreviewRects(previewStage_->size());
    ArrangePreviews(0);
    setInitialState();
}

void CConsoleDlg::ArrangePreviews(int layout)
{
    const bool usable = layout >= 0 && layout < static_cast<int>(previewRects_.size()) &&
                        !previewRects_[static_cast<std::size_t>(layout)][0].isEmpty();
    if (!usable) {
        // No layout line for it: the video takes the whole screen.
        previews_[LayoutTable::VideoPreview]->setGeometry(previewStage_->rect());
        for (int i = 1; i < LayoutTable::PreviewCount; ++i) {
            previews_[static_cast<std::size_t>(i)]->setGeometry(QRect());
        }
        return;
    }
    corvane::ExChangeLayout(previewRects_[static_cast<std::size_t>(layout)].data(),
                            previews_.data(), LayoutTable::PreviewCount, 0, 0);
}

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

void CConsoleDlg::showGroupState()
{
    const bool eventSlots = model_.EventSlots();
    Control(ctrl::ModeBox)->setVisible(!eventSlots);
    Control(ctrl::Clock)->setVisible(!eventSlots);
    for (int id : {ctrl::Timeline, ctrl::Weekly, ctrl::HourRuler}) {
        Control(id)->setVisible(!eventSlots);
    }
    for (int id : {ctrl::EventAdd, ctrl::EventDel, ctrl::EventEdit, ctrl::EventList}) {
        Control(id)->setVisible(eventSlots);
    }
    const bool updateMode = !model_.InstantMessage();
    for (int id : {ctrl::Timeline, ctrl::Weekly}) {
        Control(id)->setEnabled(model_.GroupOpen() && updateMode);
    }
    Control(ctrl::SlotTabs)->setEnabled(model_.GroupOpen());
    Control(ctrl::VideoList)->parentWidget()->setVisible(updateMode);
    Control(ctrl::PictureList)->parentWidget()->setVisible(updateMode);
}

void CConsoleDlg::onGroupChanged(int index)
{
    if (updatingBoxes_ || index < 0) {
        return;
    }
    model_.GroupSelected(groupBox_->itemText(index));
    if (auto* timeline = qobject_cast<QLabel*>(Control(ctrl::Timeline))) {
        timeline->setText(tr("Time slots of %1").arg(groupBox_->itemText(index)));
    }
    updatingBoxes_ = true;
    modeBox_->setCurrentIndex(0);
    if (model_.EventModeOn() && slotTabs_->count() == 0) {
        slotTabs_->addTab(tr("Time Slot"));
        slotTabs_->addTab(tr("Event Slot"));
    }
    updatingBoxes_ = false;
    showGroupState();
}

void CConsoleDlg::onModeChanged(int index)
{
    if (updatingBoxes_ || index < 0) {
        return;
    }
    // The window shows the new mode before its message does.
    model_.SwitchMode(index, groupBox_->currentText(), [this] { showGroupState(); });
}

void CConsoleDlg::onSlotTabChanged(int index)
{
    if (updatingBoxes_ || index < 0) {
        return;
    }
    model_.SwitchSlotKind(index == 1, groupBox_->currentText());
    if (QComboBox* events = findChild<QComboBox*>(QStringLiteral("eventList"))) {
        events->clear();
    }
    showGroupState();
}

void CConsoleDlg::onQuit()
{
    if (model_.ConfirmQuit()) {
        QDialog::reject();
    }
}

void CConsoleDlg::reject()
{
    if (model_.ConfirmClose()) {
        QDialog::reject();
    }
}

} // namespace halyard
