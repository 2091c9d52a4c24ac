// The Edge/Direction tab of the VQE Wipe menu: the wipe's direction, its
// pattern limit and the edge of each channel of the current pattern (none,
// a border or a soft border, always switched on together with its border)
// with width, softness and colour. The border knobs are bound to panel
// knobs; the page turns their actions into lines for the selected
// channels. On the main layer a key opens the bank wipe's Matte Adjust
// page; on the SUB layer it sets the flat colour of the sub wipe's edge.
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
#include <cstring>
#include <initializer_list>

using namespace me_key;

namespace {

// The knob has no path here because its line starts with the bank prefix of the page on show;
// knob_assign binds it when key 20 owns the knobs.
const KnobDef nb_me_vqewipe_edgedirection_patternlimit[] = {
    {1, "Pattern Limit", kTwo, 0, 100, nullptr, 0},
    kKnobEnd,
};
// This path is also left open: transition_rate_path builds it, and it is bound to knob 1 once key
// 22 and the Independ setting are in play.
const KnobDef nb_me_vqewipe_edgedirection_patternlimitrelease[] = {
    {1, "Transition\nRate", kWhole, 0, 999, nullptr, 0},
    kKnobEnd,
};
const KnobDef *const nb_me_vqewipe_edgedirection_edge_border = vqe_wipe::border_knobs;
const KnobDef *const nb_me_vqewipe_edgedirection_edge_softborder = vqe_wipe::softborder_knobs;
const KnobDef nb_me_vqewipe_edgedirection_flatcolor[] = {
    {3, "Luminance", kTwo, 0, 100, "~1@Wipe@Edge/Direction@Edge Fill@Matte@Luminance", 0},
    {4, "Saturation", kTwo, 0, 100, "~1@Wipe@Edge/Direction@Edge Fill@Matte@Saturation", 0},
    {5, "Hue", kTwo, 359.99, 0, "~1@Wipe@Edge/Direction@Edge Fill@Matte@Hue", 0},
    kKnobEnd,
};

const NamedKnobTable kNamedTables[] = {
    {"nb_me_vqewipe_edgedirection_patternlimit", nb_me_vqewipe_edgedirection_patternlimit},
    {"nb_me_vqewipe_edgedirection_patternlimitrelease", nb_me_vqewipe_edgedirection_patternlimitrelease},
    {"nb_me_vqewipe_edgedirection_edge_border", vqe_wipe::border_knobs},
    {"nb_me_vqewipe_edgedirection_edge_softborder", vqe_wipe::softborder_knobs},
    {"nb_me_vqewipe_edgedirection_flatcolor", nb_me_vqewipe_edgedirection_flatcolor},
    {nullptr, nullptr},
};
// The initialiser runs the registration while the program's static objects are set up; the stored
// result is not read afterwards, hence maybe_unused.
[[maybe_unused]] const int kTablesNamed = NB_RegisterTables(kNamedTables);

} // namespace

