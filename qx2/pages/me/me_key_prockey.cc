// The Processed Key pages of the M/E keys: the effects-processor channels
// of the key with their override, the monitor output, the resizer's modes,
// border and crop, enhanced effects and mask. Most of the code greys
// buttons by notifications of this key and of its partner key. Also the
// rotation table of all keys, which the dispatcher fills.
#include "qx2/pages/me/me_key_prockey.h"

#include "qx2/objects/knob_by_number.h"
#include "qx2/pages/me/me_key_local.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

using namespace me_key;

// One entry for each key at bank * 4 + key: 1 for the X axis, 2 for Y, 0 for none. A disable keeps
// the axis here, with GL_ProcKeyRotationEnable at 0, so that the Rotation Enable button can ask
// for the same axis again.
int GL_ProcKeyRotationInfo[16];
// Set to 1 when an entry of the rotation table changes. The page that is open redraws on its next
// MSG_TICK and sets it back to 0, so the notification itself touches no buttons.
int GL_ResizerTly_Rotation_up = 0;
// The enable flag of the page's key as prockey_rotation_info last read it. derive_grayout uses
// this copy, so it has to be refreshed before the grey-outs are worked out.
int now_rotation = 0;

namespace {

// ---- page state
int Prockey_VQE[8];
// Set while the next channel touch is to go out as an override; that touch clears it.
int Prockey_Override = 0;
// Prockey_Monitor is the monitored channel, 1 to 8, or 0 when none is known. Prockey_MonitorSet is
// 1 while the Monitor page waits for a channel to be touched.
int Prockey_Monitor = 0, Prockey_MonitorSet = 0;
// The last kind and channel number received for monitor outputs 0 and 1. They arrive in separate
// lines, so both have to be kept before they can be compared.
int Prockey_MonOut[2][2];
// Full paths of the partner key's two items. An empty string means that no partner is being
// followed, and partner_tly then ignores the item.
char Resizer_Cmd[1024], Cmbine_Cmd[1024];
// The partner's last known states. Both are needed because a button greyed for two reasons may be
// freed only when neither holds.
int Is_Resizer = 0, Is_Combine = 0;
// These hold the state of the page's own key, filled by prockey_set_grayout. The partner's state
// is kept apart in Is_Resizer and Is_Combine.
int resizer = 0, mosaic = 0, defocus = 0, video_key = 0, dual_rszr_effect = 0, mask = 0;
// 1 means grey. derive_grayout sets both, and the pages hand them to BT_SetDisable.
int mosaiz_defocus_mode_grayout = 0, mask_grayout = 0;
// The screen aspect at the time the page was made, for aspect_changed to compare with.
int Old_SYS_RefSwrScreenAspect[5];

// This path and the monitor path name M/E-1 Key1 on every key's page. The status text covers all
// eight channels, and the bank and key digits inside it tell who holds each one.
constexpr const char *kVqeStatus = "M/E-1@Key1@Processed Key@VQE Status";
constexpr const char *kMonitor = "M/E-1@Key1@Processed Key@Monitor";
constexpr const char *kMonitorOutput = "Engineering Setup@VQE@Output@Monitor Output@VQE1";
// Paths that begin with LOCAL are page controls: the procedures below catch them in LMSG_BTNSEL,
// and lamp() drives their display.
constexpr const char *kOverride = "LOCAL@M/E-X@KeyX@Processed Key@Override";
constexpr const char *kMonitorSet = "LOCAL@M/E-X@KeyX@Processed Key@Monitor Set";
// A prefix only; the channel number follows directly. The commands in vqe_bt have to begin with
// exactly this text, or the touch is not recognised.
constexpr const char *kChannel = "LOCAL@M/E-X@KeyX@Processed Key@VQE Slelect@VQE";
constexpr const char *kRotationEnable = "LOCAL@Processed Key@Rotation@Enable";
constexpr const char *kXRotation = "LOCAL@Processed Key@X Rotation";
constexpr const char *kYRotation = "LOCAL@Processed Key@Y Rotation";

bool smaller_model() { return SYS_RefSwrType == kSmallerModel; }
// The models on which a key is tied to a partner key. The smaller model is not among them, though
// it has Resizer buttons too.
bool resizer_model() { return SYS_RefSwrType == 64 || SYS_RefSwrType == 128 || SYS_RefSwrType == 512 || SYS_RefSwrType == 1024; }
int channels() { return smaller_model() ? 2 : 8; }

// Gives an empty string in place of a missing name, so the result can go straight to strcmp,
// strstr or a format. It is meant for 0, the bank, and 1, the key.
const char *tree(int n) { return GL_NowTree && GL_NowTree[0] && (n == 0 || GL_NowTree[1]) ? GL_NowTree[n] : ""; }

// The bank and key names of the page: those of the tree, or M/E-1 and Key1
// for any other name.
const char *bank_or_first()
{
    return me_key_bank_index() < 0 ? "M/E-1" : tree(0);
}
const char *key_or_first() { return me_key_index() < 0 ? "Key1" : tree(1); }
int rotation_index()
{
    // Unknown names count as 0, so the result stays within 0 to 15 and can index the rotation
    // tables directly. DSK3 of PGM/PST gives 3 * 4 + 2 = 14.
    int b = me_key_bank_index(), k = me_key_index();
    return (b < 0 ? 0 : b) * 4 + (k < 0 ? 0 : k);
}

// Sets a page control's display by passing a made-up notification to SendDummyTally, in the same
// path#value form as the put commands.
void lamp(const char *path, const char *value)
{
    char line[160];
    std::snprintf(line, sizeof line, "%s#%s", path, value);
    SendDummyTally(line);
}

// ---- channel lamps (Processed Key page)
void prockey_buttons()
{
    lamp(kOverride, Bool(Prockey_Override));
    // Turns the channel state into a button status: 1 (held by another key) stays 1, 2 (held by
    // this key) becomes 3, and 0 (free) becomes 2. Only the channels of the current model are
    // touched.
    for (int i = 1; i <= channels(); i++)
        BT_SetStatus(i, Prockey_VQE[i - 1] == 1 ? 1 : Prockey_VQE[i - 1] == 2 ? 3 : 2);
}

// ---- rotation lamps
void resizer_tly_for_rotation()
{
    int i = rotation_index();
    int info = GL_ProcKeyRotationInfo[i];
    // The axis lamps follow the stored axis even while rotation is disabled, so the operator sees
    // which axis Rotation Enable would turn on.
    lamp("LOCAL@Processed Key@X Rotation", Bool(info == 1));
    lamp("LOCAL@Processed Key@Y Rotation", Bool(info == 2));
    if (GL_ProcKeyRotationEnable[i] == 1) {
        lamp("LOCAL@Processed Key@Rotation@Enable", "true");
        // X and Y are freed only if Resizer is on as well. If it is off they are left as they are,
        // because their own rows also list Resizer off as a grey-out condition.
        if (BT_GetOnOff(16) == 1) {
            BT_SetDisable(19, 0);
            BT_SetDisable(20, 0);
        }
    } else {
        lamp("LOCAL@Processed Key@Rotation@Enable", "false");
        BT_SetDisable(19, 1);
        BT_SetDisable(20, 1);
    }
}

// ---- partner key
void init_combine()
{
    // Cleared before any return, so that an unsuitable model or page leaves no path of an earlier
    // page behind.
    Resizer_Cmd[0] = Cmbine_Cmd[0] = 0;
    if (!resizer_model())
        return;
    static const char *const Partner[8][2] = {{"Key1", "Key2"}, {"Key2", "Key1"}, {"Key3", "Key4"}, {"Key4", "Key3"},
                                              {"DSK1", "DSK2"}, {"DSK2", "DSK1"}, {"DSK3", "DSK4"}, {"DSK4", "DSK3"}};
    const char *partner = nullptr;
    // Keys are paired 1 with 2 and 3 with 4, in both directions. A name outside the table leaves
    // partner null, and nothing is subscribed.
    for (const auto &p : Partner)
        if (!std::strcmp(tree(1), p[0]))
            partner = p[1];
    if (!partner || me_key_bank_index() < 0)
        return;
    // The partner is in the same bank: on M/E-2 Key3 the first path becomes M/E-2@Key4@Processed
    // Key@Resizer.
    std::snprintf(Resizer_Cmd, sizeof Resizer_Cmd, "%s@%s@Processed Key@Resizer", tree(0), partner);
    std::snprintf(Cmbine_Cmd, sizeof Cmbine_Cmd, "%s@%s@Processed Key@Rszr Combine", tree(0), partner);
    if (SYS_FmemV6) {
        Net_SendCommandFormat("add %s", Resizer_Cmd);
        Net_SendCommandFormat("add %s", Cmbine_Cmd);
    }
    // The new partner starts as off until its notifications arrive; otherwise the last partner's
    // state could keep a button grey.
    Is_Resizer = Is_Combine = 0;
}

void finalize_combine()
{
    // An empty path sends nothing, and each path is emptied after its remove, so a second call has
    // no effect.
    for (char *cmd : {Resizer_Cmd, Cmbine_Cmd}) {
        if (cmd[0])
            Net_SendCommandFormat("remove %s", cmd);
        cmd[0] = 0;
    }
}

void grey(int id, int flag)
{
    // Lets callers pass 0 for a button their page does not have.
    if (id > 0)
        BT_SetDisable(id, flag);
}

// The partner's Resizer greys button a; its Rszr Combine greys a and b (0:
// no such button on the page).
void partner_tly(const char *path, const char *value, int a, int b)
{
    // Only the exact word true counts as on; any other value counts as off.
    bool on = !std::strcmp(value, "true");
    // If the partner's Resizer goes off while its Rszr Combine is still on, button a stays grey.
    // It is freed later by the Combine branch.
    if (Resizer_Cmd[0] && !std::strcmp(path, Resizer_Cmd)) {
        Is_Resizer = on;
        if (on)
            grey(a, 1);
        else if (!Is_Combine)
            grey(a, 0);
    }
    // Combine alone governs button b, so b is freed at once when it goes off. Button a also waits
    // for the partner's Resizer: with Resizer on and Combine going off, b is freed and a stays
    // grey.
    if (Cmbine_Cmd[0] && !std::strcmp(path, Cmbine_Cmd)) {
        Is_Combine = on;
        if (on) {
            grey(a, 1);
            grey(b, 1);
        } else {
            if (!Is_Resizer)
                grey(a, 0);
            grey(b, 0);
        }
    }
}

// ---- screen aspect guard
void copy_aspect() { std::memcpy(Old_SYS_RefSwrScreenAspect, SYS_RefSwrScreenAspect, sizeof Old_SYS_RefSwrScreenAspect); }
// True when the switcher's screen aspect changed since the page was made:
// the page is made again and the line is not applied.
bool aspect_changed()
{
    // Compares the whole array, so a change in any of its five entries counts.
    if (!std::memcmp(Old_SYS_RefSwrScreenAspect, SYS_RefSwrScreenAspect, sizeof Old_SYS_RefSwrScreenAspect))
        return false;
    // Asking for the current page again has a side effect, so callers test for MSG_COMMAND first
    // and call this once for each line. When it returns true they have to stop, as the new page
    // starts from fresh state.
    GL_CreatePage = GL_NowPage;
    return true;
}

// The channel number after the channel prefix: 1-8, or -1 (logged).
int channel_of(const char *path)
{
    // The path must already be known to start with kChannel, otherwise this would point past its
    // end. For a path ending in VQE3 the rest is "3".
    const char *n = path + std::strlen(kChannel);
    char *end = nullptr;
    long ch = std::strtol(n, &end, 10);
    // Refuses an empty number, trailing text and anything outside 1 to 8, because callers use the
    // result minus 1 as an index into Prockey_VQE.
    if (end == n || *end || ch < 1 || ch > 8) {
        Log_Output(3, LOGMOD_PAGES, "pc_me_key_prockey: channel [%.32s] out of range\n", n);
        return -1;
    }
    return static_cast<int>(ch);
}

// The grey-outs derived from the flags (and, on the smaller model, the
// rotation of the page's key).
void derive_grayout()
{
    // The smaller model needs Defocus, Resizer and no rotation, and Mosaic does not count there.
    // The other models need Resizer with either Mosaic or Defocus.
    bool open_ = smaller_model() ? (defocus && resizer && now_rotation == 0) : ((mosaic || defocus) && resizer);
    mosaiz_defocus_mode_grayout = open_ ? 0 : 1;
    // Uses the flag set just above, so the order matters. With resizer, mosaic and
    // dual_rszr_effect at 1 and video_key at 0, both flags are 0 and everything is open. With
    // video_key at 1 the mode buttons stay open, but Mask turns grey.
    mask_grayout = (resizer && dual_rszr_effect && !video_key && mosaiz_defocus_mode_grayout == 0) ? 0 : 1;
}

// ---- Enhanced Effect page: the buttons the grey-out flags govern
void enhanced_apply()
{
    BT_SetDisable(51, mosaiz_defocus_mode_grayout);
    BT_SetDisable(52, mosaiz_defocus_mode_grayout);
    // The Mask button is cut off on the smaller model, so mask_grayout matters only on the others,
    // and they need nothing more from here.
    if (!smaller_model()) {
        BT_SetDisable(53, mask_grayout);
        return;
    }
    // Rotation and Defocus exclude each other on the smaller model. While rotation is enabled, or
    // Resizer is off, both Defocus and Clean Defocus are grey.
    if (!resizer || now_rotation) {
        BT_SetDisable(49, 1);
        BT_SetDisable(50, 1);
    } else {
        BT_SetDisable(49, 0);
        // Clean Defocus is freed only with Defocus on. With Defocus off it is left alone here, as
        // its own row has Defocus off as a grey-out condition.
        if (defocus == 1)
            BT_SetDisable(50, 0);
    }
}

// Border/Crop and Mask subscribe these three items of the key's enhanced
// effects; the Enhanced Effect page has buttons of its own on them.
char EnhancedPrefix[1024];
// The verb is add or remove. EnhancedPrefix is filled once at creation and kept, so the remove
// names the same paths as the add even if GL_NowTree has moved on to another page.
void enhanced_items(const char *verb)
{
    for (const char *item : {"Mosaic", "Defocus", "Defocus Mode"})
        Net_SendCommandFormat("%s %s%s", verb, EnhancedPrefix, item);
}
// The creation these pages share: the partner paths and the screen aspect,
// with the three items when items is set.
int enhanced_create(int on, bool items = true)
{
    // Closing returns 1 and creation returns 0, like the other create functions here. The items
    // flag must be the same in both calls, so that each add is matched by a remove.
    if (!on) {
        finalize_combine();
        if (items)
            enhanced_items("remove");
        return 1;
    }
    init_combine();
    if (items) {
        // The prefix ends with @, so an item name can be appended directly. On M/E-1 Key1, Mosaic
        // gives M/E-1@Key1@Processed Key@Enhanced Effect@Mosaic.
        DecodeCommand(EnhancedPrefix, "~3@Enhanced Effect@", sizeof EnhancedPrefix);
        enhanced_items("add");
    }
    // Has to happen before the first notification is handled; otherwise aspect_changed would
    // compare with the copy of an earlier page and make the page again.
    copy_aspect();
    return 0;
}
// A page's create function takes one argument, and a default argument does not carry over to a
// function pointer, hence this wrapper.
int enhanced_items_create(int on) { return enhanced_create(on); }

} // namespace

