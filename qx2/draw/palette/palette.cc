// Colour palette beside the value entry window: the twelve stored colours
// kept as operation setup items of the daemon, the colour of the three knobs
// being entered, and the keys to apply, store, reset, copy and swap stored
// colours.
#include "qx2/draw/palette/palette_local.h"

#include "qx2/runtime/text.h"
#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/sysconf.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

// Slots 0 to 7 of the stored colours; slots 8 to 11 are in UserPriset_colorselect. stored() joins
// the two.
PaletteColour Priset_colorselect[8];
PaletteColour UserPriset_colorselect[4];
// Entry 0 is the colour found when the palette opened, which the cancel key sends again; entry 1
// follows the knobs at each tick and is what Set stores.
PaletteColour NowPriset_button[2];
// What a touched swatch does: 0 applies it to the knobs, 1 Set, 2 Default, 3 Copy, 4 Swap.
int Color_Set_mode = 0;
// The first swatch chosen in Copy or Swap, -1 for none. It goes with Btn_sel_order, which is 1
// while the second touch is awaited.
int sel_square_pos = -1;
int Btn_sel_order = 0;
// 1 while the palette is closed; tick and touch then return at once.
int Color_Popup_Quit = 1;
// Color_Redrow and Btn_Redrow ask the next tick for a redraw. Cancel_Set_mode counts the ticks for
// which the cancel key stays drawn as pressed.
int Color_Redrow = 0, Btn_Redrow = 0, Cancel_Set_mode = 0;
char NB_Entry_Mode[32];

