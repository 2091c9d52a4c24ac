// The on-screen keyboard picture: the stored pictures and their sizes, the
// two key layouts, the keyboard base with its dial and the key caps drawn
// over it, read back from a dummy video surface.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/zekmain/disp/kbd_pic_kit.h"
#include "zekmain/disp/disp_kbd_pic.h"

namespace {

using namespace kbd_pic_kit;

// Kinds are numbered from 1 and the table from 0, so a kind must be checked to lie in
// 1..KBD_PIC_KINDS before it is passed here: kind 0 would read in front of the table. The size
// comes from look 0, which every kind has.
int cap_width(int kind) { return kbd_pic_cap[kind - 1][0].w; }
int cap_height(int kind) { return kbd_pic_cap[kind - 1][0].h; }

class KeyboardPicture : public KeyboardScreenTest {
protected:
    // Fills the screen with one colour so that what a call draws shows.
    static void clear_screen(uint32_t colour)
    {
        SDL_Surface *s = SDL_GetVideoSurface();
        // The colour is 0xRRGGBB: 0x010203 gives red 1, green 2, blue 3.
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF));
        // Recorded pushes are dropped too, so what a test counts afterwards comes from the call
        // under test alone.
        egl_kit::pushes().clear();
    }
};

class KeyboardLayout : public ::testing::Test {};
class KeyboardStoredPictures : public ::testing::Test {};
class KeyboardCaps : public KeyboardPicture {};

// Both corners belong to the rectangle. A cap 42 wide at x 14 has x0 14 and x1 55, hence the "- 1"
// wherever one is built from a size.
struct Rect {
    int x0, y0, x1, y1;
};
bool overlap(const Rect &a, const Rect &b) { return !(a.x1 < b.x0 || b.x1 < a.x0 || a.y1 < b.y0 || b.y1 < a.y0); }

struct LayoutCase {
    const char *name;
    const KEYBOARD_KEY_INFO *keys;
    int count;
    // Relative to the top-left corner of the base, like the key positions.
    int dial_x, dial_y;
};
// The index is not the model number: entry 0 belongs to model 1 and entry 1 to model 0.
const LayoutCase kLayouts[] = {
    {"6434", keyBoardInfo_6434, KEYBOARD_KEYS_6434, 623, 119},
    {"9434", keyBoardInfo_9434, KEYBOARD_KEYS_9434, 385, 161},
};

TEST(KeyboardLayout, GivenKeysSitWhereTheKeyboardsHaveThem)
{
    struct Row {
        const KEYBOARD_KEY_INFO *keys;
        int key, x, y, kind;
    };
    // Keys 54 and 99 of the 6434 belong together: the kind 16 cap at (392, 133) has its lower
    // part, kind 26, at (392 + 7, 133 + 28) = (399, 161).
    const Row rows[] = {
        {keyBoardInfo_6434, 1, 14, 49, 5},   {keyBoardInfo_6434, 15, 623, 49, 1},  {keyBoardInfo_6434, 54, 392, 133, 16},
        {keyBoardInfo_6434, 94, 126, 217, 15}, {keyBoardInfo_6434, 99, 399, 161, 26}, {keyBoardInfo_9434, 1, 77, 14, 4},
        {keyBoardInfo_9434, 15, 84, 63, 19}, {keyBoardInfo_9434, 43, 77, 140, 3},  {keyBoardInfo_9434, 81, 602, 252, 8},
    };
    for (const Row &r : rows) {
        const KEYBOARD_KEY_INFO &k = r.keys[r.key - 1];
        EXPECT_EQ(k.key, r.key);
        EXPECT_EQ(k.x, r.x) << r.key;
        EXPECT_EQ(k.y, r.y) << r.key;
        EXPECT_EQ(k.kind, r.kind) << r.key;
    }
}

