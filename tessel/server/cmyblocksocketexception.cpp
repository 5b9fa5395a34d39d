/*
 * Turns a failed operation and its error number into one line, such as "Send   Error No. : #32".
 */
#include "tessel/server/cmyblocksocketexception.h"

namespace tessel::server {

// Keeps the pointer, not a copy, so the text must outlive the exception.
CMyBlockSocketException::CMyBlockSocketException(const char* operation, int errorNumber)
    : m_operation(operation), m_errorNumber(errorNumber)
{}

std::string CMyBlockSocketException::GetErrorMessage(std::size_t maxChars) const
{
    std::string message = m_operation;
    if (m_errorNumber != 0) {
        message += "   Error No. : #" + std::to_string(m_errorNumber);
    } else {
        message += " Error";
    }
    if (message.size() > maxChars) {
        message.resize(maxChars);
    }
    return message;
}

} // namespace tessel::server
