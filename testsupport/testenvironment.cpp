#include <cstdlib>
#include <filesystem>
#include <string>

// Every test binary knows where the source and build trees are, through the
// environment, however it was started (ctest, by hand, under a debugger).
//
// Each test process also gets a console folder of its own (HALYARD_HOME),
// unless the caller chose one: the console keeps process-wide files there
// (registry.ini with the mode flags, _programfile.txt), and tests running in
// parallel must not see each other's.
namespace {

std::string g_home;

void removeHome()
{
    std::error_code error;
    std::filesystem::remove_all(g_home, error);
}

const bool g_environmentSet = [] {
    setenv("VEXO_SOURCE_DIR", VEXO_SOURCE_DIR, 0);
    setenv("VEXO_BINARY_DIR", VEXO_BINARY_DIR, 0);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (std::getenv("HALYARD_HOME") == nullptr) {
        char pattern[] = "/tmp/vexo-test-home-XXXXXX";
        if (const char* made = mkdtemp(pattern)) {
            g_home = made;
            setenv("HALYARD_HOME", made, 1);
            std::atexit(removeHome);
        }
    }
    return true;
}();

} // namespace
