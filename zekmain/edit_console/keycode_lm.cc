// The list-management dialogs: the main dialog and its short-cut keys,
// INSERT, MOVE, COPY, RENUMBER and APPEND EDIT with their ripple handling,
// the automatic renumbering that follows every list change, and the small
// functions the list dialogs share.
#include "zekmain/edit_console/keycode_lm.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dlg.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_env.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/keycode_store_int.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/lm/lm.h"
#include "zekmain/lm/lm_jobs.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/edit_console/keycode_live_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/edit_console/keycode_track_menu.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_gpi.h"

namespace {

// Page of the main dialog, 0 or 1. keycode_dmmod_lm_main resets it to 0 on opening and F10 toggles
// it, which shortcut() relies on to reach page 1 with a single F10.
uint8_t lm_function_page;
// Lowest new number RENUMBER allows for the chosen start edit.
uint16_t Renumber_Lowest = 1;

// Stands for "no edit chosen yet" in the number fields. It differs from 0, which as an "after"
// number means the place before the first edit.
constexpr uint16_t kNoEdit = 0xFFFF;

bool is_enter(uint16_t key) { return key == DMK_ENTER || key == DMK_ENTER2; }
// True when the page shows an edit recalled from the list, false for the new page and for null.
// Several functions below pick their edit number or page buffer by it.
bool is_recall_page(const DM_DATA *dm) { return dm != nullptr && (dm_get_edittag(dm) & DM_EDITTAG_RECALL) != 0; }
_SCRPAD_DATA *pad() { return scrpad_get_cur_scrdata(); }
void pad_error(int msg) { scrpad_set_scr_err_stat(pad(), 1, msg); }
EDIT_NUM_DATA *num_data() { return edl_get_edit_num_data(); }
RPL_DATA *rpl_data() { return edl_get_ripple_data(); }
_ZEK_INIT_DATA *init() { return zek_init_get_cur_init_data(); }

// A reel name of at most 7 characters, terminated.
struct ReelName {
    char s[8] = {};
    // The zero fill matters as much as the limit: lm_chk_crt_reel_name compares all seven bytes,
    // so a name of two characters needs five zeros after it. A null pointer gives the empty name.
    explicit ReelName(const char *reel)
    {
        if (reel != nullptr)
            std::memcpy(s, reel, ::strnlen(reel, 7));
    }
};

bool bkgd_dialog_open() { return keycode_get_bkgd_dlg_mode() != DLG_MODE_INIT; }

// The error is put up after the dialog has been closed, so it shows on the plain page.
void close_with(int msg)
{
    keycode_init_dlg();
    disp_set_dlg_err(msg, 1);
}

// Error line of a failed insert or copy.
int store_error_msg(int code)
{
    switch (code) {
    case -3:
        return DISP_ERROR_MSG_STORE_EDIT_NUM;
    case -2:
        return DISP_ERROR_MSG_STORE_MEMORY_FULL;
    default:
        return DISP_ERROR_MSG_UNKNOWN;
    }
}

void open_dialog(int mode, int step, int row)
{
    keycode_set_dlg_mode(mode);
    keycode_set_dlg_step(step);
    disp_set_func(row);
}

// The ripple preset of the list edits: off unless "1. RIPPLE MODE" is 1,
// the master reel, from `start` to the last edit.
void ripple_preset(uint16_t start)
{
    RPL_DATA *r = rpl_data();
    // The flag is inverted: 0 means ripple on and 1 means ripple off. All the tests of rpl_flag
    // below read that way.
    r->rpl_flag = zek_init_get_edl_ripple_mod(init()) == 1 ? 0 : 1;
    edl_ripple_preset(r, start);
}

// ---- the list kept aside while a ripple variant runs --------------------------------

// An image of the internal EDL in memory, so that a ripple variant that
// fails half-way leaves the list as it was.
struct ListImage {
    // Allocated by open_memstream and owned by this struct. Null means that no image is held;
    // image_drop frees it and sets it back to null, so dropping twice does no harm.
    char *data = nullptr;
    size_t size = 0;
};

// Returns true only with a complete image. Callers go on without one, but then have nothing to put
// back when a later step fails, so they must keep the result.
bool image_take(ListImage *img)
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr)
        return false;
    FILE *fp = open_memstream(&img->data, &img->size);
    if (fp == nullptr)
        return false;
    const int r = lm_saveEDLImage(l, fp);
    // open_memstream makes the pointer and size valid on flush or close, so the stream must be
    // closed before either is used, even to free the buffer after a failed save.
    std::fclose(fp);
    if (r != 0) {
        std::free(img->data);
        img->data = nullptr;
        img->size = 0;
        return false;
    }
    return true;
}

void image_drop(ListImage *img)
{
    std::free(img->data);
    img->data = nullptr;
    img->size = 0;
}

// Writes the image back into the list, then triggers the backup and redraws the list area so that
// both follow the restored state. The image is used up by this; a write that fails is reported on
// stderr and not to the caller.
void image_restore(ListImage *img)
{
    lm_edit_data *l = lo_intGetEdl();
    if (img->data != nullptr && l != nullptr) {
        FILE *fp = fmemopen(img->data, img->size, "rb");
        if (fp == nullptr || lm_restoreEDLImage(l, fp) != 0)
            std::fprintf(stderr, "[%s]:the list could not be put back\n", __func__);
        if (fp != nullptr)
            std::fclose(fp);
        lo_intBackupTrigger();
        disp_scrl_area();
    }
    image_drop(img);
}

// ---- main dialog --------------------------------------------------------------------

void lm_insert_init();
void lm_move_init();
void lm_copy_init();
void lm_renumber_init();
void lm_appedit_init();

void lm_load_edl_init()
{
    // The scan request comes before any change of mode, so a refused request leaves the console
    // mode as it was.
    const int ret = floReqScanUsb(FLO_KEY_USB_SCAN);
    if (ret != FloReqOk) {
        file_err_req_dlg_cont(ret, 0);
        return;
    }
    keycode_set_cons_mode(CONS_MODE_FILE);
    open_dialog(DLG_MODE_LOAD_EDL, DLG_STEP_SCAN_USB, DISP_FUNC_KEY_NO);
    disp_file_usb_main();
    pause_pfkey();
}

void lm_save_edl_init() { open_dialog(DLG_MODE_SAVE_EDL, DLG_STEP_SAVE_EDL_SEL_FRMT, DISP_FUNC_KEY_SAVE_EDL_SEL_FRMT); }

