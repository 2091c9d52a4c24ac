// The Non Linear branch of the effects-processor menu tree: the pattern
// selection, one table of parameters per pattern and corner pinning.
//
// The pattern tables reuse the item numbers 161-164 (cmd1 50 and 52) and
// 224-243 (cmd1 80) for different parameters: which parameter an item is
// depends on the pattern the processor has selected. Tables that hold the
// same rows under two patterns are kept once.
#include "varnix/menutree/vqe/vqe_tree.h"
#include "varnix/menutree/tree_rows.h"

using namespace vqetree;

namespace {

// ---- Wave and Mosaic Glass -----------------------------------------------

const CmdString_t WaveModeHV_tbl[] = {
    S("Amp H", 80, 224, 76),
    S("Freq H", 80, 226, 76),
    S("Offset H", 80, 228, 57),
    S("Speed H", 80, 230, 56),
    S("Amp V", 80, 225, 76),
    S("Freq V", 80, 227, 76),
    S("Offset V", 80, 229, 57),
    S("Speed V", 80, 231, 56),
    S("Slant", 80, 232, 63),
    KTR_ROW_END,
};
const CmdString_t WaveModeSize_tbl[] = {
    S("Amp H", 80, 224, 76),
    S("Freq H", 80, 226, 76),
    S("Offset H", 80, 228, 57),
    S("Speed H", 80, 230, 56),
    S("Slant", 80, 232, 63),
    KTR_ROW_END,
};
const CmdString_t WaveMode_tbl[] = {ktr_row_node("H&V", 0, WaveModeHV_tbl), ktr_row_node("Size", 0, WaveModeSize_tbl), KTR_ROW_END};
const CmdString_t WaveForm_tbl[] = {B("Form H", 52, 162), B("Form V", 52, 163), B("Form", 52, 162), KTR_ROW_END};
const CmdString_t WaveRandom_tbl[] = {
    Sx("Random All", 80, 0, vqe_enc_wave_random_all, 76),
    S("Random H", 80, 233, 76),
    S("Random V", 80, 234, 76),
    S("Random", 80, 233, 76),
    KTR_ROW_END,
};
// Range and Range Envelope of Wave and of Mosaic Glass.
const CmdString_t WaveRange_tbl[] = {
    S("Size H", 80, 235, 76), S("Offset H", 80, 237, 58), S("Size V", 80, 236, 76),
    S("Offset V", 80, 238, 58), S("Size", 80, 235, 76), S("Offset", 80, 237, 58), KTR_ROW_END};
const CmdString_t WaveRangeEnvelope_tbl[] = {
    S("Envelope H", 80, 239, 76), S("Envelope V", 80, 240, 76), S("Envelope", 80, 239, 76), KTR_ROW_END};

const CmdString_t TypeWave_tbl[] = {
    ktr_row_value("Wave"),
    B("Mode", 52, 161, WaveMode_tbl),
    B("Lock", 50, 161),
    ktr_row_node("Form", 0, WaveForm_tbl, M_ALL),
    B("Random", 50, 162, WaveRandom_tbl),
    B("Range", 50, 163, WaveRange_tbl),
    B("Range Envelope", 50, 166, WaveRangeEnvelope_tbl),
    B("Range Rev H", 50, 164),
    B("Range Rev V", 50, 165),
    KTR_ROW_END,
};

const CmdString_t MosaicGlassForm_tbl[] = {
    B("Form H", 52, 161), B("Form V", 52, 162), B("Form", 52, 161), KTR_ROW_END};
const CmdString_t MosaicGlassRandom_tbl[] = {
    Sx("Random All", 80, 0, vqe_enc_mosaicglass_random_all, 76),
    S("Random H", 80, 233, 76),
    S("Random V", 80, 234, 76),
    S("Random", 80, 233, 76),
    KTR_ROW_END,
};
const CmdString_t TypeMosaicGlass_tbl[] = {
    ktr_row_node("Mosaic Glass", 0, WaveModeHV_tbl),
    B("Lock", 50, 161),
    ktr_row_node("Form", 0, MosaicGlassForm_tbl, M_ALL),
    B("Random", 50, 162, MosaicGlassRandom_tbl),
    B("Range", 50, 163, WaveRange_tbl),
    B("Range Envelope", 50, 166, WaveRangeEnvelope_tbl),
    B("Range Rev H", 50, 164),
    B("Range Rev V", 50, 165),
    KTR_ROW_END,
};

// ---- Flag and Twist ------------------------------------------------------

const CmdString_t FlagFlag_tbl[] = {
    S("Amp", 80, 224, 76), S("Freq", 80, 225, 76), S("Offset", 80, 226, 57), S("Speed", 80, 227, 56),
    S("Slant", 80, 228, 63), KTR_ROW_END};
const CmdString_t FlagForm_tbl[] = {B("Form", 52, 161), KTR_ROW_END};
const CmdString_t FlagRandom_tbl[] = {S("Random", 80, 229, 76), KTR_ROW_END};
const CmdString_t FlagRange_tbl[] = {S("Size", 80, 230, 76), S("Offset", 80, 231, 58), KTR_ROW_END};
const CmdString_t FlagRangeEnvelope_tbl[] = {S("Envelope", 80, 232, 76), KTR_ROW_END};
const CmdString_t TypeFlag_tbl[] = {
    ktr_row_node("Flag", 0, FlagFlag_tbl),
    B("Lock", 50, 161),
    ktr_row_node("Form", 0, FlagForm_tbl, M_ALL),
    B("Random", 50, 162, FlagRandom_tbl),
    B("Range", 50, 163, FlagRange_tbl),
    B("Range Envelope", 50, 165, FlagRangeEnvelope_tbl),
    B("Range Rev", 50, 164),
    KTR_ROW_END,
};

const CmdString_t TwistTwist_tbl[] = {
    S("Amp H", 80, 225, 76),
    S("Offset H", 80, 228, 56),
    S("Slant", 80, 230, 63),
    S("Amp V", 80, 224, 76),
    S("Freq V", 80, 226, 76),
    S("Offset V", 80, 227, 57),
    S("Speed V", 80, 229, 56),
    KTR_ROW_END,
};
const CmdString_t TwistForm_tbl[] = {B("Form H", 52, 162), B("Form V", 52, 161), KTR_ROW_END};
const CmdString_t TypeTwist_tbl[] = {
    ktr_row_node("Twist", 0, TwistTwist_tbl), B("Lock", 50, 161), ktr_row_node("Form", 0, TwistForm_tbl, M_ALL), KTR_ROW_END};

// ---- Ripple --------------------------------------------------------------

const CmdString_t RippleModeRadial_tbl[] = {
    S("Amp R", 80, 224, 76), S("Freq R", 80, 226, 76), S("Offset R", 80, 228, 58), S("Speed R", 80, 230, 56),
    S("Amp A", 80, 225, 76), KTR_ROW_END};
const CmdString_t RippleModeAngular_tbl[] = {
    S("Amp A", 80, 225, 76), S("Freq A", 80, 227, 76), S("Offset A", 80, 229, 63), S("Speed A", 80, 231, 56),
    S("Amp R", 80, 224, 76), KTR_ROW_END};
const CmdString_t RippleModeBoth_tbl[] = {
    S("Amp R", 80, 224, 76), S("Freq R", 80, 226, 76), S("Offset R", 80, 228, 58), S("Speed R", 80, 230, 56),
    S("Amp A", 80, 225, 76), S("Freq A", 80, 227, 76), S("Offset A", 80, 229, 63), S("Speed A", 80, 231, 56),
    KTR_ROW_END};
const CmdString_t RippleModeShape_tbl[] = {
    S("Amp R", 80, 224, 76), S("Freq R", 80, 226, 76), S("Offset R", 80, 228, 58), S("Speed R", 80, 230, 56),
    B("Shape", 52, 164),     S("Aspect", 80, 234, 76), S("Angle", 80, 235, 63),    KTR_ROW_END};
const CmdString_t RippleMode_tbl[] = {
    ktr_row_node("Radial", 0, RippleModeRadial_tbl),
    ktr_row_node("Angular", 0, RippleModeAngular_tbl),
    ktr_row_node("Both", 0, RippleModeBoth_tbl),
    ktr_row_node("Shape", 0, RippleModeShape_tbl, M_ALL),
    KTR_ROW_END,
};
const CmdString_t RippleForm_tbl[] = {B("Form R", 52, 162), B("Form A", 52, 163), B("Form", 52, 162), KTR_ROW_END};
const CmdString_t RippleRandom_tbl[] = {
    Sx("Random All", 80, 0, vqe_enc_ripple_random_all, 76),
    S("Random R", 80, 236, 76),
    S("Random A", 80, 237, 76),
    S("Random", 80, 236, 76),
    KTR_ROW_END,
};
const CmdString_t RipplePosition_tbl[] = {S("H", 80, 232, 58), S("V", 80, 233, 103), KTR_ROW_END};
const CmdString_t RippleRange_tbl[] = {
    S("Size R", 80, 238, 76), S("Offset R", 80, 240, 58), S("Size A", 80, 239, 76),
    S("Offset A", 80, 241, 63), S("Size", 80, 238, 76), S("Offset", 80, 240, 58), KTR_ROW_END};
const CmdString_t RippleRangeEnvelope_tbl[] = {
    S("Envelope R", 80, 242, 76), S("Envelope A", 80, 243, 76), S("Envelope", 80, 242, 76), KTR_ROW_END};
const CmdString_t TypeRipple_tbl[] = {
    ktr_row_value("Ripple"),
    B("Mode", 52, 161, RippleMode_tbl, M_ALL),
    B("Lock", 50, 161),
    ktr_row_node("Form", 0, RippleForm_tbl, M_ALL),
    B("Random", 50, 163, RippleRandom_tbl),
    B("Plus Only", 50, 162),
    ktr_row_node("Position", 0, RipplePosition_tbl),
    B("Range", 50, 164, RippleRange_tbl),
    B("Range Envelope", 50, 167, RippleRangeEnvelope_tbl),
    B("Range Rev R", 50, 165),
    B("Range Rev A", 50, 166),
    KTR_ROW_END,
};

// ---- Rings, Broken Glass, Flying Bars, Blind ------------------------------

// Pixel, Position, Transition and Partition of Rings and of Broken Glass.
const CmdString_t RingsPixel_tbl[] = {S("Density", 80, 232, 76), S("Random", 80, 233, 76), KTR_ROW_END};
const CmdString_t RingsPosition_tbl[] = {S("H", 80, 230, 102), S("V", 80, 231, 104), KTR_ROW_END};
const CmdString_t RingsTransition_tbl[] = {
    S("Transition", 80, 224, 76), S("Random", 80, 225, 76), S("Spiral", 80, 226, 67), KTR_ROW_END};
// Partition of Rings, Broken Glass and Flying Bars.
const CmdString_t RingsPartition_tbl[] = {
    S("Width", 80, 227, 76), S("Random", 80, 228, 76), S("Angle", 80, 229, 63), KTR_ROW_END};
const CmdString_t TypeRings_tbl[] = {
    B("Pixel", 50, 161, RingsPixel_tbl),
    ktr_row_node("Position", 0, RingsPosition_tbl),
    ktr_row_node("Transition", 0, RingsTransition_tbl),
    ktr_row_node("Partition", 0, RingsPartition_tbl),
    KTR_ROW_END,
};
const CmdString_t TypeBrokenGlass_tbl[] = {
    B("Pixel", 50, 161, RingsPixel_tbl),
    ktr_row_node("Position", 0, RingsPosition_tbl),
    ktr_row_node("Transition", 0, RingsTransition_tbl),
    ktr_row_node("Partition", 0, RingsPartition_tbl),
    B("Direction", 50, 162),
    KTR_ROW_END,
};

const CmdString_t FlyingBarsTransition_tbl[] = {
    S("Transition", 80, 224, 76), S("Random", 80, 225, 76), S("Angle", 80, 226, 63), KTR_ROW_END};
const CmdString_t TypeFlyingBars_tbl[] = {
    ktr_row_node("Transition", 0, FlyingBarsTransition_tbl), ktr_row_node("Partition", 0, RingsPartition_tbl), KTR_ROW_END};

const CmdString_t BlindPosition_tbl[] = {S("H", 80, 231, 58), S("V", 80, 232, 103), KTR_ROW_END};
const CmdString_t BlindTransition_tbl[] = {S("Rotation", 80, 224, 63), S("Perspective", 80, 225, 76), KTR_ROW_END};
const CmdString_t BlindPartition_tbl[] = {
    S("Width", 80, 226, 76), S("Offset", 80, 227, 102), S("Angle", 80, 228, 63), S("No", 80, 229, 76),
    S("Phase", 80, 230, 63), KTR_ROW_END};
const CmdString_t TypeBlind_tbl[] = {
    B("Mode", 52, 161),
    ktr_row_node("Position", 0, BlindPosition_tbl),
    ktr_row_node("Transition", 0, BlindTransition_tbl),
    ktr_row_node("Partition", 0, BlindPartition_tbl),
    KTR_ROW_END,
};

// ---- Split, Split Slide, Mirror, Multi Mirror, Kaleidoscope ---------------

const CmdString_t SplitModeSingle_tbl[] = {
    Sx("Transition H", 80, 0, vqe_enc_type_mode_transitionh, 56),
    Sx("Transition V", 80, 0, vqe_enc_type_mode_transitionv, 56),
    S("Left", 80, 224, 56),
    S("Top", 80, 225, 56),
    S("Right", 80, 235, 56),
    S("Bottom", 80, 236, 56),
    KTR_ROW_END,
};
const CmdString_t SplitMode_tbl[] = {
    ktr_row_node("Single", 0, SplitModeSingle_tbl), ktr_row_node("Double", 0, SplitModeSingle_tbl), KTR_ROW_END};
const CmdString_t SplitPosition_tbl[] = {S("H", 80, 226, 60), S("V", 80, 227, 105), KTR_ROW_END};
const CmdString_t TypeSplit_tbl[] = {B("Mode", 52, 161, SplitMode_tbl), ktr_row_node("Position", 0, SplitPosition_tbl), KTR_ROW_END};

const CmdString_t SplitSlideSplitSlide_tbl[] = {
    S("Transition H", 80, 224, 56),
    S("Random H", 80, 226, 76),
    S("Skew H", 80, 228, 76),
    S("Width H", 80, 230, 76),
    S("Transition V", 80, 225, 56),
    S("Random V", 80, 227, 76),
    S("Skew V", 80, 229, 76),
    S("Width V", 80, 231, 76),
    S("Angle", 80, 234, 63),
    KTR_ROW_END,
};
const CmdString_t SplitSlidePosition_tbl[] = {S("H", 80, 232, 102), S("V", 80, 233, 102), KTR_ROW_END};
const CmdString_t TypeSplitSlide_tbl[] = {
    ktr_row_node("Split Slide", 0, SplitSlideSplitSlide_tbl), ktr_row_node("Position", 0, SplitSlidePosition_tbl), KTR_ROW_END};

const CmdString_t MirrorPosition_tbl[] = {S("H", 80, 224, 58), S("V", 80, 225, 101), KTR_ROW_END};
const CmdString_t TypeMirror_tbl[] = {
    ktr_row_node("Position", 0, MirrorPosition_tbl),
    B("Left to Right", 50, 161),
    B("Right to Left", 50, 162),
    B("Top to Bottom", 50, 163),
    B("Bottom to Top", 50, 164),
    KTR_ROW_END,
};

const CmdString_t MultiMirrorMultiMirror_tbl[] = {
    S("Interval H", 80, 225, 83), S("Offset H", 80, 227, 60), S("Interval V", 80, 226, 83),
    S("Offset V", 80, 228, 60),   S("Angle", 80, 224, 63),    KTR_ROW_END};
const CmdString_t MultiMirrorPosition_tbl[] = {S("H", 80, 229, 60), S("V", 80, 230, 60), KTR_ROW_END};
const CmdString_t TypeMultiMirror_tbl[] = {
    ktr_row_node("Multi Mirror", 0, MultiMirrorMultiMirror_tbl), ktr_row_node("Position", 0, MultiMirrorPosition_tbl),
        KTR_ROW_END};

const CmdString_t KaleidoscopeKaleidoscope_tbl[] = {
    S("Number", 80, 224, 76), S("Phase", 80, 225, 63), S("Offset H", 80, 226, 60), S("Offset V", 80, 227, 105),
    KTR_ROW_END};
const CmdString_t KaleidoscopePosition_tbl[] = {S("H", 80, 228, 60), S("V", 80, 229, 105), KTR_ROW_END};
const CmdString_t TypeKaleidoscope_tbl[] = {
    ktr_row_node("Kaleidoscope", 0, KaleidoscopeKaleidoscope_tbl),
    ktr_row_node("Position", 0, KaleidoscopePosition_tbl),
    B("Cyclic", 50, 161),
    B("Mirror H", 50, 162),
    B("Mirror V", 50, 163),
    KTR_ROW_END,
};

// ---- Lens, Circle, Panorama ----------------------------------------------

const CmdString_t LensPosition_tbl[] = {S("H", 80, 230, 102), S("V", 80, 231, 107), KTR_ROW_END};
const CmdString_t LensModeCircle_tbl[] = {
    S("Magnify H", 80, 224, 56), S("Curve H", 80, 225, 56), S("Size H", 80, 226, 76), S("Angle", 80, 233, 63),
    S("Aspect", 80, 232, 56), KTR_ROW_END};
const CmdString_t LensModeBar_tbl[] = {
    S("Magnify H", 80, 224, 56), S("Curve H", 80, 225, 56), S("Size H", 80, 226, 76), S("Angle", 80, 233, 63),
    KTR_ROW_END};
const CmdString_t LensModeCross_tbl[] = {
    S("Magnify H", 80, 224, 56), S("Curve H", 80, 225, 56), S("Size H", 80, 226, 76),
    S("Magnify V", 80, 227, 56), S("Curve V", 80, 228, 56), S("Size V", 80, 229, 76), KTR_ROW_END};
const CmdString_t LensMode_tbl[] = {
    ktr_row_node("Circle", 0, LensModeCircle_tbl),
    ktr_row_node("Rectangle", 0, LensModeCircle_tbl),
    ktr_row_node("Star", 0, LensModeCircle_tbl),
    ktr_row_node("Heart", 0, LensModeCircle_tbl),
    ktr_row_node("Bar", 0, LensModeBar_tbl),
    ktr_row_node("Cross", 0, LensModeCross_tbl),
    KTR_ROW_END,
};
const CmdString_t TypeLens_tbl[] = {
    ktr_row_value("Lens"),
    B("Lens Only", 50, 161),
    ktr_row_node("Position", 0, LensPosition_tbl),
    B("Mode", 52, 161, LensMode_tbl),
    KTR_ROW_END,
};

const CmdString_t CircleCircle_tbl[] = {S("Radius", 80, 224, 76), KTR_ROW_END};
const CmdString_t TypeCircle_tbl[] = {B("Mod V", 50, 161), ktr_row_node("Circle", 0, CircleCircle_tbl), KTR_ROW_END};

const CmdString_t PanoramaPanorama_tbl[] = {
    S("Curve H", 80, 224, 76), S("Curve V", 80, 225, 76), S("Position H", 80, 226, 60),
    S("Position V", 80, 227, 105), KTR_ROW_END};
const CmdString_t TypePanorama_tbl[] = {ktr_row_node("Panorama", 0, PanoramaPanorama_tbl), KTR_ROW_END};

// ---- Page Turn, Roll, Cylinder, Sphere -----------------------------------

const CmdString_t PageTurnPageTurn_tbl[] = {
    S("Radius", 80, 224, 76), S("Offset", 80, 225, 56), S("Angle", 80, 226, 63), KTR_ROW_END};
const CmdString_t PageTurnBackVideoFlat_tbl[] = {
    S("Luminance", 88, 48, 56), S("Luminace", 88, 48, 56), S("Saturation", 88, 49, 56), S("Hue", 88, 50, 81),
    S("Speed", 88, 51, 61),     KTR_ROW_END};
// Back Video of Page Turn, Roll, Cylinder and Sphere.
const CmdString_t PageTurnBackVideo_tbl[] = {
    ktr_row_node("Flat", 0, PageTurnBackVideoFlat_tbl), ktr_row_node("Hue Rotation", 0, PageTurnBackVideoFlat_tbl),
        KTR_ROW_END};
const CmdString_t TypePageTurn_tbl[] = {
    ktr_row_node("Page Turn", 0, PageTurnPageTurn_tbl),
    B("Split Mode", 52, 162),
    B("Overlap Combine", 50, 161),
    B("Back Video", 52, 161, PageTurnBackVideo_tbl),
    KTR_ROW_END,
};
const CmdString_t TypeRoll_tbl[] = {
    ktr_row_node("Roll", 0, PageTurnPageTurn_tbl),
    B("Split Mode", 52, 162),
    B("Overlap Combine", 50, 161),
    B("Back Video", 52, 161, PageTurnBackVideo_tbl),
    KTR_ROW_END,
};

const CmdString_t CylinderCylinder_tbl[] = {
    S("Radius", 80, 224, 76), S("MinR", 80, 225, 76), S("Offset", 80, 226, 56), KTR_ROW_END};
const CmdString_t TypeCylinder_tbl[] = {
    ktr_row_node("Cylinder", 0, CylinderCylinder_tbl),
    B("Overlap Combine", 50, 161),
    B("Back Video", 52, 161, PageTurnBackVideo_tbl),
    KTR_ROW_END,
};
const CmdString_t TypeSphere_tbl[] = {
    ktr_row_node("Sphere", 0, CylinderCylinder_tbl),
    B("Overlap Combine", 50, 161),
    B("Back Video", 52, 161, PageTurnBackVideo_tbl),
    KTR_ROW_END,
};

// ---- Explosion, Swirl, Melt, Character Trail ------------------------------

const CmdString_t ExplosionPixel_tbl[] = {S("Density", 80, 231, 76), S("Random", 80, 232, 76), KTR_ROW_END};
const CmdString_t ExplosionPosition_tbl[] = {S("H", 80, 229, 102), S("V", 80, 230, 104), KTR_ROW_END};
const CmdString_t ExplosionModeCircle_tbl[] = {
    S("Transition", 80, 224, 76), S("Curve", 80, 225, 76), S("Spiral", 80, 226, 56), S("Aspect", 80, 227, 56),
    S("Angle", 80, 228, 63),      KTR_ROW_END};
const CmdString_t ExplosionMode_tbl[] = {
    ktr_row_node("Circle", 0, ExplosionModeCircle_tbl),
    ktr_row_node("Rectangle", 0, ExplosionModeCircle_tbl),
    ktr_row_node("Star", 0, ExplosionModeCircle_tbl),
    ktr_row_node("Heart", 0, ExplosionModeCircle_tbl),
    ktr_row_node("Ellipse", 0, ExplosionModeCircle_tbl),
    KTR_ROW_END,
};
const CmdString_t TypeExplosion_tbl[] = {
    B("Pixel", 50, 161, ExplosionPixel_tbl),
    ktr_row_node("Position", 0, ExplosionPosition_tbl),
    B("Mode", 52, 161, ExplosionMode_tbl),
    KTR_ROW_END,
};

const CmdString_t SwirlSwirl_tbl[] = {
    S("Transition", 80, 224, 76), S("Center", 80, 225, 63), S("Outer", 80, 226, 63), S("Area", 80, 227, 76), KTR_ROW_END};
const CmdString_t SwirlPixel_tbl[] = {S("Density", 80, 230, 76), S("Random", 80, 231, 76), KTR_ROW_END};
const CmdString_t SwirlPosition_tbl[] = {S("H", 80, 228, 58), S("V", 80, 229, 103), KTR_ROW_END};
const CmdString_t TypeSwirl_tbl[] = {
    ktr_row_node("Swirl", 0, SwirlSwirl_tbl),
    B("Pixel", 50, 161, SwirlPixel_tbl),
    ktr_row_node("Position", 0, SwirlPosition_tbl),
    KTR_ROW_END,
};

const CmdString_t MeltPixel_tbl[] = {S("Density", 80, 232, 76), S("Random", 80, 233, 76), KTR_ROW_END};
const CmdString_t MeltTransition_tbl[] = {
    S("Trans", 80, 224, 76), S("Curve", 80, 225, 76), S("Random", 80, 226, 76), KTR_ROW_END};
const CmdString_t MeltBorder_tbl[] = {
    S("Amp", 80, 227, 76), S("Freq", 80, 228, 76), S("Offset", 80, 229, 57), S("Speed", 80, 230, 56),
    S("Slant", 80, 231, 56), KTR_ROW_END};
const CmdString_t TypeMelt_tbl[] = {
    B("Direction", 52, 161),
    B("Pixel", 50, 162, MeltPixel_tbl),
    B("Lock", 50, 161),
    B("Form", 52, 162),
    ktr_row_node("Transition", 0, MeltTransition_tbl),
    ktr_row_node("Border", 0, MeltBorder_tbl),
    KTR_ROW_END,
};

const CmdString_t CharacterTrailCharacterTrail_tbl[] = {
    S("Transition", 80, 224, 58), S("Expand", 80, 225, 76), S("Trans Angle", 80, 226, 63),
    S("Trail Angle", 80, 227, 56), KTR_ROW_END};
const CmdString_t CharacterTrailPixel_tbl[] = {S("Density", 80, 228, 76), S("Random", 80, 229, 76), KTR_ROW_END};
const CmdString_t TypeCharacterTrail_tbl[] = {
    ktr_row_node("Character Trail", 0, CharacterTrailCharacterTrail_tbl), B("Pixel", 50, 161,
        CharacterTrailPixel_tbl), KTR_ROW_END};

// ---- the pattern table ----------------------------------------------------

// A pattern row: an 8-bit row without item numbers that opens the
// pattern's parameters.
constexpr CmdString_t pattern(const char *name, const CmdString_t *child, uint16_t m = M_ALL)
{
    return B(name, 0, 0, child, m);
}

const CmdString_t NonLinearType_tbl[] = {
    pattern("Wave", TypeWave_tbl),
    pattern("Mosaic Glass", TypeMosaicGlass_tbl),
    pattern("Flag", TypeFlag_tbl),
    pattern("Twist", TypeTwist_tbl),
    pattern("Ripple", TypeRipple_tbl),
    pattern("Rings", TypeRings_tbl),
    pattern("Broken Glass", TypeBrokenGlass_tbl),
    pattern("Flying Bars", TypeFlyingBars_tbl, 0),
    pattern("Blind", TypeBlind_tbl),
    pattern("Split", TypeSplit_tbl),
    pattern("Split Slide", TypeSplitSlide_tbl, 0),
    pattern("Mirror", TypeMirror_tbl),
    pattern("Multi Mirror", TypeMultiMirror_tbl, 0),
    pattern("Kaleidoscope", TypeKaleidoscope_tbl),
    pattern("Lens", TypeLens_tbl),
    pattern("Circle", TypeCircle_tbl),
    pattern("Panorama", TypePanorama_tbl, 0),
    pattern("Page Turn", TypePageTurn_tbl),
    pattern("Roll", TypeRoll_tbl),
    pattern("Cylinder", TypeCylinder_tbl),
    pattern("Sphere", TypeSphere_tbl),
    pattern("Explosion", TypeExplosion_tbl),
    pattern("Swirl", TypeSwirl_tbl),
    pattern("Melt", TypeMelt_tbl),
    pattern("Character Trail", TypeCharacterTrail_tbl),
    KTR_ROW_END,
};

// ---- Corner Pinning ------------------------------------------------------

const CmdString_t CornerMarkerSelect_tbl[] = {
    Sx("AllPosX", 80, 0, vqe_enc_short_cornpin_allposx, 58),
    Sx("AllPosY", 80, 0, vqe_enc_short_cornpin_allposy, 59),
    S("TopLeftPosX", 80, 528, 58),
    S("TopLeftPosY", 80, 529, 59),
    S("TopRightPosX", 80, 530, 58),
    S("TopRightPosY", 80, 531, 59),
    S("BottomLeftPosX", 80, 532, 58),
    S("BottomLeftPosY", 80, 533, 59),
    S("BottomRightPosX", 80, 534, 58),
    S("BottomRightPosY", 80, 535, 59),
    KTR_ROW_END,
};
// "Corner Marker Select" carries no initial-read targets (flags word 0xFFFF).
const CmdString_t CornerPinningCornerPinning_tbl[] = {
    ktr_row("Corner Marker Select", 0, 18, 177, CornerMarkerSelect_tbl, vqe_enc_byte_std, vqe_dec_byte_std, -1, 0, 0),
    KTR_ROW_END,
};
const CmdString_t CornerPinningVideoThrough_tbl[] = {S("Density", 21, 176, 76), KTR_ROW_END};
const CmdString_t CornerPinningZoomEnable_tbl[] = {S("Zoom", 21, 177, 82), KTR_ROW_END};
const CmdString_t NonLinearCornerPinning_tbl[] = {
    B("Corner Pinning", 50, 272, CornerPinningCornerPinning_tbl),
    ktr_row_leaf("Reset Corner", 0, 112, 104, vqe_enc_reset_corner, nullptr),
    B("Crop Link", 50, 273),
    B("Corner Marker", 18, 176),
    B("Video Through", 18, 178, CornerPinningVideoThrough_tbl),
    B("Zoom Enable", 18, 179, CornerPinningZoomEnable_tbl),
    KTR_ROW_END,
};

} // namespace

const CmdString_t VqeNonLinear_tbl[] = {
    ktr_row("Type", 0, 160, 0, NonLinearType_tbl, vqe_enc_nonlinear, vqe_dec_nonlinear, 0, M_ALL, M_ALL),
    ktr_row("Non Linear", 0, 160, 0, NonLinearType_tbl, vqe_enc_nonlinear, vqe_dec_nonlinear, 0, M_ALL, M_ALL),
    ktr_row("Corner Pinning", 0, 0, 0, NonLinearCornerPinning_tbl, nullptr, nullptr, 0, M_ALL, M_ALL),
    KTR_ROW_END,
};
