// Edge pages: button tables, greying by model, wipe crop pattern knob and the knob release.
#include "qx2/pages/vqe/vqe_edge_io.h"
#include "qx2/objects/hfvf.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/settings.h"
#include "tests/qx2/support/edge_page_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using edge_page_kit::Processors;
using edge_page_kit::Row;

// The rows of the edge pages' button and knob tables, copied out as text.
// Button rows: table name, then id|caption|group|type|command;conditions|knob[|rectangle][|tally].
const Row kEdgeButtons[] = {
    {"bt_vqe_edge_bordercrop", "17|Border||1|~@Border#*|5"},
    {"bt_vqe_edge_bordercrop", "18|Border\nColor||7|;~@Border#false|nb_vqe_edge_bordercrop_bordercolor"},
    {"bt_vqe_edge_bordercrop", "19|Border\nSoft||1|~@Border Soft#*|nb_vqe_edge_bordercrop_bordersoft"},
    {"bt_vqe_edge_bordercrop", "33|Crop||1|~@Crop#*|6"},
    {"bt_vqe_edge_bordercrop", "34|Edge\nSoft||1|~@Edge Soft#*;~@Crop#false|nb_vqe_edge_bordercrop_edgesoft"},
    {"bt_vqe_edge_bordercrop", "49|Crop\n->Invert|Invert/Crop Process|2|~@Invert/Crop Process#Crop|0"},
    {"bt_vqe_edge_bordercrop", "50|Invert\n->Crop|Invert/Crop Process|2|~@Invert/Crop Process#Invert|0"},
    {"bt_vqe_edge_bordercrop2", "17|Border||1|~@Border#*|5"},
    {"bt_vqe_edge_bordercrop2", "18|Flat Color|Border Fill|2|~@Border Fill#Flat Color;~@Border#false|nb_vqe_edge_bordercrop_borderfill"},
    {"bt_vqe_edge_bordercrop2", "19|Mix Color|Border Fill|2|~@Border Fill#Mix Color;~@Border#false|0"},
    {"bt_vqe_edge_bordercrop2", "20|Ext Video|Border Fill|2|~@Border Fill#Ext Video;~@Border#false|0"},
    {"bt_vqe_edge_bordercrop2", "21|Border\nSoft||1|~@Border Soft#*|nb_vqe_edge_bordercrop_bordersoft"},
    {"bt_vqe_edge_bordercrop2", "22|Color Mix||6|#41170000;~@Border#false;~@Border Fill#!Mix Color|0"},
    {"bt_vqe_edge_bordercrop2", "33|Crop||1|~@Crop#*|6"},
    {"bt_vqe_edge_bordercrop2", "34|Edge\nSoft||1|~@Edge Soft#*;~@Crop#false|nb_vqe_edge_bordercrop_edgesoft"},
    {"bt_vqe_edge_bordercrop2", "49|Crop\n->Invert|Invert/Crop Process|2|~@Invert/Crop Process#Crop|0"},
    {"bt_vqe_edge_bordercrop2", "50|Invert\n->Crop|Invert/Crop Process|2|~@Invert/Crop Process#Invert|0"},
    {"bt_vqe_edge_bevelededge", "17|Beveled\nEdge||1|~@Beveled Edge#*|58"},
    {"bt_vqe_edge_bevelededge", "18|Light|Edge Mode|2|VQE@Edge@Beveled Edge@Edge Mode#Light|nb_vqe_edge_bevelededge_edgemodelight"},
    {"bt_vqe_edge_bevelededge", "19|Color|Edge Mode|2|VQE@Edge@Beveled Edge@Edge Mode#Color|0"},
    {"bt_vqe_edge_bevelededge", "20|Edge\nSoft||1|~@Edge Soft#*|nb_vqe_edge_bevelededge_edgesoft"},
    {"bt_vqe_edge_bevelededge", "33|Density|Color Adjust|7|VQE@Edge@Beveled Edge@Color Adjust#Density;~@Edge Mode#Light|nb_vqe_edge_bevelededge_coloradjust_density"},
    {"bt_vqe_edge_bevelededge", "34|Top|Color Adjust|7|VQE@Edge@Beveled Edge@Color Adjust#Top;~@Edge Mode#Light|nb_vqe_edge_bevelededge_coloradjust_top"},
    {"bt_vqe_edge_bevelededge", "35|Left|Color Adjust|7|VQE@Edge@Beveled Edge@Color Adjust#Left;~@Edge Mode#Light|nb_vqe_edge_bevelededge_coloradjust_left"},
    {"bt_vqe_edge_bevelededge", "36|Right|Color Adjust|7|VQE@Edge@Beveled Edge@Color Adjust#Right;~@Edge Mode#Light|nb_vqe_edge_bevelededge_coloradjust_right"},
    {"bt_vqe_edge_bevelededge", "37|Bottom|Color Adjust|7|VQE@Edge@Beveled Edge@Color Adjust#Bottom;~@Edge Mode#Light|nb_vqe_edge_bevelededge_coloradjust_bottom"},
    {"bt_vqe_edge_bevelededge", "38|All|Color Adjust|7|VQE@Edge@Beveled Edge@Color Adjust#All;~@Edge Mode#Light|nb_vqe_edge_bevelededge_coloradjust_all"},
    {"bt_vqe_edge_keyborder", "17|Key Border||1|~@Key Border#*|nb_vqe_edge_keyborder_keyborder"},
    {"bt_vqe_edge_keyborder", "18|Outline||1|~@Outline#*;~@Key Border#false|0"},
    {"bt_vqe_edge_keyborder", "19|Flat Color||2|~@Key Border Fill#Flat Color;~@Key Border#false|nb_vqe_edge_keyborder_keyborderfill_flatcolor"},
    {"bt_vqe_edge_artedge", "17|Art Edge||1|~@Art Edge#*|77"},
    {"bt_vqe_edge_artedge", "18|Edge\nPosition||7|;~@Art Edge#false|78"},
    {"bt_vqe_edge_artedge", "19|Soft||1|~@Soft#*;~@Art Edge#false|nb_vqe_edge_artedge_soft"},
    {"bt_vqe_edge_artedge", "20|Round\nCorner||1|~@Round Corner#*;~@Art Edge#false|0"},
    {"bt_vqe_edge_artedge", "21|Angle|Rotation|2|~@Rotation#false;~@Art Edge Source#Flat Color;~@Art Edge Source#Radial Gradation;~@Art Edge Source#Radial Rainbow|nb_vqe_edge_artedge_rotangle"},
    {"bt_vqe_edge_artedge", "22|Speed|Rotation|1|~@Rotation#*;~@Art Edge Source#Flat Color;~@Art Edge Source#Radial Gradation;~@Art Edge Source#Radial Rainbow|nb_vqe_edge_artedge_rotspeed"},
    {"bt_vqe_edge_artedge", "33|Flat Color|Art Edge Source|2|~@Art Edge Source#Flat Color;~@Art Edge#false|nb_vqe_edge_artedge_source_flatcolor"},
    {"bt_vqe_edge_artedge", "34|Gradation\nMatte|Art Edge Source|2|~@Art Edge Source#Gradation Matte;~@Art Edge#false|79"},
    {"bt_vqe_edge_artedge", "35|Rainbow\nMatte|Art Edge Source|2|~@Art Edge Source#Rainbow Matte;~@Art Edge#false|79"},
    {"bt_vqe_edge_artedge", "36|Radial\nGradation|Art Edge Source|2|~@Art Edge Source#Radial Gradation;~@Art Edge#false|nb_vqe_edge_artedge_source_brdsoft"},
    {"bt_vqe_edge_artedge", "37|Radial\nRainbow|Art Edge Source|2|~@Art Edge Source#Radial Rainbow;~@Art Edge#false|nb_vqe_edge_artedge_source_brdsoft"},
    {"bt_vqe_edge_artedge", "38|Rainbow\nGradation|Art Edge Source|2|~@Art Edge Source#Rainbow Gradation;~@Art Edge#false|80"},
    {"bt_vqe_edge_artedge", "49|Color 1|Color Adjust|7|;~@Art Edge#false|nb_vqe_edge_artedge_coloradjust_color1"},
    {"bt_vqe_edge_artedge", "50|Color 2|Color Adjust|7|;~@Art Edge#false;~@Art Edge Source#Flat Color|nb_vqe_edge_artedge_coloradjust_color2"},
    {"bt_vqe_edge_artedge", "51|Color 3|Color Adjust|7|;~@Art Edge#false;~@Art Edge Source#!Rainbow Gradation|nb_vqe_edge_artedge_coloradjust_color3"},
    {"bt_vqe_edge_flexshadow", "17|Flex\nShadow||1|~@Flex Shadow#*;~@Flex Shadow Source#|81"},
    {"bt_vqe_edge_flexshadow", "18|External|Flex Shadow Source|2|~@Flex Shadow Source#External;~@Flex Shadow#false|0"},
    {"bt_vqe_edge_flexshadow", "19|Internal|Flex Shadow Source|2|~@Flex Shadow Source#Internal;~@Flex Shadow#false|0"},
    {"bt_vqe_edge_flexshadow", "20|Flat Color|Flex Shadow Fill|2|~@Flex Shadow Fill#Flat Color;~@Flex Shadow#false|nb_vqe_edge_flexshadow_fill_flatcolor"},
    {"bt_vqe_edge_flexshadow", "21|Mix Color|Flex Shadow Fill|2|~@Flex Shadow Fill#Mix Color;~@Flex Shadow#false|0"},
    {"bt_vqe_edge_flexshadow", "22|Ext Video|Flex Shadow Fill|2|~@Flex Shadow Fill#Ext Video;~@Flex Shadow#false|0"},
    {"bt_vqe_edge_flexshadow", "33|Size||7|;~@Flex Shadow#false;~@Flex Shadow Source#|97"},
    {"bt_vqe_edge_flexshadow", "34|Axis Loc||7|;~@Flex Shadow#false|82"},
    {"bt_vqe_edge_flexshadow", "35|Skew||7|;~@Flex Shadow#false|nb_vqe_edge_flexshadow_skew"},
    {"bt_vqe_edge_flexshadow", "36|Perspective||7||nb_vqe_edge_flexshadow_perspective"},
    {"bt_vqe_edge_flexshadow", "37|H|Invert|1|~@Invert@H#*;~@Flex Shadow#false|0"},
    {"bt_vqe_edge_flexshadow", "38|V|Invert|1|~@Invert@V#*;~@Flex Shadow#false|0"},
    {"bt_vqe_edge_flexshadow", "49|Drop\nShadow||1|~@Drop Shadow#*|114"},
    {"bt_vqe_edge_flexshadow", "50|Drop Shdw\nColor||7|;~@Drop Shadow#false|nb_vqe_edge_flexshadow_shadow_color"},
    {"bt_vqe_edge_flexshadow", "51|Drop Shdw\nSoft||1|~@Drop Shadow Soft#*;~@Drop Shadow#false|0"},
    {"bt_vqe_edge_flexshadow", "54|Combine\nShadow||1|~@Combine Shadow#*;~@Flex Shadow#false|nb_vqe_edge_flexshadow_combineshadow"},
    {"bt_vqe_edge_wipecrop", "17|Wipe Crop||1|~@Wipe Crop#*|0"},
    {"bt_vqe_edge_wipecrop", "19|Invert||1|~@Invert#*;~@Wipe Crop#false|0"},
    {"bt_vqe_edge_wipecrop", "21|Multi||1|~@Multi#*;~@Wipe Crop#false|nb_vqe_edge_wipecrop_multi"},
    {"bt_vqe_edge_wipecrop", "22|Pattern\nSelect||6|#41160001;~@Wipe Crop#false|0"},
    {"bt_vqe_edge_wipecrop", "33|Position/\nSize||7|LOCAL@PosSize#*;~@Wipe Crop#false|99"},
    {"bt_vqe_edge_wipecrop", "34|Aspect||7|;~@Wipe Crop#false|nb_vqe_edge_wipecrop_aspect"},
    {"bt_vqe_edge_wipecrop", "35|Angle|Rotation|2|~@Rotation#false;~@Wipe Crop#false|nb_vqe_edge_wipecrop_rotation_angle"},
    {"bt_vqe_edge_wipecrop", "36|Speed|Rotation|1|~@Rotation#*;~@Wipe Crop#false|nb_vqe_edge_wipecrop_rotation_speed"},
    {"bt_vqe_edge_wipecrop", "37|H|Modulation|1|~@H Mod#*;~@Wipe Crop#false|nb_vqe_edge_wipecrop_modulationh"},
    {"bt_vqe_edge_wipecrop", "38|V|Modulation|1|~@V Mod#*;~@Wipe Crop#false|nb_vqe_edge_wipecrop_modulationv"},
    {"bt_vqe_edge_wipecrop", "49|Border|Edge|1|~@Edge@Border#*;~@Wipe Crop#false|nb_vqe_edge_wipecrop_border"},
    {"bt_vqe_edge_wipecrop", "50|Soft|Edge|1|~@Edge@Soft#*;~@Wipe Crop#false|nb_vqe_edge_wipecrop_soft"},
    {"bt_vqe_edge_wipecrop", "51|Soft\nBorder|Edge|1|~@Edge@Soft Border#*;~@Wipe Crop#false|nb_vqe_edge_wipecrop_softborder"},
    {"bt_vqe_edge_wipecrop", "52|Flat Color|Border Fill|2|~@Border Fill#Flat Color;~@Wipe Crop#false|nb_vqe_edge_wipecrop_borderfill"},
    {"bt_vqe_edge_wipecrop", "53|Mix Color|Border Fill|2|~@Border Fill#Mix Color;~@Wipe Crop#false|0"},
    {"bt_vqe_edge_wipecrop", "54|Ext Video|Border Fill|2|~@Border Fill#Ext Video;~@Wipe Crop#false|0"},
    {"bt_vqe_edge_colormix", "17|Color1||7||nb_vqe_edge_colormix_color1"},
    {"bt_vqe_edge_colormix", "18|Color2||7||nb_vqe_edge_colormix_color2"},
    {"bt_vqe_edge_colormix", "19|Color\nInvert||1|~@Color Invert#*|0"},
    {"bt_vqe_edge_colormix", "21|Multi||1|~@Multi#*|nb_vqe_edge_colormix_multi"},
    {"bt_vqe_edge_colormix", "22|Mix\nPattern\nSelect||6|#41170001|0"},
    {"bt_vqe_edge_colormix", "33|Position/\nSize||7|LOCAL@PosSize#*|100"},
    {"bt_vqe_edge_colormix", "34|Aspect||7||nb_vqe_edge_colormix_aspect"},
    {"bt_vqe_edge_colormix", "35|Angle|Rotation|2|~@Rotation#false|nb_vqe_edge_colormix_rotation_angle"},
    {"bt_vqe_edge_colormix", "36|Speed|Rotation|1|~@Rotation#*|nb_vqe_edge_colormix_rotation_speed"},
    {"bt_vqe_edge_colormix", "37|H|Modulation|1|~@H Mod#*|nb_vqe_edge_colormix_modulationh"},
    {"bt_vqe_edge_colormix", "38|V|Modulation|1|~@V Mod#*|nb_vqe_edge_colormix_modulationv"},
};
// Knob rows: table name, then id|caption|first|second|format|command.
const Row kEdgeKnobs[] = {
    {"nb_vqe_edge_bordercrop_bordercolor", "1|Luminance|0|100|0x2|~@Border Color@Luminance"},
    {"nb_vqe_edge_bordercrop_bordercolor", "2|Saturation|0|100|0x2|~@Border Color@Saturation"},
    {"nb_vqe_edge_bordercrop_bordercolor", "3|Hue|359.99|0|0x2|~@Border Color@Hue"},
    {"nb_vqe_edge_bordercrop_bordersoft", "1|Soft|0|100|0x2|~@Border Soft@Soft"},
    {"nb_vqe_edge_bordercrop_edgesoft", "1|Soft|0|100|0x2|~@Edge Soft@Soft"},
    {"nb_vqe_edge_bordercrop_borderfill", "1|Luminance|0|100|0x2|~@Border Fill@Flat Color@Luminance"},
    {"nb_vqe_edge_bordercrop_borderfill", "2|Saturation|0|100|0x2|~@Border Fill@Flat Color@Saturation"},
    {"nb_vqe_edge_bordercrop_borderfill", "3|Hue|359.99|0|0x2|~@Border Fill@Flat Color@Hue"},
    {"nb_vqe_edge_bevelededge_edgemodelight", "1|Top|-100|100|0x2|~@Edge Mode@Light@Top"},
    {"nb_vqe_edge_bevelededge_edgemodelight", "2|Left|-100|100|0x2|~@Edge Mode@Light@Left"},
    {"nb_vqe_edge_bevelededge_edgemodelight", "3|Right|-100|100|0x2|~@Edge Mode@Light@Right"},
    {"nb_vqe_edge_bevelededge_edgemodelight", "4|Bottom|-100|100|0x2|~@Edge Mode@Light@Bottom"},
    {"nb_vqe_edge_bevelededge_edgemodelight", "5|All|-100|100|0x2|~@Edge Mode@Light@All"},
    {"nb_vqe_edge_bevelededge_edgesoft", "1|Inner Soft|0|100|0x2|~@Edge Soft@Inner Soft"},
    {"nb_vqe_edge_bevelededge_edgesoft", "2|Bound Soft|0|100|0x2|~@Edge Soft@Bound Soft"},
    {"nb_vqe_edge_bevelededge_coloradjust_density", "1|Density|0|100|0x2|~@Color Adjust@Density"},
    {"nb_vqe_edge_bevelededge_coloradjust_top", "1|Luminance|0|100|0x2|~@Color Adjust@Top@Lum"},
    {"nb_vqe_edge_bevelededge_coloradjust_top", "2|Saturation|0|100|0x2|~@Color Adjust@Top@Sat"},
    {"nb_vqe_edge_bevelededge_coloradjust_top", "3|Hue|359.99|0|0x2|~@Color Adjust@Top@Hue"},
    {"nb_vqe_edge_bevelededge_coloradjust_left", "1|Luminance|0|100|0x2|~@Color Adjust@Left@Lum"},
    {"nb_vqe_edge_bevelededge_coloradjust_left", "2|Saturation|0|100|0x2|~@Color Adjust@Left@Sat"},
    {"nb_vqe_edge_bevelededge_coloradjust_left", "3|Hue|359.99|0|0x2|~@Color Adjust@Left@Hue"},
    {"nb_vqe_edge_bevelededge_coloradjust_right", "1|Luminance|0|100|0x2|~@Color Adjust@Right@Lum"},
    {"nb_vqe_edge_bevelededge_coloradjust_right", "2|Saturation|0|100|0x2|~@Color Adjust@Right@Sat"},
    {"nb_vqe_edge_bevelededge_coloradjust_right", "3|Hue|359.99|0|0x2|~@Color Adjust@Right@Hue"},
    {"nb_vqe_edge_bevelededge_coloradjust_bottom", "1|Luminance|0|100|0x2|~@Color Adjust@Bottom@Lum"},
    {"nb_vqe_edge_bevelededge_coloradjust_bottom", "2|Saturation|0|100|0x2|~@Color Adjust@Bottom@Sat"},
    {"nb_vqe_edge_bevelededge_coloradjust_bottom", "3|Hue|359.99|0|0x2|~@Color Adjust@Bottom@Hue"},
    {"nb_vqe_edge_bevelededge_coloradjust_all", "1|Luminance|0|100|0x2|~@Color Adjust@All@Lum"},
    {"nb_vqe_edge_bevelededge_coloradjust_all", "2|Saturation|0|100|0x2|~@Color Adjust@All@Sat"},
    {"nb_vqe_edge_bevelededge_coloradjust_all", "3|Hue|359.99|0|0x2|~@Color Adjust@All@Hue"},
    {"nb_vqe_edge_keyborder_keyborder", "1|H|0|100|0x2|~@Key Border@H"},
    {"nb_vqe_edge_keyborder_keyborder", "2|V|0|100|0x2|~@Key Border@V"},
    {"nb_vqe_edge_keyborder_keyborder", "3|All|0|100|0x2|~@Key Border@All"},
    {"nb_vqe_edge_keyborder_keyborder", "4|Soft|0|100|0x2|~@Key Border@Soft"},
    {"nb_vqe_edge_keyborder_keyborder", "5|Density|0|100|0x2|~@Key Border@Density"},
    {"nb_vqe_edge_keyborder_keyborderfill_flatcolor", "1|Luminance|0|100|0x2|~@Key Border Fill@Flat Color@Lum"},
    {"nb_vqe_edge_keyborder_keyborderfill_flatcolor", "2|Saturation|0|100|0x2|~@Key Border Fill@Flat Color@Sat"},
    {"nb_vqe_edge_keyborder_keyborderfill_flatcolor", "3|Hue|359.99|0|0x2|~@Key Border Fill@Flat Color@Hue"},
    {"nb_vqe_edge_artedge_soft", "1|Inner H|0|100|0x2|~@Soft@Inner H"},
    {"nb_vqe_edge_artedge_soft", "2|Inner V|0|100|0x2|~@Soft@Inner V"},
    {"nb_vqe_edge_artedge_soft", "3|Outer H|0|100|0x2|~@Soft@Outer H"},
    {"nb_vqe_edge_artedge_soft", "4|Outer V|0|100|0x2|~@Soft@Outer V"},
    {"nb_vqe_edge_artedge_soft", "5|All|0|100|0x2|~@Soft@All"},
    {"nb_vqe_edge_artedge_rotangle", "1|Angle|-8|8|0x2|~@Rotation@Angle@Angle"},
    {"nb_vqe_edge_artedge_rotspeed", "1|Speed|-100|100|0x2|~@Rotation@Speed@Speed"},
    {"nb_vqe_edge_artedge_source_flatcolor", "1|Luminance|0|100|0x2|~@Art Edge Source@Flat Color@Lum"},
    {"nb_vqe_edge_artedge_source_flatcolor", "2|Saturation|0|100|0x2|~@Art Edge Source@Flat Color@Sat"},
    {"nb_vqe_edge_artedge_source_flatcolor", "3|Hue|359.99|0|0x2|~@Art Edge Source@Flat Color@Hue"},
    {"nb_vqe_edge_artedge_source_brdsoft", "3|Soft|0|100|0x2|~@Art Edge Source@Radial Gradation@Soft"},
    {"nb_vqe_edge_artedge_coloradjust_color1", "1|Luminance|0|100|0x2|~@Color Adjust@Color 1@Lum"},
    {"nb_vqe_edge_artedge_coloradjust_color1", "2|Saturation|0|100|0x2|~@Color Adjust@Color 1@Sat"},
    {"nb_vqe_edge_artedge_coloradjust_color1", "3|Hue|359.99|0|0x2|~@Color Adjust@Color 1@Hue"},
    {"nb_vqe_edge_artedge_coloradjust_color2", "1|Luminance|0|100|0x2|~@Color Adjust@Color 2@Lum"},
    {"nb_vqe_edge_artedge_coloradjust_color2", "2|Saturation|0|100|0x2|~@Color Adjust@Color 2@Sat"},
    {"nb_vqe_edge_artedge_coloradjust_color2", "3|Hue Offset|-540|540|0x1|~@Color Adjust@Color 2@Hue Ofst"},
    {"nb_vqe_edge_artedge_coloradjust_color3", "1|Luminance|0|100|0x2|~@Color Adjust@Color 3@Lum"},
    {"nb_vqe_edge_artedge_coloradjust_color3", "2|Saturation|0|100|0x2|~@Color Adjust@Color 3@Sat"},
    {"nb_vqe_edge_artedge_coloradjust_color3", "3|Hue Offset|-540|540|0x1|~@Color Adjust@Color 3@Hue Ofst"},
    {"nb_vqe_edge_flexshadow_fill_flatcolor", "1|Luminance|0|100|0x2|~@Flex Shadow Fill@Flat Color@Luminance"},
    {"nb_vqe_edge_flexshadow_fill_flatcolor", "2|Saturation|0|100|0x2|~@Flex Shadow Fill@Flat Color@Saturation"},
    {"nb_vqe_edge_flexshadow_fill_flatcolor", "3|Hue|359.99|0|0x2|~@Flex Shadow Fill@Flat Color@Hue"},
    {"nb_vqe_edge_flexshadow_skew", "1|Skew H|-100|100|0x2|~@Skew@Skew H"},
    {"nb_vqe_edge_flexshadow_skew", "2|Skew V|-100|100|0x2|~@Skew@Skew V"},
    {"nb_vqe_edge_flexshadow_perspective", "1|Perspective\nH|-100|100|0x2|~@Perspective@Perspective H"},
    {"nb_vqe_edge_flexshadow_perspective", "2|Perspective\nV|-100|100|0x2|~@Perspective@Perspective V"},
    {"nb_vqe_edge_flexshadow_shadow_color", "1|Luminance|0|100|0x2|~@Drop Shadow Color@Luminance"},
    {"nb_vqe_edge_flexshadow_shadow_color", "2|Saturation|0|100|0x2|~@Drop Shadow Color@Saturation"},
    {"nb_vqe_edge_flexshadow_shadow_color", "3|Hue|359.99|0|0x2|~@Drop Shadow Color@Hue"},
    {"nb_vqe_edge_flexshadow_combineshadow", "1|Density|0|100|0x2|~@Combine Shadow@Density"},
    {"nb_vqe_edge_wipecrop_multi", "1|H Multi|1|63|0x10|~@Multi@H Multi"},
    {"nb_vqe_edge_wipecrop_multi", "2|V Multi|1|63|0x10|~@Multi@V Multi"},
    {"nb_vqe_edge_wipecrop_multi", "3|Invert Type|1|4|0x10|~@Multi@Invert Type"},
    {"nb_vqe_edge_wipecrop_aspect", "1|Aspect|-100|100|0x2|~@Aspect@Aspect"},
    {"nb_vqe_edge_wipecrop_rotation_angle", "1|Angle|-8|8|0x2|~@Rotation@Angle@Angle"},
    {"nb_vqe_edge_wipecrop_rotation_speed", "1|Speed|-100|100|0x2|~@Rotation@Speed@Speed"},
    {"nb_vqe_edge_wipecrop_modulationh", "1|Amplitude|0|100|0x2|~@H Mod@Amp H"},
    {"nb_vqe_edge_wipecrop_modulationh", "2|Frequency|0|100|0x2|~@H Mod@Freq H"},
    {"nb_vqe_edge_wipecrop_modulationh", "3|Speed|-100|100|0x2|~@H Mod@Speed H"},
    {"nb_vqe_edge_wipecrop_modulationv", "1|Amplitude|0|100|0x2|~@V Mod@Amp V"},
    {"nb_vqe_edge_wipecrop_modulationv", "2|Frequency|0|100|0x2|~@V Mod@Freq V"},
    {"nb_vqe_edge_wipecrop_modulationv", "3|Speed|-100|100|0x2|~@V Mod@Speed V"},
    {"nb_vqe_edge_wipecrop_border", "1|Width|0|100|0x2|~@Edge@Border@Width"},
    {"nb_vqe_edge_wipecrop_soft", "1|Soft|0|100|0x2|~@Edge@Soft@Soft"},
    {"nb_vqe_edge_wipecrop_softborder", "1|Width|0|100|0x2|~@Edge@Soft Border@Width"},
    {"nb_vqe_edge_wipecrop_softborder", "2|Inner Soft|0|100|0x2|~@Edge@Soft Border@Inner Soft"},
    {"nb_vqe_edge_wipecrop_softborder", "3|Outer Soft|0|100|0x2|~@Edge@Soft Border@Outer Soft"},
    {"nb_vqe_edge_wipecrop_borderfill", "1|Luminance|0|100|0x2|~@Border Fill@Flat Color@Luminance"},
    {"nb_vqe_edge_wipecrop_borderfill", "2|Saturation|0|100|0x2|~@Border Fill@Flat Color@Saturation"},
    {"nb_vqe_edge_wipecrop_borderfill", "3|Hue|359.99|0|0x2|~@Border Fill@Flat Color@Hue"},
    {"nb_vqe_edge_colormix_color1", "1|Luminance|0|100|0x2|~@Color1@Luminance"},
    {"nb_vqe_edge_colormix_color1", "2|Saturation|0|100|0x2|~@Color1@Saturation"},
    {"nb_vqe_edge_colormix_color1", "3|Hue|359.99|0|0x2|~@Color1@Hue"},
    {"nb_vqe_edge_colormix_color2", "1|Luminance|0|100|0x2|~@Color2@Luminance"},
    {"nb_vqe_edge_colormix_color2", "2|Saturation|0|100|0x2|~@Color2@Saturation"},
    {"nb_vqe_edge_colormix_color2", "3|Hue|359.99|0|0x2|~@Color2@Hue"},
    {"nb_vqe_edge_colormix_multi", "1|H Multi|1|63|0x10|~@Multi@H Multi"},
    {"nb_vqe_edge_colormix_multi", "2|V Multi|1|63|0x10|~@Multi@V Multi"},
    {"nb_vqe_edge_colormix_multi", "3|Invert Type|1|4|0x10|~@Multi@Invert Type"},
    {"nb_vqe_edge_colormix_aspect", "1|Aspect|-100|100|0x2|~@Aspect@Aspect"},
    {"nb_vqe_edge_colormix_rotation_angle", "1|Angle|-8|8|0x2|~@Rotation@Angle@Angle"},
    {"nb_vqe_edge_colormix_rotation_speed", "1|Speed|-100|100|0x2|~@Rotation@Speed@Speed"},
    {"nb_vqe_edge_colormix_modulationh", "1|Amplitude|0|100|0x2|~@H Mod@Amp H"},
    {"nb_vqe_edge_colormix_modulationh", "2|Frequency|0|100|0x2|~@H Mod@Freq H"},
    {"nb_vqe_edge_colormix_modulationh", "3|Speed|-100|100|0x2|~@H Mod@Speed H"},
    {"nb_vqe_edge_colormix_modulationv", "1|Amplitude|0|100|0x2|~@V Mod@Amp V"},
    {"nb_vqe_edge_colormix_modulationv", "2|Frequency|0|100|0x2|~@V Mod@Freq V"},
    {"nb_vqe_edge_colormix_modulationv", "3|Speed|-100|100|0x2|~@V Mod@Speed V"},
};

