// Renders the controls offscreen into a picture, to look at them:
//   corvane_controls_demo out.png
#include "corvane/corvane.h"

#include <QApplication>
#include <QEnterEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

// Builds one window holding the controls in different states, grabs it and exits with 0 when the
// picture was saved, otherwise 1. The window is on the stack and owns the widgets and the layout
// created with new.
int main(int argc, char** argv)
{
    // Has to come before QApplication, which picks its platform plugin when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget w;
    w.setAutoFillBackground(true);
    QPalette pal = w.palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(corvane::CMyLable::BKCOLOR));
    w.setPalette(pal);
    auto* grid = new QGridLayout(&w);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setSpacing(10);

    auto* flat = new corvane::CSkinButton("Flat button", &w);
    auto* hovered = new corvane::CSkinButton("Hovered", &w);
    auto* raised = new corvane::CSkinButton("Raised", &w);
    raised->SetFlat(false);
    raised->SetFaceColor(QColor(208, 225, 255));
    auto* check = new corvane::CSkinButton("Checked", &w);
    // Check mode goes first, because SetCheck is ignored while it is off.
    check->SetCheckMode(true);
    check->SetCheck(Qt::Checked);
    auto* disabled = new corvane::CSkinButton("Disabled", &w);
    disabled->setEnabled(false);
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    {
        QPainter ip(&icon);
        ip.setRenderHint(QPainter::Antialiasing);
        ip.setBrush(QColor(40, 120, 220));
        ip.setPen(Qt::NoPen);
        ip.drawEllipse(1, 1, 14, 14);
    }
    auto* withIcon = new corvane::CSkinButton("With icon", &w);
    withIcon->SetIconImages(QPixmap::fromImage(icon), corvane::CSkinButton::Grey);
    auto* iconTop = new corvane::CSkinButton("Image on top", &w);
    iconTop->SetIconImages(QPixmap::fromImage(icon));
    iconTop->SetAlign(corvane::CSkinButton::ImageTop);
    iconTop->SetFlat(false);

    grid->addWidget(flat, 0, 0);
    grid->addWidget(hovered, 0, 1);
    grid->addWidget(raised, 0, 2);
    grid->addWidget(check, 1, 0);
    grid->addWidget(disabled, 1, 1);
    grid->addWidget(withIcon, 1, 2);
    // Spans rows 2 and 3 in the first column, which leaves the other two columns for the combo box
    // and the slider.
    grid->addWidget(iconTop, 2, 0, 2, 1);

    auto* combo = new corvane::CKMComboBox(&w);
    combo->addItems({"1024x768 60Hz", "800x600 60Hz"});
    grid->addWidget(combo, 2, 1, 1, 2);
    auto* slider = new corvane::CLLSliderCtrl(&w);
    slider->setRange(0, 10);
    slider->setValue(4);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    grid->addWidget(slider, 3, 1, 1, 2);
    auto* label = new corvane::CMyLable("Program Dir:  /srv/vexo/programs/Lobby", &w);
    label->SetFormat(Qt::AlignLeft | Qt::AlignVCenter);
    label->setMinimumHeight(24);
    grid->addWidget(label, 4, 0, 1, 3);

    w.resize(460, 260);
    w.show();
    // Lets the layout and first paint happen before the hover is simulated.
    QApplication::processEvents();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // No pointer enters the window here, so the event is sent by hand to put this button into its
    // hovered look.
    QApplication::sendEvent(hovered, &enter);
    QApplication::processEvents();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("controls.png");
    // save picks the image format from the name's extension, so a name without a known one fails
    // and gives exit code 1.
    return w.grab().save(out) ? 0 : 1;
}
