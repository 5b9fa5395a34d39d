/*
 * Runs the demo's simulated players as one child process and writes console files that point at
 * them. PrepareConsoleFolder deals with config.ini alone and needs no running player. Start finds
 * the simulator, launches it, reads one port per player from its output, and then writes the
 * program and the group. The ports list ties these steps together: startSimulator fills it and
 * writeGroup indexes it, so the process has to be up before the group is written. If writing
 * fails, Start ends the players again.
 */
#include "halyard/app/demofleet.h"

#include "corvane/groups/cdspgroup.h"
#include "corvane/schedule/schedulemodel.h"
#include "corvane/textpic/textpicture.h"
#include "halyard/console/medialibrarystore.h"
#include "halyard/console/playlistentryrules.h"
#include "halyard/console/programdocument.h"
#include "halyard/programs/layouttable.h"
#include "halyard/programs/newprogramform.h"
#include "halyard/programs/programsetup.h"
#include "halyard/shell/clientinformation.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/consolefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

namespace halyard {
namespace {

// Limits the process start and then each single wait for output, so a slow start may take longer
// than this in total.
constexpr int kStartMs = 10000;

// A port the file server could listen on (it listens on every address).
bool portFree(int port)
{
    // The probe closes on return, which gives the port back for the file server. Zero is ruled out
    // first, because listening on port 0 would succeed on some other port.
    QTcpServer probe;
    return port > 0 && probe.listen(QHostAddress::Any, static_cast<quint16>(port));
}

int freePort()
{
    // Port 0 lets the system pick an unused port; a result of 0 therefore means that listening
    // failed.
    QTcpServer probe;
    return probe.listen(QHostAddress::Any, 0) ? probe.serverPort() : 0;
}

// The demo's picture, drawn here so the demo needs no file of its own; it
// fits the picture region of the first layout.
bool drawPicture(const QString& path)
{
    QImage image(300, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(20, 60, 140));
    sky.setColorAt(1, QColor(120, 200, 230));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    // A size in pixels keeps the text in proportion to the 300 by 400 image whatever the screen's
    // resolution is.
    font.setPixelSize(40);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Vexodesk\ndemo"));
    // Ended by hand, since the painter would otherwise still be active on the image while it is
    // saved.
    painter.end();
    return image.save(path, "JPEG", 90);
}

// Gives the name of the newest record, provided the list has grown past the count taken before the
// addition. With before = 2, two records give an empty string, and three give the name from the
// last one.
std::string lastStoredName(const MediaLibraryStore& store, MediaLibraryStore::Kind kind,
                           std::size_t before)
{
    const auto& records = store.Records(kind);
    if (records.size() <= before) {
        return {};
    }
    // The stored name is the second field; a record with fewer than two fields counts as having
    // none.
    const auto fields = MediaLibraryStore::SplitRecord(records.back());
    return fields.size() > 1 ? fields[1] : std::string();
}

// Turns four neighbouring strings into a region: first = 4 reads entries 4 to 7, first = 8 reads 8
// to 11. As there are twelve entries, first must not exceed 8. Text that is no number becomes 0.
PlayListEntryRules::Region region(const std::array<std::string, 12>& regions, std::size_t first)
{
    return {std::atoi(regions[first].c_str()), std::atoi(regions[first + 1].c_str()),
            std::atoi(regions[first + 2].c_str()), std::atoi(regions[first + 3].c_str())};
}

} // namespace

// Defined here because the header merely declares QProcess, and the unique_ptr needs the complete
// type to destroy it.
DemoFleet::DemoFleet() = default;

DemoFleet::~DemoFleet()
{
    Stop();
}

QString DemoFleet::DefaultHome()
{
    return QDir::homePath() + QStringLiteral("/.local/share/halyard-demo");
}

QString DemoFleet::FindSimulator()
{
    // Installed, dsp-sim lies beside halyard.
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/dsp-sim");
    // A file that is there but cannot be executed does not end the search; the next place is
    // tried.
    if (QFileInfo(beside).isExecutable()) {
        return beside;
    }
#ifdef VEXO_BUILD_DSPSIM
    if (QFileInfo(QStringLiteral(VEXO_BUILD_DSPSIM)).isExecutable()) {
        return QStringLiteral(VEXO_BUILD_DSPSIM);
    }
#endif
    return QStandardPaths::findExecutable(QStringLiteral("dsp-sim"));
}

// The index counts from zero, so 0 gives "Demo1" and 2 gives "Demo3".
std::string DemoFleet::ClientName(int index)
{
    return "Demo" + std::to_string(index + 1);
}

bool DemoFleet::PrepareConsoleFolder(const std::string& consoleFolder, std::string& error)
{
    tessel::CConsoleConfig config(consoleFolder);
    config.Load();
    if (!config.SaveServerIp("Advanced", "127.0.0.1")) {
        error = "cannot write the server address into " + consoleFolder + "config.ini";
        return false;
    }
    // A configured port that can be bound stays as it is. One that is taken, or not above zero, is
    // replaced in config.ini by a port the system picks.
    if (!portFree(config.WebPort())) {
        const int port = freePort();
        if (port == 0 || !config.SaveWebPort(std::to_string(port))) {
            error = "cannot choose a free web port for " + consoleFolder + "config.ini";
            return false;
        }
    }
    return true;
}

bool DemoFleet::Start(std::string& error)
{
    const QString program = FindSimulator();
    if (program.isEmpty()) {
        error = "dsp-sim was not found beside halyard or on PATH";
        return false;
    }
    tessel::CConsoleConfig config;
    config.Load();
    const std::string root = config.EffectiveRoot();
    tessel::CConsoleConfig::EnsureWorkspace(root);
    // What the players fetch goes below the console folder, one folder each.
    const QString content =
        QString::fromStdString(tessel::ConsoleFolder::Path()) + QStringLiteral("players");
    // startSimulator cleans up after its own failures, so nothing needs stopping here.
    if (!startSimulator(program, content, error)) {
        return false;
    }
    // When the program cannot be written the group is not attempted. Either failure ends the
    // players, but files already written stay on disk.
    if (!writeProgram(root, error) || !writeGroup(root, error)) {
        Stop();
        return false;
    }
    return true;
}

bool DemoFleet::startSimulator(const QString& program, const QString& contentFolder,
                               std::string& error)
{
    QDir().mkpath(contentFolder);
    simulator_ = std::make_unique<QProcess>();
    // Standard output stays readable here, as the ports arrive on it, while error messages pass
    // through to the console's own error stream.
    simulator_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Taken before the fork so that the child can compare it with its parent. The death signal
    // covers a parent that ends after prctl; if the parent ended earlier, the child has a new
    // parent and exits by itself. Linux ties the signal to the thread that started the child, so
    // that thread must last as long as the players.
    const pid_t console = ::getpid();
    // The players must not outlive the console, however it ends.
    simulator_->setChildProcessModifier([console] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != console) {
            ::_exit(1); // the console ended before the line above
        }
    });
    // The demo's status test expects these values: 2048 and 4096 appear there as 2M used and 4M
    // total, and V1.09 as the firmware version.
    simulator_->start(program,
                      {QStringLiteral("--players"), QString::number(kPlayers),
                       QStringLiteral("--address"), QStringLiteral("127.0.0.1"),
                       QStringLiteral("--version"), QStringLiteral("V1.09"),
                       QStringLiteral("--disk"), QStringLiteral("2048"), QStringLiteral("4096"),
                       QStringLiteral("--content"), contentFolder});
    if (!simulator_->waitForStarted(kStartMs)) {
        error = "cannot start " + program.toStdString();
        Stop();
        return false;
    }
    // Ports of an earlier start must go, or the loop would count them as this start's.
    ports_.clear();
    while (static_cast<int>(ports_.size()) < kPlayers) {
        // Complete lines already buffered are used first, since waiting for new data could then
        // time out. The wait also fails when the process ends early. Output may come in pieces:
        // two lines now and one later simply take two rounds.
        if (!simulator_->canReadLine() && !simulator_->waitForReadyRead(kStartMs)) {
            error = program.toStdString() + " printed no ports";
            Stop();
            return false;
        }
        while (simulator_->canReadLine() && static_cast<int>(ports_.size()) < kPlayers) {
            bool ok = false;
            // "40001" is accepted; "ready" fails the conversion, and 0 or 70000 fails the range
            // check. One bad line gives up the whole start.
            const int port = QString::fromLatin1(simulator_->readLine()).trimmed().toInt(&ok);
            if (!ok || port <= 0 || port > 65535) {
                error = program.toStdString() + " printed no port";
                Stop();
                return false;
            }
            ports_.push_back(port);
        }
    }
    return true;
}

