// Key Frame menu tables: the path types of every key-frame region and
// parameter group, the spline parameters, the user effects-processor wipe
// modes and the region selection of the panel's key-frame timeline.
#include "varnix/menutree/switcher/roots/roots.h"

#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/switcher/roots/keyframe.h"
#include "varnix/menutree/tree_rows.h"
#include "varnix/menutree/vqe/vqe_feat.h"

namespace {

// Places n in the num_arg1 part of a row's common data. On the Path rows that is the parameter
// group, which ends up as the fourth byte of the item. The wipe pattern and region enable tables
// use the same helper for other numbers, read by other handlers: there 1901 is a wipe pattern and
// 0x20 a panel region. The parameter must stay wider than a byte, because patterns run up to 2999
// (0x0BB7).
constexpr uint32_t group(uint32_t n) { return commondata(CD_NUMARG1, n); }
// Places n in the num_arg2 part of a row's common data. The number has a meaning only together
// with cmd1: 2 is the hue nibble under 0x41 but Bias under 0x69, and 3 is the curve nibble under
// 0x41 but Cont under 0x69. A row that changes its cmd1 therefore has to change this value too.
constexpr uint32_t arg2(uint32_t n) { return commondata(CD_NUMARG2, n); }
// Places the aid in a row's common data. Under Path it is the key-frame region and stays within 1
// to KF_REGION_MAX (16). The panel rows at the end of the tables also use it, with 11, but there
// the value goes to the panel handlers and has nothing to do with key-frame region 11, which is
// User7.
constexpr uint32_t region(uint32_t aid) { return commondata(CD_AID, aid); }


// The three path-type leaves; Curve may lead to the spline parameters.
constexpr CmdString_t xpt() { return ktr_row_leaf("Xpt", 0, KF_CMD1_XPT, 0, ktr_enc_byte_keyframe_path, ktr_dec_byte_keyframe_path); }
// The Hue leaf shares cmd1 0x41 with Curve, so num_arg2 is all that tells the two apart, both for
// the value table and for the nibble concerned. Xpt needs no num_arg2, since cmd1 0x43 belongs to
// it alone.
constexpr CmdString_t hue()
{
    // The row carries neither region nor group; both have to come from the nodes above it, which
    // is why one leaf can serve every group. Hue under M/E-1, Key1, Proc addresses
    // [0x21][0x41][2][18]. The nibble number 2 is not part of that message, it only steers the
    // conversion.
    return ktr_row_leaf("Hue", arg2(KF_NIBBLE_HUE), KF_CMD1_PATHTYPE, 0, ktr_enc_byte_keyframe_path,
                        ktr_dec_byte_keyframe_path);
}
// Without an argument the row has no table below it and Curve is a plain value. With a table,
// Curve is both a value that can be read and written and a branch to the spline parameters. Groups
// that offer no spline parameters must use the form without an argument, or the menu would show
// items the group does not list.
constexpr CmdString_t curve(const CmdString_t *spline = nullptr)
{
    // Uses ktr_row instead of ktr_row_leaf because a child table and the encode/decode pair are
    // needed in the same row. Curve is the low nibble of the byte whose high nibble is Hue: if the
    // byte reads 0x12 and the curve nibble becomes 3, the byte written is 0x13 and hue 1 survives.
    // In the whole-byte groups the curve code replaces all of it instead.
    return ktr_row("Curve", arg2(KF_NIBBLE_CURVE), KF_CMD1_PATHTYPE, 0, spline, ktr_enc_byte_keyframe_path,
        ktr_dec_byte_keyframe_path, -1, 0, 0);
}
// Builds one spline parameter leaf. The parameter is one of the KF_SPLINE_ values 1 to 3, not a
// KF_NIBBLE_ value, although the numbers overlap and the compiler would accept either.
constexpr CmdString_t spline(const char *name, uint32_t parameter)
{
    // These leaves need the 16-bit handlers, as the byte handlers of Hue and Curve work on a
    // single data byte. The parameter becomes a fifth item byte: Tens under M/E-1, Key1, Proc is
    // [0x21][0x69][2][18][1], and Bias differs only in the last byte. The scale type travels in
    // the row so that a value text can be converted with it.
    return ktr_row_leaf(name, arg2(parameter), KF_CMD1_SPLINE, 0, ktr_enc_keyframe_curve_param,
                        ktr_dec_keyframe_curve_param, KF_SPLINE_SCALE);
}

} // namespace

