// The two walks that take a reported range of the SRAM setup data into
// the setting items: the system walk (host list into the hosts work file,
// the file and network-share fields, the data ports told to tolm, defaults
// written back) and the operation walk (with the record version check).
//
// Both take the fields of the range in offset order: each step handles the
// field holding the current offset, then moves past it; they stop at the
// end of the range. Every item a step sets is marked.
#include "varnix/menutree/panel/sram.h"

#include "varnix/core/childproc.h"
#include "varnix/core/log.h"
#include "varnix/core/tolmbridge.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/panel/sram_local.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

using namespace sramlocal;

// Lets the hosts work file's time show the failed report.
void touch_hosts(const char *path)
{
    char cmd[IFD_EXEC_CMD_MAX];
    if (strchr(path, '"') != nullptr ||
        snprintf(cmd, sizeof cmd, "/bin/touch \"%s\"", path) >= static_cast<int>(sizeof cmd)) {
        Log_Output(3, LOGMOD_SRAM_DATA,
                   "pnl_set_sramsysdata: work hostfile path [%s] cannot be given to /bin/touch.", path);
        return;
    }
    ifd_system(cmd);
}

// The host part of a system report that ends before byte `end`: every
// entry from the start of the list up to the end of the range. 0, or -1.
int take_hosts(int end)
{
    char path[1024];
    hosts_path(path, sizeof path);
    FILE *fp = fopen(path, "w");
    if (fp == nullptr) {
        Log_Output(3, LOGMOD_SRAM_DATA, "pnl_set_sramsysdata: Could not open work hostfile, [%s].", path);
        return -1;
    }
    clear_hosts();
    const int entries = std::min(SRAM_HOSTS, (std::min(end, SYS_HOSTS_END + 1) + 3) / 4);
    bool written = true;
    for (int i = 0; i < entries; i++) {
        const uint8_t *e = SRAMSetupSysData + 4 * i;
        if (e[0] == 0xFF && e[1] == 0xFF && e[2] == 0xFF && e[3] == 0xFF)
            break;
        if (e[0] == 255 || e[1] >= 128) {
            Log_Output(3, LOGMOD_SRAM_DATA,
                       "pnl_set_sramsysdata: Illegal Host Info. [%d.%d.%d.%d]", e[0], e[1], e[2], e[3]);
            fclose(fp);
            touch_hosts(path);
            return -1;
        }
        set_host(i, e);
        mark(SramSysHostIP.h);
        if (fprintf(fp, "%d.%d.%d.%d\n", e[0], e[1], e[2], e[3]) < 0)
            written = false;
    }
    if (fclose(fp) != 0 || !written) {
        Log_Output(3, LOGMOD_SRAM_DATA, "pnl_set_sramsysdata: Could not write work hostfile, [%s].", path);
        return -1;
    }
    load_hostfile();
    return 0;
}

// A one-byte system field: 0xFF gives the default, written back.
void take_sys_byte(int off, SramByteItem &item, uint8_t dflt, int (*write_back)())
{
    const uint8_t b = SRAMSetupSysData[off];
    item.value = b == 0xFF ? dflt : b;
    mark(item.h);
    if (b == 0xFF)
        write_back();
}

void take_port(int port)
{
    SramByteItem &item = SramSysFM_DataPortDisable[port - 1];
    const uint8_t b = SRAMSetupSysData[SYS_PORT1 + port - 1];
    item.value = b == 0xFF ? 0 : b;
    mark(item.h);
    if (b == 0xFF)
        pnl_update_fm_dataport_disable(port);
    ifd_send_fm_dataport_disable_to_tolm(port, item.value);
}

void take_nfs_server()
{
    if (SRAMSetupSysData[SYS_NFS_SERVER] == 0xFF) {
        set_text(SramSysNFS_Server.text, SYS_NFS_SERVER_SIZE, SRAM_NFS_DEFAULT);
        mark(SramSysNFS_Server.h);
        pnl_update_nfs_server();
        return;
    }
    memcpy(SramSysNFS_Server.text, SRAMSetupSysData + SYS_NFS_SERVER, SYS_NFS_SERVER_SIZE);
    mark(SramSysNFS_Server.h);
}

void take_lock()
{
    if (SRAMSetupSysData[SYS_LAST] == 0xFF) {
        memset(SramSysFileLoadLock.bytes, 0, sizeof SramSysFileLoadLock.bytes);
        mark(SramSysFileLoadLock.h);
        pnl_update_file_load_lock();
        return;
    }
    memcpy(SramSysFileLoadLock.bytes, SRAMSetupSysData + SYS_LOCK, SYS_LOCK_SIZE);
    mark(SramSysFileLoadLock.h);
}

// ---- operation record ------------------------------------------------------

uint8_t ope(int off) { return SRAMSetupOpeData[off]; }

