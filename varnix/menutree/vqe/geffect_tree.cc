// The Global Effect menu tree: the effects that work across channels
// (combine, combiner priority and modes, brick, channel shadows, 3D
// parallax and disparity, combine group select).
//
// The channel-group rows of the root all open one table and choose the
// side and processor through ea ("Ch5-Ch8" the second processor of a
// side, "Ch1-Ch2" to "Ch7-Ch8" one processor each in dual-processor mode).
// The channel of a Global Effect item comes from num_arg1 or from the
// value, not from the panel's selected channel: almost every leaf carries
// the flag byte 0x42, 0x46, 0x4A or 0x41.
#include "varnix/menutree/vqe/vqe_tree.h"
#include "varnix/menutree/tree_rows.h"

using namespace vqetree;

namespace {

// Combine status of channel n (num_arg1 0-7); initial-read flags 0x28 for
// channels 1-4, 0x50 for channels 5-8.
constexpr CmdString_t combine(const char *name, uint32_t n)
{
    // The channel number alone decides the flags: Ch4 is n 3 and gets 0x28, Ch5 is n 4 and gets
    // 0x50. The upper-case "CH" rows of Combine_tbl pass the same n and so build the same command.
    return ktr_row_leaf(name, a1(n, F42), 50, 80, vqe_enc_combine_status, vqe_dec_combine_status, -1,
                        static_cast<uint16_t>(n < 4 ? 0x28 : 0x50));
}

// Combiner rows (cmd1 52): the priority (cmd2 80) and the modes (cmd2 81).
constexpr CmdString_t priority(const char *name, uint32_t n)
{
    // All priority rows send the same command pair, and only num_arg1 (1 to 4) tells them apart.
    return ktr_row_leaf(name, a1(n, F4A), 52, 80, vqe_enc_combiner_priority, vqe_dec_combiner_priority, -1, M_ALL);
}
constexpr CmdString_t mode(const char *name, uint32_t n, EncFunc enc, DecFunc dec,
                           const CmdString_t *child = nullptr)
{
    // Built with ktr_row because Mix and Depth are leaves that open a table as well, which
    // ktr_row_leaf cannot express. The descend word is 0, so the initial read takes the mode
    // itself but does not walk from here into its child table.
    return ktr_row(name, a1(n, F42), 52, 81, child, enc, dec, -1, M_ALL, 0);
}

// 16-bit Global Effect rows with an encoder of their own.
constexpr CmdString_t Sgx(const char *name, uint32_t cd, uint16_t cmd1, uint16_t cmd2, EncFunc enc, uint16_t sc)
{
    // No initial-read flags are given, so these values are not fetched at the initial read. The
    // rows differ in their encoder but share one decoder, so a change to that decoder touches the
    // combiner and the brick rows alike.
    return ktr_row_leaf(name, cd, cmd1, cmd2, enc, vqe_dec_short_std_geffect, static_cast<int16_t>(sc));
}
// 8-bit brick rows.
constexpr CmdString_t Bb(const char *name, uint32_t cd, uint16_t cmd1, uint16_t cmd2,
                         const CmdString_t *child = nullptr, uint16_t m = 0)
{
    // The row itself is always read at the initial read; m sets only whether the walk goes on into
    // child. It has to be M_ALL where a row below carries initial-read flags, as with the Rotation
    // rows under "Side H", and can stay 0 for "Brick", whose child rows have none.
    return ktr_row(name, cd, cmd1, cmd2, child, vqe_enc_byte_brick, vqe_dec_byte_std_geffect, -1, M_ALL, m);
}

// ---- Combine ---------------------------------------------------------------

const CmdString_t Combine_tbl[] = {
    combine("Ch1", 0), combine("Ch2", 1), combine("Ch3", 2), combine("Ch4", 3),
    combine("Ch5", 4), combine("Ch6", 5), combine("Ch7", 6), combine("Ch8", 7),
    combine("CH1", 0), combine("CH2", 1), combine("CH3", 2), combine("CH4", 3),
    combine("CH5", 4), combine("CH6", 5), combine("CH7", 6), combine("CH8", 7),
    KTR_ROW_END,
};

// ---- Combiner Priority -------------------------------------------------------

const CmdString_t CombinerMix_tbl[] = {
    Sgx("Mix", f(F46), 80, 96, vqe_enc_combiner_mixratio, 56),
    Sgx("Mix1", a1(1, F46), 80, 96, vqe_enc_combiner_mixratio, 56),
    Sgx("Mix2", a1(2, F46), 80, 96, vqe_enc_combiner_mixratio, 56),
    Sgx("Mix3", a1(3, F46), 80, 96, vqe_enc_combiner_mixratio, 56),
    Sg("Ch1 Ratio", a1(1, F42), 80, 96, 56),
    Sg("Ch2 Ratio", a1(2, F42), 80, 96, 56),
    Sg("Ch3 Ratio", a1(4, F42), 80, 96, 56),
    Sg("Ch4 Ratio", a1(8, F42), 80, 96, 56),
    Sg("Ch5 Ratio", a1(1, F42), 80, 96, 56),
    Sg("Ch6 Ratio", a1(2, F42), 80, 96, 56),
    Sg("Ch7 Ratio", a1(4, F42), 80, 96, 56),
    Sg("Ch8 Ratio", a1(8, F42), 80, 96, 56),
    KTR_ROW_END,
};
// The rows differ only in num_arg1: "Soft" names none, Soft1 to Soft3 give 1 to 3. The same table
// hangs below "Depth", "Combiner1 Depth" and "Combiner2 Depth", so an edit here shows under all
// three.
const CmdString_t CombinerDepth_tbl[] = {
    Sgx("Soft", f(F46), 80, 97, vqe_enc_combiner_depthsoft, 76),
    Sgx("Soft1", a1(1, F46), 80, 97, vqe_enc_combiner_depthsoft, 76),
    Sgx("Soft2", a1(2, F46), 80, 97, vqe_enc_combiner_depthsoft, 76),
    Sgx("Soft3", a1(3, F46), 80, 97, vqe_enc_combiner_depthsoft, 76),
    KTR_ROW_END,
};
// The prefixed names are further ways to the same commands: "Combiner1 Priority1" builds the words
// of "Priority1", and "Combiner2 Priority1" those of "Priority3", both with num_arg1 3. For the
// modes num_arg1 is 3 for Combiner1, 12 for Combiner2 and 15, which is 3 | 12, for the names
// without a prefix. "Lock" is a bare name with no encoder or decoder.
const CmdString_t CombinerPriority_tbl[] = {
    priority("Priority1", 1),
    priority("Priority2", 2),
    priority("Priority3", 3),
    priority("Priority4", 4),
    mode("Auto", 15, vqe_enc_combiner_auto, vqe_dec_combiner_auto),
    mode("Mix", 15, vqe_enc_combiner_mix, vqe_dec_combiner_mix, CombinerMix_tbl),
    mode("Depth", 15, vqe_enc_combiner_depth, vqe_dec_combiner_depth, CombinerDepth_tbl),
    ktr_row_value("Lock"),
    priority("Combiner1 Priority1", 1),
    priority("Combiner1 Priority2", 2),
    mode("Combiner1 Auto", 3, vqe_enc_combiner_auto, vqe_dec_combiner_auto),
    mode("Combiner1 Mix", 3, vqe_enc_combiner_mix, vqe_dec_combiner_mix, CombinerMix_tbl),
    mode("Combiner1 Depth", 3, vqe_enc_combiner_depth, vqe_dec_combiner_depth, CombinerDepth_tbl),
    priority("Combiner2 Priority1", 3),
    priority("Combiner2 Priority2", 4),
    mode("Combiner2 Auto", 12, vqe_enc_combiner_auto, vqe_dec_combiner_auto),
    mode("Combiner2 Mix", 12, vqe_enc_combiner_mix, vqe_dec_combiner_mix, CombinerMix_tbl),
    mode("Combiner2 Depth", 12, vqe_enc_combiner_depth, vqe_dec_combiner_depth, CombinerDepth_tbl),
    KTR_ROW_END,
};

// ---- Brick -------------------------------------------------------------------

const CmdString_t BrickBrick_tbl[] = {
    Sgx("Height", 0, 80, 176, vqe_enc_short_brick, 58),
    Sgx("Front Over Lap", 0, 80, 177, vqe_enc_short_brick, 56),
    Sgx("Side H Over Lap", 0, 80, 178, vqe_enc_short_brick, 56),
    Sgx("Side V Over Lap", 0, 80, 179, vqe_enc_short_brick, 56),
    KTR_ROW_END,
};
// H and V use the command numbers of "Left" (180) and "Top" (182) in the Compress table, but
// through vqe_enc_short_brick_h. The encoder is thus what separates a Crop row from a Compress
// row, and the two must not be swapped.
const CmdString_t BrickSideHCrop_tbl[] = {
    Sgx("H", 0, 80, 180, vqe_enc_short_brick_h, 60),
    Sgx("V", 0, 80, 182, vqe_enc_short_brick_h, 62),
    Bb("Rotation", 0, 52, 178),
    KTR_ROW_END,
};
// Here each edge has a row and a number of its own, 180 to 183. Left and Right use scale type 60,
// Top and Bottom 62. "Rotation" is the same command as in the Crop table, so both paths reach one
// setting.
const CmdString_t BrickSideHCompress_tbl[] = {
    Sgx("Top", 0, 80, 182, vqe_enc_short_brick, 62),
    Sgx("Left", 0, 80, 180, vqe_enc_short_brick, 60),
    Sgx("Right", 0, 80, 181, vqe_enc_short_brick, 60),
    Sgx("Bottom", 0, 80, 183, vqe_enc_short_brick, 62),
    Bb("Rotation", 0, 52, 178),
    KTR_ROW_END,
};
// Both nodes carry M_ALL so that the initial read gets down to the Rotation rows; without it they
// would not be fetched on this path.
const CmdString_t BrickSideH_tbl[] = {
    ktr_row_node("Crop", 0, BrickSideHCrop_tbl, M_ALL), ktr_row_node("Compress", 0, BrickSideHCompress_tbl, M_ALL),
        KTR_ROW_END};
// The invert rows of the four faces count up without a gap: 177 and 178 here, 179 and 180 for the
// back of side H, then 181 to 184 for side V.
const CmdString_t BrickSideHFront_tbl[] = {Bb("Invert H", 0, 50, 177), Bb("Invert V", 0, 50, 178), KTR_ROW_END};
const CmdString_t BrickSideHBack_tbl[] = {Bb("Invert H", 0, 50, 179), Bb("Invert V", 0, 50, 180), KTR_ROW_END};
// Side V repeats the layout of side H with the 16-bit commands moved up by 4 (180 becomes 184, 182
// becomes 186) and Rotation by 1 (178 becomes 179). A change to one side's tables usually has to
// be made in the other as well.
const CmdString_t BrickSideVCrop_tbl[] = {
    Sgx("H", 0, 80, 184, vqe_enc_short_brick_h, 60),
    Sgx("V", 0, 80, 186, vqe_enc_short_brick_h, 62),
    Bb("Rotation", 0, 52, 179),
    KTR_ROW_END,
};
// The four edges use 184 to 187, the numbers of side H plus 4, with the same scale types.
const CmdString_t BrickSideVCompress_tbl[] = {
    Sgx("Top", 0, 80, 186, vqe_enc_short_brick, 62),
    Sgx("Left", 0, 80, 184, vqe_enc_short_brick, 60),
    Sgx("Right", 0, 80, 185, vqe_enc_short_brick, 60),
    Sgx("Bottom", 0, 80, 187, vqe_enc_short_brick, 62),
    Bb("Rotation", 0, 52, 179),
    KTR_ROW_END,
};
const CmdString_t BrickSideV_tbl[] = {
    ktr_row_node("Crop", 0, BrickSideVCrop_tbl, M_ALL), ktr_row_node("Compress", 0, BrickSideVCompress_tbl, M_ALL),
        KTR_ROW_END};
const CmdString_t BrickSideVFront_tbl[] = {Bb("Invert H", 0, 50, 181), Bb("Invert V", 0, 50, 182), KTR_ROW_END};
const CmdString_t BrickSideVBack_tbl[] = {Bb("Invert H", 0, 50, 183), Bb("Invert V", 0, 50, 184), KTR_ROW_END};
// "Brick" and "Side H" share cmd2 176 and are told apart by cmd1, 50 against 52. The Front and
// Back rows are plain nodes with no command, and they carry M_ALL because the invert rows below
// them are read at the initial read. The rows inside the child tables give commondata 0; the F42
// flag byte stands on the rows here.
const CmdString_t Brick_tbl[] = {
    Bb("Brick", f(F42), 50, 176, BrickBrick_tbl),
    Bb("Side H", f(F42), 52, 176, BrickSideH_tbl, M_ALL),
    ktr_row_node("Side H Front", f(F42), BrickSideHFront_tbl, M_ALL),
    ktr_row_node("Side H Back", f(F42), BrickSideHBack_tbl, M_ALL),
    Bb("Side V", f(F42), 52, 177, BrickSideV_tbl, M_ALL),
    ktr_row_node("Side V Front", f(F42), BrickSideVFront_tbl, M_ALL),
    ktr_row_node("Side V Back", f(F42), BrickSideVBack_tbl, M_ALL),
    KTR_ROW_END,
};

// ---- Shadow ------------------------------------------------------------------

const CmdString_t ShadowChShadow_tbl[] = {
    Sg("Position H", f(F42), 80, 32, 58), Sg("Position V", f(F42), 80, 33, 58), Sg("Density", f(F42), 80, 34, 56),
    KTR_ROW_END};
// These rows name no channel. The table is shared by the source rows of all channels, and the
// channel bit stands on the source row that opens it.
const CmdString_t ShadowSourceFlatColor_tbl[] = {
    Sg("Luminance", f(F42), 88, 8, 56),
    Sg("Saturation", f(F42), 88, 9, 56),
    Sg("Hue", f(F42), 88, 10, 81),
    Sg("Hue Speed", f(F42), 88, 11, 61),
    KTR_ROW_END,
};
const CmdString_t ShadowChShadowSource_tbl[] = {ktr_row_node("Flat Color", 0, ShadowSourceFlatColor_tbl), KTR_ROW_END};

// A channel's shadow (cmd1 50, cmd2 24), its source (52/32) and a pair's
// combined shadow (52/33); num_arg1 holds the channel bit of the side.
constexpr CmdString_t shadow(const char *name, uint32_t bit)
{
    // The bit counts within a side, so Ch1 and Ch5 both use 1, Ch2 and Ch6 use 2, Ch3 and Ch7 use
    // 4. The words of the two rows are the same; the side comes from the root row through which
    // the table was reached.
    return Bg(name, a1(bit, F42), 50, 24, ShadowChShadow_tbl);
}
constexpr CmdString_t source(const char *name, uint32_t bit)
{
    return Bg(name, a1(bit, F42), 52, 32, ShadowChShadowSource_tbl);
}
// A pair is named by the bit of its first channel: "Ch1+Ch2 Shadow" has 1 and "Ch2+Ch3 Shadow" has
// 2. It opens no table.
constexpr CmdString_t pair(const char *name, uint32_t bit) { return Bg(name, a1(bit, F42), 52, 33); }

// Ch4 and Ch8 have no row of their own here, and no pair includes them.
const CmdString_t Shadow_tbl[] = {
    shadow("Ch1 Shadow", 1),
    source("Ch1 Shadow Source", 1),
    pair("Ch1+Ch2 Shadow", 1),
    pair("Ch2+Ch3 Shadow", 2),
    shadow("Ch2 Shadow", 2),
    source("Ch2 Shadow Source", 2),
    shadow("Ch3 Shadow", 4),
    source("Ch3 Shadow Source", 4),
    shadow("Ch5 Shadow", 1),
    source("Ch5 Shadow Source", 1),
    pair("Ch5+Ch6 Shadow", 1),
    pair("Ch6+Ch7 Shadow", 2),
    shadow("Ch6 Shadow", 2),
    source("Ch6 Shadow Source", 2),
    shadow("Ch7 Shadow", 4),
    source("Ch7 Shadow Source", 4),
    KTR_ROW_END,
};

// ---- 3D Mode -----------------------------------------------------------------

const CmdString_t ThreeDParallax_tbl[] = {
    Sg("1ch Parallax", a1(1, F46), 80, 544, 73),
    Sg("2ch Parallax", a1(2, F46), 80, 544, 73),
    Sg("5ch Parallax", a1(1, F46), 80, 544, 73),
    Sg("6ch Parallax", a1(2, F46), 80, 544, 73),
    Sg("1ch Disparity", a1(1, F46), 80, 545, 63),
    Sg("2ch Disparity", a1(2, F46), 80, 545, 63),
    Sg("5ch Disparity", a1(1, F46), 80, 545, 63),
    Sg("6ch Disparity", a1(2, F46), 80, 545, 63),
    KTR_ROW_END,
};
// Both nodes open the same table, so the parallax rows can be reached under "Disparity" too, and
// the other way round. Neither has descend flags, so the initial read does not walk into them.
const CmdString_t ThreeDMode_tbl[] = {
    ktr_row_node("Parallax", 0, ThreeDParallax_tbl), ktr_row_node("Disparity", 0, ThreeDParallax_tbl), KTR_ROW_END};

// ---- Combine Gp Select -------------------------------------------------------

constexpr CmdString_t gpselect(const char *name, uint16_t cmd2)
{
    // The three rows share encoder and decoder, and cmd2 (16, 17 or 18) is the only command word
    // that differs between "Set", "Reset" and "Available".
    return ktr_row_leaf(name, f(F41), 112, cmd2, vqe_enc_combine_gpselect, vqe_dec_combine_gpselect, -1, M_ALL);
}
const CmdString_t CombineGpSelect_tbl[] = {
    gpselect("Set", 16), gpselect("Reset", 17), gpselect("Available", 18), KTR_ROW_END};

// ---- the channel-group table and the root --------------------------------------

const CmdString_t ChannelGroup_tbl[] = {
    ktr_row_node("Combine", 0, Combine_tbl, M_ALL),
    ktr_row_node("Combiner Priority", 0, CombinerPriority_tbl, M_ALL),
    ktr_row_node("Brick", 0, Brick_tbl, M_ALL),
    ktr_row_node("Shadow", 0, Shadow_tbl, M_ALL),
    ktr_row_node("3D Mode", 0, ThreeDMode_tbl, M_ALL),
    ktr_row_node("Combine Gp Select", 0, CombineGpSelect_tbl, M_ALL),
    KTR_ROW_END,
};

// "Status" holds no rows.
const CmdString_t GlobalEffectStatus_tbl[] = {KTR_ROW_END};

} // namespace

