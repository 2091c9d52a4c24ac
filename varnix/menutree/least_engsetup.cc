// The connection table of the system configuration: one record per panel
// number, filled from the panel's System Config items. The daemon follows
// the processors of its own panel's record only.
#include "varnix/menutree/least_engsetup.h"

#include "varnix/codecs/pnl_dec.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/swr_neighbours.h"

#include <cstdio>
#include <cstring>

namespace {

// Records fill entries 0 to SysConfCount - 1 in the order their panel numbers first arrived, and
// find_or_create is the only code that appends, so a conn_id appears once. No record is removed
// singly; sysconf_clear zeroes them all, so a pointer into the table can later show changed or
// zeroed contents.
ConnInfo SysConf[SYSCONF_MAX];
int SysConfCount = 0;
int32_t SetupTarget = 3;

// The text in who also picks the message on a miss: exactly "create_syscon_tbl" logs a creation,
// any other text a failed lookup. The record is added in both cases, so renaming that caller's
// string changes only the log.
ConnInfo *find_or_create(unsigned panel, const char *who)
{
    for (int i = 0; i < SysConfCount; i++)
        if (SysConf[i].conn_id == static_cast<int32_t>(panel)) {
            Log_Output(0, 788, "%s: Found connection info for panel_id [%d], [%p].", who, panel,
                       static_cast<void *>(&SysConf[i]));
            return &SysConf[i];
        }
    if (strcmp(who, "create_syscon_tbl") == 0)
        Log_Output(3, 789, "create_syscon_tbl: create connection info.");
    else
        Log_Output(3, 788, "%s: Could not found connection info.", who);
    // The search has already run, so a full table still serves the panels it knows and refuses
    // only new ones; callers have to handle the null.
    if (SysConfCount >= SYSCONF_MAX) {
        Log_Output(3, 788, "%s: connection table full, panel [%d] not kept.", who, panel);
        return nullptr;
    }
    ConnInfo *c = &SysConf[SysConfCount++];
    memset(c, 0, sizeof *c);
    c->conn_id = static_cast<int32_t>(panel);
    snprintf(c->names[0], sizeof c->names[0], "PNL%u", panel);
    return c;
}

// The slot counts int32_t fields from swr1: 0 and 1 are the switchers, 2 to 5 are vqe1 to vqe4, so
// the field order of ConnInfo must stay as it is. Names sit one further on because names[0] is the
// panel. Slot 2 with "VQE" and 7 sets vqe1 to 7 and names[3] to "VQE7"; value 0 empties the name.
void set_id(ConnInfo *c, int slot, const char *kind, unsigned value)
{
    int32_t *ids = &c->swr1;
    ids[slot] = static_cast<int32_t>(value);
    if (value == 0)
        c->names[slot + 1][0] = '\0';
    else
        snprintf(c->names[slot + 1], sizeof c->names[slot + 1], "%s%u", kind, value);
}

void dump(const char *who)
{
    printf("## Debug Information: %s() ##\n", who);
    for (int i = 0; i < SysConfCount; i++) {
        const ConnInfo &c = SysConf[i];
        printf("[%s] conn_id == [%d]\n", c.names[0], c.conn_id);
        printf(" host id SWR1 :    [%s]  id == [%d]\n", c.names[1], c.swr1);
        const int order[] = {2, 3, 1, 4, 5}; // VQE1, VQE2, SWR2, VQE3, VQE4 as id slots
        const char *words[] = {"VQE1", "VQE2", "SWR2", "VQE3", "VQE4"};
        const int32_t *ids = &c.swr1;
        for (int k = 0; k < 5; k++)
            if (ids[order[k]] != 0)
                printf(" host id %s :    [%s]  id == [%d]\n", words[k], c.names[order[k] + 1], ids[order[k]]);
        printf("\n");
    }
    printf("## Debug Information: %s() ##\n", who);
}

} // namespace

const ConnInfo *sys_search_my_connection()
{
    int me = pnl_read_myhostid();
    for (int i = 0; i < SysConfCount; i++)
        if (SysConf[i].conn_id == me) {
            Log_Output(0, 1603, "sys_search_my_connection: Found my connection info, [%p].",
                       static_cast<const void *>(&SysConf[i]));
            return &SysConf[i];
        }
    Log_Output(3, 1603, "sys_search_my_connection: Could not found connection info.");
    return nullptr;
}

int sys_dec_syscon_tally(unsigned panel, unsigned device, unsigned value)
{
    panel &= 0xFF;
    device &= 0xFF;
    value &= 0xFF;
    // This comes before the device check, so a tally for an unknown device still leaves a record
    // for its panel.
    ConnInfo *c = find_or_create(panel, "sys_dec_syscon_tally");
    if (c == nullptr)
        return 0;
    switch (device) {
    case 1:
        set_id(c, 0, "SWR", value);
        break;
    case 2:
        set_id(c, 1, "SWR", value);
        if (value == 0) {
            // Slots 4 and 5 are vqe3 and vqe4, which are dropped together with switcher 2.
            // Assigning switcher 2 again does not restore them; they need their own tallies,
            // devices 19 and 20.
            set_id(c, 4, "VQE", 0);
            set_id(c, 5, "VQE", 0);
        }
        break;
    case 17:
    case 18:
    case 19:
    case 20:
        // Devices 17 to 20 land in slots 2 to 5: device 18 gives 18 - 15 = 3, which is vqe2 and
        // names[4].
        set_id(c, static_cast<int>(device) - 15, "VQE", value);
        break;
    default:
        return 0;
    }
    if (log_get_loglevel() <= 0)
        dump("sys_dec_syscon_tally");
    return 0;
}

int create_syscon_tbl(unsigned panel)
{
    find_or_create(panel & 0xFF, "create_syscon_tbl");
    if (log_get_loglevel() <= 0)
        dump("create_syscon_tbl");
    return 0;
}

// The hosts work file comes with the network configuration.
int set_defaulthostinfo() { return 0; }

void sysconf_clear()
{
    memset(SysConf, 0, sizeof SysConf);
    SysConfCount = 0;
    SetupTarget = 3;
}

int sysconf_count() { return SysConfCount; }

int ktr_chk_SwrV600(int unit)
{
    unsigned char list[32];
    ktr_read_functionlist(unit, list);
    return list[1] & 1;
}

int swr_my_switchers(int *swr)
{
    const ConnInfo *c = sys_search_my_connection();
    if (c == nullptr) {
        if (swr)
            *swr = 0;
        return -1;
    }
    int bits = (c->swr1 != 0 ? 1 : 0) | (c->swr2 != 0 ? 2 : 0);
    if (swr)
        *swr = bits;
    return 0;
}

int sys_read_setuptarget(int32_t *out)
{
    if (out)
        *out = SetupTarget;
    return SetupTarget;
}

int sys_set_setuptarget(int value)
{
    // A value outside 0 to 3 is stored as 0, neither refused nor clamped to the nearest end: 5
    // gives 0.
    SetupTarget = (value < 0 || value > 3) ? 0 : value;
    return SetupTarget & 0xFF;
}

int ktr_dec_buslink_intlink_tally(int kind, unsigned, unsigned, unsigned, unsigned, unsigned, unsigned, unsigned, int)
{
    // The bus-link tables come with the switcher link setup.
    return (kind == 42 || kind == 178) ? 0 : -1;
}
