/*
 * Runs the media verbs on the library of the console folder's workspace; runMedia picks the
 * handler by the first argument. The handlers work through a Library, which loads the index and
 * gathers the store's messages in told, so import and message can print why something was refused.
 * Those two also create a GuiScope before the Library, because text pictures need fonts. They
 * count an addition as done when the store reports success and the index has grown, and then print
 * the stored name from the last record.
 */
#include "tools/halyardctl/commandregistry.h"
#include "tools/halyardctl/jsonoutput.h"

#include "corvane/textpic/textpicture.h"
#include "halyard/console/medialibrarystore.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/core/seams.h"

#include <QColor>
#include <QGuiApplication>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>

namespace halyardctl {
namespace {

using halyard::MediaLibraryStore;

const char* const kUsage =
    "usage: media import FILE... | media list video|pic|txt | "
    "media delete STOREDNAME... | "
    "media message TEXT [--font FAMILY[:PIXELS]] [--color TEXT[,BACKGROUND]] "
    "[--name NAME]";

// Fonts need a display connection; the offscreen one does without a screen.
class GuiScope
{
public:
    // An application that already exists is left alone. The platform has to be chosen before
    // QGuiApplication is constructed, since its constructor loads the platform plugin; a
    // QT_QPA_PLATFORM set by the user is kept.
    GuiScope()
    {
        if (QGuiApplication::instance() == nullptr) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
                qputenv("QT_QPA_PLATFORM", "offscreen");
            }
            app_ = std::make_unique<QGuiApplication>(argc_, argv_);
        }
    }

private:
    // Qt holds on to argc and argv for the life of the application. Members are destroyed in
    // reverse order, so these have to stay declared before app_. name_ has room for ten letters
    // and the closing zero.
    int argc_ = 1;
    char name_[11] = "halyardctl";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

// The library of the console folder's workspace, its messages collected
// instead of shown.
struct Library
{
    // The order matters: the root is set before the load that depends on it, and the sink is in
    // place before LoadMediaLibrary, so messages from loading are collected too.
    Library(const corvane::TextPicture::Style& style = {})
    {
        tessel::CConsoleConfig config;
        config.Load();
        store.SetRoot(config.EffectiveRoot());
        tessel::SetMessageSink(
            [this](tessel::PromptKind kind, const std::string&, const std::string& text) {
                told.push_back(text);
                // Questions are answered Yes at once, because a command line run has nobody to
                // wait for; their text still lands in told.
                return kind == tessel::PromptKind::AskYesNo ? tessel::PromptAnswer::Yes
                                                            : tessel::PromptAnswer::Ok;
            });
        MediaLibraryStore::Hooks hooks;
        // The look the dialog would start with, or the one given.
        hooks.textPicture = [style](const std::string& textFile, const std::string& picture) {
            const std::optional<QString> line = corvane::TextPicture::ReadMessage(textFile);
            if (!line) {
                return 0;
            }
            const auto result =
                corvane::TextPicture::Render(*line, style, QString::fromStdString(picture));
            // The return value cannot say why rendering failed, so the measured width is reported
            // here, directly on standard error.
            if (result == corvane::TextPicture::Result::TooWide) {
                std::cerr << "halyardctl: the width "
                          << corvane::TextPicture::PictureWidth(*line, style.font)
                          << " pixels is over the limitation 8000 pixels\n";
            }
            return result == corvane::TextPicture::Result::Written ? 1 : 0;
        };
        store.SetHooks(std::move(hooks));
        store.LoadMediaLibrary();
    }
    // The sink holds this, so it has to be removed before told goes away. Copying is deleted for
    // the same reason: the sink would still point at the first object.
    ~Library() { tessel::SetMessageSink({}); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    MediaLibraryStore store;
    std::vector<std::string> told;
};

// The dot has to come after the last slash, so "/a.b/film" has no extension and gives -1.
// Extensions are compared by exact spelling, which is why both "jpg" and "JPG" are listed.
int kindOfFile(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return -1;
    }
    const std::string extension = path.substr(dot + 1);
    for (const char* word :
         {"mpg", "mpeg", "MPEG", "MPG", "vob", "mp3", "mp4", "m4v", "divx", "m2p", "avi"}) {
        if (extension == word) {
            return MediaLibraryStore::Video;
        }
    }
    for (const char* word : {"jpg", "bmp", "jpeg", "JPG", "BMP", "JPEG"}) {
        if (extension == word) {
            return MediaLibraryStore::Picture;
        }
    }
    return extension == "txt" ? MediaLibraryStore::Message : -1;
}

std::string joined(const std::vector<std::string>& texts)
{
    std::string out;
    for (const std::string& text : texts) {
        out += (out.empty() ? "" : "; ") + text;
    }
    return out;
}

int runImport(const std::vector<std::string>& files)
{
    if (files.empty()) {
        return fail(ExitUsage, kUsage);
    }
    // Declared before library so that it is destroyed after it; the text picture hook needs the
    // application while the store is in use.
    const GuiScope gui;
    Library library;
    int status = ExitOk;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i > 0) {
            // Stored names are unique to the second only.
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        // The record keeps the full path the file came from.
        std::error_code error;
        // If the path cannot be made absolute, the result is empty, which has no extension and is
        // refused below as an unsupported type. Normalizing is done on the text alone:
        // "/a/b/../c.mpg" becomes "/a/c.mpg".
        const std::string file = std::filesystem::absolute(files[i], error).lexically_normal();
        const int kind = kindOfFile(file);
        // Emptied for each file, so a message is reported with the file that caused it; this also
        // drops what loading the library left there.
        library.told.clear();
        const auto before =
            kind < 0 ? 0 : library.store.Records(static_cast<MediaLibraryStore::Kind>(kind)).size();
        bool imported = false;
        if (kind < 0) {
            library.told.push_back("File type not support");
        } else {
            imported = library.store.AddFile(static_cast<MediaLibraryStore::Kind>(kind), file,
                                             MediaLibraryStore::Origin::Add);
        }
        // Read again after AddFile, to compare with before. The conditional yields a temporary
        // vector, which the reference keeps alive; a kind of -1 is not passed to the store.
        const auto& records =
            kind < 0 ? std::vector<std::string>()
                     : library.store.Records(static_cast<MediaLibraryStore::Kind>(kind));
        // Both signs are needed: AddFile reported success and there is a record more. The new
        // record is taken to be the last one, and its field 1 is the stored name.
        if (imported && records.size() > before) {
            std::cout << MediaLibraryStore::SplitRecord(records.back()).at(1) << '\n';
            // Remarks on a successful import go to standard error, while a refusal goes to
            // standard output in place of the stored name, so the output lines follow the order of
            // the files.
            if (!library.told.empty()) {
                std::cerr << "halyardctl: " << joined(library.told) << '\n';
            }
        } else {
            std::cout << (library.told.empty() ? std::string("not imported") : joined(library.told))
                      << '\n';
            // One refusal settles the exit status, but the remaining files are still tried.
            status = ExitFailed;
        }
    }
    return status;
}

