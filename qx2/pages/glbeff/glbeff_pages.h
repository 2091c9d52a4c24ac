// Global Effect pages: combiner priority, brick, shadow, 3D mode and combine
// group select, their tab bars and status tables, page objects and
// page-table rows.
#pragma once

#include "qx2/pages/glbeff/st_glbeff.h"
#include "qx2/pages/vqe/vqe_pages.h"
#include "qx2/runtime/page.h"

#include <cstdint>

// ---- tab bars (registered by name for the tab rules)
extern TabDef hf_globaleffect_ch14[];
extern TabDef hf_globaleffect_ch58[];
extern TabDef hf_globaleffect_ch12[];

// ---- status tables of the pages (the channel-output boxes of the side
// above the button grid) and of the Global Effect Status variants
extern const StatusDef st_globaleffect_ch14[], st_globaleffect_ch58[], st_globaleffect_ch12[];
extern const StatusDef st_globaleffect_ch14_dp[], st_globaleffect_ch58_dp[], st_globaleffect_ch56_dp[];
extern const StatusDef st_globaleffect_status_ch12_3d[], st_globaleffect_status_ch56_3d[];
extern const StatusDef st_globaleffect_status_e[], st_globaleffect_status_dp[], st_globaleffect_status_dp2[],
    st_globaleffect_status_3d[];

// ---- combiner priority: button and knob tables
extern const ButtonDef bt_globaleffect_ch14_combinerch12[], bt_globaleffect_ch14_combinerch123[],
    bt_globaleffect_ch14_combinerch23[], bt_globaleffect_ch14_combinerch234[], bt_globaleffect_ch14_combinerch34[],
    bt_globaleffect_ch14_combinerch1234[], bt_globaleffect_ch14_combinerch4ch[], bt_globaleffect_ch14_combiner_dp[];
extern const ButtonDef bt_globaleffect_ch58_combinerch56[], bt_globaleffect_ch58_combinerch567[],
    bt_globaleffect_ch58_combinerch67[], bt_globaleffect_ch58_combinerch678[], bt_globaleffect_ch58_combinerch78[],
    bt_globaleffect_ch58_combinerch5678[], bt_globaleffect_ch58_combinerch4ch[], bt_globaleffect_ch58_combiner_dp[],
    bt_globaleffect_ch56_combiner_dp[];
extern const KnobDef nb_globaleffect_combinerch12_mix[], nb_globaleffect_combinerch12_depth[],
    nb_globaleffect_combinerch123_mix[], nb_globaleffect_combinerch123_depth[], nb_globaleffect_combinerch23_mix[],
    nb_globaleffect_combinerch23_depth[], nb_globaleffect_combinerch234_mix[], nb_globaleffect_combinerch234_depth[],
    nb_globaleffect_combinerch34_mix[], nb_globaleffect_combinerch34_depth[],
    nb_globaleffect_combinerch1234_combiner1mix[], nb_globaleffect_combinerch1234_combiner2mix[],
    nb_globaleffect_combinerch1234_combiner1depth[], nb_globaleffect_combinerch1234_combiner2depth[],
    nb_globaleffect_combinerch1234_4ch_mix[], nb_globaleffect_combinerch1234_4ch_depth[],
    nb_globaleffect_combinerch12_mix_dp[], nb_globaleffect_combinerch34_mix_dp[],
    nb_globaleffect_combinerch12_depth_dp[], nb_globaleffect_combinerch34_depth_dp[];
extern const KnobDef nb_globaleffect_combinerch56_mix[], nb_globaleffect_combinerch56_depth[],
    nb_globaleffect_combinerch567_mix[], nb_globaleffect_combinerch567_depth[], nb_globaleffect_combinerch67_mix[],
    nb_globaleffect_combinerch67_depth[], nb_globaleffect_combinerch678_mix[], nb_globaleffect_combinerch678_depth[],
    nb_globaleffect_combinerch78_mix[], nb_globaleffect_combinerch78_depth[],
    nb_globaleffect_combinerch5678_combiner1mix[], nb_globaleffect_combinerch5678_combiner2mix[],
    nb_globaleffect_combinerch5678_combiner1depth[], nb_globaleffect_combinerch5678_combiner2depth[],
    nb_globaleffect_combinerch5678_4ch_mix[], nb_globaleffect_combinerch5678_4ch_depth[],
    nb_globaleffect_combinerch56_mix_dp[], nb_globaleffect_combinerch78_mix_dp[],
    nb_globaleffect_combinerch56_depth_dp[], nb_globaleffect_combinerch78_depth_dp[];

