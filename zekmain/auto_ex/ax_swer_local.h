// Inside the switcher and mixer share of the auto-edit plan: the per-field
// builders, the support functions and the edit record a plan reads.
#pragma once

#include <cstdint>

#include "zekmain/auto_ex/ax_swer.h"

// Bank and bus codes of the preview bus: edit preview bank 63 bus 128,
// AUX n bank 48 bus 127 + n.
enum : uint8_t {
    AX_SWER_EDIT_PVW_BANK = 63,
    AX_SWER_EDIT_PVW_BUS = 128,
    AX_SWER_AUX_PVW_BANK = 48,
    AX_SWER_AUX_PVW_BUS0 = 127,
    AX_SWER_CCR_BUS0 = 128, // corrector k input: 128 + k
    AX_SWER_FM_BANK_ODD = 20,
    AX_SWER_FM_BANK_EVEN = 21,
};
// Rows of the initial settings' crosspoint table holding the outputs of
// colour correctors 1 and 2.
inline constexpr int AX_SWER_CCR_XPT_ROW0 = 88;
// Size of one video-process entry and of the list.
inline constexpr uint32_t AX_SWER_VP_ENTRY = 14;
inline constexpr uint32_t AX_SWER_LEARN_ENTRY = 9;
inline constexpr uint32_t AX_MIXER_LEARN_ENTRY = 8;
inline constexpr int AX_SWER_EVT_MAX = 100;

// The edit record a plan reads where the DC has no source record: the
// current DM, or during a file-record plan the DM of the store record.
DM_DATA *ax_swer_edit_dm();
// Sets the edit record for the file-record builders; null goes back to the
// current DM.
void ax_swer_set_edit_dm(DM_DATA *dm);
// The edit record of a file-record plan: the store record's, else the
// current DM.
DM_DATA *ax_swer_file_rec_dm();

// Settings the builders read (the source record's references, else the
// current records).
const _ZEK_SETUP_DATA *ax_swer_setup(const AX_SRC_DATA *src);
const _ZEK_INIT_DATA *ax_swer_init(const AX_SRC_DATA *src);
// control 0 "ENABLE*" and 5 "XPT DSBL" drive the program banks.
int ax_swer_ctl_full(uint8_t control);
// control 0, 3, 4, 5: events may be sent.
int ax_swer_ctl_evt(uint8_t control);

// Support functions.
int ax_set_used_pvs_bus(const _ZEK_SETUP_DATA *setup, uint8_t *bank, uint8_t *bus); // 1 written, 0 bad bus
int get_ccr_num(const DC_DATA *dc, const DC_SRC *src);                             // 0, 1, or 2 none
uint8_t get_ccr_bus(int ccr);                                                      // 128 + k, 255 none
uint16_t get_ccr_xpt(const _ZEK_INIT_DATA *init, int ccr);                         // 0xFFFF none
int get_swer_ccr_data(const DC_DATA *dc, const DC_SRC *src, uint8_t claimed);      // channel or 2
uint16_t ax_set_swvp_xpt(const _ZEK_INIT_DATA *init, const DC_SRC *src);
uint8_t *ax_set_rec_swvp_data(uint8_t *p, const _ZEK_INIT_DATA *init, const DC_SRC *rec);
uint8_t *ax_set_swvp_data(uint8_t *p, const _ZEK_INIT_DATA *init, const DC_SRC *src);

// Switcher before data, field group by field group.
void ax_create_swer_before_data(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_swer_before_fm_rec_data(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_swer_before_to_src_data(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_swer_cueup_xpt(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_swer_preroll_xpt(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_swer_1sted_xpt(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_swer_all_stop(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_swer_before_from_xpt(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_swer_to_xpt(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_swer_key_xpt(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_swer_ccr_xpt(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_swer_fm_xpt(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_swer_tran_data(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_swer_wipe_data(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_swer_key_ctrl(AX_DATA *plan, AX_SRC_DATA *src);
// Switcher track data.
void ax_create_swer_track_data(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_swer_track_file_rec_data(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_swer_track_tran_data(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_swer_track_from_xpt(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_swer_postroll_xpt(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_swer_tran_start(AX_DATA *plan, AX_SRC_DATA *src, int32_t time, uint8_t second_field);
void ax_create_swer_tran_start_2nd(AX_DATA *plan, AX_SRC_DATA *src, int32_t time, uint8_t second_field);

// Mixer, field group by field group.
void ax_create_mixer_before_data(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_mixer_track_data(AX_DATA *plan, AX_SRC_DATA *src, const DM_DATA *dm);
void ax_create_mixer_1sted_xpt(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_mixer_cueup_xpt(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_mixer_preroll_xpt(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_mixer_from_xpt(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_mixer_to_xpt(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_mixer_tran_data(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_mixer_mon_mode_cueup(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_mixer_tran_start(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_mixer_mon_mode_edit(AX_DATA *plan, AX_SRC_DATA *src, const DM_DATA *dm);

// One list of monitor-mode changes: channel words and times, sorted by time.
struct AX_MIXER_MON_BUF {
    int cnt;
    uint32_t word[16];
    int32_t time[16];
};
// The per-channel list of a multi split: which 0 in (times from the in
// point), 1 out (times from the record duration). Answers the number of
// entries.
int ax_mixer_make_mon_mode_buf(AX_DATA *plan, AX_SRC_DATA *src, uint32_t word, int which, AX_MIXER_MON_BUF *buf);
// The monitor-mode word of the edit: bit 31 - i for audio channel i + 1,
// every bit for a first edit or an assemble.
uint32_t ax_mixer_edit_word(const AX_SRC_DATA *src, const DM_DATA *dm);
