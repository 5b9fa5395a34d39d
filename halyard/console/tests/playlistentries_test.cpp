/*
 * Tests how playlist entries are added, edited, played and deleted, first through real widgets in
 * one window and then through the command line program. The window tests share a fixture that
 * builds the lists, library, buttons and previews over a temporary folder; a test calls Open to
 * write and load a program, then sends drops, clicks and keys. They check what the widgets show
 * and also read the timeline model, because a list can look right while its record is wrong. The
 * command line test runs a separate process against its own folder and expects the same limits and
 * the same refusal texts.
 */
#include "halyard/console/playlistentries.h"

#include "corvane/schedule/cschedule.h"
#include "corvane/textpic/cmovetxt.h"
#include "halyard/console/cmedialist.h"
#include "halyard/console/controlids.h"
#include "halyard/console/medialibrary.h"
#include "halyard/console/programeditor.h"
#include "halyard/console/tests/mediasamplefiles.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/modeflags.h"
#include "tessel/lists/tests/tempfolder.h"
#include "testsupport/scriptedprompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMediaPlayer>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using halyard::PlayListEntries;
using halyard::PlayListEntryRules;

// The parts of the main window the entries work with: the editor's lists,
// the library, the buttons and previews, and the panel itself.
class Panel : public ::testing::Test
{
protected:
    // Builds the window in the order the tests depend on: layouts, widgets, library data, then
    // Attach, and last the window is shown. A failed assertion here keeps the test body from
    // running.
    void SetUp() override
    {
        tessel::WriteModeFlag(tessel::kMessageMode, 0);
        config.Load();
        QFile layouts(QStringLiteral(VEXO_SOURCE_NEWPROCON));
        ASSERT_TRUE(layouts.open(QIODevice::ReadOnly));
        // The layout table comes from a file named at build time and is given to the editor here,
        // before a test can open a program that picks a layout by number.
        editor->SetLayouts(halyard::LayoutTable(QString::fromUtf8(layouts.readAll()).split(u'\n')));
        auto* row = new QHBoxLayout(&window);
        row->addWidget(library);
        row->addWidget(editor->BuildLists());
        row->addWidget(entries);
        // The tests find these buttons through the map, while the entries are given just the
        // window. The ctrlId property is what ties a button to its role, and its text is the same
        // number.
        for (int id : {halyard::ctrl::MoveUp, halyard::ctrl::DeleteEntry, halyard::ctrl::MoveDown,
                       halyard::ctrl::Play, halyard::ctrl::Pause}) {
            auto* button = new QPushButton(QString::number(id));
            button->setProperty("ctrlId", id);
            row->addWidget(button);
            buttons[id] = button;
        }
        picture->setProperty("ctrlId", halyard::ctrl::PicturePreview);
        message->setProperty("ctrlId", halyard::ctrl::MessagePreview);
        row->addWidget(picture);
        row->addWidget(message);
        row->addWidget(entries->VideoPreview());
        window.resize(1400, 400);
        library->Load(QString::fromStdString(root.path().string()));
        auto& hooks = library->Store().GetHooks();
        // A wait asked for through this hook returns at once, so the tests do not spend time on
        // it.
        hooks.wait = [](int) {};
        hooks.copy = {};
        // The window is handed over after the buttons and previews are in it, since Attach gets no
        // other reference to them.
        entries->Attach(*editor, *library, &window);
        window.show();
        // isVisible is true only when the parents are shown too, so the visibility checks in the
        // tests need the window on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Writes the settings of the program "shop" with the wanted layout and opens it. The tests
    // create the folder programs/shop before they call this.
    void Open(int layout)
    {
        root.write("programs/shop/config.ini",
                   "OSD_W=1024\r\nOSD_H=768\r\nlayout=" + std::to_string(layout) + "\r\n");
        ASSERT_TRUE(editor->OpenProgram(QStringLiteral("shop")));
    }
    // A drag of text entering and dropped on a list box, as Qt delivers it.
    bool drop(int list, const QString& text)
    {
        // Item views take drag events on their viewport, not on the outer widget, so the events
        // are sent there.
        QWidget* viewport = editor->List(list)->viewport();
        QMimeData mime;
        mime.setText(text);
        const QPointF at(10, 10);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        // Qt delivers no drop after a refused move, so the helper stops here. Callers get false
        // whether the move or the drop itself was turned down.
        if (!move.isAccepted()) {
            return false;
        }
        QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &dropped);
        return dropped.isAccepted();
    }
    std::string param(int list, int row, const char* key)
    {
        const ListCmd* record = editor->Timeline()->Model().EditRecord(list, row, -1);
        const std::string* value = record == nullptr ? nullptr : record->parameters.Find(key);
        return value == nullptr ? "<none>" : *value;
    }
    // Finds a control by its ctrlId among the window's descendants of the type W. An id that
    // exists on a widget of another type gives null, so the type asked for must match the control.
    template <class W> W* control(int id)
    {
        for (W* widget : window.findChildren<W*>()) {
            if (widget->property("ctrlId").toInt() == id) {
                return widget;
            }
        }
        return nullptr;
    }
    void select(int list, int row) { editor->List(list)->setCurrentRow(row); }

