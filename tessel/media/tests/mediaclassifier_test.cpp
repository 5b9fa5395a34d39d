/*
 * Checks the rules that turn what MediaInfo reports into the words the program hands out, using
 * plain strings, so neither the library nor media files are needed. The functions form a chain:
 * videoCodec and audioCodec derive a codec name from the stream facts, videoBitRate picks a rate,
 * and videoResult and audioResult map these to the final word. A name spelled differently at one
 * step therefore ends as "null" at the next. decimalValue covers the reading of numbers from text.
 */
#include "tessel/media/mediaclassifier.h"

#include <gtest/gtest.h>

#include <limits>

using tessel::MediaClassifier;
using tessel::StreamFacts;

namespace {

// The ceilings are inclusive: 4000000 is still divx and 4000001 is over, and mpeg1 does the same
// at 10000000. The mpeg2 row with 99999999 shows no such limit.
TEST(MediaClassifier, VideoResultsAtTheCeilings)
{
    struct Row
    {
        const char* codec;
        const char* bitRate;
        const char* result;
    };
    // The last row passes the loader's error text as both codec and rate, which is what a lookup
    // yields without the library; it must end as "null" and not as a bit rate message.
    const Row rows[] = {
        {"XVID", "4000000", "divx"},
        {"XVID", "4000001", "bitrate over 4MBPS"},
        {"DX50", "4000000", "divx"},
        {"DX50", "4000001", "bitrate over 4MBPS"},
        {"DIVX", "4000000", "divx"},
        {"DIVX", "4000001", "bitrate over 4MBPS"},
        {"DIVX", "", "divx"},        // no bit rate reads as 0
        {"DIVX", "Unknown", "divx"}, // neither does text that is not a number
        {"DIVX", "4000001.5", "bitrate over 4MBPS"},
        {"MPEG-1V", "10000000", "mpeg1"},
        {"MPEG-1V", "10000001", "bitrate over 10MBPS"},
        {"MPEG-1V", "4000001", "mpeg1"},
        {"MPEG-2V", "99999999", "mpeg2"},
        {"MPEG-2V", "", "mpeg2"},
        {"xvid", "1000", "null"}, // letter case counts
        {"mpeg-1v", "1000", "null"},
        {"AVC", "1000", "null"},
        {"", "", "null"},
        {"Unable to load libmediainfo.so.0", "Unable to load libmediainfo.so.0", "null"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.codec) + " " + row.bitRate);
        EXPECT_EQ(MediaClassifier::videoResult(row.codec, row.bitRate), row.result);
    }
}

// The sources are tried in a fixed order: the stream's own rate, the nominal, the maximum, and
// last the overall rate of the file.
TEST(MediaClassifier, VideoBitRateOfVariableRateStreams)
{
    struct Row
    {
        const char* bitRate;
        const char* nominal;
        const char* maximum;
        const char* overall;
        // Bit rate of the audio, taken off the overall rate alone; a rate of the video stream
        // itself is used as it stands.
        std::int64_t audio;
        const char* result;
    };
    // 19700000 - 384000 leaves 19316000. With an overall rate of 300000 the difference would be
    // negative, so it is held at "0". "Unknown" counts as no rate and passes the choice on, while
    // a row with no rate at all gives an empty string and not "0".
    const Row rows[] = {
        {"1150000", "9000000", "", "20000000", 0, "1150000"}, // the stream's own rate first
        {"", "12000000", "15000000", "20000000", 0, "12000000"},
        {"", "", "15000000", "20000000", 0, "15000000"},
        {"", "", "", "19700000", 384000, "19316000"}, // overall less the audio
        {"", "", "", "300000", 384000, "0"},
        {"", "", "", "", 384000, ""}, // nothing known: as before
        {"Unknown", "", "", "11000000", 0, "11000000"},
    };
    for (const Row& row : rows) {
        StreamFacts video;
        video.bitRate = row.bitRate;
        video.bitRateNominal = row.nominal;
        video.bitRateMaximum = row.maximum;
        EXPECT_EQ(MediaClassifier::videoBitRate(video, row.overall, row.audio), row.result)
            << row.bitRate << "/" << row.nominal << "/" << row.maximum << "/" << row.overall;
    }
}

TEST(MediaClassifier, AudioResults)
{
    struct Row
    {
        const char* codec;
        const char* result;
    };
    // Matching is exact. "AC-3" gives "null" because audioCodec has to rewrite it to "AC3" first,
    // and layer 2 audio has no word under either of its names, "MPEG-1 L2" or "50".
    const Row rows[] = {
        {"AAC", "aac1"},       {"AC3", "ac3"}, {"MPEG-2 L3", "mpeg"}, {"MPEG-1 L3", "mpeg"},
        {"55", "mpeg"},        {"1", "pcm"},   {"aac", "null"},       {"AC-3", "null"},
        {"MPEG-1 L2", "null"}, {"50", "null"}, {"", "null"},          {"PCM", "null"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.codec);
        EXPECT_EQ(MediaClassifier::audioResult(row.codec), row.result);
    }
}

