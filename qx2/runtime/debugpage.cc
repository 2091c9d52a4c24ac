// The debug object of the engineering service page and the disk recovery
// operations it offers.
#include "qx2/runtime/debugpage.h"

#include "common/panel_env.h"
#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/version.h"

#include <SDL/SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

const char kHddQuestion[] = "This operation will cause all data to be\nerased in the HDD,\nand System must be rebooted after the \n"
                            "completion of HDD format.\n\nContinue?";
const char kHddFailure[] = "Failure.\n\nHDD device is busy.\nIn order to complete HDD format,\nSystem needs to be restarted and "
                           "formatted\nagain.\nSystem will be restarted, then please \nexecute HDD format again.";

void reboot(int module)
{
    Net_SendCommand("put File@Download@ControlPanel@Reboot#true");
    for (int i = 0; i < 300; i++) {
        Net_SendCommandQueue();
        SDL_Delay(static_cast<Uint32>(panel_scaled_ms(9)));
    }
    Log_Output(9, module, "Execute: %s", "/sbin/reboot -f");
    ktr_system("/sbin/reboot -f");
}

// Runs a board script while a message window shows the busy text.
int run_script(const char *title, const char *busy, const char *name, const std::vector<std::string> &args)
{
    CreateWindow(4, title, 0, busy, nullptr, 0);
    Log_Output(5, LOGMOD_DISK_SCRIPTS, "Execute Command: %s", name);
    int r = ktr_system_args(args);
    Log_Output(5, LOGMOD_DISK_SCRIPTS, "Returned Value: [%d]", r);
    CloseWindow();
    return r;
}

void on_yes_format(intptr_t) { debug_hddformat_core(); }
void on_yes_restore(intptr_t) { kvb549_restore_data_core(); }
void on_yes_recovery(intptr_t) { kvb549_data_recovery_core(); }
void on_ok_finish(intptr_t) { debug_hddformat_core_finish(); }

void log_sampling()
{
    Usb_Auto_Scan();
    Net_SendCommandFormat("put File@Upload@ControlPanel#1007,00,%slog/KEYLOG.PKL", GL_ImportDataPath);
    static char text[64];
    int r;
    std::string folder = std::string(GL_ImportDataPath) + "log/";
    Log_Output(9, LOGMOD_PAGES, "Execute: %s", ("/usr/sbin/logbackup " + folder).c_str());
    if (!SafeUsbFolder(GL_ImportDataPath)) {
        // The import folder came from outside; only a memory-card folder
        // is handed to the collector.
        Log_Output(9, LOGMOD_PAGES, "logbackup: import folder [%s] refused", GL_ImportDataPath);
        r = -1;
    } else {
        r = ktr_system_args({"/usr/sbin/logbackup", panel_path(folder)});
    }
    if (r != 0) {
        std::snprintf(text, sizeof text, "Error occurred!! [code = %d]", r);
        CreateWindow(4, "Log Sampling", 2, text, nullptr, 0);
    }
}

void log_extension()
{
    if (std::strncmp(GL_LogFileName, "/var", 4) != 0) {
        ktr_strncpy(GL_LogFileName, "/var/log2/qx2.log", sizeof GL_LogFileName);
        Log_Init(GL_LogFileName, 1000000);
        SendDummyTally("LOCAL@Tarq Engineering Menu@Log Extension#false");
    } else {
        ktr_strncpy(GL_LogFileName, "/mnt/data/log/qx2.log", sizeof GL_LogFileName);
        Log_Init(GL_LogFileName, 10000000);
        SendDummyTally("LOCAL@Tarq Engineering Menu@Log Extension#true");
    }
}

} // namespace

int Debug_Create()
{
    char line[1100];
    std::snprintf(line, sizeof line, "Quillix2 :  %s / %s", GL_VerDate, GL_VerTime);
    TDL_Symbol(110, 100, line, 8, 0xFFFFFF);
    struct stat st {};
    if (stat(panel_path("/usr/local/sbin/Varnix").c_str(), &st) == 0) {
        time_t t = st.st_mtime;
        std::snprintf(line, sizeof line, "Varnix :  %s", std::ctime(&t));
    } else {
        std::snprintf(line, sizeof line, "Varnix :  ???");
    }
    TDL_Symbol(110, 125, line, 8, 0xFFFFFF);
    FILE *f = std::fopen(panel_path("/proc/version").c_str(), "r");
    if (f) {
        char v[1024] = "";
        if (std::fgets(v, sizeof v, f)) {
            char *open = std::strchr(v, '('), *hash = std::strchr(v, '#');
            if (open && hash && hash > open)
                std::memmove(open, hash, std::strlen(hash) + 1);
            TDL_Symbol(110, 150, v, 6, 0xFFFFFF);
        }
        std::fclose(f);
    }
    bool os = GL_Kvb549_OsMode == 1, boot = GL_Kvb549_BootMode == 1;
    BT_SetDisable(37, !(os && boot));
    BT_SetDisable(38, !(os && !boot));
    BT_SetDisable(49, os && boot);
    if (std::strncmp(GL_LogFileName, "/var", 4) != 0)
        SendDummyTally("LOCAL@Tarq Engineering Menu@Log Extension#true");
    else
        SendDummyTally("LOCAL@Tarq Engineering Menu@Log Extension#false");
    return 0;
}

