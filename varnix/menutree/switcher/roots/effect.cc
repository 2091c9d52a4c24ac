// Effect menu tables and the two effect-timeline panel commands of
// Option@Effect.
#include "varnix/menutree/switcher/roots/roots.h"

#include "common/framing.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/menutree/least_initread.h"
#include "varnix/menutree/swr_rows.h"

#include <cstdlib>
#include <cstring>

namespace {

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

} // namespace

int pnl_enc_timelinestatusreport(ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || r->cmdid < CMDID_ADD || r->cmdid > CMDID_INITREAD)
        return -1;
    if (write_verb(r->cmdid)) {
        uint8_t tail[5] = {0x82, 0x01, static_cast<uint8_t>(strtol(r->value, nullptr, 10)), 0x01, 0x00};
        return pnl_msg(list, PNL_GRP_TIMELINE, tail, 5);
    }
    return pnl_msg(list, PNL_GRP_TIMELINE, nullptr, 0);
}

int pnl_enc_timelinerefresh(ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || r->cmdid < CMDID_ADD || r->cmdid > CMDID_INITREAD)
        return -1;
    if (write_verb(r->cmdid)) {
        uint8_t b = 0x81;
        return pnl_msg(list, PNL_GRP_TIMELINE, &b, 1);
    }
    return pnl_msg(list, PNL_GRP_TIMELINE, nullptr, 0);
}

const CmdString_t Effect_tbl[] = {KTR_ROW_END};
const CmdString_t EffectOption_tbl[] = {KTR_ROW_END};