// ---- rotation

int GL_ProcKey_Rotation(const char *path, const char *value)
{
    if (!path || !value)
        return -1;
    // The split gets a local copy, as path is const and the parts are returned as writable
    // pointers.
    char text[1024];
    ktr_strncpy(text, path, sizeof text);
    char *parts[4];
    // A path such as M/E-2@Key3@Processed Key@Rotation just meets the minimum of four parts. Only
    // the first two are read; the count rejects shortened paths.
    if (SplitCmds(text, parts, 4) < 4) {
        Log_Output(3, LOGMOD_PAGES, "GL_ProcKey_Rotation: path [%.64s] has too few parts\n", path);
        return -1;
    }
    static const char *const Banks[4] = {"M/E-1", "M/E-2", "M/E-3", "PGM/PST"};
    static const char *const Keys[8] = {"Key1", "Key2", "Key3", "Key4", "DSK1", "DSK2", "DSK3", "DSK4"};
    int bank = -1, key = -1;
    // This compares the names in the path and not those of the page, because a notification may be
    // for any of the sixteen keys whatever page is open.
    for (int i = 0; i < 4; i++)
        if (!std::strcmp(parts[0], Banks[i]))
            bank = i;
    for (int i = 0; i < 8; i++)
        if (!std::strcmp(parts[1], Keys[i]))
            key = i % 4;
    if (bank < 0 || key < 0) {
        Log_Output(3, LOGMOD_PAGES, "GL_ProcKey_Rotation: no key [%.64s]\n", path);
        return -1;
    }
    // For X and Y the first letter decides. The two Disable values keep their axis with enable at
    // 0, and Not Select drops the axis too. Any other value returns 0 and leaves the table as it
    // is.
    int enable, info;
    if (value[0] == 'X')
        enable = 1, info = 1;
    else if (value[0] == 'Y')
        enable = 1, info = 2;
    else if (!std::strcmp(value, "Disable X"))
        enable = 0, info = 1;
    else if (!std::strcmp(value, "Disable Y"))
        enable = 0, info = 2;
    else if (!std::strcmp(value, "Not Select"))
        enable = 0, info = 0;
    else
        return 0;
    int i = bank * 4 + key;
    // A repeated notification changes nothing and causes no redraw. M/E-2 Key3 has index 1 * 4 + 2
    // = 6. The flag does not say which key changed, so a change of another key redraws the open
    // page as well.
    if (GL_ProcKeyRotationEnable[i] != enable || GL_ProcKeyRotationInfo[i] != info) {
        GL_ProcKeyRotationEnable[i] = enable;
        GL_ProcKeyRotationInfo[i] = info;
        GL_ResizerTly_Rotation_up = 1;
    }
    return 0;
}

