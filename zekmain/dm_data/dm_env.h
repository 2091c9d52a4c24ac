// What the edit decision model asks of the rest of the editor: the settings
// records, system data, source selection, the list-operation layer, the key
// consoles, the screen and the register files. Each service is a slot of one
// table; the defaults are the small ones in the defaults_*.cc files of this
// folder, and the editor's own modules put their functions in the slots with
// dm_env_set() at start-up.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"

struct _ZEK_AUXSETUP_DATA;

typedef struct _DM_ENV {
    // Initial settings (current record).
    int (*frame_rate)();                               // g_zek_frame_rate, 1-4
    uint8_t (*decision_base)();                        // 0 video, 1 audio
    uint8_t (*edit_point_data)();                      // 0 effect start, 1 centre
    uint8_t (*field_editing)();                        // 0 or 1
    uint8_t (*port_number)(uint32_t id);               // 255 none
    void (*offset_time)(TCPOS *out, uint8_t row);      // OffsetTime of a slot
    uint16_t (*swtchr_xpt)(uint32_t id);               // 0xFFFF none
    uint16_t (*mixer_xpt)(uint32_t id);                // 0xFFFF none
    void (*show_start_time)(TCPOS *out);               // count -1 when undefined
    // Aux-setup record.
    struct _ZEK_AUXSETUP_DATA *(*auxsetup_cur)();
    void (*auxsetup_get_reel_name)(const struct _ZEK_AUXSETUP_DATA *aux, uint8_t *dst, uint32_t id);
    void (*auxsetup_set_reel_name)(struct _ZEK_AUXSETUP_DATA *aux, const uint8_t *name, uint32_t id);
    // System data.
    uint8_t (*sys_data_get_tc_type)(uint32_t id);
    void (*sys_data_update_dev_tc_type)();
    // Source selection: the 3-word map of selected ids.
    const uint32_t *(*src_sel_map)();
    // List-operation layer.
    int32_t (*lo_GetEditNumberNew)();
    int (*lo_GetTCRecMin)(const uint8_t *reel, TCPOS *out);  // 1 found
    // Key consoles, screen, LAST X ring, panel.
    int (*keycode_const_reg_get_index)();
    int (*keycode_const_reg_set_index)(int index);
    void (*auto_rec_log_clr_popup)();
    void (*last_x_buf_store)();
    void (*last_x_buf_unlock)();
    void (*disp_up_scrl_layout)();
    void (*disp_dm_main)();
    void (*set_reel_name)(uint32_t id, const uint8_t *name);
    void (*writeInitialSpeed)();
    // Register files. Directory names as stored in the edit ("REG_NEW/" in the
    // work directory, others in the EDL); kinds: bit 0 input-point, bit 1
    // effect, bit 2 snapshot files.
    void (*reg_file_make_full_path)(char *out, uint32_t size, const char *name);
    uint32_t (*reg_file_chk)(const char *name, uint32_t kinds);
    int (*reg_file_del)(const char *name, uint32_t kinds);
    int (*reg_file_copy)(const char *src, const char *dst, uint32_t kinds, int clear);
    int (*reg_file_move)(const char *src, const char *dst, uint32_t kinds, int clear);
    int (*reg_file_swap)(const char *a, const char *b);
    int (*reg_file_del_ip)(const char *name, const uint32_t *ids);  // regions of ids 42-61
} DM_ENV;

const DM_ENV *dm_env();
// Replaces the table (null restores the defaults).
void dm_env_set(const DM_ENV *env);
// The default table.
const DM_ENV *dm_env_standin();

// State of the defaults, for tests and for running the model alone.
typedef struct _DM_STANDIN_STATE {
    int frame_rate;
    uint8_t decision_base;
    uint8_t edit_point_data;
    uint8_t field_editing;
    uint8_t port[77];          // port of each id, 255 none
    TCPOS offset[90];          // offset time per slot
    uint16_t swxpt[77];
    uint16_t mxxpt[77];
    TCPOS show_start;
    uint8_t reel[73][7];       // aux-setup reel names
    uint8_t tc_type[77];       // device timecode type per id, 0 = frame rate
    uint32_t src_sel[3];
    int32_t edit_number_new;
    int rec_min_found;
    TCPOS rec_min;
    int const_reg_index;
    uint32_t last_x_stores;
    uint32_t redraws;
    char work_dir[256];        // folder of the "R..." register directories
    char edl_dir[256];         // folder of the EDL's register directories
} DM_STANDIN_STATE;

DM_STANDIN_STATE *dm_standin_state();
// Back to the defaults: frame rate 2, no ports, empty reels, no folders.
void dm_standin_reset();
