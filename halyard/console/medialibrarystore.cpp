#include "halyard/console/medialibrarystore.h"

#include "corvane/controls/prompts.h"
#include "corvane/publish/excheckmediadb.h"
#include "corvane/publish/exdelmedia.h"
#include "halyard/shell/stringtable.h"
#include "tessel/config/atomicfile.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/core/seams.h"
#include "tessel/media/mediainspection.h"

#include <QCoreApplication>
#include <QImageReader>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace halyard {

namespace {

constexpr int kWordBuffer = 32;
constexpr long long kPixelLimit = 1560000; // 1300 x 1200
constexpr int kDropPause = 1000;

void tell(const QString& text, const QString& caption = corvane::Prompts::ApplicationTitle())
{
    corvane::Prompts::Tell(text, caption);
}

// text is marked with QT_TRANSLATE_NOOP in the class's context.
void warn(const char* text)
{
    tell(MediaLibraryStore::tr(text), StringTable::Text(3));
}

const char* const kFolders[] = {"video", "pic", "txt"};
const char* const kIndexes[] = {"video.db", "pic.db", "txt.db"};
// The size field and the source field of a record, by kind.
constexpr int kSizeField[] = {4, 6, 6};
constexpr int kSourceField[] = {3, 5, 5};

std::string extensionOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string fileNameOf(const std::string& path)
{
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool oneOf(const std::string& text, std::initializer_list<const char*> words)
{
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

bool fileSize(const std::string& path, std::uint64_t& size)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return false;
    }
    const auto end = in.tellg();
    if (end < 0) {
        return false;
    }
    size = static_cast<std::uint64_t>(end);
    return true;
}

std::tm localNow()
{
    const std::time_t now = tessel::Now();
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string join(const std::vector<std::string>& fields)
{
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += '|';
        }
        out += fields[i];
    }
    return out;
}

} // namespace

MediaLibraryStore::MediaLibraryStore(const std::string& root)
{
    SetRoot(root);
}

void MediaLibraryStore::SetRoot(const std::string& root)
{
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
    if (storedName.size() < 2 || storedName[0] != '0' || storedName[1] < '1' ||
        storedName[1] > '3') {
        return -1;
    }
    return storedName[1] - '1';
}

std::vector<std::string> MediaLibraryStore::SplitRecord(const std::string& record)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t bar = record.find('|'); bar != std::string::npos;
         bar = record.find('|', start)) {
        fields.push_back(record.substr(start, bar - start));
        start = bar + 1;
    }
    if (!fields.empty() && start < record.size()) {
        fields.push_back(record.substr(start));
    }
    return fields;
}

std::vector<std::string> MediaLibraryStore::readIndex(Kind kind) const
{
    std::vector<std::string> records;
    std::ifstream in(IndexFile(kind), std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            records.push_back(line);
        }
    }
    return records;
}

void MediaLibraryStore::LoadMediaLibrary()
{
    for (auto& records : records_) {
        records.clear();
    }
    tessel::CConsoleConfig::EnsureWorkspace(root_);
    for (Kind kind : {Message, Picture, Video}) {
        records_[kind] = readIndex(kind);
    }
}

bool MediaLibraryStore::writeIndex(Kind kind) const
{
    std::string bytes;
    for (const std::string& record : records_[kind]) {
        bytes += record;
        bytes += "\r\n";
    }
    return tessel::WriteFileAtomic(IndexFile(kind), bytes);
}

std::string MediaLibraryStore::NextMediaIndex(const std::string& indexFile) const
{
    std::ifstream in(indexFile, std::ios::binary);
    if (!in) {
        tell(QString::fromLocal8Bit(std::strerror(errno)));
        return {};
    }
    // The last record: a stray empty line must not restart the numbering.
    std::string last;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            last = line;
        }
    }
    int number = 0;
    const std::string head = last.substr(0, 5);
    if (head.size() == 5 && head.find_first_not_of("0123456789") == std::string::npos) {
        number = std::stoi(head);
    } else {
        // The leading digits, as the platform's number reading takes them.
        std::size_t digits = 0;
        while (digits < head.size() && head[digits] >= '0' && head[digits] <= '9') {
            ++digits;
        }
        number = digits == 0 ? 0 : std::stoi(head.substr(0, digits));
    }
    char text[16];
    std::snprintf(text, sizeof text, "%05d", number + 1);
    return text;
}

std::string MediaLibraryStore::Timestamp()
{
    const std::tm local = localNow();
    char text[32];
    std::strftime(text, sizeof text, "%y%m%d%H%M%S", &local);
    return text;
}

