// The Transition tab of the M/E keys: the same-transition and independent
// pages with their blink, the Wipe Adjust page. The page code only greys
// VQE Wipe Adjust on the models whose later keys have no VQE wipe.
#include "qx2/pages/me/me_key_trans.h"

#include "qx2/objects/bt_variants.h"
#include "qx2/pages/me/me_key_local.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstring>

using namespace me_key;

namespace {

// The argument under has to be a string literal, because the compiler joins it to the text that
// follows: "~@ON Transition Type@Mix" becomes "~@ON Transition Type@Mix@Transition Rate". kKnobEnd
// closes the set and must stay the last row.
#define RATE_KNOBS(name, under)                                                                                  \
    const KnobDef name[] = {                                                                                       \
        {1, "Transition\nRate", kWhole, 0, 999, under "@Transition Rate", 0},                                      \
        kKnobEnd,                                                                                                  \
    }
// Pattern is on knob 5, so knobs 2 to 4 have no row in a wipe set. Pattern numbers run from 1 to
// 24 and 0 is outside the range.
#define WIPE_KNOBS(name, under)                                                                                  \
    const KnobDef name[] = {                                                                                       \
        {1, "Transition\nRate", kWhole, 0, 999, under "@Transition Rate", 0},                                      \
        {5, "Pattern", kWhole, 1, 24, under "@Pattern", 0},                                                        \
        kKnobEnd,                                                                                                  \
    }
// Blink Rate starts at 1, while Duty may go down to 0.
#define BLINK_KNOBS(name, under)                                                                                 \
    const KnobDef name[] = {                                                                                       \
        {1, "Blink\nRate", kWhole, 1, 100, under "@Blink Rate", 0},                                                \
        {2, "Duty", kTwo, 0, 100, under "@Duty", 0},                                                               \
        kKnobEnd,                                                                                                  \
    }
// The ON and OFF types have separate paths, and so does each type below them. Turning the rate of
// ON Mix therefore addresses another value than the rate of OFF Mix. Cut has no set, and its
// buttons carry none.
RATE_KNOBS(nb_me_key_trans_on_mix, "~@ON Transition Type@Mix");
WIPE_KNOBS(nb_me_key_trans_on_wipe, "~@ON Transition Type@Wipe");
RATE_KNOBS(nb_me_key_trans_on_vqewipe, "~@ON Transition Type@VQE Wipe");
RATE_KNOBS(nb_me_key_trans_off_mix, "~@OFF Transition Type@Mix");
WIPE_KNOBS(nb_me_key_trans_off_wipe, "~@OFF Transition Type@Wipe");
RATE_KNOBS(nb_me_key_trans_off_vqewipe, "~@OFF Transition Type@VQE Wipe");
// Blink lies under a path of its own, outside the ON and OFF types, so both transition pages use
// the same two sets.
BLINK_KNOBS(nb_me_key_trans_keyblink, "~@Blink@Key Blink");
BLINK_KNOBS(nb_me_key_trans_edgeblink, "~@Blink@Edge Blink");
#undef RATE_KNOBS
#undef WIPE_KNOBS
#undef BLINK_KNOBS

// A button row with a tally rule of its own in place of the ordinary one.
ButtonDef ruled(ButtonDef d, BtTlyFn tally)
{
    // The row arrives by value, so the rule goes into this copy alone and a call can wrap bt(...)
    // directly inside a table.
    d.tally_cb = tally;
    return d;
}

const KnobDef nb_me_key_trans_wipeadj_soft[] = {
    {1, "Soft", kTwo, 0, 100, "~@Soft@Soft", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_trans_wipeadj_multi[] = {
    {1, "H Multi", kWhole, 1, 63, "~@Multi@H Multi", 0},
    {2, "V Multi", kWhole, 1, 63, "~@Multi@V Multi", 0},
    {3, "Invert Type", kWhole, 1, 4, "~@Multi@Invert Type", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_trans_wipeadj_position[] = {
    {1, "Position H", kTwo, -200, 200, "~@Position@H Position", 0},
    {2, "Position V", kTwo, -200, 200, "~@Position@V Position", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_trans_wipeadj_aspect[] = {
    {1, "Aspect", kTwo, -100, 100, "~@Aspect@Aspect", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_trans_wipeadj_angle[] = {
    {1, "Angle", kTwo, -100, 100, "~@Rotation@Angle@Angle", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_trans_wipeadj_speed[] = {
    {1, "Speed", kTwo, -100, 100, "~@Rotation@Speed@Speed", 0},
    kKnobEnd,
};
// This Angle belongs to Magnitude and is another value than the "~@Rotation@Angle@Angle" of the
// Angle button.
const KnobDef nb_me_key_trans_wipeadj_magnitude[] = {
    {1, "Angle", kTwo, -100, 100, "~@Rotation@Magnitude@Angle", 0},
    {2, "Magnitude", kTwo, -200, 200, "~@Rotation@Magnitude@Magnitude", 0},
    kKnobEnd,
};

} // namespace

// The page sets only the ON type, which serves both directions. The code below knows these rows by
// number: type_tly greys 22, and the page's create call passes 33 and 34 as the blink buttons.
// Renumbering a row means changing those calls too. The empty row ends the table.
const ButtonDef bt_me_key_trans_same[] = {
    bt(17, "Mix", "Transition Type", BT_SELECTOR, {{"~@ON Transition Type#Mix"}}, knobs(nb_me_key_trans_on_mix)),
    bt(18, "Wipe", "Transition Type", BT_SELECTOR, {{"~@ON Transition Type#Wipe"}}, knobs(nb_me_key_trans_on_wipe)),
    bt(19, "VQE Wipe", "Transition Type", BT_SELECTOR, {{"~@ON Transition Type#VQE Wipe"}},
       knobs(nb_me_key_trans_on_vqewipe)),
    bt(20, "Cut", "Transition Type", BT_SELECTOR, {{"~@ON Transition Type#Cut"}}),
    bt(21, "Wipe\nAdjust", nullptr, BT_JMP, {{"#+11160001"}}),
    bt(22, "VQE Wipe\nAdjust", nullptr, BT_JMP, {{"#+11160003"}}),
    bt(33, "Key\nBlink", "Blink", BT_SELECTOR_RELEASE, {{"~@Blink#Key Blink"}}, knobs(nb_me_key_trans_keyblink)),
    bt(34, "Edge\nBlink", "Blink", BT_SELECTOR_RELEASE, {{"~@Blink#Edge Blink"}}, knobs(nb_me_key_trans_edgeblink)),
    {},
};

// The OFF types take 33 to 36, which moves the blink buttons to 49 and 50, the numbers this page
// passes to create. VQE Wipe Adjust stays at 22 as on the other page, so type_tly can serve both.
const ButtonDef bt_me_key_trans_independ[] = {
    bt(17, "Mix", "ON Transition Type", BT_SELECTOR, {{"~@ON Transition Type#Mix"}}, knobs(nb_me_key_trans_on_mix)),
    bt(18, "Wipe", "ON Transition Type", BT_SELECTOR, {{"~@ON Transition Type#Wipe"}}, knobs(nb_me_key_trans_on_wipe)),
    bt(19, "VQE Wipe", "ON Transition Type", BT_SELECTOR, {{"~@ON Transition Type#VQE Wipe"}},
       knobs(nb_me_key_trans_on_vqewipe)),
    bt(20, "Cut", "ON Transition Type", BT_SELECTOR, {{"~@ON Transition Type#Cut"}}),
    bt(21, "Wipe\nAdjust", nullptr, BT_JMP, {{"#+11160001"}}),
    // Carries the two-row grey rule of the transition pages; with no rows of
    // its own only the page code greys it.
    ruled(bt(22, "VQE Wipe\nAdjust", nullptr, BT_JMP, {{"#+11160003"}}), bt_tly_trans_vqewipeadj),
    bt(33, "Mix", "OFF Transition Type", BT_SELECTOR, {{"~@OFF Transition Type#Mix"}}, knobs(nb_me_key_trans_off_mix)),
    bt(34, "Wipe", "OFF Transition Type", BT_SELECTOR, {{"~@OFF Transition Type#Wipe"}},
       knobs(nb_me_key_trans_off_wipe)),
    bt(35, "VQE Wipe", "OFF Transition Type", BT_SELECTOR, {{"~@OFF Transition Type#VQE Wipe"}},
       knobs(nb_me_key_trans_off_vqewipe)),
    bt(36, "Cut", "OFF Transition Type", BT_SELECTOR, {{"~@OFF Transition Type#Cut"}}),
    bt(49, "Key\nBlink", "Blink", BT_SELECTOR_RELEASE, {{"~@Blink#Key Blink"}}, knobs(nb_me_key_trans_keyblink)),
    bt(50, "Edge\nBlink", "Blink", BT_SELECTOR_RELEASE, {{"~@Blink#Edge Blink"}}, knobs(nb_me_key_trans_edgeblink)),
    {},
};

// Normal and Reverse are two values of "~@Direction", while Normal / Reverse is a flag one level
// below it. Angle, Speed and Magnitude are values of the one path "~@Rotation", so choosing one
// replaces another. The page-table row names no page code, so the behaviour comes from these rows.
const ButtonDef bt_me_key_trans_wipeadj[] = {
    bt(17, "Pattern\nSelect", nullptr, BT_JMP, {{"#+11160002"}}),
    bt(18, "Normal", "@Direction", BT_SELECTOR, {{"~@Direction#Normal"}}),
    bt(19, "Normal /\nReverse", "@Direction", BT_TOGGLE, {{"~@Direction@Normal/Reverse#*"}}),
    bt(20, "Reverse", "@Direction", BT_SELECTOR, {{"~@Direction#Reverse"}}),
    bt(21, "Soft", nullptr, BT_TOGGLE, {{"~@Soft#*"}}, knobs(nb_me_key_trans_wipeadj_soft)),
    bt(22, "Multi", nullptr, BT_TOGGLE, {{"~@Multi#*"}}, knobs(nb_me_key_trans_wipeadj_multi)),
    bt(33, "Position", nullptr, BT_TOGGLE, {{"~@Position#*"}}, knobs(nb_me_key_trans_wipeadj_position)),
    bt(34, "Auto\nCenter", nullptr, BT_TOGGLE, {{"~@Auto Center#*"}}),
    bt(35, "Aspect", nullptr, BT_TOGGLE, {{"~@Aspect#*"}}, knobs(nb_me_key_trans_wipeadj_aspect)),
    bt(36, "Angle", "Rotation", BT_SELECTOR_RELEASE, {{"~@Rotation#Angle"}}, knobs(nb_me_key_trans_wipeadj_angle)),
    bt(37, "Speed", "Rotation", BT_SELECTOR_RELEASE, {{"~@Rotation#Speed"}}, knobs(nb_me_key_trans_wipeadj_speed)),
    bt(38, "Magnitude", "Rotation", BT_SELECTOR_RELEASE, {{"~@Rotation#Magnitude"}},
       knobs(nb_me_key_trans_wipeadj_magnitude)),
    {},
};

namespace {

// Slot 0 is the ON type and slot 1 the OFF type, shared by both transition pages. An empty slot
// counts as not being VQE Wipe.
char TransTypeStr[2][16];

// For these values type_tly returns at once, whatever the key.
bool big_model() { return SYS_RefSwrType == 64 || SYS_RefSwrType == 128 || SYS_RefSwrType == 512 || SYS_RefSwrType == 1024; }
// Counted from 0; create picks out the remaining keys with an index of 2 or more.
bool first_keys() { return me_key_index() == 0 || me_key_index() == 1; }

// me_key_vqewipeadj_grayout
void type_tly(int index, const char *value)
{
    // An early return leaves button 22 as it was and also stores nothing, so me_key_trans_type
    // stays empty on these models after the page is built.
    if (big_model() || (SYS_RefSwrType == kSmallerModel && first_keys()))
        return;
    ktr_strncpy(TransTypeStr[index], value, sizeof TransTypeStr[index]);
    // One direction using VQE Wipe is enough to keep the button. With ON "Mix" and OFF "VQE Wipe"
    // the second comparison matches, and 22 is enabled; with "Mix" and "Cut" it is greyed.
    bool vqe = !std::strcmp(TransTypeStr[0], "VQE Wipe") || !std::strcmp(TransTypeStr[1], "VQE Wipe");
    BT_SetDisable(22, vqe ? 0 : 1);
}

// Shared by both pages, which differ only in the numbers of their blink buttons. Note the order of
// the arguments: Edge Blink comes before Key Blink.
int create(int on, int edge_blink, int key_blink)
{
    if (!on)
        return 1;
    if (SYS_RefSwrType == kSmallerModel && me_key_index() >= 2) {
        BT_SetCutoff(edge_blink, 1);
        BT_SetGroup(key_blink, "");
    }
    // Types left by the page shown before must not count. The same-transition page never writes
    // slot 1, so an OFF "VQE Wipe" left there by the independent page would keep button 22 enabled
    // whatever the ON type.
    TransTypeStr[0][0] = TransTypeStr[1][0] = 0;
    return 0;
}

bool has(const char *path, const char *s) { return std::strstr(path, s) != nullptr; }

int same_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    // Both arguments are checked before MsgText is used on them, path in ax and value in bx.
    if (msg != MSG_COMMAND || !ax || !bx)
        return 0;
    const char *path = MsgText(ax);
    // The second test drops the parameters below the type. A path ending in "@ON Transition
    // Type@Mix@Transition Rate" also contains the first text, but its value is a rate and would be
    // stored as a type name.
    if (has(path, "@ON Transition Type") && !has(path, "@ON Transition Type@"))
        type_tly(0, MsgText(bx));
    return 0;
}

// Works like same_proc but fills both slots, so a tally for one direction is judged together with
// the last type seen for the other.
int independ_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg != MSG_COMMAND || !ax || !bx)
        return 0;
    const char *path = MsgText(ax);
    // ON parameters leave here, which lets the next test match the bare ON path alone. The OFF
    // branch makes the same exclusion within its own condition.
    if (has(path, "@ON Transition Type@"))
        return 0;
    if (has(path, "@ON Transition Type"))
        type_tly(0, MsgText(bx));
    else if (has(path, "@OFF Transition Type") && !has(path, "@OFF Transition Type@"))
        type_tly(1, MsgText(bx));
    return 0;
}

} // namespace

// The lambdas capture nothing, so they convert to the plain function pointers the table holds.
// They bind the blink numbers of each page, edge first.
const PageProcDef pc_me_key_trans_same = {same_proc, [](int on) { return create(on, 34, 33); }};
const PageProcDef pc_me_key_trans_independ = {independ_proc, [](int on) { return create(on, 50, 49); }};

// The mask keeps the index inside the two slots: even numbers read ON, odd ones OFF. The pointer
// leads to the live buffer, so its text changes with later tallies.
const char *me_key_trans_type(int index) { return TransTypeStr[index & 1]; }

void me_key_trans_types_reset() { TransTypeStr[0][0] = TransTypeStr[1][0] = 0; }
