// The Effect@Effect rows of the panel's effect registers and the one-row
// tables the Effect tree and the Macro tree share (Lock, Copy, Delete,
// Rename).
//
// The region rows of Attribute@List and Attribute@Temporary Duration carry
// their region code in num_arg1. The names are those of the region table;
// "VQE1".."VQE8" stand twice (regions 16-23 and 32-39), and a path reaches
// the first of them: the lists of the local regions merge the remote ones.
// Temporary Duration has no router row.
#include "varnix/menutree/panel/effect_reg.h"

#include "varnix/menutree/switcher/roots/oproots.h"
#include "varnix/menutree/tree_rows.h"

namespace {

// The region goes into num_arg1, which effect_enc_regstat and effect_dec_regstat use as the index
// into EffectRegStatus. Both refuse only ids above REGION_MAX, so a wrong but smaller code here
// would quietly list another region.
constexpr CmdString_t list_row(const char *name, uint16_t region)
{
    // The encoder queues no message for the panel: it counts references and marks registers for
    // sending. The code 0x20 is also the command by which effect_dec_timelinecmd_tally recognises
    // the reports that fill the table.
    return ktr_row_leaf(name, commondata(CD_NUMARG1, region), EFFECT_CMD_REGSTATUS, 0, effect_enc_regstat,
        effect_dec_regstat);
}
// Unlike a list row, this one can be put: effect_enc_tempduration accepts 0 to 0xFFFF and appends
// region and duration, with a second message for the remote twin when the region is a local
// effects processor.
constexpr CmdString_t duration_row(const char *name, uint16_t region)
{
    // Requests carry 0x86, but the panel reports a duration under command 6, of which the low 11
    // bits are kept. The decoder then sends the stored value, or the remote twin's when a local
    // one is 0.
    return ktr_row_leaf(name, commondata(CD_NUMARG1, region), EFFECT_CMD_TEMPDURATION, 0, effect_enc_tempduration,
        effect_dec_tempduration);
}

// Copy/Merge, Move and Swap read "MACRO" as the macro timeline region.
constexpr uint32_t MACRO_TL = commondata(CD_NUMARG1, 1);
// The switchers' multi-program auto correction, shared with the snapshots.
constexpr CmdString_t Mp2AutoCorrect = ktr_row_byte("MP2 Auto Correct", commondata(CD_EA, 0x21), 0x09, 0x00);

// The codes have gaps (23 to 32, 39 to 48, 59 to 64, 66 to 68), so a code can't be derived from
// the row's position: "Dev1" is at index 32 but is region 48.
constexpr CmdString_t EffectV02H01C01_tbl[] = {
    list_row("P/P", 0),        list_row("M/E-1", 1),      list_row("M/E-2", 2),      list_row("M/E-3", 3),
    list_row("P/P Sub", 4),    list_row("M/E-1 Sub", 5),  list_row("M/E-2 Sub", 6),  list_row("M/E-3 Sub", 7),
    list_row("User1", 8),      list_row("User2", 9),      list_row("User3", 10),     list_row("User4", 11),
    list_row("User5", 12),     list_row("User6", 13),     list_row("User7", 14),     list_row("User8", 15),
    list_row("VQE1", 16),      list_row("VQE2", 17),      list_row("VQE3", 18),      list_row("VQE4", 19),
    list_row("VQE5", 20),      list_row("VQE6", 21),      list_row("VQE7", 22),      list_row("VQE8", 23),
    list_row("VQE1", 32),      list_row("VQE2", 33),      list_row("VQE3", 34),      list_row("VQE4", 35),
    list_row("VQE5", 36),      list_row("VQE6", 37),      list_row("VQE7", 38),      list_row("VQE8", 39),
    list_row("Dev1", 48),      list_row("Dev2", 49),      list_row("Dev3", 50),      list_row("Dev4", 51),
    list_row("Dev5", 52),      list_row("Dev6", 53),      list_row("Dev7", 54),      list_row("Dev8", 55),
    list_row("Dev9", 56),      list_row("Dev10", 57),     list_row("Dev11", 58),     list_row("Dev12", 59),
    list_row("P-Bus", 64),     list_row("GPI", 65),       list_row("RTR", 66),       list_row("MACRO", 68),
    KTR_ROW_END,
};
// 16 program and user regions, 16 VQE, 12 Dev and 4 others, plus the end row. This catches a lost
// or extra row at build time, but not a wrong region code.
static_assert(sizeof EffectV02H01C01_tbl / sizeof EffectV02H01C01_tbl[0] == 48 + 1);

// Codes must match those of the list table, since both index arrays by the same region ids.
constexpr CmdString_t EffectV02H01C04_tbl[] = {
    duration_row("P/P", 0),       duration_row("M/E-1", 1),     duration_row("M/E-2", 2),
    duration_row("M/E-3", 3),     duration_row("P/P Sub", 4),   duration_row("M/E-1 Sub", 5),
    duration_row("M/E-2 Sub", 6), duration_row("M/E-3 Sub", 7), duration_row("User1", 8),
    duration_row("User2", 9),     duration_row("User3", 10),    duration_row("User4", 11),
    duration_row("User5", 12),    duration_row("User6", 13),    duration_row("User7", 14),
    duration_row("User8", 15),    duration_row("VQE1", 16),     duration_row("VQE2", 17),
    duration_row("VQE3", 18),     duration_row("VQE4", 19),     duration_row("VQE5", 20),
    duration_row("VQE6", 21),     duration_row("VQE7", 22),     duration_row("VQE8", 23),
    duration_row("VQE1", 32),     duration_row("VQE2", 33),     duration_row("VQE3", 34),
    duration_row("VQE4", 35),     duration_row("VQE5", 36),     duration_row("VQE6", 37),
    duration_row("VQE7", 38),     duration_row("VQE8", 39),     duration_row("Dev1", 48),
    duration_row("Dev2", 49),     duration_row("Dev3", 50),     duration_row("Dev4", 51),
    duration_row("Dev5", 52),     duration_row("Dev6", 53),     duration_row("Dev7", 54),
    duration_row("Dev8", 55),     duration_row("Dev9", 56),     duration_row("Dev10", 57),
    duration_row("Dev11", 58),    duration_row("Dev12", 59),    duration_row("P-Bus", 64),
    duration_row("GPI", 65),      duration_row("MACRO", 68),    KTR_ROW_END,
};
// One less than the list table: 16 + 16 + 12 + 3 rows and the end row.
static_assert(sizeof EffectV02H01C04_tbl / sizeof EffectV02H01C04_tbl[0] == 47 + 1);

// The two nodes carry no region themselves; it comes from the leaf chosen below them. "Xpt Hold"
// has 0 in the command place, where "Effect Dissolve" has its own code 0xA7.
constexpr CmdString_t EffectV02H01_tbl[] = {
    ktr_row_node("List", 0, EffectV02H01C01_tbl),
    ktr_row_leaf("Xpt Hold", 0, 0, 0, effect_enc_xpthold, nullptr),
    ktr_row_leaf("Effect Dissolve", 0, EFFECT_CMD_DISSOLVE, 0, effect_enc_effectdissolve, nullptr),
    ktr_row_node("Temporary Duration", 0, EffectV02H01C04_tbl),
    KTR_ROW_END,
};

// Copy shares its encoder with Move and Swap, and the rows differ in their command code (0xA0,
// 0xA1, 0xA4). Merge has an encoder of its own.
constexpr CmdString_t EffectV02H03_tbl[] = {
    ktr_row_leaf("Copy", 0, EFFECT_CMD_COPY, 0, effect_enc_copymove, nullptr),
    ktr_row_leaf("Merge", 0, EFFECT_CMD_MERGE, 0, effect_enc_merge, nullptr),
    Mp2AutoCorrect,
    KTR_ROW_END,
};

// Mp2AutoCorrect is copied by value into this table and its two neighbours, so a change to the
// constant reaches all three.
constexpr CmdString_t EffectV02H04_tbl[] = {
    ktr_row_leaf("Move", 0, EFFECT_CMD_MOVE, 0, effect_enc_copymove, nullptr),
    Mp2AutoCorrect,
    KTR_ROW_END,
};

constexpr CmdString_t EffectV02H05_tbl[] = {
    ktr_row_leaf("Swap", 0, EFFECT_CMD_SWAP, 0, effect_enc_copymove, nullptr),
    Mp2AutoCorrect,
    KTR_ROW_END,
};

} // namespace

