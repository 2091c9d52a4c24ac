// The items the initial read and the editor link address, in the minimal form
// they need: panel queries (host 0, class 4, count, group, command and the
// item's index bytes) and switcher and effects-processor messages of the
// set-up region.
#include "varnix/menutree/least_initread.h"

#include "common/framing.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/initread.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/statusreport.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/swr_neighbours.h"

#include "varnix/codecs/pnl_dec.h"

#include <cstdlib>
#include <initializer_list>
#include <cstring>

namespace {

// The range test alone would let the writing and reference-count verbs through, so they are taken
// out one by one. The test depends on the numeric order of the CMDID values: a new verb numbered
// between CMDID_ADD and CMDID_INITREAD counts as a read unless it is excluded here.
bool read_verb(int cmdid) { return cmdid >= CMDID_ADD && cmdid <= CMDID_INITREAD && cmdid != CMDID_PUT &&
                                   cmdid != CMDID_SET && cmdid != CMDID_ASSIGN && cmdid != CMDID_UNKNOWN &&
                                   cmdid != CMDID_FIRSTREF && cmdid != CMDID_LASTREF; }

// A panel message: group, command and up to 16 bytes behind it.
int pnl_msg(CmdData **list, uint16_t group, const uint8_t *tail, int n)
{
    uint8_t msg[32] = {0x00, CLASS_PANEL};
    // The count covers the group and the tail but not the four bytes before the group. An output
    // query has a tail of 4 bytes (command and 16-bit index), so the count is 6 and the message 10
    // bytes long.
    put_be16(msg + 2, static_cast<uint16_t>(2 + n));
    put_be16(msg + 4, group);
    if (n > 0)
        memcpy(msg + 6, tail, static_cast<size_t>(n));
    return cmddata_append(list, msg, 6 + n) ? 0 : -1;
}

int pnl_query(CmdData **list, uint16_t group, uint16_t cmd, const uint8_t *index, int n)
{
    // Two command bytes plus at most 16 index bytes; a longer index would overrun this buffer.
    uint8_t tail[18];
    put_be16(tail, cmd);
    // Items without an index pass nullptr and 0, so the copy must be skipped for them.
    if (n > 0)
        memcpy(tail + 2, index, static_cast<size_t>(n));
    return pnl_msg(list, group, tail, 2 + n);
}

// The unit number only decides whether the request is accepted; the query bytes are built from the
// row's commands and the index.
int dcu_unit_ok(const ClientCmdData_t *r) { return r->num_arg1 == 1 || r->num_arg1 == 2; }

// Device-control unit items addressed by an output number (16-bit).
int dcu_output(ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || r->cmdargp == nullptr || !dcu_unit_ok(r) || !read_verb(r->cmdid))
        return -1;
    uint8_t idx[2];
    // The output number comes from the row's cmd2, whereas dcu_port takes its port from the
    // request's second numeric argument and sends it as a single byte.
    put_be16(idx, r->cmdargp->cmd2);
    return pnl_query(list, PNL_GRP_TALLYSETUP, r->cmdargp->cmd1, idx, 2);
}

// Device-control unit serial-port items addressed by a port number.
int dcu_port(ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || r->cmdargp == nullptr || !dcu_unit_ok(r) || !read_verb(r->cmdid))
        return -1;
    uint8_t idx[1] = {static_cast<uint8_t>(r->num_arg2)};
    return pnl_query(list, PNL_GRP_TALLYSETUP, r->cmdargp->cmd1, idx, 1);
}

} // namespace

// These encoders share one body per index form; the item asked for is told apart by cmd1 of the
// row that the request came through.
int pnl_enc_dcu_outputconf(ClientCmdData_t *r, CmdData **list) { return dcu_output(r, list); }
int pnl_enc_dcu_gpioutassign(ClientCmdData_t *r, CmdData **list) { return dcu_output(r, list); }
int pnl_enc_dcu_serialscu(ClientCmdData_t *r, CmdData **list) { return dcu_port(r, list); }
int pnl_enc_dcu_serialtype(ClientCmdData_t *r, CmdData **list) { return dcu_port(r, list); }
int pnl_enc_dcu_serialname(ClientCmdData_t *r, CmdData **list) { return dcu_port(r, list); }
int pnl_enc_dcu_serialvtrtcsrc(ClientCmdData_t *r, CmdData **list) { return dcu_port(r, list); }
int pnl_enc_dcu_serialddrrk7ltcsrc(ClientCmdData_t *r, CmdData **list) { return dcu_port(r, list); }
int pnl_enc_dcu_serialddrvdcptype(ClientCmdData_t *r, CmdData **list) { return dcu_port(r, list); }
int pnl_enc_dcu_serialddrvdcptcsense(ClientCmdData_t *r, CmdData **list) { return dcu_port(r, list); }
int pnl_enc_dcu_serialddrvdcpnamemode(ClientCmdData_t *r, CmdData **list) { return dcu_port(r, list); }

int pnl_enc_dcu_serialstatus(ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || r->cmdargp == nullptr || !dcu_unit_ok(r) || !read_verb(r->cmdid))
        return -1;
    // The status query carries no index, so its count is 4 and the message ends after the command.
    return pnl_query(list, PNL_GRP_TALLYSETUP, r->cmdargp->cmd1, nullptr, 0);
}
