// The key-assignment screen's keyboard picture: the key spot and key-number
// tables, the keyboard base of the model edited and the look of every key
// from its assignment, read back from a dummy video surface.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "tests/zekmain/disp/kbd_pic_kit.h"
#include "zekmain/disp/disp_keyboard.h"
#include "zekmain/assignkey_console/assignkey.h"

using namespace kbd_pic_kit;

namespace {

// The spots are indexed by state and then entry. The numbers are indexed by key position, which
// starts at 1, so index 0 belongs to no key.
struct Model {
    int model;
    const char *name;
    const KEYBOARD_KEY_INFO *layout;
    int keys;
    const TAG_WDQ_DISPKEYSPOT_INFO (*spots)[KEYBOARD_SPOT_MAX];
    const uint8_t *numbers;
};
// Here the index does equal the model number; the test of the fixed INIT key relies on it.
const Model kModels[] = {
    {0, "9434", keyBoardInfo_9434, KEYBOARD_KEYS_9434, dsp_wdq9434_def, num_wdq9434_tbl},
    {1, "6434", keyBoardInfo_6434, KEYBOARD_KEYS_6434, dsp_wdq6434_def, num_wdq6434_tbl},
};

bool has_picture(int kind, int look) { return kbd_pic_cap[kind - 1][look].data != nullptr; }

class KeyboardSpotTables : public ::testing::Test {};

TEST(KeyboardSpotTables, FirstEntriesAsTheKeyboardsHaveThem)
{
    const uint8_t n0[] = {255, 1, 2, 83}, n1[] = {255, 83, 84, 85};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(num_wdq9434_tbl[i], n0[i]);
        EXPECT_EQ(num_wdq6434_tbl[i], n1[i]);
    }
    // In state 0 the first three keys have look 2, the fixed one; in the other states key 1 has
    // look 3.
    for (int i = 0; i < 3; i++) {
        const TAG_WDQ_DISPKEYSPOT_INFO &e = dsp_wdq6434_def[0][i];
        EXPECT_EQ(e.picCode, 5);
        EXPECT_EQ(e.iMode, 2);
        EXPECT_EQ(e.keyCode, i + 1);
    }
    for (int s = 1; s < 4; s++) {
        const TAG_WDQ_DISPKEYSPOT_INFO &e = dsp_wdq6434_def[s][0];
        EXPECT_EQ(e.picCode, 5);
        EXPECT_EQ(e.iMode, 3);
        EXPECT_EQ(e.keyCode, 1);
    }
}

// Whatever rows fill the tables: each state lists keys of the layout with
// their own cap kind in a look that has a picture, ends within its 99
// entries, and every assignable position has its own key number.
TEST(KeyboardSpotTables, EveryEntryDrawsTheKeyAtItsPosition)
{
    for (const Model &m : kModels) {
        SCOPED_TRACE(m.name);
        std::set<int> numbers;
        // The loop covers the whole table and not just the keys of the layout, so an assignable
        // entry beyond the last key is caught.
        for (int p = 0; p < KEYBOARD_SPOT_MAX; p++) {
            int n = m.numbers[p];
            if (n == KEYBOARD_NOT_ASSIGNABLE)
                continue;
            EXPECT_GE(p, 1);
            EXPECT_LE(p, m.keys);
            EXPECT_GE(n, 1);
            EXPECT_LE(n, ZEK_KEY_NUM_MAX);
            EXPECT_TRUE(numbers.insert(n).second) << "key number " << n << " twice";
        }
        // A floor on the count, so a table marking nearly everything as not assignable cannot pass
        // merely by being skipped above.
        EXPECT_GT(numbers.size(), 60u);
        for (int s = 0; s < KEYBOARD_STATES; s++) {
            // Declared outside the loop because its final value tells whether an end mark was
            // found before the entries ran out.
            int i = 0;
            std::set<int> keys;
            for (; i < KEYBOARD_SPOT_MAX && m.spots[s][i].picCode != 0; i++) {
                const TAG_WDQ_DISPKEYSPOT_INFO &e = m.spots[s][i];
                ASSERT_GE(e.keyCode, 1);
                ASSERT_LE(e.keyCode, m.keys);
                EXPECT_TRUE(keys.insert(e.keyCode).second);
                EXPECT_EQ(e.picCode, m.layout[e.keyCode - 1].kind) << e.keyCode;
                ASSERT_GE(e.iMode, 0);
                ASSERT_LE(e.iMode, 3);
                EXPECT_TRUE(has_picture(e.picCode, e.iMode)) << e.keyCode;
                // The 6434 has a key 99, which is past the last index used for the numbers table,
                // so the position is checked before the lookup. Since an assignment can give a key
                // any look, caps of kinds 9 to 13, with two pictures, cannot be used for
                // assignable keys.
                if (e.keyCode < KEYBOARD_SPOT_MAX && m.numbers[e.keyCode] != KEYBOARD_NOT_ASSIGNABLE) {
                    // Assignable keys take every look.
                    for (int look = 0; look < 4; look++)
                        EXPECT_TRUE(has_picture(e.picCode, look)) << e.keyCode;
                }
            }
            EXPECT_LT(i, KEYBOARD_SPOT_MAX) << "state " << s << " has no end";
        }
    }
}

