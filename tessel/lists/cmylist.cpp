/*
 * Holds a list file as records that can be edited and written back. Reading goes through ReadFile
 * and OpenListFile to ReadFrom, which splits each content line into command words and key=value
 * parameters. Saving goes the other way: WriteWholeFile writes what FileText joins from the
 * LcToStr line of each record. Reading appends, so a list that should start afresh needs EmptyList
 * and then SetFileName first. Records are addressed by index, and moving or removing one changes
 * which record a number means.
 */
#include "tessel/lists/cmylist.h"

#include "tessel/config/atomicfile.h"
#include "tessel/lists/listmode.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string_view>
#include <sys/stat.h>
#include <utility>

namespace {

// Negative, so it cannot be mistaken for a number of records.
constexpr int kFileError = -3;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kTooLarge = "larger than the 16 MiB a list file may have";

// A fixed set, independent of the locale; std::isspace would also need a cast, because a byte
// above 127 can be a negative char.
bool IsBlank(char c)
{
    switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
        return true;
    default:
        return false;
    }
}

std::string Trimmed(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

} // namespace

CMyList::CMyList() = default;

CMyList::CMyList(std::string fileName) : m_fileName(std::move(fileName)) {}

CMyList::~CMyList() = default;

// An empty text is refused, so this cannot clear a comment. The text is kept as given: it needs
// its own leading '#', or the saved line would be read back as a record.
bool CMyList::SetComment(std::string text)
{
    if (text.empty()) {
        return false;
    }
    m_comment = std::move(text);
    return true;
}

// Gives 1 when the text was added and 0 when it was empty. A text with a space inside is one
// command here but becomes several when the saved file is read again.
int CMyList::AddCmd(int record, std::string text)
{
    ListCmd* target = GetRecord(record);
    if (target == nullptr) {
        return kNoSuchRecord;
    }
    if (text.empty()) {
        return 0;
    }
    target->commands.push_back(std::move(text));
    return 1;
}

int CMyList::AddPara(int record, std::string key, std::string value)
{
    ListCmd* target = GetRecord(record);
    if (target == nullptr) {
        return kNoSuchRecord;
    }
    target->parameters.Set(key, std::move(value));
    return 1;
}

void CMyList::TraceHashTable() const
{
#ifndef NDEBUG
    // The debug trace; release builds stay silent like the platform's.
    for (int r = 0; r < GetCount(); ++r) {
        const ListCmd& record = m_records[static_cast<std::size_t>(r)];
        for (std::size_t c = 0; c < record.commands.size(); ++c) {
            std::clog << "RNO " << r << "\tCmd[" << c << "]\t= " << record.commands[c] << '\n';
        }
        for (const auto& [key, value] : record.parameters) {
            std::clog << "RNO " << r << "\tParameter[" << key << "]\t= " << value << '\n';
        }
    }
#endif
}

// Commands come first, then the parameters. With commands "play" and "now" and parameters a=1 and
// an empty b, the order {b, a} gives "play now a=1": empty values are left out. Without an order
// they are kept, as "b=".
std::string CMyList::LcToStr(int record, const KeyOrder* order) const
{
    const ListCmd* source = GetRecord(record);
    if (source == nullptr) {
        return {};
    }
    std::string line;
    for (const auto& command : source->commands) {
        line += command;
        line += ' ';
    }
    if (order == nullptr) {
        for (const auto& [key, value] : source->parameters) {
            line += key;
            line += '=';
            line += value;
            line += ' ';
        }
    } else {
        for (const auto& key : *order) {
            const std::string* value = source->parameters.Find(key);
            if (value != nullptr && !value->empty()) {
                line += key;
                line += '=';
                line += *value;
                line += ' ';
            }
        }
    }
    // Drops the separator after the last item, along with any blanks that end the last value.
    while (!line.empty() && IsBlank(line.back())) {
        line.pop_back();
    }
    return line;
}

int CMyList::InitList()
{
    // Without trunc, in and out together neither create a missing file nor empty an existing one.
    return ReadFile(std::ios::in | std::ios::out | std::ios::binary);
}

int CMyList::InitListReadOnly()
{
    return ReadFile(std::ios::in | std::ios::binary);
}

