// Key transition leaves and the effects-processor wipe items.
#include "varnix/menutree/switcher/me/trans_leaves.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/switcher/me/wipe_common.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/swr_std.h"

namespace {

// A fresh node with the row's header.
int trans_finish(const char *name, ClientCmdData_t *record, CmdData **list, int result)
{
    return leaf_finish(name, LOGMOD_WIPE_TRANS, record, list, result);
}

int vqe_finish(const char *name, ClientCmdData_t *record, CmdData **list, int result)
{
    return leaf_finish(name, LOGMOD_WIPE_VQE, record, list, result);
}

// A rate or pattern number written as four BCD digits.
int append_bcd(const char *name, const char *what, CmdData *node, const char *text)
{
    uint8_t bcd[2];
    if (wipe_bcd_of_text(name, what, text, bcd) != 0)
        return -1;
    return leaf_append(node, bcd, 2) ? 0 : -1;
}

// The value writers of leaf_enc_value_verbs: a transition rate or a pattern
// number as four BCD digits, a blink rate as one byte (0-255).
bool write_transition_rate(const char *name, ClientCmdData_t *record, CmdData *node)
{
    return append_bcd(name, "transition rate", node, record->value) == 0;
}

bool write_pattern_number(const char *name, ClientCmdData_t *record, CmdData *node)
{
    return append_bcd(name, "pattern number", node, record->value) == 0;
}

bool write_blink_rate(const char *name, ClientCmdData_t *record, CmdData *node)
{
    long n = 0;
    if (!leaf_parse_decimal(record->value, 0, 255, &n)) {
        Log_Output(3, LOGMOD_WIPE_TRANS, "%s: illegal blink rate [%.64s], 0-255 only.", name, record->value);
        return false;
    }
    leaf_append_byte(node, static_cast<uint8_t>(n));
    return true;
}

} // namespace

