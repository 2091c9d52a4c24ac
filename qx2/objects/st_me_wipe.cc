// Status boxes of the M/E wipe pages: main and sub pattern, their
// positions and modifiers, direction, pattern mix and edge. The boxes draw
// through the primitive table st_me_draw_ops, which the miscellaneous M/E
// boxes share.
#include "qx2/objects/st_me_wipe.h"

#include "qx2/draw/tdl.h"
#include "qx2/objects/st_me_key.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/sysconf.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

// Turns the text values of a status box into calls on a table of drawing primitives. Each
// definition row ties a rectangle and a list of value paths to a draw callback. The callback picks
// the box it was given or the values kept in its own Memo, reads the texts with the small st_me_
// readers, then draws frame, contents and veils in that order and ends in finish(). A callback
// returns 0 once it has drawn, and -1 when it has no values yet or does not apply to the small
// switcher. The page shown, the switcher type and the primitive table are program-wide state read
// at draw time.
const StMeDrawOps st_me_draw_screen = {
    st_drw_background_areaname,
    st_drw_status_strings,
    st_drw_status_values,
    st_drw_status_values_keyAssign,
    st_drw_bmpimage_strings,
    st_drw_under_strings,
    st_drw_center_image_square,
    st_drw_center_image_wipe_position,
    st_drw_recoats_grayout,
    st_drw_recoats_grayout_under_strings,
    [](int x1, int y1, int x2, int y2, uint32_t c) { TDL_RectS(x1, y1, x2, y2, c); },
    [](int x1, int y1, int x2, int y2, const char *t, int f, uint32_t c) { TDL_SymbolCS(x1, y1, x2, y2, t, f, c); },
    st_drw_update_status,
};
// The table is const but this pointer is not: ops() follows it at each call, so a swapped table
// takes effect from the next primitive on.
const StMeDrawOps *st_me_draw_ops = &st_me_draw_screen;

// The order of the paths in a row is the index the callback reads them by. In the second edge row
// UTIL2 comes before UTIL1, so st_drw_me_wipe_edge_2 finds them in value[3] and value[4]; moving a
// path means changing the callback too. The row with -1 and a null callback closes the table.
const StatusDef st_me_wipe[] = {
    {1, 100, 75, 199, 164, st_drw_me_wipe_main_pattern, {"~1@Wipe@Main Pattern@Pattern"}, 0x11510000},
    {1, 200, 75, 299, 164, st_drw_me_wipe_main_position,
     {"~1@Wipe@Main Modify@Position@Position", "~1@Wipe@Main Modify@Position@Position@H Position",
      "~1@Wipe@Main Modify@Position@Position@V Position", "~1@Wipe@Main Modify@Position@Auto Center"},
     0x11550000},
    {1, 300, 75, 399, 164, st_drw_me_wipe_direction,
     {"~1@Wipe@Edge/Direction@Direction@Normal", "~1@Wipe@Edge/Direction@Direction@Reverse",
      "~1@Wipe@Edge/Direction@Direction@Normal/Reverse", "~1@Wipe@Edge/Direction@Pattern Limit"},
     0x11540000},
    {1, 400, 75, 499, 164, st_drw_me_wipe_pattern_mix,
     {"~1@Wipe@Pattern Mix@Pattern Mix", "~1@Wipe@Pattern Mix@Dust Mix", "~1@Wipe@Pattern Mix@Main/Sub Link"},
     0x11520000},
    {1, 500, 75, 599, 164, st_drw_me_wipe_sub_pattern, {"~1@Wipe@Sub Pattern@Pattern", "~1@Wipe@Pattern Mix@Pattern Mix"},
     0x11530000},
    {1, 600, 75, 699, 164, st_drw_me_wipe_sub_position,
     {"~1@Wipe@Sub Modify@Position@Position", "~1@Wipe@Sub Modify@Position@Position@H Position",
      "~1@Wipe@Sub Modify@Position@Position@V Position", "~1@Wipe@Sub Modify@Position@Auto Center"},
     0x11560000},
    {1, 100, 165, 199, 254, st_drw_me_wipe_main_modify,
     {"~1@Wipe@Main Modify@Rotation", "~1@Wipe@Main Modify@Aspect", "~1@Wipe@Main Modify@Multi",
      "~1@Wipe@Main Modify@Pairing"},
     0x11550000},
    {1, 200, 165, 299, 254, st_drw_me_wipe_main_modify_2,
     {"~1@Wipe@Main Modify@Modulation@H", "~1@Wipe@Main Modify@Modulation@V", "~1@Wipe@Main Modify@Modulation@Fringe",
      "~1@Wipe@Main Modify@Spring", "~1@Wipe@Main Modify@Spiral"},
     0x11550000},
    {1, 300, 165, 399, 254, st_drw_me_wipe_edge, {"~1@Wipe@Edge/Direction@Edge", "~1@Wipe@Edge/Direction@Split"},
     0x11540000},
    {1, 400, 165, 499, 254, st_drw_me_wipe_edge_2,
     {"~1@Wipe@Edge/Direction@Edge", "~1@Wipe@Edge/Direction@Edge Fill",
      "~1@Wipe@Edge/Direction@Matte Adjust@Edge Matte", "~1@Status@Xpt Assign@UTIL2", "~1@Status@Xpt Assign@UTIL1"},
     0x11540000},
    {1, 500, 165, 599, 254, st_drw_me_wipe_sub_modify,
     {"~1@Wipe@Sub Modify@Rotation", "~1@Wipe@Sub Modify@Aspect", "~1@Wipe@Sub Modify@Multi",
      "~1@Wipe@Sub Modify@Pairing"},
     0x11560000},
    {1, 600, 165, 699, 254, st_drw_me_wipe_sub_modify_2,
     {"~1@Wipe@Sub Modify@Modulation@H", "~1@Wipe@Sub Modify@Modulation@V", "~1@Wipe@Sub Modify@Modulation@Fringe",
      "~1@Wipe@Sub Modify@Spring", "~1@Wipe@Sub Modify@Spiral"},
     0x11560000},
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};

