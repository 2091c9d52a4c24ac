// Button callback variants: key priority (select, lamps, the bank caption),
// pull-down tabs, bank-relative jumps, the next-version buttons, the state
// rules over several watched paths, corner pinning and the split-mode knob
// tables, and what each draw variant puts on the screen.
#include "tests/qx2/support/bt_kit.h"

#include "qx2/pages/topmenu/favorites.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace {

// Slot id of the current favourites group as its notification fills it:
// colour 8 makes it a menu-macro shortcut, any other a page shortcut of
// that colour.
void shortcut_colour(int id, int colour)
{
    // For colour 8 the chosen format has one conversion only, so snprintf ignores the colour
    // argument: id 7 gives "7,1,00000012,0,MM". Another colour lands in the fourth field: id 7
    // with colour 3 gives "7,0,00110000,3,Page".
    char value[64];
    std::snprintf(value, sizeof value, colour == 8 ? "%d,1,00000012,0,MM" : "%d,0,00110000,%d,Page", id, colour);
    // The text goes in the way a notification's value would, so a change of its field order has to
    // be made in both formats above.
    shortcut_menu_data_tally(1, value);
}

using namespace bt_kit;

class BtVariants : public BtFixture {};

// ---- key priority

constexpr const char *kPrio = "M/E-1@Misc@Key Priority";

// The sixteen buttons: position in bits 4-7, key in bits 0-3.
std::vector<ButtonDef> priority_buttons(const char *caption = "Key")
{
    // The ids run from 0x11 to 0x44. Keys lie 90 pixels apart from x 100 and positions 70 apart
    // from y 80; centre_of repeats these numbers, so the two must change together.
    std::vector<ButtonDef> v;
    for (int pos = 1; pos <= 4; pos++)
        for (int key = 1; key <= 4; key++)
            v.push_back(btn(pos * 16 + key, 2, 100 + (key - 1) * 90, 80 + (pos - 1) * 70, {kPrio},
                            bt_sel_keypriority, bt_drw_keypriority, bt_tly_keypriority, 0, caption));
    return v;
}
// Turns an id back into a point inside its button. 0x13 is position 1, key 3: x = 100 + 2 * 90 +
// 40 = 320 and y = 80 + 0 + 30 = 110.
std::pair<int, int> centre_of(int id) { return {100 + ((id & 0xF) - 1) * 90 + 40, 80 + ((id >> 4) - 1) * 70 + 30}; }

// The n-th number of the value is the position of key n. A touch moves its key to the touched
// position and the others close up in their old order. With "2,1,3,4" the order is key 2, 1, 3, 4;
// touching 0x13 (position 1, key 3) makes it 3, 2, 1, 4, so key 1 is now third, key 2 second, key
// 3 first and key 4 fourth: "3,2,1,4".
TEST_F(BtVariants, KeyPrioritySelect)
{
    struct Row {
        // Null leaves out the notification. Those rows expect the same result as a start from
        // "1,2,3,4": 0x32 puts key 2 third, which gives "1,3,2,4".
        const char *value;
        int touched;
        const char *line;
    } rows[] = {
        {"2,1,3,4", 0x13, "put M/E-1@Misc@Key Priority#3,2,1,4"},
        {"1,2,3,4", 0x41, "put M/E-1@Misc@Key Priority#4,1,2,3"},
        {"1,2,3,4", 0x22, "put M/E-1@Misc@Key Priority#1,2,3,4"},
        {"4,3,2,1", 0x21, "put M/E-1@Misc@Key Priority#2,4,3,1"},
        {"1,2,3,4", 0x14, "put M/E-1@Misc@Key Priority#2,3,4,1"},
        // Before any priority is known the touched key still goes where asked.
        {nullptr, 0x13, "put M/E-1@Misc@Key Priority#2,3,1,4"},
        {nullptr, 0x32, "put M/E-1@Misc@Key Priority#1,3,2,4"},
    };
    for (const Row &r : rows) {
        create(priority_buttons());
        if (r.value)
            notify(kPrio, r.value);
        auto [x, y] = centre_of(r.touched);
        touch(x, y);
        // The whole list is compared, so a second line sent by the same touch fails the row as
        // well. Touching a key that already has the position (0x22) still sends the unchanged
        // value.
        EXPECT_EQ(sent(), Lines{r.line}) << (r.value ? r.value : "none") << " " << r.touched;
    }
}

// The lamp rule reads the value in the same way as the select: one button lights for each key, at
// the position its number gives.
TEST_F(BtVariants, KeyPriorityLamps)
{
    create(priority_buttons());
    notify(kPrio, "2,1,3,4");
    // Collects the lit buttons in rising id order, position first, so the expected lists have to
    // be written in that order. A status other than 1 counts as unlit here.
    auto lamps = [] {
        std::vector<int> on;
        for (int pos = 1; pos <= 4; pos++)
            for (int key = 1; key <= 4; key++)
                if (BT_GetStatus(pos * 16 + key) == 1)
                    on.push_back(pos * 16 + key);
        return on;
    };
    // From "2,1,3,4": key 1 is at position 2 (0x21), key 2 at position 1 (0x12), and keys 3 and 4
    // are at their own numbers.
    const std::vector<int> expect = {0x12, 0x21, 0x33, 0x44};
    EXPECT_EQ(lamps(), expect);
    // An unlit lamp has status 2, not 0. The list above cannot tell these two apart, so one unlit
    // button is looked at by itself.
    EXPECT_EQ(BT_GetStatus(0x11), 2);
    // Values of another length leave every lamp as it was.
    for (const char *bad : {"2,1,3,", "2,1,3,4,", "", "2,1,3", "1,2,3,4,5"}) {
        // A well-formed value is seven characters long; these have other lengths, and "2,1,3,4,"
        // shows that a good start is not enough.
        notify(kPrio, bad);
        EXPECT_EQ(lamps(), expect) << bad;
        EXPECT_EQ(BT_GetStatus(0x11), 2) << bad;
    }
    // Called directly, because the return value of the rule cannot be seen through notify.
    EXPECT_EQ(bt_tly_keypriority(entry(0x11), 0, kPrio, "1,2,3"), -1);
    // A good value is still taken after the refused ones.
    notify(kPrio, "1,2,3,4");
    EXPECT_EQ(lamps(), (std::vector<int>{0x11, 0x22, 0x33, 0x44}));
}

