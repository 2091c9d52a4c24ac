// Fixture of the DM console tests: the list-operation fixture (a list of the
// test's own as the internal EDL, the editor link, the settings at their
// start values) with the console reset, start-up marked complete, console
// mode 3 and the recorder and players P1-P3 on ports and ready. Keys are
// sent as key messages through the editor's real receiver, and what they
// post to the internal pipe runs as it would on the next main-loop passes.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tests/zekmain/support/lo_kit.h"
#include "zekmain/ax_console/ax_console_local.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/keycode_names.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/system/zek_sys.h"

extern int g_zek_intpip_fd[2];
int zekIntIfReceive();

namespace key_console_kit {

using auto_ex_kit::kSec;
using auto_ex_kit::kT0;
using ax_kit::kP2;
using ax_kit::kP3;
using ax_kit::kReady;

// Digit keys of the keyboard, by digit.
inline constexpr uint16_t kDigit[10] = {0x1049, 0x1044, 0x1048, 0x104D, 0x1043,
                                        0x1047, 0x104C, 0x1042, 0x1046, 0x104B};

// The key code whose screen name is `name` (0 when no key has it).
inline uint16_t key_of(std::string_view name)
{
    for (uint32_t c = 0x1000; c <= 0x125F; ++c)
        if (name == disp_get_key_str(static_cast<uint16_t>(c)))
            return static_cast<uint16_t>(c);
    return 0;
}

// A field count as HH:MM:SS:FF of the type.
inline std::string tc_text(int32_t count, uint8_t type = TC_TYPE_30ND)
{
    uint32_t h = 0;
    if (TcCnvFieldHMSF(&h, count, type) != 0)
        return "--:--:--:--";
    char b[16];
    std::snprintf(b, sizeof b, "%02x:%02x:%02x:%02x", unsigned(h >> 24 & 0xFF), unsigned(h >> 16 & 0xFF),
                  unsigned(h >> 8 & 0xFF), unsigned(h & 0xFF));
    return b;
}

class Console : public lo_kit::Lo {
protected:
    void SetUp() override
    {
        lo_kit::Lo::SetUp();
        init_step_ = g_zek_init_step;
        scan_step_ = g_zek_scan_step;
        dm_cons_reset();
        ax_console_reset(); // no record dialog of an earlier case
        keycode_common_reset();
        scrpad_data_all_clear();
        keycode_set_cons_mode(CONS_MODE_DM);
        g_zek_init_step = ZEK_INIT_STEP_ALL;
        g_zek_scan_step = ZEK_SCAN_ALL;
        device(LOGID_R, 0);
        device(LOGID_P1, 1);
        device(kP2, 2);
        device(kP3, 3);
        // The decision check the key road runs after every key, once, so
        // that copies of the DM compare with what keys leave.
        decision_check(dm(), dc(), 7);
    }
    void TearDown() override
    {
        pump();
        dm_cons_reset();
        ax_console_reset();
        g_zek_init_step = init_step_;
        g_zek_scan_step = scan_step_;
        lo_kit::Lo::TearDown();
        // Edits a case left in the editor's own list (the undo and redo
        // cases store there) are dropped, with the register jobs that asks.
        if (lo_ChkEditExist() != 0) {
            lo_DeleteEditAll();
            lo_intRegClearJob();
            g_loIntBackupTrigger = 0;
        }
    }

