// Program start-up, the 10 ms main loop, the disk checks, the recovery
// check, the Engineering Setup page list and shut-down.
#include "qx2/runtime/mainloop.h"

#include "common/panel_env.h"
#include "qx2/draw/tdl.h"
#include "qx2/framemem/framemem.h"
#include "qx2/framemem/pc_fm2.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/diag/diag.h"
#include "qx2/pages/effect/effect_pages.h"
#include "qx2/pages/engsetup/setuplock.h"
#include "qx2/pages/registers/registers.h"
#include "qx2/pages/registers/snapshot_ops.h"
#include "qx2/pages/vqe/vqe_pages.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/initcmd.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/touch_layer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>

// Brings the menu up and then runs it one pass at a time. qx2_main calls init, starts the network,
// sends the first command set and repeats MainLoop_Pass until a quit event. A pass waits out its
// 10 ms, takes in commands, sends the queues, polls one event, creates a requested page and sends
// MSG_TICK. MainLoop_StartupStep uses GL_MainCounter, which counts the passes, to time the later
// command sets and the disk messages. A page asked for through GL_CreatePage waits while a window,
// a pane or the screen saver is up.
int MBDown = 0;
// MBDownBefore is the tick of the last press, even of one dropped as a bounce. TickBefore is the
// tick at which the last pass finished its wait.
uint32_t MBDownBefore = 0, MBDownNow = 0, TickBefore = 0;
int MenuMacro_TouchCount = 0, MenuDspPos_X = 0, MenuDspPos_Y = 0;
int GL_Kvb549_BootMode = 0, GL_Kvb549_OsMode = 0;
char GL_Version[64] = "--", GL_VerDate[32] = "", GL_VerTime[32] = "";
SetupMenuRow SetupMenu[192];
SetupMenuGroup SetupMenuTbl[6];
int SetupMenu_Max = 0;
int SetupMenu_MP2MainSubAssignID = -1, SetupMenu_MP2XptModuleID = -1, SetupMenu_ExtensionPanelID = -1,
    SetupMenu_SideFlagsBtnID = -1, SetupMenu_SideFlagsID = -1, SetupMenu_ReEntryAssignID = -1,
    SetupMenu_VqeTypeSettingID = -1, SetupMenu_EditIFID = -1, SetupMenu_MonitorOutID = -1, SetupMenu_VqeGpiID = -1;
int SetupLock_id = -1;

