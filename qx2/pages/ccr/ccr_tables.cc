// The colour corrector pages as tables: tab bars, button tables, knob sets
// and the mask pattern selector. Templates beginning "~" take the shown
// page's path, so every table serves CCR1 and CCR2 alike.
#include "qx2/objects/hfvf.h"
#include "qx2/objects/nb_registry.h"
#include "qx2/pages/ccr/ccr.h"
#include "qx2/pages/vqe/vqe_pages.h"

namespace {

// Buttons stand on the menu's grid like those of the effects-processor
// pages: vqe_bt places them by id.
intptr_t knobs(const KnobDef *table) { return reinterpret_cast<intptr_t>(table); }

// Knob-set codes that choose the set by state: the Box or Pattern set of
// mask 1 and 2, the Tint or Color Modify set of the Dark, Mid and Bright
// bands.
constexpr intptr_t kMask1 = 60, kMask2 = 61, kDark = 62, kMid = 63, kBright = 64;

// The button tables put a button's own command first and strings like this behind it, each naming
// a state by path and value. This one names the shown corrector being switched off and stands on
// nearly every button, but not on the CCR switch itself, which must be able to turn it on again.
constexpr const char *kCcrOff = "~@CCR@CCR#false";
constexpr const char *kPrimOff = "~@Primary CCR@Primary CCR#false";
// The path says "2nd CCR", as the commands do; only the page name is spelled "Secondary CCR".
constexpr const char *k2ndOff = "~@2nd CCR@2nd CCR#false";
constexpr const char *kLumOff = "~@Lum Proc@Lum Proc#false";
// Names the Spot CCR being off. The outer process, the sample mark, key adjust, window and mask
// buttons carry it; the output process does not, as it depends on the corrector switch alone.
constexpr const char *kSpotOff = "~@Spot CCR@Spot CCR#false";
constexpr const char *kRgbOff = "~@RGB Clip@RGB Clip#false";
constexpr const char *kYuvOff = "~@YUV Clip@YUV Clip#false";
// Used by the wide models' tables only, where the masks have an on/off switch of their own at
// button 49.
constexpr const char *kMaskOff = "~@Mask#false";
// Ends in "#" with no value, so it names the source setting without asking for a particular one.
// The mask buttons carry it beside the kMask1 and kMask2 codes, whose knob set depends on whether
// that source is Box or Pattern.
constexpr const char *kM1Src = "~@Mask 1 Adjust@Mask Source#";
constexpr const char *kM2Src = "~@Mask 2 Adjust@Mask Source#";

// Closes every knob set; the ID of -1 sets it apart from real knobs, which count from 1.
constexpr KnobDef kEnd = {-1, nullptr, 0, 0, 0, nullptr, 0};
// K is the ordinary knob. K10 differs in its last field and is used for the RGB and YUV clip
// limits; KI differs in the third field and is used for settings counted in whole steps, such as
// the pattern number or the multi counts. Choose by the kind of value, since the ranges alone do
// not show the difference.
#define K(ID, CAP, LO, HI, CMD) {ID, CAP, 0x2, LO, HI, CMD, 0}
#define K10(ID, CAP, LO, HI, CMD) {ID, CAP, 0x2, LO, HI, CMD, 10}
#define KI(ID, CAP, LO, HI, CMD) {ID, CAP, 0x10, LO, HI, CMD, 0}

} // namespace

// ---- tab bars

ColumnDef vf_ccr[] = {
    {1, "CCR1", 0x24110000, nullptr},
    {2, "CCR2", 0x24210000, nullptr},
    {3, "Copy/Swap", 0x24310000, nullptr},
    {5, "Copy/Swap", 0x24510000, nullptr},
    {0, nullptr, 0, nullptr},
};

// The strings after each code name the states that belong to a tab. They use "~2@" and then spell
// out the page name, because the tab bar has to refer to pages other than the shown one; a plain
// "~@" would stay within the shown page. Tabs 6 and 7 have two states each, since those pages hold
// two separately switched processes. The zero row ends the list.
TabDef hf_ccr[] = {
    {1, "Input\nProcess", 0x24110000, {"~2@Input Process@Input Process@Input Process#true"}},
    {2, "Primary\nCCR", 0x24120000, {"~2@Primary CCR@Primary CCR@Primary CCR#true"}},
    {3, "Secondary\nCCR", 0x24130000, {"~2@Secondary CCR@2nd CCR@2nd CCR#true"}},
    {4, "RGB Clip", 0x24140000, {"~2@RGB Clip@RGB Clip@RGB Clip#true"}},
    {5, "Luminance\nProcess", 0x24150000, {"~2@Luminance Process@Lum Proc@Lum Proc#true"}},
    {6,
     "Spot\nCCR/Output",
     0x24160000,
     {"~2@Spot CCR/Output@Spot CCR@Spot CCR#true", "~2@Spot CCR/Output@Out Proc@Out Proc#true"}},
    {7,
     "YUV Clip",
     0x24170000,
     {"~2@YUV Clip/RGB Clip@YUV Clip@YUV Clip#true", "~2@YUV Clip/RGB Clip@RGB Clip@RGB Clip#true"}},
    {0, nullptr, 0, {}},
};

// ---- knob sets

