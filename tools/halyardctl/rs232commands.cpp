/*
 * Splits the command's arguments into words and options, loads the chosen program's index table
 * into a CRS232IndexCtrl, then prints the table as text or JSON, or adds or deletes one row. Rs232
 * drives that order and owns the list; openProgram has to fill it before a handler reads it. The
 * word counts of add and delete are checked in their handlers, so after the program has been
 * opened. Edits change the list in memory first, and a SaveScript that fails turns into
 * ExitFailed.
 */
#include "tools/halyardctl/commandregistry.h"
#include "tools/halyardctl/jsonoutput.h"
#include "tools/halyardctl/programnew.h"

#include "rs232/editor/addindexform.h"
#include "rs232/editor/crs232indexctrl.h"
#include "rs232/editor/rs232editorsession.h"
#include "rs232/editor/simpleplacement.h"
#include "rs232/state/rs232state.h"
#include "tessel/config/consoleconfig.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <optional>

namespace halyardctl {
namespace {

constexpr char kUsage[] =
    "usage: rs232 list [--program NAME]\n"
    "       rs232 add INDEX PICTURE [--x X --y Y [--width W --height H] |\n"
    "                 --corner top-left|top-right|bottom-left|bottom-right [--gap G]]"
    " [--program NAME]\n"
    "       rs232 delete INDEX [--program NAME]";

struct Rs232Args
{
    std::vector<std::string> words;
    std::map<std::string, std::string> options;
};

// Each option takes the next argument as its value, whatever it looks like. The arguments add 4
// a.jpg --x 10 --y 20 give the words add, 4, a.jpg and the options --x=10, --y=20. An unknown
// option, a repeated one or one without a value gives nullopt.
std::optional<Rs232Args> parse(const std::vector<std::string>& args)
{
    static const std::vector<std::string> known = {"--program", "--x",      "--y",  "--width",
                                                   "--height",  "--corner", "--gap"};
    Rs232Args parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i].rfind("--", 0) != 0) {
            parsed.words.push_back(args[i]);
            continue;
        }
        if (std::find(known.begin(), known.end(), args[i]) == known.end() || i + 1 >= args.size() ||
            parsed.options.count(args[i]) != 0) {
            return std::nullopt;
        }
        parsed.options[args[i]] = args[i + 1];
        // Steps over the value, which would otherwise be read again as a word or an option.
        ++i;
    }
    return parsed;
}

// Opens the program as the editor does when it opens.
int openProgram(const Rs232Args& args, rs232::CRS232IndexCtrl& list)
{
    tessel::CConsoleConfig config;
    config.Load();
    const std::string root = config.EffectiveRoot();
    std::optional<std::string> name;
    if (auto program = args.options.find("--program"); program != args.options.end()) {
        name = program->second;
        // The name has to pass this check before it is joined to a path below.
        if (const int status = CheckProgramName(*name)) {
            return status;
        }
        std::error_code error;
        // With an error_code, is_directory returns false on an error instead of throwing. No
        // separator is put between root and programs/, so root must end in one.
        if (!std::filesystem::is_directory(root + "programs/" + *name, error)) {
            return fail(ExitFailed, "no such program: " + *name);
        }
    }
    rs232::SetRootPath(root);
    rs232::RS232EditorSession session(list);
    if (!session.Open(name)) {
        return fail(ExitFailed, "no program is open; name one with --program");
    }
    std::error_code error;
    // Checked again for the name the session settled on, which the test above has not seen when
    // --program was left out.
    if (!std::filesystem::is_directory(rs232::GetRS232ProgramPath(), error)) {
        return fail(ExitFailed, "no such program: " + rs232::GetRS232ProgramName());
    }
    return ExitOk;
}

// {"program":NAME,"rows":[{"index":I,"file":F,"x":X,...}]}, the texts as the script holds them
int listRowsJson(const rs232::CRS232IndexCtrl& list)
{
    // Numbers stay strings here: a row at x 10 is written as "x":"10".
    QJsonArray rows;
    for (const rs232::RS232Row& row : list.Rows()) {
        rows.append(QJsonObject{{"index", JsonOutput::Text(row.index)},
                                {"file", JsonOutput::Text(row.file)},
                                {"x", JsonOutput::Text(row.x)},
                                {"y", JsonOutput::Text(row.y)},
                                {"w", JsonOutput::Text(row.w)},
                                {"h", JsonOutput::Text(row.h)},
                                {"alpha", JsonOutput::Text(row.a)}});
    }
    JsonOutput::Print(
        {{"program", JsonOutput::Text(rs232::GetRS232ProgramName())}, {"rows", rows}});
    return ExitOk;
}

