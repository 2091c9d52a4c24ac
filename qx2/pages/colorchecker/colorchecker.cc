// The Background Color Checker page (7777.0): four option buttons switch the
// display options of the status boxes (background colour, inverted
// captions, grey-out, small font), six knobs set the background colour, the
// grey-out opacity and the picture offset, and twelve sample boxes show the
// effect at once.
#include "qx2/pages/colorchecker/colorchecker.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/colorchecker/colorchecker_local.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/text.h"

#include <SDL/SDL_image.h>
#include <cstdio>
#include <cstring>

namespace checker {

// These four surfaces belong to this page. load_picture fills them, the bitmap sample boxes read
// them at each draw, and ColorChecker_Reset frees them. A pointer stays null when its picture
// could not be loaded.
SDL_Surface *tst_bmp = nullptr, *tst_bmp_pattern1 = nullptr, *tst_bmp_pattern2 = nullptr,
            *tst_bmp_pattern3 = nullptr;
// Set once load_pictures has run through, whether or not the pictures were readable. A picture
// that failed is therefore not tried again when the page is next created, only after
// ColorChecker_Reset has cleared this.
int Loaded = 0;
// Counts load attempts, failed ones included, so one full pass of load_pictures adds 4.
int LoadCount = 0;

namespace {

constexpr uint32_t kOrange = 0xE48B1B;
// These 21 characters follow an eight-character prefix such as "SymbolWS" in the test boxes. That
// makes 29 characters plus the terminator, which fits their 48-byte buffers; a longer set would be
// cut by snprintf.
constexpr const char kSymbols[] = "-/#@nX&$%=0123456789A";

// Reads one picture in the display format; a picture that cannot be read
// keeps what *pic held.
void load_picture(SDL_Surface **pic, const char *path)
{
    LoadCount++;
    SDL_Surface *read = IMG_Load(path);
    if (!read) {
        Log_Output(3, LOGMOD_ST, "Can't load graphics file: [%s]\n", path);
        return;
    }
    // SDL_DisplayFormat converts to the format of the current video surface, so it needs a video
    // mode to be set. Without one, conv stays null and the call ends in the conversion error
    // below. The surface as read is freed in either case.
    SDL_Surface *conv = SDL_GetVideoSurface() ? SDL_DisplayFormat(read) : nullptr;
    SDL_FreeSurface(read);
    if (!conv) {
        Log_Output(3, LOGMOD_ST, "Can't convert graphics file: [%s]\n", path);
        return;
    }
    // The old picture is released only now that its replacement exists, which is why a failed load
    // leaves the slot usable.
    if (*pic)
        SDL_FreeSurface(*pic);
    *pic = conv;
}

void load_pictures()
{
    char path[256];
    std::snprintf(path, sizeof path, "graphics/%s.png", "tst_image");
    load_picture(&tst_bmp, path);
    static constexpr int kPatterns[3] = {1, 1005, 1101};
    SDL_Surface **const slots[3] = {&tst_bmp_pattern1, &tst_bmp_pattern2, &tst_bmp_pattern3};
    for (int i = 0; i < 3; i++) {
        // The number from kPatterns is the file name: i = 1 gives "graphics/ptn/1005.png", which
        // goes into tst_bmp_pattern2.
        std::snprintf(path, sizeof path, "graphics/ptn/%d.png", kPatterns[i]);
        load_picture(slots[i], path);
    }
    Loaded = 1;
    Log_Output(1, LOGMOD_ST, "colour checker: sample pictures loaded\n");
}

void free_picture(SDL_Surface **pic)
{
    if (*pic)
        SDL_FreeSurface(*pic);
    *pic = nullptr;
}

// The option buttons' local notifications: "LOCAL@<name>#true" / "#false".
void send_option(const char *name, int on)
{
    // With name "Display Invert" and on = 1 the line reads "LOCAL@Display Invert#true". The part
    // before "#" has to match the command in bt_bg_colorchecker, or the button does not follow the
    // option.
    char line[1024];
    std::snprintf(line, sizeof line, "LOCAL@%s#%s", name, on ? "true" : "false");
    SendDummyTally(line);
}

// The flag flips first, so both the notification and the redraw that follows see the new state.
// The button is lit by the notification and not by the click itself, so the two stay in step with
// the flag.
int toggle(int *option, const char *name)
{
    *option = !*option;
    send_option(name, *option);
    ST_RedrawAll();
    return 0;
}

// Frame and caption, then the sample's content.
void begin(StatusBox *box, const char *caption) { st_drw_background_areaname(box, bgcen, caption); }

// Grey-out veil when on, then the box on the display.
int finish(StatusBox *box)
{
    // The veil has to come after the sample's content in order to cover it, and before the update
    // that brings the box to the display. Sample functions therefore call finish last.
    if (gryen)
        st_drw_recoats_grayout(box, bgcen);
    st_drw_update_status(box);
    return 0;
}

// Shared by the four picture samples. The picture is passed in at draw time, so a box shows
// whatever its slot holds then, including null after a failed load.
int bmp_box(StatusBox *box, SDL_Surface *picture)
{
    if (!box)
        return 0;
    begin(box, "TEST");
    st_drw_bmpimage_strings(box, picture, nullptr);
    st_drw_under_strings(box, "BMP Image", inven);
    return finish(box);
}

} // namespace

} // namespace checker

