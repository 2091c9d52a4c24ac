// Non-linear type parameter pages: tables and the shared page object.
#include "qx2/objects/bt_variants.h"
#include "qx2/pages/vqe/vqe_nonlinear.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/nonlinear_page_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The name of a knob table of these pages, from the named list.
std::string knob_name(const KnobDef *t)
{
    // The table is found by address, not by content. nb_vqe_nonlinear_type_pageturn_backvideo_flat
    // and nb_vqe_nonlinear_type_roll_backvideo_flat have the same rows, yet they come out under
    // their own names because they are separate arrays. This is also why the Cylinder and Sphere
    // buttons print the Page Turn names: they point at the Page Turn tables. The list ends at the
    // entry whose name is null.
    for (const NamedKnobTable *n = vqe_nonlinear_knob_tables; n->name; n++)
        if (n->table == t)
            return n->name;
    // No expected row holds a question mark, so a button that points at a table absent from the
    // named list shows up as a row mismatch instead of stopping the test.
    return "?";
}

// Names the select functions that an expected row must spell out. Anything else gives empty text,
// the standard function and an unknown one alike, so the text alone cannot tell those two apart.
// ButtonTablesRowByRow uses the empty result as its cue to compare the pointer with bt_sel_normal.
// A further variant needs its own branch here before a row can name it.
const char *fn_name(BtSelFn s)
{
    if (s == bt_sel_pageturn_splitmode)
        return "bt_sel_pageturn_splitmode";
    if (s == bt_sel_roll_splitmode)
        return "bt_sel_roll_splitmode";
    return "";
}

// Overload for tally functions; the type of the pointer passed decides which of the two is called.
// Only the Corner Pinning rows are printed through this one, since the type tables are read with
// the select function in the last field.
const char *fn_name(BtTlyFn t)
{
    if (t == bt_tly_corner_pinning)
        return "bt_tly_corner_pinning";
    return "";
}

// A button row as "id|caption|group|type|commands;...|knob|extra", the
// commands up to the last one given (a missing command empty), the knob
// empty (none), -1, a special code or the table's name, extra the select
// function (sel) or the tally function (tally) when not the standard one.
std::string row_text(const ButtonDef &d, bool tally)
{
    // A null caption or group becomes an empty field, so the separators stay in place and the
    // fields keep their positions. Wave's first row has no group and reads "17|Wave||3|...". Null
    // and empty text look the same in the result.
    std::string r = std::to_string(d.id) + "|" + (d.caption ? d.caption : "") + "|" + (d.group ? d.group : "") + "|" +
                    std::to_string(d.type) + "|";
    // Stays at -1 when no command slot is set; the joining loop then does not run and the command
    // field is empty.
    int last = -1;
    // All eight slots are scanned rather than stopping at the first null, because a gap may come
    // before used slots. Wave's Form row has nothing in slot 0 but commands in slots 1 and 2, so
    // last becomes 2.
    for (int k = 0; k < 8; k++)
        if (d.command[k])
            last = k;
    // The separator goes before every slot but the first, and a gap still gets its own. With last
    // at 2 and slot 0 missing, the field starts with a semicolon, as in ";~@Mode#;VQE@Non
    // Linear@Type#!Wave". The position of a command within its row is therefore part of what is
    // compared.
    for (int k = 0; k <= last; k++)
        r += std::string(k ? ";" : "") + (d.command[k] ? d.command[k] : "");
    r += "|";
    // One integer field carries three kinds of value: nothing (0), a plain number (-1 or 1 to
    // 255), or the address of a knob table. The numbers have to be sorted out before the cast, or
    // a code such as 119 would be looked up as an address. The address is only compared in
    // knob_name and never read through, so an unexpected value cannot crash the test here.
    if (d.knob == -1 || (d.knob >= 1 && d.knob <= 255))
        r += std::to_string(d.knob);
    else if (d.knob)
        r += knob_name(reinterpret_cast<const KnobDef *>(d.knob));
    r += "|";
    // Only one of the two callbacks fits in the text. The caller picks which, and has to check the
    // other one by pointer.
    r += tally ? fn_name(d.tally_cb) : fn_name(d.select_cb);
    return r;
}

// Prints a knob limit the way the expected rows spell it. The %g format keeps six significant
// digits and drops trailing zeros, so 6 gives "6", -8 gives "-8" and 359.99 stays "359.99" even if
// it was stored in single precision. std::to_string would give "6.000000" and match none of the
// rows.
std::string num(double v)
{
    // Six significant digits with a sign and an exponent take well under 32 characters, so no
    // number is cut short.
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    // The return type is std::string, so the characters are copied before the local buffer goes
    // away.
    return b;
}

// Writes a knob as "id|caption|format|first|second|command". The two limits keep the table's order
// and are not sorted: the Hue knobs run from 359.99 down to 0 and read "359.99|0". The caption is
// used unchecked and so must be set, while a missing command becomes an empty last field.
std::string knob_text(const KnobDef &k)
{
    return std::to_string(k.id) + "|" + k.caption + "|" + std::to_string(k.format) + "|" + num(k.first) + "|" +
           num(k.second) + "|" + (k.command ? k.command : "");
}

// The expected content of one table, used for buttons and knobs alike. The rows are in the exact
// form that row_text or knob_text produces, so a change to either format means changing the
// expected rows with it.
struct Table {
    // The key to the real table: looked up in kButtons for buttons and in
    // vqe_nonlinear_knob_tables for knobs. It must match the name there letter for letter.
    const char *name;
    // The rows in table order, without the terminating row, since the loops that collect the
    // actual rows stop before it.
    Lines rows;
};

