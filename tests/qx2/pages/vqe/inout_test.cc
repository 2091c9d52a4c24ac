// Input/Output and Enhanced Video Modify pages: tables, greying by model and active line, the Process page's own rectangles, the Graphic knob release.
#include "qx2/pages/vqe/vqe_edge_io.h"
#include "qx2/objects/hfvf.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/edge_page_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using edge_page_kit::Processors;
using edge_page_kit::Row;

// The rows of the input/output and enhanced video modify tables, copied out as text.
// Button rows: table name, then id|caption|group|type|command;conditions|knob[|rectangle][|tally].
const Row kInoutButtons[] = {
    {"bt_vqe_inout_bkgd", "17|Bkgd||1|~@Bkgd#*|nb_vqe_inout_bkgd_bkgd"},
    {"bt_vqe_inout_bkgd2", "17|Bkgd||1|~@Bkgd#*|nb_vqe_inout_bkgd_bkgd"},
    {"bt_vqe_inout_bkgd2", "18|Flat Color|Bkgd Fill|2|~@Bkgd Fill#Flat Color;~@Bkgd#false|nb_vqe_inout_bkgd_bkgdfill"},
    {"bt_vqe_inout_bkgd2", "19|Mix Color|Bkgd Fill|2|~@Bkgd Fill#Mix Color;~@Bkgd#false|0"},
    {"bt_vqe_inout_bkgd2", "20|Ext Video|Bkgd Fill|2|~@Bkgd Fill#Ext Video;~@Bkgd#false|0"},
    {"bt_vqe_inout_bkgd2", "54|Color Mix||6|#41170000|0"},
    {"bt_vqe_inout_videokey", "17|H Invert|Front|1|~@Front@H Invert#*|0"},
    {"bt_vqe_inout_videokey", "18|V Invert|Front|1|~@Front@V Invert#*|0"},
    {"bt_vqe_inout_videokey", "19|H Invert|Back|1|~@Back@H Invert#*|0"},
    {"bt_vqe_inout_videokey", "20|V Invert|Back|1|~@Back@V Invert#*|0"},
    {"bt_vqe_inout_videokey", "21|Separate\nSide||1|~@Separate Side#*|0"},
    {"bt_vqe_inout_videokey", "33|Wrap\nAround||1|~@Wrap Around#*|0"},
    {"bt_vqe_inout_videokey", "34|Key\nDensity||1|~@Key Density#*|nb_vqe_inout_videokey_keydensity"},
    {"bt_vqe_inout_videokey", "36|Front\nInput|Shaped Video|1|~@Shaped Video@Front#*|0"},
    {"bt_vqe_inout_videokey", "37|Back\nInput|Shaped Video|1|~@Shaped Video@Back#*|0"},
    {"bt_vqe_inout_videokey", "38|Output|Shaped Video|1|~@Shaped Video@Output#*|0"},
    {"bt_vqe_inout_videokey", "49|Ext Key|Front Key|2|~@Front Key#Ext Key;~@Shaped Video@Front#|65"},
    {"bt_vqe_inout_videokey", "50|Int Key|Front Key|2|~@Front Key#Int Key|0"},
    {"bt_vqe_inout_videokey", "51|Lum Key|Front Key|2|~@Front Key#Lum Key;~@Shaped Video@Front#|65"},
    {"bt_vqe_inout_videokey", "52|Ext Key|Back Key|2|~@Back Key#Ext Key;~@Shaped Video@Back#|66"},
    {"bt_vqe_inout_videokey", "53|Int Key|Back Key|2|~@Back Key#Int Key|0"},
    {"bt_vqe_inout_videokey", "54|Lum Key|Back Key|2|~@Back Key#Lum Key;~@Shaped Video@Back#|66"},
    {"bt_vqe_inout_process", "17|Adaptive\nY/C|Video Field/Frame Mode|2|~@Video Field/Frame Mode#Adaptive Y/C|nb_vqe_inout_process_vfield_adaptiveyc"},
    {"bt_vqe_inout_process", "18|Adaptive\nY|Video Field/Frame Mode|2|~@Video Field/Frame Mode#Adaptive Y|nb_vqe_inout_process_vfield_adaptivey"},
    {"bt_vqe_inout_process", "19|Field|Video Field/Frame Mode|2|~@Video Field/Frame Mode#Field|0"},
    {"bt_vqe_inout_process", "20|Frame|Video Field/Frame Mode|2|~@Video Field/Frame Mode#Frame|0"},
    {"bt_vqe_inout_process", "33|Adaptive|Key Field/Frame Mode|2|~@Key Field/Frame Mode#Adaptive|nb_vqe_inout_process_kfield_adaptive"},
    {"bt_vqe_inout_process", "34|Field|Key Field/Frame Mode|2|~@Key Field/Frame Mode#Field|0"},
    {"bt_vqe_inout_process", "35|Frame|Key Field/Frame Mode|2|~@Key Field/Frame Mode#Frame|0"},
    {"bt_vqe_inout_process", "49|Multi|Interpolation Mode|2|~@Interpolation Mode#Multi|0"},
    {"bt_vqe_inout_process", "50|Linear|Interpolation Mode|2|~@Interpolation Mode#Linear|0"},
    {"bt_vqe_inout_process", "51|Mode1|Filter Mode|2|~@Filter Mode#Mode1|0"},
    {"bt_vqe_inout_process", "52|Mode2|Filter Mode|2|~@Filter Mode#Mode2|0"},
    {"bt_vqe_inout_process", "54|Mode3|Filter Mode|2|~@Filter Mode#Mode3|0|504,448-588,513"},
    {"bt_vqe_inout_process", "53|Anti Moire\nFilter||1|~@Anti Moire Filter#*|nb_vqe_inout_process_antimoirefilter|602,448-686,513"},
    {"bt_vqe_inout_graphic", "17|Graphic||1|~@Graphic#*|0"},
    {"bt_vqe_inout_graphic", "18|Auto Erase||1|~@Auto Erase#*;~@Graphic#false|nb_vqe_inout_graphic_autoerase"},
    {"bt_vqe_inout_graphic", "19|Scale||1|~@Scale#*;~@Graphic#false|nb_vqe_inout_graphic_scale"},
    {"bt_vqe_inout_graphic", "33|Axis|@Graphic Type|1|~@Graphic Type@Axis#*;~@Graphic#false|0"},
    {"bt_vqe_inout_graphic", "34|Axis\nName|@Graphic Type|1|~@Graphic Type@Axis Name#*;~@Graphic#false|0"},
    {"bt_vqe_inout_graphic", "35|Ch ID|@Graphic Type|1|~@Graphic Type@Ch ID#*;~@Graphic#false|0"},
    {"bt_vqe_inout_graphic", "36|Wire\nFrame|@Graphic Type|1|~@Graphic Type@Wire Frame#*;~@Graphic#false|0"},
    {"bt_vqe_inout_graphic", "37|Grid|@Graphic Type|1|~@Graphic Type@Grid#*;~@Graphic#false|0"},
    {"bt_vqe_inout_graphic2", "17|Graphic||1|~@Graphic#*|0"},
    {"bt_vqe_inout_graphic2", "18|Auto Erase||1|~@Auto Erase#*;~@Graphic#false;~@Monitor Out#false|nb_vqe_inout_graphic_autoerase|bt_tly_graphic"},
    {"bt_vqe_inout_graphic2", "19|Scale||1|~@Scale#*;~@Graphic#false;~@Monitor Out#false|nb_vqe_inout_graphic_scale|bt_tly_graphic"},
    {"bt_vqe_inout_graphic2", "20|Monitor\nOut||1|~@Monitor Out#*|0"},
    {"bt_vqe_inout_graphic2", "33|Axis|@Graphic Type|1|~@Graphic Type@Axis#*;~@Graphic#false;~@Monitor Out#false|0|bt_tly_graphic"},
    {"bt_vqe_inout_graphic2", "34|Axis\nName|@Graphic Type|1|~@Graphic Type@Axis Name#*;~@Graphic#false;~@Monitor Out#false|0|bt_tly_graphic"},
    {"bt_vqe_inout_graphic2", "35|Ch ID|@Graphic Type|1|~@Graphic Type@Ch ID#*;~@Graphic#false;~@Monitor Out#false|0|bt_tly_graphic"},
    {"bt_vqe_inout_graphic2", "36|Wire\nFrame|@Graphic Type|1|~@Graphic Type@Wire Frame#*;~@Graphic#false;~@Monitor Out#false|0|bt_tly_graphic"},
    {"bt_vqe_inout_graphic2", "37|Grid|@Graphic Type|1|~@Graphic Type@Grid#*;~@Graphic#false;~@Monitor Out#false|0|bt_tly_graphic"},
    {"bt_vqe_inout_graphic2", "38|Flex\nShadow\nAxis|@Graphic Type|1|~@Graphic Type@Flex Shadow Center#*;~@Graphic#false;~@Monitor Out#false|0|bt_tly_graphic"},
    {"bt_vqe_inout_graphic3", "17|Graphic||1|~@Graphic#*|0"},
    {"bt_vqe_inout_graphic3", "18|Auto Erase||1|~@Auto Erase#*;~@Graphic#false;~@Monitor Out#false|nb_vqe_inout_graphic_autoerase|bt_tly_graphic"},
    {"bt_vqe_inout_graphic3", "19|Scale||1|~@Scale#*;~@Graphic#false;~@Monitor Out#false|nb_vqe_inout_graphic_scale|bt_tly_graphic"},
    {"bt_vqe_inout_graphic3", "20|Monitor\nOut||1|~@Monitor Out#*|0"},
    {"bt_vqe_inout_graphic3", "33|Axis|@Graphic Type|1|~@Graphic Type@Axis#*;~@Graphic#false;~@Monitor Out#false|0|bt_tly_graphic"},
    {"bt_vqe_inout_graphic3", "34|Axis\nName|@Graphic Type|1|~@Graphic Type@Axis Name#*;~@Graphic#false;~@Monitor Out#false|0|bt_tly_graphic"},
    {"bt_vqe_inout_graphic3", "35|Ch ID|@Graphic Type|1|~@Graphic Type@Ch ID#*;~@Graphic#false;~@Monitor Out#false|0|bt_tly_graphic"},
    {"bt_vqe_inout_graphic3", "36|Wire\nFrame|@Graphic Type|1|~@Graphic Type@Wire Frame#*;~@Graphic#false;~@Monitor Out#false|0|bt_tly_graphic"},
    {"bt_vqe_inout_graphic3", "37|Grid|@Graphic Type|1|~@Graphic Type@Grid#*;~@Graphic#false;~@Monitor Out#false|0|bt_tly_graphic"},
    {"bt_vqe_enhancedvideomodify_sketch", "17|Sketch||1|~@Sketch#*|0"},
    {"bt_vqe_enhancedvideomodify_sketch", "18|Sketch|Sketch Mode|2|~@Sketch Mode#Sketch|nb_vqe_enhancedvideomodify_sketch_sketchmode_sketch"},
    {"bt_vqe_enhancedvideomodify_sketch", "19|Edge Color|Sketch Mode|2|~@Sketch Mode#Edge Color|nb_vqe_enhancedvideomodify_sketch_sketchmode_edgecolor"},
    {"bt_vqe_enhancedvideomodify_sketch", "20|Draw|Sketch Mode|2|~@Sketch Mode#Draw|nb_vqe_enhancedvideomodify_sketch_sketchmode_draw"},
    {"bt_vqe_enhancedvideomodify_sketch", "21|Relief|Sketch Mode|2|~@Sketch Mode#Relief|nb_vqe_enhancedvideomodify_sketch_sketchmode_relief"},
    {"bt_vqe_enhancedvideomodify_sketch", "22|Sharp|Sketch Mode|2|~@Sketch Mode#Sharp|nb_vqe_enhancedvideomodify_sketch_sketchmode_sharp"},
    {"bt_vqe_enhancedvideomodify_sketch", "33|Nega||1|~@Nega#*;~@Sketch Mode#Relief;~@Sketch Mode#Sharp|0"},
    {"bt_vqe_enhancedvideomodify_sketch", "34|Edge Matte||7|;~@Sketch Mode#Sketch;~@Sketch Mode#Relief;~@Sketch Mode#Sharp|nb_vqe_enhancedvideomodify_sketch_edgematte"},
    {"bt_vqe_enhancedvideomodify_sketch", "35|Matte||2|~@Canvas Type#Matte;~@Sketch Mode#!Draw|nb_vqe_enhancedvideomodify_sketch_canvastype_matte"},
    {"bt_vqe_enhancedvideomodify_sketch", "49|Matte|Chroma Type|2|~@Chroma Type#Matte;~@Sketch Mode#!Relief|nb_vqe_enhancedvideomodify_sketch_chromatype_matte"},
    {"bt_vqe_enhancedvideomodify_sketch", "50|Video|Chroma Type|2|~@Chroma Type#Video;~@Sketch Mode#!Relief|0"},
    {"bt_vqe_enhancedvideomodify_sketch", "54|Mask||6|#41270000|0"},
    {"bt_vqe_enhancedvideomodify_metal", "17|Metal||1|~@Metal#*|nb_vqe_enhancedvideomodify_metal_metal"},
    {"bt_vqe_enhancedvideomodify_metal", "18|Gold|Metal Mode|2|~@Metal Mode#Gold|0"},
    {"bt_vqe_enhancedvideomodify_metal", "19|Silver|Metal Mode|2|~@Metal Mode#Silver|0"},
    {"bt_vqe_enhancedvideomodify_metal", "20|Rainbow|Metal Mode|2|~@Metal Mode#Rainbow|0"},
    {"bt_vqe_enhancedvideomodify_metal", "21|Variable|Metal Mode|2|~@Metal Mode#Variable|nb_vqe_enhancedvideomodify_metal_metalmode_variable"},
    {"bt_vqe_enhancedvideomodify_metal", "54|Mask||6|#41270000|0"},
    {"bt_vqe_enhancedvideomodify_dimfade", "17|Dim||1|~@Dim#*|nb_vqe_enhancedvideomodify_dimfade_dim"},
    {"bt_vqe_enhancedvideomodify_dimfade", "18|Flat Color||7|;~@Dim#false|nb_vqe_enhancedvideomodify_dimfade_flatcolor"},
    {"bt_vqe_enhancedvideomodify_dimfade", "33|Fade||1|~@Fade#*|nb_vqe_enhancedvideomodify_dimfade_fade"},
    {"bt_vqe_enhancedvideomodify_glow", "17|Glow||1|~@Glow#*|nb_vqe_enhancedvideomodify_glow_glow"},
    {"bt_vqe_enhancedvideomodify_glow", "18|Matte||7||nb_vqe_enhancedvideomodify_glow_matte"},
    {"bt_vqe_enhancedvideomodify_glow", "19|Glow\nInvert||1|~@Glow Invert#*|0"},
    {"bt_vqe_enhancedvideomodify_glow", "54|Mask||6|#41270000|0"},
};
// Knob rows: table name, then id|caption|first|second|format|command.
const Row kInoutKnobs[] = {
    {"nb_vqe_inout_bkgd_bkgd", "1|Luminance|0|100|0x2|~@Bkgd@Luminance"},
    {"nb_vqe_inout_bkgd_bkgd", "2|Saturation|0|100|0x2|~@Bkgd@Saturation"},
    {"nb_vqe_inout_bkgd_bkgd", "3|Hue|359.99|0|0x2|~@Bkgd@Hue"},
    {"nb_vqe_inout_bkgd_bkgdfill", "1|Luminance|0|100|0x2|~@Bkgd Fill@Flat Color@Luminance"},
    {"nb_vqe_inout_bkgd_bkgdfill", "2|Saturation|0|100|0x2|~@Bkgd Fill@Flat Color@Saturation"},
    {"nb_vqe_inout_bkgd_bkgdfill", "3|Hue|359.99|0|0x2|~@Bkgd Fill@Flat Color@Hue"},
    {"nb_vqe_inout_videokey_keydensity", "1|Key Density|0|100|0x2|~@Key Density@Key Density"},
    {"nb_vqe_inout_process_vfield_adaptiveyc", "1|Mode|1|4|0x10|~@Video Field/Frame Mode@Adaptive Y/C@Mode"},
    {"nb_vqe_inout_process_vfield_adaptivey", "1|Mode|1|4|0x10|~@Video Field/Frame Mode@Adaptive Y@Mode"},
    {"nb_vqe_inout_process_kfield_adaptive", "1|Mode|1|4|0x10|~@Key Field/Frame Mode@Adaptive@Mode"},
    {"nb_vqe_inout_process_antimoirefilter", "1|Anti Moire\nFilter|1|8|0x10|~@Anti Moire Filter@Moire"},
    {"nb_vqe_inout_graphic_autoerase", "1|Recover\nTime|0|300|0x10|~@Auto Erase@Recover Time"},
    {"nb_vqe_inout_graphic_scale", "1|Scale|0|100|0x2|~@Scale@Scale"},
    {"nb_vqe_enhancedvideomodify_sketch_sketchmode_sketch", "1|Mix|0|100|0x2|~@Sketch Mode@Sketch@Mix"},
    {"nb_vqe_enhancedvideomodify_sketch_sketchmode_sketch", "2|Clip|-100|100|0x2|~@Sketch Mode@Sketch@Clip"},
    {"nb_vqe_enhancedvideomodify_sketch_sketchmode_sketch", "3|Gain|-100|100|0x2|~@Sketch Mode@Sketch@Gain"},
    {"nb_vqe_enhancedvideomodify_sketch_sketchmode_sketch", "4|C Gain|-100|100|0x2|~@Sketch Mode@Sketch@C Gain"},
    {"nb_vqe_enhancedvideomodify_sketch_sketchmode_edgecolor", "1|Mix|0|100|0x2|~@Sketch Mode@Edge Color@Mix"},
    {"nb_vqe_enhancedvideomodify_sketch_sketchmode_edgecolor", "2|Clip|-100|100|0x2|~@Sketch Mode@Edge Color@Clip"},
    {"nb_vqe_enhancedvideomodify_sketch_sketchmode_draw", "1|Mix|0|100|0x2|~@Sketch Mode@Draw@Mix"},
    {"nb_vqe_enhancedvideomodify_sketch_sketchmode_draw", "2|Clip|-100|100|0x2|~@Sketch Mode@Draw@Clip"},
    {"nb_vqe_enhancedvideomodify_sketch_sketchmode_draw", "3|Gain|-100|100|0x2|~@Sketch Mode@Draw@Gain"},
    {"nb_vqe_enhancedvideomodify_sketch_sketchmode_relief", "1|Mix|0|100|0x2|~@Sketch Mode@Relief@Mix"},
    {"nb_vqe_enhancedvideomodify_sketch_sketchmode_relief", "2|Offset|-100|100|0x2|~@Sketch Mode@Relief@Offset"},
    {"nb_vqe_enhancedvideomodify_sketch_sketchmode_relief", "3|Gain|-100|100|0x2|~@Sketch Mode@Relief@Gain"},
    {"nb_vqe_enhancedvideomodify_sketch_sketchmode_relief", "4|Angle|-8|8|0x2|~@Sketch Mode@Relief@Angle"},
    {"nb_vqe_enhancedvideomodify_sketch_sketchmode_sharp", "1|H|0|100|0x2|~@Sketch Mode@Sharp@H"},
    {"nb_vqe_enhancedvideomodify_sketch_sketchmode_sharp", "2|V|0|100|0x2|~@Sketch Mode@Sharp@V"},
    {"nb_vqe_enhancedvideomodify_sketch_sketchmode_sharp", "3|All|0|100|0x2|~@Sketch Mode@Sharp@All"},
    {"nb_vqe_enhancedvideomodify_sketch_sketchmode_sharp", "5|Coring|0|100|0x2|~@Sketch Mode@Sharp@Coring"},
    {"nb_vqe_enhancedvideomodify_sketch_edgematte", "1|Luminance|0|100|0x2|~@Edge Matte@Lum"},
    {"nb_vqe_enhancedvideomodify_sketch_edgematte", "2|Saturation|0|100|0x2|~@Edge Matte@Sat"},
    {"nb_vqe_enhancedvideomodify_sketch_edgematte", "3|Hue|359.99|0|0x2|~@Edge Matte@Hue"},
    {"nb_vqe_enhancedvideomodify_sketch_canvastype_matte", "1|Luminance|0|100|0x2|~@Canvas Type@Matte@Lum"},
    {"nb_vqe_enhancedvideomodify_sketch_canvastype_matte", "2|Saturation|0|100|0x2|~@Canvas Type@Matte@Sat"},
    {"nb_vqe_enhancedvideomodify_sketch_canvastype_matte", "3|Hue|359.99|0|0x2|~@Canvas Type@Matte@Hue"},
    {"nb_vqe_enhancedvideomodify_sketch_chromatype_matte", "2|Saturation|0|100|0x2|~@Chroma Type@Matte@Sat"},
    {"nb_vqe_enhancedvideomodify_sketch_chromatype_matte", "3|Hue|359.99|0|0x2|~@Chroma Type@Matte@Hue"},
    {"nb_vqe_enhancedvideomodify_metal_metal", "1|Mix Ratio|0|100|0x2|~@Metal@Mix Ratio"},
    {"nb_vqe_enhancedvideomodify_metal_metal", "2|Y Clip|0|100|0x2|~@Metal@Y Clip"},
    {"nb_vqe_enhancedvideomodify_metal_metal", "3|Y Gain|-100|100|0x2|~@Metal@Y Gain"},
    {"nb_vqe_enhancedvideomodify_metal_metal", "4|Y Offset|0|100|0x2|~@Metal@Y Offset"},
    {"nb_vqe_enhancedvideomodify_metal_metalmode_variable", "2|Saturation|0|100|0x2|~@Metal Mode@Variable@Sat"},
    {"nb_vqe_enhancedvideomodify_metal_metalmode_variable", "3|Hue|359.99|0|0x2|~@Metal Mode@Variable@Hue"},
    {"nb_vqe_enhancedvideomodify_dimfade_dim", "1|Start|-100|100|0x2|~@Dim@Start"},
    {"nb_vqe_enhancedvideomodify_dimfade_dim", "2|Gain|0|100|0x2|~@Dim@Gain"},
    {"nb_vqe_enhancedvideomodify_dimfade_flatcolor", "1|Luminance|0|100|0x2|~@Flat Color@Lum"},
    {"nb_vqe_enhancedvideomodify_dimfade_flatcolor", "2|Saturation|0|100|0x2|~@Flat Color@Sat"},
    {"nb_vqe_enhancedvideomodify_dimfade_flatcolor", "3|Hue|359.99|0|0x2|~@Flat Color@Hue"},
    {"nb_vqe_enhancedvideomodify_dimfade_fade", "1|Start|-100|100|0x2|~@Fade@Start"},
    {"nb_vqe_enhancedvideomodify_dimfade_fade", "2|Gain|0|100|0x2|~@Fade@Gain"},
    {"nb_vqe_enhancedvideomodify_glow_glow", "1|Clip|0|100|0x2|~@Glow@Clip"},
    {"nb_vqe_enhancedvideomodify_glow_glow", "2|Gain|-100|100|0x2|~@Glow@Gain"},
    {"nb_vqe_enhancedvideomodify_glow_glow", "3|Soft|0|100|0x2|~@Glow@Soft"},
    {"nb_vqe_enhancedvideomodify_glow_matte", "1|Luminance|0|100|0x2|~@Matte@Lum"},
    {"nb_vqe_enhancedvideomodify_glow_matte", "2|Saturation|0|100|0x2|~@Matte@Sat"},
    {"nb_vqe_enhancedvideomodify_glow_matte", "3|Hue|359.99|0|0x2|~@Matte@Hue"},
};

