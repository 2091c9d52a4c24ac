// The Edge tab of the M/E key pages (1112) with its Matte Adjust (1112.1),
// Mix Ptn Select (1112.2), Zabton Adjust (1112.3) and Key Delay Mode
// (1112.4) sub-pages. The Edge page swaps in the table of the models with
// key delay modes and, on the smaller model, greys Zabton while Fine Key is
// on; the Zabton Adjust page jumps to the pattern page of the zabton's
// pattern.
#include "qx2/pages/me/me_key_edge.h"
#include "qx2/pages/me/me_key_local.h"

#include "qx2/objects/bt_variants.h"
#include "qx2/objects/nb_registry.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

// Defines the buttons, knob sets and page procedures of the Edge tab and its sub-pages. When a
// page opens, its create function builds the full tree paths of the items it watches from the bank
// and key now shown, and adapts the buttons to the model. Tallies then reach the proc function,
// which compares their path with those texts and keeps the result in a few file-wide variables.
// The Edge page uses them to grey a button, the Zabton Adjust page to choose where its two jump
// buttons lead. Create must run before proc, because without the built paths no tally is
// recognised.
const char *const ZabtonAdj_ZabtonPtnStr[3] = {"Key Wipe", "Edge Pattern", "Mask Pattern"};

using namespace me_key;

