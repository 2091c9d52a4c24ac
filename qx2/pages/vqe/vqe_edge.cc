// Edge pages: Border/Crop, Beveled Edge, Key Border, Art Edge, Flex/Drop Shadow, Wipe Crop and Color Mix.
#include "qx2/pages/vqe/vqe_edge_io.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"

#include <cstring>

namespace {
// Builds one knob entry; first and second are the two ends of its range in that order, so a
// reversed knob simply has the larger value first. The last field of KnobDef is 0 for the knobs
// built here.
constexpr KnobDef K(int id, const char *caption, int format, double first, double second, const char *command)
{
    return KnobDef{id, caption, format, first, second, command, 0};
}
// Colour knobs: luminance, saturation and hue (hue turns from 359.99 down to 0).
#define VQE_LSH(pre, l, s, h)                                                                                          \
    K(1, "Luminance", 0x2, 0, 100, pre l), K(2, "Saturation", 0x2, 0, 100, pre s), K(3, "Hue", 0x2, 359.99, 0, pre h)
} // namespace

// The third field is the number of the page behind the tab. Pages are also reached by number from
// buttons: "#41170000" on the second Border/Crop page is the Color Mix tab here, so a changed
// number must be changed in both places. Color Mix lists no on/off parameter, as its page has no
// main switch. The entry with id -1 ends the table.
TabDef hf_vqe_edge[] = {
    {1, "Border\n/Crop", 0x41110000, {"VQE@Edge@Border/Crop@Border#true", "VQE@Edge@Border/Crop@Crop#true"}},
    {2, "Beveled\nEdge", 0x41120000, {"VQE@Edge@Beveled Edge@Beveled Edge#true"}},
    {3, "Key Border", 0x41130000, {"VQE@Edge@Key Border@Key Border#true"}},
    {4, "Art Edge", 0x41140000, {"VQE@Edge@Art Edge@Art Edge#true"}},
    {5, "Flex/Drop\nShadow", 0x41150000,
     {"VQE@Edge@Flex/Drop Shadow@Flex Shadow#true", "VQE@Edge@Flex/Drop Shadow@Drop Shadow#true"}},
    {6, "Wipe Crop", 0x41160000, {"VQE@Edge@Wipe Crop@Wipe Crop#true"}},
    {7, "Color Mix", 0x41170000, {}},
    {-1, nullptr, 0, {}},
};

// ---- Border/Crop
const KnobDef nb_vqe_edge_bordercrop_bordercolor[] = {
    VQE_LSH("~@Border Color@", "Luminance", "Saturation", "Hue"), kVqeKnobEnd};
// Border Soft and Edge Soft have the same caption and range but turn different parameters, one for
// the border and one for the crop edge, so the two tables can't be merged.
const KnobDef nb_vqe_edge_bordercrop_bordersoft[] = {K(1, "Soft", 0x2, 0, 100, "~@Border Soft@Soft"), kVqeKnobEnd};
const KnobDef nb_vqe_edge_bordercrop_edgesoft[] = {K(1, "Soft", 0x2, 0, 100, "~@Edge Soft@Soft"), kVqeKnobEnd};
// The colour of the Flat Color fill, used by the second Border/Crop page, where the border colour
// is one of several fills and has its own path.
const KnobDef nb_vqe_edge_bordercrop_borderfill[] = {
    VQE_LSH("~@Border Fill@Flat Color@", "Luminance", "Saturation", "Hue"), kVqeKnobEnd};

// The Border/Crop page with a plain border colour. The last argument is either a knob table
// wrapped by vqe_knob or a bare number, as for Border and Crop. Border Color carries no parameter
// of its own, so its first entry is null and it only brings up its knobs. Border Color and Edge
// Soft also name the off state of the function they belong to, Border and Crop.
const ButtonDef bt_vqe_edge_bordercrop[] = {
    vqe_bt(17, "Border", nullptr, BT_TOGGLE, {{"~@Border#*"}}, 5),
    vqe_bt(18, "Border\nColor", nullptr, BT_KNOB_ASSIGN, {{nullptr, "~@Border#false"}},
           vqe_knob(nb_vqe_edge_bordercrop_bordercolor)),
    vqe_bt(19, "Border\nSoft", nullptr, BT_TOGGLE, {{"~@Border Soft#*"}}, vqe_knob(nb_vqe_edge_bordercrop_bordersoft)),
    vqe_bt(33, "Crop", nullptr, BT_TOGGLE, {{"~@Crop#*"}}, 6),
    vqe_bt(34, "Edge\nSoft", nullptr, BT_TOGGLE, {{"~@Edge Soft#*", "~@Crop#false"}},
           vqe_knob(nb_vqe_edge_bordercrop_edgesoft)),
    vqe_bt(49, "Crop\n->Invert", "Invert/Crop Process", BT_SELECTOR, {{"~@Invert/Crop Process#Crop"}}),
    vqe_bt(50, "Invert\n->Crop", "Invert/Crop Process", BT_SELECTOR, {{"~@Invert/Crop Process#Invert"}}),
    kVqeButtonEnd,
};