// The button tables of the parameter pages, row by row as the pages list
// them.
const Table kButtonTables[] = {
    {"bt_vqe_nonlinear_type_wave", {
        "17|Wave||3|VQE@Non Linear@Type#Wave||",
        "18|H&V|Mode|2|~@Mode#H&V;VQE@Non Linear@Type#!Wave|8|",
        "19|Size|Mode|2|~@Mode#Size;VQE@Non Linear@Type#!Wave|9|",
        "20|Lock||1|~@Lock#*;VQE@Non Linear@Type#!Wave||",
        "33|Form||7|;~@Mode#;VQE@Non Linear@Type#!Wave|10|",
        "34|Random||1|~@Random#*;~@Mode#;VQE@Non Linear@Type#!Wave|11|",
        "49|Range||1|~@Range#*;~@Mode#;VQE@Non Linear@Type#!Wave|12|",
        "50|Range\nEnvelope||1|~@Range Envelope#*;~@Mode#;VQE@Non Linear@Type#!Wave|13|",
        "51|Range\nRev H||1|~@Range Rev H#*;VQE@Non Linear@Type#!Wave||",
        "52|Range\nRev V||1|~@Range Rev V#*;VQE@Non Linear@Type#!Wave||",
    }},
    {"bt_vqe_nonlinear_type_mosaicglass", {
        "17|Mosaic\nGlass||3|VQE@Non Linear@Type#Mosaic Glass|14|",
        "18|Lock||1|~@Lock#*;VQE@Non Linear@Type#!Mosaic Glass||",
        "33|Form||7|;VQE@Non Linear@Type#!Mosaic Glass|nb_vqe_nonlinear_type_mosaicglass_form|",
        "34|Random||1|~@Random#*;VQE@Non Linear@Type#!Mosaic Glass|nb_vqe_nonlinear_type_mosaicglass_random|",
        "49|Range||1|~@Range#*;VQE@Non Linear@Type#!Mosaic Glass|15|",
        "50|Range\nEnvelope||1|~@Range Envelope#*;VQE@Non Linear@Type#!Mosaic Glass|nb_vqe_nonlinear_type_mosaicglass_rangeenvelope|",
        "51|Range\nRev H||1|~@Range Rev H#*;VQE@Non Linear@Type#!Mosaic Glass||",
        "52|Range\nRev V||1|~@Range Rev V#*;VQE@Non Linear@Type#!Mosaic Glass||",
    }},
    {"bt_vqe_nonlinear_type_flag", {
        "17|Flag||3|VQE@Non Linear@Type#Flag|16|",
        "18|Lock||1|~@Lock#*;VQE@Non Linear@Type#!Flag||",
        "33|Form||7|;VQE@Non Linear@Type#!Flag|nb_vqe_nonlinear_type_flag_form|",
        "34|Random||1|~@Random#*;VQE@Non Linear@Type#!Flag|nb_vqe_nonlinear_type_flag_random|",
        "49|Range||1|~@Range#*;VQE@Non Linear@Type#!Flag|17|",
        "50|Range\nEnvelope||1|~@Range Envelope#*;VQE@Non Linear@Type#!Flag|nb_vqe_nonlinear_type_flag_rangeenvelope|",
        "51|Range\nRev||1|~@Range Rev#*;VQE@Non Linear@Type#!Flag||",
    }},
    {"bt_vqe_nonlinear_type_twist", {
        "17|Twist||3|VQE@Non Linear@Type#Twist|51|",
        "18|Lock||1|~@Lock#*;VQE@Non Linear@Type#!Twist||",
        "33|Form||7|;VQE@Non Linear@Type#!Twist|nb_vqe_nonlinear_type_twist_form|",
    }},
    {"bt_vqe_nonlinear_type_ripple", {
        "17|Ripple||3|VQE@Non Linear@Type#Ripple||",
        "18|Radial|Mode|2|~@Mode#Radial;VQE@Non Linear@Type#!Ripple|18|",
        "19|Angular|Mode|2|~@Mode#Angular;VQE@Non Linear@Type#!Ripple|nb_vqe_nonlinear_type_ripple_mode_angular|",
        "20|Both|Mode|2|~@Mode#Both;VQE@Non Linear@Type#!Ripple|19|",
        "21|Shape|Mode|2|~@Mode#Shape;VQE@Non Linear@Type#!Ripple|20|",
        "22|Lock||1|~@Lock#*;VQE@Non Linear@Type#!Ripple||",
        "33|Form||7|;~@Mode#;VQE@Non Linear@Type#!Ripple|21|",
        "34|Random||1|~@Random#*;~@Mode#;VQE@Non Linear@Type#!Ripple|22|",
        "35|Plus Only||1|~@Plus Only#*;VQE@Non Linear@Type#!Ripple||",
        "36|Position||7|;~@Mode#;VQE@Non Linear@Type#!Ripple|23|",
        "49|Range||1|~@Range#*;~@Mode#;VQE@Non Linear@Type#!Ripple|24|",
        "50|Range\nEnvelope||1|~@Range Envelope#*;~@Mode#;VQE@Non Linear@Type#!Ripple|25|",
        "51|Range\nRev R||1|~@Range Rev R#*;VQE@Non Linear@Type#!Ripple||",
        "52|Range\nRev A||1|~@Range Rev A#*;VQE@Non Linear@Type#!Ripple||",
    }},
    {"bt_vqe_nonlinear_type_rings", {
        "17|Rings||3|VQE@Non Linear@Type#Rings||",
        "18|Pixel||1|~@Pixel#*;VQE@Non Linear@Type#!Rings|nb_vqe_nonlinear_type_rings_pixel|",
        "19|Position||7|;VQE@Non Linear@Type#!Rings|52|",
        "33|Transition||7|;VQE@Non Linear@Type#!Rings|nb_vqe_nonlinear_type_rings_transition|",
        "34|Partition||7|;VQE@Non Linear@Type#!Rings|nb_vqe_nonlinear_type_rings_partition|",
    }},
    {"bt_vqe_nonlinear_type_brokenglass", {
        "17|Broken\nGlass||3|VQE@Non Linear@Type#Broken Glass||",
        "18|Pixel||1|~@Pixel#*;VQE@Non Linear@Type#!Broken Glass|nb_vqe_nonlinear_type_brokenglass_pixel|",
        "19|Position||7|;VQE@Non Linear@Type#!Broken Glass|44|",
        "33|Transition||7|;VQE@Non Linear@Type#!Broken Glass|nb_vqe_nonlinear_type_brokenglass_transition|",
        "34|Partition||7|;VQE@Non Linear@Type#!Broken Glass|nb_vqe_nonlinear_type_brokenglass_partition|",
        "35|Direction||1|~@Direction#*;VQE@Non Linear@Type#!Broken Glass||",
    }},
    {"bt_vqe_nonlinear_type_flyingbars", {
        "17|Flying\nBars||3|VQE@Non Linear@Type#Flying Bars||",
        "33|Transition||7|;VQE@Non Linear@Type#!Flying Bars|nb_vqe_nonlinear_type_flyingbars_transition|",
        "34|Partition||7|;VQE@Non Linear@Type#!Flying Bars|nb_vqe_nonlinear_type_flyingbars_partition|",
    }},
    {"bt_vqe_nonlinear_type_blind", {
        "17|Blind||3|VQE@Non Linear@Type#Blind||",
        "18|Bar|Mode|2|~@Mode#Bar;VQE@Non Linear@Type#!Blind||",
        "19|Wedge|Mode|2|~@Mode#Wedge;VQE@Non Linear@Type#!Blind||",
        "20|Position||7|;~@Mode#Bar;VQE@Non Linear@Type#!Blind|45|",
        "33|Transition||7|;VQE@Non Linear@Type#!Blind|nb_vqe_nonlinear_type_blind_transition|",
        "34|Partition||7|;~@Mode#;VQE@Non Linear@Type#!Blind|54|",
    }},
    {"bt_vqe_nonlinear_type_split", {
        "17|Split||3|VQE@Non Linear@Type#Split||",
        "18|Single|Mode|2|~@Mode#Single;VQE@Non Linear@Type#!Split|119|",
        "19|Double|Mode|2|~@Mode#Double;VQE@Non Linear@Type#!Split|120|",
        "20|Position||7|;VQE@Non Linear@Type#!Split|46|",
    }},
    {"bt_vqe_nonlinear_type_splitslide", {
        "17|Split Slide||3|VQE@Non Linear@Type#Split Slide|121|",
        "18|Position||7|;VQE@Non Linear@Type#!Split Slide|32|",
    }},
    {"bt_vqe_nonlinear_type_mirror", {
        "17|Mirror||3|VQE@Non Linear@Type#Mirror||",
        "18|Position||7|;VQE@Non Linear@Type#!Mirror|47|",
        "33|Left to\nRight||1|~@Left to Right#*;VQE@Non Linear@Type#!Mirror||",
        "34|Right to\nLeft||1|~@Right to Left#*;VQE@Non Linear@Type#!Mirror||",
        "35|Top to\nBottom||1|~@Top to Bottom#*;VQE@Non Linear@Type#!Mirror||",
        "36|Bottom to\nTop||1|~@Bottom to Top#*;VQE@Non Linear@Type#!Mirror||",
    }},
    {"bt_vqe_nonlinear_type_multimirror", {
        "17|Multi\nMirror||3|VQE@Non Linear@Type#Multi Mirror|26|",
        "18|Position||7|;VQE@Non Linear@Type#!Multi Mirror|33|",
    }},
    {"bt_vqe_nonlinear_type_kaleidoscope", {
        "17|Kaleido\n-Scope||3|VQE@Non Linear@Type#Kaleidoscope|27|",
        "18|Position||7|;VQE@Non Linear@Type#!Kaleidoscope|28|",
        "33|Cyclic||1|~@Cyclic#*;VQE@Non Linear@Type#!Kaleidoscope||",
        "34|Mirror H||1|~@Mirror H#*;VQE@Non Linear@Type#!Kaleidoscope||",
        "35|Mirror V||1|~@Mirror V#*;VQE@Non Linear@Type#!Kaleidoscope||",
    }},
    {"bt_vqe_nonlinear_type_lens", {
        "17|Lens||3|VQE@Non Linear@Type#Lens||",
        "18|Lens Only||1|~@Lens Only#*;VQE@Non Linear@Type#!Lens||",
        "19|Position||7|;~@Mode#;VQE@Non Linear@Type#!Lens|29|",
        "33|Circle|Mode|2|~@Mode#Circle;VQE@Non Linear@Type#!Lens|nb_vqe_nonlinear_type_lens_mode_circle|",
        "34|Rectangle|Mode|2|~@Mode#Rectangle;VQE@Non Linear@Type#!Lens|nb_vqe_nonlinear_type_lens_mode_rectangle|",
        "35|Star|Mode|2|~@Mode#Star;VQE@Non Linear@Type#!Lens|nb_vqe_nonlinear_type_lens_mode_star|",
        "36|Heart|Mode|2|~@Mode#Heart;VQE@Non Linear@Type#!Lens|nb_vqe_nonlinear_type_lens_mode_heart|",
        "37|Bar|Mode|2|~@Mode#Bar;VQE@Non Linear@Type#!Lens|nb_vqe_nonlinear_type_lens_mode_bar|",
        "38|Cross|Mode|2|~@Mode#Cross;VQE@Non Linear@Type#!Lens|nb_vqe_nonlinear_type_lens_mode_cross|",
    }},
    {"bt_vqe_nonlinear_type_circle", {
        "17|Circle||3|VQE@Non Linear@Type#Circle|nb_vqe_nonlinear_type_circle_circle|",
        "33|Mod V||1|~@Mod V#*;VQE@Non Linear@Type#!Circle||",
    }},
    {"bt_vqe_nonlinear_type_panorama", {
        "17|Panorama||3|VQE@Non Linear@Type#Panorama|48|",
    }},
    {"bt_vqe_nonlinear_type_pageturn", {
        "17|Page Turn||3|VQE@Non Linear@Type#Page Turn;~@Split Mode#|43|",
        "18|H&V|Split Mode|3|~@Split Mode#H&V;VQE@Non Linear@Type#!Page Turn||bt_sel_pageturn_splitmode",
        "19|H|Split Mode|3|~@Split Mode#H;VQE@Non Linear@Type#!Page Turn||bt_sel_pageturn_splitmode",
        "20|V|Split Mode|3|~@Split Mode#V;VQE@Non Linear@Type#!Page Turn||bt_sel_pageturn_splitmode",
        "33|Self|Back Video|2|~@Back Video#Self;VQE@Non Linear@Type#!Page Turn||",
        "34|Flat|Back Video|2|~@Back Video#Flat;VQE@Non Linear@Type#!Page Turn|nb_vqe_nonlinear_type_pageturn_backvideo_flat|",
        "35|Hue\nRotation|Back Video|2|~@Back Video#Hue Rotation;VQE@Non Linear@Type#!Page Turn|nb_vqe_nonlinear_type_pageturn_backvideo_huerotation|",
        "36|2nd Ch|Back Video|2|~@Back Video#2nd Ch;VQE@Non Linear@Type#!Page Turn||",
    }},
    {"bt_vqe_nonlinear_type_roll", {
        "17|Roll||3|VQE@Non Linear@Type#Roll;~@Split Mode#|53|",
        "18|H&V|Split Mode|3|~@Split Mode#H&V;VQE@Non Linear@Type#!Roll||bt_sel_roll_splitmode",
        "19|H|Split Mode|3|~@Split Mode#H;VQE@Non Linear@Type#!Roll||bt_sel_roll_splitmode",
        "20|V|Split Mode|3|~@Split Mode#V;VQE@Non Linear@Type#!Roll||bt_sel_roll_splitmode",
        "33|Self|Back Video|2|~@Back Video#Self;VQE@Non Linear@Type#!Roll||",
        "34|Flat|Back Video|2|~@Back Video#Flat;VQE@Non Linear@Type#!Roll|nb_vqe_nonlinear_type_roll_backvideo_flat|",
        "35|Hue\nRotation|Back Video|2|~@Back Video#Hue Rotation;VQE@Non Linear@Type#!Roll|nb_vqe_nonlinear_type_roll_backvideo_huerotation|",
        "36|2nd Ch|Back Video|2|~@Back Video#2nd Ch;VQE@Non Linear@Type#!Roll||",
    }},
    {"bt_vqe_nonlinear_type_cylinder", {
        "17|Cylinder||3|VQE@Non Linear@Type#Cylinder|nb_vqe_nonlinear_type_cylinder_cylinder|",
        "33|Self|Back Video|2|~@Back Video#Self;VQE@Non Linear@Type#!Cylinder||",
        "34|Flat|Back Video|2|~@Back Video#Flat;VQE@Non Linear@Type#!Cylinder|nb_vqe_nonlinear_type_pageturn_backvideo_flat|",
        "35|Hue\nRotation|Back Video|2|~@Back Video#Hue Rotation;VQE@Non Linear@Type#!Cylinder|nb_vqe_nonlinear_type_pageturn_backvideo_huerotation|",
        "36|2nd Ch|Back Video|2|~@Back Video#2nd Ch;VQE@Non Linear@Type#!Cylinder||",
    }},
    {"bt_vqe_nonlinear_type_sphere", {
        "17|Sphere||3|VQE@Non Linear@Type#Sphere|nb_vqe_nonlinear_type_sphere_sphere|",
        "33|Self|Back Video|2|~@Back Video#Self;VQE@Non Linear@Type#!Sphere||",
        "34|Flat|Back Video|2|~@Back Video#Flat;VQE@Non Linear@Type#!Sphere|nb_vqe_nonlinear_type_pageturn_backvideo_flat|",
        "35|Hue\nRotation|Back Video|2|~@Back Video#Hue Rotation;VQE@Non Linear@Type#!Sphere|nb_vqe_nonlinear_type_pageturn_backvideo_huerotation|",
        "36|2nd Ch|Back Video|2|~@Back Video#2nd Ch;VQE@Non Linear@Type#!Sphere||",
    }},
    {"bt_vqe_nonlinear_type_explosion", {
        "17|Explosion||3|VQE@Non Linear@Type#Explosion||",
        "18|Pixel||1|~@Pixel#*;VQE@Non Linear@Type#!Explosion|nb_vqe_nonlinear_type_explosion_pixel|",
        "19|Position||7|;VQE@Non Linear@Type#!Explosion|49|",
        "33|Circle|Mode|2|~@Mode#Circle;VQE@Non Linear@Type#!Explosion|nb_vqe_nonlinear_type_explosion_mode_circle|",
        "34|Rectangle|Mode|2|~@Mode#Rectangle;VQE@Non Linear@Type#!Explosion|nb_vqe_nonlinear_type_explosion_mode_rectangle|",
        "35|Star|Mode|2|~@Mode#Star;VQE@Non Linear@Type#!Explosion|nb_vqe_nonlinear_type_explosion_mode_star|",
        "36|Heart|Mode|2|~@Mode#Heart;VQE@Non Linear@Type#!Explosion|nb_vqe_nonlinear_type_explosion_mode_heart|",
        "37|Ellipse|Mode|2|~@Mode#Ellipse;VQE@Non Linear@Type#!Explosion|nb_vqe_nonlinear_type_explosion_mode_ellipse|",
    }},
    {"bt_vqe_nonlinear_type_swirl", {
        "17|Swirl||3|VQE@Non Linear@Type#Swirl|nb_vqe_nonlinear_type_swirl_swirl|",
        "18|Pixel||1|~@Pixel#*;VQE@Non Linear@Type#!Swirl|nb_vqe_nonlinear_type_swirl_pixel|",
        "19|Position||7|~@Position#*;VQE@Non Linear@Type#!Swirl|30|",
    }},
    {"bt_vqe_nonlinear_type_melt", {
        "17|Melt||3|VQE@Non Linear@Type#Melt||",
        "18|Up|Direction|2|~@Direction#Up;VQE@Non Linear@Type#!Melt||",
        "19|Down|Direction|2|~@Direction#Down;VQE@Non Linear@Type#!Melt||",
        "20|Pixel||1|~@Pixel#*;VQE@Non Linear@Type#!Melt|nb_vqe_nonlinear_type_melt_pixel|",
        "21|Lock||1|~@Lock#*;VQE@Non Linear@Type#!Melt||",
        "33|Form||7|;VQE@Non Linear@Type#!Melt|nb_vqe_nonlinear_type_melt_form|",
        "34|Transition||7|;VQE@Non Linear@Type#!Melt|nb_vqe_nonlinear_type_melt_transition|",
        "35|Border||7|;VQE@Non Linear@Type#!Melt|50|",
    }},
    {"bt_vqe_nonlinear_type_charatrail", {
        "17|Character\nTrail ||3|VQE@Non Linear@Type#Character Trail|31|",
        "18|Pixel||1|~@Pixel#*;VQE@Non Linear@Type#!Character Trail|nb_vqe_nonlinear_type_charatrail_pixel|",
    }},
};

