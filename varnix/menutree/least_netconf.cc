// The Engineering Setup network configuration as the panel's SRAM setup
// data needs it now: the host list and the Network Config rows List and
// Define. Not read yet: the list stays empty and the rows refuse their
// commands.
#include "varnix/menutree/least_netconf.h"

int load_hostfile() { return 0; }
int netconf_count() { return 0; }
const NetConfHost *netconf_host(int) { return nullptr; }

int sys_enc_netconf_define(ClientCmdData_t *, CmdData **) { return -1; }
int sys_enc_netconf_list(ClientCmdData_t *, CmdData **) { return -1; }
int sys_dec_netconf_list(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    if (value != nullptr && size > 0)
        value[0] = '\0';
    return -1;
}

void netconf_reset() {}

namespace {

constexpr CmdString_t End{nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0};

// Engineering Setup@System@Network Config: the initial read never enters it.
constexpr CmdString_t EngSetupV01H01_tbl[] = {
    {"List", 0, 0, 0, nullptr, sys_enc_netconf_list, sys_dec_netconf_list, -1, 0, 0, 0},
    {"Define", commondata(CD_AID, 0x0A), 0x000D, 0, nullptr, sys_enc_netconf_define, nullptr, -1, 0, 0, 0},
    End,
};

} // namespace

const CmdString_t EngSetupV01_tbl[] = {
    {"Network Config", 0, 0, 0, EngSetupV01H01_tbl, nullptr, nullptr, -1, 0, 0, 0},
    End,
};
