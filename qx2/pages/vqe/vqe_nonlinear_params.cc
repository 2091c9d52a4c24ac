// The parameter pages of the non-linear types and their shared page object.
//
// Each type has a page 4141.N of buttons and knobs. The first button of a
// page puts the type (or "null" when it is already on); the others are
// greyed unless the processor reports that type.
#include "qx2/objects/bt_variants.h"
#include "qx2/pages/vqe/vqe_nonlinear.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"

// The disable condition "greyed unless the type is T".
#define NOT_TYPE(T) "VQE@Non Linear@Type#!" T

namespace {

// A button row with its own select function.
constexpr ButtonDef with_select(ButtonDef d, BtSelFn select)
{
    // The row arrives by value, so this changes a copy and puts the given select function in place
    // of whatever vqe_bt left in select_cb. The other fields, such as commands, group and knobs,
    // pass through untouched.
    d.select_cb = select;
    // Returning the changed copy lets a table wrap a single row in place, and because the function
    // is constexpr the wrapped row can still be a compile-time constant. A Page Turn row, for
    // instance, is built by vqe_bt first and then leaves here with bt_sel_pageturn_splitmode.
    return d;
}

} // namespace

// ---- knob tables

const KnobDef nb_vqe_nonlinear_type_mosaicglass_form[] = {
    {1, "Form H", 0x10, 1, 6, "~@Form@Form H", 0},
    {2, "Form V", 0x10, 1, 6, "~@Form@Form V", 0},
    kVqeKnobEnd,
};
// The header declares these tables extern, and that is what gives a const array external linkage
// in C++; without the include the page rows could not link to it. The header also leaves the
// length open, so the kVqeKnobEnd row is the only mark of where a table stops and has to stay
// last.
const KnobDef nb_vqe_nonlinear_type_mosaicglass_random[] = {
    {1, "Random H", 0x2, 0, 100, "~@Random@Random H", 0},
    {2, "Random V", 0x2, 0, 100, "~@Random@Random V", 0},
    {3, "Random All", 0x2, 0, 100, "~@Random@Random All", 0},
    kVqeKnobEnd,
};
// The last part of each path repeats the knob's label and the part before it names the button the
// knobs belong to, here "Range Envelope". When a label is renamed for display only, the path has
// to keep its old spelling.
const KnobDef nb_vqe_nonlinear_type_mosaicglass_rangeenvelope[] = {
    {1, "Envelope H", 0x2, 0, 100, "~@Range Envelope@Envelope H", 0},
    {2, "Envelope V", 0x2, 0, 100, "~@Range Envelope@Envelope V", 0},
    kVqeKnobEnd,
};
// Form knobs carry 0x10 and small limits counted from 1, where the other knobs in these tables
// carry 0x2. Flag has one Form knob with the path "~@Form@Form", unlike Mosaic Glass with its
// separate H and V paths.
const KnobDef nb_vqe_nonlinear_type_flag_form[] = {
    {1, "Form", 0x10, 1, 6, "~@Form@Form", 0},
    kVqeKnobEnd,
};
// A single value again, so the path doubles the word: the first "Random" is the same name the
// toggle button uses in "~@Random#*", the second is the value under it.
const KnobDef nb_vqe_nonlinear_type_flag_random[] = {
    {1, "Random", 0x2, 0, 100, "~@Random@Random", 0},
    kVqeKnobEnd,
};
// The middle part "Range Envelope" must agree with the toggle "~@Range Envelope#*" in the Flag
// button table, since both address the same branch.
const KnobDef nb_vqe_nonlinear_type_flag_rangeenvelope[] = {
    {1, "Envelope", 0x2, 0, 100, "~@Range Envelope@Envelope", 0},
    kVqeKnobEnd,
};
// The rows equal those of the Mosaic Glass Form table, but this is a separate array, so a changed
// limit there does not reach the Twist page.
const KnobDef nb_vqe_nonlinear_type_twist_form[] = {
    {1, "Form H", 0x10, 1, 6, "~@Form@Form H", 0},
    {2, "Form V", 0x10, 1, 6, "~@Form@Form V", 0},
    kVqeKnobEnd,
};
// Ripple is the one type here whose knob paths go through "Mode@Angular", so these values are kept
// apart from those of the other modes. Limits differ per row: Offset A runs from -8 to 8, Speed A
// from -100 to 100 and the amplitudes from 0 to 100.
const KnobDef nb_vqe_nonlinear_type_ripple_mode_angular[] = {
    {1, "Amp A", 0x2, 0, 100, "~@Mode@Angular@Amp A", 0},
    {2, "Freq A", 0x2, 0, 100, "~@Mode@Angular@Freq A", 0},
    {3, "Offset A", 0x2, -8, 8, "~@Mode@Angular@Offset A", 0},
    {4, "Speed A", 0x2, -100, 100, "~@Mode@Angular@Speed A", 0},
    {5, "Amp R", 0x2, 0, 100, "~@Mode@Angular@Amp R", 0},
    kVqeKnobEnd,
};
// Used by the Pixel toggle of Rings. Swirl, Melt, Explosion, Broken Glass and Character Trail have
// tables with the same two rows, each its own array, so a change meant for all of them has to be
// made in each.
const KnobDef nb_vqe_nonlinear_type_rings_pixel[] = {
    {1, "Density", 0x2, 0, 100, "~@Pixel@Density", 0},
    {2, "Random", 0x2, 0, 100, "~@Pixel@Random", 0},
    kVqeKnobEnd,
};
// Spiral is limited to -1 to 1 here, far narrower than the -100 to 100 of the Spiral knob in the
// circle mode of Explosion. The shared label does not mean a shared range.
const KnobDef nb_vqe_nonlinear_type_rings_transition[] = {
    {1, "Transition", 0x2, 0, 100, "~@Transition@Transition", 0},
    {2, "Random", 0x2, 0, 100, "~@Transition@Random", 0},
    {3, "Spiral", 0x2, -1, 1, "~@Transition@Spiral", 0},
    kVqeKnobEnd,
};
// Random appears under Pixel, Transition and Partition of this type. The three knobs differ only
// by the middle part of the path, so a row copied between these tables without changing that part
// would drive the wrong value.
const KnobDef nb_vqe_nonlinear_type_rings_partition[] = {
    {1, "Width", 0x2, 0, 100, "~@Partition@Width", 0},
    {2, "Random", 0x2, 0, 100, "~@Partition@Random", 0},
    {3, "Angle", 0x2, -8, 8, "~@Partition@Angle", 0},
    kVqeKnobEnd,
};
// Same rows as the Rings pixel table. The path names no type, so what keeps the two apart in this
// file is the button table that points at each of them.
const KnobDef nb_vqe_nonlinear_type_brokenglass_pixel[] = {
    {1, "Density", 0x2, 0, 100, "~@Pixel@Density", 0},
    {2, "Random", 0x2, 0, 100, "~@Pixel@Random", 0},
    kVqeKnobEnd,
};
// Matches the Rings transition rows one for one, including the narrow Spiral range, yet stays
// independent of them.
const KnobDef nb_vqe_nonlinear_type_brokenglass_transition[] = {
    {1, "Transition", 0x2, 0, 100, "~@Transition@Transition", 0},
    {2, "Random", 0x2, 0, 100, "~@Transition@Random", 0},
    {3, "Spiral", 0x2, -1, 1, "~@Transition@Spiral", 0},
    kVqeKnobEnd,
};
// Width and Random run from 0 to 100 while Angle is signed, -8 to 8, the same limits the other
// Angle knobs in this file use.
const KnobDef nb_vqe_nonlinear_type_brokenglass_partition[] = {
    {1, "Width", 0x2, 0, 100, "~@Partition@Width", 0},
    {2, "Random", 0x2, 0, 100, "~@Partition@Random", 0},
    {3, "Angle", 0x2, -8, 8, "~@Partition@Angle", 0},
    kVqeKnobEnd,
};
// Not a copy of the Rings transition table: Random is signed here, -100 to 100, and the third knob
// is Angle with -8 to 8 instead of Spiral.
const KnobDef nb_vqe_nonlinear_type_flyingbars_transition[] = {
    {1, "Transition", 0x2, 0, 100, "~@Transition@Transition", 0},
    {2, "Random", 0x2, -100, 100, "~@Transition@Random", 0},
    {3, "Angle", 0x2, -8, 8, "~@Transition@Angle", 0},
    kVqeKnobEnd,
};
// Partition has the same rows as Rings and Broken Glass. Its Angle is a different value from the
// Angle under Transition, "~@Partition@Angle" against "~@Transition@Angle".
const KnobDef nb_vqe_nonlinear_type_flyingbars_partition[] = {
    {1, "Width", 0x2, 0, 100, "~@Partition@Width", 0},
    {2, "Random", 0x2, 0, 100, "~@Partition@Random", 0},
    {3, "Angle", 0x2, -8, 8, "~@Partition@Angle", 0},
    kVqeKnobEnd,
};
// Shown for both Blind modes, since the paths do not mention a mode and the Transition button that
// uses this table has no condition on Mode.
const KnobDef nb_vqe_nonlinear_type_blind_transition[] = {
    {1, "Rotation", 0x2, -8, 8, "~@Transition@Rotation", 0},
    {2, "Perspective", 0x2, 0, 100, "~@Transition@Perspective", 0},
    kVqeKnobEnd,
};