int Debug_Proc(int msg, intptr_t ax, intptr_t, intptr_t, intptr_t)
{
    if (msg != LMSG_BTNSEL || !ax)
        return 0;
    const char *path = MsgText(ax);
    if (!std::strcmp(path, "LOCAL@Tarq Engineering Menu@Log Sampling"))
        log_sampling();
    else if (!std::strcmp(path, "LOCAL@Tarq Engineering Menu@Log Extension"))
        log_extension();
    else if (!std::strcmp(path, "LOCAL@Tarq Engineering Menu@Quit"))
        std::exit(0);
    else if (!std::strcmp(path, "LOCAL@Tarq Engineering Menu@Reboot"))
        reboot(LOGMOD_PAGES);
    else if (!std::strcmp(path, "LOCAL@Tarq Engineering Menu@HDD Format"))
        debug_hddformat();
    else if (!std::strcmp(path, "LOCAL@Tarq Engineering Menu@Data Recovery"))
        kvb549_data_recovery();
    else if (!std::strcmp(path, "LOCAL@Tarq Engineering Menu@Restore Data"))
        kvb549_restore_data();
    return 0;
}

int debug_hddformat()
{
    CreateWindow(5, "HDD Initialize", 1, kHddQuestion, on_yes_format, 0);
    return 0;
}

int kvb549_restore_data()
{
    CreateWindow(5, "Restore Data on HDD", 1,
                 "This operation will copy recovery data \nfrom USB storage device to the HDD.\n\nContinue?", on_yes_restore, 0);
    return 0;
}

int kvb549_data_recovery()
{
    CreateWindow(5, "Data Recovery by force", 1, "This operation will recover system disk.\n\nContinue?", on_yes_recovery, 0);
    return 0;
}

int debug_hddformat_core()
{
    int r = run_script("HDD Format", "Formatting...", "install-hd", {"/usr/sbin/install-hd"});
    if (r == 0) {
        CreateWindow(4, "HDD Format", 0, "Success!!\n\nSystem will be restarted.", on_ok_finish, 0);
    } else {
        Log_Output(5, LOGMOD_DISK_SCRIPTS, "Execute Command: %s", "destroy-hd");
        CreateWindow(4, "HDD Format", 2, kHddFailure, on_ok_finish, 0);
        ktr_system_args({"/usr/sbin/destroy-hd"});
    }
    GetMenuDetailInfo();
    return r;
}

int kvb549_restore_data_core()
{
    int r = run_script("Restore Data", "Restoring...", "initial-hd-recovery", {"/usr/sbin/initial-hd-recovery"});
    if (r == 0)
        CreateWindow(4, "Restore Data", 0, "Success!!", nullptr, 0);
    else if (r == 512)
        CreateWindow(4, "Restore Data", 0, "Recovery binary on the USB storage device\n is not found.", nullptr, 0);
    else
        PaneMessage_Create("Restore Data", 2, "Failure.\n\nCopying recovery data hasn't finished.");
    return r;
}

int kvb549_data_recovery_core()
{
    CreateWindow(4, "Data Recovery", 0, "Recovering...", nullptr, 0);
    ktr_system_args({"/bin/touch", panel_path("/var/tmp/.RECOVERYSTART")});
    Log_Output(5, LOGMOD_DISK_SCRIPTS, "Execute Command: %s", "recovery_normal");
    int r = ktr_system_args({"/usr/local/lib/selfdiag/recoverychk/recovery_normal"});
    Log_Output(5, LOGMOD_DISK_SCRIPTS, "Returned Value: [%d]", r);
    CloseWindow();
    if (r == 0)
        CreateWindow(4, "Data Recovery", 0, "Success!!", nullptr, 0);
    else
        PaneMessage_Create("Data Recovery", 2, "Failure.\n\nRecovering system disk hasn't finished.");
    return r;
}

int debug_hddformat_core_finish()
{
    reboot(LOGMOD_DISK_SCRIPTS);
    return 0;
}
