// Input/Output pages (Bkgd, Video/Key, Process, Graphic) and Enhanced Video Modify pages.
#include "qx2/pages/vqe/vqe_edge_io.h"

#include "qx2/objects/bt_variants.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"

#include <cstring>

namespace {
// first and second are the two ends of the range in table order, not minimum and maximum:
// Luminance passes 0 and 100, but Hue passes 359.99 and 0. Do not sort them, as that would turn
// Hue round.
constexpr KnobDef K(int id, const char *caption, int format, double first, double second, const char *command)
{
    return KnobDef{id, caption, format, first, second, command, 0};
}
#define VQE_LSH(pre, l, s, h)                                                                                          \
    K(1, "Luminance", 0x2, 0, 100, pre l), K(2, "Saturation", 0x2, 0, 100, pre s), K(3, "Hue", 0x2, 359.99, 0, pre h)

// A grid row moved to its own rectangle.
constexpr ButtonDef at(ButtonDef d, int x1, int y1, int x2, int y2)
{
    // d is a copy, so only the row being built changes, and everything except the four corners
    // stays as vqe_bt made it.
    d.x1 = x1, d.y1 = y1, d.x2 = x2, d.y2 = y2;
    return d;
}
} // namespace

// The first number is the tab argument of the page rows, and the strings name a full status path
// with the value to compare. Graphic lists two because Graphic and Monitor Out are separate
// switches; Video/Key and Process list none. The paths must match the ones the buttons use: ~@Bkgd
// on the Bkgd page corresponds to VQE@Input/Output@Bkgd@Bkgd here.
TabDef hf_vqe_inputoutput[] = {
    {1, "Bkgd", 0x41610000, {"VQE@Input/Output@Bkgd@Bkgd#true"}},
    {2, "Video/Key", 0x41620000, {}},
    {3, "Process", 0x41630000, {}},
    {4, "Graphic", 0x41640000,
     {"VQE@Input/Output@Graphic@Graphic#true", "VQE@Input/Output@Graphic@Monitor Out#true"}},
    {-1, nullptr, 0, {}},
};

// Dim & Fade has two strings because its page has two independent toggles; the other three pages
// have one main toggle each.
TabDef hf_vqe_enhancedvideomodify[] = {
    {1, "Sketch", 0x41710000, {"VQE@Enhanced Video Modify@Sketch@Sketch#true"}},
    {2, "Metal", 0x41720000, {"VQE@Enhanced Video Modify@Metal@Metal#true"}},
    {3, "Dim & Fade", 0x41730000,
     {"VQE@Enhanced Video Modify@Dim & Fade@Dim#true", "VQE@Enhanced Video Modify@Dim & Fade@Fade#true"}},
    {4, "Glow", 0x41740000, {"VQE@Enhanced Video Modify@Glow@Glow#true"}},
    {-1, nullptr, 0, {}},
};

// ---- Bkgd
const KnobDef nb_vqe_inout_bkgd_bkgd[] = {VQE_LSH("~@Bkgd@", "Luminance", "Saturation", "Hue"), kVqeKnobEnd};
// VQE_LSH joins string literals, so the prefix must end in @ and each suffix must be spelled as
// the command has it. This gives "~@Bkgd Fill@Flat Color@Luminance", whereas the Enhanced Video
// Modify tables need the short "Lum", "Sat" and "Hue".
const KnobDef nb_vqe_inout_bkgd_bkgdfill[] = {VQE_LSH("~@Bkgd Fill@Flat Color@", "Luminance", "Saturation", "Hue"),
                                              kVqeKnobEnd};

// Button table of page 0x41610100, with the toggle alone. It uses the same knob table as the
// fuller variant below, so a range changed there changes on both pages.
const ButtonDef bt_vqe_inout_bkgd[] = {
    vqe_bt(17, "Bkgd", nullptr, BT_TOGGLE, {{"~@Bkgd#*"}}, vqe_knob(nb_vqe_inout_bkgd_bkgd)),
    kVqeButtonEnd,
};
// Adds the fill choice to the plain variant. The first string of a fill button is its own command;
// the second ties it to Bkgd being off. The jump string is a page id in hex, here the Color Mix
// page of the Edge column, and has to follow that row's id.
const ButtonDef bt_vqe_inout_bkgd2[] = {
    vqe_bt(17, "Bkgd", nullptr, BT_TOGGLE, {{"~@Bkgd#*"}}, vqe_knob(nb_vqe_inout_bkgd_bkgd)),
    vqe_bt(18, "Flat Color", "Bkgd Fill", BT_SELECTOR, {{"~@Bkgd Fill#Flat Color", "~@Bkgd#false"}},
           vqe_knob(nb_vqe_inout_bkgd_bkgdfill)),
    vqe_bt(19, "Mix Color", "Bkgd Fill", BT_SELECTOR, {{"~@Bkgd Fill#Mix Color", "~@Bkgd#false"}}),
    vqe_bt(20, "Ext Video", "Bkgd Fill", BT_SELECTOR, {{"~@Bkgd Fill#Ext Video", "~@Bkgd#false"}}),
    vqe_bt(54, "Color Mix", nullptr, BT_JMP, {{"#41170000"}}),
    kVqeButtonEnd,
};