void lm_merge_edl_init()
{
    char path[FILE_PATH_BUF];
    file_make_proj_path(path, file_get_cur_proj());
    if (floReqScanDir(FLO_KEY_DIR_SCAN, path, 7) != FloReqOk) {
        close_with(DISP_ERROR_MSG_INTERNAL);
        return;
    }
    // The project and the scan mask are set once the scan request has been accepted; a refusal
    // leaves both as they were.
    file_set_tmp_proj(file_get_cur_proj());
    file_set_scan_mask_dir(file_get_cur_edl());
    keycode_set_cons_mode(CONS_MODE_FILE);
    open_dialog(DLG_MODE_MERGE_EDL, DLG_STEP_SCAN_DIR, DISP_FUNC_KEY_NO);
    file_get_disp_dir_data()->type = 0;
    disp_set_no_ctrl();
    pause_pfkey();
}

void lm_qtrace_open()
{
    if (lm_qtrace_init_check() == 0) {
        disp_set_dlg_err(DISP_ERROR_MSG_CRCT_TOP_PAGE, 1);
        return;
    }
    lm_qtrace_init_step();
}

// One function key with its command on each page. A null command makes the key do nothing on that
// page.
struct MainRow {
    uint16_t key;
    void (*page0)();
    void (*page1)();
};

// F10 turns the page and needs no edit; F8 on page 0 (LOAD EDL) needs none
// either; F5, F8 and F9 do nothing on page 1.
constexpr MainRow main_rows[] = {
    {DMK_F1, lm_insert_init, lm_merge_edl_init},
    {DMK_F2, lm_move_init, lm_reelsum_init_step},
    {DMK_F3, lm_copy_init, lm_gaplist_init_step},
    {DMK_F4, lm_modify_init_step, lm_appedit_init},
    {DMK_F5, lm_sort_init_step, nullptr},
    {DMK_F6, lm_renumber_init, lm_qtrace_open},
    {DMK_F7, lm_clnup_init_step, lm_advclnup_init_step},
    {DMK_F8, lm_load_edl_init, nullptr},
    {DMK_F9, lm_save_edl_init, nullptr},
};

// Opens the main dialog and passes it the function keys; nothing while a
// background event dialog is open.
void shortcut(uint16_t fkey, int page)
{
    // Tested here as well as in keycode_dmmod_lm_main: that function would return without opening
    // the dialog, and the key sent below would still start its command.
    if (bkgd_dialog_open())
        return;
    // Opening starts at page 0, so one F10 is enough for page 1. Sending the key through the
    // dialog also applies its test for an empty list to the short-cut.
    keycode_dmmod_lm_main();
    if (page == 1)
        keycode_dlgmod_lm_main(DMK_F10);
    keycode_dlgmod_lm_main(fkey);
}

} // namespace

void keycode_dmmod_lm_main()
{
    if (bkgd_dialog_open())
        return;
    lm_function_page = 0;
    open_dialog(DLG_MODE_LM_MAIN, 0, DISP_FUNC_KEY_LM_MAIN);
}

int lm_get_function_page() { return lm_function_page; }

void keycode_dlgmod_lm_main(uint16_t key)
{
    if (key == DMK_F10) {
        lm_function_page = lm_function_page == 0 ? 1 : 0;
        disp_set_func(lm_function_page == 0 ? DISP_FUNC_KEY_LM_MAIN : DISP_FUNC_KEY_LM_MAIN2);
        return;
    }
    for (const MainRow &r : main_rows) {
        if (r.key != key)
            continue;
        void (*fn)() = lm_function_page == 0 ? r.page0 : r.page1;
        // An unassigned key is dropped before the list is tested, so it gives no error even when
        // the list is empty.
        if (fn == nullptr)
            return;
        if (!(lm_function_page == 0 && key == DMK_F8) && lo_ChkEditExist() == 0) {
            disp_set_dlg_err(DISP_ERROR_MSG_EDIT_NOT_FOUND, 1);
            return;
        }
        fn();
        return;
    }
}

void shrtcut_lm_insrt() { shortcut(DMK_F1, 0); }
void shrtcut_lm_move() { shortcut(DMK_F2, 0); }
void shrtcut_lm_copy() { shortcut(DMK_F3, 0); }
void shrtcut_lm_mod() { shortcut(DMK_F4, 0); }
void shrtcut_lm_sort() { shortcut(DMK_F5, 0); }
void shrtcut_lm_renumber() { shortcut(DMK_F6, 0); }
void shrtcut_lm_clnup() { shortcut(DMK_F7, 0); }
void shrtcut_lm_load_edl() { shortcut(DMK_F8, 0); }
void shrtcut_lm_save_edl() { shortcut(DMK_F9, 0); }
void shrtcut_lm_mrg_edl() { shortcut(DMK_F1, 1); }
void shrtcut_lm_reelsum() { shortcut(DMK_F2, 1); }
void shrtcut_lm_gap() { shortcut(DMK_F3, 1); }
void shrtcut_lm_appnd() { shortcut(DMK_F4, 1); }
void shrtcut_lm_qtrace() { shortcut(DMK_F6, 1); }
void shrtcut_lm_adv_clnup() { shortcut(DMK_F7, 1); }

// ---- shared functions -----------------------------------------------------------------

uint16_t lm_get_start_edt_num()
{
    const DM_DATA *dm = dm_get_cur_dmdata();
    return is_recall_page(dm) ? dm_get_editnum(dm) : lo_GetEditNumberTop();
}

uint16_t lm_get_rcl_page_edt_num()
{
    const DM_DATA *dm = dm_get_cur_dmdata();
    // The new page has no place in the list yet, so callers get kNoEdit and leave their number
    // without a preset.
    return is_recall_page(dm) ? dm_get_editnum(dm) : kNoEdit;
}

uint16_t lm_get_new_page_edt_num()
{
    const DM_DATA *dm = dm_get_cur_dmdata();
    // While an edit is recalled the new page waits in its own buffer; otherwise the current page
    // is the new page.
    return is_recall_page(dm) ? dm_get_editnum(dm_get_new_page_dmdata()) : dm_get_editnum(dm);
}

void lm_set_new_page_edt_num()
{
    DM_DATA *dm = dm_get_cur_dmdata();
    DM_DATA *np = is_recall_page(dm) ? dm_get_new_page_dmdata() : dm;
    const int32_t next = lo_GetEditNumberNew();
    // Edit numbers run from 1 to 9999. When the list offers no number in that range, the new page
    // is marked as having none.
    dm_set_editnum(np, next >= 1 && next <= 9999 ? uint16_t(next) : kNoEdit);
}

void lm_get_sel_reel_name(int32_t lgid, char *buf)
{
    // The buffer must hold 8 bytes. It is cleared first, so an id outside 0 to 20 yields an empty
    // name.
    std::memset(buf, 0, 8);
    if (lgid < 0 || lgid > 20)
        return;
    zek_auxsetup_get_reel_name(zek_auxsetup_get_cur_auxsetup_data(), buf, lgid);
    buf[7] = 0;
}

void lm_get_src_reel_name(char *buf)
{
    lm_get_sel_reel_name(mon_sel_get_mondata(), buf);
    // The edit's own recorder reel is not offered as a source reel; the name comes back empty
    // instead.
    if (lm_chk_crt_reel_name(buf))
        std::memset(buf, 0, 8);
}

