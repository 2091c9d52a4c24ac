// Each bank's Clip Transition page: the background transition type, the
// choice between the background transition and the frame-memory clip, the
// direction of the one chosen and the start and stop timing.
#include "qx2/pages/transition/transition.h"

#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

// Lets the operator pick between two buttons, 33 and 34, and keeps lamps, captions and greyed keys
// in step with that choice. Creation decodes three path prefixes, subscribes with them and
// restores the bank's last choice through select. Notifications enter by the page procedure and
// are routed by prefix to on_type_item, on_clip_item or on_bank_item, which store state and then
// recompute the greying. Presses mostly go out as put commands, and direction lamps change only
// when the notification comes back. The next-transition flags in TransTypeBtn are shared with the
// Misc Transition page.
char ClipTransCmdHeader[1024];
// Holds no closing @, unlike the other two prefixes, so the items cut off after it begin with @.
char CmdHeader[16];
// The value text of the clip transition type, "Off" or a name such as "FM1&2"; clip_chosen looks
// at its first letter only.
char Clip_trans_type[10] = "Off";
// Both arrays use the order of Dir_str: index 0 Normal, 1 Normal/Reverse, 2 Reverse. Nonzero means
// on.
int Wipe_direction[3], VQEWipe_direction[3];
const char *const Dir_str[3] = {"Normal", "Normal/Reverse", "Reverse"};
// One remembered choice per bank, 33 or 34. Entries 0-3 serve the main pages and 4-7 the pages
// from 0x15000000 up; the choice outlasts leaving the page.
int Select_btn_id[8] = {33, 33, 33, 33, 33, 33, 33, 33};
// The MainSubAssign_StatusCheck result that greys this page: 1 on a main page, 0 on the others.
int Mainsub_status_check = 1;

const PageProcDef pc_me_misc_cliptrans = {pc_me_misc_cliptrans_proc, pc_me_misc_cliptrans_create};

