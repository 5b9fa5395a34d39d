/*
 * Builds an HTML page with inline SVG charts and tables from a chart series and writes it to a
 * path. Html puts the page together in order: the heading, then for files and for days a legend, a
 * chart and a table. Both chart functions work alike: they find the largest extent on either side
 * of zero, round it out to tick steps, derive one scale from it and then draw grid, bars and
 * labels. Legends, bars and table cells refer to a client by its place in the series, which is
 * what keeps them in agreement.
 */
#include "corvane/maintenance/playloghtmlreport.h"

#include "tessel/config/atomicfile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace corvane {

namespace {

// Windows-1252 for 0x80..0x9F; 0 where it names nothing.
const std::uint16_t kCp1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Length of the well-formed UTF-8 sequence at text[i], 0 when there is none.
std::size_t utf8Length(std::string_view text, std::size_t i)
{
    // Bytes past the end read as 0, which is no continuation byte, so a sequence cut off by the
    // end of the text fails without a bounds check in the branches below.
    const auto at = [&](std::size_t k) -> unsigned {
        return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
    };
    const auto cont = [&](std::size_t k, unsigned low = 0x80, unsigned high = 0xBF) {
        return at(k) >= low && at(k) <= high;
    };
    const unsigned lead = at(0);
    // Leads C0 and C1 could only begin overlong forms of ASCII, so two-byte sequences start at C2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return cont(1) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        // After E0 a second byte below A0 would be an overlong form, and after ED one above 9F
        // would be a surrogate, so ED A0 80 gives 0.
        const bool second = lead == 0xE0   ? cont(1, 0xA0)
                            : lead == 0xED ? cont(1, 0x80, 0x9F)
                                           : cont(1);
        return second && cont(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // F0 needs at least 90 to avoid overlong forms, and F4 stops at 8F because code points end
        // at U+10FFFF.
        const bool second = lead == 0xF0   ? cont(1, 0x90)
                            : lead == 0xF4 ? cont(1, 0x80, 0x8F)
                                           : cont(1);
        return second && cont(2) && cont(3) ? 4 : 0;
    }
    return 0;
}

std::string reference(unsigned codePoint)
{
    char text[16];
    std::snprintf(text, sizeof text, "&#x%X;", codePoint);
    return text;
}

// Labels of the charts are cut to a length; the tables hold the whole name.
std::string shortLabel(const std::string& text, std::size_t characters)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        // A byte outside a well-formed sequence counts as one character, which also keeps the loop
        // moving.
        const std::size_t length = std::max<std::size_t>(1, utf8Length(text, i));
        // The cut needs a character beyond the limit: at 36, a name of 36 characters stays whole,
        // while one of 37 keeps its first 36 and gains the ellipsis.
        if (++count > characters) {
            return text.substr(0, i) + "\xE2\x80\xA6"; // an ellipsis
        }
        i += length;
    }
    return text;
}

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// A tick step of 1, 2 or 5 times a power of ten, about five to a span.
std::int64_t tickStep(std::int64_t span)
{
    // Example: a span of 730 gives raw 146, the loop stops at magnitude 100, and 200 is the first
    // candidate not below 146. A raw of 700 is above 500 too, so the step becomes 1000.
    const std::int64_t raw = std::max<std::int64_t>(1, span / 5);
    std::int64_t magnitude = 1;
    while (magnitude <= raw / 10) {
        magnitude *= 10;
    }
    for (const std::int64_t factor : {1, 2, 5}) {
        if (magnitude * factor >= raw) {
            return magnitude * factor;
        }
    }
    return magnitude * 10;
}

// Sums of the positive and of the negative parts of a bar (negative spans of
// a log count as they are and are drawn to the other side of the axis).
struct Extent
{
    std::int64_t positive = 0;
    std::int64_t negative = 0;
    // At least 1, because the scales divide by it even when there are no plays.
    std::int64_t span() const { return std::max<std::int64_t>(1, positive + negative); }
};

// Escapes the value, so a quote in a name cannot end the attribute early.
std::string attr(const char* name, const std::string& value)
{
    return std::string(" ") + name + "=\"" + PlayLogHtmlReport::Escape(value) + "\"";
}

std::string attr(const char* name, std::int64_t value)
{
    return attr(name, std::to_string(value));
}

