#pragma once

#include <array>
#include <string>
#include <vector>

namespace halyard {

class LayoutTable;

// The files of a program folder that set-up creates and keeps in step with
// the program's layout. No window: the set-up dialog, the main window and
// halyardctl all go through here. Paths are folder texts ending with "/";
// text files are written with CR LF line ends, whole, through the atomic
// writer.
class ProgramSetup
{
public:
    // Video x, y, w, h; picture x, y, w, h; message x, y, w, h (pixels).
    using RegionValues = std::array<int, 12>;

    struct Resolution
    {
        std::string videoFormat;
        int width = 0;
        int height = 0;
    };

    // What config.ini holds besides the fixed scroll time.
    struct Settings
    {
        std::string videoFormat = "VESA_1024x768x60";
        int width = 1024;
        int height = 768;
        int layout = 0;
        std::string output = "DVI"; // "DVI" or "S VIDEO"
        std::string delay1 = "20";  // seconds, as the hidden field holds it
        std::string delay2 = "2";
    };

    static constexpr const char* kDvi = "DVI";
    static constexpr const char* kSVideo = "S VIDEO";
    static constexpr const char* kDefaultResolution = "1024x768 60Hz";
    static constexpr const char* kDefaultScheduleLine =
        "default movie_list=list_video message1_list=list_txt image1_list=list_pic "
        "instmsg_list=list_im";
    static constexpr const char* kDefaultTimeLine =
        "time x=20 y=5 c=255,255,255,255 b=0,0,0,0 z=2 s=0 d=0 w=0 r=0";
    static constexpr int kMessageBand = 60; // pixels of the text region's height

    // root + "programs/" + name + "/".
    static std::string ProgramFolder(const std::string& root, const std::string& name);

    // The label's format value and screen size; a label outside the table
    // is its own format value, at 720 x 480.
    static Resolution LookupResolution(const std::string& label);
    // The labels the dialog offers for an output, in table order.
    static std::vector<std::string> ResolutionLabels(const std::string& output);
    // The label of a stored format value; empty for a value outside the table.
    static std::string LabelOfVideoFormat(const std::string& videoFormat);

    // Creates the folder (one level) and its initial files, keeps the files
    // set-up does not own (blist, btninfor.ini, borderlist, information.ini)
    // and removes the slot and event play-lists of an earlier program of the
    // name. False when a file could not be written; the other steps run anyway.
    static bool CreateProgramFolder(const std::string& folder, const Settings& settings);
    // The eight lines of config.ini; the last one ends with a line end only
    // when delay 2 was defaulted.
    static std::string ProgramConfigText(const Settings& settings);
    static bool WriteProgramConfig(const std::string& folder, const Settings& settings);
    // The hidden delay fields from config.ini; a missing file or key leaves
    // the value as it was.
    static void LoadSensorDelays(const std::string& folder, std::string& delay1,
                                 std::string& delay2);

    // The 12 region values of a layout on a screen of width x height: the
    // text band made 60 pixels high, what it gives up going to the regions
    // beside it, every value rounded up to an even number. False, values
    // untouched, for a layout outside the table or a line with fewer than
    // 13 fields.
    static bool ScaleLayout(const LayoutTable& layouts, int layout, int width, int height,
                            RegionValues& values);

    // The region clean-ups that keep the play-lists in step with the layout.
    static void EnsureRegionLists(const std::string& folder, int layout);
    static void PruneOrderList(const std::string& folder, int layout);
    static void PruneRegionFiles(const std::string& folder, int layout);
    // Writes the regions into the x, y, w, h words of every line of the
    // default play-lists. False, at the first list with a line too short to
    // carry them; that list and the later ones stay as they were.
    static bool RewriteListGeometry(const std::string& folder, const RegionValues& values);

    // Leading decimal digits after an optional sign; no digits give 0.
    static int Number(const std::string& text);
    // The lines of a text file without their line ends (LF or CR LF); a
    // missing file gives none.
    static std::vector<std::string> ReadLines(const std::string& path, bool skipEmpty);
    // Each line followed by CR LF.
    static std::string JoinLines(const std::vector<std::string>& lines);
};

} // namespace halyard
