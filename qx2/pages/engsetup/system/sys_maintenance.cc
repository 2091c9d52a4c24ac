// System Maintenance (7317.0): the panel computer's clock, the memory cards
// with their sizes and the primary import folder, the memory-card format,
// the USB driver reload, the disk usage of the hard disk and the network
// share, and the hard-disk re-initialisation followed by a restart.
#include "qx2/pages/engsetup/system/sys_pages.h"

#include "common/panel_env.h"
#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/framemem/file.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/text.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <string>
#include <vector>

using swrgrid::grid;

// Runs the page from create, which fills the lists and knobs once, and proc, which takes every
// later message. Slow USB work is asynchronous: refresh and reload start a request and a progress
// pane, the replies write into DiskFormat and raise a flag, and the next MSG_TICK redraws the card
// list. A request ends by an OK reply, by the user's cancel or by its countdown, and each of these
// ways resets can_label, Pro_id and the countdowns it used. Formatting and the clock setting
// instead run their commands directly and report the exit status in a window.
#define SM "LOCAL@Engineering Setup@System@Maintenance"

const ListDef ls_engsetup_system_maintenance[] = {
    {.id = 1, .columns = 2, .rows = 2, .x = 100, .y = 80, .caption = {"", "Date, Time (UTC)"}, .width = {70, 200},
     .single = 1, .report_only = 1},
    {.id = 2, .columns = 6, .rows = 5, .x = 100, .y = 154,
     .caption = {"Mount Point", "Pr.", "Size (KB)", "Used (KB)", "Free (KB)", "Device"},
     .width = {110, 34, 74, 74, 74, 88}, .scroll_top = 154, .scroll_bottom = 285},
    {.id = 3, .columns = 4, .rows = 2, .x = 400, .y = 80, .caption = {"", "Size (MB)", "Used (MB)", "Free (MB)"},
     .width = {70, 70, 70, 70}, .single = 1, .report_only = 1},
    swrgrid::kListEnd,
};

// The text before the # is what button() compares, so a path changed here has to change there too.
// Auto Detect and the two jump buttons have no branch in button().
const ButtonDef bt_engsetup_system_maintenance[] = {
    swrgrid::grid_at(17, 5, 0, "Set\nDate/Time", nullptr, BT_EXECUTE, SM "@SetTime#*"),
    grid(33, "Refresh", "@USB Storage Device", BT_EXECUTE, SM "@Refresh#*"),
    grid(34, "Set\nPrimary", "@USB Storage Device", BT_EXECUTE, SM "@Primary#*"),
    grid(35, "Format", "@USB Storage Device", BT_EXECUTE, SM "@Format#*"),
    grid(36, "Auto\nDetect", "@USB Storage Device", BT_TOGGLE, "Info@Operation Setup Data@Usb Auto Scan#*"),
    grid(37, "Reload\nUSB Driver", nullptr, BT_EXECUTE, SM "@Reload USB Driver#*"),
    grid(38, "File Load\nLock", nullptr, BT_JMP, "#73170002"),
    grid(49, "HDD\nFormat", "@HDD", BT_EXECUTE, SM "@HDD Format#*"),
    grid(54, "Setup\nOperation\nLock", nullptr, BT_JMP, "#73170001"),
    swrgrid::kButtonEnd,
};

// Ids 0x01 to 0x05 and 0x11 to 0x15 are two sets on the same physical knobs. Mount Point is in
// both sets, so its two copies have to be kept equal; its range of 1 to 1 is replaced by
// fill_list2.
const KnobDef nb_engsetup_system_maintenance[] = {
    {0x01, "Hour", 16, 0, 23, "Panel@Common@Knob0", 0},
    {0x02, "Min", 16, 0, 59, "Panel@Common@Knob1", 0},
    {0x03, "Sec", 16, 0, 59, "Panel@Common@Knob2", 0},
    {0x05, "Mount Point", 16, 1, 1, "Panel@Common@Knob4", 0},
    {0x11, "Month", 16, 1, 12, "Panel@Common@Knob0", 0},
    {0x12, "Day", 16, 1, 31, "Panel@Common@Knob1", 0},
    {0x13, "Year", 16, 2000, 2037, "Panel@Common@Knob2", 0},
    {0x15, "Mount Point", 16, 1, 1, "Panel@Common@Knob4", 0},
    swrgrid::kKnobEnd,
};

