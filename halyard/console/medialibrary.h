#pragma once

#include "halyard/console/medialibrarystore.h"

#include <QGroupBox>
#include <QPointer>

#include <functional>
#include <optional>
#include <utility>

class QLabel;
class QTreeWidgetItem;

namespace corvane {
class CMoveTxt;
}

namespace halyard {

class CMediaList;

// The media library area of the main window: the three view buttons, the
// list, its context menu, the drop of files from the desktop, the details
// panel with the rotation buttons, and the previews of a clicked row.
class CMediaLibrary : public QGroupBox
{
    Q_OBJECT
public:
    // The message editor: a file name and a text, or nothing when cancelled.
    using MessageEditor = std::function<std::optional<std::pair<QString, QString>>()>;

    explicit CMediaLibrary(QWidget* parent = nullptr);
    ~CMediaLibrary() override;

    MediaLibraryStore& Store() { return store_; }
    CMediaList* List() const { return list_; }
    // The panel with "Source:", "Size:", "ModifyTime:" and the rotation
    // buttons; the window places it.
    QWidget* DetailsPanel() const { return details_; }

    // Start-up and workspace reload: load, check, show the videos.
    void Load(const QString& root);
    // The previews a click fills (owned by the window).
    void SetPreviews(corvane::CMoveTxt* picture, corvane::CMoveTxt* message);
    void SetMessageEditor(MessageEditor editor) { editor_ = std::move(editor); }
    // CSchedule::RemoveMedia of the open program.
    void SetRemoveMedia(std::function<void(const std::string&)> remove);
    // Files dropped anywhere on window come to the library.
    void InstallDropTarget(QWidget* window);

    // The commands.
    void ShowView(int view);
    void OnAdd();
    void OnDelete();
    void OnNewMessage();
    void OnDrop(const QStringList& paths);
    void OnRotate(bool clockwise);
    void OnRotateConfirm();
    void ShowContextMenu(const QPoint& globalPos);

    // The stored file of the row clicked last.
    const QString& SelectedMedia() const { return selectedMedia_; }

signals:
    // A row was clicked: the play-lists lose their selection.
    void libraryRowClicked(const QString& storedPath);
    void viewChanged(int view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void preview(QTreeWidgetItem* item);
    void showRotation(bool visible);
    void releasePreviews();
    MediaFileCopy::Result copyWithProgress(const std::string& from, const std::string& to);
    void waitResponsive(int milliseconds);

    MediaLibraryStore store_;
    CMediaList* list_ = nullptr;
    QWidget* details_ = nullptr;
    QLabel* source_ = nullptr;
    QLabel* size_ = nullptr;
    QLabel* modified_ = nullptr;
    QPointer<corvane::CMoveTxt> picture_;
    QPointer<corvane::CMoveTxt> message_;
    QPointer<QWidget> dropTarget_;
    MessageEditor editor_;
    QString selectedMedia_;
};

} // namespace halyard