void lm_init_reel_txt_pad(const char *text)
{
    scrpad_data_clear(pad());
    txtpad_data_init(0);
    txtpad_set_condition(6, 1, recall_reel_prohibit_char, recall_prohibit_ctrl);
    // One byte longer than the seven characters copied, so the preset stays terminated even when
    // the given name is longer.
    char preset[8] = {};
    if (text != nullptr)
        std::strncpy(preset, text, 7);
    txtpad_set_data(0, preset);
    txtpad_start();
}

int lm_get_reel_txt_pad(char *buf)
{
    char line[TXTPAD_LINE_SIZE + 1] = {};
    txtpad_get_data(0, line);
    line[TXTPAD_LINE_SIZE] = 0;
    std::memset(buf, 0, 8);
    if (line[0] == 0)
        return 0;
    // Normalizing works in this larger buffer. Seven characters of the result go to the caller,
    // whose eighth byte is still the zero written above. A blank line returns 0 with the buffer
    // empty.
    char name[REEL_NAME_BUF_SIZE] = {};
    std::memcpy(name, line, strnlen(line, 7)); // the first 7 characters
    keycode_dmmod_reel_norm_reel_name(name);
    std::memcpy(buf, name, 7);
    return 1;
}

int lm_chk_crt_reel_name(const char *reel)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    if (dm == nullptr || reel == nullptr)
        return 0;
    uint32_t rec = dm_get_rec(dm);
    // The page is asked for the reel under LOGID_R whichever of R1 to R4 is the recorder.
    if (rec >= LOGID_R1 && rec <= LOGID_R4)
        rec = LOGID_R;
    const uint8_t *own = dm_get_reel(dm, rec);
    const ReelName name(reel);
    return own != nullptr && std::memcmp(own, name.s, 7) == 0 ? 1 : 0;
}

int lm_chk_edl_reel_name(uint16_t a, uint16_t b, const char *reel)
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr || reel == nullptr || reel[0] == 0 || lo_ChkEditExist() == 0)
        return 0;
    const uint16_t top = lo_GetEditNumberTop();
    uint16_t first = a == 0 ? top : a;
    uint16_t last = b;
    // A zero b reduces the range to the first edit, whatever a is. The dialogs pass 0, 0 for
    // "before the first edit", which thus tests the reel of the edit that will follow.
    if (b == 0)
        first = last = top;
    if (lo_CvtNumPos(first) < 0 || lo_CvtNumPos(last) < 0)
        return 0;
    TCPOS pos{};
    const ReelName name(reel);
    // The time code itself is not used: finding one shows that an edit of the range records on
    // this reel.
    return lm_getRecorderMinTCPart(l, name.s, first, last, &pos) == 0 ? 1 : 0;
}

void lm_get_crt_edit_mode(uint32_t *out)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    *out = dm != nullptr ? *dm_get_editmode(dm) : 0;
}

void lm_get_master_rec_in_tc(TCPOS *out)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    const uint32_t rec = dm_get_rec(dm);
    if (dm_get_inpoint_stat(dm, rec) != 0) {
        *out = *dm_get_inpoint(dm, rec);
        return;
    }
    // Without an in point the result is position 0 in the recorder's time code type, so the caller
    // gets a usable position either way.
    TcSetPosData(out, 0, dm_env()->sys_data_get_tc_type(rec));
}

int lm_chk_crt_edt()
{
    // Kept static, so both buffers are shared by all calls and the function must not be entered
    // again while it runs.
    static DC_DATA dc;
    static DM_DATA copy;
    if (dm_chk_frame_rate() != 0) {
        keycode_store_err_msg(-4, &dc);
        return 0;
    }
    dm_copy_dmdata(&copy, dm_get_cur_dmdata());
    // The check runs on a copy under the new page's number, the one INSERT will store with. The
    // page on the screen keeps its own number. A result of 0 means that the error has already been
    // shown.
    dm_set_editnum(&copy, lm_get_new_page_edt_num());
    dc_reset_dc_exec(&dc);
    decision_check(&copy, &dc, 7);
    if (!(dc.edt_sts & DC_STS_STORE)) {
        keycode_store_err_msg(-1, &dc);
        return 0;
    }
    return 1;
}

// Reads the target of INSERT, MOVE and COPY. An empty pad keeps the caller's preset, a typed 0
// means before the first edit, and another entry must name an edit of the list. On false the value
// is unchanged and the caller shows the error.
bool lm_get_scr_after_edt_num(_SCRPAD_DATA *p, uint16_t *after)
{
    if (scrpad_get_cnt(p) == 0)
        return true;
    if (scrpad_get_num(p) == 0) {
        *after = 0;
        disp_set_dlg_err(0, 0);
        return true;
    }
    const uint16_t n = lo_GetEditNumberScr(p);
    if (n == LO_NO_EDIT)
        return false;
    *after = n;
    disp_set_dlg_err(0, 0);
    return true;
}

// Compares places in the list, since numbers need not ascend: in a list 5, 9, 2 the range 5 to 2
// contains 9. Both ends count as inside. A target missing from the list also gives 1 and so is
// refused by MOVE, while 0 is outside any range.
int lm_chk_edt_num_pos(uint16_t start, uint16_t end, uint16_t target)
{
    if (target == 0)
        return 0;
    const int32_t t = lo_CvtNumPos(target);
    if (t < 0)
        return 1;
    return t >= lo_CvtNumPos(start) && t <= lo_CvtNumPos(end) ? 1 : 0;
}

// Gives -1 when b stands before a, 1 when it stands behind or is the same edit, and 0 when either
// is missing. In a list 5, 9, 2 comparing 9 with 5 gives -1, though a test by number alone could
// not tell the order of 9 and 2.
int lm_cmp_edt_num_pos(uint16_t a, uint16_t b)
{
    const int32_t pa = lo_CvtNumPos(a);
    const int32_t pb = lo_CvtNumPos(b);
    if (pa < 0 || pb < 0)
        return 0;
    return pb < pa ? -1 : 1;
}

int32_t get_edtpos_from_last_rec_edtnum() { return lo_CvtNumPos(dm_recall_get_last_rec_edtnum()); }

int32_t get_edtpos_from_save_buf_edtnum()
{
    const DM_DATA *s = dm_save_buf_get_dmdata();
    return s != nullptr ? lo_CvtNumPos(dm_get_editnum(s)) : -1;
}

int32_t get_edtpos_from_mlt_aud_split_edtnum(int *new_page)
{
    // The new page's number is normally not in the list, so its position would be negative just
    // like that of a deleted edit. This flag lets the renumbering tell the two apart.
    const uint16_t n = split_get_mlt_audio_edit_num();
    *new_page = n != kNoEdit && n == lm_get_new_page_edt_num() ? 1 : 0;
    return lo_CvtNumPos(n);
}

