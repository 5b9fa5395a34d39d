#pragma once

#include "halyard/console/medialibrarystore.h"
#include "halyard/programs/cflatlistctrl.h"

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace halyard {

class CDragDropMgr;
class ThumbnailLoader;

// The media library's list (1023): one view of the library at a time
// (0 video, 1 picture, 2 message), its rows dragged out onto the play-lists.
class CMediaList : public CFlatListCtrl
{
    Q_OBJECT
public:
    explicit CMediaList(MediaLibraryStore& store, QWidget* parent = nullptr);
    ~CMediaList() override;

    MediaLibraryStore& Store() { return store_; }
    int View() const { return view_; }
    void SetView(int view);
    MediaLibraryStore::Kind ViewKind() const { return static_cast<MediaLibraryStore::Kind>(view_); }

    void SetVideoColumns();
    void SetPictureColumns();
    // Refills the list from the records of "video", "picture" or "txt".
    void ShowMedia(const QString& kind);
    // The view's own kind name for ShowMedia.
    static QString ViewName(int view);

    // Stored names of the selected rows, in row order.
    QStringList SelectedNames() const;
    // The drag text: each selected stored name followed by "|".
    QString DragText() const;
    CDragDropMgr& DragManager() { return *drag_; }

    // The press limit: the bottom-right corner of the last row on screen.
    void updatePressLimit();

    // The small picture of a stored file of the view: its thumbnail once
    // made, a blank while it is being made, a generic icon for a file that
    // cannot be drawn. Asked for by the rows as they are painted, so only
    // the rows on screen cost anything.
    QPixmap Thumbnail(const QString& storedName) const;
    // Where the library keeps a stored name (its kind from the name's prefix).
    std::string StoredPathOf(const QString& storedName) const;
    ThumbnailLoader& Thumbnails() { return *thumbnails_; }
    // Forgets every thumbnail shown (the library's folder changed).
    void ClearThumbnails();

signals:
    void viewChanged(int view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MediaLibraryStore& store_;
    int view_ = MediaLibraryStore::Message;
    CDragDropMgr* drag_ = nullptr;
    ThumbnailLoader* thumbnails_ = nullptr;
    mutable QHash<QString, QPixmap> pixmaps_; // by stored file path
    QPixmap blank_;
    QPixmap broken_;
};

} // namespace halyard