// ---- the leaves a parameter group offers ------------------------------

static const CmdString_t KF_Spline_tbl[] = {
    spline("Tens", KF_SPLINE_TENS),
    spline("Bias", KF_SPLINE_BIAS),
    spline("Cont", KF_SPLINE_CONT),
    KTR_ROW_END,
};
// Puts a "Spline" level between Curve and its parameters, so the full path ends in Curve, Spline,
// Tens. The branch has no handlers and no common data of its own; region and group are those
// already set higher up, and only the leaf adds the parameter number.
static const CmdString_t KF_CurveSpline_tbl[] = {
    ktr_row_branch("Spline", 0, 0, 0, KF_Spline_tbl),
    KTR_ROW_END,
};
// The full set, for groups that have a crosspoint as well as hue and a curved path. It is used by
// the "All" nodes of a whole region (255) and of a single key (201-204), by FM All (213) and by
// the CCR groups. As with the other leaf tables here, no row names a group, so a row added to it
// appears under every node that points to it.
static const CmdString_t KF_XptHueCurveSpline_tbl[] = {xpt(), hue(), curve(KF_CurveSpline_tbl), KTR_ROW_END};
// The set for picture sources: key Fill and Source, backgrounds, utilities, FM sources and aux
// buses. Curve is the plain value here, so no path leads from these groups to cmd1 0x69.
static const CmdString_t KF_XptHueCurve_tbl[] = {xpt(), hue(), curve(), KTR_ROW_END};
// For processing groups that have no crosspoint to switch: key Proc, FM Proc, Color Bkgd and the
// wipes. Without an Xpt row, cmd1 0x43 cannot be reached for them.
static const CmdString_t KF_HueCurveSpline_tbl[] = {hue(), curve(KF_CurveSpline_tbl), KTR_ROW_END};
// Serves the transition of a whole M/E or P/P region, group 26, and no other node. The transitions
// of single keys, groups 28-31, use the curve-only table instead.
static const CmdString_t KF_HueCurve_tbl[] = {hue(), curve(), KTR_ROW_END};
// For the key transitions, groups 28-31. These belong to the whole-byte groups, where a curve
// write replaces the complete path-type byte. A Hue row added here would share that byte, and the
// next curve write would overwrite what it had set.
static const CmdString_t KF_CurveOnly_tbl[] = {curve(), KTR_ROW_END};
// For the FM still stores, which offer neither crosspoint nor hue but do have spline parameters.
// It differs from the table above only in the child table of Curve, so take care which of the two
// a node gets.
static const CmdString_t KF_CurveOnlySpline_tbl[] = {curve(KF_CurveSpline_tbl), KTR_ROW_END};
// For the monitors. They are whole-byte groups like the key transitions, so Hue is left out; Xpt
// can stand beside Curve because it has its own cmd1 and its own data byte.
static const CmdString_t KF_XptCurve_tbl[] = {xpt(), curve(), KTR_ROW_END};
// Used by VQE 2nd Video (group 135) alone. That group has a crosspoint path but no hue or curve
// row, so cmd1 0x41 is never addressed for it from this menu.
static const CmdString_t KF_XptOnly_tbl[] = {xpt(), KTR_ROW_END};

// ---- M/E and P/P regions --------------------------------------------------


const CmdString_t KF_MeKey1_tbl[] = {
    ktr_row_node("All", group(201), KF_XptHueCurveSpline_tbl),
    ktr_row_node("Fill", group(137), KF_XptHueCurve_tbl),
    ktr_row_node("Source", group(138), KF_XptHueCurve_tbl),
    ktr_row_node("Proc", group(18), KF_HueCurveSpline_tbl),
    ktr_row_node("Trans", group(28), KF_CurveOnly_tbl),
    KTR_ROW_END,
};

