// Copy/Swap and Default menu tables: copy, swap and undo of switcher
// settings and of the effects processors' settings, the format converter
// copies; keyer default and keyer modify clear.
#include "varnix/menutree/switcher/roots/roots.h"

#include <cstring>

#include "varnix/core/log.h"
#include "varnix/menutree/switcher/leafutil.h"
#include "varnix/menutree/switcher/roots/fc.h"
#include "varnix/menutree/switcher/roots/oproots.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/tree_rows.h"
#include "varnix/menutree/vqe/vqe_feat.h"

namespace {

constexpr int MOD = LOGMOD_OPROOTS;

// Rows of Copy/Swap (num_arg1).
enum : uint16_t { COPYSWAP_ROW_COPY = 0, COPYSWAP_ROW_SWAP = 1, COPYSWAP_ROW_UNDO = 2 };
// A copy or swap value holds the base command number, then three source numbers and three
// destination numbers, in that order.
constexpr int COPYSWAP_NUMBERS = 7;

// Every exit after the null checks goes through here to leaf_finish with this file's log module,
// failures as well as successes.
int finish(const char *name, ClientCmdData_t *record, CmdData **list, int result)
{
    return leaf_finish(name, MOD, record, list, result);
}

// Exactly n decimal numbers 0-255 separated by commas; false (nothing
// stored) for anything else.
bool parse_bytes(const char *text, uint8_t *out, int n)
{
    if (leaf_value_too_long(text))
        return false;
    const char *p = text;
    for (int i = 0; i < n; i++) {
        const char *comma = strchr(p, ',');
        bool last = i == n - 1;
        // A field before the last needs a comma behind it and the last must have none, so one test
        // catches both wrong counts. With n = 7, "1,2,3" fails at the third field and an eighth
        // number fails at the seventh.
        if (last != (comma == nullptr))
            return false;
        size_t len = last ? strlen(p) : static_cast<size_t>(comma - p);
        char field[LEAF_VALUE_MAX + 1];
        if (len > LEAF_VALUE_MAX)
            return false;
        memcpy(field, p, len);
        field[len] = '\0';
        long v = 0;
        if (!leaf_parse_decimal(field, 0, 255, &v))
            return false;
        // Each number is stored as soon as it parses, so after a failure out may hold the earlier
        // ones; ktr_enc_copyswap returns without using them.
        out[i] = static_cast<uint8_t>(v);
        p = last ? p + len : comma + 1;
    }
    return true;
}

// A region mask of one to eight hexadecimal digits; false for any other
// text.
bool parse_mask(const char *text, uint32_t *out)
{
    if (text == nullptr)
        return false;
    // Nine characters are enough to tell that a text is too long, without scanning the rest of it.
    size_t len = strnlen(text, 9);
    if (len == 0 || len > 8)
        return false;
    uint32_t v = 0;
    for (size_t i = 0; i < len; i++) {
        char c = text[i];
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                                 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (d < 0)
            return false;
        // "1F" gives 1 * 16 + 15 = 31. Eight digits fill the 32 bits exactly, so the length limit
        // also rules out overflow.
        v = v * 16 + static_cast<uint32_t>(d);
    }
    *out = v;
    return true;
}

} // namespace