int prockey_rotation_info()
{
    int b = me_key_bank_index(), k = me_key_index();
    // Without a known key, now_rotation keeps its last value. This differs from rotation_index,
    // which falls back to the first key.
    if (b < 0 || k < 0)
        return -1;
    now_rotation = GL_ProcKeyRotationEnable[b * 4 + k];
    return now_rotation;
}

// ---- readers of outside input

int prockey_vqestatus_tly(const char *value)
{
    // The bank digit is 1 to 3, or 0 for PGM/PST, and the key index is 0 to 3. Both match the
    // digits in the status text.
    int bank = me_key_bank_digit(), key = me_key_index();
    if (bank < 0 || key < 0)
        return -1;
    // Two characters a channel; the daemon appends "_" and the channels'
    // override mask, which these pages do not read.
    size_t n = std::strlen(value);
    // Checked before the loop, so a short or malformed text changes no channel and the loop cannot
    // read past the end.
    if (n < 16 || (n > 16 && value[16] != '_')) {
        Log_Output(3, LOGMOD_PAGES, "pc_me_key_prockey: VQE status [%.32s] is not 8 channels\n", value);
        return -1;
    }
    for (int i = 0; i < 8; i++) {
        char b = value[2 * i], k = value[2 * i + 1];
        // F in the first place marks a free channel, and the second character is then ignored. On
        // M/E-2 Key3 the pair 22 is this key's own and gives 2, because keys count from 0; 21 is
        // Key2 of the same bank and gives 1.
        if (b == 'F')
            Prockey_VQE[i] = 0;
        else
            Prockey_VQE[i] = (b == '0' + bank && k == '0' + key) ? 2 : 1;
    }
    return 0;
}

int prockey_monout_tly(const char *value)
{
    char text[1024];
    ktr_strncpy(text, value, sizeof text);
    char *f[4];
    // Exactly three values are needed: output index, kind and channel counted from 0. The limit of
    // four parts lets a text with one value too many be noticed.
    if (SplitVars(text, f, 4) != 3)
        return -1;
    // The whole field has to be a number: an empty field or trailing characters are refused.
    auto number = [](const char *s, long &out) {
        char *end = nullptr;
        out = std::strtol(s, &end, 10);
        return end != s && !*end;
    };
    long index, kind, ch;
    // All three fields are checked before anything is stored, so a refused line leaves the last
    // good values in place. The different negative results end up in the log and tell which field
    // was wrong.
    if (!number(f[0], index) || (index != 0 && index != 1))
        return -3;
    if (!number(f[1], kind) || (kind != 1 && kind != 4))
        return -4;
    if (!number(f[2], ch) || (ch != 0 && ch != 1))
        return -5;
    Prockey_MonOut[index][0] = static_cast<int>(kind);
    Prockey_MonOut[index][1] = static_cast<int>(ch);
    // The monitored channel is known only when output 0 has kind 4, output 1 has kind 1 and both
    // name the same channel. After 0,4,1 and 1,1,1 it becomes 1 + 1 = 2. While the two lines
    // disagree, for instance between the first and second of a change, Prockey_Monitor keeps its
    // value.
    if (Prockey_MonOut[0][0] == 4 && Prockey_MonOut[1][0] == 1 && Prockey_MonOut[0][1] == Prockey_MonOut[1][1])
        Prockey_Monitor = Prockey_MonOut[0][1] + 1;
    return 0;
}

int prockey_set_grayout(const char *path, const char *value)
{
    // Lines of other keys are ignored. The tests for empty names are needed because strstr finds
    // an empty string in any text, so without a tree each path would match.
    if (!std::strstr(path, tree(0)) || !std::strstr(path, tree(1)) || !tree(0)[0] || !tree(1)[0])
        return 0;
    auto has = [path](const char *a) { return std::strstr(path, a) != nullptr; };
    // The first letter is enough to tell true from false. Defocus Mode carries a name instead and
    // is compared separately.
    bool on = value[0] == 't';
    // Each item is accepted only when no @ follows it, so its parameters, such as Enhanced
    // Effect@Mosaic@Size, do not change the flags. Defocus Mode is tested before Defocus because
    // its path contains the shorter one. Mask also refuses a following space, which keeps Mask
    // Source out.
    if (has("Resizer") && !has("Resizer@"))
        resizer = on;
    else if (has("Enhanced Effect@Mosaic") && !has("Enhanced Effect@Mosaic@"))
        mosaic = on;
    else if (has("Enhanced Effect@Defocus Mode") && !has("Enhanced Effect@Defocus Mode@"))
        video_key = std::strstr(value, "Video/Key") != nullptr;
    else if (has("Enhanced Effect@Defocus") && !has("Enhanced Effect@Defocus@"))
        defocus = on;
    else if (has("Rszr Combine") && !has("Rszr Combine@"))
        dual_rszr_effect = on;
    else if (has("Mask@Mask") && !has("Mask@Mask@") && !has("Mask "))
        mask = on;
    else if (!(has("Border/Crop@Crop") && !has("Border/Crop@Crop@")))
        return 0;
    // Crop arrives here without having set a flag: the return value 1 makes the Border/Crop page
    // set its buttons again after a Crop change. A return of 0 means the line is of no interest.
    derive_grayout();
    return 1;
}

// ---- Processed Key page 1115 and its variant 1115.100

