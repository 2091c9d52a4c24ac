// Leaves of the bank's Misc branch and the readers of the transition state.
#include "varnix/menutree/switcher/me/misc_leaves.h"

#include <cstdio>
#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/switcher/me/wipe_common.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"

namespace {

// Binds the Misc log module to the common exit of the encoders. The transition type encoder calls
// leaf_finish itself because it logs under LOGMOD_WIPE_PHASE2.
int misc_finish(const char *name, ClientCmdData_t *record, CmdData **list, int result)
{
    return leaf_finish(name, LOGMOD_WIPE_MISC, record, list, result);
}

// One byte of the mirror for a query given from its class byte on.
int read_first_byte(const unsigned char *query, int n)
{
    // ktr_read_data1 gets no length, so the query is copied into a zero-filled buffer and the
    // bytes behind it are 0. The callers pass 4 or 6 bytes; n must not exceed 16.
    unsigned char q[16] = {};
    memcpy(q, query, static_cast<size_t>(n));
    return ktr_read_data1(q);
}

} // namespace

int ktr_read_nexttransition(uint8_t region)
{
    // The second byte equals the number of bytes behind it: 2 here, 4 in the six-byte queries
    // below. Adding a byte to a query means changing it too.
    const unsigned char q[] = {CLASS_SWR, 2, region, 0x10};
    int b = read_first_byte(q, sizeof q);
    Log_Output(0, LOGMOD_WIPE_READERS, "ktr_read_nexttransition: region [%d], next transition [0x%02X].", region, b);
    return b;
}

int ktr_read_keytransdirection(uint8_t region, uint8_t key)
{
    const unsigned char q[] = {CLASS_SWR, 4, region, 0x1E, 0x00, key};
    int b = read_first_byte(q, sizeof q);
    Log_Output(0, LOGMOD_WIPE_READERS, "ktr_read_keytransdirection: region [%d], key [%d], direction [%d].", region,
               key, b);
    return b;
}

int ktr_read_is_independenttrans(uint8_t region)
{
    // The region is the last byte, an index into a setup item, and not the address byte as in the
    // two readers above.
    const unsigned char q[] = {CLASS_SWR, 4, KTR_EA_SETUP, 0x12, 0x04, region};
    int b = read_first_byte(q, sizeof q);
    Log_Output(0, LOGMOD_WIPE_READERS, "ktr_read_is_independenttrans: region [%d], independent [%d].", region, b);
    return b;
}

int ktr_read_programoutputmode(uint8_t region)
{
    Log_Output(0, LOGMOD_KTR_READ_PROGRAMOUTPUTMODE, "ktr_read_programoutputmode: ENTER");
    // The M/E configuration code of M/E region (0 P/P, 1-3); 0 before the
    // switcher has reported it.
    const unsigned char q[] = {CLASS_SWR, 4, KTR_EA_SETUP, 0x12, 0x0A, region};
    int b = read_first_byte(q, sizeof q);
    Log_Output(0, LOGMOD_KTR_READ_PROGRAMOUTPUTMODE,
               "ktr_read_programoutputmode: EXIT (region [%d], mode [%d]).", region, b);
    return b;
}

// Mode 0, which the mirror also yields before the switcher has reported, counts as single-program
// operation.
bool ktr_is_multiprogram(int mode) { return mode == 1 || mode == 4; }

