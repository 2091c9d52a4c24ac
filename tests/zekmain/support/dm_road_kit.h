// The DM console on its real road (editor_stack::Road): a list of the
// test's own as the internal EDL, the console reset in console mode 3 with
// start-up and the scans marked complete, the recorder and players P1-P3 on
// ports 0-3 and ready, and keys played by procsim.
#pragma once

#include <initializer_list>
#include <ios>

#include "tests/zekmain/support/editor_stack.h"
#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/list_operation/lo_int_local.h"
#include "zekmain/system/zek_sys.h"

namespace dm_road_kit {

// Digit keys of the keyboard, by digit.
inline constexpr uint16_t kDigit[10] = {0x1049, 0x1044, 0x1048, 0x104D, 0x1043,
                                        0x1047, 0x104C, 0x1042, 0x1046, 0x104B};

class DmRoad : public editor_stack::Road {
protected:
    void SetUp() override
    {
        Road::SetUp();
        lo_intUseEdl(list_.l);
        g_loIntBackupTrigger = 0;
        scan_step_ = g_zek_scan_step;
        dm_cons_reset();
        keycode_common_reset();
        scrpad_data_all_clear();
        keycode_set_cons_mode(CONS_MODE_DM);
        g_zek_init_step = ZEK_INIT_STEP_ALL;
        g_zek_scan_step = ZEK_SCAN_ALL;
        for (uint32_t id : {0u, 1u, 2u, 3u}) {
            assign(id, static_cast<uint8_t>(id));
            status(id == 0 ? uint32_t(LOGID_R1) : id, 3);
        }
    }
    void TearDown() override
    {
        dm_cons_reset();
        g_zek_scan_step = scan_step_;
        lo_intUseEdl(nullptr);
        g_loIntBackupTrigger = 0;
        Road::TearDown();
    }
    void keys(std::initializer_list<uint16_t> codes)
    {
        for (uint16_t c : codes)
            ASSERT_TRUE(key(c)) << std::hex << c;
    }
    void digits(const char *s)
    {
        for (; *s; ++s)
            ASSERT_TRUE(key(kDigit[*s - '0']));
    }

    lm_kit::List list_{512};
    uint32_t scan_step_ = 0;
};

} // namespace dm_road_kit
