// Network Config (7311.0): the host list the daemon reads from its hosts
// file, the automatic network configuration, storing the configuration in
// the panel, and the network share's server address and mount.
#include "qx2/pages/engsetup/system/sys_install.h"
#include "qx2/install/install.h"

#include "qx2/draw/window.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

using swrgrid::grid;

#define NC "LOCAL@Engineering Setup@System@Network Config"
#define NFS_ITEM "Info@System Setup Data@NFS Server"

const ListDef ls_engsetup_system_netconf[] = {
    {.id = 1, .columns = 5, .rows = 11, .x = 100, .y = 76,
     .caption = {"Device ID", "Name", "Control LAN", "Data LAN", "Periph LAN"}, .width = {130, 120, 100, 100, 100},
     .report_only = 1, .scroll_top = 76, .scroll_bottom = 339},
    {.id = 2, .columns = 1, .rows = 1, .x = 100, .y = 448, .caption = {"NFS Server Address"}, .width = {190},
     .single = 1, .report_only = 1},
    swrgrid::kListEnd,
};

const ButtonDef bt_engsetup_system_netconf[] = {
    grid(33, "Auto\nConfig", nullptr, BT_EXECUTE, NC "@Auto Config#*"),
    grid(38, "Define", nullptr, BT_EXECUTE, NC "@Define#*"),
    grid(51, "NFS\nServer", nullptr, BT_JMP_Key, NC "@NFS Server#*"),
    grid(52, "NFS\nMount", nullptr, BT_TOGGLE, NC "@NFS Mount#*"),
    swrgrid::kButtonEnd,
};

namespace sysnetconf {

Row NetConf[64];
int NetConfAutoConf_PaneID = -1, NetConfDefine_PaneID = -1, NetConfChanged = 0;

namespace {

constexpr const char *NetConfCmd = "Engineering Setup@System@Network Config@List";

void free_rows()
{
    std::memset(NetConf, 0, sizeof NetConf);
    LS_ClearData(1);
}

void netconf_buttons()
{
    LS_SetData(2, 0, 0, GL_NFS_Server);
    LS_RedrawData(2);
    SendDummyTally(GL_NFS_Mounted ? NC "@NFS Mount#true" : NC "@NFS Mount#false");
    if (!SwrSetup_IsLocked())
        BT_SetDisable(51, GL_NFS_Mounted ? 1 : 0);
}

void netconf_autoconfig_exec()
{
    Net_SendCommand("put Engineering Setup@System@Network Config@Network Auto Config#true");
    Net_SendCommand("read Engineering Setup@Switcher@SDI I/F@VQE1");
    Net_SendCommand("read Engineering Setup@Switcher@SDI I/F@VQE2");
    SysSetup_Progress("Auto Config", "Configuring now...", 100, 30, 1);
    GL_CreatePage = 0x73110000;
}

void netconf_define_exec()
{
    Net_SendCommand("put Engineering Setup@System@Network Config@Define#true");
    NetConfChanged = 1;
    SysSetup_Progress("Define", "Wait a moment, please.", 50, 98, 2);
}

void netconf_nfsserver_exec(const char *text)
{
    if (!server_ok(text)) {
        Log_Output(3, LOGMOD_SYSTEM, "NFS Server: address [%.31s] refused", text ? text : "");
        PaneMessage_Create("Error", 2, "It failed.\nPlease confirm the server address.");
        return;
    }
    Net_SendCommandFormat("put " NFS_ITEM "#%.31s", text);
}

void netconf_mount_sel()
{
    RefreshScreen();
    if (GL_NFS_Mounted)
        NFS_UnMount();
    else if (NFS_Mount() != 0)
        PaneMessage_Create("Error", 2, "It failed.\nPlease confirm the server address.");
    netconf_buttons();
}

void button(const char *path)
{
    if (!std::strcmp(path, NC "@Auto Config"))
        NetConfAutoConf_PaneID = PaneYesNo_Create("Auto Config", 1, "Are you sure?");
    else if (!std::strcmp(path, NC "@Define"))
        NetConfDefine_PaneID = PaneYesNo_Create(
            "Define", 1, "This operation will cause the data to be\noverwritten in the flash memory.\n\nContinue?");
    else if (!std::strcmp(path, NC "@NFS Server"))
        CreateWindow(3, "Server Address", GL_NFS_Server, WinTextFn{netconf_nfsserver_exec}, 16, 0);
    else if (!std::strcmp(path, NC "@NFS Mount"))
        netconf_mount_sel();
}

int create(int on)
{
    if (!on) {
        free_rows();
        if (NetConfChanged)
            Get_DeviceType();
        return 1;
    }
    Net_SendCommandFormat("remove %s", NetConfCmd);
    Net_SendCommandFormat("add %s", NetConfCmd);
    Net_SendCommand("read " NFS_ITEM);
    netconf_buttons();
    if (SwrSetup_IsLocked())
        for (int id : {33, 38, 51, 52})
            BT_SetDisable(id, 1);
    NetConfChanged = 0;
    return 0;
}

int proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (!ax)
            break;
        if (!std::strcmp(MsgText(ax), NetConfCmd))
            return netconf_updatelist(bx ? MsgText(bx) : "");
        if (!std::strcmp(MsgText(ax), NFS_ITEM))
            netconf_buttons();
        break;
    case LMSG_BTNSEL:
        if (ax)
            button(MsgText(ax));
        break;
    case LMSG_PANEQUIT:
        if (NetConfAutoConf_PaneID >= 0 && ax == NetConfAutoConf_PaneID) {
            NetConfAutoConf_PaneID = -1;
            if (bx == 1)
                netconf_autoconfig_exec();
        } else if (NetConfDefine_PaneID >= 0 && ax == NetConfDefine_PaneID) {
            NetConfDefine_PaneID = -1;
            if (bx == 1)
                netconf_define_exec();
        }
        break;
    default: break;
    }
    return 0;
}

} // namespace