// The knob tables of the parameter pages.
const Table kKnobTables[] = {
    {"nb_vqe_nonlinear_type_mosaicglass_form", {
        "1|Form H|16|1|6|~@Form@Form H",
        "2|Form V|16|1|6|~@Form@Form V",
    }},
    {"nb_vqe_nonlinear_type_mosaicglass_random", {
        "1|Random H|2|0|100|~@Random@Random H",
        "2|Random V|2|0|100|~@Random@Random V",
        "3|Random All|2|0|100|~@Random@Random All",
    }},
    {"nb_vqe_nonlinear_type_mosaicglass_rangeenvelope", {
        "1|Envelope H|2|0|100|~@Range Envelope@Envelope H",
        "2|Envelope V|2|0|100|~@Range Envelope@Envelope V",
    }},
    {"nb_vqe_nonlinear_type_flag_form", {
        "1|Form|16|1|6|~@Form@Form",
    }},
    {"nb_vqe_nonlinear_type_flag_random", {
        "1|Random|2|0|100|~@Random@Random",
    }},
    {"nb_vqe_nonlinear_type_flag_rangeenvelope", {
        "1|Envelope|2|0|100|~@Range Envelope@Envelope",
    }},
    {"nb_vqe_nonlinear_type_twist_form", {
        "1|Form H|16|1|6|~@Form@Form H",
        "2|Form V|16|1|6|~@Form@Form V",
    }},
    {"nb_vqe_nonlinear_type_ripple_mode_angular", {
        "1|Amp A|2|0|100|~@Mode@Angular@Amp A",
        "2|Freq A|2|0|100|~@Mode@Angular@Freq A",
        "3|Offset A|2|-8|8|~@Mode@Angular@Offset A",
        "4|Speed A|2|-100|100|~@Mode@Angular@Speed A",
        "5|Amp R|2|0|100|~@Mode@Angular@Amp R",
    }},
    {"nb_vqe_nonlinear_type_rings_pixel", {
        "1|Density|2|0|100|~@Pixel@Density",
        "2|Random|2|0|100|~@Pixel@Random",
    }},
    {"nb_vqe_nonlinear_type_rings_transition", {
        "1|Transition|2|0|100|~@Transition@Transition",
        "2|Random|2|0|100|~@Transition@Random",
        "3|Spiral|2|-1|1|~@Transition@Spiral",
    }},
    {"nb_vqe_nonlinear_type_rings_partition", {
        "1|Width|2|0|100|~@Partition@Width",
        "2|Random|2|0|100|~@Partition@Random",
        "3|Angle|2|-8|8|~@Partition@Angle",
    }},
    {"nb_vqe_nonlinear_type_brokenglass_pixel", {
        "1|Density|2|0|100|~@Pixel@Density",
        "2|Random|2|0|100|~@Pixel@Random",
    }},
    {"nb_vqe_nonlinear_type_brokenglass_transition", {
        "1|Transition|2|0|100|~@Transition@Transition",
        "2|Random|2|0|100|~@Transition@Random",
        "3|Spiral|2|-1|1|~@Transition@Spiral",
    }},
    {"nb_vqe_nonlinear_type_brokenglass_partition", {
        "1|Width|2|0|100|~@Partition@Width",
        "2|Random|2|0|100|~@Partition@Random",
        "3|Angle|2|-8|8|~@Partition@Angle",
    }},
    {"nb_vqe_nonlinear_type_flyingbars_transition", {
        "1|Transition|2|0|100|~@Transition@Transition",
        "2|Random|2|-100|100|~@Transition@Random",
        "3|Angle|2|-8|8|~@Transition@Angle",
    }},
    {"nb_vqe_nonlinear_type_flyingbars_partition", {
        "1|Width|2|0|100|~@Partition@Width",
        "2|Random|2|0|100|~@Partition@Random",
        "3|Angle|2|-8|8|~@Partition@Angle",
    }},
    {"nb_vqe_nonlinear_type_blind_transition", {
        "1|Rotation|2|-8|8|~@Transition@Rotation",
        "2|Perspective|2|0|100|~@Transition@Perspective",
    }},
    {"nb_vqe_nonlinear_type_lens_mode_circle", {
        "1|Magnify H|2|-100|100|~@Mode@Circle@Magnify H",
        "2|Curve H|2|-100|100|~@Mode@Circle@Curve H",
        "3|Size H|2|0|100|~@Mode@Circle@Size H",
        "4|Angle|2|-8|8|~@Mode@Circle@Angle",
        "5|Aspect|2|-100|100|~@Mode@Circle@Aspect",
    }},
    {"nb_vqe_nonlinear_type_lens_mode_rectangle", {
        "1|Magnify H|2|-100|100|~@Mode@Rectangle@Magnify H",
        "2|Curve H|2|-100|100|~@Mode@Rectangle@Curve H",
        "3|Size H|2|0|100|~@Mode@Rectangle@Size H",
        "4|Angle|2|-8|8|~@Mode@Rectangle@Angle",
        "5|Aspect|2|-100|100|~@Mode@Rectangle@Aspect",
    }},
    {"nb_vqe_nonlinear_type_lens_mode_star", {
        "1|Magnify H|2|-100|100|~@Mode@Star@Magnify H",
        "2|Curve H|2|-100|100|~@Mode@Star@Curve H",
        "3|Size H|2|0|100|~@Mode@Star@Size H",
        "4|Angle|2|-8|8|~@Mode@Star@Angle",
        "5|Aspect|2|-100|100|~@Mode@Star@Aspect",
    }},
    {"nb_vqe_nonlinear_type_lens_mode_heart", {
        "1|Magnify H|2|-100|100|~@Mode@Heart@Magnify H",
        "2|Curve H|2|-100|100|~@Mode@Heart@Curve H",
        "3|Size H|2|0|100|~@Mode@Heart@Size H",
        "4|Angle|2|-8|8|~@Mode@Heart@Angle",
        "5|Aspect|2|-100|100|~@Mode@Heart@Aspect",
    }},
    {"nb_vqe_nonlinear_type_lens_mode_bar", {
        "1|Magnify H|2|-100|100|~@Mode@Bar@Magnify H",
        "2|Curve H|2|-100|100|~@Mode@Bar@Curve H",
        "3|Size H|2|0|100|~@Mode@Bar@Size H",
        "4|Angle|2|-8|8|~@Mode@Bar@Angle",
    }},
    {"nb_vqe_nonlinear_type_lens_mode_cross", {
        "1|Magnify H|2|-100|100|~@Mode@Cross@Magnify H",
        "2|Curve H|2|-100|100|~@Mode@Cross@Curve H",
        "3|Size H|2|0|100|~@Mode@Cross@Size H",
        "17|Magnify V|2|-100|100|~@Mode@Cross@Magnify V",
        "18|Curve V|2|-100|100|~@Mode@Cross@Curve V",
        "19|Size V|2|0|100|~@Mode@Cross@Size V",
    }},
    {"nb_vqe_nonlinear_type_circle_circle", {
        "1|Radius|2|0|100|~@Circle@Radius",
    }},
    {"nb_vqe_nonlinear_type_pageturn_backvideo_flat", {
        "1|Luminance|2|0|100|~@Back Video@Flat@Luminance",
        "2|Saturation|2|0|100|~@Back Video@Flat@Saturation",
        "3|Hue|2|359.99|0|~@Back Video@Flat@Hue",
    }},
    {"nb_vqe_nonlinear_type_pageturn_backvideo_huerotation", {
        "1|Luminance|2|0|100|~@Back Video@Hue Rotation@Luminance",
        "2|Saturation|2|0|100|~@Back Video@Hue Rotation@Saturation",
        "3|Speed|2|-12|12|~@Back Video@Hue Rotation@Speed",
    }},
    {"nb_vqe_nonlinear_type_roll_backvideo_flat", {
        "1|Luminance|2|0|100|~@Back Video@Flat@Luminance",
        "2|Saturation|2|0|100|~@Back Video@Flat@Saturation",
        "3|Hue|2|359.99|0|~@Back Video@Flat@Hue",
    }},
    {"nb_vqe_nonlinear_type_roll_backvideo_huerotation", {
        "1|Luminance|2|0|100|~@Back Video@Hue Rotation@Luminance",
        "2|Saturation|2|0|100|~@Back Video@Hue Rotation@Saturation",
        "3|Speed|2|-12|12|~@Back Video@Hue Rotation@Speed",
    }},
    {"nb_vqe_nonlinear_type_cylinder_cylinder", {
        "1|Radius|2|0|100|~@Cylinder@Radius",
        "2|MinR|2|0|100|~@Cylinder@MinR",
        "3|Offset|2|-100|100|~@Cylinder@Offset",
    }},
    {"nb_vqe_nonlinear_type_sphere_sphere", {
        "1|Radius|2|0|100|~@Sphere@Radius",
        "2|MinR|2|0|100|~@Sphere@MinR",
        "3|Offset|2|-100|100|~@Sphere@Offset",
    }},
    {"nb_vqe_nonlinear_type_explosion_pixel", {
        "1|Density|2|0|100|~@Pixel@Density",
        "2|Random|2|0|100|~@Pixel@Random",
    }},
    {"nb_vqe_nonlinear_type_explosion_mode_circle", {
        "1|Transition|2|0|100|~@Mode@Circle@Transition",
        "2|Curve|2|0|100|~@Mode@Circle@Curve",
        "3|Spiral|2|-100|100|~@Mode@Circle@Spiral",
    }},
    {"nb_vqe_nonlinear_type_explosion_mode_rectangle", {
        "1|Transition|2|0|100|~@Mode@Rectangle@Transition",
        "2|Curve|2|0|100|~@Mode@Rectangle@Curve",
        "3|Aspect|2|-100|100|~@Mode@Rectangle@Aspect",
        "4|Angle|2|-8|8|~@Mode@Rectangle@Angle",
    }},
    {"nb_vqe_nonlinear_type_explosion_mode_star", {
        "1|Transition|2|0|100|~@Mode@Star@Transition",
        "2|Curve|2|0|100|~@Mode@Star@Curve",
        "3|Aspect|2|-100|100|~@Mode@Star@Aspect",
        "4|Angle|2|-8|8|~@Mode@Star@Angle",
    }},
    {"nb_vqe_nonlinear_type_explosion_mode_heart", {
        "1|Transition|2|0|100|~@Mode@Heart@Transition",
        "2|Curve|2|0|100|~@Mode@Heart@Curve",
        "3|Aspect|2|-100|100|~@Mode@Heart@Aspect",
        "4|Angle|2|-8|8|~@Mode@Heart@Angle",
    }},
    {"nb_vqe_nonlinear_type_explosion_mode_ellipse", {
        "1|Transition|2|0|100|~@Mode@Ellipse@Transition",
        "2|Curve|2|0|100|~@Mode@Ellipse@Curve",
        "3|Aspect|2|-100|100|~@Mode@Ellipse@Aspect",
        "4|Angle|2|-8|8|~@Mode@Ellipse@Angle",
    }},
    {"nb_vqe_nonlinear_type_swirl_swirl", {
        "1|Transition|2|0|100|~@Swirl@Transition",
        "2|Center|2|-8|8|~@Swirl@Center",
        "3|Outer|2|-8|8|~@Swirl@Outer",
        "4|Area|2|0|100|~@Swirl@Area",
    }},
    {"nb_vqe_nonlinear_type_swirl_pixel", {
        "1|Density|2|0|100|~@Pixel@Density",
        "2|Random|2|0|100|~@Pixel@Random",
    }},
    {"nb_vqe_nonlinear_type_melt_pixel", {
        "1|Density|2|0|100|~@Pixel@Density",
        "2|Random|2|0|100|~@Pixel@Random",
    }},
    {"nb_vqe_nonlinear_type_melt_form", {
        "1|Form|16|1|8|~@Form@Form",
    }},
    {"nb_vqe_nonlinear_type_melt_transition", {
        "1|Trans|2|0|100|~@Transition@Trans",
        "2|Curve|2|0|100|~@Transition@Curve",
        "3|Random|2|0|100|~@Transition@Random",
    }},
    {"nb_vqe_nonlinear_type_charatrail_pixel", {
        "1|Density|2|0|100|~@Pixel@Density",
        "2|Random|2|0|100|~@Pixel@Random",
    }},
};

