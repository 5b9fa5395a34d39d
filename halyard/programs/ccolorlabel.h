#pragma once

#include <QColor>
#include <QLabel>

#include <optional>

namespace halyard {

// A caption label with its own text and background colours. An invalid
// colour (QColor()) selects the system default of that colour: button text
// for the text, the button face for the background.
class CColorLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CColorLabel(QWidget* parent = nullptr);
    explicit CColorLabel(const QString& text, QWidget* parent = nullptr);
    ~CColorLabel() override;

    void SetTextColor(const QColor& colour);
    void SetBkColor(const QColor& colour);
    // The colours in effect now.
    QColor TextColor() const;
    QColor BkColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> text_;
    std::optional<QColor> background_;
};

} // namespace halyard