// Whatever rows fill the rest of a layout: keys numbered in order, caps of
// known kinds inside the base, none over another or over the dial, and the
// keys going left to right along each row, top row first. The lower part of
// the two-part cap may stand as a key of its own at exactly its place.
TEST(KeyboardLayout, EveryKeyHasItsOwnPlaceOnTheBase)
{
    for (const LayoutCase &c : kLayouts) {
        SCOPED_TRACE(c.name);
        std::vector<Rect> caps;
        std::vector<Rect> lower_parts;
        for (int i = 0; i < c.count; i++) {
            const KEYBOARD_KEY_INFO &k = c.keys[i];
            ASSERT_EQ(k.key, i + 1);
            // These two must stop the test instead of only noting a failure, because the kind is
            // used as a table index just below.
            ASSERT_GE(k.kind, 1);
            ASSERT_LE(k.kind, KBD_PIC_KINDS);
            Rect r{k.x, k.y, k.x + cap_width(k.kind) - 1, k.y + cap_height(k.kind) - 1};
            EXPECT_GE(r.x0, 0) << k.key;
            EXPECT_GE(r.y0, 0) << k.key;
            EXPECT_LT(r.x1, kbd_pic_base.w) << k.key;
            EXPECT_LT(r.y1, kbd_pic_base.h) << k.key;
            // The dial is 84 pixels square, so its last column and row are at + 83. On the 6434 it
            // covers x 623 to 706 of the 721 wide base.
            EXPECT_FALSE(overlap(r, Rect{c.dial_x, c.dial_y, c.dial_x + 83, c.dial_y + 83})) << k.key;
            bool is_lower_part = false;
            for (const Rect &l : lower_parts)
                if (l.x0 == r.x0 && l.y0 == r.y0 && l.x1 == r.x1 && l.y1 == r.y1)
                    is_lower_part = true;
            for (size_t j = 0; j < caps.size(); j++) {
                // A key standing exactly on a recorded lower part is not compared again; that
                // rectangle was held against the earlier caps when it was recorded.
                if (!is_lower_part) {
                    EXPECT_FALSE(overlap(r, caps[j])) << "keys " << j + 1 << " and " << k.key;
                }
            }
            if (k.kind == 16) {
                // The lower part is 35 wide against 42 for the upper, and starts 7 further right,
                // so both end in the same column: 392 + 41 = 399 + 34 = 433. The upper cap itself
                // is not in caps yet, so only earlier keys are compared.
                Rect l{k.x + 7, k.y + 28, k.x + 7 + cap_width(26) - 1, k.y + 28 + cap_height(26) - 1};
                EXPECT_LT(l.y1, kbd_pic_base.h);
                for (const Rect &o : caps)
                    EXPECT_FALSE(overlap(l, o)) << "lower part of " << k.key;
                lower_parts.push_back(l);
            }
            // A lower part numbered as a key of its own comes out of reading order, as key 99 does
            // after the bottom rows, so it is exempt.
            if (i > 0 && !is_lower_part) {
                const KEYBOARD_KEY_INFO &p = c.keys[i - 1];
                EXPECT_TRUE(k.y > p.y || (k.y == p.y && k.x > p.x)) << k.key;
            }
            caps.push_back(r);
        }
    }
}

