// The drawn pages compared with their references (tests/qx2/refs/*.png,
// written from our own drawing with PANEL_WRITE_REFS=1): the three Switcher
// Input variants and the FC Adjust page up-converting, down-converting, in
// HD mode, unavailable and with one bank of two shown.
#include "qx2/pages/engsetup/swr/input/swr_input.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/input_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <gtest/gtest.h>

#include <string>
#include "tests/support/bytes.h"

namespace {

using namespace input_kit;

class InputScreen : public swr_page_kit::PageTest {
protected:
    // Five ticks run before the picture is compared, so drawing left for later ticks has reached
    // the surface.
    void draw()
    {
        for (int i = 0; i < 5; i++)
            tick(10);
    }
    void input_answers()
    {
        // The phases run through -4 to 4 (input 8 gives 4, input 9 gives -4), and every third
        // input has its through mode off, so both signs and both states are drawn.
        for (int n = 1; n <= 20; n++)
            notify(testsupport::concat({P, "@List#", std::to_string(n), ",SRC ", std::to_string(n), ",",
                                        std::to_string(n % 9 - 4), ",", (n % 3 ? "true" : "false")}));
        // Only converters 0 to 5 answer, alternating on and off; the later ones are drawn as they
        // stand without an answer.
        for (int i = 0; i < 6; i++)
            notify(testsupport::concat({F, "@FC Mode@", std::to_string(i), "#", (i % 2 ? "false" : "true")}));
    }
    void fc_answers()
    {
        static const char *aspects[] = {"Edge Crop", "LB 16:9", "Squeeze", "LB 13:9", "Edge Crop"};
        // The sixteen converters get values that differ by row: EC Pos runs from -10 to 35, LB Pos
        // from -5 to 10, and FC Mode is off for 3, 7, 11 and 15. A row drawn in the wrong place
        // therefore changes the picture.
        for (int i = 0; i < 16; i++) {
            std::string n = "@" + std::to_string(i) + "#";
            notify(
                testsupport::concat({P, "@List#", std::to_string(i + 1), ",CAM ", std::to_string(i + 1), ",0,true"}));
            notify(testsupport::concat({F, "@FC Mode", n, (i % 4 == 3 ? "false" : "true")}));
            notify(testsupport::concat({F, "@Convert Mode", n, (i % 2 ? "Adaptive" : "Frame")}));
            notify(testsupport::concat({F, "@Motion Sel", n, "2"}));
            notify(testsupport::concat({F, "@Aspect Type", n, aspects[i % 5]}));
            notify(testsupport::concat({F, "@EC Pos Mode", n, "true"}));
            notify(testsupport::concat({F, "@EC Pos", n, std::to_string(i * 3 - 10)}));
            notify(testsupport::concat({F, "@LB Pos Mode", n, (i % 2 ? "true" : "false")}));
            notify(testsupport::concat({F, "@LB Pos", n, std::to_string(i - 5)}));
            notify(testsupport::concat({F, "@Enhancer Mode", n, "true"}));
            for (const char *e : {"Detail Gain", "Limiter", "Crisp", "Level", "Freq", "H/V"})
                notify(testsupport::concat({F, "@", e, n, std::to_string(i % 4)}));
        }
    }
    void expect_ref(const std::string &name)
    {
        draw();
        // The whole 800 by 600 surface is compared and no differing pixel is accepted.
        EXPECT_EQ(swr_page_kit::ref_diff(screen.surface(), 0, 0, 799, 599, name), 0)
            << "the page differs from tests/qx2/refs/" << name << ".png";
    }
    void open_fc(int board1, int board2, const std::string &value)
    {
        // The model and board flags are set before the page is opened. The signal format follows
        // once it is open and has its own tick before the converter answers arrive.
        switcher(64);
        FCBoardExist[0] = board1;
        FCBoardExist[1] = board2;
        ASSERT_EQ(open(0x73320002), 0x73320002u);
        notify(testsupport::concat({F, "@FC Signal Format#", value}));
        tick(10);
        fc_answers();
    }
};

TEST_F(InputScreen, InputPageVariants)
{
    // Type 512 gets the first variant even with a board fitted. On type 64 the second board alone
    // decides between the other two.
    struct Row {
        int model, board2;
        uint32_t row;
        const char *name;
    } rows[] = {{512, 0, 0x73320100, "input100"}, {64, 0, 0x73320200, "input200"},
                {64, 1, 0x73320300, "input300"}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        switcher(r.model);
        FCBoardExist[0] = 1;
        FCBoardExist[1] = r.board2;
        ASSERT_EQ(open(0x73320000), r.row);
        input_answers();
        expect_ref(r.name);
        // The page is left after each variant, so the next one is built anew and not drawn over
        // the last.
        open(0x00110000);
    }
}

TEST_F(InputScreen, FcAdjustUpConversion)
{
    open_fc(1, 0, "4,1,0,0,0,0,0,1,0");
    expect_ref("fcadjust_up");
}

TEST_F(InputScreen, FcAdjustDownConversion)
{
    open_fc(1, 0, "0,2,0,0,0,0,3,2,0");
    expect_ref("fcadjust_down");
}

TEST_F(InputScreen, FcAdjustHdMode)
{
    open_fc(1, 0, "2,1,1,0,0,0,0,1,0");
    expect_ref("fcadjust_hd");
}

TEST_F(InputScreen, FcAdjustUnavailable)
{
    // This value differs from the up-conversion one in its last two fields only.
    open_fc(1, 0, "4,1,0,0,0,0,0,2,1");
    expect_ref("fcadjust_none");
}

TEST_F(InputScreen, FcAdjustTwoBanks)
{
    // The only FC Adjust picture with both boards fitted, which gives the page two banks to choose
    // from.
    open_fc(1, 1, "4,1,0,0,2,0,3,2,0");
    expect_ref("fcadjust_multi");
}

} // namespace