const KnobDef nb_ccr_inputprocess_inputprocess[] = {
    K(1, "Video Gain", -200, 200, "~@Input Process@Input Process@V Gain"),
    K(2, "Y Gain", -200, 200, "~@Input Process@Input Process@Y Gain"),
    K(3, "C Gain", -200, 200, "~@Input Process@Input Process@C Gain"),
    K(4, "Hue Delay", -180, 180, "~@Input Process@Input Process@Hue"),
    K(5, "Black Level", -116.9, 116.9, "~@Input Process@Input Process@Black"),
    kEnd,
};
// With the Primary CCR page of CCR1 shown, "~" stands for "CCR@CCR1@Primary CCR", so the first
// knob works on "CCR@CCR1@Primary CCR@Primary CCR Adjust@Black@Red". That is also the path
// send_reads builds from kPrimary. A path changed here has to be changed in the read list too, or
// the knob is no longer re-read after a reset.
const KnobDef nb_ccr_primaryccr_adjustblack[] = {
    K(1, "Red", -100, 100, "~@Primary CCR Adjust@Black@Red"),
    K(2, "Green", -100, 100, "~@Primary CCR Adjust@Black@Green"),
    K(3, "Blue", -100, 100, "~@Primary CCR Adjust@Black@Blue"),
    K(4, "All", -100, 100, "~@Primary CCR Adjust@Black@All"),
    kEnd,
};
// White runs from 0 to 200, while Black and Gamma run from -100 to 100, so the four sets cannot
// share one table even though their captions agree.
const KnobDef nb_ccr_primaryccr_adjustwhite[] = {
    K(1, "Red", 0, 200, "~@Primary CCR Adjust@White@Red"),
    K(2, "Green", 0, 200, "~@Primary CCR Adjust@White@Green"),
    K(3, "Blue", 0, 200, "~@Primary CCR Adjust@White@Blue"),
    K(4, "All", 0, 200, "~@Primary CCR Adjust@White@All"),
    kEnd,
};
const KnobDef nb_ccr_primaryccr_adjustgamma[] = {
    K(1, "Red", -100, 100, "~@Primary CCR Adjust@Gamma@Red"),
    K(2, "Green", -100, 100, "~@Primary CCR Adjust@Gamma@Green"),
    K(3, "Blue", -100, 100, "~@Primary CCR Adjust@Gamma@Blue"),
    K(4, "All", -100, 100, "~@Primary CCR Adjust@Gamma@All"),
    kEnd,
};
// Knee has the narrowest range of the four adjust sets and does not reach 0.
const KnobDef nb_ccr_primaryccr_adjustknee[] = {
    K(1, "Red", 20, 75, "~@Primary CCR Adjust@Knee@Red"),
    K(2, "Green", 20, 75, "~@Primary CCR Adjust@Knee@Green"),
    K(3, "Blue", 20, 75, "~@Primary CCR Adjust@Knee@Blue"),
    K(4, "All", 20, 75, "~@Primary CCR Adjust@Knee@All"),
    kEnd,
};
// No button points at this set. The mask 1 buttons carry the code kMask1 instead, and the set is
// found by its name in ccr_knob_tables when the source is Box; the Pattern counterpart is
// nb_ccr_primaryccr_masksrcptn1. Renaming it means changing the string there as well.
const KnobDef nb_ccr_primaryccr_masksrcbox1[] = {
    K(1, "Top", -100, 100, "~@Primary Mask@Mask 1@Box@Top"),
    K(2, "Left", -100, 100, "~@Primary Mask@Mask 1@Box@Left"),
    K(3, "Right", -100, 100, "~@Primary Mask@Mask 1@Box@Right"),
    K(4, "Bottom", -100, 100, "~@Primary Mask@Mask 1@Box@Bottom"),
    K(5, "Soft", 0, 100, "~@Primary Mask@Mask 1@Box@Soft"),
    kEnd,
};
const KnobDef nb_ccr_primaryccr_masksrcbox2[] = {
    K(1, "Top", -100, 100, "~@Primary Mask@Mask 2@Box@Top"),
    K(2, "Left", -100, 100, "~@Primary Mask@Mask 2@Box@Left"),
    K(3, "Right", -100, 100, "~@Primary Mask@Mask 2@Box@Right"),
    K(4, "Bottom", -100, 100, "~@Primary Mask@Mask 2@Box@Bottom"),
    K(5, "Soft", 0, 100, "~@Primary Mask@Mask 2@Box@Soft"),
    kEnd,
};
// The knob numbers jump from 2 to 5: the ID is the knob's place, not its position in the list.
// Pattern is a whole number from 1 to 24.
const KnobDef nb_ccr_primaryccr_masksrcptn1[] = {
    K(1, "Size", 0, 100, "~@Primary Mask@Mask 1@Pattern@Size"),
    K(2, "Soft", 0, 100, "~@Primary Mask@Mask 1@Pattern@Soft"),
    KI(5, "Pattern", 1, 24, "~@Primary Mask@Mask 1@Pattern@Pattern"),
    kEnd,
};
const KnobDef nb_ccr_primaryccr_masksrcptn2[] = {
    K(1, "Size", 0, 100, "~@Primary Mask@Mask 2@Pattern@Size"),
    K(2, "Soft", 0, 100, "~@Primary Mask@Mask 2@Pattern@Soft"),
    KI(5, "Pattern", 1, 24, "~@Primary Mask@Mask 2@Pattern@Pattern"),
    kEnd,
};
// The same five knobs as the Box sets above, but without a mask number in the path. The shown page
// is already that of mask 1 or mask 2, so one table does for both.
const KnobDef nb_ccr_primccr_maskptnadj_box[] = {
    K(1, "Top", -100, 100, "~@Mask Source@Box@Top"),
    K(2, "Left", -100, 100, "~@Mask Source@Box@Left"),
    K(3, "Right", -100, 100, "~@Mask Source@Box@Right"),
    K(4, "Bottom", -100, 100, "~@Mask Source@Box@Bottom"),
    K(5, "Soft", 0, 100, "~@Mask Source@Box@Soft"),
    kEnd,
};
// Pattern counterpart of the Box set, also shared by both mask adjust pages. Buttons 19 and 20
// point at the two sets directly, so no state rule is needed to choose between them here.
const KnobDef nb_ccr_primccr_maskptnadj_ptn[] = {
    K(1, "Size", 0, 100, "~@Mask Source@Pattern@Size"),
    K(2, "Soft", 0, 100, "~@Mask Source@Pattern@Soft"),
    KI(5, "Pattern", 1, 24, "~@Mask Source@Pattern@Pattern"),
    kEnd,
};
// On the mask 1 adjust page the first path ends in "Mask 1 Adjust@Position@Pos H", which is how
// kMask lists it for the re-read.
const KnobDef nb_ccr_primccr_maskptnadj_pos[] = {
    K(1, "Position H", -200, 200, "~@Position@Pos H"),
    K(2, "Position V", -200, 200, "~@Position@Pos V"),
    kEnd,
};
// All three are counts or choices in whole steps starting at 1, so 0 is not a valid setting for
// any of them.
const KnobDef nb_ccr_primccr_maskptnadj_multi[] = {
    KI(1, "H Multi", 1, 63, "~@Multi@H Multi"),
    KI(2, "V Multi", 1, 63, "~@Multi@V Multi"),
    KI(3, "Invert Type", 1, 4, "~@Multi@Invert Type"),
    kEnd,
};
const KnobDef nb_ccr_primccr_maskptnadj_aspect[] = {
    K(1, "Aspect", -100, 100, "~@Aspect@Aspect"),
    kEnd,
};
// The doubled name is intended: the first "Angle" is the choice made by button 36 under Rotation,
// the second is the value below it. Speed is built the same way.
const KnobDef nb_ccr_primccr_maskptnadj_angle[] = {
    K(1, "Angle", -100, 100, "~@Rotation@Angle@Angle"),
    kEnd,
};
const KnobDef nb_ccr_primccr_maskptnadj_speed[] = {
    K(1, "Speed", -100, 100, "~@Rotation@Speed@Speed"),
    kEnd,
};
// The set for the mask pattern selector. Its paths put the item straight after "~", with no Mask
// Source or Pattern level between, so it cannot be exchanged for nb_ccr_primccr_maskptnadj_ptn,
// although the knobs and ranges agree. The selector looks it up by name.
const KnobDef nb_ccr_primccr_maskptnadj_ptnsel[] = {
    K(1, "Size", 0, 100, "~@Size"),
    K(2, "Soft", 0, 100, "~@Soft"),
    kEnd,
};
// Builds one knob set per colour. COLOUR is joined to the neighbouring literals and must be a
// literal itself: "Blue" gives "~@2nd CCR Adj@Blue@Lum". Saturation runs from 0 to 200 while the
// other two ranges lie evenly around 0.
#define SECONDARY(NAME, COLOUR)                                                                                 \
    const KnobDef NAME[] = {                                                                                   \
        K(1, "Luminance", -100, 100, "~@2nd CCR Adj@" COLOUR "@Lum"),                                          \
        K(2, "Saturation", 0, 200, "~@2nd CCR Adj@" COLOUR "@Sat"),                                            \
        K(3, "Hue Delay", -180, 180, "~@2nd CCR Adj@" COLOUR "@Hue"),                                          \
        kEnd,                                                                                                  \
    };
