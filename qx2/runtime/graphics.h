// Pictures of the menu program, loaded once at start-up from
// "graphics/<name>.png" below the working directory into global pointers
// named after them, and freed at exit. A missing or unreadable file leaves
// its pointer null; drawing a null picture draws nothing.
#pragma once

#include <SDL/SDL.h>

// Shares the menu's pictures as global SDL surface pointers, so drawing code can reach them by
// name without a lookup. Single pictures have their own pointer, numbered families are arrays, and
// the table GraphicsNames ties a file name to the address of the pointer it fills. LoadGraphics
// has to run before the pointers are of use, and after FreeGraphics a copy kept elsewhere must not
// be used. The lines here are extern declarations, so a new picture also needs a definition in a
// source file.
extern SDL_Surface *G_BACK_off, *G_BACK_on, *G_BACK_dis, *G_NEXT_off, *G_NEXT_on, *G_NEXT_dis;
extern SDL_Surface *G_PRV_off, *G_PRV_on, *G_PG_off, *G_PG_on, *G_TIT_off, *G_TIT_on, *G_TIT_sub_off;
extern SDL_Surface *G_TIT_sub_on, *G_TIT_off_short_l, *G_TIT_on_short_l, *G_TIT_sub_off_short_l;
extern SDL_Surface *G_TIT_sub_on_short_l, *G_TIT_off_short_r, *G_TIT_on_short_r, *G_NBS_blank;
extern SDL_Surface *G_NBS_off, *G_NBS_on, *G_KF_off, *G_KF_on, *G_KF_off_short_l, *G_KF_on_short_l;
extern SDL_Surface *G_KF_off_short_r, *G_KF_on_short_r, *G_MMCR_AutoIns_off, *G_MMCR_AutoIns_on;
extern SDL_Surface *G_MMCR_Ins_off, *G_MMCR_Ins_on, *G_EXE_dis, *G_EXE_p0o0, *G_EXE_p0o1;
extern SDL_Surface *G_EXE_p1o0, *G_EXE_p1o1, *G_JMP_dis, *G_JMP_p0, *G_JMP_p1, *G_JMP_10_dis;
extern SDL_Surface *G_JMP_10_p0, *G_JMP_10_p1, *G_JMP_Key_dis, *G_JMP_Key_p0, *G_JMP_Key_p1;
extern SDL_Surface *G_JMP_Find_dis, *G_JMP_Find_p0, *G_JMP_Find_p1, *G_TGA_o0_dis, *G_TGA_o1_dis;
extern SDL_Surface *G_TGA_p0o0a0, *G_TGA_p0o0a1, *G_TGA_p0o1a0, *G_TGA_p0o1a1, *G_TGA_p1o0a0;
extern SDL_Surface *G_TGA_p1o0a1, *G_TGA_p1o1a0, *G_TGA_p1o1a1, *G_TGL_o0_dis, *G_TGL_o1_dis;
extern SDL_Surface *G_TGL_o2_dis, *G_TGL_p0o0, *G_TGL_p0o1, *G_TGL_p0o2, *G_TGL_p1o0, *G_TGL_p1o1;
extern SDL_Surface *G_TGL_p1o2, *G_TRR_p0o0, *G_TRR_p0o1, *G_TRR_p1o0, *G_TRR_p1o1, *G_TRL_p0o0;
extern SDL_Surface *G_TRL_p0o1, *G_TRL_p1o0, *G_TRL_p1o1, *G_HFM_off, *G_HFM_on, *G_HF_blank;
extern SDL_Surface *G_HF_off, *G_HF_on, *G_HFS_blank, *G_HFS_off, *G_HFS_on, *G_VFM_off, *G_VFM_on;
extern SDL_Surface *G_VF_blank, *G_VF_off, *G_VF_on, *G_NBA_off, *G_NBA_on, *G_NB_blank, *G_NB_off;
extern SDL_Surface *G_NB_on, *G_FM_off, *G_FM_on, *G_FMs_off, *G_FMs_on, *G_10K_close_off;
extern SDL_Surface *G_10K_close_on, *G_10K_enter_off, *G_10K_enter_on, *G_10K_input, *G_10K_key_off;
extern SDL_Surface *G_10K_key_on, *G_10K_key_dis, *G_16K_input, *G_KYB_arrow_off, *G_KYB_arrow_on;
extern SDL_Surface *G_KYB_back_off, *G_KYB_back_on, *G_KYB_caps_off, *G_KYB_caps_on;
extern SDL_Surface *G_KYB_close_off, *G_KYB_close_on, *G_KYB_enter_off, *G_KYB_enter_on;
extern SDL_Surface *G_KYB_input, *G_KYB_input2, *G_KYB_key_off, *G_KYB_key_on, *G_KYB_shift_off;
extern SDL_Surface *G_KYB_shift_on, *G_KYB_space_off, *G_KYB_space_on, *G_BOX_up_on, *G_BOX_up_off;
extern SDL_Surface *G_BOX_down_on, *G_BOX_down_off, *G_BOX_key_on, *G_BOX_key_off, *G_BOX_alert;
extern SDL_Surface *G_BOX_fatal, *G_BOX_info, *G_PSEL_off, *G_PSEL_on, *G_PSEL_push, *G_PSEL_dis;
extern SDL_Surface *G_PSELm_off, *G_PSELm_off_an, *G_PSELm_an_dis, *G_PSELm_on, *G_PSELm_dis;
extern SDL_Surface *G_PSELs_off, *G_PSELs_on, *G_PSELs_org_off, *G_PSELs_org_on, *G_PSELs_off_an;
extern SDL_Surface *G_PSELs_off_gr, *G_PSELs_vorla_on, *G_PSELs_vorla_off, *G_PSELs_vorla_off_an;
extern SDL_Surface *G_PSELs_vorla_off_gr, *G_PSELs_vorla_org_off, *G_PSELs_vorla_org_on, *G_LST_off;
extern SDL_Surface *G_LST_on, *G_LST_up_off, *G_LST_up_on, *G_LST_dw_off, *G_LST_dw_on, *G_SB_up_off;
extern SDL_Surface *G_SB_up_on, *G_SB_dw_off, *G_SB_dw_on, *G_TAB_p0, *G_TAB_p1, *G_TAB_dis;
extern SDL_Surface *G_PD_p0o0, *G_PD_p1o0, *G_PD_p0o1, *G_PD_p1o1, *G_PD_dis, *G_PDl_p0o0;
extern SDL_Surface *G_PDl_p1o0, *G_PDl_p0o1, *G_PDl_p1o1, *G_PDl_dis, *G_PDs_p0o0, *G_PDs_p0o0_dis;
extern SDL_Surface *G_PDs_p1o0, *G_PDs_p0o1, *G_PDs_p0o1_dis, *G_PDs_p1o1, *G_PDs_p0o2, *G_PDs_p1o2;
extern SDL_Surface *G_PDs_enter_off, *G_PDs_enter_on, *G_KEYFRAME_Run_off, *G_KEYFRAME_Run_on;
extern SDL_Surface *G_ueya, *G_sitaya, *G_hidariya, *G_migiya, *G_ryouya, *G_BOX_key_off_L;
extern SDL_Surface *G_Combiner_Base, *G_Combiner_Trail_Off, *G_Combiner_Trail_Post;
extern SDL_Surface *G_Combiner_Trail_Pre, *G_Combiner_Chx1, *G_Combiner_Chx2, *G_Combiner_Chx3;
extern SDL_Surface *G_Combiner_Chx4, *G_Combiner_Base_e, *G_Edge_Normal, *G_Edge_Border;
extern SDL_Surface *G_Edge_Outline, *G_Edge_Off, *G_Edge_Border_2, *G_Edge_Soft, *G_Edge_Soft_Border;
extern SDL_Surface *G_Lock_On_List, *G_Lock_On_List_Rev, *G_Lock_Off_List, *G_Lock_Off_List_Rev;
extern SDL_Surface *G_Lock_On_List_Gry, *G_Lock_On_Button_Bk, *G_Lock_On_Button;
extern SDL_Surface *G_Lock_Off_Button_Rev, *G_NBA_On_Rev, *G_NBA_Off_Rev, *G_Round_List;
extern SDL_Surface *G_Round_List_Rev, *G_FMTC_down, *G_FMTC_up, *G_FMOUT_down, *G_FMOUT_up;
extern SDL_Surface *G_icon_ff, *G_icon_play, *G_icon_rew, *G_icon_stop, *G_icon_record;
extern SDL_Surface *G_icon_record2, *G_FMCLIP_up, *G_FMCLIP_down, *G_FMSTILL_up, *G_FMSTILL_down;
extern SDL_Surface *G_JMP_Pop_dis, *G_JMP_Pop_p0, *G_JMP_Pop_p1, *G_UP_sel_dis, *G_UP_sel_off;
extern SDL_Surface *G_UP_sel_on, *G_UP_sel_off_amber, *G_UP_sel_on_amber, *G_FC_sel_dis;
extern SDL_Surface *G_FC_sel_off, *G_FC_sel_on, *G_FC_sel_off_water, *G_FC_sel_on_water;
extern SDL_Surface *G_FC_input_off_sita, *G_FC_input_on_sita, *G_FC_input_off_ue, *G_FC_input_on_ue;
extern SDL_Surface *G_wipe_back, *G_wipe_pattern_sel, *G_PULLDOWN_BACK_off, *G_PULLDOWN_BACK_on;
extern SDL_Surface *G_PULLDOWN_BACK_dis, *G_PULLDOWN_NEXT_off, *G_PULLDOWN_NEXT_on;
extern SDL_Surface *G_PULLDOWN_NEXT_dis;
// Numbered families are arrays so a picture can be picked by index. The valid indexes are 0 to 1,
// 0 to 5 and 0 to 4, and C++ does not check them.
extern SDL_Surface *G_PATH_xpt[2], *G_PATH_hue[6], *G_PATH_curve[5];
// The on and off arrays have the same lengths as the G_PATH arrays above (2, 6 and 5), so one
// index fits the matching three.
extern SDL_Surface *G_PATHSEL_xpt_on[2], *G_PATHSEL_xpt_off[2], *G_PATHSEL_hue_on[6], *G_PATHSEL_hue_off[6];
extern SDL_Surface *G_PATHSEL_curve_on[5], *G_PATHSEL_curve_off[5];
// The lengths differ within this line: index 5 is valid for the first and last arrays but lies
// past the end of G_Edge_Shadow, which stops at 3.
extern SDL_Surface *G_Edge_Drop_border[8], *G_Edge_Shadow[4], *G_Edge_Emboss[8];
// Favourite buttons 1 to 9: G_OKINI_p0[n - 1] is OKINI_n_p0.
extern SDL_Surface *G_OKINI_p0[9], *G_OKINI_p1[9];
// These are references to pointers, not pointers of their own. A reference is bound once, at its
// definition, so assigning to such a name changes the pointer it is bound to. Reading one before
// that pointer is filled gives null.
extern SDL_Surface *&G_OKINI_1_p0, *&G_OKINI_1_p1, *&G_OKINI_2_p0, *&G_OKINI_2_p1, *&G_OKINI_3_p0, *&G_OKINI_3_p1;
extern SDL_Surface *&G_OKINI_4_p0, *&G_OKINI_4_p1, *&G_OKINI_5_p0, *&G_OKINI_5_p1, *&G_OKINI_6_p0, *&G_OKINI_6_p1;
extern SDL_Surface *&G_OKINI_7_p0, *&G_OKINI_7_p1, *&G_OKINI_8_p0, *&G_OKINI_8_p1, *&G_OKINI_9_p0, *&G_OKINI_9_p1;
// Wipe patterns 0 to 3999 ("ptn/<n>").
constexpr int WIPE_PTN_MAX = 4000;
// The pattern number is the index, so a caller must keep it within 0 to 3999. A missing file
// leaves a null slot and does not shift the later ones.
extern SDL_Surface *G_WipePtn[WIPE_PTN_MAX];
// Device pictures of the address information pages.
extern SDL_Surface *G_gxn6k, *G_gxn2k, *G_menu, *G_jxr_dcu, *G_swr;

