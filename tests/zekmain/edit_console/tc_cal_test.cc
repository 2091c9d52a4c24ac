// The timecode calculator driven as key messages: ARITH, digits, the
// operator keys, the decimal point and ENTER.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "tests/zekmain/support/effect_kit.h"

namespace {

using namespace effect_kit;

// The fixture turns short scripts into key messages, so the tests go through the same dialog
// handling as the panel's keys. The results are read from the scratch pad, the error number and
// the calculator's data: two operands, an operator and an answer.
class TcCal : public Eff {
protected:
    // A script: "d:01000000" digits, "+", "-", "*", "/", ".", "E" (ENTER),
    // "A" (ARITH).
    void run(const std::vector<std::string> &script)
    {
        static const struct {
            const char *item;
            uint16_t code;
        } item_keys[] = {{"A", kArith},       {"+", DMK_PLUS}, {"-", DMK_MINUS}, {"*", DMK_MULTIPLY},
                         {"/", DMK_DIVIDE}, {".", kDot},     {"E", DMK_ENTER}};
        for (const std::string &s : script) {
            // Named keys are looked up first and the rest must start with "d:". An unknown item
            // fails the test but does not stop the script, so later failures may only follow from
            // it.
            const auto *k = std::find_if(std::begin(item_keys), std::end(item_keys),
                                         [&s](const auto &r) { return s == r.item; });
            if (k != std::end(item_keys))
                key(k->code);
            else if (s.rfind("d:", 0) == 0)
                type(s.substr(2));
            else
                ADD_FAILURE() << "bad script item " << s;
        }
    }
};

struct CalRow {
    const char *name;
    std::vector<std::string> script;
    const char *want_pad;
    int want_err;
};

TEST_F(TcCal, EdgeCasesAsKeyScripts)
{
    // Some results worked out: 10 seconds / 4 is 2.5 seconds, shown as 2 seconds 15 frames. 45
    // frames are 1 second 15 frames. 12 hours * 3 is 36 hours, which wraps to 12. 10 seconds *
    // 99999999 is 999999990 seconds; less 11574 whole days, 6390 seconds remain, or 01:46:30:00.
    // That product is 59999999400 fields, more than 32 bits hold, so it must not be cut before the
    // wrap. 10 seconds / 60 seconds is cut down to 0.
    const CalRow rows[] = {
        {"position plus duration", {"A", "d:01000000", "+", "d:00001000", "E"}, "01001000", 0},
        {"position minus duration", {"A", "d:01000000", "-", "d:00001000", "E"}, "00595000", 0},
        {"duration times number", {"A", "d:00001000", "*", "d:3", "E"}, "00003000", 0},
        {"duration divided by number", {"A", "d:00001000", "/", "d:4", "E"}, "00000215", 0},
        {"duration divided by duration with the point",
         {"A", "d:00010000", ".", "/", "d:00001000", "E"},
         "00000006",
         0},
        {"chain without ENTER computes the sum",
         {"A", "d:00000100", "+", "d:00000200", "+"},
         "00000300",
         0},
        {"two digits are frames", {"A", "d:45", "+"}, "00000115", 0},
        {"two digits are frames, then one frame", {"A", "d:45", "+", "d:1", "E"}, "00000116", 0},
        {"one digit is HHMMSSFF from the right", {"A", "d:5", "+", "d:10", "E"}, "00000015", 0},
        {"chain of a quotient reads it as a timecode",
         {"A", "d:00010000", ".", "/", "d:00001000", "+"},
         "00000006",
         0},
        {"after ENTER the next operator starts from the answer",
         {"A", "d:01000000", "+", "d:00001000", "E", "+", "d:00001000", "E"},
         "01002000",
         0},
        {"times wraps within a day", {"A", "d:12000000", "*", "d:3", "E"}, "12000000", 0},
        {"times the largest number wraps within a day", {"A", "d:00001000", "*", "d:99999999", "E"}, "01463000", 0},
        {"divide by a larger duration gives 0", {"A", "d:00001000", ".", "/", "d:00010000", "E"}, "00000000", 0},
    };
    for (const CalRow &r : rows) {
        SCOPED_TRACE(r.name);
        // Pad and dialog are reset for each row, so digits, a point or an error left by one script
        // cannot change the next.
        scrpad_data_all_clear();
        keycode_init_dlg();
        run(r.script);
        EXPECT_EQ(mode(), DLG_MODE_TC_CAL);
        EXPECT_EQ(pad_text(pad()), r.want_pad);
        EXPECT_EQ(err(), r.want_err);
        EXPECT_EQ(pad()->scr_err_stat, 0);
    }
}

// One minute / 10 seconds is the plain number 6. The point typed before the divide key makes the
// second operand a duration, and that makes the answer a number although the pad shows eight
// digits.
TEST_F(TcCal, TheQuotientIsAnEightDigitNumber)
{
    run({"A", "d:00010000", ".", "/", "d:00001000", "E"});
    EXPECT_EQ(pad_text(pad()), "00000006");
    EXPECT_EQ(Tc_Cal_get_type(Tc_Cal_get_ans()), TC_CAL_TYPE_NUM);
    EXPECT_EQ(Tc_Cal_get_num(Tc_Cal_get_ans()), 6);
    EXPECT_EQ(Tc_Cal_get_type(Tc_Cal_get_data2()), TC_CAL_TYPE_DUR);
}

TEST_F(TcCal, DivideByZeroGivesError4AndKeepsTheData)
{
    run({"A", "d:00001000", "/", "d:0"});
    // The snapshot is taken after the divisor is typed, so the comparison covers just what ENTER
    // does. A refused division must not leave a half-written operand or answer behind.
    TC_CAL before = *Tc_Cal_get_cur_Tc_Cal();
    key(DMK_ENTER);
    EXPECT_EQ(err(), DISP_ERROR_MSG_TC_CAL_ENTRY);
    EXPECT_EQ(err_msg(err()), "ENTRY ERROR, INVALID DIVISOR");
    EXPECT_NE(pad()->scr_err_stat, 0);
    EXPECT_EQ(std::memcmp(&before, Tc_Cal_get_cur_Tc_Cal(), sizeof before), 0);
    // The calculation can go on with a valid divisor.
    run({"d:2", "E"});
    EXPECT_EQ(pad_text(pad()), "00000500");
    // A zero duration divisor too.
    scrpad_data_all_clear();
    keycode_init_dlg();
    run({"A", "d:00001000", ".", "/", "d:00000000", "E"});
    EXPECT_EQ(err(), DISP_ERROR_MSG_TC_CAL_ENTRY);
}

TEST_F(TcCal, ASecondEnterDoesNothing)
{
    run({"A", "d:01000000", "+", "d:00001000", "E"});
    TC_CAL before = *Tc_Cal_get_cur_Tc_Cal();
    // A digit after an answer starts a new entry, so the pad holds "5" and not the old answer with
    // a 5 behind it. The following ENTER must not use it as another operand; a calculation goes on
    // from the answer through an operator key.
    run({"d:5", "E"});
    EXPECT_EQ(pad_text(pad()), "5");
    EXPECT_EQ(std::memcmp(&before, Tc_Cal_get_cur_Tc_Cal(), sizeof before), 0);
}

TEST_F(TcCal, EnterWithoutOperatorDoesNothing)
{
    run({"A", "d:01000000", "E"});
    EXPECT_EQ(pad_text(pad()), "01000000");
    EXPECT_EQ(Tc_Cal_get_operator(), TC_CAL_OP_NONE);
}

TEST_F(TcCal, InvalidEntriesGiveError1AndLeaveTheDataAsBefore)
{
    // Each entry has one part out of range: 60 seconds, 99 frames, 25 hours. Eight digits are read
    // as HHMMSSFF, so 99 frames are refused here, while a two-digit entry such as 45 is a frame
    // count and carries into seconds.
    for (const char *digits : {"00006000", "00000099", "25000000"}) {
        SCOPED_TRACE(digits);
        scrpad_data_all_clear();
        keycode_init_dlg();
        run({"A", std::string("d:") + digits});
        // The first operand is read when the operator key is pressed, so a failure there must also
        // leave the operator and the operand types as they were.
        TC_CAL before = *Tc_Cal_get_cur_Tc_Cal();
        key(DMK_PLUS);
        EXPECT_EQ(err(), DISP_ERROR_MSG_SCR_TC_ENTRY);
        EXPECT_EQ(err_msg(err()), "ENTRY ERROR, INVALID TIME");
        EXPECT_EQ(std::memcmp(&before, Tc_Cal_get_cur_Tc_Cal(), sizeof before), 0);
    }
    // A bad second operand at ENTER.
    scrpad_data_all_clear();
    keycode_init_dlg();
    // Here the first operand and the operator are already accepted, and the snapshot includes
    // them: the failing ENTER must keep both.
    run({"A", "d:01000000", "+", "d:00006000"});
    TC_CAL before = *Tc_Cal_get_cur_Tc_Cal();
    key(DMK_ENTER);
    EXPECT_EQ(err(), DISP_ERROR_MSG_SCR_TC_ENTRY);
    EXPECT_EQ(std::memcmp(&before, Tc_Cal_get_cur_Tc_Cal(), sizeof before), 0);
}

TEST_F(TcCal, ARecalledRegisterOf25FramesIsReadIn25Frames)
{
    key(kArith);
    _SCRPAD_DATA *p = pad();
    scrpad_set_bcd(p, 0x01000000, 0);
    // These attributes mark the digits as coming from a source that runs in 25 frames. The
    // calculator has to take the type from them and not from the monitored device.
    scrpad_set_attr_lgid(p, 1);
    scrpad_set_attr_tctype(p, TC_TYPE_25);
    key(DMK_PLUS);
    EXPECT_EQ(Tc_Cal_get_pos(Tc_Cal_get_data1())->tctype, TC_TYPE_25);
    // One hour is six times ten minutes in the 25 frame type, 180000 fields. Read in a 30 frame
    // type the same digits would give 216000.
    EXPECT_EQ(Tc_Cal_get_pos(Tc_Cal_get_data1())->tcfield, 6 * TcGetInfField(TCINF_10M, TC_TYPE_25));
    // The digits stay; only the source attribute goes.
    EXPECT_EQ(pad_text(p), "01000000");
    EXPECT_EQ(scrpad_get_attr_lgid(p), LOGID_PGM_MAX);
    // 24 is the highest frame number at 25 frames, so the sum shows it without a carry into the
    // seconds.
    run({"d:00000024", "E"});
    EXPECT_EQ(pad_text(p), "01000024");
}

TEST_F(TcCal, OpeningSetsTheDialogThePopUpAndClearsTheSign)
{
    // A minus sign and an operator are left over on purpose, so the checks below show that opening
    // clears them and do not pass just because nothing was set.
    scrpad_set_sign(pad(), SCRPAD_SIGN_MINUS);
    Tc_Cal_set_operator(TC_CAL_OP_CROSS);
    key(kArith);
    EXPECT_EQ(mode(), DLG_MODE_TC_CAL);
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(disp_get_popup_type(), DISP_POPUP_TYP_TC_CALC);
    EXPECT_EQ(row(), DISP_FUNC_KEY_EFF_TYPE);
    EXPECT_EQ(pad()->sign, SCRPAD_SIGN_NONE);
    EXPECT_EQ(Tc_Cal_get_operator(), TC_CAL_OP_NONE);
    EXPECT_EQ(Tc_Cal_get_type(Tc_Cal_get_data1()), TC_CAL_TYPE_NONE);
    EXPECT_EQ(Tc_Cal_get_type(Tc_Cal_get_data2()), TC_CAL_TYPE_NONE);
    EXPECT_EQ(Tc_Cal_get_type(Tc_Cal_get_ans()), TC_CAL_TYPE_NONE);
}

// The types of both operands and of the answer are settled as soon as the operator key is pressed,
// before the second operand is typed. Position plus duration gives a position; duration divided by
// duration gives a number.
TEST_F(TcCal, OperandTypesFollowTheOperator)
{
    struct Row {
        const char *op;
        bool dot;
        uint8_t d1, d2, ans;
    };
    const Row rows[] = {
        {"+", false, TC_CAL_TYPE_POS, TC_CAL_TYPE_DUR, TC_CAL_TYPE_POS},
        {"-", false, TC_CAL_TYPE_POS, TC_CAL_TYPE_DUR, TC_CAL_TYPE_POS},
        {"*", false, TC_CAL_TYPE_DUR, TC_CAL_TYPE_NUM, TC_CAL_TYPE_DUR},
        {"/", false, TC_CAL_TYPE_DUR, TC_CAL_TYPE_NUM, TC_CAL_TYPE_DUR},
        {"/", true, TC_CAL_TYPE_DUR, TC_CAL_TYPE_DUR, TC_CAL_TYPE_NUM},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.op << (r.dot ? " with point" : ""));
        scrpad_data_all_clear();
        keycode_init_dlg();
        run({"A", "d:00001000"});
        // The point has to come before the divide key, because that key chooses between a number
        // and a duration as divisor.
        if (r.dot)
            key(kDot);
        run({r.op});
        EXPECT_EQ(Tc_Cal_get_type(Tc_Cal_get_data1()), r.d1);
        EXPECT_EQ(Tc_Cal_get_type(Tc_Cal_get_data2()), r.d2);
        EXPECT_EQ(Tc_Cal_get_type(Tc_Cal_get_ans()), r.ans);
        EXPECT_EQ(pad()->dot.dot_data_f, 0); // the point is cleared
        EXPECT_EQ(pad_text(pad()), "00001000");
    }
}

