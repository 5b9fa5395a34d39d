#pragma once

#include "corvane/corvane_export.h"
#include "tessel/lists/dspsch.h"

#include <string>
#include <vector>

// A schedule list or one of the play-lists it names, read once and written
// whole.
class CORVANE_API SchListDate : public DSPSCH
{
public:
    SchListDate();
    ~SchListDate() override;

    // True when read now or before; false when the file cannot be read.
    bool LoadFromFile();
    // Writes the whole file in the play-list order its name calls for; false
    // for no path or a failed write.
    bool StoreToFile();
    // Deletes the file; the records stay.
    void DelFile();
    // Appends each record's value for key (empty where it has none).
    void GetValueArray(const std::string& key, std::vector<std::string>& values) const;
    // Sets key of record i to values[i]. False, with nothing changed, when
    // there are fewer values than records.
    bool SetValueArray(const std::string& key, const std::vector<std::string>& values);
    // The first record whose value for key is value, or -3.
    int GetRnoByKey(const std::string& key, const std::string& value) const;
    // The record at index, or null.
    ListCmd* GetCurLine(int index);
    // Drops the records, the path and the read flag.
    void CloseList();

private:
    bool isReaded() const { return m_readed; }
    void SetReaded(bool readed) { m_readed = readed; }

    bool m_readed = false;
};

// The play-list names a schedule list uses: for each record the values of
// movie_list, image1_list, message1_list and instmsg_list that are not empty.
// 0 when no list is given, else 1.
CORVANE_API int GetSlistFilesName(const CMyList* list, std::vector<std::string>& names);
