// Status handlers of the Info tree.
#include "qx2/runtime/info.h"

#include "qx2/draw/tdl.h"
#include "qx2/framemem/framemem.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/diag/diag.h"
#include "qx2/pages/registers/registers.h"
#include "qx2/pages/topmenu/favorites.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/initcmd.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/unitnames.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Turns status messages, which arrive as a path and a value in text, into the global settings and
// device states read by the rest of the menu. InfoProc is the entry point: it gives a message to
// the handlers in a fixed order, and a handler ignores paths it does not know. Several handlers
// also keep state between messages, such as the pane ids, the two switcher configuration tables
// and the queue of disk messages. Ticks take a shorter route that drives auto load and the menu
// macro. Info_Reset puts much of this state back to its start values.
int GL_InitReadStatus[7];
// Summary of GL_InitReadStatus: 1 while at least one unit is reading. It is kept so that the popup
// reacts to a change and not to each message.
int GL_InitReadStatus_Busy;
int GL_FileProcessing;
// -1 means the setting has not arrived yet, 0 is off and 1 is on. autoload_proc relies on telling
// -1 from 0.
int GL_AutoLoad = -1;
// First index is the bank in the order M/E-1, M/E-2, M/E-3, P/P, unlike multiprogram2_me, where
// P/P is 0. Second index is the key; bits 1 and 2 are set by mp2_keyassign_check.
uint8_t GL_SwConfKeyAssign[4][4];
int GL_XptButtonCount = 24;
uint32_t GL_InitialPage = 0x110000;
int GL_FMPair;
int GL_ScreenSaverInterval = 1200;
int GL_TouchBuzz = 1;
char GL_ImportDataPath[256] = "/mnt/usb/usb1";
int GL_TimelineDisplayPriority;
int GL_ErrorPopup;
int GL_SRAM_12K_Extension;
int GL_USB_AutoScan;
int GL_UnnecessaryThumb;
int GL_MouseWheelDirection;
int GL_MouseSliderControl;
int GL_RegNameDisplay;
char GL_NFS_Server[32] = "10.129.8.1";
// One flag per bit of the File Load Lock value: 0 to 7 from its first byte, 8 to 12 from the top
// five bits of the second.
int GL_FileLock[13];
int SYS_3DMode;
int GL_FreezeStore_Exec;
// Indexed by unit 0 to 6. PID holds the last job number accepted, or -1 after a job ended; Prog
// holds the work left, 0 to 0xFFFF. A FileProc_PaneID of 0 means no progress pane is open.
int FileProc_PID[7], FileProc_Prog[7], FileProc_PaneID, InitRead_PaneID;
// One row per bank: column 0 is the bank name, columns 1 to 6 its outputs, in cells of 8 bytes.
char SwcnfOut[4][7][8];
// The first SwcnfPgmMax entries are in use, sorted by rising key_no without duplicates.
// swcnfpgm_set depends on that order to find its place.
SwcnfPgmEntry SwcnfPgm[24];
int SwcnfPgmMax;
// Head of a singly linked queue, oldest message first. Nodes come from GDL_Calloc and must be
// released with GDL_Free.
ExtHddCmd *GL_externalhdd_cmd;

