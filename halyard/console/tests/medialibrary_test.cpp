/*
 * Drives the media library window with mouse clicks, drag and drop events and direct handler
 * calls, then checks the list rows, the two preview widgets and the files behind them. The fixture
 * builds a real library in a temporary folder, with a clock the tests own, scripted answers to
 * prompts and a wait hook that moves the clock. Stored names are built from that clock, so the
 * tests can predict them to the second. The window is shown and exposed first, because the clicks
 * aim at laid-out rows and buttons.
 */
#include "corvane/textpic/cmovetxt.h"
#include "halyard/console/cmedialist.h"
#include "halyard/console/medialibrary.h"
#include "halyard/console/tests/mediasamplefiles.h"
#include "tessel/core/seams.h"
#include "tessel/lists/tests/tempfolder.h"
#include "testsupport/scriptedprompts.h"

#include <QHeaderView>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace {

using halyard::CMediaLibrary;
using halyard::MediaLibraryStore;

class LibraryArea : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stored names carry the local time.
        setenv("TZ", "UTC", 1);
        // The C library may go on using the zone it read earlier until this call, so changing TZ
        // alone is not enough.
        tzset();
        // This is 27 October 2006 08:27:58 UTC. The first picture stored is therefore
        // 02061027082758: 02 for a picture, then 061027 for the date and 082758 for the time.
        now = 1161937678;
        tessel::SetClock([this] { return now; });
        library.SetPreviews(&picture, &message);
        library.Load(QString::fromStdString(dir.path().string()));
        // Drops wait on the clock, not on the wall.
        library.Store().GetHooks().wait = [this](int ms) { now += ms / 1000; };
        library.resize(700, 400);
        library.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&library));
    }
    // The clock from SetUp reads a member of this fixture, so it has to go before the fixture
    // does; a later call would read a destroyed object.
    void TearDown() override { tessel::SetClock({}); }

    // Looks under the library first and then under its details panel, so a test need not know
    // which of the two holds a widget. The result is null when neither has the name.
    QWidget* button(const char* name)
    {
        QWidget* found = library.findChild<QWidget*>(QString::fromLatin1(name));
        return found != nullptr
                   ? found
                   : library.DetailsPanel()->findChild<QWidget*>(QString::fromLatin1(name));
    }
    // Joins heading and width, as in "Index:100", so one comparison covers the number, order, text
    // and width of the columns.
    QStringList headings() const
    {
        QStringList texts;
        for (int i = 0; i < list()->columnCount(); ++i) {
            texts.append(list()->headerItem()->text(i) + ":" +
                         QString::number(list()->columnWidth(i)));
        }
        return texts;
    }
    halyard::CMediaList* list() const { return library.List(); }

    TempFolder dir;
    std::time_t now = 0;
    vexotest::ScriptedPrompts prompts;
    corvane::CMoveTxt picture;
    corvane::CMoveTxt message;
    // Declared last and so destroyed first: the library was given pointers to the picture and
    // message widgets above, which have to outlive it.
    CMediaLibrary library;
};

TEST_F(LibraryArea, StartsOnTheVideosAndTheViewButtonsSwitchColumns)
{
    EXPECT_EQ(list()->View(), MediaLibraryStore::Video);
    EXPECT_EQ(headings(),
              (QStringList{"Index:100", "File Name:150", "Type:100", "File Source:200"}));
    QTest::mouseClick(button("viewPictures"), Qt::LeftButton);
    EXPECT_EQ(list()->View(), MediaLibraryStore::Picture);
    EXPECT_EQ(headings(), (QStringList{"Index:50", "File Name:150", "Type:50", "Width:50",
                                       "Height:50", "File Source:200"}));
    QTest::mouseClick(button("viewMessages"), Qt::LeftButton);
    EXPECT_EQ(list()->View(), MediaLibraryStore::Message);
    EXPECT_EQ(list()->columnCount(), 6);
    QTest::mouseClick(button("viewVideos"), Qt::LeftButton);
    EXPECT_EQ(list()->columnCount(), 4);
}

TEST_F(LibraryArea, ReloadTellsOfStoredFilesWithoutARecordAndKeepsThem)
{
    EXPECT_TRUE(prompts.Prompts().empty());
    dir.write("media_db/video/01061027082758.mpg", "left by a killed import");
    dir.write("media_db/video/.01061027082758.mpg.taken", "");
    // SetUp loaded the same folder while it was empty, without a prompt. This second load is the
    // one that meets the two files.
    library.Load(QString::fromStdString(dir.path().string()));
    EXPECT_EQ(prompts.Texts(),
              std::vector<std::string>{
                  "These files of the media library belong to no record; they were kept:\n"
                  "video/01061027082758.mpg"});
    EXPECT_EQ(prompts.Prompts()[0].caption, "Vexodesk");
    EXPECT_EQ(TempFolder::read(dir.file("media_db/video/01061027082758.mpg")),
              "left by a killed import");
    // A hidden file of a moment ago may belong to an import still running.
    EXPECT_TRUE(std::filesystem::exists(dir.file("media_db/video/.01061027082758.mpg.taken")));
    EXPECT_EQ(list()->topLevelItemCount(), 0);
}

