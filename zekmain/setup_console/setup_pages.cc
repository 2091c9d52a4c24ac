// The pages of the setup console: keyboard setting, audio insert keys,
// switcher control, mixer control, superimpose, VTR control, effects-
// processor control, handle file and initialise.
#include <bit>
#include <cstring>

#include "zekmain/disp/disp_setup.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/setup_console/setup_console.h"
#include "zekmain/setup_console/setup_console_int.h"
#include "zekmain/file_utility/file_sys.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

// ---- rows of the parameter pages ---------------------------------------------

constexpr int16_t N = -1; // the key does nothing on the row

using Getter = int (*)(const _ZEK_SETUP_DATA *rec);
using Setter = void (*)(_ZEK_SETUP_DATA *rec, int value);
using Stepper = int (*)(int value);

// One item row: how to read and set it, what ALL STOP makes of its value
// (null: nothing), the values F1-F8 set, and the range of a number typed
// and entered with ENTER (enter_max < 0: ENTER only moves the cursor).
struct SETUP_ROW {
    // Reads the row's value, widened to int, so that rows whose stored types differ can share one
    // table.
    Getter get;
    // Null marks a row that the page handles itself; cursor_row() then returns null for it.
    Setter set;
    // Works out the next value from the present one and stores nothing itself; row_key() passes
    // the result to set.
    Stepper all_stop;
    // Indexed by F-key number minus one, so fkey[0] belongs to F1. An entry of N leaves the value
    // alone.
    int16_t fkey[8];
    // Lower limit for a typed number. It must stay at 0 or above, because pad_plain_number()
    // reports a bad entry as -1 and relies on this limit to reject it.
    int16_t enter_min;
    int16_t enter_max;
};

// Binds the number of values at compile time, which gives a plain one-argument function that fits
// the Stepper pointer of a row.
template <int Count> int next_of(int value) { return keycode_stupmod_all_stop_exe(value, Count); }

// Control: ENABLE, EVT ONLY, PVW BUS+EVT, XPT DSBL, DISABLE, PVW BUS ONLY.
int next_control(int value)
{
    // Indexed by the present value, this follows the order of F1-F6 and not the numeric order: 1,
    // 2, 0, 3, 4, 5 and back to 1. A change to the F-key order in the control rows needs the same
    // change here.
    static constexpr int8_t next[6] = {3, 2, 0, 4, 5, 1};
    // A stored value outside 0-5 restarts at 0 and so does not index past the table.
    return value >= 0 && value < 6 ? next[value] : 0;
}

// Cue-up crosspoint: black (72) and the recorder (0).
constexpr int CUEUP_BLACK = 72;
// Any value other than 0 goes to 0, so a stored crosspoint that is neither choice, say 5, becomes
// 0 first and 72 on the next press.
int next_cueup(int value) { return value != 0 ? 0 : CUEUP_BLACK; }

// The lambda captures nothing, so it converts to a Getter pointer and can stand in a constexpr
// table.
#define GET(name) [](const _ZEK_SETUP_DATA *rec) -> int { return zek_setup_get_##name(rec); }

// The index is the cursor row, setup_position, so the order must match the rows on the screen. The
// setters trigger the redraw of item row + 2: row 0 redraws item 2, row 6 item 8.
constexpr SETUP_ROW ctrl_pnl_rows[] = {
    {GET(mark_beep), setup_dtb_set_mark_beep, next_of<2>, {1, 0, N, N, N, N, N, N}, 0, N},
    {GET(comp_beep), setup_dtb_set_comp_beep, next_of<2>, {1, 0, N, N, N, N, N, N}, 0, N},
    {GET(error_beep), setup_dtb_set_error_beep, next_of<2>, {1, 0, N, N, N, N, N, N}, 0, N},
    {GET(jog_dial_response), setup_dtb_set_jog_dial_response, next_of<3>, {0, 1, 2, N, N, N, N, N}, 0, N},
    {GET(dial_direct_cont), setup_dtb_set_dial_direct_cont, next_of<2>, {1, 0, N, N, N, N, N, N}, 0, N},
    {GET(select_r1_after), setup_dtb_set_select_r1_after, next_of<2>, {0, 1, N, N, N, N, N, N}, 0, N},
    {GET(select_cut_src), setup_dtb_set_select_cut_src, next_of<2>, {0, 1, N, N, N, N, N, N}, 0, N},
};

