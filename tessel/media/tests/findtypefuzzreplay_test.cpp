/*
 * Replays stored fuzzer inputs for FindType and checks that the fuzzing setup of the whole source
 * tree is consistent. The second test collects target names from the CMake files under fuzz,
 * compares them with the folders in fuzz/regressions, and then searches the replay tests for a
 * call naming each target. It reads the source tree at run time, so VEXO_SOURCE_DIR must point at
 * its root.
 */
#include "fuzz/findtype/findtypefuzz.h"

#include "testsupport/fuzzreplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Every input the FindType fuzzer kept runs through the same checks again.
TEST(FindTypeFuzzRegressions, ReplayCleanly)
{
    // The replay returns a count, and demanding more than zero keeps the test from passing when no
    // input was found.
    EXPECT_GT(vexotest::ReplayFuzzRegressions("findtype", vexofuzz::FuzzFindTypeOnce), 0u);
}

std::string TextOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// bench/fuzz keeps what target fuzz_NAME (or NAME_fuzz) finds in
// fuzz/regressions/NAME: each target needs that folder, with cases, and a
// test that replays it, or its findings would never run again.
TEST(FuzzRegressions, EveryTargetKeepsItsOwnFolderAndIsReplayed)
{
    const char* source = std::getenv("VEXO_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const fs::path root(source);
    std::set<std::string> targets;
    // The first group catches the name in fuzz_NAME, the second the one in NAME_fuzz; just one of
    // them matches, so add_executable(fuzz_findtype gives "findtype".
    const std::regex target(R"(add_executable\(\s*(?:fuzz_([A-Za-z0-9]+)|([A-Za-z0-9]+)_fuzz)\b)");
    for (const auto& entry : fs::recursive_directory_iterator(root / "fuzz")) {
        if (entry.path().filename() != "CMakeLists.txt") {
            continue;
        }
        std::istringstream lines(TextOf(entry.path()));
        std::string line;
        std::smatch found;
        while (std::getline(lines, line)) {
            // Comments may name the convention itself (fuzz_NAME).
            if (line.find('#') == std::string::npos && std::regex_search(line, found, target)) {
                targets.insert(found[1].matched ? found[1].str() : found[2].str());
            }
        }
    }
    ASSERT_FALSE(targets.empty());

    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(root / "fuzz/regressions")) {
        if (entry.is_directory()) {
            folders.insert(entry.path().filename().string());
        }
    }
    // Comparing whole sets fails both ways: for a target without a folder and for a folder left
    // behind by a removed or renamed target.
    EXPECT_EQ(folders, targets) << "one folder per target, named after it";

    std::string replays;
    // A replay test is found by file name, so it must be a .cpp with "replay" in its name below
    // one of these folders. The iterators throw if a folder is gone, which fails the test.
    for (const char* part : {"tessel", "corvane", "rs232", "halyard", "tools"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / part)) {
            if (entry.is_regular_file() && entry.path().extension() == ".cpp" &&
                entry.path().filename().string().find("replay") != std::string::npos) {
                replays += TextOf(entry.path());
            }
        }
    }
    for (const std::string& name : targets) {
        EXPECT_FALSE(fs::is_empty(root / "fuzz/regressions" / name)) << name;
        // The closing quote is part of the search text, so a replay of "findtype2" would not count
        // for "findtype".
        EXPECT_NE(replays.find("ReplayFuzzRegressions(\"" + name + "\""), std::string::npos)
            << name << " is not replayed";
    }
}

} // namespace
