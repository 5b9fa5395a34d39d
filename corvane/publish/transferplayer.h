#pragma once

#include "corvane/corvane_export.h"
#include "tessel/protocol/dsp.h"

#include <cstdint>
#include <string>

namespace corvane {

// The player commands a transfer sends, behind one interface so that the
// progress logic can be driven by a scripted player in tests. The results
// are those of the tessel commands of the same names.
class CORVANE_API TransferPlayer
{
public:
    virtual ~TransferPlayer() = default;

    virtual bool Ping(const std::string& address) = 0;
    virtual tessel::DSP* Connect(const std::string& address, std::uint16_t port,
                                 const std::string& key) = 0;
    virtual void Disconnect(tessel::DSP* handle) = 0;
    virtual int UpdateMediaDB_RunTime(tessel::DSP* handle, const std::string& address,
                                      const std::string& mode) = 0;
    virtual int UpdateSchedule(tessel::DSP* handle, const std::string& address) = 0;
    virtual int UpdateInstMsg(tessel::DSP* handle, const std::string& address) = 0;
    // The state digit (or a failure result) and the status text in out.
    virtual int GetMediaDBState(tessel::DSP* handle, std::string& out) = 0;
    virtual int SetsystemTime(tessel::DSP* handle, std::int32_t seconds) = 0;
    virtual int Reboot(tessel::DSP* handle) = 0;
};

// The real players, through tessel's link and ping.
class CORVANE_API TesselPlayer : public TransferPlayer
{
public:
    bool Ping(const std::string& address) override;
    tessel::DSP* Connect(const std::string& address, std::uint16_t port,
                         const std::string& key) override;
    void Disconnect(tessel::DSP* handle) override;
    int UpdateMediaDB_RunTime(tessel::DSP* handle, const std::string& address,
                              const std::string& mode) override;
    int UpdateSchedule(tessel::DSP* handle, const std::string& address) override;
    int UpdateInstMsg(tessel::DSP* handle, const std::string& address) override;
    int GetMediaDBState(tessel::DSP* handle, std::string& out) override;
    int SetsystemTime(tessel::DSP* handle, std::int32_t seconds) override;
    int Reboot(tessel::DSP* handle) override;
};

} // namespace corvane
