// Effect registers through the panel: the status tables the daemon keeps
// from the panel's reports, the region names and the region bitmap, the
// register counts of the regions, the effect message header, and what the
// region operations share (value fields, message nodes, framed queueing).
#include "varnix/menutree/panel/effect_reg.h"

#include "common/framing.h"
#include "varnix/codecs/pnl_dec.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/menutree/panel/effect_local.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

// Holds the state of the effect registers and turns a region operation into panel messages. A
// value is split into fields, its names, numbers or bitmap are checked, and effect_node then
// starts one message per region, which the append functions extend while keeping its count right.
// Messages built outside a list go through queue_framed instead. The tables here are plain globals
// shared with the macro attachment and event code, and effect_reg_reset clears them together.
EffectRegEntry EffectRegStatus[EFFECT_REGIONS][EFFECT_REGISTERS];
int32_t IsEffectRegStatusChanged[EFFECT_REGIONS];
EffectTempDurationEntry EffectTempDuration[EFFECT_REGIONS];
// Raised by a read or a first reference to the attachment list, and lowered once the decoder has
// written the full list.
int32_t Macro_Attachment_List_Notice = 0;
// One bit per text client, 0-30: client 3 is 0x08. Set by an add and cleared by a remove of the
// event data.
uint32_t MacroEventData_cid = 0;

// The counts of a status entry lie where a mirror item keeps them.
static_assert(offsetof(EffectRegEntry, refcount) == offsetof(MirrorItemHeader, refcount));
static_assert(offsetof(EffectRegEntry, needsend) == offsetof(MirrorItemHeader, needsend));
static_assert(offsetof(EffectRegEntry, flags) == offsetof(MirrorItemHeader, flags));
// Eight characters, the length a rename sends, and a terminator.
static_assert(sizeof(EffectRegEntry::name) == 9);
static_assert(offsetof(EffectTempDurationEntry, flags) == offsetof(MirrorItemHeader, flags));

// Searched from the top, and the first match counts. VQE1 to VQE8 stand here twice, so their order
// decides that a name means 16-23 and not 32-39.
const PnlValRow val_effectregionstr[] = {
    {"P/P", 0},        {"M/E-1", 1},      {"M/E-2", 2},      {"M/E-3", 3},       {"P/P Sub", 4},
    {"M/E-1 Sub", 5},  {"M/E-2 Sub", 6},  {"M/E-3 Sub", 7},  {"User1", 8},       {"User2", 9},
    {"User3", 10},     {"User4", 11},     {"User5", 12},     {"User6", 13},      {"User7", 14},
    {"User8", 15},     {"VQE1", 16},      {"VQE2", 17},      {"VQE3", 18},       {"VQE4", 19},
    {"VQE5", 20},      {"VQE6", 21},      {"VQE7", 22},      {"VQE8", 23},       {"VQE1", 32},
    {"VQE2", 33},      {"VQE3", 34},      {"VQE4", 35},      {"VQE5", 36},       {"VQE6", 37},
    {"VQE7", 38},      {"VQE8", 39},      {"Dev1", 48},      {"Dev2", 49},       {"Dev3", 50},
    {"Dev4", 51},      {"Dev5", 52},      {"Dev6", 53},      {"Dev7", 54},       {"Dev8", 55},
    {"Dev9", 56},      {"Dev10", 57},     {"Dev11", 58},     {"Dev12", 59},      {"P-Bus", 64},
    {"GPI", 65},       {"RTR", 66},       {"SP", 67},        {"MACRO", 68},      {"MACRO TL", 69},
    {"Master", 128},   {nullptr, 0},
};
// 51 regions and the closing null row, without which the searches would run off the end.
static_assert(sizeof val_effectregionstr / sizeof val_effectregionstr[0] == 52);

// Indexed by bit, and not in numeric order of the codes: the Sub regions 4-7 sit at bits 45-48.
// The zeros from bit 50 on equal the code of P/P, so those bits have to be refused before a
// lookup, as check_bitmap does. Master has no bit.
const uint8_t RegionBitmapTable[64] = {
    0,  1,  2,  3,                                  // bits 0-3: P/P, M/E-1..3
    8,  9,  10, 11, 12, 13, 14, 15,                 // bits 4-11: User1..8
    16, 17, 18, 19, 20, 21, 22, 23,                 // bits 12-19: VQE1..8
    32, 33, 34, 35, 36, 37, 38, 39,                 // bits 20-27: VQE1..8 (32-39)
    48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, // bits 28-39: Dev1..12
    64, 65, 66, 67, 68,                             // bits 40-44: P-Bus, GPI, RTR, SP, MACRO
    4,  5,  6,  7,                                  // bits 45-48: P/P Sub..M/E-3 Sub
    69,                                             // bit 49: MACRO TL
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0, 0, // bits 50-63
};