namespace {

// initcommand1 and initcommand2 are set while the counter has not passed their mark and cleared
// when the step runs, so a step runs once and not on every later pass.
int initcommand1 = 0, initcommand2 = 0, init_menu_macro = 0;
// The progress pane and per cent the start-up sequence last set.
int progress_pane = 0, progress_shown = -1;

bool exists(const char *board_path) { return FileExist(panel_path(board_path).c_str()) != 0; }

// Takes up to 15 arguments and drops further ones, as the last slot is kept for the null pointer
// that ends the list. Callers read a result of 0 as success.
int run(std::initializer_list<const char *> args)
{
    const char *argv[16];
    int n = 0;
    for (const char *a : args)
        if (n < 15)
            argv[n++] = a;
    argv[n] = nullptr;
    return ktr_system_argv(argv);
}

// Each entry gets its own empty string, so that free_names can free the entries one by one. If the
// table itself cannot be allocated, *table is null and the loop does not start.
void alloc_names(char ***table, int n)
{
    *table = static_cast<char **>(GDL_Calloc(static_cast<size_t>(n), sizeof(char *)));
    for (int i = 0; *table && i < n; i++)
        (*table)[i] = static_cast<char *>(GDL_Calloc(1, 1));
}

void free_names(char ***table, int n)
{
    // The pointer is set to null at the end, so a second call for the same table stops here.
    if (!*table)
        return;
    for (int i = 0; i < n; i++)
        GDL_Free((*table)[i]);
    GDL_Free(*table);
    *table = nullptr;
}

// Expects the full page id from the page table, not the cleared one kept in the row. A page that
// is not listed here can be locked.
bool is_lockable_id(uint32_t id)
{
    static constexpr uint32_t kNot[] = {PAGE_SETUP_SYSTEM_99, PAGE_SETUP_INSTALL_UNIT_CONFIG,
                                        PAGE_SETUP_DETAIL_INFORMATION, PAGE_SETUP_INSTALL,
                                        PAGE_SETUP_INSTALL_UNIT_CONFIG_6, PAGE_SETUP_OPERATION_LOCK,
                                        PAGE_PANEL_LINK_PROGRAM_BUTTON, PAGE_PANEL_MP2_MAIN_SUB_ASSIGN,
                                        PAGE_PANEL_XPT_MODULE, PAGE_PANEL_EXTENSION_PANEL,
                                        PAGE_SIDE_FLAGS_BUTTON_ASSIGN, PAGE_SWR_SIDE_FLAGS, PAGE_SWR_PP_REENTRY_ASSIGN,
                                        PAGE_SWR_LINK, PAGE_SWR_GPI_LINK, PAGE_SWR_DEVICE_IF, PAGE_SWR_VQE_TYPE_SETTING,
                                        PAGE_SWR_EDITOR_IF, PAGE_SETUP_VQE_MONITOR_OUTPUT, PAGE_SETUP_VQE_DEVICE_IF_7,
                                        PAGE_SETUP_VQE_DEVICE_IF_8, PAGE_SETUP_VQE_DEVICE_IF_9,
                                        PAGE_SETUP_VQE_DEVICE_IF_10, PAGE_SETUP_VQE_DEVICE_IF_11,
                                        PAGE_SETUP_VQE_DEVICE_IF_12};
    for (uint32_t n : kNot)
        if (n == id)
            return false;
    return true;
}

// The editor launcher, once per run, with the second command set: the
// first set has been answered by then, and the editor can read the panel
// while the menu's start-up goes on. It runs without a shell, in the
// background.
void start_editor_launcher()
{
    static bool started = false;
    // If the launcher is absent, started stays false and a later call looks for it again.
    if (started || !exists("/usr/local/bin/ZEKMenu"))
        return;
    started = true;
    SDL_OutputExtDisplay_kvb549(0);
    const char *argv[] = {"/usr/local/bin/ZEKMenu", "WDQ-6474A", nullptr};
    ktr_spawn_argv(argv);
}

} // namespace

// Expects texts in the form of __DATE__ and __TIME__. A date that begins "Mar  5" comes out
// beginning "Mar.5.", and a time of 09:05 loses its leading zero and becomes 9:05.
void FormatVersionTexts(const char *date, const char *time_text)
{
    char d[32];
    ktr_strncpy(d, date, sizeof d);
    // __DATE__ pads a one-digit day with a second blank, which would turn into a second dot below.
    // The moved length includes the terminating zero.
    if (std::strlen(d) > 4 && d[4] == ' ')
        std::memmove(d + 4, d + 5, std::strlen(d + 5) + 1);
    for (char *p = d; *p; p++)
        if (*p == ' ')
            *p = '.';
    ktr_strncpy(GL_VerDate, d, sizeof GL_VerDate);
    char t[8];
    ktr_strncpy(t, time_text, 6);
    ktr_strncpy(GL_VerTime, t[0] == '0' ? t + 1 : t, sizeof GL_VerTime);
}

// Returns 1 for a disk error, else 0. The marker files are looked at first, and sfdisk runs only
// if they show no error.
int is_hdderror()
{
    if (exists("/var/log/.tmpdiskerror") || exists("/var/log/.datadiskerror") ||
        !exists("/mnt/data/.HARDDISK_IS_AVAILABLE_1.0.0"))
        return 1;
    return run({"/sbin/sfdisk", "-l", "/dev/hdc"}) != 0 ? 1 : 0;
}

