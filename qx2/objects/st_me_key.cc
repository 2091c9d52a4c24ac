// Status boxes of the M/E key pages: two rows of six boxes that summarise
// the key being edited (type and its parameters, edge, masks, video
// process, fill, source, processed key, transitions, key priority). One
// table serves every bank and key; its templates start with "~1" (the
// bank) or "~2" (the bank and key).
#include "qx2/objects/st_me_key.h"

#include "qx2/pages/me/st_me_cliptrans.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The draws reach their picture functions through a table of this shape. This constant set is the
// normal one and stays unchanged, so there is a known state to copy back.
const StKeyPrims StKeyPrimsDefault = {
    st_drw_background_areaname,
    st_drw_center_image_square,
    st_drw_status_strings_wide,
    st_drw_under_strings,
    st_drw_bmpimage_strings,
    st_drw_status_values,
    st_drw_recoats_grayout,
    st_drw_center_image_effect_mainmask_box,
    st_drw_center_image_ch_out_priority,
    st_drw_center_image_ch_out_brick,
    st_drw_center_image_ch_out_brick_4ch,
    st_drw_center_image_ch_out_off,
};
// Working copy that the draws call through, so swapping an entry here redirects that picture in
// every box until st_me_key_reset() restores the default.
StKeyPrims st_key_prims = StKeyPrimsDefault;

// ---- the table

#define K2 "~2@Type@Key Type@"
// The two prefixes end in "@" because GE_GROUP joins them to the rest of a path by string literal
// concatenation.
#define GE1 "Global Effect@Ch1-Ch4@"
#define GE5 "Global Effect@Ch5-Ch8@"
// Expands to exactly 20 paths, and the processed-key draw depends on their order. From the group's
// first slot B: brick at +0, Auto/Mix/Depth at +1 to +3, Priority1 to 3 at +4 to +6, Combiner1 at
// +7 to +11, Combiner2 at +12 to +16, shadows at +17 to +19. With B of 1 and 21, the shadows land
// in slots 18 and 38.
#define GE_GROUP(G)                                                                                               \
    G "Brick@Brick", G "Combiner Priority@Auto", G "Combiner Priority@Mix", G "Combiner Priority@Depth",          \
        G "Combiner Priority@Priority1", G "Combiner Priority@Priority2", G "Combiner Priority@Priority3",        \
        G "Combiner Priority@Combiner1 Auto", G "Combiner Priority@Combiner1 Mix",                                \
        G "Combiner Priority@Combiner1 Depth", G "Combiner Priority@Combiner1 Priority1",                        \
        G "Combiner Priority@Combiner1 Priority2", G "Combiner Priority@Combiner2 Auto",                         \
        G "Combiner Priority@Combiner2 Mix", G "Combiner Priority@Combiner2 Depth",                              \
        G "Combiner Priority@Combiner2 Priority1", G "Combiner Priority@Combiner2 Priority2",                     \
        G "Shadow@Ch1 Shadow", G "Shadow@Ch2 Shadow", G "Shadow@Ch3 Shadow"
// Six paths for each pair: Auto, Mix, Depth, Priority1, Priority2, shadow.
// st_drw_me_key_prockey_dpdl() finds a pair by stepping 6 slots, so a path added here must change
// that stride too.
#define GE_PAIR(P)                                                                                                \
    "Global Effect@" P "@Combiner Priority@Auto", "Global Effect@" P "@Combiner Priority@Mix",                    \
        "Global Effect@" P "@Combiner Priority@Depth", "Global Effect@" P "@Combiner Priority@Priority1",         \
        "Global Effect@" P "@Combiner Priority@Priority2", "Global Effect@" P "@Shadow@Ch1 Shadow"
// Seven paths shared by the ON and OFF boxes. transition() reads them by position: 0 type, 1 and 2
// patterns, 3 to 5 the Mix, Wipe and VQE Wipe rates, 6 the rate display.
#define TRANS(T)                                                                                                  \
    "~2@Transition@" T, "~2@Transition@" T "@Wipe@Pattern", "~2@Transition@VQE Wipe Adjust@Pattern Select@Pattern", \
        "~2@Transition@" T "@Mix@Transition Rate", "~2@Transition@" T "@Wipe@Transition Rate",                    \
        "~2@Transition@" T "@VQE Wipe@Transition Rate", "Engineering Setup@Panel@Operation@Trans Rate Display"