void DemoFleet::Stop()
{
    // Asks the process to end first and kills it after three seconds, so this can block for about
    // six. A second call finds no process and changes nothing, which lets the destructor follow an
    // explicit Stop.
    if (simulator_ && simulator_->state() != QProcess::NotRunning) {
        simulator_->terminate();
        if (!simulator_->waitForFinished(3000)) {
            simulator_->kill();
            simulator_->waitForFinished(3000);
        }
    }
    simulator_.reset();
    ports_.clear();
}

qint64 DemoFleet::SimulatorPid() const
{
    // QProcess itself reports 0 for a process that has ended, so both cases look the same to the
    // caller.
    return simulator_ ? simulator_->processId() : 0;
}

bool DemoFleet::writeGroup(const std::string& root, std::string& error) const
{
    CDspGroup groups;
    groups.SetFileName(root + "Group.dsp");
    // Loaded before anything is added, so groups and clients from earlier starts are kept.
    groups.LoadFromFile();
    if (groups.FindDspGroup(kGroup) < 0 && !groups.AddDspGroup(kGroup)) {
        error = "cannot add the group to " + groups.GetFileName();
        return false;
    }
    // Looked up again because the group may have been added just above, and its index was not
    // known until then.
    const int group = groups.FindDspGroup(kGroup);
    for (int i = 0; i < kPlayers; ++i) {
        const std::string name = ClientName(i);
        // The players share 127.0.0.1: no question about it.
        if (groups.FindIpByClientName(name, group).empty() &&
            !groups.AddDspClientToGroup(kGroup, name, "127.0.0.1", false)) {
            error = "cannot add " + name + " to " + groups.GetFileName();
            return false;
        }
        // The ports are new at every start; the rest of the entry stays.
        ClientInformation info = LoadClientInformation(root, kGroup, name);
        // Player i gets the port on line i of the simulator's output, Demo1 the first. This needs
        // ports_ to hold kPlayers entries, which a successful startSimulator ensures.
        info.socketPort = std::to_string(ports_[static_cast<std::size_t>(i)]);
        // A description that is already there survives later starts.
        if (info.description.empty()) {
            info.description = "Simulated player (dsp-sim)";
        }
        if (!SaveClientInformation(root, kGroup, name, info)) {
            error = "cannot write " + InformationFile(root, kGroup);
            return false;
        }
    }
    return true;
}

