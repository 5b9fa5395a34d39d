#pragma once

#include "tessel/lists/cmylist.h"
#include "tessel/tessel_export.h"

// Builds order lists: a BASEURL record, then one record per media file.
class TESSEL_API DSPODR : public CMyList
{
public:
    DSPODR();
    explicit DSPODR(std::string fileName);
    ~DSPODR() override;

    // Sets the location of the BASEURL record, adding it to an empty list.
    // False for an empty location or a list that does not start with BASEURL
    // (the operator is told).
    bool SetBaseUrl(const char* location);
    // Appends the records of another record list file; comments are skipped.
    // The number of records added, 0 for no path, -3 on a file error.
    int AddFromFile(const char* path);
};