// The position of a path in its list is the index the draw uses in value[], so a path may be
// appended but not inserted or reordered without changing the draw. Both processed-key rows cover
// the same rectangle with different path lists and draws. The row starting with -1 and holding no
// draw ends the table.
const StatusDef st_me_key[] = {
    {1, 100, 75, 199, 164, st_drw_me_key_type1,
     {"~2@Type@Key Type", "~2@Type@Clean Mode@Luminance", "~2@Type@Chroma Adjust@Mix Mode", "~2@Type@Key Invert",
      "~1@Wipe@Main Pattern@Pattern", "~2@Transition@Wipe Adjust@Pattern Select@Pattern", "~2@Type@Clean Mode@Linear",
      "~2@Type@Clean Mode@Color Vector"},
     0x11110000},
    {1, 200, 75, 299, 164, st_drw_me_key_type2,
     {"~2@Type@Key Type",           K2 "Luminance@Clip",        K2 "Luminance@Gain",       K2 "Luminance@Density",
      K2 "Linear@Clip",             K2 "Linear@Gain",           K2 "Linear@Density",       K2 "Chroma@Clip",
      K2 "Chroma@Gain",             K2 "Chroma@Density",        K2 "Chroma@Hue",           K2 "Color Vector@Y Clip",
      K2 "Color Vector@Y Gain",     K2 "Color Vector@C Clip",   K2 "Color Vector@C Gain",  K2 "Wipe Pattern@Size",
      K2 "Wipe Pattern@Soft",       K2 "Wipe Pattern@Density",  K2 "Key Wipe Pattern@Size", K2 "Key Wipe Pattern@Soft",
      K2 "Key Wipe Pattern@Density"},
     0x11110000},
    {1, 300, 75, 399, 164, st_drw_me_key_edge,
     {"~2@Edge@Edge", "~2@Edge@Edge Fill", "~2@Edge@8H Mode", "~2@Edge@Edge@Drop Border@Position",
      "~2@Edge@Edge@Shadow@Position", "~2@Edge@Edge@Emboss@Position", "~2@Edge@Key Drop", "~2@Edge@Frame Delay"},
     0x11120000},
    {1, 400, 75, 499, 164, st_drw_me_key_mainmask,
     {"~2@Main Mask@Mask Type", "~2@Main Mask@Mask Source", "~2@Main Mask@Mask Invert",
      "~2@Main Mask@Mask Ptn Select@Pattern", "~2@Main Mask@Mask Source@Box@Top", "~2@Main Mask@Mask Source@Box@Left",
      "~2@Main Mask@Mask Source@Box@Right", "~2@Main Mask@Mask Source@Box@Bottom"},
     0x11130000},
    {1, 500, 75, 599, 164, st_drw_me_key_submask,
     {"~2@Sub Mask@Mask Type", "~2@Sub Mask@Mask Source", "~2@Sub Mask@Mask Invert", "~1@Wipe@Main Pattern@Pattern",
      "~1@Status@Xpt Assign@UTIL1"},
     0x11140000},
    {1, 600, 75, 699, 164, st_drw_me_key_videoproc, {"~2@Video Process@Video Process"}, 0x11170000},
    {1, 100, 165, 199, 254, st_drw_me_key_type_keyfill,
     {"~2@Type@Key Fill", "~2@Type@Matte Adjust@Fill Matte", "~1@Status@Xpt Assign@K1F", "~1@Status@Xpt Assign@K2F",
      "~1@Status@Xpt Assign@K3F", "~1@Status@Xpt Assign@K4F"},
     0x11110003},
    {1, 200, 165, 299, 254, st_drw_me_key_type_source,
     {"~2@Type@Key Source", "~1@Status@Xpt Assign@K1S", "~1@Status@Xpt Assign@K2S", "~1@Status@Xpt Assign@K3S",
      "~1@Status@Xpt Assign@K4S"},
     0x11110003},
    {97, 300, 165, 399, 254, st_drw_me_key_prockey,
     {"M/E-1@Key1@Processed Key@VQE Status", GE_GROUP(GE1), GE_GROUP(GE5), GE1 "Combiner Priority@Priority4",
      GE5 "Combiner Priority@Priority4", GE1 "Shadow@Ch1+Ch2 Shadow", GE1 "Shadow@Ch2+Ch3 Shadow",
      GE5 "Shadow@Ch5+Ch6 Shadow", GE5 "Shadow@Ch6+Ch7 Shadow", "~2@Processed Key@Resizer"},
     0x11150000},
    {98, 300, 165, 399, 254, st_drw_me_key_prockey_dpdl,
     {"M/E-1@Key1@Processed Key@VQE Status", "~2@Processed Key@Resizer", GE_PAIR("Ch1-Ch2"), GE_PAIR("Ch3-Ch4"),
      GE_PAIR("Ch5-Ch6"), GE_PAIR("Ch7-Ch8")},
     0x11150000},
    {1, 400, 165, 499, 254, st_drw_me_key_ontrans, {TRANS("ON Transition Type")}, 0x11160000},
    {153, 500, 165, 599, 254, st_drw_me_key_offtrans, {TRANS("OFF Transition Type")}, 0x11160000},
    {153, 600, 165, 699, 254, st_drw_me_key_priority, {"~1@Misc@Key Priority"}, 0x11730000},
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};

#undef K2
#undef GE1
#undef GE5
#undef GE_GROUP
#undef GE_PAIR
#undef TRANS

// ---- readers of the value texts

int st_key_read_decimal(const char *text)
{
    // Null reads as 0, the same result as text with no leading number, so callers that need a real
    // number must reject 0 themselves.
    if (!text)
        return 0;
    const char *p = text;
    while (*p == ' ' || *p == '\t')
        p++;
    bool neg = false;
    // One sign at most is taken: "-5" gives -5, while "+-5" stops at the second sign and gives 0.
    if (*p == '+' || *p == '-')
        neg = *p++ == '-';
    long v = 0;
    // Digits are read until the first other character, so "12abc" gives 12. Once v reaches
    // 99999999 further digits are skipped, which bounds v below 1000000000 and keeps it within a
    // 32-bit long. "1234567890" stops growing at 123456789 and is then cut to 99999999.
    for (; *p >= '0' && *p <= '9'; p++)
        if (v < 99999999)
            v = v * 10 + (*p - '0');
    if (v > 99999999)
        v = 99999999;
    return static_cast<int>(neg ? -v : v);
}

double st_key_read_double(const char *text)
{
    if (!text || !text[0])
        return 0;
    char *end = nullptr;
    errno = 0;
    double v = std::strtod(text, &end);
    // No conversion leaves end at text. The finite test also turns "inf", "nan" and overflowing
    // numbers into 0, so later comparisons and drawing get an ordinary number. Text after a valid
    // number is ignored.
    if (end == text || !std::isfinite(v))
        return 0;
    return v;
}

// Takes the channel number that follows a two-character prefix: "Ch3" gives 3. The result 0 stands
// for no channel, and the priority stack skips such a card.
int st_key_read_priority(const char *text)
{
    // The length test keeps text + 2 inside the string.
    if (!text || std::strlen(text) < 3)
        return 0;
    return st_key_read_decimal(text + 2);
}

// Maps an angle in degrees to one of eight 45-degree sectors centred on 0, 45, 90 and so on. A
// boundary belongs to the lower sector: 67.5 gives 1, 68 gives 2, 337.5 gives 7 and 338 wraps to
// 0.
int st_key_edge_sector(double a)
{
    // Written as a negated comparison so that NaN falls into sector 0 too; negative angles also
    // end here.
    if (!(a > 22.5) || a > 337.5)
        return 0;
    static constexpr double Upper[7] = {67.5, 112.5, 157.5, 202.5, 247.5, 292.5, 337.5};
    for (int s = 0; s < 7; s++)
        if (a <= Upper[s])
            return s + 1;
    return 0;
}

