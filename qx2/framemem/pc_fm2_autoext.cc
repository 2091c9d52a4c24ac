// The Auto Extraction page (2542.0): the switcher cuts a recorded clip at
// its symbol frames into new material. The operator picks one single clip
// in the thumbnail grid and starts the job after a question; the page
// follows its two progress phases in panes, sends a cancel when the
// operator closes the first, and reports completion or the switcher's
// error code.
#include "qx2/framemem/pc_fm2_file.h"
#include "qx2/framemem/pc_fm2_local.h"

#include "qx2/framemem/framemem.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pcfm2 {

// Runs the extraction job from the page's messages. Opening the page subscribes to three
// notifications and reads the operation mode; the mode's reply triggers a read of the video
// format, and the format's reply re-evaluates the start button. A press of start asks a question,
// and the answer arrives later as a pane quit message, which sends the start command. Reports then
// move the job from the extraction pane to the post-process pane. The handlers share the pane ids,
// where 0 stands for no pane, and the running flag, so an id must be cleared when its pane goes.
int cmdID = 16;
// This and the next flag start at the values that block a job, so the start button stays off until
// the replies about mode and format have cleared both.
int isDualSimul = 1;
int isSupportFormat = 0;
// Serves both as the path to read and as the key that recognises the reply; empty until a mode
// reply has arrived.
char VideoFormatPNLCmd[64];
// Filled when the question is asked and read when it is answered, so the job gets the clip named
// in the question even if the selection has moved meanwhile.
char clip_name[13];
int autoExtractPar = 0;
int AutoExtract_YesNoPaneID = 0, AutoExtract_ProgPaneID = 0, VTR_PostProgPaneID = 0, AutoExtract_ErrorID = 0;

const AutoExtractErrorRow AutoExtractError[] = {
    {-1, "ERROR (-1).\n\n"},
    {-2, "Create thumbnail failed. (-2).\n\n"},
    {-3, "Red Symbol file not match. (-3).\n\n"},
    {-4, "Blue Symbol file not match. (-4).\n\n"},
    {-5, "No data between two symbol files. (-5).\n\n"},
    {-6, "Clip video data lost. (-6).\n\n"},
    {-7, "V/K data not match. (-7).\n\n"},
    {-8, "Cannot find symbol file. (-8).\n\n"},
    {-9, "FM file auto extraction is running. (-9).\n\n"},
    {-10, "Clip frame error. (-10).\n\n"},
    {-11, "FM 1394 HDD Backup or Restore is \nprocessing. (-11).\n\n"},
    {-12, "Clip not found. (-12).\n\n"},
    {-13, "Clip is playing or being edited. (-13).\n\n"},
    {-14, "Clip register error. (-14).\n\n"},
    {-15, "Can't extract pair clip. (-15).\n\n"},
    {-16, "FM DDR/VTR Backup/Restore is running. (-16).\n\n"},
    {-50, "Clip id not enough. (-50).\n\n"},
    {-51, "Still frame on FM 2nd board. (-51).\n\n"},
    {-52, "Clip frame number can't be ODD in 720P \nformat. (-52).\n\n"},
    {0, nullptr},
};

namespace {

constexpr char kModePrefix[] = "Engineering Setup@System@System Config@System Operation Mode@";

// A job was started and has neither completed nor been cancelled: only
// then do progress reports open and close panes.
int Job_running = 0;

bool pane_open(int id) { return id && Pane_Exist(id); }

// The value's fields when there are exactly n, else logged and refused.
bool fields(const char *what, const char *value, char *buf, size_t size, char **f, int n)
{
    if (std::strlen(value) >= size) {
        Log_Output(3, LOGMOD_FMEM, "Auto Extraction: %s: value too long", what);
        return false;
    }
    ktr_strncpy(buf, value, static_cast<unsigned>(size));
    // One field more than wanted is asked for, so a surplus shows up as a wrong count: with n = 2,
    // a value of three fields gives 3 and is refused. The array's 8 places limit n to 7.
    char *more[8];
    int got = value[0] ? SplitVars(buf, more, n + 1) : 0;
    if (got != n) {
        Log_Output(3, LOGMOD_FMEM, "Auto Extraction: %s [%s]: %d fields, %d wanted", what, value, got, n);
        return false;
    }
    for (int i = 0; i < n; i++)
        f[i] = more[i];
    return true;
}

bool decimal(const char *text, long *v)
{
    char *end = nullptr;
    *v = std::strtol(text, &end, 10);
    // Empty text, trailing characters and values beyond 99999 either way are refused: "12x" stops
    // at the x, and an overflowing number comes back from strtol as its extreme value, outside the
    // range. v is written even when the result is false.
    return text[0] && !*end && *v > -100000 && *v < 100000;
}

// The first marked file of the grid, -1 when none.
int first_marked()
{
    FileList *list = area_list();
    for (int i = 0; list && list->items && i < list->shown; i++)
        if (list->items[i] && list->items[i]->selected)
            return i;
    return -1;
}

bool extractable(const FileList *list, int i)
{
    return list->items[i]->clip && !FM2_IsFileListPair(list, i);
}

} // namespace