namespace {

// PanelConnected remembers a connection that came before the Auto Load setting. PanelRequest stays
// true while the tick has to go on asking for the panel's data.
bool PanelConnected = false, PanelRequest = false;
// Position last drawn for the cross and for the grid; -1 means nothing has been drawn yet.
int CrossX = -1, CrossY = -1, GridX = -1, GridY = -1;
char CrossText[32];


// Splits a value into fields for the length of one handler call. The text is copied first because
// splitting works on a writable buffer. The f pointers belong to this object's buf, so do not copy
// the object or keep the pointers after it is gone.
struct Fields {
    char buf[256];
    // Eight slots, so max must not exceed 8; swcnf_set uses that limit in full.
    char *f[8];
    int n;
    // Callers that need an exact count often pass a max one higher than the count they test, so
    // that a list with too many fields can be told apart. A smaller size shortens the text taken
    // over, and it is capped at the buffer.
    Fields(const char *value, int max, unsigned size = sizeof buf)
    {
        ktr_strncpy(buf, value, size < sizeof buf ? size : sizeof buf);
        n = SplitVars(buf, f, max);
    }
};

// Gives 0 to 3 for an exact, case-sensitive match and -1 otherwise; callers must test for -1
// before using it as an index.
int row_of(const char *word)
{
    static const char *const kRows[4] = {"1st Row", "2nd Row", "3rd Row", "4th Row"};
    for (int i = 0; i < 4; i++)
        if (!std::strcmp(word, kRows[i]))
            return i;
    return -1;
}

// Resets the value 1 alone; other values of the flag are left as they are.
void clear_thumbnail_wait()
{
    if (GL_FMThumbnailGetAfter == 1)
        GL_FMThumbnailGetAfter = 0;
}

// Keeps GL_ProcStatus: index 0 is the connection itself, 1 to 6 are the processors. A value other
// than the listed words leaves the old state.
int procstatus_proc(int msg, const char *path, const char *value)
{
    if (msg != MSG_COMMAND)
        return 0;
    if (starts(path, "Info@Processor Status@")) {
        const char *u = path + std::strlen("Info@Processor Status@");
        // The test for the end of the string right after the digit rejects paths such as "12", so
        // n stays within 1 to 6.
        if (u[0] >= '1' && u[0] <= '6' && u[1] == 0) {
            int n = u[0] - '0';
            if (!std::strcmp(value, "OK") || !std::strcmp(value, "NG->OK")) {
                GL_ProcStatus[n] = 1;
            } else if (!std::strcmp(value, "NG") || !std::strcmp(value, "OK->NG")) {
                GL_ProcStatus[n] = 0;
                // With unit 1 down, a thumbnail being waited for is given up; the other units do
                // not affect the wait.
                if (n == 1)
                    clear_thumbnail_wait();
            }
        }
    } else if (!std::strcmp(path, "CONNECT@Status")) {
        if (!std::strcmp(value, "OK")) {
            // The connection is marked up first, so the initial commands already see it as 1. They
            // run again for a repeated OK.
            GL_ProcStatus[0] = 1;
            InitialCommand0();
            InitialCommand1();
        } else if (!std::strcmp(value, "NG")) {
            // With the connection gone, the last known unit states no longer count, so the whole
            // array goes to 0 until new status messages arrive.
            for (int &s : GL_ProcStatus)
                s = 0;
            clear_thumbnail_wait();
        }
    }
    return 0;
}

// Follows which units are doing their initial read and shows one shared popup for them. Suppose
// units 2 and 4 start: the pane opens with unit 2, stays when 2 ends, and closes when 4 ends too.
int initreadstatus_proc(int msg, const char *path, const char *value)
{
    if (msg != MSG_COMMAND || std::strcmp(path, "Info@Initial Read Status") != 0)
        return 0;
    Fields p(value, 3, 16);
    if (p.n != 2)
        return 0;
    char *end = nullptr;
    long unit = std::strtol(p.f[0], &end, 10);
    // Refuses an empty field, trailing characters such as "3x", and numbers outside 0 to 6, since
    // the number is used as an array index next.
    if (end == p.f[0] || *end || unit < 0 || unit > 6)
        return 0;
    // The first letter decides: e ends the read, p or s marks it as running. Another letter leaves
    // the unit unchanged.
    if (p.f[1][0] == 'e')
        GL_InitReadStatus[unit] = 0;
    else if (p.f[1][0] == 'p' || p.f[1][0] == 's')
        GL_InitReadStatus[unit] = 1;
    int busy = 0;
    for (int s : GL_InitReadStatus)
        busy = busy || s == 1;
    // Going on only when the summary changes keeps a second unit from opening a second pane.
    if (busy == GL_InitReadStatus_Busy)
        return 0;
    // Stored before the popup conditions are tested. If the popup is held back now, it is not
    // opened later in the same busy period.
    GL_InitReadStatus_Busy = busy;
    if (!busy)
        Pane_Quit(InitRead_PaneID);
    else if (!GL_InitialReadPopupDisable && (GL_NowPage >> 16) != 0x9999 && !GetWindow())
        InitRead_PaneID = PaneMessage_Create("Initial Read", 0, "Initializing now...");
    return 0;
}

// Combines the file progress of up to seven units into one progress pane. The job number and the
// work left are hexadecimal, and the pane shows an average over the units that still have work.
int vqefileprocessprogress_proc(int msg, const char *path, const char *value)
{
    if (msg != MSG_COMMAND)
        return 0;
    int unit = -1;
    const char *num = nullptr, *left_s = nullptr;
    Fields p(value, 4);
    if (!std::strcmp(path, "INFORMATION@PNL File Process Progress")) {
        if (p.n != 2)
            return 0;
        unit = 0;
        num = p.f[0];
        left_s = p.f[1];
    } else if (!std::strcmp(path, "INFORMATION@SWR File Process Progress") ||
               !std::strcmp(path, "INFORMATION@VQE File Process Progress")) {
        if (p.n != 3)
            return 0;
        // "INFORMATION@" has 12 characters, so index 12 is the first letter after it, S or V.
        bool swr = path[12] == 'S';
        // Names 0 and 1 give units 1 and 2 for SWR; names 2 to 5 give units 3 to 6 for VQE. Unit 0
        // is the panel, which sends no name. An unknown name leaves unit at -1.
        for (int i = swr ? 0 : 2; i < (swr ? 2 : 6); i++)
            if (!std::strcmp(p.f[0], kProcessorNames[i]))
                unit = i + 1;
        num = p.f[1];
        left_s = p.f[2];
    } else {
        return 0;
    }
    if (unit < 0)
        return 0;
    int number = static_cast<int>(std::strtol(num, nullptr, 16));
    long left = std::strtol(left_s, nullptr, 16);
    // Drops messages of an older job: with 5 stored, a 4 is ignored. After an end the stored -1
    // lets the numbering start low again.
    if (number < FileProc_PID[unit])
        return 0;
    if (left > 0) {
        FileProc_PID[unit] = number;
    } else {
        FileProc_PID[unit] = -1;
        left = 0;
    }
    // Capped at 0xFFFF, which counts as nothing done yet, so the percentage below cannot fall
    // under 0.
    FileProc_Prog[unit] = static_cast<int>(left > 0xFFFF ? 0xFFFF : left);
    int count = 0;
    long sum = 0;
    // Units with no work left are kept out of both sum and count, so they do not take part in the
    // average.
    for (int i = 0; i < 7; i++)
        if (FileProc_Prog[i] > 0) {
            count++;
            sum += FileProc_Prog[i];
        }
    if (count == 0) {
        Pane_Quit(FileProc_PaneID);
        FileProc_PaneID = 0;
        GL_FileProcessing = 0;
        return 0;
    }
    // One pane serves all units; a later unit joins the open one. The id is set back to 0 at the
    // end so that the next job opens a new pane.
    if (!FileProc_PaneID) {
        FileProc_PaneID = PaneProgress_Create("File Processing", "", GL_NowPage != PAGE_FILE_ALL);
        GL_FileProcessing = 1;
    }
    // One unit with 0x4000 left gives 100 - 1638400 / 65535 = 75. Two units with 0x4000 and 0xC000
    // left give 100 - 6553600 / 131070 = 50. count cannot be 0 here because of the return above.
    PaneProgress_SetProg(FileProc_PaneID, static_cast<int>(100 - sum * 100 / (count * 0xFFFFL)), "");
    return 0;
}

// Runs auto load from ticks, file search results and text messages. It takes the raw arguments
// because the search messages carry numbers in ax and bx, not text. The setting and the connection
// can arrive in either order, and the two Panel flags cover both.
int autoload_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx)
{
    if (msg == MSG_TICK) {
        // The request is repeated on each tick as long as AutoLoad_DataExist returns 1 and is
        // dropped at the first other result.
        if (PanelRequest && AutoLoad_DataExist("PNL") != 1)
            PanelRequest = false;
        return 0;
    }
    // The id is compared so that results of a different search are not counted for auto load.
    if (msg == LMSG_FILESTATUS && ax == 64 && bx == AutoLoadFindID) {
        AutoLoadFind_Tally(MsgText(cx));
        return 0;
    }
    if (msg == LMSG_FINDEND && ax == 64 && bx == AutoLoadFindID) {
        AutoLoadFindEnd_Tally();
        return 0;
    }
    if (msg != MSG_COMMAND)
        return 0;
    const char *path = MsgText(ax), *value = MsgText(bx);
    if (!std::strcmp(path, "Info@Operation Setup Data@Auto Load")) {
        GL_AutoLoad = value[0] == 't' ? 1 : 0;
        // The connection came first and was waiting for this message. Clearing PanelConnected
        // keeps a repeated setting from raising the request again.
        if (PanelConnected) {
            PanelRequest = true;
            PanelConnected = false;
        }
    } else if (starts(path, "Info@Auto Load@Data Exist@")) {
        AutoLoad_DataExist(path + std::strlen("Info@Auto Load@Data Exist@"));
    } else if (starts(path, "Info@Auto Load@Start@")) {
        AutoLoad_Start(path + std::strlen("Info@Auto Load@Start@"));
    } else if (!std::strcmp(path, "CONNECT@Status")) {
        if (!std::strcmp(value, "OK")) {
            // With the setting still unknown, the connection is just noted; the Auto Load branch
            // above picks it up.
            if (GL_AutoLoad == -1)
                PanelConnected = true;
            else if (GL_AutoLoad == 1)
                PanelRequest = true;
        } else {
            // Back to unknown, so after a reconnect the setting has to arrive anew and a value
            // from the old connection is not used.
            GL_AutoLoad = -1;
            PanelConnected = false;
        }
    }
    return 0;
}

