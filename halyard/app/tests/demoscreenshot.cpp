// Draws the main window of `halyard --demo` after "Get clients status" into
// a picture, for the README: app_demo_screenshot OUT.png
// Runs offscreen on a console folder of its own, the login played as the
// tests play it.

#include "halyard/app/consoleapp.h"
#include "halyard/console/clientpanel.h"
#include "halyard/console/consoledlg.h"
#include "halyard/console/controlids.h"
#include "testsupport/dialogoperator.h"
#include "testsupport/scriptedprompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTcpServer>
#include <QTemporaryDir>

#include <cstdio>

using vexotest::DialogOperator;

int main(int argc, char** argv)
{
    // Exactly one argument is taken; with fewer or more the program ends with 64 before Qt is
    // started.
    if (argc != 2) {
        std::fprintf(stderr, "usage: app_demo_screenshot OUT.png\n");
        return 64;
    }
    // QApplication picks its platform while it is constructed, so the variable has to be set
    // before that. A platform already named in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir runtime;
    QTemporaryDir home;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    {
        // Listening on port 0 makes the system hand out a free port. The block ends before the
        // console starts, which releases the port again and flushes config.ini to disk.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        QFile config(QDir(home.path()).filePath("config.ini"));
        config.open(QIODevice::WriteOnly);
        config.write("[Local]\r\nWEB_PORT=" + QByteArray::number(probe.serverPort()) + "\r\n");
    }

    vexotest::ScriptedPrompts prompts;
    DialogOperator op;
    op.On("changePasswdDlg", [](QDialog& d) {
        DialogOperator::Type(d, "newPassword", "secret");
        DialogOperator::Type(d, "confirmPassword", "secret");
        DialogOperator::Click(d, "ok");
    });
    op.On("dspPassLogin", [](QDialog& d) { DialogOperator::Click(d, "enter"); });
    bool saved = false;
    // The handler runs inside console.Run() below, so saved and out, captured by reference, have
    // to outlive that call.
    op.On("consoleDlg", [&](QDialog& d) {
        auto* window = static_cast<halyard::CConsoleDlg*>(&d);
        window->ClientPanel().RequestStatus();
        saved = window->grab().save(out);
        // Quit is clicked last because it ends the window; without it Run would go on waiting and
        // the check of saved would not be reached.
        qobject_cast<QAbstractButton*>(window->Control(halyard::ctrl::Quit))->click();
    });
    halyard::CConsoleApp console(app, {"halyard", "--demo", "--home", home.path()});
    const int status = console.Run();
    // A picture that could not be saved gives 1, whatever status Run returned.
    if (!saved) {
        std::fprintf(stderr, "app_demo_screenshot: no picture written\n");
        return 1;
    }
    return status;
}