// The comparison is exact, including case and blanks. Codes 32-39 are never the result; copy, move
// and merge reach them by adding 16 to a local region.
int effect_search_regionid(const char *text)
{
    if (text == nullptr)
        return -1;
    for (const PnlValRow *r = val_effectregionstr; r->text != nullptr; r++)
        if (strcmp(r->text, text) == 0)
            return r->code;
    return -1;
}

// Codes 16 and 32 both give "VQE1", so the text cannot be turned back into a remote code. A code
// without a row gives null.
const char *effect_search_regionstr(int code)
{
    for (const PnlValRow *r = val_effectregionstr; r->text != nullptr; r++)
        if (r->code == code)
            return r->text;
    return nullptr;
}

// The result is a count, with registers numbered from 0: 400 allows 0-399, and 251 allows 0-250. A
// code outside 0-128 gives 0, so that no register passes a check against it.
int effect_region_registers(int region)
{
    if (region < 0 || region > effreg::REGION_MAX)
        return 0;
    if (is_vqeregion(region))
        return 400;
    if (is_dev_pbus_region(region))
        return 251;
    return 100;
}

// Adds the header at the node's current end after checking that its seven bytes fit. The append
// functions look for the count at offset 2 of the node, so they need this header to be at its
// start.
int effect_pack_pnlheader(const ClientCmdData_t *record, CmdData *node)
{
    if (record == nullptr || record->cmdargp == nullptr || node == nullptr || node->length + 7 > CMDDATA_SIZE)
        return -1;
    uint8_t *msg = node->data + node->length;
    msg[0] = HOST_PANEL;
    msg[1] = CLASS_PANEL;
    // Two bytes of aid and one of command; each append adds its own length to this.
    put_be16(msg + 2, 3);
    put_be16(msg + 4, record->aid);
    msg[6] = static_cast<uint8_t>(record->cmdargp->cmd1 & 0xFF);
    node->length = static_cast<uint16_t>(node->length + 7);
    return 0;
}

void effect_reg_reset()
{
    memset(EffectRegStatus, 0, sizeof EffectRegStatus);
    memset(IsEffectRegStatusChanged, 0, sizeof IsEffectRegStatusChanged);
    memset(EffectTempDuration, 0, sizeof EffectTempDuration);
    // The entries' reference counts are wiped with their data, so readers counted before a reset
    // are no longer counted after it.
    memset(MacroAttachData, 0, sizeof MacroAttachData);
    memset(IsMacroAttachChanged, 0, sizeof IsMacroAttachChanged);
    IsMacroAttachChangedAll = 0;
    Macro_Attachment_List_Notice = 0;
    MacroEventData_cid = 0;
}

