/*
 * Builds the schedule panel and the play-lists, and connects them to a ProgramDocument that works
 * on the timeline's own schedule model. Opening a program goes through the document first; only
 * when that succeeds are the controls enabled and filled from it. Edits mark the document as
 * changed, and that flag decides whether the operator is asked to save before another program is
 * activated. Dialogs and the selected group's name come in through function members such as
 * runEventDialog and groupText, while signals tell the owner which program or group to show.
 * Setting up a program can lead back into OpenProgram, so document, schedule and controls change
 * together.
 */
#include "halyard/console/programeditor.h"

#include "corvane/controls/numberedcontrol.h"
#include "corvane/controls/prompts.h"
#include "corvane/groups/cdspgroup.h"
#include "corvane/schedule/cdspweekly.h"
#include "corvane/schedule/cschedule.h"
#include "halyard/console/consolemodel.h"
#include "halyard/console/controlids.h"
#include "halyard/console/schedulesetuphost.h"
#include "halyard/programs/ccolorlabel.h"
#include "halyard/programs/cdlgblistadd.h"
#include "halyard/programs/cdlgblistedit.h"
#include "halyard/programs/cdlgdeletedlist.h"
#include "halyard/programs/cnew.h"
#include "halyard/programs/programsetup.h"
#include "halyard/shell/stringtable.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/modeflags.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace halyard {

namespace {

// Waits for an open program: disabled, its tooltip saying what it does.
void idle(QWidget* widget, const QString& tooltip)
{
    widget->setEnabled(false);
    widget->setToolTip(tooltip);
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
        // Leaves 4 pixels free at each side. At a width of 1150, hour 12 falls on 4 + 1142 * 12 /
        // 24 = 575 and hour 24 on 1146. Multiplying first keeps rounding errors from adding up
        // along the ruler.
        const int x = 4 + (width - 8) * hour / 24;
        painter.drawLine(x, 12, x, 17);
        // Each hour gets a tick, but only even ones a number, which leaves room for the 24 pixel
        // wide text boxes.
        if (hour % 2 == 0) {
            painter.drawText(QRect(x - 12, 0, 24, 11), Qt::AlignCenter, QString::number(hour));
        }
    }
    return pixmap;
}

// The event box refills itself when its list opens.
class OpeningComboBox : public QComboBox
{
public:
    std::function<void()> opening;

    void showPopup() override
    {
        // Runs before the base class shows the list, so the list that drops down already holds the
        // fresh entries.
        if (opening) {
            opening();
        }
        QComboBox::showPopup();
    }
};

QString idleTimelineTip()
{
    return ProgramEditor::tr("Select a group to open its schedule");
}

QString Text(int id)
{
    return StringTable::Text(id);
}

} // namespace

