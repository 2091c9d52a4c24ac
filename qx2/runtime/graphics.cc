// Loading and freeing of the menu program's pictures and wipe patterns.
#include "qx2/runtime/graphics.h"

#include "common/panel_env.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/settings.h"

#include <SDL/SDL_image.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

// Owns the menu program's pictures as global SDL surfaces and loads or frees them as a set.
// GraphicsNames ties each file name to its pointer, and a smaller table does the same for the
// device pictures, so loading and freeing walk the same lists. LoadGraphics fills the tables'
// pointers and the wipe patterns, which a file search finds by number. FreeGraphics clears them
// all and is registered to run at exit. A pointer is null before the first load and after a failed
// one. Loading needs the video mode to be set first, since pictures are converted to the display's
// format.
SDL_Surface *G_BACK_off, *G_BACK_on, *G_BACK_dis, *G_NEXT_off, *G_NEXT_on, *G_NEXT_dis, *G_PRV_off;
// Pointer and file names do not match everywhere: G_PG_off is read from "PG_off2" and G_TIT_off
// from "TIT_off2", while G_TIT_sub_off is read from "TIT_sub_off". Look in GraphicsNames for the
// file behind a pointer rather than deriving it from the name.
SDL_Surface *G_PRV_on, *G_PG_off, *G_PG_on, *G_TIT_off, *G_TIT_on, *G_TIT_sub_off, *G_TIT_sub_on;
SDL_Surface *G_TIT_off_short_l, *G_TIT_on_short_l, *G_TIT_sub_off_short_l, *G_TIT_sub_on_short_l;
SDL_Surface *G_TIT_off_short_r, *G_TIT_on_short_r, *G_NBS_blank, *G_NBS_off, *G_NBS_on, *G_KF_off;
SDL_Surface *G_KF_on, *G_KF_off_short_l, *G_KF_on_short_l, *G_KF_off_short_r, *G_KF_on_short_r;
SDL_Surface *G_MMCR_AutoIns_off, *G_MMCR_AutoIns_on, *G_MMCR_Ins_off, *G_MMCR_Ins_on, *G_EXE_dis;
SDL_Surface *G_EXE_p0o0, *G_EXE_p0o1, *G_EXE_p1o0, *G_EXE_p1o1, *G_JMP_dis, *G_JMP_p0, *G_JMP_p1;
SDL_Surface *G_JMP_10_dis, *G_JMP_10_p0, *G_JMP_10_p1, *G_JMP_Key_dis, *G_JMP_Key_p0, *G_JMP_Key_p1;
SDL_Surface *G_JMP_Find_dis, *G_JMP_Find_p0, *G_JMP_Find_p1, *G_TGA_o0_dis, *G_TGA_o1_dis;
SDL_Surface *G_TGA_p0o0a0, *G_TGA_p0o0a1, *G_TGA_p0o1a0, *G_TGA_p0o1a1, *G_TGA_p1o0a0, *G_TGA_p1o0a1;
SDL_Surface *G_TGA_p1o1a0, *G_TGA_p1o1a1, *G_TGL_o0_dis, *G_TGL_o1_dis, *G_TGL_o2_dis, *G_TGL_p0o0;
SDL_Surface *G_TGL_p0o1, *G_TGL_p0o2, *G_TGL_p1o0, *G_TGL_p1o1, *G_TGL_p1o2, *G_TRR_p0o0;
SDL_Surface *G_TRR_p0o1, *G_TRR_p1o0, *G_TRR_p1o1, *G_TRL_p0o0, *G_TRL_p0o1, *G_TRL_p1o0;
SDL_Surface *G_TRL_p1o1, *G_HFM_off, *G_HFM_on, *G_HF_blank, *G_HF_off, *G_HF_on, *G_HFS_blank;
SDL_Surface *G_HFS_off, *G_HFS_on, *G_VFM_off, *G_VFM_on, *G_VF_blank, *G_VF_off, *G_VF_on;
SDL_Surface *G_NBA_off, *G_NBA_on, *G_NB_blank, *G_NB_off, *G_NB_on, *G_FM_off, *G_FM_on, *G_FMs_off;
SDL_Surface *G_FMs_on, *G_10K_close_off, *G_10K_close_on, *G_10K_enter_off, *G_10K_enter_on;
SDL_Surface *G_10K_input, *G_10K_key_off, *G_10K_key_on, *G_10K_key_dis, *G_16K_input;
SDL_Surface *G_KYB_arrow_off, *G_KYB_arrow_on, *G_KYB_back_off, *G_KYB_back_on, *G_KYB_caps_off;
SDL_Surface *G_KYB_caps_on, *G_KYB_close_off, *G_KYB_close_on, *G_KYB_enter_off, *G_KYB_enter_on;
SDL_Surface *G_KYB_input, *G_KYB_input2, *G_KYB_key_off, *G_KYB_key_on, *G_KYB_shift_off;
SDL_Surface *G_KYB_shift_on, *G_KYB_space_off, *G_KYB_space_on, *G_BOX_up_on, *G_BOX_up_off;
SDL_Surface *G_BOX_down_on, *G_BOX_down_off, *G_BOX_key_on, *G_BOX_key_off, *G_BOX_alert;
SDL_Surface *G_BOX_fatal, *G_BOX_info, *G_PSEL_off, *G_PSEL_on, *G_PSEL_push, *G_PSEL_dis;
SDL_Surface *G_PSELm_off, *G_PSELm_off_an, *G_PSELm_an_dis, *G_PSELm_on, *G_PSELm_dis, *G_PSELs_off;
SDL_Surface *G_PSELs_on, *G_PSELs_org_off, *G_PSELs_org_on, *G_PSELs_off_an, *G_PSELs_off_gr;
SDL_Surface *G_PSELs_vorla_on, *G_PSELs_vorla_off, *G_PSELs_vorla_off_an, *G_PSELs_vorla_off_gr;
SDL_Surface *G_PSELs_vorla_org_off, *G_PSELs_vorla_org_on, *G_LST_off, *G_LST_on, *G_LST_up_off;
SDL_Surface *G_LST_up_on, *G_LST_dw_off, *G_LST_dw_on, *G_SB_up_off, *G_SB_up_on, *G_SB_dw_off;
SDL_Surface *G_SB_dw_on, *G_TAB_p0, *G_TAB_p1, *G_TAB_dis, *G_PD_p0o0, *G_PD_p1o0, *G_PD_p0o1;
SDL_Surface *G_PD_p1o1, *G_PD_dis, *G_PDl_p0o0, *G_PDl_p1o0, *G_PDl_p0o1, *G_PDl_p1o1, *G_PDl_dis;
SDL_Surface *G_PDs_p0o0, *G_PDs_p0o0_dis, *G_PDs_p1o0, *G_PDs_p0o1, *G_PDs_p0o1_dis, *G_PDs_p1o1;
// The key-frame run pictures are read from names spelled "KEYFRAME_RUN_", in capitals. The
// difference matters on a file system that tells upper from lower case.
SDL_Surface *G_PDs_p0o2, *G_PDs_p1o2, *G_PDs_enter_off, *G_PDs_enter_on, *G_KEYFRAME_Run_off;
SDL_Surface *G_KEYFRAME_Run_on, *G_ueya, *G_sitaya, *G_hidariya, *G_migiya, *G_ryouya;
SDL_Surface *G_BOX_key_off_L, *G_Combiner_Base, *G_Combiner_Trail_Off, *G_Combiner_Trail_Post;
// The four Chx pointers are read from "Combiner_x1" to "Combiner_x4", without the "Ch".
SDL_Surface *G_Combiner_Trail_Pre, *G_Combiner_Chx1, *G_Combiner_Chx2, *G_Combiner_Chx3;
// Two sets of edge pictures live side by side. G_Edge_Border is read from "edge_border" and
// G_Edge_Border_2 from "edge_border_02". G_Edge_Off, G_Edge_Soft and G_Edge_Soft_Border also come
// from files ending in "_02", although their pointer names do not show it.
SDL_Surface *G_Combiner_Chx4, *G_Combiner_Base_e, *G_Edge_Normal, *G_Edge_Border, *G_Edge_Outline;
SDL_Surface *G_Edge_Off, *G_Edge_Border_2, *G_Edge_Soft, *G_Edge_Soft_Border, *G_Lock_On_List;
SDL_Surface *G_Lock_On_List_Rev, *G_Lock_Off_List, *G_Lock_Off_List_Rev, *G_Lock_On_List_Gry;
SDL_Surface *G_Lock_On_Button_Bk, *G_Lock_On_Button, *G_Lock_Off_Button_Rev, *G_NBA_On_Rev;
SDL_Surface *G_NBA_Off_Rev, *G_Round_List, *G_Round_List_Rev, *G_FMTC_down, *G_FMTC_up;
SDL_Surface *G_FMOUT_down, *G_FMOUT_up, *G_icon_ff, *G_icon_play, *G_icon_rew, *G_icon_stop;
SDL_Surface *G_icon_record, *G_icon_record2, *G_FMCLIP_up, *G_FMCLIP_down, *G_FMSTILL_up;
SDL_Surface *G_FMSTILL_down, *G_JMP_Pop_dis, *G_JMP_Pop_p0, *G_JMP_Pop_p1, *G_UP_sel_dis;
SDL_Surface *G_UP_sel_off, *G_UP_sel_on, *G_UP_sel_off_amber, *G_UP_sel_on_amber, *G_FC_sel_dis;
SDL_Surface *G_FC_sel_off, *G_FC_sel_on, *G_FC_sel_off_water, *G_FC_sel_on_water;
SDL_Surface *G_FC_input_off_sita, *G_FC_input_on_sita, *G_FC_input_off_ue, *G_FC_input_on_ue;
SDL_Surface *G_wipe_back, *G_wipe_pattern_sel, *G_PULLDOWN_BACK_off, *G_PULLDOWN_BACK_on;
SDL_Surface *G_PULLDOWN_BACK_dis, *G_PULLDOWN_NEXT_off, *G_PULLDOWN_NEXT_on, *G_PULLDOWN_NEXT_dis;
// The index is the option's position in GraphicsNames: for xpt 0 is enable and 1 disable; for hue
// 0 to 5 are off, step, cw, ccw, long and short; for curve 0 to 4 are off, step, linear, scurve
// and spline. Reordering one means reordering code that picks a picture by value.
SDL_Surface *G_PATH_xpt[2], *G_PATH_hue[6], *G_PATH_curve[5];
// Same index order as the G_PATH_ arrays, with one array per on or off state. The file name
// carries both: "PATHSEL_hue_off_on" is the on picture of the option off, so it lands in
// G_PATHSEL_hue_on[0].
SDL_Surface *G_PATHSEL_xpt_on[2], *G_PATHSEL_xpt_off[2], *G_PATHSEL_hue_on[6], *G_PATHSEL_hue_off[6];
SDL_Surface *G_PATHSEL_curve_on[5], *G_PATHSEL_curve_off[5];
// Files are numbered from 01 and the arrays from 0, so "edge_drop_border_01" is element 0 and
// "edge_emboss_08" element 7.
SDL_Surface *G_Edge_Drop_border[8], *G_Edge_Shadow[4], *G_Edge_Emboss[8];
// Files are numbered 1 to 9, elements 0 to 8: "OKINI_3_p1" is G_OKINI_p1[2].
SDL_Surface *G_OKINI_p0[9], *G_OKINI_p1[9];
// These are references to the array elements, not further pointers. Loading or clearing
// G_OKINI_p0[0] is seen through G_OKINI_1_p0 at once, and the tables list only the elements, so
// that no picture is loaded or freed twice. The arrays must stay defined above them.
SDL_Surface *&G_OKINI_1_p0 = G_OKINI_p0[0], *&G_OKINI_1_p1 = G_OKINI_p1[0];
SDL_Surface *&G_OKINI_2_p0 = G_OKINI_p0[1], *&G_OKINI_2_p1 = G_OKINI_p1[1];
SDL_Surface *&G_OKINI_3_p0 = G_OKINI_p0[2], *&G_OKINI_3_p1 = G_OKINI_p1[2];
SDL_Surface *&G_OKINI_4_p0 = G_OKINI_p0[3], *&G_OKINI_4_p1 = G_OKINI_p1[3];
SDL_Surface *&G_OKINI_5_p0 = G_OKINI_p0[4], *&G_OKINI_5_p1 = G_OKINI_p1[4];
SDL_Surface *&G_OKINI_6_p0 = G_OKINI_p0[5], *&G_OKINI_6_p1 = G_OKINI_p1[5];
SDL_Surface *&G_OKINI_7_p0 = G_OKINI_p0[6], *&G_OKINI_7_p1 = G_OKINI_p1[6];
SDL_Surface *&G_OKINI_8_p0 = G_OKINI_p0[7], *&G_OKINI_8_p1 = G_OKINI_p1[7];
SDL_Surface *&G_OKINI_9_p0 = G_OKINI_p0[8], *&G_OKINI_9_p1 = G_OKINI_p1[8];
// Indexed directly by pattern number, so pattern 1101 is element 1101 and numbers without a file
// stay null. Code that draws a pattern has to expect null.
SDL_Surface *G_WipePtn[WIPE_PTN_MAX];
// These are loaded from kDevices, after the wipe patterns, and are not part of GraphicsNames.
SDL_Surface *G_gxn6k, *G_gxn2k, *G_menu, *G_jxr_dcu, *G_swr;

