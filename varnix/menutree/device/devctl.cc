// Device control: the encoders of the panel's device group and of the
// device-like commands of other trees, told once by a row each (index
// bytes, verbs, value writer), and their decoders, which read the item
// back from the panel mirror and format its value.
#include "varnix/menutree/device/devctl.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "common/framing.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/swr_system_reads.h"

namespace {

// ---- value words -------------------------------------------------------------

struct DevWord {
    const char *text;
    uint8_t code;
};

// Sources of a GPI output.
constexpr DevWord GpiSource_tbl[] = {
    {"OFF", 0},
    {"SCU", 1},
    {"DCU", 2},
};
// Actions of a P-bus work buffer or rewind event.
constexpr DevWord PbusAction_tbl[] = {
    {"OFF", 0},
    {"Store", 1},
    {"Recall", 2},
    {"Trigger", 3},
};

template <size_t N> bool word_code(const DevWord (&tbl)[N], std::string_view text, uint8_t *code)
{
    for (const DevWord &w : tbl)
        if (text == w.text) {
            *code = w.code;
            return true;
        }
    return false;
}

template <size_t N> const char *word_text(const DevWord (&tbl)[N], unsigned code)
{
    for (const DevWord &w : tbl)
        if (w.code == code)
            return w.text;
    return nullptr;
}

// File-list demands by num_arg2: update, cancel, unload.
constexpr uint16_t FileListDemand_tbl[] = {0x2300, 0x2301, 0x2308};

// ---- value texts -------------------------------------------------------------

std::string_view skip_blanks(std::string_view t)
{
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    return t;
}

// A decimal number (leading blanks, digits, nothing behind) up to max.
bool decimal_of(std::string_view t, uint32_t max, uint32_t *out)
{
    t = skip_blanks(t);
    if (t.empty())
        return false;
    uint64_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + static_cast<uint64_t>(c - '0');
        if (v > max)
            return false;
    }
    *out = static_cast<uint32_t>(v);
    return true;
}

// A decimal number of any size cut to its low 8 bits.
bool decimal_low8_of(std::string_view t, uint8_t *out)
{
    t = skip_blanks(t);
    if (t.empty())
        return false;
    unsigned v = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return false;
        v = (v * 10 + static_cast<unsigned>(c - '0')) & 0xFFu;
    }
    *out = static_cast<uint8_t>(v);
    return true;
}

// A hexadecimal number (leading blanks, an optional "0x", digits, nothing
// behind) up to max.
bool hex_of(std::string_view t, uint32_t max, uint32_t *out)
{
    t = skip_blanks(t);
    if (t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))
        t.remove_prefix(2);
    if (t.empty())
        return false;
    uint64_t v = 0;
    for (char c : t) {
        int d = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
        if (d < 0)
            return false;
        v = (v << 4) | static_cast<uint64_t>(d);
        if (v > max)
            return false;
    }
    *out = static_cast<uint32_t>(v);
    return true;
}

// Cuts text at its first comma; false when it has none.
bool cut_at_comma(std::string_view t, std::string_view *first, std::string_view *rest)
{
    size_t at = t.find(',');
    if (at == std::string_view::npos)
        return false;
    *first = t.substr(0, at);
    *rest = t.substr(at + 1);
    return true;
}

// Exactly n hexadecimal bytes separated by commas.
bool hex_bytes_of(std::string_view t, uint8_t *out, int n)
{
    for (int i = 0; i < n; i++) {
        std::string_view field = t;
        if (i < n - 1 && !cut_at_comma(t, &field, &t))
            return false;
        uint32_t v = 0;
        if (!hex_of(field, 0xFF, &v))
            return false;
        out[i] = static_cast<uint8_t>(v);
    }
    return true;
}

std::string_view value_of(const ClientCmdData_t *r) { return {r->value, strnlen(r->value, sizeof r->value)}; }

// ---- message nodes -------------------------------------------------------------

bool is_write(int cmdid) { return cmdid == CMDID_PUT || cmdid == CMDID_SET; }

// Appends bytes to the node's one message and raises its count; false when
// the node has no room (nothing appended).
bool append(CmdData *node, const void *bytes, int n)
{
    if (n < 0 || node->length + n > CMDDATA_SIZE)
        return false;
    memcpy(node->data + node->length, bytes, static_cast<size_t>(n));
    node->length = static_cast<uint16_t>(node->length + n);
    put_be16(node->data + PNL_POS_COUNT, static_cast<uint16_t>(get_be16(node->data + PNL_POS_COUNT) + n));
    return true;
}
bool append_byte(CmdData *node, uint8_t b) { return append(node, &b, 1); }
bool append_be16(CmdData *node, uint16_t v)
{
    uint8_t b[2];
    put_be16(b, v);
    return append(node, b, 2);
}
bool append_be32(CmdData *node, uint32_t v)
{
    uint8_t b[4];
    put_be32(b, v);
    return append(node, b, 4);
}