// Pairs a table's own identifier, as text, with the table itself. The text has to equal the table
// name in the first column of the copied rows, so stringizing one token keeps key and pointer from
// drifting apart: NAMED(bt_vqe_edge_artedge) becomes {"bt_vqe_edge_artedge", bt_vqe_edge_artedge}.
#define NAMED(t) {#t, t}
// The button tables under test, keyed by the name used in kEdgeButtons. A new table needs an entry
// here and its rows there: an entry without rows fails the ASSERT in EveryButtonRowAsCopied, and
// rows without an entry fail that test's closing loop.
const std::map<std::string, const ButtonDef *> kButtonTables = {
    NAMED(bt_vqe_edge_bordercrop), NAMED(bt_vqe_edge_bordercrop2), NAMED(bt_vqe_edge_bevelededge),
    NAMED(bt_vqe_edge_keyborder),  NAMED(bt_vqe_edge_artedge),     NAMED(bt_vqe_edge_flexshadow),
    NAMED(bt_vqe_edge_wipecrop),   NAMED(bt_vqe_edge_colormix),
};
// The knob tables under test, keyed like the button tables. This map is used in two directions:
// EveryKnobRowAsCopied walks it by name, and knob_names() turns it round so that a button row's
// knob pointer can be written as a name. A knob table left out here therefore also has no name to
// offer the button test.
const std::map<std::string, const KnobDef *> kKnobTables = {
    NAMED(nb_vqe_edge_bordercrop_bordercolor), NAMED(nb_vqe_edge_bordercrop_bordersoft),
    NAMED(nb_vqe_edge_bordercrop_edgesoft), NAMED(nb_vqe_edge_bordercrop_borderfill),
    NAMED(nb_vqe_edge_bevelededge_edgemodelight), NAMED(nb_vqe_edge_bevelededge_edgesoft),
    NAMED(nb_vqe_edge_bevelededge_coloradjust_density), NAMED(nb_vqe_edge_bevelededge_coloradjust_top),
    NAMED(nb_vqe_edge_bevelededge_coloradjust_left), NAMED(nb_vqe_edge_bevelededge_coloradjust_right),
    NAMED(nb_vqe_edge_bevelededge_coloradjust_bottom), NAMED(nb_vqe_edge_bevelededge_coloradjust_all),
    NAMED(nb_vqe_edge_keyborder_keyborder), NAMED(nb_vqe_edge_keyborder_keyborderfill_flatcolor),
    NAMED(nb_vqe_edge_artedge_soft), NAMED(nb_vqe_edge_artedge_rotangle), NAMED(nb_vqe_edge_artedge_rotspeed),
    NAMED(nb_vqe_edge_artedge_source_flatcolor), NAMED(nb_vqe_edge_artedge_source_brdsoft),
    NAMED(nb_vqe_edge_artedge_coloradjust_color1), NAMED(nb_vqe_edge_artedge_coloradjust_color2),
    NAMED(nb_vqe_edge_artedge_coloradjust_color3), NAMED(nb_vqe_edge_flexshadow_fill_flatcolor),
    NAMED(nb_vqe_edge_flexshadow_skew), NAMED(nb_vqe_edge_flexshadow_perspective),
    NAMED(nb_vqe_edge_flexshadow_shadow_color), NAMED(nb_vqe_edge_flexshadow_combineshadow),
    NAMED(nb_vqe_edge_wipecrop_multi), NAMED(nb_vqe_edge_wipecrop_aspect), NAMED(nb_vqe_edge_wipecrop_rotation_angle),
    NAMED(nb_vqe_edge_wipecrop_rotation_speed), NAMED(nb_vqe_edge_wipecrop_modulationh),
    NAMED(nb_vqe_edge_wipecrop_modulationv), NAMED(nb_vqe_edge_wipecrop_border), NAMED(nb_vqe_edge_wipecrop_soft),
    NAMED(nb_vqe_edge_wipecrop_softborder), NAMED(nb_vqe_edge_wipecrop_borderfill), NAMED(nb_vqe_edge_colormix_color1),
    NAMED(nb_vqe_edge_colormix_color2), NAMED(nb_vqe_edge_colormix_multi), NAMED(nb_vqe_edge_colormix_aspect),
    NAMED(nb_vqe_edge_colormix_rotation_angle), NAMED(nb_vqe_edge_colormix_rotation_speed),
    NAMED(nb_vqe_edge_colormix_modulationh), NAMED(nb_vqe_edge_colormix_modulationv),
};
#undef NAMED