// The Border/Crop page with a choice of fills. Buttons 18 to 20 select values of the one Border
// Fill parameter, so choosing one replaces the other two, and only Flat Color brings colour knobs.
// Color Mix jumps to the page where the mixed colour is made and names "#!Mix Color", the negated
// form, next to the Border off state. Border Soft moves to 21 here; the Crop and Invert buttons
// keep the ids and parameters of the first page.
const ButtonDef bt_vqe_edge_bordercrop2[] = {
    vqe_bt(17, "Border", nullptr, BT_TOGGLE, {{"~@Border#*"}}, 5),
    vqe_bt(18, "Flat Color", "Border Fill", BT_SELECTOR, {{"~@Border Fill#Flat Color", "~@Border#false"}},
           vqe_knob(nb_vqe_edge_bordercrop_borderfill)),
    vqe_bt(19, "Mix Color", "Border Fill", BT_SELECTOR, {{"~@Border Fill#Mix Color", "~@Border#false"}}),
    vqe_bt(20, "Ext Video", "Border Fill", BT_SELECTOR, {{"~@Border Fill#Ext Video", "~@Border#false"}}),
    vqe_bt(21, "Border\nSoft", nullptr, BT_TOGGLE, {{"~@Border Soft#*"}}, vqe_knob(nb_vqe_edge_bordercrop_bordersoft)),
    vqe_bt(22, "Color Mix", nullptr, BT_JMP, {{"#41170000", "~@Border#false", "~@Border Fill#!Mix Color"}}),
    vqe_bt(33, "Crop", nullptr, BT_TOGGLE, {{"~@Crop#*"}}, 6),
    vqe_bt(34, "Edge\nSoft", nullptr, BT_TOGGLE, {{"~@Edge Soft#*", "~@Crop#false"}},
           vqe_knob(nb_vqe_edge_bordercrop_edgesoft)),
    vqe_bt(49, "Crop\n->Invert", "Invert/Crop Process", BT_SELECTOR, {{"~@Invert/Crop Process#Crop"}}),
    vqe_bt(50, "Invert\n->Crop", "Invert/Crop Process", BT_SELECTOR, {{"~@Invert/Crop Process#Invert"}}),
    kVqeButtonEnd,
};

// ---- Beveled Edge
const KnobDef nb_vqe_edge_bevelededge_edgemodelight[] = {
    K(1, "Top", 0x2, -100, 100, "~@Edge Mode@Light@Top"),       K(2, "Left", 0x2, -100, 100, "~@Edge Mode@Light@Left"),
    K(3, "Right", 0x2, -100, 100, "~@Edge Mode@Light@Right"),   K(4, "Bottom", 0x2, -100, 100, "~@Edge Mode@Light@Bottom"),
    K(5, "All", 0x2, -100, 100, "~@Edge Mode@Light@All"),       kVqeKnobEnd};
// The inner and the bound softness are separate parameters under the one Edge Soft switch, so
// button 20 offers both knobs together.
const KnobDef nb_vqe_edge_bevelededge_edgesoft[] = {K(1, "Inner Soft", 0x2, 0, 100, "~@Edge Soft@Inner Soft"),
                                                    K(2, "Bound Soft", 0x2, 0, 100, "~@Edge Soft@Bound Soft"),
                                                    kVqeKnobEnd};
// Density stands alone under Color Adjust, while the five tables below give luminance, saturation
// and hue for one side or for all sides.
const KnobDef nb_vqe_edge_bevelededge_coloradjust_density[] = {
    K(1, "Density", 0x2, 0, 100, "~@Color Adjust@Density"), kVqeKnobEnd};
// The Color Adjust paths end in Lum and Sat where the border colour paths spell the words out. The
// endings go into the command as they stand, so they must not be made uniform.
const KnobDef nb_vqe_edge_bevelededge_coloradjust_top[] = {VQE_LSH("~@Color Adjust@Top@", "Lum", "Sat", "Hue"),
                                                           kVqeKnobEnd};
const KnobDef nb_vqe_edge_bevelededge_coloradjust_left[] = {VQE_LSH("~@Color Adjust@Left@", "Lum", "Sat", "Hue"),
                                                            kVqeKnobEnd};
const KnobDef nb_vqe_edge_bevelededge_coloradjust_right[] = {VQE_LSH("~@Color Adjust@Right@", "Lum", "Sat", "Hue"),
                                                             kVqeKnobEnd};
const KnobDef nb_vqe_edge_bevelededge_coloradjust_bottom[] = {VQE_LSH("~@Color Adjust@Bottom@", "Lum", "Sat", "Hue"),
                                                              kVqeKnobEnd};
// All is a parameter group of its own: its knobs write under Color Adjust@All, and nothing in this
// table copies a value to the four sides.
const KnobDef nb_vqe_edge_bevelededge_coloradjust_all[] = {VQE_LSH("~@Color Adjust@All@", "Lum", "Sat", "Hue"),
                                                           kVqeKnobEnd};

// Light and Color are the two values of Edge Mode. The buttons 33 to 38 assign knobs for the
// coloured edge and name "Edge Mode#Light" as their further entry, which ties them to that mode.
// Light itself brings the five brightness knobs, one for each side and one for all. Unlike the
// Border Color button, the Color Adjust buttons carry a value in their first entry, such as
// "#Top", which differs from button to button.
const ButtonDef bt_vqe_edge_bevelededge[] = {
    vqe_bt(17, "Beveled\nEdge", nullptr, BT_TOGGLE, {{"~@Beveled Edge#*"}}, 58),
    vqe_bt(18, "Light", "Edge Mode", BT_SELECTOR, {{"VQE@Edge@Beveled Edge@Edge Mode#Light"}},
           vqe_knob(nb_vqe_edge_bevelededge_edgemodelight)),
    vqe_bt(19, "Color", "Edge Mode", BT_SELECTOR, {{"VQE@Edge@Beveled Edge@Edge Mode#Color"}}),
    vqe_bt(20, "Edge\nSoft", nullptr, BT_TOGGLE, {{"~@Edge Soft#*"}}, vqe_knob(nb_vqe_edge_bevelededge_edgesoft)),
    vqe_bt(33, "Density", "Color Adjust", BT_KNOB_ASSIGN,
           {{"VQE@Edge@Beveled Edge@Color Adjust#Density", "~@Edge Mode#Light"}},
           vqe_knob(nb_vqe_edge_bevelededge_coloradjust_density)),
    vqe_bt(34, "Top", "Color Adjust", BT_KNOB_ASSIGN, {{"VQE@Edge@Beveled Edge@Color Adjust#Top", "~@Edge Mode#Light"}},
           vqe_knob(nb_vqe_edge_bevelededge_coloradjust_top)),
    vqe_bt(35, "Left", "Color Adjust", BT_KNOB_ASSIGN,
           {{"VQE@Edge@Beveled Edge@Color Adjust#Left", "~@Edge Mode#Light"}},
           vqe_knob(nb_vqe_edge_bevelededge_coloradjust_left)),
    vqe_bt(36, "Right", "Color Adjust", BT_KNOB_ASSIGN,
           {{"VQE@Edge@Beveled Edge@Color Adjust#Right", "~@Edge Mode#Light"}},
           vqe_knob(nb_vqe_edge_bevelededge_coloradjust_right)),
    vqe_bt(37, "Bottom", "Color Adjust", BT_KNOB_ASSIGN,
           {{"VQE@Edge@Beveled Edge@Color Adjust#Bottom", "~@Edge Mode#Light"}},
           vqe_knob(nb_vqe_edge_bevelededge_coloradjust_bottom)),
    vqe_bt(38, "All", "Color Adjust", BT_KNOB_ASSIGN, {{"VQE@Edge@Beveled Edge@Color Adjust#All", "~@Edge Mode#Light"}},
           vqe_knob(nb_vqe_edge_bevelededge_coloradjust_all)),
    kVqeButtonEnd,
};

