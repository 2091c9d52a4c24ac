// Clip-transition status of the M/E banks: the background transition box
// (the transition type, or the wipe pattern and direction, and the rate),
// the clip box (the clip's thumbnail, name, duration and direction) and the
// indicator (a time line with the background and clip ranges and the
// current position). The draws keep no copy of their box; each shows only a
// black box while the bank's clip transition type is not a frame-memory
// pair.
#include "qx2/pages/me/st_me_cliptrans.h"

#include "qx2/draw/tdl.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/pages/me/st_me_cliptrans_local.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/sysconf.h"

#include <SDL/SDL.h>
#include <cstdio>
#include <cstring>
#include <initializer_list>

// A table ties three status boxes to the value paths they read and to the function that draws each
// one. A draw blacks out its box, leaves it so unless the clip transition type starts with F, and
// then paints from box->value by fixed position. The cliptrans helpers turn value text into pair
// indexes, clip names, numbers and offsets on the time line, and they draw nothing. Clip names
// pass from the thumbnail value through named_clip to the clip list, whose index gives the frame
// count and the picture. Text goes out through put, apart from the captions and the clip name,
// which have drawing calls of their own.
#define TRANS_TYPE "~1@Misc@Transition@Transition Type@"
#define CLIP_TRANS "~1@Misc@Clip Transition@"
// Eight consecutive paths in FM1 to FM8 order. The draws reach a pair's thumbnail as first index +
// 2 * pair, so the order and the count must stay as they are.
#define THUMBS                                                                                                      \
    "Frame Mem@Recall@Recall Thumbnail@FM1", "Frame Mem@Recall@Recall Thumbnail@FM2",                               \
        "Frame Mem@Recall@Recall Thumbnail@FM3", "Frame Mem@Recall@Recall Thumbnail@FM4",                           \
        "Frame Mem@Recall@Recall Thumbnail@FM5", "Frame Mem@Recall@Recall Thumbnail@FM6",                           \
        "Frame Mem@Recall@Recall Thumbnail@FM7", "Frame Mem@Recall@Recall Thumbnail@FM8"

// The place of a path in its row is the index the draw uses in box->value, so an insertion shifts
// every later index in that draw. In the indicator row the thumbnails start at 5, so pair 2
// (FM5&6) reads value 5 + 2 * 2 = 9, which is FM5. The row with -1 ends the table.
const StatusDef st_me_misc_cliptrans[] = {
    {1, 112, 81, 304, 160, st_drw_me_misc_cliptrans_bkgd,
     {TRANS_TYPE "Mix", TRANS_TYPE "Nam", TRANS_TYPE "Super Mix", TRANS_TYPE "Preset Color Mix", TRANS_TYPE "Wipe",
      TRANS_TYPE "VQE Wipe", CLIP_TRANS "BKGD Start TC", "~1@Wipe@Main Pattern@Pattern",
      "~1@VQE Wipe@Pattern Select@Pattern", "~1@Misc@Transition@Clip Transition Type",
      "~1@Wipe@Edge/Direction@Direction@Reverse", "~1@VQE Wipe@Edge/Direction@Direction@Reverse",
      "~1@Wipe@Edge/Direction@Direction@Normal/Reverse", "~1@VQE Wipe@Edge/Direction@Direction@Normal/Reverse",
      CLIP_TRANS "BKGD Stop TC"},
     0},
    {1, 112, 164, 304, 246, st_drw_me_misc_cliptrans_clip,
     {"~1@Misc@Transition@Clip Transition Type", THUMBS, CLIP_TRANS "Clip Direction@Reverse",
      CLIP_TRANS "Clip Direction@Normal/Reverse"},
     0},
    {1, 308, 81, 684, 246, st_drw_me_misc_cliptrans_indicator,
     {"~1@Misc@Transition@Clip Transition Type", CLIP_TRANS "Start TC", CLIP_TRANS "BKGD Start TC",
      CLIP_TRANS "BKGD Stop TC", CLIP_TRANS "Current", THUMBS, TRANS_TYPE "Wipe", TRANS_TYPE "VQE Wipe",
      CLIP_TRANS "Clip Direction@Reverse", "~1@Wipe@Edge/Direction@Direction@Reverse",
      "~1@VQE Wipe@Edge/Direction@Direction@Reverse", TRANS_TYPE "Mix@Transition Rate",
      "~1@Wipe@Edge/Direction@Direction@Normal/Reverse", "~1@VQE Wipe@Edge/Direction@Direction@Normal/Reverse",
      CLIP_TRANS "Clip Direction@Normal/Reverse"},
     0},
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};

