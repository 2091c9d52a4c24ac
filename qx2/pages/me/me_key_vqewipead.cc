// The VQE Wipe Adjust sub-page of a key's Transition tab (1mk6.3): pattern
// selector jumps, direction, position and size, and with the newer switcher
// software the crop, border and soft border of each channel of the
// pattern. The page keeps the channel states from their notifications and
// subscribes the values of the knob set on show only; the knobs are bound
// to the panel's knobs and the page turns their actions into lines for the
// selected channels.
#include "qx2/objects/bt_variants.h"
#include "qx2/pages/me/me_key_local.h"
#include "qx2/pages/me/me_key_trans.h"
#include "qx2/pages/me/me_vqewipe_chan.h"
#include "qx2/pages/me/me_vqewipe_pages.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

using namespace me_key;

namespace {

// The first number of each row is the knob id, counted from 1, which the later knob messages carry
// back. Rows are read up to kKnobEnd, so a new knob goes above it.
const KnobDef nb_me_key_trans_vqewipeadj_position[] = {
    {1, "H", kTwo, -200, 200, "~@Position@Position@H", 0},
    {2, "V", kTwo, -200, 200, "~@Position@Position@V", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_trans_vqewipeadj_size[] = {
    {1, "Size", kTwo, 0, 200, "~@Size@Size", 0},
    kKnobEnd,
};
// The edge knobs are those of the bank VQE Wipe Edge/Direction page.
const KnobDef *const nb_me_key_trans_vqewipeadj_border = vqe_wipe::border_knobs;
const KnobDef *const nb_me_key_trans_vqewipeadj_softborder = vqe_wipe::softborder_knobs;

// Takes the button by value and hands back the changed copy, so a tally callback can be set inside
// a table initialiser without naming a variable.
ButtonDef with_tally(ButtonDef b, BtTlyFn tally)
{
    b.tally_cb = tally;
    return b;
}

// Both tables below start with these nine buttons, so a change here reaches both pages. The last
// entry has no trailing comma because each table writes its own after the macro name.
#define VQEWIPEADJ_BUTTONS                                                                                        \
    bt(17, "1ch", "Pattern Select", BT_JMP, {{"#+11160004"}}),                                                     \
        bt(18, "2ch", "Pattern Select", BT_JMP, {{"#+11160005"}}),                                                 \
        bt(19, "3ch", "Pattern Select", BT_JMP, {{"#+11160006"}}),                                                 \
        bt(20, "Normal", "Direction", BT_SELECTOR, {{"~@Direction#Normal"}}),                                      \
        bt(21, "Normal /\nReverse", "Direction", BT_TOGGLE, {{"~@Normal/Reverse#*"}}),                             \
        bt(22, "Reverse", "Direction", BT_SELECTOR, {{"~@Direction#Reverse"}}),                                    \
        with_tally(bt(33, "Position", "Position", BT_TOGGLE,                                                       \
                      {{"~@Position@Position#*", "~4@Pattern Select@Pattern#"}},                                   \
                      knobs(nb_me_key_trans_vqewipeadj_position)),                                                 \
                   bt_tly_vqewipe_trans),                                                                          \
        bt(34, "Center", "Position", BT_EXECUTE, {{"~@Position@Center#*", "~@Position@Position#false"}}),          \
        with_tally(bt(35, "Size", nullptr, BT_TOGGLE, {{"~@Size#*", "~4@Pattern Select@Pattern#"}},                \
                      knobs(nb_me_key_trans_vqewipeadj_size)),                                                     \
                   bt_tly_vqewipe_size)

} // namespace

// The empty entry ends the table and has to stay last.
const ButtonDef bt_me_key_trans_vqewipeadj[] = {
    VQEWIPEADJ_BUTTONS,
    {},
};

// Crop, 4:3 Crop, Border and Soft Border carry LOCAL paths: a press comes back to vqewipead_proc
// as LMSG_BTNSEL, and the page itself works out which lines to send for which channels. The ids 36
// to 38, 49 and 50 must agree with the btn_id enum.
const ButtonDef bt_me_key_trans_vqewipeadj_new[] = {
    VQEWIPEADJ_BUTTONS,
    bt(36, "Crop", "Crop Mode", BT_TOGGLE, {{"LOCAL@VQE Wipe Adjust@Crop Mode@Crop#*"}}, knobs(vqe_wipe::crop_knobs)),
    bt(37, "4:3 Crop", "Crop Mode", BT_EXECUTE, {{"LOCAL@VQE Wipe Adjust@Crop Mode@4:3 Crop#*"}}),
    bt(38, "Remove\nFrom\nBegin", "Crop Mode", BT_JMP, {{"#+11160007"}}),
    bt(49, "Border", "Edge", BT_SELECTOR, {{"LOCAL@VQE Wipe Adjust@Edge#Border"}},
       knobs(nb_me_key_trans_vqewipeadj_border)),
    bt(50, "Soft\nBorder", "Edge", BT_SELECTOR, {{"LOCAL@VQE Wipe Adjust@Edge#Soft"}},
       knobs(nb_me_key_trans_vqewipeadj_softborder)),
    {},
};
#undef VQEWIPEADJ_BUTTONS

namespace {

// ---- channel state (kept between visits)
char VqewipeadReg[24];
// vqewipead_ptn is the number of channels of the pattern, and vqewipead_ch is the shown channel
// counted from 0, while paths count channels from 1. vqewipead_type is 0 for no edge, 1 for border
// and 2 for soft border on the shown channel.
int vqewipead_ptn = 0, vqewipead_ch = 0, vqewipead_pattern = 0, vqewipead_type = 0;
// vqewipead_edgeactive holds the border states of channels 1 to 4 in entries 0 to 3 and their soft
// border states in 4 to 7, so soft border of channel 2 is entry 5. vqewipead_border holds the same
// pair, border then soft, for the shown channel alone.
int vqewipead_chsel[4], vqewipead_cropactive[4], vqewipead_edgeactive[8], vqewipead_border[2];
// These flags tell whether the knob rows of crop, border and soft border are subscribed now. They
// pair every "add" with one "remove", so they may change only together with the lines sent.
int vqewipead_crop = 0, vqewipead_edgeassign[2];
int vqewipead_crop_value[4];
int vqewipead_nextcrop[4];
int VqewipeadVqeMe[8], VqewipeadVqeFunc[8];
char VqewipeadVqeAsp[8][8];
// Copy of the screen aspects taken on entry; vqewipead_proc compares against it before it handles
// a command.
int Old_SYS_RefSwrScreenAspect[5];

const char *const VqewipeadCrop[4] = {"Top", "Left", "Right", "Bottom"};
const char *const VqewipeadBorder[5] = {"Width", "Soft", "Lum", "Sat", "Hue"};
// These ids are compared with BT_GetKnobAssign(), which names the button that owns the knobs.
enum { btn_id_crop = 36, btn_id_43crop = 37, btn_id_remove_from_begin = 38, btn_id_border = 49, btn_id_soft_border = 50 };
const char *const Edge[2] = {"Border", "Soft Border"};

constexpr const char *kVqeStatus = "M/E-1@Key1@Processed Key@VQE Status";

bool smaller_model() { return SYS_RefSwrType == kSmallerModel; }

// Lights or clears a button of this page by a tally made up locally, since no switcher
// notification carries a LOCAL path.
void lamp(const char *path, const char *value)
{
    char line[160];
    std::snprintf(line, sizeof line, "%s#%s", path, value);
    SendDummyTally(line);
}

// ---- knob rows of the shown channel
void crop_rows(const char *verb)
{
    for (const char *side : VqewipeadCrop)
        Net_SendCommandFormat("%s %s@Transition@VQE Wipe Adjust@Crop Mode@Crop@%s@%d", verb, VqewipeadReg, side,
                              vqewipead_ch + 1);
}
void edge_rows(const char *verb, int soft)
{
    // Entry 1 is "Soft", which only the soft border has: a plain border gets four rows, a soft
    // border five.
    for (int i = 0; i < 5; i++)
        if (soft || i != 1)
            Net_SendCommandFormat("%s %s@Transition@VQE Wipe Adjust@Edge2@%s@%s@%d", verb, VqewipeadReg, Edge[soft],
                                  VqewipeadBorder[i], vqewipead_ch + 1);
}

// vqewipead_remove_btn; keep the group of this button
void drop_rows(int keep = 0)
{
    // A keep of 0 matches no button and drops everything. The remove lines are built from
    // vqewipead_ch and VqewipeadReg, so this has to run before either of them changes, or the old
    // rows would stay subscribed.
    if (vqewipead_crop && keep != btn_id_crop) {
        crop_rows("remove");
        vqewipead_crop = 0;
    }
    for (int soft = 0; soft < 2; soft++)
        if (vqewipead_edgeassign[soft] && keep != (soft ? btn_id_soft_border : btn_id_border)) {
            edge_rows("remove", soft);
            vqewipead_edgeassign[soft] = 0;
        }
}
void subscribe_crop()
{
    crop_rows("add");
    vqewipead_crop = 1;
}
void subscribe_edge(int soft)
{
    edge_rows("add", soft);
    vqewipead_edgeassign[soft] = 1;
}

// Follows or drops the on/off states of one channel, with c counted from 1. Border comes before
// Soft Border because soft_state_tly reads the border state already stored when it picks the edge
// type.
void state_rows(const char *verb, int c)
{
    Net_SendCommandFormat("%s %s@Transition@VQE Wipe Adjust@Crop Mode@Crop@%d", verb, VqewipeadReg, c);
    Net_SendCommandFormat("%s %s@Transition@VQE Wipe Adjust@Edge2@Border@%d", verb, VqewipeadReg, c);
    Net_SendCommandFormat("%s %s@Transition@VQE Wipe Adjust@Edge2@Soft Border@%d", verb, VqewipeadReg, c);
}

void put_crop(int c, bool on)
{
    Net_SendCommandFormat("put %s@Transition@VQE Wipe Adjust@Crop Mode@Crop@%d#%s", VqewipeadReg, c, Bool(on));
}
void put_edge(int soft, int c, bool on)
{
    Net_SendCommandFormat("put %s@Transition@VQE Wipe Adjust@Edge2@%s@%d#%s", VqewipeadReg, Edge[soft], c, Bool(on));
}

// ---- 4:3 crop (vqewipead_crop_mask)
void crop_mask()
{
    // A negative bank or key means that the tree does not stand on a key, and then the button is
    // left as it is.
    int bank = me_key_bank_digit(), key = me_key_index();
    if (bank < 0 || key < 0)
        return;
    vqe_wipe::next_crop(bank, key, vqewipead_ptn, VqewipeadVqeMe, VqewipeadVqeFunc, VqewipeadVqeAsp,
                        vqewipead_nextcrop);
    bool live;
    // For patterns above 7000, and on bank 0 of the smaller model, the screen aspect of the bank
    // decides alone; otherwise it is the next crop just worked out for the shown channel.
    if (vqewipead_pattern > 7000 || (smaller_model() && bank == 0))
        live = SYS_RefSwrScreenAspect[me_key_bank_index()] != 0;
    else
        live = vqewipead_nextcrop[vqewipead_ch] != 0;
    BT_SetDisable(btn_id_43crop, live ? 0 : 1);
}

// ---- pattern
void reassign()
{
    // The button that owned the knobs before a pattern change keeps them. Its function is switched
    // on for the new channels that lack it, and its rows are subscribed again for the channel now
    // shown.
    switch (BT_GetKnobAssign()) {
    case btn_id_crop:
        for (int i = 0; i < 3; i++)
            if (vqewipead_chsel[i] && !vqewipead_cropactive[i])
                put_crop(i + 1, true);
        subscribe_crop();
        break;
    case btn_id_border:
        if (vqewipead_edgeassign[0])
            break;
        for (int i = 0; i < 3; i++)
            if (vqewipead_chsel[i] && !vqewipead_edgeactive[i]) {
                put_edge(0, i + 1, true);
                put_edge(1, i + 1, false);
            }
        subscribe_edge(0);
        break;
    case btn_id_soft_border:
        if (vqewipead_edgeassign[1])
            break;
        // A soft border needs the border on as well, so both are put, border first.
        for (int i = 0; i < 3; i++)
            if (vqewipead_chsel[i] && !vqewipead_edgeactive[4 + i]) {
                put_edge(0, i + 1, true);
                put_edge(1, i + 1, true);
            }
        subscribe_edge(1);
        break;
    default: break;
    }
}

void pattern_tly(const char *value)
{
    // Must come first: the rows in use belong to the old shown channel, and vqewipead_ch is reset
    // further down.
    drop_rows();
    char *end = nullptr;
    // strtol reports overflow only through errno and does not clear it, so an old error would
    // otherwise refuse a good number.
    errno = 0;
    long n = std::strtol(value, &end, 10);
    if (end == value || errno || n < 0 || n > 99999) {
        Log_Output(3, LOGMOD_PAGES, "pc_me_key_trans_vqewipead: pattern [%.32s] is no pattern number\n", value);
        n = 0;
    }
    vqewipead_pattern = static_cast<int>(n);
    // Patterns above 7000 are matched by the number 6000 lower, so 7701 is handled as 1701.
    // vqewipead_pattern keeps the full number, because crop_mask tests it against 7000.
    int p = vqewipead_pattern > 7000 ? vqewipead_pattern - 6000 : vqewipead_pattern;
    // These two patterns take no crop. The return comes before the channels are counted, so the
    // selection and the followed states stay those of the pattern before.
    if (p == 1701 || p == 1702) {
        for (int id : {btn_id_crop, btn_id_43crop, btn_id_remove_from_begin})
            BT_SetDisable(id, 1);
        lamp("LOCAL@VQE Wipe Adjust@Crop Mode@Crop", "false");
        return;
    }
    BT_SetDisable(btn_id_crop, 0);
    BT_SetDisable(btn_id_remove_from_begin, 0);
    // Stays disabled until crop_mask at the end decides, and also when the pattern names no
    // channels.
    BT_SetDisable(btn_id_43crop, 1);
    int count = vqe_wipe::pattern_channels(value);
    if (count == 0) {
        Log_Output(3, LOGMOD_PAGES, "pc_me_key_trans_vqewipead: pattern [%.32s] names no channels\n", value);
        return;
    }
    // The channels a pattern with fewer channels no longer has are not
    // followed any more.
    for (int c = count + 1; c <= vqewipead_ptn; c++)
        state_rows("remove", c);
    // Every channel of the new pattern starts selected: a count of 2 gives 1, 1, 0, 0.
    for (int i = 0; i < 4; i++)
        vqewipead_chsel[i] = i < count;
    vqewipead_ch = 0;
    vqewipead_ptn = count;
    for (int c = 1; c <= count; c++)
        state_rows("add", c);
    // Both calls read the selection, the count and the shown channel, so they have to follow the
    // lines that set them.
    reassign();
    crop_mask();
}

// ---- state notifications: the channel is the seventh component
int channel_of(const char *path)
{
    // The split gives writable pointers into the text, so it works on a copy and the message stays
    // untouched.
    char text[1024];
    ktr_strncpy(text, path, sizeof text);
    char *c[9];
    // There is room for nine parts although seven are wanted, so a longer path shows up as a wrong
    // count. In "M/E-1@Key1@Transition@VQE Wipe Adjust@Crop Mode@Crop@2" the seventh part is "2",
    // giving channel 2.
    int n = SplitCmds(text, c, 9);
    char *end = nullptr;
    long ch = n >= 7 && c[6] ? std::strtol(c[6], &end, 10) : 0;
    // The count is tested first because end is still null when there is no seventh part. The range
    // 1 to 4 keeps the callers inside their arrays, the highest index being 4 + 4 - 1 = 7 in
    // vqewipead_edgeactive.
    if (n != 7 || end == c[6] || *end || ch < 1 || ch > 4) {
        Log_Output(3, LOGMOD_PAGES, "pc_me_key_trans_vqewipead: channel of [%.64s] refused\n", path);
        return -1;
    }
    return static_cast<int>(ch);
}

void crop_state_tly(const char *path, const char *value)
{
    int c = channel_of(path);
    if (c < 0)
        return;
    bool on = value[0] == 't';
    // The state is kept for every channel, since crop_sel and reassign need it for all selected
    // ones; lamp and knobs follow the shown channel only.
    vqewipead_cropactive[c - 1] = on;
    if (c - 1 != vqewipead_ch)
        return;
    lamp("LOCAL@VQE Wipe Adjust@Crop Mode@Crop", value);
    // The rows are subscribed here when crop comes on while its button already owns the knobs, for
    // example when it was switched on from elsewhere.
    if (!std::strcmp(value, "true")) {
        if (BT_GetKnobAssign() == btn_id_crop && !vqewipead_crop)
            subscribe_crop();
    } else if (vqewipead_crop) {
        drop_rows();
    }
}

void border_state_tly(const char *path, const char *value)
{
    int c = channel_of(path);
    if (c < 0)
        return;
    bool on = value[0] == 't';
    vqewipead_edgeactive[c - 1] = on;
    if (c - 1 != vqewipead_ch)
        return;
    // Only stored here; the lamp and vqewipead_type are settled when the soft border state
    // arrives, which reads this value.
    vqewipead_border[0] = on;
    if (!std::strcmp(value, "false") && vqewipead_edgeassign[0])
        drop_rows();
}

void soft_state_tly(const char *path, const char *value)
{
    int c = channel_of(path);
    if (c < 0)
        return;
    bool on = value[0] == 't';
    vqewipead_edgeactive[4 + c - 1] = on;
    if (c - 1 != vqewipead_ch)
        return;
    // Soft counts as the edge type only while the border is on too. If soft is on without border,
    // the lamp and the type stay as they were.
    if (!std::strcmp(value, "true")) {
        vqewipead_border[1] = 1;
        if (vqewipead_border[0]) {
            vqewipead_type = 2;
            lamp("LOCAL@VQE Wipe Adjust@Edge", "Soft");
        }
        if (!vqewipead_edgeassign[1] && BT_GetKnobAssign() == btn_id_soft_border)
            subscribe_edge(1);
        return;
    }
    // With soft off, the stored border state decides between no edge (type 0) and plain border
    // (type 1).
    vqewipead_border[1] = 0;
    if (vqewipead_edgeassign[1])
        drop_rows();
    if (!vqewipead_border[0]) {
        vqewipead_type = 0;
        lamp("LOCAL@VQE Wipe Adjust@Edge", "null");
    } else {
        vqewipead_type = 1;
        lamp("LOCAL@VQE Wipe Adjust@Edge", "Border");
        if (!vqewipead_edgeassign[0] && BT_GetKnobAssign() == btn_id_border)
            subscribe_edge(0);
    }
}

bool number(const char *value, double &out) { return vqe_wipe::number("pc_me_key_trans_vqewipead", value, out); }

void crop_value_tly(int side, const char *value)
{
    vqe_wipe::crop_value_tly("pc_me_key_trans_vqewipead", side, value, vqewipead_crop_value, vqewipead_crop != 0);
}

// Guards the edge values: one that arrives after the knobs have gone to another button must not
// move that button's knobs.
bool edge_owner()
{
    int o = BT_GetKnobAssign();
    return o == btn_id_border || o == btn_id_soft_border;
}

void notification(const char *path, const char *value)
{
    auto has = [path](const char *s) { return std::strstr(path, s) != nullptr; };
    // The lamps use paths such as "LOCAL@VQE Wipe Adjust@Crop Mode@Crop", which would match the
    // crop state test below and be taken for a switcher state.
    if (has("LOCAL"))
        return;
    static const char *const CropValue[4] = {
        "@VQE Wipe Adjust@Crop Mode@Crop@Top", "@VQE Wipe Adjust@Crop Mode@Crop@Left",
        "@VQE Wipe Adjust@Crop Mode@Crop@Right", "@VQE Wipe Adjust@Crop Mode@Crop@Bottom"};
    // Paths are matched by substring, so the longer ones go first: a "Crop@Top" path also contains
    // "Crop Mode@Crop" and would otherwise be read as an on/off state. The edge values further
    // down precede the edge states for the same reason.
    for (int i = 0; i < 4; i++)
        if (has(CropValue[i])) {
            crop_value_tly(i, value);
            return;
        }
    if (has("@VQE Wipe Adjust@Crop Mode@Crop")) {
        crop_state_tly(path, value);
        return;
    }
    if (has("@VQE Wipe Adjust@Pattern Select@Pattern")) {
        pattern_tly(value);
        return;
    }
    if (has("VQE Aspect")) {
        vqe_wipe::aspect_tly("pc_me_key_trans_vqewipead", value, VqewipeadVqeAsp);
        return;
    }
    if (has("VQE Status")) {
        if (vqe_wipe::users_tly("pc_me_key_trans_vqewipead", value, VqewipeadVqeMe, VqewipeadVqeFunc) == 0)
            crop_mask();
        return;
    }
    static const char *const EdgeValue[5] = {"Border@Width@", "Border@Soft@", "Border@Lum@", "Border@Sat@",
                                             "Border@Hue@"};
    // "Border@Width@" is found in both the Border and the Soft Border paths, so one list serves
    // both groups. Entry 0 belongs to knob 1.
    for (int i = 0; i < 5; i++)
        if (has(EdgeValue[i])) {
            double v;
            if (edge_owner() && number(value, v))
                NB_SetVar(i + 1, v);
            return;
        }
    if (has("@VQE Wipe Adjust@Edge2@Border"))
        border_state_tly(path, value);
    else if (has("@VQE Wipe Adjust@Edge2@Soft Border"))
        soft_state_tly(path, value);
}

// ---- buttons
void crop_sel()
{
    // Subscribed rows mean that crop is in use, so this press switches it off. The flag is cleared
    // at once, so the "false" notification that follows does not remove the rows a second time.
    if (vqewipead_crop) {
        for (int i = 0; i < 3; i++)
            if (vqewipead_chsel[i])
                put_crop(i + 1, false);
        crop_rows("remove");
        vqewipead_crop = 0;
        return;
    }
    drop_rows();
    // If the shown channel is cropped already, only the selected channels still off are switched
    // on: with states 1, 0, 0 and three channels selected, lines go to 2 and 3. If the shown
    // channel is off, all selected ones get the line.
    bool only_off = vqewipead_cropactive[vqewipead_ch] != 0;
    for (int i = 0; i < 3; i++)
        if (vqewipead_chsel[i] && (!only_off || !vqewipead_cropactive[i]))
            put_crop(i + 1, true);
    subscribe_crop();
}

// Works as a toggle with memory: pressing the edge that is both active and on the knobs switches
// it off, and any other press switches to it and subscribes its rows. Values other than "Border"
// and "Soft" do nothing.
void edge_sel(const char *value)
{
    bool border = !std::strcmp(value, "Border");
    if (!border && std::strcmp(value, "Soft"))
        return;
    // Runs f for the selected ones of the first three channels, with an index from 0; the lines
    // need i + 1.
    auto each = [](auto f) {
        for (int i = 0; i < 3; i++)
            if (vqewipead_chsel[i])
                f(i);
    };
    if (border) {
        if (vqewipead_type == 1 && vqewipead_edgeassign[0]) {
            each([](int i) { put_edge(0, i + 1, false), put_edge(1, i + 1, false); });
            drop_rows();
            return;
        }
        // From soft border to border: the border is put only where it is missing, soft goes off
        // everywhere, and the soft rows are dropped before the border rows are added.
        if (vqewipead_type == 2) {
            each([](int i) {
                if (!vqewipead_edgeactive[i])
                    put_edge(0, i + 1, true);
                put_edge(1, i + 1, false);
            });
            drop_rows();
        } else {
            each([](int i) { put_edge(0, i + 1, true), put_edge(1, i + 1, false); });
        }
        if (!vqewipead_edgeassign[0])
            subscribe_edge(0);
        return;
    }
    if (vqewipead_type == 2 && vqewipead_edgeassign[1]) {
        each([](int i) { put_edge(0, i + 1, false), put_edge(1, i + 1, false); });
        drop_rows();
        return;
    }
    // Soft border is already the type but its rows are not subscribed, so only channels still
    // without it need lines.
    if (vqewipead_type == 2) {
        each([](int i) {
            if (!vqewipead_edgeactive[4 + i])
                put_edge(0, i + 1, true), put_edge(1, i + 1, true);
        });
    } else if (vqewipead_type == 1) {
        drop_rows();
        each([](int i) {
            if (!vqewipead_edgeactive[4 + i])
                put_edge(0, i + 1, true);
            put_edge(1, i + 1, true);
        });
    } else {
        each([](int i) { put_edge(0, i + 1, true), put_edge(1, i + 1, true); });
    }
    if (!vqewipead_edgeassign[1])
        subscribe_edge(1);
}

// ---- knobs
vqe_wipe::Crop crop_of()
{
    // Static so that the text is still there after the return, which a local array would not be.
    // Each call writes it anew, so a result should be used before the next call. The longest text
    // is 23 + 27 = 50 characters, which fits.
    static char prefix[64];
    std::snprintf(prefix, sizeof prefix, "%s@Transition@VQE Wipe Adjust", VqewipeadReg);
    return {prefix, vqewipead_chsel, vqewipead_cropactive, vqewipead_crop_value};
}

// One line per selected channel, with k counted from 0. A diff of "diff" makes the value relative
// ("#diff" and the number), an empty one makes it absolute, and without value the line ends at the
// channel, as "default" needs.
void edge_lines(const char *verb, int soft, int k, const char *diff, double v, bool value)
{
    // Callers pass id - 1, so id 0 arrives as -1. This check keeps k inside the five names of
    // VqewipeadBorder.
    if (k < 0 || k > 4)
        return;
    for (int i = 0; i < 3; i++) {
        if (!vqewipead_chsel[i])
            continue;
        if (value)
            Net_SendCommandFormat("%s %s@Transition@VQE Wipe Adjust@Edge2@%s@%s@%d#%s%.2f", verb, VqewipeadReg,
                                  Edge[soft], VqewipeadBorder[k], i + 1, diff, vqe_wipe::shown(v));
        else
            Net_SendCommandFormat("%s %s@Transition@VQE Wipe Adjust@Edge2@%s@%s@%d", verb, VqewipeadReg, Edge[soft],
                                  VqewipeadBorder[k], i + 1);
    }
}

// Turning a panel knob sends a relative step to whichever group owns the knobs. The knob number
// goes to edge_lines unchanged, while the ids in knob_value and knob_default count from 1 and are
// lowered there.
void panel_knob(const char *path, const char *value)
{
    int k = vqe_wipe::panel_knob_number("pc_me_key_trans_vqewipead", path);
    if (k < 0)
        return;
    double d = vqe_wipe::knob_step(value);
    switch (BT_GetKnobAssign()) {
    case btn_id_crop: vqe_wipe::crop_knob_step(crop_of(), NB_GetLayer(), k, d); break;
    case btn_id_border: edge_lines("put", 0, k, "diff", d, true); break;
    case btn_id_soft_border: edge_lines("put", 1, k, "diff", d, true); break;
    default: break;
    }
}

void knob_value(int id, double v)
{
    switch (BT_GetKnobAssign()) {
    case btn_id_crop: vqe_wipe::crop_input(crop_of(), id, v); break;
    case btn_id_border: edge_lines("put", 0, id - 1, "", v, true); break;
    case btn_id_soft_border: edge_lines("put", 1, id - 1, "", v, true); break;
    default: break;
    }
}

void knob_default(int id)
{
    switch (BT_GetKnobAssign()) {
    case btn_id_crop: vqe_wipe::defaultrecall_crop_cmd(crop_of(), id); break;
    case btn_id_border: edge_lines("default", 0, id - 1, "", 0, false); break;
    case btn_id_soft_border: edge_lines("default", 1, id - 1, "", 0, false); break;
    default: break;
    }
}


int vqewipead_create(int on)
{
    // On leaving, every "add" is taken back using the VqewipeadReg stored on entry, not the tree,
    // which may point elsewhere by now. The channel states are kept, but the row flags are cleared
    // by drop_rows.
    if (!on) {
        Net_SendCommandFormat("remove %s@Transition@VQE Wipe Adjust@Pattern Select@Pattern", VqewipeadReg);
        Net_SendCommandFormat("remove %s", kVqeStatus);
        for (int c = 1; c <= vqewipead_ptn; c++)
            state_rows("remove", c);
        drop_rows();
        return 1;
    }
    if (SYS_FmemV6)
        BT_Create(bt_me_key_trans_vqewipeadj_new, 0);
    const char *bank = GL_NowTree && GL_NowTree[0] ? GL_NowTree[0] : "";
    const char *key = GL_NowTree && GL_NowTree[0] && GL_NowTree[1] ? GL_NowTree[1] : "";
    // Two names of at most 11 characters, the separator and the final zero fill the 24 bytes
    // exactly. The result looks like "M/E-1@Key1" and starts every line of the page.
    std::snprintf(VqewipeadReg, sizeof VqewipeadReg, "%.11s@%.11s", bank, key);
    // Read once rather than subscribed, so the leaving branch has no remove for it.
    Net_SendCommand("read Engineering Setup@System@Format@VQE Aspect");
    Net_SendCommandFormat("add %s", kVqeStatus);
    Net_SendCommandFormat("add %s@Transition@VQE Wipe Adjust@Pattern Select@Pattern", VqewipeadReg);
    std::memcpy(Old_SYS_RefSwrScreenAspect, SYS_RefSwrScreenAspect, sizeof Old_SYS_RefSwrScreenAspect);
    // The 3ch jump is disabled on every entry; the 2ch jump only on the smaller model when the top
    // byte of the page number is 0x14.
    BT_SetDisable(19, 1);
    if (smaller_model() && (GL_NowPage >> 24) == 0x14)
        BT_SetDisable(18, 1);
    return 0;
}

int vqewipead_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        // A command needs both a path and a value, and none is handled while the screen aspects
        // are found to differ from the copy taken on entry.
        if (!ax || !bx || vqe_wipe::aspect_changed(Old_SYS_RefSwrScreenAspect))
            break;
        // Panel knob turns arrive as commands too and have to be sorted out before the path is
        // searched for states.
        if (std::strstr(MsgText(ax), "Panel@Common@Knob")) {
            panel_knob(MsgText(ax), MsgText(bx));
            break;
        }
        notification(MsgText(ax), MsgText(bx));
        break;
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        // A press without a value gives an empty text, which edge_sel ignores.
        const char *path = MsgText(ax), *value = bx ? MsgText(bx) : "";
        if (!std::strcmp(path, "LOCAL@VQE Wipe Adjust@Crop Mode@4:3 Crop")) {
            for (int i = 0; i < 3; i++)
                if (vqewipead_chsel[i])
                    Net_SendCommandFormat("put %s@Transition@VQE Wipe Adjust@Crop Mode@4:3 Crop@%d#true",
                                          VqewipeadReg, i + 1);
        } else if (!std::strcmp(path, "LOCAL@VQE Wipe Adjust@Crop Mode@Crop")) {
            crop_sel();
        } else if (std::strstr(path, "LOCAL@VQE Wipe Adjust@Edge")) {
            edge_sel(value);
        }
        break;
    }
    // ax is the button that now gets the knobs; the rows of all other groups are dropped and its
    // own stay.
    case LMSG_KNOBCREATE: drop_rows(static_cast<int>(ax)); break;
    case LMSG_KNOBFVAR:
        if (cx && bx)
            knob_value(static_cast<int>(ax), *reinterpret_cast<const double *>(bx));
        break;
    // Only crop takes these values; the edge groups act on LMSG_KNOBFVAR alone.
    case LMSG_KNOBVAR:
        if (!cx && bx && BT_GetKnobAssign() == btn_id_crop)
            vqe_wipe::crop_input_mouse(crop_of(), static_cast<int>(ax), *reinterpret_cast<const double *>(bx));
        break;
    case LMSG_KNOBDEFAULT: knob_default(static_cast<int>(ax)); break;
    case LMSG_VQEREFCHANGE: GL_CreatePage = GL_NowPage; break;
    default: break;
    }
    return 0;
}

} // namespace