// ---- Key Border
const KnobDef nb_vqe_edge_keyborder_keyborder[] = {
    K(1, "H", 0x2, 0, 100, "~@Key Border@H"),       K(2, "V", 0x2, 0, 100, "~@Key Border@V"),
    K(3, "All", 0x2, 0, 100, "~@Key Border@All"),   K(4, "Soft", 0x2, 0, 100, "~@Key Border@Soft"),
    K(5, "Density", 0x2, 0, 100, "~@Key Border@Density"), kVqeKnobEnd};
// Colour of the key border fill. It hangs below Key Border Fill and not below Key Border, whose
// own five knobs set size, softness and density.
const KnobDef nb_vqe_edge_keyborder_keyborderfill_flatcolor[] = {
    VQE_LSH("~@Key Border Fill@Flat Color@", "Lum", "Sat", "Hue"), kVqeKnobEnd};

// Ids 17 to 19 are the ones create_keyborder greys by model; a button added here needs its id
// added there too. Outline and Flat Color both name the Key Border off state.
const ButtonDef bt_vqe_edge_keyborder[] = {
    vqe_bt(17, "Key Border", nullptr, BT_TOGGLE, {{"~@Key Border#*"}}, vqe_knob(nb_vqe_edge_keyborder_keyborder)),
    vqe_bt(18, "Outline", nullptr, BT_TOGGLE, {{"~@Outline#*", "~@Key Border#false"}}),
    vqe_bt(19, "Flat Color", nullptr, BT_SELECTOR, {{"~@Key Border Fill#Flat Color", "~@Key Border#false"}},
           vqe_knob(nb_vqe_edge_keyborder_keyborderfill_flatcolor)),
    kVqeButtonEnd,
};

// ---- Art Edge
const KnobDef nb_vqe_edge_artedge_soft[] = {
    K(1, "Inner H", 0x2, 0, 100, "~@Soft@Inner H"), K(2, "Inner V", 0x2, 0, 100, "~@Soft@Inner V"),
    K(3, "Outer H", 0x2, 0, 100, "~@Soft@Outer H"), K(4, "Outer V", 0x2, 0, 100, "~@Soft@Outer V"),
    K(5, "All", 0x2, 0, 100, "~@Soft@All"),         kVqeKnobEnd};
// Angle and speed are separate parameters of one rotation. The Angle button sets Rotation to false
// and Speed toggles it, so the two buttons choose between a fixed angle and a running rotation.
const KnobDef nb_vqe_edge_artedge_rotangle[] = {K(1, "Angle", 0x2, -8, 8, "~@Rotation@Angle@Angle"), kVqeKnobEnd};
// The range runs through zero, so the sign gives the direction of the rotation and 0 is
// standstill.
const KnobDef nb_vqe_edge_artedge_rotspeed[] = {K(1, "Speed", 0x2, -100, 100, "~@Rotation@Speed@Speed"), kVqeKnobEnd};
const KnobDef nb_vqe_edge_artedge_source_flatcolor[] = {
    VQE_LSH("~@Art Edge Source@Flat Color@", "Lum", "Sat", "Hue"), kVqeKnobEnd};
// The only knob here has id 3, not 1, so it takes the third knob position. The Radial Gradation
// and Radial Rainbow buttons share this table, and both therefore turn the same softness
// parameter.
const KnobDef nb_vqe_edge_artedge_source_brdsoft[] = {
    K(3, "Soft", 0x2, 0, 100, "~@Art Edge Source@Radial Gradation@Soft"), kVqeKnobEnd};
const KnobDef nb_vqe_edge_artedge_coloradjust_color1[] = {VQE_LSH("~@Color Adjust@Color 1@", "Lum", "Sat", "Hue"),
                                                          kVqeKnobEnd};
// Color 2 has a hue offset where Color 1 has a hue. It runs from -540 to 540, one and a half turns
// either way, and uses format 0x1 in place of the 0x2 of the other knobs in this table, so VQE_LSH
// can't build it.
const KnobDef nb_vqe_edge_artedge_coloradjust_color2[] = {
    K(1, "Luminance", 0x2, 0, 100, "~@Color Adjust@Color 2@Lum"),
    K(2, "Saturation", 0x2, 0, 100, "~@Color Adjust@Color 2@Sat"),
    K(3, "Hue Offset", 0x1, -540, 540, "~@Color Adjust@Color 2@Hue Ofst"), kVqeKnobEnd};
// The same three knobs as Color 2, written under Color 3, again with an offset of up to one and a
// half turns for the hue.
const KnobDef nb_vqe_edge_artedge_coloradjust_color3[] = {
    K(1, "Luminance", 0x2, 0, 100, "~@Color Adjust@Color 3@Lum"),
    K(2, "Saturation", 0x2, 0, 100, "~@Color Adjust@Color 3@Sat"),
    K(3, "Hue Offset", 0x1, -540, 540, "~@Color Adjust@Color 3@Hue Ofst"), kVqeKnobEnd};

