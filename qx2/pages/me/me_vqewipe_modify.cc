// The VQE Wipe menu's tab row and its Modify page. The page keeps the
// channels of the current pattern, which of them are selected and which
// have position, size and crop switched on; its buttons are all local and
// light by lamp lines handed to the dispatcher. The knobs carry no
// processor path: each is bound to a panel knob, and the page turns every
// knob action into lines for the selected channels.
#include "qx2/pages/me/me_vqewipe.h"

#include "qx2/objects/hfvf.h"
#include "qx2/objects/nb_registry.h"
#include "qx2/pages/me/me_key_local.h"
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

// 1 while the pattern is in 2801-2804 or 2811-2814. Such a pattern is positioned by V alone, so
// the H lines are neither subscribed nor applied.
int GL_2CHBrickPtnSel = 0;

const TabDef hf_me_vqewipe[] = {
    {1, "1ch", 0x11610000, {}},
    {2, "2ch", 0x11620000, {}},
    {3, "3ch", 0x11630000, {}},
    {4, "Edge\n/Direction", 0x11640000, {}},
    {5, "Modify", 0x11650000, {}},
    {7, "VQE Wipe\nSnapshot", 0x11670000, {}},
    {0, nullptr, 0, {}},
};

namespace {

// Registered by name during static initialisation; the result itself is not used.
[[maybe_unused]] const int kBarRegistered = HF_RegisterTable("hf_me_vqewipe", hf_me_vqewipe);

// ---- knob sets: every knob bound to a panel knob of its own
const KnobDef nb_me_vqewipe_modify_position_position[] = {
    {1, "H", kTwo, -200, 200, "LOCAL@Panel@Common@Knob0", 0},
    {2, "V", kTwo, -200, 200, "LOCAL@Panel@Common@Knob1", 0},
    {4, "Relative H", kTwo, -400, 400, "LOCAL@Panel@Common@Knob3", 0},
    {5, "Relative V", kTwo, -400, 400, "LOCAL@Panel@Common@Knob4", 0},
    kKnobEnd,
};
// The V knob keeps id 2 and panel knob 1 from the full set, so the knob handlers need no case of
// their own for this set.
const KnobDef nb_me_vqewipe_modify_position_position2[] = {
    {2, "V", kTwo, -200, 200, "LOCAL@Panel@Common@Knob1", 0},
    kKnobEnd,
};
const KnobDef nb_me_vqewipe_modify_size[] = {
    {1, "Size", kTwo, 0, 200, "LOCAL@Panel@Common@Knob0", 0},
    kKnobEnd,
};

// The position set is chosen by number (104) from the pattern.
const NamedKnobTable kNamedTables[] = {
    {"nb_me_vqewipe_modify_position_position", nb_me_vqewipe_modify_position_position},
    {"nb_me_vqewipe_modify_position_position2", nb_me_vqewipe_modify_position_position2},
    {nullptr, nullptr},
};
[[maybe_unused]] const int kTablesNamed = NB_RegisterTables(kNamedTables);

} // namespace

// The keys that button() serves are found there by their exact path, so a path changed here has to
// be changed in its table too. Key 17 names no knob set, as the pattern picks it.
const ButtonDef bt_me_vqewipe_modify[] = {
    bt(17, "Position", "@Position", BT_TOGGLE,
       {{"LOCAL@Modify@Position@Position#*", "~2@Pattern Select@Pattern#"}}, 104),
    bt(18, "Center", "@Position", BT_EXECUTE, {{"LOCAL@Modify@Position@Center#true"}}),
    bt(19, "Size", nullptr, BT_TOGGLE, {{"LOCAL@Modify@Size#*"}}, knobs(nb_me_vqewipe_modify_size)),
    bt(20, "Crop", "Crop Mode", BT_TOGGLE, {{"LOCAL@Modify@Crop Mode@Crop#*"}},
       knobs(vqe_wipe::crop_knobs)),
    bt(21, "4:3 Crop", "Crop Mode", BT_EXECUTE, {{"LOCAL@Modify@Crop Mode@4:3 Crop#*"}}),
    bt(22, "Remove\nFrom\nBegin", "Crop Mode", BT_JMP, {{"#+11650001"}}),
    bt(33, "Top Left", "Position Select", BT_TOGGLE, {{"LOCAL@Modify@Position Select@Top Left#*"}}),
    bt(34, "Top Right", "Position Select", BT_TOGGLE, {{"LOCAL@Modify@Position Select@Top Right#*"}}),
    bt(35, "1st Ch", "Ch Select", BT_TOGGLE, {{"LOCAL@Modify@Ch Select@1st Ch#*"}}),
    bt(36, "2nd Ch", "Ch Select", BT_TOGGLE, {{"LOCAL@Modify@Ch Select@2nd Ch#*"}}),
    bt(37, "3rd Ch", "Ch Select", BT_TOGGLE, {{"LOCAL@Modify@Ch Select@3rd Ch#*"}}),
    bt(49, "Bottom\nLeft", "Position Select", BT_TOGGLE, {{"LOCAL@Modify@Position Select@Bttm Left#*"}}),
    bt(50, "Bottom\nRight", "Position Select", BT_TOGGLE, {{"LOCAL@Modify@Position Select@Bttm Right#*"}}),
    {},
};