// Most rows reuse callbacks of st_me_wipe, and with them the same Memo, so their paths must keep
// the same order as there. The modify row binds no Pairing path, which is why its own callback
// draws three lines instead of four.
const StatusDef st_me_wipe_sub[] = {
    {1, 100, 75, 199, 164, st_drw_me_wipe_main_pattern, {"~1@Wipe@Main Pattern@Pattern"}, 0x11510000},
    {1, 200, 75, 299, 164, st_drw_me_wipe_main_position,
     {"~1@Wipe@Main Modify@Position@Position", "~1@Wipe@Main Modify@Position@Position@H Position",
      "~1@Wipe@Main Modify@Position@Position@V Position", "~1@Wipe@Main Modify@Position@Auto Center"},
     0x11550000},
    {1, 300, 75, 399, 164, st_drw_me_wipe_direction,
     {"~1@Wipe@Edge/Direction@Direction@Normal", "~1@Wipe@Edge/Direction@Direction@Reverse",
      "~1@Wipe@Edge/Direction@Direction@Normal/Reverse", "~1@Wipe@Edge/Direction@Pattern Limit"},
     0x11540000},
    {1, 100, 165, 199, 254, st_drw_me_wipe_mp2sub_modify,
     {"~1@Wipe@Main Modify@Rotation", "~1@Wipe@Main Modify@Aspect", "~1@Wipe@Main Modify@Multi"}, 0x11550000},
    {1, 300, 165, 399, 254, st_drw_me_wipe_edge, {"~1@Wipe@Edge/Direction@Edge", "~1@Wipe@Edge/Direction@Split"},
     0x11540000},
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};

