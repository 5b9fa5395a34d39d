/*
 * Wraps the builders in plain functions that check arguments and answer with codes. Open makes a
 * builder and gives it to the caller, the add functions work on it through the handle, and a close
 * function saves and deletes it, after which the handle must not be used. Where several checks
 * apply they run in the order handle, missing text, range, and the first that fails decides the
 * code.
 */
#include "tessel/lists/listhandles.h"

#include <memory>

namespace {

constexpr int kNoHandle = -1;
constexpr int kMissing = -2;
constexpr int kError = -3;
constexpr int kOutOfRange = -4;

bool Given(const char* text)
{
    return text != nullptr && *text != '\0';
}

// Creates a builder for a file and, when asked, reads it; null when there is
// no name or the file cannot be read.
template <typename List> List* Open(const char* fileName, bool read)
{
    if (!Given(fileName)) {
        return nullptr;
    }
    try {
        // Held by a unique_ptr until release, so a failed read or an exception deletes the
        // builder.
        auto list = std::make_unique<List>(fileName);
        // Only -3 counts as a failed read; an empty file is accepted.
        if (read && list->InitList() == -3) {
            return nullptr;
        }
        return list.release();
    } catch (...) {
        return nullptr;
    }
}

} // namespace

DSPODR* CreateOrderList(const char* fileName)
{
    // Nothing is read, so the file need not exist and the list starts empty.
    return Open<DSPODR>(fileName, false);
}

int OrderListSetBaseURL(DSPODR* handle, const char* location)
{
    if (handle == nullptr) {
        return kNoHandle;
    }
    if (!Given(location)) {
        return kMissing;
    }
    try {
        // An empty location is already refused above, so false here means that the first record is
        // not BASEURL and the operator has been told.
        return handle->SetBaseUrl(location) ? 0 : kError;
    } catch (...) {
        return kError;
    }
}

// Stores the words in the order name, number, second: "a.jpg" with -2 and an empty second becomes
// "a.jpg -2". The number is not range-checked. Entries belong after the location, since
// OrderListSetBaseURL refuses a list whose first record is an entry.
int OrderListAddEntry(DSPODR* handle, const char* name, const char* second, int number)
{
    if (handle == nullptr) {
        return kNoHandle;
    }
    if (!Given(name)) {
        return kMissing;
    }
    try {
        const int record = handle->NewRecord();
        if (handle->AddCmd(record, name) < 0 ||
            handle->AddCmd(record, CMyList::IntToStr(number)) < 0) {
            return kError;
        }
        if (Given(second) && handle->AddCmd(record, second) < 0) {
            return kError;
        }
        return 0;
    } catch (...) {
        return kError;
    }
}

int CloseOrderList(DSPODR* handle)
{
    if (handle == nullptr) {
        return kNoHandle;
    }
    // Takes ownership before the returns below, so the builder is deleted on the empty and failed
    // paths too.
    const std::unique_ptr<DSPODR> list(handle);
    if (list->GetCount() == 0) {
        return kError;
    }
    // SaveToFile gives 0 in the instant-message mode although it wrote the
    // file; callers know that.
    return list->SaveToFile(nullptr) < 1 ? kError : 0;
}

DSPLIST* ListOpen(const char* fileName)
{
    // The file has to exist; records added later follow those read from it.
    return Open<DSPLIST>(fileName, true);
}

int ListAddMovie(DSPLIST* handle, const char* file, const char* second, unsigned x, unsigned y,
                 unsigned w, unsigned h, int l, int p)
{
    if (handle == nullptr) {
        return kNoHandle;
    }
    // An empty second passes; the method itself would also take null and leave the key out.
    if (file == nullptr || second == nullptr) {
        return kMissing;
    }
    if (l < 0 || p < 0) {
        return kOutOfRange;
    }
    return handle->ListAddMovie(file, second, x, y, w, h, l, p);
}

int ListAddPicture(DSPLIST* handle, const char* file, unsigned x, unsigned y, unsigned w,
                   unsigned h, int p)
{
    if (handle == nullptr) {
        return kNoHandle;
    }
    if (file == nullptr) {
        return kMissing;
    }
    if (p < 0) {
        return kOutOfRange;
    }
    return handle->ListAddPicture(file, x, y, w, h, p);
}

int ListAddMessage(DSPLIST* handle, int number, const char* file, unsigned x, unsigned y,
                   unsigned w, unsigned h, int l)
{
    if (handle == nullptr) {
        return kNoHandle;
    }
    if (file == nullptr) {
        return kMissing;
    }
    // The number must be 1 to 3, though the record does not keep it.
    if (number < 1 || number > 3 || l < 0) {
        return kOutOfRange;
    }
    return handle->ListAddMessage(number, file, x, y, w, h, l);
}

int ListSetColor(DSPLIST* handle, unsigned colour, unsigned x, unsigned y, unsigned w, unsigned h,
                 int p)
{
    if (handle == nullptr) {
        return kNoHandle;
    }
    // At most 24 bits: 16777215 passes and 16777216 is refused.
    if (colour > 0xFFFFFFu || p < 0) {
        return kOutOfRange;
    }
    return handle->ListSetColor(colour, x, y, w, h, p);
}

int ListAddComment(CMyList* handle, const char* text)
{
    if (handle == nullptr) {
        return kNoHandle;
    }
    if (text == nullptr) {
        return kMissing;
    }
    try {
        return handle->SetComment(text) ? 0 : kError;
    } catch (...) {
        return kError;
    }
}

int ListSetWindowSize(DSPLIST* /*handle*/, unsigned /*w*/, unsigned /*h*/)
{
    return kError;
}

int ListClose(DSPLIST* handle)
{
    if (handle == nullptr) {
        return kNoHandle;
    }
    // The 0 below says that the handle was valid and is now freed; the result of the save is not
    // passed on.
    const std::unique_ptr<DSPLIST> list(handle);
    list->CloseList();
    return 0;
}

DSPSCH* CreateSchedule(const char* fileName)
{
    return Open<DSPSCH>(fileName, true);
}

int ScheduleAddComment(CMyList* handle, const char* text)
{
    return ListAddComment(handle, text);
}

int ScheduleAddList(DSPSCH* handle, int kind, long start, long end, const char* movieList,
                    const char* messageList1, const char* messageList2, const char* messageList3,
                    const char* imageList1, const char* imageList2, const char* imageList3,
                    const char* playingMode)
{
    if (handle == nullptr) {
        return kNoHandle;
    }
    return handle->ScheduleAddList(kind, start, end, movieList, messageList1, messageList2,
                                   messageList3, imageList1, imageList2, imageList3, playingMode);
}

int CloseSchedule(DSPSCH* handle)
{
    if (handle == nullptr) {
        return kNoHandle;
    }
    const std::unique_ptr<DSPSCH> list(handle);
    // The order belongs to the list itself, which lives until this function returns.
    list->SaveToFile(&list->ScheduleOrder());
    return 0;
}