SDL_Surface *st_key_edge_picture(const char *kind, const char *angle)
{
    // Picture by sector: index into the drop-border, shadow or emboss set;
    // the shadow's four axis directions use the drop-border pictures.
    struct Dir { int drop, shadow_set, shadow, emboss; };
    // Rows are indexed by sector. An angle of 90 is sector 2, which gives picture 1 for all three
    // kinds; 45 is sector 1, which gives drop border 4, emboss 4 and picture 0 of the shadow set.
    static constexpr Dir Dirs[8] = {{0, 0, 0, 0}, {4, 1, 0, 4}, {1, 0, 1, 1}, {5, 1, 1, 5},
                                    {2, 0, 2, 2}, {6, 1, 2, 6}, {3, 0, 3, 3}, {7, 1, 3, 7}};
    if (!kind)
        return nullptr;
    const Dir &d = Dirs[st_key_edge_sector(st_key_read_double(angle))];
    if (!std::strcmp(kind, "Drop Border"))
        return G_Edge_Drop_border[d.drop];
    // shadow_set chooses which array the shadow index applies to, so the same index 1 means a
    // drop-border picture at 90 degrees and a shadow picture at 135.
    if (!std::strcmp(kind, "Shadow"))
        return d.shadow_set ? G_Edge_Shadow[d.shadow] : G_Edge_Drop_border[d.shadow];
    if (!std::strcmp(kind, "Emboss"))
        return G_Edge_Emboss[d.emboss];
    return nullptr;
}

SDL_Surface *st_key_pattern_picture(int n)
{
    // Keeps the array index within 1 to 3999. Number 0, which is also what unreadable text
    // becomes, yields no picture.
    if (n < 1 || n > 3999)
        return nullptr;
    return G_WipePtn[n];
}

// Folds the numbers above 7000 down by 6000 to reach their pictures: 7012 becomes 1012. 7000
// itself is left as it is, and st_key_pattern_picture() then has no picture for it.
int st_key_trans_pattern(const char *text)
{
    int n = st_key_read_decimal(text);
    return n > 7000 ? n - 6000 : n;
}

// On success position[j] is the place of key j + 1. On failure the array is left unwritten, so the
// caller must test the result before reading it.
int st_key_parse_priority(const char *value, int position[4])
{
    char buf[33];
    // Splitting is done on a local copy, which leaves the caller's text alone. Null is treated as
    // empty text.
    ktr_strncpy(buf, value ? value : "", sizeof buf);
    char *f[8];
    if (SplitVars(buf, f, 8) != 4)
        return -1;
    for (int j = 0; j < 4; j++)
        position[j] = st_key_read_decimal(f[j]);
    return 0;
}

// The text holds two characters for each of eight channels, a bank digit and a key digit. Bit i of
// the result is channel i + 1: "1010" with bank '1' and key '0' gives 3, channels 1 and 2.
int st_key_assigned_channels(const char *value, char bank, char key)
{
    // bank_digit() and key_digit() return 0 for an unknown name, so a page that cannot be
    // identified owns no channel.
    if (!value || !bank || !key)
        return 0;
    size_t n = std::strlen(value);
    int mask = 0;
    // The length test needs both characters of a pair, so short text or an odd last character is
    // ignored rather than read past.
    for (int i = 0; i < 8 && static_cast<size_t>(2 * i + 1) < n; i++)
        if (value[2 * i] == bank && value[2 * i + 1] == key)
            mask |= 1 << i;
    return mask;
}

// Returns how many adjacent channels the key holds from its first one, and stores that first
// channel, 1 to 8, or 0 for none. Groups 1-4 and 5-8 are kept apart: channels 4 and 5 give first 4
// and run 1.
int st_key_channel_run(int assigned, int *first)
{
    int f = 0;
    for (int i = 0; i < 8 && !f; i++)
        if (assigned & (1 << i))
            f = i + 1;
    *first = f;
    if (!f)
        return 0;
    int c0 = f <= 4 ? 0 : 4, run = 0;
    while (f + run <= c0 + 4 && (assigned & (1 << (f + run - 1))))
        run++;
    // Another channel later in the same group means a gap. Channels 1 and 3 therefore return 0
    // although *first is 1, and callers have to tell this from no channel at all by looking at
    // *first.
    for (int ch = f + run; ch <= c0 + 4; ch++)
        if (assigned & (1 << (ch - 1)))
            return 0;
    return run;
}

const char *st_key_xpt_name(const char *assignment)
{
    int n = st_key_read_decimal(assignment);
    // Assignment numbers start at 1 and are used less one as the table index, so this check must
    // come before the lookup.
    if (n < 1 || n > 128)
        return nullptr;
    // The word "KeySrc" in the assignment text selects the key table; other assignments use the
    // video table.
    const int *table = (assignment && std::strstr(assignment, "KeySrc")) ? SYS_XptAssignK : SYS_XptAssignV;
    int src = table[n - 1];
    // The table entry is an index in turn, so it gets its own range check before the name lookup.
    if (!BUS_XptSrc || src < 0 || src >= 128)
        return nullptr;
    return BUS_XptSrc[src];
}

void st_key_rate_text(char *out, size_t size, const char *pattern, const char *rate, int timecode, int fps)
{
    if (!out || !size)
        return;
    if (!rate)
        rate = "";
    // The text is clipped to the caller's room.
    int n;
    // A frame rate of zero or less falls through to the plain form, which avoids dividing by it.
    // At 30 frames, rate "45" becomes "[01:15]", and with pattern "12" it becomes "12 [01:15]".
    // The plain form without a pattern pads to three places: "[ 45]".
    if (timecode && fps > 0) {
        int f = st_key_read_decimal(rate);
        n = pattern ? std::snprintf(out, size, "%s [%02d:%02d]", pattern, f / fps, f % fps)
                    : std::snprintf(out, size, "[%02d:%02d]", f / fps, f % fps);
    } else {
        n = pattern ? std::snprintf(out, size, "%s [%s]", pattern, rate) : std::snprintf(out, size, "[%3s]", rate);
    }
    // A formatting failure leaves an empty string, so the caller can always draw the result.
    // Clipping gives a positive n and keeps the clipped text.
    if (n < 0)
        out[0] = 0;
}

