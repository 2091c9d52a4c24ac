// CCR leaves: the mask items of the colour correctors, the mask pattern
// number and the spot auto start.
#include "varnix/menutree/switcher/roots/ccr.h"

#include <cstdio>
#include <cstring>

#include "varnix/codecs/scale_conv.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/switcher/leafutil.h"
#include "varnix/menutree/switcher/me/key_common.h"
#include "varnix/menutree/switcher/me/wipe_common.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_values.h"

namespace {

constexpr int MOD = LOGMOD_CCR;

// Common way out of the encoders once record and list are known not to be null, with the log
// module filled in. Refusals pass through here as well, with -1. Only the paths that hand over to
// leaf_enc_value_verbs do not end here.
int ccr_finish(const char *name, ClientCmdData_t *record, CmdData **list, int result)
{
    return leaf_finish(name, MOD, record, list, result);
}

// The mask number of a record: 0 (mask 1) or 1 (mask 2); -1 logged.
int mask_of(const char *name, const ClientCmdData_t *record)
{
    // Encoders call this before they create a node, so a refused mask adds no command to the list.
    if (record->num_arg1 > 1) {
        Log_Output(3, MOD, "%s: illegal mask [%d].", name, record->num_arg1);
        return -1;
    }
    return record->num_arg1;
}

// A new node with the row's header and cmd1 moved to the mask; cmd2
// replaced when cmd2 is not negative.
CmdData *mask_node(ClientCmdData_t *record, CmdData **list, int mask, int cmd2 = -1)
{
    // The two masks sit at neighbouring cmd1 values: a row with cmd1 0x10 stays at 0x10 for mask 0
    // and becomes 0x11 for mask 1. The mask is added untested, so it must come from mask_of with
    // the -1 case already handled.
    CmdData *node = leaf_header_node(record, list);
    node->data[KTR_POS_CMD1] = static_cast<uint8_t>(node->data[KTR_POS_CMD1] + mask);
    // 0 is a usable cmd2, which is why "keep the row's own" is expressed by a negative number.
    if (cmd2 >= 0)
        node->data[KTR_POS_CMD2] = static_cast<uint8_t>(cmd2);
    return node;
}

// Appends the 16-bit value of text for the item of node: 0 absolute, 1
// relative; -1 (logged, nothing appended) for a text that is no number, a
// malformed "diff" or too long.
int append_short(const char *name, CmdData *node, const char *text, int scv)
{
    // Stands in for a null text in the log messages only.
    const char *shown = text != nullptr ? text : "";
    // All checks on the text come before the first change to the node, so that a refusal leaves
    // its length and count as they were.
    if (leaf_value_too_long(text)) {
        Log_Output(3, MOD, "%s: value text too long [%.64s...].", name, shown);
        return -1;
    }
    // Only the form of the text is tested here, hence no place for the parsed number; the
    // conversion further down works from the text again.
    if (leaf_is_relative(text)) {
        if (!leaf_parse_relative(text, nullptr)) {
            Log_Output(3, MOD, "%s: illegal relative value [%s].", name, shown);
            return -1;
        }
    } else {
        // A trial conversion whose code is thrown away; it serves to catch text the scale cannot
        // convert before anything is stored. The mask passes the scale as 16 bits, so -1 would go
        // as 0xFFFF.
        uint16_t code = 0;
        if (!wipe_is_number_text(text) || scv_asc2para(&code, text, static_cast<unsigned>(scv) & 0xFFFF) == 0) {
            Log_Output(3, MOD, "%s: could not convert [%s] by scale [%d].", name, shown, scv);
            return -1;
        }
    }
    // Both bytes must fit into the node's data, otherwise nothing is written.
    if (node->length + 2 > CMDDATA_SIZE)
        return -1;
    char buf[LEAF_VALUE_MAX + 1];
    snprintf(buf, sizeof buf, "%.64s", text);
    // The converter stores the value in the message; length and the count byte must then both grow
    // by 2 to cover it. Its result, 0 for absolute or 1 for relative, tells the caller whether to
    // set the absolute mark.
    int r = ktr_convert_short_std(node->data + 1, buf, KTR_TEXT2CODE, scv, sizeof buf);
    node->length = static_cast<uint16_t>(node->length + 2);
    node->data[KTR_POS_COUNT] = static_cast<uint8_t>(node->data[KTR_POS_COUNT] + 2);
    return r;
}

} // namespace

