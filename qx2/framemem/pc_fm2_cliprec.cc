// The Clip Record page (2523.0), which records a live input as a clip into
// the normal or the extended-capacity bank, and the Clip Ancillary Enable
// page (2525.0), which switches the playback of ancillary data of the clips
// marked in a thumbnail grid.
#include "qx2/framemem/pc_fm2_file.h"
#include "qx2/framemem/pc_fm2_local.h"

#include "qx2/draw/window.h"
#include "qx2/framemem/a_fm2_local.h"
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

// Indexed by processor number minus one. The fields are filled from the switcher's notifications;
// enable_tally derives the page-wide flags below from the entry of the current processor, so those
// flags follow what the switcher reports and not the button press itself.
ClipRecEntry ClipRec[2];
int ClipRec_RecordEnable = 0;
int ClipRec_Clip_onoff = 0, ClipRec_Extclip_onoff = 0;
// Holds the name without the 'M' that goes before it on the wire: name_entered adds that letter
// and rec_name_tally strips it.
char ClipRec_FileName[12] = "C000";
// Zero means that no duration was chosen: the list cell then shows "Undefined", and record_maximum
// supplies the number of frames for the commands.
int ClipRec_FrameNum = 0;

namespace {

const char ClipFreezePath[] = "Frame Mem@Edit@Freeze@Freeze Enable";
const char ExtClipFreezePath[] = "Frame Mem@Edit@Freeze@Ext Clip Enable";
constexpr char kBoxMaskPrefix[] = "Frame Mem@Edit@Freeze@Box Mask@PROC";
constexpr char kRecNamePrefix[] = "Frame Mem@Clip@Rec Name@PROC";
constexpr char kFolderSet[] = "Frame Mem@Folder@Freeze Folder Set";

// The list cells point at these texts.
char DurationText[16];

// The processor the page records with: PROC1 in pair mode, else the
// selected channel's.
int current_proc() { return FM2_IsPair() ? 1 : Proc + 1; }
// First field of the Rec Name and Rec Len values.
int pair_flag() { return FM2_IsPair() ? 1 : 0; }

// With the mask link on, processor 1's mask counts for both processors, so the entry of the
// current processor is not looked at.
bool box_mask_off()
{
    return !(fm2::FreezeMaskLink ? ClipRec[0].box_mask : ClipRec[current_proc() - 1].box_mask);
}

// Gives the two mode buttons their state through the same LOCAL paths that record_button receives
// when they are pressed. Call it after changing either flag.
void lamps()
{
    char line[96];
    std::snprintf(line, sizeof line, "LOCAL@Clip@RecEnable@Clip#%s", ClipRec_Clip_onoff ? "true" : "false");
    SendDummyTally(line);
    std::snprintf(line, sizeof line, "LOCAL@Clip@RecEnable@ExtClip#%s", ClipRec_Extclip_onoff ? "true" : "false");
    SendDummyTally(line);
}

// The processor number after a prefix: 1 or 2, else -1 (logged).
int proc_number(const char *path, const char *prefix)
{
    const char *rest = path + std::strlen(prefix);
    // The character after the digit must end the path, so "PROC12" is refused. Callers index
    // ClipRec with the result minus one and so have to test for -1 first.
    if ((rest[0] == '1' || rest[0] == '2') && !rest[1])
        return rest[0] - '0';
    Log_Output(3, LOGMOD_FMEM, "Clip Record: %s names no processor 1 or 2", path);
    return -1;
}

void set_duration_cell()
{
    ktr_strncpy(DurationText, ClipRec_FrameNum ? Frame2TC(ClipRec_FrameNum, 4) : "Undefined", sizeof DurationText);
    LS_SetData(1, 1, 0, DurationText);
}

// The larger free count of the two banks, halved in pair mode, then the
// frames clip skip records.
int record_maximum()
{
    // With 1002 and 600 frames free, pair mode and clip skip on: 1002, then 501, then 251. The
    // last halving rounds up, the pair halving rounds down.
    int m = SYS_StoreFree > SYS_StoreFree2 ? SYS_StoreFree : SYS_StoreFree2;
    if (FM2_IsPair())
        m /= 2;
    if (isClipSkip())
        m = (m + 1) / 2;
    return m;
}

// Tells the switcher which folder is selected on the page. Without a folder area, or with a
// negative folder id, nothing is sent and -1 comes back; clip_record_mode_button carries on
// regardless.
int freeze_folder_set()
{
    if (!Folder_area)
        return -1;
    int id = FMCtrl_GetFolderId(Folder_area->selected);
    if (id < 0)
        return -1;
    Net_SendCommandFormat("put %s#%d", kFolderSet, id);
    return 0;
}

} // namespace