const char* const kColours[] = {"#4e79a7", "#f28e2b", "#e15759", "#76b7b2", "#59a14f",
                                "#edc948", "#b07aa1", "#ff9da7", "#9c755f", "#bab0ac"};
const std::size_t kColourCount = sizeof kColours / sizeof kColours[0];

// Wide charts scroll inside their own box, and digits of equal width line up the right-aligned
// seconds.
const char* const kStyle =
    "body{font-family:sans-serif;margin:1.5em;color:#222}"
    "h1{font-size:1.4em}h2{font-size:1.15em;margin-top:1.6em}"
    "table{border-collapse:collapse;margin:0.6em 0}"
    "th,td{border:1px solid #bbb;padding:0.2em 0.6em}"
    "td{text-align:right;font-variant-numeric:tabular-nums}"
    "th[scope=row]{text-align:left;font-weight:normal}"
    "td.total,th.total{font-weight:bold}"
    "small{color:#666}"
    ".chart{overflow-x:auto}"
    "svg text{font-size:11px;fill:#222}"
    ".axis{stroke:#888;stroke-width:1}.grid{stroke:#ddd;stroke-width:1}"
    ".legend span{display:inline-block;margin-right:1.2em}"
    ".legend i{display:inline-block;width:0.9em;height:0.9em;margin-right:0.3em;"
    "vertical-align:-0.1em}";

// The classes s0, s1, ... of the clients' colours.
std::string colourStyle()
{
    std::string out;
    for (std::size_t i = 0; i < kColourCount; ++i) {
        // Fill paints the SVG bars and background the legend's squares, so one class serves both.
        out +=
            ".s" + std::to_string(i) + "{fill:" + kColours[i] + ";background:" + kColours[i] + "}";
    }
    return out;
}

std::string colour(std::size_t client)
{
    // Colours repeat after the last one: client 10 is drawn like client 0.
    return "s" + std::to_string(client % kColourCount);
}

// Rounds both sides out to whole tick steps, so the outer ticks close the
// plot; gives the step.
std::int64_t roundOut(Extent& extent)
{
    // The step comes from the span before rounding. For 730 up and 0 down it is 200; the upper
    // side becomes 800 and the lower stays 0.
    const std::int64_t step = tickStep(extent.span());
    extent.positive = (extent.positive + step - 1) / step * step;
    extent.negative = (extent.negative + step - 1) / step * step;
    return step;
}

std::string legend(const PlayChartSeries& series)
{
    std::string out = "<p class=\"legend\">";
    for (std::size_t c = 0; c < series.Clients().size(); ++c) {
        out += "<span><i class=\"" + colour(c) + "\"></i>" +
               PlayLogHtmlReport::Escape(series.Clients()[c]) + "</span>";
    }
    return out + "</p>\n";
}