// The lens shapes share five knobs (the bar has no aspect).
#define LENS_KNOBS(S)                                                                                             \
    {1, "Magnify H", 0x2, -100, 100, "~@Mode@" S "@Magnify H", 0},                                                \
        {2, "Curve H", 0x2, -100, 100, "~@Mode@" S "@Curve H", 0}, {3, "Size H", 0x2, 0, 100, "~@Mode@" S "@Size H", 0}

// LENS_KNOBS supplies knobs 1 to 3 and pastes the shape into each path by joining string literals,
// so "Circle" gives "~@Mode@Circle@Magnify H". The macro ends without a comma, which is why each
// use adds one. Knobs 4 and 5 are written out and must spell the shape the same way as the macro
// argument.
const KnobDef nb_vqe_nonlinear_type_lens_mode_circle[] = {
    LENS_KNOBS("Circle"),
    {4, "Angle", 0x2, -8, 8, "~@Mode@Circle@Angle", 0},
    {5, "Aspect", 0x2, -100, 100, "~@Mode@Circle@Aspect", 0},
    kVqeKnobEnd,
};
// Each shape has its own branch under Mode, so the Magnify H of the rectangle and that of the
// circle are separate values although the knobs look alike.
const KnobDef nb_vqe_nonlinear_type_lens_mode_rectangle[] = {
    LENS_KNOBS("Rectangle"),
    {4, "Angle", 0x2, -8, 8, "~@Mode@Rectangle@Angle", 0},
    {5, "Aspect", 0x2, -100, 100, "~@Mode@Rectangle@Aspect", 0},
    kVqeKnobEnd,
};
// The shape name occurs in three places that must agree: the macro argument, the two written-out
// paths, and the command "~@Mode#Star" of the button that brings up this table.
const KnobDef nb_vqe_nonlinear_type_lens_mode_star[] = {
    LENS_KNOBS("Star"),
    {4, "Angle", 0x2, -8, 8, "~@Mode@Star@Angle", 0},
    {5, "Aspect", 0x2, -100, 100, "~@Mode@Star@Aspect", 0},
    kVqeKnobEnd,
};
// Same five rows as circle, rectangle and star. A new limit for Angle or Aspect has to be entered
// in each shape's table, whereas one for Magnify H, Curve H or Size H is changed once in the
// macro.
const KnobDef nb_vqe_nonlinear_type_lens_mode_heart[] = {
    LENS_KNOBS("Heart"),
    {4, "Angle", 0x2, -8, 8, "~@Mode@Heart@Angle", 0},
    {5, "Aspect", 0x2, -100, 100, "~@Mode@Heart@Aspect", 0},
    kVqeKnobEnd,
};
// Ends after knob 4, so the end row comes one place earlier than in the shapes before it.
const KnobDef nb_vqe_nonlinear_type_lens_mode_bar[] = {
    LENS_KNOBS("Bar"),
    {4, "Angle", 0x2, -8, 8, "~@Mode@Bar@Angle", 0},
    kVqeKnobEnd,
};
// The cross has neither Angle nor Aspect. It pairs the three H knobs from the macro with three V
// knobs of the same limits, numbered 0x11 to 0x13 rather than 4 to 6, so the low digit of each V
// knob equals the number of its H partner: Magnify is 1 and 0x11.
const KnobDef nb_vqe_nonlinear_type_lens_mode_cross[] = {
    LENS_KNOBS("Cross"),
    {0x11, "Magnify V", 0x2, -100, 100, "~@Mode@Cross@Magnify V", 0},
    {0x12, "Curve V", 0x2, -100, 100, "~@Mode@Cross@Curve V", 0},
    {0x13, "Size V", 0x2, 0, 100, "~@Mode@Cross@Size V", 0},
    kVqeKnobEnd,
};

#undef LENS_KNOBS