// The macro writes the table's identifier once and yields both the text key and the pointer, so
// the name used in the copied rows cannot drift from the table it stands for. It is undefined
// again after the two maps.
#define NAMED(t) {#t, t}
// Links the first column of kInoutButtons to the real table. A new button table needs an entry
// here as well as its copied rows; EveryButtonRowAsCopied fails if either one is left out.
const std::map<std::string, const ButtonDef *> kButtonTables = {
    NAMED(bt_vqe_inout_bkgd),
    NAMED(bt_vqe_inout_bkgd2),
    NAMED(bt_vqe_inout_videokey),
    NAMED(bt_vqe_inout_process),
    NAMED(bt_vqe_inout_graphic),
    NAMED(bt_vqe_inout_graphic2),
    NAMED(bt_vqe_inout_graphic3),
    NAMED(bt_vqe_enhancedvideomodify_sketch),
    NAMED(bt_vqe_enhancedvideomodify_metal),
    NAMED(bt_vqe_enhancedvideomodify_dimfade),
    NAMED(bt_vqe_enhancedvideomodify_glow),
};
// Serves two tests: EveryKnobRowAsCopied walks it by name, and EveryButtonRowAsCopied turns it
// round to name the knob table that a button row points to.
const std::map<std::string, const KnobDef *> kKnobTables = {
    NAMED(nb_vqe_inout_bkgd_bkgd),
    NAMED(nb_vqe_inout_bkgd_bkgdfill),
    NAMED(nb_vqe_inout_videokey_keydensity),
    NAMED(nb_vqe_inout_process_vfield_adaptiveyc),
    NAMED(nb_vqe_inout_process_vfield_adaptivey),
    NAMED(nb_vqe_inout_process_kfield_adaptive),
    NAMED(nb_vqe_inout_process_antimoirefilter),
    NAMED(nb_vqe_inout_graphic_autoerase),
    NAMED(nb_vqe_inout_graphic_scale),
    NAMED(nb_vqe_enhancedvideomodify_sketch_sketchmode_sketch),
    NAMED(nb_vqe_enhancedvideomodify_sketch_sketchmode_edgecolor),
    NAMED(nb_vqe_enhancedvideomodify_sketch_sketchmode_draw),
    NAMED(nb_vqe_enhancedvideomodify_sketch_sketchmode_relief),
    NAMED(nb_vqe_enhancedvideomodify_sketch_sketchmode_sharp),
    NAMED(nb_vqe_enhancedvideomodify_sketch_edgematte),
    NAMED(nb_vqe_enhancedvideomodify_sketch_canvastype_matte),
    NAMED(nb_vqe_enhancedvideomodify_sketch_chromatype_matte),
    NAMED(nb_vqe_enhancedvideomodify_metal_metal),
    NAMED(nb_vqe_enhancedvideomodify_metal_metalmode_variable),
    NAMED(nb_vqe_enhancedvideomodify_dimfade_dim),
    NAMED(nb_vqe_enhancedvideomodify_dimfade_flatcolor),
    NAMED(nb_vqe_enhancedvideomodify_dimfade_fade),
    NAMED(nb_vqe_enhancedvideomodify_glow_glow),
    NAMED(nb_vqe_enhancedvideomodify_glow_matte),
};
#undef NAMED

