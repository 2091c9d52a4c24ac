// The M/E miscellaneous status draws through a recording stand-in for the
// box primitives: transition type, rate and clip transition, video
// process, key priority now and next, and the key assignment of the
// programme outputs, with bad values.
#include "qx2/objects/st_me_misc.h"
#include "qx2/objects/st_me_wipe.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/wipe_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace wipe_kit;
using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// Each tree is set as GL_NowTree to choose the bank by its first entry. The VideoProcessLines rows
// tie that entry to an index of multiprogram2_me: M/E-1, M/E-2 and M/E-3 to 1, 2 and 3, PGM/PST to
// 0.
const char *const TreeME1[8] = {"M/E-1", "Misc", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const char *const TreeME2[8] = {"M/E-2", "Misc", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const char *const TreeME3[8] = {"M/E-3", "Misc", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const char *const TreePP[8] = {"PGM/PST", "Misc", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// The draws read and write program globals, so the fixture saves each one it changes and puts it
// back. A global that a test changes but SetUp does not save, such as s_font, has to be restored
// by that test.
class MiscDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        page = GL_NowPage;
        swr = SYS_RefSwrType;
        rate = SYS_FrameRate;
        tree = GL_NowTree;
        all_pages = GL_AllPageDisplayMode;
        grey = gryen;
        grey_bg = bgcen;
        std::memcpy(mp2, multiprogram2_me, sizeof mp2);
        std::memcpy(table, st_val_data_backup, sizeof table);
        // The old pointers have to be kept before the next lines overwrite the slots, since
        // TearDown puts them back. Slot 7 is then emptied to give a pattern number that has no
        // picture.
        keep[0] = G_WipePtn[1], keep[1] = G_WipePtn[1101], keep[2] = G_WipePtn[7];
        G_WipePtn[1] = ptn1 = solid_picture(0x112233);
        G_WipePtn[1101] = ptn1101 = solid_picture(0x223344);
        G_WipePtn[7] = nullptr;
        for (auto &m : multiprogram2_me)
            m = 0;
        // Six bytes take in the terminating zero, so tests can compare whole entries and notice a
        // change in any byte.
        for (auto &e : st_val_data_backup)
            std::memcpy(e, "K1234", 6);
        GL_AllPageDisplayMode = 0;
        // The colour checker's grey-out adds a veil to every draw.
        gryen = bgcen = 0;
        GL_NowPage = 0x11710000;
        GL_NowTree = TreeME1;
        SYS_RefSwrType = 1;
        SYS_FrameRate = 30;
        // The recorder has to be in place before a test draws. The reset drops values kept from an
        // earlier test, which a box without values would otherwise be drawn from.
        st_me_draw_ops = &Recorder;
        st_me_misc_reset();
        Calls.clear();
    }
    void TearDown() override
    {
        st_me_draw_ops = &st_me_draw_screen;
        st_me_misc_reset();
        // Only the two surfaces made in SetUp are freed. The saved pointers go back right after,
        // so the pattern table does not keep pointing at freed surfaces.
        SDL_FreeSurface(ptn1);
        SDL_FreeSurface(ptn1101);
        G_WipePtn[1] = keep[0], G_WipePtn[1101] = keep[1], G_WipePtn[7] = keep[2];
        std::memcpy(multiprogram2_me, mp2, sizeof mp2);
        std::memcpy(st_val_data_backup, table, sizeof table);
        GL_AllPageDisplayMode = all_pages;
        gryen = grey;
        bgcen = grey_bg;
        GL_NowPage = page;
        GL_NowTree = tree;
        SYS_RefSwrType = swr;
        SYS_FrameRate = rate;
    }
    // Each call clears the recorded calls and replaces the box, so the checks after it see one
    // draw only. Values are pairs of slot number and text, and the result is the draw function's
    // own return value.
    int draw(StDrwFn fn, std::initializer_list<std::pair<int, const char *>> values)
    {
        Calls.clear();
        box = make_box(100, 75, values);
        return fn(box.get());
    }

    // Held by the fixture so that a test can still read what the draw left in the box, such as
    // jump_page. The next draw destroys it.
    std::unique_ptr<StatusBox> box;
    uint32_t page = 0;
    int swr = 0, rate = 0, all_pages = 0, grey = 0, grey_bg = 0;
    const char *const *tree = nullptr;
    int mp2[4];
    // Sixteen entries, four banks of four outputs, indexed by bank * 4 + output, both counted from
    // 0.
    char table[16][6];
    SDL_Surface *keep[3];
    SDL_Surface *ptn1 = nullptr, *ptn1101 = nullptr;
};

// ---- transition

TEST_F(MiscDraw, TransitionTypesAndRates)
{
    // Slots 0 to 5 are the type flags and slot 6 + type holds that type's rate, so type 4 reads
    // its rate from slot 10. Slots 12 and 13 hold the patterns, 14 the display mode and 15 the
    // clip.
    struct Row {
        int type;              // slot that is "true"
        const char *rate;      // in the type's rate slot
        const char *display;   // slot 14
        const char *pattern;   // slot 12 (wipe) or 13 (effects wipe)
        int frame_rate;
        const char *square;    // null: a picture
        // A pointer to the surface pointer. The address of none means that a picture call is still
        // expected, but with a null surface, as for pattern 7 (an empty slot), 4000 or "x".
        SDL_Surface **pic;
        const char *lower;
    };
    SDL_Surface *none = nullptr;
    // Timecode splits the frame count into seconds and frames: 59 at 25 frames is 2 * 25 + 9,
    // shown as 02:09, and 999 at 30 is 33 * 30 + 9, shown as 33:09. A frame rate of 0 counts as
    // 30. A rate that is negative or no number stays as text, padded to three characters.
    const Row rows[] = {
        {2, "30", "Frames", nullptr, 30, "Super\nMix", nullptr, "[ 30]"},
        {4, "45", "Timecode", "1", 30, nullptr, &ptn1, "1 [01:15]"},
        {0, "5", "Frames", nullptr, 30, "Mix", nullptr, "[  5]"},
        {1, "1234", "Frames", nullptr, 30, "Nam", nullptr, "[1234]"},
        {3, "60", "Timecode", nullptr, 30, "Pst Col\nMix", nullptr, "[02:00]"},
        {0, "59", "Timecode", nullptr, 25, "Mix", nullptr, "[02:09]"},
        {0, "999", "Timecode", nullptr, 30, "Mix", nullptr, "[33:09]"},
        {5, "20", "Frames", "1101", 30, nullptr, &ptn1101, "1101 [ 20]"},
        {5, "0", "Timecode", "1101", 30, nullptr, &ptn1101, "1101 [00:00]"},
        {4, "30", "Frames", "7", 30, nullptr, &none, "7 [ 30]"},
        {4, "30", "Frames", "4000", 30, nullptr, &none, "4000 [ 30]"},
        {4, "abc", "Timecode", "x", 30, nullptr, &none, "x [abc]"},
        {0, "-3", "Timecode", nullptr, 30, "Mix", nullptr, "[ -3]"},
        {0, "", "Frames", nullptr, 30, "Mix", nullptr, "[   ]"},
        {0, "30", "Timecode", nullptr, 0, "Mix", nullptr, "[01:00]"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.rate) + " " + r.display);
        SYS_FrameRate = r.frame_rate;
        // Type 5 takes its pattern from slot 13, type 4 from slot 12. The other types show no
        // pattern and get an empty string in slot 12.
        int pslot = r.type == 5 ? 13 : 12;
        EXPECT_EQ(draw(st_drw_me_misc_transition, {{r.type, "true"},
                                                  {6 + r.type, r.rate},
                                                  {14, r.display},
                                                  {pslot, r.pattern ? r.pattern : ""}}),
                  0);
        auto f = of("frame");
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0].text, "Transition");
        if (r.square) {
            EXPECT_EQ(ops_seen(), (Strings{"frame", "square", "under"}));
            EXPECT_EQ(of("square")[0].text, r.square);
            EXPECT_EQ(of("square")[0].a, 0);
        } else {
            EXPECT_EQ(ops_seen(), (Strings{"frame", "picture", "under"}));
            EXPECT_EQ(of("picture")[0].pic, *r.pic);
        }
        EXPECT_EQ(of("under")[0].text, r.lower);
    }
}