// The list expands without a trailing comma, so the two tables below add their own before key 51.
// A key changed here changes on both layers.
#define ME_VQEWIPE_EDGEDIR_KEYS                                                                                   \
    bt(17, "Normal", "Direction", BT_TOGGLE, {{"~@Direction@Normal#*"}}),                                         \
        bt(18, "Normal\n/Reverse", "Direction", BT_TOGGLE, {{"~@Direction@Normal/Reverse#*"}}),                  \
        bt(19, "Reverse", "Direction", BT_TOGGLE, {{"~@Direction@Reverse#*"}}),                                   \
        bt(20, "Pattern\nLimit", nullptr, BT_TOGGLE, {{"LOCAL@Edge/Direction@Pattern Limit#*"}},                  \
           knobs(nb_me_vqewipe_edgedirection_patternlimit)),                                                     \
        bt(21, "Auto Trans\nRate", "Pattern Limit Release", BT_SELECTOR,                                          \
           {{"LOCAL@Edge/Direction@Pattern Limit Release#Auto"}}),                                                \
        bt(22, "Independ\nTrans Rate", "Pattern Limit Release", BT_SELECTOR,                                      \
           {{"LOCAL@Edge/Direction@Pattern Limit Release#Independ"}},                                             \
           knobs(nb_me_vqewipe_edgedirection_patternlimitrelease)),                                              \
        bt(33, "Border", "Edge", BT_SELECTOR_RELEASE, {{"LOCAL@Edge/Direction@Edge#Border"}},                     \
           knobs(nb_me_vqewipe_edgedirection_edge_border)),                                                      \
        bt(34, "Soft\nBorder", "Edge", BT_SELECTOR_RELEASE, {{"LOCAL@Edge/Direction@Edge#Soft"}},                 \
           knobs(nb_me_vqewipe_edgedirection_edge_softborder)),                                                  \
        bt(35, "1st Ch", "Ch Select", BT_TOGGLE, {{"LOCAL@Edge/Direction@Ch Select@1st Ch#*"}}),                  \
        bt(36, "2nd Ch", "Ch Select", BT_TOGGLE, {{"LOCAL@Edge/Direction@Ch Select@2nd Ch#*"}}),                  \
        bt(37, "3rd Ch", "Ch Select", BT_TOGGLE, {{"LOCAL@Edge/Direction@Ch Select@3rd Ch#*"}})

const ButtonDef bt_me_vqewipe_edgedirection[] = {
    ME_VQEWIPE_EDGEDIR_KEYS,
    bt(51, "VQE Bkgd\nMatte\nAdjust", nullptr, BT_JMP, {{"#+11540001"}}),
    {},
};
const ButtonDef bt_me_vqewipe_edgedirect_sub[] = {
    ME_VQEWIPE_EDGEDIR_KEYS,
    bt(51, "Flat Color", nullptr, BT_KNOB_ASSIGN, {{"LOCAL@Edge/Direction@Flat Color"}},
       knobs(nb_me_vqewipe_edgedirection_flatcolor)),
    {},
};

