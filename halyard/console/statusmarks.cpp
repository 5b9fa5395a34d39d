/*
 * Turns the state read from a list row's text into a coloured dot and a tooltip. MarkRows drives
 * the rest: it asks StatusLineState for the state, Mark for the icon and Legend for the tooltip's
 * second paragraph. Dot and legend both take their colour from Colour, so they cannot drift apart.
 */
#include "halyard/console/statusmarks.h"

#include <QListWidget>
#include <QPainter>
#include <QPixmap>

namespace halyard {

namespace {

// The legend's entries in their order; NotAStatus is left out because it has no mark.
constexpr StatusLineState::State kStates[] = {StatusLineState::Playing, StatusLineState::Stopped,
                                              StatusLineState::Disconnected,
                                              StatusLineState::KeyError, StatusLineState::Unknown};

} // namespace

QColor StatusMarks::Colour(StatusLineState::State state)
{
    switch (state) {
    case StatusLineState::Playing:
        return QColor(0x2e, 0xa0, 0x43); // green
    case StatusLineState::Stopped:
        return QColor(0xe0, 0xa0, 0x00); // amber
    case StatusLineState::Disconnected:
        return QColor(0xd0, 0x30, 0x30); // red
    case StatusLineState::KeyError:
        return QColor(0x80, 0x40, 0xc0); // violet
    default:
        return QColor(0x90, 0x90, 0x90); // grey
    }
}

QString StatusMarks::Name(StatusLineState::State state)
{
    switch (state) {
    case StatusLineState::Playing:
        return tr("playing");
    case StatusLineState::Stopped:
        return tr("stopped");
    case StatusLineState::Disconnected:
        return tr("disconnected");
    case StatusLineState::KeyError:
        return tr("security key refused");
    default:
        return tr("unknown state");
    }
}

QIcon StatusMarks::Mark(StatusLineState::State state)
{
    if (state == StatusLineState::NotAStatus) {
        return {};
    }
    QPixmap dot(14, 14);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Colour(state).darker(140), 1));
    painter.setBrush(Colour(state));
    // With the one-pixel pen the circle reaches from 1 to 13, inside the 14-pixel pixmap.
    painter.drawEllipse(QRectF(1.5, 1.5, 11, 11));
    return QIcon(dot);
}

QString StatusMarks::Legend()
{
    QString legend;
    for (const StatusLineState::State state : kStates) {
        legend += QStringLiteral("<span style=\"color:%1\">&#9679;</span> %2<br>")
                      .arg(Colour(state).name(), Name(state).toHtmlEscaped());
    }
    // Drops the last "<br>", which is four characters long.
    legend.chop(4);
    return legend;
}

void StatusMarks::MarkRows(QListWidget& list, int first, int last)
{
    // The range is cut to the list, so a negative first or a last past the end is allowed.
    for (int row = std::max(first, 0); row <= last && row < list.count(); ++row) {
        QListWidgetItem* item = list.item(row);
        const auto state = StatusLineState::Of(item->text().toStdString());
        if (state == StatusLineState::NotAStatus) {
            // Clears what an earlier call may have set when the row still held a status.
            item->setIcon({});
            item->setToolTip({});
            continue;
        }
        item->setIcon(Mark(state));
        // The tooltip is rich text, so the line is escaped to show any "<" or "&" as it stands.
        item->setToolTip(
            QStringLiteral("<p>%1</p><p>%2</p>").arg(item->text().toHtmlEscaped(), Legend()));
    }
}

} // namespace halyard