// Moves the record times of edits a to b, as one block, to their new neighbour. A block at 100-150
// placed after an edit ending at 400 shifts by 300 to 400-450. Placed before a first edit starting
// at 1000 it shifts by 850 to 950-1000, so that its end meets that start.
void lm_ripple_current(const char *reel, uint16_t a, uint16_t b, uint16_t after)
{
    TCPOS in{}, out{}, target{};
    if (lo_GetTCRecVideoMinRng(a, b, &in) != 1 || lo_GetTCRecVideoMaxRng(a, b, &out) != 1)
        return;
    int32_t shift = 0;
    if (after == 0) {
        // INSERT, MOVE and COPY put the block at the end of the list before calling this, so the
        // top is normally the edit that the block will precede.
        const uint16_t top = lo_GetEditNumberTop();
        if (lo_GetTCRecVideoMinRng(top, top, &target) != 1)
            return;
        shift = target.tcfield - out.tcfield;
    } else {
        if (lo_GetTCRecVideoMaxRng(after, after, &target) != 1)
            return;
        shift = target.tcfield - in.tcfield;
    }
    TCPOS from = in;
    // One field ahead of the block, so that its own in point lies inside the range.
    // lm_ripple_delete and lm_ripple_insert pass the in point itself.
    from.tcfield -= 1;
    TCDUR dur{};
    TcSetDurData(&dur, shift, in.tctype);
    const ReelName name(reel);
    lo_ModRipple(a, b, name.s, &from, &out, &dur);
}

void lm_ripple_delete(const RPL_DATA *rpl, uint16_t a, uint16_t b)
{
    if (rpl->rpl_flag != 0)
        return;
    TCPOS in{}, out{};
    if (lo_GetTCRecVideoMinRng(a, b, &in) != 1 || lo_GetTCRecVideoMaxRng(a, b, &out) != 1)
        return;
    TCDUR dur{};
    // Negative on purpose: a block at 100-150 gives a shift of -50, which closes the gap it leaves
    // behind.
    TcSetDurData(&dur, in.tcfield - out.tcfield, in.tctype);
    const ReelName name(rpl->rpl_reel);
    lo_ModRipple(rpl->rpl_start, rpl->rpl_end, name.s, &in, &out, &dur);
}

void lm_ripple_insert(const RPL_DATA *rpl, uint16_t a, uint16_t b)
{
    if (rpl->rpl_flag != 0)
        return;
    TCPOS in{}, out{};
    if (lo_GetTCRecVideoMinRng(a, b, &in) != 1 || lo_GetTCRecVideoMaxRng(a, b, &out) != 1)
        return;
    TCDUR dur{};
    // The counterpart of the delete, with a positive shift: a block at 350-400 gives +50. The
    // times are read from the block, so lm_ripple_current must have set them to the new place
    // before this runs.
    TcSetDurData(&dur, out.tcfield - in.tcfield, in.tctype);
    const ReelName name(rpl->rpl_reel);
    lo_ModRipple(rpl->rpl_start, rpl->rpl_end, name.s, &in, &out, &dur);
}

int lm_qtrace_init_check()
{
    const DM_DATA *dm = dm_get_cur_dmdata();
    // 0 only for the recalled first edit of the list; the new page and later edits give 1.
    return is_recall_page(dm) && dm_get_editnum(dm) == lo_GetEditNumberTop() ? 0 : 1;
}

// ---- automatic renumbering ---------------------------------------------------------------

int exec_auto_renumber(uint16_t *num)
{
    if (zek_init_get_edl_auto_renumber(init()) == 0)
        return 0;
    // Renumbering changes numbers but not the order, so each remembered number is turned into its
    // position before and back into a number afterwards. For an edit in third place, position 2 is
    // kept and then asked for its new number. Taking the positions after the renumbering would
    // look up numbers that may belong to other edits by then.
    const int32_t num_pos = num != nullptr ? lo_CvtNumPos(*num) : -1;
    const int32_t rec_pos = get_edtpos_from_last_rec_edtnum();
    const int32_t save_pos = get_edtpos_from_save_buf_edtnum();
    int mlt_new_page = 0;
    const int32_t mlt_pos = get_edtpos_from_mlt_aud_split_edtnum(&mlt_new_page);
    // The number has left the list, so it is forgotten; otherwise a later edit given the same
    // number would be taken for it. This holds even if the renumbering below does not take place.
    if (rec_pos < 0)
        dm_recall_set_last_rec_edtnum(kNoEdit);
    if (mlt_pos < 0 && !mlt_new_page)
        split_set_mlt_audio_edit_num(kNoEdit);
    // On 0 the caller's number is untouched and still the one to recall. The new page has not been
    // given a number either, which is why INSERT and COPY do that themselves in this case.
    if (!lo_ModAutoRenumber())
        return 0;
    // Must come before the split number is set below, which may be read from the new page.
    lm_set_new_page_edt_num();
    // A number that was not in the list comes back as 0.
    if (num != nullptr)
        *num = num_pos >= 0 ? lo_CvtPosNum(num_pos) : 0;
    if (rec_pos >= 0)
        dm_recall_set_last_rec_edtnum(lo_CvtPosNum(rec_pos));
    if (save_pos >= 0)
        dm_set_editnum(dm_save_buf_get_dmdata(), lo_CvtPosNum(save_pos));
    if (mlt_new_page)
        split_set_mlt_audio_edit_num(lm_get_new_page_edt_num());
    else if (mlt_pos >= 0)
        split_set_mlt_audio_edit_num(lo_CvtPosNum(mlt_pos));
    return 1;
}

// ---- INSERT ------------------------------------------------------------------------------

namespace {

void lm_insert_init()
{
    if (!lm_chk_crt_edt())
        return;
    EDIT_NUM_DATA *e = num_data();
    e->start = e->end = kNoEdit;
    // On the new page this is kNoEdit, and ENTER on an empty pad then does nothing until a number
    // is typed.
    e->after = lm_get_rcl_page_edt_num();
    e->new_num = lm_get_new_page_edt_num();
    ripple_preset(e->after);
    open_dialog(DLG_MODE_LM_INSERT, DLG_STEP_LM_INSERT_AFTER, DISP_FUNC_KEY_NO);
}

void lm_insert_pre_execute()
{
    // Checked again, because the page is read anew here and not kept from the opening of the
    // dialog.
    if (!lm_chk_crt_edt())
        return;
    EDIT_STR_DATA *s = edl_get_edit_str_data();
    // A record or background store before may have left its type behind;
    // the insert is a plain store.
    s->type = DM_STR_TYPE_NO_REC;
    s->mode = DM_STR_MODE_INSERT;
    s->pDm = dm_get_tmp_dmdata();
    // The insert works on this copy, so the automatic effect number below goes into the edit to be
    // stored and not into the page on the screen.
    dm_copy_dmdata(s->pDm, dm_get_cur_dmdata());
    dmc_evt_auto_eff_num(s->pDm);
    if (snd_swvp_trigger(s->pDm) != 0) {
        // Effect loading waits in this case: the key left here brings the dialog back through its
        // DMK_INT_LM_EXEC branch, which then calls file_load_eff on the same copy.
        s->key = DMK_INT_LM_EXEC;
        return;
    }
    file_load_eff(s->pDm);
}

// The edit number of a ripple step on ENTER (blank keeps the preset).
bool take_number(uint16_t *num)
{
    if (!edl_get_edit_num_scr(num)) {
        pad_error(DISP_ERROR_MSG_EDIT_NOT_FOUND);
        return false;
    }
    scrpad_data_clear(pad());
    return true;
}

} // namespace