namespace {

constexpr const char *kWho = "pc_me_vqewipe_edgedirection";

// ---- page state (kept between visits; the replies refill it)
char EdgeDirReg[16];
// edgedir_ptn counts channels from 1, while edgedir_ch is an index from 0. Paths carry channel
// numbers from 1, so edgedir_ch 2 is written as "@3" in a line.
int edgedir_ptn = 0, edgedir_ch = 0;
// The loops that send lines look at the first three flags. A pattern has at most three channels,
// so pattern_tly leaves the fourth at 0.
int edgedir_chsel[4];
// Indexed 4 * kind + channel index: the Soft Border flag of the 2nd channel is at 4 * 1 + 1 = 5.
// The flags follow the replies; sending a put line does not change them.
int edgedir_active[8]; // Border on per channel, then Soft Border on per channel
int edgedir_border[2]; // the current channel's Border and Soft Border
// Set by edge_tly when a Soft Border reply for the current channel arrives; edge_sel reads it to
// tell which edge a key press starts from.
int edgedir_type = 0;  // the edge lamp: 0 none, 1 Border, 2 Soft
// A flag is 1 from subscribe until release, so the remove lines go out just for values that were
// added.
int edgedir_assign[2]; // border values, soft-border values subscribed
int edgedir_ptnlimit = 0;

const char *const EdgeDirBorder[5] = {"Width", "Soft", "Lum", "Sat", "Hue"};
const char *const EdgeName[2] = {"Border", "Soft Border"};
enum { BORDER = 0, SOFT = 1 };

using vqe_wipe::lamp;
using vqe_wipe::locked_out;

bool smaller_model() { return SYS_RefSwrType == kSmallerModel; }

void grey(std::initializer_list<int> ids, int flag)
{
    // Key 37 is cut off on the smaller model when the page is made, so its disable state is left
    // alone there. Flag 1 disables, 0 enables.
    for (int id : ids)
        if (id != 37 || !smaller_model())
            BT_SetDisable(id, flag);
}
void grey_all() { grey({17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 51}, 1); }

// ---- value subscriptions of the current channel

// The items of a kind: the border has no softness of its own.
void values(const char *verb, int kind)
{
    // A border sends four lines and a soft border five. The lines name the current channel, so a
    // "remove" matches its "add" only while edgedir_ch and EdgeDirReg are unchanged: release
    // first, then move to another channel.
    for (int k = 0; k < 5; k++)
        if (kind == SOFT || k != 1)
            Net_SendCommandFormat("%s %s@VQE Wipe@Edge/Direction@Edge@%s@%s@%d", verb, EdgeDirReg, EdgeName[kind],
                                  EdgeDirBorder[k], edgedir_ch + 1);
}
void subscribe(int kind)
{
    values("add", kind);
    edgedir_assign[kind] = 1;
}

// edgedirection_remove_border
void release()
{
    // Works from the flags, so a call with nothing subscribed sends nothing. Callers can therefore
    // release without asking first.
    for (int kind : {BORDER, SOFT})
        if (edgedir_assign[kind]) {
            values("remove", kind);
            edgedir_assign[kind] = 0;
        }
}

// ch is the channel number from 1, not the index used for edgedir_chsel; callers pass i + 1.
void put_edge(int kind, int ch, bool on)
{
    Net_SendCommandFormat("put %s@VQE Wipe@Edge/Direction@Edge@%s@%d#%s", EdgeDirReg, EdgeName[kind], ch, Bool(on));
}

const char *transition_rate_path()
{
    // Static because the pointer is handed back to the caller. Each call writes the buffer again
    // with the present bank prefix.
    static char path[96];
    std::snprintf(path, sizeof path, "%s@VQE Wipe@Edge/Direction@Pattern Limit Release@Independ@Transition Rate",
                  EdgeDirReg);
    return path;
}

// edgedirection_knob_assign
void knob_assign(int owner)
{
    // Key 20 is the one case bound here. The border knobs need no path, since their turns come in
    // as panel-knob notifications, and key 22 is bound where its setting is handled.
    if (owner != 20)
        return;
    char path[96];
    std::snprintf(path, sizeof path, "%s@VQE Wipe@Edge/Direction@Pattern Limit@Pattern Limit", EdgeDirReg);
    NB_SetCommand(1, path);
}

// edgedirection_ch_assign
void subscribe_owner()
{
    // Called after a change of channel, when release has cleared the flags, so the knob owner's
    // values are subscribed again for the new current channel.
    switch (BT_GetKnobAssign()) {
    case 33:
        if (edgedir_assign[BORDER])
            break;
        // A selected channel without the owner's edge is brought in line with it. For key 33 that
        // is Border on and Soft Border off; a channel whose border is already on gets no line.
        for (int i = 0; i < 3; i++)
            if (edgedir_chsel[i] && !edgedir_active[i]) {
                put_edge(BORDER, i + 1, true);
                put_edge(SOFT, i + 1, false);
            }
        subscribe(BORDER);
        break;
    case 34:
        if (edgedir_assign[SOFT])
            break;
        // The test looks at the Soft Border flag (index 4 + i), so a channel that has just a plain
        // border is switched to a soft border here.
        for (int i = 0; i < 3; i++)
            if (edgedir_chsel[i] && !edgedir_active[4 + i]) {
                put_edge(BORDER, i + 1, true);
                put_edge(SOFT, i + 1, true);
            }
        subscribe(SOFT);
        break;
    case 22: NB_SetCommand(1, transition_rate_path()); break;
    default: break;
    }
}

// ---- notifications

// edgedirection_pattern_tly
void pattern_tly(const char *value)
{
    static const char *const Lamp[3] = {"LOCAL@Edge/Direction@Ch Select@1st Ch", "LOCAL@Edge/Direction@Ch Select@2nd Ch",
                                        "LOCAL@Edge/Direction@Ch Select@3rd Ch"};
    if (locked_out())
        return;
    // The values are dropped before edgedir_ch goes back to 0 below, because the remove lines are
    // built from the old current channel.
    release();
    // These two patterns have no edge to adjust: the edge and channel keys go dark and grey.
    // edgedir_ptn keeps the previous count, so leaving the page still removes the switches of
    // those channels.
    if (!std::strcmp(value, "1701") || !std::strcmp(value, "1702")) {
        grey({33, 34, 35, 36}, 1);
        lamp("LOCAL@Edge/Direction@Edge", "false");
        lamp(Lamp[0], "false");
        lamp(Lamp[1], "false");
        if (!smaller_model()) {
            grey({37}, 1);
            lamp(Lamp[2], "false");
        }
        return;
    }
    grey({33, 34}, 0);
    // The first character decides: "2651" gives 2 channels, "1201" and "7201" give 1. A result of
    // 0 is logged and leaves the selection as it was.
    int channels = vqe_wipe::pattern_channels(value);
    if (channels == 0) {
        Log_Output(3, LOGMOD_PAGES, "%s: pattern [%.32s] names no channels\n", kWho, value);
        return;
    }
    if (channels == 3 && smaller_model())
        return;
    grey({35}, 0);
    // The second argument is a disable flag: with one channel the comparison yields 1 and greys
    // the 2nd channel's key, with two or three it yields 0 and opens it.
    grey({36}, channels == 1);
    lamp(Lamp[0], "true");
    lamp(Lamp[1], Bool(channels > 1));
    if (channels == 3) {
        grey({37}, 0);
        lamp(Lamp[2], "true");
    } else if (!smaller_model()) {
        grey({37}, 1);
        lamp(Lamp[2], "false");
    }
    edgedir_ptn = channels;
    // A new pattern starts with its channels all selected: two channels give 1, 1, 0, 0. The first
    // is then the current one, which keeps the rule that the current channel is the lowest
    // selected.
    for (int i = 0; i < 4; i++)
        edgedir_chsel[i] = i < channels;
    edgedir_ch = 0;
    // Each channel's Border switch before its Soft Border switch: the soft
    // reply then finds the border state it needs for the edge lamp.
    for (int c = 1; c <= edgedir_ptn; c++) {
        Net_SendCommandFormat("add %s@VQE Wipe@Edge/Direction@Edge@Border@%d", EdgeDirReg, c);
        Net_SendCommandFormat("add %s@VQE Wipe@Edge/Direction@Edge@Soft Border@%d", EdgeDirReg, c);
    }
}

// edgedirection_edge_tly
void edge_tly(int kind, const char *path, const char *value)
{
    // For "PGM/PST@VQE Wipe@Edge/Direction@Edge@Border@2" the six components count from 0, so
    // component 5 is the "2" and i becomes 1.
    int c = vqe_wipe::channel_of(kWho, path, 6, 5);
    if (c < 0)
        return;
    int i = c - 1;
    bool on = value[0] == 't';
    edgedir_active[4 * kind + i] = on;
    // The flag of another channel is worth keeping for later key presses, but the lamp and the
    // knob values belong to the current channel alone.
    if (i != edgedir_ch)
        return;
    edgedir_border[kind] = on;
    // A Border reply records the state and, when the border went off, drops the values. The lamp
    // waits for the Soft Border reply, which can tell all three states apart.
    if (kind == BORDER) {
        if (!on && edgedir_assign[BORDER])
            release();
        return;
    }
    if (on) {
        // The Soft lamp needs both switches on. Should the border be recorded as off, the lamp and
        // edgedir_type stay as they are.
        if (edgedir_border[BORDER]) {
            edgedir_type = 2;
            lamp("LOCAL@Edge/Direction@Edge", "Soft");
        }
        if (!edgedir_assign[SOFT] && BT_GetKnobAssign() == 34)
            subscribe(SOFT);
        return;
    }
    // With the soft border off, the border flag decides: off gives type 0 and the lamp value
    // "null", on gives type 1 and "Border". The soft values go first, so the border values can
    // take their place when key 33 owns the knobs.
    if (edgedir_assign[SOFT])
        release();
    if (!edgedir_border[BORDER]) {
        edgedir_type = 0;
        lamp("LOCAL@Edge/Direction@Edge", "null");
        return;
    }
    edgedir_type = 1;
    lamp("LOCAL@Edge/Direction@Edge", "Border");
    if (!edgedir_assign[BORDER] && BT_GetKnobAssign() == 33)
        subscribe(BORDER);
}

void ptnlimit_tly(const char *value)
{
    // strcmp gives 0 on a match, so the condition holds when the value is neither "true" nor
    // "false".
    if (std::strcmp(value, "true") && std::strcmp(value, "false")) {
        Log_Output(3, LOGMOD_PAGES, "%s: pattern limit [%.16s] refused\n", kWho, value);
        return;
    }
    edgedir_ptnlimit = value[0] == 't';
    lamp("LOCAL@Edge/Direction@Pattern Limit", value);
}

void ptnlimitrel_tly(const char *value)
{
    bool independ = !std::strcmp(value, "Independ");
    if (!independ && std::strcmp(value, "Auto")) {
        Log_Output(3, LOGMOD_PAGES, "%s: pattern limit release [%.16s] refused\n", kWho, value);
        return;
    }
    lamp("LOCAL@Edge/Direction@Pattern Limit Release", value);
    // Knob 1 exists in several knob sets. Without the owner test the transition rate path would be
    // bound to a knob that belongs to another key.
    if (independ && BT_GetKnobAssign() == 22)
        NB_SetCommand(1, transition_rate_path());
}

void subenable_tly(const char *value)
{
    // The line matters on a SUB page alone, where isNowPageME(0) is 2.
    if (isNowPageME(0) != 2)
        return;
    if (value[0] == 't') {
        grey({17, 18, 19, 20, 21, 22, 51}, 0);
        // The edge and channel keys are not opened here, as that depends on the pattern: the read
        // brings a pattern reply, and pattern_tly opens those the pattern has.
        Net_SendCommandFormat("read %s@VQE Wipe@Pattern Select@Pattern", EdgeDirReg);
        return;
    }
    release();
    grey({17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 51}, 1);
}

// A panel knob turned, a value set or a default recalled on the border
// (33) or soft-border (34) knobs: every selected channel, whatever its
// edge state. k the knob place 0-4.
int border_kind()
{
    int owner = BT_GetKnobAssign();
    return owner == 33 ? BORDER : owner == 34 ? SOFT : -1;
}
bool border_place(int k)
{
    // Guards the index into EdgeDirBorder, which has five names. Callers pass a panel knob number
    // or a knob id less 1, and a refused place sends nothing.
    if (k < 0 || k > 4) {
        Log_Output(3, LOGMOD_PAGES, "%s: border knob %d refused\n", kWho, k);
        return false;
    }
    return true;
}
// format must take a string and then a double. A turn passes "put %s#diff%.2f", which asks for a
// change by v; a set value passes "put %s#%.2f", which gives v itself.
void border_lines(int k, const char *format, double v)
{
    int kind = border_kind();
    if (kind < 0 || !border_place(k))
        return;
    for (int i = 0; i < 3; i++) {
        if (!edgedir_chsel[i])
            continue;
        char at[96];
        std::snprintf(at, sizeof at, "%s@VQE Wipe@Edge/Direction@Edge@%s@%s@%d", EdgeDirReg, EdgeName[kind],
                      EdgeDirBorder[k], i + 1);
        Net_SendCommandFormat(format, at, vqe_wipe::shown(v));
    }
}

void notification(const char *path, const char *value)
{
    auto has = [path](const char *s) { return std::strstr(path, s) != nullptr; };
    if (has("Panel@Common@Knob")) {
        int k = vqe_wipe::panel_knob_number(kWho, path);
        if (k >= 0)
            border_lines(k, "put %s#diff%.2f", vqe_wipe::knob_step(value));
        return;
    }
    // A path such as "LOCAL@Edge/Direction@Pattern Limit" would otherwise match the tests below
    // and be taken for a reply from the processor.
    if (has("LOCAL"))
        return;
    // The closing "@" keeps "Soft@" from matching the switch path "Edge@Soft Border@2". The index
    // gives the knob: "Lum@" is at 2 and so sets knob 3.
    static const char *const Item[5] = {"Width@", "Soft@", "Lum@", "Sat@", "Hue@"};
    for (int k = 0; k < 5; k++)
        if (has(Item[k])) {
            double v;
            if (vqe_wipe::number(kWho, value, v))
                NB_SetVar(k + 1, v);
            return;
        }
    // The tests look for parts of a path, so the longer ones come first. Value paths also hold
    // "Edge@Border" and are taken above; "Pattern Limit Release" must precede "Pattern Limit", and
    // that must precede "Pattern". The limit's own value, "Pattern Limit@Pattern Limit", is passed
    // over so it is not read as the switch.
    if (has("Edge@Border"))
        edge_tly(BORDER, path, value);
    else if (has("Edge@Soft Border"))
        edge_tly(SOFT, path, value);
    else if (has("Pattern Limit Release"))
        ptnlimitrel_tly(value);
    else if (has("Pattern Limit@Pattern Limit"))
        return;
    else if (has("Pattern Limit"))
        ptnlimit_tly(value);
    else if (has("Pattern"))
        pattern_tly(value);
    else if (has("VQE Wipe Sub Enable"))
        subenable_tly(value);
}

// ---- keys

// edgedirection_chselect_sel
void chselect(int n)
{
    static const char *const Lamp[3] = {"LOCAL@Edge/Direction@Ch Select@1st Ch", "LOCAL@Edge/Direction@Ch Select@2nd Ch",
                                        "LOCAL@Edge/Direction@Ch Select@3rd Ch"};
    // With one channel there is nothing to choose, and the channel stays selected.
    if (edgedir_ptn <= 1)
        return;
    // Must come before select_channel, which can move edgedir_ch: the remove lines have to name
    // the channel whose values were added.
    release();
    if (n == 2 && smaller_model())
        return;
    vqe_wipe::select_channel(n, edgedir_chsel, edgedir_ch, Lamp);
    // Border before Soft Border, as in pattern_tly, so that edge_tly knows the new channel's
    // border state when its soft reply sets the lamp.
    Net_SendCommandFormat("add %s@VQE Wipe@Edge/Direction@Edge@Border@%d", EdgeDirReg, edgedir_ch + 1);
    Net_SendCommandFormat("add %s@VQE Wipe@Edge/Direction@Edge@Soft Border@%d", EdgeDirReg, edgedir_ch + 1);
    subscribe_owner();
}

void edge_off()
{
    for (int i = 0; i < 3; i++)
        if (edgedir_chsel[i]) {
            put_edge(BORDER, i + 1, false);
            put_edge(SOFT, i + 1, false);
        }
}

// edgedirection_edge_sel: the Border key (kind BORDER) or the Soft Border
// key (SOFT) with the edge the lamp shows.
void edge_sel(int kind)
{
    int shown = edgedir_type; // 0 none, 1 Border, 2 Soft
    int mine = kind == BORDER ? 1 : 2;
    // Pressing the lit key again switches the edge off, provided its values are on the knobs. If
    // they are not, the press goes on below and brings them there.
    if (shown == mine && edgedir_assign[kind]) {
        edge_off();
        release();
        return;
    }
    // Moving from the other edge: the Soft key releases before its lines,
    // the Border key after them.
    if (kind == SOFT && shown == 1)
        release();
    for (int i = 0; i < 3; i++) {
        if (!edgedir_chsel[i])
            continue;
        if (kind == BORDER) {
            // Coming from a soft border, a channel whose border is on needs just its Soft Border
            // switched off. In the other cases Border true is sent as well.
            if (shown != 2 || !edgedir_active[i])
                put_edge(BORDER, i + 1, true);
            put_edge(SOFT, i + 1, false);
        } else if (shown == 2) {
            // The lamp already shows Soft, so channels that have a soft border are left alone and
            // the others get both switches.
            if (!edgedir_active[4 + i]) {
                put_edge(BORDER, i + 1, true);
                put_edge(SOFT, i + 1, true);
            }
        } else {
            // From a plain border, a channel already marked soft gets Soft Border true alone; from
            // no edge at all, both lines go out for each selected channel.
            if (shown != 1 || !edgedir_active[4 + i])
                put_edge(BORDER, i + 1, true);
            put_edge(SOFT, i + 1, true);
        }
    }
    if (kind == BORDER && shown == 2)
        release();
    // The values follow at once instead of waiting for the replies; with the flag set, edge_tly
    // does not add them a second time.
    subscribe(kind);
}

void ptnlimit_sel(intptr_t move_only)
{
    // The key takes over the knobs either way, so the border values go. With move_only set that is
    // all; otherwise the opposite of the last reported limit is sent, and edgedir_ptnlimit changes
    // when the reply comes.
    release();
    if (!move_only)
        Net_SendCommandFormat("put %s@VQE Wipe@Edge/Direction@Pattern Limit#%s", EdgeDirReg,
                              ToggleBool(edgedir_ptnlimit));
}

void ptnlimitrel_sel(const char *value)
{
    // Auto brings no knobs with it, so the border values stay subscribed. Independ has the rate
    // knob: it releases them first and binds the knob after the put.
    if (!std::strcmp(value, "Auto")) {
        Net_SendCommandFormat("put %s@VQE Wipe@Edge/Direction@Pattern Limit Release#Auto", EdgeDirReg);
    } else if (!std::strcmp(value, "Independ")) {
        release();
        Net_SendCommandFormat("put %s@VQE Wipe@Edge/Direction@Pattern Limit Release#Independ", EdgeDirReg);
        NB_SetCommand(1, transition_rate_path());
    }
}

void flatcol_sel(intptr_t move_only)
{
    release();
    // Sets the edge fill to Matte, whose luminance, saturation and hue are what this key's three
    // knobs change.
    if (!move_only)
        Net_SendCommandFormat("put %s@Wipe@Edge/Direction@Edge Fill#Matte", EdgeDirReg);
}

void button(const char *path, const char *value, intptr_t move_only)
{
    // Parts of the path are matched here too, so "Pattern Limit Release" is tested before "Pattern
    // Limit". The two edge keys share one path and are told apart by the value.
    auto has = [path](const char *s) { return std::strstr(path, s) != nullptr; };
    if (has("Ch Select@1st Ch"))
        chselect(0);
    else if (has("Ch Select@2nd Ch"))
        chselect(1);
    else if (has("Ch Select@3rd Ch"))
        chselect(2);
    else if (has("Edge/Direction@Edge")) {
        if (!std::strcmp(value, "Border"))
            edge_sel(BORDER);
        else if (!std::strcmp(value, "Soft"))
            edge_sel(SOFT);
    } else if (has("Pattern Limit Release"))
        ptnlimitrel_sel(value);
    else if (has("Pattern Limit"))
        ptnlimit_sel(move_only);
    else if (has("Edge/Direction@Flat Color"))
        flatcol_sel(move_only);
}

} // namespace

