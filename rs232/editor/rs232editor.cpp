/*
 * Gives callers plain functions over one index list shared by the whole library, and runs the
 * editor dialog on that same list.
 */
#include "rs232/editor/rs232editor.h"

#include "rs232/editor/crs232dlg.h"
#include "rs232/editor/crs232indexctrl.h"
#include "rs232/state/rs232state.h"

namespace rs232 {

int RS232IndexEditor(QWidget* parent)
{
    CRS232Dlg dialog(GetRS232IndexCtrl(), parent);
    return dialog.exec();
}

CRS232IndexCtrl& GetRS232IndexCtrl()
{
    // Built on the first call and kept until the process ends, so it outlives each dialog that
    // holds a reference to it, and its rows remain between two openings.
    static CRS232IndexCtrl list;
    return list;
}

void AddRS232Index(std::string index, std::string file, std::string x, std::string y, std::string w,
                   std::string h, std::string a)
{
    GetRS232IndexCtrl().AddIndex(index, file, x, y, w, h, a);
}

void EditRS232Index(int row, std::string index, std::string file, std::string x, std::string y,
                    std::string w, std::string h, std::string a)
{
    SetItemIndex(row);
    GetRS232IndexCtrl().AddIndex(index, file, x, y, w, h, a);
}

void Delete(int row)
{
    GetRS232IndexCtrl().DeleteIndexPicture(row);
}

void Save()
{
    GetRS232IndexCtrl().SaveScript();
}

} // namespace rs232