// Rows 4 and 5 (preview bus and active regions) also have function page 1.
constexpr SETUP_ROW swer_rows[] = {
    {GET(swer_control), setup_dtb_set_swer_control, next_control, {1, 2, 0, 3, 4, 5, N, N}, 0, N},
    {GET(swer_monitormode), setup_dtb_set_swer_monitoring, next_of<5>, {0, 1, 2, 3, 4, N, N, N}, 0, N},
    {GET(swer_pb_cueup_xpt), setup_dtb_set_swer_pb_cueup_xpt, next_cueup, {72, 0, N, N, N, N, N, N}, 0, N},
    {GET(used_region), setup_dtb_set_used_region, next_of<4>, {1, 2, 3, 0, N, N, N, N}, 0, N},
    {GET(used_pvwbus), setup_dtb_set_used_pvwbus, next_of<13>, {0, 1, 2, 3, 4, 5, 6, 7}, 0, N},
    {nullptr, nullptr, nullptr, {N, N, N, N, N, N, N, N}, 0, N},
    {GET(ss_transfer), setup_dtb_set_ss_transfer, next_of<2>, {1, 0, N, N, N, N, N, N}, 0, N},
    {GET(auto_effect_data), setup_dtb_set_auto_effect_data, next_of<2>, {1, 0, N, N, N, N, N, N}, 0, N},
    {GET(avideo_process_data), setup_dtb_set_avideo_process_data, next_of<2>, {1, 0, N, N, N, N, N, N}, 0, N},
};
// Takes the place of the row's own F-key values on function page 1. Page 0 sets 0-7 and this page
// 8-12, together the 13 values that ALL STOP steps through.
constexpr int16_t pvwbus_fkey_page1[8] = {N, 8, 9, 10, 11, 12, N, N}; // AUX8-AUX12
// Both row constants are positions in swer_rows and must move with it when a row is inserted.
constexpr int SWER_ROW_PVWBUS = 4;
// Its table entry is empty because the regions are toggled one by one and do not form a single
// value; keycode_funcmod_swer_ctrl() handles the row.
constexpr int SWER_ROW_ACTIVE_REGION = 5;

// The F-key values match those of the first three switcher rows, so next_control and next_cueup
// serve both pages.
constexpr SETUP_ROW mixer_rows[] = {
    {GET(mixer_control), setup_dtb_set_mixer_control, next_control, {1, 2, 0, 3, 4, 5, N, N}, 0, N},
    {GET(mixer_monitormode), setup_dtb_set_mixer_monitoring, next_of<5>, {0, 1, 2, 3, 4, N, N, N}, 0, N},
    {GET(mixer_pb_cueup_xpt), setup_dtb_set_mixer_pb_cueup_xpt, next_cueup, {72, 0, N, N, N, N, N, N}, 0, N},
};

// The three rows with an enter_max of 0 or more take a typed number. They have no ALL STOP step,
// and their F1 sets one fixed value: 1, 5 or 0.
constexpr SETUP_ROW super_rows[] = {
    {GET(start_up), setup_dtb_set_start_up, next_of<2>, {1, 0, N, N, N, N, N, N}, 0, N},
    {GET(character_type), setup_dtb_set_character_type, next_of<8>, {0, 1, 2, 3, 4, 5, 6, 7}, 0, N},
    {GET(vertical_position), setup_dtb_set_vertical_position, nullptr, {1, N, N, N, N, N, N, N}, 1, 30},
    {GET(horizontal_position), setup_dtb_set_horizontal_position, nullptr, {5, N, N, N, N, N, N, N}, 1, 9},
    {GET(cut_in_display), setup_dtb_set_cut_in_display, next_of<2>, {1, 0, N, N, N, N, N, N}, 0, N},
    {GET(timecode_display), setup_dtb_set_timecode_display, next_of<6>, {0, 1, 2, 3, 4, 5, N, N}, 0, N},
    {GET(recorder_ee_delay), setup_dtb_set_recorder_ee_delay, nullptr, {0, N, N, N, N, N, N, N}, 0, 9},
};
constexpr int SUPER_ROW_START_UP = 0;

// F1 sets 1 and F3 sets 0; F2 between them is left without effect.
constexpr SETUP_ROW vqe_rows[] = {
    {GET(vqe_control), setup_dtb_set_vqe_control, next_of<2>, {1, N, 0, N, N, N, N, N}, 0, N},
};

#undef GET

// The row under the cursor, null when the cursor is off the table.
template <size_t Count> const SETUP_ROW *cursor_row(const SETUP_ROW (&rows)[Count])
{
    // The sign is tested before the cast to size_t. Rows without a setter count as off the table,
    // so callers may use get and set of the result unchecked.
    if (setup_position < 0 || static_cast<size_t>(setup_position) >= Count || !rows[setup_position].set)
        return nullptr;
    return &rows[setup_position];
}