namespace {

// ---- page state (kept between visits; the replies refill it)
char ModifyReg[16];
// modify_pattern is the pattern's number, 0 when it could not be read. modify_ptn counts its
// channels, and modify_ch is the current channel as an index from 0, one less than the number in a
// path.
int modify_pattern = 0, modify_ptn = 0, modify_ch = 0;
int modify_chsel[4], modify_posactive[4], modify_sizeactive[4], modify_cropactive[4];
// Whether the pattern offers position and size. They decide which switches are subscribed and
// which are removed when the page is left.
int modify_possel = 0, modify_sizesel = 0;
// 1 while the values of that function are subscribed. They also tell a key press whether to switch
// the function on or off.
int modify_position = 0, modify_size = 0, modify_crop = 0;
// With modify_common_ch the channels are handled together and their select keys are greyed.
// modify_relative marks a pattern that allows relative position; modify_releffect says that the
// two relative knobs are working now.
int modify_common_ch = 0, modify_relative = 0, modify_releffect = 0;
// Set for a new pattern: the first H and the first V reply after it are answered with a fresh read
// of each channel.
int modify_hread = 0, modify_vread = 0;
struct ModifyCh {
    int corner[4]; // Top Left, Top Right, Bottom Left, Bottom Right
    double h, v;
};
ModifyCh Modify[4];
// Per channel: -1 from making the page until position is first reported on, 1 while a requested or
// mirrored value is awaited, 0 otherwise. Any value but 0 makes the next reply redraw the corner
// lamps, even if the position did not change.
int modify_posh_select[4], modify_posv_select[4];
int modify_nextcrop[4];
int modify_crop_rect[4]; // Top, Left, Right, Bottom
int VqeMe[8], VqeFunc[8];
char VqeAsp[8][8];
// Taken when the page is made and compared before a line is applied; a difference makes the page
// again.
int Old_SYS_RefSwrScreenAspect[5];

const char *const ModifyPosition[2] = {"H", "V"};
const char *const ModifyCrop[4] = {"Top", "Left", "Right", "Bottom"};

constexpr const char *kVqeStatus = "M/E-1@Key1@Processed Key@VQE Status";
constexpr const char *kVqeAspect = "Engineering Setup@System@Format@VQE Aspect";

bool smaller_model() { return SYS_RefSwrType == kSmallerModel; }
bool sub_page() { return isNowPageME(0) == 2; }

using vqe_wipe::lamp;
using vqe_wipe::locked_out;

void grey(std::initializer_list<int> ids, int flag)
{
    for (int id : ids)
        if (id != 37 || !smaller_model())
            BT_SetDisable(id, flag);
}

void grey_all()
{
    grey({17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 49, 50}, 1);
}

// ---- value subscriptions of the knob owner

void hv_lines(const char *verb, int ch)
{
    // The remove lines must mirror the add lines, so GL_2CHBrickPtnSel may change only after
    // release, as pattern_tly does it.
    if (!GL_2CHBrickPtnSel)
        Net_SendCommandFormat("%s %s@VQE Wipe@Modify@Position@Position@H@%d", verb, ModifyReg, ch);
    Net_SendCommandFormat("%s %s@VQE Wipe@Modify@Position@Position@V@%d", verb, ModifyReg, ch);
}
void hv_all(const char *verb)
{
    // Values come from all channels of the pattern, selected or not, because the relative knobs
    // need the difference between the first two.
    for (int c = 1; c <= modify_ptn; c++)
        hv_lines(verb, c);
}
void crop_values(const char *verb)
{
    // Unlike the positions, the crop edges are followed for the current channel alone; they have
    // to be released before modify_ch moves.
    for (const char *side : ModifyCrop)
        Net_SendCommandFormat("%s %s@VQE Wipe@Modify@Crop Mode@Crop@%s@%d", verb, ModifyReg, side, modify_ch + 1);
}

bool relative_holds()
{
    // Relative position is the distance between channels 1 and 2, so it needs a pattern that
    // allows it and both channels selected with position on.
    return modify_relative && modify_chsel[0] && modify_chsel[1] && modify_posactive[0] && modify_posactive[1];
}
void relative_blank()
{
    NB_InvalidVar(4);
    NB_InvalidVar(5);
}

// modify_remove_btn
void release()
{
    // Goes by the flags, so nothing is sent for values that are not subscribed. It must run before
    // ModifyReg, modify_ptn or modify_ch change, since the lines are built from them.
    // modify_releffect is left to the callers.
    if (modify_position) {
        hv_all("remove");
        modify_position = 0;
    }
    if (modify_size) {
        Net_SendCommandFormat("remove %s@VQE Wipe@Modify@Size@Size@%d", ModifyReg, modify_ch + 1);
        modify_size = 0;
    }
    if (modify_crop) {
        crop_values("remove");
        modify_crop = 0;
    }
}

// modify_ch_assign
void subscribe_owner()
{
    // Adds without looking at the flags, so callers release first. Selected channels that lack the
    // owner's function are switched on.
    switch (BT_GetKnobAssign()) {
    case 17:
        for (int i = 0; i < 3; i++)
            if (modify_chsel[i] && !modify_posactive[i]) {
                Net_SendCommandFormat("put %s@VQE Wipe@Modify@Position@Position@%d#true", ModifyReg, i + 1);
                // Marked at once instead of with the reply, because relative_holds a few lines
                // below already depends on it.
                modify_posactive[i] = 1;
            }
        hv_all("add");
        modify_position = 1;
        if (relative_holds()) {
            modify_releffect = 1;
        } else {
            // The relative knobs are blanked so that they do not show a distance which cannot be
            // adjusted.
            modify_releffect = 0;
            relative_blank();
        }
        break;
    case 19:
        for (int i = 0; i < 3; i++)
            if (modify_chsel[i] && !modify_sizeactive[i])
                Net_SendCommandFormat("put %s@VQE Wipe@Modify@Size@%d#true", ModifyReg, i + 1);
        // Size has one value per channel, and the knob shows that of the current channel.
        Net_SendCommandFormat("add %s@VQE Wipe@Modify@Size@Size@%d", ModifyReg, modify_ch + 1);
        modify_size = 1;
        break;
    case 20:
        for (int i = 0; i < 3; i++)
            if (modify_chsel[i] && !modify_cropactive[i])
                Net_SendCommandFormat("put %s@VQE Wipe@Modify@Crop Mode@Crop@%d#true", ModifyReg, i + 1);
        crop_values("add");
        modify_crop = 1;
        break;
    default: break;
    }
}

// ---- corner lamps (modify_position_select)
void corner_lamps()
{
    static const char *const Lamp[4] = {
        "LOCAL@Modify@Position Select@Top Left", "LOCAL@Modify@Position Select@Top Right",
        "LOCAL@Modify@Position Select@Bttm Left", "LOCAL@Modify@Position Select@Bttm Right"};
    ModifyCh &m = Modify[modify_ch];
    // Zero counts for both sides. H -20, V 30 lights Top Left alone; H 0, V 30 lights both top
    // corners; the centre lights all four.
    const int on[4] = {m.h <= 0 && m.v >= 0, m.h >= 0 && m.v >= 0, m.h <= 0 && m.v <= 0, m.h >= 0 && m.v <= 0};
    for (int i = 0; i < 4; i++) {
        m.corner[i] = on[i];
        lamp(Lamp[i], Bool(on[i]));
    }
}
void corners_off()
{
    // Darkens the lamps but leaves the stored corner flags, which corner_lamps works out again
    // when position comes back.
    for (const char *l : {"LOCAL@Modify@Position Select@Top Left", "LOCAL@Modify@Position Select@Top Right",
                          "LOCAL@Modify@Position Select@Bttm Left", "LOCAL@Modify@Position Select@Bttm Right"})
        lamp(l, "false");
}

// ---- 4:3 crop (modify_crop_mask)
int bank_digit()
{
    static const struct {
        const char *name;
        int digit;
    } Banks[] = {{"PGM/PST", 0}, {"PGM/PST SUB", 0}, {"M/E-1", 1}, {"M/E-1 SUB", 1},
                 {"M/E-2", 2},   {"M/E-2 SUB", 2},   {"M/E-3", 3}, {"M/E-3 SUB", 3}};
    // Compares the whole prefix, so the SUB names have entries of their own with the digit of
    // their bank. An unlisted prefix gives -1, and crop_mask then leaves key 21 as it is.
    for (const auto &b : Banks)
        if (!std::strcmp(ModifyReg, b.name))
            return b.digit;
    return -1;
}

void crop_mask()
{
    if (locked_out())
        return;
    int bank = bank_digit();
    if (bank < 0)
        return;
    // Effects channels are looked up by bank digit and user, 8 for the main wipe and 9 for the sub
    // wipe. Flags of channels that are not found keep their earlier values.
    vqe_wipe::next_crop(bank, sub_page() ? 9 : 8, modify_ptn, VqeMe, VqeFunc, VqeAsp, modify_nextcrop);
    bool live;
    // For these patterns, and for PGM/PST on the smaller model, the bank's screen aspect word
    // decides instead of the effects channels.
    if (modify_pattern > 7000 || (smaller_model() && bank == 0)) {
        // The words are not in the order of the bank digits: PGM/PST uses word 3, M/E-1 word 0,
        // M/E-2 word 1 and M/E-3 word 2. strstr also finds the bank in a SUB prefix.
        int word = std::strstr(ModifyReg, "PGM/PST") ? 3
                   : std::strstr(ModifyReg, "M/E-1") ? 0
                   : std::strstr(ModifyReg, "M/E-2") ? 1
                                                     : 2;
        live = SYS_RefSwrScreenAspect[word] != 0;
    } else {
        live = modify_nextcrop[modify_ch] != 0;
    }
    // The call takes a disable flag, so the result is turned round.
    BT_SetDisable(21, live ? 0 : 1);
}

// ---- pattern (modify_pattern_tly)
bool in(int p, int lo, int hi) { return p >= lo && p <= hi; }

void pattern_tly(const char *value)
{
    if (locked_out())
        return;
    // Comes before the pattern flags change, as the remove lines depend on the old channel count,
    // the old current channel and GL_2CHBrickPtnSel.
    release();
    GL_2CHBrickPtnSel = 0;
    modify_common_ch = 0;
    char *end = nullptr;
    errno = 0;
    long n = std::strtol(value, &end, 10);
    // Refuses text without digits, an overflow reported through errno, and numbers outside 0 to
    // 99999. Number 0 then takes the last branch below, where crop is the one function offered.
    if (end == value || errno || n < 0 || n > 99999) {
        Log_Output(3, LOGMOD_PAGES, "pc_me_vqewipe_modify: pattern [%.32s] is no pattern number\n", value);
        n = 0;
    }
    modify_pattern = static_cast<int>(n);
    // Numbers above 7000 share the rules of the pattern 6000 below: 7201 is handled as 1201. The
    // original number stays in modify_pattern for crop_mask.
    int p = modify_pattern > 7000 ? modify_pattern - 6000 : modify_pattern;

    if (in(p, 1201, 1208) || in(p, 1221, 1224) || p == 1251 || in(p, 1901, 1999) || p == 2651 || p == 2652 ||
        in(p, 2851, 2854) || in(p, 2861, 2864) || in(p, 2901, 2999) || in(p, 3901, 3999)) {
        grey({17, 19, 20, 22, 33, 34, 49, 50}, 0);
        // Center and 4:3 Crop start greyed. position_tly opens Center once the current channel's
        // position is on, and crop_mask decides about 4:3 Crop.
        grey({18, 21}, 1);
        modify_possel = modify_sizesel = 1;
    } else if (in(p, 2801, 2804) || in(p, 2811, 2814)) {
        grey({17, 20, 22, 33, 34, 49, 50}, 0);
        grey({18, 19, 21}, 1);
        modify_possel = 1, modify_sizesel = 0;
        // Both channels move together here, so the select keys are greyed as well.
        GL_2CHBrickPtnSel = modify_common_ch = 1;
        lamp("LOCAL@Modify@Size", "false");
    } else if (p == 1031 || p == 1381 || p == 1391 || p == 1393 || p == 1394 || p == 1396) {
        // Position without size: the size lamp is put out because no size switch is subscribed
        // that could do so.
        grey({17, 20, 22, 33, 34, 49, 50}, 0);
        grey({18, 19, 21}, 1);
        modify_possel = 1, modify_sizesel = 0;
        lamp("LOCAL@Modify@Size", "false");
    } else if (p == 1701 || p == 1702) {
        // Nothing can be modified in these patterns. The return leaves modify_ptn at the previous
        // count.
        grey_all();
        modify_possel = modify_sizesel = 0;
        for (const char *l : {"LOCAL@Modify@Position@Position", "LOCAL@Modify@Size", "LOCAL@Modify@Crop Mode@Crop",
                              "LOCAL@Modify@Ch Select@1st Ch", "LOCAL@Modify@Ch Select@2nd Ch",
                              "LOCAL@Modify@Ch Select@3rd Ch"})
            lamp(l, "false");
        corners_off();
        return;
    } else {
        // The remaining patterns offer crop and Remove From Begin; position and size lamps are put
        // out.
        grey({20, 22}, 0);
        grey({17, 18, 19, 21, 33, 34, 49, 50}, 1);
        modify_possel = modify_sizesel = 0;
        if (in(p, 2701, 2750))
            modify_common_ch = 1;
        lamp("LOCAL@Modify@Position@Position", "false");
        lamp("LOCAL@Modify@Size", "false");
        corners_off();
    }
    if (p == 2651 || p == 2652 || in(p, 2901, 2999))
        modify_relative = 1;
    if (p == 3601)
        modify_common_ch = 1;

    // Taken from the text, not from the reduced number: "7201" starts with 7 and has one channel.
    int channels = vqe_wipe::pattern_channels(value);
    if (channels == 0) {
        Log_Output(3, LOGMOD_PAGES, "pc_me_vqewipe_modify: pattern [%.32s] names no channels\n", value);
        return;
    }
    if (channels == 3 && smaller_model())
        return;
    // A single channel's key stays open even when channels are handled together. With two separate
    // channels keys 35 and 36 are open and 37 is greyed.
    grey({35}, channels > 1 && modify_common_ch);
    grey({36}, channels == 1 || modify_common_ch);
    lamp("LOCAL@Modify@Ch Select@1st Ch", "true");
    lamp("LOCAL@Modify@Ch Select@2nd Ch", Bool(channels > 1));
    if (channels == 3) {
        grey({37}, modify_common_ch);
        lamp("LOCAL@Modify@Ch Select@3rd Ch", "true");
    } else if (!smaller_model()) {
        grey({37}, 1);
        lamp("LOCAL@Modify@Ch Select@3rd Ch", "false");
    }
    modify_ptn = channels;
    // All channels of the pattern start selected: three give 1, 1, 1, 0.
    for (int i = 0; i < 4; i++)
        modify_chsel[i] = i < channels;

    modify_ch = 0;
    // The switches of each channel are subscribed, and H and V read once to have values for the
    // corner lamps. For the V-only patterns that read is left to position_tly.
    for (int c = 1; c <= modify_ptn; c++) {
        if (modify_possel) {
            Net_SendCommandFormat("add %s@VQE Wipe@Modify@Position@Position@%d", ModifyReg, c);
            if (!GL_2CHBrickPtnSel) {
                Net_SendCommandFormat("read %s@VQE Wipe@Modify@Position@Position@H@%d", ModifyReg, c);
                Net_SendCommandFormat("read %s@VQE Wipe@Modify@Position@Position@V@%d", ModifyReg, c);
            }
        }
        if (modify_sizesel)
            Net_SendCommandFormat("add %s@VQE Wipe@Modify@Size@%d", ModifyReg, c);
        Net_SendCommandFormat("add %s@VQE Wipe@Modify@Crop Mode@Crop@%d", ModifyReg, c);
    }
    modify_hread = modify_vread = 1;
    // The knobs may still belong to Position, Size or Crop from before; their values were released
    // above and are added again for the new channels.
    subscribe_owner();
    crop_mask();
}

// ---- notifications with a channel number as their last component

int channel_of(const char *path, int parts, int at)
{
    return vqe_wipe::channel_of("pc_me_vqewipe_modify", path, parts, at);
}

// A number value; false (logged) for anything else.
bool number(const char *value, double &out) { return vqe_wipe::number("pc_me_vqewipe_modify", value, out); }

void position_tly(const char *path, const char *value)
{
    if (locked_out())
        return;
    // In "M/E-1@VQE Wipe@Modify@Position@Position@2" the channel is component 5 of six, counted
    // from 0.
    int c = channel_of(path, 6, 5);
    if (c < 0)
        return;
    int i = c - 1;
    bool on = value[0] == 't';
    if (on) {
        modify_posactive[i] = 1;
        if (GL_2CHBrickPtnSel) {
            // -1 is found just once after the page is made, so V is requested a single time; the 1
            // set here makes its reply redraw the corner lamps.
            if (modify_posv_select[i] == -1) {
                Net_SendCommandFormat("read %s@VQE Wipe@Modify@Position@Position@V@%d", ModifyReg, c);
                modify_posh_select[i] = 0;
                modify_posv_select[i] = 1;
            }
        } else if (modify_posh_select[i] == -1 && modify_posv_select[i] == -1) {
            Net_SendCommandFormat("read %s@VQE Wipe@Modify@Position@Position@H@%d", ModifyReg, c);
            Net_SendCommandFormat("read %s@VQE Wipe@Modify@Position@Position@V@%d", ModifyReg, c);
            modify_posh_select[i] = modify_posv_select[i] = 1;
        }
    } else {
        modify_posactive[i] = 0;
        modify_posh_select[i] = modify_posv_select[i] = 0;
    }
    // The lamp, the Center key and the corner lamps speak for the current channel; for the others
    // the flag is enough.
    if (i == modify_ch) {
        lamp("LOCAL@Modify@Position@Position", value);
        if (on) {
            BT_SetDisable(18, 0);
            // Position was switched on while its key already owned the knobs, so the values are
            // fetched as a key press would have done.
            if (!modify_position && BT_GetKnobAssign() == 17) {
                hv_all("add");
                modify_position = 1;
                if (!relative_holds()) {
                    modify_releffect = 0;
                    relative_blank();
                }
            }
            corner_lamps();
        } else {
            BT_SetDisable(18, 1);
            if (modify_position) {
                release();
                modify_releffect = 0;
            }
            corners_off();
        }
    }
    // Looked at for a reply about any channel: with channel 1 current, it is the reply for channel
    // 2 that can complete the pair and bring the relative knobs into effect.
    if (modify_position) {
        if (relative_holds())
            modify_releffect = 1;
        else
            relative_blank();
    }
}

// Size and Crop switches: the same pattern with their own flags, lamp,
// owner and value subscriptions.
struct Switch {
    // The pointers lead to the page's own arrays and flags, so the shared functions below change
    // the live state.
    int *active;
    int *subscribed;
    const char *lamp;
    int owner;
    // Components in the switch's path; the channel number is the last of them.
    int parts;
};

void switch_tly(const Switch &s, const char *path, const char *value)
{
    int c = channel_of(path, s.parts, s.parts - 1);
    if (c < 0)
        return;
    bool on = value[0] == 't';
    // Stored for each channel, since function_sel asks which selected channels are still off. The
    // rest is for the current channel.
    s.active[c - 1] = on;
    if (c - 1 != modify_ch)
        return;
    lamp(s.lamp, value);
    // Values are added only when this function's key owns the knobs; otherwise they would
    // overwrite knobs showing something else.
    if (on && !*s.subscribed && BT_GetKnobAssign() == s.owner) {
        if (s.owner == 19)
            Net_SendCommandFormat("add %s@VQE Wipe@Modify@Size@Size@%d", ModifyReg, modify_ch + 1);
        else
            crop_values("add");
        *s.subscribed = 1;
    } else if (!on && *s.subscribed) {
        release();
    }
}
// "<prefix>@VQE Wipe@Modify@Size@2" has 5 components; the crop path has 6, as "Crop Mode" and
// "Crop" are separate ones.
const Switch kSize = {modify_sizeactive, &modify_size, "LOCAL@Modify@Size", 19, 5};
const Switch kCrop = {modify_cropactive, &modify_crop, "LOCAL@Modify@Crop Mode@Crop", 20, 6};

// H and V values: the same with their own axis, read flag, select flags
// and knobs.
struct Axis {
    int index; // 0 H, 1 V
    int *read;
    int *select;
    int diff_knob, value_knob;
};
// The relative knob and the value knob of an axis are three ids apart: 4 and 1 for H, 5 and 2 for
// V.
const Axis kH = {0, &modify_hread, modify_posh_select, 4, 1};
const Axis kV = {1, &modify_vread, modify_posv_select, 5, 2};
double &axis_value(ModifyCh &m, int index) { return index == 0 ? m.h : m.v; }

void value_tly(const Axis &a, const char *path, const char *value)
{
    if (a.index == 0 && GL_2CHBrickPtnSel)
        return;
    // The first reply after a new pattern is not stored. It triggers a read of this axis for each
    // channel and clears the flag, so the replies to those reads are the first to be used.
    if (*a.read) {
        for (int c = 1; c <= modify_ptn; c++)
            Net_SendCommandFormat("read %s@VQE Wipe@Modify@Position@Position@%s@%d", ModifyReg,
                                  ModifyPosition[a.index], c);
        *a.read = 0;
        return;
    }
    int c = channel_of(path, 7, 6);
    double v;
    if (c < 0 || !number(value, v))
        return;
    // Fetched before the new value is stored, or the comparison at the end could never see a
    // change of the current channel.
    double before = axis_value(Modify[modify_ch], a.index);
    axis_value(Modify[c - 1], a.index) = v;
    if (modify_releffect) {
        // Channel 2 minus channel 1: with -25 and 25 the relative knob shows 50.
        double diff = axis_value(Modify[1], a.index) - axis_value(Modify[0], a.index);
        // A move of the pair arrives as two replies. From -25 and 25 to -26 and 26, channel 1's
        // reply gives 51, which is not shown; channel 2's gives 52, which is. Channel 1 alone
        // updates the knob when the difference is 0.
        if (c == 2)
            NB_SetVar(a.diff_knob, diff);
        else if (diff == 0)
            NB_SetVar(a.diff_knob, 0);
    }
    if (c - 1 != modify_ch)
        return;
    if (modify_position)
        NB_SetVar(a.value_knob, v);
    // Redraws the corner lamps when a value was awaited or has changed, and skips repeats of the
    // same position.
    if (a.select[c - 1] != 0 || v != before) {
        a.select[c - 1] = 0;
        corner_lamps();
    }
}

void croprect_tly(int side, const char *value)
{
    // The edge is kept in modify_crop_rect in any case, for the limits of the knob rules; the
    // knobs show it while the crop values are subscribed.
    vqe_wipe::crop_value_tly("pc_me_vqewipe_modify", side, value, modify_crop_rect, modify_crop != 0);
}

void vqestatus_tly(const char *value)
{
    // A refused status text changes no user, so key 21 need not be judged again.
    if (vqe_wipe::users_tly("pc_me_vqewipe_modify", value, VqeMe, VqeFunc) == 0)
        crop_mask();
}

void subenable_tly(const char *value)
{
    if (!sub_page())
        return;
    if (value[0] == 't') {
        // The keys are opened by pattern_tly when the pattern's reply arrives, as they depend on
        // what the pattern offers.
        Net_SendCommandFormat("read %s@VQE Wipe@Pattern Select@Pattern", ModifyReg);
        return;
    }
    release();
    grey_all();
}


void notification(const char *path, const char *value)
{
    auto has = [path](const char *s) { return std::strstr(path, s) != nullptr; };
    if (has("LOCAL"))
        return;
    // The order matters because parts of paths are matched: "Position@H" before "Position",
    // "Size@Size" before "Size", and the four crop edges before the crop switch. A value path
    // would otherwise be taken for an on/off switch.
    if (has("Position@H"))
        value_tly(kH, path, value);
    else if (has("Position@V"))
        value_tly(kV, path, value);
    else if (has("Position"))
        position_tly(path, value);
    else if (has("Size@Size")) {
        double v;
        if (number(value, v) && modify_size)
            NB_SetVar(1, v);
    } else if (has("Size"))
        switch_tly(kSize, path, value);
    else if (has("Crop Mode@Crop@Top"))
        croprect_tly(0, value);
    else if (has("Crop Mode@Crop@Left"))
        croprect_tly(1, value);
    else if (has("Crop Mode@Crop@Right"))
        croprect_tly(2, value);
    else if (has("Crop Mode@Crop@Bottom"))
        croprect_tly(3, value);
    else if (has("Crop Mode@Crop"))
        switch_tly(kCrop, path, value);
    else if (has("Pattern"))
        pattern_tly(value);
    else if (has("VQE Wipe Sub Enable"))
        subenable_tly(value);
    else if (has("VQE Aspect"))
        vqe_wipe::aspect_tly("pc_me_vqewipe_modify", value, VqeAsp);
    else if (has("VQE Status"))
        vqestatus_tly(value);
}

// ---- buttons

// modify_chselect_sel
void chselect(int n)
{
    static const char *const Lamp[3] = {"LOCAL@Modify@Ch Select@1st Ch", "LOCAL@Modify@Ch Select@2nd Ch",
                                        "LOCAL@Modify@Ch Select@3rd Ch"};
    if (modify_ptn <= 1)
        return;
    // First of all, while modify_ch still names the channel whose size or crop values were added.
    release();
    vqe_wipe::select_channel(n, modify_chsel, modify_ch, Lamp);
    int c = modify_ch + 1;
    // The switches of the new current channel are asked for again, so that their replies set the
    // lamps.
    if (modify_possel)
        Net_SendCommandFormat("add %s@VQE Wipe@Modify@Position@Position@%d", ModifyReg, c);
    if (modify_sizesel)
        Net_SendCommandFormat("add %s@VQE Wipe@Modify@Size@%d", ModifyReg, c);
    Net_SendCommandFormat("add %s@VQE Wipe@Modify@Crop Mode@Crop@%d", ModifyReg, c);
    if (modify_possel && modify_posactive[modify_ch])
        corner_lamps();
    subscribe_owner();
    // The 4:3 flag is kept per channel, so key 21 can change with the current channel.
    crop_mask();
}

void position_sel()
{
    if (modify_position) {
        // Position goes off for the selected channels, but the values are removed for all,
        // matching hv_all("add").
        for (int c = 1; c <= modify_ptn; c++) {
            if (modify_chsel[c - 1])
                Net_SendCommandFormat("put %s@VQE Wipe@Modify@Position@Position@%d#false", ModifyReg, c);
            hv_lines("remove", c);
        }
        modify_position = modify_releffect = 0;
        return;
    }
    release();
    // If the current channel is already on, lines go just to selected channels still off: with 1
    // on and 2 off, "@2#true" alone is sent. If it is off, each selected channel gets one.
    bool only_off = modify_posactive[modify_ch] != 0;
    for (int i = 0; i < 3; i++)
        if (modify_chsel[i] && (!only_off || !modify_posactive[i]))
            Net_SendCommandFormat("put %s@VQE Wipe@Modify@Position@Position@%d#true", ModifyReg, i + 1);
    hv_all("add");
    modify_position = 1;
    if (relative_holds())
        modify_releffect = 1;
    else
        relative_blank();
}

// Size and Crop keys: on for the selected channels with their values
// subscribed, or off again.
void function_sel(const Switch &s)
{
    const char *item = s.owner == 19 ? "Size" : "Crop Mode@Crop";
    // Subscribed values mean that the function is on the knobs, so this press switches it off for
    // the selected channels and drops the values.
    if (*s.subscribed) {
        for (int i = 0; i < 3; i++)
            if (modify_chsel[i])
                Net_SendCommandFormat("put %s@VQE Wipe@Modify@%s@%d#false", ModifyReg, item, i + 1);
        if (s.owner == 19)
            Net_SendCommandFormat("remove %s@VQE Wipe@Modify@Size@Size@%d", ModifyReg, modify_ch + 1);
        else
            crop_values("remove");
        *s.subscribed = 0;
        return;
    }
    // Takes the knobs from whichever function had them before the new values are added.
    release();
    bool only_off = s.active[modify_ch] != 0;
    for (int i = 0; i < 3; i++)
        if (modify_chsel[i] && (!only_off || !s.active[i]))
            Net_SendCommandFormat("put %s@VQE Wipe@Modify@%s@%d#true", ModifyReg, item, i + 1);
    if (s.owner == 19)
        Net_SendCommandFormat("add %s@VQE Wipe@Modify@Size@Size@%d", ModifyReg, modify_ch + 1);
    else
        crop_values("add");
    *s.subscribed = 1;
}

// Corner keys: the position of the current channel mirrored into the
// corner (left: H not above 0; top: V not below 0).
void corner_sel(int corner, bool left, bool top)
{
    int i = modify_ch;
    ModifyCh &m = Modify[i];
    // Nothing to do without position, or when the position already lies in this corner.
    if (!modify_posactive[i] || m.corner[corner])
        return;
    // Just the axis on the wrong side is mirrored. Top Left at H 30, V 20 sends H -30 and leaves
    // V; a zero lies on both sides and stays.
    if (left ? m.h > 0 : m.h < 0) {
        modify_posh_select[i] = 1;
        Net_SendCommandFormat("put %s@VQE Wipe@Modify@Position@Position@H@%d#%.2f", ModifyReg, i + 1,
                              vqe_wipe::shown(-m.h));
        // While the values are not subscribed, the stored position is mirrored here and the lamps
        // are redrawn below. Otherwise the reply brings the value, and the select flag makes it
        // redraw them.
        if (!modify_position)
            m.h = -m.h;
    }
    if (top ? m.v < 0 : m.v > 0) {
        modify_posv_select[i] = 1;
        Net_SendCommandFormat("put %s@VQE Wipe@Modify@Position@Position@V@%d#%.2f", ModifyReg, i + 1,
                              vqe_wipe::shown(-m.v));
        if (modify_position)
            return;
        m.v = -m.v;
    }
    if (!modify_position)
        corner_lamps();
}

void center_sel()
{
    for (int i = 0; i < 3; i++) {
        if (!modify_chsel[i] || !modify_posactive[i])
            continue;
        Net_SendCommandFormat("put %s@VQE Wipe@Modify@Position@Center@%d#true", ModifyReg, i + 1);
        // The same rule as for the corner keys: the stored position is set by hand when no
        // subscribed value will follow.
        if (!modify_position)
            Modify[i].h = Modify[i].v = 0;
    }
    if (!modify_position)
        corner_lamps();
}

void crop43_sel()
{
    for (int i = 0; i < 3; i++)
        if (modify_chsel[i])
            Net_SendCommandFormat("put %s@VQE Wipe@Modify@Crop Mode@4:3 Crop@%d#true", ModifyReg, i + 1);
}

void button(const char *path)
{
    // Whole paths are compared, so the order of the entries does not matter and a path without an
    // entry does nothing.
    static const struct {
        const char *path;
        void (*sel)();
    } Keys[] = {
        {"LOCAL@Modify@Ch Select@1st Ch", [] { chselect(0); }},
        {"LOCAL@Modify@Ch Select@2nd Ch", [] { chselect(1); }},
        {"LOCAL@Modify@Ch Select@3rd Ch", [] { chselect(2); }},
        {"LOCAL@Modify@Position@Center", center_sel},
        {"LOCAL@Modify@Crop Mode@4:3 Crop", crop43_sel},
        {"LOCAL@Modify@Position Select@Top Left", [] { corner_sel(0, true, true); }},
        {"LOCAL@Modify@Position Select@Top Right", [] { corner_sel(1, false, true); }},
        {"LOCAL@Modify@Position Select@Bttm Left", [] { corner_sel(2, true, false); }},
        {"LOCAL@Modify@Position Select@Bttm Right", [] { corner_sel(3, false, false); }},
        {"LOCAL@Modify@Position@Position", position_sel},
        {"LOCAL@Modify@Size", [] { function_sel(kSize); }},
        {"LOCAL@Modify@Crop Mode@Crop", [] { function_sel(kCrop); }},
    };
    for (const auto &k : Keys)
        if (!std::strcmp(path, k.path)) {
            k.sel();
            return;
        }
}

// ---- knob actions

vqe_wipe::Crop crop_of()
{
    // Static because the returned Crop keeps the pointer; each call writes it again. The prefix is
    // at most 15 characters and the added text 16, which fits in 48.
    static char prefix[48];
    std::snprintf(prefix, sizeof prefix, "%s@VQE Wipe@Modify", ModifyReg);
    return {prefix, modify_chsel, modify_cropactive, modify_crop_rect};
}

void position_put(int axis, int ch, const char *diff, double v)
{
    // diff is either "diff" or empty: "#diff-0.50" moves the position by -0.50, "#-0.50" sets it
    // to that value.
    Net_SendCommandFormat("put %s@VQE Wipe@Modify@Position@Position@%s@%d#%s%.2f", ModifyReg, ModifyPosition[axis],
                          ch, diff, vqe_wipe::shown(v));
}

// A panel knob turned: knob k (from 0) by the step d.
void panel_knob(const char *path, const char *value)
{
    int k = vqe_wipe::panel_knob_number("pc_me_vqewipe_modify", path);
    if (k < 0)
        return;
    double d = vqe_wipe::knob_step(value);
    switch (BT_GetKnobAssign()) {
    case 17:
        // Knob 0 is H and knob 1 is V, which is also their index in ModifyPosition. Selected
        // channels with position off are left alone.
        if (k == 0 || k == 1) {
            for (int i = 0; i < 3; i++)
                if (modify_chsel[i] && modify_posactive[i])
                    position_put(k, i + 1, "diff", d);
            // Reads both channels again so that value_tly can work out the relative knob from
            // fresh values.
            if (modify_releffect)
                for (int c = 1; c <= 2; c++)
                    Net_SendCommandFormat("read %s@VQE Wipe@Modify@Position@Position@%s@%d", ModifyReg,
                                          ModifyPosition[k], c);
        } else if ((k == 3 || k == 4) && modify_releffect) {
            // The two channels move by the same amount in opposite directions. A step of 2 sends
            // -2 to channel 1 and 2 to channel 2, widening the distance by 4; a step of -2 narrows
            // it by 4.
            double a = d < 0 ? -d : d;
            position_put(k - 3, 1, "diff", d > 0 ? -a : a);
            position_put(k - 3, 2, "diff", d > 0 ? a : -a);
        }
        break;
    case 19:
        for (int i = 0; i < 3; i++)
            if (modify_chsel[i] && modify_sizeactive[i])
                Net_SendCommandFormat("put %s@VQE Wipe@Modify@Size@Size@%d#diff%.2f", ModifyReg, i + 1,
                                      vqe_wipe::shown(d));
        break;
    // The layer tells whether the knobs stand for H, V and All or for the four edges.
    case 20: vqe_wipe::crop_knob_step(crop_of(), NB_GetLayer(), k, d); break;
    default: break;
    }
}

// A value set on the knob column.
void knob_value(int id, double v)
{
    switch (BT_GetKnobAssign()) {
    case 17:
        // A value set goes to the selected channels even with position off, unlike a turn of the
        // panel knob.
        if (id == 1 || id == 2) {
            for (int i = 0; i < 3; i++)
                if (modify_chsel[i])
                    position_put(id - 1, i + 1, "", v);
        } else if (id == 4 || id == 5) {
            // Without a working pair the value has no meaning, so the knob is blanked again and
            // nothing is sent.
            if (!modify_releffect) {
                NB_InvalidVar(id);
                return;
            }
            // The distance is split evenly about zero: 50 puts channel 1 at -25 and channel 2 at
            // 25, which value_tly shows as 50 again.
            position_put(id - 4, 1, "", -v / 2);
            position_put(id - 4, 2, "", v / 2);
        }
        break;
    case 19:
        for (int i = 0; i < 3; i++)
            if (modify_chsel[i])
                Net_SendCommandFormat("put %s@VQE Wipe@Modify@Size@Size@%d#%.2f", ModifyReg, i + 1, vqe_wipe::shown(v));
        break;
    case 20: vqe_wipe::crop_input(crop_of(), id, v); break;
    default: break;
    }
}

void knob_default(int id)
{
    switch (BT_GetKnobAssign()) {
    case 17:
        if (id == 1 || id == 2) {
            for (int i = 0; i < 3; i++)
                if (modify_chsel[i] && modify_posactive[i])
                    Net_SendCommandFormat("default %s@VQE Wipe@Modify@Position@Position@%s@%d", ModifyReg,
                                          ModifyPosition[id - 1], i + 1);
        } else if ((id == 4 || id == 5) && modify_releffect) {
            // A relative default recalls the axis for both channels, since the distance has no
            // line of its own.
            for (int c = 1; c <= 2; c++)
                Net_SendCommandFormat("default %s@VQE Wipe@Modify@Position@Position@%s@%d", ModifyReg,
                                      ModifyPosition[id - 4], c);
        }
        break;
    case 19:
        for (int i = 0; i < 3; i++)
            if (modify_chsel[i] && modify_sizeactive[i])
                Net_SendCommandFormat("default %s@VQE Wipe@Modify@Size@Size@%d", ModifyReg, i + 1);
        break;
    case 20: vqe_wipe::defaultrecall_crop_cmd(crop_of(), id); break;
    default: break;
    }
}

} // namespace

