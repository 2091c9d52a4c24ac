// The key-assignment console: opening it from the initial settings' ASSIGN
// KEY page, the console keys that never become the target, the cursor over
// the function lists, assigning a function or the clear code to the target
// key (into the work copy and to the panel), the counts of keys per
// function, and RET and CANCEL back to the initial-settings console.
#include <gtest/gtest.h>

#include <vector>

#include "tests/zekmain/support/init_kit.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/system/zek_sys.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint16_t kInit = 0x1081;
constexpr uint8_t kTargetKey = 0x10; // a key of no console use in state 0

class AssignKey : public init_kit::InitFixture {
protected:
    void SetUp() override
    {
        init_kit::InitFixture::SetUp();
        kbd_ = g_zek_kbd_id;
        g_zek_kbd_id = 0;
        zek_setup_set_error_beep(zek_setup_get_cur_setup_data(), 1);
        open(init_console_kit::F3, 1);
        sent();
    }
    void TearDown() override
    {
        g_zek_kbd_id = kbd_;
        keycode_set_cons_mode(CONS_MODE_DM);
        init_kit::InitFixture::TearDown();
    }
    // A key message of keyboard state `state` and key number `keynum` that
    // gives `code`.
    static void press(uint16_t code, uint8_t state, uint8_t keynum)
    {
        uint8_t d[5] = {uint8_t(code >> 8), uint8_t(code), 0, state, keynum};
        recieve_pip_zek2001(7, d);
    }
    // A console key of keyboard 0 (state 0, key 0x53) giving `code`.
    static void console(uint16_t code) { press(code, 0, 0x53); }
    static ASN_KEY_DTB &a() { return asn_key_dtb; }
    static void set(uint8_t state, uint8_t keynum, uint16_t code)
    {
        zek_init_set_key_data(keycode_initmod_get_work_init_data(), 0, state, keynum, code);
    }
    static uint16_t at(uint8_t state, uint8_t keynum)
    {
        return zek_init_get_key_data(keycode_initmod_get_work_init_data(), 0, state, keynum);
    }
    // No key of keyboard 0 gives `code` in the work copy.
    static void remove_everywhere(uint16_t code)
    {
        for (uint8_t s = 0; s < 4; ++s)
            for (uint8_t k = 1; k <= 98; ++k)
                if (at(s, k) == code)
                    set(s, k, 0xFFFF);
    }
    std::vector<int> beeps()
    {
        std::vector<int> out;
        for (const Bytes &b : messages(sent(), 0x2003, 0x8003))
            out.push_back(b.empty() ? -1 : b[0]);
        return out;
    }
    static int position(int category, uint16_t code)
    {
        for (int i = 0; i < ASN_KEY_LIST_MAX; ++i)
            if (asn_key_lst[category][i] == code)
                return i;
        return -1;
    }
    int kbd_ = 0;
};

TEST_F(AssignKey, ListsHoldEveryCategoryInOrder)
{
    const int counts[ASN_KEY_CATEGORY_MAX] = {71, 66, 49, 44, 105, 19};
    for (int c = 0; c < ASN_KEY_CATEGORY_MAX; ++c) {
        int n = 0;
        while (n < ASN_KEY_LIST_MAX && asn_key_lst[c][n] != 0xFFFF)
            ++n;
        EXPECT_EQ(n, counts[c]) << c;
        for (int i = n; i < ASN_KEY_LIST_MAX; ++i)
            EXPECT_EQ(asn_key_lst[c][i], 0xFFFF) << c << " " << i;
    }
    // First, last and range rows of the table.
    const struct {
        int category, pos;
        uint16_t code;
    } rows[] = {
        {0, 0, 0x1050},  {0, 70, 0x103D},  {0, 36, 0x1081},  {1, 0, 0x1116},  {1, 65, 0x101A},
        {2, 0, 0x1139},  {2, 48, 0x11F6},  {3, 0, 0x106B},   {3, 43, 0x108D}, {4, 0, 0x111E},
        {4, 2, 0x11C0},  {4, 9, 0x11C7},   {4, 104, 0x11B7}, {4, 40, 0x1074}, {5, 0, 0x11C8},
        {5, 8, 0x1181},  {5, 18, 0x11EF},
    };
    for (const auto &r : rows)
        EXPECT_EQ(asn_key_lst[r.category][r.pos], r.code) << r.category << " " << r.pos;
}

TEST_F(AssignKey, OpensOnTheWorkCopy)
{
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_ASSIGNKEY);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_ASSIGN_KEY);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_ASSIGN_KEY);
    EXPECT_EQ(disp_get_func(), UINT(DISP_FUNC_KEY_ASSIGN_KEY));
    EXPECT_EQ(a().keyboard, 0);
    EXPECT_EQ(a().p_init, work());
    EXPECT_EQ(a().category, 0);
    EXPECT_EQ(a().cursor, 0);
    EXPECT_EQ(a().target.keynum, 0);
    EXPECT_EQ(a().target.status, 4);
    EXPECT_EQ(get_asn_key_dtb_keycode(), 0xFFFF);
    for (int i = 0; i < ASN_KEY_LIST_MAX; ++i) {
        const uint16_t code = asn_key_lst[0][i];
        EXPECT_EQ(a().attribute[0][i], code == 0xFFFF ? 255 : get_asn_key_count(code)) << i;
    }
}

