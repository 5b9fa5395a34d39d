#pragma once

#include "rs232/rs232_export.h"

#include <string>

// What the add/edit window of an index does, without the window: its fields,
// the placement choice and what its Add/Save and Browse buttons do.

namespace rs232 {

class CRS232IndexCtrl;

class RS232_API AddIndexForm
{
public:
    enum class Placement
    {
        Simple = 0,
        Custom = 1,
    };

    // Add mode starts from "index", an empty file, zeros and alpha 255; edit
    // mode from the list's current row (the file is its stored name).
    AddIndexForm(CRS232IndexCtrl& list, bool addMode);

    // Browse: the chosen picture and its size in pixels. "Image File Error\n"
    // and nothing changed when it cannot be decoded.
    bool TakePicture(const std::string& path);

    // Add/Save: true when the window closes, false when it stays open.
    bool Submit();

    bool AddMode() const { return m_addMode; }
    // "Add index--" + program name.
    std::string Title() const;

    std::string index;
    std::string file;
    std::string x = "0";
    std::string y = "0";
    std::string width = "0";
    std::string height = "0";
    std::string alpha = "255";
    std::string gap = "10";
    int corner = 0; // SimplePlacement::Corner, -1 for no selection
    Placement placement = Placement::Custom;

private:
    bool submitSimple();

    CRS232IndexCtrl& m_list;
    bool m_addMode;
};

} // namespace rs232
