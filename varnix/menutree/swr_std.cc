// The standard switcher leaves and their decoders.
#include "varnix/menutree/swr_std.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/swr_values.h"

namespace {

// Value of a standard leaf.
enum ValueKind { VAL_BYTE, VAL_SHORT, VAL_DATA4 };
// Where a leaf marks an absolute value (read verbs, absolute puts, default).
enum AbsMark { ABS_NONE, ABS_CMD2, ABS_CMD1 };
// Index bytes after cmd2.
enum IndexKind { IDX_NONE, IDX_ARG1, IDX_ARG12, IDX_ARG2 };

struct StdLeaf {
    const char *name;
    ValueKind value;
    bool nocmd2;          // header without cmd2 (count 2)
    bool cmd2_is_numarg1; // the cmd2 byte carries num_arg1
    IndexKind index;
    AbsMark mark;         // mark of the read verbs and absolute puts
    AbsMark default_mark; // mark of the default verb
};

constexpr StdLeaf LEAF_BYTE_STD = {"ktr_enc_byte_std", VAL_BYTE, false, false, IDX_NONE, ABS_NONE, ABS_NONE};
constexpr StdLeaf LEAF_BYTE_ARG1 = {"ktr_enc_byte_std_with_numarg1", VAL_BYTE, false, false, IDX_ARG1, ABS_NONE,
                                    ABS_NONE};
constexpr StdLeaf LEAF_BYTE_ARG12 = {"ktr_enc_byte_std_with_numarg12", VAL_BYTE, false, false, IDX_ARG12, ABS_NONE,
                                     ABS_NONE};
constexpr StdLeaf LEAF_BYTE_NOCMD2 = {"ktr_enc_byte_std_nocmd2", VAL_BYTE, true, false, IDX_NONE, ABS_NONE,
                                      ABS_NONE};
constexpr StdLeaf LEAF_BYTE_NOCMD2_ARG12 = {"ktr_enc_byte_no_cmd2_with_numarg12", VAL_BYTE, false, true, IDX_ARG2,
                                            ABS_NONE, ABS_NONE};
constexpr StdLeaf LEAF_SHORT_STD = {"ktr_enc_short_std", VAL_SHORT, false, false, IDX_NONE, ABS_CMD2, ABS_CMD2};
constexpr StdLeaf LEAF_SHORT_ARG1 = {"ktr_enc_short_std_with_numarg1", VAL_SHORT, false, false, IDX_ARG1, ABS_CMD2,
                                     ABS_CMD2};
constexpr StdLeaf LEAF_SHORT_ABSCMD1 = {"ktr_enc_short_abscmd1", VAL_SHORT, false, false, IDX_NONE, ABS_CMD1,
                                        ABS_CMD1};
constexpr StdLeaf LEAF_SHORT_ABSCMD1_ARG1 = {"ktr_enc_short_abscmd1_with_numarg1", VAL_SHORT, false, false,
                                             IDX_ARG1, ABS_CMD1, ABS_CMD1};
constexpr StdLeaf LEAF_DATA4 = {"ktr_enc_data4", VAL_DATA4, false, false, IDX_NONE, ABS_NONE, ABS_NONE};
constexpr StdLeaf LEAF_BYTE_MULTI = {"ktr_enc_byte_multiple_cmd2", VAL_BYTE, false, false, IDX_NONE, ABS_NONE,
                                     ABS_CMD2};
constexpr StdLeaf LEAF_SHORT_MULTI = {"ktr_enc_short_multiple_cmd2", VAL_SHORT, false, false, IDX_NONE, ABS_CMD2,
                                      ABS_CMD2};

bool is_read_verb(int cmdid)
{
    return cmdid == CMDID_ADD || cmdid == CMDID_REMOVE || cmdid == CMDID_GET || cmdid == CMDID_READ ||
           cmdid == CMDID_INITREAD;
}

void set_mark(uint8_t *msg, AbsMark mark)
{
    if (mark == ABS_CMD2)
        msg[KTR_POS_CMD2] |= KTR_ABSOLUTE;
    else if (mark == ABS_CMD1)
        msg[KTR_POS_CMD1] |= KTR_ABSOLUTE;
}

void append_byte(CmdData *node, uint8_t b)
{
    node->data[node->length] = b;
    node->length++;
    node->data[KTR_POS_COUNT]++;
}

// 32 bits from a hexadecimal text, big-endian after the last byte.
void append_data4(CmdData *node, const char *text)
{
    uint32_t v = static_cast<uint32_t>(strtoull(text, nullptr, 16) & 0xFFFFFFFFu);
    for (int shift = 24; shift >= 0; shift -= 8)
        append_byte(node, static_cast<uint8_t>(v >> shift));
}

// Builds one message of a standard leaf into node and acts by verb; the
// converter's result (0, 1 relative), or -1.
int build_std(const StdLeaf &leaf, ClientCmdData_t *record, CmdData *node, int cmd2_override)
{
    if (leaf.nocmd2)
        ktr_enc_pack_ktrheader_nocmd2(record, node);
    else
        ktr_enc_pack_ktrheader(record, node);
    uint8_t *msg = node->data;
    if (cmd2_override >= 0)
        msg[KTR_POS_CMD2] = static_cast<uint8_t>(cmd2_override);
    if (leaf.cmd2_is_numarg1)
        msg[KTR_POS_CMD2] = static_cast<uint8_t>(record->num_arg1 & 0xFF);
    switch (leaf.index) {
    case IDX_ARG1:
        append_byte(node, static_cast<uint8_t>(record->num_arg1 & 0xFF));
        break;
    case IDX_ARG12:
        append_byte(node, static_cast<uint8_t>(record->num_arg1 & 0xFF));
        append_byte(node, static_cast<uint8_t>(record->num_arg2 & 0xFF));
        break;
    case IDX_ARG2:
        append_byte(node, static_cast<uint8_t>(record->num_arg2 & 0xFF));
        break;
    case IDX_NONE:
        break;
    }
    int cmdid = record->cmdid;
    if (is_read_verb(cmdid)) {
        set_mark(msg, leaf.mark);
        return 0;
    }
    if (cmdid == CMDID_PUT || cmdid == CMDID_SET) {
        int result = 0;
        switch (leaf.value) {
        case VAL_BYTE:
            result = ktr_convert_byte_std(msg + 1, record->value, KTR_TEXT2CODE, CMD_VALUE_SIZE);
            if (result < 0)
                return -1;
            node->length++;
            msg[KTR_POS_COUNT]++;
            break;
        case VAL_SHORT: {
            int16_t scv = record->cmdargp != nullptr ? record->cmdargp->scvindex : -1;
            result = ktr_convert_short_std(msg + 1, record->value, KTR_TEXT2CODE, scv, CMD_VALUE_SIZE);
            node->length = static_cast<uint16_t>(node->length + 2);
            msg[KTR_POS_COUNT] = static_cast<uint8_t>(msg[KTR_POS_COUNT] + 2);
            if (result == 0)
                set_mark(msg, leaf.mark);
            break;
        }
        case VAL_DATA4:
            append_data4(node, record->value);
            break;
        }
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return result;
    }
    if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return 0;
    }
    if (cmdid == CMDID_DEFAULT) {
        set_mark(msg, leaf.default_mark);
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return ktr_enc_wrap_default(node);
    }
    return -1;
}

