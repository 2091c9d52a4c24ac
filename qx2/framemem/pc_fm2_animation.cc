// The Animation Record page 2514.0, which records a run of frozen frames
// from a processor's input as a clip, and the Create Key Frame page
// 2515.0, which builds the key frames of a key-frame register from a
// sequence of stills.
#include "qx2/framemem/pc_fm2_still.h"
#include "qx2/framemem/pc_fm2_local.h"
#include "qx2/framemem/pc_fm.h"
#include "qx2/framemem/pc_fm_local.h"

#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/framemem/framemem.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/timecode.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pcfm2 {

namespace {

// The box mask and freeze enable last reported for one processor. Only tallies write them, never a
// button press, so they show what the switcher has confirmed.
struct AnimationProc {
    int box_mask;
    int freeze_enable;
};
// Index 0 is PROC1 and index 1 PROC2, one less than the number in the path.
AnimationProc Animation[2];
// 1 while the processor the page addresses is frozen with its mask off. It decides what the enable
// button does next and whether the freeze folder is marked amber.
int RecordEnable = 0;
// Recording length in frames. 0 is shown as Undefined, and a recording then takes all that
// record_max allows.
int AnmFrameNum = 0;
// Held without the leading letter: rec_name_tally strips it and name_entered puts M in front when
// sending.
char AnmFileName[12];
// Set when a tally brings a name; the next tick draws it and clears the flag.
int local_clip_filename_draw = 0;

// Indexed by FM channel from 0, holding the user region (1 to 8) that owns the channel, or 0 for
// none.
uint32_t FMUserReg[8];
// Counted from 0, while knob 5 and the commands count from 1.
int KFRegNo = 0;
// Unlike AnmFileName, this keeps its leading M or S, which the command needs.
char KFName[12];
int KFClipMode = 0;
const char KFSel[2][17] = {"Create Key Frame", "Append Key Frame"};
// KFTotal is the number of clip reports expected for the chosen sequence, KFClipCnt how many have
// come in; together they give the progress percentage.
int KFTotal = 0, KFClipCnt = 0;
int Create_PaneID = 0, CreateKF_PaneID = 0;
// A Create or Append this page sent whose end has not been reported yet.
// The clip data rows also answer the page's own subscriptions with the
// switcher's last report, which is no progress of anything asked now.
int KFWaiting = 0;

constexpr uint32_t kTableBg = 0x005A6E, kLabel = 0xB4FFC8, kSeparator = 0x3C5096;

// A number of 1 to max right after a prefix, nothing after it; -1 (logged)
// otherwise.
int number_after(const char *path, size_t len, int max)
{
    const char *p = path + len;
    char *end = nullptr;
    long n = std::strtol(p, &end, 10);
    // Refuses no digits, trailing text and out-of-range numbers alike: with max 2, "2" gives 2,
    // while "", "2x" and "3" give -1. Callers subtract 1 and use the result as an index, so this
    // range check is what protects their arrays.
    if (end == p || *end || n < 1 || n > max) {
        Log_Output(3, LOGMOD_FMEM, "%.80s: \"%.16s\" is not 1 to %d", path, p, max);
        return -1;
    }
    return static_cast<int>(n);
}

// ---- Animation Record

// The processor a record command addresses (1 in pair mode) and its pair
// flag.
int record_proc() { return FM2_IsPair() ? 1 : Proc + 1; }
int pair_flag() { return FM2_IsPair() ? 1 : 0; }

// Free registers of a recording: halved for a pair and with clip skip.
int record_max()
{
    // With 101 free registers a pair leaves 50, and clip skip then leaves (50 + 1) / 2 = 25. The
    // clip-skip half is rounded up.
    int free = SYS_StoreFree;
    if (FM2_IsPair())
        free /= 2;
    if (isClipSkip())
        free = (free + 1) / 2;
    return free;
}

// Here the clip-skip half is rounded down: 3 free registers count as 1, and Record and Stop are
// both disabled. Two or more are needed to enable them.
int animation_record_stop_grayout()
{
    int free = SYS_StoreFree;
    if (FM2_IsPair())
        free /= 2;
    if (isClipSkip())
        free /= 2;
    BT_SetDisable(49, free <= 1 ? 1 : 0);
    BT_SetDisable(50, free <= 1 ? 1 : 0);
    return 0;
}

void draw_name() { pc_fmem_anim_draw_name(AnmFileName); }
void draw_duration() { pc_fmem_anim_draw_duration(AnmFrameNum ? Frame2TC(AnmFrameNum, 4) : "Undefined"); }
// The table fills its whole background, so the name and duration must be drawn after it.
void draw_table()
{
    pc_fmem_anim_draw_table();
    draw_name();
    draw_duration();
}

void rec_enable_tally(int on)
{
    char line[64];
    std::snprintf(line, sizeof line, "LOCAL@Animation@RecEnable#%s", on ? "true" : "false");
    SendDummyTally(line);
}

// The state is stored for either processor, but only the one the page addresses changes the
// button. In pair mode that is PROC1, so a report for PROC2 stops after the store.
int freeze_enable_tally(int n, const char *value)
{
    Animation[n - 1].freeze_enable = value[0] == 't';
    if (n != record_proc())
        return 0;
    // With the masks linked, PROC1's mask counts for both processors. A frozen processor whose
    // mask is still on is not ready to record.
    int mask = Animation[FreezeMaskLink ? 0 : n - 1].box_mask;
    if (value[0] == 't' && !mask) {
        rec_enable_tally(1);
        RecordEnable = 1;
        animation_record_stop_grayout();
    } else {
        // Leaving record mode also takes the amber mark off the folder strip; -1 stands for no
        // folder.
        rec_enable_tally(0);
        RecordEnable = 0;
        BT_SetDisable(49, 1);
        BT_SetDisable(50, 1);
        FM2_SetFolderAreaAmber(Folder_area, -1);
    }
    return 0;
}

// A value of "0,MABCD" has the pair flag first, then the name with its letter, and stores "ABCD".
// Drawing is left to the next tick.
int rec_name_tally(int n, const char *value)
{
    if (n != record_proc())
        return 0;
    char buf[64];
    char *fields[3];
    ktr_strncpy(buf, value, sizeof buf);
    if (SplitVars(buf, fields, 3) != 2) {
        Log_Output(3, LOGMOD_FMEM, "Rec Name: \"%.40s\" is not a pair flag and a name", value);
        return -1;
    }
    ktr_strncpy(AnmFileName, fields[1][0] ? fields[1] + 1 : "", sizeof AnmFileName);
    local_clip_filename_draw = 1;
    return 0;
}

int folder_tally(const char *value)
{
    char *end = nullptr;
    long id = std::strtol(value, &end, 10);
    // -1 is let through because it clears the mark.
    if (end == value || *end || id < -1 || id > 0xffff) {
        Log_Output(3, LOGMOD_FMEM, "Freeze Folder Set: \"%.31s\" is not a folder id", value);
        return -1;
    }
    if (RecordEnable)
        FM2_SetFolderAreaAmber(Folder_area, static_cast<int>(id));
    return 0;
}

int record_notify(const char *path, const char *value)
{
    size_t len;
    if (!std::strcmp(path, "Frame Mem@Edit@Freeze@Mask Link")) {
        FreezeMaskLink = value[0] == 't';
        return 0;
    }
    if (starts(path, "Frame Mem@Edit@Freeze@Freeze Enable@PROC", &len)) {
        int n = number_after(path, len, 2);
        return n < 0 ? -1 : freeze_enable_tally(n, value);
    }
    if (starts(path, "Frame Mem@Edit@Freeze@Box Mask@PROC", &len)) {
        int n = number_after(path, len, 2);
        if (n < 0)
            return -1;
        // Only stored. The record state is worked out again when a freeze report arrives, so the
        // mask must be known before that report.
        Animation[n - 1].box_mask = value[0] == 't';
        return 0;
    }
    if (starts(path, "Frame Mem@Clip@Rec Name@PROC", &len)) {
        int n = number_after(path, len, 2);
        return n < 0 ? -1 : rec_name_tally(n, value);
    }
    if (!std::strcmp(path, "Frame Mem@Folder@Freeze Folder Set"))
        return folder_tally(value);
    return 0;
}

// Sends requests only. RecordEnable and the button change when the switcher reports the new freeze
// state back, so a refused request leaves the page as it was.
int animation_recenable_sel()
{
    int p = record_proc();
    if (RecordEnable) {
        Net_SendCommandFormat("put Frame Mem@Edit@Freeze@Freeze Enable@PROC%d#false", p);
        return 0;
    }
    // The mask is taken off before the freeze goes on, because freeze_enable_tally looks at the
    // last reported mask when the freeze report comes in. With linked masks PROC1's is the one to
    // clear.
    int mask = FreezeMaskLink ? 1 : Proc + 1;
    if (Animation[mask - 1].box_mask)
        Net_SendCommandFormat("put Frame Mem@Edit@Freeze@Box Mask@PROC%d#false", mask);
    Net_SendCommandFormat("put Frame Mem@Edit@Freeze@Freeze Enable@PROC%d#true", p);
    freeze_folder_set();
    return 0;
}

void name_entered(const char *text)
{
    char name[8];
    ktr_strncpy(name, text ? text : "", 5);
    StrFileName(name);
    // Tested after StrFileName has worked on the text, so what counts is the name that would be
    // sent.
    if (!name[0]) {
        CreateWindow(4, "Invalid Name", 2, "Empty...", nullptr, nullptr);
        return;
    }
    ktr_strncpy(AnmFileName, name, sizeof AnmFileName);
    // For ABCD on an unpaired second processor this sends PROC2 with "0,MABCD", the same form
    // rec_name_tally takes apart.
    Net_SendCommandFormat("put Frame Mem@Clip@Rec Name@PROC%d#%d,M%s", record_proc(), pair_flag(), AnmFileName);
    draw_name();
}

// A leading T adds the entry to the present duration instead of replacing it: 100 frames plus an
// entry of T and 30 frames gives 130, held to record_max. Unreadable entries are logged and leave
// the duration alone.
void duration_entered(const void *value)
{
    const char *text = static_cast<const char *>(value);
    if (!text || !text[0]) {
        Log_Output(3, LOGMOD_FMEM, "Duration: no time code entered");
        return;
    }
    int max = record_max();
    int frames = TC2Frame(text[0] == 'T' ? text + 1 : text);
    if (frames == TC_INVALID || frames < 0) {
        Log_Output(3, LOGMOD_FMEM, "Duration: \"%.31s\" is not a duration", text);
        return;
    }
    if (text[0] == 'T') {
        long sum = static_cast<long>(AnmFrameNum) + frames;
        AnmFrameNum = static_cast<int>(sum > max ? max : sum);
    } else {
        AnmFrameNum = frames;
    }
    // A recording is at least two frames long, so 1 becomes 2. 0 stays, as it means undefined.
    if (AnmFrameNum == 1)
        AnmFrameNum = 2;
    draw_duration();
    // An undefined duration is sent as the maximum, though the page goes on showing Undefined.
    Net_SendCommandFormat("put Frame Mem@Clip@Rec Len@PROC%d#%d,%d", record_proc(), pair_flag(),
                          AnmFrameNum ? AnmFrameNum : max);
}

int animation_duration_sel()
{
    RefreshScreen();
    char max[16];
    std::snprintf(max, sizeof max, "%d", record_max());
    return CreateWindow(2, "Duration", "0", max, 1, duration_entered);
}

int animation_record_sel(int start)
{
    if (start) {
        // Both halves of a paired clip take a clip place of their own.
        int clips = FMCtrl_GetClipNum2();
        // The limit is 100 clips. A pair adds two, so it may start with at most 98; a single
        // recording may start with 99. Stop skips this check, so a running recording can be ended
        // at the limit.
        if (FM2_IsPair() ? clips > 98 : clips >= 100) {
            Log_Output(3, LOGMOD_FMEM, "Animation Record: %d clips, no room for another", clips);
            PaneMessage_Create("Record", 2, "Cannot be executed.\nMaximum number of clips are created.");
            return -1;
        }
    }
    int frames = AnmFrameNum ? AnmFrameNum : record_max();
    // The fields are pair flag, channel, start or stop, and length. With Select 5 a pair sends
    // PROC1 with "1,4,1,n"; unpaired it is PROC2 with "0,5,1,n".
    if (FM2_IsPair())
        Net_SendCommandFormat("put Frame Mem@Clip@Rec@PROC%d#%d,%d,%d,%d", 1, 1, Select & 0xfe, start, frames);
    else
        Net_SendCommandFormat("put Frame Mem@Clip@Rec@PROC%d#%d,%d,%d,%d", Proc + 1, 0, Select, start, frames);
    return 0;
}

int record_proc_msg(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        if (local_clip_filename_draw) {
            local_clip_filename_draw = 0;
            draw_name();
        }
        break;
    case MSG_COMMAND:
        if (ax && bx)
            record_notify(MsgText(ax), MsgText(bx));
        break;
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        if (!std::strcmp(path, "LOCAL@Animation@RecEnable"))
            animation_recenable_sel();
        else if (!std::strcmp(path, "LOCAL@Animation@FileName"))
            CreateWindow(3, "File Name", AnmFileName, name_entered, 4, nullptr);
        else if (!std::strcmp(path, "LOCAL@Animation@Duration"))
            animation_duration_sel();
        else if (!std::strcmp(path, "LOCAL@Animation@Record"))
            animation_record_sel(1);
        else if (!std::strcmp(path, "LOCAL@Animation@Stop"))
            animation_record_sel(0);
        break;
    }
    case LMSG_FMSELCHANGE:
        if (!take_channel(ax))
            break;
        // A new channel can mean the other processor, so its state is asked for again. The mask is
        // read first because the freeze report is judged against it.
        Net_SendCommandFormat("read Frame Mem@Edit@Freeze@Box Mask@PROC%d", Proc + 1);
        Net_SendCommandFormat("read Frame Mem@Edit@Freeze@Freeze Enable@PROC%d", Proc + 1);
        break;
    case LMSG_FMFOLDERCHANGE: take_folder(ax, bx); break;
    default: break;
    }
    return 0;
}

