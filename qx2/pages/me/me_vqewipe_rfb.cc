// The Remove From Begin sub-pages: per channel of the current VQE wipe
// pattern, how the crop comes in (Cut, Last 5%, Linear) and, while it comes
// in over the last 5%, how it is released (Last 30%, Last 5%, Off). One
// set hangs under the bank Modify page, the other under a key's VQE Wipe
// Adjust page; both rewrite their parent's channel state, which the parent
// rebuilds from its pattern reply when it is shown again.
#include "qx2/pages/me/me_vqewipe_pages.h"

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

// A press reaches proc() as LMSG_BTNSEL with the LOCAL path and the value after "#"; item_sel()
// then sends it per channel. The closing empty entry ends the table.
#define ME_VQEWIPE_RFB_KEYS                                                                                       \
    bt(17, "Cut", "Crop Transition", BT_SELECTOR, {{"LOCAL@Crop Trans#Cut"}}),                                    \
        bt(18, "Last 5%", "Crop Transition", BT_SELECTOR, {{"LOCAL@Crop Trans#Last 5p"}}),                        \
        bt(19, "Linear", "Crop Transition", BT_SELECTOR, {{"LOCAL@Crop Trans#Linear"}}),                          \
        bt(20, "Last 30%", "Release Transition", BT_SELECTOR, {{"LOCAL@Crop After Trans#Last 30p"}}),             \
        bt(21, "Last 5%", "Release Transition", BT_SELECTOR, {{"LOCAL@Crop After Trans#Last 5p"}}),               \
        bt(22, "Off", "Release Transition", BT_SELECTOR, {{"LOCAL@Crop After Trans#Off"}}), {}

const ButtonDef bt_me_vqewipe_modify_removefrombigin[] = {ME_VQEWIPE_RFB_KEYS};
const ButtonDef bt_me_key_trans_vqewipeadj_removefrombigin[] = {ME_VQEWIPE_RFB_KEYS};