namespace {

// The last values a draw showed (drawn again when its box has none).
struct Memo {
    StatusBox copy;
    // Zero means that copy holds nothing to show; st_me_wipe_reset() clears it.
    int valid;
};
// One Memo per draw callback, not per table row: a callback listed in both tables keeps a single
// set of last values.
Memo MainPattern, MainPosition, Direction, PatternMix, SubPattern, SubPosition, MainModify, Mp2SubModify,
    MainModify2, Edge, Edge2, SubModify, SubModify2;

const StMeDrawOps &ops() { return *st_me_draw_ops; }
// Exact, case-sensitive comparison; neither text may be null.
bool is(const char *value, const char *word) { return !std::strcmp(value, word); }
// The mask drops the second hex digit and the low 16 bits, so pages that differ only there count
// as one area: 0x11550003 and 0x12550000 both become 0x10550000. `area` must have those digits at
// zero already, or it never matches.
int page_is(uint32_t area) { return (GL_NowPage & 0xF0FF0000) == area ? 1 : 0; }
bool small_switcher() { return SYS_RefSwrType == 256; }

// The common end of a draw: the grey-out of the colour checker page.
int finish(StatusBox *b)
{
    // The veil goes over the finished contents, so it has to come after them and before the
    // update.
    if (gryen)
        ops().veil(b, bgcen);
    ops().update(b);
    return 0;
}

// The start of most draws: the values to show (the last ones when the box
// has none; null when there are none yet) in their frame, highlighted while
// the page of `area` is shown.
StatusBox *open(StatusBox *box, Memo &memo, uint32_t area, const char *caption, int *highlight)
{
    // Each callback hands in its own Memo; sharing one between two callbacks would let a box
    // without values show those of the other.
    StatusBox *b = st_last_known(box, &memo.copy, &memo.valid);
    if (!b)
        return nullptr;
    *highlight = page_is(area);
    ops().frame(b, *highlight, caption);
    return b;
}

// The frame of the main pattern and position boxes: its caption follows
// the bank kind of the page shown, no frame elsewhere.
void me_frame(StatusBox *b, int highlight, const char *me_caption, const char *sub_caption)
{
    // With any other kind no frame is drawn, yet the caller still goes on to draw its contents.
    int kind = isNowPageME(GL_NowPage);
    if (kind == 1)
        ops().frame(b, highlight, me_caption);
    else if (kind == 2)
        ops().frame(b, highlight, sub_caption);
}

void pattern(StatusBox *b, const char *who)
{
    const char *text = b->value[0];
    // An unreadable or out-of-range text gives -1, which the test on the next line keeps from
    // being used as an index.
    int n = st_me_pattern_number(text);
    SDL_Surface *pic = n > 0 ? G_WipePtn[n] : nullptr;
    if (!pic)
        Log_Output(3, LOGMOD_ST, "%s: no picture for pattern [%.15s]\n", who, text);
    // Also called with a null picture; the pattern text is still written under it, so the box
    // shows which pattern was asked for.
    ops().picture(b, pic, nullptr);
    char lower[16];
    std::snprintf(lower, sizeof lower, "%.15s", text);
    ops().under(b, lower, 0);
}

void position(StatusBox *b, int highlight)
{
    // Value 1 is the horizontal and value 2 the vertical coordinate, each held to -200..200 by the
    // reader.
    ops().position(b, st_me_position_coord(b->value[1]), st_me_position_coord(b->value[2]));
    if (is(b->value[3], "true"))
        ops().under(b, "Auto Center", 0);
    // Only the exact text "false" greys the box; an empty or unknown value leaves it bright.
    if (is(b->value[0], "false"))
        ops().veil(b, highlight);
}

// Rotation, aspect, multi and pairing, of which the first `count` lines.
void modify(StatusBox *b, int highlight, int count)
{
    // Pairs of value text and the label shown for it. A rotation value that matches none keeps the
    // plain "Rotation" label set below, greyed.
    static const char *const Rot[3][2] = {{"Angle", "Rot Angle"}, {"Speed", "Rot Speed"}, {"Magnitude", "Rot Mag"}};
    StatusLines l{};
    // The fourth line is filled in even when `count` is 3; the count alone decides whether Pairing
    // is shown.
    l.count = count;
    l.bg = highlight;
    l.label[0] = "Rotation";
    l.grey[0] = 1;
    for (const auto &r : Rot)
        if (is(b->value[0], r[0])) {
            l.label[0] = r[1];
            l.grey[0] = 0;
        }
    l.label[1] = "Aspect";
    l.grey[1] = is(b->value[1], "false");
    l.label[2] = "Multi";
    l.grey[2] = is(b->value[2], "false");
    if (is(b->value[3], "H")) {
        l.label[3] = "Pairing : H";
    } else if (is(b->value[3], "V")) {
        l.label[3] = "Pairing : V";
    } else {
        l.label[3] = "Pairing :  ";
        l.grey[3] = 1;
    }
    ops().lines(b, &l);
}

void modulation(StatusBox *b, int highlight)
{
    // The label points into this buffer, so it must stay in scope until lines() has been called.
    char first[16];
    StatusLines l{};
    l.count = 4;
    l.bg = highlight;
    l.grey[0] = st_me_modulation_line(b->value[0], b->value[1], b->value[2], first);
    l.label[0] = first;
    l.label[1] = "Spring";
    l.grey[1] = is(b->value[3], "false");
    l.label[2] = "Spiral";
    l.grey[2] = is(b->value[4], "false");
    l.label[3] = "                    ";
    ops().lines(b, &l);
}

// The second box of a modify page: its modulation, springs and spirals
// under a frame without caption; none on the small switcher.
int modulation_box(StatusBox *box, Memo &memo, uint32_t area)
{
    // Tested before the Memo is touched, so on the small switcher a call leaves the last values as
    // they were.
    if (small_switcher())
        return -1;
    int hl;
    StatusBox *b = open(box, memo, area, nullptr, &hl);
    if (!b)
        return -1;
    modulation(b, hl);
    return finish(b);
}

} // namespace