// ---- Video/Key
const KnobDef nb_vqe_inout_videokey_keydensity[] = {K(1, "Key Density", 0x2, 0, 100, "~@Key Density@Key Density"),
                                                    kVqeKnobEnd};

// create_videokey addresses these buttons by number: 21, 36 to 38, 51 and 54. Renumbering a row
// here without changing that function would grey or hide the wrong button. The Back Key group
// mirrors Front Key three numbers higher, with its own Shaped Video path and 66 in place of 65.
const ButtonDef bt_vqe_inout_videokey[] = {
    vqe_bt(17, "H Invert", "Front", BT_TOGGLE, {{"~@Front@H Invert#*"}}),
    vqe_bt(18, "V Invert", "Front", BT_TOGGLE, {{"~@Front@V Invert#*"}}),
    vqe_bt(19, "H Invert", "Back", BT_TOGGLE, {{"~@Back@H Invert#*"}}),
    vqe_bt(20, "V Invert", "Back", BT_TOGGLE, {{"~@Back@V Invert#*"}}),
    vqe_bt(21, "Separate\nSide", nullptr, BT_TOGGLE, {{"~@Separate Side#*"}}),
    vqe_bt(33, "Wrap\nAround", nullptr, BT_TOGGLE, {{"~@Wrap Around#*"}}),
    vqe_bt(34, "Key\nDensity", nullptr, BT_TOGGLE, {{"~@Key Density#*"}}, vqe_knob(nb_vqe_inout_videokey_keydensity)),
    vqe_bt(36, "Front\nInput", "Shaped Video", BT_TOGGLE, {{"~@Shaped Video@Front#*"}}),
    vqe_bt(37, "Back\nInput", "Shaped Video", BT_TOGGLE, {{"~@Shaped Video@Back#*"}}),
    vqe_bt(38, "Output", "Shaped Video", BT_TOGGLE, {{"~@Shaped Video@Output#*"}}),
    vqe_bt(49, "Ext Key", "Front Key", BT_SELECTOR, {{"~@Front Key#Ext Key", "~@Shaped Video@Front#"}}, 65),
    vqe_bt(50, "Int Key", "Front Key", BT_SELECTOR, {{"~@Front Key#Int Key"}}),
    vqe_bt(51, "Lum Key", "Front Key", BT_SELECTOR, {{"~@Front Key#Lum Key", "~@Shaped Video@Front#"}}, 65),
    vqe_bt(52, "Ext Key", "Back Key", BT_SELECTOR, {{"~@Back Key#Ext Key", "~@Shaped Video@Back#"}}, 66),
    vqe_bt(53, "Int Key", "Back Key", BT_SELECTOR, {{"~@Back Key#Int Key"}}),
    vqe_bt(54, "Lum Key", "Back Key", BT_SELECTOR, {{"~@Back Key#Lum Key", "~@Shaped Video@Back#"}}, 66),
    kVqeButtonEnd,
};

// ---- Process
const KnobDef nb_vqe_inout_process_vfield_adaptiveyc[] = {
    K(1, "Mode", 0x10, 1, 4, "~@Video Field/Frame Mode@Adaptive Y/C@Mode"), kVqeKnobEnd};
// Same knob and range as for Adaptive Y/C but under another path, so the two modes address
// separate values.
const KnobDef nb_vqe_inout_process_vfield_adaptivey[] = {
    K(1, "Mode", 0x10, 1, 4, "~@Video Field/Frame Mode@Adaptive Y@Mode"), kVqeKnobEnd};
const KnobDef nb_vqe_inout_process_kfield_adaptive[] = {
    K(1, "Mode", 0x10, 1, 4, "~@Key Field/Frame Mode@Adaptive@Mode"), kVqeKnobEnd};
// The range is 1 to 8 here, against 1 to 4 for the mode knobs above, and the last part of the
// command is "Moire", not the caption.
const KnobDef nb_vqe_inout_process_antimoirefilter[] = {
    K(1, "Anti Moire\nFilter", 0x10, 1, 8, "~@Anti Moire Filter@Moire"), kVqeKnobEnd};