// Checks in both directions. Each table in the map must match its copied rows, and each copied row
// must belong to a table in the map.
TEST(InoutTables, EveryButtonRowAsCopied)
{
    // Pointer to name, the reverse of kKnobTables. A button row holds its knob table as an
    // address, while the copied text holds a name such as nb_vqe_inout_graphic_scale, so the kit
    // needs this map to write comparable text. A knob table missing from kKnobTables could not be
    // named here.
    std::map<const KnobDef *, std::string> names;
    for (auto &[n, t] : kKnobTables)
        names[t] = n;
    for (auto &[name, table] : kButtonTables) {
        // Picks out the copied rows whose first column is this table's name; bt_vqe_inout_bkgd,
        // for example, has a single row, with id 17.
        auto want = edge_page_kit::rows_of(kInoutButtons, std::size(kInoutButtons), name);
        // An empty list means that the name has no copied rows, usually a spelling slip. Stopping
        // here gives that reason instead of a long row mismatch.
        ASSERT_FALSE(want.empty()) << name;
        EXPECT_EQ(edge_page_kit::button_rows(table, names), want) << name;
    }
    // The loop above starts from the map, so rows filed under a name that the map lacks would be
    // passed over silently. This second loop catches them.
    for (const Row &r : kInoutButtons)
        EXPECT_TRUE(kButtonTables.count(r.table)) << r.table;
}