    // The order of these members matters. The config is built from the root path and the widgets
    // take the window as parent, so both must come first. Destruction runs backwards: the window
    // deletes its child widgets while the config, the prompts and the folder still exist.
    TempFolder root;
    vexotest::ScriptedPrompts prompts;
    tessel::CConsoleConfig config{root.path().string()};
    QWidget window;
    halyard::ProgramEditor* editor = new halyard::ProgramEditor(config, &window);
    halyard::CMediaLibrary* library = new halyard::CMediaLibrary(&window);
    PlayListEntries* entries = new PlayListEntries(&window);
    corvane::CMoveTxt* picture = new corvane::CMoveTxt(&window);
    corvane::CMoveTxt* message = new corvane::CMoveTxt(&window);
    std::map<int, QPushButton*> buttons;
};

TEST_F(Panel, ThreeVideosWhoseSecondHasPcmAudioDropOneEntry)
{
    std::filesystem::create_directories(root.file("programs/shop"));
    Open(0);
    const std::string first = mediasamples::Video("first.mpg", "-c:v mpeg1video -c:a mp2");
    const std::string pcm = mediasamples::Video("pcm.avi", "-c:v mpeg4 -vtag DX50 -c:a pcm_s16le");
    const std::string third = mediasamples::Video("third.mpg", "-c:v mpeg2video -c:a ac3");
    ASSERT_FALSE(first.empty() || pcm.empty() || third.empty());
    library->OnDrop({QString::fromStdString(first), QString::fromStdString(pcm),
                     QString::fromStdString(third)});
    // One prompt for three files, yet the library lists a single item below: the refused second
    // file costs the batch more than itself.
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"The Audio Format is not supported(PCM)!"});
    library->ShowView(0);
    ASSERT_EQ(library->List()->topLevelItemCount(), 1);
    library->List()->selectAll();
    // The drag text closes a name with a separator, as in "name|". With one item selected, cutting
    // the last character leaves the stored name.
    const QString text = library->List()->DragText();
    const std::string stored = text.left(text.size() - 1).toStdString();

    // The spy is set up after the import and before both drops, so the count of 1 checked later
    // also shows that the refused drop signals no edit.
    QSignalSpy edited(entries, &PlayListEntries::edited);
    // The video view cannot go right of the video list: the picture list refuses it.
    EXPECT_FALSE(drop(PlayListEntryRules::PictureList, text));
    EXPECT_EQ(editor->List(1)->count(), 0);
    EXPECT_TRUE(drop(PlayListEntryRules::VideoList, text));
    ASSERT_EQ(editor->List(0)->count(), 1);
    EXPECT_EQ(editor->List(0)->item(0)->text().toStdString(), stored);
    // The entry's t is copied from field 6 of the library record, counted from zero. In the row
    // written by the play test below, "00001|01061027082758.mpg|mpeg1|...", field 1 is the stored
    // name and field 6 is the second "mpeg1".
    EXPECT_EQ(param(0, 0, "t"), library->Store().SplitRecord(library->Store().Records(
                                    halyard::MediaLibraryStore::Video)[0])[6]);
    EXPECT_EQ(param(0, 0, "p"), "0");
    EXPECT_EQ(param(0, 0, "x"), editor->Document().Regions()[0]);
    EXPECT_TRUE(editor->Document().ProgramChanged());
    EXPECT_EQ(edited.count(), 1);
    // Files from the desktop are the library's, not the list's.
    QMimeData files;
    // This drag carries a file address and no text, and the list must refuse it as early as the
    // enter event.
    files.setUrls({QUrl::fromLocalFile(QString::fromStdString(first))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor->List(0)->viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());

    // Selecting the entry shows the video settings filled from it.
    select(0, 0);
    auto* volume = control<QLineEdit>(halyard::ctrl::Volume);
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->isVisible());
    EXPECT_TRUE(volume->isEnabled());
    EXPECT_EQ(volume->text(), "50");
    EXPECT_EQ(control<QSlider>(halyard::ctrl::VolumeSlider)->value(), 50);
    EXPECT_TRUE(control<QCheckBox>(halyard::ctrl::FullScreen)->isChecked());
    EXPECT_FALSE(control<QLineEdit>(halyard::ctrl::DisplayTime)->isVisible());
    prompts.Clear();
    // Typing 150 passes through 1 and 15, both in range. The last digit would make 150, above 100,
    // so one prompt appears and the box keeps 15. The record still holds 50 at this point.
    volume->clear();
    QTest::keyClicks(volume, QStringLiteral("150"));
    EXPECT_EQ(volume->text(), "15");
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Please input a number between 0 to 100!"});
    EXPECT_EQ(param(0, 0, "v"), "50");
    // Moving the slider updates both the box and the record, unlike the typing above.
    control<QSlider>(halyard::ctrl::VolumeSlider)->setValue(30);
    EXPECT_EQ(volume->text(), "30");
    EXPECT_EQ(param(0, 0, "v"), "30");
    control<QCheckBox>(halyard::ctrl::FullScreen)->click();
    EXPECT_EQ(param(0, 0, "z"), "0");

    // Delete takes the entry off the list.
    EXPECT_TRUE(buttons[halyard::ctrl::DeleteEntry]->isEnabled());
    buttons[halyard::ctrl::DeleteEntry]->click();
    EXPECT_EQ(editor->List(0)->count(), 0);
    // The model is checked as well as the list box, because removing the row alone would leave the
    // entry in the program.
    EXPECT_EQ(editor->Timeline()->Model().GetSlot(-1)->arLists[0].GetCount(), 0);
}