#undef THUMBS
#undef CLIP_TRANS
#undef TRANS_TYPE

namespace cliptrans {

// Hook that is told of text just before it is drawn. It may be null, so each use tests it first.
void (*text_seen)(int x, int y, const char *text, uint32_t colour) = nullptr;

namespace {
// Both arrays share one index, the pair number that pair_of returns and pair_caption takes.
const char *const PairTypes[4] = {"FM1&2", "FM3&4", "FM5&6", "FM7&8"};
const char *const PairCaptions[4] = {"FM1&2 Clip", "FM3&4 Clip", "FM5&6 Clip", "FM7&8 Clip"};
} // namespace

// Needs an exact match. Null and unknown types give -1, which callers must test before they
// compute a thumbnail index from it.
int pair_of(const char *type)
{
    for (int p = 0; p < 4; p++)
        if (type && !std::strcmp(type, PairTypes[p]))
            return p;
    return -1;
}

const char *pair_caption(int p) { return p >= 0 && p < 4 ? PairCaptions[p] : ""; }

// A name counts only when the top bit of its first byte is set; that bit is a mark and is stripped
// before the name is used. Returns 0 with an empty name when the mark is absent or value is null.
// A value holding nothing but the mark returns 1 and still leaves the name empty, so callers check
// name[0] too.
int clip_name(const char *value, char name[32])
{
    name[0] = 0;
    if (!value || !(static_cast<unsigned char>(value[0]) & 0x80))
        return 0;
    size_t n = strnlen(value, 31);
    std::memcpy(name, value, n);
    name[n] = 0;
    name[0] = static_cast<char>(static_cast<unsigned char>(name[0]) & 0x7F);
    return 1;
}

// Returns 0 for a number taken as it is, 1 for one held at the limit and -1 for text that is no
// number, with *out at 0 in that last case. One leading sign is allowed, but a sign alone is
// refused. "-100000000" gives -99999999 and returns 1.
int read_number(const char *value, int32_t *out)
{
    *out = 0;
    if (!value)
        return -1;
    const char *p = value;
    if (*p == '-' || *p == '+')
        p++;
    if (!*p)
        return -1;
    // All characters are checked before any is added up, so the early break below cannot let
    // trailing junk through.
    for (const char *q = p; *q; q++)
        if (*q < '0' || *q > '9')
            return -1;
    int64_t n = 0;
    bool held = false;
    for (; *p; p++) {
        n = n * 10 + (*p - '0');
        if (n > 99999999) {
            n = 99999999;
            held = true;
            break;
        }
    }
    *out = static_cast<int32_t>(value[0] == '-' ? -n : n);
    return held ? 1 : 0;
}

// With clip skip on, half the frames count, rounded up: 5 frames give 3.
int clip_frames(int k)
{
    int n = FMCtrl_GetClipFrameNum(k, 0);
    return isClipSkip() ? (n + 1) / 2 : n;
}

// Maps a frame to a pixel offset from 0 to 189 on the time line, rounding down and holding frames
// outside the range at the ends. At rate 60, frame 30 gives 30 * 189 / 60 = 94. The product is
// formed in 64 bits because a frame of 99999999 times 189 does not fit in 32.
int line_offset(int32_t f, int32_t rate)
{
    if (rate <= 0)
        return 0;
    int64_t o = static_cast<int64_t>(f) * 189 / rate;
    return o < 0 ? 0 : o > 189 ? 189 : static_cast<int>(o);
}

// Gives the frame at which the marker stands. A reversed run counts down from rate. With corrected
// set, a finished run is shown where a new one starts: at rate 60 and now 60 the result is 0 going
// forward and 60 when reversed, the same as for now 0.
int32_t line_position(int32_t now, int32_t rate, bool reversed, bool corrected)
{
    if (!reversed)
        return corrected && now == rate ? 0 : now;
    int32_t p = rate - now;
    return corrected && p == 0 ? rate : p;
}

} // namespace cliptrans

