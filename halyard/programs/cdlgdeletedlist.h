#pragma once

#include "halyard/programs/eventlist.h"

#include <QDialog>

class QLineEdit;

namespace halyard {

// Asks before it removes the last event and its play-lists. The main window
// then deletes the matching event slot, whose number RemovedEvent gives.
class CDlgDeleteDlist : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgDeleteDlist(const std::string& eventFile, QWidget* parent = nullptr);

    // With no event to delete the dialog tells so and closes with OK at once.
    int exec() override;
    // The number of the event removed (the count before the deletion).
    int RemovedEvent() const { return removed_; }

public slots:
    void onOk();

private:
    EventList events_;
    int removed_ = 0;
    bool nothingToDelete_ = false;
    QLineEdit* name_ = nullptr;
};

} // namespace halyard