// ---- the draws

namespace {

// Indexes Copies. D_COUNT must stay last because it sizes that array, and two draws must not share
// a value because their slots mean different things.
enum KeyDraw { D_TYPE1, D_TYPE2, D_EDGE, D_MAIN, D_SUB, D_VIDEO, D_FILL, D_SOURCE, D_PROC, D_PROCDP, D_ON, D_OFF, D_PRIO, D_COUNT };

// The last known values of each draw.
struct KeyCopy {
    StatusBox box;
    int valid;
};
// Zero-initialised as a static, so no copy counts as valid before the first draw.
KeyCopy Copies[D_COUNT];

// An exact, case-sensitive comparison without a null test, so the value must be a string; "True"
// or empty text counts as false.
bool is_true(const char *v) { return !std::strcmp(v, "true"); }
bool is(const char *v, const char *word) { return !std::strcmp(v, word); }
// The mask drops the bank digit and the key digit of the page number, so one constant matches the
// page for every bank and key: 0x12310000 reduces to 0x10010000.
int highlight(uint32_t page) { return (GL_NowPage & 0xF00F0000) == page ? 1 : 0; }
// Reads bits 20 to 23: page 0x12310000 gives key 3. The result can be 0 to 15, so callers using it
// as an index check for 1 to 4 first.
int key_number() { return static_cast<int>((GL_NowPage >> 20) & 0xF); }

// The last-known-values rule and the frame; null when there is nothing to
// draw from yet.
StatusBox *begin(StatusBox *box, KeyDraw d)
{
    // Callers must read and draw through the returned box from here on, not the one they were
    // handed, and must stop when it is null.
    return st_last_known(box, &Copies[d].box, &Copies[d].valid);
}

int finish(StatusBox *b)
{
    // Greying comes after the rest of the drawing so that it covers the finished box, and the
    // update follows it.
    if (gryen)
        st_key_prims.grayout(b, bgcen);
    st_drw_update_status(b);
    return 0;
}

const char *tree(int i) { return GL_NowTree ? GL_NowTree[i] : nullptr; }

// Returns the character '0' for PGM/PST and '1' to '3' for the M/E banks. The value 0, not '0',
// means unknown.
char bank_digit()
{
    const char *b = tree(0);
    if (!b)
        return 0;
    static const char *const Banks[4] = {"PGM/PST", "M/E-1", "M/E-2", "M/E-3"};
    for (int i = 0; i < 4; i++)
        if (!std::strcmp(b, Banks[i]))
            return static_cast<char>('0' + i);
    return 0;
}

// Counts from zero, unlike key_number(): Key1 and DSK1 both give '0'. It must stay this way to
// match the digits in the channel assignment text.
char key_digit()
{
    const char *k = tree(1);
    if (!k)
        return 0;
    static const char *const Keys[4][2] = {{"Key1", "DSK1"}, {"Key2", "DSK2"}, {"Key3", "DSK3"}, {"Key4", "DSK4"}};
    for (int i = 0; i < 4; i++)
        if (!std::strcmp(k, Keys[i][0]) || !std::strcmp(k, Keys[i][1]))
            return static_cast<char>('0' + i);
    return 0;
}

// A pattern picture with the lower text under it.
void pattern_box(StatusBox *b, const char *number, const char *lower, int invert)
{
    SDL_Surface *pic = st_key_pattern_picture(st_key_read_decimal(number));
    // A missing picture is logged but does not stop the draw; the number text still appears under
    // the box.
    if (!pic)
        Log_Output(3, LOGMOD_ST, "st_me_key: no picture for pattern [%.32s]\n", number);
    st_key_prims.bmpimage(b, pic, nullptr);
    st_key_prims.under(b, lower, invert);
}

// ---- processed key

struct Combiner {
    // These point at the box's own value texts and are not copies, so a Combiner is only good
    // while that box's values stand.
    const char *autov, *mix, *depth;
    // Channel numbers in priority order, front card first; 0 marks an empty place.
    int p[4];
};

// a is the first of three adjacent slots holding Auto, Mix and Depth. The priority slots are
// passed one by one because Priority4 sits apart from the others in the path list; -1 means the
// place does not exist and gives 0.
Combiner combiner_of(const StatusBox *b, int a, int p1, int p2, int p3, int p4)
{
    Combiner c{b->value[a], b->value[a + 1], b->value[a + 2], {0, 0, 0, 0}};
    const int slots[4] = {p1, p2, p3, p4};
    for (int i = 0; i < 4; i++)
        c.p[i] = slots[i] >= 0 ? st_key_read_priority(b->value[slots[i]]) : 0;
    return c;
}

// The mode square with the channel list, or false when no mode is on.
bool mode(StatusBox *b, const Combiner &c, const char *list)
{
    // If more than one flag is true, Auto wins over Mix and Mix over Depth.
    const char *m = is_true(c.autov) ? "Auto" : is_true(c.mix) ? "Mix" : is_true(c.depth) ? "Depth" : nullptr;
    if (!m)
        return false;
    st_key_prims.square(b, m, 0);
    st_key_prims.under(b, list, 0);
    return true;
}

// out must have room for 16 bytes, since that size is fixed below. First 5 with count 3 gives "5 6
// 7".
void channel_list(char *out, int first, int count)
{
    out[0] = 0;
    for (int i = 0; i < count; i++)
        std::snprintf(out + std::strlen(out), 16 - std::strlen(out), i ? " %d" : "%d", first + i);
}

// Handles two adjacent channels. q is the place of the first one in its group, 1 to 3 here, c0 is
// 0 or 4, and B is the group's first value slot. SYS_Combine decides which combiner's settings
// describe the pair.
void prockey_pair(StatusBox *b, int f, int q, int c0, int B, const int s[3])
{
    const int *S = &SYS_Combine[c0];
    const int P4 = c0 ? 42 : 41;
    Combiner group = combiner_of(b, B + 1, B + 4, B + 5, B + 6, P4);
    Combiner c1 = combiner_of(b, B + 7, B + 10, B + 11, -1, -1);
    Combiner c2 = combiner_of(b, B + 12, B + 15, B + 16, -1, -1);
    const Combiner *use = nullptr;
    // Starting at the group's first channel, the pair uses the group settings when only these two
    // are combined, and Combiner1 when all four are. Other mixtures leave use null.
    if (q == 1) {
        if (S[0] && S[1] && !S[2] && !S[3])
            use = &group;
        else if (S[0] && S[1] && S[2] && S[3])
            use = &c1;
    } else if (q == 2) {
        use = &group;
    } else if (q == 3) {
        // The second pair takes Combiner2 when all four are combined and the entry for its first
        // channel in SYS_CombineCh is zero; when only these two are combined it takes the group
        // settings.
        if (S[0] && S[1] && S[2] && S[3] && !SYS_CombineCh[c0 + 2])
            use = &c2;
        else if (!S[0] && !S[1] && S[2] && S[3])
            use = &group;
    }
    // With no matching combiner the centre stays empty; the caller still finishes the frame.
    if (!use)
        return;
    char list[16];
    channel_list(list, f, 2);
    if (mode(b, *use, list))
        return;
    int shadow = s[q - 1];
    // In a card code the low four bits are the channel, 0x80 draws the card white and 0x40 grey.
    // Channels 1 and 2 without shadow give 0x81 and 0x02. With shadow the first place is passed as
    // 0, which moves both cards one step back in the stack.
    if (!shadow)
        st_key_prims.ch_out_priority(b, 1, use->p[0] + 0x80, use->p[1], 0, 0);
    else if (c0 == 0 && use == &group)
        st_key_prims.ch_out_priority(b, 1, 0, use->p[0], use->p[1] + 0x40, 0);
    else
        st_key_prims.ch_out_priority(b, 1, 0, use->p[0] + 0x80, use->p[1] + 0x40, 0);
}

// Each later test overrides the earlier one, so Depth wins here, the reverse of mode(). With no
// flag set the caption is empty and the four-channel brick draws no text for it.
const char *brick_caption(const Combiner &g)
{
    const char *c = "";
    if (is_true(g.autov))
        c = "Auto";
    if (is_true(g.mix))
        c = "Mix";
    if (is_true(g.depth))
        c = "Depth";
    return c;
}

void prockey_triple(StatusBox *b, int f, int q, int c0, int B, const int s[3])
{
    Combiner g = combiner_of(b, B + 1, B + 4, B + 5, B + 6, c0 ? 42 : 41);
    // The Priority4 slots follow both groups in the path list: 41 for channels 1-4, 42 for
    // channels 5-8.
    if (is_true(b->value[B])) {
        // The three-channel brick carries no caption of its own.
        st_key_prims.ch_out_brick(b, 1, f);
        return;
    }
    char list[16];
    channel_list(list, f, 3);
    if (mode(b, g, list))
        return;
    int sh = 0;
    // sh is the channel to shade, the one after the channel whose shadow is on. If two shadows are
    // on, the earlier one decides.
    if (q == 1)
        sh = s[0] ? c0 + 2 : s[1] ? c0 + 3 : 0;
    else if (q == 2)
        sh = s[1] ? c0 + 3 : s[2] ? c0 + 4 : 0;
    // The shade follows the channel number and not the place. With f 1, only the second shadow on
    // and priorities 1, 3, 2, sh is 3 and the codes are 0x81, 0x43 and 0x02. The front card is
    // always the white one.
    int p2 = g.p[1] + (sh && g.p[1] == sh ? 0x40 : 0), p3 = g.p[2] + (sh && g.p[2] == sh ? 0x40 : 0);
    st_key_prims.ch_out_priority(b, 1, g.p[0] + 0x80, p2, p3, 0);
}

// A run of four can only start at channel 1 or 5, so no place q is needed.
void prockey_quad(StatusBox *b, int f, int c0, int B, const int s[3])
{
    Combiner g = combiner_of(b, B + 1, B + 4, B + 5, B + 6, c0 ? 42 : 41);
    if (is_true(b->value[B])) {
        // The brick shows f to f + 2 on its faces and f + 3 in a separate rectangle, so f must be
        // the group's first channel.
        st_key_prims.ch_out_brick_4ch(b, 1, f, brick_caption(g));
        return;
    }
    char list[16];
    channel_list(list, f, 4);
    if (mode(b, g, list))
        return;
    int p[4] = {g.p[0] + 0x80, g.p[1], g.p[2], g.p[3]};
    // With the first and third shadows both on, the shades go by place: the combined-shadow value
    // in slot 43 or 45 puts them on the last two cards, otherwise they go on the second and
    // fourth.
    if (s[0] && s[2]) {
        if (is_true(b->value[c0 ? 45 : 43])) {
            p[2] += 0x40;
            p[3] += 0x40;
        } else {
            p[1] += 0x40;
            p[3] += 0x40;
        }
    } else {
        // Otherwise one channel is shaded by number. For f 5 with only the second shadow on, sh is
        // 7, so priorities 5, 7, 6, 8 give 0x85, 0x47, 0x06, 0x08. The loop starts at 1 because
        // the front card is already white.
        int sh = s[0] ? c0 + 2 : s[1] ? c0 + 3 : s[2] ? c0 + 4 : 0;
        for (int i = 1; i < 4 && sh; i++)
            if (g.p[i] == sh)
                p[i] += 0x40;
    }
    st_key_prims.ch_out_priority(b, 1, p[0], p[1], p[2], p[3]);
}

// Shared body of the ON and OFF boxes, whose paths have the same layout. d keeps their last-known
// values apart and switches on the extra greying for OFF.
int transition(StatusBox *box, KeyDraw d, const char *caption)
{
    StatusBox *b = begin(box, d);
    if (!b)
        return -1;
    int hl = highlight(PAGE_ANY_KEY_TRANSITION);
    st_key_prims.background(b, hl, caption);
    const char *t = b->value[0];
    int tc = is(b->value[6], "Timecode");
    char lower[16];
    if (is(t, "Cut")) {
        st_key_prims.square(b, "Cut", 0);
    } else if (is(t, "Mix")) {
        st_key_prims.square(b, "Mix", 0);
        st_key_rate_text(lower, sizeof lower, nullptr, b->value[3], tc, SYS_FrameRate);
        st_key_prims.under(b, lower, 0);
    } else if (is(t, "Wipe") || is(t, "VQE Wipe")) {
        bool vqe = is(t, "VQE Wipe");
        const char *ptn = b->value[vqe ? 2 : 1], *rate = b->value[vqe ? 5 : 4];
        // Only the picture lookup uses the folded number; the text below keeps the number as
        // received, so "7012" shows picture 1012 with "7012" under it.
        SDL_Surface *pic = st_key_pattern_picture(st_key_trans_pattern(ptn));
        if (!pic)
            Log_Output(3, LOGMOD_ST, "st_me_key: no picture for pattern [%.32s]\n", ptn);
        st_key_prims.bmpimage(b, pic, nullptr);
        st_key_rate_text(lower, sizeof lower, ptn, rate, tc, SYS_FrameRate);
        st_key_prims.under(b, lower, 0);
    } else {
        st_key_prims.square(b, nullptr, 0);
    }
    if (d == D_OFF) {
        int flag = 0;
        // The top byte of the page number is the bank, and each bank has its own setting. On a
        // page of any other bank the flag stays 0 and the box is greyed.
        switch (GL_NowPage >> 24) {
        case 0x11: flag = SYS_KeyTransitionME1; break;
        case 0x12: flag = SYS_KeyTransitionME2; break;
        case 0x13: flag = SYS_KeyTransitionME3; break;
        case 0x14: flag = SYS_KeyTransitionPP; break;
        default: flag = 0; break;
        }
        if (!flag)
            st_key_prims.grayout(b, hl);
    }
    return finish(b);
}

} // namespace