// ALL STOP or F1-F8 on a row, with the F-key values given; 1 when the item
// was set.
int row_key(const SETUP_ROW &row, uint16_t keycode, const int16_t (&fkey)[8])
{
    // Changes go to the work record, so a second ALL STOP steps on from the value the first one
    // left there.
    _ZEK_SETUP_DATA *w = &setup_work_data;
    if (keycode == STUP_KEY_ALL_STOP) {
        if (!row.all_stop)
            return 0;
        row.set(w, row.all_stop(row.get(w)));
        return 1;
    }
    int f = setup_fkey_num(keycode);
    // The range test has to come first because f - 1 indexes the array; F9, for one, gives 9 and
    // stops here.
    if (f < 1 || f > 8 || fkey[f - 1] == N)
        return 0;
    row.set(w, fkey[f - 1]);
    return 1;
}

// The switcher and mixer pages remember the monitoring found at their first key.
void remember_monitoring(uint8_t monitoring)
{
    // Called ahead of the key's own effect, so the value kept is the one from before any change.
    // The two pages share the flag and the value: once one has recorded its monitoring, the other
    // leaves it as it is.
    if (setup_monitoring_flag)
        return;
    setup_monitoring = monitoring;
    setup_monitoring_flag = 1;
}

// ---- audio insert keys ---------------------------------------------------------

constexpr uint32_t AUD_CHANNEL_BITS = 0x7FFF8; // A1-A16, bits 3-18
constexpr int AUD_MAX_CHANNELS = 8;
// Page 0 holds A1-A8, page 1 holds A9-A16, and page 2 has just the clear key on F8.
constexpr int AUD_FUNC_PAGES = 3;

void aud_insert_fkey(int f)
{
    int rows = ZEK_SETUP_AUD_PAGE_MAX * ZEK_SETUP_AUD_KEY_MAX;
    if (setup_position < 0 || setup_position >= rows || f < 1 || f > 8)
        return;
    _ZEK_SETUP_DATA *w = &setup_work_data;
    // The cursor counts through the keys of all audio pages in one run, so the quotient is the
    // page and the remainder the key on it.
    uint8_t page = static_cast<uint8_t>(setup_position / ZEK_SETUP_AUD_KEY_MAX);
    uint8_t key = static_cast<uint8_t>(setup_position % ZEK_SETUP_AUD_KEY_MAX);
    if (setup_function_page == 2) {
        if (f == 8) {
            zek_setup_clear_aud_insert_key(w, page, key);
            // The clear call is a plain record change, so the redraw is triggered here, with the
            // same item number as in setup_dtb_set_aud_insert_key().
            dsp_if_audio_trg(static_cast<UINT>(setup_position + 2));
        }
        return;
    }
    if (setup_function_page > 2)
        return;
    // Channel bits start at 3: F1 on page 0 gives bit 3 (A1), F1 on page 1 gives bit 11 (A9), and
    // F8 there gives 11 + 8 - 1 = 18 (A16).
    uint32_t bit = 1u << ((setup_function_page == 0 ? 3 : 11) + f - 1);
    uint32_t entry = zek_setup_get_aud_insert_key(w, page, key);
    // A channel already in the entry passes whatever the count, since the toggle removes it. The
    // mask keeps bits other than A1-A16 out of the count.
    if (!(entry & bit) && std::popcount(entry & AUD_CHANNEL_BITS) >= AUD_MAX_CHANNELS)
        return; // an entry holds at most eight channels
    setup_dtb_set_aud_insert_key(w, bit, page, key);
}

// ---- superimpose -------------------------------------------------------------------

// Every change but the start-up switch shows at once on the panel.
void super_changed(int row)
{
    // The start-up switch is not among the values setup_send_super_impose() sends, so a change to
    // it has nothing to show.
    if (row != SUPER_ROW_START_UP)
        setup_send_super_impose(&setup_work_data, SETUP_SUPER_MODE_EDIT);
}

// A number typed on the scratch pad: plain digits only.
int32_t pad_plain_number(const _SCRPAD_DATA *pad, int32_t (*read)(const _SCRPAD_DATA *))
{
    // A sign or a decimal point gives -1, which the callers' range checks turn into an entry
    // error.
    if (scrpad_get_sign(pad) != SCRPAD_SIGN_NONE || scrpad_get_dot_f(pad) != 0)
        return -1;
    // The caller picks the base through the reader: hexadecimal for the VTR bytes, decimal for
    // superimpose.
    return read(pad);
}

// ---- VTR control -----------------------------------------------------------------------

constexpr int VTR_ROW_AUDIO = 16;
// Data byte i is screen item i + 3, so bytes 0-15 take items 3-18, directly below the preset item
// 19.
constexpr int VTR_ITEM_FIRST_BYTE = 3;
constexpr int VTR_ITEM_PRESET = 19;
constexpr int VTR_ITEM_DATABUF = 20;
constexpr int VTR_SET_LAST = ZEK_SETUP_VTR_CNST_MAX - 1;
constexpr int VTR_GROUP = 6; // ports of a group

