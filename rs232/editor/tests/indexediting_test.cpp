// Adding, editing and deleting indexes: stored names, picture copies and the
// simple placement from the program's screen size.

#include "rs232/editor/addindexform.h"
#include "rs232/editor/indexpicturecopier.h"
#include "rs232/editor/simpleplacement.h"
#include "rs232/editor/tests/editorfixture.h"

using namespace rs232;

namespace {

using IndexEditing = EditorFixture;

// The stored name is program name, index and the extension of the source: Lobby, 3 and .jpg. The
// copy must equal the source byte for byte.
TEST_F(IndexEditing, AddCopiesThePictureUnderItsStoredName)
{
    const std::string source = picture("logo.jpg", 40, 30);
    ASSERT_TRUE(list.AddIndex("3", source, "1", "2", "40", "30", "255"));
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_EQ(list.Rows()[0], (RS232Row{"3", "Lobby3.jpg", "1", "2", "40", "30", "255"}));
    EXPECT_EQ(read(pictures / "Lobby3.jpg"), read(source));

    // Failures leave the list as it was.
    EXPECT_FALSE(list.AddIndex("4", "", "0", "0", "1", "1", "255"));
    // A source that does not exist gives two messages, "failed" and then "Add Picture Error!",
    // which is why three refused adds leave four texts.
    EXPECT_FALSE(list.AddIndex("5", (home / "none.jpg").string(), "0", "0", "1", "1", "255"));
    // 32 characters are one more than kIndexLimit allows, so the row could not be read back.
    EXPECT_FALSE(list.AddIndex(std::string(32, '6'), source, "0", "0", "1", "1", "255"));
    EXPECT_EQ(list.RowCount(), 1);
    EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{
                                   "Please enter the picture file",
                                   "failed",
                                   "Add Picture Error!",
                                   "The index cannot be kept: the value of index= is longer "
                                   "than 31 characters.",
                               }));
    EXPECT_EQ(prompts.Prompts()[1].caption, "information");
}

TEST_F(IndexEditing, StoredNameWithABlankIsRefused)
{
    // The reader stops a value at a blank: such a row would come back as
    // another picture, so it is not added at all.
    rs232::SetRS232ProgramName("Main Hall");
    // The list takes over the new program name here; without this call it would go on building
    // names with Lobby.
    list.RefreshProgram();
    // The folder a.b holds a dot too. The extension must come from the last path component, so a
    // source named logo without one gives no extension at all.
    EXPECT_EQ(list.StoredName("3", "/x/a.b/logo.jpg"), "Main Hall3.jpg");
    EXPECT_EQ(list.StoredName("3", "/x/a.b/logo"), "Main Hall3");
    EXPECT_FALSE(list.AddIndex("3", picture("logo.jpg", 4, 4), "0", "0", "4", "4", "255"));
    EXPECT_EQ(list.RowCount(), 0);
    // A refused row must not leave its picture behind in the store.
    EXPECT_FALSE(std::filesystem::exists(pictures / "Main Hall3.jpg"));
    EXPECT_EQ(prompts.Texts(),
              std::vector<std::string>{"The index cannot be kept: the value of f= holds a blank."});
}

TEST_F(IndexEditing, CopyReportsProgressAndCanBeCancelled)
{
    const std::string source = picture("big.bmp", 400, 300); // some 480 KB: several pieces
    std::vector<std::int64_t> seen;
    // The callback's result decides whether copying goes on. The first call sees one entry and
    // returns true; the second sees two and returns false, which cancels the copy.
    IndexPictureCopier::SetProgress([&seen](std::int64_t done, std::int64_t) {
        seen.push_back(done);
        return seen.size() < 2;
    });
    EXPECT_FALSE(list.CopyIndexPicture(source, "Lobby9.bmp"));
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"cancel"});
    EXPECT_FALSE(std::filesystem::exists(pictures / "Lobby9.bmp")) << "nothing half-copied";
    // Counting the folder's entries also catches a partial copy left under some other name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pictures), {}), 0);

    IndexPictureCopier::SetProgress([](std::int64_t, std::int64_t) { return true; });
    seen.clear();
    EXPECT_TRUE(list.CopyIndexPicture(source, "Lobby9.bmp"));
    // The callback is set on the class and not on the list, so it would outlast this test if it
    // were not cleared.
    IndexPictureCopier::SetProgress({});
    EXPECT_EQ(read(pictures / "Lobby9.bmp"), read(source));
    // A picture of that name is replaced only when the operator says so.
    prompts.Plan(tessel::PromptAnswer::No);
    // The answer No, planned above, goes to the question about replacing Lobby9.bmp; the copy then
    // counts as failed and the old bytes stay.
    EXPECT_FALSE(list.CopyIndexPicture(picture("other.bmp", 2, 2), "Lobby9.bmp"));
    EXPECT_EQ(read(pictures / "Lobby9.bmp"), read(source));
}

