// The AUX SETUP dialog on the real road: procsim plays the panel through the
// real Varnix; the editor code runs in this process. A timecode source and a
// variable-speed limit set in the dialog, and all ranges sent at once, reach
// the simulated panel byte for byte.
#include "tests/zekmain/support/console_stack.h"

#include <vector>

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/key_common/src_mon_sel.h"

namespace {

using editor_stack::Bytes;

class AuxSetupEndToEnd : public console_stack::Console {
protected:
    void SetUp() override
    {
        Console::SetUp();
        zek_auxsetup_data_init(zek_auxsetup_get_cur_auxsetup_data());
        keycode_auxsetup_reset();
        assign(LOGID_P1, 31); // DCU 2, port 2
        Mon_Sel = LOGID_P1;
    }
    void TearDown() override
    {
        keycode_init_dlg();
        Console::TearDown();
    }
    // The editor's port-setting messages (AID 0x000C) the panel received:
    // host 0, class 4, the PIP count, the AID, then the data. (The editor
    // message list leaves this AID out: it shares its number with a panel
    // group.)
    std::vector<Bytes> port_settings() const
    {
        std::vector<Bytes> out;
        for (const procsim::Frame &f : sim->received()) {
            const Bytes &p = f.payload;
            if (f.link != procsim::PANEL_LINK || p.size() < 6 || p[0] != 0 || p[1] != 4 || p[4] != 0x00 || p[5] != 0x0C)
                continue;
            if (size_t(p[2] << 8 | p[3]) + 4 == p.size())
                out.emplace_back(p.begin() + 6, p.end());
        }
        return out;
    }
    bool arrived(uint16_t aid, const Bytes &data)
    {
        return pump([&] {
            for (const Bytes &b : sent(aid, data))
                if (b == data)
                    return true;
            return false;
        });
    }
};

TEST_F(AuxSetupEndToEnd, TcSourceAndDmcLimitReachThePanel)
{
    ASSERT_TRUE(key(0x1001)); // AUX
    ASSERT_TRUE(key(DMK_F1 + 1)); // TC SOURCE
    ASSERT_TRUE(key(DMK_F1 + 2)); // VITC
    const Bytes want = {0xB2, 0x11, 0x02, 0x03};
    EXPECT_TRUE(pump([&] {
        for (const Bytes &b : port_settings())
            if (b == want)
                return true;
        return false;
    })) << vlog();
    ASSERT_TRUE(pump([] { return keycode_get_dlg_step() == DLG_STEP_AUXSETUP_TC_SOURCE; }));
    keycode_init_dlg();

    // DMC RANGE, FWD, 250 %: 2500 thousandths for P1.
    for (uint16_t k : {uint16_t(0x1001), uint16_t(DMK_F1 + 8), uint16_t(DMK_F1 + 1), uint16_t(0x1048),
                       uint16_t(0x1047), uint16_t(0x1049), uint16_t(DMK_ENTER)})
        ASSERT_TRUE(key(k));
    EXPECT_TRUE(arrived(0x2007, {0x82, 0x00, 0x01, 0x02, 0x00, 0x00, 0x09, 0xC4})) << vlog();
    int32_t fwd = 0;
    zek_auxsetup_get_dmcrange_fwd(zek_auxsetup_get_cur_auxsetup_data(), LOGID_P1, &fwd);
    EXPECT_EQ(fwd, 2500);
}

TEST_F(AuxSetupEndToEnd, AllRangesGoAsOneMessage)
{
    auxsetup_send_all_data(zek_auxsetup_get_cur_auxsetup_data());
    ASSERT_TRUE(pump([&] { return !sent(0x2007, {0x82, 0x00}).empty(); })) << vlog();
    const std::vector<Bytes> m = sent(0x2007, {0x82, 0x00});
    ASSERT_EQ(m.size(), 1u);
    ASSERT_EQ(m[0].size(), 2u + 450u);
    // The first record: the recorder with -1000, 3000, 200 and 2000.
    EXPECT_EQ(Bytes(m[0].begin() + 2, m[0].begin() + 20),
              (Bytes{0x00, 0x0F, 0xFF, 0xFF, 0xFC, 0x18, 0x00, 0x00, 0x0B, 0xB8, 0x00, 0x00, 0x00, 0xC8, 0x00, 0x00,
                     0x07, 0xD0}));
    // The last: VQE8 (61).
    EXPECT_EQ(m[0][2 + 24 * 18], 61);
}

} // namespace
