// The field commands of Info@Operation Setup Data and Info@System Setup
// Data: one encoder and one decoder per row.
//
// Operation fields: reads (add, remove, read, initread) send a read request
// of the field; put and set write it and take the value into the item and
// the image at once. System fields: put and set write the field and read
// it back, so that the system walk takes the panel's echo; item and image
// wait for it. Decoders read the items; they report a marked item (or
// every item while TallyMode is on).
#include "varnix/menutree/panel/sram.h"

#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/panel/sram_local.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using namespace sramlocal;

// ---- value texts ---------------------------------------------------------------

// A whole decimal number: leading blanks and a sign, then digits and
// nothing else, within [lo, hi].
bool decimal(const char *text, long lo, long hi, long *out)
{
    if (text == nullptr)
        return false;
    const char *p = text;
    while (*p == ' ' || *p == '\t')
        p++;
    const char *start = p;
    if (*p == '+' || *p == '-')
        p++;
    if (*p < '0' || *p > '9')
        return false;
    char *end = nullptr;
    errno = 0;
    long v = strtol(start, &end, 10);
    if (errno != 0 || end == nullptr || *end != '\0' || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

// Two decimal numbers separated by one comma.
bool pair(const char *text, long *a, long *b)
{
    if (text == nullptr)
        return false;
    const char *comma = strchr(text, ',');
    if (comma == nullptr || static_cast<size_t>(comma - text) >= 64)
        return false;
    char first[64];
    memcpy(first, text, static_cast<size_t>(comma - text));
    first[comma - text] = '\0';
    return decimal(first, INT_MIN, INT_MAX, a) && decimal(comma + 1, INT_MIN, INT_MAX, b);
}

// A byte field's value as a decimal number 0-255.
bool decimal_byte(const char *who, const char *text, uint8_t *out)
{
    long v = 0;
    if (!decimal(text, 0, 255, &v)) {
        Log_Output(3, LOGMOD_SRAM_FIELD, "%s: illegal value [%s], a number 0-255 is needed.", who, text);
        return false;
    }
    *out = static_cast<uint8_t>(v);
    return true;
}

// "false" gives 0, any other text 1.
bool false_true(const char *, const char *text, uint8_t *out)
{
    *out = strcmp(text, "false") == 0 ? 0 : 1;
    return true;
}

// One digit, taken as its value.
bool digit(const char *who, const char *text, uint8_t *out)
{
    if (text[0] < '0' || text[0] > '9' || text[1] != '\0') {
        Log_Output(3, LOGMOD_SRAM_FIELD, "%s: illegal value [%s], one digit is needed.", who, text);
        return false;
    }
    *out = static_cast<uint8_t>(text[0] - '0');
    return true;
}

bool wheel(const char *, const char *text, uint8_t *out)
{
    *out = strcmp(text, "Scrl Down Clockwise") == 0 ? 0 : 1;
    return true;
}

bool slider(const char *, const char *text, uint8_t *out)
{
    *out = strcmp(text, "Right Button") == 0 ? 0 : 1;
    return true;
}

using ByteConv = bool (*)(const char *who, const char *text, uint8_t *out);

// A text field of width bytes from the value: zero-padded, cut (and
// logged) when longer.
void text_field(const char *who, const char *text, char *field, int width)
{
    if (strlen(text) > static_cast<size_t>(width))
        Log_Output(3, LOGMOD_SRAM_FIELD, "%s: value [%s] longer than [%d] characters, cut.", who, text, width);
    set_text(field, width, text);
}

// ---- operation fields ----------------------------------------------------------

// A field of the operation record: a read request, or the write of bytes
// (taken into the item text and the image at once). The write does not mark
// the item: the panel's echo of it does, so that subscribers hear of the
// change once and in the panel's own words.
int ope_read(ClientCmdData_t *r, CmdData **list, int off, int size)
{
    return append_read(r, list, SRAM_OPE_OFFSET + off, size) ? 0 : -1;
}

int ope_write(ClientCmdData_t *r, CmdData **list, int off, int size, const void *bytes)
{
    if (!append_write(r, list, SRAM_OPE_OFFSET + off, size, static_cast<const uint8_t *>(bytes)))
        return -1;
    memcpy(SRAMSetupOpeData + off, bytes, static_cast<size_t>(size));
    return 0;
}

int ope_byte(const char *who, ClientCmdData_t *r, CmdData **list, int off, SramByteItem &item, ByteConv conv)
{
    if (r == nullptr || list == nullptr)
        return -1;
    if (read_verb(r->cmdid))
        return ope_read(r, list, off, 1);
    if (!write_verb(r->cmdid))
        return -1;
    uint8_t v = 0;
    if (!conv(who, r->value, &v))
        return -1;
    if (ope_write(r, list, off, 1, &v) < 0)
        return -1;
    item.value = v;
    return 0;
}

template <int N>
int ope_text(const char *who, ClientCmdData_t *r, CmdData **list, int off, SramTextItem<N> &item, const char *text)
{
    if (r == nullptr || list == nullptr)
        return -1;
    if (read_verb(r->cmdid))
        return ope_read(r, list, off, N);
    if (!write_verb(r->cmdid))
        return -1;
    char field[N];
    text_field(who, text != nullptr ? text : r->value, field, N);
    if (ope_write(r, list, off, N, field) < 0)
        return -1;
    memcpy(item.text, field, N);
    return 0;
}

// A slot number from the row (num_arg1) within 1..count; -1 when outside.
int row_slot(const char *who, const ClientCmdData_t *r, int count)
{
    const int n = r->num_arg1;
    if (n < 1 || n > count) {
        Log_Output(3, LOGMOD_SRAM_FIELD, "%s: illegal row number [%d].", who, n);
        return -1;
    }
    return n;
}

// Region priority and region display: region n (1-64) and value v.
int ope_region(const char *who, ClientCmdData_t *r, CmdData **list, int table, SramByteItem *items, int below,
               const char *no_text, const char *value_text)
{
    if (r == nullptr || list == nullptr)
        return -1;
    if (read_verb(r->cmdid))
        return ope_read(r, list, table, SRAM_REGIONS);
    if (!write_verb(r->cmdid))
        return -1;
    long n = 0;
    long v = 0;
    if (!pair(r->value, &n, &v)) {
        Log_Output(3, LOGMOD_SRAM_FIELD, "%s: illegal value [%s], region and value are needed.", who, r->value);
        return -1;
    }
    if (n < 1 || n > SRAM_REGIONS) {
        Log_Output(3, LOGMOD_SRAM_FIELD, no_text, static_cast<int>(n));
        return -1;
    }
    if (!((v >= 0 && v < below) || v == 255)) {
        Log_Output(3, LOGMOD_SRAM_FIELD, value_text, static_cast<int>(v));
        return -1;
    }
    const uint8_t b = static_cast<uint8_t>(v);
    if (ope_write(r, list, table + static_cast<int>(n) - 1, 1, &b) < 0)
        return -1;
    items[n - 1].value = b;
    return 0;
}

// ---- system fields -------------------------------------------------------------

// A field of the system record: a read request; for a write the write and
// then a read request of the same bytes.
int sys_field(ClientCmdData_t *r, CmdData **list, int off, int size, const uint8_t *bytes)
{
    if (bytes != nullptr && !append_write(r, list, off, size, bytes))
        return -1;
    return append_read(r, list, off, size) ? 0 : -1;
}

int sys_byte(const char *who, ClientCmdData_t *r, CmdData **list, int off)
{
    if (r == nullptr || list == nullptr)
        return -1;
    if (read_verb(r->cmdid))
        return sys_field(r, list, off, 1, nullptr);
    if (!write_verb(r->cmdid))
        return -1;
    uint8_t v = 0;
    if (!decimal_byte(who, r->value, &v))
        return -1;
    return sys_field(r, list, off, 1, &v);
}

// A server the network share can be mounted from: a dotted address or a
// host name of 1-16 letters, digits, "-" and ".", not starting with "-".
bool nfs_server_ok(const char *text)
{
    const size_t n = strlen(text);
    if (n < 1 || n > SYS_NFS_SERVER_SIZE - 1 || text[0] == '-')
        return false;
    for (size_t i = 0; i < n; i++) {
        const char c = text[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'))
            return false;
    }
    return true;
}

int hexdigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// ---- decoders ------------------------------------------------------------------

bool value_ok(char *value, int size)
{
    if (value == nullptr || size <= 0)
        return false;
    value[0] = '\0';
    return true;
}

int dec_number(char *value, int size, const SramByteItem &item)
{
    if (!value_ok(value, size))
        return -1;
    if (reportable(item.h))
        snprintf(value, static_cast<size_t>(size), "%d", item.value);
    return 0;
}

// Two words: the first for a non-zero byte, the second for zero.
int dec_words(char *value, int size, const SramByteItem &item, const char *nonzero, const char *zero)
{
    if (!value_ok(value, size))
        return -1;
    if (reportable(item.h))
        snprintf(value, static_cast<size_t>(size), "%s", item.value != 0 ? nonzero : zero);
    return 0;
}

// The characters of a text item up to its first NUL.
template <int N>
int text_len(const SramTextItem<N> &item)
{
    return static_cast<int>(strnlen(item.text, N));
}

// Table decoders: a line for every marked entry (every entry in TallyMode)
// straight to the subscribed clients; the entry's count is lowered.
void queue_entry(const ClientReqDataQueue_t *entry, MirrorItemHeader &h, const char *text)
{
    char line[CMD_ARG_SIZE + 128];
    snprintf(line, sizeof line, "%s%s", entry->strp, text);
    queue_client_line(entry->cid & 0x7FFFFFFFu, line, "\r\n");
    lower(h);
}

int dec_regions(ClientReqDataQueue_t *entry, char *value, int size, SramByteItem *items)
{
    if (!value_ok(value, size) || entry == nullptr || entry->strp == nullptr)
        return -1;
    for (int n = 0; n < SRAM_REGIONS; n++) {
        if (!due(items[n].h))
            continue;
        char text[32];
        snprintf(text, sizeof text, "%d, %d", n + 1, items[n].value);
        queue_entry(entry, items[n].h, text);
    }
    return 1;
}

} // namespace

// ---- Info@Operation Setup Data -----------------------------------------------------

int pnl_enc_sramope_scrnsvr(ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || list == nullptr)
        return -1;
    if (read_verb(r->cmdid))
        return ope_read(r, list, OPE_SCRNSVR, 4);
    if (!write_verb(r->cmdid))
        return -1;
    long v = 0;
    if (!decimal(r->value, INT32_MIN, INT32_MAX, &v)) {
        Log_Output(3, LOGMOD_SRAM_FIELD,
                   "pnl_enc_sramope_scrnsvr: illegal value [%s], a 32-bit number is needed.", r->value);
        return -1;
    }
    const auto u = static_cast<uint32_t>(static_cast<int32_t>(v));
    const uint8_t le[4] = {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
                           static_cast<uint8_t>(u >> 24)};
    if (ope_write(r, list, OPE_SCRNSVR, 4, le) < 0)
        return -1;
    SramOpeScrnSvr.value = static_cast<int32_t>(v);
    return 0;
}

int pnl_dec_sramope_scrnsvr(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    if (!value_ok(value, size))
        return -1;
    if (reportable(SramOpeScrnSvr.h))
        snprintf(value, static_cast<size_t>(size), "%ld", static_cast<long>(SramOpeScrnSvr.value));
    return 0;
}

int pnl_enc_sramope_touchbuzz(ClientCmdData_t *r, CmdData **list)
{
    return ope_byte("pnl_enc_sramope_touchbuzz", r, list, OPE_TOUCHBUZZ, SramOpeTouchBuzz, decimal_byte);
}

int pnl_dec_sramope_touchbuzz(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_number(value, size, SramOpeTouchBuzz);
}

int pnl_enc_sramope_importpath(ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || list == nullptr)
        return -1;
    constexpr int Half = OPE_IMPORTPATH_SIZE / 2;
    if (read_verb(r->cmdid))
        return ope_read(r, list, OPE_IMPORTPATH, Half) < 0 ? -1 : ope_read(r, list, OPE_IMPORTPATH + Half, Half);
    if (!write_verb(r->cmdid))
        return -1;
    char field[OPE_IMPORTPATH_SIZE];
    text_field("pnl_enc_sramope_importpath", r->value, field, OPE_IMPORTPATH_SIZE);
    if (ope_write(r, list, OPE_IMPORTPATH, Half, field) < 0 ||
        ope_write(r, list, OPE_IMPORTPATH + Half, Half, field + Half) < 0)
        return -1;
    memcpy(SramOpeImportPath.text, field, OPE_IMPORTPATH_SIZE);
    return 0;
}