namespace {

// VQE n buttons: n 1-4 in row 1, 5-8 in row 2.
ButtonDef vqe_bt(int n)
{
    // n must be 1 to 8. The texts are static because the button row stores only pointers to them.
    static const char *const Caption[8] = {"VQE 1", "VQE 2", "VQE 3", "VQE 4", "VQE 5", "VQE 6", "VQE 7", "VQE 8"};
    static const char *const Cmd[8] = {
        "LOCAL@M/E-X@KeyX@Processed Key@VQE Slelect@VQE1#*", "LOCAL@M/E-X@KeyX@Processed Key@VQE Slelect@VQE2#*",
        "LOCAL@M/E-X@KeyX@Processed Key@VQE Slelect@VQE3#*", "LOCAL@M/E-X@KeyX@Processed Key@VQE Slelect@VQE4#*",
        "LOCAL@M/E-X@KeyX@Processed Key@VQE Slelect@VQE5#*", "LOCAL@M/E-X@KeyX@Processed Key@VQE Slelect@VQE6#*",
        "LOCAL@M/E-X@KeyX@Processed Key@VQE Slelect@VQE7#*", "LOCAL@M/E-X@KeyX@Processed Key@VQE Slelect@VQE8#*"};
    // Four buttons to a row: n = 6 gives column 2, row 2. The ids are simply 1 to 8, so status and
    // disable calls can use the channel number as the button id.
    return bt_at(n, (n - 1) % 4 + 1, (n - 1) / 4 + 1, Caption[n - 1], "@VQE Select", BT_TOGGLE, {{Cmd[n - 1]}});
}

// X turns with knob 1 and Y with knob 2, while Perspective is on knob 3 in both sets and drives
// the same path. Changing the axis therefore leaves Perspective in place.
const KnobDef nb_me_key_prockey_rotation_x[] = {
    {1, "Rotation X", kFour, -99.9999, 99.9999, "~3@Rotation@Rotation X", 0},
    {3, "Perspective", kFour, 0, 1, "~3@Rotation@Perspect", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_prockey_rotation_y[] = {
    {2, "Rotation Y", kFour, -99.9999, 99.9999, "~3@Rotation@Rotation Y", 0},
    {3, "Perspective", kFour, 0, 1, "~3@Rotation@Perspect", 0},
    kKnobEnd,
};

} // namespace

// The VQE buttons fill columns 1 to 4 of the first two rows. Ids 16, 17, 18 and 53 are therefore
// placed by hand with bt_at: bt would put id 17 in column 1 of row 1, on top of VQE 1.
const ButtonDef bt_me_key_prockey[] = {
    vqe_bt(1), vqe_bt(2), vqe_bt(3), vqe_bt(4), vqe_bt(5), vqe_bt(6), vqe_bt(7), vqe_bt(8),
    bt_at(16, 5, 1, "Resizer", nullptr, BT_TOGGLE, {{"~3@Resizer#*"}}, 105),
    bt_at(17, 5, 3, "Resizer\nProcess", "@Resizer Effect", BT_JMP, {{"#+11150003"}}),
    bt_at(18, 5, 2, "Border/\nCrop", "@Resizer Effect", BT_JMP, {{"#+11150002"}}),
    bt_at(53, 6, 2, "Enhanced\nEffect", "@Resizer Effect", BT_JMP, {{"#+11150004"}}),
    bt(22, "Dual Rszr\nEffect", nullptr, BT_TOGGLE, {{"~3@Rszr Combine#*"}}),
    bt(49, "Override", nullptr, BT_TOGGLE, {{"LOCAL@M/E-X@KeyX@Processed Key@Override#*"}}),
    bt(50, "Monitor", nullptr, BT_JMP, {{"#+11150001"}}),
    bt(51, "Ext\nProc Key", nullptr, BT_TOGGLE, {{"~@Ext Proc Key#*"}}),
    bt(52, "FM Feed", nullptr, BT_EXECUTE, {{"~@FM Feed#*"}}),
    {},
};

// Only two channels, which leaves row 1 free for Resizer and the rotation buttons. The rotation
// commands are LOCAL: the page procedure turns a touch into one put on the key's Rotation item.
// Ids 16 to 20 are used by number in resizer_tly_for_rotation and partner_tly, so keep them when
// moving a button.
const ButtonDef bt_me_key_prockey_e[] = {
    vqe_bt(1),
    vqe_bt(2),
    bt_at(16, 3, 1, "Resizer", nullptr, BT_TOGGLE, {{"~3@Resizer#*", "~3@Rotation#"}}, 105),
    bt_at(21, 4, 1, "Rotation\nEnable", nullptr, BT_TOGGLE,
          {{"LOCAL@Processed Key@Rotation@Enable#*", "~3@Resizer#false"}}),
    bt_at(19, 5, 1, "X", "Rotation", BT_TOGGLE, {{"LOCAL@Processed Key@X Rotation#*", "~3@Resizer#false"}},
          knobs(nb_me_key_prockey_rotation_x)),
    bt_at(20, 6, 1, "Y", "Rotation", BT_TOGGLE, {{"LOCAL@Processed Key@Y Rotation#*", "~3@Resizer#false"}},
          knobs(nb_me_key_prockey_rotation_y)),
    bt_at(17, 5, 3, "Resizer\nProcess", "@Resizer Effect", BT_JMP, {{"#+11150003"}}),
    bt_at(18, 5, 2, "Border/\nCrop", "@Resizer Effect", BT_JMP, {{"#+11150002"}}),
    bt_at(53, 6, 2, "Enhanced\nEffect", "@Resizer Effect", BT_JMP, {{"#+11150004"}}),
    bt(49, "Override", nullptr, BT_TOGGLE, {{"LOCAL@M/E-X@KeyX@Processed Key@Override#*"}}),
    bt(50, "Monitor", nullptr, BT_JMP, {{"#+11150001"}}),
    {},
};

namespace {

int pc_me_key_prockey_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", kVqeStatus);
        finalize_combine();
        return 1;
    }
    Net_SendCommandFormat("add %s", kVqeStatus);
    Prockey_Override = 0;
    // All channels show as free until the status that was just subscribed arrives, so nothing from
    // the last key's page is displayed.
    for (int &v : Prockey_VQE)
        v = 0;
    prockey_buttons();
    // Models that are neither in resizer_model nor the smaller one have no resizer, so its switch
    // and the ways into its pages are cut off rather than greyed.
    if (!resizer_model() && !smaller_model())
        for (int id : {16, 17, 18, 22, 53})
            BT_SetCutoff(id, 1);
    // Draws the rotation state at once from the table, then raises the flag so that the first
    // MSG_TICK draws it again.
    if (smaller_model()) {
        resizer_tly_for_rotation();
        GL_ResizerTly_Rotation_up = 1;
    }
    init_combine();
    copy_aspect();
    return 0;
}

void prockey_channel(const char *path)
{
    int n = channel_of(path);
    if (n < 0)
        return;
    // A touch on a channel this key already holds gives it back; otherwise the touch asks for it.
    // On M/E-1 Key2, touching channel 3 while holding it sends put M/E-1@Key2@Processed Key@VQE
    // Select@VQE3#false.
    const char *value = Prockey_VQE[n - 1] == 2 ? "false" : "true";
    // With Override armed the same value goes to the Override branch instead of VQE Select.
    if (Prockey_Override)
        Net_SendCommandFormat("put %s@%s@Processed Key@Override@VQE%d#%s", tree(0), tree(1), n, value);
    else
        Net_SendCommandFormat("put %s@%s@Processed Key@VQE Select@VQE%d#%s", tree(0), tree(1), n, value);
    // Override serves one touch only. The redraw shows the states last reported, so a channel lamp
    // changes when the new status comes in and not at the touch. An invalid channel returns
    // earlier and leaves Override armed.
    Prockey_Override = 0;
    prockey_buttons();
}

int pc_me_key_prockey_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg == MSG_TICK) {
        // On this page too the flag is cleared after the redraw, so several changes between two
        // ticks cost one redraw.
        if (GL_ResizerTly_Rotation_up == 1) {
            resizer_tly_for_rotation();
            GL_ResizerTly_Rotation_up = 0;
        }
    } else if (msg == MSG_COMMAND && ax && bx) {
        const char *path = MsgText(ax), *value = MsgText(bx);
        if (aspect_changed())
            return 0;
        // A refused status leaves the lamps as they are.
        if (!std::strcmp(path, kVqeStatus) && prockey_vqestatus_tly(value) == 0)
            prockey_buttons();
        // The partner's Resizer greys Dual Rszr Effect (22), and its Rszr Combine greys that and
        // Resizer (16). On the smaller model the partner paths are empty and this does nothing.
        partner_tly(path, value, 22, 16);
    } else if (msg == LMSG_BTNSEL && ax) {
        const char *path = MsgText(ax);
        int i = rotation_index();
        if (!std::strcmp(path, kOverride)) {
            Prockey_Override = !Prockey_Override;
            prockey_buttons();
        } else if (starts(path, kChannel)) {
            prockey_channel(path);
        } else if (!std::strcmp(path, kRotationEnable)) {
            // The button works as a toggle built from the stored state. With Y enabled it sends
            // Disable Y, with Y stored but disabled it sends Y, and with no axis stored it falls
            // back to X. The table is not changed here; that happens when the notification
            // returns.
            Net_SendCommandFormat("put %s@%s@Processed Key@Rotation#%s%s", bank_or_first(), key_or_first(),
                                  GL_ProcKeyRotationEnable[i] == 1 ? "Disable " : "",
                                  GL_ProcKeyRotationInfo[i] == 2 ? "Y" : "X");
        } else if (!std::strcmp(path, kXRotation) || !std::strcmp(path, kYRotation)) {
            // Choosing an axis also enables rotation, since X and Y as values stand for an enabled
            // axis.
            Net_SendCommandFormat("put %s@%s@Processed Key@Rotation#%s", bank_or_first(), key_or_first(),
                                  !std::strcmp(path, kXRotation) ? "X" : "Y");
        }
    }
    return 0;
}

} // namespace