// A one-byte operation field: 0xFF gives the default (no write-back).
void take_ope_byte(int off, SramByteItem &item, uint8_t dflt)
{
    item.value = ope(off) == 0xFF ? dflt : ope(off);
    mark(item.h);
}

void take_scrnsvr()
{
    const uint32_t u = static_cast<uint32_t>(ope(0)) | static_cast<uint32_t>(ope(1)) << 8 |
                       static_cast<uint32_t>(ope(2)) << 16 | static_cast<uint32_t>(ope(3)) << 24;
    const int32_t v = static_cast<int32_t>(u);
    SramOpeScrnSvr.value = v == -1 ? SCRNSVR_DEFAULT : v;
    mark(SramOpeScrnSvr.h);
}

void take_importpath()
{
    const uint8_t *p = SRAMSetupOpeData + OPE_IMPORTPATH;
    if (p[0] == 0xFF && p[1] == 0xFF && p[2] == 0xFF && p[3] == 0xFF)
        set_text(SramOpeImportPath.text, OPE_IMPORTPATH_SIZE, IMPORTPATH_DEFAULT);
    else
        memcpy(SramOpeImportPath.text, p, OPE_IMPORTPATH_SIZE);
    mark(SramOpeImportPath.h);
}

// The version field; true when it holds the current record layout.
bool take_version()
{
    memset(SramOpeVersion.text, 0, sizeof SramOpeVersion.text);
    const bool current = memcmp(SRAMSetupOpeData + OPE_VERSION, SRAM_VERSION, strlen(SRAM_VERSION) + 1) == 0;
    if (current)
        memcpy(SramOpeVersion.text, SRAMSetupOpeData + OPE_VERSION, OPE_VERSION_SIZE);
    mark(SramOpeVersion.h);
    return current;
}

// A record of another layout: both region tables back to "none".
void reset_regions()
{
    for (int n = 0; n < SRAM_REGIONS; n++) {
        SramOpeTlPriority[n].value = 255;
        mark(SramOpeTlPriority[n].h);
        SramOpeTlRegDisp[n].value = 255;
        mark(SramOpeTlRegDisp[n].h);
    }
}

// A text slot: its bytes, or the default when its first byte is 0xFF.
template <int N>
void take_slot(SramTextItem<N> &item, int off, const char *dflt)
{
    if (ope(off) == 0xFF)
        set_text(item.text, N, dflt);
    else
        memcpy(item.text, SRAMSetupOpeData + off, N);
    mark(item.h);
}

void take_keycode()
{
    if (memcmp(SRAMSetupOpeData + OPE_KEYCODE, KEYCODE_EXTENSION, KEYCODE_MARK) == 0)
        memcpy(SramOpeKeyCode.text, SRAMSetupOpeData + OPE_KEYCODE, OPE_KEYCODE_SIZE);
    else
        set_text(SramOpeKeyCode.text, OPE_KEYCODE_SIZE, KEYCODE_NONE);
    mark(SramOpeKeyCode.h);
}

} // namespace

int pnl_set_sramsysdata(int offset, int size)
{
    if (offset > SYS_LAST) {
        Log_Output(3, LOGMOD_SRAM_DATA, "pnl_set_sramsysdata: illegal offset [%d].", offset);
        return 0;
    }
    if (offset < 0 || size <= 0)
        return 0;
    // No host list has been written yet: the panel's record is not ours.
    if (SRAMSetupSysData[0] == 0xFF)
        return 0;
    const int end = std::min(offset + size, SRAM_SYS_SIZE);
    int off = offset;
    if (off <= SYS_HOSTS_END) {
        if (take_hosts(end) < 0)
            return -1;
        off = SYS_AUTOCONVERT;
    }
    while (off < end && off <= SYS_LAST) {
        if (off == SYS_AUTOCONVERT) {
            take_sys_byte(off, SramSysFileAutoConvert, 1, pnl_update_file_autoconvert);
            off++;
        } else if (off == SYS_PORT1 || off == SYS_PORT2) {
            take_port(off - SYS_PORT1 + 1);
            off++;
        } else if (off == SYS_NFS_ENABLE) {
            take_sys_byte(off, SramSysNFS_Enable, 0, pnl_update_nfs_enable);
            off++;
        } else if (off < SYS_LOCK) {
            take_nfs_server();
            off = SYS_LOCK;
        } else {
            take_lock();
            off = SYS_USED;
        }
    }
    return 0;
}

