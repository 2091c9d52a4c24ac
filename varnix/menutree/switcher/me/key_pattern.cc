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

namespace {

int row_scale(const ClientCmdData_t *record)
{
    return record->cmdargp != nullptr ? record->cmdargp->scvindex : -1;
}

// Ends an encoder: fan-out, trace and the EXIT line.
int finish(const char *name, ClientCmdData_t *record, CmdData **list, int result)
{
    ktr_update_cmddata_host(record, *list);
    ktr_log_cmddata(name, *list);
    Log_Output(0, LOGMOD_KEY_PATTERN, "%s: EXIT", name);
    return result;
}

} // namespace

int ktr_wipepattern_bcd(const char *caller, const char *text, uint8_t out[2])
{
    long n = 0;
    if (!key_parse_decimal(text, 0, 9999, &n)) {
        Log_Output(3, LOGMOD_KEY_PATTERN, "%s: illegal pattern number [%.64s], 0-9999 only.",
                   caller != nullptr ? caller : "ktr_wipepattern_bcd", text != nullptr ? text : "");
        return -1;
    }
    out[0] = static_cast<uint8_t>((n / 1000) * 16 + (n % 1000) / 100);
    out[1] = static_cast<uint8_t>(((n % 100) / 10) * 16 + n % 10);
    return 0;
}

int ktr_wipepattern_number(uint16_t bcd)
{
    int n = 0;
    for (int shift = 12; shift >= 0; shift -= 4) {
        int digit = (bcd >> shift) & 0x0F;
        if (digit > 9)
            return -1;
        n = n * 10 + digit;
    }
    return n;
}

int ktr_enc_wipepattern(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_wipepattern";
    Log_Output(0, LOGMOD_KEY_PATTERN, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = cmddata_append(list, nullptr, 0);
    ktr_enc_pack_ktrheader(record, node);
    int cmdid = record->cmdid;
    if (key_is_read_verb(cmdid))
        return finish(name, record, list, 0);
    if (key_is_write_verb(cmdid)) {
        uint8_t bcd[2];
        if (ktr_wipepattern_bcd(name, record->value, bcd) != 0)
            return finish(name, record, list, -1);
        key_append(node, bcd, 2);
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
        return finish(name, record, list, 0);
    }
    if (cmdid == CMDID_ASSIGN) {
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
        return finish(name, record, list, 0);
    }
    if (cmdid == CMDID_DEFAULT) {
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
        return finish(name, record, list, ktr_enc_wrap_default(node));
    }
    return finish(name, record, list, -1);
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
    if (due <= 0) {
        Log_Output(0, LOGMOD_KEY_PATTERN, "%s: no need to update value.", name);
        return due;
    }
    if (length < KTR_POS_INDEX + 2) {
        Log_Output(3, LOGMOD_KEY_PATTERN, "%s: answer too short [%d].", name, length);
        return -1;
    }
    uint16_t v;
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
    CmdData *node = cmddata_append(list, nullptr, 0);
    ktr_enc_pack_ktrheader(record, node);
    uint8_t *msg = node->data;
    int cmdid = record->cmdid;
    if (key_is_read_verb(cmdid)) {
        msg[KTR_POS_CMD2] |= KTR_ABSOLUTE;
        return finish(name, record, list, 0);
    }
    if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return finish(name, record, list, 0);
    }
    if (cmdid == CMDID_DEFAULT) {
        msg[KTR_POS_CMD2] |= KTR_ABSOLUTE;
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return finish(name, record, list, ktr_enc_wrap_default(node));
    }
    if (!key_is_write_verb(cmdid))
        return finish(name, record, list, -1);
    if (record->num_arg1 > 1) {
        Log_Output(3, LOGMOD_KEY_PATTERN, "%s: illegal position axis [%d].", name, record->num_arg1);
        return finish(name, record, list, -1);
    }
    uint16_t h = 0, v = 0, code = 0;
    if (key_is_relative(record->value)) {
        int32_t diff = 0;
        if (!key_parse_relative(record->value, &diff)) {
            Log_Output(3, LOGMOD_KEY_PATTERN, "%s: illegal relative value [%.64s].", name, record->value);
            return finish(name, record, list, -1);
        }
        code = static_cast<uint16_t>(diff);
    } else {
        if (key_value_too_long(record->value) ||
            scv_asc2para(&code, record->value, static_cast<unsigned>(row_scale(record)) & 0xFFFF) == 0) {
            Log_Output(3, LOGMOD_KEY_PATTERN, "%s: could not convert [%.64s].", name, record->value);
            return finish(name, record, list, -1);
        }
        // The other half keeps its current value: the item as the switcher
        // reports it (the absolute address).
        msg[KTR_POS_CMD2] |= KTR_ABSOLUTE;
        uint32_t current = ktr_read_data4(msg + 1);
        h = static_cast<uint16_t>(current >> 16);
        v = static_cast<uint16_t>(current & 0xFFFF);
    }
    if (record->num_arg1 == 0)
        h = code;
    else
        v = code;
    key_append_be16(node, h);
    key_append_be16(node, v);
    msg[KTR_POS_CMD1] |= KTR_WRITE;
    return finish(name, record, list, 0);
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
    if (length < KTR_POS_INDEX + 4) {
        Log_Output(3, LOGMOD_KEY_PATTERN, "%s: answer too short [%d].", name, length);
        return -1;
    }
    uint32_t both;
    memcpy(&both, answer + length - 4, sizeof both);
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
