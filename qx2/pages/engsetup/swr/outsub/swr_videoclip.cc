// Video Clip page (7333.2): the white, dark and chroma clip levels of the
// 48 switcher outputs. The list shows every output; the page subscribes to
// the three levels of the output it works on and offers the level knobs
// unless the page is locked or the output is on link B.
#include "qx2/pages/engsetup/swr/outsub/swr_outsub_local.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace swroutsub {

// Holds the levels of all outputs in a table but keeps at most one output subscribed. Opening the
// page reads the list and every output's levels once; selecting a row then moves the subscription
// and may swap the knob set. An arriving level goes into the table and the list, and onto its knob
// if the row is selected. A turned level knob sends a put command and leaves the table alone until
// the level is reported. The Default button is updated on the tick after a selection or list
// message.
OutClipRow OutClip[48];
// 1 while the knob set with the level knobs is built, 0 while the one without them is. Level knob
// messages are acted on only at 1, so change this together with the knob set.
int OutClip_Type = 0;
// The output last chosen (1-48), recorded even when its levels are not subscribed to.
int OutClip_AddedPort = 1;
// The output whose three levels are subscribed to, 0 for none; it tells drop_subscription what to
// remove.
int OutClip_Subscribed = 0;
int OutClipButtonsRedraw = 0;

void VideoClip_Reset()
{
    std::memset(OutClip, 0, sizeof OutClip);
    OutClip_Type = 0;
    OutClip_AddedPort = 1;
    OutClip_Subscribed = 0;
    OutClipButtonsRedraw = 0;
}

} // namespace swroutsub