// The colour strings appear again in kSecondary and must be spelled alike in both places, as the
// re-read after a Unity uses those paths.
SECONDARY(nb_ccr_secondaryccr_adjustblue, "Blue")
SECONDARY(nb_ccr_secondaryccr_adjustcyan, "Cyan")
SECONDARY(nb_ccr_secondaryccr_adjustgreen, "Green")
SECONDARY(nb_ccr_secondaryccr_adjustyellow, "Yellow")
SECONDARY(nb_ccr_secondaryccr_adjustred, "Red")
SECONDARY(nb_ccr_secondaryccr_adjustmagenta, "Magenta")
#undef SECONDARY
const KnobDef nb_ccr_rgbclip_adjustdark[] = {
    K10(1, "Red", -50, 149.99, "~@RGB Clip Adjust@Dark@Red"),
    K10(2, "Green", -50, 149.99, "~@RGB Clip Adjust@Dark@Green"),
    K10(3, "Blue", -50, 149.99, "~@RGB Clip Adjust@Dark@Blue"),
    K10(4, "All", -50, 149.99, "~@RGB Clip Adjust@Dark@All"),
    kEnd,
};
// The range is that of the Dark set moved up by 0.01: White goes from -49.99 to 150, Dark from -50
// to 149.99. At either end of the travel White can therefore still stand just above Dark. The
// limits belong together and should be changed as a pair.
const KnobDef nb_ccr_rgbclip_adjustwhite[] = {
    K10(1, "Red", -49.99, 150, "~@RGB Clip Adjust@White@Red"),
    K10(2, "Green", -49.99, 150, "~@RGB Clip Adjust@White@Green"),
    K10(3, "Blue", -49.99, 150, "~@RGB Clip Adjust@White@Blue"),
    K10(4, "All", -49.99, 150, "~@RGB Clip Adjust@White@All"),
    kEnd,
};
// The four boundaries are listed from the brightest down, and their ranges overlap: Over B may be
// 50 while Mid B is 120. The table limits each knob by itself and does not keep the boundaries in
// order.
const KnobDef nb_ccr_lumproc_boundlevel[] = {
    K(1, "Over B\nLevel", 50, 150, "~@Bound@Level@Over B"),
    K(2, "Mid B\nLevel", 10, 120, "~@Bound@Level@Mid B"),
    K(3, "Dark Mid\nLevel", -20, 90, "~@Bound@Level@Dark Mid"),
    K(4, "Under D\nLevel", -50, 50, "~@Bound@Level@Under D"),
    kEnd,
};
// The two outer boundaries go up to 70, the two inner ones only to 42.5; all four start at 15.
const KnobDef nb_ccr_lumproc_boundsoft[] = {
    K(1, "Over B Soft", 15, 70, "~@Bound@Soft@Over B"),
    K(2, "Mid B Soft", 15, 42.5, "~@Bound@Soft@Mid B"),
    K(3, "Dark Mid\nSoft", 15, 42.5, "~@Bound@Soft@Dark Mid"),
    K(4, "Under D\nSoft", 15, 70, "~@Bound@Soft@Under D"),
    kEnd,
};
// Belongs to button 35, which is both the mode choice and the owner of these knobs. Tint and Color
// Modify have no set of their own on their mode buttons, as their values are kept per band.
const KnobDef nb_ccr_lumproc_modeymodify[] = {
    K(1, "White", 0, 200, "~@Mode@Y Modify@White"),
    K(2, "Black", -100, 100, "~@Mode@Y Modify@Black"),
    K(3, "Y Lift", -100, 100, "~@Mode@Y Modify@Y Lift"),
    K(4, "Y Dark", -7.31, 109.59, "~@Mode@Y Modify@Y Dark"),
    kEnd,
};
// Builds the two sets of one band. Both use knobs 1 to 3, so only one can be on the knobs at a
// time, and the mode decides which. Their paths lie under the same band but have different item
// names, such as "Tint Lum" and "Col Lum", so the values of one mode are kept apart from those of
// the other. Hue is given from 359.99 to 0, so code that uses a range must not take the first
// limit to be the smaller one.
#define LUMBAND(TINT, CMOD, BAND)                                                                               \
    const KnobDef TINT[] = {                                                                                   \
        K(1, "Luminance", -100, 100, "~@Lum Proc Adj@" BAND "@Tint Lum"),                                      \
        K(2, "Saturation", 0, 100, "~@Lum Proc Adj@" BAND "@Sat"),                                             \
        K(3, "Hue", 359.99, 0, "~@Lum Proc Adj@" BAND "@Hue"),                                                 \
        kEnd,                                                                                                  \
    };                                                                                                         \
    const KnobDef CMOD[] = {                                                                                   \
        K(1, "Luminance", -100, 100, "~@Lum Proc Adj@" BAND "@Col Lum"),                                       \
        K(2, "C Gain", 0, 200, "~@Lum Proc Adj@" BAND "@C Gain"),                                              \
        K(3, "Hue Delay", -180, 180, "~@Lum Proc Adj@" BAND "@Hue Delay"),                                     \
        kEnd,                                                                                                  \
    };
// The three uses make six sets. The band buttons refer to them only through kDark, kMid and
// kBright, so each of the six also needs its row in ccr_knob_tables.
LUMBAND(nb_ccr_lumproc_lumprocadj_darktint, nb_ccr_lumproc_lumprocadj_darkcmod, "Dark")
LUMBAND(nb_ccr_lumproc_lumprocadj_midtint, nb_ccr_lumproc_lumprocadj_midcmod, "Mid")
LUMBAND(nb_ccr_lumproc_lumprocadj_brighttint, nb_ccr_lumproc_lumprocadj_brightcmod, "Bright")
#undef LUMBAND
#define OUTPROC(NAME, ITEM)                                                                                     \
    const KnobDef NAME[] = {                                                                                   \
        K(1, "Video Gain", -200, 200, "~@" ITEM "@" ITEM "@V Gain"),                                           \
        K(2, "Y Gain", -200, 200, "~@" ITEM "@" ITEM "@Y Gain"),                                               \
        K(3, "C Gain", -200, 200, "~@" ITEM "@" ITEM "@C Gain"),                                               \
        K(4, "Hue Delay", -180, 180, "~@" ITEM "@" ITEM "@Hue"),                                               \
        K(5, "Black Level", -116.9, 116.9, "~@" ITEM "@" ITEM "@Black"),                                       \
        kEnd,                                                                                                  \
    };