bool CMyList::OpenListFile(const std::string& path, std::ios::openmode mode, std::ifstream& file)
{
    // Devices and pipes never end (/dev/zero) or block the reader.
    struct stat status
    {};
    if (::stat(path.c_str(), &status) != 0) {
        m_readError = "cannot be opened";
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        m_readError = "not a regular file";
        return false;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxFileSize) {
        m_readError = kTooLarge;
        return false;
    }
    file.open(path, mode);
    if (!file.is_open()) {
        m_readError = "cannot be opened";
        return false;
    }
    return true;
}

int CMyList::ReadFile(std::ios::openmode mode)
{
    m_readError.clear();
    if (m_fileName.empty()) {
        m_readError = "no file name";
        return kFileError;
    }
    try {
        std::ifstream file;
        if (!OpenListFile(m_fileName, mode, file)) {
            return kFileError;
        }
        return ReadFrom(file);
    } catch (...) {
        return kFileError;
    }
}

// Records are added one by one, so a failure halfway leaves those already read in the list.
int CMyList::ReadFrom(std::istream& in, bool ownFile)
{
    const bool scheduleList = ownFile && m_fileName.find("slist") != std::string::npos;
    int read = 0;
    std::string raw;
    std::uintmax_t taken = 0;
    try {
        while (std::getline(in, raw)) {
            // The file may have grown since it was looked at.
            taken += raw.size() + 1;
            // Each line is counted with a line end, even a last line that has none. The extra 1
            // allows for that: a file of exactly 16777216 bytes without a final line end counts as
            // 16777217 and is still accepted.
            if (taken > kMaxFileSize + 1) {
                m_readError = kTooLarge;
                return kFileError;
            }
            // The total equals this line's own share only on the first line, the one place where
            // the mark is skipped.
            if (taken == raw.size() + 1 && raw.starts_with(kByteOrderMark)) {
                raw.erase(0, kByteOrderMark.size()); // as some editors write
            }
            std::string line = Trimmed(raw);
            if (line.empty()) {
                continue;
            }
            // Each comment replaces the one before, so only the last is saved; m_lines keeps them
            // all.
            if (line.front() == '#') {
                if (ownFile) {
                    m_lines.push_back(line);
                    m_comment = line;
                }
                continue;
            }
            m_lines.push_back(line);
            ListCmd record;
            std::vector<std::string> tokens;
            Split(line, tokens);
            // Changes the tokens only; m_lines keeps the line as it was read.
            if (scheduleList) {
                UpgradeScheduleTokens(tokens);
            }
            // Words and parameters may be mixed in the file, but they are stored apart, so their
            // relative order is lost on saving.
            for (auto& token : tokens) {
                std::string key;
                std::string value;
                if (CheckPara(token, key, value)) {
                    record.parameters.Set(key, std::move(value));
                } else {
                    record.commands.push_back(std::move(token));
                }
            }
            m_records.push_back(std::move(record));
            ++read;
        }
    } catch (...) {
        return kFileError;
    }
    // getline stops in the same way at the end of the file and on a read error; only bad() tells
    // them apart.
    if (in.bad()) {
        return kFileError;
    }
    return read;
}

// Acts only on lines with the word "default". The tokens "default" and "message1_list=list_im"
// become "default", "message1_list=list_txt" and "instmsg_list=list_im". A second run changes
// nothing.
void CMyList::UpgradeScheduleTokens(std::vector<std::string>& tokens)
{
    if (std::find(tokens.begin(), tokens.end(), "default") == tokens.end()) {
        return;
    }
    // Old programs kept their default text messages in list_im, which is
    // now the instant-message list.
    const bool hasInstantList = std::any_of(tokens.begin(), tokens.end(), [](const auto& token) {
        return token.find("instmsg_list=list_im") != std::string::npos;
    });
    if (!hasInstantList) {
        tokens.emplace_back("instmsg_list=list_im");
    }
    // Only the whole parameter: a list merely named like it (list_image)
    // keeps its name.
    const auto old = std::find(tokens.begin(), tokens.end(), "message1_list=list_im");
    if (old != tokens.end()) {
        *old = "message1_list=list_txt";
    }
}

// Gives the index of the new empty record. The vector may grow, so pointers from earlier GetRecord
// calls must be fetched again.
int CMyList::NewRecord()
{
    m_records.emplace_back();
    return GetCount() - 1;
}

std::string CMyList::GetCmdAt(int record, int index) const
{
    const ListCmd* source = GetRecord(record);
    if (source == nullptr || index < 0 ||
        static_cast<std::size_t>(index) >= source->commands.size()) {
        return {};
    }
    return source->commands[static_cast<std::size_t>(index)];
}