// Sets below this limit belong to a port. Just these have an audio preset to edit and a device
// type from which constants can be read in.
bool vtr_port_set() { return setup_page_number < ZEK_SETUP_VTR_CNST_PORT; }

void vtr_redraw_page()
{
    for (UINT item = 1; item <= VTR_ITEM_DATABUF; ++item)
        dsp_if_vtr_trg(item);
}

void vtr_show_set(int n)
{
    if (n < 0 || n > VTR_SET_LAST)
        return;
    // The number changes before the redraw is triggered, and the cursor returns to row 0, so it
    // cannot stay on the audio row when the new set is not a port set.
    setup_page_number = static_cast<uint8_t>(n);
    vtr_redraw_page();
    keycode_stupmod_set_setup_position(0);
}

void vtr_buffer_changed()
{
    // Common end of read-in and copy, which fill the buffer. Paste leaves the buffer unchanged and
    // does not come here, so one copy can be pasted into several sets.
    dsp_if_vtr_trg(VTR_ITEM_DATABUF);
    disp_stup_funckey(SETUP_FUNC_MODE_VTR_CONST, static_cast<uint8_t>(setup_position), setup_function_page);
    alarmKeyboardBuzzer_MARK();
}

void vtr_set_audio(int value)
{
    ZEK_SETUP_VTR_CNST_DTB set;
    // The set is read whole, changed in one field and written back whole, which keeps its data
    // bytes.
    zek_setup_get_vtr_cnst(&setup_work_data, setup_page_number, &set);
    set.audio = static_cast<uint8_t>(value);
    zek_setup_set_vtr_cnst(&setup_work_data, setup_page_number, &set);
    dsp_if_vtr_trg(VTR_ITEM_PRESET);
}

void vtr_enter()
{
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    // With an empty pad, or on the audio row, nothing is stored and ENTER just moves the cursor
    // down.
    if (setup_position != VTR_ROW_AUDIO && scrpad_get_cnt(pad) > 0 && setup_position >= 0 && setup_position < 16) {
        int32_t v = pad_plain_number(pad, scrpad_get_hex);
        // The pad is read as hexadecimal: FF gives 255 and is stored, 100 gives 256 and is
        // refused. On an error the cursor stays and the pad is not cleared here.
        if (v < 0 || v > 0xFF) {
            scrpad_set_scr_err_stat(pad, 1, 2); // a byte is 00-FF
            return;
        }
        ZEK_SETUP_VTR_CNST_DTB set;
        zek_setup_get_vtr_cnst(&setup_work_data, setup_page_number, &set);
        set.data[setup_position] = static_cast<uint8_t>(v);
        zek_setup_set_vtr_cnst(&setup_work_data, setup_page_number, &set);
        dsp_if_vtr_trg(static_cast<UINT>(setup_position + VTR_ITEM_FIRST_BYTE));
        // Cleared once stored; otherwise the next ENTER would write the same byte into the row
        // below.
        scrpad_data_init(pad);
    }
    setup_cursor_down(setup_last_row(SETUP_FUNC_MODE_VTR_CONST));
}

void vtr_read_in()
{
    // The set number doubles as the port number here, so this may run for port sets alone; the F7
    // branch checks that.
    uint16_t type = sys_data_get_dev_type(setup_page_number);
    if (type == 0xFFFF) {
        disp_set_dlg_err(65, 1); // "DEVICE NOT READY"
        return;
    }
    // The status returned is kept with the data because vtr_paste() decides by it how many bytes
    // to take over. The call is handed the data bytes, not the audio field.
    setup_vtr_const_buf.sts = static_cast<uint8_t>(get_vtr_const_dtb(setup_vtr_const_buf.dtb.data, type));
    vtr_buffer_changed();
}

void vtr_copy()
{
    // Takes the whole set, audio included, though paste hands on no more than the data bytes.
    zek_setup_get_vtr_cnst(&setup_work_data, setup_page_number, &setup_vtr_const_buf.dtb);
    setup_vtr_const_buf.sts = VTR_CONST_BUF_ALL;
    vtr_buffer_changed();
}

void vtr_paste()
{
    uint8_t sts = setup_vtr_const_buf.sts;
    // With any other status the buffer holds nothing to paste, and the key is ignored without a
    // beep.
    if (sts != VTR_CONST_BUF_TYPE && sts != VTR_CONST_BUF_ALL)
        return;
    ZEK_SETUP_VTR_CNST_DTB set;
    zek_setup_get_vtr_cnst(&setup_work_data, setup_page_number, &set);
    // A type-only buffer replaces the first two bytes and leaves the rest of the set. The audio
    // preset stays in both cases, which is why the set is read first.
    std::memcpy(set.data, setup_vtr_const_buf.dtb.data, sts == VTR_CONST_BUF_TYPE ? 2 : sizeof(set.data));
    zek_setup_set_vtr_cnst(&setup_work_data, setup_page_number, &set);
    vtr_redraw_page();
    alarmKeyboardBuzzer_MARK();
}