// Ties the table names used in the expected data to the real arrays. The arrays decay to pointers
// here and lose their length, so whoever walks one depends on its terminating row.
// ButtonTablesRowByRow uses the map to find the rows to print, and PageRowsOfTheTypes uses it to
// check that a page points at the right array. A new type needs an entry here as well as in
// kButtonTables and kPages.
const std::map<std::string, const ButtonDef *> kButtons = {
    {"bt_vqe_nonlinear_type_wave", bt_vqe_nonlinear_type_wave},
    {"bt_vqe_nonlinear_type_mosaicglass", bt_vqe_nonlinear_type_mosaicglass},
    {"bt_vqe_nonlinear_type_flag", bt_vqe_nonlinear_type_flag},
    {"bt_vqe_nonlinear_type_twist", bt_vqe_nonlinear_type_twist},
    {"bt_vqe_nonlinear_type_ripple", bt_vqe_nonlinear_type_ripple},
    {"bt_vqe_nonlinear_type_rings", bt_vqe_nonlinear_type_rings},
    {"bt_vqe_nonlinear_type_brokenglass", bt_vqe_nonlinear_type_brokenglass},
    {"bt_vqe_nonlinear_type_flyingbars", bt_vqe_nonlinear_type_flyingbars},
    {"bt_vqe_nonlinear_type_blind", bt_vqe_nonlinear_type_blind},
    {"bt_vqe_nonlinear_type_split", bt_vqe_nonlinear_type_split},
    {"bt_vqe_nonlinear_type_splitslide", bt_vqe_nonlinear_type_splitslide},
    {"bt_vqe_nonlinear_type_mirror", bt_vqe_nonlinear_type_mirror},
    {"bt_vqe_nonlinear_type_multimirror", bt_vqe_nonlinear_type_multimirror},
    {"bt_vqe_nonlinear_type_kaleidoscope", bt_vqe_nonlinear_type_kaleidoscope},
    {"bt_vqe_nonlinear_type_lens", bt_vqe_nonlinear_type_lens},
    {"bt_vqe_nonlinear_type_circle", bt_vqe_nonlinear_type_circle},
    {"bt_vqe_nonlinear_type_panorama", bt_vqe_nonlinear_type_panorama},
    {"bt_vqe_nonlinear_type_pageturn", bt_vqe_nonlinear_type_pageturn},
    {"bt_vqe_nonlinear_type_roll", bt_vqe_nonlinear_type_roll},
    {"bt_vqe_nonlinear_type_cylinder", bt_vqe_nonlinear_type_cylinder},
    {"bt_vqe_nonlinear_type_sphere", bt_vqe_nonlinear_type_sphere},
    {"bt_vqe_nonlinear_type_explosion", bt_vqe_nonlinear_type_explosion},
    {"bt_vqe_nonlinear_type_swirl", bt_vqe_nonlinear_type_swirl},
    {"bt_vqe_nonlinear_type_melt", bt_vqe_nonlinear_type_melt},
    {"bt_vqe_nonlinear_type_charatrail", bt_vqe_nonlinear_type_charatrail},
};

