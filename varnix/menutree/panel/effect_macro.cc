// The all-delete sequences of the effect, shotbox, macro and master
// snapshot registers, the macro attachment list the daemon keeps from the
// panel's reports, and the helpers of the macro on-line edit rows
// (register modify flags, work-register event data, clip recall).
#include "varnix/menutree/panel/effect_reg.h"

#include "common/framing.h"
#include "varnix/codecs/pnl_dec.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/statusreport.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/panel/effect_local.h"
#include "varnix/menutree/swr_system_reads.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

using namespace effreg;

namespace {

// Two paths leave this code. The all-delete functions build complete messages themselves and put
// them straight on the send queue, leaving their list argument untouched; the on-line edit
// encoders append a node to the caller's list instead. Attachment reads send nothing to the panel:
// pnl_enc_macro_attach_list marks what is due in MacroAttachData and raises
// Macro_Attachment_List_Notice, and a later pnl_dec_macro_attach_list writes the lines to the
// client and takes the marks down. The two therefore depend on the same counts and flags, and the
// encoder has to run first for a full list.
constexpr int MOD = LOGMOD_MACRO_REG;
// Bit 31 is masked off an entry's cid before a line is queued, which leaves one bit for each of
// the 31 text clients.
constexpr uint32_t CLIENT_BITS = 0x7FFFFFFFu; // text clients 0-30

// Callers test this before they queue anything, so a refused command deletes nothing at all.
bool put_true(const char *who, const ClientCmdData_t *r)
{
    if (alldelete_isputtrue(r))
        return true;
    Log_Output(3, MOD, "%s: only a put or set of \"true\" deletes.", who);
    return false;
}

// [0x1000][0xB2][region][first][last], registers 16-bit.
void timeline_delete(int region, int first, int last)
{
    // The count 0x0008 covers the bytes after itself: 12 in all less host, class and the two count
    // bytes. The last four bytes start as zero and take the registers below.
    uint8_t m[12] = {HOST_PANEL, CLASS_PANEL, 0x00, 0x08, 0x10, 0x00, EFFECT_CMD_ALLDELETE,
                     static_cast<uint8_t>(region)};
    put_be16(m + 8, static_cast<uint16_t>(first));
    put_be16(m + 10, static_cast<uint16_t>(last));
    queue_framed(m, sizeof m);
}

// Both ends are included: 16 to 23 queues eight messages, one per region.
void timeline_delete_run(int from, int to, int first, int last)
{
    for (int region = from; region <= to; region++)
        timeline_delete(region, first, last);
}

} // namespace

// Queues one message per region and register range, 69 in all, or 73 when num_arg1 lets the Sub
// regions 4-7 in. Nothing is added to the list, so the return value 0 comes with no node for the
// caller to send.
int alldelete_enc_effect(ClientCmdData_t *r, CmdData **)
{
    const char *who = "alldelete_enc_effect";
    Log_Output(0, MOD, "%s: ENTER", who);
    if (!put_true(who, r))
        return -1;
    // The master timelines (kind 1, registers 1-99) in the one-byte form of
    // the master snapshot all-delete.
    const uint8_t master[] = {HOST_PANEL, CLASS_PANEL, 0x00, 0x07, 0x00, 0x0F, 0x81, 0x12, 0x01, 0x01, 0x63};
    queue_framed(master, sizeof master);
    timeline_delete_run(0, 3, 1, 99);
    if (r->num_arg1 != 0)
        timeline_delete_run(4, 7, 1, 99);
    timeline_delete_run(8, 15, 1, 99);
    timeline_delete_run(16, 23, 1, 99);
    timeline_delete_run(32, 39, 1, 99);
    timeline_delete_run(48, 59, 1, 99);
    timeline_delete_run(64, 65, 1, 99);
    // Each start covers 99 registers: 101-199, 201-299 and 301-399. The regions named are the
    // first and the fifth of each bank of eight, 16-23 and 32-39.
    for (int start : {101, 201, 301})
        for (int region : {16, 20, 32, 36})
            timeline_delete(region, start, start + 98);
    timeline_delete(REGION_MACRO_TL, 1, 99);
    // The device regions and P-Bus hold registers up to 250, so this second range carries on where
    // their 1-99 messages stopped. GPI (65) ends at 99 and gets no second message.
    timeline_delete_run(48, 59, 100, 250);
    timeline_delete(64, 100, 250);
    Log_Output(0, MOD, "%s: EXIT", who);
    return 0;
}

int alldelete_enc_shotbox(ClientCmdData_t *r, CmdData **)
{
    if (!put_true("alldelete_enc_shotbox", r))
        return -1;
    const uint8_t m[] = {HOST_PANEL, CLASS_PANEL, 0x00, 0x08, 0x00, 0x0D, 0x81, 0x12, 0x00, 0x01, 0x00, 0x63};
    queue_framed(m, sizeof m);
    return 0;
}

