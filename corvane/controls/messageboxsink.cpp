/*
 * Routes the prompts of the tessel layer to Qt message boxes. The constructor installs a callback
 * that picks a parent window, converts the strings and calls Show, which blocks in exec and maps
 * the pressed button to a PromptAnswer. The sink is shared by the process, and the destructor
 * replaces it with an empty one.
 */
#include "corvane/controls/messageboxsink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>

namespace corvane {

namespace {

// A flat round sign in place of the style's dated pictures: "i" for a
// message, "?" for a question.
QPixmap sign(QChar mark, const QColor& colour)
{
    // The pixmap is sized in device pixels but painted in logical ones: at ratio 2 it holds 72 by
    // 72 pixels, while the drawing below still works in 36 by 36.
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pixmap(QSize(36, 36) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(2, 2, 32, 32));
    QFont font = p.font();
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 2, 32, 32), Qt::AlignCenter, QString(mark));
    return pixmap;
}

} // namespace

MessageBoxSink::MessageBoxSink()
{
    tessel::SetMessageSink([](tessel::PromptKind kind, const std::string& caption,
                              const std::string& text) {
        // An open modal dialog comes first, so that the box stacks over it and not over the window
        // it blocks. With neither window the parent stays null.
        QWidget* parent = QApplication::activeModalWidget();
        if (parent == nullptr) {
            parent = QApplication::activeWindow();
        }
        return Show(kind, QString::fromStdString(caption), QString::fromStdString(text), parent);
    });
}

MessageBoxSink::~MessageBoxSink()
{
    tessel::SetMessageSink({});
}

tessel::PromptAnswer MessageBoxSink::Show(tessel::PromptKind kind, const QString& caption,
                                          const QString& text, QWidget* parent)
{
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    box.setText(text);
    // Plain text shows markup characters as typed, where the default format could take the text
    // for rich text.
    box.setTextFormat(Qt::PlainText);
    switch (kind) {
    case tessel::PromptKind::Tell:
        box.setIconPixmap(sign(u'i', QColor(0x25, 0x63, 0xeb)));
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        return tessel::PromptAnswer::Ok;
    case tessel::PromptKind::AskOkCancel:
        box.setIconPixmap(sign(u'?', QColor(0x25, 0x63, 0xeb)));
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        return box.exec() == QMessageBox::Ok ? tessel::PromptAnswer::Ok
                                             : tessel::PromptAnswer::Cancel;
    case tessel::PromptKind::AskYesNo:
        box.setIconPixmap(sign(u'?', QColor(0x25, 0x63, 0xeb)));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? tessel::PromptAnswer::Yes
                                              : tessel::PromptAnswer::No;
    }
    // Reached only by a kind outside the cases above. Cancel counts as a refusal for both kinds of
    // question.
    return tessel::PromptAnswer::Cancel;
}

} // namespace corvane