const PageProcDef pc_me_key_prockey = {pc_me_key_prockey_proc, pc_me_key_prockey_create};

// ---- Monitor page 1115.1

const ButtonDef bt_me_key_prockey_mon[] = {
    vqe_bt(1), vqe_bt(2), vqe_bt(3), vqe_bt(4), vqe_bt(5), vqe_bt(6), vqe_bt(7), vqe_bt(8),
    bt(49, "Monitor\nSet", nullptr, BT_TOGGLE, {{"LOCAL@M/E-X@KeyX@Processed Key@Monitor Set#*"}}),
    {},
};

namespace {

void monitor_lamps()
{
    int used = 0;
    // A channel in use shows 3 if it is the monitored one and 1 if not, and can be touched only
    // while Monitor Set is on. A free channel is grey in both cases, as there is nothing to
    // monitor.
    for (int i = 1; i <= channels(); i++) {
        if (Prockey_VQE[i - 1]) {
            used = 1;
            BT_SetStatus(i, Prockey_Monitor == i ? 3 : 1);
            BT_SetDisable(i, !Prockey_MonitorSet);
        } else {
            BT_SetStatus(i, 2);
            BT_SetDisable(i, 1);
        }
    }
    // With no channel in use, Monitor Set has nothing to choose from and is grey as well.
    BT_SetDisable(49, !used);
    lamp(kMonitorSet, Bool(Prockey_MonitorSet));
}

int pc_me_key_prockey_mon_create(int on)
{
    // One list serves both verbs, so what is added on creation is removed on closing.
    const char *verb = on ? "add" : "remove";
    for (const char *p : {kVqeStatus, kMonitorOutput, kMonitor})
        Net_SendCommandFormat("%s %s", verb, p);
    if (!on)
        return 1;
    // Cleared before monitor_lamps, so the page opens with all channels free and Monitor Set grey
    // until the first status arrives.
    for (int &v : Prockey_VQE)
        v = 0;
    Prockey_Monitor = Prockey_MonitorSet = 0;
    // This page has one button table for all models, so the smaller model cuts off the channels it
    // does not have.
    if (smaller_model())
        for (int id = 3; id <= 8; id++)
            BT_SetCutoff(id, 1);
    monitor_lamps();
    return 0;
}

int pc_me_key_prockey_mon_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg == MSG_COMMAND && ax && bx) {
        const char *path = MsgText(ax), *value = MsgText(bx);
        if (!std::strcmp(path, kVqeStatus)) {
            if (prockey_vqestatus_tly(value) == 0)
                monitor_lamps();
        } else if (!std::strcmp(path, kMonitor) && !smaller_model()) {
            char *end = nullptr;
            long n = std::strtol(value, &end, 10);
            // The value is checked in full because Prockey_Monitor is compared with button
            // numbers. A bad value is logged and the old choice stays.
            if (end != value && !*end && n >= 1 && n <= 8) {
                Prockey_Monitor = static_cast<int>(n);
                monitor_lamps();
            } else {
                Log_Output(3, LOGMOD_PAGES, "pc_me_key_prockey_mon: monitor [%.32s] out of range\n", value);
            }
        } else if (!std::strcmp(path, kMonitorOutput) && smaller_model()) {
            // The smaller model reports two outputs in place of one number. A result of 0 means
            // the line was valid, even if the pair does not yet name a common channel.
            int r = prockey_monout_tly(value);
            if (r == 0)
                monitor_lamps();
            else
                Log_Output(3, LOGMOD_PAGES, "pc_me_key_prockey_mon: monitor output [%.32s] refused (%d)\n", value, r);
        }
    } else if (msg == LMSG_BTNSEL && ax) {
        const char *path = MsgText(ax);
        if (!std::strcmp(path, kMonitorSet)) {
            Prockey_MonitorSet = !Prockey_MonitorSet;
            monitor_lamps();
        } else if (starts(path, kChannel) && Prockey_MonitorSet) {
            // Reached only with Monitor Set on. With it off, a channel touch is ignored.
            int n = channel_of(path);
            if (n < 0)
                return 0;
            // The smaller model needs both outputs set to the same channel, counted from 0:
            // channel 2 sends 0,4,1 and 1,1,1. prockey_monout_tly turns this pair back into 2. The
            // other models take the number as it is.
            if (smaller_model()) {
                Net_SendCommandFormat("put %s#0,4,%d", kMonitorOutput, n - 1);
                Net_SendCommandFormat("put %s#1,1,%d", kMonitorOutput, n - 1);
            } else {
                Net_SendCommandFormat("put %s#%d", kMonitor, n);
            }
            // One choice for each press of Monitor Set. The monitored lamp moves only when the
            // switcher reports the new channel.
            Prockey_MonitorSet = 0;
            monitor_lamps();
        }
    }
    return 0;
}

} // namespace

const PageProcDef pc_me_key_prockey_mon = {pc_me_key_prockey_mon_proc, pc_me_key_prockey_mon_create};

// ---- Resizer Process page 1115.3

