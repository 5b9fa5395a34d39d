/*
 * Writes, reads and reshapes the text files of a program folder so that config.ini and the
 * play-lists match the chosen layout and screen. One table links resolution labels to format
 * values and screen sizes. ScaleLayout turns a layout's percentages into twelve pixel values, and
 * RewriteListGeometry puts those into the default play-lists. Two small rules on the layout number
 * decide which lists and order entries the clean-ups keep. Nothing is remembered between calls:
 * the state is in the folder's files and the caller's arguments.
 */
#include "halyard/programs/programsetup.h"

#include "halyard/programs/layouttable.h"
#include "tessel/config/atomicfile.h"
#include "tessel/config/consoleconfig.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace halyard {
namespace {

namespace fs = std::filesystem;

// Links the label a user picks to the format value that config.ini stores and to the screen size
// in pixels.
struct ResolutionRow
{
    const char* label;
    const char* videoFormat;
    int width;
    int height;
    const char* offeredFor; // nullptr: not offered
};

// Row order is the order of the labels offered. Rows with nullptr are left out of that offer, yet
// both lookups still find them, so a stored VESA_1600x1200x60 gets its label back.
constexpr ResolutionRow kResolutions[] = {
    {"1024x768 60Hz", "VESA_1024x768x60", 1024, 768, ProgramSetup::kDvi},
    {"800x600 60Hz", "VESA_800x600x60", 800, 600, ProgramSetup::kDvi},
    {"640x480 60Hz", "VESA_640x480x60", 640, 480, ProgramSetup::kDvi},
    {"1280x960 60Hz", "VESA_1280x960x60", 1280, 960, ProgramSetup::kDvi},
    {"1280x1024 60Hz", "VESA_1280x1024x60", 1280, 1024, ProgramSetup::kDvi},
    {"1360x768 60Hz", "VESA_1360x768x60", 1360, 768, ProgramSetup::kDvi},
    {"1280x768 60Hz", "VESA_1280x768x60", 1280, 768, ProgramSetup::kDvi},
    {"1600x1200 60Hz", "VESA_1600x1200x60", 1600, 1200, nullptr},
    {"1920x1080 60Hz", "eLCOS_1920x1080x60", 1920, 1080, nullptr},
    {"NTSC_M", "NTSC_M", 720, 480, ProgramSetup::kSVideo},
    {"PAL_BG", "PAL_BG", 720, 576, ProgramSetup::kSVideo},
};

// Links are not followed, so a dangling link counts as present. When the status cannot be read the
// answer is false, and nothing is thrown.
bool Exists(const std::string& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// "Create or empty": a file of the name is replaced by an empty one.
bool WriteEmpty(const std::string& path)
{
    return tessel::WriteFileAtomic(path, {});
}

// An existing file keeps its contents, unlike with WriteEmpty, which runs here only when nothing
// is there.
bool CreateIfMissing(const std::string& path)
{
    return Exists(path) || WriteEmpty(path);
}

// A missing file is no error, and a removal that fails goes unreported.
void Remove(const std::string& path)
{
    std::error_code ignored;
    fs::remove(path, ignored);
}

// Every file (not folder) of the folder whose name starts with a prefix.
void RemoveFilesStartingWith(const std::string& folder,
                             std::initializer_list<std::string_view> prefixes)
{
    std::error_code error;
    // Paths are gathered first and removed after the walk, because it is unspecified whether a
    // directory iterator notices files removed while it runs.
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (it->is_directory(typeError)) {
            continue;
        }
        const std::string name = it->path().filename().string();
        for (std::string_view prefix : prefixes) {
            if (name.starts_with(prefix)) {
                doomed.push_back(it->path());
                // One match is enough; without the break a name matching two prefixes would be
                // gathered twice.
                break;
            }
        }
    }
    for (const auto& path : doomed) {
        std::error_code ignored;
        fs::remove(path, ignored);
    }
}

// Layouts 4, 6 and 8 have no picture region. Numbers outside 0 to 8 also give true, so the callers
// test the range themselves.
bool HasPicture(int layout)
{
    return layout != 4 && layout != 6 && layout != 8;
}

// Layouts 5, 7 and 8 have no message region, which leaves 8 with neither pictures nor messages.
bool HasMessage(int layout)
{
    return layout != 5 && layout != 7 && layout != 8;
}

} // namespace