int pnl_set_sramopedata(int offset, int size)
{
    if (offset > OPE_LAST) {
        Log_Output(3, LOGMOD_SRAM_DATA, "pnl_set_sramopedata: illegal offset [%d].", offset);
        return 0;
    }
    bool current = version_current();
    if (offset < 0 || size <= 0)
        return 0;
    const int end = std::min(offset + size, SRAM_OPE_SIZE);
    int off = offset;
    while (off < end && off <= OPE_LAST) {
        if (off >= OPE_TLPRIORITY && !current) {
            reset_regions();
            pnl_update_sramopeversion();
            return 0;
        }
        if (off < OPE_IMPORTPATH) {
            take_scrnsvr();
            off = OPE_IMPORTPATH;
        } else if (off < OPE_TOUCHBUZZ) {
            take_importpath();
            off = OPE_TOUCHBUZZ;
        } else if (off == OPE_TOUCHBUZZ) {
            take_ope_byte(off++, SramOpeTouchBuzz, 1);
        } else if (off == OPE_TLDISPPRIORITY) {
            take_ope_byte(off++, SramOpeTlDispPriority, 0);
        } else if (off == OPE_ERRSTATUS) {
            take_ope_byte(off++, SramOpeErrStatus, 1);
        } else if (off < OPE_VERSION) {
            off = OPE_VERSION; // reserved
        } else if (off < OPE_TLPRIORITY) {
            current = take_version();
            off = OPE_TLPRIORITY;
        } else if (off < OPE_TLREGDISP) {
            SramByteItem &item = SramOpeTlPriority[off - OPE_TLPRIORITY];
            item.value = ope(off) < 64 ? ope(off) : 255;
            mark(item.h);
            off++;
        } else if (off < OPE_AUTOLOAD) {
            SramByteItem &item = SramOpeTlRegDisp[off - OPE_TLREGDISP];
            item.value = ope(off) < 3 ? ope(off) : 255;
            mark(item.h);
            off++;
        } else if (off == OPE_AUTOLOAD) {
            take_ope_byte(off++, SramOpeAutoLoad, 0);
        } else if (off == OPE_VKPAIR) {
            take_ope_byte(off++, SramOpeVK_PairAssign, 1);
        } else if (off < OPE_DIRECTRECALL) {
            // Colour slots: only a slot that ends within the range.
            const int k = (off - OPE_COLOR) / OPE_COLOR_SIZE;
            const int first = OPE_COLOR + k * OPE_COLOR_SIZE;
            if (first + OPE_COLOR_SIZE > end)
                return 0;
            if (k < SRAM_COLOR_USED) {
                SramTextItem<26> &item = SramOpeColor_Select[k];
                const char c = static_cast<char>(ope(first));
                if (c == 'D' || c == 'H' || c == 'S')
                    memcpy(item.text, SRAMSetupOpeData + first, OPE_COLOR_SIZE);
                else
                    set_text(item.text, OPE_COLOR_SIZE, COLOR_DEFAULT);
                mark(item.h);
            }
            off = first + OPE_COLOR_SIZE;
        } else if (off == OPE_DIRECTRECALL) {
            take_ope_byte(off++, SramOpeFM_DirectRecall, 0);
        } else if (off < OPE_SHORTCUT) {
            const int k = (off - OPE_GROUPNAME) / OPE_GROUPNAME_SIZE;
            const int first = OPE_GROUPNAME + k * OPE_GROUPNAME_SIZE;
            if (first + OPE_GROUPNAME_SIZE > end)
                return 0;
            take_slot(SramOpeGroupName_Select[k], first, GROUPNAME_DEFAULT);
            off = first + OPE_GROUPNAME_SIZE;
        } else if (off < OPE_KEYCODE) {
            const int k = (off - OPE_SHORTCUT) / OPE_SHORTCUT_SIZE;
            const int first = OPE_SHORTCUT + k * OPE_SHORTCUT_SIZE;
            if (first + OPE_SHORTCUT_SIZE > end)
                return 0;
            take_slot(SramOpeShortcutName_Select[k / SRAM_SHORTCUTS][k % SRAM_SHORTCUTS], first, SHORTCUT_DEFAULT);
            off = first + OPE_SHORTCUT_SIZE;
        } else if (off < OPE_MENUSET) {
            take_keycode();
            off = OPE_MENUSET;
        } else if (off < OPE_USBSCAN) {
            memcpy(SramOpeInitial_MenuSet.text, SRAMSetupOpeData + OPE_MENUSET, OPE_MENUSET_SIZE);
            mark(SramOpeInitial_MenuSet.h);
            off = OPE_USBSCAN;
        } else if (off == OPE_USBSCAN) {
            take_ope_byte(off++, SramOpeUsb_Auto_Scan, 0);
        } else if (off == OPE_WHEEL) {
            take_ope_byte(off++, SramOpeMouseWheelDirection, 0);
        } else if (off == OPE_SLIDER) {
            take_ope_byte(off++, SramOpeMouseSliderControl, 0);
        } else if (off == OPE_REGNAME) {
            take_ope_byte(off++, SramOpeRegNameDisPlay, 0);
        } else {
            take_ope_byte(off++, SramOpeUnnecessaryThumb, 0);
        }
    }
    return 0;
}
