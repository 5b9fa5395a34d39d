/*
 * Binds to the MediaInfo shared library with dlopen and forwards calls through function pointers
 * looked up by name. The constructor does all the loading and checking, and stores the module only
 * when every check passes, so a non-null module is what usable() means. The list functions go
 * through that module without testing it, so callers ask usable() first. A list handle is created,
 * opened, queried, closed and deleted in that order, and stays the caller's to delete.
 */
#include "tessel/media/mediainfolibrary.h"

#include <MediaInfoDLL/MediaInfoDLL.h>
#include <dlfcn.h>

#include <array>
#include <cstdlib>
#include <string_view>

namespace tessel {
namespace {

// Entry points the console resolves: the same eleven for the single-file and
// the list interface. The library counts as usable with at most one missing.
constexpr std::array<std::string_view, 11> kEntryPoints = {
    "New", "Delete", "Open",      "Close",     "Inform",          "GetI",
    "Get", "Option", "State_Get", "Count_Get", "Count_Get_Files",
};
constexpr int kMostMissing = 1;

// A variable that is set but empty counts as not set.
bool hiddenByEnvironment()
{
    const char* value = std::getenv(MediaInfoLibrary::kHideVariable);
    return value != nullptr && *value != '\0';
}

} // namespace

// Defined here so that the header needs none of the library's own types. The pointer types come
// from the MediaInfo header, so each has to be paired with the symbol of the same function.
struct MediaInfoLibrary::Module
{
    void* handle = nullptr;
    MEDIAINFOLIST_New listNew = nullptr;
    MEDIAINFOLIST_Delete listDelete = nullptr;
    MEDIAINFOLIST_Open listOpen = nullptr;
    MEDIAINFOLIST_Close listClose = nullptr;
    MEDIAINFOLIST_Get listGet = nullptr;

    template <typename Function> Function symbol(const char* name) const
    {
        return reinterpret_cast<Function>(::dlsym(handle, name));
    }

    // The library stays loaded for the rest of the process: it keeps thread-
    // local data, and unloading it at exit leaves the sanitizers' leak check
    // walking freed thread storage.
};

MediaInfoLibrary::MediaInfoLibrary(const std::string& name) : m_name(name)
{
    if (name.empty()) {
        return;
    }
    auto module = std::make_unique<Module>();
    // RTLD_LOCAL keeps the library's symbols out of the lookup of libraries loaded later. On
    // failure the object simply stays unusable; nothing is thrown.
    module->handle = ::dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (module->handle == nullptr) {
        return;
    }
    // Counted over both prefixes together: 2 times 11 is 22 names, of which 21 must be found.
    int missing = 0;
    for (const char* prefix : {"MediaInfoA_", "MediaInfoListA_"}) {
        for (const auto entry : kEntryPoints) {
            const std::string symbolName = std::string(prefix) + std::string(entry);
            if (module->symbol<void*>(symbolName.c_str()) == nullptr) {
                ++missing;
            }
        }
    }
    module->listNew = module->symbol<MEDIAINFOLIST_New>("MediaInfoListA_New");
    module->listDelete = module->symbol<MEDIAINFOLIST_Delete>("MediaInfoListA_Delete");
    module->listOpen = module->symbol<MEDIAINFOLIST_Open>("MediaInfoListA_Open");
    module->listClose = module->symbol<MEDIAINFOLIST_Close>("MediaInfoListA_Close");
    module->listGet = module->symbol<MEDIAINFOLIST_Get>("MediaInfoListA_Get");
    // One missing entry point is tolerated, but never one that is called.
    const bool callable = module->listNew != nullptr && module->listDelete != nullptr &&
                          module->listOpen != nullptr && module->listClose != nullptr &&
                          module->listGet != nullptr;
    // Both tests are needed. If only MediaInfoA_Inform is absent the library is accepted; if only
    // MediaInfoListA_Get is absent the count still passes, but callable is false.
    if (missing <= kMostMissing && callable) {
        m_module = std::move(module);
    }
}

// Has to stand after Module is complete, because destroying the unique_ptr needs the full type.
MediaInfoLibrary::~MediaInfoLibrary() = default;

bool MediaInfoLibrary::usable() const
{
    return m_module != nullptr;
}

const MediaInfoLibrary& MediaInfoLibrary::process()
{
    // A function-local static is initialised once, even with several threads, so the environment
    // variable is read on the first call and later changes to it have no effect.
    static const MediaInfoLibrary library(hiddenByEnvironment() ? std::string() : kDefaultName);
    return library;
}

void* MediaInfoLibrary::newList() const
{
    return m_module->listNew();
}

void MediaInfoLibrary::deleteList(void* list) const
{
    m_module->listDelete(list);
}

std::size_t MediaInfoLibrary::open(void* list, const std::string& path) const
{
    return m_module->listOpen(list, path.c_str(), MediaInfo_FileOption_Nothing);
}

void MediaInfoLibrary::close(void* list) const
{
    // The largest size_t stands for all files of the list rather than one position.
    m_module->listClose(list, static_cast<std::size_t>(-1));
}

std::string MediaInfoLibrary::get(void* list, StreamKind kind, const char* parameter,
                                  std::size_t stream) const
{
    // Position 0 is enough because MediaFile opens a single path in each list. The cast relies on
    // StreamKind having the same numbers as the library's own enumeration.
    const char* text = m_module->listGet(list, 0, static_cast<MediaInfo_stream_C>(kind), stream,
                                         parameter, MediaInfo_Info_Text, MediaInfo_Info_Name);
    // The text is copied at once, so the result does not depend on the library's buffer. A null
    // pointer must not reach the string constructor.
    return text != nullptr ? std::string(text) : std::string();
}

} // namespace tessel
