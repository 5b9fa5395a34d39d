#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QApplication;

namespace corvane {
class MessageBoxSink;
}

namespace halyard {

// The program's start: one instance per user, the administrator login, the
// chosen language, then the main window until it closes.
class CConsoleApp
{
public:
    // arguments: the command line, the program's name first.
    CConsoleApp(QApplication& app, QStringList arguments);
    ~CConsoleApp();

    // Runs the console; the result is the program's exit status.
    int Run();

private:
    void parseArguments();
    void installSeams();

    QApplication& app_;
    QStringList arguments_;
    QString home_;
    std::unique_ptr<corvane::MessageBoxSink> messageBoxes_;
};

} // namespace halyard