OUTPROC(nb_ccr_spotccroutput_outproc, "Out Proc")
OUTPROC(nb_ccr_spotccroutput_outerproc, "Outer Proc")
#undef OUTPROC
const KnobDef nb_ccr_spotccroutput_spotccr[] = {
    K(1, "Luminance", -7.31, 109.59, "~@Spot CCR@Spot CCR@Lum"),
    K(2, "Saturation", 0, 100, "~@Spot CCR@Spot CCR@Sat"),
    K(3, "Hue", 359.99, 0, "~@Spot CCR@Spot CCR@Hue"),
    kEnd,
};
// The size starts at 1 and not at 0, so the mark cannot be shrunk to nothing from the knobs.
// Positions run evenly to both sides of 0.
const KnobDef nb_ccr_spotccroutput_samplemark[] = {
    K(1, "Positoin H", -100, 100, "~@Auto@Sample Mark@Pos H"),
    K(2, "Positoin V", -100, 100, "~@Auto@Sample Mark@Pos V"),
    K(3, "Size", 1, 100, "~@Auto@Sample Mark@Size"),
    kEnd,
};
// The first three knobs have the ranges of the Spot CCR set, including the reversed hue limits,
// but they work on values of their own under Key Adjust. kSpot reads both groups back.
const KnobDef nb_ccr_spotccroutput_keyadjust[] = {
    K(1, "Luminance", -7.31, 109.59, "~@Key Adjust@Lum"),
    K(2, "Saturation", 0, 100, "~@Key Adjust@Sat"),
    K(3, "Hue", 359.99, 0, "~@Key Adjust@Hue"),
    K(4, "Gain", -100, 100, "~@Key Adjust@Gain"),
    kEnd,
};
// All three run from 0 to 100, Hue included; unlike the hue of Key Adjust it is not given as an
// angle from 359.99 to 0.
const KnobDef nb_ccr_spotccroutput_window[] = {
    K(1, "Luminance", 0, 100, "~@Window@Lum"),
    K(2, "Saturation", 0, 100, "~@Window@Sat"),
    K(3, "Hue", 0, 100, "~@Window@Hue"),
    kEnd,
};
// Both limits have the same range, so the table itself does not stop White from being set below
// Dark.
const KnobDef nb_ccr_yuvclip_adjust_luminance[] = {
    K10(1, "White Clip", -6.85, 109.13, "~@YUV Clip Adjust@Luminance@White"),
    K10(2, "Dark Clip", -6.85, 109.13, "~@YUV Clip Adjust@Luminance@Dark"),
    kEnd,
};
// The positive and the negative limit of U and V are four separate knobs, and each may take either
// sign over the full range.
const KnobDef nb_ccr_yuvclip_adjust_chroma[] = {
    K10(1, "U Posi Clip", -113.39, 113.39, "~@YUV Clip Adjust@Chroma@U Posi"),
    K10(2, "U Nega Clip", -113.39, 113.39, "~@YUV Clip Adjust@Chroma@U Nega"),
    K10(3, "V Posi Clip", -113.39, 113.39, "~@YUV Clip Adjust@Chroma@V Posi"),
    K10(4, "V Nega Clip", -113.39, 113.39, "~@YUV Clip Adjust@Chroma@V Nega"),
    kEnd,
};
#undef K
#undef K10
#undef KI

// ---- button tables

const ButtonDef bt_ccr_inputprocess[] = {
    vqe_bt(17, "CCR", "CCR", BT_TOGGLE, {{"~@CCR@CCR#*"}}),
    vqe_bt(18, "Unity", "CCR", BT_EXECUTE, {{"LOCAL@Input Process@CCR@Unity#*"}}),
    vqe_bt(19, "Input\nProcess", "Input Process", BT_TOGGLE, {{"~@Input Process@Input Process#*", kCcrOff}},
           knobs(nb_ccr_inputprocess_inputprocess)),
    vqe_bt(20, "Unity", "Input Process", BT_EXECUTE, {{"LOCAL@Input Process@Input Process@Unity#*"}}),
    {},
};

// The buttons that are the same on all switcher models, written once so that the normal and the
// wide table cannot drift apart. The macro ends without a comma, so the table using it has to add
// one. Adjust buttons have no command of their own and start with nullptr, which keeps the states
// in the same places as on other buttons. The ids 17-20 and 33-36 are repeated as ranges in
// kPrimaryCreate.
#define PRIMARY_HEAD                                                                                            \
    vqe_bt(17, "CCR", "CCR", BT_TOGGLE, {{"~@CCR@CCR#*"}}),                                                      \
        vqe_bt(18, "Unity", "CCR", BT_EXECUTE, {{"LOCAL@Primary CCR@CCR@Unity#*"}}),                             \
        vqe_bt(19, "Primary\nCCR", "Primary CCR", BT_TOGGLE, {{"~@Primary CCR@Primary CCR#*", kCcrOff}}),        \
        vqe_bt(20, "Unity", "Primary CCR", BT_EXECUTE, {{"LOCAL@Primary CCR@Primary CCR@Unity#*"}}),             \
        vqe_bt(33, "Black", "Primary CCR Adjust", BT_KNOB_ASSIGN, {{nullptr, kCcrOff, kPrimOff}},                \
               knobs(nb_ccr_primaryccr_adjustblack)),                                                            \
        vqe_bt(34, "White", "Primary CCR Adjust", BT_KNOB_ASSIGN, {{nullptr, kCcrOff, kPrimOff}},                \
               knobs(nb_ccr_primaryccr_adjustwhite)),                                                            \
        vqe_bt(35, "Gamma", "Primary CCR Adjust", BT_KNOB_ASSIGN, {{nullptr, kCcrOff, kPrimOff}},                \
               knobs(nb_ccr_primaryccr_adjustgamma)),                                                            \
        vqe_bt(36, "Knee", "Primary CCR Adjust", BT_KNOB_ASSIGN, {{nullptr, kCcrOff, kPrimOff}},                 \
               knobs(nb_ccr_primaryccr_adjustknee))

