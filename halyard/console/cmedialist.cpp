/*
 * Shows one kind of library record at a time as list rows and gives the selected rows' stored
 * names to a drag. ShowMedia turns the store's rows into items that come back for their picture
 * and tooltip only when the view calls data(). Thumbnail answers from pixmaps_, keyed by stored
 * path, or asks the loader, whose ready signal drops the cached entry and repaints. The drag
 * manager takes its text from DragText and its limit from updatePressLimit, which runs after each
 * fill and before each press in the viewport.
 */
#include "halyard/console/cmedialist.h"

#include "halyard/console/controlids.h"
#include "halyard/console/mediafacts.h"
#include "halyard/programs/cdragdropmgr.h"
#include "halyard/thumbnails/thumbnailloader.h"

#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QTreeWidgetItem>

namespace halyard {

namespace {

constexpr int kNameColumn = 1;
const QSize kThumbnailSize(40, 30);

// A library row: its columns as given, and its thumbnail and tooltip worked
// out only when the view asks for them.
class MediaListItem : public QTreeWidgetItem
{
public:
    MediaListItem(const QStringList& columns, const CMediaList& list, MediaLibraryStore::Kind kind,
                  std::string record)
        : QTreeWidgetItem(columns), list_(list), kind_(kind), record_(std::move(record))
    {}

    // The text of column 1 is the key for the picture, so that column has to hold the stored name.
    // Roles other than the picture and the tooltip fall through to the plain item.
    QVariant data(int column, int role) const override
    {
        if (role == Qt::DecorationRole && column == kNameColumn) {
            return list_.Thumbnail(text(kNameColumn));
        }
        if (role == Qt::ToolTipRole) {
            return toolTip();
        }
        return QTreeWidgetItem::data(column, role);
    }

private:
    const QString& toolTip() const
    {
        // An empty text stands for "not built yet", so the facts are gathered on the first request
        // and kept for the row's lifetime.
        if (toolTip_.isEmpty()) {
            MediaFacts facts = MediaFacts::FromRecord(kind_, record_);
            // Only a video's facts need the stored file's path as well as the record.
            if (kind_ == MediaLibraryStore::Video) {
                facts.InspectVideo(list_.StoredPathOf(facts.storedName));
            }
            toolTip_ = facts.ToolTip();
        }
        return toolTip_;
    }

    const CMediaList& list_;
    MediaLibraryStore::Kind kind_;
    std::string record_;
    mutable QString toolTip_;
};

// Fits a picture into 40 by 30 without distorting it and centres it: 400 by 200 becomes 40 by 20
// and is drawn 5 pixels down. A null picture leaves the canvas fully transparent, which is how the
// blank is made.
QPixmap centred(const QPixmap& picture)
{
    QPixmap canvas(kThumbnailSize);
    canvas.fill(Qt::transparent);
    if (!picture.isNull()) {
        const QPixmap scaled =
            picture.scaled(kThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&canvas);
        painter.drawPixmap((kThumbnailSize.width() - scaled.width()) / 2,
                           (kThumbnailSize.height() - scaled.height()) / 2, scaled);
    }
    return canvas;
}

} // namespace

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
        // No selected row gives an empty text, which is passed on as no value rather than as an
        // empty drag.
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

    setIconSize(kThumbnailSize);
    // Made once and then handed out for many rows; QPixmap shares its pixels, so the copies stay
    // cheap.
    blank_ = centred({});
    broken_ = centred(style()->standardIcon(QStyle::SP_FileIcon).pixmap(kThumbnailSize));
    thumbnails_ = new ThumbnailLoader(ThumbnailCache(), this);
    // Rows on screen ask again when painted; nothing else needs to know.
    connect(thumbnails_, &ThumbnailLoader::ready, this, [this](const QString& file) {
        // With the entry gone, the next paint asks the loader again instead of repeating the old
        // answer.
        pixmaps_.remove(file);
        viewport()->update();
    });
}

bool CMediaList::eventFilter(QObject* watched, QEvent* event)
{
    // The limit is in screen coordinates, so scrolling or moving the window makes it stale; it is
    // measured afresh at the press. The event itself is not consumed here.
    if (watched == viewport() && event->type() == QEvent::MouseButtonPress) {
        updatePressLimit();
    }
    return CFlatListCtrl::eventFilter(watched, event);
}

CMediaList::~CMediaList() = default;

// Records and announces the view only; the rows stay as they are until ShowMedia is called.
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
    // One width for each column: the array, the loop bound and the column count must change
    // together.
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

// Rows and records are matched by position, so both must come from the same kind. The column
// headers survive the clearing and are set separately by SetVideoColumns or SetPictureColumns.
void CMediaList::ShowMedia(const QString& kind)
{
    clear();
    const MediaLibraryStore::Kind shown = MediaLibraryStore::KindOfView(kind.toStdString());
    const auto rows = store_.ShowRows(shown);
    const auto& records = store_.Records(shown);
    // Collected first and added in one call, so the view takes the rows in once instead of one by
    // one.
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        QStringList columns;
        columns.reserve(static_cast<qsizetype>(row.size()));
        for (const std::string& field : row) {
            columns.append(QString::fromStdString(field));
        }
        items.append(new MediaListItem(columns, *this, shown,
                                       i < records.size() ? records[i] : std::string()));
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
    // The right edge is inclusive, hence the minus one: a header 550 long reaches to 549. The row
    // is widened to the whole header, so its corner lies at the end of the last column.
    rect.setRight(std::max(rect.right(), header()->length() - 1));
    const QPoint corner = viewport()->mapToGlobal(rect.bottomRight());
    drag_->SetPressLimit(corner.x(), corner.y());
}

std::string CMediaList::StoredPathOf(const QString& storedName) const
{
    // A negative kind means the name does not tell its kind; the current view's kind is used then.
    const int kind = MediaLibraryStore::KindOfStoredName(storedName.toStdString());
    return store_.StoredPath(kind < 0 ? ViewKind() : static_cast<MediaLibraryStore::Kind>(kind),
                             storedName.toStdString());
}

void CMediaList::ClearThumbnails()
{
    // Both stores are emptied: pixmaps left here would go on answering for their paths without the
    // loader being asked.
    thumbnails_->Clear();
    pixmaps_.clear();
}

QPixmap CMediaList::Thumbnail(const QString& storedName) const
{
    if (storedName.isEmpty()) {
        return {};
    }
    const QString path = QString::fromStdString(StoredPathOf(storedName));
    if (const auto it = pixmaps_.constFind(path); it != pixmaps_.constEnd()) {
        return *it;
    }
    const auto source =
        MediaLibraryStore::KindOfStoredName(storedName.toStdString()) == MediaLibraryStore::Video
            ? ThumbnailMaker::Source::Video
            : ThumbnailMaker::Source::Picture;
    // The request comes before the state is read, so the state already takes this request into
    // account. Only the two final states are cached; a blank is not, so a later paint asks again.
    const QImage image = thumbnails_->Request(path, source);
    switch (thumbnails_->StateOf(path)) {
    case ThumbnailLoader::State::Ready:
        return pixmaps_.insert(path, centred(QPixmap::fromImage(image))).value();
    case ThumbnailLoader::State::Failed:
        return pixmaps_.insert(path, broken_).value();
    default:
        return blank_;
    }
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

// Selected rows named A and B give "A|B|", with the separator after the last name too.
QString CMediaList::DragText() const
{
    QString text;
    for (const QString& name : SelectedNames()) {
        text += name + QLatin1Char('|');
    }
    return text;
}

} // namespace halyard
