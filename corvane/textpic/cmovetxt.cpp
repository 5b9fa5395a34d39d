/*
 * Draws a picture in a way picked by running_ and kind_: as a moving ticker, as a text picture, or
 * stretched over the widget. Loading and turning change the members and call update(), and
 * paintEvent alone turns them into pixels. Turns stay in memory until savePic writes them to path_
 * and reads the file back.
 */
#include "corvane/textpic/cmovetxt.h"

#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QTimerEvent>
#include <QTransform>

namespace corvane {

CMoveTxt::CMoveTxt(QWidget* parent) : QWidget(parent)
{
    // Qt then skips erasing the background, so paintEvent has to cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CMoveTxt::~CMoveTxt() = default;

bool CMoveTxt::LoadImageA(const QString& path, const QString& kind)
{
    path_ = path;
    kind_ = kind;
    // path_ and kind_ change even if the read fails; the null image then makes painting, turning
    // and saving stop early.
    picture_ = QImage();
    QImageReader reader(path);
    picture_ = reader.read();
    update();
    return false;
}

void CMoveTxt::delImg()
{
    picture_ = QImage();
    update();
}

void CMoveTxt::RunTxt(int step, int interval)
{
    if (step <= 0) {
        return;
    }
    step_ = step;
    // Starts at the right edge, where the copy drawn one width further left covers the widget.
    x_ = width();
    interval_ = interval > 0 ? interval : DefaultInterval;
    timer_.start(interval_, this);
    running_ = true;
}

void CMoveTxt::Stop()
{
    timer_.stop();
    running_ = false;
    update();
}

void CMoveTxt::MoveLeft()
{
    x_ -= step_;
    // In a widget 100 pixels wide with a step of 30, x_ goes 100, 70, 40, 10, and the next value,
    // -20, is replaced by 100.
    if (x_ < 0) {
        x_ = width();
    }
    update();
}

void CMoveTxt::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == timer_.timerId()) {
        MoveLeft();
    }
}

void CMoveTxt::clockwiseRotate()
{
    if (!picture_.isNull()) {
        // The y axis points down, so a positive angle turns clockwise; a 64x32 picture becomes
        // 32x64.
        picture_ = picture_.transformed(QTransform().rotate(90));
        update();
    }
}

void CMoveTxt::anticlockwise()
{
    if (!picture_.isNull()) {
        picture_ = picture_.transformed(QTransform().rotate(-90));
        update();
    }
}

bool CMoveTxt::savePic()
{
    if (picture_.isNull() || GetEncoderClsid(QStringLiteral("image/jpeg")) < 0) {
        return false;
    }
    // Written beside the picture under a hidden name and renamed over it only
    // once complete: a failed save leaves the picture as it was.
    QFile::setPermissions(path_, QFile::permissions(path_) | QFileDevice::WriteOwner);
    QSaveFile file(path_);
    const bool saved =
        file.open(QIODevice::WriteOnly) && picture_.save(&file, "JPEG") && file.commit();
    if (!saved) {
        file.cancelWriting();
    }
    const QString path = path_;
    // Runs after a failed save too, so the preview shows what the file holds and unsaved turns are
    // dropped.
    LoadImageA(path, QStringLiteral("pic"));
    return saved;
}

int CMoveTxt::GetEncoderClsid(const QString& mime)
{
    const QList<QByteArray> types = QImageWriter::supportedMimeTypes();
    for (int i = 0; i < types.size(); ++i) {
        if (QString::fromLatin1(types[i]) == mime) {
            return i;
        }
    }
    return -1;
}

void CMoveTxt::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (picture_.isNull()) {
        return;
    }
    if (running_) {
        painter.drawImage(QRect(x_, 0, width(), height()), picture_);
        // The second copy fills the part left of x_, so the ticker shows no gap.
        painter.drawImage(QRect(x_ - width(), 0, width(), height()), picture_);
    } else if (kind_ == QLatin1String("txt")) {
        // Source rows from 16 on, 60 at most, drawn unscaled; a picture 60 rows high yields 44 of
        // them.
        const QRect band(0, 16, 250, 60);
        if (height() >= band.height()) {
            painter.drawImage(QPoint(0, 0), picture_, band);
        } else {
            // A strip lower than the band would cut the text: the whole
            // picture, scaled down to the strip's height, proportions kept.
            const qreal scale = qreal(height()) / qMax(1, picture_.height());
            const QSizeF size(picture_.width() * scale, picture_.height() * scale);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(QPointF(0, 0), size), picture_);
        }
    } else {
        painter.drawImage(rect(), picture_);
    }
}

} // namespace corvane
