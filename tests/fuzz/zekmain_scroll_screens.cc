// Fuzz target: the scroll area of the DM screen and the edit-information
// items drawn from damaged edits. The input fills the edit being composed,
// its decision check, the event dialogs' records and the GPI outputs in
// use (repeated over each record); its first bytes choose the area's
// height, the list shown, the GPI cursor, dial positions and dialog modes.
// Every text maker writes into a buffer of exactly its size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dm_evt.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_scrl_gpi.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/dsp_if/dsp_if_dm_edit.h"
#include "zekmain/dsp_if/dsp_if_scrl.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/system/zek_sys.h"

namespace {

// The fonts built beside the program, or those ZEKMAIN_FONT_DIR names.
std::string font_dir()
{
    // An empty variable counts as unset, so the path beside the program is used in that case too.
    const char *e = std::getenv("ZEKMAIN_FONT_DIR");
    if (e && *e)
        return e;
    char exe[4096];
    // readlink writes no terminating zero; asking for one byte less than the array keeps room for
    // the one stored at exe[n].
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n <= 0)
        return "./";
    exe[n] = 0;
    std::string dir(exe);
    // Keeps the directory with its slash: "/a/bin/fuzz" gives "/a/bin/../share/zekmain/". With no
    // slash, rfind returns npos, the +1 wraps to 0 and the directory part is empty.
    return dir.substr(0, dir.rfind('/') + 1) + "../share/zekmain/";
}

// Runs its body once per process; what it sets up is shared by every later input.
void open_once()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // SDL reads this variable when its video starts, so it has to be set before EGL_Init; the
    // dummy driver needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // Kept in a named string because p holds only its c_str() pointer, which must stay valid
    // through EGL_Init.
    const std::string fonts = font_dir();
    EGL_InitParam p{45, 102, 1024, 768, 32, 0, 0, "ZEK Editor", 0, fonts.c_str(), 0};
    EGL_Init(&p);
    zek_auxsetup_data_init(zek_auxsetup_get_cur_auxsetup_data());
    disp_init_info();
}

// Fills a record with the input, repeated.
void fill(void *rec, size_t n, const uint8_t *data, size_t size)
{
    // The size must not be 0, since it is the divisor of the index. With 3 input bytes, record
    // bytes 0 to 6 take input bytes 0,1,2,0,1,2,0.
    auto *p = static_cast<uint8_t *>(rec);
    for (size_t i = 0; i < n; i++)
        p[i] = data[i % size];
}

