/*
 * Gives the record list a read-once flag, whole-file saving and access to one key as a column over
 * the records. After a successful LoadFromFile, later calls return at once until CloseList empties
 * the list and clears the flag.
 */
#include "corvane/schedule/schlistdate.h"

#include "tessel/lists/keyorders.h"

#include <filesystem>

SchListDate::SchListDate() = default;

SchListDate::~SchListDate() = default;

bool SchListDate::LoadFromFile()
{
    if (isReaded()) {
        return true;
    }
    // On -3 the flag stays clear, so the next call tries to read again.
    if (InitList() == -3) {
        return false;
    }
    SetReaded(true);
    return true;
}

bool SchListDate::StoreToFile()
{
    const std::string& path = GetFileName();
    if (path.empty()) {
        return false;
    }
    const std::size_t slash = path.rfind('/');
    // The key order goes by the bare name: "/a/prog/video080000" gives "video080000".
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return SaveToFile(keyorders::ForPlayList(name)) != -3;
}

void SchListDate::DelFile()
{
    const std::string& path = GetFileName();
    if (path.empty()) {
        return;
    }
    std::error_code error;
    // remove would also delete an empty directory, so directories are passed over. The error code
    // keeps a failure from throwing.
    if (!std::filesystem::is_directory(path, error)) {
        std::filesystem::remove(path, error);
    }
}

void SchListDate::GetValueArray(const std::string& key, std::vector<std::string>& values) const
{
    for (int r = 0; r < GetCount(); ++r) {
        const std::string* value = GetRecord(r)->parameters.Find(key);
        // A record without the key still takes a place, which keeps entry i matched to record i if
        // values came in empty.
        values.push_back(value == nullptr ? std::string() : *value);
    }
}

bool SchListDate::SetValueArray(const std::string& key, const std::vector<std::string>& values)
{
    // Checked before the first change; surplus values are ignored.
    if (values.size() < static_cast<std::size_t>(GetCount())) {
        return false;
    }
    for (int r = 0; r < GetCount(); ++r) {
        AddPara(r, key, values[static_cast<std::size_t>(r)]);
    }
    return true;
}

int SchListDate::GetRnoByKey(const std::string& key, const std::string& value) const
{
    for (int r = 0; r < GetCount(); ++r) {
        const std::string* found = GetRecord(r)->parameters.Find(key);
        if (found != nullptr && *found == value) {
            return r;
        }
    }
    return -3;
}

ListCmd* SchListDate::GetCurLine(int index)
{
    return GetRecord(index);
}

void SchListDate::CloseList()
{
    EmptyList();
    SetReaded(false);
}

int GetSlistFilesName(const CMyList* list, std::vector<std::string>& names)
{
    if (list == nullptr) {
        return 0;
    }
    // Cleared only once a list is known, so a null list leaves names untouched. Duplicates are
    // kept.
    names.clear();
    for (int r = 0; r < list->GetCount(); ++r) {
        for (const char* key : {"movie_list", "image1_list", "message1_list", "instmsg_list"}) {
            const std::string* value = list->GetRecord(r)->parameters.Find(key);
            if (value != nullptr && !value->empty()) {
                names.push_back(*value);
            }
        }
    }
    return 1;
}