int enc_std(const StdLeaf &leaf, ClientCmdData_t *record, CmdData **list)
{
    Log_Output(0, LOGMOD_SWR_STD, "%s: ENTER", leaf.name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = cmddata_append(list, nullptr, 0);
    int result = build_std(leaf, record, node, -1);
    ktr_update_cmddata_host(record, *list);
    ktr_log_cmddata(leaf.name, *list);
    Log_Output(0, LOGMOD_SWR_STD, "%s: EXIT", leaf.name);
    return result;
}

int enc_multiple(const StdLeaf &leaf, ClientCmdData_t *record, CmdData **list, const uint8_t *cmd2list, int n)
{
    Log_Output(0, LOGMOD_SWR_STD, "%s: ENTER", leaf.name);
    if (record == nullptr || list == nullptr || cmd2list == nullptr || n < 1)
        return -1;
    int result = -1;
    for (int i = 0; i < n; i++) {
        CmdData *node = cmddata_append(list, nullptr, 0);
        result = build_std(leaf, record, node, cmd2list[i]);
        if (result < 0) {
            memset(node->data, 0, sizeof node->data);
            node->length = 0;
        }
    }
    ktr_update_cmddata_host(record, *list);
    ktr_log_cmddata(leaf.name, *list);
    Log_Output(0, LOGMOD_SWR_STD, "%s: EXIT", leaf.name);
    return result;
}

} // namespace