bool server_ok(const char *text)
{
    return text && std::strlen(text) <= 31 && SafeServerName(text);
}

int netconf_updatelist(const char *value)
{
    if (!std::strcmp(value, "KILL")) {
        free_rows();
        return 1;
    }
    char buf[512];
    ktr_strncpy(buf, value, sizeof buf);
    char *f[6];
    if (SplitVars(buf, f, 6) != 5)
        return -1;
    int row = -1;
    for (int r = 0; r < 64 && row < 0; r++)
        if (NetConf[r].devid[0] && !std::strcmp(NetConf[r].devid, f[0]))
            row = r;
    for (int r = 0; r < 64 && row < 0; r++)
        if (!NetConf[r].devid[0])
            row = r;
    if (row < 0)
        return -1;
    Row &x = NetConf[row];
    ktr_strncpy(x.devid, f[0], sizeof x.devid);
    ktr_strncpy(x.name, f[1], sizeof x.name);
    ktr_strncpy(x.ctrl, f[2], sizeof x.ctrl);
    ktr_strncpy(x.data, f[3], sizeof x.data);
    ktr_strncpy(x.periph, f[4], sizeof x.periph);
    const char *cells[5] = {x.devid, x.name, x.ctrl, x.data, x.periph};
    for (int c = 0; c < 5; c++)
        LS_SetData(1, c, row, cells[c]);
    LS_RedrawData(1);
    return 0;
}

void reset()
{
    std::memset(NetConf, 0, sizeof NetConf);
    NetConfAutoConf_PaneID = NetConfDefine_PaneID = -1;
    NetConfChanged = 0;
}

} // namespace sysnetconf

const PageProcDef pc_engsetup_system_netconf = {sysnetconf::proc, sysnetconf::create};

void SysSetupPages_Reset()
{
    sysnetconf::reset();
    sysstartup::reset();
    sysinit::reset();
    sysinstall::reset();
    sysunitconfig::reset();
    sysnewinstall::reset();
    SystemInstall_Reset();
}
