#include "halyard/app/consoleapp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The help and the version text are printed without a screen.
    if (halyard::CConsoleApp::OnlyText(argc, argv)) {
        QCoreApplication core(argc, argv);
        halyard::CConsoleApp::ParseArguments(QCoreApplication::arguments());
        return 0;
    }
    QApplication app(argc, argv);
    halyard::CConsoleApp console(app, QApplication::arguments());
    return console.Run();
}
