// The Clip and Animation rows of the frame memory: clips recalled, looped
// and played on the outputs with their out times and timecodes, clip
// recording on the processors, the clip files, and the recording of
// animations and their key-frame clip data.
#include <cstdio>
#include <cstring>

#include "varnix/codecs/swr_feat.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_values.h"
#include "varnix/menutree/switcher/framemem/fmem_common.h"
#include "varnix/menutree/switcher/framemem/framemem.h"

namespace {

constexpr int MODULE = LOGMOD_FMEM_CLIP;
constexpr int D0 = KTR_POS_INDEX;

int enter(const char *name, ClientCmdData_t *record, CmdData **list)
{
    Log_Output(0, MODULE, "%s: ENTER", name);
    return record == nullptr || list == nullptr ? -1 : 0;
}

// The fields of a value text: a copy cut in place.
struct Fields {
    char text[CMD_VALUE_SIZE];
    char *f[4];
    int n;
};

// Splits the record's value into min..max fields; false (logged) for a
// value with fewer or more.
bool split_value(const char *name, const ClientCmdData_t *record, const char *separators, int min, int max,
                 Fields *out)
{
    snprintf(out->text, sizeof out->text, "%s", record->value);
    out->n = fmem_split(name, MODULE, out->text, separators, out->f, max);
    if (out->n < 0)
        return false;
    if (out->n < min) {
        Log_Output(3, MODULE, "%s: [%.64s] holds [%d] of [%d] fields, refused.", name, record->value, out->n, min);
        return false;
    }
    return true;
}

// The pair field: a decimal number, not 0 for an output pair.
bool pair_field(const char *name, const char *field, bool *pair)
{
    long v = 0;
    if (!fmem_field_number(name, MODULE, "pair", field, FMEM_NUM16_LO, FMEM_NUM16_HI, &v))
        return false;
    *pair = v != 0;
    return true;
}

// A number the switcher takes in its low byte or low 16 bits.
bool low_field(const char *name, const char *what, const char *field, long *v)
{
    return fmem_field_number(name, MODULE, what, field, FMEM_NUM16_LO, FMEM_NUM16_HI, v);
}

// A mode that shares its byte with the pair flag.
bool mode_field(const char *name, const char *field, long *v)
{
    return fmem_field_number(name, MODULE, "mode", field, 0, 0x7F, v);
}

// The verbs of the clip leaves: put and set write (false returned), assign
// and the verbs outside 2-12 are refused, the query verbs end the leaf
// with 0; true when handled here with *result set.
bool other_verbs(const char *name, ClientCmdData_t *record, CmdData **list, int *result)
{
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to12(cmdid) || cmdid == CMDID_ASSIGN) {
        *result = fmem_refuse_verb(name, MODULE, record, list);
        return true;
    }
    if (leaf_is_write_verb(cmdid))
        return false;
    *result = leaf_finish(name, MODULE, record, list, 0);
    return true;
}

// The output index of an output row in cmd2: 0-7, or a pair row 0x80,
// 0x82, 0x84, 0x86 where pairs is true.
int clip_output(const char *name, const ClientCmdData_t *record, bool pairs)
{
    int n = record->num_arg1;
    if (n < FMEM_OUTPUTS || (pairs && n >= 0x80 && n <= 0x86 && (n & 1) == 0))
        return n;
    Log_Output(3, MODULE, "%s: illegal output [%d] has been specified.", name, n);
    return -1;
}

enum OutputPlace { OUTPUT_IN_CMD2, OUTPUT_IN_D0 };

