#include "corvane/textpic/extextpicture.h"

#include "corvane/textpic/cexaddtext.h"

#include <fstream>

int ExTextPicture(const std::string& textFile, const std::string& picturePath, QWidget* parent)
{
    std::ifstream in(textFile, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) {
        return 0;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    corvane::CExAddText dialog(QString::fromStdString(line), QString::fromStdString(picturePath),
                               parent);
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}