// Turns each real table into text and compares it with the expected rows in one go. What the text
// leaves out, namely position, size, drawing and tally, is checked per row inside the loop.
TEST(NonLinearParams, ButtonTablesRowByRow)
{
    // The loop below can only check tables that are listed, so the count guards against an entry
    // dropped from the expected data by accident. It has to be raised together with the list when
    // a type is added.
    ASSERT_EQ(std::size(kButtonTables), 25u);
    for (const Table &t : kButtonTables) {
        // The checks below report only a row or a coordinate; the trace adds the table they belong
        // to.
        SCOPED_TRACE(t.name);
        auto it = kButtons.find(t.name);
        // Must be a fatal check, because the loop below reads through the iterator. It ends the
        // whole test, so the tables after an unknown name are not looked at.
        ASSERT_NE(it, kButtons.end());
        Lines got;
        // Any id of zero or less ends a button table. The knob tables differ: their loop stops at
        // -1 only.
        for (const ButtonDef *d = it->second; d->id > 0; d++) {
            got.push_back(row_text(*d, false));
            // Every row sits in its grid cell and keeps the standard draw
            // and tally.
            EXPECT_EQ(d->x1, vqe_cell_x1(d->id));
            // The expected position is computed from the button's id alone, so the id fixes the
            // place on screen. A row given another id must get the coordinates of that other cell.
            EXPECT_EQ(d->y1, vqe_cell_y1(d->id));
            // The cell is 84 wide and 65 high. The page tests below rely on this when they touch
            // 40 right of and 30 below the top left corner, a point well inside the button.
            EXPECT_EQ(d->x2, d->x1 + 84);
            EXPECT_EQ(d->y2, d->y1 + 65);
            EXPECT_EQ(d->draw_cb, bt_drw_normal);
            // The row text was made with the select function in its last field, so the tally
            // function has to be compared here by pointer.
            EXPECT_EQ(d->tally_cb, bt_tly_normal);
            // An empty name means either the standard select function or one that fn_name does not
            // know, and only the pointer check separates them. The named ones, on the Split Mode
            // buttons of Page Turn and Roll, are already covered by the row text.
            if (!fn_name(d->select_cb)[0]) {
                EXPECT_EQ(d->select_cb, bt_sel_normal);
            }
        }
        // Comparing the whole lists catches a missing, an additional and a reordered row as well
        // as a changed one.
        EXPECT_EQ(got, t.rows);
    }
}

