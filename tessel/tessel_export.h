#pragma once

// Marks what tessel exports; everything else stays hidden.
#if defined(TESSEL_BUILD)
#define TESSEL_API __attribute__((visibility("default")))
#else
#define TESSEL_API
#endif
