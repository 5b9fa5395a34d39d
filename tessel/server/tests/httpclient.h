#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace servertest {

// A free TCP port on 127.0.0.1 at the moment of asking.
std::uint16_t FreePort();

// A client socket connected to 127.0.0.1:port (-1 when refused).
int ConnectLoopback(std::uint16_t port);

// Sends the request and reads until the server closes; what the server sent.
std::string Exchange(std::uint16_t port, const std::string& request,
                     std::chrono::milliseconds wait = std::chrono::seconds(10));

// Reads from fd until the peer closes or the wait ends.
std::string ReadToEnd(int fd, std::chrono::milliseconds wait = std::chrono::seconds(10));

// Sends the whole text.
bool SendAll(int fd, const std::string& text);

// The bytes of a file; empty when it cannot be read.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// Runs a shell command line; its exit status.
int RunShell(const std::string& commandLine);

} // namespace servertest