namespace {

// What tells the two sets apart.
struct Rfb {
    const char *who;
    vqe_wipe::Channels (*state)();
    const char *items; // "%s" prefix, "%s" Crop Trans or Crop After Trans, "%d" channel
    const char *pattern;
    // Counts the "@" parts of items with the prefix filled in. The key prefix is itself two parts,
    // bank and key, which makes 7 against the bank set's 6.
    int parts; // path components of an item notification
    bool bank; // the bank pages: lock-out, sub enable, the model without Last 5% release
};
const Rfb kBank = {"pc_me_vqewipe_modify_removefrombigin", me_vqewipe_modify_channels,
                   "%s@VQE Wipe@Modify@Remove From Begin@%s@%d", "%s@VQE Wipe@Pattern Select@Pattern", 6, true};
const Rfb kKey = {"pc_me_key_trans_vqewipead_removefrombigin", me_key_vqewipead_channels,
                  "%s@Transition@VQE Wipe Adjust@Remove From Begin@%s@%d",
                  "%s@Transition@VQE Wipe Adjust@Pattern Select@Pattern", 7, false};
// The index is the item argument of item_line, item_tly and item_sel: 0 for the crop, 1 for the
// release.
const char *const Item[2] = {"Crop Trans", "Crop After Trans"};

void grey(std::initializer_list<int> ids, int flag)
{
    for (int id : ids)
        BT_SetDisable(id, flag);
}
// The bank pages of the switcher model 1 offer no Last 5% release.
void model_cut(const Rfb &r)
{
    if (r.bank && SYS_RefSwrType == 1)
        BT_SetCutoff(21, 1);
}

// Without a value the line is the bare path, as add and remove use it; with one it is appended
// after "#", as in "put ...@Crop Trans@2#Linear". The snprintf arguments must keep the order of
// the placeholders in Rfb::items.
void item_line(const Rfb &r, const char *verb, int item, int ch, const char *value = nullptr)
{
    char path[160];
    std::snprintf(path, sizeof path, r.items, r.state().reg, Item[item], ch);
    if (value)
        Net_SendCommandFormat("%s %s#%s", verb, path, value);
    else
        Net_SendCommandFormat("%s %s", verb, path);
}

void pattern_line(const Rfb &r, const char *verb)
{
    char path[160];
    std::snprintf(path, sizeof path, r.pattern, r.state().reg);
    Net_SendCommandFormat("%s %s", verb, path);
}

// rfb_pattern_tly, vqewipead_removefrombigin_pattern_tly
void pattern_tly(const Rfb &r, const char *value)
{
    // A locked-out bank page keeps the keys grey as its create function left them, so the pattern
    // must not enable them here.
    if (r.bank && vqe_wipe::locked_out())
        return;
    if (!std::strcmp(value, "1701") || !std::strcmp(value, "1702")) {
        grey({17, 18, 19, 20, 21, 22}, 1);
        model_cut(r);
        return;
    }
    // Keys 17 to 19 open at once; 20 to 22 wait for the crop value in item_tly, since it decides
    // whether a release applies.
    grey({17, 18, 19}, 0);
    int channels = vqe_wipe::pattern_channels(value);
    if (channels == 0) {
        Log_Output(3, LOGMOD_PAGES, "%s: pattern [%.32s] names no channels\n", r.who, value);
        return;
    }
    vqe_wipe::Channels s = r.state();
    *s.ptn = channels;
    // A two-channel pattern gives 1, 1, 0, 0: its channels start out selected together, and
    // channel index 0 becomes the one whose values are shown.
    for (int i = 0; i < 4; i++)
        s.chsel[i] = i < channels;
    *s.ch = 0;
    // Channels count from 1 in the lines but from 0 in chsel and ch.
    for (int c = 1; c <= channels; c++) {
        item_line(r, "add", 0, c);
        item_line(r, "add", 1, c);
    }
}

// removefrombigin_croptrans_tly, removefrombigin_cropaftertrans_tly and
// the key pages' twins
void item_tly(const Rfb &r, int item, const char *path, const char *value)
{
    if (item == 0 && r.bank && vqe_wipe::locked_out())
        return;
    // Exactly so many components, the channel the last.
    int parts = 1;
    for (const char *p = path; *p; p++)
        parts += *p == '@';
    if (parts != r.parts) {
        Log_Output(3, LOGMOD_PAGES, "%s: path [%.64s] is not %d parts\n", r.who, path, r.parts);
        return;
    }
    int c = vqe_wipe::channel_of(r.who, path, r.parts, r.parts - 1);
    // Both items of each channel are subscribed, but the lamps show one channel, so values of the
    // others are dropped. c counts from 1, *ch from 0.
    if (c < 0 || c - 1 != *r.state().ch)
        return;
    vqe_wipe::lamp(item == 0 ? "LOCAL@Crop Trans" : "LOCAL@Crop After Trans", value);
    // The release value changes lamps alone; the crop value also decides on keys 20 to 22.
    if (item != 0)
        return;
    // "Last 5p" makes strcmp give 0 and so enables the release keys; "Cut" or "Linear" greys them.
    grey({20, 21, 22}, std::strcmp(value, "Last 5p") ? 1 : 0);
    model_cut(r);
}

// rfb_subenable_tly
void subenable_tly(const Rfb &r, const char *value)
{
    if (!r.bank || isNowPageME(0) != 2)
        return;
    // Enabling asks for the pattern again, so pattern_tly works out the right keys afresh instead
    // of simply ungreying the six.
    if (value[0] == 't')
        pattern_line(r, "read");
    else
        grey({17, 18, 19, 20, 21, 22}, 1);
    model_cut(r);
}

// A key: its value to the selected channels.
void item_sel(const Rfb &r, int item, const char *value)
{
    vqe_wipe::Channels s = r.state();
    // With chsel 1, 1, 0 a press of Linear sends two put lines, for channels 1 and 2. With none
    // selected nothing is sent.
    for (int i = 0; i < 3; i++)
        if (s.chsel[i])
            item_line(r, "put", item, i + 1, value);
}

int proc(const Rfb &r, int msg, intptr_t ax, intptr_t bx)
{
    if (!ax || !bx)
        return 0;
    const char *path = MsgText(ax), *value = MsgText(bx);
    if (msg == MSG_COMMAND) {
        // The two searches cannot be confused: "@Crop After Trans" does not contain "@Crop Trans".
        if (std::strstr(path, "@Crop Trans"))
            item_tly(r, 0, path, value);
        else if (std::strstr(path, "@Crop After Trans"))
            item_tly(r, 1, path, value);
        else if (std::strstr(path, "Pattern Select@Pattern"))
            pattern_tly(r, value);
        else if (std::strstr(path, "VQE Wipe Sub Enable"))
            subenable_tly(r, value);
    } else if (msg == LMSG_BTNSEL) {
        if (!std::strcmp(path, "LOCAL@Crop Trans"))
            item_sel(r, 0, value);
        else if (!std::strcmp(path, "LOCAL@Crop After Trans"))
            item_sel(r, 1, value);
    }
    return 0;
}

// *s.ptn, set by pattern_tly, says how many channels to unsubscribe, and the prefix in s.reg must
// still be the one used for the add lines. Returns 1, which the create functions pass on.
int leave(const Rfb &r)
{
    pattern_line(r, "remove");
    vqe_wipe::Channels s = r.state();
    for (int c = 1; c <= *s.ptn; c++) {
        item_line(r, "remove", 0, c);
        item_line(r, "remove", 1, c);
    }
    return 1;
}

} // namespace