// Belongs to the type Circle, not to the circle mode of Lens or Explosion; those go through
// "~@Mode@Circle@", this one through "~@Circle@".
const KnobDef nb_vqe_nonlinear_type_circle_circle[] = {
    {1, "Radius", 0x2, 0, 100, "~@Circle@Radius", 0},
    kVqeKnobEnd,
};
// Hue is given as 359.99 and then 0, the larger limit first, so the two limit fields cannot be
// read as minimum and maximum. Keep that order when editing. The Cylinder and Sphere buttons point
// at this table too, so a change here shows on three pages.
const KnobDef nb_vqe_nonlinear_type_pageturn_backvideo_flat[] = {
    {1, "Luminance", 0x2, 0, 100, "~@Back Video@Flat@Luminance", 0},
    {2, "Saturation", 0x2, 0, 100, "~@Back Video@Flat@Saturation", 0},
    {3, "Hue", 0x2, 359.99, 0, "~@Back Video@Flat@Hue", 0},
    kVqeKnobEnd,
};
// Hue gives way to Speed here, with limits -12 to 12. Like the flat table above it, this one is
// shared with the Cylinder and Sphere pages; it works for all of them because its paths contain no
// type name.
const KnobDef nb_vqe_nonlinear_type_pageturn_backvideo_huerotation[] = {
    {1, "Luminance", 0x2, 0, 100, "~@Back Video@Hue Rotation@Luminance", 0},
    {2, "Saturation", 0x2, 0, 100, "~@Back Video@Hue Rotation@Saturation", 0},
    {3, "Speed", 0x2, -12, 12, "~@Back Video@Hue Rotation@Speed", 0},
    kVqeKnobEnd,
};
// Roll keeps its own copy of the flat rows instead of pointing at the Page Turn table, so the two
// pages can be given different limits. For the same reason an edit meant for every back video has
// to be made twice.
const KnobDef nb_vqe_nonlinear_type_roll_backvideo_flat[] = {
    {1, "Luminance", 0x2, 0, 100, "~@Back Video@Flat@Luminance", 0},
    {2, "Saturation", 0x2, 0, 100, "~@Back Video@Flat@Saturation", 0},
    {3, "Hue", 0x2, 359.99, 0, "~@Back Video@Flat@Hue", 0},
    kVqeKnobEnd,
};
// The Roll copy of the hue rotation rows, to be kept in step with the Page Turn one if the pages
// are to behave alike.
const KnobDef nb_vqe_nonlinear_type_roll_backvideo_huerotation[] = {
    {1, "Luminance", 0x2, 0, 100, "~@Back Video@Hue Rotation@Luminance", 0},
    {2, "Saturation", 0x2, 0, 100, "~@Back Video@Hue Rotation@Saturation", 0},
    {3, "Speed", 0x2, -12, 12, "~@Back Video@Hue Rotation@Speed", 0},
    kVqeKnobEnd,
};
// Radius and MinR start at 0, while Offset is signed. These knobs hang on the type button itself,
// button 17, because Cylinder has no separate button for them.
const KnobDef nb_vqe_nonlinear_type_cylinder_cylinder[] = {
    {1, "Radius", 0x2, 0, 100, "~@Cylinder@Radius", 0},
    {2, "MinR", 0x2, 0, 100, "~@Cylinder@MinR", 0},
    {3, "Offset", 0x2, -100, 100, "~@Cylinder@Offset", 0},
    kVqeKnobEnd,
};
// Same limits as the Cylinder table, but the path branch is "Sphere", so unlike the back video
// tables the two cannot be shared.
const KnobDef nb_vqe_nonlinear_type_sphere_sphere[] = {
    {1, "Radius", 0x2, 0, 100, "~@Sphere@Radius", 0},
    {2, "MinR", 0x2, 0, 100, "~@Sphere@MinR", 0},
    {3, "Offset", 0x2, -100, 100, "~@Sphere@Offset", 0},
    kVqeKnobEnd,
};
// The Pixel values lie outside the Mode branch, so one Density and one Random serve every
// explosion shape.
const KnobDef nb_vqe_nonlinear_type_explosion_pixel[] = {
    {1, "Density", 0x2, 0, 100, "~@Pixel@Density", 0},
    {2, "Random", 0x2, 0, 100, "~@Pixel@Random", 0},
    kVqeKnobEnd,
};
// The circle is written out because its third knob is Spiral where the other shapes have Aspect,
// and it has no Angle.
const KnobDef nb_vqe_nonlinear_type_explosion_mode_circle[] = {
    {1, "Transition", 0x2, 0, 100, "~@Mode@Circle@Transition", 0},
    {2, "Curve", 0x2, 0, 100, "~@Mode@Circle@Curve", 0},
    {3, "Spiral", 0x2, -100, 100, "~@Mode@Circle@Spiral", 0},
    kVqeKnobEnd,
};

// The other explosion shapes: transition, curve, aspect and angle.
#define EXPLOSION_KNOBS(S)                                                                                        \
    {1, "Transition", 0x2, 0, 100, "~@Mode@" S "@Transition", 0},                                                 \
        {2, "Curve", 0x2, 0, 100, "~@Mode@" S "@Curve", 0}, {3, "Aspect", 0x2, -100, 100, "~@Mode@" S "@Aspect", 0}, \
        {4, "Angle", 0x2, -8, 8, "~@Mode@" S "@Angle", 0}

// EXPLOSION_KNOBS expands to four complete rows, so only the shape name and the end row remain
// here. With "Rectangle" the first path becomes "~@Mode@Rectangle@Transition".
const KnobDef nb_vqe_nonlinear_type_explosion_mode_rectangle[] = {
    EXPLOSION_KNOBS("Rectangle"),
    kVqeKnobEnd,
};
// The argument must be a string literal, since the macro joins it to its neighbours at compile
// time; a variable would not build.
const KnobDef nb_vqe_nonlinear_type_explosion_mode_star[] = {
    EXPLOSION_KNOBS("Star"),
    kVqeKnobEnd,
};
// Transition, Curve, Aspect and Angle of the heart are stored under their own branch, apart from
// the Lens heart, which has Magnify H, Curve H and Size H instead.
const KnobDef nb_vqe_nonlinear_type_explosion_mode_heart[] = {
    EXPLOSION_KNOBS("Heart"),
    kVqeKnobEnd,
};
// Ellipse exists only for Explosion; Lens has bar and cross in its place, so the shape lists of
// the two types are not interchangeable.
const KnobDef nb_vqe_nonlinear_type_explosion_mode_ellipse[] = {
    EXPLOSION_KNOBS("Ellipse"),
    kVqeKnobEnd,
};

#undef EXPLOSION_KNOBS