// ---- combiner priority: page objects
extern const PageProcDef pc_globaleffect_ch14_combinerch12, pc_globaleffect_ch14_combinerch123,
    pc_globaleffect_ch14_combinerch23, pc_globaleffect_ch14_combinerch234, pc_globaleffect_ch14_combinerch34,
    pc_globaleffect_ch14_combinerch1234, pc_globaleffect_ch14_combinerch4ch, pc_globaleffect_ch14_combiner_dp;
extern const PageProcDef pc_globaleffect_ch58_combinerch56, pc_globaleffect_ch58_combinerch567,
    pc_globaleffect_ch58_combinerch67, pc_globaleffect_ch58_combinerch678, pc_globaleffect_ch58_combinerch78,
    pc_globaleffect_ch58_combinerch5678, pc_globaleffect_ch58_combinerch4ch, pc_globaleffect_ch58_combiner_dp,
    pc_globaleffect_ch56_combiner_dp;

// Kept tally flags of the combiners, indexed by GLB_AUTO, GLB_MIX,
// GLB_DEPTH: set 1 (single combiners, Combiner1, the four-channel combiner)
// and set 2 (Combiner2) per side, one set per channel pair in
// dual-processor operation (Ch1-Ch2 and Ch3-Ch4; Ch5-Ch6 and Ch7-Ch8).
enum { GLB_AUTO = 0, GLB_MIX = 1, GLB_DEPTH = 2 };
extern int Combine1_Ch14[3], Combine2_Ch14[3], Combine1_Ch58[3], Combine2_Ch58[3];
extern int CombineCh14_DP[2][3], CombineCh58_DP[2][3];

// ---- brick, shadow, 3D mode and combine group select
extern const ButtonDef bt_globaleffect_ch14_brick[], bt_globaleffect_ch58_brick[];
extern const ButtonDef bt_globaleffect_ch14_shadow[], bt_globaleffect_ch12_shadow[], bt_globaleffect_ch14_shadow_dp[],
    bt_globaleffect_ch58_shadow[], bt_globaleffect_ch58_shadow_dp[], bt_globaleffect_ch56_shadow_dp[],
    bt_globaleffect_ch56_shadow_3d[];
extern const KnobDef nb_globaleffect_ch14_shadow_ch1shadowsrc_flatcolor[],
    nb_globaleffect_ch14_shadow_ch2shadowsrc_flatcolor[], nb_globaleffect_ch14_shadow_ch3shadowsrc_flatcolor[],
    nb_globaleffect_ch12_shadow_ch1shadowsrc_flatcolor_dp[], nb_globaleffect_ch34_shadow_ch1shadowsrc_flatcolor_dp[],
    nb_globaleffect_ch58_shadow_ch5shadowsrc_flatcolor[], nb_globaleffect_ch58_shadow_ch6shadowsrc_flatcolor[],
    nb_globaleffect_ch58_shadow_ch7shadowsrc_flatcolor[], nb_globaleffect_ch56_shadow_ch1shadowsrc_flatcolor_dp[],
    nb_globaleffect_ch78_shadow_ch1shadowsrc_flatcolor_dp[];
extern const ButtonDef bt_globaleffect_ch14_combinegpselect[], bt_globaleffect_ch14_combinegpselect_dp[],
    bt_globaleffect_ch58_combinegpselect[], bt_globaleffect_ch58_combinegpselect_dp[];
// The 3D Mode pages carry only their list; their button rows are not
// defined yet (the rows greyed outside 3D mode, 49 and 50, come with them).
extern const ButtonDef glbeff_3dmode_no_buttons[];
extern const ListDef ls_globaleffect_ch14_3Dmode[], ls_globaleffect_ch58_3Dmode[];

extern const PageProcDef pc_globaleffect_ch14_brick_gray_out, pc_globaleffect_ch58_brick_gray_out;
extern const PageProcDef pc_globaleffect_ch14_shadow, pc_globaleffect_ch12_shadow, pc_globaleffect_ch14_shadow_dp,
    pc_globaleffect_ch58_shadow, pc_globaleffect_ch58_shadow_dp, pc_globaleffect_ch56_shadow_dp;
