// What the panel's SRAM setup data needs of the Engineering Setup network
// configuration now: the host list read from the hosts work file and the
// Network Config rows List and Define.
#pragma once

#include <cstdint>

#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

inline constexpr int NETCONF_MAX = 160;
struct NetConfHost {
    int32_t pid;
    int32_t hostid;
    char deviceid[16];
    char hostname[16];
    char cip[16];
    char dip[16];
    char pip[16];
};
// Rebuilds the host list from the hosts work file (InitInfo.HostFileWorkPath
// through panel_path); the number of hosts, 0 with an unreadable file.
int load_hostfile();
int netconf_count();
const NetConfHost *netconf_host(int i);
int sys_enc_netconf_define(ClientCmdData_t *record, CmdData **list);
int sys_enc_netconf_list(ClientCmdData_t *record, CmdData **list);
int sys_dec_netconf_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
// "System" row of Engineering Setup: "Network Config" only for now.
extern const CmdString_t EngSetupV01_tbl[];
// Empty list, refcounts 0 (tests).
void netconf_reset();
