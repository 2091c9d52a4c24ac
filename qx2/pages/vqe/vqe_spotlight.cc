// Spot light pages (Light 1 to Light 3) and their light colour adjust pages.
#include "qx2/pages/vqe/vqe_light_vidmod.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// ---- knob tables (the three lights alike; "~" is the light's page path)

#define SPOT_LIGHT_KNOBS(n)                                                                                  \
    const KnobDef nb_vqe_lighttrail_spotlighting_light##n[] = {                                              \
        {1, "Total\nAmbient", 0x2, 0, 100, "~@Light " #n "@Total Ambient", 0},                               \
        {2, "Intensity", 0x2, 0, 100, "~@Light " #n "@Intensity", 0},                                        \
        {3, "Soft", 0x2, 0, 100, "~@Light " #n "@Soft", 0},                                                  \
        kVqeKnobEnd,                                                                                         \
    };                                                                                                       \
    const KnobDef nb_vqe_lighttrail_spotlighting_light##n##_spotmode_parallel[] = {                          \
        {1, "Longitude", 0x2, -8, 8, "~@Spot Mode@Parallel@Longitude", 0},                                   \
        {2, "Latitude", 0x2, -8, 8, "~@Spot Mode@Parallel@Latitude", 0},                                     \
        kVqeKnobEnd,                                                                                         \
    };                                                                                                       \
    const KnobDef nb_vqe_lighttrail_spotlighting_light##n##_spotmode_point1[] = {                            \
        {1, "X", 0x2, -6, 6, "~@Spot Mode@Point@X", 0},                                                      \
        {2, "Y", 0x2, -6, 6, "~@Spot Mode@Point@Y", 0},                                                      \
        {3, "Z", 0x2, -6, 6, "~@Spot Mode@Point@Z", 0},                                                      \
        kVqeKnobEnd,                                                                                         \
    };                                                                                                       \
    const KnobDef nb_vqe_lighttrail_spotlighting_light##n##_spotmode_point2[] = {                            \
        {1, "X", 0x2, -24, 24, "~@Spot Mode@Point@X", 0},                                                    \
        {2, "Y", 0x2, -24, 24, "~@Spot Mode@Point@Y", 0},                                                    \
        {3, "Z", 0x2, -24, 24, "~@Spot Mode@Point@Z", 0},                                                    \
        kVqeKnobEnd,                                                                                         \
    };                                                                                                       \
    const KnobDef nb_vqe_lighttrail_spotlighting_light##n##_spotmode_line1[] = {                             \
        {1, "X", 0x2, -6, 6, "~@Spot Mode@Line@X", 0},                                                       \
        {2, "Y", 0x2, -6, 6, "~@Spot Mode@Line@Y", 0},                                                       \
        {3, "Z", 0x2, -6, 6, "~@Spot Mode@Line@Z", 0},                                                       \
        {4, "Longitude", 0x2, -8, 8, "~@Spot Mode@Line@Longitude", 0},                                       \
        kVqeKnobEnd,                                                                                         \
    };                                                                                                       \
    const KnobDef nb_vqe_lighttrail_spotlighting_light##n##_spotmode_line2[] = {                             \
        {1, "X", 0x2, -24, 24, "~@Spot Mode@Line@X", 0},                                                     \
        {2, "Y", 0x2, -24, 24, "~@Spot Mode@Line@Y", 0},                                                     \
        {3, "Z", 0x2, -24, 24, "~@Spot Mode@Line@Z", 0},                                                     \
        {4, "Longitude", 0x2, -8, 8, "~@Spot Mode@Line@Longitude", 0},                                       \
        kVqeKnobEnd,                                                                                         \
    };                                                                                                       \
    const KnobDef nb_vqe_lighttrail_spotlighting_light##n##_shape_angle1[] = {                               \
        {1, "Shape Ptn", 0x10, 1, 2, "Panel@Common@Knob0", 10},                                              \
        {2, "Size", 0x2, 0, 6, "~@Shape@Angle@Size", 0},                                                     \
        {3, "Deform", 0x2, 0, 100, "~@Shape@Angle@Deform", 0},                                               \
        {4, "Soft", 0x2, 0, 100, "~@Shape@Angle@Soft", 0},                                                   \
        {5, "Angle", 0x2, -8, 8, "~@Shape@Angle@Angle", 0},                                                  \
        kVqeKnobEnd,                                                                                         \
    };                                                                                                       \
    const KnobDef nb_vqe_lighttrail_spotlighting_light##n##_shape_angle2[] = {                               \
        {1, "Shape Ptn", 0x10, 1, 2, "Panel@Common@Knob0", 10},                                              \
        {2, "Size", 0x2, 0, 24, "~@Shape@Angle@Size", 0},                                                    \
        {3, "Deform", 0x2, 0, 100, "~@Shape@Angle@Deform", 0},                                               \
        {4, "Soft", 0x2, 0, 100, "~@Shape@Angle@Soft", 0},                                                   \
        {5, "Angle", 0x2, -8, 8, "~@Shape@Angle@Angle", 0},                                                  \
        kVqeKnobEnd,                                                                                         \
    };                                                                                                       \
    const KnobDef nb_vqe_lighttrail_spotlighting_light##n##_shape_speed1[] = {                               \
        {1, "Shape Ptn", 0x10, 1, 2, "Panel@Common@Knob0", 10},                                              \
        {2, "Size", 0x2, 0, 6, "~@Shape@Angle@Size", 0},                                                     \
        {3, "Deform", 0x2, 0, 100, "~@Shape@Angle@Deform", 0},                                               \
        {4, "Soft", 0x2, 0, 100, "~@Shape@Angle@Soft", 0},                                                   \
        {5, "Speed", 0x2, -100, 100, "~@Shape@Speed@Speed", 0},                                              \
        kVqeKnobEnd,                                                                                         \
    };                                                                                                       \
    const KnobDef nb_vqe_lighttrail_spotlighting_light##n##_shape_speed2[] = {                               \
        {1, "Shape Ptn", 0x10, 1, 2, "Panel@Common@Knob0", 10},                                              \
        {2, "Size", 0x2, 0, 24, "~@Shape@Angle@Size", 0},                                                    \
        {3, "Deform", 0x2, 0, 100, "~@Shape@Angle@Deform", 0},                                               \
        {4, "Soft", 0x2, 0, 100, "~@Shape@Angle@Soft", 0},                                                   \
        {5, "Speed", 0x2, -100, 100, "~@Shape@Speed@Speed", 0},                                              \
        kVqeKnobEnd,                                                                                         \
    };                                                                                                       \
    const KnobDef nb_vqe_lighttrail_spotlighting_light##n##_ring_angle1[] = {                                \
        {1, "Offset", 0x2, -6, 6, "~@Ring@Angle@Offset", 0},                                                 \
        {2, "Radius", 0x2, 0, 6, "~@Ring@Angle@Radius", 0},                                                  \
        {3, "Angle", 0x2, -8, 8, "~@Ring@Angle@Angle", 0},                                                   \
        kVqeKnobEnd,                                                                                         \
    };                                                                                                       \
    const KnobDef nb_vqe_lighttrail_spotlighting_light##n##_ring_angle2[] = {                                \
        {1, "Offset", 0x2, -24, 24, "~@Ring@Angle@Offset", 0},                                               \
        {2, "Radius", 0x2, 0, 24, "~@Ring@Angle@Radius", 0},                                                 \
        {3, "Angle", 0x2, -8, 8, "~@Ring@Angle@Angle", 0},                                                   \
        kVqeKnobEnd,                                                                                         \
    };                                                                                                       \
    const KnobDef nb_vqe_lighttrail_spotlighting_light##n##_ring_angle3[] = {                                \
        {1, "Offset", 0x2, -6, 6, "~@Ring@Angle@Offset", 0},                                                 \
        {3, "Angle", 0x2, -8, 8, "~@Ring@Angle@Angle", 0},                                                   \
        kVqeKnobEnd,                                                                                         \
    };                                                                                                       \
    const KnobDef nb_vqe_lighttrail_spotlighting_light##n##_ring_angle4[] = {                                \
        {1, "Offset", 0x2, -24, 24, "~@Ring@Angle@Offset", 0},                                               \
        {3, "Angle", 0x2, -8, 8, "~@Ring@Angle@Angle", 0},                                                   \
        kVqeKnobEnd,                                                                                         \
    };                                                                                                       \
    const KnobDef nb_vqe_lighttrail_spotlighting_light##n##_ring_speed1[] = {                                \
        {1, "Offset", 0x2, -6, 6, "~@Ring@Speed@Offset", 0},                                                 \
        {2, "Radius", 0x2, 0, 6, "~@Ring@Speed@Radius", 0},                                                  \
        {3, "Speed", 0x2, -100, 100, "~@Ring@Speed@Speed", 0},                                               \
        kVqeKnobEnd,                                                                                         \
    };                                                                                                       \
    const KnobDef nb_vqe_lighttrail_spotlighting_light##n##_ring_speed2[] = {                                \
        {1, "Offset", 0x2, -24, 24, "~@Ring@Speed@Offset", 0},                                               \
        {2, "Radius", 0x2, 0, 24, "~@Ring@Speed@Radius", 0},                                                 \
        {3, "Speed", 0x2, -100, 100, "~@Ring@Speed@Speed", 0},                                               \
        kVqeKnobEnd,                                                                                         \
    };                                                                                                       \
    const KnobDef nb_vqe_lighttrail_spotlighting_light##n##_ring_speed3[] = {                                \
        {1, "Offset", 0x2, -6, 6, "~@Ring@Speed@Offset", 0},                                                 \
        {3, "Speed", 0x2, -100, 100, "~@Ring@Speed@Speed", 0},                                               \
        kVqeKnobEnd,                                                                                         \
    };                                                                                                       \
    const KnobDef nb_vqe_lighttrail_spotlighting_light##n##_ring_speed4[] = {                                \
        {1, "Offset", 0x2, -24, 24, "~@Ring@Speed@Offset", 0},                                               \
        {3, "Speed", 0x2, -100, 100, "~@Ring@Speed@Speed", 0},                                               \
        kVqeKnobEnd,                                                                                         \
    };                                                                                                       \
    const KnobDef nb_vqe_lighttrail_spotlighting_light##n##_fillsource_flatcolor[] = {                       \
        {1, "Luminance", 0x2, 0, 100, "~@Fill Source@Flat Color@Lum", 0},                                   \
        {2, "Saturation", 0x2, 0, 100, "~@Fill Source@Flat Color@Sat", 0},                                  \
        {3, "Hue", 0x2, 359.99, 0, "~@Fill Source@Flat Color@Hue", 0},                                      \
        {4, "Briliancy", 0x2, 0, 100, "~@Fill Source@Flat Color@Briliancy", 0},                              \
        kVqeKnobEnd,                                                                                         \
    };                                                                                                       \
    const KnobDef nb_vqe_lighttrail_spotlighting_light##n##_fillsource_huerotation[] = {                     \
        {1, "Luminance", 0x2, 0, 100, "~@Fill Source@Hue Rotation@Lum", 0},                                 \
        {2, "Saturation", 0x2, 0, 100, "~@Fill Source@Hue Rotation@Sat", 0},                                \
        {3, "Speed", 0x2, -12, 12, "~@Fill Source@Hue Rotation@Speed", 0},                                  \
        {4, "Briliancy", 0x2, 0, 100, "~@Fill Source@Hue Rotation@Briliancy", 0},                            \
        kVqeKnobEnd,                                                                                         \
    }