namespace {
// The three Adaptive buttons each have their own Mode on knob 1. The paths differ by the Video or
// Key branch and the choice, so the sets cannot be shared.
const KnobDef nb_me_key_prockey_resproc_adaptiveyc[] = {
    {1, "Mode", kWhole, 1, 4, "~@Video Field/Frame Mode@Adaptive Y/C@Mode", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_prockey_resproc_adaptivey[] = {
    {1, "Mode", kWhole, 1, 4, "~@Video Field/Frame Mode@Adaptive Y@Mode", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_prockey_resproc_adaptive[] = {
    {1, "Mode", kWhole, 1, 4, "~@Key Field/Frame Mode@Adaptive@Mode", 0},
    kKnobEnd,
};
} // namespace

// Field and Frame occur twice, once for video in row 1 and once for key in row 2. The group name
// is what keeps the two choices apart. Field and Frame carry no knobs, as only the adaptive
// choices have a mode.
const ButtonDef bt_me_key_prockey_resproc[] = {
    bt_at(16, 1, 1, "Resizer", nullptr, BT_TOGGLE, {{"~3@Resizer#*", "~3@Rotation#"}}, 105),
    bt_at(17, 2, 1, "Adaptive\nY/C", "Video Field/Frame Mode", BT_SELECTOR,
          {{"~@Video Field/Frame Mode#Adaptive Y/C"}}, knobs(nb_me_key_prockey_resproc_adaptiveyc)),
    bt_at(18, 3, 1, "Adaptive\nY", "Video Field/Frame Mode", BT_SELECTOR, {{"~@Video Field/Frame Mode#Adaptive Y"}},
          knobs(nb_me_key_prockey_resproc_adaptivey)),
    bt_at(19, 4, 1, "Field", "Video Field/Frame Mode", BT_SELECTOR, {{"~@Video Field/Frame Mode#Field"}}),
    bt_at(20, 5, 1, "Frame", "Video Field/Frame Mode", BT_SELECTOR, {{"~@Video Field/Frame Mode#Frame"}}),
    bt_at(33, 2, 2, "Adaptive", "Key Field/Frame Mode", BT_SELECTOR, {{"~@Key Field/Frame Mode#Adaptive"}},
          knobs(nb_me_key_prockey_resproc_adaptive)),
    bt_at(34, 3, 2, "Field", "Key Field/Frame Mode", BT_SELECTOR, {{"~@Key Field/Frame Mode#Field"}}),
    bt_at(35, 4, 2, "Frame", "Key Field/Frame Mode", BT_SELECTOR, {{"~@Key Field/Frame Mode#Frame"}}),
    bt(37, "Border/\nCrop", "@Resizer Effect", BT_JMP, {{"#+11150002"}}),
    bt(38, "Enhanced\nEffect", "@Resizer Effect", BT_JMP, {{"#+11150004"}}),
    bt_at(49, 2, 3, "Multi", "Interpolation Mode", BT_SELECTOR, {{"~@Interpolation Mode#Multi"}}),
    bt_at(50, 3, 3, "Linear", "Interpolation Mode", BT_SELECTOR, {{"~@Interpolation Mode#Linear"}}),
    bt_at(51, 4, 3, "Mode1", "Filter Mode", BT_SELECTOR, {{"~@Filter Mode#Mode1"}}),
    bt_at(52, 5, 3, "Mode2", "Filter Mode", BT_SELECTOR, {{"~@Filter Mode#Mode2"}}),
    bt(54, "Mode3", "Filter Mode", BT_SELECTOR, {{"~@Filter Mode#Mode3"}}),
    {},
};

namespace {

int pc_me_key_prockey_resproc_create(int on)
{
    if (!on) {
        finalize_combine();
        return 1;
    }
    if (SYS_MySwrMax == 0)
        return 0;
    // Buttons greyed by the reference switcher's active-line code (ids
    // ended by 0); code 4 on the smaller model and unknown codes grey all.
    static const struct {
        // The array has room for the twelve ids of All and the closing 0. A list without that 0
        // would send the loop below past its end.
        int code;
        int ids[13];
    } Greyed[] = {
        {1, {0}},
        {2, {0}},
        {3, {17, 18, 19, 33, 34, 0}},
        {5, {17, 18, 19, 33, 34, 0}},
        {4, {17, 18, 20, 33, 35, 0}},
        {6, {17, 18, 19, 33, 34, 49, 50, 0}},
    };
    static const int All[13] = {17, 18, 19, 20, 33, 34, 35, 49, 50, 51, 52, 54, 0};
    // Starts with all ids and is replaced only by a matching code, so an unknown code greys
    // everything. Codes 1 and 2 have empty lists and grey nothing. Code 4 greys 17, 18, 20, 33 and
    // 35, which leaves both Field buttons usable; on the smaller model it counts as unknown.
    const int *ids = All;
    for (const auto &g : Greyed)
        if (g.code == SYS_RefSwrActiveLine && !(g.code == 4 && smaller_model()))
            ids = g.ids;
    for (; *ids; ids++)
        BT_SetDisable(*ids, 1);
    // Multi and Linear are removed on the smaller model whatever the active-line code is.
    if (smaller_model()) {
        BT_SetCutoff(49, 1);
        BT_SetCutoff(50, 1);
    }
    init_combine();
    copy_aspect();
    return 0;
}

int pc_me_key_prockey_resproc_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    // aspect_changed comes last in the condition, so it runs for notifications only. This page has
    // no Dual Rszr Effect button, hence the 0; only the partner's Rszr Combine can grey Resizer
    // here.
    if (msg == MSG_COMMAND && ax && bx && !aspect_changed())
        partner_tly(MsgText(ax), MsgText(bx), 0, 16);
    return 0;
}

} // namespace

const PageProcDef pc_me_key_prockey_resproc = {pc_me_key_prockey_resproc_proc, pc_me_key_prockey_resproc_create};

// ---- Border/Crop page 1115.2

namespace {
const KnobDef nb_me_key_prockey_bordercrop_edgesoft[] = {
    {1, "Soft", kTwo, 0, 100, "~@Edge Soft@Soft", 0},
    kKnobEnd,
};
// Hue runs from 359.99 down to 0, so its first limit is the larger one. The colour macro below
// uses the same order.
const KnobDef nb_me_key_prockey_bordercrop_flatcolor[] = {
    {1, "Luminance", kTwo, 0, 100, "~@Flat Color@Luminance", 0},
    {2, "Saturation", kTwo, 0, 100, "~@Flat Color@Saturation", 0},
    {3, "Hue", kTwo, 359.99, 0, "~@Flat Color@Hue", 0},
    kKnobEnd,
};
// All is a parameter of its own, with its own path and knob; nothing here writes the four sides in
// its place.
const KnobDef nb_me_key_prockey_bordercrop_beveled[] = {
    {1, "Top", kTwo, -100, 100, "~@Beveled Light Edge@Top", 0},
    {2, "Left", kTwo, -100, 100, "~@Beveled Light Edge@Left", 0},
    {3, "Right", kTwo, -100, 100, "~@Beveled Light Edge@Right", 0},
    {4, "Bottom", kTwo, -100, 100, "~@Beveled Light Edge@Bottom", 0},
    {5, "All", kTwo, -100, 100, "~@Beveled Light Edge@All", 0},
    kKnobEnd,
};
// The path is joined from neighbouring string literals, so under has to be a literal: "~@Top"
// gives ~@Top@Luminance. A variable would not compile.
#define ME_KEY_COLOUR_KNOBS(name, under)                                                                          \
    const KnobDef name[] = {                                                                                       \
        {1, "Luminance", kTwo, 0, 100, under "@Luminance", 0},                                                     \
        {2, "Saturation", kTwo, 0, 100, under "@Saturation", 0},                                                   \
        {3, "Hue", kTwo, 359.99, 0, under "@Hue", 0},                                                              \
        kKnobEnd,                                                                                                  \
    }
ME_KEY_COLOUR_KNOBS(nb_me_key_prockey_bordercrop_top, "~@Top");
ME_KEY_COLOUR_KNOBS(nb_me_key_prockey_bordercrop_left, "~@Left");
ME_KEY_COLOUR_KNOBS(nb_me_key_prockey_bordercrop_right, "~@Right");
ME_KEY_COLOUR_KNOBS(nb_me_key_prockey_bordercrop_bottom, "~@Bottom");
ME_KEY_COLOUR_KNOBS(nb_me_key_prockey_bordercrop_all, "~@All");
// Belongs to the Enhanced Effect page, where ~ stands for that page's path. It is defined here
// because the macro ends on the next line.
ME_KEY_COLOUR_KNOBS(nb_me_key_prockey_enhancedeffect_bordercolor, "~@Border Color");
#undef ME_KEY_COLOUR_KNOBS

// Grey-out conditions in the form path#value: a button is grey while the item has that value. In
// kNotColorEdge the ! turns this round, so the button is grey for any mode except Beveled Color
// Edge.
constexpr const char *kResizerOff = "~3@Resizer#false";
constexpr const char *kBorderOff = "~@Border#false";
constexpr const char *kNotColorEdge = "~@Border Mode#!Beveled Color Edge";
} // namespace

// The Color Adjust buttons only assign knobs, so their first slot is null and the conditions start
// in the second. Filling the first slot with a condition would make it the button's own command.
// On this page Resizer has id 17, while the other pages use 16.
const ButtonDef bt_me_key_prockey_bordercrop[] = {
    bt(17, "Resizer", nullptr, BT_TOGGLE, {{"~3@Resizer#*", "~3@Rotation#"}}, 105),
    bt(18, "Crop", nullptr, BT_TOGGLE, {{"~@Crop#*"}}, 106),
    bt(19, "Edge\nSoft", nullptr, BT_TOGGLE, {{"~@Edge Soft#*"}}, knobs(nb_me_key_prockey_bordercrop_edgesoft)),
    bt(21, "Resizer\nProcess", "@Resizer Effect", BT_JMP, {{"#+11150003"}}),
    bt(22, "Enhanced\nEffect", "@Resizer Effect", BT_JMP, {{"#+11150004"}}),
    bt(33, "Border", nullptr, BT_TOGGLE, {{"~@Border#*", kResizerOff, "~@Border Mode#"}}, 107),
    bt(34, "Flat Color", "Border Mode", BT_SELECTOR, {{"~@Border Mode#Flat Color", kResizerOff, kBorderOff}},
       knobs(nb_me_key_prockey_bordercrop_flatcolor)),
    bt(35, "Beveled\nLight Edge", "Border Mode", BT_SELECTOR,
       {{"~@Border Mode#Beveled Light Edge", kResizerOff, kBorderOff}}, knobs(nb_me_key_prockey_bordercrop_beveled)),
    bt(36, "Beveled\nColor Edge", "Border Mode", BT_SELECTOR,
       {{"~@Border Mode#Beveled Color Edge", kResizerOff, kBorderOff}}),
    bt(37, "Border\nSoft", nullptr, BT_TOGGLE, {{"~@Border Soft#*", kResizerOff, kBorderOff, "~@Border Mode#"}}, 108),
    bt(49, "Top", "Color Adjust", BT_KNOB_ASSIGN, {{nullptr, kResizerOff, kBorderOff, kNotColorEdge}},
       knobs(nb_me_key_prockey_bordercrop_top)),
    bt(50, "Left", "Color Adjust", BT_KNOB_ASSIGN, {{nullptr, kResizerOff, kBorderOff, kNotColorEdge}},
       knobs(nb_me_key_prockey_bordercrop_left)),
    bt(51, "Right", "Color Adjust", BT_KNOB_ASSIGN, {{nullptr, kResizerOff, kBorderOff, kNotColorEdge}},
       knobs(nb_me_key_prockey_bordercrop_right)),
    bt(52, "Bottom", "Color Adjust", BT_KNOB_ASSIGN, {{nullptr, kResizerOff, kBorderOff, kNotColorEdge}},
       knobs(nb_me_key_prockey_bordercrop_bottom)),
    bt(53, "All", "Color Adjust", BT_KNOB_ASSIGN, {{nullptr, kResizerOff, kBorderOff, kNotColorEdge}},
       knobs(nb_me_key_prockey_bordercrop_all)),
    {},
};

namespace {

int pc_me_key_prockey_bordercrop_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg != MSG_COMMAND || !ax || !bx || aspect_changed())
        return 0;
    const char *path = MsgText(ax), *value = MsgText(bx);
    // The first button is 0, as this page has no Dual Rszr Effect; the second is this page's
    // Resizer.
    partner_tly(path, value, 0, 17);
    if (prockey_set_grayout(path, value) != 1)
        return 0;
    // Without Resizer, Crop is grey on all models. On the smaller model Mosaic alone is enough to
    // grey it, on the others Mosaic does so only in Video/Key mode. Defocus needs Video/Key mode
    // on both. With resizer and mosaic at 1 and the rest 0, Crop is grey on the smaller model and
    // open on the others.
    bool crop_grey = smaller_model() ? (!resizer || mosaic || (defocus && video_key))
                                     : (!resizer || (mosaic && video_key) || (defocus && video_key));
    BT_SetDisable(18, crop_grey);
    // Edge Soft follows what button 18 reports, so it has to be worked out after the line above.
    BT_SetDisable(19, BT_GetVisible(18) != 0 || BT_GetStatus(18) == 2);
    return 0;
}

} // namespace

// Creation goes through enhanced_items_create because the Crop rule needs Mosaic, Defocus and
// Defocus Mode, and this page has no buttons that subscribe them.
const PageProcDef pc_me_key_prockey_bordercrop = {pc_me_key_prockey_bordercrop_proc, enhanced_items_create};

// ---- Enhanced Effect page 1115.4

namespace {
const KnobDef nb_me_key_prockey_enhancedeffect_widekeyborder[] = {
    {1, "H", kTwo, 0, 100, "~@Wide Key Border@H", 0},
    {2, "V", kTwo, 0, 100, "~@Wide Key Border@V", 0},
    {3, "All", kTwo, 0, 100, "~@Wide Key Border@All", 0},
    {4, "Soft", kTwo, 0, 100, "~@Wide Key Border@Soft", 0},
    {5, "Density", kTwo, 0, 100, "~@Wide Key Border@Density", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_prockey_enhancedeffect_edgeenhance[] = {
    {1, "H", kTwo, 0, 100, "~@Edge Enhance@H", 0},
    {2, "V", kTwo, 0, 100, "~@Edge Enhance@V", 0},
    {3, "All", kTwo, 0, 100, "~@Edge Enhance@All", 0},
    kKnobEnd,
};
// Relief has no values of its own: these knobs write to the Mosaic branch. Its button has Mosaic
// off as a grey-out condition, so the set goes with a mosaic that is on.
const KnobDef nb_me_key_prockey_enhancedeffect_relief[] = {
    {1, "Size", kTwo, 0, 100, "~@Mosaic@Size", 0},
    {2, "Aspect", kTwo, -100, 100, "~@Mosaic@Aspect", 0},
    {3, "Gain", kTwo, 0, 100, "~@Mosaic@Gain", 0},
    {4, "Angle", kTwo, -8, 8, "~@Mosaic@Angle", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_prockey_enhancedeffect_defocus[] = {
    {1, "H", kTwo, 0, 100, "~@Defocus@H", 0},
    {2, "V", kTwo, 0, 100, "~@Defocus@V", 0},
    {3, "All", kTwo, 0, 100, "~@Defocus@All", 0},
    kKnobEnd,
};
constexpr const char *kCombineOff = "~3@Rszr Combine#false";
} // namespace

// Wide Key Border and Drop Shadow need both Resizer and Rszr Combine. Outline and Border Color
// also need Wide Key Border, and their extra condition says so. Buttons 49 to 53 are governed by
// enhanced_apply as well, which refers to them by id.
const ButtonDef bt_me_key_prockey_enhancedeffect[] = {
    bt_at(16, 1, 1, "Resizer", nullptr, BT_TOGGLE, {{"~3@Resizer#*", "~3@Rotation#"}}, 105),
    bt(18, "Dual Rszr\nEffect", nullptr, BT_TOGGLE, {{"~3@Rszr Combine#*"}}),
    bt(19, "Wide Key\nBorder", nullptr, BT_TOGGLE, {{"~@Wide Key Border#*", kResizerOff, kCombineOff}},
       knobs(nb_me_key_prockey_enhancedeffect_widekeyborder)),
    bt(20, "Outline", nullptr, BT_TOGGLE, {{"~@Outline#*", kResizerOff, kCombineOff, "~@Wide Key Border#false"}}),
    bt(21, "Border\nColor", nullptr, BT_KNOB_ASSIGN, {{nullptr, kResizerOff, kCombineOff, "~@Wide Key Border#false"}},
       knobs(nb_me_key_prockey_enhancedeffect_bordercolor)),
    bt(22, "Drop\nShadow", nullptr, BT_TOGGLE, {{"~@Drop Shadow#*", kResizerOff, kCombineOff}}, 109),
    bt(33, "Edge\nEnhance", nullptr, BT_TOGGLE, {{"~@Edge Enhance#*", kResizerOff}},
       knobs(nb_me_key_prockey_enhancedeffect_edgeenhance)),
    bt(34, "Mosaic", nullptr, BT_TOGGLE, {{"~@Mosaic#*", kResizerOff, "~@Relief#"}}, 110),
    bt(35, "Relief", nullptr, BT_TOGGLE, {{"~@Relief#*", kResizerOff, "~@Mosaic#false"}},
       knobs(nb_me_key_prockey_enhancedeffect_relief)),
    bt(37, "Border/\nCrop", "@Resizer Effect", BT_JMP, {{"#+11150002"}}),
    bt(38, "Resizer\nProcess", "@Resizer Effect", BT_JMP, {{"#+11150003"}}),
    bt(49, "Defocus", nullptr, BT_TOGGLE, {{"~@Defocus#*", kResizerOff}}, knobs(nb_me_key_prockey_enhancedeffect_defocus)),
    bt(50, "Clean\nDefocus", nullptr, BT_TOGGLE, {{"~@Clean Defocus#*", kResizerOff, "~@Defocus#false"}}),
    bt(51, "Video/Key", "Mosaic/Defocus Mode", BT_SELECTOR, {{"~@Defocus Mode#Video/Key"}}),
    bt(52, "Video", "Mosaic/Defocus Mode", BT_SELECTOR, {{"~@Defocus Mode#Video"}}),
    bt(53, "Mask", nullptr, BT_TOGGLE, {{"~3@Mask@Mask#*"}}, 111),
    bt(54, "Mask Menu", nullptr, BT_JMP, {{"#+11150005"}}),
    {},
};

namespace {

int pc_me_key_prockey_enhancedeffect_create(int on)
{
    // The items are not added here because the buttons on this page already name Mosaic, Defocus
    // and Defocus Mode. The same false applies on closing, so no remove is sent for them either.
    int r = enhanced_create(on, false);
    if (!on)
        return r;
    if (smaller_model()) {
        for (int id : {18, 19, 20, 21, 22, 33, 35, 53, 54})
            BT_SetCutoff(id, 1);
        // Mosaic does not count for these two buttons on the smaller model, so their group is
        // named after Defocus alone.
        BT_SetGroup(51, "Defocus Mode");
        BT_SetGroup(52, "Defocus Mode");
        // Fills now_rotation for this key before the first notification; otherwise derive_grayout
        // would use the value of the page opened before.
        prockey_rotation_info();
    }
    return 0;
}

int pc_me_key_prockey_enhancedeffect_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg == MSG_TICK) {
        if (GL_ResizerTly_Rotation_up == 1) {
            // The order counts: now_rotation is refreshed, the flags are derived from it, and then
            // the buttons are set from the flags.
            prockey_rotation_info();
            derive_grayout();
            enhanced_apply();
            GL_ResizerTly_Rotation_up = 0;
        }
    } else if (msg == MSG_COMMAND && ax && bx && !aspect_changed()) {
        const char *path = MsgText(ax), *value = MsgText(bx);
        // The partner's lines and this key's own lines can both set Resizer and Dual Rszr Effect
        // related state, but each function ignores paths that are not its own, so every line can
        // be offered to both.
        partner_tly(path, value, 18, 16);
        if (prockey_set_grayout(path, value) == 1)
            enhanced_apply();
    }
    return 0;
}

} // namespace

const PageProcDef pc_me_key_prockey_enhancedeffect = {pc_me_key_prockey_enhancedeffect_proc,
                                                      pc_me_key_prockey_enhancedeffect_create};

// ---- Mask page 1115.5

namespace {
// Angle and Speed both use knob 1 and both belong to Box/Circle, so the two mask shapes share one
// angle and one speed.
const KnobDef nb_me_key_prockey_mask_angle[] = {
    {1, "Angle", kTwo, -8, 8, "~3@Mask@Box/Circle@Angle", 0},
    kKnobEnd,
};
const KnobDef nb_me_key_prockey_mask_speed[] = {
    {1, "Speed", kTwo, -100, 100, "~3@Mask@Box/Circle@Speed", 0},
    kKnobEnd,
};
} // namespace

// Rotation is a single on/off item. Angle selects its false state, and Speed toggles it, so the
// mask either rests at an angle or turns at a speed. Box and Circle use the same numbered knob
// set, 111, which the Mask button of the Enhanced Effect page uses too.
const ButtonDef bt_me_key_prockey_mask[] = {
    bt_at(16, 1, 1, "Resizer", nullptr, BT_TOGGLE, {{"~3@Resizer#*"}}, 105),
    bt(18, "Dual Rszr\nEffect", nullptr, BT_TOGGLE, {{"~3@Rszr Combine#*"}}),
    bt(33, "Mask", nullptr, BT_TOGGLE, {{"~@Mask#*"}}),
    bt(34, "Box", "Mask Source", BT_SELECTOR, {{"~@Mask Source#Box"}}, 111),
    bt(35, "Circle", "Mask Source", BT_SELECTOR, {{"~@Mask Source#Circle"}}, 111),
    bt(36, "Mask\nInvert", nullptr, BT_TOGGLE, {{"~@Invert#*"}}),
    bt(51, "Angle", "Rotation", BT_SELECTOR, {{"~@Rotation#false"}}, knobs(nb_me_key_prockey_mask_angle)),
    bt(52, "Speed", "Rotation", BT_TOGGLE, {{"~@Rotation#*"}}, knobs(nb_me_key_prockey_mask_speed)),
    {},
};

namespace {

int pc_me_key_prockey_mask_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg != MSG_COMMAND || !ax || !bx || aspect_changed())
        return 0;
    const char *path = MsgText(ax), *value = MsgText(bx);
    partner_tly(path, value, 18, 16);
    // Any other line leaves the buttons alone, as none of the flags has changed.
    if (prockey_set_grayout(path, value) != 1)
        return 0;
    // The Mask switch needs only the general condition. The shape, invert and rotation buttons
    // also need the mask to be on: with mask_grayout at 0 and mask at 0, button 33 is open and the
    // others are grey.
    BT_SetDisable(33, mask_grayout);
    for (int id : {34, 35, 36, 51, 52})
        BT_SetDisable(id, mask_grayout || !mask);
    return 0;
}

} // namespace

// Subscribes the three enhanced-effect items as the Border/Crop page does, since mask_grayout
// depends on them and this page shows none of them.
const PageProcDef pc_me_key_prockey_mask = {pc_me_key_prockey_mask_proc, enhanced_items_create};

// ---- for tests

MeKeyProckeyView me_key_prockey_view()
{
    MeKeyProckeyView v{};
    // The size is taken from the view's field, so that field must not be larger than the array it
    // is copied from. The same holds for mon_out below.
    std::memcpy(v.vqe, Prockey_VQE, sizeof v.vqe);
    v.override_ = Prockey_Override;
    v.monitor = Prockey_Monitor;
    v.monitor_set = Prockey_MonitorSet;
    std::memcpy(v.mon_out, Prockey_MonOut, sizeof v.mon_out);
    v.resizer_cmd = Resizer_Cmd;
    v.combine_cmd = Cmbine_Cmd;
    v.is_resizer = Is_Resizer;
    v.is_combine = Is_Combine;
    v.resizer = resizer, v.mosaic = mosaic, v.defocus = defocus, v.video_key = video_key;
    v.dual_rszr_effect = dual_rszr_effect, v.mask = mask;
    v.mosaiz_defocus_mode_grayout = mosaiz_defocus_mode_grayout;
    v.mask_grayout = mask_grayout;
    return v;
}

void me_key_prockey_reset()
{
    // Clears the state of all these pages and the rotation table of all sixteen keys. No commands
    // are sent, so subscriptions are not removed. EnhancedPrefix keeps its text, which the next
    // creation with items writes anew.
    std::memset(Prockey_VQE, 0, sizeof Prockey_VQE);
    std::memset(Prockey_MonOut, 0, sizeof Prockey_MonOut);
    Prockey_Override = Prockey_Monitor = Prockey_MonitorSet = 0;
    Resizer_Cmd[0] = Cmbine_Cmd[0] = 0;
    Is_Resizer = Is_Combine = 0;
    resizer = mosaic = defocus = video_key = dual_rszr_effect = mask = 0;
    mosaiz_defocus_mode_grayout = mask_grayout = 0;
    std::memset(Old_SYS_RefSwrScreenAspect, 0, sizeof Old_SYS_RefSwrScreenAspect);
    std::memset(GL_ProcKeyRotationEnable, 0, sizeof GL_ProcKeyRotationEnable);
    std::memset(GL_ProcKeyRotationInfo, 0, sizeof GL_ProcKeyRotationInfo);
    GL_ResizerTly_Rotation_up = now_rotation = 0;
}
