/*
 * Fills, checks and carries out the adding or editing of one row in the index list, with no
 * widgets involved. Custom placement hands the field texts straight to the list. Simple placement
 * works out x and y from the screen size, a corner and a gap, and adds its row in steps that are
 * undone if one fails. A false result leaves the fields as they were for another attempt.
 */
#include "rs232/editor/addindexform.h"

#include "rs232/editor/crs232indexctrl.h"
#include "rs232/editor/rs232messages.h"
#include "rs232/editor/simpleplacement.h"
#include "tessel/config/consoleconfig.h"

#include <QImageReader>
#include <QString>

namespace rs232 {

AddIndexForm::AddIndexForm(CRS232IndexCtrl& list, bool addMode) : m_list(list), m_addMode(addMode)
{
    if (addMode) {
        index = "index";
        return;
    }
    // Without a current row the fields keep their defaults from the header.
    if (const RS232Row* row = list.Row(list.CurrentRow())) {
        index = row->index;
        file = row->file;
        x = row->x;
        y = row->y;
        width = row->w;
        height = row->h;
        alpha = row->a;
    }
}

std::string AddIndexForm::Title() const
{
    return "Add index--" + m_list.ProgramName();
}

bool AddIndexForm::TakePicture(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path));
    const QSize size = reader.size();
    // Decoded, not only its header read: a broken picture is refused here.
    if (!size.isValid() || reader.read().isNull()) {
        Tell("Image File Error\n");
        return false;
    }
    // Reached only after both checks, so a refused picture leaves the fields alone; x and y are
    // kept either way.
    file = path;
    width = std::to_string(size.width());
    height = std::to_string(size.height());
    return true;
}

bool AddIndexForm::Submit()
{
    if (placement == Placement::Simple) {
        return submitSimple();
    }
    if (m_addMode) {
        m_list.AddIndex(index, file, x, y, width, height, alpha);
    } else {
        m_list.EditIndex(index, file, x, y, width, height, alpha);
    }
    return true;
}

bool AddIndexForm::submitSimple()
{
    using tessel::CConsoleConfig;
    const std::string stored = m_list.StoredName(index, file);
    // In add mode the row is there first and goes again on any failure.
    if (m_addMode) {
        m_list.AppendRow(RS232Row{index, stored, {}, {}, {}, {}, {}});
    }
    // The appended row is the last one, so that is the one to take back; edit mode has added
    // nothing.
    auto fail = [this](const char* message) {
        if (m_addMode) {
            m_list.RemoveRow(m_list.RowCount() - 1);
        }
        Tell(message);
        return false;
    };
    const auto screen = SimplePlacement::ReadScreen(m_list.ProgramPath() + "/config.ini");
    if (!screen) {
        return fail("Config.ini not found");
    }
    const int w = CConsoleConfig::LeadingNumber(width);
    const int h = CConsoleConfig::LeadingNumber(height);
    const auto at =
        SimplePlacement::Place(corner, *screen, w, h, CConsoleConfig::LeadingNumber(gap));
    if (!at) {
        return fail("Image is too large to paste");
    }
    if (m_addMode) {
        const RS232Row row{index,
                           stored,
                           std::to_string(at->x),
                           std::to_string(at->y),
                           std::to_string(w),
                           std::to_string(h),
                           alpha};
        // Checked before the copy, so a row that is refused leaves no picture behind.
        if (const std::string problem = RS232Script::CheckRow(row); !problem.empty()) {
            m_list.RemoveRow(m_list.RowCount() - 1);
            Tell("The index cannot be kept: " + problem + ".");
            return false;
        }
        // The placeholder row gets its values only once the picture is in place.
        if (!m_list.CopyIndexPicture(file, stored)) {
            return fail("Add Picture Error!");
        }
        *m_list.Row(m_list.RowCount() - 1) = row;
    }
    // Written back first, as EditIndex below takes x and y from the fields.
    x = std::to_string(at->x);
    y = std::to_string(at->y);
    if (!m_addMode) {
        m_list.EditIndex(index, file, x, y, width, height, alpha);
    }
    return true;
}

} // namespace rs232
