#pragma once

#include <cstddef>
#include <exception>
#include <string>

namespace tessel::server {

// The one exception of the server's sockets: the failed operation and the
// socket layer's error number. It never leaves the server.
class CMyBlockSocketException : public std::exception
{
public:
    CMyBlockSocketException(const char* operation, int errorNumber);

    // "%s   Error No. : #%d", or "%s Error" when the number is 0, cut to
    // maxChars characters.
    std::string GetErrorMessage(std::size_t maxChars) const;
    int errorNumber() const { return m_errorNumber; }
    const char* operation() const { return m_operation; }
    const char* what() const noexcept override { return m_operation; }

private:
    const char* m_operation;
    int m_errorNumber;
};

} // namespace tessel::server