void st_me_key_reset()
{
    // Only the flags are cleared, which is enough to stop the stored values from being used again.
    for (KeyCopy &c : Copies)
        c.valid = 0;
    st_key_prims = StKeyPrimsDefault;
}

int st_drw_me_key_type1(StatusBox *box)
{
    StatusBox *b = begin(box, D_TYPE1);
    if (!b)
        return -1;
    st_key_prims.background(b, highlight(PAGE_ANY_KEY_TYPE), "Type");
    const char *t = b->value[0];
    int inv = is_true(b->value[3]);
    struct Kind { const char *type, *square; int clean_slot; const char *lower_when, *lower; };
    // clean_slot names the value that decides the lower text and lower_when the word it must
    // equal. Chroma tests its mix mode in slot 2 for "Additive Mix"; the other three test a clean
    // flag for "true".
    static constexpr Kind Kinds[4] = {{"Luminance", "LUM", 1, "true", "Clean"},
                                      {"Linear", "LIN", 6, "true", "Clean"},
                                      {"Chroma", "CRK", 2, "Additive Mix", "Add Mix"},
                                      {"Color Vector", "CVK", 7, "true", "Clean"}};
    for (const Kind &k : Kinds)
        if (is(t, k.type)) {
            st_key_prims.square(b, k.square, inv);
            if (is(b->value[k.clean_slot], k.lower_when))
                st_key_prims.under(b, k.lower, 0);
            return finish(b);
        }
    if (is(t, "Wipe Pattern")) {
        pattern_box(b, b->value[4], b->value[4], inv);
    } else if (is(t, "Key Wipe Pattern")) {
        char lower[16];
        // "K ", 13 characters and the terminator fill the 16 bytes exactly, so longer pattern text
        // is cut.
        std::snprintf(lower, sizeof lower, "K %.13s", b->value[5]);
        pattern_box(b, b->value[5], lower, inv);
    } else {
        // This return comes after the background is drawn but skips finish(), so neither the
        // greying nor the update happens.
        Log_Output(3, LOGMOD_ST, "st_me_key: unknown key type [%.32s]\n", t);
        return -1;
    }
    return finish(b);
}