// Same shape as Key1, but the numbers do not all advance by one step. All, Proc and Trans go up by
// 1 per key (202, 19, 29), while Fill and Source jump to 143 and 144. A formula such as 137 + 2 *
// (key - 1) would give 139 for Key2, which is the Fill of Key3, so the numbers have to stay
// written out.
const CmdString_t KF_MeKey2_tbl[] = {
    ktr_row_node("All", group(202), KF_XptHueCurveSpline_tbl),
    ktr_row_node("Fill", group(143), KF_XptHueCurve_tbl),
    ktr_row_node("Source", group(144), KF_XptHueCurve_tbl),
    ktr_row_node("Proc", group(19), KF_HueCurveSpline_tbl),
    ktr_row_node("Trans", group(29), KF_CurveOnly_tbl),
    KTR_ROW_END,
};

// Fill and Source are 139 and 140, directly after the 137 and 138 of Key1; the pair of Key2 lies
// above those of Key3 and Key4. Proc 20 and Trans 30 are in key order again.
const CmdString_t KF_MeKey3_tbl[] = {
    ktr_row_node("All", group(203), KF_XptHueCurveSpline_tbl),
    ktr_row_node("Fill", group(139), KF_XptHueCurve_tbl),
    ktr_row_node("Source", group(140), KF_XptHueCurve_tbl),
    ktr_row_node("Proc", group(20), KF_HueCurveSpline_tbl),
    ktr_row_node("Trans", group(30), KF_CurveOnly_tbl),
    KTR_ROW_END,
};

// Fill and Source are 141 and 142, just below the pair of Key2 at 143 and 144. With Proc 21 and
// Trans 31 this closes the runs 18-21 and 28-31 of the four keys. The "All" numbers 201-204 each
// cover one key, unlike 255, which sits at region level.
const CmdString_t KF_MeKey4_tbl[] = {
    ktr_row_node("All", group(204), KF_XptHueCurveSpline_tbl),
    ktr_row_node("Fill", group(141), KF_XptHueCurve_tbl),
    ktr_row_node("Source", group(142), KF_XptHueCurve_tbl),
    ktr_row_node("Proc", group(21), KF_HueCurveSpline_tbl),
    ktr_row_node("Trans", group(31), KF_CurveOnly_tbl),
    KTR_ROW_END,
};

// The utility groups are not consecutive: Util 1 is 145, Util 2 is 132 and Util 3 is 136, so a
// number cannot be derived from the label. No row here leads to spline parameters, not even "All"
// (209). "All" does offer hue and curve, although VQE 2nd Video below it has only the crosspoint
// row.
const CmdString_t KF_MeBkgdUtil_tbl[] = {
    ktr_row_node("All", group(209), KF_XptHueCurve_tbl),
    ktr_row_node("Bkgd A", group(130), KF_XptHueCurve_tbl),
    ktr_row_node("Bkgd B", group(131), KF_XptHueCurve_tbl),
    ktr_row_node("Util 1", group(145), KF_XptHueCurve_tbl),
    ktr_row_node("Util 2", group(132), KF_XptHueCurve_tbl),
    ktr_row_node("VQE 2nd Video", group(135), KF_XptOnly_tbl),
    ktr_row_node("Util 3", group(136), KF_XptHueCurve_tbl),
    KTR_ROW_END,
};

// Both wipes and their common group 210 take the same leaves, so each has hue, curve and spline
// parameters but no crosspoint. The numbers 36 and 37 are single parameter groups; they are not
// the wipe patterns of the VQE User PGM branch.
const CmdString_t KF_MeWipeVQEWipe_tbl[] = {
    ktr_row_node("All", group(210), KF_HueCurveSpline_tbl),
    ktr_row_node("Wipe", group(36), KF_HueCurveSpline_tbl),
    ktr_row_node("VQE Wipe", group(37), KF_HueCurveSpline_tbl),
    KTR_ROW_END,
};