// Several messages can come from one call. If sfdisk fails or .alldiskerror exists, the messages
// about single partitions are held back and the one about an incorrect disk takes their place.
// kvb549_recovery_check must have run before, because it sets GL_Kvb549_BootMode.
int check_error()
{
    int ret = run({"/sbin/sfdisk", "-l", "/dev/hdc"});
    Log_Output(1, LOGMOD_STARTUP, "sfdisk -l /dev/hdc : ret = %d", ret);
    bool disk = ret == 0 && !exists("/var/log/.alldiskerror");
    if (disk && exists("/var/log/.tmpdiskerror"))
        PaneMessage_Create("Internal Error: Temporary HDD", 2,
                           "The system data partition of hard disk drive\nis damaged. The hard disk drive needs to be\n"
                           "reformatted. Please execute HDD format\non Page 9999.\n\nPlease make sure to save all data in the\n"
                           "user data partition of hard disk drive to any\nother device or media, before reformatted.");
    if (disk && (exists("/var/log/.datadiskerror") || !exists("/mnt/data/.HARDDISK_IS_AVAILABLE_1.0.0")))
        PaneMessage_Create("Internal Error: Data HDD", 2,
                           "The user data partition of hard disk drive is\ndamaged, and all data is lost. The hard disk\n"
                           "drive needs to be reformatted.\nPlease execute HDD format on Page 7317.");
    // The marker is deleted as it is reported, so the message does not come back at the next start
    // unless the marker has been made again.
    if (disk && exists("/var/log/.RECOVERYNONE")) {
        std::string f = panel_path("/var/log/.RECOVERYNONE");
        run({"/bin/rm", "-f", f.c_str()});
        PaneMessage_Create("Internal Error: Recovery HDD", 2,
                           "The recovery data partition of hard disk is damaged, and all data is lost.\n"
                           "The data needs to be recovered.\nPlease execute Restore Data on Page 9999.");
    }
    if (GL_Kvb549_BootMode == 1)
        PaneMessage_Create("Recovery Complete", 1,
                           "System disk has been damaged, and then \nrecovered.\nShutdown and restart the system is\n"
                           "recommended to exit from recovery mode.");
    if (!disk)
        PaneMessage_Create("Internal Error: HDD is incorrect", 2,
                           "Harddisk is incorrect or not formatted.\nTo format the harddisk, please execute\n HDD format on Page 9999.");
    return 0;
}

// Finds out how the board was booted and, if a data recovery was requested, stays here until it is
// done. It runs before the main loop, so no events are handled during that time.
int kvb549_recovery_check()
{
    // A file the board lacks holds no match: no grep runs to complain of it.
    auto found = [](const char *word, const char *board_path) {
        std::string file = panel_path(board_path);
        return exists(board_path) && run({"/bin/grep", word, file.c_str()}) == 0;
    };
    GL_Kvb549_BootMode = found("Recovery", "/proc/cmdline") ? 1 : 0;
    // Both a version file without the word and a missing file give 1.
    GL_Kvb549_OsMode = found("2.4.17", "/proc/version") ? 0 : 1;
    if (GL_Kvb549_OsMode == 1 && GL_Kvb549_BootMode == 0) {
        // The module is loaded just for bootflagset and removed afterwards, so the three commands
        // depend on this order.
        run({"/sbin/modprobe", "kvb544_bootflagcfg"});
        run({"/usr/local/tarq/bin/bootflagset", "-bootdone"});
        run({"/sbin/rmmod", "kvb544_bootflagcfg"});
        Log_Output(1, LOGMOD_STARTUP, "KVB-549 Watch Dog Timer Reset");
    }
    // The files are a handshake: .RECOVERYNOW is the request, .RECOVERYSTART is the answer made
    // here, and .RECOVERYDONE is waited for but not made here.
    if (exists("/var/tmp/.RECOVERYNOW")) {
        CreateWindow(7, "Data Recovery", 0, "Recovering now...", nullptr, 0);
        std::string now = panel_path("/var/tmp/.RECOVERYNOW"), start = panel_path("/var/tmp/.RECOVERYSTART"),
                    done = panel_path("/var/tmp/.RECOVERYDONE");
        run({"/bin/rm", "-f", now.c_str()});
        run({"/bin/touch", start.c_str()});
        // The bar follows the clock and not the real progress: 99 steps of 1111 ms take about 110
        // seconds at the unscaled setting, even if the recovery ends sooner.
        for (int n = 1; n <= 99; n++) {
            SDL_Delay(static_cast<Uint32>(panel_scaled_ms(1111)));
            ProgBox_RedrawProgress("Recovering now...", n);
        }
        // The bar rests at 99 until the file appears, looked for once a second.
        while (!exists("/var/tmp/.RECOVERYDONE"))
            SDL_Delay(static_cast<Uint32>(panel_scaled_ms(1000)));
        // A file left behind would end the wait of the next recovery at once.
        run({"/bin/rm", "-f", done.c_str()});
        ProgBox_RedrawProgress("Recovering now...", 100);
        SDL_Delay(static_cast<Uint32>(panel_scaled_ms(500)));
        CloseWindow();
    }
    return 0;
}