// Attached to the type button of Swirl. Center and Outer are signed with limits -8 to 8,
// Transition and Area run from 0 to 100.
const KnobDef nb_vqe_nonlinear_type_swirl_swirl[] = {
    {1, "Transition", 0x2, 0, 100, "~@Swirl@Transition", 0},
    {2, "Center", 0x2, -8, 8, "~@Swirl@Center", 0},
    {3, "Outer", 0x2, -8, 8, "~@Swirl@Outer", 0},
    {4, "Area", 0x2, 0, 100, "~@Swirl@Area", 0},
    kVqeKnobEnd,
};
// A separate table from the Swirl knobs because it belongs to the Pixel toggle, which has its own
// branch in the path.
const KnobDef nb_vqe_nonlinear_type_swirl_pixel[] = {
    {1, "Density", 0x2, 0, 100, "~@Pixel@Density", 0},
    {2, "Random", 0x2, 0, 100, "~@Pixel@Random", 0},
    kVqeKnobEnd,
};
// Density and Random under "Pixel"; the Random of the Melt transition table is another value.
const KnobDef nb_vqe_nonlinear_type_melt_pixel[] = {
    {1, "Density", 0x2, 0, 100, "~@Pixel@Density", 0},
    {2, "Random", 0x2, 0, 100, "~@Pixel@Random", 0},
    kVqeKnobEnd,
};
// Melt goes up to form 8, while the Form knobs of the other types in this file stop at 6.
const KnobDef nb_vqe_nonlinear_type_melt_form[] = {
    {1, "Form", 0x10, 1, 8, "~@Form@Form", 0},
    kVqeKnobEnd,
};
// The first path ends in "Trans", not in "Transition" as for Rings or Broken Glass. Rows copied
// from those types would therefore address a different name.
const KnobDef nb_vqe_nonlinear_type_melt_transition[] = {
    {1, "Trans", 0x2, 0, 100, "~@Transition@Trans", 0},
    {2, "Curve", 0x2, 0, 100, "~@Transition@Curve", 0},
    {3, "Random", 0x2, 0, 100, "~@Transition@Random", 0},
    kVqeKnobEnd,
};
// The only knob table for this type; the type button itself uses a plain number as its last
// argument instead of a table.
const KnobDef nb_vqe_nonlinear_type_charatrail_pixel[] = {
    {1, "Density", 0x2, 0, 100, "~@Pixel@Density", 0},
    {2, "Random", 0x2, 0, 100, "~@Pixel@Random", 0},
    kVqeKnobEnd,
};

// ---- button tables

const ButtonDef bt_vqe_nonlinear_type_wave[] = {
    vqe_bt(17, "Wave", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Wave"}}),
    vqe_bt(18, "H&V", "Mode", BT_SELECTOR, VqeCmds{{"~@Mode#H&V", NOT_TYPE("Wave")}}, 8),
    vqe_bt(19, "Size", "Mode", BT_SELECTOR, VqeCmds{{"~@Mode#Size", NOT_TYPE("Wave")}}, 9),
    vqe_bt(20, "Lock", nullptr, BT_TOGGLE, VqeCmds{{"~@Lock#*", NOT_TYPE("Wave")}}),
    vqe_bt(33, "Form", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, "~@Mode#", NOT_TYPE("Wave")}}, 10),
    vqe_bt(34, "Random", nullptr, BT_TOGGLE, VqeCmds{{"~@Random#*", "~@Mode#", NOT_TYPE("Wave")}}, 11),
    vqe_bt(49, "Range", nullptr, BT_TOGGLE, VqeCmds{{"~@Range#*", "~@Mode#", NOT_TYPE("Wave")}}, 12),
    vqe_bt(50, "Range\nEnvelope", nullptr, BT_TOGGLE, VqeCmds{{"~@Range Envelope#*", "~@Mode#", NOT_TYPE("Wave")}}, 13),
    vqe_bt(51, "Range\nRev H", nullptr, BT_TOGGLE, VqeCmds{{"~@Range Rev H#*", NOT_TYPE("Wave")}}),
    vqe_bt(52, "Range\nRev V", nullptr, BT_TOGGLE, VqeCmds{{"~@Range Rev V#*", NOT_TYPE("Wave")}}),
    kVqeButtonEnd,
};

// Button 17 has no NOT_TYPE condition because it must stay usable while another type is on;
// otherwise the type could not be chosen from its own page. The rest carry "VQE@Non
// Linear@Type#!Mosaic Glass". The name there must match the one put by button 17, or the page
// would stay greyed after the type was chosen.
const ButtonDef bt_vqe_nonlinear_type_mosaicglass[] = {
    vqe_bt(17, "Mosaic\nGlass", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Mosaic Glass"}}, 14),
    vqe_bt(18, "Lock", nullptr, BT_TOGGLE, VqeCmds{{"~@Lock#*", NOT_TYPE("Mosaic Glass")}}),
    vqe_bt(33, "Form", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, NOT_TYPE("Mosaic Glass")}},
           vqe_knob(nb_vqe_nonlinear_type_mosaicglass_form)),
    vqe_bt(34, "Random", nullptr, BT_TOGGLE, VqeCmds{{"~@Random#*", NOT_TYPE("Mosaic Glass")}},
           vqe_knob(nb_vqe_nonlinear_type_mosaicglass_random)),
    vqe_bt(49, "Range", nullptr, BT_TOGGLE, VqeCmds{{"~@Range#*", NOT_TYPE("Mosaic Glass")}}, 15),
    vqe_bt(50, "Range\nEnvelope", nullptr, BT_TOGGLE, VqeCmds{{"~@Range Envelope#*", NOT_TYPE("Mosaic Glass")}},
           vqe_knob(nb_vqe_nonlinear_type_mosaicglass_rangeenvelope)),
    vqe_bt(51, "Range\nRev H", nullptr, BT_TOGGLE, VqeCmds{{"~@Range Rev H#*", NOT_TYPE("Mosaic Glass")}}),
    vqe_bt(52, "Range\nRev V", nullptr, BT_TOGGLE, VqeCmds{{"~@Range Rev V#*", NOT_TYPE("Mosaic Glass")}}),
    kVqeButtonEnd,
};

// Flag has one "Range Rev" toggle where Mosaic Glass has one each for H and V, in line with its
// single Form, Random and Envelope knobs.
const ButtonDef bt_vqe_nonlinear_type_flag[] = {
    vqe_bt(17, "Flag", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Flag"}}, 16),
    vqe_bt(18, "Lock", nullptr, BT_TOGGLE, VqeCmds{{"~@Lock#*", NOT_TYPE("Flag")}}),
    vqe_bt(33, "Form", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, NOT_TYPE("Flag")}},
           vqe_knob(nb_vqe_nonlinear_type_flag_form)),
    vqe_bt(34, "Random", nullptr, BT_TOGGLE, VqeCmds{{"~@Random#*", NOT_TYPE("Flag")}},
           vqe_knob(nb_vqe_nonlinear_type_flag_random)),
    vqe_bt(49, "Range", nullptr, BT_TOGGLE, VqeCmds{{"~@Range#*", NOT_TYPE("Flag")}}, 17),
    vqe_bt(50, "Range\nEnvelope", nullptr, BT_TOGGLE, VqeCmds{{"~@Range Envelope#*", NOT_TYPE("Flag")}},
           vqe_knob(nb_vqe_nonlinear_type_flag_rangeenvelope)),
    vqe_bt(51, "Range\nRev", nullptr, BT_TOGGLE, VqeCmds{{"~@Range Rev#*", NOT_TYPE("Flag")}}),
    kVqeButtonEnd,
};

