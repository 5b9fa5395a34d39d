/*
 * Builds a throwaway console folder for a test and makes it the current home for as long as the
 * object lives. The constructor sets the home first, then finds a port and writes the settings;
 * the destructor clears the home again. The home is set through a static call, so two of these
 * objects must not overlap.
 */
#pragma once

#include "tessel/config/consolefolder.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace wiringtest {

// A console folder of its own (it is also the workspace root): a free web
// port, players fetching from 127.0.0.1, the shipped layouts.
struct Home
{
    Home()
    {
        tessel::ConsoleFolder::SetHome(path());
        QTcpServer probe;
        // Port 0 lets the system choose a free port, and closing the probe releases it for whoever
        // reads WEB_PORT.
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
        probe.close();
        write("config.ini", "[Local]\r\nWEB_PORT=" + std::to_string(port) +
                                "\r\n[Server_IP]\r\nServer_IP_MODE=Advanced\r\n"
                                "ServerIP=127.0.0.1\r\n");
        std::filesystem::copy_file(VEXO_SOURCE_NEWPROCON, file("newProCon.ini"));
    }
    // Runs before dir is destroyed, so the home is reset while its folder still exists.
    ~Home() { tessel::ConsoleFolder::SetHome({}); }
    Home(const Home&) = delete;
    Home& operator=(const Home&) = delete;

    std::string path() const { return dir.path().toStdString(); }
    std::string file(const std::string& name) const { return path() + "/" + name; }
    void write(const std::string& name, const std::string& bytes) const { Put(file(name), bytes); }
    std::string read(const std::string& name) const { return Get(file(name)); }
    // Any file by its whole path, its folders made.
    static void Put(const std::string& path, const std::string& bytes)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    static std::string Get(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    QTemporaryDir dir;
    quint16 port = 0;
};

} // namespace wiringtest
