#pragma once

#include "halyard/shell/clientinformation.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace halyard {

// "Add a new client": a new client's name, connection IP, command port and
// optional information. The caller adds it to the group store and, only when
// the store took it, saves the information.
class CAddClient : public QDialog
{
    Q_OBJECT
public:
    enum class Problem
    {
        None,
        PortOutOfRange,
        BadIp,
        EmptyName
    };
    // The checks of OK, in their order: the first failing one counts.
    static Problem Check(const std::string& port, const std::string& ip, const std::string& name);

    explicit CAddClient(QWidget* parent = nullptr);

    std::string Name() const;
    std::string Ip() const;
    // Alias, location, description, administrator, telephone and port.
    ClientInformation Information() const;

public slots:
    void accept() override; // OK with its checks

private:
    void onNetworkConfig();

    QLineEdit* name_ = nullptr;
    QLineEdit* ip_ = nullptr;
    QLineEdit* port_ = nullptr;
    QLineEdit* alias_ = nullptr;
    QLineEdit* location_ = nullptr;
    QLineEdit* description_ = nullptr;
    QLineEdit* administrator_ = nullptr;
    QLineEdit* telephone_ = nullptr;
    QRadioButton* defaultPort_ = nullptr;
    QRadioButton* forwardingPort_ = nullptr;
};

} // namespace halyard