// Stores the configuration type of one bank, with P/P at index 0 and M/E-n at n. Unknown type
// words become 0.
int meconfig_proc(const char *path, const char *value)
{
    static constexpr const char *kP = "Engineering Setup@Switcher@Config@M/E Config@";
    if (!starts(path, kP))
        return 0;
    const char *bank = path + std::strlen(kP);
    int idx = !std::strcmp(bank, "M/E-1") ? 1 : !std::strcmp(bank, "M/E-2") ? 2 : !std::strcmp(bank, "M/E-3") ? 3
              : !std::strcmp(bank, "P/P") ? 0 : -1;
    if (idx < 0)
        return 0;
    int old = multiprogram2_me[idx];
    multiprogram2_me[idx] = !std::strcmp(value, "Multi Program 2");
    me_config_type[idx] = !std::strcmp(value, "Standard") ? 1 : !std::strcmp(value, "Multi Program") ? 2
                          : !std::strcmp(value, "Multi Program 2") ? 3 : !std::strcmp(value, "DSK") ? 4 : 0;
    // The page is built again only if the Multi Program 2 flag flipped: a change from Standard to
    // DSK does not cause it. On the configuration page itself the rebuild is left out.
    if (old != multiprogram2_me[idx] && GL_NowPage != PAGE_SWR_CONFIG)
        GL_CreatePage = GL_NowPage;
    return 0;
}

// Copies operator settings into their globals, comparing the text after the common prefix. Most
// items are numbers or fixed words; the name items also carry a number at the end of the path.
int operationsetup_proc(const char *path, const char *value)
{
    static constexpr const char *kP = "Info@Operation Setup Data@";
    if (!starts(path, kP))
        return 0;
    const char *item = path + std::strlen(kP);
    auto is = [&](const char *s) { return !std::strcmp(item, s); };
    if (is("Screen Saver")) GL_ScreenSaverInterval = std::atoi(value);
    // The new value is stored before SetTouchBeep is called, since that call takes no argument.
    if (is("Touch Buzz")) { GL_TouchBuzz = std::atoi(value); SetTouchBeep(); }
    if (is("Import Path")) ktr_strncpy(GL_ImportDataPath, value, sizeof GL_ImportDataPath);
    if (is("Timeline Display Priority")) GL_TimelineDisplayPriority = std::atoi(value);
    if (is("Error Status")) {
        GL_ErrorPopup = std::atoi(value);
        // Error Popup off takes a raised error mark down with it.
        if (GL_ErrorPopup != 1 && GL_ErrorPopup_On) {
            GL_ErrorPopup_On = 0;
            BA_RedrawTitle();
        }
    }
    if (is("Timeline Region Display")) {
        Fields p(value, 2);
        if (p.n == 2) {
            int st = std::atoi(p.f[1]);
            // Regions are numbered from 1 in the message and from 0 in the call: fields 3 and 1
            // set region 2 to state 1. States outside 0 to 2 are ignored.
            if (st >= 0 && st <= 2)
                KF_SetRegionDisplay(std::atoi(p.f[0]) - 1, st);
        }
    }
    if (is("Timeline Region Priority")) {
        Fields p(value, 2);
        if (p.n == 2)
            KF_SetRegionPriority(std::atoi(p.f[0]) - 1, std::atoi(p.f[1]));
    }
    // Compared by prefix because a number follows the name in the path.
    bool group = starts(item, "Group Name"), shortcut = starts(item, "Shortcut Name");
    if (group || shortcut) {
        char buf[256];
        // path is const and SplitCmds needs a writable buffer, so it works on a copy.
        ktr_strncpy(buf, path, sizeof buf);
        char *parts[5];
        // Four parts are required: in "Info@Operation Setup Data@Group Name@2" the last, parts[3],
        // is the number. Room for a fifth lets a deeper path be told apart.
        if (SplitCmds(buf, parts, 5) == 4) {
            if (group)
                shortcut_menu_group_name_tally(std::atoi(parts[3]), value);
            else
                shortcut_menu_data_tally(std::atoi(parts[3]), value);
        }
    }
    // Needs the exact word "true"; "1" or "True" turns the option off.
    if (is("SRAM Map KeyCode")) GL_SRAM_12K_Extension = !std::strcmp(value, "true");
    if (is("Usb Auto Scan")) GL_USB_AutoScan = !std::strcmp(value, "true");
    if (is("Unnecessary Thumbnail")) GL_UnnecessaryThumb = std::atoi(value);
    if (is("Mouse Wheel Direction")) GL_MouseWheelDirection = !std::strcmp(value, "Scrl Up Clockwise");
    if (is("Mouse Slider Control")) GL_MouseSliderControl = !std::strcmp(value, "Left Button");
    if (is("Reg Name Display")) GL_RegNameDisplay = std::atoi(value);
    return 0;
}

