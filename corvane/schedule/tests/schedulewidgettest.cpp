/*
 * Works the schedule widgets through synthetic clicks, key presses, help events and dialog input,
 * then checks the model, the emitted signals and the drawn pixels. The Timeline fixture writes a
 * program folder with a single slot and loads it into a CSchedule of fixed size, and its tests aim
 * at pixel positions that follow from that size. Tests that need other slots rewrite the list file
 * and call InitSchedule again. The last two tests do without the fixture: one feeds texts straight
 * to TimeSlotEntry, the other drives a CDspWeekly row together with the WeeklyDays geometry.
 */
#include "corvane/schedule/cdspweekly.h"
#include "corvane/schedule/cschedule.h"
#include "corvane/schedule/ctimeslotdlg.h"
#include "corvane/schedule/scheduletime.h"
#include "corvane/schedule/timeslotentry.h"
#include "tessel/lists/tests/tempfolder.h"
#include "testsupport/dialogoperator.h"
#include "testsupport/scriptedprompts.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// Uses the same base day as TimeSlotEntry::Confirm, so the values compare directly with the starts
// and ends it returns.
std::int64_t At(int h, int m, int s)
{
    return scheduletime::OnBaseDay(h, m, s);
}

QStringList Texts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts << action->text();
    }
    return texts;
}

void SetBoxes(QDialog& dialog, const QStringList& values)
{
    // Callers pass six texts in exactly this order, the start's three boxes before the end's,
    // because values are matched to names by index.
    const char* names[6] = {"startHour", "startMinute", "startSecond",
                            "endHour",   "endMinute",   "endSecond"};
    for (int i = 0; i < 6; ++i) {
        vexotest::DialogOperator::Find<QComboBox>(dialog, names[i])->setCurrentText(values[i]);
    }
}

class Timeline : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.write("prog/slist", "default movie_list=list_video message1_list=list_txt "
                                   "image1_list=list_pic instmsg_list=list_im\r\n"
                                   "timeslot st=06:30:45 et=07:59:59 pl=2\r\n");
        // The timeslot line names no video list; the list is found through the slot's start,
        // 06:30:45 giving video063045.
        folder.write("prog/video063045", "video f=01a.mpg\r\n");
        // Less a margin of 5 at either side, 1440 pixels remain, one for each minute of the day. A
        // time therefore lies at x = 5 plus its minutes since midnight, so 06:30 is at 395.
        // Another width would shift the positions used in the tests.
        timeline.resize(1450, 60);
        timeline.InitSchedule(folder.path().string(), "prog", &video, &picture, &message);
    }

    // Members are destroyed in reverse order, so the timeline goes before the three list widgets
    // whose addresses it was given, and the folder goes last.
    TempFolder folder;
    vexotest::ScriptedPrompts prompts;
    QListWidget video, picture, message;
    CSchedule timeline;
};

TEST_F(Timeline, RightClickMenu)
{
    // x = 100 is minute 95, or 01:35, which is free time and offers just Add. x = 400 is minute
    // 395, or 06:35, inside the slot; asking for that menu also selects the slot and fills the
    // video list.
    EXPECT_EQ(Texts(*timeline.ContextMenuAt(QPoint(100, 20))), QStringList{"&Add"});
    EXPECT_EQ(timeline.Model().nSelected, -1);
    EXPECT_EQ(Texts(*timeline.ContextMenuAt(QPoint(400, 20))), (QStringList{"&Delete", "&Edit"}));
    EXPECT_EQ(timeline.Model().nSelected, 0);
    ASSERT_EQ(video.count(), 1);
    EXPECT_EQ(video.item(0)->text(), "01a.mpg");
    std::vector<std::string> items{"old"};
    // The array is replaced, not appended to: "old" is gone afterwards. A null list widget gives
    // false.
    EXPECT_TRUE(CSchedule::StoreListToArray(items, &video));
    EXPECT_EQ(items, std::vector<std::string>{"01a.mpg"});
    EXPECT_FALSE(CSchedule::StoreListToArray(items, nullptr));
}

