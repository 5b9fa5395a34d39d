#pragma once

// Internal to tessel: how the list writers learn the console's mode.

namespace tessel::lists {

// True while the console is in its instant-message mode (MessageMode 1); only
// instant-message lists are written then.
bool InstantMessageMode();

} // namespace tessel::lists