// These 13 numbers are the ones in kAll of vqe_inout_process_greyed, and a new button must be
// added there too or it stays enabled when the page is greyed as a whole. Mode3 has number 54 and
// Anti Moire Filter 53, so at() gives both their own place: Mode3 at x 504 to 588 next to its
// group, the filter at 602 to 686, each 84 wide and 65 high.
const ButtonDef bt_vqe_inout_process[] = {
    vqe_bt(17, "Adaptive\nY/C", "Video Field/Frame Mode", BT_SELECTOR, {{"~@Video Field/Frame Mode#Adaptive Y/C"}},
           vqe_knob(nb_vqe_inout_process_vfield_adaptiveyc)),
    vqe_bt(18, "Adaptive\nY", "Video Field/Frame Mode", BT_SELECTOR, {{"~@Video Field/Frame Mode#Adaptive Y"}},
           vqe_knob(nb_vqe_inout_process_vfield_adaptivey)),
    vqe_bt(19, "Field", "Video Field/Frame Mode", BT_SELECTOR, {{"~@Video Field/Frame Mode#Field"}}),
    vqe_bt(20, "Frame", "Video Field/Frame Mode", BT_SELECTOR, {{"~@Video Field/Frame Mode#Frame"}}),
    vqe_bt(33, "Adaptive", "Key Field/Frame Mode", BT_SELECTOR, {{"~@Key Field/Frame Mode#Adaptive"}},
           vqe_knob(nb_vqe_inout_process_kfield_adaptive)),
    vqe_bt(34, "Field", "Key Field/Frame Mode", BT_SELECTOR, {{"~@Key Field/Frame Mode#Field"}}),
    vqe_bt(35, "Frame", "Key Field/Frame Mode", BT_SELECTOR, {{"~@Key Field/Frame Mode#Frame"}}),
    vqe_bt(49, "Multi", "Interpolation Mode", BT_SELECTOR, {{"~@Interpolation Mode#Multi"}}),
    vqe_bt(50, "Linear", "Interpolation Mode", BT_SELECTOR, {{"~@Interpolation Mode#Linear"}}),
    vqe_bt(51, "Mode1", "Filter Mode", BT_SELECTOR, {{"~@Filter Mode#Mode1"}}),
    vqe_bt(52, "Mode2", "Filter Mode", BT_SELECTOR, {{"~@Filter Mode#Mode2"}}),
    at(vqe_bt(54, "Mode3", "Filter Mode", BT_SELECTOR, {{"~@Filter Mode#Mode3"}}), 504, 448, 588, 513),
    at(vqe_bt(53, "Anti Moire\nFilter", nullptr, BT_TOGGLE, {{"~@Anti Moire Filter#*"}},
              vqe_knob(nb_vqe_inout_process_antimoirefilter)),
       602, 448, 686, 513),
    kVqeButtonEnd,
};

// ---- Graphic
const KnobDef nb_vqe_inout_graphic_autoerase[] = {
    K(1, "Recover\nTime", 0x10, 0, 300, "~@Auto Erase@Recover Time"), kVqeKnobEnd};
const KnobDef nb_vqe_inout_graphic_scale[] = {K(1, "Scale", 0x2, 0, 100, "~@Scale@Scale"), kVqeKnobEnd};

// Variant without Monitor Out, for page 0x41640100. Everything but the main toggle is tied to
// Graphic being off alone, and no row passes bt_tly_graphic.
const ButtonDef bt_vqe_inout_graphic[] = {
    vqe_bt(17, "Graphic", nullptr, BT_TOGGLE, {{"~@Graphic#*"}}),
    vqe_bt(18, "Auto Erase", nullptr, BT_TOGGLE, {{"~@Auto Erase#*", "~@Graphic#false"}},
           vqe_knob(nb_vqe_inout_graphic_autoerase)),
    vqe_bt(19, "Scale", nullptr, BT_TOGGLE, {{"~@Scale#*", "~@Graphic#false"}}, vqe_knob(nb_vqe_inout_graphic_scale)),
    vqe_bt(33, "Axis", "@Graphic Type", BT_TOGGLE, {{"~@Graphic Type@Axis#*", "~@Graphic#false"}}),
    vqe_bt(34, "Axis\nName", "@Graphic Type", BT_TOGGLE, {{"~@Graphic Type@Axis Name#*", "~@Graphic#false"}}),
    vqe_bt(35, "Ch ID", "@Graphic Type", BT_TOGGLE, {{"~@Graphic Type@Ch ID#*", "~@Graphic#false"}}),
    vqe_bt(36, "Wire\nFrame", "@Graphic Type", BT_TOGGLE, {{"~@Graphic Type@Wire Frame#*", "~@Graphic#false"}}),
    vqe_bt(37, "Grid", "@Graphic Type", BT_TOGGLE, {{"~@Graphic Type@Grid#*", "~@Graphic#false"}}),
    kVqeButtonEnd,
};