std::string MediaLibraryStore::DateText()
{
    const std::tm local = localNow();
    char text[64];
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
        fields.resize(std::min(fields.size(), columns));
        if (fields.size() > source) {
            fields[source] = fileNameOf(fields[source]);
        }
        rows.push_back(std::move(fields));
    }
    return rows;
}

void MediaLibraryStore::SetPending(const std::string& format, const std::string& extension,
                                   const std::string& audio)
{
    format_ = format;
    extension_ = extension;
    audio_ = audio;
}

bool MediaLibraryStore::keepRecord(Kind kind, const std::string& storedFile)
{
    if (writeIndex(kind)) {
        return true;
    }
    // An index that cannot take the record: neither the record nor its file
    // stays, and the operator learns that the import failed.
    records_[kind].pop_back();
    ::unlink(storedFile.c_str());
    tell(tr("failed"), tr("information"));
    return false;
}

bool MediaLibraryStore::copyInto(const std::string& from, const std::string& to)
{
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
    const std::string index = NextMediaIndex(IndexFile(Video));
    const std::string stored = "01" + Timestamp() + "." + extension_;
    const std::string date = DateText();
    std::uint64_t size = 0;
    if (!fileSize(source, size)) {
        tell(tr("open file failure"));
        return false;
    }
    if (!copyInto(source, StoredPath(Video, stored))) {
        // No record names a file that was never stored.
        return false;
    }
    records_[Video].push_back(
        join({index, stored, format_, source, std::to_string(size), date, format_, "", audio_}));
    return keepRecord(Video, StoredPath(Video, stored));
}

bool MediaLibraryStore::ImportPicture(const std::string& source)
{
    QImageReader reader(QString::fromStdString(source));
    const QImage image = reader.read();
    if (image.isNull()) {
        warn(QT_TRANSLATE_NOOP("halyard::MediaLibraryStore", "Can't open the image file!"));
        return false;
    }
    const long long pixels = static_cast<long long>(image.width()) * image.height();
    if (pixels > kPixelLimit) {
        warn(QT_TRANSLATE_NOOP("halyard::MediaLibraryStore",
                               "The picture size is over the limation 1300x1200"));
        return false;
    }
    const std::string index = NextMediaIndex(IndexFile(Picture));
    const std::string stored = "02" + Timestamp() + "." + extension_;
    const std::string date = DateText();
    std::uint64_t size = 0;
    if (!fileSize(source, size)) {
        tell(tr("open file default"));
        return false;
    }
    if (!copyInto(source, StoredPath(Picture, stored))) {
        return false;
    }
    records_[Picture].push_back(
        join({index, stored, format_, std::to_string(image.width()), std::to_string(image.height()),
              source, std::to_string(size), date}));
    return keepRecord(Picture, StoredPath(Picture, stored));
}

bool MediaLibraryStore::ImportMessage(const std::string& textFile,
                                      const std::string& sourceForRecord)
{
    const std::string index = NextMediaIndex(IndexFile(Message));
    const std::string stored = "03" + Timestamp() + ".jpg";
    const std::string date = DateText();
    const std::string picture = StoredPath(Message, stored);
    if (hooks_.textPicture) {
        hooks_.textPicture(textFile, picture);
    }
    QImageReader reader(QString::fromStdString(picture));
    const QSize size = reader.size();
    if (!size.isValid()) {
        // Whatever the renderer left there is no picture of the library.
        ::unlink(picture.c_str());
        return false;
    }
    std::uint64_t bytes = 0;
    if (!fileSize(picture, bytes)) {
        warn(QT_TRANSLATE_NOOP("halyard::MediaLibraryStore", "Can't find the message file!"));
        return false;
    }
    records_[Message].push_back(
        join({index, stored, "jpg", std::to_string(size.width()), std::to_string(size.height()),
              sourceForRecord.empty() ? textFile : sourceForRecord, std::to_string(bytes), date}));
    return keepRecord(Message, picture);
}

bool MediaLibraryStore::addVideo(const std::string& path, Origin origin)
{
    const std::string extension = extensionOf(path);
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
    if (format == "mpeg2" && sound == "ac3") {
        format = "vob";
    }
    SetPending(format, extension, sound);
    return ImportVideo(path);
}

