/*
 * Turns clicks, menu choices and desktop drops into calls on the store, then refills the list so
 * that its rows follow what the store did. The constructor hands the store hooks, through which it
 * calls back here to copy with progress, release previews or wait; events go on being handled
 * meanwhile, so other slots can run inside a command. The list's current view decides which kind
 * of media an add, a delete or a drop concerns. A row click reads the record, fills the details
 * panel and loads the preview that the rotation buttons then turn.
 */
#include "halyard/console/medialibrary.h"

#include "corvane/controls/cskinbutton.h"
#include "corvane/controls/numberedcontrol.h"
#include "corvane/textpic/cmovetxt.h"
#include "corvane/textpic/extextpicture.h"
#include "halyard/console/cmedialist.h"
#include "halyard/console/consolecontrols.h"
#include "halyard/console/controlids.h"
#include "halyard/programs/ccolorlabel.h"

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QUrl>
#include <QVBoxLayout>

namespace halyard {

namespace {

// Menu resource 1008 and its items.
constexpr int kMenuAdd = 32773;
constexpr int kMenuDelete = 32772;
constexpr int kMenuNewMessage = 32776;

corvane::CSkinButton* viewButton(int id, const char* name, const QString& text, const QString& tip)
{
    auto* button = SmallButton(id, name, text);
    button->setToolTip(tip);
    return button;
}

QPushButton* plainButton(int id, const char* name, const QString& text, const QString& tip)
{
    auto* button = PlainButton(id, name, text);
    button->setToolTip(tip);
    return button;
}

} // namespace

// The layouts give the list and the view buttons their parent. The details panel gets none here,
// as the window places it, and its buttons are found again by object name.
CMediaLibrary::CMediaLibrary(QWidget* parent) : QGroupBox(tr("Media library"), parent)
{
    setObjectName(QStringLiteral("libraryPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);

    auto* views = new QHBoxLayout;
    auto* videos = viewButton(ctrl::ViewVideos, "viewVideos", tr("Video"),
                              tr("Show the video clips of the library"));
    auto* pictures = viewButton(ctrl::ViewPictures, "viewPictures", tr("Pictures"),
                                tr("Show the pictures of the library"));
    auto* messages = viewButton(ctrl::ViewMessages, "viewMessages", tr("Messages"),
                                tr("Show the text messages of the library"));
    for (QWidget* button : {videos, pictures, messages}) {
        views->addWidget(button);
    }
    views->addStretch(1);
    layout->addLayout(views);

    list_ = new CMediaList(store_);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(list_, 1);

    details_ = new QWidget;
    details_->setObjectName(QStringLiteral("mediaDetailsPanel"));
    auto* grid = new QGridLayout(details_);
    grid->setContentsMargins(2, 2, 2, 2);
    source_ = new QLabel;
    size_ = new QLabel;
    modified_ = new QLabel;
    const std::pair<QString, QLabel*> rows[] = {
        {tr("Source:"), source_}, {tr("Size:"), size_}, {tr("ModifyTime:"), modified_}};
    int row = 0;
    for (const auto& [text, value] : rows) {
        grid->addWidget(Caption(text), row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    auto* turns = new QHBoxLayout;
    auto* left = plainButton(ctrl::RotateLeft, "rotateLeft", tr("Counterclockwise"),
                             tr("Turn the previewed picture counterclockwise"));
    auto* right = plainButton(ctrl::RotateRight, "rotateRight", tr("Clockwise"),
                              tr("Turn the previewed picture clockwise"));
    auto* confirm = plainButton(ctrl::RotateConfirm, "rotateConfirm", tr("confirm"),
                                tr("Keep the turned picture in the library"));
    for (QWidget* button : {left, right, confirm}) {
        turns->addWidget(button);
        // Hidden until preview() meets a picture; showRotation() brings all three back together.
        button->hide();
    }
    // Column 2, from row 0 and three rows high, puts the buttons beside all the label rows.
    grid->addLayout(turns, 0, 2, 3, 1);

    // The hooks capture this, which is sound because the store is a member and dies with the
    // panel. removeMedia stays unset until SetRemoveMedia() supplies it.
    MediaLibraryStore::Hooks hooks;
    hooks.textPicture = [this](const std::string& text, const std::string& picture) {
        return ExTextPicture(text, picture, window());
    };
    hooks.copy = [this](const std::string& from, const std::string& to) {
        return copyWithProgress(from, to);
    };
    hooks.releasePreviews = [this] { releasePreviews(); };
    hooks.wait = [this](int milliseconds) { waitResponsive(milliseconds); };
    store_.SetHooks(std::move(hooks));

    connect(videos, &QPushButton::clicked, this, [this] { ShowView(MediaLibraryStore::Video); });
    connect(pictures, &QPushButton::clicked, this,
            [this] { ShowView(MediaLibraryStore::Picture); });
    connect(messages, &QPushButton::clicked, this,
            [this] { ShowView(MediaLibraryStore::Message); });
    // An item view reports the position in the coordinates of its viewport, not of the list
    // widget, so the viewport has to map it to the screen.
    connect(list_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { ShowContextMenu(list_->viewport()->mapToGlobal(pos)); });
    // itemClicked comes from the mouse, so moving the selection with the keys loads no preview.
    connect(list_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { preview(item); });
    connect(list_, &CMediaList::viewChanged, this, &CMediaLibrary::viewChanged);
    connect(left, &QPushButton::clicked, this, [this] { OnRotate(false); });
    connect(right, &QPushButton::clicked, this, [this] { OnRotate(true); });
    connect(confirm, &QPushButton::clicked, this, &CMediaLibrary::OnRotateConfirm);
    // Mouse presses in an item view go to its viewport; a filter on the list itself would miss
    // them.
    list_->viewport()->installEventFilter(this);
}

CMediaLibrary::~CMediaLibrary()
{
    // The window places the details panel; one never placed goes here.
    if (details_ != nullptr && details_->parent() == nullptr) {
        delete details_;
    }
}

// The root comes first because the store calls after it take no path and work on the root set
// here. The list is filled last, when the index has been loaded and checked.
void CMediaLibrary::Load(const QString& root)
{
    store_.SetRoot(root.toStdString());
    store_.LoadMediaLibrary();
    store_.CheckMediaFiles();
    store_.ReportOrphanFiles();
    list_->SetVideoColumns();
    list_->ShowMedia(QStringLiteral("video"));
    list_->SetView(MediaLibraryStore::Video);
}

// Both are held as QPointer, which turns null when the window destroys a preview, so each use
// tests the pointer first.
void CMediaLibrary::SetPreviews(corvane::CMoveTxt* picture, corvane::CMoveTxt* message)
{
    picture_ = picture;
    message_ = message;
}

// Changes this one hook in place; the four set by the constructor stay as they are.
void CMediaLibrary::SetRemoveMedia(std::function<void(const std::string&)> remove)
{
    store_.GetHooks().removeMedia = std::move(remove);
}

// Every view but the video one uses the picture columns, so ShowView(Message) sets those and then
// fills the list with the messages. The columns are set before the rows are filled.
void CMediaLibrary::ShowView(int view)
{
    if (view == MediaLibraryStore::Video) {
        list_->SetVideoColumns();
    } else {
        list_->SetPictureColumns();
    }
    list_->ShowMedia(CMediaList::ViewName(view));
    list_->SetView(view);
}

void CMediaLibrary::ShowContextMenu(const QPoint& globalPos)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("libraryMenu"));
    QAction* add = menu.addAction(tr("&Add"));
    QAction* remove = menu.addAction(tr("&Delete"));
    QAction* message = menu.addAction(tr("&New Message"));
    // The numbers are only attached as a property; the choice below is made by comparing the
    // action pointers.
    add->setProperty("ctrlId", kMenuAdd);
    remove->setProperty("ctrlId", kMenuDelete);
    message->setProperty("ctrlId", kMenuNewMessage);
    remove->setEnabled(!list_->selectedItems().isEmpty());
    message->setEnabled(list_->View() == MediaLibraryStore::Message && editor_ != nullptr);
    // exec() returns null when the menu is dismissed, which matches none of the actions, so
    // nothing happens.
    QAction* chosen = menu.exec(globalPos);
    if (chosen == add) {
        OnAdd();
    } else if (chosen == remove) {
        OnDelete();
    } else if (chosen == message) {
        OnNewMessage();
    }
}

void CMediaLibrary::OnAdd()
{
    const int view = list_->View();
    QString filter;
    switch (view) {
    case MediaLibraryStore::Video:
        // Entries are separated by two semicolons, and Qt takes the patterns from the last
        // parentheses of each; the text before them is only the label. The last entry matches with
        // a plain star, so it also lists names without a dot.
        filter = tr("ALL Media (*.avi *.vob *.mpg *.mpeg *.mp3 *.mp4 *.divx);;"
                    "*.mpg;*.mpeg;*.m2p (*.mpg *.mpeg *.m2p);;*.mp3;*.mp4 (*.mp3 *.mp4);;"
                    "*.vob;*.avi (*.vob *.avi);;divx Files (*.divx *.xvid);;All Files(*.*) (*)");
        break;
    case MediaLibraryStore::Picture:
        filter = tr("Chart Files(*.jpg;*.bmp) (*.jpg *.bmp)");
        break;
    default:
        filter = tr("Chart Files(*.txt) (*.txt)");
        break;
    }
    const QString path = QFileDialog::getOpenFileName(window(), QString(), QString(), filter);
    // An empty path means that the dialog was cancelled.
    if (path.isEmpty()) {
        return;
    }
    // The list is refilled whether or not the file was taken in, so the rows show what the store
    // holds now.
    store_.AddFile(list_->ViewKind(), path.toStdString(), MediaLibraryStore::Origin::Add);
    list_->ShowMedia(CMediaList::ViewName(view));
}

// One selected name is deleted with the last argument true and loses only its own row. Several are
// deleted with false, and the list is refilled once after the loop. The names are copied out
// first, so the loop does not depend on rows that may go meanwhile.
void CMediaLibrary::OnDelete()
{
    const QStringList names = list_->SelectedNames();
    if (names.isEmpty()) {
        return;
    }
    const MediaLibraryStore::Kind kind = list_->ViewKind();
    if (names.size() == 1) {
        if (store_.DeleteMedia(kind, names[0].toStdString(), true)) {
            // The row is looked up after the store call, not before, because a refill through the
            // wait hook would destroy an item pointer kept across it. With nothing selected any
            // more, value(0) is null and the delete does nothing.
            delete list_->selectedItems().value(0);
            list_->updatePressLimit();
        }
        return;
    }
    for (const QString& name : names) {
        store_.DeleteMedia(kind, name.toStdString(), false);
    }
    list_->ShowMedia(CMediaList::ViewName(list_->View()));
}

void CMediaLibrary::OnNewMessage()
{
    if (!editor_) {
        return;
    }
    const auto typed = editor_();
    // The editor returns nothing when cancelled; then neither the store nor the view changes.
    if (!typed) {
        return;
    }
    store_.NewMessage(typed->first.toStdString(), typed->second.toStdString());
    list_->ShowMedia(QStringLiteral("txt"));
    list_->SetView(MediaLibraryStore::Message);
}

// Runs from a timer after the drop, so the kind is that of the view shown now, not at the moment
// of the drop. All paths go to the store in one call, followed by a single refill.
void CMediaLibrary::OnDrop(const QStringList& paths)
{
    std::vector<std::string> files;
    for (const QString& path : paths) {
        files.push_back(path.toStdString());
    }
    store_.DropFiles(list_->ViewKind(), files);
    list_->ShowMedia(CMediaList::ViewName(list_->View()));
}

// Qt sends drag events only to widgets that accept drops. One window is the target at a time:
// after a second call, drops on the first no longer match dropTarget_.
void CMediaLibrary::InstallDropTarget(QWidget* window)
{
    dropTarget_ = window;
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

// Returning true ends the event here; false lets the watched widget handle it as usual. The press
// on the viewport returns false so that the list still changes its selection.
bool CMediaLibrary::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonPress) {
        // A click beside the rows only hides the rotation buttons.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (list_->itemAt(mouse->position().toPoint()) == nullptr) {
            showRotation(false);
        }
        return false;
    }
    if (watched == dropTarget_ && event->type() == QEvent::DragEnter) {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        const QList<QUrl> urls = enter->mimeData()->urls();
        // all_of() is true for an empty list, so a drag without URLs needs its own test. One
        // remote URL among local ones is enough to leave the drag unaccepted here.
        if (!urls.isEmpty() && std::all_of(urls.begin(), urls.end(),
                                           [](const QUrl& url) { return url.isLocalFile(); })) {
            enter->acceptProposedAction();
            return true;
        }
        return false;
    }
    if (watched == dropTarget_ && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        QStringList paths;
        for (const QUrl& url : drop->mimeData()->urls()) {
            if (url.isLocalFile()) {
                paths.append(url.toLocalFile());
            }
        }
        if (paths.isEmpty()) {
            return false;
        }
        drop->acceptProposedAction();
        // After the drop event has returned: the desktop is not kept waiting.
        QTimer::singleShot(0, this, [this, paths] { OnDrop(paths); });
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

// Column 1 of the row is the stored name, which is also field 1 of its record and so the key for
// finding it. The signal goes out before the details and the preview are filled.
void CMediaLibrary::preview(QTreeWidgetItem* item)
{
    if (item == nullptr) {
        return;
    }
    const QString name = item->text(1);
    const MediaLibraryStore::Kind kind = list_->ViewKind();
    selectedMedia_ = QString::fromStdString(store_.StoredPath(kind, name.toStdString()));
    emit libraryRowClicked(selectedMedia_);

    // The details come from the whole record.
    const int first = kind == MediaLibraryStore::Video ? 3 : 5;
    for (const std::string& record : store_.Records(kind)) {
        const std::vector<std::string> fields = MediaLibraryStore::SplitRecord(record);
        if (fields.size() > 1 && QString::fromStdString(fields[1]) == name) {
            QLabel* labels[] = {source_, size_, modified_};
            for (int i = 0; i < 3; ++i) {
                // For a video first is 3, so the labels take fields 3, 4 and 5; other kinds take
                // 5, 6 and 7. A record too short for a field clears its label, so no text of the
                // previous row remains there.
                const auto field = static_cast<std::size_t>(first + i);
                labels[i]->setText(field < fields.size() ? QString::fromStdString(fields[field])
                                                         : QString());
            }
            break;
        }
    }
    // Brings the panel to the front only when the window placed it in a stack; with another
    // parent, or none, the cast gives null.
    if (auto* stack = qobject_cast<QStackedWidget*>(details_->parentWidget())) {
        stack->setCurrentWidget(details_);
    }
    // The preview follows the kind told by the stored name, not the view. A kind without a case
    // leaves previews and buttons as they are.
    switch (MediaLibraryStore::KindOfStoredName(name.toStdString())) {
    case MediaLibraryStore::Video:
        if (picture_) {
            picture_->hide();
        }
        showRotation(false);
        break;
    case MediaLibraryStore::Picture:
        if (picture_) {
            picture_->LoadImageA(selectedMedia_, QStringLiteral("pic"));
            picture_->show();
        }
        showRotation(true);
        break;
    case MediaLibraryStore::Message:
        showRotation(false);
        if (message_) {
            message_->LoadImageA(selectedMedia_, QStringLiteral("txt"));
        }
        break;
    default:
        break;
    }
}

// The names must match those given to plainButton() in the constructor, which keeps no pointers to
// the buttons. A name not found is skipped.
void CMediaLibrary::showRotation(bool visible)
{
    for (const char* name : {"rotateLeft", "rotateRight", "rotateConfirm"}) {
        if (auto* button = details_->findChild<QWidget*>(QString::fromLatin1(name))) {
            button->setVisible(visible);
        }
    }
}

// Acts on the preview object alone; savePic() is called only from OnRotateConfirm().
void CMediaLibrary::OnRotate(bool clockwise)
{
    if (!picture_) {
        return;
    }
    if (clockwise) {
        picture_->clockwiseRotate();
    } else {
        picture_->anticlockwise();
    }
}

void CMediaLibrary::OnRotateConfirm()
{
    if (!picture_) {
        return;
    }
    // The order matters: sizes are read again only after the turned picture is saved, and the list
    // is refilled after that. A quarter turn makes 640 by 480 into 480 by 640, which the rows
    // would otherwise not show.
    picture_->savePic();
    store_.RefreshPictureSizes();
    if (list_->View() == MediaLibraryStore::Picture) {
        list_->ShowMedia(QStringLiteral("picture"));
    }
}

// The hook names no kind or file, so both previews let go of their images.
void CMediaLibrary::releasePreviews()
{
    if (picture_) {
        picture_->delImg();
    }
    if (message_) {
        message_->delImg();
    }
}

MediaFileCopy::Result CMediaLibrary::copyWithProgress(const std::string& from,
                                                      const std::string& to)
{
    QProgressDialog progress(tr("Copying %1").arg(QString::fromStdString(from)), tr("Cancel"), 0,
                             1000, window());
    progress.setObjectName(QStringLiteral("copyProgress"));
    progress.setWindowTitle(tr("Vexodesk"));
    // Events are processed during the copy, so the modal dialog must keep the operator from
    // starting another command in the window.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    // The last progress call comes before Copy() syncs and links the file. Without these two
    // settings the dialog would reset and hide itself at 1000 while that work still runs.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    return MediaFileCopy::Copy(from, to, [&progress](std::uint64_t done, std::uint64_t total) {
        // The scale is in thousandths: 1 MiB of 4 MiB gives 1048576 * 1000 / 4194304 = 250.
        // Multiplying first keeps the fraction, and an empty file shows as complete instead of
        // dividing by zero.
        progress.setValue(total == 0 ? 1000 : static_cast<int>(done * 1000 / total));
        // The window stays alive between pieces.
        QCoreApplication::processEvents();
        // A cancel seen after the last piece still counts: Copy() then returns Cancelled and
        // removes its temporary file.
        return !progress.wasCanceled();
    });
}

// Refills the list first, so that the wait shows the current rows. The nested loop handles all
// events until the timer ends it, so callers must expect other slots to have run and must not keep
// row pointers across the call.
void CMediaLibrary::waitResponsive(int milliseconds)
{
    list_->ShowMedia(CMediaList::ViewName(list_->View()));
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace halyard
