// Engineering Setup@System@Format: video formats of every unit and the format list.
//
// The per-unit rows ("PNL1"-"PNL4", "SWR1", "SWR2", "VQE1"-"VQE4") name
// their unit by the low four bits of num_arg1 and serve it only when the
// unit is present in this panel's connection record under that name. Each
// message is built through a derived request handed to a leaf codec; the
// read verbs answer the asking client at once with a placeholder line.
#include "varnix/menutree/engsetup/menu_engsetup_format.h"

#include <cstdio>
#include <cstring>

#include "common/framing.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/core/util.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/swr_std.h"
#include "varnix/menutree/switcher/roots/fc.h"
#include "varnix/menutree/vqe/vqe_std.h"
#include "varnix/menutree/tree_rows.h"

// ---- value tables -----------------------------------------------------------------

const SysValRow val_framerate[] = {
    {"30/60", 0}, {"29.97/59.94", 1}, {"25/50", 2}, {"30/60", 3}, {"29.97/59.94", 4}, {"25/50", 5},
    {"24", 6},    {"23.976", 7},      {"30", 3},    {"29.97", 4}, {"25", 5},          {nullptr, 0},
};

// "1080" is here for decoding: sys_format_line_text finds it by code and then lets the scan byte
// choose the name. As input it is refused by sys_format_item, since it does not say which scan is
// meant.
const SysValRow val_activeline[] = {
    {"1080", FMT_LINE_1080}, {"1080PsF", FMT_LINE_1080PSF}, {"1080i", FMT_LINE_1080I}, {"1080p", FMT_LINE_1080P},
    {"1035i", FMT_LINE_1035I}, {"720p", FMT_LINE_720P},     {"576i", FMT_LINE_576I},   {"480i", FMT_LINE_480I},
    {nullptr, 0},
};

const SysValRow val_screenformat[] = {{"4:3", 0}, {"16:9", 1}, {nullptr, 0}};

// ---- format item and text ---------------------------------------------------------

int sys_format_item(const char *who, int module, const char *value, uint8_t item[3])
{
    // The value is cut up in a copy because word_abstraction ends the first word in place, leaving
    // the rate in copy and the line name in line. The caller's text stays whole. The buffer is
    // static, so calls must not overlap.
    static char copy[CMD_VALUE_SIZE];
    if (value == nullptr || item == nullptr)
        return -1;
    ifd_strncpy(copy, value, sizeof copy);
    char *line = nullptr;
    word_abstraction(", ", copy, &line);
    // With one word in the value, line is set to the terminator of copy, so the lookup and the log
    // message get an empty string and not a null pointer.
    if (line == nullptr)
        line = copy + strlen(copy);
    int32_t rate = 0;
    if (sys_val_encode(val_framerate, copy, &rate) != 0) {
        Log_Output(3, module, "%s: could not found [%s].", who, copy);
        return -1;
    }
    int32_t code = 0;
    if (sys_val_encode(val_activeline, line, &code) != 0) {
        Log_Output(3, module, "%s: could not found [%s].", who, line);
        return -1;
    }
    // The scan byte is not given by the user but follows from the line name. For "29.97/59.94,
    // 1080PsF" the rate ends as 4 and the scan as FMT_SCAN_PSF; for "25/50, 720p" the scan is
    // FMT_SCAN_PROGRESSIVE.
    uint8_t scan = 0;
    switch (code) {
    case FMT_LINE_1035I:
    case FMT_LINE_576I:
    case FMT_LINE_480I:
    case FMT_LINE_1080I:
        scan = FMT_SCAN_INTERLACED;
        break;
    case FMT_LINE_720P:
    case FMT_LINE_1080P:
        scan = FMT_SCAN_PROGRESSIVE;
        break;
    case FMT_LINE_1080PSF:
        scan = FMT_SCAN_PSF;
        // PsF uses the codes 3 to 5, which carry the same rate names as 0 to 2 in val_framerate.
        // So "25/50" found as 2 becomes 5, while a rate already at 3 or above, such as "24" at 6,
        // is left alone.
        if (rate <= 2)
            rate += 3;
        break;
    default:
        // "1080" alone names no scan.
        Log_Output(3, module, "%s: could not found [%s].", who, line);
        return -1;
    }
    // A line code of 0x80 or more does not go out as such: the byte becomes 0 and the scan byte
    // carries the difference. The order line, rate, scan is the one dec_videoformat reads back.
    item[0] = static_cast<uint8_t>(code >= 0x80 ? 0 : code);
    item[1] = static_cast<uint8_t>(rate);
    item[2] = scan;
    return 0;
}

// Turns the line byte back into a name, using the scan only where the line alone is ambiguous.
// FMT_LINE_1080 with scan 0, 1 or 2 gives "1080i", "1080p" or "1080PsF", and with scan 3 gives
// "--". Other known lines ignore the scan, and an unknown line gives "--".
void sys_format_line_text(uint8_t line, uint8_t scan, char *text, size_t size)
{
    if (text == nullptr || size == 0)
        return;
    const char *t = nullptr;
    int code = line;
    if (sys_val_decode(val_activeline, line, &t) != 0) {
        t = "--";
        code = 0xFF;
    }
    if (code == FMT_LINE_1080) {
        static const char *const scans[] = {"1080i", "1080p", "1080PsF"};
        t = scan < 3 ? scans[scan] : "--";
    }
    // At most 15 characters are written, which with the terminator fits the 16-byte buffer of
    // sys_format_text.
    snprintf(text, size, "%.15s", t);
}

// Joins rate and line with a bare comma, as in "24,1080p". Each half falls back to "--" by itself,
// so an unreadable item gives "--,--", the same text the rows use as their placeholder.
void sys_format_text(uint8_t line, uint8_t rate, uint8_t scan, char *text, size_t size)
{
    if (text == nullptr || size == 0)
        return;
    char lt[16];
    sys_format_line_text(line, scan, lt, sizeof lt);
    const char *rt = nullptr;
    if (sys_val_decode(val_framerate, rate, &rt) != 0)
        rt = "--";
    snprintf(text, size, "%.15s,%s", rt, lt);
}

// ---- helpers of the Format rows ---------------------------------------------------

const ConnInfo *fmt_connection(const char *who, int module)
{
    // A missing connection record is logged here, so the callers just test for null and give up.
    const ConnInfo *ci = sys_search_my_connection();
    if (ci == nullptr)
        Log_Output(3, module, "%s: sys_search_my_connection error.", who);
    return ci;
}

// The panel's dual simul mode opens both the second switcher and the second pair of effects
// processors. The switcher's and the effects processors' own dual modes each open just their own
// part.
bool fmt_second_switcher() { return is_pnl_dualsimulmode() || is_swr_dualprocmode(); }
bool fmt_second_pair() { return is_pnl_dualsimulmode() || is_vqe_dualprocmode(); }

