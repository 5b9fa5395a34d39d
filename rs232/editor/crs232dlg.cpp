/*
 * Runs the editor window for the index list: one half talks to a player through m_session, the
 * other edits the rows of m_list. The list owns the data and the current row; the tree only
 * mirrors it, rebuilt by showRows after an add, edit or delete, while a selection in the tree is
 * passed to the list. Item positions must therefore equal row numbers. The connection is ended in
 * done, which the usual ways of closing go through.
 */
#include "rs232/editor/crs232dlg.h"
#include "rs232/editor/numberedcontrol.h"

#include "rs232/editor/caddindexdlg.h"
#include "rs232/editor/crs232indexctrl.h"
#include "rs232/editor/indexpicturecopier.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace rs232 {
CRS232Dlg::CRS232Dlg(CRS232IndexCtrl& list, QWidget* parent)
    : QDialog(parent), m_list(list), m_session(list)
{
    setObjectName(QStringLiteral("CRS232Dlg"));
    setWindowTitle(tr("RS232 Index Editor"));

    m_address = Numbered(new QLineEdit(this), 1028, "clientIp");
    m_baudRate = Numbered(new QLineEdit(this), 1129, "baudRate");
    m_clientId = Numbered(new QLineEdit(this), 1128, "clientId");
    m_port = Numbered(new QLineEdit(this), 9003, "port");
    m_connect = Numbered(new QPushButton(tr("Connect"), this), 1008, "connect");
    auto* get = Numbered(new QPushButton(tr("Get"), this), 1009, "get");
    auto* set = Numbered(new QPushButton(tr("Set"), this), 1100, "set");
    auto* add = Numbered(new QPushButton(tr("Add"), this), 1115, "add");
    auto* edit = Numbered(new QPushButton(tr("Edit"), this), 9008, "edit");
    auto* remove = Numbered(new QPushButton(tr("Delete"), this), 1116, "delete");
    auto* save = Numbered(new QPushButton(tr("Save"), this), 1117, "save");
    auto* exit = Numbered(new QPushButton(tr("Exit"), this), 1, "exit");
    m_rows = Numbered(new QTreeWidget(this), 2222, "indexList");
    m_rows->setRootIsDecorated(false);
    m_rows->setAccessibleName(tr("RS232 indexes"));
    m_rows->setHeaderLabels(
        {tr("Index"), tr("File"), tr("X"), tr("Y"), tr("W"), tr("H"), tr("Alpha")});
    // One width for each header label; the loop bound, the labels and the texts in showRows must
    // keep the same seven columns in the same order.
    const int widths[] = {50, 120, 30, 30, 30, 30, 50};
    for (int column = 0; column < 7; ++column) {
        m_rows->setColumnWidth(column, widths[column]);
    }

    auto* player = new QFormLayout;
    player->addRow(tr("Client IP"), m_address);
    player->addRow(tr("Port"), m_port);
    player->addRow(tr("Baud Rate"), m_baudRate);
    player->addRow(tr("RS232 Client ID"), m_clientId);
    auto* playerButtons = new QHBoxLayout;
    playerButtons->addWidget(m_connect);
    playerButtons->addWidget(get);
    playerButtons->addWidget(set);
    auto* rowButtons = new QHBoxLayout;
    for (QPushButton* button : {add, edit, remove, save}) {
        rowButtons->addWidget(button);
    }
    rowButtons->addStretch();
    rowButtons->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(player);
    layout->addLayout(playerButtons);
    layout->addWidget(m_rows);
    layout->addLayout(rowButtons);

    m_baudRate->setEnabled(false);
    m_clientId->setEnabled(false);
    // Tab as the window stands: the index list between the player's buttons
    // and the list's own.
    setTabOrder(set, m_rows);
    // Connect, Get and Set talk to the player: Enter presses none of them.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
    }

    connect(m_connect, &QPushButton::clicked, this, &CRS232Dlg::toggleConnection);
    connect(get, &QPushButton::clicked, this, &CRS232Dlg::getSettings);
    connect(set, &QPushButton::clicked, this, &CRS232Dlg::setSettings);
    // clicked passes its own checked flag, false for these buttons; the lambda keeps it from
    // arriving as addMode.
    connect(add, &QPushButton::clicked, this, [this] { openIndex(true); });
    connect(edit, &QPushButton::clicked, this, [this] { openIndex(false); });
    connect(remove, &QPushButton::clicked, this, &CRS232Dlg::deleteRow);
    connect(save, &QPushButton::clicked, this, [this] { m_list.SaveScript(); });
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_rows, &QTreeWidget::currentItemChanged, this, [this] {
        const int row = m_rows->indexOfTopLevelItem(m_rows->currentItem());
        // Clearing the tree leaves no current item, which gives -1; the list then keeps its own
        // current row, so a rebuild does not overwrite it.
        if (row >= 0) {
            m_list.SetCurrentRow(row);
        }
    });

    m_session.Open();
    m_port->setText(QStringLiteral("5001"));
    showRows();
}

