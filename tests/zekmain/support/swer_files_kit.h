// The switcher-event dialog with its register files: the register-file
// set-up with switcher events possible for M/E1 and P/P, the snapshot
// transfer switch on, the recorder's IN point and duration set and the
// dialog open; entries of a snapshot and the execution messages sent.
#pragma once

#include <vector>

#include "tests/zekmain/support/reg_kit.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/edit_console/keycode_swer_event.h"

namespace swer_files_kit {

class SwerFilesEnv : public reg_kit::RegEnv {
protected:
    SwerFilesEnv()
    {
        zek_setup_set_ss_transfer(setup(), 1);
        switcher_on(0x9); // M/E1 and P/P
        sw_evt_reset();
        disp_get_cur_info()->dlg_info.disp_err = 0;
        in(LOGID_R, auto_ex_kit::kT0);
        dur(LOGID_R, 10 * auto_ex_kit::kSec);
        keycode_dmmod_swer_event();
        (void)pips();
    }
    ~SwerFilesEnv() override { sw_evt_reset(); }

    static SW_EVT_MNG_DATA *sw() { return sw_evt_get_mng(); }
    static SWEVTDATA *events() { return dm_get_swevtdata(dm()); }
    // A snapshot of `regions` with register `regno` under entry, at an
    // offset of `seconds` from the top.
    static void enter_ss(uint32_t regions, uint16_t regno, int seconds)
    {
        sw_evt_set_type(DM_SWEVT_TYP_SS);
        sw()->ss.rgn = regions;
        sw()->ss.regno = regno;
        TcSetDurData(&sw()->time.dur, seconds * auto_ex_kit::kSec, TC_TYPE_30ND);
        sw()->valid |= SW_EVT_VALID_MAP | SW_EVT_VALID_REG | SW_EVT_VALID_DUR;
    }
    // The 0x2008 messages sent since the last call.
    std::vector<std::vector<uint8_t>> sent_2008()
    {
        std::vector<std::vector<uint8_t>> out;
        for (const auto_ex_kit::Pip &p : pips())
            if (p.aid == 0x2008)
                out.push_back(p.data);
        return out;
    }
};

} // namespace swer_files_kit