int pc_me_vqewipe_edgedirection_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s@VQE Wipe@Pattern Select@Pattern", EdgeDirReg);
        Net_SendCommandFormat("remove %s@VQE Wipe@Edge/Direction@Pattern Limit", EdgeDirReg);
        Net_SendCommandFormat("remove %s@VQE Wipe@Edge/Direction@Pattern Limit Release", EdgeDirReg);
        // Has to run while EdgeDirReg and edgedir_ch still hold the values used for subscribing.
        release();
        for (int c = 1; c <= edgedir_ptn; c++) {
            Net_SendCommandFormat("remove %s@VQE Wipe@Edge/Direction@Edge@Border@%d", EdgeDirReg, c);
            Net_SendCommandFormat("remove %s@VQE Wipe@Edge/Direction@Edge@Soft Border@%d", EdgeDirReg, c);
        }
        // The switches are no longer followed after this, so the flags are cleared and the next
        // visit starts from the replies.
        std::memset(edgedir_border, 0, sizeof edgedir_border);
        std::memset(edgedir_active, 0, sizeof edgedir_active);
        return 1;
    }
    // Comes first because the lines below are built from this prefix. The removal above relies on
    // the prefix of the visit that is ending.
    vqe_wipe::bank_prefix(EdgeDirReg, sizeof EdgeDirReg);
    if (locked_out())
        grey_all();
    Net_SendCommandFormat("add %s@VQE Wipe@Pattern Select@Pattern", EdgeDirReg);
    Net_SendCommandFormat("add %s@VQE Wipe@Edge/Direction@Pattern Limit", EdgeDirReg);
    Net_SendCommandFormat("add %s@VQE Wipe@Edge/Direction@Pattern Limit Release", EdgeDirReg);
    // Covers key 20 owning the knobs already when the page is made; later changes of owner come in
    // as LMSG_KNOBCREATE.
    knob_assign(BT_GetKnobAssign());
    const char *bank = GL_NowTree && GL_NowTree[0] ? GL_NowTree[0] : "";
    // The smaller model has no 3rd channel key, and key 51 stays for the PGM/PST bank alone.
    if (smaller_model()) {
        BT_SetCutoff(37, 1);
        if (std::strcmp(bank, "PGM/PST"))
            BT_SetCutoff(51, 1);
    } else if (isNowPageME(0) == 1) {
        static const struct {
            const char *name;
            int bank;
        } Banks[] = {{"PGM/PST", 0}, {"M/E-1", 1}, {"M/E-2", 2}, {"M/E-3", 3}};
        // On a main page key 51 is cut off for a listed bank when isMP2SettingME says no for it.
        // SUB pages do not reach this test.
        for (const auto &b : Banks)
            if (!std::strcmp(bank, b.name) && !isMP2SettingME(b.bank))
                BT_SetCutoff(51, 1);
    }
    return 0;
}

