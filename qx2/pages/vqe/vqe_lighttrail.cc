// Light/Trail pages: Lighting, Trail, Motion Decay, KF Strobe, Wind and Spot Lighting.
#include "qx2/pages/vqe/vqe_light_vidmod.h"

#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"

#include <cstdio>
#include <cstring>

// Defines the tabs, knobs, buttons and page procedures of six effect pages. A page row joins a
// button table to a procedure object; the create handler then greys or hides buttons by the
// reference processor's model and line format, so button ids in the tables and in the handlers
// must agree. When the reference changes, the Lighting and Spot Lighting procedures ask for their
// page to be created again. Spot Lighting also adds three light items on opening and removes them
// on closing, and follows tallies to keep shared flags, button greying and the on-marks of the
// lights in step.
const TabDef hf_vqe_lighttrail[] = {
    {1, "Lighting", 0x41510000, {"VQE@Light/Trail@Lighting@Lighting#true"}},
    {2, "Trail", 0x41520000, {"VQE@Light/Trail@Trail@Trail#true"}},
    {3, "Motion\nDecay", 0x41530000, {"VQE@Light/Trail@Motion Decay@Motion Decay#true"}},
    {4, "KF\nStrobe", 0x41540000, {"VQE@Light/Trail@KF Strobe@KF Strobe#true"}},
    {5, "Wind", 0x41550000, {"VQE@Light/Trail@Wind@Wind#true"}},
    {6, "Spot\nLighting", 0x41560000, {"VQE@Light/Trail@Spot Lighting@Spot Lighting#true"}},
    {-1, nullptr, 0, {}},
};

// ---- knob tables

#define LUM_SAT_HUE(p)                                                                                       \
    {1, "Luminance", 0x2, 0, 100, p "@Luminance", 0}, {2, "Saturation", 0x2, 0, 100, p "@Saturation", 0},     \
        {3, "Hue", 0x2, 359.99, 0, p "@Hue", 0}
// The variant for moving hues: knob 3 sets a signed speed from -12 to 12 instead of a hue. The
// argument has to be a string literal, because it is joined to the item name by literal
// concatenation: "~@Trail Source@Rainbow" becomes "~@Trail Source@Rainbow@Hue Speed".
#define LUM_SAT_SPEED(p)                                                                                     \
    {1, "Luminance", 0x2, 0, 100, p "@Luminance", 0}, {2, "Saturation", 0x2, 0, 100, p "@Saturation", 0},     \
        {3, "Hue Speed", 0x2, -12, 12, p "@Hue Speed", 0}

// The macro expands to three rows without an end, so the end row has to follow it. The hue limits
// are written high to low, unlike those of the other two knobs, and stop at 359.99 because 360
// degrees would be the same hue as 0.
const KnobDef nb_vqe_lighttrail_lighting_lightcolor[] = {LUM_SAT_HUE("~@Light Color"), kVqeKnobEnd};
// The first column is the knob position, not a running count: positions 2 and 3 are left unused
// here.
const KnobDef nb_vqe_lighttrail_lighting_shademodify[] = {
    {1, "X", 0x2, -16, 16, "~@Shade Modify@X", 0},
    {4, "Width", 0x2, 0, 100, "~@Shade Modify@Width", 0},
    {5, "Soft", 0x2, 0, 100, "~@Shade Modify@Soft", 0},
    kVqeKnobEnd,
};
const KnobDef nb_vqe_lighttrail_lighting_shadecolor[] = {LUM_SAT_HUE("~@Shade Color"), kVqeKnobEnd};
// Spelled out because these paths end in "Lum" and "Sat", while LUM_SAT_HUE would produce
// "Luminance" and "Saturation".
const KnobDef nb_vqe_lighttrail_lighting_bardiffusecolor[] = {
    {1, "Luminance", 0x2, 0, 100, "~@Bar Diffuse Color@Lum", 0},
    {2, "Saturation", 0x2, 0, 100, "~@Bar Diffuse Color@Sat", 0},
    {3, "Hue", 0x2, 359.99, 0, "~@Bar Diffuse Color@Hue", 0},
    kVqeKnobEnd,
};

// Interval differs from its neighbours in the third column and starts at 1, so an interval of 0 is
// outside its range.
const KnobDef nb_vqe_lighttrail_trail_trail[] = {
    {1, "Decay", 0x2, 0, 100, "~@Trail@Decay", 0},
    {2, "Interval", 0x10, 1, 255, "~@Trail@Interval", 0},
    {3, "Live", 0x2, 0, 100, "~@Trail@Live", 0},
    kVqeKnobEnd,
};
const KnobDef nb_vqe_lighttrail_trail_trailsource_flatcolor[] = {LUM_SAT_HUE("~@Trail Source@Flat Color"),
                                                                 kVqeKnobEnd};
const KnobDef nb_vqe_lighttrail_trail_trailsource_huerotate[] = {LUM_SAT_SPEED("~@Trail Source@Hue Rotate"),
                                                                 kVqeKnobEnd};
const KnobDef nb_vqe_lighttrail_trail_trailsource_rainbow[] = {LUM_SAT_SPEED("~@Trail Source@Rainbow"), kVqeKnobEnd};

// Caption and item are separate arguments because a caption may hold a line break that must not
// enter the path: KF Strobe passes "KF Strobe\nDust" and "KF Strobe Dust". Aspect is the one
// signed value of the four.
#define DUST(first_caption, first_item)                                                                      \
    {1, first_caption, 0x2, 0, 100, "~@Dust@" first_item, 0}, {2, "Dust Soft", 0x2, 0, 100, "~@Dust@Dust Soft", 0}, \
        {3, "Dust Size", 0x2, 0, 100, "~@Dust@Dust Size", 0},                                                 \
        {4, "Dust Aspect", 0x2, -100, 100, "~@Dust@Dust Aspect", 0}