// Adds the mask row at 49-53. Mask Invert and the two Adjust buttons also name "Primary
// Mask#null", the state in which neither mask is selected. The jump codes 24120001 and 24120003
// are pages below the Primary CCR tab's 24120000; the Secondary, Luminance and Spot tables jump to
// the same two, so there is a single set of mask adjust pages. The empty entry ends the table.
const ButtonDef bt_ccr_primaryccr[] = {
    PRIMARY_HEAD,
    vqe_bt(49, "Mask 1", "Primary Mask", BT_SELECTOR_RELEASE, {{"~@Primary Mask#Mask 1", kCcrOff, kPrimOff, kM1Src}},
           kMask1),
    vqe_bt(50, "Mask 2", "Primary Mask", BT_SELECTOR_RELEASE, {{"~@Primary Mask#Mask 2", kCcrOff, kPrimOff, kM2Src}},
           kMask2),
    vqe_bt(51, "Mask\nInvert", nullptr, BT_TOGGLE, {{"~@Mask Invert#*", kCcrOff, kPrimOff, "~@Primary Mask#null"}}),
    vqe_bt(52, "Mask 1\nAdjust", nullptr, BT_JMP, {{"#+24120001", kCcrOff, kPrimOff, "~@Primary Mask#null"}}),
    vqe_bt(53, "Mask 2\nAdjust", nullptr, BT_JMP, {{"#+24120003", kCcrOff, kPrimOff, "~@Primary Mask#null"}}),
    {},
};

// The extra Mask switch at 49 moves the other mask buttons up by one: Mask 1 goes from 49 to 50
// and Mask 2 Adjust from 53 to 54. That is why the create rule treats 54 separately on wide
// models. The last three buttons name kMaskOff in place of the "#null" state, as masking is
// switched here apart from the selection.
const ButtonDef bt_ccr_primaryccr_6444x[] = {
    PRIMARY_HEAD,
    vqe_bt(49, "Mask", nullptr, BT_TOGGLE, {{"~@Mask#*", kCcrOff, kPrimOff}}),
    vqe_bt(50, "Mask 1", "Primary/Secondary Mask", BT_SELECTOR_RELEASE,
           {{"~@Primary Mask#Mask 1", kCcrOff, kPrimOff, kM1Src, kMaskOff}}, kMask1),
    vqe_bt(51, "Mask 2", "Primary/Secondary Mask", BT_SELECTOR_RELEASE,
           {{"~@Primary Mask#Mask 2", kCcrOff, kPrimOff, kM2Src, kMaskOff}}, kMask2),
    vqe_bt(52, "Pri/Sec\nMask Invrt", nullptr, BT_TOGGLE, {{"~@Mask Invert#*", kCcrOff, kPrimOff, kMaskOff}}),
    vqe_bt(53, "Mask 1\nAdjust", nullptr, BT_JMP, {{"#+24120001", kCcrOff, kPrimOff, kMaskOff}}),
    vqe_bt(54, "Mask 2\nAdjust", nullptr, BT_JMP, {{"#+24120003", kCcrOff, kPrimOff, kMaskOff}}),
    {},
};
#undef PRIMARY_HEAD

// Builds the adjust page for one mask; the two differ only in the page that button 22 jumps to.
// From button 22 on, each names "Mask Source#Box" as a state, since position, multi, aspect and
// rotation belong to a pattern and not to a box. Id 21 is not used, which is why kMaskAdjustCreate
// lists 19-20 and 22 as separate ranges.
#define MASKPTN_ADJUST(NAME, SELECTOR_PAGE)                                                                       \
    const ButtonDef NAME[] = {                                                                                   \
        vqe_bt(19, "Box", "Mask Source", BT_SELECTOR, {{"~@Mask Source#Box"}}, knobs(nb_ccr_primccr_maskptnadj_box)), \
        vqe_bt(20, "Pattern", "Mask Source", BT_SELECTOR, {{"~@Mask Source#Pattern"}},                          \
               knobs(nb_ccr_primccr_maskptnadj_ptn)),                                                            \
        vqe_bt(22, "Mask Ptn\nSelect", nullptr, BT_JMP, {{SELECTOR_PAGE, "~@Mask Source#Box"}}),                \
        vqe_bt(33, "Position", nullptr, BT_TOGGLE, {{"~@Position#*", "~@Mask Source#Box"}},                     \
               knobs(nb_ccr_primccr_maskptnadj_pos)),                                                            \
        vqe_bt(34, "Multi", nullptr, BT_TOGGLE, {{"~@Multi#*", "~@Mask Source#Box"}},                           \
               knobs(nb_ccr_primccr_maskptnadj_multi)),                                                          \
        vqe_bt(35, "Aspect", nullptr, BT_TOGGLE, {{"~@Aspect#*", "~@Mask Source#Box"}},                         \
               knobs(nb_ccr_primccr_maskptnadj_aspect)),                                                         \
        vqe_bt(36, "Angle", "Rotation", BT_SELECTOR_RELEASE, {{"~@Rotation#Angle", "~@Mask Source#Box"}},       \
               knobs(nb_ccr_primccr_maskptnadj_angle)),                                                          \
        vqe_bt(37, "Speed", "Rotation", BT_SELECTOR_RELEASE, {{"~@Rotation#Speed", "~@Mask Source#Box"}},       \
               knobs(nb_ccr_primccr_maskptnadj_speed)),                                                          \
        {},                                                                                                      \
    };
// Codes 24120002 and 24120004 are the selector pages of mask 1 and mask 2. They interleave with
// the adjust pages 24120001 and 24120003, so each mask has its adjust page directly followed by
// its selector.
MASKPTN_ADJUST(bt_ccr_primccr_maskptn1adj, "#+24120002")
MASKPTN_ADJUST(bt_ccr_primccr_maskptn2adj, "#+24120004")
#undef MASKPTN_ADJUST

#define SECONDARY_HEAD                                                                                          \
    vqe_bt(17, "CCR", "CCR", BT_TOGGLE, {{"~@CCR@CCR#*"}}),                                                      \
        vqe_bt(18, "Unity", "CCR", BT_EXECUTE, {{"LOCAL@2nd CCR@CCR@Unity#*"}}),                                 \
        vqe_bt(19, "Secondary\nCCR", "Secondary CCR", BT_TOGGLE, {{"~@2nd CCR@2nd CCR#*", kCcrOff}}),            \
        vqe_bt(20, "Unity", "Secondary CCR", BT_EXECUTE, {{"LOCAL@2nd CCR@2nd CCR@Unity#*"}}),                   \
        vqe_bt(33, "Blue", "Secondary CCR Adjust", BT_KNOB_ASSIGN, {{nullptr, kCcrOff, k2ndOff}},                \
               knobs(nb_ccr_secondaryccr_adjustblue)),                                                           \
        vqe_bt(34, "Cyan", "Secondary CCR Adjust", BT_KNOB_ASSIGN, {{nullptr, kCcrOff, k2ndOff}},                \
               knobs(nb_ccr_secondaryccr_adjustcyan)),                                                           \
        vqe_bt(35, "Green", "Secondary CCR Adjust", BT_KNOB_ASSIGN, {{nullptr, kCcrOff, k2ndOff}},               \
               knobs(nb_ccr_secondaryccr_adjustgreen)),                                                          \
        vqe_bt(36, "Yellow", "Secondary CCR Adjust", BT_KNOB_ASSIGN, {{nullptr, kCcrOff, k2ndOff}},              \
               knobs(nb_ccr_secondaryccr_adjustyellow)),                                                         \
        vqe_bt(37, "Red", "Secondary CCR Adjust", BT_KNOB_ASSIGN, {{nullptr, kCcrOff, k2ndOff}},                 \
               knobs(nb_ccr_secondaryccr_adjustred)),                                                            \
        vqe_bt(38, "Magenta", "Secondary CCR Adjust", BT_KNOB_ASSIGN, {{nullptr, kCcrOff, k2ndOff}},             \
               knobs(nb_ccr_secondaryccr_adjustmagenta))