// What MediaInfo reports of a stream, turned into the codec names the
// format tables speak of.
TEST(MediaClassifier, CodecNamesFromStreamFacts)
{
    struct Row
    {
        // Filled by position, so a new or moved field among the first four would shift the meaning
        // of the rows below.
        StreamFacts facts; // format, version, profile, codec id
        const char* video;
        const char* audio;
    };
    // Both functions run on each row, whatever kind of stream it describes. For video, MPEG Video
    // with version 1 or 2 becomes MPEG-1V or MPEG-2V even if a codec id is set; otherwise the
    // codec id wins and the format fills in when it is empty. For audio, AAC, AC-3 and layer 3 of
    // versions 1 and 2 go by format first. Version 2.5 is not renamed, and PCM without a codec id
    // becomes "1".
    const Row rows[] = {
        {{"MPEG-4 Visual", "", "Simple@L1", "XVID", "", "", ""}, "XVID", "XVID"},
        {{"MPEG-4 Visual", "", "Simple@L1", "DX50", "", "", ""}, "DX50", "DX50"},
        {{"MPEG-4 Visual", "", "Simple@L1", "DIVX", "", "", ""}, "DIVX", "DIVX"},
        {{"xvid", "", "", "xvid", "", "", ""}, "xvid", "xvid"},
        {{"MPEG-4 Visual", "", "Simple@L1", "FMP4", "", "", ""}, "FMP4", "FMP4"},
        {{"MPEG Video", "Version 1", "", "", "", "", ""}, "MPEG-1V", "MPEG Video"},
        {{"MPEG Video", "Version 1", "", "mpg1", "", "", ""}, "MPEG-1V", "mpg1"},
        {{"MPEG Video", "Version 2", "Main@Main", "", "", "", ""}, "MPEG-2V", "MPEG Video"},
        {{"MPEG Video", "", "", "", "", "", ""}, "MPEG Video", "MPEG Video"},
        {{"AVC", "", "High@L3", "avc1", "", "", ""}, "avc1", "avc1"},
        {{"AAC", "", "", "mp4a-40-2", "", "", ""}, "mp4a-40-2", "AAC"},
        {{"AAC", "", "", "FF-2", "", "", ""}, "FF-2", "AAC"},
        {{"AC-3", "", "", "2000", "", "", ""}, "2000", "AC3"},
        {{"AC-3", "", "", "", "", "", ""}, "AC-3", "AC3"},
        {{"E-AC-3", "", "", "", "", "", ""}, "E-AC-3", "E-AC-3"},
        {{"MPEG Audio", "Version 1", "Layer 3", "", "", "", ""}, "MPEG Audio", "MPEG-1 L3"},
        {{"MPEG Audio", "Version 2", "Layer 3", "", "", "", ""}, "MPEG Audio", "MPEG-2 L3"},
        {{"MPEG Audio", "Version 2.5", "Layer 3", "", "", "", ""}, "MPEG Audio", "MPEG Audio"},
        {{"MPEG Audio", "Version 1", "Layer 2", "", "", "", ""}, "MPEG Audio", "MPEG Audio"},
        {{"MPEG Audio", "Version 1", "Layer 2", "50", "", "", ""}, "50", "50"},
        {{"MPEG Audio", "Version 1", "Layer 3", "55", "", "", ""}, "55", "MPEG-1 L3"},
        {{"MPEG Audio", "", "", "55", "", "", ""}, "55", "55"},
        {{"PCM", "", "", "1", "", "", ""}, "1", "1"},
        {{"PCM", "", "Little / Signed", "", "", "", ""}, "PCM", "1"},
        {{"PCM", "", "Float", "3", "", "", ""}, "3", "3"},
        {{"", "", "", "", "", "", ""}, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.facts.format + "/" + row.facts.formatVersion + "/" +
                     row.facts.formatProfile + "/" + row.facts.codecId);
        EXPECT_EQ(MediaClassifier::videoCodec(row.facts), row.video);
        EXPECT_EQ(MediaClassifier::audioCodec(row.facts), row.audio);
    }
}

// Reading skips leading spaces, accepts a sign and stops at the first character that is not a
// digit.
TEST(MediaClassifier, DecimalValue)
{
    struct Row
    {
        const char* text;
        std::int64_t value;
    };
    // "77646.5" is cut to 77646, and "12 / 34" yields its first number. Text without a leading
    // number gives 0, and a number too large for 64 bits stops at the largest value instead of
    // wrapping around.
    const Row rows[] = {
        {"4000000", 4000000},
        {"  12", 12},
        {"+7", 7},
        {"-3", -3},
        {"77646.5", 77646},
        {"12 / 34", 12},
        {"", 0},
        {"abc", 0},
        {"Unable to load libmediainfo.so.0", 0},
        {"99999999999999999999999", std::numeric_limits<std::int64_t>::max()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(MediaClassifier::decimalValue(row.text), row.value);
    }
}

} // namespace
