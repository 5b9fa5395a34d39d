/*
 * Tests the text picture from three sides: rendering and reading the message directly, the "Add
 * Text" dialog driven through its own methods, and ExTextPicture with a handler that plays the
 * operator while the dialog runs. Expected widths are measured with the same fonts at run time,
 * because text widths differ between machines. Where a call should write nothing, the test also
 * looks for the file on disk.
 */
#include "corvane/textpic/cexaddtext.h"
#include "corvane/textpic/extextpicture.h"
#include "corvane/textpic/textpicture.h"
#include "tessel/lists/tests/tempfolder.h"
#include "testsupport/dialogoperator.h"
#include "testsupport/scriptedprompts.h"

#include <QColorDialog>
#include <QFile>
#include <QFontDatabase>
#include <QImageReader>
#include <QLabel>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using corvane::TextPicture;

// A font and a text whose measured width plus the padding is exactly 8000
// pixels, if the machine has a fixed-pitch font with a suitable advance.
bool boundaryText(QFont& font, QString& text)
{
    // The width left for the text itself once the padding is taken off the limit.
    const int target = TextPicture::MaxWidth - TextPicture::Padding;
    for (int pixels = 8; pixels <= 120; ++pixels) {
        font = QFont();
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        // The width grows with the count: look for the count that hits it.
        int low = 1;
        // A letter is taken to be at least one pixel wide, so the count cannot exceed the target.
        // For a target of 7910 and letters 10 pixels wide, the search starts at 3955 and closes in
        // on 791; at 12 pixels it finds no count, since 659 letters give 7908 and 660 give 7920,
        // and the next size is tried.
        int high = target;
        while (low <= high) {
            const int middle = (low + high) / 2;
            const int width = metrics.horizontalAdvance(QString(middle, QLatin1Char('x')));
            if (width == target) {
                text = QString(middle, QLatin1Char('x'));
                // Confirms the find with the picture's own measure: this text just fits and one
                // more letter does not.
                return TextPicture::PictureWidth(text, font) == TextPicture::MaxWidth &&
                       TextPicture::PictureWidth(text + QLatin1Char('x'), font) >
                           TextPicture::MaxWidth;
            }
            if (width < target) {
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
    }
    return false;
}

TEST(TextPicture, IsSixtyPixelsHighWhateverTheFont)
{
    TempFolder dir;
    // The largest size, 90 pixels, is taller than the picture itself, and the height must still be
    // 60.
    for (int pixels : {8, 32, 90}) {
        TextPicture::Style style;
        style.font.setPixelSize(pixels);
        const std::string path = dir.file("m" + std::to_string(pixels) + ".jpg");
        ASSERT_EQ(TextPicture::Render(QStringLiteral("Hello players"), style,
                                      QString::fromStdString(path)),
                  TextPicture::Result::Written);
        QImageReader reader(QString::fromStdString(path));
        EXPECT_EQ(reader.format(), "jpeg");
        EXPECT_EQ(
            reader.size(),
            QSize(TextPicture::PictureWidth(QStringLiteral("Hello players"), style.font), 60));
    }
}

TEST(TextPicture, EmptyLineGivesNinetyPixelsOfBackground)
{
    TextPicture::Style style;
    style.background = QColor(10, 200, 30);
    const QImage image = TextPicture::Paint(QString(), style);
    EXPECT_EQ(image.size(), QSize(90, 60));
    // Samples a grid seven pixels apart, 13 columns by 9 rows, which is enough to notice a stray
    // mark. An exact match is possible because the image comes straight from Paint and has not
    // been through JPEG.
    for (int x = 0; x < image.width(); x += 7) {
        for (int y = 0; y < image.height(); y += 7) {
            ASSERT_EQ(image.pixelColor(x, y), style.background) << x << "," << y;
        }
    }
}

TEST(TextPicture, WidthLimitIsEightThousandPixels)
{
    QFont font;
    QString text;
    // Without a font that hits the limit exactly there is no boundary to test, so the test is
    // skipped instead of failing.
    if (!boundaryText(font, text)) {
        GTEST_SKIP() << "no fixed-pitch font with a suitable advance";
    }
    TempFolder dir;
    TextPicture::Style style;
    style.font = font;
    const QString path = QString::fromStdString(dir.file("wide.jpg"));
    EXPECT_EQ(TextPicture::Render(text, style, path), TextPicture::Result::Written);
    EXPECT_EQ(QImageReader(path).size(), QSize(8000, 60));
    // Uses a second file name, since the picture written above would otherwise make the check for
    // a missing file meaningless.
    EXPECT_EQ(TextPicture::Render(text + QLatin1Char('x'), style, path + ".jpg"),
              TextPicture::Result::TooWide);
    EXPECT_FALSE(QFile::exists(path + ".jpg"));
}

TEST(TextPicture, NoEncoderForTheExtensionWritesNothing)
{
    TempFolder dir;
    // The encoder is chosen by the file's extension, and no image writer knows this one.
    const QString path = QString::fromStdString(dir.file("m.nothing"));
    EXPECT_EQ(TextPicture::Render(QStringLiteral("x"), {}, path), TextPicture::Result::NoEncoder);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(ExTextPicture, OkRendersTheFirstLineOnly)
{
    TempFolder dir;
    // Windows line ends show that the carriage return is dropped along with the line feed.
    const std::string text = dir.write("m.txt", "First line\r\nsecond line\r\n");
    const std::string picture = dir.file("m.jpg");
    vexotest::DialogOperator op;
    QString shown;
    op.On("addTextDlg", [&](QDialog& dialog) {
        // The label is read inside the handler because the dialog is a local of ExTextPicture and
        // is gone once that returns.
        shown = vexotest::DialogOperator::Find<QLabel>(dialog, "textPreview")->text();
        vexotest::DialogOperator::Click(dialog, "ok");
    });
    EXPECT_EQ(ExTextPicture(text, picture), 1);
    EXPECT_EQ(shown, QStringLiteral("First line"));
    const QSize size = QImageReader(QString::fromStdString(picture)).size();
    EXPECT_EQ(size.height(), 60);
    // The dialog starts from TextPicture::DefaultFont, so the expected width is measured with that
    // font and not with a plain one.
    EXPECT_EQ(size.width(), TextPicture::PictureWidth(QStringLiteral("First line"),
                                                      TextPicture::DefaultFont(QFont())));
}

TEST(ExTextPicture, ClosedDialogOrUnreadableFileGivesZero)
{
    TempFolder dir;
    // The missing and the empty file return 0 before a dialog is built, so no handler is needed
    // yet. The third file has a line, and there the 0 comes from the rejected dialog.
    EXPECT_EQ(ExTextPicture(dir.file("none.txt"), dir.file("a.jpg")), 0);
    EXPECT_EQ(ExTextPicture(dir.write("empty.txt", ""), dir.file("a.jpg")), 0);
    vexotest::DialogOperator op;
    op.On("addTextDlg", [](QDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(ExTextPicture(dir.write("m.txt", "x\n"), dir.file("a.jpg")), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.file("a.jpg")));
}

TEST(TextPicture, MessageIsReadOnlyFromARegularFile)
{
    TempFolder dir;
    const std::string secret = dir.write("secret", "root:$6$hash:19000\nsecond\n");
    const std::string link = dir.file("x.txt");
    std::filesystem::create_symlink(secret, link);
    const std::string fifo = dir.file("fifo.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The long line must come back whole, without its line end and without the rest of the file.
    const std::string longLine = dir.write("long.txt", std::string(10000, 'w') + "\r\nrest");
    const std::string noEnd = dir.write("noend.txt", "no line end");

    // The link's target is read directly first, so the refusal of the link cannot be put down to
    // the file's contents.
    EXPECT_EQ(TextPicture::ReadMessage(secret), QStringLiteral("root:$6$hash:19000"));
    EXPECT_EQ(TextPicture::ReadMessage(longLine), QString(10000, QLatin1Char('w')));
    EXPECT_EQ(TextPicture::ReadMessage(noEnd), QStringLiteral("no line end"));
    EXPECT_EQ(TextPicture::ReadMessage(link), std::nullopt);
    // Opening a FIFO for reading can wait for a writer without end, so the read runs on its own
    // thread and the test waits 20 seconds at most.
    auto read = std::async(std::launch::async, [&] { return TextPicture::ReadMessage(fifo); });
    if (read.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "a FIFO blocked the read";
        // Opening and closing the write end releases a blocked reader, so that read.get() below
        // can return. O_NONBLOCK keeps this open from blocking in turn when nobody is reading.
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        ::close(writer);
    }
    EXPECT_EQ(read.get(), std::nullopt);
}

TEST(ExTextPicture, TooWideTextIsRefusedAndTheDialogStaysOpen)
{
    QFont font;
    QString text;
    if (!boundaryText(font, text)) {
        GTEST_SKIP() << "no fixed-pitch font with a suitable advance";
    }
    TempFolder dir;
    vexotest::ScriptedPrompts prompts;
    corvane::CExAddText dialog(text + QLatin1Char('x'), QString::fromStdString(dir.file("w.jpg")));
    TextPicture::Style style;
    style.font = font;
    // The dialog measured the text in its default font when it was built; this measures it again
    // in the font that puts it one letter past the limit.
    dialog.SetStyle(style);
    dialog.OnOk();
    // OnOk is called without exec(), so the result stays at its initial 0 unless accept() runs.
    EXPECT_EQ(dialog.result(), 0);
    // The message must quote the sum that OnOk compares with the limit, text width plus padding.
    const int width = dialog.TextSize().width() + TextPicture::Padding;
    EXPECT_TRUE(prompts.Saw("The width " + std::to_string(width) +
                            " pixels is over the limitation 8000 pixels!"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("w.jpg")));
}

} // namespace

namespace {

TEST(ExTextPicture, BackgroundColourChosenInItsDialogFillsThePicture)
{
    TempFolder dir;
    // PNG keeps colours exactly, so the pixels can be compared without a tolerance.
    const std::string picture = dir.file("bg.png");
    corvane::CExAddText dialog(QStringLiteral("Hi"), QString::fromStdString(picture));
    vexotest::DialogOperator op;
    bool chosen = false;
    op.On("", [&](QDialog& colours) {
        if (auto* picker = qobject_cast<QColorDialog*>(&colours)) {
            picker->setCurrentColor(QColor(10, 120, 240));
            // Records that a colour dialog really came up; without it, a handler that never met
            // one would go unnoticed until the colour check.
            chosen = true;
        }
        colours.accept();
    });
    dialog.OnSetBgColor();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(dialog.Style().background, QColor(10, 120, 240));
    dialog.OnOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const QImage image(QString::fromStdString(picture));
    ASSERT_EQ(image.height(), 60);
    // Both points lie close to opposite corners, in the margin around the text, so they show the
    // background and that it reaches the edges.
    EXPECT_EQ(image.pixelColor(2, 2), QColor(10, 120, 240));
    EXPECT_EQ(image.pixelColor(image.width() - 2, 57), QColor(10, 120, 240));
}

} // namespace