// The start every output leaf shares: the header node with the output (a
// pair row where pairs is true) in cmd2 or behind the header, and the
// verbs that do not write. nullptr when the leaf is finished here, with
// its result in *result; else the node to go on with and the output in *n.
CmdData *output_leaf(const char *name, ClientCmdData_t *record, CmdData **list, bool pairs, OutputPlace place,
                     int *n, int *result)
{
    *result = -1;
    if (enter(name, record, list) != 0)
        return nullptr;
    CmdData *node = leaf_header_node(record, list);
    *n = clip_output(name, record, pairs);
    if (*n < 0) {
        *result = leaf_finish(name, MODULE, record, list, -1);
        return nullptr;
    }
    if (place == OUTPUT_IN_D0)
        leaf_append_byte(node, static_cast<uint8_t>(*n));
    else
        node->data[KTR_POS_CMD2] = static_cast<uint8_t>(*n);
    if (other_verbs(name, record, list, result))
        return nullptr;
    return node;
}

// The read side of a clip item behind the header: the answer with need
// bytes at least, or a result <= 0 of fmem_dec_read.
int read_item(const char *name, Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size, int need,
              unsigned char **answer_out)
{
    Log_Output(0, MODULE, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    *answer_out = answer;
    return fmem_dec_read(name, MODULE, block, entry, answer, need);
}

int be16_at(const unsigned char *p) { return (p[0] << 8) | p[1]; }

// The value "pair,x" of a write as one byte behind node: x's low byte with
// the pair flag in bit 7; the leaf is finished with it.
int finish_pair_byte(const char *name, const char *what, ClientCmdData_t *record, CmdData **list, CmdData *node)
{
    Fields v;
    bool pair = false;
    long x = 0;
    if (!split_value(name, record, FMEM_SEP_COMMA_BLANK, 2, 2, &v) || !pair_field(name, v.f[0], &pair) ||
        !low_field(name, what, v.f[1], &x))
        return leaf_finish(name, MODULE, record, list, -1);
    leaf_append_byte(node, static_cast<uint8_t>((x & 0xFF) | (pair ? FMEM_PAIR_BIT : 0)));
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}

// A name field of the answer as text.
int name_text(const char *name, const unsigned char *field, int n, char *text, int size)
{
    return fmem_name_text(name, MODULE, field, n, text, size);
}

} // namespace

// ---- clips on the outputs ----------------------------------------------------------