// Form is a BT_KNOB_ASSIGN row, so its command slot is nullptr: the button puts no value and only
// brings up its knobs. The slot cannot be dropped, because the conditions start after it.
const ButtonDef bt_vqe_nonlinear_type_twist[] = {
    vqe_bt(17, "Twist", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Twist"}}, 51),
    vqe_bt(18, "Lock", nullptr, BT_TOGGLE, VqeCmds{{"~@Lock#*", NOT_TYPE("Twist")}}),
    vqe_bt(33, "Form", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, NOT_TYPE("Twist")}},
           vqe_knob(nb_vqe_nonlinear_type_twist_form)),
    kVqeButtonEnd,
};

// Form, Random, Position, Range and Range Envelope carry a condition on Mode as well as on the
// type. Lock, Plus Only and the two Rev toggles depend on the type alone. Of the four modes, only
// Angular has a knob table in this file; the others pass a number.
const ButtonDef bt_vqe_nonlinear_type_ripple[] = {
    vqe_bt(17, "Ripple", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Ripple"}}),
    vqe_bt(18, "Radial", "Mode", BT_SELECTOR, VqeCmds{{"~@Mode#Radial", NOT_TYPE("Ripple")}}, 18),
    vqe_bt(19, "Angular", "Mode", BT_SELECTOR, VqeCmds{{"~@Mode#Angular", NOT_TYPE("Ripple")}},
           vqe_knob(nb_vqe_nonlinear_type_ripple_mode_angular)),
    vqe_bt(20, "Both", "Mode", BT_SELECTOR, VqeCmds{{"~@Mode#Both", NOT_TYPE("Ripple")}}, 19),
    vqe_bt(21, "Shape", "Mode", BT_SELECTOR, VqeCmds{{"~@Mode#Shape", NOT_TYPE("Ripple")}}, 20),
    vqe_bt(22, "Lock", nullptr, BT_TOGGLE, VqeCmds{{"~@Lock#*", NOT_TYPE("Ripple")}}),
    vqe_bt(33, "Form", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, "~@Mode#", NOT_TYPE("Ripple")}}, 21),
    vqe_bt(34, "Random", nullptr, BT_TOGGLE, VqeCmds{{"~@Random#*", "~@Mode#", NOT_TYPE("Ripple")}}, 22),
    vqe_bt(35, "Plus Only", nullptr, BT_TOGGLE, VqeCmds{{"~@Plus Only#*", NOT_TYPE("Ripple")}}),
    vqe_bt(36, "Position", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, "~@Mode#", NOT_TYPE("Ripple")}}, 23),
    vqe_bt(49, "Range", nullptr, BT_TOGGLE, VqeCmds{{"~@Range#*", "~@Mode#", NOT_TYPE("Ripple")}}, 24),
    vqe_bt(50, "Range\nEnvelope", nullptr, BT_TOGGLE, VqeCmds{{"~@Range Envelope#*", "~@Mode#", NOT_TYPE("Ripple")}},
           25),
    vqe_bt(51, "Range\nRev R", nullptr, BT_TOGGLE, VqeCmds{{"~@Range Rev R#*", NOT_TYPE("Ripple")}}),
    vqe_bt(52, "Range\nRev A", nullptr, BT_TOGGLE, VqeCmds{{"~@Range Rev A#*", NOT_TYPE("Ripple")}}),
    kVqeButtonEnd,
};

// Pixel is a toggle that also carries knobs, so it has both a command and a table, while
// Transition and Partition only assign knobs and leave the command empty.
const ButtonDef bt_vqe_nonlinear_type_rings[] = {
    vqe_bt(17, "Rings", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Rings"}}),
    vqe_bt(18, "Pixel", nullptr, BT_TOGGLE, VqeCmds{{"~@Pixel#*", NOT_TYPE("Rings")}},
           vqe_knob(nb_vqe_nonlinear_type_rings_pixel)),
    vqe_bt(19, "Position", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, NOT_TYPE("Rings")}}, 52),
    vqe_bt(33, "Transition", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, NOT_TYPE("Rings")}},
           vqe_knob(nb_vqe_nonlinear_type_rings_transition)),
    vqe_bt(34, "Partition", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, NOT_TYPE("Rings")}},
           vqe_knob(nb_vqe_nonlinear_type_rings_partition)),
    kVqeButtonEnd,
};

// Direction is an on/off toggle here, "~@Direction#*". Melt uses the same name for a choice
// between Up and Down, so the rows cannot be copied from one type to the other.
const ButtonDef bt_vqe_nonlinear_type_brokenglass[] = {
    vqe_bt(17, "Broken\nGlass", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Broken Glass"}}),
    vqe_bt(18, "Pixel", nullptr, BT_TOGGLE, VqeCmds{{"~@Pixel#*", NOT_TYPE("Broken Glass")}},
           vqe_knob(nb_vqe_nonlinear_type_brokenglass_pixel)),
    vqe_bt(19, "Position", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, NOT_TYPE("Broken Glass")}}, 44),
    vqe_bt(33, "Transition", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, NOT_TYPE("Broken Glass")}},
           vqe_knob(nb_vqe_nonlinear_type_brokenglass_transition)),
    vqe_bt(34, "Partition", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, NOT_TYPE("Broken Glass")}},
           vqe_knob(nb_vqe_nonlinear_type_brokenglass_partition)),
    vqe_bt(35, "Direction", nullptr, BT_TOGGLE, VqeCmds{{"~@Direction#*", NOT_TYPE("Broken Glass")}}),
    kVqeButtonEnd,
};

// The caption breaks as "Flying\nBars", but the command and the conditions use the plain name
// "Flying Bars". Line breaks belong in captions only.
const ButtonDef bt_vqe_nonlinear_type_flyingbars[] = {
    vqe_bt(17, "Flying\nBars", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Flying Bars"}}),
    vqe_bt(33, "Transition", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, NOT_TYPE("Flying Bars")}},
           vqe_knob(nb_vqe_nonlinear_type_flyingbars_transition)),
    vqe_bt(34, "Partition", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, NOT_TYPE("Flying Bars")}},
           vqe_knob(nb_vqe_nonlinear_type_flyingbars_partition)),
    kVqeButtonEnd,
};

// Position has the extra condition "~@Mode#Bar", without the "!" that NOT_TYPE uses, so it is
// greyed while the mode is Bar and usable with Wedge. Transition has no such condition and works
// in both modes.
const ButtonDef bt_vqe_nonlinear_type_blind[] = {
    vqe_bt(17, "Blind", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Blind"}}),
    vqe_bt(18, "Bar", "Mode", BT_SELECTOR, VqeCmds{{"~@Mode#Bar", NOT_TYPE("Blind")}}),
    vqe_bt(19, "Wedge", "Mode", BT_SELECTOR, VqeCmds{{"~@Mode#Wedge", NOT_TYPE("Blind")}}),
    vqe_bt(20, "Position", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, "~@Mode#Bar", NOT_TYPE("Blind")}}, 45),
    vqe_bt(33, "Transition", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, NOT_TYPE("Blind")}},
           vqe_knob(nb_vqe_nonlinear_type_blind_transition)),
    vqe_bt(34, "Partition", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, "~@Mode#", NOT_TYPE("Blind")}}, 54),
    kVqeButtonEnd,
};