extern const PageProcDef pc_globaleffect_ch14_3Dmode, pc_globaleffect_ch58_3Dmode;
extern const PageProcDef pc_globaleffect_ch14_combinegpselect, pc_globaleffect_ch14_combinegpselect_dp;

// Page state kept across page changes.
extern int shadow_combine_proc, shadow_combine58_proc;
// The 3D values: [channel Ch1, Ch2, Ch5, Ch6][parallax 0, disparity 1],
// at most 7 characters each.
extern char Glbeff3DValue[4][2][8];
// The side of the Combine Gp Select page ("Ch1-Ch4" or "Ch5-Ch8") and
// whether the page subscribed its combine-group items.
extern char geff_ch[8];
extern int geff_active;
extern const char *const CombineGpSel[6];
extern const char *const CombineDevDP[4];

// ---- readers of the tallies (pure: they look only at what they are handed)
// Which tallies a combiner page's handler takes.
enum GlbTallyKind {
    GLB_TALLY_CHANNEL = 0, // two- and three-channel pages: "@Auto", "@Mix", "@Depth"
    GLB_TALLY_TWO_COMBINERS, // "Combiner1 Auto" ... (0) and "Combiner2 Auto" ... (1)
    GLB_TALLY_FOUR,          // "Auto", "Mix", "Depth"
    GLB_TALLY_PAIR14,        // the exact Ch1-Ch2 (0) and Ch3-Ch4 (1) paths
    GLB_TALLY_PAIR58,        // the exact Ch5-Ch6 (0) and Ch7-Ch8 (1) paths
    GLB_TALLY_PAIR56,        // the exact Ch5-Ch6 paths only
};
// Reads a combiner tally for a handler kind: *item the flag (GLB_AUTO,
// GLB_MIX, GLB_DEPTH) and *flag 1 for "true", 0 for "false". Returns the
// handler the tally goes to (0: set 1 or the first pair, 1: Combiner2 or
// the second pair), or -1 when the tally is not the handler's or its value
// is neither "true" nor "false" (logged when the path is the item itself).
int glbeff_combiner_tally(int kind, const char *path, const char *value, int *item, int *flag);
// A combine-group value: a decimal number 0-63 into *bits, 0; anything else
// (empty, signs, other characters, above 63) -1 with a log line.
int glbeff_group_bits(const char *value, int *bits);
// Copies a 3D value into its 8-byte slot, cut to 7 characters (logged when
// cut); 0, or -1 for a null value (slot left as it was).
int glbeff_3d_copy(char slot[8], const char *value);

// Back to the program-start state of every Global Effect page (tests).
void glbeff_pages_reset();
// Registers the Global Effect tab bars and column by name for the tab and
// column rules (done once at start-up; doing it again changes nothing).
int glbeff_pages_register();

// ---- page-table rows
#define GLBEFF_ST_ROW(ID, STATUS)                                                                             \
    {ID, {"Global Effect", "Status"}, {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_globaleffect, 0}, {OBJ_ST, STATUS, 0}}, 0}
#define GLBEFF_ROW(ID, SIDE, NAME, COL, TABS, TAB, STATUS, BUTTONS, PC)                                             \
    {ID,                                                                                                          \
     {"Global Effect", SIDE, NAME},                                                                               \
     {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_globaleffect, COL}, {OBJ_HF, TABS, TAB}, {OBJ_ST, STATUS, 0},          \
      {OBJ_BT, BUTTONS, 0}, {OBJ_NB, NB_Non, 0}, {OBJ_PC, PC, 0}},                                                \
     0}
#define GLBEFF_ROW_NOST(ID, SIDE, NAME, COL, TABS, TAB, BUTTONS, PC)                                               \
    {ID,                                                                                                          \
     {"Global Effect", SIDE, NAME},                                                                               \
     {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_globaleffect, COL}, {OBJ_HF, TABS, TAB}, {OBJ_BT, BUTTONS, 0},         \
      {OBJ_NB, NB_Non, 0}, {OBJ_PC, PC, 0}},                                                                      \
     0}
#define GLBEFF_ROW_NOPC(ID, SIDE, NAME, COL, TABS, TAB, STATUS, BUTTONS)                                            \
    {ID,                                                                                                          \
     {"Global Effect", SIDE, NAME},                                                                               \
     {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_globaleffect, COL}, {OBJ_HF, TABS, TAB}, {OBJ_ST, STATUS, 0},          \
      {OBJ_BT, BUTTONS, 0}, {OBJ_NB, NB_Non, 0}},                                                                 \
     0}
