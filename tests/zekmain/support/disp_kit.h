// Test support for the display state, layouts, colours, composer and render
// control: known menu-display settings (a palette whose entry i is
// 0x0A0000 + i, and a distinct palette index for every colour setting), the
// default source display lines, a quiet key console, the initial-settings
// and setup consoles on their main pages, and a fresh display state and
// render record. Settings and console state are put back after each case.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/support/consoles_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/file_utility/flo_if.h"

namespace disp_kit {

// The colour of palette index i in the test palette.
constexpr UINT rgb(UINT i) { return 0x0A0000u + i; }

// Background colour indexes.
namespace bk {
constexpr uint8_t Edit = 1, Popup = 2, SrcId = 3, SrcPos = 4, SrcStat = 5, SrcTc = 6, SrcName = 7,
                  SrcFcm = 8, Dlg = 9, Scrl = 10, ScrlCur = 11, Func = 12;
}
// Character colour indexes.
namespace ch {
constexpr uint8_t Edit = 13, EditEdm = 14, EditErrGph = 0, EditASrcGph = 1, EditBSrcGph = 2, Popup = 3,
                  PopupGrayOut = 4, SrcTitle = 5, SrcId = 6, SrcPos = 7, SrcStat = 8, SrcRecStat = 9,
                  SrcTc = 10, SrcName = 11, SrcFcm = 12, SrcRunTime = 13, SrcAudMon = 14, Dlg = 0,
                  DlgRed = 1, DlgErr = 2, Scrl = 3, ScrlCurEdit = 4, ScrlCur = 5, Func = 6,
                  FuncYellow = 7;
}
// Setting-screen colour indexes.
namespace set {
constexpr uint8_t Bkgd = 8, Char1 = 9, Char2 = 10, Char3 = 11, Char4 = 12;
}

inline void put_test_colours(_ZEK_INIT_DATA *rec)
{
    ZEK_INIT_MND &m = rec->Mnd_Data;
    for (int i = 0; i < ZEK_INIT_MND_COL_PLT_MAX; i++)
        m.ColorPalette[i] = rgb(static_cast<UINT>(i));
    ZEK_MND_DM_BKGD_COL &b = m.DmMenu.BkgdCol;
    b = {bk::Edit, bk::Popup, bk::SrcId, bk::SrcPos, bk::SrcStat, bk::SrcTc, bk::SrcName, bk::SrcFcm,
         bk::Dlg,  bk::Scrl,  bk::ScrlCur, bk::Func};
    ZEK_MND_DM_CHAR_COL &c = m.DmMenu.CharCol;
    c = {ch::Edit,     ch::EditEdm,    ch::EditErrGph, ch::EditASrcGph, ch::EditBSrcGph,
         ch::Popup,    ch::PopupGrayOut, ch::SrcTitle, ch::SrcId,       ch::SrcPos,
         ch::SrcStat,  ch::SrcRecStat, ch::SrcTc,      ch::SrcName,     ch::SrcFcm,
         ch::SrcRunTime, ch::SrcAudMon, ch::Dlg,       ch::DlgRed,      ch::DlgErr,
         ch::Scrl,     ch::ScrlCurEdit, ch::ScrlCur,   ch::Func,        ch::FuncYellow};
    m.SetMenu = {set::Bkgd, set::Char1, set::Char2, set::Char3, set::Char4};
}

inline void put_positions(_ZEK_INIT_DATA *rec, int edit, int src, int dlg, int scrl, int func)
{
    ZEK_MND_DM_MENU &d = rec->Mnd_Data.DmMenu;
    d.EditPos = static_cast<uint8_t>(edit);
    d.SrcPos = static_cast<uint8_t>(src);
    d.DlgPos = static_cast<uint8_t>(dlg);
    d.ScrlPos = static_cast<uint8_t>(scrl);
    d.FuncPos = static_cast<uint8_t>(func);
}

// Clears the unmounted-reel name (logical id 21) of the current edit, or
// sets it.
inline void set_unmounted_reel(const char *name)
{
    uint8_t *reel = dm_get_reel(dm_get_cur_dmdata(), 21);
    std::memset(reel, 0, 7);
    if (name)
        std::strncpy(reinterpret_cast<char *>(reel), name, 6);
}

// Every display push, as the graphics layer's seam reports it.
inline std::vector<EGL_FlushRecord> &pushes()
{
    static std::vector<EGL_FlushRecord> list;
    return list;
}
inline void record_push(const EGL_FlushRecord *r) { pushes().push_back(*r); }

class DispTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_init_ = *zek_init_get_cur_init_data();
        saved_aux_ = *zek_auxsetup_get_cur_auxsetup_data();
        saved_proj_ = file_get_cur_proj();
        saved_edl_ = file_get_cur_edl();
        _ZEK_INIT_DATA *init = zek_init_get_cur_init_data();
        put_test_colours(init);
        put_positions(init, 0, 1, 2, 3, 4);
        init->Mnd_Data.DmMenu.PopupPos = ZEK_INIT_MND_POPUP_UP_RIGHT;
        init->Mnd_Data.DmMenu.SrcLayout = ZEK_INIT_MND_SRCDT_PO_ST_TC;
        init->Mnd_Data.DmMenu.SrcCol = 0;
        zek_auxsetup_set_disp_line(zek_auxsetup_get_cur_auxsetup_data(), 6);
        quiet_console();
        set_unmounted_reel(nullptr);
        consoles_kit::reset_consoles();
        disp_init_info();
        dsp_if_init_data();
        pushes().clear();
        EGL_SetFlushHook(record_push);
    }

    void TearDown() override
    {
        EGL_SetFlushHook(nullptr);
        pushes().clear();
        quiet_console();
        set_unmounted_reel(nullptr);
        consoles_kit::reset_consoles();
        disp_init_info();
        dsp_if_init_data();
        *zek_init_get_cur_init_data() = saved_init_;
        *zek_auxsetup_get_cur_auxsetup_data() = saved_aux_;
        file_set_cur_proj(saved_proj_.c_str());
        file_set_cur_edl(saved_edl_.c_str());
    }

    static void quiet_console()
    {
        keycode_set_dlg_mode(0);
        keycode_set_dlg_step(0);
        keycode_set_bkgd_dlg_mode(0);
    }

    static _ZEK_INIT_DATA *init() { return zek_init_get_cur_init_data(); }
    static _DISP_INFO *cur() { return disp_get_cur_info(); }
    static _DISP_INFO *pre() { return disp_get_pre_info(); }
    static DSP_IF_DATA *dsp() { return dsp_if_get_data(); }
    static UINT main_flg() { return dsp_if_get_data()->dsp_main_flg; }

    _ZEK_INIT_DATA saved_init_{};
    _ZEK_AUXSETUP_DATA saved_aux_{};
    std::string saved_proj_;
    std::string saved_edl_;
};

inline void expect_para(const _DISP_LAYOUT_PARA &p, UINT line, UINT col, UINT width, UINT height,
                        const char *what)
{
    EXPECT_EQ(p.line, line) << what;
    EXPECT_EQ(p.col, col) << what;
    EXPECT_EQ(p.width, width) << what;
    EXPECT_EQ(p.height, height) << what;
}

} // namespace disp_kit
