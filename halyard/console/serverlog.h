#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>

class QListWidget;

namespace halyard {

// Feeds the file server's log lines into the window's hidden log list. The
// server calls the sink on its own threads; each line is queued to the
// user-interface thread, so a connection thread never waits for the window.
class CServerLog : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxLines = 10000;

    explicit CServerLog(QListWidget* list, QObject* parent = nullptr);
    ~CServerLog() override;

    // The sink to hand to the file server. It may outlive this object: lines
    // that arrive afterwards are dropped.
    std::function<void(const std::string&)> Sink();

    void Append(const QString& line);

signals:
    void lineAdded(const QString& line);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    QPointer<QListWidget> list_;
};

} // namespace halyard
