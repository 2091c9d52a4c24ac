// The Clip, Folder and Animation tables of the Frame Mem branch. The clip
// items are read at the initial read of switchers with command set V6.00
// only; of the animation rows that lead to one table with different modes
// only the first descends, so each item is read once.
#include "varnix/menutree/switcher/framemem/framemem.h"

#include "varnix/menutree/tree_rows.h"
#include "varnix/menutree/swr_std.h"

namespace {

// The PROC2 leaves and the leaves for FM5 to FM8 hang under this same EA value. The unit is picked
// by num_arg1 in the leaf, so there is no second constant for the other processor.
constexpr uint32_t EA_PROC1 = commondata(CD_EA, 0x14);
constexpr uint32_t EA_SETUP = commondata(CD_EA, 0x20);
// Set on the clip nodes as well as on their leaves, since a leaf's flag only helps if the initial
// read gets down to it. The animation tables split the job instead: KTR_DESCEND on the node,
// KTR_INIT on the leaf.
constexpr uint16_t V6 = KTR_INIT_V6;

// Fills num_arg1, which in these tables picks the output, processor or pair. It is separate from
// num_arg2 so that a node can set one and its leaf the other.
constexpr uint32_t ARG1(uint16_t v) { return commondata(CD_NUMARG1, v); }
constexpr uint32_t ARG2(uint16_t v) { return commondata(CD_NUMARG2, v); }



// The outputs FM1-FM8 (num_arg1 0-7), the processors PROC1 and PROC2
// (num_arg1 0, 1) and the output pairs FM1&2-FM7&8 (num_arg1 first + the
// pair's first output index).
#define FMEM_OUTPUT_ROWS(cmd1, cmd2, enc, dec, init)                                                                  \
    ktr_row_leaf("FM1", ARG1(0), cmd1, cmd2, enc, dec, -1, init), ktr_row_leaf("FM2", ARG1(1), cmd1, cmd2, enc, dec, -1, init),                          \
        ktr_row_leaf("FM3", ARG1(2), cmd1, cmd2, enc, dec, -1, init), ktr_row_leaf("FM4", ARG1(3), cmd1, cmd2, enc, dec, -1, init),                      \
        ktr_row_leaf("FM5", ARG1(4), cmd1, cmd2, enc, dec, -1, init), ktr_row_leaf("FM6", ARG1(5), cmd1, cmd2, enc, dec, -1, init),                      \
        ktr_row_leaf("FM7", ARG1(6), cmd1, cmd2, enc, dec, -1, init), ktr_row_leaf("FM8", ARG1(7), cmd1, cmd2, enc, dec, -1, init)
// Like the other two row macros it expands without a trailing comma, so the table using it has to
// write the comma before its next row.
#define FMEM_PROC_ROWS(cmd1, cmd2, enc, dec, init)                                                                    \
    ktr_row_leaf("PROC1", ARG1(0), cmd1, cmd2, enc, dec, -1, init), ktr_row_leaf("PROC2", ARG1(1), cmd1, cmd2, enc, dec, -1, init)
// Pairs step by two because each is named by its first output: first 0x80 gives 0x80, 0x82, 0x84
// and 0x86.
#define FMEM_PAIR_ROWS(first, cmd1, cmd2, enc, dec, init)                                                             \
    ktr_row_leaf("FM1&2", ARG1(((first) + 0)), cmd1, cmd2, enc, dec, -1, init), ktr_row_leaf("FM3&4", ARG1(((first) + 2)), cmd1, cmd2, enc, dec, -1, init),  \
        ktr_row_leaf("FM5&6", ARG1(((first) + 4)), cmd1, cmd2, enc, dec, -1, init), ktr_row_leaf("FM7&8", ARG1(((first) + 6)), cmd1, cmd2, enc, dec, -1, init)

} // namespace

// ---- Clip --------------------------------------------------------------------------------

