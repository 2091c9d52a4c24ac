// The pages of a bank's Misc branch in the page table: each bank page has
// the bank's side column on its Misc entry and the Misc tabs with its own
// tab selected; Transition, Video Process and Key Assign also the Misc
// status boxes, Clip Transition the clip transition's boxes, the Sub
// Transition pages the transition box alone. The SUB side's Snapshot and
// Clip pages carry the bank column and the SUB side's Misc tabs, whose
// tabs lead to the SUB side's pages of their names.
#include "qx2/draw/gfx.h"
#include "qx2/framemem/pc_fm2.h"
#include "qx2/objects/hfvf.h"
#include "qx2/objects/st_me_misc.h"
#include "qx2/pages/me/me_key.h"
#include "qx2/pages/me/me_misc_keyassign.h"
#include "qx2/pages/me/st_me_cliptrans.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

const PageSlot *slot(const PageTable *row, int kind)
{
    for (int s = 0; s < 8 && row->slots[s].kind > 0; s++)
        if (row->slots[s].kind == kind)
            return &row->slots[s];
    return nullptr;
}

const PageTable *row_of(uint32_t id)
{
    for (const PageTable *p = PageTableRows; p->id != 0xFFFFFFFFu; p++)
        if (p->id == id)
            return p;
    return nullptr;
}

TEST(MiscPageRows, BankPagesHaveTheColumnTheTabsAndTheStatusBoxes)
{
    const ColumnDef *columns[4] = {vf_me1, vf_me2, vf_me3, vf_pp};
    struct Page {
        uint32_t page; // of M/E-1
        const TabDef *tabs;
        int tab;
        const StatusDef *status; // null: none
    };
    const Page pages[] = {
        {0x11710000, hf_me_misc, 1, st_me_misc},     {0x11720000, hf_me_misc, 2, st_me_misc},
        {0x11750000, hf_me_misc, 5, st_me_misc},     {0x11760000, hf_me_misc, 6, st_me_misc_cliptrans},
        {0x11760001, hf_me_misc, 6, nullptr},        {0x11770000, hf_me_misc, 7, nullptr},
        {0x15760001, hf_me_misc_sub, 6, nullptr},    {0x15770000, hf_me_misc_sub, 7, nullptr},
    };
    for (const Page &p : pages)
        for (uint32_t bank = 0; bank < 4; bank++) {
            uint32_t id = p.page + (bank << 24);
            const PageTable *row = row_of(id);
            ASSERT_NE(row, nullptr) << std::hex << id;
            const PageSlot *vf = slot(row, OBJ_VF), *hf = slot(row, OBJ_HF), *st = slot(row, OBJ_ST);
            ASSERT_NE(vf, nullptr) << std::hex << id;
            EXPECT_EQ(vf->def, columns[bank]) << std::hex << id;
            EXPECT_EQ(vf->arg, 7) << std::hex << id;
            ASSERT_NE(hf, nullptr) << std::hex << id;
            EXPECT_EQ(hf->def, p.tabs) << std::hex << id;
            EXPECT_EQ(hf->arg, p.tab) << std::hex << id;
            if (p.status) {
                ASSERT_NE(st, nullptr) << std::hex << id;
                EXPECT_EQ(st->def, p.status) << std::hex << id;
            } else {
                EXPECT_EQ(st, nullptr) << std::hex << id;
            }
        }
}

TEST(MiscPageRows, SubTransitionPagesShowTheTransitionBox)
{
    for (uint32_t id : {0x15710000u, 0x16710000u, 0x17710000u, 0x18710000u}) {
        const PageTable *row = row_of(id);
        ASSERT_NE(row, nullptr) << std::hex << id;
        const PageSlot *st = slot(row, OBJ_ST);
        ASSERT_NE(st, nullptr) << std::hex << id;
        EXPECT_EQ(st->def, st_me_misc_sub) << std::hex << id;
    }
}