// Builds the flat row list from the page table, counts the rows of each group and then marks the
// rows named in the lock record. Rows are appended in table order, so a group's first and count
// describe its rows only if the table keeps the pages of a group together.
int setupmenu_init()
{
    std::memset(SetupMenuTbl, 0, sizeof SetupMenuTbl);
    SetupMenu_Max = 0;
    struct Remember { uint32_t id; int *var; };
    const Remember kRemember[] = {
        {PAGE_PANEL_MP2_MAIN_SUB_ASSIGN, &SetupMenu_MP2MainSubAssignID},
        {PAGE_PANEL_XPT_MODULE, &SetupMenu_MP2XptModuleID},
        {PAGE_PANEL_EXTENSION_PANEL, &SetupMenu_ExtensionPanelID},
        {PAGE_SIDE_FLAGS_BUTTON_ASSIGN, &SetupMenu_SideFlagsBtnID},
        {PAGE_SWR_SIDE_FLAGS, &SetupMenu_SideFlagsID},
        {PAGE_SWR_PP_REENTRY_ASSIGN, &SetupMenu_ReEntryAssignID},
        {PAGE_SWR_VQE_TYPE_SETTING, &SetupMenu_VqeTypeSettingID},
        {PAGE_SWR_EDITOR_IF, &SetupMenu_EditIFID},
        {PAGE_SETUP_VQE_MONITOR_OUTPUT, &SetupMenu_MonitorOutID},
        {PAGE_SETUP_VQE_DEVICE_IF_7, &SetupMenu_VqeGpiID},
    };
    uint32_t prev = 0;
    for (PageTable *p = PageTableRows; p->id != 0xFFFFFFFFu && SetupMenu_Max < 192; p++) {
        uint32_t id = p->id;
        if (id <= PAGE_SETUP_GROUP || id > PAGE_SETUP_LAST)
            continue;
        // The upper 16 bits are the page number and the low byte the sub-page; bits 8 to 15 are
        // cleared here. An id with any of those bits set is a variant, skipped if it follows its
        // own base page: 0x73170100 after 0x73170000 adds no row.
        uint32_t cleared = id & 0xFFFF00FF;
        if ((id & 0xFFFF) > 0x99 && SetupMenu_Max > 0 && prev == cleared)
            continue;
        // The group comes from the low byte of the page number: 0x25 gives (0x25 - 0x10) / 0x10 =
        // 1. Results outside 0 to 5 have no slot in SetupMenuTbl.
        int group = static_cast<int>(((id >> 16) & 0xFF) - 0x10) / 0x10;
        if (group < 0 || group > 5)
            continue;
        SetupMenuRow &r = SetupMenu[SetupMenu_Max];
        r.id = cleared;
        // Sub-page 0 is shown without a suffix: 0x73170000 gives "7317" and 0x73170002 gives
        // "7317.2".
        if ((id & 0xFF) == 0)
            std::snprintf(r.number, sizeof r.number, "%04X", id >> 16);
        else
            std::snprintf(r.number, sizeof r.number, "%04X.%X", id >> 16, id & 0xFF);
        r.title[0] = 0;
        // The title is the deepest path entry that is filled; entries may be null or empty.
        for (int i = 7; i >= 0; i--)
            if (p->path[i] && p->path[i][0]) {
                ktr_strncpy(r.title, p->path[i], sizeof r.title);
                break;
            }
        r.locked = 0;
        r.lockable = is_lockable_id(id) ? 1 : 0;
        // Remembers the row index of certain pages. The match uses the full id, and the variable
        // of a page that gets no row keeps its earlier value, at first -1.
        for (const Remember &m : kRemember)
            if (m.id == id)
                *m.var = SetupMenu_Max;
        SetupMenuTbl[group].count++;
        prev = cleared;
        SetupMenu_Max++;
    }
    // Running sum of the counts: with 4 rows in group 0 and 3 in group 1, the groups start at rows
    // 0, 4 and 7. Group 0 starts at 0 through the memset above.
    for (int g = 1; g < 6; g++)
        SetupMenuTbl[g].first = SetupMenuTbl[g - 1].first + SetupMenuTbl[g - 1].count;
    SetupLockRecord_Load();
    int n = SetupLockRecord_Count();
    for (int i = 0; i < n; i++) {
        uint32_t id = SetupLockRecord_Page(i);
        // Compares with the cleared id of the row. A recorded page that has no row is passed over.
        for (int r = 0; r < SetupMenu_Max; r++)
            if (SetupMenu[r].id == id) {
                SetupMenu[r].locked = 1;
                break;
            }
    }
    return 0;
}