int clip_record_button_status()
{
    // With type 256 button 34 is left alone, because clip_record_create has cut it off.
    if (SYS_RefSwrType == 256)
        return 0;
    // With type 16 the extended-capacity button stays usable for selections 0 and 1 alone;
    // record_channel_changed turns a lit mode off when the selection moves beyond them.
    bool grey = SYS_RefSwrType == 4 || (SYS_RefSwrType == 16 && Select > 1) || FMCtrl2_IsExtendedCapacity() != 1 ||
                isSingleProc_DualLink();
    BT_SetDisable(34, grey ? 1 : 0);
    return 0;
}

int clip_record_start_stop_btn_status()
{
    // Counts the bank whose mode is lit, where record_maximum takes the larger of the two. With
    // neither mode lit the count is 0, which greys both buttons.
    int free = ClipRec_Clip_onoff ? SYS_StoreFree : ClipRec_Extclip_onoff ? SYS_StoreFree2 : 0;
    if (FM2_IsPair())
        free /= 2;
    if (isClipSkip())
        free /= 2;
    // One free frame is not enough to record. Both halvings round down, so 7 free frames in pair
    // mode with clip skip become 3, then 1, and the buttons are greyed.
    BT_SetDisable(49, free <= 1 ? 1 : 0);
    BT_SetDisable(50, free <= 1 ? 1 : 0);
    return 0;
}

namespace {

// Stores the reported state in the processor's entry, then works out the page flags again from
// both modes and the box mask. Recording counts as enabled when at least one mode is on and the
// mask is off.
int enable_tally(const char *path, const char *value, bool ext)
{
    int n = proc_number(path, ext ? "Frame Mem@Edit@Freeze@Ext Clip Enable@PROC"
                                  : "Frame Mem@Edit@Freeze@Freeze Enable@PROC");
    if (n < 0)
        return -1;
    // A notification for the other processor is dropped before its entry is touched. That is why
    // record_channel_changed reads the state again after a switch.
    if (n != current_proc())
        return 0;
    ClipRecEntry &c = ClipRec[n - 1];
    (ext ? c.ext_clip : c.freeze) = value[0] == 't' ? 1 : 0;
    // The mask is taken as last reported, and a Box Mask notification by itself does not run this
    // step. With freeze at 1 and the mask still at 1, the page goes to the disabled branch.
    if ((c.freeze || c.ext_clip) && box_mask_off()) {
        ClipRec_RecordEnable = 1;
        ClipRec_Clip_onoff = c.freeze;
        ClipRec_Extclip_onoff = c.ext_clip;
        lamps();
        clip_record_button_status();
        clip_record_start_stop_btn_status();
    } else {
        // The flags are cleared before lamps() and clip_record_button_status(), which work from
        // the current state. The folder area gets -1, which is no folder id, in place of the
        // marked folder.
        ClipRec_RecordEnable = 0;
        ClipRec_Clip_onoff = ClipRec_Extclip_onoff = 0;
        BT_SetDisable(49, 1);
        BT_SetDisable(50, 1);
        lamps();
        clip_record_button_status();
        if (Folder_area)
            FM2_SetFolderAreaAmber(Folder_area, -1);
    }
    return 0;
}

// Takes over the name the switcher reports. "0,MC001" splits into "0" and "MC001", and skipping
// the first letter leaves "C001" for the list cell. A report for the other processor returns 0 and
// changes nothing.
int rec_name_tally(const char *path, const char *value)
{
    int n = proc_number(path, kRecNamePrefix);
    if (n < 0 || n != current_proc())
        return n < 0 ? -1 : 0;
    char buf[64];
    // SplitVars works on a writable copy, so the length is checked first; a value of 64 characters
    // or more is refused and not cut short.
    if (std::strlen(value) >= sizeof buf) {
        Log_Output(3, LOGMOD_FMEM, "Clip Record: Rec Name: value too long");
        return -1;
    }
    ktr_strncpy(buf, value, sizeof buf);
    char *f[3];
    if (SplitVars(buf, f, 3) != 2 || !f[1][0]) {
        Log_Output(3, LOGMOD_FMEM, "Clip Record: Rec Name [%s]: a pair flag and a name wanted", value);
        return -1;
    }
    ktr_strncpy(ClipRec_FileName, f[1] + 1, sizeof ClipRec_FileName);
    LS_SetData(1, 0, 0, ClipRec_FileName);
    return 0;
}

int folder_set_tally(const char *value)
{
    if (SYS_MySwrMax < 1)
        return -1;
    // The folder is marked only while recording is enabled, which is why clip_record_mode_button
    // sends the enable command before the folder set.
    if (!ClipRec_RecordEnable || !Folder_area)
        return 0;
    char *end = nullptr;
    long id = std::strtol(value, &end, 10);
    // An empty value leaves end on the terminator just as a good number does, so it needs its own
    // test; *end catches text after the digits, as in "3x".
    if (!value[0] || *end) {
        Log_Output(3, LOGMOD_FMEM, "Clip Record: Freeze Folder Set [%s] is no folder id", value);
        return -1;
    }
    FM2_SetFolderAreaAmber(Folder_area, static_cast<int>(id));
    return 0;
}

} // namespace