// Single and Double share the group "Mode" and differ in the value they put. Position depends on
// the type only, so it stays usable in either mode.
const ButtonDef bt_vqe_nonlinear_type_split[] = {
    vqe_bt(17, "Split", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Split"}}),
    vqe_bt(18, "Single", "Mode", BT_SELECTOR, VqeCmds{{"~@Mode#Single", NOT_TYPE("Split")}}, 119),
    vqe_bt(19, "Double", "Mode", BT_SELECTOR, VqeCmds{{"~@Mode#Double", NOT_TYPE("Split")}}, 120),
    vqe_bt(20, "Position", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, NOT_TYPE("Split")}}, 46),
    kVqeButtonEnd,
};

// Type names are compared as whole values, so "Split Slide" and "Split" are two types: with Split
// on, Position of this page is greyed.
const ButtonDef bt_vqe_nonlinear_type_splitslide[] = {
    vqe_bt(17, "Split Slide", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Split Slide"}}, 121),
    vqe_bt(18, "Position", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, NOT_TYPE("Split Slide")}}, 32),
    kVqeButtonEnd,
};

// The four directions are separate toggles with no group name, unlike the Mode selectors of other
// types, so nothing in this table makes them exclude each other.
const ButtonDef bt_vqe_nonlinear_type_mirror[] = {
    vqe_bt(17, "Mirror", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Mirror"}}),
    vqe_bt(18, "Position", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, NOT_TYPE("Mirror")}}, 47),
    vqe_bt(33, "Left to\nRight", nullptr, BT_TOGGLE, VqeCmds{{"~@Left to Right#*", NOT_TYPE("Mirror")}}),
    vqe_bt(34, "Right to\nLeft", nullptr, BT_TOGGLE, VqeCmds{{"~@Right to Left#*", NOT_TYPE("Mirror")}}),
    vqe_bt(35, "Top to\nBottom", nullptr, BT_TOGGLE, VqeCmds{{"~@Top to Bottom#*", NOT_TYPE("Mirror")}}),
    vqe_bt(36, "Bottom to\nTop", nullptr, BT_TOGGLE, VqeCmds{{"~@Bottom to Top#*", NOT_TYPE("Mirror")}}),
    kVqeButtonEnd,
};

// The type value has a space, "Multi Mirror", where the caption has a line break. The value is
// also a different one from "Mirror", whose page has its own Position button.
const ButtonDef bt_vqe_nonlinear_type_multimirror[] = {
    vqe_bt(17, "Multi\nMirror", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Multi Mirror"}}, 26),
    vqe_bt(18, "Position", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, NOT_TYPE("Multi Mirror")}}, 33),
    kVqeButtonEnd,
};

// The caption is split as "Kaleido\n-Scope" to fit two lines, while the value put is
// "Kaleidoscope". Correcting the look of one must not touch the other.
const ButtonDef bt_vqe_nonlinear_type_kaleidoscope[] = {
    vqe_bt(17, "Kaleido\n-Scope", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Kaleidoscope"}}, 27),
    vqe_bt(18, "Position", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, NOT_TYPE("Kaleidoscope")}}, 28),
    vqe_bt(33, "Cyclic", nullptr, BT_TOGGLE, VqeCmds{{"~@Cyclic#*", NOT_TYPE("Kaleidoscope")}}),
    vqe_bt(34, "Mirror H", nullptr, BT_TOGGLE, VqeCmds{{"~@Mirror H#*", NOT_TYPE("Kaleidoscope")}}),
    vqe_bt(35, "Mirror V", nullptr, BT_TOGGLE, VqeCmds{{"~@Mirror V#*", NOT_TYPE("Kaleidoscope")}}),
    kVqeButtonEnd,
};

// Six selectors in the group "Mode" each bring their own knob table, so choosing a shape also
// chooses which branch the knobs edit. The table passed to vqe_knob has to be the one for the
// shape in the command, since nothing here checks the pair.
const ButtonDef bt_vqe_nonlinear_type_lens[] = {
    vqe_bt(17, "Lens", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Lens"}}),
    vqe_bt(18, "Lens Only", nullptr, BT_TOGGLE, VqeCmds{{"~@Lens Only#*", NOT_TYPE("Lens")}}),
    vqe_bt(19, "Position", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, "~@Mode#", NOT_TYPE("Lens")}}, 29),
    vqe_bt(33, "Circle", "Mode", BT_SELECTOR, VqeCmds{{"~@Mode#Circle", NOT_TYPE("Lens")}},
           vqe_knob(nb_vqe_nonlinear_type_lens_mode_circle)),
    vqe_bt(34, "Rectangle", "Mode", BT_SELECTOR, VqeCmds{{"~@Mode#Rectangle", NOT_TYPE("Lens")}},
           vqe_knob(nb_vqe_nonlinear_type_lens_mode_rectangle)),
    vqe_bt(35, "Star", "Mode", BT_SELECTOR, VqeCmds{{"~@Mode#Star", NOT_TYPE("Lens")}},
           vqe_knob(nb_vqe_nonlinear_type_lens_mode_star)),
    vqe_bt(36, "Heart", "Mode", BT_SELECTOR, VqeCmds{{"~@Mode#Heart", NOT_TYPE("Lens")}},
           vqe_knob(nb_vqe_nonlinear_type_lens_mode_heart)),
    vqe_bt(37, "Bar", "Mode", BT_SELECTOR, VqeCmds{{"~@Mode#Bar", NOT_TYPE("Lens")}},
           vqe_knob(nb_vqe_nonlinear_type_lens_mode_bar)),
    vqe_bt(38, "Cross", "Mode", BT_SELECTOR, VqeCmds{{"~@Mode#Cross", NOT_TYPE("Lens")}},
           vqe_knob(nb_vqe_nonlinear_type_lens_mode_cross)),
    kVqeButtonEnd,
};

// The Radius table sits on the type button because the type has no mode or form button to carry
// it.
const ButtonDef bt_vqe_nonlinear_type_circle[] = {
    vqe_bt(17, "Circle", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Circle"}},
           vqe_knob(nb_vqe_nonlinear_type_circle_circle)),
    vqe_bt(33, "Mod V", nullptr, BT_TOGGLE, VqeCmds{{"~@Mod V#*", NOT_TYPE("Circle")}}),
    kVqeButtonEnd,
};