// CMDID_INITREAD is left out on purpose: fmt_unit_encode filters it by hostinfo and sends no
// placeholder for it. sys_enc_format_list, which treats it like a read, adds it to its own test.
bool fmt_read_verb(int cmdid)
{
    return cmdid == CMDID_ADD || cmdid == CMDID_REMOVE || cmdid == CMDID_GET || cmdid == CMDID_READ;
}

void fmt_placeholder(const ClientCmdData_t *r, const char *text)
{
    // The range test on cid has to come before the shift below, which would be undefined for a
    // negative or too large client number.
    if (r == nullptr || text == nullptr || r->cid < 0 || r->cid >= CDMB_CLIENTS)
        return;
    static char line[CMD_ARG_SIZE + 64];
    // The line is the client's own argument text followed directly by the placeholder, so text has
    // to bring any separator it needs. The extra 64 bytes of the buffer are for that text.
    snprintf(line, sizeof line, "%s%s", r->arg, text);
    queue_client_line(1u << r->cid, line, "\r\n");
}

void fmt_attach(CmdData **list, CmdData *sub)
{
    // Ownership of sub passes to this function in either case: it is linked to the end of the
    // list, or freed when there is no list to take it.
    if (list == nullptr) {
        cmddata_free(&sub);
        return;
    }
    // Walking the address of the link, and not the node, lets an empty list and a filled one be
    // handled by the same assignment.
    CmdData **end = list;
    while (*end != nullptr)
        end = &(*end)->next;
    *end = sub;
}

int fmt_leaf(const FmtLeafCall &c, CmdData **list)
{
    // Runs one leaf codec on a request of its own and adds at most one message to the list. The
    // result is -1 when the leaf fails or yields nothing, otherwise the leaf's own return code.
    // The caller's list is untouched on failure.
    if (c.request == nullptr || c.leaf == nullptr)
        return -1;
    // This row stands in for a tree row, giving the leaf its command bytes through cmdargp. It
    // lives on the stack, so the leaf must not keep the pointer after it returns.
    CmdString_t row;
    memset(&row, 0, sizeof row);
    row.cmd1 = c.cmd1;
    row.cmd2 = c.cmd2;
    row.scvindex = -1;
    // The derived request is static and reused, so it is wiped on each call; otherwise aid, ea or
    // vqe_sendcm of an earlier target would show through.
    static ClientCmdData_t d;
    memset(&d, 0, sizeof d);
    d.cmdargp = &row;
    d.cmdid = c.cmdid;
    d.cid = c.request->cid;
    // The leaf finds the unit's slot in num_arg1, not the number from the row's name. The caller's
    // request keeps its own num_arg1.
    d.num_arg1 = static_cast<uint16_t>(c.unit);
    d.sendhostinfo = c.request->sendhostinfo;
    d.hostinfo = c.hostinfo;
    // Each target needs its own address fields: enc_videoformat copies aid into a panel message
    // and ea into a switcher message. Any target other than the panel and the switcher is handled
    // as an effects processor.
    switch (c.target) {
    case FMT_PANEL:
        d.pid = 4;
        d.aid = FMT_PNL_AID;
        break;
    case FMT_SWITCHER:
        d.pid = 3;
        d.ea = FMT_SWR_EA;
        break;
    default:
        d.pid = 8;
        d.vqe_sendcm = c.request->vqe_sendcm;
        break;
    }
    ifd_strncpy(d.value, c.value != nullptr ? c.value : "", sizeof d.value);
    // The leaf builds into a private list first, so a failed or surplus message can be dropped
    // without touching what the caller has collected.
    CmdData *sub = nullptr;
    int rc = c.leaf(&d, &sub);
    if (rc < 0 || sub == nullptr) {
        cmddata_free(&sub);
        return -1;
    }
    // One message per unit: the host the row chose, whatever fan-out the
    // leaf applied.
    CmdData *rest = sub->next;
    // The link is cut before the rest is freed; otherwise the kept message would still point at
    // released nodes.
    sub->next = nullptr;
    cmddata_free(&rest);
    if (sub->length == 0) {
        cmddata_free(&sub);
        return -1;
    }
    // The host byte is set again after the leaf has run, so a leaf that chose another switcher
    // cannot redirect the message. The data here has no length prefix, so the position is used
    // without the 2 that the decoders add for stored frames.
    if (c.target == FMT_SWITCHER)
        sub->data[KTR_POS_HOST] = static_cast<uint8_t>(c.unit);
    fmt_attach(list, sub);
    return rc;
}

// The candidates of a row, in order: the panel; switcher 1, then switcher
// 2 under the second-switcher rule; effects processors 1 and 2, then 3 and
// 4 under the second-pair rule. Each with its slot number and host.
int fmt_candidates(int target, const ConnInfo *ci, FmtUnit *out)
{
    // The out array must hold four entries, the most a row can have. Units with an id of 0 are
    // still listed, so the caller has to test the id before using an entry. In ci->names, index 0
    // is the panel, 1 and 2 the switchers, and 3 to 6 the effects processors.
    int n = 0;
    if (ci == nullptr)
        return 0;
    if (target == FMT_PANEL) {
        out[n++] = FmtUnit{0, HOST_PANEL, ci->conn_id, ci->names[0]};
    } else if (target == FMT_SWITCHER) {
        out[n++] = FmtUnit{1, HOST_SWR1, ci->swr1, ci->names[1]};
        if (fmt_second_switcher())
            out[n++] = FmtUnit{2, HOST_SWR2, ci->swr2, ci->names[2]};
    } else {
        out[n++] = FmtUnit{1, HOST_VQE1, ci->vqe1, ci->names[3]};
        out[n++] = FmtUnit{2, HOST_VQE2, ci->vqe2, ci->names[4]};
        if (fmt_second_pair()) {
            out[n++] = FmtUnit{3, HOST_VQE3, ci->vqe3, ci->names[5]};
            out[n++] = FmtUnit{4, HOST_VQE4, ci->vqe4, ci->names[6]};
        }
    }
    return n;
}

namespace {

// Indexed directly by the target value, so the order here must follow FMT_PANEL, FMT_SWITCHER and
// FMT_VQE.
const char *const UnitPrefix[] = {"PNL%d", "SWR%d", "VQE%d"};

// The hostinfo of the initial read that reads a candidate.
uint16_t initread_hostinfo(int target, int slot)
{
    // Switcher slots 1 and 2 give 0x10 and 0x20. Effects processor slots give one bit each from
    // the lowest up: slot 1 gives 0x01 and slot 3 gives 1 << 2, or 0x04. The panel's 0 is not
    // compared with anything.
    if (target == FMT_SWITCHER)
        return static_cast<uint16_t>(slot == 1 ? 0x10 : 0x20);
    if (target == FMT_VQE)
        return static_cast<uint16_t>(1u << (slot - 1));
    return 0;
}

} // namespace