// These four tables stand outside the unnamed namespace because other trees link to them. A
// namespace-scope const is local to its source file by default; the extern declarations in
// effect_reg.h give them external linkage.
const CmdString_t EffectV01H02_tbl[] = {ktr_row_leaf("Lock", 0, EFFECT_CMD_LOCK, 0, effect_enc_lock, nullptr), KTR_ROW_END};
// EffectV02_tbl doesn't link this table: its "Copy/Merge" node uses EffectV02H03_tbl, whose Copy
// row repeats this one. Change both together.
const CmdString_t EffectV01H03_tbl[] = {ktr_row_leaf("Copy", 0, EFFECT_CMD_COPY, 0, effect_enc_copymove, nullptr), KTR_ROW_END};
// Command 0xA2; the all-delete sequences have a separate code, 0xB2.
const CmdString_t EffectV01H06_tbl[] = {ktr_row_leaf("Delete", 0, EFFECT_CMD_DELETE, 0, effect_enc_delete, nullptr), KTR_ROW_END};
// Encode only: the names that lists show are those the panel reports, stored by
// effect_dec_timelinecmd_tally with at most 8 characters.
const CmdString_t EffectV01H07_tbl[] = {ktr_row_leaf("Rename", 0, EFFECT_CMD_RENAME, 0, effect_enc_rename, nullptr), KTR_ROW_END};

// The effect registers of the panel below Effect@Effect.
const CmdString_t EffectV02_tbl[] = {
    ktr_row_node("Attribute", 0, EffectV02H01_tbl),
    ktr_row_node("Lock", 0, EffectV01H02_tbl),
    ktr_row_node("Copy/Merge", MACRO_TL, EffectV02H03_tbl),
    ktr_row_node("Move", MACRO_TL, EffectV02H04_tbl),
    ktr_row_node("Swap", MACRO_TL, EffectV02H05_tbl),
    ktr_row_node("Delete", 0, EffectV01H06_tbl),
    ktr_row_node("Rename", 0, EffectV01H07_tbl),
    KTR_ROW_END,
};