int ktr_enc_byte_std(ClientCmdData_t *record, CmdData **list) { return enc_std(LEAF_BYTE_STD, record, list); }
int ktr_enc_byte_std_with_numarg1(ClientCmdData_t *record, CmdData **list)
{
    return enc_std(LEAF_BYTE_ARG1, record, list);
}
int ktr_enc_byte_std_with_numarg12(ClientCmdData_t *record, CmdData **list)
{
    return enc_std(LEAF_BYTE_ARG12, record, list);
}
int ktr_enc_byte_std_nocmd2(ClientCmdData_t *record, CmdData **list)
{
    return enc_std(LEAF_BYTE_NOCMD2, record, list);
}
int ktr_enc_byte_no_cmd2_with_numarg12(ClientCmdData_t *record, CmdData **list)
{
    return enc_std(LEAF_BYTE_NOCMD2_ARG12, record, list);
}
int ktr_enc_short_std(ClientCmdData_t *record, CmdData **list) { return enc_std(LEAF_SHORT_STD, record, list); }
int ktr_enc_short_std_with_numarg1(ClientCmdData_t *record, CmdData **list)
{
    return enc_std(LEAF_SHORT_ARG1, record, list);
}
int ktr_enc_short_abscmd1(ClientCmdData_t *record, CmdData **list)
{
    return enc_std(LEAF_SHORT_ABSCMD1, record, list);
}
int ktr_enc_short_abscmd1_with_numarg1(ClientCmdData_t *record, CmdData **list)
{
    return enc_std(LEAF_SHORT_ABSCMD1_ARG1, record, list);
}
int ktr_enc_data4(ClientCmdData_t *record, CmdData **list) { return enc_std(LEAF_DATA4, record, list); }

int ktr_enc_byte_multiple_cmd2(ClientCmdData_t *record, CmdData **list, const uint8_t *cmd2list, int n)
{
    return enc_multiple(LEAF_BYTE_MULTI, record, list, cmd2list, n);
}
int ktr_enc_short_multiple_cmd2(ClientCmdData_t *record, CmdData **list, const uint8_t *cmd2list, int n)
{
    return enc_multiple(LEAF_SHORT_MULTI, record, list, cmd2list, n);
}

// Decoders.

namespace {

enum DecKind { DEC_BYTE, DEC_SHORT, DEC_LONG };

int dec_std(const char *name, DecKind kind, Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    Log_Output(0, LOGMOD_SWR_STD, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int flags = ktr_dec_read_subscribed(block, entry, answer, nullptr);
    if (flags < 0) {
        Log_Output(0, LOGMOD_SWR_STD, "%s: EXIT with error", name);
        return -1;
    }
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode) {
        Log_Output(0, LOGMOD_SWR_STD, "%s: no need to update value.", name);
        return 0;
    }
    int result = 0;
    switch (kind) {
    case DEC_BYTE:
        result = ktr_convert_byte_std(answer + 1, value, KTR_CODE2TEXT, size);
        break;
    case DEC_SHORT:
        ktr_convert_short_std(answer + 1, value, KTR_CODE2TEXT, block->scvindex, size);
        break;
    case DEC_LONG:
        ktr_convert_long_std(answer + 1, value, KTR_CODE2TEXT, size);
        break;
    }
    Log_Output(0, LOGMOD_SWR_STD, "%s: EXIT with value = [%s].", name, value);
    return result;
}

int dec_setup(const char *name, DecKind kind, int length, const unsigned char *framed, char *value, int scvindex,
              ClientReqDataQueue_t *entry, int size)
{
    Log_Output(0, LOGMOD_SWR_STD, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char query[KTR_ANSWER_SIZE];
    static unsigned char answer[KTR_ANSWER_SIZE];
    memset(query, 0, sizeof query);
    if (ktr_dec_pack_ktrcommand(length, framed, query, entry) != 0)
        return -1;
    memcpy(answer, query, sizeof answer);
    int flags = ktr_bridgefunc_bufaccess(RD_DATA, answer);
    if (flags >= 0) {
        if (kind == DEC_BYTE)
            ktr_convert_byte_std(answer + 1, value, KTR_CODE2TEXT, size);
        else
            ktr_convert_short_std(answer + 1, value, KTR_CODE2TEXT, scvindex, size);
        ktr_bridgefunc_bufaccess(SUB_SENDCOUNT, query);
    }
    if ((flags >= 0 && (flags & MIF_NEEDSEND) != 0) || TallyMode)
        return 0;
    Log_Output(0, LOGMOD_SWR_STD, "%s: no need to update value.", name);
    return 1;
}

} // namespace

int ktr_dec_byte_std(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_std("ktr_dec_byte_std", DEC_BYTE, block, entry, value, size);
}

int ktr_dec_short_std(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_std("ktr_dec_short_std", DEC_SHORT, block, entry, value, size);
}

int ktr_dec_resizer_long(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_std("ktr_dec_resizer_long", DEC_LONG, block, entry, value, size);
}

int ktr_dec_byte_std_setup(int length, const unsigned char *framed, char *value, ClientReqDataQueue_t *entry,
                           int size)
{
    return dec_setup("ktr_dec_byte_std_setup", DEC_BYTE, length, framed, value, -1, entry, size);
}

int ktr_dec_short_std_setup(int length, const unsigned char *framed, char *value, int scvindex,
                            ClientReqDataQueue_t *entry, int size)
{
    return dec_setup("ktr_dec_short_std_setup", DEC_SHORT, length, framed, value, scvindex, entry, size);
}