namespace {

using namespace swroutsub;

constexpr const char *kPath = "Engineering Setup@Switcher@Output@Video Clip";
constexpr const char *kPrefix = "Engineering Setup@Switcher@Output@Video Clip@";
constexpr const char *kLevel[3] = {"White Clip", "Dark Clip", "Chroma Clip"};

// The list cursor row, 0 when the list has none.
int cursor_row()
{
    int r = LS_GetNowLine(1);
    return r >= 0 && r <= 47 ? r : 0;
}

void show_row(int r)
{
    OutClipRow &o = OutClip[r];
    LS_SetData(1, 0, r, o.number);
    LS_SetData(1, 1, r, o.name);
    LS_SetData(1, 2, r, o.white);
    LS_SetData(1, 3, r, o.dark);
    LS_SetData(1, 4, r, o.chroma);
}

// Returns a writable pointer into the table. Any item other than 0 or 1 gives the chroma text, so
// callers must keep item within 0-2.
char *level_of(int r, int item)
{
    OutClipRow &o = OutClip[r];
    return item == 0 ? o.white : item == 1 ? o.dark : o.chroma;
}

// Knobs 2-4 show the stored levels of row r (texts that are no number
// leave their knob as it is).
void show_levels(int r)
{
    for (int i = 0; i < 3; i++) {
        const char *t = level_of(r, i);
        if (IsDecimal(t))
            NB_SetDispVar(2 + i, std::atof(t));
    }
}

// One call sends three commands: "add" with port 7 ends in "@7@White Clip", "@7@Dark Clip" and
// "@7@Chroma Clip".
void send_levels(const char *verb, int port)
{
    for (const char *item : kLevel)
        Net_SendCommandFormat("%s %s@%d@%s", verb, kPath, port, item);
}

// Removes exactly the level subscriptions the page holds.
void drop_subscription()
{
    if (OutClip_Subscribed) {
        send_levels("remove", OutClip_Subscribed);
        OutClip_Subscribed = 0;
    }
}

void subscribe(int port)
{
    // The old output goes first, because OutClip_Subscribed can remember just one; overwriting it
    // early would leave three subscriptions that nothing removes.
    drop_subscription();
    send_levels("add", port);
    OutClip_Subscribed = port;
}

void build_knobs(const KnobDef *table, int port)
{
    // The assignment is released and the knobs blanked before the new set is created. Range and
    // value of knob 1 follow, as they apply to the new set.
    BT_SetKnobAssign(-1);
    NB_CreateBlank();
    NB_Create(table, MsgArg(""));
    NB_SetMinMax(1, 1, 48);
    NB_SetVar(1, port);
}

// The selection of row r (0-47), from the list or from knob 1.
void outclip_listsel(int r, bool from_knob)
{
    const int port = r + 1;
    const int locked = SwrSetup_IsLocked();
    // When knob 1 made the selection it already shows the number.
    if (!from_knob)
        NB_SetVar(1, port);
    if (LinkBMode() || SYS_TargetSwrType == 256) {
        // Dropped before the link-B test, so the early return leaves nothing subscribed. On an
        // unlocked model 256, going from output 3 to 30 removes the levels of 3 and builds the set
        // without level knobs; going on to 4 builds the level knobs and subscribes to 4.
        drop_subscription();
        if (isLinkB_ByName(r, OutClip[r].name) || isUpper256(r)) {
            // The type test avoids a rebuild when the current set already has no level knobs.
            if (OutClip_Type == 1)
                build_knobs(nb_engsetup_switcher_output_videoclip2, port);
            OutClip_Type = 0;
            OutClip_AddedPort = port;
            return;
        }
        // A locked page never offers the level knobs.
        if (OutClip_Type == 0 && !locked) {
            build_knobs(nb_engsetup_switcher_output_videoclip, port);
            OutClip_Type = 1;
        }
        show_levels(r);
    } else {
        show_levels(r);
    }
    OutClip_AddedPort = port;
    // Reached on a locked page too: the levels are still followed in the list although their knobs
    // are not offered.
    subscribe(port);
}

void outclip_list(const char *value)
{
    char buf[1024], cut[80];
    ktr_strncpy(buf, value ? value : "", sizeof buf);
    char *f[6] = {};
    int n = SplitVars(buf, f, 6);
    int port = n == 5 ? OutputNumber(f[0], std::strlen(f[0])) : 0;
    if (n != 5 || !port) {
        Log_Output(3, LOGMOD_SWR_SETUP, "outclip_list: refused %s@List#%s", kPath, LogCut(value, cut, sizeof cut));
        return;
    }
    const int r = port - 1;
    OutClipRow &o = OutClip[r];
    StoreRowName(r, f[1], o.name, sizeof o.name);
    ktr_strncpy(o.white, f[2], sizeof o.white);
    ktr_strncpy(o.dark, f[3], sizeof o.dark);
    ktr_strncpy(o.chroma, f[4], sizeof o.chroma);
    // Only the list is redrawn here; the level knobs are left to outclip_level_tly and
    // show_levels.
    show_row(r);
}

// One level of output `port`: item 0 white, 1 dark, 2 chroma.
void outclip_level_tly(int port, int item, const char *value, const char *path)
{
    char cut[80];
    if (!IsDecimal(value)) {
        Log_Output(3, LOGMOD_SWR_SETUP, "outclip_level_tly: not a number %s#%s", path, LogCut(value, cut, sizeof cut));
        return;
    }
    const int r = port - 1;
    char *t = level_of(r, item);
    // The size of white is used for all three texts, so dark and chroma must not be smaller.
    ktr_strncpy(t, value, sizeof OutClip[r].white);
    // List column and knob share the number 2 + item: dark, item 1, is column 3 and knob 3.
    LS_SetData(1, 2 + item, r, t);
    LS_RedrawData(1);
    if (LS_IsSelected(1, r))
        NB_SetDispVar(2 + item, std::atof(t));
}

void outclip_command(const char *path, const char *value)
{
    char cut[80];
    const size_t plen = std::strlen(kPrefix);
    if (std::strncmp(path, kPrefix, plen))
        return;
    const char *rest = path + plen;
    // Tested first because this path has no further '@' and would be dropped below. The names it
    // brings can change the link-B result, hence the button update.
    if (!std::strcmp(rest, "List")) {
        outclip_list(value);
        OutClipButtonsRedraw = 1;
        return;
    }
    // The rest has the form number@level: "3@Dark Clip" gives item 1 and output 3. Unknown level
    // names are ignored silently, while a bad number is logged.
    const char *at = std::strchr(rest, '@');
    if (!at)
        return;
    int item = -1;
    for (int i = 0; i < 3; i++)
        if (!std::strcmp(at + 1, kLevel[i]))
            item = i;
    if (item < 0)
        return;
    const int port = OutputNumber(rest, static_cast<size_t>(at - rest));
    if (!port) {
        Log_Output(3, LOGMOD_SWR_SETUP, "outclip: output number refused in %s", LogCut(path, cut, sizeof cut));
        return;
    }
    outclip_level_tly(port, item, value, path);
}

// Default: disabled on model 256 for outputs 25-48 and in dual-link or 3D
// operation for outputs on link B; a locked page keeps it disabled.
void outclip_buttons()
{
    if (SwrSetup_IsLocked())
        return;
    const int r = cursor_row();
    const int is256 = SYS_TargetSwrType == 256, mode = LinkBMode();
    // Without model 256 or link-B operation no output is barred, so the button keeps its state.
    if (!is256 && !mode)
        return;
    const int off = (is256 && isUpper256(r)) || (mode && isLinkB_ByName(r, OutClip[r].name));
    BT_SetDisable(50, off);
}

void outclip_knobvar(int id, double v)
{
    const int port = cursor_row() + 1;
    if (id < 2 || id > 4)
        return;
    // Sent with two decimals: knob 3 at 54.5 on output 7 ends in "@7@Dark Clip#54.50".
    Net_SendCommandFormat("put %s@%d@%s#%.2f", kPath, port, kLevel[id - 2], v);
}

int videoclip_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        if (OutClipButtonsRedraw) {
            OutClipButtonsRedraw = 0;
            outclip_buttons();
        }
        break;
    case MSG_COMMAND:
        if (ax && bx)
            outclip_command(MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (ax == 1) {
            if (bx < 0 || bx > 47) {
                Log_Output(3, LOGMOD_SWR_SETUP, "videoclip: list row %ld refused", static_cast<long>(bx));
                break;
            }
            outclip_listsel(static_cast<int>(bx), false);
            OutClipButtonsRedraw = 1;
        }
        break;
    case LMSG_BTNSEL:
        if (ax && !std::strcmp(MsgText(ax), "LOCAL@Engineering Setup@Switcher@Output@Video Clip@Default"))
            Net_SendCommandFormat("put %s@%d@Default#true", kPath, cursor_row() + 1);
        break;
    case LMSG_KNOBVAR:
        if (ax == 1) {
            if (bx < 1 || bx > 48) {
                Log_Output(3, LOGMOD_SWR_SETUP, "videoclip: Output No %ld refused", static_cast<long>(bx));
                break;
            }
            const int r = static_cast<int>(bx) - 1;
            LS_SetNowLine(1, r);
            outclip_listsel(r, true);
            OutClipButtonsRedraw = 1;
        }
        break;
    case LMSG_KNOBFVAR:
        // For this message bx carries the address of a double, hence the null test before it is
        // read. The type test keeps level changes from being sent while the level knobs are not
        // offered.
        if (ax >= 2 && ax <= 4 && bx && OutClip_Type == 1)
            outclip_knobvar(static_cast<int>(ax), *reinterpret_cast<const double *>(bx));
        break;
    default: break;
    }
    return 0;
}