namespace palette {

// The screen content under the palette, owned here. Its position is kept with it, so restoring
// does not depend on where WinX and WinY point by then.
SDL_Surface *Saved = nullptr;
int SavedX = 0, SavedY = 0;

namespace {

constexpr const char kItem[] = "Info@Operation Setup Data@Color Select@";
// Without the terminating zero, so it serves both as the length to compare and as the offset of
// the item number.
constexpr int kItemLen = sizeof kItem - 1;
// The order is relied on throughout: index 0, 1 and 2 of knobs and value arrays mean luminance,
// saturation and hue.
constexpr const char *const kKnobNames[3] = {"Luminance", "Saturation", "Hue"};
// Pages whose colour knobs get no palette.
constexpr uint32_t kNoPalettePages[4] = {PAGE_CCR1_LUMINANCE_PROCESS, PAGE_CCR1_SPOT_CCR_OUTPUT,
                                         PAGE_CCR2_LUMINANCE_PROCESS, PAGE_CCR2_SPOT_CCR_OUTPUT};
// Longest stored colour value taken from a notification.
constexpr size_t kMaxValueText = 128;

struct Knob {
    int id;
    char path[1024];
    double value;
};

// The three colour knobs of the page; false when one is missing.
bool find_knobs(Knob (&k)[3])
{
    for (int i = 0; i < 3; i++) {
        k[i].path[0] = 0;
        k[i].value = 0;
        k[i].id = NB_GetKnob_info(kKnobNames[i], k[i].path, &k[i].value, sizeof k[i].path);
        if (k[i].id < 0)
            return false;
    }
    return true;
}

// A finite decimal: optional sign, digits with at most one point, at least
// one digit, nothing else.
bool parse_decimal(const char *s, size_t n, double *out)
{
    char buf[64];
    // At most 63 characters, which leaves room for the terminating zero. "-.5" and "5." pass the
    // checks below; "1e3", " 1" and "nan" do not.
    if (n == 0 || n >= sizeof buf)
        return false;
    size_t i = 0, digits = 0, points = 0;
    if (s[0] == '-' || s[0] == '+')
        i = 1;
    for (; i < n; i++) {
        if (s[i] >= '0' && s[i] <= '9')
            digits++;
        else if (s[i] == '.' && points == 0)
            points++;
        else
            return false;
    }
    if (digits == 0)
        return false;
    // The field lies inside a longer text and is not terminated, so strtod() gets a copy of its
    // own.
    std::memcpy(buf, s, n);
    buf[n] = 0;
    double v = std::strtod(buf, nullptr);
    if (!std::isfinite(v))
        return false;
    *out = v;
    return true;
}

// Must run before the panel is drawn, or the copy would hold the palette itself. A copy left from
// an earlier opening is freed first. If no copy can be made the palette still opens, and
// restore_area() then does nothing.
void save_area()
{
    if (Saved) {
        SDL_FreeSurface(Saved);
        Saved = nullptr;
    }
    if (!Screen)
        return;
    SavedX = WinX - 280;
    SavedY = WinY;
    SDL_PixelFormat *f = Screen->format;
    // The screen's own pixel format lets both blits copy without converting colours.
    Saved = SDL_CreateRGBSurface(SDL_SWSURFACE, 278, 378, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask);
    if (!Saved) {
        Log_Output(3, LOGMOD_DRAW, "color palette: cannot save the screen under the palette\n");
        return;
    }
    SDL_Rect src = {static_cast<Sint16>(SavedX), static_cast<Sint16>(SavedY), 278, 378};
    SDL_BlitSurface(Screen, &src, Saved, nullptr);
}

void restore_area()
{
    if (!Saved)
        return;
    if (Screen) {
        SDL_Rect dst = {static_cast<Sint16>(SavedX), static_cast<Sint16>(SavedY), 0, 0};
        SDL_BlitSurface(Saved, nullptr, Screen, &dst);
        TDL_UpdateRect(SavedX, SavedY, SavedX + 277, SavedY + 377);
    }
    SDL_FreeSurface(Saved);
    Saved = nullptr;
}

void clear_selection()
{
    sel_square_pos = -1;
    Btn_sel_order = 0;
}

void touch_swatch(int k)
{
    switch (Color_Set_mode) {
    case 4: // Swap
    case 3: // Copy
        // Copy and Swap need two touches: the first remembers the source, the second names the
        // target. In Copy, touching swatch 2 and then 9 writes the colour of 2 to slot 9.
        if (Btn_sel_order == 1 && sel_square_pos >= 0 && sel_square_pos < 12) {
            int j = sel_square_pos;
            // Both are copies, not references: Swap overwrites stored(k) before the old colour is
            // sent to slot j.
            PaletteColour chosen = stored(j);
            PaletteColour old = stored(k);
            if (Color_Set_mode == 4) {
                // Only this slot changes locally at once. The other writes go to the daemon alone,
                // and their slots change when the new value comes back to
                // user_def_color_data_tally().
                stored(k) = chosen;
                user_def_color_data_write(k, chosen.lum, chosen.sat, chosen.hue);
                user_def_color_data_write(j, old.lum, old.sat, old.hue);
            } else {
                user_def_color_data_write(k, chosen.lum, chosen.sat, chosen.hue);
            }
            clear_selection();
            Color_Set_mode = 0;
        } else {
            sel_square_pos = k;
            Btn_sel_order = 1;
        }
        break;
    case 2: // Default
        // Default stays on after a touch, so several swatches can be reset in a row; Set, Copy and
        // Swap fall back to mode 0 once done.
        btsel_color_select_default(k);
        break;
    case 1: { // Set
        const PaletteColour &c = NowPriset_button[1];
        user_def_color_data_write(k, c.lum, c.sat, c.hue);
        Color_Set_mode = 0;
        break;
    }
    default:
        color_select_cmd_send(stored(k).lum, stored(k).sat, stored(k).hue);
        break;
    }
    Color_Redrow = 1;
}

} // namespace

// An index outside 0 to 11 yields slot 0, so the reference is valid in any case; callers that must
// not touch slot 0 by mistake check the range first.
PaletteColour &stored(int k)
{
    if (k >= 8 && k < 12)
        return UserPriset_colorselect[k - 8];
    return Priset_colorselect[k >= 0 && k < 8 ? k : 0];
}

// Also the second index into color_data, so 0 must keep going with the letter H and 1 with S.
int format() { return SignalFormat_SD_HD_Get() == 0 ? 0 : 1; }

char format_letter() { return format() == 0 ? 'H' : 'S'; }

// Four columns and three rows, 68 pixels apart. Swatch 5 is column 1, row 1, so it starts at WinX
// - 205, WinY + 91 and ends 57 pixels further each way.
Area swatch_area(int k)
{
    int x1 = WinX - 273 + 68 * (k % 4), y1 = WinY + 23 + 68 * (k / 4);
    return {x1, y1, x1 + 57, y1 + 57};
}

Area mode_key_area(int key)
{
    int x1 = WinX - 273 + 68 * key;
    return {x1, WinY + 235, x1 + 57, WinY + 278};
}

// From left to right the keys are Set, Copy, Swap and Default, which is not the numeric order of
// the modes.
int mode_of_key(int key)
{
    static constexpr int kModes[4] = {1, 3, 4, 2};
    return key >= 0 && key < 4 ? kModes[key] : 0;
}

Area cancel_area() { return {WinX - 69, WinY + 333, WinX - 12, WinY + 358}; }

} // namespace palette

