/*
 * Checks the address, connects to the player and lends that connection to a modal network
 * configuration dialog, closing it once the dialog is gone.
 */
#include "corvane/maintenance/exnetconfig.h"

#include "corvane/controls/prompts.h"
#include "corvane/groups/cdspgroup.h"
#include "corvane/maintenance/cnetconfigdlg.h"
#include "corvane/strings/stringtable.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/protocol/link.h"

#include <QApplication>
#include <QCoreApplication>

#include <string>

int ExNetConfig(const char* address, int port, const char* name)
{
    using corvane::Prompts;
    using corvane::StringTable;
    if (address == nullptr || !StrIsIp(address)) {
        return 0;
    }
    const QString display = QString::fromUtf8(name != nullptr && *name != '\0' ? name : address);
    const std::string key = tessel::CConsoleConfig::ReadSecurityKey();
    // A port the system cannot have connects nowhere rather than to a wrapped one.
    tessel::DSP* handle =
        port > 0 && port <= 65535
            ? tessel::Connect(address, static_cast<std::uint16_t>(port), key.c_str())
            : nullptr;
    // A refused key comes back as a special handle distinct from null, so it is told apart here
    // from a failed connection and reaches neither the dialog nor Disconnect.
    if (handle == tessel::KeyRefusedHandle()) {
        Prompts::Tell(
            QCoreApplication::translate("corvane::CNetConfigDlg", "Security Key Mismatch!"));
        return 0;
    }
    if (handle == nullptr) {
        Prompts::Tell(StringTable::Text(9029, {display}));
        return 0;
    }
    {
        // The inner block destroys the dialog before Disconnect runs, so the dialog never outlives
        // the handle it was given.
        corvane::CNetConfigDlg dialog(handle, display, QApplication::activeWindow());
        dialog.LoadFromPlayer();
        dialog.exec();
    }
    tessel::Disconnect(handle);
    return 1;
}