int st_drw_me_key_type2(StatusBox *box)
{
    StatusBox *b = begin(box, D_TYPE2);
    if (!b)
        return -1;
    int hl = highlight(PAGE_ANY_KEY_TYPE);
    st_key_prims.background(b, hl, nullptr);
    // slot[i] is the value shown beside label[i]. The unused fourth entry of a three-line row is
    // 0, which is also the slot of the key type, so count must be respected.
    struct Row { const char *type; int count; const char *label[4]; int slot[4]; };
    static constexpr Row Rows[6] = {
        {"Luminance", 3, {" C", " G", " D", nullptr}, {1, 2, 3, 0}},
        {"Linear", 3, {" C", " G", " D", nullptr}, {4, 5, 6, 0}},
        {"Chroma", 4, {" C", " G", " D", " H"}, {7, 8, 9, 10}},
        {"Color Vector", 4, {"YC", "YG", "CC", "CG"}, {11, 12, 13, 14}},
        {"Wipe Pattern", 3, {"Si", "So", " D", nullptr}, {15, 16, 17, 0}},
        {"Key Wipe Pattern", 3, {"Si", "So", " D", nullptr}, {18, 19, 20, 0}},
    };
    for (const Row &r : Rows)
        if (is(b->value[0], r.type)) {
            // Zeroed first, so fields not set below, such as the invert flags, start at 0. The
            // value pointers refer to the box's own texts.
            StatusLines l{};
            l.count = r.count;
            for (int i = 0; i < r.count; i++) {
                l.label[i] = r.label[i];
                l.value[i] = b->value[r.slot[i]];
            }
            l.bg = hl;
            st_key_prims.values(b, &l);
            break;
        }
    return finish(b);
}

