// The readers and rules of the Global Effect status boxes: the values
// they read, the combination codes and captions of the combiner diagrams,
// the effect masks, and what each channel-output box shows. Also the
// drawing calls the boxes share and the last known values of each draw.
#include "qx2/objects/st_me_key.h"
#include "qx2/pages/glbeff/st_glbeff.h"
#include "qx2/pages/glbeff/st_glbeff_local.h"
#include "qx2/draw/tdl.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"

#include <cstdio>
#include <cstring>

namespace glbeff {

namespace {

// Turns box values and combine settings into a choice of picture, and keeps that choice apart from
// the drawing. A box callback first gets its box from last_known, then either asks combination and
// effect_masks functions for codes and masks, or asks a channel rule for an Output that
// draw_output sends through prims. The channel rules read values by fixed index, so the order of
// the GLBEFF_ templates and the indexes used here must change together. Copies and prims are the
// state shared between calls; finish comes last, because it greys out and pushes what has been
// drawn.
constexpr uint32_t White = 0xFFFFFF;

void put_picture(StatusBox *box, SDL_Surface *picture, int x, int y) { TDL_PutS(box->x1 + x, box->y1 + y, picture); }

// Null or empty text is skipped, so callers can pass an optional caption without testing it first.
void centred_text(StatusBox *box, int x1, int y1, int x2, int y2, const char *text)
{
    if (!text || !text[0])
        return;
    TDL_SymbolCS(box->x1 + x1, box->y1 + y1, box->x1 + x2, box->y1 + y2, text, s_font ? 1 : 3, White);
}

// The copies of the last known values, one per draw.
struct Copy {
    StatusBox box;
    int valid;
};
// Indexed by Draw. Static storage starts zeroed, so valid is 0 for each draw until st_last_known
// is handed the entry.
Copy Copies[D_COUNT];

// ---- combination captions, by group

const char *const Captions4[2][11] = {
    {"Ch1", "Ch1 + Ch2", "Ch1 + Ch2 + Ch3", "Ch1 + Ch2 + Ch3 + Ch4", "Ch1 + Ch2 & Ch3 + Ch4", "Ch2", "Ch2 + Ch3",
     "Ch2 + Ch3 + Ch4", "Ch3", "Ch3 + Ch4", "Ch4"},
    {"Ch5", "Ch5 + Ch6", "Ch5 + Ch6 + Ch7", "Ch5 + Ch6 + Ch7 + Ch8", "Ch5 + Ch6 & Ch7 + Ch8", "Ch6", "Ch6 + Ch7",
     "Ch6 + Ch7 + Ch8", "Ch7", "Ch7 + Ch8", "Ch8"},
};

// The joined patterns of four channels (J1 first, as bits 3..0), with the
// code and the caption index; the full pattern depends on the third
// channel's combine setting and is handled apart.
struct Row4 {
    // Channel order reads left to right: 0b0110 is the second and third channel joined.
    int pattern;
    int code;
    // Index into a row of Captions4, the same for both groups, so reordering those captions means
    // renumbering here and in the combination functions.
    int caption;
};
constexpr Row4 Rows4[] = {
    {0b1000, 0x11, 0}, {0b1100, 0x12, 1}, {0b1110, 0x14, 2}, {0b0100, 0x21, 5}, {0b0110, 0x22, 6},
    {0b0111, 0x24, 7}, {0b0010, 0x41, 8}, {0b0011, 0x42, 9}, {0b0001, 0x81, 10},
};

// ---- channel-output helpers

void numbers(char out[16], int first, int count)
{
    out[0] = 0;
    size_t used = 0;
    for (int i = 0; i < count && used < 15; i++) {
        // snprintf returns the length it wanted, not what it wrote, so used may pass the buffer
        // end on truncation; the used < 15 test then ends the loop before 16 - used can wrap.
        int w = std::snprintf(out + used, 16 - used, i ? " %d" : "%d", first + i);
        if (w < 0)
            break;
        used += static_cast<size_t>(w);
    }
}

Output shown(Show s, int n)
{
    // Zeroes numbers and codes, so unused card places stay 0, and text is never null in an Output
    // made here.
    Output o{};
    o.show = s;
    o.n = n;
    o.text = "";
    return o;
}

// The mode picture of the first of three mode values that is on (the
// values at a, a + 1 and, with three modes, a + 2); false when none is.
bool mode_of(const StatusBox *b, int a, int modes, int first, int count, Output *o)
{
    static const char *const Modes[3] = {"Auto", "Mix", "Depth"};
    for (int i = 0; i < modes; i++)
        if (is_on(b->value[a + i])) {
            *o = shown(Show::Mode, first);
            o->text = Modes[i];
            numbers(o->numbers, first, count);
            return true;
        }
    return false;
}

// A stack of two priorities read at p1 and p1 + 1: with the shadow on,
// the front place stays empty and the second card is shaded.
Output pair_stack(const StatusBox *b, int p1, bool shadow)
{
    // Bit 7 goes on the first priority and bit 6 on a shaded card. "Ch2" then "Ch1" give 0x82,
    // 0x01, 0, 0 without the shadow and 0, 0x82, 0x41, 0 with it. A refused priority contributes 0
    // to the low bits but still gets its flags.
    Output o = shown(Show::Stack, 0);
    int a = priority_channel(b->value[p1]), c = priority_channel(b->value[p1 + 1]);
    if (shadow) {
        o.codes[1] = a | 0x80;
        o.codes[2] = c | 0x40;
    } else {
        o.codes[0] = a | 0x80;
        o.codes[1] = c;
    }
    return o;
}

// Bit 6 on the cards from `from` on that name channel ch.
void shade(Output *o, int from, int ch)
{
    for (int i = from; i < 4; i++)
        if (ch && (o->codes[i] & 0x0F) == ch)
            o->codes[i] |= 0x40;
}

} // namespace

// Initialised by position, so the order must follow the members of Prims; several share a
// signature, and swapping those would still compile.
const Prims PrimsDefault = {
    st_drw_background_areaname,
    st_drw_center_image_square,
    st_drw_under_strings,
    st_drw_center_image_ch_out_priority,
    st_drw_center_image_ch_out_brick,
    st_drw_center_image_ch_out_brick_4ch,
    st_drw_center_image_ch_combine,
    st_drw_center_image_ch_out_off,
    put_picture,
    centred_text,
    st_drw_recoats_grayout,
};
Prims prims = PrimsDefault;

// ---- values

bool is_on(const char *value) { return value && !std::strcmp(value, "true"); }

int priority_channel(const char *value)
{
    const char *v = value ? value : "";
    // The bounded length limits the scan of a long value, as %.32s limits what reaches the log.
    size_t len = strnlen(v, 1024);
    int n = 0;
    bool ok = len >= 3 && v[0] == 'C' && v[1] == 'h';
    for (size_t i = 2; ok && i < len; i++) {
        if (v[i] < '0' || v[i] > '9')
            ok = false;
        else if (n <= 8)
            n = n * 10 + (v[i] - '0');
    }
    if (ok && n >= 1 && n <= 8)
        return n;
    Log_Output(3, LOGMOD_ST, "st_glbeff: priority [%.32s] names no channel\n", v);
    return 0;
}

// ---- combinations

Combination combination4(const int joined[4], int m, int group)
{
    const char *const *cap = Captions4[group ? 1 : 0];
    int pattern = 0;
    for (int i = 0; i < 4; i++)
        pattern = (pattern << 1) | (joined[i] ? 1 : 0);
    // All four joined is ambiguous from the flags alone; m decides between one group of four and
    // two pairs.
    if (pattern == 0b1111)
        return m ? Combination{0x18, cap[3]} : Combination{0x52, cap[4]};
    for (const Row4 &r : Rows4)
        if (r.pattern == pattern)
            return {r.code, cap[r.caption]};
    // Reached with nothing joined and also by patterns with a gap, such as 0b1010, which have no
    // entry in Rows4.
    return {0, "Off"};
}

Combination combination2(int joined1, int joined2, int group)
{
    const char *const *cap = Captions4[group ? 1 : 0];
    if (joined1 && joined2)
        return {0x12, cap[1]};
    if (joined1)
        return {0x11, cap[0]};
    if (joined2)
        return {0x21, cap[5]};
    return {0, "Off"};
}

Combination combination_dp(int pair1, int pair2, int group, int32_t codes[2])
{
    static const char *const Both[2] = {"Ch1 + Ch2, Ch3 + Ch4", "Ch5 + Ch6, Ch7 + Ch8"};
    const char *const *cap = Captions4[group ? 1 : 0];
    // The returned code is 0x12 whichever pair is combined; only codes tells the pairs apart, so a
    // diagram has to use that array.
    codes[0] = pair1 ? 0x12 : 0;
    codes[1] = pair2 ? 0x12 : 0;
    if (pair1 && pair2)
        return {0x12, Both[group ? 1 : 0]};
    if (pair1)
        return {0x12, cap[1]};
    if (pair2)
        return {0x12, cap[9]};
    return {0, "Off"};
}

int code_blocks(int code, int rows, Block out[2])
{
    if (code == 0)
        return 0;
    // Handled before the general decoding, since 0x50 is no starting channel. With two rows 0x52
    // falls through and is refused.
    if (code == 0x52 && rows == 4) {
        out[0] = {0, 2, "Combiner1"};
        out[1] = {2, 2, "Combiner2"};
        return 2;
    }
    int start = -1, size = -1;
    switch (code & 0xF0) {
    case 0x10: start = 0; break;
    case 0x20: start = 1; break;
    case 0x40: start = 2; break;
    case 0x80: start = 3; break;
    default: break;
    }
    // The low digit is a single bit, not a count: 4 stands for three rows and 8 for four. So 0x24
    // starts at row 1 and covers three rows, which fits four rows but is refused for two.
    switch (code & 0x0F) {
    case 1: size = 1; break;
    case 2: size = 2; break;
    case 4: size = 3; break;
    case 8: size = 4; break;
    default: break;
    }
    if (code < 0 || code > 0xFF || start < 0 || size < 0 || start + size > rows)
        return -1;
    out[0] = {start, size, "Combiner"};
    return 1;
}

Effects effect_masks(const StatusBox *box, int base, int channels)
{
    Effects e{0, 0, 0};
    // The highest index read is base + 6 * channels - 1, so this keeps it at 49 or below. A
    // refused layout gives empty masks, the same as no effects on.
    if (channels < 1 || channels > 4 || base < 0 || base + 6 * channels > 50)
        return e;
    for (int k = 0; k < channels; k++)
        for (int effect = 0; effect < 3; effect++) {
            // Values are grouped by effect first, then by channel. With base 0 and four channels,
            // Wind of channel k = 1 is at 16 + 2 = 18 and its combine process at 19.
            int at = base + 2 * channels * effect + 2 * k;
            if (!is_on(box->value[at]))
                continue;
            e.trail |= 1 << k;
            if (effect == 1)
                e.kind |= 1 << k;
            if (effect == 2)
                e.kind |= 1 << (4 + k);
            if (!std::strcmp(box->value[at + 1], "Pre"))
                e.pre |= 1 << k;
            // Stops at the first effect that is on, so a channel never has both its KF Strobe and
            // Wind bits set.
            break;
        }
    return e;
}

int vqe_model(int index) { return index >= 0 && index < 2 ? GL_VqeModel[index] : 0; }
int vqe_model_dp(int index) { return index >= 0 && index < 4 ? GL_VqeModelDP[index] : 0; }

// ---- channel-output rules

Output first_channel(const StatusBox *b, const GroupState &g)
{
    const int *J = g.joined;
    int c0 = g.group ? 4 : 0, g1 = c0 + 1;
    if (!J[0])
        return shown(Show::Alone, g1);
    bool brick = is_on(b->value[0]);
    if (brick && J[1] && J[2] && J[3]) {
        Output o = shown(Show::Brick4, g1 | 0x80);
        // Unlike mode_of, the last setting that is on wins here, so Depth replaces Mix and Mix
        // replaces Auto; with none on the caption stays empty.
        if (is_on(b->value[1]))
            o.text = "Auto";
        if (is_on(b->value[2]))
            o.text = "Mix";
        if (is_on(b->value[3]))
            o.text = "Depth";
        return o;
    }
    if (brick && J[1] && J[2] && !J[3])
        return shown(Show::Brick3, g1 | 0x80);
    bool s1 = is_on(b->value[12]), s2 = is_on(b->value[13]), s3 = is_on(b->value[14]);
    Output o{};
    if (J[1] && !J[2] && !J[3]) {
        if (mode_of(b, 1, 3, g1, 2, &o))
            return o;
        return pair_stack(b, 4, s1);
    }
    if (J[1] && J[2] && !J[3]) {
        if (mode_of(b, 1, 3, g1, 3, &o))
            return o;
        o = shown(Show::Stack, 0);
        o.codes[0] = priority_channel(b->value[4]) | 0x80;
        o.codes[1] = priority_channel(b->value[5]);
        o.codes[2] = priority_channel(b->value[6]);
        // A shadow shades the card of the channel after it, and the first card is never shaded.
        // With s1 on in group 0, priorities Ch1, Ch2, Ch3 become 0x81, 0x42, 0x03.
        shade(&o, 1, s1 ? c0 + 2 : s2 ? c0 + 3 : 0);
        return o;
    }
    if (J[1] && J[2] && J[3] && g.m) {
        if (mode_of(b, 1, 3, g1, 4, &o))
            return o;
        o = shown(Show::Stack, 0);
        o.codes[0] = priority_channel(b->value[4]) | 0x80;
        o.codes[1] = priority_channel(b->value[5]);
        o.codes[2] = priority_channel(b->value[6]);
        o.codes[3] = priority_channel(b->value[15]);
        // Two shadows at once shade by place rather than by channel number: the last card, plus
        // the third or the second depending on value 16.
        if (s1 && s3) {
            if (is_on(b->value[16]))
                o.codes[2] |= 0x40;
            else
                o.codes[1] |= 0x40;
            o.codes[3] |= 0x40;
        } else {
            shade(&o, 1, s1 ? c0 + 2 : s2 ? c0 + 3 : s3 ? c0 + 4 : 0);
        }
        return o;
    }
    if (J[1] && J[2] && J[3]) {
        // Two pairs: the first pair's own combiner settings.
        if (mode_of(b, 7, 3, g1, 2, &o))
            return o;
        return pair_stack(b, 10, s1);
    }
    // Joined without the second channel, or with a gap after it, there is no group for this box to
    // picture.
    return shown(Show::TakenOver, g1);
}

Output second_channel(const StatusBox *b, const GroupState &g)
{
    const int *J = g.joined;
    int c0 = g.group ? 4 : 0, g2 = c0 + 2;
    if (!J[1])
        return shown(Show::Alone, g2);
    // With the brick on, this channel leads only when channels two to four are joined without the
    // first.
    if (is_on(b->value[0])) {
        if (!J[0] && J[2] && J[3])
            return shown(Show::Brick3, g2 | 0x80);
        return shown(Show::TakenOver, g2);
    }
    if (J[0])
        return shown(Show::TakenOver, g2);
    bool s2 = is_on(b->value[13]), s3 = is_on(b->value[14]);
    Output o{};
    if (J[2] && !J[3]) {
        if (mode_of(b, 1, 3, g2, 2, &o))
            return o;
        return pair_stack(b, 4, s2);
    }
    if (J[2] && J[3]) {
        if (mode_of(b, 1, 3, g2, 3, &o))
            return o;
        o = shown(Show::Stack, 0);
        o.codes[0] = priority_channel(b->value[4]) | 0x80;
        o.codes[1] = priority_channel(b->value[5]);
        o.codes[2] = priority_channel(b->value[6]);
        shade(&o, 1, s2 ? c0 + 3 : s3 ? c0 + 4 : 0);
        return o;
    }
    return shown(Show::TakenOver, g2);
}

Output third_channel(const StatusBox *b, const GroupState &g)
{
    const int *J = g.joined;
    int g3 = (g.group ? 4 : 0) + 3;
    if (!J[2])
        return shown(Show::Alone, g3);
    if (is_on(b->value[0]))
        return shown(Show::TakenOver, g3);
    bool s3 = is_on(b->value[14]);
    Output o{};
    if (!J[0]) {
        if (J[1] || !J[3])
            return shown(Show::TakenOver, g3);
        if (mode_of(b, 1, 3, g3, 2, &o))
            return o;
        return pair_stack(b, 4, s3);
    }
    // This channel leads a second pair only when all four are joined and m is clear, the same
    // condition that gives combination4 its code 0x52.
    if (!(J[1] && J[2] && J[3]) || g.m)
        return shown(Show::TakenOver, g3);
    // Two pairs: the second pair's own combiner settings.
    if (mode_of(b, 7, 3, g3, 2, &o))
        return o;
    return pair_stack(b, 10, s3);
}

Output fourth_channel(const GroupState &g)
{
    int g4 = (g.group ? 4 : 0) + 4;
    return shown(g.joined[3] ? Show::TakenOver : Show::Alone, g4);
}

Output two_channel_first(const StatusBox *b, int joined1, int joined2)
{
    if (!joined1)
        return shown(Show::Alone, 1);
    if (!joined2)
        return shown(Show::TakenOver, 1);
    Output o{};
    // These boxes have their own shorter layout: Auto and Mix at 0 and 1, the priorities at 2 and
    // 3, the shadow at 4.
    if (mode_of(b, 0, 2, 1, 2, &o))
        return o;
    return pair_stack(b, 2, is_on(b->value[4]));
}

Output two_channel_second(int joined2) { return shown(joined2 ? Show::TakenOver : Show::Alone, 2); }

Output pair_first(const StatusBox *b, int pair, int combined)
{
    // The mask keeps pair within 0-3, giving the odd channels 1, 3, 5 and 7; pair 2 leads with
    // channel 5.
    int first = 2 * (pair & 3) + 1;
    if (!combined)
        return shown(Show::Alone, first);
    Output o{};
    if (mode_of(b, 0, 3, first, 2, &o))
        return o;
    return pair_stack(b, 3, is_on(b->value[5]));
}

Output pair_second(int pair, int combined)
{
    return shown(combined ? Show::TakenOver : Show::Alone, 2 * (pair & 3) + 2);
}

void draw_output(StatusBox *box, const Output &o)
{
    switch (o.show) {
    case Show::Alone: prims.ch_out_off(box, 1, o.n); break;
    case Show::TakenOver: prims.ch_combine(box, 1, o.n); break;
    case Show::Brick3: prims.ch_out_brick(box, 1, o.n); break;
    case Show::Brick4: prims.ch_out_brick_4ch(box, 1, o.n, o.text); break;
    case Show::Mode:
        // The mode picture takes two calls: the mode name in the square, then the channel numbers
        // below it.
        prims.square(box, o.text, 0);
        prims.under(box, o.numbers, 0);
        break;
    case Show::Stack: prims.ch_out_priority(box, 1, o.codes[0], o.codes[1], o.codes[2], o.codes[3]); break;
    }
}

// ---- last known values

StatusBox *last_known(StatusBox *box, Draw d) { return st_last_known(box, &Copies[d].box, &Copies[d].valid); }

void forget_all()
{
    // Clearing valid is enough; the old values stay in the box copies.
    for (Copy &c : Copies)
        c.valid = 0;
}

int finish(StatusBox *box)
{
    // The grey-out has to precede the status update, or the box would be pushed without it.
    if (gryen)
        prims.grayout(box, bgcen);
    st_drw_update_status(box);
    return 0;
}

} // namespace glbeff