// The caption, cut to seven characters, with "DSK" for "Key" on the
// PGM/PST pages: compared with the picture and the text drawn by hand.
TEST_F(BtVariants, KeyPriorityCaption)
{
    // The expected text is drawn with the same font in the same process, so the comparison does
    // not depend on the look of the glyphs.
    use_generated_font();
    struct Row {
        // The caption is what the button is created with, shown what must appear. "Key Priority"
        // is cut to "Key Pri"; "Key4" becomes "DSK4" on PGM/PST and stays as it is on M/E-1.
        const char *page, *caption, *shown;
        int status, disabled;
        const char *pic;
        // The text is black on a lit button, disabled or not; an unlit one has white text, or grey
        // when disabled.
        uint32_t colour;
    } rows[] = {
        {"PGM/PST", "Key4", "DSK4", 2, 0, "TGL_p0o0", 0xFFFFFF},
        {"M/E-1", "Key4", "Key4", 2, 0, "TGL_p0o0", 0xFFFFFF},
        {"PGM/PST", "Key1", "DSK1", 1, 0, "TGL_p0o1", 0x000000},
        {"M/E-2", "Key Priority", "Key Pri", 2, 1, "TGL_o0_dis", 0x808080},
        {"PGM/PST", "Key2", "DSK2", 1, 1, "TGL_o1_dis", 0x000000},
    };
    for (const Row &r : rows) {
        // The page number is the same in every row, so only the first path name can make the
        // difference between "DSK" and "Key".
        set_page(0x11150000, {r.page, "Misc"});
        create({btn(0x11, 2, 100, 100, {kPrio}, bt_sel_keypriority, bt_drw_keypriority, bt_tly_keypriority, 0,
                    r.caption)});
        // Lamp and disabled state are written straight into the entry, so the picture depends on
        // the draw callback alone and not on the lamp rule.
        ButtonEntry *e = entry(0x11);
        e->status = r.status;
        e->state = r.disabled;
        // The same ground is laid before both drawings. Where a picture leaves the ground visible,
        // the two grabs would otherwise differ for reasons outside the button.
        TDL_FillRectS(90, 90, 200, 180, 0x100E18);
        EXPECT_EQ(e->draw_cb(e), 0);
        EXPECT_EQ(e->redraw, 0);
        std::vector<uint32_t> drawn = grab(100, 100, 184, 165);
        // Wipes the button's own drawing, so that the second grab holds only the picture and text
        // placed by hand.
        TDL_FillRectS(90, 90, 200, 180, 0x100E18);
        TDL_PutS(100, 100, GFX_Get(r.pic));
        TDL_SymbolS(110, 112, r.shown, 3, r.colour);
        // Compared inside EXPECT_TRUE, so a failure prints the row and not the 85 x 66 pixels of
        // both vectors.
        EXPECT_TRUE(drawn == grab(100, 100, 184, 165)) << r.page << " " << r.caption;
    }
}

// ---- pull-down tabs and jumps

TEST_F(BtVariants, TabOpensPullDown)
{
    // The tab's first path is the name of a list. Each row gives the number of cells in that list
    // and the captions at its two ends.
    struct Row {
        const char *name;
        int cells;
        const char *first, *last;
    } rows[] = {
        {"Storage L", 2, "HDD", "Memory\nCard"},
        {"Storage R", 2, "HDD", "Memory\nCard"},
        {"Directory L", 8, "System", ""},
        {"Effect Region1", 25, "M/E-1", ""},
        {"Effect Region2", 25, "M/E-1", ""},
        {"Region All1", 20, "M/E-1", ""},
        {"Region All2", 20, "M/E-1", ""},
        {"Region ME1", 4, "M/E-1", "P/P"},
        {"Region ME2", 4, "M/E-1", "P/P"},
        {"Key All1", 4, "Key1", "Key4"},
        {"Key All2", 4, "Key1", "Key4"},
        {"Directory R", 8, "System", ""},
    };
    for (const Row &r : rows) {
        // Closes the window of the row before; without this a tab that opens nothing could pass on
        // the window still open.
        Window_Reset();
        create({btn(1, 8, 100, 100, {r.name}, bt_sel_tab, bt_drw_tab, bt_tly_tab, 0, "Tab")});
        EXPECT_EQ(sent(), Lines{}) << r.name; // tabs are never subscribed
        touch(110, 110);
        // Stops the test when no pull-down is open, as the cells read below would then not belong
        // to this tab.
        ASSERT_EQ(GetWindow(), 6) << r.name;
        int n = 0;
        // Cells are counted by their code and not by their caption: "Directory L" has eight cells
        // although its last caption is empty.
        while (PullDownBox[n].code > 0)
            n++;
        EXPECT_EQ(n, r.cells) << r.name;
        EXPECT_STREQ(PullDownBox[0].caption, r.first) << r.name;
        EXPECT_STREQ(PullDownBox[n - 1].caption, r.last) << r.name;
    }
    // Entries from the middle of lists, which the first and last captions do not cover. Item 14 is
    // empty while item 15 holds "VQE5", so an empty caption does not end a list.
    EXPECT_STREQ(PullDown[4].item[20], "P-Bus");
    EXPECT_STREQ(PullDown[4].item[22], "Dev1");
    EXPECT_STREQ(PullDown[6].item[14], "");
    EXPECT_STREQ(PullDown[6].item[15], "VQE5");
}

// A tab whose first path names no list opens nothing, but the touch still
// shows the pressed picture.
TEST_F(BtVariants, TabWithoutList)
{
    create({btn(1, 8, 100, 100, {"No Such List"}, bt_sel_tab, bt_drw_tab, bt_tly_tab, 0, "Tab")});
    tick(0);
    touch(110, 110);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_TRUE(menu_kit::picture_at(screen, "TAB_p1", 100, 100));
    // The lamp rule of a tab accepts any notification with 0, and nothing is sent for it.
    EXPECT_EQ(bt_tly_tab(entry(1), 0, "No Such List", "x"), 0);
    EXPECT_EQ(sent(), Lines{});
}

// The argument is a hexadecimal page number written for M/E-1. The bank in the page's first name
// adds 0x01000000 for each step: 0x11170000 becomes 0x12170000 on M/E-2, and 0x11170001 becomes
// 0x14170001 on PGM/PST. Both select functions follow this rule.
TEST_F(BtVariants, BankRelativeJump)
{
    struct Row {
        const char *bank;
        BtSelFn fn;
        const char *arg;
        uint32_t page;
    } rows[] = {
        {"M/E-1", bt_sel_jmptokeypriority, "#11170000", 0x11170000},
        {"M/E-2", bt_sel_jmptokeypriority, "#11170000", 0x12170000},
        {"M/E-3", bt_sel_submask_ptnsel, "#11170000", 0x13170000},
        {"PGM/PST", bt_sel_submask_ptnsel, "#11170001", 0x14170001},
        {"Home", bt_sel_jmptokeypriority, "#2a0000", 0x2A0000},
    };
    for (const Row &r : rows) {
        // The page number stays 0x11150000 throughout, so the bank can only come from the name.
        // "Home" is no bank and leaves the argument as it is; its row also shows lower-case digits
        // being read.
        set_page(0x11150000, {r.bank, "Key1"});
        // Cleared for each row, so that a page requested by an earlier touch cannot pass for this
        // one.
        GL_CreatePage = 0;
        create({btn(1, 6, 100, 100, {r.arg}, r.fn)});
        touch(110, 110);
        EXPECT_EQ(GL_CreatePage, r.page) << r.bank;
        EXPECT_EQ(sent(), Lines{}) << r.bank;
    }
}