// Only the shift to the mask is special here. The verbs are handled by leaf_enc_value_verbs, which
// is given wipe_write_byte_value as the function that writes the value.
int ktr_enc_ccr_mask_byte(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_ccr_mask_byte";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int mask = mask_of(name, record);
    if (mask < 0)
        return ccr_finish(name, record, list, -1);
    CmdData *node = mask_node(record, list, mask);
    return leaf_enc_value_verbs(name, MOD, record, list, node, wipe_write_byte_value);
}

// The absolute mark of these items is on cmd2. Reads, defaults and absolute writes carry it; a
// relative write goes without, which is how the two kinds of write differ on the wire.
int ktr_enc_ccr_mask_short(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_ccr_mask_short";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int mask = mask_of(name, record);
    if (mask < 0)
        return ccr_finish(name, record, list, -1);
    CmdData *node = mask_node(record, list, mask);
    uint8_t *msg = node->data;
    int cmdid = record->cmdid;
    if (leaf_is_read_verb(cmdid)) {
        msg[KTR_POS_CMD2] |= KTR_ABSOLUTE;
        return ccr_finish(name, record, list, 0);
    }
    if (leaf_is_write_verb(cmdid)) {
        int r = append_short(name, node, record->value, leaf_row_scale(record));
        if (r < 0)
            return ccr_finish(name, record, list, -1);
        // A result of 1 means the two bytes are a difference, so the mark must stay off or they
        // would be sent as a position on the scale.
        if (r == 0)
            msg[KTR_POS_CMD2] |= KTR_ABSOLUTE;
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return ccr_finish(name, record, list, r);
    }
    // An assign carries the write bit alone, with no value bytes and no absolute mark.
    if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return ccr_finish(name, record, list, 0);
    }
    // Both marks are put on the header before ktr_enc_wrap_default gets the node; the other
    // default branches in this file keep the same order.
    if (cmdid == CMDID_DEFAULT) {
        msg[KTR_POS_CMD2] |= KTR_ABSOLUTE;
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return ccr_finish(name, record, list, ktr_enc_wrap_default(node));
    }
    return ccr_finish(name, record, list, -1);
}

// H and V travel together as one item of two 16-bit values, while a row sets just one of them.
// num_arg1 is taken by the mask, so num_arg2 picks the axis: 0 for H, 1 for V. An absolute write
// therefore reads the current pair first and replaces one half.
int ktr_enc_ccr_position_an(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_ccr_position_an";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int mask = mask_of(name, record);
    if (mask < 0)
        return ccr_finish(name, record, list, -1);
    CmdData *node = mask_node(record, list, mask);
    uint8_t *msg = node->data;
    int cmdid = record->cmdid;
    if (leaf_is_read_verb(cmdid)) {
        msg[KTR_POS_CMD2] |= KTR_ABSOLUTE;
        return ccr_finish(name, record, list, 0);
    }
    if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return ccr_finish(name, record, list, 0);
    }
    if (cmdid == CMDID_DEFAULT) {
        msg[KTR_POS_CMD2] |= KTR_ABSOLUTE;
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return ccr_finish(name, record, list, ktr_enc_wrap_default(node));
    }
    if (!leaf_is_write_verb(cmdid))
        return ccr_finish(name, record, list, -1);
    // Only writes look at the axis, since the verbs handled above act on the whole item.
    if (record->num_arg2 > 1) {
        Log_Output(3, MOD, "%s: illegal position axis [%d].", name, record->num_arg2);
        return ccr_finish(name, record, list, -1);
    }
    // The zeros matter for a relative write: the axis that is not addressed gets a difference of 0
    // and stays where it is.
    uint16_t h = 0, v = 0, code = 0;
    if (leaf_is_relative(record->value)) {
        int32_t diff = 0;
        if (!leaf_parse_relative(record->value, &diff)) {
            Log_Output(3, MOD, "%s: illegal relative value [%.64s].", name, record->value);
            return ccr_finish(name, record, list, -1);
        }
        // A negative difference is sent in two's complement: -5 becomes 0xFFFB.
        code = static_cast<uint16_t>(diff);
    } else {
        // The text is checked before the current position is read, so a bad value costs no query
        // to the switcher.
        if (leaf_value_too_long(record->value) || !wipe_is_number_text(record->value) ||
            scv_asc2para(&code, record->value, static_cast<unsigned>(leaf_row_scale(record)) & 0xFFFF) == 0) {
            Log_Output(3, MOD, "%s: could not convert [%.64s].", name, record->value);
            return ccr_finish(name, record, list, -1);
        }
        // The other half keeps its current value, read at the absolute
        // address of the item.
        msg[KTR_POS_CMD2] |= KTR_ABSOLUTE;
        // msg serves as the read address here, so the write bit must not be set until the read is
        // done. H is the upper half: with 0x80004000 as the answer and 0x1234 as the new V, the
        // item goes out as 0x8000, 0x1234.
        uint32_t current = ktr_read_data4(msg + 1);
        h = static_cast<uint16_t>(current >> 16);
        v = static_cast<uint16_t>(current & 0xFFFF);
    }
    if (record->num_arg2 == 0)
        h = code;
    else
        v = code;
    // The order is H then V whichever axis was set.
    leaf_append_be16(node, h);
    leaf_append_be16(node, v);
    msg[KTR_POS_CMD1] |= KTR_WRITE;
    return ccr_finish(name, record, list, 0);
}