// Set shown after LEFT END / RIGHT END.
int vtr_left_end(int n)
{
    if (n >= ZEK_SETUP_VTR_CNST_PORT)
        return n;
    // Goes to the start of the group before: 13 gives 12 - 6 = 6, and 8 gives 0. From the first
    // group (0-5) it goes to the first set after the ports.
    return n >= VTR_GROUP ? n / VTR_GROUP * VTR_GROUP - VTR_GROUP : ZEK_SETUP_VTR_CNST_PORT;
}

int vtr_right_end(int n)
{
    if (n >= ZEK_SETUP_VTR_CNST_PORT)
        return 0;
    // Goes to the start of the next group, so 8 gives 6 + 6 = 12 where a further group exists. In
    // the last six port sets n stays as it is.
    return n < ZEK_SETUP_VTR_CNST_PORT - VTR_GROUP ? n / VTR_GROUP * VTR_GROUP + VTR_GROUP : n;
}

// ---- handle file ---------------------------------------------------------------------

void hndl_file_open_save(int dlg_mode)
{
    *keycode_stupmod_hndl_file_save_area_get() = SETUP_HNDL_FILE_AREA_ALL;
    // The mask is filled before the dialog opens, so saving starts with all parts chosen and
    // F-keys take parts away.
    keycode_stupmod_set_dlgmod(dlg_mode);
}

// ---- initialise ----------------------------------------------------------------------

// Part chosen by F1-F9 (F8 chooses nothing).
constexpr int8_t init_choice[9] = {
    SETUP_DLG_MODE_INIT_CTRL_PNL,   SETUP_DLG_MODE_INIT_AUD_INSERT_KEY, SETUP_DLG_MODE_INIT_SWER_CTRL,
    SETUP_DLG_MODE_INIT_MIXER_CTRL, SETUP_DLG_MODE_INIT_VTR_CONST,      SETUP_DLG_MODE_INIT_SUPER_IMPOSE,
    SETUP_DLG_MODE_INIT_VQE_CTRL,   -1,                                 SETUP_DLG_MODE_INIT_ALL,
};

// Resets the chosen part in the work record, sends the panel what depends on it, and then makes
// the work record current.
void initialize_exe()
{
    _ZEK_SETUP_DATA *w = &setup_work_data;
    int mode = setup_dlg_mode;
    switch (mode) {
    case SETUP_DLG_MODE_INIT_CTRL_PNL:
        zek_setup_ctrl_pnl_init(w);
        break;
    case SETUP_DLG_MODE_INIT_AUD_INSERT_KEY:
        zek_setup_aud_insert_key_init(w);
        break;
    case SETUP_DLG_MODE_INIT_SWER_CTRL:
        zek_setup_swer_ctrl_init(w);
        // The reset may have changed the monitoring, so the judge decides from the new values
        // whether full EE has to go off.
        keycode_stupmod_send_full_ee_off_judge(w);
        setup_send_used_pvwbus(w);
        break;
    case SETUP_DLG_MODE_INIT_MIXER_CTRL:
        zek_setup_mixer_ctrl_init(w);
        keycode_stupmod_send_full_ee_off_judge(w);
        break;
    case SETUP_DLG_MODE_INIT_SUPER_IMPOSE:
        zek_setup_super_impose_init(w);
        setup_send_super_impose(w, SETUP_SUPER_MODE_CONFIRM);
        break;
    case SETUP_DLG_MODE_INIT_VTR_CONST:
        zek_setup_vtr_cnst_init(w);
        break;
    case SETUP_DLG_MODE_INIT_VQE_CTRL:
        zek_setup_vqe_ctrl_init(w);
        break;
    case SETUP_DLG_MODE_INIT_ALL:
        zek_setup_data_init(w);
        // A full reset sends this straight away, without the monitoring test that the switcher and
        // mixer parts go through.
        keycode_stupmod_send_full_ee_off(static_cast<int32_t>(dm_get_rec(dm_get_cur_dmdata())));
        setup_send_used_pvwbus(w);
        setup_send_super_impose(w, SETUP_SUPER_MODE_CONFIRM);
        break;
    default:
        // Leaves before the copy below, so STORE without a chosen part neither changes nor saves
        // the current record.
        return; // nothing chosen
    }
    // The copy covers the whole record, so whatever else the work record holds becomes current
    // along with the part just reset.
    zek_setup_cpy_setup_data(zek_setup_get_cur_setup_data(), w);
    // The current record changed: keep it over a restart.
    zekResumeWriteSetup();
    if (mode == SETUP_DLG_MODE_INIT_SWER_CTRL || mode == SETUP_DLG_MODE_INIT_ALL)
        disp_dm_swvp();
    if (mode == SETUP_DLG_MODE_INIT_MIXER_CTRL || mode == SETUP_DLG_MODE_INIT_ALL)
        disp_mon_mute_channel();
    // Back to no choice, so pressing STORE again does not repeat the reset.
    keycode_stupmod_set_dlgmod(SETUP_DLG_MODE_INIT_SEL);
    keycode_edl_op_set_beep();
}

