// Shared fixture of the initial-settings console tests: the editor link on
// a socketpair and the internal pipe on a pipe, the settings at their
// defaults, a project and EDL current, an internal EDL of its own, and the
// console prepared inside the edit console with its main page open. Keys go
// through the whole key road.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/support/lm_kit.h"
#include "tests/zekmain/support/link_kit.h"
#include "tests/zekmain/support/init_console_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_scrl_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_env.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/init_console/init_mnd.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_auxsetup.h"

namespace init_kit {

using link_kit::Bytes;

using namespace init_console_kit; // key codes, digit keys, messages by sub-code, the fixture base

// Fields per second at the 30-frame rates.
inline constexpr int32_t kSec = 60;

// The EDL image of a list: its 36-byte header, then for each edit in list
// order the main cell and its extra cells.
inline std::string edl_image(lm_edit_data *l)
{
    const lm_list_info *h = reinterpret_cast<const lm_list_info *>(l);
    std::string out(reinterpret_cast<const char *>(h), sizeof(lm_list_info));
    uint32_t c = h->listHead;
    for (uint32_t e = 0; e < h->listLen; ++e) {
        out.append(reinterpret_cast<const char *>(&l[c]), sizeof(lm_edit_data));
        for (uint32_t x = l[c].extraEDIT; x != 0; x = l[x].nextEDIT)
            out.append(reinterpret_cast<const char *>(&l[x]), sizeof(lm_edit_data));
        c = l[c].nextEDIT;
    }
    return out;
}

class InitFixture : public ConsoleFixture {
protected:
    void SetUp() override
    {
        saved_rate_ = g_zek_frame_rate;
        saved_caps_ = g_zek_kbd_caps_lock;
        g_zek_frame_rate = TC_TYPE_30ND;
        zek_init_data_init(zek_init_get_cur_init_data(), 1);
        zek_auxsetup_data_init(zek_auxsetup_get_cur_auxsetup_data());
        dm_env_set(nullptr);
        dm_standin_reset();
        dm_init_dmdata(dm_get_cur_dmdata());
        dm_init_dmdata(dm_get_new_page_dmdata());
        disp_init_info();
        dsp_if_init_data();
        lo_intUseEdl(list);
        file_set_cur_proj("PROJ");
        file_set_cur_edl("EDL");
        HndlfileSaveMng = INIT_HNDL_FILE_SAVE_MNG{0, 0};
        keycode_set_cons_mode(CONS_MODE_DM);
        keycode_initmod_init();
        keycode_initmod_set_init_position(0);
        keycode_set_dlg_mode(DLG_MODE_INITIAL);
        keycode_set_dlg_step(DLG_STEP_INIT);
        fcntl(g_zek_intpip_fd[0], F_SETFL, O_NONBLOCK);
        link.sent();
    }
    void TearDown() override
    {
        // A clearing left waiting ends here, so the next test starts clean.
        keycode_initmod_edl_clear();
        lo_intUseEdl(nullptr);
        keycode_initmod_init();
        keycode_initmod_set_init_position(0);
        keycode_common_reset();
        disp_init_info();
        // The pages built beside the core and the text pad's caps lock, which
        // keys typed here may have changed.
        init_mnd_reset();
        g_zek_kbd_caps_lock = saved_caps_;
        g_zek_frame_rate = saved_rate_;
    }

    // Opens a page from the main page with its function key (function-key
    // page 0 or 1), then moves the cursor down to row.
    void open(uint16_t fkey, int fpage = 0, int row = 0)
    {
        // From a page: dropped first, back to the main page.
        const int p = keycode_initmod_get_funcmod();
        if (p != INIT_FUNC_MODE_SELECT_PARAM && p != INIT_FUNC_MODE_CLR_EDL)
            keycode_initmod_cancel_exe();
        if (init_main_funckey_page != fpage)
            key(F10);
        key(fkey);
        for (int i = 0; i < row; ++i)
            key(DOWN);
        link.sent();
    }
    // Key codes posted on the internal pipe since the last call.
    std::vector<uint16_t> posted_keys()
    {
        std::vector<uint16_t> out;
        uint8_t buf[256];
        ssize_t n;
        Bytes b;
        while ((n = read(g_zek_intpip_fd[0], buf, sizeof(buf))) > 0)
            b.insert(b.end(), buf, buf + n);
        // length (AID and data), AID 0x2001, key code, device, status, key.
        for (size_t i = 0; i + 6 <= b.size();) {
            size_t len = size_t(b[i] << 8 | b[i + 1]) + 2;
            if (b[i + 2] == 0x20 && b[i + 3] == 0x01)
                out.push_back(uint16_t(b[i + 4] << 8 | b[i + 5]));
            i += len;
        }
        return out;
    }
    // PIP messages of an AID and sub-code sent since the last call of sent().
    std::vector<Bytes> messages(const std::vector<link_kit::Link::Pip> &pips, uint16_t aid, uint16_t sub)
    {
        return pips_of(pips, aid, sub);
    }
    std::vector<link_kit::Link::Pip> sent() { return link.sent_pips(); }

    _ZEK_INIT_DATA *cur() { return zek_init_get_cur_init_data(); }
    // Stores a cut edit with the number into the test's internal EDL.
    void store_edit(uint16_t number)
    {
        auto dc = lm_kit::cut_dc(number);
        ASSERT_EQ(lm_kit::store(list, dc.get()), 0);
    }
    uint32_t edits() { return reinterpret_cast<lm_list_info *>(list.l)->listLen; }

    lm_kit::List list{512};
    int saved_rate_ = 0;
    int saved_caps_ = 0;
};

} // namespace init_kit