TEST_F(MiscDraw, TransitionFirstTrueTypeWinsAndNoneDrawsFrameOnly)
{
    // Slots 1 and 4 are both "true"; the lower one wins and brings its own rate from slot 7, not
    // the 20 in slot 10.
    EXPECT_EQ(draw(st_drw_me_misc_transition, {{1, "true"}, {4, "true"}, {7, "10"}, {10, "20"}}), 0);
    EXPECT_EQ(of("square")[0].text, "Nam");
    EXPECT_EQ(of("under")[0].text, "[ 10]");
    // The flag is compared with case, so "TRUE" does not count. The "true" that slot 4 had in the
    // draw before is not carried over either, and the call fails after the frame is drawn.
    EXPECT_EQ(draw(st_drw_me_misc_transition, {{0, "false"}, {1, "TRUE"}, {6, "10"}, {14, "Timecode"}}), -1);
    EXPECT_EQ(ops_seen(), (Strings{"frame"}));
}

TEST_F(MiscDraw, ClipTransition)
{
    // A clip value replaces the square and the rate line even though type 0 is "true" and has a
    // rate. The four known pairs are drawn by name; other values with "FM" in them, even "xFMx",
    // give the word "Clip" alone.
    struct Row {
        const char *clip;
        const char *name; // null: "Clip" only
    };
    const Row rows[] = {{"FM1&2", "FM1&2"}, {"FM3&4", "FM3&4"}, {"FM5&6", "FM5&6"}, {"FM7&8", "FM7&8"},
                        {"FM9&10", nullptr}, {"xFMx", nullptr},  {"FM", nullptr}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.clip);
        EXPECT_EQ(draw(st_drw_me_misc_transition, {{0, "true"}, {6, "30"}, {15, r.clip}}), 0);
        auto rect = of("rect");
        ASSERT_EQ(rect.size(), 1u);
        EXPECT_EQ((Ints{rect[0].a, rect[0].b, rect[0].c, rect[0].d, rect[0].bg}),
                  (Ints{126, 101, 173, 136, 0xFFFFFF}));
        auto t = of("text");
        ASSERT_EQ(t.size(), r.name ? 2u : 1u);
        if (r.name) {
            EXPECT_EQ(t[0].text, r.name);
            EXPECT_EQ((Ints{t[0].a, t[0].b, t[0].c, t[0].d, t[0].count}), (Ints{126, 98, 173, 133, 3}));
        }
        // The name, when there is one, is drawn before "Clip", so the last text is "Clip" in both
        // cases.
        EXPECT_EQ(t.back().text, "Clip");
        EXPECT_EQ((Ints{t.back().a, t.back().b, t.back().c, t.back().d, t.back().bg}),
                  (Ints{126, 109, 173, 144, 0xFFFFFF}));
        EXPECT_TRUE(of("under").empty());
        EXPECT_TRUE(of("square").empty());
    }
    // Slot 15 alone is enough for a clip draw; no type has to be "true". The font flag is put back
    // at once because the fixture does not restore it.
    s_font = 1;
    draw(st_drw_me_misc_transition, {{15, "FM3&4"}});
    s_font = 0;
    EXPECT_EQ(of("text")[0].count, 1);
    EXPECT_EQ(of("text")[1].count, 1);
}

