/*
 * Decides which commands may answer in JSON, turns the console's stored strings into JSON values
 * and writes each finished object as one line on standard output.
 */
#include "tools/halyardctl/jsonoutput.h"

#include <QJsonDocument>
#include <QStringDecoder>

#include <charconv>
#include <cstdio>

namespace halyardctl {

bool JsonOutput::Offered(const std::vector<std::string>& words)
{
    if (words.empty()) {
        return false;
    }
    const std::string& command = words[0];
    // The first word that is no option (the options of these commands take a value).
    std::string verb;
    // An option skips its value as well: in {program --x 5 show} the index jumps from --x over 5,
    // and verb becomes "show".
    for (std::size_t i = 1; i < words.size() && verb.empty(); ++i) {
        if (words[i].rfind("--", 0) == 0) {
            ++i;
        } else {
            verb = words[i];
        }
    }
    if (command == "groups" || command == "group-status" || command == "publish" ||
        command == "watch") {
        return true;
    }
    return (command == "media" && verb == "list") || (command == "program" && verb == "show") ||
           (command == "rs232" && verb == "list");
}

QJsonValue JsonOutput::Text(const std::string& text)
{
    const QByteArray bytes = QByteArray::fromStdString(text);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder works when its result is converted to QString, so this has to come before
    // hasError. Stateless makes a sequence cut off at the end count as an error too; a lone byte
    // E9 then becomes U+00E9 through Latin-1.
    const QString decoded = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : decoded;
}

QJsonArray JsonOutput::Texts(const std::vector<std::string>& texts)
{
    QJsonArray array;
    for (const std::string& text : texts) {
        array.append(Text(text));
    }
    return array;
}

QJsonValue JsonOutput::Number(const std::string& text)
{
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "12" gives 12, while "12a", " 12" and a number too large
    // for long long give null.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return QJsonValue(QJsonValue::Null);
    }
    return QJsonValue(static_cast<qint64>(value));
}

void JsonOutput::Print(const QJsonObject& object)
{
    const QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    std::fflush(stdout);
}

} // namespace halyardctl
