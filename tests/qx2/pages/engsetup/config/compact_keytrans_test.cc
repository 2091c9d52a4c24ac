// Compact Key Transition Module page: the reads and the 224 subscriptions,
// the bank-row labels from the module rows' banks and Multi Program 2
// sides, the module chosen by row and place, key captions from the
// notifications, Set, Clear, Default and Copy To All Module, the touch
// bands, refused notifications and the locked page.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/config/compact_keytrans.h"
#include "qx2/runtime/dispatch.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <cstdio>
#include <string>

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

} // namespace
