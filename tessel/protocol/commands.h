#pragma once

#include "tessel/protocol/dsp.h"
#include "tessel/tessel_export.h"

#include <cstdint>

// The player's command vocabulary: one function per command. Each takes a
// handle from Connect, sends one request and interprets one reply.
//
// Results: 0 success; -1/-2 the player's own failure where a command says so;
// -3 no reply in time, an unexpected reply or a missing reply field; a
// positive length or value where a command says so. A null handle gives 0
// and sends nothing. Output buffers come with their size in bytes and always
// receive a terminated text when filled.
//
// Deadlines: short (DspSetWaitTime, 2 s), long 30 s, restart 15 s,
// firmware 150 s.

namespace tessel {

// Status, version: length of the text copied to out (short wait).
TESSEL_API int GetStatus(DSP* handle, char* out, int size);
TESSEL_API int Get_Version(DSP* handle, char* out, int size);
// Two storage texts; the length of the first if not empty, else of the second.
TESSEL_API int Get_DiskSpace(DSP* handle, char* out1, char* out2, int size);

// The volume (one digit), and setting it.
TESSEL_API int GetVolume(DSP* handle);
TESSEL_API int SetVolume(DSP* handle, int volume);

// The largest play log the console downloads (far above any real one).
inline constexpr unsigned kMaxLogSize = 256u * 1024 * 1024;

// Asks the player to prepare its play log for the days from..to (YYMMDD,
// sent as given); gives its size and checksum (long wait). A size that is
// not a plain hexadecimal number or is above kMaxLogSize gives -3.
TESSEL_API int GetLog(DSP* handle, const char* from, const char* to, unsigned* size,
                      unsigned* checksum);
// Downloads the prepared log into the file at path and checks its sum of
// signed bytes (low 16 bits). -3 with a message on time-out or a wrong sum;
// -3 for a size outside 0..kMaxLogSize, a reply that is not the file, or a
// file that cannot be written. The log goes to a temporary file beside path
// and replaces path only once it checked: on failure path stays as it was.
TESSEL_API int GetFile(DSP* handle, const char* path, int size, int checksum);

TESSEL_API int Reboot(DSP* handle); // restart wait
TESSEL_API int ClearMedia(DSP* handle);
TESSEL_API int PlayNewScheduleLis(DSP* handle);
TESSEL_API int StopSchedule(DSP* handle);
TESSEL_API int PlayEmergentMessageList(DSP* handle, const char* text, int number);
TESSEL_API int PlayEmergentMovieList(DSP* handle, const char* text, int number);

// Content updates: text is a location on the console's file server.
// UpdateMediaDB: 0, or -2 when the player reports it. UpdateMediaDB_RunTime:
// 0, -2 or -1 as the player reports (mode: KEEP, NOKEEP, PLAY, NOPLAY).
TESSEL_API int UpdateMediaDB(DSP* handle, const char* text);
TESSEL_API int UpdateMediaDB_RunTime(DSP* handle, const char* text, const char* mode);
// The update state text "S D/T X" goes to out; gives the digit S (restart wait).
TESSEL_API int GetMediaDBState(DSP* handle, char* out, int size);
// UpdateSchedule: 0, or -2 when the player has no room for it.
TESSEL_API int UpdateSchedule(DSP* handle, const char* text);
TESSEL_API int UpdateEmergentMediaDB(DSP* handle, const char* text);
TESSEL_API int GetEmergentMediaDBState(DSP* handle);
TESSEL_API int UpdateInstMsg(DSP* handle, const char* text);

TESSEL_API int SetIP(DSP* handle, const char* text);
TESSEL_API int SetResolution(DSP* handle, const char* text);
TESSEL_API int SetVideoOutput(DSP* handle, const char* text);
TESSEL_API int SetLogo(DSP* handle, const char* text);

// The player's clock in calendar seconds, as decimal text on the wire.
TESSEL_API int SetsystemTime(DSP* handle, std::int32_t seconds);
TESSEL_API int GetsystemTime(DSP* handle);

// The three key/value stores: general, network (SetNetConfig: long wait),
// serial. The getters give 0 and the value in out.
TESSEL_API int SetConfig(DSP* handle, const char* key, const char* value);
TESSEL_API int GetConfigEx(DSP* handle, const char* key, char* out, int size);
TESSEL_API int SetNetConfig(DSP* handle, const char* key, const char* value);
TESSEL_API int GetNetConfigEx(DSP* handle, const char* key, char* out, int size);
TESSEL_API int SetRS232Config(DSP* handle, const char* key, const char* value);
TESSEL_API int GetRS232ConfigEx(DSP* handle, const char* key, char* out, int size);

// Firmware update from the given locations (firmware wait); second may be null.
TESSEL_API int ExDSPUpdateFW(DSP* handle, const char* first, const char* second);
TESSEL_API int ExDSPUpdateFW2(DSP* handle, const char* first, const char* second,
                              const char* third);

} // namespace tessel