int st_drw_me_key_edge(StatusBox *box)
{
    StatusBox *b = begin(box, D_EDGE);
    if (!b)
        return -1;
    // On this switcher type keys 3 and 4 have no edge box: the draw stops before the background.
    if (SYS_RefSwrType == 256 && (key_number() == 3 || key_number() == 4))
        return -1;
    st_key_prims.background(b, highlight(PAGE_ANY_KEY_EDGE), "Edge");
    const char *fill = is(b->value[1], "Matte") ? "Matte" : is(b->value[1], "Utility1 Bus") ? "Util 1" : "";
    const char *e = b->value[0];
    // "Normal" is the starting picture, so an edge word not listed below shows it as well.
    SDL_Surface *pic = G_Edge_Normal;
    if (is(e, "Border"))
        pic = G_Edge_Border;
    else if (is(e, "Outline"))
        pic = G_Edge_Outline;
    else if (is(e, "Drop Border"))
        pic = st_key_edge_picture(e, b->value[3]);
    else if (is(e, "Shadow"))
        pic = st_key_edge_picture(e, b->value[4]);
    else if (is(e, "Emboss"))
        pic = st_key_edge_picture(e, b->value[5]);
    st_key_prims.bmpimage(b, pic, fill);
    const char *lower = nullptr;
    bool h8 = is_true(b->value[2]), drop = is_true(b->value[6]), delay = is_true(b->value[7]);
    // On the listed types key drop takes precedence over frame delay, and 8H adds its prefix to
    // whichever is shown. Other types look only at the 8H flag.
    switch (SYS_RefSwrType) {
    case 64: case 128: case 256: case 512: case 1024:
        if (h8)
            lower = drop ? "8H Key Drop" : delay ? "8H Frame Delay" : "8H Mode";
        else
            lower = drop ? "Key Drop" : delay ? "Frame Delay" : nullptr;
        break;
    default:
        lower = h8 ? "8H Drop" : nullptr;
        break;
    }
    if (lower)
        st_key_prims.under(b, lower, 0);
    return finish(b);
}

int st_drw_me_key_mainmask(StatusBox *box)
{
    StatusBox *b = begin(box, D_MAIN);
    if (!b)
        return -1;
    int hl = highlight(PAGE_ANY_KEY_MAIN_MASK);
    st_key_prims.background(b, hl, "Main Mask");
    int inv = is_true(b->value[2]);
    const char *src = b->value[1];
    if (is(src, "Box")) {
        st_key_prims.square(b, nullptr, inv);
        // Slots 4 to 7 are passed in path order: top, left, right, bottom. Unreadable text becomes
        // 0.
        st_key_prims.mainmask_box(b, inv, st_key_read_double(b->value[4]), st_key_read_double(b->value[5]),
                                  st_key_read_double(b->value[6]), st_key_read_double(b->value[7]));
        st_key_prims.under(b, "Box", 0);
    } else if (is(src, "Pattern")) {
        pattern_box(b, b->value[3], b->value[3], inv);
    } else {
        st_key_prims.square(b, nullptr, inv);
    }
    // A mask type of "null" still shows the chosen source, greyed over, so this has to follow the
    // picture.
    if (is(b->value[0], "null"))
        st_key_prims.grayout(b, hl);
    return finish(b);
}

int st_drw_me_key_submask(StatusBox *box)
{
    StatusBox *b = begin(box, D_SUB);
    if (!b)
        return -1;
    if (SYS_RefSwrType == 256)
        return -1;
    int hl = highlight(PAGE_ANY_KEY_SUB_MASK);
    st_key_prims.background(b, hl, "Sub Mask");
    int inv = is_true(b->value[2]);
    const char *src = b->value[1];
    if (is(src, "Wipe")) {
        pattern_box(b, b->value[3], b->value[3], inv);
    } else if (is(src, "Utility1 Bus")) {
        int n = st_key_read_decimal(b->value[4]);
        // A number out of range ends the draw without finish(). A number in range that has no name
        // continues and shows an empty upper text.
        if (n < 1 || n > 128) {
            Log_Output(3, LOGMOD_ST, "st_me_key: crosspoint [%.32s] out of range\n", b->value[4]);
            return -1;
        }
        const char *name = st_key_xpt_name(b->value[4]);
        char upper[16];
        std::snprintf(upper, sizeof upper, "%.15s", name ? name : "");
        st_key_prims.wide(b, upper, inv);
        st_key_prims.under(b, "Util 1", 0);
    } else {
        st_key_prims.wide(b, "", inv);
    }
    if (is(b->value[0], "null"))
        st_key_prims.grayout(b, hl);
    return finish(b);
}

int st_drw_me_key_videoproc(StatusBox *box)
{
    StatusBox *b = begin(box, D_VIDEO);
    if (!b)
        return -1;
    int hl = highlight(PAGE_ANY_KEY_VIDEO_PROCESS);
    st_key_prims.background(b, hl, "Video Proc");
    st_key_prims.wide(b, "Key Fill Bus", 0);
    // Only the exact word "false" greys the box; other text leaves it normal.
    if (is(b->value[0], "false"))
        st_key_prims.grayout(b, hl);
    return finish(b);
}

int st_drw_me_key_type_keyfill(StatusBox *box)
{
    StatusBox *b = begin(box, D_FILL);
    if (!b)
        return -1;
    st_key_prims.background(b, highlight(PAGE_ANY_KEY_TYPE), "Fill");
    const char *t = b->value[0];
    if (is(t, "Key Bus")) {
        int k = key_number();
        // Guards the index below: keys 1 to 4 read slots 2 to 5, since slots 0 and 1 hold the fill
        // type and the matte.
        if (k < 1 || k > 4) {
            Log_Output(3, LOGMOD_ST, "st_me_key: fill box on page %08X of no key\n", GL_NowPage);
            return -1;
        }
        const char *a = b->value[k + 1];
        int n = st_key_read_decimal(a);
        if (n < 1 || n > 128) {
            Log_Output(3, LOGMOD_ST, "st_me_key: crosspoint [%.32s] out of range\n", a);
            return -1;
        }
        const char *name = st_key_xpt_name(a);
        st_key_prims.wide(b, name ? name : "", 0);
        st_key_prims.under(b, "Key Bus", 0);
    } else if (is(t, "Matte")) {
        const char *m = b->value[1];
        st_key_prims.wide(b, (is(m, "Flat Color") || is(m, "Mix Color")) ? m : "", 0);
        st_key_prims.under(b, "Matte", 0);
    } else {
        st_key_prims.wide(b, "", 0);
        st_key_prims.under(b, "", 0);
    }
    return finish(b);
}

