#pragma once

#include "tessel/lists/cmylist.h"
#include "tessel/tessel_export.h"

// The fixed parameter orders of play-list and schedule records.
namespace keyorders {

TESSEL_API const KeyOrder& Video();
TESSEL_API const KeyOrder& Message();
TESSEL_API const KeyOrder& Picture();
TESSEL_API const KeyOrder& InstantMessage();
TESSEL_API const KeyOrder& Color();
TESSEL_API const KeyOrder& Schedule();

// The play-list order for a file's base name: "video", else "pic", else "msg"
// or "txt", else "im"; null for any other name. While the console is in its
// instant-message mode only "im" names get an order.
TESSEL_API const KeyOrder* ForPlayList(const std::string& baseName);

} // namespace keyorders
