// The pattern tabs of the VQE Wipe menu. The pattern selector shows the
// pattern groups and puts a touched pattern itself; the 2ch and 3ch pages
// add the pattern modifiers: values that shape some two- and
// three-channel patterns (brick size and height, rotation, delay). While
// such a pattern is current the page subscribes its modifier items and
// turns the knob actions of the selector's modifier knob set into lines.
#include "qx2/pages/me/me_vqewipe_pages.h"

#include "qx2/objects/nb_registry.h"
#include "qx2/pages/me/me_key_local.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace me_key;

namespace {

// ---- modifier knob sets, shown by the selector titled with the pattern
const KnobDef nb_me_vqewipe_2ch_delay[] = {
    {5, "Delay", kTwo, -100, 100, "LOCAL@Panel@Common@Knob4", 0},
    kKnobEnd,
};
// The ids leave out 4 because a knob's id less one is its item number: Delay is knob 5 and so item
// 4, and the rotation list in me_vqewipe_ptnmodifier_items has no item 3.
const KnobDef nb_me_vqewipe_2ch_rotation[] = {
    {1, "Rot X", kTwo, -100, 100, "LOCAL@Panel@Common@Knob0", 0},
    {2, "Rot Y", kTwo, -100, 100, "LOCAL@Panel@Common@Knob1", 0},
    {3, "Rot Z", kTwo, -100, 100, "LOCAL@Panel@Common@Knob2", 0},
    {5, "Delay", kTwo, -100, 100, "LOCAL@Panel@Common@Knob4", 0},
    kKnobEnd,
};
const KnobDef nb_me_vqewipe_2ch_brick[] = {
    {1, "Side V\nSize X", kTwo, 0.01, 8, "LOCAL@Panel@Common@Knob0", 0},
    {2, "Side V\nSize Y", kTwo, 0.01, 8, "LOCAL@Panel@Common@Knob1", 0},
    {3, "Height", kTwo, 0.01, 100, "LOCAL@Panel@Common@Knob2", 0},
    {4, "Center X", kTwo, -100, 100, "LOCAL@Panel@Common@Knob3", 0},
    {5, "Center Y", kTwo, -100, 100, "LOCAL@Panel@Common@Knob4", 0},
    kKnobEnd,
};
// Knobs 17 to 21 form the second layer and turn the same five panel knobs as 1 to 5, so id % 16
// gives the same place in both. Height stands twice, as knobs 3 and 19, and both show item 2.
const KnobDef nb_me_vqewipe_3ch_brick[] = {
    {1, "Side V\nSize X", kTwo, 0.01, 8, "LOCAL@Panel@Common@Knob0", 0},
    {2, "Side V\nSize Y", kTwo, 0.01, 8, "LOCAL@Panel@Common@Knob1", 0},
    {3, "Height", kTwo, 0.01, 100, "LOCAL@Panel@Common@Knob2", 0},
    {4, "Side V\nCenter X", kTwo, -100, 100, "LOCAL@Panel@Common@Knob3", 0},
    {5, "Side V\nCenter Y", kTwo, -100, 100, "LOCAL@Panel@Common@Knob4", 0},
    {17, "Side H\nSize X", kTwo, 0.01, 8, "LOCAL@Panel@Common@Knob0", 0},
    {18, "Side H\nSize Y", kTwo, 0.01, 8, "LOCAL@Panel@Common@Knob1", 0},
    {19, "Height", kTwo, 0.01, 100, "LOCAL@Panel@Common@Knob2", 0},
    {20, "Side H\nCenter X", kTwo, -100, 100, "LOCAL@Panel@Common@Knob3", 0},
    {21, "Side H\nCenter Y", kTwo, -100, 100, "LOCAL@Panel@Common@Knob4", 0},
    kKnobEnd,
};
const NamedKnobTable kNamedTables[] = {
    {"nb_me_vqewipe_2ch_delay", nb_me_vqewipe_2ch_delay},
    {"nb_me_vqewipe_2ch_rotation", nb_me_vqewipe_2ch_rotation},
    {"nb_me_vqewipe_2ch_brick", nb_me_vqewipe_2ch_brick},
    {"nb_me_vqewipe_3ch_brick", nb_me_vqewipe_3ch_brick},
    {nullptr, nullptr},
};
[[maybe_unused]] const int kTablesNamed = NB_RegisterTables(kNamedTables);

// ---- page state
char PtnModifierReg[16];
// Holds the current pattern as text, ready to go into item paths; an empty string means no
// pattern, and then item lines and knob actions are left out.
char NowPtnNo[8];

constexpr const char *kWho = "pc_me_vqewipe_ptnmodifier";
constexpr int kShared3chHeight = 2;

bool in(int p, int lo, int hi) { return p >= lo && p <= hi; }

// A pattern number as the selector and the processor write it: a whole
// number 1-999 (a wipe) or 1001-9999 (a VQE wipe); -1 for anything else.
int pattern_number(const char *text)
{
    // strtol would skip leading blanks and accept a sign, so the first character has to be a
    // digit; an empty text fails here too.
    if (*text < '0' || *text > '9')
        return -1;
    char *end = nullptr;
    long n = std::strtol(text, &end, 10);
    // "12a" fails on *end, 1000 falls between the two ranges, and a number too long for strtol
    // comes back as the largest long and fails on 9999.
    if (end == text || *end || n < 1 || n > 9999 || n == 1000)
        return -1;
    return static_cast<int>(n);
}

int now_pattern() { return NowPtnNo[0] ? std::atoi(NowPtnNo) : 0; }

// Sends one line per item of the pattern in NowPtnNo, so pattern 2851 gives a single line ending
// in "@2851@4".
void items_lines(const char *verb)
{
    if (!NowPtnNo[0])
        return;
    for (const int *i = me_vqewipe_ptnmodifier_items(now_pattern()); *i >= 0; i++)
        Net_SendCommandFormat("%s %s@VQE Wipe@PatternModifier@1@%s@%d", verb, PtnModifierReg, NowPtnNo, *i);
}

// ptnmodifier_pattern_tly
void pattern_tly(const char *value)
{
    if (pattern_number(value) < 0) {
        Log_Output(3, LOGMOD_PAGES, "%s: pattern [%.32s] refused\n", kWho, value);
        return;
    }
    // The old items must go before NowPtnNo changes, since afterwards their paths could no longer
    // be built.
    items_lines("remove");
    ktr_strncpy(NowPtnNo, value, sizeof NowPtnNo);
    items_lines("add");
}

// ptnmodifier_ptnmodifier_tly
void value_tly(const char *path, const char *value)
{
    char text[1024];
    ktr_strncpy(text, path, sizeof text);
    char *c[8];
    // The path has the form items_lines builds: prefix, VQE Wipe, PatternModifier, 1, pattern,
    // item. Part 4 is thus the pattern and part 5 the item.
    if (SplitCmds(text, c, 8) < 6 || !c[4] || !c[5]) {
        Log_Output(3, LOGMOD_PAGES, "%s: path [%.64s] has too few parts\n", kWho, path);
        return;
    }
    char *end = nullptr;
    long item = std::strtol(c[5], &end, 10);
    if (end == c[5] || *end || item < 0 || item > 9 || std::strcmp(c[4], NowPtnNo) != 0)
        return;
    // Only the items the pattern has: 3601's item 7 would land on the
    // second layer's Height knob, which shows item 2.
    bool subscribed = false;
    for (const int *i = me_vqewipe_ptnmodifier_items(now_pattern()); *i >= 0; i++)
        subscribed = subscribed || *i == item;
    if (!subscribed)
        return;
    double v;
    if (!vqe_wipe::number(kWho, value, v))
        return;
    // Layer 0 shows items 0 to 4 on knobs 1 to 5, layer 1 items 5 to 9 on knobs 17 to 21; item 8
    // thus goes to 17 + 8 - 5 = 20, Side H Center X. An item without a knob on the shown layer
    // leaves knob at 0.
    int layer = NB_GetLayer();
    int knob = 0;
    if (layer == 0 && item <= 4)
        knob = static_cast<int>(item) + 1;
    else if (layer == 1 && now_pattern() == 3601 && item == kShared3chHeight)
        knob = 19;
    else if (layer == 1 && item >= 5)
        knob = 17 + static_cast<int>(item) - 5;
    if (knob)
        NB_SetVar(knob, v);
}

// The item of the knob at place k (0-4) of the shown layer.
int item_of(int k)
{
    // Reverses the mapping in value_tly: place 3 of layer 1 is 3 + 5 = 8. The Height place has to
    // be caught first, as the sum would give item 7, which 3601 does not have.
    int layer = NB_GetLayer();
    if (layer == 1 && k == 2 && now_pattern() == 3601)
        return kShared3chHeight;
    return k + 5 * layer;
}

// Knob actions need a current pattern and one of the five knob places.
bool knob_place(int k)
{
    if (k < 0 || k > 4 || !NowPtnNo[0]) {
        Log_Output(3, LOGMOD_PAGES, "%s: knob %d without a modifier (pattern [%s])\n", kWho, k, NowPtnNo);
        return false;
    }
    return true;
}

// ptnmodifier_sid_knobsel
void knob_turn(const char *path, const char *value)
{
    int k = vqe_wipe::panel_knob_number(kWho, path);
    if (k < 0 || !knob_place(k))
        return;
    // Sends the turn as a relative step ("#diff"), while knob_value sends an absolute number. The
    // knob shown is left alone here; value_tly sets it from the notification.
    Net_SendCommandFormat("put %s@VQE Wipe@PatternModifier@1@%s@%d#diff%.2f", PtnModifierReg, NowPtnNo, item_of(k),
                          vqe_wipe::shown(vqe_wipe::knob_step(value)));
}

// ptnmodifier_sid_input
void knob_value(int id, double v)
{
    // Folds both layers onto places 0 to 4, so 19 becomes 19 % 16 - 1 = 2; an id of 0 or 16 gives
    // -1 and is refused by knob_place.
    if (!knob_place(id % 16 - 1))
        return;
    Net_SendCommandFormat("put %s@VQE Wipe@PatternModifier@1@%s@%d#%.2f", PtnModifierReg, NowPtnNo,
                          item_of(id % 16 - 1), vqe_wipe::shown(v));
}

// ptnmodifier_defaultrecall
void knob_default(int id)
{
    if (!knob_place(id % 16 - 1))
        return;
    Net_SendCommandFormat("default %s@VQE Wipe@PatternModifier@1@%s@%d", PtnModifierReg, NowPtnNo,
                          item_of(id % 16 - 1));
}

} // namespace

