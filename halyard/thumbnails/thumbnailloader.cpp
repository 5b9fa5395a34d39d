/*
 * Makes thumbnails on two pool threads and keeps the answers in a table the jobs never touch, so
 * callers on the loader's thread need no lock. A request marks the file Pending and queues a job;
 * the job works on its own copy of the cache and posts the image to finish, which settles the
 * state and signals. That delivery needs a running event loop.
 */
#include "halyard/thumbnails/thumbnailloader.h"

#include <QMetaObject>

namespace halyard {

ThumbnailLoader::ThumbnailLoader(ThumbnailCache cache, QObject* parent)
    : QObject(parent), cache_(std::move(cache))
{
    // Two threads keep the disk and the decoders busy without taking the
    // machine from the window.
    pool_.setMaxThreadCount(2);
}

ThumbnailLoader::~ThumbnailLoader()
{
    // Running jobs hold this, so they must end first; dropping the queued ones keeps the wait
    // short.
    pool_.clear();
    pool_.waitForDone();
}

QImage ThumbnailLoader::Request(const QString& file, ThumbnailMaker::Source source)
{
    Entry& entry = entries_[file];
    if (entry.state != State::Unknown) {
        return entry.image;
    }
    entry.state = State::Pending;
    const ThumbnailCache cache = cache_;
    pool_.start([this, cache, file, source] {
        QImage image;
        if (auto cached = cache.Lookup(file)) {
            image = *cached;
        } else if (!cache.HasFailed(file)) {
            // A null image, from here or after a known failure, ends as Failed in finish.
            image = ThumbnailMaker::Make(file, source, ThumbnailCache::NormalSize);
            if (image.isNull()) {
                cache.StoreFailure(file);
            } else {
                cache.Store(file, image);
                if (auto stored = cache.Lookup(file)) {
                    image = *stored; // what other programs will see
                }
            }
        }
        // Delivered on the loader's thread; dropped if it is gone by then.
        QMetaObject::invokeMethod(
            this, [this, file, image] { finish(file, image); }, Qt::QueuedConnection);
    });
    return {};
}

ThumbnailLoader::State ThumbnailLoader::StateOf(const QString& file) const
{
    const auto it = entries_.constFind(file);
    return it == entries_.constEnd() ? State::Unknown : it->state;
}

void ThumbnailLoader::Clear()
{
    pool_.clear();
    entries_.clear();
}

void ThumbnailLoader::WaitForDone()
{
    // Results are queued, so states can stay Pending until the event loop runs.
    pool_.waitForDone();
}

void ThumbnailLoader::finish(const QString& file, const QImage& image)
{
    const auto it = entries_.find(file);
    if (it == entries_.end()) {
        return; // cleared meanwhile
    }
    it->state = image.isNull() ? State::Failed : State::Ready;
    it->image = image;
    // Last, so a slot can already fetch the picture or clear the table.
    emit ready(file);
}

} // namespace halyard