// The button works from next_version 2 on. With 0 or 1 its select sends nothing and its draw shows
// the disabled picture.
TEST_F(BtVariants, NextVersion)
{
    struct Row {
        int next_version;
        int state;
        Lines lines;
        const char *pic;
    } rows[] = {
        {0, 1, {}, "TGL_o0_dis"},
        {1, 1, {}, "TGL_o0_dis"},
        {2, 0, {"put Info@ButtonTest@Next#true"}, "TGL_p1o0"},
    };
    for (const Row &r : rows) {
        GL_NextVersion = r.next_version;
        create({btn(1, 1, 100, 100, {"Info@ButtonTest@Next"}, bt_sel_normal_nextver, bt_drw_normal_nextver)});
        // The select runs directly (a disabled button takes no touch).
        ButtonEntry *e = entry(1);
        // A direct call skips the touch handling, so the press is set by hand. It gives "TGL_p1o0"
        // in the enabled row, while the disabled picture has no pressed form.
        e->highlight = 150;
        e->select_cb(e);
        EXPECT_EQ(sent(), r.lines) << r.next_version;
        e->draw_cb(e);
        // Looked at only after the draw callback has run, so the row does not say whether the
        // select or the draw disables the button.
        EXPECT_EQ(e->state, r.state) << r.next_version;
        EXPECT_TRUE(menu_kit::picture_at(screen, r.pic, 100, 100)) << r.next_version;
    }
}

// ---- state rules over several watched paths

struct Note {
    // One notification: the path without its argument, and the value reported for it.
    const char *path, *value;
};
using Inputs = void (*)();
// One case of a rule: setup writes the globals the rule reads, notes are the notifications in
// order, and the last three fields are what the entry must then hold. d1 is its disable[1], the
// flag kept for the command in slot 1.
struct StateRow {
    const char *name;
    BtTlyFn fn;
    std::vector<const char *> cmds;
    // A plain function pointer, so the setup lambdas cannot capture anything; null means the state
    // left by reset_inputs is used.
    Inputs setup;
    std::vector<Note> notes;
    int state, d1, status;
};

// Slot 0 drives the button's own lamp. Slots 1 to 5 are conditions, each met when its path reports
// the value after the '#', here "true".
const char *const kCond[] = {"Info@ButtonTest@On", "Info@ButtonTest@A#true", "Info@ButtonTest@B#true", "Info@ButtonTest@C#true", "Info@ButtonTest@D#true",
                             "Info@ButtonTest@E#true"};
// Slots 1 to 3 carry no argument, because the rules tested with this list look at the reported
// text itself.
const char *const kVals[] = {"Info@ButtonTest@On", "Info@ButtonTest@T1", "Info@ButtonTest@T2", "Info@ButtonTest@T3"};
std::vector<const char *> cond() { return {std::begin(kCond), std::end(kCond)}; }
std::vector<const char *> vals() { return {std::begin(kVals), std::end(kVals)}; }
// Turns a list of paths into notifications of "true", sent in the order given.
std::vector<Note> on(std::initializer_list<const char *> letters)
{
    std::vector<Note> v;
    for (const char *l : letters)
        v.push_back({l, "true"});
    return v;
}
// A to E name the condition paths of slots 1 to 5 in kCond, T1 to T3 the slots of kVals. Being
// macros they would replace these short names anywhere below, so they are undefined at the end.
#define A "Info@ButtonTest@A"
#define B "Info@ButtonTest@B"
#define C "Info@ButtonTest@C"
#define D "Info@ButtonTest@D"
#define E "Info@ButtonTest@E"
#define T1 "Info@ButtonTest@T1"
#define T2 "Info@ButtonTest@T2"
#define T3 "Info@ButtonTest@T3"