// One row per picture: the file name without "graphics/" and ".png", and the address of the
// pointer to fill. A new picture needs a pointer above and a row here; without the row it is
// neither loaded nor freed. Each pointer may appear once only, because a second row would free the
// first row's picture during the same load.
const GraphicsName GraphicsNames[] = {
    {"BACK_off", &G_BACK_off},
    {"BACK_on", &G_BACK_on},
    {"BACK_dis", &G_BACK_dis},
    {"NEXT_off", &G_NEXT_off},
    {"NEXT_on", &G_NEXT_on},
    {"NEXT_dis", &G_NEXT_dis},
    {"PRV_off", &G_PRV_off},
    {"PRV_on", &G_PRV_on},
    {"PG_off2", &G_PG_off},
    {"PG_on2", &G_PG_on},
    {"TIT_off2", &G_TIT_off},
    {"TIT_on2", &G_TIT_on},
    {"TIT_sub_off", &G_TIT_sub_off},
    {"TIT_sub_on", &G_TIT_sub_on},
    {"TIT_off_short_l2", &G_TIT_off_short_l},
    {"TIT_on_short_l2", &G_TIT_on_short_l},
    {"TIT_sub_off_short_l", &G_TIT_sub_off_short_l},
    {"TIT_sub_on_short_l", &G_TIT_sub_on_short_l},
    {"TIT_off_short_r", &G_TIT_off_short_r},
    {"TIT_on_short_r", &G_TIT_on_short_r},
    {"NBS_blank", &G_NBS_blank},
    {"NBS_off", &G_NBS_off},
    {"NBS_on", &G_NBS_on},
    {"KF_off2", &G_KF_off},
    {"KF_on2", &G_KF_on},
    {"KF_off_short_l", &G_KF_off_short_l},
    {"KF_on_short_l", &G_KF_on_short_l},
    {"KF_off_short_r", &G_KF_off_short_r},
    {"KF_on_short_r", &G_KF_on_short_r},
    {"MMCR_AutoIns_off", &G_MMCR_AutoIns_off},
    {"MMCR_AutoIns_on", &G_MMCR_AutoIns_on},
    {"MMCR_Ins_off", &G_MMCR_Ins_off},
    {"MMCR_Ins_on", &G_MMCR_Ins_on},
    {"EXE_dis", &G_EXE_dis},
    {"EXE_p0o0", &G_EXE_p0o0},
    {"EXE_p0o1", &G_EXE_p0o1},
    {"EXE_p1o0", &G_EXE_p1o0},
    {"EXE_p1o1", &G_EXE_p1o1},
    {"JMP_dis", &G_JMP_dis},
    {"JMP_p0", &G_JMP_p0},
    {"JMP_p1", &G_JMP_p1},
    {"JMP_10_dis", &G_JMP_10_dis},
    {"JMP_10_p0", &G_JMP_10_p0},
    {"JMP_10_p1", &G_JMP_10_p1},
    {"JMP_Key_dis", &G_JMP_Key_dis},
    {"JMP_Key_p0", &G_JMP_Key_p0},
    {"JMP_Key_p1", &G_JMP_Key_p1},
    {"JMP_Find_dis", &G_JMP_Find_dis},
    {"JMP_Find_p0", &G_JMP_Find_p0},
    {"JMP_Find_p1", &G_JMP_Find_p1},
    {"TGA_o0_dis", &G_TGA_o0_dis},
    {"TGA_o1_dis", &G_TGA_o1_dis},
    {"TGA_p0o0a0", &G_TGA_p0o0a0},
    {"TGA_p0o0a1", &G_TGA_p0o0a1},
    {"TGA_p0o1a0", &G_TGA_p0o1a0},
    {"TGA_p0o1a1", &G_TGA_p0o1a1},
    {"TGA_p1o0a0", &G_TGA_p1o0a0},
    {"TGA_p1o0a1", &G_TGA_p1o0a1},
    {"TGA_p1o1a0", &G_TGA_p1o1a0},
    {"TGA_p1o1a1", &G_TGA_p1o1a1},
    {"TGL_o0_dis", &G_TGL_o0_dis},
    {"TGL_o1_dis", &G_TGL_o1_dis},
    {"TGL_o2_dis", &G_TGL_o2_dis},
    {"TGL_p0o0", &G_TGL_p0o0},
    {"TGL_p0o1", &G_TGL_p0o1},
    {"TGL_p0o2", &G_TGL_p0o2},
    {"TGL_p1o0", &G_TGL_p1o0},
    {"TGL_p1o1", &G_TGL_p1o1},
    {"TGL_p1o2", &G_TGL_p1o2},
    {"TRR_p0o0", &G_TRR_p0o0},
    {"TRR_p0o1", &G_TRR_p0o1},
    {"TRR_p1o0", &G_TRR_p1o0},
    {"TRR_p1o1", &G_TRR_p1o1},
    {"TRL_p0o0", &G_TRL_p0o0},
    {"TRL_p0o1", &G_TRL_p0o1},
    {"TRL_p1o0", &G_TRL_p1o0},
    {"TRL_p1o1", &G_TRL_p1o1},
    {"HFM_off", &G_HFM_off},
    {"HFM_on", &G_HFM_on},
    {"HF_blank", &G_HF_blank},
    {"HF_off", &G_HF_off},
    {"HF_on", &G_HF_on},
    {"HFS_blank", &G_HFS_blank},
    {"HFS_off", &G_HFS_off},
    {"HFS_on", &G_HFS_on},
    {"VFM_off", &G_VFM_off},
    {"VFM_on", &G_VFM_on},
    {"VF_blank", &G_VF_blank},
    {"VF_off", &G_VF_off},
    {"VF_on", &G_VF_on},
    {"NBA_off", &G_NBA_off},
    {"NBA_on", &G_NBA_on},
    {"NB_blank", &G_NB_blank},
    {"NB_off", &G_NB_off},
    {"NB_on", &G_NB_on},
    {"FM_off", &G_FM_off},
    {"FM_on", &G_FM_on},
    {"FMs_off", &G_FMs_off},
    {"FMs_on", &G_FMs_on},
    {"10K_close_off", &G_10K_close_off},
    {"10K_close_on", &G_10K_close_on},
    {"10K_enter_off", &G_10K_enter_off},
    {"10K_enter_on", &G_10K_enter_on},
    {"10K_input", &G_10K_input},
    {"10K_key_off", &G_10K_key_off},
    {"10K_key_on", &G_10K_key_on},
    {"10K_key_dis", &G_10K_key_dis},
    {"16K_input", &G_16K_input},
    {"KYB_arrow_off", &G_KYB_arrow_off},
    {"KYB_arrow_on", &G_KYB_arrow_on},
    {"KYB_back_off", &G_KYB_back_off},
    {"KYB_back_on", &G_KYB_back_on},
    {"KYB_caps_off", &G_KYB_caps_off},
    {"KYB_caps_on", &G_KYB_caps_on},
    {"KYB_close_off", &G_KYB_close_off},
    {"KYB_close_on", &G_KYB_close_on},
    {"KYB_enter_off", &G_KYB_enter_off},
    {"KYB_enter_on", &G_KYB_enter_on},
    {"KYB_input", &G_KYB_input},
    {"KYB_input2", &G_KYB_input2},
    {"KYB_key_off", &G_KYB_key_off},
    {"KYB_key_on", &G_KYB_key_on},
    {"KYB_shift_off", &G_KYB_shift_off},
    {"KYB_shift_on", &G_KYB_shift_on},
    {"KYB_space_off", &G_KYB_space_off},
    {"KYB_space_on", &G_KYB_space_on},
    {"BOX_up_on", &G_BOX_up_on},
    {"BOX_up_off", &G_BOX_up_off},
    {"BOX_down_on", &G_BOX_down_on},
    {"BOX_down_off", &G_BOX_down_off},
    {"BOX_key_on", &G_BOX_key_on},
    {"BOX_key_off", &G_BOX_key_off},
    {"BOX_alert", &G_BOX_alert},
    {"BOX_fatal", &G_BOX_fatal},
    {"BOX_info", &G_BOX_info},
    {"PSEL_off", &G_PSEL_off},
    {"PSEL_on", &G_PSEL_on},
    {"PSEL_push", &G_PSEL_push},
    {"PSEL_dis", &G_PSEL_dis},
    {"PSELm_off", &G_PSELm_off},
    {"PSELm_off_an", &G_PSELm_off_an},
    {"PSELm_an_dis", &G_PSELm_an_dis},
    {"PSELm_on", &G_PSELm_on},
    {"PSELm_dis", &G_PSELm_dis},
    {"PSELs_off", &G_PSELs_off},
    {"PSELs_on", &G_PSELs_on},
    {"PSELs_org_off", &G_PSELs_org_off},
    {"PSELs_org_on", &G_PSELs_org_on},
    {"PSELs_off_an", &G_PSELs_off_an},
    {"PSELs_off_gr", &G_PSELs_off_gr},
    {"PSELs_vorla_on", &G_PSELs_vorla_on},
    {"PSELs_vorla_off", &G_PSELs_vorla_off},
    {"PSELs_vorla_off_an", &G_PSELs_vorla_off_an},
    {"PSELs_vorla_off_gr", &G_PSELs_vorla_off_gr},
    {"PSELs_vorla_org_off", &G_PSELs_vorla_org_off},
    {"PSELs_vorla_org_on", &G_PSELs_vorla_org_on},
    {"LST_off", &G_LST_off},
    {"LST_on", &G_LST_on},
    {"LST_up_off", &G_LST_up_off},
    {"LST_up_on", &G_LST_up_on},
    {"LST_dw_off", &G_LST_dw_off},
    {"LST_dw_on", &G_LST_dw_on},
    {"SB_up_off", &G_SB_up_off},
    {"SB_up_on", &G_SB_up_on},
    {"SB_dw_off", &G_SB_dw_off},
    {"SB_dw_on", &G_SB_dw_on},
    {"TAB_p0", &G_TAB_p0},
    {"TAB_p1", &G_TAB_p1},
    {"TAB_dis", &G_TAB_dis},
    {"PD_p0o0", &G_PD_p0o0},
    {"PD_p1o0", &G_PD_p1o0},
    {"PD_p0o1", &G_PD_p0o1},
    {"PD_p1o1", &G_PD_p1o1},
    {"PD_dis", &G_PD_dis},
    {"PDl_p0o0", &G_PDl_p0o0},
    {"PDl_p1o0", &G_PDl_p1o0},
    {"PDl_p0o1", &G_PDl_p0o1},
    {"PDl_p1o1", &G_PDl_p1o1},
    {"PDl_dis", &G_PDl_dis},
    {"PDs_p0o0", &G_PDs_p0o0},
    {"PDs_p0o0_dis", &G_PDs_p0o0_dis},
    {"PDs_p1o0", &G_PDs_p1o0},
    {"PDs_p0o1", &G_PDs_p0o1},
    {"PDs_p0o1_dis", &G_PDs_p0o1_dis},
    {"PDs_p1o1", &G_PDs_p1o1},
    {"PDs_p0o2", &G_PDs_p0o2},
    {"PDs_p1o2", &G_PDs_p1o2},
    {"PDs_enter_off", &G_PDs_enter_off},
    {"PDs_enter_on", &G_PDs_enter_on},
    {"KEYFRAME_RUN_off", &G_KEYFRAME_Run_off},
    {"KEYFRAME_RUN_on", &G_KEYFRAME_Run_on},
    {"ueya", &G_ueya},
    {"sitaya", &G_sitaya},
    {"hidariya", &G_hidariya},
    {"migiya", &G_migiya},
    {"ryouya", &G_ryouya},
    {"BOX_key_off_L", &G_BOX_key_off_L},
    {"PATH_xpt_enable", &G_PATH_xpt[0]},
    {"PATH_xpt_disable", &G_PATH_xpt[1]},
    {"PATH_hue_off", &G_PATH_hue[0]},
    {"PATH_hue_step", &G_PATH_hue[1]},
    {"PATH_hue_cw", &G_PATH_hue[2]},
    {"PATH_hue_ccw", &G_PATH_hue[3]},
    {"PATH_hue_long", &G_PATH_hue[4]},
    {"PATH_hue_short", &G_PATH_hue[5]},
    {"PATH_curve_off", &G_PATH_curve[0]},
    {"PATH_curve_step", &G_PATH_curve[1]},
    {"PATH_curve_linear", &G_PATH_curve[2]},
    {"PATH_curve_scurve", &G_PATH_curve[3]},
    {"PATH_curve_spline", &G_PATH_curve[4]},
    {"PATHSEL_xpt_enable_on", &G_PATHSEL_xpt_on[0]},
    {"PATHSEL_xpt_disable_on", &G_PATHSEL_xpt_on[1]},
    {"PATHSEL_hue_off_on", &G_PATHSEL_hue_on[0]},
    {"PATHSEL_hue_step_on", &G_PATHSEL_hue_on[1]},
    {"PATHSEL_hue_cw_on", &G_PATHSEL_hue_on[2]},
    {"PATHSEL_hue_ccw_on", &G_PATHSEL_hue_on[3]},
    {"PATHSEL_hue_long_on", &G_PATHSEL_hue_on[4]},
    {"PATHSEL_hue_short_on", &G_PATHSEL_hue_on[5]},
    {"PATHSEL_curve_off_on", &G_PATHSEL_curve_on[0]},
    {"PATHSEL_curve_step_on", &G_PATHSEL_curve_on[1]},
    {"PATHSEL_curve_linear_on", &G_PATHSEL_curve_on[2]},
    {"PATHSEL_curve_scurve_on", &G_PATHSEL_curve_on[3]},
    {"PATHSEL_curve_spline_on", &G_PATHSEL_curve_on[4]},
    {"PATHSEL_xpt_enable_off", &G_PATHSEL_xpt_off[0]},
    {"PATHSEL_xpt_disable_off", &G_PATHSEL_xpt_off[1]},
    {"PATHSEL_hue_off_off", &G_PATHSEL_hue_off[0]},
    {"PATHSEL_hue_step_off", &G_PATHSEL_hue_off[1]},
    {"PATHSEL_hue_cw_off", &G_PATHSEL_hue_off[2]},
    {"PATHSEL_hue_ccw_off", &G_PATHSEL_hue_off[3]},
    {"PATHSEL_hue_long_off", &G_PATHSEL_hue_off[4]},
    {"PATHSEL_hue_short_off", &G_PATHSEL_hue_off[5]},
    {"PATHSEL_curve_off_off", &G_PATHSEL_curve_off[0]},
    {"PATHSEL_curve_step_off", &G_PATHSEL_curve_off[1]},
    {"PATHSEL_curve_linear_off", &G_PATHSEL_curve_off[2]},
    {"PATHSEL_curve_scurve_off", &G_PATHSEL_curve_off[3]},
    {"PATHSEL_curve_spline_off", &G_PATHSEL_curve_off[4]},
    {"Combiner_Base", &G_Combiner_Base},
    {"Combiner_Trail_Off", &G_Combiner_Trail_Off},
    {"Combiner_Trail_Post", &G_Combiner_Trail_Post},
    {"Combiner_Trail_Pre", &G_Combiner_Trail_Pre},
    {"Combiner_x1", &G_Combiner_Chx1},
    {"Combiner_x2", &G_Combiner_Chx2},
    {"Combiner_x3", &G_Combiner_Chx3},
    {"Combiner_x4", &G_Combiner_Chx4},
    {"Combiner_Base_e", &G_Combiner_Base_e},
    {"edge_normal", &G_Edge_Normal},
    {"edge_border", &G_Edge_Border},
    {"edge_drop_border_01", &G_Edge_Drop_border[0]},
    {"edge_drop_border_02", &G_Edge_Drop_border[1]},
    {"edge_drop_border_03", &G_Edge_Drop_border[2]},
    {"edge_drop_border_04", &G_Edge_Drop_border[3]},
    {"edge_drop_border_05", &G_Edge_Drop_border[4]},
    {"edge_drop_border_06", &G_Edge_Drop_border[5]},
    {"edge_drop_border_07", &G_Edge_Drop_border[6]},
    {"edge_drop_border_08", &G_Edge_Drop_border[7]},
    {"edge_shadow_01", &G_Edge_Shadow[0]},
    {"edge_shadow_02", &G_Edge_Shadow[1]},
    {"edge_shadow_03", &G_Edge_Shadow[2]},
    {"edge_shadow_04", &G_Edge_Shadow[3]},
    {"edge_outline", &G_Edge_Outline},
    {"edge_emboss_01", &G_Edge_Emboss[0]},
    {"edge_emboss_02", &G_Edge_Emboss[1]},
    {"edge_emboss_03", &G_Edge_Emboss[2]},
    {"edge_emboss_04", &G_Edge_Emboss[3]},
    {"edge_emboss_05", &G_Edge_Emboss[4]},
    {"edge_emboss_06", &G_Edge_Emboss[5]},
    {"edge_emboss_07", &G_Edge_Emboss[6]},
    {"edge_emboss_08", &G_Edge_Emboss[7]},
    {"edge_off_02", &G_Edge_Off},
    {"edge_border_02", &G_Edge_Border_2},
    {"edge_soft_02", &G_Edge_Soft},
    {"edge_soft_border_02", &G_Edge_Soft_Border},
    {"lock_on_list", &G_Lock_On_List},
    {"lock_on_list_rev", &G_Lock_On_List_Rev},
    {"lock_off_list", &G_Lock_Off_List},
    {"lock_off_list_rev", &G_Lock_Off_List_Rev},
    {"lock_on_list_gry", &G_Lock_On_List_Gry},
    {"lock_on_button_bk", &G_Lock_On_Button_Bk},
    {"lock_on_button", &G_Lock_On_Button},
    {"lock_off_button_rev", &G_Lock_Off_Button_Rev},
    {"NBA_on_rev", &G_NBA_On_Rev},
    {"NBA_off_rev", &G_NBA_Off_Rev},
    {"round_list", &G_Round_List},
    {"round_list_rev", &G_Round_List_Rev},
    {"FMTC_down", &G_FMTC_down},
    {"FMTC_up", &G_FMTC_up},
    {"FMOUT_down", &G_FMOUT_down},
    {"FMOUT_up", &G_FMOUT_up},
    {"icon_ff", &G_icon_ff},
    {"icon_play", &G_icon_play},
    {"icon_rew", &G_icon_rew},
    {"icon_stop", &G_icon_stop},
    {"icon_record", &G_icon_record},
    {"icon_record2", &G_icon_record2},
    {"FMCLIP_up", &G_FMCLIP_up},
    {"FMCLIP_down", &G_FMCLIP_down},
    {"FMSTILL_up", &G_FMSTILL_up},
    {"FMSTILL_down", &G_FMSTILL_down},
    {"JMP_Pop_dis", &G_JMP_Pop_dis},
    {"JMP_Pop_p0", &G_JMP_Pop_p0},
    {"JMP_Pop_p1", &G_JMP_Pop_p1},
    {"UP_sel_dis", &G_UP_sel_dis},
    {"UP_sel_off", &G_UP_sel_off},
    {"UP_sel_on", &G_UP_sel_on},
    {"UP_sel_off_amber", &G_UP_sel_off_amber},
    {"UP_sel_on_amber", &G_UP_sel_on_amber},
    {"FC_sel_dis", &G_FC_sel_dis},
    {"FC_sel_off", &G_FC_sel_off},
    {"FC_sel_on", &G_FC_sel_on},
    {"FC_sel_off_water", &G_FC_sel_off_water},
    {"FC_sel_on_water", &G_FC_sel_on_water},
    {"FC_input_off_sita", &G_FC_input_off_sita},
    {"FC_input_on_sita", &G_FC_input_on_sita},
    {"FC_input_off_ue", &G_FC_input_off_ue},
    {"FC_input_on_ue", &G_FC_input_on_ue},
    {"OKINI_1_p0", &G_OKINI_p0[0]},
    {"OKINI_1_p1", &G_OKINI_p1[0]},
    {"OKINI_2_p0", &G_OKINI_p0[1]},
    {"OKINI_2_p1", &G_OKINI_p1[1]},
    {"OKINI_3_p0", &G_OKINI_p0[2]},
    {"OKINI_3_p1", &G_OKINI_p1[2]},
    {"OKINI_4_p0", &G_OKINI_p0[3]},
    {"OKINI_4_p1", &G_OKINI_p1[3]},
    {"OKINI_5_p0", &G_OKINI_p0[4]},
    {"OKINI_5_p1", &G_OKINI_p1[4]},
    {"OKINI_6_p0", &G_OKINI_p0[5]},
    {"OKINI_6_p1", &G_OKINI_p1[5]},
    {"OKINI_7_p0", &G_OKINI_p0[6]},
    {"OKINI_7_p1", &G_OKINI_p1[6]},
    {"OKINI_8_p0", &G_OKINI_p0[7]},
    {"OKINI_8_p1", &G_OKINI_p1[7]},
    {"OKINI_9_p0", &G_OKINI_p0[8]},
    {"OKINI_9_p1", &G_OKINI_p1[8]},
    {"wipe_back", &G_wipe_back},
    {"wipe_pattern_sel", &G_wipe_pattern_sel},
    {"pulldown_BACK_off", &G_PULLDOWN_BACK_off},
    {"pulldown_BACK_on", &G_PULLDOWN_BACK_on},
    {"pulldown_BACK_dis", &G_PULLDOWN_BACK_dis},
    {"pulldown_NEXT_off", &G_PULLDOWN_NEXT_off},
    {"pulldown_NEXT_on", &G_PULLDOWN_NEXT_on},
    {"pulldown_NEXT_dis", &G_PULLDOWN_NEXT_dis},
};
// Worked out from the table, so a row can be added without touching a count. It has to stand after
// the table, whose size is known only there.
const int GraphicsNameCount = static_cast<int>(sizeof GraphicsNames / sizeof GraphicsNames[0]);