ProgramEditor::ProgramEditor(tessel::CConsoleConfig& config, QWidget* parent)
    : QWidget(parent), config_(config)
{
    setObjectName(QStringLiteral("programEditor"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = corvane::MakeNamed<QGroupBox>("schedulePanel", tr("Schedule"));
    outer->addWidget(panel);
    auto* layout = new QVBoxLayout(panel);
    layout->setSpacing(4);

    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("scheduleBar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    slotTabs_ = corvane::MakeNumbered<QTabBar>(ctrl::SlotTabs, "slotTabs");
    slotTabs_->setDrawBase(false);
    slotTabs_->setAccessibleName(tr("Slot kind"));
    row->addWidget(slotTabs_);
    row->addStretch(1);
    auto* events = corvane::MakeNumbered<OpeningComboBox>(ctrl::EventList, "eventList");
    events->opening = [this] {
        // groupText is asked each time the list opens and may still be unset; no function then
        // means no group. A name of fewer than two characters also counts as none, as in
        // onEventCommand.
        const QString group = groupText ? groupText() : QString();
        if (group.size() < 2) {
            eventBox_->insertItem(0, tr("Please Select the Group"));
        } else {
            RefillEventBox();
        }
    };
    eventBox_ = events;
    eventBox_->setMinimumWidth(160);
    idle(eventBox_, tr("The events of the program"));
    eventBox_->setAccessibleName(tr("Events of the program"));
    row->addWidget(eventBox_);
    const struct
    {
        int id;
        const char* name;
        QString text;
        QString tip;
    } commands[3] = {{ctrl::EventAdd, "eventAdd", tr("ADD"), tr("Add an event to the program")},
                     {ctrl::EventEdit, "eventEdit", tr("EDIT"), tr("Edit the selected event")},
                     {ctrl::EventDel, "eventDel", tr("DEL"), tr("Delete the selected event")}};
    // The position in the table is the kind passed on: 0 adds, 1 edits, 2 deletes. onEventCommand
    // and RunEventDialog rely on these numbers, so the rows cannot be reordered alone.
    for (int kind = 0; kind < 3; ++kind) {
        auto* button = corvane::MakeNumbered<QPushButton>(commands[kind].id, commands[kind].name,
                                                          commands[kind].text);
        button->setAutoDefault(false);
        button->setProperty("role", "plain");
        idle(button, commands[kind].tip);
        row->addWidget(button);
        eventButtons_[static_cast<std::size_t>(kind)] = button;
        // The group name is fetched at the click and not when the button is made, so the owner can
        // set groupText after the constructor has run.
        connect(button, &QPushButton::clicked, this,
                [this, kind] { onEventCommand(kind, groupText ? groupText() : QString()); });
    }
    clock_ = corvane::MakeNumbered<QCheckBox>(ctrl::Clock, "clock", tr("Clock"));
    idle(clock_, tr("Show a clock on the players' screens"));
    row->addWidget(clock_);
    modeBox_ = corvane::MakeNumbered<QComboBox>(ctrl::ModeBox, "modeBox");
    modeBox_->addItems(CConsoleModel::ModeItems());
    modeBox_->setToolTip(tr("Update the players' programs or send them instant messages"));
    modeBox_->setAccessibleName(tr("Mode"));
    row->addWidget(modeBox_);
    // The bar keeps its height while its controls come and go.
    modeBox_->ensurePolished();
    bar->setMinimumHeight(modeBox_->sizeHint().height());
    layout->addWidget(bar);

    auto* ruler = corvane::MakeNumbered<QLabel>(ctrl::HourRuler, "hourRuler");
    ruler->setPixmap(hourRuler(1150));
    // The ruler is drawn once at 1150 pixels and stretched to the label's width, so resizing the
    // window needs no new drawing.
    ruler->setScaledContents(true);
    ruler->setFixedHeight(18);
    layout->addWidget(ruler);
    timeline_ = new CSchedule;
    timeline_->setMinimumHeight(44);
    timeline_->setToolTip(idleTimelineTip());
    timeline_->setAccessibleName(tr("Schedule timeline"));
    layout->addWidget(timeline_, 1);
    weekly_ = new CDspWeekly;
    weekly_->setProperty("ctrlId", ctrl::Weekly);
    weekly_->setAccessibleName(tr("Weekly days"));
    weekly_->setFixedHeight(26);
    weekly_->setEnabled(false);
    layout->addWidget(weekly_);
    // Event slots hide the time slots' controls; the area keeps its place.
    for (QWidget* widget : {static_cast<QWidget*>(ruler), static_cast<QWidget*>(timeline_),
                            static_cast<QWidget*>(weekly_)}) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }

    // Has to come after timeline_ is created, because the document keeps a reference to the model
    // inside it and does not own a schedule itself.
    document_ = std::make_unique<ProgramDocument>(config, timeline_->Model());
    // Saving also drops the files of regions the layout does not have.
    document_->afterSave = [](ProgramDocument& document) {
        ProgramSetup::PruneRegionFiles(document.ProgramFolder(), document.LayoutNumber());
    };
    connect(timeline_, &CSchedule::slotAdded, this, &ProgramEditor::onSlotAdded);
    connect(timeline_, &CSchedule::clicked, this, &ProgramEditor::onTimelineClicked);
    // clicked comes from the operator only. setChecked in OpenProgram does not send it, so showing
    // a program's clock setting does not rewrite its list_time.
    connect(clock_, &QCheckBox::clicked, this, &ProgramEditor::onClock);
    // activated is sent for a choice by the operator and not when code changes the current entry.
    connect(eventBox_, &QComboBox::activated, this, &ProgramEditor::onEventSelected);
    connect(weekly_, &CDspWeekly::weeklyChanged, this,
            [this] { document_->SetProgramChanged(true); });
}

ProgramEditor::~ProgramEditor() = default;

QWidget* ProgramEditor::BuildLists()
{
    // A second call returns the panel built before, so lists_ and the timeline keep pointing at
    // the same boxes.
    if (listsPanel_ != nullptr) {
        return listsPanel_;
    }
    listsPanel_ = new QWidget;
    listsPanel_->setObjectName(QStringLiteral("playLists"));
    auto* grid = new QGridLayout(listsPanel_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    const struct
    {
        int id;
        const char* name;
        QString title;
        QString accessibleName;
    } kinds[] = {{ctrl::VideoList, "videoList", tr("Video"), tr("Video play-list")},
                 {ctrl::PictureList, "pictureList", tr("Pictures"), tr("Picture play-list")},
                 {ctrl::MessageList, "messageList", tr("Messages"), tr("Message play-list")}};
    int column = 0;
    for (const auto& kind : kinds) {
        // A list and its caption come and go together.
        auto* box = new QWidget;
        box->setObjectName(QString::fromLatin1(kind.name) + QStringLiteral("Column"));
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        boxLayout->setSpacing(4);
        auto* title = new CColorLabel(kind.title);
        title->SetTextColor(QColor(0x6b, 0x72, 0x80));
        title->SetBkColor(Qt::white);
        title->setProperty("role", "caption");
        boxLayout->addWidget(title);
        auto* list = corvane::MakeNumbered<QListWidget>(kind.id, kind.name);
        idle(list, tr("Drop media from the library here to play it in the selected slot"));
        // An item view tells a screen reader only its own name and description.
        list->setAccessibleName(kind.accessibleName);
        list->setAccessibleDescription(list->toolTip());
        boxLayout->addWidget(list, 1);
        grid->addWidget(box, 0, column);
        grid->setColumnStretch(column, 1);
        // The columns are video, picture, message. ShowLists applies the flags of
        // ProgramDocument::ListsShown by the same positions, so both orders have to match.
        lists_[static_cast<std::size_t>(column)] = list;
        ++column;
    }
    // The timeline gets its list boxes only here; until BuildLists has run, the entries of lists_
    // are null, which CloseProgram and ShowLists allow for.
    timeline_->SetListBoxes(lists_[0], lists_[1], lists_[2]);
    return listsPanel_;
}

bool ProgramEditor::OpenProgram(const QString& name)
{
    switch (document_->OpenProgram(name.toStdString())) {
    case ProgramDocument::OpenResult::Missing:
        corvane::Prompts::Tell(Text(12));
        // Whatever was open before is not what the group box names.
        CloseProgram();
        emit programMissing(name);
        return false;
    case ProgramDocument::OpenResult::NotAName:
        // Told, and nothing stays open; the group itself is left alone, since
        // its folder may well exist under a name an older console allowed.
        corvane::Prompts::Tell(tr("\"%1\" is not a program name: only letters, digits and _, "
                                  "2 to 30 of them.")
                                   .arg(name));
        CloseProgram();
        return false;
    case ProgramDocument::OpenResult::MarkerFailed:
        // No CloseProgram in this case: the document gave up before it changed anything, so the
        // program opened earlier is still open and the controls still fit it.
        corvane::Prompts::Tell(Text(21));
        return false;
    case ProgramDocument::OpenResult::Opened:
        break;
    }
    timeline_->setEnabled(true);
    timeline_->setToolTip(
        tr("The schedule of %1: click a slot to show its play-lists, right-click to add, "
           "edit or delete a slot")
            .arg(name));
    // Read only after the document has opened, since that is what loads the schedule and the days
    // in it.
    weekly_->ResetWeekDisp(timeline_->Model().strWeekly, true);
    // The days stay locked while instant messages are being edited.
    weekly_->setEnabled(!document_->InstantMessage());
    clock_->setChecked(document_->ClockChecked());
    clock_->setEnabled(true);
    eventBox_->setEnabled(true);
    for (QPushButton* button : eventButtons_) {
        // Without a dialog function the event buttons stay disabled, so UseDialogs has to be
        // called before a program is opened for them to work.
        button->setEnabled(static_cast<bool>(runEventDialog));
    }
    ShowLists(document_->InstantMessage());
    // Remembered as the mode this schedule was loaded in. ActivateProgram compares it later to see
    // whether a kept slot number still refers to the same kind of slot.
    loadedEventMode_ = timeline_->Model().EventMode();
    emit programOpened(name);
    return true;
}

bool ProgramEditor::ActivateProgram(const QString& name)
{
    // Comes first because opening reloads the schedule from disk, even for the same program, and
    // edits not saved by then are lost.
    AskSaveProgram();
    ScheduleModel& model = timeline_->Model();
    const bool same = ProgramOpen() && document_->ProgramName() == name.toStdString();
    if (!same) {
        keptSlot_ = -1;
    } else if (!document_->InstantMessage()) {
        // A marked default counts as no slot, so nothing is selected after the reload.
        keptSlot_ = model.bDefaultMarked ? -1 : model.nSelected;
        keptEventMode_ = loadedEventMode_;
    }
    const bool instant = modeBox_->currentIndex() == 1;
    // The mode must be set before OpenProgram, which takes from it whether the weekly days are
    // enabled and which lists are shown.
    document_->SetInstantMessage(instant);
    if (!OpenProgram(name)) {
        keptSlot_ = -1;
        return false;
    }
    // The schedule was just read again and may have fewer slots, so the number is checked against
    // the new count. A changed event mode also drops it, because the numbers then count other
    // slots.
    if (!instant && keptSlot_ >= 0 && keptSlot_ < model.GetSlotCount() &&
        model.EventMode() == keptEventMode_) {
        selectSlot(keptSlot_);
        showSlotTimes(keptSlot_);
    }
    return true;
}

void ProgramEditor::CloseProgram()
{
    // Taken before the document closes. OpenProgram also calls this when nothing was open, and
    // programClosed must not be sent then.
    const bool wasOpen = ProgramOpen();
    document_->CloseProgram();
    timeline_->setEnabled(false);
    timeline_->setToolTip(idleTimelineTip());
    timeline_->update();
    weekly_->setEnabled(false);
    clock_->setEnabled(false);
    eventBox_->clear();
    eventBox_->setEnabled(false);
    for (QPushButton* button : eventButtons_) {
        button->setEnabled(false);
    }
    for (QListWidget* list : lists_) {
        if (list != nullptr) {
            list->clear();
            // The parent is the column widget, so the caption above the list disappears with it.
            list->parentWidget()->hide();
        }
    }
    if (wasOpen) {
        emit programClosed();
    }
}

void ProgramEditor::ShowLists(bool instantMessage)
{
    if (listsPanel_ == nullptr) {
        return;
    }
    // Without an open program all three lists are shown. With one, its layout decides, and instant
    // messages then remove video and pictures: a layout without a message region shows no list at
    // all in that mode.
    std::array<bool, 3> shown = {true, true, true};
    if (ProgramOpen()) {
        shown = ProgramDocument::ListsShown(document_->LayoutNumber());
    }
    if (instantMessage) {
        shown[0] = false;
        shown[1] = false;
    }
    for (int list = 0; list < 3; ++list) {
        lists_[static_cast<std::size_t>(list)]->parentWidget()->setVisible(
            shown[static_cast<std::size_t>(list)]);
    }
}

void ProgramEditor::SaveProgram()
{
    if (ProgramOpen()) {
        document_->SaveProgram();
    }
}

void ProgramEditor::Save()
{
    if (!ProgramOpen()) {
        return;
    }
    std::string weekly;
    weekly_->GetWeekly(&weekly);
    if (!document_->Save(weekly)) {
        // Save fails only when the schedule was refused, so the refusal text is the reason to
        // show. The weekly control and the changed flag stay as they were.
        corvane::Prompts::Tell(QString::fromStdString(document_->Schedule().Refusal()));
        return;
    }
    corvane::Prompts::Tell(Text(20));
}

bool ProgramEditor::AskSaveProgram()
{
    // False covers three cases: no program, no changes, or the operator said no. In the last one
    // the changed flag stays set, so the question comes up again the next time.
    if (!ProgramOpen() || !document_->ProgramChanged() ||
        !corvane::Prompts::AskOkCancel(Text(22))) {
        return false;
    }
    std::string weekly;
    weekly_->GetWeekly(&weekly);
    document_->WriteOrderList();
    document_->MergeOrderLists();
    timeline_->Model().strWeekly = weekly;
    timeline_->Model().StoreAllLists();
    document_->SetProgramChanged(false);
    return true;
}

bool ProgramEditor::ProgramSetup(int mode, int groupIndex, const QString& groupName)
{
    // Mode 2 edits the program of the selected group. It saves without asking, and clearing the
    // flag keeps the question further down from coming up as well.
    if (mode == 2) {
        SaveProgram();
        document_->SetProgramChanged(false);
        if (modeBox_->currentIndex() == 1) {
            corvane::Prompts::Tell(tr("Update Message Mode Not Allow To Edit The Group!"),
                                   QStringLiteral("Warning"));
            return false;
        }
        // Editing needs a selected group, whereas a new program does not, so this check applies to
        // mode 2 alone.
        if (groupIndex < 0 || groupName.isEmpty()) {
            corvane::Prompts::Tell(Text(11));
            return false;
        }
    }
    document_->SetInstantMessage(modeBox_->currentIndex() == 1);
    if (document_->ProgramChanged() && corvane::Prompts::AskOkCancel(Text(22))) {
        SaveProgram();
        document_->SetProgramChanged(false);
    }
    // The program set-up dialog comes with the program set-up module.
    std::string name = mode == 2 ? groupName.toStdString() : std::string();
    if (!runProgramSetup || !runProgramSetup(mode, groupIndex, name) || name.empty()) {
        return false;
    }
    const std::string groupFile = config_.EffectiveRoot() + "Group.dsp";
    if (mode == 2) {
        // A renamed program takes its group, clients and all, along.
        if (name != groupName.toStdString()) {
            ProgramDocument::RenameGroup(groupFile, groupName.toStdString(), name);
        }
        if (groups_ != nullptr) {
            // The group file may just have been rewritten on disk, so the groups in memory are
            // dropped and read again before the owner is told. Sending the signal earlier would
            // show the old name.
            groups_->CloseGroup();
            groups_->SetFileName(groupFile);
            groups_->LoadFromFile();
        }
        emit groupsChanged(groupIndex);
    }
    // The dialog may have set another layout number, and the regions do not follow by themselves.
    document_->ComputeRegions();
    if (mode == 1) {
        // The new program replaces the open one as a whole (document,
        // schedule, lists, title) before its group is selected, also when
        // the operator chose to cover a program that exists already and its
        // group is in the store.
        OpenProgram(QString::fromStdString(name));
        if (groups_ != nullptr) {
            groups_->AddDspGroup(name);
            // The index is looked up after adding and not assumed to be the last one, because the
            // group may already have been in the store.
            const int index = groups_->FindDspGroup(name);
            if (index >= 0) {
                emit groupsChanged(index);
            }
        }
    }
    weekly_->setEnabled(true);
    timeline_->setEnabled(true);
    slotTabs_->setEnabled(true);
    // The two tabs are added only once, when the event mode flag is 1 and the bar is still empty.
    // Later calls go back to the first tab, the time slots.
    if (tessel::ReadModeFlag(tessel::kEventMode) == 1 && slotTabs_->count() == 0) {
        slotTabs_->addTab(tr("Time Slot"));
        slotTabs_->addTab(tr("Event Slot"));
    } else if (slotTabs_->count() > 0) {
        slotTabs_->setCurrentIndex(0);
    }
    return true;
}

void ProgramEditor::TakeWeekly()
{
    if (ProgramOpen()) {
        // Puts the days on screen into the schedule in memory; nothing is written to disk here.
        weekly_->GetWeekly(&timeline_->Model().strWeekly);
    }
}

void ProgramEditor::RemoveMedia(const std::string& storedName)
{
    ScheduleModel& model = timeline_->Model();
    if (!ProgramOpen() || !model.isOpened()) {
        return;
    }
    model.RemoveMedia(storedName);
}

void ProgramEditor::UseDialogs()
{
    // The group index is ignored here, as the dialog works from the open document's state. Both
    // functions capture this editor, so they must not be called after it is gone.
    runProgramSetup = [this](int mode, int, std::string& name) {
        return RunSetupDialog(mode, name);
    };
    runEventDialog = [this](int kind, int index, int& deleted) {
        return RunEventDialog(kind, index, deleted);
    };
}

bool ProgramEditor::RunSetupDialog(int mode, std::string& programName)
{
    OpenProgramState state = ScheduleSetupHost::StateOf(*document_);
    // Only editing starts from the open program's name. A new program gets an empty name, but the
    // rest of the open program's state still goes to the dialog.
    if (mode != 2) {
        state.currentName.clear();
    }
    ScheduleSetupHost host(timeline_->Model(), *document_, state, [this](const std::string& name) {
        emit activateGroup(QString::fromStdString(name));
    });
    CNew dialog(config_.EffectiveRoot(), mode, state, document_->Layouts(), &host, window());
    // Cancelling returns before the layout or the name is taken over, so the document stays as it
    // was.
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    const std::string before = document_->ProgramName();
    programName = state.currentName;
    // Set for each accepted dialog, since ProgramSetup computes the regions from this number
    // afterwards.
    document_->SetLayoutNumber(state.layout);
    if (mode == 2 && programName != before) {
        // From now on the program is saved into its renamed folder.
        OpenProgram(QString::fromStdString(programName));
    }
    return true;
}

// Only the delete dialog fills deleted, and it does so even when cancelled, so the caller has to
// look at the result first. For kind 1, index is the row in the event box, counted from 0.
bool ProgramEditor::RunEventDialog(int kind, int index, int& deleted)
{
    const std::string file = document_->ProgramFolder() + "btninfor.ini";
    switch (kind) {
    case 0: {
        CDLGBLISTADD dialog(file, window());
        return dialog.exec() == QDialog::Accepted;
    }
    case 1: {
        CDlgBlistEdit dialog(file, index, window());
        return dialog.exec() == QDialog::Accepted;
    }
    default: {
        CDlgDeleteDlist dialog(file, window());
        const bool ok = dialog.exec() == QDialog::Accepted;
        deleted = dialog.RemovedEvent();
        return ok;
    }
    }
}

void ProgramEditor::RefillEventBox()
{
    const std::vector<std::string> lines = document_->EventBoxLines();
    if (lines.empty()) {
        return;
    }
    // While this is set, onEventSelected ignores the box, so clearing and filling it cannot change
    // the event slot.
    refilling_ = true;
    eventBox_->clear();
    for (const std::string& line : lines) {
        eventBox_->addItem(QString::fromStdString(line));
    }
    refilling_ = false;
}

void ProgramEditor::onSlotAdded(int index)
{
    selectSlot(index);
    document_->SetProgramChanged(true);
    showSlotTimes(index);
}

void ProgramEditor::selectSlot(int index)
{
    ScheduleModel& model = timeline_->Model();
    // Goes through all the slots so that at most one stays selected. The flags and nSelected have
    // to agree, because ActivateProgram and onTimelineClicked read only the number.
    for (int i = 0; i < model.GetSlotCount(); ++i) {
        model.GetSlot(i)->bSelected = i == index;
    }
    model.nSelected = index;
    // ActivateProgram reads a marked default as "no slot", so the mark has to go when a real slot
    // is selected.
    model.bDefaultMarked = false;
    model.OutLists(index, -1, false);
    timeline_->update();
}

void ProgramEditor::onTimelineClicked()
{
    const int selected = timeline_->Model().nSelected;
    // -1 means that no slot is selected. The click is still passed on below, so the owner also
    // hears of clicks beside the slots.
    if (selected != -1) {
        showSlotTimes(selected);
    }
    emit timelineClicked();
}

void ProgramEditor::showSlotTimes(int index)
{
    std::string start;
    std::string end;
    // When the model has no times for this slot, nothing is sent and the times shown before stay.
    if (timeline_->Model().outInfo(index, start, end)) {
        emit slotTimesShown(QString::fromStdString(ProgramDocument::SlotTimeText(start)),
                            QString::fromStdString(ProgramDocument::SlotTimeText(end)));
    }
}

void ProgramEditor::onClock(bool checked)
{
    // The clock goes straight to list_time, so the program is not marked as changed and needs no
    // save for it.
    document_->SetClock(checked);
}

void ProgramEditor::onEventSelected(int index)
{
    if (refilling_ || index < 0 || !ProgramOpen()) {
        return;
    }
    // Rows count from 0 and events from 1: the third row is event 3, the section Index3 of
    // btninfor.ini. The document and the schedule must be given the same number.
    document_->SetEventSlot(true, index + 1);
    timeline_->Model().SetEventPara(1, index + 1);
}

void ProgramEditor::onEventCommand(int kind, const QString& groupName)
{
    if (groupName.size() < 2) {
        corvane::Prompts::Tell(Text(11));
        return;
    }
    if (!runEventDialog) {
        return;
    }
    const int chosen = eventBox_->currentIndex();
    // Only editing needs a chosen event; adding and deleting go on without one.
    if (kind == 1 && chosen < 0) {
        corvane::Prompts::Tell(tr("Please select the event"));
        return;
    }
    int deleted = 0;
    if (!runEventDialog(kind, chosen, deleted)) {
        return;
    }
    // An edited event keeps its number, so new text in the box is enough and the schedule stays as
    // it is.
    if (kind == 1) {
        RefillEventBox();
        return;
    }
    // After adding or deleting, the rows in the box no longer match the file. It is emptied, and
    // the slot goes to number 0, which no row stands for; the box fills again when it is next
    // opened.
    eventBox_->clear();
    document_->SetEventSlot(true, 0);
    timeline_->Model().SetEventPara(1, 0);
    if (kind == 0) {
        emit activateGroup(groupName);
        return;
    }
    // deleted is the event's number counted from 1 and stays 0 when none was removed. Event 3
    // belongs to slot index 2, which has to be selected first because OnSlotDelete is not told
    // which slot to remove.
    if (deleted > 0) {
        timeline_->Model().nSelected = deleted - 1;
        timeline_->OnSlotDelete();
        emit activateGroup(groupName);
        document_->SetProgramChanged(true);
    }
}

} // namespace halyard