using namespace palette;

// Returns 0 when the palette may open for this knob. All three colour knobs must exist on the
// page, not just the named one, since a colour is always applied as a whole.
int knob_entry_check(const char *name)
{
    if (!name)
        return -1;
    bool named = false;
    for (const char *n : kKnobNames) {
        if (NB_GetKnob_info(n, nullptr, nullptr, 0) < 0)
            return -1;
        if (!std::strcmp(name, n))
            named = true;
    }
    if (!named)
        return -1;
    for (uint32_t page : kNoPalettePages)
        if (GL_NowPage == page)
            return -1;
    return 0;
}

// Applies a colour to the page's knobs in one of two ways, chosen by the hue knob's path: by knob
// id when the path holds none of the words searched for, otherwise as three put commands built
// from the part before that word. Nothing is sent if a knob is missing.
int color_select_cmd_send(double luminance, double saturation, double hue)
{
    Knob k[3];
    if (!find_knobs(k)) {
        Log_Output(3, LOGMOD_DRAW, "color palette: a colour knob is missing, nothing applied\n");
        return -1;
    }
    const double v[3] = {luminance, saturation, hue};
    for (int i = 0; i < 3; i++)
        if (!std::strcmp(NB_Entry_Mode, kKnobNames[i])) {
            // Keeps the open entry field in step with its own component. The 11 characters and the
            // terminating zero fill the 12 bytes: 12.5 becomes "12.50" after six blanks.
            std::snprintf(Input, 12, "%11.2f", v[i]);
            Window_RedrawField();
        }
    const char *hue_path = k[2].path;
    const char *found = nullptr;
    for (const char *word : {"@Luminance", "@Saturation", "@Hue"})
        if ((found = std::strstr(hue_path, word)))
            break;
    if (!found) {
        for (int i = 0; i < 3; i++)
            NB_SendValue2(k[i].id, v[i]);
        return 0;
    }
    char prefix[1024];
    size_t n = static_cast<size_t>(found - hue_path);
    // prefix is as large as the path it is cut from, so the text and its zero fit.
    std::memcpy(prefix, hue_path, n);
    prefix[n] = 0;
    const char *lum_path = k[0].path;
    if (std::strstr(lum_path, "@Luminance")) {
        static constexpr const char *kLong[3] = {"@Luminance", "@Saturation", "@Hue"};
        for (int i = 0; i < 3; i++)
            Net_SendCommandFormat("put %s%s#%.2f", prefix, kLong[i], v[i]);
        return 0;
    }
    static constexpr const char *kShort[3] = {"@Lum", "@Sat", "@Hue"};
    // Everything after the found word was cut off, so the suffix is put back here. Hue path
    // "X@Hue@PROC1" and luminance path "X@Lum@PROC1" give "X@Lum@PROC1", "X@Sat@PROC1" and
    // "X@Hue@PROC1".
    const char *proc = std::strstr(lum_path, "@PROC1") ? "@PROC1" : std::strstr(lum_path, "@PROC2") ? "@PROC2" : nullptr;
    for (int i = 0; i < 3; i++) {
        if (proc)
            Net_SendCommandFormat("put %s%s%s#%.2f", prefix, kShort[i], proc, v[i]);
        else
            Net_SendCommandFormat("put %s%s#%.2f", prefix, kShort[i], v[i]);
    }
    return 0;
}

// Sends only and leaves the local slot alone. Slots count from 0, items from 1: slot 0 with 50,
// 20, 180 in format H ends in "Color Select@1#H,50.00,20.00,180.00".
void user_def_color_data_write(int index, double luminance, double saturation, double hue)
{
    if (index < 0 || index > 11) {
        Log_Output(3, LOGMOD_DRAW, "color palette: stored colour %d does not exist\n", index);
        return;
    }
    char values[128];
    std::snprintf(values, sizeof values, "%.2f,%.2f,%.2f", luminance, saturation, hue);
    Net_SendCommandFormat("put %s%d#%c,%s", kItem, index + 1, format_letter(), values);
}

// Only asks; the slots are filled as the values reach user_def_color_data_tally().
void user_def_color_data_read()
{
    for (int i = 1; i <= 12; i++)
        Net_SendCommandFormat("read %s%d", kItem, i);
}

