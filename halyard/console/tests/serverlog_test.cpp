/*
 * Checks that CServerLog carries lines from other threads to a QListWidget through the event loop,
 * keeps the list within its limit, and that its sink may be called after log and list are gone.
 */
#include "halyard/console/serverlog.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

using halyard::CServerLog;

namespace {

TEST(ServerLog, LinesFromServerThreadsArriveOnTheWindowThread)
{
    QListWidget list;
    CServerLog log(&list);
    auto sink = log.Sink();
    std::thread server([&sink] {
        for (int i = 0; i < 50; ++i) {
            sink("GET /media_db/video/" + std::to_string(i));
        }
    });
    server.join(); // the sink never waited for the window
    // Still empty, since lines are queued until this thread processes events. The bounded loop
    // below turns a lost line into a failure, not a hang.
    EXPECT_EQ(list.count(), 0);
    for (int i = 0; i < 100 && list.count() < 50; ++i) {
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(list.count(), 50);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("GET /media_db/video/0"));
    EXPECT_EQ(list.item(49)->text(), QStringLiteral("GET /media_db/video/49"));
}

TEST(ServerLog, KeepsTheLastTenThousandLines)
{
    QListWidget list;
    CServerLog log(&list);
    // Five lines too many push out "0" to "4", so the first one left is "5".
    for (int i = 0; i < CServerLog::kMaxLines + 5; ++i) {
        log.Append(QString::number(i));
    }
    ASSERT_EQ(list.count(), CServerLog::kMaxLines);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("5"));
    EXPECT_EQ(list.item(list.count() - 1)->text(), QString::number(CServerLog::kMaxLines + 4));
}

TEST(ServerLog, LinesAfterTheWindowWentAreDropped)
{
    std::function<void(const std::string&)> sink;
    {
        QListWidget list;
        CServerLog log(&list);
        sink = log.Sink();
        // Stays queued when the log is destroyed; the test passes if neither this line nor the
        // late one crashes.
        sink("queued, never shown");
    }
    sink("late");
    QCoreApplication::processEvents();
    SUCCEED();
}

} // namespace
