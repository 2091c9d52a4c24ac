// Choosing a button's knob table when the button only carries a number:
// each number has its own way of choosing, from the video format, the screen
// aspect, the effects-processor model, the page's bank and key or what the
// button watches. The tables live with their pages and are looked up by
// name.
#include "qx2/objects/knob_by_number.h"

#include "qx2/objects/nb_registry.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Turns the number a button carries into a knob table name and shows that table in the knob
// column. special_knob asks special_knob_choice, which uses the number as an index into kRules and
// runs the rule found there. The rule reads the button's tally texts and the global settings, and
// writes a name into the shared buffer ChoiceName. Its Pick result then becomes a table name, an
// empty name, no name or the wrong flag. special_knob acts on that: it looks the name up, empties
// the column or leaves it alone. The returned name lives in ChoiceName, so it has to be used
// before the next choice is made.
int GL_ProcKeyRotationEnable[16];
// r_presetcolormix falls back on this text when the button's own tally names neither of the fills
// it knows.
char GL_PstColMixFilStr[64];

namespace {

// What a rule does with the column.
enum Pick { TABLE, NO_CHANGE, BLANK_NO_OWNER, WRONG };

using Rule = Pick (*)(const ButtonEntry *b, const char *base, char *out, size_t n);

// One entry of kRules. base is the part of the name that the variants share, without "nb_"; it is
// null for numbers whose rule returns NO_CHANGE or WRONG without reading it.
struct KnobRule {
    const char *base;
    Rule rule;
};

// Both strings must be non-null, since strcmp does not check. The match is exact and
// case-sensitive, so an unexpected text falls into a rule's last alternative.
bool eq(const char *a, const char *b) { return std::strcmp(a, b) == 0; }
// The text goes straight to strcmp or strtol, so a button must have valid strings in the tally
// positions that the rule for its number reads.
const char *T(const ButtonEntry *b, int i) { return b->tally[i]; }

bool hd() { return SYS_SignalFormat != 0; }
bool wide() { return SYS_ScreenAspect != 0; }

// Writes the finished name and returns TABLE, so a rule can end in a single return. snprintf cuts
// a name that would not fit in n bytes.
Pick name(char *out, size_t n, const char *base, const char *suffix)
{
    std::snprintf(out, n, "nb_%s%s", base, suffix);
    return TABLE;
}
// The type of the last argument picks the overload: numbered variants come here, worded ones go to
// the form above.
Pick name(char *out, size_t n, const char *base, int variant)
{
    std::snprintf(out, n, "nb_%s%d", base, variant);
    return TABLE;
}

// Variant by format alone: 1 for SD, 2 for HD.
int f2() { return hd() ? 2 : 1; }
// Variant by format and aspect: SD 4:3 is 1, SD 16:9 is 2, HD 4:3 is 3 and HD 16:9 is 4.
int f4() { return (hd() ? 3 : 1) + (wide() ? 1 : 0); }
// SD has one table for both aspects. The suffix brings its own underscore, so the base before it
// must not end in one.
const char *f3() { return !hd() ? "_sd" : wide() ? "_hd_16_9" : "_hd_4_3"; }
// Takes the two flags as arguments so that the same wording serves both hd()/wide() and
// swr_hd()/bank_wide().
const char *s4(bool hd_, bool wide_) { return hd_ ? (wide_ ? "hd16_9" : "hd4_3") : (wide_ ? "sd16_9" : "sd4_3"); }

// Bank and key of the page for the switcher-side codes.
int page_bank()
{
    // With no page tree or no first name the bank is 0, the same as for a first name not listed
    // below.
    const char *n1 = GL_NowTree ? GL_NowTree[0] : nullptr;
    if (!n1)
        return 0;
    // The banks do not follow the order of the tests: M/E-2 is 1, M/E-3 is 2 and PGM/PST comes
    // last as 3.
    if (eq(n1, "PGM/PST"))
        return 3;
    if (eq(n1, "M/E-2"))
        return 1;
    if (eq(n1, "M/E-3"))
        return 2;
    return 0;
}
int page_key()
{
    // Element 1 is read without a look at element 0, so a non-null tree needs at least two
    // entries.
    const char *n2 = GL_NowTree ? GL_NowTree[1] : nullptr;
    if (!n2)
        return 0;
    // A key and the DSK of the same number share a slot: "Key3" and "DSK3" both give 2. Other
    // names give 0, the slot of the first key.
    if (eq(n2, "Key2") || eq(n2, "DSK2"))
        return 1;
    if (eq(n2, "Key3") || eq(n2, "DSK3"))
        return 2;
    if (eq(n2, "Key4") || eq(n2, "DSK4"))
        return 3;
    return 0;
}
// Separate from hd(): the rules for the switcher-side codes use this setting, and the two may
// differ.
bool swr_hd() { return SYS_RefSwrSignalFormat != 0; }
bool bank_wide() { return SYS_RefSwrScreenAspect[page_bank()] != 0; }
// Four keys per bank fill the 16 entries. On a page under PGM/PST and DSK2 the index is 3 * 4 + 1
// = 13; the highest possible is 15.
bool rotation() { return GL_ProcKeyRotationEnable[page_bank() * 4 + page_key()] != 0; }

// ---- the rules

Pick r_f2(const ButtonEntry *, const char *base, char *out, size_t n) { return name(out, n, base, f2()); }
Pick r_f3(const ButtonEntry *, const char *base, char *out, size_t n) { return name(out, n, base, f3()); }
Pick r_f4(const ButtonEntry *, const char *base, char *out, size_t n) { return name(out, n, base, f4()); }
// s4 has no leading underscore, so a base used with this rule ends in one.
Pick r_s4(const ButtonEntry *, const char *base, char *out, size_t n) { return name(out, n, base, s4(hd(), wide())); }
Pick r_always(const ButtonEntry *, const char *base, char *out, size_t n) { return name(out, n, base, ""); }
// The number is valid but the column stays as it is, and nothing is logged.
Pick r_none(const ButtonEntry *, const char *, char *, size_t) { return NO_CHANGE; }
// Fills the unused places in kRules, so that such a number is reported and not taken for a table.
Pick r_wrong(const ButtonEntry *, const char *, char *, size_t) { return WRONG; }

// Codes 1 and 4: border and outline.
Pick r_edge3(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    // A pattern fill decides by itself; the other tallies are not looked at.
    if (eq(T(b, 2), "Wipe Pattern") || eq(T(b, 2), "Key Wipe Pattern"))
        return name(out, n, base, "3");
    // The "h" variant needs tally 4 "true" and tally 5 "false" together. With tally 3 "false" as
    // well the suffix is "1h"; with any other text there it is "2h".
    bool h = eq(T(b, 4), "true") && eq(T(b, 5), "false");
    const char *v = eq(T(b, 3), "false") ? (h ? "1h" : "1") : (h ? "2h" : "2");
    return name(out, n, base, v);
}
// Codes 2 and 3: drop border and shadow.
Pick r_edge2(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    bool t3 = eq(T(b, 3), "true");
    // With tallies 4 and 5 both "false" the table is "1", or "1h" when tally 3 is "true".
    if (eq(T(b, 5), "false") && eq(T(b, 4), "false"))
        return name(out, n, base, t3 ? "1h" : "1");
    // At least one of tallies 4 and 5 is not "false" here. "2h" needs tally 4 to be "false", so it
    // is tally 5 that differs in that case.
    return name(out, n, base, t3 && eq(T(b, 4), "false") ? "2h" : "2");
}
Pick r_hv2(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    return name(out, n, base, eq(T(b, 1), "H&V") ? 1 : 2);
}
Pick r_wave_range(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    // H&V uses 1 and 2, everything else 3 and 4, with the higher of each pair for HD.
    return name(out, n, base, (eq(T(b, 1), "H&V") ? 1 : 3) + (hd() ? 1 : 0));
}
Pick r_ripple_form(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    const char *t = T(b, 1);
    // "Both" is tested first, then Radial and Shape share table 2; other texts, Angular among
    // them, get 3.
    return name(out, n, base, eq(t, "Both") ? 1 : (eq(t, "Radial") || eq(t, "Shape")) ? 2 : 3);
}
Pick r_ripple_random(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    return name(out, n, base, eq(T(b, 1), "Shape") ? 2 : 1);
}
Pick r_ripple_position(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    // Shape uses 1 and 2, the other forms 3 and 4; HD adds one, so Shape in HD gives 2.
    return name(out, n, base, (eq(T(b, 1), "Shape") ? 1 : 3) + (hd() ? 1 : 0));
}
Pick r_ripple_range(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    const char *t = T(b, 1);
    if (eq(t, "Radial") || eq(t, "Shape"))
        return name(out, n, base, hd() ? 4 : 3);
    // Angular has a single table for both formats, while the other two groups have an SD and HD
    // pair.
    if (eq(t, "Angular"))
        return name(out, n, base, 5);
    return name(out, n, base, hd() ? 2 : 1);
}
Pick r_ripple_envelope(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    const char *t = T(b, 1);
    return name(out, n, base, (eq(t, "Radial") || eq(t, "Shape")) ? 2 : eq(t, "Angular") ? 3 : 1);
}
Pick r_lens(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    bool bar = eq(T(b, 1), "Bar");
    // The number follows the format and "_h" marks the bar lens, so a bar in HD gives "2_h".
    return name(out, n, base, hd() ? (bar ? "2_h" : "2") : (bar ? "1_h" : "1"));
}
Pick r_hv4(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    const char *t = T(b, 1);
    // Table 4 is the catch-all for texts other than the three named.
    return name(out, n, base, eq(t, "H") ? 1 : eq(t, "V") ? 2 : eq(t, "H&V") ? 3 : 4);
}
Pick r_blind_partition(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    // Only the bar depends on the format, with 1 for SD and 3 for HD; other shapes use 2 in both.
    return name(out, n, base, eq(T(b, 1), "Bar") ? (hd() ? 3 : 1) : 2);
}
bool turn_shape(const char *t)
{
    return eq(t, "Page Turn") || eq(t, "Roll") || eq(t, "Cylinder") || eq(t, "Sphere");
}
Pick r_lightptn_preset(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    int r = special_knob_ref_vqe();
    // Without a reference processor there is no model to go by, and -1 must not reach the index
    // into GL_VqeModel, so the column is left as it is.
    if (r < 0)
        return NO_CHANGE;
    int model = GL_VqeModel[r];
    bool shape = turn_shape(T(b, 3));
    // Models 1 and 2 have their own pair of tables, 3 and 4; the other models use 1 and 2. In both
    // pairs the lower number is for the turning shapes.
    if (model == 1 || model == 2)
        return name(out, n, base, shape ? 3 : 4);
    return name(out, n, base, shape ? 1 : 2);
}
Pick r_mixcolor(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    return name(out, n, base, eq(T(b, 1), "Pattern") ? 1 : 2);
}
Pick r_light_lighting(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    static constexpr const char *kDeformed[] = {
        "Wave", "Mosaic Glass", "Flag", "Twist", "Ripple", "Rings", "Broken Glass", "Flying Bars", "Split Slide",
        "Lens", "Circle", "Panorama", "Page Turn", "Roll", "Cylinder", "Sphere", "Character Trail",
    };
    // Blind counts as deformed only together with Wedge, which is why it is tested here and is not
    // in the list.
    bool deformed = eq(T(b, 2), "Blind") && eq(T(b, 3), "Wedge");
    for (const char *d : kDeformed)
        deformed = deformed || eq(T(b, 2), d);
    // Deformed pictures have one SD table, 7, and two for HD: 5 for 16:9 and 6 for 4:3.
    if (deformed)
        return name(out, n, base, !hd() ? 7 : wide() ? 5 : 6);
    // The numbering differs from f4: HD 16:9 is 1, HD 4:3 is 2, SD 16:9 is 3 and SD 4:3 is 4.
    return name(out, n, base, hd() ? (wide() ? 1 : 2) : (wide() ? 3 : 4));
}
Pick r_masksrc(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    // base ends in the mask number: "ccr_primaryccr_masksrc" + "box1" / "ptn1".
    int num = base[std::strlen(base) - 1] - '0';
    // The precision in %.*s drops the closing digit of base, which is put back after the inserted
    // word: "ccr_primaryccr_masksrc2" with "Box" gives "nb_ccr_primaryccr_masksrcbox2". The base
    // must therefore end in exactly one digit.
    std::snprintf(out, n, "nb_%.*s%s%d", static_cast<int>(std::strlen(base) - 1), base,
                  eq(T(b, 3), "Box") ? "box" : "ptn", num);
    return TABLE;
}
Pick r_lumproc(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    return name(out, n, base, eq(T(b, 4), "Tint") ? "tint" : "cmod");
}
Pick r_videokey(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    // A non-zero model on either processor is enough; it need not be the reference one. The column
    // is then emptied and not kept, so that no knobs of an earlier setting stay on it.
    if ((GL_VqeModel[0] != 0 || GL_VqeModel[1] != 0) && eq(T(b, 1), "true"))
        return BLANK_NO_OWNER;
    return name(out, n, base, "");
}
Pick r_mask_positionsize(const ButtonEntry *, const char *base, char *out, size_t n)
{
    int r = special_knob_ref_vqe();
    // With no reference processor this rule goes on with the model of processor 0, unlike
    // r_lightptn_preset, which gives up.
    int model = GL_VqeModel[r < 0 ? 0 : r];
    // Models 4 and 5 use a second set of four tables: model 4 in HD 16:9 gives 4 + 4 = 8, model 1
    // in the same format gives 4.
    return name(out, n, base, (model == 4 || model == 5 ? 4 : 0) + f4());
}
Pick r_flexshadow(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    // External shifts the choice to tables 5 to 8; without it f4 alone gives 1 to 4.
    return name(out, n, base, (eq(T(b, 1), "External") ? 4 : 0) + f4());
}
// Codes 85, 89, 93: base is "..._lightN_shape_".
Pick r_spot_shape(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    // For light 1 in HD with tally 1 "false" the name ends in "light1_shape_angle2"; any other
    // text there gives "speed2".
    std::snprintf(out, n, "nb_%s%s%d", base, eq(T(b, 1), "false") ? "angle" : "speed", f2());
    return TABLE;
}
// Codes 86, 90, 94: base is "..._lightN_ring_".
Pick r_spot_ring(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    // Two choices meet in one number: Line starts at 3, other modes at 1, and HD adds one.
    int v = (eq(T(b, 2), "Line") ? 3 : 1) + (hd() ? 1 : 0);
    std::snprintf(out, n, "nb_%s%s%d", base, eq(T(b, 1), "false") ? "angle" : "speed", v);
    return TABLE;
}
Pick r_lightptn_plane(const ButtonEntry *, const char *base, char *out, size_t n)
{
    int r = special_knob_ref_vqe();
    if (r < 0)
        return NO_CHANGE;
    return name(out, n, base, (GL_VqeModel[r] == 1 || GL_VqeModel[r] == 2) ? 2 : 1);
}
Pick r_flexshadow_size(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    return name(out, n, base, eq(T(b, 2), "External") ? 2 : 1);
}
// Codes 101 and 102: base is "globaleffect_ch14_shadow_" or
// "globaleffect_ch58_shadow_"; the combine words of channels 1-4 or 5-8
// pick the first or second channel's table.
Pick r_combined_shadow(const ButtonEntry *, const char *base, char *out, size_t n)
{
    bool ch14 = std::strstr(base, "ch14") != nullptr;
    int w = ch14 ? 1 : 5;
    // The second channel is taken when the first word is zero and the next two are not. For
    // channels 5-8 that means words 5, 6 and 7: 0, 1, 1 gives channel 6, while 1, 1, 1 gives
    // channel 5. Word 0 is not read.
    bool second = SYS_CombineCh[w] == 0 && SYS_CombineCh[w + 1] != 0 && SYS_CombineCh[w + 2] != 0;
    int ch = (ch14 ? 1 : 5) + (second ? 1 : 0);
    std::snprintf(out, n, "nb_%sch%dshadow%s", base, ch, f3());
    return TABLE;
}
Pick r_vqewipe_position(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    // strtol gives 0 for a text that is not a number, which lies outside both ranges and so gives
    // "position".
    long v = std::strtol(T(b, 1), nullptr, 10);
    // Both ranges include their ends: 2804 and 2811 choose "position2", 2805 and 2810 do not.
    bool two = (v >= 2801 && v <= 2804) || (v >= 2811 && v <= 2814);
    return name(out, n, base, two ? "position2" : "position");
}
Pick r_resizer(const ButtonEntry *, const char *base, char *out, size_t n)
{
    const char *v;
    // The aspect of the page's bank matters in SD only; in HD the key rotation switch alone
    // decides between "hd" and "hd_ex".
    if (!swr_hd())
        v = bank_wide() ? (rotation() ? "sd16_9_ex" : "sd16_9") : (rotation() ? "sd4_3_ex" : "sd4_3");
    else
        v = rotation() ? "hd_ex" : "hd";
    return name(out, n, base, v);
}
Pick r_swr_f4(const ButtonEntry *, const char *base, char *out, size_t n)
{
    // The same numbering as f4, taken from the reference switcher's format and the aspect of the
    // page's bank.
    return name(out, n, base, (swr_hd() ? 3 : 1) + (bank_wide() ? 1 : 0));
}
Pick r_swr_s4(const ButtonEntry *, const char *base, char *out, size_t n)
{
    return name(out, n, base, s4(swr_hd(), bank_wide()));
}
Pick r_prockey_border(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    std::snprintf(out, n, "nb_%s%s%s", base, s4(swr_hd(), bank_wide()),
                  eq(T(b, 2), "Beveled Light Edge") ? "_2" : "");
    return TABLE;
}
Pick r_bordersoft(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    return name(out, n, base, eq(T(b, 3), "Flat Color") ? 1 : 2);
}
Pick r_releif(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    return name(out, n, base, eq(T(b, 2), "true") ? "releif" : "mosaic");
}
Pick r_presetcolormix(const ButtonEntry *b, const char *base, char *out, size_t n)
{
    // The order matters: the button's own text is tried first, and the global fill text counts
    // only when that is neither of the two known fills.
    const char *const tests[2] = {T(b, 1), GL_PstColMixFilStr};
    for (const char *t : tests) {
        if (eq(t, "Flat Color"))
            return name(out, n, base, "");
        if (eq(t, "Util2 Bus"))
            return name(out, n, base, "_rate");
    }
    // Neither text is a known fill, so the column is emptied.
    return BLANK_NO_OWNER;
}
Pick r_multi(const ButtonEntry *, const char *base, char *out, size_t n)
{
    return name(out, n, base, SYS_RefSwrType == 256 ? "multi_e" : "multi");
}
Pick r_s4_short(const ButtonEntry *, const char *base, char *out, size_t n)
{
    // Same choice as s4, but these table names are spelled without the inner underscore, as in
    // "hd169".
    return name(out, n, base, hd() ? (wide() ? "hd169" : "hd43") : (wide() ? "sd169" : "sd43"));
}
Pick r_f3_dp(const ButtonEntry *, const char *base, char *out, size_t n)
{
    std::snprintf(out, n, "nb_%s%s_dp", base, f3());
    return TABLE;
}

// The compiler joins adjacent string literals, so NL "lens_position" is one base name in the
// table.
#define NL "vqe_nonlinear_type_"
#define SPOT "vqe_lighttrail_spotlighting_"

// Indexed by the button's number; 0 and numbers nobody uses are wrong.
constexpr KnobRule kRules[127] = {
    /* 0 */ {nullptr, r_wrong},
    /* 1 */ {"me_key_edge_edge_border", r_edge3},
    /* 2 */ {"me_key_edge_edge_dropborder", r_edge2},
    /* 3 */ {"me_key_edge_edge_shadow", r_edge2},
    /* 4 */ {"me_key_edge_edge_outline", r_edge3},
    /* 5 */ {"vqe_edge_bordercrop_border", r_f4},
    /* 6 */ {"vqe_edge_bordercrop_crop", r_f4},
    /* 7 */ {"vqe_vidmod_multimove_multimove", r_f4},
    /* 8 */ {NL "wave_mode_hv", r_f2},
    /* 9 */ {NL "wave_mode_size", r_f2},
    /* 10 */ {NL "wave_form", r_hv2},
    /* 11 */ {NL "wave_random", r_hv2},
    /* 12 */ {NL "wave_range", r_wave_range},
    /* 13 */ {NL "wave_rangeenvelope", r_hv2},
    /* 14 */ {NL "mosaicglass_mosaicglass", r_f2},
    /* 15 */ {NL "mosaicglass_range", r_f2},
    /* 16 */ {NL "flag_flag", r_f2},
    /* 17 */ {NL "flag_range", r_f2},
    /* 18 */ {NL "ripple_mode_radial", r_f2},
    /* 19 */ {NL "ripple_mode_both", r_f2},
    /* 20 */ {NL "ripple_mode_shape", r_f2},
    /* 21 */ {NL "ripple_form", r_ripple_form},
    /* 22 */ {NL "ripple_random", r_ripple_random},
    /* 23 */ {NL "ripple_position", r_ripple_position},
    /* 24 */ {NL "ripple_range", r_ripple_range},
    /* 25 */ {NL "ripple_rangeenvelope", r_ripple_envelope},
    /* 26 */ {NL "multimirror_multimirror", r_f2},
    /* 27 */ {NL "kaleidoscope_kaleidoscope", r_f2},
    /* 28 */ {NL "kaleidoscope_position", r_f2},
    /* 29 */ {NL "lens_position", r_lens},
    /* 30 */ {NL "swirl_position", r_f2},
    /* 31 */ {NL "charatrail_charatrail", r_f2},
    /* 32 */ {NL "splitslide_position", r_f2},
    /* 33 */ {NL "multimirror_position", r_f2},
    /* 34 */ {"globaleffect_ch14_brick_sideh_crop", r_f4},
    /* 35 */ {"globaleffect_ch14_brick_sideh_compress", r_f4},
    /* 36 */ {"globaleffect_ch14_brick_sidev_crop", r_f4},
    /* 37 */ {"globaleffect_ch14_brick_sidev_compress", r_f4},
    /* 38 */ {"globaleffect_ch58_brick_sideh_crop", r_f4},
    /* 39 */ {"globaleffect_ch58_brick_sideh_compress", r_f4},
    /* 40 */ {"globaleffect_ch58_brick_sidev_crop", r_f4},
    /* 41 */ {"globaleffect_ch58_brick_sidev_compress", r_f4},
    /* 42 */ {nullptr, r_none},
    /* 43 */ {NL "pageturn_pageturn", r_hv4},
    /* 44 */ {NL "brokenglass_position", r_f2},
    /* 45 */ {NL "blind_position", r_f2},
    /* 46 */ {NL "split_position", r_f2},
    /* 47 */ {NL "mirror_position", r_f2},
    /* 48 */ {NL "panorama_panorama", r_f2},
    /* 49 */ {NL "explosion_position", r_f2},
    /* 50 */ {NL "melt_border", r_f2},
    /* 51 */ {NL "twist_twist", r_f2},
    /* 52 */ {NL "rings_position", r_f2},
    /* 53 */ {NL "roll_roll", r_hv4},
    /* 54 */ {NL "blind_partition", r_blind_partition},
    /* 55 */ {"vqe_lighttrail_lighting_lightptn_preset", r_lightptn_preset},
    /* 56 */ {nullptr, r_wrong},
    /* 57 */ {"me_wipe_edgedir_matteadj_edgematte_mixcolor", r_mixcolor},
    /* 58 */ {"vqe_edge_bevelededge_", r_s4},
    /* 59 */ {"vqe_light_lighting", r_light_lighting},
    /* 60 */ {"ccr_primaryccr_masksrc1", r_masksrc},
    /* 61 */ {"ccr_primaryccr_masksrc2", r_masksrc},
    /* 62 */ {"ccr_lumproc_lumprocadj_dark", r_lumproc},
    /* 63 */ {"ccr_lumproc_lumprocadj_mid", r_lumproc},
    /* 64 */ {"ccr_lumproc_lumprocadj_bright", r_lumproc},
    /* 65 */ {"vqe_inout_videokey_frontkey", r_videokey},
    /* 66 */ {"vqe_inout_videokey_backkey", r_videokey},
    /* 67 */ {"globaleffect_ch14_brick_brick", r_f2},
    /* 68 */ {"globaleffect_ch14_shadow_ch1shadow", r_f3},
    /* 69 */ {"globaleffect_ch14_shadow_ch2shadow", r_f3},
    /* 70 */ {"globaleffect_ch14_shadow_ch3shadow", r_f3},
    /* 71 */ {"globaleffect_ch58_brick_brick", r_f2},
    /* 72 */ {"globaleffect_ch58_shadow_ch5shadow", r_f3},
    /* 73 */ {"globaleffect_ch58_shadow_ch6shadow", r_f3},
    /* 74 */ {"globaleffect_ch58_shadow_ch7shadow", r_f3},
    /* 75 */ {"vqe_videomodify_mask_positionsize", r_mask_positionsize},
    /* 76 */ {SPOT "surfaceselect_texture", r_f2},
    /* 77 */ {"vqe_edge_artedge", r_f4},
    /* 78 */ {"vqe_edge_artedge_position", r_f4},
    /* 79 */ {"vqe_edge_artedge_source_gradationmatte", r_f4},
    /* 80 */ {"vqe_edge_artedge_source_rainbowgradation", r_f4},
    /* 81 */ {"vqe_edge_flexshadow", r_flexshadow},
    /* 82 */ {"vqe_edge_flexshadow_axisloc", r_f4},
    /* 83 */ {SPOT "light1_spotmode_point", r_f2},
    /* 84 */ {SPOT "light1_spotmode_line", r_f2},
    /* 85 */ {SPOT "light1_shape_", r_spot_shape},
    /* 86 */ {SPOT "light1_ring_", r_spot_ring},
    /* 87 */ {SPOT "light2_spotmode_point", r_f2},
    /* 88 */ {SPOT "light2_spotmode_line", r_f2},
    /* 89 */ {SPOT "light2_shape_", r_spot_shape},
    /* 90 */ {SPOT "light2_ring_", r_spot_ring},
    /* 91 */ {SPOT "light3_spotmode_point", r_f2},
    /* 92 */ {SPOT "light3_spotmode_line", r_f2},
    /* 93 */ {SPOT "light3_shape_", r_spot_shape},
    /* 94 */ {SPOT "light3_ring_", r_spot_ring},
    /* 95 */ {"vqe_lighttrail_lighting_lightptn_plane", r_lightptn_plane},
    /* 96 */ {"vqe_lighttrail_lighting_lightptn_bar", r_lightptn_plane},
    /* 97 */ {"vqe_edge_flexshadow_size", r_flexshadow_size},
    /* 98 */ {"vqe_lighttrail_lighting_barlightmode", r_f4},
    /* 99 */ {"vqe_edge_wipecrop_positionsize", r_f4},
    /* 100 */ {"vqe_edge_colormix_positionsize", r_f4},
    /* 101 */ {"globaleffect_ch14_shadow_", r_combined_shadow},
    /* 102 */ {"globaleffect_ch58_shadow_", r_combined_shadow},
    /* 103 */ {nullptr, r_wrong},
    /* 104 */ {"me_vqewipe_modify_position_", r_vqewipe_position},
    /* 105 */ {"me_key_prockey_resizer_", r_resizer},
    /* 106 */ {"me_key_prockey_bordercrop_crop", r_swr_f4},
    /* 107 */ {"me_key_prockey_bordercrop_border_", r_prockey_border},
    /* 108 */ {"me_key_prockey_bordercrop_bordersoft", r_bordersoft},
    /* 109 */ {"me_key_prockey_enhancedeffect_dropshadow_", r_swr_s4},
    /* 110 */ {"me_key_prockey_enhancedeffect_", r_releif},
    /* 111 */ {"me_key_prockey_mask_boxcircle_", r_swr_s4},
    /* 112 */ {"me_misc_trans_transtype_presetcolormix", r_presetcolormix},
    /* 113 */ {"me_wipe_mainmodify_", r_multi},
    /* 114 */ {"vqe_edge_flexshadow_dropshadow_", r_s4_short},
    /* 115 */ {"globaleffect_ch12_shadow_ch1shadow", r_f3_dp},
    /* 116 */ {"globaleffect_ch34_shadow_ch1shadow", r_f3_dp},
    /* 117 */ {"globaleffect_ch56_shadow_ch1shadow", r_f3_dp},
    /* 118 */ {"globaleffect_ch78_shadow_ch1shadow", r_f3_dp},
    /* 119 */ {NL "split_mode_single", r_always},
    /* 120 */ {NL "split_mode_double", r_always},
    /* 121 */ {NL "splitslide_splitslide", r_always},
    /* 122 */ {nullptr, r_wrong},
    /* 123 */ {"globaleffect_ch12_3Dmode_parallax", r_always},
    /* 124 */ {"globaleffect_ch56_3Dmode_parallax", r_always},
    /* 125 */ {"globaleffect_ch12_3Dmode_disparity", r_always},
    /* 126 */ {"globaleffect_ch56_3Dmode_disparity", r_always},
};

#undef NL
#undef SPOT

// SpecialKnobChoice::table points here. It outlives the call that fills it, but the next choice
// for a valid number clears it.
char ChoiceName[160];

} // namespace