const KnobDef nb_vqe_lighttrail_trail_dust[] = {DUST("Trail Dust", "Trail Dust"), kVqeKnobEnd};
// The captions name the effect in full while the paths end in plain "V" and "K"; the path is the
// part that has to match the tally.
const KnobDef nb_vqe_lighttrail_trail_defocus[] = {
    {1, "Defocus V", 0x2, 0, 100, "~@Defocus@V", 0},
    {2, "Defocus K", 0x2, 0, 100, "~@Defocus@K", 0},
    kVqeKnobEnd,
};

const KnobDef nb_vqe_lighttrail_motiondecay[] = {
    {1, "Video Decay", 0x2, 0, 100, "~@Motion Decay@Video Decay", 0},
    kVqeKnobEnd,
};
const KnobDef nb_vqe_lighttrail_motiondecay_dust[] = {DUST("Decay Dust", "Decay Dust"), kVqeKnobEnd};

const KnobDef nb_vqe_lighttrail_kfstrobe[] = {{1, "Decay", 0x2, 0, 100, "~@KF Strobe@Decay", 0}, kVqeKnobEnd};
// "Mix" appears twice in the path: first as the Priority choice, then as the value below it. It
// belongs to button 20 of the KF Strobe page.
const KnobDef nb_vqe_lighttrail_kfstrobe_prioritymix[] = {{1, "Mix", 0x2, 0, 100, "~@Priority@Mix@Mix", 0},
                                                          kVqeKnobEnd};
const KnobDef nb_vqe_lighttrail_kfstrobe_dust[] = {DUST("KF Strobe\nDust", "KF Strobe Dust"), kVqeKnobEnd};

// Both shifts are signed, so the middle of the range, 0, means no shift; Decay starts at 0.
const KnobDef nb_vqe_lighttrail_wind_wind[] = {
    {1, "Decay", 0x2, 0, 100, "~@Wind@Decay", 0},
    {2, "Shift H", 0x2, -100, 100, "~@Wind@Shift H", 0},
    {3, "Shift V", 0x2, -100, 100, "~@Wind@Shift V", 0},
    kVqeKnobEnd,
};
// Amplitudes run from 0 but frequencies are signed, so the middle of a frequency knob's range is 0
// and not half speed.
const KnobDef nb_vqe_lighttrail_wind_modulation[] = {
    {1, "Amp H", 0x2, 0, 100, "~@Modulation@Amp H", 0},
    {2, "Freq H", 0x2, -100, 100, "~@Modulation@Freq H", 0},
    {3, "Amp V", 0x2, 0, 100, "~@Modulation@Amp V", 0},
    {4, "Freq V", 0x2, -100, 100, "~@Modulation@Freq V", 0},
    kVqeKnobEnd,
};
const KnobDef nb_vqe_lighttrail_wind_windsource_flatcolor[] = {LUM_SAT_HUE("~@Wind Source@Flat Color"), kVqeKnobEnd};
const KnobDef nb_vqe_lighttrail_wind_windsource_huerotate[] = {LUM_SAT_SPEED("~@Wind Source@Hue Rotate"),
                                                               kVqeKnobEnd};
const KnobDef nb_vqe_lighttrail_wind_windsource_rainbow[] = {LUM_SAT_SPEED("~@Wind Source@Rainbow"), kVqeKnobEnd};
const KnobDef nb_vqe_lighttrail_wind_dust[] = {DUST("Wind Dust", "Wind Dust"), kVqeKnobEnd};
// Same rows as the Trail defocus table. The paths start with "~" and not with a page name, which
// lets identical text serve two pages.
const KnobDef nb_vqe_lighttrail_wind_defocus[] = {
    {1, "Defocus V", 0x2, 0, 100, "~@Defocus@V", 0},
    {2, "Defocus K", 0x2, 0, 100, "~@Defocus@K", 0},
    kVqeKnobEnd,
};

const KnobDef nb_vqe_lighttrail_spotlighting[] = {
    {1, "Total\nAmbient", 0x2, 0, 100, "~@Spot Lighting@Total Ambient", 0},
    kVqeKnobEnd,
};
// Amp sits at position 5 here, in the Test Sphere table and in both texture tables, so it stays on
// the same knob whichever of them is shown.
const KnobDef nb_vqe_lighttrail_spotlighting_surfaceselect_nonlinear[] = {
    {5, "Amp", 0x2, -100, 100, "~@Surface Select@Non Linear@Amp", 0},
    kVqeKnobEnd,
};
// The path is written in full instead of with "~", so it does not depend on the page that shows
// the knob.
const KnobDef nb_vqe_lighttrail_spotlighting_testsphere[] = {
    {5, "Amp", 0x2, -100, 100, "VQE@Light/Trail@Spot Lighting@Test Sphere@Amp", 0},
    kVqeKnobEnd,
};
// The narrow position range: X within 8 and Y within 6 on either side of 0. The sizes start at
// 0.5, so a texture cannot be set to zero size.
const KnobDef nb_vqe_lighttrail_spotlighting_surfaceselect_texture1[] = {
    {1, "X", 0x2, -8, 8, "~@Surface Select@Texture@Pos X", 0},
    {2, "Y", 0x2, -6, 6, "~@Surface Select@Texture@Pos Y", 0},
    {3, "Size X", 0x2, 0.5, 16, "~@Surface Select@Texture@Size X", 0},
    {4, "Size Y", 0x2, 0.5, 16, "~@Surface Select@Texture@Size Y", 0},
    {5, "Amp", 0x2, -100, 100, "~@Surface Select@Texture@Amp", 0},
    kVqeKnobEnd,
};
// The position limits are four times those of the first table, 4 * 8 = 32 and 4 * 6 = 24. Sizes,
// amplitude and paths are the same, so both tables act on the same values.
const KnobDef nb_vqe_lighttrail_spotlighting_surfaceselect_texture2[] = {
    {1, "X", 0x2, -32, 32, "~@Surface Select@Texture@Pos X", 0},
    {2, "Y", 0x2, -24, 24, "~@Surface Select@Texture@Pos Y", 0},
    {3, "Size X", 0x2, 0.5, 16, "~@Surface Select@Texture@Size X", 0},
    {4, "Size Y", 0x2, 0.5, 16, "~@Surface Select@Texture@Size Y", 0},
    {5, "Amp", 0x2, -100, 100, "~@Surface Select@Texture@Amp", 0},
    kVqeKnobEnd,
};
#undef LUM_SAT_HUE
#undef LUM_SAT_SPEED
#undef DUST

