// Stand-ins for services of the editor's other subsystems that are not
// built yet note each call here, so that the key road and the message
// handlers can be followed (and checked) before those subsystems exist.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

void stand_in_note(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
const std::vector<std::string> &stand_in_trace();
void stand_in_trace_clear();
bool stand_in_called(const std::string &prefix);

// State the stand-ins answer with, so that the key road and the handlers
// can be driven through each of their branches.
struct StandInState {
    bool txtpad_in_use = false;
    int const_reg_page = 0;
    int const_reg_index = 0;
    int pfkey_take = 0;      // keycode_pfkey result
    int pfkey_stop = 1;      // stop_pfkey result (non-zero: the key goes on)
    int scrpd_take = 0;      // keycode_scrpd_proc result
    int32_t mon_sel = 78;    // monitor-selected logical id
    int32_t multi_rec = 73;  // multi-recorder id in use
    int ax_chk_mark = 1;
    int man_rec_exclude = -1; // id excluded by the manual-record console
    int set_dm_tc_result = 0;
    int set_dm_tc_changed = 1;
    int keydly_result = 0;
    int keydly_changed = 1;
    int setup_error_beep = 1;
    int setup_mark_beep = 1;
    int setup_comp_beep = 1;
    int handler_sets_beep = 0; // console handlers call keycode_edl_op_set_beep this often
    bool in_point_set = false;
    bool scroll_source = false;
    uint8_t dev_tc_type[77] = {};
    const char *cur_proj = "";
    const char *cur_edl = "";
    int scan_request = -1;   // floReqScanDir result
};
extern StandInState g_stand_in;