// Checks the named knob list against kKnobTables in both directions: the count shows entries that
// were added or lost, the lookup by name shows which one. The order of the list itself does not
// matter, but the order of the knobs inside a table does.
TEST(NonLinearParams, KnobTablesRowByRow)
{
    // The list carries no length, so its entries are counted up to the one with a null name.
    int n = 0;
    for (const NamedKnobTable *r = vqe_nonlinear_knob_tables; r->name; r++)
        n++;
    // Without this comparison a table that is registered but not expected would go unnoticed,
    // since the loop below starts from the expected names.
    EXPECT_EQ(n, static_cast<int>(std::size(kKnobTables)));
    for (const Table &t : kKnobTables) {
        SCOPED_TRACE(t.name);
        const KnobDef *table = nullptr;
        // The search runs to the end of the list even after a hit, so if two entries had the same
        // name the last would be the one compared.
        for (const NamedKnobTable *r = vqe_nonlinear_knob_tables; r->name; r++)
            if (!std::strcmp(r->name, t.name))
                table = r->table;
        // Fatal, since the next loop reads through the pointer; a name that is not registered ends
        // the test at this point.
        ASSERT_NE(table, nullptr);
        Lines got;
        // Only an id of -1 ends a knob table. Ids need not be consecutive: the Cross table of Lens
        // goes from 3 straight to 17.
        for (const KnobDef *k = table; k->id != -1; k++)
            got.push_back(knob_text(*k));
        EXPECT_EQ(got, t.rows);
    }
}

// Corner Pinning is a table of its own outside kButtonTables, because here the tally function
// varies from row to row while the select function is the standard one throughout.
TEST(NonLinearParams, CornerPinningTableRowByRow)
{
    // The last field names the tally function in these rows. It is filled for the Corner Pinning
    // button and for the five Corner Select buttons, and empty for the rest. The -1 in the first
    // row is the knob field, which row_text prints as a plain number. Spellings inside the
    // commands are compared as they stand, so they must be copied from the table exactly.
    const Lines want = {
        "17|Corner\nPinning||1|~@Corner Pinning#*|-1|bt_tly_corner_pinning",
        "18|Reset\nCorner||4|~@Reset Corner#*||",
        "19|Corner\nMarker||1|~@Corner Marker#*;~@Corner Pinning#false||",
        "20|Crop Link||1|~@Crop Link#*;~@Corner Pinning#false||",
        "21|Video\nThrough||1|~@Video Through#*;~@Corner Pinning#false||",
        "22|Zoom\nEnable||1|~@Zoom Enable#*;~@Corner Pinning#false;~@Corner Pinning@Corner Marker Select#All||",
        "33|Top Left|Corner Select|2|~@Corner Pinning@Corner Marker Select#TopLeft;~@Corner Pinning#false||bt_tly_corner_pinning",
        "34|Top Right|Corner Select|2|~@Corner Pinning@Corner Marker Select#TopRight;~@Corner Pinning#false||bt_tly_corner_pinning",
        "49|Bottom\nLeft|Corner Select|2|~@Corner Pinning@Corner Marker Select#BottomLeft;~@Corner Pinning#false||bt_tly_corner_pinning",
        "50|Bottom\nRight|Corner Select|2|~@Corner Pinning@Corner Marker Select#BottomRight;~@Corner Pinning#false||bt_tly_corner_pinning",
        "51|All|Corner Select|2|~@Corner Pinning@Corner Marker Select#All;~@Corner Pinning#false||bt_tly_corner_pinning",
        "53|Border\n/Crop||6|#41110000||",
        "54|GLB EFF >\nCombiner\nPriority||6|LOCAL@VQE@Non Linear/Corner Pin@ConerPinning@GLBEFF Combiner Priority#*||",
    };
    Lines got;
    for (const ButtonDef *d = bt_vqe_corner_pinning; d->id > 0; d++) {
        // Passing true puts the tally function in the last field, which leaves the select function
        // to the pointer check below.
        got.push_back(row_text(*d, true));
        EXPECT_EQ(d->x1, vqe_cell_x1(d->id));
        EXPECT_EQ(d->y1, vqe_cell_y1(d->id));
        EXPECT_EQ(d->select_cb, bt_sel_normal);
    }
    EXPECT_EQ(got, want);
}

// The pages of the types: their id, their type name and their table.
struct PageRow {
    // The digits are hexadecimal but are counted like decimals: 0x41410009 is followed by
    // 0x41410010. The numbers ending in 06, 23 and 24 are left out, and PageRowsOfTheTypes checks
    // that no page answers to them.
    uint32_t id;
    // Used in two roles: as the last part of the page's path and as the value after "VQE@Non
    // Linear@Type#". Both must be spelled the same, blanks included, as in "Mosaic Glass".
    const char *type;
    // A key into kButtons, not the text of a command.
    const char *table;
};
// The order matters. TabsOfTheNonLinearPages builds the expected commands of the first tab from
// this list, one per entry, and compares them in sequence, so a new type has to go in at the same
// place as in the tab.
const PageRow kPages[] = {
    {0x41410001, "Wave", "bt_vqe_nonlinear_type_wave"},
    {0x41410002, "Mosaic Glass", "bt_vqe_nonlinear_type_mosaicglass"},
    {0x41410003, "Flag", "bt_vqe_nonlinear_type_flag"},
    {0x41410004, "Twist", "bt_vqe_nonlinear_type_twist"},
    {0x41410005, "Ripple", "bt_vqe_nonlinear_type_ripple"},
    {0x41410007, "Rings", "bt_vqe_nonlinear_type_rings"},
    {0x41410008, "Broken Glass", "bt_vqe_nonlinear_type_brokenglass"},
    {0x41410009, "Flying Bars", "bt_vqe_nonlinear_type_flyingbars"},
    {0x41410010, "Blind", "bt_vqe_nonlinear_type_blind"},
    {0x41410011, "Split", "bt_vqe_nonlinear_type_split"},
    {0x41410012, "Split Slide", "bt_vqe_nonlinear_type_splitslide"},
    {0x41410013, "Mirror", "bt_vqe_nonlinear_type_mirror"},
    {0x41410014, "Multi Mirror", "bt_vqe_nonlinear_type_multimirror"},
    {0x41410015, "Kaleidoscope", "bt_vqe_nonlinear_type_kaleidoscope"},
    {0x41410016, "Lens", "bt_vqe_nonlinear_type_lens"},
    {0x41410017, "Circle", "bt_vqe_nonlinear_type_circle"},
    {0x41410018, "Panorama", "bt_vqe_nonlinear_type_panorama"},
    {0x41410019, "Page Turn", "bt_vqe_nonlinear_type_pageturn"},
    {0x41410020, "Roll", "bt_vqe_nonlinear_type_roll"},
    {0x41410021, "Cylinder", "bt_vqe_nonlinear_type_cylinder"},
    {0x41410022, "Sphere", "bt_vqe_nonlinear_type_sphere"},
    {0x41410025, "Explosion", "bt_vqe_nonlinear_type_explosion"},
    {0x41410026, "Swirl", "bt_vqe_nonlinear_type_swirl"},
    {0x41410027, "Melt", "bt_vqe_nonlinear_type_melt"},
    {0x41410028, "Character Trail", "bt_vqe_nonlinear_type_charatrail"},
};

