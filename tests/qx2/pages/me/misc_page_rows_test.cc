// The pages of a bank's Misc branch in the page table: each bank page has
// the bank's side column on its Misc entry and the Misc tabs with its own
// tab selected; Transition, Video Process and Key Assign also the Misc
// status boxes, the Sub Transition pages the transition box alone.
#include "qx2/objects/st_me_misc.h"
#include "qx2/pages/me/me_key.h"
#include "qx2/pages/me/me_misc_keyassign.h"
#include "qx2/runtime/page.h"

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
        int tab;
        bool status;
    };
    const Page pages[] = {
        {0x11710000, 1, true}, {0x11720000, 2, true}, {0x11750000, 5, true}, {0x11770000, 7, false}};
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
            EXPECT_EQ(hf->def, hf_me_misc) << std::hex << id;
            EXPECT_EQ(hf->arg, p.tab) << std::hex << id;
            if (p.status) {
                ASSERT_NE(st, nullptr) << std::hex << id;
                EXPECT_EQ(st->def, st_me_misc) << std::hex << id;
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

} // namespace