int record_create(int on)
{
    if (!on) {
        Net_SendCommand("remove Frame Mem@Clip@Rec Name@PROC1");
        Net_SendCommand("remove Frame Mem@Clip@Rec Name@PROC2");
        FM2_DestoryFolderAreaALL();
        // Cleared along with the destroy call, which frees the strip this pointer named.
        Folder_area = nullptr;
        Net_SendCommand("remove Frame Mem@Folder@Freeze Folder Set");
        return 1;
    }
    set_still_hf();
    Select = FM2_GetSelect();
    Proc = Select & 1;
    Net_SendCommand("add Frame Mem@Clip@Rec Name@PROC1");
    Net_SendCommand("add Frame Mem@Clip@Rec Name@PROC2");
    draw_table();
    animation_record_stop_grayout();
    // The kept folder may be gone, so it is checked before the strip is built with it selected.
    // The freeze folder is subscribed to only after that, when there is a strip to mark.
    Folder_id = init_folder_id(Folder_id);
    Folder_area = FM2_CreateFolderArea(80, Folder_id);
    Net_SendCommand("add Frame Mem@Folder@Freeze Folder Set");
    return 0;
}

// ---- Create Key Frame

// The browser object whose animation lines a Create Key Frame page shows
// (the newer FM2 or the first generation's FM) and the channel choice the
// page keeps.
struct KfObject {
    int (*is_pair)();
    int (*get_ani_max)(int line);
    // Gives the selected line, or a negative number when there is none.
    int (*get_ani_select)();
    // side is 0 or 1 for one half of a line and 2 for both in pair mode; value 1 marks it and 0
    // clears it.
    int (*set_ani_select)(int line, int side, int value);
    int (*view_sel)(const char *text);
    int (*view_input)(int frame);
    // Points at the owning page family's channel variable, so kf_channel sees changes without a
    // copy to keep in step.
    int *select;
};
const KfObject Fm2Kf = {FM2_IsPair,       FM2_GetAniMax,        FM2_GetAniSelect,       FM2_SetAniSelect,
                        FM2_AnimationViewSel, FM2_AnimationViewInput, &Select};