// Shared encoder of the per-unit rows. The result for a unit that is not present depends on the
// verb: a read fails with -1, a write returns 0 and adds no message, and an initial read returns 0
// for switchers and effects processors but -1 for the panel.
int fmt_unit_encode(const FmtUnitRow &row, ClientCmdData_t *r, CmdData **list)
{
    Log_Output(0, row.module, "%s: ENTER", row.name);
    if (r == nullptr || list == nullptr)
        return -1;
    const ConnInfo *ci = fmt_connection(row.name, row.module);
    if (ci == nullptr)
        return -1;
    // A num_arg1 of 0x32, for example, leaves 2, which in a switcher row makes the name "SWR2" to
    // look for.
    int number = r->num_arg1 & 0x0F;
    char unit[32];
    snprintf(unit, sizeof unit, UnitPrefix[row.target], number);
    FmtUnit cand[4];
    int n = fmt_candidates(row.target, ci, cand);
    // Matching goes by the name in the connection record, not by slot. If the first switcher is
    // recorded as "SWR2", the row for number 2 matches slot 1, and the message is addressed to
    // slot 1. The id test keeps out units that are not connected, whatever their name field holds.
    auto matches = [&](const FmtUnit &u) { return u.id != 0 && strcmp(u.name, unit) == 0; };
    int cmdid = r->cmdid;
    FmtLeafCall call{};
    call.request = r;
    call.leaf = row.leaf;
    call.target = row.target;
    call.cmd1 = row.cmd1;
    call.cmd2 = row.cmd2;
    int result = -1;
    if (fmt_read_verb(cmdid)) {
        // The decoder side, dec_unit_format, takes the number of an effects processor from
        // num_arg2, while it takes a switcher's from num_arg1. That is why just this target has
        // the number stored here.
        if (row.target == FMT_VQE)
            r->num_arg2 = static_cast<uint16_t>(number);
        for (int i = 0; i < n; i++) {
            if (!matches(cand[i]))
                continue;
            call.unit = cand[i].slot;
            call.cmdid = cmdid;
            call.hostinfo = r->hostinfo;
            call.value = r->value;
            if (fmt_leaf(call, list) < 0)
                return -1;
            // The placeholder follows a successful leaf, so a client gets no waiting line for a
            // read that was not built.
            fmt_placeholder(r, row.placeholder);
            result = 0;
        }
    } else if (cmdid == CMDID_PUT || cmdid == CMDID_SET) {
        static char value[CMD_VALUE_SIZE + 8];
        // A format value is split and joined again, so whatever mix of separators came in, the
        // leaf receives "rate, line". A missing line leaves the second half empty for
        // sys_format_item to judge. The 8 spare bytes leave room for the joining text.
        if (row.format_value) {
            static char copy[CMD_VALUE_SIZE];
            ifd_strncpy(copy, r->value, sizeof copy);
            char *line = nullptr;
            word_abstraction(", ", copy, &line);
            snprintf(value, sizeof value, "%s, %s", copy, line != nullptr ? line : "");
        } else {
            snprintf(value, sizeof value, "%.255s", r->value);
        }
        result = 0;
        for (int i = 0; i < n; i++) {
            if (!matches(cand[i]))
                continue;
            call.unit = cand[i].slot;
            // CMDID_SET is also passed on as CMDID_PUT, so the leaf sees one kind of write.
            call.cmdid = CMDID_PUT;
            call.hostinfo = r->hostinfo;
            call.value = value;
            if (fmt_leaf(call, list) < 0) {
                Log_Output(3, row.module, "%s: illegal value [%.64s] for [%s].", row.name, r->value, unit);
                return -1;
            }
        }
    } else if (cmdid == CMDID_INITREAD) {
        // An initial read comes with a hostinfo for one unit, and the row answers just for that
        // one. If "SWR2" sits in slot 2, hostinfo 0x20 builds a message, while 0x10 is skipped and
        // still returns 0.
        result = 0;
        // Tells a panel row whose name is not this panel's, which fails below, from one that was
        // found.
        bool named = false;
        for (int i = 0; i < n; i++) {
            if (!matches(cand[i]))
                continue;
            named = true;
            uint16_t want = initread_hostinfo(row.target, cand[i].slot);
            if (row.target != FMT_PANEL && r->hostinfo != want)
                continue;
            if (row.target == FMT_VQE)
                r->num_arg2 = static_cast<uint16_t>(number);
            call.unit = cand[i].slot;
            call.cmdid = CMDID_INITREAD;
            call.hostinfo = row.target == FMT_PANEL ? r->hostinfo : want;
            call.value = r->value;
            if (fmt_leaf(call, list) < 0)
                return -1;
        }
        if (row.target == FMT_PANEL && !named)
            result = -1;
    } else {
        Log_Output(verb_refusal_level(cmdid), row.module, "%s: not supported command, cmdid [%d].", row.name, cmdid);
        return -1;
    }
    // Also reached by a read that matched no unit, so the EXIT line is logged just for a result of
    // 0.
    ktr_log_cmddata(row.name, *list);
    if (result == 0)
        Log_Output(0, row.module, "%s: EXIT", row.name);
    return result;
}

FmtLeafCall fmt_call_for(ClientCmdData_t *r, int target, int unit, int cmdid, uint16_t hostinfo, const char *value)
{
    // The leaf and both command fields are left zero. The caller must at least set the leaf,
    // because fmt_leaf refuses a call without one.
    FmtLeafCall c{};
    c.request = r;
    c.target = target;
    c.unit = unit;
    c.cmdid = cmdid;
    c.hostinfo = hostinfo;
    c.value = value;
    return c;
}

int fmt_frame_at(const Clientdmb *block, int at, int min)
{
    // A stored frame is a two-byte big-endian length followed by that many bytes. The result
    // counts the prefix too: length bytes 00 0A give 12, which is also the distance to the next
    // frame. min does not count the prefix. The prefix must lie inside the block before it is
    // read, and 0 means no complete frame here.
    if (at + 2 > block->length)
        return 0;
    int framelen = (block->cmd_array[at] << 8) | block->cmd_array[at + 1];
    if (framelen < min || at + 2 + framelen > block->length)
        return 0;
    return framelen + 2;
}

int fmt_first_message(Clientdmb *block, const uint8_t **message, int *length)
{
    if (block == nullptr)
        return -1;
    // A minimum of 4 lets callers read the host and class bytes behind the prefix without a
    // further check. The returned pointer leads into the block itself, so it is good just as long
    // as the block is unchanged, and the returned length includes the prefix.
    int framed = fmt_frame_at(block, 0, 4);
    if (framed == 0)
        return -1;
    *message = block->cmd_array;
    *length = framed;
    return 0;
}