const char *auto_extract_error_text(int code)
{
    for (const AutoExtractErrorRow *r = AutoExtractError; r->code; r++)
        if (r->code == code)
            return r->text;
    // An unlisted code such as -20 gives "ERROR (-20)." in this one static buffer, which the next
    // unlisted code overwrites; use or copy the text before then.
    static char other[32];
    std::snprintf(other, sizeof other, "ERROR (%d).\n\n", code);
    return other;
}

// With keep 0 a selection is made when there is none, as after a list rebuild; a nonzero keep
// leaves the selection alone, as after a touch.
int init_extraction_start_btn(int keep)
{
    if (isDualSimul || !isSupportFormat) {
        BT_SetDisable(54, 1);
        return 0;
    }
    FileList *list = area_list();
    if (!keep) {
        // A list with files keeps a selected file; an empty one has none.
        if (!list || list->shown <= 0) {
            if (list)
                list->selected = -1;
            BT_SetDisable(54, 1);
            return 0;
        }
        if (selected_index() < 0)
            init_selected_idx();
    }
    int i = first_marked();
    if (i >= 0)
        BT_SetDisable(54, extractable(list, i) ? 0 : 1);
    return 0;
}

int auto_extract_start_button()
{
    if (isDualSimul || !isSupportFormat) {
        Log_Output(3, LOGMOD_FMEM, "Auto Extraction: not in this operation mode or video format");
        return -1;
    }
    FileList *list = area_list();
    for (int i = 0; list && list->items && i < list->shown; i++) {
        if (!list->items[i] || !list->items[i]->selected)
            continue;
        const char *name = FM2_GetFileListName(list, i);
        size_t n = name ? std::strlen(name) : 0;
        // A name must have 1 to 4 characters; a missing name counts as length 0 and is refused
        // here too.
        if (!extractable(list, i) || n < 1 || n > 4) {
            Log_Output(3, LOGMOD_FMEM, "Auto Extraction: \"%s\" is no single clip", name ? name : "");
            continue;
        }
        ktr_strncpy(clip_name, name, sizeof clip_name);
        char text[384];
        std::snprintf(text, sizeof text,
                      "This operation will cause the data to be\ndeleted.\n\n%.255s\n\nAre you sure you want to "
                      "extract ?",
                      clip_name);
        AutoExtract_YesNoPaneID = PaneYesNo_Create("Extraction", 1, text);
    }
    return 0;
}

