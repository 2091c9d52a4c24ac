// The images the whole-record writes send: the default system record
// (with the default host list, also written as the hosts work file), the
// current system record (host list from the hosts work file), and the
// default and current operation records.
#include "varnix/menutree/panel/sram.h"

#include "varnix/core/log.h"
#include "varnix/core/tolmbridge.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/panel/sram_local.h"

#include <cstdio>
#include <cstring>

namespace {

using namespace sramlocal;

// The default host list: panels 1-4, switchers 1 and 2, effects
// processors 1-4 (kind, unit).
struct DefaultHost {
    uint8_t kind;
    uint8_t unit;
};
constexpr DefaultHost DefaultHosts[] = {
    {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {3, 3}, {3, 4},
};

void put_le32(unsigned char *at, int32_t v)
{
    const auto u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; k++)
        at[k] = static_cast<unsigned char>(u >> (8 * k));
}

// One number of a host line: decimal digits (at most five, a 16-bit
// value) up to `stop` (or, for the last one, up to any non-digit). The
// value read so far goes to *value; false when the part is not such a
// number or stops elsewhere.
bool host_number(const char *&p, char stop, long *value)
{
    long v = 0;
    int digits = 0;
    while (*p >= '0' && *p <= '9') {
        if (digits < 9)
            v = v * 10 + (*p - '0');
        digits++;
        p++;
    }
    *value = v;
    if (digits == 0 || digits > 5 || v > 0xFFFF)
        return false;
    if (stop != '\0') {
        if (*p != stop)
            return false;
        p++;
    }
    return true;
}

// One line of the hosts work file; true with the four octets when it
// names a host the host area can hold.
bool host_line(const char *line, uint8_t octets[4])
{
    const char *p = line;
    while (*p == ' ' || *p == '\t')
        p++;
    if (*p == '#')
        return false;
    long v[4] = {};
    static constexpr char Stops[4] = {'.', '.', '.', '\0'};
    for (int k = 0; k < 4; k++) {
        const bool number = host_number(p, Stops[k], &v[k]);
        const bool valid = number && (k == 2 ? v[k] >= 1 && v[k] <= 3 : v[k] != 0);
        if (!valid) {
            printf("pnl_create_send_data_sys: us%d invalid, [%ld].\n", k + 1, v[k]);
            return false;
        }
    }
    if (v[0] > 255 || v[1] > 255 || v[3] > 255) {
        Log_Output(3, LOGMOD_SRAM_DATA,
                   "pnl_create_send_data_sys: host [%ld.%ld.%ld.%ld] does not fit the host area, line skipped.",
                   v[0], v[1], v[2], v[3]);
        return false;
    }
    for (int k = 0; k < 4; k++)
        octets[k] = static_cast<uint8_t>(v[k]);
    return true;
}

} // namespace

