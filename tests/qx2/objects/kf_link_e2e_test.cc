// Key-frame status end to end: the processor simulator, as the panel
// processor, sends key-frame timeline messages; the real Varnix relays them
// on its binary timeline link to the test binary running as the menu
// program, which shows the Time Line page under Xvfb.
#include "qx2/objects/kf.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/page.h"
#include "tests/procsim/procsim.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/kf_frames.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The Time Line page as the test binary shows it when it runs as the menu
// program: the first four regions assigned (in place of the engineering
// setup's region assignment), and every LMSG_REGIONSTATUS the page gets
// written on standard output.
int tl_create(int on)
{
    if (on)
        for (int r = 0; r < 4; r++)
            KF_SetRegionAssigned(r, 1);
    return kf_tl_create(on);
}

int tl_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    if (msg == LMSG_REGIONSTATUS) {
        const auto *r = reinterpret_cast<const KFRegion *>(ax);
        std::printf("KFLINK REGIONSTATUS %s effect %d count %d kf %d\n", r->name, r->effect, r->count, r->now_kf);
        std::fflush(stdout);
    }
    return kf_tl_proc(msg, ax, bx, cx, dx);
}

const PageProcDef kTimeLine = {tl_proc, tl_create};
const KnobDef kTimeLineKnobs[] = {{1, "Region", 16, 0, 0, "LOCAL", 1}, {-1, nullptr, 0, 0, 0, nullptr, 0}};

__attribute__((constructor)) void run_as_qx2(int argc, char **argv, char **)
{
    if (!std::getenv("KF_LINK_RUN_AS_QX2"))
        return;
    for (PageTable *row = PageTableRows; row->id != 0xFFFFFFFF; row++)
        if (row->id == 0x99990000) {
            *row = PageTable{};
            row->id = KF_TIMELINE_PAGE;
            row->path[0] = "Key Frame";
            row->path[1] = "Time Line";
            row->slots[0] = {OBJ_BA, &base_kf_tl, 0};
            row->slots[1] = {OBJ_NB, kTimeLineKnobs, reinterpret_cast<intptr_t>("Region")};
            row->slots[2] = {OBJ_KF, &kTimeLine, 0};
            break;
        }
    GL_InitialPage = KF_TIMELINE_PAGE;
    std::exit(qx2_main(argc, argv));
}

using kfframes::FullStatus;
using kfframes::tc;
using menu_kit::Shot;

uint32_t rgb(const Shot &s, int x, int y) { return menu_kit::surface_rgb(s.get(), x, y); }

constexpr int Row0 = 76; // y of the Time Line's first row
const std::string Page = "6111_00";

class KeyFrameLink : public real_stack::RealStack {
protected:
    // The SRAM setup data's size, where its operation record starts and
    // the initial menu's offset in that record.
    static constexpr int SramBytes = 16256, OpeRecord = 3968, InitialMenuSet = 7166;
    KeyFrameLink() : RealStack("InitialRead=0\n")
    {
        // The panel's SRAM setup data: never written (0xFF), so its region
        // priority and display tables name no region and the Time Line
        // keeps the order of the assigned regions; only the initial menu is
        // set, to the Time Line page this binary shows.
        panel_sram.assign(SramBytes, 0xFF);
        const std::string menu = "61110000";
        std::copy(menu.begin(), menu.end(), panel_sram.begin() + OpeRecord + InitialMenuSet);
    }
    void SetUp() override
    {
        RealStack::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(run_qx2(menu_kit::self_path(), {{"KF_LINK_RUN_AS_QX2", "1"}}));
        // The initial menu is the Time Line page: the shots are taken once
        // it has taken Home's place.
        ASSERT_NO_FATAL_FAILURE(wait_started());
        xdo("mousemove --window " + win + " 795 595");
        // qx2 takes the key-frame frames from Varnix once it has asked for
        // the full-status item on the binary link.
        const std::string sub{'\x07', '\x00', '\x01', '\xAA', '\x00', '\x11', '\x00', '\xFF', '\xFF'};
        ASSERT_TRUE(testsupport::wait_until([&] { return relay.from_client(1).find(sub) != std::string::npos; }, 2 * Long))
            << tail(0);
    }
    // Sends the panel's timeline message (again) from the simulator.
    void send(uint8_t item, const kfframes::Bytes &data)
    {
        ASSERT_TRUE(sim->send_frame(procsim::PANEL_LINK, procsim::timeline_message(item, data)));
    }
    // Times the page has been told the region's status changed.
    int status_messages() const
    {
        std::string out = qx2_output();
        int n = 0;
        for (size_t p = out.find("KFLINK REGIONSTATUS"); p != std::string::npos; p = out.find("KFLINK REGIONSTATUS", p + 1))
            n++;
        return n;
    }
    std::string qx2_output() const { return root.read("/qx2.out"); }
    std::string win;
};