int pc_me_vqewipe_modify_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s@VQE Wipe@Pattern Select@Pattern", ModifyReg);
        Net_SendCommandFormat("remove %s", kVqeStatus);
        // modify_possel and modify_sizesel still describe the current pattern, so just the
        // switches it offered are removed.
        for (int c = 1; c <= modify_ptn; c++) {
            if (modify_possel)
                Net_SendCommandFormat("remove %s@VQE Wipe@Modify@Position@Position@%d", ModifyReg, c);
            if (modify_sizesel)
                Net_SendCommandFormat("remove %s@VQE Wipe@Modify@Size@%d", ModifyReg, c);
            Net_SendCommandFormat("remove %s@VQE Wipe@Modify@Crop Mode@Crop@%d", ModifyReg, c);
        }
        release();
        return 1;
    }
    // Sets the prefix before the first line that uses it; the removal above still needed the old
    // one.
    vqe_wipe::bank_prefix(ModifyReg, sizeof ModifyReg);
    if (locked_out())
        grey_all();
    // An aspect reply is stored without judging key 21 again. The aspects take effect at the next
    // status, pattern or channel change that runs crop_mask.
    Net_SendCommandFormat("read %s", kVqeAspect);
    Net_SendCommandFormat("add %s", kVqeStatus);
    Net_SendCommandFormat("add %s@VQE Wipe@Pattern Select@Pattern", ModifyReg);
    for (int i = 0; i < 4; i++) {
        // -1 asks position_tly to fetch the position the first time it is reported on.
        modify_posh_select[i] = modify_posv_select[i] = -1;
        modify_nextcrop[i] = 0;
    }
    modify_possel = modify_sizesel = modify_relative = modify_releffect = 0;
    // Without this copy the next line would look like a change of the screen aspect, and the page
    // would be made again instead of applying it.
    std::memcpy(Old_SYS_RefSwrScreenAspect, SYS_RefSwrScreenAspect, sizeof Old_SYS_RefSwrScreenAspect);
    if (smaller_model())
        BT_SetCutoff(37, 1);
    return 0;
}