// Expands to three entries of the button's parameter list, separated by commas, so it has to be
// the last part of the braces or be followed by a comma. Both rotation buttons use it and thus
// always name the same three sources.
#define VQE_AE_SRC "~@Art Edge Source#Flat Color", "~@Art Edge Source#Radial Gradation", "~@Art Edge Source#Radial Rainbow"
// Buttons 33 to 38 choose one of six values of Art Edge Source. Gradation Matte and Rainbow Matte
// share number 79, and the two radial sources share one knob table. Color 2 names Flat Color as a
// further entry, and Color 3 names "#!Rainbow Gradation", any source but that one. The ids 17 to
// 22, 33 to 38 and 49 to 51 are repeated in create_artedge, which greys them by model, so the two
// must be changed together.
const ButtonDef bt_vqe_edge_artedge[] = {
    vqe_bt(17, "Art Edge", nullptr, BT_TOGGLE, {{"~@Art Edge#*"}}, 77),
    vqe_bt(18, "Edge\nPosition", nullptr, BT_KNOB_ASSIGN, {{nullptr, "~@Art Edge#false"}}, 78),
    vqe_bt(19, "Soft", nullptr, BT_TOGGLE, {{"~@Soft#*", "~@Art Edge#false"}}, vqe_knob(nb_vqe_edge_artedge_soft)),
    vqe_bt(20, "Round\nCorner", nullptr, BT_TOGGLE, {{"~@Round Corner#*", "~@Art Edge#false"}}),
    vqe_bt(21, "Angle", "Rotation", BT_SELECTOR, {{"~@Rotation#false", VQE_AE_SRC}},
           vqe_knob(nb_vqe_edge_artedge_rotangle)),
    vqe_bt(22, "Speed", "Rotation", BT_TOGGLE, {{"~@Rotation#*", VQE_AE_SRC}}, vqe_knob(nb_vqe_edge_artedge_rotspeed)),
    vqe_bt(33, "Flat Color", "Art Edge Source", BT_SELECTOR, {{"~@Art Edge Source#Flat Color", "~@Art Edge#false"}},
           vqe_knob(nb_vqe_edge_artedge_source_flatcolor)),
    vqe_bt(34, "Gradation\nMatte", "Art Edge Source", BT_SELECTOR,
           {{"~@Art Edge Source#Gradation Matte", "~@Art Edge#false"}},
           79),
    vqe_bt(35, "Rainbow\nMatte", "Art Edge Source", BT_SELECTOR,
           {{"~@Art Edge Source#Rainbow Matte", "~@Art Edge#false"}}, 79),
    vqe_bt(36, "Radial\nGradation", "Art Edge Source", BT_SELECTOR,
           {{"~@Art Edge Source#Radial Gradation", "~@Art Edge#false"}}, vqe_knob(nb_vqe_edge_artedge_source_brdsoft)),
    vqe_bt(37, "Radial\nRainbow", "Art Edge Source", BT_SELECTOR,
           {{"~@Art Edge Source#Radial Rainbow", "~@Art Edge#false"}},
           vqe_knob(nb_vqe_edge_artedge_source_brdsoft)),
    vqe_bt(38, "Rainbow\nGradation", "Art Edge Source", BT_SELECTOR,
           {{"~@Art Edge Source#Rainbow Gradation", "~@Art Edge#false"}}, 80),
    vqe_bt(49, "Color 1", "Color Adjust", BT_KNOB_ASSIGN, {{nullptr, "~@Art Edge#false"}},
           vqe_knob(nb_vqe_edge_artedge_coloradjust_color1)),
    vqe_bt(50, "Color 2", "Color Adjust", BT_KNOB_ASSIGN,
           {{nullptr, "~@Art Edge#false", "~@Art Edge Source#Flat Color"}},
           vqe_knob(nb_vqe_edge_artedge_coloradjust_color2)),
    vqe_bt(51, "Color 3", "Color Adjust", BT_KNOB_ASSIGN,
           {{nullptr, "~@Art Edge#false", "~@Art Edge Source#!Rainbow Gradation"}},
           vqe_knob(nb_vqe_edge_artedge_coloradjust_color3)),
    kVqeButtonEnd,
};
#undef VQE_AE_SRC

// ---- Flex/Drop Shadow
const KnobDef nb_vqe_edge_flexshadow_fill_flatcolor[] = {
    VQE_LSH("~@Flex Shadow Fill@Flat Color@", "Luminance", "Saturation", "Hue"), kVqeKnobEnd};
// Skew H and V are signed and run from -100 through 0 to 100, so the shadow can lean either way on
// both axes.
const KnobDef nb_vqe_edge_flexshadow_skew[] = {K(1, "Skew H", 0x2, -100, 100, "~@Skew@Skew H"),
                                               K(2, "Skew V", 0x2, -100, 100, "~@Skew@Skew V"), kVqeKnobEnd};
// The captions break before H and V so that the long word has a line to itself; the parameter
// names in the commands have a space there.
const KnobDef nb_vqe_edge_flexshadow_perspective[] = {
    K(1, "Perspective\nH", 0x2, -100, 100, "~@Perspective@Perspective H"),
    K(2, "Perspective\nV", 0x2, -100, 100, "~@Perspective@Perspective V"), kVqeKnobEnd};
// Colour of the drop shadow, a different parameter from the flat fill of the flex shadow above,
// although both are used on the same page.
const KnobDef nb_vqe_edge_flexshadow_shadow_color[] = {
    VQE_LSH("~@Drop Shadow Color@", "Luminance", "Saturation", "Hue"), kVqeKnobEnd};
// Density of the combined shadow. Its button is 54, which counts as part of the flex shadow and
// names that function's off state.
const KnobDef nb_vqe_edge_flexshadow_combineshadow[] = {
    K(1, "Density", 0x2, 0, 100, "~@Combine Shadow@Density"), kVqeKnobEnd};