// Asks the switcher to toggle one recording mode. The lamps do not change here: they follow when
// enable_tally receives the answer. A lit mode is simply turned off; turning one on also removes
// the box mask and sends the selected folder.
int clip_record_mode_button(int ext)
{
    int P = current_proc();
    const char *own = ext ? ExtClipFreezePath : ClipFreezePath;
    int lit = ext ? ClipRec_Extclip_onoff : ClipRec_Clip_onoff;
    if (lit) {
        Net_SendCommandFormat("put %s@PROC%d#false", own, P);
        return 0;
    }
    // The mask has to go before the enable command, since enable_tally treats an enabled mode
    // under a mask as off. With the link on, the mask to remove is processor 1's, whichever
    // processor records.
    int mask_proc = fm2::FreezeMaskLink ? 1 : P;
    if (ClipRec[mask_proc - 1].box_mask)
        Net_SendCommandFormat("put Frame Mem@Edit@Freeze@Box Mask@PROC%d#false", mask_proc);
    // The switcher turns the other mode off when this one is turned on.
    if (ext ? ClipRec_Clip_onoff : ClipRec_Extclip_onoff)
        (ext ? ClipRec[P - 1].freeze : ClipRec[P - 1].ext_clip) = 0;
    Net_SendCommandFormat("put %s@PROC%d#true", own, P);
    freeze_folder_set();
    return 0;
}

