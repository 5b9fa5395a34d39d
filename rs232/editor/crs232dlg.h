#pragma once

#include "rs232/editor/rs232editorsession.h"
#include "rs232/rs232_export.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;

// The "RS232 Index Editor" window over RS232EditorSession and the index
// list: it shows the rows and the serial settings and hands each button on.

namespace rs232 {

class RS232_API CRS232Dlg : public QDialog
{
    Q_OBJECT

public:
    explicit CRS232Dlg(CRS232IndexCtrl& list, QWidget* parent = nullptr);

    RS232EditorSession& Session() { return m_session; }

protected:
    void done(int result) override;

private:
    void showRows();
    void toggleConnection();
    void getSettings();
    void setSettings();
    void openIndex(bool addMode);
    void deleteRow();

    CRS232IndexCtrl& m_list;
    RS232EditorSession m_session;
    QLineEdit* m_address;
    QLineEdit* m_baudRate;
    QLineEdit* m_clientId;
    QLineEdit* m_port;
    QPushButton* m_connect;
    QTreeWidget* m_rows;
};

} // namespace rs232
