// Compact Key Transition Module page: the reads and the 224 subscriptions,
// the bank-row labels from the module rows' banks and Multi Program 2
// sides, the module chosen by row and place, key captions from the
// notifications, Set, Clear, Default and Copy To All Module, the touch
// bands, refused notifications, the locked page, and the pictures of the
// buttons kept inside their rectangles and frames.
#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/config/compact_keytrans.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/swr_page_kit.h"
#include "tests/qx2/support/walk_stack.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

constexpr uint32_t kCt = 0x73210025;
const std::string kCT = "Engineering Setup@Panel@Config@Program Button@Compact Key Transition Module";
const std::string kLocal = "LOCAL@" + kCT;

class CompactKeyTransPage : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        Compact_BankSelect_BtnSel = Compact_ModuleSelect_BtnSel = Compact_KeyTrans_ListSel = 0;
    }
    void open_ct()
    {
        switcher(64);
        ASSERT_EQ(open(kCt), kCt);
        sent();
    }
    void key(const char *mk, const char *value) { notify(kCT + "@" + mk + "#" + value); }
    void tap_bank(int i) { touch(i < 4 ? 112 + 70 * i + 30 : 406 + 70 * (i - 4) + 30, 140); }
    void tap_place(int p) { touch(112 + 70 * p + 30, 225); }
    void tap_key(int k)
    {
        const int xs[8] = {112, 170, 112, 170, 286, 344, 286, 344}, ys[8] = {284, 284, 354, 354, 284, 284, 354, 354};
        touch(xs[k] + 23, ys[k] + 23);
    }
    void list(int r)
    {
        LS_SetNowLine(1, r);
        SendMessage(LMSG_LISTSEL, 1, r, 0, 0);
    }
    Lines puts() { return with_verbs(sent(), {"put"}); }
    static size_t prefixed(const Lines &lines, const std::string &prefix)
    {
        size_t n = 0;
        for (const std::string &l : lines)
            n += l.rfind(prefix, 0) == 0;
        return n;
    }
    static std::string label(int row)
    {
        char out[90];
        compact_bank_label(row, out, sizeof out);
        return out;
    }
};

TEST_F(CompactKeyTransPage, CreationReadsTheRowsAndSubscribesEveryKey)
{
    switcher(64);
    ASSERT_EQ(open(kCt), kCt);
    Lines lines = sent();
    for (const char *row : {"1st Row", "2nd Row", "3rd Row", "4th Row"}) {
        EXPECT_TRUE(has(lines, std::string("read Engineering Setup@Panel@Config@M/E Assign@") + row));
        EXPECT_TRUE(has(lines, std::string("read Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@") + row));
    }
    EXPECT_EQ(prefixed(lines, "add " + kCT + "@"), 224u);
    EXPECT_TRUE(has(lines, "add " + kCT + "@00@0"));
    EXPECT_TRUE(has(lines, "add " + kCT + "@27@7"));
    const char *names[5] = {"WIPE", "VQE", "MIX", "CUT", "K-SS 3/4"};
    for (int r = 0; r < 5; r++) {
        EXPECT_STREQ(LS_GetData(1, 0, r), std::to_string(r + 1).c_str());
        EXPECT_STREQ(LS_GetData(1, 1, r), names[r]);
    }
    EXPECT_EQ(label(4), "Ext1");
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    lines = sent();
    EXPECT_EQ(prefixed(lines, "remove " + kCT + "@"), 224u);
    EXPECT_TRUE(has(lines, "remove " + kCT + "@27@7"));
}

