/*
 * Turns each add call into one record of a command word and named values, and picks a key order
 * when the list is closed. The add methods hand their arguments to AddRecord, which does the
 * storing and reports 0 or -3. Both constructors fill the key orders first, so CloseList can lend
 * SaveToFile a pointer to one of them.
 */
#include "tessel/lists/dsplist.h"

#include "tessel/lists/keyorders.h"
#include "tessel/lists/recordbuilding.h"

#include <utility>

using tessel::lists::AddRecord;
using tessel::lists::BaseName;

DSPLIST::DSPLIST()
{
    InitSort();
}

DSPLIST::DSPLIST(std::string fileName) : CMyList(std::move(fileName))
{
    InitSort();
}

DSPLIST::~DSPLIST() = default;

void DSPLIST::InitSort()
{
    m_videoOrder = keyorders::Video();
    m_messageOrder = keyorders::Message();
    m_pictureOrder = keyorders::Picture();
    m_instantMessageOrder = keyorders::InstantMessage();
    m_colorOrder = keyorders::Color();
}

int DSPLIST::ListAddMovie(const char* file, const char* second, unsigned x, unsigned y, unsigned w,
                          unsigned h, int l, int p)
{
    // An empty second is still stored under t; a null one leaves the key out.
    return AddRecord(*this, "movie", {{"f", file}, {"t", second}},
                     {{"x", x}, {"y", y}, {"w", w}, {"h", h}, {"l", l}, {"p", p}});
}

int DSPLIST::ListAddPicture(const char* file, unsigned x, unsigned y, unsigned w, unsigned h, int p)
{
    return AddRecord(*this, "image", {{"f", file}},
                     {{"x", x}, {"y", y}, {"w", w}, {"h", h}, {"p", p}});
}

int DSPLIST::ListAddMessage(int /*number*/, const char* file, unsigned x, unsigned y, unsigned w,
                            unsigned h, int l)
{
    return AddRecord(*this, "message", {{"f", file}},
                     {{"x", x}, {"y", y}, {"w", w}, {"h", h}, {"l", l}});
}

int DSPLIST::ListSetColor(unsigned c, unsigned x, unsigned y, unsigned w, unsigned h, int p)
{
    return AddRecord(*this, "color", {},
                     {{"c", c}, {"x", x}, {"y", y}, {"w", w}, {"h", h}, {"p", p}});
}

int DSPLIST::CloseList()
{
    // Chosen by the file's own name: a folder named after a group must not
    // decide the order of the lists inside it.
    const std::string name = BaseName(GetFileName());
    const auto has = [&name](const char* part) { return name.find(part) != std::string::npos; };
    // The first match wins, so "video_pic" gets the video order, and "im" is looked for last. With
    // no match the pointer stays null and the keys keep the order in which they were added. The
    // orders are members, so the pointer stays good for the whole save.
    const KeyOrder* order = nullptr;
    if (has("video")) {
        order = &m_videoOrder;
    } else if (has("pic")) {
        order = &m_pictureOrder;
    } else if (has("msg") || has("txt")) {
        order = &m_messageOrder;
    } else if (has("im")) {
        order = &m_instantMessageOrder;
    }
    return SaveToFile(order);
}
