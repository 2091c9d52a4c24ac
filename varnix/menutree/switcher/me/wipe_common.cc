// Helpers of the transition, wipe and Misc leaves.
#include "varnix/menutree/switcher/me/wipe_common.h"

#include <cstdio>
#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/scale_conv.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/core/util.h"
#include "varnix/menutree/switcher/me/misc_leaves.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/swr_values.h"

// Checks value texts and turns them into message bytes for the wipe encoders, and reads subscribed
// queries back for their decoders. On the write side a text is checked first and the value goes
// behind a header that is already in the node, with length and count byte raised together. On the
// read side wipe_read_framed walks length-prefixed queries in a block and asks the mirror for one
// of them; wipe_read_pair and wipe_phase2_read build on it and report failure, nothing due or a
// result as -1, 0 and 1.
static const char *skip_blanks(const char *p)
{
    while (*p == ' ' || *p == '\t')
        p++;
    return p;
}

bool wipe_is_number_text(const char *text)
{
    if (leaf_value_too_long(text))
        return false;
    // Blanks are allowed in front of the sign but not between sign and digits, so " -3" passes and
    // "- 3" does not.
    const char *p = skip_blanks(text);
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
    // Counting digits on both sides of the point lets "5." and ".5" pass while "-" and "." fail.
    // Whatever stops the scan must be blanks up to the end, so "1e3" is refused at the "e".
    return digits > 0 && *skip_blanks(p) == '\0';
}

int wipe_bcd_of_text(const char *name, const char *what, const char *text, uint8_t out[2])
{
    return leaf_bcd_of_text(name, LOGMOD_WIPE_TRANS, what, text, out);
}

// Adapts the 0 or -1 of wipe_append_byte_value to the bool that the verb helpers expect from a
// value writer.
bool wipe_write_byte_value(const char *, ClientCmdData_t *record, CmdData *node)
{
    return wipe_append_byte_value(node, record->value) >= 0;
}

int wipe_append_byte_value(CmdData *node, char *text)
{
    // Room for the new byte is checked before the converter is handed the node's buffer.
    if (node == nullptr || text == nullptr || node->length + 1 > CMDDATA_SIZE)
        return -1;
    if (ktr_convert_byte_std(node->data + 1, text, KTR_TEXT2CODE, CMD_VALUE_SIZE) < 0)
        return -1;
    // Length and count byte move together, and only after the conversion succeeded, so a refused
    // text leaves the message at its old size.
    node->length++;
    node->data[KTR_POS_COUNT]++;
    return 0;
}

int wipe_append_short_value(const char *name, CmdData *node, const char *text, int scv)
{
    if (node == nullptr || node->length + 2 > CMDDATA_SIZE)
        return -1;
    const char *shown = text != nullptr ? text : "";
    if (leaf_value_too_long(text)) {
        Log_Output(3, LOGMOD_WIPE_MENU, "%s: value text too long [%.64s...].", name, shown);
        return -1;
    }
    const uint8_t *msg = node->data;
    // A relative text is only checked for its form here; the conversion further down works out its
    // value.
    if (leaf_is_relative(text)) {
        if (!leaf_parse_relative(text, nullptr)) {
            Log_Output(3, LOGMOD_WIPE_MENU, "%s: illegal relative value [%s].", name, shown);
            return -1;
        }
    } else {
        // These items take the number as it stands, without a scale. The mask drops bit 7 of cmd1,
        // so 0x1A and 0x9A both match.
        bool plain = msg[KTR_POS_EA] <= 7 && (msg[KTR_POS_CMD1] & 0x7F) == 0x1A && msg[KTR_POS_CMD2] >= 0x90 &&
                     msg[KTR_POS_CMD2] <= 0x94;
        if (plain) {
            if (!leaf_parse_decimal(text, 0, 65535, nullptr)) {
                Log_Output(3, LOGMOD_WIPE_MENU, "%s: illegal number [%s], 0-65535 only.", name, shown);
                return -1;
            }
        } else {
            uint16_t code = 0;
            int st = ktr_adjust_scaletype(msg + 1, scv);
            // The form is tested before the scale conversion, whose result of 0 means failure. The
            // code it yields is thrown away: this call is only a trial, and the real conversion
            // follows below.
            if (!wipe_is_number_text(text) || scv_asc2para(&code, text, static_cast<unsigned>(st) & 0xFFFF) == 0) {
                Log_Output(3, LOGMOD_WIPE_MENU, "%s: could not convert [%s] by scale [%d].", name, shown, st);
                return -1;
            }
        }
    }
    char buf[LEAF_VALUE_MAX + 1];
    // The converter works on a local copy, as the caller's text is const. Longer texts were
    // refused above, so the buffer of LEAF_VALUE_MAX + 1 holds the whole text.
    ifd_strncpy(buf, text, sizeof buf);
    int r = ktr_convert_short_std(node->data + 1, buf, KTR_TEXT2CODE, scv, CMD_VALUE_SIZE);
    // The refusals are all above this point, which is why two bytes are counted here without a
    // look at r. The caller uses r to tell an absolute value from a relative one.
    node->length = static_cast<uint16_t>(node->length + 2);
    node->data[KTR_POS_COUNT] = static_cast<uint8_t>(node->data[KTR_POS_COUNT] + 2);
    return r;
}

