// The DM console on the real road: the editor stack of editor_stack.h with
// the editor past its start-up, a list of its own, the DM console in force,
// and the messages the editor sent picked out by AID and leading bytes.
#pragma once

#include <algorithm>
#include <vector>

#include "tests/zekmain/support/editor_stack.h"
#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/system/zek_sys.h"

namespace console_stack {

class Console : public editor_stack::Road {
protected:
    void SetUp() override
    {
        Road::SetUp();
        init_step_ = g_zek_init_step;
        scan_step_ = g_zek_scan_step;
        g_zek_init_step = ZEK_INIT_STEP_ALL;
        g_zek_scan_step = ZEK_SCAN_ALL;
        dm_cons_reset();
        lo_intUseEdl(list_.l);
        keycode_set_cons_mode(CONS_MODE_DM);
    }
    void TearDown() override
    {
        lo_intUseEdl(nullptr);
        dm_cons_reset();
        g_zek_init_step = init_step_;
        g_zek_scan_step = scan_step_;
        Road::TearDown();
    }
    // The editor's messages of aid whose data begins with prefix, in order.
    std::vector<editor_stack::Bytes> sent(uint16_t aid, const editor_stack::Bytes &prefix) const
    {
        std::vector<editor_stack::Bytes> out;
        for (const editor_stack::EditorMsg &m : editor_msgs())
            if (m.aid == aid && m.data.size() >= prefix.size() &&
                std::equal(prefix.begin(), prefix.end(), m.data.begin()))
                out.push_back(m.data);
        return out;
    }

    // Runs the editor until procsim has received a message of aid whose data
    // begins with prefix. The simulator records a message once it has
    // answered it, so the editor may already act on the answer while the
    // record is not there yet: a test waits for the message it expects
    // before it counts or compares what procsim received.
    bool pump_until_sent(uint16_t aid, const editor_stack::Bytes &prefix)
    {
        return pump([&] { return !sent(aid, prefix).empty(); });
    }

    lm_kit::List list_{512};

private:
    uint32_t init_step_ = 0;
    uint32_t scan_step_ = 0;
};

} // namespace console_stack
