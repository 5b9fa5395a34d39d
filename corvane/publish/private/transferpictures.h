/*
 * Builds a row of two arrow labels and shows one of them at a time. MakeTransferPictures fills the
 * caller's array, which must happen before ShowTransferPicture uses it.
 */
#pragma once

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QWidget>

namespace corvane {

// The pair of pictures that the progress windows swap every second.
inline QHBoxLayout* MakeTransferPictures(QWidget& owner, QLabel* (&pictures)[2])
{
    const QStyle::StandardPixmap icons[2] = {QStyle::SP_ArrowRight, QStyle::SP_ArrowLeft};
    // Made without a parent: the caller must install the row in a widget or another layout, which
    // then takes ownership.
    auto* row = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        pictures[i] = new QLabel;
        pictures[i]->setObjectName(QStringLiteral("picture%1").arg(i + 1));
        pictures[i]->setPixmap(owner.style()->standardIcon(icons[i]).pixmap(32, 32));
        row->addWidget(pictures[i]);
    }
    return row;
}

inline void ShowTransferPicture(QLabel* (&pictures)[2], bool first)
{
    pictures[0]->setVisible(first);
    pictures[1]->setVisible(!first);
}

} // namespace corvane