std::string ProgramSetup::ProgramFolder(const std::string& root, const std::string& name)
{
    return root + "programs/" + name + "/";
}

ProgramSetup::Resolution ProgramSetup::LookupResolution(const std::string& label)
{
    for (const auto& row : kResolutions) {
        if (label == row.label) {
            return {row.videoFormat, row.width, row.height};
        }
    }
    return {label, 720, 480};
}

std::vector<std::string> ProgramSetup::ResolutionLabels(const std::string& output)
{
    const char* offered = output == kSVideo ? kSVideo : kDvi;
    std::vector<std::string> labels;
    for (const auto& row : kResolutions) {
        // This compares pointers, not text. It works because the rows and the line above use the
        // same two constants; a row written with its own "DVI" literal might never match.
        if (row.offeredFor == offered) {
            labels.emplace_back(row.label);
        }
    }
    return labels;
}

std::string ProgramSetup::LabelOfVideoFormat(const std::string& videoFormat)
{
    for (const auto& row : kResolutions) {
        if (videoFormat == row.videoFormat) {
            return row.label;
        }
    }
    return {};
}

bool ProgramSetup::CreateProgramFolder(const std::string& folder, const Settings& settings)
{
    std::error_code ignored;
    // A folder that already exists is no error here. The return value reports the writes below,
    // not this call.
    fs::create_directory(folder, ignored);
    bool ok = true;
    for (const char* name :
         {"list_pic", "list_txt", "list_video", "orderlist", "list_im", "im_orderlist"}) {
        // The write stands before "&& ok" so that it still runs after an earlier one has failed.
        ok = WriteEmpty(folder + name) && ok;
    }
    ok = tessel::WriteFileAtomic(folder + "list_time",
                                 std::string(kDefaultTimeLine) + "\r\nCLOCK_ENABLE=n") &&
         ok;
    ok = tessel::WriteFileAtomic(folder + "slist", kDefaultScheduleLine) && ok;
    ok = WriteProgramConfig(folder, settings) && ok;
    // The slot and event play-lists of an earlier program of the same name.
    RemoveFilesStartingWith(folder, {"msg", "pic", "vid"});
    return ok;
}

std::string ProgramSetup::ProgramConfigText(const Settings& settings)
{
    // An empty text and a single space both count as no value given.
    const auto blank = [](const std::string& text) { return text.empty() || text == " "; };
    std::string text;
    text += "VIDEO_FORMAT=" + settings.videoFormat + "\r\n";
    text += "OSD_W=" + std::to_string(settings.width) + "\r\n";
    text += "OSD_H=" + std::to_string(settings.height) + "\r\n";
    text += "layout=" + std::to_string(settings.layout) + "\r\n";
    text += "SCROLL_TIME=33\r\n";
    // Only "DVI" becomes vga; any other output text is written as svideo.
    text += std::string("VIDEO_OUTPUT=") + (settings.output == kDvi ? "vga" : "svideo") + "\r\n";
    // The player counts its own 19 seconds before the first delay.
    text += "SENSOR_DELAY_CLOSE_SYNC=" +
            (blank(settings.delay1) ? std::string("20")
                                    : std::to_string(Number(settings.delay1) - 19)) +
            "\r\n";
    text += "SENSOR_DELAY=" + (blank(settings.delay2) ? std::string("2\r\n") : settings.delay2);
    return text;
}

// Replaces the whole file, so delays that should survive a change must already be in the settings;
// LoadSensorDelays fetches them.
bool ProgramSetup::WriteProgramConfig(const std::string& folder, const Settings& settings)
{
    return tessel::WriteFileAtomic(folder + "config.ini", ProgramConfigText(settings));
}

