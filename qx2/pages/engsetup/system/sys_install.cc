// Install/Unit Config (7316.0): the menu program and this panel's units
// with the first line of their version files; Detail Information (7316.1):
// the software items of the selected unit; Install (7316.5): the packages
// on the memory card, installed one after the other.
#include "qx2/pages/engsetup/system/sys_install.h"

#include "common/panel_env.h"
#include "qx2/draw/window.h"
#include "qx2/framemem/file.h"
#include "qx2/install/install.h"
#include "qx2/pages/engsetup/setuplock.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/initcmd.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/version.h"

#include <cstdio>
#include <cstring>
#include <string>

using swrgrid::grid;

// units_create fills column 0 with the unit name and column 1 with its version text, which arrives
// later for the rows that need a file transfer.
const ListDef ls_engsetup_system_install[] = {
    {.id = 1, .columns = 2, .rows = 10, .x = 100, .y = 76, .caption = {"Device", "Current Information"},
     .width = {100, 450}, .scroll_top = 76, .scroll_bottom = 317},
    swrgrid::kListEnd,
};
// install_buttons switches 35 and 36 on and off by number as the selection moves, so those ids
// must stay in step with it.
const ButtonDef bt_engsetup_system_install[] = {
    grid(33, "Detail\nInformation", nullptr, BT_JMP, "#73160001"),
    grid(35, "Unit\nConfig", nullptr, BT_JMP, "#73160008"),
    grid(36, "Texture\nPackage", nullptr, BT_JMP, "#73160009"),
    grid(54, "Install", nullptr, BT_JMP, "#73160010"),
    swrgrid::kButtonEnd,
};
const KnobDef nb_engsetup_system_install[] = {
    {1, "Device", 16, 1, 1, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};
const ListDef ls_engsetup_system_install_detail[] = {
    {.id = 1, .columns = 3, .rows = 19, .x = 100, .y = 76,
     .caption = {"Device", "Software/Firmware Name", "Current Information"}, .width = {60, 260, 230},
     .report_only = 1, .scroll_top = 76, .scroll_bottom = 515},
    swrgrid::kListEnd,
};
const ButtonDef bt_engsetup_system_install_detail[] = {swrgrid::kButtonEnd};
const ListDef ls_engsetup_system_install_install[] = {
    {.id = 1, .columns = 3, .rows = 10, .x = 100, .y = 76, .caption = {"Target", "Version", "Title"},
     .width = {60, 200, 290}, .scroll_top = 76, .scroll_bottom = 317},
    swrgrid::kListEnd,
};
const ButtonDef bt_engsetup_system_install_install[] = {
    grid(54, "Execute", nullptr, BT_EXECUTE, "LOCAL@Engineering Setup@System@Install@Install@Execute#*"),
    swrgrid::kButtonEnd,
};

namespace sysinstall {

// Shared by the units and detail pages: the detail page works on Install[InstallSelect], and
// Install_SelectedName gives that row's name to other code. Entries from InstallMax on are not in
// use.
Row Install[64];
int InstallMax = 0, InstallSelect = 0;
DetailRow DetailInfo[256];
int DetailInfoMax = 0;
PackageRow Package[100];
int PackageMax = 0;

// The position is what links a name to its text: entry i is shown beside GL_MenuDetailInfo[i].
// Both tables must therefore keep the same order, with the ZEK entries at 3, 7 and 11, which
// detail_create can leave out.
const char *const WDQ6474ANormal[13] = {
    "WDQ6474A-MENU-GUI",          "WDQ6474A-MENU-IF",          "WDQ6474A-MENU-FCV",         "WDQ6474A-MENU-ZEK",
    "WDQ6474A-MENU-GUI-RECOVERY", "WDQ6474A-MENU-IF-RECOVERY", "WDQ6474A-MENU-FCV-RECOVERY", "WDQ6474A-MENU-ZEK-RECOVERY",
    "WDQ6474A-MENU-GUI-RESTORE",  "WDQ6474A-MENU-IF-RESTORE",  "WDQ6474A-MENU-FCV-RESTORE", "WDQ6474A-MENU-ZEK-RESTORE",
    "WDQ6474A-MENU-KERNEL"};
const char *const WDQ6474ARecovery[13] = {
    "WDQ6474A-MENU-GUI",         "WDQ6474A-MENU-IF",         "WDQ6474A-MENU-FCV",        "WDQ6474A-MENU-ZEK",
    "WDQ6474A-MENU-GUI-NORMAL",  "WDQ6474A-MENU-IF-NORMAL",  "WDQ6474A-MENU-FCV-NORMAL", "WDQ6474A-MENU-ZEK-NORMAL",
    "WDQ6474A-MENU-GUI-RESTORE", "WDQ6474A-MENU-IF-RESTORE", "WDQ6474A-MENU-FCV-RESTORE", "WDQ6474A-MENU-ZEK-RESTORE",
    "WDQ6474A-MENU-KERNEL"};

namespace {

constexpr uint32_t kPageUnits = 0x73160000, kPageDetail = 0x73160001, kPageInstall = 0x73160005;

// Without a format the source stays empty, which marks a row that has no file to fetch. A full
// table drops the row silently; units_create adds at most 20 (Menu, three for the panel, eight
// switchers and eight processors).
void add_row(const char *name, const char *fmt, const char *host)
{
    if (InstallMax >= 64)
        return;
    Row &r = Install[InstallMax++];
    r = {};
    ktr_strncpy(r.name, name, sizeof r.name);
    if (fmt)
        std::snprintf(r.source, sizeof r.source, fmt, host);
}

// The position of the named unit among this panel's effects processors.
int my_vqe_pos(const char *name)
{
    for (int i = 0; i < SYS_MyVqeMax && i < 8; i++)
        if (DEV_MyVqe[i] && !std::strcmp(DEV_MyVqe[i]->name, name))
            return i;
    return -1;
}

// Looks at the first two switchers only; a later one gives -1, which leaves its Unit Config button
// disabled.
int my_swr_index(const char *name)
{
    for (int i = 0; i < SYS_MySwrMax && i < 2; i++)
        if (DEV_MySwr[i] && !std::strcmp(DEV_MySwr[i]->name, name))
            return i;
    return -1;
}

// Sets both buttons for the selected row. Unit Config needs a switcher with at least one of the
// three settings, or the Menu row with target type 1 or 2. Texture Package needs a processor of
// model 1 or 2.
void install_buttons()
{
    if (InstallSelect < 0 || InstallSelect >= InstallMax)
        return;
    const char *name = Install[InstallSelect].name;
    int unit = 0;
    if (!std::strncmp(name, "SWR", 3)) {
        const int i = my_swr_index(name);
        unit = i >= 0 && (unitconfig_swr_ccr(i) || unitconfig_swr_fmdata(i) || unitconfig_swr_ancillary(i));
    } else {
        unit = !std::strcmp(name, "Menu") && (SYS_TargetSwrType == 1 || SYS_TargetSwrType == 2);
    }
    BT_SetDisable(35, unit ? 0 : 1);
    const int v = !std::strncmp(name, "VQE", 3) ? my_vqe_pos(name) : -1;
    // The model table is indexed by the position modulo 2, so positions 0, 2, 4 and 6 share entry
    // 0 and the odd ones share entry 1.
    const int model = v >= 0 ? GL_VqeModel[v % 2] : 0;
    BT_SetDisable(36, model == 1 || model == 2 ? 0 : 1);
}

void select_unit(int r)
{
    InstallSelect = r;
    install_buttons();
}

void remove_tree(const char *board)
{
    ktr_system_args({"/bin/rm", "-fr", panel_path(board)});
}

// Called back when a version file transfer ends. It finds the row by the label that units_create
// stored, then shows the first line of the fetched file. A reply that comes after the page was
// left returns -1, and one that matches no row returns -2.
int install_versionresult(int label, intptr_t, const char *status)
{
    if (GL_NowPage != kPageUnits)
        return -1;
    int r = 0;
    // The source test passes over rows such as Menu, which start no transfer and so have no label
    // of their own.
    while (r < InstallMax && (Install[r].label != label || !Install[r].source[0]))
        r++;
    if (r >= InstallMax)
        return -2;
    Row &row = Install[r];
    // The label is used up here, whether the transfer worked or not, so the same reply cannot
    // match this row twice.
    row.label = 0;
    if (!status || std::strncmp(status, "OK", 2)) {
        Log_Output(7, LOGMOD_INSTALL, "Can't get version file: %s", row.name);
        return 0;
    }
    // Stands in when the transfer reported OK but the file cannot be opened or is empty. A failed
    // transfer returned earlier and leaves the text blank.
    ktr_strncpy(row.text, "--", sizeof row.text);
    const std::string file = panel_path(std::string("/var/tmp/version/") + row.name);
    if (FILE *f = FileOpen(file.c_str(), "r")) {
        char line[256] = {};
        if (std::fgets(line, 255, f)) {
            // Cuts at the first CR or LF, so files with either kind of line end show the same
            // text.
            line[std::strcspn(line, "\r\n")] = 0;
            ktr_strncpy(row.text, line, 255);
        }
        FileClose(f);
        Log_Output(3, LOGMOD_INSTALL, "Version Information: %s = %s", row.name, row.text);
    }
    LS_RedrawData(1);
    return 0;
}

int units_create(int on)
{
    if (!on)
        return 1;
    // Clears files of an earlier visit, so that a version read from this folder comes from a
    // transfer made since. The folder has to exist again before the transfers below write into it.
    remove_tree("/var/tmp/version");
    MakeDir("/var/tmp/version");
    InstallMax = 0;
    // Menu must be added first: its text goes into Install[0] next, the loop below spares row 0
    // when it blanks the texts, and detail_create looks for Menu at row 0.
    add_row("Menu", nullptr, nullptr);
    std::snprintf(Install[0].text, sizeof Install[0].text, "Version %s (%s %s)", GL_Version, GL_VerDate,
                  GL_VerTime);
    if (SYS_MyPnlMax > 0 && DEV_MyPnl[0]) {
        const char *host = DEV_MyPnl[0]->hostname;
        add_row(DEV_MyPnl[0]->name, "%s:VERSION.SCU", host);
        // DCU1 and DCU2 have no device record here; their files are fetched from the panel's own
        // host under other names.
        add_row("DCU1", "%s:VERSION.DC1", host);
        add_row("DCU2", "%s:VERSION.DC2", host);
    }
    for (int i = 0; i < SYS_MySwrMax && i < 8; i++)
        if (DEV_MySwr[i])
            add_row(DEV_MySwr[i]->name, "%s:VERSION.DAT", DEV_MySwr[i]->hostname);
    for (int i = 0; i < SYS_MyVqeMax && i < 8; i++)
        if (DEV_MyVqe[i])
            add_row(DEV_MyVqe[i]->name, "%s:VERSION.DAT", DEV_MyVqe[i]->hostname);
    for (int r = 0; r < InstallMax; r++) {
        Row &row = Install[r];
        if (r > 0)
            row.text[0] = 0;
        LS_SetData(1, 0, r, row.name);
        LS_SetData(1, 1, r, row.text);
        if (row.source[0]) {
            char dst[64];
            std::snprintf(dst, sizeof dst, "MYHOST:/var/tmp/version/%s", row.name);
            // Each transfer writes to a file named after its row, for example SWR1 to
            // /var/tmp/version/SWR1. The returned label is kept because the replies carry it and
            // not the row number.
            row.label = File_ExecTransfer(row.source, dst, install_versionresult, 0);
        }
    }
    if (InstallSelect < 0 || InstallSelect >= InstallMax)
        InstallSelect = 0;
    LS_SetNowLine(1, InstallSelect);
    NB_SetMinMax(1, 1, InstallMax);
    NB_SetVar(1, InstallSelect + 1);
    install_buttons();
    Get_DeviceVersion();
    return 0;
}

// Keeps list and knob on the same unit, whichever was moved: list row 2 sets the knob to 3, and
// knob value 3 selects row 2. Both ways go through select_unit, so the buttons follow.
int units_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg == LMSG_LISTSEL && ax == 1 && bx >= 0 && bx < InstallMax) {
        select_unit(static_cast<int>(bx));
        NB_SetVar(1, static_cast<double>(bx + 1));
    } else if (msg == LMSG_KNOBVAR && ax == 1 && bx - 1 >= 0 && bx - 1 < InstallMax) {
        select_unit(static_cast<int>(bx - 1));
        LS_SetNowLine(1, InstallSelect);
    }
    return 0;
}

// ---- Detail Information

int DetailLabel = -1;

// Appends one line to the detail list and does nothing once 256 rows are filled. DetailInfoMax
// goes up last because it is the row number for the copies and for the three cells.
void detail_row(const char *device, const char *name, const char *info)
{
    if (DetailInfoMax >= 256)
        return;
    DetailRow &d = DetailInfo[DetailInfoMax];
    ktr_strncpy(d.device, device, sizeof d.device);
    ktr_strncpy(d.name, name, sizeof d.name);
    ktr_strncpy(d.info, info, sizeof d.info);
    LS_SetData(1, 0, DetailInfoMax, d.device);
    LS_SetData(1, 1, DetailInfoMax, d.name);
    LS_SetData(1, 2, DetailInfoMax, d.info);
    DetailInfoMax++;
}

int detailinfo_versionresult(int label, intptr_t, const char *status)
{
    // A reply to a request that has since been replaced carries another label and is dropped, so
    // its lines do not mix with the current unit's.
    if (GL_NowPage != kPageDetail || label != DetailLabel)
        return -1;
    DetailLabel = -1;
    if (InstallSelect < 0 || InstallSelect >= InstallMax)
        return -2;
    const Row &sel = Install[InstallSelect];
    if (!status || std::strncmp(status, "OK", 2)) {
        Log_Output(7, LOGMOD_INSTALL, "Can't get (detail) version file: %s", sel.name);
        return 0;
    }
    const std::string file = panel_path(std::string("/var/tmp/version/") + sel.name);
    FILE *f = FileOpen(file.c_str(), "r");
    if (!f)
        return 0;
    char line[1024];
    bool first = true;
    while (std::fgets(line, sizeof line, f)) {
        // The first line is the unit's overall version, which the units page already shows; the
        // software items start on the second.
        if (first) {
            first = false;
            continue;
        }
        detail_parse_line(line, sel.name);
    }
    FileClose(f);
    LS_RedrawData(1);
    return 0;
}

// Menu is answered at once from tables in memory. Any other unit with a source needs a transfer,
// so its list stays empty until detailinfo_versionresult adds the rows.
int detail_create(int on)
{
    if (!on)
        return 1;
    remove_tree("/var/tmp/version/_detail_");
    DetailInfoMax = 0;
    DetailLabel = -1;
    if (InstallSelect < 0 || InstallSelect >= InstallMax)
        return 0;
    const Row &sel = Install[InstallSelect];
    if (InstallSelect == 0 && !std::strcmp(sel.name, "Menu")) {
        const char *const *names = GL_Kvb549_BootMode ? WDQ6474ARecovery : WDQ6474ANormal;
        // Without this program on the panel, the three ZEK entries are left out and 10 of the 13
        // names are listed.
        const bool editor = FileExist(panel_path("/usr/local/bin/ZEKMenu").c_str());
        for (int i = 0; i < 13; i++)
            if (editor || (i != 3 && i != 7 && i != 11))
                detail_row("Menu", names[i], GL_MenuDetailInfo[i]);
        return 0;
    }
    if (sel.source[0])
        DetailLabel = File_ExecTransfer(sel.source, "MYHOST:/var/tmp/version/_detail_", detailinfo_versionresult, 0);
    Install[InstallSelect].label = DetailLabel;
    return 0;
}

int detail_proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

// ---- Install

void scan_packages()
{
    // Count and cells are cleared before the folder check, so a refused folder leaves an empty
    // list and install_create reports that nothing was found.
    PackageMax = 0;
    LS_ClearData(1);
    if (!SafeUsbFolder(GL_ImportDataPath)) {
        Log_Output(3, LOGMOD_INSTALL, "Install: import folder [%.200s] refused", GL_ImportDataPath);
        return;
    }
    const std::string tmp = panel_path(GL_TempFile);
    // The search result goes through a temporary file, one path to a line, and is read back below.
    // The name test ignores case, so INSTALL.CFG is found as well.
    ktr_system_and_redirect_args({"/usr/bin/find", panel_path(GL_ImportDataPath), "-iname", "install.cfg"},
                                 tmp.c_str());
    FILE *list = std::fopen(tmp.c_str(), "r");
    if (!list)
        return;
    char line[1024];
    while (std::fgets(line, sizeof line, list)) {
        // Ends the path at the first control character, which takes off the newline that fgets
        // keeps.
        for (char *p = line; *p; p++)
            if (static_cast<unsigned char>(*p) < ' ') {
                *p = 0;
                break;
            }
        if (!line[0] || PackageMax >= 100)
            continue;
        // The search ran on the real path, with the panel root in front. It is taken off here
        // because add_package puts it on again through panel_path.
        add_package(board_path_of(line).c_str());
    }
    std::fclose(list);
}

int install_create(int on)
{
    if (!on)
        return 1;
    Net_SendCommand("read Engineering Setup@System@Network Config@List");
    RefreshScreen();
    ktr_system_args({"/bin/df"});
    CreateWindow(4, "Install", 0, "Scanning software packages\non the removable disk.\n", nullptr, 0);
    LS_SetMS(1, 1);
    scan_packages();
    // The scanning window is closed before the Not Found window is created, so the close does not
    // hit the message.
    CloseWindow();
    if (PackageMax == 0)
        CreateWindow(4, "Install", 1, "Not Found.\n\nThe software package does not exist\non the removable disk.",
                     nullptr, 0);
    return 0;
}

// The value comes to 0x99000000. It runs when the user confirms the message about skipped files.
void goto_err_info(intptr_t) { GL_CreatePage = 0x9900u << 16; }

// Installs the selected packages in list order, after the user has confirmed. Each package goes to
// every unit of its target kind, and a failure is remembered but does not stop the rest.
void package_execute_core(intptr_t)
{
    // The error count is read at the end to tell whether files were skipped, so entries of earlier
    // work must be gone before the first install.
    Err_Clear();
    bool failed = false, any = false;
    int last = 0;
    for (int r = 0; r < PackageMax; r++) {
        if (LS_IsSelected(1, r) != 1)
            continue;
        // A package with an unknown target is passed over without setting any, so selecting
        // nothing else ends in the No Task message.
        const int target = package_target(Package[r].target);
        if (target < 0)
            continue;
        any = true;
        FileCounterUp();
        // Runs one package on up to eight units of a kind, skipping empty records. DeathCommand1
        // and InitialCommand1 enclose the whole group and run once for a package, not once for
        // each unit.
        auto each = [&](DevRecord *const *devs, int n) {
            DeathCommand1();
            for (int i = 0; i < n && i < 8; i++)
                if (devs[i]) {
                    last = SystemInstall(Package[r].path, target, devs[i]->hostname);
                    failed = failed || last != 0;
                }
            InitialCommand1();
        };
        if (target == 1)
            each(DEV_MySwr, SYS_MySwrMax);
        else if (target == 2)
            each(DEV_MyVqe, SYS_MyVqeMax);
        else {
            // Targets 0, 3 and 4 are installed once and without a host name.
            last = SystemInstall(Package[r].path, target, nullptr);
            failed = failed || last != 0;
        }
        // The steps from FileCounterUp to here have no early exit, so the counter comes down once
        // for each time it went up. Keep it that way when adding a return or continue.
        UsbSync();
        FileCounterDown();
    }
    if (PackageMax > 0 && !any)
        CreateWindow(4, "Install", 2, "No Task.\n\nSelect a package on the list.", nullptr, 0);
    else if (last == -2)
        CreateWindow(4, "Install", 1, "Please select the WDQ-6474A package\non the list.", nullptr, 0);
    else if (!failed && Err_GetMax() > 0)
        CreateWindow(4, "Install", 1, "Some files are skipped.", WinOkFn{goto_err_info}, 0);
    else if (!failed)
        CreateWindow(4, "Install", 0, "All processes have succeeded.", nullptr, 0);
}

// Execute opens the question only if the scan found a package; the install itself starts from the
// window's OK.
int install_proc(int msg, intptr_t ax, intptr_t, intptr_t, intptr_t)
{
    if (msg == LMSG_BTNSEL && ax && !std::strcmp(MsgText(ax), "LOCAL@Engineering Setup@System@Install@Install@Execute") &&
        PackageMax > 0)
        CreateWindow(5, "Install", 1,
                     "This operation will cause the software to\nbe installed.\nIt will take approximately XX "
                     "minutes.\n\nContinue?",
                     WinOkFn{package_execute_core}, 0);
    return 0;
}

} // namespace