// A page of plain rows: the keys every page shares, then ALL STOP or F1-F8
// on the cursor row with the row's own F-key values.
template <size_t Count> void rows_page_key(uint16_t keycode, int page, const SETUP_ROW (&rows)[Count])
{
    // A non-zero result means the key has been dealt with, and the row does not see it.
    if (setup_common_key(keycode, setup_last_row(page)))
        return;
    if (const SETUP_ROW *row = cursor_row(rows))
        row_key(*row, keycode, row->fkey);
}

} // namespace

// ---- page 1: keyboard setting -------------------------------------------------------

void keycode_funcmod_ctrl_pnl(uint16_t keycode)
{
    rows_page_key(keycode, SETUP_FUNC_MODE_CTRL_PNL, ctrl_pnl_rows);
}

// ---- page 2: audio insert keys ----------------------------------------------------------

void keycode_funcmod_aud_insert_key(uint16_t keycode)
{
    if (setup_common_key(keycode, setup_last_row(SETUP_FUNC_MODE_AUD_INSERT_KEY)))
        return;
    int f = setup_fkey_num(keycode);
    if (f == 9) {
        // F9 goes round the function pages: 0, 1, 2 and back to 0.
        keycode_stupmod_set_setup_function_page((setup_function_page + 1) % AUD_FUNC_PAGES);
        return;
    }
    aud_insert_fkey(f);
}

// ---- page 3: switcher control --------------------------------------------------------------

void keycode_funcmod_swer_ctrl(uint16_t keycode)
{
    _ZEK_SETUP_DATA *w = &setup_work_data;
    remember_monitoring(zek_setup_get_swer_monitormode(w));
    // Monitoring moved onto the recorder takes the mixer monitoring along.
    if (keycode == STUP_KEY_RET && setup_monitoring != 0 && zek_setup_get_swer_monitormode(w) == 0)
        zek_setup_set_mixer_monitoring(w, 0);
    // Comes after the monitoring check above, because a key taken here goes no further.
    if (setup_common_key(keycode, setup_last_row(SETUP_FUNC_MODE_SWER_CTRL)))
        return;
    int f = setup_fkey_num(keycode);
    // F9 changes the function page on these two rows. On the others it falls through to row_key(),
    // which ignores it.
    if (setup_position == SWER_ROW_PVWBUS || setup_position == SWER_ROW_ACTIVE_REGION) {
        if (f == 9) {
            keycode_stupmod_set_setup_function_page(setup_function_page == 0 ? 1 : 0);
            return;
        }
    }
    if (setup_position == SWER_ROW_PVWBUS) {
        const SETUP_ROW &row = swer_rows[SWER_ROW_PVWBUS];
        if (keycode == STUP_KEY_ALL_STOP) {
            int v = row.all_stop(row.get(w));
            row.set(w, v);
            // Moves the F-keys to the page that holds the new value: 7 is F8 on page 0, 8 is F2 on
            // page 1.
            keycode_stupmod_set_setup_function_page(v > 7 ? 1 : 0);
            return;
        }
        row_key(row, keycode, setup_function_page == 0 ? row.fkey : pvwbus_fkey_page1);
        return;
    }
    if (setup_position == SWER_ROW_ACTIVE_REGION) {
        // Regions are toggled, so several can be on together. Page 0 covers indexes 0-3 and page 1
        // covers 4-11: F1 there gives 1 + 3 = 4. ALL STOP has no effect on this row.
        if (setup_function_page == 0) {
            if (f >= 1 && f <= 4) {
                setup_dtb_set_active_region(w, f - 1); // M/E1-M/E3, P/P
            } else if (f == 8) {
                zek_setup_clear_active_region(w);
                // Clearing goes past the setter that redraws, so item 7, the active regions, is
                // triggered here.
                dsp_if_swer_trg(7);
            }
        } else if (f >= 1 && f <= 8) {
            setup_dtb_set_active_region(w, f + 3); // USER1-USER8
        }
        return;
    }
    if (const SETUP_ROW *row = cursor_row(swer_rows))
        row_key(*row, keycode, row->fkey);
}