int videoclip_create(int on)
{
    if (!on) {
        // Needed before the page goes away, since videoclip_create clears OutClip_Subscribed on
        // opening without sending a remove.
        drop_subscription();
        return 0;
    }
    Net_SendCommandFormat("read %s@List", kPath);
    for (int r = 0; r < 48; r++) {
        OutClipRow &o = OutClip[r];
        // Clearing the row blanks levels left from an earlier visit until the replies to the reads
        // arrive.
        std::memset(&o, 0, sizeof o);
        ktr_strncpy(o.number, NumStr(static_cast<unsigned>(r + 1)), sizeof o.number);
        show_row(r);
        send_levels("read", r + 1);
    }
    int now = swrout::SwitcherOutputNowline;
    if (now < 0 || now > 47)
        now = 0;
    OutClip_AddedPort = now + 1;
    OutClip_Subscribed = 0;
    const int r = now;
    if (SwrSetup_IsLocked()) {
        BT_SetDisable(50, 1);
        NB_Create(nb_engsetup_switcher_output_videoclip2, MsgArg(""));
        OutClip_Type = 0;
    } else if ((SwrSetup_DualLink() && r >= 24) || isUpper256(r) || SwrSetup_3D()) {
        // The names were just cleared, so the row number decides here: in dual link output 24
        // opens with level knobs and output 25 without. In 3D every output opens without them, and
        // outclip_listsel decides by name at the next selection.
        NB_Create(nb_engsetup_switcher_output_videoclip2, MsgArg(""));
        OutClip_Type = 0;
    } else {
        NB_Create(nb_engsetup_switcher_output_videoclip, MsgArg(""));
        OutClip_Type = 1;
        subscribe(OutClip_AddedPort);
    }
    swrout::LinkB_Mask = 1;
    // Comes after the branches because each of them creates the knob set that holds knob 1.
    NB_SetMinMax(1, 1, 48);
    NB_SetVar(1, OutClip_AddedPort);
    LS_SetNowLine(1, r);
    OutClipButtonsRedraw = 0;
    return 0;
}

} // namespace

const PageProcDef pc_engsetup_switcher_output_videoclip = {videoclip_proc, videoclip_create};