int pnl_dec_sramope_importpath(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    if (!value_ok(value, size))
        return -1;
    const int n = text_len(SramOpeImportPath);
    if (reportable(SramOpeImportPath.h) && n >= 1)
        snprintf(value, static_cast<size_t>(size), "%.*s", n, SramOpeImportPath.text);
    return 0;
}

int pnl_enc_sramope_tldisppriority(ClientCmdData_t *r, CmdData **list)
{
    return ope_byte("pnl_enc_sramope_tldisppriority", r, list, OPE_TLDISPPRIORITY, SramOpeTlDispPriority,
                    decimal_byte);
}

int pnl_dec_sramope_tldisppriority(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_number(value, size, SramOpeTlDispPriority);
}

int pnl_enc_sramope_errorstatus(ClientCmdData_t *r, CmdData **list)
{
    return ope_byte("pnl_enc_sramope_errorstatus", r, list, OPE_ERRSTATUS, SramOpeErrStatus, decimal_byte);
}

int pnl_dec_sramope_errorstatus(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_number(value, size, SramOpeErrStatus);
}

int pnl_enc_sramope_tlpriority(ClientCmdData_t *r, CmdData **list)
{
    return ope_region("pnl_enc_sramope_tlpriority", r, list, OPE_TLPRIORITY, SramOpeTlPriority, 64,
                      "pnl_enc_sramope_tlpriority: illegal priority no. [%d]",
                      "pnl_enc_sramope_tlpriority: illegal region priority value. [%d]");
}