const CmdString_t FrameMemV07_tbl[] = {
    ktr_row_node("Pair", EA_PROC1, FrameMemV07H01_tbl, V6),
    ktr_row_node("Recall", EA_PROC1, FrameMemV07H02_tbl, V6),
    ktr_row_node("Loop", EA_PROC1, FrameMemV07H03_tbl, V6),
    ktr_row_node("Play", EA_PROC1, FrameMemV07H04_tbl, V6),
    ktr_row_node("Out Time", EA_PROC1, FrameMemV07H05_tbl, V6),
    ktr_row_node("Rec", EA_PROC1, FrameMemV07H06_tbl, V6),
    ktr_row_node("Rec Name", EA_PROC1, FrameMemV07H07_tbl, V6),
    ktr_row_node("Rec Len", EA_PROC1, FrameMemV07H08_tbl, V6),
    ktr_row_leaf("Delete", EA_PROC1, 0x03, 0x11, ktr_enc_fmem_clipdelete, nullptr),
    ktr_row_leaf("Rename", EA_PROC1, 0x03, 0x10, ktr_enc_fmem_cliprename, nullptr),
    ktr_row_leaf("Couple", EA_PROC1, 0x03, 0x12, ktr_enc_byte_std, nullptr),
    ktr_row_leaf("Separate", EA_PROC1, 0x03, 0x13, ktr_enc_byte_std, nullptr),
    ktr_row_leaf("Rename Sequence", EA_PROC1, 0x03, 0x08, ktr_enc_byte_std, nullptr),
    ktr_row_node("Start TC", EA_PROC1, FrameMemV07H09_tbl, V6),
    ktr_row_node("Stop TC", EA_PROC1, FrameMemV07H10_tbl, V6),
    ktr_row_leaf("Ancillary Playback Enable", EA_PROC1, 0x03, 0x14, ktr_enc_fmem_ancillaryplaybackenable, nullptr),
    ktr_row_leaf("Internal Table", EA_PROC1, 0x00, 0x08, ktr_enc_fmem_internaltable, nullptr),
    ktr_row_node("Auto Extract", EA_SETUP, FrameMemV07H11_tbl),
    KTR_ROW_END,
};

// The header declares these tables without a size, so KTR_ROW_END is what marks the end. Its
// extern declarations also give the const arrays external linkage and let the parent table above
// point at them before they are defined.
const CmdString_t FrameMemV07H01_tbl[] = {
    FMEM_PAIR_ROWS(0, 0x00, 0x20, ktr_enc_fmem_clippair, ktr_dec_byte_std, V6),
    KTR_ROW_END,
};

// Recall, Play, Out Time, Start TC and Stop TC all have cmd2 0x00 and differ in cmd1 alone, 0x40
// to 0x44. A mistyped cmd1 would still compile but address another item.
const CmdString_t FrameMemV07H02_tbl[] = {
    FMEM_OUTPUT_ROWS(0x40, 0x00, ktr_enc_fmem_cliprecall, ktr_dec_fmem_cliprecall, V6),
    KTR_ROW_END,
};

// Shares cmd2 0x18 with Rec, which has cmd1 0x01, so both bytes are needed to tell the two items
// apart.
const CmdString_t FrameMemV07H03_tbl[] = {
    FMEM_OUTPUT_ROWS(0x00, 0x18, ktr_enc_fmem_cliploop, ktr_dec_byte_std, V6),
    KTR_ROW_END,
};

// Single outputs and pairs share one command and one encoder. The 0x80 offset keeps their num_arg1
// values apart: FM3 is 2, while FM3&4 is 0x82.
const CmdString_t FrameMemV07H04_tbl[] = {
    FMEM_OUTPUT_ROWS(0x41, 0x00, ktr_enc_fmem_clipplay, ktr_dec_byte_std, V6),
    FMEM_PAIR_ROWS(0x80, 0x41, 0x00, ktr_enc_fmem_clipplay, ktr_dec_byte_std, V6),
    KTR_ROW_END,
};

const CmdString_t FrameMemV07H05_tbl[] = {
    FMEM_OUTPUT_ROWS(0x42, 0x00, ktr_enc_fmem_clipouttime, ktr_dec_fmem_clipouttime, V6),
    KTR_ROW_END,
};

const CmdString_t FrameMemV07H06_tbl[] = {
    FMEM_PROC_ROWS(0x01, 0x18, ktr_enc_fmem_cliprec, ktr_dec_fmem_cliprec, V6),
    KTR_ROW_END,
};

const CmdString_t FrameMemV07H07_tbl[] = {
    FMEM_PROC_ROWS(0x01, 0x1B, ktr_enc_fmem_cliprecname, ktr_dec_fmem_cliprecname, V6),
    KTR_ROW_END,
};

const CmdString_t FrameMemV07H08_tbl[] = {
    FMEM_PROC_ROWS(0x01, 0x19, ktr_enc_fmem_clipreclen, ktr_dec_fmem_clipreclen, V6),
    KTR_ROW_END,
};