int fmt_expected_host(int target, const ConnInfo *ci, int number)
{
    // Finds the host byte that an answer from the named unit must carry, or -1 if no connected
    // unit has that name. It is the decoding counterpart of the name match in fmt_unit_encode, but
    // does not look at the dual modes. ci must not be null, and the panel is not a valid target.
    char unit[32];
    snprintf(unit, sizeof unit, UnitPrefix[target], number);
    if (target == FMT_SWITCHER) {
        if (ci->swr1 != 0 && strcmp(ci->names[1], unit) == 0)
            return HOST_SWR1;
        if (ci->swr2 != 0 && strcmp(ci->names[2], unit) == 0)
            return HOST_SWR2;
        return -1;
    }
    const int32_t ids[4] = {ci->vqe1, ci->vqe2, ci->vqe3, ci->vqe4};
    // Slot k uses names[3 + k] and HOST_VQE1 + k, so the host codes of the four effects processors
    // must be consecutive.
    for (int k = 0; k < 4; k++)
        if (ids[k] != 0 && strcmp(ci->names[3 + k], unit) == 0)
            return HOST_VQE1 + k;
    return -1;
}

// ---- leaf codecs of the video format ------------------------------------------------

namespace {

// LEAF_ASSIGN is kept apart from LEAF_WRITE because it sets the write bit but carries no format
// item.
enum { LEAF_READ, LEAF_WRITE, LEAF_ASSIGN, LEAF_REFUSED };

int leaf_verb(int cmdid)
{
    switch (cmdid) {
    case CMDID_ADD:
    case CMDID_REMOVE:
    case CMDID_GET:
    case CMDID_READ:
    case CMDID_INITREAD:
        return LEAF_READ;
    case CMDID_PUT:
    case CMDID_SET:
        return LEAF_WRITE;
    case CMDID_ASSIGN:
        return LEAF_ASSIGN;
    default:
        return LEAF_REFUSED;
    }
}

// Builds one video-format message of target; pos_cmd1: where the write
// bit goes (the panel's command id high byte).
int enc_videoformat(const char *who, int target, ClientCmdData_t *r, CmdData **list)
{
    Log_Output(0, LOGMOD_ES_FORMAT, "%s: ENTER", who);
    if (r == nullptr || list == nullptr || r->cmdargp == nullptr)
        return -1;
    int verb = leaf_verb(r->cmdid);
    if (verb == LEAF_REFUSED) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_ES_FORMAT, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    uint8_t item[3] = {};
    // The value is parsed before anything is built, so an unknown format leaves the list as it
    // was. Reads and assigns skip this and ignore the value.
    if (verb == LEAF_WRITE && sys_format_item(who, LOGMOD_ES_FORMAT, r->value, item) != 0)
        return -1;
    uint8_t msg[16] = {};
    int len = 0;
    int write_at = 0;
    uint8_t write_bit = 0x80;
    if (target == FMT_PANEL) {
        msg[0] = HOST_PANEL;
        msg[1] = CLASS_PANEL;
        // The length field counts what follows it: 4 for the two 16-bit fields aid and command,
        // out of 8 bytes in all. A write raises it to 7 and the message to 11 bytes.
        put_be16(msg + 2, 4);
        put_be16(msg + 4, r->aid);
        put_be16(msg + 6, r->cmdargp->cmd1);
        len = 8;
        write_at = PNL_POS_CMD;
    } else if (target == FMT_SWITCHER) {
        msg[0] = static_cast<uint8_t>(r->num_arg1 & 0xFF);
        msg[1] = CLASS_SWR;
        // The 3 counts ea and the two command bytes. A write makes it 6 and the whole message 9
        // bytes.
        msg[2] = 3;
        msg[3] = r->ea;
        msg[4] = static_cast<uint8_t>(r->cmdargp->cmd1);
        msg[5] = static_cast<uint8_t>(r->cmdargp->cmd2);
        len = 6;
        write_at = KTR_POS_CMD1;
    } else {
        // Unlike the switcher branch, where the slot goes out as the host byte, slots 1 to 4 are
        // moved up by 2 here, so slot 3 is sent as host 5. The check keeps any other number from
        // turning into a different unit's host.
        if (r->num_arg1 < 1 || r->num_arg1 > 4) {
            Log_Output(3, LOGMOD_ES_FORMAT, "%s: illegal unit [%d].", who, r->num_arg1);
            return -1;
        }
        msg[0] = static_cast<uint8_t>(r->num_arg1 + 2);
        msg[1] = CLASS_VQE;
        // The 4 counts the fixed byte after it, cmd1 and the two bytes of cmd2. With the item it
        // becomes 7.
        msg[2] = 4;
        msg[3] = 0x01;
        msg[4] = static_cast<uint8_t>(r->cmdargp->cmd1);
        put_be16(msg + 5, r->cmdargp->cmd2);
        len = 7;
        write_at = VQE_POS_CMD1;
    }
    if (verb == LEAF_WRITE) {
        memcpy(msg + len, item, 3);
        len += 3;
        // The length field is 16 bits wide in a panel message but a single byte in the other two,
        // so it has to be raised in different ways.
        if (target == FMT_PANEL)
            put_be16(msg + 2, 7);
        else
            msg[2] = static_cast<uint8_t>(msg[2] + 3);
    }
    // The write bit is set on the finished command byte. Without it, a message carrying an item
    // would still have the command of a read.
    if (verb == LEAF_WRITE || verb == LEAF_ASSIGN)
        msg[write_at] |= write_bit;
    if (cmddata_append(list, msg, len) == nullptr)
        return -1;
    ktr_log_cmddata(who, *list);
    Log_Output(0, LOGMOD_ES_FORMAT, "%s: EXIT", who);
    return 0;
}

// The three mirror readers: the answer to a stored query, its flags and
// where its item starts; -1 when the query cannot be read back.
struct MirrorRead {
    uint8_t query[PNL_QUERY_SIZE];
    uint8_t answer[PNL_QUERY_SIZE];
    int flags;
    int at;
};
// One shared result for all three targets: read_item fills it, then dec_videoformat and
// lower_needsend use it. It is valid until the next read_item, so no other decode may come between
// these steps.
MirrorRead Mr;

int read_item(const char *who, int target, int length, const uint8_t *message, ClientReqDataQueue_t *sub)
{
    // Each target has its own packer to turn the stored message into a mirror query, and its own
    // offset for the item. For the switcher the item starts at KTR_POS_INDEX. Just the switcher's
    // packer takes the queue entry.
    memset(&Mr, 0, sizeof Mr);
    int rc = -1;
    const char *packer = "";
    if (target == FMT_PANEL) {
        packer = "pnl_dec_pack_pnlcommand";
        rc = pnl_dec_pack_pnlcommand(length, message, Mr.query);
        Mr.at = PNL_POS_DATA;
    } else if (target == FMT_SWITCHER) {
        packer = "ktr_dec_pack_ktrcommand";
        rc = ktr_dec_pack_ktrcommand(length, message, Mr.query, sub);
        Mr.at = KTR_POS_INDEX;
    } else {
        packer = "vqe_dec_pack_vqecommand";
        rc = vqe_dec_pack_vqecommand(length, message, Mr.query);
        Mr.at = VQE_POS_DATA;
    }
    if (rc != 0) {
        Log_Output(3, LOGMOD_ES_FORMAT, "%s: %s returns -1, EXIT", who, packer);
        return -1;
    }
    // The read is done in a copy, which receives the item, so that the query stays as packed for
    // lower_needsend to use afterwards.
    memcpy(Mr.answer, Mr.query, sizeof Mr.answer);
    if (target == FMT_PANEL)
        Mr.flags = panel_bridgefunc_bufaccess(RD_DATA, Mr.answer);
    else if (target == FMT_SWITCHER)
        Mr.flags = ktr_bridgefunc_bufaccess(RD_DATA, Mr.answer);
    else
        Mr.flags = vqe_bridgefunc_bufaccess(RD_DATA, Mr.answer);
    // Negative flags mean that the mirror holds nothing for this query. Otherwise the value is a
    // set of bits, of which dec_videoformat tests MIF_NEEDSEND.
    if (Mr.flags < 0) {
        Log_Output(3, LOGMOD_ES_FORMAT, "%s: no mirror item, EXIT", who);
        return -1;
    }
    return 0;
}

// Needs a successful read_item for the same target just before it, since it works on the query
// left in Mr.
void lower_needsend(int target)
{
    if (target == FMT_PANEL)
        panel_bridgefunc_bufaccess(SUB_SENDCOUNT, Mr.query);
    else if (target == FMT_SWITCHER)
        ktr_bridgefunc_bufaccess(SUB_SENDCOUNT, Mr.query);
    else
        vqe_bridgefunc_bufaccess(SUB_SENDCOUNT, Mr.query);
}

// Item to text; 1 with the text, 0 unchanged (empty text), -1 unreadable.
int dec_videoformat(const char *who, int target, int length, const uint8_t *message, ClientReqDataQueue_t *sub,
                    char *text, int size, bool lower)
{
    Log_Output(0, LOGMOD_ES_FORMAT, "%s: ENTER", who);
    if (text == nullptr || size < 1)
        return -1;
    // Cleared before any test that can fail, so the text is empty after both -1 and 0.
    text[0] = '\0';
    if (message == nullptr || read_item(who, target, length, message, sub) != 0)
        return -1;
    // An item not marked for sending counts as unchanged and gives no text. TallyMode overrides
    // this and has the value reported each time.
    if ((Mr.flags & MIF_NEEDSEND) == 0 && !TallyMode) {
        Log_Output(0, LOGMOD_ES_FORMAT, "%s: no need to update value.", who);
        return 0;
    }
    const uint8_t *item = Mr.answer + Mr.at;
    sys_format_text(item[0], item[1], item[2], text, static_cast<size_t>(size));
    // The three public decoders pass true and so lower the send count once they have used the
    // item. dec_unit_format passes false and leaves the count as it is.
    if (lower)
        lower_needsend(target);
    Log_Output(0, LOGMOD_ES_FORMAT, "%s: EXIT with [%s].", who, text);
    return 1;
}

} // namespace

