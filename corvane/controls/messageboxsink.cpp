#include "corvane/controls/messageboxsink.h"

#include <QApplication>
#include <QMessageBox>

namespace corvane {

MessageBoxSink::MessageBoxSink()
{
    tessel::SetMessageSink([](tessel::PromptKind kind, const std::string& caption,
                              const std::string& text) {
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
    box.setTextFormat(Qt::PlainText);
    switch (kind) {
    case tessel::PromptKind::Tell:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        return tessel::PromptAnswer::Ok;
    case tessel::PromptKind::AskOkCancel:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        return box.exec() == QMessageBox::Ok ? tessel::PromptAnswer::Ok
                                             : tessel::PromptAnswer::Cancel;
    case tessel::PromptKind::AskYesNo:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? tessel::PromptAnswer::Yes
                                              : tessel::PromptAnswer::No;
    }
    return tessel::PromptAnswer::Cancel;
}

} // namespace corvane