#define GLBEFF_ROW_LS(ID, SIDE, COL, TABS, STATUS, LIST, PC)                                                        \
    {ID,                                                                                                          \
     {"Global Effect", SIDE, "3D Mode"},                                                                          \
     {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_globaleffect, COL}, {OBJ_HF, TABS, 6}, {OBJ_ST, STATUS, 0},            \
      {OBJ_LS, LIST, 0}, {OBJ_BT, glbeff_3dmode_no_buttons, 0}, {OBJ_NB, NB_Non, 0}, {OBJ_PC, PC, 0}},            \
     0}

// Global Effect Status and its variants.
inline constexpr PageTable PageRow_GlbeffStatus = GLBEFF_ST_ROW(0x42000000, st_globaleffect_status);
inline constexpr PageTable PageRow_GlbeffStatusE = GLBEFF_ST_ROW(0x42000100, st_globaleffect_status_e);
inline constexpr PageTable PageRow_GlbeffStatusDP = GLBEFF_ST_ROW(0x42000200, st_globaleffect_status_dp);
inline constexpr PageTable PageRow_GlbeffStatusDP2 = GLBEFF_ST_ROW(0x42000300, st_globaleffect_status_dp2);
inline constexpr PageTable PageRow_GlbeffStatus3D = GLBEFF_ST_ROW(0x42000400, st_globaleffect_status_3d);

// Combiner priority Ch1-Ch4.
#define GLBEFF_CP14(ID, BT, ST, PC)                                                                                \
    GLBEFF_ROW(ID, "Ch1-Ch4", "Combiner Priority", 1, hf_globaleffect_ch14, 1, ST, BT, PC)
inline constexpr PageTable PageRow_GlbeffCP14_100 =
    GLBEFF_CP14(0x42110100, bt_globaleffect_ch14_combinerch12, st_globaleffect_ch14, &pc_globaleffect_ch14_combinerch12);
inline constexpr PageTable PageRow_GlbeffCP14_200 = GLBEFF_CP14(0x42110200, bt_globaleffect_ch14_combinerch123,
                                                                st_globaleffect_ch14, &pc_globaleffect_ch14_combinerch123);
inline constexpr PageTable PageRow_GlbeffCP14_300 =
    GLBEFF_CP14(0x42110300, bt_globaleffect_ch14_combinerch23, st_globaleffect_ch14, &pc_globaleffect_ch14_combinerch23);
inline constexpr PageTable PageRow_GlbeffCP14_400 = GLBEFF_CP14(0x42110400, bt_globaleffect_ch14_combinerch234,
                                                                st_globaleffect_ch14, &pc_globaleffect_ch14_combinerch234);
inline constexpr PageTable PageRow_GlbeffCP14_500 =
    GLBEFF_CP14(0x42110500, bt_globaleffect_ch14_combinerch34, st_globaleffect_ch14, &pc_globaleffect_ch14_combinerch34);
inline constexpr PageTable PageRow_GlbeffCP14_600 = GLBEFF_CP14(
    0x42110600, bt_globaleffect_ch14_combinerch1234, st_globaleffect_ch14, &pc_globaleffect_ch14_combinerch1234);
inline constexpr PageTable PageRow_GlbeffCP14_700 =
    GLBEFF_ROW_NOST(0x42110700, "Ch1-Ch4", "Combiner Priority", 1, hf_globaleffect_ch14, 1,
                    bt_globaleffect_ch14_combinerch4ch, &pc_globaleffect_ch14_combinerch4ch);
inline constexpr PageTable PageRow_GlbeffCP14_800 =
    GLBEFF_ROW(0x42110800, "Ch1-Ch4", "Combiner Priority", 1, hf_globaleffect_ch12, 1, st_globaleffect_ch12,
               bt_globaleffect_ch14_combinerch12, &pc_globaleffect_ch14_combinerch12);
inline constexpr PageTable PageRow_GlbeffCP14_900 = GLBEFF_CP14(
    0x42110900, bt_globaleffect_ch14_combiner_dp, st_globaleffect_ch14_dp, &pc_globaleffect_ch14_combiner_dp);
inline constexpr PageTable PageRow_GlbeffCP14_1000 = GLBEFF_CP14(
    0x42111000, bt_globaleffect_ch14_combinerch12, st_globaleffect_status_ch12_3d, &pc_globaleffect_ch14_combinerch12);