int wipe_append_direction_row(const char *name, int module, const ClientCmdData_t *record, CmdData *node,
                              uint16_t row)
{
    const uint8_t *msg = node->data;
    bool on = false;
    if (row == 1) {
        // Row 1 is the only row that reads the value text; for rows 2 and 4 the row number itself
        // is the value.
        if (strcmp(record->value, "true") != 0 && strcmp(record->value, "false") != 0) {
            Log_Output(3, module, "%s: could not found [%.64s].", name, record->value);
            return -1;
        }
        on = strcmp(record->value, "true") == 0;
    }
    unsigned char query[KTR_POS_INDEX + 2] = {};
    // The query is the node's header from its second byte through cmd2. It takes over cmd1 as it
    // stands, so the caller sets KTR_WRITE only after this function has returned.
    memcpy(query, msg + 1, KTR_POS_CMD2);
    uint8_t current = static_cast<uint8_t>(ktr_read_data1(query));
    uint8_t b;
    // With a current byte of 0x04, "true" gives 0x05 and "false" gives 0x04. Row 2 on a current
    // 0x05 gives 0x03: bit 0 stays, and the bit of row 4 is dropped, so rows 2 and 4 exclude each
    // other.
    if (row == 1)
        b = on ? static_cast<uint8_t>(current | 1) : static_cast<uint8_t>(current & 0xFE);
    else
        b = static_cast<uint8_t>((current & 1) | row);
    leaf_append_byte(node, b);
    return 0;
}

int wipe_vqe_nibble(uint8_t keyid)
{
    // Key id 0 gives 16 and key id 3 gives 64. Offset 0 is left free for key id 4.
    if (keyid <= 3)
        return 16 * (keyid + 1);
    if (keyid == 4)
        return 0;
    return -1;
}

int wipe_vqe_nibble_of(const char *name, const ClientCmdData_t *record)
{
    int nib = wipe_vqe_nibble(record->keyid);
    if (nib < 0)
        Log_Output(3, LOGMOD_WIPE_VQE, "%s: illegal key id [%d].", name, record->keyid);
    return nib;
}

int wipe_framed_count(const Clientdmb *block)
{
    if (block == nullptr)
        return 0;
    int n = 0;
    int pos = 0;
    // The stated length is capped at the array size, so the walk stays inside cmd_array.
    int length = block->length < CDMB_CMD_SIZE ? block->length : CDMB_CMD_SIZE;
    while (pos + 2 <= length) {
        // Each query is a big-endian 16-bit length followed by that many bytes. In a block of 18
        // bytes with two queries of length 7, pos goes 0, 9, 18 and the count is 2. A zero length
        // or a query that runs past the end stops the count.
        int bc = (block->cmd_array[pos] << 8) | block->cmd_array[pos + 1];
        if (bc == 0 || pos + 2 + bc > length)
            break;
        n++;
        pos += 2 + bc;
    }
    return n;
}

int wipe_read_framed(Clientdmb *block, ClientReqDataQueue_t *entry, int n, unsigned char *answer, int *length)
{
    if (block == nullptr || entry == nullptr || answer == nullptr || n < 0)
        return -1;
    int pos = 0;
    int limit = block->length < CDMB_CMD_SIZE ? block->length : CDMB_CMD_SIZE;
    for (int i = 0;; i++) {
        if (pos + 2 > limit)
            return -1;
        int bc = (block->cmd_array[pos] << 8) | block->cmd_array[pos + 1];
        if (bc == 0 || pos + 2 + bc > limit) {
            Log_Output(3, LOGMOD_WIPE_PHASE2, "wipe_read_framed: query [%d] beyond the block [%d].", i, limit);
            return -1;
        }
        // The test for n comes after the length checks, so the query that is picked has been
        // checked as well as those skipped.
        if (i == n)
            break;
        pos += 2 + bc;
    }
    int bc = (block->cmd_array[pos] << 8) | block->cmd_array[pos + 1];
    memset(answer, 0, KTR_ANSWER_SIZE);
    // The packed form includes its two length bytes, hence bc + 2.
    if (ktr_dec_pack_ktrcommand(bc + 2, block->cmd_array + pos, answer, entry) != 0)
        return -1;
    int flags = ktr_bridgefunc_bufaccess(RD_DATA, answer);
    if (flags < 0)
        return -1;
    if (length != nullptr)
        *length = answer[KTR_POS_COUNT] + 3;
    return flags;
}