// Sends one text to several items that differ only in cmd2, with a node for each. Every entry gets
// the same verb and value, and the result handed on is that of the last entry.
int ktr_enc_ccr_byte_multiple_cmd2(ClientCmdData_t *record, CmdData **list, const uint8_t *cmd2list, int n)
{
    static const char name[] = "ktr_enc_ccr_byte_multiple_cmd2";
    Log_Output(0, MOD, "%s: ENTER", name);
    // With n at least 1 the loop runs, so result always comes from an entry.
    if (record == nullptr || list == nullptr || cmd2list == nullptr || n < 1)
        return -1;
    int mask = mask_of(name, record);
    if (mask < 0)
        return ccr_finish(name, record, list, -1);
    int cmdid = record->cmdid;
    int result = -1;
    for (int i = 0; i < n; i++) {
        CmdData *node = mask_node(record, list, mask, cmd2list[i]);
        uint8_t *msg = node->data;
        if (leaf_is_read_verb(cmdid)) {
            result = 0;
        } else if (leaf_is_write_verb(cmdid)) {
            result = wipe_append_byte_value(node, record->value);
            if (result < 0) {
                // This entry is not sent; the others go out.
                memset(node->data, 0, sizeof node->data);
                // The node stays in the list; a length of 0 marks it as having nothing to send.
                node->length = 0;
                continue;
            }
            msg[KTR_POS_CMD1] |= KTR_WRITE;
        } else if (cmdid == CMDID_ASSIGN) {
            msg[KTR_POS_CMD1] |= KTR_WRITE;
            result = 0;
        } else if (cmdid == CMDID_DEFAULT) {
            msg[KTR_POS_CMD2] |= KTR_ABSOLUTE;
            msg[KTR_POS_CMD1] |= KTR_WRITE;
            result = ktr_enc_wrap_default(node);
        } else {
            result = -1;
        }
    }
    return ccr_finish(name, record, list, result);
}

// One switch for a pair of items, so a read also makes two queries. The mask moves cmd1 for both.
int ktr_enc_ccr_multi(ClientCmdData_t *record, CmdData **list)
{
    static const uint8_t cmd2list[] = {0x22, 0x23};
    return ktr_enc_ccr_byte_multiple_cmd2(record, list, cmd2list, 2);
}