void keycode_dlgmod_lm_insert(uint16_t key)
{
    EDIT_NUM_DATA *e = num_data();
    RPL_DATA *r = rpl_data();
    const int step = keycode_get_dlg_step();
    // A comparison by range, so the steps between these two must stay together in the step
    // numbering. STORE is accepted on all of them and takes ranges not yet confirmed from their
    // presets.
    const bool exec_step = step >= DLG_STEP_LM_INSERT_RPL_START && step <= DLG_STEP_LM_INSERT_NO_RPL_EXEC;
    if (key == DMK_STORE) {
        if (exec_step)
            lm_insert_pre_execute();
        return;
    }
    if (key == DMK_INT_LM_EXEC) {
        EDIT_STR_DATA *s = edl_get_edit_str_data();
        // The step, the mode and the page are tested again, since the key arrives later than the
        // STORE that prepared them.
        if (exec_step && s->mode == DM_STR_MODE_INSERT && s->pDm != nullptr)
            file_load_eff(s->pDm);
        return;
    }
    switch (step) {
    case DLG_STEP_LM_INSERT_AFTER: {
        if (!is_enter(key))
            return;
        uint16_t v = e->after;
        if (!lm_get_scr_after_edt_num(pad(), &v)) {
            pad_error(DISP_ERROR_MSG_EDIT_NOT_FOUND);
            return;
        }
        if (v == kNoEdit)
            return;
        // The ripple range starts at the target unless another start is entered later.
        e->after = r->rpl_start = v;
        if (v == 0)
            r->rpl_end = 0;
        scrpad_data_clear(pad());
        // Ripple makes sense only when the new edit and the edit at the target record on the same
        // ripple reel. Otherwise the flag is forced to off, even if the setup asks for ripple.
        if (lm_chk_crt_reel_name(r->rpl_reel) && lm_chk_edl_reel_name(v, v, r->rpl_reel)) {
            if (r->rpl_flag != 0) {
                keycode_set_dlg_step(DLG_STEP_LM_INSERT_RPL_OFF_EXEC);
            } else {
                keycode_set_dlg_step(DLG_STEP_LM_INSERT_RPL_SELECT);
                disp_set_func(DISP_FUNC_KEY_RIPPLE);
            }
        } else {
            r->rpl_flag = 1;
            keycode_set_dlg_step(DLG_STEP_LM_INSERT_NO_RPL_EXEC);
        }
        return;
    }
    case DLG_STEP_LM_INSERT_RPL_SELECT:
        if (is_enter(key)) {
            // Before the first edit no other edit is shifted, so the range would go unused and its
            // two prompts are skipped.
            keycode_set_dlg_step(e->after == 0 ? DLG_STEP_LM_INSERT_RPL_EXEC : DLG_STEP_LM_INSERT_RPL_START);
            disp_set_func(DISP_FUNC_KEY_NO);
        } else if (key == DMK_F10) {
            r->rpl_flag = 1;
            keycode_set_dlg_step(DLG_STEP_LM_INSERT_RPL_OFF_EXEC);
            disp_set_func(DISP_FUNC_KEY_NO);
        }
        return;
    case DLG_STEP_LM_INSERT_RPL_START:
        if (is_enter(key) && take_number(&r->rpl_start))
            keycode_set_dlg_step(DLG_STEP_LM_INSERT_RPL_END);
        return;
    case DLG_STEP_LM_INSERT_RPL_END:
        if (edl_take_range_last(key, r->rpl_start, &r->rpl_end))
            keycode_set_dlg_step(DLG_STEP_LM_INSERT_RPL_EXEC);
        return;
    default:
        return;
    }
}

// Final part of INSERT, run on the prepared copy. Without ripple the edit goes straight to its
// place. With ripple it is added at the end, retimed to its neighbour, the other edits are shifted
// by its length, and then it is moved into place. Returns 1 when stored, 0 after closing the
// dialog with an error.
int lm_insert_execute()
{
    EDIT_NUM_DATA *e = num_data();
    RPL_DATA *r = rpl_data();
    EDIT_STR_DATA *s = edl_get_edit_str_data();
    keycode_set_cons_mode(CONS_MODE_DM);
    const uint8_t option = edl_str_chk_option(0);
    int res = 0;
    if (r->rpl_flag != 0) {
        res = lo_InsertEdit(s->pDm, e->after, e->new_num, option);
    } else {
        ListImage img;
        const bool kept = image_take(&img);
        // At the end of the list the new edit can be retimed by its own number before the others
        // are shifted.
        res = lo_InsertEdit(s->pDm, LM_EDITNO_LAST, e->new_num, option);
        if (res == 0) {
            lm_ripple_current(r->rpl_reel, e->new_num, e->new_num, e->after);
            // A block put before the first edit ends where that edit starts, so no room has to be
            // made.
            if (e->after != 0)
                lm_ripple_insert(r, e->new_num, e->new_num);
            if (lo_MoveEdit(e->new_num, e->new_num, e->after) != 0) {
                res = -1;
                if (kept)
                    image_restore(&img);
            }
        }
        image_drop(&img);
    }
    if (res != 0) {
        close_with(store_error_msg(res));
        return 0;
    }
    uint16_t n = e->new_num;
    // A renumbering has already given the new page its next number and updated n; without one the
    // number just used must be replaced here.
    if (!exec_auto_renumber(&n))
        lm_set_new_page_edt_num();
    keycode_init_dlg();
    dm_recall_editnum(n, 1);
    alarmKeyboardBuzzer_STORE();
    return 1;
}

// ---- MOVE and COPY ---------------------------------------------------------------------