// {"kind":K,"records":[{"record":LINE,"index":..,"stored_name":..,...}]}:
// each index record whole and its fields by name; sizes as numbers.
int listJson(const std::string& kindWord, const std::vector<std::string>& records)
{
    // Fields 6 and 7 of a video record repeat the format and stay empty.
    static const std::vector<const char*> video = {
        "index", "stored_name", "format", "source", "size", "date", nullptr, nullptr, "audio"};
    static const std::vector<const char*> picture = {"index",  "stored_name", "type", "width",
                                                     "height", "source",      "size", "date"};
    // Messages share the picture layout. The position in the table is the field number, so the
    // nullptr entries have to stay to keep "audio" at field 8.
    const auto& names = kindWord == "video" ? video : picture;
    QJsonArray array;
    for (const std::string& record : records) {
        const std::vector<std::string> fields = MediaLibraryStore::SplitRecord(record);
        QJsonObject object{{"record", JsonOutput::Text(record)}};
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == nullptr) {
                continue;
            }
            // A record that is too short still yields every key: a missing text field becomes an
            // empty string, a missing size, width or height becomes null.
            const std::string field = i < fields.size() ? fields[i] : std::string();
            const std::string name = names[i];
            const bool number = name == "size" || name == "width" || name == "height";
            object.insert(QString::fromStdString(name),
                          number ? JsonOutput::Number(field) : JsonOutput::Text(field));
        }
        array.append(object);
    }
    JsonOutput::Print({{"kind", QString::fromStdString(kindWord)}, {"records", array}});
    return ExitOk;
}

int runList(const std::vector<std::string>& args, bool json)
{
    if (args.size() != 1 || (args[0] != "video" && args[0] != "pic" && args[0] != "txt")) {
        return fail(ExitUsage, kUsage);
    }
    const MediaLibraryStore::Kind kind = args[0] == "video" ? MediaLibraryStore::Video
                                         : args[0] == "pic" ? MediaLibraryStore::Picture
                                                            : MediaLibraryStore::Message;
    Library library;
    // The JSON form returns here and leaves out the orphan report; the text form sends that to
    // standard error, so standard output holds nothing but records.
    if (json) {
        return listJson(args[0], library.store.Records(kind));
    }
    for (const std::string& record : library.store.Records(kind)) {
        std::cout << record << '\n';
    }
    // What an import killed midway left behind; the operator decides.
    for (const std::string& orphan : library.store.OrphanFiles()) {
        std::cerr << "halyardctl: media_db/" << orphan << " belongs to no record; it was kept\n";
    }
    return ExitOk;
}

