/*
 * Keeps the BASEURL record at the head of an order list and appends records read from other files.
 * The record's first word is BASEURL and its second the location. SetBaseUrl works on record 0
 * alone, so for an empty list it has to run before entries are added.
 */
#include "tessel/lists/dspodr.h"

#include "tessel/core/seams.h"
#include "tessel/core/stringtable.h"

#include <fstream>

namespace {
constexpr int kBadOrderList = 7001;
constexpr const char* kCaption = "Vexodesk";
} // namespace

DSPODR::DSPODR() = default;

DSPODR::DSPODR(std::string fileName) : CMyList(std::move(fileName)) {}

DSPODR::~DSPODR() = default;

bool DSPODR::SetBaseUrl(const char* location)
{
    if (location == nullptr || *location == '\0') {
        return false;
    }
    if (GetCount() == 0) {
        const int record = NewRecord();
        AddCmd(record, "BASEURL");
        AddCmd(record, location);
        return true;
    }
    ListCmd* first = GetRecord(0);
    if (!first->commands.empty() && first->commands.front() == "BASEURL") {
        // A BASEURL record may have been read without a location; it then has one word, and index
        // 1 would lie past its end.
        if (first->commands.size() < 2) {
            first->commands.emplace_back(location);
        } else {
            first->commands[1] = location;
        }
        return true;
    }
    tessel::ShowMessage(tessel::PromptKind::Tell, kCaption, tessel::TesselString(kBadOrderList));
    return false;
}

int DSPODR::AddFromFile(const char* path)
{
    if (path == nullptr || *path == '\0') {
        return 0;
    }
    try {
        std::ifstream file;
        if (!OpenListFile(path, std::ios::in | std::ios::binary, file)) {
            return -3;
        }
        return ReadFrom(file, false);
    } catch (...) {
        return -3;
    }
}
