// The colour palette beside the value entry window: opening, the stored
// colours and their notifications, the mode keys, applying a colour to the
// three knobs, Cancel, the drawing of values and swatches, and the screen
// under the palette after it closes.
#include "tests/qx2/support/palette_kit.h"

#include "qx2/draw/tdl.h"
#include "qx2/runtime/page.h"

#include <cstring>

namespace {

using namespace palette_kit;

// Names the suite. The tests count on PaletteTest starting with the knobs at 50, 20 and 45 and
// with the H format current.
class Palette : public PaletteTest {};

TEST_F(Palette, OpeningOnAColourKnobReadsTheTwelveStoredColours)
{
    ASSERT_EQ(open("Hue"), 0);
    Lines want;
    for (int i = 1; i <= 12; i++)
        want.push_back("read " + item(i));
    // sent() hands over the lines since its last call and empties the list, so a bare sent()
    // elsewhere just drops what came before. The comparison also fixes the order, 1 to 12.
    EXPECT_EQ(sent(), want);
    EXPECT_EQ(Color_Popup_Quit, 0);
    EXPECT_STREQ(NB_Entry_Mode, "Hue");
    // -1 means that no swatch is chosen; 0 would be the first swatch.
    EXPECT_EQ(sel_square_pos, -1);
    // The knobs' colour at opening is kept here. Cancel later has to bring back these same three
    // values.
    EXPECT_DOUBLE_EQ(NowPriset_button[0].lum, 50);
    EXPECT_DOUBLE_EQ(NowPriset_button[0].sat, 20);
    EXPECT_DOUBLE_EQ(NowPriset_button[0].hue, 45);
    // Title bar of the panel and the sample in the knobs' colour.
    EXPECT_EQ(px(122, 200), 0x6E7E7Bu);
    EXPECT_EQ(px(170, 445), rgb_of(50, 20, 45));
}

TEST_F(Palette, NoPaletteForTheHueKnobOnTheExcludedPages)
{
    for (uint32_t page : {0x24150000u, 0x24160000u, 0x24250000u, 0x24260000u}) {
        SCOPED_TRACE(page);
        Window_Reset();
        sent();
        GL_NowPage = page;
        // This point lies in the palette's colour sample, so an unchanged pixel shows that the
        // value window opened without the palette beside it.
        uint32_t before = px(170, 445);
        ASSERT_EQ(open("Hue"), 0);
        EXPECT_EQ(GetWindow(), 2);
        EXPECT_EQ(sent(), Lines{});
        EXPECT_EQ(Color_Popup_Quit, 1);
        EXPECT_EQ(px(170, 445), before);
        EXPECT_EQ(knob_entry_check("Hue"), -1);
    }
    // On a page outside the list the same knob is accepted. Names are compared exactly, case
    // included, and a null name is refused like an unknown one.
    GL_NowPage = 0x24170000;
    EXPECT_EQ(knob_entry_check("Hue"), 0);
    EXPECT_EQ(knob_entry_check("Luminance"), 0);
    EXPECT_EQ(knob_entry_check("Saturation"), 0);
    EXPECT_EQ(knob_entry_check("Gain"), -1);
    EXPECT_EQ(knob_entry_check("hue"), -1);
    EXPECT_EQ(knob_entry_check(nullptr), -1);
}

TEST_F(Palette, NoPaletteWithoutAllThreeColourKnobs)
{
    knobs(kMatte, "Tint");
    // The Luminance knob exists here and is still refused: the check asks for the whole set, not
    // just for the knob being entered.
    EXPECT_EQ(knob_entry_check("Luminance"), -1);
    ASSERT_EQ(open("Luminance"), 0);
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(Color_Popup_Quit, 1);
}

TEST_F(Palette, StoredColour3NotifiedWithDPutsEntry2OfTheDefaultTable)
{
    // A first letter other than H or S asks for the default, and any numbers after it are ignored.
    // The S defaults are figures of their own: 70.10,98.80,288.60 is not the H entry with another
    // letter.
    struct Row {
        bool hd;
        const char *value, *put;
    } rows[] = {
        {true, "D", "#H,78.70,86.10,282.90"},
        {false, "D", "#S,70.10,98.80,288.60"},
        {true, "D,1.00,2.00,3.00", "#H,78.70,86.10,282.90"},
        {true, "X,1.00,2.00,3.00", "#H,78.70,86.10,282.90"},
    };
    ASSERT_EQ(open("Hue"), 0);
    for (const Row &r : rows) {
        SCOPED_TRACE(r.value);
        hd(r.hd);
        sent();
        notify(item(3), r.value);
        EXPECT_EQ(sent(), Lines{"put " + item(3) + r.put});
    }
}

TEST_F(Palette, NotificationsInTheCurrentFormatAreKeptAndTheOtherFormatIsRetagged)
{
    ASSERT_EQ(open("Hue"), 0);
    sent();
    // Stored colours 1 to 8 live in Priset_colorselect and 9 to 12 in UserPriset_colorselect, so
    // number 9 is index 0 and number 12 is index 3.
    notify(item(9), "H,10.00,20.00,30.00");
    EXPECT_EQ(sent(), Lines{});
    EXPECT_DOUBLE_EQ(UserPriset_colorselect[0].lum, 10);
    EXPECT_DOUBLE_EQ(UserPriset_colorselect[0].sat, 20);
    EXPECT_DOUBLE_EQ(UserPriset_colorselect[0].hue, 30);
    tick();
    EXPECT_EQ(px(swatch_x(8), swatch_y(8)), rgb_of(10, 20, 30));
    // Only the letter changes on the way back; 60, 10 and 200 are not converted.
    notify(item(2), "S,60.00,10.00,200.00");
    EXPECT_EQ(sent(), Lines{"put " + item(2) + "#H,60.00,10.00,200.00"});
    // The retagged colour is not taken into the table here, so the entry still holds 0.
    EXPECT_DOUBLE_EQ(Priset_colorselect[1].lum, 0);
    // Whole numbers, a single decimal and a negative hue are all accepted, and the hue is kept as
    // -10 rather than wrapped to 350.
    notify(item(12), "H,70,25.5,-10");
    EXPECT_DOUBLE_EQ(UserPriset_colorselect[3].sat, 25.5);
    EXPECT_DOUBLE_EQ(UserPriset_colorselect[3].hue, -10);
}

TEST_F(Palette, CopyFromPreset1ToStoredColour9StoresItAndLeavesCopyMode)
{
    ASSERT_EQ(open("Hue"), 0);
    // Stored colours count from 1 and swatches from 0, so colour 2 is what swatch 1 shows.
    store(2, "92.70,84.20,174.70");
    touch(mode_x(1), kModeY);
    EXPECT_EQ(Color_Set_mode, 3);
    // The first touch in Copy mode only remembers the source; nothing is sent until a target is
    // touched.
    touch(swatch_x(1), swatch_y(1));
    EXPECT_EQ(sel_square_pos, 1);
    EXPECT_EQ(Btn_sel_order, 1);
    EXPECT_EQ(sent(), Lines{});
    tick();
    // The chosen swatch has its white outline.
    EXPECT_EQ(px(swatch_x(1), 133 - 5), 0xFFFFFFu);
    // The second touch is the target: swatch 9 is stored colour 10. It also ends the mode and
    // forgets the source, so a third touch cannot copy again by accident.
    touch(swatch_x(9), swatch_y(9));
    EXPECT_EQ(sent(), Lines{"put " + item(10) + "#H,92.70,84.20,174.70"});
    EXPECT_EQ(Color_Set_mode, 0);
    EXPECT_EQ(sel_square_pos, -1);
    EXPECT_EQ(Btn_sel_order, 0);
    tick();
    EXPECT_NE(px(swatch_x(1), 133 - 5), 0xFFFFFFu);
}

TEST_F(Palette, SwapExchangesTwoStoredColoursAndLeavesSwapMode)
{
    ASSERT_EQ(open("Hue"), 0);
    store(1, "10.00,20.00,30.00");
    store(6, "40.00,50.00,60.00");
    touch(mode_x(2), kModeY);
    EXPECT_EQ(Color_Set_mode, 4);
    touch(swatch_x(0), swatch_y(0));
    touch(swatch_x(5), swatch_y(5));
    // The swatch touched second is written first: colour 6 gets 10/20/30, then colour 1 gets
    // 40/50/60. Since the table entry changes at once, the old value of colour 6 must be held
    // before it is overwritten.
    EXPECT_EQ(sent(), (Lines{"put " + item(6) + "#H,10.00,20.00,30.00", "put " + item(1) + "#H,40.00,50.00,60.00"}));
    // The touched one shows its new colour at once.
    EXPECT_DOUBLE_EQ(Priset_colorselect[5].lum, 10);
    EXPECT_EQ(Color_Set_mode, 0);
    EXPECT_EQ(sel_square_pos, -1);
}

TEST_F(Palette, SetStoresTheKnobsColourAndDefaultResetsWhileStayingOn)
{
    ASSERT_EQ(open("Saturation"), 0);
    sent();
    // The knobs now differ from their values at opening, so the put below proves that Set stores
    // the current colour and not the one recorded when the window opened.
    set_knobs(33.3, 44.4, 123.45);
    tick();
    touch(mode_x(0), kModeY);
    EXPECT_EQ(Color_Set_mode, 1);
    touch(swatch_x(10), swatch_y(10));
    // Values go out with two decimals, so 33.3 becomes 33.30.
    EXPECT_EQ(sent(), Lines{"put " + item(11) + "#H,33.30,44.40,123.45"});
    EXPECT_EQ(Color_Set_mode, 0);

    touch(mode_x(3), kModeY);
    EXPECT_EQ(Color_Set_mode, 2);
    // Default needs no second touch; each swatch is reset by itself. The mode stays on, unlike
    // Set, Copy and Swap, so swatches 4 and 7 go one after the other.
    touch(swatch_x(4), swatch_y(4));
    touch(swatch_x(7), swatch_y(7));
    EXPECT_EQ(sent(), (Lines{"put " + item(5) + "#H,28.40,100.00,49.60", "put " + item(8) + "#H,0.00,0.00,0.00"}));
    EXPECT_EQ(Color_Set_mode, 2);
}

TEST_F(Palette, ModeKeysToggleSwitchAndClearTheSelection)
{
    ASSERT_EQ(open("Hue"), 0);
    sent();
    touch(mode_x(0), kModeY);
    EXPECT_EQ(Color_Set_mode, 1);
    tick();
    // The active key is drawn pressed.
    EXPECT_EQ(px(mode_x(0) - 20, kModeY - 15), 0xB4B4B4u);
    // Touching the active key again switches its mode off, and the next tick draws the key raised.
    touch(mode_x(0), kModeY);
    EXPECT_EQ(Color_Set_mode, 0);
    tick();
    EXPECT_EQ(px(mode_x(0) - 20, kModeY - 15), 0x6E7E7Bu);
    touch(mode_x(1), kModeY);
    touch(swatch_x(2), swatch_y(2));
    EXPECT_EQ(sel_square_pos, 2);
    // Going from Copy to Swap drops the chosen swatch. Otherwise the next touch would complete a
    // swap with a source picked for copying.
    touch(mode_x(2), kModeY);
    EXPECT_EQ(Color_Set_mode, 4);
    EXPECT_EQ(sel_square_pos, -1);
    EXPECT_EQ(Btn_sel_order, 0);
    EXPECT_EQ(sent(), Lines{});
}

TEST_F(Palette, ApplyingWhileSaturationIsEnteredShowsTheNewSaturationAtOnce)
{
    ASSERT_EQ(open("Saturation"), 0);
    store(2, "92.70,84.20,174.70");
    touch(swatch_x(1), swatch_y(1));
    // With no mode on, a swatch touch applies the colour: one put for each knob, in the order
    // luminance, saturation, hue.
    EXPECT_EQ(sent(), (Lines{"put Color Bkgd@Color Bkgd1@Matte@Flat Color@Luminance#92.70",
                             "put Color Bkgd@Color Bkgd1@Matte@Flat Color@Saturation#84.20",
                             "put Color Bkgd@Color Bkgd1@Matte@Flat Color@Hue#174.70"}));
    // The field shows the part that belongs to the knob being entered, right-aligned to eleven
    // characters, without waiting for a tick or an answer.
    EXPECT_EQ(field(), "      84.20");
}

TEST_F(Palette, ApplyUsesTheThreePutFormsOrTheKnobObject)
{
    // The knob paths decide which way the values are sent, but each way must give the same result:
    // unchanged paths, two decimals and the same order.
    struct Row {
        KnobPaths paths;
        Lines want;
    } rows[] = {
        {{"ME1@Key1@Lum@PROC1", "ME1@Key1@Sat@PROC1", "ME1@Key1@Hue@PROC1"},
         {"put ME1@Key1@Lum@PROC1#12.50", "put ME1@Key1@Sat@PROC1#40.00", "put ME1@Key1@Hue@PROC1#300.25"}},
        {{"ME2@Key2@Lum@PROC2", "ME2@Key2@Sat@PROC2", "ME2@Key2@Hue@PROC2"},
         {"put ME2@Key2@Lum@PROC2#12.50", "put ME2@Key2@Sat@PROC2#40.00", "put ME2@Key2@Hue@PROC2#300.25"}},
        {{"Wipe@Border@Lum", "Wipe@Border@Sat", "Wipe@Border@Hue"},
         {"put Wipe@Border@Lum#12.50", "put Wipe@Border@Sat#40.00", "put Wipe@Border@Hue#300.25"}},
        // The hue path names none of the three: the knob object sends.
        {{"Q@Matte@L", "Q@Matte@S", "Q@Matte@H"},
         {"put Q@Matte@L#12.50", "put Q@Matte@S#40.00", "put Q@Matte@H#300.25"}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.paths.hue);
        // Closes the window of the row before, so that open() starts afresh with the new knobs.
        Window_Reset();
        knobs(r.paths);
        ASSERT_EQ(open("Luminance"), 0);
        sent();
        EXPECT_EQ(color_select_cmd_send(12.5, 40, 300.25), 0);
        EXPECT_EQ(sent(), r.want);
        EXPECT_EQ(field(), "      12.50");
    }
}

TEST_F(Palette, CancelRestoresTheChangedValues)
{
    ASSERT_EQ(open("Hue"), 0);
    sent();
    EXPECT_EQ(green_values(), 0);
    // Kept as a baseline: once the knobs are back, the same number of white pixels shows that the
    // values are drawn as they were at opening.
    int white_at_open = white_values();
    EXPECT_GT(white_at_open, 0);
    // The operator turns saturation and hue.
    set_knobs(50, 60, 90);
    tick();
    EXPECT_GT(green_values(), 0);
    touch(kCancelX, kCancelY);
    // Luminance was never turned, yet Cancel sends all three values and not only the changed ones.
    EXPECT_EQ(sent(), (Lines{"put Color Bkgd@Color Bkgd1@Matte@Flat Color@Luminance#50.00",
                             "put Color Bkgd@Color Bkgd1@Matte@Flat Color@Saturation#20.00",
                             "put Color Bkgd@Color Bkgd1@Matte@Flat Color@Hue#45.00"}));
    EXPECT_EQ(field(), "      45.00");
    // Cancel is drawn pressed at once, before any tick.
    EXPECT_EQ(px(kCancelX - 20, kCancelY - 8), 0xB4B4B4u);
    // The daemon's answers bring the knobs back: the values turn white.
    set_knobs(50, 20, 45);
    tick();
    EXPECT_EQ(green_values(), 0);
    EXPECT_EQ(white_values(), white_at_open);
    // With the tick above this makes twenty, by which time the key has to be up again.
    for (int i = 0; i < 19; i++)
        tick();
    EXPECT_EQ(px(kCancelX - 20, kCancelY - 8), 0x6E7E7Bu);
}

TEST_F(Palette, AColourThatCannotBeShownGetsTheWarningAndItsSwatchIsMarked)
{
    ASSERT_EQ(open("Hue"), 0);
    // The warning's place under the palette is free of pure red while the colour can be shown, so
    // red pixels there can stand for the warning text.
    int warn_area_red = count(210, 450, 394, 466, 0xFF0000);
    EXPECT_EQ(warn_area_red, 0);
    set_knobs(100, 100, 90);
    tick();
    EXPECT_GT(count(210, 450, 394, 466, 0xFF0000), 0);
    set_knobs(50, 20, 45);
    tick();
    EXPECT_EQ(count(210, 450, 394, 466, 0xFF0000), 0);

    store(1, "100.00,100.00,90.00");
    // Black strip with the red "Illegal" in the lower part of swatch 0.
    EXPECT_GT(count(132, 173, 178, 184, 0xFF0000), 0);
    EXPECT_GT(count(132, 173, 178, 184, 0x000000), 0);
    // Swatches are 68 pixels apart, so this is the same strip in swatch 1, which must stay
    // unmarked.
    EXPECT_EQ(count(132 + 68, 173, 178 + 68, 184, 0xFF0000), 0);
    // It can still be applied.
    touch(swatch_x(0), swatch_y(0));
    // Three puts, one for each knob: the mark is a warning and does not block the colour.
    EXPECT_EQ(sent().size(), 3u);
}

TEST_F(Palette, TheScreenUnderThePaletteComesBackWhenTheWindowCloses)
{
    // A page picture under the palette.
    for (int y = 100; y < 500; y++)
        for (int x = 100; x < 400; x += 10)
            TDL_FillRectS(x, y, x + 9, y, static_cast<uint32_t>(x * 977 + y * 131) & 0xFFFFFF);
    // The colours change every ten pixels and on each row, so a saved area put back shifted or cut
    // short would not match.
    std::vector<uint32_t> before;
    for (int y = 110; y <= 487; y++)
        for (int x = 120; x <= 397; x++)
            before.push_back(px(x, y));
    ASSERT_EQ(open("Hue"), 0);
    // Makes sure that the palette really covered the picture; without this the comparison could
    // pass with nothing drawn.
    EXPECT_EQ(px(122, 200), 0x6E7E7Bu);
    ASSERT_EQ(CloseWindow(), 0);
    std::vector<uint32_t> after;
    for (int y = 110; y <= 487; y++)
        for (int x = 120; x <= 397; x++)
            after.push_back(px(x, y));
    EXPECT_EQ(after, before);
    EXPECT_STREQ(NB_Entry_Mode, "");
    // The next window marks the palette closed.
    EXPECT_EQ(CreateWindow(2, "Gain", "0", "100", 0, nullptr), 0);
    EXPECT_EQ(Color_Popup_Quit, 1);
}

// The stored colours are taken while any window is open, the palette
// shown or not; with no window open nothing takes them.
TEST_F(Palette, NotificationsAreTakenWhileAnyWindowIsOpen)
{
    hd(true);
    notify(item(3), "D");
    notify(item(4), "H,10.00,20.00,30.00");
    // Even the default request, which is otherwise answered with a put, gets no reply without a
    // window.
    EXPECT_EQ(sent(), Lines{});
    EXPECT_DOUBLE_EQ(Priset_colorselect[3].lum, 0);
    ASSERT_EQ(open("Gain"), 0);
    // The Gain knob opens no palette, so what follows depends on the window alone.
    ASSERT_EQ(Color_Popup_Quit, 1);
    notify(item(3), "D");
    EXPECT_EQ(sent(), Lines{"put " + item(3) + "#H,78.70,86.10,282.90"});
    notify(item(4), "H,10.00,20.00,30.00");
    EXPECT_DOUBLE_EQ(Priset_colorselect[3].lum, 10);
    CloseWindow();
    ASSERT_EQ(CreateWindow(4, "Note", 0, "Text", nullptr, 0), 0);
    notify(item(5), "S,1.00,2.00,3.00");
    EXPECT_EQ(sent(), Lines{"put " + item(5) + "#H,1.00,2.00,3.00"});
}

// A new window turns the palette's set mode off.
TEST_F(Palette, NewWindowEndsTheSetMode)
{
    ASSERT_EQ(open("Hue"), 0);
    // Set directly instead of through the Copy key; it is the opening of the next window that has
    // to clear it.
    Color_Set_mode = 3;
    CloseWindow();
    ASSERT_EQ(CreateWindow(4, "Note", 0, "Text", nullptr, 0), 0);
    EXPECT_EQ(Color_Set_mode, 0);
}

TEST_F(Palette, MalformedNotificationsAreIgnoredAndLogged)
{
    ASSERT_EQ(open("Hue"), 0);
    // Gives entry 4 known values, so a bad line that changed even one of its fields would show.
    store(5, "11.00,22.00,33.00");
    // The number check is stricter than strtod, which would take 1e5, inf, nan, 0x10 and a leading
    // blank.
    struct Row {
        const char *item, *value, *log;
    } rows[] = {
        {"5", "", "has not four fields"},
        {"5", "H", "has not four fields"},
        {"5", "S", "has not four fields"},
        {"5", "H,1.00,2.00", "has not four fields"},
        {"5", "H,1.00,2.00,3.00,4.00", "has not four fields"},
        {"5", "HD,1.00,2.00,3.00", "no single format letter"},
        {"5", ",1.00,2.00,3.00", "no single format letter"},
        {"5", "H,abc,2.00,3.00", "is not three numbers"},
        {"5", "H,1e5,2.00,3.00", "is not three numbers"},
        {"5", "H,inf,2.00,3.00", "is not three numbers"},
        {"5", "H,nan,2.00,3.00", "is not three numbers"},
        {"5", "H,,2.00,3.00", "is not three numbers"},
        {"5", "H,1.0.0,2.00,3.00", "is not three numbers"},
        {"5", "H, 1.00,2.00,3.00", "is not three numbers"},
        {"5", "H,0x10,2.00,3.00", "is not three numbers"},
        {"5", "H,-,2.00,3.00", "is not three numbers"},
        {"0", "H,1.00,2.00,3.00", "is not 1 to 12"},
        {"13", "H,1.00,2.00,3.00", "is not 1 to 12"},
        {"", "H,1.00,2.00,3.00", "is not 1 to 12"},
        {"x", "H,1.00,2.00,3.00", "is not 1 to 12"},
        {"-1", "H,1.00,2.00,3.00", "is not 1 to 12"},
        {"1.5", "H,1.00,2.00,3.00", "is not 1 to 12"},
        {"100", "H,1.00,2.00,3.00", "is not 1 to 12"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.item) + " " + r.value);
        // The log keeps growing, so its length before the call is used to cut out the lines this
        // row adds.
        std::string before = log();
        // Cleared so that a redraw asked for by a refused line would be seen.
        Color_Redrow = 0;
        EXPECT_EQ(color_palette_command((std::string(kItem) + r.item).c_str(), r.value), -1);
        EXPECT_EQ(sent(), Lines{});
        EXPECT_DOUBLE_EQ(Priset_colorselect[4].lum, 11);
        EXPECT_DOUBLE_EQ(Priset_colorselect[4].sat, 22);
        EXPECT_DOUBLE_EQ(Priset_colorselect[4].hue, 33);
        EXPECT_EQ(Color_Redrow, 0);
        std::string added = log().substr(before.size());
        EXPECT_NE(added.find("color palette:"), std::string::npos) << added;
        EXPECT_NE(added.find(r.log), std::string::npos) << added;
    }
    // Four fields and only digits, but 212 characters long: it is the length that gets it refused.
    std::string too_long = "H,1.00,2.00," + std::string(200, '3');
    EXPECT_EQ(user_def_color_data_tally(4, too_long.c_str()), -1);
    // This function takes the index, 0 to 11, where the item names run from 1 to 12. So 12 is
    // already outside.
    EXPECT_EQ(user_def_color_data_tally(12, "H,1.00,2.00,3.00"), -1);
    EXPECT_EQ(user_def_color_data_tally(-1, "H,1.00,2.00,3.00"), -1);
    EXPECT_EQ(user_def_color_data_tally(4, nullptr), -1);
    EXPECT_EQ(sent(), Lines{});
}

