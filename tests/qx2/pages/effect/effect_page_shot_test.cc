// The Effect pages as they stand on the screen: the Master Timeline Store
// page with its slot columns and layer tabs, its Edit grid with a chosen
// cell, the two-list Copy page with the arrow; the Effect 1-99 Attribute
// page with its region columns and the detail box, the Lock page and the
// Copy/Merge page with its two region buttons. Each screen is compared with
// tests/qx2/refs/<name>.png (PANEL_WRITE_REFS=1 writes them).
#include "qx2/draw/tdl.h"
#include "qx2/pages/effect/effect_pages.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/pages/effect/effect_kit.h"
#include "tests/qx2/support/top_menu_memory_kit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using effect_kit::choose;
using effect_kit::choose_none;
using effect_kit::effect_value;
using effect_kit::master_value;
using namespace effreg;

class EffectPageShots : public effect_kit::EffectFixture {
protected:
    void fill()
    {
        one_switcher();
        master_list_value(master_value(1, "OPENING", "", "", {{SLOT_ME1, 5}, {SLOT_ME1SUB, 6}, {SLOT_PP, 12}}));
        master_list_value(master_value(2, "LOCKED", "", "L", {{SLOT_ME2, 7}, {SLOT_PBUS, 3}}));
        master_list_value(master_value(3, "", "E", ""));
        choose_none(26);
        choose(26, 257, 2);
        choose(26, 273, 1);
        choose(26, 289, 1);
        effect_list("M/E-1", effect_value(1, false, "WIPE A", false, true, 45));
        effect_list("M/E-1", effect_value(2, false, "LOCKED", true));
        effect_list("M/E-1", effect_value(3, true, ""));
        effect_list("User2", effect_value(1, false, "WIPE A"));
        effect_list("User2", effect_value(3, false, "HELD"));
        effect_list("VQE2", effect_value(1, false, "WIPE A", true));
        effect_list("Dev3", effect_value(1, false, "WIPE A"));
        effect_list("M/E-2 Sub", effect_value(1, false, "WIPE A"));
        effect_list("GPI", effect_value(1, false, "WIPE A"));
        effect_list("VQE1", effect_value(4, false, "CH ONE"));
    }
    static void master_list_value(const std::string &v) { ASSERT_EQ(effreg::master_list_tly(v.c_str()), 0); }
    void show(uint32_t id)
    {
        open(id);
        for (int i = 0; i < 5; i++)
            tick(50);
    }
    top_menu_memory_kit::Memory top_menu_;
};

TEST_F(EffectPageShots, PagesMatchTheirReferences)
{
    struct Case {
        uint32_t page;
        const char *ref;
        void (*before)();
    } cases[] = {
        {0x62110000, "effect_mastertl_store", nullptr},
        {0x62110001, "effect_mastertl_edit", [] { lmsg(MSG_TOUCHDOWN, 125, 125); }},
        {0x62130000, "effect_mastertl_copy", nullptr},
        {0x62210000, "effect_attribute", nullptr},
        {0x62220000, "effect_lock", nullptr},
        {0x62230000, "effect_copy", nullptr},
    };
    fill();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ref);
        effreg::MasterListSel = 0;
        show(c.page);
        if (c.before) {
            c.before();
            for (int i = 0; i < 5; i++)
                tick(50);
        }
        EXPECT_EQ(pages_kit::ref_diff(screen.surface(), 0, 0, 799, 599, c.ref), 0)
            << "the page differs from tests/qx2/refs/" << c.ref << ".png";
    }
}

} // namespace
