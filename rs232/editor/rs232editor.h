#pragma once

#include "rs232/rs232_export.h"

#include <string>

class QWidget;

// The exports of the RS232 index editor. The console calls RS232IndexEditor
// (from the settings dialog's "RS232 Config." button, while a program is
// open); the rest work on the library's one index list.

namespace rs232 {

class CRS232IndexCtrl;

// Runs the editor window modally; gives the dialog's result.
RS232_API int RS232IndexEditor(QWidget* parent = nullptr);

RS232_API CRS232IndexCtrl& GetRS232IndexCtrl();
RS232_API void AddRS232Index(std::string index, std::string file, std::string x, std::string y,
                             std::string w, std::string h, std::string a);
// Stores row as the item number, then appends like AddRS232Index.
RS232_API void EditRS232Index(int row, std::string index, std::string file, std::string x,
                              std::string y, std::string w, std::string h, std::string a);
// Deletes the row's stored picture; the row stays in the list.
RS232_API void Delete(int row);
RS232_API void Save();

} // namespace rs232
