// New Install (7316.10): the menu program and this panel's units with
// their model and current version, the packages found on the memory card
// with the newest fitting one proposed for each unit, the choice of
// packages and units; and the install run that installs the menu program
// first and then every other marked unit at once.
#include "qx2/pages/engsetup/system/sys_install.h"

#include "common/panel_env.h"
#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/framemem/file.h"
#include "qx2/install/install.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/initcmd.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

using swrgrid::grid;

#define NI "LOCAL@New Install"

const ListDef ls_engsetup_system_install_newinstall[] = {
    {.id = 1, .columns = 6, .rows = 8, .x = 100, .y = 76,
     .caption = {"Device", "Model", "Current", "Install", "", "Title"}, .width = {50, 100, 80, 80, 60, 180},
     .single = 1, .scroll_top = 76, .scroll_bottom = 273},
    {.id = 2, .columns = 5, .rows = 5, .x = 100, .y = 300, .caption = {"No", "Target", "Version", "Title", ""},
     .width = {30, 50, 120, 325, 25}, .single = 1, .scroll_top = 300, .scroll_bottom = 431},
    swrgrid::kListEnd,
};
const ButtonDef bt_engsetup_system_install_newinstall[] = {
    grid(49, "Set", nullptr, BT_EXECUTE, NI "@Set#*"),
    grid(50, "Display All\nSoftware", nullptr, BT_TOGGLE, NI "@Display All Software#*"),
    grid(51, "Install", nullptr, BT_TOGGLE, NI "@Install#*"),
    grid(54, "Execute", nullptr, BT_EXECUTE, NI "@Execute#*"),
    swrgrid::kButtonEnd,
};
const KnobDef nb_engsetup_system_install_newinstall[] = {
    {1, "Device", 16, 1, 1, "Panel@Common@Knob0", 0},
    {3, "No", 16, 1, 1, "Panel@Common@Knob2", 0},
    swrgrid::kKnobEnd,
};