// Horizontal bars, one a file, one part a client.
std::string fileChart(const PlayChartSeries& series)
{
    const auto& files = series.Files();
    const std::size_t clients = series.Clients().size();
    Extent extent;
    // A bar is as long as its clients' parts together, so the extent is taken over whole bars,
    // with positive and negative parts summed apart.
    for (const auto& file : files) {
        Extent bar;
        for (const std::int64_t value : file.perClient) {
            (value >= 0 ? bar.positive : bar.negative) += value >= 0 ? value : -value;
        }
        extent.positive = std::max(extent.positive, bar.positive);
        extent.negative = std::max(extent.negative, bar.negative);
    }
    // Has to come before scale and zero, which are worked out from the rounded extent.
    const std::int64_t step = roundOut(extent);
    const double labels = 250;
    const double plot = 520;
    const double rowHeight = 24;
    const double top = 10;
    const double width = labels + plot + 120;
    const double height = top + rowHeight * static_cast<double>(files.size()) + 30;
    // Pixels per second: an extent of 800 on the 520 wide plot gives 0.65, so 100 seconds are 65
    // wide.
    const double scale = plot / static_cast<double>(extent.span());
    // The axis moves right by the room the negative side needs; without negative values it stands
    // at the plot's left edge.
    const double zero = labels + static_cast<double>(extent.negative) * scale;
    const double bottom = top + rowHeight * static_cast<double>(files.size());

    std::string out = "<div class=\"chart\"><svg id=\"file-chart\"" + attr("width", number(width)) +
                      attr("height", number(height)) +
                      attr("viewBox", "0 0 " + number(width) + " " + number(height)) +
                      " role=\"img\" aria-label=\"Play time per file\">\n";
    // extent.negative is a whole multiple of step by now, so the first tick is the plot's left
    // edge and the ticks pass through 0, where the axis is drawn.
    for (std::int64_t tick = -(extent.negative / step) * step; tick <= extent.positive;
         tick += step) {
        const double x = zero + static_cast<double>(tick) * scale;
        out += "<line class=\"" + std::string(tick == 0 ? "axis" : "grid") + "\"" +
               attr("x1", number(x)) + attr("y1", number(top - 4)) + attr("x2", number(x)) +
               attr("y2", number(bottom)) + "/>";
        out += "<text" + attr("x", number(x)) + attr("y", number(bottom + 16)) +
               " text-anchor=\"middle\">" + std::to_string(tick) + "</text>\n";
    }
    for (std::size_t f = 0; f < files.size(); ++f) {
        const auto& file = files[f];
        const double y = top + rowHeight * static_cast<double>(f);
        // The title element holds the full name, which browsers show on hover, since the label is
        // cut to 36 characters.
        out += "<g><title>" + PlayLogHtmlReport::Escape(file.shown) + "</title><text" +
               attr("x", number(labels - 8)) + attr("y", number(y + 15)) + " text-anchor=\"end\">" +
               PlayLogHtmlReport::Escape(shortLabel(file.shown, 36)) + "</text></g>\n";
        // Two running ends let the parts stack outward from zero: at scale 0.65, values of 100 and
        // -40 fill zero to zero + 65 and zero - 26 to zero.
        double right = zero;
        double left = zero;
        for (std::size_t c = 0; c < clients; ++c) {
            const std::int64_t value = file.perClient[c];
            const double length = static_cast<double>(value >= 0 ? value : -value) * scale;
            double x = right;
            if (value >= 0) {
                right += length;
            } else {
                // An SVG rectangle starts at its left edge and cannot have a negative width, so
                // the end is moved first and the part begins there.
                left -= length;
                x = left;
            }
            out += "<rect class=\"" + colour(c) + "\"" +
                   attr("data-file", static_cast<std::int64_t>(f)) +
                   attr("data-client", static_cast<std::int64_t>(c)) + attr("data-seconds", value) +
                   attr("x", number(x)) + attr("y", number(y + 3)) + attr("width", number(length)) +
                   attr("height", number(rowHeight - 6)) + "><title>" +
                   PlayLogHtmlReport::Escape(file.shown + " / " + series.Clients()[c] + ": " +
                                             std::to_string(value) + " sec.") +
                   "</title></rect>\n";
        }
        out += "<text" + attr("x", number(right + 6)) + attr("y", number(y + 15)) +
               attr("data-file", static_cast<std::int64_t>(f)) + attr("data-total", file.total) +
               ">" + std::to_string(file.total) + " sec.</text>\n";
    }
    return out + "</svg></div>\n";
}

