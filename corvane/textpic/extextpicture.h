#pragma once

#include "corvane/corvane_export.h"

#include <string>

class QWidget;

// Renders the first line of a text file into a picture with the "Add Text"
// dialog: 1 when the operator ended it with "Ok" (the picture is written),
// 0 when the file has no line to read or the dialog was closed.
CORVANE_API int ExTextPicture(const std::string& textFile, const std::string& picturePath,
                              QWidget* parent = nullptr);