int pnl_dec_sramope_tlpriority(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_regions(entry, value, size, SramOpeTlPriority);
}

int pnl_enc_sramope_tlregdisplay(ClientCmdData_t *r, CmdData **list)
{
    return ope_region("pnl_enc_sramope_tlregdisplay", r, list, OPE_TLREGDISP, SramOpeTlRegDisp, 3,
                      "pnl_enc_sramope_tlregdisplay: illegal region no. [%d]",
                      "pnl_enc_sramope_tlregdisplay: illegal region display value. [%d]");
}

int pnl_dec_sramope_tlregdisplay(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_regions(entry, value, size, SramOpeTlRegDisp);
}

int pnl_enc_sramope_version(ClientCmdData_t *r, CmdData **list)
{
    // The value text does not matter: the layout this daemon reads.
    return ope_text("pnl_enc_sramope_version", r, list, OPE_VERSION, SramOpeVersion, SRAM_VERSION);
}

int pnl_dec_sramope_version(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    if (!value_ok(value, size))
        return -1;
    if (!reportable(SramOpeVersion.h))
        return 0;
    const int n = text_len(SramOpeVersion);
    if (n >= 1)
        snprintf(value, static_cast<size_t>(size), "%.*s", n, SramOpeVersion.text);
    else
        snprintf(value, static_cast<size_t>(size), "null");
    return 0;
}