int pc_me_vqewipe_modify_removefrombigin_create(int on)
{
    if (!on)
        return leave(kBank);
    vqe_wipe::Channels s = kBank.state();
    // pattern_line reads the prefix back through the state, so it has to be stored before the add
    // line.
    vqe_wipe::bank_prefix(s.reg, s.reg_size);
    if (vqe_wipe::locked_out())
        grey({17, 18, 19, 20, 21, 22}, 1);
    if (!SYS_FmemV6) {
        BT_SetCutoff(21, 1);
        BT_SetPosition(22, 504, 272, 588, 337);
    }
    pattern_line(kBank, "add");
    return 0;
}

int pc_me_vqewipe_modify_removefrombigin_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return proc(kBank, msg, ax, bx);
}

int pc_me_key_trans_vqewipead_removefrombigin_create(int on)
{
    if (!on)
        return leave(kKey);
    vqe_wipe::Channels s = kKey.state();
    const char *bank = GL_NowTree && GL_NowTree[0] ? GL_NowTree[0] : "";
    // GL_NowTree[1] is read only when entry 0 is there; a missing bank or key becomes an empty
    // string.
    const char *key = GL_NowTree && GL_NowTree[0] && GL_NowTree[1] ? GL_NowTree[1] : "";
    // At most 11 + 1 + 11 characters and the terminator, 24 bytes, go into the prefix.
    std::snprintf(s.reg, s.reg_size, "%.11s@%.11s", bank, key);
    pattern_line(kKey, "add");
    return 0;
}

int pc_me_key_trans_vqewipead_removefrombigin_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return proc(kKey, msg, ax, bx);
}

const PageProcDef pc_me_vqewipe_modify_removefrombigin = {pc_me_vqewipe_modify_removefrombigin_proc,
                                                          pc_me_vqewipe_modify_removefrombigin_create};
const PageProcDef pc_me_key_trans_vqewipead_removefrombigin = {pc_me_key_trans_vqewipead_removefrombigin_proc,
                                                               pc_me_key_trans_vqewipead_removefrombigin_create};
