// Effect menu tables (the master timelines of the panel, the effect
// registers) and the two effect-timeline panel commands of Option@Effect.
#include "varnix/menutree/switcher/roots/roots.h"

#include <cstring>

#include "common/framing.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/menutree/initread_needs.h"
#include "varnix/menutree/switcher/leafutil.h"
#include "varnix/menutree/switcher/roots/oproots.h"
#include "varnix/menutree/switcher/snapshot/ss_master.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/tree_rows.h"

namespace {

// The effect-timeline commands: the panel header of the record's aid
// without its command word ([0][4][count][aid]) and up to five data bytes.
// The record may come without a row (the initial read).
int timeline_msg(const char *name, const ClientCmdData_t *r, CmdData **list, const uint8_t *tail, int n)
{
    uint8_t msg[16] = {HOST_PANEL, CLASS_PANEL};
    // The count covers the aid and the tail but not the four bytes before them: 2 for a bare
    // request, 7 with five data bytes.
    put_be16(msg + 2, static_cast<uint16_t>(2 + n));
    put_be16(msg + 4, r->aid);
    // Requests without data pass a null tail, and memcpy must not be given a null pointer even for
    // zero bytes.
    if (n > 0)
        memcpy(msg + 6, tail, static_cast<size_t>(n));
    CmdData *node = cmddata_append(list, msg, 6 + n);
    ktr_log_cmddata(name, *list);
    Log_Output(0, LOGMOD_OPROOTS, "%s: EXIT", name);
    return node != nullptr ? 0 : -1;
}

// Logs both the refusal and the EXIT line, so the callers return -1 without logging anything more.
bool timeline_verb(const char *name, const ClientCmdData_t *r)
{
    if (leaf_is_verb_2to12(r->cmdid))
        return true;
    Log_Output(verb_refusal_level(r->cmdid), LOGMOD_OPROOTS, "%s: not supportted command, cmdid [0x%02X].", name,
               r->cmdid);
    Log_Output(0, LOGMOD_OPROOTS, "%s: EXIT", name);
    return false;
}

} // namespace

// A write verb sends the value inside a five-byte tail. The other accepted verbs send the header
// and the aid alone, and the value is not looked at.
int pnl_enc_timelinestatusreport(ClientCmdData_t *r, CmdData **list)
{
    static const char name[] = "pnl_enc_timelinestatusreport";
    Log_Output(0, LOGMOD_OPROOTS, "%s: ENTER", name);
    // The null tests must come first, because timeline_verb reads the record.
    if (r == nullptr || list == nullptr || !timeline_verb(name, r))
        return -1;
    if (!leaf_is_write_verb(r->cmdid))
        return timeline_msg(name, r, list, nullptr, 0);
    long v = 0;
    if (!leaf_parse_decimal(r->value, 0, 255, &v)) {
        Log_Output(3, LOGMOD_OPROOTS, "%s: illegal value [%.64s], 0-255 only.", name, r->value);
        Log_Output(0, LOGMOD_OPROOTS, "%s: EXIT", name);
        return -1;
    }
    // The value "5" becomes the tail 0x82 0x01 0x05 0x01 0x00. The parse has already limited v to
    // 0-255, so the cast loses nothing.
    const uint8_t tail[5] = {0x82, 0x01, static_cast<uint8_t>(v), 0x01, 0x00};
    return timeline_msg(name, r, list, tail, 5);
}

// Splits the verbs as the status report does, but a write has a fixed one-byte tail, which makes
// the count 3, and its value is ignored.
int pnl_enc_timelinerefresh(ClientCmdData_t *r, CmdData **list)
{
    static const char name[] = "pnl_enc_timelinerefresh";
    Log_Output(0, LOGMOD_OPROOTS, "%s: ENTER", name);
    if (r == nullptr || list == nullptr || !timeline_verb(name, r))
        return -1;
    if (!leaf_is_write_verb(r->cmdid))
        return timeline_msg(name, r, list, nullptr, 0);
    const uint8_t b = 0x81;
    return timeline_msg(name, r, list, &b, 1);
}

namespace {

// Rows under Master Timeline: kind byte 1.
constexpr uint32_t KIND1 = commondata(CD_NUMARG1, 1);

} // namespace

// Store sits one level below the other register rows and repeats KIND1 like the rows above it.
static const CmdString_t EffectV01H01C01_tbl[] = {
    ktr_row_leaf("Store", KIND1, MS_CMD_CONTENTS, 0, pnl_enc_ms_snapshot_register_store, nullptr),
    KTR_ROW_END,
};

// List and Current Register have decoders and can show a value; Store, reached through Edit, only
// encodes.
static const CmdString_t EffectV01H01_tbl[] = {
    ktr_row_leaf("List", KIND1, 0, 0, pnl_enc_ms_snapshot_register_list, pnl_dec_ms_snapshot_register_list),
    ktr_row_leaf("Current Register", KIND1, MS_CMD_CURRENT, 0, pnl_enc_ms_snapshot_register_current,
                 pnl_dec_ms_snapshot_register_current),
    ktr_row_branch("Edit", KIND1, 0, 0, EffectV01H01C01_tbl),
    KTR_ROW_END,
};

// The rows from Lock to Rename only encode, each with its own MS_CMD code and encoder. Displayed
// values come from the Store/Recall branch.
const CmdString_t EffectV01_tbl[] = {
    ktr_row_branch("Store/Recall", KIND1, 0, 0, EffectV01H01_tbl),
    ktr_row_leaf("Lock", KIND1, MS_CMD_ATTRIBUTE, 0, pnl_enc_ms_snapshot_register_lock, nullptr),
    ktr_row_leaf("Copy", KIND1, MS_CMD_COPY, 0, pnl_enc_ms_snapshot_register_copy, nullptr),
    ktr_row_leaf("Move", KIND1, MS_CMD_MOVE, 0, pnl_enc_ms_snapshot_register_move, nullptr),
    ktr_row_leaf("Swap", KIND1, MS_CMD_SWAP, 0, pnl_enc_ms_snapshot_register_swap, nullptr),
    ktr_row_leaf("Delete", KIND1, MS_CMD_DELETE, 0, pnl_enc_ms_snapshot_register_delete, nullptr),
    ktr_row_leaf("Rename", KIND1, MS_CMD_LABEL, 0, pnl_enc_ms_snapshot_register_rename, nullptr),
    KTR_ROW_END,
};

// Master Timeline and Effect each set their own aid for the rows below them; Status is a plain
// value row.
const CmdString_t Effect_tbl[] = {
    ktr_row_value("Status"),
    ktr_row_branch("Master Timeline", commondata(CD_AID, PNL_GRP_MS_SNAPSHOT), 0, 0, EffectV01_tbl),
    ktr_row_branch("Effect", commondata(CD_AID, 0x1000), 0, 0, EffectV02_tbl),
    KTR_ROW_END,
};

// Neither row sets an aid, so the one that timeline_msg puts into the frame must already be in the
// record. Neither has a decoder.
const CmdString_t EffectOption_tbl[] = {
    ktr_row_leaf("Refresh", 0, 0, 0, pnl_enc_timelinerefresh, nullptr),
    ktr_row_leaf("StatusReport", 0, 0, 0, pnl_enc_timelinestatusreport, nullptr),
    KTR_ROW_END,
};
