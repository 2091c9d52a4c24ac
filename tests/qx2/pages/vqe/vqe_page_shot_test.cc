// Effects-processor pages as they stand on the screen: the Mask page with
// its list of the two effect groups below the status grid and above the
// Mask buttons, inside the work area. The screen is compared with
// tests/qx2/refs/<name>.png (PANEL_WRITE_REFS=1 writes it).
#include "qx2/runtime/page.h"
#include "tests/qx2/support/pages_kit.h"
#include "tests/qx2/support/complete_system_kit.h"
#include "tests/qx2/support/top_menu_memory_kit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class VqePageShots : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        complete_system_kit::apply(notify);
    }
    void TearDown() override
    {
        complete_system_kit::undo();
        pages_kit::PageTest::TearDown();
    }
    top_menu_memory_kit::Memory top_menu_;
};

TEST_F(VqePageShots, MaskPageMatchesItsReference)
{
    open(0x41270000);
    for (int i = 0; i < 5; i++)
        tick(50);
    EXPECT_EQ(pages_kit::ref_diff(screen.surface(), 0, 0, 799, 599, "vqe_mask"), 0)
        << "the page differs from tests/qx2/refs/vqe_mask.png";
}

} // namespace