TEST_F(Panel, PlayPlaysTheSelectedEntryAndPauseClosesIt)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "FFmpeg's demuxer keeps allocations past the player";
#endif
    std::filesystem::create_directories(root.file("programs/shop"));
    Open(0);
    const std::string clip = mediasamples::Video("play.mpg", "-c:v mpeg1video -c:a mp2");
    ASSERT_FALSE(clip.empty());
    std::filesystem::create_directories(root.file("media_db/video"));
    // The file and its database row are put in place by hand, without an import, so that the
    // stored name is known in advance and can be dropped and compared.
    std::filesystem::copy_file(clip, root.file("media_db/video/01061027082758.mpg"));
    root.write("media_db/video.db",
               "00001|01061027082758.mpg|mpeg1|/in/a.mpg|3|27/10/2006  8:27|mpeg1||mp2\r\n");
    // The fixture loaded the library before this file and row existed, so it has to be loaded
    // again for the drop to find them.
    library->Load(QString::fromStdString(root.path().string()));
    EXPECT_TRUE(drop(PlayListEntryRules::VideoList, QStringLiteral("01061027082758.mpg|")));
    select(0, 0);
    EXPECT_TRUE(buttons[halyard::ctrl::Play]->isEnabled());
    EXPECT_FALSE(buttons[halyard::ctrl::Pause]->isEnabled());
    buttons[halyard::ctrl::Play]->click();
    // The player must open the copy in the media folder, not the sample it was copied from.
    EXPECT_EQ(entries->Player()->source().toLocalFile().toStdString(),
              root.file("media_db/video/01061027082758.mpg"));
    EXPECT_TRUE(buttons[halyard::ctrl::Pause]->isEnabled());
    EXPECT_FALSE(buttons[halyard::ctrl::Play]->isEnabled());
    buttons[halyard::ctrl::Pause]->click();
    // Pause empties the player's source, so the next Play has to open the file again. The two
    // buttons are enabled in turn, never both in the states checked here.
    EXPECT_TRUE(entries->Player()->source().isEmpty());
    EXPECT_TRUE(buttons[halyard::ctrl::Play]->isEnabled());
}

