/*
 * Offers order lists, play-lists and schedules to callers as pointers with integer results. A call
 * gives 0 when it succeeds, -2 for a missing text, -3 when the builder refuses or fails, and -4
 * for a number out of range. An order list starts empty, while the other two read an existing file
 * first and give null when that fails.
 */
#pragma once

#include "tessel/lists/dsplist.h"
#include "tessel/lists/dspodr.h"
#include "tessel/lists/dspsch.h"
#include "tessel/tessel_export.h"

// Plain functions over the builders. A handle comes from a create or open
// function and is freed by the matching close function, whatever the close
// reports; every function given no handle returns -1.

// Order lists.
TESSEL_API DSPODR* CreateOrderList(const char* fileName);
// Call it before adding entries; a second call replaces the location.
TESSEL_API int OrderListSetBaseURL(DSPODR* handle, const char* location);
// A null or empty second is left out of the entry.
TESSEL_API int OrderListAddEntry(DSPODR* handle, const char* name, const char* second, int number);
TESSEL_API int CloseOrderList(DSPODR* handle);

// Play-lists.
TESSEL_API DSPLIST* ListOpen(const char* fileName);
TESSEL_API int ListAddMovie(DSPLIST* handle, const char* file, const char* second, unsigned x,
                            unsigned y, unsigned w, unsigned h, int l, int p);
TESSEL_API int ListAddPicture(DSPLIST* handle, const char* file, unsigned x, unsigned y, unsigned w,
                              unsigned h, int p);
// The number is 1 to 3.
TESSEL_API int ListAddMessage(DSPLIST* handle, int number, const char* file, unsigned x, unsigned y,
                              unsigned w, unsigned h, int l);
// The colour is at most 0xFFFFFF.
TESSEL_API int ListSetColor(DSPLIST* handle, unsigned colour, unsigned x, unsigned y, unsigned w,
                            unsigned h, int p);
// Takes a handle of any of the three builders.
TESSEL_API int ListAddComment(CMyList* handle, const char* text);
TESSEL_API int ListSetWindowSize(DSPLIST* handle, unsigned w, unsigned h);
TESSEL_API int ListClose(DSPLIST* handle);

// Schedule lists.
TESSEL_API DSPSCH* CreateSchedule(const char* fileName);
TESSEL_API int ScheduleAddComment(CMyList* handle, const char* text);
// The start and end matter for kind 1 only.
TESSEL_API int ScheduleAddList(DSPSCH* handle, int kind, long start, long end,
                               const char* movieList, const char* messageList1,
                               const char* messageList2, const char* messageList3,
                               const char* imageList1, const char* imageList2,
                               const char* imageList3, const char* playingMode);
TESSEL_API int CloseSchedule(DSPSCH* handle);