// The signature is that of FmtLeafCall's leaf, so both the row descriptions and format_call can
// point at these three encoders. The name passed along is used for logging.
int pnl_enc_setup_videoformat(ClientCmdData_t *r, CmdData **list)
{
    return enc_videoformat("pnl_enc_setup_videoformat", FMT_PANEL, r, list);
}

int ktr_enc_setup_videoformat(ClientCmdData_t *r, CmdData **list)
{
    return enc_videoformat("ktr_enc_setup_videoformat", FMT_SWITCHER, r, list);
}

int vqe_enc_setup_videoformat(ClientCmdData_t *r, CmdData **list)
{
    return enc_videoformat("vqe_enc_setup_videoformat", FMT_VQE, r, list);
}

// An unchanged item and a new text both return 0 here, so callers must look for an empty text to
// tell them apart. The same holds for the two decoders below.
int pnl_dec_setup_videoformat(int length, const uint8_t *message, char *text, int size)
{
    return dec_videoformat("pnl_dec_setup_videoformat", FMT_PANEL, length, message, nullptr, text, size, true) < 0
               ? -1
               : 0;
}

int ktr_dec_setup_videoformat(int length, const uint8_t *message, char *text, ClientReqDataQueue_t *sub, int size)
{
    return dec_videoformat("ktr_dec_setup_videoformat", FMT_SWITCHER, length, message, sub, text, size, true) < 0
               ? -1
               : 0;
}

int vqe_dec_setup_videoformat(int length, const uint8_t *message, char *text, int size)
{
    return dec_videoformat("vqe_dec_setup_videoformat", FMT_VQE, length, message, nullptr, text, size, true) < 0
               ? -1
               : 0;
}

// ---- rows of Video Format --------------------------------------------------------------

namespace {

// The placeholder "--,--" has the "rate,line" shape of sys_format_text, so a client can split it
// like a real answer. The final true makes fmt_unit_encode normalise the written value.
const FmtUnitRow PanelFormat{"sys_enc_format_panel_format", LOGMOD_ES_FORMAT, FMT_PANEL, FMT_PNL_CMD_VIDEOFORMAT, 0,
                             pnl_enc_setup_videoformat, "--,--", true};
const FmtUnitRow SwitcherFormat{"sys_enc_format_switcher_format", LOGMOD_ES_FORMAT, FMT_SWITCHER, FMT_SWR_CMD1,
                                FMT_SWR_CMD2_VIDEOFORMAT, ktr_enc_setup_videoformat, "--,--", true};
// cmd1 is 0x00 here, so the command byte is 0x80 on a write and cmd2 alone names the video format.
const FmtUnitRow VqeFormat{"sys_enc_format_vqe_format", LOGMOD_ES_FORMAT, FMT_VQE, 0x00, FMT_VQE_CMD2_VIDEOFORMAT,
                           vqe_enc_setup_videoformat, "--,--", true};

} // namespace

int sys_enc_format_panel_format(ClientCmdData_t *r, CmdData **list) { return fmt_unit_encode(PanelFormat, r, list); }
int sys_enc_format_switcher_format(ClientCmdData_t *r, CmdData **list)
{
    return fmt_unit_encode(SwitcherFormat, r, list);
}
int sys_enc_format_vqe_format(ClientCmdData_t *r, CmdData **list) { return fmt_unit_encode(VqeFormat, r, list); }

