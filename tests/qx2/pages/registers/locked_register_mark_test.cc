// A locked register on the Rename pages: its row shows the lock mark "L" in
// the list's mark column as the register list reports it, and the page does
// not refuse the rename itself (the switcher does, and the list keeps the
// old name).
#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/master_kit.h"
#include "tests/qx2/support/top_menu_memory_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using master_kit::master_value;
using master_kit::shotbox_value;

class LockedRegisterMark : public master_kit::PageFixture {
protected:
    top_menu_memory_kit::Memory top_menu_;
};

TEST_F(LockedRegisterMark, RenamePagesShowTheLockMarkOfRegisterTwo)
{
    struct Case {
        const char *what;
        uint32_t page;
        std::vector<std::string> lines; // register 2 locked, 3 unlocked
    } cases[] = {
        {"master snapshot",
         0x63170000,
         {"Snapshot@Master Snapshot@Store/Recall@List#" + master_value(2, "LOCKED", "", "L", {{0, 1}}),
          "Snapshot@Master Snapshot@Store/Recall@List#" + master_value(3, "FREE", "", "", {{0, 1}})}},
        {"shotbox",
         0x64170000,
         {"Shotbox@Register@Store/Recall@List#" + shotbox_value(2, "LOCKED", "L", "", {{0, "S012"}}),
          "Shotbox@Register@Store/Recall@List#" + shotbox_value(3, "FREE", "", "", {{0, "S012"}})}},
        {"snapshot",
         0x63270000,
         // Without a switcher the page shows the first effects processor's
         // region.
         {"Snapshot@Snapshot@Attribute@VQE1@List#2,LOCKED,L,,,,n",
          "Snapshot@Snapshot@Attribute@VQE1@List#3,FREE,,,,,n"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        open(c.page);
        for (const std::string &line : c.lines)
            notify(line);
        for (int i = 0; i < 3; i++)
            tick(50);
        ASSERT_NE(LS_GetData(1, 2, 1), nullptr);
        EXPECT_STREQ(LS_GetData(1, 1, 1), "LOCKED");
        EXPECT_STREQ(LS_GetData(1, 2, 1), "L");
        ASSERT_NE(LS_GetData(1, 2, 2), nullptr);
        EXPECT_STREQ(LS_GetData(1, 2, 2), "");
    }
}

} // namespace