// The named pictures in load order: name below "graphics" and pointer.
struct GraphicsName {
    // Directory part included, extension left out: "ptn/12" would stand for graphics/ptn/12.png.
    const char *name;
    // Address of the global pointer, not the picture, so code walking the table can store a loaded
    // surface in it or set it back to null.
    SDL_Surface **ptr;
};
// The array has no length here, so sizeof cannot be used on it outside its defining file; loop
// with GraphicsNameCount instead. The extern is needed because a const at namespace scope is
// otherwise private to one source file.
extern const GraphicsName GraphicsNames[];
// Must agree with the number of rows in GraphicsNames, since a loop that trusts it has no other
// end mark declared here.
extern const int GraphicsNameCount;
// The wipe patterns replaced for the switcher model of type 256.
extern const int VqeWipePtn_KTR8444[29];

// Takes a name in the form used by the table. The result can be null, so test it before reading
// fields such as w or h.
SDL_Surface *LoadGFile(const char *name);
int LoadGraphics();
// Surfaces are shared by plain pointer without a count of users, so stop drawing before calling
// this.
void FreeGraphics();
// modelcodeid_tly in info.cc gives type 256 to a switcher whose code begins with KTR8444. That
// code arrives in a message at run time, which is why this set has its own loader beside
// LoadGraphics.
int LoadVqeWipePtn_KTR8444();