// The Clip pages carry the clip recall page's objects after the bank
// column and the Misc tabs, under the Clip Transition path.
TEST(MiscPageRows, ClipPagesAreTheClipRecallPageInTheBanksMiscMenu)
{
    const char *const banks[4] = {"M/E-1", "M/E-2", "M/E-3", "PGM/PST"};
    for (uint32_t sub : {0u, 0x04000000u})
        for (uint32_t bank = 0; bank < 4; bank++) {
            uint32_t id = 0x11760001 + sub + (bank << 24);
            const PageTable *row = row_of(id);
            ASSERT_NE(row, nullptr) << std::hex << id;
            EXPECT_STREQ(row->path[0], banks[bank]) << std::hex << id;
            EXPECT_STREQ(row->path[1], "Misc");
            EXPECT_STREQ(row->path[2], "Clip Transition");
            EXPECT_STREQ(row->path[3], "Clip");
            const PageSlot *bt = slot(row, OBJ_BT), *ls = slot(row, OBJ_LS), *nb = slot(row, OBJ_NB),
                           *fm = slot(row, OBJ_FM2), *pc = slot(row, OBJ_PC);
            ASSERT_TRUE(bt && ls && nb && fm && pc) << std::hex << id;
            EXPECT_EQ(bt->def, bt_fmem2_clip_recall);
            EXPECT_EQ(ls->def, ls_fmem2_clip_recall);
            EXPECT_EQ(nb->def, nb_fmem2_clip_recall);
            EXPECT_EQ(fm->def, fm_fmem2_clip_recall);
            EXPECT_EQ(pc->def, &pc_fmem2_clip_recall);
            // In the order of the clip recall page, after the frame.
            EXPECT_EQ(row->slots[0].kind, OBJ_BA);
            EXPECT_EQ(row->slots[1].kind, OBJ_VF);
            EXPECT_EQ(row->slots[2].kind, OBJ_HF);
            EXPECT_EQ(row->slots[3].kind, OBJ_BT);
            EXPECT_EQ(row->slots[7].kind, OBJ_PC);
        }
}

// The SUB side's Misc tabs as a SUB page builds them: Transition, Clip
// Transition and Snapshot lead to the SUB side's pages of the page's bank;
// the places of the main side's Video Process, Key Priority, Next Key
// Priority and Key Assign stay blank and take no touch; Clip Transition
// goes where clip transitions are not available, as on the main side.
class SubMiscTabs : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        Objects_Reset();
        ASSERT_TRUE(menu_kit::link_graphics());
        // The rule tests of the tab row put tables of their own under the
        // name and withdraw them: the program's table is named at start-up.
        HF_RegisterTable("hf_me_misc_sub", hf_me_misc_sub);
    }
    void TearDown() override
    {
        HF_Create(nullptr, 0);
        Objects_Reset();
        GFX_Reset();
        SYS_FmemV6 = 0;
        menu_kit::reset_runtime();
    }
    // Builds the tabs on SUB Snapshot page `id` and touches tab `tab`: the
    // page requested, 0 for none.
    static uint32_t touch(uint32_t id, int tab)
    {
        const PageTable *row = row_of(id);
        EXPECT_NE(row, nullptr) << std::hex << id;
        if (!row)
            return 0;
        GL_NowPage = id;
        GL_NowTree = row->path;
        HF_Create(hf_me_misc_sub, 7);
        GL_CreatePage = 0;
        HF_Proc(MSG_TOUCHDOWN, 86 * tab + 14 + 40, 560, 0, 0);
        return GL_CreatePage;
    }
    menu_kit::Screen screen;
};

TEST_F(SubMiscTabs, EachTabLeadsToTheSubPageOfItsNameOnThePagesBank)
{
    SYS_FmemV6 = 1;
    for (uint32_t bank = 0; bank < 4; bank++) {
        uint32_t snapshot = 0x15770000 + (bank << 24);
        SCOPED_TRACE(std::to_string(bank));
        EXPECT_EQ(touch(snapshot, 1), 0x15710000 + (bank << 24));
        EXPECT_EQ(touch(snapshot, 6), 0x15760000 + (bank << 24));
        EXPECT_EQ(touch(snapshot, 7), snapshot);
        for (int blank = 2; blank <= 5; blank++) {
            EXPECT_EQ(touch(snapshot, blank), 0u) << blank;
            EXPECT_EQ(HF_GetCaption(blank), nullptr) << blank;
        }
        // Every tab leads to a page of the table.
        for (const TabDef *t = hf_me_misc_sub; t->id > 0; t++) {
            uint32_t to = t->page;
            AddPageOffset(&to);
            EXPECT_NE(row_of(to), nullptr) << std::hex << to;
        }
    }
}

TEST_F(SubMiscTabs, ClipTransitionTabHiddenWithoutClipTransitions)
{
    SYS_FmemV6 = 0;
    EXPECT_EQ(touch(0x16770000, 6), 0u);
    EXPECT_EQ(HF_GetDisplay(6), 0);
    EXPECT_EQ(HF_GetDisplay(1), 1);
    EXPECT_EQ(HF_GetDisplay(7), 1);
    SYS_FmemV6 = 1;
    EXPECT_EQ(touch(0x16770000, 6), 0x16760000u);
    EXPECT_EQ(HF_GetDisplay(6), 1);
}

} // namespace
