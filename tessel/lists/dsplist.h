#pragma once

#include "tessel/lists/cmylist.h"
#include "tessel/tessel_export.h"

// Builds play-lists: movie, image, message and color records, saved in the
// key order that the file's name calls for.
class TESSEL_API DSPLIST : public CMyList
{
public:
    DSPLIST();
    explicit DSPLIST(std::string fileName);
    ~DSPLIST() override;

    // Each returns 0, or -3 when the record could not be added.
    int ListAddMovie(const char* file, const char* second, unsigned x, unsigned y, unsigned w,
                     unsigned h, int l, int p);
    int ListAddPicture(const char* file, unsigned x, unsigned y, unsigned w, unsigned h, int p);
    // The number is not stored.
    int ListAddMessage(int number, const char* file, unsigned x, unsigned y, unsigned w, unsigned h,
                       int l);
    int ListSetColor(unsigned c, unsigned x, unsigned y, unsigned w, unsigned h, int p);

    // Saves with the order chosen from the file's name; the result of SaveToFile.
    int CloseList();
    void InitSort();

    const KeyOrder& VideoOrder() const { return m_videoOrder; }
    const KeyOrder& MessageOrder() const { return m_messageOrder; }
    const KeyOrder& PictureOrder() const { return m_pictureOrder; }
    const KeyOrder& InstantMessageOrder() const { return m_instantMessageOrder; }
    const KeyOrder& ColorOrder() const { return m_colorOrder; }

private:
    KeyOrder m_videoOrder;
    KeyOrder m_messageOrder;
    KeyOrder m_pictureOrder;
    KeyOrder m_instantMessageOrder;
    KeyOrder m_colorOrder;
};