// The lists end in -1 and are static, so callers may keep the pointer; a pattern without modifiers
// gets an empty list, not a null pointer.
const int *me_vqewipe_ptnmodifier_items(int p)
{
    static const int Delay[] = {4, -1}, Brick2[] = {0, 1, 2, 3, 4, -1}, Rotation[] = {0, 1, 2, 4, -1},
                     Brick3[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, -1}, None[] = {-1};
    if (in(p, 2851, 2854))
        return Delay;
    if (in(p, 2801, 2804) || in(p, 2811, 2814))
        return Brick2;
    if (in(p, 2861, 2864))
        return Rotation;
    if (p == 3601)
        return Brick3;
    return None;
}

int pc_me_vqewipe_ptnmodifier_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s@VQE Wipe@Pattern Select@Pattern", PtnModifierReg);
        // Needs the prefix and pattern that the add lines used, so the pattern is cleared after
        // it.
        items_lines("remove");
        NowPtnNo[0] = 0;
        return 1;
    }
    vqe_wipe::bank_prefix(PtnModifierReg, sizeof PtnModifierReg);
    // Just the pattern is subscribed here; pattern_tly adds the item lines once a pattern has
    // arrived.
    Net_SendCommandFormat("add %s@VQE Wipe@Pattern Select@Pattern", PtnModifierReg);
    return 0;
}

