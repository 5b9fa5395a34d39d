#pragma once

#include "halyard/thumbnails/thumbnailcache.h"
#include "halyard/thumbnails/thumbnailmaker.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QThreadPool>

namespace halyard {

// Hands out thumbnails without ever making the caller wait: a request
// answers from memory at once, or starts the work on a thread of its own
// pool (cache look-up, drawing, storing) and says so with ready() later.
class ThumbnailLoader : public QObject
{
    Q_OBJECT
public:
    enum class State
    {
        Unknown,
        Pending,
        Ready,
        Failed
    };

    explicit ThumbnailLoader(ThumbnailCache cache = ThumbnailCache(), QObject* parent = nullptr);
    ~ThumbnailLoader() override;

    // The thumbnail when it is known; otherwise a null picture, and the work
    // is started unless it already runs or failed.
    QImage Request(const QString& file, ThumbnailMaker::Source source);
    State StateOf(const QString& file) const;
    // Forgets what is known (after the library's folder changed).
    void Clear();
    const ThumbnailCache& Cache() const { return cache_; }
    // Blocks until every started request has ended (tests, shut-down).
    void WaitForDone();

signals:
    // A request has ended: its thumbnail is there, or the file is broken.
    void ready(const QString& file);

private:
    struct Entry
    {
        State state = State::Unknown;
        QImage image;
    };
    void finish(const QString& file, const QImage& image);

    ThumbnailCache cache_;
    QThreadPool pool_;
    QHash<QString, Entry> entries_;
};

} // namespace halyard
