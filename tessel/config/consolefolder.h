#pragma once

#include "tessel/tessel_export.h"

#include <string>

// The console folder: where the console keeps its own files (config.ini,
// Dsp.ini, registry.ini, _programfile.txt, user copies of shipped files).
//
// It is, in this order: the folder given with SetHome (the program's
// --home DIR), the environment variable HALYARD_HOME, $XDG_DATA_HOME/halyard,
// ~/.local/share/halyard. Path() creates it (with its parents) the first time
// it is asked for and always ends with "/".
//
// Read-only files that ship with the program (newProCon.ini, layout
// pictures, setkey, translations) live in the installed data folder
// share/halyard; FindShippedFile prefers a copy in the console folder.

namespace tessel {

class TESSEL_API ConsoleFolder
{
public:
    // Fixes the console folder for the rest of the run (empty: back to the
    // environment). A relative folder is taken from the current directory.
    static void SetHome(const std::string& dir);

    // The console folder with a trailing "/", created if missing. Empty
    // only when not even HOME is known.
    static std::string Path();
    // The same without its trailing "/".
    static std::string PathWithoutSlash();

    // The console folder's copy of name if there is one, else the first
    // installed data folder that has it, else empty.
    static std::string FindShippedFile(const std::string& name);

    // Installed data folders searched by FindShippedFile, in order: one set
    // with SetDataFolder, share/halyard beside the program's prefix
    // (<program folder>/../share/halyard), the build's install prefix, then
    // $XDG_DATA_DIRS (default /usr/local/share:/usr/share) + halyard.
    static void SetDataFolder(const std::string& dir); // empty: none
};

} // namespace tessel
