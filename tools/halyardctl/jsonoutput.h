#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <string>
#include <vector>

namespace halyardctl {

// The --json form of halyardctl's output: one JSON object per line on
// standard output, written by Qt's JSON writer (which escapes every text).
class JsonOutput
{
public:
    // Whether COMMAND [VERB] has a JSON form (words: the command's name and
    // its arguments).
    static bool Offered(const std::vector<std::string>& words);

    // An 8-bit text of the console or of a player: UTF-8 where it is valid,
    // else each byte as the character of that number (Latin-1), so no byte is
    // lost or replaced.
    static QJsonValue Text(const std::string& text);
    static QJsonArray Texts(const std::vector<std::string>& texts);
    // A decimal field as stored: its number, or null when it is none.
    static QJsonValue Number(const std::string& text);

    // Writes the object as one line and flushes, for readers that follow
    // progress as it comes.
    static void Print(const QJsonObject& object);
};

} // namespace halyardctl