// strnlen returns size when it meets no zero within the buffer, so an unterminated text aborts
// here.
void check_text(const char *text, size_t size)
{
    if (strnlen(text, size) >= size)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 16)
        return 0;
    open_once();
    // h stays on the 16 choice bytes while data moves on to the bytes that fill the records.
    const uint8_t *h = data;
    data += 16;
    size -= 16;
    if (size == 0)
        return 0;
    g_zek_frame_rate = h[0] % 6;

    DM_DATA *dm = dm_get_cur_dmdata();
    DC_DATA *dc = dc_get_cur_dcdata();
    fill(dm, sizeof(DM_DATA), data, size);
    // Each record starts at another point of the input, so their contents differ. The remaining
    // length is never 0: with one byte left, size / 2 is 0 and the length stays 1.
    fill(dc, sizeof(DC_DATA), data + size / 2, size - size / 2);
    fill(dmc_evt_get_mng(), sizeof(DMC_EVT_MNG_DATA), data + size / 3, size - size / 3);
    fill(sw_evt_get_mng(), sizeof(SW_EVT_MNG_DATA), data + size / 4, size - size / 4);
    fill(mx_evt_get_mng(), sizeof(MX_EVT_MNG_DATA), data + size / 5, size - size / 5);
    const uint32_t in_use = uint32_t(h[1]) | uint32_t(h[2]) << 8 | uint32_t(h[3]) << 16 | uint32_t(h[4]) << 24;
    // Bit n of the mask decides port n: port 3 gets 4 when its bit is set and 0 when it is clear.
    for (int port = 0; port < ZEK_KTR_EDITOR_GPIOUT_MAX; port++)
        g_zek_ktr_editor_gpiout_setting[static_cast<size_t>(port)] = (in_use >> port) & 1u ? 1 + port % 50 : 0;
    for (auto &g : g_zek_ktr_gpiout_setting) {
        g.setting.slot = 1;
        g.target = static_cast<uint8_t>(g_zek_unit_id);
    }
    for (uint8_t n = 0; n < 32; n++) {
        // Only nine of the ten zeroed bytes are filled, so the name always ends with a zero. The
        // window slides by one byte per port, wrapping at the input's end.
        char name[10] = {};
        for (size_t i = 0; i < 9; i++)
            name[i] = static_cast<char>(data[(n + i) % size]);
        zek_init_set_gpi_port_name(zek_init_get_cur_init_data(), n, name);
    }
    const int dlg_modes[3] = {DLG_MODE_NOTE, DLG_MODE_DRCT_SET_REEL, 0};
    keycode_set_dlg_mode(dlg_modes[h[6] % 3]);
    // h[7] is both the index and the fourth choice: 7 % 4 is 3, which selects the raw value 7,
    // while 8 selects the first named mode.
    const int bkgd_modes[4] = {DLG_MODE_SW_EVENT, DLG_MODE_MX_EVENT, DLG_MODE_DMC_EVENT, h[7]};
    keycode_set_bkgd_dlg_mode(bkgd_modes[h[7] % 4]);
    disp_gpi_scroll_get_mng()->cursor = {h[8], h[9]};
    disp_gpi_scroll_get_mng()->updateSwGpiOut = h[10] & 1;

    DISP_LAYOUT_COL col{};
    disp_get_layout_col_scrl(&col);
    col.height = h[11] % 26;
    col.line = 45 - col.height < 20 ? 45 - col.height : 20;
    disp_set_scrl_type(h[12] % 5);

    // The scroll area's parts, full and partial, and the immediate pass.
    DSP_IF_DATA *d = dsp_if_get_data();
    d->scrl_data.syserr = h[13] % 16;
    d->scrl_data.syserrno = h[14];
    // The mode goes into both last arguments, so each part runs once with 0, 0 and once with 1, 1.
    for (int mode = 0; mode < 2; mode++)
        for (UINT part = 0; part < DSP_IF_SCRL_MAX; part++)
            DspScrlFunc[part](&d->scrl_data, &col, mode, mode);
    d->scrl_data.scrl_main_flg = h[15];
    dsp_if_scrl_main(d);
    disp_gpi_scroll_data(&col);

    // The GPI list's moves, decisions and row texts.
    disp_gpi_scroll_area(h[10] >> 1 & 1, h[8], h[9], 0);
    // The cast lets the byte stand for negative steps as well: 0xFF becomes -1.
    disp_gpi_scroll_goto_step(static_cast<int8_t>(h[13]), 0, 0);
    // Two bytes make one position from 0 to 65535, high byte first: 1 and 2 give 258. The second
    // call brings another position, so the dial also moves from a state left by the first.
    disp_gpi_scroll_dial(h[14] << 8 | h[15]);
    disp_gpi_scroll_dial(h[1] << 8 | h[2]);
    disp_gpi_scroll_update_sw_gpi_out();
    GPI_SCRL_DISP disp;
    disp_gpi_scroll_get_scrl_disp(&disp, static_cast<int8_t>(h[3]), static_cast<int8_t>(h[4]));
    for (const GPI_SCRL_LINE &l : disp.line) {
        char text[160];
        disp_gpi_scroll_make_line(text, sizeof(text), &l, h[5]);
        check_text(text, sizeof(text));
    }
    // Draws the list again, now with the state left by the moves above.
    disp_gpi_scroll_data(&col);

    // The event lines and their makers.
    disp_dmc_rcl_evt(&col);
    disp_dmc_new_evt(&col);
    disp_sw_rcl_evt(&col);
    disp_sw_new_evt(&col);
    disp_mx_rcl_evt(&col);
    disp_mx_new_evt(&col);
    // Separate heap blocks of exactly the declared size let a memory checker catch a write of even
    // one byte too many. The makers below reuse them, each overwriting the earlier text.
    auto a = std::make_unique<char[]>(DISP_EVT_STR_SIZE);
    auto b = std::make_unique<char[]>(DISP_EVT_STR_SIZE);
    auto c = std::make_unique<char[]>(DISP_EVT_STR_SIZE);
    disp_make_dmc_rcl_line(a.get());
    disp_make_sw_rcl_line(b.get());
    disp_make_mx_rcl_line(c.get());
    disp_make_dmc_new_line(a.get(), b.get(), c.get());
    disp_make_sw_new_line(a.get(), b.get());
    disp_make_mx_new_line(a.get(), b.get());
    // Steps through 0, 8, 16 and 24, which are all combinations of the two bits 8 and 16.
    for (UINT flags = 0; flags < 0x20; flags += 8) {
        disp_make_sw_evt_ss(a.get(), dm_swevt_rcl(dm, 1), flags, h[5] & 1);
        disp_make_mx_evt_trans(b.get(), dm_mxevt_rcl(dm, 1), flags);
        disp_make_mx_evt_regrcl(c.get(), dm_mxevt_rcl(dm, 2), flags);
    }
    disp_make_sw_evt_trans(a.get(), dm_swevt_rcl(dm, 2));

    // The edit-information items and their makers.
    DISP_LAYOUT_COL edt{};
    disp_get_layout_col_edt_area(&edt);
    DSP_IF_DM_DATA *dmd = &d->base_data.dm;
    void (*const items[])(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *, int) = {
        dsp_if_dm_edttag,  dsp_if_dm_totaltime, dsp_if_dm_edtmode, dsp_if_dm_dcbase,  dsp_if_dm_scrltype,
        dsp_if_dm_efftype, dsp_if_dm_keysel,    dsp_if_dm_recsrc,  dsp_if_dm_frsrc,   dsp_if_dm_tosrc,
        dsp_if_dm_adsrc,   dsp_if_dm_tranrate,  dsp_if_dm_wipeptrn, dsp_if_dm_wipedir, dsp_if_dm_kdly,
        dsp_if_dm_spltin,  dsp_if_dm_spltout,   dsp_if_dm_swevt,   dsp_if_dm_mxevt,   dsp_if_dm_ccrevt,
        dsp_if_dm_vpevt,   dsp_if_dm_keyevt,    dsp_if_dm_proj,    dsp_if_dm_edl,
    };
    // Every item is drawn with both values of its last argument, over the same damaged edit.
    for (auto item : items) {
        item(dmd, &edt, 0);
        item(dmd, &edt, 1);
    }
    auto splt = std::make_unique<char[]>(DSP_IF_DM_SPLT_STR_SIZE);
    dsp_if_dm_make_splt(splt.get(), h[5] & 1, dm, dc);
    auto sw = std::make_unique<char[]>(DSP_IF_DM_SWEVT_STR_SIZE);
    dsp_if_dm_make_swevt(sw.get(), dm);
    auto key = std::make_unique<char[]>(DSP_IF_DM_KEYEVT_STR_SIZE);
    // h + 1 leaves 15 readable bytes of the header behind the pointer.
    dsp_if_dm_make_keyevt(key.get(), h[6] % 5, dm, h + 1);

    // The dialog modes outlive this call, so they are put back to 0 before the next input.
    keycode_set_dlg_mode(0);
    keycode_set_bkgd_dlg_mode(0);
    return 0;
}
