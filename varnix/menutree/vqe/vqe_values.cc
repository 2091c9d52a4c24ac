// The effects-processor value tables: each row a value text and its code,
// searched in row order (the first equal text gives the code, the first
// equal code the text), each table ended by a row without text.
#include <cstring>

#include "varnix/menutree/vqe/vqe_std.h"

namespace {
constexpr VqeValRow End = {nullptr, 0};
} // namespace

const VqeValRow vqeval_onoff[] = {{"true", 1}, {"false", 0}, End};
const VqeValRow vqeval_bkgdfill[] = {{"Flat Color", 0}, {"Mix Color", 1}, {"Ext Video", 2}, End};
const VqeValRow vqeval_freezedelegation[] = {{"Video/Key", 0}, {"Video", 1}, {"Key", 2}, End};
const VqeValRow vqeval_freezevideotiming[] = {{"Field1", 0}, {"Field2", 1}, {"Frame", 2}, End};
const VqeValRow vqeval_freezekeytiming[] = {{"Field1", 0}, {"Field2", 1}, {"Frame", 2}, End};
const VqeValRow vqeval_trailpriority[] = {{"Over", 0}, {"Under", 1}, {"Mix", 2}, End};
const VqeValRow vqeval_trailsource[] = {
    {"Freeze Video", 0}, {"Flat Color", 1}, {"Hue Rotate", 2}, {"Mix Color", 3}, {"Ext Video", 4},
    {"Rainbow", 5},      {"CH1", 6},        {"CH2", 7},        {"CH3", 8},       {"CH4", 9},
    {"Combine 1", 10},   {"Combine 2", 11}, End,
};
// Combine order and priority, light and shade sources: no value has a
// name.
const VqeValRow vqeval_combineorder[] = {End};
const VqeValRow vqeval_combinepriority[] = {End};
const VqeValRow vqeval_lightsource[] = {End};
const VqeValRow vqeval_shadesource[] = {End};
const VqeValRow vqeval_sepiasource[] = {{"Flat Color", 0}, {"Hue Rotation", 1}, End};
const VqeValRow vqeval_fillsource[] = {{"Flat Color", 0}, {"Hue Rotation", 1}, End};
const VqeValRow vqeval_frontkeymode[] = {{"Int Key", 0}, {"Ext Key", 1}, {"Lum Key", 2}, End};
const VqeValRow vqeval_backkeymode[] = {{"Int Key", 0}, {"Ext Key", 1}, {"Lum Key", 2}, End};
const VqeValRow vqeval_lightpattern[] = {{"Plane", 0}, {"Bar", 1}, {"Preset", 2}, End};

// The pattern button: off by "null" or "false", on by "true" or by the
// name of any pattern.
const VqeValRow vqeval_nonlinearpushbutton[] = {
    {"null", 0},
    {"false", 0},
    {"true", 1},
    {"Flag", 1},
    {"Wave", 1},
    {"Mosaic Glass", 1},
    {"Ripple", 1},
    {"Swirl", 1},
    {"Page Turn", 1},
    {"Roll", 1},
    {"Cylinder", 1},
    {"Sphere", 1},
    {"Character Trail", 1},
    {"Twist", 1},
    {"Circle", 1},
    {"Panorama", 1},
    {"Lens", 1},
    {"Explosion", 1},
    {"Melt", 1},
    {"Mirror", 1},
    {"Multi Mirror", 1},
    {"Kaleidoscope", 1},
    {"Split", 1},
    {"Split Slide", 1},
    {"Rings", 1},
    {"Broken Glass", 1},
    {"Flying Bars", 1},
    {"Blind", 1},
    End,
};
const VqeValRow vqeval_nonlinearstatus[] = {
    {"Flag", 0},          {"Wave", 1},          {"Mosaic Glass", 2}, {"Ripple", 3},        {"Swirl", 4},
    {"Page Turn", 5},     {"Roll", 6},          {"Cylinder", 7},     {"Sphere", 8},        {"Character Trail", 9},
    {"Twist", 10},        {"Circle", 11},       {"Panorama", 12},    {"Lens", 13},         {"Explosion", 14},
    {"Melt", 15},         {"Mirror", 16},       {"Multi Mirror", 17}, {"Kaleidoscope", 18}, {"Split", 19},
    {"Split Slide", 20},  {"Rings", 21},        {"Broken Glass", 22}, {"Flying Bars", 23}, {"Blind", 24},
    End,
};
const VqeValRow vqeval_nonlinearformsel[] = {{"1", 0}, {"2", 1}, {"3", 2}, {"4", 3}, {"5", 4}, {"6", 5}, End};
const VqeValRow vqeval_nonlinearptnsel[] = {{"1", 0}, {"2", 1}, {"3", 2}, {"4", 3}, End};
const VqeValRow vqeval_Meltformsel[] = {{"1", 0}, {"2", 1}, {"3", 2}, {"4", 3},
                                        {"5", 4}, {"6", 5}, {"7", 6}, {"8", 7}, End};