const KfObject FmKf = {FM_IsPair,           FM_GetAniMax,          FM_GetAniSelect, FM_SetAniSelect,
                       FM_AnimationViewSel, FM_AnimationViewInput, &pcfm::Select};
// Each Create Key Frame page sets this in its create step, before it subscribes. The shared
// message procedure relies on it to match the page shown.
const KfObject *Kf = &Fm2Kf;

// The channel a key-frame command names: the pair's first in pair mode.
int kf_channel() { return Kf->is_pair() ? (*Kf->select & 0xfe) : *Kf->select; }

// Appends to the text already there, never past size. The name is shown without its letter, and
// "(s)" marks the sub side.
void kf_block(char *text, size_t size, int region, int channel, int sub)
{
    size_t n = std::strlen(text);
    std::snprintf(text + n, size - n, "\n\n   Region : User%d (FM%d)\n   Regiter : %d\n   File       : %s%s -",
                  region, channel + 1, KFRegNo + 1, KFName[0] ? KFName + 1 : "", sub ? "(s)" : "");
}

int animation_createkeyframe_sel(int append)
{
    int a = kf_channel();
    // Both modes need the channel to belong to a user region; 0 means it has none, and the request
    // ends with a message.
    int r = static_cast<int>(FMUserReg[a]);
    const char *title = KFSel[append ? 1 : 0];
    char text[512];
    if (!r) {
        std::snprintf(text, sizeof text, "[%s]cannot be executed.\nFM%d is not assigned to a user region.", title,
                      a + 1);
        PaneMessage_Create(title, 2, text);
        return -1;
    }
    // Remembered until the operator answers, since kf_confirmed and the progress and error titles
    // are made from it.
    KFClipMode = append ? 1 : 0;
    ktr_strncpy(text, append ? "Append Key Frame." : "All Delete then Create Key Frame.", sizeof text);
    kf_block(text, sizeof text, r, a, KFName[0] != 'M');
    // A pair gets a second block for its other channel. The test against 8 keeps the index inside
    // FMUserReg.
    if (Kf->is_pair() && a + 1 < 8)
        kf_block(text, sizeof text, static_cast<int>(FMUserReg[a + 1]), a + 1, 1);
    Create_PaneID = PaneYesNo_Create(title, 1, text);
    return 0;
}

