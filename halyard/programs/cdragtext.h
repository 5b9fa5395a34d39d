#pragma once

#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace halyard {

// The data a drag carries from the media library, and the small picture
// that follows the pointer: the text on one line, at most 64 pixels wide,
// cut with an ellipsis.
class CDragText
{
public:
    static constexpr int MaxWidth = 64;

    explicit CDragText(QString text) : text_(std::move(text)) {}

    const QString& GetDragText() const { return text_; }
    QSize GetDragSize(const QFont& font) const;
    // The drag image on the highlight colour, for the source's font.
    QPixmap CreateDragImage(const QFont& font) const;

private:
    QString text_;
};

} // namespace halyard