using namespace checker;

// Each sample box carries one empty template: the samples watch nothing.
const StatusDef st_bg_colorchecker[] = {
    {1, 100, 75, 199, 164, st_drw_status_image, {""}, 0},
    {1, 200, 75, 299, 164, st_drw_status_string_type, {""}, 0},
    {1, 300, 75, 399, 164, st_drw_status_value_type, {""}, 0},
    {1, 400, 75, 499, 164, st_drw_put_bmp_ptn1, {""}, 0},
    {1, 500, 75, 599, 164, st_drw_put_bmp_ptn2, {""}, 0},
    {1, 600, 75, 699, 164, st_drw_put_bmp_ptn3, {""}, 0},
    {1, 100, 165, 199, 254, st_drw_status_bmp, {""}, 0},
    {153, 200, 165, 299, 254, st_drw_status_string_type_wide, {""}, 0},
    {153, 300, 165, 399, 254, st_drw_test_1, {""}, 0},
    {153, 400, 165, 499, 254, st_drw_test_2, {""}, 0},
    {153, 500, 165, 599, 254, st_drw_test_3, {""}, 0},
    {153, 600, 165, 699, 254, st_drw_test_4, {""}, 0},
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};

// The four option buttons below the boxes, lit by their local notifications.
const ButtonDef bt_bg_colorchecker[] = {
    {.id = 1, .caption = "Back\nColor", .type = BT_TOGGLE, .x1 = 112, .y1 = 448, .x2 = 196, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Background Color#*"}},
    {.id = 2, .caption = "Display\nInvert", .type = BT_TOGGLE, .x1 = 205, .y1 = 448, .x2 = 289, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Display Invert#*"}},
    {.id = 3, .caption = "Display\nGrayout", .type = BT_TOGGLE, .x1 = 298, .y1 = 448, .x2 = 382, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Display Grayout#*"}},
    {.id = 4, .caption = "Small\nFont", .type = BT_TOGGLE, .x1 = 391, .y1 = 448, .x2 = 475, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Display Small Font#*"}},
    {},
};

// Background colour, grey-out opacity and picture offset; local paths, so
// nothing goes to the daemon.
const KnobDef nb_bg_colorchecker[] = {
    {1, "Red", 16, 0, 255, "LOCAL@Background Color@Red", 10},
    {2, "Green", 16, 0, 255, "LOCAL@Background Color@Green", 10},
    {3, "Blue", 16, 0, 255, "LOCAL@Background Color@Blue", 10},
    {4, "Gray", 16, 0, 255, "LOCAL@Display Grayout@Ratio", 10},
    {17, "Pos X", 16, -50, 50, "LOCAL@Display Position@X", 10},
    {18, "Pos Y", 16, -50, 50, "LOCAL@Display Position@Y", 10},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

// A zero flag returns 1 with nothing done. Any other value prepares the page and returns 0.
int pc_bg_colorchecker_create(int flag)
{
    if (!flag)
        return 1;
    if (!Loaded)
        load_pictures();
    // The option flags and knob variables live outside the page and may already differ from what
    // the fresh controls show. Sending all of them here brings buttons and knobs into line; the
    // numbers given to NB_SetVar are the knob ids of nb_bg_colorchecker.
    send_option("Background Color", bgcen);
    send_option("Display Invert", inven);
    send_option("Display Grayout", gryen);
    send_option("Display Small Font", s_font);
    NB_SetVar(1, bgc_red);
    NB_SetVar(2, bgc_green);
    NB_SetVar(3, bgc_blue);
    NB_SetVar(4, gry_rat);
    NB_SetVar(17, dbpost_x);
    NB_SetVar(18, dbpost_y);
    // The sample boxes watch no items, so nothing else would draw them.
    ST_RedrawAll();
    return 0;
}

// Handles a button press and a knob change; other messages fall through, and the result is 0 in
// every case.
int pc_bg_colorchecker_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg == LMSG_BTNSEL && ax) {
        const char *path = MsgText(ax);
        // The comparisons are exact and leave out the "#" part of the button command, so the names
        // must equal those in bt_bg_colorchecker up to the "#". Text that matches none of them is
        // ignored.
        if (!std::strcmp(path, "LOCAL@Background Color"))
            background_color_sel();
        else if (!std::strcmp(path, "LOCAL@Display Invert"))
            display_invert_sel();
        else if (!std::strcmp(path, "LOCAL@Display Grayout"))
            display_grayout_sel();
        else if (!std::strcmp(path, "LOCAL@Display Small Font"))
            display_msall_font_sel();
    } else if (msg == LMSG_KNOBVAR) {
        // For a knob message ax is the knob id and bx its new value. An id without a case leaves
        // var null, and then nothing is stored, answered or redrawn. A knob added to the table
        // needs a case here and a NB_SetVar in the create function.
        int v = static_cast<int>(bx);
        int *var = nullptr;
        switch (ax) {
        case 1: var = &bgc_red; break;
        case 2: var = &bgc_green; break;
        case 3: var = &bgc_blue; break;
        case 4: var = &gry_rat; break;
        case 17: var = &dbpost_x; break;
        case 18: var = &dbpost_y; break;
        default: break;
        }
        if (var) {
            *var = v;
            // A knob on a local path leaves its value to the page: without
            // this answer it would go on showing the old one.
            NB_SetVar(static_cast<int>(ax), v);
            ST_RedrawAll();
        }
    }
    return 0;
}

const PageProcDef pc_bg_colorchecker = {pc_bg_colorchecker_proc, pc_bg_colorchecker_create};

// Each of these four pairs a flag with the name used in the button table, in the create function
// and in the message comparison. A renamed option has to change in all of those places.
int background_color_sel() { return toggle(&bgcen, "Background Color"); }
int display_invert_sel() { return toggle(&inven, "Display Invert"); }
int display_grayout_sel() { return toggle(&gryen, "Display Grayout"); }
int display_msall_font_sel() { return toggle(&s_font, "Display Small Font"); }

int st_drw_status_image(StatusBox *box)
{
    if (!box)
        return 0;
    begin(box, "TEST");
    st_drw_center_image_square(box, "Nomal", inven);
    st_drw_under_strings(box, "Nomal", inven);
    return finish(box);
}

int st_drw_status_string_type(StatusBox *box)
{
    if (!box)
        return 0;
    begin(box, "TEST str_st");
    StatusLines lines = {};
    lines.count = 4;
    static constexpr const char *kText[4] = {"String-1", "String-2", "String-3", "String-4"};
    for (int i = 0; i < 4; i++) {
        lines.label[i] = kText[i];
        lines.invert[i] = (i % 2 == 0) ? inven : 0;
        lines.grey[i] = 0;
    }
    lines.bg = bgcen;
    st_drw_status_strings(box, &lines);
    return finish(box);
}

int st_drw_status_value_type(StatusBox *box)
{
    if (!box)
        return 0;
    begin(box, "TEST str_val");
    // StatusLines only receives pointers to these buffers, so they must stay alive until
    // st_drw_status_values has returned.
    char text[4][16];
    const int v[4] = {bgc_red, bgc_green, bgc_blue, gry_rat};
    static constexpr const char *kLabel[4] = {" R ", " G ", " B ", "Gry"};
    StatusLines lines = {};
    lines.count = 4;
    for (int i = 0; i < 4; i++) {
        // The values are whole numbers with a fixed ".00" added, so 128 shows as "128.00". Even
        // the longest int fits in 16 bytes this way.
        std::snprintf(text[i], sizeof text[i], "%d.00", v[i]);
        lines.label[i] = kLabel[i];
        lines.value[i] = text[i];
        lines.invert[i] = (i % 2 == 0) ? inven : 0;
    }
    lines.bg = bgcen;
    st_drw_status_values(box, &lines);
    return finish(box);
}

int st_drw_put_bmp_ptn1(StatusBox *box) { return bmp_box(box, tst_bmp_pattern1); }
int st_drw_put_bmp_ptn2(StatusBox *box) { return bmp_box(box, tst_bmp_pattern2); }
int st_drw_put_bmp_ptn3(StatusBox *box) { return bmp_box(box, tst_bmp_pattern3); }
int st_drw_status_bmp(StatusBox *box) { return bmp_box(box, tst_bmp); }

int st_drw_status_string_type_wide(StatusBox *box)
{
    if (!box)
        return 0;
    begin(box, "TEST str_wide");
    st_drw_status_strings_wide(box, "Status Strings", inven);
    return finish(box);
}

int st_drw_test_1(StatusBox *box)
{
    if (!box)
        return 0;
    begin(box, "Test_1");
    int x1 = box->x1, y1 = box->y1;
    // Three outlines, 22 rows from top to bottom edge and 23 apart: 20 to 42, 43 to 65 and 66 to
    // 88 below y1. The text calls below use the same offsets and must move with them.
    for (int i = 0; i < 3; i++)
        TDL_RectS(x1 + 10, y1 + 20 + 23 * i, x1 + 89, y1 + 42 + 23 * i, 0xFFFFFF);
    char text[48];
    std::snprintf(text, sizeof text, "SymbolWS%s", kSymbols);
    TDL_SymbolWS(x1 + 10, y1 + 20, 79, text, 1, 0xFF0000);
    std::snprintf(text, sizeof text, "SymbolBS%s", kSymbols);
    TDL_SymbolBS(x1 + 10, y1 + 43, 79, 22, text, 1, 0x00FF00, 0);
    // When the text is too wide, its vertical centring is worked out by hand from the height in
    // the upper 16 bits of TDL_GetSymbolSize. A height of 12 gives (22 - 12) / 2 = 5, so the text
    // starts at y1 + 71.
    std::snprintf(text, sizeof text, "SymbolCS%s", kSymbols);
    // Centred in its outline; a text wider than the outline starts at its
    // left edge and is cut there, so nothing is drawn outside the box.
    if (TDL_GetSymbolWidth(text, 1) <= 79)
        TDL_SymbolCS(x1 + 10, y1 + 66, x1 + 89, y1 + 88, text, 1, 0x0000FF);
    else
        TDL_SymbolWS(x1 + 10, y1 + 66 + (22 - static_cast<int>(TDL_GetSymbolSize(text, 1) >> 16)) / 2, 79, text, 1,
                     0x0000FF);
    return finish(box);
}

int st_drw_test_2(StatusBox *box)
{
    if (!box)
        return 0;
    begin(box, "Test_2");
    int x1 = box->x1, y1 = box->y1;
    static constexpr const char kText[] = "Size_or_Line";
    TDL_FillRectS(x1 + 10, y1 + 20, x1 + 89, y1 + 32, kOrange);
    TDL_SymbolS(x1 + 12, y1 + 20, kText, 3, 0xFFFFFF);
    // Two 16-bit halves in one number: 0x000C0048 would print as "Size = 12 / 72". Text and font
    // are the same as in the call above, so the figures describe the sample just drawn.
    uint32_t size = TDL_GetSymbolSize(kText, 3);
    char line[48];
    std::snprintf(line, sizeof line, "Size = %d / %d", static_cast<int>(size >> 16), static_cast<int>(size & 0xFFFF));
    TDL_SymbolS(x1 + 20, y1 + 45, line, 1, 0xFFFFFF);
    // The 50 here is the width printed by the "width" line further down; change both together.
    std::snprintf(line, sizeof line, "Line = %d", TDL_GetSymbolLine(50, kText, 3));
    TDL_SymbolS(x1 + 20, y1 + 65, line, 1, 0xFFFFFF);
    std::snprintf(line, sizeof line, "width = %d", 50);
    TDL_SymbolS(x1 + 20, y1 + 77, line, 1, 0xFFFFFF);
    return finish(box);
}

int st_drw_test_3(StatusBox *box)
{
    if (!box)
        return 0;
    begin(box, "Test_3");
    int x1 = box->x1, y1 = box->y1;
    TDL_RectS(x1 + 26, y1 + 26, x1 + 74, y1 + 74, 0xFFFFFF);
    // Red square of 44-pixel sides.
    TDL_LineHS(x1 + 28, y1 + 28, 44, 0xFF0000);
    // A run of 44 pixels from offset 28 ends at 28 + 44 - 1 = 71, so the lower and right edges sit
    // at 71 to close the square.
    TDL_LineHS(x1 + 28, y1 + 71, 44, 0xFF0000);
    TDL_LineVS(x1 + 28, y1 + 28, 44, 0xFF0000);
    TDL_LineVS(x1 + 71, y1 + 28, 44, 0xFF0000);
    // Green cross through the centre.
    TDL_LineHS(x1 + 28, y1 + 50, 44, 0x00FF00);
    TDL_LineVS(x1 + 50, y1 + 28, 44, 0x00FF00);
    // Zig-zags: blue down the left half, orange down the right half.
    for (int i = 0; i < 4; i++) {
        // Each step starts where the last one ended. Blue goes from (30, 30) to (48, 40) for i =
        // 0, then back to (30, 50) for i = 1, and ends at row 70, inside the red square. Orange
        // does the same 22 pixels to the right.
        int ya = y1 + 30 + 10 * i, yb = ya + 10;
        TDL_LineS(x1 + (i % 2 ? 48 : 30), ya, x1 + (i % 2 ? 30 : 48), yb, 0x0000FF);
        TDL_LineS(x1 + (i % 2 ? 70 : 52), ya, x1 + (i % 2 ? 52 : 70), yb, kOrange);
    }
    return finish(box);
}

int st_drw_test_4(StatusBox *box)
{
    if (!box)
        return 0;
    begin(box, "Test_4");
    char text[48];
    // The same text and call as the middle sample of Test_1, but with a height of 65 instead of
    // 22, which shows how the call uses a taller area.
    std::snprintf(text, sizeof text, "SymbolBS%s", kSymbols);
    TDL_SymbolBS(box->x1 + 10, box->y1 + 25, 79, 65, text, 1, 0xFFFFFF, 0);
    return finish(box);
}

// A plain filler box for the empty places of other status tables: the
// frame without a caption.
int st_drw_status_dummy(StatusBox *box)
{
    if (!box)
        return 0;
    // Drawn without begin and finish, so neither the background nor the grey-out option affects
    // this box.
    st_drw_background_areaname(box, 0, nullptr);
    st_drw_update_status(box);
    return 0;
}

// Returns the picture state to its starting point, so the next creation of the page reads the
// files again. The pointers become null as they are freed, so a second call finds nothing to free.
// Option flags and knob values are left as they are.
void ColorChecker_Reset()
{
    free_picture(&tst_bmp);
    free_picture(&tst_bmp_pattern1);
    free_picture(&tst_bmp_pattern2);
    free_picture(&tst_bmp_pattern3);
    Loaded = 0;
    LoadCount = 0;
}