// Runs on a yes in the pane. Channel 2 (from 0), register 0 and name MABCD go out as FM3 with
// "1,MABCD". Clip Data reports count from here on.
void kf_confirmed()
{
    Net_SendCommandFormat("put Frame Mem@Animation@Create Key Frame@%s@FM%d#%d,%s", KFClipMode ? "Append" : "Create",
                          kf_channel() + 1, KFRegNo + 1, KFName);
    KFWaiting = 1;
}

void user_region_tally(int n, const char *value)
{
    char buf[512];
    char *fields[70];
    ktr_strncpy(buf, value, sizeof buf);
    int count = SplitVars(buf, fields, 69);
    // A report lists all the channels of region n, so its old entries go first. If User3 had
    // "110,112" and now reports "112", channel 0 must fall back to 0.
    for (uint32_t &r : FMUserReg)
        if (r == static_cast<uint32_t>(n))
            r = 0;
    for (int i = 0; i < count; i++) {
        char *end = nullptr;
        long v = std::strtol(fields[i], &end, 10);
        // 110 to 117 stand for FM channels 0 to 7; other numbers in the list are skipped.
        if (end != fields[i] && !*end && v >= 110 && v <= 117)
            FMUserReg[v - 110] = static_cast<uint32_t>(n);
    }
}

