#pragma once

#include "tessel/protocol/dsp.h"

#include <chrono>
#include <cstddef>

// The one place where requests leave and replies are awaited. The buffers
// belong to the calling thread and are shared by its connections: one
// command at a time per thread. The short wait is the process's.

namespace tessel {

struct ReplyShape;

constexpr int kLongWait = 30;
constexpr int kRestartWait = 15;
constexpr int kFirmwareWait = 150;

// The calling thread's request and reply buffers (4096 bytes and a terminator).
char* SendBuffer();
char* ReplyBuffer();
void ClearBuffers();

int ShortWait();
bool SetShortWait(int seconds);

// How long a connection may take to be accepted.
constexpr std::chrono::milliseconds kConnectDeadline{5000};
// Tests shorten it; zero or less restores kConnectDeadline.
void SetConnectDeadline(std::chrono::milliseconds deadline);

// Connects dsp's socket to its address and port without blocking, pumping
// the console's events meanwhile; false if refused or not accepted by the
// connect deadline.
bool OpenConnection(DSP& dsp);

// Delivers data that is already waiting (a late reply, the rest of an
// oversized one), clears the reply flag and sends length bytes. False when
// the bytes cannot be sent.
bool SendRequest(DSP& dsp, const char* bytes, std::size_t length);

// Waits up to seconds for the whole reply of shape, delivering socket data
// and pumping the console's events between slices of about 10 ms. Late
// replies owed to earlier requests are dropped; a reply with another code is
// no reply (false at once). At the deadline a reply that came only in part is
// taken as it stands. Copies up to size bytes of the reply into destination
// (if given).
bool WaitReply(DSP& dsp, const ReplyShape& shape, char* destination, int size, int seconds);

// Waits until deadline for a bulk receive to complete.
bool WaitBulk(DSP& dsp, std::chrono::steady_clock::time_point deadline);

// One slice: waits up to sliceMs for data on dsp's socket, hands it to
// OnReceive, then runs the console's event pump.
void DispatchPendingEvents(DSP& dsp, int sliceMs);

} // namespace tessel