namespace effreg {

// The fields point into out->buf, so they last as long as *out does, and a copied Fields would
// still point at the first one's buffer. An empty field counts: "a,,b" gives three, and a null or
// empty value gives one empty field.
bool split_fields(const char *who, int module, const char *value, const char *separators, Fields *out)
{
    snprintf(out->buf, sizeof out->buf, "%s", value != nullptr ? value : "");
    out->n = 0;
    char *p = out->buf;
    for (;;) {
        // Tested before the store, so that a ninth field never lands beyond f.
        if (out->n == FIELDS_MAX) {
            Log_Output(3, module, "%s: more than [%d] fields in [%.64s].", who, FIELDS_MAX, value);
            return false;
        }
        out->f[out->n++] = p;
        char *cut = strpbrk(p, separators);
        if (cut == nullptr)
            return true;
        *cut = '\0';
        p = cut + 1;
    }
}

bool field_count(const char *who, int module, const Fields &fl, int want)
{
    if (fl.n == want)
        return true;
    Log_Output(3, module, "%s: [%d] fields given, [%d] needed.", who, fl.n, want);
    return false;
}

// Takes blanks around the digits but no sign, and leaves *out alone on failure.
bool parse_number(const char *who, int module, const char *what, const char *text, long lo, long hi, long *out)
{
    const char *p = text != nullptr ? text : "";
    while (*p == ' ')
        p++;
    long v = 0;
    int digits = 0;
    while (*p >= '0' && *p <= '9') {
        // Nine digits, at most 999999999, fit even a 32-bit long. The tenth stops the loop and
        // fails the test below; leading zeros count as digits too.
        if (++digits > 9)
            break;
        v = v * 10 + (*p - '0');
        p++;
    }
    while (*p == ' ')
        p++;
    if (digits == 0 || digits > 9 || *p != '\0' || v < lo || v > hi) {
        Log_Output(3, module, "%s: illegal %s [%.64s], %ld-%ld only.", who, what, text != nullptr ? text : "", lo,
                   hi);
        return false;
    }
    *out = v;
    return true;
}

bool parse_register(const char *who, int module, const char *what, const char *text, long *out)
{
    // The upper bound is what lets callers narrow the result to 16 bits without loss.
    return parse_number(who, module, what, text, 0, 65535, out);
}

bool check_bitmap(const char *who, int module, const char *text)
{
    size_t len = text != nullptr ? strlen(text) : 0;
    bool hex = len >= 1 && len <= 16;
    for (size_t i = 0; hex && i < len; i++) {
        char c = text[i];
        hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }
    if (!hex) {
        Log_Output(3, module, "%s: illegal region bitmap [%.64s], 1-16 hexadecimal digits only.", who,
                   text != nullptr ? text : "");
        return false;
    }
    // Reached with valid digits only. Bits 50-63 can be written in 16 digits but have no region,
    // and a single one of them refuses the whole bitmap.
    for (int bit = REGION_BITS; bit < 64; bit++)
        if (is_regionbitmap_on(text, bit)) {
            Log_Output(3, module, "%s: region bitmap [%s]: bit [%d] names no region.", who, text, bit);
            return false;
        }
    return true;
}

// The node is already linked into the list when it is returned, so the caller just appends the
// data that follows the command byte.
CmdData *effect_node(const ClientCmdData_t *record, CmdData **list)
{
    if (record == nullptr || record->cmdargp == nullptr || list == nullptr)
        return nullptr;
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (node == nullptr || effect_pack_pnlheader(record, node) != 0)
        return nullptr;
    return node;
}

void append_bytes(CmdData *node, const uint8_t *bytes, int n)
{
    // All or nothing: bytes that would not fit leave data, length and count as they were.
    if (n < 0 || node->length + n > CMDDATA_SIZE)
        return;
    memcpy(node->data + node->length, bytes, static_cast<size_t>(n));
    node->length = static_cast<uint16_t>(node->length + n);
    // Length and count move together, so the count stays at length less 4: the 7-byte header with
    // count 3 plus a 5-byte region span gives length 12 and count 8.
    put_be16(node->data + 2, static_cast<uint16_t>(get_be16(node->data + 2) + n));
}

void append_byte(CmdData *node, uint8_t b) { append_bytes(node, &b, 1); }

void append_be16(CmdData *node, uint16_t v)
{
    uint8_t b[2];
    put_be16(b, v);
    append_bytes(node, b, 2);
}

// Puts a two-byte length, which does not count itself, before the message: 12 bytes go out as a
// block of 14 starting 00 0C. Messages of 1 to 64 bytes are taken; otherwise the result is that of
// add_to_sendqueue.
int queue_framed(const uint8_t *msg, int len)
{
    uint8_t block[2 + 64];
    if (len < 1 || len > static_cast<int>(sizeof block) - 2)
        return -1;
    put_be16(block, static_cast<uint16_t>(len));
    memcpy(block + 2, msg, static_cast<size_t>(len));
    return add_to_sendqueue(len + 2, block, SENDQUE_MODE_NORMAL);
}

void log_cmddata(const char *who, const CmdData *list)
{
    // Leaves before walking the list, so at higher log levels the trace costs one test. The output
    // goes to stdout, not through Log_Output.
    if (log_get_loglevel() > 0)
        return;
    for (const CmdData *n = list; n != nullptr; n = n->next) {
        printf("%s: *cmddata = ", who);
        for (int i = 0; i < n->length; i++)
            printf("%02X ", n->data[i]);
        printf("\n");
    }
}

} // namespace effreg