// Expands to two list entries, not one. A row with its command and this macro therefore holds
// three strings: the command, Graphic off and Monitor Out off.
#define VQE_GR_OFF "~@Graphic#false", "~@Monitor Out#false"
// Rows common to the second and third Graphic variant, so an edit here changes both pages. The
// last row has no comma; the table using the macro adds it. Graphic and Monitor Out are the
// switches the others depend on, so they carry neither VQE_GR_OFF nor bt_tly_graphic.
#define VQE_GRAPHIC_MON_ROWS                                                                                           \
    vqe_bt(17, "Graphic", nullptr, BT_TOGGLE, {{"~@Graphic#*"}}),                                                      \
        vqe_bt(18, "Auto Erase", nullptr, BT_TOGGLE, {{"~@Auto Erase#*", VQE_GR_OFF}},                                 \
               vqe_knob(nb_vqe_inout_graphic_autoerase), bt_tly_graphic),                                              \
        vqe_bt(19, "Scale", nullptr, BT_TOGGLE, {{"~@Scale#*", VQE_GR_OFF}}, vqe_knob(nb_vqe_inout_graphic_scale),     \
               bt_tly_graphic),                                                                                        \
        vqe_bt(20, "Monitor\nOut", nullptr, BT_TOGGLE, {{"~@Monitor Out#*"}}),                                         \
        vqe_bt(33, "Axis", "@Graphic Type", BT_TOGGLE, {{"~@Graphic Type@Axis#*", VQE_GR_OFF}}, 0, bt_tly_graphic),    \
        vqe_bt(34, "Axis\nName", "@Graphic Type", BT_TOGGLE, {{"~@Graphic Type@Axis Name#*", VQE_GR_OFF}}, 0,          \
               bt_tly_graphic),                                                                                        \
        vqe_bt(35, "Ch ID", "@Graphic Type", BT_TOGGLE, {{"~@Graphic Type@Ch ID#*", VQE_GR_OFF}}, 0, bt_tly_graphic),  \
        vqe_bt(36, "Wire\nFrame", "@Graphic Type", BT_TOGGLE, {{"~@Graphic Type@Wire Frame#*", VQE_GR_OFF}}, 0,        \
               bt_tly_graphic),                                                                                        \
        vqe_bt(37, "Grid", "@Graphic Type", BT_TOGGLE, {{"~@Graphic Type@Grid#*", VQE_GR_OFF}}, 0, bt_tly_graphic)

// Adds button 38 to the common rows. Its caption says Axis but its command says Flex Shadow
// Center, and it is the command that has to stay as spelled. The 0 stands in the knob position,
// for a button without knobs that still passes bt_tly_graphic.
const ButtonDef bt_vqe_inout_graphic2[] = {
    VQE_GRAPHIC_MON_ROWS,
    vqe_bt(38, "Flex\nShadow\nAxis", "@Graphic Type", BT_TOGGLE, {{"~@Graphic Type@Flex Shadow Center#*", VQE_GR_OFF}},
           0,
           bt_tly_graphic),
    kVqeButtonEnd,
};
const ButtonDef bt_vqe_inout_graphic3[] = {
    VQE_GRAPHIC_MON_ROWS,
    kVqeButtonEnd,
};
#undef VQE_GRAPHIC_MON_ROWS
#undef VQE_GR_OFF

// ---- Sketch
const KnobDef nb_vqe_enhancedvideomodify_sketch_sketchmode_sketch[] = {
    K(1, "Mix", 0x2, 0, 100, "~@Sketch Mode@Sketch@Mix"), K(2, "Clip", 0x2, -100, 100, "~@Sketch Mode@Sketch@Clip"),
    K(3, "Gain", 0x2, -100, 100, "~@Sketch Mode@Sketch@Gain"),
    K(4, "C Gain", 0x2, -100, 100, "~@Sketch Mode@Sketch@C Gain"), kVqeKnobEnd};
const KnobDef nb_vqe_enhancedvideomodify_sketch_sketchmode_edgecolor[] = {
    K(1, "Mix", 0x2, 0, 100, "~@Sketch Mode@Edge Color@Mix"),
    K(2, "Clip", 0x2, -100, 100, "~@Sketch Mode@Edge Color@Clip"), kVqeKnobEnd};
const KnobDef nb_vqe_enhancedvideomodify_sketch_sketchmode_draw[] = {
    K(1, "Mix", 0x2, 0, 100, "~@Sketch Mode@Draw@Mix"), K(2, "Clip", 0x2, -100, 100, "~@Sketch Mode@Draw@Clip"),
    K(3, "Gain", 0x2, -100, 100, "~@Sketch Mode@Draw@Gain"), kVqeKnobEnd};
