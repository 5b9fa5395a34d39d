#pragma once

#include "halyard/console/statuslinestate.h"

#include <QColor>
#include <QCoreApplication>
#include <QIcon>
#include <QString>

class QListWidget;

namespace halyard {

// The coloured marks in front of the client panel's status lines and their
// legend. Only decoration and tooltips are set: each line's text stays as
// the status request made it.
class StatusMarks
{
    Q_DECLARE_TR_FUNCTIONS(halyard::StatusMarks)

public:
    static QColor Colour(StatusLineState::State state);
    static QString Name(StatusLineState::State state);
    // A filled dot of the state's colour; a null icon for lines that are no status.
    static QIcon Mark(StatusLineState::State state);
    // The states and their colours, as rich text for a tooltip.
    static QString Legend();
    // Marks rows first..last of the list, each by the state its text names.
    static void MarkRows(QListWidget& list, int first, int last);
};

} // namespace halyard