int pnl_enc_sramope_autoload(ClientCmdData_t *r, CmdData **list)
{
    return ope_byte("pnl_enc_sramope_autoload", r, list, OPE_AUTOLOAD, SramOpeAutoLoad, false_true);
}

int pnl_dec_sramope_autoload(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    if (!value_ok(value, size))
        return -1;
    if (reportable(SramOpeAutoLoad.h) && SramOpeAutoLoad.value <= 1)
        snprintf(value, static_cast<size_t>(size), "%s", SramOpeAutoLoad.value == 1 ? "true" : "false");
    return 0;
}

int pnl_enc_sramope_vk_pair_assign(ClientCmdData_t *r, CmdData **list)
{
    return ope_byte("pnl_enc_sramope_vk_pair_assign", r, list, OPE_VKPAIR, SramOpeVK_PairAssign, digit);
}

int pnl_dec_sramope_vk_pair_assign(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_number(value, size, SramOpeVK_PairAssign);
}

int pnl_enc_sramope_color_select_dat(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_sramope_color_select_dat";
    if (r == nullptr || list == nullptr)
        return -1;
    const int n = row_slot(who, r, SRAM_COLOR_USED);
    if (n < 0)
        return -1;
    return ope_text(who, r, list, OPE_COLOR + OPE_COLOR_SIZE * (n - 1), SramOpeColor_Select[n - 1], nullptr);
}

