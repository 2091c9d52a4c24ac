// Pattern number, pattern position and the Multi switch of a pattern
// family.
#include "varnix/menutree/switcher/me/key_pattern.h"

#include <cstdio>
#include <cstring>

#include "varnix/codecs/scale_conv.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/switcher/me/key_common.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_std.h"

// Encodes and decodes the items of a pattern: its number as BCD digits, its position as two 16-bit
// halves of one item, and a switch sent to two items. Encoders build a header node in the caller's
// list, append the value bytes and set the write bit; decoders read the mirror through
// key_dec_read and take the value from the end of the answer. The two position decoders share
// dec_position and differ in the half they pick.
int ktr_wipepattern_bcd(const char *caller, const char *text, uint8_t out[2])
{
    return leaf_bcd_of_text(caller != nullptr ? caller : "ktr_wipepattern_bcd", LOGMOD_KEY_PATTERN, "pattern number",
                            text, out);
}

int ktr_wipepattern_number(uint16_t bcd) { return leaf_number_of_bcd(bcd); }

namespace {

// The value writer of the pattern number: four BCD digits.
bool write_pattern_bcd(const char *name, ClientCmdData_t *record, CmdData *node)
{
    uint8_t bcd[2];
    // Number 123 becomes the bytes 01 23. A refused text returns before anything is appended, so
    // the node keeps its bare header.
    if (ktr_wipepattern_bcd(name, record->value, bcd) != 0)
        return false;
    leaf_append(node, bcd, 2);
    return true;
}

} // namespace