// Registered with atexit by init. The table sizes must match those given to alloc_names there, or
// entries would leak or be read past the end.
void quit()
{
    free_names(&BUS_ExtMaster, 203);
    free_names(&BUS_IntMaster, 203);
    free_names(&BUS_SBusSrc, 1024);
    free_names(&BUS_SBusDst, 1024);
    free_names(&BUS_XptSrc, 128);
    FMCtrl_Quit();
}

// Sets up everything the main loop relies on. Missing settings, SDL, video mode or TDL end the
// program here; the reason is printed, not logged.
int init()
{
    SetSigChld();
    if (LoadIniFile() != 0) {
        std::printf("Fatal Error: Couldn't load qx2.ini.\n");
        std::exit(1);
    }
    Log_Init(GL_LogFileName, 1000000);
    TouchLayer_Load();
    // Level 100 silences the usual log lines, and GL_IsRamDisk also stops the maintenance log. In
    // debug mode the disk check still runs, but its result is ignored.
    if (is_hdderror() == 1 && GL_DebugMode == 0) {
        Log_SetLevel(100);
        GL_IsRamDisk = 1;
    } else {
        GL_IsRamDisk = 0;
    }
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO) < 0) {
        std::printf("Couldn't initialize SDL: %s\n", SDL_GetError());
        std::exit(1);
    }
    std::atexit(SDL_Quit);
    SDL_Surface *screen = SDL_SetVideoMode(800, 600, 0, 0);
    if (!screen) {
        std::printf("Couldn't set video mode: %s\n", SDL_GetError());
        std::exit(1);
    }
    SDL_WM_SetCaption("Tarq KTR-6444 GUI", "GUI");
    SDL_EnableKeyRepeat(500, 30);
    if (TDL_Init(screen) < 0) {
        std::printf("Couldn't initialize TDL.\n");
        std::exit(1);
    }
    // Exit handlers run in reverse order of registration: quit first, then TDL_Quit, then
    // SDL_Quit, so SDL is still up while the other two clean up.
    std::atexit([] { TDL_Quit(); });
    DeviceTables_Reset();
    FILE *vf = std::fopen(panel_path("/usr/local/etc/VERSION").c_str(), "r");
    if (vf) {
        char line[64] = "";
        if (std::fgets(line, sizeof line, vf)) {
            // Cuts the line at its first control character, which includes the newline, or at a
            // byte above 127. The cast is needed because a plain char may be signed.
            for (char *p = line; *p; p++)
                if (static_cast<unsigned char>(*p) <= 31 || static_cast<unsigned char>(*p) > 127) {
                    *p = 0;
                    break;
                }
            ktr_strncpy(GL_Version, line, sizeof GL_Version);
        }
        std::fclose(vf);
    } else {
        ktr_strncpy(GL_Version, "--", sizeof GL_Version);
    }
    FormatVersionTexts(__DATE__, __TIME__);
    alloc_names(&BUS_ExtMaster, 203);
    alloc_names(&BUS_IntMaster, 203);
    alloc_names(&BUS_SBusSrc, 1024);
    alloc_names(&BUS_SBusDst, 1024);
    alloc_names(&BUS_XptSrc, 128);
    setupmenu_init();
    SetTouchBeep();
    EndScreenSaver();
    KF_Init();
    FMCtrl_InitClipStillList();
    FM2_Init();
    pc_fmem2_register_tables();
    snapshot_ops_register_tables();
    effect_pages_register_tables(); // Effect menu tab rules
    VqePages_Init();
    MaintenanceTables_Reset();
    std::atexit(quit);
    return 0;
}