// The row's num_arg1 becomes the index byte of the message. It is checked before the verb is
// looked at, so a row above 1 fails for reads as well as writes.
int ktr_enc_keypriority(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_keypriority";
    Log_Output(0, LOGMOD_WIPE_MISC, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    if (record->num_arg1 > 1) {
        Log_Output(3, LOGMOD_WIPE_MISC, "%s: illegal priority item [%d].", name, record->num_arg1);
        return misc_finish(name, record, list, -1);
    }
    // The index goes in ahead of the verb handling because reads and writes address the same item;
    // a written value has to follow it.
    leaf_append_byte(node, static_cast<uint8_t>(record->num_arg1));
    return leaf_enc_value_verbs_nodefault(name, LOGMOD_WIPE_MISC, record, list, node, wipe_write_byte_value);
}

// Reads cover the common transition and all locals, since the decoder picks among them by the
// current transition state. Assign and write address the common transition alone.
int ktr_enc_transition_phase2(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_transition_phase2";
    Log_Output(0, LOGMOD_WIPE_PHASE2, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    uint8_t *msg = node->data;
    leaf_append_byte(node, 0); // the common transition
    int cmdid = record->cmdid;
    if (leaf_is_read_verb(cmdid)) {
        // Local transitions 1-4, each with its ON and its OFF side.
        for (uint8_t k = 1; k <= 4; k++) {
            // The decoder relies on this order: the common answer is bytes[0], local 1 ON and OFF
            // are bytes[1] and bytes[2], and local 4 ends at bytes[7] and bytes[8].
            for (uint8_t side = 0; side <= 1; side++) {
                // Each copy starts from the common query, which already carries an index byte of
                // 0, so the length is right and just cmd2 and the index have to be overwritten.
                CmdData *copy = cmddata_append(list, node->data, node->length);
                copy->data[KTR_POS_CMD2] = k;
                copy->data[KTR_POS_INDEX] = side;
            }
        }
        return leaf_finish(name, LOGMOD_WIPE_PHASE2, record, list, 0);
    }
    if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return leaf_finish(name, LOGMOD_WIPE_PHASE2, record, list, 0);
    }
    if (!leaf_is_write_verb(cmdid))
        return leaf_finish(name, LOGMOD_WIPE_PHASE2, record, list, -1);
    // The type comes from the row; the value text is not read.
    leaf_append_byte(node, static_cast<uint8_t>(record->num_arg2 & 0xFF));
    msg[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, LOGMOD_WIPE_PHASE2, record, list, 0);
}

// One matching transition is enough, so several type rows can be true at once when the selected
// transitions differ in type. Example: multi 1, next 0x06, indep 1, dir {0,1,0,0} compares type
// with on[0] for key 1 and off[1] for key 2. With none of bits 0-4 set, every row is false in
// multi-program operation.
int ktr_transition_phase2_match(int multi, uint8_t next, uint8_t indep, const uint8_t dir[4], uint8_t cb,
                                const uint8_t on[4], const uint8_t off[4], uint16_t type)
{
    if (!multi)
        return type == cb ? 1 : 0;
    if ((next & 0x01) != 0 && type == cb)
        return 1;
    for (int k = 1; k <= 4; k++) {
        // Bit 0 belongs to the common transition, so local k sits on bit k while its array entries
        // are at k - 1.
        if ((next & (1u << k)) == 0)
            continue;
        uint8_t side = (indep != 0 && dir[k - 1] != 0) ? off[k - 1] : on[k - 1];
        if (type == side)
            return 1;
    }
    return 0;
}

int ktr_dec_transition_phase2(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_transition_phase2";
    Log_Output(0, LOGMOD_WIPE_PHASE2, "%s: ENTER", name);
    if (value == nullptr || size < 1 || entry == nullptr)
        return -1;
    // Emptied before anything can fail, so an early return leaves an empty string and no stale
    // text.
    value[0] = '\0';
    uint8_t bytes[9] = {};
    bool multi = false;
    uint8_t region = 0;
    // Zero or a negative result ends the decoder here and is handed to the caller unchanged, with
    // value still empty.
    int due = wipe_phase2_read(name, block, entry, 9, bytes, &multi, &region);
    if (due <= 0)
        return due;
    uint8_t next = 0, indep = 0;
    uint8_t dir[4] = {}, on[4] = {}, off[4] = {};
    // The mirror is asked just for multi-program operation; otherwise the zeros stay, and the
    // match does not look at them.
    if (multi) {
        next = static_cast<uint8_t>(ktr_read_nexttransition(region));
        indep = static_cast<uint8_t>(ktr_read_is_independenttrans(region));
        // Unpacks the ON/OFF pairs in the encoder's query order: k = 3 takes bytes[7] and bytes[8]
        // and the direction of key 4, as keys count from 1.
        for (int k = 0; k < 4; k++) {
            dir[k] = static_cast<uint8_t>(ktr_read_keytransdirection(region, static_cast<uint8_t>(k + 1)));
            on[k] = bytes[1 + 2 * k];
            off[k] = bytes[2 + 2 * k];
        }
    }
    int r = ktr_transition_phase2_match(multi, next, indep, dir, bytes[0], on, off, entry->num_arg2);
    snprintf(value, static_cast<size_t>(size), "%s", r ? "true" : "false");
    Log_Output(0, LOGMOD_WIPE_PHASE2, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

namespace {

// The next-transition byte from hexadecimal text: blanks, an optional "0x",
// one or two hexadecimal digits, blanks; bits 6 and 7 name nothing.
bool parse_next_transition(const char *text, uint8_t *out)
{
    // Looking one character past the limit tells a text of exactly LEAF_VALUE_MAX characters,
    // which is accepted, from a longer one, without scanning further.
    if (text == nullptr || strnlen(text, LEAF_VALUE_MAX + 1) > static_cast<size_t>(LEAF_VALUE_MAX))
        return false;
    const char *p = text;
    while (*p == ' ' || *p == '\t')
        p++;
    // A bare "0" is kept as a digit. "0x" with nothing behind it leaves the digit count at 0 and
    // is refused below.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        p += 2;
    int v = 0, digits = 0;
    // "0x1F" gives 1, then 1 * 16 + 15 = 31. A third digit is refused even after a leading zero,
    // so "01F" fails.
    for (;; p++, digits++) {
        int d;
        if (*p >= '0' && *p <= '9')
            d = *p - '0';
        else if (*p >= 'a' && *p <= 'f')
            d = *p - 'a' + 10;
        else if (*p >= 'A' && *p <= 'F')
            d = *p - 'A' + 10;
        else
            break;
        if (digits >= 2)
            return false;
        v = v * 16 + d;
    }
    while (*p == ' ' || *p == '\t')
        p++;
    // Also refuses text after the trailing blanks, such as "3 F", and values from 0x40 up. The
    // output is written on success only.
    if (digits == 0 || *p != '\0' || v > 0x3F)
        return false;
    *out = static_cast<uint8_t>(v);
    return true;
}

} // namespace

int ktr_enc_nexttransition(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_nexttransition";
    Log_Output(0, LOGMOD_WIPE_MISC, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    // This item has no cmd2 byte, so the value byte directly follows cmd1.
    CmdData *node = cmddata_append(list, nullptr, 0);
    ktr_enc_pack_ktrheader_nocmd2(record, node);
    uint8_t *msg = node->data;
    int cmdid = record->cmdid;
    if (leaf_is_read_verb(cmdid))
        return misc_finish(name, record, list, 0);
    if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return misc_finish(name, record, list, 0);
    }
    if (!leaf_is_write_verb(cmdid))
        return misc_finish(name, record, list, -1);
    uint8_t b = 0;
    // Parsed before the node is touched, so refused text adds neither a value byte nor the write
    // mark.
    if (!parse_next_transition(record->value, &b)) {
        Log_Output(3, LOGMOD_WIPE_MISC, "%s: illegal next transition [%.64s], hexadecimal 0-3F only.", name,
                   record->value);
        return misc_finish(name, record, list, -1);
    }
    leaf_append_byte(node, b);
    msg[KTR_POS_CMD1] |= KTR_WRITE;
    return misc_finish(name, record, list, 0);
}

// Turns the set bits into a list of names, each with its trailing comma and blank: 0x05 gives
// "BKGD, Key2, " and 0 gives an empty string. The encoder takes hexadecimal text, so this text
// cannot be written back.
int ktr_dec_nexttransition(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_nexttransition";
    Log_Output(0, LOGMOD_WIPE_MISC, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    // One static buffer serves all calls, so calls must not overlap.
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int flags = ktr_dec_read_subscribed(block, entry, answer, &length);
    // The answer must reach the position behind cmd1, where this item's value byte sits.
    if (flags < 0 || length < KTR_POS_CMD2 + 1)
        return -1;
    // An unchanged value returns 0 with an empty string, unless TallyMode is set, which produces
    // the text regardless.
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode) {
        Log_Output(0, LOGMOD_WIPE_MISC, "%s: no need to update value.", name);
        return 0;
    }
    static const char *const names[] = {"BKGD, ", "Key1, ", "Key2, ", "Key3, ", "Key4, ", "KeyPriority, "};
    uint8_t b = answer[length - 1];
    int used = 0;
    for (int bit = 0; bit < 6; bit++) {
        if ((b & (1u << bit)) == 0)
            continue;
        // A name that does not fit is cut off and ends the list. With size 10, 0x05 leaves "BKGD,
        // Key", still terminated.
        int n = snprintf(value + used, static_cast<size_t>(size - used), "%s", names[bit]);
        if (n < 0 || used + n >= size)
            break;
        used += n;
    }
    Log_Output(0, LOGMOD_WIPE_MISC, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

int ktr_enc_clip_trans_direction(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_clip_trans_direction";
    Log_Output(0, LOGMOD_WIPE_MISC, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    uint8_t *msg = node->data;
    uint16_t row = record->num_arg1;
    // The rows are single bits, which the decoder tests against the answer byte, so 0 and
    // combinations such as 3 are refused, for reads too.
    if (row != 1 && row != 2 && row != 4) {
        Log_Output(3, LOGMOD_WIPE_MISC, "%s: illegal direction row [%d].", name, row);
        return misc_finish(name, record, list, -1);
    }
    int cmdid = record->cmdid;
    if (leaf_is_read_verb(cmdid))
        return misc_finish(name, record, list, 0);
    if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return misc_finish(name, record, list, 0);
    }
    if (!leaf_is_write_verb(cmdid))
        return misc_finish(name, record, list, -1);
    // The value is derived from the row number. The write mark is set after this has succeeded.
    if (wipe_append_direction_row(name, LOGMOD_WIPE_MISC, record, node, row) != 0)
        return misc_finish(name, record, list, -1);
    msg[KTR_POS_CMD1] |= KTR_WRITE;
    return misc_finish(name, record, list, 0);
}

int ktr_dec_clip_trans_direction(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_clip_trans_direction";
    Log_Output(0, LOGMOD_WIPE_MISC, "%s: ENTER", name);
    if (value == nullptr || size < 1 || entry == nullptr)
        return -1;
    value[0] = '\0';
    uint8_t b = 0;
    bool multi = false;
    uint8_t region = 0;
    // The program output mode is asked as for the other transition items;
    // only the common item exists.
    int due = wipe_phase2_read(name, block, entry, 1, &b, &multi, &region);
    if (due <= 0)
        return due;
    // Bit test, not equality: an answer of 2 makes row 2 "true" and rows 1 and 4 "false".
    snprintf(value, static_cast<size_t>(size), "%s", (entry->num_arg1 & b) != 0 ? "true" : "false");
    Log_Output(0, LOGMOD_WIPE_MISC, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

int ktr_enc_short_std_digital(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_short_std_digital";
    Log_Output(0, LOGMOD_WIPE_MISC, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    uint8_t *msg = node->data;
    int cmdid = record->cmdid;
    if (leaf_is_read_verb(cmdid))
        return misc_finish(name, record, list, 0);
    if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return misc_finish(name, record, list, 0);
    }
    // Handled ahead of the write verbs because it does not use the value text; the result of
    // ktr_enc_wrap_default becomes the result of the leaf.
    if (cmdid == CMDID_DEFAULT) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return misc_finish(name, record, list, ktr_enc_wrap_default(node));
    }
    if (!leaf_is_write_verb(cmdid))
        return misc_finish(name, record, list, -1);
    // The row supplies the scale for converting the text. A result of 0 or more is passed on
    // through misc_finish and not reduced to 0.
    int r = wipe_append_short_value(name, node, record->value, leaf_row_scale(record));
    if (r < 0)
        return misc_finish(name, record, list, -1);
    msg[KTR_POS_CMD1] |= KTR_WRITE;
    return misc_finish(name, record, list, r);
}

int ktr_enc_clip_trans_set_tc(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_clip_trans_set_tc";
    Log_Output(0, LOGMOD_WIPE_MISC, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    uint8_t *msg = node->data;
    int cmdid = record->cmdid;
    if (leaf_is_read_verb(cmdid))
        return misc_finish(name, record, list, 0);
    if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return misc_finish(name, record, list, 0);
    }
    // A local array, since text is a pointer to writable characters that may also point at the
    // record's value; it lives until the append below is done.
    char clear[] = "Clear";
    char *text = nullptr;
    if (cmdid == CMDID_DEFAULT)
        text = clear; // an ordinary write of "Clear", not the switcher's default recall
    else if (leaf_is_write_verb(cmdid))
        text = record->value;
    else
        return misc_finish(name, record, list, -1);
    // Default and write share this path. Just the sign of the result counts here: success is
    // reported as 0.
    if (wipe_append_byte_value(node, text) < 0)
        return misc_finish(name, record, list, -1);
    msg[KTR_POS_CMD1] |= KTR_WRITE;
    return misc_finish(name, record, list, 0);
}