TEST_F(Timeline, SlotDrawnWhereItBelongs)
{
    const QImage image = timeline.grab().toImage();
    // From x = 5 + 390 (06:30) up to 5 + 479 (07:59), inside the margins.
    EXPECT_EQ(image.pixelColor(395, 30), QColor(212, 212, 224));
    // Seconds are dropped in the drawing: 07:59:59 falls in minute 479, which is x = 484 and
    // already background, so 483 is the last filled column.
    EXPECT_EQ(image.pixelColor(483, 30), QColor(212, 212, 224));
    EXPECT_EQ(image.pixelColor(394, 30), QColor(255, 255, 225));
    EXPECT_EQ(image.pixelColor(484, 30), QColor(255, 255, 225));
    EXPECT_EQ(image.pixelColor(395, 4), QColor(255, 255, 225)); // the top margin
    // The default lists are marked: a frame inside the edge.
    bool framed = false;
    // The frame may lie on any of these four rows; one matching pixel in the column is enough.
    for (int y = 1; y <= 4; ++y) {
        framed = framed || image.pixelColor(200, y) == QColor(128, 0, 0);
    }
    EXPECT_TRUE(framed);
    // A left click inside the bar selects the slot, which shows as a change of fill colour.
    QTest::mouseClick(&timeline, Qt::LeftButton, {}, QPoint(400, 30));
    EXPECT_EQ(timeline.grab().toImage().pixelColor(420, 30), QColor(255, 0, 255));
}