class KeyboardButtons : public KeyboardScreenTest {
protected:
    void SetUp() override
    {
        KeyboardScreenTest::SetUp();
        rec_ = std::make_unique<_ZEK_INIT_DATA>();
        unassign_all();
    }
    // No key gives any function; the console shows model 1, state 0.
    void unassign_all()
    {
        // Key numbers start at 1 and the last one is included. The 8-bit counter means the loop
        // ends only while ZEK_KEY_NUM_MAX is below 255.
        for (uint8_t k = 0; k < ZEK_KBD_TYPE_MAX; k++)
            for (uint8_t l = 0; l < ZEK_KEY_LAYER_MAX; l++)
                for (uint8_t n = 1; n <= ZEK_KEY_NUM_MAX; n++)
                    zek_init_set_key_data(rec_.get(), k, l, n, 0xFFFF);
        // This also resets the model and state, so a test must set those after calling
        // unassign_all, not before.
        asn_key_dtb = ASN_KEY_DTB{};
        asn_key_dtb.keyboard = 1;
        asn_key_dtb.p_init = rec_.get();
        // Has to follow the reset, which would otherwise clear the category and cursor chosen
        // here.
        select_function(0xFFFF);
    }
    // The list cursor on the function `code` (an empty position for 0xFFFF).
    static void select_function(uint16_t code)
    {
        for (int c = 0; c < ASN_KEY_CATEGORY_MAX; c++)
            for (int i = 0; i < ASN_KEY_LIST_MAX; i++)
                if (asn_key_lst[c][i] == code) {
                    asn_key_dtb.category = static_cast<uint8_t>(c);
                    asn_key_dtb.cursor = static_cast<uint8_t>(i);
                    return;
                }
        ADD_FAILURE() << "no list holds " << code;
    }
    void TearDown() override
    {
        // The console data points at the record owned by this fixture. It is cleared here, before
        // the fixture and its record are destroyed, so the global does not keep a dangling
        // pointer.
        asn_key_dtb = ASN_KEY_DTB{};
        KeyboardScreenTest::TearDown();
    }
    // The entry of dsp_wdq_def for a key position, or null.
    static const TAG_WDQ_DISPKEYSPOT_INFO *entry(int position)
    {
        for (int i = 0; i < KEYBOARD_SPOT_MAX && dsp_wdq_def[i].picCode != 0; i++)
            if (dsp_wdq_def[i].keyCode == position)
                return &dsp_wdq_def[i];
        return nullptr;
    }
    // The first assignable positions of a model whose table look in the
    // state is not fixed.
    static std::vector<int> free_positions(const Model &m, int state, size_t count)
    {
        std::vector<int> out;
        for (int i = 0; i < KEYBOARD_SPOT_MAX && m.spots[state][i].picCode != 0 && out.size() < count; i++) {
            const TAG_WDQ_DISPKEYSPOT_INFO &e = m.spots[state][i];
            if (m.numbers[e.keyCode] != KEYBOARD_NOT_ASSIGNABLE && e.iMode != 2)
                out.push_back(e.keyCode);
        }
        return out;
    }
    // The record is addressed by key number, not position: position 1 of the 6434 is stored under
    // number 83. The model selects the keyboard and the state the layer. The position must be an
    // assignable one.
    void assign(const Model &m, int state, int position, uint16_t code)
    {
        zek_init_set_key_data(rec_.get(), static_cast<uint8_t>(m.model), static_cast<uint8_t>(state),
                              m.numbers[position], code);
    }
    // The key at the position shows the look on the screen.
    static void expect_shown(const Model &m, int position, int look)
    {
        const KEYBOARD_KEY_INFO &k = m.layout[position - 1];
        Decoded pic(kbd_pic_cap[k.kind - 1][look]);
        ASSERT_NE(pic.s, nullptr);
        EXPECT_EQ(differing(pic.s, 271 + k.x, 33 + k.y), 0) << "position " << position << " look " << look;
    }
    std::unique_ptr<_ZEK_INIT_DATA> rec_;
};