// The pane may already be gone, so it is looked up before it is closed. The id is cleared either
// way.
void close_progress()
{
    if (CreateKF_PaneID && Pane_Exist(CreateKF_PaneID))
        Pane_Quit(CreateKF_PaneID);
    CreateKF_PaneID = 0;
}

struct KfError {
    int code;
    const char *text;
};
const KfError KfErrors[] = {
    {160, "Key Frame Register is locked."},
    {161, "Key Frame Register is being edited."},
    {162, "Key Frame Register is full."},
    {163, "Key Frame Register is busy."},
    {168, "There are no empty Key Frame Registers."},
    {175, "Key Frame Register is not active."},
};

// Runs the progress of one create or append: 0 opens the pane, 1 counts a finished clip, a listed
// code ends it with a message, and any other number ends it quietly.
void clip_data_tally(const char *value)
{
    char *end = nullptr;
    long v = std::strtol(value, &end, 10);
    if (end == value || *end) {
        Log_Output(3, LOGMOD_FMEM, "Clip Data: \"%.31s\" is not a number", value);
        return;
    }
    if (!KFWaiting) {
        Log_Output(5, LOGMOD_FMEM, "Clip Data %ld: no create or append of this page waits for it", v);
        return;
    }
    const char *title = KFSel[KFClipMode ? 1 : 0];
    if (v == 0) {
        // A repeated 0 while the pane is open must not open a second one or restart the count.
        if (CreateKF_PaneID && Pane_Exist(CreateKF_PaneID))
            return;
        CreateKF_PaneID = PaneProgress_Create(title, "", 0);
        PaneProgress_SetProg(CreateKF_PaneID, 0, nullptr);
        Pane_AppendMessage(CreateKF_PaneID, "Creating now...");
        KFClipCnt = 0;
        return;
    }
    if (v == 1) {
        // The count is raised afterwards, so this report is included by the extra 100. With
        // KFTotal 4 the steps are 25, 50, 75 and 100. A total of 0 gives 100 rather than a
        // division by zero, and surplus reports are held at 100.
        int pct = KFTotal > 0 ? (KFClipCnt * 100 + 100) / KFTotal : 100;
        PaneProgress_SetProg(CreateKF_PaneID, pct > 100 ? 100 : pct, nullptr);
        KFClipCnt++;
        return;
    }
    for (const KfError &e : KfErrors) {
        // Each error has a second code 16 higher for the other channel of a pair, so 160 and 176
        // share a text but name different user regions.
        if (v != e.code && v != e.code + 16)
            continue;
        int a = kf_channel();
        if (v == e.code + 16 && Kf->is_pair() && a + 1 < 8)
            a++;
        char text[128];
        std::snprintf(text, sizeof text, "[%s] cannot be executed.\n%s (User%d)", title, e.text,
                      static_cast<int>(FMUserReg[a]));
        KFWaiting = 0;
        close_progress();
        PaneMessage_Create(title, 2, text);
        return;
    }
    KFWaiting = 0;
    close_progress();
}