namespace sysnewinstall {

Row NewInstall[10];
int NewInstallMax = 0;
Package NewInstallPackage[256];
int NewInstallPackageMax = 0;
int NewInstall_SortedList2All[256], NewInstall_SortedList2Disp[256], NewInstallList2Max = 0;
int NewInstall_DispAll = 0, InstFindID = -1, Inst_PaneID = -1, InstFindTimmer = 0;
int NewInstall_InstallCount_All = 0, NewInstall_InstallCount_Done = 0;
char NewInstall_FILEXFER_Progress[128];
int ContInstall = 0, ContInstallRequest = 0, ContInstallCount = 0;

namespace {

constexpr uint32_t kPage = 0x73160010;
const char *const kCheck = "_ROUNDCHECK";

bool locked() { return SwrSetup_IsLocked() != 0; }
bool known(const char *t) { return t[0] && std::strcmp(t, "--") && std::strcmp(t, "N/A"); }

void show_row(int r)
{
    Row &x = NewInstall[r];
    const char *version = x.package >= 0 ? NewInstallPackage[x.package].version : x.blank_version;
    const char *title = x.package >= 0 ? NewInstallPackage[x.package].title : x.blank_title;
    LS_SetData(1, 0, r, x.name);
    LS_SetData(1, 1, r, x.model);
    LS_SetData(1, 2, r, x.current);
    LS_SetData(1, 3, r, version);
    LS_SetData(1, 4, r, x.flag);
    LS_SetData(1, 5, r, title);
}

void set_flag(int r, const char *flag) { ktr_strncpy(NewInstall[r].flag, flag, sizeof NewInstall[r].flag); }

void newinstall_execute_grayout()
{
    bool on = false;
    for (const Row &r : NewInstall)
        on = on || !std::strcmp(r.flag, "On");
    if (!locked())
        BT_SetDisable(54, on ? 0 : 1);
}

void newinstall_latest_version_set(int r)
{
    Row &x = NewInstall[r];
    if (x.model_mask <= 0)
        return;
    for (int i = 0; i < NewInstallPackageMax; i++) {
        const Package &p = NewInstallPackage[NewInstall_SortedList2All[i]];
        if (p.target == x.target && (p.model_mask & x.model_mask)) {
            x.package = NewInstall_SortedList2All[i];
            show_row(r);
            return;
        }
    }
}

int newinstall_refresh_list2()
{
    const int r = LS_GetNowLine(1);
    if (r < 0 || r > 9 || r >= NewInstallMax)
        return -1;
    const Row &x = NewInstall[r];
    LS_ClearData(2);
    if (!std::strncmp(x.name, "DCU", 3) && (!std::strcmp(x.model, "N/A") || !std::strcmp(x.current, "N/A"))) {
        NewInstallList2Max = 0;
        NB_SetMinMax(3, 1, 0);
        BT_SetDisable(49, 1);
        BT_SetDisable(51, 1);
        return 0;
    }
    int n = 0;
    int chosen = -1;
    for (int i = 0; i < NewInstallPackageMax; i++) {
        const int k = NewInstall_SortedList2All[i];
        const Package &p = NewInstallPackage[k];
        if (p.target != x.target || !(NewInstall_DispAll || (p.model_mask & x.model_mask)))
            continue;
        LS_SetData(2, 0, n, p.number);
        LS_SetData(2, 1, n, p.target_text);
        LS_SetData(2, 2, n, p.version);
        LS_SetData(2, 3, n, p.title);
        LS_SetData(2, 4, n, "");
        if (k == x.package)
            chosen = n;
        NewInstall_SortedList2Disp[n++] = k;
    }
    NewInstallList2Max = n;
    NB_SetMinMax(3, 1, n);
    if (n == 0) {
        BT_SetDisable(49, 1);
    } else {
        LS_SetNowLine(2, 0);
        NB_SetVar(3, 1);
        if (chosen >= 0) {
            LS_SetNowLine(2, chosen);
            NB_SetVar(3, chosen + 1);
            LS_SetData(2, 4, chosen, kCheck);
        }
        if (!locked())
            BT_SetDisable(49, 0);
    }
    SendDummyTally(!std::strcmp(x.flag, "On") ? NI "@Install#true" : NI "@Install#false");
    if (x.package < 0)
        BT_SetDisable(51, 1);
    else if (!locked())
        BT_SetDisable(51, 0);
    LS_RedrawData(2);
    return 0;
}

void add_row(const char *name, const char *host, const char *vfmt, const char *sfmt, int dcu, int target)
{
    if (NewInstallMax >= 10)
        return;
    Row &x = NewInstall[NewInstallMax++];
    ktr_strncpy(x.name, name, sizeof x.name);
    ktr_strncpy(x.host, host, sizeof x.host);
    if (dcu) {
        std::snprintf(x.version_source, sizeof x.version_source, vfmt, host, dcu);
        std::snprintf(x.status_source, sizeof x.status_source, sfmt, host, dcu);
    } else {
        std::snprintf(x.version_source, sizeof x.version_source, vfmt, host);
        std::snprintf(x.status_source, sizeof x.status_source, sfmt, host);
    }
    x.target = target;
    x.model_mask = 0;
    x.package = -1;
}

int row_of_label(int label, bool status)
{
    for (int r = 0; r < NewInstallMax; r++)
        if ((status ? NewInstall[r].status_label : NewInstall[r].version_label) == label && label > 0)
            return r;
    return -1;
}

void after_fetch(int r)
{
    show_row(r);
    LS_RedrawData(1);
    if (LS_GetNowLine(1) == r)
        newinstall_refresh_list2();
}

int newinstall_versionresult(int label, intptr_t, const char *status)
{
    if (GL_NowPage != kPage)
        return -1;
    const int r = row_of_label(label, false);
    if (r < 0)
        return -2;
    Row &x = NewInstall[r];
    x.version_label = 0;
    if (!std::strncmp(x.name, "DCU", 3))
        LS_SetHStatus(1, r, 1);
    if (!status || std::strncmp(status, "OK", 2)) {
        ktr_strncpy(x.current, "N/A", sizeof x.current);
        Log_Output(7, LOGMOD_INSTALL, "Can't get version file: %s", x.name);
    } else {
        ktr_strncpy(x.current, "--", sizeof x.current);
        const std::string file = panel_path(std::string("/var/tmp/version/") + x.name);
        if (FILE *f = FileOpen(file.c_str(), "r")) {
            char line[256] = {};
            if (std::fgets(line, 255, f)) {
                newinstall_version_text(line, x.current);
                LS_SetHStatus(1, r, 0);
                line[std::strcspn(line, "\r\n")] = 0;
                Log_Output(3, LOGMOD_INSTALL, "Version Information: %s = %s", x.name, line);
            }
            FileClose(f);
        }
    }
    after_fetch(r);
    return 0;
}

int newinstall_statusresult(int label, intptr_t, const char *status)
{
    if (GL_NowPage != kPage)
        return -1;
    const int r = row_of_label(label, true);
    if (r < 0)
        return -2;
    Row &x = NewInstall[r];
    x.status_label = 0;
    if (!std::strncmp(x.name, "DCU", 3))
        LS_SetHStatus(1, r, 1);
    if (!status || std::strncmp(status, "OK", 2)) {
        ktr_strncpy(x.model, "N/A", sizeof x.model);
        Log_Output(7, LOGMOD_INSTALL, "Can't get status file: %s", x.name);
    } else {
        ktr_strncpy(x.model, "--", sizeof x.model);
        const std::string file = panel_path(std::string("/var/tmp/status/") + x.name);
        if (FILE *f = FileOpen(file.c_str(), "r")) {
            char line[512];
            while (std::fgets(line, sizeof line, f))
                if (newinstall_model_text(line, x.model)) {
                    LS_SetHStatus(1, r, 0);
                    Log_Output(3, LOGMOD_INSTALL, "Model Information: %s = %s", x.name, x.model);
                    break;
                }
            FileClose(f);
        }
    }
    x.model_mask = install_model_mask(x.target, x.model);
    newinstall_latest_version_set(r);
    after_fetch(r);
    return 0;
}

void newinstall_status()
{
    NewInstallMax = 0;
    add_row("Menu", "", "", "", 0, 0);
    NewInstall[0].version_source[0] = NewInstall[0].status_source[0] = 0;
    ktr_strncpy(NewInstall[0].model, "WDQ-6474A/B", sizeof NewInstall[0].model);
    NewInstall[0].model_mask = 2;
    std::snprintf(NewInstall[0].current, sizeof NewInstall[0].current, "V%.30s", GL_Version);
    const char *pnl_host = SYS_MyPnlMax > 0 && DEV_MyPnl[0] ? DEV_MyPnl[0]->hostname : "";
    if (SYS_MyPnlMax > 0 && DEV_MyPnl[0])
        add_row(DEV_MyPnl[0]->name, pnl_host, "%s:VERSION.SCU", "%s:SCU_0000.PES", 0, 3);
    for (int d = 1; d <= 2; d++) {
        char name[16];
        std::snprintf(name, sizeof name, "DCU%d", d);
        add_row(name, pnl_host, "%s:VERSION.DC%d", "%s:DC%d_0000.PES", d, 4);
    }
    for (int i = 0; i < SYS_MySwrMax && i < 2; i++)
        if (DEV_MySwr[i])
            add_row(DEV_MySwr[i]->name, DEV_MySwr[i]->hostname, "%s:VERSION.DAT", "%s:STATUS.DAT", 0, 1);
    for (int i = 0; i < SYS_MyVqeMax && i < 4; i++)
        if (DEV_MyVqe[i])
            add_row(DEV_MyVqe[i]->name, DEV_MyVqe[i]->hostname, "%s:VERSION.DAT", "%s:STATUS.DAT", 0, 2);
    for (int r = 0; r < NewInstallMax; r++) {
        show_row(r);
        if (!std::strncmp(NewInstall[r].name, "DCU", 3))
            LS_SetHStatus(1, r, 1);
    }
    for (int r = 0; r < NewInstallMax; r++) {
        Row &x = NewInstall[r];
        if (!x.version_source[0] || !x.host[0])
            continue;
        char dst[64];
        std::snprintf(dst, sizeof dst, "MYHOST:/var/tmp/version/%s", x.name);
        x.version_label = File_ExecTransfer(x.version_source, dst, newinstall_versionresult, 0);
        std::snprintf(dst, sizeof dst, "MYHOST:/var/tmp/status/%s", x.name);
        x.status_label = File_ExecTransfer(x.status_source, dst, newinstall_statusresult, 0);
    }
    LS_SetNowLine(1, 0);
    NB_SetMinMax(1, 1, NewInstallMax);
    NB_SetVar(1, 1);
}

void newinstall_find_end_tly()
{
    std::stable_sort(NewInstall_SortedList2All, NewInstall_SortedList2All + NewInstallPackageMax,
                     [](int a, int b) { return NewInstallPackage[a].rank > NewInstallPackage[b].rank; });
    if (Inst_PaneID >= 0)
        Pane_Quit(Inst_PaneID);
    Inst_PaneID = -1;
    InstFindTimmer = 0;
    if (NewInstallPackageMax == 0) {
        CreateWindow(4, "Install", 1, "Not Found.\n\nThe software package does not exist\non the removable disk.",
                     nullptr, 0);
        BT_SetDisable(49, 1);
        BT_SetDisable(51, 1);
        return;
    }
    newinstall_latest_version_set(0);
    newinstall_refresh_list2();
}

void find_end()
{
    if (Inst_PaneID >= 0)
        PaneProgress_SetProg(Inst_PaneID, 100, nullptr);
    InstFindID = -1;
    newinstall_status();
    newinstall_find_end_tly();
}

// Row r's DCU partner when it counts, else -1.
int dcu_partner(int r)
{
    const Row &x = NewInstall[r];
    if (std::strncmp(x.name, "DCU", 3))
        return -1;
    const int p = x.name[3] == '1' ? r + 1 : r - 1;
    if (p < 0 || p >= NewInstallMax)
        return -1;
    const Row &y = NewInstall[p];
    return known(y.model) && known(y.current) ? p : -1;
}

int newinstall_set_btnsel()
{
    const int r = LS_GetNowLine(1);
    if (r < 0 || r > 9 || r >= NewInstallMax)
        return -1;
    const int line = LS_GetNowLine(2);
    if (line < 0 || line > 255 || line >= NewInstallList2Max)
        return -2;
    const int k = NewInstall_SortedList2Disp[line];
    NewInstall[r].package = k;
    set_flag(r, "On");
    show_row(r);
    const int p = dcu_partner(r);
    if (p >= 0) {
        if (NewInstall[p].model_mask & NewInstallPackage[k].model_mask) {
            NewInstall[p].package = k;
            show_row(p);
        }
        if (NewInstall[p].package >= 0) {
            set_flag(p, "On");
            show_row(p);
        }
    }
    SendDummyTally(NI "@Install#true");
    if (!locked())
        BT_SetDisable(51, 0);
    newinstall_execute_grayout();
    for (int i = 0; i < NewInstallList2Max; i++)
        LS_SetData(2, 4, i, i == line ? kCheck : "");
    LS_RedrawData(1);
    LS_RedrawData(2);
    return 0;
}

int newinstall_install_btnsel()
{
    const int r = LS_GetNowLine(1);
    if (r < 0 || r > 9 || r >= NewInstallMax)
        return -1;
    const bool clear = NewInstall[r].flag[0] == 'O';
    set_flag(r, clear ? "" : "On");
    SendDummyTally(clear ? NI "@Install#false" : NI "@Install#true");
    show_row(r);
    const int p = dcu_partner(r);
    if (p >= 0 && NewInstall[p].package >= 0) {
        set_flag(p, NewInstall[r].flag);
        show_row(p);
    }
    LS_RedrawData(1);
    newinstall_execute_grayout();
    return 0;
}

// ---- the install run

int order_[10];

void install_message(const char *title, int icon, const char *text) { CreateWindow(4, title, icon, text, nullptr, 0); }

void redraw_progress()
{
    char text[1024];
    newinstall_execute_progressbar_msg(text, sizeof text);
    const int all = NewInstall_InstallCount_All;
    ProgBox_RedrawProgress(text, all > 0 ? NewInstall_InstallCount_Done * 100 / all : 0);
}

void result_cb(int label, int row, const char *status) { newinstall_execute_result(label, row, status); }

void log_info(const Row &x)
{
    const Package &p = NewInstallPackage[x.package];
    Log_Output(1, LOGMOD_INSTALL, "newinstall_execute_core_parallel:: INSTALL_INFO: [%s] %s %s -> %s : %s", x.name,
               x.model, x.current, p.version, p.title);
}

// Rows whose package is for another target: the error list and the log.
bool mismatch(int r)
{
    Row &x = NewInstall[r];
    if (NewInstallPackage[x.package].target == x.target)
        return false;
    set_flag(r, "Error");
    const char *t = NewInstallPackage[x.package].target_text;
    Err_Add("[Error] The selected device is  %s,", x.name);
    Err_Add("    but theselected package is for %s.", t);
    Err_Add("    Please select the correct package.");
    Log_Output(1, LOGMOD_INSTALL,
               "[Error] The selected device is  %s,\n    but theselected package is for %s.\n    Please select the "
               "correct package.",
               x.name, t);
    return true;
}

// Units still waiting for files when the wait gave up: each is failed.
void give_up_waiting()
{
    for (int r = 1; r < NewInstallMax; r++) {
        Row &x = NewInstall[r];
        if (!x.active || x.done_files >= x.all_files)
            continue;
        set_flag(r, "Error");
        Err_Add("[Error] Install failure (%s) : code = [%s]", x.name, "Time out");
        Err_Add("    %d of %d files were not reported.", x.all_files - x.done_files, x.all_files);
        Log_Output(1, LOGMOD_INSTALL, "[Error] Install failure (%s) : no result within %d seconds", x.name,
                   newinstall_wait_limit_s());
        ktr_strncat(x.result, "  [Error]", sizeof x.result);
        NewInstall_InstallCount_Done += x.all_files - x.done_files;
        x.done_files = x.all_files;
    }
    SystemInstall_ForgetPending();
}

void progress_peek(const char *path, const char *value)
{
    if (std::strcmp(path, "FILEXFER@Progress"))
        return;
    newinstall_filexfer_progress(value);
    redraw_progress();
}

void newinstall_execute_wait()
{
    char text[1024];
    newinstall_execute_progressbar_msg(text, sizeof text);
    const int all = NewInstall_InstallCount_All;
    CreateWindow(7, "Install", 0, text, nullptr, 0);
    ProgBox_RedrawProgress(text, all > 0 ? NewInstall_InstallCount_Done * 100 / all : 0);
    Uint32 last = SDL_GetTicks();
    uint64_t quiet = 0;
    int seen = NewInstall_InstallCount_Done;
    const uint64_t limit = static_cast<uint64_t>(newinstall_wait_limit_s()) * 1000u;
    while (NewInstall_InstallCount_Done < NewInstall_InstallCount_All) {
        Uint32 now = SDL_GetTicks();
        Uint32 elapsed = now >= last ? now - last : 0;
        if (elapsed < 10)
            SDL_Delay(10 - elapsed);
        ReceiveCommand_Some(65, 17, progress_peek);
        Net_SendCommandQueue();
        Net_SendBinCommandQueue();
        now = SDL_GetTicks();
        quiet += now >= last ? now - last : 0;
        last = now;
        if (NewInstall_InstallCount_Done != seen) {
            seen = NewInstall_InstallCount_Done;
            quiet = 0;
        }
        if (quiet >= limit && NewInstall_InstallCount_Done < NewInstall_InstallCount_All) {
            give_up_waiting();
            redraw_progress();
        }
    }
    CloseWindow();
}

void execute_yes(intptr_t) { newinstall_execute_core_parallel(); }

void newinstall_execute_btnsel()
{
    for (int r = 0; r < NewInstallMax; r++)
        if (!std::strcmp(NewInstall[r].flag, "On")) {
            CreateWindow(5, "Install", 1, "This operation will cause the software to\nbe installed.\n\nContinue?",
                         WinOkFn{execute_yes}, 0);
            return;
        }
}

void continuous_tick(int ms)
{
    TDL_FillRectS(400, 450, 590, 510, 0x100E18);
    TDL_SymbolS(412, 460, "))) Continuous (((", 9, 0xFF0000);
    char done[32];
    std::snprintf(done, sizeof done, "Done = %d", ContInstallCount);
    TDL_SymbolS(490, 490, done, 5, 0xFF0000);
    if (!ContInstallRequest)
        return;
    ContInstallRequest -= ms;
    if (ContInstallRequest > 0)
        return;
    ContInstallRequest = 0;
    for (int r = 0; r < NewInstallMax; r++)
        if (!std::strcmp(NewInstall[r].flag, "OK"))
            set_flag(r, "On");
    RefreshScreen();
    newinstall_execute_core_parallel();
}

void button(const char *path)
{
    if (!std::strcmp(path, NI "@Set"))
        newinstall_set_btnsel();
    else if (!std::strcmp(path, NI "@Display All Software")) {
        NewInstall_DispAll = !NewInstall_DispAll;
        SendDummyTally(NewInstall_DispAll ? NI "@Display All Software#true" : NI "@Display All Software#false");
        newinstall_refresh_list2();
    } else if (!std::strcmp(path, NI "@Install"))
        newinstall_install_btnsel();
    else if (!std::strcmp(path, NI "@Execute"))
        newinstall_execute_btnsel();
}

int create(int on)
{
    if (!on)
        return 1;
    ktr_system_args({"/bin/rm", "-fr", panel_path("/var/tmp/version")});
    MakeDir("/var/tmp/version");
    MakeDir("/var/tmp/status");
    RefreshScreen();
    if (G_ueya)
        TDL_PutS(384, 276, G_ueya);
    for (Row &x : NewInstall) {
        x.model[0] = x.current[0] = x.blank_version[0] = x.blank_title[0] = x.flag[0] = 0;
        x.package = -1;
    }
    Inst_PaneID = PaneProgress_Create("Install", "Scanning software packages\non the removable disk.\n", 1);
    InstFindTimmer = 1;
    PaneProgress_SetProg(Inst_PaneID, 0, nullptr);
    Usb_Auto_Scan();
    NewInstallPackageMax = 0;
    char dir[300];
    std::snprintf(dir, sizeof dir, "MYHOST:%s", GL_ImportDataPath);
    InstFindID = File_ExecFind(dir, "install.cfg", nullptr, 0);
    Log_Output(5, LOGMOD_INSTALL, "Execute: find, %s, install.cfg", GL_ImportDataPath);
    NewInstall_DispAll = 0;
    BT_SetDisable(54, 1);
    if (locked())
        for (int id : {49, 50, 51, 54})
            BT_SetDisable(id, 1);
    ContInstall = ContInstallRequest = ContInstallCount = 0;
    return 0;
}

int proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        if (GL_ContinuousLoad)
            continuous_tick(static_cast<int>(ax));
        break;
    case MSG_PANEDONE:
        if (InstFindTimmer) {
            InstFindTimmer += static_cast<int>(ax);
            const int s = InstFindTimmer / 1000;
            if (Inst_PaneID >= 0)
                PaneProgress_SetProg(Inst_PaneID, s > 99 ? 99 : s, nullptr);
        }
        break;
    case LMSG_FILESTATUS:
        if (ax == FREQ_FIND && InstFindID >= 0 && bx == InstFindID && cx)
            newinstall_find_tly(MsgText(cx));
        break;
    case LMSG_FINDEND:
        if (ax == FREQ_FIND && InstFindID >= 0 && bx == InstFindID)
            find_end();
        break;
    case LMSG_PANEQUIT:
        if (Inst_PaneID >= 0 && ax == Inst_PaneID) {
            Inst_PaneID = -1;
            InstFindTimmer = 0;
            InstFindID = -1; // its later results are not heeded
            install_message("Install Cancel", 1, "USB might not be able to be used until \nreactivating.");
            GL_CreatePage = 0x73160000;
        }
        break;
    case LMSG_LISTSEL:
        if (ax == 1) {
            NB_SetVar(1, static_cast<double>(bx + 1));
            newinstall_refresh_list2();
        } else if (ax == 2) {
            NB_SetVar(3, static_cast<double>(bx + 1));
        }
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && bx >= 1 && bx <= NewInstallMax) {
            LS_SetNowLine(1, static_cast<int>(bx - 1));
            newinstall_refresh_list2();
        } else if (ax == 3 && bx >= 1 && bx <= NewInstallList2Max) {
            LS_SetNowLine(2, static_cast<int>(bx - 1));
        }
        break;
    case LMSG_BTNSEL:
        if (ax)
            button(MsgText(ax));
        break;
    default: break;
    }
    return 0;
}

} // namespace