// Takes in one stored colour reported by the daemon. Returns 0 when the value was used or answered
// with a write, -1 when it was ignored. All checks on the fields come before any effect, so a
// malformed value changes nothing.
int user_def_color_data_tally(int index, const char *value)
{
    if (index < 0 || index > 11) {
        Log_Output(3, LOGMOD_DRAW, "color palette: stored colour %d does not exist, ignored\n", index + 1);
        return -1;
    }
    if (!value || std::strlen(value) > kMaxValueText) {
        Log_Output(3, LOGMOD_DRAW, "color palette: stored colour %d: no usable value, ignored\n", index + 1);
        return -1;
    }
    // A lone letter other than H and S (the daemon's "D") asks for the
    // default colour; it carries no numbers.
    if (value[0] && !value[1] && value[0] != 'H' && value[0] != 'S' && value[0] != ',') {
        btsel_color_select_default(index);
        Color_Redrow = 1;
        return 0;
    }
    const char *field[4];
    size_t len[4];
    int count = 0;
    const char *p = value;
    while (true) {
        const char *comma = std::strchr(p, ',');
        size_t n = comma ? static_cast<size_t>(comma - p) : std::strlen(p);
        // A fifth field makes the count 5 and fails the check below, just as too few fields do.
        // "H,1,2,3," is refused this way, because its last comma opens an empty fifth field.
        if (count == 4) {
            count = 5;
            break;
        }
        field[count] = p;
        len[count] = n;
        count++;
        if (!comma)
            break;
        p = comma + 1;
    }
    if (count != 4) {
        Log_Output(3, LOGMOD_DRAW,
                   "color palette: stored colour %d: \"%s\" has not four fields, ignored\n", index + 1, value);
        return -1;
    }
    if (len[0] != 1) {
        Log_Output(3, LOGMOD_DRAW,
                   "color palette: stored colour %d: \"%s\" has no single format letter, ignored\n", index + 1,
                   value);
        return -1;
    }
    double v[3];
    for (int i = 0; i < 3; i++)
        if (!parse_decimal(field[i + 1], len[i + 1], &v[i])) {
            Log_Output(3, LOGMOD_DRAW,
                       "color palette: stored colour %d: \"%s\" is not three numbers, ignored\n", index + 1,
                       value);
            return -1;
        }
    char letter = field[0][0];
    // Numbers under the current letter are stored. Under the other of H and S they are written
    // back unchanged with the current letter: "S,50,20,180" in format H sends
    // "H,50.00,20.00,180.00". Any other letter brings the default colour.
    if (letter != 'H' && letter != 'S')
        btsel_color_select_default(index);
    else if (letter == format_letter())
        stored(index) = {v[0], v[1], v[2]};
    else
        user_def_color_data_write(index, v[0], v[1], v[2]);
    Color_Redrow = 1;
    return 0;
}

// Writes the default for the current format to the daemon; the local slot follows when that value
// is reported back.
void btsel_color_select_default(int index)
{
    if (index < 0 || index > 11)
        return;
    const double *c = color_data[index][format()];
    user_def_color_data_write(index, c[0], c[1], c[2]);
}

// Bit 1 of flags fills the opening colour, bit 2 the current one. If a knob is missing, neither
// changes.
int btsel_color_now_dataset(int flags)
{
    Knob k[3];
    if (!find_knobs(k))
        return -1;
    PaletteColour c = {k[0].value, k[1].value, k[2].value};
    if (flags & 1)
        NowPriset_button[0] = c;
    if (flags & 2)
        NowPriset_button[1] = c;
    return 0;
}

// Belongs before color_palette_open(): run after it, this would mark the palette closed and
// color_palette_close() would not restore the screen.
void color_palette_window_created()
{
    Color_Popup_Quit = 1;
    Color_Set_mode = 0;
}

void color_palette_open(const char *name)
{
    if (knob_entry_check(name) != 0)
        return;
    Color_Popup_Quit = 0;
    ktr_strncpy(NB_Entry_Mode, name, sizeof NB_Entry_Mode);
    user_def_color_data_read();
    clear_selection();
    Color_Set_mode = 0;
    Cancel_Set_mode = 0;
    // Both entries start from the present knob values; later ticks refresh only the second, so the
    // opening colour survives for the cancel key.
    btsel_color_now_dataset(1 | 2);
    save_area();
    draw_panel();
    // The whole panel has just been drawn, so earlier redraw requests are dropped.
    Color_Redrow = 0;
    Btn_Redrow = 0;
    draw_values();
    TDL_UpdateRect(WinX - 280, WinY, WinX - 3, WinY + 377);
}