int kf_notify(const char *path, const char *value)
{
    size_t len;
    if (starts(path, "Engineering Setup@Switcher@Config@User1-8 Config@User", &len)) {
        int n = number_after(path, len, 8);
        if (n > 0)
            user_region_tally(n, value);
        return n > 0 ? 0 : -1;
    }
    if (starts(path, "Frame Mem@Animation@Create Key Frame@Clip Data@FM", &len)) {
        // The channel number is only checked for range; it is not compared with the page's
        // channel.
        if (number_after(path, len, 8) < 0)
            return -1;
        clip_data_tally(value);
        return 0;
    }
    if (std::strstr(path, "Panel@Common@Knob2"))
        Kf->view_sel(value);
    return 0;
}

int sequence_chosen(intptr_t line, intptr_t side, intptr_t name)
{
    // The line is bounded so that the cast to int below cannot change it.
    if (line < 0 || line >= 0x7fffffff || (side != 0 && side != 1) || !name) {
        Log_Output(3, LOGMOD_FMEM, "Key frame sequence: line %ld side %ld refused", static_cast<long>(line),
                   static_cast<long>(side));
        return -1;
    }
    const char *n = MsgText(name);
    if (!n || (n[0] != 'M' && n[0] != 'S')) {
        Log_Output(3, LOGMOD_FMEM, "Key frame sequence: \"%.12s\" is no register name", n ? n : "");
        return -1;
    }
    ktr_strncpy(KFName, n, sizeof KFName);
    int l = static_cast<int>(line);
    // In pair mode each step is made for both channels, so a line of 10 expects 20 reports.
    KFTotal = Kf->get_ani_max(l) * (Kf->is_pair() ? 2 : 1);
    int previous = Kf->get_ani_select();
    // The old line's mark is cleared before the new one is set; in the other order, choosing the
    // same line again would leave it unmarked.
    if (previous >= 0)
        Kf->set_ani_select(previous, static_cast<int>(side), 0);
    Kf->set_ani_select(l, Kf->is_pair() ? 2 : static_cast<int>(side), 1);
    return 0;
}