int listRows(const rs232::CRS232IndexCtrl& list)
{
    std::cout << "Index\tFile\tX\tY\tW\tH\tAlpha\n";
    for (const rs232::RS232Row& row : list.Rows()) {
        std::cout << row.index << '\t' << row.file << '\t' << row.x << '\t' << row.y << '\t'
                  << row.w << '\t' << row.h << '\t' << row.a << '\n';
    }
    return ExitOk;
}

int addRow(const Rs232Args& args, rs232::CRS232IndexCtrl& list)
{
    const auto has = [&args](const char* name) { return args.options.count(name) != 0; };
    // A size alone also counts as custom placement, so --width 100 without --x and --y is a usage
    // error, as is mixing either group with --corner or --gap.
    const bool custom = has("--x") || has("--y") || has("--width") || has("--height");
    const bool simple = has("--corner") || has("--gap");
    if (args.words.size() != 3 || (custom && simple) || (custom && !(has("--x") && has("--y")))) {
        return fail(ExitUsage, kUsage);
    }
    static const std::map<std::string, int> corners = {
        {"top-left", rs232::SimplePlacement::TopLeft},
        {"top-right", rs232::SimplePlacement::TopRight},
        {"bottom-left", rs232::SimplePlacement::BottomLeft},
        {"bottom-right", rs232::SimplePlacement::BottomRight},
    };
    const std::string& index = args.words[1];
    // FindIndex gives a negative number for an absent index, so row 0 counts as found.
    if (list.FindIndex(index) >= 0) {
        return fail(ExitFailed, "index " + index + " is already in the table");
    }
    rs232::AddIndexForm form(list, true);
    // As Browse does: the picture's own size, unless told otherwise.
    if (!form.TakePicture(args.words[2])) {
        return ExitFailed;
    }
    form.index = index;
    if (custom) {
        form.x = args.options.at("--x");
        form.y = args.options.at("--y");
        // Width and height fall back separately: with only --width given, the height stays the one
        // the form holds after TakePicture.
        form.width = has("--width") ? args.options.at("--width") : form.width;
        form.height = has("--height") ? args.options.at("--height") : form.height;
    } else {
        // Reached with no placement options too; the corner is then top-left and the gap is the
        // form's own.
        form.placement = rs232::AddIndexForm::Placement::Simple;
        const auto corner =
            corners.find(has("--corner") ? args.options.at("--corner") : "top-left");
        if (corner == corners.end()) {
            return fail(ExitUsage, kUsage);
        }
        form.corner = corner->second;
        form.gap = has("--gap") ? args.options.at("--gap") : form.gap;
    }
    // A true result from Submit is not enough: if the row count has not changed, the command fails
    // and nothing is saved.
    const int before = list.RowCount();
    if (!form.Submit() || list.RowCount() == before) {
        return ExitFailed;
    }
    return list.SaveScript() ? ExitOk : ExitFailed;
}

int deleteRow(const Rs232Args& args, rs232::CRS232IndexCtrl& list)
{
    if (args.words.size() != 2) {
        return fail(ExitUsage, kUsage);
    }
    const int row = list.FindIndex(args.words[1]);
    if (row < 0) {
        return fail(ExitFailed, "no index " + args.words[1] + " in the table");
    }
    // Both calls take the row's position, so the picture goes first; after RemoveRow the same
    // number would mean another row or none.
    list.DeleteIndexPicture(row);
    list.RemoveRow(row);
    return list.SaveScript() ? ExitOk : ExitFailed;
}

// Unparsable arguments, an unknown action and extra words after list are refused before any
// program is opened.
int Rs232(const Invocation& invocation)
{
    const auto args = parse(invocation.args);
    if (!args || args->words.empty()) {
        return fail(ExitUsage, kUsage);
    }
    const std::string& action = args->words[0];
    if (action != "list" && action != "add" && action != "delete") {
        return fail(ExitUsage, kUsage);
    }
    if (action == "list" && args->words.size() != 1) {
        return fail(ExitUsage, kUsage);
    }
    rs232::CRS232IndexCtrl list;
    if (const int opened = openProgram(*args, list); opened != ExitOk) {
        return opened;
    }
    if (action == "list") {
        return invocation.options.json ? listRowsJson(list) : listRows(list);
    }
    return action == "add" ? addRow(*args, list) : deleteRow(*args, list);
}

} // namespace

// Commands for the RS232 index table.
void registerRs232Commands(CommandRegistry& registry)
{
    registry.add({"rs232", "rs232 list|add|delete ...",
                  "prints or edits the RS232 index table of the open program (see rs232 --help)",
                  false, Rs232, kUsage});
}

} // namespace halyardctl