TEST(KeyboardStoredPictures, EveryPictureDecodesAtItsSize)
{
    Decoded base(kbd_pic_base), dial(kbd_pic_dial);
    ASSERT_NE(base.s, nullptr);
    ASSERT_NE(dial.s, nullptr);
    EXPECT_EQ(base.s->w, 721);
    EXPECT_EQ(base.s->h, 294);
    EXPECT_EQ(dial.s->w, 84);
    EXPECT_EQ(dial.s->h, 84);
    struct Size {
        int w;
        std::vector<int> kinds;
    };
    // Kind 17 has an entry apart from the other 28 wide kinds because it is the one cap 56 high;
    // the height is checked by kind below.
    const Size sizes[] = {
        {28, {1, 4, 7, 18, 20, 21, 22, 24, 25}}, {35, {26}}, {42, {2, 5, 8, 9, 10, 16, 19}}, {49, {6, 11}},
        {56, {3, 12, 23}}, {63, {13}}, {126, {14}}, {168, {15}}, {28, {17}},
    };
    int seen = 0;
    for (const Size &s : sizes)
        for (int kind : s.kinds) {
            seen++;
            // Kinds 9 to 13 have looks 0 and 1 only. The loop still runs through all four, to
            // prove that the other two entries have null data and not a stray picture.
            int states = (kind >= 9 && kind <= 13) ? 2 : 4;
            for (int st = 0; st < 4; st++) {
                Decoded d(kbd_pic_cap[kind - 1][st]);
                if (st >= states) {
                    EXPECT_EQ(kbd_pic_cap[kind - 1][st].data, nullptr) << kind << "/" << st;
                    continue;
                }
                ASSERT_NE(d.s, nullptr) << kind << "/" << st;
                EXPECT_EQ(d.s->w, s.w) << kind;
                EXPECT_EQ(d.s->h, kind == 17 ? 56 : 28) << kind;
                EXPECT_EQ(d.s->format->BytesPerPixel, 3) << kind; // 8-bit RGB
            }
        }
    // The lists above name 26 kinds in all; a kind added to the picture table without a size here
    // makes this fail.
    EXPECT_EQ(seen, KBD_PIC_KINDS);
    // The four looks of a cap can be told apart.
    for (int kind = 1; kind <= KBD_PIC_KINDS; kind++) {
        int states = (kind >= 9 && kind <= 13) ? 2 : 4;
        // Each pair of looks is compared once: six pairs for a kind with four looks, one pair for
        // a kind with two. The centre pixel alone has to differ.
        for (int a = 0; a < states; a++)
            for (int b = a + 1; b < states; b++) {
                Decoded da(kbd_pic_cap[kind - 1][a]), db(kbd_pic_cap[kind - 1][b]);
                int w = da.s->w, h = da.s->h;
                EXPECT_NE(egl_kit::pixel_of(da.s, w / 2, h / 2), egl_kit::pixel_of(db.s, w / 2, h / 2)) << kind;
            }
    }
}

TEST_F(KeyboardPicture, AnotherModelDrawsNothing)
{
    clear_screen(0x010203);
    EXPECT_EQ(gu_dispKeyboardBase(2, 271, 33), 1);
    EXPECT_EQ(gu_dispKeyboardBase(-1, 271, 33), 1);
    EXPECT_TRUE(egl_kit::pushes().empty());
    int n = 0;
    egl_kit::bounds_of(0x010203, &n);
    // 1024 * 768 is the whole screen, so not one pixel may have changed.
    EXPECT_EQ(n, 1024 * 768);
}

TEST_F(KeyboardPicture, BaseAndDialOfEachModel)
{
    struct Case {
        int model;
        const LayoutCase &layout;
        KEYBOARD_DISP_KEY *keys;
        TAG_WDQ_DISPKEYSPOT_INFO *spots;
    };
    const Case cases[] = {
        {1, kLayouts[0], dispKey6434_info, dispKeySpot6434_info},
        {0, kLayouts[1], dispKey9434_info, dispKeySpot9434_info},
    };
    Decoded base(kbd_pic_base), dial(kbd_pic_dial);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.layout.name);
        // Clearing between the models removes the first keyboard, so the second comparison cannot
        // pass on pixels left over from it.
        clear_screen(0x010203);
        const int x = 271, y = 33;
        ASSERT_EQ(gu_dispKeyboardBase(c.model, x, y), 0);
        // The base outside the dial, the dial over it.
        int dx = x + c.layout.dial_x, dy = y + c.layout.dial_y;
        EXPECT_EQ(differing(dial.s, dx, dy), 0);
        // Only the columns left of the dial are compared, over the full height: 623 of them for
        // the 6434, 385 for the 9434. Further right the dial hides part of the base.
        EXPECT_EQ(differing(base.s, x, y, c.layout.dial_x, -1), 0);
        // The pixels just left of, right of and below the picture keep the fill colour. With x 271
        // and width 721 the last column drawn is 991, and 992 must be untouched.
        EXPECT_EQ(egl_kit::pixel(x - 1, y), 0x010203u);
        EXPECT_EQ(egl_kit::pixel(x + 721, y + 293), 0x010203u);
        EXPECT_EQ(egl_kit::pixel(x, y + 294), 0x010203u);
        // Each picture is pushed to the display as it is shown.
        ASSERT_EQ(egl_kit::pushes().size(), 2u);
        EXPECT_EQ(egl_kit::pushes()[0].x, x);
        EXPECT_EQ(egl_kit::pushes()[0].y, y);
        EXPECT_EQ(egl_kit::pushes()[0].w, 721);
        EXPECT_EQ(egl_kit::pushes()[0].h, 294);
        EXPECT_EQ(egl_kit::pushes()[1].x, dx);
        EXPECT_EQ(egl_kit::pushes()[1].y, dy);
        EXPECT_EQ(egl_kit::pushes()[1].w, 84);
        // The working tables of the model.
        EXPECT_EQ(iNumsOfKey, c.layout.count);
        EXPECT_EQ(keyBoardInfo, c.layout.keys);
        EXPECT_EQ(pDispKey_info, c.keys);
        EXPECT_EQ(pDispKeySpot_info, c.spots);
        for (int i = 0; i < c.layout.count; i++) {
            const KEYBOARD_KEY_INFO &k = c.layout.keys[i];
            EXPECT_EQ(c.keys[i].kind, k.kind);
            EXPECT_EQ(c.keys[i].state, 0);
            // The working entries hold screen positions, not positions on the base: key 1 of the
            // 6434 is at 271 + 14 = 285, 33 + 49 = 82.
            EXPECT_EQ(c.keys[i].x, x + k.x);
            EXPECT_EQ(c.keys[i].y, y + k.y);
            EXPECT_EQ(c.spots[i].picCode, k.kind);
            EXPECT_EQ(c.spots[i].iMode, 0);
            EXPECT_EQ(c.spots[i].keyCode, i + 1);
        }
    }
}

