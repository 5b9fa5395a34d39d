/*
 * Turns workspace files on disk into text or JSON on standard output for three commands of the
 * tool. Each handler checks its arguments, loads one file through InitListReadOnly, then prints
 * what the loaded object reports and returns an exit code. Usage errors return through fail with
 * ExitUsage and failed reads with ExitFailed, in both cases before any result is printed. The
 * handlers share no mutable state and are reachable from outside only through the registration
 * function at the end.
 */
#include "tools/halyardctl/commandregistry.h"
#include "tools/halyardctl/jsonoutput.h"

#include "corvane/groups/cdspgroup.h"
#include "corvane/schedule/schlistdate.h"
#include "corvane/schedule/slistreading.h"
#include "tessel/lists/cmylist.h"
#include "tessel/lists/keyorders.h"

#include <filesystem>
#include <iostream>
#include <map>

namespace halyardctl {
namespace {

std::string InFolder(const std::string& folder, const char* name)
{
    // The path operator adds a separator only where one is needed, so "ws" and "ws/" both lead to
    // the same file.
    return (std::filesystem::path(folder) / name).string();
}

// {"groups":[{"name":G,"clients":[{"name":N,"ip":IP}]}]}
int GroupsJson(const CDspGroup& store, const std::vector<std::string>& groups)
{
    QJsonArray array;
    // g serves both as position in groups and as the store's group index, so groups must stay in
    // the order GetGroups filled it, unsorted and unfiltered.
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::vector<std::string> names;
        std::vector<std::string> ips;
        // The last argument selects the column: 0 fills names, 1 fills addresses. The loop below
        // counts names only, so both calls must yield equally many entries in the same order.
        store.GetClientArray(static_cast<int>(g), names, 0);
        store.GetClientArray(static_cast<int>(g), ips, 1);
        QJsonArray clients;
        for (std::size_t c = 0; c < names.size(); ++c) {
            clients.append(QJsonObject{{"name", JsonOutput::Text(names[c])},
                                       {"ip", JsonOutput::Text(ips[c])}});
        }
        array.append(QJsonObject{{"name", JsonOutput::Text(groups[g])}, {"clients", clients}});
    }
    JsonOutput::Print({{"groups", array}});
    return ExitOk;
}

int Groups(const Invocation& invocation)
{
    if (invocation.args.size() != 1) {
        return fail(ExitUsage, "usage: groups ROOT");
    }
    const std::string& root = invocation.args[0];
    std::error_code error;
    // The error_code overload does not throw, so a missing or inaccessible path takes the same
    // branch as a plain file.
    if (!std::filesystem::is_directory(root, error)) {
        return fail(ExitFailed, "not a folder: " + root);
    }
    // A workspace without Group.dsp simply has no groups; one that cannot
    // be read is not taken for an empty one. Read-only: nothing is written.
    CDspGroup store;
    store.SetFileName(InFolder(root, "Group.dsp"));
    // Here -3 counts as a failure only when the file exists; with no file, the run goes on and
    // prints an empty result.
    if (store.InitListReadOnly() == -3 && std::filesystem::exists(store.GetFileName(), error)) {
        return fail(ExitFailed, "cannot read " + store.GetFileName() + ": " + store.GetReadError());
    }
    std::vector<std::string> groups;
    store.GetGroups(groups);
    if (invocation.options.json) {
        return GroupsJson(store, groups);
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::vector<std::string> names;
        std::vector<std::string> ips;
        store.GetClientArray(static_cast<int>(g), names, 0);
        store.GetClientArray(static_cast<int>(g), ips, 1);
        // A group G with two clients becomes "G N1=IP1 N2=IP2"; one without clients prints just
        // its name.
        std::string line = groups[g];
        for (std::size_t c = 0; c < names.size(); ++c) {
            line += " " + names[c] + "=" + ips[c];
        }
        std::cout << line << '\n';
    }
    return ExitOk;
}

int List(const Invocation& invocation)
{
    // Built once, on the first call. It holds addresses, not copies, so the KeyOrder objects must
    // outlive it.
    static const std::map<std::string, const KeyOrder*> orders{
        {"video", &keyorders::Video()},     {"picture", &keyorders::Picture()},
        {"message", &keyorders::Message()}, {"im", &keyorders::InstantMessage()},
        {"color", &keyorders::Color()},     {"schedule", &keyorders::Schedule()},
    };
    // Stays null without --order, and FileText is then called with null. If the option is
    // repeated, the last one wins.
    const KeyOrder* order = nullptr;
    std::string file;
    const auto& args = invocation.args;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--order") {
            if (i + 1 >= args.size()) {
                return fail(ExitUsage, "--order needs video|picture|message|im|color|schedule");
            }
            // The increment consumes the value so it is not taken for FILE: in "a --order im", i
            // moves from 1 to 2 and the loop ends.
            const auto found = orders.find(args[++i]);
            if (found == orders.end()) {
                return fail(ExitUsage, "unknown order: " + args[i]);
            }
            order = found->second;
        } else if (file.empty()) {
            file = args[i];
        } else {
            return fail(ExitUsage, "usage: list FILE [--order ORDER]");
        }
    }
    // Also reached when FILE was given as an empty string.
    if (file.empty()) {
        return fail(ExitUsage, "usage: list FILE [--order ORDER]");
    }
    CMyList list(file);
    if (list.InitListReadOnly() == -3) {
        return fail(ExitFailed, "cannot read " + file + ": " + list.GetReadError());
    }
    const std::string text = list.FileText(order);
    // Written by length, so embedded zero bytes survive and no newline is added to the content.
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cout.flush();
    return ExitOk;
}