namespace {

constexpr int kBkgd = 33, kClip = 34;
constexpr int kWipe = 4, kVqeWipe = 5; // TransTypeBtn entries

int BankIndex = 0;      // into Select_btn_id
int StartTcAdds = 0;    // knob column builds that subscribed the timecodes
char ClipCaption[32];   // caption of button 34
char DirectionGroup[48], TimingGroup[48];

bool bkgd() { return Select_btn_id[BankIndex] == kBkgd; }
bool clip_chosen() { return Clip_trans_type[0] == 'F'; }
bool wipe_next() { return TransTypeBtn[kWipe] != 0; }
bool vqe_wipe_next() { return TransTypeBtn[kVqeWipe] != 0; }

// The bank is assigned to the other half, or no clip transition is chosen.
bool all_off() { return MainSubAssign_StatusCheck() == Mainsub_status_check || !clip_chosen(); }

void set_disable(std::initializer_list<int> ids, int off)
{
    for (int id : ids)
        BT_SetDisable(id, off);
}

// Lights a button of the page by a tally line made here, such as LOCAL@Clip#true, where the other
// lamps wait for a notification.
void local_lamp(const char *name, bool on)
{
    char line[64];
    std::snprintf(line, sizeof line, "LOCAL@%s#%s", name, on ? "true" : "false");
    SendDummyTally(line);
}

void direction_lamps(const int *dir)
{
    for (int k = 0; k < 3; k++)
        local_lamp(Dir_str[k], dir[k] != 0);
}

void wipe_direction_items(const char *verb, const char *wipe)
{
    for (const char *d : Dir_str)
        Net_SendCommandFormat("%s %s@%s@Edge/Direction@Direction@%s", verb, CmdHeader, wipe, d);
}

void read_next_directions()
{
    // Only wipes that are part of the next transition are asked for; with neither flag set nothing
    // is sent. The answers are taken up by on_bank_item.
    if (wipe_next())
        wipe_direction_items("read", "Wipe");
    if (vqe_wipe_next())
        wipe_direction_items("read", "VQE Wipe");
}

void captions()
{
    // With "FM3&4" chosen the caption is "FM3&4" over "Clip"; with "Off" it falls back to FM1&2.
    // The texts are built in file-level buffers, so the pointers given to the button calls stay
    // valid after the return.
    if (clip_chosen())
        std::snprintf(ClipCaption, sizeof ClipCaption, "%s\nClip", Clip_trans_type);
    else
        ktr_strncpy(ClipCaption, "FM1&2\nClip", sizeof ClipCaption);
    BT_SetCaption(kClip, ClipCaption);
    // The group titles over the direction and timing buttons follow the selection, so they must be
    // rebuilt when either the selection or the clip type changes.
    if (bkgd()) {
        ktr_strncpy(DirectionGroup, "@BKGD Transition Direction", sizeof DirectionGroup);
        ktr_strncpy(TimingGroup, "@BKGD Transition Set Timing", sizeof TimingGroup);
    } else {
        const char *type = clip_chosen() ? Clip_trans_type : "FM1&2";
        std::snprintf(DirectionGroup, sizeof DirectionGroup, "@%s Clip Direction", type);
        std::snprintf(TimingGroup, sizeof TimingGroup, "@%s Clip Set Timing", type);
    }
    for (int id : {49, 50, 51})
        BT_SetGroup(id, DirectionGroup);
    for (int id : {52, 53})
        BT_SetGroup(id, TimingGroup);
}

// Reads the direction lamps asked for by the selection and sets the
// direction lamps and timing buttons.
void select(int id)
{
    // Stored first, because captions and both greying functions read the choice back through bkgd.
    Select_btn_id[BankIndex] = id;
    local_lamp("BKGD Transition", id == kBkgd);
    local_lamp("Clip", id == kClip);
    captions();
    pc_me_misc_cliptrans_set_btn_grayout();
    // Has to come second: the call before it enables both 52 and 53, and this one then disables
    // one of them for a clip.
    pc_me_misc_cliptrans_set_start_stop_btn_grayout();
}

// The timing commands, expanded from the page's path and put.
void put_decoded(const char *tmpl)
{
    char line[1024];
    DecodeCommand(line, tmpl, sizeof line);
    Net_SendCommandFormat("put %s", line);
}

void on_type_item(const char *item, const char *value)
{
    if (!std::strcmp(item, "Transition Type@Mix@Transition Rate"))
        return;
    // The result is 1 for a flag stored, 0 for a known type whose value is neither true nor false,
    // and -1 for an item of another kind, which goes on to the comparisons below.
    int t = trans_type_flag(item, value);
    if (t >= 0) {
        if (t == 1) {
            pc_me_misc_cliptrans_set_btn_grayout();
            pc_me_misc_cliptrans_set_start_stop_btn_grayout();
        }
        return;
    }
    if (!std::strcmp(item, "Clip Transition Type")) {
        // The new type is stored before the calls below, which all test it.
        ktr_strncpy(Clip_trans_type, value, sizeof Clip_trans_type);
        captions();
        pc_me_misc_cliptrans_set_btn_grayout();
        pc_me_misc_cliptrans_set_start_stop_btn_grayout();
    } else if (!std::strcmp(item, "Preset Color Mix Fill")) {
        // The fill decides whether button 20 has a knob column: Flat Color attaches one, Util2 Bus
        // takes it away, and another value leaves it as it was.
        if (!std::strcmp(value, "Flat Color"))
            BT_SetKnob(20, reinterpret_cast<intptr_t>(nb_me_misc_cliptrans_transtype_presetcolormix));
        else if (!std::strcmp(value, "Util2 Bus"))
            BT_SetKnob(20, 0);
    } else if (!std::strcmp(item, "Next Transition")) {
        // The value of this item is not used; it only triggers a read of all six type flags, whose
        // replies return through trans_type_flag.
        for (const char *t : TransTypeCmd)
            Net_SendCommandFormat("read %sTransition Type@%s", TransTypeCmdHeader, t);
        // Goes by the flags held at this moment. When a type reply is stored later, the greying
        // function asks again under the new flags if the background is selected.
        read_next_directions();
    }
}

void on_clip_item(const char *item, const char *value)
{
    if (std::strstr(item, "@Current"))
        return;
    // Normal/Reverse first: the other two are its beginnings.
    static const int kOrder[3] = {1, 0, 2};
    for (int k : kOrder) {
        char want[64];
        std::snprintf(want, sizeof want, "Clip Direction@%s", Dir_str[k]);
        if (!std::strcmp(item, want)) {
            // While the background is selected the same three lamps show the wipe direction, so a
            // clip tally is dropped. Selecting the clip reads the directions afresh.
            if (!bkgd()) {
                char line[64];
                std::snprintf(line, sizeof line, "LOCAL@%s#%s", Dir_str[k], value);
                SendDummyTally(line);
                // The Reverse lamp may just have changed, and it decides which of Start and Stop
                // is usable.
                pc_me_misc_cliptrans_set_start_stop_btn_grayout();
            }
            return;
        }
    }
}

void on_bank_item(const char *item, const char *value)
{
    static const int kOrder[3] = {1, 0, 2};
    int *dir = nullptr;
    int k = -1;
    // Pass 0 tries the Wipe items and pass 1 the VQE Wipe items; the outer loop ends as soon as an
    // index is found.
    for (int pass = 0; pass < 2 && k < 0; pass++) {
        const char *wipe = pass == 0 ? "@Wipe" : "@VQE Wipe";
        for (int i : kOrder) {
            char want[64];
            std::snprintf(want, sizeof want, "%s@Edge/Direction@Direction@%s", wipe, Dir_str[i]);
            if (!std::strcmp(item, want)) {
                dir = pass == 0 ? Wipe_direction : VQEWipe_direction;
                k = i;
                break;
            }
        }
    }
    if (k < 0)
        return;
    // Kept even while the clip is selected, so the arrays are current when the background is
    // selected again.
    dir[k] = value[0] == 't';
    if (!bkgd())
        return;
    // With both wipes next, a lamp is lit if either has that direction: Wipe {1,0,0} and VQE Wipe
    // {0,0,1} light Normal and Reverse.
    if (wipe_next() && vqe_wipe_next()) {
        int both[3];
        for (int i = 0; i < 3; i++)
            both[i] = Wipe_direction[i] || VQEWipe_direction[i];
        direction_lamps(both);
    } else if (wipe_next()) {
        direction_lamps(Wipe_direction);
    } else if (vqe_wipe_next()) {
        direction_lamps(VQEWipe_direction);
    }
}

void on_notification(const char *path, const char *value)
{
    size_t n = std::strlen(TransTypeCmdHeader);
    // An empty prefix must be skipped, since a comparison over zero characters would match every
    // path. The first prefix that fits takes the notification.
    if (n && !std::strncmp(path, TransTypeCmdHeader, n)) {
        on_type_item(path + n, value);
        return;
    }
    n = std::strlen(ClipTransCmdHeader);
    if (n && !std::strncmp(path, ClipTransCmdHeader, n)) {
        on_clip_item(path + n, value);
        return;
    }
    n = std::strlen(CmdHeader);
    // The @ test keeps one bank name from matching a longer one: "M/E-1" is also the beginning of
    // "M/E-1 SUB".
    if (n && !std::strncmp(path, CmdHeader, n) && path[n] == '@')
        on_bank_item(path + n, value);
}

void on_direction(int k)
{
    // Buttons 49-51 stand for Dir_str 0-2, and a press asks for the opposite of the lamp. If both
    // wipes are next and only one has the direction, the lamp is lit, so both are sent false.
    const char *to = BT_GetLamp(49 + k) == 1 ? "false" : "true";
    if (bkgd()) {
        if (wipe_next())
            Net_SendCommandFormat("put %s@Wipe@Edge/Direction@Direction@%s#%s", CmdHeader, Dir_str[k], to);
        if (vqe_wipe_next())
            Net_SendCommandFormat("put %s@VQE Wipe@Edge/Direction@Direction@%s#%s", CmdHeader, Dir_str[k], to);
    } else {
        Net_SendCommandFormat("put %sClip Direction@%s#%s", ClipTransCmdHeader, Dir_str[k], to);
    }
}

void on_button(const char *path)
{
    if (!std::strcmp(path, "LOCAL@BKGD Transition")) {
        select(kBkgd);
    } else if (!std::strcmp(path, "LOCAL@Clip")) {
        select(kClip);
    } else if (!std::strcmp(path, "LOCAL@Start")) {
        put_decoded(bkgd() ? "~@Set BKGD Start TC#Current" : "~@Set Start TC#Current");
    } else if (!std::strcmp(path, "LOCAL@Stop")) {
        // A reverse clip runs from its start: Stop sets the start timecode.
        put_decoded(bkgd() ? "~@Set BKGD Stop TC#Current" : "~@Set Start TC#Current");
    } else if (!std::strcmp(path, "LOCAL@Timing Reset")) {
        // All three timecodes are cleared, whichever of the two buttons is selected.
        put_decoded("~@Set Start TC#Clear");
        put_decoded("~@Set BKGD Start TC#Clear");
        put_decoded("~@Set BKGD Stop TC#Clear");
    } else {
        for (int k = 0; k < 3; k++) {
            char want[32];
            std::snprintf(want, sizeof want, "LOCAL@%s", Dir_str[k]);
            if (!std::strcmp(path, want))
                on_direction(k);
        }
    }
}

void timecode_items(const char *verb)
{
    for (const char *tc : {"Start TC", "BKGD Start TC", "BKGD Stop TC"})
        Net_SendCommandFormat("%s %s%s", verb, ClipTransCmdHeader, tc);
}

void knob_default(int knob)
{
    const char *tmpl = nullptr;
    // Knob numbers mean different timecodes per owner. Button 33 uses knob 1 for start and 2 for
    // stop; button 34 has knob 1 only, so its knob 2 sends nothing.
    int owner = BT_GetKnobAssign();
    if (owner == kBkgd && knob == 1)
        tmpl = "~@Set BKGD Start TC";
    else if (owner == kBkgd && knob == 2)
        tmpl = "~@Set BKGD Stop TC";
    else if (owner == kClip && knob == 1)
        tmpl = "~@Set Start TC";
    if (!tmpl)
        return;
    char line[1024];
    DecodeCommand(line, tmpl, sizeof line);
    Net_SendCommandFormat("default %s", line);
}

void page_items(const char *verb)
{
    // Used with "add" on opening and "remove" on closing; both rely on the prefixes decoded at
    // opening being unchanged in between.
    Net_SendCommandFormat("%s %sPreset Color Mix Fill", verb, TransTypeCmdHeader);
    Net_SendCommandFormat("%s %sNext Transition", verb, TransTypeCmdHeader);
    // The page's buttons follow the clip transition type; nothing else on
    // the page asks for it.
    Net_SendCommandFormat("%s %sClip Transition Type", verb, TransTypeCmdHeader);
    Net_SendCommandFormat("%s %s@Wipe@Edge/Direction@Direction@Normal", verb, CmdHeader);
    Net_SendCommandFormat("%s %s@VQE Wipe@Edge/Direction@Direction@Normal", verb, CmdHeader);
    Net_SendCommandFormat("%s %sClip Direction@Normal", verb, ClipTransCmdHeader);
}

} // namespace