const PageProcDef pc_me_key_trans_vqewipead = {vqewipead_proc, vqewipead_create};

// The numbers are copied, so a view shows the state at the moment of the call and does not follow
// later changes.
MeKeyVqewipeadView me_key_vqewipead_view()
{
    MeKeyVqewipeadView v{};
    v.reg = VqewipeadReg;
    v.ptn = vqewipead_ptn, v.ch = vqewipead_ch, v.pattern = vqewipead_pattern, v.type = vqewipead_type;
    for (int i = 0; i < 4; i++) {
        v.chsel[i] = vqewipead_chsel[i], v.cropactive[i] = vqewipead_cropactive[i];
        v.crop_value[i] = vqewipead_crop_value[i], v.nextcrop[i] = vqewipead_nextcrop[i];
    }
    for (int i = 0; i < 8; i++) {
        v.edgeactive[i] = vqewipead_edgeactive[i];
        v.vqe_me[i] = VqewipeadVqeMe[i], v.vqe_func[i] = VqewipeadVqeFunc[i], v.vqe_asp[i] = VqewipeadVqeAsp[i];
    }
    v.border[0] = vqewipead_border[0], v.border[1] = vqewipead_border[1];
    v.crop = vqewipead_crop, v.edgeassign[0] = vqewipead_edgeassign[0], v.edgeassign[1] = vqewipead_edgeassign[1];
    return v;
}