// Builds the table StateRules runs. A state of 1 means disabled. Many rows come in pairs that
// differ in one input, to show which input decides: graphic is disabled by A and B together but
// not by A alone, though disable[1] is set in both.
std::vector<StateRow> state_rows()
{
    std::vector<StateRow> v = {
        {"keydrop d1", bt_tly_keydrop, cond(), nullptr, on({A}), 1, 1, 0},
        {"keydrop d2", bt_tly_keydrop, cond(), nullptr, on({B}), 0, 0, 0},
        {"keydrop d2 d3", bt_tly_keydrop, cond(), nullptr, on({B, C}), 1, 0, 0},
        {"keydrop d4", bt_tly_keydrop, cond(), nullptr, on({D}), 1, 0, 0},
        {"keydrop d1 off", bt_tly_keydrop, cond(), nullptr, {{A, "true"}, {A, "false"}}, 0, 0, 0},
        {"keydrop lamp", bt_tly_keydrop, cond(), nullptr, {{"Info@ButtonTest@On", "true"}}, 0, 0, 1},
        {"edgeadj 1 2 4", bt_tly_edgeadj, cond(), nullptr, on({A, B, D}), 1, 1, 0},
        {"edgeadj 1 3 5", bt_tly_edgeadj, cond(), nullptr, on({A, C, E}), 1, 1, 0},
        {"edgeadj 1 2", bt_tly_edgeadj, cond(), nullptr, on({A, B}), 0, 1, 0},
        {"edgeadj 2 4", bt_tly_edgeadj, cond(), nullptr, on({B, D}), 0, 0, 0},
        {"graphic 1 2", bt_tly_graphic, cond(), nullptr, on({A, B}), 1, 1, 0},
        {"graphic 1", bt_tly_graphic, cond(), nullptr, on({A}), 0, 1, 0},
        {"vqewipeadj 1 2", bt_tly_trans_vqewipeadj, cond(), nullptr, on({A, B}), 1, 1, 0},
        {"vqewipeadj 2", bt_tly_trans_vqewipeadj, cond(), nullptr, on({B}), 0, 0, 0},
        // Its command 1 runs the same rule and never sets the lamp.
        {"vqewipeadj lamp", bt_tly_trans_vqewipeadj, cond(), nullptr, {{A, "true"}, {B, "true"}, {"Info@ButtonTest@On", "true"}},
         1, 1, 0},
        {"shadow source combined 1", bt_tly_globaleffect_shadow_source, cond(),
         [] { SYS_CombineCh[1] = SYS_CombineCh[2] = SYS_CombineCh[3] = 1; }, on({A}), 0, 1, 0},
        {"shadow source combined 1 2", bt_tly_globaleffect_shadow_source, cond(),
         [] { SYS_CombineCh[1] = SYS_CombineCh[2] = SYS_CombineCh[3] = 1; }, on({A, B}), 1, 1, 0},
        {"shadow source single 1", bt_tly_globaleffect_shadow_source, cond(), [] { SYS_CombineCh[1] = 1; }, on({A}),
         1, 1, 0},
        {"shadow source single 2", bt_tly_globaleffect_shadow_source, cond(), nullptr, on({B}), 0, 0, 0},
        {"shadow source index 3", bt_tly_globaleffect_shadow_source, cond(),
         [] { SYS_CombineCh[1] = SYS_CombineCh[2] = SYS_CombineCh[3] = 1; }, on({A, C}), 1, 1, 0},
        {"edge chroma", bt_tly_edge, vals(), nullptr, {{T1, "true"}, {T2, "Chroma"}}, 1, 1, 0},
        {"edge t chroma", bt_tly_edge, vals(), nullptr, {{T1, "t"}, {T2, "Chroma"}}, 1, 1, 0},
        {"edge luminance", bt_tly_edge, vals(), nullptr, {{T1, "true"}, {T2, "Luminance"}}, 0, 0, 0},
        {"edge off", bt_tly_edge, vals(), nullptr, {{T1, "false"}, {T2, "Chroma"}}, 0, 0, 0},
        {"edge chroma lower", bt_tly_edge, vals(), nullptr, {{T1, "true"}, {T2, "chroma"}}, 0, 0, 0},
        {"lightptnbar null", bt_tly_lightptnbar, vals(), nullptr, {{T1, "true"}, {T2, "null"}}, 0, 0, 0},
        {"lightptnbar bar", bt_tly_lightptnbar, vals(), nullptr, {{T1, "true"}, {T2, "Bar"}}, 1, 0, 0},
        {"lightptnbar off", bt_tly_lightptnbar, vals(), nullptr, {{T1, "false"}, {T2, "null"}}, 1, 0, 0},
        {"freeze t3", bt_tly_freeze, vals(), [] { GL_VqeModel[0] = 1; }, {{T3, "true"}}, 1, 0, 0},
        {"freeze model 0 line 3", bt_tly_freeze, vals(), [] { SYS_VQEReference = 1; SYS_RefVqeActiveLine[0] = 3; },
         {{T3, "false"}}, 1, 0, 0},
        {"freeze model 2 line 5", bt_tly_freeze, vals(),
         [] { SYS_VQEReference = 1; GL_VqeModel[0] = 2; SYS_RefVqeActiveLine[0] = 5; }, {{T3, "false"}}, 1, 0, 0},
        {"freeze model 4 line 6", bt_tly_freeze, vals(),
         [] { SYS_VQEReference = 1; GL_VqeModel[0] = 4; SYS_RefVqeActiveLine[0] = 6; }, {{T3, "false"}}, 1, 0, 0},
        {"freeze model 2 line 6", bt_tly_freeze, vals(),
         [] { SYS_VQEReference = 1; GL_VqeModel[0] = 2; SYS_RefVqeActiveLine[0] = 6; }, {{T3, "false"}}, 0, 0, 0},
        {"freeze model 1 line 3", bt_tly_freeze, vals(),
         [] { SYS_VQEReference = 1; GL_VqeModel[0] = 1; SYS_RefVqeActiveLine[0] = 3; }, {{T3, "false"}}, 0, 0, 0},
        {"freeze model 0 line 4", bt_tly_freeze, vals(), [] { SYS_VQEReference = 1; SYS_RefVqeActiveLine[0] = 4; },
         {{T3, "false"}}, 0, 0, 0},
        // The second processor is read when only its nibble is set.
        {"freeze second", bt_tly_freeze, vals(),
         [] { SYS_VQEReference = 0x10; GL_VqeModel[0] = 1; GL_VqeModel[1] = 4; SYS_RefVqeActiveLine[1] = 5; },
         {{T3, "false"}}, 1, 0, 0},
        {"freeze second not used", bt_tly_freeze, vals(),
         [] { SYS_VQEReference = 0x11; GL_VqeModel[0] = 1; GL_VqeModel[1] = 4; SYS_RefVqeActiveLine[1] = 5; },
         {{T3, "false"}}, 0, 0, 0},
    };
    // Expected result per wipe number, 1 for disabled. Most rows sit at the edge of an accepted
    // range: 1208 allows both adjustments and 1209 neither, 1396 allows only the first and 1395
    // none. Text that is no number disables both.
    struct Wipe {
        const char *value;
        int trans_off, size_off;
    } wipes[] = {
        {"1031", 0, 1}, {"7031", 0, 1}, {"8999", 1, 1}, {"2999", 1, 1}, {"1396", 0, 1}, {"1395", 1, 1},
        {"1201", 0, 0}, {"1208", 0, 0}, {"1209", 1, 1}, {"1221", 0, 0}, {"1224", 0, 0}, {"1225", 1, 1},
        {"1251", 0, 0}, {"1381", 0, 1}, {"1391", 0, 1}, {"1392", 1, 1}, {"1393", 0, 1}, {"1394", 0, 1},
        {"1901", 0, 0}, {"1999", 0, 0}, {"7999", 0, 0}, {"7000", 1, 1}, {"1900", 1, 1}, {"abc", 1, 1},
        {"", 1, 1},
    };
    // Each number is tried on both rules. Slot 1 is the only condition involved, so state and
    // disable[1] are expected to be equal.
    for (const Wipe &w : wipes) {
        // The row keeps only the pointer to the value. That holds after this function returns,
        // because it points to a string literal and not into the local table.
        v.push_back({"vqewipe_trans", bt_tly_vqewipe_trans, vals(), nullptr, {{T1, w.value}}, w.trans_off, w.trans_off, 0});
        v.push_back({"vqewipe_size", bt_tly_vqewipe_size, vals(), nullptr, {{T1, w.value}}, w.size_off, w.size_off, 0});
    }
    // Enabled again by a later number; command 3 goes to the ordinary rule.
    v.push_back({"vqewipe_trans again", bt_tly_vqewipe_trans, vals(), nullptr, {{T1, "1395"}, {T1, "1396"}}, 0, 0, 0});
    // "x" arrives on T2, in slot 2, and must not be read as a wipe number: the button enabled by
    // 1205 stays enabled, whereas text such as "abc" on T1 disables it.
    v.push_back({"vqewipe_size index 2", bt_tly_vqewipe_size, vals(), nullptr, {{T1, "1205"}, {T2, "x"}}, 0, 0, 0});
    return v;
}

// Runs each row on a fresh button: globals first, then the button, then the notifications, then
// the entry is compared.
TEST_F(BtVariants, StateRules)
{
    for (const StateRow &r : state_rows()) {
        // The setups write globals that outlive the row, so they are put back before the next one;
        // a combined channel left over would change the shadow source rows.
        reset_inputs();
        if (r.setup)
            r.setup();
        // Created with no paths and filled below, since the number of commands differs between the
        // two lists.
        ButtonDef d = btn(1, 1, 100, 100, {}, nullptr, nullptr, r.fn);
        for (size_t k = 0; k < r.cmds.size(); k++)
            d.command[k] = r.cmds[k];
        create({d});
        // The wipe rows share two names, so the last value is added to tell them apart in a
        // failure.
        const std::string where = std::string(r.name) + " " + (r.notes.empty() ? "" : r.notes.back().value);
        // The order counts: 1395 followed by 1396 has to end enabled.
        for (const Note &n : r.notes)
            notify(n.path, n.value);
        ButtonEntry *e = entry(1);
        EXPECT_EQ(e->state, r.state) << where;
        EXPECT_EQ(e->disable[1], r.d1) << where;
        EXPECT_EQ(e->status, r.status) << where;
        // Nothing has drawn the button since, so the request to redraw must still be standing,
        // also where the button ends enabled.
        EXPECT_EQ(e->redraw, 1) << where;
    }
}

