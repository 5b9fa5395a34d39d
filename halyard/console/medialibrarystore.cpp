/*
 * Runs a media library kept as plain files: stored videos, pictures and rendered messages in three
 * folders, with a text index of records for each. An import checks its source, reserves a stored
 * name under the library lock, copies or renders the file with the lock free, then appends its
 * record under the lock again. Deletes and the start-up checks change an index through
 * changeIndex, which also refreshes the records in memory. The pending format, extension and audio
 * must be set before a video or picture import, since its name and record are built from them.
 */
#include "halyard/console/medialibrarystore.h"

#include "corvane/controls/prompts.h"
#include "corvane/publish/excheckmediadb.h"
#include "corvane/publish/exdelmedia.h"
#include "halyard/console/medialibraryleftovers.h"
#include "halyard/console/medialibrarylock.h"
#include "halyard/console/mediarecord.h"
#include "halyard/shell/stringtable.h"
#include "tessel/config/atomicfile.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/core/seams.h"
#include "tessel/media/mediainspection.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace halyard {

namespace {

constexpr int kWordBuffer = 32;
// Compared with width times height; neither side has a limit of its own. 1560 x 1000 makes exactly
// 1560000 and passes, 1300 x 1201 makes 1561300 and is refused.
constexpr long long kPixelLimit = 1560000; // 1300 x 1200
// In milliseconds: a full second, because the time in a stored name changes once a second.
constexpr int kDropPause = 1000;
// How long an import waits for a stored name of its own (one per second).
constexpr int kNameWaits = 5;
// The orphans one message names at most.
constexpr std::size_t kOrphansTold = 10;

void tell(const QString& text, const QString& caption = corvane::Prompts::ApplicationTitle())
{
    corvane::Prompts::Tell(text, caption);
}

// text is marked with QT_TRANSLATE_NOOP in the class's context.
void warn(const char* text)
{
    tell(MediaLibraryStore::tr(text), StringTable::Text(3));
}

// These tables, and the field tables below, are indexed by the Kind value, so their order must
// stay Video 0, Picture 1, Message 2.
const char* const kFolders[] = {"video", "pic", "txt"};
const char* const kIndexes[] = {"video.db", "pic.db", "txt.db"};
// The size field and the source field of a record, by kind.
constexpr int kSizeField[] = {4, 6, 6};
// Field 0 is the record number that keepRecord puts in front. The source is third in ImportVideo's
// list and so field 3, but fifth for pictures and messages, whose width and height come before it.
// Reordering an import's list means changing these numbers too.
constexpr int kSourceField[] = {3, 5, 5};

std::string extensionOf(const std::string& path)
{
    // The folders are cut off first, so that a dot in one of them is not taken for the extension:
    // "/a.b/clip" gives empty text, "/a.b/clip.MPG" gives "MPG". Case is kept.
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

bool oneOf(const std::string& text, std::initializer_list<const char*> words)
{
    // The match is exact, case included, so a list must spell out each form it accepts: addVideo
    // takes "mpg" and "MPG" but not "Mpg".
    for (const char* word : words) {
        if (text == word) {
            return true;
        }
    }
    return false;
}

// A record keeps its fields apart with "|" and its lines apart with line
// ends, so a path holding one of them cannot be stored.
bool storable(const std::string& path)
{
    return path.find_first_of("|\r\n") == std::string::npos;
}

// The size of a stored file that can be opened; what is not a regular file
// (a FIFO put there) has none and never blocks.
bool fileSize(const std::string& path, std::uint64_t& size)
{
    // Type and size are both asked of the open descriptor, so they describe the same file even if
    // the path is replaced meanwhile. On failure size keeps its old value; the video and picture
    // imports start it at 0 for that reason.
    const tessel::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info
    {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    size = static_cast<std::uint64_t>(info.st_size);
    return true;
}

// Removes a name marker when the import is over, whatever its end.
struct NameMarker
{
    std::string path;
    tessel::UniqueFd fd;
    NameMarker(std::string markerPath, tessel::UniqueFd markerFd)
        : path(std::move(markerPath)), fd(std::move(markerFd))
    {}
    // The name goes first and the descriptor closes after this body, which frees its lock. In the
    // other order another process could find the marker unlocked and take the import for a dead
    // one.
    ~NameMarker()
    {
        if (fd.valid()) {
            ::unlink(path.c_str());
        }
    }
    // A copy would unlink the path at its own end, while the import still needs the name.
    NameMarker(const NameMarker&) = delete;
    NameMarker& operator=(const NameMarker&) = delete;
};

std::tm localNow()
{
    const std::time_t now = tessel::Now();
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

} // namespace

MediaLibraryStore::MediaLibraryStore(const std::string& root)
{
    SetRoot(root);
}

void MediaLibraryStore::SetRoot(const std::string& root)
{
    // An empty root stays empty, which makes the library folder "media_db" relative to the working
    // directory. Records already in memory are not reloaded here; LoadMediaLibrary does that.
    root_ = root;
    if (!root_.empty() && root_.back() != '/') {
        root_ += '/';
    }
}

std::string MediaLibraryStore::IndexFile(Kind kind) const
{
    return LibraryFolder() + "/" + kIndexes[kind];
}

std::string MediaLibraryStore::Folder(Kind kind) const
{
    return LibraryFolder() + "/" + kFolders[kind];
}

std::string MediaLibraryStore::StoredPath(Kind kind, const std::string& storedName) const
{
    return Folder(kind) + "/" + storedName;
}

MediaLibraryStore::Kind MediaLibraryStore::KindOfView(const std::string& viewName)
{
    if (viewName == "picture") {
        return Picture;
    }
    if (viewName == "txt") {
        return Message;
    }
    return Video;
}

int MediaLibraryStore::KindOfStoredName(const std::string& storedName)
{
    // The second digit is the Kind value plus one: "02061027080509.jpg" gives '2' - '1' = 1,
    // Picture. Nothing after the first two characters is examined.
    if (storedName.size() < 2 || storedName[0] != '0' || storedName[1] < '1' ||
        storedName[1] > '3') {
        return -1;
    }
    return storedName[1] - '1';
}

std::vector<std::string> MediaLibraryStore::SplitRecord(const std::string& record)
{
    return MediaRecord::Split(record);
}

bool MediaLibraryStore::readIndex(Kind kind, std::vector<std::string>& records, bool* missing) const
{
    records.clear();
    std::string bytes;
    const bool read = tessel::ReadWholeFile(IndexFile(kind), bytes);
    struct stat info
    {};
    // lstat looks at the name itself, so a link that leads nowhere counts as present but
    // unreadable, not as absent. The difference matters: an absent index reads as empty and may be
    // written anew, an unreadable one makes changeIndex and keepRecord stop before they overwrite
    // it.
    const bool absent = !read && ::lstat(IndexFile(kind).c_str(), &info) != 0 && errno == ENOENT;
    if (missing != nullptr) {
        *missing = absent;
    }
    if (!read) {
        return absent;
    }
    records = tessel::SplitLines(bytes, true);
    return true;
}

void MediaLibraryStore::LoadMediaLibrary()
{
    for (auto& records : records_) {
        records.clear();
    }
    // The workspace comes first, as the lock and the clean-up both work on its library folder. The
    // indexes are read last; one that cannot be read leaves its kind empty in memory.
    tessel::CConsoleConfig::EnsureWorkspace(root_);
    removeStaleTemporaries();
    for (Kind kind : {Message, Picture, Video}) {
        readIndex(kind, records_[kind]);
    }
}

void MediaLibraryStore::removeStaleTemporaries() const
{
    const MediaLibraryLock lock(LibraryFolder());
    // Without the lock the clean-up is skipped, not forced; stale files then wait for a later
    // load.
    if (lock.Held()) {
        MediaLibraryLeftovers::RemoveStale(LibraryFolder(),
                                           {Folder(Video), Folder(Picture), Folder(Message)});
    }
}

std::vector<std::string> MediaLibraryStore::OrphanFiles() const
{
    std::vector<std::string> orphans;
    for (Kind kind : {Video, Picture, Message}) {
        // Compared with the index on disk, not with the records in memory, so that files another
        // process has imported since the last load are not reported.
        std::vector<std::string> records;
        readIndex(kind, records);
        for (const std::string& name : MediaLibraryLeftovers::Orphans(Folder(kind), records)) {
            orphans.push_back(std::string(kFolders[kind]) + "/" + name);
        }
    }
    return orphans;
}

void MediaLibraryStore::ReportOrphanFiles() const
{
    const std::vector<std::string> orphans = OrphanFiles();
    if (orphans.empty()) {
        return;
    }
    QString names;
    // With 12 orphans the message lists the first ten and then "..."; with exactly ten there are
    // no dots.
    for (std::size_t i = 0; i < orphans.size() && i < kOrphansTold; ++i) {
        names += QStringLiteral("\n") + QString::fromStdString(orphans[i]);
    }
    if (orphans.size() > kOrphansTold) {
        names += QStringLiteral("\n...");
    }
    tell(tr("These files of the media library belong to no record; they were kept:") + names);
}

bool MediaLibraryStore::writeIndex(Kind kind, const std::vector<std::string>& records) const
{
    // Every record ends in CR LF, the last one included. No records at all give an empty file,
    // which still exists and so does not read as missing.
    std::string bytes;
    for (const std::string& record : records) {
        bytes += record;
        bytes += "\r\n";
    }
    return tessel::WriteFileAtomic(IndexFile(kind), bytes);
}

bool MediaLibraryStore::changeIndex(Kind kind,
                                    const std::function<void(std::vector<std::string>&)>& change)
{
    // Held from the read to the write, or a change made by another process in between would be
    // lost. The callback runs under it, so it must neither open a dialog nor call anything that
    // takes the lock: flock treats a second open of the folder as another holder, even within one
    // process.
    const MediaLibraryLock lock(LibraryFolder());
    std::vector<std::string> records;
    if (!lock.Held() || !readIndex(kind, records)) {
        return false;
    }
    // Set before the change is applied, so that after a failed write the memory shows what the
    // file still holds.
    records_[kind] = records;
    change(records);
    if (!writeIndex(kind, records)) {
        return false;
    }
    records_[kind] = std::move(records);
    return true;
}

std::string MediaLibraryStore::NextMediaIndex(const std::string& indexFile) const
{
    // Read without the lock, so another process may use the number first. keepRecord does not rely
    // on this method; it works out its own number while it holds the lock.
    std::ifstream in(indexFile, std::ios::binary);
    if (!in) {
        tell(QString::fromLocal8Bit(std::strerror(errno)));
        return {};
    }
    // The last record: a stray empty line must not restart the numbering.
    std::string last;
    for (std::string line; std::getline(in, line);) {
        // getline cuts at the line feed only, and writeIndex ends lines with CR LF. Without this
        // an empty line would still hold a carriage return and pass for a record.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            last = line;
        }
    }
    const auto next = MediaRecord::IndexAfter(last);
    if (!next) {
        tell(fullText());
        return {};
    }
    return *next;
}

QString MediaLibraryStore::fullText()
{
    return tr("The library's index already holds record 99999, the last number it can give; "
              "delete records no longer needed before adding more.");
}

std::string MediaLibraryStore::Timestamp()
{
    const std::tm local = localNow();
    char text[32];
    // Two digits for each part, year first: 27 October 2006, 08:05:09 gives "061027080509". The
    // fixed width makes names with the same prefix sort by time.
    std::strftime(text, sizeof text, "%y%m%d%H%M%S", &local);
    return text;
}

std::string MediaLibraryStore::DateText()
{
    const std::tm local = localNow();
    char text[64];
    // tm_mon counts from 0 and tm_year from 1900, hence the additions. Nothing is padded with
    // zeros, unlike in Timestamp.
    std::snprintf(text, sizeof text, "%d/%d/%d  %d:%d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900, local.tm_hour, local.tm_min);
    return text;
}

std::vector<std::vector<std::string>> MediaLibraryStore::ShowRows(Kind kind) const
{
    std::vector<std::vector<std::string>> rows;
    const auto columns = static_cast<std::size_t>(ColumnCount(kind));
    const auto source = static_cast<std::size_t>(kSourceField[kind]);
    rows.reserve(records_[kind].size());
    for (const std::string& record : records_[kind]) {
        std::vector<std::string> fields = SplitRecord(record);
        // The source is the last column shown for each kind: field 3 of 4 for videos, field 5 of 6
        // for the others. A change of the column count must keep it inside the cut, or its path is
        // never shortened and shown.
        fields.resize(std::min(fields.size(), columns));
        if (fields.size() > source) {
            fields[source] = MediaRecord::SourceName(fields[source]);
        }
        rows.push_back(std::move(fields));
    }
    return rows;
}

void MediaLibraryStore::SetPending(const std::string& format, const std::string& extension,
                                   const std::string& audio)
{
    // The values stay until the next call, so a video or picture import without a fresh one would
    // take over the format and extension of the file before. ImportMessage uses none of them.
    format_ = format;
    extension_ = extension;
    audio_ = audio;
}

bool MediaLibraryStore::reserveName(Kind kind, const std::string& prefix, const std::string& suffix,
                                    std::string& stored, std::string& date,
                                    tessel::UniqueFd& marker)
{
    // Six tries at most: the limit is tested after a try, so waited 0 to 4 each lead to a pause
    // and 5 gives up.
    for (int waited = 0;; ++waited) {
        {
            // Covers both the check that the name is free and the creation of the marker, so that
            // two processes cannot settle on the same name. The block ends before the pause below,
            // which leaves the lock free for others meanwhile.
            const MediaLibraryLock lock(LibraryFolder());
            if (!lock.Held()) {
                return false;
            }
            std::vector<std::string> records;
            // The result is not needed: an unreadable index counts as empty here, and keepRecord
            // later refuses to add to it.
            readIndex(kind, records);
            stored = prefix + Timestamp() + suffix;
            date = DateText();
            struct stat info
            {};
            // A name is taken when a record has it, even if its file is gone, or when something
            // lies at its path. The exclusive create below adds the third case, the marker of an
            // import still running.
            if (!MediaRecord::Names(records, stored) &&
                ::lstat(StoredPath(kind, stored).c_str(), &info) != 0 && errno == ENOENT) {
                // The marker holds the name for the import's whole length,
                // a copy of minutes included, without holding the lock.
                const std::string path =
                    Folder(kind) + "/" + MediaLibraryLeftovers::MarkerName(stored);
                // Readable by whoever shares the workspace, so that their
                // clean-up can tell a running import from a killed one.
                marker.reset(::open(path.c_str(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
                if (marker.valid()) {
                    ::flock(marker.get(), LOCK_EX | LOCK_NB);
                    return true;
                }
                // An existing marker means that the name is in use, and the next second may be
                // free. Other errors, such as a folder that cannot be written, would not pass with
                // waiting.
                if (errno != EEXIST) {
                    return false;
                }
            }
        }
        // Stored names are unique to the second: the next one.
        if (waited == kNameWaits) {
            return false;
        }
        wait(1000);
    }
}

bool MediaLibraryStore::keepRecord(Kind kind, const std::vector<std::string>& fields,
                                   const std::string& storedFile)
{
    // These carry the outcome out of the locked block, so that messages and clean-up can follow
    // once the lock is released. If the lock is not obtained or the index cannot be read, all keep
    // their start values and the import ends as failed.
    std::string unreadable;
    bool kept = false;
    bool full = false;
    {
        const MediaLibraryLock lock(LibraryFolder());
        std::vector<std::string> records;
        bool missing = false;
        // Read afresh: another process may have added or removed records
        // since this one read the index.
        if (lock.Held() && readIndex(kind, records, &missing)) {
            std::string index;
            if (missing) {
                unreadable = std::strerror(ENOENT);
            } else {
                // An empty index passes empty text, so the numbering starts afresh. No value comes
                // back when the last record already has 99999.
                const auto next =
                    MediaRecord::IndexAfter(records.empty() ? std::string() : records.back());
                full = !next;
                index = next.value_or(std::string());
            }
            std::vector<std::string> record{index};
            record.insert(record.end(), fields.begin(), fields.end());
            // Memory takes over the file's records before the new one is added, so a failed write
            // does not leave a record in memory that the disk lacks.
            records_[kind] = records;
            records.push_back(MediaRecord::Join(record));
            // A full index is not written at all, whatever the record built above holds.
            kept = !full && writeIndex(kind, records);
            if (kept) {
                records_[kind] = std::move(records);
            }
        }
    }
    if (full) {
        ::unlink(storedFile.c_str());
        tell(fullText(), tr("information"));
        return false;
    }
    // Messages only once the lock is free: a message box may stay open long.
    if (!unreadable.empty()) {
        tell(QString::fromLocal8Bit(unreadable.c_str()));
    }
    if (kept) {
        return true;
    }
    // An index that cannot take the record: neither the record nor its file
    // stays, and the operator learns that the import failed.
    ::unlink(storedFile.c_str());
    tell(tr("failed"), tr("information"));
    return false;
}

bool MediaLibraryStore::copyInto(const std::string& from, const std::string& to)
{
    // The hook takes the place of the plain copy when it is set. A cancelled copy differs from a
    // failed one in its message alone; the caller gets false for both and adds no record.
    const MediaFileCopy::Result result =
        hooks_.copy ? hooks_.copy(from, to) : MediaFileCopy::Copy(from, to);
    if (result == MediaFileCopy::Result::Done) {
        return true;
    }
    tell(result == MediaFileCopy::Result::Cancelled ? tr("cancel") : tr("failed"),
         tr("information"));
    return false;
}

bool MediaLibraryStore::ImportVideo(const std::string& source)
{
    // Only a regular file, not through a link: a FIFO would block the
    // console and a link could publish a file nobody chose.
    if (!tessel::OpenRegularFile(source).valid()) {
        tell(tr("open file failure"));
        return false;
    }
    std::string stored;
    std::string date;
    tessel::UniqueFd markerFd;
    if (!reserveName(Video, "01", "." + extension_, stored, date, markerFd)) {
        tell(tr("failed"), tr("information"));
        return false;
    }
    // Lives to the end of the function, past keepRecord, so the name stays marked until its record
    // is written. If it went earlier, another process could see a stored file with neither marker
    // nor record.
    const NameMarker marker(Folder(Video) + "/" + MediaLibraryLeftovers::MarkerName(stored),
                            std::move(markerFd));
    const std::string target = StoredPath(Video, stored);
    if (!copyInto(source, target)) {
        // No record names a file that was never stored.
        return false;
    }
    // The size of what was copied: the source as it was when the copy began.
    std::uint64_t size = 0;
    fileSize(target, size);
    // With the number in front, the stored name becomes field 1, the source field 3 and the size
    // field 4, as kSourceField and kSizeField expect. Deletes and look-ups compare field 1.
    return keepRecord(
        Video, {stored, format_, source, std::to_string(size), date, format_, "", audio_}, target);
}

bool MediaLibraryStore::ImportPicture(const std::string& source)
{
    // The picture is read from the file that was checked to be a regular one.
    tessel::UniqueFd fd = tessel::OpenRegularFile(source);
    QImage image;
    if (fd.valid()) {
        QFile file;
        // DontCloseHandle leaves the descriptor to fd, which closes it once, below. If QFile
        // closed it as well, the second close could hit a descriptor opened since by another part
        // of the program.
        if (file.open(fd.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
            image = QImageReader(&file).read();
        }
    }
    fd.reset();
    if (image.isNull()) {
        warn(QT_TRANSLATE_NOOP("halyard::MediaLibraryStore", "Can't open the image file!"));
        return false;
    }
    // Widened before the multiplication, as the product of two int sides can overflow: 50000 x
    // 50000 is 2500000000, beyond a 32-bit int.
    const long long pixels = static_cast<long long>(image.width()) * image.height();
    if (pixels > kPixelLimit) {
        warn(QT_TRANSLATE_NOOP("halyard::MediaLibraryStore",
                               "The picture size is over the limation 1300x1200"));
        return false;
    }
    // Checked again because the copy goes by path, not by the descriptor read above, and the file
    // may have been replaced since.
    if (!tessel::OpenRegularFile(source).valid()) {
        tell(tr("open file default"));
        return false;
    }
    std::string stored;
    std::string date;
    tessel::UniqueFd markerFd;
    if (!reserveName(Picture, "02", "." + extension_, stored, date, markerFd)) {
        tell(tr("failed"), tr("information"));
        return false;
    }
    const NameMarker marker(Folder(Picture) + "/" + MediaLibraryLeftovers::MarkerName(stored),
                            std::move(markerFd));
    const std::string target = StoredPath(Picture, stored);
    if (!copyInto(source, target)) {
        return false;
    }
    std::uint64_t size = 0;
    fileSize(target, size);
    // Width and height come before the source, which puts the source in field 5 and the size in
    // field 6. Both sides are those of the decoded image, while the size is that of the stored
    // copy.
    return keepRecord(Picture,
                      {stored, format_, std::to_string(image.width()),
                       std::to_string(image.height()), source, std::to_string(size), date},
                      target);
}

bool MediaLibraryStore::ImportMessage(const std::string& textFile,
                                      const std::string& sourceForRecord)
{
    // A text file that cannot be read gives no picture and no message; a
    // link or a FIFO is not read at all.
    if (!tessel::OpenRegularFile(textFile).valid()) {
        return false;
    }
    std::string stored;
    std::string date;
    tessel::UniqueFd markerFd;
    if (!reserveName(Message, "03", ".jpg", stored, date, markerFd)) {
        tell(tr("failed"), tr("information"));
        return false;
    }
    const NameMarker marker(Folder(Message) + "/" + MediaLibraryLeftovers::MarkerName(stored),
                            std::move(markerFd));
    const std::string picture = StoredPath(Message, stored);
    // Rendered beside its place under a hidden name, so that a failed or
    // killed rendering never leaves a half picture under a stored name.
    std::string rendered = Folder(Message) + "/." + stored + ".part-XXXXXX.jpg";
    // The 4 is the length of ".jpg", the part after the six X's; another suffix needs another
    // number. The call writes the chosen name back into rendered, which must therefore happen
    // before the name is used.
    tessel::UniqueFd renderedFd(::mkostemps(rendered.data(), 4, O_CLOEXEC));
    if (!renderedFd.valid()) {
        tell(tr("failed"), tr("information"));
        return false;
    }
    // Removes the hidden file on each return below. Declared after marker, it is destroyed before
    // it, so the stored name stays marked until the hidden file is gone.
    const NameMarker renderedFile(rendered, std::move(renderedFd));
    ::fchmod(renderedFile.fd.get(), tessel::NewFileMode());
    ::flock(renderedFile.fd.get(), LOCK_EX | LOCK_NB);
    if (hooks_.textPicture) {
        hooks_.textPicture(textFile, rendered);
    }
    // The renderer's result is not looked at; the picture itself decides. Without a hook, or when
    // nothing usable was drawn, the file has no valid size and the import ends here without a
    // message.
    QImageReader reader(QString::fromStdString(rendered));
    const QSize size = reader.size();
    if (!size.isValid()) {
        return false;
    }
    std::uint64_t bytes = 0;
    if (!fileSize(rendered, bytes)) {
        warn(QT_TRANSLATE_NOOP("halyard::MediaLibraryStore", "Can't find the message file!"));
        return false;
    }
    // The name is this import's (marked above): a link never replaces a file.
    if (::link(rendered.c_str(), picture.c_str()) != 0 &&
        (errno == EEXIST || ::rename(rendered.c_str(), picture.c_str()) != 0)) {
        // Reached when the stored name already exists, or when both the link and the rename
        // failed. The rename serves file systems without hard links; it is not tried after EEXIST
        // because it would replace the existing file.
        tell(tr("failed"), tr("information"));
        return false;
    }
    // After a link the picture has two names, and renderedFile takes the hidden one away; after a
    // rename its unlink finds nothing to remove. The source named is the text file unless the
    // caller gave another path.
    return keepRecord(Message,
                      {stored, "jpg", std::to_string(size.width()), std::to_string(size.height()),
                       sourceForRecord.empty() ? textFile : sourceForRecord, std::to_string(bytes),
                       date},
                      picture);
}

bool MediaLibraryStore::addVideo(const std::string& path, Origin origin)
{
    const std::string extension = extensionOf(path);
    // Tested before the file is probed, for drops and dialog alike. A path with "|" or a line end
    // gets the same message, since its record could not be split again.
    if (!oneOf(extension,
               {"mpg", "mpeg", "MPEG", "MPG", "vob", "mp3", "mp4", "m4v", "divx", "m2p", "avi"}) ||
        !storable(path)) {
        tell(StringTable::Text(9));
        return false;
    }
    std::array<char, kWordBuffer> video{};
    std::array<char, kWordBuffer> audio{};
    tessel::GetMediaTypeEx(path.c_str(), video.data(), audio.data(), kWordBuffer);
    std::string format = video.data();
    std::string sound = audio.data();
    // The word for a type the probe does not know. A drop is refused at once; from the dialog a
    // .vob file goes on after the warning as mpeg2 with ac3, which the last step below turns into
    // the format "vob".
    if (format == "null") {
        if (origin == Origin::Drop) {
            warn(QT_TRANSLATE_NOOP("halyard::MediaLibraryStore", "Video Format not Supported"));
            return false;
        }
        warn(QT_TRANSLATE_NOOP("halyard::MediaLibraryStore",
                               "The Video Format may not be supported!"));
        if (extension != "vob") {
            return false;
        }
        format = "mpeg2";
        sound = "ac3";
    }
    if (format.compare(0, 7, "bitrate") == 0) {
        // The text starts with the seven letters of "bitrate", so it is long enough for its last
        // six characters, which the message shows.
        const std::string rate = format.size() > 6 ? format.substr(format.size() - 6) : format;
        tell(tr("Bit Rate over %1 is too high to play!").arg(QString::fromStdString(rate)),
             tr("Warning"));
        return false;
    }
    if (sound == "pcm") {
        warn(QT_TRANSLATE_NOOP("halyard::MediaLibraryStore",
                               "The Audio Format is not supported(PCM)!"));
        return false;
    }
    // Must follow the checks above, which look at the probe's own words. A .mpg file holding mpeg2
    // and ac3 is also recorded as "vob", while its stored name keeps the extension "mpg".
    if (format == "mpeg2" && sound == "ac3") {
        format = "vob";
    }
    SetPending(format, extension, sound);
    return ImportVideo(path);
}

bool MediaLibraryStore::addPicture(const std::string& path, Origin origin)
{
    // The list of extensions applies to drops only; from the dialog any extension passes and
    // ImportPicture decides by decoding. The path must be storable either way.
    const std::string extension = extensionOf(path);
    if ((origin == Origin::Drop &&
         !oneOf(extension, {"jpg", "bmp", "jpeg", "JPG", "BMP", "JPEG"})) ||
        !storable(path)) {
        tell(StringTable::Text(9));
        return false;
    }
    SetPending(extension, extension);
    return ImportPicture(path);
}

bool MediaLibraryStore::addMessage(const std::string& path, Origin origin)
{
    // As with pictures, the extension counts for drops only. SetPending is not called, because a
    // message is stored as "jpg" whatever its text file is called.
    if ((origin == Origin::Drop && extensionOf(path) != "txt") || !storable(path)) {
        tell(StringTable::Text(9));
        return false;
    }
    return ImportMessage(path);
}

bool MediaLibraryStore::AddFile(Kind kind, const std::string& path, Origin origin)
{
    switch (kind) {
    case Video:
        return addVideo(path, origin);
    case Picture:
        return addPicture(path, origin);
    case Message:
        return addMessage(path, origin);
    }
    return false;
}

void MediaLibraryStore::wait(int milliseconds)
{
    if (hooks_.wait) {
        hooks_.wait(milliseconds);
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

int MediaLibraryStore::DropFiles(Kind kind, const std::vector<std::string>& paths)
{
    int imported = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // The first refusal ends the drop and leaves what came before it in the library: of three
        // files with the second refused, 1 is returned and the third is not tried.
        if (!AddFile(kind, paths[i], Origin::Drop)) {
            break;
        }
        ++imported;
        // Stored names are unique to the second only.
        if (i + 1 < paths.size()) {
            wait(kDropPause);
        }
    }
    return imported;
}

bool MediaLibraryStore::NewMessage(const std::string& fileName, const std::string& text)
{
    // The text goes to a fresh file of its own: a typed name never reaches
    // outside the library nor overwrites one of its files (an index, say).
    std::string temporary = LibraryFolder() + "/.message-XXXXXX";
    // The typed name is stored as the record's source, so it must not be empty, break the record
    // or contain a "/". A refused name gives -1 and takes the same path as a file that could not
    // be created.
    tessel::UniqueFd fd(fileName.empty() || !storable(fileName) ||
                                fileName.find('/') != std::string::npos
                            ? -1
                            : ::mkostemp(temporary.data(), O_CLOEXEC));
    // Removed at the end whatever happens; locked meanwhile, so that the
    // clean-up of another process leaves it alone.
    const NameMarker file(temporary, std::move(fd));
    bool written = file.fd.valid();
    if (written) {
        ::fchmod(file.fd.get(), tessel::NewFileMode());
        ::flock(file.fd.get(), LOCK_EX | LOCK_NB);
        const char* data = text.data();
        std::size_t left = text.size();
        // write may take only part of the data, so the loop moves on by what was taken. Empty text
        // skips the loop and counts as written.
        while (left > 0) {
            const ssize_t n = ::write(file.fd.get(), data, left);
            if (n <= 0) {
                written = false;
                break;
            }
            data += n;
            left -= static_cast<std::size_t>(n);
        }
    }
    if (!written) {
        warn(QT_TRANSLATE_NOOP("halyard::MediaLibraryStore", "Create temporary file error!!"));
        return false;
    }
    // file outlives this call, so the text is still there while it is rendered. The record names
    // the typed file name below the library folder, though no file is created under it, so a view
    // shows that name instead of the temporary one.
    return ImportMessage(temporary, LibraryFolder() + "/" + fileName);
}

bool MediaLibraryStore::DeleteMedia(Kind kind, const std::string& storedName, bool confirm)
{
    // The name is joined to a folder and then unlinked, so it must be one plain file name; a "/"
    // or ".." would lead out of that folder.
    if (storedName.empty() || storedName.find('/') != std::string::npos || storedName == "." ||
        storedName == "..") {
        return false;
    }
    if (confirm && !corvane::Prompts::AskOkCancel(StringTable::Text(7), tr("Vexo"))) {
        return false;
    }
    const std::string stored = StoredPath(kind, storedName);
    // Read-only is cleared; no other permission changes.
    struct stat info
    {};
    // The mask keeps the permission bits and drops the file type: 0444 becomes 0644.
    if (::stat(stored.c_str(), &info) == 0) {
        ::chmod(stored.c_str(), (info.st_mode & 07777) | S_IWUSR);
    }
    if (hooks_.releasePreviews) {
        hooks_.releasePreviews();
    }
    // A file already gone counts as deleted. For pictures and messages one more try follows after
    // the previews are released again; a video gets a single try.
    if (::unlink(stored.c_str()) != 0 && errno != ENOENT && kind != Video) {
        if (hooks_.releasePreviews) {
            hooks_.releasePreviews();
        }
        ::unlink(stored.c_str());
    }
    // The record goes last. If the process stops before that, the record names a missing file,
    // which CheckMediaFiles drops at the next start.
    ExDelMedia(storedName, root_ + "programs");
    if (hooks_.removeMedia) {
        hooks_.removeMedia(storedName);
    }
    // The index is chosen by the name's prefix, not by the kind passed in, which settles the
    // folder. A name such as "clip.avi" belongs to no index, so the work ends with its file and
    // references.
    const int recordKind = KindOfStoredName(storedName);
    if (recordKind < 0) {
        return true;
    }
    changeIndex(static_cast<Kind>(recordKind), [&](std::vector<std::string>& records) {
        std::erase_if(records, [&](const std::string& record) {
            const std::vector<std::string> fields = SplitRecord(record);
            return fields.size() > 1 && fields[1] == storedName;
        });
    });
    return true;
}

void MediaLibraryStore::CheckMediaFiles()
{
    for (Kind kind : {Video, Picture, Message}) {
        std::vector<std::string> missing;
        // 1 means that there is nothing to report for this kind. Otherwise missing holds the
        // records whose files are gone.
        if (ExCheckMediaDB(Folder(kind), IndexFile(kind), missing) == 1) {
            continue;
        }
        const QString tail = kind == Message ? tr(" is ont exist,so it will be clear from list")
                                             : tr(" is not exist,so it will be clear from list");
        for (const std::string& record : missing) {
            const std::vector<std::string> fields = SplitRecord(record);
            const std::string name = fields.size() > 1 ? fields[1] : std::string();
            // Told before changeIndex takes the lock, as the message may stay open for long. The
            // record is then matched by its whole text in an index read afresh, so one rewritten
            // by another process meanwhile stays.
            tell(QString::fromStdString(name) + tail);
            changeIndex(kind,
                        [&](std::vector<std::string>& records) { std::erase(records, record); });
        }
    }
    // Runs last, so that pictures already gone have been reported by name; it would drop their
    // records silently.
    RefreshPictureSizes();
}

void MediaLibraryStore::RefreshPictureSizes()
{
    // The view shows what the file now holds.
    changeIndex(Picture, [this](std::vector<std::string>& records) {
        // Built anew, in the same order, instead of erasing in place. A record too short to have a
        // size field is left out as well. The index is written back even when no size has changed.
        std::vector<std::string> sized;
        for (const std::string& record : records) {
            std::vector<std::string> fields = SplitRecord(record);
            std::uint64_t size = 0;
            if (fields.size() <= static_cast<std::size_t>(kSizeField[Picture]) ||
                !fileSize(StoredPath(Picture, fields[1]), size)) {
                continue;
            }
            fields[static_cast<std::size_t>(kSizeField[Picture])] = std::to_string(size);
            sized.push_back(MediaRecord::Join(fields));
        }
        records = std::move(sized);
    });
}

void MediaLibraryStore::BuildMediaNameMap(std::map<std::string, std::string>& names) const
{
    names.clear();
    for (int kind = 0; kind < KindCount; ++kind) {
        for (const std::string& record : records_[kind]) {
            const std::vector<std::string> fields = SplitRecord(record);
            const auto source = static_cast<std::size_t>(kSourceField[kind]);
            // The source lies beyond field 1 for every kind, so this one test covers both fields.
            // Should two records share a stored name, the later one wins.
            if (fields.size() > source) {
                names[fields[1]] = fields[source];
            }
        }
    }
}

void MediaLibraryStore::FindMediaSizes(const std::vector<std::string>& storedNames,
                                       std::vector<std::string>& sizes) const
{
    // Read once for all names, not once per name. No lock is needed just to read: an index is
    // replaced in one step, so a reader gets the old content or the new.
    std::array<std::vector<std::string>, KindCount> indexes;
    for (Kind kind : {Video, Picture, Message}) {
        readIndex(kind, indexes[kind]);
    }
    for (const std::string& name : storedNames) {
        for (Kind kind : {Video, Picture, Message}) {
            const auto field = static_cast<std::size_t>(kSizeField[kind]);
            for (const std::string& record : indexes[kind]) {
                const std::vector<std::string> fields = SplitRecord(record);
                if (fields.size() > field && fields[1] == name) {
                    // Sizes are added to what the caller's vector already holds. A name without a
                    // record adds nothing and one with two records adds two, so positions need not
                    // match those in storedNames.
                    sizes.push_back(fields[field]);
                }
            }
        }
    }
}

} // namespace halyard
