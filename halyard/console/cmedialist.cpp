#include "halyard/console/cmedialist.h"

#include "halyard/console/controlids.h"
#include "halyard/programs/cdragdropmgr.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeWidgetItem>

namespace halyard {

CMediaList::CMediaList(MediaLibraryStore& store, QWidget* parent)
    : CFlatListCtrl(parent), store_(store)
{
    setObjectName(QStringLiteral("mediaLibrary"));
    setProperty("ctrlId", ctrl::MediaLibrary);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setToolTip(tr("The media library: video clips, pictures and messages to play"));
    // An item view tells a screen reader only its own name and description.
    setAccessibleName(tr("Media library"));
    setAccessibleDescription(toolTip());
    drag_ = new CDragDropMgr(this);
    drag_->InstallSource(viewport(), [this]() -> std::optional<QString> {
        const QString text = DragText();
        if (text.isEmpty()) {
            return std::nullopt;
        }
        return text;
    });
    // Installed after the drag source's, so it sees a press first: the
    // corner is taken where the window stands now.
    viewport()->installEventFilter(this);
    SetVideoColumns();
}

bool CMediaList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && event->type() == QEvent::MouseButtonPress) {
        updatePressLimit();
    }
    return CFlatListCtrl::eventFilter(watched, event);
}

CMediaList::~CMediaList() = default;

void CMediaList::SetView(int view)
{
    view_ = view;
    emit viewChanged(view);
}

QString CMediaList::ViewName(int view)
{
    switch (view) {
    case MediaLibraryStore::Picture:
        return QStringLiteral("picture");
    case MediaLibraryStore::Message:
        return QStringLiteral("txt");
    default:
        return QStringLiteral("video");
    }
}

void CMediaList::SetVideoColumns()
{
    setColumnCount(4);
    setHeaderLabels({tr("Index"), tr("File Name"), tr("Type"), tr("File Source")});
    const int widths[] = {100, 150, 100, 200};
    for (int i = 0; i < 4; ++i) {
        setColumnWidth(i, widths[i]);
    }
}

void CMediaList::SetPictureColumns()
{
    setColumnCount(6);
    setHeaderLabels(
        {tr("Index"), tr("File Name"), tr("Type"), tr("Width"), tr("Height"), tr("File Source")});
    const int widths[] = {50, 150, 50, 50, 50, 200};
    for (int i = 0; i < 6; ++i) {
        setColumnWidth(i, widths[i]);
    }
}

void CMediaList::ShowMedia(const QString& kind)
{
    clear();
    const auto rows = store_.ShowRows(MediaLibraryStore::KindOfView(kind.toStdString()));
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const auto& row : rows) {
        QStringList columns;
        columns.reserve(static_cast<qsizetype>(row.size()));
        for (const std::string& field : row) {
            columns.append(QString::fromStdString(field));
        }
        items.append(new QTreeWidgetItem(columns));
    }
    addTopLevelItems(items);
    updatePressLimit();
}

void CMediaList::updatePressLimit()
{
    if (topLevelItemCount() == 0) {
        // No row, no corner: no press starts a drag.
        drag_->SetPressLimit(-1, -1);
        return;
    }
    QTreeWidgetItem* last = topLevelItem(topLevelItemCount() - 1);
    QRect rect = visualItemRect(last);
    rect.setRight(std::max(rect.right(), header()->length() - 1));
    const QPoint corner = viewport()->mapToGlobal(rect.bottomRight());
    drag_->SetPressLimit(corner.x(), corner.y());
}

QStringList CMediaList::SelectedNames() const
{
    QStringList names;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = topLevelItem(row);
        if (item->isSelected()) {
            names.append(item->text(1));
        }
    }
    return names;
}

QString CMediaList::DragText() const
{
    QString text;
    for (const QString& name : SelectedNames()) {
        text += name + QLatin1Char('|');
    }
    return text;
}

} // namespace halyard