const ButtonDef bt_ccr_secondaryccr[] = {
    SECONDARY_HEAD,
    vqe_bt(49, "Mask 1", "Secondary Mask", BT_SELECTOR_RELEASE, {{"~@2nd Mask#Mask 1", kCcrOff, k2ndOff, kM1Src}},
           kMask1),
    vqe_bt(50, "Mask 2", "Secondary Mask", BT_SELECTOR_RELEASE, {{"~@2nd Mask#Mask 2", kCcrOff, k2ndOff, kM2Src}},
           kMask2),
    vqe_bt(51, "Mask\nInvert", nullptr, BT_TOGGLE, {{"~@Mask Invert#*", kCcrOff, k2ndOff, "~@2nd Mask#null"}}),
    vqe_bt(52, "Mask 1\nAdjust", nullptr, BT_JMP, {{"#+24120001", kCcrOff, k2ndOff, "~@2nd Mask#null"}}),
    vqe_bt(53, "Mask 2\nAdjust", nullptr, BT_JMP, {{"#+24120003", kCcrOff, k2ndOff, "~@2nd Mask#null"}}),
    {},
};

// The captions are those of the wide primary table, but the commands are not: the mask is chosen
// through "Primary/Secondary Mask" and inverted through "Pri/Sec Mask Invert", where the primary
// page uses "Primary Mask" and "Mask Invert". The mask row can therefore not be shared between the
// two tables.
const ButtonDef bt_ccr_secondaryccr_6444x[] = {
    SECONDARY_HEAD,
    vqe_bt(49, "Mask", nullptr, BT_TOGGLE, {{"~@Mask#*", kCcrOff, k2ndOff}}),
    vqe_bt(50, "Mask 1", "Primary/Secondary Mask", BT_SELECTOR_RELEASE,
           {{"~@Primary/Secondary Mask#Mask 1", kCcrOff, k2ndOff, kM1Src, kMaskOff}}, kMask1),
    vqe_bt(51, "Mask 2", "Primary/Secondary Mask", BT_SELECTOR_RELEASE,
           {{"~@Primary/Secondary Mask#Mask 2", kCcrOff, k2ndOff, kM2Src, kMaskOff}}, kMask2),
    vqe_bt(52, "Pri/Sec\nMask Invrt", nullptr, BT_TOGGLE, {{"~@Pri/Sec Mask Invert#*", kCcrOff, k2ndOff, kMaskOff}}),
    vqe_bt(53, "Mask 1\nAdjust", nullptr, BT_JMP, {{"#+24120001", kCcrOff, k2ndOff, kMaskOff}}),
    vqe_bt(54, "Mask 2\nAdjust", nullptr, BT_JMP, {{"#+24120003", kCcrOff, k2ndOff, kMaskOff}}),
    {},
};
#undef SECONDARY_HEAD

// Button 19 only switches the clip and brings no knobs, so the knob sets come from 33 and 34
// alone. There is no mask row, and kRgbCreate accordingly lists just two ranges. The Unity paths
// at 18 and 20 are the ones kRgbOps compares.
const ButtonDef bt_ccr_rgbclip[] = {
    vqe_bt(17, "CCR", "CCR", BT_TOGGLE, {{"~@CCR@CCR#*"}}),
    vqe_bt(18, "Unity", "CCR", BT_EXECUTE, {{"LOCAL@RGB Clip@CCR@Unity#*"}}),
    vqe_bt(19, "RGB\nClip", "RGB Clip", BT_TOGGLE, {{"~@RGB Clip@RGB Clip#*", kCcrOff}}),
    vqe_bt(20, "Unity", "RGB Clip", BT_EXECUTE, {{"LOCAL@RGB Clip@RGB Clip@Unity#*"}}),
    vqe_bt(33, "Dark", "RGB Clip Adjust", BT_KNOB_ASSIGN, {{nullptr, kCcrOff, kRgbOff}}, knobs(nb_ccr_rgbclip_adjustdark)),
    vqe_bt(34, "White", "RGB Clip Adjust", BT_KNOB_ASSIGN, {{nullptr, kCcrOff, kRgbOff}},
           knobs(nb_ccr_rgbclip_adjustwhite)),
    {},
};