    // One key message as the panel sends it (device 0), then what the key
    // posted to the internal pipe.
    void key(uint16_t code)
    {
        uint8_t d[5] = {uint8_t(code >> 8), uint8_t(code), 0, 0, 0};
        recieve_pip_zek2001(7, d);
        pump();
    }
    void keys(std::initializer_list<uint16_t> codes)
    {
        for (uint16_t c : codes)
            key(c);
    }
    // Keys by screen name ("SET IN", "P1", ...); a name no key has fails.
    void keys(std::initializer_list<const char *> names)
    {
        for (const char *n : names) {
            uint16_t c = key_of(n);
            ASSERT_NE(c, 0) << "no key named " << n;
            key(c);
        }
    }
    // Digits (and nothing else) typed on the scratch pad.
    void type(std::string_view digits)
    {
        for (char ch : digits) {
            ASSERT_TRUE(ch >= '0' && ch <= '9') << "not a digit: " << ch;
            key(kDigit[ch - '0']);
        }
    }
    // Signed scratch-pad entry: digits, '+' and '-' as the sign keys, and
    // '.' as dot_key where one is given (else it is typed as a digit would be).
    void signed_entry(std::string_view text, uint16_t dot_key = 0)
    {
        for (char ch : text) {
            if (ch == '+')
                key(DMK_PLUS);
            else if (ch == '-')
                key(DMK_MINUS);
            else if (ch == '.' && dot_key != 0)
                key(dot_key);
            else
                type(std::string(1, ch));
        }
    }
    // Runs what was posted to the internal pipe, as the main loop would on
    // its next passes (bounded, so a continuation that posts itself again
    // forever shows up as a failure rather than a hang).
    int pump(int max_messages = 1000)
    {
        int n = 0;
        while (n < max_messages && g_zek_intpip_fd[0] >= 0) {
            pollfd p{g_zek_intpip_fd[0], POLLIN, 0};
            if (poll(&p, 1, 0) <= 0 || !(p.revents & POLLIN))
                break;
            if (zekIntIfReceive() != 0)
                break;
            ++n;
        }
        EXPECT_LT(n, max_messages) << "the internal pipe never ran dry";
        return n;
    }

    // The list as text, one line per edit in list order:
    // "0001 R 01:00:00:00 01:00:10:00 from 1".
    std::vector<std::string> dump()
    {
        std::vector<std::string> out;
        for (int32_t p = 0; p < lo_get_edt_cnt(); ++p) {
            auto dc = std::make_unique<DC_DATA>();
            if (lo_RecallPosition(p, dc.get()) != 1) { // 1: recalled
                out.push_back("?");
                continue;
            }
            const DC_SRC &r = dc->bkg.rec;
            char b[96];
            std::snprintf(b, sizeof b, "%04u R %s %s from %u", unsigned(dc->edt_num),
                          tc_text(r.time.in, r.time.tctype).c_str(), tc_text(r.time.out, r.time.tctype).c_str(),
                          unsigned(dc->bkg.aroll.id));
            out.push_back(b);
        }
        return out;
    }
    static std::string joined(const std::vector<std::string> &lines)
    {
        std::string s;
        for (const std::string &l : lines)
            s += l + "\n";
        return s;
    }

    // A copy of the current DM, and whether the DM is byte for byte that copy.
    static std::unique_ptr<DM_DATA> dm_copy()
    {
        auto c = std::make_unique<DM_DATA>();
        dm_copy_dmdata(c.get(), dm());
        return c;
    }
    static bool same_dm(const DM_DATA *copy) { return std::memcmp(copy, dm(), sizeof(DM_DATA)) == 0; }

    // The dialog state.
    static int mode() { return keycode_get_dlg_mode(); }
    static int step() { return keycode_get_dlg_step(); }
    // The error number on the dialog's error line (0 none), its table text,
    // and the text set with it (error 0 with a text of its own).
    static int err()
    {
        const _DISP_DLG_INFO &d = disp_get_cur_info()->dlg_info;
        return d.disp_err ? static_cast<int>(d.err) : 0;
    }
    static std::string err_line()
    {
        const _DISP_DLG_INFO &d = disp_get_cur_info()->dlg_info;
        if (!d.disp_err)
            return "";
        return std::string(disp_common_get_str_error_msg(d.err)) + d.err_str;
    }
    static _SCRPAD_DATA *pad() { return scrpad_get_cur_scrdata(); }

private:
    uint32_t init_step_ = 0;
    uint32_t scan_step_ = 0;
};

} // namespace key_console_kit
