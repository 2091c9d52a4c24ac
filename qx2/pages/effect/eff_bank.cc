// User VQE wipe bank pages (6231-6237, 6241-6247, 6251-6257): the Effect
// 1-99 page scheme over the three banks of user wipe registers 101-199,
// 201-299 and 301-399 of the effects processors, with groups of channels
// (1-4 and 5-8, or the pairs in dual-processor dual-link operation) in
// place of regions. Every operation goes to each chosen group.
#include "qx2/draw/tdl.h"
#include "qx2/pages/effect/effect_family.h"
#include "qx2/pages/effect/effect_pages.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

// One entry of Banks holds everything that differs for a bank, and the functions below work on
// whichever entry they are handed. Fns turns each entry into plain function pointers, BANK_FAMILY
// joins these with the bank's state in an EffectFamily, and BANK_PAGE passes page creation and
// messages to effect_page_create and effect_page_proc with that family. When lists are built,
// choose_groups has to run first, because it sets the reference group and selected, which the row
// code then reads. Whether there are two groups or four is asked again on each call, not stored.
TabDef hf_effect_eff100[] = {
    {1, "Attribute", 0x62310000, {}}, {2, "Lock", 0x62320000, {}}, {3, "Copy/\nMerge", 0x62330000, {}},
    {4, "Move", 0x62340000, {}},      {5, "Swap", 0x62350000, {}}, {6, "Delete", 0x62360000, {}},
    {7, "Rename", 0x62370000, {}},    {0, nullptr, 0, {}},
};
TabDef hf_effect_eff200[] = {
    {1, "Attribute", 0x62410000, {}}, {2, "Lock", 0x62420000, {}}, {3, "Copy/\nMerge", 0x62430000, {}},
    {4, "Move", 0x62440000, {}},      {5, "Swap", 0x62450000, {}}, {6, "Delete", 0x62460000, {}},
    {7, "Rename", 0x62470000, {}},    {0, nullptr, 0, {}},
};
TabDef hf_effect_eff300[] = {
    {1, "Attribute", 0x62510000, {}}, {2, "Lock", 0x62520000, {}}, {3, "Copy/\nMerge", 0x62530000, {}},
    {4, "Move", 0x62540000, {}},      {5, "Swap", 0x62550000, {}}, {6, "Delete", 0x62560000, {}},
    {7, "Rename", 0x62570000, {}},    {0, nullptr, 0, {}},
};