// Greys the whole page or enables it, then settles the direction buttons for the selection. As a
// side effect it sends reads for the directions shown. Enabling touches 52 and 53 too, so the
// start and stop function must follow it.
void pc_me_misc_cliptrans_set_btn_grayout()
{
    if (all_off()) {
        set_disable({1, 17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54}, 1);
        return;
    }
    set_disable({1, 17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54}, 0);
    if (bkgd()) {
        read_next_directions();
        // With no wipe next there is no direction to choose: Normal is lit and the three buttons
        // are disabled.
        if (!wipe_next() && !vqe_wipe_next()) {
            static const int kNormalOnly[3] = {1, 0, 0};
            direction_lamps(kNormalOnly);
            set_disable({49, 50, 51}, 1);
        } else {
            set_disable({49, 50, 51}, 0);
        }
    } else {
        for (const char *d : Dir_str)
            Net_SendCommandFormat("read %sClip Direction@%s", ClipTransCmdHeader, d);
        set_disable({49, 50, 51}, 0);
    }
}

void pc_me_misc_cliptrans_set_start_stop_btn_grayout()
{
    // Everything stays off while the page is greyed out as a whole.
    if (all_off())
        return;
    if (bkgd()) {
        set_disable({52, 53}, 0);
        return;
    }
    // Only the Reverse lamp counts. Lit, it disables Start (52) and leaves Stop (53) usable;
    // otherwise the reverse holds.
    bool reverse = BT_GetLamp(51) == 1;
    BT_SetDisable(52, reverse ? 1 : 0);
    BT_SetDisable(53, reverse ? 0 : 1);
}