TEST_F(MiscDraw, TransitionSetsJumpPageToItsBank)
{
    // The jump page keeps the top byte of the current page, which holds the bank, and replaces the
    // rest with 710000: 0x14510003 becomes 0x14710000.
    const std::pair<uint32_t, uint32_t> rows[] = {
        {0x11710000, 0x11710000}, {0x13720000, 0x13710000}, {0x16710000, 0x16710000}, {0x14510003, 0x14710000}};
    for (auto [p, want] : rows) {
        GL_NowPage = p;
        draw(st_drw_me_misc_transition, {{0, "true"}});
        EXPECT_EQ(box->jump_page, want);
        // The mask leaves out the bank digit, so the frame is marked on the transition page of
        // whichever bank is shown: 0x16710000 gives 1, 0x13720000 gives 0.
        EXPECT_EQ(of("frame")[0].a, (p & 0xF0FF0000) == 0x10710000 ? 1 : 0);
    }
    // Drawn from its last values, the box still takes the jump page.
    GL_NowPage = 0x12710000;
    EXPECT_EQ(draw(st_drw_me_misc_transition, {}), 0);
    EXPECT_EQ(box->jump_page, 0x12710000u);
}

TEST(MiscReaders, RateText)
{
    // The size counts the terminating zero, so 6 leaves "1 [01", and the result is still 0 when
    // text is cut. Pattern and rate are each cut to 8 characters, a null rate gives three blanks,
    // and a negative frame rate counts as 30.
    struct Row {
        const char *pattern, *rate;
        int timecode, frame_rate, size;
        const char *out;
    };
    const Row rows[] = {
        {nullptr, "30", 0, 30, 32, "[ 30]"},
        {"1", "45", 1, 30, 32, "1 [01:15]"},
        {nullptr, "45", 1, 25, 32, "[01:20]"},
        {nullptr, "45", 1, -1, 32, "[01:15]"},
        {nullptr, nullptr, 0, 30, 32, "[   ]"},
        {nullptr, "123456789012", 0, 30, 32, "[12345678]"},
        {"123456789012", "1", 0, 30, 32, "12345678 [  1]"},
        {"1", "45", 1, 30, 6, "1 [01"},
        {nullptr, "x5", 1, 30, 32, "[ x5]"},
    };
    for (const Row &r : rows) {
        char out[32];
        EXPECT_EQ(st_me_rate_text(out, r.size, r.pattern, r.rate, r.timecode, r.frame_rate), 0);
        EXPECT_STREQ(out, r.out);
    }
    EXPECT_EQ(st_me_rate_text(nullptr, 10, nullptr, "1", 0, 30), -1);
}

