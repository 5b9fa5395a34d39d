#pragma once

#include "tessel/lists/listcmd.h"
#include "tessel/tessel_export.h"

#include <cstdint>
#include <fstream>
#include <ios>
#include <string>
#include <vector>

// A fixed order of parameter keys for saving: only the listed keys are
// written, in this order.
using KeyOrder = std::vector<std::string>;

// A record list file in memory: one record per line, command words followed by
// key=value parameters, and an optional "#" comment line.
class TESSEL_API CMyList
{
public:
    // Result of AddCmd and AddPara for a record number outside the list.
    static constexpr int kNoSuchRecord = -1;
    // The largest list file read, far above any real list: a bigger one is a
    // mistake and would take gigabytes in memory.
    static constexpr std::uintmax_t kMaxFileSize = std::uintmax_t{16} << 20;

    CMyList();
    explicit CMyList(std::string fileName);
    CMyList(const CMyList&) = default;
    CMyList& operator=(const CMyList&) = default;
    virtual ~CMyList();

    virtual bool SetComment(std::string text);
    virtual int AddCmd(int record, std::string text);
    virtual int AddPara(int record, std::string key, std::string value);
    virtual void TraceHashTable() const;
    virtual std::string LcToStr(int record, const KeyOrder* order) const;

    // Reads the file named by the file name and appends its records; the
    // number of records read, or -3 (GetReadError says why). Only regular
    // files of at most kMaxFileSize bytes are read; a UTF-8 byte-order mark
    // at the start is skipped. The file is opened for writing too, so
    // a file the caller may not change gives -3: callers that write the list
    // back learn it before the operator edits.
    int InitList();
    // The same reading with the file opened for reading only, for callers
    // that never write the list back (inspecting tools).
    int InitListReadOnly();
    int NewRecord();
    std::string GetCmdAt(int record, int index) const;
    // Empty for a missing record; a missing key is entered with an empty value.
    std::string GetPare(int record, std::string key);
    // Writes the whole list; the number of records written, 0 in the
    // instant-message mode, -3 on a file error.
    int SaveToFile(const KeyOrder* order);
    void MoveUp(int record);
    void MoveDown(int record);
    bool EmptyList();

    static bool CheckPara(const std::string& token, std::string& key, std::string& value);
    static void Split(const std::string& text, std::vector<std::string>& tokens);
    static std::string IntToStr(int n);
    static void FreeStr(char* text);

    // Exactly the bytes SaveToFile writes: comment first, CR LF line ends.
    std::string FileText(const KeyOrder* order) const;

    const std::string& GetFileName() const { return m_fileName; }
    void SetFileName(std::string fileName) { m_fileName = std::move(fileName); }
    const std::string& GetComment() const { return m_comment; }
    // Why the last read gave -3, for the operator; empty after a good read.
    const std::string& GetReadError() const { return m_readError; }
    int GetCurrentRecord() const { return m_currentRecord; }
    int GetCount() const { return static_cast<int>(m_records.size()); }
    const ListCmd* GetRecord(int record) const;
    ListCmd* GetRecord(int record);
    // Removes a record; the later ones move down by one. False when there is
    // no such record.
    bool RemoveRecord(int record);
    // Every non-empty line read, comments included, in file order.
    const std::vector<std::string>& Lines() const { return m_lines; }

protected:
    // The reading part of InitList, on any stream. ownFile: the stream is the
    // list's own file, so its comment becomes the list's comment and, for a
    // schedule list, old default lines are upgraded. Otherwise (lines of
    // another file) comment lines are skipped and lines are taken as they are.
    int ReadFrom(std::istream& in, bool ownFile = true);
    // Writes the whole list whatever the console's mode; the number of records
    // written, or -3 (no file name, failed write: the old file stays).
    int WriteWholeFile(const KeyOrder* order);
    // Opens a list file for ReadFrom: false, with the read error set, when it
    // is missing, not a regular file or larger than kMaxFileSize.
    bool OpenListFile(const std::string& path, std::ios::openmode mode, std::ifstream& file);

private:
    int ReadFile(std::ios::openmode mode);
    static void UpgradeScheduleTokens(std::vector<std::string>& tokens);

    std::vector<std::string> m_lines;
    std::vector<ListCmd> m_records;
    std::string m_fileName;
    std::string m_comment;
    std::string m_readError;
    int m_currentRecord = -1;
};