int pnl_create_init_data_sys()
{
    memset(SRAMSetupSysData, 0xFF, sizeof SRAMSetupSysData);
    char path[1024];
    hosts_path(path, sizeof path);
    FILE *fp = fopen(path, "w");
    if (fp == nullptr) {
        Log_Output(3, LOGMOD_SRAM_DATA, "pnl_create_init_data_sys: Could not open work hostfile, [%s].", path);
        return -1;
    }
    unsigned char ip[4] = {};
    pnl_read_ipaddr(ip);
    const int a = ip[0];
    const int n = pnl_read_ctrllanid();
    clear_hosts();
    int i = 0;
    bool written = true;
    for (const DefaultHost &d : DefaultHosts) {
        const uint8_t e[4] = {static_cast<uint8_t>(a), static_cast<uint8_t>(n), d.kind, d.unit};
        memcpy(SRAMSetupSysData + 4 * i, e, 4);
        if (a == 255 || (d.kind != 3 && n > 126)) {
            Log_Output(3, LOGMOD_SRAM_DATA,
                       "pnl_create_init_data_sys: Illegal Host Info. [%d.%d.%d.%d]", a, n, d.kind, ip[3]);
            fclose(fp);
            return -1;
        }
        if (fprintf(fp, "%d.%d.%d.%d\n", e[0], e[1], e[2], e[3]) < 0)
            written = false;
        set_host(i, e);
        i++;
    }
    mark(SramSysHostIP.h);
    if (fclose(fp) != 0 || !written) {
        Log_Output(3, LOGMOD_SRAM_DATA, "pnl_create_init_data_sys: Could not write work hostfile, [%s].", path);
        return -1;
    }
    load_hostfile();

    SRAMSetupSysData[SYS_AUTOCONVERT] = 1;
    SramSysFileAutoConvert.value = 1;
    mark(SramSysFileAutoConvert.h);
    for (int port = 1; port <= 2; port++) {
        SRAMSetupSysData[SYS_PORT1 + port - 1] = 0;
        SramSysFM_DataPortDisable[port - 1].value = 0;
        mark(SramSysFM_DataPortDisable[port - 1].h);
    }
    SRAMSetupSysData[SYS_NFS_ENABLE] = 0;
    SramSysNFS_Enable.value = 0;
    mark(SramSysNFS_Enable.h);
    set_text(SramSysNFS_Server.text, SYS_NFS_SERVER_SIZE, SRAM_NFS_DEFAULT);
    memcpy(SRAMSetupSysData + SYS_NFS_SERVER, SramSysNFS_Server.text, SYS_NFS_SERVER_SIZE);
    mark(SramSysNFS_Server.h);
    memset(SramSysFileLoadLock.bytes, 0, SYS_LOCK_SIZE);
    memset(SRAMSetupSysData + SYS_LOCK, 0, SYS_LOCK_SIZE);
    mark(SramSysFileLoadLock.h);
    for (int port = 1; port <= 2; port++)
        ifd_send_fm_dataport_disable_to_tolm(port, 0);
    return SYS_USED;
}

int pnl_create_send_data_sys()
{
    memset(SRAMSetupSysData, 0xFF, sizeof SRAMSetupSysData);
    char path[1024];
    hosts_path(path, sizeof path);
    FILE *fp = fopen(path, "r");
    if (fp == nullptr) {
        Log_Output(3, LOGMOD_SRAM_DATA, "pnl_create_send_data_sys: Could not open work hostfile, [%s].", path);
        return -1;
    }
    static char line[HOSTS_LINE_SIZE];
    int stored = 0;
    int beyond = 0;
    auto take = [&](size_t len, bool overlong) {
        line[len] = '\0';
        if (overlong) {
            Log_Output(3, LOGMOD_SRAM_DATA, "pnl_create_send_data_sys: host line longer than [%d] bytes, skipped.",
                       HOSTS_LINE_SIZE - 1);
            return;
        }
        uint8_t octets[4];
        if (!host_line(line, octets))
            return;
        if (stored >= SRAM_HOSTS) {
            beyond++;
            return;
        }
        memcpy(SRAMSetupSysData + 4 * stored, octets, 4);
        stored++;
    };
    size_t len = 0;
    bool overlong = false;
    int c;
    while ((c = getc(fp)) != EOF) {
        if (c == '\n') {
            take(len, overlong);
            len = 0;
            overlong = false;
        } else if (len < sizeof line - 1) {
            line[len++] = static_cast<char>(c);
        } else {
            overlong = true;
        }
    }
    if (len > 0 || overlong)
        take(len, overlong);
    fclose(fp);
    if (beyond > 0)
        Log_Output(3, LOGMOD_SRAM_DATA, "pnl_create_send_data_sys: [%d] host lines beyond 160 left out.", beyond);

    SRAMSetupSysData[SYS_AUTOCONVERT] = SramSysFileAutoConvert.value;
    SRAMSetupSysData[SYS_PORT1] = SramSysFM_DataPortDisable[0].value;
    SRAMSetupSysData[SYS_PORT2] = SramSysFM_DataPortDisable[1].value;
    SRAMSetupSysData[SYS_NFS_ENABLE] = SramSysNFS_Enable.value;
    memcpy(SRAMSetupSysData + SYS_NFS_SERVER, SramSysNFS_Server.text, SYS_NFS_SERVER_SIZE);
    memcpy(SRAMSetupSysData + SYS_LOCK, SramSysFileLoadLock.bytes, SYS_LOCK_SIZE);
    return 0;
}