int pc_me_vqewipe_modify_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        // After a change of the screen aspect the line is dropped, as the page is made again and
        // subscribes afresh.
        if (!ax || !bx || vqe_wipe::aspect_changed(Old_SYS_RefSwrScreenAspect))
            break;
        if (std::strstr(MsgText(ax), "Panel@Common@Knob"))
            panel_knob(MsgText(ax), MsgText(bx));
        else
            notification(MsgText(ax), MsgText(bx));
        break;
    case LMSG_BTNSEL:
        if (ax)
            button(MsgText(ax));
        break;
    case LMSG_KNOBFVAR:
        if (cx && bx)
            knob_value(static_cast<int>(ax), *reinterpret_cast<const double *>(bx));
        break;
    case LMSG_KNOBVAR:
        // Only Crop uses this message; for the other owners it is ignored.
        if (!cx && bx && BT_GetKnobAssign() == 20)
            vqe_wipe::crop_input_mouse(crop_of(), static_cast<int>(ax), *reinterpret_cast<const double *>(bx));
        break;
    case LMSG_KNOBDEFAULT: knob_default(static_cast<int>(ax)); break;
    case LMSG_VQEREFCHANGE: GL_CreatePage = GL_NowPage; break;
    default: break;
    }
    return 0;
}

const PageProcDef pc_me_vqewipe_modify = {pc_me_vqewipe_modify_proc, pc_me_vqewipe_modify_create};