// Region 68 goes up to register 250 in a single message. The macro timelines, region 69, are not
// touched here; alldelete_enc_effect deletes those.
int alldelete_enc_macro(ClientCmdData_t *r, CmdData **)
{
    if (!put_true("alldelete_enc_macro", r))
        return -1;
    timeline_delete(REGION_MACRO, 1, 250);
    return 0;
}

// The record is not looked at: each call queues both messages, so a caller that wants the
// put-of-"true" test has to make it beforehand. The counts 7 and 6 differ because the second
// message is one byte shorter.
int alldelete_enc_snapshot_pnl(ClientCmdData_t *)
{
    uint8_t m1[] = {0x00, CLASS_PANEL, 0x00, 0x07, 0x00, 0x0F, 0x81, 0x12, 0x00, 0x01, 0x63};
    uint8_t m2[] = {0x00, CLASS_PANEL, 0x00, 0x06, 0x00, 0x13, 0x81, 0x12, 0x01, 0x63};
    queue_framed(m1, sizeof m1);
    queue_framed(m2, sizeof m2);
    return 0;
}

// ---- macro attachments --------------------------------------------------------------

namespace {

// An entry of MacroAttachData: the counts of a mirror item, then the
// panel's seven bytes.
enum : int { AT_ID = 3, AT_VALUE1 = 4, AT_VALUE2 = 6, AT_USED = 8, AT_TIMING = 9 };
// AT_TIMING is the highest offset in use, so this one check keeps all the AT_ offsets inside an
// entry.
static_assert(AT_TIMING < MACRO_ATTACH_SIZE);

// Gives the first bytes of an entry as refcount, needsend and flags. The entry stays a plain byte
// array, so this view holds as long as the counts come before AT_ID.
MirrorItemHeader &counts(unsigned char *e) { return *reinterpret_cast<MirrorItemHeader *>(e); }

// Code 255 is a regular "----"; an unknown code gives the same text but is logged, so the line
// keeps its five fields either way.
const char *timing_text(const unsigned char *e)
{
    switch (e[AT_TIMING]) {
    case 0:
        return "Pre";
    case 1:
        return "Post";
    case 2:
        return "Only";
    case 255:
        return "----";
    default:
        Log_Output(3, MOD, "pnl_dec_macro_attach_list: attachment [%d] with timing code [%d], sent as \"----\".",
                   e[AT_ID], e[AT_TIMING]);
        return "----";
    }
}

// Shared by all calls and overwritten by each line. The 64 bytes beyond the prefix are ample: the
// longest values, such as "255,65535,65535,255,Post", take 24 characters.
char Line[CMD_ARG_SIZE + 64];

void write_entry(const ClientReqDataQueue_t *entry, const unsigned char *e)
{
    // The two values are stored high byte first: bytes 01 2C give 300, so attachment 5 with a
    // second value of 0, used 1 and timing 0 reads "5,300,0,1,Pre" after the prefix.
    snprintf(Line, sizeof Line, "%s%d,%d,%d,%d,%s", entry->strp != nullptr ? entry->strp : "", e[AT_ID],
             get_be16(e + AT_VALUE1), get_be16(e + AT_VALUE2), e[AT_USED], timing_text(e));
    queue_client_line(entry->cid & CLIENT_BITS, Line, "\r\n");
}

// Takes one pending send off the entry without going below zero. With needsend 2 one send remains
// due, yet the flag bit is cleared at once.
void sent(unsigned char *e)
{
    MirrorItemHeader &h = counts(e);
    if (h.needsend > 0)
        h.needsend--;
    h.flags &= static_cast<uint8_t>(~MIF_NEEDSEND);
}

} // namespace

// Keeps the reader counts and arms the next decode. A return of 0 means the verb was accepted; no
// node is appended.
int pnl_enc_macro_attach_list(ClientCmdData_t *r, CmdData **)
{
    const char *who = "pnl_enc_macro_attach_list";
    if (r == nullptr)
        return -1;
    switch (r->cmdid) {
    case CMDID_ADD:
    case CMDID_READ:
    case CMDID_INITREAD:
        // An entry nobody references gets needsend 0 here. It still appears in the full list,
        // which the notice triggers and which tests AT_USED, not needsend.
        for (auto &e : MacroAttachData)
            counts(e).needsend = counts(e).refcount;
        Macro_Attachment_List_Notice = 1;
        return 0;
    case CMDID_FIRSTREF:
        for (auto &e : MacroAttachData) {
            // The reference is counted before needsend is copied from it, so that the new reader
            // is among those due a send. The cap at 127 keeps the count within a signed byte.
            MirrorItemHeader &h = counts(e);
            if (h.refcount < INT8_MAX)
                h.refcount++;
            h.needsend = h.refcount;
        }
        Macro_Attachment_List_Notice = 1;
        return 0;
    case CMDID_LASTREF:
        // The floor of zero keeps a surplus last-reference from driving the count negative.
        for (auto &e : MacroAttachData)
            if (counts(e).refcount > 0)
                counts(e).refcount--;
        return 0;
    case CMDID_REMOVE:
        // Accepted without any change: the counts go down on CMDID_LASTREF.
        return 0;
    default:
        Log_Output(3, MOD, "%s: illegal cmd_id [%d].", who, r->cmdid);
        return -1;
    }
}

