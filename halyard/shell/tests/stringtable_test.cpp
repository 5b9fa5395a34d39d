/*
 * Checks the numbered message table: exact wording, the valid range of numbers, filling of
 * placeholders and translation. Lookups use static calls, and a small translator that turns texts
 * to capitals shows that they pass through Qt's translation on their way out.
 */
#include "halyard/shell/stringtable.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

TEST(HalyardStringTable, QuotedTextsAreExact)
{
    // The wording is compared character for character, odd spelling and double blanks included, so
    // tidying a text breaks this test.
    const std::pair<int, const char*> cases[] = {
        {6, "Start WEB Server at port %s with root is  %s false!"},
        {7, "Will you delete this file?"},
        {9, "File type not support"},
        {11, "Please open or create a program first"},
        {13, "The Program is already exist,do you  cover it?"},
        {15, "Please enter corect IP format"},
        {19, "There are no items in the Event slot!!"},
        {20, "Save OK!"},
        {21, "Create the program name file error"},
        {22, "The program has been changed.Would you like to save it?"},
    };
    for (const auto& [id, text] : cases) {
        EXPECT_EQ(halyard::StringTable::Text(id).toStdString(), text) << id;
    }
}

TEST(HalyardStringTable, EveryNumberInRangeHasTextAndNoneOutside)
{
    for (int id = halyard::StringTable::First; id <= halyard::StringTable::Last; ++id) {
        EXPECT_TRUE(halyard::StringTable::Has(id));
        EXPECT_FALSE(halyard::StringTable::Text(id).isEmpty()) << id;
    }
    EXPECT_EQ(halyard::StringTable::First, 1);
    EXPECT_EQ(halyard::StringTable::Last, 22);
    // 0 and 23 are the nearest numbers outside 1 to 22. Text gives an empty string for them, while
    // Source gives a null pointer, which callers must check for.
    EXPECT_TRUE(halyard::StringTable::Text(0).isEmpty());
    EXPECT_TRUE(halyard::StringTable::Text(23).isEmpty());
    EXPECT_EQ(halyard::StringTable::Source(23), nullptr);
}

TEST(HalyardStringTable, FillsThePlacesInOrder)
{
    // The first %s takes "8080" and the second the folder.
    EXPECT_EQ(halyard::StringTable::Text(6, {"8080", "/srv/vexo/"}),
              "Start WEB Server at port 8080 with root is  /srv/vexo/ false!");
}

// A translator that answers for the console's context only.
class Upper : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "halyard") != 0) {
            // A null string tells Qt that this translator has no answer, so texts of other
            // contexts stay unchanged.
            return {};
        }
        return QString::fromUtf8(source).toUpper();
    }
    // A QTranslator with no file loaded counts as empty, so this has to say otherwise.
    bool isEmpty() const override { return false; }
};

TEST(HalyardStringTable, TextsGoThroughTheTranslator)
{
    Upper upper;
    QCoreApplication::installTranslator(&upper);
    EXPECT_EQ(halyard::StringTable::Text(20), "SAVE OK!");
    // Removed before the last lookup, which must give the source text again: the translated one
    // may not be kept from the earlier call.
    QCoreApplication::removeTranslator(&upper);
    EXPECT_EQ(halyard::StringTable::Text(20), "Save OK!");
}

} // namespace