TEST_F(Panel, PicturesAndMessagesShowTheirSettingsAndTakeTheirEdits)
{
    std::filesystem::create_directories(root.file("programs/shop"));
    Open(0);
    const std::string small = mediasamples::Picture("entry-small.jpg", 640, 480);
    // 640 by 480 lies within the limit of 768 wide and 512 high that the refusal text in the
    // command line test names.
    ASSERT_TRUE(library->Store().AddFile(halyard::MediaLibraryStore::Picture, small,
                                         halyard::MediaLibraryStore::Origin::Add));
    // Field 1 of a record is the stored name, and that is the name a drop must carry, not the name
    // of the sample file.
    const std::string name = halyard::MediaLibraryStore::SplitRecord(
        library->Store().Records(halyard::MediaLibraryStore::Picture)[0])[1];
    // Whether a list accepts a drop depends on the view the library shows, so the picture view is
    // chosen first.
    library->ShowView(1);
    EXPECT_TRUE(
        drop(PlayListEntryRules::PictureList, QString::fromStdString(name + "|" + name + "|")));
    // The same name twice in one drop makes two entries; duplicates are not merged. The edits
    // below rely on this to show that just the selected one changes.
    EXPECT_EQ(editor->List(1)->count(), 2);
    // The picture view cannot go right of the picture list.
    EXPECT_FALSE(drop(PlayListEntryRules::MessageList, QString::fromStdString(name + "|")));

    select(1, 1);
    auto* time = control<QLineEdit>(halyard::ctrl::DisplayTime);
    EXPECT_TRUE(time->isVisible());
    EXPECT_FALSE(control<QLineEdit>(halyard::ctrl::Volume)->isVisible());
    EXPECT_EQ(time->text(), "10");
    EXPECT_EQ(control<QComboBox>(halyard::ctrl::Transition)->count(), 3);
    prompts.Clear();
    // 007 is refused for its form, and the record keeps its 10.
    time->clear();
    QTest::keyClicks(time, QStringLiteral("007"));
    EXPECT_TRUE(prompts.Saw("Unaccept string character!"));
    EXPECT_EQ(param(1, 1, "p"), "10");
    // Selecting the text makes the new digits replace whatever the refused typing left in the box.
    // The finished 12 reaches the record of row 1, while row 0 keeps 10.
    time->selectAll();
    QTest::keyClicks(time, QStringLiteral("12"));
    EXPECT_EQ(param(1, 1, "p"), "12");
    EXPECT_EQ(param(1, 0, "p"), "10");

    // Move the edited entry up; the Delete key then deletes it.
    buttons[halyard::ctrl::MoveUp]->click();
    // The selection has to travel with the moved entry. The delete that follows then removes the
    // 12 and leaves the 10; had the selection stayed on row 1, the 12 would be left.
    EXPECT_EQ(param(1, 0, "p"), "12");
    entries->OnDeleteKey();
    EXPECT_EQ(editor->List(1)->count(), 1);
    EXPECT_EQ(param(1, 0, "p"), "10");

    // A message entry: its speed box.
    root.write("media_db/txt/03061027082900.jpg", "x");
    library->ShowView(2);
    EXPECT_TRUE(drop(PlayListEntryRules::MessageList, QStringLiteral("03061027082900.jpg|")));
    select(2, 0);
    auto* speed = control<QComboBox>(halyard::ctrl::Speed);
    EXPECT_TRUE(speed->isVisible());
    ASSERT_EQ(speed->count(), 10);
    EXPECT_EQ(speed->currentText(), "5");
    // Selecting the message entry clears the selection in the picture list, so the settings panel
    // has one entry to work on.
    EXPECT_EQ(editor->List(1)->selectedItems().size(), 0);
    // The signal is emitted directly, because activated stands for a choice by the user and
    // setting the index from code would not send it. Index 9 is the last of the ten speeds, and
    // this one choice sets both t and s.
    speed->activated(9);
    EXPECT_EQ(param(2, 0, "t"), "300");
    EXPECT_EQ(param(2, 0, "s"), "2");
}