// The same two-way check for the knobs, without a name map because knob rows point to no other
// table.
TEST(InoutTables, EveryKnobRowAsCopied)
{
    for (auto &[name, table] : kKnobTables) {
        auto want = edge_page_kit::rows_of(kInoutKnobs, std::size(kInoutKnobs), name);
        ASSERT_FALSE(want.empty()) << name;
        // The text includes the knob number and both end values in order. Numbers need not follow
        // the position: the Sharp table has knobs 1, 2, 3 and 5, and the Metal Variable table
        // starts at 2. The Hue rows run from 359.99 down to 0 while the other rows run upwards, so
        // swapped ends show up as a difference.
        EXPECT_EQ(edge_page_kit::knob_rows(table), want) << name;
    }
    // Finds copied knob rows whose table is not in kKnobTables, which the first loop cannot see.
    for (const Row &r : kInoutKnobs)
        EXPECT_TRUE(kKnobTables.count(r.table)) << r.table;
}

TEST(InoutTables, Tabs)
{
    const char *io[] = {"Bkgd", "Video/Key", "Process", "Graphic"};
    const char *evm[] = {"Sketch", "Metal", "Dim & Fade", "Glow"};
    // Tab i opens the base page plus i in the third hex digit from the left's neighbour, that is i
    // shifted by 16 bits: index 2 gives 0x41630000 for Process and 0x41730000 for Dim & Fade. The
    // cast keeps the sum unsigned like the constant it is added to.
    for (int i = 0; i < 4; i++) {
        EXPECT_STREQ(hf_vqe_inputoutput[i].caption, io[i]);
        EXPECT_EQ(hf_vqe_inputoutput[i].page, 0x41610000u + (static_cast<uint32_t>(i) << 16));
        EXPECT_STREQ(hf_vqe_enhancedvideomodify[i].caption, evm[i]);
        EXPECT_EQ(hf_vqe_enhancedvideomodify[i].page, 0x41710000u + (static_cast<uint32_t>(i) << 16));
    }
    // Four tabs are followed by an end entry with id -1. Adding a tab moves this entry, so the
    // index here and the loop bound above have to change together.
    EXPECT_EQ(hf_vqe_inputoutput[4].id, -1);
    EXPECT_EQ(hf_vqe_enhancedvideomodify[4].id, -1);
    // The commands of a tab are full paths ending in a value, unlike the button rows, which
    // shorten the page path to a tilde. A tab may carry several, as Dim & Fade does with Dim and
    // Fade, or none.
    EXPECT_STREQ(hf_vqe_inputoutput[0].command[0], "VQE@Input/Output@Bkgd@Bkgd#true");
    // A null first slot means that the tab has no command, as with Video/Key here and Process
    // below.
    EXPECT_EQ(hf_vqe_inputoutput[1].command[0], nullptr);
    EXPECT_EQ(hf_vqe_inputoutput[2].command[0], nullptr);
    EXPECT_STREQ(hf_vqe_inputoutput[3].command[1], "VQE@Input/Output@Graphic@Monitor Out#true");
    EXPECT_STREQ(hf_vqe_enhancedvideomodify[2].command[0], "VQE@Enhanced Video Modify@Dim & Fade@Dim#true");
    EXPECT_STREQ(hf_vqe_enhancedvideomodify[2].command[1], "VQE@Enhanced Video Modify@Dim & Fade@Fade#true");
    EXPECT_STREQ(hf_vqe_enhancedvideomodify[3].command[0], "VQE@Enhanced Video Modify@Glow@Glow#true");
}

