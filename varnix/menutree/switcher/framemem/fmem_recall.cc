// The Recall rows of the frame memory: a still recalled onto an output,
// the output's state read back, and the field inversion of stills.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "varnix/codecs/swr_feat.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/switcher/framemem/fmem_common.h"
#include "varnix/menutree/switcher/framemem/framemem.h"

// Recall Thumbnail@FMn: [header, cmd2 n][d0 0] and, for a put, the state
// byte and the still's name field.
int ktr_enc_fmem_out_filename(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_out_filename";
    Log_Output(0, LOGMOD_FMEM_RECALL, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    int n = fmem_output_index(name, LOGMOD_FMEM_RECALL, record);
    if (n < 0)
        return leaf_finish(name, LOGMOD_FMEM_RECALL, record, list, -1);
    uint8_t *msg = node->data;
    msg[KTR_POS_CMD2] = static_cast<uint8_t>(n);
    leaf_append_byte(node, 0x00);
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to12(cmdid) || cmdid == CMDID_ASSIGN)
        return fmem_refuse_verb(name, LOGMOD_FMEM_RECALL, record, list);
    if (leaf_is_write_verb(cmdid)) {
        uint8_t field[FMEM_NAME_FIELD];
        if (fmem_name_field(name, record->value, field, FMEM_NAME_FIELD) != 0)
            return leaf_finish(name, LOGMOD_FMEM_RECALL, record, list, -1);
        uint8_t state = 0x00;
        if (is_fmem_frz_pairmode()) {
            // The pair is recalled from its first output, on region 0x14.
            state = 0x80;
            field[0] = 'M';
            msg[KTR_POS_EA] = FMEM_EA_PROC1;
            msg[KTR_POS_CMD2] = static_cast<uint8_t>(n & ~1);
        } else {
            fmem_parity_rule(node, n);
        }
        leaf_append_byte(node, state);
        leaf_append(node, field, FMEM_NAME_FIELD);
        msg[KTR_POS_CMD1] |= KTR_WRITE;
    } else {
        fmem_parity_rule(node, n);
    }
    return leaf_finish(name, LOGMOD_FMEM_RECALL, record, list, 0);
}

// The state of output n: d1 is the state byte, d2-d10 the name field.
int ktr_dec_fmem_out_filename(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_out_filename";
    static constexpr int STATE = KTR_POS_INDEX + 1; // behind d0 (the output is in cmd2)
    static constexpr int FIELD = STATE + 1;
    Log_Output(0, LOGMOD_FMEM_RECALL, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int due = fmem_dec_read(name, LOGMOD_FMEM_RECALL, block, entry, answer, FIELD + FMEM_NAME_FIELD);
    if (due <= 0)
        return due;
    unsigned char field[FMEM_NAME_FIELD];
    memcpy(field, answer + FIELD, sizeof field);
    int result = 0;
    switch (answer[STATE] & 0x0F) {
    case 0:
    case 8:
        result = fmem_name_text(name, LOGMOD_FMEM_RECALL, field, FMEM_NAME_FIELD, value, size);
        break;
    case 1:
        snprintf(value, static_cast<size_t>(size), "Black");
        break;
    case 2:
    case 10:
        snprintf(value, static_cast<size_t>(size), "Through");
        break;
    case 3:
    case 11:
        snprintf(value, static_cast<size_t>(size), "Freeze");
        break;
    case 4:
        snprintf(value, static_cast<size_t>(size), "Edit");
        break;
    case 5:
    case 13:
        // A still shown as a pair: bit 7 of its first character set.
        result = fmem_name_text(name, LOGMOD_FMEM_RECALL, field, FMEM_NAME_FIELD, value, size);
        if (result == 0 && value[0] != '\0')
            value[0] = static_cast<char>(static_cast<unsigned char>(value[0]) | 0x80);
        break;
    default:
        break;
    }
    Log_Output(0, LOGMOD_FMEM_RECALL, "%s: EXIT with value = [%s].", name, value);
    return result;
}

// Recall@Field Invert: add and remove register the client for the
// switcher's field-invert reports; put sends one bank of registers: three
// 0 bytes and 17 bytes given as 34 hexadecimal digits (missing digits at
// the end count as 0).
int ktr_enc_fmem_fieldinvert(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_fieldinvert";
    static constexpr int BYTES = 17;
    Log_Output(0, LOGMOD_FMEM_RECALL, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    if (fmem_event_mask_verb(name, record, &FMemFieldInvert_cid) != 0) {
        Log_Output(0, LOGMOD_FMEM_RECALL, "%s: EXIT", name);
        return -1;
    }
    CmdData *node = leaf_header_node(record, list);
    if (!leaf_is_write_verb(record->cmdid))
        return fmem_refuse_verb(name, LOGMOD_FMEM_RECALL, record, list);
    const char *text = record->value;
    size_t digits = strlen(text);
    if (digits > 2 * BYTES) {
        Log_Output(3, LOGMOD_FMEM_RECALL, "%s: more than [%d] hexadecimal digits in [%s], refused.", name, 2 * BYTES,
                   text);
        return leaf_finish(name, LOGMOD_FMEM_RECALL, record, list, -1);
    }
    uint8_t data[3 + BYTES] = {};
    for (size_t i = 0; i < digits; i++) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (!isxdigit(c)) {
            Log_Output(3, LOGMOD_FMEM_RECALL, "%s: [%s] is no hexadecimal text, refused.", name, text);
            return leaf_finish(name, LOGMOD_FMEM_RECALL, record, list, -1);
        }
        int d = isdigit(c) ? c - '0' : (tolower(c) - 'a' + 10);
        data[3 + i / 2] = static_cast<uint8_t>(data[3 + i / 2] | (i % 2 == 0 ? d << 4 : d));
    }
    leaf_append(node, data, sizeof data);
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, LOGMOD_FMEM_RECALL, record, list, 0);
}