int runDelete(const std::vector<std::string>& names)
{
    if (names.empty()) {
        return fail(ExitUsage, kUsage);
    }
    Library library;
    int status = ExitOk;
    for (const std::string& name : names) {
        const int kind = MediaLibraryStore::KindOfStoredName(name);
        bool known = false;
        if (kind >= 0) {
            for (const std::string& record :
                 library.store.Records(static_cast<MediaLibraryStore::Kind>(kind))) {
                const auto fields = MediaLibraryStore::SplitRecord(record);
                // A record with fewer than two fields has no stored name and cannot match.
                known = known || (fields.size() > 1 && fields[1] == name);
            }
        }
        // Only names of the library: a path never reaches the file system.
        if (!known ||
            !library.store.DeleteMedia(static_cast<MediaLibraryStore::Kind>(kind), name, false)) {
            // The || above stops at an unknown name, so DeleteMedia is not called for it. The loop
            // goes on with the next name, and the failure stays in status.
            status = fail(ExitFailed, "no such media: " + name);
        }
    }
    return status;
}

int runMessage(const std::vector<std::string>& args)
{
    // Has to exist before the default font is asked for, two lines below.
    const GuiScope gui;
    corvane::TextPicture::Style style;
    style.font = corvane::TextPicture::DefaultFont(QGuiApplication::font());
    std::string text;
    bool haveText = false;
    std::string name = "message.txt";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option standing last, without a value, does not match here; as it begins with "--" it
        // is not taken as the text either and ends in the usage error.
        if ((arg == "--font" || arg == "--color" || arg == "--name") && i + 1 < args.size()) {
            const QString value = QString::fromStdString(args[++i]);
            if (arg == "--name") {
                name = value.toStdString();
            } else if (arg == "--font") {
                // "Sans:32" sets the family Sans at 32 pixels; "Sans" alone leaves the size as it
                // was. split gives at least one part, so parts[0] exists even for an empty value.
                const QStringList parts = value.split(QLatin1Char(':'));
                style.font.setFamily(parts[0]);
                if (parts.size() > 1) {
                    bool ok = false;
                    const int pixels = parts[1].toInt(&ok);
                    if (!ok || pixels <= 0) {
                        return fail(ExitUsage, "bad font size: " + args[i]);
                    }
                    style.font.setPixelSize(pixels);
                }
            } else {
                const QStringList parts = value.split(QLatin1Char(','));
                const QColor colour = QColor::fromString(parts[0]);
                // With one colour the background stays as it is. Both are checked before either is
                // stored.
                const QColor background =
                    parts.size() > 1 ? QColor::fromString(parts[1]) : style.background;
                if (!colour.isValid() || !background.isValid()) {
                    return fail(ExitUsage, "bad colour: " + args[i]);
                }
                style.text = colour;
                style.background = background;
            }
        } else if (!haveText && arg.rfind("--", 0) != 0) {
            text = arg;
            haveText = true;
        } else {
            return fail(ExitUsage, kUsage);
        }
    }
    // A separate flag, not text.empty(), so an empty TEXT argument still counts as given.
    if (!haveText) {
        return fail(ExitUsage, kUsage);
    }
    // Built after parsing because the hook copies the finished style; a usage error therefore
    // returns without loading the library.
    Library library(style);
    const std::size_t before = library.store.Records(MediaLibraryStore::Message).size();
    if (!library.store.NewMessage(name, text) ||
        library.store.Records(MediaLibraryStore::Message).size() == before) {
        return fail(ExitFailed,
                    library.told.empty() ? "no message picture was made" : joined(library.told));
    }
    std::cout << MediaLibraryStore::SplitRecord(
                     library.store.Records(MediaLibraryStore::Message).back())
                     .at(1)
              << '\n';
    return ExitOk;
}

int runMedia(const Invocation& invocation)
{
    if (invocation.args.empty()) {
        return fail(ExitUsage, kUsage);
    }
    const std::string& verb = invocation.args[0];
    const std::vector<std::string> rest(invocation.args.begin() + 1, invocation.args.end());
    if (verb == "import") {
        return runImport(rest);
    }
    if (verb == "list") {
        // List alone receives the json flag; main has already refused --json for the other verbs
        // through JsonOutput::Offered.
        return runList(rest, invocation.options.json);
    }
    if (verb == "delete") {
        return runDelete(rest);
    }
    if (verb == "message") {
        return runMessage(rest);
    }
    return fail(ExitUsage, kUsage);
}

} // namespace

// Commands for the media library.
void registerLibraryCommands(CommandRegistry& registry)
{
    // The synopsis repeats kUsage for the --help text, so a changed option has to be edited in
    // both places.
    registry.add({"media",
                  "media import FILE... | list video|pic|txt | delete STOREDNAME... | "
                  "message TEXT [--font FAMILY[:PIXELS]] [--color TEXT[,BACKGROUND]] [--name NAME]",
                  "the console's media library: import files with the checks of Add (one line "
                  "each: the stored name or the refusal; exit 4 when any was refused), print an "
                  "index, delete stored files with every play-list reference, make a text "
                  "message picture",
                  false, runMedia});
}

} // namespace halyardctl