// Takes its argument by value, so the caller's list stays as it was. It lets a test compare which
// ids were returned without depending on the order in which they were written.
std::vector<int> sorted(std::vector<int> v)
{
    std::sort(v.begin(), v.end());
    return v;
}
// The ids of all thirteen buttons on the Process page, in ascending order because the expected
// lists are compared element by element. The ids array in GreysByModelAndActiveLine has the same
// thirteen places, so a button added to the page affects both.
const std::vector<int> kAll = {17, 18, 19, 20, 33, 34, 35, 49, 50, 51, 52, 53, 54};

// One row of the Process greying table: a model code, an active-line code and the ids expected to
// be grey. Keep greyed in ascending order, since it is compared with a sorted list.
struct ProcessCase {
    int model, line;
    std::vector<int> greyed;
};
// GoogleTest finds this overload through the namespace of ProcessCase, so it has to stay beside
// the type. Without it a failing case would be shown as raw bytes.
void PrintTo(const ProcessCase &c, std::ostream *os) { *os << "model " << c.model << " line " << c.line; }

// Builds the expected results by model group, including codes outside the known ranges. The lists
// are written out by hand and not computed from the code under test, so a change in the greying
// rules must be repeated here.
std::vector<ProcessCase> process_cases()
{
    std::vector<ProcessCase> out;
    // These four models share one set of rules. Line codes 1 and 2 leave the whole page usable.
    for (int m : {0, 3, 4, 5}) {
        out.push_back({m, 1, {}});
        out.push_back({m, 2, {}});
        // Codes 3, 5 and 6 leave only the Frame choices of both field/frame groups, 20 and 35, and
        // grey Multi, 49. Linear, the three filter modes and Anti Moire Filter stay usable.
        for (int l : {3, 5, 6})
            out.push_back({m, l, {17, 18, 19, 33, 34, 49}});
        // Code 4 is the mirror image: 19 and 34, the two Field buttons, remain and the Frame
        // buttons go grey.
        out.push_back({m, 4, {17, 18, 20, 33, 35, 49}});
        // Codes 0 and 7 lie just outside the range 1 to 6 that these models handle, and grey the
        // whole page.
        out.push_back({m, 0, kAll});
        out.push_back({m, 7, kAll});
    }
    // Model 1 has 53, Anti Moire Filter, grey even at the line codes where nothing else is.
    out.push_back({1, 1, {53}});
    out.push_back({1, 2, {53}});
    // Here model 1 keeps only the filter modes 51, 52 and 54; both field/frame groups and both
    // interpolation modes go grey.
    for (int l : {3, 4, 5})
        out.push_back({1, l, {17, 18, 19, 20, 33, 34, 35, 49, 50, 53}});
    // Code 6 is unknown to model 1 and greys everything, although models 0, 3, 4 and 5 accept it
    // as a frame format.
    out.push_back({1, 6, kAll});
    out.push_back({1, 0, kAll});
    // Model 2 treats code 4 like 1 and 2, so both Field and Frame stay usable there, unlike in the
    // other model groups.
    for (int l : {1, 2, 4})
        out.push_back({2, l, {53}});
    // 49 is absent from this list on purpose: model 2 keeps Multi at codes 3 and 5, where models
    // 0, 3, 4 and 5 lose it.
    for (int l : {3, 5})
        out.push_back({2, l, {17, 18, 19, 33, 34, 53}});
    out.push_back({2, 6, kAll});
    // A negative line code must fall into the same grey-everything branch as one that is too
    // large.
    out.push_back({2, -1, kAll});
    // Model codes outside 0-5 grey the whole page.
    for (int m : {6, 7, -1, 255})
        for (int l : {1, 3})
            out.push_back({m, l, kAll});
    return out;
}

