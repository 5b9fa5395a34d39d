/*
 * Reads the message before building the dialog, so a file without a readable line returns 0 and no
 * window appears; only an accepted dialog gives 1.
 */
#include "corvane/textpic/extextpicture.h"

#include "corvane/textpic/cexaddtext.h"
#include "corvane/textpic/textpicture.h"

int ExTextPicture(const std::string& textFile, const std::string& picturePath, QWidget* parent)
{
    const std::optional<QString> line = corvane::TextPicture::ReadMessage(textFile);
    if (!line) {
        return 0;
    }
    corvane::CExAddText dialog(*line, QString::fromStdString(picturePath), parent);
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}
