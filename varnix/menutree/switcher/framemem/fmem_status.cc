// The Status rows of the frame memory: register counts, the file name of a
// still register, and the bitmaps of the still registers.
#include <cstdio>
#include <cstring>

#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/switcher/framemem/fmem_common.h"
#include "varnix/menutree/switcher/framemem/framemem.h"

// "Max Register", "Store Number Sense", "Store Number2 Sense": counts that
// can only be asked.
int ktr_enc_fmem_storemaxsense(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_storemaxsense";
    Log_Output(0, LOGMOD_FMEM_STATUS, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    leaf_header_node(record, list);
    if (!leaf_is_read_verb(record->cmdid))
        return fmem_refuse_verb(name, LOGMOD_FMEM_STATUS, record, list);
    return leaf_finish(name, LOGMOD_FMEM_STATUS, record, list, 0);
}

// "File Name Sense": register[,number,name]. The register alone asks the
// switcher for that register's file name (its answer comes as a status
// report); with a number and a name the register's name is written.
int ktr_enc_fmem_filenamesense(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_filenamesense";
    Log_Output(0, LOGMOD_FMEM_STATUS, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    if (!leaf_is_write_verb(record->cmdid))
        return fmem_refuse_verb(name, LOGMOD_FMEM_STATUS, record, list);
    char text[CMD_VALUE_SIZE];
    snprintf(text, sizeof text, "%s", record->value);
    char *rest = text;
    char *reg = fmem_next_field(&rest, FMEM_SEP_COMMA_BLANK);
    long regno = 0;
    if (reg == nullptr || !fmem_parse_number(reg, 0, 0xFFFF, &regno)) {
        Log_Output(3, LOGMOD_FMEM_STATUS, "%s: illegal register number in [%s], refused.", name, record->value);
        return leaf_finish(name, LOGMOD_FMEM_STATUS, record, list, -1);
    }
    leaf_append_be16(node, static_cast<uint16_t>(regno));
    char *num = fmem_next_field(&rest, FMEM_SEP_COMMA_BLANK);
    if (num != nullptr) {
        long n = 0;
        uint8_t field[FMEM_NAME_FIELD];
        if (!fmem_parse_number(num, 0, 0xFF, &n)) {
            Log_Output(3, LOGMOD_FMEM_STATUS, "%s: illegal number in [%s], refused.", name, record->value);
            return leaf_finish(name, LOGMOD_FMEM_STATUS, record, list, -1);
        }
        if (fmem_name_field(name, rest, field, FMEM_NAME_FIELD) != 0)
            return leaf_finish(name, LOGMOD_FMEM_STATUS, record, list, -1);
        leaf_append_byte(node, static_cast<uint8_t>(n));
        leaf_append(node, field, FMEM_NAME_FIELD);
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    }
    return leaf_finish(name, LOGMOD_FMEM_STATUS, record, list, 0);
}

// Register Status@n: the 16 bytes of the block as 32 upper-case hex digits.
int ktr_dec_fmem_registerstatus(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_registerstatus";
    static constexpr int BITMAP = 16;
    static constexpr int AT = KTR_POS_INDEX + 1; // behind the block number
    Log_Output(0, LOGMOD_FMEM_STATUS, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int due = fmem_dec_read(name, LOGMOD_FMEM_STATUS, block, entry, answer, AT + BITMAP);
    if (due <= 0)
        return due;
    if (size < 2 * BITMAP + 1)
        return -1;
    for (int i = 0; i < BITMAP; i++)
        snprintf(value + 2 * i, 3, "%02X", answer[AT + i]);
    Log_Output(0, LOGMOD_FMEM_STATUS, "%s: EXIT with value = [%s].", name, value);
    return 0;
}