const VqeValRow vqeval_wavemodesel[] = {{"H&V", 0}, {"Size", 1}, End};
const VqeValRow vqeval_ripplemodesel[] = {{"Radial", 0}, {"Angular", 1}, {"Both", 2}, {"Shape", 3}, End};
const VqeValRow vqeval_lensmodesel[] = {{"Circle", 0}, {"Rectangle", 1}, {"Star", 2},
                                        {"Heart", 3},  {"Bar", 4},       {"Cross", 5}, End};
const VqeValRow vqeval_Explosionmodesel[] = {{"Circle", 0}, {"Rectangle", 1}, {"Star", 2},
                                             {"Heart", 3},  {"Ellipse", 4},   End};
const VqeValRow vqeval_pturnsplitmodesel[] = {{"null", 0}, {"H", 1}, {"V", 2}, {"H&V", 3}, End};
const VqeValRow vqeval_pturnbkvidsel[] = {{"Self", 0}, {"Flat", 1}, {"Hue Rotation", 2}, {"2nd Ch", 3}, End};
const VqeValRow vqeval_RollBkVidsel[] = {{"Self", 0}, {"Flat", 1}, {"Hue Rotation", 2}, {"2nd Ch", 3}, End};
const VqeValRow vqeval_blindmodesel[] = {{"Bar", 0}, {"Wedge", 1}, End};
const VqeValRow vqeval_Splitmodesel[] = {{"Single", 0}, {"Double", 1}, End};
const VqeValRow vqeval_MeltDirsel[] = {{"Down", 0}, {"Up", 1}, End};

const VqeValRow vqeval_reset[] = {{"Reset", 0}, {"All Clear", 1}, End};
const VqeValRow vqeval_resume[] = {{"Resume", 1}, {"Custom", 0}, End};
const VqeValRow vqeval_startup[] = {{"Factory", 0}, {"User", 1}, End};
// "true" stores (0); code 1 reads back as "true" as well.
const VqeValRow vqeval_store[] = {{"true", 0}, {"true", 1}, {"false", 2}, End};

