// The format-converter model on its own: format codes, the FC Signal Format
// reader, the page mode that a pair of boards gives, the tables and the
// knob ranges, as tables of cases.
#include "qx2/pages/engsetup/swr/fc/fc_engine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace fceng;

// Tests the format-converter rules as plain functions, without a page or a daemon. A signal format
// text is parsed into board and system codes, resolve combines them with the boards present and
// the cursor, and the list table, button table and value ranges follow from the resulting mode.
// The choice of knob set is separate: it takes all it needs in one input record and returns the
// set, its owner and whether to rebuild. Most tests are tables of cases, with a trace text naming
// the row that fails.
TEST(FcEngine, EveryFormatNameHasItsCodes)
{
    struct Row {
        const char *name;
        int line, freq, scan;
    } rows[] = {
        {"1080i/60", 0, 0, 0},       {"1080i/59.94", 0, 1, 0},    {"1080i/50", 0, 2, 0},
        {"1080P/59.94", 0, 1, 1},    {"1080P/50", 0, 2, 1},       {"1080PsF/30", 0, 3, 2},
        {"1080PsF/29.97", 0, 4, 2},  {"1080PsF/25", 0, 5, 2},     {"1080PsF/24", 0, 6, 2},
        {"1080PsF/23.976", 0, 7, 2}, {"720P/59.94", 2, 1, 1},     {"720P/50", 2, 2, 1},
        {"576i/50", 3, 2, 0},        {"480i/59.94", 4, 1, 0},
    };
    ASSERT_EQ(kFormatCount, 14);
    for (const Row &r : rows) {
        Format f{-1, -1, -1};
        ASSERT_EQ(format_code(r.name, &f), 0) << r.name;
        EXPECT_EQ(f.line, r.line) << r.name;
        EXPECT_EQ(f.freq, r.freq) << r.name;
        EXPECT_EQ(f.scan, r.scan) << r.name;
        EXPECT_STREQ(format_name(f), r.name);
        EXPECT_EQ(is_hd(f), r.line <= 2 ? 1 : 0) << r.name;
    }
    Format f{};
    EXPECT_EQ(format_code("1080i/25", &f), -1);
    EXPECT_EQ(format_name(Format{1, 1, 1}), nullptr);
}

TEST(FcEngine, OnlyTheEightSupportedSystemFormats)
{
    // The list leaves out 1080i/60, both 1080P formats and three of the 1080PsF rates, though all
    // of these have codes.
    const char *supported[] = {"1080i/59.94", "1080i/50", "1080PsF/29.97", "1080PsF/25",
                               "720P/59.94",  "720P/50",  "576i/50",       "480i/59.94"};
    int count = 0;
    for (int i = 0; i < kFormatCount; i++) {
        bool want = false;
        for (const char *s : supported)
            want = want || std::string(s) == kFormats[i].name;
        EXPECT_EQ(system_supported(kFormats[i].format), want ? 1 : 0) << kFormats[i].name;
        count += system_supported(kFormats[i].format);
    }
    // The loop walks kFormats, so a supported name missing there would go unnoticed; the total
    // catches that.
    EXPECT_EQ(count, 8);
}