// ---- button tables

namespace {
// One condition with many values, shared by the Shade Modify and Shade Color buttons. The literal
// is split inside "Flying Bars", and the space before the first closing quote belongs to that
// name; without it the two pieces would join as "FlyingBars".
constexpr const char *kNlShaded = "VQE@Non Linear@Type#Wave,Mosaic Glass,Flag,Twist,Ripple,Rings,Broken Glass,Flying "
                                  "Bars,Blind,Split,Split Slide,Mirror,Multi Mirror,Kaleidoscope,Lens,Circle,Panorama,"
                                  "Explosion,Swirl,Melt,Character Trail,null";
// Returns a copy of a finished button with its draw callback replaced and the other fields kept.
// The argument is taken by value and the function is constexpr, so it can be used inside a
// constant table.
constexpr ButtonDef with_draw(ButtonDef d, BtDrwFn draw)
{
    d.draw_cb = draw;
    return d;
}
} // namespace

// In these tables the first string of a button is what it sends and shows, and the strings after
// it are conditions that grey it. Light Color, for example, is grey while Lighting is "false", and
// "#!Bar" greys the mode buttons while the pattern is not Bar. Buttons 49 to 52 are also hidden by
// light_create on some models.
const ButtonDef bt_vqe_lighttrail_light[] = {
    vqe_bt(17, "Lighting", nullptr, BT_TOGGLE, {{"~@Lighting#*"}}),
    vqe_bt(18, "Plane", "Light Pattern", BT_SELECTOR, {{"~@Light Pattern#Plane", "~@Lighting#false"}}, 95),
    vqe_bt(19, "Bar", "Light Pattern", BT_SELECTOR, {{"~@Light Pattern#Bar", "~@Lighting#", "VQE@Non Linear@Type#"}},
           96,
           bt_tly_lightptnbar),
    vqe_bt(20, "Preset", "Light Pattern", BT_SELECTOR,
           {{"~@Light Pattern#Preset", "~@Lighting#false", "VQE@Non Linear@Type#null", "VQE@Non Linear@Type#"}}, 55),
    vqe_bt(21, "Light\nInvert", nullptr, BT_TOGGLE,
           {{"~@Light Invert#*", "~@Lighting#false", "~@Light Pattern#Plane"}}),
    vqe_bt(33, "Light\nModify", nullptr, BT_KNOB_ASSIGN,
           {{nullptr, "~@Lighting#false", "~@Light Pattern#Plane", "VQE@Non Linear@Type#",
             "VQE@Non Linear@Type@Blind@Mode#"}},
           59),
    vqe_bt(34, "Light\nColor", nullptr, BT_KNOB_ASSIGN, {{nullptr, "~@Lighting#false"}},
           vqe_knob(nb_vqe_lighttrail_lighting_lightcolor)),
    vqe_bt(35, "Shade\nModify", nullptr, BT_KNOB_ASSIGN,
           {{nullptr, "~@Lighting#false", "~@Light Pattern#!Preset", kNlShaded}},
           vqe_knob(nb_vqe_lighttrail_lighting_shademodify)),
    vqe_bt(36, "Shade\nColor", nullptr, BT_KNOB_ASSIGN,
           {{nullptr, "~@Lighting#false", "~@Light Pattern#!Preset", kNlShaded}},
           vqe_knob(nb_vqe_lighttrail_lighting_shadecolor)),
    vqe_bt(49, "Normal", "Bar Light Mode", BT_SELECTOR_RELEASE,
           {{"~@Bar Light Mode#Normal", "~@Lighting#false", "~@Light Pattern#!Bar"}}, 98),
    vqe_bt(50, "Specular", "Bar Light Mode", BT_SELECTOR_RELEASE,
           {{"~@Bar Light Mode#Specular", "~@Lighting#false", "~@Light Pattern#!Bar"}}, 98),
    vqe_bt(51, "Mat", "Bar Light Mode", BT_SELECTOR_RELEASE,
           {{"~@Bar Light Mode#Mat", "~@Lighting#false", "~@Light Pattern#!Bar"}},
           98),
    vqe_bt(52, "Bar Diffuse\nColor", nullptr, BT_KNOB_ASSIGN,
           {{nullptr, "~@Lighting#false", "~@Bar Light Mode#Specular"}},
           vqe_knob(nb_vqe_lighttrail_lighting_bardiffusecolor)),
    kVqeButtonEnd,
};

