// Fixture of the split dialog tests: the dialog's state at its start
// values, no splits on the audio base, and a CUT from P1 with its decision
// check; helpers that read and set a side's single duration.
#pragma once

#include "tests/zekmain/support/event_reel_kit.h"
#include "zekmain/edit_console/keycode_split.h"

namespace split_kit {

inline constexpr uint16_t kSplit = 0x1135;
inline constexpr int kIn = 0, kOut = 1;

class Base : public event_reel_kit::Base {
protected:
    void SetUp() override
    {
        event_reel_kit::Base::SetUp();
        Key_Dlg_Mode_Split = DLG_MODE_SPLIT_IN;
        Mlt_Splt_Ad_Edit_Num = 0xFFFF;
        Mlt_Splt_Ad_Cur = 0;
        Mlt_Splt_Popup_line = 0;
        dm_all_init_split_data(dm());
        dm_set_dmbase(dm(), 0);
    }
    void TearDown() override
    {
        keycode_init_dlg();
        event_reel_kit::Base::TearDown();
    }
    static SPLITDATA &sd(int side) { return dm()->splitdata[side]; }
    static int32_t single(int side) { return sd(side).single_dur.tcfield; }
    // A single duration of `fields` on the side (status 1).
    static void set_single(int side, int32_t fields)
    {
        TCDUR d{};
        TcSetDurData(&d, fields, static_cast<uint8_t>(g_zek_frame_rate));
        dm_set_split_dur(dm(), side, &d);
        dm_set_split_data_stat(dm(), side, 1);
    }
};

} // namespace split_kit