void color_palette_tick()
{
    if (Color_Popup_Quit)
        return;
    // The knobs can move while the palette is open, so the current colour is read again at each
    // tick.
    btsel_color_now_dataset(2);
    if (Color_Redrow) {
        draw_panel();
        // The full redraw covers the mode keys too and settles both requests.
        Color_Redrow = Btn_Redrow = 0;
        TDL_UpdateRect(WinX - 280, WinY, WinX - 3, WinY + 377);
    } else if (Btn_Redrow) {
        draw_mode_keys();
        Btn_Redrow = 0;
        // The right edge is that of the fourth key: -273 + 3 * 68 = -69, plus its width of 57.
        TDL_UpdateRect(WinX - 273, WinY + 235, WinX - 69 + 57, WinY + 278);
    }
    draw_values();
    if (Cancel_Set_mode > 0) {
        // Set to 20 by a touch, the counter reaches 1 at the twentieth tick, which draws the key
        // released.
        if (Cancel_Set_mode == 1)
            draw_cancel(0);
        Cancel_Set_mode--;
    }
}

// Returns 1 when the touch hit something on the palette and 0 when it is left to the caller.
int color_palette_touch(int x, int y)
{
    if (Color_Popup_Quit)
        return 0;
    for (int k = 0; k < 12; k++)
        if (swatch_area(k).contains(x, y)) {
            touch_swatch(k);
            return 1;
        }
    for (int key = 0; key < 4; key++)
        if (mode_key_area(key).contains(x, y)) {
            int m = mode_of_key(key);
            // Touching the key of the active mode turns it off again.
            Color_Set_mode = Color_Set_mode == m ? 0 : m;
            // Must be tested before clear_selection() resets it: a half-finished Copy or Swap
            // needs the swatches redrawn, not just the keys.
            if (sel_square_pos >= 0)
                Color_Redrow = 1;
            clear_selection();
            Btn_Redrow = 1;
            return 1;
        }
    if (cancel_area().contains(x, y)) {
        const PaletteColour &c = NowPriset_button[0];
        color_select_cmd_send(c.lum, c.sat, c.hue);
        Cancel_Set_mode = 20;
        draw_cancel(1);
        return 1;
    }
    return 0;
}

// Checks the item path, turns its number into a slot and hands the value on. Two digits at most
// keep the number below 100, so it cannot overflow; "12" is slot 11, and "07" is taken as 7.
int color_palette_command(const char *path, const char *value)
{
    if (!path || std::strncmp(path, kItem, kItemLen)) {
        Log_Output(3, LOGMOD_DRAW, "color palette: not a stored colour item, ignored\n");
        return -1;
    }
    const char *num = path + kItemLen;
    size_t n = std::strlen(num);
    int item = 0;
    bool ok = n >= 1 && n <= 2;
    for (size_t i = 0; ok && i < n; i++) {
        if (num[i] < '0' || num[i] > '9')
            ok = false;
        else
            item = item * 10 + (num[i] - '0');
    }
    if (!ok || item < 1 || item > 12) {
        Log_Output(3, LOGMOD_DRAW, "color palette: stored colour item \"%.40s\" is not 1 to 12, ignored\n", num);
        return -1;
    }
    return user_def_color_data_tally(item - 1, value);
}

void color_palette_close()
{
    // A palette that never opened for this window has covered nothing, so there is nothing to put
    // back.
    if (!Color_Popup_Quit)
        restore_area();
    std::memset(NB_Entry_Mode, 0, sizeof NB_Entry_Mode);
}

void ColorPalette_Reset()
{
    for (PaletteColour &c : Priset_colorselect)
        c = {};
    for (PaletteColour &c : UserPriset_colorselect)
        c = {};
    NowPriset_button[0] = NowPriset_button[1] = {};
    Color_Set_mode = 0;
    sel_square_pos = -1;
    Btn_sel_order = 0;
    Color_Popup_Quit = 1;
    Color_Redrow = Btn_Redrow = Cancel_Set_mode = 0;
    std::memset(NB_Entry_Mode, 0, sizeof NB_Entry_Mode);
    // The copy is freed without being drawn back, so the screen stays as it is.
    if (Saved) {
        SDL_FreeSurface(Saved);
        Saved = nullptr;
    }
}