TEST_F(KeyboardCaps, EachRequestShowsItsLookAtItsKey)
{
    ASSERT_EQ(gu_dispKeyboardBase(1, 271, 33), 0);
    // The pushes of the base and dial are dropped so that push i belongs to request i.
    egl_kit::pushes().clear();
    // Each entry is picture kind, look, key number. A kind of 0 ends the list, so the sixth entry
    // must be ignored.
    const TAG_WDQ_DISPKEYSPOT_INFO req[] = {{5, 3, 1}, {1, 1, 15}, {15, 2, 94}, {17, 0, 98}, {0, 0, 0}, {1, 1, 16}};
    EXPECT_EQ(gu_dispKeyElementsSpot(req), 0);
    for (int i = 0; i < 4; i++) {
        const KEYBOARD_KEY_INFO &k = keyBoardInfo_6434[req[i].keyCode - 1];
        Decoded pic(kbd_pic_cap[req[i].picCode - 1][req[i].iMode]);
        EXPECT_EQ(differing(pic.s, 271 + k.x, 33 + k.y), 0) << i;
        // The four requests use four different kinds, so none overwrites the remembered look of
        // another before it is checked here.
        EXPECT_EQ(keyPicInfo[req[i].picCode - 1].last_state, req[i].iMode);
        ASSERT_GT(egl_kit::pushes().size(), size_t(i));
        EXPECT_EQ(egl_kit::pushes()[size_t(i)].x, 271 + k.x);
        EXPECT_EQ(egl_kit::pushes()[size_t(i)].w, pic.s->w);
        EXPECT_EQ(egl_kit::pushes()[size_t(i)].h, pic.s->h);
    }
    // The request after the end mark is not drawn.
    EXPECT_EQ(egl_kit::pushes().size(), 4u);
    const KEYBOARD_KEY_INFO &k16 = keyBoardInfo_6434[15];
    Decoded normal(kbd_pic_cap[0][0]);
    // All 28 * 28 = 784 pixels must differ from the normal cap.
    EXPECT_EQ(differing(normal.s, 271 + k16.x, 33 + k16.y), normal.s->w * normal.s->h);
}

TEST_F(KeyboardCaps, TwoPartCapDrawsItsLowerPartBelow)
{
    ASSERT_EQ(gu_dispKeyboardBase(1, 100, 50), 0);
    egl_kit::pushes().clear();
    for (int st = 0; st < 4; st++) {
        const TAG_WDQ_DISPKEYSPOT_INFO req[] = {{16, st, 54}, {0, 0, 0}};
        EXPECT_EQ(gu_dispKeyElementsSpot(req), 0);
        // Kinds 16 and 26 sit at indexes 15 and 25; the lower part takes the same look as the
        // upper.
        Decoded upper(kbd_pic_cap[15][st]), lower(kbd_pic_cap[25][st]);
        ASSERT_EQ(upper.s->w, 42);
        ASSERT_EQ(lower.s->w, 35);
        int x = 100 + 392, y = 50 + 133;
        EXPECT_EQ(differing(upper.s, x, y), 0) << st;
        EXPECT_EQ(differing(lower.s, x + 7, y + 28), 0) << st;
    }
    // Four requests with two pushes each, the upper part first; push 1 is therefore the first
    // lower part, at (499, 211).
    ASSERT_EQ(egl_kit::pushes().size(), 8u);
    EXPECT_EQ(egl_kit::pushes()[1].x, 100 + 392 + 7);
    EXPECT_EQ(egl_kit::pushes()[1].y, 50 + 133 + 28);
    EXPECT_EQ(egl_kit::pushes()[1].w, 35);
}