// Saves the screen under the first free number from 1 to 9 for the current page. Returns 1 after a
// save, and 0 if the target directory is absent or all nine names are taken.
int ScreenShot()
{
    Usb_Auto_Scan();
    std::string dir = panel_path(GL_ImportDataPath);
    struct stat st {};
    if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return 0;
    char name[512];
    for (int n = 1; n <= 9; n++) {
        // Page 0x73170002 gives menuss_7317_02_1.bmp for its first picture.
        std::snprintf(name, sizeof name, "%s/menuss_%04X_%02X_%d.bmp", dir.c_str(), GL_NowPage >> 16, GL_NowPage & 0xFF, n);
        if (FileExist(name))
            continue;
        SDL_SaveBMP(Screen, name);
        // Pushes buffered data out to the medium before the function returns, so that the picture
        // does not depend on a later write-back.
        sync();
        sync();
        return 1;
    }
    return 0;
}

// Turns one SDL event into menu messages. The result is 0 in all cases; a quit request is passed
// back through quit_seen.
int MainLoop_Event(const SDL_Event &ev, int *quit_seen, uint32_t now)
{
    switch (ev.type) {
    case SDL_KEYDOWN: {
        SDLKey k = ev.key.keysym.sym;
        SendMessage(MSG_KEY, k, ev.key.keysym.mod, 0, 0);
        if (GL_DebugMode) {
            if (k == SDLK_F1)
                std::exit(0);
            if (k == SDLK_F3 || k == SDLK_F4) {
                // The picture is saved around the mode change, since setting a video mode does not
                // keep the screen contents.
                TDL_PushScreen(0, 0, 800, 600);
                SDL_SetVideoMode(800, 600, 0, k == SDLK_F3 ? SDL_FULLSCREEN : 0);
                TDL_PopScreen();
            }
            if (k == SDLK_F5)
                KF_Init();
        }
        if (k == SDLK_F10)
            ScreenShot();
        break;
    }
    case SDL_MOUSEMOTION: {
        SendMessage(MSG_DRAG, ev.motion.x, ev.motion.y, ev.motion.state & 1, ev.motion.state & 4);
        SDL_Event more;
        // Takes up to eight more waiting motion events in the same pass. As a pass polls one
        // event, a fast drag would otherwise lag behind the finger. Masks 1 and 4 are the left and
        // right buttons.
        for (int n = 1; n < 9 && SDL_PeepEvents(&more, 1, SDL_GETEVENT, SDL_MOUSEMOTIONMASK) == 1; n++)
            SendMessage(MSG_DRAG, more.motion.x, more.motion.y, more.motion.state & 1, more.motion.state & 4);
        // A movement that ends the screen saver counts as a press, so the button press that comes
        // with it does not also operate the menu.
        if (EndScreenSaver()) {
            MBDown = 1;
            MBDownBefore = now;
        }
        break;
    }
    case SDL_MOUSEBUTTONDOWN: {
        // MBDown is not cleared by the button release but by a pass that finds no event waiting.
        // Until then further presses, wheel turns included, are ignored.
        if (MBDown == 1)
            break;
        int x = ev.button.x, y = ev.button.y, button = ev.button.button;
        // SDL 1.2 reports the wheel as buttons 4 and 5.
        if (button == 4 || button == 5) {
            if (GL_MouseWheelDirection == 1)
                button = button == 4 ? 5 : 4;
            SendMessage(button == 4 ? MSG_WHEELUP : MSG_WHEELDOWN, x, y, 0, 0);
            int16_t cx = static_cast<int16_t>(x), cy = static_cast<int16_t>(y);
            // The first object type that accepts the position converts it in cx and cy, and the
            // rest are not asked. The wheel turn then acts as a touch at that point, unless it has
            // just ended the screen saver.
            bool conv = (IsObjetype(OBJ_LS) && LS_ConvPosForWheel(&cx, &cy, button)) ||
                        (IsObjetype(OBJ_DW) && DW_ConvPosForWheel(&cx, &cy, button)) ||
                        (IsObjetype(OBJ_FM) && FM_ConvPosForWheel(&cx, &cy, button)) ||
                        (IsObjetype(OBJ_FM2) && FM2_ConvPosForWheel(&cx, &cy, button)) ||
                        (IsObjetype(OBJ_KP) && KP_ConvPosForWheel(&cx, &cy, button));
            if (conv && EndScreenSaver() == 0) {
                SB_IgnoreRedraw(1);
                SendMessage(MSG_TOUCHDOWN, cx, cy, 0, 0);
            }
            break;
        }
        MBDownNow = now;
        // Drops presses that follow the last one too closely; the second test lets a press through
        // when the tick count has wrapped. As dropped presses also move MBDownBefore, with a limit
        // of 100 presses at 1000, 1080 and 1160 give one touch, although the third is 160 after
        // the first.
        if (static_cast<int32_t>(now - MBDownBefore) > GL_ChatteringTime || now < MBDownBefore) {
            if (EndScreenSaver() == 0) {
                SendMessage(MSG_TOUCHDOWN, x, y, button, 0);
                MBDown = 1;
            }
        }
        MBDownBefore = MBDownNow;
        MenuMacro_TouchCount++;
        MenuDspPos_X = x;
        MenuDspPos_Y = y;
        break;
    }
    case SDL_MOUSEBUTTONUP:
        SendMessage(MSG_TOUCHUP, ev.button.x, ev.button.y, 0, 0);
        break;
    case SDL_QUIT:
        *quit_seen = 1;
        break;
    default:
        break;
    }
    return 0;
}