// Buttons of one selector share their group name and the path before "#", and differ only in the
// value. Ids 21, 22, 36 to 38 and 51 to 54 are named in trail_create, so moving a button means
// changing both places.
const ButtonDef bt_vqe_lighttrail_trail[] = {
    vqe_bt(17, "Trail", nullptr, BT_TOGGLE, {{"~@Trail#*"}}, vqe_knob(nb_vqe_lighttrail_trail_trail)),
    vqe_bt(18, "Over", "Priority", BT_SELECTOR, {{"~@Priority#Over"}}),
    vqe_bt(19, "Under", "Priority", BT_SELECTOR, {{"~@Priority#Under"}}),
    vqe_bt(21, "Frame", "Trail Freeze Timing", BT_SELECTOR, {{"~@Trail Freeze Timing#Frame"}}),
    vqe_bt(22, "Field", "Trail Freeze Timing", BT_SELECTOR, {{"~@Trail Freeze Timing#Field"}}),
    vqe_bt(33, "Freeze\nVideo", "Trail Source", BT_SELECTOR, {{"~@Trail Source#Freeze Video", "~@Trail#false"}}),
    vqe_bt(34, "Flat\nColor", "Trail Source", BT_SELECTOR, {{"~@Trail Source#Flat Color", "~@Trail#false"}},
           vqe_knob(nb_vqe_lighttrail_trail_trailsource_flatcolor)),
    vqe_bt(35, "Hue\nRotate", "Trail Source", BT_SELECTOR, {{"~@Trail Source#Hue Rotate", "~@Trail#false"}},
           vqe_knob(nb_vqe_lighttrail_trail_trailsource_huerotate)),
    vqe_bt(36, "Mix Color", "Trail Source", BT_SELECTOR, {{"~@Trail Source#Mix Color", "~@Trail#false"}}),
    vqe_bt(37, "Ext Video", "Trail Source", BT_SELECTOR, {{"~@Trail Source#Ext Video", "~@Trail#false"}}),
    vqe_bt(38, "Rainbow", "Trail Source", BT_SELECTOR, {{"~@Trail Source#Rainbow", "~@Trail#false"}},
           vqe_knob(nb_vqe_lighttrail_trail_trailsource_rainbow)),
    vqe_bt(49, "Trail\nEraser", nullptr, BT_TOGGLE, {{"~@Trail Eraser#*"}}),
    vqe_bt(50, "Dust", nullptr, BT_TOGGLE, {{"~@Dust#*"}}, vqe_knob(nb_vqe_lighttrail_trail_dust)),
    vqe_bt(51, "Combine\n->Trail", "Combine Process", BT_SELECTOR, {{"~@Combine Process#Post", "~@Trail#false"}}),
    vqe_bt(52, "Trail\n->Combine", "Combine Process", BT_SELECTOR, {{"~@Combine Process#Pre", "~@Trail#false"}}),
    vqe_bt(53, "Defocus", nullptr, BT_TOGGLE, {{"~@Defocus#*", "~@Trail#false"}},
           vqe_knob(nb_vqe_lighttrail_trail_defocus)),
    vqe_bt(54, "Color Mix", nullptr, BT_JMP, {{"#41170000", "~@Trail#false"}}),
    kVqeButtonEnd,
};

// The Frame and Field buttons 21 and 22 are the ones motiondecay_create greys.
const ButtonDef bt_vqe_lighttrail_motiondecay[] = {
    vqe_bt(17, "Motion\nDecay", nullptr, BT_TOGGLE, {{"~@Motion Decay#*"}}, vqe_knob(nb_vqe_lighttrail_motiondecay)),
    vqe_bt(18, "Soft", "Decay Mix Mode", BT_SELECTOR, {{"~@Decay Mix Mode#Soft"}}),
    vqe_bt(19, "Hard", "Decay Mix Mode", BT_SELECTOR, {{"~@Decay Mix Mode#Hard"}}),
    vqe_bt(21, "Frame", "Decay Freeze Timing", BT_SELECTOR, {{"~@Decay Freeze Timing#Frame"}}),
    vqe_bt(22, "Field", "Decay Freeze Timing", BT_SELECTOR, {{"~@Decay Freeze Timing#Field"}}),
    vqe_bt(33, "Decay\nEraser", nullptr, BT_TOGGLE, {{"~@Decay Eraser#*"}}),
    vqe_bt(34, "Dust", nullptr, BT_TOGGLE, {{"~@Dust#*"}}, vqe_knob(nb_vqe_lighttrail_motiondecay_dust)),
    kVqeButtonEnd,
};

// Post stands for "Combine -> KF STRB" and Pre for the reverse order. Buttons 49 and 50 are hidden
// together on models 0, 4 and 5, since one choice of a pair is of no use alone.
const ButtonDef bt_vqe_lighttrail_kfstrobe[] = {
    vqe_bt(17, "KF Strobe", nullptr, BT_TOGGLE, {{"~@KF Strobe#*"}}, vqe_knob(nb_vqe_lighttrail_kfstrobe)),
    vqe_bt(18, "Over", "Priority", BT_SELECTOR, {{"~@Priority#Over"}}),
    vqe_bt(19, "Under", "Priority", BT_SELECTOR, {{"~@Priority#Under"}}),
    vqe_bt(20, "Mix", "Priority", BT_SELECTOR, {{"~@Priority#Mix"}}, vqe_knob(nb_vqe_lighttrail_kfstrobe_prioritymix)),
    vqe_bt(21, "Frame", "KF Freeze Timing", BT_SELECTOR, {{"~@KF Freeze Timing#Frame"}}),
    vqe_bt(22, "Field", "KF Freeze Timing", BT_SELECTOR, {{"~@KF Freeze Timing#Field"}}),
    vqe_bt(33, "KF Strobe\nEraser", nullptr, BT_TOGGLE, {{"~@KF Strobe Eraser#*"}}),
    vqe_bt(34, "Dust", nullptr, BT_TOGGLE, {{"~@Dust#*"}}, vqe_knob(nb_vqe_lighttrail_kfstrobe_dust)),
    vqe_bt(35, "Strobe\nDisable", nullptr, BT_TOGGLE, {{"~@Strobe Disable#*"}}),
    vqe_bt(49, "Combine\n->KF STRB", "Combine Process", BT_SELECTOR, {{"~@Combine Process#Post", "~@KF Strobe#false"}}),
    vqe_bt(50, "KF STRB\n->Combine", "Combine Process", BT_SELECTOR, {{"~@Combine Process#Pre", "~@KF Strobe#false"}}),
    kVqeButtonEnd,
};