// A number that does not enable the wipe takes the knob column from the
// button that owns it.
TEST_F(BtVariants, VqeWipeDropsKnob)
{
    // Both rules must give up the column for a refused number and keep it for an accepted one.
    for (BtTlyFn fn : {bt_tly_vqewipe_trans, bt_tly_vqewipe_size}) {
        create({btn(1, 2, 100, 100, {"Info@ButtonTest@On#x", T1}, nullptr, nullptr, fn, -1)});
        // The button is made the owner by hand, as no touch has assigned the column to it.
        BT_SetKnobAssign(1);
        notify(T1, "1201");
        EXPECT_EQ(BT_GetKnobAssign(), 1);
        notify(T1, "1202x");
        EXPECT_EQ(BT_GetKnobAssign(), 1); // read as the number 1202
        notify(T1, "1300");
        // 1300 lies outside the accepted numbers for both rules, so the column is left without an
        // owner (-1).
        EXPECT_EQ(BT_GetKnobAssign(), -1);
        // The button loses its knobs but is not hidden.
        EXPECT_EQ(BT_GetVisible(1), 1);
    }
}

// ---- corner pinning and split mode

const KnobDef kCornerTL[] = {{1, "TL X", 2, -8, 8, nullptr, 1}, {2, "TL Y", 2, -6, 6, nullptr, 1}, {-1}};
// The id -1 ends a table. The captions differ per corner so that a test can tell from the column
// which table was chosen.
const KnobDef kCornerTR[] = {{1, "TR X", 2, -8, 8, nullptr, 1}, {2, "TR Y", 2, -6, 6, nullptr, 1}, {-1}};
const KnobDef kCornerBL[] = {{1, "BL X", 2, -8, 8, nullptr, 1}, {2, "BL Y", 2, -6, 6, nullptr, 1}, {-1}};
const KnobDef kCornerBR[] = {{1, "BR X", 2, -8, 8, nullptr, 1}, {2, "BR Y", 2, -6, 6, nullptr, 1}, {-1}};
const KnobDef kCornerAll[] = {{1, "All X", 2, -8, 8, nullptr, 1}, {2, "All Y", 2, -6, 6, nullptr, 1}, {-1}};
// Density and Zoom have ids 3 and 4, clear of the corner tables' 1 and 2, since the column shows
// them together with a corner.
const KnobDef kDensity[] = {{3, "Density", 2, 0, 100, nullptr, 1}, {-1}};
const KnobDef kZoom[] = {{4, "Zoom", 2, 0, 100, nullptr, 1}, {-1}};
// The buttons reach these tables by name, so the strings must stay exactly as the rule looks them
// up. The null pair ends the list.
const NamedKnobTable kCornerTables[] = {
    {"nb_vqe_nonlinear_cornerpin_topleft", kCornerTL},
    {"nb_vqe_nonlinear_cornerpin_topright", kCornerTR},
    {"nb_vqe_nonlinear_cornerpin_bottomleft", kCornerBL},
    {"nb_vqe_nonlinear_cornerpin_bottomright", kCornerBR},
    {"nb_vqe_nonlinear_cornerpin_all", kCornerAll},
    {"nb_vqe_nonlinear_cornerpin_density", kDensity},
    {"nb_vqe_nonlinear_cornerpin_zoom", kZoom},
    {nullptr, nullptr},
};

// One on/off button (17) and five corner buttons that watch the same path and differ in their
// argument. The rule numbers the corners in this order, TL 0, TR 1, BL 2, BR 3 and All 4, and
// keeps the number in sel.
std::vector<ButtonDef> corner_buttons()
{
    return {
        btn(17, 1, 100, 100, {"Info@ButtonTest@Pin"}, nullptr, nullptr, bt_tly_corner_pinning, -1),
        btn(33, 2, 190, 100, {"Info@ButtonTest@Corner#TL"}, nullptr, nullptr, bt_tly_corner_pinning),
        btn(34, 2, 280, 100, {"Info@ButtonTest@Corner#TR"}, nullptr, nullptr, bt_tly_corner_pinning),
        btn(49, 2, 370, 100, {"Info@ButtonTest@Corner#BL"}, nullptr, nullptr, bt_tly_corner_pinning),
        btn(50, 3, 460, 100, {"Info@ButtonTest@Corner#BR"}, nullptr, nullptr, bt_tly_corner_pinning),
        btn(51, 3, 550, 100, {"Info@ButtonTest@Corner#All"}, nullptr, nullptr, bt_tly_corner_pinning),
    };
}

TEST_F(BtVariants, CornerPinning)
{
    // Registered before the first notification, because the rule fetches its tables by name when
    // it fills the column.
    NB_RegisterTables(kCornerTables);
    create(corner_buttons());
    // Without a button the rule returns -1 and must not touch an entry.
    EXPECT_EQ(bt_tly_corner_pinning(nullptr, 0, "x", "y"), -1);
    // Off: every corner notification shows the empty column, and the
    // selected corner still follows.
    NB_Create(kDensity, reinterpret_cast<intptr_t>("Before"));
    notify("Info@ButtonTest@Pin", "false");
    EXPECT_EQ(bpin, 0);
    // The title "Before" is gone, which shows that the column was really replaced by an empty one.
    EXPECT_STREQ(NB_GetTitle(), "");
    // Filled again, so that the corner notification has to empty the column itself and cannot
    // profit from the one before.
    NB_Create(kDensity, reinterpret_cast<intptr_t>("Before"));
    notify("Info@ButtonTest@Corner", "BL");
    EXPECT_EQ(sel, 2);
    EXPECT_FALSE(column_shows("Density"));
    EXPECT_EQ(BT_GetStatus(49), 1);
    EXPECT_EQ(BT_GetStatus(33), 2);
    // On: the corner table, the density and the zoom, by the selected corner.
    struct Row {
        // The rows build on each other and must stay in order: the first expects corner 2 because
        // "BL" was chosen while pinning was off, and the last keeps corner 4 from the row before
        // it.
        const char *path, *value;
        int sel;
        const char *corner;
        // The zoom knob goes with a single corner; with "All" only the corner table and the
        // density are shown.
        bool zoom;
    } rows[] = {
        {"Info@ButtonTest@Pin", "true", 2, "BL X", true},
        {"Info@ButtonTest@Corner", "TL", 0, "TL X", true},
        {"Info@ButtonTest@Corner", "TR", 1, "TR X", true},
        {"Info@ButtonTest@Corner", "BR", 3, "BR X", true},
        {"Info@ButtonTest@Corner", "All", 4, "All X", false},
        {"Info@ButtonTest@Pin", "t", 4, "All X", false},
    };
    for (const Row &r : rows) {
        notify(r.path, r.value);
        std::string where = std::string(r.path) + "#" + r.value;
        // "t" switches pinning on just as "true" does.
        EXPECT_EQ(bpin, 1) << where;
        EXPECT_EQ(sel, r.sel) << where;
        EXPECT_STREQ(NB_GetTitle(), "Corner\nPinning") << where;
        EXPECT_TRUE(column_shows(r.corner)) << where;
        EXPECT_TRUE(column_shows("Density")) << where;
        EXPECT_EQ(column_shows("Zoom"), r.zoom) << where;
    }
    // The corner notifications in between have left the lamp of the on/off button alone.
    EXPECT_EQ(BT_GetStatus(17), 1);
    // A value that is not the button's argument turns its lamp off.
    notify("Info@ButtonTest@Corner", "None");
    EXPECT_EQ(BT_GetStatus(51), 2);
    // An unknown corner name clears the lamp but not the selection, so the column keeps a valid
    // table.
    EXPECT_EQ(sel, 4);
    // The state lives on across pages.
    create(corner_buttons());
    // No notification has reached the new buttons yet; bpin and sel are kept outside them and
    // survive the creation.
    EXPECT_EQ(bpin, 1);
    EXPECT_EQ(sel, 4);
}

