// Key Frame, VQE User PGM (6114.0): the transition mode of the user program
// that the first selected effects-processor channel runs in its key frames.
// The page follows the key-frame region status: every change of a region's
// status or of the selection builds it again.
#include "qx2/objects/kf.h"
#include "qx2/pages/keyframe/keyframe.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

// Finds the program number run by the first selected VQE region, asks for notifications of its
// transition mode and sends the mode the user touches. The numbers 101 to 199 count as
// single-channel and 201 to 299 as dual-channel, which decides the buttons that can be used.
// Opening the page sets kf_ptn and kf_ch, on which both the notification and the touch handler
// depend; with kf_ptn at 0 both refuse to act.
int kf_ptn = 0, kf_ch = 0, RegSingle = 0, RegDual = 0;

namespace {

// V is the mode number that a touch hands to kf_transmode_sel.
#define KF_TRANSMODE(ID, CAP, X, Y, V)                                                                         \
    {.id = ID, .caption = CAP, .group = "Transition Mode", .type = BT_SELECTOR, .x1 = X, .y1 = Y, .x2 = X + 84, \
     .y2 = Y + 65, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,             \
     .command = {"LOCAL@Key Frame@VQE User PGM@Transition Mode#" V}}

constexpr const char *kModePath = "Key Frame@VQE User PGM@Transition Mode";
// The notification path: the item, "@" and the pattern number.
constexpr const char *kModePrefix = "Key Frame@VQE User PGM@Transition Mode@";
constexpr size_t kModePrefixLen = 39;
// Keeps the length in step with the text, since path + kModePrefixLen must point at the pattern
// number.
static_assert(sizeof "Key Frame@VQE User PGM@Transition Mode@" - 1 == kModePrefixLen);

// The first key-frame region of the channels VQE1 to VQE8.
constexpr int kFirstVqeRegion = 12;

void disable_all(int disable)
{
    for (int id : {17, 18, 19, 20, 33, 34, 35, 36})
        BT_SetDisable(id, disable);
}

} // namespace

const ButtonDef bt_keyframe_vqeuserpgm[] = {
    KF_TRANSMODE(17, "Single", 112, 272, "0"),
    KF_TRANSMODE(18, "Flip\nTumble", 210, 272, "8"),
    KF_TRANSMODE(19, "Dual", 308, 272, "1"),
    KF_TRANSMODE(20, "P In P", 406, 272, "4"),
    KF_TRANSMODE(33, "Compress", 112, 360, "3"),
    KF_TRANSMODE(34, "Frame I/O", 210, 360, "2"),
    KF_TRANSMODE(35, "Frame I/O\nH", 308, 360, "6"),
    KF_TRANSMODE(36, "Frame I/O\nV", 406, 360, "7"),
    {},
};

int pc_keyframe_vqeuserpgm_create(int flag)
{
    if (!flag) {
        // A kf_ptn of 0 means that no notification was asked for, so there is none to remove.
        if (kf_ptn)
            Net_SendCommandFormat("remove %s@%d", kModePath, kf_ptn);
        return 1;
    }
    kf_ptn = 0;
    RegSingle = RegDual = 0;
    for (int i = kFirstVqeRegion; i < kFirstVqeRegion + 8; i++) {
        const KFRegion *r = KF_GetRegionStatus(i);
        if (!r || !r->selected)
            continue;
        int ch = 0;
        if (r->effect >= 101 && r->effect <= 199) {
            RegSingle = 1;
            ch = 1;
        } else if (r->effect >= 201 && r->effect <= 299) {
            RegDual = 1;
            ch = 2;
        }
        // The first match wins, but later regions still set their flag. With 205 on VQE1 and 110
        // on VQE3, kf_ptn is 205, kf_ch is 2 and both flags are set.
        if (ch && !kf_ptn) {
            kf_ch = ch;
            kf_ptn = r->effect;
        }
    }
    if (RegDual) {
        for (int id : {17, 18, 33, 35, 36})
            BT_SetDisable(id, 1);
        for (int id : {19, 20, 34})
            BT_SetDisable(id, 0);
    }
    // Runs after the dual step on purpose: with both kinds selected it enables again what that
    // step disabled, and "Dual" stays enabled too.
    if (RegSingle) {
        for (int id : {17, 18, 20, 33, 34, 35, 36})
            BT_SetDisable(id, 0);
        if (!RegDual)
            BT_SetDisable(19, 1);
    }
    if (!RegSingle && !RegDual)
        disable_all(1);
    if (kf_ptn)
        Net_SendCommandFormat("add %s@%d", kModePath, kf_ptn);
    return 0;
}

int kf_transmode_tly(const char *path, const char *value)
{
    if (!path || !value || std::strncmp(path, kModePrefix, kModePrefixLen) != 0)
        return -1;
    // Drops a notification for another pattern, such as one left from an earlier selection.
    if (kf_decimal(path + kModePrefixLen) != kf_ptn || !kf_ptn)
        return -1;
    int mode = kf_decimal(value);
    if (mode < 0 || mode > 8)
        return -1;
    // Modes 4 and 5 share the "P In P" button, whose value is 4. A reported 5 is turned into 4 to
    // light it.
    if (mode == 5)
        mode = 4;
    char line[96];
    std::snprintf(line, sizeof line, "LOCAL@%s#%d", kModePath, mode);
    SendDummyTally(line);
    return 0;
}

int kf_transmode_sel(const char *value)
{
    int mode = kf_decimal(value);
    if (mode < 0 || mode > 8 || !kf_ptn)
        return -1;
    // The way back: "P In P" on a single-channel program is sent as 5, on a dual-channel one as 4.
    if (kf_ch == 1 && mode == 4)
        mode = 5;
    Net_SendCommandFormat("put %s@%d#%d", kModePath, kf_ptn, mode);
    return 0;
}

int pc_keyframe_vqeuserpgm_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        // Leaves out the LOCAL paths, which carry button states and not reports from the panel.
        if (ax && bx && std::strstr(MsgText(ax), "VQE User PGM@Transition Mode") && !std::strstr(MsgText(ax), "LOCAL"))
            kf_transmode_tly(MsgText(ax), MsgText(bx));
        break;
    case LMSG_BTNSEL:
        if (ax && bx && std::strstr(MsgText(ax), "VQE User PGM@Transition Mode"))
            kf_transmode_sel(MsgText(bx));
        break;
    case LMSG_REGIONSTATUS:
    // Asks for the page to be created again, because the selection decides the pattern, the
    // notification path and the enabled buttons.
    case LMSG_REGSELCHANGE: GL_CreatePage = 0x61140000; break;
    default: break;
    }
    return 0;
}

const PageProcDef pc_keyframe_vqeuserpgm = {pc_keyframe_vqeuserpgm_proc, pc_keyframe_vqeuserpgm_create};