// The ids fill 17 to 22, 33 to 38 and 49 to 54 without a gap, which lets wind_create grey the
// whole page with three ranges.
const ButtonDef bt_vqe_lighttrail_wind[] = {
    vqe_bt(17, "Wind", nullptr, BT_TOGGLE, {{"~@Wind#*"}}, vqe_knob(nb_vqe_lighttrail_wind_wind)),
    vqe_bt(18, "Over", "Priority", BT_SELECTOR, {{"~@Priority#Over", "~@Wind#false"}}),
    vqe_bt(19, "Under", "Priority", BT_SELECTOR, {{"~@Priority#Under", "~@Wind#false"}}),
    vqe_bt(20, "Modulation", nullptr, BT_TOGGLE, {{"~@Modulation#*", "~@Wind#false"}},
           vqe_knob(nb_vqe_lighttrail_wind_modulation)),
    vqe_bt(21, "Frame", "Wind Freeze Timing", BT_SELECTOR, {{"~@Wind Freeze Timing#Frame", "~@Wind#false"}}),
    vqe_bt(22, "Field", "Wind Freeze Timing", BT_SELECTOR, {{"~@Wind Freeze Timing#Field", "~@Wind#false"}}),
    vqe_bt(33, "Freeze\nVideo", "Wind Source", BT_SELECTOR, {{"~@Wind Source#Freeze Video", "~@Wind#false"}}),
    vqe_bt(34, "Flat\nColor", "Wind Source", BT_SELECTOR, {{"~@Wind Source#Flat Color", "~@Wind#false"}},
           vqe_knob(nb_vqe_lighttrail_wind_windsource_flatcolor)),
    vqe_bt(35, "Hue\nRotate", "Wind Source", BT_SELECTOR, {{"~@Wind Source#Hue Rotate", "~@Wind#false"}},
           vqe_knob(nb_vqe_lighttrail_wind_windsource_huerotate)),
    vqe_bt(36, "Mix Color", "Wind Source", BT_SELECTOR, {{"~@Wind Source#Mix Color", "~@Wind#false"}}),
    vqe_bt(37, "Ext Video", "Wind Source", BT_SELECTOR, {{"~@Wind Source#Ext Video", "~@Wind#false"}}),
    vqe_bt(38, "Rainbow", "Wind Source", BT_SELECTOR, {{"~@Wind Source#Rainbow", "~@Wind#false"}},
           vqe_knob(nb_vqe_lighttrail_wind_windsource_rainbow)),
    vqe_bt(49, "Wind\nEraser", nullptr, BT_TOGGLE, {{"~@Wind Eraser#*"}}),
    vqe_bt(50, "Dust", nullptr, BT_TOGGLE, {{"~@Dust#*"}}, vqe_knob(nb_vqe_lighttrail_wind_dust)),
    vqe_bt(51, "Combine\n->Wind", "Combine Process", BT_SELECTOR, {{"~@Combine Process#Post", "~@Wind#false"}}),
    vqe_bt(52, "Wind\n->Combine", "Combine Process", BT_SELECTOR, {{"~@Combine Process#Pre", "~@Wind#false"}}),
    vqe_bt(53, "Defocus", nullptr, BT_TOGGLE, {{"~@Defocus#*", "~@Wind#false"}},
           vqe_knob(nb_vqe_lighttrail_wind_defocus)),
    vqe_bt(54, "Color Mix", nullptr, BT_JMP, {{"#41170000"}}),
    kVqeButtonEnd,
};