namespace effreg {

// A row's position is the group number given to the Register_ functions, its id is what the region
// pane is asked about, and its mask goes into the bitmap made by mask(). The loops in this file
// stop by row_count(), not at the closing row.
const EffectRegionRow Eff100Region[3] = {
    {0, 0x00F0F000, 1024, "VQE1", "VQE 1-4ch"},
    {0, 0x0F0F0000, 1025, "VQE5", "VQE 5-8ch"},
    {0xFFFFFFFF, 0, 0, nullptr, nullptr},
};
// The other two banks have the same groups.
const EffectRegionRow (&Eff200Region)[3] = Eff100Region;
// This is a reference as well, not a copy, so a change to a row of Eff100Region reaches all three
// banks.
const EffectRegionRow (&Eff300Region)[3] = Eff100Region;
// Each two rows split one row of Eff100Region: 0x00303000 and 0x00C0C000 together give 0x00F0F000,
// and the last two give 0x0F0F0000. Choosing both pairs thus yields the same bitmap as choosing
// the four channels as one group.
const EffectRegionRow EffxxxRegion_DP_DL[5] = {
    {0, 0x00303000, 1792, "VQE1", "VQE 1-2ch"},
    {0, 0x00C0C000, 1793, "VQE3", "VQE 3-4ch"},
    {0, 0x03030000, 1794, "VQE5", "VQE 5-6ch"},
    {0, 0x0C0C0000, 1795, "VQE7", "VQE 7-8ch"},
    {0xFFFFFFFF, 0, 0, nullptr, nullptr},
};

// C goes with the single list, A and B with the two lists of a dual page. The count starts at 1
// and the attribute knob at -1, and EffBank_Reset has to put back these same values.
int Eff100ListSelA = 0, Eff100ListSelB = 0, Eff100ListSelC = 0, Eff100ListNum = 1;
int Eff100RegionA = 0, Eff100RegionB = 0, Eff100RegionC = 0;
int Eff100PaneIDA = 0, Eff100PaneIDB = 0, Eff100PaneIDC = 0, Eff100Attri_Knob = -1;
int Eff200ListSelA = 0, Eff200ListSelB = 0, Eff200ListSelC = 0, Eff200ListNum = 1;
int Eff200RegionA = 0, Eff200RegionB = 0, Eff200RegionC = 0;
int Eff200PaneIDA = 0, Eff200PaneIDB = 0, Eff200PaneIDC = 0, Eff200Attri_Knob = -1;
int Eff300ListSelA = 0, Eff300ListSelB = 0, Eff300ListSelC = 0, Eff300ListNum = 1;
int Eff300RegionA = 0, Eff300RegionB = 0, Eff300RegionC = 0;
int Eff300PaneIDA = 0, Eff300PaneIDB = 0, Eff300PaneIDC = 0, Eff300Attri_Knob = -1;

namespace {

// What differs between the three banks.
struct Bank {
    // Row 0 is register base + 1, so with base 200 it shows as 201.
    int base;
    // Used outside dual link only; otherwise rows_of gives EffxxxRegion_DP_DL for every bank.
    const EffectRegionRow *groups;
    // Region pane group numbers, of which grp() picks one by the hardware found.
    int grp_dual_link, grp_model5, grp_other;
    const char *first_caption_model5;
    // Not const, since parse fills these rows and put_row writes the VQE text into them.
    EffectListRow *rowsA, *rowsB, *rowsC;
    int *regionA, *regionB, *regionC;
    // Both arguments count from zero: in bank 100, index 4 is register 105.
    int (*exist)(int group, int index);
    int (*lock)(int group, int index);
    const char *(*tally)(int group, int index);
    // Fills a bitmap in which bit g of the first byte stands for group g, which is how detail
    // reads it.
    int (*allregion)(int index, uint8_t *bitmap);
};

// The order matters, as Fns and Caption go by the index 0 to 2. In bank 300 both model fields are
// 12 and the model 5 caption equals the usual one, so the model makes no difference there.
const Bank Banks[3] = {
    {100, Eff100Region, 36, 9, 8, "VQE 1-2ch", Eff100A, Eff100B, Eff100C, &Eff100RegionA, &Eff100RegionB,
     &Eff100RegionC, Register_Exist_Eff100, Register_Lock_Eff100, Register_Tally_Eff100,
     Register_Exist_Eff100_AllRegion},
    {200, Eff200Region, 37, 11, 10, "VQE 1-2ch", Eff200A, Eff200B, Eff200C, &Eff200RegionA, &Eff200RegionB,
     &Eff200RegionC, Register_Exist_Eff200, Register_Lock_Eff200, Register_Tally_Eff200,
     Register_Exist_Eff200_AllRegion},
    {300, Eff300Region, 38, 12, 12, "VQE 1-4ch", Eff300A, Eff300B, Eff300C, &Eff300RegionA, &Eff300RegionB,
     &Eff300RegionC, Register_Exist_Eff300, Register_Lock_Eff300, Register_Tally_Eff300,
     Register_Exist_Eff300_AllRegion},
};

bool dual_link() { return isDualProc_DualLink() != 0; }

// Dual link is tested before the model and overrides it: bank 100 gives 36 in dual link, otherwise
// 9 for model 5 and 8 for the rest.
int grp(const Bank &b)
{
    if (dual_link())
        return b.grp_dual_link;
    return GL_VqeModel[0] == 5 ? b.grp_model5 : b.grp_other;
}

// The group rows in use and their number.
const EffectRegionRow *rows_of(const Bank &b) { return dual_link() ? EffxxxRegion_DP_DL : b.groups; }
// Must agree with the table rows_of returns, without its closing row; both follow dual_link().
int row_count() { return dual_link() ? 4 : 2; }

// Only group 0 outside dual link can get the model 5 caption. The index is not checked, so g has
// to be below row_count().
const char *group_caption(const Bank &b, int g)
{
    if (!dual_link() && g == 0 && GL_VqeModel[0] == 5)
        return b.first_caption_model5;
    return rows_of(b)[g].caption;
}

// Any nonzero state counts as chosen; choose_groups also tells state 2 apart, as the reference.
bool chosen(const Bank &b, int g) { return PaneRegion_IsSelected(grp(b), rows_of(b)[g].id) != 0; }

// One chosen group that holds the register is enough; with no group chosen the answer is false for
// every register.
bool held_in_chosen(const Bank &b, int i)
{
    for (int g = 0; g < row_count(); g++)
        if (chosen(b, g) && b.exist(g, i))
            return true;
    return false;
}

// The group choice, the reference and the caption of the region buttons.
void choose_groups(const Bank &b, int *reference, char *caption, size_t size)
{
    selected[0] = 0;
    Region_Count = 0;
    // -1 means not found yet. With group 0 in state 1 and group 1 in state 2, ref ends as 1 and
    // other as 0, so the reference comes first in the caption although its row is later.
    int ref = -1, other = -1;
    for (int g = 0; g < row_count(); g++) {
        int state = PaneRegion_IsSelected(grp(b), rows_of(b)[g].id);
        if (!state)
            continue;
        selected[0] |= static_cast<uint8_t>(1u << g);
        Region_Count++;
        if (state == 2 && ref < 0)
            ref = g;
        else if (other < 0)
            other = g;
    }
    // With no group in state 2, the first chosen group becomes the reference, and other has to
    // move on to the next chosen one, or the caption would name the same group twice.
    if (ref < 0 && other >= 0) {
        ref = other;
        other = -1;
        for (int g = ref + 1; g < row_count(); g++)
            if (chosen(b, g)) {
                other = g;
                break;
            }
    }
    // Outside dual link the two groups count as one region, while selected keeps a bit for each.
    if (!dual_link() && Region_Count > 0)
        Region_Count = 1;
    *reference = ref < 0 ? 0 : ref;
    // Counted afresh because Region_Count may just have been cut to 1. When the count is 2, other
    // is a valid row. With nothing chosen the reference is 0, so callers still get a usable group
    // number.
    int count = 0;
    for (int g = 0; g < row_count(); g++)
        count += chosen(b, g) ? 1 : 0;
    if (count == 0)
        std::snprintf(caption, size, "Not\nSelected");
    else if (count == 1)
        std::snprintf(caption, size, "%s", group_caption(b, *reference));
    else if (count == 2)
        std::snprintf(caption, size, "%s\n%s", group_caption(b, *reference), group_caption(b, other));
    else
        std::snprintf(caption, size, "%s\netc...", group_caption(b, *reference));
}

// Needs the row parsed beforehand and, for the VQE column, selected set by choose_groups. The head
// status is 0 when a chosen group holds the register and 1 when none does.
void put_row(int list, const Bank &b, const EffectListRow *rows, int i, bool vqe_column)
{
    const EffectListRow &r = rows[i];
    LS_SetData(list, 0, i, NumStr(static_cast<unsigned>(b.base + i + 1)));
    LS_SetData(list, 1, i, r.name);
    LS_SetData(list, 2, i, r.status);
    LS_SetData(list, 3, i, r.dissolve);
    LS_SetHStatus(list, i, held_in_chosen(b, i) ? 0 : 1);
    if (!vqe_column)
        return;
    // The cast allows the text to be written into the bank's own row, so that the list gets a
    // string that outlives this call.
    EffectListRow &w = const_cast<EffectListRow &>(r);
    bool any = false;
    for (uint8_t g : r.groups)
        any = any || g;
    std::snprintf(w.vqe, sizeof w.vqe, "%s", any ? "VQE" : "");
    LS_SetData(list, 4, i, w.vqe);
    LS_SetStatus(list, 4, i, selected[0] ? 0 : 1);
}

// The bounds tell the parser which numbers belong to the bank, such as 101 to 199 for base 100;
// the row index serves only to fetch the tally.
void parse(const Bank &b, EffectListRow *rows, int group, int i)
{
    effect_setdata_in(b.tally(group, i), rows, b.base + 1, b.base + 99, b.allregion);
}

// One buffer for each bank, static so that the button captions stay valid after the init function
// returns.
char Caption[3][40];

// The groups are chosen before the loop because parse uses the reference in regionC and put_row
// reads selected. The list is redrawn once, after all rows are in.
int single_init(const Bank &b, int k)
{
    choose_groups(b, b.regionC, Caption[k], sizeof Caption[k]);
    BT_SetCaption(1, Caption[k]);
    LS_SetHeadStr(1, 4, "VQE");
    LS_SetNData(1, EFFXXX_ROWS);
    for (int i = 0; i < EFFXXX_ROWS; i++) {
        parse(b, b.rowsC, *b.regionC, i);
        put_row(1, b, b.rowsC, i, true);
    }
    LS_RedrawData(1);
    Effect_Detail_Draw = 1;
    return 0;
}

// Both lists start from the same reference group, so they show the same registers and their region
// buttons share one caption.
int dual_init(const Bank &b, int k)
{
    choose_groups(b, b.regionA, Caption[k], sizeof Caption[k]);
    *b.regionB = *b.regionA;
    BT_SetCaption(1, Caption[k]);
    BT_SetCaption(2, Caption[k]);
    LS_SetNData(1, EFFXXX_ROWS);
    LS_SetNData(2, EFFXXX_ROWS);
    for (int i = 0; i < EFFXXX_ROWS; i++) {
        parse(b, b.rowsA, *b.regionA, i);
        parse(b, b.rowsB, *b.regionB, i);
        put_row(1, b, b.rowsA, i, false);
        put_row(2, b, b.rowsB, i, false);
    }
    LS_RedrawData(1);
    LS_RedrawData(2);
    return 0;
}

// Does not redraw the list, unlike dual_row.
void single_row(const Bank &b, int i)
{
    parse(b, b.rowsC, *b.regionC, i);
    put_row(1, b, b.rowsC, i, true);
}

// List 1 works on the A rows and region; any other number means B.
void dual_row(const Bank &b, int list, int i)
{
    parse(b, list == 1 ? b.rowsA : b.rowsB, list == 1 ? *b.regionA : *b.regionB, i);
    put_row(list, b, list == 1 ? b.rowsA : b.rowsB, i, false);
    LS_RedrawData(list);
}

// Draws the number and name of register n and, below, the groups that hold it. An index outside
// the list leaves the old box standing.
void detail(const Bank &b, int n)
{
    if (n < 0 || n >= EFFXXX_ROWS)
        return;
    TDL_FillRectS(310, 80, 697, 96, 0x003241);
    TDL_FillRectS(310, 97, 697, 146, 0x081928);
    char head[40];
    std::snprintf(head, sizeof head, "%d:  %s", b.base + n + 1, b.rowsC[n].name);
    TDL_SymbolS(320, 84, head, 3, 0xB4FFC8);
    EffectListRow &r = b.rowsC[n];
    // The bitmap is fetched again before drawing, so the box shows the groups as they are now.
    b.allregion(n, r.groups);
    for (int g = 0; g < row_count(); g++) {
        if (!(r.groups[0] >> g & 1))
            continue;
        // Not chosen is tested first, so a locked register in such a group shows grey, not red.
        uint32_t colour = !chosen(b, g) ? 0x464646 : b.lock(g, n) ? 0xFF0000 : 0xFFFFFF;
        // Columns are 90 apart: 330, 420, 510 and 600 for the four pairs.
        int x = dual_link() ? 330 + 90 * g : (g == 0 ? 330 : 420);
        TDL_SymbolS(x, 103, group_caption(b, g), 2, colour);
    }
    TDL_UpdateScreen();
}

// Writes sixteen hex digits, so buf needs 17 bytes. The upper eight are zero; groups 1-4 and 5-8
// together give 000000000FFFF000.
const char *mask(const Bank &b, char *buf, size_t size)
{
    uint32_t low = 0;
    for (int g = 0; g < row_count(); g++)
        if (chosen(b, g))
            low |= rows_of(b)[g].mask_low;
    std::snprintf(buf, size, "%08X%08X", 0u, low);
    return buf;
}

// Calls fn in table order, and not at all when nothing is chosen.
void each_group(const Bank &b, void (*fn)(const char *name))
{
    for (int g = 0; g < row_count(); g++)
        if (chosen(b, g))
            fn(rows_of(b)[g].name);
}

// EffectFamily takes plain function pointers, which cannot carry a bank, so the bank index is
// built into the type.
template <int K> struct Fns {
    static int group() { return grp(Banks[K]); }
    static int single() { return single_init(Banks[K], K); }
    static int dual() { return dual_init(Banks[K], K); }
    static void srow(int i) { single_row(Banks[K], i); }
    static void drow(int list, int i) { dual_row(Banks[K], list, i); }
    static void box(int n) { detail(Banks[K], n); }
    static const char *bits(char *buf, size_t size) { return mask(Banks[K], buf, size); }
    static void each(void (*fn)(const char *)) { each_group(Banks[K], fn); }
};

} // namespace

// The C pointer comes before A and B. All are int pointers, so the compiler would not notice a
// swap.
const RegSelection Eff100Sel = {100, &Eff100ListSelC, &Eff100ListSelA, &Eff100ListSelB, &Eff100ListNum};
const RegSelection Eff200Sel = {200, &Eff200ListSelC, &Eff200ListSelA, &Eff200ListSelB, &Eff200ListNum};
const RegSelection Eff300Sel = {300, &Eff300ListSelC, &Eff300ListSelA, &Eff300ListSelB, &Eff300ListNum};

// P is pasted onto the names of the bank's variables, so K, SEL and P must all mean the same bank.
#define BANK_FAMILY(NAME, K, SEL, P, KIND, TITLE)                                                                  \
    const EffectFamily NAME = {                                                                                \
        .base = Banks[K].base, .sel = &SEL, .rowsA = P##A, .rowsB = P##B, .rowsC = P##C,                       \
        .regionA = &P##RegionA, .regionB = &P##RegionB, .regionC = &P##RegionC, .paneA = &P##PaneIDA,          \
        .paneB = &P##PaneIDB, .paneC = &P##PaneIDC, .attri_knob = &P##Attri_Knob, .report_kind = KIND,         \
        .effect = false, .delete_title = TITLE, .attr_off = nb_effect_effx00_attribute,                        \
        .attr_on = nb_effect_effx00_attribute_dur, .group = Fns<K>::group, .single_init = Fns<K>::single,      \
        .dual_init = Fns<K>::dual, .single_row = Fns<K>::srow, .dual_row = Fns<K>::drow, .detail = Fns<K>::box, \
        .mask = Fns<K>::bits, .each_group = Fns<K>::each,                                                      \
    };
BANK_FAMILY(Eff100Family, 0, Eff100Sel, Eff100, REGREPORT_EFF100, "User VQE Wipe 101-199 Delete")
BANK_FAMILY(Eff200Family, 1, Eff200Sel, Eff200, REGREPORT_EFF200, "User VQE Wipe 201-299 Delete")
BANK_FAMILY(Eff300Family, 2, Eff300Sel, Eff300, REGREPORT_EFF300, "User VQE Wipe 301-399 Delete")
#undef BANK_FAMILY

void EffBank_Reset()
{
    for (int *v : {&Eff100ListSelA, &Eff100ListSelB, &Eff100ListSelC, &Eff100RegionA, &Eff100RegionB, &Eff100RegionC,
                   &Eff100PaneIDA, &Eff100PaneIDB, &Eff100PaneIDC, &Eff200ListSelA, &Eff200ListSelB, &Eff200ListSelC,
                   &Eff200RegionA, &Eff200RegionB, &Eff200RegionC, &Eff200PaneIDA, &Eff200PaneIDB, &Eff200PaneIDC,
                   &Eff300ListSelA, &Eff300ListSelB, &Eff300ListSelC, &Eff300RegionA, &Eff300RegionB, &Eff300RegionC,
                   &Eff300PaneIDA, &Eff300PaneIDB, &Eff300PaneIDC})
        *v = 0;
    // These do not rest at 0: the Num knob starts from 1, and -1 is the attribute knob's starting
    // value.
    Eff100ListNum = Eff200ListNum = Eff300ListNum = 1;
    Eff100Attri_Knob = Eff200Attri_Knob = Eff300Attri_Knob = -1;
}

} // namespace effreg

