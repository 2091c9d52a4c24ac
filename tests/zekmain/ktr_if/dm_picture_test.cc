// The whole DM screen drawn by one full redraw on a real X server (Xvfb),
// compared pixel for pixel with the reviewed reference picture
// tests/zekmain/refs/dm_full.png. With PANEL_WRITE_REFS=1 the test writes
// the reference from what it drew instead.
#include "tests/zekmain/support/dm_screen_kit.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "tests/support/support.h"
#include "tests/zekmain/support/screen_picture_kit.h"
#include "tests/zekmain/support/zekmain_stack.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/file_utility/flo_if.h"

using namespace dm_screen_kit;

namespace {

const char kRef[] = PANEL_SOURCE_DIR "/tests/zekmain/refs/dm_full.png";

class DmPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (access("/usr/bin/Xvfb", X_OK) != 0)
            GTEST_SKIP() << "no /usr/bin/Xvfb";
        start_xvfb();
    }
    void TearDown() override
    {
        xvfb.stop();
    }

    void start_xvfb()
    {
        std::string why;
        display = zekmain_stack::start_xvfb(xvfb, "1024x768x24", root.at("/var/tmp/xvfb.out"), &why);
        ASSERT_FALSE(display.empty()) << why;
    }

    // A fixed edit on fixed settings: a wipe from P1 to P2 with points,
    // durations, reels and a DMC speed, devices in several states, P1
    // selected, P3 a C roll, P7 popped up.
    static void compose()
    {
        reset_all();
        // The scratch pads empty, the current one holding a value of R.
        scrpad_data_all_clear();
        scrpad_set_attr_lgid(scrpad_get_cur_scrdata(), LOGID_R);
        zekKtrInitPairName();
        file_set_cur_proj("PROJ1");
        file_set_cur_edl("EDL01");
        DM_DATA *dm = edit();
        dm_set_editnum(dm, 12);
        dm_set_efftype(dm, DM_EFF_WIPE);
        dm_set_fromsrc(dm, 1);
        dm_set_tosrc(dm, 2);
        dm_set_wipeptn(dm, 0x0012);
        TCDUR tr{};
        TcSetDurData(&tr, fields(0, 0, 1, 0), TC_TYPE_30ND);
        dm_set_trans(dm, &tr);
        dm_set_editmode_on(dm, DM_EDITMODE_VIDEO);
        const char *reels[] = {"MASTER", "TAPE1", "TAPE2", "TAPE3"};
        for (uint32_t id = 0; id < 4; ++id) {
            uint8_t r[7] = {};
            std::snprintf(reinterpret_cast<char *>(r), sizeof r, "%s", reels[id]);
            dm_set_reel(dm, id, r);
        }
        auto set_in = [&](uint32_t id, int32_t f) {
            TCPOS p = tcpos(f);
            dm_set_inpoint(dm, id, &p);
            dm_set_inpoint_stat(dm, id, DM_TCSTAT_SET);
        };
        auto set_out = [&](uint32_t id, int32_t f) {
            TCPOS p = tcpos(f);
            dm_set_outpoint(dm, id, &p);
            dm_set_outpoint_stat(dm, id, DM_TCSTAT_SET);
        };
        set_in(0, fields(1, 0, 0, 0));
        set_out(0, fields(1, 0, 10, 0));
        set_in(1, fields(2, 10, 0, 0));
        set_in(2, fields(3, 20, 5, 10));
        dm->tcdata[2].inpoint.field = 1;
        dm_set_dmc_valid_flag(dm, 2, 1);
        dm_set_dmc_speed(dm, 2, 500);
        dm_set_ms_data(dm, 1, 1);
        dm_tgl_csrc(dm, 3, DM_CSRC);
        dm_idset_on(SourceSelect, 1);
        zek_init_set_logical_id(init(), 1, 0);
        zek_init_set_swtchr_xpt(init(), 2, 1);
        zek_init_set_logical_id(init(), 2, 1);
        zek_init_set_swtchr_xpt(init(), 3, 2);
        set_dev_status(73, 8);
        set_dev_cur_time(73, 0x01000000u, 1);
        set_dev_status(1, 9);
        set_dev_cur_time(1, 0x02100000u, 1);
        set_dev_status(2, 3);
        set_dev_cur_time(2, 0x03200510u, 1);
        set_dev_status(3, 31);
        updateDeviceSpeed(3, -1500);
        set_dev_status(4, 255);
        for (int32_t id : {0, 1, 2, 3, 4, 7})
            sys_data_set_dev_tc_type(id, TC_TYPE_30ND);
        disp_dm_tcinfo_add_pop(7);
    }

    // What the main loop has built before its first composer pass over the
    // composed edit.
    static void compose_dm();

    testsupport::TempRoot root;
    testsupport::Child xvfb;
    std::string display;
};

void DmPicture::compose_dm()
{
    compose();
    disp_init_info();
    dsp_if_init_data();
    disp_dm_main(edit());
}

TEST_F(DmPicture, FullRedrawMatchesTheReference)
{
    screen_picture_kit::draw_and_compare(display, compose_dm, root.at("/var/tmp/dm_full.bmp"), kRef,
                                         std::string(PANEL_BIN_DIR) + "/dm_full.drawn.bmp", root.at("/var/tmp/xvfb.out"),
                                         "dm_full");
}

} // namespace