// Finds the row of a page in the global page table, or null if there is none. The scan ends at the
// row with id 0xFFFFFFFF, so asking for that id also gives null. Callers that go on to read the
// row must check the result first.
const PageTable *row_of(uint32_t id)
{
    for (const PageTable *p = PageTableRows; p->id != 0xFFFFFFFF; p++)
        if (p->id == id)
            return p;
    return nullptr;
}

// Checks that the type pages are built alike and differ only in path and button table. The
// positions of the objects in the slots are part of the check.
TEST(NonLinearParams, PageRowsOfTheTypes)
{
    for (const PageRow &r : kPages) {
        SCOPED_TRACE(r.type);
        const PageTable *p = row_of(r.id);
        // The lines below read through the pointer, so a page without a row has to end the test
        // here.
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(p->path[0], "VQE");
        EXPECT_STREQ(p->path[1], "Non Linear/Corner Pin");
        EXPECT_STREQ(p->path[2], "Non Linear");
        EXPECT_STREQ(p->path[3], r.type);
        // The null ends the path after four parts. These parts later take the place of the leading
        // "~" in the button commands, so a change to the path also changes what the buttons send
        // and listen for.
        EXPECT_EQ(p->path[4], nullptr);
        EXPECT_EQ(p->slots[0].kind, OBJ_BA);
        EXPECT_EQ(p->slots[0].def, &base_sub);
        // This is the id of the grid page, and it is the same for all the types. The grid page
        // itself is built on base_main instead of base_sub.
        EXPECT_EQ(p->slots[0].arg, 0x41410000);
        EXPECT_EQ(p->slots[1].kind, OBJ_VF);
        EXPECT_EQ(p->slots[1].def, vf_vqe);
        EXPECT_EQ(p->slots[1].arg, 4);
        EXPECT_EQ(p->slots[2].kind, OBJ_HF);
        EXPECT_EQ(p->slots[2].def, hf_vqe_nonlinear);
        // The grid page has 1 here as well, while the Corner Pinning page has 2 with the same tab
        // table.
        EXPECT_EQ(p->slots[2].arg, 1);
        EXPECT_EQ(p->slots[3].kind, OBJ_ST);
        EXPECT_EQ(p->slots[3].def, st_vqe_comstatus_localtrgt);
        EXPECT_EQ(p->slots[4].kind, OBJ_BT);
        // Compares addresses: the page must use the very array whose rows were checked above, not
        // another one with equal content. If the name is absent from kButtons, at() throws and the
        // test fails.
        EXPECT_EQ(p->slots[4].def, kButtons.at(r.table));
        EXPECT_EQ(p->slots[6].kind, OBJ_PC);
        // One page object serves all the type pages, so whatever it does has to work for each
        // button table in kPages. The grid page and the Corner Pinning page have objects of their
        // own.
        EXPECT_EQ(p->slots[6].def, &pc_vqe_nonlinear_xxxx);
    }
    // The three gaps in the numbering, the number after the last type and one far beyond must have
    // no row. Giving one of these ids to a new page means taking it out of this list. The failure
    // text prints the id in hexadecimal to match the table.
    for (uint32_t none : {0x41410006u, 0x41410023u, 0x41410024u, 0x41410029u, 0x414100EEu})
        EXPECT_EQ(row_of(none), nullptr) << std::hex << none;
}

// Covers the two pages beside the types, whose slots are filled differently. It checks the slots
// that set them apart and does not repeat the full layout.
TEST(NonLinearParams, GridAndCornerPinningRows)
{
    const PageTable *g = row_of(0x41410000);
    ASSERT_NE(g, nullptr);
    EXPECT_STREQ(g->path[2], "Non Linear");
    EXPECT_EQ(g->slots[0].def, &base_main);
    EXPECT_EQ(g->slots[2].def, hf_vqe_nonlinear);
    EXPECT_EQ(g->slots[2].arg, 1);
    // On the grid page slot 3 holds NB_Non, where the type pages have the status object, and the
    // page object comes in slot 4 instead of slot 6. Code that needs a certain object should
    // therefore go by its kind, not by a fixed slot.
    EXPECT_EQ(g->slots[3].def, NB_Non);
    EXPECT_EQ(g->slots[4].def, &pc_vqe_nonlinear_type);
    const PageTable *c = row_of(0x41420000);
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->path[2], "Corner Pinning");
    // The tab table is shared with the type pages; this argument is what differs.
    EXPECT_EQ(c->slots[2].arg, 2);
    EXPECT_EQ(c->slots[3].def, st_vqe_comstatus_localtrgt);
    EXPECT_EQ(c->slots[4].def, bt_vqe_corner_pinning);
    EXPECT_EQ(c->slots[6].def, &pc_vqe_corner_pinning);
}

// The first tab has to list one command per type, or a type would be missing from what the tab
// reacts to. The second tab stands for Corner Pinning and has a single command.
TEST(NonLinearParams, TabsOfTheNonLinearPages)
{
    EXPECT_STREQ(hf_vqe_nonlinear[0].caption, "Non-Linear");
    EXPECT_EQ(hf_vqe_nonlinear[0].page, 0x41410000u);
    Lines lit;
    // The list ends at the first null; the bound of 32 ends the loop even if there is none. The 25
    // types fit below it.
    for (int k = 0; k < 32 && hf_vqe_nonlinear[0].command[k]; k++)
        lit.push_back(hf_vqe_nonlinear[0].command[k]);
    Lines want;
    // Built from kPages, so the first entry is "VQE@Non Linear@Type#Wave" and the last "VQE@Non
    // Linear@Type#Character Trail". Both the order and the number of commands are compared.
    for (const PageRow &r : kPages)
        want.push_back(std::string("VQE@Non Linear@Type#") + r.type);
    EXPECT_EQ(lit, want);
    EXPECT_STREQ(hf_vqe_nonlinear[1].caption, "Corner\nPinning");
    EXPECT_EQ(hf_vqe_nonlinear[1].page, 0x41420000u);
    EXPECT_STREQ(hf_vqe_nonlinear[1].command[0], "VQE@Non Linear/Corner Pin@Corner Pinning@Corner Pinning#true");
    EXPECT_EQ(hf_vqe_nonlinear[1].command[1], nullptr);
    // The -1 closes the tab table, so there are exactly two tabs.
    EXPECT_EQ(hf_vqe_nonlinear[2].id, -1);
}

// Adds nothing to the fixture of the kit but a name of its own, which sets the tests that open and
// operate pages apart from the plain table checks above.
class NonLinearParamPages : public nonlinear_page_kit::Fixture {};

