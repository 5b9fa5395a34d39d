/*
 * Points the console folder at a temporary folder before the first test runs, through a global
 * Google Test environment registered during static initialisation.
 */
#include "tessel/lists/tests/consolehome.h"

#include "tessel/config/consolefolder.h"
#include "tessel/lists/tests/tempfolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ConsoleHome : public ::testing::Environment
{
public:
    void SetUp() override
    {
        m_folder = std::make_unique<TempFolder>();
        // Also for programs the tests start.
        setenv("HALYARD_HOME", m_folder->path().c_str(), 1);
        tessel::ConsoleFolder::SetHome(m_folder->path().string());
    }
    void TearDown() override
    {
        tessel::ConsoleFolder::SetHome(m_folder->path().string());
        m_folder.reset();
    }

private:
    std::unique_ptr<TempFolder> m_folder;
};

// Google Test takes ownership of the environment and deletes it, so nothing here may.
[[maybe_unused]] const auto* const g_home = ::testing::AddGlobalTestEnvironment(new ConsoleHome);

} // namespace