void CRS232Dlg::done(int result)
{
    // accept, reject and Escape all end here, so one call covers them.
    m_session.Disconnect();
    QDialog::done(result);
}

void CRS232Dlg::showRows()
{
    // Rebuilt from nothing, in list order and unsorted, because the selection handler takes an
    // item's position as its row number.
    m_rows->clear();
    for (const RS232Row& row : m_list.Rows()) {
        QStringList texts;
        for (const std::string* text :
             {&row.index, &row.file, &row.x, &row.y, &row.w, &row.h, &row.a}) {
            texts << QString::fromStdString(*text);
        }
        m_rows->addTopLevelItem(new QTreeWidgetItem(texts));
    }
}

void CRS232Dlg::toggleConnection()
{
    std::string port = m_port->text().toStdString();
    // The result is the state after the call, so the fields and caption follow it: if connecting
    // gives false, the button still says Connect.
    const bool connected = m_session.ToggleConnection(m_address->text().toStdString(), port);
    m_port->setText(QString::fromStdString(port));
    m_baudRate->setEnabled(connected);
    m_clientId->setEnabled(connected);
    m_connect->setText(connected ? tr("Dis-connect") : tr("Connect"));
}

void CRS232Dlg::getSettings()
{
    if (!m_session.Connected()) {
        return;
    }
    // Start empty, so a setting the session does not fill in is shown blank.
    std::string baudRate;
    std::string clientId;
    m_session.GetSettings(baudRate, clientId);
    m_baudRate->setText(QString::fromStdString(baudRate));
    m_clientId->setText(QString::fromStdString(clientId));
}

void CRS232Dlg::setSettings()
{
    m_session.SetSettings(m_baudRate->text().toStdString(), m_clientId->text().toStdString());
}

void CRS232Dlg::openIndex(bool addMode)
{
    // A picture copied meanwhile shows its progress; the progress window
    // exists only once a copy runs.
    std::unique_ptr<QProgressDialog> progress;
    // The callback refers to the local progress, so it is removed again below, before this method
    // returns.
    IndexPictureCopier::SetProgress([this, &progress](std::int64_t done, std::int64_t total) {
        if (!progress) {
            progress = std::make_unique<QProgressDialog>(tr("Copying the picture..."), tr("Cancel"),
                                                         0, 100, this);
            progress->setObjectName(QStringLiteral("copyProgress"));
            progress->setMinimumDuration(500);
            // Otherwise reaching 100 would reset the window, and a Cancel with it.
            progress->setAutoReset(false);
        }
        // For 300 of 1200 this gives 30000 / 1200 = 25. A total of zero counts as done, which also
        // avoids dividing by zero.
        progress->setValue(total > 0 ? static_cast<int>(done * 100 / total) : 100);
        // Lets the window repaint and a click on Cancel arrive before the answer is given.
        QApplication::processEvents();
        return !progress->wasCanceled();
    });
    CAddIndexDlg dialog(m_list, addMode, this);
    dialog.exec();
    IndexPictureCopier::SetProgress({});
    showRows();
}

void CRS232Dlg::deleteRow()
{
    const int row = m_list.CurrentRow();
    // Before the removal, since afterwards the same number would stand for the next row.
    m_list.DeleteIndexPicture(row);
    m_list.RemoveRow(row);
    showRows();
}

} // namespace rs232