TEST_F(Palette, MissingKnobsApplyAndStoreNothing)
{
    ASSERT_EQ(open("Hue"), 0);
    // Takes the knobs away while the window stays open. Applying, storing and Cancel each have to
    // find them again and send nothing when they are gone.
    NB_Create(nullptr, 0);
    sent();
    EXPECT_EQ(color_select_cmd_send(1, 2, 3), -1);
    EXPECT_EQ(btsel_color_now_dataset(3), -1);
    touch(kCancelX, kCancelY);
    EXPECT_EQ(sent(), Lines{});
    EXPECT_NE(log().find("a colour knob is missing"), std::string::npos);
}

TEST_F(Palette, StoredColourWritesAndDefaultsOutsideTheTwelveDoNothing)
{
    user_def_color_data_write(12, 1, 2, 3);
    user_def_color_data_write(-1, 1, 2, 3);
    btsel_color_select_default(12);
    btsel_color_select_default(-1);
    EXPECT_EQ(sent(), Lines{});
    // Index 11 is the last valid one and writes stored colour 12. It goes out as H because the
    // format is switched only afterwards; the letter follows the format at the time of the write.
    user_def_color_data_write(11, 1, 2, 3);
    hd(false);
    btsel_color_select_default(0);
    EXPECT_EQ(sent(), (Lines{"put " + item(12) + "#H,1.00,2.00,3.00", "put " + item(1) + "#S,100.00,0.00,0.00"}));
}