TEST_F(TcCal, FunctionKeysActAsWithNoDialogOpen)
{
    // A cut effect is set up first so that F9 has something to act on. The key then opens its own
    // dialog and the calculator is left.
    effect(DM_EFF_CUT, 1, kNone);
    key(kArith);
    key(DMK_F9);
    EXPECT_EQ(mode(), DLG_MODE_BKGD_C_SRC);
}

TEST_F(TcCal, OtherKeysAreIgnoredInTheCalculator)
{
    run({"A", "d:01000000", "+"});
    TC_CAL before = *Tc_Cal_get_cur_Tc_Cal();
    // The keys go straight to the calculator's handler, so only its own reaction is tested and not
    // what other dialogs would do with them.
    keycode_dlgmod_tc_calculation(DMK_CUT);
    keycode_dlgmod_tc_calculation(0x1041);
    EXPECT_EQ(std::memcmp(&before, Tc_Cal_get_cur_Tc_Cal(), sizeof before), 0);
}

// A quotient that is used further is read by its decimal digits as HHMMSSFF: 6 becomes 6 frames,
// or 12 fields. Not every number can be read so, and the conversion then returns -1.
TEST_F(TcCal, NumbersOfAQuotientOutsideATimecodeAreRefused)
{
    TCDUR d{};
    EXPECT_EQ(Tc_Cal_chg_num_field(6, &d), 0);
    EXPECT_EQ(d.tcfield, 12);
    EXPECT_EQ(Tc_Cal_chg_num_field(99, &d), -1);       // 99 frames
    EXPECT_EQ(Tc_Cal_chg_num_field(6000, &d), -1);     // 60 seconds
    // This is the first number with nine digits, one more than HHMMSSFF has room for.
    EXPECT_EQ(Tc_Cal_chg_num_field(100000000u, &d), -1);
}

} // namespace