// Combiner priority Ch5-Ch8.
#define GLBEFF_CP58(ID, BT, ST, PC)                                                                                \
    GLBEFF_ROW(ID, "Ch5-Ch8", "Combiner Priority", 2, hf_globaleffect_ch58, 1, ST, BT, PC)
inline constexpr PageTable PageRow_GlbeffCP58_100 =
    GLBEFF_CP58(0x42210100, bt_globaleffect_ch58_combinerch56, st_globaleffect_ch58, &pc_globaleffect_ch58_combinerch56);
inline constexpr PageTable PageRow_GlbeffCP58_200 = GLBEFF_CP58(0x42210200, bt_globaleffect_ch58_combinerch567,
                                                                st_globaleffect_ch58, &pc_globaleffect_ch58_combinerch567);
inline constexpr PageTable PageRow_GlbeffCP58_300 =
    GLBEFF_CP58(0x42210300, bt_globaleffect_ch58_combinerch67, st_globaleffect_ch58, &pc_globaleffect_ch58_combinerch67);
inline constexpr PageTable PageRow_GlbeffCP58_400 = GLBEFF_CP58(0x42210400, bt_globaleffect_ch58_combinerch678,
                                                                st_globaleffect_ch58, &pc_globaleffect_ch58_combinerch678);
inline constexpr PageTable PageRow_GlbeffCP58_500 =
    GLBEFF_CP58(0x42210500, bt_globaleffect_ch58_combinerch78, st_globaleffect_ch58, &pc_globaleffect_ch58_combinerch78);
inline constexpr PageTable PageRow_GlbeffCP58_600 = GLBEFF_CP58(
    0x42210600, bt_globaleffect_ch58_combinerch5678, st_globaleffect_ch58, &pc_globaleffect_ch58_combinerch5678);
inline constexpr PageTable PageRow_GlbeffCP58_700 =
    GLBEFF_ROW_NOST(0x42210700, "Ch5-Ch8", "Combiner Priority", 2, hf_globaleffect_ch58, 1,
                    bt_globaleffect_ch58_combinerch4ch, &pc_globaleffect_ch58_combinerch4ch);
inline constexpr PageTable PageRow_GlbeffCP58_800 = GLBEFF_CP58(
    0x42210800, bt_globaleffect_ch58_combiner_dp, st_globaleffect_ch58_dp, &pc_globaleffect_ch58_combiner_dp);
inline constexpr PageTable PageRow_GlbeffCP58_900 = GLBEFF_CP58(
    0x42210900, bt_globaleffect_ch56_combiner_dp, st_globaleffect_ch56_dp, &pc_globaleffect_ch56_combiner_dp);
inline constexpr PageTable PageRow_GlbeffCP58_1000 = GLBEFF_CP58(
    0x42211000, bt_globaleffect_ch58_combinerch56, st_globaleffect_status_ch56_3d, &pc_globaleffect_ch58_combinerch56);

// Brick.
inline constexpr PageTable PageRow_GlbeffBrick14_100 = GLBEFF_ROW_NOPC(
    0x42120100, "Ch1-Ch4", "Brick", 1, hf_globaleffect_ch14, 2, st_globaleffect_ch14, bt_globaleffect_ch14_brick);
inline constexpr PageTable PageRow_GlbeffBrick14_200 =
    GLBEFF_ROW(0x42120200, "Ch1-Ch4", "Brick", 1, hf_globaleffect_ch14, 2, st_globaleffect_ch14,
               bt_globaleffect_ch14_brick, &pc_globaleffect_ch14_brick_gray_out);
inline constexpr PageTable PageRow_GlbeffBrick14_300 =
    GLBEFF_ROW_NOST(0x42120300, "Ch1-Ch4", "Brick", 1, hf_globaleffect_ch14, 2, bt_globaleffect_ch14_brick,
                    &pc_globaleffect_ch14_brick_gray_out);
inline constexpr PageTable PageRow_GlbeffBrick14_400 =
    GLBEFF_ROW(0x42120400, "Ch1-Ch4", "Brick", 1, hf_globaleffect_ch14, 2, st_globaleffect_status_ch12_3d,
               bt_globaleffect_ch14_brick, &pc_globaleffect_ch14_brick_gray_out);