namespace {

// Value writer for leaf_enc_value_verbs: turns the text into four BCD digits in two bytes, so
// "2801" is stored as the digits 2801 and not as the binary number. False means that nothing
// usable was added.
bool write_pattern(const char *name, ClientCmdData_t *record, CmdData *node)
{
    uint8_t bcd[2];
    if (leaf_bcd_of_text(name, MOD, "pattern number", record->value, bcd) != 0)
        return false;
    return leaf_append(node, bcd, 2);
}

} // namespace

// Works like ktr_enc_ccr_mask_byte, with write_pattern supplying the two BCD bytes.
int ktr_enc_ccr_pattern(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_ccr_pattern";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int mask = mask_of(name, record);
    if (mask < 0)
        return ccr_finish(name, record, list, -1);
    CmdData *node = mask_node(record, list, mask);
    return leaf_enc_value_verbs(name, MOD, record, list, node, write_pattern);
}

// Counterpart of write_pattern: turns the BCD answer back into a decimal text. It returns 0 with a
// value, and key_dec_read's own result when nothing is due; value is then empty.
int ktr_dec_ccr_pattern(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_ccr_pattern";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    // Static, so calls share it and must not overlap.
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int due = key_dec_read(block, entry, answer, &length);
    if (due <= 0) {
        Log_Output(0, MOD, "%s: no need to update value.", name);
        return due;
    }
    // The value is taken from the end of the answer, so without this check a short answer would
    // have header bytes read as the pattern.
    if (length < KTR_POS_INDEX + 2) {
        Log_Output(3, MOD, "%s: answer too short [%d].", name, length);
        return -1;
    }
    uint16_t v;
    // Copied because the two bytes may lie at an odd address; they are not swapped here.
    memcpy(&v, answer + length - 2, sizeof v);
    // Negative when a digit is above 9, as in 0x28A1.
    int n = leaf_number_of_bcd(v);
    if (n < 0) {
        Log_Output(3, MOD, "%s: illegal BCD pattern number [0x%04X].", name, v);
        return -1;
    }
    snprintf(value, static_cast<size_t>(size), "%d", n);
    Log_Output(0, MOD, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

// The item can be started but not stopped from here: "true" is the only text accepted, and there
// is no branch for a default.
int ktr_enc_ccr_autostart(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_ccr_autostart";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int mask = mask_of(name, record);
    if (mask < 0)
        return ccr_finish(name, record, list, -1);
    CmdData *node = mask_node(record, list, mask);
    uint8_t *msg = node->data;
    int cmdid = record->cmdid;
    if (leaf_is_read_verb(cmdid))
        return ccr_finish(name, record, list, 0);
    if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return ccr_finish(name, record, list, 0);
    }
    if (!leaf_is_write_verb(cmdid))
        return ccr_finish(name, record, list, -1);
    if (strcmp(record->value, "true") != 0) {
        Log_Output(3, MOD, "%s: could not found [%.64s].", name, record->value);
        return ccr_finish(name, record, list, -1);
    }
    // 2 is the byte that ktr_dec_ccr_autostart reads back as "true"; the two must change together.
    leaf_append_byte(node, 2);
    msg[KTR_POS_CMD1] |= KTR_WRITE;
    return ccr_finish(name, record, list, 0);
}

// Only 0 and 2 have a text, "false" and "true". Another byte, 1 included, is logged and gives -1
// with value left empty.
int ktr_dec_ccr_autostart(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_ccr_autostart";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int due = key_dec_read(block, entry, answer, &length);
    if (due <= 0) {
        Log_Output(0, MOD, "%s: no need to update value.", name);
        return due;
    }
    if (length < KTR_POS_INDEX + 1) {
        Log_Output(3, MOD, "%s: answer too short [%d].", name, length);
        return -1;
    }
    // The state is the last byte of the answer, which the length check above guarantees to lie
    // behind the header.
    uint8_t b = answer[length - 1];
    if (b == 0) {
        snprintf(value, static_cast<size_t>(size), "false");
    } else if (b == 2) {
        snprintf(value, static_cast<size_t>(size), "true");
    } else {
        Log_Output(3, MOD, "%s: could not found [0x%02X].", name, b);
        return -1;
    }
    Log_Output(0, MOD, "%s: EXIT with value = [%s].", name, value);
    return 0;
}
