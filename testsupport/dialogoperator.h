#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QSet>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <utility>

namespace vexotest {

// Plays the operator: each step runs once the named dialog is the active
// modal window; a dialog that is still open when the steps are done is ended.
class DialogOperator
{
public:
    using Step = std::function<void(QDialog&)>;

    DialogOperator()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
    }

    void On(const char* dialog, Step step) { steps_.push_back({dialog, std::move(step)}); }
    // A dialog that ends by itself (a progress dialog): it may stay open
    // without steps as long as it needs.
    void LetRun(const char* dialog) { running_.insert(QString::fromLatin1(dialog)); }
    bool Done() const { return steps_.empty(); }

    template <class W> static W* Find(QDialog& dialog, const char* name)
    {
        auto* widget = dialog.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static void Type(QDialog& dialog, const char* field, const char* text)
    {
        Find<QLineEdit>(dialog, field)->setText(QString::fromUtf8(text));
    }
    static void Click(QDialog& dialog, const char* button)
    {
        Find<QAbstractButton>(dialog, button)->click();
    }

private:
    void tick()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        if (!steps_.empty() && dialog->objectName() == QLatin1String(steps_.front().first)) {
            Step step = std::move(steps_.front().second);
            steps_.pop_front();
            step(*dialog);
            idle_ = 0;
        } else if (running_.contains(dialog->objectName())) {
            idle_ = 0;
        } else if (steps_.empty() && ++idle_ > 400) {
            ADD_FAILURE() << "dialog left open: " << dialog->objectName().toStdString();
            dialog->done(QDialog::Rejected);
        }
    }

    QTimer timer_;
    std::deque<std::pair<const char*, Step>> steps_;
    QSet<QString> running_;
    int idle_ = 0;
};

} // namespace vexotest