TEST_F(KeyboardButtons, BaseOfTheModelEditedAtItsPlace)
{
    Decoded base(kbd_pic_base);
    for (const Model &m : kModels) {
        asn_key_dtb.keyboard = static_cast<uint8_t>(m.model);
        egl_kit::pushes().clear();
        disp_keyboard_all();
        EXPECT_EQ(iNumsOfKey, m.keys);
        ASSERT_FALSE(egl_kit::pushes().empty());
        EXPECT_EQ(egl_kit::pushes()[0].x, 271);
        EXPECT_EQ(egl_kit::pushes()[0].y, 33);
        EXPECT_EQ(egl_kit::pixel(271, 33), egl_kit::pixel_of(base.s, 0, 0));
    }
    // Model 2 does not exist. Nothing may be drawn, even though the tables of the last valid model
    // are still in place from the loop above.
    asn_key_dtb.keyboard = static_cast<uint8_t>(2);
    egl_kit::pushes().clear();
    disp_keyboard_all();
    disp_keyboard_button();
    EXPECT_TRUE(egl_kit::pushes().empty());
}

TEST_F(KeyboardButtons, LookFollowsTheAssignmentAndTheSelectedFunction)
{
    for (const Model &m : kModels)
        for (int state = 0; state < KEYBOARD_STATES; state++) {
            SCOPED_TRACE(std::string(m.name) + " state " + std::to_string(state));
            unassign_all();
            asn_key_dtb.keyboard = static_cast<uint8_t>(m.model);
            asn_key_dtb.state = static_cast<uint8_t>(state);
            disp_keyboard_all();
            std::vector<int> keys = free_positions(m, state, 3);
            ASSERT_EQ(keys.size(), 3u);
            assign(m, state, keys[0], 0x1018);
            assign(m, state, keys[1], 0x1019);
            // keys[2] stays unassigned.
            struct Case {
                uint16_t selected;
                int looks[3];
            };
            // Look 1 is a key giving the selected function, 0 a key giving another one, 3 a key
            // giving none. With an empty position selected (0xFFFF) the unassigned key still shows
            // 3: two empty values do not count as a match.
            const Case cases[] = {
                {0x1018, {1, 0, 3}},
                {0x1019, {0, 1, 3}},
                {0xFFFF, {0, 0, 3}},
                {0x101A, {0, 0, 3}}, // a function no key gives
            };
            // The base is not redrawn between cases, so each call must paint over the look left by
            // the one before.
            for (const Case &c : cases) {
                select_function(c.selected);
                egl_kit::pushes().clear();
                disp_keyboard_button();
                EXPECT_FALSE(egl_kit::pushes().empty());
                for (int i = 0; i < 3; i++) {
                    ASSERT_NE(entry(keys[size_t(i)]), nullptr);
                    EXPECT_EQ(entry(keys[size_t(i)])->iMode, c.looks[i]) << std::hex << c.selected;
                    expect_shown(m, keys[size_t(i)], c.looks[i]);
                }
            }
        }
}

TEST_F(KeyboardButtons, FixedAndNotAssignableKeysKeepTheirLook)
{
    for (const Model &m : kModels)
        for (int state = 0; state < KEYBOARD_STATES; state++) {
            unassign_all();
            asn_key_dtb.keyboard = static_cast<uint8_t>(m.model);
            asn_key_dtb.state = static_cast<uint8_t>(state);
            select_function(0x1018);
            disp_keyboard_all();
            // Every assignable key gives the selected function.
            for (int p = 1; p < KEYBOARD_SPOT_MAX; p++)
                if (m.numbers[p] != KEYBOARD_NOT_ASSIGNABLE)
                    assign(m, state, p, 0x1018);
            // Every assignable key now gives the selected function, so any key that does not show
            // look 1 owes its look to the table.
            disp_keyboard_button();
            int fixed = 0;
            for (int i = 0; i < KEYBOARD_SPOT_MAX && m.spots[state][i].picCode != 0; i++) {
                const TAG_WDQ_DISPKEYSPOT_INFO &table = m.spots[state][i];
                const TAG_WDQ_DISPKEYSPOT_INFO &shown = dsp_wdq_def[i];
                EXPECT_EQ(shown.keyCode, table.keyCode);
                EXPECT_EQ(shown.picCode, table.picCode);
                // A key with table look 2 keeps it even if it is assignable and was given the
                // selected function by the loop above.
                if (m.numbers[table.keyCode] == KEYBOARD_NOT_ASSIGNABLE || table.iMode == 2) {
                    EXPECT_EQ(shown.iMode, table.iMode) << m.name << " " << state << " " << table.keyCode;
                } else {
                    EXPECT_EQ(shown.iMode, 1) << m.name << " " << state << " " << table.keyCode;
                }
                if (table.iMode == 2) {
                    fixed++;
                    expect_shown(m, table.keyCode, 2);
                }
            }
            // Only state 0 must have fixed keys; without this the fixed branch could go untested
            // there.
            if (state == 0) {
                EXPECT_GT(fixed, 0) << m.name;
            }
        }
}

