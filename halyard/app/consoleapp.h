#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QApplication;

namespace corvane {
class MessageBoxSink;
}

namespace halyard {

class CConsoleDlg;
class DemoFleet;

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

    // True when the command line only asks for the help or the version text,
    // which need no screen.
    static bool OnlyText(int argc, char** argv);
    // Reads the command line; prints the help or the version text and ends the
    // process when asked for it. The console folder given with --home, or
    // empty; demo, when given, is set to whether --demo was asked for.
    static QString ParseArguments(const QStringList& arguments, bool* demo = nullptr);

private:
    void installSeams();
    // The demo's players and its marks on the window; false when they could
    // not be started (the console then ends).
    bool startDemo();
    void markDemo(CConsoleDlg& window) const;

    QApplication& app_;
    QStringList arguments_;
    QString home_;
    bool demo_ = false;
    std::unique_ptr<DemoFleet> fleet_;
    std::unique_ptr<corvane::MessageBoxSink> messageBoxes_;
};

} // namespace halyard
