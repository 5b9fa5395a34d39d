#pragma once

#include <string>
#include <vector>

namespace halyard {

// What imports that never ended leave in the library: the hidden files the
// library makes while it works. A later start removes those that are stale.
class MediaLibraryLeftovers
{
public:
    // Hidden files of imports younger than this may still be in use.
    static constexpr int StaleSeconds = 60;

    // The index rewrites (".video.db.XXXXXX") and new messages
    // (".message-XXXXXX") of the library folder; copies (".NAME.part-XXXXXX"),
    // message pictures (".NAME.part-XXXXXX.jpg") and name markers
    // (".NAME.taken") of the folders of the stored files.
    static bool IsTemporary(const std::string& name, bool libraryFolder);
    // Removes the stale ones: regular files older than StaleSeconds that no
    // running import holds locked. The caller holds the library's lock.
    static void RemoveStale(const std::string& libraryFolder,
                            const std::vector<std::string>& storedFolders);
    // The hidden name that marks a stored name as taken while its import runs.
    static std::string MarkerName(const std::string& storedName);
    // The stored files of a folder that none of the records names.
    static std::vector<std::string> Orphans(const std::string& folder,
                                            const std::vector<std::string>& records);
    // The names in a folder but "." and "..", sorted.
    static std::vector<std::string> Entries(const std::string& folder);
};

} // namespace halyard