int Schedule(const Invocation& invocation)
{
    if (invocation.args.size() != 1) {
        return fail(ExitUsage, "usage: schedule FOLDER");
    }
    SchListDate list;
    list.SetFileName(InFolder(invocation.args[0], "slist"));
    // Unlike in Groups, -3 is an error here whether or not the file exists.
    if (list.InitListReadOnly() == -3) {
        return fail(ExitFailed, "cannot read " + list.GetFileName() + ": " + list.GetReadError());
    }
    SlistReading reading;
    // A file that loads but cannot be interpreted is reported on standard output, yet the exit
    // code still signals failure.
    if (!reading.Interpret(list)) {
        std::cout << "malformed\n";
        return ExitFailed;
    }
    // Puts "-" for an empty default so the line keeps its field count, as in "default V - - MODE".
    const auto name = [](const std::string& list) { return list.empty() ? "-" : list; };
    std::cout << "default " << name(reading.DefaultVideo()) << ' ' << name(reading.DefaultPicture())
              << ' ' << name(reading.DefaultMessage()) << ' ' << reading.DefaultMode() << '\n';
    std::cout << "weekly " << reading.Weekly() << '\n';
    for (const auto& slot : reading.Slots()) {
        std::cout << "slot " << SlistReading::FormatTimeOfDay(slot.start, false) << ' '
                  << SlistReading::FormatTimeOfDay(slot.end, false) << ' ' << slot.video << ' '
                  << slot.picture << ' ' << slot.message << ' ' << slot.mode << '\n';
    }
    return ExitOk;
}

} // namespace

// The usage texts here are separate from those the handlers pass to fail, so a syntax change must
// be made in both places.
void registerWorkspaceCommands(CommandRegistry& registry)
{
    registry.add({"groups", "groups ROOT",
                  "every group of ROOT/Group.dsp with its clients as NAME=IP, one per line", false,
                  Groups});
    registry.add({"list", "list FILE [--order video|picture|message|im|color|schedule]",
                  "the bytes that saving FILE as a record list would write", false, List});
    registry.add({"schedule", "schedule FOLDER", "how the slist of a program folder reads", false,
                  Schedule});
}

} // namespace halyardctl