// The knob ranges follow the video format: a panel knob turned far past
// them is held at them.
const KnobDef kPanelTR[] = {{1, "TR X", 2, 0, 1, "Panel@Common@Knob1", 1},
                            {2, "TR Y", 2, 0, 1, "Panel@Common@Knob2", 1},
                            {-1}};
// The same table name as above, now with knobs that listen to panel paths, so that they can be
// turned.
const NamedKnobTable kPanelTables[] = {{"nb_vqe_nonlinear_cornerpin_topright", kPanelTR}, {nullptr, nullptr}};

TEST_F(BtVariants, CornerPinningRanges)
{
    struct Row {
        int fmt_hd, wide;
        // The limits keep the shape of the screen: 8 by 6 and 24 by 18 are 4:3, 8 by 4.5 and 32 by
        // 18 are 16:9. Each knob runs from minus to plus its limit.
        double k1, k2;
    } rows[] = {{0, 0, 8, 6}, {0, 1, 8, 4.5}, {1, 0, 24, 18}, {1, 1, 32, 18}};
    for (const Row &r : rows) {
        reset_inputs();
        NB_RegisterTables(kPanelTables);
        // Format and aspect are set before the notification that fills the column, so the ranges
        // are in place when the knobs appear.
        SYS_SignalFormat = r.fmt_hd;
        SYS_ScreenAspect = r.wide;
        create(corner_buttons());
        notify("Info@ButtonTest@Pin", "true");
        // The turns below reach nothing unless the table with the panel paths is in the column, so
        // the test stops here if it is not.
        ASSERT_TRUE(column_shows("TR X"));
        // Plays a panel message: path, amount and the hash of the path, by which the column can
        // find the knob.
        auto turn = [](const char *path, const char *by) {
            NB_Proc(MSG_COMMAND, MsgArg(path), MsgArg(by), Hash(path), 0);
        };
        // The table itself allows only 0 to 1. Reaching 8 or more, and values below 0, proves that
        // its range was replaced.
        turn("Panel@Common@Knob1", "1000");
        turn("Panel@Common@Knob2", "-1000");
        EXPECT_DOUBLE_EQ(NB_GetVar(1), r.k1) << r.fmt_hd << r.wide;
        EXPECT_DOUBLE_EQ(NB_GetVar(2), -r.k2) << r.fmt_hd << r.wide;
        // Starts from the upper limit reached above and must stop at the lower one.
        turn("Panel@Common@Knob1", "-5000");
        EXPECT_DOUBLE_EQ(NB_GetVar(1), -r.k1) << r.fmt_hd << r.wide;
        // Pinning is remembered across pages, so it is switched off before the next format is
        // tried.
        notify("Info@ButtonTest@Pin", "false");
    }
}

// These tables differ in nothing but the caption, which is how the test sees which one the select
// picked.
const KnobDef kTurn1[] = {{1, "Turn1", 16, 0, 9, nullptr, 1}, {-1}};
const KnobDef kTurn2[] = {{1, "Turn2", 16, 0, 9, nullptr, 1}, {-1}};
const KnobDef kTurn3[] = {{1, "Turn3", 16, 0, 9, nullptr, 1}, {-1}};
const KnobDef kTurn4[] = {{1, "Turn4", 16, 0, 9, nullptr, 1}, {-1}};
const KnobDef kRoll1[] = {{1, "Roll1", 16, 0, 9, nullptr, 1}, {-1}};
const KnobDef kRoll2[] = {{1, "Roll2", 16, 0, 9, nullptr, 1}, {-1}};
const KnobDef kRoll3[] = {{1, "Roll3", 16, 0, 9, nullptr, 1}, {-1}};
const KnobDef kRoll4[] = {{1, "Roll4", 16, 0, 9, nullptr, 1}, {-1}};
const KnobDef kOther[] = {{1, "Other", 16, 0, 9, nullptr, 1}, {-1}};
const NamedKnobTable kSplitTables[] = {
    {"nb_vqe_nonlinear_type_pageturn_pageturn1", kTurn1}, {"nb_vqe_nonlinear_type_pageturn_pageturn2", kTurn2},
    {"nb_vqe_nonlinear_type_pageturn_pageturn3", kTurn3}, {"nb_vqe_nonlinear_type_pageturn_pageturn4", kTurn4},
    {"nb_vqe_nonlinear_type_roll_roll1", kRoll1},         {"nb_vqe_nonlinear_type_roll_roll2", kRoll2},
    {"nb_vqe_nonlinear_type_roll_roll3", kRoll3},         {"nb_vqe_nonlinear_type_roll_roll4", kRoll4},
    {nullptr, nullptr},
};

