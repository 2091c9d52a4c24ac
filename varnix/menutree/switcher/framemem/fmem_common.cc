// Shared helpers of the frame-memory leaves, the pair-mode and mask-link
// queries and the event client masks.
#include "varnix/menutree/switcher/framemem/fmem_common.h"

#include <cstdio>
#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/scale_conv.h"
#include "varnix/codecs/swr_feat.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/log.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/swr_values.h"
#include "varnix/menutree/switcher/framemem/framemem.h"

char *fmem_next_field(char **rest, const char *separators)
{
    if (rest == nullptr || *rest == nullptr || **rest == '\0')
        return nullptr;
    char *field = *rest;
    char *next = nullptr;
    if (word_abstraction(separators, field, &next) == -1)
        next = field + strlen(field);
    *rest = next;
    return field;
}

int fmem_split(const char *name, int module, char *text, const char *separators, char **fields, int max)
{
    char *rest = text;
    int n = 0;
    for (char *f = fmem_next_field(&rest, separators); f != nullptr; f = fmem_next_field(&rest, separators)) {
        if (n == max) {
            Log_Output(3, module, "%s: more than [%d] fields in the value, refused.", name, max);
            return -1;
        }
        fields[n++] = f;
    }
    return n;
}

bool fmem_parse_number(const char *text, long lo, long hi, long *out)
{
    if (text == nullptr)
        return false;
    const char *p = text;
    bool neg = false;
    if (*p == '-' || *p == '+')
        neg = *p++ == '-';
    if (*p < '0' || *p > '9')
        return false;
    long v = 0;
    while (*p >= '0' && *p <= '9') {
        v = v * 10 + (*p++ - '0');
        if (v > 1000000L)
            return false;
    }
    if (*p != '\0')
        return false;
    if (neg)
        v = -v;
    if (v < lo || v > hi)
        return false;
    if (out != nullptr)
        *out = v;
    return true;
}

bool fmem_is_relative(const char *text) { return text != nullptr && strncmp(text, "diff", 4) == 0; }

bool fmem_parse_relative(const char *text, int16_t *out)
{
    long v = 0;
    if (!fmem_is_relative(text) || !fmem_parse_number(text + 4, -32768, 32767, &v))
        return false;
    *out = static_cast<int16_t>(v);
    return true;
}

bool fmem_field_number(const char *name, int module, const char *what, const char *field, long lo, long hi,
                       long *out)
{
    if (fmem_parse_number(field, lo, hi, out))
        return true;
    Log_Output(3, module, "%s: illegal %s [%.64s], refused.", name, what, field != nullptr ? field : "");
    return false;
}

namespace {

// A plain decimal number as the scale conversion takes it: an optional
// sign, digits with an optional fraction, nothing else.
bool decimal_text(const char *text)
{
    if (leaf_value_too_long(text))
        return false;
    const char *p = text;
    if (*p == '-' || *p == '+')
        p++;
    int digits = 0;
    while (*p >= '0' && *p <= '9') {
        p++;
        digits++;
    }
    if (*p == '.') {
        p++;
        while (*p >= '0' && *p <= '9') {
            p++;
            digits++;
        }
    }
    return digits > 0 && *p == '\0';
}

} // namespace

int fmem_append_scaled(const char *name, int module, CmdData *node, const char *text, int scv)
{
    uint16_t code = 0;
    int result = 0;
    if (fmem_is_relative(text)) {
        int16_t step = 0;
        if (!fmem_parse_relative(text, &step)) {
            Log_Output(3, module, "%s: illegal step [%.64s], refused.", name, text);
            return -1;
        }
        code = static_cast<uint16_t>(step);
        result = 1;
    } else if (scv < 0 || !decimal_text(text) || scv_asc2para(&code, text, static_cast<unsigned>(scv)) != 1) {
        Log_Output(3, module, "%s: illegal value [%.64s] for scale [%d], refused.", name, text != nullptr ? text : "",
                   scv);
        return -1;
    }
    if (!leaf_append_be16(node, code)) {
        Log_Output(3, module, "%s: no room for the value.", name);
        return -1;
    }
    return result;
}

int fmem_name_field(const char *caller, const char *text, uint8_t *field, int width)
{
    memset(field, 0, static_cast<size_t>(width));
    size_t len = strlen(text);
    if (len > static_cast<size_t>(width)) {
        Log_Output(3, LOGMOD_FMEM, "%s: name [%s] is longer than [%d] bytes, refused.", caller, text, width);
        return -1;
    }
    for (size_t i = 0; i < len; i++)
        if (static_cast<unsigned char>(text[i]) < 0x20 || text[i] == 0x7F) {
            Log_Output(3, LOGMOD_FMEM, "%s: control character [0x%02X] in a name, refused.", caller,
                       static_cast<unsigned char>(text[i]));
            return -1;
        }
    memcpy(field, text, len);
    return 0;
}

int fmem_refuse_verb(const char *name, int module, ClientCmdData_t *record, CmdData **list)
{
    // The first and last reference of a subscription are the daemon's own
    // calls, not a client's.
    bool own = record->cmdid == CMDID_FIRSTREF || record->cmdid == CMDID_LASTREF;
    Log_Output(own ? 0 : 3, module, "%s: not supportted command, cmdid [0x%02X].", name,
               static_cast<unsigned>(record->cmdid));
    return leaf_finish(name, module, record, list, -1);
}