TEST_F(AssignKey, EnterWithoutATargetBeeps)
{
    const ZEK_INIT_KEY before = work()->Key_Data;
    console(0x102A);
    EXPECT_EQ(beeps(), (std::vector<int>{3}));
    EXPECT_EQ(std::memcmp(&before, &work()->Key_Data, sizeof before), 0);
}

TEST_F(AssignKey, EnterAssignsTheFunctionUnderTheCursor)
{
    press(0x1234, 2, kTargetKey);
    EXPECT_EQ(a().target.keynum, kTargetKey);
    EXPECT_EQ(get_asn_key_dtb_keycode(), 0x1234);
    console(0x1058); // F6 EDL
    console(0x103E); // DOWN: APPEND
    ASSERT_EQ(get_asn_key_lst_keycode(), 0x1036);
    sent();
    console(0x102A);
    EXPECT_EQ(at(2, kTargetKey), 0x1036);
    EXPECT_EQ(get_asn_key_dtb_keycode(), 0x1036);
    EXPECT_EQ(a().state, 2);
    EXPECT_EQ(a().attribute[3][1], get_asn_key_count(0x1036));
    // The entry reached the panel at once.
    EXPECT_EQ(messages(sent(), 0x2007, 0x8002), (std::vector<Bytes>{{0, 2, 1, kTargetKey, 0x10, 0x36}}));
    // The current settings are not touched until RET.
    EXPECT_NE(zek_init_get_key_data(zek_init_get_cur_init_data(), 0, 2, kTargetKey), 0x1036);
}

TEST_F(AssignKey, UndefinedGivesTheFactoryCodeToFunctionKeysOfState1)
{
    for (uint8_t k = 0x53; k <= 0x5C; ++k) {
        SCOPED_TRACE(k);
        set(1, k, 0x1018);
        press(0x1018, 1, k);
        ASSERT_EQ(a().target.keynum, k);
        console(0x1053);
        EXPECT_EQ(at(1, k), zek_init_get_def_keycode(0, 1, k));
    }
    press(0x1018, 1, 0x52);
    console(0x1053);
    EXPECT_EQ(at(1, 0x52), 0xFFFF);
    press(0x1018, 0, kTargetKey);
    console(0x1053);
    EXPECT_EQ(at(0, kTargetKey), 0xFFFF);
}

TEST_F(AssignKey, TheOnlyInitKeyClearsTheTarget)
{
    remove_everywhere(kInit);
    set(0, 0x20, kInit);
    press(0x1018, 0, kTargetKey);
    press(kInit, 0, 0x20);
    EXPECT_EQ(a().target.keynum, 0);
    set(3, 0x21, kInit);
    press(kInit, 0, 0x20);
    EXPECT_EQ(a().target.keynum, 0x20);
}

TEST_F(AssignKey, ConsoleKeysNeverBecomeTheTarget)
{
    struct Case {
        int kbd;
        uint8_t state, keynum;
        bool console;
    } cases[] = {
        {0, 0, 0x51, true},  {0, 0, 0x5C, true},  {0, 0, 0x52, false}, {0, 1, 0x51, true}, {0, 1, 0x53, false},
        {0, 2, 0x43, true},  {0, 2, 0x4C, true},  {0, 2, 0x44, false}, {0, 3, 0x46, true}, {0, 3, 0x43, false},
        {1, 0, 0x0F, true},  {1, 0, 0x2A, true},  {1, 0, 0x4A, true},  {1, 0, 0x51, false}, {1, 1, 0x45, true},
        {1, 1, 0x0F, false}, {1, 2, 0x43, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.kbd) + " " + std::to_string(c.state) + " " + std::to_string(c.keynum));
        a().keyboard = uint8_t(c.kbd);
        a().target.keynum = 0x40;
        // F9's code: a console key clears the target, any other key becomes it.
        press(0x105B, c.state, c.keynum);
        EXPECT_EQ(a().target.keynum, c.console ? 0 : c.keynum);
    }
    a().keyboard = 0;
}