// A const at namespace scope is private to its file unless it is declared extern. This declaration
// gives the table external linkage, so that other files can link to it.
extern const CmdString_t GlobalEffect_tbl[];
// The group rows share ChannelGroup_tbl and differ in ea and in the units whose initial read walks
// into them. Each unit is named by two rows: the read of VQE2 goes through "Ch5-Ch8" with ea(1)
// and through "Ch3-Ch4" with ea(3). "Ch1-Ch4" gives commondata 0 and sets no ea. The channel_row
// entries are handed this table's own address, with the numbers 0 to 15.
const CmdString_t GlobalEffect_tbl[] = {
    channel_row(GlobalEffect_tbl, 0), channel_row(GlobalEffect_tbl, 1), channel_row(GlobalEffect_tbl, 2),
    channel_row(GlobalEffect_tbl, 3), channel_row(GlobalEffect_tbl, 4), channel_row(GlobalEffect_tbl, 5),
    channel_row(GlobalEffect_tbl, 6), channel_row(GlobalEffect_tbl, 7), channel_row(GlobalEffect_tbl, 8),
    channel_row(GlobalEffect_tbl, 9), channel_row(GlobalEffect_tbl, 10), channel_row(GlobalEffect_tbl, 11),
    channel_row(GlobalEffect_tbl, 12), channel_row(GlobalEffect_tbl, 13), channel_row(GlobalEffect_tbl, 14),
    channel_row(GlobalEffect_tbl, 15),
    ktr_row_node("Status", 0, GlobalEffectStatus_tbl),
    ktr_row_node("Ch1-Ch4", 0, ChannelGroup_tbl, IR_VQE1 | IR_VQE3),
    ktr_row_node("Ch5-Ch8", ea(1), ChannelGroup_tbl, IR_VQE2 | IR_VQE4),
    ktr_row_node("Ch1-Ch2", ea(2), ChannelGroup_tbl, IR_VQE1),
    ktr_row_node("Ch3-Ch4", ea(3), ChannelGroup_tbl, IR_VQE2),
    ktr_row_node("Ch5-Ch6", ea(4), ChannelGroup_tbl, IR_VQE3),
    ktr_row_node("Ch7-Ch8", ea(5), ChannelGroup_tbl, IR_VQE4),
    KTR_ROW_END,
};