int special_knob_ref_vqe()
{
    // The low four bits win when both groups are set: 0x11 gives 0, 0x20 gives 1. Bits above the
    // lowest eight are ignored.
    if (SYS_VQEReference & 0x0F)
        return 0;
    if (SYS_VQEReference & 0xF0)
        return 1;
    return -1;
}

// Leaves the knob column untouched, so the choice can be asked for without showing it.
SpecialKnobChoice special_knob_choice(const ButtonEntry *b)
{
    SpecialKnobChoice c{nullptr, b ? b->caption : nullptr, 0, 0};
    // Keeps the index inside the 127 entries of kRules. The range is tested before the cast, so no
    // value that an int cannot hold gets that far.
    if (!b || b->knob < 1 || b->knob > 126) {
        c.wrong = 1;
        return c;
    }
    int code = static_cast<int>(b->knob);
    const KnobRule &r = kRules[code];
    ChoiceName[0] = 0;
    switch (r.rule(b, r.base, ChoiceName, sizeof ChoiceName)) {
    case TABLE: c.table = ChoiceName; break;
    // An empty string is not the same as null here: "" asks special_knob to empty the column, null
    // to leave it.
    case BLANK_NO_OWNER: c.table = ""; break;
    case NO_CHANGE: break;
    case WRONG: c.wrong = 1; break;
    }
    // The last four numbers replace the caption with a fixed title: 123 and 124 are "Parallax",
    // 125 and 126 "Disparity". They also ask for NB_Create_NoAdd.
    if (code >= 123) {
        c.title = code <= 124 ? "Parallax" : "Disparity";
        c.no_add = 1;
    }
    return c;
}

