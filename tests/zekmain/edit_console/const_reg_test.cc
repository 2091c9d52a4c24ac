// Constant registers, last marks and device constants through the editor's
// key road: the CNS-R pop-up's pages and cursor, the marks that fill the
// last-marks page and the mark-constant message, and STORE CNST / RECAL
// CNST of the monitored device.
#include <gtest/gtest.h>

#include <string>

#include "tests/zekmain/support/key_console_kit.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/key_common/src_mon_sel.h"

namespace {

constexpr uint16_t kCnsR = 0x1134, kStoreCnst = 0x1183, kRecalCnst = 0x1182;
constexpr uint16_t kUp = 0x103D, kDown = 0x103E, kLeft = 0x103C, kRight = 0x1040;
constexpr uint16_t kTop = 0x10C2, kTop2 = 0x113D, kEnd = 0x10C4, kEnd2 = 0x113E;
constexpr int32_t kAux1 = 13, kUnmounted = 21;

// The eight characters of a register as shown (the last typed digit last).
std::string chars(const _SCRPAD_DATA &r)
{
    std::string s;
    for (int i = SCRPAD_DIGITS - 1; i >= 0; --i)
        s += static_cast<char>(r.scr_data[i]);
    return s;
}

class ConstReg : public key_console_kit::Console {
protected:
    void SetUp() override
    {
        key_console_kit::Console::SetUp();
        keycode_const_reg_reset();
        disp_set_popup_info(DISP_POPUP_TYP_NO);
    }
    void TearDown() override
    {
        keycode_const_reg_set_index(0);
        keycode_const_reg_reset();
        scrpad_data_all_clear();
        key_console_kit::Console::TearDown();
    }
    static int index() { return keycode_const_reg_get_index(); }
    // The field a mark takes: field attribute 2, the default field.
    static uint8_t mark_field()
    {
        _SCRPAD_DATA probe{};
        scrpad_set_attr_fld(&probe, 2);
        return scrpad_get_attr_fld(&probe);
    }
    static UINT popup() { return disp_get_popup_type(); }
};

TEST_F(ConstReg, PopUpRemembersTheRegisterItClosedOn)
{
    key(kCnsR);
    EXPECT_EQ(index(), 1);
    EXPECT_EQ(popup(), static_cast<UINT>(DISP_POPUP_TYP_CNSR));
    keys({kDown, kDown});
    EXPECT_EQ(index(), 3);
    key(DMK_RET);
    EXPECT_EQ(index(), 0);
    EXPECT_EQ(popup(), static_cast<UINT>(DISP_POPUP_TYP_NO));
    key(kCnsR);
    EXPECT_EQ(index(), 3);
    // CNS-R on the open pop-up changes nothing.
    key(kCnsR);
    EXPECT_EQ(index(), 3);
}

TEST_F(ConstReg, PagesAndCursorKeys)
{
    key(kCnsR);
    key(kDown);
    key(kRight);
    EXPECT_EQ(index(), 12);
    EXPECT_EQ(popup(), static_cast<UINT>(DISP_POPUP_TYP_CNSR_LST_M));
    EXPECT_EQ(keycode_const_reg_get_page(), CONST_REG_PAGE_LAST_MARK);
    key(kLeft);
    EXPECT_EQ(index(), 2);
    EXPECT_EQ(popup(), static_cast<UINT>(DISP_POPUP_TYP_CNSR));
    EXPECT_EQ(keycode_const_reg_get_page(), CONST_REG_PAGE_CONST);
    struct Step {
        uint16_t key;
        int index;
    } steps[] = {
        {kTop, 1},  {kUp, 10},  {kDown, 1}, {kEnd, 10}, {kDown, 1}, {kEnd2, 10}, {kTop2, 1},
        {kRight, 12}, {kUp, 16}, {kDown, 12}, {kEnd, 16}, {kTop2, 12}, {kEnd2, 16}, {kRight, 1},
    };
    for (const Step &s : steps) {
        key(s.key);
        EXPECT_EQ(index(), s.index) << std::hex << s.key;
    }
    keycode_const_reg_set_index(18); // refused
    EXPECT_EQ(index(), 1);
}

TEST_F(ConstReg, SettingTheIndexAnswersWhetherItWasTaken)
{
    struct Row {
        int index;
        int answer;
        int after;
    } rows[] = {
        {5, 1, 5}, {17, 1, 17}, {18, 0, 17}, {-1, 0, 17}, {255, 0, 17}, {12, 1, 12}, {0, 1, 0}, {0, 1, 0},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(keycode_const_reg_set_index(r.index), r.answer) << r.index;
        EXPECT_EQ(index(), r.after) << r.index;
    }
}

TEST_F(ConstReg, PadKeysEditTheSelectedRegister)
{
    type("12");
    key(kCnsR);
    EXPECT_EQ(scrpad_get_cnt(&ScrPadData[0]), 0) << "CNS-R clears the pad";
    key(kDown);
    type("345");
    EXPECT_EQ(scrpad_get_num(&ScrPadData[2]), 345);
    EXPECT_EQ(scrpad_get_cnt(&ScrPadData[0]), 0);
}

TEST_F(ConstReg, SixMarksKeepTheLastFiveNewestFirst)
{
    const uint32_t times[] = {0x01000001, 0x01000002, 0x01000003, 0x01000004, 0x01000005, 0xC1808006};
    for (uint32_t i = 0; i < 6; ++i)
        keycode_const_reg_last_mark(static_cast<int32_t>(i + 1), times[i]);
    // The newest masked to valid BCD bits: 0xC1808006 -> 01:00:00:06.
    const char *want[] = {"01000006", "01000005", "01000004", "01000003", "01000002"};
    for (int r = 12; r <= 16; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(chars(ScrPadData[r]), want[r - 12]);
        EXPECT_EQ(scrpad_get_attr_fld(&ScrPadData[r]), mark_field());
        EXPECT_EQ(scrpad_get_attr_lgid(&ScrPadData[r]), 6 - (r - 12));
    }
    // A missing timecode changes nothing.
    keycode_const_reg_last_mark(1, 0xFFFFFFFFu);
    EXPECT_EQ(chars(ScrPadData[12]), "01000006");
}

TEST_F(ConstReg, MarkConstantFillsUserBitsMarksAndTheSelectedRegister)
{
    // An AUX source cannot be marked: nothing at all.
    keycode_const_reg_mark_const(kAux1, 0x01020304, 0x11223344);
    EXPECT_EQ(scrpad_get_cnt(&ScrPadData[11]), 0);
    EXPECT_EQ(scrpad_get_cnt(&ScrPadData[12]), 0);
    EXPECT_EQ(err(), 0);
    // P1 without timecode.
    keycode_const_reg_mark_const(LOGID_P1, 0xFFFFFFFFu, 0x11223344);
    EXPECT_EQ(err_line(), "CANNOT READ TIMECODE");
    EXPECT_EQ(scrpad_get_cnt(&ScrPadData[11]), 0);
    // Pop-up closed: the scratch pad takes the timecode; R1 counts as R.
    keycode_const_reg_mark_const(73, 0x01020304, 0x11223344);
    EXPECT_EQ(err(), 0);
    EXPECT_EQ(chars(ScrPadData[11]), "11223344");
    EXPECT_EQ(scrpad_get_attr_fld(&ScrPadData[11]), 0);
    EXPECT_EQ(scrpad_get_attr_lgid(&ScrPadData[11]), 0);
    EXPECT_EQ(chars(ScrPadData[12]), "01020304");
    EXPECT_EQ(chars(ScrPadData[0]), "01020304");
    EXPECT_EQ(scrpad_get_attr_fld(&ScrPadData[0]), mark_field());
    // On the constants page the selected register takes it.
    key(kCnsR);
    key(kDown);
    keycode_const_reg_mark_const(LOGID_P1, 0x02000000, 0);
    EXPECT_EQ(chars(ScrPadData[2]), "02000000");
    EXPECT_EQ(scrpad_get_attr_lgid(&ScrPadData[2]), static_cast<int32_t>(LOGID_P1));
    // On the last-marks page only the last marks move.
    key(kRight);
    keycode_const_reg_mark_const(LOGID_P1, 0x03000000, 0);
    EXPECT_EQ(chars(ScrPadData[12]), "03000000");
    EXPECT_EQ(chars(ScrPadData[13]), "02000000");
    EXPECT_EQ(chars(ScrPadData[14]), "01020304");
}

TEST_F(ConstReg, DeviceConstantsOfTheMonitoredSource)
{
    // Stored for P1 and recalled into the pad.
    Mon_Sel = LOGID_P1;
    type("1234");
    key(kStoreCnst);
    EXPECT_EQ(scrpad_get_num(&DevCnstReg[LOGID_P1]), 1234);
    key(0x10BB); // CLEAR
    EXPECT_EQ(scrpad_get_cnt(&ScrPadData[0]), 0);
    key(kRecalCnst);
    EXPECT_EQ(scrpad_get_num(&ScrPadData[0]), 1234);
    // An unmounted source keeps nothing.
    Mon_Sel = kUnmounted;
    type("77");
    key(kStoreCnst);
    EXPECT_TRUE(dev_cnst_scrpad_chk(&DevCnstReg[kUnmounted]));
    // An empty pad clears P1's constant, and RECAL CNST then clears the pad.
    Mon_Sel = LOGID_P1;
    scrpad_data_clear(&ScrPadData[0]);
    key(kStoreCnst);
    EXPECT_TRUE(dev_cnst_scrpad_chk(&DevCnstReg[LOGID_P1]));
    type("55");
    key(kRecalCnst);
    EXPECT_TRUE(dev_cnst_scrpad_chk(&ScrPadData[0]));
}

TEST_F(ConstReg, DeviceConstantChecks)
{
    for (int32_t id : {0, 12, 20, 42, 72})
        EXPECT_TRUE(dev_cnst_logid_chk(id)) << id;
    for (int32_t id : {-1, 21, 41, 73, 78})
        EXPECT_FALSE(dev_cnst_logid_chk(id)) << id;
    EXPECT_TRUE(dev_cnst_chk_str_char('0'));
    EXPECT_TRUE(dev_cnst_chk_str_char(' '));
    EXPECT_FALSE(dev_cnst_chk_str_char('A'));
    // A pad holding anything but digits and blanks is not stored.
    _SCRPAD_DATA pad = ScrPadData[0];
    scrpad_set_bcd(&pad, 0x0000ABCD, 0);
    keycode_store_const_exe(&pad, 1);
    EXPECT_TRUE(dev_cnst_scrpad_chk(&DevCnstReg[1]));
    // A recalled constant takes over the pad's error status; status 1 is
    // cleared on the way.
    scrpad_set_bcd(&pad, 0x00001234, 0);
    keycode_store_const_exe(&pad, 1);
    _SCRPAD_DATA target = ScrPadData[0];
    target.scr_err_stat = 1;
    keycode_recal_const_exe(&target, 1);
    EXPECT_EQ(target.scr_err_stat, 0);
    EXPECT_EQ(chars(target), "00001234");
    target.scr_err_stat = 2;
    keycode_recal_const_exe(&target, 1);
    EXPECT_EQ(target.scr_err_stat, 2);
}

} // namespace