// Reads two hex digits in either case, so "A5" gives 165. Returns -1 for a bad digit or a short
// string; testing s[0] before s[1] keeps the read inside the string.
int hexbyte(const char *s)
{
    auto h = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    if (!s[0] || !s[1] || h(s[0]) < 0 || h(s[1]) < 0)
        return -1;
    return h(s[0]) * 16 + h(s[1]);
}

int systemsetup_proc(const char *path, const char *value)
{
    if (!std::strcmp(path, "Info@System Setup Data@NFS Server"))
        ktr_strncpy(GL_NFS_Server, value, sizeof GL_NFS_Server);
    if (!std::strcmp(path, "Info@System Setup Data@File Load Lock")) {
        // The second byte is read only if the first was valid, which guarantees that value + 2
        // still lies within the string.
        int b0 = hexbyte(value), b1 = b0 >= 0 ? hexbyte(value + 2) : -1;
        // Highest bit first. "A0C8" sets locks 0 and 2 from A0 and locks 8, 9 and 12 from C8.
        if (b0 >= 0)
            for (int i = 0; i < 8; i++)
                GL_FileLock[i] = (b0 >> (7 - i)) & 1;
        // The lowest three bits are not used. With a single valid byte, locks 8 to 12 keep their
        // old state.
        if (b1 >= 0)
            for (int i = 0; i < 5; i++)
                GL_FileLock[8 + i] = (b1 >> (7 - i)) & 1;
    }
    return 0;
}

// Runs a macro step on the tick and then, in the two edit modes, draws a cross at the macro
// position or a grid. Both are redrawn only when the position has changed, which avoids painting
// the screen on each tick.
int menu_macro_run_proc(intptr_t ax)
{
    mm_auto_run_exec(static_cast<int>(ax));
    if (GL_EDIT_CORSOR == 1 && (MenuDspPos_X != CrossX || MenuDspPos_Y != CrossY)) {
        // The old cross and label are painted over in other colours so that the new one stands
        // out. On the first pass CrossX is -1 and there is nothing to repaint.
        if (CrossX >= 0) {
            TDL_LineVS(CrossX, 0, 600, 0x0000FF);
            TDL_LineHS(0, CrossY, 800, 0x0000FF);
            TDL_SymbolS(CrossX + 2, CrossY + 2, CrossText, 3, 0xB4B4B4);
        }
        CrossX = MenuDspPos_X;
        CrossY = MenuDspPos_Y;
        TDL_LineVS(CrossX, 0, 600, 0xFF0000);
        TDL_LineHS(0, CrossY, 800, 0xFF0000);
        // The text is kept after the call because the next move must redraw this label at its old
        // place.
        std::snprintf(CrossText, sizeof CrossText, "X:%d,Y:%d", CrossX, CrossY);
        TDL_SymbolS(CrossX + 2, CrossY + 2, CrossText, 3, 0xFFFFFF);
        TDL_UpdateScreen();
    }
    if (GL_EDIT_DISP == 1 && (MenuDspPos_X != GridX || MenuDspPos_Y != GridY)) {
        GridX = MenuDspPos_X;
        GridY = MenuDspPos_Y;
        // Lines are 10 pixels apart over 800 by 600, with a different colour at each 100. The
        // position does not shift the grid; it only triggers the redraw.
        for (int x = 10; x <= 800; x += 10)
            TDL_LineVS(x, 0, 600, x % 100 == 0 ? 0xFF0000 : 0x787878);
        for (int y = 10; y <= 600; y += 10)
            TDL_LineHS(0, y, 800, y % 100 == 0 ? 0xFF0000 : 0x787878);
        TDL_UpdateScreen();
    }
    return 0;
}

// The head is moved on before the node is freed, because next cannot be read afterwards. An empty
// queue is fine, and the head ends up null.
void externalhdd_clear()
{
    while (GL_externalhdd_cmd) {
        ExtHddCmd *n = GL_externalhdd_cmd;
        GL_externalhdd_cmd = n->next;
        GDL_Free(n);
    }
}