TEST_F(IndexEditing, EditKeepsTheStoredPictureAndDeleteTakesTheJpg)
{
    list.AppendRow({"1", "Lobby1.bmp", "0", "0", "1", "1", "255"});
    list.AppendRow({"2", "Lobby2.jpg", "0", "0", "1", "1", "255"});
    list.SetCurrentRow(1);
    // Editing changes the index and the numbers but not the stored name, so the row with index 7
    // still points to Lobby2.jpg. The picture argument is not stored and need not exist, yet an
    // empty one is refused below.
    ASSERT_TRUE(list.EditIndex("7", "ignored.png", "5", "6", "7", "8", "9"));
    EXPECT_EQ(list.Rows()[1], (RS232Row{"7", "Lobby2.jpg", "5", "6", "7", "8", "9"}));
    EXPECT_FALSE(list.EditIndex("7", "", "5", "6", "7", "8", "9"));

    // Always program name + index + ".jpg": a .bmp stays.
    write(pictures / "Lobby1.bmp", "bmp");
    write(pictures / "Lobby1.jpg", "jpg");
    // Row 0 names Lobby1.bmp, but the name to delete is put together from the program name and
    // index 1, giving Lobby1.jpg.
    list.DeleteIndexPicture(0);
    EXPECT_TRUE(std::filesystem::exists(pictures / "Lobby1.bmp"));
    EXPECT_FALSE(std::filesystem::exists(pictures / "Lobby1.jpg"));
    list.DeleteIndexPicture(0); // missing: not reported
    list.DeleteIndexPicture(5); // no such row
    // The one message comes from the edit with an empty picture; the deletions that found nothing
    // stayed silent.
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Please enter the picture file"});
}

// Checks Place on a 1024 x 768 screen, then the reading of the screen size from config.ini.
TEST_F(IndexEditing, SimplePlacementCorners)
{
    struct Case
    {
        int corner;
        int w;
        int h;
        int gap;
        std::optional<SimplePlacement::Position> at;
    };
    const SimplePlacement::Screen screen{1024, 768};
    // A width of 1100 gives x = 1024 - 1100 - 10 = -86, so there is no position, while a picture
    // of exactly the screen's size fits at 0, 0. A gap of -1 makes x and y negative even at the
    // top left. In the last case x is 1024 - 2147483647 - 2147483647 = -4294966270, which an int
    // cannot hold; the 64-bit sum keeps it negative.
    const std::vector<Case> cases = {
        {SimplePlacement::TopLeft, 200, 100, 10, SimplePlacement::Position{10, 10}},
        {-1, 200, 100, 10, SimplePlacement::Position{10, 10}},
        {SimplePlacement::TopRight, 200, 100, 10, SimplePlacement::Position{814, 10}},
        {SimplePlacement::BottomLeft, 200, 100, 10, SimplePlacement::Position{10, 658}},
        {SimplePlacement::BottomRight, 200, 100, 10, SimplePlacement::Position{814, 658}},
        {SimplePlacement::BottomRight, 1100, 100, 10, std::nullopt},
        {SimplePlacement::BottomRight, 1024, 768, 0, SimplePlacement::Position{0, 0}},
        {SimplePlacement::TopLeft, 200, 100, -1, std::nullopt},
        {SimplePlacement::BottomRight, INT32_MAX, 1, INT32_MAX, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto at = SimplePlacement::Place(c.corner, screen, c.w, c.h, c.gap);
        // Both sides must agree before either optional is read; the cases without a position end
        // with this check.
        ASSERT_EQ(at.has_value(), c.at.has_value()) << c.corner << " " << c.w;
        if (at) {
            EXPECT_EQ(at->x, c.at->x) << c.corner;
            EXPECT_EQ(at->y, c.at->y) << c.corner;
        }
    }
    // The last lines of each key count.
    write(program / "config.ini", "OSD_W=800\r\nOSD_H=600\r\n  OSD_W=1920\r\nOSD_H=1080 \r\n");
    // Each key stands twice and the later line wins. The indented OSD_W line counts because
    // leading blanks are skipped, and the blank after 1080 ends its token. From here on the name
    // read hides the fixture's function.
    const auto read = SimplePlacement::ReadScreen((program / "config.ini").string());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 1920);
    EXPECT_EQ(read->height, 1080);
    EXPECT_FALSE(SimplePlacement::ReadScreen((program / "none.ini").string()));
}