void empty_node(CmdData *node)
{
    memset(node->data, 0, sizeof node->data);
    node->length = 0;
}

void set_write(CmdData *node) { node->data[PNL_POS_CMD] |= PNL_WRITE; }

void log_cmddata(const char *who, const CmdData *list)
{
    if (log_get_loglevel() > 0)
        return;
    for (const CmdData *n = list; n != nullptr; n = n->next) {
        printf("%s: *cmddata = ", who);
        for (int i = 0; i < n->length; i++)
            printf("%02X ", n->data[i]);
        printf("\n");
    }
}

// ---- the rows of the encoders ------------------------------------------------

// Index bytes behind the command id.
enum IndexKind {
    IX_NONE,
    IX_N1,          // N1
    IX_N1_N2,       // N1, N2
    IX_N2W_N1,      // N2 (16-bit), N1
    IX_N1_N1W_N2,   // N1, N1 (16-bit), N2
    IX_N1_N2W,      // N1, N2 (16-bit)
    IX_N1_ZERO2,    // N1, 0, 0
    IX_N1_N2_CMD2,  // N1, N2, the row's cmd2 low byte
    IX_ZERO_CMD2,   // 0, the row's cmd2 low byte
};

// Verbs that build a message.
enum VerbKind {
    VB_STANDARD, // 2-8 and initread: reads as they stand, put/set the value, assign the write bit
    VB_TRIGGER,  // put and set only
    VB_2TO8,     // 2-8: as standard, without initread
};

// What a value writer made of the value text.
enum ValueResult {
    VAL_OK,      // appended; the write bit follows
    VAL_REFUSE,  // message emptied, the encoder fails
    VAL_NOTHING, // message emptied, the encoder succeeds: nothing is sent
};

using ValueWriter = ValueResult (*)(const char *who, ClientCmdData_t *r, CmdData *node);

struct DevEncRow {
    const char *name;
    IndexKind index;
    VerbKind verbs;
    bool pbus_device; // N2 must name a P-bus device (1-24)
    ValueWriter value;
};

bool append_index(const ClientCmdData_t *r, CmdData *node, IndexKind kind)
{
    const uint8_t n1 = static_cast<uint8_t>(r->num_arg1 & 0xFF);
    const uint8_t n2 = static_cast<uint8_t>(r->num_arg2 & 0xFF);
    switch (kind) {
    case IX_NONE:
        return true;
    case IX_N1:
        return append_byte(node, n1);
    case IX_N1_N2:
        return append_byte(node, n1) && append_byte(node, n2);
    case IX_N2W_N1:
        return append_be16(node, r->num_arg2) && append_byte(node, n1);
    case IX_N1_N1W_N2:
        return append_byte(node, n1) && append_be16(node, r->num_arg1) && append_byte(node, n2);
    case IX_N1_N2W:
        return append_byte(node, n1) && append_be16(node, r->num_arg2);
    case IX_N1_ZERO2:
        return append_byte(node, n1) && append_byte(node, 0) && append_byte(node, 0);
    case IX_N1_N2_CMD2:
        return append_byte(node, n1) && append_byte(node, n2) &&
               append_byte(node, static_cast<uint8_t>(r->cmdargp->cmd2 & 0xFF));
    case IX_ZERO_CMD2:
        return append_byte(node, 0) && append_byte(node, static_cast<uint8_t>(r->cmdargp->cmd2 & 0xFF));
    }
    return false;
}

bool verb_builds(VerbKind kind, int cmdid)
{
    switch (kind) {
    case VB_STANDARD:
        return (cmdid >= CMDID_ADD && cmdid <= CMDID_READ) || cmdid == CMDID_INITREAD;
    case VB_TRIGGER:
        return is_write(cmdid);
    case VB_2TO8:
        return cmdid >= CMDID_ADD && cmdid <= CMDID_READ;
    }
    return false;
}