// Stricter than st_key_read_decimal: blanks, a '+' or trailing characters make it fail, and *out
// is written only on success. "-007" gives -7, "12.5" gives -1.
int st_me_read_decimal(const char *text, int *out)
{
    if (!text || !out)
        return -1;
    const char *p = text;
    bool neg = *p == '-';
    if (neg)
        p++;
    int digits = 0, n = 0;
    for (; *p; p++, digits++) {
        // The digit limit is tested before the digit is added, so n stays at or below 999999999
        // and cannot overflow a 32-bit int. Leading zeros count as digits too.
        if (*p < '0' || *p > '9' || digits == 9)
            return -1;
        n = n * 10 + (*p - '0');
    }
    // Rejects the empty text and a lone "-".
    if (!digits)
        return -1;
    *out = neg ? -n : n;
    return 0;
}

int st_me_pattern_number(const char *text)
{
    int n;
    // The order of the tests matters: n is set only when the read succeeds. "0" and "4000" both
    // give -1.
    return st_me_read_decimal(text, &n) == 0 && n >= 1 && n <= 3999 ? n : -1;
}

int st_me_xpt_number(const char *text)
{
    // The number the text begins with: key-side crosspoints come as
    // "12,KeySrc".
    int n = st_key_read_decimal(text);
    // A text without a leading number reads as 0 and so falls out of the range as well.
    return n >= 1 && n <= 128 ? n : -1;
}

int st_me_position_coord(const char *text)
{
    // The whole number the text begins with: positions come with their
    // decimals ("-12.50").
    int n = st_key_read_decimal(text);
    // "-12.50" gives -12 and "250.5" gives 200: decimals are dropped, not rounded.
    return n < -200 ? -200 : (n > 200 ? 200 : n);
}

int st_me_modulation_line(const char *h, const char *v, const char *f, char *out)
{
    // A null flag counts as off, like any text other than "true".
    auto on = [](const char *t) { return t && !std::strcmp(t, "true"); };
    if (!on(h) && !on(v) && !on(f)) {
        std::snprintf(out, 16, "Modulation");
        return 1;
    }
    // A flag that is off leaves two blanks, so the letters keep their columns: H and F on give
    // "Mod : H   F". The longest result is 11 characters, well inside the 16 bytes.
    std::snprintf(out, 16, "Mod :%s%s%s", on(h) ? " H" : "  ", on(v) ? " V" : "  ", on(f) ? " F" : "  ");
    return 0;
}

int st_me_xpt_name_lines(const char *name, char *line2, char *line3)
{
    char n[16];
    // The name is cut to 15 characters first, which also bounds the search for a blank below.
    std::snprintf(n, sizeof n, "%s", name ? name : "");
    size_t len = std::strlen(n);
    // Only names over 8 characters are split, at the first blank from index 4 on, so a short first
    // word stays with the next: "CAM 1 LEFT" becomes "    CAM 1" and "        LEFT".
    if (len > 8)
        for (size_t i = 4; i < len; i++)
            if (n[i] == ' ') {
                std::snprintf(line2, 16, "    %.*s", static_cast<int>(i), n);
                // The indent takes 8 of the 15 usable characters, so at most 7 of the second part
                // remain: "CAM1 BACKGROUND" ends in "BACKGRO".
                std::snprintf(line3, 16, "        %s", n + i + 1);
                return 2;
            }
    std::snprintf(line2, 16, "%s", n);
    return 1;
}

void st_me_wipe_reset()
{
    // The list is written out by hand; a new Memo must be added here or its values survive the
    // reset.
    for (Memo *m : {&MainPattern, &MainPosition, &Direction, &PatternMix, &SubPattern, &SubPosition, &MainModify,
                    &Mp2SubModify, &MainModify2, &Edge, &Edge2, &SubModify, &SubModify2})
        m->valid = 0;
}

