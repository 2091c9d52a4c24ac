// The frame of the M/E key pages: the banks' side columns, the key tab row
// and how page code finds the bank and key of the page it serves.
#include "qx2/pages/me/me_key.h"
#include "qx2/pages/me/me_key_local.h"

#include "qx2/objects/hfvf.h"
#include "qx2/runtime/text.h"

#include <cstring>

// Builds one bank's side column. The bank's page number is ORed with the row's own digits, so row
// Key3 of vf_me2 becomes 0x12000000 | 0x00310000 = 0x12310000. The row with number 0 and a null
// caption ends the table and has to stay last.
#define ME_COLUMN(top, k1, k2, k3, k4)                                                                             \
    {                                                                                                              \
        {1, k1, top | 0x00110000, nullptr}, {2, k2, top | 0x00210000, nullptr}, {3, k3, top | 0x00310000, nullptr}, \
            {4, k4, top | 0x00410000, nullptr}, {5, "Wipe", top | 0x00510000, nullptr},                            \
            {6, "VQE Wipe", top | 0x00610000, nullptr}, {7, "Misc", top | 0x00710000, nullptr},                    \
            {0, nullptr, 0, nullptr},                                                                              \
    }

ColumnDef vf_me1[] = ME_COLUMN(0x11000000u, "Key1", "Key2", "Key3", "Key4");
ColumnDef vf_me2[] = ME_COLUMN(0x12000000u, "Key1", "Key2", "Key3", "Key4");
ColumnDef vf_me3[] = ME_COLUMN(0x13000000u, "Key1", "Key2", "Key3", "Key4");
ColumnDef vf_pp[] = ME_COLUMN(0x14000000u, "DSK1", "DSK2", "DSK3", "DSK4");
#undef ME_COLUMN

// The page numbers are those of M/E-1 Key1, whatever bank and key the tab row is shown for.
const TabDef hf_me_key[] = {
    {1, "Type", 0x11110000, {}},
    {2, "Edge", 0x11120000, {}},
    {3, "Main Mask", 0x11130000, {}},
    {4, "Sub Mask", 0x11140000, {}},
    {5, "Processed\nKey", 0x11150000, {}},
    {6, "Transition", 0x11160000, {}},
    {7, "Video\nProcess", 0x11170000, {}},
    {0, nullptr, 0, {}},
};

namespace {

// The index of the tree component n among names, -1 when it is none of them.
int tree_index(int n, const char *const *names, int count)
{
    // Callers pass 0 for the bank or 1 for the key. Testing entry 0 before entry 1 keeps a missing
    // tree or a bank without a key from reaching strcmp.
    if (!GL_NowTree || !GL_NowTree[0] || (n == 1 && !GL_NowTree[1]))
        return -1;
    for (int i = 0; i < count; i++)
        if (!std::strcmp(GL_NowTree[n], names[i]))
            return i;
    return -1;
}

// The tab row is known by name to the tab rules (the smaller model hides
// some of its tabs).
[[maybe_unused]] const int kBarRegistered = HF_RegisterTable("hf_me_key", hf_me_key);

} // namespace

int me_key_bank_index()
{
    static const char *const Banks[4] = {"M/E-1", "M/E-2", "M/E-3", "PGM/PST"};
    return tree_index(0, Banks, 4);
}

int me_key_bank_digit()
{
    // Gives 1 to 3 for the M/E banks and 0 for PGM/PST, the digits that the VQE status text uses.
    // An unknown bank stays -1, so it cannot be mistaken for PGM/PST.
    int bank = me_key_bank_index();
    return bank < 0 ? -1 : bank == 3 ? 0 : bank + 1;
}

int me_key_index()
{
    static const char *const Keys[8] = {"Key1", "Key2", "Key3", "Key4", "DSK1", "DSK2", "DSK3", "DSK4"};
    int k = tree_index(1, Keys, 8);
    // DSK1 to DSK4 share the indices of Key1 to Key4: DSK2 is found at 5 and gives 1.
    return k < 0 ? -1 : k % 4;
}

uint32_t me_key_bank_page(uint32_t me1_page)
{
    int bank = me_key_bank_index();
    // One bank is one step of 0x01000000, so 0x11510000 becomes 0x13510000 on M/E-3. An unknown
    // bank gives 0.
    return bank < 0 ? 0 : me1_page + 0x01000000u * static_cast<uint32_t>(bank);
}

void me_key_jump(uint32_t key1_page)
{
    // The offset goes into the parameter's own copy, and only the finished number is written to
    // GL_CreatePage.
    AddPageOffset(&key1_page);
    GL_CreatePage = key1_page;
}

ButtonDef me_key::bt_at(int id, int col, int row, const char *caption, const char *group, int type, Cmds cmds,
                        intptr_t knob, BtSelFn select)
{
    // Fields not set below stay zero or null.
    ButtonDef d{};
    d.id = id;
    d.caption = caption;
    d.group = group;
    d.type = type;
    // Column 6 of row 3 gives x 602 to 686 and y 448 to 513.
    d.x1 = 112 + 98 * (col - 1);
    d.y1 = 272 + 88 * (row - 1);
    d.x2 = d.x1 + 84;
    d.y2 = d.y1 + 65;
    d.select_cb = select ? select : bt_sel_normal;
    d.draw_cb = bt_drw_normal;
    d.tally_cb = bt_tly_normal;
    for (int i = 0; i < 8; i++)
        d.command[i] = cmds.c[i];
    d.knob = knob;
    return d;
}

ButtonDef me_key::bt(int id, const char *caption, const char *group, int type, Cmds cmds, intptr_t knob,
                     BtSelFn select)
{
    // Each grid row takes 16 ids: 38 gives column 6, row 2. An id below 17 would land in row 0,
    // above the grid, so such buttons need bt_at.
    return bt_at(id, (id - 1) % 16 + 1, (id - 1) / 16, caption, group, type, cmds, knob, select);
}