int newinstall_wait_limit_s() { return GL_InstallPutTimeout < 1 ? 1 : GL_InstallPutTimeout; }

int newinstall_find_tly(const char *path)
{
    if (!path)
        return 0;
    const int i = NewInstallPackageMax;
    if (i < 0 || i >= 256)
        return -1;
    FILE *f = FileOpen(panel_path(path).c_str(), "r");
    if (!f)
        return -1;
    Package &p = NewInstallPackage[i];
    p = {};
    ktr_strncpy(p.path, path, sizeof p.path);
    int keywords = 0;
    char *k = nullptr, *v = nullptr;
    while (keywords < 3 && AnalyzeInstallCFG(f, &k, &v)) {
        Log_Output(1, LOGMOD_INSTALL, "%s: [%s] [%s]", path, k, v);
        if (!StrICmp(k, "TITLE")) {
            ktr_strncpy(p.title, v, sizeof p.title);
            keywords++;
        } else if (!StrICmp(k, "TARGET")) {
            ktr_strncpy(p.target_text, v, sizeof p.target_text);
            keywords++;
        } else if (!StrICmp(k, "VERSION")) {
            if (v[0] == 'V')
                ktr_strncpy(p.version, v, sizeof p.version);
            else
                std::snprintf(p.version, sizeof p.version, "V%.30s", v);
            keywords++;
        }
    }
    FileClose(f);
    std::snprintf(p.number, sizeof p.number, "%d", i + 1);
    p.rank = install_version_rank(p.version, p.title);
    p.target = install_target_code(p.target_text);
    p.model_mask = install_model_mask(p.target, p.title);
    NewInstall_SortedList2All[i] = i;
    NewInstallPackageMax++;
    return 0;
}

