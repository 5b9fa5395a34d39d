/*
 * Builds the group dialog's widgets around a NewProgramForm, which holds the values and the rules
 * while the widgets mirror them. The constructor fills each box before connecting its signal, so
 * the set-up does not write back into the form. Edits then go to the form at once, and a new
 * output comes back as a new list of resolutions. The two delays have no signal, so onOk hands
 * them over just before Commit. Commit may correct the name or the second delay, so onOk copies
 * both back before it closes the dialog or leaves it open.
 */
#include "halyard/programs/cnew.h"

#include "corvane/controls/numberedcontrol.h"
#include "corvane/controls/prompts.h"
#include "tessel/config/consolefolder.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace halyard {
namespace {

constexpr int kPictureWidth = 132;
constexpr int kPictureHeight = 100;
// A column is exactly the 18 pixels kept for the radio button plus the 132 of the picture; a row
// leaves 30 pixels under its picture. Change the picture size and the steps together.
constexpr int kColumnStep = 150;
constexpr int kRowStep = 130;
constexpr int kPerRow = 3;

QComboBox* FillCombo(QComboBox* box, const std::vector<std::string>& items, int current)
{
    // clear() and addItem() move the current index, which would call the connected slots and write
    // passing indexes into the form.
    const QSignalBlocker quiet(box);
    box->clear();
    for (const auto& item : items) {
        box->addItem(QString::fromStdString(item));
    }
    box->setCurrentIndex(current);
    return box;
}

} // namespace