namespace {

constexpr int Font = 3;
constexpr uint32_t Black = 0x000000, White = 0xFFFFFF, Orange = 0xE48B1B, Cyan = 0x78FFFF, Green = 0x49E69E,
                   Red = 0xFF0000;

// Truth values arrive as text; the first letter t decides, and an empty value reads as off.
bool on(const char *v) { return v[0] == 't'; }

// Value k of the box as a number; a value that is empty or no number reads
// as 0 and one beyond +-99999999 is held there, each with a log line.
int32_t number(const StatusBox *b, int k, const char *draw)
{
    int32_t n;
    int r = cliptrans::read_number(b->value[k], &n);
    if (r < 0)
        Log_Output(3, LOGMOD_ST, "%s: value %d \"%.32s\" is no number, read as 0\n", draw, k, b->value[k]);
    else if (r > 0)
        Log_Output(3, LOGMOD_ST, "%s: value %d \"%.32s\" held at %d\n", draw, k, b->value[k], n);
    return n;
}

// Draws text (its first line) at x, y, cut at the box's right edge.
void put(const StatusBox *b, int x, int y, const char *text, uint32_t colour)
{
    char line[1024];
    size_t n = 0;
    while (n + 1 < sizeof line && text[n] && text[n] != '\n' && text[n] != '\r')
        n++;
    std::memcpy(line, text, n);
    line[n] = 0;
    // With no room left up to the right edge nothing is drawn, and the hook is not called either.
    if (b->x2 - x <= 0)
        return;
    if (cliptrans::text_seen)
        cliptrans::text_seen(x, y, line, colour);
    TDL_SymbolWS(x, y, b->x2 - x, line, Font, colour);
}

// The direction lines at x1+90, y and y+14.
void direction(const StatusBox *b, int y, bool reverse, bool either)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s%s", reverse ? "Reverse" : "Normal", either ? " [N/R]" : "");
    put(b, b->x1 + 90, y, "Direction", White);
    put(b, b->x1 + 90, y + 14, text, White);
}

// The clip that the thumbnail value names and the clip list holds: its
// index, or -1.
int named_clip(const char *thumbnail)
{
    char name[32];
    if (!cliptrans::clip_name(thumbnail, name) || !name[0])
        return -1;
    // An overlong name is only logged; the lookup still goes ahead with its first 31 characters.
    if (strnlen(thumbnail, 32) > 31)
        Log_Output(3, LOGMOD_ST,
                   "st_drw_me_misc_cliptrans: thumbnail name \"%s...\" longer than 31 characters, cut\n", name);
    return FMCtrl_GetClipIdx(name);
}

// The pattern number as the lower caption, cut to fit the narrowed box.
void pattern_caption(StatusBox *b, const char *value)
{
    char cap[32];
    size_t n = 0;
    while (n + 1 < sizeof cap && value[n] && value[n] != '\n' && value[n] != '\r')
        n++;
    std::memcpy(cap, value, n);
    cap[n] = 0;
    // Width left for the caption after the margins. For the box narrowed to 106 this is 88, or 90
    // when s_font is set. Characters are dropped from the end until the text fits.
    int room = (b->x2 - b->x1) - 10 - (s_font ? 6 : 8);
    while (n > 0 && TDL_GetSymbolWidth(cap, s_font ? 1 : 3) > room)
        cap[--n] = 0;
    st_drw_under_strings(b, cap, 0);
}