// Not const, because asking for a missing key adds it; a later save without a key order then
// writes it as "key=".
std::string CMyList::GetPare(int record, std::string key)
{
    ListCmd* source = GetRecord(record);
    if (source == nullptr) {
        return {};
    }
    if (const std::string* value = source->parameters.Find(key)) {
        return *value;
    }
    source->parameters.Set(key, {});
    return {};
}

std::string CMyList::FileText(const KeyOrder* order) const
{
    std::string text;
    if (!m_comment.empty()) {
        text += m_comment;
        text += "\r\n";
    }
    for (int r = 0; r < GetCount(); ++r) {
        // A record with nothing to write leaves an empty line, which ReadFrom skips.
        text += LcToStr(r, order);
        text += "\r\n";
    }
    return text;
}

int CMyList::SaveToFile(const KeyOrder* order)
{
    const bool instantMode = tessel::lists::InstantMessageMode();
    if (m_fileName.empty()) {
        return kFileError;
    }
    // In the instant-message mode only instant-message lists are written.
    if (instantMode && m_fileName.find("im_orderlist", 1) == std::string::npos &&
        m_fileName.find("list_im", 1) == std::string::npos) {
        return 0;
    }
    const int written = WriteWholeFile(order);
    // In the instant-message mode a successful write reports 0, the same as a skipped list; a
    // failure shows as -3 in both modes.
    return written == kFileError ? kFileError : (instantMode ? 0 : written);
}

int CMyList::WriteWholeFile(const KeyOrder* order)
{
    if (m_fileName.empty()) {
        return kFileError;
    }
    try {
        if (!tessel::WriteFileAtomic(m_fileName, FileText(order))) {
            return kFileError;
        }
    } catch (...) {
        return kFileError;
    }
    return GetCount();
}

// The first record and numbers outside the list are ignored. The current record follows the one
// moved: moving 2 up swaps it with 1 and makes 1 current.
void CMyList::MoveUp(int record)
{
    if (record <= 0 || record >= GetCount()) {
        return;
    }
    const auto at = static_cast<std::size_t>(record);
    std::swap(m_records[at], m_records[at - 1]);
    m_currentRecord = record - 1;
}

void CMyList::MoveDown(int record)
{
    // GetCount() is signed, so for an empty list the limit is -1 and every number is refused.
    if (record < 0 || record >= GetCount() - 1) {
        return;
    }
    const auto at = static_cast<std::size_t>(record);
    std::swap(m_records[at], m_records[at + 1]);
    m_currentRecord = record + 1;
}

bool CMyList::EmptyList()
{
    m_lines.clear();
    m_records.clear();
    m_currentRecord = -1;
    // With the name gone, reading and saving give -3 until SetFileName is called.
    m_fileName.clear();
    m_comment.clear();
    return true;
}

// Splits at the first '=', so "a=b=c" gives key "a" and value "b=c". Without one, key and value
// are left untouched.
bool CMyList::CheckPara(const std::string& token, std::string& key, std::string& value)
{
    const std::size_t equals = token.find('=');
    if (equals == std::string::npos) {
        return false;
    }
    key = token.substr(0, equals);
    value = token.substr(equals + 1);
    return true;
}

// Appends to tokens without clearing them. Only spaces separate: a tab inside a word stays, one at
// its edge is trimmed. Doubled spaces give empty pieces, which are dropped.
void CMyList::Split(const std::string& text, std::vector<std::string>& tokens)
{
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string token = Trimmed(text.substr(at, end - at));
        if (!token.empty()) {
            tokens.push_back(std::move(token));
        }
        at = end + 1;
    }
}

std::string CMyList::IntToStr(int n)
{
    return std::to_string(n);
}

// Only for text from malloc or its relatives; null is allowed.
void CMyList::FreeStr(char* text)
{
    std::free(text);
}

// The pointer leads into m_records and is valid only until records are added or removed.
const ListCmd* CMyList::GetRecord(int record) const
{
    if (record < 0 || record >= GetCount()) {
        return nullptr;
    }
    return &m_records[static_cast<std::size_t>(record)];
}

ListCmd* CMyList::GetRecord(int record)
{
    if (record < 0 || record >= GetCount()) {
        return nullptr;
    }
    return &m_records[static_cast<std::size_t>(record)];
}

// Later records shift down, so remove several from the highest number to the lowest.
bool CMyList::RemoveRecord(int record)
{
    if (GetRecord(record) == nullptr) {
        return false;
    }
    m_records.erase(m_records.begin() + record);
    return true;
}