namespace {

void job_start()
{
    autoExtractPar = 0;
    VTR_PostProgPaneID = 0;
    // With the old error pane's id forgotten, an error of this job opens its own message instead
    // of being appended to the earlier one.
    AutoExtract_ErrorID = 0;
    // Set before the command goes out, since progress() drops reports while this is 0.
    Job_running = 1;
    AutoExtract_ProgPaneID = PaneProgress_Create("Extraction", "Extracting now ...", 1);
    // For unit 16 and clip 12 this sends "put 16@Frame Mem@Clip@Auto Extract@Start#M12".
    Net_SendCommandFormat("put %d@Frame Mem@Clip@Auto Extract@Start#M%s", cmdID, clip_name);
}

int start_result(const char *value)
{
    char buf[64];
    char *f[2];
    long code = 0;
    if (!fields("Start", value, buf, sizeof buf, f, 2))
        return -1;
    if (!decimal(f[1], &code)) {
        Log_Output(3, LOGMOD_FMEM, "Auto Extraction: Start [%s]: the result is no number", value);
        return -1;
    }
    if (code >= 0)
        return 0;
    // A failure closes the pane of whichever phase is showing. With neither open the result is
    // logged and not shown.
    if (pane_open(AutoExtract_ProgPaneID)) {
        Pane_Quit(AutoExtract_ProgPaneID);
        // With the id cleared, a quit message handled later for this pane no longer matches in
        // pane_quit() and sends no cancel.
        AutoExtract_ProgPaneID = 0;
    } else if (pane_open(VTR_PostProgPaneID)) {
        Pane_Quit(VTR_PostProgPaneID);
        VTR_PostProgPaneID = 0;
    } else {
        Log_Output(3, LOGMOD_FMEM, "Auto Extraction: result %ld without a job", code);
        return -1;
    }
    const char *text = auto_extract_error_text(static_cast<int>(code));
    Log_Output(3, LOGMOD_FMEM, "Auto Extraction: %s", text);
    if (pane_open(AutoExtract_ErrorID))
        Pane_AppendMessage(AutoExtract_ErrorID, text);
    else
        AutoExtract_ErrorID = PaneMessage_Create("Extraction", 2, text);
    return -1;
}

// A progress notification: the remaining percentage of one phase.
int progress(const char *what, const char *value, bool post)
{
    char buf[64];
    char *f[3];
    long remaining = 0;
    if (!fields(what, value, buf, sizeof buf, f, 3))
        return -1;
    if (!decimal(f[1], &remaining) || remaining < 0 || remaining > 100) {
        Log_Output(3, LOGMOD_FMEM, "Auto Extraction: %s [%s]: no remaining percentage", what, value);
        return -1;
    }
    // A report still under way when the job was cancelled or completed ends here, without opening
    // a pane.
    if (!Job_running) {
        Log_Output(3, LOGMOD_FMEM, "Auto Extraction: %s [%s] without a job", what, value);
        return 0;
    }
    int &pane = post ? VTR_PostProgPaneID : AutoExtract_ProgPaneID;
    if (!post && pane_open(VTR_PostProgPaneID)) {
        // The post-processing has begun: a repeated last report of the
        // extraction opens no second post-process pane.
        Log_Output(1, LOGMOD_FMEM, "Auto Extraction: %s [%s] while post-processing", what, value);
        return 0;
    }
    // The value counts down: 25 remaining shows as 75 percent, 0 remaining as 100, which ends the
    // phase.
    int percent = 100 - static_cast<int>(remaining);
    if (pane_open(pane))
        PaneProgress_SetProg(pane, percent, post ? "Please wait for a while." : "Extracting now ...");
    autoExtractPar = percent;
    if (percent < 100)
        return 0;
    if (pane_open(pane))
        Pane_Quit(pane);
    pane = 0;
    // The end of the second phase ends the job, even if the operator has closed its pane; the end
    // of the first opens the second pane.
    if (post) {
        Job_running = 0;
        PaneMessage_Create("Extraction", 0, "Extraction was completed.");
    } else
        VTR_PostProgPaneID = PaneProgress_Create("Extraction", "Please wait for a while.", 1);
    return 0;
}

int notification(const char *path, const char *value)
{
    // The paths of these three start with the unit number, so they are searched for within the
    // path instead of compared from its start.
    if (std::strstr(path, "@Frame Mem@Clip@Auto Extract@Start"))
        return start_result(value);
    if (std::strstr(path, "@Frame Mem@Clip@Progress AutoExtract"))
        return progress("Progress", value, false);
    if (std::strstr(path, "@Frame Mem@Progress Post-Process"))
        return progress("Post-Process", value, true);
    if (!std::strncmp(path, kModePrefix, sizeof kModePrefix - 1)) {
        isDualSimul = !std::strncmp(value, "Dual Simul", 10) ? 1 : 0;
        // The format is asked for after each mode reply; the start button is refreshed when that
        // answer comes, with both flags known.
        std::snprintf(VideoFormatPNLCmd, sizeof VideoFormatPNLCmd, "Engineering Setup@System@Format@Video Format@PNL%d",
                      SYS_MyPnl);
        Net_SendCommandFormat("read %s", VideoFormatPNLCmd);
        return 0;
    }
    // The first test keeps an empty path from matching before the command has been built.
    if (VideoFormatPNLCmd[0] && !std::strcmp(path, VideoFormatPNLCmd)) {
        char buf[64];
        char *f[2];
        if (!fields("Video Format", value, buf, sizeof buf, f, 2))
            return -1;
        // The second field decides: one beginning with 1080p rules extraction out, anything else,
        // such as 1080i, allows it.
        isSupportFormat = std::strncmp(f[1], "1080p", 5) ? 1 : 0;
        init_extraction_start_btn(0);
    }
    return 0;
}

void pane_quit(intptr_t pane, intptr_t button)
{
    // Ids of closed panes are 0, so a pane of 0 would match the first cleared one.
    if (!pane)
        return;
    if (pane == AutoExtract_YesNoPaneID) {
        AutoExtract_YesNoPaneID = 0;
        if (button == 1)
            job_start();
    } else if (pane == AutoExtract_ProgPaneID) {
        AutoExtract_ProgPaneID = 0;
        // Cleared so that reports already on their way after the cancel open no post-process pane.
        Job_running = 0;
        Net_SendCommandFormat("put %d@Frame Mem@Clip@Auto Extract@Cancel#", cmdID);
    } else if (pane == VTR_PostProgPaneID) {
        // Closing this pane sends no cancel: the job keeps running and its completion is still
        // announced.
        VTR_PostProgPaneID = 0;
    } else if (pane == AutoExtract_ErrorID) {
        AutoExtract_ErrorID = 0;
    } else {
        file_find_pane_quit(pane, button);
    }
}

void model_changed(intptr_t what)
{
    if (what == 2) {
        disp_status_ls();
    } else if (what == 0) {
        rebuild_and_reselect(2, 0);
        init_extraction_start_btn(0);
    }
}

void folder_chosen(intptr_t area, intptr_t slot)
{
    if (folder_list_chosen(area, slot, 2) < 0)
        return;
    init_selected_idx();
    init_extraction_start_btn(0);
}

int autoext_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK: file_find_tick(); break;
    case MSG_COMMAND:
        if (ax && bx)
            notification(MsgText(ax), MsgText(bx));
        break;
    case LMSG_BTNSEL:
        if (!ax)
            break;
        if (!std::strcmp(MsgText(ax), "LOCAL@Frame Mem@File@Delete@Find"))
            open_file_find_pane();
        else if (!std::strcmp(MsgText(ax), "LOCAL@Frame Mem@Clip@AutoExtract@Start"))
            auto_extract_start_button();
        break;
    case LMSG_FMREGSEL:
        // Checked before the cast, since intptr_t may hold values that int cannot.
        if (bx < 0 || bx > 0x7fffffff) {
            Log_Output(3, LOGMOD_FMEM, "File touch: index %ld is out of range", static_cast<long>(bx));
        } else {
            file_thumnail_sel(static_cast<int>(bx));
            init_extraction_start_btn(1);
        }
        break;
    case LMSG_KNOBVAR:
        // No run of files on this page: knob 2 is not there.
        if (ax != 2 && file_list_knob(ax, bx))
            init_extraction_start_btn(1);
        break;
    case LMSG_SBSEL: Restore_top_line = file_area_top(); break;
    case LMSG_FMCTRLCHANGE: model_changed(bx); break;
    case LMSG_FMFOLDERCHANGE: folder_chosen(ax, bx); break;
    case LMSG_PANEBTNSEL: file_find_pane_button(ax); break;
    case LMSG_PANEQUIT: pane_quit(ax, bx); break;
    default: break;
    }
    return 0;
}