TEST_F(LibraryArea, DroppedPicturesAreListedAndPreviewedWithRotation)
{
    const std::string a = mediasamples::Picture("area-a.jpg", 64, 32);
    const std::string b = mediasamples::Picture("area-b.bmp", 40, 30);
    ASSERT_FALSE(a.empty() || b.empty());
    QTest::mouseClick(button("viewPictures"), Qt::LeftButton);

    // Files dropped on the window the library watches.
    QWidget window;
    library.InstallDropTarget(&window);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(a)),
                  QUrl::fromLocalFile(QString::fromStdString(b))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The events go straight to the window, so what answers them is whatever InstallDropTarget
    // attached to it. The enter event has to be accepted, as a real drag would deliver no drop
    // otherwise.
    QCoreApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    // Keeps the event loop running until both rows are there, so the check holds whether the drop
    // is handled at once or later.
    QTRY_COMPARE(list()->topLevelItemCount(), 2);
    // The names differ by one second, 082758 and 082759: the wait hook moved the clock between the
    // two files.
    EXPECT_EQ(list()->topLevelItem(0)->text(1), QStringLiteral("02061027082758.jpg"));
    EXPECT_EQ(list()->topLevelItem(1)->text(1), QStringLiteral("02061027082759.bmp"));
    EXPECT_EQ(list()->topLevelItem(1)->text(5), QStringLiteral("area-b.bmp"));

    QTreeWidgetItem* first = list()->topLevelItem(0);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                      list()->visualItemRect(first).center());
    EXPECT_EQ(picture.Path().toStdString(),
              library.Store().StoredPath(MediaLibraryStore::Picture, "02061027082758.jpg"));
    EXPECT_EQ(picture.Picture().size(), QSize(64, 32));
    EXPECT_FALSE(button("rotateConfirm")->isHidden());

    // The turn is checked on the file read back from disk, after the confirm button: 64x32 has
    // become 32x64.
    QTest::mouseClick(button("rotateRight"), Qt::LeftButton);
    QTest::mouseClick(button("rotateConfirm"), Qt::LeftButton);
    EXPECT_EQ(QImage(picture.Path()).size(), QSize(32, 64));
    // The record's size follows the file; width and height stay.
    const auto fields =
        MediaLibraryStore::SplitRecord(library.Store().Records(MediaLibraryStore::Picture).at(0));
    // A picture record holds index, name, type, width, height, source, size and time, so field 6
    // is the size in bytes and field 3 the width.
    EXPECT_EQ(fields[6], std::to_string(std::filesystem::file_size(picture.Path().toStdString())));
    EXPECT_EQ(fields[3], "64");

    // A click beside the rows hides the rotation buttons.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                      QPoint(5, list()->viewport()->height() - 3));
    EXPECT_TRUE(button("rotateConfirm")->isHidden());
}

TEST_F(LibraryArea, SeveralSelectedRowsAreDeletedWithoutAQuestion)
{
    const std::string a = mediasamples::Picture("del.jpg", 20, 20);
    QTest::mouseClick(button("viewPictures"), Qt::LeftButton);
    // The same source three times gives three rows, stored at 08:27:58, 08:27:59 and 08:28:00.
    library.OnDrop(
        {QString::fromStdString(a), QString::fromStdString(a), QString::fromStdString(a)});
    ASSERT_EQ(list()->topLevelItemCount(), 3);
    list()->topLevelItem(0)->setSelected(true);
    list()->topLevelItem(2)->setSelected(true);
    // The names come in list order with a bar after each, the last included; the unselected middle
    // row is left out.
    EXPECT_EQ(list()->DragText(), QStringLiteral("02061027082758.jpg|02061027082800.jpg|"));
    library.OnDelete();
    EXPECT_TRUE(prompts.Prompts().empty());
    ASSERT_EQ(list()->topLevelItemCount(), 1);
    EXPECT_EQ(list()->topLevelItem(0)->text(1), QStringLiteral("02061027082759.jpg"));

    // One row: the question first.
    list()->topLevelItem(0)->setSelected(true);
    prompts.Plan(tessel::PromptAnswer::Cancel);
    library.OnDelete();
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Will you delete this file?"});
    EXPECT_EQ(list()->topLevelItemCount(), 1);
    // Nothing is selected again, so the cancelled delete must have kept the selection. No answer
    // is planned either, and the prompt's default lets the delete go on.
    library.OnDelete();
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    EXPECT_EQ(TempFolder::read(library.Store().IndexFile(MediaLibraryStore::Picture)), "");
}

TEST_F(LibraryArea, NewMessageComesFromTheEditor)
{
    QTest::mouseClick(button("viewMessages"), Qt::LeftButton);
    // The text picture without its dialog.
    library.Store().GetHooks().textPicture = [](const std::string&, const std::string& jpeg) {
        // The hook has to write the JPEG itself and return 1 for success or 0 for failure. Its
        // width of 120 comes back in the row's column 3.
        QImage image(120, 60, QImage::Format_RGB32);
        image.fill(Qt::gray);
        return image.save(QString::fromStdString(jpeg), "JPEG") ? 1 : 0;
    };
    // Stands in for the editor dialog. The first string is the message's name, which the source
    // column shows, and the second is its text.
    library.SetMessageEditor([] {
        return std::optional<std::pair<QString, QString>>(
            {QStringLiteral("sale"), QStringLiteral("Sale today")});
    });
    library.OnNewMessage();
    ASSERT_EQ(list()->topLevelItemCount(), 1);
    EXPECT_EQ(list()->topLevelItem(0)->text(3), QStringLiteral("120"));
    EXPECT_EQ(list()->topLevelItem(0)->text(5), QStringLiteral("sale"));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                      list()->visualItemRect(list()->topLevelItem(0)).center());
    EXPECT_EQ(message.Kind(), QStringLiteral("txt"));
    EXPECT_FALSE(message.Picture().isNull());
    // The selected row is a message, and the rotation buttons stay hidden although it has a
    // picture to preview.
    EXPECT_TRUE(button("rotateConfirm")->isHidden());
}

} // namespace