// ---- video process

TEST_F(MiscDraw, VideoProcessLines)
{
    // Slots 0 and 1 are Bkgd A and B, slots 2 to 4 Utility 1 to 3. Slot 4 counts only when the
    // Multi Program 2 flag of the tree's own bank is set: M/E-2 with flag 1 set ignores it, with
    // flag 2 set shows it. A line is grey when none of its counted slots is "true".
    struct Row {
        const char *const *tree;
        int mp2_bank; // -1 none
        int swr;
        Strings on;   // the slots that are "true"
        Strings lines;
        Ints grey;
    };
    const Row rows[] = {
        {TreeME1, -1, 1, {"0", "3"}, {"Bkgd A", "Utility 2"}, {0, 0}},
        {TreeME1, -1, 1, {"4"}, {"Bkgd", "Utility"}, {1, 1}},
        {TreeME1, 1, 1, {"4"}, {"Bkgd", "Utility 3"}, {1, 0}},
        {TreeME2, 1, 1, {"4"}, {"Bkgd", "Utility"}, {1, 1}},
        {TreeME2, 2, 1, {"0", "1", "2", "3", "4"}, {"Bkgd A,B", "Utility 1,2,3"}, {0, 0}},
        {TreeME3, 3, 1, {"1", "2", "4"}, {"Bkgd B", "Utility 1,3"}, {0, 0}},
        {TreePP, 0, 1, {"3", "4"}, {"Bkgd", "Utility 2,3"}, {1, 0}},
        {TreePP, -1, 1, {"2"}, {"Bkgd", "Utility 1"}, {1, 0}},
        {TreeME1, -1, 1, {"2", "3"}, {"Bkgd", "Utility 1,2"}, {1, 0}},
        {TreeME1, -1, 256, {"2"}, {"Bkgd", "Utility"}, {1, 0}},
        {TreeME1, -1, 256, {}, {"Bkgd", "Utility"}, {1, 1}},
        {nullptr, 0, 1, {"0", "4"}, {"Bkgd A", "Utility 3"}, {0, 0}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.lines[0] + "/" + r.lines[1]);
        GL_NowTree = r.tree;
        SYS_RefSwrType = r.swr;
        // The flags are cleared for each row, or a bank set by an earlier row would let slot 4
        // count in a later one.
        for (auto &m : multiprogram2_me)
            m = 0;
        if (r.mp2_bank >= 0)
            multiprogram2_me[r.mp2_bank] = 1;
        Calls.clear();
        // The slots that are on vary by row and cannot be written as an initializer list, so the
        // box is made here with "false" everywhere and then overwritten. This goes round draw(),
        // which is why Calls is cleared by hand.
        box = make_box(200, 75, {{0, "false"}, {1, "false"}, {2, "false"}, {3, "false"}, {4, "false"}});
        for (const std::string &k : r.on)
            std::strcpy(box->value[std::stoi(k)], "true");
        EXPECT_EQ(st_drw_me_misc_video_proc(box.get()), 0);
        EXPECT_EQ(of("frame")[0].text, "Video Proc");
        auto l = of("lines");
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].label, r.lines);
        EXPECT_EQ(l[0].grey, r.grey);
    }
    // The last row leaves the tree null, so it is set again before the frame and line marks are
    // checked on the video process page.
    GL_NowTree = TreeME1;
    GL_NowPage = 0x15720000;
    draw(st_drw_me_misc_video_proc, {{0, "true"}});
    EXPECT_EQ(of("frame")[0].a, 1);
    EXPECT_EQ(of("lines")[0].bg, 1);
}

