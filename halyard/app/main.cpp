#include "halyard/app/consoleapp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    halyard::CConsoleApp console(app, QApplication::arguments());
    return console.Run();
}
