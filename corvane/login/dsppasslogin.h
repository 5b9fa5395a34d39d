#pragma once

#include "corvane/corvane_export.h"
#include "corvane/login/loginchecks.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace corvane {

// "Password": the administrator login at start-up, with the choice of the
// user-interface language.
class CDspPassLogin : public QDialog
{
    Q_OBJECT
public:
    explicit CDspPassLogin(QWidget* parent = nullptr);

    // The first-run path: without a stored password the change-password
    // dialog sets one. False when that was cancelled (the login is refused).
    bool Prepare();

public slots:
    void onEnter();
    void reject() override; // Esc, the close box, a refused login

private:
    // Shows the result's message and ends the dialog as it says.
    void apply(const LoginChecks::Result& result);

    LoginChecks checks_;
    QLineEdit* password_ = nullptr;
    QComboBox* language_ = nullptr;
};

} // namespace corvane

// Runs the login; 1 when the administrator logged in, else 0.
CORVANE_API int ExLoginDSP();