bool MediaLibraryStore::addPicture(const std::string& path, Origin origin)
{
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
    const int fd =
        fileName.empty() || !storable(fileName) || fileName.find('/') != std::string::npos
            ? -1
            : ::mkostemp(temporary.data(), O_CLOEXEC);
    bool written = fd >= 0;
    if (written) {
        const char* data = text.data();
        std::size_t left = text.size();
        while (left > 0) {
            const ssize_t n = ::write(fd, data, left);
            if (n <= 0) {
                written = false;
                break;
            }
            data += n;
            left -= static_cast<std::size_t>(n);
        }
        written = ::close(fd) == 0 && written;
    }
    if (!written) {
        if (fd >= 0) {
            ::unlink(temporary.c_str());
        }
        warn(QT_TRANSLATE_NOOP("halyard::MediaLibraryStore", "Create temporary file error!!"));
        return false;
    }
    const bool imported = ImportMessage(temporary, LibraryFolder() + "/" + fileName);
    ::unlink(temporary.c_str());
    return imported;
}

bool MediaLibraryStore::DeleteMedia(Kind kind, const std::string& storedName, bool confirm)
{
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
    if (::stat(stored.c_str(), &info) == 0) {
        ::chmod(stored.c_str(), (info.st_mode & 07777) | S_IWUSR);
    }
    if (hooks_.releasePreviews) {
        hooks_.releasePreviews();
    }
    if (::unlink(stored.c_str()) != 0 && errno != ENOENT && kind != Video) {
        if (hooks_.releasePreviews) {
            hooks_.releasePreviews();
        }
        ::unlink(stored.c_str());
    }
    ExDelMedia(storedName, root_ + "programs");
    if (hooks_.removeMedia) {
        hooks_.removeMedia(storedName);
    }
    const int recordKind = KindOfStoredName(storedName);
    if (recordKind < 0) {
        return true;
    }
    auto& records = records_[recordKind];
    std::erase_if(records, [&](const std::string& record) {
        const std::vector<std::string> fields = SplitRecord(record);
        return fields.size() > 1 && fields[1] == storedName;
    });
    writeIndex(static_cast<Kind>(recordKind));
    return true;
}

void MediaLibraryStore::CheckMediaFiles()
{
    for (Kind kind : {Video, Picture, Message}) {
        std::vector<std::string> missing;
        if (ExCheckMediaDB(Folder(kind), IndexFile(kind), missing) == 1) {
            continue;
        }
        const QString tail = kind == Message ? tr(" is ont exist,so it will be clear from list")
                                             : tr(" is not exist,so it will be clear from list");
        for (const std::string& record : missing) {
            const std::vector<std::string> fields = SplitRecord(record);
            const std::string name = fields.size() > 1 ? fields[1] : std::string();
            tell(QString::fromStdString(name) + tail);
            std::erase(records_[kind], record);
            writeIndex(kind);
        }
    }
    RefreshPictureSizes();
}

void MediaLibraryStore::RefreshPictureSizes()
{
    std::vector<std::string> records;
    for (const std::string& record : readIndex(Picture)) {
        std::vector<std::string> fields = SplitRecord(record);
        std::uint64_t size = 0;
        if (fields.size() <= static_cast<std::size_t>(kSizeField[Picture]) ||
            !fileSize(StoredPath(Picture, fields[1]), size)) {
            continue;
        }
        fields[static_cast<std::size_t>(kSizeField[Picture])] = std::to_string(size);
        records.push_back(join(fields));
    }
    // The view shows what the file now holds.
    records_[Picture] = std::move(records);
    writeIndex(Picture);
}

void MediaLibraryStore::BuildMediaNameMap(std::map<std::string, std::string>& names) const
{
    names.clear();
    for (int kind = 0; kind < KindCount; ++kind) {
        for (const std::string& record : records_[kind]) {
            const std::vector<std::string> fields = SplitRecord(record);
            const auto source = static_cast<std::size_t>(kSourceField[kind]);
            if (fields.size() > source) {
                names[fields[1]] = fields[source];
            }
        }
    }
}

void MediaLibraryStore::FindMediaSizes(const std::vector<std::string>& storedNames,
                                       std::vector<std::string>& sizes) const
{
    const std::array<std::vector<std::string>, KindCount> indexes = {
        readIndex(Video), readIndex(Picture), readIndex(Message)};
    for (const std::string& name : storedNames) {
        for (Kind kind : {Video, Picture, Message}) {
            const auto field = static_cast<std::size_t>(kSizeField[kind]);
            for (const std::string& record : indexes[kind]) {
                const std::vector<std::string> fields = SplitRecord(record);
                if (fields.size() > field && fields[1] == name) {
                    sizes.push_back(fields[field]);
                }
            }
        }
    }
}

} // namespace halyard