// Angle runs from -8 to 8, while the other signed knobs of this page run from -100 to 100.
const KnobDef nb_vqe_enhancedvideomodify_sketch_sketchmode_relief[] = {
    K(1, "Mix", 0x2, 0, 100, "~@Sketch Mode@Relief@Mix"), K(2, "Offset", 0x2, -100, 100, "~@Sketch Mode@Relief@Offset"),
    K(3, "Gain", 0x2, -100, 100, "~@Sketch Mode@Relief@Gain"), K(4, "Angle", 0x2, -8, 8, "~@Sketch Mode@Relief@Angle"),
    kVqeKnobEnd};
// Coring has number 5 and number 4 is left out, so the number of a knob cannot be taken from its
// index in the table.
const KnobDef nb_vqe_enhancedvideomodify_sketch_sketchmode_sharp[] = {
    K(1, "H", 0x2, 0, 100, "~@Sketch Mode@Sharp@H"), K(2, "V", 0x2, 0, 100, "~@Sketch Mode@Sharp@V"),
    K(3, "All", 0x2, 0, 100, "~@Sketch Mode@Sharp@All"), K(5, "Coring", 0x2, 0, 100, "~@Sketch Mode@Sharp@Coring"),
    kVqeKnobEnd};
const KnobDef nb_vqe_enhancedvideomodify_sketch_edgematte[] = {VQE_LSH("~@Edge Matte@", "Lum", "Sat", "Hue"),
                                                               kVqeKnobEnd};
const KnobDef nb_vqe_enhancedvideomodify_sketch_canvastype_matte[] = {
    VQE_LSH("~@Canvas Type@Matte@", "Lum", "Sat", "Hue"), kVqeKnobEnd};
// There is no luminance here, and the numbers start at 2 so that Saturation and Hue keep the
// numbers they have in VQE_LSH.
const KnobDef nb_vqe_enhancedvideomodify_sketch_chromatype_matte[] = {
    K(2, "Saturation", 0x2, 0, 100, "~@Chroma Type@Matte@Sat"), K(3, "Hue", 0x2, 359.99, 0, "~@Chroma Type@Matte@Hue"),
    kVqeKnobEnd};

// Edge Matte only assigns knobs, so its command is nullptr and its conditions start at the second
// string. A ! negates the value: the canvas Matte names any Sketch Mode other than Draw, and the
// two Chroma Type buttons any mode other than Relief. create_sketch lists all twelve numbers, so a
// new button must be added there as well.
const ButtonDef bt_vqe_enhancedvideomodify_sketch[] = {
    vqe_bt(17, "Sketch", nullptr, BT_TOGGLE, {{"~@Sketch#*"}}),
    vqe_bt(18, "Sketch", "Sketch Mode", BT_SELECTOR, {{"~@Sketch Mode#Sketch"}},
           vqe_knob(nb_vqe_enhancedvideomodify_sketch_sketchmode_sketch)),
    vqe_bt(19, "Edge Color", "Sketch Mode", BT_SELECTOR, {{"~@Sketch Mode#Edge Color"}},
           vqe_knob(nb_vqe_enhancedvideomodify_sketch_sketchmode_edgecolor)),
    vqe_bt(20, "Draw", "Sketch Mode", BT_SELECTOR, {{"~@Sketch Mode#Draw"}},
           vqe_knob(nb_vqe_enhancedvideomodify_sketch_sketchmode_draw)),
    vqe_bt(21, "Relief", "Sketch Mode", BT_SELECTOR, {{"~@Sketch Mode#Relief"}},
           vqe_knob(nb_vqe_enhancedvideomodify_sketch_sketchmode_relief)),
    vqe_bt(22, "Sharp", "Sketch Mode", BT_SELECTOR, {{"~@Sketch Mode#Sharp"}},
           vqe_knob(nb_vqe_enhancedvideomodify_sketch_sketchmode_sharp)),
    vqe_bt(33, "Nega", nullptr, BT_TOGGLE, {{"~@Nega#*", "~@Sketch Mode#Relief", "~@Sketch Mode#Sharp"}}),
    vqe_bt(34, "Edge Matte", nullptr, BT_KNOB_ASSIGN,
           {{nullptr, "~@Sketch Mode#Sketch", "~@Sketch Mode#Relief", "~@Sketch Mode#Sharp"}},
           vqe_knob(nb_vqe_enhancedvideomodify_sketch_edgematte)),
    vqe_bt(35, "Matte", nullptr, BT_SELECTOR, {{"~@Canvas Type#Matte", "~@Sketch Mode#!Draw"}},
           vqe_knob(nb_vqe_enhancedvideomodify_sketch_canvastype_matte)),
    vqe_bt(49, "Matte", "Chroma Type", BT_SELECTOR, {{"~@Chroma Type#Matte", "~@Sketch Mode#!Relief"}},
           vqe_knob(nb_vqe_enhancedvideomodify_sketch_chromatype_matte)),
    vqe_bt(50, "Video", "Chroma Type", BT_SELECTOR, {{"~@Chroma Type#Video", "~@Sketch Mode#!Relief"}}),
    vqe_bt(54, "Mask", nullptr, BT_JMP, {{"#41270000"}}),
    kVqeButtonEnd,
};

