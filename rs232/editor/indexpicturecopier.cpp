/*
 * Copies a file in pieces into a QSaveFile, so the target changes at commit and an earlier exit
 * leaves an existing one as it was. The checks on source and target, and the question to the
 * operator, come before either file is opened. One process-wide callback follows the progress.
 */
#include "rs232/editor/indexpicturecopier.h"

#include "tessel/core/seams.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace rs232 {
namespace {

constexpr qint64 kPiece = 64 * 1024;

IndexPictureCopier::Progress& progressSink()
{
    static IndexPictureCopier::Progress sink;
    return sink;
}

} // namespace

void IndexPictureCopier::SetProgress(Progress progress)
{
    progressSink() = std::move(progress);
}

IndexPictureCopier::Result IndexPictureCopier::Copy(const std::string& source,
                                                    const std::string& target)
{
    const QString from = QString::fromStdString(source);
    const QString to = QString::fromStdString(target);
    if (source.empty() || !QFileInfo(from).isFile()) {
        return Result::Failed;
    }
    // A target that does not exist has an empty canonical path, which cannot equal that of the
    // existing source, so a first copy goes on.
    if (QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath()) {
        return Result::Done; // the picture is already where it belongs
    }
    if (QFileInfo::exists(to) &&
        tessel::ShowMessage(tessel::PromptKind::AskYesNo, "information",
                            "The picture " + QFileInfo(to).fileName().toStdString() +
                                " already exists. Replace it?") != tessel::PromptAnswer::Yes) {
        return Result::Cancelled;
    }
    QFile in(from);
    QSaveFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        return Result::Failed;
    }
    const qint64 total = in.size();
    qint64 done = 0;
    QByteArray piece;
    for (;;) {
        piece = in.read(kPiece);
        if (piece.isEmpty()) {
            break;
        }
        if (out.write(piece) != piece.size()) {
            out.cancelWriting();
            return Result::Failed;
        }
        // A file of 150000 bytes goes as 65536, 65536 and 18928, so the callback sees 65536,
        // 131072 and 150000; an empty file gives no call.
        done += piece.size();
        const Progress& progress = progressSink();
        if (progress && !progress(done, total)) {
            out.cancelWriting();
            return Result::Cancelled;
        }
    }
    // An empty piece comes both at the end and on a read error, so the error state and the byte
    // count decide whether the copy is whole.
    if (in.error() != QFileDevice::NoError || done != total) {
        out.cancelWriting();
        return Result::Failed;
    }
    return out.commit() ? Result::Done : Result::Failed;
}

} // namespace rs232