// Stands in for the external disk page while a transfer runs and another page is shown. It updates
// the progress, handles a cancel, and queues restore and backup messages in order of arrival. It
// does nothing without a running transfer or while that page is open.
int bkgdexternalhdd_protcol_bkup_proc(const char *path, const char *value)
{
    if (!BkgdHDDTransfer_Check(PAGE_FM_EXT_HDD_BACKUP) || GL_NowPage == PAGE_FM_EXT_HDD_BACKUP)
        return 0;
    // Progress paths have "Progress" before "Restore" or "Backup", so they do not match the
    // queueing test further down.
    if (std::strstr(path, "@Frame Mem@External HDD@Progress Restore"))
        GL_ExternalHDD_Progress_Tly_Check(0, path, value);
    else if (std::strstr(path, "@Frame Mem@External HDD@Progress Backup"))
        GL_ExternalHDD_Progress_Tly_Check(1, path, value);
    // Must come before the general test below: "Restore Cancel" also contains "Restore" and would
    // be queued as an ordinary message.
    if (std::strstr(path, "@Frame Mem@External HDD@Restore Cancel") || std::strstr(path, "@Frame Mem@External HDD@Backup Cancel")) {
        // atoi also gives 0 for text that is no number, so the first character must really be a 0.
        if (std::atoi(value) == 0 && value[0] == '0') {
            GL_ExternalHDD_Info = 0;
            // The queued messages belong to the cancelled transfer, so they are dropped before its
            // mark is cleared and the current page is rebuilt.
            externalhdd_clear();
            BkgdHDDTransfer_Set(PAGE_FM_EXT_HDD_BACKUP, 0);
            PaneProgress_HDD_RestoreQuit();
            GL_CreatePage = GL_NowPage;
        }
        return 0;
    }
    if (std::strstr(path, "@Frame Mem@External HDD@Restore") || std::strstr(path, "@Frame Mem@External HDD@Backup")) {
        GL_ExternalHDD_Error_Tly_Check(path, value);
        // Zeroed memory makes next null, which ends the list. If there is no memory, the message
        // is not queued, though its error check has already run.
        auto *n = static_cast<ExtHddCmd *>(GDL_Calloc(1, sizeof(ExtHddCmd)));
        if (!n)
            return 0;
        n->msg = MSG_COMMAND;
        ktr_strncpy(n->path, path, sizeof n->path);
        ktr_strncpy(n->value, value, sizeof n->value);
        // Walking the address of the link, not the node, lets an empty queue and a longer one be
        // extended by the same assignment.
        ExtHddCmd **tail = &GL_externalhdd_cmd;
        while (*tail)
            tail = &(*tail)->next;
        *tail = n;
    }
    return 0;
}

} // namespace

// Stores the six outputs of one bank. The bank names are written first on each call, so the search
// finds its row even on the first message. Returns -1 unless there are exactly seven fields; an
// unknown bank changes no outputs and still returns 0.
int swcnf_set(const char *value)
{
    static const char *const kBanks[4] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};
    for (int i = 0; i < 4; i++)
        ktr_strncpy(SwcnfOut[i][0], kBanks[i], 8);
    Fields p(value, 8);
    if (p.n != 7)
        return -1;
    for (int i = 0; i < 4; i++)
        if (!std::strcmp(SwcnfOut[i][0], p.f[0]))
            for (int k = 1; k <= 6; k++)
                ktr_strncpy(SwcnfOut[i][k], p.f[k], 8);
    return 0;
}

// Inserts or replaces one entry of the sorted program table. Entry names look like "M/E-1 PGM2" or
// "P/P PGM1", and the key is ten times the bank plus the digit: 12 and 1 here. Returns a negative
// number if the value is refused.
int swcnfpgm_set(const char *value)
{
    // Empties the table. The word has too few fields to be an entry, so the call then leaves with
    // -1.
    if (!std::strcmp(value, "KILL"))
        SwcnfPgmMax = 0;
    Fields p(value, 7);
    if (p.n != 6)
        return -1;
    const char *name = p.f[0];
    int bank, pos;
    // P/P and DSK share bank 0, so entries with the same digit take the same place in the table.
    // The digit is at index 7, after a three-letter name, a space and "PGM".
    if (starts(name, "P/P") || starts(name, "DSK")) {
        bank = 0;
        pos = 7;
    } else if (starts(name, "M/E-1") || starts(name, "M/E-2") || starts(name, "M/E-3")) {
        // The bank name is two characters longer here, so the digit moves to index 9.
        bank = name[4] - '0';
        pos = 9;
    } else {
        return -2;
    }
    // The length is tested first so that name[pos] is not read beyond the text.
    if (static_cast<int>(std::strlen(name)) <= pos || name[pos] < '1' || name[pos] > '9')
        return -3;
    int key = 10 * bank + (name[pos] - '0');
    int at = 0;
    // Finds the first entry whose key is not smaller, which is either the entry to replace or the
    // place to insert.
    while (at < SwcnfPgmMax && SwcnfPgm[at].key_no < key)
        at++;
    bool same = at < SwcnfPgmMax && SwcnfPgm[at].key_no == key;
    // A full table of 24 still accepts new contents for a key it already holds.
    if (at >= 24 || (!same && SwcnfPgmMax >= 24))
        return -4;
    if (!same) {
        // The ranges overlap, so memmove is needed. With keys 1, 12 and 21, adding 13 gives at = 2
        // and shifts 21 up by one. The check above leaves room for the last entry.
        std::memmove(&SwcnfPgm[at + 1], &SwcnfPgm[at], static_cast<size_t>(SwcnfPgmMax - at) * sizeof SwcnfPgm[0]);
        SwcnfPgmMax++;
        SwcnfPgm[at].key_no = key;
    }
    ktr_strncpy(SwcnfPgm[at].name, p.f[0], 16);
    ktr_strncpy(SwcnfPgm[at].type, p.f[1], 16);
    for (int k = 0; k < 4; k++)
        ktr_strncpy(SwcnfPgm[at].key[k], p.f[2 + k], 8);
    return 0;
}

