// The two windows, driven as an operator would: numbered controls, the
// rows shown, an index added through the add window and saved.

#include "rs232/editor/caddindexdlg.h"
#include "rs232/editor/crs232dlg.h"
#include "rs232/editor/rs232editor.h"
#include "rs232/editor/tests/editorfixture.h"
#include "testsupport/dialogoperator.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

using namespace rs232;
using vexotest::DialogOperator;

namespace {

using EditorDialog = EditorFixture;

// Walks the whole widget tree, since findChildren is recursive, and gives the first widget whose
// dynamic property ctrlId equals id. A widget without that property reads as 0, so 0 is no usable
// id. The tests cast the result and use it at once, so an id passed here must exist in the window
// and belong to the widget class named in the cast.
QWidget* byId(QWidget& dialog, int id)
{
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (child->property("ctrlId").toInt() == id) {
            return child;
        }
    }
    return nullptr;
}

// Runs the editor once with three steps queued: the editor window, the add window it opens, then
// the editor window again to save and close. The script on disk is compared after RS232IndexEditor
// has returned.
TEST_F(EditorDialog, EditorShowsTheScriptAndAddsAnIndex)
{
    write(program / "RS232Script", "index=1 f=Lobby1.jpg x=0 y=0 w=1 h=1 a=255 \r\n");
    const std::string source = picture("logo.jpg", 200, 100);
    DialogOperator op;
    op.On("CRS232Dlg", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "RS232 Index Editor");
        for (int id : {1028, 1129, 1128, 9003, 1008, 1009, 1100, 1115, 9008, 1116, 1117, 2222}) {
            EXPECT_NE(byId(dialog, id), nullptr) << id;
        }
        EXPECT_FALSE(byId(dialog, 1129)->isEnabled());
        EXPECT_EQ(static_cast<QLineEdit*>(byId(dialog, 9003))->text(), "5001");
        auto* rows = static_cast<QTreeWidget*>(byId(dialog, 2222));
        EXPECT_EQ(rows->topLevelItemCount(), 1);
        EXPECT_EQ(rows->columnCount(), 7);
        EXPECT_EQ(rows->headerItem()->text(6), "Alpha");
        // Later, so that the operator sees the add window it opens.
        auto* add = static_cast<QPushButton*>(byId(dialog, 1115));
        QTimer::singleShot(0, add, [add] { add->click(); });
    });
    op.On("CAddIndexDlg", [&source](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Add index--Lobby");
        EXPECT_EQ(static_cast<QLineEdit*>(byId(dialog, 1028))->text(), "index");
        EXPECT_FALSE(byId(dialog, 9000)->isEnabled()) << "custom placement at first";
        // Choosing simple placement swaps the inputs: the corner list 9000 becomes usable and 9003
        // is locked.
        static_cast<QRadioButton*>(byId(dialog, 9001))->setChecked(true);
        EXPECT_TRUE(byId(dialog, 9000)->isEnabled());
        EXPECT_FALSE(byId(dialog, 9003)->isEnabled());
        static_cast<QLineEdit*>(byId(dialog, 1028))->setText("2");
        static_cast<QLineEdit*>(byId(dialog, 1128))->setText(QString::fromStdString(source));
        static_cast<QLineEdit*>(byId(dialog, 9005))->setText("200");
        static_cast<QLineEdit*>(byId(dialog, 9006))->setText("100");
        // Entry 3 is SimplePlacement::BottomRight. With the gap left at its default of 10, x =
        // 1024 - 200 - 10 = 814 and y = 768 - 100 - 10 = 658, the numbers expected in the script
        // below.
        static_cast<QComboBox*>(byId(dialog, 9000))->setCurrentIndex(3);
        static_cast<QPushButton*>(byId(dialog, 1008))->click();
    });
    op.On("CRS232Dlg", [](QDialog& dialog) {
        auto* rows = static_cast<QTreeWidget*>(byId(dialog, 2222));
        EXPECT_EQ(rows->topLevelItemCount(), 2);
        // Saving has to come before accept, as the new row is looked for in the file and not in
        // the window.
        static_cast<QPushButton*>(byId(dialog, 1117))->click();
        dialog.accept();
    });
    RS232IndexEditor();
    EXPECT_TRUE(op.Done());
    EXPECT_EQ(read(program / "RS232Script"),
              "index=1 f=Lobby1.jpg x=0 y=0 w=1 h=1 a=255 \r\n"
              "index=2 f=Lobby2.jpg x=814 y=658 w=200 h=100 a=255 \r\n");
    EXPECT_TRUE(std::filesystem::exists(pictures / "Lobby2.jpg"));
}

TEST_F(EditorDialog, ExportsWorkOnTheOneList)
{
    // This is the list behind the exported functions, a different object from the fixture's own
    // list. The counts below rely on it being empty after loading from a program folder that has
    // no script yet.
    CRS232IndexCtrl& shared = GetRS232IndexCtrl();
    shared.LoadScript();
    const std::string source = picture("logo.jpg", 4, 4);
    AddRS232Index("1", source, "0", "0", "4", "4", "255");
    EditRS232Index(9, "2", source, "0", "0", "4", "4", "255");
    // The expected 9 is the first argument given to EditRS232Index, not the number of rows, which
    // is 2.
    EXPECT_EQ(GetItemCount(), 9);
    EXPECT_EQ(shared.RowCount(), 2) << "EditRS232Index appends";
    // Takes away the picture but leaves the row, so Save still writes a line for Lobby1.jpg.
    Delete(0);
    EXPECT_FALSE(std::filesystem::exists(pictures / "Lobby1.jpg"));
    EXPECT_EQ(shared.RowCount(), 2) << "the row stays";
    Save();
    EXPECT_EQ(read(program / "RS232Script"), "index=1 f=Lobby1.jpg x=0 y=0 w=4 h=4 a=255 \r\n"
                                             "index=2 f=Lobby2.jpg x=0 y=0 w=4 h=4 a=255 \r\n");
}

} // namespace
