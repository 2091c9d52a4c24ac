// The DDR/VTR pages as they stand on the screen, filled from their
// notifications: the Timeline page with a recording device on its serial
// port, details of each action, a grey row of an unselected region and the
// speed knob; its Rewind Action sub-page; the Cueup&Play page with a
// greyed mode. Each screen is compared with tests/qx2/refs/<name>.png
// (PANEL_WRITE_REFS=1 writes them).
#include "qx2/objects/kf.h"
#include "qx2/pages/operation/pc_device_vtr_timeline.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/pages_kit.h"
#include "tests/qx2/support/top_menu_memory_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Full pages are drawn from notification lines and compared as a whole with stored pictures.
// show() opens a page, feeds it the lines and lets it draw; compare() then checks the surface. The
// key frame regions are set to fixed values first, because the pages also draw from them.
const std::string T = "Device@DDR/VTR@Timeline@";
const std::string C = "Device@DDR/VTR@Cueup&Play@";

class VtrTimelineShots : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        SelectDevNo = 0;
        GL_DeviceNo = -1;
        for (int d = 0; d < VTR_DEVICES; d++) {
            KFRegion *r = KF_GetRegionStatus(28 + d);
            // The regions are shared by the whole program, so each is copied before it is changed
            // and put back in TearDown.
            saved_[d] = *r;
            // Only device row 2 is unselected, which gives the one grey row.
            r->selected = d != 2;
            r->effect = d + 1;
            // The first device stands at key frame 2 of 5, the others have none.
            r->now_kf = d == 0 ? 2 : 0;
            r->count = d == 0 ? 5 : 0;
        }
    }
    void TearDown() override
    {
        pages_kit::PageTest::TearDown();
        for (int d = 0; d < VTR_DEVICES; d++)
            *KF_GetRegionStatus(28 + d) = saved_[d];
        SelectDevNo = 0;
    }
    void show(uint32_t id, const std::vector<std::string> &lines)
    {
        open(id);
        for (const std::string &l : lines)
            notify(l);
        // Several ticks, so that drawing spread over more than one of them is finished before the
        // comparison.
        for (int i = 0; i < 5; i++)
            tick(50);
    }
    void compare(const char *ref)
    {
        // Covers all 800 by 600 pixels and allows no differing pixel.
        EXPECT_EQ(pages_kit::ref_diff(screen.surface(), 0, 0, 799, 599, ref), 0)
            << "the page differs from tests/qx2/refs/" << ref << ".png";
    }
    KFRegion saved_[VTR_DEVICES];
    top_menu_memory_kit::Memory top_menu_;
};

TEST_F(VtrTimelineShots, TimelinePageMatchesItsReference)
{
    // Panel port 2 counts from 0 and is port 3 of DCU1, which counts from 1. Speed 8000FA is the
    // sign bit 0x800000 with 0xFA = 250 tenths, so -25%. Devices 1 and 2 differ only in having a
    // speed, so both forms of the Start details are drawn.
    show(0x53320000,
         {"Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@2@Device Assign#0",
          "Engineering Setup@DCU1@Serial Port Assign@Device Type Set@3#DDR RK7L",
          "Engineering Setup@DCU1@Serial Port Assign@Name Set@3#DDR STUDIO 1", C + "Current Status@1#Rec",
          C + "Current Time@1#01023015", T + "Current File@1#OPENING", T + "File Name@1#OPENING",
          T + "Start TC@1#00001000", T + "Stop TC@1#00010000", T + "Speed@1#8000FA", T + "Action@1#Start",
          T + "Start TC@2#00001000", T + "Stop TC@2#00010000", T + "Action@2#Start", T + "Start TC@3#00020000",
          T + "Action@3#Cueup", T + "Action@4#Stop"});
    compare("vtr_timeline");
}

TEST_F(VtrTimelineShots, RewindActionPageMatchesItsReference)
{
    // On this sub-page timecodes, speed and mode come from the Cueup&Play items, while action and
    // file come from the Rewind items.
    show(0x53320001, {C + "Start TC@1#00001000", C + "Speed@1#1F4", T + "Rewind@Action@1#Start",
                      C + "Mode@1#Grayout_Loop", C + "Start TC@2#00020000", T + "Rewind@Action@2#Cueup",
                      T + "Rewind@Current File@1#CLOSING", C + "Current Status@1#Play"});
    compare("vtr_timeline_rewind");
}

TEST_F(VtrTimelineShots, CueupPageMatchesItsReference)
{
    // Device 1 has the greyed mode, and device 2 has a plain mode and an empty time, FFFFFFFF.
    show(0x53310000, {C + "Current Status@1#Rec", C + "Current Time@1#01023015", C + "Start TC@1#00100000",
                      C + "Stop TC@1#00200000", C + "Delay@1#210", C + "Mode@1#Grayout_Recue",
                      C + "Current Status@2#Stop", C + "Current Time@2#FFFFFFFF", C + "Mode@2#Loop"});
    compare("vtr_cueup");
}

} // namespace