namespace {

// The steps of MOVE and of COPY, which differ only by their numbers.
struct MoveSteps {
    int start, end, after, select, rpl_start, rpl_end, rpl_exec, rpl_off, no_rpl;
};
constexpr MoveSteps kMove = {DLG_STEP_LM_MOVE_START,        DLG_STEP_LM_MOVE_END,         DLG_STEP_LM_MOVE_AFTER,
                             DLG_STEP_LM_MOVE_RPL_SELECT,   DLG_STEP_LM_MOVE_RPL_START,   DLG_STEP_LM_MOVE_RPL_END,
                             DLG_STEP_LM_MOVE_RPL_EXEC,     DLG_STEP_LM_MOVE_RPL_OFF_EXEC, DLG_STEP_LM_MOVE_NO_RPL_EXEC};
constexpr MoveSteps kCopy = {DLG_STEP_LM_COPY_START,        DLG_STEP_LM_COPY_END,         DLG_STEP_LM_COPY_AFTER,
                             DLG_STEP_LM_COPY_RPL_SELECT,   DLG_STEP_LM_COPY_RPL_START,   DLG_STEP_LM_COPY_RPL_END,
                             DLG_STEP_LM_COPY_RPL_EXEC,     DLG_STEP_LM_COPY_RPL_OFF_EXEC, DLG_STEP_LM_COPY_NO_RPL_EXEC};

void move_copy_init(int mode, const MoveSteps &st, uint16_t new_num)
{
    EDIT_NUM_DATA *e = num_data();
    e->start = e->end = lm_get_rcl_page_edt_num();
    e->after = kNoEdit;
    e->new_num = new_num;
    ripple_preset(e->start);
    open_dialog(mode, st.start, DISP_FUNC_KEY_NO);
}

// MOVE keeps the edits' numbers and so needs no new one, while COPY starts with the new page's
// number for its first copy.
void lm_move_init() { move_copy_init(DLG_MODE_LM_MOVE, kMove, kNoEdit); }
void lm_copy_init() { move_copy_init(DLG_MODE_LM_COPY, kCopy, lm_get_new_page_edt_num()); }

// The range and target steps shared by MOVE and COPY.
void move_copy_steps(uint16_t key, const MoveSteps &st, bool move)
{
    EDIT_NUM_DATA *e = num_data();
    RPL_DATA *r = rpl_data();
    const int step = keycode_get_dlg_step();
    if (step == st.start) {
        // With no preset and nothing typed there is no range to take, so ENTER is ignored.
        if (!is_enter(key) || (scrpad_get_cnt(pad()) == 0 && e->start == kNoEdit))
            return;
        if (edl_take_range_first(key, &e->start, &e->end, st.end))
            r->rpl_start = e->start;
    } else if (step == st.end) {
        if (edl_take_range_last(key, e->start, &e->end))
            keycode_set_dlg_step(st.after);
    } else if (step == st.after) {
        if (!is_enter(key))
            return;
        uint16_t v = e->after;
        if (!lm_get_scr_after_edt_num(pad(), &v)) {
            pad_error(DISP_ERROR_MSG_EDIT_NOT_FOUND);
            return;
        }
        if (v == kNoEdit)
            return;
        // A block cannot be moved behind one of its own edits: moving 3 to 5 after 4 is refused.
        // COPY allows it, because the originals stay where they are.
        if (move && lm_chk_edt_num_pos(e->start, e->end, v) == 1) {
            pad_error(DISP_ERROR_MSG_SCR_EDIT_ENTRY);
            return;
        }
        e->after = v;
        // With a target ahead of the block, the ripple must begin at the target. Moving 4 and 5
        // after 2 in a list 1 to 6 lowers the start from 4 to 2; a later target keeps the start of
        // the block.
        if (v != 0 && lm_cmp_edt_num_pos(e->start, v) == -1)
            r->rpl_start = v;
        scrpad_data_clear(pad());
        if (lm_chk_edl_reel_name(e->start, e->end, r->rpl_reel) && lm_chk_edl_reel_name(v, v, r->rpl_reel)) {
            if (r->rpl_flag != 0) {
                keycode_set_dlg_step(st.rpl_off);
            } else {
                keycode_set_dlg_step(st.select);
                disp_set_func(DISP_FUNC_KEY_RIPPLE);
            }
        } else {
            r->rpl_flag = 1;
            keycode_set_dlg_step(st.no_rpl);
        }
    } else if (step == st.select) {
        if (is_enter(key)) {
            // Unlike INSERT, the range is asked for even with target 0, since a move also closes
            // the gap at the old place within that range.
            keycode_set_dlg_step(st.rpl_start);
            disp_set_func(DISP_FUNC_KEY_NO);
        } else if (key == DMK_F10) {
            r->rpl_flag = 1;
            keycode_set_dlg_step(st.rpl_off);
            disp_set_func(DISP_FUNC_KEY_NO);
        }
    } else if (step == st.rpl_start) {
        if (is_enter(key) && take_number(&r->rpl_start))
            keycode_set_dlg_step(st.rpl_end);
    } else if (step == st.rpl_end) {
        if (edl_take_range_last(key, r->rpl_start, &r->rpl_end))
            keycode_set_dlg_step(st.rpl_exec);
    }
}

// True from the start of the ripple range to the last execution step. It relies on these steps
// being numbered in one run for MOVE and for COPY alike.
bool exec_step_of(const MoveSteps &st, int step) { return step >= st.rpl_start && step <= st.no_rpl; }

// The ripple move; 0 done. A failure leaves the list as it was.
int ripple_move(EDIT_NUM_DATA *e, RPL_DATA *r)
{
    ListImage img;
    const bool kept = image_take(&img);
    // When the range cannot be converted, the flag turns lm_ripple_delete and lm_ripple_insert
    // into no-ops. lm_ripple_current does not look at it, so the block still gets the times of its
    // new place.
    if (!lo_CvtRippleRange(e->start, e->end, &r->rpl_start, &r->rpl_end))
        r->rpl_flag = 1;
    // The order of the steps matters. The block goes to the end with its old times, from which the
    // delete closes the gap; then it is retimed, and from the new times the insert makes room. A
    // block at 100-150 goes after an edit ending at 400: the gap of 50 closes, that edit ends at
    // 350, the block lands at 350-400 and what follows shifts by 50.
    int res = lo_MoveEdit(e->start, e->end, LM_EDITNO_LAST);
    if (res == 0) {
        lm_ripple_delete(r, e->start, e->end);
        lm_ripple_current(r->rpl_reel, e->start, e->end, e->after);
        if (e->after != 0)
            lm_ripple_insert(r, e->start, e->end);
        res = lo_MoveEdit(e->start, e->end, e->after);
    }
    if (res != 0 && kept)
        image_restore(&img);
    image_drop(&img);
    return res;
}

void lm_move_execute()
{
    EDIT_NUM_DATA *e = num_data();
    RPL_DATA *r = rpl_data();
    const int res = r->rpl_flag != 0 ? lo_MoveEdit(e->start, e->end, e->after) : ripple_move(e, r);
    if (res != 0) {
        close_with(DISP_ERROR_MSG_UNKNOWN);
        return;
    }
    uint16_t n = e->start;
    // The result is not needed: a move uses up no number, so the new page keeps its own, and n is
    // right for the recall either way.
    exec_auto_renumber(&n);
    keycode_init_dlg();
    dm_recall_editnum(n, 1);
    alarmKeyboardBuzzer_STORE();
}

// The ripple copy; 0 done, else the copy's error. A failure leaves the list
// as it was.
int ripple_copy(EDIT_NUM_DATA *e, RPL_DATA *r)
{
    ListImage img;
    const bool kept = image_take(&img);
    int res = lo_CopyRegEdit(e->start, e->end, lo_GetEditNumberEnd(), e->new_num);
    if (res == 0) {
        // From here on the fields name the copies and not the originals. The copies stand at the
        // end of the list, so they run from the first new number to the last edit; the retiming,
        // shifting and moving below must act on them alone.
        e->start = e->new_num;
        e->end = lo_GetEditNumberEnd();
        lm_ripple_current(r->rpl_reel, e->start, e->end, e->after);
        if (e->after != 0)
            lm_ripple_insert(r, e->start, e->end);
        res = lo_MoveEdit(e->start, e->end, e->after);
        if (res != 0 && kept)
            image_restore(&img);
    }
    image_drop(&img);
    return res;
}

void lm_copy_execute()
{
    // Ends the pause set when STORE posted this job; it comes first so that the error exit is
    // covered too.
    continue_pfkey();
    EDIT_NUM_DATA *e = num_data();
    RPL_DATA *r = rpl_data();
    // The list numbers the copies from above its highest number when the
    // preset first number is not above it; the steps below (ripple, move,
    // renumber, recall) must follow the copies, not an edit that had that
    // number already.
    e->new_num = lo_GetCopyFirstNumber(e->new_num);
    const int res = r->rpl_flag != 0 ? lo_CopyRegEdit(e->start, e->end, e->after, e->new_num) : ripple_copy(e, r);
    if (res != 0) {
        close_with(store_error_msg(res));
        return;
    }
    uint16_t n = e->new_num;
    if (!exec_auto_renumber(&n))
        lm_set_new_page_edt_num();
    keycode_init_dlg();
    dm_recall_editnum(n, 1);
    keycode_edl_op_set_beep();
}

} // namespace