bool newinstall_model_text(const char *line, char out[16])
{
    static constexpr char kPrefix[] = "Mainframe:Model:";
    if (std::strncmp(line, kPrefix, sizeof kPrefix - 1))
        return false;
    const char *p = line + sizeof kPrefix - 1;
    char buf[16];
    size_t n = 0;
    while (*p >= 'A' && *p <= 'Z' && n < 15)
        buf[n++] = *p++;
    if (n < 15)
        buf[n++] = '-';
    if (*p == '-')
        p++;
    while (*p && *p != ':' && *p != '\r' && *p != '\n' && n < 15)
        buf[n++] = *p++;
    buf[n] = 0;
    std::memcpy(out, buf, n + 1);
    return true;
}

void newinstall_version_text(const char *line, char out[32])
{
    const char *p = line;
    while (*p && !(*p >= '0' && *p <= '9'))
        p++;
    size_t n = 0;
    out[n++] = 'V';
    while (*p && *p != '\t' && *p != '\n' && *p != ' ' && *p != '(' && n < 31)
        out[n++] = *p++;
    out[n] = 0;
}

void newinstall_filexfer_progress(const char *value)
{
    const char *comma = std::strrchr(value, ',');
    if (!comma)
        return;
    const char *slash = comma;
    while (slash > value && *slash != '/')
        slash--;
    if (*slash != '/')
        return;
    ktr_strncpy(NewInstall_FILEXFER_Progress, slash + 1, sizeof NewInstall_FILEXFER_Progress);
}