// Submits the add form three times: one that fits, one too wide for the screen, and one with
// config.ini gone.
TEST_F(IndexEditing, SimpleAddBottomRightAndAPictureTooLarge)
{
    const std::string source = picture("logo.jpg", 200, 100);
    AddIndexForm form(list, true);
    EXPECT_EQ(form.Title(), "Add index--Lobby");
    EXPECT_EQ(form.index, "index");
    // Taking a picture fills width and height from the image, and simple placement then calculates
    // with them.
    ASSERT_TRUE(form.TakePicture(source));
    EXPECT_EQ(form.width, "200");
    EXPECT_EQ(form.height, "100");
    form.index = "4";
    form.placement = AddIndexForm::Placement::Simple;
    form.corner = SimplePlacement::BottomRight;
    EXPECT_TRUE(form.Submit());
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_EQ(list.Rows()[0], (RS232Row{"4", "Lobby4.jpg", "814", "658", "200", "100", "255"}));
    // Submit writes the calculated position back into the form, so form and row agree.
    EXPECT_EQ(form.x, "814");
    EXPECT_EQ(form.y, "658");
    EXPECT_TRUE(std::filesystem::exists(pictures / "Lobby4.jpg"));

    AddIndexForm wide(list, true);
    ASSERT_TRUE(wide.TakePicture(picture("wide.jpg", 1100, 100)));
    wide.index = "5";
    wide.placement = AddIndexForm::Placement::Simple;
    wide.corner = SimplePlacement::BottomRight;
    // x would be 1024 - 1100 - 10 = -86, so Place gives no position. Both the row and the copied
    // picture must be gone afterwards.
    EXPECT_FALSE(wide.Submit()) << "the window stays open";
    EXPECT_EQ(list.RowCount(), 1) << "the row added first is gone again";
    EXPECT_FALSE(std::filesystem::exists(pictures / "Lobby5.jpg"));

    std::filesystem::remove(program / "config.ini");
    // ReadScreen gives nullopt without the file, so this submit fails with its own message and the
    // list keeps its one row.
    EXPECT_FALSE(form.Submit());
    EXPECT_EQ(list.RowCount(), 1);
    EXPECT_EQ(prompts.Texts(),
              (std::vector<std::string>{"Image is too large to paste", "Config.ini not found"}));
}

TEST_F(IndexEditing, SimpleEditPlacesTheCurrentRow)
{
    list.AppendRow({"1", "Lobby1.jpg", "0", "0", "200", "100", "255"});
    list.SetCurrentRow(0);
    // The edit form takes its values from the current row when it is constructed, so SetCurrentRow
    // has to come first.
    AddIndexForm form(list, false);
    EXPECT_EQ(form.file, "Lobby1.jpg");
    form.placement = AddIndexForm::Placement::Simple;
    form.corner = SimplePlacement::TopRight;
    form.gap = "4";
    EXPECT_TRUE(form.Submit());
    // x = 1024 - 200 - 4 = 820, and y is the gap itself. The size comes from the row; Lobby1.jpg
    // does not exist in the store, so a simple edit does not depend on the file.
    EXPECT_EQ(list.Rows()[0], (RS232Row{"1", "Lobby1.jpg", "820", "4", "200", "100", "255"}));
}

// The extension .jpg is not enough: the content has to load as an image. After a refusal the form
// keeps its empty file and zero width.
TEST_F(IndexEditing, BrowseRefusesWhatIsNoPicture)
{
    write(home / "broken.jpg", "not a picture");
    AddIndexForm form(list, true);
    EXPECT_FALSE(form.TakePicture((home / "broken.jpg").string()));
    EXPECT_EQ(form.file, "");
    EXPECT_EQ(form.width, "0");
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Image File Error\n"});
}

} // namespace