int fmem_finish_byte_std(const char *name, int module, ClientCmdData_t *record, CmdData **list, CmdData *node)
{
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to12(cmdid))
        return fmem_refuse_verb(name, module, record, list);
    uint8_t *msg = node->data;
    if (leaf_is_write_verb(cmdid)) {
        if (leaf_value_too_long(record->value) ||
            ktr_convert_byte_std(msg + 1, record->value, KTR_TEXT2CODE, CMD_VALUE_SIZE) < 0) {
            memset(node->data, 0, sizeof node->data);
            node->length = 0;
            return leaf_finish(name, module, record, list, -1);
        }
        node->length++;
        msg[KTR_POS_COUNT]++;
        msg[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
    }
    return leaf_finish(name, module, record, list, 0);
}

int fmem_output_index(const char *name, int module, const ClientCmdData_t *record)
{
    if (record->num_arg1 >= FMEM_OUTPUTS) {
        Log_Output(3, module, "%s: illegal output [%d] has been specified.", name, record->num_arg1);
        return -1;
    }
    return record->num_arg1;
}

int fmem_proc_index(const char *name, int module, const ClientCmdData_t *record)
{
    if (record->num_arg1 > 1) {
        Log_Output(3, module, "%s: illegal processor [%d] has been specified.", name, record->num_arg1);
        return -1;
    }
    return record->num_arg1;
}

void fmem_parity_rule(CmdData *node, int index)
{
    if ((index & 1) != 0)
        node->data[KTR_POS_EA] = FMEM_EA_PROC2;
}

void fmem_nonzero_rule(CmdData *node, int index)
{
    if (index != 0)
        node->data[KTR_POS_EA] = FMEM_EA_PROC2;
}

int fmem_dec_read(const char *name, int module, Clientdmb *block, ClientReqDataQueue_t *entry,
                  unsigned char *answer, int need)
{
    int length = 0;
    int flags = ktr_dec_read_subscribed(block, entry, answer, &length);
    if (flags < 0) {
        Log_Output(0, module, "%s: EXIT with error", name);
        return -1;
    }
    if (length < need) {
        Log_Output(3, module, "%s: answer of [%d] bytes, [%d] needed; nothing reported.", name, length, need);
        return -1;
    }
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode) {
        Log_Output(0, module, "%s: no need to update value.", name);
        return 0;
    }
    return 1;
}

int fmem_name_text(const char *name, int module, const unsigned char *field, int n, char *value, int size)
{
    int len = 0;
    while (len < n && field[len] != 0)
        len++;
    for (int i = 0; i < len; i++)
        if (field[i] < 0x20 || field[i] == 0x7F) {
            Log_Output(3, module, "%s: control character [0x%02X] in a name, nothing reported.", name, field[i]);
            value[0] = '\0';
            return -1;
        }
    if (len > size - 1)
        len = size - 1;
    memcpy(value, field, static_cast<size_t>(len));
    value[len] = '\0';
    return 0;
}

int fmem_dec_exit(const char *name, int module, char *value, int size, const char *text)
{
    snprintf(value, static_cast<size_t>(size), "%s", text);
    Log_Output(0, module, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

// ---- pair mode and mask link ----------------------------------------------

namespace {

// One switcher byte of region 0x14 read from the mirror: the query, from
// its class byte on, gets the value after cmd2.
int read_fmem_byte(unsigned char *query, uint8_t cmd1, uint8_t cmd2)
{
    memset(query, 0, 8);
    query[0] = CLASS_SWR;
    query[1] = 3;
    query[2] = FMEM_EA_PROC1;
    query[3] = cmd1;
    query[4] = cmd2;
    return ktr_read_data1(query);
}

} // namespace

int is_fmem_frz_pairmode()
{
    static unsigned char query[8];
    int on = read_fmem_byte(query, 0x00, 0x14) != 0 ? 1 : 0;
    Log_Output(0, LOGMOD_FMEM, "is_fmem_frz_pairmode: [%d].", on);
    return on;
}

int is_fmem_masklink()
{
    static unsigned char query[8];
    int on = read_fmem_byte(query, 0x02, 0x60) != 0 ? 1 : 0;
    Log_Output(0, LOGMOD_FMEM, "is_fmem_masklink: [%d].", on);
    return on;
}

// ---- event client masks -----------------------------------------------------

int fmem_event_mask_verb(const char *name, ClientCmdData_t *record, uint32_t *mask)
{
    if (record->cmdid != CMDID_ADD && record->cmdid != CMDID_REMOVE)
        return 0;
    if (record->cid < 0) {
        Log_Output(3, LOGMOD_FMEM_EVENT, "%s: illegal client [%d].", name, record->cid);
        return 1;
    }
    uint32_t bit = 1u << (static_cast<unsigned>(record->cid) & 31u);
    if (record->cmdid == CMDID_ADD)
        *mask |= bit;
    else
        *mask &= ~bit;
    Log_Output(0, LOGMOD_FMEM_EVENT, "%s: client [%d], mask = [0x%08X].", name, record->cid, *mask);
    return 1;
}

int fmem_clear_client_masks(int cid)
{
    if (cid < 0)
        return -1;
    uint32_t keep = ~(1u << (static_cast<unsigned>(cid) & 31u));
    FMemHDDEvent_cid &= keep;
    FMemAutoExtract_cid &= keep;
    FMemFieldInvert_cid &= keep;
    FMemAncillaryPlaybackEnable_cid &= keep;
    FMemFolderMoveStill_cid &= keep;
    return 0;
}