// Undoes the 19-second shift of ProgramConfigText: a delay of "20" is stored as 1 and comes back
// as "20". If a key occurs twice, the later line wins.
void ProgramSetup::LoadSensorDelays(const std::string& folder, std::string& delay1,
                                    std::string& delay2)
{
    for (const auto& line : ReadLines(folder + "config.ini", true)) {
        const std::size_t eq = line.find('=');
        const std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
        // The longer key must be tested first, since its line also starts with "SENSOR_DELAY" and
        // would otherwise land in delay2.
        if (line.starts_with("SENSOR_DELAY_CLOSE_SYNC")) {
            delay1 = std::to_string(Number(value) + 19);
        } else if (line.starts_with("SENSOR_DELAY")) {
            delay2 = value;
        }
    }
}

bool ProgramSetup::ScaleLayout(const LayoutTable& layouts, int layout, int width, int height,
                               RegionValues& values)
{
    const auto percentages = layouts.PercentagesOf(layout);
    if (!percentages) {
        return false;
    }
    // The work is done on a copy, and the caller's values are set only at the end.
    RegionValues v{};
    for (std::size_t i = 0; i < v.size(); ++i) {
        v[i] = (*percentages)[i];
    }
    enum
    {
        // The names index v in the order of RegionValues: V for video, P for picture, M for
        // message. Even indexes are thus x or w, odd ones y or h, which the scaling below relies
        // on.
        VX,
        VY,
        VW,
        VH,
        PX,
        PY,
        PW,
        PH,
        MX,
        MY,
        MW,
        MH
    };
    if (layout <= 8) {
        for (std::size_t i = 0; i < v.size(); ++i) {
            // x and w follow the width, y and h the height.
            v[i] = static_cast<int>(static_cast<long long>(v[i]) * (i % 2 == 0 ? width : height) /
                                    100);
        }
    }
    // The height the message region has beyond the band. With 10 percent of 768 lines it is 76 -
    // 60 = 16; a region lower than the band gives a negative d, and the neighbours shrink instead.
    const int d = v[MH] - kMessageBand;
    switch (layout) {
    case 0:
    case 2:
        // The message keeps its bottom edge and the regions above grow down to it. With y at 90
        // and h at 10 percent of 768, y goes from 691 to 707 and h from 76 to 60, so the bottom
        // stays at 767 before rounding.
        v[VH] += d;
        v[PH] += d;
        v[MY] += d;
        v[MH] = kMessageBand;
        break;
    case 4:
        v[VH] += d;
        v[PY] -= d;
        v[PH] += d;
        v[MY] += d;
        v[MH] = kMessageBand;
        break;
    case 1:
    case 3:
    case 6:
        // Here the message keeps its top edge. Video and picture start d higher and are d taller,
        // so their bottom edges stay where they were.
        v[VY] -= d;
        v[VH] += d;
        v[PY] -= d;
        v[PH] += d;
        v[MH] = kMessageBand;
        break;
    default: // 5, 7, 8: scaled only; 9 and above: as written
        break;
    }
    for (auto& value : v) {
        // Adding one and clearing the lowest bit turns 707 into 708 and leaves 708 alone. The cast
        // keeps the low 16 bits.
        value = static_cast<std::uint16_t>((value + 1) & ~1);
    }
    values = v;
    return true;
}

// Lists that the layout uses keep their entries if they exist. Layout 4, for example, gets a
// list_txt if it has none and loses its list_pic.
void ProgramSetup::EnsureRegionLists(const std::string& folder, int layout)
{
    if (layout < 0 || layout > 8) {
        return;
    }
    if (HasMessage(layout)) {
        CreateIfMissing(folder + "list_txt");
    } else {
        Remove(folder + "list_txt");
    }
    if (HasPicture(layout)) {
        CreateIfMissing(folder + "list_pic");
    } else {
        Remove(folder + "list_pic");
    }
}

void ProgramSetup::PruneOrderList(const std::string& folder, int layout)
{
    const bool dropPictures = layout >= 0 && layout <= 8 && !HasPicture(layout);
    const bool dropMessages = layout >= 0 && layout <= 8 && !HasMessage(layout);
    const std::string path = folder + "orderlist";
    // Leaves the file untouched when the layout has both regions or is out of range, and does not
    // create an order list where there is none.
    if ((!dropPictures && !dropMessages) || !Exists(path)) {
        return;
    }
    std::vector<std::string> kept;
    for (auto& line : ReadLines(path, true)) {
        // Stored names start with their kind: "02" pictures, "03" messages.
        if ((dropPictures && line.starts_with("02")) || (dropMessages && line.starts_with("03"))) {
            continue;
        }
        kept.push_back(std::move(line));
    }
    tessel::WriteFileAtomic(path, JoinLines(kept));
}

