// Leaves of the bank's wipe generator and effects-processor wipe.
#include "varnix/menutree/switcher/me/wipe_leaves.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/scale_conv.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/switcher/me/misc_leaves.h"
#include "varnix/menutree/switcher/me/wipe_common.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/swr_std.h"

namespace {

// Encodes client commands for the wipe items into switcher messages and decodes the subscribed
// items back into display texts. An encoder usually starts a node with its header, then branches
// on the verb: reads and assigns need little more than flag bits in cmd1, while writes append a
// value. The outcome then goes through leaf_finish. The phase2 items pair up: on a read their
// encoders queue a first query and four local ones, and dec_phase2 expects five answers in that
// order. Several writes depend on the mirror's current state, because one message carries more
// than the part being changed.
int menu_finish(const char *name, ClientCmdData_t *record, CmdData **list, int result)
{
    return leaf_finish(name, LOGMOD_WIPE_MENU, record, list, result);
}

int phase2_finish(const char *name, ClientCmdData_t *record, CmdData **list, int result)
{
    return leaf_finish(name, LOGMOD_WIPE_PHASE2, record, list, result);
}

// A copy of node's header with cmd1 and cmd2 replaced, appended to the list.
void append_query(CmdData **list, const CmdData *node, uint8_t cmd1, uint8_t cmd2)
{
    // Copying just the header keeps any value bytes out of the new query.
    CmdData *copy = cmddata_append(list, node->data, KTR_POS_INDEX);
    copy->data[KTR_POS_CMD1] = cmd1;
    copy->data[KTR_POS_CMD2] = cmd2;
}

} // namespace