// INIT must stay on a key: the last key giving it shows fixed, also when
// INIT is the function selected; while two keys give it they show like any
// other function.
TEST_F(KeyboardButtons, LastInitKeyShowsFixed)
{
    for (const Model &m : kModels) {
        SCOPED_TRACE(m.name);
        unassign_all();
        asn_key_dtb.keyboard = static_cast<uint8_t>(m.model);
        // State 1 is shown, which leaves state 3 free for an INIT key that is not on the screen.
        asn_key_dtb.state = static_cast<uint8_t>(1);
        disp_keyboard_all();
        std::vector<int> keys = free_positions(m, 1, 2);
        ASSERT_EQ(keys.size(), 2u);
        assign(m, 1, keys[0], KEYBOARD_INIT_KEYCODE);
        // An ordinary key would show 1 for the first selection and 0 for the second; the only INIT
        // key shows 2 for both.
        for (uint16_t sel : {KEYBOARD_INIT_KEYCODE, uint16_t(0x1018)}) {
            select_function(sel);
            disp_keyboard_button();
            EXPECT_EQ(entry(keys[0])->iMode, 2);
            expect_shown(m, keys[0], 2);
        }
        // A second INIT key in another state counts as well.
        zek_init_set_key_data(rec_.get(), uint8_t(m.model), 3, m.numbers[keys[1]], KEYBOARD_INIT_KEYCODE);
        select_function(KEYBOARD_INIT_KEYCODE);
        disp_keyboard_button();
        EXPECT_EQ(entry(keys[0])->iMode, 1);
        select_function(0x1018);
        disp_keyboard_button();
        EXPECT_EQ(entry(keys[0])->iMode, 0);
        // Both in the state shown.
        assign(m, 1, keys[1], KEYBOARD_INIT_KEYCODE);
        select_function(KEYBOARD_INIT_KEYCODE);
        disp_keyboard_button();
        EXPECT_EQ(entry(keys[0])->iMode, 1);
        EXPECT_EQ(entry(keys[1])->iMode, 1);
        expect_shown(m, keys[1], 1);
    }
}

// A fixed key that gives INIT follows the INIT rule.
TEST_F(KeyboardButtons, FixedKeyGivingInitFollowsTheInitRule)
{
    const Model &m = kModels[1];
    asn_key_dtb.keyboard = static_cast<uint8_t>(1);
    asn_key_dtb.state = static_cast<uint8_t>(0);
    disp_keyboard_all();
    // The test needs a key that the table fixes; if this changed, the result below would prove
    // nothing.
    ASSERT_EQ(dsp_wdq6434_def[0][0].iMode, 2);
    int p = dsp_wdq6434_def[0][0].keyCode;
    assign(m, 0, p, KEYBOARD_INIT_KEYCODE);
    std::vector<int> other = free_positions(m, 0, 1);
    // The second INIT key is essential: with only one, the last-key rule would give look 2, the
    // same as the table. With two, the key drops to 0, which shows that the INIT rule overrides
    // the table.
    assign(m, 0, other[0], KEYBOARD_INIT_KEYCODE);
    select_function(0x1018);
    disp_keyboard_button();
    EXPECT_EQ(entry(p)->iMode, 0);
}

TEST_F(KeyboardButtons, StateOutsideTheTablesDrawsNothing)
{
    asn_key_dtb.keyboard = static_cast<uint8_t>(1);
    // The base is drawn first with a valid model, so that the state is the only thing left to stop
    // the buttons.
    disp_keyboard_all();
    // The state is stored in 8 bits, so -1 becomes 255. The value 4 is the first one past the four
    // states.
    for (int state : {-1, 4, 200}) {
        asn_key_dtb.state = static_cast<uint8_t>(state);
        egl_kit::pushes().clear();
        disp_keyboard_button();
        EXPECT_TRUE(egl_kit::pushes().empty()) << state;
    }
}

} // namespace