// Called once per pass, after GL_MainCounter has been raised. With the default counts, the command
// sets go out at passes 501 and 3501, and pass 5501 closes the progress pane and ends the
// sequence.
int MainLoop_StartupStep()
{
    if (!GL_InitProgress)
        return 0;
    // The counts are passes of the 10 ms loop; a test setting may shorten
    // the sequence (PANEL_TIME_SCALE_PCT), the defaults stay 500, 3500, 5500.
    const auto c1 = static_cast<unsigned>(panel_scaled_ms(500)), c2 = static_cast<unsigned>(panel_scaled_ms(3500));
    // At least 1, because cend is the divisor of the per cent calculation.
    const auto cend = std::max(1u, static_cast<unsigned>(panel_scaled_ms(5500)));
    unsigned counter = GL_MainCounter;
    if (counter <= cend) {
        if (counter <= c1)
            initcommand1 = 1;
        else if (initcommand1) {
            InitialCommand1();
            initcommand1 = 0;
            start_editor_launcher();
        }
        if (counter <= c2)
            initcommand2 = 1;
        else if (initcommand2) {
            InitialCommand2();
            initcommand2 = 0;
        }
        // The bar moves once in 55 passes: it is drawn again only then.
        int percent = static_cast<int>(counter * 100ull / cend);
        if (GL_InitProgress_PaneID != progress_pane || percent != progress_shown) {
            PaneProgress_SetProg(GL_InitProgress_PaneID, percent, "");
            progress_pane = GL_InitProgress_PaneID;
            progress_shown = percent;
        }
    } else {
        GL_InitProgress = 0;
        Pane_Quit(GL_InitProgress_PaneID);
        init_menu_macro = 1;
        // The page is only requested here. check_error may put up messages first, and
        // MainLoop_Pass then creates the page once no pane is active.
        GL_CreatePage = GL_InitialPage;
        check_error();
    }
    if (init_menu_macro) {
        init_menu_macro = 0;
        for (int n = 0; n <= 98; n++)
            mm_macro_file_load(n);
    }
    return 0;
}

// Returns the milliseconds to report for this pass and sets the wait that fills it up to 10. From
// 1000 to 1003 gives wait 7 and result 10; from 1000 to 1025 gives wait 0 and result 25. A tick
// count that has run backwards counts as 0, and a long stall is reported as 5000 at most.
uint32_t MainLoop_Elapsed(uint32_t tick, uint32_t before, uint32_t *wait)
{
    uint32_t elapsed = tick >= before ? tick - before : 0;
    *wait = 0;
    if (elapsed <= 9) {
        *wait = 10 - elapsed;
        elapsed = 10;
    }
    return elapsed > 5000 ? 5000 : elapsed;
}