int pc_me_misc_cliptrans_create(int flag)
{
    if (!flag) {
        page_items("remove");
        // Knob columns may be built several times while the page is open, each adding the
        // timecodes once, so the same number of removes is sent.
        for (; StartTcAdds > 0; StartTcAdds--)
            timecode_items("remove");
        return 1;
    }
    const char *c0 = GL_NowTree && GL_NowTree[0] ? GL_NowTree[0] : "";
    // Any other first level, an empty tree included, counts as bank 3. M/E-2 gives 1, and 5 on a
    // page from 0x15000000 up.
    BankIndex = !std::strcmp(c0, "M/E-1") ? 0 : !std::strcmp(c0, "M/E-2") ? 1 : !std::strcmp(c0, "M/E-3") ? 2 : 3;
    if (GL_NowPage >= 0x15000000) {
        BankIndex += 4;
        Mainsub_status_check = 0;
    } else {
        Mainsub_status_check = 1;
    }
    // Starting from "Off" keeps the page greyed until the subscribed clip transition type arrives
    // with another value.
    ktr_strncpy(Clip_trans_type, "Off", sizeof Clip_trans_type);
    for (int &f : TransTypeBtn)
        f = 0;
    StartTcAdds = 0;
    TDL_RectS(108, 77, 688, 250, 0xFFFFFF);
    TDL_UpdateRect(108, 77, 688, 250);
    // The prefixes must be ready before page_items and select, which build their commands from
    // them.
    DecodeCommand(TransTypeCmdHeader, "~2@Transition@", sizeof TransTypeCmdHeader);
    DecodeCommand(ClipTransCmdHeader, "~@", sizeof ClipTransCmdHeader);
    DecodeCommand(CmdHeader, "~1", sizeof CmdHeader);
    page_items("add");
    select(Select_btn_id[BankIndex]);
    return 0;
}