int pnl_dec_sramope_color_select_dat(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    if (!value_ok(value, size) || entry == nullptr || entry->num_arg1 < 1 || entry->num_arg1 > SRAM_COLOR_USED)
        return -1;
    SramTextItem<26> &item = SramOpeColor_Select[entry->num_arg1 - 1];
    if (!due(item.h))
        return 0;
    snprintf(value, static_cast<size_t>(size), "%.*s", text_len(item), item.text);
    lower(item.h);
    return 0;
}

int pnl_enc_sramope_direct_recall(ClientCmdData_t *r, CmdData **list)
{
    return ope_byte("pnl_enc_sramope_direct_recall", r, list, OPE_DIRECTRECALL, SramOpeFM_DirectRecall,
                    false_true);
}

int pnl_dec_sramope_direct_recall(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_words(value, size, SramOpeFM_DirectRecall, "true", "false");
}

int pnl_enc_sramope_GroupName_select_dat(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_sramope_GroupName_select_dat";
    if (r == nullptr || list == nullptr)
        return -1;
    const int n = row_slot(who, r, SRAM_GROUPS);
    if (n < 0)
        return -1;
    // The menu program puts a comma in front of the name.
    if (write_verb(r->cmdid) && r->value[0] != ',') {
        Log_Output(3, LOGMOD_SRAM_FIELD, "%s: illegal value [%s], a comma and the name are needed.", who, r->value);
        return -1;
    }
    return ope_text(who, r, list, OPE_GROUPNAME + OPE_GROUPNAME_SIZE * (n - 1), SramOpeGroupName_Select[n - 1],
                    write_verb(r->cmdid) ? r->value + 1 : nullptr);
}

int pnl_dec_sramope_GroupName_select_dat(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    if (!value_ok(value, size) || entry == nullptr || entry->num_arg1 < 1 || entry->num_arg1 > SRAM_GROUPS)
        return -1;
    SramTextItem<25> &item = SramOpeGroupName_Select[entry->num_arg1 - 1];
    if (!due(item.h))
        return 0;
    snprintf(value, static_cast<size_t>(size), "%.*s\r\n", text_len(item), item.text);
    lower(item.h);
    return 0;
}