void keycode_dlgmod_lm_move(uint16_t key)
{
    if (key == DMK_STORE) {
        if (exec_step_of(kMove, keycode_get_dlg_step()))
            lm_move_execute();
        return;
    }
    move_copy_steps(key, kMove, true);
}

void keycode_dlgmod_lm_copy(uint16_t key)
{
    const bool exec_step = exec_step_of(kCopy, keycode_get_dlg_step());
    if (key == DMK_STORE) {
        if (!exec_step)
            return;
        // STORE only shows the progress dialog and posts a key to itself; the copy runs when
        // DMK_INT_LM_COPY comes back. The step is not changed in between, so the test for an
        // execution step still holds then.
        disp_progress_dlg(DISP_DLG_TITLE_MAX, DISP_DLG_MSG_PROGRESS, 0);
        pclIntPipSendKeyCode(DMK_INT_LM_COPY);
        pause_pfkey();
        return;
    }
    if (key == DMK_INT_LM_COPY) {
        if (exec_step)
            lm_copy_execute();
        return;
    }
    move_copy_steps(key, kCopy, false);
}

// ---- RENUMBER -------------------------------------------------------------------------

namespace {

void lm_renumber_init()
{
    EDIT_NUM_DATA *e = num_data();
    e->start = lo_GetEditNumberTop();
    // In this dialog the end field holds the new first number and not the end of a range.
    e->end = 1;
    Renumber_Lowest = 1;
    open_dialog(DLG_MODE_LM_RENUMBER, DLG_STEP_LM_RENUMBER_START, DISP_FUNC_KEY_NO);
}

void renumber_start(EDIT_NUM_DATA *e)
{
    _SCRPAD_DATA *p = pad();
    const uint16_t n = scrpad_get_cnt(p) != 0 ? lo_GetEditNumberScr(p) : e->start;
    // Only the place in the list tells which edits come before the start; their numbers may be
    // higher or lower.
    const int32_t pos = lo_CvtNumPos(n);
    if (n == LO_NO_EDIT || pos < 0) {
        pad_error(DISP_ERROR_MSG_EDIT_NOT_FOUND);
        return;
    }
    uint16_t lowest = 1;
    if (pos > 0) {
        // The edits ahead of the start keep their numbers, so the new ones must lie above the
        // highest of them. With 3, 12, 7, 20 and start 7 the highest is 12 and the lowest new
        // number 13. If 9999 is already in use there, no number is left and the start is refused.
        const uint16_t highest = lo_GetEditNumMaxRange(lo_GetEditNumberTop(), lo_CvtPosNum(pos - 1));
        if (highest > 9998) {
            pad_error(DISP_ERROR_MSG_SCR_EDIT_ENTRY);
            return;
        }
        lowest = uint16_t(highest + 1);
    }
    e->start = n;
    e->end = lowest;
    Renumber_Lowest = lowest;
    scrpad_data_clear(p);
    disp_set_dlg_err(0, 0);
    keycode_set_dlg_step(DLG_STEP_LM_RENUMBER_NEW);
}

void renumber_new(EDIT_NUM_DATA *e)
{
    _SCRPAD_DATA *p = pad();
    int32_t v = e->end;
    if (scrpad_get_cnt(p) != 0) {
        v = scrpad_get_num(p);
        if (v < 0 || v >= 10000) {
            pad_error(DISP_ERROR_MSG_SCR_EDIT_ENTRY);
            return;
        }
        // For the first edit, an entered 0 means keeping its present number as the new first
        // number.
        if (v == 0 && e->start == lo_GetEditNumberTop())
            v = e->start;
    }
    const int32_t count = lo_GetEditCountRange(e->start, lo_GetEditNumberEnd());
    // All edits from the start to the end of the list must fit below 10000: 20 edits may start at
    // 9980, giving 9999 for the last, but not at 9981.
    if (count <= 0 || v < Renumber_Lowest || v + count - 1 > 9999) {
        pad_error(DISP_ERROR_MSG_SCR_EDIT_ENTRY);
        return;
    }
    e->end = uint16_t(v);
    scrpad_data_clear(p);
    disp_set_dlg_err(0, 0);
    keycode_set_dlg_step(DLG_STEP_LM_RENUMBER_EXEC);
}

void lm_renumber_execute(EDIT_NUM_DATA *e)
{
    // Positions are taken before the renumbering and turned back into numbers after it, as in
    // exec_auto_renumber.
    const int32_t rec_pos = get_edtpos_from_last_rec_edtnum();
    const int32_t save_pos = get_edtpos_from_save_buf_edtnum();
    int mlt_new_page = 0;
    const int32_t mlt_pos = get_edtpos_from_mlt_aud_split_edtnum(&mlt_new_page);
    // Preset to the start edit; the number that lo_ModRenumber leaves here is the one recalled
    // afterwards.
    uint16_t keep = e->start;
    if (lo_ModRenumber(e->start, e->end, &keep) != 1) {
        close_with(DISP_ERROR_MSG_UNKNOWN);
        return;
    }
    keycode_init_dlg();
    dm_recall_editnum(keep, 1);
    // Needed before the split number below, which may be copied from the new page.
    lm_set_new_page_edt_num();
    if (rec_pos >= 0)
        dm_recall_set_last_rec_edtnum(lo_CvtPosNum(rec_pos));
    if (save_pos >= 0)
        dm_set_editnum(dm_save_buf_get_dmdata(), lo_CvtPosNum(save_pos));
    if (mlt_new_page)
        split_set_mlt_audio_edit_num(lm_get_new_page_edt_num());
    else if (mlt_pos >= 0)
        split_set_mlt_audio_edit_num(lo_CvtPosNum(mlt_pos));
    alarmKeyboardBuzzer_STORE();
}

} // namespace