// ---- Metal
const KnobDef nb_vqe_enhancedvideomodify_metal_metal[] = {
    K(1, "Mix Ratio", 0x2, 0, 100, "~@Metal@Mix Ratio"), K(2, "Y Clip", 0x2, 0, 100, "~@Metal@Y Clip"),
    K(3, "Y Gain", 0x2, -100, 100, "~@Metal@Y Gain"), K(4, "Y Offset", 0x2, 0, 100, "~@Metal@Y Offset"), kVqeKnobEnd};
// Numbered 2 and 3 for the same reason as the Chroma Type matte: Saturation and Hue keep their
// usual numbers when there is no luminance.
const KnobDef nb_vqe_enhancedvideomodify_metal_metalmode_variable[] = {
    K(2, "Saturation", 0x2, 0, 100, "~@Metal Mode@Variable@Sat"),
    K(3, "Hue", 0x2, 359.99, 0, "~@Metal Mode@Variable@Hue"), kVqeKnobEnd};

// Of the four Metal Mode choices only Variable has colour knobs; Gold, Silver and Rainbow pass
// none. create_metal greys all six buttons by number.
const ButtonDef bt_vqe_enhancedvideomodify_metal[] = {
    vqe_bt(17, "Metal", nullptr, BT_TOGGLE, {{"~@Metal#*"}}, vqe_knob(nb_vqe_enhancedvideomodify_metal_metal)),
    vqe_bt(18, "Gold", "Metal Mode", BT_SELECTOR, {{"~@Metal Mode#Gold"}}),
    vqe_bt(19, "Silver", "Metal Mode", BT_SELECTOR, {{"~@Metal Mode#Silver"}}),
    vqe_bt(20, "Rainbow", "Metal Mode", BT_SELECTOR, {{"~@Metal Mode#Rainbow"}}),
    vqe_bt(21, "Variable", "Metal Mode", BT_SELECTOR, {{"~@Metal Mode#Variable"}},
           vqe_knob(nb_vqe_enhancedvideomodify_metal_metalmode_variable)),
    vqe_bt(54, "Mask", nullptr, BT_JMP, {{"#41270000"}}),
    kVqeButtonEnd,
};

// ---- Dim & Fade
const KnobDef nb_vqe_enhancedvideomodify_dimfade_dim[] = {K(1, "Start", 0x2, -100, 100, "~@Dim@Start"),
                                                          K(2, "Gain", 0x2, 0, 100, "~@Dim@Gain"), kVqeKnobEnd};
const KnobDef nb_vqe_enhancedvideomodify_dimfade_flatcolor[] = {VQE_LSH("~@Flat Color@", "Lum", "Sat", "Hue"),
                                                                kVqeKnobEnd};
const KnobDef nb_vqe_enhancedvideomodify_dimfade_fade[] = {K(1, "Start", 0x2, -100, 100, "~@Fade@Start"),
                                                           K(2, "Gain", 0x2, 0, 100, "~@Fade@Gain"), kVqeKnobEnd};

// Flat Color sends no command of its own and is tied to Dim only, not to Fade. The numbers 17, 18
// and 33 are repeated in create_dimfade.
const ButtonDef bt_vqe_enhancedvideomodify_dimfade[] = {
    vqe_bt(17, "Dim", nullptr, BT_TOGGLE, {{"~@Dim#*"}}, vqe_knob(nb_vqe_enhancedvideomodify_dimfade_dim)),
    vqe_bt(18, "Flat Color", nullptr, BT_KNOB_ASSIGN, {{nullptr, "~@Dim#false"}},
           vqe_knob(nb_vqe_enhancedvideomodify_dimfade_flatcolor)),
    vqe_bt(33, "Fade", nullptr, BT_TOGGLE, {{"~@Fade#*"}}, vqe_knob(nb_vqe_enhancedvideomodify_dimfade_fade)),
    kVqeButtonEnd,
};

// ---- Glow
const KnobDef nb_vqe_enhancedvideomodify_glow_glow[] = {K(1, "Clip", 0x2, 0, 100, "~@Glow@Clip"),
                                                        K(2, "Gain", 0x2, -100, 100, "~@Glow@Gain"),
                                                        K(3, "Soft", 0x2, 0, 100, "~@Glow@Soft"), kVqeKnobEnd};