// Texture and Non Linear are grey while Spot Lighting is off or Test Sphere is on; spot_tally
// applies the Test Sphere part to the same buttons 19 and 20. The light buttons get a draw
// callback of their own because they show whether their light is on.
const ButtonDef bt_vqe_lighttrail_spotlighting[] = {
    vqe_bt(17, "Spot\nLighting", nullptr, BT_TOGGLE, {{"~@Spot Lighting#*"}}, vqe_knob(nb_vqe_lighttrail_spotlighting)),
    vqe_bt(18, "Flat", "Surface Select", BT_SELECTOR,
           {{"~@Surface Select#Flat", "~@Spot Lighting#false", "~@Test Sphere#true"}}),
    vqe_bt(19, "Texture", "Surface Select", BT_SELECTOR,
           {{"~@Surface Select#Texture", "~@Spot Lighting#false", "~@Test Sphere#true"}}, 76),
    vqe_bt(20, "Non Linear", "Surface Select", BT_SELECTOR,
           {{"~@Surface Select#Non Linear", "~@Spot Lighting#false", "~@Test Sphere#true"}},
           vqe_knob(nb_vqe_lighttrail_spotlighting_surfaceselect_nonlinear)),
    vqe_bt(22, "Test\nSphere", nullptr, BT_TOGGLE, {{"~@Test Sphere#*"}},
           vqe_knob(nb_vqe_lighttrail_spotlighting_testsphere)),
    vqe_bt(33, "Move", "Surface Axis", BT_SELECTOR, {{"~@Surface Axis#Move", "~@Spot Lighting#false"}}),
    vqe_bt(34, "Fix", "Surface Axis", BT_SELECTOR, {{"~@Surface Axis#Fix", "~@Spot Lighting#false"}}),
    vqe_bt(35, "X", "Texture Cyclic", BT_TOGGLE,
           {{"~@Texture Cyclic@X#*", "~@Spot Lighting#false", "~@Surface Select#!Texture"}}),
    vqe_bt(36, "Y", "Texture Cyclic", BT_TOGGLE,
           {{"~@Texture Cyclic@Y#*", "~@Spot Lighting#false", "~@Surface Select#!Texture"}}),
    vqe_bt(37, "Texture Ptn\nSelect", nullptr, BT_JMP, {{"#41560001", "~@Surface Select#!Texture"}}),
    vqe_bt(38, "Copy/Swap", nullptr, BT_JMP, {{"#41560002"}}),
    with_draw(vqe_bt(49, "Light 1", "Spot Lighting Adjust", BT_JMP, {{"#41560003", "~@Spot Lighting#false"}}),
              bt_drw_normal_light),
    with_draw(vqe_bt(50, "Light 2", "Spot Lighting Adjust", BT_JMP, {{"#41560005", "~@Spot Lighting#false"}}),
              bt_drw_normal_light),
    with_draw(vqe_bt(51, "Light 3", "Spot Lighting Adjust", BT_JMP, {{"#41560007", "~@Spot Lighting#false"}}),
              bt_drw_normal_light),
    kVqeButtonEnd,
};

// ---- spot lighting state

int SpotModelID = 0;
int SpotActive = 0;
// Starts at 0, so until the first Test Sphere tally arrives, turning Spot Lighting on enables
// buttons 19 and 20.
int SpotTestSphere = 0;
int SpotTexture = 0;

// The three light items were added by this visit's create(1). A reference
// change reaches create(0) with the new reference already set, so the
// removes follow what was added, not the new processor's model.
namespace {
// create(1) clears it before looking at the reference and sets it only after sending the adds;
// create(0) clears it after the removes, so a second close sends none.
bool SpotAdded = false;
} // namespace

// Clears the flags without sending anything: items added by an open page are forgotten here, not
// removed.
void vqe_lighttrail_reset()
{
    SpotModelID = 0;
    SpotActive = SpotTestSphere = SpotTexture = 0;
    SpotAdded = false;
    // The loop variable has to be a reference, otherwise only copies would be zeroed and old
    // lights would still count as marked.
    for (int &f : GL_LightActive)
        f = 0;
}

// Both failure cases leave SpotModelID as it was, so callers must test for -1 before relying on
// it. Example: reference processor 1 of model 2 sets SpotModelID to 1 and returns 1; the same
// processor with model 4 also sets it to 1 but returns 0.
int vqe_spot_ref()
{
    int r = vqe_ref_processor();
    if (SYS_MyVqeMax == 0 || r < 0)
        return -1;
    // Stored before the model is looked up, so the index is up to date even when the result is 0.
    SpotModelID = r;
    int m = vqe_model_of(r);
    return m == 1 || m == 2 ? 1 : 0;
}

// ---- page objects

namespace {

// The active-line code of the reference processor (0 without reference).
int ref_active_line()
{
    int r = vqe_ref_processor();
    // The test keeps a negative index away from the array. The fallback 0 is not among the codes
    // 3, 5 and 6 that the callers look for, so without a reference no format rule applies.
    return r < 0 ? 0 : SYS_RefVqeActiveLine[r];
}


// The freeze timing of Trail and KF Strobe: buttons 21 and 22 grey for the
// formats the model cannot freeze by field.
void grey_freeze_timing_trail(int m)
{
    int code = ref_active_line();
    // Models 0 and 2 are limited at codes 3 and 5, model 4 at 6 as well, and the 3G 1080P test
    // applies to every model. Model 4 with code 6 is greyed, for example, while model 2 with code
    // 6 is not unless that test holds. Model 5 has no code rule here.
    if (((m == 0 || m == 2) && in(code, {3, 5})) || (m == 4 && in(code, {3, 5, 6})) || is1080P_3G_VQE())
        vqe_grey({21, 22});
}

int light_create(int on)
{
    // The create handlers are called with 0 when the page closes. Except for Spot Lighting they
    // have nothing to undo and just return 1.
    if (!on)
        return 1;
    int m = vqe_ref_model();
    // A negative model means there is no reference to judge by, so the buttons stay as the table
    // defines them.
    if (m < 0)
        return 0;
    // Only models 1 and 2 keep the three Bar Light Mode buttons and Bar Diffuse Color. They are
    // hidden and not greyed, so the other models show no trace of them.
    if (m != 1 && m != 2)
        vqe_hide_range(49, 52);
    return 0;
}

// Works on two messages: a tally that turns Lighting off releases the knobs, and a change of
// reference has the page created again so that light_create can judge the new model.
int light_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    // Both arguments are tested before MsgText turns them into strings, since strcmp must not be
    // given a null pointer.
    if (msg == MSG_COMMAND && ax && bx) {
        // The test is for "not true", so an empty or unknown value releases the knobs just as
        // "false" does.
        if (!std::strcmp(MsgText(ax), "VQE@Light/Trail@Lighting@Lighting") && std::strcmp(MsgText(bx), "true"))
            vqe_knob_release();
    } else if (msg == LMSG_VQEREFCHANGE) {
        GL_CreatePage = PAGE_VQE_LIGHTING;
    }
    return 0;
}

