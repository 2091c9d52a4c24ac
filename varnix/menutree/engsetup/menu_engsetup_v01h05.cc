// Engineering Setup@System@Initialize: setup and initial-status define and the initialisation of units.
//
// A unit is reset or cleared through the panel processor: command 14 of
// area 0x0A carries the unit's bit and the mode.
#include "varnix/menutree/engsetup/menu_engsetup_common.h"

#include "varnix/core/log.h"
#include "varnix/menutree/menu_panel.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr uint16_t AID_SYSTEM = 0x0A;
constexpr uint16_t PNL_INITIALIZE = 14;

} // namespace

int sys_enc_initialize_exec(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_initialize_exec";
    Log_Output(0, MOD_INITIALIZE, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    if (r->cmdid != CMDID_PUT && r->cmdid != CMDID_SET) {
        Log_Output(verb_refusal_level(r->cmdid), MOD_INITIALIZE, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    const ConnInfo *c = sys_search_my_connection();
    if (c == nullptr) {
        Log_Output(3, MOD_INITIALIZE, "sys_enc_startup_list: sys_search_my_connection error.");
        return -1;
    }
    // "<mode>,<unit>": the mode before the first comma, the unit after it.
    char mode[CMD_VALUE_SIZE];
    char name[16];
    snprintf(mode, sizeof mode, "%s", r->value);
    char *comma = strchr(mode, ',');
    if (comma == nullptr || strlen(comma + 1) >= sizeof name) {
        Log_Output(3, MOD_INITIALIZE, "%s: illegal value [%s].", who, r->value);
        return -1;
    }
    *comma = '\0';
    snprintf(name, sizeof name, "%s", comma + 1);
    bool known = false;
    for (const PnlValRow *v = pnl_value_table("val_reset"); v != nullptr && v->text != nullptr; v++)
        known = known || strcmp(v->text, mode) == 0;
    if (!known) {
        Log_Output(3, MOD_INITIALIZE, "%s: illegal value [%s].", who, r->value);
        return -1;
    }
    // Panel, switcher 1, switcher 2, effects processors 1-4.
    static const uint16_t bits[7] = {0x40, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20};
    int p = 0;
    while (p < 7 && (name[0] == '\0' || strncmp(c->names[p], name, 16) != 0))
        p++;
    if (p == 7) {
        Log_Output(3, MOD_INITIALIZE, "sys_enc_initialize_exec: hostname_str == [%s] does not much..", name);
        return -1;
    }
    CmdString_t row{};
    row.cmd1 = PNL_INITIALIZE;
    row.scvindex = -1;
    ClientCmdData_t d = *r;
    d.cmdargp = &row;
    d.pid = 4;
    d.aid = AID_SYSTEM;
    d.cmdid = CMDID_PUT;
    d.num_arg1 = bits[p];
    snprintf(d.value, sizeof d.value, "%s", mode);
    if (pnl_enc_byte_std_with_numarg1(&d, list) != 0)
        return -1;
    Log_Output(0, MOD_INITIALIZE, "%s: EXIT", who);
    return 0;
}

int sys_dec_initialize_exec(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    if (value != nullptr && size > 0)
        value[0] = '\0';
    return 0;
}

const CmdString_t EngSetupV01H05_tbl[] = {
    {"List", 0x51000000, 0, 0, nullptr, sys_enc_startup_list, sys_dec_startup_list, -1, 0, 0, 0},
    {"Initialize", 0x51000000, 0, 0, nullptr, sys_enc_initialize_exec, sys_dec_initialize_exec, -1, 0, 0, 0},
    {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0},
};