int pnl_dec_macro_attach_list(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    // Emptied first, so that an empty value on return means no line was written.
    if (value != nullptr && size > 0)
        value[0] = '\0';
    if (entry == nullptr)
        return -1;
    int written = 0;
    // A full list goes before changes. IsMacroAttachChangedAll is left standing in this branch, so
    // changes reported meanwhile are looked at on the next call.
    if (Macro_Attachment_List_Notice != 0) {
        for (auto &e : MacroAttachData)
            if (e[AT_USED] != 0) {
                write_entry(entry, e);
                written++;
            }
        // Runs over unused entries too, although they were not written; otherwise their needsend
        // would stay pending after the list had been served.
        for (auto &e : MacroAttachData)
            sent(e);
        Macro_Attachment_List_Notice = 0;
    } else if (IsMacroAttachChangedAll != 0) {
        IsMacroAttachChangedAll = 0;
        bool any = false;
        for (int32_t f : IsMacroAttachChanged)
            any = any || f != 0;
        if (any) {
            // AT_USED is not tested here, unlike in the full list: an attachment that has just
            // become unused is sent with 0 in its used field, which is how a reader learns of it.
            for (auto &e : MacroAttachData)
                if (counts(e).needsend != 0) {
                    write_entry(entry, e);
                    sent(e);
                    written++;
                }
            memset(IsMacroAttachChanged, 0, sizeof IsMacroAttachChanged);
        }
    }
    // A value tells the notification pass that lines went out, so that a
    // one-shot reader is served.
    if (written > 0 && value != nullptr && size > 1)
        snprintf(value, static_cast<size_t>(size), "%d", written);
    // The result is 1 with or without lines; the count in value tells the two apart.
    return 1;
}

// ---- macro on-line edit ----------------------------------------------------------------

int pnl_enc_macroregflag(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_macroregflag";
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    // The test relies on the numeric order of the command ids: whatever lies outside CMDID_ADD to
    // CMDID_READ is refused before a node is made.
    if (r->cmdid < CMDID_ADD || r->cmdid > CMDID_READ) {
        Log_Output(verb_refusal_level(r->cmdid), MOD, "%s: not supported command, cmdid [%d].", who, r->cmdid);
        return -1;
    }
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (node == nullptr || pnl_pack_pnlheader(r, node) != 0)
        return -1;
    // Reading verbs leave the command byte as the header packer set it.
    if (r->cmdid == CMDID_PUT || r->cmdid == CMDID_SET || r->cmdid == CMDID_ASSIGN)
        node->data[PNL_POS_CMD] |= PNL_WRITE;
    log_cmddata(who, *list);
    return 0;
}

int pnl_dec_macroregflag(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "pnl_dec_macroregflag";
    constexpr int FLAG_BYTES = 13;
    // Each flag becomes one character: 13 bytes give 104 digits, and the terminator makes 105.
    if (value == nullptr || size < FLAG_BYTES * 8 + 1)
        return -1;
    value[0] = '\0';
    if (block == nullptr || block->length < 2)
        return -1;
    // Holds first the command and then the answer to it. Being static, it is overwritten by the
    // next call.
    static unsigned char query[PNL_QUERY_SIZE];
    // The leading count leaves out its own two bytes, so a count of 10 means a frame of 12. It is
    // compared with the block length before the frame is used.
    int framelen = get_be16(block->cmd_array) + 2;
    if (framelen > block->length || pnl_dec_pack_pnlcommand(framelen, block->cmd_array, query) != 0) {
        Log_Output(3, MOD, "%s: pnl_dec_pack_pnlcommand returns -1, EXIT", who);
        return -1;
    }
    int flags = panel_bridgefunc_bufaccess(RD_DATA, query);
    // In TallyMode the text is built even without the need-send flag. Otherwise the result is 0
    // with an empty value.
    if (flags < 0 || ((flags & MIF_NEEDSEND) == 0 && !TallyMode)) {
        Log_Output(0, MOD, "%s: no need to update knob value.", who);
        return 0;
    }
    // The count leaves out host, class and itself, hence plus 4. Both bounds matter: the flags are
    // taken from the end, so a short answer would give header bytes as flags and a long one would
    // reach past the buffer.
    int length = get_be16(query + PNL_POS_COUNT) + 4;
    if (length < PNL_POS_DATA + FLAG_BYTES || length > PNL_QUERY_SIZE) {
        Log_Output(3, MOD, "%s: answer of [%d] bytes without its [%d] flag bytes.", who, length, FLAG_BYTES);
        return -1;
    }
    const unsigned char *bytes = query + length - FLAG_BYTES;
    int n = 0;
    // Lowest bit first within each byte: 0x05 comes out as "10100000".
    for (int i = 0; i < FLAG_BYTES; i++)
        for (int bit = 0; bit < 8; bit++)
            value[n++] = (bytes[i] >> bit) & 1 ? '1' : '0';
    value[n] = '\0';
    return 0;
}

