#pragma once

#include "halyard/programs/eventlist.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace halyard {

// "Dialog Blist Edit": renames the event chosen in the main window's event
// box (0-based).
class CDlgBlistEdit : public QDialog
{
    Q_OBJECT
public:
    CDlgBlistEdit(const std::string& eventFile, int chosen, QWidget* parent = nullptr);

public slots:
    void onOk();

private:
    EventList events_;
    int chosen_;
    QLineEdit* name_ = nullptr;
    QComboBox* repeat_ = nullptr;
};

} // namespace halyard