// Joins the page kit's fixture with the parameter interface alone. TestWithParam would bring in a
// second GoogleTest base class next to the one the kit's fixture already has.
class InoutProcess : public edge_page_kit::VqePageTest, public ::testing::WithParamInterface<ProcessCase> {};

// Tests each case twice: first the function that lists the grey ids, then the opened page. A
// failure in the second half only points to how the page picks its processor or applies the list.
TEST_P(InoutProcess, GreysByModelAndActiveLine)
{
    const ProcessCase &c = GetParam();
    int ids[13];
    // The function fills ids and returns how many it wrote, so only the first n entries are read;
    // the rest of the array is uninitialised. Thirteen places are enough for the largest answer,
    // kAll.
    int n = vqe_inout_process_greyed(c.model, c.line, ids);
    EXPECT_EQ(sorted(std::vector<int>(ids, ids + n)), c.greyed);
    // Through the page: the reference on the second processor.
    Processors p;
    p.models = {1, 0};
    p.line[1] = c.line;
    p.mask = 0x40;
    processors(p);
    // Written after processors(p), so the kit is set up with the ordinary model 0 and the code
    // under test, which can be as odd as 255, then replaces it. It has to come before open(),
    // which builds the page.
    GL_VqeModel[1] = c.model;
    ASSERT_EQ(open(0x41630000), 0x41630000u);
    // State 1 is grey. The result is compared without sorting, so it relies on with_state giving
    // ascending ids.
    EXPECT_EQ(with_state(1), c.greyed);
}

// Supplies the 54 cases from process_cases(). They have no name generator, so the tests are
// numbered and PrintTo tells which model and line a number means.
INSTANTIATE_TEST_SUITE_P(Rows, InoutProcess, ::testing::ValuesIn(process_cases()));

// The kit's fixture under a local name, for the tests that set up their own processors and take no
// parameter.
class InoutPages : public edge_page_kit::VqePageTest {};

// A JXR-2444 in a format with active-line code 3 offers Frame, Frame,
// Multi, Linear and the filter modes: its row of the Process table keeps
// the interpolation modes (unlike models 0, 3, 4 and 5, which lose Multi).
TEST_F(InoutPages, Jxr2444AtLine3OffersOnlyFramesLinearAndFilters)
{
    Processors p;
    p.models = {2};
    p.line[0] = 3;
    processors(p);
    ASSERT_EQ(open(0x41630000), 0x41630000u);
    // Collects the ids whose visible state is 0, which means usable, not hidden. The scan covers 1
    // to 64, so a usable button outside the thirteen known ids would also turn up and fail the
    // comparison.
    std::vector<int> usable;
    for (int id = 1; id <= 64; id++)
        if (BT_GetVisible(id) == 0)
            usable.push_back(id);
    // The thirteen ids less the six grey ones, 17, 18, 19, 33, 34 and 53, leave these seven.
    EXPECT_EQ(usable, (std::vector<int>{20, 35, 49, 50, 51, 52, 54}));
    // The captions tie the bare numbers to what the operator reads: 20 and 35 are the Frame
    // buttons of two different groups. The pointers are asserted first because the checks below
    // dereference them.
    const ButtonEntry *f20 = BT_Find(20), *f35 = BT_Find(35), *l50 = BT_Find(50);
    ASSERT_TRUE(f20 && f35 && l50);
    EXPECT_STREQ(f20->caption, "Frame");
    EXPECT_STREQ(f35->caption, "Frame");
    EXPECT_STREQ(l50->caption, "Linear");
}