// The entries name the file the operator knows: a tooltip on the list and
// the original name beside the stored one in the settings panel.
TEST_F(Panel, EntriesNameTheirOriginalFiles)
{
    std::filesystem::create_directories(root.file("programs/shop"));
    Open(0);
    // The space in the name carries through the import, so the tooltip and the label are checked
    // with a name of more than one word.
    const std::string video = mediasamples::Video("summer sale.mpg", "-c:v mpeg2video -c:a ac3");
    ASSERT_TRUE(library->Store().AddFile(halyard::MediaLibraryStore::Video, video,
                                         halyard::MediaLibraryStore::Origin::Add));
    const std::string name = halyard::MediaLibraryStore::SplitRecord(
        library->Store().Records(halyard::MediaLibraryStore::Video)[0])[1];
    library->ShowView(0);
    ASSERT_TRUE(drop(PlayListEntryRules::VideoList, QString::fromStdString(name + "|")));

    QListWidget* list = editor->List(PlayListEntryRules::VideoList);
    const QRect row = list->visualItemRect(list->item(0));
    // The help event needs the position twice, in viewport and in screen coordinates. The centre
    // of the row's rectangle makes sure that the list finds item 0 under it.
    QHelpEvent help(QEvent::ToolTip, row.center(), list->viewport()->mapToGlobal(row.center()));
    QCoreApplication::sendEvent(list->viewport(), &help);
    const QString tip = QToolTip::text();
    // The comparison covers the start of the tooltip, the two names in their order. The kind is
    // looked for separately, so text around it may change without failing the test.
    EXPECT_TRUE(tip.startsWith(QStringLiteral("Original name: summer sale.mpg\nStored as: ") +
                               QString::fromStdString(name)))
        << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("Kind: Video")));

    select(PlayListEntryRules::VideoList, 0);
    auto* names = window.findChild<QLabel*>(QStringLiteral("entryNames"));
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->text(), QString::fromStdString(name) + QStringLiteral(" (summer sale.mpg)"));
    // The panel does not grow with a long name.
    const int width = entries->width();
    // With the Ignored policy the layout pays no heed to the label's preferred width, so a long
    // file name cannot push the panel wider.
    EXPECT_EQ(names->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    EXPECT_EQ(entries->width(), width);
}

TEST_F(Panel, LayoutEightShowsOnlyThePreviewOfTheLibrarysView)
{
    std::filesystem::create_directories(root.file("programs/shop"));
    Open(8);
    library->ShowView(1);
    // The previews are updated by an explicit call after each change of view, so the checks do not
    // depend on the view change doing it. View 0 goes with the video preview and view 1 with the
    // picture preview.
    entries->UpdatePreviews();
    EXPECT_FALSE(entries->VideoPreview()->isVisible());
    EXPECT_TRUE(picture->isVisible());
    EXPECT_FALSE(message->isVisible());
    library->ShowView(0);
    entries->UpdatePreviews();
    EXPECT_TRUE(entries->VideoPreview()->isVisible());
    EXPECT_FALSE(picture->isVisible());
}

// halyardctl program add, run as a program against its own home.
struct CtlRun
{
    // Holds -1 until a run fills it with the exit code of the process.
    int status = -1;
    QString out;
    QString err;
};