// Two effects share this page. Buttons 17 to 22, 33 to 38 and 54 belong to the flex shadow, 49 to
// 51 to the drop shadow; create_flexshadow relies on this split of the ids to grey one effect and
// leave the other usable. Flex Shadow Source and Flex Shadow Fill are two separate selections, so
// External or Internal can go with any of the three fills. Size, Axis Loc and Skew only assign
// knobs and have a null first entry.
const ButtonDef bt_vqe_edge_flexshadow[] = {
    vqe_bt(17, "Flex\nShadow", nullptr, BT_TOGGLE, {{"~@Flex Shadow#*", "~@Flex Shadow Source#"}}, 81),
    vqe_bt(18, "External", "Flex Shadow Source", BT_SELECTOR,
           {{"~@Flex Shadow Source#External", "~@Flex Shadow#false"}}),
    vqe_bt(19, "Internal", "Flex Shadow Source", BT_SELECTOR,
           {{"~@Flex Shadow Source#Internal", "~@Flex Shadow#false"}}),
    vqe_bt(20, "Flat Color", "Flex Shadow Fill", BT_SELECTOR,
           {{"~@Flex Shadow Fill#Flat Color", "~@Flex Shadow#false"}},
           vqe_knob(nb_vqe_edge_flexshadow_fill_flatcolor)),
    vqe_bt(21, "Mix Color", "Flex Shadow Fill", BT_SELECTOR, {{"~@Flex Shadow Fill#Mix Color", "~@Flex Shadow#false"}}),
    vqe_bt(22, "Ext Video", "Flex Shadow Fill", BT_SELECTOR, {{"~@Flex Shadow Fill#Ext Video", "~@Flex Shadow#false"}}),
    vqe_bt(33, "Size", nullptr, BT_KNOB_ASSIGN, {{nullptr, "~@Flex Shadow#false", "~@Flex Shadow Source#"}}, 97),
    vqe_bt(34, "Axis Loc", nullptr, BT_KNOB_ASSIGN, {{nullptr, "~@Flex Shadow#false"}}, 82),
    vqe_bt(35, "Skew", nullptr, BT_KNOB_ASSIGN, {{nullptr, "~@Flex Shadow#false"}},
           vqe_knob(nb_vqe_edge_flexshadow_skew)),
    vqe_bt(36, "Perspective", nullptr, BT_KNOB_ASSIGN, {{nullptr}}, vqe_knob(nb_vqe_edge_flexshadow_perspective)),
    vqe_bt(37, "H", "Invert", BT_TOGGLE, {{"~@Invert@H#*", "~@Flex Shadow#false"}}),
    vqe_bt(38, "V", "Invert", BT_TOGGLE, {{"~@Invert@V#*", "~@Flex Shadow#false"}}),
    vqe_bt(49, "Drop\nShadow", nullptr, BT_TOGGLE, {{"~@Drop Shadow#*"}}, 114),
    vqe_bt(50, "Drop Shdw\nColor", nullptr, BT_KNOB_ASSIGN, {{nullptr, "~@Drop Shadow#false"}},
           vqe_knob(nb_vqe_edge_flexshadow_shadow_color)),
    vqe_bt(51, "Drop Shdw\nSoft", nullptr, BT_TOGGLE, {{"~@Drop Shadow Soft#*", "~@Drop Shadow#false"}}),
    vqe_bt(54, "Combine\nShadow", nullptr, BT_TOGGLE, {{"~@Combine Shadow#*", "~@Flex Shadow#false"}},
           vqe_knob(nb_vqe_edge_flexshadow_combineshadow)),
    kVqeButtonEnd,
};

// ---- Wipe Crop
const KnobDef nb_vqe_edge_wipecrop_multi[] = {K(1, "H Multi", 0x10, 1, 63, "~@Multi@H Multi"),
                                              K(2, "V Multi", 0x10, 1, 63, "~@Multi@V Multi"),
                                              K(3, "Invert Type", 0x10, 1, 4, "~@Multi@Invert Type"), kVqeKnobEnd};
const KnobDef nb_vqe_edge_wipecrop_aspect[] = {K(1, "Aspect", 0x2, -100, 100, "~@Aspect@Aspect"), kVqeKnobEnd};
// The angle belongs to the fixed position of the pattern; the Angle button that brings this knob
// also sets Rotation to false.
const KnobDef nb_vqe_edge_wipecrop_rotation_angle[] = {K(1, "Angle", 0x2, -8, 8, "~@Rotation@Angle@Angle"),
                                                       kVqeKnobEnd};
// Signed speed for the running rotation, brought up by the button that toggles Rotation.
const KnobDef nb_vqe_edge_wipecrop_rotation_speed[] = {K(1, "Speed", 0x2, -100, 100, "~@Rotation@Speed@Speed"),
                                                       kVqeKnobEnd};
// Horizontal and vertical modulation have separate switches and separate knobs. The axis letter
// occurs twice in a command, in H Mod and again in Amp H, so a copied entry has to be changed in
// both places.
const KnobDef nb_vqe_edge_wipecrop_modulationh[] = {K(1, "Amplitude", 0x2, 0, 100, "~@H Mod@Amp H"),
                                                    K(2, "Frequency", 0x2, 0, 100, "~@H Mod@Freq H"),
                                                    K(3, "Speed", 0x2, -100, 100, "~@H Mod@Speed H"), kVqeKnobEnd};
// Amplitude and frequency start at 0, but the speed is signed and can run in either direction.
const KnobDef nb_vqe_edge_wipecrop_modulationv[] = {K(1, "Amplitude", 0x2, 0, 100, "~@V Mod@Amp V"),
                                                    K(2, "Frequency", 0x2, 0, 100, "~@V Mod@Freq V"),
                                                    K(3, "Speed", 0x2, -100, 100, "~@V Mod@Speed V"), kVqeKnobEnd};
