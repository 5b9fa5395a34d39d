#pragma once

#include "halyard/shell/clientinformation.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace halyard {

// "Information": shows one client's entry of its group's information.ini and
// lets the operator edit and save it. Viewing until "Edit", editing until a
// successful "Save". Every change of activation reloads the stored values, so
// unsaved edits go when the operator switches to another window.
class CClientInfoDlg : public QDialog
{
    Q_OBJECT
public:
    // root: the workspace prefix; group: the group open in the main window.
    CClientInfoDlg(std::string root, std::string group, std::string client,
                   QWidget* parent = nullptr);

    bool Editing() const { return editing_; }
    // The stored values shown (as last loaded).
    void Load();

protected:
    void changeEvent(QEvent* event) override;

private:
    void onEdit();
    void onSave();
    void setEditable(bool on);

    std::string root_;
    std::string group_;
    std::string client_;
    ClientInformation stored_;
    bool editing_ = false;
    std::array<QLineEdit*, 5> edits_{}; // alias, location, description, administrator, TEL
    QLineEdit* port_ = nullptr;
    QRadioButton* defaultPort_ = nullptr;
    QRadioButton* forwardingPort_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* exit_ = nullptr;
};

} // namespace halyard
