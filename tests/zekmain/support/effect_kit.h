// Helpers of the effect, source-group, calculator and run-start tests of the
// DM console: key codes by name, the sources of the current edit, and the
// scratch pad as text.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/zekmain/support/key_console_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_effect_int.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"

namespace effect_kit {

using key_console_kit::kSec;
using key_console_kit::kT0;

// Source keys.
inline constexpr uint16_t kR = 0x101E;
inline constexpr uint16_t kKeyP1 = 0x101F, kKeyP2 = 0x1020, kKeyP3 = 0x1021;
inline constexpr uint16_t kPlusP1 = 0x109F, kPlusP2 = 0x10A0, kPlusP3 = 0x10A1;
inline constexpr uint16_t kAux1 = 0x11C0, kVqe1 = 0x11D0, kFm1 = 0x11E0, kBlack = 0x1171;
// Group keys and SHIFT+F1.
inline constexpr uint16_t kGrpVqe = 0x1025, kGrpKf = 0x1026, kGrpFm = 0x1027, kGrpAux = 0x1028, kGrpCol = 0x1029;
inline constexpr uint16_t kShiftF1 = 0x10D3;
inline constexpr uint16_t kDot = 0x10CE;
inline constexpr uint16_t kArith = 0x10BF;
inline constexpr LOGID kNone = LOGID_PGM_MAX;

inline uint16_t fkey(int n) { return static_cast<uint16_t>(DMK_F1 + n - 1); }

// The text of error message n of the dialog area.
inline std::string err_msg(int n)
{
    return n >= 0 && n < int(DISP_ERROR_MSG_MAX) ? Disp_Common_Str_Error_Msg[n] : "";
}

// The pad's digits, most significant first ("01001000").
inline std::string pad_text(const _SCRPAD_DATA *p)
{
    std::string s;
    for (int i = p->cnt - 1; i >= 0; --i)
        s += char(p->scr_data[i]);
    return s;
}

class Eff : public key_console_kit::Console {
protected:
    static LOGID from() { return dm_get_fromsrc(dm()); }
    static LOGID to() { return dm_get_tosrc(dm()); }
    static uint8_t eff() { return dm_get_efftype(dm()); }
    static UINT row() { return disp_get_func(); }
    static bool in_csrc(LOGID id) { return dm_chk_csrc(dm(), id, DM_CSRC) != 0; }
    static std::string in_text(LOGID id)
    {
        if (dm_get_inpoint_stat(dm(), id) == 0)
            return "none";
        const TCPOS *p = dm_get_inpoint(dm(), id);
        return key_console_kit::tc_text(p->tcfield, p->tctype);
    }
    // Sets the effect data without a key.
    static void effect(uint8_t type, LOGID f, LOGID t, LOGID fg = LOGID_PGM_MAX)
    {
        dm_set_efftype(dm(), type);
        dm_set_fromsrc(dm(), f);
        dm_set_tosrc(dm(), t);
        dm_set_fgsrc(dm(), fg);
    }
    // Types text on the pad: digits, '+', '-'.
    void enter(const std::string &text) { signed_entry(text, kDot); }
};

} // namespace effect_kit