// Border, Soft and Soft Border are three edge forms, each with its own switch and parameters below
// Edge.
const KnobDef nb_vqe_edge_wipecrop_border[] = {K(1, "Width", 0x2, 0, 100, "~@Edge@Border@Width"), kVqeKnobEnd};
const KnobDef nb_vqe_edge_wipecrop_soft[] = {K(1, "Soft", 0x2, 0, 100, "~@Edge@Soft@Soft"), kVqeKnobEnd};
// The width here is that of the soft border and is kept apart from the width of the plain border,
// so setting one leaves the other as it was.
const KnobDef nb_vqe_edge_wipecrop_softborder[] = {K(1, "Width", 0x2, 0, 100, "~@Edge@Soft Border@Width"),
                                                   K(2, "Inner Soft", 0x2, 0, 100, "~@Edge@Soft Border@Inner Soft"),
                                                   K(3, "Outer Soft", 0x2, 0, 100, "~@Edge@Soft Border@Outer Soft"),
                                                   kVqeKnobEnd};
// Colour of the wipe crop border when its fill is Flat Color; the other two fills on the page
// bring no knobs.
const KnobDef nb_vqe_edge_wipecrop_borderfill[] = {
    VQE_LSH("~@Border Fill@Flat Color@", "Luminance", "Saturation", "Hue"), kVqeKnobEnd};

// The Pattern Select page's knobs beside the pattern grid.
const KnobDef nb_vqe_edge_wipecrop_ptnsel[] = {K(1, "Size", 0x2, 0, 100, "~@Size"), kVqeKnobEnd};

// Button 22 jumps to page 41160001, one above the number of the Wipe Crop tab. Ids 18 and 20 are
// not used, which is why create_wipecrop lists 17, 19, 21 and 22 singly and greys only the two
// lower rows as ranges. Apart from the main switch, the buttons name "Wipe Crop#false" as a
// further entry. Position/Size toggles a LOCAL parameter instead of one of the effects processor's
// paths.
const ButtonDef bt_vqe_edge_wipecrop[] = {
    vqe_bt(17, "Wipe Crop", nullptr, BT_TOGGLE, {{"~@Wipe Crop#*"}}),
    vqe_bt(19, "Invert", nullptr, BT_TOGGLE, {{"~@Invert#*", "~@Wipe Crop#false"}}),
    vqe_bt(21, "Multi", nullptr, BT_TOGGLE, {{"~@Multi#*", "~@Wipe Crop#false"}}, vqe_knob(nb_vqe_edge_wipecrop_multi)),
    vqe_bt(22, "Pattern\nSelect", nullptr, BT_JMP, {{"#41160001", "~@Wipe Crop#false"}}),
    vqe_bt(33, "Position/\nSize", nullptr, BT_KNOB_ASSIGN, {{"LOCAL@PosSize#*", "~@Wipe Crop#false"}}, 99),
    vqe_bt(34, "Aspect", nullptr, BT_KNOB_ASSIGN, {{nullptr, "~@Wipe Crop#false"}},
           vqe_knob(nb_vqe_edge_wipecrop_aspect)),
    vqe_bt(35, "Angle", "Rotation", BT_SELECTOR, {{"~@Rotation#false", "~@Wipe Crop#false"}},
           vqe_knob(nb_vqe_edge_wipecrop_rotation_angle)),
    vqe_bt(36, "Speed", "Rotation", BT_TOGGLE, {{"~@Rotation#*", "~@Wipe Crop#false"}},
           vqe_knob(nb_vqe_edge_wipecrop_rotation_speed)),
    vqe_bt(37, "H", "Modulation", BT_TOGGLE, {{"~@H Mod#*", "~@Wipe Crop#false"}},
           vqe_knob(nb_vqe_edge_wipecrop_modulationh)),
    vqe_bt(38, "V", "Modulation", BT_TOGGLE, {{"~@V Mod#*", "~@Wipe Crop#false"}},
           vqe_knob(nb_vqe_edge_wipecrop_modulationv)),
    vqe_bt(49, "Border", "Edge", BT_TOGGLE, {{"~@Edge@Border#*", "~@Wipe Crop#false"}},
           vqe_knob(nb_vqe_edge_wipecrop_border)),
    vqe_bt(50, "Soft", "Edge", BT_TOGGLE, {{"~@Edge@Soft#*", "~@Wipe Crop#false"}},
           vqe_knob(nb_vqe_edge_wipecrop_soft)),
    vqe_bt(51, "Soft\nBorder", "Edge", BT_TOGGLE, {{"~@Edge@Soft Border#*", "~@Wipe Crop#false"}},
           vqe_knob(nb_vqe_edge_wipecrop_softborder)),
    vqe_bt(52, "Flat Color", "Border Fill", BT_SELECTOR, {{"~@Border Fill#Flat Color", "~@Wipe Crop#false"}},
           vqe_knob(nb_vqe_edge_wipecrop_borderfill)),
    vqe_bt(53, "Mix Color", "Border Fill", BT_SELECTOR, {{"~@Border Fill#Mix Color", "~@Wipe Crop#false"}}),
    vqe_bt(54, "Ext Video", "Border Fill", BT_SELECTOR, {{"~@Border Fill#Ext Video", "~@Wipe Crop#false"}}),
    kVqeButtonEnd,
};

// ---- Color Mix
const KnobDef nb_vqe_edge_colormix_color1[] = {VQE_LSH("~@Color1@", "Luminance", "Saturation", "Hue"), kVqeKnobEnd};
// Color 1 and Color 2 have equal knobs on different paths; both are full colours here, without the
// hue offset that Art Edge uses for its second colour.
const KnobDef nb_vqe_edge_colormix_color2[] = {VQE_LSH("~@Color2@", "Luminance", "Saturation", "Hue"), kVqeKnobEnd};
// Multi counts are whole steps from 1 to 63 and the invert type runs from 1 to 4, with format 0x10
// in place of the 0x2 used by the other knobs of this page.
const KnobDef nb_vqe_edge_colormix_multi[] = {K(1, "H Multi", 0x10, 1, 63, "~@Multi@H Multi"),
                                              K(2, "V Multi", 0x10, 1, 63, "~@Multi@V Multi"),
                                              K(3, "Invert Type", 0x10, 1, 4, "~@Multi@Invert Type"), kVqeKnobEnd};