void newinstall_execute_progressbar_msg(char *buf, int n)
{
    if (n <= 0)
        return;
    char head[32];
    std::snprintf(head, sizeof head, "[%d/%d]\n\n", NewInstall_InstallCount_Done, NewInstall_InstallCount_All);
    std::string s = head;
    for (int r = 1; r < NewInstallMax; r++) {
        const Row &x = NewInstall[r];
        if (!x.active)
            continue;
        char line[256];
        std::snprintf(line, sizeof line, "%s [%d/%d] %s\n", x.name, x.done_files, x.all_files, x.result);
        s += line;
    }
    if (NewInstall_FILEXFER_Progress[0])
        s += std::string("[") + NewInstall_FILEXFER_Progress + "]\n";
    ktr_strncpy(buf, s.c_str(), static_cast<unsigned>(n));
}

void newinstall_execute_result(int label, int row, const char *status)
{
    if (row < 0 || row >= NewInstallMax)
        return;
    Row &x = NewInstall[row];
    const char *name = "--";
    for (int i = 0; i < install_filelist_array && i < 256; i++)
        if (install_filelist_label[i] == label) {
            name = install_filelist_src[i];
            break;
        }
    ktr_strncpy(x.result, name, sizeof x.result);
    NewInstall_InstallCount_Done++;
    x.done_files++;
    const char *st = status ? status : "";
    const char *suffix;
    if (!std::strncmp(st, "OK", 2))
        suffix = "  done.";
    else if (((x.target == 1 || x.target == 2) && (std::strstr(st, "DST FILE OPEN") || std::strstr(st, "Destination File Open"))) ||
             (x.target == 3 && (std::strstr(st, "PACKET FORMAT ERROR") || std::strstr(st, "Packet Format"))))
        suffix = "  skipped.";
    else {
        set_flag(row, "Error");
        Err_Add("[Error] Install failure (%s) : code = [%s]", x.name, st);
        Err_Add("    %s", name);
        Err_Add("    Please check the file on your memory card, and try again.");
        Log_Output(1, LOGMOD_INSTALL,
                   "[Error] Install failure (%s) : code = [%s]\n   %s\n    Please check the file on your memory card, "
                   "and try again.",
                   x.name, st, name);
        suffix = "  [Error]";
    }
    ktr_strncat(x.result, suffix, sizeof x.result);
    if (GetWindow() == 7)
        redraw_progress();
}

