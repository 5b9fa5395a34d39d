/*
 * Gives the configuration tests their fixture paths, a throwaway folder and temporary environment
 * settings. TempDir and ScopedEnv undo their work in their destructors, so a test cleans up even
 * when an assertion leaves it early. Guards on the same variable may nest, since each one restores
 * the value it found.
 */
#pragma once

#include "tessel/config/atomicfile.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

// Helpers of the configuration tests: fixture files and a private folder.
namespace configtest {

inline std::string sourceDir()
{
    const char* dir = std::getenv("VEXO_SOURCE_DIR");
    return dir != nullptr ? dir : ".";
}

inline std::string fixture(const std::string& name)
{
    return sourceDir() + "/tessel/config/tests/data/" + name;
}

inline std::string bytesOf(const std::string& path)
{
    std::string bytes;
    tessel::ReadWholeFile(path, bytes);
    return bytes;
}

// A fresh folder under the system's temporary folder, removed afterwards;
// path() ends with "/".
class TempDir
{
public:
    TempDir()
    {
        // mkdtemp replaces the X characters in place, so it needs this writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "vexo-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "mkdtemp failed";
        }
        m_path = pattern + "/";
    }
    ~TempDir()
    {
        std::error_code ec;
        // A test may have taken rights away from the folder; without them remove_all could not
        // empty it. The error_code forms keep the destructor from throwing.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + name; }

private:
    std::string m_path;
};

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name)
    {
        // m_had tells a variable that was set but empty from one that was not set, which must be
        // unset again.
        if (const char* old = std::getenv(name)) {
            m_old = old;
            m_had = true;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (m_had) {
            ::setenv(m_name, m_old.c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the guard, as a string literal does.
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

} // namespace configtest
