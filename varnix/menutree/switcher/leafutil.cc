// Helpers shared by the leaves of the switcher branches.
#include "varnix/menutree/switcher/leafutil.h"

#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/log.h"
#include "varnix/menutree/swr_frame.h"

bool leaf_is_read_verb(int cmdid)
{
    return cmdid == CMDID_ADD || cmdid == CMDID_REMOVE || cmdid == CMDID_GET || cmdid == CMDID_READ ||
           cmdid == CMDID_INITREAD;
}

// Reset to default and assign are left out on purpose, since value_verbs must treat those two in
// branches of their own.
bool leaf_is_write_verb(int cmdid) { return cmdid == CMDID_PUT || cmdid == CMDID_SET; }

bool leaf_is_verb_2to12(int cmdid)
{
    return leaf_is_read_verb(cmdid) || leaf_is_write_verb(cmdid) || cmdid == CMDID_ASSIGN;
}

bool leaf_is_verb_2to14(int cmdid) { return leaf_is_verb_2to12(cmdid) || cmdid == CMDID_DEFAULT; }

bool leaf_value_too_long(const char *text)
{
    // The scan stops one character past the limit, so 64 characters pass and 65 are refused
    // without walking a longer text. Null counts as too long, which is what lets
    // leaf_parse_decimal go on without a null test.
    return text == nullptr || strnlen(text, LEAF_VALUE_MAX + 1) > static_cast<size_t>(LEAF_VALUE_MAX);
}

static const char *skip_blanks(const char *p)
{
    while (*p == ' ' || *p == '\t')
        p++;
    return p;
}

bool leaf_parse_decimal(const char *text, long lo, long hi, long *out)
{
    if (leaf_value_too_long(text))
        return false;
    const char *p = skip_blanks(text);
    bool neg = false;
    if (*p == '-' || *p == '+')
        neg = *p++ == '-';
    // At least one digit must follow the sign directly, so an empty text, a lone "+" and "- 5" are
    // refused.
    if (*p < '0' || *p > '9')
        return false;
    long v = 0;
    while (*p >= '0' && *p <= '9') {
        // Tested before the multiplication: the largest v let through is 100000000, which gives at
        // most 1000000009 and still fits a 32-bit long.
        if (v > 100000000L)
            return false;
        v = v * 10 + (*p - '0');
        p++;
    }
    // Only blanks may follow the digits, so "12 " is taken and "12a" or "1.5" is not.
    if (*skip_blanks(p) != '\0')
        return false;
    if (neg)
        v = -v;
    if (v < lo || v > hi)
        return false;
    if (out != nullptr)
        *out = v;
    return true;
}

bool leaf_is_relative(const char *text) { return text != nullptr && strncmp(text, "diff", 4) == 0; }

bool leaf_parse_relative(const char *text, int32_t *out)
{
    long v = 0;
    // The "diff" test comes first because it makes text + 4 a valid position. "diff-20" gives -20,
    // and "diff" alone fails for want of a digit.
    if (!leaf_is_relative(text) || !leaf_parse_decimal(text + 4, -32768L, 65535L, &v))
        return false;
    if (out != nullptr)
        *out = static_cast<int32_t>(v);
    return true;
}

int leaf_bcd_of_text(const char *name, int module, const char *what, const char *text, uint8_t out[2])
{
    long n = 0;
    if (!leaf_parse_decimal(text, 0, 9999, &n)) {
        Log_Output(3, module, "%s: illegal %s [%.64s], 0-9999 only.", name, what, text != nullptr ? text : "");
        return -1;
    }
    // Each decimal digit gets its own half byte: 1234 gives 1 * 16 + 2 = 0x12 here and 3 * 16 + 4
    // = 0x34 below.
    out[0] = static_cast<uint8_t>((n / 1000) * 16 + (n % 1000) / 100);
    out[1] = static_cast<uint8_t>(((n % 100) / 10) * 16 + n % 10);
    return 0;
}

int leaf_number_of_bcd(uint16_t bcd)
{
    int n = 0;
    // Takes the digits from the top down: 0x1234 grows through 1, 12 and 123 to 1234, while 0x12A4
    // stops with -1 at its third digit.
    for (int shift = 12; shift >= 0; shift -= 4) {
        int digit = (bcd >> shift) & 0x0F;
        if (digit > 9)
            return -1;
        n = n * 10 + digit;
    }
    return n;
}

