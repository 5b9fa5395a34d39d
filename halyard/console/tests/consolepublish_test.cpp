// The console driven as an operator does, from a new group to a published
// program on three simulated players that fetch it from the console's own
// file server.
#include "corvane/schedule/cschedule.h"
#include "corvane/schedule/scheduletime.h"
#include "halyard/console/cmedialist.h"
#include "halyard/console/consoledlg.h"
#include "halyard/console/controlids.h"
#include "halyard/console/medialibrary.h"
#include "halyard/console/playlistentryrules.h"
#include "halyard/console/programeditor.h"
#include "halyard/console/tests/consolewiringhome.h"
#include "halyard/console/tests/mediasamplefiles.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/modeflags.h"
#include "testsupport/dialogoperator.h"
#include "testsupport/scriptedprompts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>

namespace ctrl = halyard::ctrl;
namespace fs = std::filesystem;
using halyard::MediaLibraryStore;
using halyard::PlayListEntryRules;
using vexotest::DialogOperator;

namespace {

// One dsp-sim process on its own loopback address, fetching what it is told
// to into a folder of its own.
struct Player
{
    // Starts the simulator with port 0 and takes the port it reports from the first line it
    // prints. If the process does not start, or prints nothing within five seconds, port keeps its
    // 0; a line that is no number gives 0 too. The constructor itself reports no failure, so the
    // test has to check port before it uses the player.
    explicit Player(const std::string& address) : address(address)
    {
        process.setProgram(QStringLiteral(DSPSIM_PATH));
        process.setArguments({"--address", QString::fromStdString(address), "--port", "0",
                              "--content", content.path()});
        process.start();
        if (process.waitForStarted(5000) && process.waitForReadyRead(5000)) {
            port = process.readLine().trimmed().toInt();
        }
    }
    ~Player()
    {
        // Asks first and kills after five seconds. The second wait matters as well: this body runs
        // before the members are destroyed, so the process has ended before its content folder is
        // removed.
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    // The player keeps the workspace's relative paths under its own folder, so one path serves
    // both here and in home.file when the two copies are compared.
    std::string fetched(const std::string& path) const
    {
        return content.path().toStdString() + "/" + path;
    }

    std::string address;
    // Declared before process, hence destroyed after it: the folder outlives the process that
    // writes to it.
    QTemporaryDir content;
    QProcess process;
    int port = 0;
};

// Reads in binary, so line ends are compared as they are on disk. A file that cannot be opened
// gives an empty string, not an error, which is why the transfer checks assert that a file exists
// before they compare it.
std::string bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class Publishing : public ::testing::Test
{
protected:
    // The window has to be really on screen: putOn works out a row's position from the laid-out
    // list and clicks there.
    void SetUp() override
    {
        window.Initialize();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Presses a button of the main window by its control id. An ASSERT in here ends this helper
    // and not the test that called it, so the test goes on after the failure is recorded.
    void click(int id)
    {
        auto* button = qobject_cast<QAbstractButton*>(window.Control(id));
        ASSERT_NE(button, nullptr) << id;
        // click() on a disabled button does nothing at all, so without this check a wrongly
        // disabled command would show up only as some later, less clear failure.
        ASSERT_TRUE(button->isEnabled()) << id;
        // Runs the command to its end before it returns, with the dialogs it opens. The steps for
        // those dialogs must therefore be queued on op beforehand.
        button->click();
    }
    // The library's only row of kind, clicked as an operator does, then its
    // drag dropped on the play-list box id, as Qt delivers a drop there.
    void putOn(MediaLibraryStore::Kind kind, int id, const std::string& name)
    {
        halyard::CMediaLibrary& library = window.Library();
        library.ShowView(kind);
        halyard::CMediaList* rows = library.List();
        // The row is found by position, so the kind must hold exactly one medium.
        ASSERT_EQ(rows->topLevelItemCount(), 1) << name;
        const QRect row = rows->visualItemRect(rows->topLevelItem(0));
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        // Shows that the mouse click selected the row; the drag text below is taken from that
        // selection.
        ASSERT_EQ(rows->SelectedNames(), QStringList{QString::fromStdString(name)});
        auto* box = qobject_cast<QListWidget*>(window.Control(id));
        ASSERT_NE(box, nullptr) << id;
        ASSERT_TRUE(box->isEnabled()) << id;
        // Taken before the drop, so that it is also the index the new entry must get: the entry
        // goes after those already there.
        const int before = box->count();
        QMimeData mime;
        // The text comes from the library list itself, so both ends of the drag are tested against
        // each other and not against a text made up here.
        mime.setText(rows->DragText());
        const QPoint at(8, 8);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Enter, move and drop go to the viewport in the order Qt sends them in a real drag,
        // because the box answers each of them in turn.
        QCoreApplication::sendEvent(box->viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box->viewport(), &move);
        // In a real drag a refused move means no drop, so sending the drop regardless would prove
        // nothing.
        ASSERT_TRUE(move.isAccepted()) << name;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box->viewport(), &drop);
        ASSERT_TRUE(drop.isAccepted()) << name;
        ASSERT_EQ(box->count(), before + 1) << name;
        EXPECT_EQ(box->item(before)->text().toStdString(), name);
    }
    // Gives the name under which the library keeps its one medium of this kind, which is field 1
    // of the record. EXPECT is used because ASSERT cannot return from a function with a value;
    // with no record the result is empty, and the test stops on that.
    std::string storedName(MediaLibraryStore::Kind kind)
    {
        const auto& records = window.Library().Store().Records(kind);
        EXPECT_EQ(records.size(), 1u);
        return records.empty() ? std::string()
                               : MediaLibraryStore::SplitRecord(records.back()).at(1);
    }

    // Members are built from top to bottom and destroyed from bottom to top. The home folder and
    // the scripted prompts are thus in place before the configuration and the window exist, and
    // are still there when the window goes.
    wiringtest::Home home;
    vexotest::ScriptedPrompts prompts;
    tessel::CConsoleConfig config;
    halyard::CConsoleDlg window{config};
    DialogOperator op;
};

TEST_F(Publishing, NewGroupToPlayersThatHoldEveryFileThenAnInstantMessage)
{
    const std::string video = mediasamples::Video("clip.mpg", "-c:v mpeg2video -c:a ac3");
    const std::string picture = mediasamples::Picture("photo.jpg", 320, 240);
    ASSERT_FALSE(video.empty());
    ASSERT_FALSE(picture.empty());
    // Held by pointer because a Player owns a QProcess and can be neither copied nor moved.
    std::array<std::unique_ptr<Player>, 3> players;
    for (std::size_t i = 0; i < players.size(); ++i) {
        // The loopback addresses end in 2, 3 and 4 for i = 0, 1 and 2.
        players[i] = std::make_unique<Player>("127.0.0." + std::to_string(i + 2));
        ASSERT_GT(players[i]->port, 0) << players[i]->address;
    }

    // New group.
    op.On("cnew", [](QDialog& dialog) {
        DialogOperator::Type(dialog, "groupName", "Shop");
        DialogOperator::Click(dialog, "ok");
    });
    click(ctrl::NewGroup);
    ASSERT_TRUE(window.Editor().ProgramOpen());

    // Three clients, each on its player's port.
    for (std::size_t i = 0; i < players.size(); ++i) {
        const std::string name = "Screen" + std::to_string(i + 1);
        const Player& player = *players[i];
        // The step captures by reference, which holds because the click below plays it within the
        // same turn of the loop, while name and player are still alive.
        op.On("addClientDlg", [&name, &player](QDialog& dialog) {
            DialogOperator::Type(dialog, "name", name.c_str());
            DialogOperator::Type(dialog, "connectionIp", player.address.c_str());
            DialogOperator::Find<QRadioButton>(dialog, "forwardingPort")->click();
            DialogOperator::Type(dialog, "socketPort", std::to_string(player.port).c_str());
            DialogOperator::Click(dialog, "ok");
        });
        click(ctrl::AddClient);
    }
    ASSERT_EQ(qobject_cast<QListWidget*>(window.Control(ctrl::ClientList))->count(), 3);

    // A time slot over the morning.
    ScheduleModel& schedule = window.Editor().Timeline()->Model();
    // The slot runs from 8:00:00 to 11:59:59. AddSlot returns the new slot's index, 0 for the
    // first one.
    const int slot = schedule.AddSlot(scheduletime::OnBaseDay(8, 0, 0),
                                      scheduletime::OnBaseDay(11, 59, 59), "2", true);
    ASSERT_EQ(slot, 0);

    // The media: a video and a picture dropped on the library, a message
    // written in it.
    halyard::CMediaLibrary& library = window.Library();
    // Each import is made with the view of its own kind shown; storedName later expects one record
    // in each kind.
    library.ShowView(MediaLibraryStore::Video);
    library.OnDrop({QString::fromStdString(video)});
    library.ShowView(MediaLibraryStore::Picture);
    library.OnDrop({QString::fromStdString(picture)});
    library.ShowView(MediaLibraryStore::Message);
    // Both dialogs open inside the one call of OnNewMessage, the second after "next" in the first,
    // so both steps are queued before it.
    op.On("msgEditor", [](QDialog& dialog) {
        DialogOperator::Type(dialog, "fileName", "welcome");
        DialogOperator::Type(dialog, "messageText", "Welcome to the shop");
        DialogOperator::Click(dialog, "next");
    });
    op.On("addTextDlg", [](QDialog& dialog) { DialogOperator::Click(dialog, "ok"); });
    library.OnNewMessage();
    // Read back from the library instead of assumed, since the stored name need not be the name of
    // the file that was dropped.
    const std::string clip = storedName(MediaLibraryStore::Video);
    const std::string photo = storedName(MediaLibraryStore::Picture);
    const std::string message = storedName(MediaLibraryStore::Message);
    ASSERT_FALSE(clip.empty() || photo.empty() || message.empty());

    // Each row selected in the library and dropped on the slot's list.
    ASSERT_EQ(schedule.nSelected, slot);
    putOn(MediaLibraryStore::Video, ctrl::VideoList, clip);
    putOn(MediaLibraryStore::Picture, ctrl::PictureList, photo);
    putOn(MediaLibraryStore::Message, ctrl::MessageList, message);
    // putOn looked at the list boxes; this looks at the slot in the schedule, so an entry that was
    // merely displayed would be caught.
    for (int list : {PlayListEntryRules::VideoList, PlayListEntryRules::PictureList,
                     PlayListEntryRules::MessageList}) {
        EXPECT_EQ(schedule.GetSlot(slot)->arLists[static_cast<std::size_t>(list)].GetCount(), 1)
            << list;
    }
    // The drops must have marked the program as changed, or the Save that follows would prove
    // little.
    ASSERT_TRUE(window.Editor().Document().ProgramChanged());

    click(ctrl::Save);
    ASSERT_TRUE(prompts.Saw("Save OK!"));

    // Update, to the group.
    bool closed = false;
    op.LetRun("tranGroupDlg");
    op.On("transferDlg", [&closed](QDialog& dialog) {
        DialogOperator::Find<QRadioButton>(dialog, "networkGroup")->click();
        DialogOperator::Find<QListWidget>(dialog, "groups")->item(0)->setSelected(true);
        // The transfer runs its progress dialog: from outside this step.
        QTimer::singleShot(0, &dialog, [&dialog, &closed] {
            DialogOperator::Click(dialog, "transfer");
            DialogOperator::Click(dialog, "close");
            // Set last, so a true value shows that the step ran and that both clicks came back.
            closed = true;
        });
    });
    click(ctrl::Update);
    // Without this, an Update that never opened the dialog would only be noticed through the
    // missing files.
    ASSERT_TRUE(closed);
    EXPECT_TRUE(op.Done());
    EXPECT_TRUE(prompts.Saw("The Transfer Completed!\n"))
        << ::testing::PrintToString(prompts.Texts());

    // Each player holds the program's lists and every medium, as served.
    const std::string folder = "programs/Shop/";
    // Names of what the console wrote for the program, read from disk so that the slot's lists
    // need not be spelled out.
    std::vector<std::string> lists;
    for (const auto& entry : fs::directory_iterator(home.file(folder))) {
        lists.push_back(entry.path().filename().string());
    }
    for (const auto& player : players) {
        SCOPED_TRACE(player->address);
        // These files must be on each player whatever the slots are. ASSERT ends the test here, as
        // the comparisons below mean nothing if the transfer failed.
        for (const char* name : {"orderlist", "slist", "list_video", "list_pic", "list_txt",
                                 "config.ini", "list_time"}) {
            ASSERT_TRUE(fs::exists(player->fetched(folder + name))) << name;
        }
        // A file the player lacks is passed over unless it is one of the slot's lists; a file it
        // does hold must match the console's byte for byte.
        for (const auto& name : lists) {
            // The slot's own play-lists are named in slist: they go too.
            const bool slotList = name.rfind("video0", 0) == 0 || name.rfind("pic0", 0) == 0 ||
                                  name.rfind("msg0", 0) == 0;
            // Reads as "if it is a slot list, it was fetched". For the slot at 8:00:00 the video
            // list is video080000, which begins with video0; list_video does not.
            EXPECT_TRUE(!slotList || fs::exists(player->fetched(folder + name))) << name;
            if (fs::exists(player->fetched(folder + name))) {
                EXPECT_EQ(bytes(player->fetched(folder + name)), bytes(home.file(folder + name)))
                    << name;
            }
        }
        // Pairs each medium with its folder, giving for instance media_db/pic/ followed by the
        // stored picture name.
        for (const auto& [kind, name] :
             {std::pair{"video/", clip}, std::pair{"pic/", photo}, std::pair{"txt/", message}}) {
            const std::string path = std::string("media_db/") + kind + name;
            ASSERT_TRUE(fs::exists(player->fetched(path))) << path;
            EXPECT_EQ(bytes(player->fetched(path)), bytes(home.file(path))) << path;
        }
    }

    // Instant-message mode: the same Update sends only the messages.
    const std::string orderlist = home.read(folder + "orderlist");
    // Index 1 is the instant-message mode. The change signal is handled before this call returns,
    // so the prompt and the flag can be checked at once.
    qobject_cast<QComboBox*>(window.Control(ctrl::ModeBox))->setCurrentIndex(1);
    ASSERT_TRUE(prompts.Saw(" Change to Instant Message Mode "));
    ASSERT_EQ(tessel::ReadModeFlag(tessel::kMessageMode), 1u);
    putOn(MediaLibraryStore::Message, ctrl::MessageList, message);
    ASSERT_TRUE(window.Editor().Document().ProgramChanged());
    QString title;
    bool sent = false;
    op.On("transferDlg", [&title, &sent](QDialog& dialog) {
        // Copied while the dialog is open, because it is closed by the time Update returns.
        title = dialog.windowTitle();
        DialogOperator::Find<QRadioButton>(dialog, "networkGroup")->click();
        DialogOperator::Find<QListWidget>(dialog, "groups")->item(0)->setSelected(true);
        QTimer::singleShot(0, &dialog, [&dialog, &sent] {
            DialogOperator::Click(dialog, "transfer");
            DialogOperator::Click(dialog, "close");
            sent = true;
        });
    });
    click(ctrl::Update);
    ASSERT_TRUE(sent);
    EXPECT_TRUE(title.endsWith(" -- Message Only")) << title.toStdString();
    EXPECT_TRUE(prompts.Saw("Instant Message Transfer Completed!"));
    // Only the instant-message order list was written, with the message alone.
    EXPECT_EQ(home.read(folder + "orderlist"), orderlist);
    const std::string imOrder = home.read(folder + "im_orderlist");
    // The clip and the photo are still in the saved program, so finding the message without them
    // shows that the instant order list was built from the message alone.
    EXPECT_NE(imOrder.find(message), std::string::npos);
    EXPECT_EQ(imOrder.find(clip), std::string::npos);
    EXPECT_EQ(imOrder.find(photo), std::string::npos);
    EXPECT_NE(home.read(folder + "list_im").find(message), std::string::npos);
    for (const auto& player : players) {
        SCOPED_TRACE(player->address);
        // The player fetches after it was told to.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // A list_im not yet fetched reads as empty, and the console's own copy holds the
                // message, so the comparison stays false until the file has arrived. qWaitFor
                // keeps the event loop running meanwhile.
                return bytes(player->fetched(folder + "list_im")) == home.read(folder + "list_im");
            },
            10000));
        EXPECT_EQ(bytes(player->fetched(folder + "im_orderlist")), imOrder);
    }
}

} // namespace
