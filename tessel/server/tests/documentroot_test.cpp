/*
 * Runs a table of request targets through DocumentRoot::RelativePath, which is static and works on
 * the text alone, so no folder or file is needed.
 */
#include "tessel/server/documentroot.h"

#include <gtest/gtest.h>

using tessel::server::DocumentRoot;

TEST(DocumentRoot, RelativePathsAndRefusals)
{
    // The rows come in contrasts: "/Dsp.ini" is refused at the top but allowed inside programs,
    // and information.ini is refused only directly inside a group's folder. "information.ini~" is
    // refused because it begins with the protected name, "old-information.ini" is not.
    const struct
    {
        // A string_view with an explicit length can carry a null byte, as the last two rows do
        // with 10 bytes each.
        std::string_view target;
        const char* relative; // null: refused
    } rows[] = {
        {"/", ""},
        {"/media_db/video/a.mpg", "media_db/video/a.mpg"},
        {"//media_db//video/", "media_db/video"},
        {"/programs/G/config.ini", "programs/G/config.ini"},
        {"/logo.jpg", "logo.jpg"},
        {"/programs/Dsp.ini", "programs/Dsp.ini"},
        {"/programs/G/information.ini", nullptr},
        {"//programs//G/Information.INI", nullptr},
        {"/information.ini", "information.ini"},
        {"/programs/information.ini", "programs/information.ini"},
        {"/programs/G/sub/information.ini", "programs/G/sub/information.ini"},
        {"/programs/G/information.ini~", nullptr},
        {"/programs/G/old-information.ini", "programs/G/old-information.ini"},
        {"/Dsp.ini", nullptr},
        {"/dsp.INI", nullptr},
        {"//config.ini", nullptr},
        {"/registry.ini", nullptr},
        {"/Group.dsp", nullptr},
        {"/_programfile.txt", nullptr},
        {"/.hidden", nullptr},
        {"/programs/.git/config", nullptr},
        {"/../secret.txt", nullptr},
        {"/programs/../Dsp.ini", nullptr},
        {"/programs/..", nullptr},
        {"/./Dsp.ini", nullptr},
        {"/a/b/../../x", nullptr},
        {std::string_view("/Dsp.ini\0x", 10), nullptr},
        {std::string_view("/logo.jpg\0", 10), nullptr},
    };
    for (const auto& row : rows) {
        std::string relative;
        const bool allowed = DocumentRoot::RelativePath(row.target, relative);
        EXPECT_EQ(allowed, row.relative != nullptr) << row.target;
        // A refused row has a null pointer here, which must not be compared with a std::string.
        if (allowed && row.relative != nullptr) {
            EXPECT_EQ(relative, row.relative) << row.target;
        }
    }
}