// Inverts kKnobTables into table address to name. Button tables hold their knob column as a
// pointer, while the copied rows hold text such as nb_vqe_edge_artedge_soft, so the comparison
// needs this way back. Rows whose last column is a plain number, such as 77 or 99, name no knob
// table and are not covered by this map.
std::map<const KnobDef *, std::string> knob_names()
{
    std::map<const KnobDef *, std::string> m;
    // The lookup is by address, so it works only with pointers to the first row of a table, which
    // is what the map's entries and an array used as a pointer both give.
    for (auto &[n, t] : kKnobTables)
        m[t] = n;
    return m;
}

// Compares the program's button tables with the copied text in both directions: each registered
// table must have exactly the copied rows, and each copied row must belong to a registered table.
// An intended change to a button's caption, group, type, command, condition or knob has to be made
// in kEdgeButtons as well.
TEST(EdgeTables, EveryButtonRowAsCopied)
{
    // Built once before the loop, because the same names serve all button tables.
    auto names = knob_names();
    for (auto &[name, table] : kButtonTables) {
        auto want = edge_page_kit::rows_of(kEdgeButtons, std::size(kEdgeButtons), name);
        // An empty list means that the table name has no copied rows at all. Stopping here tells
        // that apart from a table whose rows merely differ.
        ASSERT_FALSE(want.empty()) << name;
        EXPECT_EQ(edge_page_kit::button_rows(table, names), want) << name;
    }
    // Every copied table is one of the pages'.
    for (const Row &r : kEdgeButtons)
        EXPECT_TRUE(kButtonTables.count(r.table)) << r.table;
}

