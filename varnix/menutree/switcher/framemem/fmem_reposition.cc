// The Reposition/Lock rows of the frame memory: the reposition mode, the
// centring and the position of an output's picture, and the output lock.
#include <cstdio>
#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/scale_conv.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/switcher/framemem/fmem_common.h"
#include "varnix/menutree/switcher/framemem/framemem.h"

namespace {

constexpr int MODULE = LOGMOD_FMEM_REPOS;
constexpr uint8_t PAIR_BIT = 0x80;

// The pair override of the output rows: region 0x14 and the pair's first
// output; true in pair mode.
bool pair_override(CmdData *node, int n)
{
    if (!is_fmem_frz_pairmode())
        return false;
    node->data[KTR_POS_EA] = FMEM_EA_PROC1;
    node->data[KTR_POS_CMD2] = static_cast<uint8_t>(n & ~1);
    return true;
}

// The header of an output row: parity rule, cmd2 n, d0 (count 4); the
// output index, or -1.
int output_header(const char *name, ClientCmdData_t *record, CmdData *node, uint8_t d0)
{
    int n = fmem_output_index(name, MODULE, record);
    if (n < 0)
        return -1;
    fmem_parity_rule(node, n);
    node->data[KTR_POS_CMD2] = static_cast<uint8_t>(n);
    leaf_append_byte(node, d0);
    return n;
}

// The one-byte state behind d0 (the output is in cmd2).
constexpr int STATE = KTR_POS_INDEX + 1;

int read_state(const char *name, Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size,
               unsigned char **answer_out)
{
    Log_Output(0, MODULE, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    *answer_out = answer;
    return fmem_dec_read(name, MODULE, block, entry, answer, STATE + 1);
}

int text_exit(const char *name, char *value, int size, const char *text)
{
    snprintf(value, static_cast<size_t>(size), "%s", text);
    Log_Output(0, MODULE, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

struct ModeName {
    const char *text;
    uint8_t code;
};
constexpr ModeName kRepositionModes[] = {{"null", 0}, {"Normal", 1}, {"Black & White", 2}};

} // namespace

namespace {

// The state byte of a write: the code of the value text, or -1 (logged
// under name) when it names none.
using StateCode = int (*)(const char *name, const char *text);

int reposition_code(const char *name, const char *text)
{
    for (const ModeName &m : kRepositionModes)
        if (strcmp(text, m.text) == 0)
            return m.code;
    Log_Output(3, MODULE, "%s: illegal value [%s], refused.", name, text);
    return -1;
}

int lock_code(const char *, const char *text) { return strcmp(text, "true") == 0 ? 1 : 0; }

// The encoders of a state byte of output n: the output header, the verb
// check, then for put and set the state byte (with the pair bit where the
// pair overrides) and the write bit; for the other verbs the pair override
// alone, and the write bit for assign.
int enc_output_state(const char *name, ClientCmdData_t *record, CmdData **list, StateCode code_of)
{
    Log_Output(0, MODULE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    int n = output_header(name, record, node, 0x00);
    if (n < 0)
        return leaf_finish(name, MODULE, record, list, -1);
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to12(cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    if (leaf_is_write_verb(cmdid)) {
        int code = code_of(name, record->value);
        if (code < 0)
            return leaf_finish(name, MODULE, record, list, -1);
        uint8_t d1 = static_cast<uint8_t>(code);
        if (pair_override(node, n))
            d1 |= PAIR_BIT;
        leaf_append_byte(node, d1);
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    } else {
        pair_override(node, n);
        if (cmdid == CMDID_ASSIGN)
            node->data[KTR_POS_CMD1] |= KTR_WRITE;
    }
    return leaf_finish(name, MODULE, record, list, 0);
}

} // namespace

// Reposition@Reposition@FMn: the reposition mode of output n.
int ktr_enc_fmem_reposition(ClientCmdData_t *record, CmdData **list)
{
    return enc_output_state("ktr_enc_fmem_reposition", record, list, reposition_code);
}

int ktr_dec_fmem_reposition(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_reposition";
    unsigned char *answer = nullptr;
    int due = read_state(name, block, entry, value, size, &answer);
    if (due <= 0)
        return due;
    for (const ModeName &m : kRepositionModes)
        if ((answer[STATE] & 0x0F) == m.code)
            return text_exit(name, value, size, m.text);
    return text_exit(name, value, size, "");
}

// Reposition@Reposition@Center@FMn: centres the picture; put only, the
// value is not looked at.
int ktr_enc_fmem_reposition_center(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_reposition_center";
    Log_Output(0, MODULE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    int n = output_header(name, record, node, 0x02);
    if (n < 0)
        return leaf_finish(name, MODULE, record, list, -1);
    if (!leaf_is_write_verb(record->cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    uint8_t d1 = 0x01;
    if (pair_override(node, n))
        d1 |= PAIR_BIT;
    leaf_append_byte(node, d1);
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}

int ktr_dec_fmem_reposition_center(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_reposition_center";
    unsigned char *answer = nullptr;
    int due = read_state(name, block, entry, value, size, &answer);
    if (due <= 0)
        return due;
    return text_exit(name, value, size, (answer[STATE] & 0x0F) == 1 ? "true" : "false");
}

// Position H@FMn and Position V@FMn (num_arg2 0 and 1): the picture's
// position, one 32-bit item with H in the high and V in the low half.
int ktr_enc_fmem_reposition_an(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_reposition_an";
    static constexpr uint8_t RELATIVE = 0x80;
    static constexpr uint8_t ABSOLUTE = 0x88;
    Log_Output(0, MODULE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    int n = fmem_output_index(name, MODULE, record);
    if (n < 0 || record->num_arg2 > 1) {
        Log_Output(3, MODULE, "%s: illegal axis [%d] or output, refused.", name, record->num_arg2);
        return leaf_finish(name, MODULE, record, list, -1);
    }
    uint8_t *msg = node->data;
    msg[KTR_POS_CMD2] = static_cast<uint8_t>(is_fmem_frz_pairmode() ? (n & ~1) : n);
    leaf_append_byte(node, RELATIVE);
    const int d0 = KTR_POS_INDEX;
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to14(cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    if (leaf_is_write_verb(cmdid)) {
        uint16_t h = 0, v = 0;
        if (fmem_is_relative(record->value)) {
            int16_t step = 0;
            if (!fmem_parse_relative(record->value, &step)) {
                Log_Output(3, MODULE, "%s: illegal step [%s], refused.", name, record->value);
                return leaf_finish(name, MODULE, record, list, -1);
            }
            (record->num_arg2 == 0 ? h : v) = static_cast<uint16_t>(step);
        } else {
            int scv = record->cmdargp != nullptr ? record->cmdargp->scvindex : -1;
            uint16_t code = 0;
            if (scv < 0 || scv_asc2para(&code, record->value, static_cast<unsigned>(scv)) != 1) {
                Log_Output(3, MODULE, "%s: illegal value [%s] for scale [%d], refused.", name, record->value, scv);
                return leaf_finish(name, MODULE, record, list, -1);
            }
            msg[d0] = ABSOLUTE;
            // The other axis keeps its present value.
            unsigned char query[16] = {CLASS_SWR, 4, msg[KTR_POS_EA], msg[KTR_POS_CMD1], msg[KTR_POS_CMD2], ABSOLUTE};
            uint32_t now = ktr_read_data4(query);
            h = static_cast<uint16_t>(now >> 16);
            v = static_cast<uint16_t>(now & 0xFFFF);
            (record->num_arg2 == 0 ? h : v) = code;
        }
        leaf_append_be16(node, h);
        leaf_append_be16(node, v);
        msg[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (cmdid == CMDID_DEFAULT) {
        msg[d0] = ABSOLUTE;
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        ktr_enc_wrap_default(node);
    } else {
        msg[d0] = ABSOLUTE;
    }
    return leaf_finish(name, MODULE, record, list, 0);
}

namespace {

int position_text(const char *name, bool high, Clientdmb *block, ClientReqDataQueue_t *entry, char *value,
                  int size)
{
    static constexpr int AT = KTR_POS_INDEX + 1; // behind d0 (the output is in cmd2)
    Log_Output(0, MODULE, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int due = fmem_dec_read(name, MODULE, block, entry, answer, AT + 4);
    if (due <= 0)
        return due;
    uint32_t item;
    memcpy(&item, answer + AT, sizeof item);
    uint16_t code = static_cast<uint16_t>(high ? item >> 16 : item & 0xFFFF);
    char text[SCV_TEXT_SIZE] = "";
    scv_para2asc(&code, text, static_cast<unsigned>(block->scvindex), SCV_TEXT_SIZE);
    const char *p = text;
    while (*p == ' ')
        p++;
    return text_exit(name, value, size, p);
}

} // namespace

int ktr_dec_fmem_reposition_an_h(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return position_text("ktr_dec_fmem_reposition_an_h", true, block, entry, value, size);
}

int ktr_dec_fmem_reposition_an_v(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return position_text("ktr_dec_fmem_reposition_an_v", false, block, entry, value, size);
}

// Lock@Lock@FMn: the lock of output n ("true" locks, any other text
// unlocks).
int ktr_enc_fmem_lock(ClientCmdData_t *record, CmdData **list)
{
    return enc_output_state("ktr_enc_fmem_lock", record, list, lock_code);
}

int ktr_dec_fmem_lock(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_lock";
    unsigned char *answer = nullptr;
    int due = read_state(name, block, entry, value, size, &answer);
    if (due <= 0)
        return due;
    return text_exit(name, value, size, (answer[STATE] & 0x0F) != 0 ? "true" : "false");
}