// Pixels of the colour inside the rectangle.
int Count(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=.
    // QRect(8, 2, 100, 20) covers x 8 to 107 and y 2 to 21.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// Slots say their times: on the bar where the text fits, in a tooltip always;
// the default slot, which has no bar, says so in its frame.
TEST_F(Timeline, SlotsAreLabelledWithTheirTimes)
{
    folder.write("prog/slist", "default movie_list=list_video message1_list=list_txt "
                               "image1_list=list_pic instmsg_list=list_im\r\n"
                               "timeslot st=06:30:45 et=07:59:59 pl=2\r\n"
                               "timeslot st=08:00:00 et=12:00:00 pl=2\r\n");
    // Loading a second time replaces the fixture's schedule, so the count below is two and not
    // three.
    timeline.InitSchedule(folder.path().string(), "prog", &video, &picture, &message);
    ASSERT_EQ(timeline.Model().GetSlotCount(), 2);
    EXPECT_EQ(timeline.Model().GetSlot(0)->TimesText(), "06:30:45\u201307:59:59");
    // Both ends fall on a full minute here and the seconds are left out; the slot above has
    // seconds and shows them.
    EXPECT_EQ(timeline.Model().GetSlot(1)->TimesText(), "08:00\u201312:00");

    const QImage image = timeline.grab().toImage();
    // This covers x 490 to 719, clear of the bar's edges at 485 and 725. The narrow area covers
    // 396 to 482, and the 17 characters of its slot's label do not fit there, so no black may
    // appear.
    const QRect wide(5 + 485, 10, 230, 40);  // inside 08:00 to 12:00
    const QRect narrow(5 + 391, 10, 87, 40); // inside 06:30:45 to 07:59:59
    // The number of text pixels depends on the font and blended edge pixels do not match the
    // colour, so the check asks for a lower bound and not an exact count.
    EXPECT_GT(Count(image, wide, Qt::black), 20);
    EXPECT_EQ(Count(image, narrow, Qt::black), 0);
    EXPECT_GT(Count(image, QRect(8, 2, 100, 20), QColor(128, 0, 0)), 20);

    for (const auto& [at, text] :
         {std::pair{QPoint(600, 30), QStringLiteral("Time slot 08:00\u201312:00")},
          std::pair{QPoint(430, 30), QStringLiteral("Time slot 06:30:45\u201307:59:59")}}) {
        // x = 600 is 09:55 and x = 430 is 07:05, one point in each slot. sendEvent delivers the
        // event before it returns, so the tooltip text can be read on the next line; it takes no
        // ownership, so the event may live on the stack.
        QHelpEvent help(QEvent::ToolTip, at, timeline.mapToGlobal(at));
        QCoreApplication::sendEvent(&timeline, &help);
        EXPECT_EQ(QToolTip::text().toStdString(), text.toStdString());
    }
    // Selected, the bar's label stays readable.
    QTest::mouseClick(&timeline, Qt::LeftButton, {}, QPoint(600, 30));
    const QImage selected = timeline.grab().toImage();
    // The label of a selected bar may be black or white, so both are counted together.
    EXPECT_GT(Count(selected, wide, Qt::black) + Count(selected, wide, Qt::white), 20);
    // Once a time slot is selected, the default slot's marking disappears from the same corner.
    EXPECT_EQ(Count(selected, QRect(8, 2, 100, 20), QColor(128, 0, 0)), 0);
}

// Without a mouse: the arrow keys go from the default slot through the time
// slots in the order of the day, and the menu key opens the slot's menu.
TEST_F(Timeline, TheKeyboardSelectsSlotsAndOpensTheirMenu)
{
    folder.write("prog/slist", "default movie_list=list_video message1_list=list_txt "
                               "image1_list=list_pic instmsg_list=list_im\r\n"
                               "timeslot st=08:00:00 et=12:00:00 pl=2\r\n"
                               "timeslot st=06:30:45 et=07:59:59 pl=2\r\n");
    folder.write("prog/video080000", "video f=01b.mpg\r\n");
    timeline.InitSchedule(folder.path().string(), "prog", &video, &picture, &message);
    timeline.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&timeline));
    EXPECT_EQ(timeline.focusPolicy(), Qt::StrongFocus);
    // The model keeps the order of the file, so the later slot has index 0. The steps below can
    // thus tell moving by time of day from moving by index.
    ASSERT_EQ(timeline.Model().GetSlot(0)->tmStart, At(8, 0, 0));

    QSignalSpy clicked(&timeline, &CSchedule::clicked);
    const struct
    {
        Qt::Key key;
        int selected;
        const char* videoItem;
    } steps[] = {
        {Qt::Key_Right, 1, "01a.mpg"}, // 06:30:45 comes first in the day
        {Qt::Key_Right, 0, "01b.mpg"}, {Qt::Key_Right, 0, "01b.mpg"}, // the last stays
        {Qt::Key_Left, 1, "01a.mpg"},  {Qt::Key_Home, -1, nullptr},   {Qt::Key_End, 0, "01b.mpg"},
    };
    for (const auto& step : steps) {
        QTest::keyClick(&timeline, step.key);
        EXPECT_EQ(timeline.Model().nSelected, step.selected) << step.key;
        // An index of -1 and the default mark go together: the default slot is the selection when
        // no time slot is.
        EXPECT_EQ(timeline.Model().bDefaultMarked, step.selected < 0);
        if (step.videoItem != nullptr) {
            ASSERT_EQ(video.count(), 1);
            EXPECT_EQ(video.item(0)->text().toStdString(), step.videoItem);
        } else {
            // The test folder holds no list_video file, so going to the default slot leaves the
            // video list empty.
            EXPECT_EQ(video.count(), 0);
        }
    }
    // Six key presses give six signals, counting the second Right, which stays on the last slot.
    EXPECT_EQ(clicked.count(), 6);

    QStringList shown;
    // Set up before the key press so that it fires while the menu is open, reads the texts and
    // closes the menu again. If no popup is active, shown stays empty and the comparison below
    // fails.
    QTimer::singleShot(0, [&shown] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            shown = Texts(*menu);
            menu->close();
        }
    });
    QTest::keyClick(&timeline, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(shown, (QStringList{"&Delete", "&Edit"}));
    EXPECT_EQ(timeline.Model().nSelected, 0); // still the slot the menu is for
}