// Pattern numbers that have a second picture, stored in a file with "e" after the number. Each
// value is used as an index into G_WipePtn without a further check, so it must be below
// WIPE_PTN_MAX; the largest here is 2652. The array length is fixed at 29 and must change with the
// list.
const int VqeWipePtn_KTR8444[29] = {1101, 1102, 1103, 1104, 1109, 1110, 1121, 1122, 1124, 1131,
                                    1132, 1133, 1135, 2605, 2606, 2607, 2608, 2625, 2626, 2627,
                                    2628, 2631, 2632, 2633, 2634, 2642, 2644, 2651, 2652};

namespace {

// Kept apart from GraphicsNames, so code that walks the public table and its count does not meet
// these pictures.
const GraphicsName kDevices[] = {
    {"gxn6k", &G_gxn6k}, {"gxn2k", &G_gxn2k}, {"menu", &G_menu}, {"jxr_dcu", &G_jxr_dcu}, {"swr", &G_swr},
};

// Reads one PNG and returns it in the display's pixel format, or null. The path is relative, so
// the process must run in the directory that holds "graphics". The caller owns the returned
// surface.
SDL_Surface *load_gfile(const char *name)
{
    char path[256];
    std::snprintf(path, sizeof path, "graphics/%s.png", name);
    SDL_Surface *read = IMG_Load(path);
    if (!read) {
        Log_Output(0, LOGMOD_GRAPHICS, "Can't load graphics file: [%s]", path);
        return nullptr;
    }
    // SDL_DisplayFormat makes a new surface that matches the screen, which spares a conversion at
    // each blit. It needs a video mode, so without one the result is null even though the file was
    // read, and nothing is logged. The surface as read is freed in either case, since only the
    // converted copy is handed out.
    SDL_Surface *conv = SDL_GetVideoSurface() ? SDL_DisplayFormat(read) : nullptr;
    SDL_FreeSurface(read);
    return conv;
}

// Loads into a pointer, freeing what an earlier load left there.
void load_into(SDL_Surface **ptr, const char *name)
{
    // The old picture goes before the new one is read, so a failed load leaves null and not the
    // earlier picture. A copy of the old pointer kept elsewhere is invalid after this.
    if (*ptr)
        SDL_FreeSurface(*ptr);
    *ptr = load_gfile(name);
}

// The slot and the file name are given separately because they can differ: slot 1101 may be filled
// from "1101" or from "1101e", and a listed name keeps leading zeros that the number loses. n must
// be from 0 to WIPE_PTN_MAX - 1.
void load_pattern(int n, const char *text)
{
    char name[80];
    std::snprintf(name, sizeof name, "ptn/%s", text);
    load_into(&G_WipePtn[n], name);
}

void load_every_pattern()
{
    char text[16];
    // Numbers without a file are tried too. Each leaves its slot null and writes a log line, so
    // this path is slower and noisier than loading from the list.
    for (int n = 0; n < WIPE_PTN_MAX; n++) {
        std::snprintf(text, sizeof text, "%d", n);
        load_pattern(n, text);
    }
}

// Makes the file the search writes its list into: a file of this process's
// own beside the scratch file. Menu programs (and the test programs) that
// load at the same time would otherwise share the scratch file, and one's
// search would empty the list another is still reading. 0 with its path;
// -1 (logged) when none could be made.
int make_list_file(std::string *path)
{
    std::string tmpl = panel_path(GL_TempFile) + ".XXXXXX";
    // mkstemp writes the chosen name over the six X characters, so it needs a writable buffer that
    // ends in a zero byte. The string's own text is kept unchanged for the log line.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    int fd = mkstemp(buf.data());
    if (fd < 0) {
        Log_Output(3, LOGMOD_GRAPHICS, "Can't make the wipe pattern list: [%s] %s", tmpl.c_str(), std::strerror(errno));
        return -1;
    }
    // Only the name is needed from here on. The empty file stays in place, which keeps the name
    // taken until the search opens it and writes to it.
    close(fd);
    *path = buf.data();
    return 0;
}

// Reads the list of pattern files that the search wrote, one path relative
// to "graphics/ptn" a line. -1 (logged) when the list cannot be opened.
int load_listed_patterns(const char *list)
{
    FILE *f = std::fopen(list, "r");
    if (!f) {
        Log_Output(3, LOGMOD_GRAPHICS, "Can't read the wipe pattern list: [%s] %s", list, std::strerror(errno));
        return -1;
    }
    // Holds 62 characters and the closing zero, ample for a pattern number with its extension.
    char line[63];
    while (std::fgets(line, sizeof line, f)) {
        // Cuts the line at the first dot, control character or byte above 127. This removes the
        // extension and the newline in one pass: "1101.png" and its line end become "1101".
        for (char *p = line; *p; p++) {
            unsigned char c = static_cast<unsigned char>(*p);
            if (c == '.' || c < 32 || c > 127) {
                *p = 0;
                break;
            }
        }
        size_t len = std::strlen(line);
        // Keeps names that end in a digit. This drops the empty line the search writes for the
        // start directory itself, and names such as "1101e", which would otherwise take the slot
        // of the plain pattern 1101.
        if (len == 0 || line[len - 1] < '0' || line[len - 1] > '9')
            continue;
        // A number too large for long comes back as the largest long, which the range test below
        // refuses.
        long n = std::strtol(line, nullptr, 10);
        // The first character is checked as well because strtol skips blanks and accepts a sign,
        // and turns text without digits into 0. Without the test a name like "sub/12" would be
        // loaded into slot 0.
        if (line[0] < '0' || line[0] > '9' || n < 0 || n >= WIPE_PTN_MAX)
            continue;
        // Passes the name as listed, not the number, so "0012" is read from its own file and
        // stored in slot 12.
        load_pattern(static_cast<int>(n), line);
    }
    std::fclose(f);
    return 0;
}

// The wipe patterns: those the search lists, or every pattern number when
// the search fails or its list cannot be made or read. The list is removed
// once read.
void load_patterns()
{
    std::string list;
    // Without a list file there is nothing to search into or to remove, so the full load runs and
    // the function ends here.
    if (make_list_file(&list) != 0) {
        load_every_pattern();
        return;
    }
    // find writes each path with the start directory removed (%P). The backslash and n reach it as
    // two characters, and it turns them into a newline itself. The list is read only if the search
    // returned 0. The fallback may run safely over slots already filled, as load_into frees them
    // first. An empty list counts as success and loads nothing, and slots the list does not name
    // keep what they held.
    if (ktr_system_args({"/usr/bin/find", "graphics/ptn/", "-fprintf", list, "%P\\n"}) != 0 ||
        load_listed_patterns(list.c_str()) != 0)
        load_every_pattern();
    // Runs on success and on failure of the search alike, so no list files pile up beside the
    // scratch file.
    unlink(list.c_str());
}

} // namespace