int MainLoop_Pass()
{
    uint32_t wait = 0;
    uint32_t elapsed = MainLoop_Elapsed(SDL_GetTicks(), TickBefore, &wait);
    if (wait)
        SDL_Delay(wait);
    // Read again after the delay, so the next pass measures from the end of this wait.
    TickBefore = SDL_GetTicks();
    ReceiveCommand_Management();
    // The flag is cleared before the sets are sent, and the sets come before the queues are worked
    // off below. All three go out at once, without the waits of the start-up sequence.
    if (GL_TextLinkRenewed) {
        GL_TextLinkRenewed = 0;
        Log_Output(2, LOGMOD_NET, "Text link made again: sending the start-up command sets.");
        InitialCommand0();
        InitialCommand1();
        InitialCommand2();
    }
    Net_SendCommandQueue();
    Net_SendBinCommandQueue();
    int quit_seen = 0;
    SDL_Event ev;
    if (SDL_PollEvent(&ev)) {
        TouchLayer_Apply(&ev);
        MainLoop_Event(ev, &quit_seen, SDL_GetTicks());
    }
    else
        MBDown = 0;
    // The request stays in GL_CreatePage until nothing covers the screen, and is tried again on
    // each pass.
    if (GL_CreatePage && !GL_ScreenSaver_Now && !GetWindow() && !Pane_GetActiveID()) {
        CreatePage(GL_CreatePage);
        GL_CreatePage = 0;
    }
    SendMessage(MSG_TICK, static_cast<intptr_t>(elapsed), 0, 0, 0);
    // While an error popup is on, the screen saver is ended on each pass and its time does not
    // advance.
    if (GL_ErrorPopup_On)
        EndScreenSaver();
    else
        ScreenSaver(static_cast<int>(elapsed));
    GL_MainCounter++;
    if (GL_LoopCounter) {
        // Blanks the field first, so that digits of the previous number do not show through.
        TDL_FillRectS(730, 2, 799, 11, 0);
        char t[16];
        std::snprintf(t, sizeof t, "%d", GL_MainCounter);
        TDL_Symbol(730, 2, t, 0, 0xFFFFFF);
    }
    MainLoop_StartupStep();
    if (GL_AllPageDisplayMode)
        GL_AllPageSet();
    return quit_seen;
}

// Puts the loop's own state back to its start values. A progress_shown of -1 matches no per cent,
// so the bar is drawn at the first step. GL_MainCounter and TickBefore are left as they are.
void MainLoop_Reset()
{
    initcommand1 = initcommand2 = init_menu_macro = 0;
    progress_pane = 0;
    progress_shown = -1;
    MBDown = 0;
    MBDownBefore = MBDownNow = 0;
    MenuMacro_TouchCount = 0;
}

int qx2_main(int argc, char **argv)
{
    init();
    TDL_FillRect(0, 0, 799, 599, 0);
    TDL_Symbol(20, 20, "Initializing now...", 8, 0xFFFFFF);
    Log_Output(9, LOGMOD_STARTUP, "Version: %s, %s\n", GL_VerDate, GL_VerTime);
    // A server address on the command line replaces the current one; this must happen before
    // Net_Init.
    if (argc > 1)
        ktr_strncpy(GL_ServerAddress, argv[1], sizeof GL_ServerAddress);
    Net_Init();
    SDL_Delay(static_cast<Uint32>(panel_scaled_ms(3000)));
    LoadGraphics();
    InitialCommand0();
    // Comes after LoadGraphics and before the first page, and sets the boot mode that check_error
    // reads at the end of the start-up sequence.
    kvb549_recovery_check();
    GetMenuDetailInfo();
    CreatePage(0x110000);
    InitialProgress(1);
    // Set just before the loop, so that the time spent on start-up and a recovery is not reported
    // as the first tick.
    TickBefore = SDL_GetTicks();
    while (!MainLoop_Pass()) {
    }
    std::printf("UsedMemPtr = %d\n", UsedMemPtr);
    return 0;
}