// Returns 0 on every path; a wrong number or a missing table shows only in the log.
int special_knob(ButtonEntry *b)
{
    SpecialKnobChoice c = special_knob_choice(b);
    if (c.wrong) {
        Log_Output(9, LOGMOD_BT, "!!! Wrong special_knob(xxx) !!!");
        return 0;
    }
    // This test has to precede the one on c.table[0], which would otherwise read through null.
    if (!c.table)
        return 0;
    if (!c.table[0]) {
        NB_CreateBlank();
        // Gives up the knob assignment along with the knobs, which the branch for an unknown table
        // does not do.
        BT_SetKnobAssign(-1);
        return 0;
    }
    const KnobDef *table = NB_TableByName(c.table);
    if (!table) {
        // The page area that owns the table has not added it: the knobs of
        // the table shown before belong to another setting, so show none.
        Log_Output(9, LOGMOD_BT, "special_knob(%d): no knob table %s", static_cast<int>(b->knob), c.table);
        NB_CreateBlank();
        return 0;
    }
    // The two calls take the title differently: NB_Create wants it as an integer, hence the cast.
    if (c.no_add)
        NB_Create_NoAdd(table, c.title);
    else
        NB_Create(table, reinterpret_cast<intptr_t>(c.title));
    return 0;
}
