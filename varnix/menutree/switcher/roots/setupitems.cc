// Switcher set-up items addressed by M/E, key and number: the non-drop key
// bits of an M/E and the re-entry assignments.
#include "varnix/menutree/switcher/roots/setupitems.h"

#include <cstdio>
#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/switcher/leafutil.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/swr_values.h"

namespace {

constexpr int MOD = LOGMOD_SETUP_ITEMS;
constexpr uint8_t NONDROPKEY_CMD1 = 0x12;
constexpr uint8_t NONDROPKEY_CMD2 = 0x07;

// The M/E's byte with the key's bit set for "true", cleared for any other
// text.
bool write_nondropkey(const char *name, ClientCmdData_t *record, CmdData *node)
{
    int current = ktr_read_nondropkey(record->num_arg1 & 0xFF);
    uint8_t bits = static_cast<uint8_t>(record->num_arg2 & 0xFF);
    uint8_t b = strcmp(record->value, "true") == 0 ? static_cast<uint8_t>(current | bits)
                                                  : static_cast<uint8_t>(current & ~bits);
    Log_Output(0, MOD, "%s: M/E [%d], key bits [0x%02X], byte [0x%02X] -> [0x%02X].", name, record->num_arg1, bits,
               current, b);
    if (!leaf_append_byte(node, b)) {
        Log_Output(3, MOD, "%s: no room for the value.", name);
        return false;
    }
    return true;
}

// A re-entry assignment: a decimal number 0-255, converted as the
// standard byte leaves convert it (which takes re-entries 0-23 only).
bool write_reentry(const char *name, ClientCmdData_t *record, CmdData *node)
{
    if (!leaf_parse_decimal(record->value, 0, 255, nullptr)) {
        Log_Output(3, MOD, "%s: illegal value [%.64s], a number 0-255 only.", name, record->value);
        return false;
    }
    if (node->length + 1 > CMDDATA_SIZE ||
        ktr_convert_byte_std(node->data + 1, record->value, KTR_TEXT2CODE, CMD_VALUE_SIZE) < 0)
        return false;
    node->length++;
    node->data[KTR_POS_COUNT]++;
    return true;
}

} // namespace

int ktr_read_nondropkey(int region)
{
    unsigned char query[16] = {CLASS_SWR, 4, KTR_EA_SETUP, NONDROPKEY_CMD1, NONDROPKEY_CMD2,
                               static_cast<unsigned char>(region & 0xFF)};
    int b = ktr_read_data1(query);
    Log_Output(0, MOD, "ktr_read_nondropkey: region [%d], byte [0x%02X].", region, b);
    return b;
}

int ktr_enc_nondropkey(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_nondropkey";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    leaf_append_byte(node, static_cast<uint8_t>(record->num_arg1 & 0xFF));
    return leaf_enc_value_verbs_nodefault(name, MOD, record, list, node, write_nondropkey);
}

int ktr_dec_nondropkey(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_nondropkey";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int flags = ktr_dec_read_subscribed(block, entry, answer, &length);
    if (flags < 0 || length < KTR_POS_INDEX + 2) {
        Log_Output(0, MOD, "%s: EXIT with error", name);
        return -1;
    }
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode) {
        Log_Output(0, MOD, "%s: no need to update value.", name);
        return 0;
    }
    uint8_t b = answer[length - 1];
    snprintf(value, static_cast<size_t>(size), "%s", (entry->num_arg2 & b) != 0 ? "true" : "false");
    Log_Output(0, MOD, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

int ktr_enc_reenty_assign(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_reenty_assign";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    // The re-entry number takes the place of cmd2.
    node->data[KTR_POS_CMD2] = static_cast<uint8_t>(record->num_arg1 & 0xFF);
    return leaf_enc_value_verbs(name, MOD, record, list, node, write_reentry);
}