// The same two-way check for the knob tables. The third and fourth columns keep the order of the
// table and are not sorted as minimum and maximum: Hue is written 359.99 then 0, so swapping the
// two to look tidier makes this test fail.
TEST(EdgeTables, EveryKnobRowAsCopied)
{
    for (auto &[name, table] : kKnobTables) {
        auto want = edge_page_kit::rows_of(kEdgeKnobs, std::size(kEdgeKnobs), name);
        ASSERT_FALSE(want.empty()) << name;
        // No name map is passed here, unlike for the buttons: the copied knob rows end in a
        // command and refer to no other table.
        EXPECT_EQ(edge_page_kit::knob_rows(table), want) << name;
    }
    // Catches a misspelled table name in the copied rows. The loop above asks only for names that
    // are in the map, so such a row would otherwise never be looked at.
    for (const Row &r : kEdgeKnobs)
        EXPECT_TRUE(kKnobTables.count(r.table)) << r.table;
}

// Checks that the tab bar and the page table agree: a tab's id and page number follow from its
// position, and each page listed below carries the Edge tab bar with the right tab marked.
TEST(EdgeTables, TabsAndPageRows)
{
    const char *caps[] = {"Border\n/Crop", "Beveled\nEdge", "Key Border", "Art Edge", "Flex/Drop\nShadow",
                          "Wipe Crop", "Color Mix"};
    // Ids count from 1 while the array counts from 0. The page number grows by 0x10000 per tab:
    // for i = 3 (Art Edge) the id is 4 and the page 0x41110000 + 0x30000 = 0x41140000.
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(hf_vqe_edge[i].id, i + 1);
        EXPECT_STREQ(hf_vqe_edge[i].caption, caps[i]);
        EXPECT_EQ(hf_vqe_edge[i].page, 0x41110000u + (static_cast<uint32_t>(i) << 16));
    }
    // The entry after the seventh tab ends the table with id -1. Adding a tab moves this end mark,
    // so the loop bound, the captions and this index have to change together.
    EXPECT_EQ(hf_vqe_edge[7].id, -1);
    // Two tabs are checked for a second command: Border/Crop also names the Crop item and
    // Flex/Drop Shadow also names Drop Shadow. The Color Mix tab has no command at all.
    EXPECT_STREQ(hf_vqe_edge[0].command[1], "VQE@Edge@Border/Crop@Crop#true");
    EXPECT_STREQ(hf_vqe_edge[4].command[1], "VQE@Edge@Flex/Drop Shadow@Drop Shadow#true");
    EXPECT_EQ(hf_vqe_edge[6].command[0], nullptr);
    // One expected page: its number, the last element of its path and the id of the tab it belongs
    // to.
    struct R {
        uint32_t id;
        const char *last;
        // Expected argument of the page's tab bar slot. The pattern selection pages 0x41160001 and
        // 0x41170001 have no tab of their own and keep that of their parent page, 6 and 7.
        int tab;
    } rows[] = {{0x41110100, "Border/Crop", 1}, {0x41110200, "Border/Crop", 1}, {0x41120000, "Beveled Edge", 2},
                {0x41130000, "Key Border", 3},  {0x41140000, "Art Edge", 4},     {0x41150000, "Flex/Drop Shadow", 5},
                {0x41160000, "Wipe Crop", 6},   {0x41160001, "Pattern Select", 6}, {0x41170000, "Color Mix", 7},
                {0x41170001, "Mix Pattern Select", 7}};
    // Border/Crop appears here as its two variants, 0x41110100 and 0x41110200, both under tab 1,
    // while the tab itself names the base number 0x41110000.
    for (const R &r : rows) {
        const PageTable *p = nullptr;
        // The page table has no length; a row with id 0xFFFFFFFF ends it. The scan doesn't stop at
        // a match, so if an id occurred twice the later row would be the one checked.
        for (const PageTable *t = PageTableRows; t->id != 0xFFFFFFFFu; t++)
            if (t->id == r.id)
                p = t;
        ASSERT_NE(p, nullptr) << std::hex << r.id;
        // Counts the path elements up to the first null, at most 8, so that p->path[n - 1] is the
        // last one. For VQE, Edge, Wipe Crop, Pattern Select, n would be 4 and the element
        // compared is path[3].
        int n = 0;
        while (n < 8 && p->path[n])
            n++;
        EXPECT_STREQ(p->path[n - 1], r.last);
        EXPECT_STREQ(p->path[0], "VQE");
        EXPECT_STREQ(p->path[1], "Edge");
        // Stays false when the page has no OBJ_HF slot, so a page without a tab bar fails too.
        // Both the table and the argument must fit: the Edge tabs with another tab's number are
        // not enough.
        bool tab = false;
        for (const PageSlot &s : p->slots)
            if (s.kind == OBJ_HF)
                tab = s.def == hf_vqe_edge && s.arg == r.tab;
        EXPECT_TRUE(tab) << std::hex << r.id;
    }
}

