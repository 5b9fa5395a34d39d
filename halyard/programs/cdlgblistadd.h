#pragma once

#include "halyard/programs/eventlist.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace halyard {

// "Blist Add": appends an event to the program of the event file.
class CDLGBLISTADD : public QDialog
{
    Q_OBJECT
public:
    explicit CDLGBLISTADD(const std::string& eventFile, QWidget* parent = nullptr);

public slots:
    void onOk();

private:
    EventList events_;
    QLineEdit* name_ = nullptr;
    QComboBox* repeat_ = nullptr;
};

} // namespace halyard
