#include "halyard/app/consoleapp.h"

#include "corvane/controls/messageboxsink.h"
#include "corvane/login/dsppasslogin.h"
#include "halyard/app/instancelock.h"
#include "halyard/app/languagemodule.h"
#include "halyard/console/consoledlg.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/consolefolder.h"
#include "tessel/core/seams.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QIcon>
#include <QStyleFactory>

namespace halyard {

CConsoleApp::CConsoleApp(QApplication& app, QStringList arguments)
    : app_(app), arguments_(std::move(arguments))
{
    QCoreApplication::setApplicationName(QStringLiteral("halyard"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.09X"));
    QGuiApplication::setDesktopFileName(QStringLiteral("halyard"));
    app_.setWindowIcon(QIcon(QStringLiteral(":/halyard/desktop/halyard.png")));
    app_.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFile style(QStringLiteral(":/halyard/console/halyard.qss"));
    if (style.open(QIODevice::ReadOnly)) {
        app_.setStyleSheet(QString::fromUtf8(style.readAll()));
    }
}

bool CConsoleApp::OnlyText(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--help" || arg == "-h" || arg == "--help-all" || arg == "--version" ||
            arg == "-v") {
            return true;
        }
    }
    return false;
}

QString CConsoleApp::ParseArguments(const QStringList& arguments)
{
    QCoreApplication::setApplicationName(QStringLiteral("halyard"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.09X"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Vexodesk: the console of a fleet of digital-signage players."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption home(
        QStringLiteral("home"),
        QStringLiteral("Use DIR as the console folder (default: $HALYARD_HOME, else "
                       "~/.local/share/halyard)."),
        QStringLiteral("DIR"));
    parser.addOption(home);
    parser.process(arguments); // --help, --version and errors end here
    return parser.value(home);
}

CConsoleApp::~CConsoleApp()
{
    tessel::SetEventPump({});
}

void CConsoleApp::installSeams()
{
    tessel::SetEventPump([] { QCoreApplication::processEvents(); });
    // Without a screen nobody could answer a message box: messages then go to
    // standard error, as the default sink writes them.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")) {
        messageBoxes_ = std::make_unique<corvane::MessageBoxSink>();
    }
}

int CConsoleApp::Run()
{
    home_ = ParseArguments(arguments_);
    if (!home_.isEmpty()) {
        tessel::ConsoleFolder::SetHome(home_.toStdString());
    }
    installSeams();

    CInstanceLock lock;
    if (!lock.TryLock()) {
        tessel::ShowMessage(tessel::PromptKind::Tell, "Vexodesk", "The application is exist");
        return 1;
    }
    // Before the login, which may create config.ini for the language.
    tessel::CConsoleConfig(tessel::ConsoleFolder::Path()).CreateDefaultFile();
    if (ExLoginDSP() == 0) {
        return 0;
    }

    // The login is where the language was chosen.
    tessel::CConsoleConfig config;
    CLanguageModule language;
    language.Load(QString::fromStdString(config.LoadLanguage()));

    CConsoleDlg window(config);
    window.Initialize();
    window.exec();
    return 0;
}

} // namespace halyard