// The first name of a table whose code is the byte; false when none.
static bool name_of_code(const char *table, uint8_t code, char *text, int size)
{
    const KtrValRow *rows = ktr_value_table(table);
    text[0] = '\0';
    if (rows == nullptr)
        return false;
    for (const KtrValRow *r = rows; r->name != nullptr; r++) {
        // Only the low byte of the table code is compared, and the first matching row wins.
        if ((r->code & 0xFF) == code) {
            ifd_strncpy(text, r->name, static_cast<unsigned>(size));
            return true;
        }
    }
    return false;
}

int wipe_read_pair(const char *name, Clientdmb *block, ClientReqDataQueue_t *entry, const char *table0,
                   const char *table1, char *t0, char *t1, int size)
{
    static unsigned char answer[KTR_ANSWER_SIZE];
    const char *tables[2] = {table0, table1};
    char *texts[2] = {t0, t1};
    uint8_t codes[2] = {};
    bool changed = false;
    for (int i = 0; i < 2; i++) {
        int length = 0;
        int flags = wipe_read_framed(block, entry, i, answer, &length);
        // An answer must reach one byte past the header, otherwise answer[length - 1] would be a
        // header byte and not a value.
        if (flags < 0 || length < KTR_POS_INDEX + 1) {
            Log_Output(3, LOGMOD_WIPE_MENU, "%s: query [%d] could not be read.", name, i);
            return -1;
        }
        codes[i] = answer[length - 1];
        // Both queries are read even when the first has changed, because the text depends on both
        // codes.
        changed = changed || (flags & MIF_NEEDSEND) != 0;
    }
    // Returning here leaves t0 and t1 unset, so callers may use them only after a result of 1.
    if (!changed && !TallyMode) {
        Log_Output(0, LOGMOD_WIPE_MENU, "%s: no need to update value.", name);
        return 0;
    }
    for (int i = 0; i < 2; i++) {
        if (!name_of_code(tables[i], codes[i], texts[i], size)) {
            Log_Output(3, LOGMOD_WIPE_MENU, "%s: could not found [0x%02X].", name, codes[i]);
            return -1;
        }
    }
    return 1;
}

int wipe_phase2_read(const char *name, Clientdmb *block, ClientReqDataQueue_t *entry, int want, uint8_t *bytes,
                     bool *multi, uint8_t *region)
{
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int flags = wipe_read_framed(block, entry, 0, answer, &length);
    if (flags < 0 || length < KTR_POS_INDEX + 1) {
        Log_Output(3, LOGMOD_WIPE_PHASE2, "%s: the common item could not be read.", name);
        return -1;
    }
    *region = answer[KTR_POS_EA];
    bytes[0] = answer[length - 1];
    bool changed = (flags & MIF_NEEDSEND) != 0;
    *multi = ktr_is_multiprogram(ktr_read_programoutputmode(*region));
    if (*multi) {
        if (wipe_framed_count(block) < want) {
            Log_Output(3, LOGMOD_WIPE_PHASE2, "%s: [%d] of [%d] items subscribed.", name, wipe_framed_count(block),
                       want);
            return -1;
        }
        // In single-program operation this loop is skipped: bytes[1] onwards keep what the caller
        // put there, and a change of a local item does not count.
        for (int i = 1; i < want; i++) {
            flags = wipe_read_framed(block, entry, i, answer, &length);
            if (flags < 0 || length < KTR_POS_INDEX + 1) {
                Log_Output(3, LOGMOD_WIPE_PHASE2, "%s: item [%d] could not be read.", name, i);
                return -1;
            }
            bytes[i] = answer[length - 1];
            changed = changed || (flags & MIF_NEEDSEND) != 0;
        }
    }
    if (!changed && !TallyMode) {
        Log_Output(0, LOGMOD_WIPE_PHASE2, "%s: no need to update value.", name);
        return 0;
    }
    return 1;
}
