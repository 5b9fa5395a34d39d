#pragma once

#include "rs232/rs232_export.h"

#include <functional>
#include <optional>
#include <string>

// What the RS232 index editor does, without its window: it picks the open
// program when it opens, holds at most one player connection, and reads and
// writes the player's serial settings BAUD_RATE and SLAVE_ID.

namespace tessel {
class DSP;
}

namespace rs232 {

class CRS232IndexCtrl;

class RS232_API RS232EditorSession
{
public:
    static constexpr int kMinPort = 2000;
    static constexpr int kMaxPort = 65535;
    static constexpr int kAttempts = 4; // one try and three more
    static constexpr int kValueBuffer = 64;

    explicit RS232EditorSession(CRS232IndexCtrl& list);
    // Disconnects when still connected.
    ~RS232EditorSession();
    RS232EditorSession(const RS232EditorSession&) = delete;
    RS232EditorSession& operator=(const RS232EditorSession&) = delete;

    // Media and program paths from the root and _programfile.txt (or the
    // program named) into the module state, then the script. "Open the
    // program name file error!\n" and false when the marker cannot be read.
    bool Open(const std::optional<std::string>& program = std::nullopt);

    // The Connect / Dis-connect toggle. portText is the port edit; it is set
    // back to "5001" when out of range. True when connected afterwards.
    bool ToggleConnection(const std::string& address, std::string& portText);
    bool Connected() const { return m_handle != nullptr; }
    void Disconnect();

    // Get: BAUD_RATE, then SLAVE_ID; a value that cannot be read becomes
    // empty after "Get RS232 Config Error". Only while connected.
    void GetSettings(std::string& baudRate, std::string& slaveId);
    // Set: BAUD_RATE, then SLAVE_ID (the second even when the first failed).
    void SetSettings(const std::string& baudRate, const std::string& slaveId);

    // Runs attempt up to kAttempts times, until it succeeds.
    static bool WithRetries(const std::function<bool()>& attempt);

private:
    CRS232IndexCtrl& m_list;
    tessel::DSP* m_handle = nullptr;
};

} // namespace rs232
