// The register pages as they stand on the screen: the master snapshot
// Store/Recall and Lock pages with their list of rows, its scroll bar and
// its Block/ALL buttons in the work area above the layer tabs; the snapshot
// Copy page with both lists and the arrow between them; the M/E misc
// snapshot pane inside the work area with the knob column left empty.
// Each screen is compared with tests/qx2/refs/<name>.png (PANEL_WRITE_REFS=1
// writes them).
#include "qx2/draw/tdl.h"
#include "qx2/pages/registers/masterss.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/master_kit.h"
#include "tests/qx2/support/top_menu_memory_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using master_kit::master_value;

std::string snapshot_list(const char *region, const std::string &value)
{
    return std::string("Snapshot@Snapshot@Attribute@") + region + "@List#" + value;
}

class RegisterPageShots : public master_kit::PageFixture {
protected:
    void fill()
    {
        notify("Snapshot@Master Snapshot@Store/Recall@List#" + master_value(1, "OPENING", "", "", {{0, 5}, {21, 6}}));
        notify("Snapshot@Master Snapshot@Store/Recall@List#" + master_value(2, "LOCKED", "", "L", {{1, 7}}));
        notify("Snapshot@Master Snapshot@Store/Recall@List#" + master_value(3, "", "E", ""));
        for (const char *region : {"M/E-1", "VQE1"}) {
            notify(snapshot_list(region, "1,OPENING,,,30,,n"));
            notify(snapshot_list(region, "2,LOCKED,L,,,,n"));
            notify(snapshot_list(region, "7,NEWS,,,,,n"));
        }
    }
    void show(uint32_t id)
    {
        open(id);
        for (int i = 0; i < 5; i++)
            tick(50);
    }
    top_menu_memory_kit::Memory top_menu_;
};

TEST_F(RegisterPageShots, PagesMatchTheirReferences)
{
    struct Case {
        uint32_t page;
        const char *ref;
    } cases[] = {
        {0x63110000, "register_master_store"},
        {0x63120000, "register_master_lock"},
        {0x63230000, "register_snapshot_copy"},
        {0x11770000, "register_me1_misc_snapshot"},
    };
    fill();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ref);
        show(c.page);
        EXPECT_EQ(pages_kit::ref_diff(screen.surface(), 0, 0, 799, 599, c.ref), 0)
            << "the page differs from tests/qx2/refs/" << c.ref << ".png";
    }
}

} // namespace
