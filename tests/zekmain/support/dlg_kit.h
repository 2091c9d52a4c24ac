// Common set-up of the dialog-area tests: the display state and render
// record reset, the consoles in their start state, a fresh current edit,
// and helpers that compose the dialog texts.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/zekmain/support/track_mng_kit.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "tests/zekmain/support/consoles_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/disp/disp_dlg.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/system/zek_sys.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/edit_console/keycode_track_menu.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"

// The right arrow of the dialog texts (font 2 'z').
#define DLG_ARROW "\x82" "z\x80"

namespace dlg_kit {

// Puts the global editor state the dialog texts depend on into a known start condition before each
// case and restores the saved settings afterwards. SetUp writes test colours and area positions
// over the live settings, then resets the consoles, the edit buffers, the display state and the
// render record. A case picks a dialog with dialog(), then composes texts through title, fst, snd
// and err, which return the text as a string and the composer's result through an optional
// pointer. Everything acts on process-wide data, so cases cannot share it in parallel.
class DlgFixture : public ::testing::Test {
protected:
    // Palette entry i of the test settings.
    static constexpr uint32_t rgb(uint32_t i) { return 0x102030u * (i + 1); }

    void SetUp() override
    {
        // The copy is taken once per fixture object, before anything is overwritten; a second
        // SetUp call would otherwise save the test values as the originals.
        if (!saved_) {
            saved_init_ = *zek_init_get_cur_init_data();
            saved_aux_ = *zek_auxsetup_get_cur_auxsetup_data();
            saved_ = true;
        }
        // Known menu-display settings: the default area order and a distinct
        // colour for every setting the dialog area uses.
        ZEK_INIT_MND &m = zek_init_get_cur_init_data()->Mnd_Data;
        for (int i = 0; i < ZEK_INIT_MND_COL_PLT_MAX; i++)
            m.ColorPalette[i] = rgb(static_cast<uint32_t>(i));
        m.DmMenu.EditPos = 0;
        m.DmMenu.SrcPos = 1;
        m.DmMenu.DlgPos = 2;
        m.DmMenu.ScrlPos = 3;
        m.DmMenu.FuncPos = 4;
        m.DmMenu.SrcLayout = 0;
        // Background index 9 is palette entry 0xA141E0, while the three text indexes below give
        // 0x102030, 0x204060 and 0x306090, so a mixed-up colour shows in a comparison.
        m.DmMenu.BkgdCol.DlgCol = 9;
        m.DmMenu.CharCol.DlgCol = 0;
        m.DmMenu.CharCol.DlgRedCol = 1;
        m.DmMenu.CharCol.DlgErrCol = 2;
        m.SetMenu = {8, 3, 4, 5, 6};
        zek_auxsetup_set_disp_line(zek_auxsetup_get_cur_auxsetup_data(), 6);
        keycode_common_reset();
        track_mng_kit::clear();
        lm_advclnup_reset();
        edl_store_reset();
        ax_exec_reset();
        keycode_set_syncplay_init();
        consoles_kit::reset_consoles();
        g_zek_kbd_caps_lock = 0;
        dm_init_dmdata(dm_get_cur_dmdata());
        // No unmounted reels, whatever the settings of earlier cases hold.
        for (uint32_t id = LOGID_UNMNT1; id <= LOGID_UNMNT21; id++)
            std::memset(dm_get_reel(dm_get_cur_dmdata(), id), 0, 7);
        dm_init_dmdata(&Dm_Save_Buf);
        // Set after dm_init_dmdata, which is handed the whole buffer and could overwrite the
        // number.
        Dm_Save_Buf.editnum = 0xFFFF;
        disp_init_info();
        dsp_if_init_data();
        DispDmPrgrsCnt = DISP_DLG_PRGRS_NONE;
    }

    // Runs the resets while the test settings are still in place and puts the saved settings back
    // last. The current edit and Dm_Save_Buf stay as the case left them until the next SetUp
    // renews them.
    void TearDown() override
    {
        keycode_common_reset();
        track_mng_kit::clear();
        lm_advclnup_reset();
        edl_store_reset();
        ax_exec_reset();
        consoles_kit::reset_consoles();
        disp_init_info();
        dsp_if_init_data();
        if (saved_) {
            *zek_init_get_cur_init_data() = saved_init_;
            *zek_auxsetup_get_cur_auxsetup_data() = saved_aux_;
        }
    }

    // Mode and step as the consoles set them; the dialog record is left as
    // the reset made it.
    static void dialog(int mode, int step)
    {
        keycode_set_dlg_mode(mode);
        keycode_set_dlg_step(step);
        // Copying the previous record over the current one drops whatever the setters changed in
        // it and makes the two equal; a case that alters the previous record first gets those
        // values here.
        std::memcpy(&disp_get_cur_info()->dlg_info, &disp_get_pre_info()->dlg_info, sizeof(_DISP_DLG_INFO));
    }

    static _DISP_DLG_INFO *dlg() { return &disp_get_cur_info()->dlg_info; }

    static std::string title(UINT t, int *red = nullptr, int *ret = nullptr)
    {
        char b[DISP_DLG_STR_SIZE];
        // Starts at 0, so the caller reads 0 when the composer leaves the flag alone.
        int r = 0;
        int k = disp_dlg_make_title(b, t, &r);
        if (red)
            *red = r;
        if (ret)
            *ret = k;
        return b;
    }

    static std::string fst(UINT m, int *ret = nullptr)
    {
        char b[DISP_DLG_STR_SIZE];
        int k = disp_dlg_make_fst_msg(b, m);
        if (ret)
            *ret = k;
        return b;
    }

    static std::string snd(UINT s, int *ret = nullptr)
    {
        char b[DISP_DLG_STR_SIZE];
        int k = disp_dlg_make_snd_msg(b, s);
        if (ret)
            *ret = k;
        return b;
    }

    static std::string err(const _DISP_DLG_INFO &d, UINT *len = nullptr)
    {
        char b[DISP_DLG_STR_SIZE];
        UINT n = disp_dlg_make_err_msg(b, &d);
        if (len)
            *len = n;
        return b;
    }

    // Clears all seven bytes first so no tail of a longer old name survives: "RL01" leaves three
    // zeros. A name of seven or more characters fills the field without a terminator, and dst must
    // have room for seven bytes.
    static void set_reel(uint8_t *dst, const char *name)
    {
        std::memset(dst, 0, 7);
        std::memcpy(dst, name, strnlen(name, 7));
    }

    // Fills the fields directly instead of going through a TcSet call, so count and type arrive
    // exactly as given.
    static TCPOS pos(int32_t fields, uint8_t type)
    {
        TCPOS p{};
        p.tcfield = fields;
        p.tctype = type;
        return p;
    }

    static UINT dlg_flags() { return dsp_if_get_data()->dlg_data.dlg_main_flg; }

private:
    bool saved_ = false;
    _ZEK_INIT_DATA saved_init_{};
    _ZEK_AUXSETUP_DATA saved_aux_{};
};

} // namespace dlg_kit
