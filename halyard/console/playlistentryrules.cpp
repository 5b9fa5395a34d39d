/*
 * Decides which drops and field texts are acceptable and builds the records of new entries.
 * Nothing here keeps state or shows a message: the checks return their text and the caller
 * displays it. For a drop, Accepts comes first, then CheckPicture for pictures, then one of the
 * three entry builders, which store every value as a string under a one-letter key. ApplySpeed and
 * SpeedIndex are inverse to each other for index 0 to 9 and must be changed together.
 */
#include "halyard/console/playlistentryrules.h"

#include <QCoreApplication>
#include <QImageReader>

#include <cstdlib>
#include <filesystem>

namespace halyard {

namespace {

ListCmd entry(const char* command, const std::string& name)
{
    ListCmd record;
    record.commands.push_back(command);
    record.parameters.Set("f", name);
    return record;
}

// The flag changes only the order in which w and h are set; the values are the same. Message
// entries set h first, movies and images w first.
void setRegion(ListCmd& record, const PlayListEntryRules::Region& region, bool heightFirst)
{
    record.parameters.Set("x", std::to_string(region.x));
    record.parameters.Set("y", std::to_string(region.y));
    if (heightFirst) {
        record.parameters.Set("h", std::to_string(region.h));
        record.parameters.Set("w", std::to_string(region.w));
    } else {
        record.parameters.Set("w", std::to_string(region.w));
        record.parameters.Set("h", std::to_string(region.h));
    }
}

} // namespace

// Layout 8 returns before the view is looked at, so even an unknown view passes there; in other
// layouts it is refused.
bool PlayListEntryRules::Accepts(int layout, int view, List target)
{
    if (layout == 8) {
        return target == VideoList;
    }
    switch (view) {
    case VideoView:
        return target == VideoList;
    case PictureView:
        return target == PictureList || target == VideoList;
    case MessageView:
        return target == MessageList;
    default:
        return false;
    }
}

// The comparisons are strict, so a pointer exactly on the edge is still allowed. An unknown view
// is not forbidden here, unlike in Accepts.
bool PlayListEntryRules::ColumnRuleForbids(int view, int x, int videoRight, int pictureRight,
                                           int messageLeft)
{
    switch (view) {
    case VideoView:
        return x > videoRight;
    case PictureView:
        return x > pictureRight;
    case MessageView:
        return x < messageLeft;
    default:
        return false;
    }
}

std::optional<PlayListEntryRules::Refusal> PlayListEntryRules::CheckPicture(const std::string& path,
                                                                            List target)
{
    QImageReader reader(QString::fromStdString(path));
    const QSize size = reader.size();
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path, error);
    // A missing file and one that is not a readable image get the same message. This test must
    // come before the limits, because neither size means anything after a failure.
    if (!size.isValid() || error) {
        return Refusal{tr("The file not exist in media database").toStdString(),
                       tr("information").toStdString()};
    }
    // Widened before multiplying so that a huge picture cannot overflow int. Only the product
    // counts, not the shape: 768 x 512 and 1024 x 384 both give 393216, which just passes on the
    // picture list.
    const long long pixels = static_cast<long long>(size.width()) * size.height();
    if (target == PictureList ? pixels > PictureListPixels : pixels > VideoListPixels) {
        return Refusal{
            target == PictureList
                ? tr("Please down scale this picture to fit size:Max HxW<512*768").toStdString()
                : tr("Please down scale this picture to fit size:Max HxW<1300*1200").toStdString(),
            tr("Warning").toStdString()};
    }
    if (static_cast<long long>(bytes) > PictureBytes) {
        return Refusal{
            tr("File size is over than 500K,please down scale this picture").toStdString(),
            tr("Warning").toStdString()};
    }
    return std::nullopt;
}

