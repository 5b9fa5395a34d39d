/*
 * Carries the console from its command line to the closing of its window. Run settles the console
 * folder first, installs the hooks through which core code reaches Qt, takes the instance lock,
 * writes the default configuration and asks for the login; only then does it load the language and
 * open the window. With --demo, startDemo brings up the simulated players between login and
 * window, and markDemo labels the window. The players live in fleet_, which both Run and the
 * destructor release.
 */
#include "halyard/app/consoleapp.h"

#include "corvane/controls/messageboxsink.h"
#include "corvane/login/dsppasslogin.h"
#include "halyard/app/demofleet.h"
#include "halyard/app/instancelock.h"
#include "halyard/app/languagemodule.h"
#include "halyard/console/clientpanel.h"
#include "halyard/console/consoledlg.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/consolefolder.h"
#include "tessel/core/seams.h"
#include "vexo/version.h"

#include <QApplication>
#include <QComboBox>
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
    // If the resource cannot be opened, the plain Fusion look stays.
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

// Returns an empty string without --home, which Run takes as no choice made; demo may be null when
// the caller does not need the flag.
QString CConsoleApp::ParseArguments(const QStringList& arguments, bool* demo)
{
    // Name and version must be set before process, which prints them for --version and exits; this
    // version replaces the one from the constructor.
    QCoreApplication::setApplicationName(QStringLiteral("halyard"));
    // The console's own version, then the release it came in.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.09X (Vexodesk " VEXO_VERSION ")"));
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
    const QCommandLineOption demoOption(
        QStringLiteral("demo"),
        QStringLiteral("Start with a demo fleet: three simulated players in a group \"Demo\" of a "
                       "console folder of its own (default: ~/.local/share/halyard-demo, or "
                       "--home)."));
    parser.addOption(demoOption);
    parser.process(arguments); // --help, --version and errors end here
    if (demo != nullptr) {
        *demo = parser.isSet(demoOption);
    }
    return parser.value(home);
}

CConsoleApp::~CConsoleApp()
{
    fleet_.reset(); // the players end with the console
    tessel::SetEventPump({});
}

void CConsoleApp::installSeams()
{
    // Each call of the pump handles pending Qt events, so slots and timers can run in the middle
    // of the code that called it.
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
    home_ = ParseArguments(arguments_, &demo_);
    // An explicit --home wins; only --demo alone gets the demo's own folder.
    if (demo_ && home_.isEmpty()) {
        home_ = DemoFleet::DefaultHome();
    }
    // Must come before ConsoleFolder::Path() is used for the configuration and the demo.
    if (!home_.isEmpty()) {
        tessel::ConsoleFolder::SetHome(home_.toStdString());
    }
    installSeams();

    // Lives until Run returns, so it outlasts the login, the players and the window.
    CInstanceLock lock;
    if (!lock.TryLock()) {
        tessel::ShowMessage(tessel::PromptKind::Tell, "Vexodesk", "The application is exist");
        return 1;
    }
    // Before the login, which may create config.ini for the language.
    tessel::CConsoleConfig(tessel::ConsoleFolder::Path()).CreateDefaultFile();
    // A login result of 0 ends the run with exit code 0, unlike a failed lock or demo start, which
    // give 1.
    if (ExLoginDSP() == 0) {
        return 0;
    }
    if (demo_ && !startDemo()) {
        return 1;
    }

    // The login is where the language was chosen.
    tessel::CConsoleConfig config;
    CLanguageModule language;
    language.Load(QString::fromStdString(config.LoadLanguage()));

    CConsoleDlg window(config);
    window.Initialize();
    if (demo_) {
        markDemo(window);
    }
    window.exec();
    // Ends the players while the window object and the lock still exist; the reset in the
    // destructor then finds nothing left to do.
    fleet_.reset();
    return 0;
}

bool CConsoleApp::startDemo()
{
    std::string error;
    fleet_ = std::make_unique<DemoFleet>();
    // Start runs only once the folder is prepared, and whichever step fails leaves its reason in
    // error. On failure fleet_ is null again.
    if (!DemoFleet::PrepareConsoleFolder(tessel::ConsoleFolder::Path(), error) ||
        !fleet_->Start(error)) {
        fleet_.reset();
        tessel::ShowMessage(tessel::PromptKind::Tell, "Vexodesk",
                            "The demo fleet could not be started: " + error);
        return false;
    }
    return true;
}

void CConsoleApp::markDemo(CConsoleDlg& window) const
{
    // The window names its title after the open program; the mark stays on.
    const QString mark = QStringLiteral(" [demo: simulated players]");
    const auto marked = [&window, mark] {
        // Setting the title emits windowTitleChanged, which calls this lambda again; the test
        // finds the mark in place and ends the recursion after one round.
        if (!window.windowTitle().endsWith(mark)) {
            window.setWindowTitle(window.windowTitle() + mark);
        }
    };
    // The lambda outlives this function, so it holds its own copy of mark; with the window as
    // context, the connection ends when the window does.
    QObject::connect(&window, &QWidget::windowTitleChanged, &window, marked);
    marked();
    // The demo opens on its group.
    QComboBox* groups = window.ClientPanel().GroupBox();
    const int demo = groups->findText(QString::fromLatin1(DemoFleet::kGroup));
    // findText gives -1 when the group is not listed, and the current selection then stays.
    if (demo >= 0 && groups->currentIndex() != demo) {
        groups->setCurrentIndex(demo);
    }
}

} // namespace halyard