int pnl_create_init_data_ope()
{
    unsigned char *img = SRAMSetupOpeData;
    memset(img, 0xFF, SRAM_OPE_SIZE);
    auto byte = [&](int off, SramByteItem &item, uint8_t v) {
        img[off] = v;
        item.value = v;
        mark(item.h);
    };
    SramOpeScrnSvr.value = SCRNSVR_DEFAULT;
    put_le32(img + OPE_SCRNSVR, SCRNSVR_DEFAULT);
    mark(SramOpeScrnSvr.h);
    set_text(SramOpeImportPath.text, OPE_IMPORTPATH_SIZE, IMPORTPATH_DEFAULT);
    memcpy(img + OPE_IMPORTPATH, SramOpeImportPath.text, OPE_IMPORTPATH_SIZE);
    mark(SramOpeImportPath.h);
    byte(OPE_TOUCHBUZZ, SramOpeTouchBuzz, 1);
    byte(OPE_TLDISPPRIORITY, SramOpeTlDispPriority, 0);
    byte(OPE_ERRSTATUS, SramOpeErrStatus, 1);
    set_text(SramOpeVersion.text, OPE_VERSION_SIZE, SRAM_VERSION);
    memcpy(img + OPE_VERSION, SramOpeVersion.text, OPE_VERSION_SIZE);
    mark(SramOpeVersion.h);
    for (int n = 0; n < SRAM_REGIONS; n++) {
        byte(OPE_TLPRIORITY + n, SramOpeTlPriority[n], 255);
        byte(OPE_TLREGDISP + n, SramOpeTlRegDisp[n], 255);
    }
    byte(OPE_AUTOLOAD, SramOpeAutoLoad, 0);
    byte(OPE_VKPAIR, SramOpeVK_PairAssign, 1);
    for (int k = 0; k < SRAM_COLOR_USED; k++) {
        set_text(SramOpeColor_Select[k].text, OPE_COLOR_SIZE, COLOR_DEFAULT);
        memcpy(img + OPE_COLOR + k * OPE_COLOR_SIZE, SramOpeColor_Select[k].text, OPE_COLOR_SIZE);
        mark(SramOpeColor_Select[k].h);
    }
    byte(OPE_DIRECTRECALL, SramOpeFM_DirectRecall, 0);
    for (int k = 0; k < SRAM_GROUPS; k++) {
        set_text(SramOpeGroupName_Select[k].text, OPE_GROUPNAME_SIZE, GROUPNAME_DEFAULT);
        memcpy(img + OPE_GROUPNAME + k * OPE_GROUPNAME_SIZE, SramOpeGroupName_Select[k].text, OPE_GROUPNAME_SIZE);
        mark(SramOpeGroupName_Select[k].h);
    }
    for (int g = 0; g < SRAM_GROUPS; g++)
        for (int n = 0; n < SRAM_SHORTCUTS; n++) {
            SramTextItem<40> &item = SramOpeShortcutName_Select[g][n];
            set_text(item.text, OPE_SHORTCUT_SIZE, SHORTCUT_DEFAULT);
            memcpy(img + OPE_SHORTCUT + OPE_SHORTCUT_GROUP * g + OPE_SHORTCUT_SIZE * n, item.text, OPE_SHORTCUT_SIZE);
            mark(item.h);
        }
    set_text(SramOpeKeyCode.text, OPE_KEYCODE_SIZE, KEYCODE_NONE);
    memcpy(img + OPE_KEYCODE, SramOpeKeyCode.text, OPE_KEYCODE_SIZE);
    mark(SramOpeKeyCode.h);
    memcpy(SramOpeInitial_MenuSet.text, MENUSET_DEFAULT, OPE_MENUSET_SIZE);
    memcpy(img + OPE_MENUSET, MENUSET_DEFAULT, OPE_MENUSET_SIZE);
    mark(SramOpeInitial_MenuSet.h);
    byte(OPE_USBSCAN, SramOpeUsb_Auto_Scan, 0);
    byte(OPE_WHEEL, SramOpeMouseWheelDirection, 0);
    byte(OPE_SLIDER, SramOpeMouseSliderControl, 0);
    byte(OPE_REGNAME, SramOpeRegNameDisPlay, 0);
    byte(OPE_THUMB, SramOpeUnnecessaryThumb, 0);
    return OPE_USED;
}