void red_line(int x, int y)
{
    TDL_LineVS(x, y, 53, Red);
    TDL_LineVS(x + 1, y, 53, Red);
}

} // namespace

int st_drw_me_misc_cliptrans_bkgd(StatusBox *box)
{
    TDL_FillRectS(box->x1, box->y1, box->x2, box->y2, Black);
    if (box->value[9][0] != 'F')
        return 0;
    TDL_RectS(box->x1, box->y1, box->x2, box->y2, White);
    put(box, box->x1 + 11, box->y1 + 8, "BKGD Transition", Orange);

    // The st_drw helpers take their position from the box itself, so the code below moves its
    // edges for each of them. The corners are kept here to be put back before the status update.
    const int32_t x1 = box->x1, y1 = box->y1, x2 = box->x2, y2 = box->y2;
    box->y1 -= 3;
    box->y2 -= 3;
    static const char *const Squares[4] = {"Mix", "Nam", "Super\nMix", "Pst Col\nMix"};
    int square = -1;
    // The first type that is on wins, so these four go before Wipe and VQE Wipe.
    for (int t = 0; t < 4 && square < 0; t++)
        if (on(box->value[t]))
            square = t;
    if (square >= 0) {
        st_drw_center_image_square(box, Squares[square], 0);
    } else if (on(box->value[4]) || on(box->value[5])) {
        bool wipe = on(box->value[4]);
        direction(box, box->y1 + 44, on(box->value[wipe ? 10 : 11]), on(box->value[wipe ? 12 : 13]));
        const char *pattern = box->value[wipe ? 7 : 8];
        int n = number(box, wipe ? 7 : 8, "st_drw_me_misc_cliptrans_bkgd");
        // The range test must come before the table access. Text that is no number reads as 0 and
        // a held one as 99999999, so both fail it; the caption below is drawn all the same.
        if (n >= 1 && n <= 3999 && G_WipePtn[n])
            st_drw_bmpimage_strings(box, G_WipePtn[n], nullptr);
        box->x2 = box->x1 + 106;
        box->y1 -= 3;
        box->y2 -= 3;
        pattern_caption(box, pattern);
        // The right edge has to be back before the rate is drawn, since put cuts there: the text
        // starts at x1 + 90 and would have only 16 pixels in the narrowed box.
        box->x2 = x2;
    }
    // The rate shown is background stop minus start: start 10 and stop 40 print as 30.
    char rate[48];
    std::snprintf(rate, sizeof rate, "Trans Rate [%d]",
                  number(box, 14, "st_drw_me_misc_cliptrans_bkgd") - number(box, 6, "st_drw_me_misc_cliptrans_bkgd"));
    box->x1 = x1;
    box->y1 = y1 - 3;
    put(box, x1 + 90, box->y1 + 24, rate, White);
    box->y1 = y1;
    box->y2 = y2;
    st_drw_update_status(box);
    return 0;
}