// Fixture of the tests that set up their own processors. It adds nothing to the kit's page test;
// the separate name keeps these tests apart from the parameterized EdgeGrey, since a googletest
// suite may use only one fixture class.
class EdgePages : public edge_page_kit::VqePageTest {};

// One row of the greying test: which buttons of a page are greyed when the reference is on a
// processor of the given model.
struct GreyCase {
    // Base page number. For Border/Crop this is 0x41110000 and not one of its variants.
    uint32_t page;
    int model;
    // Button ids in ascending order, since they are compared as a whole list with what the page
    // reports. Empty means that no button is greyed.
    std::vector<int> greyed;
};
// Found by googletest through the argument's namespace and used to print the parameter; without it
// a failing case would show as raw bytes. The stream is set back to decimal before the model, so a
// case reads "41150000 model 5".
void PrintTo(const GreyCase &c, std::ostream *os) { *os << std::hex << c.page << std::dec << " model " << c.model; }

// Lists the ids from a to b with both ends included: range(17, 22) gives the six ids 17 to 22.
// When a is greater than b the result is empty.
std::vector<int> range(int a, int b)
{
    std::vector<int> v;
    for (int i = a; i <= b; i++)
        v.push_back(i);
    return v;
}
// Puts several id lists into one ascending list, so the parts may be given in whatever order reads
// best. Duplicates are kept: an id named in two parts would appear twice and make the comparison
// fail.
std::vector<int> join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> v;
    for (auto &p : parts)
        v.insert(v.end(), p.begin(), p.end());
    std::sort(v.begin(), v.end());
    return v;
}

