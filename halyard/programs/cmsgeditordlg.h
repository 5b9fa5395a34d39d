#pragma once

#include <QDialog>

class QLineEdit;

namespace halyard {

// "Message Text Editor": asks for a new message's file name and its text.
// Both come back exactly as typed.
class CMsgEditorDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CMsgEditorDlg(QWidget* parent = nullptr);

    const QString& FileName() const { return fileName_; }
    const QString& MessageText() const { return text_; }

public slots:
    void onNext();

private:
    QLineEdit* fileNameEdit_ = nullptr;
    QLineEdit* textEdit_ = nullptr;
    QString fileName_;
    QString text_;
};

} // namespace halyard