// ---- page 4: mixer control ----------------------------------------------------------------------

void keycode_funcmod_mixer_ctrl(uint16_t keycode)
{
    _ZEK_SETUP_DATA *w = &setup_work_data;
    remember_monitoring(zek_setup_get_mixer_monitormode(w));
    // Mirror of the switcher page: leaving with the mixer monitoring changed to 0 sets the
    // switcher monitoring to 0 too. It has to run before the shared keys are handled.
    if (keycode == STUP_KEY_RET && setup_monitoring != 0 && zek_setup_get_mixer_monitormode(w) == 0)
        zek_setup_set_swer_monitoring(w, 0);
    rows_page_key(keycode, SETUP_FUNC_MODE_MIXER_CTRL, mixer_rows);
}

// ---- page 5: superimpose ---------------------------------------------------------------------------

int keycode_stupmod_enter_exe()
{
    if (setup_func_mode != SETUP_FUNC_MODE_SUPER_IMPOSE)
        return -1;
    const SETUP_ROW *row = cursor_row(super_rows);
    // Rows with fixed choices have a negative enter_max and take no typed number.
    if (!row || row->enter_max < 0)
        return -1;
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    int32_t n = pad_plain_number(pad, scrpad_get_num);
    // A signed or dotted entry arrives as -1 and fails here too, as each enter_min is 0 or 1. For
    // the vertical position 30 passes and 31 does not.
    if (n < row->enter_min || n > row->enter_max) {
        scrpad_set_scr_err_stat(pad, 1, 2); // "ENTRY ERROR, OUT OF RANGE"
        return -1;
    }
    row->set(&setup_work_data, n);
    // Sent after the store, since the message is built from the work record.
    super_changed(setup_position);
    scrpad_data_init(pad);
    return 0;
}

void keycode_funcmod_super_impose(uint16_t keycode)
{
    if (keycode == STUP_KEY_F10) {
        // The panel shows the confirmed values again.
        setup_send_super_impose(zek_setup_get_cur_setup_data(), SETUP_SUPER_MODE_CONFIRM);
        keycode_stupmod_cancel_exe();
        return;
    }
    const SETUP_ROW *row = cursor_row(super_rows);
    // ENTER is taken here just when the row accepts a number and one has been typed; otherwise it
    // goes on to the shared keys.
    if (setup_is_enter(keycode) && row && row->enter_max >= 0 && scrpad_get_cnt(scrpad_get_cur_scrdata()) > 0) {
        keycode_stupmod_enter_exe();
        return;
    }
    if (setup_common_key(keycode, setup_last_row(SETUP_FUNC_MODE_SUPER_IMPOSE)))
        return;
    if (row && row_key(*row, keycode, row->fkey))
        super_changed(setup_position);
}

// ---- page 6: VTR control --------------------------------------------------------------------------------

void keycode_funcmod_vtr_const(uint16_t keycode)
{
    // Clears the last dialog error first, so "DEVICE NOT READY" stays up until the next key on
    // this page.
    disp_set_dlg_err(0, 0);
    int n = setup_page_number;
    // These keys are caught ahead of setup_common_key() because here they change the set or enter
    // a byte.
    switch (keycode) {
    case STUP_KEY_LEFT:
        vtr_show_set(n <= 0 ? VTR_SET_LAST : n - 1);
        return;
    case STUP_KEY_RIGHT:
        vtr_show_set(n >= VTR_SET_LAST ? 0 : n + 1);
        return;
    case STUP_KEY_LEFT_END:
    case STUP_KEY_LEFT_END2:
        vtr_show_set(vtr_left_end(n));
        return;
    case STUP_KEY_RIGHT_END:
    case STUP_KEY_RIGHT_END2:
        vtr_show_set(vtr_right_end(n));
        return;
    case STUP_KEY_ENTER:
    case STUP_KEY_ENTER2:
        vtr_enter();
        return;
    default:
        break;
    }
    if (setup_common_key(keycode, setup_last_row(SETUP_FUNC_MODE_VTR_CONST)))
        return;
    int f = setup_fkey_num(keycode);
    // The audio row is editable for port sets. For the others it falls to the range test below,
    // which ends the key.
    if (setup_position == VTR_ROW_AUDIO && vtr_port_set()) {
        ZEK_SETUP_VTR_CNST_DTB set;
        zek_setup_get_vtr_cnst(&setup_work_data, setup_page_number, &set);
        if (keycode == STUP_KEY_ALL_STOP)
            vtr_set_audio(next_of<3>(set.audio));
        else if (f >= 1 && f <= 3)
            vtr_set_audio(f - 1); // D+A, D ONLY, A ONLY
        return;
    }
    if (setup_position < 0 || setup_position >= VTR_ROW_AUDIO)
        return;
    if (f >= 1 && f <= 6) {
        // F1-F6 supply the hexadecimal digits the number keys lack: F1 types A, F6 types F.
        scrpad_set_char(scrpad_get_cur_scrdata(), 1, static_cast<uint8_t>('A' + f - 1));
        keycode_set_cont(KEYCODE_GRP_TENKEY);
    } else if (f == 7) {
        if (vtr_port_set())
            vtr_read_in();
    } else if (f == 8) {
        vtr_copy();
    } else if (f == 9) {
        vtr_paste();
    }
}