TEST_F(Timeline, AddThroughTheDialog)
{
    QSignalSpy added(&timeline, &CSchedule::slotAdded);
    vexotest::DialogOperator op;
    // The handler must be in place before OnSlotAdd is called, because the dialog runs within that
    // call. Hour 25 is refused and the dialog stays open, so the same handler can enter valid
    // values and confirm again.
    op.On("timeSlotDlg", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Time Slot Setting ");
        SetBoxes(dialog, {"25", "0", "0", "12", "0", "0"});
        vexotest::DialogOperator::Click(dialog, "ok");
        EXPECT_TRUE(dialog.isVisible());
        SetBoxes(dialog, {"8", "0", "0", "12", "0", "0"});
        vexotest::DialogOperator::Click(dialog, "ok");
    });
    timeline.OnSlotAdd();
    EXPECT_TRUE(op.Done());
    EXPECT_TRUE(prompts.Saw("The hours value must be smaller than 24"));
    ASSERT_EQ(added.count(), 1);
    // The signal's first argument is the index of the new slot.
    const int index = added.at(0).at(0).toInt();
    std::string start, end;
    ASSERT_TRUE(timeline.Model().outInfo(index, start, end));
    EXPECT_EQ(start + "-" + end, "080000-115959");

    // Editing shows the end as entered; confirming unchanged keeps it.
    vexotest::DialogOperator edit;
    edit.On("timeSlotDlg", [](QDialog& dialog) {
        EXPECT_EQ(vexotest::DialogOperator::Find<QComboBox>(dialog, "endHour")->currentText(),
                  "12");
        EXPECT_EQ(vexotest::DialogOperator::Find<QComboBox>(dialog, "endSecond")->currentText(),
                  "0");
        vexotest::DialogOperator::Click(dialog, "ok");
    });
    EXPECT_TRUE(timeline.EditSlot(index));
    ASSERT_TRUE(timeline.Model().outInfo(index, start, end));
    // The stored 11:59:59 plus one second was shown as 12:0:0, and confirming took the second off
    // again. Without this pairing, each edit would move the end.
    EXPECT_EQ(end, "115959");

    // A range that ends where it starts is refused with 9016.
    vexotest::DialogOperator refuse;
    refuse.On("timeSlotDlg", [](QDialog& dialog) {
        // The end becomes 12:59:59, one second before the start, so the range is refused.
        SetBoxes(dialog, {"13", "0", "0", "13", "0", "0"});
        vexotest::DialogOperator::Click(dialog, "ok");
    });
    timeline.OnSlotAdd();
    EXPECT_TRUE(prompts.Saw("The time your selected is not correct!"));
    // The fixture's slot and the one added above; the refused entry adds nothing.
    EXPECT_EQ(timeline.Model().GetSlotCount(), 2);
}

TEST(TimeSlotEntry, Conversions)
{
    struct Case
    {
        QStringList fields;
        const char* message; // empty: accepted
        const char* start;
        const char* end;
    };
    // Accepted ends lie one second before the typed end. Confirm does not compare start and end,
    // so 12:0:0 to 12:0:0 passes with its end at 11:59:59. An end of 0:0:0 becomes 23:59:59 of the
    // day before, which the format without a date does not show. Text such as "7x" reads as 7, and
    // "" or "abc" as 0. Hours of both times are checked before minutes, so 1:60:0 with 24:0:0
    // reports the hours.
    const Case cases[] = {
        {{"8", "0", "0", "12", "0", "0"}, "", "08:00:00", "11:59:59"},
        {{"12", "0", "0", "12", "0", "0"}, "", "12:00:00", "11:59:59"},
        {{"0", "0", "0", "0", "0", "0"}, "", "00:00:00", "23:59:59"},
        {{"7x", "", "abc", "23", "59", "59"}, "", "07:00:00", "23:59:58"},
        {{"25", "0", "0", "12", "0", "0"}, "The hours value must be smaller than 24", "", ""},
        {{"1", "60", "0", "24", "0", "0"}, "The hours value must be smaller than 24", "", ""},
        {{"1", "0", "0", "2", "60", "0"}, "The minute value must be smaller than 60", "", ""},
        {{"1", "0", "60", "2", "0", "0"}, "The second value must be smaller than 60", "", ""},
        {{"-1", "0", "0", "2", "0", "0"}, "The time your selected is not correct!", "", ""},
    };
    for (const Case& c : cases) {
        TimeSlotEntry::Fields fields;
        for (int i = 0; i < 6; ++i) {
            fields[static_cast<std::size_t>(i)] = c.fields[i];
        }
        const TimeSlotEntry::Result result = TimeSlotEntry::Confirm(fields, 1);
        SCOPED_TRACE(c.fields.join(':').toStdString());
        EXPECT_EQ(result.message.toStdString(), c.message);
        // Refused rows carry no times to compare; a row refused by mistake already fails on its
        // message.
        if (result.accepted) {
            EXPECT_EQ(scheduletime::Format(result.start, "%H:%M:%S"), c.start);
            EXPECT_EQ(scheduletime::Format(result.end, "%H:%M:%S"), c.end);
        }
    }
    TimeSlotEntry::Fields fields = TimeSlotEntry::Initial(false, 0, 0);
    EXPECT_EQ(fields[3], "23");
    // 08:00:00 to 12:00:00: start before end; 12:00 to 12:00: not.
    fields = {"8", "0", "0", "12", "0", "0"};
    auto r = TimeSlotEntry::Confirm(fields, 2);
    EXPECT_LT(r.start, r.end);
    EXPECT_EQ(r.mode, "3");
    fields = {"12", "0", "0", "12", "0", "0"};
    r = TimeSlotEntry::Confirm(fields, -1);
    EXPECT_GE(r.start, r.end);
    // An index of -1, no selection, falls back to mode "2", while index 2 above gave "3".
    EXPECT_EQ(r.mode, "2");
    // Given times show the stored end plus one second.
    fields = TimeSlotEntry::Initial(true, At(8, 0, 0), At(11, 59, 59));
    EXPECT_EQ(QStringList(fields.begin(), fields.end()).join(':'), "8:0:0:12:0:0");
    // A slot up to the day's last second shows 0:0:0 and keeps its end.
    fields = TimeSlotEntry::Initial(true, At(22, 0, 0), At(23, 59, 59));
    EXPECT_EQ(fields[3] + ":" + fields[4] + ":" + fields[5], "0:0:0");
    // With editing set, 0:0:0 is read as the end of the day and becomes 23:59:59. Without it, as
    // checked below, the end falls on the day before and no longer follows the start.
    r = TimeSlotEntry::Confirm(fields, 1, true);
    EXPECT_EQ(r.end, At(23, 59, 59));
    EXPECT_LT(r.start, r.end);
    EXPECT_GE(TimeSlotEntry::Confirm(fields, 1, false).start,
              TimeSlotEntry::Confirm(fields, 1, false).end);
    EXPECT_EQ(TimeSlotEntry::ModeIndex("3"), 2);
    EXPECT_EQ(TimeSlotEntry::ModeIndex(""), -1);
    EXPECT_EQ(TimeSlotEntry::ModeIndex("4"), -1);
}