// The argument picks the knob table: H the first, V the second, H&V the third. Touching a lit
// button switches the split off, puts "null" and shows the fourth.
TEST_F(BtVariants, SplitMode)
{
    NB_RegisterTables(kSplitTables);
    struct Row {
        BtSelFn fn;
        const char *arg;
        // The status is the lamp before the touch, 1 for lit. The owner is the button the column
        // belongs to; the table changes only when that is 17. "Off" is put like the others but has
        // no table, so the column stays.
        int status, owner;
        const char *shows, *title, *line;
    } rows[] = {
        {bt_sel_pageturn_splitmode, "H", 2, 17, "Turn1", "Page Turn", "put Info@ButtonTest@Split#H"},
        {bt_sel_pageturn_splitmode, "V", 2, 17, "Turn2", "Page Turn", "put Info@ButtonTest@Split#V"},
        {bt_sel_pageturn_splitmode, "H&V", 2, 17, "Turn3", "Page Turn", "put Info@ButtonTest@Split#H&V"},
        {bt_sel_pageturn_splitmode, "H", 1, 17, "Turn4", "Page Turn", "put Info@ButtonTest@Split#null"},
        {bt_sel_pageturn_splitmode, "Off", 2, 17, "Other", "Before", "put Info@ButtonTest@Split#Off"},
        {bt_sel_roll_splitmode, "H", 2, 17, "Roll1", "Roll", "put Info@ButtonTest@Split#H"},
        {bt_sel_roll_splitmode, "H&V", 2, 17, "Roll3", "Roll", "put Info@ButtonTest@Split#H&V"},
        {bt_sel_roll_splitmode, "V", 1, 17, "Roll4", "Roll", "put Info@ButtonTest@Split#null"},
        // The column owned by another button: only the value is put.
        {bt_sel_roll_splitmode, "H&V", 2, 5, "Other", "Before", "put Info@ButtonTest@Split#H&V"},
        {bt_sel_pageturn_splitmode, "V", 2, -1, "Other", "Before", "put Info@ButtonTest@Split#V"},
    };
    for (const Row &r : rows) {
        create({btn(17, 1, 100, 100, {"Info@ButtonTest@Pin"}, nullptr, nullptr, nullptr, -1),
                btn(21, 3, 190, 100, {(std::string("Info@ButtonTest@Split#") + r.arg).c_str()}, r.fn)});
        // Puts a known table and title in the column, so that the rows expecting no change can see
        // that nothing was replaced.
        NB_Create(kOther, reinterpret_cast<intptr_t>("Before"));
        // Owner and lamp are set after create, so the values of the row are the ones the touch
        // meets.
        BT_SetKnobAssign(r.owner);
        BT_SetStatus(21, r.status);
        // Discards what was sent so far, leaving only the line caused by the touch.
        sent();
        touch(200, 110);
        std::string where = std::string(r.arg) + " " + std::to_string(r.status) + " " + std::to_string(r.owner);
        EXPECT_EQ(sent(), Lines{r.line}) << where;
        EXPECT_TRUE(column_shows(r.shows)) << where;
        EXPECT_STREQ(NB_GetTitle(), r.title) << where;
    }
}

// ---- draw variants

struct DrawRow {
    const char *name;
    BtDrwFn fn;
    // The transport draws choose the icon by id, each in its own way: 51 is rewind for the clip
    // buttons and stop for the menu macro.
    int id, type, status, state, pressed;
    Inputs setup;
    const char *pic;
    // Null where no icon is compared; dx and dy are then unused. Otherwise they give the icon's
    // place from the button's corner.
    const char *icon;
    int dx, dy;
};

TEST_F(BtVariants, DrawPictures)
{
    // In the names p1 stands for pressed and o1 for lit, but the transport draws show a pressed
    // button as lit too (EXE_p1o1). A disabled TGL keeps its lamp (TGL_o1_dis). Shortcut colour n
    // uses picture n + 1, so 3 gives OKINI_4; a menu-macro shortcut gets the EXE plate, and its
    // press is shown as o1.
    const DrawRow rows[] = {
        {"clip play rew", bt_drw_clip_playrec, 51, 4, 0, 0, 0, nullptr, "EXE_p0o0", "icon_rew", 30, 48},
        {"clip play play", bt_drw_clip_playrec, 52, 4, 1, 0, 0, nullptr, "EXE_p0o1", "icon_play", 38, 48},
        {"clip play ff", bt_drw_clip_playrec, 53, 4, 0, 0, 1, nullptr, "EXE_p1o1", "icon_ff", 34, 48},
        {"clip play stop", bt_drw_clip_playrec, 54, 4, 0, 1, 0, nullptr, "EXE_dis", "icon_stop", 35, 49},
        {"clip play other", bt_drw_clip_playrec, 55, 4, 0, 0, 0, nullptr, "EXE_p0o0", nullptr, 0, 0},
        {"clip record", bt_drw_clip_record, 49, 4, 0, 0, 0, nullptr, "EXE_p0o0", "icon_record", 35, 48},
        {"clip record disabled", bt_drw_clip_record, 49, 4, 0, 1, 0, nullptr, "EXE_dis", "icon_record2", 35, 48},
        {"clip record stop", bt_drw_clip_record, 50, 4, 0, 0, 1, nullptr, "EXE_p1o1", "icon_stop", 35, 49},
        {"macro rew", bt_drw_menu_macro_playrec, 49, 4, 0, 0, 0, nullptr, "EXE_p0o0", "icon_rew", 30, 48},
        {"macro play", bt_drw_menu_macro_playrec, 50, 4, 1, 0, 0, nullptr, "EXE_p0o1", "icon_play", 38, 48},
        {"macro stop", bt_drw_menu_macro_playrec, 51, 4, 0, 1, 0, nullptr, "EXE_dis", "icon_stop", 35, 49},
        {"tab", bt_drw_tab, 1, 8, 0, 0, 0, nullptr, "TAB_p0", nullptr, 0, 0},
        {"tab pressed", bt_drw_tab, 1, 8, 0, 0, 1, nullptr, "TAB_p1", nullptr, 0, 0},
        {"tab disabled", bt_drw_tab, 1, 8, 0, 1, 0, nullptr, "TAB_dis", nullptr, 0, 0},
        {"light", bt_drw_normal_light, 1, 6, 0, 0, 0, nullptr, "JMP_p0", nullptr, 0, 0},
        {"light pressed", bt_drw_normal_light, 1, 6, 0, 0, 1, nullptr, "JMP_p1", nullptr, 0, 0},
        {"light disabled", bt_drw_normal_light, 1, 6, 0, 1, 0, nullptr, "JMP_dis", nullptr, 0, 0},
        {"sbus", bt_drw_sbus_remote, 1, 2, 0, 0, 0, nullptr, "TGL_p0o0", nullptr, 0, 0},
        {"sbus on pressed", bt_drw_sbus_remote, 1, 2, 1, 0, 1, nullptr, "TGL_p1o1", nullptr, 0, 0},
        {"sbus third", bt_drw_sbus_remote, 1, 2, 3, 0, 0, nullptr, "TGL_p0o2", nullptr, 0, 0},
        {"sbus disabled", bt_drw_sbus_remote, 1, 2, 1, 1, 0, nullptr, "TGL_o1_dis", nullptr, 0, 0},
        {"color 0", bt_drw_color_select, 7, 6, 0, 0, 0, nullptr, "OKINI_1_p0", nullptr, 0, 0},
        {"color 3", bt_drw_color_select, 7, 6, 0, 0, 0, [] { shortcut_colour(7, 3); }, "OKINI_4_p0", nullptr, 0, 0},
        {"color 7 pressed", bt_drw_color_select, 7, 6, 0, 0, 1, [] { shortcut_colour(7, 7); }, "OKINI_8_p1", nullptr,
         0, 0},
        {"color group", bt_drw_color_select, 7, 6, 0, 0, 0, [] { shortcut_colour(7, 8); }, "EXE_p0o0", nullptr, 0, 0},
        {"color group pressed", bt_drw_color_select, 7, 6, 0, 0, 1, [] { shortcut_colour(7, 8); }, "EXE_p0o1",
         nullptr, 0, 0},
        {"color group disabled", bt_drw_color_select, 7, 6, 0, 1, 0, [] { shortcut_colour(7, 8); }, "EXE_dis",
         nullptr, 0, 0},
        {"color disabled", bt_drw_color_select, 7, 6, 0, 1, 0, [] { shortcut_colour(7, 2); }, "JMP_dis", nullptr, 0,
         0},
    };
    for (const DrawRow &r : rows) {
        // Shortcut colours are global, so the row "color 3" would otherwise colour the rows after
        // it.
        reset_inputs();
        if (r.setup)
            r.setup();
        create({btn(r.id, r.type, 100, 100, {"Info@ButtonTest@X"}, nullptr, r.fn, nullptr, 0, "Cap")});
        ButtonEntry *e = entry(r.id);
        e->status = r.status;
        e->state = r.state;
        // A highlight above zero is the time a press has left; the draw takes it as pressed.
        e->highlight = r.pressed ? 150 : 0;
        // Blackens the whole screen, so a picture left by the row before cannot satisfy the
        // comparison.
        TDL_FillRectS(0, 0, 799, 599, 0);
        EXPECT_EQ(e->draw_cb(e), 0) << r.name;
        EXPECT_EQ(e->redraw, 0) << r.name;
        EXPECT_TRUE(menu_kit::picture_at(screen, r.pic, 100, 100)) << r.name;
        if (r.icon) {
            EXPECT_TRUE(menu_kit::picture_at(screen, r.icon, 100 + r.dx, 100 + r.dy, 5, 5)) << r.name;
        }
    }
}

