// Draws the settings dialog, its server address in Advanced mode with the
// drop-down open, into a picture for the README:
//   shell_config_screenshot OUT.png
// Runs offscreen on a console folder of its own; the drop-down offers the
// IPv4 addresses of the computer it runs on.

#include "halyard/shell/cconfig.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/consolefolder.h"
#include "tessel/config/profilefile.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: shell_config_screenshot OUT.png\n");
        return 64;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // As the console looks.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFile style(QStringLiteral(":/halyard/console/halyard.qss"));
    if (style.open(QIODevice::ReadOnly)) {
        app.setStyleSheet(QString::fromUtf8(style.readAll()));
    }
    QTemporaryDir home;
    QTemporaryDir keys; // the protected key never lands in the user's keyring
    qputenv("XDG_CONFIG_HOME", keys.path().toLocal8Bit());
    const std::string folder = home.path().toStdString() + "/";
    tessel::ConsoleFolder::SetHome(folder);
    const std::vector<std::string> local = tessel::CConsoleConfig::LocalIpv4Addresses();
    const std::string chosen = local.empty() ? std::string("192.0.2.10") : local.back();
    tessel::ProfileFile::Write(folder + "config.ini", "Local", "WEB_PORT", "8000");
    // The root configuration file, under the root folder.
    QTemporaryDir root;
    const std::string rootFolder = root.path().toStdString() + "/";
    tessel::ProfileFile::Write(folder + "config.ini", "Dir", "ROOTDIR", rootFolder);
    tessel::ProfileFile::Write(rootFolder + "config.ini", "Server_IP", "Server_IP_MODE",
                               "Advanced");
    tessel::ProfileFile::Write(rootFolder + "config.ini", "Server_IP", "ServerIP", chosen);
    tessel::CConsoleConfig config(folder);
    config.Load();

    halyard::CConfig dialog(config, {});
    // A root as an operator would have it, not the temporary one (only shown).
    if (auto* rootField = dialog.findChild<QLineEdit*>(QStringLiteral("rootDir"))) {
        rootField->setText(QStringLiteral("/srv/vexo/"));
    }
    dialog.show();
    QApplication::processEvents();
    auto* address = dialog.findChild<QComboBox*>(QStringLiteral("serverIp"));
    QPixmap picture = dialog.grab();
    if (address != nullptr) {
        // The open list is a window of its own: drawn over the dialog where
        // it opens.
        address->showPopup();
        QApplication::processEvents();
        QWidget* popup = address->view()->window();
        QPainter painter(&picture);
        painter.drawPixmap(dialog.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
    }
    if (!picture.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "shell_config_screenshot: no picture written\n");
        return 1;
    }
    return 0;
}