TEST(Weekly, TextRoundTripLayoutAndClicks)
{
    CDspWeekly weekly;
    weekly.resize(700, 26);
    weekly.ResetWeekDisp(std::string("0111110"), true);
    std::string text;
    // Character i of the text is bit i: Monday to Friday are bits 1 to 5, and 2 + 4 + 8 + 16 + 32
    // = 62.
    EXPECT_EQ(weekly.GetWeekly(&text), 62u);
    EXPECT_EQ(text, "0111110");
    weekly.ResetWeekDisp(std::string("111"), true);
    // "111" is shorter than seven characters, so the earlier days stay.
    EXPECT_EQ(weekly.GetWeekly(), 62u);
    EXPECT_EQ(WeeklyDays::BoxOf(0, 700).left, 0);
    // A box's right value is one more than the next box's left, 101 against 100, so neighbours
    // overlap by a pixel.
    EXPECT_EQ(WeeklyDays::BoxOf(0, 700).right, 101);
    EXPECT_EQ(WeeklyDays::BoxOf(6, 700).left, 600);
    EXPECT_EQ(WeeklyDays::BoxOf(6, 700).right, 701);
    bool modified = false;
    weekly.SetModifiedFlag(&modified);
    // 650 * 7 / 700 gives day 6, Saturday. The click turns it on and reports the change through
    // the flag pointer set above.
    QTest::mouseClick(&weekly, Qt::LeftButton, {}, QPoint(650, 10));
    EXPECT_TRUE(modified);
    weekly.GetWeekly(&text);
    EXPECT_EQ(text, "0111111");
    weekly.ResetWeekDisp(0x7fu, false);
    weekly.GetWeekly(&text);
    EXPECT_EQ(text, "1111111");
    // An off day is drawn white, a playing one orange.
    weekly.ResetWeekDisp(std::string("0111111"), false);
    const QImage image = weekly.grab().toImage();
    // x = 5 lies in Sunday's box, which is off; x = 105 lies in Monday's, which starts at 100.
    EXPECT_EQ(image.pixelColor(5, 5), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(105, 5), QColor(255, 192, 0));
}

} // namespace