int pc_me_vqewipe_edgedirection_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            notification(MsgText(ax), MsgText(bx));
        break;
    case LMSG_BTNSEL:
        if (ax)
            button(MsgText(ax), bx ? MsgText(bx) : "", cx);
        break;
    case LMSG_KNOBFVAR:
        // ax is the knob id from 1 and bx points to the value: id 3 becomes place 2, "Lum".
        if (cx && bx)
            border_lines(static_cast<int>(ax) - 1, "put %s#%.2f", *reinterpret_cast<const double *>(bx));
        break;
    case LMSG_KNOBCREATE: knob_assign(static_cast<int>(ax)); break;
    case LMSG_KNOBDEFAULT:
        // border_place runs before EdgeDirBorder is indexed with ax - 1, so an id outside 1 to 5
        // is logged and sends nothing.
        if (border_kind() >= 0 && border_place(static_cast<int>(ax) - 1))
            for (int i = 0; i < 3; i++)
                if (edgedir_chsel[i])
                    Net_SendCommandFormat("default %s@VQE Wipe@Edge/Direction@Edge@%s@%s@%d", EdgeDirReg,
                                          EdgeName[border_kind()], EdgeDirBorder[ax - 1], i + 1);
        break;
    default: break;
    }
    return 0;
}

const PageProcDef pc_me_vqewipe_edgedirection = {pc_me_vqewipe_edgedirection_proc,
                                                 pc_me_vqewipe_edgedirection_create};

