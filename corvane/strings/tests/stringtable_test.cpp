/*
 * Checks the message table through the public StringTable calls: the exact stored wording, the two
 * ends of the number range, the filling of places and the passage through Qt's translator. The
 * tests that expect plain English rely on no translator for the corvane context being installed;
 * the last one installs its own and removes it again.
 */
#include "corvane/corvane.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

using corvane::StringTable;

namespace {

TEST(CorvaneStringTable, QuotedTextsAreExact)
{
    const std::pair<int, const char*> cases[] = {
        {9006, "Error: File or directory is not found!"},
        {9008, "Error:The file of \"%s\"  can not be opened !"},
        {9012, "Error: Such a  group doesn't exist !"},
        {9013, "The file of \"slist\"  can not be opened!"},
        {9018, "Vexodesk"},
        {9021, "The vaule of %s could not be empty!"},
        {9023, "The length of the password should be 6 characters at least!"},
        {9031, "The Clinet is rebooting!"},
        {9032, "The client time is   : %s\n"},
        {9039, "The password is wrong!!"},
        {9040, "Please keyin the destination file or folder!"},
    };
    for (const auto& [id, text] : cases) {
        EXPECT_EQ(StringTable::Text(id).toStdString(), text) << id;
    }
}

TEST(CorvaneStringTable, EveryNumberInRangeHasTextAndNoneOutside)
{
    EXPECT_EQ(StringTable::First, 9006);
    EXPECT_EQ(StringTable::Last, 9041);
    for (int id = StringTable::First; id <= StringTable::Last; ++id) {
        EXPECT_FALSE(StringTable::Text(id).isEmpty()) << id;
    }
    // 9005 and 9042 are the first numbers past either end, where an off-by-one in the range check
    // would show.
    EXPECT_FALSE(StringTable::Has(9005));
    EXPECT_TRUE(StringTable::Text(9042).isEmpty());
    EXPECT_EQ(StringTable::Source(9005), nullptr);
}

TEST(CorvaneStringTable, FillReplacesPlacesLeftToRight)
{
    const struct
    {
        const char* text;
        QStringList values;
        const char* expected;
    } cases[] = {
        {"Can not connect to client %s !", {"lobby"}, "Can not connect to client lobby !"},
        {"%s and %d", {"a", "7"}, "a and 7"},
        {"100%% sure %s", {"x"}, "100% sure x"},
        {"missing %s", {}, "missing "},
        {"trailing %", {}, "trailing %"},
        {"%s", {"%s"}, "%s"}, // a value is never read as a place
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringTable::Fill(c.text, c.values).toStdString(), c.expected) << c.text;
    }
    // Runs lookup and filling together, on a text taken from the table by its number.
    EXPECT_EQ(StringTable::Text(9029, {"10.0.0.7"}), "Can not connect to client 10.0.0.7 !");
}

class Marker : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string tells Qt that this translator has no entry, so texts of other contexts
        // stay untouched; the brackets show which texts came through here.
        return qstrcmp(context, "corvane") == 0 ? QStringLiteral("<%1>").arg(source) : QString();
    }
    bool isEmpty() const override { return false; }
};

TEST(CorvaneStringTable, TextsGoThroughTheTranslator)
{
    Marker marker;
    QCoreApplication::installTranslator(&marker);
    EXPECT_EQ(StringTable::Text(9028), "<File transfer complete!>");
    QCoreApplication::removeTranslator(&marker);
    // The plain English is back at once, which shows that each call asks the translator anew and
    // no translated text is cached.
    EXPECT_EQ(StringTable::Text(9028), "File transfer complete!");
}

} // namespace