TEST_F(AssignKey, CursorMoves)
{
    struct Case {
        const char *what;
        int category, from;
        uint16_t key;
        int to;
    } cases[] = {
        {"right to the next column", 0, 20, 0x1040, 35},
        {"right into a shorter last column", 0, 58, 0x1040, 70},
        {"right in the last column", 0, 62, 0x1040, 62},
        {"right in SOURCE2's last column", 5, 16, 0x1040, 16},
        {"right from SOURCE2's first column", 5, 3, 0x1040, 18},
        {"left", 0, 40, 0x103C, 25},
        {"left in the first column", 0, 14, 0x103C, 14},
        {"up", 0, 5, 0x103D, 4},
        {"up at the top", 0, 0, 0x103D, 0},
        {"down", 0, 5, 0x103E, 6},
        {"down at the last function", 0, 70, 0x103E, 70},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        a().category = uint8_t(c.category);
        a().cursor = uint8_t(c.from);
        console(c.key);
        EXPECT_EQ(a().cursor, c.to);
    }
}

TEST_F(AssignKey, CategoryAndStateFollowTheFunction)
{
    // CUT on a key of state 2 only: the EDIT list opens on 1ST-ED, then
    // moving onto CUT shows state 2.
    remove_everywhere(0x1116);
    remove_everywhere(0x1018);
    set(2, 0x30, 0x1018);
    a().state = 0;
    console(0x1056); // F4 EDIT
    EXPECT_EQ(a().category, 1);
    EXPECT_EQ(a().cursor, 0);
    EXPECT_EQ(a().state, 0); // 1ST-ED is on no key: the state stays
    a().cursor = uint8_t(position(1, 0x1018) - 1);
    console(0x103E);
    EXPECT_EQ(a().state, 2);
    // The state key cycles through the four states.
    for (int want : {3, 0, 1, 2}) {
        console(0x1054);
        EXPECT_EQ(a().state, want);
    }
    // A category whose first function is on a key of state 1 shows state 1.
    remove_everywhere(0x1139);
    set(3, 0x31, 0x1139);
    set(1, 0x32, 0x1139);
    console(0x1057); // F5 CONTROL
    EXPECT_EQ(a().state, 1);
}

TEST_F(AssignKey, CountsKeysOverTheFourStates)
{
    remove_everywhere(0x1019);
    set(0, 0x30, 0x1019);
    set(0, 0x31, 0x1019);
    set(3, 0x32, 0x1019);
    press(0x1234, 0, kTargetKey);
    console(0x1058); // any assignment recomputes the attributes
    console(0x102A);
    EXPECT_EQ(get_asn_key_count(0x1019), 3);
    EXPECT_EQ(a().attribute[1][position(1, 0x1019)], 3);
}

TEST_F(AssignKey, NoTargetKeys)
{
    for (uint16_t k : {uint16_t(0x105B), uint16_t(0x10BD), uint16_t(0x10BE)}) {
        press(0x1234, 0, kTargetKey);
        console(k);
        EXPECT_EQ(a().target.keynum, 0) << k;
    }
}

TEST_F(AssignKey, TargetOutOfTheTableIsRefused)
{
    for (const auto &t : {std::pair<uint8_t, uint8_t>{0, 99}, {0, 200}, {7, 0x10}}) {
        a().target = _ZEK_PIP_KBD_KEYCODE{{0x12, 0x34}, 0, t.first, t.second};
        const ZEK_INIT_KEY before = work()->Key_Data;
        sent();
        console(0x102A);
        EXPECT_EQ(beeps(), (std::vector<int>{3}));
        EXPECT_EQ(std::memcmp(&before, &work()->Key_Data, sizeof before), 0);
    }
}

TEST_F(AssignKey, ReturnKeepsTheWorkCopy)
{
    press(0x1234, 0, kTargetKey);
    a().category = 1;
    a().cursor = uint8_t(position(1, 0x1018));
    console(0x102A);
    console(0x100F);
    EXPECT_EQ(zek_init_get_key_data(zek_init_get_cur_init_data(), 0, 0, kTargetKey), 0x1018);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_INITIAL);
    EXPECT_EQ(page(), INIT_FUNC_MODE_SELECT_PARAM);
    EXPECT_NE(keycode_get_cons_mode(), CONS_MODE_ASSIGNKEY);
}

TEST_F(AssignKey, CancelThrowsTheWorkCopyAway)
{
    const uint16_t was = zek_init_get_key_data(zek_init_get_cur_init_data(), 0, 0, kTargetKey);
    press(0x1234, 0, kTargetKey);
    a().category = 1;
    a().cursor = uint8_t(position(1, was == 0x1018 ? 0x1019 : 0x1018));
    console(0x102A);
    sent();
    console(0x105C);
    EXPECT_EQ(zek_init_get_key_data(zek_init_get_cur_init_data(), 0, 0, kTargetKey), was);
    EXPECT_EQ(at(0, kTargetKey), was);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_INITIAL);
    EXPECT_NE(keycode_get_cons_mode(), CONS_MODE_ASSIGNKEY);
    // The panel got the key of the settings in force back.
    bool restored = false;
    for (const Bytes &b : messages(sent(), 0x2007, 0x8002))
        if (b.size() >= 6 && b[3] == kTargetKey && uint16_t(b[4] << 8 | b[5]) == was)
            restored = true;
    EXPECT_TRUE(restored);
}

} // namespace