// Key-frame path types: the numbered forms, then the names.
const VqeValRow vqeval_js_pathtype[] = {
    {"0", 1},   {"1", 2},   {"2", 3},   {"3", 4},      {"4", 5},          {"0", 129},
    {"1", 130}, {"2", 131}, {"3", 132}, {"4", 133},    {"Default", 128},  {"Default", 0},
    {"Off", 1}, {"Step", 2}, {"Linear", 3}, {"S-Curve", 4}, {"Spline", 5}, End,
};
const VqeValRow vqeval_js_Vqepathtype[] = {
    {"Default", 128}, {"Default", 0},   {"Off", 1},       {"Step", 2},       {"Linear", 3},  {"S-Curve", 4},
    {"Spline", 5},    {"Off", 129},     {"Step", 130},    {"Linear", 131},   {"S-Curve", 132}, {"Spline", 133},
    End,
};
const VqeValRow vqeval_js_Vqepathtype_nospline[] = {
    {"Default", 128}, {"Default", 0}, {"Off", 1},      {"Step", 2},      {"Linear", 3},
    {"S-Curve", 4},   {"Off", 129},   {"Step", 130},   {"Linear", 131},  {"S-Curve", 132},
    End,
};
const VqeValRow vqeval_as_pathtype[] = {
    {"0", 1},   {"1", 2},    {"2", 19},  {"3", 35},   {"4", 51},  {"5", 67},    {"0", 129},
    {"1", 130}, {"2", 147},  {"3", 163}, {"4", 179},  {"5", 195}, {"Off", 1},   {"Step", 2},
    {"CW", 19}, {"CCW", 35}, {"Long", 51}, {"Short", 67}, End,
};
const VqeValRow vqeval_as_Vqepathtype[] = {
    {"CW", 16},  {"CCW", 32},  {"Long", 48},  {"Short", 64}, {"CW", 144},
    {"CCW", 160}, {"Long", 176}, {"Short", 192}, {"CW", 0},    {"CW", 128},
    End,
};