int pnl_enc_macro_eventdata(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_macro_eventdata";
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    // Clients 0-30 own a bit in MacroEventData_cid; for any other cid add and remove change
    // nothing.
    bool client = r->cid >= 0 && r->cid < 31;
    switch (r->cmdid) {
    case CMDID_ADD:
        // The client takes the event data from now on; no subscription.
        if (client)
            MacroEventData_cid |= 1u << r->cid;
        // The mask is already updated at this point; -1 ends the command without a message or a
        // subscription.
        return -1;
    case CMDID_REMOVE:
        if (client)
            MacroEventData_cid &= ~(1u << r->cid);
        return -1;
    case CMDID_PUT:
    case CMDID_SET: {
        long v = 0;
        if (!parse_number(who, MOD, "value", r->value, 0, 0xFFFF, &v))
            return -1;
        CmdData *node = cmddata_append(list, nullptr, 0);
        if (node == nullptr || pnl_pack_pnlheader(r, node) != 0)
            return -1;
        append_be16(node, static_cast<uint16_t>(v));
        log_cmddata(who, *list);
        return 0;
    }
    case CMDID_GET:
    case CMDID_ASSIGN:
    case CMDID_READ:
    case CMDID_INITREAD:
        // Accepted with no node: these verbs send nothing to the panel.
        return 0;
    default:
        Log_Output(verb_refusal_level(r->cmdid), MOD, "%s: not supported command, cmdid [%d].", who, r->cmdid);
        return -1;
    }
}

int pnl_enc_macro_cliprecall(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_macro_cliprecall";
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    // CMDID_UNKNOWN to CMDID_LASTREF lie inside the accepted range and are cut out of it.
    if (r->cmdid < CMDID_ADD || r->cmdid > CMDID_INITREAD || (r->cmdid >= CMDID_UNKNOWN && r->cmdid <= CMDID_LASTREF)) {
        Log_Output(verb_refusal_level(r->cmdid), MOD, "%s: not supported command, cmdid [%d].", who, r->cmdid);
        return -1;
    }
    if (r->num_arg1 > 7) {
        Log_Output(3, MOD, "%s: illegal frame memory [%d].", who, r->num_arg1);
        return -1;
    }
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (node == nullptr || pnl_pack_pnlheader(r, node) != 0)
        return -1;
    append_byte(node, static_cast<uint8_t>(r->num_arg1));
    if (r->cmdid == CMDID_PUT || r->cmdid == CMDID_SET) {
        // The clip number, then the next field (after any run of "," and
        // blanks) whose first four characters name the clip.
        char text[CMD_VALUE_SIZE];
        // Worked on as a copy because the cut below writes a terminator into it. "12, ABCDEF"
        // becomes "12" and "ABCDEF", sent as clip 12 and name "ABCD".
        snprintf(text, sizeof text, "%s", r->value);
        size_t cut = strcspn(text, ", ");
        const char *rest = text + cut;
        if (*rest != '\0') {
            text[cut] = '\0';
            rest++;
            rest += strspn(rest, ", ");
        }
        long clip = 0;
        if (!parse_number(who, MOD, "clip number", text, 0, 255, &clip))
            return -1;
        // A short name is padded with zero bytes. It ends at a blank as well as at a comma, so "MY
        // CLIP" sends "MY" and two zeros.
        uint8_t name[4] = {};
        size_t len = strcspn(rest, ", ");
        memcpy(name, rest, len < sizeof name ? len : sizeof name);
        append_byte(node, static_cast<uint8_t>(clip));
        append_bytes(node, name, sizeof name);
        node->data[PNL_POS_CMD] |= PNL_WRITE;
    } else if (r->cmdid == CMDID_ASSIGN) {
        // An assign writes with the frame memory alone, without clip number or name.
        node->data[PNL_POS_CMD] |= PNL_WRITE;
    }
    log_cmddata(who, *list);
    return 0;
}
