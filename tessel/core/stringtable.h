#pragma once

// The texts of tessel's own string table, by number. Internal to tessel.

namespace tessel {

// The English text of string id, or an empty text for an unknown id.
const char* TesselString(int id);

} // namespace tessel