// ---- key priority

TEST_F(MiscDraw, KeyPriorityPairs)
{
    // Field n holds the position of key n, and the recorded values are listed by position.
    // "1,1,2,2" puts Key1 and then Key2 at 1, Key3 and then Key4 at 2: the later key wins, and
    // positions 3 and 4 stay empty. A field that is not 1 to 4 places no key.
    struct Row {
        const char *value;
        int rc;
        Strings values;
    };
    const Row rows[] = {
        {"2,1,4,3", 0, {"Key2", "Key1", "Key4", "Key3"}},
        {"1,2,3,4", 0, {"Key1", "Key2", "Key3", "Key4"}},
        {"1, 2, 3, 4", 0, {"Key1", "Key2", "Key3", "Key4"}},
        {"1,9,3,x", 0, {"Key1", "<null>", "Key3", "<null>"}},
        {"0,0,0,0", 0, {"<null>", "<null>", "<null>", "<null>"}},
        {"1,1,2,2", 0, {"Key2", "Key4", "<null>", "<null>"}},
        {"1,2,3", -1, {}},
        {"1,2,3,4,5", -1, {}},
        {"", -1, {}},
    };
    struct Draw {
        StDrwFn fn;
        const char *caption;
        uint32_t page;
    };
    const Draw draws[] = {{st_drw_me_misc_key_priority, "Priority", 0x12730000},
                          {st_drw_me_misc_next_key_priority, "Next Priority", 0x12740000}};
    for (const Draw &d : draws)
        for (const Row &r : rows) {
            SCOPED_TRACE(std::string(d.caption) + " " + r.value);
            GL_NowPage = d.page;
            EXPECT_EQ(draw(d.fn, {{0, r.value[0] ? r.value : " "}}), r.rc);
            auto f = of("frame");
            ASSERT_EQ(f.size(), 1u);
            EXPECT_EQ(f[0].text, d.caption);
            EXPECT_EQ(f[0].a, 1);
            auto p = of("pairs");
            // A value without exactly four fields still gets its frame, but no pairs.
            ASSERT_EQ(p.size(), r.rc == 0 ? 1u : 0u);
            if (r.rc == 0) {
                EXPECT_EQ(p[0].label, (Strings{"1", "2", "3", "4"}));
                EXPECT_EQ(p[0].value, r.values);
                EXPECT_EQ(p[0].invert, (Ints{0, 0, 0, 0}));
                EXPECT_EQ(p[0].bg, 1);
            }
        }
    // Only the first 32 characters are read.
    std::string cut = "1,2,3" + std::string(27, ' ') + ",4", kept = "1,2,3" + std::string(26, ' ') + ",4";
    // "1,2,3" and 27 blanks fill all 32 characters, so the last comma is lost and three fields
    // remain. With 26 blanks the comma is the 32nd character and opens an empty fourth field.
    EXPECT_EQ(draw(st_drw_me_misc_key_priority, {{0, cut.c_str()}}), -1);
    EXPECT_EQ(draw(st_drw_me_misc_key_priority, {{0, kept.c_str()}}), 0);
    // Four fields; the third, "3" and its blanks, is no number.
    EXPECT_EQ(of("pairs")[0].value, (Strings{"Key1", "Key2", "<null>", "<null>"}));
    GL_NowPage = 0x12100000; // a key page: still no inverted pair
    draw(st_drw_me_misc_key_priority, {{0, "2,1,4,3"}});
    EXPECT_EQ(of("pairs")[0].invert, (Ints{0, 0, 0, 0}));
    EXPECT_EQ(of("frame")[0].a, 0);
}