// Builds one write frame whose second command byte is the first number of the value plus the row
// number, so a swap command is one above its copy command. "8,1,2,3,4,5,6" gives command 8 with
// six data bytes under Copy and command 9 under Swap. Undo ignores the value and sends 0xFF
// without data.
int ktr_enc_copyswap(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_copyswap";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    if (!leaf_is_write_verb(record->cmdid)) {
        Log_Output(verb_refusal_level(record->cmdid), MOD, "%s: not supportted command, cmdid [0x%02X].", name,
                   record->cmdid);
        return finish(name, record, list, -1);
    }
    record->pid = 3;
    record->ea = KTR_EA_SETUP;
    uint8_t v[COPYSWAP_NUMBERS] = {};
    int cmd2 = 0xFF;
    if (record->num_arg1 == COPYSWAP_ROW_COPY || record->num_arg1 == COPYSWAP_ROW_SWAP) {
        if (!parse_bytes(record->value, v, COPYSWAP_NUMBERS)) {
            Log_Output(3, MOD, "%s: illegal value [%.64s], seven numbers 0-255 only.", name, record->value);
            return finish(name, record, list, -1);
        }
        // Kept as an int: 255 under Swap becomes 256 and is refused below, where a byte would wrap
        // to command 0.
        cmd2 = v[0] + record->num_arg1;
    } else if (record->num_arg1 != COPYSWAP_ROW_UNDO) {
        Log_Output(3, MOD, "%s: illegal row [%d].", name, record->num_arg1);
        return finish(name, record, list, -1);
    }
    const uint8_t s1 = v[1], s2 = v[2], s3 = v[3], d1 = v[4], d2 = v[5], d3 = v[6];
    uint8_t data[6];
    int n = 0;
    if (cmd2 == 0 || cmd2 == 1) {
        const uint8_t d[] = {s1, d1};
        n = 2;
        memcpy(data, d, 2);
    } else if (cmd2 == 8 || cmd2 == 9) {
        const uint8_t d[] = {s1, s2, s3, d1, d2, d3};
        n = 6;
        memcpy(data, d, 6);
    } else if (cmd2 == 0xFF) {
        // This test has to stand before the refusal of 14 and above, or undo would be refused with
        // them.
        n = 0;
    } else if (cmd2 == 10 || cmd2 == 11 || cmd2 >= 14) {
        Log_Output(3, MOD, "%s: not supportted command, cmd2 [0x%02X].", name, cmd2);
        return finish(name, record, list, -1);
    } else {
        // Commands 2-7, 12 and 13 end up here. The third source and third destination number must
        // still be present in the value but are not sent.
        const uint8_t d[] = {s1, s2, d1, d2};
        n = 4;
        memcpy(data, d, 4);
    }
    CmdData *node = leaf_header_node(record, list);
    // The rows carry 0x00 as second command byte, so the computed number has to be put into the
    // header here.
    node->data[KTR_POS_CMD2] = static_cast<uint8_t>(cmd2);
    leaf_append(node, data, n);
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return finish(name, record, list, 0);
}

// Queues one write frame for each set bit among the low 16 of the mask. A mask of 0 queues nothing
// and still succeeds; parse_mask accepts higher bits, but they have no effect here.
int ktr_enc_default(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_default";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    if (!leaf_is_write_verb(record->cmdid)) {
        Log_Output(verb_refusal_level(record->cmdid), MOD, "%s: not supportted command, cmdid [0x%02X].", name,
                   record->cmdid);
        return finish(name, record, list, -1);
    }
    uint32_t mask = 0;
    if (!parse_mask(record->value, &mask)) {
        Log_Output(3, MOD, "%s: illegal region mask [%.64s].", name, record->value);
        return finish(name, record, list, -1);
    }
    record->pid = 3;
    record->ea = KTR_EA_SETUP;
    for (int b = 0; b < 16; b++) {
        if ((mask & (1u << b)) == 0)
            continue;
        CmdData *node = leaf_header_node(record, list);
        // Bit 6 gives (6 / 4 + 1) | 0x40 = 0x42 and 6 % 4 + 18 = 20. Over the 16 bits the first
        // byte runs from 0x41 to 0x44 and the second from 18 to 21.
        const uint8_t key[2] = {static_cast<uint8_t>((b / 4 + 1) | 0x40), static_cast<uint8_t>(b % 4 + 18)};
        leaf_append(node, key, 2);
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    }
    return finish(name, record, list, 0);
}

const CmdString_t CopySwapV01H07_tbl[] = {
    ktr_row_leaf("VQE", commondata(CD_NONE, 0, 0x41000000), 0x00, 0x03, vqe_enc_copyswap, nullptr),
    KTR_ROW_END,
};

namespace {
} // namespace

// The row number in num_arg1 is also the amount added to the base command, so the values of the
// row enum cannot be changed freely.
const CmdString_t CopySwap_tbl[] = {
    ktr_row_branch("Copy", commondata(CD_NUMARG1, COPYSWAP_ROW_COPY), 0x03, 0x00, CopySwapV01H07_tbl, ktr_enc_copyswap),
    ktr_row_branch("Swap", commondata(CD_NUMARG1, COPYSWAP_ROW_SWAP), 0x03, 0x00, CopySwapV01H07_tbl, ktr_enc_copyswap),
    ktr_row_branch("Undo", commondata(CD_NUMARG1, COPYSWAP_ROW_UNDO), 0x03, 0x00, CopySwapV01H07_tbl, ktr_enc_copyswap),
    ktr_row_branch("Format Converter", 0, 0, 0, CopySwapV02H01_tbl),
    KTR_ROW_END,
};

// Both rows take a region mask and share the encoder; the second command byte, 0x02 or 0x03, is
// what tells their frames apart.
const CmdString_t Default_tbl[] = {
    ktr_row_leaf("Keyer Default", 0, 0x04, 0x02, ktr_enc_default, nullptr),
    ktr_row_leaf("Keyer Modify Clear", 0, 0x04, 0x03, ktr_enc_default, nullptr),
    KTR_ROW_END,
};
