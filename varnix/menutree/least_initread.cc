// The items the initial read and the editor link address, in the minimal form
// they need: panel queries (host 0, class 4, count, group, command and the
// item's index bytes), switcher and effects-processor messages of the
// set-up region, the panel's self-diagnosis reads and the snapshot
// all-delete messages.
#include "varnix/menutree/least_initread.h"

#include "common/framing.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/initread.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/statusreport.h"
#include "varnix/menutree/least_engsetup.h"
#include "varnix/menutree/least_panel.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/swr_neighbours.h"

#include "varnix/codecs/pnl_dec.h"

#include <cstdlib>
#include <initializer_list>
#include <cstring>

int32_t IsSramSetupOpeDataChanged = 0;
int32_t IsSramSetupSysDataChanged = 0;

namespace {

constexpr unsigned SRAM_OPE_OFFSET = 3968;
constexpr int SRAM_CHUNK = 1024;

bool read_verb(int cmdid) { return cmdid >= CMDID_ADD && cmdid <= CMDID_INITREAD && cmdid != CMDID_PUT &&
                                   cmdid != CMDID_SET && cmdid != CMDID_ASSIGN && cmdid != CMDID_UNKNOWN &&
                                   cmdid != CMDID_FIRSTREF && cmdid != CMDID_LASTREF; }
bool write_verb(int cmdid) { return cmdid == CMDID_PUT || cmdid == CMDID_SET; }

// A panel message: group, command and up to 16 bytes behind it.
int pnl_msg(CmdData **list, uint16_t group, const uint8_t *tail, int n)
{
    uint8_t msg[32] = {0x00, CLASS_PANEL};
    put_be16(msg + 2, static_cast<uint16_t>(2 + n));
    put_be16(msg + 4, group);
    if (n > 0)
        memcpy(msg + 6, tail, static_cast<size_t>(n));
    return cmddata_append(list, msg, 6 + n) ? 0 : -1;
}

int pnl_query(CmdData **list, uint16_t group, uint16_t cmd, const uint8_t *index, int n)
{
    uint8_t tail[18];
    put_be16(tail, cmd);
    if (n > 0)
        memcpy(tail + 2, index, static_cast<size_t>(n));
    return pnl_msg(list, group, tail, 2 + n);
}

// Queues one framed message on the normal processor or panel queue.
void queue_framed(const uint8_t *msg, int len)
{
    uint8_t block[64];
    if (len > static_cast<int>(sizeof block) - 2)
        return;
    put_be16(block, static_cast<uint16_t>(len));
    memcpy(block + 2, msg, static_cast<size_t>(len));
    add_to_sendqueue(len + 2, block, SENDQUE_MODE_NORMAL);
}

int dcu_unit_ok(const ClientCmdData_t *r) { return r->num_arg1 == 1 || r->num_arg1 == 2; }

// Device-control unit items addressed by an output number (16-bit).
int dcu_output(ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || r->cmdargp == nullptr || !dcu_unit_ok(r) || !read_verb(r->cmdid))
        return -1;
    uint8_t idx[2];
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

// Reads a panel item into answer; the access result.
int pnl_read_item(uint16_t group, uint16_t cmd, const uint8_t *index, int n, unsigned char *answer, int room)
{
    memset(answer, 0, static_cast<size_t>(room));
    answer[0] = 0;
    answer[1] = CLASS_PANEL;
    put_be16(answer + 2, static_cast<uint16_t>(4 + n + 8));
    put_be16(answer + 4, group);
    put_be16(answer + 6, cmd);
    if (n > 0)
        memcpy(answer + 8, index, static_cast<size_t>(n));
    return panel_bridgefunc_bufaccess(RD_DATA, answer);
}

int my_switcher_host()
{
    int32_t target = 1;
    sys_read_setuptarget(&target);
    return target == 2 ? HOST_SWR2 : target == 3 ? HOST_SWR_BOTH : HOST_SWR1;
}

} // namespace

