#pragma once

#include "corvane/corvane_export.h"
#include "corvane/login/loginchecks.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane {

// "Change Password": sets a new administrator password after checking the old
// one; on the first run (no password yet) the old password is not asked for.
class CChangePasswdDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CChangePasswdDlg(bool firstRun = false, QWidget* parent = nullptr);

    QString NewPassword() const;

public slots:
    void onOk();

private:
    LoginChecks checks_;
    bool firstRun_;
    QLabel* oldLabel_ = nullptr;
    QLineEdit* oldPassword_ = nullptr;
    QLineEdit* newPassword_ = nullptr;
    QLineEdit* confirm_ = nullptr;
};

} // namespace corvane

// Runs the change-password dialog; 1 when the password was changed, else 2.
CORVANE_API int ExChangePassword();