int st_drw_me_misc_cliptrans_clip(StatusBox *box)
{
    TDL_FillRectS(box->x1, box->y1, box->x2, box->y2, Black);
    if (box->value[0][0] != 'F')
        return 0;
    int x1 = box->x1, y1 = box->y1;
    TDL_RectS(x1, y1, box->x2, box->y2, White);
    int pair = cliptrans::pair_of(box->value[0]);
    put(box, x1 + 11, y1 + 6, cliptrans::pair_caption(pair), Cyan);

    // Only the first memory of the pair is looked up. Without a clip, k stays -1 and the box shows
    // just the caption and the direction.
    int k = pair >= 0 ? named_clip(box->value[1 + 2 * pair]) : -1;
    if (k >= 0) {
        int frames = cliptrans::clip_frames(k);
        if (FMCtrl_IsClipPair(k))
            TDL_FillRectS(x1 + 13, y1 + 23, x1 + 80, y1 + 78, 0x899A57);
        TDL_PutS(x1 + 7, y1 + 19, G_FMCLIP_up);
        int side = FMCtrl_IsClipMain(k) ? 0 : 1;
        int reg = FMCtrl_GetClipRegId(k, side, FMCtrl_GetClipFrameIdx(k, side));
        SDL_Surface *thumb = reg >= 0 ? FMCtrl2_GetThumbnailMulti(reg, 1) : nullptr;
        if (thumb && Screen) {
            // The thumbnail is centred in its area and never drawn beyond it.
            SDL_Rect keep, area{static_cast<Sint16>(x1 + 12), static_cast<Sint16>(y1 + 22), 56, 32};
            SDL_GetClipRect(Screen, &keep);
            SDL_SetClipRect(Screen, &area);
            TDL_PutS(x1 + 12 + (56 - thumb->w) / 2, y1 + 22 + (32 - thumb->h) / 2, thumb);
            // The clip rectangle belongs to the whole screen surface, so leaving the thumbnail's
            // area set would cut off everything drawn afterwards.
            SDL_SetClipRect(Screen, &keep);
        } else {
            TDL_FillRectS(x1 + 12, y1 + 22, x1 + 67, y1 + 53, Black);
        }
        // The name, cut with ".." when wider than its room; the cut keeps
        // room for the two dots in the drawing call's 31-character limit.
        char name[32];
        std::snprintf(name, sizeof name, "%.29s", FMCtrl_GetClipName(k));
        // The name does not pass through put, so the hook is called here; it gets the name before
        // the cut to 62 pixels.
        if (cliptrans::text_seen)
            cliptrans::text_seen(x1 + 12, y1 + 59, name, White);
        TDL_SymbolWAddS(x1 + 12, y1 + 59, 62, name, "..", Font, White);
        if (FMCtrl_IsClipExtended(k)) {
            TDL_FillRectAS(x1 + 61, y1 + 23, x1 + 70, y1 + 34, Black, 0x80);
            put(box, x1 + 62, y1 + 24, "E", 0x00FF00);
        }
        if (FMCtrl_GetClipAncillary(k) == 1) {
            TDL_FillRectAS(x1 + 61, y1 + 38, x1 + 70, y1 + 49, Black, 0x80);
            put(box, x1 + 62, y1 + 39, "A", Orange);
        }
        int sec = 0, rest = 0;
        // Guards the division. At 30 frames a second, 95 frames print as 00:03:05 [95]; with a
        // rate of 0 or less the time stays at zero and the frame count is still shown.
        if (SYS_FrameRate > 0) {
            sec = frames / SYS_FrameRate;
            rest = frames % SYS_FrameRate;
        } else {
            Log_Output(3, LOGMOD_ST,
                       "st_drw_me_misc_cliptrans_clip: frame rate %d, duration not divided\n", SYS_FrameRate);
        }
        char text[64];
        std::snprintf(text, sizeof text, "00:%02d:%02d [%d]", sec, rest, frames);
        put(box, x1 + 90, y1 + 19, "Duration", White);
        put(box, x1 + 90, y1 + 33, text, White);
    }
    direction(box, y1 + 51, on(box->value[9]), on(box->value[10]));
    st_drw_update_status(box);
    return 0;
}

