#pragma once

#include "corvane/corvane_export.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace corvane {

// "Password": the administrator login at start-up, with the choice of the
// user-interface language.
class CORVANE_API CDspPassLogin : public QDialog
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
    QLineEdit* password_ = nullptr;
    QComboBox* language_ = nullptr;
};

} // namespace corvane

// Runs the login; 1 when the administrator logged in, else 0.
CORVANE_API int ExLoginDSP();