int st_drw_me_key_type_source(StatusBox *box)
{
    StatusBox *b = begin(box, D_SOURCE);
    if (!b)
        return -1;
    st_key_prims.background(b, highlight(PAGE_ANY_KEY_TYPE), "Source");
    int k = key_number();
    if (k < 1 || k > 4) {
        Log_Output(3, LOGMOD_ST, "st_me_key: source box on page %08X of no key\n", GL_NowPage);
        return -1;
    }
    const char *name = st_key_xpt_name(b->value[k]);
    // A missing name is logged here but the box is still completed, unlike the fill box. Empty
    // text and number 0 are taken as no assignment and are not logged.
    if (!name && b->value[k][0] && st_key_read_decimal(b->value[k]) != 0)
        Log_Output(3, LOGMOD_ST, "st_me_key: crosspoint [%.32s] out of range\n", b->value[k]);
    st_key_prims.wide(b, name ? name : "", 0);
    const char *s = b->value[0];
    st_key_prims.under(b, (is(s, "Self") || is(s, "Auto Select") || is(s, "Split")) ? s : "", 0);
    return finish(b);
}

int st_drw_me_key_prockey(StatusBox *box)
{
    StatusBox *b = begin(box, D_PROC);
    if (!b)
        return -1;
    st_key_prims.background(b, highlight(PAGE_ANY_KEY_PROCKEY), "Proc Key");
    int f = 0;
    // Bank and key for the channel match come from the menu tree names, not from the page number
    // that key_number() uses.
    int run = st_key_channel_run(st_key_assigned_channels(b->value[0], bank_digit(), key_digit()), &f);
    int s[3] = {0, 0, 0};
    if (f >= 1 && f <= 8)
        for (int i = 0; i < 3; i++)
            s[i] = is_true(b->value[(f <= 4 ? 18 : 38) + i]);
    // The resizer is tested before the channels, so it is shown even when the key holds some.
    if (is_true(b->value[47])) {
        st_key_prims.wide(b, "Resizer", 0);
        return finish(b);
    }
    if (!f) {
        st_key_prims.wide(b, "Off", 0);
        return finish(b);
    }
    // Turns the first channel into group terms: channel 6 gives c0 4, B 21 and q 2.
    int c0 = f <= 4 ? 0 : 4, B = f <= 4 ? 1 : 21, q = f - c0;
    switch (run) {
    case 1: st_key_prims.ch_out_off(b, 1, f); break;
    case 2: prockey_pair(b, f, q, c0, B, s); break;
    case 3: prockey_triple(b, f, q, c0, B, s); break;
    case 4: prockey_quad(b, f, c0, B, s); break;
    default: break; // a gap in the key's channels: nothing to show
    }
    return finish(b);
}

int st_drw_me_key_prockey_dpdl(StatusBox *box)
{
    StatusBox *b = begin(box, D_PROCDP);
    if (!b)
        return -1;
    st_key_prims.background(b, highlight(PAGE_ANY_KEY_PROCKEY), "Proc Key");
    int f = 0;
    // Only the first channel matters here, so the run length is dropped; channels are treated in
    // fixed pairs.
    st_key_channel_run(st_key_assigned_channels(b->value[0], bank_digit(), key_digit()), &f);
    if (!f) {
        // The resizer is looked at only when the key has no channel, unlike in
        // st_drw_me_key_prockey().
        st_key_prims.wide(b, is_true(b->value[1]) ? "Resizer" : "Off", 0);
        return finish(b);
    }
    // Channels 1-2 give p 0, 3-4 give 1, and so on. Channel 5 gives p 2 and s 14, so its pair's
    // values are slots 14 to 19, with the shadow at s + 5.
    int p = (f - 1) / 2, s = 2 + 6 * p;
    if (!SYS_CombineDP[2 * p]) {
        st_key_prims.ch_out_off(b, 1, f);
        return finish(b);
    }
    static const char *const Lists[4] = {"1 2", "3 4", "5 6", "7 8"};
    Combiner c = combiner_of(b, s, s + 3, s + 4, -1, -1);
    if (!mode(b, c, Lists[p])) {
        if (is_true(b->value[s + 5]))
            st_key_prims.ch_out_priority(b, 1, 0, c.p[0] + 0x80, c.p[1] + 0x40, 0);
        else
            st_key_prims.ch_out_priority(b, 1, c.p[0] + 0x80, c.p[1], 0, 0);
    }
    return finish(b);
}

int st_drw_me_key_ontrans(StatusBox *box) { return transition(box, D_ON, "On Trans"); }
int st_drw_me_key_offtrans(StatusBox *box) { return transition(box, D_OFF, "Off Trans"); }

int st_drw_me_key_priority(StatusBox *box)
{
    StatusBox *b = begin(box, D_PRIO);
    if (!b)
        return -1;
    st_key_prims.background(b, 0, "Priority");
    int pos[4];
    // Anything but four fields leaves pos unset, so the draw stops here, before the update.
    if (st_key_parse_priority(b->value[0], pos) != 0) {
        Log_Output(3, LOGMOD_ST, "st_me_key: key priority [%.32s] is not four fields\n", b->value[0]);
        return -1;
    }
    static const char *const Labels[4] = {"1", "2", "3", "4"};
    static const char *const Keys[4] = {"Key1", "Key2", "Key3", "Key4"};
    StatusLines l{};
    l.count = 4;
    for (int i = 0; i < 4; i++) {
        l.label[i] = Labels[i];
        l.value[i] = "";
    }
    uint32_t bank = GL_NowPage >> 24;
    int m = key_number();
    // The inverted line marks the key being edited, so it needs a page that belongs to a key: page
    // 0x12310000 has bank 0x12, key 3 and low part 0x10000, and passes.
    bool key_page = bank >= 0x11 && bank <= 0x14 && m >= 1 && m <= 4 && (GL_NowPage & 0xFFFFF) <= 0x99999;
    for (int j = 0; j < 4; j++)
        if (pos[j] >= 1 && pos[j] <= 4) {
            // Turns "place of each key" into "key at each place": positions 2, 1, 3, 4 list Key2,
            // Key1, Key3, Key4. A position outside 1 to 4 is skipped and leaves its line empty; if
            // two keys claim one place, the later key is shown.
            l.value[pos[j] - 1] = Keys[j];
            l.invert[pos[j] - 1] = key_page && m == j + 1;
        }
    st_key_prims.values(b, &l);
    return finish(b);
}