int pnl_enc_sramope_ShotCut_select_dat(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_sramope_ShotCut_select_dat";
    if (r == nullptr || list == nullptr)
        return -1;
    const int g = row_slot(who, r, SRAM_GROUPS);
    if (g < 0)
        return -1;
    const int group = OPE_SHORTCUT + OPE_SHORTCUT_GROUP * (g - 1);
    if (read_verb(r->cmdid)) {
        for (int i = 0; i < SRAM_SHORTCUTS; i++)
            if (ope_read(r, list, group + OPE_SHORTCUT_SIZE * i, OPE_SHORTCUT_SIZE) < 0)
                return -1;
        return 0;
    }
    if (!write_verb(r->cmdid))
        return -1;
    const char *comma = strchr(r->value, ',');
    char number[16];
    long n = 0;
    if (comma == nullptr || static_cast<size_t>(comma - r->value) >= sizeof number) {
        Log_Output(3, LOGMOD_SRAM_FIELD,
                   "%s: illegal value [%s], an entry number and a comma are needed.", who, r->value);
        return -1;
    }
    memcpy(number, r->value, static_cast<size_t>(comma - r->value));
    number[comma - r->value] = '\0';
    if (!decimal(number, 1, SRAM_SHORTCUTS, &n)) {
        Log_Output(3, LOGMOD_SRAM_FIELD, "%s: illegal entry no. [%s].", who, number);
        return -1;
    }
    return ope_text(who, r, list, group + OPE_SHORTCUT_SIZE * static_cast<int>(n - 1),
                    SramOpeShortcutName_Select[g - 1][n - 1], comma + 1);
}

int pnl_dec_sramope_ShotCut_select_dat(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    if (!value_ok(value, size) || entry == nullptr || entry->strp == nullptr || entry->num_arg1 < 1 ||
        entry->num_arg1 > SRAM_GROUPS)
        return -1;
    for (int n = 0; n < SRAM_SHORTCUTS; n++) {
        SramTextItem<40> &item = SramOpeShortcutName_Select[entry->num_arg1 - 1][n];
        if (!due(item.h))
            continue;
        char text[64];
        snprintf(text, sizeof text, "%d,%.*s", n + 1, text_len(item), item.text);
        queue_entry(entry, item.h, text);
    }
    return 0;
}

int pnl_enc_sramope_keycode(ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || list == nullptr)
        return -1;
    if (read_verb(r->cmdid))
        return ope_read(r, list, OPE_KEYCODE, OPE_KEYCODE_SIZE);
    if (!write_verb(r->cmdid))
        return -1;
    char field[OPE_KEYCODE_SIZE];
    set_text(field, OPE_KEYCODE_SIZE, strcmp(r->value, "false") == 0 ? KEYCODE_NONE : KEYCODE_EXTENSION);
    if (!append_write(r, list, SRAM_OPE_OFFSET + OPE_KEYCODE, OPE_KEYCODE_SIZE, reinterpret_cast<uint8_t *>(field)) ||
        ope_read(r, list, OPE_KEYCODE, OPE_KEYCODE_SIZE) < 0)
        return -1;
    // The field counts as extended only once the panel reports the
    // marker back.
    set_text(SramOpeKeyCode.text, OPE_KEYCODE_SIZE, KEYCODE_NONE);
    memcpy(SRAMSetupOpeData + OPE_KEYCODE, SramOpeKeyCode.text, OPE_KEYCODE_SIZE);
    mark(SramOpeKeyCode.h);
    return 0;
}

int pnl_dec_sramope_keycode(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    if (!value_ok(value, size))
        return -1;
    if (!due(SramOpeKeyCode.h))
        return 0;
    const bool extended = memcmp(SramOpeKeyCode.text, KEYCODE_EXTENSION, KEYCODE_MARK) == 0;
    snprintf(value, static_cast<size_t>(size), "%s", extended ? "true" : "false");
    lower(SramOpeKeyCode.h);
    return 0;
}

int pnl_enc_sramope_initial_menu_set(ClientCmdData_t *r, CmdData **list)
{
    return ope_text("pnl_enc_sramope_initial_menu_set", r, list, OPE_MENUSET, SramOpeInitial_MenuSet, nullptr);
}