int trail_create(int on)
{
    if (!on)
        return 1;
    int m = vqe_ref_model();
    if (m < 0 || SYS_MyVqeMax == 0)
        return 0;
    // Models 0 and 4 show Mix Color, Ext Video and Rainbow in grey, while model 5 does not show
    // them at all. On these three models the Combine Process pair, Defocus and Color Mix are
    // hidden; other models keep the full page.
    if (m == 0 || m == 4) {
        vqe_grey({36, 37, 38});
        vqe_hide_range(51, 54);
    } else if (m == 5) {
        vqe_hide({36, 37, 38});
        vqe_hide_range(51, 54);
    }
    // Runs for every model that gets this far and touches only 21 and 22, so it does not interfere
    // with the changes above.
    grey_freeze_timing_trail(m);
    return 0;
}

int motiondecay_create(int on)
{
    if (!on)
        return 1;
    int m = vqe_ref_model();
    if (m < 0 || SYS_MyVqeMax == 0)
        return 0;
    int code = ref_active_line();
    // Not the helper used by Trail and KF Strobe, because here model 5 follows the rule of model
    // 4. With model 5 and code 3 the buttons are grey on this page, but on Trail only if the 3G
    // 1080P test holds.
    if (((m == 0 || m == 2) && in(code, {3, 5})) || ((m == 4 || m == 5) && in(code, {3, 5, 6})) ||
        is1080P_3G_VQE())
        vqe_grey({21, 22});
    return 0;
}

int kfstrobe_create(int on)
{
    if (!on)
        return 1;
    int m = vqe_ref_model();
    if (m < 0 || SYS_MyVqeMax == 0)
        return 0;
    // These models get no choice of combine order, so both halves of the pair go.
    if (m == 0 || m == 4 || m == 5)
        vqe_hide({49, 50});
    grey_freeze_timing_trail(m);
    return 0;
}

int wind_create(int on)
{
    if (!on)
        return 1;
    int m = vqe_ref_model();
    if (m < 0 || SYS_MyVqeMax == 0)
        return 0;
    // Wind works only on models 1 and 2. They keep the page and at most lose the freeze timing
    // choice, at codes 3 and 5.
    if (m == 1 || m == 2) {
        if (in(ref_active_line(), {3, 5}))
            vqe_grey({21, 22});
    } else {
        // On other models the three ranges together cover the whole button table, so the page
        // opens but offers nothing to press.
        vqe_grey_range(17, 22);
        vqe_grey_range(33, 38);
        vqe_grey_range(49, 54);
    }
    return 0;
}

// ---- Spot Lighting (4156.0)

constexpr const char *kSpotPath = "VQE@Light/Trail@Spot Lighting";

// Opening adds the three light items if the reference model has spot lighting and greys the page
// if not; closing removes what was added. The return value is 0 after opening, 1 after a normal
// close and -1 for a close without processors.
int spot_create(int on)
{
    if (!on) {
        // Leaves before the removes and before the flag is cleared. The next create(1) clears the
        // flag, so it does not carry over into that visit.
        if (SYS_MyVqeMax == 0)
            return -1;
        // Decided by the flag and not by the current model. For Light 1 the command reads "remove
        // VQE@Light/Trail@Spot Lighting@Light 1@Light 1", the exact counterpart of the add.
        if (SpotAdded)
            for (int n = 1; n <= 3; n++)
                Net_SendCommandFormat("remove %s@Light %d@Light %d", kSpotPath, n, n);
        SpotAdded = false;
        return 1;
    }
    // Cleared before the early return below, so a page opened without a reference has nothing to
    // remove on closing.
    SpotAdded = false;
    int spot = vqe_spot_ref();
    if (spot < 0)
        return 0;
    // 1 means spot lighting is present. The -1 case has to be dealt with first, because it would
    // also pass as true here.
    if (spot) {
        for (int n = 1; n <= 3; n++)
            Net_SendCommandFormat("add %s@Light %d@Light %d", kSpotPath, n, n);
        SpotAdded = true;
    } else {
        // Together with the next two calls this names every button of the page. Id 21 is left out
        // because the table has no such button.
        vqe_grey({17, 18, 19, 20, 22});
        vqe_grey_range(33, 38);
        vqe_grey({49, 50, 51});
    }
    return 0;
}

// The on-mark of a light's adjust button: three lines under the caption.
void draw_light_mark(int n)
{
    // Buttons lie 98 pixels apart and n counts from 0: for Light 3, n is 2, the lines start at 117
    // + 196 = 313 and the update area at 308.
    int x = 117 + 98 * n, x1 = 112 + 98 * n;
    TDL_LineH(x, 502, 75, 0xE48B1B);
    TDL_LineH(x, 503, 75, 0xC86E05);
    TDL_LineH(x, 504, 75, 0xE48B1B);
    // Updates an area 84 wide that holds the whole mark: for n = 0 the lines run from 117 over 75
    // pixels, inside 112 to 196. Without this call the drawn lines might not reach the screen.
    TDL_UpdateRect(x1, 448, x1 + 84, 513);
}

// Greys (1) or enables (0) a button of the spot page by a tally; on a model
// whose page opened greyed the buttons stay greyed.
void spot_set(int id, int grey)
{
    int m = vqe_ref_model();
    // Greying always goes through, enabling only on models 1 and 2. Without that test a tally such
    // as Surface Select "Texture" would enable button 37 on a page that create had greyed.
    if (grey || m == 1 || m == 2)
        BT_SetDisable(id, grey);
}