bool DemoFleet::writeProgram(const std::string& root, std::string& error) const
{
    const std::string layoutFile = tessel::ConsoleFolder::FindShippedFile("newProCon.ini");
    const LayoutTable layouts =
        layoutFile.empty() ? LayoutTable() : LayoutTable::Load(QString::fromStdString(layoutFile));
    // Decided once, before the form below creates the folder. The same answer later selects
    // whether the picture and the message are added, so a second start does not add them twice.
    const bool created =
        !QFileInfo(QString::fromStdString(ProgramSetup::ProgramFolder(root, kGroup))).isDir();
    if (created) {
        OpenProgramState state;
        NewProgramForm form(root, NewProgramForm::NewProgram, state, layouts);
        form.SetOutput(ProgramSetup::kDvi);
        form.ChooseLayout(0);
        // A truthy result from SetName counts as a refusal, and Commit is then skipped.
        if (form.SetName(kGroup) || !form.Commit()) {
            error = "cannot create the program " + std::string(kGroup);
            return false;
        }
    }

    tessel::CConsoleConfig config;
    config.Load();
    ScheduleModel schedule;
    ProgramDocument document(config, schedule);
    document.SetLayouts(layouts);
    if (document.OpenProgram(kGroup) != ProgramDocument::OpenResult::Opened) {
        error = "cannot open the program " + std::string(kGroup);
        return false;
    }
    if (created) {
        MediaLibraryStore library(root);
        MediaLibraryStore::Hooks hooks;
        // Draws a message's text into a picture file; 1 reports a written picture, 0 an unreadable
        // text or a failed drawing.
        hooks.textPicture = [](const std::string& textFile, const std::string& picture) {
            const std::optional<QString> line = corvane::TextPicture::ReadMessage(textFile);
            if (!line) {
                return 0;
            }
            corvane::TextPicture::Style style;
            style.font = corvane::TextPicture::DefaultFont(QGuiApplication::font());
            return corvane::TextPicture::Render(*line, style, QString::fromStdString(picture)) ==
                           corvane::TextPicture::Result::Written
                       ? 1
                       : 0;
        };
        library.SetHooks(std::move(hooks));
        library.LoadMediaLibrary();

        const QString picture =
            QString::fromStdString(tessel::ConsoleFolder::Path()) + QStringLiteral("demo.jpg");
        // Counted after loading and before adding, so that lastStoredName can tell a new record
        // from one that was there already.
        const std::size_t pictures = library.Records(MediaLibraryStore::Picture).size();
        const std::size_t messages = library.Records(MediaLibraryStore::Message).size();
        std::string pictureName;
        if (drawPicture(picture) &&
            library.AddFile(MediaLibraryStore::Picture, picture.toStdString(),
                            MediaLibraryStore::Origin::Add)) {
            pictureName = lastStoredName(library, MediaLibraryStore::Picture, pictures);
        }
        std::string messageName;
        if (library.NewMessage("demo.txt",
                               "Welcome to the Vexodesk demo: three simulated players")) {
            messageName = lastStoredName(library, MediaLibraryStore::Message, messages);
        }
        if (pictureName.empty() || messageName.empty()) {
            error = "cannot add the demo's picture and message to the media library";
            return false;
        }
        // Into the default slot, with the parameters a drop gives them.
        schedule.nSelected = -1;
        // Entries 4 to 7 place the picture and 8 to 11 the message. A null record from NewRecord
        // leaves that entry out without failing the start.
        const auto& regions = document.Regions();
        if (ListCmd* entry = schedule.NewRecord(PlayListEntryRules::PictureList, -1)) {
            *entry = PlayListEntryRules::ImageEntry(pictureName, region(regions, 4));
        }
        if (ListCmd* entry = schedule.NewRecord(PlayListEntryRules::MessageList, -1)) {
            *entry = PlayListEntryRules::MessageEntry(messageName, region(regions, 8), false);
        }
    }
    // Saved at every start: the order lists name this start's web port.
    document.Save(schedule.strWeekly);
    return true;
}

} // namespace halyard