// Returns 0 with a text in value, 1 when there is nothing to report, and -1 on an error.
// dec_unit_format below follows the same scheme.
int sys_dec_format_panel_format(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    static const char who[] = "sys_dec_format_panel_format";
    Log_Output(0, LOGMOD_ES_FORMAT, "%s: ENTER", who);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    // The record is required but not otherwise used: the panel's answer is checked by class, not
    // by name or host.
    if (fmt_connection(who, LOGMOD_ES_FORMAT) == nullptr)
        return -1;
    const uint8_t *m = nullptr;
    int length = 0;
    if (fmt_first_message(block, &m, &length) != 0)
        return -1;
    // The 2 skips the length prefix of the stored frame; the position constants count from the
    // host byte.
    if (m[2 + PNL_POS_CLASS] != CLASS_PANEL) {
        Log_Output(3, LOGMOD_ES_FORMAT, "%s: not with PID_PANEL.", who);
        return 1;
    }
    char text[64];
    if (pnl_dec_setup_videoformat(length, m, text, sizeof text) != 0)
        return -1;
    if (text[0] == '\0')
        return 1;
    snprintf(value, static_cast<size_t>(size), "%s", text);
    return 0;
}

namespace {

// The format decoder of one switcher (num_arg1) or effects processor
// (num_arg2): the first stored message, when it is the expected unit's
// video format, read into value.
int dec_unit_format(const char *who, int target, Clientdmb *block, ClientReqDataQueue_t *entry, char *value,
                    int size)
{
    Log_Output(0, LOGMOD_ES_FORMAT, "%s: ENTER", who);
    if (value == nullptr || size < 1 || entry == nullptr)
        return -1;
    value[0] = '\0';
    const ConnInfo *ci = fmt_connection(who, LOGMOD_ES_FORMAT);
    if (ci == nullptr)
        return -1;
    bool swr = target == FMT_SWITCHER;
    // The number is masked as in fmt_unit_encode, so both sides arrive at the same unit name.
    int host = fmt_expected_host(target, ci, (swr ? entry->num_arg1 : entry->num_arg2) & 0x0F);
    if (host < 0)
        return -1;
    const uint8_t *m = nullptr;
    int length = 0;
    if (fmt_first_message(block, &m, &length) != 0)
        return -1;
    int host_pos = swr ? static_cast<int>(KTR_POS_HOST) : static_cast<int>(VQE_POS_HOST);
    int class_pos = swr ? static_cast<int>(KTR_POS_CLASS) : static_cast<int>(VQE_POS_CLASS);
    int cls = swr ? static_cast<int>(CLASS_SWR) : static_cast<int>(CLASS_VQE);
    // A frame from another unit is no error: it returns 1 without a log line, and value stays
    // empty.
    if (m[2 + host_pos] != host)
        return 1;
    if (m[2 + class_pos] != cls) {
        Log_Output(3, LOGMOD_ES_FORMAT, "%s: not with %s.", who, swr ? "PID_KTR" : "PID_VQEV2");
        return 1;
    }
    // The length is tested before the command is read, because fmt_first_message guarantees just
    // four bytes after the prefix, fewer than the command position may need.
    bool format = swr ? length >= 2 + KTR_POS_CMD2 + 1 && m[2 + KTR_POS_CMD2] == FMT_SWR_CMD2_VIDEOFORMAT
                      : length >= 2 + VQE_POS_DATA && get_be16(m + 2 + VQE_POS_CMD2) == FMT_VQE_CMD2_VIDEOFORMAT;
    if (!format) {
        Log_Output(3, LOGMOD_ES_FORMAT, "%s: not with %s.", who,
                   swr ? "CMD2_VideoFormat" : "ENC_SC_VideoFormat");
        return 1;
    }
    char text[64];
    int rc = dec_videoformat(who, target, length, m, entry, text, sizeof text, false);
    if (rc < 0)
        return -1;
    if (rc == 0)
        return 1;
    snprintf(value, static_cast<size_t>(size), "%s", text);
    return 0;
}

} // namespace

int sys_dec_format_switcher_format(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_unit_format("sys_dec_format_switcher_format", FMT_SWITCHER, block, entry, value, size);
}

int sys_dec_format_vqe_format(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_unit_format("sys_dec_format_vqe_format", FMT_VQE, block, entry, value, size);
}

// ---- the format list ---------------------------------------------------------------------

namespace {

// The units of the list in the order of its reads: the panel, switcher 1,
// effects processors 1 and 2, then (in a dual mode) switcher 2 and
// effects processors 3 and 4.
struct ListUnit {
    // target selects the codec and u holds slot, host, id and name. The slot alone is not enough,
    // since switcher 1 and effects processor 1 share the number.
    int target;
    FmtUnit u;
};

// Absent units are left out here, so callers need no id test, unlike with fmt_candidates. The out
// array needs seven entries: one panel, two switchers and four effects processors.
int list_units(const ConnInfo *ci, ListUnit *out)
{
    int n = 0;
    if (ci->conn_id != 0)
        out[n++] = {FMT_PANEL, FmtUnit{0, HOST_PANEL, ci->conn_id, ci->names[0]}};
    if (ci->swr1 != 0)
        out[n++] = {FMT_SWITCHER, FmtUnit{1, HOST_SWR1, ci->swr1, ci->names[1]}};
    if (ci->vqe1 != 0)
        out[n++] = {FMT_VQE, FmtUnit{1, HOST_VQE1, ci->vqe1, ci->names[3]}};
    if (ci->vqe2 != 0)
        out[n++] = {FMT_VQE, FmtUnit{2, HOST_VQE2, ci->vqe2, ci->names[4]}};
    // The outer test holds whenever one of the inner ones does; the inner ones decide which units
    // are added. With just the effects processors' dual mode on, units 3 and 4 are listed but
    // switcher 2 is not.
    if (is_pnl_dualsimulmode() || is_swr_dualprocmode() || is_vqe_dualprocmode()) {
        if (fmt_second_switcher() && ci->swr2 != 0)
            out[n++] = {FMT_SWITCHER, FmtUnit{2, HOST_SWR2, ci->swr2, ci->names[2]}};
        if (fmt_second_pair()) {
            if (ci->vqe3 != 0)
                out[n++] = {FMT_VQE, FmtUnit{3, HOST_VQE3, ci->vqe3, ci->names[5]}};
            if (ci->vqe4 != 0)
                out[n++] = {FMT_VQE, FmtUnit{4, HOST_VQE4, ci->vqe4, ci->names[6]}};
        }
    }
    return n;
}

// The command fields that a target does not use stay zero from fmt_call_for: cmd2 for the panel
// and cmd1 for effects processors.
FmtLeafCall format_call(ClientCmdData_t *r, int target, int slot, int cmdid, const char *value)
{
    FmtLeafCall c = fmt_call_for(r, target, slot, cmdid, r->hostinfo, value);
    if (target == FMT_PANEL) {
        c.leaf = pnl_enc_setup_videoformat;
        c.cmd1 = FMT_PNL_CMD_VIDEOFORMAT;
    } else if (target == FMT_SWITCHER) {
        c.leaf = ktr_enc_setup_videoformat;
        c.cmd1 = FMT_SWR_CMD1;
        c.cmd2 = FMT_SWR_CMD2_VIDEOFORMAT;
    } else {
        c.leaf = vqe_enc_setup_videoformat;
        c.cmd2 = FMT_VQE_CMD2_VIDEOFORMAT;
    }
    return c;
}

// There is no panel form: a panel target would fall into the effects processor branch, so callers
// must leave the panel out.
FmtLeafCall reference_call(ClientCmdData_t *r, int target, int slot, int cmdid, const char *value)
{
    FmtLeafCall c = fmt_call_for(r, target, slot, cmdid, r->hostinfo, value);
    if (target == FMT_SWITCHER) {
        c.leaf = ktr_enc_byte_std;
        c.cmd1 = FMT_SWR_CMD1;
        c.cmd2 = FMT_SWR_CMD2_REFERENCE;
    } else {
        c.leaf = vqe_enc_byte_setup;
        c.cmd2 = FMT_VQE_CMD2_REFERENCE;
    }
    return c;
}

} // namespace

