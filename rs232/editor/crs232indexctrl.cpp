/*
 * Holds the index rows in memory and moves them between the program's script and its picture
 * folder. LoadScript takes the program name and path from the module state and replaces the rows;
 * SaveScript writes them back. Adding, editing or removing a row changes memory alone, so the
 * script on disk stays as it was until SaveScript runs, while pictures are copied or deleted at
 * once. Row numbers are positions in the vector and shift after RemoveRow.
 */
#include "rs232/editor/crs232indexctrl.h"

#include "rs232/editor/indexpicturecopier.h"
#include "rs232/editor/rs232messages.h"
#include "rs232/state/rs232state.h"

#include <cstdio>

namespace rs232 {

void CRS232IndexCtrl::RefreshProgram()
{
    m_programName = GetRS232ProgramName();
    m_programPath = GetRS232ProgramPath();
}

void CRS232IndexCtrl::LoadScript()
{
    // ScriptPath is built from m_programPath, so the state is read first; otherwise the rows would
    // come from the program opened before.
    RefreshProgram();
    std::vector<std::string> problems;
    RS232Script::Load(ScriptPath(), m_rows, &problems);
    if (!problems.empty()) {
        std::string text;
        for (const std::string& problem : problems) {
            text += problem + "\n";
        }
        Tell(text);
    }
    m_currentRow = 0;
}

bool CRS232IndexCtrl::SaveScript()
{
    if (!RS232Script::Save(ScriptPath(), m_rows)) {
        Tell("The Script File Create Error!!\n");
        return false;
    }
    return true;
}

std::string CRS232IndexCtrl::StoredName(const std::string& index, const std::string& source) const
{
    // With program "demo" and index "3", "/pics/cat.v2.png" is cut to "cat.v2.png", its last dot
    // is at 6, and the result is "demo3.png". Cutting the folder first keeps a dot in a folder
    // name from counting.
    const std::size_t slash = source.find_last_of('/');
    const std::string name = slash == std::string::npos ? source : source.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    return m_programName + index + (dot == std::string::npos ? std::string() : name.substr(dot));
}

bool CRS232IndexCtrl::AddIndex(const std::string& index, const std::string& sourceFile,
                               const std::string& x, const std::string& y, const std::string& w,
                               const std::string& h, const std::string& a)
{
    if (sourceFile.empty()) {
        Tell("Please enter the picture file");
        return false;
    }
    RS232Row row{index, StoredName(index, sourceFile), x, y, w, h, a};
    // A row the script could not give back as written is not added.
    if (const std::string problem = RS232Script::CheckRow(row); !problem.empty()) {
        Tell("The index cannot be kept: " + problem + ".");
        return false;
    }
    // The row goes in before the copy, and pop_back undoes it on failure, so nothing else may
    // append to the list while the copy runs.
    m_rows.push_back(row);
    if (!CopyIndexPicture(sourceFile, row.file)) {
        Tell("Add Picture Error!");
        m_rows.pop_back();
        return false;
    }
    return true;
}

bool CRS232IndexCtrl::EditIndex(const std::string& index, const std::string& file,
                                const std::string& x, const std::string& y, const std::string& w,
                                const std::string& h, const std::string& a)
{
    if (file.empty()) {
        Tell("Please enter the picture file");
        return false;
    }
    RS232Row* current = Row(m_currentRow);
    if (current == nullptr) {
        return false;
    }
    // The edit is built and checked as a separate row, so a refused one leaves the current row
    // untouched. It keeps current->file; the file argument serves the empty test alone.
    RS232Row edited{index, current->file, x, y, w, h, a};
    if (const std::string problem = RS232Script::CheckRow(edited); !problem.empty()) {
        Tell("The index cannot be kept: " + problem + ".");
        return false;
    }
    *current = std::move(edited);
    return true;
}

void CRS232IndexCtrl::DeleteIndexPicture(int row)
{
    const RS232Row* target = Row(row);
    if (target == nullptr) {
        return;
    }
    // Always ".jpg", whatever the picture's own extension.
    const std::string path = GetRS232MediaPath() + m_programName + target->index + ".jpg";
    std::remove(path.c_str());
}

bool CRS232IndexCtrl::CopyIndexPicture(const std::string& source, const std::string& storedName)
{
    if (source.empty()) {
        return false;
    }
    switch (IndexPictureCopier::Copy(source, GetRS232MediaPath() + storedName)) {
    case IndexPictureCopier::Result::Done:
        return true;
    case IndexPictureCopier::Result::Failed:
        Tell("failed", "information");
        return false;
    case IndexPictureCopier::Result::Cancelled:
        Tell("cancel", "information");
        return false;
    }
    return false;
}

int CRS232IndexCtrl::FindIndex(const std::string& index) const
{
    // AddIndex does not refuse a duplicate index text, so the first match is given.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].index == index) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CRS232IndexCtrl::RemoveRow(int row)
{
    if (row >= 0 && row < RowCount()) {
        m_rows.erase(m_rows.begin() + row);
    }
}

RS232Row* CRS232IndexCtrl::Row(int row)
{
    // The pointer leads into m_rows, so adding or removing rows can invalidate it. An empty list
    // gives null even for row 0.
    return row >= 0 && row < RowCount() ? &m_rows[static_cast<std::size_t>(row)] : nullptr;
}

} // namespace rs232