TEST_F(CompactKeyTransPage, BankRowLabels)
{
    mp2(0, true); // M/E-1 in Multi Program 2
    follow_page_request();
    open_ct();
    const std::string me = "Engineering Setup@Panel@Config@M/E Assign@";
    const std::string ms = "Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@";
    notify(me + "1st Row#M/E-1");
    notify(ms + "1st Row#Main");
    notify(me + "2nd Row#P/P");
    notify(me + "3rd Row#M/E-3");
    notify(me + "4th Row#No Assign");
    EXPECT_EQ(label(0), "1st Row\n(M/E1 M)");
    EXPECT_EQ(label(1), "2nd Row\n   (P/P)");
    EXPECT_EQ(label(2), "3rd Row\n  (M/E3)");
    EXPECT_EQ(label(3), "4th Row\n");
    notify(ms + "1st Row#Sub");
    EXPECT_EQ(label(0), "1st Row\n(M/E1 S)");
    notify(ms + "1st Row#Main&Sub");
    EXPECT_EQ(label(0), "1st Row\n  (M/E1)");
    notify(me + "1st Row#M/E-7"); // no bank: kept
    notify(ms + "1st Row#Both");
    EXPECT_EQ(label(0), "1st Row\n  (M/E1)");
}

TEST_F(CompactKeyTransPage, SetOnTheChosenModuleAndKey)
{
    open_ct();
    tap_bank(5);  // Ext2
    tap_place(2); // 3rd
    tap_key(4);
    list(2); // MIX
    EXPECT_EQ(Compact_KeyTrans_BtnSel, 4);
    EXPECT_EQ(NB_GetVar(1), 3);
    sent();
    press((kLocal + "@Set").c_str());
    press((kLocal + "@Clear").c_str());
    press((kLocal + "@Default").c_str());
    EXPECT_EQ(puts(), (Lines{"put " + kCT + "@22@4#MIX", "put " + kCT + "@22@4#NO ASSIGN", "put " + kCT + "@22@Default#NO ASSIGN"}));
    EXPECT_EQ(Compact_KeyTrans_BtnSel, 0);
    SendMessage(LMSG_KNOBVAR, 1, 5, 0, 0);
    EXPECT_EQ(Compact_KeyTrans_ListSel, 4);
    press((kLocal + "@Set").c_str());
    EXPECT_EQ(puts(), Lines{"put " + kCT + "@22@0#K-SS 3/4"});
}

TEST_F(CompactKeyTransPage, CaptionsFollowTheSelectedModule)
{
    open_ct();
    key("05@1", "VQE");
    key("00@1", "K-SS 3/4");
    key("00@2", "SPARE"); // no function: empty
    EXPECT_STREQ(Compact_KeyTrans_BtnNo[5][1].caption, "VQE");
    EXPECT_STREQ(Compact_KeyTrans_BtnNo[0][1].caption, "K-SS\n  3/4");
    EXPECT_STREQ(Compact_KeyTrans_BtnNo[0][2].caption, "");
    for (const char *bad : {"28@1", "00@8", "0@1", "000@1", "00@-1", "-1@1", "00@1x", "ab@1", "00#1"})
        key(bad, "WIPE");
    EXPECT_STREQ(Compact_KeyTrans_BtnNo[0][1].caption, "K-SS\n  3/4");
    EXPECT_NE(log().find("compact key transition: item \"28@1\" refused"), std::string::npos);
    // Switching the row to the 2nd row, 2nd place: module 5.
    tap_bank(1);
    tap_place(1);
    EXPECT_EQ(4 * Compact_BankSelect_BtnSel + Compact_ModuleSelect_BtnSel, 5);
}

TEST_F(CompactKeyTransPage, TouchBands)
{
    open_ct();
    tap_key(3);
    EXPECT_EQ(Compact_KeyTrans_BtnSel, 3);
    touch(400, 225); // the place band, no place button
    EXPECT_EQ(Compact_ModuleSelect_BtnSel, 0);
    EXPECT_EQ(Compact_KeyTrans_BtnSel, 3);
    touch(130, 190); // between the bands: the keys are tested, none hit
    EXPECT_EQ(Compact_KeyTrans_BtnSel, 3);
    touch(390, 140); // the bank band between buttons
    EXPECT_EQ(Compact_BankSelect_BtnSel, 0);
}

