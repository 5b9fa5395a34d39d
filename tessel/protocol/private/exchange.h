#pragma once

#include "tessel/protocol/dsp.h"

#include <cstddef>

// The one place where requests leave and replies are awaited. The buffers
// belong to the calling thread and are shared by its connections: one
// command at a time per thread. The short wait is the process's.

namespace tessel {

constexpr int kLongWait = 30;
constexpr int kRestartWait = 15;
constexpr int kFirmwareWait = 150;

// The calling thread's request and reply buffers (4096 bytes and a terminator).
char* SendBuffer();
char* ReplyBuffer();
void ClearBuffers();

int ShortWait();
bool SetShortWait(int seconds);

// Connects dsp's socket to its address and port; false if refused.
bool OpenConnection(DSP& dsp);

// Delivers data that is already waiting (a late reply, the rest of an
// oversized one), clears the reply flag and sends length bytes. False when
// the bytes cannot be sent.
bool SendRequest(DSP& dsp, const char* bytes, std::size_t length);

// Waits up to seconds for the reply flag, delivering socket data and pumping
// the console's events between slices of about 10 ms. On arrival copies up to
// size bytes of the reply into destination (if given).
bool WaitReply(DSP& dsp, char* destination, int size, int seconds);

// Waits up to seconds for a bulk receive to complete.
bool WaitBulk(DSP& dsp, int seconds);

// One slice: waits up to sliceMs for data on dsp's socket, hands it to
// OnReceive, then runs the console's event pump.
void DispatchPendingEvents(DSP& dsp, int sliceMs);

} // namespace tessel