namespace {

// The SRAM set-up data: a read of [offset][size], or a write of the
// daemon's copy of it in pieces.
int sram_enc(ClientCmdData_t *r, CmdData **list, unsigned first, unsigned size, const unsigned char *copy)
{
    if (r == nullptr)
        return -1;
    if (write_verb(r->cmdid)) {
        for (unsigned off = 0; off < size; off += SRAM_CHUNK) {
            unsigned n = size - off < SRAM_CHUNK ? size - off : SRAM_CHUNK;
            static uint8_t msg[16 + SRAM_CHUNK];
            msg[0] = 0;
            msg[1] = CLASS_PANEL;
            put_be16(msg + 2, static_cast<uint16_t>(8 + n));
            put_be16(msg + 4, PNL_GRP_MENUOPE);
            put_be16(msg + 6, 0x8000);
            put_be16(msg + 8, static_cast<uint16_t>(first + off));
            put_be16(msg + 10, static_cast<uint16_t>(n));
            memcpy(msg + 12, copy + off, n);
            if (cmddata_append(list, msg, static_cast<int>(12 + n)) == nullptr)
                return -1;
        }
        return 0;
    }
    if (!read_verb(r->cmdid))
        return -1;
    uint8_t idx[4];
    put_be16(idx, static_cast<uint16_t>(first));
    put_be16(idx + 2, static_cast<uint16_t>(size));
    return pnl_query(list, PNL_GRP_MENUOPE, 0x0000, idx, 4);
}

} // namespace

int pnl_enc_sramsetupdata_ope(ClientCmdData_t *r, CmdData **list)
{
    return sram_enc(r, list, SRAM_OPE_OFFSET, sizeof SRAMSetupOpeData, SRAMSetupOpeData);
}

int pnl_enc_sramsetupdata_sys(ClientCmdData_t *r, CmdData **list)
{
    return sram_enc(r, list, 0, sizeof SRAMSetupSysData, SRAMSetupSysData);
}

int pnl_enc_setup_videoformat(ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || !read_verb(r->cmdid))
        return -1;
    return pnl_query(list, PNL_GRP_SETUP, 0x0006, nullptr, 0);
}

int sys_enc_panelassign(ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || !read_verb(r->cmdid))
        return -1;
    int me = pnl_read_myhostid();
    if (me <= 0)
        return -1;
    for (uint8_t device : {uint8_t{1}, uint8_t{2}}) {
        uint8_t idx[2] = {static_cast<uint8_t>(me), device};
        if (pnl_query(list, PNL_GRP_SETUP, 0x0008, idx, 2) != 0)
            return -1;
    }
    for (uint16_t cmd : {uint16_t{9}, uint16_t{10}, uint16_t{11}})
        if (pnl_query(list, PNL_GRP_SETUP, cmd, nullptr, 0) != 0)
            return -1;
    return 0;
}

int sys_enc_switcherassign(ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || !read_verb(r->cmdid))
        return -1;
    int me = pnl_read_myhostid();
    if (me <= 0)
        return -1;
    for (uint8_t device = 17; device <= 20; device++) {
        uint8_t idx[2] = {static_cast<uint8_t>(me), device};
        if (pnl_query(list, PNL_GRP_SETUP, 0x0008, idx, 2) != 0)
            return -1;
    }
    return 0;
}

int sys_enc_sysopemode(ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || !read_verb(r->cmdid))
        return -1;
    return pnl_query(list, PNL_GRP_SETUP, 0x0007, nullptr, 0);
}

int sys_enc_setup_datetime_host(ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || !write_verb(r->cmdid) || r->num_arg1 < HOST_VQE1 || r->num_arg1 > HOST_VQE4)
        return -1;
    char *end = nullptr;
    unsigned long t = strtoul(r->value, &end, 16);
    if (end == r->value || *end != '\0')
        return -1;
    uint16_t cmd2 = r->cmdargp ? r->cmdargp->cmd2 : 144;
    uint8_t msg[12] = {static_cast<uint8_t>(r->num_arg1), CLASS_VQE, 8, 0x0F,
                       static_cast<uint8_t>(r->cmdargp ? (r->cmdargp->cmd1 | 0x80) : 0x80)};
    put_be16(msg + 5, cmd2);
    put_be32(msg + 7, static_cast<uint32_t>(t));
    return cmddata_append(list, msg, 11) ? 0 : -1;
}