// Rebuilds the key assignment from both tables, so it has to run after a change to either one. For
// each bank it looks up which PGM outputs are assigned, finds their entries in SwcnfPgm and
// collects the enabled keys.
int mp2_keyassign_check()
{
    static const char *const kBanks[4] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};
    for (int b = 0; b < 4; b++) {
        // Starts from zero, since the loops below only add bits and a key that was switched off
        // would otherwise stay set.
        std::memset(GL_SwConfKeyAssign[b], 0, 4);
        int row = -1;
        for (int i = 0; i < 4; i++)
            if (!std::strcmp(SwcnfOut[i][0], kBanks[b]))
                row = i;
        // Before the first output message the names in SwcnfOut are empty, and the bank is left at
        // 0.
        if (row < 0)
            continue;
        for (int o = 1; o <= 6; o++) {
            const char *out = SwcnfOut[row][o];
            if (std::strncmp(out, "PGM1", 4) && std::strncmp(out, "PGM2", 4) && std::strncmp(out, "PGM3", 4) &&
                std::strncmp(out, "PGM4", 4))
                continue;
            char name[32];
            // Joins bank and output to the form used in the program table: "M/E-1" and "PGM2" give
            // "M/E-1 PGM2".
            std::snprintf(name, sizeof name, "%s %s", kBanks[b], out);
            for (int e = 0; e < SwcnfPgmMax; e++) {
                const SwcnfPgmEntry &en = SwcnfPgm[e];
                if (!starts(en.name, name))
                    continue;
                // Bit 1 is for these types and bit 2 for the group below; a key enabled in both
                // ends up as 3. "Sub Clean" does not begin with "Clean", so the two tests do not
                // collide.
                if (starts(en.type, "Clean") || starts(en.type, "BkgdA") || starts(en.type, "BkgdB")) {
                    for (int k = 0; k < 4; k++)
                        if (starts(en.key[k], "Enable"))
                            GL_SwConfKeyAssign[b][k] |= 1;
                } else if (starts(en.type, "Sub Clean") || starts(en.type, "Utility2") || starts(en.type, "Utility3")) {
                    // Starts at 1, so the first key does not get bit 2.
                    for (int k = 1; k < 4; k++)
                        if (starts(en.key[k], "Enable"))
                            GL_SwConfKeyAssign[b][k] |= 2;
                }
            }
        }
    }
    return 0;
}

// Sets the model type of a named device from its model code. The first five characters of the
// value are skipped; a value of just five leaves an empty code, which gives model 0.
int modelcodeid_tly(const char *name, const char *value)
{
    if (std::strlen(value) < 5)
        return 0;
    const char *code = value + 5;
    DevRecord *recs = nullptr;
    int max = 0, kind = 0;
    if (starts(name, "PNL")) { recs = DEV_Pnl; max = SYS_PnlMax; kind = 0; }
    else if (starts(name, "SWR")) { recs = DEV_Swr; max = SYS_SwrMax; kind = 1; }
    else if (starts(name, "VQE")) { recs = DEV_Vqe; max = SYS_VqeMax; kind = 2; }
    else return 0;
    DevRecord *r = nullptr;
    // The prefix chose the list, but the record must match the full name. At most eight records
    // are searched, whatever the maximum says.
    for (int i = 0; i < max && i < 8; i++)
        if (!std::strcmp(recs[i].name, name))
            r = &recs[i];
    if (!r)
        return 0;
    struct Code { const char *prefix; int type; };
    // The first matching prefix wins, so longer codes must stand before their shorter forms. With
    // WDQ6474 first, a WDQ6474A would get type 1 instead of 2. The null entry ends the search.
    static constexpr Code kPnl[] = {{"WDQ6474A", 2}, {"WDQ6474B", 512}, {"WDQ6474", 1}, {"WDQ2477A", 16}, {"WDQ2477", 4},
                                    {"WDQ2479A", 32}, {"WDQ2479", 8}, {"WDQ9474", 64}, {"WDQ9473", 128}, {"WDQ9471", 256}, {nullptr, 0}};
    static constexpr Code kSwr[] = {{"KTR6444SF", 2}, {"YRZ2444SF", 8}, {"YRZ2444", 4}, {"KTR6444ASF", 32}, {"KTR6444A", 16},
                                    {"KTR6444GSF", 128}, {"KTR6444G", 64}, {"KTR6444XSF", 1024}, {"KTR6444X", 512},
                                    {"KTR8444", 256}, {"KTR6444", 1}, {nullptr, 0}};
    // Codes appear with and without a hyphen and get the same type. Type numbers have meaning
    // within their own table only: 8 is a different model in each of the three.
    static constexpr Code kVqe[] = {{"JXR6444A", 8}, {"JXR-6444A", 8}, {"JXR6444", 1}, {"JXR-6444", 1}, {"TQVW2014", 2},
                                    {"TQVW-2014", 2}, {"JXR2444", 4}, {"JXR-2444", 4}, {"WDQ9014", 16}, {"WDQ-9014", 16},
                                    {"WDQ6014E", 32}, {"WDQ-6014E", 32}, {"WDQ8014", 32}, {"WDQ-8014", 32}, {nullptr, 0}};
    const Code *table = kind == 0 ? kPnl : kind == 1 ? kSwr : kVqe;
    // An unknown code ends as 0 and does not keep the earlier model.
    r->model = 0;
    for (const Code *c = table; c->prefix; c++)
        if (starts(code, c->prefix)) {
            r->model = c->type;
            break;
        }
    DeviceStructure();
    return 0;
}

