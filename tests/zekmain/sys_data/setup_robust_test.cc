// The setup console under long runs of keys, most of them keys it reads,
// over setup records that may be damaged (a resume or settings file can
// bring any bytes), with a device type reported for some port and any
// recorder: after every key its state stays in range, and nothing but RET
// or STORE changes the current record.
#include <random>

#include "tests/zekmain/support/setup_kit.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

using namespace setup_kit;

// Keys the setup console and the scratch pad read.
constexpr uint16_t key_table[] = {
    K_SETUP, K_SWER_CTRL, K_MIXER_CTRL, K_VQE_CTRL, K_RET,      K_ENTER,     K_ENTER2,    K_ALL_STOP,
    K_STORE, K_LEFT,      K_UP,         K_DOWN,     K_RIGHT,    K_TOP,       K_TOP2,      K_END,
    K_END2,  K_LEFT_END,  K_LEFT_END2,  K_RIGHT_END, K_RIGHT_END2, K_MINUS,   K_CLEAR,     0x103B,
    0x104E,  0x1050,      0x10CE,       0x103F,
};

class SetupRobust : public SetupConsoleFixture {
protected:
    // One random key: mostly a key the console reads, sometimes any
    // keyboard code.
    uint16_t random_key(std::mt19937 &rng)
    {
        uint32_t r = rng() % 100;
        if (r < 30)
            return F(int(rng() % 10) + 1);
        if (r < 45)
            return DIGIT[rng() % 10];
        if (r < 92)
            return key_table[rng() % (sizeof(key_table) / sizeof(key_table[0]))];
        return static_cast<uint16_t>(0x1000 + rng() % 0x260);
    }
    void check_state(int run, int step)
    {
        int page = keycode_stupmod_get_funcmod();
        int dlg = keycode_stupmod_get_dlgmod();
        int pos = keycode_stupmod_get_setup_position();
        ASSERT_TRUE(page >= 0 && page < SETUP_FUNC_MODE_MAX) << run << "/" << step;
        ASSERT_TRUE(dlg >= 0 && dlg < SETUP_DLG_MODE_MAX) << run << "/" << step;
        ASSERT_TRUE(pos >= 0 && pos < ZEK_SETUP_AUD_PAGE_MAX * ZEK_SETUP_AUD_KEY_MAX) << run << "/" << step;
        if (page >= SETUP_FUNC_MODE_CTRL_PNL && page <= SETUP_FUNC_MODE_VQE_CTRL) {
            ASSERT_LE(pos, page == SETUP_FUNC_MODE_AUD_INSERT_KEY ? 26 : 16) << run << "/" << step;
        }
        ASSERT_LT(keycode_stupmod_get_setup_page_number(), ZEK_SETUP_VTR_CNST_MAX) << run << "/" << step;
        ASSERT_LE(keycode_stupmod_vtr_const_get_buf_sts(), 2) << run << "/" << step;
        ASSERT_LE(keycode_stupmod_get_setup_function_page(), 2) << run << "/" << step;
        ASSERT_EQ(*keycode_stupmod_hndl_file_save_area_get() & ~SETUP_HNDL_FILE_AREA_ALL, 0u) << run << "/" << step;
    }
};

TEST_F(SetupRobust, RandomKeysOverAnyRecordKeepTheConsoleInRange)
{
    testing::internal::CaptureStderr(); // keeps the consoles' key reports out of the test output
    for (int run = 0; run < 160; ++run) {
        std::mt19937 rng(static_cast<uint32_t>(run) * 2654435761u + 17);
        zek_setup_data_init(cur());
        if (run % 3 == 1) {
            uint8_t *b = reinterpret_cast<uint8_t *>(cur());
            for (size_t i = 0; i < sizeof(_ZEK_SETUP_DATA); ++i)
                b[i] = static_cast<uint8_t>(rng());
        } else if (run % 3 == 2) {
            std::memset(cur(), run % 2 ? 0xFF : 0x7F, sizeof(_ZEK_SETUP_DATA));
        }
        sys_data_init();
        const uint8_t report[3] = {static_cast<uint8_t>(rng() % 64), static_cast<uint8_t>(rng()),
                                   static_cast<uint8_t>(rng())};
        sys_data_rcv_dev_type(3, report);
        dm_set_rec(dm_get_cur_dmdata(), rng() % 256);
        scrpad_data_all_clear();
        keycode_set_cons_mode(CONS_MODE_DM);
        keycode_set_dlg_mode(DLG_MODE_INIT);
        keycode_stupmod_reset();
        for (int step = 0; step < 150; ++step) {
            // Keep the keys in the setup menu: the file and initial-settings
            // consoles it opens are left at once.
            int cons = keycode_get_cons_mode();
            if (cons != CONS_MODE_DM && cons != CONS_MODE_STUP) {
                keycode_set_cons_mode(CONS_MODE_DM);
                keycode_set_dlg_mode(DLG_MODE_INIT);
            }
            _ZEK_SETUP_DATA before = *cur();
            uint16_t k = random_key(rng);
            key(k);
            check_state(run, step);
            if (k != K_RET && k != K_STORE) {
                ASSERT_TRUE(same_record(cur(), &before)) << run << "/" << step << " key 0x" << std::hex << k;
            }
            link.sent();
        }
    }
    testing::internal::GetCapturedStderr();
}

} // namespace