TEST_F(InoutPages, ProcessWithoutReferenceOrProcessorGreysNothing)
{
    Processors p;
    p.models = {3};
    // Line code 0 would grey all thirteen buttons of model 3 if the page had a reference. An empty
    // result therefore shows that the missing reference, and not a harmless format, kept the page
    // free.
    p.line[0] = 0;
    p.mask = 0;
    processors(p);
    ASSERT_EQ(open(0x41630000), 0x41630000u);
    EXPECT_EQ(with_state(1), std::vector<int>{});
    // The reference is put back, so the second half depends on the processor count alone.
    p.mask = 0x01;
    processors(p);
    // Set after processors(p), so that the page finds zero whatever the kit's setup stored, and
    // before open(), which has to see it.
    SYS_MyVqeMax = 0;
    ASSERT_EQ(open(0x41630000), 0x41630000u);
    EXPECT_EQ(with_state(1), std::vector<int>{});
}

// Mode3 and Anti Moire Filter sit in each other's grid cells.
TEST_F(InoutPages, ProcessMode3AndAntiMoireSwapCells)
{
    Processors p;
    p.models = {0};
    processors(p);
    ASSERT_EQ(open(0x41630000), 0x41630000u);
    // Discards whatever opening the page sent, so that the list read below holds only the result
    // of the touch.
    sent();
    // The middle of Mode3's own rectangle: 504 to 588 across gives 546, and 448 to 513 down gives
    // about 480.
    touch(546, 480);
    auto lines = sent();
    // Searches the list instead of comparing it whole, because the touch may send other lines too.
    // The row's command ~@Filter Mode#Mode3 goes out with the tilde replaced by the page path
    // VQE@Input/Output@Process.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "put VQE@Input/Output@Process@Filter Mode#Mode3"), lines.end());
    // The middle of Anti Moire Filter's rectangle, 602 to 686. This button has a knob table, so
    // hitting it gives it the knob column, and the assigned id 53 proves which button was under
    // the finger.
    touch(644, 480);
    EXPECT_EQ(BT_GetKnobAssign(), 53);
    const ButtonEntry *b54 = BT_Find(54), *b53 = BT_Find(53);
    ASSERT_TRUE(b54 && b53);
    // Compares the live entries with the rectangles in the table, 504,448-588,513 for 54 and
    // 602,448-686,513 for 53. The touches above could still succeed with slightly wrong edges;
    // these checks could not.
    EXPECT_EQ(b54->x1, 504);
    EXPECT_EQ(b54->y2, 513);
    EXPECT_EQ(b53->x1, 602);
    EXPECT_EQ(b53->x2, 686);
}

// One Video/Key case: sdi is stored for the only processor and swr is used as the switcher count.
// A button has a single state, so an id belongs in greyed or in hidden, not in both.
struct VideoKeyCase {
    const char *name;
    int model, sdi, swr;
    std::vector<int> greyed, hidden;
};
void PrintTo(const VideoKeyCase &c, std::ostream *os) { *os << c.name; }

// Models 0 and 3 lose the Shaped Video buttons 36 to 38 and the Lum Keys 51 and 54 whatever sdi
// says. Models 1 and 4 lose only 36 to 38, and only without sdi. Model 5 hides these three instead
// of greying them. Without a switcher, Separate Side, 21, goes grey for models 2 and 4, but model
// 3 keeps it.
const VideoKeyCase kVideoKey[] = {
    {"m0", 0, 1, 1, {36, 37, 38, 51, 54}, {}},
    {"m3 no sdi no switcher", 3, 0, 0, {36, 37, 38, 51, 54}, {}},
    {"m1 sdi", 1, 1, 1, {}, {}},
    {"m1 no sdi", 1, 0, 1, {36, 37, 38}, {}},
    {"m2 sdi no switcher", 2, 1, 0, {21}, {}},
    {"m4 no sdi no switcher", 4, 0, 0, {21, 36, 37, 38}, {}},
    {"m5 sdi", 5, 1, 1, {}, {36, 37, 38}},
    {"m5 no sdi", 5, 0, 1, {}, {36, 37, 38}},
};

class InoutVideoKey : public edge_page_kit::VqePageTest, public ::testing::WithParamInterface<VideoKeyCase> {};

// Unlike the Process test, this one checks two states of the same page, since a button that is
// hidden when it should be grey would otherwise pass unnoticed by the operator's view of the list.
TEST_P(InoutVideoKey, GreysAndHidesByModel)
{
    const VideoKeyCase &c = GetParam();
    Processors p;
    p.models = {c.model};
    p.sdi[0] = c.sdi;
    processors(p);
    ASSERT_EQ(open(0x41620000), 0x41620000u);
    // The switcher count is read at create(1).
    SYS_MySwrMax = c.swr;
    // The page is built a second time because the count was changed after open(); the first build
    // did not see the case's value.
    GL_CreatePage = 0;
    CreatePage(0x41620000);
    EXPECT_EQ(with_state(1), c.greyed);
    // State 2 is hidden, beside 0 for usable and 1 for grey. An id listed in the wrong one of the
    // two fails both comparisons.
    EXPECT_EQ(with_state(2), c.hidden);
}

INSTANTIATE_TEST_SUITE_P(Rows, InoutVideoKey, ::testing::ValuesIn(kVideoKey));

// One page and reference model with the ids expected to be grey. Two Input/Output pages share the
// type with the Enhanced Video Modify pages, as the check is the same.
struct EvmCase {
    uint32_t page;
    int model;
    std::vector<int> greyed;
};
// std::hex stays in force on the stream, so std::dec restores decimal for the model and for
// whatever GoogleTest prints afterwards.
void PrintTo(const EvmCase &c, std::ostream *os) { *os << std::hex << c.page << std::dec << " model " << c.model; }