// Used while the page is locked: the time knobs are left out, and a card can still be selected.
const KnobDef nb_engsetup_system_maintenance2[] = {
    {0x05, "Mount Point", 16, 1, 1, "Panel@Common@Knob4", 0},
    swrgrid::kKnobEnd,
};

namespace sysmainte {

// TimeCurrent follows the system clock, while TimeSet is edited by the knobs and reaches the clock
// only through set_time.
struct tm TimeCurrent, TimeSet;
char TimeCurrentStr[32], TimeSetStr[32];
DiskEntry DiskFormat[32];
// One more than the highest index with a mount point, not a count of cards: with cards at 0 and 3
// it is 4, and entries 1 and 2 stay empty.
int DiskFormatMax = 0;
char HDD_Size[16], HDD_Used[16], HDD_Free[16], NFS_Size[16], NFS_Used[16], NFS_Free[16];
// Milliseconds left for a running reload or refresh; 0 means that no countdown runs.
int USB_Timeout = 0, USB_Timeout_refresh = 0;
// The label of the running USB request and the id of its progress pane, both -1 when there is
// none. Reload and refresh share them.
int can_label = -1, Pro_id = -1;
int F_RefreshUSB = 0, F_ReloadUSB = 0;
int Reload_PaneID = -1;

// Reads the second line of df output and returns how many of size, used and free it found, 0 to 3.
// From "/dev/hdc1 1000 400 600 40% /mnt" it skips the device, stores 1000, 400 and 600, and
// returns 3. Fields not found keep "--".
int df_fields(const char *text, size_t n, char size[16], char used[16], char free_[16])
{
    for (char *t : {size, used, free_})
        ktr_strncpy(t, "--", 16);
    // The text comes from fread and need not end in a NUL, so each search is bounded by a length.
    const size_t len = strnlen(text, n);
    const char *nl = static_cast<const char *>(std::memchr(text, '\n', len));
    if (!nl)
        return 0;
    const char *second = nl + 1;
    const size_t rest = len - static_cast<size_t>(second - text);
    const char *end_nl = static_cast<const char *>(std::memchr(second, '\n', rest));
    size_t end = end_nl ? static_cast<size_t>(end_nl - second) : rest;
    // At most 78 bytes of the row are looked at; what lies behind them is ignored.
    if (end > 78)
        end = 78;
    char *fields[3] = {size, used, free_};
    size_t i = 0;
    int field = 0;
    while (i < end && field < 4) {
        while (i < end && (second[i] == ' ' || second[i] == '\t'))
            i++;
        const size_t s = i;
        while (i < end && second[i] != ' ' && second[i] != '\t')
            i++;
        if (i == s)
            break;
        if (field > 0) {
            // At most 15 characters are taken, which leaves the sixteenth byte for the NUL.
            const size_t w = i - s < 15 ? i - s : 15;
            std::memcpy(fields[field - 1], second + s, w);
            fields[field - 1][w] = 0;
        }
        field++;
    }
    return field > 0 ? field - 1 : 0;
}

namespace {

constexpr int kUsbTimeoutMs = 300000;
char PrMark[32][4];
time_t ShownSecond = -1;

// asctime_r writes "Thu Jan  1 00:00:00 1970" and a line feed; the line feed and the first four
// characters go, leaving "Jan  1 00:00:00 1970". A time it can't convert gives an empty text.
void time_text(const struct tm &t, char out[32])
{
    char buf[64];
    struct tm c = t;
    if (!asctime_r(&c, buf)) {
        out[0] = 0;
        return;
    }
    buf[strcspn(buf, "\n")] = 0;
    ktr_strncpy(out, std::strlen(buf) > 4 ? buf + 4 : "", 32);
}

void draw_set()
{
    time_text(TimeSet, TimeSetStr);
    LS_SetData(1, 1, 1, TimeSetStr);
}

void read_clock()
{
    time_t now = std::time(nullptr);
    gmtime_r(&now, &TimeCurrent);
    time_text(TimeCurrent, TimeCurrentStr);
    LS_SetData(1, 1, 0, TimeCurrentStr);
    // Remembered so that MSG_TICK redraws the clock when the second has changed and not on every
    // tick.
    ShownSecond = now;
}

int page_locked() { return SwrSetup_IsLocked(); }

void primary_marks()
{
    for (int a = 0; a < DiskFormatMax; a++) {
        PrMark[a][0] = 0;
        if (DiskFormat[a].mount[0]) {
            // The import path ends in a slash and the mount point does not, so the slash is added
            // before the comparison; set_primary writes the path in the same form.
            std::string p = std::string(DiskFormat[a].mount) + "/";
            if (p == GL_ImportDataPath)
                ktr_strncpy(PrMark[a], "Pr.", sizeof PrMark[a]);
        }
    }
}

// Rows carry the index of their DiskFormat entry, and an empty entry leaves its row blank. Packing
// the rows would break the use of the selected line as an index in set_primary.
void fill_list2()
{
    LS_ClearData(2);
    primary_marks();
    for (int a = 0; a < DiskFormatMax; a++) {
        if (!DiskFormat[a].mount[0])
            continue;
        LS_SetData(2, 0, a, DiskFormat[a].mount);
        LS_SetData(2, 1, a, PrMark[a]);
        LS_SetData(2, 2, a, DiskFormat[a].size);
        LS_SetData(2, 3, a, DiskFormat[a].used);
        LS_SetData(2, 4, a, DiskFormat[a].free);
        LS_SetData(2, 5, a, DiskFormat[a].device);
    }
    if (DiskFormatMax > 0) {
        // Every refill goes back to the first row, so the list and both Mount Point knobs start
        // out in step.
        LS_SetNowLine(2, 0);
        for (int k : {5, 0x15}) {
            NB_SetMinMax(k, 1, DiskFormatMax);
            NB_SetVar(k, 1);
        }
    } else {
        for (int k : {5, 0x15}) {
            NB_SetMinMax(k, 0, 0);
            NB_InvalidVar(k);
        }
    }
    // On a locked page create has disabled these buttons, and a refill must not enable them again.
    if (!page_locked())
        for (int id : {34, 35})
            BT_SetDisable(id, DiskFormatMax > 0 ? 0 : 1);
}

// Takes over just the mount points. Size, used, free and device stay blank until a refresh reply
// brings them, which is why create draws the hint about the Refresh button.
void mount_points()
{
    std::memset(DiskFormat, 0, sizeof DiskFormat);
    DiskFormatMax = 0;
    const UsbStorageInfo *t = GetUSBMountPointInfo();
    for (int a = 0; a < 32; a++) {
        ktr_strncpy(DiskFormat[a].mount, t[a].mount, sizeof DiskFormat[a].mount);
        if (DiskFormat[a].mount[0])
            DiskFormatMax = a + 1;
    }
    fill_list2();
}

// The df output as the row reader takes it: at most this much of it.
constexpr size_t kDfOutputMax = 4096;

void df_row(const char *folder, char size[16], char used[16], char free_[16])
{
    for (char *t : {size, used, free_})
        ktr_strncpy(t, "--", 16);
    // With the error marker of the data disk present, df is not run and the row shows "--" in its
    // three columns.
    if (!std::strcmp(folder, "/mnt/data") && FileExist(panel_path("/var/log/.datadiskerror").c_str()))
        return;
    const std::string out = panel_path(GL_TempFile);
    if (ktr_system_and_redirect_args({"/bin/df", "-m", panel_path(folder)}, out.c_str()) != 0) {
        std::remove(out.c_str());
        return;
    }
    FILE *f = std::fopen(out.c_str(), "r");
    if (f) {
        std::vector<char> text(kDfOutputMax);
        const size_t n = std::fread(text.data(), 1, text.size(), f);
        std::fclose(f);
        // A short row is logged, but the columns that were read are kept.
        if (df_fields(text.data(), n, size, used, free_) < 3)
            Log_Output(3, LOGMOD_SYSTEM, "df %s: no size, used and free in its output", folder);
    }
    std::remove(out.c_str());
}

void disk_usage()
{
    LS_ClearData(3);
    df_row("/mnt/data", HDD_Size, HDD_Used, HDD_Free);
    LS_SetData(3, 0, 0, "HDD");
    LS_SetData(3, 1, 0, HDD_Size);
    LS_SetData(3, 2, 0, HDD_Used);
    LS_SetData(3, 3, 0, HDD_Free);
    // The network row is filled only while the share is mounted; otherwise the cleared list leaves
    // it blank.
    if (GL_NFS_Mounted) {
        df_row("/var/nfs", NFS_Size, NFS_Used, NFS_Free);
        LS_SetData(3, 0, 1, "Network");
        LS_SetData(3, 1, 1, NFS_Size);
        LS_SetData(3, 2, 1, NFS_Used);
        LS_SetData(3, 3, 1, NFS_Free);
    }
}

int tmp_error() { return FileExist(panel_path("/var/log/.tmpdiskerror").c_str()); }
int data_error() { return FileExist(panel_path("/var/log/.datadiskerror").c_str()); }

int create(int on)
{
    if (!on)
        return 0;
    LS_SetData(1, 0, 0, "Current");
    LS_SetData(1, 0, 1, "Set");
    read_clock();
    TimeSet = TimeCurrent;
    // The time to set starts at the full minute: a clock at 14:23:45 gives 14:23:00.
    TimeSet.tm_sec = 0;
    draw_set();
    if (page_locked()) {
        for (int id : {17, 33, 34, 35, 36, 37, 49})
            BT_SetDisable(id, 1);
        NB_Create(nb_engsetup_system_maintenance2, reinterpret_cast<intptr_t>(""));
    } else {
        NB_Create(nb_engsetup_system_maintenance, reinterpret_cast<intptr_t>("Time/Date"));
        NB_SetVar(0x01, TimeSet.tm_hour);
        NB_SetVar(0x02, TimeSet.tm_min);
        NB_SetVar(0x03, TimeSet.tm_sec);
        // struct tm counts months from 0 and years from 1900, while the knobs show calendar
        // values; knob() converts back.
        NB_SetVar(0x11, TimeSet.tm_mon + 1);
        NB_SetVar(0x12, TimeSet.tm_mday);
        NB_SetVar(0x13, TimeSet.tm_year + 1900);
    }
    mount_points();
    TDL_RectS(110, 297, 375, 337, 0xFFC864);
    TDL_SymbolS(120, 302, "For displaying device information,\n   press [Refresh] button.", 6, 0xFFC864);
    TDL_UpdateRect(110, 297, 375, 337);
    disk_usage();
    if (!page_locked()) {
        // HDD Format is offered if sfdisk can list the disk and at least one of the two error
        // markers exists. Without a marker hdd_yes would have nothing to run.
        const int hdd = ktr_system_args({"/sbin/sfdisk", "-l", "/dev/hdc"}) == 0 && (tmp_error() || data_error());
        BT_SetDisable(49, hdd ? 0 : 1);
    }
    return 0;
}

void set_time()
{
    char text[64];
    struct tm t = TimeSet;
    if (!asctime_r(&t, text))
        text[0] = 0;
    // Cuts the text at its first control character, which is the line feed asctime_r puts at the
    // end, so that " UTC" can follow on the same line.
    for (char *p = text; *p; p++)
        if (static_cast<unsigned char>(*p) < 32) {
            *p = 0;
            break;
        }
    const std::string arg = std::string(text) + " UTC";
    Log_Output(3, LOGMOD_SYSTEM, "Execute: /bin/date -u -s \"%s\"", arg.c_str());
    // The knobs let a day such as February 31 through, and it is not checked here. The exit status
    // of date decides whether the error window comes up.
    const int ret = ktr_system_args({"/bin/date", "-u", "-s", arg});
    // Sends the clock as read after date has run, in hexadecimal seconds since 1970, and not the
    // time asked for.
    Net_SendCommandFormat("put Engineering Setup@System@Maintenance@DateTime#%X",
                          static_cast<unsigned>(std::time(nullptr)));
    Log_Output(3, LOGMOD_SYSTEM, "Execute: /sbin/hwclock --systohc");
    ktr_system_args({"/sbin/hwclock", "--systohc"});
    if (ret != 0)
        CreateWindow(4, "Set Time/Date", 2, "Error: Wrong Format.", nullptr, 0);
}

// Both countdowns are stopped along with the pane, or timeouts() would later report a request that
// has already finished.
void end_request()
{
    USB_Timeout = USB_Timeout_refresh = 0;
    if (Pro_id >= 0)
        Pane_Quit(Pro_id);
    Pro_id = -1;
    can_label = -1;
}

// Takes one reply of the scan: index, device, size, used, free and mount point, split at the
// commas. "3,/dev/sdd1,1000,400,600,/mnt/x" fills entry 3. A text without exactly six fields is
// dropped, unless it begins with OK, which ends the request.
int refresh_reply(const char *text)
{
    if (!text)
        return 0;
    std::vector<std::string> f;
    std::string cur;
    for (const char *p = text; *p; p++) {
        if (*p == ',') {
            f.push_back(cur);
            cur.clear();
        } else {
            cur += *p;
        }
    }
    // The last field has no comma after it. Empty fields are kept, so a device without a mount
    // point still gives six.
    f.push_back(cur);
    if (f.size() != 6) {
        if (!std::strncmp(text, "OK", 2))
            end_request();
        return 0;
    }
    char *e = nullptr;
    const long idx = std::strtol(f[0].c_str(), &e, 10);
    // The index selects one of 32 entries, so text that is not a whole number and values outside 0
    // to 31 are refused before DiskFormat is touched.
    if (e == f[0].c_str() || *e || idx < 0 || idx >= 32) {
        Log_Output(3, LOGMOD_SYSTEM, "USB refresh: entry index [%.16s] outside 0-31", f[0].c_str());
        return 0;
    }
    const int size = std::atoi(f[2].c_str()), used = std::atoi(f[3].c_str()), avail = std::atoi(f[4].c_str());
    Log_Output(3, LOGMOD_SYSTEM, "%d: D=%s S=%d U=%d F=%d M=%s", static_cast<int>(idx), f[1].c_str(), size, used,
               avail, f[5].c_str());
    // Progress follows the index: entry 3 gives 400 / 32 = 12 percent and entry 31 gives 100.
    if (Pro_id >= 0)
        PaneProgress_SetProg(Pro_id, static_cast<int>((idx * 100 + 100) / 32), nullptr);
    DiskEntry &d = DiskFormat[idx];
    std::memset(&d, 0, sizeof d);
    ktr_strncpy(d.device, f[1].c_str(), sizeof d.device);
    // A size of 0 or less leaves all three columns blank instead of showing zeros.
    if (size > 0) {
        std::snprintf(d.size, sizeof d.size, "%d", size);
        std::snprintf(d.used, sizeof d.used, "%d", used);
        std::snprintf(d.free, sizeof d.free, "%d", avail);
    }
    ktr_strncpy(d.mount, f[5].c_str(), sizeof d.mount);
    if (d.mount[0] && idx + 1 > DiskFormatMax)
        DiskFormatMax = static_cast<int>(idx) + 1;
    // The drawing is left to the next MSG_TICK, so several replies in between cost one redraw.
    F_RefreshUSB = 1;
    return 0;
}

int reload_reply(const char *text)
{
    F_ReloadUSB = 1;
    if (text && !std::strncmp(text, "OK", 2))
        end_request();
    return 0;
}

void refresh()
{
    RefreshScreen();
    Pro_id = PaneProgress_Create("USB Refresh", "Scanning USB storage device...", 1);
    PaneProgress_SetProg(Pro_id, 0, "Just a moment, please...");
    can_label = File_ExecUSBRefresh(nullptr, refresh_reply, 0);
    // Starts the countdown that timeouts() works off: 300000 ms, or five minutes, for the whole
    // scan and not for each reply.
    USB_Timeout_refresh = kUsbTimeoutMs;
}

void reload()
{
    RefreshScreen();
    can_label = File_ExecUSBReload(nullptr, reload_reply, 0);
    Pro_id = PaneProgress_Create("USB ReLoad", "ReLoad USB storage device...", 1);
    PaneProgress_SetProg(Pro_id, 0, "Just a moment, please...");
    USB_Timeout = kUsbTimeoutMs;
}

void set_primary()
{
    if (DiskFormatMax <= 0)
        return;
    // The selected line is the DiskFormat index; a line outside the filled range changes nothing.
    const int r = LS_GetNowLine(2);
    if (r < 0 || r >= DiskFormatMax)
        return;
    for (int a = 0; a < DiskFormatMax; a++)
        PrMark[a][0] = 0;
    ktr_strncpy(PrMark[r], "Pr.", sizeof PrMark[r]);
    std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "%s/", DiskFormat[r].mount);
    Net_SendCommandFormat("put Info@Operation Setup Data@Import Path#%s", GL_ImportDataPath);
    LS_RedrawData(2);
}

// A new scan after a successful format brings the list up to date with the card.
void format_done(intptr_t) { refresh(); }

void format_yes(intptr_t)
{
    CreateWindow(4, "Disk Format", 0, "Formatting...", nullptr, 0);
    const int r = LS_GetNowLine(2) < 0 ? 0 : LS_GetNowLine(2);
    char dev[16];
    std::snprintf(dev, sizeof dev, "/dev/sd%c", r <= 8 ? 'a' + r : 'a' + r - 9);
    Log_Output(3, LOGMOD_SYSTEM, "Execute Command: [%s %s]", GL_FormatCommand, dev);
    // The format command is the qx2.ini setting, split into its words; the
    // device is one argument of its own.
    std::vector<std::string> args;
    std::string w;
    // The closing NUL is handled like a blank, so the last word is stored too, and repeated blanks
    // give no empty words. "/sbin/fmt -a" for row 0 becomes "/sbin/fmt", "-a" and "/dev/sda".
    for (const char *p = GL_FormatCommand;; p++) {
        if (!*p || *p == ' ' || *p == '\t') {
            if (!w.empty())
                args.push_back(w);
            w.clear();
            if (!*p)
                break;
        } else {
            w += *p;
        }
    }
    int ret = -1;
    // A command that is empty or does not begin with a slash is not run; ret stays -1 and the
    // failure window follows.
    if (!args.empty() && args[0][0] == '/') {
        args.push_back(dev);
        ret = ktr_system_args(args);
    }
    Log_Output(3, LOGMOD_SYSTEM, "Returned Value: [%d]", ret);
    // Takes the "Formatting..." window down before the result window is put up.
    CloseWindow();
    if (ret != 0)
        CreateWindow(4, "Disk Format", 2, "Failure.\n\nMake sure of the memory card.", nullptr, 0);
    else
        CreateWindow(4, "Disk Format", 0, "Success!!", WinOkFn{format_done}, 0);
}

void restart(intptr_t)
{
    Net_SendCommandFormat("put File@Download@ControlPanel@Reboot#true");
    // Keeps sending the command queue for about 2.7 seconds (300 times 9 ms), so that the reboot
    // command can go out first; reboot -f does not wait for an orderly shutdown.
    for (int i = 0; i < 300; i++) {
        Net_SendCommandQueue();
        SDL_Delay(9);
    }
    Log_Output(3, LOGMOD_SYSTEM, "Execute: /sbin/reboot -f");
    ktr_system_args({"/sbin/reboot", "-f"});
}

void hdd_yes(intptr_t)
{
    CreateWindow(4, "HDD Format", 0, "Formatting...", nullptr, 0);
    // Each marked disk is installed; one that fails fails the format, even
    // when a later one succeeds.
    int ret = 777;
    bool failed = false;
    if (tmp_error()) {
        Log_Output(3, LOGMOD_SYSTEM, "Execute: /usr/sbin/install-var");
        ret = ktr_system_args({"/usr/sbin/install-var"});
        Log_Output(3, LOGMOD_SYSTEM, "ret = %d", ret);
        failed = failed || ret != 0;
    }
    if (data_error()) {
        Log_Output(3, LOGMOD_SYSTEM, "Execute: /usr/sbin/install-data");
        ret = ktr_system_args({"/usr/sbin/install-data"});
        Log_Output(3, LOGMOD_SYSTEM, "ret = %d", ret);
        failed = failed || ret != 0;
    }
    // ret holds the status of the last command alone. With 1 from install-var and 0 from
    // install-data it would be 0, and the restart would be offered after a failed format.
    if (failed)
        ret = -1;
    CloseWindow();
    if (ret != 0)
        CreateWindow(4, "HDD Format", 2, "Failure.\n\nHDD device is busy.", nullptr, 0);
    else
        CreateWindow(4, "HDD Format", 0, "Success!!\n\nSystem will be restarted.", WinOkFn{restart}, 0);
}

// Both format buttons ask first through a window with a callback. The driver reload asks through a
// pane, whose answer arrives in proc as LMSG_PANEQUIT.
void button(const char *path)
{
    if (!std::strcmp(path, SM "@SetTime"))
        set_time();
    else if (!std::strcmp(path, SM "@Refresh"))
        refresh();
    else if (!std::strcmp(path, SM "@Primary"))
        set_primary();
    else if (!std::strcmp(path, SM "@Format"))
        CreateWindow(5, "Disk Format", 1, "This operation will cause all data to be\nerased in the memory card.\n\nContinue?",
                     WinOkFn{format_yes}, 0);
    else if (!std::strcmp(path, SM "@Reload USB Driver"))
        Reload_PaneID = PaneYesNo_Create("Reload USB Driver", 1, "Are you sure you want to reload\nUSB Driver?");
    else if (!std::strcmp(path, SM "@HDD Format"))
        CreateWindow(5, "HDD Initialize", 1,
                     "This operation will cause all data to be\nerased in the HDD,\nand System must be rebooted after "
                     "the \ncompletion of HDD format.\n\nContinue?",
                     WinOkFn{hdd_yes}, 0);
}

void knob(int id, int v)
{
    switch (id) {
    case 0x01: TimeSet.tm_hour = v; break;
    case 0x02: TimeSet.tm_min = v; break;
    case 0x03: TimeSet.tm_sec = v; break;
    case 0x11: TimeSet.tm_mon = v - 1; break;
    case 0x12: TimeSet.tm_mday = v; break;
    case 0x13: TimeSet.tm_year = v - 1900; break;
    case 0x05:
    case 0x15:
        // Checked against the filled range before the line is moved. The twin knob of the other
        // set gets the same value, and the return skips draw_set because the time has not changed.
        if (v - 1 < 0 || v - 1 >= DiskFormatMax)
            return;
        LS_SetNowLine(2, v - 1);
        NB_SetVar(id == 0x05 ? 0x15 : 0x05, v);
        return;
    default: return;
    }
    draw_set();
}

// Takes ms off each running countdown. When one reaches 0 its request is cancelled, the progress
// pane is closed and a message names the request.
void timeouts(int ms)
{
    struct T {
        // A reference, so that the subtraction below changes the global countdown and not a copy.
        int &left;
        const char *title;
    } t[2] = {{USB_Timeout, "USB ReLoad"}, {USB_Timeout_refresh, "USB Refresh"}};
    for (T &x : t) {
        if (x.left <= 0)
            continue;
        x.left -= ms;
        if (x.left > 0)
            continue;
        x.left = 0;
        if (can_label >= 0)
            File_ExecUSBReload_cancel(can_label);
        can_label = -1;
        if (Pro_id >= 0)
            Pane_Quit(Pro_id);
        Pro_id = -1;
        PaneMessage_Create(x.title, 2, "Time out.");
    }
}

int proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        if (std::time(nullptr) != ShownSecond)
            read_clock();
        if (F_RefreshUSB) {
            F_RefreshUSB = 0;
            // Comes before the refill, so that the primary marks are worked out from the import
            // path as it stands after this call.
            Usb_Auto_Scan();
            fill_list2();
        }
        F_ReloadUSB = 0;
        break;
    case MSG_PANEDONE: timeouts(static_cast<int>(ax)); break;
    case LMSG_LISTSEL:
        // The other direction of the link in knob(): touching row 2 sets both Mount Point knobs to
        // 3.
        if (ax == 2 && bx >= 0 && bx < DiskFormatMax) {
            NB_SetVar(0x05, static_cast<double>(bx + 1));
            NB_SetVar(0x15, static_cast<double>(bx + 1));
        }
        break;
    case LMSG_BTNSEL:
        if (ax)
            button(MsgText(ax));
        break;
    case LMSG_KNOBVAR: knob(static_cast<int>(ax), static_cast<int>(bx)); break;
    case LMSG_PANEQUIT:
        // An id of -1 means no pane, so it is ruled out before the comparison. The id is cleared
        // whatever the answer, and the reload starts only on button 1.
        if (Reload_PaneID >= 0 && ax == Reload_PaneID) {
            Reload_PaneID = -1;
            if (bx == 1)
                reload();
        } else if (Pro_id >= 0 && ax == Pro_id && bx == 1) {
            // Button 1 of the progress pane gives the request up. Label, countdowns and pane id
            // are cleared together, so neither a timeout nor a late pane message acts on it again.
            if (can_label >= 0)
                File_ExecUSBReload_cancel(can_label);
            can_label = -1;
            USB_Timeout = USB_Timeout_refresh = 0;
            Pane_Quit(Pro_id);
            Pro_id = -1;
        }
        break;
    default: break;
    }
    return 0;
}

} // namespace

// Makes the reply reader, which is local to this source, callable from outside.
int usb_refresh_reply(const char *text) { return refresh_reply(text); }

// Puts the card table and the request state back to their start values. It closes no pane and
// cancels no request, and it leaves the two times alone.
void reset()
{
    std::memset(DiskFormat, 0, sizeof DiskFormat);
    DiskFormatMax = 0;
    USB_Timeout = USB_Timeout_refresh = 0;
    can_label = Pro_id = Reload_PaneID = -1;
    F_RefreshUSB = F_ReloadUSB = 0;
}

} // namespace sysmainte

const PageProcDef pc_engsetup_system_maintenance = {sysmainte::proc, sysmainte::create};