// Each use defines the full set of knob tables for one light; n is pasted into the table names and
// into the command text, so n = 1 gives "~@Light 1@Total Ambient". Tables whose names end in 1 and
// 2 carry the same commands and differ in travel: X of the Point mode runs -6 to 6 in point1 and
// -24 to 24 in point2. The ring tables 3 and 4 leave out Radius, so their ids go from 1 to 3 and
// Angle or Speed stays on knob 3. The macro ends without a semicolon, which the use supplies.
SPOT_LIGHT_KNOBS(1);
SPOT_LIGHT_KNOBS(2);
SPOT_LIGHT_KNOBS(3);
#undef SPOT_LIGHT_KNOBS

// ---- button tables

#define SPOT_LIGHT_BUTTONS(n, point, line, shape, ring, colour_page)                                                   \
    const ButtonDef bt_vqe_lighttrail_spotlighting_light##n[] = {                                                      \
        vqe_bt(17, "Light " #n, nullptr, BT_TOGGLE, {{"~@Light " #n "#*"}},                                            \
               vqe_knob(nb_vqe_lighttrail_spotlighting_light##n)),                                                     \
        vqe_bt(18, "Parallel", "Spot Mode", BT_SELECTOR, {{"~@Spot Mode#Parallel", "~@Light " #n "#false"}},           \
               vqe_knob(nb_vqe_lighttrail_spotlighting_light##n##_spotmode_parallel)),                                 \
        vqe_bt(19, "Point", "Spot Mode", BT_SELECTOR, {{"~@Spot Mode#Point", "~@Light " #n "#false"}}, point),         \
        vqe_bt(20, "Line", "Spot Mode", BT_SELECTOR, {{"~@Spot Mode#Line", "~@Light " #n "#false"}}, line),            \
        vqe_bt(21, "Whole", "Spot Mode", BT_SELECTOR, {{"~@Spot Mode#Whole", "~@Light " #n "#false"}}),                \
        vqe_bt(22, "Test\nSphere", nullptr, BT_TOGGLE, {{"VQE@Light/Trail@Spot Lighting@Test Sphere#*"}},              \
               vqe_knob(nb_vqe_lighttrail_spotlighting_testsphere)),                                                   \
        vqe_bt(33, "Source", "Axis Select", BT_SELECTOR, {{"~@Axis Select#Source", "~@Light " #n "#false"}}),          \
        vqe_bt(34, "Target", "Axis Select", BT_SELECTOR, {{"~@Axis Select#Target", "~@Light " #n "#false"}}),          \
        vqe_bt(35, "FRGD", "Area Select", BT_SELECTOR, {{"~@Area Select#Frgd", "~@Light " #n "#false"}}),              \
        vqe_bt(36, "BKGD", "Area Select", BT_SELECTOR, {{"~@Area Select#Bkgd", "~@Light " #n "#false"}}),              \
        vqe_bt(37, "Both", "Area Select", BT_SELECTOR, {{"~@Area Select#Both", "~@Light " #n "#false"}}),              \
        vqe_bt(38, "Surface\nFlat", nullptr, BT_TOGGLE, {{"~@Surface Flat#*", "~@Light " #n "#false"}}),               \
        vqe_bt(49, "Shape", nullptr, BT_TOGGLE, {{"LOCAL@Shape#*", "~@Shape Speed#"}}, shape),                         \
        vqe_bt(50, "Shape\nSpeed", nullptr, BT_TOGGLE, {{"~@Shape Speed#*"}}),                                         \
        vqe_bt(51, "Ring", nullptr, BT_KNOB_ASSIGN, {{nullptr, "~@Ring Speed#", "~@Spot Mode#"}}, ring),               \
        vqe_bt(52, "Ring\nSpeed", nullptr, BT_TOGGLE, {{"~@Ring Speed#*"}}),                                           \
        vqe_bt(53, "Light Color\nAdjust", nullptr, BT_JMP, {{colour_page}}),                                           \
        vqe_bt(54, "Light\nInvert", nullptr, BT_TOGGLE, {{"~@Light Invert#*"}}),                                       \
        kVqeButtonEnd,                                                                                                 \
    };                                                                                                                 \
    const ButtonDef bt_vqe_lighttrail_spotlighting_light##n##_lightcoloradjust[] = {                                   \
        vqe_bt(17, "Mix", "Fill Blending Mode", BT_SELECTOR, {{"~@Fill Blending Mode#Mix"}}),                          \
        vqe_bt(18, "Multiply", "Fill Blending Mode", BT_SELECTOR, {{"~@Fill Blending Mode#Multiply"}}),                \
        vqe_bt(19, "Flat\nColor", "Fill Source", BT_SELECTOR,                                                          \
               {{"~@Fill Source#Flat Color", "~@Fill Blending Mode#Multiply"}},                                        \
               vqe_knob(nb_vqe_lighttrail_spotlighting_light##n##_fillsource_flatcolor)),                              \
        vqe_bt(20, "Hue\nRotation", "Fill Source", BT_SELECTOR,                                                        \
               {{"~@Fill Source#Hue Rotation", "~@Fill Blending Mode#Multiply"}},                                      \
               vqe_knob(nb_vqe_lighttrail_spotlighting_light##n##_fillsource_huerotation)),                            \
        kVqeButtonEnd,                                                                                                 \
    }

// The four numbers are special knob codes for Point, Line, Shape and Ring, which have several
// tables each and so can't name one in the row. Every light takes the next four codes: 83-86,
// 87-90, 91-94. The last argument is the jump command of the Light Color Adjust button. Shape is
// the one row whose command is a LOCAL item: the processor's own Shape item doesn't light it, so
// light_tally has to pass the state on and shape_press has to send the command.
SPOT_LIGHT_BUTTONS(1, 83, 84, 85, 86, "#41560004");
SPOT_LIGHT_BUTTONS(2, 87, 88, 89, 90, "#41560006");
SPOT_LIGHT_BUTTONS(3, 91, 92, 93, 94, "#41560008");
#undef SPOT_LIGHT_BUTTONS

// ---- state

int shape_id = 0;
// Holds the last Shape tally, 1 for on and 0 for off, and not the state of the Shape Speed button.
// shape_press and the greying of Ring both read it. It changes when the tally comes back, not when
// the put is sent.
int shape_speed = 0;
// 1 while the last Spot Mode tally was Parallel or Whole, the two modes in which Ring is greyed
// unless Shape is on. It is kept so that a later Shape tally can decide about Ring without asking
// for the mode again.
int spotmode_active = 0;
// 1 when a press of Shape has already claimed the pattern knob, so that the next press may switch
// Shape off. light_proc clears it as soon as a message finds the knob column owned by a button
// other than 49.
int shape_active = 0;

// The light page added its Shape items in this visit's create(1); a
// reference change reaches create(0) with the new reference already set,
// so the removes follow what was added.
namespace {
bool ShapeAdded = false;
} // namespace

// Puts the page state back to its program-start values. It sends no remove commands, so items that
// a light page has added stay added.
void vqe_spotlight_reset()
{
    // One set of variables serves all three light pages, so a single reset covers every light.
    shape_id = shape_speed = spotmode_active = shape_active = 0;
    ShapeAdded = false;
}

// ---- page objects

namespace {

// Both page tables are indexed by light, 0 for Light 1 up to 2 for Light 3, in the same order as
// the paths in light_path. The procs read them to build their own page again after a reference
// change.
constexpr uint32_t kLightPage[3] = {PAGE_VQE_SPOT_LIGHT1, PAGE_VQE_SPOT_LIGHT2, PAGE_VQE_SPOT_LIGHT3};
constexpr uint32_t kColourPage[3] = {PAGE_VQE_SPOT_LIGHT1_COLOR, PAGE_VQE_SPOT_LIGHT2_COLOR,
                                     PAGE_VQE_SPOT_LIGHT3_COLOR};

// "VQE@Light/Trail@Spot Lighting@Light n" for light i (0-2).
const char *light_path(int i)
{
    // The strings are static, so callers may keep the pointer. The index isn't checked and must be
    // 0 to 2; the template wrappers at the end of the file pass only these values.
    static const char *const paths[3] = {"VQE@Light/Trail@Spot Lighting@Light 1",
                                         "VQE@Light/Trail@Spot Lighting@Light 2",
                                         "VQE@Light/Trail@Spot Lighting@Light 3"};
    return paths[i];
}

// The models on which these pages work. The -1 that vqe_model_of gives for an unknown processor
// fails the test too, so a missing reference counts as unsupported.
bool models_1_2(int m) { return m == 1 || m == 2; }

// Opens (on = 1) or closes (on = 0) the page of light i. Opening picks the reference processor,
// greys the page or adds the two Shape items, and returns 0 on every path. Closing removes what
// was added and returns 1, or -1 for Lights 2 and 3 when SYS_MyVqeMax is 0.
int light_create(int i, int on)
{
    const char *p = light_path(i);
    if (!on) {
        // The same condition makes the opening of Lights 2 and 3 stop before it adds anything.
        // Light 1 is exempt in both directions.
        if (i > 0 && SYS_MyVqeMax == 0)
            return -1;
        // The flag is tested here rather than the model, because the reference may already point
        // to another processor. If the page opened on model 1 and the new reference has model 3, a
        // model test would skip the removes and leave both items added.
        if (ShapeAdded) {
            Net_SendCommandFormat("remove %s@Shape", p);
            Net_SendCommandFormat("remove %s@Shape@Angle@Shape Ptn", p);
        }
        ShapeAdded = false;
        return 1;
    }
    // Cleared before the early returns below, so that a page which opens without a reference or on
    // an unsupported model sends no removes when it closes.
    ShapeAdded = false;
    int r = vqe_ref_processor();
    if (r < 0 || (i > 0 && SYS_MyVqeMax == 0))
        return 0;
    // The processor index, 0 or 1, and not a shape number. It is set before the model test, so it
    // is also valid on a greyed page, and it keeps its old value when there is no reference.
    shape_id = r;
    // The three ranges cover all 18 buttons of the light table: 17-22, 33-38 and 49-54. A button
    // added outside them would stay usable on an unsupported model. The return also skips the add
    // commands, so no Shape tallies are requested for a greyed page.
    if (!models_1_2(vqe_model_of(r))) {
        vqe_grey_range(17, 22);
        vqe_grey_range(33, 38);
        vqe_grey_range(49, 54);
        return 0;
    }
    // Both start at 0 for the new visit. Until the Spot Mode tally arrives the mode counts as one
    // that allows Ring, so a Shape "false" tally that comes first leaves Ring enabled, and the
    // Spot Mode tally then greys it if needed. shape_speed isn't touched here and follows the next
    // Shape tally.
    shape_active = 0;
    spotmode_active = 0;
    // Shape and its pattern need explicit adds because no button or knob row names them: the
    // button uses LOCAL@Shape and the pattern knob uses Panel@Common@Knob0. ShapeAdded is set with
    // them so that closing sends the matching removes.
    Net_SendCommandFormat("add %s@Shape", p);
    Net_SendCommandFormat("add %s@Shape@Angle@Shape Ptn", p);
    ShapeAdded = true;
    return 0;
}

// The item of a tally of light i's page ("Shape", "Spot Mode", ...), null
// for another path.
const char *light_item(int i, const char *path)
{
    const char *p = light_path(i);
    size_t n = std::strlen(p);
    // A match of the first n characters proves that path is at least n long, so reading path[n]
    // stays inside the string or hits its end. Asking for '@' there rejects the bare light path
    // and a longer name such as "Light 10".
    if (std::strncmp(path, p, n) || path[n] != '@')
        return nullptr;
    return path + n + 1;
}

// Ring (51) greyed or enabled by the Shape and Spot Mode tallies; on a
// model whose light page opened fully greyed it stays greyed.
void set_ring(int grey)
{
    // The model is read again at each call. Without this test a Shape or Spot Mode tally would
    // enable Ring alone on a page that light_create greyed as a whole.
    int m = vqe_ref_model();
    if (m == 1 || m == 2)
        BT_SetDisable(51, grey);
}

// Takes one tally of the light's own subtree and updates the state, the pattern knob or the Ring
// button. Paths of other lights and of LOCAL items end at the null check. Ring ends up greyed only
// when Shape is off and the mode is Parallel or Whole, whichever of the two tallies comes first.
void light_tally(int i, const char *path, const char *value)
{
    const char *item = light_item(i, path);
    if (!item)
        return;
    const char *p = light_path(i);
    char own[24];
    // The light's on/off item repeats the light's name below its own path, as in "...@Light
    // 2@Light 2", so the item to compare with is built from i + 1. The text is 7 characters and
    // fits the buffer.
    std::snprintf(own, sizeof own, "Light %d", i + 1);
    if (!std::strcmp(item, own)) {
        // Only the first letter is tested: a value starting with 't', such as "true", means on and
        // anything else means off.
        GL_LightActive[i] = value[0] == 't' ? 1 : 0;
    } else if (!std::strcmp(item, "Shape@Angle@Shape Ptn")) {
        // Knob 1 of the Shape tables is bound to a panel item, so the processor's value has to be
        // written to it by hand. Knob 1 means something else under other buttons, Total Ambient
        // under 17 for example, hence the check that 49 owns the column.
        if (BT_GetKnobAssign() == 49)
            NB_SetVar(1, std::atof(value));
    } else if (!std::strcmp(item, "Shape Speed")) {
        // A change of Shape Speed while Shape owns the knobs adds the pattern item once more. With
        // another owner there is no pattern knob on show, and nothing is sent.
        if (BT_GetKnobAssign() == 49)
            Net_SendCommandFormat("add %s@Shape@Angle@Shape Ptn", p);
    } else if (!std::strcmp(item, "Shape")) {
        char line[1100];
        // Passes the processor's Shape state on to the Shape button under the LOCAL name that its
        // command uses. The prefix takes 12 characters, which leaves room for a value of 1087; a
        // longer one is cut, not written past the end.
        std::snprintf(line, sizeof line, "LOCAL@Shape#%s", value);
        SendDummyTally(line);
        if (value[0] == 't') {
            shape_speed = 1;
            // With Shape on, Ring is available in every spot mode. With Shape off the remembered
            // mode decides: after "Whole", Shape "true" enables Ring and Shape "false" greys it
            // again.
            set_ring(0);
        } else {
            shape_speed = 0;
            set_ring(spotmode_active ? 1 : 0);
        }
    } else if (!std::strcmp(item, "Spot Mode")) {
        if (!std::strcmp(value, "Parallel") || !std::strcmp(value, "Whole")) {
            spotmode_active = 1;
            // Ring is greyed here only while Shape is off. With Shape on it stays enabled, and
            // spotmode_active makes the later Shape "false" tally grey it.
            if (!shape_speed)
                set_ring(1);
        } else {
            spotmode_active = 0;
            set_ring(0);
        }
    }
}

// Handles a press of Shape, which both switches the effect and claims the pattern knob. With Shape
// off, a press sends "true" and adds the pattern. With Shape on and the knobs owned by 49, the
// first press only adds the pattern and sets shape_active, and the next press sends "false". With
// Shape on and another owner, nothing is sent.
void shape_press(int i)
{
    const char *p = light_path(i);
    const bool owned = BT_GetKnobAssign() == 49;
    // light_proc has cleared shape_active beforehand if 49 isn't the owner, so reaching this
    // branch also means that the Shape knobs are on show.
    if (shape_speed && shape_active) {
        Net_SendCommandFormat("put %s@Shape#false", p);
        shape_active = 0;
        return;
    }
    if (shape_speed && !owned)
        return;
    // When Shape is already on, the press is only meant to bring up the pattern, so no second
    // "true" is sent. shape_speed is left for the tally to set.
    if (!shape_speed)
        Net_SendCommandFormat("put %s@Shape#true", p);
    Net_SendCommandFormat("add %s@Shape@Angle@Shape Ptn", p);
    shape_active = 1;
}

// The message function behind the three light pages. It refreshes shape_active first and then
// hands tallies to light_tally and Shape presses to shape_press, deals with the pattern knob
// itself, and builds the page again on a reference change. It returns 0 for every message.
int light_proc(int i, int msg, intptr_t ax, intptr_t bx)
{
    // This has to run before the switch. If Ring has taken the knob column since the last Shape
    // press, the flag must be down when shape_press runs, or that press would switch Shape off at
    // once.
    if (BT_GetKnobAssign() != 49)
        shape_active = 0;
    switch (msg) {
    case MSG_COMMAND:
        // Both arguments carry text here, and light_tally compares path and value without null
        // checks of its own, so both are tested first.
        if (ax && bx)
            light_tally(i, MsgText(ax), MsgText(bx));
        break;
    case LMSG_BTNSEL:
        // Shape is the only button handled by hand. Presses of the other buttons fall through to
        // return 0 with no command sent from here.
        if (ax && !std::strcmp(MsgText(ax), "LOCAL@Shape"))
            shape_press(i);
        break;
    case LMSG_KNOBVAR:
        // Knob 1 of the Shape tables has a panel item as its command, so the page sends the
        // pattern number to the processor itself. The tables limit it to 1 or 2, and it goes out
        // as a whole number.
        if (ax == 1)
            Net_SendCommandFormat("put %s@Shape@Angle@Shape Ptn#%d", light_path(i), static_cast<int>(bx));
        break;
    case LMSG_KNOBDEFAULT:
        // The default command goes out only while the Shape knobs are on show, since knob 1 of
        // another button's table isn't the pattern.
        if (ax == 1 && BT_GetKnobAssign() == 49)
            Net_SendCommandFormat("default %s@Shape@Angle@Shape Ptn", light_path(i));
        break;
    case LMSG_VQEREFCHANGE: GL_CreatePage = kLightPage[i]; break;
    default: break;
    }
    return 0;
}

// Opens or closes the Light Color Adjust page of light i, with the same return values as
// light_create. Light 1 is treated apart: it ignores SYS_MyVqeMax, and it adds the shape pattern
// on opening and removes it on closing.
int colour_create(int i, int on)
{
    const char *p = light_path(i);
    if (!on) {
        if (i == 0) {
            Net_SendCommandFormat("remove %s@Shape@Angle@Shape Ptn", p);
            return 1;
        }
        if (SYS_MyVqeMax == 0)
            return -1;
        // Lights 2 and 3 remove the shape pattern subscription although
        // their create adds none; kept so, pinned by the tests.
        if (models_1_2(vqe_ref_model()))
            Net_SendCommandFormat("remove %s@Shape@Angle@Shape Ptn", p);
        return 1;
    }
    int r = vqe_ref_processor();
    if (r < 0 || (i > 0 && SYS_MyVqeMax == 0))
        return 0;
    // Ids 17 to 20 are the whole button table of this page. There is no return after the greying,
    // so Light 1 still adds its pattern item on an unsupported model, and its close sends the
    // remove without looking at the model.
    if (!models_1_2(vqe_model_of(r)))
        vqe_grey_range(17, 20);
    if (i == 0)
        Net_SendCommandFormat("add %s@Shape@Angle@Shape Ptn", p);
    return 0;
}

// Releases the knobs of a fill source that has just become unavailable, and builds the page again
// on a reference change.
int colour_proc(int i, int msg, intptr_t ax, intptr_t bx)
{
    if (msg == MSG_COMMAND && ax && bx) {
        int owner = BT_GetKnobAssign();
        // Buttons 19 and 20 carry Fill Blending Mode "Multiply" as a disable condition, and they
        // are the only ones here with knob tables. When that tally arrives while one of them owns
        // the column, its knobs would otherwise stay on show for a disabled button. "Mix" leaves
        // the knobs alone.
        if (std::strstr(MsgText(ax), "Light Color Adjust@Fill Blending Mode") && !std::strcmp(MsgText(bx), "Multiply") &&
            (owner == 19 || owner == 20))
            vqe_knob_release();
    } else if (msg == LMSG_VQEREFCHANGE) {
        GL_CreatePage = kColourPage[i];
    }
    return 0;
}

// A page entry holds plain function pointers with no place for a light number, so each wrapper
// fixes the number at compile time and gives every light its own function. The last two message
// arguments aren't used by these pages.
template <int I> int light_create_n(int on) { return light_create(I, on); }
template <int I> int light_proc_n(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return light_proc(I, msg, ax, bx);
}
template <int I> int colour_create_n(int on) { return colour_create(I, on); }
template <int I> int colour_proc_n(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return colour_proc(I, msg, ax, bx);
}

} // namespace

// Each entry names the message function first and the create function second. The template
// argument counts from 0, so Light 1 uses <0>; both functions of an entry must carry the same
// number, or the page would add the items of one light and listen for those of another.
const PageProcDef pc_vqe_lighttrail_spotlighting_light1 = {light_proc_n<0>, light_create_n<0>};
const PageProcDef pc_vqe_lighttrail_spotlighting_light2 = {light_proc_n<1>, light_create_n<1>};
const PageProcDef pc_vqe_lighttrail_spotlighting_light3 = {light_proc_n<2>, light_create_n<2>};
const PageProcDef pc_vqe_lighttrail_spotlighting_light1_lightcoloradjust = {colour_proc_n<0>, colour_create_n<0>};
const PageProcDef pc_vqe_lighttrail_spotlighting_light2_lightcoloradjust = {colour_proc_n<1>, colour_create_n<1>};
const PageProcDef pc_vqe_lighttrail_spotlighting_light3_lightcoloradjust = {colour_proc_n<2>, colour_create_n<2>};