// One message of a row: header, index bytes, then by verb the value and
// the write bit.
int encode_row(const DevEncRow &row, ClientCmdData_t *r, CmdData **list)
{
    const char *who = row.name;
    Log_Output(0, LOGMOD_PNL_DEVCTL, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (node == nullptr || pnl_pack_pnlheader(r, node) != 0 || !append_index(r, node, row.index))
        return -1;
    if (row.pbus_device && (r->num_arg2 < 1 || r->num_arg2 > DEV_PBUS_DEVICES)) {
        Log_Output(3, LOGMOD_PNL_DEVCTL, "%s: illegal device id = [%d], 1 to %d only.", who, r->num_arg2,
                   DEV_PBUS_DEVICES);
        empty_node(node);
        return -1;
    }
    if (!verb_builds(row.verbs, r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_PNL_DEVCTL, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        empty_node(node);
        return -1;
    }
    if (is_write(r->cmdid)) {
        ValueResult v = row.value != nullptr ? row.value(who, r, node) : VAL_OK;
        if (v != VAL_OK) {
            empty_node(node);
            Log_Output(0, LOGMOD_PNL_DEVCTL, "%s: EXIT, nothing to send.", who);
            return v == VAL_REFUSE ? -1 : 0;
        }
        set_write(node);
    } else if (r->cmdid == CMDID_ASSIGN) {
        set_write(node);
    }
    log_cmddata(who, *list);
    Log_Output(0, LOGMOD_PNL_DEVCTL, "%s: EXIT", who);
    return 0;
}

// ---- value writers -----------------------------------------------------------

ValueResult refuse(const char *who, const ClientCmdData_t *r, const char *what)
{
    Log_Output(3, LOGMOD_PNL_DEVCTL, "%s: illegal %s [%s].", who, what, r->value);
    return VAL_REFUSE;
}

ValueResult room(bool appended) { return appended ? VAL_OK : VAL_REFUSE; }

// "word,number": a word of the table, then a decimal number cut to 8 bits.
template <size_t N>
ValueResult word_and_number(const char *who, ClientCmdData_t *r, CmdData *node, const DevWord (&tbl)[N],
                            const char *what)
{
    std::string_view word, number;
    if (!cut_at_comma(value_of(r), &word, &number))
        return refuse(who, r, "value, no comma in");
    uint8_t code = 0, n = 0;
    if (!word_code(tbl, word, &code))
        return refuse(who, r, what);
    if (!decimal_low8_of(number, &n))
        return refuse(who, r, "number in");
    return room(append_byte(node, code) && append_byte(node, n));
}

ValueResult val_gpisource(const char *who, ClientCmdData_t *r, CmdData *node)
{
    return word_and_number(who, r, node, GpiSource_tbl, "source");
}

ValueResult val_pbusaction(const char *who, ClientCmdData_t *r, CmdData *node)
{
    return word_and_number(who, r, node, PbusAction_tbl, "action");
}

ValueResult val_workbuftally(const char *, ClientCmdData_t *r, CmdData *node)
{
    const uint8_t on[3] = {1, 0, 3};
    const uint8_t off[3] = {0, 0, 0};
    return room(append(node, value_of(r) == "true" ? on : off, 3));
}

ValueResult val_newworkbuftally(const char *who, ClientCmdData_t *r, CmdData *node)
{
    uint8_t b[5] = {0, 0, 0, 0, 0};
    std::string_view t = value_of(r);
    if (t == "true") {
        const uint8_t on[5] = {1, 0, 1, 0x0F, 0xFF};
        memcpy(b, on, sizeof b);
    } else if (t != "false" && !hex_bytes_of(t, b, 5)) {
        return refuse(who, r, "tally back bytes");
    }
    return room(append(node, b, 5));
}

ValueResult val_macrotimeline(const char *who, ClientCmdData_t *r, CmdData *node)
{
    std::string_view t = value_of(r);
    if (t.empty())
        return VAL_NOTHING;
    std::string_view a, n;
    uint32_t action = 0, number = 0;
    if (!cut_at_comma(t, &a, &n))
        return refuse(who, r, "value, no comma in");
    if (!decimal_of(a, 0xFFFF, &action) || !decimal_of(n, 0xFFFF, &number))
        return refuse(who, r, "number in");
    if (action > 3)
        return refuse(who, r, "action in");
    if ((action == 1 || action == 2) && (number < 1 || number > 250))
        return refuse(who, r, "number of action in");
    return room(append_byte(node, static_cast<uint8_t>(action)) && append_be16(node, static_cast<uint16_t>(number)));
}

ValueResult val_vtrtally(const char *who, ClientCmdData_t *r, CmdData *node)
{
    std::string_view t = value_of(r);
    uint32_t mask = 0;
    if (t == "true")
        mask = 0x0FFF;
    else if (t != "false" && !hex_of(t, 0xFFFF, &mask))
        return refuse(who, r, "tally back mask");
    return room(append_be16(node, static_cast<uint16_t>(mask)) && append_be16(node, static_cast<uint16_t>(mask)));
}

ValueResult val_hex32(const char *who, ClientCmdData_t *r, CmdData *node)
{
    uint32_t v = 0;
    if (!hex_of(value_of(r), 0xFFFFFFFFu, &v))
        return refuse(who, r, "hexadecimal value");
    return room(append_be32(node, v));
}

// The name text into a field of `field` bytes, zero-padded, cut to the field.
ValueResult name_field(CmdData *node, std::string_view name, int field, bool hash_for_0x81)
{
    uint8_t b[DEV_FILEOPEN_SIZE] = {};
    size_t n = name.size() < static_cast<size_t>(field) ? name.size() : static_cast<size_t>(field);
    memcpy(b, name.data(), n);
    if (hash_for_0x81 && b[0] == 0x81)
        b[0] = '#';
    return room(append(node, b, field));
}

ValueResult val_filename(const char *, ClientCmdData_t *r, CmdData *node)
{
    return name_field(node, value_of(r), DEV_FILENAME_SIZE, false);
}

ValueResult val_fileopen(const char *, ClientCmdData_t *r, CmdData *node)
{
    return name_field(node, value_of(r), DEV_FILEOPEN_SIZE, true);
}

// A word of the panel's byte converter (table by aid and command id); a
// word it does not know sends nothing.
ValueResult val_convertedbyte(const char *, ClientCmdData_t *r, CmdData *node)
{
    if (node->length + 1 > CMDDATA_SIZE)
        return VAL_REFUSE;
    int at = node->length;
    if (pnl_convert_byte_std(node->data + 1, r->value, PNL_TEXT2CODE, CMD_VALUE_SIZE) != 0)
        return VAL_NOTHING;
    return room(append_byte(node, node->data[at]));
}

ValueResult val_speedfit(const char *who, ClientCmdData_t *r, CmdData *node)
{
    uint32_t n = 0;
    if (!decimal_of(value_of(r), 0xFFFF, &n) || n < 1 || n > 12) {
        Log_Output(3, LOGMOD_PNL_DEVCTL, "%s: illegal channel [%s], 1 to 12 only.", who, r->value);
        return VAL_NOTHING;
    }
    return room(append_byte(node, static_cast<uint8_t>(n - 1)));
}

ValueResult val_decimal16(const char *who, ClientCmdData_t *r, CmdData *node)
{
    uint32_t v = 0;
    if (!decimal_of(value_of(r), 0xFFFF, &v))
        return refuse(who, r, "number");
    return room(append_be16(node, static_cast<uint16_t>(v)));
}

ValueResult val_decimal8(const char *who, ClientCmdData_t *r, CmdData *node)
{
    uint32_t v = 0;
    if (!decimal_of(value_of(r), 0xFF, &v))
        return refuse(who, r, "number");
    return room(append_byte(node, static_cast<uint8_t>(v)));
}

// The demand's command id comes from num_arg2, not from the row.
ValueResult val_filelistdemand(const char *who, ClientCmdData_t *r, CmdData *node)
{
    constexpr int n = static_cast<int>(sizeof FileListDemand_tbl / sizeof FileListDemand_tbl[0]);
    if (r->num_arg2 >= n) {
        Log_Output(3, LOGMOD_PNL_DEVCTL, "%s: illegal demand [%d], 0 to %d only.", who, r->num_arg2, n - 1);
        return VAL_REFUSE;
    }
    put_be16(node->data + PNL_POS_CMD, FileListDemand_tbl[r->num_arg2]);
    return VAL_OK;
}

ValueResult val_kfduration(const char *who, ClientCmdData_t *r, CmdData *node)
{
    uint32_t c = 0;
    if (!decimal_of(value_of(r), 0xFFFFFFFFu, &c))
        return refuse(who, r, "frame count");
    uint32_t f = static_cast<uint32_t>(pnl_read_framerate());
    uint32_t hours = c / (3600 * f);
    if (hours > 99)
        return refuse(who, r, "frame count, above 99 hours,");
    uint8_t b[4] = {
        static_cast<uint8_t>(pnl_bintobcd(static_cast<int>(hours))),
        static_cast<uint8_t>(pnl_bintobcd(static_cast<int>(c / (60 * f) % 60))),
        static_cast<uint8_t>(pnl_bintobcd(static_cast<int>(c / f % 60))),
        static_cast<uint8_t>(pnl_bintobcd(static_cast<int>(c % f))),
    };
    return room(append(node, b, 4));
}

ValueResult val_3dtran(const char *who, ClientCmdData_t *r, CmdData *node)
{
    uint8_t b[3];
    if (!hex_bytes_of(value_of(r), b, 3))
        return refuse(who, r, "mode status");
    return room(append(node, b, 3));
}

// "first, hours": the first value (one byte) and the hours (32-bit), both
// hexadecimal; an empty text writes zeros.
ValueResult val_ophours(const char *who, ClientCmdData_t *r, CmdData *node)
{
    std::string_view t = value_of(r);
    uint32_t first = 0, hours = 0;
    if (!t.empty()) {
        std::string_view a, h;
        if (!cut_at_comma(t, &a, &h))
            return refuse(who, r, "value, no comma in");
        if (!hex_of(a, 0xFF, &first) || !hex_of(h, 0xFFFFFFFFu, &hours))
            return refuse(who, r, "hexadecimal value in");
    }
    return room(append_byte(node, static_cast<uint8_t>(first)) && append_byte(node, 0) && append_be32(node, hours));
}

// ---- rows --------------------------------------------------------------------

constexpr DevEncRow R_gpioutputassign{"pnl_enc_dev_gpioutputassign", IX_N1, VB_STANDARD, false, val_gpisource};
constexpr DevEncRow R_gpirewindaction{"pnl_enc_dev_gpirewindaction", IX_N2W_N1, VB_STANDARD, false, val_gpisource};
constexpr DevEncRow R_workbuftallyconfig{"pnl_enc_dev_workbuftallyconfig", IX_NONE, VB_STANDARD, false,
                                         val_workbuftally};
constexpr DevEncRow R_newworkbuftallyconfig{"pnl_enc_dev_newworkbuftallyconfig", IX_NONE, VB_STANDARD, false,
                                            val_newworkbuftally};
constexpr DevEncRow R_macrotimeline{"pnl_enc_dev_macrotimeline", IX_NONE, VB_STANDARD, false, val_macrotimeline};
constexpr DevEncRow R_pbusworkbufstatus{"pnl_enc_dev_pbusworkbufstatus", IX_N1_N2, VB_STANDARD, true,
                                        val_pbusaction};
constexpr DevEncRow R_pbusrewindaction{"pnl_enc_dev_pbusrewindaction", IX_N1_N1W_N2, VB_STANDARD, true,
                                       val_pbusaction};
constexpr DevEncRow R_vtrtallyconfig{"pnl_enc_dev_vtrtallyconfig", IX_NONE, VB_STANDARD, false, val_vtrtally};
constexpr DevEncRow R_timecode{"pnl_enc_dev_timecode", IX_N1_N2W, VB_STANDARD, false, val_hex32};
constexpr DevEncRow R_variable_speed{"pnl_enc_dev_variable_speed", IX_N1_ZERO2, VB_STANDARD, false, val_hex32};
constexpr DevEncRow R_currentfilename{"pnl_enc_dev_currentfilename", IX_N1, VB_STANDARD, false, val_filename};
constexpr DevEncRow R_ddrvtr_filename{"pnl_enc_dev_ddrvtr_filename", IX_N1, VB_STANDARD, false, val_filename};
constexpr DevEncRow R_tlrwact_filename{"pnl_enc_tlrwact_filename", IX_N1_N2W, VB_STANDARD, false, val_filename};
constexpr DevEncRow R_tlrwact_action{"pnl_enc_dev_tlrwact_action", IX_N1_N2W, VB_STANDARD, false,
                                     val_convertedbyte};
constexpr DevEncRow R_variable_fit{"pnl_enc_dev_variable_fit", IX_NONE, VB_STANDARD, false, val_speedfit};
constexpr DevEncRow R_workbuftestfire{"pnl_enc_dev_workbuftestfire", IX_N1_N2, VB_TRIGGER, false, nullptr};
constexpr DevEncRow R_rewindactiontestfire{"pnl_enc_dev_rewindactiontestfire", IX_N1_N2, VB_TRIGGER, false,
                                           val_decimal16};
constexpr DevEncRow R_pbusdirectcommand{"pnl_enc_dev_pbusdirectcommand", IX_N1_N2_CMD2, VB_TRIGGER, true,
                                        val_decimal8};
constexpr DevEncRow R_filelistdemand{"pnl_enc_dev_filelistdemand", IX_N1, VB_TRIGGER, false, val_filelistdemand};
constexpr DevEncRow R_fileopendemand{"pnl_enc_dev_fileopendemand", IX_N1_N2, VB_TRIGGER, false, val_fileopen};
constexpr DevEncRow R_devctrlbtnassign{"pnl_enc_devctrlbtnassign", IX_N1_N2, VB_STANDARD, false, val_convertedbyte};
constexpr DevEncRow R_kfduration{"pnl_enc_kfduration", IX_N1, VB_STANDARD, false, val_kfduration};
constexpr DevEncRow R_3dtran_mode_status{"pnl_enc_3dtran_mode_status", IX_N1, VB_STANDARD, false, val_3dtran};
constexpr DevEncRow R_operation_hours{"pnl_selfdiag_enc_operation_hours", IX_ZERO_CMD2, VB_2TO8, false,
                                      val_ophours};

} // namespace

// ---- encoders ----------------------------------------------------------------------

int pnl_enc_dev_gpioutputassign(ClientCmdData_t *r, CmdData **list) { return encode_row(R_gpioutputassign, r, list); }
int pnl_enc_dev_gpirewindaction(ClientCmdData_t *r, CmdData **list) { return encode_row(R_gpirewindaction, r, list); }
int pnl_enc_dev_workbuftallyconfig(ClientCmdData_t *r, CmdData **list)
{
    return encode_row(R_workbuftallyconfig, r, list);
}
int pnl_enc_dev_newworkbuftallyconfig(ClientCmdData_t *r, CmdData **list)
{
    return encode_row(R_newworkbuftallyconfig, r, list);
}
int pnl_enc_dev_macrotimeline(ClientCmdData_t *r, CmdData **list) { return encode_row(R_macrotimeline, r, list); }
int pnl_enc_dev_pbusworkbufstatus(ClientCmdData_t *r, CmdData **list)
{
    return encode_row(R_pbusworkbufstatus, r, list);
}
int pnl_enc_dev_pbusrewindaction(ClientCmdData_t *r, CmdData **list)
{
    return encode_row(R_pbusrewindaction, r, list);
}
int pnl_enc_dev_vtrtallyconfig(ClientCmdData_t *r, CmdData **list) { return encode_row(R_vtrtallyconfig, r, list); }
int pnl_enc_dev_timecode(ClientCmdData_t *r, CmdData **list) { return encode_row(R_timecode, r, list); }
int pnl_enc_dev_variable_speed(ClientCmdData_t *r, CmdData **list) { return encode_row(R_variable_speed, r, list); }
int pnl_enc_dev_currentfilename(ClientCmdData_t *r, CmdData **list)
{
    return encode_row(R_currentfilename, r, list);
}
int pnl_enc_dev_ddrvtr_filename(ClientCmdData_t *r, CmdData **list)
{
    return encode_row(R_ddrvtr_filename, r, list);
}
int pnl_enc_tlrwact_filename(ClientCmdData_t *r, CmdData **list) { return encode_row(R_tlrwact_filename, r, list); }
int pnl_enc_dev_tlrwact_action(ClientCmdData_t *r, CmdData **list) { return encode_row(R_tlrwact_action, r, list); }
int pnl_enc_dev_variable_fit(ClientCmdData_t *r, CmdData **list) { return encode_row(R_variable_fit, r, list); }
int pnl_enc_dev_workbuftestfire(ClientCmdData_t *r, CmdData **list)
{
    return encode_row(R_workbuftestfire, r, list);
}
int pnl_enc_dev_rewindactiontestfire(ClientCmdData_t *r, CmdData **list)
{
    return encode_row(R_rewindactiontestfire, r, list);
}
int pnl_enc_dev_pbusdirectcommand(ClientCmdData_t *r, CmdData **list)
{
    return encode_row(R_pbusdirectcommand, r, list);
}

int pnl_enc_dev_filelistdemand(ClientCmdData_t *r, CmdData **list)
{
    return encode_row(R_filelistdemand, r, list);
}

int pnl_enc_dev_fileopendemand(ClientCmdData_t *r, CmdData **list) { return encode_row(R_fileopendemand, r, list); }
int pnl_enc_devctrlbtnassign(ClientCmdData_t *r, CmdData **list) { return encode_row(R_devctrlbtnassign, r, list); }
int pnl_enc_kfduration(ClientCmdData_t *r, CmdData **list) { return encode_row(R_kfduration, r, list); }
int pnl_enc_3dtran_mode_status(ClientCmdData_t *r, CmdData **list)
{
    return encode_row(R_3dtran_mode_status, r, list);
}
int pnl_selfdiag_enc_operation_hours(ClientCmdData_t *r, CmdData **list)
{
    return encode_row(R_operation_hours, r, list);
}

// ---- decoders ----------------------------------------------------------------------

namespace {

unsigned char DevQuery[PNL_QUERY_SIZE];
unsigned char DevAnswer[PNL_QUERY_SIZE];

// What a read of the subscribed item gave.
struct Reply {
    int flags;                  // the item's flag byte
    int request;                // length of the stored request
    int answer;                 // length of the answer
    const unsigned char *value; // the last `width` bytes of the answer, null when the mirror appended fewer
};

// Repacks the block's first stored request, reads it through the panel
// mirror and finds the value's `width` bytes at the end of the answer; -1
// (logged under the decoder's name) when the request cannot be repacked.
// An item the mirror does not hold leaves the value null.
int read_reply(const char *who, const Clientdmb *block, int width, Reply *out)
{
    if (block == nullptr || block->length < 2 || get_be16(block->cmd_array) + 2 > block->length ||
        pnl_dec_pack_pnlcommand(get_be16(block->cmd_array) + 2, block->cmd_array, DevQuery) != 0) {
        Log_Output(3, LOGMOD_PNL_DEVCTL, "%s: pnl_dec_pack_pnlcommand returns -1, EXIT", who);
        return -1;
    }
    memcpy(DevAnswer, DevQuery, sizeof DevAnswer);
    out->value = nullptr;
    out->flags = panel_bridgefunc_bufaccess(RD_DATA, DevAnswer);
    if (out->flags < 0) {
        Log_Output(3, LOGMOD_PNL_DEVCTL, "%s: the panel mirror holds no such item.", who);
        out->flags = 0;
        out->request = out->answer = 0;
        return 0;
    }
    out->request = get_be16(DevQuery + PNL_POS_COUNT) + 4;
    int answer = get_be16(DevAnswer + PNL_POS_COUNT) + 4;
    out->answer = answer > PNL_QUERY_SIZE ? PNL_QUERY_SIZE : answer;
    if (out->answer - out->request >= width)
        out->value = DevAnswer + out->answer - width;
    else
        Log_Output(3, LOGMOD_PNL_DEVCTL, "%s: reply of [%d] bytes, [%d] needed.", who, out->answer - out->request,
                   width);
    return 0;
}

bool report(const Reply &rp) { return (rp.flags & MIF_NEEDSEND) != 0 || TallyMode; }

// Clears the value; -1 without room for it.
int start(const char *who, char *value, int size)
{
    Log_Output(0, LOGMOD_PNL_DEVCTL, "%s: ENTER", who);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    return 0;
}

int done(const char *who, const char *value)
{
    Log_Output(0, LOGMOD_PNL_DEVCTL, "%s: EXIT with value = [%s].", who, value);
    return 0;
}

uint16_t host16(const unsigned char *p)
{
    uint16_t v;
    memcpy(&v, p, 2);
    return v;
}

uint32_t host32(const unsigned char *p)
{
    uint32_t v;
    memcpy(&v, p, 4);
    return v;
}

// The channel byte (the first data byte) of the answer is the
// subscriber's num_arg1.
bool same_channel(const Reply &rp, const ClientReqDataQueue_t *entry)
{
    return entry != nullptr && rp.request > PNL_POS_DATA && DevAnswer[PNL_POS_DATA] == entry->num_arg1;
}

// A 16-bit item kept in host order whose high byte is a word of tbl and
// whose low byte is a number: "OFF,0" for code 0, else "word,number".
template <size_t N>
int dec_word_and_number(const char *who, Clientdmb *block, char *value, int size, const DevWord (&tbl)[N])
{
    if (start(who, value, size) != 0)
        return -1;
    Reply rp;
    if (read_reply(who, block, 2, &rp) != 0)
        return -1;
    if (report(rp) && rp.value != nullptr) {
        uint16_t v = host16(rp.value);
        unsigned code = v >> 8, number = v & 0xFF;
        const char *word = word_text(tbl, code);
        if (code == 0)
            snprintf(value, static_cast<size_t>(size), "OFF,0");
        else if (word != nullptr)
            snprintf(value, static_cast<size_t>(size), "%s,%u", word, number);
    }
    return done(who, value);
}

// A file name of at most DEV_FILENAME_SIZE bytes at the end of the answer;
// a single blank for an empty name.
int dec_filename(const char *who, Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    if (start(who, value, size) != 0)
        return -1;
    Reply rp;
    if (read_reply(who, block, DEV_FILENAME_SIZE, &rp) != 0)
        return -1;
    if (report(rp) && rp.value != nullptr && same_channel(rp, entry)) {
        const char *name = reinterpret_cast<const char *>(rp.value);
        int n = static_cast<int>(strnlen(name, DEV_FILENAME_SIZE));
        if (n == 0)
            snprintf(value, static_cast<size_t>(size), " ");
        else
            snprintf(value, static_cast<size_t>(size), "%.*s", n, name);
    }
    return done(who, value);
}

} // namespace

int pnl_dec_dev_gpioutputassign(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_word_and_number("pnl_dec_dev_gpioutputassign", block, value, size, GpiSource_tbl);
}

int pnl_dec_dev_gpirewindaction(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_word_and_number("pnl_dec_dev_gpirewindaction", block, value, size, GpiSource_tbl);
}

int pnl_dec_dev_pbusworkbufstatus(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_word_and_number("pnl_dec_dev_pbusworkbufstatus", block, value, size, PbusAction_tbl);
}

int pnl_dec_dev_pbusrewindaction(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_word_and_number("pnl_dec_dev_pbusrewindaction", block, value, size, PbusAction_tbl);
}

// The tally-back item holds five bytes; this form looks at the first.
int pnl_dec_dev_workbuftallyconfig(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "pnl_dec_dev_workbuftallyconfig";
    if (start(who, value, size) != 0)
        return -1;
    Reply rp;
    if (read_reply(who, block, 5, &rp) != 0)
        return -1;
    if (report(rp) && rp.value != nullptr)
        snprintf(value, static_cast<size_t>(size), "%s", rp.value[0] != 0 ? "true" : "false");
    return done(who, value);
}

int pnl_dec_dev_newworkbuftallyconfig(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "pnl_dec_dev_newworkbuftallyconfig";
    if (start(who, value, size) != 0)
        return -1;
    Reply rp;
    if (read_reply(who, block, 5, &rp) != 0)
        return -1;
    if (report(rp) && rp.value != nullptr) {
        const unsigned char *b = rp.value;
        snprintf(value, static_cast<size_t>(size), "0x%02X,0x%02X,0x%02X,0x%02X,0x%02X", b[0], b[1], b[2], b[3],
                 b[4]);
    }
    return done(who, value);
}

// Action byte, then the number (16-bit, host order).
int pnl_dec_dev_macrotimeline(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "pnl_dec_dev_macrotimeline";
    if (start(who, value, size) != 0)
        return -1;
    Reply rp;
    if (read_reply(who, block, 3, &rp) != 0)
        return -1;
    if (report(rp) && rp.value != nullptr) {
        unsigned action = rp.value[0];
        unsigned number = host16(rp.value + 1);
        bool counted = action == 1 || action == 2;
        if (action <= 3 && (!counted || (number >= 1 && number <= 250)))
            snprintf(value, static_cast<size_t>(size), "%u,%u", action, number);
    }
    return done(who, value);
}

// The item holds the two 16-bit masks the panel got as one 32-bit value in
// host order; the first mask on the wire is its high half.
int pnl_dec_dev_vtrtallyconfig(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "pnl_dec_dev_vtrtallyconfig";
    if (start(who, value, size) != 0)
        return -1;
    Reply rp;
    if (read_reply(who, block, 4, &rp) != 0)
        return -1;
    if (report(rp) && rp.value != nullptr) {
        unsigned mask = host32(rp.value) >> 16;
        snprintf(value, static_cast<size_t>(size), "0x%02X%02X", (mask >> 8) & 0xFF, mask & 0xFF);
    }
    return done(who, value);
}

int pnl_dec_dev_currentfilename(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_filename("pnl_dec_dev_currentfilename", block, entry, value, size);
}

int pnl_dec_dev_ddrvtr_filename(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_filename("pnl_dec_dev_ddrvtr_filename", block, entry, value, size);
}

int pnl_dec_tlrwact_filename(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_filename("pnl_dec_tlrwact_filename", block, entry, value, size);
}

// Two 16-bit numbers, three 4-byte groups and the name field.
int pnl_dec_dev_filenoticeinfo(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "pnl_dec_dev_filenoticeinfo";
    constexpr int width = 2 + 2 + 3 * 4 + DEV_FILENAME_SIZE;
    if (start(who, value, size) != 0)
        return -1;
    Reply rp;
    if (read_reply(who, block, width, &rp) != 0)
        return -1;
    if (report(rp) && rp.value != nullptr && same_channel(rp, entry)) {
        const unsigned char *b = rp.value;
        const char *name = reinterpret_cast<const char *>(b + 16);
        int n = static_cast<int>(strnlen(name, DEV_FILENAME_SIZE));
        snprintf(value, static_cast<size_t>(size),
                 "%d,%d,0x%02X%02X%02X%02X,0x%02X%02X%02X%02X,0x%02X%02X%02X%02X,%.*s", get_be16(b),
                 get_be16(b + 2), b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15], n,
                 name);
    }
    return done(who, value);
}

