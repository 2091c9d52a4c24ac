// The first generation's Freeze and Composite pages: the newer pages'
// button commands by channel and pair, the greying from the processors'
// reports (Field by the first switcher's active line, Store by the free
// registers), and the store of the frozen picture with its name checks.
#include "qx2/draw/window.h"
#include "qx2/draw/window_kinds.h"
#include "qx2/framemem/a_fm.h"
#include "qx2/framemem/pc_fm.h"
#include "qx2/framemem/pc_fm_local.h"
#include "qx2/framemem/pc_fm2_still.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fm_kit.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class FmEditPages : public fm_kit::FmTest {
protected:
    void SetUp() override
    {
        FmTest::SetUp();
        DEV_Swr[0].active_line = 4;
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_MySwrMax = 1;
        SYS_StoreFree = 100;
    }
    void TearDown() override
    {
        Window_Reset();
        FmTest::TearDown();
        DEV_Swr[0] = {};
        DEV_MySwr[0] = nullptr;
        SYS_MySwrMax = 0;
        SYS_StoreFree = 0;
    }
    void freeze()
    {
        show_fm(fm_fmem_edit_freeze, 0x21210000, bt_fmem_edit_freeze, nullptr, NB_Non, &pc_fmem_edit_freeze);
    }
    void composite()
    {
        show_fm(fm_fmem_edit_composite, 0x21220000, bt_fmem_edit_composite, nullptr, NB_Non,
                &pc_fmem_edit_composite);
    }
    void inputadj()
    {
        show_fm(fm_fmem_edit_composite_inputadj, 0x21220001, bt_fmem_edit_composite_inputadj, nullptr, NB_Non,
                &pc_fmem_edit_composite_inputadj);
    }
    static std::string path(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        return b ? b->command[0] : "(none)";
    }
    static int greyed(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        return b ? b->state : -1;
    }
    static void press(const char *p) { SendMessage(LMSG_BTNSEL, MsgArg(p), MsgArg("*"), 0, 0); }
    // Output pair `pair` (0-3) shown, its second channel chosen when odd.
    static void channel(int ch, bool pair)
    {
        static const char *const kPairs[4] = {"FM1&2", "FM3&4", "FM5&6", "FM7&8"};
        notify(std::string("Frame Mem@Recall@Recall Thumbnail@Select#") + kPairs[ch / 2]);
        notify(std::string("Frame Mem@Recall@Recall Thumbnail@Pair#") + (pair ? "true" : "false"));
        SendMessage(LMSG_FMSELCHANGE, ch, 0, 0, 0);
    }
    // The lines of a store: its pause lines stay in the program's queue,
    // which is worked until it is empty.
    Lines drained()
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(testsupport::kWaitMs);
        while (Net_QueuedLines() > 0 && std::chrono::steady_clock::now() < end)
            Net_SendCommandQueue();
        EXPECT_EQ(Net_QueuedLines(), 0);
        return sent();
    }
};

TEST_F(FmEditPages, ButtonsCarryTheNewerPagesCommandsForTheChannel)
{
    struct Case {
        int channel;
        bool pair;
        int P, p;
    } cases[] = {{0, false, 1, 1}, {1, false, 2, 2}, {3, true, 1, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << c.channel << " pair " << c.pair);
        freeze();
        channel(c.channel, c.pair);
        std::string P = std::to_string(c.P), p = std::to_string(c.p);
        EXPECT_EQ(path(17), "Frame Mem@Edit@Freeze@Freeze Enable@PROC" + P);
        EXPECT_EQ(path(33), "Frame Mem@Edit@Freeze@Video Process@PROC" + p);
        EXPECT_EQ(path(49), "Frame Mem@Edit@Freeze@Freeze@Frame@PROC" + P);
        EXPECT_EQ(path(53), "LOCAL@Frame Memory@Edit@Freeze@Store");
        EXPECT_EQ(BT_Find(54), nullptr) << "no Freeze & Store";
        composite();
        channel(c.channel, c.pair);
        EXPECT_EQ(path(17), "Frame Mem@Edit@Composite@Edit Enable@PROC" + P);
        EXPECT_EQ(path(19), "Frame Mem@Edit@Composite@Frgd Color@PROC" + p);
        EXPECT_EQ(path(53), "LOCAL@Frame Memory@Edit@Composite@Store");
    }
    // The sub-page jumps of the composite pages.
    struct Jump {
        const ButtonDef *table;
        int id;
        const char *to;
    } jumps[] = {{bt_fmem_edit_composite, 21, "#21220001"},
                 {bt_fmem_edit_composite, 22, "#21220002"},
                 {bt_fmem_edit_composite_ptrnadj, 17, "#21220003"}};
    for (const Jump &j : jumps) {
        const ButtonDef *b = j.table;
        while (b->id && b->id != j.id)
            b++;
        EXPECT_STREQ(b->command[0], j.to) << j.id;
    }
    // The mask link moves the Box Mask to PROC1.
    freeze();
    channel(1, false);
    notify("Frame Mem@Edit@Freeze@Mask Link#true");
    EXPECT_EQ(path(35), "Frame Mem@Edit@Freeze@Box Mask@PROC1");
    EXPECT_EQ(pcfm::FreezeMaskLink, 1);
    // The enable button sends its own command only.
    sent();
    touch((112 + 196) / 2, (272 + 337) / 2);
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Edit@Freeze@Freeze Enable@PROC2#true"});
}