TEST(FcEngine, SignalFormatNeedsExactlyNineDecimalNumbers)
{
    SignalFormat sf{};
    // The nine numbers are three groups of line, frequency and scan: board 1, board 2, then the
    // system. Here 4,1,0 is 480i/59.94, 3,2,0 is 576i/50 and 0,1,0 is 1080i/59.94.
    ASSERT_EQ(parse_signal_format("4,1,0,3,2,0,0,1,0", &sf), 0);
    EXPECT_EQ(sf.board[0].line, 4);
    EXPECT_EQ(sf.board[0].freq, 1);
    EXPECT_EQ(sf.board[1].line, 3);
    EXPECT_EQ(sf.board[1].freq, 2);
    EXPECT_EQ(sf.system.line, 0);
    EXPECT_EQ(sf.system.freq, 1);
    EXPECT_EQ(sf.system.scan, 0);
    ASSERT_EQ(parse_signal_format("2, 1, 1, 0, 2, 0, 3, 2, 0", &sf), 0) << "a blank after a comma is allowed";
    EXPECT_EQ(sf.system.line, 3);
    // In turn: empty, one number short, one too many, a letter, an empty field, a trailing comma,
    // a fraction, a trailing blank, wrong separators and a number of seven digits.
    const char *bad[] = {"",
                         "4,1,0,3,2,0,0,1",
                         "4,1,0,3,2,0,0,1,0,0",
                         "4,1,0,3,2,0,0,1,x",
                         "4,1,0,3,,0,0,1,0",
                         "4,1,0,3,2,0,0,1,0,",
                         "4,1,0,3,2,0,0,1.5,0",
                         "4,1,0,3,2,0,0,1,0 ",
                         "4;1;0;3;2;0;0;1;0",
                         "1234567,1,0,3,2,0,0,1,0"};
    for (const char *b : bad) {
        // The record starts with nines, which no valid format uses, so a parser that wrote before
        // it had checked the whole text would show.
        SignalFormat keep{{{9, 9, 9}, {9, 9, 9}}, {9, 9, 9}};
        EXPECT_EQ(parse_signal_format(b, &keep), -1) << '"' << b << '"';
        EXPECT_EQ(keep.system.line, 9) << "refused value left the record";
    }
    EXPECT_EQ(parse_signal_format(nullptr, &sf), -1);
}

TEST(FcEngine, BoardDirection)
{
    // The first argument is the board's line code and the second the system's. Codes 0 to 2 are
    // HD, 3 is 576i and 4 is 480i: an SD board on an HD system goes up, an HD board on an SD
    // system goes down, and two HD lines need no conversion even when they differ.
    EXPECT_EQ(board_direction(4, 0), kUp);   // 480i on 1080
    EXPECT_EQ(board_direction(3, 2), kUp);   // 576i on 720P
    EXPECT_EQ(board_direction(0, 3), kDown); // 1080 on 576i
    EXPECT_EQ(board_direction(2, 0), kHD);   // 720P on 1080
    EXPECT_EQ(board_direction(0, 0), kHD);
    EXPECT_EQ(board_direction(3, 3), kDown); // same SD line: nothing to raise
}

// The first fields after the text are the inputs and the rest the expected results. The cases fill
// them by position, so a field added or moved here shifts the values in the whole table.
struct Case {
    const char *what;
    const char *value;
    int board1, board2, single, cursor;
    int mode, multi, bank, cursor_after, view, sel_convert, sel_enhancer;
    int list, buttons;
    Range ec, lb, source, shown;
};

