#include "mediasamples.h"

#include "tessel/tessel.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

namespace {

struct Row
{
    const char* file;
    const char* video;
    const char* audio;
    int duration; // milliseconds as the library measures them; 0 for none
};

// Every format word of both tables from real files. The bit rates of the
// "-4m", "-9m" and "-19m" files lie well on one side of a ceiling.
const Row kRows[] = {
    {"mpeg1.mpg", "mpeg1", "null", 522},    // MPEG-1 layer 2 audio is not accepted
    {"mpeg1-4m.avi", "mpeg1", "null", 200}, // above the DivX ceiling, below MPEG-1's
    {"mpeg1-19m.avi", "bitrate over 10MBPS", "null", 120},
    {"mpeg1-vbr-19m.mpg", "bitrate over 10MBPS", "null", 313}, // from the overall rate
    {"mpeg2-ac3.mpg", "mpeg2", "ac3", 522},
    {"mpeg2-19m.avi", "mpeg2", "null", 120}, // no ceiling for MPEG-2
    {"xvid-mp3.avi", "divx", "mpeg", 560},   // layer 3 in AVI, format tag 0x55
    {"xvid-9m.avi", "bitrate over 4MBPS", "null", 100},
    {"xvid-lower-case.avi", "null", "null", 522}, // codec names match letter case
    {"dx50-pcm.avi", "divx", "pcm", 520},         // format tag 1
    {"dx50-9m.avi", "bitrate over 4MBPS", "null", 100},
    {"divx-ac3.avi", "divx", "ac3", 522},
    {"divx-aac.avi", "divx", "aac1", 560},
    {"divx-9m.avi", "bitrate over 4MBPS", "null", 100},
    {"fmp4.avi", "null", "null", 522},      // MPEG-4 visual under another code
    {"mpeg4-aac.mp4", "null", "aac1", 520}, // outside AVI MPEG-4 visual has no such code
    {"h264-aac.mp4", "null", "aac1", 520},
    {"tone-44k.mp3", "null", "mpeg", 548}, // MPEG-1 layer 3
    {"tone-22k.mp3", "null", "mpeg", 574}, // MPEG-2 layer 3
    {"tone-8k.mp3", "null", "null", 648},  // MPEG-2.5 is neither
    {"tone.mp2", "null", "null", 522},
    {"tone.wav", "null", "pcm", 500},
    {"tone-float.wav", "null", "null", 500},
    {"n\xC3\xBC\xC3\xA9 \xE2\x82\xAC.avi", "divx", "mpeg", 560},
    {"empty.avi", "null", "null", 0},
    {"text.avi", "null", "null", 0},
    {"truncated.mpg", "null", "null", 0},
    {"folder.avi", "null", "null", 0}, // a folder, though a video lies inside
    {"pipe.avi", "null", "null", 0},   // a named pipe that nobody writes to
    {"missing.avi", "null", "null", 0},
};

// Lengths come from the library's own reckoning; allow for a frame or two.
constexpr int kDurationSlack = 80;

TEST(GetMediaTypeEx, FormatWordsOfRealFiles)
{
    const MediaSamples& samples = MediaSamples::shared();
    ASSERT_EQ(samples.error(), "");
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.file);
        const std::string path = samples.path(row.file);
        std::array<char, 32> video{};
        std::array<char, 32> audio{};
        video.fill('x');
        audio.fill('x');
        EXPECT_EQ(tessel::GetMediaTypeEx(path.c_str(), video.data(), audio.data(), 32), 0);
        EXPECT_STREQ(video.data(), row.video);
        EXPECT_STREQ(audio.data(), row.audio);

        const int duration = tessel::GetMediaDuration(path.c_str());
        EXPECT_NEAR(duration, row.duration, row.duration == 0 ? 0 : kDurationSlack);
    }
}

TEST(GetMediaTypeEx, WordsCutToTheBuffer)
{
    const MediaSamples& samples = MediaSamples::shared();
    ASSERT_EQ(samples.error(), "");
    const std::string path = samples.path("mpeg1-19m.avi");
    struct Case
    {
        int size;
        const char* video;
        const char* audio;
    };
    const Case cases[] = {
        {32, "bitrate over 10MBPS", "null"},
        {20, "bitrate over 10MBPS", "null"},
        {8, "bitrate", "null"},
        {4, "bit", "nul"},
        {1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        std::array<char, 40> video{};
        std::array<char, 40> audio{};
        video.fill('x');
        audio.fill('x');
        tessel::GetMediaTypeEx(path.c_str(), video.data(), audio.data(), c.size);
        EXPECT_STREQ(video.data(), c.video);
        EXPECT_STREQ(audio.data(), c.audio);
        EXPECT_EQ(video[static_cast<std::size_t>(c.size)], 'x') << "written past the buffer";
    }
    // No buffer or no room: nothing written, nothing broken.
    std::array<char, 4> untouched{'a', 'b', 'c', '\0'};
    EXPECT_EQ(tessel::GetMediaTypeEx(path.c_str(), untouched.data(), nullptr, 0), 0);
    EXPECT_STREQ(untouched.data(), "abc");
    EXPECT_EQ(tessel::GetMediaTypeEx(nullptr, nullptr, nullptr, 32), 0);
    EXPECT_EQ(tessel::GetMediaDuration(nullptr), 0);
}

} // namespace