int st_drw_me_misc_cliptrans_indicator(StatusBox *box)
{
    TDL_FillRectS(box->x1, box->y1, box->x2, box->y2, Black);
    if (box->value[0][0] != 'F')
        return 0;
    int x1 = box->x1, y1 = box->y1;
    TDL_RectS(x1, y1, box->x2, box->y2, White);
    int pair = cliptrans::pair_of(box->value[0]);
    int k = pair >= 0 ? named_clip(box->value[5 + 2 * pair]) : -1;
    if (k < 0) {
        st_drw_update_status(box);
        return 0;
    }
    bool wipe = on(box->value[13]);
    // The direction comes from whichever wipe is on, Wipe first. With neither on, the background
    // runs forward whatever the reverse flags say.
    bool bg_reversed = wipe ? on(box->value[16]) : (on(box->value[14]) && on(box->value[17]));
    const char *me = "st_drw_me_misc_cliptrans_indicator";
    int32_t now = number(box, 4, me), bs = number(box, 2, me), be = number(box, 3, me), cs = number(box, 1, me),
            rate = number(box, 18, me);
    // The clip stops at its start plus its frame count, held at 999 for both the label and the
    // bar: start 980 with 60 frames gives 999, not 1040. The 64-bit sum cannot overflow before the
    // cap.
    int64_t stop = static_cast<int64_t>(cs) + cliptrans::clip_frames(k);
    int32_t ce = stop > 999 ? 999 : static_cast<int32_t>(stop);

    char text[48];
    std::snprintf(text, sizeof text, "Current [%d]", now);
    put(box, x1 + 155, y1 + 20, text, White);
    put(box, x1 + 81, y1 + 28, "[0]", White);
    put(box, x1 + 281, y1 + 15, "Trans Rate", Green);
    std::snprintf(text, sizeof text, "[%d]", rate);
    put(box, x1 + 281, y1 + 28, text, White);
    put(box, x1 + 12, y1 + 67, "BKGD Trans", Orange);
    std::snprintf(text, sizeof text, "Start [%d]", bs);
    put(box, x1 + 12, y1 + 81, text, White);
    std::snprintf(text, sizeof text, "Stop [%d]", be);
    put(box, x1 + 306, y1 + 81, text, White);
    put(box, x1 + 12, y1 + 110, cliptrans::pair_caption(pair), Cyan);
    std::snprintf(text, sizeof text, "Start [%d]", cs);
    put(box, x1 + 12, y1 + 124, text, White);
    std::snprintf(text, sizeof text, "Stop [%d]", ce);
    put(box, x1 + 306, y1 + 124, text, White);

    // The line is 191 pixels wide: offsets 0 to 189 plus one, because markers are two pixels wide.
    // A marker at offset 189 covers x1 + 282 and x1 + 283, right up to the white edge lines.
    TDL_FillRectS(x1 + 93, y1 + 45, x1 + 283, y1 + 49, Green);
    TDL_LineHS(x1 + 93, y1 + 50, 191, 0x8A8A8A);

    // Without a positive rate there is no scale, so the labels and the empty line stay and the
    // bars and markers are left out.
    if (rate > 0) {
        auto o = [rate](int32_t f) { return cliptrans::line_offset(f, rate); };
        // At rate 60, start 15 and stop 45 give offsets 47 and 141, so the bar is 96 wide. Equal
        // ends still show 2 pixels; a stop well before the start goes negative and is passed as 0.
        int w = o(be) - o(bs) + 2;
        st_drw_me_misc_cliptrans_bar(x1 + 93 + o(bs), y1 + 75, w > 0 ? w : 0);
        w = o(ce) - o(cs) + 2;
        st_drw_me_misc_cliptrans_bar(x1 + 93 + o(cs), y1 + 115, w > 0 ? w : 0);
        int p = o(cliptrans::line_position(now, rate, bg_reversed, true));
        red_line(x1 + 93 + p, y1 + 44);
        bool clip_reversed = on(box->value[15]);
        // The background marker is always corrected, the clip marker only when its Normal/Reverse
        // value is on. Otherwise a finished forward clip stays at the right end.
        p = o(cliptrans::line_position(now, rate, clip_reversed, on(box->value[21])));
        red_line(x1 + 93 + p, y1 + 97);
    }
    for (int x : {91, 92, 284, 285})
        TDL_LineVS(x1 + x, y1 + 44, 106, White);
    st_drw_update_status(box);
    return 0;
}

void st_drw_me_misc_cliptrans_bar(int x, int y, int w)
{
    if (w <= 0)
        return;
    for (int i = 0; i < 13; i++) {
        // The grey falls from 150 at the top row to 90 in the seventh and climbs back to 150 in
        // the last, which shades the bar like a groove.
        uint32_t g = static_cast<uint32_t>(i <= 6 ? 150 - 10 * i : 90 + 10 * (i - 6));
        TDL_LineHS(x, y + i, w, (g << 16) | (g << 8) | g);
    }
}