TEST_F(KeyboardCaps, BadRequestsStopWithTheirCode)
{
    ASSERT_EQ(gu_dispKeyboardBase(1, 271, 33), 0);
    EXPECT_EQ(gu_dispKeyElementsSpot(nullptr), 4);
    struct Case {
        TAG_WDQ_DISPKEYSPOT_INFO bad;
        int rc;
    };
    // Entries with several faults fix the order of the checks: {27, 9, 200} gives 6, so the kind
    // comes before the look, and {1, 4, 200} gives 3, so the look comes before the key. Code 2 is
    // a look the kind has no picture for. The last entry succeeds although key 1 is of kind 5: the
    // kind asked for need not be the key's own.
    const Case cases[] = {
        {{27, 0, 1}, 6}, {{-1, 0, 1}, 6}, {{27, 9, 200}, 6}, {{1, 4, 1}, 3}, {{1, -1, 1}, 3}, {{1, 4, 200}, 3},
        {{1, 0, 100}, 5}, {{1, 0, 0}, 5},  {{9, 2, 1}, 2},    {{13, 3, 1}, 2}, {{10, 1, 1}, 0},
    };
    for (const Case &c : cases) {
        // This wipes the base as well, but the working tables stay, so the requests still land at
        // the positions set by the call above.
        clear_screen(0x010203);
        const TAG_WDQ_DISPKEYSPOT_INFO req[] = {{5, 1, 2}, c.bad, {5, 1, 3}, {0, 0, 0}};
        EXPECT_EQ(gu_dispKeyElementsSpot(req), c.rc) << c.bad.picCode << "/" << c.bad.iMode << "/" << c.bad.keyCode;
        // The request before the bad one stays drawn; the one after is drawn
        // only when nothing failed.
        Decoded pic(kbd_pic_cap[4][1]);
        // Keys 2 and 3 are at x 56 and 98, one 42 wide cap apart, so drawing one cannot touch the
        // other.
        EXPECT_EQ(differing(pic.s, 271 + 56, 33 + 49), 0);
        EXPECT_EQ(differing(pic.s, 271 + 98, 33 + 49) == 0, c.rc == 0);
    }
    // The 9434 layout has 81 keys.
    ASSERT_EQ(gu_dispKeyboardBase(0, 271, 33), 0);
    const TAG_WDQ_DISPKEYSPOT_INFO last[] = {{8, 0, 81}, {8, 0, 82}, {0, 0, 0}};
    EXPECT_EQ(gu_dispKeyElementsSpot(last), 5);
}

// At most as many requests as the layout has keys are read, even without an
// end mark.
TEST_F(KeyboardCaps, AListWithoutEndStopsAtTheNumberOfKeys)
{
    ASSERT_EQ(gu_dispKeyboardBase(0, 271, 33), 0);
    // The array has exactly one entry per key and no end mark, so reading one more request would
    // run past its end.
    auto req = std::make_unique<TAG_WDQ_DISPKEYSPOT_INFO[]>(KEYBOARD_KEYS_9434);
    for (int i = 0; i < KEYBOARD_KEYS_9434; i++)
        req[i] = {keyBoardInfo_9434[i].kind, 0, i + 1};
    egl_kit::pushes().clear();
    EXPECT_EQ(gu_dispKeyElementsSpot(req.get()), 0);
    // One push per key holds because this layout has no two-part cap, which would push twice.
    EXPECT_EQ(egl_kit::pushes().size(), size_t(KEYBOARD_KEYS_9434));
}

} // namespace