int sys_enc_format_list(ClientCmdData_t *r, CmdData **list)
{
    static const char who[] = "sys_enc_format_list";
    Log_Output(0, LOGMOD_ES_FORMAT, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    const ConnInfo *ci = fmt_connection(who, LOGMOD_ES_FORMAT);
    if (ci == nullptr)
        return -1;
    ListUnit units[7];
    int n = list_units(ci, units);
    int cmdid = r->cmdid;
    if (fmt_read_verb(cmdid) || cmdid == CMDID_INITREAD) {
        int result = 0;
        for (int i = 0; i < n; i++) {
            const ListUnit &u = units[i];
            // For each unit the video format goes first and the reference directly after it.
            // sys_dec_format_list depends on this order, as it looks for the reference in the
            // frame that follows a format.
            if (fmt_leaf(format_call(r, u.target, u.u.slot, cmdid, r->value), list) < 0)
                return -1;
            if (u.target != FMT_PANEL)
                result = fmt_leaf(reference_call(r, u.target, u.u.slot, cmdid, r->value), list) < 0 ? -1 : 0;
            char text[64];
            // The four dashes stand for rate, line, aspect and reference, the same columns as in
            // the lines of sys_dec_format_list.
            snprintf(text, sizeof text, "%s,--,--,--,--", u.u.name);
            fmt_placeholder(r, text);
        }
        ktr_log_cmddata(who, *list);
        Log_Output(0, LOGMOD_ES_FORMAT, "%s: EXIT", who);
        return result;
    }
    if (cmdid != CMDID_PUT && cmdid != CMDID_SET) {
        Log_Output(verb_refusal_level(cmdid), LOGMOD_ES_FORMAT, "%s: not supported command, cmdid [%d].", who, cmdid);
        return -1;
    }
    // unit, rate, line, aspect (not used here), reference
    static char copy[CMD_VALUE_SIZE];
    ifd_strncpy(copy, r->value, sizeof copy);
    char *fields[4] = {};
    char *p = copy;
    // Cuts off four words and leaves p at the fifth. When the words run out, p stays on the
    // terminator, so the remaining fields are empty strings and can be compared without a null
    // test.
    for (char *&f : fields) {
        f = p;
        char *next = nullptr;
        word_abstraction(", ", p, &next);
        p = next != nullptr ? next : p + strlen(p);
    }
    const char *reference = p;
    const char *fourth = fields[3];
    // Allows the aspect to be omitted. In "SWR1, 25/50, 1080i, 16:9, BB" the fourth word is the
    // aspect and the reference is the fifth. In "SWR1, 25/50, 1080i, BB" the fourth word is itself
    // a reference name and is taken as such.
    if (strcmp(fourth, "BB") == 0 || strcmp(fourth, "Tri Sync") == 0 || strcmp(fourth, "Tri-Sync") == 0)
        reference = fourth;
    char format[CMD_VALUE_SIZE + 8];
    snprintf(format, sizeof format, "%s, %s", fields[1], fields[2]);
    for (int i = 0; i < n; i++) {
        const ListUnit &u = units[i];
        // The name must match in full. If no listed unit has it, nothing is added and the result
        // is still 0.
        if (strcmp(u.u.name, fields[0]) != 0)
            continue;
        // On a write the reference is built before the format, so an illegal reference ends the
        // call before this unit's format is added. The panel has no reference and skips this step.
        if (u.target != FMT_PANEL && fmt_leaf(reference_call(r, u.target, u.u.slot, CMDID_PUT, reference), list) < 0) {
            Log_Output(3, LOGMOD_ES_FORMAT, "%s: illegal reference [%.64s].", who, reference);
            return -1;
        }
        if (fmt_leaf(format_call(r, u.target, u.u.slot, CMDID_PUT, format), list) < 0)
            return -1;
    }
    ktr_log_cmddata(who, *list);
    Log_Output(0, LOGMOD_ES_FORMAT, "%s: EXIT", who);
    return 0;
}

int sys_dec_format_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char who[] = "sys_dec_format_list";
    Log_Output(0, LOGMOD_ES_FORMAT, "%s: ENTER", who);
    if (value == nullptr || size < 2)
        return -1;
    value[0] = '\0';
    const ConnInfo *ci = fmt_connection(who, LOGMOD_ES_FORMAT);
    if (ci == nullptr || block == nullptr || entry == nullptr)
        return -1;
    int sent = 0;
    int pos = 0;
    // Where the stored message at pos lies: its framed length, or 0.
    auto frame_at = [&](int at) -> int { return fmt_frame_at(block, at, 4); };
    // Walks the frames one after another and stops at the first position without a complete one.
    // Every accepted frame is at least 6 bytes long with its prefix, so pos always moves on and
    // the loop ends.
    while (true) {
        int length = frame_at(pos);
        if (length == 0)
            break;
        const uint8_t *m = block->cmd_array + pos;
        uint8_t host = m[2];
        uint8_t cls = m[3];
        char text[64];
        char line[160];
        line[0] = '\0';
        // Grows by the following frame when that one is used as the reference, so a format and its
        // reference make one line and are passed over together.
        int consumed = length;
        if (cls == CLASS_PANEL) {
            // The panel's name comes from its own host id, not from the frame. Its aspect and
            // reference columns stay empty, as in "PNL1,25/50,1080i,,".
            if (pnl_dec_setup_videoformat(length, m, text, sizeof text) == 0 && text[0] != '\0')
                snprintf(line, sizeof line, "%s%u,%s,%s,%s", "PNL", static_cast<unsigned>(pnl_read_myhostid()), text,
                         "", "");
        } else if (cls == CLASS_SWR && length >= 2 + 6 && m[2 + KTR_POS_CMD2] == FMT_SWR_CMD2_VIDEOFORMAT) {
            // If the format is unchanged, no line is made and the next frame is not taken along.
            // The next pass then meets the reference by itself, and its command matches no branch,
            // so it is stepped over.
            if (ktr_dec_setup_videoformat(length, m, text, entry, sizeof text) == 0 && text[0] != '\0') {
                char ref[64] = "";
                // The next frame is measured by the same bounds check, so a format at the end of
                // the block simply gets an empty reference column.
                int next = frame_at(pos + length);
                if (next != 0) {
                    const uint8_t *n = m + length;
                    if (next >= 2 + 6 && n[2 + KTR_POS_CMD2] == FMT_SWR_CMD2_REFERENCE)
                        ktr_dec_byte_std_setup(next, n, ref, entry, sizeof ref);
                    consumed += next;
                }
                // The number in the name is the unit's id from the connection record, not its
                // slot. A host other than HOST_SWR1 is taken as the second switcher.
                snprintf(line, sizeof line, "%s%d,%s,%s,%s", "SWR", host == HOST_SWR1 ? ci->swr1 : ci->swr2, text,
                         "--", ref);
            }
        } else if (cls == CLASS_VQE && length >= 2 + 7 &&
                   get_be16(m + 2 + VQE_POS_CMD2) == FMT_VQE_CMD2_VIDEOFORMAT) {
            if (vqe_dec_setup_videoformat(length, m, text, sizeof text) == 0 && text[0] != '\0') {
                char ref[64] = "";
                int next = frame_at(pos + length);
                if (next != 0) {
                    const uint8_t *n = m + length;
                    if (next >= 2 + 7 && get_be16(n + 2 + VQE_POS_CMD2) == FMT_VQE_CMD2_REFERENCE)
                        vqe_dec_byte_std_setup(next, n, ref, 0, sizeof ref);
                    consumed += next;
                }
                const int32_t ids[4] = {ci->vqe1, ci->vqe2, ci->vqe3, ci->vqe4};
                // The host is turned into an index from 0 to 3, so HOST_VQE2 gives 1 and selects
                // ci->vqe2. A host outside the range uses the last entry, which keeps the index
                // inside ids.
                int k = host >= HOST_VQE1 && host <= HOST_VQE4 ? host - HOST_VQE1 : 3;
                snprintf(line, sizeof line, "%s%d,%s,%s,%s", "VQE", ids[k], text, "--", ref);
            }
        }
        // An empty line marks a frame with nothing to show: an unchanged item, a failed decode or
        // another command.
        if (line[0] != '\0') {
            sys_queue_list_line(entry, line);
            sent++;
        }
        pos += consumed;
    }
    // The value stays empty: the units answer one by one, so a one-shot
    // read stays until every unit's line has gone out.
    Log_Output(0, LOGMOD_ES_FORMAT, "%s: EXIT with [%d] lines.", who, sent);
    return 1;
}