int sys_enc_xptassign_name(ClientCmdData_t *r, CmdData **list)
{
    gInitReadLoop = 128;
    if (r == nullptr || r->cmdargp == nullptr || !read_verb(r->cmdid))
        return -1;
    long sig = strtol(r->value, nullptr, 10);
    if (sig < 1 || sig > 128)
        return -1;
    uint8_t msg[8] = {static_cast<uint8_t>(my_switcher_host()), CLASS_SWR, 3, r->ea,
                      static_cast<uint8_t>(r->cmdargp->cmd1), static_cast<uint8_t>(sig)};
    return cmddata_append(list, msg, 6) ? 0 : -1;
}

int ktr_enc_setupxptassign(ClientCmdData_t *r, CmdData **list)
{
    gInitReadLoop = 128;
    if (r == nullptr || r->cmdargp == nullptr || !read_verb(r->cmdid))
        return -1;
    long xpt = strtol(r->value, nullptr, 10);
    if (xpt < 0 || xpt > 0xFFFF)
        return -1;
    uint8_t msg[8] = {static_cast<uint8_t>(my_switcher_host()), CLASS_SWR, 5, r->ea,
                      static_cast<uint8_t>(r->cmdargp->cmd1), static_cast<uint8_t>(r->cmdargp->cmd2)};
    put_be16(msg + 6, static_cast<uint16_t>(xpt));
    return cmddata_append(list, msg, 8) ? 0 : -1;
}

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
    return pnl_query(list, PNL_GRP_TALLYSETUP, r->cmdargp->cmd1, nullptr, 0);
}

int pnl_read_resumemode()
{
    unsigned char a[32];
    if (pnl_read_item(PNL_GRP_SETUP, 0x0001, nullptr, 0, a, sizeof a) < 0)
        return 0;
    return a[8];
}

int pnl_read_startupmode()
{
    unsigned char a[32];
    if (pnl_read_item(PNL_GRP_SETUP, 0x0002, nullptr, 0, a, sizeof a) < 0)
        return 0;
    return a[8];
}

int pnl_update_sramopedata()
{
    ClientCmdData_t r{};
    r.cmdid = CMDID_PUT;
    CmdData *list = nullptr;
    if (sram_enc(&r, &list, SRAM_OPE_OFFSET, sizeof SRAMSetupOpeData, SRAMSetupOpeData) == 0)
        for (CmdData *n = list; n != nullptr; n = n->next) {
            static unsigned char block[2 + CMDDATA_SIZE];
            put_be16(block, n->length);
            memcpy(block + 2, n->data, n->length);
            add_to_sendqueue(n->length + 2, block, SENDQUE_MODE_NORMAL);
        }
    cmddata_free(&list);
    return 0;
}

int alldelete_enc_snapshot_pnl(ClientCmdData_t *)
{
    uint8_t m1[] = {0x00, CLASS_PANEL, 0x00, 0x07, 0x00, 0x0F, 0x81, 0x12, 0x00, 0x01, 0x63};
    uint8_t m2[] = {0x00, CLASS_PANEL, 0x00, 0x06, 0x00, 0x13, 0x81, 0x12, 0x01, 0x63};
    queue_framed(m1, sizeof m1);
    queue_framed(m2, sizeof m2);
    return 0;
}

namespace {
constexpr CmdString_t End{nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0};
} // namespace

const CmdString_t Panel_tbl[] = {
    {"Panel GPI IN Status", commondata(CD_AID, PNL_GRP_OPERATION), 0x0019, 0, nullptr, pnl_enc_panelgpiinstatus,
     nullptr, -1, 0, 0, 0},
    End,
};
