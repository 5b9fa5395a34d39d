/*
 * Builds a throwaway console folder on disk for each test and points the process-wide settings at
 * it, so that the editor code under test works on real files. SetUp creates the folders and
 * config.ini first, then sets the home, root, program and media paths, and last lets the list take
 * them over. Tests write and read files as raw bytes, make pictures on demand and check messages
 * through prompts. A test that changes the program name or path must call RefreshProgram again
 * before using the list.
 */
#pragma once

#include "rs232/editor/crs232indexctrl.h"
#include "rs232/state/rs232state.h"
#include "tessel/config/consolefolder.h"
#include "testsupport/scriptedprompts.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace rs232 {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RS232Row; failed comparisons then show the row's texts.
inline void PrintTo(const RS232Row& row, std::ostream* out)
{
    *out << "{" << row.index << " " << row.file << " " << row.x << " " << row.y << " " << row.w
         << " " << row.h << " " << row.a << "}";
}
} // namespace rs232

// A console folder that is also the workspace, with the program "Lobby"
// open: its folder, a config.ini of a 1024 x 768 screen and the picture store.
class EditorFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        home = std::filesystem::temp_directory_path() /
               ("vexo-rs232-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id and test name may have left.
        std::filesystem::remove_all(home);
        program = home / "programs" / "Lobby";
        pictures = home / "media_db" / "pic";
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(pictures);
        write(program / "config.ini", "[Program]\r\nOSD_W=1024\r\nOSD_H=768\r\n");
        write(home / "_programfile.txt", "Lobby");
        tessel::ConsoleFolder::SetHome(home.string());
        rs232::SetRootPath(home.string() + "/");
        rs232::SetRS232ProgramName("Lobby");
        rs232::SetRS232ProgramPath(program.string());
        rs232::SetRS232MediaPath(pictures.string() + "/");
        // The list is a member and was constructed before the paths above were set.
        list.RefreshProgram();
    }
    void TearDown() override
    {
        tessel::ConsoleFolder::SetHome({});
        rs232::SetRootPath({});
        std::filesystem::remove_all(home);
    }

    static void write(const std::filesystem::path& path, const std::string& bytes)
    {
        // The temporary stream is closed at the end of the statement, so the bytes can be read
        // back right away.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const std::filesystem::path& path)
    {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A picture of the given size, written in the format of its extension.
    std::string picture(const std::string& name, int width, int height)
    {
        const std::string path = (home / name).string();
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(QString::fromStdString(path)));
        return path;
    }

    std::filesystem::path home;
    std::filesystem::path program;
    std::filesystem::path pictures;
    rs232::CRS232IndexCtrl list;
    vexotest::ScriptedPrompts prompts;
};
