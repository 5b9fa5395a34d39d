#pragma once

#include "halyard/console/playlistentrymodel.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMediaPlayer;
class QSlider;

namespace corvane {
class CMoveTxt;
}

namespace halyard {

class CMediaLibrary;
class ProgramEditor;

// The entry settings panel of the main window with the drop side of the
// three play-lists and the previews: a thin widget over PlayListEntryModel.
// The window places the panel and the video preview and hands it the editor,
// the library and itself (where the buttons and previews are found by number).
class PlayListEntries : public QWidget
{
    Q_OBJECT
public:
    explicit PlayListEntries(QWidget* parent = nullptr);
    ~PlayListEntries() override;

    // The player's window (1099), for the window's preview stage.
    QWidget* VideoPreview() const { return video_; }
    // The preview's player, made on first use.
    QMediaPlayer* Player();

    // Takes the play-lists of editor as drop targets and their selection,
    // the library's view and rows, and the buttons and previews of window.
    void Attach(ProgramEditor& editor, CMediaLibrary& library, QWidget* window);
    PlayListEntryModel* Model() const { return model_.get(); }

    // The drop of a drag text on a list box (what a Qt drop there runs).
    void DropText(PlayListEntryModel::List target, const QString& text);
    void OnMoveUp();
    void OnDelete();
    void OnMoveDown();
    // The Delete key: deletes when a play-list was clicked last.
    void OnDeleteKey();
    void OnPlay();
    void OnPause();
    // Layout 8 shows only the preview of the library's view.
    void UpdatePreviews();
    // The play-lists lose their selection (the library is the Delete key's
    // target now).
    void ClearSelection();
    // No program open: nothing plays and the previews are empty.
    void ProgramClosed();

signals:
    // An entry was added, changed, moved or deleted: the active Save button shows.
    void edited();
    // An entry was selected: its settings show.
    void entrySelected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onSelectionChanged(int list);
    void showPanel(PlayListEntryModel::Panel panel);
    void showNames(PlayListEntryRules::List list, const QString& storedName);
    void fill(const PlayListEntryModel::Settings& settings);
    void closePlayer();
    // The video preview stops; Play and Pause swap back.
    void stopVideo();
    void clearPreviews();
    int listOf(QObject* viewport) const;
    bool columnForbids(const QPoint& global) const;

    std::unique_ptr<PlayListEntryModel> model_;
    ProgramEditor* editor_ = nullptr;
    CMediaLibrary* library_ = nullptr;
    QPointer<QWidget> window_;
    std::array<QListWidget*, 3> lists_{};
    std::array<QWidget*, 3> groups_{};
    QPointer<corvane::CMoveTxt> picturePreview_;
    QPointer<corvane::CMoveTxt> messagePreview_;
    QAbstractButton* play_ = nullptr;
    QAbstractButton* pause_ = nullptr;
    QWidget* video_ = nullptr;
    QMediaPlayer* player_ = nullptr;
    QLabel* type_ = nullptr;
    QLabel* duration_ = nullptr;
    QLabel* durationUnit_ = nullptr;
    QLabel* names_ = nullptr;
    QLineEdit* videoRepeat_ = nullptr;
    QLineEdit* volume_ = nullptr;
    QSlider* slider_ = nullptr;
    QCheckBox* full_ = nullptr;
    QComboBox* transition_ = nullptr;
    QLineEdit* time_ = nullptr;
    QComboBox* writeFrom_ = nullptr;
    QComboBox* speed_ = nullptr;
    QLineEdit* messageRepeat_ = nullptr;
    QString selectedMedia_;
    bool fromLibrary_ = false;
    bool filling_ = false;
    int rememberedVolume_ = -1;
};

} // namespace halyard