MeVqewipeModifyView me_vqewipe_modify_view()
{
    // Copies the state value by value and sends no line, so taking a view does not disturb the
    // page.
    MeVqewipeModifyView v{};
    v.reg = ModifyReg;
    v.pattern = modify_pattern, v.ptn = modify_ptn, v.ch = modify_ch;
    for (int i = 0; i < 4; i++) {
        v.chsel[i] = modify_chsel[i], v.posactive[i] = modify_posactive[i];
        v.sizeactive[i] = modify_sizeactive[i], v.cropactive[i] = modify_cropactive[i];
        for (int k = 0; k < 4; k++)
            v.corner[i][k] = Modify[i].corner[k];
        v.h[i] = Modify[i].h, v.v[i] = Modify[i].v;
        v.posh_select[i] = modify_posh_select[i], v.posv_select[i] = modify_posv_select[i];
        v.nextcrop[i] = modify_nextcrop[i], v.crop_rect[i] = modify_crop_rect[i];
    }
    v.possel = modify_possel, v.sizesel = modify_sizesel;
    v.position = modify_position, v.size = modify_size, v.crop = modify_crop;
    v.common_ch = modify_common_ch, v.relative = modify_relative, v.releffect = modify_releffect;
    v.hread = modify_hread, v.vread = modify_vread;
    for (int i = 0; i < 8; i++) {
        v.vqe_me[i] = VqeMe[i], v.vqe_func[i] = VqeFunc[i];
        v.vqe_asp[i] = VqeAsp[i];
    }
    return v;
}