// One table of FC cases: mode, tables and ranges of every situation.
TEST(FcEngine, OneTableOfFcCasesGivesModesAndRanges)
{
    // In the mixed case 4,1,0,0,2,0,3,2,0 the system is 576i/50, board 1 (480i) goes up and board
    // 2 (1080i) goes down. The two cannot share a table, so the cursor picks a bank of eight: 11
    // falls in bank 1 and becomes 11 - 8 = 3, with mode down and inputs 9 to 16. Cursor 3 stays in
    // bank 0 with mode up and inputs 1 to 8.
    const Case cases[] = {
        {"1080i/59.94 with a 480i/59.94 board: up, table 1, EC -120..120, LB -31..32", "4,1,0,0,0,0,0,1,0", 1, 0, 0,
         0, kUp, 0, 0, 0, 0, 1, 1, kListConvertUp, 0, {-120, 120}, {-31, 32}, {1, 16}, {0, 15}},
        {"720P/50 with a 576i/50 board: up, EC -80..80, LB -30..30", "3,2,0,0,0,0,2,2,1", 1, 0, 0, 0, kUp, 0, 0, 0,
         0, 1, 1, kListConvertUp, 0, {-80, 80}, {-30, 30}, {1, 16}, {0, 15}},
        {"576i/50 with a 1080i/50 board: down, table 2, no LB column, EC -30..30", "0,2,0,0,0,0,3,2,0", 1, 0, 0, 0,
         kDown, 0, 0, 0, 0, 1, 1, kListConvertDown, 1, {-30, 30}, {-36, 36}, {1, 16}, {0, 15}},
        {"1080i/50 with a 576i board: LB -36..36", "3,2,0,0,0,0,0,2,0", 1, 0, 0, 0, kUp, 0, 0, 0, 0, 1, 1,
         kListConvertUp, 0, {-120, 120}, {-36, 36}, {1, 16}, {0, 15}},
        {"1080PsF/25 with a 576i board: LB -36..36", "3,2,0,0,0,0,0,5,2", 1, 0, 0, 0, kUp, 0, 0, 0, 0, 1, 1,
         kListConvertUp, 0, {-120, 120}, {-36, 36}, {1, 16}, {0, 15}},
        {"1080PsF/29.97 with a 480i board: LB -31..32", "4,1,0,0,0,0,0,4,2", 1, 0, 0, 0, kUp, 0, 0, 0, 0, 1, 1,
         kListConvertUp, 0, {-120, 120}, {-31, 32}, {1, 16}, {0, 15}},
        {"720P/59.94 board on 1080i/59.94: HD, Enhancer view, Convert disabled", "2,1,1,0,0,0,0,1,0", 1, 0, 0, 0,
         kHD, 0, 0, 0, 1, 0, 1, kListEnhancer, 0, {-30, 30}, {-36, 36}, {1, 16}, {0, 15}},
        {"1080P/50 system: unavailable", "4,1,0,0,0,0,0,2,1", 1, 0, 0, 0, kNone, 0, 0, 0, 0, 0, 0, kListConvertUp, 0,
         {-30, 30}, {-36, 36}, {1, 16}, {0, 15}},
        {"no board: unavailable", "4,1,0,0,0,0,0,1,0", 0, 0, 0, 0, kNone, 0, 0, 0, 0, 0, 0, kListConvertUp, 0,
         {-30, 30}, {-36, 36}, {1, 16}, {0, 15}},
        {"board 1 up, board 2 down: one bank at a time, cursor 11 in bank 2", "4,1,0,0,2,0,3,2,0", 1, 1, 0, 11, kDown,
         1, 1, 3, 0, 1, 1, kListConvertDown, 1, {-30, 30}, {-36, 36}, {9, 16}, {8, 15}},
        {"board 1 up, board 2 down, cursor 3 in bank 1", "4,1,0,0,2,0,3,2,0", 1, 1, 0, 3, kUp, 1, 0, 3, 0, 1, 1,
         kListConvertUp, 0, {-80, 80}, {-30, 30}, {1, 8}, {0, 7}},
        {"both boards up: sixteen rows", "4,1,0,4,1,0,0,1,0", 1, 1, 0, 12, kUp, 0, 0, 12, 0, 1, 1, kListConvertUp, 0,
         {-120, 120}, {-31, 32}, {1, 16}, {0, 15}},
        {"board 2 only: its direction", "0,0,0,4,1,0,0,1,0", 0, 1, 0, 0, kUp, 0, 0, 0, 0, 1, 1, kListConvertUp, 0,
         {-120, 120}, {-31, 32}, {1, 16}, {0, 15}},
        {"one bank (frame delay / type 256): board 1 decides", "4,1,0,0,1,0,0,1,0", 1, 1, 1, 5, kUp, 0, 0, 5, 0, 1,
         1, kListConvertUp, 0, {-120, 120}, {-31, 32}, {1, 8}, {0, 7}},
        {"one bank without board 1: unavailable", "0,0,0,4,1,0,0,1,0", 0, 1, 1, 0, kNone, 0, 0, 0, 0, 0, 0,
         kListConvertUp, 0, {-30, 30}, {-36, 36}, {1, 8}, {0, 7}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SignalFormat sf{};
        ASSERT_EQ(parse_signal_format(c.value, &sf), 0);
        // Presence is given apart from the format, since the text carries codes for a board even
        // when none is fitted. The single flag limits the converter to the first eight inputs, so
        // board 2 no longer counts.
        fceng::Setup s{{c.board1, c.board2}, c.single};
        Resolution r = resolve(sf, s, c.cursor);
        EXPECT_EQ(r.mode, c.mode);
        EXPECT_EQ(r.multi, c.multi);
        EXPECT_EQ(r.bank, c.bank);
        // The cursor comes back relative to its bank when the banks are split; with both boards
        // going the same way it stays as given, as 12 does.
        EXPECT_EQ(r.cursor, c.cursor_after);
        EXPECT_EQ(r.view, c.view);
        EXPECT_EQ(r.sel_enable[0], c.sel_convert);
        EXPECT_EQ(r.sel_enable[1], c.sel_enhancer);
        EXPECT_EQ(list_kind(r.mode, r.view), c.list);
        EXPECT_EQ(button_table(r.mode), c.buttons);
        // Both ranges depend on mode and system format. Going up, EC reaches 120 on the 1080
        // systems but 80 on 720P/50 and 576i/50; in the other modes the cases expect -30 to 30 for
        // EC and -36 to 36 for LB.
        Range ec = ec_range(r.mode, sf.system), lb = lb_range(r.mode, sf.system);
        EXPECT_EQ(ec.first, c.ec.first);
        EXPECT_EQ(ec.last, c.ec.last);
        EXPECT_EQ(lb.first, c.lb.first);
        EXPECT_EQ(lb.last, c.lb.last);
        // The source range holds input numbers counted from 1, the shown range list rows counted
        // from 0, so bank 1 is 9 to 16 in one and 8 to 15 in the other.
        Range src = source_range(s, r.multi, r.bank), sh = shown_range(s, r.multi, r.bank);
        EXPECT_EQ(src.first, c.source.first);
        EXPECT_EQ(src.last, c.source.last);
        EXPECT_EQ(sh.first, c.shown.first);
        EXPECT_EQ(sh.last, c.shown.last);
        EXPECT_EQ(fc_input_max(s), c.single ? 8 : 16);
    }
}

TEST(FcEngine, ListTableByModeAndView)
{
    EXPECT_EQ(list_kind(kUp, 0), kListConvertUp);
    EXPECT_EQ(list_kind(kUp, 1), kListEnhancer);
    EXPECT_EQ(list_kind(kDown, 0), kListConvertDown);
    EXPECT_EQ(list_kind(kDown, 1), kListEnhancer);
    // With HD boards there is nothing to convert, so both views lead to the enhancer table.
    EXPECT_EQ(list_kind(kHD, 0), kListEnhancer);
    EXPECT_EQ(list_kind(kHD, 1), kListEnhancer);
    // The unavailable mode falls back to the convert-up table even when the enhancer view is asked
    // for.
    EXPECT_EQ(list_kind(kNone, 1), kListConvertUp);
    EXPECT_EQ(button_table(kUp), 0);
    EXPECT_EQ(button_table(kDown), 1);
    EXPECT_EQ(button_table(kHD), 0);
    EXPECT_EQ(button_table(kNone), 0);
}

TEST(FcEngine, SixteenByNineLetterBox)
{
    // Two names stand for the 16:9 letter box; the 13:9 and 14:9 ones must not match, because the
    // LB knob set is offered for 16:9 alone.
    EXPECT_EQ(is_lb169("LB 16:9"), 1);
    EXPECT_EQ(is_lb169("Letter Box"), 1);
    EXPECT_EQ(is_lb169("LB 13:9"), 0);
    EXPECT_EQ(is_lb169("LB 14:9"), 0);
    EXPECT_EQ(is_lb169("Edge Crop"), 0);
    EXPECT_EQ(is_lb169("Squeeze"), 0);
    EXPECT_EQ(is_lb169(" "), 0);
    // Null is accepted and counts as no letter box.
    EXPECT_EQ(is_lb169(nullptr), 0);
}

// Builds an input with all modes on and an Edge Crop aspect, so that a case changes just the field
// it is about. An owner of -1 means that no button owns the knobs.
KnobInput input(int item, int owner, int shown)
{
    KnobInput in{};
    in.fc_mode = "Enable";
    in.convert_mode = "Adaptive";
    in.aspect = "Edge Crop";
    in.ec_mode = "true";
    in.lb_mode = "true";
    in.enh_mode = "true";
    in.item = item;
    in.owner = owner;
    // The value 2 stands for Adaptive as the last convert button pressed; the case for Frame sets
    // 0.
    in.convert_select = 2;
    in.shown_set = shown;
    return in;
}

TEST(FcEngine, KnobSetChoice)
{
    struct Row {
        const char *what;
        KnobInput in;
        int set, owner, build;
    };
    // Takes the input by value and returns the changed copy, which lets a case be written in one
    // expression without affecting the others.
    auto with = [](KnobInput in, auto change) {
        change(in);
        return in;
    };
    // Set 1 is the basic one; sets 2 to 5 serve adaptive, EC, LB and enhancer, with default owners
    // 21, 49, 51 and 53. Re-entry with an owner drops back to basic, while re-entry without one
    // takes the default owner: EC with owner 49 gives set 1, but with -1 it keeps set 3 and gives
    // 49.
    const Row rows[] = {
        {"adaptive, no owner, Adaptive pressed last: motion set with 21", input(kItemConvert, -1, 1), 2, 21, 1},
        {"adaptive shown already", input(kItemConvert, 21, 2), 2, 21, 0},
        {"adaptive, no owner, Frame pressed last: basic",
         with(input(kItemConvert, -1, 2), [](KnobInput &i) { i.convert_select = 0; }), 1, -1, 1},
        {"Field input: basic", with(input(kItemConvert, 21, 2), [](KnobInput &i) { i.convert_mode = "Field"; }), 1,
         -1, 1},
        {"adaptive re-entry input: basic", with(input(kItemConvert, 21, 2), [](KnobInput &i) { i.reentry = 1; }), 1,
         -1, 1},
        {"EC true edge crop, no owner: EC set with 49", input(kItemEC, -1, 1), 3, 49, 1},
        {"EC, owner and re-entry: basic", with(input(kItemEC, 49, 3), [](KnobInput &i) { i.reentry = 1; }), 1, -1,
         1},
        {"EC, no owner, re-entry: EC set stays", with(input(kItemEC, -1, 3), [](KnobInput &i) { i.reentry = 1; }), 3,
         49, 0},
        {"EC on a squeeze input: basic", with(input(kItemEC, 49, 3), [](KnobInput &i) { i.aspect = "Squeeze"; }), 1,
         -1, 1},
        {"EC with FC off: basic", with(input(kItemEC, 49, 3), [](KnobInput &i) { i.fc_mode = "Disable"; }), 1, -1, 1},
        {"LB 16:9, no owner: LB set with 51",
         with(input(kItemLB, -1, 1), [](KnobInput &i) { i.aspect = "Letter Box"; }), 4, 51, 1},
        {"LB shown with another owner kept",
         with(input(kItemLB, 17, 4), [](KnobInput &i) { i.aspect = "LB 16:9"; }), 4, 17, 0},
        {"LB 13:9: basic", with(input(kItemLB, 51, 4), [](KnobInput &i) { i.aspect = "LB 13:9"; }), 1, -1, 1},
        {"enhancer on: set 5 with 53", input(kItemEnhancer, -1, 1), 5, 53, 1},
        {"enhancer off: basic", with(input(kItemEnhancer, 53, 5), [](KnobInput &i) { i.enh_mode = "false"; }), 1, -1,
         1},
        {"no item, basic shown: nothing changes", input(kItemNone, -1, 1), 1, -1, 0},
        {"no item, EC shown: basic", input(kItemNone, 49, 3), 1, -1, 1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        KnobChoice c = choose_knob_set(r.in);
        EXPECT_EQ(c.set, r.set);
        EXPECT_EQ(c.owner, r.owner);
        // A build is wanted just when the chosen set differs from the shown one: shown 1 and
        // chosen 3 gives 1, shown 3 and chosen 3 gives 0, even though the owner changes from -1 to
        // 49.
        EXPECT_EQ(c.build, r.build);
    }
}

} // namespace