ListCmd PlayListEntryRules::MovieEntry(const std::string& name,
                                       const std::vector<std::string>& videoRecord,
                                       const Region& region)
{
    ListCmd record = entry("movie", name);
    // Short records are allowed: one with seven fields ends at index 6, so it supplies t while p
    // becomes "0", which the settings panel shows as an empty duration.
    record.parameters.Set("t", videoRecord.size() > 6 ? videoRecord[6] : std::string());
    setRegion(record, region, false);
    record.parameters.Set("l", "1");
    record.parameters.Set("v", "50");
    const std::string duration = videoRecord.size() > 7 ? videoRecord[7] : std::string();
    record.parameters.Set("p", duration.empty() ? std::string("0") : duration);
    record.parameters.Set("z", "1");
    return record;
}

ListCmd PlayListEntryRules::ImageEntry(const std::string& name, const Region& region)
{
    ListCmd record = entry("image", name);
    setRegion(record, region, false);
    // The first item is spelled out as std::pair because the element type is deduced from it; the
    // bare braces that follow cannot supply it.
    for (const auto& [key, value] :
         {std::pair{"o", "0"}, {"p", "10"}, {"e", "0"}, {"r", "0"}, {"s", "0"}}) {
        record.parameters.Set(key, value);
    }
    return record;
}

ListCmd PlayListEntryRules::MessageEntry(const std::string& name, const Region& region,
                                         bool instant)
{
    ListCmd record = entry(instant ? "instmsg" : "message", name);
    record.parameters.Set("a", "0");
    setRegion(record, region, true);
    // The starting t and s match speed index 4: (10 - 4) x 300 is 1800, and indexes up to 4 have s
    // "1". Change them only as a pair.
    for (const auto& [key, value] :
         {std::pair{"s", "1"}, {"t", "1800"}, {"v", "0"}, {"l", "1"}, {"d", "0"}}) {
        record.parameters.Set(key, value);
    }
    return record;
}

// Converts to a number and back, then compares. Empty text fails because it comes back as "0", and
// so do "+7" and "7 "; "-3" passes, so callers that need a range must test it themselves.
bool PlayListEntryRules::IsExactDecimal(const std::string& text)
{
    return text == std::to_string(std::atoi(text.c_str()));
}

// The form is tested before the value, so "9x" gets the character message and "9" the range
// message. 10 itself is accepted.
std::optional<std::string> PlayListEntryRules::CheckTime(const std::string& text)
{
    if (!IsExactDecimal(text)) {
        return tr("Unaccept string character!").toStdString();
    }
    if (std::atoi(text.c_str()) < 10) {
        return tr("You must input of the greater than 10 value!").toStdString();
    }
    return std::nullopt;
}

// A higher index means a shorter t: index 0 gives 3000, 4 gives 1800, 5 gives 1500 with s "2", and
// 9 gives 300.
void PlayListEntryRules::ApplySpeed(ListCmd& entry, int index)
{
    entry.parameters.Set("t", std::to_string((10 - index) * 300));
    entry.parameters.Set("s", index <= 4 ? "1" : "2");
}

int PlayListEntryRules::SpeedIndex(const ListCmd& entry)
{
    const std::string* t = entry.parameters.Find("t");
    const int interval = t == nullptr || t->empty() ? 1800 : std::atoi(t->c_str());
    // Integer division rounds a t between the steps: 1700 / 300 is 5, so index 5 shows. The result
    // can lie outside 0 to 9, and the caller has to limit it.
    return 10 - interval / 300;
}

PlayListEntryRules::Volume PlayListEntryRules::CheckVolume(const std::string& text)
{
    const int number = std::atoi(text.c_str());
    if (number < 0) {
        return {0, true};
    }
    if (number > 100) {
        // Cuts the typed text, not the number: "150" becomes 15 and "1000" becomes 10. Text
        // without a leading number reads as 0 and brings no range message.
        return {std::atoi(text.substr(0, 2).c_str()), true};
    }
    return {number, false};
}

} // namespace halyard
