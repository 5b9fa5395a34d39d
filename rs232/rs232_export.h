#pragma once

// Marks what rs232 exports; everything else stays hidden.
#if defined(RS232_BUILD)
#define RS232_API __attribute__((visibility("default")))
#else
#define RS232_API
#endif