// Shows with the Wave page how the last command of a row, "VQE@Non Linear@Type#!Wave", greys the
// button while another type is on, and how the buttons come back once the type matches.
TEST_F(NonLinearParamPages, OtherButtonsGreyedUnlessTheTypeIsOn)
{
    nonlinear_page_kit::processors({1}, 0x01);
    // Must be fatal: the lines below read through the result of BT_Find, which needs the Wave page
    // and its buttons to be up.
    ASSERT_EQ(open(0x41410001), 0x41410001u);
    notify("VQE@Non Linear@Type#Flag");
    // Mode is given a value too, because buttons 33, 34, 49 and 50 have a Mode command in front of
    // the Type command.
    notify("VQE@Non Linear/Corner Pin@Non Linear@Wave@Mode#H&V");
    tick();
    // Two flags are added because the Type command is not in the same slot throughout. It is in
    // slot 1 for buttons 18, 19, 20, 51 and 52, and in slot 2 for 33, 34, 49 and 50, behind the
    // Mode command. Either flag being set counts as greyed.
    for (int id : {18, 19, 20, 33, 34, 49, 50, 51, 52})
        EXPECT_NE(BT_Find(id)->disable[1] + BT_Find(id)->disable[2], 0) << id;
    // Button 17 has one command and no Type condition in slot 1. It has to stay usable while Flag
    // is on, as it is the button that turns Wave on.
    EXPECT_EQ(BT_Find(17)->disable[1], 0);
    notify("VQE@Non Linear@Type#Wave");
    tick();
    // Only buttons whose slot 1 holds the Type command are looked at here. For 33, 34, 49 and 50
    // that slot belongs to Mode, so its flag would say nothing about the type.
    for (int id : {18, 19, 20, 51, 52})
        EXPECT_EQ(BT_Find(id)->disable[1], 0) << id;
    // The page's commands carry its path.
    EXPECT_STREQ(BT_Find(18)->command[0], "VQE@Non Linear/Corner Pin@Non Linear@Wave@Mode");
    // The table text "~@Mode#H&V" is split at the hash: the part behind it is the argument, the
    // part before it the command. The "~" has become the page's path joined with "@", that is
    // "VQE@Non Linear/Corner Pin@Non Linear@Wave".
    EXPECT_STREQ(BT_Find(18)->argument[0], "H&V");
}

// Follows the type button of the Lens page through both directions: off to on, which puts the type
// name, and on to off, which puts "null".
TEST_F(NonLinearParamPages, TypeButtonPutsTheType)
{
    nonlinear_page_kit::processors({1}, 0x01);
    ASSERT_EQ(open(0x41410016), 0x41410016u);
    // Puts another type on first, so that the touch below starts from Lens being off.
    notify("VQE@Non Linear@Type#Wave");
    // The result is dropped on purpose; the call comes before the touch so that the next one
    // reports what the touch sent, not what came from opening the page.
    sent();
    // 40 and 30 lie inside the 84 by 65 cell, so the touch lands on button 17.
    touch(vqe_cell_x1(17) + 40, vqe_cell_y1(17) + 30);
    Lines lines = sent();
    // The line may stand anywhere among those sent, so further lines from the same touch do not
    // break the test.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "put VQE@Non Linear@Type#Lens"), lines.end());
    // Already on: the button switches the type off.
    notify("VQE@Non Linear@Type#Lens");
    tick();
    sent();
    touch(vqe_cell_x1(17) + 40, vqe_cell_y1(17) + 30);
    lines = sent();
    // Switching off is sent as the word "null" after the hash, not as the command with nothing
    // behind it.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "put VQE@Non Linear@Type#null"), lines.end());
}

// The edge case: a device-type-32 reference on Ch2 with the signal-format
// flag opens every parameter page with all its buttons greyed.
struct GreyRow {
    // The three inputs go to the kit's processors() in this order: the model, the mask that
    // selects the reference, and the signal-format flag.
    int model, mask, signal_format;
    // True if every button of the page must be greyed. False only asks that at least one is not,
    // since a page may well have some greyed buttons for other reasons.
    bool all_grey;
};
// The first row meets all three conditions. Each of the others changes just one of them: the flag,
// then the mask, then the model twice, with 1 and 4 in place of 5. So none of the conditions can
// be dropped from the rule without a row failing.
const GreyRow kGrey[] = {
    {5, 0x02, 1, true}, {5, 0x02, 0, false}, {5, 0x04, 1, false}, {1, 0x02, 1, false}, {4, 0x02, 1, false},
};

// Runs the five setups against each page in kPages, 125 openings in all, as the rule is meant to
// hold for every type and not just for one table.
TEST_F(NonLinearParamPages, Type32ReferenceOnCh2WithFormatFlagGreysEverything)
{
    for (const GreyRow &g : kGrey) {
        // Set up before the pages are opened, because the greying is expected as soon as a page is
        // up; no notification or touch follows.
        nonlinear_page_kit::processors({g.model}, g.mask, g.signal_format);
        for (const PageRow &r : kPages) {
            SCOPED_TRACE(::testing::Message() << r.type << " model " << g.model << " mask " << g.mask << " fmt "
                                              << g.signal_format);
            ASSERT_EQ(open(r.id), r.id);
            std::vector<int> all = buttons(), grey = greyed();
            // Two empty lists are equal, so without this check a page that built no buttons would
            // pass as fully greyed.
            ASSERT_FALSE(all.empty());
            if (g.all_grey)
                EXPECT_EQ(grey, all);
            else
                EXPECT_NE(grey, all);
        }
    }
}

// When the reference changes, the page on screen has to be requested again under its own id.
// Running through all the types shows that the shared page object uses the id of the page shown
// and not a fixed one such as that of the grid.
TEST_F(NonLinearParamPages, ReferenceChangeAsksForThePageShown)
{
    nonlinear_page_kit::processors({1}, 0x01);
    for (const PageRow &r : kPages) {
        SCOPED_TRACE(r.type);
        ASSERT_EQ(open(r.id), r.id);
        // Cleared after opening, so that a request left over from open() cannot pass for the
        // answer to the message.
        GL_CreatePage = 0;
        lmsg(LMSG_VQEREFCHANGE);
        EXPECT_EQ(GL_CreatePage, r.id);
    }
}

// A touch on a button with a knob entry shows its knobs: a table of the
// page, or the table a special code names (built by the knob column's own
// rules; the tables no page area registers leave the column empty and log).
struct KnobRow {
    // The page to open; button below is an id on this page.
    uint32_t page;
    // Has to be the type of that page. It is reported as on before the touch, as most of the
    // buttons listed are greyed under any other type.
    const char *type;
    int button;
    const char *knob_caption; // a knob the column then holds, or null
    const char *log_line;     // a line the log then holds, or null
};
// Each row sets either a knob caption or a log line, never both. Mosaic Glass 33 points at
// nb_vqe_nonlinear_type_mosaicglass_form, whose first knob is "Form H". Wave 19 has the code 9 and
// Split 18 the code 119; both lead to a name without a registered table, so the log line is
// expected. The Cylinder row touches the type button itself, which has knobs of its own.
const KnobRow kKnobRows[] = {
    {0x41410002, "Mosaic Glass", 33, "Form H", nullptr},
    {0x41410002, "Mosaic Glass", 50, "Envelope V", nullptr},
    {0x41410005, "Ripple", 19, "Offset A", nullptr},
    {0x41410016, "Lens", 38, "Size V", nullptr},
    {0x41410019, "Page Turn", 34, "Hue", nullptr},
    {0x41410021, "Cylinder", 17, "MinR", nullptr},
    {0x41410027, "Melt", 33, "Form", nullptr},
    {0x41410001, "Wave", 19, nullptr, "special_knob(9): no knob table nb_vqe_nonlinear_type_wave_mode_size"},
    {0x41410011, "Split", 18, nullptr, "special_knob(119): no knob table nb_vqe_nonlinear_type_split_mode_single"},
};

// Goes the whole way from a touch to the knob column, whereas the table tests above only compare
// the data.
TEST_F(NonLinearParamPages, ButtonsShowTheirKnobs)
{
    nonlinear_page_kit::processors({1}, 0x01);
    for (const KnobRow &k : kKnobRows) {
        SCOPED_TRACE(::testing::Message() << k.type << " " << k.button);
        ASSERT_EQ(open(k.page), k.page);
        // Without this the Type condition in the button's row would keep it greyed, and the touch
        // would not show its knobs.
        notify(std::string("VQE@Non Linear@Type#") + k.type);
        tick();
        touch(vqe_cell_x1(k.button) + 40, vqe_cell_y1(k.button) + 30);
        tick();
        if (k.knob_caption) {
            // The knob is looked up by caption. No details are wanted, so the output arguments are
            // null and only the result counts: zero or more means the column holds the knob.
            EXPECT_GE(NB_GetKnob_info(k.knob_caption, nullptr, nullptr, 0), 0);
        }
        if (k.log_line) {
            // The line may be anywhere in the log. The two expected lines differ in code and table
            // name, so one row's line cannot satisfy the other row's check.
            EXPECT_NE(log().find(k.log_line), std::string::npos);
        }
    }
}

} // namespace