// Uses the same encoder and decoder as Stop TC. The rows of the two tables differ only in cmd1,
// 0x43 here and 0x44 there.
const CmdString_t FrameMemV07H09_tbl[] = {
    FMEM_OUTPUT_ROWS(0x43, 0x00, ktr_enc_fmem_clipstarttc, ktr_dec_fmem_clipstarttc, V6),
    KTR_ROW_END,
};

const CmdString_t FrameMemV07H10_tbl[] = {
    FMEM_OUTPUT_ROWS(0x44, 0x00, ktr_enc_fmem_clipstarttc, ktr_dec_fmem_clipstarttc, V6),
    KTR_ROW_END,
};

// These rows add no EA or argument of their own and rely on the EA_SETUP of the Auto Extract node.
// With no decoder and no init flag they only send.
const CmdString_t FrameMemV07H11_tbl[] = {
    ktr_row_leaf("Start", 0, 0x08, 0x30, ktr_enc_fmem_autoextract, nullptr),
    ktr_row_leaf("Cancel", 0, 0x08, 0x31, ktr_enc_fmem_autoextract, nullptr),
    KTR_ROW_END,
};

// ---- Folder ------------------------------------------------------------------------------

const CmdString_t FrameMemV08_tbl[] = {
    ktr_row_leaf("Rename", EA_PROC1, 0x03, 0x20, ktr_enc_fmem_folderrename, nullptr),
    ktr_row_leaf("Delete", EA_PROC1, 0x03, 0x21, ktr_enc_fmem_folderdelete, nullptr),
    ktr_row_leaf("Move Still", EA_PROC1, 0x03, 0x22, ktr_enc_fmem_foldermovestill, nullptr),
    ktr_row_leaf("Move Clip", EA_PROC1, 0x03, 0x23, ktr_enc_fmem_foldermoveclip, nullptr),
    ktr_row_leaf("Freeze Folder Set", EA_PROC1, 0x03, 0x24, ktr_enc_fmem_freesefolderset, ktr_dec_byte_std),
    KTR_ROW_END,
};

// ---- Animation ---------------------------------------------------------------------------

const CmdString_t FrameMemV05_tbl[] = {
    ktr_row_node("Record", 0, FrameMemV05H01_tbl, KTR_DESCEND),
    ktr_row_node("Create Key Frame", 0, FrameMemV05H02_tbl, KTR_DESCEND),
    KTR_ROW_END,
};

// Record and Stop lead to the same leaves, and num_arg2 carries the choice. Record@PROC2 thus has
// num_arg2 1 from this row and num_arg1 1 from the leaf; Stop@PROC2 has 0 and 1.
const CmdString_t FrameMemV05H01_tbl[] = {
    ktr_row_node("Record", ARG2(1), FrameMemV05H01C01_tbl, KTR_DESCEND),
    ktr_row_node("Stop", ARG2(0), FrameMemV05H01C01_tbl),
    ktr_row_node("Name", 0, FrameMemV05H01C02_tbl, KTR_DESCEND),
    KTR_ROW_END,
};

// Reached through two nodes, so a change to a row here affects both Record and Stop.
const CmdString_t FrameMemV05H01C01_tbl[] = {
    FMEM_PROC_ROWS(0x01, 0x10, ktr_enc_fmem_anioperation, ktr_dec_fmem_anioperation, KTR_INIT),
    KTR_ROW_END,
};

const CmdString_t FrameMemV05H01C02_tbl[] = {
    FMEM_PROC_ROWS(0x01, 0x13, ktr_enc_fmem_anifilename, ktr_dec_fmem_anifilename, KTR_INIT),
    KTR_ROW_END,
};

// Create and Clip Data carry the same num_arg2 and the same table, so their leaves differ only in
// the path that leads to them. Giving either of them KTR_DESCEND would read the eight items again.
const CmdString_t FrameMemV05H02_tbl[] = {
    ktr_row_node("Append", ARG2(1), FrameMemV05H02C01_tbl, KTR_DESCEND),
    ktr_row_node("Create", ARG2(0), FrameMemV05H02C01_tbl),
    ktr_row_node("Clip Data", ARG2(0), FrameMemV05H02C01_tbl),
    KTR_ROW_END,
};

// Append@FM3 comes out as command 0x22 0x05 with num_arg1 2 and num_arg2 1. The flag is KTR_INIT,
// so the V6.00 limit of the clip rows does not apply here.
const CmdString_t FrameMemV05H02C01_tbl[] = {
    FMEM_OUTPUT_ROWS(0x22, 0x05, ktr_enc_fmem_createclipdata, ktr_dec_fmem_createclipdata, KTR_INIT),
    KTR_ROW_END,
};