TEST_F(FmEditPages, GreyingFollowsTheReportsOfTheCurrentProcessor)
{
    freeze();
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
    EXPECT_EQ(greyed(49), 0);
    EXPECT_EQ(greyed(51), 1);
    EXPECT_EQ(greyed(53), 1);
    notify("Frame Mem@Edit@Freeze@Freeze@Frame@PROC1#true");
    EXPECT_EQ(greyed(51), 0);
    EXPECT_EQ(greyed(53), 0);
    notify("Frame Mem@Edit@Freeze@Freeze@Undo@PROC1#true");
    EXPECT_EQ(greyed(52), 0);
    // The other processor's report does not grey this one's buttons.
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC2#false");
    EXPECT_EQ(greyed(49), 0);
    // A processor number other than 1 or 2 is refused.
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC3#false");
    notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC#false");
    EXPECT_EQ(greyed(49), 0);
    EXPECT_NE(log().find("is neither 1 nor 2"), std::string::npos);
    // A pair store needs two free registers.
    SYS_StoreFree = 1;
    notify("Frame Mem@Edit@Freeze@Freeze@Frame@PROC1#true");
    EXPECT_EQ(greyed(53), 0);
    channel(0, true);
    EXPECT_EQ(greyed(53), 1);
    // Field freeze: not on the active-line codes 3 and 5.
    for (int line : {3, 5, 6}) {
        DEV_Swr[0].active_line = line;
        notify("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
        EXPECT_EQ(greyed(50), line == 6 ? 0 : 1) << line;
    }
    // Composite: the colour follows the enable; Ext Key only in pair mode.
    composite();
    channel(0, false);
    notify("Frame Mem@Edit@Composite@Edit Enable@PROC1#false");
    EXPECT_EQ(greyed(19), 1);
    EXPECT_EQ(greyed(34), 1);
    notify("Frame Mem@Edit@Composite@Edit Enable@PROC1#true");
    EXPECT_EQ(greyed(19), 0);
    channel(0, true);
    EXPECT_EQ(greyed(34), 0);
}

TEST_F(FmEditPages, InputAdjustStoresWithoutFreeRegistersAndEndsInStoreRegisterFull)
{
    bank(2);
    reg(1, "Ma");
    reg(2, "Mb");
    SYS_StoreFree = 0;
    inputadj();
    notify("Frame Mem@Edit@Composite@Edit Enable@PROC1#true");
    notify("Frame Mem@Edit@Freeze@Freeze@Frame@PROC1#true");
    EXPECT_EQ(greyed(53), 0);
    sent();
    press("LOCAL@Frame Memory@Edit@Composite@Store");
    ASSERT_EQ(GetWindow(), 3);
    EXPECT_EQ(InputMax, 8);
    Window_Reset();
    EXPECT_EQ(pcfm::freeze_store_exec("new"), 1);
    EXPECT_EQ(GetWindow(), 4);
    EXPECT_STREQ(popup::Caption, "Store");
    EXPECT_TRUE(drained().empty());
}

TEST_F(FmEditPages, StoreOnProc2SendsTheThumbnailDeletionThePauseAndTheStore)
{
    bank(8);
    freeze();
    channel(1, false);
    sent();
    press("LOCAL@Frame Memory@Edit@Freeze@Store");
    ASSERT_EQ(GetWindow(), 3);
    EXPECT_STREQ(Input, "image001");
    WinTextFn ok = reinterpret_cast<WinTextFn>(popup::OKFunc);
    ASSERT_NE(ok, nullptr);
    Window_Reset();
    ok("abc");
    EXPECT_EQ(drained(), (Lines{"put Frame Mem@File@Delete Thumbnail@Single#Mabc",
                                "put Frame Mem@Edit@Freeze@StoreV3#Mabc,,0"}));
    // PROC1 and a pair: ",0,0", a pair deletes both names' thumbnails.
    channel(0, false);
    sent();
    EXPECT_EQ(pcfm::freeze_store_exec("d"), 0);
    EXPECT_EQ(drained(), (Lines{"put Frame Mem@File@Delete Thumbnail@Single#Md",
                                "put Frame Mem@Edit@Freeze@StoreV3#Md,0,0"}));
    channel(1, true);
    sent();
    EXPECT_EQ(pcfm::freeze_store_exec("e"), 0);
    EXPECT_EQ(drained(), (Lines{"put Frame Mem@File@Delete Thumbnail@Single#Me",
                                "put Frame Mem@File@Delete Thumbnail@Single#Se",
                                "put Frame Mem@Edit@Freeze@StoreV3#Me,0,0"}));
}

TEST_F(FmEditPages, StoreRefusesTakenEmptyAndOverlongNamesAndAFullStore)
{
    bank(3);
    reg(1, "Mabc");
    reg(2, "Sonly");
    freeze();
    sent();
    // "The file exists already..." (1), "Empty..." (-1); nothing is sent.
    struct Case {
        const char *name;
        bool pair;
        int result;
        const char *caption;
    } cases[] = {
        {"abc", false, 1, "Invalid Name"}, {"", false, -1, "Invalid Name"}, {"\x01", false, -1, "Invalid Name"},
        {"only", true, 1, "Invalid Name"}, {"x", true, 1, "Store"}, // one register free, a pair needs two
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        channel(0, c.pair);
        sent();
        Window_Reset();
        EXPECT_EQ(pcfm::freeze_store_exec(c.name), c.result);
        EXPECT_EQ(GetWindow(), 4);
        EXPECT_STREQ(popup::Caption, c.caption);
    }
    Window_Reset();
    EXPECT_EQ(pcfm::freeze_store_exec("abcdefghijk"), -1);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_TRUE(drained().empty());
    // A single channel stores where only the sub name is taken.
    channel(0, false);
    sent();
    EXPECT_EQ(pcfm::freeze_store_exec("only"), 0);
    EXPECT_EQ(drained().back(), "put Frame Mem@Edit@Freeze@StoreV3#Monly,0,0");
}

} // namespace