int autoext_create(int on)
{
    if (!on) {
        free_areas();
        GL_FM_Find_Window = 0;
        GL_FM_Find_Indicator = 0;
        // The unit number must be the one the subscriptions were made with; cmdID was set when the
        // page opened.
        Net_SendCommandFormat("remove %d@Frame Mem@Clip@Auto Extract@Start", cmdID);
        Net_SendCommandFormat("remove %d@Frame Mem@Clip@Progress AutoExtract", cmdID);
        Net_SendCommandFormat("remove %d@Frame Mem@Progress Post-Process", cmdID);
        return 1;
    }
    // One file at a time: the run is one file long, so a touch selects
    // that file alone.
    create_source_grid(2, 198, 322, 5);
    Folder_area = FM2_CreateFolderArea(80, Folder_id);
    GL_FM_Find_Window = 0;
    GL_FM_Find_Indicator = 0;
    // Must come before the subscriptions, which carry it: with at most two switchers the unit is
    // 16, with more it is 32.
    cmdID = SYS_MySwrMax <= 2 ? 16 : 32;
    Net_SendCommandFormat("add %d@Frame Mem@Clip@Auto Extract@Start", cmdID);
    Net_SendCommandFormat("add %d@Frame Mem@Clip@Progress AutoExtract", cmdID);
    Net_SendCommandFormat("add %d@Frame Mem@Progress Post-Process", cmdID);
    const char *panel = SYS_MyPnl >= 0 && SYS_MyPnl < 256 ? SYS_PnlName[SYS_MyPnl] : "";
    Net_SendCommandFormat("read %s%s", kModePrefix, panel);
    init_extraction_start_btn(1);
    return 0;
}

} // namespace

void reset_auto_extraction()
{
    cmdID = 16;
    isDualSimul = 1;
    isSupportFormat = 0;
    VideoFormatPNLCmd[0] = 0;
    clip_name[0] = 0;
    autoExtractPar = 0;
    AutoExtract_YesNoPaneID = AutoExtract_ProgPaneID = VTR_PostProgPaneID = AutoExtract_ErrorID = 0;
    Job_running = 0;
}

} // namespace pcfm2

const PageProcDef pc_fmem2_file_autoextraction = {pcfm2::autoext_proc, pcfm2::autoext_create};
