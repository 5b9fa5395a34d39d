#pragma once

#include <QString>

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
    explicit CConsoleApp(QApplication& app);
    ~CConsoleApp();

    // Runs the console; the result is the program's exit status.
    int Run();

private:
    bool parseArguments();
    void installSeams();

    QApplication& app_;
    QString home_;
    std::unique_ptr<corvane::MessageBoxSink> messageBoxes_;
};

} // namespace halyard
