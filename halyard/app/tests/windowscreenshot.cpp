// Draws the main window on a prepared console folder into a picture, for the
// README: app_window_screenshot HOME GROUP OUT.png [SLOT-X]
// The group is opened, the time slot under x = SLOT-X of the timeline is
// selected (none: the default slot), and the library's thumbnails are waited
// for. Runs offscreen; the first start's password is chosen as the tests do.

#include "halyard/app/consoleapp.h"
#include "halyard/console/clientpanel.h"
#include "halyard/console/cmedialist.h"
#include "halyard/console/consoledlg.h"
#include "halyard/console/controlids.h"
#include "halyard/console/programeditor.h"
#include "halyard/thumbnails/thumbnailloader.h"
#include "testsupport/dialogoperator.h"
#include "testsupport/scriptedprompts.h"

#include "corvane/schedule/cschedule.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>

using vexotest::DialogOperator;

namespace {

// Sends a left click at a point in the widget's own coordinates. Both events are delivered
// directly, so the widget has handled them when the function returns.
void click(QWidget* widget, const QPoint& at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // The buttons argument is the state after the event: left is down after the press, and none is
    // down after the release.
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || argc > 5) {
        std::fprintf(stderr, "usage: app_window_screenshot HOME GROUP OUT.png [SLOT-X]\n");
        return 64;
    }
    // Has to come before QApplication, which chooses its platform when constructed. A value set by
    // the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QString home = QString::fromLocal8Bit(argv[1]);
    const QString group = QString::fromLocal8Bit(argv[2]);
    const QString out = QString::fromLocal8Bit(argv[3]);
    // -1 stands for no slot given and skips the click on the timeline below.
    const int slotX = argc == 5 ? std::atoi(argv[4]) : -1;
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    vexotest::ScriptedPrompts prompts;
    DialogOperator op;
    op.On("changePasswdDlg", [](QDialog& d) {
        DialogOperator::Type(d, "newPassword", "secret");
        DialogOperator::Type(d, "confirmPassword", "secret");
        DialogOperator::Click(d, "ok");
    });
    // This start is not a demo, so the login needs the password that was chosen in the dialog
    // above; the two texts have to stay the same.
    op.On("dspPassLogin", [](QDialog& d) {
        DialogOperator::Type(d, "password", "secret");
        DialogOperator::Click(d, "enter");
    });
    bool saved = false;
    op.On("consoleDlg", [&](QDialog& d) {
        auto* window = static_cast<halyard::CConsoleDlg*>(&d);
        // The size is set first: it fixes the size of the picture, and the click below is placed
        // by the timeline's height.
        window->resize(1280, 720);
        QComboBox* groups = window->ClientPanel().GroupBox();
        // Changing the index opens the group just as a choice by hand would. findText gives -1 for
        // a name that is not in the box, and then no group is selected.
        groups->setCurrentIndex(groups->findText(group));
        if (slotX >= 0) {
            // Only x is chosen by the caller; y is half the height, for example 60 in a timeline
            // 120 high.
            click(window->Editor().Timeline(),
                  QPoint(slotX, window->Editor().Timeline()->height() / 2));
        }
        // Every visible thumbnail in, or two seconds at most.
        auto* list = window->findChild<halyard::CMediaList*>();
        QElapsedTimer timer;
        timer.start();
        // Runs for the full two seconds. Each round handles events for up to 20 ms and repaints
        // the list at once, so that the visible entries are drawn again and again while their
        // thumbnails come in.
        while (timer.elapsed() < 2000) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            list->viewport()->repaint();
        }
        // Work still under way is waited for here, and the event round after it handles what was
        // posted in the meantime, before the picture is taken.
        list->Thumbnails().WaitForDone();
        QApplication::processEvents();
        saved = window->grab().save(out);
        // Ends the window so that Run can return; it has to follow the grab.
        qobject_cast<QAbstractButton*>(window->Control(halyard::ctrl::Quit))->click();
    });
    halyard::CConsoleApp console(app, {"halyard", "--home", home});
    const int status = console.Run();
    // The missing picture decides the exit code, even when Run itself ended well.
    if (!saved) {
        std::fprintf(stderr, "app_window_screenshot: no picture written\n");
        return 1;
    }
    return status;
}