// For pictures outside the tables. The caller must free the surface, as FreeGraphics does not know
// about it.
SDL_Surface *LoadGFile(const char *name) { return load_gfile(name); }

// Call it after the video mode is set, and again after a change of display format, since each load
// frees and replaces the earlier pictures. It returns 0 even when files are missing; those show up
// only as null pointers and log lines.
int LoadGraphics()
{
    for (int i = 0; i < GraphicsNameCount; i++)
        load_into(GraphicsNames[i].ptr, GraphicsNames[i].name);
    // Replaces every slot the search lists, including those LoadVqeWipePtn_KTR8444 filled before.
    // To keep the "e" pictures, that function has to run after this one.
    load_patterns();
    for (const GraphicsName &d : kDevices)
        load_into(d.ptr, d.name);
    // atexit adds an entry at each call, so the flag keeps repeated loads from registering the
    // function again. Exit functions run in reverse order of registration: one registered before
    // the first load, such as an SDL shutdown, runs after the pictures have been freed.
    static bool registered = false;
    if (!registered) {
        registered = true;
        std::atexit(FreeGraphics);
    }
    return 0;
}

// Frees every picture. The pointers are cleared as well, so that a later
// load or a second free never touches a freed picture.
void FreeGraphics()
{
    // Takes the address of the pointer, because the global itself has to be cleared and not a copy
    // of it.
    auto drop = [](SDL_Surface **p) {
        if (*p)
            SDL_FreeSurface(*p);
        *p = nullptr;
    };
    for (int i = 0; i < GraphicsNameCount; i++)
        drop(GraphicsNames[i].ptr);
    // Goes over the whole array and not over the listed numbers, so patterns from the fallback and
    // the "e" pictures are freed too.
    for (SDL_Surface *&p : G_WipePtn)
        drop(&p);
    for (const GraphicsName &d : kDevices)
        drop(d.ptr);
}

// Puts the "e" pictures into the same slots as the plain patterns, so code that draws by number
// needs no change. The plain picture in each of the 29 slots is freed; if an "e" file is missing,
// its slot becomes null and does not fall back to the plain one. LoadGraphics brings the plain
// ones back.
int LoadVqeWipePtn_KTR8444()
{
    for (int n : VqeWipePtn_KTR8444) {
        char text[16];
        // Number 2605 gives "2605e", read from "graphics/ptn/2605e.png" into slot 2605.
        std::snprintf(text, sizeof text, "%de", n);
        load_pattern(n, text);
    }
    return 0;
}