int pnl_dec_sramope_initial_menu_set(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    if (!value_ok(value, size))
        return -1;
    if (reportable(SramOpeInitial_MenuSet.h))
        snprintf(value, static_cast<size_t>(size), "%.*s", text_len(SramOpeInitial_MenuSet),
                 SramOpeInitial_MenuSet.text);
    return 0;
}

int pnl_enc_sramope_usb_auto_scan(ClientCmdData_t *r, CmdData **list)
{
    return ope_byte("pnl_enc_sramope_usb_auto_scan", r, list, OPE_USBSCAN, SramOpeUsb_Auto_Scan, false_true);
}

int pnl_dec_sramope_usb_auto_scan(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_words(value, size, SramOpeUsb_Auto_Scan, "true", "false");
}

int pnl_enc_sramope_unnecessarythumb(ClientCmdData_t *r, CmdData **list)
{
    return ope_byte("pnl_enc_sramope_unnecessarythumb", r, list, OPE_THUMB, SramOpeUnnecessaryThumb, decimal_byte);
}

int pnl_dec_sramope_unnecessarythumb(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_number(value, size, SramOpeUnnecessaryThumb);
}

int pnl_enc_sramope_mouse_wheel_direction(ClientCmdData_t *r, CmdData **list)
{
    return ope_byte("pnl_enc_sramope_mouse_wheel_direction", r, list, OPE_WHEEL, SramOpeMouseWheelDirection, wheel);
}

int pnl_dec_sramope_mouse_wheel_direction(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_words(value, size, SramOpeMouseWheelDirection, "Scrl Up Clockwise", "Scrl Down Clockwise");
}

int pnl_enc_sramope_mouse_slider_control(ClientCmdData_t *r, CmdData **list)
{
    return ope_byte("pnl_enc_sramope_mouse_slider_control", r, list, OPE_SLIDER, SramOpeMouseSliderControl, slider);
}

int pnl_dec_sramope_mouse_slider_control(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_words(value, size, SramOpeMouseSliderControl, "Left Button", "Right Button");
}

int pnl_enc_sramope_regname_display(ClientCmdData_t *r, CmdData **list)
{
    return ope_byte("pnl_enc_sramope_regname_display", r, list, OPE_REGNAME, SramOpeRegNameDisPlay, decimal_byte);
}

int pnl_dec_sramope_regname_display(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_number(value, size, SramOpeRegNameDisPlay);
}

// ---- Info@System Setup Data ----------------------------------------------------

int pnl_enc_sramsys_file_autoconvert(ClientCmdData_t *r, CmdData **list)
{
    return sys_byte("pnl_enc_sramsys_file_autoconvert", r, list, SYS_AUTOCONVERT);
}

int pnl_dec_sramsys_file_autoconvert(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_number(value, size, SramSysFileAutoConvert);
}

int pnl_enc_sramsys_fm_dataport_disable(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_sramsys_fm_dataport_disable";
    if (r == nullptr || list == nullptr)
        return -1;
    const int port = row_slot(who, r, 2);
    if (port < 0)
        return -1;
    const int off = SYS_PORT1 + port - 1;
    if (read_verb(r->cmdid))
        return sys_field(r, list, off, 1, nullptr);
    if (!write_verb(r->cmdid))
        return -1;
    long route = 0;
    long force = 0;
    if (!pair(r->value, &route, &force)) {
        Log_Output(3, LOGMOD_SRAM_FIELD, "%s: illegal value [%s], route and force are needed.", who, r->value);
        return -1;
    }
    if (route < 0 || route > 1 || force < 0 || force > 1) {
        Log_Output(3, LOGMOD_SRAM_FIELD,
                   "pnl_enc_sramsys_fm_dataport_disable: FM transfer route specification. route[%d], force[%d]",
                   static_cast<int>(route), static_cast<int>(force));
        return -1;
    }
    const uint8_t b = static_cast<uint8_t>(route + 128 * force);
    return sys_field(r, list, off, 1, &b);
}

