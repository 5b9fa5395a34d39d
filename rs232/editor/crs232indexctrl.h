#pragma once

#include "rs232/editor/rs232script.h"
#include "rs232/rs232_export.h"

#include <string>
#include <vector>

// The index table of the open program: its rows, the script file they are
// kept in and the pictures they name in the picture store. Owns no widget;
// the editor's list shows it.

namespace rs232 {

class RS232_API CRS232IndexCtrl
{
public:
    // Program name and path from the module state; the script is read from
    // program path + "/RS232Script". A file that cannot be opened empties
    // the list; lines over the reader's limits are skipped and named.
    void LoadScript();
    // Replaces the script with the rows; "The Script File Create Error!!\n"
    // when it cannot be written (the old script stays).
    bool SaveScript();

    // Appends a row (stored picture name = program name + index + the
    // source's extension) and copies the picture; the row goes again when
    // the copy fails. False when nothing was added.
    bool AddIndex(const std::string& index, const std::string& sourceFile, const std::string& x,
                  const std::string& y, const std::string& w, const std::string& h,
                  const std::string& a);
    // Overwrites the current row's index, x, y, w, h and a; the stored
    // picture stays.
    bool EditIndex(const std::string& index, const std::string& file, const std::string& x,
                   const std::string& y, const std::string& w, const std::string& h,
                   const std::string& a);
    // Deletes media path + program name + the row's index + ".jpg".
    void DeleteIndexPicture(int row);
    // Copies source to media path + storedName, with progress; "failed" or
    // "cancel" (caption "information") when it does not complete.
    bool CopyIndexPicture(const std::string& source, const std::string& storedName);

    static bool LineStartsWith(const std::string& line, const std::string& key)
    {
        return RS232Script::LineStartsWith(line, key);
    }
    static RS232Script::Token FindTokenValue(const std::string& line, const std::string& key,
                                             std::string& value)
    {
        return RS232Script::FindTokenValue(line, key, value);
    }

    // program name + index + the extension of source's file name, its last
    // "." included.
    std::string StoredName(const std::string& index, const std::string& source) const;

    const std::vector<RS232Row>& Rows() const { return m_rows; }
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    // The row of the last selection (0 before any).
    int CurrentRow() const { return m_currentRow; }
    void SetCurrentRow(int row) { m_currentRow = row; }
    // The row with this index text, -1 if none.
    int FindIndex(const std::string& index) const;

    void AppendRow(RS232Row row) { m_rows.push_back(std::move(row)); }
    void RemoveRow(int row);
    RS232Row* Row(int row);

    const std::string& ProgramName() const { return m_programName; }
    const std::string& ProgramPath() const { return m_programPath; }
    std::string ScriptPath() const { return m_programPath + "/RS232Script"; }

    // Takes program name and path from the module state.
    void RefreshProgram();

private:
    std::vector<RS232Row> m_rows;
    std::string m_programName;
    std::string m_programPath;
    int m_currentRow = 0;
};

} // namespace rs232