inline constexpr PageTable PageRow_GlbeffBrick58_100 = GLBEFF_ROW_NOPC(
    0x42220100, "Ch5-Ch8", "Brick", 2, hf_globaleffect_ch58, 2, st_globaleffect_ch58, bt_globaleffect_ch58_brick);
inline constexpr PageTable PageRow_GlbeffBrick58_200 =
    GLBEFF_ROW(0x42220200, "Ch5-Ch8", "Brick", 2, hf_globaleffect_ch58, 2, st_globaleffect_ch58,
               bt_globaleffect_ch58_brick, &pc_globaleffect_ch58_brick_gray_out);
inline constexpr PageTable PageRow_GlbeffBrick58_300 =
    GLBEFF_ROW_NOST(0x42220300, "Ch5-Ch8", "Brick", 2, hf_globaleffect_ch58, 2, bt_globaleffect_ch58_brick,
                    &pc_globaleffect_ch58_brick_gray_out);
inline constexpr PageTable PageRow_GlbeffBrick58_400 =
    GLBEFF_ROW(0x42220400, "Ch5-Ch8", "Brick", 2, hf_globaleffect_ch58, 2, st_globaleffect_status_ch56_3d,
               bt_globaleffect_ch58_brick, &pc_globaleffect_ch58_brick_gray_out);

// Shadow.
inline constexpr PageTable PageRow_GlbeffShadow14_0 =
    GLBEFF_ROW(0x42130000, "Ch1-Ch4", "Shadow", 1, hf_globaleffect_ch14, 3, st_globaleffect_ch14,
               bt_globaleffect_ch14_shadow, &pc_globaleffect_ch14_shadow);
inline constexpr PageTable PageRow_GlbeffShadow14_100 =
    GLBEFF_ROW(0x42130100, "Ch1-Ch4", "Shadow", 1, hf_globaleffect_ch12, 3, st_globaleffect_ch12,
               bt_globaleffect_ch12_shadow, &pc_globaleffect_ch12_shadow);
inline constexpr PageTable PageRow_GlbeffShadow14_200 =
    GLBEFF_ROW(0x42130200, "Ch1-Ch4", "Shadow", 1, hf_globaleffect_ch14, 3, st_globaleffect_ch14_dp,
               bt_globaleffect_ch14_shadow_dp, &pc_globaleffect_ch14_shadow_dp);
inline constexpr PageTable PageRow_GlbeffShadow14_300 =
    GLBEFF_ROW(0x42130300, "Ch1-Ch4", "Shadow", 1, hf_globaleffect_ch14, 3, st_globaleffect_status_ch12_3d,
               bt_globaleffect_ch12_shadow, &pc_globaleffect_ch12_shadow);
inline constexpr PageTable PageRow_GlbeffShadow58_0 =
    GLBEFF_ROW(0x42230000, "Ch5-Ch8", "Shadow", 2, hf_globaleffect_ch58, 3, st_globaleffect_ch58,
               bt_globaleffect_ch58_shadow, &pc_globaleffect_ch58_shadow);
inline constexpr PageTable PageRow_GlbeffShadow58_100 =
    GLBEFF_ROW(0x42230100, "Ch5-Ch8", "Shadow", 2, hf_globaleffect_ch58, 3, st_globaleffect_ch58_dp,
               bt_globaleffect_ch58_shadow_dp, &pc_globaleffect_ch58_shadow_dp);
inline constexpr PageTable PageRow_GlbeffShadow58_200 =
    GLBEFF_ROW(0x42230200, "Ch5-Ch8", "Shadow", 2, hf_globaleffect_ch58, 3, st_globaleffect_ch56_dp,
               bt_globaleffect_ch56_shadow_dp, &pc_globaleffect_ch56_shadow_dp);
inline constexpr PageTable PageRow_GlbeffShadow58_300 =
    GLBEFF_ROW(0x42230300, "Ch5-Ch8", "Shadow", 2, hf_globaleffect_ch58, 3, st_globaleffect_status_ch56_3d,
               bt_globaleffect_ch56_shadow_3d, &pc_globaleffect_ch58_shadow);

// 3D Mode.
inline constexpr PageTable PageRow_Glbeff3D14_0 = GLBEFF_ROW_LS(
    0x42160000, "Ch1-Ch4", 1, hf_globaleffect_ch14, st_globaleffect_ch14, ls_globaleffect_ch14_3Dmode, &pc_globaleffect_ch14_3Dmode);