uint8_t leaf_row_cmd1(const ClientCmdData_t *record)
{
    return record->cmdargp != nullptr ? static_cast<uint8_t>(record->cmdargp->cmd1 & 0xFF) : 0;
}

uint8_t leaf_row_cmd2(const ClientCmdData_t *record)
{
    return record->cmdargp != nullptr ? static_cast<uint8_t>(record->cmdargp->cmd2 & 0xFF) : 0;
}

int leaf_row_scale(const ClientCmdData_t *record)
{
    return record->cmdargp != nullptr ? record->cmdargp->scvindex : -1;
}

CmdData *leaf_header_node(ClientCmdData_t *record, CmdData **list)
{
    CmdData *node = cmddata_append(list, nullptr, 0);
    ktr_enc_pack_ktrheader(record, node);
    return node;
}

bool leaf_append(CmdData *node, const uint8_t *bytes, int n)
{
    // All limits are checked before the copy, so a refused append leaves the node as it was. The
    // count is a single byte, hence the cap of 255 beside the limit of the data array.
    if (node == nullptr || n < 0 || node->length < 3 || node->length + n > CMDDATA_SIZE ||
        node->data[KTR_POS_COUNT] + n > 255)
        return false;
    memcpy(node->data + node->length, bytes, static_cast<size_t>(n));
    node->length = static_cast<uint16_t>(node->length + n);
    node->data[KTR_POS_COUNT] = static_cast<uint8_t>(node->data[KTR_POS_COUNT] + n);
    return true;
}

bool leaf_append_byte(CmdData *node, uint8_t b) { return leaf_append(node, &b, 1); }

bool leaf_append_be16(CmdData *node, uint16_t v)
{
    const uint8_t b[2] = {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v & 0xFF)};
    return leaf_append(node, b, 2);
}

int leaf_finish(const char *name, int module, ClientCmdData_t *record, CmdData **list, int result)
{
    if (record != nullptr && list != nullptr) {
        // The trace comes after the fan-out, so it logs the list as the fan-out left it.
        ktr_update_cmddata_host(record, *list);
        ktr_log_cmddata(name, *list);
    }
    Log_Output(0, module, "%s: EXIT", name);
    return result;
}

namespace {

int value_verbs(const char *name, int module, ClientCmdData_t *record, CmdData **list, CmdData *node,
                LeafValueWriter write_value, bool takes_default)
{
    uint8_t *msg = node->data;
    int cmdid = record->cmdid;
    if (leaf_is_read_verb(cmdid))
        return leaf_finish(name, module, record, list, 0);
    if (leaf_is_write_verb(cmdid)) {
        if (!write_value(name, record, node))
            return leaf_finish(name, module, record, list, -1);
        // The write bit is set only once the value is appended; a refused value leaves the command
        // byte as the header had it.
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return leaf_finish(name, module, record, list, 0);
    }
    if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return leaf_finish(name, module, record, list, 0);
    }
    if (cmdid == CMDID_DEFAULT && takes_default) {
        // The bit must be in the message before ktr_enc_wrap_default gets the node, and the result
        // of the wrap becomes the encoder's result.
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return leaf_finish(name, module, record, list, ktr_enc_wrap_default(node));
    }
    return leaf_finish(name, module, record, list, -1);
}

} // namespace

int leaf_enc_value_verbs(const char *name, int module, ClientCmdData_t *record, CmdData **list, CmdData *node,
                         LeafValueWriter write_value)
{
    return value_verbs(name, module, record, list, node, write_value, true);
}

int leaf_enc_value_verbs_nodefault(const char *name, int module, ClientCmdData_t *record, CmdData **list,
                                   CmdData *node, LeafValueWriter write_value)
{
    return value_verbs(name, module, record, list, node, write_value, false);
}

int leaf_mirror_read(unsigned char *msg, int *length)
{
    int flags = ktr_bridgefunc_bufaccess(RD_DATA, msg);
    if (flags < 0)
        return -1;
    // The count byte leaves out the three leading bytes, itself among them, so a count of 6 means
    // 9 bytes in all.
    if (length != nullptr)
        *length = msg[KTR_POS_COUNT] + 3;
    return flags;
}