// With the type button as its only entry, the page has nothing that needs the type condition.
const ButtonDef bt_vqe_nonlinear_type_panorama[] = {
    vqe_bt(17, "Panorama", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Panorama"}}, 48),
    kVqeButtonEnd,
};

// The three split modes go through with_select, which gives them bt_sel_pageturn_splitmode as
// select function; the Back Video rows keep the one vqe_bt sets. Self and 2nd Ch have no knobs,
// Flat and Hue Rotation each have a table.
const ButtonDef bt_vqe_nonlinear_type_pageturn[] = {
    vqe_bt(17, "Page Turn", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Page Turn", "~@Split Mode#"}},
           43),
    with_select(vqe_bt(18, "H&V", "Split Mode", BT_SELECTOR_RELEASE,
                       VqeCmds{{"~@Split Mode#H&V", NOT_TYPE("Page Turn")}}),
                bt_sel_pageturn_splitmode),
    with_select(vqe_bt(19, "H", "Split Mode", BT_SELECTOR_RELEASE, VqeCmds{{"~@Split Mode#H", NOT_TYPE("Page Turn")}}),
                bt_sel_pageturn_splitmode),
    with_select(vqe_bt(20, "V", "Split Mode", BT_SELECTOR_RELEASE, VqeCmds{{"~@Split Mode#V", NOT_TYPE("Page Turn")}}),
                bt_sel_pageturn_splitmode),
    vqe_bt(33, "Self", "Back Video", BT_SELECTOR, VqeCmds{{"~@Back Video#Self", NOT_TYPE("Page Turn")}}),
    vqe_bt(34, "Flat", "Back Video", BT_SELECTOR, VqeCmds{{"~@Back Video#Flat", NOT_TYPE("Page Turn")}},
           vqe_knob(nb_vqe_nonlinear_type_pageturn_backvideo_flat)),
    vqe_bt(35, "Hue\nRotation", "Back Video", BT_SELECTOR,
           VqeCmds{{"~@Back Video#Hue Rotation", NOT_TYPE("Page Turn")}},
           vqe_knob(nb_vqe_nonlinear_type_pageturn_backvideo_huerotation)),
    vqe_bt(36, "2nd Ch", "Back Video", BT_SELECTOR, VqeCmds{{"~@Back Video#2nd Ch", NOT_TYPE("Page Turn")}}),
    kVqeButtonEnd,
};

// Laid out like Page Turn, but the split modes use bt_sel_roll_splitmode and the back video rows
// use the Roll tables. Rows copied from Page Turn need both changed, besides the type name.
const ButtonDef bt_vqe_nonlinear_type_roll[] = {
    vqe_bt(17, "Roll", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Roll", "~@Split Mode#"}}, 53),
    with_select(vqe_bt(18, "H&V", "Split Mode", BT_SELECTOR_RELEASE, VqeCmds{{"~@Split Mode#H&V", NOT_TYPE("Roll")}}),
                bt_sel_roll_splitmode),
    with_select(vqe_bt(19, "H", "Split Mode", BT_SELECTOR_RELEASE, VqeCmds{{"~@Split Mode#H", NOT_TYPE("Roll")}}),
                bt_sel_roll_splitmode),
    with_select(vqe_bt(20, "V", "Split Mode", BT_SELECTOR_RELEASE, VqeCmds{{"~@Split Mode#V", NOT_TYPE("Roll")}}),
                bt_sel_roll_splitmode),
    vqe_bt(33, "Self", "Back Video", BT_SELECTOR, VqeCmds{{"~@Back Video#Self", NOT_TYPE("Roll")}}),
    vqe_bt(34, "Flat", "Back Video", BT_SELECTOR, VqeCmds{{"~@Back Video#Flat", NOT_TYPE("Roll")}},
           vqe_knob(nb_vqe_nonlinear_type_roll_backvideo_flat)),
    vqe_bt(35, "Hue\nRotation", "Back Video", BT_SELECTOR, VqeCmds{{"~@Back Video#Hue Rotation", NOT_TYPE("Roll")}},
           vqe_knob(nb_vqe_nonlinear_type_roll_backvideo_huerotation)),
    vqe_bt(36, "2nd Ch", "Back Video", BT_SELECTOR, VqeCmds{{"~@Back Video#2nd Ch", NOT_TYPE("Roll")}}),
    kVqeButtonEnd,
};

// The Back Video buttons borrow the Page Turn knob tables. The conditions still name "Cylinder",
// because the buttons, unlike the knobs, do depend on the type.
const ButtonDef bt_vqe_nonlinear_type_cylinder[] = {
    vqe_bt(17, "Cylinder", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Cylinder"}},
           vqe_knob(nb_vqe_nonlinear_type_cylinder_cylinder)),
    vqe_bt(33, "Self", "Back Video", BT_SELECTOR, VqeCmds{{"~@Back Video#Self", NOT_TYPE("Cylinder")}}),
    vqe_bt(34, "Flat", "Back Video", BT_SELECTOR, VqeCmds{{"~@Back Video#Flat", NOT_TYPE("Cylinder")}},
           vqe_knob(nb_vqe_nonlinear_type_pageturn_backvideo_flat)),
    vqe_bt(35, "Hue\nRotation", "Back Video", BT_SELECTOR, VqeCmds{{"~@Back Video#Hue Rotation", NOT_TYPE("Cylinder")}},
           vqe_knob(nb_vqe_nonlinear_type_pageturn_backvideo_huerotation)),
    vqe_bt(36, "2nd Ch", "Back Video", BT_SELECTOR, VqeCmds{{"~@Back Video#2nd Ch", NOT_TYPE("Cylinder")}}),
    kVqeButtonEnd,
};

// Same arrangement as Cylinder, with the Page Turn back video tables and a radius table of its own
// on the type button.
const ButtonDef bt_vqe_nonlinear_type_sphere[] = {
    vqe_bt(17, "Sphere", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Sphere"}},
           vqe_knob(nb_vqe_nonlinear_type_sphere_sphere)),
    vqe_bt(33, "Self", "Back Video", BT_SELECTOR, VqeCmds{{"~@Back Video#Self", NOT_TYPE("Sphere")}}),
    vqe_bt(34, "Flat", "Back Video", BT_SELECTOR, VqeCmds{{"~@Back Video#Flat", NOT_TYPE("Sphere")}},
           vqe_knob(nb_vqe_nonlinear_type_pageturn_backvideo_flat)),
    vqe_bt(35, "Hue\nRotation", "Back Video", BT_SELECTOR, VqeCmds{{"~@Back Video#Hue Rotation", NOT_TYPE("Sphere")}},
           vqe_knob(nb_vqe_nonlinear_type_pageturn_backvideo_huerotation)),
    vqe_bt(36, "2nd Ch", "Back Video", BT_SELECTOR, VqeCmds{{"~@Back Video#2nd Ch", NOT_TYPE("Sphere")}}),
    kVqeButtonEnd,
};

// Pixel and Position work in every mode, as neither has a condition on Mode. The five shapes
// follow the Lens pattern of one command and one matching knob table each.
const ButtonDef bt_vqe_nonlinear_type_explosion[] = {
    vqe_bt(17, "Explosion", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Explosion"}}),
    vqe_bt(18, "Pixel", nullptr, BT_TOGGLE, VqeCmds{{"~@Pixel#*", NOT_TYPE("Explosion")}},
           vqe_knob(nb_vqe_nonlinear_type_explosion_pixel)),
    vqe_bt(19, "Position", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, NOT_TYPE("Explosion")}}, 49),
    vqe_bt(33, "Circle", "Mode", BT_SELECTOR, VqeCmds{{"~@Mode#Circle", NOT_TYPE("Explosion")}},
           vqe_knob(nb_vqe_nonlinear_type_explosion_mode_circle)),
    vqe_bt(34, "Rectangle", "Mode", BT_SELECTOR, VqeCmds{{"~@Mode#Rectangle", NOT_TYPE("Explosion")}},
           vqe_knob(nb_vqe_nonlinear_type_explosion_mode_rectangle)),
    vqe_bt(35, "Star", "Mode", BT_SELECTOR, VqeCmds{{"~@Mode#Star", NOT_TYPE("Explosion")}},
           vqe_knob(nb_vqe_nonlinear_type_explosion_mode_star)),
    vqe_bt(36, "Heart", "Mode", BT_SELECTOR, VqeCmds{{"~@Mode#Heart", NOT_TYPE("Explosion")}},
           vqe_knob(nb_vqe_nonlinear_type_explosion_mode_heart)),
    vqe_bt(37, "Ellipse", "Mode", BT_SELECTOR, VqeCmds{{"~@Mode#Ellipse", NOT_TYPE("Explosion")}},
           vqe_knob(nb_vqe_nonlinear_type_explosion_mode_ellipse)),
    kVqeButtonEnd,
};

// Two knob tables are reached from this page: button 17 brings up the Swirl values and button 18
// the Pixel values.
const ButtonDef bt_vqe_nonlinear_type_swirl[] = {
    vqe_bt(17, "Swirl", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Swirl"}},
           vqe_knob(nb_vqe_nonlinear_type_swirl_swirl)),
    vqe_bt(18, "Pixel", nullptr, BT_TOGGLE, VqeCmds{{"~@Pixel#*", NOT_TYPE("Swirl")}},
           vqe_knob(nb_vqe_nonlinear_type_swirl_pixel)),
    vqe_bt(19, "Position", nullptr, BT_KNOB_ASSIGN, VqeCmds{{"~@Position#*", NOT_TYPE("Swirl")}}, 30),
    kVqeButtonEnd,
};

// Up and Down form the group "Direction", so the group name of a selector need not be "Mode"; it
// matches the value the two commands set. Form and Transition use the tables above, while Border
// passes a number.
const ButtonDef bt_vqe_nonlinear_type_melt[] = {
    vqe_bt(17, "Melt", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Melt"}}),
    vqe_bt(18, "Up", "Direction", BT_SELECTOR, VqeCmds{{"~@Direction#Up", NOT_TYPE("Melt")}}),
    vqe_bt(19, "Down", "Direction", BT_SELECTOR, VqeCmds{{"~@Direction#Down", NOT_TYPE("Melt")}}),
    vqe_bt(20, "Pixel", nullptr, BT_TOGGLE, VqeCmds{{"~@Pixel#*", NOT_TYPE("Melt")}},
           vqe_knob(nb_vqe_nonlinear_type_melt_pixel)),
    vqe_bt(21, "Lock", nullptr, BT_TOGGLE, VqeCmds{{"~@Lock#*", NOT_TYPE("Melt")}}),
    vqe_bt(33, "Form", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, NOT_TYPE("Melt")}},
           vqe_knob(nb_vqe_nonlinear_type_melt_form)),
    vqe_bt(34, "Transition", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, NOT_TYPE("Melt")}},
           vqe_knob(nb_vqe_nonlinear_type_melt_transition)),
    vqe_bt(35, "Border", nullptr, BT_KNOB_ASSIGN, VqeCmds{{nullptr, NOT_TYPE("Melt")}}, 50),
    kVqeButtonEnd,
};