// Builds the expected greying for seven pages and models 0 to 5, 42 cases in all. The order is by
// model, then by page, which fixes the case numbers: index 32 is 4 * 7 + 4, that is model 4 on
// page 0x41150000.
std::vector<GreyCase> grey_cases()
{
    std::vector<GreyCase> out;
    // These three lists name all the buttons in the Art Edge, Wipe Crop and Color Mix tables, so
    // on those pages greying is all or nothing. The gaps are ids without a button, such as 18 and
    // 20 on Wipe Crop. A button added to one of these tables belongs in its list too.
    const auto ae = join({range(17, 22), range(33, 38), {49, 50, 51}});
    const auto wc = join({{17, 19, 21, 22}, range(33, 38), range(49, 54)});
    const auto cm = join({{17, 18, 19, 21, 22}, range(33, 38)});
    for (int m = 0; m <= 5; m++) {
        // Models 1 and 2 behave alike on all seven pages: Key Border, Art Edge, Wipe Crop and
        // Color Mix are fully usable there, and greyed as a whole for models 0, 3, 4 and 5.
        bool m12 = m == 1 || m == 2;
        // Border/Crop and Beveled Edge grey nothing for any of the models. They are still listed,
        // so that greying which spreads to them by mistake is noticed.
        out.push_back({0x41110000, m, {}});
        out.push_back({0x41120000, m, {}});
        out.push_back({0x41130000, m, m12 ? std::vector<int>{} : std::vector<int>{17, 18, 19}});
        out.push_back({0x41140000, m, m12 ? std::vector<int>{} : ae});
        // Flex/Drop Shadow is the one page greyed in part. Buttons 49 to 51 are the drop shadow,
        // the others the flex shadow. Model 5 keeps only the drop shadow, models 1 and 2 keep only
        // the flex shadow, and models 0, 3 and 4 lose both. Model 5 has to be tested first because
        // it is not part of m12 and would otherwise fall into the last branch.
        std::vector<int> fs = m == 5 ? join({range(17, 22), range(33, 38), {54}})
                              : m12  ? std::vector<int>{49, 50, 51}
                                     : join({range(17, 22), range(33, 38), {49, 50, 51, 54}});
        out.push_back({0x41150000, m, fs});
        out.push_back({0x41160000, m, m12 ? std::vector<int>{} : wc});
        out.push_back({0x41170000, m, m12 ? std::vector<int>{} : cm});
    }
    return out;
}