// Notes which boards are fitted in the first own switcher, from a slot number and a state. The
// table of slots depends on SYS_RefSwrType; with other types the flags stay unchanged and are just
// logged.
int circuitboardid_tly(const char *value)
{
    Fields p(value, 5);
    // The count is tested before DEV_MySwr[0] is used, since there is no own switcher at 0.
    if (p.n != 4 || SYS_MySwrMax == 0 || std::strcmp(p.f[0], DEV_MySwr[0]->name) != 0)
        return 0;
    int slot = std::atoi(p.f[1]);
    // The first letter O means present; other text counts as absent.
    int present = p.f[2][0] == 'O' ? 1 : 0;
    if (SYS_RefSwrType == 64) {
        if (slot == 10) FCBoardExist[0] = present;
        if (slot == 9) FCBoardExist[1] = present;
        if (slot == 13) OutBoardExist[0] = present;
        if (slot == 11) OutBoardExist[1] = present;
    } else if (SYS_RefSwrType == 128) {
        if (slot == 5) FCBoardExist[0] = present;
        if (slot == 4) FCBoardExist[1] = present;
        if (slot == 2) OutBoardExist[0] = present;
    } else if (SYS_RefSwrType == 256) {
        if (slot == 4) FCBoardExist[0] = present;
        if (slot == 0) OutBoardExist[0] = present;
    }
    Log_Output(0, LOGMOD_INFO, "*** FC Board 0 == %d", FCBoardExist[0]);
    Log_Output(0, LOGMOD_INFO, "*** FC Board 1 == %d", FCBoardExist[1]);
    Log_Output(0, LOGMOD_INFO, "*** Out Board 0 == %d", OutBoardExist[0]);
    Log_Output(0, LOGMOD_INFO, "*** Out Board 1 == %d", OutBoardExist[1]);
    return 0;
}

// Looks for the pair "43" among the first eight two-character codes. "004300" matches at its
// second pair, but "0430" splits into "04" and "30" and does not. The flag is set here and not
// cleared again.
int vorlapadmodule_tly(int unit, const char *value)
{
    if (unit < 0 || unit > 7)
        return -1;
    size_t len = std::strlen(value);
    for (size_t k = 0; k < 8 && 2 * k + 1 < len; k++)
        if (value[2 * k] == '4' && value[2 * k + 1] == '3')
            SYS_PnlMFVP = 1;
    return 0;
}

// Stores a frozen picture once after a store was requested. Returns 1 if no store is wanted, 0
// once the commands are sent and a negative number if it is refused.
int freezestore_exec(int number, const char *value)
{
    if (!GL_FreezeStore || !GL_FreezeStore_Exec)
        return 1;
    if (number != 1 && number != 2)
        return -1;
    if (value[0] != 't')
        return -2;
    // Cleared before the check for a free register, so the request is used up even if none is
    // free, and a repeated message does not store twice.
    GL_FreezeStore_Exec = 0;
    if (FMCtrl_EmptyRegNo(0) < 0)
        return -3;
    char name[12], mname[16], sname[16];
    ktr_strncpy(name, FM2_GetDefaultFname(), sizeof name);
    std::snprintf(mname, sizeof mname, "M%s", name);
    std::snprintf(sname, sizeof sname, "S%s", name);
    // A pair is stored by two commands, the M name with ",0,0" and the S name with ",,0". Without
    // a pair, one command with the M name is sent, and the number picks between these two endings.
    if (GL_FMPair) {
        Net_SendCommandFormat("put Frame Mem@Edit@Freeze@StoreV3#%s,0,0", mname);
        Net_SendCommandFormat("put Frame Mem@Edit@Freeze@StoreV3#%s,,0", sname);
    } else if (number == 1) {
        Net_SendCommandFormat("put Frame Mem@Edit@Freeze@StoreV3#%s,0,0", mname);
    } else {
        Net_SendCommandFormat("put Frame Mem@Edit@Freeze@StoreV3#%s,,0", mname);
    }
    return 0;
}

