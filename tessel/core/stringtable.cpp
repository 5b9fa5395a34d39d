/*
 * Finds a message by its number with a linear scan; an unknown number gives an empty text, never
 * null.
 */
#include "tessel/core/stringtable.h"

namespace tessel {
namespace {

struct Entry
{
    int id;
    const char* text;
};

constexpr Entry kStrings[] = {
    {7001, "The order list file's format is wrong!"},
};

} // namespace

const char* TesselString(int id)
{
    for (const Entry& entry : kStrings) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    return "";
}

} // namespace tessel
