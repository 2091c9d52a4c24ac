// Fuzz target: the editor's full screens and list pop-ups drawn from damaged
// data. Byte 0 chooses what is drawn:
//   0 the file screen from directory entries and memory-card devices (names,
//     kinds, counts, sizes, the shown range and cursor), with the dialog
//     mode and step that pick the list, and a file daemon result;
//   1 the list pop-ups from reel-summary pages, gap lists, quick-trace
//     results, GPI and key-event focus, split channels, constant registers,
//     the timecode calculator and the PF keys of the settings record;
//   2 the device file list from clip lists (clip numbers, BCD lengths,
//     names, attributes), its top entry, cursor, kind and sort order;
//   3 a setting screen (the next byte picks it) from an initial-settings
//     work copy and setup work copy unlike the records in force, with the
//     cursor row, the page's sub-item and the key-assignment lists;
//   4 the PF-key screen from PF data whose step counts run up to and past
//     what a key holds, with the top key and step and the cursor.
// Each draws in full and then part by part as the render pass does, and the
// gathered rectangles are put on the (dummy) display. Records are put back
// after every input, so one input always draws the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "tests/zekmain/support/track_mng_kit.h"
#include "tests/fuzz/zekmain_file_fuzz_root.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_pgmpf.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_popup_list.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/edit_console/keycode_gpi.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/file_utility/file_cons_int.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/setup_console/setup_console.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/lm/lm_jobs.h"
#include "zekmain/system/zek_sys.h"