MeVqewipeEdgeDirView me_vqewipe_edgedirection_view()
{
    MeVqewipeEdgeDirView v{};
    v.reg = EdgeDirReg;
    v.ptn = edgedir_ptn, v.ch = edgedir_ch, v.type = edgedir_type, v.ptnlimit = edgedir_ptnlimit;
    for (int i = 0; i < 4; i++)
        v.chsel[i] = edgedir_chsel[i];
    for (int i = 0; i < 8; i++)
        v.active[i] = edgedir_active[i];
    v.border[0] = edgedir_border[0], v.border[1] = edgedir_border[1];
    v.assign[0] = edgedir_assign[0], v.assign[1] = edgedir_assign[1];
    return v;
}

void me_vqewipe_edgedirection_reset()
{
    // Clears the variables without sending a line. Subscriptions still open are forgotten, and a
    // later release finds no flag set and removes nothing.
    EdgeDirReg[0] = 0;
    edgedir_ptn = edgedir_ch = edgedir_type = edgedir_ptnlimit = 0;
    std::memset(edgedir_chsel, 0, sizeof edgedir_chsel);
    std::memset(edgedir_active, 0, sizeof edgedir_active);
    std::memset(edgedir_border, 0, sizeof edgedir_border);
    std::memset(edgedir_assign, 0, sizeof edgedir_assign);
}
