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
    int const_reg_page = 0;
    int const_reg_index = 0;
    int ax_chk_mark = 1;
    int man_rec_exclude = -1; // id excluded by the manual-record console
    int set_dm_tc_result = 0;
    int set_dm_tc_changed = 1;
    int keydly_result = 0;
    int keydly_changed = 1;
    int handler_sets_beep = 0; // console handlers call keycode_edl_op_set_beep this often
    bool in_point_set = false;
    bool scroll_source = false;
    const char *cur_proj = "";
    const char *cur_edl = "";
    int scan_request = -1;   // floReqScanDir result
    int dm_check = 0;        // disp_dm_check result
    int scrl_layout = 1;     // lines of the scroll area
    int popup_type = 0;      // pop-up type shown
    int rclseg_clr_key = 0;  // keycode_rclseg_chk_en_clr_key result
    int make_def_proj = -1;  // file_make_def_proj result (0 made)
    int init_func_mode = 0;  // function page of the initial-settings console
};
extern StandInState g_stand_in;