void keycode_dlgmod_lm_renumber(uint16_t key)
{
    EDIT_NUM_DATA *e = num_data();
    const int step = keycode_get_dlg_step();
    if (key == DMK_STORE) {
        // STORE also works before the entries are confirmed. It then uses the presets: the first
        // edit of the list as start and 1 as its new number.
        if (step >= DLG_STEP_LM_RENUMBER_START && step <= DLG_STEP_LM_RENUMBER_EXEC)
            lm_renumber_execute(e);
        return;
    }
    if (!is_enter(key))
        return;
    if (step == DLG_STEP_LM_RENUMBER_START)
        renumber_start(e);
    else if (step == DLG_STEP_LM_RENUMBER_NEW)
        renumber_new(e);
}

// ---- APPEND EDIT ------------------------------------------------------------------------

namespace {

void lm_appedit_init()
{
    DM_DATA *dm = dm_get_cur_dmdata();
    if (!is_recall_page(dm)) {
        close_with(DISP_ERROR_MSG_CRCT_NEW_PAGE);
        return;
    }
    const uint16_t num = dm_get_editnum(dm);
    // The first edit has nothing before it to be appended to, so it is refused like the new page.
    if (num == lo_GetEditNumberTop()) {
        close_with(DISP_ERROR_MSG_CRCT_TOP_PAGE);
        return;
    }
    if (lo_CvtNumPos(num) < 0) {
        close_with(DISP_ERROR_MSG_UNKNOWN);
        return;
    }
    const uint16_t first = lo_GetEditNumberTop();
    const uint16_t last = lo_GetEditNumberEnd();
    const uint16_t after = lm_getAppendEditNumber(lo_intGetEdl(), num, first, last);
    // 0 stands for no target. The dialog closes with the beep, without an error and without
    // changing the list.
    if (after == 0) {
        alarmKeyboardBuzzer_STORE();
        keycode_init_dlg();
        return;
    }
    EDIT_NUM_DATA *e = num_data();
    RPL_DATA *r = rpl_data();
    e->after = after;
    // The range is preset to the whole list; F2 and F3 let the operator narrow it.
    r->rpl_start = first;
    r->rpl_end = last;
    open_dialog(DLG_MODE_LM_APP_EDIT, DLG_STEP_LM_APP_EDIT, DISP_FUNC_KEY_LM_APP_EDIT);
}

void lm_appedit_execute()
{
    // Counterpart of the pause set by STORE, done first so that it also happens when the append
    // fails.
    continue_pfkey();
    EDIT_NUM_DATA *e = num_data();
    RPL_DATA *r = rpl_data();
    uint16_t n = dm_get_editnum(dm_get_cur_dmdata());
    if (lo_AppendEdit(n, e->after, r->rpl_start, r->rpl_end) != 0) {
        close_with(DISP_ERROR_MSG_UNKNOWN);
        return;
    }
    // With renumbering off n stays the number of the appended edit, so the recall below works in
    // both cases.
    exec_auto_renumber(&n);
    keycode_init_dlg();
    disp_scrl_area();
    dm_recall_editnum(n, 1);
    keycode_edl_op_set_beep();
}

} // namespace

void keycode_dlgmod_lm_appedit(uint16_t key)
{
    EDIT_NUM_DATA *e = num_data();
    RPL_DATA *r = rpl_data();
    const int step = keycode_get_dlg_step();
    // The steps of this dialog must stay numbered in one run from the first to the last named
    // here; on a step outside it no key is handled, not even the internal one.
    if (step < DLG_STEP_LM_APP_EDIT || step > DLG_STEP_LM_APP_EDIT_END)
        return;
    switch (key) {
    case DMK_F1:
        keycode_set_dlg_step(DLG_STEP_LM_APP_EDIT_AFTER);
        return;
    case DMK_F2:
        keycode_set_dlg_step(DLG_STEP_LM_APP_EDIT_START);
        return;
    case DMK_F3:
        keycode_set_dlg_step(DLG_STEP_LM_APP_EDIT_END);
        return;
    case DMK_INT_LM_EXEC:
        lm_appedit_execute();
        return;
    case DMK_STORE:
        // Not taken while one of the three numbers is being entered; ENTER there first returns to
        // the main step. As with COPY, the work is posted as a key, so the progress step can be
        // set before the append starts.
        if (step == DLG_STEP_LM_APP_EDIT || step == DLG_STEP_LM_APP_EDIT_PROGRESS) {
            keycode_set_dlg_step(DLG_STEP_LM_APP_EDIT_PROGRESS);
            pclIntPipSendKeyCode(DMK_INT_LM_EXEC);
            pause_pfkey();
        }
        return;
    default:
        break;
    }
    if (!is_enter(key))
        return;
    switch (step) {
    case DLG_STEP_LM_APP_EDIT_AFTER:
        if (take_number(&e->after))
            keycode_set_dlg_step(DLG_STEP_LM_APP_EDIT);
        return;
    case DLG_STEP_LM_APP_EDIT_START: {
        uint16_t v = r->rpl_start;
        if (!edl_get_edit_num_scr(&v)) {
            pad_error(DISP_ERROR_MSG_EDIT_NOT_FOUND);
            return;
        }
        // The entry is tested against the end before it is stored, so a refused number leaves the
        // old start in place. An empty pad tests and keeps the preset.
        if (edl_chk_order(v, r->rpl_end) != 0) {
            pad_error(DISP_ERROR_MSG_EDIT_ODR_INVER);
            return;
        }
        r->rpl_start = v;
        scrpad_data_clear(pad());
        keycode_set_dlg_step(DLG_STEP_LM_APP_EDIT);
        return;
    }
    case DLG_STEP_LM_APP_EDIT_END:
        if (edl_take_range_last(key, r->rpl_start, &r->rpl_end))
            keycode_set_dlg_step(DLG_STEP_LM_APP_EDIT);
        return;
    default:
        return;
    }
}