// Runs the greying check once per GreyCase. It derives from the page kit for the running pages and
// from WithParamInterface for GetParam().
class EdgeGrey : public edge_page_kit::VqePageTest, public ::testing::WithParamInterface<GreyCase> {};

// The reference processor of the given model next to a TQVW-2014, so that
// no page is hidden.
TEST_P(EdgeGrey, GreysTheListedButtons)
{
    // Each case has two halves. First the page is opened with the reference on the processor of
    // the case's model; then the reference moves to the model 1 processor, and the page that is
    // opened again must grey by that model instead.
    const GreyCase &c = GetParam();
    Processors p;
    p.models = {c.model, 1};
    processors(p);
    // Only a result other than 0 is required, not the number asked for, because the base number of
    // Border/Crop leads to one of its variants.
    ASSERT_NE(open(c.page), 0u);
    EXPECT_EQ(with_state(1), c.greyed);
    EXPECT_EQ(with_state(2), std::vector<int>{});
    // The reference on the other processor (a TQVW-2014) greys by its model.
    SYS_VQEReference = 0x10;
    // Cleared so that a page number found here after the message can only come from the message.
    // The new reference is stored before the message is sent, so the pages already see it while
    // they handle the change.
    GL_CreatePage = 0;
    lmsg(LMSG_VQEREFCHANGE, 0x10);
    if (c.page == 0x41120000) {
        // Beveled Edge has no page object: the page stays.
        EXPECT_EQ(GL_CreatePage, 0u);
        // No page was requested, so there is nothing to follow, and the buttons were already
        // checked above.
        return;
    }
    // The change itself only leaves a request in GL_CreatePage. The buttons keep their old state
    // until follow_page_request() has opened the page again, so the states may be read only after
    // that.
    EXPECT_EQ(GL_CreatePage, c.page);
    ASSERT_TRUE(follow_page_request());
    // The second processor is model 1 in all cases, so the expectation no longer depends on
    // c.model. It repeats the model 1 rows of grey_cases(): the three drop shadow buttons on
    // Flex/Drop Shadow and nothing elsewhere.
    std::vector<int> m1 = c.page == 0x41150000 ? std::vector<int>{49, 50, 51} : std::vector<int>{};
    EXPECT_EQ(with_state(1), m1);
}

// The cases carry only an index in their test names, such as
// Rows/EdgeGrey.GreysTheListedButtons/32; the page and model appear through PrintTo.
INSTANTIATE_TEST_SUITE_P(Rows, EdgeGrey, ::testing::ValuesIn(grey_cases()));

// Without a reference channel nothing is greyed (the search takes the
// first processor's model).
TEST_F(EdgePages, NoReferenceGreysNothing)
{
    // Five pages on which model 3 greys all buttons as soon as it holds the reference. An empty
    // list here is therefore the effect of the zero mask and not of the model. Border/Crop and
    // Beveled Edge would prove nothing, as they never grey.
    for (uint32_t page : {0x41130000u, 0x41140000u, 0x41150000u, 0x41160000u, 0x41170000u}) {
        Processors p;
        p.models = {3, 1};
        p.mask = 0;
        processors(p);
        ASSERT_NE(open(page), 0u) << std::hex << page;
        EXPECT_EQ(with_state(1), std::vector<int>{}) << std::hex << page;
    }
}

// True when one of the lines equals l as a whole. A longer command that merely starts with l
// doesn't count, which matters because many item names here are beginnings of others.
bool has(const std::vector<std::string> &lines, const std::string &l)
{
    return std::find(lines.begin(), lines.end(), l) != lines.end();
}

// Wipe Crop subscribes two pattern items that belong to no button row. The test fixes their place
// at the very end of the list, in this order, and that they are given up when the page is left.
TEST_F(EdgePages, WipeCropSubscribesThePatternItemsAfterTheButtons)
{
    Processors p;
    p.models = {1};
    processors(p);
    ASSERT_EQ(open(0x41160000), 0x41160000u);
    auto lines = sent();
    // Must stop the test when it fails: with fewer than two lines, size() - 2 would wrap round to
    // a huge index.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "add VQE@Edge@Wipe Crop@Position/Size@Pattern");
    EXPECT_EQ(lines.back(), "add VQE@Edge@Wipe Crop@Pattern Select@Pattern");
    EXPECT_TRUE(has(lines, "add VQE@Edge@Wipe Crop@Wipe Crop"));
    // Leaving the page removes both.
    open(0x41120000);
    // Reads the lines again after the page change. The lines taken earlier are from the opening
    // and can't contain the removes.
    lines = sent();
    EXPECT_TRUE(has(lines, "remove VQE@Edge@Wipe Crop@Position/Size@Pattern"));
    EXPECT_TRUE(has(lines, "remove VQE@Edge@Wipe Crop@Pattern Select@Pattern"));
}

// The counterpart with an empty reference mask: the two pattern subscriptions are left out and no
// button is greyed, although model 0 would grey the whole page if it held the reference.
TEST_F(EdgePages, WipeCropWithoutReferenceSubscribesNothingAndGreysNothing)
{
    Processors p;
    p.models = {0, 1};
    p.mask = 0;
    processors(p);
    ASSERT_EQ(open(0x41160000), 0x41160000u);
    auto lines = sent();
    EXPECT_FALSE(has(lines, "add VQE@Edge@Wipe Crop@Position/Size@Pattern"));
    EXPECT_FALSE(has(lines, "add VQE@Edge@Wipe Crop@Pattern Select@Pattern"));
    EXPECT_EQ(with_state(1), std::vector<int>{});
    // Leaving the page sends both removes whether or not it added them.
    open(0x41120000);
    // The removes are not tied to the adds, so the receiver of these lines gets removes for items
    // that were never added. Code that counts adds against removes can't rely on them being
    // paired.
    lines = sent();
    EXPECT_TRUE(has(lines, "remove VQE@Edge@Wipe Crop@Position/Size@Pattern"));
    EXPECT_TRUE(has(lines, "remove VQE@Edge@Wipe Crop@Pattern Select@Pattern"));
}

// One turn of the pattern knob: the pattern reported before it, the value the knob delivers and
// the line the page must send.
struct KnobCase {
    const char *tally; // pattern tallied first, null: none
    // Raw value from the knob, which may lie between the pattern numbers 24 and 304. What is sent
    // then depends on the pattern before it.
    int knob;
    const char *put;
};
// The knob steps by one, but the numbers between 24 and 304 are jumped over: 24 turned up to 25
// sends 304, and 304 turned down to 303 sends 24. Steps that stay outside the gap pass unchanged,
// as 23 to 24 and 304 to 305 do. The jump down belongs to 304 itself: coming from 310, the value
// 303 is sent as it is. With no pattern reported yet, 25 sends 304, just as it does after 24.
const KnobCase kKnob[] = {
    {"24", 25, "put VQE@Edge@Wipe Crop@Position/Size@Pattern#304"},
    {"304", 303, "put VQE@Edge@Wipe Crop@Position/Size@Pattern#24"},
    {"23", 24, "put VQE@Edge@Wipe Crop@Position/Size@Pattern#24"},
    {"304", 305, "put VQE@Edge@Wipe Crop@Position/Size@Pattern#305"},
    {"310", 303, "put VQE@Edge@Wipe Crop@Position/Size@Pattern#303"},
    {nullptr, 25, "put VQE@Edge@Wipe Crop@Position/Size@Pattern#304"},
    // A value that is no pattern number changes nothing.
    {"abc", 303, "put VQE@Edge@Wipe Crop@Position/Size@Pattern#304"},
    {"", 303, "put VQE@Edge@Wipe Crop@Position/Size@Pattern#304"},
};