int ktr_enc_transition(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_transition";
    Log_Output(0, LOGMOD_WIPE_TRANS, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    uint8_t *msg = node->data;
    if (leaf_row_cmd1(record) == 0x11)
        msg[KTR_POS_CMD2] = static_cast<uint8_t>(msg[KTR_POS_CMD2] + record->keyid);
    else
        Log_Output(3, LOGMOD_WIPE_TRANS, "ktr_enc_transition: unexpected cmd1 = 0x%02X.", leaf_row_cmd1(record));
    leaf_append_byte(node, record->num_arg1 != 0 ? 1 : 0);
    return leaf_enc_value_verbs_nodefault(name, LOGMOD_WIPE_TRANS, record, list, node, wipe_write_byte_value);
}

int ktr_enc_transitionrate(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_transitionrate";
    Log_Output(0, LOGMOD_WIPE_TRANS, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    uint8_t *msg = node->data;
    msg[KTR_POS_CMD2] = static_cast<uint8_t>(msg[KTR_POS_CMD2] + record->keyid);
    uint8_t index = 0;
    if (record->num_arg1 == 1)
        index = 1;
    else if (record->num_arg1 == 2)
        index = 2;
    leaf_append_byte(node, index);
    return leaf_enc_value_verbs(name, LOGMOD_WIPE_TRANS, record, list, node, write_transition_rate);
}

int ktr_dec_transitionrate(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_transitionrate";
    Log_Output(0, LOGMOD_WIPE_TRANS, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int flags = ktr_dec_read_subscribed(block, entry, answer, &length);
    if (flags < 0)
        return -1;
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode) {
        Log_Output(0, LOGMOD_WIPE_TRANS, "%s: no need to update value.", name);
        return 0;
    }
    // The rate follows the index byte.
    if (length < KTR_POS_INDEX + 3) {
        Log_Output(3, LOGMOD_WIPE_TRANS, "%s: answer too short [%d].", name, length);
        return -1;
    }
    uint16_t v;
    memcpy(&v, answer + length - 2, sizeof v);
    int n = leaf_number_of_bcd(v);
    if (n < 0) {
        Log_Output(3, LOGMOD_WIPE_TRANS, "%s: illegal BCD rate [0x%04X].", name, v);
        return -1;
    }
    snprintf(value, static_cast<size_t>(size), "%d", n);
    Log_Output(0, LOGMOD_WIPE_TRANS, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

namespace {

enum DirectionLeaf { LEAF_DIRECTION, LEAF_NORMALREVERSE };

int enc_direction_byte(const char *name, DirectionLeaf leaf, ClientCmdData_t *record, CmdData **list)
{
    Log_Output(0, LOGMOD_WIPE_TRANS, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    uint8_t *msg = node->data;
    int cmdid = record->cmdid;
    if (leaf_is_read_verb(cmdid))
        return trans_finish(name, record, list, 0);
    if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return trans_finish(name, record, list, 0);
    }
    if (!leaf_is_write_verb(cmdid))
        return trans_finish(name, record, list, -1);
    const char *text = record->value;
    bool on;
    if (leaf == LEAF_DIRECTION && (strcmp(text, "Normal") == 0 || strcmp(text, "Reverse") == 0)) {
        on = strcmp(text, "Normal") == 0;
    } else if (leaf == LEAF_NORMALREVERSE && (strcmp(text, "true") == 0 || strcmp(text, "false") == 0)) {
        on = strcmp(text, "true") == 0;
    } else {
        Log_Output(3, LOGMOD_WIPE_TRANS, "%s: could not found [%.64s].", name, text);
        return trans_finish(name, record, list, -1);
    }
    unsigned char query[KTR_POS_INDEX + 2] = {};
    memcpy(query, msg + 1, KTR_POS_CMD2);
    uint8_t current = static_cast<uint8_t>(ktr_read_data1(query));
    uint8_t b;
    if (leaf == LEAF_DIRECTION)
        b = static_cast<uint8_t>((current & 1) | (on ? 2 : 4));
    else
        b = on ? static_cast<uint8_t>(current | 1) : static_cast<uint8_t>(current & 0xFE);
    leaf_append_byte(node, b);
    msg[KTR_POS_CMD1] |= KTR_WRITE;
    return trans_finish(name, record, list, 0);
}

// The direction byte of a subscription: 1 with *b set when a text is due,
// 0 when not, -1 on failure.
int dec_direction_byte(const char *name, Clientdmb *block, ClientReqDataQueue_t *entry, uint8_t *b)
{
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int flags = ktr_dec_read_subscribed(block, entry, answer, &length);
    if (flags < 0 || length < KTR_POS_INDEX + 1)
        return -1;
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode) {
        Log_Output(0, LOGMOD_WIPE_TRANS, "%s: no need to update value.", name);
        return 0;
    }
    *b = answer[length - 1];
    return 1;
}

} // namespace

int ktr_enc_direction(ClientCmdData_t *record, CmdData **list)
{
    return enc_direction_byte("ktr_enc_direction", LEAF_DIRECTION, record, list);
}

int ktr_enc_normalreverse(ClientCmdData_t *record, CmdData **list)
{
    return enc_direction_byte("ktr_enc_normalreverse", LEAF_NORMALREVERSE, record, list);
}

int ktr_dec_direction(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_direction";
    Log_Output(0, LOGMOD_WIPE_TRANS, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    uint8_t b = 0;
    int due = dec_direction_byte(name, block, entry, &b);
    if (due <= 0)
        return due;
    if (b & 2)
        snprintf(value, static_cast<size_t>(size), "Normal");
    else if (b & 4)
        snprintf(value, static_cast<size_t>(size), "Reverse");
    Log_Output(0, LOGMOD_WIPE_TRANS, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

int ktr_dec_normalreverse(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_normalreverse";
    Log_Output(0, LOGMOD_WIPE_TRANS, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    uint8_t b = 0;
    int due = dec_direction_byte(name, block, entry, &b);
    if (due <= 0)
        return due;
    snprintf(value, static_cast<size_t>(size), "%s", (b & 1) ? "true" : "false");
    Log_Output(0, LOGMOD_WIPE_TRANS, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

int ktr_enc_keyblinkrate(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_keyblinkrate";
    Log_Output(0, LOGMOD_WIPE_TRANS, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    return leaf_enc_value_verbs(name, LOGMOD_WIPE_TRANS, record, list, node, write_blink_rate);
}

int ktr_dec_keyblinkrate(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_keyblinkrate";
    Log_Output(0, LOGMOD_WIPE_TRANS, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int flags = ktr_dec_read_subscribed(block, entry, answer, &length);
    if (flags < 0 || length < KTR_POS_INDEX + 1)
        return -1;
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode) {
        Log_Output(0, LOGMOD_WIPE_TRANS, "%s: no need to update value.", name);
        return 0;
    }
    snprintf(value, static_cast<size_t>(size), "%d", answer[KTR_POS_INDEX]);
    Log_Output(0, LOGMOD_WIPE_TRANS, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

int ktr_enc_keytransdirection(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_keytransdirection";
    Log_Output(0, LOGMOD_WIPE_TRANS, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    leaf_append_byte(node, static_cast<uint8_t>(record->keyid + 1));
    return leaf_enc_value_verbs_nodefault(name, LOGMOD_WIPE_TRANS, record, list, node, wipe_write_byte_value);
}

int ktr_enc_autotransitionstart(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_autotransitionstart";
    Log_Output(0, LOGMOD_WIPE_TRANS, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    uint8_t *msg = node->data;
    if (!leaf_is_write_verb(record->cmdid))
        return trans_finish(name, record, list, -1);
    msg[KTR_POS_CMD2] = static_cast<uint8_t>(msg[KTR_POS_CMD2] + record->keyid);
    if (append_bcd(name, "transition rate", node, record->value) != 0)
        return trans_finish(name, record, list, -1);
    msg[KTR_POS_CMD1] |= KTR_WRITE;
    return trans_finish(name, record, list, 0);
}

// ---- Effects-processor wipe ------------------------------------------

int ktr_enc_vqewipe_wipepattern(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_vqewipe_wipepattern";
    Log_Output(0, LOGMOD_WIPE_VQE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int nib = wipe_vqe_nibble_of(name, record);
    if (nib < 0)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    uint8_t *msg = node->data;
    msg[KTR_POS_CMD2] = static_cast<uint8_t>(msg[KTR_POS_CMD2] + nib);
    return leaf_enc_value_verbs(name, LOGMOD_WIPE_VQE, record, list, node, write_pattern_number);
}

namespace {

// One or more byte items of the row's cmd1 through the standard multiple
// encoder; verbs 2-12 only.
int vqe_byte_items(const char *name, ClientCmdData_t *record, CmdData **list, const uint8_t *cmd2s, int n)
{
    int cmdid = record->cmdid;
    if (!leaf_is_read_verb(cmdid) && !leaf_is_write_verb(cmdid) && cmdid != CMDID_ASSIGN) {
        leaf_header_node(record, list);
        return vqe_finish(name, record, list, -1);
    }
    int result = ktr_enc_byte_multiple_cmd2(record, list, cmd2s, n);
    Log_Output(0, LOGMOD_WIPE_VQE, "%s: EXIT", name);
    return result;
}

} // namespace

int ktr_enc_vqewipe_byte_std(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_vqewipe_byte_std";
    Log_Output(0, LOGMOD_WIPE_VQE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int nib = wipe_vqe_nibble_of(name, record);
    if (nib < 0)
        return -1;
    const uint8_t cmd2 = static_cast<uint8_t>(leaf_row_cmd2(record) + nib);
    return vqe_byte_items(name, record, list, &cmd2, 1);
}

int ktr_enc_vqewipe_edge(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_vqewipe_edge";
    Log_Output(0, LOGMOD_WIPE_VQE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int nib = wipe_vqe_nibble_of(name, record);
    if (nib < 0)
        return -1;
    const uint8_t cmd2s[2] = {static_cast<uint8_t>(0x03 + nib), static_cast<uint8_t>(0x04 + nib)};
    return vqe_byte_items(name, record, list, cmd2s, 2);
}

namespace {

// A 16-bit effects-processor wipe item, absolute mark on cmd1; verbs 2-14.
// The header is in node; cmd2 and index bytes are set by the caller.
int vqe_short_verbs(const char *name, ClientCmdData_t *record, CmdData **list, CmdData *node)
{
    uint8_t *msg = node->data;
    int cmdid = record->cmdid;
    if (leaf_is_read_verb(cmdid)) {
        msg[KTR_POS_CMD1] |= KTR_ABSOLUTE;
        return vqe_finish(name, record, list, 0);
    }
    if (leaf_is_write_verb(cmdid)) {
        int r = wipe_append_short_value(name, node, record->value, leaf_row_scale(record));
        if (r < 0)
            return vqe_finish(name, record, list, -1);
        if (r == 0)
            msg[KTR_POS_CMD1] |= KTR_ABSOLUTE;
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return vqe_finish(name, record, list, r);
    }
    if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return vqe_finish(name, record, list, 0);
    }
    if (cmdid == CMDID_DEFAULT) {
        msg[KTR_POS_CMD1] |= KTR_WRITE | KTR_ABSOLUTE;
        return vqe_finish(name, record, list, ktr_enc_wrap_default(node));
    }
    return vqe_finish(name, record, list, -1);
}

// The header of a per-channel item: the row's cmd2 moves to the index
// byte, cmd2 becomes the nibble plus the channel. Null (logged) for a
// channel outside 0-3.
CmdData *vqe_channel_node(const char *name, ClientCmdData_t *record, CmdData **list, int nib)
{
    CmdData *node = leaf_header_node(record, list);
    if (record->num_arg1 > 3) {
        Log_Output(3, LOGMOD_WIPE_VQE, "%s: illegal channel [%d].", name, record->num_arg1);
        return nullptr;
    }
    uint8_t *msg = node->data;
    uint8_t index = msg[KTR_POS_CMD2];
    msg[KTR_POS_CMD2] = static_cast<uint8_t>(nib + record->num_arg1);
    leaf_append_byte(node, index);
    return node;
}

} // namespace

int ktr_enc_vqewipe_short_abscmd1(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_vqewipe_short_abscmd1";
    Log_Output(0, LOGMOD_WIPE_VQE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int nib = wipe_vqe_nibble_of(name, record);
    if (nib < 0)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    node->data[KTR_POS_CMD2] = static_cast<uint8_t>(node->data[KTR_POS_CMD2] + nib);
    return vqe_short_verbs(name, record, list, node);
}

int ktr_enc_vqewipe_ch_byte_std(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_vqewipe_ch_byte_std";
    Log_Output(0, LOGMOD_WIPE_VQE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int nib = wipe_vqe_nibble_of(name, record);
    if (nib < 0)
        return -1;
    CmdData *node = vqe_channel_node(name, record, list, nib);
    if (node == nullptr)
        return vqe_finish(name, record, list, -1);
    return leaf_enc_value_verbs_nodefault(name, LOGMOD_WIPE_VQE, record, list, node, wipe_write_byte_value);
}

int ktr_enc_vqewipe_ch_short_std(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_vqewipe_ch_short_std";
    Log_Output(0, LOGMOD_WIPE_VQE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int nib = wipe_vqe_nibble_of(name, record);
    if (nib < 0)
        return -1;
    CmdData *node = vqe_channel_node(name, record, list, nib);
    if (node == nullptr)
        return vqe_finish(name, record, list, -1);
    return vqe_short_verbs(name, record, list, node);
}

int ktr_dec_wipeedge(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_wipeedge";
    Log_Output(0, LOGMOD_WIPE_VQE, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    char t0[32], t1[32];
    int due = wipe_read_pair(name, block, entry, "val_border", "val_soft", t0, t1, sizeof t0);
    if (due <= 0)
        return due;
    const char *text = t0;
    if (strcmp(t0, t1) != 0)
        text = strcmp(t0, "Border") == 0 ? "Soft Border" : "null";
    snprintf(value, static_cast<size_t>(size), "%s", text);
    Log_Output(0, LOGMOD_WIPE_VQE, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

int ktr_enc_vqewipeposcenter(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_vqewipeposcenter";
    Log_Output(0, LOGMOD_WIPE_VQE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int nib = wipe_vqe_nibble_of(name, record);
    if (nib < 0)
        return -1;
    if (!leaf_is_write_verb(record->cmdid)) {
        leaf_header_node(record, list);
        return vqe_finish(name, record, list, -1);
    }
    // The value text is not read: the centre is a fixed value.
    for (uint8_t cmd2 : {0x06, 0x07}) {
        CmdData *node = leaf_header_node(record, list);
        node->data[KTR_POS_CMD1] |= KTR_WRITE | KTR_ABSOLUTE;
        node->data[KTR_POS_CMD2] = static_cast<uint8_t>(cmd2 + nib);
        leaf_append_be16(node, 0x8000);
    }
    return vqe_finish(name, record, list, 0);
}

int ktr_enc_vqewipe_43crop(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_vqewipe_43crop";
    Log_Output(0, LOGMOD_WIPE_VQE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int nib = wipe_vqe_nibble_of(name, record);
    if (nib < 0)
        return -1;
    if (!leaf_is_write_verb(record->cmdid)) {
        leaf_header_node(record, list);
        return vqe_finish(name, record, list, -1);
    }
    if (record->num_arg1 > 3) {
        Log_Output(3, LOGMOD_WIPE_VQE, "%s: illegal channel [%d].", name, record->num_arg1);
        leaf_header_node(record, list);
        return vqe_finish(name, record, list, -1);
    }
    // Top, bottom, left and right of a 4:3 picture; the value text is not read.
    static constexpr struct {
        uint8_t index;
        uint16_t value;
    } crop[] = {{0x09, 0xFFFF}, {0x0A, 0x0000}, {0x0B, 0x2000}, {0x0C, 0xDFFF}};
    for (const auto &c : crop) {
        CmdData *node = leaf_header_node(record, list);
        node->data[KTR_POS_CMD1] |= KTR_WRITE | KTR_ABSOLUTE;
        node->data[KTR_POS_CMD2] = static_cast<uint8_t>(nib + record->num_arg1);
        leaf_append_byte(node, c.index);
        leaf_append_be16(node, c.value);
    }
    return vqe_finish(name, record, list, 0);
}
