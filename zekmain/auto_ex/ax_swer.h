// Switcher and audio-mixer share of the auto-edit plan.
#pragma once

#include <cstdint>

#include "zekmain/auto_ex/ax_data.h"

extern const uint8_t Ax_Eff_Type_Table[5];    // DC transition type 0-4: 0, 2, 4, 8, 16
extern const uint8_t Ax_Ns_Eff_Type_Table[6]; // effect type 0-5: 0, 0, 2, 4, 16, 8

// Non-stop entries a message carries; the work buffers of
// ax_snd_swer_ns_data and ax_snd_mixer_ns_data hold one message
// (151 x 6 and 201 x 3 bytes; null: the builders use their own).
inline constexpr int AX_NS_SWER_BATCH = 151;
inline constexpr int AX_NS_MIXER_BATCH = 201;

// Switcher.
void ax_create_swer_data(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_swer_fm_rec_data(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_swer_vdcp_rec_data(AX_DATA *plan, AX_SRC_DATA *src);
int ax_create_swer_ev_data(AX_DATA *plan, AX_SRC_DATA *src);     // 1 set
int ax_create_swer_ss_data(AX_DATA *plan, AX_SRC_DATA *src);     // 1 any
int ax_create_swer_learn_data(AX_DATA *plan, AX_SRC_DATA *src);  // 1 any entry
int ax_create_swer_vp_data(AX_DATA *plan, AX_SRC_DATA *src);     // 1 any
int ax_create_rec_swer_vp_data(AX_DATA *plan, AX_SRC_DATA *src); // 1 set
int ax_create_swer_ccr_data(AX_DATA *plan, AX_SRC_DATA *src);    // 1 any channel
int ax_snd_swer_ns_data(const NS_REC_INF *ns, uint8_t *work);    // 0, the sender's result, -1
int ax_chk_swer_ev();
int ax_chk_swer_vp();
int ax_chk_swer_ccr();
int ax_chk_swr_lrn_exe(const AX_SRC_DATA *src);
uint16_t ax_get_sw_xpt(const _ZEK_INIT_DATA *init, const DC_SRC *src, uint32_t id); // 0xFFFF none
uint16_t ax_create_convert_bcd(uint32_t value);                                      // 4 BCD digits, 0-9999
uint8_t *set_htonl_msg(uint8_t *p, uint32_t value);
int chk_act_rgn_id(uint32_t active_region, uint32_t id);

// Mixer.
void ax_create_mixer_data(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_mixer_file_rec_data(AX_DATA *plan, AX_SRC_DATA *src);
int ax_create_mixer_learn_data(AX_DATA *plan, AX_SRC_DATA *src); // 1 any
int ax_snd_mixer_ns_data(const NS_REC_INF *ns, uint8_t *work);
uint16_t ax_get_mx_xpt(const _ZEK_INIT_DATA *init, const DC_SRC *src, uint32_t id); // 0xFFFF none
int ax_chk_mix_lrn_exe(const AX_SRC_DATA *src);