TEST_F(EdgePages, WipeCropPatternKnobUpFrom24Puts304AndDownFrom304Puts24)
{
    Processors p;
    p.models = {2};
    processors(p);
    for (const KnobCase &c : kKnob) {
        // The last pattern outlives the page, so it is reset before each case. Otherwise the case
        // without a tally would start from the 310 of the case before it.
        vqe_pattern_reset();
        ASSERT_EQ(open(0x41160000), 0x41160000u);
        if (c.tally)
            notify(std::string("VQE@Edge@Wipe Crop@Position/Size@Pattern#") + c.tally);
        // Throws away the lines sent by opening the page, so that the count below covers the knob
        // alone.
        sent();
        // Knob 5 is the pattern knob of this page. The message carries the value already reached,
        // not the step, so the page has to find the direction from the pattern it remembers.
        lmsg(LMSG_KNOBVAR, 5, c.knob, 1);
        auto lines = sent();
        // Exactly one line: the jump replaces the raw value, and the page must not send both.
        ASSERT_EQ(lines.size(), 1u) << (c.tally ? c.tally : "-");
        EXPECT_EQ(lines[0], c.put) << (c.tally ? c.tally : "-");
    }
    // The ignored value is logged with its item. That [abc] was not taken over also shows in the
    // result: 303 then sends 304, as from a fresh start, where a remembered 304 would have sent
    // 24.
    EXPECT_NE(log().find("VQE@Edge@Wipe Crop@Position/Size@Pattern: pattern number [abc] ignored."),
              std::string::npos);
    // Other knobs put nothing through the page.
    sent();
    // Knob 4 delivers the same 25 that makes knob 5 send 304. The silence shows that the page
    // looks at the knob's number and not just at its value.
    lmsg(LMSG_KNOBVAR, 4, 25, 1);
    EXPECT_EQ(sent(), std::vector<std::string>{});
}

// Follows the remembered pattern through three reports. OldPatternNo is checked directly, without
// turning a knob.
TEST_F(EdgePages, WipeCropPatternTallySetsKnob5)
{
    Processors p;
    p.models = {1};
    processors(p);
    ASSERT_EQ(open(0x41160000), 0x41160000u);
    // Position/Size (special 99) takes the knob column; its table is not
    // given, so knob 5 may not be there: the last pattern is kept anyway.
    notify("VQE@Edge@Wipe Crop@Position/Size@Pattern#304");
    EXPECT_EQ(OldPatternNo, 304);
    // A report is taken over as it comes, also across the gap from 304 down to 12. The jump
    // applies to knob turns, not to what is reported.
    notify("VQE@Edge@Wipe Crop@Position/Size@Pattern#12");
    EXPECT_EQ(OldPatternNo, 12);
    // Digits followed by other text are no pattern number, and the 12 from the report before
    // stays.
    notify("VQE@Edge@Wipe Crop@Position/Size@Pattern#12x");
    EXPECT_EQ(OldPatternNo, 12);
}

// One report of the Wipe Crop item and whether the knob column must lose its owner because of it.
struct ReleaseCase {
    const char *value;
    bool released;
};

// Switching the wipe crop off must free the knob column, since the button that owned it is greyed
// by its condition Wipe Crop#false. Only the exact value false does so; true and a value that is
// neither leave the owner in place.
TEST_F(EdgePages, WipeCropOffReleasesTheKnobColumn)
{
    Processors p;
    p.models = {1};
    processors(p);
    for (ReleaseCase c : {ReleaseCase{"false", true}, ReleaseCase{"true", false}, ReleaseCase{"junk", false}}) {
        ASSERT_EQ(open(0x41160000), 0x41160000u);
        // Touches button 21, Multi, 10 pixels inside its upper left corner. It has a knob table of
        // its own, so the touch makes it the owner of the column. This is repeated for each value
        // because the case with false takes the owner away.
        touch(vqe_cell_x1(21) + 10, vqe_cell_y1(21) + 10);
        ASSERT_EQ(BT_GetKnobAssign(), 21);
        // Makes sure the column really shows a knob table before the report arrives; an owner
        // number alone wouldn't prove that.
        ASSERT_NE(NB_GetTitle(), nullptr);
        notify(std::string("VQE@Edge@Wipe Crop@Wipe Crop#") + c.value);
        // -1 stands for no owner.
        EXPECT_EQ(BT_GetKnobAssign(), c.released ? -1 : 21) << c.value;
    }
    // Without an owner nothing happens.
    ASSERT_EQ(open(0x41160000), 0x41160000u);
    // The owner is removed by hand because opening the page gives the column to Position/Size. The
    // report then meets an empty column and must leave it at -1.
    BT_SetKnobAssign(-1);
    notify("VQE@Edge@Wipe Crop@Wipe Crop#false");
    EXPECT_EQ(BT_GetKnobAssign(), -1);
}

// Six of the seven Edge pages answer a reference change by asking for themselves again. Beveled
// Edge is left out because it makes no such request, as GreysTheListedButtons checks.
TEST_F(EdgePages, ReferenceChangeAsksForTheBasePage)
{
    Processors p;
    p.models = {1, 2};
    processors(p);
    for (uint32_t page : {0x41110000u, 0x41130000u, 0x41140000u, 0x41150000u, 0x41160000u, 0x41170000u}) {
        ASSERT_NE(open(page), 0u);
        // Cleared in each round, after the page has been opened, so that a request left by the
        // opening or by the round before can't pass for the answer to the message.
        GL_CreatePage = 0;
        lmsg(LMSG_VQEREFCHANGE, 0x01);
        // The request names the base page even when a variant is shown: for Border/Crop it is
        // 0x41110000, not 0x41110200. The variant is thus chosen anew for the new reference when
        // the request is followed.
        EXPECT_EQ(GL_CreatePage, page);
    }
}

// One set of processors and the tabs it leaves out.
struct TabCase {
    std::vector<int> models;
    // Tab ids, 1 for Border/Crop to 7 for Color Mix, in ascending order as the loop below collects
    // them.
    std::vector<int> hidden;
};

// The tabs depend on all processors together, not on the reference: one capable processor is
// enough to show a tab. Model 0 alone hides tabs 3 to 7, but next to model 1 it hides none. Model
// 5 alone keeps tab 5, matching the drop shadow buttons it leaves usable on that page. Border/Crop
// and Beveled Edge are shown in all cases.
TEST_F(EdgePages, EdgeTabsFollowTheProcessorTypes)
{
    // Only the pages that can be opened show their tabs.
    const TabCase cases[] = {
        {{1}, {}},
        {{0}, {3, 4, 5, 6, 7}},
        {{4}, {3, 4, 5, 6, 7}},
        {{4, 0}, {3, 4, 5, 6, 7}},
        {{0, 1}, {}},
        {{5}, {3, 4, 6, 7}},
        {{5, 1}, {}},
        {{2, 3}, {}},
    };
    for (const TabCase &c : cases) {
        Processors p;
        p.models = c.models;
        processors(p);
        // Border/Crop is the page to open here because its tab is hidden in none of the cases, so
        // the tab bar can be read for each set of processors.
        ASSERT_NE(open(0x41110000), 0u);
        std::vector<int> hidden;
        // A display value of 0 means hidden. Going through the ids upwards gives the ascending
        // order that the expected lists use.
        for (int id = 1; id <= 7; id++)
            if (HF_GetDisplay(id) == 0)
                hidden.push_back(id);
        // The message names only the first model, so {5} and {5, 1} both report 5; the expected
        // list printed with the failure tells them apart.
        EXPECT_EQ(hidden, c.hidden) << c.models[0];
    }
}

} // namespace