CNew::CNew(std::string root, int mode, OpenProgramState& state, LayoutTable layouts,
           ProgramSetupHost* host, QWidget* parent)
    : QDialog(parent), form_(std::move(root), mode, state, std::move(layouts), host)
{
    setObjectName(QStringLiteral("cnew"));
    setProperty("ctrlId", 281);
    setWindowTitle(form_.Title());

    name_ = corvane::Numbered(new QLineEdit, 1028, "groupName");
    name_->setText(QString::fromStdString(form_.Name()));
    connect(name_, &QLineEdit::textEdited, this, &CNew::onNameEdited);

    output_ = corvane::Numbered(new QComboBox, 1044, "output");
    // Stays on the first entry when the form's output is not in the list.
    int outputIndex = 0;
    for (std::size_t i = 0; i < form_.Outputs().size(); ++i) {
        if (form_.Outputs()[i] == form_.Output()) {
            outputIndex = static_cast<int>(i);
        }
    }
    FillCombo(output_, form_.Outputs(), outputIndex);
    connect(output_, &QComboBox::currentIndexChanged, this, &CNew::onOutputChanged);
    resolution_ = corvane::Numbered(new QComboBox, 1074, "resolution");
    fillResolutions();
    connect(resolution_, &QComboBox::currentIndexChanged, this,
            [this](int index) { form_.SetResolutionIndex(index); });

    auto* form = new QFormLayout;
    form->addRow(tr("Group Name"), name_);
    form->addRow(tr("Output"), output_);
    form->addRow(tr("Resolution"), resolution_);

    // The motion-detect delays are kept but never shown.
    auto* motion = new QGroupBox(tr("Motion Detect Control"));
    motion->setObjectName(QStringLiteral("motionDetect"));
    // Hidden or not, these fields are read by onOk, so their text decides whether Commit accepts
    // the delays.
    delay1_ =
        corvane::Numbered(new QLineEdit(QString::fromStdString(form_.Delay1())), 1128, "delay1");
    delay2_ =
        corvane::Numbered(new QLineEdit(QString::fromStdString(form_.Delay2())), 1129, "delay2");
    auto* motionForm = new QFormLayout(motion);
    motionForm->addRow(tr("Delay Time"), delay1_);
    motionForm->addRow(tr("Delay Time_2"), delay2_);
    motionForm->addRow(new QLabel(tr("(Min. 20 Sec)")));
    motion->hide();

    auto* group = new QGroupBox(tr("Group Layout"));
    group->setObjectName(QStringLiteral("groupLayout"));
    layouts_ = new QButtonGroup(this);
    const int choices = form_.LayoutChoices();
    for (int i = 0; i < choices; ++i) {
        // Layout 4 falls in column 1 of row 1: x = 10 + 150 = 160 and y = 24 + 130 = 154, with its
        // picture at 178, 154.
        const int x = 10 + (i % kPerRow) * kColumnStep;
        const int y = 24 + (i / kPerRow) * kRowStep;
        auto* radio = new QRadioButton(group);
        radio->setObjectName(QStringLiteral("layout%1").arg(i));
        radio->setToolTip(form_.Layouts().Name(i));
        // The radio shows no text, only the picture beside it.
        radio->setAccessibleName(tr("Layout %1").arg(i + 1));
        radio->move(x, y + kPictureHeight / 2 - 8);
        auto* picture = new QLabel(group);
        picture->setObjectName(QStringLiteral("layoutPicture%1").arg(i));
        // The picture files count from 1, so layout 0 shows type/type1.bmp.
        const std::string file =
            tessel::ConsoleFolder::FindShippedFile("type/type" + std::to_string(i + 1) + ".bmp");
        // A picture that cannot be loaded leaves the label blank; the layout can still be chosen
        // by its radio button.
        picture->setPixmap(QPixmap(QString::fromStdString(file))
                               .scaled(kPictureWidth, kPictureHeight, Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation));
        picture->setGeometry(x + 18, y, kPictureWidth, kPictureHeight);
        // The button id is the layout index, so idClicked can go straight to ChooseLayout.
        layouts_->addButton(radio, i);
    }
    // Rounds up to whole rows: 7 choices give (7 + 2) / 3 = 3 rows and a height of 30 + 390 = 420.
    const int rows = (choices + kPerRow - 1) / kPerRow;
    group->setMinimumSize(kPerRow * kColumnStep + 20, 30 + rows * kRowStep);
    // button() gives null when no radio button has the chosen id; then none starts checked.
    if (QAbstractButton* chosen = layouts_->button(form_.ChosenLayout())) {
        chosen->setChecked(true);
    }
    connect(layouts_, &QButtonGroup::idClicked, this, [this](int id) { form_.ChooseLayout(id); });

    auto* ok = corvane::Numbered(new QPushButton(tr("OK")), 1052, "ok");
    ok->setDefault(true);
    auto* cancel = corvane::Numbered(new QPushButton(tr("Cancel")), 1009, "cancel");
    auto* previous = corvane::Numbered(new QPushButton(tr("Previous")), 1109, "previous");
    auto* next = corvane::Numbered(new QPushButton(tr("Next")), 1108, "next");
    previous->hide();
    next->hide();
    connect(ok, &QPushButton::clicked, this, &CNew::onOk);
    connect(cancel, &QPushButton::clicked, this, &CNew::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(previous);
    buttons->addWidget(next);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(motion);
    layout->addWidget(group);
    layout->addLayout(buttons);

    if (const auto bad = form_.BadLayoutLine()) {
        corvane::Prompts::Tell(tr("Line %1 of newProCon.ini has fewer than 15 fields; the layouts "
                                  "from it on are not offered.")
                                   .arg(*bad + 1));
    }
}

// The box is filled with its signals blocked, so the form must already hold the right index; it
// sets one whenever it rebuilds its list.
void CNew::fillResolutions()
{
    FillCombo(resolution_, form_.Resolutions(), form_.ResolutionIndex());
}

// SetName returns true when it had to shorten the name, and the field then takes the shortened
// text. Since textEdited is not emitted by setText, this does not call itself again.
void CNew::onNameEdited(const QString& text)
{
    if (form_.SetName(text.toStdString())) {
        name_->setText(QString::fromStdString(form_.Name()));
        name_->setFocus();
    }
}

void CNew::onOutputChanged(int index)
{
    // A combo box reports -1 when it has no current item, which must not index the list.
    if (index >= 0 && index < static_cast<int>(form_.Outputs().size())) {
        // The form has to take the output first, because that rebuilds the resolutions copied into
        // the box next.
        form_.SetOutput(form_.Outputs()[index]);
        fillResolutions();
    }
}

void CNew::onOk()
{
    // Fields changed from code (not typed) reach the form here.
    if (name_->text().toStdString() != form_.Name()) {
        onNameEdited(name_->text());
    }
    form_.SetDelays(delay1_->text().toStdString(), delay2_->text().toStdString());
    const bool done = form_.Commit();
    // Copied back on failure too: a name with a bad character has been emptied by now, and a
    // second delay above 5 has become 2.
    name_->setText(QString::fromStdString(form_.Name()));
    delay2_->setText(QString::fromStdString(form_.Delay2()));
    if (done) {
        accept();
    }
}

} // namespace halyard