// Hours, minutes, seconds and frames in BCD, told as a count of frames.
int pnl_dec_kfduration(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "pnl_dec_kfduration";
    if (start(who, value, size) != 0)
        return -1;
    Reply rp;
    if (read_reply(who, block, 4, &rp) != 0)
        return -1;
    if (report(rp) && rp.value != nullptr && same_channel(rp, entry)) {
        int f = pnl_read_framerate();
        int hours = pnl_bcdtobin(rp.value[0] & 0x7F);
        int minutes = pnl_bcdtobin(rp.value[1] & 0x7F);
        int seconds = pnl_bcdtobin(rp.value[2] & 0x7F);
        int frames = pnl_bcdtobin(rp.value[3] & 0x3F);
        if (frames > f - 1)
            frames = f - 1;
        snprintf(value, static_cast<size_t>(size), "%d", frames + f * (3600 * hours + 60 * minutes + seconds));
    }
    return done(who, value);
}

int pnl_dec_3dtran_mode_status(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "pnl_dec_3dtran_mode_status";
    if (start(who, value, size) != 0)
        return -1;
    Reply rp;
    if (read_reply(who, block, 3, &rp) != 0)
        return -1;
    if (report(rp) && rp.value != nullptr)
        snprintf(value, static_cast<size_t>(size), "0x%02x,0x%02x,0x%02x", rp.value[0], rp.value[1], rp.value[2]);
    return done(who, value);
}

int pnl_dec_data4(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "pnl_dec_data4";
    if (start(who, value, size) != 0)
        return -1;
    Reply rp;
    if (read_reply(who, block, 4, &rp) != 0)
        return -1;
    if (report(rp) && rp.value != nullptr) {
        const unsigned char *b = rp.value;
        snprintf(value, static_cast<size_t>(size), "0x%02X%02X%02X%02X", b[0], b[1], b[2], b[3]);
    }
    return done(who, value);
}

int pnl_dec_data8(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "pnl_dec_data8";
    if (start(who, value, size) != 0)
        return -1;
    Reply rp;
    if (read_reply(who, block, 8, &rp) != 0)
        return -1;
    if (report(rp) && rp.value != nullptr) {
        const unsigned char *b = rp.value;
        snprintf(value, static_cast<size_t>(size), "%02X%02X%02X%02X%02X%02X%02X%02X", b[0], b[1], b[2], b[3], b[4],
                 b[5], b[6], b[7]);
    }
    return done(who, value);
}