// The space that ends the caption is not part of the type value. Command and condition both use
// "Character Trail", which is also the name in the page row.
const ButtonDef bt_vqe_nonlinear_type_charatrail[] = {
    vqe_bt(17, "Character\nTrail ", nullptr, BT_SELECTOR_RELEASE, VqeCmds{{"VQE@Non Linear@Type#Character Trail"}}, 31),
    vqe_bt(18, "Pixel", nullptr, BT_TOGGLE, VqeCmds{{"~@Pixel#*", NOT_TYPE("Character Trail")}},
           vqe_knob(nb_vqe_nonlinear_type_charatrail_pixel)),
    kVqeButtonEnd,
};

#undef NOT_TYPE

// ---- the shared page object

namespace {

// Serves all parameter pages, so it holds no type of its own and finds the current one through
// GL_NowPage. The buttons' own type conditions are not handled here; this only adds the case where
// the whole page is unavailable.
int nonlinear_param_create(int on)
{
    // With on zero there is nothing to work out, so it returns 1 before the page or the reference
    // processor is looked at.
    if (!on)
        return 1;
    // The model test comes first and spares the row lookup on other device types. A page without a
    // grid cell gives row -1, which is passed on unchecked because vqe_nonlinear_unavailable
    // accepts it and then applies only the Ch2 rule. So on device type 32, a reference channel of
    // Ch2 with SYS_SignalFormat 1 disables the buttons of every type, while otherwise only types
    // with flag bit 0 are affected.
    if (getVqeReferenceModel() == 32 && vqe_nonlinear_unavailable(vqe_nonlinear_row_of_page(GL_NowPage)))
        BT_SetAllDisable(1);
    // Reached whether or not the buttons were disabled: an unavailable type still gets its page,
    // only with its buttons off.
    return 0;
}

// The four message parameters are unnamed because only the message number matters here.
int nonlinear_param_proc(int msg, intptr_t, intptr_t, intptr_t, intptr_t)
{
    // Whether the type is available is worked out only at create, so after a change of reference
    // the answer may be out of date. Setting GL_CreatePage to the current page asks for it to be
    // created again, which repeats the check for the new reference.
    if (msg == LMSG_VQEREFCHANGE)
        GL_CreatePage = GL_NowPage;
    // The result is 0 for every message, including the one acted on above.
    return 0;
}

} // namespace

// The message function comes first and the create function second. Each row made by
// vqe_nonlinear_param_row points at this one object, so a change to either function affects the
// parameter pages of all the types.
const PageProcDef pc_vqe_nonlinear_xxxx = {nonlinear_param_proc, nonlinear_param_create};