// Unlike EnsureRegionLists this creates nothing, but it also removes the slot and event play-lists
// of the region that is gone.
void ProgramSetup::PruneRegionFiles(const std::string& folder, int layout)
{
    if (layout < 0 || layout > 8) {
        return;
    }
    if (!HasPicture(layout)) {
        Remove(folder + "list_pic");
        RemoveFilesStartingWith(folder, {"pic"});
    }
    if (!HasMessage(layout)) {
        Remove(folder + "list_txt");
        RemoveFilesStartingWith(folder, {"msg"});
    }
}

bool ProgramSetup::RewriteListGeometry(const std::string& folder, const RegionValues& values)
{
    const struct
    {
        const char* file;
        // Index of the kind's x in RegionValues; y, w and h follow it.
        std::size_t firstValue;
    } kinds[] = {{"list_video", 0}, {"list_pic", 4}, {"list_txt", 8}};
    for (const auto& kind : kinds) {
        const std::string path = folder + kind.file;
        std::vector<std::string> lines = ReadLines(path, true);
        for (auto& line : lines) {
            std::vector<std::string> words;
            std::size_t start = 0;
            for (;;) {
                const std::size_t blank = line.find(' ', start);
                // Two blanks in a row give an empty word, so inner spacing survives the rebuild.
                // At the last word blank is npos, and substr then takes the rest of the line.
                words.push_back(line.substr(start, blank - start));
                if (blank == std::string::npos) {
                    break;
                }
                start = blank + 1;
            }
            // The blank each rewrite leaves at the end is not a word: without
            // this the line would grow by one blank every time.
            while (words.size() > 1 && words.back().empty()) {
                words.pop_back();
            }
            static constexpr const char* kKeys[] = {"x=", "y=", "w=", "h="};
            // Where the line names them, the four words are found by their
            // keys: a movie whose second text was empty has no "t=" word, and
            // by position its y, w, h and repeat would be overwritten.
            std::array<std::size_t, 4> at{};
            bool keyed = true;
            for (std::size_t i = 0; i < 4 && keyed; ++i) {
                // The search skips the command word and takes the first word that starts with the
                // key. One missing key sends the whole line to the positional way.
                const auto found =
                    std::find_if(words.begin() + 1, words.end(), [&](const std::string& word) {
                        return word.starts_with(kKeys[i]);
                    });
                keyed = found != words.end();
                at[i] = static_cast<std::size_t>(found - words.begin());
            }
            if (!keyed) {
                // Else by position: after the command word and the file (and a
                // movie's second text).
                const std::size_t first = kind.firstValue == 0 && words.front() != "image" ? 3 : 2;
                // "image a.jpg 1 2 3 4" has first = 2 and just the six words needed. Returning
                // here comes before this list is written, so none of its lines change on disk.
                if (words.size() < first + 4) {
                    return false;
                }
                at = {first, first + 1, first + 2, first + 3};
            }
            for (std::size_t i = 0; i < 4; ++i) {
                // The key is written along with the number, so a line handled by position is found
                // by its keys next time.
                words[at[i]] = kKeys[i] + std::to_string(values[kind.firstValue + i]);
            }
            line.clear();
            for (const auto& word : words) {
                line += word;
                line += ' ';
            }
        }
        tessel::WriteFileAtomic(path, JoinLines(lines));
    }
    return true;
}

int ProgramSetup::Number(const std::string& text)
{
    return tessel::CConsoleConfig::LeadingNumber(text);
}

std::vector<std::string> ProgramSetup::ReadLines(const std::string& path, bool skipEmpty)
{
    std::string bytes;
    // A file that cannot be read looks the same to callers as an empty one.
    if (!tessel::ReadWholeFile(path, bytes)) {
        return {};
    }
    return tessel::SplitLines(bytes, skipEmpty);
}

// No lines give an empty text, so a list whose entries were all pruned becomes an empty file.
std::string ProgramSetup::JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace halyard