void kf_folder_reread()
{
    // The shown folder may be the one just deleted, so the id is settled first, then the strip and
    // the lines follow it.
    Folder_id = init_folder_id(Folder_id);
    if (Folder_area)
        FM2_SetFolderAreaSelect(Folder_area, Folder_id);
    FM2_AnimationSetData(Folder_id);
}

int createkeyframe_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    // The first generation's FM keeps its lines itself and has no folders.
    if (Kf == &FmKf && (msg == LMSG_FMCTRLCHANGE || msg == LMSG_FMFOLDERCHANGE))
        return 0;
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            kf_notify(MsgText(ax), MsgText(bx));
        break;
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        if (!std::strcmp(path, "LOCAL@Animation@Create"))
            animation_createkeyframe_sel(0);
        else if (!std::strcmp(path, "LOCAL@Animation@Append"))
            animation_createkeyframe_sel(1);
        break;
    }
    case LMSG_PANEQUIT:
        // The id is tested for nonzero so that a message with 0 cannot match when no question is
        // open. It is cleared before the answer is read, so one question gives at most one
        // command.
        if (Create_PaneID && ax == Create_PaneID) {
            Create_PaneID = 0;
            if (bx == 1)
                kf_confirmed();
        }
        break;
    case LMSG_KNOBVAR:
        if (ax == 3 && cx == 1)
            Kf->view_input(static_cast<int>(bx));
        else if (ax == 5 && bx >= 1 && bx <= 99)
            KFRegNo = static_cast<int>(bx) - 1;
        break;
    case LMSG_FMREGSEL: sequence_chosen(ax, bx, cx); break;
    case LMSG_FMCTRLCHANGE:
        if (bx == 0)
            kf_folder_reread();
        break;
    case LMSG_FMFOLDERCHANGE:
        // The lines are reloaded only if take_folder accepted the change.
        if (take_folder(ax, bx) >= 0)
            FM2_AnimationSetData(Folder_id);
        break;
    case LMSG_FMSELCHANGE:
        // Each generation keeps its own channel variable, so the change goes to the one kf_channel
        // reads through Kf.
        if (Kf == &Fm2Kf)
            take_channel(ax);
        else if (ax >= 0 && ax <= 7)
            pcfm::take_select(static_cast<int>(ax));
        break;
    default: break;
    }
    return 0;
}

void kf_subscriptions(const char *verb)
{
    for (int n = 1; n <= 8; n++) {
        Net_SendCommandFormat("%s Engineering Setup@Switcher@Config@User1-8 Config@User%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Animation@Create Key Frame@Clip Data@FM%d", verb, n);
    }
}

int createkeyframe_create(int on)
{
    if (!on) {
        kf_subscriptions("remove");
        free_areas();
        FM2_AnimationDestoryData();
        return 1;
    }
    Kf = &Fm2Kf;
    set_still_hf();
    // Cleared before subscribing, because the subscriptions answer with the present assignments;
    // clearing later could wipe them.
    std::memset(FMUserReg, 0, sizeof FMUserReg);
    kf_subscriptions("add");
    Select = FM2_GetSelect();
    Proc = Select & 1;
    // The register and its knob are set together, 0 here being 1 on the knob.
    KFRegNo = 0;
    NB_SetVar(5, 1);
    File_area = FM2_CreateFileArea();
    if (File_area) {
        // The common layout comes first: it sets pitch_y to 66, which this page widens to 73 for
        // its two columns of three cards. The area is shown only once all its fields are set.
        set_file_area_common(File_area);
        File_area->sb_index = 1;
        File_area->sb_x = 640;
        File_area->sb_y = 313;
        File_area->sb_height = 204;
        File_area->columns = 2;
        File_area->rows = 3;
        File_area->left = 450;
        File_area->top = 317;
        File_area->pitch_y = 73;
        FM2_DispFileArea(File_area);
    }
    Folder_id = init_folder_id(Folder_id);
    FM2_AnimationSetData(Folder_id);
    TDL_LineH(445, 380, 156, kSeparator);
    TDL_LineH(445, 453, 156, kSeparator);
    Folder_area = FM2_CreateFolderArea(80, Folder_id);
    return 0;
}