// One table for six key-frame regions: M/E-1 to M/E-3 (2-4) and their Subs (14-16). That works
// because no row here sets an aid. The key, Bkgd/Util and wipe nodes pass 0, as each row one level
// down names its own group, whereas All and Trans lead straight to leaves and must name theirs.
// Example: M/E-2, Key1, Proc, Curve collects region 3, group 18 and nibble 3, and addresses
// [0x21][0x41][3][18].
const CmdString_t KF_Me_tbl[] = {
    ktr_row_node("All", group(255), KF_XptHueCurveSpline_tbl),
    ktr_row_node("Key1", 0, KF_MeKey1_tbl),
    ktr_row_node("Key2", 0, KF_MeKey2_tbl),
    ktr_row_node("Key3", 0, KF_MeKey3_tbl),
    ktr_row_node("Key4", 0, KF_MeKey4_tbl),
    ktr_row_node("Bkgd/Util", 0, KF_MeBkgdUtil_tbl),
    ktr_row_node("Wipe/VQE Wipe", 0, KF_MeWipeVQEWipe_tbl),
    ktr_row_node("Trans", group(26), KF_HueCurve_tbl),
    KTR_ROW_END,
};

// The P/P counterpart for regions 1 and 13. Only the labels of the keys differ: DSK1 to DSK4 point
// to the very tables of Key1 to Key4, so DSK1 Fill is also group 137 and only the region byte
// separates it from an M/E key. A change to one of the key tables therefore affects both M/E and
// P/P, and a row added to the M/E table has to be added here separately.
const CmdString_t KF_PP_tbl[] = {
    ktr_row_node("All", group(255), KF_XptHueCurveSpline_tbl),
    ktr_row_node("DSK1", 0, KF_MeKey1_tbl),
    ktr_row_node("DSK2", 0, KF_MeKey2_tbl),
    ktr_row_node("DSK3", 0, KF_MeKey3_tbl),
    ktr_row_node("DSK4", 0, KF_MeKey4_tbl),
    ktr_row_node("Bkgd/Util", 0, KF_MeBkgdUtil_tbl),
    ktr_row_node("Wipe/VQE Wipe", 0, KF_MeWipeVQEWipe_tbl),
    ktr_row_node("Trans", group(26), KF_HueCurve_tbl),
    KTR_ROW_END,
};

// ---- User regions ----------------------------------------------------------

static const CmdString_t KF_UserFMSrc_tbl[] = {
    ktr_row_node("All", group(218), KF_XptHueCurve_tbl),
    ktr_row_node("FM Src 1", group(180), KF_XptHueCurve_tbl),
    ktr_row_node("FM Src 2", group(181), KF_XptHueCurve_tbl),
    KTR_ROW_END,
};

// The processing side of the FM inputs, kept apart from FM Src because the leaves differ: the
// sources have a crosspoint and no spline, the processors a spline and no crosspoint. The numbers
// are unrelated as well, 102 and 103 here against 180 and 181 there.
static const CmdString_t KF_UserFMProc_tbl[] = {
    ktr_row_node("All", group(219), KF_HueCurveSpline_tbl),
    ktr_row_node("FM Proc 1", group(102), KF_HueCurveSpline_tbl),
    ktr_row_node("FM Proc 2", group(103), KF_HueCurveSpline_tbl),
    KTR_ROW_END,
};

// The group is 109 plus the store number, so FM Still Store 1 is 110 and FM Still Store 8 is 117.
// The common group 216 is lower than the 218 and 219 of FM Src and FM Proc, although this table
// comes after them in the menu.
static const CmdString_t KF_UserFMStillStore_tbl[] = {
    ktr_row_node("All", group(216), KF_CurveOnlySpline_tbl),
    ktr_row_node("FM Still Store 1", group(110), KF_CurveOnlySpline_tbl),
    ktr_row_node("FM Still Store 2", group(111), KF_CurveOnlySpline_tbl),
    ktr_row_node("FM Still Store 3", group(112), KF_CurveOnlySpline_tbl),
    ktr_row_node("FM Still Store 4", group(113), KF_CurveOnlySpline_tbl),
    ktr_row_node("FM Still Store 5", group(114), KF_CurveOnlySpline_tbl),
    ktr_row_node("FM Still Store 6", group(115), KF_CurveOnlySpline_tbl),
    ktr_row_node("FM Still Store 7", group(116), KF_CurveOnlySpline_tbl),
    ktr_row_node("FM Still Store 8", group(117), KF_CurveOnlySpline_tbl),
    KTR_ROW_END,
};