inline constexpr PageTable PageRow_Glbeff3D14_100 = GLBEFF_ROW_LS(0x42160100, "Ch1-Ch4", 1, hf_globaleffect_ch14,
                                                                  st_globaleffect_ch14_dp, ls_globaleffect_ch14_3Dmode,
                                                                  &pc_globaleffect_ch14_3Dmode);
inline constexpr PageTable PageRow_Glbeff3D14_200 = GLBEFF_ROW_LS(0x42160200, "Ch1-Ch4", 1, hf_globaleffect_ch14,
                                                                  st_globaleffect_status_ch12_3d,
                                                                  ls_globaleffect_ch14_3Dmode, &pc_globaleffect_ch14_3Dmode);
inline constexpr PageTable PageRow_Glbeff3D58_0 = GLBEFF_ROW_LS(
    0x42260000, "Ch5-Ch8", 2, hf_globaleffect_ch58, st_globaleffect_ch58, ls_globaleffect_ch58_3Dmode, &pc_globaleffect_ch58_3Dmode);
inline constexpr PageTable PageRow_Glbeff3D58_100 = GLBEFF_ROW_LS(0x42260100, "Ch5-Ch8", 2, hf_globaleffect_ch58,
                                                                  st_globaleffect_ch58_dp, ls_globaleffect_ch58_3Dmode,
                                                                  &pc_globaleffect_ch58_3Dmode);
inline constexpr PageTable PageRow_Glbeff3D58_200 = GLBEFF_ROW_LS(0x42260200, "Ch5-Ch8", 2, hf_globaleffect_ch58,
                                                                  st_globaleffect_status_ch56_3d,
                                                                  ls_globaleffect_ch58_3Dmode, &pc_globaleffect_ch58_3Dmode);

// Combine Gp Select.
#define GLBEFF_CG(ID, SIDE, COL, TABS, ST, BT, PC) GLBEFF_ROW(ID, SIDE, "Combine Gp Select", COL, TABS, 7, ST, BT, PC)
inline constexpr PageTable PageRow_GlbeffCG14_0 =
    GLBEFF_CG(0x42170000, "Ch1-Ch4", 1, hf_globaleffect_ch14, st_globaleffect_ch14,
              bt_globaleffect_ch14_combinegpselect, &pc_globaleffect_ch14_combinegpselect);
inline constexpr PageTable PageRow_GlbeffCG14_100 =
    GLBEFF_CG(0x42170100, "Ch1-Ch4", 1, hf_globaleffect_ch14, st_globaleffect_ch14_dp,
              bt_globaleffect_ch14_combinegpselect_dp, &pc_globaleffect_ch14_combinegpselect_dp);
inline constexpr PageTable PageRow_GlbeffCG14_200 =
    GLBEFF_CG(0x42170200, "Ch1-Ch4", 1, hf_globaleffect_ch14, st_globaleffect_status_ch12_3d,
              bt_globaleffect_ch14_combinegpselect, &pc_globaleffect_ch14_combinegpselect);
inline constexpr PageTable PageRow_GlbeffCG58_0 =
    GLBEFF_CG(0x42270000, "Ch5-Ch8", 2, hf_globaleffect_ch58, st_globaleffect_ch58,
              bt_globaleffect_ch58_combinegpselect, &pc_globaleffect_ch14_combinegpselect);
inline constexpr PageTable PageRow_GlbeffCG58_100 =
    GLBEFF_CG(0x42270100, "Ch5-Ch8", 2, hf_globaleffect_ch58, st_globaleffect_ch58_dp,
              bt_globaleffect_ch58_combinegpselect_dp, &pc_globaleffect_ch14_combinegpselect_dp);
inline constexpr PageTable PageRow_GlbeffCG58_200 =
    GLBEFF_CG(0x42270200, "Ch5-Ch8", 2, hf_globaleffect_ch58, st_globaleffect_ch56_dp,
              bt_globaleffect_ch58_combinegpselect_dp, &pc_globaleffect_ch14_combinegpselect_dp);
inline constexpr PageTable PageRow_GlbeffCG58_300 =
    GLBEFF_CG(0x42270300, "Ch5-Ch8", 2, hf_globaleffect_ch58, st_globaleffect_status_ch56_3d,
              bt_globaleffect_ch58_combinegpselect, &pc_globaleffect_ch14_combinegpselect);