namespace {

// The fonts built beside the program, or those ZEKMAIN_FONT_DIR names.
std::string font_dir()
{
    if (const char *e = std::getenv("ZEKMAIN_FONT_DIR"); e && *e)
        return e;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("./") : (exe.parent_path() / ".." / "share" / "zekmain").string() + "/";
}

// What every input starts from.
struct Saved {
    _ZEK_INIT_DATA init;
    _ZEK_SETUP_DATA setup;
    _ZEK_SETUP_DATA setup_work;
    DM_DATA dm;
    TC_CAL cal;
    _SCRPAD_DATA pads[SCRPAD_MAX];
    int frame_rate;
    int video_format;
};
Saved *g_saved = nullptr;

void open_once()
{
    if (g_saved)
        return;
    zekmain_file_fuzz_root_kit::make_root();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const std::string fonts = font_dir();
    EGL_InitParam p{45, 102, 1024, 768, 32, 0, 0, "ZEK Editor", 0, fonts.c_str(), 0};
    EGL_Init(&p);
    // The settings as initialisation leaves them: the default layout and
    // colours.
    zek_init_data_init(zek_init_get_cur_init_data(), 1);
    zek_setup_data_init(zek_setup_get_cur_setup_data());
    *keycode_stupmod_get_work_stup_data() = *zek_setup_get_cur_setup_data();
    zek_auxsetup_data_init(zek_auxsetup_get_cur_auxsetup_data());
    disp_init_info();
    g_saved = new Saved;
    g_saved->init = *zek_init_get_cur_init_data();
    g_saved->setup = *zek_setup_get_cur_setup_data();
    g_saved->setup_work = *keycode_stupmod_get_work_stup_data();
    g_saved->dm = *dm_get_cur_dmdata();
    g_saved->cal = *Tc_Cal_get_cur_Tc_Cal();
    std::memcpy(g_saved->pads, ScrPadData, sizeof g_saved->pads);
    g_saved->frame_rate = g_zek_frame_rate;
    g_saved->video_format = g_zek_video_format;
}

void put_back()
{
    disp_init_info();
    *zek_init_get_cur_init_data() = g_saved->init;
    init_work_data = g_saved->init;
    *zek_setup_get_cur_setup_data() = g_saved->setup;
    *keycode_stupmod_get_work_stup_data() = g_saved->setup_work;
    *dm_get_cur_dmdata() = g_saved->dm;
    *Tc_Cal_get_cur_Tc_Cal() = g_saved->cal;
    std::memcpy(ScrPadData, g_saved->pads, sizeof g_saved->pads);
    g_zek_frame_rate = g_saved->frame_rate;
    g_zek_video_format = g_saved->video_format;
    g_file_cons.p_Cur_Usb_Info = nullptr;
    g_file_cons.cur_usb_pos = -1;
    File_Disp_Dir = _FILE_DISP_DIR{};
    keycode_set_dlg_mode(0);
    keycode_set_dlg_step(0);
    keycode_const_reg_set_index(0);
    keycode_gpi_set_gpi_port_focus(0);
    keycode_gpi_set_gpi_event_focus(0);
    key_evt_set_focus(0, 0, 0);
    pgmpf_ctrl_reset();
    lm_qtrace_reset();
    lm_report_pages_reset();
    track_mng_kit::clear();
    flist_get_data_ctrl()->lst.pData = nullptr; // the clips are the input's own
    flist_data_reset();
    asn_key_dtb = ASN_KEY_DTB{};
    dsp_if_init_data();
}

// The input read front to back; zeros once it is used up.
struct Reader {
    const uint8_t *p;
    size_t n;
    size_t at = 0;
    uint8_t u8() { return at < n ? p[at++] : 0; }
    uint16_t u16() { return static_cast<uint16_t>(u8() | u8() << 8); }
    uint32_t u32() { return static_cast<uint32_t>(u16()) | static_cast<uint32_t>(u16()) << 16; }
    int8_t s8() { return static_cast<int8_t>(u8()); }
    void bytes(void *dst, size_t len)
    {
        auto *d = static_cast<uint8_t *>(dst);
        for (size_t i = 0; i < len; i++)
            d[i] = u8();
    }
    // A text field as its writer leaves it: ends inside its bytes.
    void text(char *dst, size_t len)
    {
        bytes(dst, len);
        dst[len - 1] = 0;
    }
    // A whole record: the rest of the input laid again and again over it.
    void spread(void *dst, size_t len)
    {
        auto *d = static_cast<uint8_t *>(dst);
        const size_t left = n - std::min(at, n);
        for (size_t i = 0; i < len; i++)
            d[i] = left ? p[at + (i * 7 + i / left) % left] : 0;
    }
};

// Puts what the renderers gathered on the display.
void flush()
{
    dsp_if_all_flsh();
    dsp_if_init_data();
}

// Full pass of the shown screen type, then a part pass with parts and
// ports from the input.
void passes(Reader &r)
{
    dsp_if_init_data();
    dsp_if_all_dsp_trg();
    dsp_if_ctrl_main();
    DSP_IF_DATA *d = dsp_if_get_data();
    r.bytes(&d->base_data, sizeof d->base_data);
    d->dsp_main_flg = 1u << DSP_IF_MAIN_BASE_AREA;
    dsp_if_ctrl_main();
    flush();
}

void show(UINT type)
{
    disp_set_type(type);
    disp_ctrl_main();
    dsp_if_init_data();
}

// ---- 0: file screen ----------------------------------------------------------
void file_screen(Reader &r)
{
    static const int kModes[] = {DLG_MODE_EDL, DLG_MODE_PROJ, 34, 35, 46, 60, 61, DLG_MODE_FILE_OP, 73, 74, 75, 67};
    static const int kSteps[] = {0, 244, 252, 1};
    const uint8_t pick = r.u8();
    keycode_set_dlg_mode(pick < 0xF0 ? kModes[pick % std::size(kModes)] : r.u8());
    const uint8_t step = r.u8();
    keycode_set_dlg_step(step < 0xF0 ? kSteps[step % std::size(kSteps)] : r.u8());

    const size_t count = r.u8() % 40;
    std::vector<_FloDirItem> items(count);
    for (_FloDirItem &it : items) {
        r.text(it.name, sizeof it.name);
        it.type = static_cast<_FloFileType>(r.u8() % 12);
        it.size = r.u32();
        it.num = static_cast<int32_t>(r.u32());
        r.text(it.time, sizeof it.time);
        r.text(it.comment, sizeof it.comment);
    }
    _FILE_DISP_DIR &dir = File_Disp_Dir;
    dir.order = r.s8();
    dir.type = r.s8();
    dir.dev = r.u8() % 3;
    dir.data_cnt = static_cast<int>(count);
    dir.cur_pos = r.s8();
    dir.start_pos = r.s8();
    dir.end_pos = r.s8();
    const uint8_t hole = r.u8();
    for (size_t k = 0; k < 32; k++)
        dir.disp_data[k] = k < count && k != hole ? &items[k] : nullptr;

    const int devices = r.u8() % 36;
    std::vector<_FloUsbItem> usb(static_cast<size_t>(devices));
    for (_FloUsbItem &u : usb) {
        r.text(u.name, sizeof u.name);
        r.text(u.path, sizeof u.path);
        u.total = static_cast<int32_t>(r.u32());
        u.used = static_cast<int32_t>(r.u32());
        u.free = static_cast<int32_t>(r.u32());
        u.type = r.u8();
    }
    _FloUsbInfo info{devices, usb.empty() ? nullptr : usb.data()};
    if (r.u8() & 1)
        g_file_cons.p_Cur_Usb_Info = &info;
    g_file_cons.cur_usb_pos = static_cast<int>(r.u8() % (devices + 2)) - 1; // the console's: -1 or a device

    show(DISP_TYP_FILE);
    DISP_LAYOUT_COL l{};
    disp_get_layout_col_flist(&l);
    for (int clear = 0; clear < 2; clear++)
        for (UINT part = 0; part < DSP_IF_FILE_MAX; part++)
            DspFileFunc[part](&l, clear);
    flush();
    dsp_if_get_data()->base_data.file.file_main_flg = r.u8();
    dsp_if_file_main(dsp_if_get_data());
    flush();
    disp_file_err_res(static_cast<int8_t>(r.u8()) * 2 + 1, 0);
    disp_file_err_res(r.u8(), 0);
    disp_file_dlg_title(r.u8());
    passes(r);
    g_file_cons.p_Cur_Usb_Info = nullptr;
}

// ---- 1: list pop-ups -------------------------------------------------------------
void list_popups(Reader &r)
{
    g_zek_frame_rate = r.u8() % 6;
    // The GPI and key-event dialogs keep their focus in range; what the
    // input asks beyond it leaves the focus as it was.
    keycode_gpi_set_gpi_port_focus(r.s8());
    keycode_gpi_set_gpi_event_focus(r.s8());
    uint8_t keyevt_focus[3]; // region, key, event
    r.bytes(keyevt_focus, sizeof keyevt_focus);
    key_evt_set_focus(keyevt_focus[0], keyevt_focus[1], keyevt_focus[2]);
    Mlt_Splt_Popup_line = r.u8() % 8; // pop-up sizes 0-3 and some beyond
    (void)r.u8();
    Mlt_Splt_Ad_Cur = r.s8();

    const int rows = r.u8() % 40;
    std::vector<REEL_SUMMARY> page(static_cast<size_t>(rows));
    for (REEL_SUMMARY &s : page) {
        r.bytes(s.reelName, sizeof s.reelName);
        s.zero = 0;
        s.editnum = r.u16();
        s.turns = r.u16();
    }
    // The summary's page is shown while the result file holds a valid
    // summary; the file lives below the fuzz root.
    if (r.u8() & 1) {
        if (lm_init_result_file("/var/tmp/") == 1)
            lm_write_reelsum(nullptr, 0);
    } else {
        lm_clr_reelsum();
    }
    LM_REELSUM_INFO &sum = *lm_reelsum_info_record();
    sum.dispdata = page.empty() ? nullptr : page.data();
    sum.displine = rows;
    sum.pageline = r.s8();
    sum.lastline = r.s8();
    sum.pageno = r.u32();
    sum.totalpage = r.u32();

    LM_GAPLIST_MNG &gap = *lm_gaplist_get_mng();
    gap.valid = r.u8() & 1;
    gap.track = r.u32();
    gap.cnt = r.s8();
    gap.cur_page = static_cast<int>(r.u32());
    gap.total_page = static_cast<int>(r.u32());
    r.bytes(&gap.start, sizeof gap.start);
    r.bytes(&gap.end, sizeof gap.end);
    r.bytes(gap.inf, sizeof gap.inf);

    LM_QTRACE_MNG &q = *lm_qtrace_mng_get();
    r.bytes(q.DestEDL, sizeof q.DestEDL);
    q.Track = r.u32();
    q.Result_EditCnt = static_cast<int>(r.u32());
    r.bytes(q.Result_Reel, sizeof q.Result_Reel);

    r.bytes(Tc_Cal_get_cur_Tc_Cal(), sizeof(TC_CAL));
    r.bytes(ScrPadData, sizeof ScrPadData);
    keycode_const_reg_set_index(r.s8());
    keycode_set_dlg_mode(r.u8());
    FLIST_DATA_CTRL *ctrl = flist_get_data_ctrl();
    ctrl->id = r.u8() % 96;

    _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
    for (int k = 0; k < ZEK_PFK_MAX; k++) {
        ZEK_PFK_BUF b{};
        r.bytes(b.label, sizeof b.label);
        b.step = r.u8();
        b.loop = r.u16();
        zek_init_set_pfk_data(rec, k, &b);
    }
    // The current edit: GPI and key events, split durations, file settings.
    r.spread(dm_get_cur_dmdata(), sizeof(DM_DATA));

    static const UINT kKinds[] = {
        DISP_POPUP_TYP_GPI,       DISP_POPUP_TYP_ATTR_GPI,   DISP_POPUP_TYP_CNSR,
        DISP_POPUP_TYP_CNSR_LST_M, DISP_POPUP_TYP_MLT_SPLIT_4_LINE, DISP_POPUP_TYP_MLT_SPLIT_8_LINE,
        DISP_POPUP_TYP_MLT_SPLIT_12_LINE, DISP_POPUP_TYP_MLT_SPLIT_16_LINE, DISP_POPUP_TYP_TC_CALC,
        DISP_POPUP_TYP_PF_KEY,    DISP_POPUP_TYP_LM_REELSUM, DISP_POPUP_TYP_LM_GAPLIST,
        DISP_POPUP_TYP_LM_QTRACE, DISP_POPUP_TYP_AUTOREC_LOG, DISP_POPUP_TYP_INIT_COLOR,
        DISP_POPUP_TYP_KEYEVT,    DISP_POPUP_TYP_FM_FLIST,
    };
    show(DISP_TYP_DM);
    for (UINT kind : kKinds) {
        disp_set_popup_info(kind);
        disp_ctrl_main();
        DISP_LAYOUT_COL l{};
        disp_get_layout_col_popup(&l);
        dsp_if_popup(dsp_if_get_data(), &l);
        flush();
    }
    (void)disp_popup_reelsum_get_page_line();
    keycode_set_dlg_mode(0);
}

// ---- 2: device file list ---------------------------------------------------------
void clip_list(Reader &r)
{
    g_zek_frame_rate = r.u8() % 6;
    const size_t count = r.u16() % 400;
    std::vector<FLIST_DATA> clips(count);
    for (FLIST_DATA &c : clips) {
        c.no = r.u16();
        c.len = r.u32(); // BCD hours, minutes, seconds, frames; or fields
        r.bytes(c.name, sizeof c.name);
        c.attr = r.u16();
        c.board = r.u8();
    }
    FLIST_DATA_CTRL *ctrl = flist_get_data_ctrl();
    ctrl->order = r.u8();
    ctrl->id = r.u8();
    // The console keeps its top entry and cursor inside the list.
    ctrl->top = static_cast<uint16_t>(r.u16() % (count + 1));
    ctrl->cur = static_cast<uint16_t>(r.u16() % (count + 1));
    ctrl->dsp.column = r.u8() % 102;
    ctrl->lst.type = r.u8() % 3;
    ctrl->lst.mode = r.u8();
    ctrl->lst.order = r.u8();
    ctrl->lst.port = r.u8();
    ctrl->lst.cnt = static_cast<uint16_t>(count);
    ctrl->lst.pData = clips.empty() ? nullptr : clips.data();
    // The names loaded on the devices, as the panel reported them.
    char loaded[24] = {};
    r.text(loaded, sizeof loaded);
    const int port = r.u8() % FLIST_PORT_MAX;
    const uint16_t flags = r.u16();
    std::memcpy(VdcpCurName[port], loaded, sizeof loaded);
    FmCurName[ctrl->id % 8][0] = static_cast<char>(flags);
    std::memcpy(FmCurName[ctrl->id % 8] + 1, loaded, 23);
    keycode_set_dlg_mode(r.u8() & 1 ? DLG_MODE_FM_FLIST_MAIN : 0);

    disp_flist_main();
    disp_ctrl_main();
    dsp_if_init_data();
    dsp_if_all_flist_main(dsp_if_get_data());
    flush();
    dsp_if_get_data()->base_data.flist.flist_main_flg = r.u8();
    dsp_if_flist_main(dsp_if_get_data());
    flush();
    ctrl->top = static_cast<uint16_t>(r.u16() % (count + 1));
    ctrl->cur = static_cast<uint16_t>(r.u16() % (count + 1));
    for (int clear = 0; clear < 2; clear++) {
        disp_flist_lst_main(clear, ctrl);
        disp_flist_lst_data(clear, ctrl);
        disp_flist_lst_cursor(clear, ctrl);
    }
    flush();
    passes(r);
    ctrl->lst.pData = nullptr;
    ctrl->lst.cnt = 0;
}

// ---- 3: setting screens ------------------------------------------------------------
void setting_screen(Reader &r)
{
    const UINT type = DISP_TYP_INIT_SYS + r.u8() % (DISP_TYP_STUP_VTR_CONST - DISP_TYP_INIT_SYS + 1);
    g_zek_video_format = r.u8() % 12;
    g_zek_frame_rate = r.u8() % 6;
    const int position = r.u8();
    const int item = r.s8();
    const int page = r.u8();

    ASN_KEY_DTB &asn = asn_key_dtb;
    asn.category = r.u8();
    asn.cursor = r.u8();
    const size_t rated = r.u8() % (ASN_KEY_LIST_MAX + 1);
    for (size_t k = 0; k < rated; k++)
        asn.attribute[asn.category % ASN_KEY_CATEGORY_MAX][k] = r.u8();
    asn.target.keynum = r.u8();
    asn.target.keycode[0] = r.u8();
    asn.target.keycode[1] = r.u8();

    // The work copies from the input; the records in force differ from them
    // in a few bytes.
    _ZEK_INIT_DATA *cur = zek_init_get_cur_init_data();
    _ZEK_SETUP_DATA *cur_setup = zek_setup_get_cur_setup_data();
    _ZEK_SETUP_DATA *work_setup = keycode_stupmod_get_work_stup_data();
    const size_t changes = r.u8() % 16;
    size_t at[16];
    for (size_t k = 0; k < changes; k++)
        at[k] = r.u16();
    const uint8_t keep = r.u8();
    r.spread(&init_work_data, sizeof init_work_data);
    r.spread(work_setup, sizeof *work_setup);
    *cur = init_work_data;
    *cur_setup = *work_setup;
    for (size_t k = 0; k < changes; k++) {
        reinterpret_cast<uint8_t *>(cur)[at[k] % sizeof *cur] ^= 0x5A;
        reinterpret_cast<uint8_t *>(cur_setup)[at[k] % sizeof *cur_setup] ^= 0xA5;
    }
    if (keep & 1) // the screen drawn from the record in force
        disp_set_init_data(cur);
    else
        disp_set_init_data(&init_work_data);

    keycode_initmod_set_funcmod(page % 16);
    keycode_initmod_set_dlgmod(item);
    keycode_initmod_set_init_position(position);
    keycode_stupmod_set_funcmod(page % 16);
    keycode_stupmod_set_dlgmod(item);
    keycode_stupmod_set_setup_position(position);

    show(type);
    passes(r);
    // Every part marked, then the parts the input marks.
    DSP_IF_DATA *d = dsp_if_get_data();
    std::memset(&d->base_data, 0xFF, sizeof d->base_data);
    d->dsp_main_flg = 1u << DSP_IF_MAIN_BASE_AREA;
    dsp_if_ctrl_main();
    flush();
}

// ---- 4: PF-key screen ------------------------------------------------------------------
void pf_key_screen(Reader &r)
{
    _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
    for (int k = 0; k < ZEK_PFK_MAX; k++) {
        ZEK_PFK_BUF b{};
        r.bytes(b.label, sizeof b.label);
        const uint8_t s = r.u8();
        b.step = s < 0xC0 ? s % 101 : s; // up to a full key, or past it
        b.loop = r.u16();
        for (uint16_t &key : b.key)
            key = r.u16();
        zek_init_set_pfk_data(rec, k, &b);
    }
    PGMPF_CTRL *ctrl = pgmpf_get_ctrl();
    ctrl->pInit = rec;
    // The console's positions stay on the keys and steps there are.
    ctrl->pf_no = r.u8() % ZEK_PFK_MAX;
    ctrl->pf_step = r.u8() % (PGMPF_STEP_MAX + 1);
    ctrl->insrt = r.u8() & 1;
    ctrl->text = r.u8() & 1;
    ctrl->pf_dsp.top_pf_no = r.u8() % ZEK_PFK_MAX;
    ctrl->pf_dsp.top_pf_step = r.u8() % (PGMPF_STEP_MAX / PGMPF_LINE_STEPS + 1) * PGMPF_LINE_STEPS;
    ctrl->pf_dsp.ast_line = -1;
    ctrl->pf_dsp.cur_line = -1;
    ctrl->pf_dsp.cur_col = -1;

    disp_pgmpf_main();
    disp_ctrl_main();
    dsp_if_init_data();
    dsp_if_all_pgmpf_main(dsp_if_get_data());
    flush();
    // The console moves: the cursor and the top, then the marked parts.
    ctrl->pf_no = r.u8() % ZEK_PFK_MAX;
    ctrl->pf_step = r.u8() % (PGMPF_STEP_MAX + 1);
    ctrl->insrt = r.u8() & 1;
    dsp_if_get_data()->base_data.pgmpf.pgmpf_main_flg = r.u8();
    dsp_if_pgmpf_main(dsp_if_get_data());
    flush();
    for (int clear = 0; clear < 2; clear++) {
        disp_pgmpf_data(rec, clear);
        disp_pgmpf_cur(rec, clear);
    }
    flush();
    passes(r);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2 || size > 65536)
        return 0;
    open_once();
    put_back();
    Reader r{data + 1, size - 1};
    switch (data[0] % 5) {
    case 0:
        file_screen(r);
        break;
    case 1:
        list_popups(r);
        break;
    case 2:
        clip_list(r);
        break;
    case 3:
        setting_screen(r);
        break;
    default:
        pf_key_screen(r);
        break;
    }
    put_back();
    return 0;
}