int st_drw_me_wipe_main_pattern(StatusBox *box)
{
    StatusBox *b = st_last_known(box, &MainPattern.copy, &MainPattern.valid);
    if (!b)
        return -1;
    me_frame(b, 0, "Main Pattern", "Pattern");
    pattern(b, "st_drw_me_wipe_main_pattern");
    return finish(b);
}

int st_drw_me_wipe_sub_pattern(StatusBox *box)
{
    if (small_switcher())
        return -1;
    StatusBox *b = st_last_known(box, &SubPattern.copy, &SubPattern.valid);
    if (!b)
        return -1;
    ops().frame(b, 0, "Sub Pattern");
    pattern(b, "st_drw_me_wipe_sub_pattern");
    // Value 1 is the Pattern Mix setting here, and the text "null" in it greys the whole sub
    // pattern box.
    if (is(b->value[1], "null"))
        ops().veil(b, 0);
    return finish(b);
}

int st_drw_me_wipe_main_position(StatusBox *box)
{
    StatusBox *b = st_last_known(box, &MainPosition.copy, &MainPosition.valid);
    if (!b)
        return -1;
    // The position boxes light up with the modify page, as position is set in the same group of
    // values.
    int hl = page_is(PAGE_ANY_BANK_WIPE_MAIN_MODIFY);
    me_frame(b, hl, "Main Position", "Position");
    position(b, hl);
    return finish(b);
}

int st_drw_me_wipe_sub_position(StatusBox *box)
{
    if (small_switcher())
        return -1;
    int hl;
    StatusBox *b = open(box, SubPosition, PAGE_ANY_BANK_WIPE_SUB_MODIFY, "Sub Position", &hl);
    if (!b)
        return -1;
    position(b, hl);
    return finish(b);
}

int st_drw_me_wipe_direction(StatusBox *box)
{
    int hl;
    StatusBox *b = open(box, Direction, PAGE_ANY_BANK_WIPE_EDGE_DIRECTION, "Direction", &hl);
    if (!b)
        return -1;
    StatusLines l{};
    l.count = 3;
    l.bg = hl;
    bool normal = is(b->value[0], "true"), reverse = is(b->value[1], "true");
    bool normal_off = is(b->value[0], "false"), reverse_off = is(b->value[1], "false");
    // A direction is named only when the two flags disagree clearly, one "true" and the other
    // "false". Both "true", both "false" or a missing value leave the line blank.
    l.label[0] = normal && reverse_off ? "Normal" : (normal_off && reverse ? "Reverse" : "");
    l.label[1] = "Norm/Rev";
    l.grey[1] = is(b->value[2], "false");
    l.label[2] = "Pattern Limit";
    l.grey[2] = is(b->value[3], "false");
    ops().lines(b, &l);
    return finish(b);
}

int st_drw_me_wipe_pattern_mix(StatusBox *box)
{
    if (small_switcher())
        return -1;
    int hl;
    StatusBox *b = open(box, PatternMix, PAGE_ANY_BANK_WIPE_PATTERN_MIX, "Pattern Mix", &hl);
    if (!b)
        return -1;
    StatusLines l{};
    l.count = 3;
    l.bg = hl;
    const char *mix = b->value[0];
    if (is(mix, "Mix") || is(mix, "+ Nam") || is(mix, "- Nam") || is(mix, "Morphing")) {
        // The label points at the box's own value text, so the four accepted words appear exactly
        // as received.
        l.label[0] = mix;
    } else {
        l.label[0] = "Mix";
        // Without a known mix the link line is greyed along with the mix line; Dust Mix follows
        // its own flag.
        l.grey[0] = l.grey[2] = 1;
    }
    l.label[1] = "Dust Mix";
    // Greyed unless "true", the reverse of the "false" tests used for most other lines: an empty
    // value greys this one.
    l.grey[1] = !is(b->value[1], "true");
    l.label[2] = is(b->value[2], "Full") ? "Full Link" : (is(b->value[2], "Semi") ? "Semi Link" : "");
    ops().lines(b, &l);
    return finish(b);
}

int st_drw_me_wipe_main_modify(StatusBox *box)
{
    int hl;
    StatusBox *b = open(box, MainModify, PAGE_ANY_BANK_WIPE_MAIN_MODIFY, "Main Mod", &hl);
    if (!b)
        return -1;
    modify(b, hl, small_switcher() ? 3 : 4);
    return finish(b);
}