CtlRun halyardctl(const std::string& home, const QStringList& args)
{
    QProcess process;
    // The home option goes before the command, so each run works in the folder the test gave it.
    QStringList all = {QStringLiteral("--home"), QString::fromStdString(home)};
    all += args;
    process.start(QStringLiteral(HALYARDCTL_PATH), all);
    // Blocks until the process ends or 60 seconds pass. The output is read afterwards, so a
    // finished run is captured whole.
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(ProgramAdd, AppendsEntriesWithTheDropRulesAndRefusesWhatTheWindowWould)
{
    TempFolder home;
    const std::string h = home.path().string();
    ASSERT_EQ(halyardctl(h, {"program", "new", "shop"}).status, 0);
    // This slot gives the later "08:00:00" something to name. The other accepted entry goes to
    // "default", which needs no slot to be added.
    ASSERT_EQ(halyardctl(h, {"program", "slot", "shop", "add", "08:00:00", "09:00:00"}).status, 0);
    const std::string video = mediasamples::Video("ctl-add.mpg", "-c:v mpeg1video -c:a mp2");
    const std::string small = mediasamples::Picture("ctl-small.jpg", 640, 480);
    const std::string large = mediasamples::Picture("ctl-large.jpg", 800, 600);
    ASSERT_FALSE(video.empty() || small.empty() || large.empty());
    const CtlRun imported =
        halyardctl(h, {"media", "import", QString::fromStdString(video),
                       QString::fromStdString(small), QString::fromStdString(large)});
    ASSERT_EQ(imported.status, 0) << imported.err.toStdString();
    // The import prints one stored name per line, in the order of its arguments: the video, the
    // small picture, the large one. Trimming removes the final line break, which would otherwise
    // split off an empty fourth item. The large picture is imported without complaint; its size
    // counts only when it is added to a program.
    const QStringList stored = imported.out.trimmed().split(u'\n');
    ASSERT_EQ(stored.size(), 3);

    CtlRun run = halyardctl(h, {"program", "add", "shop", "08:00:00", "video", stored[0],
                                "--volume", "70", "--full", "0"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("movie f=" + stored[0])) << run.out.toStdString();
    // The spaces around the parameter keep a longer value such as 700 from matching.
    EXPECT_TRUE(run.out.contains(" v=70 ")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(" z=0")) << run.out.toStdString();
    run = halyardctl(h, {"program", "add", "shop", "default", "pic", stored[1], "--time", "12"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(" p=12 ")) << run.out.toStdString();

    // Refusals: what the window says, and nothing is written.
    const struct
    {
        // These words are appended to "program add shop default". The values sit just past a rule
        // where they can: a time of 9 is one below the least allowed 10, and 800 by 600 is too
        // large both ways. The last row sends a good video to the picture list, as the refused
        // drop in the window test does.
        QStringList args;
        const char* message;
    } refused[] = {
        {{"pic", stored[2]}, "Please down scale this picture to fit size:Max HxW<512*768"},
        {{"pic", stored[1], "--time", "9"}, "You must input of the greater than 10 value!"},
        {{"pic", stored[1], "--time", "007"}, "Unaccept string character!"},
        {{"video", stored[0], "--volume", "150"}, "Please input a number between 0 to 100!"},
        {{"video", "01000000000000.mpg"}, "The file not exist in media database"},
        {{"video", stored[0], "--list", "picture"}, "the list does not take this kind of media"},
    };
    for (const auto& r : refused) {
        run = halyardctl(h, QStringList{"program", "add", "shop", "default"} + r.args);
        // Exit code 4 marks a refusal, so a crash or a different kind of error does not pass as
        // one.
        EXPECT_EQ(run.status, 4) << r.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(r.message)))
            << run.err.toStdString() << " for " << r.args.join(' ').toStdString();
    }
    // The one slot added starts at 08:00:00, so a time of 10:00:00 names no slot, and the command
    // must refuse it instead of creating one.
    EXPECT_EQ(halyardctl(h, {"program", "add", "shop", "10:00:00", "video", stored[0]}).status, 4);

    const CtlRun shown = halyardctl(h, {"program", "show", "shop"});
    ASSERT_EQ(shown.status, 0);
    // One movie and one image are the two accepted entries, so none of the refused commands wrote
    // anything. The counts also support the order checks below: indexOf gives -1 for missing text,
    // which would count as coming before the slot.
    EXPECT_EQ(shown.out.count(QStringLiteral("movie f=")), 1) << shown.out.toStdString();
    EXPECT_EQ(shown.out.count(QStringLiteral("image f=")), 1) << shown.out.toStdString();
    // The picture went to the default slot, the video to the 08:00 slot.
    EXPECT_LT(shown.out.indexOf(QStringLiteral("image f=")),
              shown.out.indexOf(QStringLiteral("slot 08:00:00")));
    EXPECT_GT(shown.out.indexOf(QStringLiteral("movie f=")),
              shown.out.indexOf(QStringLiteral("slot 08:00:00")));
}

} // namespace