const VqeValRow vqeval_pb_pathtype_Xpt[] = {{"Enable", 0}, {"Disable", 1}, End};
const VqeValRow vqeval_referenceinput[] = {{"BB", 1}, {"Tri Sync", 0}, End};
const VqeValRow vqeval_3dmode[] = {{"3D", 1}, {"2D", 0}, End};
const VqeValRow vqeval_fieldframemodevideo[] = {{"Adaptive Y/C", 0}, {"Adaptive Y", 3}, {"Field", 1}, {"Frame", 2}, End};
const VqeValRow vqeval_fieldframemodekey[] = {{"Adaptive", 0}, {"Field", 1}, {"Frame", 2}, End};
const VqeValRow vqeval_adaptivemode[] = {{"1", 0}, {"2", 1}, {"3", 2}, {"4", 3}, End};
const VqeValRow vqeval_interpolationmode[] = {{"Multi", 0}, {"Linear", 1}, End};
const VqeValRow vqeval_filtermode[] = {{"Mode1", 0}, {"Mode2", 1}, {"Mode3", 2}, End};
const VqeValRow vqeval_shadowsource[] = {{"Flat Color", 0}, {"Hue Rotation", 1}, {"Video", 2}, End};
const VqeValRow vqeval_brickmode[] = {{"Crop", 0}, {"Compress", 1}, End};
const VqeValRow vqeval_brickrotation[] = {{"0", 0}, {"90", 1}, {"180", 2}, {"270", 3}, End};
const VqeValRow vqeval_editorenable[] = {{"Disable", 0}, {"Enable", 1}, End};
const VqeValRow vqeval_gpienable[] = {{"Disable", 0}, {"Enable", 1}, End};
const VqeValRow vqeval_editorprotocol[] = {{"VQE", 0}, {"VTR", 1}, End};
const VqeValRow vqeval_editorportassignmode[] = {{"Common", 0}, {"Independ", 1}, {"Custom", 2}, End};
const VqeValRow vqeval_gpiintrriger[] = {
    {"No Operation", 0}, {"Rising Edge", 2}, {"Falling Edge", 1}, {"Any Edge", 3}, {"Level", 4}, End,
};
const VqeValRow vqeval_gpiouttrriger[] = {{"No Operation", 0}, {"Status", 1}, End};
const VqeValRow vqeval_gpioutaction[] = {{"0x00", 0}, {"0x01", 1}, {"0x02", 2}, End};
const VqeValRow vqeval_edgemode[] = {{"Light", 0}, {"Color", 1}, End};
const VqeValRow vqeval_decayfrztiming[] = {{"Frame", 0}, {"Field", 1}, End};
const VqeValRow vqeval_decaymixmode[] = {{"Soft", 0}, {"Hard", 1}, End};
const VqeValRow vqeval_defocusmode[] = {{"Video/Key", 0}, {"Video", 1}, {"Key", 2}, End};
const VqeValRow vqeval_blurmode[] = {{"Video/Key", 0}, {"Video", 1}, {"Key", 2}, End};
const VqeValRow vqeval_monitoroutput[] = {
    {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4},   {"5", 5},   {"6", 6},
    {"7", 7}, {"8", 8}, {"9", 9}, {"10", 10}, {"11", 11}, End,
};
const VqeValRow vqeval_cnrpinmarkerselect[] = {
    {"TopLeft", 1}, {"TopRight", 2}, {"BottomLeft", 4}, {"BottomRight", 8}, {"All", 15}, End,
};
const VqeValRow vqeval_keyborderfillmode[] = {{"Flat Color", 0}, {"Random", 1}, {"Mix Color", 2}, {"Frame Memory", 3}, End};
const VqeValRow vqeval_sketchmode[] = {{"Sketch", 0}, {"Edge Color", 1}, {"Draw", 2}, {"Relief", 3}, {"Sharp", 4}, End};
const VqeValRow vqeval_canvastype[] = {{"Matte", 0}, {"Frame Memory", 1}, {"Ext Video", 2}, End};
const VqeValRow vqeval_chromatype[] = {{"Matte", 0}, {"Video", 1}, End};
const VqeValRow vqeval_metalmode[] = {{"Gold", 0}, {"Silver", 1}, {"Variable", 2}, {"Rainbow", 3}, End};
const VqeValRow vqeval_artedgesource[] = {
    {"Flat Color", 0},       {"Gradation Matte", 1}, {"Rainbow Matte", 2},     {"Radial Gradation", 3},
    {"Radial Rainbow", 4}, {"Rainbow Gradation", 5}, End,
};
const VqeValRow vqeval_flxshdwmode[] = {{"External", 0}, {"Internal", 1}, End};
const VqeValRow vqeval_surfaceselect[] = {{"Flat", 0}, {"Texture", 1}, {"Non Linear", 2}, {"Sphere", 3}, End};
const VqeValRow vqeval_surfaceaxis[] = {{"Move", 0}, {"Fix", 1}, End};
const VqeValRow vqeval_spotmode[] = {{"Parallel", 0}, {"Point", 1}, {"Line", 2}, {"Whole", 3}, End};
const VqeValRow vqeval_areaselect[] = {{"Frgd", 0}, {"Bkgd", 1}, {"Both", 2}, End};
const VqeValRow vqeval_fillblendingmode[] = {{"Mix", 0}, {"Multiply", 1}, End};
const VqeValRow vqeval_axisselect[] = {{"Source", 0}, {"Target", 1}, End};
const VqeValRow vqeval_shapepatternsel[] = {
    {"0", 0}, {"1", 1}, {"2", 2},   {"3", 3},   {"4", 4},   {"5", 5},   {"6", 6},   {"7", 7},
    {"8", 8}, {"9", 9}, {"10", 10}, {"11", 11}, {"12", 12}, {"13", 13}, {"14", 14}, {"15", 15},
    End,
};
const VqeValRow vqeval_combineproc[] = {{"Pre", 0}, {"Post", 1}, End};
const VqeValRow vqeval_bardiffmode[] = {{"null", 0}, {"Normal", 1}, {"Specular", 2}, {"Mat", 3}, End};
const VqeValRow vqeval_cmixptnsel[] = {
    {"1", 1},   {"2", 2},   {"3", 3},   {"4", 4},   {"5", 5},   {"6", 6},   {"7", 7},   {"8", 8},
    {"9", 9},   {"10", 10}, {"11", 11}, {"12", 12}, {"13", 13}, {"14", 14}, {"15", 15}, {"16", 16},
    {"17", 17}, {"18", 18}, {"19", 19}, {"20", 20}, {"21", 21}, {"22", 22}, {"23", 23}, {"24", 24},
    End,
};
const VqeValRow vqeval_inverttype[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, End};
const VqeValRow vqeval_actualproc[] = {{"Off", 0}, {"Pre", 1}, {"Post", 2}, End};
const VqeValRow vqeval_antimoiremode[] = {{"Off", 0}, {"Low", 1}, {"High", 2}, End};
const VqeValRow vqeval_InvertCropProcess[] = {{"Invert", 0}, {"Crop", 1}, End};
const VqeValRow vqeval_tbccenter[] = {{"0H", 0}, {"0.5H", 1}, {"1H", 2}, End};
const VqeValRow vqeval_sp_ptnsel[] = {{"304", 91}, End};
const VqeValRow vqeval_autoload_start[] = {{"none", 0}, {"true", 1}, {"false", 2}, End};