TEST_F(KeyFrameLink, FullStatusAndRunningStateReachTheTimeLine)
{
    FullStatus f;
    f.code = 1; // M/E-1
    f.effect = 12;
    f.name = "CUBESPIN";
    f.first = tc(0, 0, 10, 0); // the scale starts at 300 frames (x 150)
    f.end = tc(0, 0, 20, 0);   // and ends at 600 (x 650)
    f.keys = {{150, true}, {150, false}};
    // Key frame 1 at x 150, its segment to key frame 2 at x 400: the
    // segment's outer lines and both start marks.
    Shot full = shot_until([&](const Shot &s) {
        send(0x11, f.bytes());
        return rgb(s, 300, Row0 + 15) == 0x606060 && rgb(s, 151, Row0 + 31) == 0xFFFFFF &&
               rgb(s, 401, Row0 + 31) == 0xFFFFFF;
    }, Page);
    ASSERT_TRUE(full) << tail(0);
    EXPECT_EQ(rgb(full, 120, Row0 + 2), 0x100E18u);
    EXPECT_EQ(rgb(full, 150, Row0 + 40), 0xB4B4B4u);
    ASSERT_TRUE(testsupport::wait_until([&] { return status_messages() >= 1; }, Long)) << qx2_output();
    EXPECT_NE(qx2_output().find("KFLINK REGIONSTATUS M/E-1 effect 12 count 2 kf 0"), std::string::npos) << qx2_output();

    // Stopped on key frame 1 at 360 frames (x 250): the yellow position.
    Shot at250 = shot_until([&](const Shot &s) {
        send(0x10, kfframes::running(1, tc(0, 0, 12, 0), 1, 0x00, 0));
        return rgb(s, 249, Row0 + 20) == 0xFFFF00 && rgb(s, 251, Row0 + 20) == 0xFFFF00;
    }, Page);
    ASSERT_TRUE(at250) << tail(0);
    ASSERT_TRUE(testsupport::wait_until([&] { return qx2_output().find("kf 1") != std::string::npos; }, Long));
    int messages = status_messages();
    // The same key frame at 450 frames (x 400): the time moves, no message.
    Shot at400 = shot_until([&](const Shot &s) {
        send(0x10, kfframes::running(1, tc(0, 0, 15, 0), 1, 0x00, 0));
        return rgb(s, 399, Row0 + 20) == 0xFFFF00 && rgb(s, 250, Row0 + 20) != 0xFFFF00;
    }, Page);
    ASSERT_TRUE(at400) << tail(0);
    EXPECT_EQ(status_messages(), messages) << qx2_output();

    // A full status that says three key frames and holds two (effect 99,
    // key frames every 30 frames): refused, the row keeps effect 12 and
    // its key frames. The running state sent after it on the same stream
    // shows once the frame before it has been handled.
    FullStatus bad = f;
    bad.effect = 99;
    bad.keys = {{30, false}, {30, false}};
    send(0x11, bad.bytes(3));
    Shot after = shot_until([&](const Shot &s) {
        send(0x10, kfframes::running(1, tc(0, 0, 18, 0), 1, 0x00, 0));
        return rgb(s, 549, Row0 + 20) == 0xFFFF00;
    }, Page);
    ASSERT_TRUE(after) << tail(0);
    EXPECT_EQ(differing(at400, after, xmenu_stack::Rect{4, Row0 + 2, 92, Row0 + 43}), 0); // "# 12" stays
    EXPECT_EQ(rgb(after, 201, Row0 + 31), rgb(at400, 201, Row0 + 31)); // no mark at 330 frames
    EXPECT_EQ(rgb(after, 151, Row0 + 31), 0xFFFFFFu);
    EXPECT_EQ(rgb(after, 401, Row0 + 31), 0xFFFFFFu);
    EXPECT_EQ(qx2_output().find("effect 99"), std::string::npos) << qx2_output();
}

} // namespace