namespace {

// Takes the answer of the name window. Null text is handled like an empty name: the user gets the
// error window, and the old name stays on the page and in the switcher.
void name_entered(const char *text)
{
    char name[8];
    // Four characters and the terminator, matching the limit of 4 that record_button gives the
    // window.
    ktr_strncpy(name, text ? text : "", 5);
    if (!StrFileName(name) || !name[0]) {
        Log_Output(3, LOGMOD_FMEM, "Clip Record: the name is empty");
        RefreshScreen();
        CreateWindow(4, "Invalid Name", 2, "Empty...", nullptr, 0);
        return;
    }
    ktr_strncpy(ClipRec_FileName, name, sizeof ClipRec_FileName);
    LS_SetData(1, 0, 0, ClipRec_FileName);
    Net_SendCommandFormat("put Frame Mem@Clip@Rec Name@PROC%d#%d,M%s", current_proc(), pair_flag(), ClipRec_FileName);
}

// A time code as the ten-key window gives it: up to four groups of one or
// two digits joined by colons.
bool time_code_text(const char *t)
{
    // "1:02:03" passes. "123" fails on its three digits, "12:" fails because no digit follows the
    // colon, and "1:2:3:4:5" runs out of groups.
    for (int groups = 1; groups <= 4; groups++) {
        int n = 0;
        while (t[n] >= '0' && t[n] <= '9')
            n++;
        if (n < 1 || n > 2)
            return false;
        t += n;
        if (!*t)
            return true;
        if (*t++ != ':')
            return false;
    }
    return false;
}

// Takes the answer of the ten-key window. A leading 'T' makes the time code an addition to the
// present duration; without it the time code replaces the duration.
void duration_entered(const void *answer)
{
    const char *text = static_cast<const char *>(answer);
    if (!text) {
        Log_Output(3, LOGMOD_FMEM, "Clip Duration: entry without text");
        return;
    }
    int maximum = record_maximum();
    bool relative = text[0] == 'T';
    const char *tc = relative ? text + 1 : text;
    int f = time_code_text(tc) ? TC2Frame(tc) : TC_INVALID;
    if (f == TC_INVALID || f < 0) {
        Log_Output(3, LOGMOD_FMEM, "Clip Duration: [%.32s] is not a time code", text);
        return;
    }
    // The two forms treat an excess differently. With a maximum of 120 and a duration of 100,
    // adding 50 gives 120, while entering 150 outright is logged and refused.
    if (relative) {
        f += ClipRec_FrameNum;
        if (f > maximum)
            f = maximum;
    } else if (f > maximum) {
        Log_Output(3, LOGMOD_FMEM, "Clip Duration: %d frames is more than the %d free", f, maximum);
        return;
    }
    // A duration of one frame is raised to two, while 0 is kept because it stands for "undefined".
    // The command then carries the maximum in place of 0.
    ClipRec_FrameNum = f == 1 ? 2 : f;
    set_duration_cell();
    Net_SendCommandFormat("put Frame Mem@Clip@Rec Len@PROC%d#%d,%d", current_proc(), pair_flag(),
                          ClipRec_FrameNum ? ClipRec_FrameNum : maximum);
}

void duration_button()
{
    RefreshScreen();
    char upper[16];
    std::snprintf(upper, sizeof upper, "%d", record_maximum());
    CreateWindow(2, "Clip Duration", "0", upper, 1, static_cast<WinValueFn>(duration_entered));
}

} // namespace

// Starts (1) or stops (0) a recording. The clip limit is checked on start alone, so a running
// recording can still be stopped when the limit is reached.
int clip_record_sel(int start)
{
    if (start) {
        int clips = FMCtrl_GetClipNum2();
        // A pair needs room for two clips under the limit of 100: with 98 clips it still fits,
        // with 99 it does not. A single recording is allowed up to 99.
        if (FM2_IsPair() ? clips > 98 : clips >= 100) {
            Log_Output(3, LOGMOD_FMEM, "Clip Record: %d clips, no room for another", clips);
            PaneMessage_Create("Record", 2, "Cannot be executed.\nMaximum number of clips are created.");
            return -1;
        }
    }
    int frames = ClipRec_FrameNum ? ClipRec_FrameNum : record_maximum();
    // In pair mode the command goes to processor 1, and the cleared low bit names the even channel
    // of the pair: selection 3 is sent as 2.
    if (FM2_IsPair())
        Net_SendCommandFormat("put Frame Mem@Clip@Rec@PROC%d#%d,%d,%d,%d", 1, 1, Select & 0xfe, start ? 1 : 0, frames);
    else
        Net_SendCommandFormat("put Frame Mem@Clip@Rec@PROC%d#%d,%d,%d,%d", Proc + 1, 0, Select, start ? 1 : 0,
                              frames);
    return 0;
}