int st_drw_me_wipe_sub_modify(StatusBox *box)
{
    if (small_switcher())
        return -1;
    int hl;
    StatusBox *b = open(box, SubModify, PAGE_ANY_BANK_WIPE_SUB_MODIFY, "Sub Mod", &hl);
    if (!b)
        return -1;
    modify(b, hl, 4);
    return finish(b);
}

int st_drw_me_wipe_mp2sub_modify(StatusBox *box)
{
    StatusBox *b = st_last_known(box, &Mp2SubModify.copy, &Mp2SubModify.valid);
    if (!b)
        return -1;
    // Compares whole page ids rather than using page_is(), so only these four exact pages
    // highlight the box.
    int hl = GL_NowPage == PAGE_ME1_SUB_MAIN_MODIFY || GL_NowPage == PAGE_ME2_SUB_MAIN_MODIFY ||
             GL_NowPage == PAGE_ME3_SUB_MAIN_MODIFY || GL_NowPage == PAGE_PGMPST_SUB_MAIN_MODIFY;
    ops().frame(b, hl, "Modify");
    modify(b, hl, 3);
    return finish(b);
}

int st_drw_me_wipe_main_modify_2(StatusBox *box)
{
    return modulation_box(box, MainModify2, PAGE_ANY_BANK_WIPE_MAIN_MODIFY);
}

int st_drw_me_wipe_sub_modify_2(StatusBox *box)
{
    return modulation_box(box, SubModify2, PAGE_ANY_BANK_WIPE_SUB_MODIFY);
}

int st_drw_me_wipe_edge(StatusBox *box)
{
    int hl;
    StatusBox *b = open(box, Edge, PAGE_ANY_BANK_WIPE_EDGE_DIRECTION, "Edge", &hl);
    if (!b)
        return -1;
    const char *edge = b->value[0];
    SDL_Surface *pic = G_Edge_Off;
    // Stays true for any value other than the three edge kinds, and then greys the Split text
    // whatever the Split value says.
    bool off = true;
    if (is(edge, "Soft Border"))
        pic = G_Edge_Soft_Border, off = false;
    else if (is(edge, "Soft"))
        pic = G_Edge_Soft, off = false;
    else if (is(edge, "Border"))
        pic = G_Edge_Border_2, off = false;
    ops().picture(b, pic, nullptr);
    if (!small_switcher()) {
        ops().under(b, "Split", 0);
        if (off || is(b->value[1], "false"))
            ops().veil_under(b, hl);
    }
    return finish(b);
}

int st_drw_me_wipe_edge_2(StatusBox *box)
{
    int hl;
    StatusBox *b = open(box, Edge2, PAGE_ANY_BANK_WIPE_EDGE_DIRECTION, nullptr, &hl);
    if (!b)
        return -1;
    char line1[16] = "", line2[16] = "", line3[21] = "                    ";
    const char *fill = b->value[1];
    if (is(fill, "Utility2 Bus")) {
        // The small switcher reads the UTIL1 crosspoint, the others UTIL2, and the caption drops
        // its number to match.
        const char *xpt = small_switcher() ? b->value[4] : b->value[3];
        std::snprintf(line1, sizeof line1, "%s", small_switcher() ? "Util : " : "Util 2 : ");
        int n = st_me_xpt_number(xpt);
        if (n < 0) {
            Log_Output(3, LOGMOD_ST, "st_drw_me_wipe_edge_2: crosspoint [%.15s] out of range\n", xpt);
            return -1;
        }
        // Crosspoints count from 1 and the table from 0: "12,KeySrc" reads as 12 and looks up
        // entry 11.
        int src = SYS_XptAssignV[n - 1];
        const char *name = BUS_XptSrc && src >= 0 && src < 128 && BUS_XptSrc[src] ? BUS_XptSrc[src] : "";
        st_me_xpt_name_lines(name, line2, line3);
    } else if (is(fill, "Matte")) {
        // Any other matte text, like any other fill, leaves all three lines without text.
        if (is(b->value[2], "Flat Color") || is(b->value[2], "Mix Color"))
            std::snprintf(line1, sizeof line1, "%.15s", b->value[2]);
    }
    StatusLines l{};
    l.count = 3;
    l.bg = hl;
    l.label[0] = line1;
    l.label[1] = line2;
    l.label[2] = line3;
    ops().lines(b, &l);
    if (is(b->value[0], "null"))
        ops().veil(b, hl);
    return finish(b);
}