// Clears what the page keeps between visits. No remove lines are sent, and afterwards the register
// and the flags needed to build them are gone, so the page should have been left first.
void me_key_trans_reset()
{
    me_key_trans_types_reset();
    VqewipeadReg[0] = 0;
    vqewipead_ptn = vqewipead_ch = vqewipead_pattern = vqewipead_type = 0;
    // The loop sees plain pointers, so the size is written out; all four arrays must stay four
    // ints long.
    for (int *a : {vqewipead_chsel, vqewipead_cropactive, vqewipead_crop_value, vqewipead_nextcrop})
        std::memset(a, 0, 4 * sizeof(int));
    std::memset(vqewipead_edgeactive, 0, sizeof vqewipead_edgeactive);
    vqewipead_border[0] = vqewipead_border[1] = 0;
    vqewipead_crop = vqewipead_edgeassign[0] = vqewipead_edgeassign[1] = 0;
    std::memset(VqewipeadVqeMe, 0, sizeof VqewipeadVqeMe);
    std::memset(VqewipeadVqeFunc, 0, sizeof VqewipeadVqeFunc);
    std::memset(VqewipeadVqeAsp, 0, sizeof VqewipeadVqeAsp);
    std::memset(Old_SYS_RefSwrScreenAspect, 0, sizeof Old_SYS_RefSwrScreenAspect);
}

// Hands out the addresses of the page's own state, not copies. The page itself only ever sets
// vqewipead_ch to 0, so another shown channel can come only through these pointers. Whoever
// changes it must first drop the rows of the old channel.
vqe_wipe::Channels me_key_vqewipead_channels()
{
    return {VqewipeadReg, sizeof VqewipeadReg, &vqewipead_ptn, vqewipead_chsel, &vqewipead_ch};
}
