#include <cstdlib>

// Every test binary knows where the source and build trees are, through the
// environment, however it was started (ctest, by hand, under a debugger).
namespace {

const bool g_environmentSet = [] {
    setenv("VEXO_SOURCE_DIR", VEXO_SOURCE_DIR, 0);
    setenv("VEXO_BINARY_DIR", VEXO_BINARY_DIR, 0);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return true;
}();

} // namespace