const KnobDef nb_vqe_edge_colormix_aspect[] = {K(1, "Aspect", 0x2, -100, 100, "~@Aspect@Aspect"), kVqeKnobEnd};
// These rotation, aspect and modulation knobs have the same ranges as those of Wipe Crop but
// belong to the mix pattern, so each page keeps its own tables.
const KnobDef nb_vqe_edge_colormix_rotation_angle[] = {K(1, "Angle", 0x2, -8, 8, "~@Rotation@Angle@Angle"),
                                                       kVqeKnobEnd};
const KnobDef nb_vqe_edge_colormix_rotation_speed[] = {K(1, "Speed", 0x2, -100, 100, "~@Rotation@Speed@Speed"),
                                                       kVqeKnobEnd};
// A modulation's three knobs stay under one switch: the H button toggles H Mod and brings this
// table, and V does the same with the next one.
const KnobDef nb_vqe_edge_colormix_modulationh[] = {K(1, "Amplitude", 0x2, 0, 100, "~@H Mod@Amp H"),
                                                    K(2, "Frequency", 0x2, 0, 100, "~@H Mod@Freq H"),
                                                    K(3, "Speed", 0x2, -100, 100, "~@H Mod@Speed H"), kVqeKnobEnd};
const KnobDef nb_vqe_edge_colormix_modulationv[] = {K(1, "Amplitude", 0x2, 0, 100, "~@V Mod@Amp V"),
                                                    K(2, "Frequency", 0x2, 0, 100, "~@V Mod@Freq V"),
                                                    K(3, "Speed", 0x2, -100, 100, "~@V Mod@Speed V"), kVqeKnobEnd};
// The Mix Pattern Select page's knobs beside the pattern grid.
const KnobDef nb_vqe_edge_colormix_ptnsel[] = {K(1, "Size", 0x2, 0, 100, "~@Size"), K(2, "Soft", 0x2, 0, 100, "~@Soft"),
                                               kVqeKnobEnd};

// There is no main on/off button on this page, so no button names an off state. Button 22 jumps to
// page 41170001, one above the number of the Color Mix tab. The ids 17, 18, 19, 21, 22 and 33 to
// 38 are the ones create_colormix greys; 20 is not used.
const ButtonDef bt_vqe_edge_colormix[] = {
    vqe_bt(17, "Color1", nullptr, BT_KNOB_ASSIGN, {{nullptr}}, vqe_knob(nb_vqe_edge_colormix_color1)),
    vqe_bt(18, "Color2", nullptr, BT_KNOB_ASSIGN, {{nullptr}}, vqe_knob(nb_vqe_edge_colormix_color2)),
    vqe_bt(19, "Color\nInvert", nullptr, BT_TOGGLE, {{"~@Color Invert#*"}}),
    vqe_bt(21, "Multi", nullptr, BT_TOGGLE, {{"~@Multi#*"}}, vqe_knob(nb_vqe_edge_colormix_multi)),
    vqe_bt(22, "Mix\nPattern\nSelect", nullptr, BT_JMP, {{"#41170001"}}),
    vqe_bt(33, "Position/\nSize", nullptr, BT_KNOB_ASSIGN, {{"LOCAL@PosSize#*"}}, 100),
    vqe_bt(34, "Aspect", nullptr, BT_KNOB_ASSIGN, {{nullptr}}, vqe_knob(nb_vqe_edge_colormix_aspect)),
    vqe_bt(35, "Angle", "Rotation", BT_SELECTOR, {{"~@Rotation#false"}}, vqe_knob(nb_vqe_edge_colormix_rotation_angle)),
    vqe_bt(36, "Speed", "Rotation", BT_TOGGLE, {{"~@Rotation#*"}}, vqe_knob(nb_vqe_edge_colormix_rotation_speed)),
    vqe_bt(37, "H", "Modulation", BT_TOGGLE, {{"~@H Mod#*"}}, vqe_knob(nb_vqe_edge_colormix_modulationh)),
    vqe_bt(38, "V", "Modulation", BT_TOGGLE, {{"~@V Mod#*"}}, vqe_knob(nb_vqe_edge_colormix_modulationv)),
    kVqeButtonEnd,
};
#undef VQE_LSH