// Makes the create and proc functions and the PageProcDef that joins them, proc first. The last
// message argument is dropped.
#define BANK_PAGE(name, fam, op)                                                                                   \
    int name##_create(int flag) { return effreg::effect_page_create(effreg::fam, effreg::op, flag); }              \
    int name##_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)                                       \
    {                                                                                                              \
        return effreg::effect_page_proc(effreg::fam, effreg::op, msg, ax, bx, cx);                                 \
    }                                                                                                              \
    const PageProcDef name = {name##_proc, name##_create};
#define BANK_PAGES(P, fam)                                                                                         \
    BANK_PAGE(pc_effect_##P##_attribute, fam, EOP_ATTRIBUTE)                                                       \
    BANK_PAGE(pc_effect_##P##_lock, fam, EOP_LOCK)                                                                 \
    BANK_PAGE(pc_effect_##P##_copy, fam, EOP_COPY)                                                                 \
    BANK_PAGE(pc_effect_##P##_move, fam, EOP_MOVE)                                                                 \
    BANK_PAGE(pc_effect_##P##_swap, fam, EOP_SWAP)                                                                 \
    BANK_PAGE(pc_effect_##P##_delete, fam, EOP_DELETE)                                                             \
    BANK_PAGE(pc_effect_##P##_rename, fam, EOP_RENAME)
// Each line makes seven pages, one for each tab of the bank.
BANK_PAGES(eff100, Eff100Family)
BANK_PAGES(eff200, Eff200Family)
BANK_PAGES(eff300, Eff300Family)
#undef BANK_PAGES
#undef BANK_PAGE
