#pragma once

#include "corvane/corvane_export.h"
#include "corvane/maintenance/playchartseries.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane {

// A play-log run as one self-contained HTML page: the two charts as inline
// SVG and the tables of the same numbers, with no script, font or picture
// fetched from anywhere. Every number sits in a data-seconds attribute beside
// data-file / data-client (indices into the series) or data-day, so a reader
// can check the page against the text reports. Owns no widget.
class CORVANE_API PlayLogHtmlReport
{
public:
    static std::string Html(const PlayChartSeries& series);
    // Rewrites path whole through the atomic writer.
    static bool Write(const std::string& path, const PlayChartSeries& series);

    // Text of a player or a file for HTML text and attribute values: markup
    // characters and quotes as references, control bytes as their visible
    // pictures (U+2400...), bytes that are not UTF-8 read as Windows-1252.
    static std::string Escape(std::string_view text);

    // The colour of client i's bars ("#rrggbb"), for the chart dialog too.
    static const char* ClientColour(std::size_t client);
};

} // namespace corvane