int ktr_enc_wipepattern(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_wipepattern";
    Log_Output(0, LOGMOD_KEY_PATTERN, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    return leaf_enc_value_verbs(name, LOGMOD_KEY_PATTERN, record, list, node, write_pattern_bcd);
}

int ktr_dec_wipepattern(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_wipepattern";
    Log_Output(0, LOGMOD_KEY_PATTERN, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int due = key_dec_read(block, entry, answer, &length);
    // Covers both "nothing due" (0) and a failed read (-1); the caller gets that code with an
    // empty value.
    if (due <= 0) {
        Log_Output(0, LOGMOD_KEY_PATTERN, "%s: no need to update value.", name);
        return due;
    }
    // The value is taken from the answer's last two bytes, so the answer must reach two bytes past
    // the cmd2 position or header bytes would be read as digits.
    if (length < KTR_POS_INDEX + 2) {
        Log_Output(3, LOGMOD_KEY_PATTERN, "%s: answer too short [%d].", name, length);
        return -1;
    }
    uint16_t v;
    // The mirror's answer is taken in the machine's own byte order, with no swap, unlike the
    // message, which carries the high digits first. memcpy avoids an unaligned read.
    memcpy(&v, answer + length - 2, sizeof v);
    int n = ktr_wipepattern_number(v);
    if (n < 0) {
        Log_Output(3, LOGMOD_KEY_PATTERN, "%s: illegal BCD pattern number [0x%04X].", name, v);
        return -1;
    }
    snprintf(value, static_cast<size_t>(size), "%d", n);
    Log_Output(0, LOGMOD_KEY_PATTERN, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

int ktr_enc_position_an(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_position_an";
    Log_Output(0, LOGMOD_KEY_PATTERN, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    uint8_t *msg = node->data;
    int cmdid = record->cmdid;
    if (leaf_is_read_verb(cmdid)) {
        // Reads ask for the absolute address. An assign, below, leaves the address as the row
        // gives it and sets the write bit alone.
        msg[KTR_POS_CMD2] |= KTR_ABSOLUTE;
        return leaf_finish(name, LOGMOD_KEY_PATTERN, record, list, 0);
    }
    if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return leaf_finish(name, LOGMOD_KEY_PATTERN, record, list, 0);
    }
    if (cmdid == CMDID_DEFAULT) {
        msg[KTR_POS_CMD2] |= KTR_ABSOLUTE;
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return leaf_finish(name, LOGMOD_KEY_PATTERN, record, list, ktr_enc_wrap_default(node));
    }
    if (!leaf_is_write_verb(cmdid))
        return leaf_finish(name, LOGMOD_KEY_PATTERN, record, list, -1);
    // num_arg1 picks the half that the text replaces, 0 for H and 1 for V, so another value has no
    // meaning here.
    if (record->num_arg1 > 1) {
        Log_Output(3, LOGMOD_KEY_PATTERN, "%s: illegal position axis [%d].", name, record->num_arg1);
        return leaf_finish(name, LOGMOD_KEY_PATTERN, record, list, -1);
    }
    uint16_t h = 0, v = 0, code = 0;
    if (leaf_is_relative(record->value)) {
        int32_t diff = 0;
        if (!leaf_parse_relative(record->value, &diff)) {
            Log_Output(3, LOGMOD_KEY_PATTERN, "%s: illegal relative value [%.64s].", name, record->value);
            return leaf_finish(name, LOGMOD_KEY_PATTERN, record, list, -1);
        }
        // The step is sent in two's complement, so -5 becomes 0xFFFB. The other half stays 0,
        // which moves it by nothing, and the absolute bit stays clear.
        code = static_cast<uint16_t>(diff);
    } else {
        if (leaf_value_too_long(record->value) ||
            scv_asc2para(&code, record->value, static_cast<unsigned>(leaf_row_scale(record)) & 0xFFFF) == 0) {
            Log_Output(3, LOGMOD_KEY_PATTERN, "%s: could not convert [%.64s].", name, record->value);
            return leaf_finish(name, LOGMOD_KEY_PATTERN, record, list, -1);
        }
        // The other half keeps its current value: the item as the switcher
        // reports it (the absolute address).
        msg[KTR_POS_CMD2] |= KTR_ABSOLUTE;
        // The header must still be a plain read address here, so this comes before the value bytes
        // and the write bit. A current value of 0x12345678 gives h 0x1234 and v 0x5678; writing V
        // as 1 then sends 12 34 00 01.
        uint32_t current = ktr_read_data4(msg + 1);
        h = static_cast<uint16_t>(current >> 16);
        v = static_cast<uint16_t>(current & 0xFFFF);
    }
    if (record->num_arg1 == 0)
        h = code;
    else
        v = code;
    // H goes first, matching dec_position, which takes H from the upper 16 bits of the answer.
    leaf_append_be16(node, h);
    leaf_append_be16(node, v);
    msg[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, LOGMOD_KEY_PATTERN, record, list, 0);
}

namespace {

int dec_position(const char *name, bool high, Clientdmb *block, ClientReqDataQueue_t *entry, char *value,
                 int size)
{
    Log_Output(0, LOGMOD_KEY_PATTERN, "%s: ENTER", name);
    if (value == nullptr || size < 1 || block == nullptr)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int due = key_dec_read(block, entry, answer, &length);
    if (due <= 0) {
        Log_Output(0, LOGMOD_KEY_PATTERN, "%s: no need to update value.", name);
        return due;
    }
    // Four value bytes are needed because H and V arrive together, even though one of them is
    // reported.
    if (length < KTR_POS_INDEX + 4) {
        Log_Output(3, LOGMOD_KEY_PATTERN, "%s: answer too short [%d].", name, length);
        return -1;
    }
    uint32_t both;
    memcpy(&both, answer + length - 4, sizeof both);
    // For an answer value of 0x12345678 the H decoder reports 0x1234 and the V decoder 0x5678,
    // each through the subscription's scale type.
    uint16_t code = static_cast<uint16_t>(high ? both >> 16 : both & 0xFFFF);
    key_short_text(code, block->scvindex, value, size);
    Log_Output(0, LOGMOD_KEY_PATTERN, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

} // namespace

int ktr_dec_position_an_h(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_position("ktr_dec_position_an_h", true, block, entry, value, size);
}

int ktr_dec_position_an_v(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_position("ktr_dec_position_an_v", false, block, entry, value, size);
}

int ktr_enc_washmulti(ClientCmdData_t *record, CmdData **list)
{
    static const uint8_t cmd2list[] = {0x22, 0x23};
    Log_Output(0, LOGMOD_KEY_PATTERN, "ktr_enc_washmulti: ENTER");
    int result = ktr_enc_byte_multiple_cmd2(record, list, cmd2list, 2);
    Log_Output(0, LOGMOD_KEY_PATTERN, "ktr_enc_washmulti: EXIT");
    return result;
}
