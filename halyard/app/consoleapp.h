#pragma once

#include <QString>

class QApplication;

namespace halyard {

// The program's start: one instance per user, the administrator login, the
// chosen language, then the main window until it closes.
class CConsoleApp
{
public:
    explicit CConsoleApp(QApplication& app);

    // Runs the console; the result is the program's exit status.
    int Run();

private:
    bool parseArguments();
    void installMessageSink();

    QApplication& app_;
    QString home_;
};

} // namespace halyard
