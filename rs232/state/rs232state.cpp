/*
 * Keeps the module's paths, program name and item number in one structure that the free functions
 * read and write through state(). Setters take over the text unchecked and getters return copies,
 * so a caller's string is unaffected by later changes.
 */
#include "rs232/state/rs232state.h"

namespace rs232 {
namespace {

struct ModuleState
{
    std::string rootPath;
    std::string programName;
    std::string programPath;
    std::string mediaPath;
    int itemNumber = 0;
};

ModuleState& state()
{
    // Built on the first call, so it is ready even for callers that run during static
    // initialisation.
    static ModuleState s;
    return s;
}

} // namespace

void SetRootPath(std::string path)
{
    state().rootPath = std::move(path);
}

std::string GetRootPath()
{
    return state().rootPath;
}

void SetRS232ProgramName(std::string name)
{
    state().programName = std::move(name);
}

std::string GetRS232ProgramName()
{
    return state().programName;
}

void SetRS232ProgramPath(std::string path)
{
    state().programPath = std::move(path);
}

std::string GetRS232ProgramPath()
{
    return state().programPath;
}

void SetRS232MediaPath(std::string path)
{
    state().mediaPath = std::move(path);
}

std::string GetRS232MediaPath()
{
    return state().mediaPath;
}

int GetItemCount()
{
    return state().itemNumber;
}

int SetItemIndex(int index)
{
    state().itemNumber = index;
    return index;
}

} // namespace rs232