int pc_me_vqewipe_ptnmodifier_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax), *value = MsgText(bx);
        if (std::strstr(path, "Panel@Common@Knob"))
            knob_turn(path, value);
        else if (std::strstr(path, "Pattern Select"))
            pattern_tly(value);
        else if (std::strstr(path, "PatternModifier"))
            value_tly(path, value);
        else if (std::strstr(path, "VQE Wipe Sub Enable") && isNowPageME(0) == 2 && value[0] != 't')
            items_lines("remove");
        break;
    }
    case LMSG_KNOBFVAR:
        // bx is the address of the double, not the value itself, so it is tested before it is
        // read.
        if (cx && bx)
            knob_value(static_cast<int>(ax), *reinterpret_cast<const double *>(bx));
        break;
    case LMSG_KNOBDEFAULT: knob_default(static_cast<int>(ax)); break;
    default: break;
    }
    return 0;
}

const PageProcDef pc_me_vqewipe_ptnmodifier = {pc_me_vqewipe_ptnmodifier_proc, pc_me_vqewipe_ptnmodifier_create};

const char *me_vqewipe_ptnmodifier_reg() { return PtnModifierReg; }
const char *me_vqewipe_ptnmodifier_pattern() { return NowPtnNo; }
// Clears the state without sending remove lines, so it does not end subscriptions; the create
// function called with 0 does that.
void me_vqewipe_ptnmodifier_reset()
{
    PtnModifierReg[0] = 0;
    NowPtnNo[0] = 0;
}