void newinstall_execute_core_parallel()
{
    bool success = true;
    int tasks = 0;
    Err_Clear();
    install_filelist_array = 0;
    if (GL_ContinuousLoad)
        ContInstall = 1;
    const int popup = GL_InitialReadPopupDisable;
    GL_InitialReadPopupDisable = 1;
    DeathCommand0();
    DeathCommand1();
    Net_SendCommand("put Info@Status Report#true");
    if (NewInstallMax > 0 && !std::strcmp(NewInstall[0].flag, "On") && NewInstall[0].package >= 0) {
        Row &x = NewInstall[0];
        if (mismatch(0)) {
            success = false;
        } else {
            log_info(x);
            const int r = SystemInstall_for_parallel(NewInstallPackage[x.package].path, 0, x.host, nullptr, 0, nullptr);
            set_flag(0, r < 0 ? "Error" : "OK");
            success = success && r >= 0;
            Log_Output(1, LOGMOD_INSTALL, "newinstall_execute_core_parallel:: INSTALL_RESULT: [%s] (result %d)", x.name, r);
            UsbSync();
            tasks = 1;
        }
        show_row(0);
    }
    install_message("Install", 0, "Preparing for install...\n");
    for (int i = 0; i < NewInstallMax; i++)
        order_[i] = i;
    for (int i = 0; i + 1 < NewInstallMax; i++) {
        if (std::strcmp(NewInstall[order_[i]].name, "DCU1"))
            continue;
        const Row &d1 = NewInstall[order_[i]], &d2 = NewInstall[order_[i + 1]];
        if (!std::strcmp(d1.flag, "On") && !std::strcmp(d2.flag, "On") && d1.package >= 0 &&
            (NewInstallPackage[d1.package].model_mask & 3) == 3)
            std::swap(order_[i], order_[i + 1]);
        break;
    }
    NewInstall_InstallCount_All = NewInstall_InstallCount_Done = 0;
    for (int pos = NewInstallMax - 1; pos >= 1; pos--) {
        const int r = order_[pos];
        Row &x = NewInstall[r];
        if (std::strcmp(x.flag, "On") || x.package < 0) {
            x.active = 0;
            x.result[0] = 0;
            continue;
        }
        x.active = 1;
        x.done_files = x.all_files = 0;
        ktr_strncpy(x.result, "Started...", sizeof x.result);
        if (mismatch(r)) {
            success = false;
            continue;
        }
        log_info(x);
        const int n = SystemInstall_for_parallel(NewInstallPackage[x.package].path, x.target, x.host, result_cb, r,
                                                 &NewInstall_InstallCount_All);
        if (n < 0) {
            set_flag(r, "Error");
            success = false;
        } else {
            set_flag(r, "OK");
            x.all_files = n;
        }
        Log_Output(1, LOGMOD_INSTALL, "newinstall_execute_core_parallel:: INSTALL_RESULT: [%s] (result %d)", x.name, n);
        UsbSync();
        tasks++;
    }
    CloseWindow();
    NewInstall_FILEXFER_Progress[0] = 0;
    if (NewInstall_InstallCount_All > 0)
        newinstall_execute_wait();
    // A failed file is in the error list; a row not marked in this run
    // keeps whatever flag an earlier run left it and does not count here.
    for (int r = 0; r < NewInstallMax; r++)
        show_row(r);
    if (tasks == 0) {
        install_message("Install", 2, "No Task.\n\nSelect a package on the list.");
        Log_Output(1, LOGMOD_INSTALL, "newinstall_execute_core_parallel:: INSTALL_RESULT_MSG: No Task.");
        ContInstall = 0;
    } else if (success && Err_GetMax() == 0) {
        if (!GL_ContinuousLoad)
            install_message("Install", 0, "All processes have succeeded.");
        Log_Output(1, LOGMOD_INSTALL, "newinstall_execute_core_parallel:: INSTALL_RESULT_MSG: All processes have succeeded.");
    } else {
        install_message("Install", 1, "An error occured during the install process.\n\nFor more details, see Page 9900.");
        Log_Output(1, LOGMOD_INSTALL,
                   "newinstall_execute_core_parallel:: INSTALL_RESULT_MSG: An error occured during the install process.");
        ContInstall = 0;
    }
    if (ContInstall) {
        ContInstallRequest = GL_ContinuousLoad + 5000;
        ContInstallCount++;
    }
    InitialCommand0();
    InitialCommand1();
    GL_InitialReadPopupDisable = popup;
    newinstall_execute_grayout();
    SendDummyTally(NI "@Install#false");
    LS_RedrawData(1);
}

void reset()
{
    std::memset(NewInstall, 0, sizeof NewInstall);
    for (Row &r : NewInstall)
        r.package = -1;
    NewInstallMax = NewInstallPackageMax = NewInstallList2Max = 0;
    std::memset(NewInstallPackage, 0, sizeof NewInstallPackage);
    NewInstall_DispAll = 0;
    InstFindID = Inst_PaneID = -1;
    InstFindTimmer = 0;
    NewInstall_InstallCount_All = NewInstall_InstallCount_Done = 0;
    NewInstall_FILEXFER_Progress[0] = 0;
    ContInstall = ContInstallRequest = ContInstallCount = 0;
}

} // namespace sysnewinstall

const PageProcDef pc_engsetup_system_install_newinstall = {sysnewinstall::proc, sysnewinstall::create};