const KnobDef nb_vqe_enhancedvideomodify_glow_matte[] = {VQE_LSH("~@Matte@", "Lum", "Sat", "Hue"), kVqeKnobEnd};

// Matte has neither a command nor a condition, so it depends on no other setting of the page.
// create_glow repeats the four numbers.
const ButtonDef bt_vqe_enhancedvideomodify_glow[] = {
    vqe_bt(17, "Glow", nullptr, BT_TOGGLE, {{"~@Glow#*"}}, vqe_knob(nb_vqe_enhancedvideomodify_glow_glow)),
    vqe_bt(18, "Matte", nullptr, BT_KNOB_ASSIGN, {{nullptr}}, vqe_knob(nb_vqe_enhancedvideomodify_glow_matte)),
    vqe_bt(19, "Glow\nInvert", nullptr, BT_TOGGLE, {{"~@Glow Invert#*"}}),
    vqe_bt(54, "Mask", nullptr, BT_JMP, {{"#41270000"}}),
    kVqeButtonEnd,
};
#undef VQE_LSH

// ---- page objects
int vqe_inout_process_greyed(int model, int active_line, int *out)
{
    // Every button of the page. It is the starting choice, so a model or active-line code without
    // a branch below greys everything: model 1 with code 6 matches nothing and returns 13.
    static constexpr int kAll[] = {17, 18, 19, 20, 33, 34, 35, 49, 50, 51, 52, 53, 54};
    // Leaves Frame as the usable choice in both the video and the key group (20 and 35), with
    // Linear, the filter modes and Anti Moire Filter.
    static constexpr int k3[] = {17, 18, 19, 33, 34, 49};
    // The counterpart of k3: it greys Frame instead of Field, so 19 and 34 stay usable.
    static constexpr int k4[] = {17, 18, 20, 33, 35, 49};
    static constexpr int k53[] = {53};
    // Greys all field/frame and interpolation buttons and the Anti Moire Filter; only the three
    // Filter Mode buttons 51, 52 and 54 remain.
    static constexpr int m1_345[] = {17, 18, 19, 20, 33, 34, 35, 49, 50, 53};
    static constexpr int m2_35[] = {17, 18, 19, 33, 34, 53};
    const int *list = kAll;
    int n = 13;
    // The count is passed by hand and not checked against the array, so a list that grows or
    // shrinks needs its pick calls changed too. Too large a count would read past the list.
    auto pick = [&](const int *l, int c) { list = l, n = c; };
    const int L = active_line;
    // For these models codes 1 and 2 grey nothing. The null list is harmless because n is 0 and
    // the copy loop does not run.
    if (model == 0 || model == 3 || model == 4 || model == 5) {
        if (L == 1 || L == 2)
            pick(nullptr, 0);
        else if (L == 3 || L == 5 || L == 6)
            pick(k3, 6);
        else if (L == 4)
            pick(k4, 6);
    } else if (model == 1) {
        if (L == 1 || L == 2)
            pick(k53, 1);
        else if (L == 3 || L == 4 || L == 5)
            pick(m1_345, 10);
    } else if (model == 2) {
        // Code 4 goes with 1 and 2 here, while for model 1 it goes with 3 and 5. So model 2 with
        // code 4 gives just button 53, and model 1 with code 4 gives ten.
        if (L == 1 || L == 2 || L == 4)
            pick(k53, 1);
        else if (L == 3 || L == 5)
            pick(m2_35, 6);
    }
    for (int i = 0; i < n; i++)
        out[i] = list[i];
    return n;
}

