#pragma once

#include "halyard/console/mediafilecopy.h"
#include "tessel/core/uniquefd.h"

#include <QCoreApplication>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace halyard {

// The media library without any widget: the three index files video.db,
// pic.db and txt.db below root/media_db, their records in memory, the
// imports with their checks and messages, deletes and the start-up check.
// Every change is written through to its index file at once (atomically),
// as a read-change-write under the library's lock: other processes (the
// console, halyardctl runs) change the same indexes.
class MediaLibraryStore
{
    Q_DECLARE_TR_FUNCTIONS(halyard::MediaLibraryStore)

public:
    enum Kind
    {
        Video = 0,
        Picture = 1,
        Message = 2
    };
    static constexpr int KindCount = 3;
    // How a file reaches the library: the file dialog or a drop.
    enum class Origin
    {
        Add,
        Drop
    };

    struct Hooks
    {
        // Renders the first line of a text file into a picture (ExTextPicture).
        std::function<int(const std::string& textFile, const std::string& picture)> textPicture;
        // Copies a file into the library, showing progress (default: no window).
        std::function<MediaFileCopy::Result(const std::string& from, const std::string& to)> copy;
        // Removes a stored name from the open program's lists (CSchedule::RemoveMedia).
        std::function<void(const std::string& storedName)> removeMedia;
        // Lets go of the previewed file before it is deleted.
        std::function<void()> releasePreviews;
        // Waits between the files of a drop (default: sleeps).
        std::function<void(int milliseconds)> wait;
    };

    // root: the workspace root, with or without its trailing "/".
    explicit MediaLibraryStore(const std::string& root = {});

    void SetRoot(const std::string& root);
    const std::string& Root() const { return root_; }
    void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    Hooks& GetHooks() { return hooks_; }

    // Creates the folders and the empty indexes where missing, removes the
    // stale hidden files of imports that were killed, and reads every
    // non-empty record of the three indexes.
    void LoadMediaLibrary();
    const std::vector<std::string>& Records(Kind kind) const { return records_[kind]; }

    // Paths: root/media_db, its index and stored-file folder of a kind.
    std::string LibraryFolder() const { return root_ + "media_db"; }
    std::string IndexFile(Kind kind) const;
    std::string Folder(Kind kind) const;
    std::string StoredPath(Kind kind, const std::string& storedName) const;
    // The kind a view name stands for: "picture", "txt", anything else video.
    static Kind KindOfView(const std::string& viewName);
    // The kind a stored name tells by its prefix ("01", "02", "03"); -1 otherwise.
    static int KindOfStoredName(const std::string& storedName);

    // Splits a record at "|": a|b| gives two fields, no "|" none at all.
    static std::vector<std::string> SplitRecord(const std::string& record);
    // The next record index of an index file: the last line's first five
    // digits plus one, five digits with leading zeros; empty text (after a
    // message) when the file cannot be opened.
    std::string NextMediaIndex(const std::string& indexFile) const;

    // The rows a view shows, in file order: the fields up to the view's
    // column count, the source path cut to its file name.
    static int ColumnCount(Kind kind) { return kind == Video ? 4 : 6; }
    std::vector<std::vector<std::string>> ShowRows(Kind kind) const;

    // The import attributes the caller sets before ImportVideo/ImportPicture.
    void SetPending(const std::string& format, const std::string& extension,
                    const std::string& audio = {});
    // The plain imports, after the checks; false when nothing was added.
    bool ImportVideo(const std::string& source);
    bool ImportPicture(const std::string& source);
    // sourceForRecord: the path the record names (the rendered file itself
    // when empty).
    bool ImportMessage(const std::string& textFile, const std::string& sourceForRecord = {});

    // A file the operator adds to the view of kind, with every check and
    // message of the file dialog (Add) or of a drop. True when imported.
    bool AddFile(Kind kind, const std::string& path, Origin origin);
    // A drop of files: each in order, one second apart, until the first one
    // that is refused. The number imported.
    int DropFiles(Kind kind, const std::vector<std::string>& paths);
    // A new message typed by the operator: written to a file, rendered and
    // imported; the file is deleted after.
    bool NewMessage(const std::string& fileName, const std::string& text);

    // Deletes a stored file of the view of kind with its record and every
    // reference to it. confirm: ask first (string 7). False when cancelled or
    // not a name of the library.
    bool DeleteMedia(Kind kind, const std::string& storedName, bool confirm);

    // The start-up check: records whose stored file is gone are reported and
    // dropped; picture sizes are brought up to date.
    void CheckMediaFiles();
    // pic.db read afresh, every size field set to its stored file's size;
    // records whose file cannot be opened are dropped.
    void RefreshPictureSizes();
    // Stored files that no record names (an import killed between storing
    // the file and writing its record), as "video/NAME" below the library
    // folder. They are reported, never deleted.
    std::vector<std::string> OrphanFiles() const;
    // One message naming them, when there are any.
    void ReportOrphanFiles() const;

    // Stored name -> the path the operator added it from.
    void BuildMediaNameMap(std::map<std::string, std::string>& names) const;
    // For each stored name, the size field of every record that has it; the
    // indexes are read afresh from disk.
    void FindMediaSizes(const std::vector<std::string>& storedNames,
                        std::vector<std::string>& sizes) const;

    // The local time of now as the stored name's twelve digits and as the
    // record's date ("27/10/2006  8:5").
    static std::string Timestamp();
    static std::string DateText();

private:
    // Said when the five digits of the record index are used up.
    static QString fullText();
    bool writeIndex(Kind kind, const std::vector<std::string>& records) const;
    // The index read afresh under the library's lock, changed and written
    // back; the records in memory become what the file holds. False when
    // the index could not be read or written.
    bool changeIndex(Kind kind, const std::function<void(std::vector<std::string>&)>& change);
    // Picks the stored name prefix + timestamp + suffix that no file, record
    // or running import has, waiting for the next second while it is taken,
    // and marks it taken (marker: an open, locked, hidden file beside it).
    bool reserveName(Kind kind, const std::string& prefix, const std::string& suffix,
                     std::string& stored, std::string& date, tessel::UniqueFd& marker);
    // Appends the record (its fields after the index) under the lock, with
    // the index that follows the file's last record; removes the stored file
    // and tells "failed" when the index cannot take it.
    bool keepRecord(Kind kind, const std::vector<std::string>& fields,
                    const std::string& storedFile);
    bool copyInto(const std::string& from, const std::string& to);
    void removeStaleTemporaries() const;
    bool addVideo(const std::string& path, Origin origin);
    bool addPicture(const std::string& path, Origin origin);
    bool addMessage(const std::string& path, Origin origin);
    // False when the index exists but cannot be read; a missing one reads
    // empty (missing, when given, tells).
    bool readIndex(Kind kind, std::vector<std::string>& records, bool* missing = nullptr) const;
    void wait(int milliseconds);

    std::string root_;
    std::array<std::vector<std::string>, KindCount> records_;
    std::string format_;
    std::string extension_;
    std::string audio_;
    Hooks hooks_;
};

} // namespace halyard
