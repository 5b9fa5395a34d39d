/*
 * Shows an AddIndexForm as a window and passes button presses to it. Data moves in two bulk steps:
 * takeFields copies the input widgets into the form, and showForm copies the form back. An action
 * that calls the form therefore takes the fields first, and shows them again when the form has
 * changed or the window stays open. The form makes the decisions; the window itself only enables
 * the fields that belong to the chosen placement.
 */
#include "rs232/editor/caddindexdlg.h"
#include "rs232/editor/numberedcontrol.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace rs232 {
namespace {

// Reads the bytes as UTF-8, matching toStdString on the way back.
QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

CAddIndexDlg::CAddIndexDlg(CRS232IndexCtrl& list, bool addMode, QWidget* parent)
    : QDialog(parent), m_form(list, addMode)
{
    setObjectName(QStringLiteral("CAddIndexDlg"));
    setWindowTitle(q(m_form.Title()));

    m_index = Numbered(new QLineEdit(this), 1028, "index");
    m_file = Numbered(new QLineEdit(this), 1128, "file");
    m_simple = Numbered(new QRadioButton(tr("Simple Setting"), this), 9001, "simple");
    m_custom = Numbered(new QRadioButton(tr("Custom Setting"), this), 9002, "custom");
    m_corner = Numbered(new QComboBox(this), 9000, "position");
    // The order counts: the form stores the entry's index as its corner, 0 for Top Left to 3 for
    // bottom Right.
    m_corner->addItems({tr("Top Left"), tr("Top Right"), tr("bottom Left"), tr("bottom Right")});
    m_gap = Numbered(new QLineEdit(this), 1129, "gap");
    m_y = Numbered(new QLineEdit(this), 9004, "y");
    m_x = Numbered(new QLineEdit(this), 9003, "x");
    m_width = Numbered(new QLineEdit(this), 9005, "width");
    m_height = Numbered(new QLineEdit(this), 9006, "height");
    m_alpha = Numbered(new QLineEdit(this), 9007, "alpha");
    auto* submit =
        Numbered(new QPushButton(addMode ? tr("Add") : tr("Save"), this), 1008, "submit");
    auto* browse = Numbered(new QPushButton(tr("Browse"), this), 1009, "browse");
    auto* exit = Numbered(new QPushButton(tr("Exit"), this), 1, "exit");

    auto* group = new QButtonGroup(this);
    group->addButton(m_simple);
    group->addButton(m_custom);

    auto* form = new QFormLayout;
    form->addRow(tr("Index"), m_index);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file);
    fileRow->addWidget(browse);
    form->addRow(tr("File"), fileRow);
    // The caption stands beside a row of widgets, not the field alone.
    m_file->setAccessibleName(tr("File"));
    auto* placementRow = new QHBoxLayout;
    placementRow->addWidget(m_simple);
    placementRow->addWidget(m_custom);
    form->addRow(placementRow);
    form->addRow(tr("Position"), m_corner);
    form->addRow(tr("Gap to border"), m_gap);
    form->addRow(tr("X-Position"), m_x);
    form->addRow(tr("Y-Position"), m_y);
    form->addRow(tr("Width"), m_width);
    form->addRow(tr("Height"), m_height);
    form->addRow(tr("Alpha Blending"), m_alpha);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(submit);
    buttons->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // Tab as the rows stand: X before Y, Browse beside the file.
    setTabOrder(m_x, m_y);
    setTabOrder(m_file, browse);
    submit->setDefault(true);

    // Edit mode shows the name and file but does not let them be typed over.
    m_index->setEnabled(addMode);
    m_file->setEnabled(addMode);
    // Before the connections, so setting the radio button triggers no slot; showForm updates the
    // enabled fields itself.
    showForm();

    // Switching makes both buttons emit toggled. The slot reads the current state instead of the
    // argument, so a second run changes nothing.
    connect(m_simple, &QRadioButton::toggled, this, &CAddIndexDlg::placementChanged);
    connect(m_custom, &QRadioButton::toggled, this, &CAddIndexDlg::placementChanged);
    connect(browse, &QPushButton::clicked, this, &CAddIndexDlg::browse);
    connect(submit, &QPushButton::clicked, this, &CAddIndexDlg::submit);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
}

void CAddIndexDlg::showForm()
{
    m_index->setText(q(m_form.index));
    m_file->setText(q(m_form.file));
    m_gap->setText(q(m_form.gap));
    m_x->setText(q(m_form.x));
    m_y->setText(q(m_form.y));
    m_width->setText(q(m_form.width));
    m_height->setText(q(m_form.height));
    m_alpha->setText(q(m_form.alpha));
    // An index of -1 shows no selection.
    m_corner->setCurrentIndex(m_form.corner);
    (m_form.placement == AddIndexForm::Placement::Simple ? m_simple : m_custom)->setChecked(true);
    // Called directly, since checking a button that is already checked emits nothing.
    placementChanged();
}

void CAddIndexDlg::takeFields()
{
    // Disabled fields are read too: simple placement still needs the width and height that Browse
    // filled in.
    m_form.index = m_index->text().toStdString();
    m_form.file = m_file->text().toStdString();
    m_form.gap = m_gap->text().toStdString();
    m_form.x = m_x->text().toStdString();
    m_form.y = m_y->text().toStdString();
    m_form.width = m_width->text().toStdString();
    m_form.height = m_height->text().toStdString();
    m_form.alpha = m_alpha->text().toStdString();
    m_form.corner = m_corner->currentIndex();
    m_form.placement =
        m_simple->isChecked() ? AddIndexForm::Placement::Simple : AddIndexForm::Placement::Custom;
}

void CAddIndexDlg::placementChanged()
{
    // Simple placement works out x and y and takes the size as it stands, so those four are
    // locked; custom placement has no use for corner and gap.
    const bool simple = m_simple->isChecked();
    for (QWidget* custom : {static_cast<QWidget*>(m_x), static_cast<QWidget*>(m_y),
                            static_cast<QWidget*>(m_width), static_cast<QWidget*>(m_height)}) {
        custom->setEnabled(!simple);
    }
    m_corner->setEnabled(simple);
    m_gap->setEnabled(simple);
}

void CAddIndexDlg::browse()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Add a picture"), QString(),
                                                      tr("Pic Files (*.jpg *.bmp)"));
    if (path.isEmpty()) {
        return;
    }
    // Without this, showForm would replace typed but not yet taken text with the form's old
    // values.
    takeFields();
    if (m_form.TakePicture(path.toStdString())) {
        showForm();
    }
}

void CAddIndexDlg::submit()
{
    takeFields();
    // On failure the window stays open with what was entered.
    if (m_form.Submit()) {
        accept();
    } else {
        showForm();
    }
}

} // namespace rs232