// Entry point for messages and ticks. Most tests are independent, so one message can reach several
// handlers, and the order matters where a handler uses what an earlier one stored. The result is 0
// in all cases.
int InfoProc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    (void)dx;
    // Called before the checks below because it also needs ticks and search messages, which do not
    // get past them.
    autoload_proc(msg, ax, bx, cx);
    if (msg == MSG_TICK) {
        menu_macro_run_proc(ax);
        return 0;
    }
    if (msg != MSG_COMMAND || !ax || !bx)
        return 0;
    const char *path = MsgText(ax), *value = MsgText(bx);
    procstatus_proc(msg, path, value);
    initreadstatus_proc(msg, path, value);
    vqefileprocessprogress_proc(msg, path, value);
    meconfig_proc(path, value);
    if (!std::strcmp(path, "Engineering Setup@Switcher@Config@M/E Output Assign@List")) {
        // The table is updated first, then the key assignment is worked out from it. A refused
        // value just leads to the same result again.
        swcnf_set(value);
        mp2_keyassign_check();
    }
    if (!std::strcmp(path, "Engineering Setup@Switcher@Config@PGM Config@List")) {
        swcnfpgm_set(value);
        mp2_keyassign_check();
    }
    static constexpr const char *kMEA = "Engineering Setup@Panel@Config@M/E Assign@";
    if (starts(path, kMEA)) {
        int row = row_of(path + std::strlen(kMEA));
        if (row >= 0) {
            // 0 stands for P/P, 1 to 3 for the M/E banks and 255 for no assignment. Other words
            // leave the row as it was.
            if (!std::strcmp(value, "M/E-1")) GL_MEAssign[row] = 1;
            else if (!std::strcmp(value, "M/E-2")) GL_MEAssign[row] = 2;
            else if (!std::strcmp(value, "M/E-3")) GL_MEAssign[row] = 3;
            else if (!std::strcmp(value, "P/P")) GL_MEAssign[row] = 0;
            else if (!std::strcmp(value, "No Assign")) GL_MEAssign[row] = 255;
        }
    }
    static constexpr const char *kMSA = "Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@";
    if (starts(path, kMSA)) {
        int row = row_of(path + std::strlen(kMSA));
        if (row >= 0) {
            if (!std::strcmp(value, "Main")) GL_MainSubAssign[row] = 0;
            else if (!std::strcmp(value, "Sub")) GL_MainSubAssign[row] = 1;
            else if (!std::strcmp(value, "Main&Sub")) GL_MainSubAssign[row] = 2;
            else if (!std::strcmp(value, "No Assign")) GL_MainSubAssign[row] = 255;
        }
    }
    if (!std::strcmp(path, "Option@Debug@Memory count"))
        ifd_memcnt_info(value);
    if (!std::strcmp(path, "Engineering Setup@System@System Config@Setup Target")) {
        // The target is stored before DeviceStructure runs, because that call gets no arguments.
        SYS_SetupTarget = std::atoi(value);
        DeviceStructure();
    }
    static constexpr const char *kMC = "Engineering Setup@System@Install@License@Model Code ID@";
    if (starts(path, kMC))
        modelcodeid_tly(path + std::strlen(kMC), value);
    if (!std::strcmp(path, "INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID"))
        circuitboardid_tly(value);
    if (std::strstr(path, "Info@Xpt Button Count"))
        GL_XptButtonCount = std::atoi(value);
    if (std::strstr(path, "Info@Operation Setup Data@Initial Menu Set"))
        GL_InitialPage = static_cast<uint32_t>(std::strtoul(value, nullptr, 16));
    // These paths also begin with the prefixes in kSD, so an Ethernet message goes on to the SD_
    // and SelfDiag_ handlers as well.
    if (!std::strcmp(path, "INFORMATION@SWR Self Diagnosis Notice@Ethernet Status")) MAC_Swr_ethernet_status(value);
    if (!std::strcmp(path, "INFORMATION@VQE Self Diagnosis Notice@Ethernet Status")) MAC_Vqe_ethernet_status(value);
    if (!std::strcmp(path, "INFORMATION@PNL Self Diagnosis Notice@Ethernet Status")) MAC_Pnl_ethernet_status(value);
    static constexpr const char *kSD[3] = {"INFORMATION@SWR Self Diagnosis Notice@", "INFORMATION@VQE Self Diagnosis Notice@",
                                           "INFORMATION@PNL Self Diagnosis Notice@"};
    if (starts(path, kSD[0])) SD_SWR_MaintenanceInfo(path + std::strlen(kSD[0]), value);
    if (starts(path, kSD[1])) SD_VQE_MaintenanceInfo(path + std::strlen(kSD[1]), value);
    if (starts(path, kSD[2])) SD_PNL_MaintenanceInfo(path + std::strlen(kSD[2]), value);
    if (starts(path, kSD[0])) SelfDiag_SWR_Tally(path + std::strlen(kSD[0]), value);
    else if (starts(path, kSD[1])) SelfDiag_VQE_Tally(path + std::strlen(kSD[1]), value);
    else if (starts(path, kSD[2])) SelfDiag_PNL_Tally(path + std::strlen(kSD[2]), value);
    else if (!std::strcmp(path, "WARNING@Switcher Error Status")) SelfDiag_GetStatusDat_SWR(value);
    else if (!std::strcmp(path, "WARNING@VQE Error Status")) SelfDiag_GetStatusDat_VQE(value);
    else if (!std::strcmp(path, "WARNING@Panel Error Status")) {
        // Hexadecimal 6 to 8 become 0 to 2; other values are ignored.
        long v = std::strtol(value, nullptr, 16);
        if (v >= 6 && v <= 8)
            SelfDiag_GetStatusDat_PNL(static_cast<int>(v - 6));
    }
    // Both texts have the same length, as "Frame" and "Field" have five letters each. That is why
    // strlen(kFR) finds the number after either one; a change to one must keep this true.
    static constexpr const char *kFR = "Frame Mem@Edit@Freeze@Freeze@Frame@PROC", *kFI = "Frame Mem@Edit@Freeze@Freeze@Field@PROC";
    if (starts(path, kFR) || starts(path, kFI))
        freezestore_exec(std::atoi(path + std::strlen(kFR)), value);
    else if (!std::strcmp(path, "Frame Mem@Recall@Recall Thumbnail@Pair"))
        GL_FMPair = value[0] == 't';
    operationsetup_proc(path, value);
    systemsetup_proc(path, value);
    static constexpr const char *kKY = "Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@";
    if (starts(path, kKY)) {
        char *end = nullptr;
        long unit = std::strtol(path + std::strlen(kKY), &end, 10);
        // Accepts the unit only if there was at least one digit and nothing after it.
        if (*end == 0 && end != path + std::strlen(kKY))
            vorlapadmodule_tly(static_cast<int>(unit), value);
    }
    bkgdexternalhdd_protcol_bkup_proc(path, value);
    static constexpr const char *k3D = "Engineering Setup@System@Format@3D Mode@";
    // The count is tested first, so DEV_MySwr[0] is read only when there is an own switcher.
    // Messages about the format of other switchers are ignored.
    if (SYS_MySwrMax > 0 && starts(path, k3D) && !std::strcmp(path + std::strlen(k3D), DEV_MySwr[0]->name))
        SYS_3DMode = !std::strcmp(value, "3D");
    return 0;
}

// Brings the message state back to its start values, with GL_AutoLoad unknown again. Settings such
// as the screen saver interval and the stored output names are kept.
void Info_Reset()
{
    std::memset(GL_InitReadStatus, 0, sizeof GL_InitReadStatus);
    GL_InitReadStatus_Busy = 0;
    GL_FileProcessing = 0;
    GL_AutoLoad = -1;
    std::memset(FileProc_PID, 0, sizeof FileProc_PID);
    std::memset(FileProc_Prog, 0, sizeof FileProc_Prog);
    FileProc_PaneID = InitRead_PaneID = 0;
    SwcnfPgmMax = 0;
    std::memset(GL_FileLock, 0, sizeof GL_FileLock);
    GL_InitialPage = 0x110000;
    PanelConnected = PanelRequest = false;
    // Frees the queued nodes; setting the head to null alone would lose their memory.
    externalhdd_clear();
}