namespace {

// ---- state of the Edge pages (kept for the program's life)
char EdgeEdgeCmd[1024], EdgeFineKeyCmd[1024], ZabtonAdj_ZabtonPtnCmd[1024];
// The last tallied state of the two conditions that grey Zabton. Both are needed because either
// tally can arrive first, and the end of one condition must not lift a grey the other still calls
// for. Opening the page does not clear them; they change with the next tally.
int FineKeyActive = 0, EmbossActive = 0;
// Index 0 to 2 in the order of ZabtonAdj_ZabtonPtnStr. The Select and Adjust tables of the page
// procedure use the same order, so a new pattern has to be added to all three at the same place.
int ZabtonAdj_ZabtonPtn = 0;

// Buttons 21 and 22 of the Zabton Adjust page spell these two paths out again, followed by "#*".
// The spellings must stay equal up to the "#", or the page procedure no longer recognises the
// press and no jump follows.
constexpr const char *kZabtonPatternSelect = "LOCAL@M/E@Key@Edge@Zabton Adjust@Pattern Select";
constexpr const char *kZabtonPatternAdjust = "LOCAL@M/E@Key@Edge@Zabton Adjust@Pattern Adjust";

// A button row with a tally rule of its own in place of the ordinary one.
ButtonDef ruled(ButtonDef d, BtTlyFn tally)
{
    // The row was passed by value, so only this copy gets the other rule; its paths, knobs and
    // captions stay as bt made them.
    d.tally_cb = tally;
    return d;
}

// ---- knob sets of the Edge page
const KnobDef nb_me_key_edge_emboss[] = {
    {1, "Width", kTwo, 0, 4, "~@Edge@Emboss@Width", 0},
    {2, "Position", kTwo, 359.99, 0, "~@Edge@Emboss@Position", 0},
    {3, "Density", kTwo, 0, 100, "~@Edge@Emboss@Density", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_edge_softedge[] = {
    {1, "Soft", kTwo, 0, 100, "~@Soft Edge@Soft", 0},
    kKnobEnd,
};
// The first number of a row is the knob's own number and not its place in the table, which is why
// 17 and 18 may follow 4.
const KnobDef nb_me_key_edge_finekey[] = {
    {1, "Top", kTwo, -2, 2, "~@Fine Key@Top", 0},
    {2, "Left", kTwo, -2, 2, "~@Fine Key@Left", 0},
    {3, "Right", kTwo, -2, 2, "~@Fine Key@Right", 0},
    {4, "Bottom", kTwo, -2, 2, "~@Fine Key@Bottom", 0},
    {17, "H Phase", kTwo, -2, 2, "~@Fine Key@H Phase", 0},
    {18, "V Phase", kTwo, -2, 2, "~@Fine Key@V Phase", 0},
    kKnobEnd,
};
// Hue is written with its high end first, 359.99 and then 0, while the other two knobs run from
// low to high. The hue knobs of this source all keep that order, so copy it when adding a matte.
const KnobDef nb_me_key_edge_edgefill_matte[] = {
    {1, "Luminance", kTwo, 0, 100, "~@Edge Fill@Matte@Luminance", 0},
    {2, "Saturation", kTwo, 0, 100, "~@Edge Fill@Matte@Saturation", 0},
    {3, "Hue", kTwo, 359.99, 0, "~@Edge Fill@Matte@Hue", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_edge_emboss_matte1[] = {
    {1, "Luminance", kTwo, 0, 100, "~@Emboss@Matte1@Luminance", 0},
    {2, "Saturation", kTwo, 0, 100, "~@Emboss@Matte1@Saturation", 0},
    {3, "Hue", kTwo, 359.99, 0, "~@Emboss@Matte1@Hue", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_edge_emboss_matte2[] = {
    {1, "Luminance", kTwo, 0, 100, "~@Emboss@Matte2@Luminance", 0},
    {2, "Saturation", kTwo, 0, 100, "~@Emboss@Matte2@Saturation", 0},
    {3, "Hue", kTwo, 359.99, 0, "~@Emboss@Matte2@Hue", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_edge_zabton[] = {
    {1, "Size", kTwo, 0, 100, "~@Zabton@Size", 0},
    {2, "Soft", kTwo, 0, 100, "~@Zabton@Soft", 0},
    {3, "Density", kTwo, 0, 100, "~@Zabton@Density", 0},
    kKnobEnd,
};

// ---- knob sets of the Matte Adjust page and its pattern selector
const KnobDef nb_me_key_edge_matteadj_flatcolor[] = {
    {1, "Luminance", kTwo, 0, 100, "~@Edge Matte@Flat Color@Luminance", 0},
    {2, "Saturation", kTwo, 0, 100, "~@Edge Matte@Flat Color@Saturation", 0},
    {3, "Hue", kTwo, 359.99, 0, "~@Edge Matte@Flat Color@Hue", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_edge_matteadj_mixcolor[] = {
    {1, "Size", kTwo, 0, 100, "~@Edge Matte@Mix Color@Size", 0},
    {2, "Soft", kTwo, 0, 100, "~@Edge Matte@Mix Color@Soft", 0},
    {3, "Pattern", kWhole, 1, 24, "~@Edge Matte@Mix Color@Pattern", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_edge_matteadj_color1[] = {
    {1, "Luminance", kTwo, 0, 100, "~@Color 1@Luminance", 0},
    {2, "Saturation", kTwo, 0, 100, "~@Color 1@Saturation", 0},
    {3, "Hue", kTwo, 359.99, 0, "~@Color 1@Hue", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_edge_matteadj_color2[] = {
    {1, "Luminance", kTwo, 0, 100, "~@Color 2@Luminance", 0},
    {2, "Saturation", kTwo, 0, 100, "~@Color 2@Saturation", 0},
    {3, "Hue", kTwo, 359.99, 0, "~@Color 2@Hue", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_edge_matteadj_position[] = {
    {1, "Position H", kTwo, -200, 200, "~@Position@H Position", 0},
    {2, "Position V", kTwo, -200, 200, "~@Position@V Position", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_edge_matteadj_multi[] = {
    {1, "H Multi", kWhole, 1, 63, "~@Multi@H Multi", 0},
    {2, "V Multi", kWhole, 1, 63, "~@Multi@V Multi", 0},
    {3, "Invert Type", kWhole, 1, 4, "~@Multi@Invert Type", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_edge_matteadj_aspect[] = {
    {1, "Aspect", kTwo, -100, 100, "~@Aspect@Aspect", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_edge_matteadj_angle[] = {
    {1, "Angle", kTwo, -100, 100, "~@Rotation@Angle@Angle", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_edge_matteadj_speed[] = {
    {1, "Speed", kTwo, -100, 100, "~@Rotation@Speed@Speed", 0},
    kKnobEnd,
};
// No button here names this set; it is reached by its text name through kNamedTables. Its paths
// begin with "~4" where the Matte Adjust set begins with "~", because the same Size and Soft are
// addressed from a page deeper in the tree.
const KnobDef nb_me_key_edge_matteadj_mixptnsel[] = {
    {1, "Size", kTwo, 0, 100, "~4@Edge Matte@Mix Color@Size", 0},
    {2, "Soft", kTwo, 0, 100, "~4@Edge Matte@Mix Color@Soft", 0},
    kKnobEnd,
};

// ---- knob set of the Zabton Adjust page
const KnobDef nb_me_key_edge_zabtonadj_color[] = {
    {1, "Luminance", kTwo, 0, 100, "~@Zabton Color@Luminance", 0},
    {2, "Saturation", kTwo, 0, 100, "~@Zabton Color@Saturation", 0},
    {3, "Hue", kTwo, 359.99, 0, "~@Zabton Color@Hue", 0},
    {4, "Density", kTwo, 0, 100, "~@Zabton Color@Density", 0},
    kKnobEnd,
};

// Every table of the Edge pages by name; the pattern selector of the Mix
// Ptn Select page finds its own here.
const NamedKnobTable kNamedTables[] = {
    {"nb_me_key_edge_emboss", nb_me_key_edge_emboss},
    {"nb_me_key_edge_softedge", nb_me_key_edge_softedge},
    {"nb_me_key_edge_finekey", nb_me_key_edge_finekey},
    {"nb_me_key_edge_edgefill_matte", nb_me_key_edge_edgefill_matte},
    {"nb_me_key_edge_emboss_matte1", nb_me_key_edge_emboss_matte1},
    {"nb_me_key_edge_emboss_matte2", nb_me_key_edge_emboss_matte2},
    {"nb_me_key_edge_zabton", nb_me_key_edge_zabton},
    {"nb_me_key_edge_matteadj_flatcolor", nb_me_key_edge_matteadj_flatcolor},
    {"nb_me_key_edge_matteadj_mixcolor", nb_me_key_edge_matteadj_mixcolor},
    {"nb_me_key_edge_matteadj_color1", nb_me_key_edge_matteadj_color1},
    {"nb_me_key_edge_matteadj_color2", nb_me_key_edge_matteadj_color2},
    {"nb_me_key_edge_matteadj_position", nb_me_key_edge_matteadj_position},
    {"nb_me_key_edge_matteadj_multi", nb_me_key_edge_matteadj_multi},
    {"nb_me_key_edge_matteadj_aspect", nb_me_key_edge_matteadj_aspect},
    {"nb_me_key_edge_matteadj_angle", nb_me_key_edge_matteadj_angle},
    {"nb_me_key_edge_matteadj_speed", nb_me_key_edge_matteadj_speed},
    {"nb_me_key_edge_matteadj_mixptnsel", nb_me_key_edge_matteadj_mixptnsel},
    {"nb_me_key_edge_zabtonadj_color", nb_me_key_edge_zabtonadj_color},
    {nullptr, nullptr},
};
// The initialiser does the work: it registers the tables while the program starts, before any page
// opens. The number itself is not read, hence maybe_unused, but removing the line would leave the
// tables unknown by name. It must stay below kNamedTables, and a new knob set needs a row there,
// before the closing pair of null pointers.
[[maybe_unused]] const int kTablesNamed = NB_RegisterTables(kNamedTables);

// The grey-out rows the Edge page's buttons share.
#define EDGE_RULE "~2@Type@Chroma Adjust@Shadow#", "~2@Type@Key Type#"
// The argument must be a string literal, as it is joined to the text behind it: "~3" gives
// "~3@Edge#Normal". The Edge page passes "~" and the Key Delay Mode page, one level deeper, "~3",
// so both watch the same items. Together the two Edge rows name every edge type except Drop Border
// and Shadow, the same two whose own buttons list Key Drop.
#define KEY_DROP_RULE(p) p "@Edge#Border,Outline,Emboss", p "@Edge#Normal", p "@Soft Edge#true", p "@Fine Key#true"
// Three places can use the edge pattern: the edge matte, the fill matte when its mix pattern is
// Edge Pattern, and the zabton when its pattern is Edge Pattern. The first takes one row and the
// others two each. The buttons give these rows to bt_tly_edgeadj, since one place not using the
// pattern does not mean that the others have no use for it.
#define EDGE_PATTERN_RULE                                                                                        \
    "~@Edge Matte#!Mix Color", "~2@Type@Matte Adjust@Fill Matte#!Mix Color",                                     \
        "~2@Type@Matte Adjust@Mix Pattern#!Edge Pattern", "~3@Zabton#false",                                     \
        "~3@Zabton Adjust@Zabton Pattern#!Edge Pattern"

bool smaller_model() { return SYS_RefSwrType == kSmallerModel; }

// Key3, DSK3, Key4 or DSK4.
bool upper_key() { return me_key_index() >= 2; }

// Writes bank, key and tail joined by "@". On Key1 of M/E-1 the tail "Edge@Edge" gives
// "M/E-1@Key1@Edge@Edge", the full form of what the buttons call "~@Edge". A text too long for the
// buffer is cut, but still ends in a zero.
void build_path(char *out, size_t size, const char *tail)
{
    // A missing tree or bank becomes an empty text, giving "@@Edge@Edge". The key is read only
    // after the bank proved present, so a tree that ends at its first entry is not read beyond its
    // end.
    const char *bank = GL_NowTree && GL_NowTree[0] ? GL_NowTree[0] : "";
    const char *key = GL_NowTree && GL_NowTree[0] && GL_NowTree[1] ? GL_NowTree[1] : "";
    std::snprintf(out, size, "%s@%s@%s", bank, key, tail);
}

// Zabton is greyed by its own row while Edge is Emboss; the page greys it
// while Fine Key is on and takes the grey away once neither holds.
void edge_tally(const char *path, const char *value)
{
    // Only the exact text "true" counts as on. Example: "true" greys button 53; an Edge tally of
    // "Normal" then leaves it grey because FineKeyActive is 1; a later "false" finds both flags at
    // 0 and takes the grey away.
    if (!std::strcmp(path, EdgeFineKeyCmd)) {
        if (!std::strcmp(value, "true")) {
            BT_SetDisable(53, 1);
            FineKeyActive = 1;
        } else {
            FineKeyActive = 0;
            if (!EmbossActive)
                BT_SetDisable(53, 0);
        }
    } else if (!std::strcmp(path, EdgeEdgeCmd)) {
        // Nothing is greyed here, as the button's own row "~@Edge#Emboss" sees to that. The flag
        // is still needed, so that switching Fine Key off during Emboss does not make Zabton
        // selectable.
        if (!std::strcmp(value, "Emboss")) {
            EmbossActive = 1;
        } else {
            EmbossActive = 0;
            if (!FineKeyActive)
                BT_SetDisable(53, 0);
        }
    }
}

} // namespace

// ---- Edge page 1112

#define ME_KEY_EDGE_BUTTONS_17_38                                                                                \
    ruled(bt(17, "Normal", "Edge", BT_SELECTOR, {{"~@Edge#Normal", EDGE_RULE}}), bt_tly_edge),                      \
        ruled(bt(18, "Border", "Edge", BT_SELECTOR,                                                                \
                 {{"~@Edge#Border", EDGE_RULE, "~@Separate Edge#", "~@8H Mode#", "~@Fine Key#"}}, 1),              \
              bt_tly_edge),                                                                                        \
        ruled(bt(19, "Drop\nBorder", "Edge", BT_SELECTOR,                                                          \
                 {{"~@Edge#Drop Border", EDGE_RULE, "~@8H Mode#", "~@Fine Key#", "~@Key Drop#"}}, 2),              \
              bt_tly_edge),                                                                                        \
        ruled(bt(20, "Shadow", "Edge", BT_SELECTOR,                                                                \
                 {{"~@Edge#Shadow", EDGE_RULE, "~@8H Mode#", "~@Fine Key#", "~@Key Drop#"}}, 3),                   \
              bt_tly_edge),                                                                                        \
        ruled(bt(21, "Outline", "Edge", BT_SELECTOR,                                                               \
                 {{"~@Edge#Outline", EDGE_RULE, "~@Separate Edge#", "~@8H Mode#", "~@Fine Key#"}}, 4),             \
              bt_tly_edge),                                                                                        \
        ruled(bt(22, "Emboss", "Edge", BT_SELECTOR, {{"~@Edge#Emboss", EDGE_RULE}}, knobs(nb_me_key_edge_emboss)), \
              bt_tly_edge),                                                                                        \
        ruled(bt(33, "Soft Edge", nullptr, BT_TOGGLE, {{"~@Soft Edge#*", EDGE_RULE}}, knobs(nb_me_key_edge_softedge)), \
              bt_tly_edge),                                                                                        \
        bt(34, "Separate\nEdge", nullptr, BT_TOGGLE,                                                               \
           {{"~@Separate Edge#*", "~@Edge#Normal,Drop Border,Shadow,Emboss"}}),                                    \
        bt(35, "Fine Key", nullptr, BT_TOGGLE,                                                                     \
           {{"~@Fine Key#*", "~@Edge#Emboss", "~2@Type@Key Type#Wipe Pattern,Key Wipe Pattern"}},                  \
           knobs(nb_me_key_edge_finekey)),                                                                         \
        bt(36, "Utility1\nBus", "Edge Fill", BT_SELECTOR, {{"~@Edge Fill#Utility1 Bus"}}),                         \
        bt(37, "Matte", "Edge Fill", BT_SELECTOR, {{"~@Edge Fill#Matte"}}, knobs(nb_me_key_edge_edgefill_matte)),  \
        bt(38, "Matte\nAdjust", nullptr, BT_JMP, {{"#+11120001", "~@Edge Fill#!Matte"}})

// Kept apart from buttons 17 to 38 because the two tables differ only in what stands between them,
// at 49 and 50. Matte 1 and Matte 2 have no path of their own and only bring up their knobs.
// Zabton Adjust is greyed while Zabton is false.
#define ME_KEY_EDGE_BUTTONS_51_54                                                                                \
    bt(51, "Matte 1", "@Emboss Fill", BT_KNOB_ASSIGN, {{}}, knobs(nb_me_key_edge_emboss_matte1)),                  \
        bt(52, "Matte 2", "@Emboss Fill", BT_KNOB_ASSIGN, {{}}, knobs(nb_me_key_edge_emboss_matte2)),              \
        bt(53, "Zabton", nullptr, BT_TOGGLE, {{"~@Zabton#*", "~@Edge#Emboss"}}, knobs(nb_me_key_edge_zabton)),     \
        bt(54, "Zabton\nAdjust", nullptr, BT_JMP, {{"#+11120003", "~@Zabton#false"}})

// The table for models without key delay modes, and the one to start from when adding a button.
// Anything placed in the shared macros appears in both tables, and the empty last row closes the
// list.
const ButtonDef bt_me_key_edge[] = {
    ME_KEY_EDGE_BUTTONS_17_38,
    ruled(bt(49, "Key Drop", nullptr, BT_TOGGLE, {{"~@Key Drop#*", KEY_DROP_RULE("~")}}), bt_tly_keydrop),
    bt(50, "8H Mode", nullptr, BT_TOGGLE, {{"~@8H Mode#*"}}),
    ME_KEY_EDGE_BUTTONS_51_54,
    {},
};

// The models with key delay modes: Key Delay Mode (a jump to 1112.4) in
// place of Key Drop and 8H Mode.
const ButtonDef bt_me_key_edge2[] = {
    ME_KEY_EDGE_BUTTONS_17_38,
    bt(49, "Key Delay\nMode", nullptr, BT_JMP, {{"#+11120004"}}),
    ME_KEY_EDGE_BUTTONS_51_54,
    {},
};

int pc_me_key_edge_create(int on)
{
    // Closing has nothing to undo. The return values follow the other create functions here: 0
    // after opening, 1 after closing.
    if (!on)
        return 1;
    // Both paths are rebuilt at every opening because one set of tables serves all sixteen keys.
    // With the paths of the key shown before, edge_tally would ignore this key's tallies and react
    // to the other's.
    build_path(EdgeEdgeCmd, sizeof EdgeEdgeCmd, "Edge@Edge");
    build_path(EdgeFineKeyCmd, sizeof EdgeFineKeyCmd, "Edge@Fine Key");
    // The type is compared value by value and not tested as a bit mask: 128 selects the table with
    // Key Delay Mode, but 192, which contains the bits of 64 and 128, would get the ordinary one.
    const int t = SYS_RefSwrType;
    bool delay_modes = t == 64 || t == 128 || t == 256 || t == 512 || t == 1024;
    BT_Create(delay_modes ? bt_me_key_edge2 : bt_me_key_edge, 0);
    // These changes address buttons by id, so they come after BT_Create has put the chosen table
    // in place. With Utility1 Bus cut off, Matte is the only Edge Fill choice left; it therefore
    // leaves the group and is captioned Edge Matte.
    if (smaller_model()) {
        BT_SetCutoff(36, 1);
        BT_SetGroup(37, "");
        BT_SetCaption(37, "Edge Matte");
    }
    return 0;
}

int pc_me_key_edge_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    // Both arguments must be present before MsgText reads them as path and value. On other models
    // the flags stay as they are, and Zabton is greyed by its button row alone.
    if (msg == MSG_COMMAND && ax && bx && smaller_model())
        edge_tally(MsgText(ax), MsgText(bx));
    return 0;
}

const PageProcDef pc_me_key_edge = {pc_me_key_edge_proc, pc_me_key_edge_create};

// ---- Edge Matte Adjust page 1112.1

const ButtonDef bt_me_key_edge_matteadj[] = {
    bt(17, "Flat Color", "Edge Matte", BT_SELECTOR, {{"~@Edge Matte#Flat Color"}},
       knobs(nb_me_key_edge_matteadj_flatcolor)),
    bt(18, "Mix Color", "Edge Matte", BT_SELECTOR, {{"~@Edge Matte#Mix Color"}}, knobs(nb_me_key_edge_matteadj_mixcolor)),
    bt(19, "Color\nInvert", nullptr, BT_TOGGLE, {{"~@Color Invert#*", "~@Edge Matte#!Mix Color"}}),
    bt(20, "Color 1", nullptr, BT_KNOB_ASSIGN, {{nullptr, "~@Edge Matte#!Mix Color"}},
       knobs(nb_me_key_edge_matteadj_color1)),
    bt(21, "Color 2", nullptr, BT_KNOB_ASSIGN, {{nullptr, "~@Edge Matte#!Mix Color"}},
       knobs(nb_me_key_edge_matteadj_color2)),
    ruled(bt(22, "Mix Pattern\nSelect", nullptr, BT_JMP, {{"#+11120002", EDGE_PATTERN_RULE}}), bt_tly_edgeadj),
    ruled(bt(33, "Position", nullptr, BT_TOGGLE, {{"~@Position#*", EDGE_PATTERN_RULE}},
             knobs(nb_me_key_edge_matteadj_position)),
          bt_tly_edgeadj),
    ruled(bt(34, "Multi", nullptr, BT_TOGGLE, {{"~@Multi#*", EDGE_PATTERN_RULE}}, knobs(nb_me_key_edge_matteadj_multi)),
          bt_tly_edgeadj),
    ruled(bt(35, "Aspect", nullptr, BT_TOGGLE, {{"~@Aspect#*", EDGE_PATTERN_RULE}},
             knobs(nb_me_key_edge_matteadj_aspect)),
          bt_tly_edgeadj),
    ruled(bt(36, "Angle", "Rotation", BT_SELECTOR_RELEASE, {{"~@Rotation#Angle", EDGE_PATTERN_RULE}},
             knobs(nb_me_key_edge_matteadj_angle)),
          bt_tly_edgeadj),
    ruled(bt(37, "Speed", "Rotation", BT_SELECTOR_RELEASE, {{"~@Rotation#Speed", EDGE_PATTERN_RULE}},
             knobs(nb_me_key_edge_matteadj_speed)),
          bt_tly_edgeadj),
    {},
};

// Keeps its one table on every model and only hides what does not apply. No path is built, because
// the proc function of this page watches nothing.
int pc_me_key_edge_matteadj_create(int on)
{
    if (!on)
        return 1;
    // The ids 17 to 21 are Flat Color, Mix Color, Color Invert, Color 1 and Color 2. Without them
    // no mix colour can be chosen, so button 22 drops "Mix" from its caption; the pattern buttons
    // 33 to 37 remain. A tree without a known key gives index -1, which does not count as an upper
    // key, and the page stays complete.
    if (smaller_model() && upper_key()) {
        for (int id = 17; id <= 21; id++)
            BT_SetCutoff(id, 1);
        BT_SetCaption(22, "Pattern\nSelect");
    }
    return 0;
}

// Empty because the button rows and bt_tly_edgeadj do all the greying; it fills the proc place in
// the page's PageProcDef.
int pc_me_key_edge_matteadj_proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

const PageProcDef pc_me_key_edge_matteadj = {pc_me_key_edge_matteadj_proc, pc_me_key_edge_matteadj_create};

// ---- Zabton Adjust page 1112.3

const ButtonDef bt_me_key_edge_zabtonadj[] = {
    bt(17, "Key Wipe", "Zabton Pattern", BT_SELECTOR, {{"~@Zabton Pattern#Key Wipe"}}),
    bt(18, "Key Edge\nPattern", "Zabton Pattern", BT_SELECTOR, {{"~@Zabton Pattern#Edge Pattern"}}),
    bt(19, "Mask\nPattern", "Zabton Pattern", BT_SELECTOR, {{"~@Zabton Pattern#Mask Pattern"}}),
    bt(20, "Zabton\nColor", nullptr, BT_KNOB_ASSIGN, {{}}, knobs(nb_me_key_edge_zabtonadj_color)),
    bt(21, "Pattern\nSelect", nullptr, BT_JMP, {{"LOCAL@M/E@Key@Edge@Zabton Adjust@Pattern Select#*"}}),
    bt(22, "Pattern\nAdjust", nullptr, BT_JMP,
       {{"LOCAL@M/E@Key@Edge@Zabton Adjust@Pattern Adjust#*", "~@Zabton Pattern#Mask Pattern"}}),
    {},
};

// Only the path is renewed at opening. The pattern index keeps its last value, so a jump pressed
// before the first tally follows the pattern known from earlier, or Key Wipe after program start.
int pc_me_key_edge_zabtonadj_create(int on)
{
    if (on)
        build_path(ZabtonAdj_ZabtonPtnCmd, sizeof ZabtonAdj_ZabtonPtnCmd, "Edge@Zabton Adjust@Zabton Pattern");
    return on ? 0 : 1;
}

// Serves two messages: a tally of the zabton pattern updates the index, and a press of button 21
// or 22 jumps by it. The button sends a fixed local path, so the target has to be worked out here
// from what the last tally said.
int pc_me_key_edge_zabtonadj_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg == MSG_COMMAND && ax && bx && !std::strcmp(MsgText(ax), ZabtonAdj_ZabtonPtnCmd)) {
        const char *v = MsgText(bx);
        // Stays at -1 when no name matches. The three names differ, so running the loop to its end
        // cannot replace one match by another.
        int found = -1;
        for (int i = 0; i < 3; i++)
            if (!std::strcmp(v, ZabtonAdj_ZabtonPtnStr[i]))
                found = i;
        // An unknown name is logged, cut to 32 characters, and the old index is kept. The index
        // therefore stays within 0 to 2 and can be used on the two jump tables without a check.
        if (found < 0)
            Log_Output(3, LOGMOD_PAGES, "pc_me_key_edge_zabtonadj: unknown zabton pattern [%.32s]\n", v);
        else
            ZabtonAdj_ZabtonPtn = found;
    } else if (msg == LMSG_BTNSEL && ax) {
        // Key Wipe, Edge Pattern, Mask Pattern.
        static const uint32_t Select[3] = {0x11160002, 0x11120002, 0x11130000};
        // The ids are those of M/E-1 Key1, and me_key_jump adds the offset of the shown tree. With
        // Edge Pattern, index 1, Pattern Select takes 0x11120002; on Key3 of M/E-2 the offset is
        // 0x01200000, which gives 0x12320002. Mask Pattern has the same page in both tables, and
        // its Pattern Adjust button is greyed by its own row.
        static const uint32_t Adjust[3] = {0x11160001, 0x11120001, 0x11130000};
        const char *path = MsgText(ax);
        if (!std::strcmp(path, kZabtonPatternSelect))
            me_key_jump(Select[ZabtonAdj_ZabtonPtn]);
        else if (!std::strcmp(path, kZabtonPatternAdjust))
            me_key_jump(Adjust[ZabtonAdj_ZabtonPtn]);
    }
    return 0;
}

const PageProcDef pc_me_key_edge_zabtonadj = {pc_me_key_edge_zabtonadj_proc, pc_me_key_edge_zabtonadj_create};

// ---- Key Delay Mode page 1112.4

const ButtonDef bt_me_key_edge_keydelaymode[] = {
    ruled(bt(49, "Key Drop", "Key Delay Mode", BT_TOGGLE, {{"~3@Key Drop#*", KEY_DROP_RULE("~3")}}), bt_tly_keydrop),
    bt(50, "Frame\nDelay", "Key Delay Mode", BT_TOGGLE, {{"~3@Frame Delay#*"}}),
    bt(51, "8H Mode", nullptr, BT_TOGGLE, {{"~3@8H Mode#*"}}),
    {},
};

// ---- for tests

MeKeyEdgeView me_key_edge_view()
{
    // The values follow the order of the members of MeKeyEdgeView, so a change to that order must
    // be made here as well.
    return {FineKeyActive, EmbossActive, ZabtonAdj_ZabtonPtn, EdgeEdgeCmd, EdgeFineKeyCmd, ZabtonAdj_ZabtonPtnCmd};
}

void me_key_edge_reset()
{
    // Index 0 is Key Wipe. Emptying the three paths means that no tally of a real item matches
    // until a create function has built them again; the buttons themselves are not touched.
    FineKeyActive = EmbossActive = ZabtonAdj_ZabtonPtn = 0;
    EdgeEdgeCmd[0] = EdgeFineKeyCmd[0] = ZabtonAdj_ZabtonPtnCmd[0] = 0;
}