TEST_F(CompactKeyTransPage, CopyToAllModuleSends224Puts)
{
    open_ct();
    tap_bank(2);
    tap_place(1); // module 9
    const char *values[8] = {"WIPE", "VQE", "MIX", "CUT", "K-SS 3/4", "NO ASSIGN", "MIX", "WIPE"};
    for (int k = 0; k < 8; k++)
        key(("09@" + std::to_string(k)).c_str(), values[k]);
    key("09@7", "anything"); // empty caption: copied as NO ASSIGN
    sent();
    press((kLocal + "@Copy To All Module").c_str());
    Lines p = puts();
    ASSERT_EQ(p.size(), 224u);
    EXPECT_EQ(p[0], "put " + kCT + "@00@0#WIPE");
    EXPECT_EQ(p[4], "put " + kCT + "@00@4#K-SS 3/4");
    EXPECT_EQ(p[5], "put " + kCT + "@00@5#NO ASSIGN");
    EXPECT_EQ(p[7], "put " + kCT + "@00@7#NO ASSIGN");
    EXPECT_EQ(p[223], "put " + kCT + "@27@7#NO ASSIGN");
}

TEST_F(CompactKeyTransPage, LockedPageNeitherSelectsNorWrites)
{
    lock_file(root, {kCt});
    switcher(64);
    ASSERT_EQ(open(kCt), kCt);
    for (int id : {49, 50, 51, 53})
        EXPECT_EQ(bt_state(id), 1) << id;
    tap_bank(3);
    tap_key(2);
    EXPECT_EQ(Compact_BankSelect_BtnSel, 0);
    EXPECT_EQ(Compact_KeyTrans_BtnSel, 0);
}

// The page's buttons: the seven bank rows, the four places and the eight
// keys.
const std::vector<walk_stack::ButtonRect> kButtons = {
    {112, 116, 176, 162}, {182, 116, 246, 162}, {252, 116, 316, 162}, {322, 116, 386, 162}, {406, 116, 470, 162},
    {476, 116, 540, 162}, {546, 116, 610, 162}, {112, 202, 176, 248}, {182, 202, 246, 248}, {252, 202, 316, 248},
    {322, 202, 386, 248}, {112, 284, 158, 330}, {170, 284, 216, 330}, {112, 354, 158, 400}, {170, 354, 216, 400},
    {286, 284, 332, 330}, {344, 284, 390, 330}, {286, 354, 332, 400}, {344, 354, 390, 400},
};

// Every button shows its picture inside its own rectangle: nothing of it
// lies just right of or below the rectangle, where the neighbour's gap,
// the bank frames and the key group frames are, and no picture crosses a
// frame's line; with the pictures of the outer buttons lit too.
TEST_F(CompactKeyTransPage, PicturesStayInsideTheirButtonsAndFrames)
{
    const PageTable *row = SearchPageTable_Free_ALL(0, kCt);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(G_PSELs_off, nullptr);
    auto check = [&](const char *what) {
        // Beside a button: the background, a white key frame or key
        // number, or the bank frames' colour.
        const std::vector<std::string> faults =
            walk_stack::button_faults(*row, screen.surface(), kButtons, {0x100E18, 0xFFFFFF, 0x3C5096});
        EXPECT_TRUE(faults.empty()) << what << ": " << ::testing::PrintToString(faults);
    };
    open_ct();
    tick();
    check("as created");
    // The picture's top-left corner shows on every key, lit and off.
    for (int k = 0; k < 8; k++)
        EXPECT_TRUE(menu_kit::picture_at(screen, k ? "PSELs_off" : "PSELs_on", kButtons[11 + k].left,
                                         kButtons[11 + k].top, 12, 12))
            << "key " << k;
    // Lit and redrawn one by one: Ext3, the 4th place, key 1 and then
    // key 0 again (drawn over its neighbour), key 5 and key 7 of the right
    // column.
    tap_bank(6);
    tap_place(3);
    tap_key(1);
    tap_key(0);
    check("Ext3, 4th place, key 0 redrawn");
    tap_key(5);
    check("key 5");
    tap_key(7);
    check("key 7");
    EXPECT_TRUE(menu_kit::picture_at(screen, "PSELm_on", 546, 116, 12, 12));
    EXPECT_TRUE(menu_kit::picture_at(screen, "PSELs_on", 344, 354, 12, 12));
    // The whole key picture, put at key 7, reaches over its group's frame.
    TDL_PutS(344, 354, G_PSELs_off);
    EXPECT_FALSE(walk_stack::layout_faults(*row, screen.surface()).empty());
}

} // namespace