int pnl_create_send_data_ope()
{
    unsigned char *img = SRAMSetupOpeData;
    memset(img, 0xFF, SRAM_OPE_SIZE);
    put_le32(img + OPE_SCRNSVR, SramOpeScrnSvr.value);
    memcpy(img + OPE_IMPORTPATH, SramOpeImportPath.text, OPE_IMPORTPATH_SIZE);
    img[OPE_TOUCHBUZZ] = SramOpeTouchBuzz.value;
    img[OPE_TLDISPPRIORITY] = SramOpeTlDispPriority.value;
    img[OPE_ERRSTATUS] = SramOpeErrStatus.value;
    memcpy(img + OPE_VERSION, SramOpeVersion.text, OPE_VERSION_SIZE);
    for (int n = 0; n < SRAM_REGIONS; n++) {
        img[OPE_TLPRIORITY + n] = SramOpeTlPriority[n].value;
        img[OPE_TLREGDISP + n] = SramOpeTlRegDisp[n].value;
    }
    img[OPE_AUTOLOAD] = SramOpeAutoLoad.value;
    img[OPE_VKPAIR] = SramOpeVK_PairAssign.value;
    for (int k = 0; k < SRAM_COLOR_USED; k++)
        memcpy(img + OPE_COLOR + k * OPE_COLOR_SIZE, SramOpeColor_Select[k].text, OPE_COLOR_SIZE);
    img[OPE_DIRECTRECALL] = SramOpeFM_DirectRecall.value;
    for (int k = 0; k < SRAM_GROUPS; k++)
        memcpy(img + OPE_GROUPNAME + k * OPE_GROUPNAME_SIZE, SramOpeGroupName_Select[k].text, OPE_GROUPNAME_SIZE);
    for (int g = 0; g < SRAM_GROUPS; g++)
        for (int n = 0; n < SRAM_SHORTCUTS; n++)
            memcpy(img + OPE_SHORTCUT + OPE_SHORTCUT_GROUP * g + OPE_SHORTCUT_SIZE * n,
                   SramOpeShortcutName_Select[g][n].text, OPE_SHORTCUT_SIZE);
    memcpy(img + OPE_KEYCODE, SramOpeKeyCode.text, OPE_KEYCODE_SIZE);
    memcpy(img + OPE_MENUSET, SramOpeInitial_MenuSet.text, OPE_MENUSET_SIZE);
    img[OPE_USBSCAN] = SramOpeUsb_Auto_Scan.value;
    img[OPE_WHEEL] = SramOpeMouseWheelDirection.value;
    img[OPE_SLIDER] = SramOpeMouseSliderControl.value;
    img[OPE_REGNAME] = SramOpeRegNameDisPlay.value;
    img[OPE_THUMB] = SramOpeUnnecessaryThumb.value;
    return OPE_USED;
}