namespace {

void record_button(const char *path)
{
    if (!std::strcmp(path, "LOCAL@Clip@RecEnable@Clip"))
        clip_record_mode_button(0);
    else if (!std::strcmp(path, "LOCAL@Clip@RecEnable@ExtClip"))
        clip_record_mode_button(1);
    else if (!std::strcmp(path, "LOCAL@Clip@Record@Name")) {
        RefreshScreen();
        CreateWindow(3, "Name", ClipRec_FileName, name_entered, 4, nullptr);
    } else if (!std::strcmp(path, "LOCAL@Clip@Record@Duration"))
        duration_button();
    else if (!std::strcmp(path, "LOCAL@Clip@Record@Start"))
        clip_record_sel(1);
    else if (!std::strcmp(path, "LOCAL@Clip@Record@Stop"))
        clip_record_sel(0);
}

void record_notification(const char *path, const char *value)
{
    if (!std::strcmp(path, "Frame Mem@Edit@Freeze@Mask Link"))
        fm2::FreezeMaskLink = value[0] == 't' ? 1 : 0;
    else if (starts(path, "Frame Mem@Edit@Freeze@Freeze Enable@PROC"))
        enable_tally(path, value, false);
    else if (starts(path, "Frame Mem@Edit@Freeze@Ext Clip Enable@PROC"))
        enable_tally(path, value, true);
    else if (starts(path, kBoxMaskPrefix)) {
        // The mask is stored for both processors, not just the current one, because box_mask_off
        // reads processor 1's entry when the link is on.
        int n = proc_number(path, kBoxMaskPrefix);
        if (n > 0)
            ClipRec[n - 1].box_mask = value[0] == 't' ? 1 : 0;
    } else if (starts(path, kRecNamePrefix))
        rec_name_tally(path, value);
    else if (!std::strcmp(path, kFolderSet))
        folder_set_tally(value);
}

// The low bit of the selection picks the processor, so selection 3 gives Proc 1, which is PROC2 in
// the paths. The mask is read before the enable state because enable_tally needs the mask to judge
// that state.
void record_channel_changed()
{
    Select = FM2_GetSelect();
    Proc = Select & 1;
    Net_SendCommandFormat("read Frame Mem@Edit@Freeze@Box Mask@PROC%d", Proc + 1);
    Net_SendCommandFormat("read Frame Mem@Edit@Freeze@Freeze Enable@PROC%d", Proc + 1);
    if (SYS_RefSwrType == 16) {
        // The mode is lit here, so this call takes the turn-off branch and sends "false" for the
        // newly selected processor.
        if (ClipRec_Extclip_onoff && Select > 1)
            clip_record_mode_button(1);
        else
            clip_record_button_status();
    }
}

int clip_record_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            record_notification(MsgText(ax), MsgText(bx));
        break;
    case LMSG_BTNSEL:
        if (ax)
            record_button(MsgText(ax));
        break;
    case LMSG_FMSELCHANGE: record_channel_changed(); break;
    default: break;
    }
    return 0;
}

int clip_record_create(int on)
{
    // Closing removes the same paths that opening adds. Folder_area is set to null, which the
    // notification handlers test before they use it.
    if (!on) {
        FM2_DestoryFolderAreaALL();
        Folder_area = nullptr;
        for (int p = 1; p <= 2; p++) {
            Net_SendCommandFormat("remove Frame Mem@Clip@Rec Name@PROC%d", p);
            Net_SendCommandFormat("remove %s@PROC%d", ExtClipFreezePath, p);
        }
        Net_SendCommandFormat("remove %s", kFolderSet);
        return 1;
    }
    Select = FM2_GetSelect();
    Proc = Select & 1;
    for (int p = 1; p <= 2; p++) {
        Net_SendCommandFormat("add Frame Mem@Clip@Rec Name@PROC%d", p);
        Net_SendCommandFormat("add %s@PROC%d", ExtClipFreezePath, p);
    }
    // The flags start at 0 and are cleared before lamps() shows them. ClipRec_FrameNum is not
    // reset, so a duration chosen earlier is still shown when the page opens again.
    ClipRec_Clip_onoff = ClipRec_Extclip_onoff = ClipRec_RecordEnable = 0;
    lamps();
    ktr_strncpy(ClipRec_FileName, "C000", sizeof ClipRec_FileName);
    LS_SetData(1, 0, 0, ClipRec_FileName);
    set_duration_cell();
    clip_record_button_status();
    clip_record_start_stop_btn_status();
    Folder_id = init_folder_id(Folder_id);
    Folder_area = FM2_CreateFolderArea(80, Folder_id);
    Net_SendCommandFormat("add %s", kFolderSet);
    // With type 256 a single mode remains: its button gets a general caption and leaves its group,
    // and the extended-capacity button is cut off.
    if (SYS_RefSwrType == 256) {
        BT_SetCaption(33, "Record\nEnable");
        BT_SetGroup(33, "");
        BT_SetCutoff(34, 1);
    }
    return 0;
}

} // namespace

// ---- Ancillary Enable

