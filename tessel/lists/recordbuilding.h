#pragma once

#include "tessel/lists/cmylist.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Internal to tessel: what the builders share.
namespace tessel::lists {

// Adds one record with its command, then the texts (null ones left out), then
// the numbers as decimal text. 0, or -3 when adding failed.
int AddRecord(CMyList& list, const char* command,
              const std::vector<std::pair<const char*, const char*>>& texts,
              std::initializer_list<std::pair<const char*, long long>> numbers = {});

// The part of a path after its last "/".
std::string BaseName(const std::string& path);

} // namespace tessel::lists
