/*
 * Checks how MediaInfoLibrary loads the library and what inspections give when it is absent,
 * incomplete or used by several threads. The installed library, names that cannot work and
 * specially built fakes are each loaded, then queried through MediaInspector and in one case
 * through MediaFile. A library object must outlive the inspectors made from it, since they keep a
 * reference. Tests that read real media first make sure that the shared samples exist.
 */
#include "mediasamples.h"

#include "tessel/media/mediafile.h"
#include "tessel/media/mediainfolibrary.h"
#include "tessel/media/mediainspector.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using tessel::MediaFile;
using tessel::MediaInfoLibrary;
using tessel::MediaInspector;

namespace {

TEST(MediaInfoLibrary, LoadsTheInstalledLibrary)
{
    const MediaInfoLibrary library(MediaInfoLibrary::kDefaultName);
    EXPECT_TRUE(library.usable());
    EXPECT_TRUE(MediaInfoLibrary::process().usable());
    // The same object comes back on each call, so inspectors may hold a reference to it.
    EXPECT_EQ(&MediaInfoLibrary::process(), &MediaInfoLibrary::process());
}

// Without the library, or with one that lacks its entry points, every
// inspection gives "null" and no length, and nothing fails.
TEST(MediaInfoLibrary, MissingLibraryGivesNull)
{
    const MediaSamples& samples = MediaSamples::shared();
    ASSERT_EQ(samples.error(), "");
    const char* const names[] = {
        "",                         // hidden
        "libmediainfo-absent.so.0", // not installed
        "libc.so.6",                // a library, but not this one
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const MediaInfoLibrary library(name);
        EXPECT_FALSE(library.usable());
        const MediaInspector inspector(library);
        for (const char* file : {"divx-ac3.avi", "mpeg2-ac3.mpg", "tone.wav", "missing.avi"}) {
            SCOPED_TRACE(file);
            const auto type = inspector.typeOf(samples.path(file));
            EXPECT_EQ(type.video, "null");
            EXPECT_EQ(type.audio, "null");
            EXPECT_EQ(inspector.durationOf(samples.path(file)), 0);
        }
        // A file object can be made on an unusable library: it reports itself as not opened, and
        // get returns the loader's error text in place of a value.
        const MediaFile file(library, samples.path("divx-ac3.avi"));
        EXPECT_FALSE(file.opened());
        EXPECT_EQ(
            file.get(MediaInfoLibrary::StreamKind::Video, "CodecID").rfind("Unable to load ", 0),
            0U);
    }
}

TEST(MediaInfoLibrary, InspectsFromSeveralThreads)
{
    const MediaSamples& samples = MediaSamples::shared();
    ASSERT_EQ(samples.error(), "");
    const MediaInspector inspector(MediaInfoLibrary::process());
    std::vector<std::thread> threads;
    // Sized before the threads start, so the vector never reallocates and each thread writes to a
    // string of its own without a lock.
    std::vector<std::string> words(8);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The index is captured by value because the loop goes on changing it while the threads
        // run; the rest outlives them and is taken by reference.
        threads.emplace_back([&, i] {
            const auto type = inspector.typeOf(samples.path(i % 2 ? "divx-ac3.avi" : "tone.wav"));
            words[i] = type.video + "/" + type.audio;
        });
    }
    // Joining first makes the threads' writes visible before the words are compared.
    for (auto& thread : threads) {
        thread.join();
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(words[i], i % 2 ? "divx/ac3" : "null/pcm");
    }
}

} // namespace

namespace {

TEST(MediaInfoLibrary, CountsMissingEntryPoints)
{
    struct Row
    {
        const char* what;
        const char* path;
        bool usable;
    };
    // One gap is tolerated and two are not, but a gap in a function the program calls makes the
    // library unusable whatever the count.
    const Row rows[] = {
        {"one missing, as the installed library", FAKE_MEDIAINFO_one_missing, true},
        {"two missing", FAKE_MEDIAINFO_two_missing, false},
        {"only the one that is called missing", FAKE_MEDIAINFO_get_missing, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const MediaInfoLibrary library(row.path);
        EXPECT_EQ(library.usable(), row.usable);
        // The fake ignores the path it is given, so the library's own file serves as a path that
        // exists.
        const auto type = MediaInspector(library).typeOf(FAKE_MEDIAINFO_one_missing);
        // The stand-in reports XVID at exactly the ceiling, with AC-3 audio.
        EXPECT_EQ(type.video, row.usable ? "divx" : "null");
        EXPECT_EQ(type.audio, row.usable ? "ac3" : "null");
        EXPECT_EQ(MediaInspector(library).durationOf(FAKE_MEDIAINFO_one_missing),
                  row.usable ? 1234 : 0);
    }
}

} // namespace