int ancillary_enable_button()
{
    // Sends one command for each selected clip of the grid. The new state is worked out once, as
    // the opposite of Ancillary_onoff, so the whole selection ends up alike even if the clips
    // differed before.
    FileList *list = area_list();
    if (!list || !list->items)
        return 0;
    int state = Ancillary_onoff == 1 ? 0 : 1;
    for (int i = 0; i < list->shown; i++) {
        const FileListItem *it = list->items[i];
        if (!it || !it->selected || !it->clip)
            continue;
        if (FMCtrl_GetClipAncillary(it->index) == 255)
            continue;
        const char *name = FM2_GetFileListName(list, i);
        size_t n = name ? std::strlen(name) : 0;
        // A name of the wrong length skips that clip; the rest of the selection is still handled.
        if (n < 1 || n > 4) {
            Log_Output(3, LOGMOD_FMEM, "Ancillary Enable: clip name \"%.31s\" is not 1 to 4 characters",
                       name ? name : "");
            continue;
        }
        // For a main clip "C001" that is no pair, switching on sends "0,MC001,1".
        Net_SendCommandFormat("put Frame Mem@Clip@Ancillary Playback Enable#%d,%c%s,%d", FM2_IsFileListPair(list, i),
                              FM2_IsFileListMain(list, i) ? 'M' : 'S', name, state);
    }
    return 0;
}

namespace {

void ancillary_model_changed(intptr_t what)
{
    if (what == 2) {
        disp_status_ls();
    } else if (what == 0) {
        rebuild_and_reselect(0, 1);
        init_select_all_button();
    }
}

// The knob, the selection and the Select All button refer to the old folder's grid, so they are
// reset once the new folder has been taken. A negative result leaves them alone.
void ancillary_folder_chosen(intptr_t area, intptr_t slot)
{
    if (folder_list_chosen(area, slot, 0) < 0)
        return;
    reset_num_knob();
    init_selected_idx();
    init_select_all_button();
}

int ancillary_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case LMSG_BTNSEL:
        if (!ax)
            break;
        if (!std::strcmp(MsgText(ax), "LOCAL@Frame Mem@File@Delete@Select All"))
            select_all_button();
        else if (!std::strcmp(MsgText(ax), "LOCAL@Frame Mem@Clip@Ancillary Enable@Ancillary Enable"))
            ancillary_enable_button();
        break;
    case LMSG_FMREGSEL:
        // The message argument can be wider than int, so its range is checked before the cast.
        if (bx < 0 || bx > 0x7fffffff)
            Log_Output(3, LOGMOD_FMEM, "File touch: index %ld is out of range", static_cast<long>(bx));
        else
            file_thumnail_sel(static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR: file_list_knob(ax, bx); break;
    case LMSG_SBSEL: Restore_top_line = file_area_top(); break;
    case LMSG_FMCTRLCHANGE: ancillary_model_changed(bx); break;
    case LMSG_FMFOLDERCHANGE: ancillary_folder_chosen(ax, bx); break;
    default: break;
    }
    return 0;
}

int ancillary_create(int on)
{
    if (!on) {
        free_areas();
        return 1;
    }
    // Starting from 0 makes the first press of the button send 1, unless the state has changed in
    // between.
    Ancillary_onoff = 0;
    create_source_grid(0, 198, 322, 5);
    Folder_area = FM2_CreateFolderArea(80, Folder_id);
    if (!SYS_FmemAncillary)
        BT_SetDisable(54, 1);
    return 0;
}

} // namespace

// Puts the record state back to its starting values, the duration included, which opening the page
// leaves as it is. Nothing is sent and no cell is redrawn.
void reset_clip_record()
{
    for (ClipRecEntry &c : ClipRec)
        c = {};
    ClipRec_RecordEnable = ClipRec_Clip_onoff = ClipRec_Extclip_onoff = 0;
    ktr_strncpy(ClipRec_FileName, "C000", sizeof ClipRec_FileName);
    ClipRec_FrameNum = 0;
}

} // namespace pcfm2

const PageProcDef pc_fmem2_clip_record = {pcfm2::clip_record_proc, pcfm2::clip_record_create};
const PageProcDef pc_fmem2_clip_ancillaryenable = {pcfm2::ancillary_proc, pcfm2::ancillary_create};