// One item holds H in its upper and V in its lower 16 bits, and num_arg1 picks the half to change
// (0 for H, anything else for V). A write must send both halves, so the untouched one has to be
// filled in: with 0 for a relative write, with the current value for an absolute one.
int ktr_enc_position_an_abscmd1(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_position_an_abscmd1";
    Log_Output(0, LOGMOD_WIPE_MENU, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    uint8_t *msg = node->data;
    int cmdid = record->cmdid;
    if (leaf_is_read_verb(cmdid)) {
        msg[KTR_POS_CMD1] |= KTR_ABSOLUTE;
        return menu_finish(name, record, list, 0);
    }
    if (cmdid == CMDID_ASSIGN) {
        // An assign sends the header with the write bit and no value.
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return menu_finish(name, record, list, 0);
    }
    if (cmdid == CMDID_DEFAULT) {
        msg[KTR_POS_CMD1] |= KTR_WRITE | KTR_ABSOLUTE;
        return menu_finish(name, record, list, ktr_enc_wrap_default(node));
    }
    if (!leaf_is_write_verb(cmdid))
        return menu_finish(name, record, list, -1);
    const char *text = record->value;
    uint16_t h = 0, v = 0, code = 0;
    // A relative write leaves KTR_ABSOLUTE unset and the other half at 0, so that half does not
    // move. A diff of -5 on H becomes 0xFFFB and is sent as FF FB 00 00.
    if (leaf_is_relative(text)) {
        int32_t diff = 0;
        if (!leaf_parse_relative(text, &diff)) {
            Log_Output(3, LOGMOD_WIPE_MENU, "%s: illegal relative value [%.64s].", name, text);
            return menu_finish(name, record, list, -1);
        }
        code = static_cast<uint16_t>(diff);
    } else {
        // Plain numbers are checked for form first; a conversion result of 0 is a failure too, so
        // no message with an unconverted code is built.
        if (!wipe_is_number_text(text) ||
            scv_asc2para(&code, text, static_cast<unsigned>(leaf_row_scale(record)) & 0xFFFF) == 0) {
            Log_Output(3, LOGMOD_WIPE_MENU, "%s: could not convert [%.64s] by scale [%d].", name, text,
                       leaf_row_scale(record));
            return menu_finish(name, record, list, -1);
        }
        // The other half keeps the value the switcher reports for the item
        // at its absolute address: where the reads of the item look and
        // where an absolute write of either half comes back.
        msg[KTR_POS_CMD1] |= KTR_ABSOLUTE;
        // The read uses the node's own header, so KTR_ABSOLUTE must be set before it and KTR_WRITE
        // only after it.
        uint32_t current = ktr_read_data4(msg + 1);
        h = static_cast<uint16_t>(current >> 16);
        v = static_cast<uint16_t>(current & 0xFFFF);
    }
    // For a current 0x80004000 and a V text that converts to 0x6000, h stays 0x8000 and v becomes
    // 0x6000, sent as 80 00 60 00.
    if (record->num_arg1 != 0)
        v = code;
    else
        h = code;
    leaf_append_be16(node, h);
    leaf_append_be16(node, v);
    msg[KTR_POS_CMD1] |= KTR_WRITE;
    return menu_finish(name, record, list, 0);
}

// Any write verb acts as a trigger here: it sends a fixed position, whatever value came with the
// command.
int ktr_enc_wipecenter(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_wipecenter";
    Log_Output(0, LOGMOD_WIPE_MENU, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    uint8_t *msg = node->data;
    int cmdid = record->cmdid;
    if (leaf_is_read_verb(cmdid)) {
        msg[KTR_POS_CMD1] |= KTR_ABSOLUTE;
        return menu_finish(name, record, list, 0);
    }
    if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return menu_finish(name, record, list, 0);
    }
    if (!leaf_is_write_verb(cmdid))
        return menu_finish(name, record, list, -1);
    // Both halves to the centre; the value text is not read.
    leaf_append_be16(node, 0x8000);
    leaf_append_be16(node, 0x8000);
    // The position is a fixed value and not a difference, so the absolute bit goes with the write
    // bit.
    msg[KTR_POS_CMD1] |= KTR_WRITE | KTR_ABSOLUTE;
    return menu_finish(name, record, list, 0);
}

int ktr_enc_patternlimit(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_patternlimit";
    Log_Output(0, LOGMOD_WIPE_MENU, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = cmddata_append(list, nullptr, 0);
    // The header has to be in the node before the verb helper runs, because the value writer
    // places its byte behind it and raises the length and count found there.
    ktr_enc_pack_ktrheader_nocmd2(record, node);
    return leaf_enc_value_verbs_nodefault(name, LOGMOD_WIPE_MENU, record, list, node, wipe_write_byte_value);
}

namespace {

// Sends one value to two items that differ only in cmd2, so that both sides of a pair are set by a
// single command. The checks and verbs are left to ktr_enc_byte_multiple_cmd2, and its result is
// returned as it is.
int enc_pair(const char *name, ClientCmdData_t *record, CmdData **list, uint8_t c2a, uint8_t c2b)
{
    Log_Output(0, LOGMOD_WIPE_MENU, "%s: ENTER", name);
    const uint8_t cmd2s[2] = {c2a, c2b};
    int result = ktr_enc_byte_multiple_cmd2(record, list, cmd2s, 2);
    Log_Output(0, LOGMOD_WIPE_MENU, "%s: EXIT", name);
    return result;
}

} // namespace

int ktr_enc_dustmix(ClientCmdData_t *record, CmdData **list) { return enc_pair("ktr_enc_dustmix", record, list, 0x37, 0x38); }
int ktr_enc_mainmod_multi(ClientCmdData_t *record, CmdData **list)
{
    return enc_pair("ktr_enc_mainmod_multi", record, list, 0x22, 0x23);
}
// The cmd2 values are those of ktr_enc_mainmod_multi plus 0x80: 0x22 and 0x23 become 0xA2 and
// 0xA3.
int ktr_enc_submod_multi(ClientCmdData_t *record, CmdData **list)
{
    return enc_pair("ktr_enc_submod_multi", record, list, 0xA2, 0xA3);
}
int ktr_enc_mainmod_pairing(ClientCmdData_t *record, CmdData **list)
{
    return enc_pair("ktr_enc_mainmod_pairing", record, list, 0x26, 0x3B);
}
// Again the main values plus 0x80: 0x26 and 0x3B become 0xA6 and 0xBB.
int ktr_enc_submod_pairing(ClientCmdData_t *record, CmdData **list)
{
    return enc_pair("ktr_enc_submod_pairing", record, list, 0xA6, 0xBB);
}
int ktr_enc_wipeedge(ClientCmdData_t *record, CmdData **list) { return enc_pair("ktr_enc_wipeedge", record, list, 0x19, 0x1A); }

// Folds two subscribed items into one text. A result of 0 with an empty value means that nothing
// had changed; otherwise the value holds the name to show.
int ktr_dec_pairing(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_pairing";
    Log_Output(0, LOGMOD_WIPE_MENU, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    char t0[32], t1[32];
    int due = wipe_read_pair(name, block, entry, "val_pairing", "val_pairingslit", t0, t1, sizeof t0);
    if (due <= 0)
        return due;
    const char *text = t0;
    // When the names differ, the second one is shown, unless the first is "null". So "null" on
    // either side gives "null", and two different real names give the one from val_pairingslit.
    if (strcmp(t0, t1) != 0)
        text = strcmp(t0, "null") == 0 ? "null" : t1;
    snprintf(value, static_cast<size_t>(size), "%s", text);
    Log_Output(0, LOGMOD_WIPE_MENU, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

// ---- Common and local transition items --------------------------------

int ktr_phase2_match(int multi, uint8_t next, uint8_t cb, const uint8_t lb[4], int match, uint16_t num_arg1)
{
    auto matches = [&](uint8_t b) {
        // The tests differ for the same byte: for b = 3 and num_arg1 = 2, PHASE2_ANY_BIT matches
        // and PHASE2_EQUAL does not. PHASE2_NONZERO ignores num_arg1.
        switch (match) {
        case PHASE2_ANY_BIT:
            return (num_arg1 & b) != 0;
        case PHASE2_EQUAL:
            return b == num_arg1;
        case PHASE2_NONZERO:
            return b != 0;
        default:
            return false;
        }
    };
    // Without multi-program operation the common byte alone decides, and next is not looked at.
    if (!multi)
        return matches(cb) ? 1 : 0;
    if ((next & 0x01) != 0 && matches(cb))
        return 1;
    // With next = 0x05, bits 0 and 2 are set, so cb and lb[1] are tested and the other local bytes
    // are ignored.
    for (int k = 1; k <= 4; k++)
        if ((next & (1u << k)) != 0 && matches(lb[k - 1]))
            return 1;
    return 0;
}

namespace {

// Shared body of the three phase2 decoders, which differ only in their match rule. entry is
// checked here because its num_arg1 is needed for the match.
int dec_phase2(const char *name, int match, Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    Log_Output(0, LOGMOD_WIPE_PHASE2, "%s: ENTER", name);
    if (value == nullptr || size < 1 || entry == nullptr)
        return -1;
    value[0] = '\0';
    // Zeroed because in single-program operation only bytes[0] is filled.
    uint8_t bytes[5] = {};
    bool multi = false;
    uint8_t region = 0;
    // Five queries: the common item, then the four local ones that land in bytes[1] to bytes[4].
    int due = wipe_phase2_read(name, block, entry, 5, bytes, &multi, &region);
    if (due <= 0)
        return due;
    // The next transition is fetched only when it matters; ktr_phase2_match ignores it in the
    // single case.
    uint8_t next = multi ? static_cast<uint8_t>(ktr_read_nexttransition(region)) : 0;
    int r = ktr_phase2_match(multi, next, bytes[0], bytes + 1, match, entry->num_arg1);
    snprintf(value, static_cast<size_t>(size), "%s", r ? "true" : "false");
    Log_Output(0, LOGMOD_WIPE_PHASE2, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

} // namespace

int ktr_enc_direction_phase2(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_direction_phase2";
    Log_Output(0, LOGMOD_WIPE_PHASE2, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    uint8_t *msg = node->data;
    uint16_t row = record->num_arg1;
    // The row is checked before the verb, so a wrong row is refused for reads and assigns as well
    // as for writes.
    if (row != 1 && row != 2 && row != 4) {
        Log_Output(3, LOGMOD_WIPE_PHASE2, "%s: illegal direction row [%d].", name, row);
        return phase2_finish(name, record, list, -1);
    }
    int cmdid = record->cmdid;
    // The node itself is the first query. The four copies get cmd1 0x33, 0x3B, 0x43 and 0x4B, all
    // with cmd2 0x04, in the order in which the decoder reads them.
    if (leaf_is_read_verb(cmdid)) {
        // The wipe groups of keys 1-4 hold the local transitions' direction.
        for (int k = 1; k <= 4; k++)
            append_query(list, node, static_cast<uint8_t>(0x33 + 8 * (k - 1)), 0x04);
        return phase2_finish(name, record, list, 0);
    }
    if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return phase2_finish(name, record, list, 0);
    }
    if (!leaf_is_write_verb(cmdid))
        return phase2_finish(name, record, list, -1);
    // This must run while cmd1 is still without the write bit, because it reads the current byte
    // through the same header.
    if (wipe_append_direction_row(name, LOGMOD_WIPE_PHASE2, record, node, row) != 0)
        return phase2_finish(name, record, list, -1);
    msg[KTR_POS_CMD1] |= KTR_WRITE;
    return phase2_finish(name, record, list, 0);
}

// The direction byte holds several rows as bits, so each row tests its own bit: a byte of 0x03
// lights rows 1 and 2 but not row 4.
int ktr_dec_direction_phase2(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_phase2("ktr_dec_direction_phase2", PHASE2_ANY_BIT, block, entry, value, size);
}

namespace {

enum VqeDirLeaf { VQE_DIRECTION, VQE_DIRMODE };

// Common encoder of two leaves that address their items alike and differ only in where the written
// byte comes from: num_arg1 for VQE_DIRECTION, the value text for VQE_DIRMODE.
int enc_vqe_direction(const char *name, VqeDirLeaf leaf, ClientCmdData_t *record, CmdData **list)
{
    Log_Output(0, LOGMOD_WIPE_PHASE2, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int nib = wipe_vqe_nibble_of(name, record);
    // The key id is settled before a node is appended, so a wrong one leaves the list untouched.
    if (nib < 0)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    uint8_t *msg = node->data;
    // The row's cmd2 is kept without the key offset, because the four local queries count from it
    // whatever key the record names. With own = 0x08 and key id 4, the first query has cmd2 0x08
    // and the local ones 0x18, 0x28, 0x38 and 0x48.
    const uint8_t own = leaf_row_cmd2(record);
    msg[KTR_POS_CMD2] = static_cast<uint8_t>(own + nib);
    int cmdid = record->cmdid;
    if (leaf_is_read_verb(cmdid)) {
        // The effects-processor wipes of keys 1-4 hold the local items.
        for (int k = 1; k <= 4; k++)
            append_query(list, node, msg[KTR_POS_CMD1], static_cast<uint8_t>(own + 16 * k));
        return phase2_finish(name, record, list, 0);
    }
    if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return phase2_finish(name, record, list, 0);
    }
    if (!leaf_is_write_verb(cmdid))
        return phase2_finish(name, record, list, -1);
    if (leaf == VQE_DIRECTION) {
        // Rows 0 and 1 are the two directions, and the row number itself is sent as the value
        // byte.
        if (record->num_arg1 > 1) {
            Log_Output(3, LOGMOD_WIPE_PHASE2, "%s: illegal direction row [%d].", name, record->num_arg1);
            return phase2_finish(name, record, list, -1);
        }
        leaf_append_byte(node, static_cast<uint8_t>(record->num_arg1));
    } else if (wipe_append_byte_value(node, record->value) < 0) {
        return phase2_finish(name, record, list, -1);
    }
    msg[KTR_POS_CMD1] |= KTR_WRITE;
    return phase2_finish(name, record, list, 0);
}

} // namespace

int ktr_enc_vqewipe_direction_phase2(ClientCmdData_t *record, CmdData **list)
{
    return enc_vqe_direction("ktr_enc_vqewipe_direction_phase2", VQE_DIRECTION, record, list);
}

int ktr_enc_vqewipe_dirmode_phase2(ClientCmdData_t *record, CmdData **list)
{
    return enc_vqe_direction("ktr_enc_vqewipe_dirmode_phase2", VQE_DIRMODE, record, list);
}

// The encoder sends the row number as the value, so a row is lit when the byte equals its number.
// Row 0 therefore matches a byte of 0.
int ktr_dec_vqewipe_direction_phase2(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_phase2("ktr_dec_vqewipe_direction_phase2", PHASE2_EQUAL, block, entry, value, size);
}

// Every mode byte other than 0 shows as "true", whichever row asks.
int ktr_dec_vqewipe_dirmode_phase2(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_phase2("ktr_dec_vqewipe_dirmode_phase2", PHASE2_NONZERO, block, entry, value, size);
}

// ---- Effects-processor wipe channels and pattern modifiers ------------

int ktr_enc_vqewipechancenter(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_vqewipechancenter";
    Log_Output(0, LOGMOD_WIPE_VQE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int nib = wipe_vqe_nibble_of(name, record);
    if (nib < 0)
        return -1;
    if (!leaf_is_write_verb(record->cmdid) || record->num_arg1 > 3) {
        if (record->num_arg1 > 3)
            Log_Output(3, LOGMOD_WIPE_VQE, "%s: illegal channel [%d].", name, record->num_arg1);
        // The refused command still gets a header node before leaf_finish is called with -1.
        leaf_header_node(record, list);
        return leaf_finish(name, LOGMOD_WIPE_VQE, record, list, -1);
    }
    // H and V position of the channel to the centre; the value text is not read.
    for (uint8_t cmd3 : {0x06, 0x07}) {
        // Each axis needs a node of its own, as the cmd3 byte comes in front of the value. The
        // messages end in 06 80 00 and 07 80 00.
        CmdData *node = leaf_header_node(record, list);
        node->data[KTR_POS_CMD1] |= KTR_WRITE | KTR_ABSOLUTE;
        // cmd2 is replaced here and not added to the row's own: key id 1 and channel 2 give 32 + 2
        // = 0x22.
        node->data[KTR_POS_CMD2] = static_cast<uint8_t>(nib + record->num_arg1);
        leaf_append_byte(node, cmd3);
        leaf_append_be16(node, 0x8000);
    }
    return leaf_finish(name, LOGMOD_WIPE_VQE, record, list, 0);
}

// Asks the mirror for the pattern that the key's wipe uses now. The result is 0 to 65535, so the
// negative failure value cannot be mistaken for a pattern.
int ktr_get_current_vqewipepattern(const ClientCmdData_t *record)
{
    if (record == nullptr)
        return -1;
    int nib = wipe_vqe_nibble(record->keyid);
    if (nib < 0) {
        Log_Output(3, LOGMOD_WIPE_VQE, "ktr_get_current_vqewipepattern: illegal key id [%d].", record->keyid);
        return -1;
    }
    // The count of 3 covers ea, cmd1 and cmd2. The host byte starts as 0 and is filled in by the
    // next call, which has to come before the access.
    unsigned char msg[KTR_ANSWER_SIZE] = {0, CLASS_SWR, 3, record->ea, 0x1C, static_cast<unsigned char>(nib)};
    ktr_get_real_hostid(&msg[KTR_POS_HOST], record->ea, 0x1C);
    ktr_bridgefunc_bufaccess(RD_DATA, msg);
    // A count below 4 means that the answer holds nothing beyond ea, cmd1 and cmd2, so there is no
    // pattern to return.
    if (msg[KTR_POS_COUNT] < 4) {
        Log_Output(3, LOGMOD_WIPE_VQE,
                   "ktr_get_current_vqewipepattern: ktr_bridgefunc_bufaccess returns illegal BC.");
        return -1;
    }
    uint16_t v;
    memcpy(&v, msg + KTR_POS_INDEX, sizeof v);
    return v;
}

// Addresses a modifier by pattern as well as by key: the current pattern number is part of every
// message built here, including reads, so it is looked up before the verb is considered.
int ktr_enc_vqewipe_ptnmodifier(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_vqewipe_ptnmodifier";
    Log_Output(0, LOGMOD_WIPE_VQE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int nib = wipe_vqe_nibble_of(name, record);
    if (nib < 0)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    uint8_t *msg = node->data;
    if (record->num_arg1 > 3) {
        Log_Output(3, LOGMOD_WIPE_VQE, "%s: illegal modifier group [%d].", name, record->num_arg1);
        return leaf_finish(name, LOGMOD_WIPE_VQE, record, list, -1);
    }
    // The row's cmd2, the key offset and the group add up: key id 2 and group 3 add 48 + 3 = 0x33
    // to the row's value.
    msg[KTR_POS_CMD2] = static_cast<uint8_t>(msg[KTR_POS_CMD2] + nib + record->num_arg1);
    int pattern = ktr_get_current_vqewipepattern(record);
    if (pattern < 0) {
        Log_Output(3, LOGMOD_WIPE_VQE, "%s: no current pattern, 0xFFFF is sent.", name);
        // A missing pattern does not stop the command; the message then carries FF FF in the
        // pattern's place.
        pattern = 0xFFFF;
    }
    // Four bytes go in front of any value: the pattern with its high byte first, a zero, and the
    // low byte of num_arg2. Pattern 0x0102 with num_arg2 5 gives 01 02 00 05.
    const uint8_t head[4] = {static_cast<uint8_t>(pattern >> 8), static_cast<uint8_t>(pattern & 0xFF), 0x00,
                             static_cast<uint8_t>(record->num_arg2 & 0xFF)};
    leaf_append(node, head, 4);
    int cmdid = record->cmdid;
    if (leaf_is_read_verb(cmdid)) {
        msg[KTR_POS_CMD1] |= KTR_ABSOLUTE;
        return leaf_finish(name, LOGMOD_WIPE_VQE, record, list, 0);
    }
    if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return leaf_finish(name, LOGMOD_WIPE_VQE, record, list, 0);
    }
    if (cmdid == CMDID_DEFAULT) {
        msg[KTR_POS_CMD1] |= KTR_WRITE | KTR_ABSOLUTE;
        return leaf_finish(name, LOGMOD_WIPE_VQE, record, list, ktr_enc_wrap_default(node));
    }
    if (!leaf_is_write_verb(cmdid))
        return leaf_finish(name, LOGMOD_WIPE_VQE, record, list, -1);
    // The value is appended behind the four head bytes, so they must already be in the node.
    int r = wipe_append_short_value(name, node, record->value, leaf_row_scale(record));
    if (r < 0)
        return leaf_finish(name, LOGMOD_WIPE_VQE, record, list, -1);
    // A result of 0 stands for an absolute value and gets both bits. A relative one returns 1 and
    // goes out with the write bit alone.
    msg[KTR_POS_CMD1] |= r == 0 ? (KTR_WRITE | KTR_ABSOLUTE) : KTR_WRITE;
    return leaf_finish(name, LOGMOD_WIPE_VQE, record, list, r);
}
