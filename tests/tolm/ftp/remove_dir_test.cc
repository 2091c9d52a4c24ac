// Removal of a local file or folder by its path: the path, a pattern
// included, reaches rm as one argument whatever blanks it holds.
#include <gtest/gtest.h>

#include "tests/tolm/support/tolm_kit.h"
#include "tolm/ftp/ftp_session.h"

TEST(RemoveDir, PathIsOneArgument)
{
    struct Row {
        const char *path;
        const char *gone;  // board path removed (or nullptr)
        const char *stays; // board path left in place
    } rows[] = {
        {"/mnt/data/keep x*", "/mnt/data/keep x*", "/mnt/data/keep/f"},
        {"/mnt/data/keep/*", nullptr, "/mnt/data/keep/f"},
        {"/mnt/data/two words", "/mnt/data/two words", "/mnt/data/keep/f"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.path);
        tolm_kit::RootScope rs;
        ASSERT_TRUE(rs.root.wrap_tool("/bin/rm"));
        rs.root.write("/mnt/data/keep/f", "x");
        rs.root.write("/mnt/data/keep x*", "literal");
        rs.root.write("/mnt/data/two words", "x");
        EXPECT_EQ(remove_dir(r.path), 0);
        if (r.gone) {
            EXPECT_FALSE(rs.root.exists(r.gone));
        }
        EXPECT_TRUE(rs.root.exists(r.stays));
    }
}
