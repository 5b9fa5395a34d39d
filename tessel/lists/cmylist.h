#pragma once

#include "tessel/lists/listcmd.h"
#include "tessel/tessel_export.h"

#include <iosfwd>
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
    // number of records read, or -3.
    int InitList();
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
    // The reading part of InitList, on any stream. Without keepComment,
    // comment lines are skipped and the list's comment stays as it is.
    int ReadFrom(std::istream& in, bool keepComment = true);
    // Writes the whole list whatever the console's mode; the number of records
    // written, or -3 (no file name, failed write: the old file stays).
    int WriteWholeFile(const KeyOrder* order);

private:
    static void UpgradeScheduleLine(std::string& line);

    std::vector<std::string> m_lines;
    std::vector<ListCmd> m_records;
    std::string m_fileName;
    std::string m_comment;
    int m_currentRecord = -1;
};
