#pragma once

#include <QString>

#include <memory>
#include <string>
#include <vector>

class QProcess;

namespace halyard {

// The demo fleet of `halyard --demo`: three simulated players (one dsp-sim
// process on loopback, a child of the console that dies with it) in a group
// "Demo" of a console folder of its own, with a program that plays a picture
// and a message, so a newcomer has players to ask and to publish to. Owns no
// widget.
class DemoFleet
{
public:
    static constexpr const char* kGroup = "Demo";
    static constexpr int kPlayers = 3;

    DemoFleet();
    ~DemoFleet(); // stops the players
    DemoFleet(const DemoFleet&) = delete;
    DemoFleet& operator=(const DemoFleet&) = delete;

    // ~/.local/share/halyard-demo
    static QString DefaultHome();
    // dsp-sim beside the running program, else the one of this build, else
    // on PATH; empty when there is none.
    static QString FindSimulator();
    // The client names of the group: Demo1, Demo2, ...
    static std::string ClientName(int index);

    // The console folder's config.ini, before the window reads it: the
    // server address 127.0.0.1 (the players are on this machine) and a free
    // web port when the configured one is taken. False, with error set,
    // when it cannot be written.
    static bool PrepareConsoleFolder(const std::string& consoleFolder, std::string& error);

    // Starts the players and writes the group, its clients with their ports
    // and its program into the workspace of the console folder. False, with
    // error set and nothing left running, when the players did not start.
    bool Start(std::string& error);
    // Ends the players (also done when the console itself is killed).
    void Stop();

    const std::vector<int>& Ports() const { return ports_; }
    // The simulator's process id, 0 when it is not running.
    qint64 SimulatorPid() const;

private:
    bool startSimulator(const QString& program, const QString& contentFolder, std::string& error);
    bool writeGroup(const std::string& root, std::string& error) const;
    bool writeProgram(const std::string& root, std::string& error) const;

    std::unique_ptr<QProcess> simulator_;
    std::vector<int> ports_;
};

} // namespace halyard