// Buttons 33 to 35 choose the mode, and 36 to 38 choose the band whose knobs are shown. The bands
// name two Mode states: "#Y Modify", in which they have no knob set, and the open "#", which goes
// with the codes kDark, kMid and kBright. In Tint mode the Dark button thus leads to
// nb_ccr_lumproc_lumprocadj_darktint, in Color Modify to the darkcmod set. Level and Soft name Y
// Modify too. The mask row is written for the normal models and is cut off on wide ones by
// kLumCreate.
const ButtonDef bt_ccr_luminanceprocess[] = {
    vqe_bt(17, "CCR", "CCR", BT_TOGGLE, {{"~@CCR@CCR#*"}}),
    vqe_bt(18, "Unity", "CCR", BT_EXECUTE, {{"LOCAL@Lum Proc@CCR@Unity#*"}}),
    vqe_bt(19, "Luminance\nProcess", "Luminance Process", BT_TOGGLE, {{"~@Lum Proc@Lum Proc#*", kCcrOff}}),
    vqe_bt(20, "Unity", "Luminance Process", BT_EXECUTE, {{"LOCAL@Lum Proc@Lum Proc@Unity#*"}}),
    vqe_bt(21, "Level", "Bound", BT_KNOB_ASSIGN, {{nullptr, kCcrOff, kLumOff, "~@Mode#Y Modify"}},
           knobs(nb_ccr_lumproc_boundlevel)),
    vqe_bt(22, "Soft", "Bound", BT_KNOB_ASSIGN, {{nullptr, kCcrOff, kLumOff, "~@Mode#Y Modify"}},
           knobs(nb_ccr_lumproc_boundsoft)),
    vqe_bt(33, "Tint", "Mode", BT_SELECTOR, {{"~@Mode#Tint", kCcrOff, kLumOff}}),
    vqe_bt(34, "Color\nModify", "Mode", BT_SELECTOR, {{"~@Mode#Color Modify", kCcrOff, kLumOff}}),
    vqe_bt(35, "Y Modify", "Mode", BT_SELECTOR, {{"~@Mode#Y Modify", kCcrOff, kLumOff}}, knobs(nb_ccr_lumproc_modeymodify)),
    vqe_bt(36, "Dark", "Luminance Process Adjust", BT_KNOB_ASSIGN,
           {{nullptr, kCcrOff, kLumOff, "~@Mode#Y Modify", "~@Mode#"}}, kDark),
    vqe_bt(37, "Mid", "Luminance Process Adjust", BT_KNOB_ASSIGN,
           {{nullptr, kCcrOff, kLumOff, "~@Mode#Y Modify", "~@Mode#"}}, kMid),
    vqe_bt(38, "Bright", "Luminance Process Adjust", BT_KNOB_ASSIGN,
           {{nullptr, kCcrOff, kLumOff, "~@Mode#Y Modify", "~@Mode#"}}, kBright),
    vqe_bt(49, "Mask 1", "Luminance Mask", BT_SELECTOR_RELEASE, {{"~@Lum Mask#Mask 1", kCcrOff, kLumOff, kM1Src}},
           kMask1),
    vqe_bt(50, "Mask 2", "Luminance Mask", BT_SELECTOR_RELEASE, {{"~@Lum Mask#Mask 2", kCcrOff, kLumOff, kM2Src}},
           kMask2),
    vqe_bt(51, "Mask\nInvert", nullptr, BT_TOGGLE, {{"~@Mask Invert#*", kCcrOff, kLumOff, "~@Lum Mask#null"}}),
    vqe_bt(52, "Mask 1\nAdjust", nullptr, BT_JMP, {{"#+24120001", kCcrOff, kLumOff, "~@Lum Mask#null"}}),
    vqe_bt(53, "Mask 2\nAdjust", nullptr, BT_JMP, {{"#+24120003", kCcrOff, kLumOff, "~@Lum Mask#null"}}),
    {},
};

// Three processes share this head, each a switch followed by its Unity button: 19 and 20, 21 and
// 22, 33 and 34. The outer process names kSpotOff as well, so it hangs on the Spot CCR, while the
// output process does not. This is the split spotccroutput_tly relies on when it disables from 21
// upwards and leaves 17-20 alone. Auto Start additionally names the sample mark being off.
#define SPOT_HEAD                                                                                               \
    vqe_bt(17, "CCR", "CCR", BT_TOGGLE, {{"~@CCR@CCR#*"}}),                                                      \
        vqe_bt(18, "Unity", "CCR", BT_EXECUTE, {{"LOCAL@Spot@CCR@Unity#*"}}),                                    \
        vqe_bt(19, "Output\nProcess", "Output Process", BT_TOGGLE, {{"~@Out Proc@Out Proc#*", kCcrOff}},         \
               knobs(nb_ccr_spotccroutput_outproc)),                                                             \
        vqe_bt(20, "Unity", "Output Process", BT_EXECUTE, {{"LOCAL@Spot@Out Proc@Unity#*"}}),                    \
        vqe_bt(21, "Outer\nOut Proc", "Outer Out Proc", BT_TOGGLE,                                               \
               {{"~@Outer Proc@Outer Proc#*", kCcrOff, kSpotOff}}, knobs(nb_ccr_spotccroutput_outerproc)),       \
        vqe_bt(22, "Unity", "Outer Out Proc", BT_EXECUTE, {{"LOCAL@Spot@Outer Proc@Unity#*"}}),                  \
        vqe_bt(33, "Spot CCR", "Spot CCR", BT_TOGGLE, {{"~@Spot CCR@Spot CCR#*", kCcrOff}},                      \
               knobs(nb_ccr_spotccroutput_spotccr)),                                                             \
        vqe_bt(34, "Unity", "Spot CCR", BT_EXECUTE, {{"LOCAL@Spot@Spot CCR@Unity#*"}}),                          \
        vqe_bt(35, "Sample\nMark", "@Auto", BT_TOGGLE, {{"~@Auto@Sample Mark#*", kCcrOff, kSpotOff}},            \
               knobs(nb_ccr_spotccroutput_samplemark)),                                                          \
        vqe_bt(36, "Auto Start", "@Auto", BT_EXECUTE_LAMP,                                                       \
               {{"~@Auto@Auto Start#*", kCcrOff, kSpotOff, "~@Auto@Sample Mark#false"}}),                        \
        vqe_bt(37, "Key\nAdjust", nullptr, BT_KNOB_ASSIGN, {{nullptr, kCcrOff, kSpotOff}},                       \
               knobs(nb_ccr_spotccroutput_keyadjust)),                                                           \
        vqe_bt(38, "Window", nullptr, BT_TOGGLE, {{"~@Window#*", kCcrOff, kSpotOff}},                            \
               knobs(nb_ccr_spotccroutput_window))

// The mask row works like that of the primary page, but through "Spot Mask" and with kSpotOff as
// the switch it depends on. Turning off the output process has no bearing on these buttons.
const ButtonDef bt_ccr_spotccroutput[] = {
    SPOT_HEAD,
    vqe_bt(49, "Mask 1", "Spot CCR Mask", BT_SELECTOR_RELEASE, {{"~@Spot Mask#Mask 1", kCcrOff, kSpotOff, kM1Src}},
           kMask1),
    vqe_bt(50, "Mask 2", "Spot CCR Mask", BT_SELECTOR_RELEASE, {{"~@Spot Mask#Mask 2", kCcrOff, kSpotOff, kM2Src}},
           kMask2),
    vqe_bt(51, "Mask\nInvert", nullptr, BT_TOGGLE, {{"~@Mask Invert#*", kCcrOff, kSpotOff, "~@Spot Mask#null"}}),
    vqe_bt(52, "Mask 1\nAdjust", nullptr, BT_JMP, {{"#+24120001", kCcrOff, kSpotOff, "~@Spot Mask#null"}}),
    vqe_bt(53, "Mask 2\nAdjust", nullptr, BT_JMP, {{"#+24120003", kCcrOff, kSpotOff, "~@Spot Mask#null"}}),
    {},
};