int pc_me_misc_cliptrans_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            on_notification(MsgText(ax), MsgText(bx));
        break;
    case LMSG_BTNSEL:
        if (ax)
            on_button(MsgText(ax));
        break;
    case LMSG_KNOBCREATE:
        timecode_items("add");
        // Counted so that closing can undo exactly these subscriptions.
        StartTcAdds++;
        break;
    case LMSG_KNOBDEFAULT:
        knob_default(static_cast<int>(ax));
        break;
    default:
        break;
    }
    return 0;
}

// Returns the state shared by the transition pages to its starting values. Emptied prefixes make
// the notification handlers ignore every path until a page is created again, and each bank's
// choice goes back to 33.
void Transition_Reset()
{
    std::memset(Misc_TransRateTbl, 0, sizeof Misc_TransRateTbl);
    std::memset(SYS_KeyTransitionOLD, 0, sizeof SYS_KeyTransitionOLD);
    TransPgmNowPage = 1;
    TransTypeCmdHeader[0] = 0;
    std::memset(TransTypeBtn, 0, sizeof TransTypeBtn);
    ClipTransTypeBtnId = 0;
    ClipTransCmdHeader[0] = CmdHeader[0] = 0;
    ktr_strncpy(Clip_trans_type, "Off", sizeof Clip_trans_type);
    std::memset(Wipe_direction, 0, sizeof Wipe_direction);
    std::memset(VQEWipe_direction, 0, sizeof VQEWipe_direction);
    for (int &s : Select_btn_id)
        s = kBkgd;
    Mainsub_status_check = 1;
    BankIndex = 0;
    StartTcAdds = 0;
}