// Turns a real path back into one as the panel sees it. With root "/tmp/board",
// "/tmp/board/usb/install.cfg" becomes "/usb/install.cfg". The test for the slash keeps
// "/tmp/board2/x" unchanged, and an empty root changes nothing.
std::string board_path_of(const char *real)
{
    const char *root = panel_root();
    const size_t n = std::strlen(root);
    if (n && !std::strncmp(real, root, n) && real[n] == '/')
        return real + n;
    return real;
}

// Reads one install.cfg into the next free row and returns its index, or -1 if the table is full
// or the file cannot be opened. Neither failure touches the table.
int add_package(const char *path)
{
    if (PackageMax >= 100)
        return -1;
    FILE *f = FileOpen(panel_path(path).c_str(), "r");
    if (!f)
        return -1;
    PackageRow &p = Package[PackageMax];
    p = {};
    ktr_strncpy(p.path, path, sizeof p.path);
    char *k = nullptr, *v = nullptr;
    // Keys match in any case and unknown ones are ignored. A repeated key overwrites the earlier
    // value, and a missing one leaves its field empty.
    while (AnalyzeInstallCFG(f, &k, &v)) {
        if (!StrICmp(k, "TITLE"))
            ktr_strncpy(p.title, v, sizeof p.title);
        else if (!StrICmp(k, "VERSION"))
            ktr_strncpy(p.version, v, sizeof p.version);
        else if (!StrICmp(k, "TARGET"))
            ktr_strncpy(p.target, v, sizeof p.target);
    }
    FileClose(f);
    LS_SetData(1, 0, PackageMax, p.target);
    LS_SetData(1, 1, PackageMax, p.version);
    LS_SetData(1, 2, PackageMax, p.title);
    // The row counts as used only from here: with three packages listed, the new one is returned
    // as 3 and PackageMax becomes 4.
    return PackageMax++;
}