// ---- key assign

TEST_F(MiscDraw, KeyAssignOfTheBankShown)
{
    // The second digit of the page gives the bank, here M/E-2. The fields from the third on switch
    // keys 1 to 4: an enabled key keeps its digit and a disabled one becomes a blank, so Enable,
    // Disable, Disable, Enable gives "K1  4".
    GL_NowPage = 0x12750000;
    EXPECT_EQ(draw(st_drw_me_misc_key_assign, {{0, "M/E-2 PGM3,x,Enable,Disable,Disable,Enable"}}), 0);
    EXPECT_EQ(std::string(st_val_data_backup[1 * 4 + 2], 6), std::string("K1  4", 6));
    EXPECT_EQ(of("frame")[0].text, "Key Assign");
    EXPECT_EQ(of("frame")[0].a, 1);
    auto p = of("pairs_ka");
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].label, (Strings{"1", "2", "3", "4"}));
    EXPECT_EQ(p[0].value, (Strings{"K1234", "K1234", "K1  4", "K1234"}));
    EXPECT_EQ(p[0].grey, (Ints{1, 1, 1, 1})); // M/E-2 not in Multi Program 2
    // The two tables count banks differently: M/E-2 is bank 1 in st_val_data_backup but index 2
    // here, and P/P is bank 3 there but index 0 here.
    multiprogram2_me[2] = 1;
    EXPECT_EQ(draw(st_drw_me_misc_key_assign, {{0, "M/E-2 PGM3,x,Enable,Disable,Disable,Enable"}}), 0);
    EXPECT_EQ(of("pairs_ka")[0].grey, (Ints{0, 0, 0, 0}));
    // P/P reads bank 0 of the Multi Program 2 settings.
    GL_NowPage = 0x14750000;
    multiprogram2_me[0] = 1;
    EXPECT_EQ(draw(st_drw_me_misc_key_assign, {{0, "P/P PGM4,x,Disable,Disable,Disable,Disable"}}), 0);
    // Entry 15 is bank 3, output 3. With all four keys disabled the leading K goes as well,
    // leaving five blanks.
    EXPECT_EQ(std::string(st_val_data_backup[15], 6), std::string("     ", 6));
    EXPECT_EQ(of("pairs_ka")[0].value, (Strings{"K1234", "K1234", "K1234", "     "}));
    EXPECT_EQ(of("pairs_ka")[0].grey, (Ints{0, 0, 0, 0}));
    // Any page other than M/E-2, M/E-3 and P/P shows M/E-1.
    GL_NowPage = 0x21000000;
    EXPECT_EQ(draw(st_drw_me_misc_key_assign, {{0, "M/E-1 PGM1,x,Disable,Enable,Disable,Disable"}}), 0);
    EXPECT_EQ(of("pairs_ka")[0].value, (Strings{"K 2  ", "K1234", "K1234", "K1234"}));
    EXPECT_EQ(of("frame")[0].a, 0);
}

TEST_F(MiscDraw, KeyAssignBadValuesLeaveTheTable)
{
    GL_NowPage = 0x13750000; // M/E-3
    const char *bad[] = {
        "M/E-2 PGM3,x,Enable,Disable,Disable,Enable", // another bank
        "M/E-3,x,Enable,Disable,Disable,Disable",     // no output
        "M/E-3 PGM5,x,Enable,Disable,Disable,Disable",
        "M/E-3PGM1,x,Disable,Disable,Disable,Disable", // no blank between
        "M/E-3 PGM1,x,Disable,Disable,Disable",       // five fields
        "M/E-3 PGM1,x,Disable,Disable,Disable,Disable,Disable",
        "",
        "no commas at all",
    };
    for (const char *v : bad) {
        SCOPED_TRACE(v);
        // A refused value still draws the pairs, from the table as it stands, so the check below
        // finds the four untouched entries.
        draw(st_drw_me_misc_key_assign, {{0, v[0] ? v : ","}});
        for (int i = 0; i < 16; i++)
            EXPECT_EQ(std::string(st_val_data_backup[i], 6), std::string("K1234", 6)) << i;
        EXPECT_EQ(of("pairs_ka")[0].value, (Strings{"K1234", "K1234", "K1234", "K1234"}));
    }
    // A value longer than 256 characters is read to its 256th.
    std::string longv = "M/E-3 PGM2,x,Disable,Disable,Disable," + std::string(300, 'E');
    // A local copy takes the write, which leaves the global table alone. Bank 2 with PGM2 lands in
    // entry 2 * 4 + 1; banks outside 0 to 3 are refused.
    char t[16][6];
    std::memcpy(t, st_val_data_backup, sizeof t);
    EXPECT_EQ(st_me_key_assign_apply(t, 2, longv.c_str()), 0);
    EXPECT_EQ(std::string(t[2 * 4 + 1], 6), std::string("     ", 6));
    EXPECT_EQ(st_me_key_assign_apply(t, 4, "P/P PGM1,x,Enable,Enable,Enable,Enable"), -1);
    EXPECT_EQ(st_me_key_assign_apply(t, -1, nullptr), -1);
}