// Pair@FMx&y (n 0, 2, 4, 6): the clip pair of an output pair on or off.
int ktr_enc_fmem_clippair(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_clippair";
    if (enter(name, record, list) != 0)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    int n = record->num_arg1;
    if (n >= FMEM_OUTPUTS || (n & 1) != 0) {
        Log_Output(3, MODULE, "%s: illegal output pair [%d] has been specified.", name, n);
        return leaf_finish(name, MODULE, record, list, -1);
    }
    uint8_t *msg = node->data;
    msg[KTR_POS_CMD2] = static_cast<uint8_t>(msg[KTR_POS_CMD2] | n);
    int result = 0;
    if (other_verbs(name, record, list, &result))
        return result;
    if (leaf_value_too_long(record->value) ||
        ktr_convert_byte_std(msg + 1, record->value, KTR_TEXT2CODE, CMD_VALUE_SIZE) < 0)
        return leaf_finish(name, MODULE, record, list, -1);
    node->length++;
    msg[KTR_POS_COUNT]++;
    msg[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}

// Recall@FMn: pair,name recalls a clip onto output n; a pair is recalled
// from the pair's first output with "M" and bit 7 in the name's first
// byte.
int ktr_enc_fmem_cliprecall(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_cliprecall";
    int result = 0, n = 0;
    CmdData *node = output_leaf(name, record, list, false, OUTPUT_IN_CMD2, &n, &result);
    if (node == nullptr)
        return result;
    Fields v;
    bool pair = false;
    uint8_t field[FMEM_CLIP_FIELD];
    if (!split_value(name, record, FMEM_SEP_COMMA_BLANK, 2, 2, &v) || !pair_field(name, v.f[0], &pair) ||
        fmem_name_field(name, v.f[1], field, FMEM_CLIP_FIELD) != 0)
        return leaf_finish(name, MODULE, record, list, -1);
    if (pair) {
        field[0] = 'M' | FMEM_PAIR_BIT;
        node->data[KTR_POS_CMD2] = static_cast<uint8_t>(n & ~1);
    }
    leaf_append(node, field, FMEM_CLIP_FIELD);
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}

// The clip on output n: the name (pair flag in bit 7 of its first byte)
// and a 16-bit number.
int ktr_dec_fmem_cliprecall(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_cliprecall";
    unsigned char *a = nullptr;
    int due = read_item(name, block, entry, value, size, D0 + 8, &a);
    if (due <= 0)
        return due;
    unsigned char field[FMEM_CLIP_FIELD];
    memcpy(field, a + D0, sizeof field);
    int flag = field[0] >> 7;
    field[0] &= 0x7F;
    char clip[FMEM_CLIP_FIELD + 1];
    if (name_text(name, field, FMEM_CLIP_FIELD, clip, sizeof clip) != 0) {
        value[0] = '\0';
        return -1;
    }
    char text[64];
    snprintf(text, sizeof text, "%d,%s,%d", flag, clip, be16_at(a + D0 + 6));
    return fmem_dec_exit(name, MODULE, value, size, text);
}

// Loop@FMn: pair,count; the output in d0 behind the row's cmd2.
int ktr_enc_fmem_cliploop(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_cliploop";
    int result = 0, n = 0;
    CmdData *node = output_leaf(name, record, list, false, OUTPUT_IN_D0, &n, &result);
    if (node == nullptr)
        return result;
    return finish_pair_byte(name, "count", record, list, node);
}

// Play@FMn or Play@FMx&y (0x80 + the pair's first output): pair,mode.
int ktr_enc_fmem_clipplay(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_clipplay";
    int result = 0, n = 0;
    CmdData *node = output_leaf(name, record, list, true, OUTPUT_IN_CMD2, &n, &result);
    if (node == nullptr)
        return result;
    return finish_pair_byte(name, "mode", record, list, node);
}

// Out Time@FMn: pair,mode[,frames].
int ktr_enc_fmem_clipouttime(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_clipouttime";
    int result = 0, n = 0;
    CmdData *node = output_leaf(name, record, list, false, OUTPUT_IN_CMD2, &n, &result);
    if (node == nullptr)
        return result;
    Fields v;
    bool pair = false;
    long mode = 0, frames = 0;
    // The cue, rewind and fast-forward modes come without a frame count,
    // which is then 0.
    if (!split_value(name, record, FMEM_SEP_COMMA_BLANK, 2, 3, &v) || !pair_field(name, v.f[0], &pair) ||
        !mode_field(name, v.f[1], &mode) ||
        (v.n > 2 && !fmem_field_number(name, MODULE, "frames", v.f[2], 0, 0xFFFF, &frames)))
        return leaf_finish(name, MODULE, record, list, -1);
    leaf_append_byte(node, static_cast<uint8_t>(mode | (pair ? FMEM_PAIR_BIT : 0)));
    leaf_append_be16(node, static_cast<uint16_t>(frames));
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}

int ktr_dec_fmem_clipouttime(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_clipouttime";
    unsigned char *a = nullptr;
    int due = read_item(name, block, entry, value, size, D0 + 3, &a);
    if (due <= 0)
        return due;
    char text[32];
    snprintf(text, sizeof text, "%d,%d,%d", a[D0] >> 7, a[D0] & 0x7F, be16_at(a + D0 + 1));
    return fmem_dec_exit(name, MODULE, value, size, text);
}

// Start TC@FMn and Stop TC@FMn: pair,mode[,frames]; the frames are sent
// with mode 4 only.
int ktr_enc_fmem_clipstarttc(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_clipstarttc";
    static constexpr long FRAMES_MODE = 4;
    int result = 0, n = 0;
    CmdData *node = output_leaf(name, record, list, false, OUTPUT_IN_CMD2, &n, &result);
    if (node == nullptr)
        return result;
    Fields v;
    bool pair = false;
    long mode = 0, frames = 0;
    if (!split_value(name, record, FMEM_SEP_COMMA_BLANK, 2, 3, &v) || !pair_field(name, v.f[0], &pair) ||
        !mode_field(name, v.f[1], &mode))
        return leaf_finish(name, MODULE, record, list, -1);
    if (mode == FRAMES_MODE && v.n < 3) {
        Log_Output(3, MODULE, "%s: mode 4 without frames in [%.64s], refused.", name, record->value);
        return leaf_finish(name, MODULE, record, list, -1);
    }
    if (v.n == 3 && !fmem_field_number(name, MODULE, "frames", v.f[2], 0, 0xFFFF, &frames))
        return leaf_finish(name, MODULE, record, list, -1);
    leaf_append_byte(node, static_cast<uint8_t>(mode | (pair ? FMEM_PAIR_BIT : 0)));
    if (mode == FRAMES_MODE)
        leaf_append_be16(node, static_cast<uint16_t>(frames));
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}

int ktr_dec_fmem_clipstarttc(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_clipstarttc";
    unsigned char *a = nullptr;
    int due = read_item(name, block, entry, value, size, D0 + 3, &a);
    if (due <= 0)
        return due;
    char text[32];
    if ((a[D0] & 0x7F) == 4)
        snprintf(text, sizeof text, "%d,4,%d", a[D0] >> 7, be16_at(a + D0 + 1));
    else
        snprintf(text, sizeof text, "%d,%d", a[D0] >> 7, a[D0] & 0x7F);
    return fmem_dec_exit(name, MODULE, value, size, text);
}

// ---- clip recording on the processors --------------------------------------------------

namespace {

// The header of a recording row of PROCn: parity rule; the processor, or
// -1 (logged).
CmdData *rec_header(const char *name, ClientCmdData_t *record, CmdData **list, int *proc)
{
    CmdData *node = leaf_header_node(record, list);
    *proc = fmem_proc_index(name, MODULE, record);
    if (*proc >= 0)
        fmem_parity_rule(node, *proc);
    return node;
}

// The start the recording rows share: the header with the parity rule,
// and the verbs that do not write. nullptr when the leaf is finished here,
// with its result in *result; else the node and the processor in *proc.
CmdData *rec_leaf(const char *name, ClientCmdData_t *record, CmdData **list, int *proc, int *result)
{
    *result = -1;
    if (enter(name, record, list) != 0)
        return nullptr;
    CmdData *node = rec_header(name, record, list, proc);
    if (*proc < 0) {
        *result = leaf_finish(name, MODULE, record, list, -1);
        return nullptr;
    }
    if (other_verbs(name, record, list, result))
        return nullptr;
    return node;
}

// The pair field of a recording: a pair goes to region 0x14.
bool rec_pair(const char *name, CmdData *node, const char *field, bool *pair)
{
    if (!pair_field(name, field, pair))
        return false;
    if (*pair)
        node->data[KTR_POS_EA] = FMEM_EA_PROC1;
    return true;
}

} // namespace

// Rec@PROCn: pair,mode,b,number.
int ktr_enc_fmem_cliprec(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_cliprec";
    int result = 0, proc = 0;
    CmdData *node = rec_leaf(name, record, list, &proc, &result);
    if (node == nullptr)
        return result;
    Fields v;
    bool pair = false;
    long mode = 0, b = 0, number = 0;
    if (!split_value(name, record, FMEM_SEP_COMMA_BLANK, 4, 4, &v) || !rec_pair(name, node, v.f[0], &pair) ||
        !mode_field(name, v.f[1], &mode) || !low_field(name, "number", v.f[2], &b) ||
        !low_field(name, "number", v.f[3], &number))
        return leaf_finish(name, MODULE, record, list, -1);
    leaf_append_byte(node, static_cast<uint8_t>(mode | (pair ? FMEM_PAIR_BIT : 0)));
    leaf_append_byte(node, static_cast<uint8_t>(b & 0xFF));
    leaf_append_be16(node, static_cast<uint16_t>(number & 0xFFFF));
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}

int ktr_dec_fmem_cliprec(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_cliprec";
    unsigned char *a = nullptr;
    int due = read_item(name, block, entry, value, size, D0 + 4, &a);
    if (due <= 0)
        return due;
    char text[40];
    snprintf(text, sizeof text, "%d,%d,%d,%d", a[D0] >> 7, a[D0] & 0x7F, a[D0 + 1], be16_at(a + D0 + 2));
    return fmem_dec_exit(name, MODULE, value, size, text);
}

// Rec Name@PROCn: pair,name (five bytes).
int ktr_enc_fmem_cliprecname(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_cliprecname";
    int result = 0, proc = 0;
    CmdData *node = rec_leaf(name, record, list, &proc, &result);
    if (node == nullptr)
        return result;
    Fields v;
    bool pair = false;
    uint8_t field[FMEM_CLIP5_FIELD];
    if (!split_value(name, record, FMEM_SEP_COMMA_BLANK, 2, 2, &v) || !rec_pair(name, node, v.f[0], &pair) ||
        fmem_name_field(name, v.f[1], field, FMEM_CLIP5_FIELD) != 0)
        return leaf_finish(name, MODULE, record, list, -1);
    leaf_append_byte(node, pair ? FMEM_PAIR_BIT : 0x00);
    leaf_append(node, field, FMEM_CLIP5_FIELD);
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}

int ktr_dec_fmem_cliprecname(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_cliprecname";
    unsigned char *a = nullptr;
    int due = read_item(name, block, entry, value, size, D0 + 1 + FMEM_CLIP5_FIELD, &a);
    if (due <= 0)
        return due;
    char clip[FMEM_CLIP5_FIELD + 1];
    if (name_text(name, a + D0 + 1, FMEM_CLIP5_FIELD, clip, sizeof clip) != 0) {
        value[0] = '\0';
        return -1;
    }
    char text[32];
    snprintf(text, sizeof text, "%d,%s", a[D0] >> 7, clip);
    return fmem_dec_exit(name, MODULE, value, size, text);
}

// Rec Len@PROCn: pair,length.
int ktr_enc_fmem_clipreclen(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_clipreclen";
    int result = 0, proc = 0;
    CmdData *node = rec_leaf(name, record, list, &proc, &result);
    if (node == nullptr)
        return result;
    Fields v;
    bool pair = false;
    long length = 0;
    if (!split_value(name, record, FMEM_SEP_COMMA_BLANK, 2, 2, &v) || !rec_pair(name, node, v.f[0], &pair) ||
        !fmem_field_number(name, MODULE, "length", v.f[1], 0, 0xFFFF, &length))
        return leaf_finish(name, MODULE, record, list, -1);
    leaf_append_byte(node, pair ? FMEM_PAIR_BIT : 0x00);
    leaf_append_be16(node, static_cast<uint16_t>(length));
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}

int ktr_dec_fmem_clipreclen(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_clipreclen";
    unsigned char *a = nullptr;
    int due = read_item(name, block, entry, value, size, D0 + 3, &a);
    if (due <= 0)
        return due;
    char text[32];
    snprintf(text, sizeof text, "%d,%d", a[D0] >> 7, be16_at(a + D0 + 1));
    return fmem_dec_exit(name, MODULE, value, size, text);
}

// ---- clip files ------------------------------------------------------------------------

// Delete: pair,name (six bytes).
int ktr_enc_fmem_clipdelete(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_clipdelete";
    if (enter(name, record, list) != 0)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    int result = 0;
    if (other_verbs(name, record, list, &result))
        return result;
    Fields v;
    bool pair = false;
    uint8_t field[FMEM_CLIP_FIELD];
    if (!split_value(name, record, FMEM_SEP_COMMA_BLANK, 2, 2, &v) || !pair_field(name, v.f[0], &pair) ||
        fmem_name_field(name, v.f[1], field, FMEM_CLIP_FIELD) != 0)
        return leaf_finish(name, MODULE, record, list, -1);
    leaf_append_byte(node, pair ? FMEM_PAIR_BIT : 0x00);
    leaf_append(node, field, FMEM_CLIP_FIELD);
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}

// Rename: pair,old,new split at commas (blanks stay in the names); a
// missing field leaves its name all 0 and the pair 0.
int ktr_enc_fmem_cliprename(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_cliprename";
    if (enter(name, record, list) != 0)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    int result = 0;
    if (other_verbs(name, record, list, &result))
        return result;
    Fields v;
    bool pair = false;
    uint8_t from[FMEM_CLIP_FIELD] = {}, to[FMEM_CLIP_FIELD] = {};
    if (!split_value(name, record, FMEM_SEP_COMMA, 0, 3, &v) || (v.n > 0 && !pair_field(name, v.f[0], &pair)) ||
        (v.n > 1 && fmem_name_field(name, v.f[1], from, FMEM_CLIP_FIELD) != 0) ||
        (v.n > 2 && fmem_name_field(name, v.f[2], to, FMEM_CLIP_FIELD) != 0))
        return leaf_finish(name, MODULE, record, list, -1);
    leaf_append_byte(node, pair ? FMEM_PAIR_BIT : 0x00);
    leaf_append(node, from, FMEM_CLIP_FIELD);
    leaf_append(node, to, FMEM_CLIP_FIELD);
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}

// Ancillary Playback Enable: add and remove register the client for the
// switcher's answers; pair,name asks the clip's setting, pair,name,flag
// writes it.
int ktr_enc_fmem_ancillaryplaybackenable(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_ancillaryplaybackenable";
    if (enter(name, record, list) != 0)
        return -1;
    if (fmem_event_mask_verb(name, record, &FMemAncillaryPlaybackEnable_cid) != 0) {
        Log_Output(0, MODULE, "%s: EXIT", name);
        return -1;
    }
    CmdData *node = leaf_header_node(record, list);
    int cmdid = record->cmdid;
    if (cmdid == CMDID_GET || cmdid == CMDID_READ || cmdid == CMDID_INITREAD)
        return leaf_finish(name, MODULE, record, list, 0);
    if (!leaf_is_write_verb(cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    Fields v;
    bool pair = false;
    long flag = 0;
    uint8_t field[FMEM_CLIP5_FIELD];
    if (!split_value(name, record, FMEM_SEP_COMMA, 2, 3, &v) || !pair_field(name, v.f[0], &pair) ||
        fmem_name_field(name, v.f[1], field, FMEM_CLIP5_FIELD) != 0 ||
        (v.n == 3 && !fmem_field_number(name, MODULE, "flag", v.f[2], 0, 0xFF, &flag)))
        return leaf_finish(name, MODULE, record, list, -1);
    leaf_append_byte(node, pair ? FMEM_PAIR_BIT : 0x00);
    leaf_append(node, field, FMEM_CLIP5_FIELD);
    if (v.n == 3) {
        leaf_append_byte(node, static_cast<uint8_t>(flag));
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    }
    return leaf_finish(name, MODULE, record, list, 0);
}

// Internal Table: put asks one row of the switcher's clip table (its
// answer comes as a status report); no write.
int ktr_enc_fmem_internaltable(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_internaltable";
    if (enter(name, record, list) != 0)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to12(cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    if (leaf_is_write_verb(cmdid)) {
        long row = 0;
        if (!fmem_field_number(name, MODULE, "number", record->value, 0, 0xFF, &row))
            return leaf_finish(name, MODULE, record, list, -1);
        leaf_append_byte(node, static_cast<uint8_t>(row));
    }
    return leaf_finish(name, MODULE, record, list, 0);
}

// ---- Animation ---------------------------------------------------------------------------

namespace {

// The verbs of the animation rows: put and set write (false returned),
// assign sets the write bit, the query verbs send the header, the others
// are refused.
bool anim_verbs(const char *name, ClientCmdData_t *record, CmdData **list, CmdData *node, int *result)
{
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to12(cmdid)) {
        *result = fmem_refuse_verb(name, MODULE, record, list);
        return true;
    }
    if (leaf_is_write_verb(cmdid))
        return false;
    if (cmdid == CMDID_ASSIGN)
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    *result = leaf_finish(name, MODULE, record, list, 0);
    return true;
}

} // namespace

// Record@Record or Stop@PROCn (num_arg2 1, 0): a,b,k.
int ktr_enc_fmem_anioperation(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_anioperation";
    if (enter(name, record, list) != 0)
        return -1;
    int proc = 0;
    CmdData *node = rec_header(name, record, list, &proc);
    if (proc < 0 || record->num_arg2 > 1) {
        Log_Output(3, MODULE, "%s: illegal num_arg2 [%d] or processor, refused.", name, record->num_arg2);
        return leaf_finish(name, MODULE, record, list, -1);
    }
    int result = 0;
    if (anim_verbs(name, record, list, node, &result))
        return result;
    Fields v;
    long a = 0, b = 0, k = 0;
    if (!split_value(name, record, FMEM_SEP_COMMA_BLANK, 3, 3, &v) || !low_field(name, "number", v.f[0], &a) ||
        !low_field(name, "number", v.f[1], &b) || !low_field(name, "number", v.f[2], &k))
        return leaf_finish(name, MODULE, record, list, -1);
    uint8_t d0 = static_cast<uint8_t>(record->num_arg2);
    uint8_t d5 = static_cast<uint8_t>(k & 0xFF);
    if (is_fmem_frz_pairmode()) {
        node->data[KTR_POS_EA] = FMEM_EA_PROC1;
        d0 |= FMEM_PAIR_BIT;
        d5 &= static_cast<uint8_t>(~1u);
    }
    leaf_append_byte(node, d0);
    leaf_append_be16(node, static_cast<uint16_t>(a & 0xFFFF));
    leaf_append_be16(node, static_cast<uint16_t>(b & 0xFFFF));
    leaf_append_byte(node, d5);
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}

// The recording state: a 16-bit number, a byte and the animation's name.
int ktr_dec_fmem_anioperation(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_anioperation";
    unsigned char *a = nullptr;
    int due = read_item(name, block, entry, value, size, D0 + 3 + FMEM_NAME_FIELD, &a);
    if (due <= 0)
        return due;
    char anim[FMEM_NAME_FIELD + 1];
    if (name_text(name, a + D0 + 3, FMEM_NAME_FIELD, anim, sizeof anim) != 0) {
        value[0] = '\0';
        return -1;
    }
    char text[48];
    snprintf(text, sizeof text, "%d,%d,%s", be16_at(a + D0), a[D0 + 2], anim);
    return fmem_dec_exit(name, MODULE, value, size, text);
}

// Record@Name@PROCn: the animation's name (nine bytes).
int ktr_enc_fmem_anifilename(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_anifilename";
    if (enter(name, record, list) != 0)
        return -1;
    int proc = 0;
    CmdData *node = rec_header(name, record, list, &proc);
    if (proc < 0)
        return leaf_finish(name, MODULE, record, list, -1);
    int result = 0;
    if (anim_verbs(name, record, list, node, &result))
        return result;
    uint8_t field[FMEM_NAME_FIELD];
    if (fmem_name_field(name, record->value, field, FMEM_NAME_FIELD) != 0)
        return leaf_finish(name, MODULE, record, list, -1);
    uint8_t d0 = 0x00;
    if (is_fmem_frz_pairmode()) {
        node->data[KTR_POS_EA] = FMEM_EA_PROC1;
        d0 |= FMEM_PAIR_BIT;
    }
    leaf_append_byte(node, d0);
    leaf_append(node, field, FMEM_NAME_FIELD);
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, MODULE, record, list, 0);
}

int ktr_dec_fmem_anifilename(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_anifilename";
    unsigned char *a = nullptr;
    int due = read_item(name, block, entry, value, size, D0 + 1 + FMEM_NAME_FIELD, &a);
    if (due <= 0)
        return due;
    char anim[FMEM_NAME_FIELD + 1];
    if (name_text(name, a + D0 + 1, FMEM_NAME_FIELD, anim, sizeof anim) != 0) {
        value[0] = '\0';
        return -1;
    }
    char text[32];
    snprintf(text, sizeof text, "%d,%s", a[D0], anim);
    return fmem_dec_exit(name, MODULE, value, size, text);
}

namespace {

// This panel's unit byte of the key-frame clip data: the switcher answers
// each panel under it.
uint8_t panel_unit_byte() { return static_cast<uint8_t>((pnl_read_unitid() - 1) & 7); }

} // namespace

// Create Key Frame@Append, Create or Clip Data@FMn (num_arg2 1, 0, 0):
// k,name. The item (the row's cmd2, 5) goes in d0, the output in cmd2.
// Queries carry this panel's unit byte behind d0: the switcher keeps one
// answer per panel and the read names the one of this panel.
int ktr_enc_fmem_createclipdata(ClientCmdData_t *record, CmdData **list)
{
    static constexpr const char *name = "ktr_enc_fmem_createclipdata";
    if (enter(name, record, list) != 0)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    int n = fmem_output_index(name, MODULE, record);
    if (n < 0 || record->num_arg2 > 1) {
        Log_Output(3, MODULE, "%s: illegal num_arg2 [%d] or output, refused.", name, record->num_arg2);
        return leaf_finish(name, MODULE, record, list, -1);
    }
    uint8_t *msg = node->data;
    fmem_parity_rule(node, n);
    leaf_append_byte(node, msg[KTR_POS_CMD2]);
    msg[KTR_POS_CMD2] = static_cast<uint8_t>(n);
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to12(cmdid))
        return fmem_refuse_verb(name, MODULE, record, list);
    if (leaf_is_read_verb(cmdid)) {
        leaf_append_byte(node, panel_unit_byte());
        return leaf_finish(name, MODULE, record, list, 0);
    }
    msg[KTR_POS_CMD1] |= KTR_WRITE;
    if (cmdid == CMDID_ASSIGN)
        return leaf_finish(name, MODULE, record, list, 0);
    Fields v;
    long k = 0;
    uint8_t field[FMEM_NAME_FIELD];
    if (!split_value(name, record, FMEM_SEP_COMMA_BLANK, 2, 2, &v) || !low_field(name, "number", v.f[0], &k) ||
        fmem_name_field(name, v.f[1], field, FMEM_NAME_FIELD) != 0)
        return leaf_finish(name, MODULE, record, list, -1);
    uint8_t d1 = static_cast<uint8_t>(record->num_arg2);
    if (is_fmem_frz_pairmode()) {
        msg[KTR_POS_EA] = FMEM_EA_PROC1;
        d1 |= FMEM_PAIR_BIT;
        field[0] = 'M';
    }
    leaf_append_byte(node, d1);
    leaf_append_byte(node, panel_unit_byte());
    leaf_append_byte(node, static_cast<uint8_t>(k & 0xFF));
    leaf_append(node, field, FMEM_NAME_FIELD);
    return leaf_finish(name, MODULE, record, list, 0);
}

// The switcher's answer to this panel's request: the byte behind the unit
// byte, in decimal.
int ktr_dec_fmem_createclipdata(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static constexpr const char *name = "ktr_dec_fmem_createclipdata";
    unsigned char *a = nullptr;
    int due = read_item(name, block, entry, value, size, D0 + 3, &a);
    if (due <= 0)
        return due;
    char text[16];
    snprintf(text, sizeof text, "%d", a[D0 + 2]);
    return fmem_dec_exit(name, MODULE, value, size, text);
}
