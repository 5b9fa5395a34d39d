#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace tessel {

// The MediaInfo library, loaded at run time by name, and the part of its list
// interface that inspection uses. Not usable when the library or one of the
// entry points that inspection calls is missing.
class MediaInfoLibrary
{
public:
    static constexpr const char* kDefaultName = "libmediainfo.so.0";
    // Set to a non-empty value, this environment variable hides the library
    // from the process, so that its absence can be tried without uninstalling.
    static constexpr const char* kHideVariable = "VEXO_HIDE_MEDIAINFO";

    enum class StreamKind : int
    {
        General = 0,
        Video = 1,
        Audio = 2
    };

    // Loads the library named (an empty name loads nothing).
    explicit MediaInfoLibrary(const std::string& name);
    ~MediaInfoLibrary();
    MediaInfoLibrary(const MediaInfoLibrary&) = delete;
    MediaInfoLibrary& operator=(const MediaInfoLibrary&) = delete;

    bool usable() const;
    const std::string& name() const { return m_name; }

    // The library of the whole process, loaded once on first use.
    static const MediaInfoLibrary& process();

    // The list interface; only valid while usable().
    void* newList() const;
    void deleteList(void* list) const;
    std::size_t open(void* list, const std::string& path) const;
    void close(void* list) const;
    std::string get(void* list, StreamKind kind, const char* parameter,
                    std::size_t stream = 0) const;

private:
    struct Module;
    std::string m_name;
    std::unique_ptr<Module> m_module;
};

} // namespace tessel
