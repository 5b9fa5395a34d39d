#pragma once

// Marks what corvane exports; everything else stays hidden.
#if defined(CORVANE_BUILD)
#define CORVANE_API __attribute__((visibility("default")))
#else
#define CORVANE_API
#endif