namespace {

// No button of the Bkgd page depends on the model, so this only answers the call: 0 when on is
// set, 1 when it is not. The other create functions give the same two results.
int create_bkgd(int on) { return on ? 0 : 1; }

int create_videokey(int on)
{
    if (!on)
        return 1;
    // A negative result means there is no processor to judge by. It must be tested before p is
    // used as an index, and the page then keeps all its buttons enabled.
    int p = vqe_ref_processor();
    if (p < 0)
        return 0;
    int m = GL_VqeModel[p];
    // Models 0 and 3 lose Shaped Video and both Lum Key buttons. The return skips the interface,
    // hiding and Separate Side checks below, which apply to the other models only.
    if (m == 0 || m == 3) {
        vqe_grey({36, 37, 38, 51, 54});
        return 0;
    }
    if (GL_VqeSdiIF[p] == 0)
        vqe_grey({36, 37, 38});
    // Made in addition to the check above, not instead of it: with model 5 and GL_VqeSdiIF at 0
    // the three buttons are greyed and then hidden.
    if (m == 5)
        vqe_hide({36, 37, 38});
    // Separate Side depends on this count alone, not on the model, among the models that get this
    // far.
    if (SYS_MySwrMax <= 0)
        vqe_grey({21});
    return 0;
}

int create_process(int on)
{
    if (!on)
        return 1;
    int p = vqe_ref_processor();
    // The p test has to come before the two array reads below. In either case nothing is greyed,
    // which differs from an unknown model code, where the lookup greys the whole page.
    if (p < 0 || SYS_MyVqeMax <= 0)
        return 0;
    // Must hold the longest list, the 13 entries of kAll, because the function is not told the
    // size of the array. Only the first n entries are set, so the loop must stop at n. Model 2
    // with active-line code 4 fills ids[0] with 53 and returns 1.
    int ids[13];
    int n = vqe_inout_process_greyed(GL_VqeModel[p], SYS_RefVqeActiveLine[p], ids);
    for (int i = 0; i < n; i++)
        BT_SetDisable(ids[i], 1);
    return 0;
}

int create_graphic(int on) { return on ? 0 : 1; }
// Graphic has its own handler because it must also react to commands, and not only to a change of
// reference as seen below.
int proc_graphic(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    // ax carries the path and bx the value as text, and both are checked before MsgText gets them.
    // Switching Graphic off releases the knobs, since Auto Erase and Scale, the buttons with knobs
    // here, are tied to Graphic. Switching Monitor Out off does not do this. The path is compared
    // in full, so the ~ form of the button table would not match.
    if (msg == MSG_COMMAND && ax && bx) {
        if (!std::strcmp(MsgText(ax), "VQE@Input/Output@Graphic@Graphic") && !std::strcmp(MsgText(bx), "false"))
            vqe_knob_release();
    } else if (msg == LMSG_VQEREFCHANGE) {
        // Asks for the page again by setting the global rather than changing buttons in place. One
        // page constant is used for all three Graphic variants.
        GL_CreatePage = PAGE_VQE_GRAPHIC;
    }
    return 0;
}

int create_sketch(int on)
{
    if (!on)
        return 1;
    int m = vqe_ref_model();
    // Only models 0 and 3 are greyed, and then the whole page. A negative model matches neither,
    // so without a reference the buttons stay enabled.
    if (m == 0 || m == 3) {
        vqe_grey_range(17, 22);
        vqe_grey({33, 34, 35, 49, 50, 54});
    }
    return 0;
}
int create_metal(int on)
{
    if (!on)
        return 1;
    int m = vqe_ref_model();
    // The same two models as for Sketch, and again every button in the table, the Mask jump
    // included.
    if (m == 0 || m == 3)
        vqe_grey({17, 18, 19, 20, 21, 54});
    return 0;
}
int create_dimfade(int on)
{
    if (!on)
        return 1;
    int m = vqe_ref_model();
    // The test is the other way round from the neighbouring pages: only models 1 and 2 keep the
    // buttons, so 4 and 5 are greyed here but not on Sketch, Metal or Glow. The m >= 0 part is
    // needed because a negative model is also neither 1 nor 2 and would otherwise grey the page.
    if (m >= 0 && m != 1 && m != 2)
        vqe_grey({17, 18, 33});
    return 0;
}
int create_glow(int on)
{
    if (!on)
        return 1;
    int m = vqe_ref_model();
    if (m == 0 || m == 3)
        vqe_grey({17, 18, 19, 54});
    return 0;
}

} // namespace

// The message handler comes first and the create function second. The page constant is a template
// argument, so each page gets its own handler function without any stored state. Both Bkgd rows
// point to this object.
const PageProcDef pc_vqe_inout_bkgd = {vqe_reopen_proc<PAGE_VQE_INOUT_BKGD>, create_bkgd};
const PageProcDef pc_vqe_inout_videokey = {vqe_reopen_proc<PAGE_VQE_VIDEO_KEY>, create_videokey};
const PageProcDef pc_vqe_inout_process = {vqe_reopen_proc<PAGE_VQE_PROCESS>, create_process};
// The one entry without vqe_reopen_proc; proc_graphic sets GL_CreatePage itself when the reference
// changes.
const PageProcDef pc_vqe_inout_graphic = {proc_graphic, create_graphic};
const PageProcDef pc_vqe_enhancedvideomodify_sketch = {vqe_reopen_proc<PAGE_VQE_SKETCH>, create_sketch};
const PageProcDef pc_vqe_enhancedvideomodify_metal = {vqe_reopen_proc<PAGE_VQE_METAL>, create_metal};
const PageProcDef pc_vqe_enhancedvideomodify_dimfade = {vqe_reopen_proc<PAGE_VQE_DIM_FADE>, create_dimfade};
const PageProcDef pc_vqe_enhancedvideomodify_glow = {vqe_reopen_proc<PAGE_VQE_GLOW>, create_glow};
