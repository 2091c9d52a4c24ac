// Program start-up, the 10 ms main loop and shut-down.
#pragma once

#include <SDL/SDL.h>
#include <cstdint>

extern int MBDown;
extern uint32_t MBDownBefore, MBDownNow, TickBefore;
extern int MenuMacro_TouchCount, MenuDspPos_X, MenuDspPos_Y;
extern int GL_Kvb549_BootMode, GL_Kvb549_OsMode;
extern char GL_Version[64], GL_VerDate[32], GL_VerTime[32];

struct SetupMenuRow {
    uint32_t id;
    char number[8];
    char title[32];
    int32_t locked;
    int32_t lockable;
};
struct SetupMenuGroup {
    int32_t first, count;
};
extern SetupMenuRow SetupMenu[192];
extern SetupMenuGroup SetupMenuTbl[6];
extern int SetupMenu_Max;
extern int SetupMenu_MP2MainSubAssignID, SetupMenu_MP2XptModuleID, SetupMenu_ExtensionPanelID,
    SetupMenu_SideFlagsBtnID, SetupMenu_SideFlagsID, SetupMenu_ReEntryAssignID, SetupMenu_VqeTypeSettingID,
    SetupMenu_EditIFID, SetupMenu_MonitorOutID, SetupMenu_VqeGpiID;
extern int SetupLock_id;

int qx2_main(int argc, char **argv);
int init();
void quit();
int is_hdderror();
int check_error();
int kvb549_recovery_check();
int setupmenu_init();
// One pass of the main loop; 1 when the quit event was seen.
int MainLoop_Pass();
// Turns one SDL event into messages (the loop's step 4); now is the SDL
// tick the pass read for it.
int MainLoop_Event(const SDL_Event &ev, int *quit_seen, uint32_t now);
// The milliseconds the pass's tick message carries, 10 to 5000, from the
// SDL tick and the previous pass's reading (a tick below it counts as 0);
// *wait is what the pass sleeps first to make up 10 ms.
uint32_t MainLoop_Elapsed(uint32_t tick, uint32_t before, uint32_t *wait);
// The start-up sequence step for the current GL_MainCounter.
int MainLoop_StartupStep();
void FormatVersionTexts(const char *date, const char *time_text);
int ScreenShot();
void MainLoop_Reset();