// Bars standing on the days, one a client.
std::string dayChart(const PlayChartSeries& series)
{
    const auto& days = series.Days();
    const std::size_t clients = series.Clients().size();
    Extent extent;
    // The bars of a day stand side by side, so the largest single value sets the extent here, not
    // a sum.
    for (std::size_t c = 0; c < clients; ++c) {
        for (std::size_t d = 0; d < days.size(); ++d) {
            const std::int64_t value = series.PerDay(c, d);
            extent.positive = std::max(extent.positive, value);
            extent.negative = std::max(extent.negative, -value);
        }
    }
    const std::int64_t step = roundOut(extent);
    // The days share the plot's width while their bars stay 2 to 36 wide;
    // beyond that the picture grows and the page scrolls it.
    const double count = static_cast<double>(std::max<std::size_t>(1, clients));
    // For 1 client and 366 days the share of 760 is about 2.1 and is raised to the lower bound 6;
    // for 3 clients and 6 days it is about 126.7 and is lowered to 120. The lower bound stays
    // below the upper for any count, as clamp requires.
    const double group =
        std::clamp(760.0 / static_cast<double>(std::max<std::size_t>(1, days.size())),
                   count * 2 + 4, count * 36 + 12);
    // Example: a group of 120 has a gap of 24, which leaves 32 for each of 3 bars; a group of 6
    // has the minimum gap of 4 and one bar of 2.
    const double gap = std::max(4.0, group * 0.2);
    const double bar = (group - gap) / count;
    const double left = 70;
    const double top = 10;
    const double plot = 240;
    // Long periods go past 860: 366 groups of 6 need 70 + 2196 + 20 = 2286.
    const double width = std::max(860.0, left + group * static_cast<double>(days.size()) + 20);
    const double height = top + plot + 90;
    const double scale = plot / static_cast<double>(extent.span());
    // In SVG y grows downward, so the zero line lies below the room for the positive side.
    const double zero = top + static_cast<double>(extent.positive) * scale;
    const double right = left + group * static_cast<double>(days.size());
    // Every day's label where they fit, else every n-th.
    const std::size_t labelEvery =
        std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(14.0 / group)));

    std::string out = "<div class=\"chart\"><svg id=\"day-chart\"" + attr("width", number(width)) +
                      attr("height", number(height)) +
                      attr("viewBox", "0 0 " + number(width) + " " + number(height)) +
                      " role=\"img\" aria-label=\"Play time per day and client\">\n";
    for (std::int64_t tick = -(extent.negative / step) * step; tick <= extent.positive;
         tick += step) {
        const double y = zero - static_cast<double>(tick) * scale;
        out += "<line class=\"" + std::string(tick == 0 ? "axis" : "grid") + "\"" +
               attr("x1", number(left)) + attr("y1", number(y)) + attr("x2", number(right)) +
               attr("y2", number(y)) + "/>";
        out += "<text" + attr("x", number(left - 6)) + attr("y", number(y + 4)) +
               " text-anchor=\"end\">" + std::to_string(tick) + "</text>\n";
    }
    for (std::size_t d = 0; d < days.size(); ++d) {
        const double x0 = left + gap / 2 + group * static_cast<double>(d);
        for (std::size_t c = 0; c < clients; ++c) {
            const std::int64_t value = series.PerDay(c, d);
            const double length = static_cast<double>(value >= 0 ? value : -value) * scale;
            // A rectangle starts at its top edge: a positive bar begins its own length above zero,
            // a negative one hangs from it.
            const double y = value >= 0 ? zero - length : zero;
            out += "<rect class=\"" + colour(c) + "\"" + attr("data-day", days[d]) +
                   attr("data-client", static_cast<std::int64_t>(c)) + attr("data-seconds", value) +
                   attr("x", number(x0 + bar * static_cast<double>(c))) + attr("y", number(y)) +
                   attr("width", number(bar)) + attr("height", number(length)) + "><title>" +
                   PlayLogHtmlReport::Escape(days[d] + " / " + series.Clients()[c] + ": " +
                                             std::to_string(value) + " sec.") +
                   "</title></rect>\n";
        }
        // With groups of 6, 14 / 6 rounds up to 3, so days 0, 3, 6 and so on get a label.
        if (d % labelEvery == 0) {
            const double x = x0 + bar * static_cast<double>(clients) / 2;
            const double y = top + plot + 14;
            // The label turns about its own end point, so its last character stays under the
            // middle of the day's bars.
            out += "<text" + attr("x", number(x)) + attr("y", number(y)) + " text-anchor=\"end\"" +
                   attr("transform", "rotate(-45 " + number(x) + " " + number(y) + ")") + ">" +
                   PlayLogHtmlReport::Escape(days[d]) + "</text>\n";
        }
    }
    return out + "</svg></div>\n";
}

std::string clientHeadings(const PlayChartSeries& series)
{
    std::string out;
    for (std::size_t c = 0; c < series.Clients().size(); ++c) {
        out += "<th scope=\"col\"" + attr("data-client", static_cast<std::int64_t>(c)) + ">" +
               PlayLogHtmlReport::Escape(series.Clients()[c]) + "</th>";
    }
    return out;
}