const VqeValTable VqeValue_tbls[] = {
    {"vqeval_onoff", vqeval_onoff},
    {"vqeval_bkgdfill", vqeval_bkgdfill},
    {"vqeval_freezedelegation", vqeval_freezedelegation},
    {"vqeval_freezevideotiming", vqeval_freezevideotiming},
    {"vqeval_freezekeytiming", vqeval_freezekeytiming},
    {"vqeval_trailpriority", vqeval_trailpriority},
    {"vqeval_trailsource", vqeval_trailsource},
    {"vqeval_combineorder", vqeval_combineorder},
    {"vqeval_combinepriority", vqeval_combinepriority},
    {"vqeval_lightsource", vqeval_lightsource},
    {"vqeval_shadesource", vqeval_shadesource},
    {"vqeval_sepiasource", vqeval_sepiasource},
    {"vqeval_fillsource", vqeval_fillsource},
    {"vqeval_frontkeymode", vqeval_frontkeymode},
    {"vqeval_backkeymode", vqeval_backkeymode},
    {"vqeval_lightpattern", vqeval_lightpattern},
    {"vqeval_nonlinearpushbutton", vqeval_nonlinearpushbutton},
    {"vqeval_nonlinearstatus", vqeval_nonlinearstatus},
    {"vqeval_nonlinearformsel", vqeval_nonlinearformsel},
    {"vqeval_nonlinearptnsel", vqeval_nonlinearptnsel},
    {"vqeval_Meltformsel", vqeval_Meltformsel},
    {"vqeval_wavemodesel", vqeval_wavemodesel},
    {"vqeval_ripplemodesel", vqeval_ripplemodesel},
    {"vqeval_lensmodesel", vqeval_lensmodesel},
    {"vqeval_Explosionmodesel", vqeval_Explosionmodesel},
    {"vqeval_pturnsplitmodesel", vqeval_pturnsplitmodesel},
    {"vqeval_pturnbkvidsel", vqeval_pturnbkvidsel},
    {"vqeval_RollBkVidsel", vqeval_RollBkVidsel},
    {"vqeval_blindmodesel", vqeval_blindmodesel},
    {"vqeval_Splitmodesel", vqeval_Splitmodesel},
    {"vqeval_MeltDirsel", vqeval_MeltDirsel},
    {"vqeval_reset", vqeval_reset},
    {"vqeval_resume", vqeval_resume},
    {"vqeval_startup", vqeval_startup},
    {"vqeval_store", vqeval_store},
    {"vqeval_js_pathtype", vqeval_js_pathtype},
    {"vqeval_js_Vqepathtype", vqeval_js_Vqepathtype},
    {"vqeval_js_Vqepathtype_nospline", vqeval_js_Vqepathtype_nospline},
    {"vqeval_as_pathtype", vqeval_as_pathtype},
    {"vqeval_as_Vqepathtype", vqeval_as_Vqepathtype},
    {"vqeval_pb_pathtype_Xpt", vqeval_pb_pathtype_Xpt},
    {"vqeval_referenceinput", vqeval_referenceinput},
    {"vqeval_3dmode", vqeval_3dmode},
    {"vqeval_fieldframemodevideo", vqeval_fieldframemodevideo},
    {"vqeval_fieldframemodekey", vqeval_fieldframemodekey},
    {"vqeval_adaptivemode", vqeval_adaptivemode},
    {"vqeval_interpolationmode", vqeval_interpolationmode},
    {"vqeval_filtermode", vqeval_filtermode},
    {"vqeval_shadowsource", vqeval_shadowsource},
    {"vqeval_brickmode", vqeval_brickmode},
    {"vqeval_brickrotation", vqeval_brickrotation},
    {"vqeval_editorenable", vqeval_editorenable},
    {"vqeval_gpienable", vqeval_gpienable},
    {"vqeval_editorprotocol", vqeval_editorprotocol},
    {"vqeval_editorportassignmode", vqeval_editorportassignmode},
    {"vqeval_gpiintrriger", vqeval_gpiintrriger},
    {"vqeval_gpiouttrriger", vqeval_gpiouttrriger},
    {"vqeval_gpioutaction", vqeval_gpioutaction},
    {"vqeval_edgemode", vqeval_edgemode},
    {"vqeval_decayfrztiming", vqeval_decayfrztiming},
    {"vqeval_decaymixmode", vqeval_decaymixmode},
    {"vqeval_defocusmode", vqeval_defocusmode},
    {"vqeval_blurmode", vqeval_blurmode},
    {"vqeval_monitoroutput", vqeval_monitoroutput},
    {"vqeval_cnrpinmarkerselect", vqeval_cnrpinmarkerselect},
    {"vqeval_keyborderfillmode", vqeval_keyborderfillmode},
    {"vqeval_sketchmode", vqeval_sketchmode},
    {"vqeval_canvastype", vqeval_canvastype},
    {"vqeval_chromatype", vqeval_chromatype},
    {"vqeval_metalmode", vqeval_metalmode},
    {"vqeval_artedgesource", vqeval_artedgesource},
    {"vqeval_flxshdwmode", vqeval_flxshdwmode},
    {"vqeval_surfaceselect", vqeval_surfaceselect},
    {"vqeval_surfaceaxis", vqeval_surfaceaxis},
    {"vqeval_spotmode", vqeval_spotmode},
    {"vqeval_areaselect", vqeval_areaselect},
    {"vqeval_fillblendingmode", vqeval_fillblendingmode},
    {"vqeval_axisselect", vqeval_axisselect},
    {"vqeval_shapepatternsel", vqeval_shapepatternsel},
    {"vqeval_combineproc", vqeval_combineproc},
    {"vqeval_bardiffmode", vqeval_bardiffmode},
    {"vqeval_cmixptnsel", vqeval_cmixptnsel},
    {"vqeval_inverttype", vqeval_inverttype},
    {"vqeval_actualproc", vqeval_actualproc},
    {"vqeval_antimoiremode", vqeval_antimoiremode},
    {"vqeval_InvertCropProcess", vqeval_InvertCropProcess},
    {"vqeval_tbccenter", vqeval_tbccenter},
    {"vqeval_sp_ptnsel", vqeval_sp_ptnsel},
    {"vqeval_autoload_start", vqeval_autoload_start},
};
const int VqeValue_tblcount = static_cast<int>(sizeof VqeValue_tbls / sizeof VqeValue_tbls[0]);

const VqeValRow *vqe_value_table(const char *name)
{
    if (name == nullptr)
        return nullptr;
    for (const VqeValTable &t : VqeValue_tbls)
        if (strcmp(t.name, name) == 0)
            return t.rows;
    return nullptr;
}

int vqe_value_code(const VqeValRow *rows, const char *text, int32_t *code)
{
    if (rows == nullptr || text == nullptr)
        return -1;
    for (const VqeValRow *r = rows; r->text != nullptr; r++)
        if (strcmp(r->text, text) == 0) {
            if (code != nullptr)
                *code = r->code;
            return 0;
        }
    return -1;
}

const char *vqe_value_text(const VqeValRow *rows, int32_t code)
{
    if (rows == nullptr)
        return nullptr;
    for (const VqeValRow *r = rows; r->text != nullptr; r++)
        if (r->code == code)
            return r->text;
    return nullptr;
}
