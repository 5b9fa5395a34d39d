#pragma once

#include "rs232/rs232_export.h"

#include <string>

// The RS232 library's module state: where the workspace lies and which
// program its editor works on. One copy per process; the console sets the
// root (the effective workspace root, ending with "/") before the editor
// exists, the editor fills the rest each time it opens. User-interface
// thread only. Nothing here reports an error.

namespace rs232 {

RS232_API void SetRootPath(std::string path);
RS232_API std::string GetRootPath();

RS232_API void SetRS232ProgramName(std::string name);
RS232_API std::string GetRS232ProgramName();

// root + "programs/" + program name, without a trailing "/".
RS232_API void SetRS232ProgramPath(std::string path);
RS232_API std::string GetRS232ProgramPath();

// root + "media_db/pic/".
RS232_API void SetRS232MediaPath(std::string path);
RS232_API std::string GetRS232MediaPath();

// A stored number, nothing more: SetItemIndex keeps it and gives it back,
// GetItemCount returns it.
RS232_API int GetItemCount();
RS232_API int SetItemIndex(int index);

} // namespace rs232