// Crosses models 0 to 5 with six pages, 36 cases. Each list is either empty or holds all the ids
// of the page's table, so a button added to one of the four Enhanced Video Modify tables must be
// added to its list too.
std::vector<EvmCase> evm_cases()
{
    std::vector<EvmCase> out;
    for (int m = 0; m <= 5; m++) {
        bool m03 = m == 0 || m == 3;
        out.push_back({0x41710000, m, m03 ? std::vector<int>{17, 18, 19, 20, 21, 22, 33, 34, 35, 49, 50, 54}
                                          : std::vector<int>{}});
        out.push_back({0x41720000, m, m03 ? std::vector<int>{17, 18, 19, 20, 21, 54} : std::vector<int>{}});
        // Dim & Fade follows a different rule from its neighbours: only models 1 and 2 can use it.
        // Models 4 and 5 therefore have it grey while Sketch, Metal and Glow stay usable.
        out.push_back({0x41730000, m, (m == 1 || m == 2) ? std::vector<int>{} : std::vector<int>{17, 18, 33}});
        out.push_back({0x41740000, m, m03 ? std::vector<int>{17, 18, 19, 54} : std::vector<int>{}});
        // Bkgd and Graphic are expected to stay fully usable with all six models; these rows guard
        // against greying that spreads to them.
        out.push_back({0x41610000, m, {}});
        out.push_back({0x41640000, m, {}});
    }
    return out;
}

class InoutEvmGrey : public edge_page_kit::VqePageTest, public ::testing::WithParamInterface<EvmCase> {};

// The reference processor next to a TQVW-2014, so that no page is hidden.
TEST_P(InoutEvmGrey, GreysTheListedButtons)
{
    const EvmCase &c = GetParam();
    Processors p;
    // The tested model is the reference and comes first. With model 4 or 5 alone the Dim & Fade
    // tab is hidden, as the last test shows, so the model 1 beside it keeps that page reachable
    // while its buttons are judged by the reference.
    p.models = {c.model, 1};
    processors(p);
    ASSERT_NE(open(c.page), 0u);
    EXPECT_EQ(with_state(1), c.greyed);
    // Cleared first, because a page number left over from open() would satisfy the check below
    // even if the message did nothing.
    GL_CreatePage = 0;
    lmsg(LMSG_VQEREFCHANGE, 0x01);
    EXPECT_EQ(GL_CreatePage, c.page);
    // Without reference: nothing.
    SYS_VQEReference = 0;
    // The page is opened again so that its greying is worked out without a reference. For model 0
    // on Sketch the result goes from twelve grey buttons to none.
    ASSERT_NE(open(c.page), 0u);
    EXPECT_EQ(with_state(1), std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Rows, InoutEvmGrey, ::testing::ValuesIn(evm_cases()));

// The knob column must be released when Graphic goes off, whichever Graphic table the model brings
// up. The same steps work for all three tables because id 19, Scale, has the same knob table in
// each.
TEST_F(InoutPages, GraphicOffReleasesTheKnobColumnOnEveryVariant)
{
    for (int m : {0, 1, 4}) {
        Processors p;
        p.models = {m};
        processors(p);
        ASSERT_NE(open(0x41640000), 0u);
        // Id 19 has no rectangle of its own in the tables, so its place comes from the grid cell.
        // Ten units in from the corner keeps the touch clear of the edge.
        touch(vqe_cell_x1(19) + 10, vqe_cell_y1(19) + 10);
        // Confirms that Scale really holds the knob column; otherwise the final check for -1 could
        // pass without any release having taken place.
        ASSERT_EQ(BT_GetKnobAssign(), 19) << m;
        // Turning Graphic on must leave the column alone. This rules out a page that releases the
        // knobs on any message about Graphic, whatever its value.
        notify("VQE@Input/Output@Graphic@Graphic#true");
        EXPECT_EQ(BT_GetKnobAssign(), 19) << m;
        notify("VQE@Input/Output@Graphic@Graphic#false");
        // -1 means that no button holds the knob column.
        EXPECT_EQ(BT_GetKnobAssign(), -1) << m;
    }
}

TEST_F(InoutPages, ReferenceChangeAsksForTheBasePage)
{
    Processors p;
    p.models = {1, 2};
    processors(p);
    // All eight tabs of the two page groups, each by its base number with the low 16 bits zero.
    for (uint32_t page : {0x41610000u, 0x41620000u, 0x41630000u, 0x41640000u, 0x41710000u, 0x41720000u, 0x41730000u,
                          0x41740000u}) {
        ASSERT_NE(open(page), 0u);
        // Zeroed so that only a request made by the message can bring the page number back. The
        // request must name the page itself, so that it is built anew for the new reference.
        GL_CreatePage = 0;
        lmsg(LMSG_VQEREFCHANGE, 0x10);
        EXPECT_EQ(GL_CreatePage, page);
    }
}

// Checks which tabs are shown, which depends on the whole set of processors, whereas the greying
// tests above depend on the reference alone.
TEST_F(InoutPages, EnhancedVideoModifyTabsAndColumnFollowTheProcessorTypes)
{
    // Id 3 is the Dim & Fade tab. It disappears for the sets holding 4 or 5 without a model 1 or
    // 2, and a single model 1 or 2 is enough to keep it, as {0, 1} and {3, 2} show. This agrees
    // with evm_cases(), where only those two models can use the page.
    struct C {
        std::vector<int> models;
        std::vector<int> hidden;
    } cases[] = {{{1}, {}}, {{4}, {3}}, {{5}, {3}}, {{4, 5}, {3}}, {{0, 4}, {3}}, {{0, 1}, {}}, {{3, 2}, {}}};
    for (const C &c : cases) {
        Processors p;
        p.models = c.models;
        processors(p);
        // Opens Sketch, whose tab stays visible in all of these cases, so the test does not depend
        // on opening a page whose own tab is hidden.
        ASSERT_NE(open(0x41710000), 0u);
        // Mind the opposite meaning of zero: HF_GetDisplay gives 0 for a hidden tab, while
        // BT_GetVisible gives 0 for a usable button.
        std::vector<int> hidden;
        for (int id = 1; id <= 4; id++)
            if (HF_GetDisplay(id) == 0)
                hidden.push_back(id);
        // The message names only the first model, so the sets {4} and {4, 5} both report 4 when
        // they fail.
        EXPECT_EQ(hidden, c.hidden) << c.models[0];
    }
}

} // namespace