TEST_F(MiscDraw, LastKnownValues)
{
    for (StDrwFn fn : {st_drw_me_misc_transition, st_drw_me_misc_video_proc, st_drw_me_misc_key_priority,
                       st_drw_me_misc_next_key_priority, st_drw_me_misc_key_assign}) {
        // These draws have to come first, while no values are kept. Nothing is drawn then, not
        // even the frame, unlike a bad value, which still gets one.
        EXPECT_EQ(draw(fn, {}), -1);
        EXPECT_TRUE(Calls.empty());
    }
    EXPECT_EQ(draw(st_drw_me_misc_key_priority, {{0, "4,3,2,1"}}), 0);
    EXPECT_EQ(draw(st_drw_me_misc_key_priority, {}), 0);
    EXPECT_EQ(of("pairs")[0].value, (Strings{"Key4", "Key3", "Key2", "Key1"}));
    // The veil has to be the last call, over the finished box. Both flags go back to 0 before the
    // checks.
    gryen = 1;
    bgcen = 1;
    EXPECT_EQ(draw(st_drw_me_misc_key_priority, {}), 0);
    gryen = 0;
    bgcen = 0;
    EXPECT_EQ(ops_seen().back(), "veil");
    EXPECT_EQ(of("veil")[0].a, 1);
}

TEST(MiscReaders, PriorityTypeAndVideoBits)
{
    int pos[4];
    EXPECT_EQ(st_me_priority_parse("2,1,4,3", pos), 0);
    EXPECT_EQ((Ints{pos[0], pos[1], pos[2], pos[3]}), (Ints{2, 1, 4, 3}));
    EXPECT_EQ(st_me_priority_parse(nullptr, pos), -1);
    // Empty fields are still fields: three commas make four of them, each read as position 0, and
    // the call succeeds.
    EXPECT_EQ(st_me_priority_parse(",,,", pos), 0);
    EXPECT_EQ((Ints{pos[0], pos[1], pos[2], pos[3]}), (Ints{0, 0, 0, 0}));
    // Only the first 32 characters are read: the fourth field falls off.
    EXPECT_EQ(st_me_priority_parse(("1,2,3" + std::string(27, ' ') + ",4").c_str(), pos), -1);
    // Empty, null and other texts count as not "true", so the first match is index 3, although
    // index 4 is "true" as well.
    const char *flags[6] = {"false", "", nullptr, "true", "true", "x"};
    int type = -1;
    EXPECT_STREQ(st_me_transition_type(flags, &type), "Pst Col\nMix");
    EXPECT_EQ(type, 3);
    const char *none[6] = {};
    EXPECT_EQ(st_me_transition_type(none, &type), nullptr);
    // Entries 0 and 1 give bits 0 and 1 of the first result, so both on make 3. Entries from 2 on
    // give the second: entry 3 adds 2 and entry 4 adds 4, which counts only when the length passed
    // is 5, so 2 becomes 6.
    const char *vp[5] = {"true", "true", nullptr, "true", "true"};
    int bk, ut;
    st_me_video_proc_bits(vp, 4, &bk, &ut);
    EXPECT_EQ(bk, 3);
    EXPECT_EQ(ut, 2);
    st_me_video_proc_bits(vp, 5, &bk, &ut);
    EXPECT_EQ(ut, 6);
}

} // namespace