// ---- page objects
namespace {

// Also false for a negative model number, so callers that grey on a false result must first check
// that the number is not negative.
bool models_1_2(int m) { return m == 1 || m == 2; }

// The Border/Crop pages grey nothing by model.
int create_bordercrop(int on) { return on ? 0 : 1; }

// Greys the whole page unless the model is 1 or 2. With on at 0 it does nothing and returns 1,
// like the other create functions here.
int create_keyborder(int on)
{
    if (!on)
        return 1;
    int m = vqe_ref_model();
    // A negative result of vqe_ref_model leaves the buttons as they are, so models 0, 3, 4 and 5
    // grey the page but -1 does not.
    if (m >= 0 && !models_1_2(m))
        vqe_grey({17, 18, 19});
    return 0;
}

// The same model rule as for Key Border, applied to the three button rows of Art Edge.
int create_artedge(int on)
{
    if (!on)
        return 1;
    int m = vqe_ref_model();
    if (m >= 0 && !models_1_2(m)) {
        vqe_grey_range(17, 22);
        vqe_grey_range(33, 38);
        // The third row is listed singly because the page has only three buttons there.
        vqe_grey({49, 50, 51});
    }
    return 0;
}

// Decides for the two effects of the page separately. Model 5 loses the flex shadow and keeps the
// drop shadow, models 1 and 2 are the reverse, and models 0, 3 and 4 lose both.
int create_flexshadow(int on)
{
    if (!on)
        return 1;
    int m = vqe_ref_model();
    if (m == 5) {
        vqe_grey_range(17, 22);
        vqe_grey_range(33, 38);
        // Combine Shadow stands in the drop shadow's row but goes with the flex shadow, so model 5
        // greys it while 49 to 51 stay usable.
        vqe_grey({54});
    } else if (models_1_2(m)) {
        vqe_grey({49, 50, 51});
    } else if (m == 0 || m == 3 || m == 4) {
        // The models are named one by one, so a negative or other number falls through and nothing
        // is greyed; no separate check for a negative model is needed.
        vqe_grey_range(17, 22);
        vqe_grey_range(33, 38);
        vqe_grey({49, 50, 51, 54});
    }
    return 0;
}

constexpr const char *kWipeCropOn = "VQE@Edge@Wipe Crop@Wipe Crop";
// One constant serves the add, remove and put commands as well as the comparison in proc_wipecrop.
// That comparison is exact, so the spelling has to be the same in all of them.
constexpr const char *kWipeCropPattern = "VQE@Edge@Wipe Crop@Position/Size@Pattern";
constexpr const char *kWipeCropPtnSel = "VQE@Edge@Wipe Crop@Pattern Select@Pattern";

// Subscribes the page to its two pattern parameters when it opens and drops them when it closes;
// in between, proc_wipecrop receives the pattern number.
int create_wipecrop(int on)
{
    // Closing sends both removes without looking at the model, so they also go out when opening
    // had stopped early and added nothing.
    if (!on) {
        Net_SendCommandFormat("remove %s", kWipeCropPattern);
        Net_SendCommandFormat("remove %s", kWipeCropPtnSel);
        return 1;
    }
    int m = vqe_ref_model();
    // With no valid model the page opens with its buttons ungreyed and without the two pattern
    // parameters. A later LMSG_VQEREFCHANGE asks for the page again, and this function then runs
    // with the new model.
    if (m < 0)
        return 0;
    if (!models_1_2(m)) {
        vqe_grey({17, 19, 21, 22});
        vqe_grey_range(33, 38);
        vqe_grey_range(49, 54);
    }
    // Reached for greyed models too: the greying concerns the buttons, while the pattern
    // parameters are added for any model from 0 up.
    Net_SendCommandFormat("add %s", kWipeCropPattern);
    Net_SendCommandFormat("add %s", kWipeCropPtnSel);
    return 0;
}

// Keeps the pattern number and knob variable 5 in step in both directions: an incoming pattern
// sets the knob, and a turn of the knob sends a put for the pattern.
int proc_wipecrop(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    // Both the path and the value must be present before they are read as text.
    if (msg == MSG_COMMAND && ax && bx) {
        const char *path = MsgText(ax), *value = MsgText(bx);
        if (!std::strcmp(path, kWipeCropOn)) {
            // Only the change to off matters here; it releases the knobs, whose function no longer
            // applies. Other values of the switch need no action.
            if (!std::strcmp(value, "false"))
                vqe_knob_release();
        } else if (!std::strcmp(path, kWipeCropPattern)) {
            int n = 0;
            // A value that can't be read as a pattern number is logged and dropped, so
            // OldPatternNo and the knob keep the last good number.
            if (PS_ReadPatternNumber(value, &n) != 0) {
                Log_Output(3, LOGMOD_EFFECT_TALLIES, "%s: pattern number [%s] ignored.", path, value);
                return 0;
            }
            // The number is stored and also given to the knob, so that the next turn starts from
            // the pattern in use.
            OldPatternNo = n;
            NB_SetVar(5, n);
        }
    } else if (msg == LMSG_KNOBVAR && ax == 5) {
        // The knob's number passes through vqe_wipecrop_pattern_fix before it is sent. This branch
        // does not set OldPatternNo itself; that happens when a pattern value arrives through the
        // command branch.
        Net_SendCommandFormat("put %s#%d", kWipeCropPattern, vqe_wipecrop_pattern_fix(static_cast<int>(bx)));
    } else if (msg == LMSG_VQEREFCHANGE) {
        // The greying is worked out only in create_wipecrop, so a change of the reference model
        // requests the page anew instead of adjusting single buttons.
        GL_CreatePage = PAGE_VQE_WIPE_CROP;
    }
    return 0;
}

// Greys the page for models from 0 up other than 1 and 2. Button 21 and 22 are listed next to 17
// to 19 because a range would take in the unused id 20.
int create_colormix(int on)
{
    if (!on)
        return 1;
    int m = vqe_ref_model();
    if (m >= 0 && !models_1_2(m)) {
        vqe_grey({17, 18, 19, 21, 22});
        vqe_grey_range(33, 38);
    }
    return 0;
}

} // namespace

// Both forms of the Border/Crop page reopen under the same page id, PAGE_VQE_EDGE, and share one
// create function. The other pages give vqe_reopen_proc their own id.
const PageProcDef pc_vqe_edge_bordercrop = {vqe_reopen_proc<PAGE_VQE_EDGE>, create_bordercrop};
const PageProcDef pc_vqe_edge_bordercrop2 = {vqe_reopen_proc<PAGE_VQE_EDGE>, create_bordercrop};
const PageProcDef pc_vqe_edge_keyborder = {vqe_reopen_proc<PAGE_VQE_KEY_BORDER>, create_keyborder};
const PageProcDef pc_vqe_edge_artedge = {vqe_reopen_proc<PAGE_VQE_ART_EDGE>, create_artedge};
const PageProcDef pc_vqe_edge_flexshadow = {vqe_reopen_proc<PAGE_VQE_FLEX_SHADOW>, create_flexshadow};
// Wipe Crop has its own message procedure, as it must follow the pattern number and the main
// switch besides the change of the reference model.
const PageProcDef pc_vqe_edge_wipecrop = {proc_wipecrop, create_wipecrop};
const PageProcDef pc_vqe_edge_colormix = {vqe_reopen_proc<PAGE_VQE_COLOR_MIX>, create_colormix};
