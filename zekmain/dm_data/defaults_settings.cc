// The default table of the services the edit decision model asks for
// (dm_env.h): the initial-settings getters, the aux-setup reel names, system
// data, source selection, the list-operation layer's edit number and
// recorder time, the console, screen and LAST X hooks, and the register
// files (defaults_reg_file.cc). They answer from one small state record, so
// that the model runs and is tested alone; at start-up the editor puts its
// own modules' functions in the slots with dm_env_set(), and the slots it
// leaves keep these.
#include <cstring>

#include "zekmain/dm_data/dm_env.h"

namespace {

DM_STANDIN_STATE g_state;
bool g_ready = false;

DM_STANDIN_STATE &st() {
    if (!g_ready) dm_standin_reset();
    return g_state;
}

int s_frame_rate() { return st().frame_rate; }
uint8_t s_decision_base() { return st().decision_base; }
uint8_t s_edit_point_data() { return st().edit_point_data; }
uint8_t s_field_editing() { return st().field_editing; }

// The recorder R is looked up as R1 in the device tables.
uint32_t dev_id(uint32_t id) { return id == 0 ? 73 : id; }

uint8_t s_port_number(uint32_t id) {
    id = dev_id(id);
    return id < 77 ? st().port[id] : 255;
}
void s_offset_time(TCPOS *out, uint8_t row) {
    if (row < 90) {
        *out = st().offset[row];
    } else {
        TcSetPosData(out, 0, static_cast<uint8_t>(st().frame_rate));
    }
}
uint16_t s_swtchr_xpt(uint32_t id) {
    id = dev_id(id);
    return id < 77 ? st().swxpt[id] : 0xFFFF;
}
uint16_t s_mixer_xpt(uint32_t id) {
    id = dev_id(id);
    return id < 77 ? st().mxxpt[id] : 0xFFFF;
}
void s_show_start_time(TCPOS *out) { *out = st().show_start; }

struct _ZEK_AUXSETUP_DATA *s_auxsetup_cur() {
    // The defaults keep the reel names in their own state; the record pointer
    // only has to be non-null.
    return reinterpret_cast<struct _ZEK_AUXSETUP_DATA *>(&st());
}
void s_aux_get_reel(const struct _ZEK_AUXSETUP_DATA *, uint8_t *dst, uint32_t id) {
    if (id < 73)
        std::memcpy(dst, st().reel[id], 7);
    else
        std::memset(dst, 0, 7);
}
void s_aux_set_reel(struct _ZEK_AUXSETUP_DATA *, const uint8_t *name, uint32_t id) {
    if (id < 73) std::memcpy(st().reel[id], name, 7);
}

uint8_t s_tc_type(uint32_t id) {
    id = dev_id(id);
    uint8_t t = id < 77 ? st().tc_type[id] : 0;
    return t != 0 ? t : static_cast<uint8_t>(st().frame_rate);
}
void s_update_dev_tc_type() {}
const uint32_t *s_src_sel_map() { return st().src_sel; }
int32_t s_edit_number_new() { return st().edit_number_new; }
int s_rec_min(const uint8_t *, TCPOS *out) {
    if (!st().rec_min_found) return 0;
    *out = st().rec_min;
    return 1;
}
int s_const_reg_get() { return st().const_reg_index; }
int s_const_reg_set(int index) {
    if (index < 0 || index > 17) return 0;
    st().const_reg_index = index;
    return 1;
}
void s_nothing() {}
void s_last_x_store() { st().last_x_stores++; }
void s_redraw() { st().redraws++; }
void s_set_reel_name(uint32_t id, const uint8_t *name) {
    if (id < 73) std::memcpy(st().reel[id], name, 7);
}

}  // namespace

// Register files (defaults_reg_file.cc).
void default_reg_file_make_full_path(char *out, uint32_t size, const char *name);
uint32_t default_reg_file_chk(const char *name, uint32_t kinds);
int default_reg_file_del(const char *name, uint32_t kinds);
int default_reg_file_copy(const char *src, const char *dst, uint32_t kinds, int clear);
int default_reg_file_move(const char *src, const char *dst, uint32_t kinds, int clear);
int default_reg_file_swap(const char *a, const char *b);
int default_reg_file_del_ip(const char *name, const uint32_t *ids);

static const DM_ENV kDefaults = {
    s_frame_rate, s_decision_base, s_edit_point_data, s_field_editing, s_port_number,
    s_offset_time, s_swtchr_xpt, s_mixer_xpt, s_show_start_time,
    s_auxsetup_cur, s_aux_get_reel, s_aux_set_reel,
    s_tc_type, s_update_dev_tc_type,
    s_src_sel_map,
    s_edit_number_new, s_rec_min,
    s_const_reg_get, s_const_reg_set, s_nothing, s_last_x_store, s_nothing, s_redraw, s_redraw,
    s_set_reel_name, s_nothing,
    default_reg_file_make_full_path, default_reg_file_chk, default_reg_file_del,
    default_reg_file_copy, default_reg_file_move, default_reg_file_swap, default_reg_file_del_ip,
};

static const DM_ENV *g_env = &kDefaults;

const DM_ENV *dm_env() { return g_env; }
void dm_env_set(const DM_ENV *env) { g_env = env ? env : &kDefaults; }
const DM_ENV *dm_env_standin() { return &kDefaults; }

DM_STANDIN_STATE *dm_standin_state() { return &st(); }

void dm_standin_reset() {
    g_ready = true;
    std::memset(&g_state, 0, sizeof g_state);
    g_state.frame_rate = TC_TYPE_30D;
    std::memset(g_state.port, 255, sizeof g_state.port);
    for (TCPOS &p : g_state.offset) TcSetPosData(&p, 0, TC_TYPE_30D);
    std::memset(g_state.swxpt, 0xFF, sizeof g_state.swxpt);
    std::memset(g_state.mxxpt, 0xFF, sizeof g_state.mxxpt);
    TcSetPosData(&g_state.show_start, -1, TC_TYPE_30D);
    g_state.edit_number_new = 1;
}