int pnl_dec_sramsys_fm_dataport_disable(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    if (!value_ok(value, size) || entry == nullptr || entry->num_arg1 < 1 || entry->num_arg1 > 2)
        return -1;
    const SramByteItem &item = SramSysFM_DataPortDisable[entry->num_arg1 - 1];
    if (reportable(item.h))
        snprintf(value, static_cast<size_t>(size), "%d,%d", item.value & 0x7F, item.value >> 7);
    return 0;
}

int pnl_enc_sramsys_nfs_enable(ClientCmdData_t *r, CmdData **list)
{
    return sys_byte("pnl_enc_sramsys_nfs_enable", r, list, SYS_NFS_ENABLE);
}

int pnl_dec_sramsys_nfs_enable(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_number(value, size, SramSysNFS_Enable);
}

int pnl_enc_sramsys_nfs_server(ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || list == nullptr)
        return -1;
    if (read_verb(r->cmdid))
        return sys_field(r, list, SYS_NFS_SERVER, SYS_NFS_SERVER_SIZE, nullptr);
    if (!write_verb(r->cmdid))
        return -1;
    // The text is later mounted as "<server>:/ktrfiles".
    if (!nfs_server_ok(r->value)) {
        Log_Output(3, LOGMOD_SRAM_FIELD,
                   "pnl_enc_sramsys_nfs_server: illegal server [%s], an address or a host name is needed.",
                   r->value);
        return -1;
    }
    char field[SYS_NFS_SERVER_SIZE];
    set_text(field, SYS_NFS_SERVER_SIZE, r->value);
    return sys_field(r, list, SYS_NFS_SERVER, SYS_NFS_SERVER_SIZE, reinterpret_cast<uint8_t *>(field));
}

int pnl_dec_sramsys_nfs_server(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    if (!value_ok(value, size))
        return -1;
    if (!reportable(SramSysNFS_Server.h))
        return 0;
    const char *t = SramSysNFS_Server.text;
    int n = 0;
    while (n < SYS_NFS_SERVER_SIZE && t[n] >= 32 && t[n] <= 126)
        n++;
    const bool text = n >= 1 && n < SYS_NFS_SERVER_SIZE && t[n] == '\0';
    if (text)
        snprintf(value, static_cast<size_t>(size), "%.*s", n, t);
    else
        snprintf(value, static_cast<size_t>(size), "%s", SRAM_NFS_DEFAULT);
    return 0;
}

int pnl_enc_sramsys_file_load_lock(ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || list == nullptr)
        return -1;
    if (read_verb(r->cmdid))
        return sys_field(r, list, SYS_LOCK, SYS_LOCK_SIZE, nullptr);
    if (!write_verb(r->cmdid))
        return -1;
    uint8_t bytes[SYS_LOCK_SIZE];
    bool ok = strlen(r->value) == 2 * SYS_LOCK_SIZE;
    for (int i = 0; ok && i < SYS_LOCK_SIZE; i++) {
        const int hi = hexdigit(r->value[2 * i]);
        const int lo = hexdigit(r->value[2 * i + 1]);
        ok = hi >= 0 && lo >= 0;
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    if (!ok) {
        Log_Output(3, LOGMOD_SRAM_FIELD,
                   "pnl_enc_sramsys_file_load_lock: illegal lock [%s], eight hexadecimal digits are needed.",
                   r->value);
        return -1;
    }
    return sys_field(r, list, SYS_LOCK, SYS_LOCK_SIZE, bytes);
}

int pnl_dec_sramsys_file_load_lock(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    if (!value_ok(value, size))
        return -1;
    const uint8_t *b = SramSysFileLoadLock.bytes;
    if (reportable(SramSysFileLoadLock.h))
        snprintf(value, static_cast<size_t>(size), "%02X%02X%02X%02X", b[0], b[1], b[2], b[3]);
    return 0;
}