// ---- page 7: effects-processor control ---------------------------------------------------------------------

void keycode_funcmod_vqe_ctrl(uint16_t keycode)
{
    rows_page_key(keycode, SETUP_FUNC_MODE_VQE_CTRL, vqe_rows);
}

// ---- page 8: handle file ----------------------------------------------------------------------------------------

void keycode_funcmod_hndl_file(uint16_t keycode)
{
    switch (keycode) {
    case STUP_KEY_RET:
        keycode_stupmod_return_exe();
        break;
    case STUP_KEY_F1:
    case STUP_KEY_F2:
        file_set_name_backup_cur();
        file_sys_main(DLG_MODE_LOAD_STUP, keycode == STUP_KEY_F1 ? 0 : 1);
        break;
    case STUP_KEY_F3:
        hndl_file_open_save(SETUP_DLG_MODE_HNDL_FILE_SAVE_HDD);
        break;
    case STUP_KEY_F4:
        // The USB save dialog opens only if the scan request returns non-zero; otherwise the key
        // has no further effect.
        if (file_sys_scan_req_usb())
            hndl_file_open_save(SETUP_DLG_MODE_HNDL_FILE_SAVE_USB);
        break;
    default:
        break;
    }
}

void keycode_stupmod_hndl_file_save(uint16_t keycode)
{
    int f = setup_fkey_num(keycode);
    // A reference into the shared mask, so each toggle is kept between key presses and is there
    // when ENTER starts the save.
    uint32_t &area = *keycode_stupmod_hndl_file_save_area_get();
    if (f >= 1 && f <= SETUP_DATA_ITEM_MAX) {
        // F-key n flips bit n - 1: F3 flips 1 << 2 = 4, and pressing it again puts the part back.
        area ^= 1u << (f - 1);
        disp_set_dlg_ctrl(1);
        return;
    }
    if (f == 9) {
        // A partial choice becomes the full one first; F9 clears the mask only when all parts are
        // already chosen.
        area = (area & SETUP_HNDL_FILE_AREA_ALL) == SETUP_HNDL_FILE_AREA_ALL ? 0 : SETUP_HNDL_FILE_AREA_ALL;
        disp_set_dlg_ctrl(1);
        return;
    }
    if (setup_is_enter(keycode)) {
        // With no part chosen ENTER is ignored and the dialog stays open.
        if ((area & SETUP_HNDL_FILE_AREA_ALL) == 0)
            return;
        if (setup_dlg_mode == SETUP_DLG_MODE_HNDL_FILE_SAVE_HDD)
            file_sys_main(DLG_MODE_SAVE_STUP, 0);
        else
            file_sys_scan_exec_usb(DLG_MODE_SAVE_STUP, 0);
        return;
    }
    if (keycode == STUP_KEY_RET) {
        // Opening the USB dialog requested a scan, so it is aborted before leaving; the HDD dialog
        // has none to stop.
        if (setup_dlg_mode == SETUP_DLG_MODE_HNDL_FILE_SAVE_USB) {
            keycode_file_mod_disp_trigger();
            floAbortScanUsb();
        }
        keycode_stupmod_return_exe();
    }
}

// ---- page 9: initialise ------------------------------------------------------------------------------------------

void keycode_funcmod_initialize(uint16_t keycode)
{
    if (keycode == STUP_KEY_RET) {
        keycode_stupmod_return_exe();
        return;
    }
    if (keycode == STUP_KEY_STORE) {
        initialize_exe();
        return;
    }
    int f = setup_fkey_num(keycode);
    // The range test guards the index, and the -1 entry makes F8 fall out here as well.
    if (f < 1 || f > 9 || init_choice[f - 1] < 0)
        return;
    int mode = init_choice[f - 1];
    // Pressing the key of the part already chosen takes the choice back, after which STORE does
    // nothing.
    keycode_stupmod_set_dlgmod(mode == setup_dlg_mode ? SETUP_DLG_MODE_INIT_SEL : mode);
}