std::string fileTable(const PlayChartSeries& series)
{
    std::string out = "<table id=\"file-table\"><thead><tr><th scope=\"col\">File</th>" +
                      clientHeadings(series) + "<th scope=\"col\" class=\"total\">Total</th>" +
                      "</tr></thead><tbody>\n";
    const auto& files = series.Files();
    for (std::size_t f = 0; f < files.size(); ++f) {
        const auto& file = files[f];
        const auto index = static_cast<std::int64_t>(f);
        out += "<tr><th scope=\"row\"" + attr("data-file", index) + ">" +
               PlayLogHtmlReport::Escape(file.shown);
        // Where the shown name differs, the logged one is added in small type, so the row can be
        // matched to the log.
        if (file.shown != file.name) {
            out += "<br><small>" + PlayLogHtmlReport::Escape(file.name) + "</small>";
        }
        out += "</th>";
        // perClient runs parallel to the client list, so the cells fall under the columns of
        // clientHeadings.
        for (std::size_t c = 0; c < file.perClient.size(); ++c) {
            out += "<td" + attr("data-file", index) +
                   attr("data-client", static_cast<std::int64_t>(c)) +
                   attr("data-seconds", file.perClient[c]) + ">" +
                   std::to_string(file.perClient[c]) + "</td>";
        }
        out += "<td class=\"total\"" + attr("data-file", index) + attr("data-seconds", file.total) +
               ">" + std::to_string(file.total) + "</td></tr>\n";
    }
    return out + "</tbody></table>\n";
}

std::string dayTable(const PlayChartSeries& series)
{
    std::string out = "<table id=\"day-table\"><thead><tr><th scope=\"col\">Day</th>" +
                      clientHeadings(series) + "</tr></thead><tbody>\n";
    const auto& days = series.Days();
    for (std::size_t d = 0; d < days.size(); ++d) {
        out += "<tr><th scope=\"row\">" + PlayLogHtmlReport::Escape(days[d]) + "</th>";
        for (std::size_t c = 0; c < series.Clients().size(); ++c) {
            // Read through PerDay like the bars, so a day without plays prints 0 rather than an
            // empty cell.
            const std::int64_t value = series.PerDay(c, d);
            out += "<td" + attr("data-day", days[d]) +
                   attr("data-client", static_cast<std::int64_t>(c)) + attr("data-seconds", value) +
                   ">" + std::to_string(value) + "</td>";
        }
        out += "</tr>\n";
    }
    return out + "</tbody></table>\n";
}

} // namespace

const char* PlayLogHtmlReport::ClientColour(std::size_t client)
{
    // The same remainder as in colour(), so an index gets the same colour here as on the page.
    return kColours[client % kColourCount];
}

// Goes through the text from left to right: ASCII first, then whole UTF-8 sequences, and last
// single stray bytes. What comes out is valid UTF-8, the charset the page declares.
std::string PlayLogHtmlReport::Escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            switch (byte) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                if (byte < 0x20) {
                    // Unicode's control pictures follow the order of the codes, so a tab, 09,
                    // becomes 2409. DEL has its picture apart, at 2421.
                    out += reference(0x2400 + byte);
                } else if (byte == 0x7F) {
                    out += reference(0x2421);
                } else {
                    out += static_cast<char>(byte);
                }
            }
            ++i;
            continue;
        }
        if (const std::size_t length = utf8Length(text, i); length > 0) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        if (byte < 0xA0) {
            // Byte 80 becomes 20AC, the euro sign; byte 81 has no character in the table and
            // becomes FFFD, the replacement character.
            const unsigned mapped = kCp1252[byte - 0x80];
            out += reference(mapped != 0 ? mapped : 0xFFFD);
        } else {
            // From A0 up Windows-1252 and Unicode agree, so a lone E9 refers to code point E9.
            out += reference(byte);
        }
        ++i;
    }
    return out;
}

std::string PlayLogHtmlReport::Html(const PlayChartSeries& series)
{
    const std::string title = Escape("Play log: " + series.Title());
    std::string out = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                      // Nothing of the page may come from anywhere else.
                      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src "
                      "'none'; style-src 'unsafe-inline'\">\n"
                      "<title>" +
                      title + "</title>\n<style>" + kStyle + colourStyle() +
                      "</style>\n</head>\n<body>\n<h1>" + title + "</h1>\n";
    // The sections below follow even then, their scales resting on the minimum span of 1.
    if (series.Clients().empty()) {
        out += "<p>No client log arrived.</p>\n";
    }
    out += "<h2>Play time per file (sec.)</h2>\n" + legend(series) + fileChart(series) +
           fileTable(series);
    out += "<h2>Play time per day and client (sec.)</h2>\n" + legend(series) + dayChart(series) +
           dayTable(series);
    return out + "</body>\n</html>\n";
}

bool PlayLogHtmlReport::Write(const std::string& path, const PlayChartSeries& series)
{
    // The page is complete in memory before the writer is called, and the writer's result is
    // handed back.
    return tessel::WriteFileAtomic(path, Html(series));
}

} // namespace corvane