// The first generation's page: the FM object's lines, no file area or
// folder strip.
int fm_createkeyframe_create(int on)
{
    if (!on) {
        kf_subscriptions("remove");
        return 1;
    }
    // Switches the shared code to the FM object before the subscriptions can bring in any report.
    Kf = &FmKf;
    std::memset(FMUserReg, 0, sizeof FMUserReg);
    kf_subscriptions("add");
    pcfm::take_select(FM_GetSelect());
    KFRegNo = 0;
    NB_SetVar(5, 1);
    return 0;
}

} // namespace

} // namespace pcfm2

void pc_fmem_anim_draw_name(const char *name)
{
    // Clears only the inside of the cell, so the frame lines at 203, 204 and 392 survive a redraw
    // and the old text does not show through.
    TDL_FillRect(205, 274, 390, 302, pcfm2::kTableBg);
    TDL_SymbolW(211, 284, 170, name, 3, 0xFFFFFF);
}

void pc_fmem_anim_draw_duration(const char *text)
{
    // The second row of the same table; its fill starts below the dividing lines at 304 and 305.
    TDL_FillRect(205, 306, 390, 334, pcfm2::kTableBg);
    TDL_SymbolW(211, 316, 170, text, 3, 0xFFFFFF);
}

void pc_fmem_anim_draw_table()
{
    using pcfm2::kTableBg;
    using pcfm2::kLabel;
    // Everything is drawn inside this rectangle, and the single TDL_UpdateRect at the end covers
    // the same area. A larger table needs both changed.
    TDL_FillRectS(112, 272, 392, 336, kTableBg);
    TDL_LineVS(112, 272, 65, 0x328CA0);
    TDL_LineVS(203, 272, 65, 0x003246);
    TDL_LineVS(204, 272, 65, 0x328CA0);
    TDL_LineVS(392, 272, 65, 0x003246);
    TDL_LineHS(113, 272, 280, 0x146E82);
    TDL_LineHS(113, 304, 280, 0x00465A);
    TDL_LineHS(113, 305, 280, 0x146E82);
    TDL_LineHS(113, 336, 280, 0x00465A);
    TDL_SymbolWS(118, 284, 80, "File Name", 3, kLabel);
    TDL_SymbolWS(118, 316, 80, "Duration", 3, kLabel);
    TDL_UpdateRect(112, 272, 392, 336);
}

AnimationState pc_fmem2_animation_state()
{
    using namespace pcfm2;
    // The values are matched to AnimationState's members by position, so a new member must be
    // added at the same place in both.
    return {{Animation[0].box_mask, Animation[1].box_mask},
            {Animation[0].freeze_enable, Animation[1].freeze_enable},
            RecordEnable,
            AnmFrameNum,
            AnmFileName,
            FMUserReg,
            KFRegNo,
            KFName,
            KFTotal,
            KFClipCnt,
            CreateKF_PaneID};
}

// Forgets the pane ids without closing the panes. The folder, channel and area pointers are left
// to pc_fmem2_Reset.
void pc_fmem2_animation_Reset()
{
    using namespace pcfm2;
    Animation[0] = Animation[1] = {};
    RecordEnable = 0;
    AnmFrameNum = 0;
    AnmFileName[0] = 0;
    local_clip_filename_draw = 0;
    std::memset(FMUserReg, 0, sizeof FMUserReg);
    KFRegNo = 0;
    KFName[0] = 0;
    KFClipMode = 0;
    KFTotal = KFClipCnt = 0;
    Create_PaneID = CreateKF_PaneID = 0;
    KFWaiting = 0;
    Kf = &Fm2Kf;
}

const PageProcDef pc_fmem2_still_animationrecord = {pcfm2::record_proc_msg, pcfm2::record_create};
// Both Create Key Frame pages share one message procedure; the create step is what selects the
// browser object, so the two must not be swapped.
const PageProcDef pc_fmem2_still_createkeyframe = {pcfm2::createkeyframe_proc, pcfm2::createkeyframe_create};
const PageProcDef pc_fmem_animation_createkeyframe = {pcfm2::createkeyframe_proc, pcfm2::fm_createkeyframe_create};