TEST_F(Palette, DefaultColoursForTheUserButtonsFollowTheFormat)
{
    EXPECT_EQ(color_default_rgb(0), 0xFFFFFEu);
    EXPECT_EQ(color_default_rgb(5), 0xFF0000u);
    hd(false);
    EXPECT_EQ(color_default_rgb(2), 0x00FFFEu);
    // An index outside the twelve gives 0, not a neighbouring entry.
    EXPECT_EQ(color_default_rgb(12), 0u);
    EXPECT_EQ(color_default_rgb(-1), 0u);
}

TEST_F(Palette, PanelButtonsAndSwatchesDrawThePanelStyle)
{
    // The corners are inclusive: 10 to 69 by 10 to 49. Raised means light top and left edges with
    // dark bottom and right ones; state 1 swaps them and changes the face.
    Panel_Button(10, 10, 69, 49, 0, "Set", 3);
    EXPECT_EQ(px(40, 10), 0xBEBEBEu);
    EXPECT_EQ(px(10, 30), 0xAFB4B4u);
    EXPECT_EQ(px(40, 49), 0x1E1E1Eu);
    EXPECT_EQ(px(69, 30), 0x1E1E1Eu);
    EXPECT_EQ(px(40, 12), 0x879696u);
    EXPECT_EQ(px(15, 15), 0x6E7E7Bu);
    Panel_Button(110, 10, 169, 49, 1, "Set", 3);
    EXPECT_EQ(px(140, 10), 0x1E1E1Eu);
    EXPECT_EQ(px(110, 30), 0x1E1E1Eu);
    EXPECT_EQ(px(140, 49), 0xBEBEBEu);
    EXPECT_EQ(px(169, 30), 0xAFB4B4u);
    EXPECT_EQ(px(115, 15), 0xB4B4B4u);
    // The caption is black only on the pressed button; the raised one has no black pixel at all.
    EXPECT_GT(count(110, 10, 169, 49, 0x000000), 0);
    EXPECT_EQ(count(10, 10, 69, 49, 0x000000), 0);
    Panel_Swatch(210, 10, 266, 66, 0x123456);
    EXPECT_EQ(px(238, 38), 0x123456u);
    EXPECT_EQ(px(215, 15), 0x123456u);
    EXPECT_EQ(px(212, 12), 0x000000u); // corner diagonal
    EXPECT_EQ(px(238, 10), 0xBEBEBEu); // raised outer bevel
    EXPECT_EQ(px(238, 13), 0x1E1E1Eu); // sunken inner bevel
    Panel_Bevel(300, 10, 340, 40, 1);
    EXPECT_EQ(px(320, 10), 0x1E1E1Eu);
    EXPECT_EQ(px(320, 40), 0xBEBEBEu);
}

} // namespace