void me_vqewipe_modify_reset()
{
    ModifyReg[0] = 0;
    modify_pattern = modify_ptn = modify_ch = 0;
    for (int *a : {modify_chsel, modify_posactive, modify_sizeactive, modify_cropactive, modify_posh_select,
                   modify_posv_select, modify_nextcrop, modify_crop_rect})
        std::memset(a, 0, 4 * sizeof(int));
    modify_possel = modify_sizesel = modify_position = modify_size = modify_crop = 0;
    modify_common_ch = modify_relative = modify_releffect = modify_hread = modify_vread = 0;
    std::memset(Modify, 0, sizeof Modify);
    std::memset(VqeMe, 0, sizeof VqeMe);
    std::memset(VqeFunc, 0, sizeof VqeFunc);
    std::memset(VqeAsp, 0, sizeof VqeAsp);
    std::memset(Old_SYS_RefSwrScreenAspect, 0, sizeof Old_SYS_RefSwrScreenAspect);
    // Belongs to the reset because it is set from the pattern like the page's own flags, although
    // it is visible outside the page.
    GL_2CHBrickPtnSel = 0;
}

// The pointers lead to the live variables, so a channel chosen through them is the page's current
// channel too.
vqe_wipe::Channels me_vqewipe_modify_channels() { return {ModifyReg, sizeof ModifyReg, &modify_ptn, modify_chsel, &modify_ch}; }
