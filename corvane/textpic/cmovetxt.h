#pragma once

#include "corvane/corvane_export.h"

#include <QBasicTimer>
#include <QImage>
#include <QString>
#include <QWidget>

namespace corvane {

// The picture preview: shows a picture or a rendered text picture, scrolls
// it like a ticker, turns it by quarter turns and saves the turned picture
// back as JPEG.
class CORVANE_API CMoveTxt : public QWidget
{
    Q_OBJECT
public:
    static constexpr int DefaultInterval = 100;

    explicit CMoveTxt(QWidget* parent = nullptr);
    ~CMoveTxt() override;

    // kind "txt": a text picture; anything else an ordinary picture. A
    // picture that cannot be read leaves the preview empty. Always false.
    bool LoadImageA(const QString& path, const QString& kind);
    void delImg();
    // Starts scrolling by step pixels every interval ms (100 when 0 or less);
    // a step of 0 or less does nothing.
    void RunTxt(int step, int interval);
    void Stop();
    void MoveLeft();
    void clockwiseRotate();
    void anticlockwise();
    // Writes the turned picture over its file as JPEG and loads it again
    // (kind "pic"). False when nothing was written.
    bool savePic();
    // Index of the image writer for the MIME type, or -1.
    static int GetEncoderClsid(const QString& mime);

    const QImage& Picture() const { return picture_; }
    const QString& Path() const { return path_; }
    const QString& Kind() const { return kind_; }
    bool Running() const { return running_; }
    int X() const { return x_; }
    int Step() const { return step_; }
    int Interval() const { return interval_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QImage picture_;
    QString path_;
    QString kind_;
    int x_ = 200;
    int interval_ = DefaultInterval;
    int step_ = 0;
    bool running_ = false;
    QBasicTimer timer_;
};

} // namespace corvane