// Shifted by one like the other wide tables, with Mask 2 Adjust at 54. Unlike on the wide
// secondary page, the mask commands keep the paths of the normal table, "Spot Mask" and "Mask
// Invert", so only the Mask switch itself is a new command.
const ButtonDef bt_ccr_spotccroutput_6444x[] = {
    SPOT_HEAD,
    vqe_bt(49, "Mask", nullptr, BT_TOGGLE, {{"~@Mask#*", kCcrOff, kSpotOff}}),
    vqe_bt(50, "Mask 1", "Spot CCR Mask", BT_SELECTOR_RELEASE,
           {{"~@Spot Mask#Mask 1", kCcrOff, kSpotOff, kM1Src, kMaskOff}}, kMask1),
    vqe_bt(51, "Mask 2", "Spot CCR Mask", BT_SELECTOR_RELEASE,
           {{"~@Spot Mask#Mask 2", kCcrOff, kSpotOff, kM2Src, kMaskOff}}, kMask2),
    vqe_bt(52, "Spot CCR\nMask Invrt", nullptr, BT_TOGGLE, {{"~@Mask Invert#*", kCcrOff, kSpotOff, kMaskOff}}),
    vqe_bt(53, "Mask 1\nAdjust", nullptr, BT_JMP, {{"#+24120001", kCcrOff, kSpotOff, kMaskOff}}),
    vqe_bt(54, "Mask 2\nAdjust", nullptr, BT_JMP, {{"#+24120003", kCcrOff, kSpotOff, kMaskOff}}),
    {},
};
#undef SPOT_HEAD

// The table for models whose YUV and RGB clips are separate pages. Its Unity paths begin
// "LOCAL@YUV Clip@", which keeps them distinct from those of the combined page below.
const ButtonDef bt_ccr_yuvclip[] = {
    vqe_bt(17, "CCR", "CCR", BT_TOGGLE, {{"~@CCR@CCR#*"}}),
    vqe_bt(18, "Unity", "CCR", BT_EXECUTE, {{"LOCAL@YUV Clip@CCR@Unity#*"}}),
    vqe_bt(19, "YUV\nClip", "YUV Clip", BT_TOGGLE, {{"~@YUV Clip@YUV Clip#*", kCcrOff}}),
    vqe_bt(20, "Unity", "YUV Clip", BT_EXECUTE, {{"LOCAL@YUV Clip@YUV Clip@Unity#*"}}),
    vqe_bt(33, "Luminance", "YUV Clip Adjust", BT_KNOB_ASSIGN, {{nullptr, kCcrOff, kYuvOff}},
           knobs(nb_ccr_yuvclip_adjust_luminance)),
    vqe_bt(34, "Chroma", "YUV Clip Adjust", BT_KNOB_ASSIGN, {{nullptr, kCcrOff, kYuvOff}},
           knobs(nb_ccr_yuvclip_adjust_chroma)),
    {},
};

// Joins both clips on one page for wide models, using the same knob sets as the separate pages.
// The adjust buttons follow their own process: 35 and 36 name kYuvOff, 37 and 38 name kRgbOff, so
// one clip can be off while the other is worked on. The Unity paths carry the combined page name
// and must match kYuvRgbOps, whose commands fill in the shown page's name.
const ButtonDef bt_ccr_yuvrgbclip_6444x[] = {
    vqe_bt(17, "CCR", "CCR", BT_TOGGLE, {{"~@CCR@CCR#*"}}),
    vqe_bt(18, "Unity", "CCR", BT_EXECUTE, {{"LOCAL@YUV Clip/RGB Clip@CCR@Unity#*"}}),
    vqe_bt(19, "YUV\nClip", "YUV Clip", BT_TOGGLE, {{"~@YUV Clip@YUV Clip#*", kCcrOff}}),
    vqe_bt(20, "Unity", "YUV Clip", BT_EXECUTE, {{"LOCAL@YUV Clip/RGB Clip@YUV Clip@Unity#*"}}),
    vqe_bt(21, "RGB\nClip", "RGB Clip", BT_TOGGLE, {{"~@RGB Clip@RGB Clip#*", kCcrOff}}),
    vqe_bt(22, "Unity", "RGB Clip", BT_EXECUTE, {{"LOCAL@YUV Clip/RGB Clip@RGB Clip@Unity#*"}}),
    vqe_bt(35, "Luminance", "YUV Clip Adjust", BT_KNOB_ASSIGN, {{nullptr, kCcrOff, kYuvOff}},
           knobs(nb_ccr_yuvclip_adjust_luminance)),
    vqe_bt(36, "Chroma", "YUV Clip Adjust", BT_KNOB_ASSIGN, {{nullptr, kCcrOff, kYuvOff}},
           knobs(nb_ccr_yuvclip_adjust_chroma)),
    vqe_bt(37, "Dark", "RGB Clip Adjust", BT_KNOB_ASSIGN, {{nullptr, kCcrOff, kRgbOff}}, knobs(nb_ccr_rgbclip_adjustdark)),
    vqe_bt(38, "White", "RGB Clip Adjust", BT_KNOB_ASSIGN, {{nullptr, kCcrOff, kRgbOff}},
           knobs(nb_ccr_rgbclip_adjustwhite)),
    {},
};

// The knob sets that the state rules (mask source, luminance mode) and the
// mask pattern selector look up by name.
const NamedKnobTable ccr_knob_tables[] = {
    {"nb_ccr_primaryccr_masksrcbox1", nb_ccr_primaryccr_masksrcbox1},
    {"nb_ccr_primaryccr_masksrcbox2", nb_ccr_primaryccr_masksrcbox2},
    {"nb_ccr_primaryccr_masksrcptn1", nb_ccr_primaryccr_masksrcptn1},
    {"nb_ccr_primaryccr_masksrcptn2", nb_ccr_primaryccr_masksrcptn2},
    {"nb_ccr_lumproc_lumprocadj_darktint", nb_ccr_lumproc_lumprocadj_darktint},
    {"nb_ccr_lumproc_lumprocadj_darkcmod", nb_ccr_lumproc_lumprocadj_darkcmod},
    {"nb_ccr_lumproc_lumprocadj_midtint", nb_ccr_lumproc_lumprocadj_midtint},
    {"nb_ccr_lumproc_lumprocadj_midcmod", nb_ccr_lumproc_lumprocadj_midcmod},
    {"nb_ccr_lumproc_lumprocadj_brighttint", nb_ccr_lumproc_lumprocadj_brighttint},
    {"nb_ccr_lumproc_lumprocadj_brightcmod", nb_ccr_lumproc_lumprocadj_brightcmod},
    {"nb_ccr_primccr_maskptnadj_ptnsel", nb_ccr_primccr_maskptnadj_ptnsel},
    {nullptr, nullptr},
};

// Makes the tables known under the names that the rules use to find them. The strings are the
// keys, so renaming a table in code does not change how it is found, but changing a string does.
// It runs during static initialisation, through the constant at the end of the file; objects of
// one file are initialised from top to bottom, so that constant has to stay below the tables it
// registers.
int CcrPages_Init()
{
    VF_RegisterTable("vf_ccr", vf_ccr);
    HF_RegisterTable("hf_ccr", hf_ccr);
    // Only the result of the knob table registration is passed on; the two calls before it are
    // made for their effect.
    return NB_RegisterTables(ccr_knob_tables);
}

namespace {
// The tab and column rules and the knob-set rules know the tables from
// program start on.
[[maybe_unused]] const int kCcrTablesRegistered = CcrPages_Init();
} // namespace