// Takes the part of the path after the page's own prefix and sorts it by item; unknown items fall
// through without effect. Only changes of the light states draw or ask for a new page, the rest
// set flags and button states.
void spot_tally(const char *path, const char *value)
{
    const size_t n = std::strlen(kSpotPath);
    // The '@' test rejects paths that merely begin with the same text. Reading path[n] is within
    // the string because the first n characters have just compared equal.
    if (std::strncmp(path, kSpotPath, n) || path[n] != '@')
        return;
    const char *item = path + n + 1;
    if (!std::strcmp(item, "Test Sphere")) {
        SpotTestSphere = !std::strcmp(value, "true");
        spot_set(19, SpotTestSphere);
        spot_set(20, SpotTestSphere);
    } else if (!std::strcmp(item, "Spot Lighting")) {
        if (!std::strcmp(value, "true")) {
            SpotActive = 1;
            // Uses the remembered Test Sphere state instead of plain 0, so turning Spot Lighting
            // on while the sphere is shown does not enable the surface buttons.
            spot_set(19, SpotTestSphere);
            spot_set(20, SpotTestSphere);
            spot_set(50, 0);
            spot_set(51, 0);
        } else {
            SpotActive = 0;
        }
    } else if (!std::strcmp(item, "Surface Select")) {
        SpotTexture = !std::strcmp(value, "Texture");
        // Only the enabling side is handled: for another surface the flag drops to 0 and this
        // function leaves button 37 alone.
        if (SpotTexture)
            spot_set(37, 0);
    } else {
        // The light name stands twice because each item sits below a node of the same name, as in
        // the add commands of spot_create. The order gives the index into GL_LightActive: "Light
        // 2@Light 2" is entry 1.
        static const char *const lights[3] = {"Light 1@Light 1", "Light 2@Light 2", "Light 3@Light 3"};
        for (int i = 0; i < 3; i++) {
            if (std::strcmp(item, lights[i]))
                continue;
            if (!std::strcmp(value, "true")) {
                // Acts on the change only, so a repeated "true" does not draw the mark again.
                if (!GL_LightActive[i]) {
                    draw_light_mark(i);
                    GL_LightActive[i] = 1;
                }
            } else if (GL_LightActive[i]) {
                // Cleared before the new page is requested, so a repeated "false" does not ask
                // again. There is no routine to erase the mark; creating the page afresh is what
                // takes it away.
                GL_LightActive[i] = 0;
                GL_CreatePage = PAGE_VQE_SPOT_LIGHTING;
            }
        }
    }
}

int spot_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    // Both pointers must be set before spot_tally compares them as strings; a command message
    // lacking either is ignored.
    if (msg == MSG_COMMAND && ax && bx)
        spot_tally(MsgText(ax), MsgText(bx));
    else if (msg == LMSG_VQEREFCHANGE)
        GL_CreatePage = PAGE_VQE_SPOT_LIGHTING;
    return 0;
}

} // namespace

// The message handler comes first and the create handler second.
const PageProcDef pc_vqe_lighttrail_light = {light_proc, light_create};
// This page, Motion Decay, KF Strobe and Wind share one handler template and differ in the page id
// they pass, which has to be their own. Lighting and Spot Lighting have handlers of their own
// because they also react to tallies.
const PageProcDef pc_vqe_lighttrail_trail = {vqe_reopen_proc<PAGE_VQE_TRAIL>, trail_create};
const PageProcDef pc_vqe_lighttrail_motiondecay = {vqe_reopen_proc<PAGE_VQE_MOTION_DECAY>, motiondecay_create};
const PageProcDef pc_vqe_lighttrail_kfstrobe = {vqe_reopen_proc<PAGE_VQE_KF_STROBE>, kfstrobe_create};
const PageProcDef pc_vqe_lighttrail_wind = {vqe_reopen_proc<PAGE_VQE_WIND>, wind_create};
// The two handlers depend on each other: the tallies read by spot_proc include those of the light
// items that spot_create adds.
const PageProcDef pc_vqe_lighttrail_spotlighting = {spot_proc, spot_create};

// ---- the knob tables special knob codes name (texture surface, the
// three lights' spot mode, shape and ring sets); the spot light sets are
// defined with the light pages.
const NamedKnobTable vqe_light_vidmod_knob_tables[] = {
    {"nb_vqe_lighttrail_spotlighting_surfaceselect_texture1", nb_vqe_lighttrail_spotlighting_surfaceselect_texture1},
    {"nb_vqe_lighttrail_spotlighting_surfaceselect_texture2", nb_vqe_lighttrail_spotlighting_surfaceselect_texture2},
#define SPOT_NAMED(n, set) {"nb_vqe_lighttrail_spotlighting_light" #n "_" #set, nb_vqe_lighttrail_spotlighting_light##n##_##set}
#define SPOT_SETS(n)                                                                                         \
    SPOT_NAMED(n, spotmode_point1), SPOT_NAMED(n, spotmode_point2), SPOT_NAMED(n, spotmode_line1),             \
        SPOT_NAMED(n, spotmode_line2), SPOT_NAMED(n, shape_angle1), SPOT_NAMED(n, shape_angle2),               \
        SPOT_NAMED(n, shape_speed1), SPOT_NAMED(n, shape_speed2), SPOT_NAMED(n, ring_angle1),                  \
        SPOT_NAMED(n, ring_angle2), SPOT_NAMED(n, ring_angle3), SPOT_NAMED(n, ring_angle4),                    \
        SPOT_NAMED(n, ring_speed1), SPOT_NAMED(n, ring_speed2), SPOT_NAMED(n, ring_speed3),                    \
        SPOT_NAMED(n, ring_speed4)
    SPOT_SETS(1),
    SPOT_SETS(2),
    SPOT_SETS(3),
#undef SPOT_SETS
#undef SPOT_NAMED
    {nullptr, nullptr},
};