// The cut-off state: the transport, sbus and colour draws clear the
// rectangle to the page background.
TEST_F(BtVariants, DrawCutOff)
{
    // One id serves all five draws, because the cut-off state has to win before an icon or colour
    // is chosen.
    for (BtDrwFn fn : {bt_drw_clip_playrec, bt_drw_clip_record, bt_drw_menu_macro_playrec, bt_drw_sbus_remote,
                       bt_drw_color_select}) {
        create({btn(51, 4, 100, 100, {"Info@ButtonTest@X"}, nullptr, fn, nullptr, 0, "Cap")});
        ButtonEntry *e = entry(51);
        e->state = 2;
        // A colour other than the page background, so that cleared and untouched pixels can be
        // told apart.
        TDL_FillRectS(0, 0, 799, 599, 0x123456);
        fn(e);
        EXPECT_EQ(e->redraw, 0);
        // Both corners of the button, 100 to 184 by 100 to 165, are cleared, and the first pixel
        // diagonally beyond is not: the clearing must not reach a neighbour.
        EXPECT_EQ(screen.pixel(100, 100), 0x100E18u);
        EXPECT_EQ(screen.pixel(184, 165), 0x100E18u);
        EXPECT_EQ(screen.pixel(185, 166), 0x123456u);
    }
}

// The active-light mark: three lines under the caption when the reference
// processor has a model and the caption's light is active.
TEST_F(BtVariants, LightMark)
{
    // The digit in the caption picks the light: "Light 1" reads GL_LightActive[0]. Each row
    // without a mark drops one condition: another light is active, the processor has model 0, no
    // reference is set, or the caption is "Light 4".
    struct Row {
        const char *caption;
        Inputs setup;
        bool mark;
    } rows[] = {
        {"Light 1", [] { SYS_VQEReference = 1; GL_VqeModel[0] = 1; GL_LightActive[0] = 1; }, true},
        {"Light 2", [] { SYS_VQEReference = 0x10; GL_VqeModel[1] = 2; GL_LightActive[1] = 1; }, true},
        {"Light 3", [] { SYS_VQEReference = 1; GL_VqeModel[0] = 4; GL_LightActive[2] = 1; }, true},
        {"Light 1", [] { SYS_VQEReference = 1; GL_VqeModel[0] = 1; GL_LightActive[1] = 1; }, false},
        {"Light 1", [] { SYS_VQEReference = 1; GL_LightActive[0] = 1; }, false},
        {"Light 1", [] { GL_VqeModel[0] = 1; GL_LightActive[0] = 1; }, false},
        {"Light 4", [] { SYS_VQEReference = 1; GL_VqeModel[0] = 1; GL_LightActive[0] = 1; }, false},
    };
    for (const Row &r : rows) {
        reset_inputs();
        r.setup();
        create({btn(1, 6, 100, 100, {"#11110000"}, nullptr, bt_drw_normal_light, nullptr, 0, r.caption)});
        TDL_FillRectS(0, 0, 799, 599, 0);
        bt_drw_normal_light(entry(1));
        // Samples the three lines at y 154 to 156, the middle one darker. They run to x 179; the
        // test of x 180 makes sure that the mark ends there.
        bool mark = screen.pixel(105, 154) == 0xE48B1B && screen.pixel(179, 155) == 0xC86E05 &&
                    screen.pixel(140, 156) == 0xE48B1B && screen.pixel(180, 155) != 0xC86E05;
        EXPECT_EQ(mark, r.mark) << r.caption;
    }
}

// The remote button shows "Undecided" also when disabled, and never the
// debug mark.
TEST_F(BtVariants, SbusRemoteMarks)
{
    // Debug mode is on for all rows, so the missing mark on the remote button comes from its draw
    // function and not from the mode.
    GL_DebugMode = 1;
    struct Row {
        BtDrwFn fn;
        int state, undecided;
        bool yellow, debug;
    } rows[] = {
        {bt_drw_sbus_remote, 1, 1, true, false},
        {bt_drw_sbus_remote, 0, 1, true, false},
        {bt_drw_sbus_remote, 0, 0, false, false},
        {bt_drw_normal, 1, 1, false, true},
        {bt_drw_normal, 0, 0, false, true},
    };
    for (const Row &r : rows) {
        // The caption is empty, so no glyph can fall on the pixels sampled below.
        create({btn(1, 2, 100, 100, {"Info@ButtonTest@X#a"}, nullptr, r.fn, nullptr, 0, "")});
        ButtonEntry *e = entry(1);
        e->state = r.state;
        e->undecided = r.undecided;
        TDL_FillRectS(0, 0, 799, 599, 0);
        r.fn(e);
        // Yellow is the "Undecided" text. A disabled ordinary button that is undecided does not
        // show it, while the remote button does.
        EXPECT_EQ(screen.pixel(116, 152) == 0xFFFF00, r.yellow) << r.state << r.undecided;
        EXPECT_EQ(screen.pixel(171, 137) == 0xFFC800, r.debug) << r.state << r.undecided;
    }
    // The mode is global and would mark the buttons of later tests. The loop uses only EXPECT
    // checks, so a failure still gets here; an ASSERT would skip this line.
    GL_DebugMode = 0;
}

#undef A
#undef B
#undef C
#undef D
#undef E
#undef T1
#undef T2
#undef T3

} // namespace