// The group is 45 plus the aux number: Aux 1 is 46, Aux 20 is 65 and Aux 48 is 93. The run cannot
// be continued for further buses, because 94 is already Mon 1. The common group 212 lies outside
// the run.
static const CmdString_t KF_UserAux_tbl[] = {
    ktr_row_node("All", group(212), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 1", group(46), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 2", group(47), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 3", group(48), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 4", group(49), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 5", group(50), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 6", group(51), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 7", group(52), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 8", group(53), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 9", group(54), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 10", group(55), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 11", group(56), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 12", group(57), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 13", group(58), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 14", group(59), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 15", group(60), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 16", group(61), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 17", group(62), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 18", group(63), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 19", group(64), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 20", group(65), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 21", group(66), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 22", group(67), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 23", group(68), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 24", group(69), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 25", group(70), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 26", group(71), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 27", group(72), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 28", group(73), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 29", group(74), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 30", group(75), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 31", group(76), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 32", group(77), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 33", group(78), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 34", group(79), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 35", group(80), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 36", group(81), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 37", group(82), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 38", group(83), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 39", group(84), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 40", group(85), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 41", group(86), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 42", group(87), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 43", group(88), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 44", group(89), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 45", group(90), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 46", group(91), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 47", group(92), KF_XptHueCurve_tbl),
    ktr_row_node("Aux 48", group(93), KF_XptHueCurve_tbl),
    KTR_ROW_END,
};

// The group is 93 plus the monitor number, from 94 for Mon 1 to 101 for Mon 8; 102 already belongs
// to FM Proc 1. A curve write here sets the whole path-type byte, so there is no hue nibble to
// carry over from the current value.
static const CmdString_t KF_UserMon_tbl[] = {
    ktr_row_node("All", group(217), KF_XptCurve_tbl),
    ktr_row_node("Mon 1", group(94), KF_XptCurve_tbl),
    ktr_row_node("Mon 2", group(95), KF_XptCurve_tbl),
    ktr_row_node("Mon 3", group(96), KF_XptCurve_tbl),
    ktr_row_node("Mon 4", group(97), KF_XptCurve_tbl),
    ktr_row_node("Mon 5", group(98), KF_XptCurve_tbl),
    ktr_row_node("Mon 6", group(99), KF_XptCurve_tbl),
    ktr_row_node("Mon 7", group(100), KF_XptCurve_tbl),
    ktr_row_node("Mon 8", group(101), KF_XptCurve_tbl),
    KTR_ROW_END,
};

// Groups 106 and 107 follow directly on those of the two CCRs, 104 and 105, and All is 215 after
// their 214. The two tables sit side by side but take different leaves: a colour background has no
// crosspoint row.
static const CmdString_t KF_UserColorBkgd_tbl[] = {
    ktr_row_node("All", group(215), KF_HueCurveSpline_tbl),
    ktr_row_node("Color Bkgd 1", group(106), KF_HueCurveSpline_tbl),
    ktr_row_node("Color Bkgd 2", group(107), KF_HueCurveSpline_tbl),
    KTR_ROW_END,
};

// The only single groups of the user regions with the complete set of crosspoint, hue, curve and
// spline; elsewhere in these regions that set appears only on the collective nodes All and FM All.
static const CmdString_t KF_UserCCR_tbl[] = {
    ktr_row_node("All", group(214), KF_XptHueCurveSpline_tbl),
    ktr_row_node("CCR 1", group(104), KF_XptHueCurveSpline_tbl),
    ktr_row_node("CCR 2", group(105), KF_XptHueCurveSpline_tbl),
    KTR_ROW_END,
};

// Shared by the eight user regions 5-12, so each of them offers the same groups and the region
// byte alone tells User1 from User8. Group 255 is the same number as on M/E and P/P. FM All (213)
// leads straight to leaves and is a group of its own, distinct from the All of FM Src (218), FM
// Proc (219) and FM Still Store (216).
const CmdString_t KF_User_tbl[] = {
    ktr_row_node("All", group(255), KF_XptHueCurveSpline_tbl),
    ktr_row_node("FM All", group(213), KF_XptHueCurveSpline_tbl),
    ktr_row_node("FM Src", 0, KF_UserFMSrc_tbl),
    ktr_row_node("FM Proc", 0, KF_UserFMProc_tbl),
    ktr_row_node("FM Still Store", 0, KF_UserFMStillStore_tbl),
    ktr_row_node("Aux", 0, KF_UserAux_tbl),
    ktr_row_node("Mon", 0, KF_UserMon_tbl),
    ktr_row_node("Color Bkgd", 0, KF_UserColorBkgd_tbl),
    ktr_row_node("CCR", 0, KF_UserCCR_tbl),
    KTR_ROW_END,
};

// ---- effects-processor key frames --------------------------------------------
// Their rows are the effects processors' own; none are served yet.

const CmdString_t KF_Vqe3DTransLoc_tbl[] = {KTR_ROW_END};
const CmdString_t KF_Vqe3DTransGlb_tbl[] = {KTR_ROW_END};
// The root node leading here sets no aid, so nothing above this table supplies a key-frame region.
// Rows added here have to bring whatever addressing their handlers need; this holds for the other
// empty tables too.
const CmdString_t KF_VqeEffect_tbl[] = {KTR_ROW_END};
const CmdString_t KF_VqeGlobalEffect_tbl[] = {KTR_ROW_END};
// Both "3D Trans Local" and "3D Trans Global" point to this one table, so a row added here shows
// up under both. The VQE pair is different, with one table for Local and one for Global.
const CmdString_t KF_3DTrans_tbl[] = {KTR_ROW_END};
const CmdString_t KF_Effect_tbl[] = {KTR_ROW_END};
const CmdString_t KF_GlobalEffect_tbl[] = {KTR_ROW_END};
// Belongs to the "All" node of the root, which sets neither region nor group. It is not related to
// the "All" nodes inside the regions, which carry group 255 or another collective number and do
// lead to leaves.
const CmdString_t KF_All_tbl[] = {KTR_ROW_END};

// ---- the root ------------------------------------------------------------------

const CmdString_t KeyFramePath_tbl[] = {
    ktr_row_node("P/P", region(1), KF_PP_tbl),
    ktr_row_node("M/E-1", region(2), KF_Me_tbl),
    ktr_row_node("M/E-2", region(3), KF_Me_tbl),
    ktr_row_node("M/E-3", region(4), KF_Me_tbl),
    ktr_row_node("User1", region(5), KF_User_tbl),
    ktr_row_node("User2", region(6), KF_User_tbl),
    ktr_row_node("User3", region(7), KF_User_tbl),
    ktr_row_node("User4", region(8), KF_User_tbl),
    ktr_row_node("User5", region(9), KF_User_tbl),
    ktr_row_node("User6", region(10), KF_User_tbl),
    ktr_row_node("User7", region(11), KF_User_tbl),
    ktr_row_node("User8", region(12), KF_User_tbl),
    ktr_row_node("P/P Sub", region(13), KF_PP_tbl),
    ktr_row_node("M/E-1 Sub", region(14), KF_Me_tbl),
    ktr_row_node("M/E-2 Sub", region(15), KF_Me_tbl),
    ktr_row_node("M/E-3 Sub", region(16), KF_Me_tbl),
    ktr_row_node("VQE 3D Trans Local", 0, KF_Vqe3DTransLoc_tbl),
    ktr_row_node("VQE 3D Trans Global", 0, KF_Vqe3DTransGlb_tbl),
    ktr_row_node("VQE Effect", 0, KF_VqeEffect_tbl),
    ktr_row_node("VQE Global Effect", 0, KF_VqeGlobalEffect_tbl),
    ktr_row_node("3D Trans Local", 0, KF_3DTrans_tbl),
    ktr_row_node("3D Trans Global", 0, KF_3DTrans_tbl),
    ktr_row_node("Effect", 0, KF_Effect_tbl),
    ktr_row_node("Global Effect", 0, KF_GlobalEffect_tbl),
    ktr_row_node("All", 0, KF_All_tbl),
    KTR_ROW_END,
};

// User effects-processor wipe numbers 101-199 and 201-299: the wipe mode of
// pattern 1901-1999 and 2901-2999.
const CmdString_t KeyFrameVqeWipePtn_tbl[] = {
    ktr_row_leaf("101", group(1901), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("102", group(1902), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("103", group(1903), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("104", group(1904), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("105", group(1905), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("106", group(1906), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("107", group(1907), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("108", group(1908), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("109", group(1909), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("110", group(1910), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("111", group(1911), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("112", group(1912), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("113", group(1913), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("114", group(1914), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("115", group(1915), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("116", group(1916), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("117", group(1917), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("118", group(1918), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("119", group(1919), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("120", group(1920), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("121", group(1921), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("122", group(1922), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("123", group(1923), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("124", group(1924), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("125", group(1925), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("126", group(1926), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("127", group(1927), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("128", group(1928), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("129", group(1929), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("130", group(1930), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("131", group(1931), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("132", group(1932), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("133", group(1933), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("134", group(1934), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("135", group(1935), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("136", group(1936), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("137", group(1937), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("138", group(1938), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("139", group(1939), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("140", group(1940), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("141", group(1941), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("142", group(1942), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("143", group(1943), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("144", group(1944), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("145", group(1945), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("146", group(1946), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("147", group(1947), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("148", group(1948), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("149", group(1949), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("150", group(1950), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("151", group(1951), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("152", group(1952), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("153", group(1953), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("154", group(1954), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("155", group(1955), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("156", group(1956), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("157", group(1957), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("158", group(1958), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("159", group(1959), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("160", group(1960), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("161", group(1961), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("162", group(1962), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("163", group(1963), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("164", group(1964), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("165", group(1965), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("166", group(1966), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("167", group(1967), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("168", group(1968), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("169", group(1969), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("170", group(1970), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("171", group(1971), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("172", group(1972), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("173", group(1973), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("174", group(1974), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("175", group(1975), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("176", group(1976), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("177", group(1977), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("178", group(1978), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("179", group(1979), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("180", group(1980), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("181", group(1981), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("182", group(1982), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("183", group(1983), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("184", group(1984), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("185", group(1985), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("186", group(1986), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("187", group(1987), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("188", group(1988), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("189", group(1989), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("190", group(1990), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("191", group(1991), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("192", group(1992), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("193", group(1993), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("194", group(1994), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("195", group(1995), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("196", group(1996), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("197", group(1997), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("198", group(1998), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("199", group(1999), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("201", group(2901), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("202", group(2902), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("203", group(2903), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("204", group(2904), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("205", group(2905), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("206", group(2906), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("207", group(2907), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("208", group(2908), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("209", group(2909), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("210", group(2910), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("211", group(2911), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("212", group(2912), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("213", group(2913), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("214", group(2914), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("215", group(2915), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("216", group(2916), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("217", group(2917), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("218", group(2918), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("219", group(2919), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("220", group(2920), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("221", group(2921), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("222", group(2922), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("223", group(2923), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("224", group(2924), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("225", group(2925), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("226", group(2926), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("227", group(2927), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("228", group(2928), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("229", group(2929), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("230", group(2930), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("231", group(2931), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("232", group(2932), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("233", group(2933), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("234", group(2934), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("235", group(2935), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("236", group(2936), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("237", group(2937), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("238", group(2938), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("239", group(2939), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("240", group(2940), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("241", group(2941), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("242", group(2942), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("243", group(2943), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("244", group(2944), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("245", group(2945), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("246", group(2946), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("247", group(2947), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("248", group(2948), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("249", group(2949), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("250", group(2950), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("251", group(2951), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("252", group(2952), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("253", group(2953), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("254", group(2954), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("255", group(2955), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("256", group(2956), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("257", group(2957), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("258", group(2958), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("259", group(2959), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("260", group(2960), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("261", group(2961), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("262", group(2962), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("263", group(2963), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("264", group(2964), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("265", group(2965), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("266", group(2966), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("267", group(2967), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("268", group(2968), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("269", group(2969), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("270", group(2970), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("271", group(2971), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("272", group(2972), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("273", group(2973), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("274", group(2974), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("275", group(2975), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("276", group(2976), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("277", group(2977), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("278", group(2978), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("279", group(2979), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("280", group(2980), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("281", group(2981), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("282", group(2982), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("283", group(2983), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("284", group(2984), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("285", group(2985), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("286", group(2986), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("287", group(2987), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("288", group(2988), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("289", group(2989), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("290", group(2990), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("291", group(2991), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("292", group(2992), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("293", group(2993), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("294", group(2994), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("295", group(2995), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("296", group(2996), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("297", group(2997), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("298", group(2998), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    ktr_row_leaf("299", group(2999), 0x70, 0x0C, vqe_enc_vqewipemode, vqe_dec_vqewipemode),
    KTR_ROW_END,
};

// A single level above the wipe numbers; the node sets no aid, num_arg1 or num_arg2, and each leaf
// brings its pattern in num_arg1. The pattern is the label plus 1800 for 101-199 and plus 2700 for
// 201-299: 101 gives 1901, 299 gives 2999. There is no row 200, and one offset does not fit both
// runs. All leaves share the command bytes and the vqe_ handlers, so the pattern is the only thing
// that tells them apart.
const CmdString_t KeyFrameVqeWipe_tbl[] = {
    ktr_row_node("Transition Mode", commondata(CD_NONE, 0, 0x01000000), KeyFrameVqeWipePtn_tbl),
    KTR_ROW_END,
};

// The panel's timeline regions that the key frames follow.
const CmdString_t KeyFrameRegionEnable_tbl[] = {
    ktr_row_leaf("P/P", group(0x00), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("M/E1", group(0x01), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("M/E2", group(0x02), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("M/E3", group(0x03), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("USER1", group(0x04), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("USER2", group(0x05), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("USER3", group(0x06), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("USER4", group(0x07), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("USER5", group(0x08), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("USER6", group(0x09), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("USER7", group(0x0A), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("USER8", group(0x0B), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("VQE1", group(0x20), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("VQE2", group(0x21), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("VQE3", group(0x22), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("VQE4", group(0x23), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("VQE5", group(0x24), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("VQE6", group(0x25), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("VQE7", group(0x26), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("VQE8", group(0x27), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("VQE9", group(0x28), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("VQE10", group(0x29), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("VQE11", group(0x2A), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("VQE12", group(0x2B), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("P-BUS", group(0x40), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("GPI", group(0x41), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("SP", group(0x42), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("RTR", group(0x43), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("MACRO", group(0x45), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("DEV1", group(0x60), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("DEV2", group(0x61), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("DEV3", group(0x62), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("DEV4", group(0x63), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("DEV5", group(0x64), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("DEV6", group(0x65), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("DEV7", group(0x66), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("DEV8", group(0x67), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("DEV9", group(0x68), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("DEV10", group(0x69), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("DEV11", group(0x6A), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("DEV12", group(0x6B), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("P/P SUB", group(0x0C), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("M/E1 SUB", group(0x0D), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("M/E2 SUB", group(0x0E), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("M/E3 SUB", group(0x0F), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("NO ASSIGN", group(0xFF), 0x16, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    KTR_ROW_END,
};

// Both rows use aid 11 and the panel handlers. Ref Region Set is fully named by aid and 0x15, so
// the plain encoder is enough; the enable rows all share 0x16 and need the encoder that takes
// num_arg1, or they could not be told apart. The panel counts its regions from 0, one less than
// the key-frame regions under Path: P/P is 0x00 here and 1 there, USER1 is 0x04 against 5, M/E3
// SUB is 0x0F against 16. The numbers must not be copied from one table to the other.
const CmdString_t KeyFrameRegionSelecte_tbl[] = {
    ktr_row_leaf("Ref Region Set", region(11), 0x15, 0, pnl_enc_byte_std, pnl_dec_byte_std),
    ktr_row_node("Region Enable", region(11), KeyFrameRegionEnable_tbl),
    KTR_ROW_END,
};

// The entry table of the menu. Its nodes add no common data because the three branches share no
// addressing: Path builds region 0x21 items from aid, group and nibble or parameter through the
// ktr_ handlers, VQE User PGM passes wipe patterns to the vqe_ handlers, and Region Select goes to
// the panel through the pnl_ handlers. A value set on one of these nodes would reach every leaf
// below it that does not set its own.
const CmdString_t KeyFrame_tbl[] = {
    ktr_row_node("Path", 0, KeyFramePath_tbl),
    ktr_row_node("VQE User PGM", 0, KeyFrameVqeWipe_tbl),
    ktr_row_node("Region Select", 0, KeyFrameRegionSelecte_tbl),
    KTR_ROW_END,
};