// ---- the tree ------------------------------------------------------------------------------

namespace {

constexpr uint32_t FORMAT_CD = 0x51000000u;


// The last hex digit of each code equals the number in the label, such as 2 in 0x60042 for "PNL2",
// which is the part fmt_unit_encode masks out. Both switcher rows carry both IR_SWR flags because
// either slot may hold the name; fmt_unit_encode drops the read whose hostinfo is not the matched
// slot's. The row with a null name ends the table.
const CmdString_t EngSetupV01H03_VideoFormat_tbl[] = {
    ktr_row_leaf("PNL1", 0x60041, 0, 0, sys_enc_format_panel_format, sys_dec_format_panel_format, -1, IR_PANEL),
    ktr_row_leaf("PNL2", 0x60042, 0, 0, sys_enc_format_panel_format, sys_dec_format_panel_format, -1, IR_PANEL),
    ktr_row_leaf("PNL3", 0x60043, 0, 0, sys_enc_format_panel_format, sys_dec_format_panel_format, -1, IR_PANEL),
    ktr_row_leaf("PNL4", 0x60044, 0, 0, sys_enc_format_panel_format, sys_dec_format_panel_format, -1, IR_PANEL),
    ktr_row_leaf("SWR1", 0x60031, 0, 0, sys_enc_format_switcher_format, sys_dec_format_switcher_format, -1,
        IR_SWR1 | IR_SWR2),
    ktr_row_leaf("SWR2", 0x60032, 0, 0, sys_enc_format_switcher_format, sys_dec_format_switcher_format, -1,
        IR_SWR1 | IR_SWR2),
    ktr_row_leaf("VQE1", 0x60081, 0, 0, sys_enc_format_vqe_format, sys_dec_format_vqe_format, -1, IR_VQEALL),
    ktr_row_leaf("VQE2", 0x60082, 0, 0, sys_enc_format_vqe_format, sys_dec_format_vqe_format, -1, IR_VQEALL),
    ktr_row_leaf("VQE3", 0x60083, 0, 0, sys_enc_format_vqe_format, sys_dec_format_vqe_format, -1, IR_VQEALL),
    ktr_row_leaf("VQE4", 0x60084, 0, 0, sys_enc_format_vqe_format, sys_dec_format_vqe_format, -1, IR_VQEALL),
    {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0},
};

} // namespace

// A row has either a table of its own or an encoder and decoder pair, not both: "Video Format"
// leads on to the unit rows above, while "List" is served directly by the list codecs. New rows
// must go before the null row that ends the table.
const CmdString_t EngSetupV01H03_tbl[] = {
    {"List", FORMAT_CD, 0, 0, nullptr, sys_enc_format_list, sys_dec_format_list, -1, 0, 0, 0},
    {"Video Format", FORMAT_CD, 0, 0, EngSetupV01H03_VideoFormat_tbl, nullptr, nullptr, -1, 0, 0x7F, 0},
    {"Reference", FORMAT_CD, 0, 0, EngSetupV01H03_Reference_tbl, nullptr, nullptr, -1, 0, 0x7E, 0},
    {"Active Line", 0, 0, 0, nullptr, sys_enc_format_activeline, sys_dec_format_activeline, -1, 0, 0, 0},
    {"Switcher Aspect", FORMAT_CD, 0, 0, nullptr, sys_enc_format_switcheraspect, sys_dec_format_switcheraspect, -1,
     IR_SWR1 | IR_SWR2, 0, 0},
    {"VQE Aspect", 0x58000000u, 0, 0, nullptr, sys_enc_format_vqeaspect, sys_dec_format_vqeaspect, -1, IR_VQEALL, 0,
     0},
    {"FC Format", FORMAT_CD, 0, 0, EngSetupV01H03_FCFormat_tbl, nullptr, nullptr, -1, 0, 0x1006, 0},
    {"3D Mode", FORMAT_CD, 0, 0, EngSetupV01H03_3DMode_tbl, nullptr, nullptr, -1, 0, 0x7E, 0},
    {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0},
};