// Gives the target number for a package's TARGET text in any case. SWR and KTR both give 1, VQE
// and JXR both give 2. As 0 is a valid target, an unknown or empty name has to be told by the
// negative result.
int package_target(const char *name)
{
    struct T {
        const char *name;
        int target;
    };
    static constexpr T kT[] = {{"MENU", 0}, {"SWR", 1}, {"KTR", 1}, {"VQE", 2}, {"JXR", 2}, {"CTRL", 3}, {"DCU", 4}};
    for (const T &t : kT)
        if (!StrICmp(name, t.name))
            return t.target;
    return -1;
}

// Splits a line at its first colon and adds it as a detail row. "Main Soft : 1.20" gives the item
// "MainSoft" and the value "1.20". A line without a colon gives an item with an empty value; one
// with no visible character before the colon is rejected with -1.
int detail_parse_line(const char *line, const char *device)
{
    const char *colon = std::strchr(line, ':');
    char item[256];
    size_t n = 0;
    const char *end = colon ? colon : line + std::strlen(line);
    // Drops blanks and control characters anywhere in the name, not just at its ends, and keeps at
    // most 255 characters.
    for (const char *p = line; p < end && n < sizeof item - 1; p++)
        if (static_cast<unsigned char>(*p) > ' ')
            item[n++] = *p;
    item[n] = 0;
    if (!n)
        return -1;
    const char *v = colon ? colon : end;
    // Skips all colons and blanks in front of the value. Later colons stay, so "Time: 12:30" gives
    // "12:30".
    while (*v && (*v == ':' || static_cast<unsigned char>(*v) <= ' '))
        v++;
    char value[256];
    ktr_strncpy(value, v, sizeof value);
    value[std::strcspn(value, "\r\n")] = 0;
    if (DetailInfoMax >= 256)
        return -1;
    detail_row(device, item, value);
    return 0;
}

void reset()
{
    std::memset(Install, 0, sizeof Install);
    InstallMax = InstallSelect = 0;
    std::memset(DetailInfo, 0, sizeof DetailInfo);
    DetailInfoMax = 0;
    std::memset(Package, 0, sizeof Package);
    PackageMax = 0;
    // With no request marked as pending, a later reply carrying a real label is not taken for the
    // detail page.
    DetailLabel = -1;
}

} // namespace sysinstall

const PageProcDef pc_engsetup_system_install = {sysinstall::units_proc, sysinstall::units_create};
const PageProcDef pc_engsetup_system_install_detail = {sysinstall::detail_proc, sysinstall::detail_create};
const PageProcDef pc_engsetup_system_install_install = {sysinstall::install_proc, sysinstall::install_create};

// Returns an empty string, not null, when no row is selected. Otherwise the pointer leads into the
// Install table, so its text changes when units_create builds the rows again.
const char *Install_SelectedName()
{
    using namespace sysinstall;
    return InstallSelect >= 0 && InstallSelect < InstallMax ? Install[InstallSelect].name : "";
}
