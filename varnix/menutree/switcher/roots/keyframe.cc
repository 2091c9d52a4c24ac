// Key Frame leaves: path types and spline parameters of the key-frame
// regions, and the switcher's default key-frame duration.
#include "varnix/menutree/switcher/roots/keyframe.h"

#include <cstdio>
#include <cstring>

#include "common/in_range.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/scale_conv.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/core/util.h"
#include "varnix/menutree/switcher/leafutil.h"
#include "varnix/menutree/switcher/me/key_common.h"
#include "varnix/menutree/switcher/me/wipe_common.h"
#include "varnix/menutree/swr_frame.h"

// Code 0 is a valid value in these tables, so the null name and not the code marks the end.
const KtrValRow val_keyframepathtype_Xpt[] = {{"Enable", 0}, {"Disable", 1}, {nullptr, 0}};
// Names repeat because several codes mean the same. A text lookup stops at the first row, so "CW"
// is written as 16, while 0, 128 and 144 are also read back as "CW".
const KtrValRow val_keyframepathtype_Hue[] = {
    {"CW", 16},   {"CCW", 32},   {"Long", 48},  {"Short", 64}, {"CW", 144}, {"CCW", 160},
    {"Long", 176}, {"Short", 192}, {"CW", 0},  {"CW", 128},   {nullptr, 0},
};
// A write takes the first row of a name, so it uses codes 0 to 5; the rows from 128 on repeat the
// names with the top bit set.
const KtrValRow val_keyframepathtype_Curve[] = {
    {"Default", 0},   {"Off", 1},   {"Step", 2},   {"Linear", 3},   {"S-Curve", 4},   {"Spline", 5},
    {"Default", 128}, {"Off", 129}, {"Step", 130}, {"Linear", 131}, {"S-Curve", 132}, {"Spline", 133},
    {nullptr, 0},
};
const KtrValRow val_keyframepathtype_Curve_nospline[] = {
    {"Default", 0},   {"Off", 1},   {"Step", 2},   {"Linear", 3},   {"S-Curve", 4},
    {"Default", 128}, {"Off", 129}, {"Step", 130}, {"Linear", 131}, {"S-Curve", 132},
    {nullptr, 0},
};
const KtrValRow val_keyframepathtype_Curve_offstep[] = {
    {"Default", 0}, {"Off", 1}, {"Step", 2}, {"Default", 128}, {"Off", 129}, {"Step", 130}, {nullptr, 0},
};

namespace {

constexpr int MOD = LOGMOD_KEYFRAME;

int kf_finish(const char *name, ClientCmdData_t *record, CmdData **list, int result)
{
    return leaf_finish(name, MOD, record, list, result);
}

// The header of a key-frame item on the switcher: [0x21][cmd1][region]
// [group]. The record itself is put on the key-frame region, so that its
// subscription reads there. Null (logged) for a region outside 1-16.
CmdData *kf_header(const char *name, ClientCmdData_t *record, CmdData **list)
{
    // These two changes stay in the caller's record, even when the region is refused just below.
    record->pid = 3;
    record->ea = KTR_EA_KEYFRAME;
    if (record->aid == 0 || record->aid > KF_REGION_MAX) {
        Log_Output(3, MOD, "%s: illegal key frame region [%d].", name, record->aid);
        return nullptr;
    }
    CmdData *node = leaf_header_node(record, list);
    // The region takes the cmd2 place of the header, so it is written after the header is made.
    // The group then lands at KTR_POS_INDEX, where the path-type functions look for it.
    node->data[KTR_POS_CMD2] = static_cast<uint8_t>(record->aid);
    leaf_append_byte(node, static_cast<uint8_t>(record->num_arg1 & 0xFF));
    return node;
}

const KtrValRow *find_text(const KtrValRow *table, const char *text)
{
    // The match is exact, including case, and the first row wins.
    for (const KtrValRow *r = table; r->name != nullptr; r++)
        if (strcmp(r->name, text) == 0)
            return r;
    return nullptr;
}

const KtrValRow *find_code(const KtrValRow *table, int code)
{
    for (const KtrValRow *r = table; r->name != nullptr; r++)
        if ((r->code & 0xFF) == code)
            return r;
    return nullptr;
}

} // namespace

const KtrValRow *ktr_kf_curve_table(int group)
{
    // The group decides which curve names are accepted: group 20 knows all six, group 96 only
    // Default, Off and Step, and a group not listed here, such as 40, everything but Spline.
    if (in_range(group, 18, 21) || group == 36 || group == 37 || in_range(group, 102, 107) ||
        in_range(group, 110, 117) || in_range(group, 201, 204) || group == 210 || in_range(group, 213, 216) ||
        group == 219 || group == 255)
        return val_keyframepathtype_Curve;
    if (in_range(group, 94, 101) || group == 217)
        return val_keyframepathtype_Curve_offstep;
    return val_keyframepathtype_Curve_nospline;
}

// For these groups write_path_type sends the curve code as the whole byte and does not keep the
// upper nibble. Groups 94 to 101 and 217 are also the ones with the short curve table.
bool ktr_kf_whole_byte_group(int group) { return in_range(group, 28, 31) || in_range(group, 94, 101) || group == 217; }

const KtrValRow *ktr_kf_pathtype_table(uint8_t cmd1, uint16_t num_arg2, int group)
{
    // The top bit of cmd1 is left out, so a message marked as a write and its read find the same
    // table. num_arg2 matters for the path-type item only. Callers must expect a null table.
    switch (cmd1 & 0x7F) {
    case KF_CMD1_PATHTYPE:
        if (num_arg2 == KF_NIBBLE_HUE)
            return val_keyframepathtype_Hue;
        if (num_arg2 == KF_NIBBLE_CURVE)
            return ktr_kf_curve_table(group);
        return nullptr;
    case KF_CMD1_XPT:
        return val_keyframepathtype_Xpt;
    default:
        return nullptr;
    }
}

int ktr_enc_convert_kf_pathtype(unsigned char *msg, const ClientCmdData_t *record)
{
    static const char name[] = "ktr_enc_convert_kf_pathtype";
    if (msg == nullptr || record == nullptr)
        return -1;
    if (msg[KTR_POS_EA] != KTR_EA_KEYFRAME) {
        Log_Output(3, MOD, "%s: illegal region [0x%02X].", name, msg[KTR_POS_EA]);
        return -1;
    }
    // A count of 4 covers region byte, cmd1, cmd2 and group; with less there is no group to choose
    // a table by.
    int count = msg[KTR_POS_COUNT];
    if (count < 4) {
        Log_Output(3, MOD, "%s: no group in the message.", name);
        return -1;
    }
    const KtrValRow *table = ktr_kf_pathtype_table(msg[KTR_POS_CMD1], record->num_arg2, msg[KTR_POS_INDEX]);
    if (table == nullptr) {
        Log_Output(3, MOD, "%s: no table for cmd1 [0x%02X], num_arg2 [%d].", name, msg[KTR_POS_CMD1],
                   record->num_arg2);
        return -1;
    }
    // A value that is too long is treated like an unknown name and never compared.
    const KtrValRow *row = leaf_value_too_long(record->value) ? nullptr : find_text(table, record->value);
    if (row == nullptr) {
        Log_Output(3, MOD, "%s: could not found [%.64s].", name, record->value);
        return -1;
    }
    // The count leaves out host, class and itself, so count + 3 is the first free byte: index 7
    // for a count of 4. The count is not raised here; the caller appends the byte.
    msg[count + 3] = static_cast<unsigned char>(row->code & 0xFF);
    Log_Output(0, MOD, "%s: value = [%s], code = [0x%04lX].", name, record->value,
               static_cast<unsigned long>(row->code));
    return 0;
}

int ktr_read_kfPathType(const unsigned char *msg, uint8_t cmd1)
{
    if (msg == nullptr)
        return 0;
    // The same address, from the class byte on, as a read.
    unsigned char query[16] = {CLASS_SWR, 4, msg[KTR_POS_EA], static_cast<unsigned char>(cmd1 & 0x7F),
                               msg[KTR_POS_CMD2], msg[KTR_POS_INDEX]};
    // The query begins at the class byte, without a host, and its count of 4 covers the address up
    // to the group.
    int b = ktr_read_data1(query);
    Log_Output(0, MOD, "ktr_read_kfPathType: region [%d], group [%d], current [0x%02X].", msg[KTR_POS_CMD2],
               msg[KTR_POS_INDEX], b);
    return b;
}

namespace {

// The value writer of the path-type rows: the code, merged on the hue/curve
// item with the nibble of the current byte the row does not set.
bool write_path_type(const char *name, ClientCmdData_t *record, CmdData *node)
{
    uint8_t *msg = node->data;
    if (ktr_enc_convert_kf_pathtype(msg, record) != 0)
        return false;
    // The converter left the code just past the node's end. It is picked up here because the
    // append below writes the final byte to that same place.
    uint8_t code = msg[node->length];
    uint8_t out = code;
    if ((msg[KTR_POS_CMD1] & 0x7F) == KF_CMD1_PATHTYPE) {
        int group = msg[KTR_POS_INDEX];
        // Hue and curve share one byte, so the current one is read first; without it, setting one
        // would reset the other.
        uint8_t current = static_cast<uint8_t>(ktr_read_kfPathType(msg, KF_CMD1_PATHTYPE));
        if (record->num_arg2 == KF_NIBBLE_HUE) {
            // With 0x13 current, "Long" (0x30) gives 0x33: the hue changes and curve 3 stays.
            out = static_cast<uint8_t>((current & 0x0F) | (code & 0xF0));
        } else if (record->num_arg2 == KF_NIBBLE_CURVE) {
            // With 0x33 current, "Step" (2) gives 0x32. In a whole-byte group the code goes out as
            // it is, 0x02.
            if (!ktr_kf_whole_byte_group(group))
                out = static_cast<uint8_t>((current & 0xF0) | (code & 0x0F));
        } else {
            Log_Output(3, MOD, "%s: illegal num_arg2 [%d].", name, record->num_arg2);
            return false;
        }
    }
    return leaf_append_byte(node, out);
}

} // namespace

int ktr_enc_byte_keyframe_path(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_byte_keyframe_path";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = kf_header(name, record, list);
    if (node == nullptr)
        return kf_finish(name, record, list, -1);
    // The shared verb handling takes over from here, with write_path_type supplying the value
    // byte.
    return leaf_enc_value_verbs(name, MOD, record, list, node, write_path_type);
}

int ktr_dec_convert_kf_pathtype(const unsigned char *reply, int length, char *text, uint16_t num_arg2, int size)
{
    static const char name[] = "ktr_dec_convert_kf_pathtype";
    if (text == nullptr || size < 1)
        return -1;
    text[0] = '\0';
    // The reply must reach one byte past the group, since the last byte is taken as the value.
    if (reply == nullptr || length < KTR_POS_INDEX + 2)
        return -1;
    uint8_t cmd1 = reply[KTR_POS_CMD1] & 0x7F;
    int group = reply[KTR_POS_INDEX];
    uint8_t b = reply[length - 1];
    const KtrValRow *table = ktr_kf_pathtype_table(cmd1, num_arg2, group);
    int code = b;
    // Splits the shared byte: 0x33 gives 0x30, "Long", for the hue row and 3, "Linear", for the
    // curve row. The crosspoint item is looked up with its full byte.
    if (cmd1 == KF_CMD1_PATHTYPE)
        code = num_arg2 == KF_NIBBLE_HUE ? (b & 0xF0) : (b & 0x0F);
    const KtrValRow *row = table != nullptr ? find_code(table, code) : nullptr;
    if (row == nullptr) {
        Log_Output(3, MOD, "%s: could not found [0x%02X].", name, code);
        return -1;
    }
    ifd_strncpy(text, row->name, static_cast<unsigned>(size));
    return 0;
}

int ktr_dec_byte_keyframe_path(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_byte_keyframe_path";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (value == nullptr || size < 1 || entry == nullptr)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int due = key_dec_read(block, entry, answer, &length);
    // Zero (nothing new) and a negative result (failure) both leave here, with the value already
    // empty.
    if (due <= 0) {
        Log_Output(0, MOD, "%s: no need to update value.", name);
        return due;
    }
    if (length < KTR_POS_INDEX + 2) {
        Log_Output(3, MOD, "%s: answer too short [%d].", name, length);
        return -1;
    }
    int r = ktr_dec_convert_kf_pathtype(answer, length, value, entry->num_arg2, size);
    Log_Output(0, MOD, "%s: EXIT with value = [%s].", name, value);
    return r;
}

int ktr_convert_kf_short(unsigned char *msg, char *text, int direction, int scvindex, int size)
{
    static const char name[] = "ktr_convert_kf_short";
    if (msg == nullptr || text == nullptr)
        return -1;
    // From the class byte: class, count, region.
    if (msg[2] != KTR_EA_KEYFRAME) {
        Log_Output(3, MOD, "%s: illegal region [0x%02X].", name, msg[2]);
        return -1;
    }
    int count = msg[1];
    if (direction == KTR_TEXT2CODE) {
        uint16_t code = 0;
        int result = 0;
        // Returns 1 for a relative value and 0 for an absolute one, which the caller needs to set
        // the flags. A relative value skips the scale: a step of -2 is sent as 0xFFFE.
        if (leaf_is_relative(text)) {
            int32_t diff = 0;
            if (!leaf_parse_relative(text, &diff)) {
                Log_Output(3, MOD, "%s: illegal relative value [%.64s].", name, text);
                return -1;
            }
            code = static_cast<uint16_t>(diff);
            result = 1;
        } else if (leaf_value_too_long(text) || !wipe_is_number_text(text) ||
                   scv_asc2para(&code, text, static_cast<unsigned>(scvindex) & 0xFFFF) == 0) {
            Log_Output(3, MOD, "%s: could not convert [%.64s].", name, text);
            return -1;
        }
        // Counted from the class byte, the first free place is count + 2. With group and parameter
        // the count is 5, so the value goes to index 7 and 8 here, high byte first.
        msg[count + 2] = static_cast<unsigned char>(code >> 8);
        msg[count + 3] = static_cast<unsigned char>(code & 0xFF);
        Log_Output(0, MOD, "%s: value = [%s], code = [0x%04X].", name, text, code);
        return result;
    }
    if (size < 1 || count < 2)
        return -1;
    uint16_t v;
    // The value is the last two bytes of the message. They are copied because the address may be
    // odd, and passed on in message order without a swap.
    memcpy(&v, msg + count, sizeof v);
    key_short_text(v, scvindex, text, size);
    return 0;
}

int ktr_enc_keyframe_curve_param(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_keyframe_curve_param";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = kf_header(name, record, list);
    if (node == nullptr)
        return kf_finish(name, record, list, -1);
    // The parameter number follows the group and brings the count to 5, so the value comes after
    // both.
    leaf_append_byte(node, static_cast<uint8_t>(record->num_arg2 & 0xFF));
    uint8_t *msg = node->data;
    int cmdid = record->cmdid;
    if (leaf_is_read_verb(cmdid)) {
        msg[KTR_POS_CMD1] |= KTR_ABSOLUTE;
        return kf_finish(name, record, list, 0);
    }
    if (leaf_is_write_verb(cmdid)) {
        int r = ktr_convert_kf_short(msg + 1, record->value, KTR_TEXT2CODE, leaf_row_scale(record), CMD_VALUE_SIZE);
        if (r < 0)
            return kf_finish(name, record, list, -1);
        // The converter only stores the two bytes; the node length and the count byte have to be
        // raised here, both by 2, or the value would not be part of the message.
        node->length = static_cast<uint16_t>(node->length + 2);
        msg[KTR_POS_COUNT] = static_cast<uint8_t>(msg[KTR_POS_COUNT] + 2);
        // A relative value (r is 1) goes out without the absolute flag. The same r is handed to
        // kf_finish as the result.
        msg[KTR_POS_CMD1] |= r == 0 ? (KTR_WRITE | KTR_ABSOLUTE) : KTR_WRITE;
        return kf_finish(name, record, list, r);
    }
    if (cmdid == CMDID_ASSIGN) {
        // cmd1 is replaced as a whole here, while the other verbs only add flags to it.
        msg[KTR_POS_CMD1] = 0xE1;
        return kf_finish(name, record, list, 0);
    }
    if (cmdid == CMDID_DEFAULT) {
        msg[KTR_POS_CMD1] |= KTR_WRITE | KTR_ABSOLUTE;
        return kf_finish(name, record, list, ktr_enc_wrap_default(node));
    }
    return kf_finish(name, record, list, -1);
}

int ktr_dec_keyframe_curve_param(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_keyframe_curve_param";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (value == nullptr || size < 1 || block == nullptr)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int due = key_dec_read(block, entry, answer, &length);
    if (due <= 0) {
        Log_Output(0, MOD, "%s: no need to update value.", name);
        return due;
    }
    // Group, parameter and two value bytes must all be there, or the conversion would take address
    // bytes for the value.
    if (length < KTR_POS_INDEX + 4) {
        Log_Output(3, MOD, "%s: answer too short [%d].", name, length);
        return -1;
    }
    char text[CMD_VALUE_SIZE];
    // The scale comes from the block here and from the row in the encoder; both must be the same
    // for a value to read back as it was written.
    if (ktr_convert_kf_short(answer + 1, text, KTR_CODE2TEXT, block->scvindex, sizeof text) != 0)
        return -1;
    ifd_strncpy(value, text, static_cast<unsigned>(size));
    Log_Output(0, MOD, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

// The longest duration taken (frames).
static constexpr long KF_DURATION_MAX = 999999999L;

int ktr_enc_kfduration(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_kfduration";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (record == nullptr || list == nullptr || record->cmdargp == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    int cmdid = record->cmdid;
    if (leaf_is_read_verb(cmdid))
        return kf_finish(name, record, list, 0);
    if (!leaf_is_write_verb(cmdid))
        return kf_finish(name, record, list, -1);
    long v = 0;
    // The upper limit fits a 32-bit long and the four bytes sent. A negative or non-decimal value
    // is refused.
    if (!leaf_parse_decimal(record->value, 0, KF_DURATION_MAX, &v)) {
        Log_Output(3, MOD, "%s: illegal duration [%.64s].", name, record->value);
        return kf_finish(name, record, list, -1);
    }
    uint32_t d = static_cast<uint32_t>(v);
    // High byte first: 300 frames become 00 00 01 2C.
    const uint8_t b[4] = {static_cast<uint8_t>(d >> 24), static_cast<uint8_t>(d >> 16), static_cast<uint8_t>(d >> 8),
                          static_cast<uint8_t>(d)};
    leaf_append(node, b, 4);
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return kf_finish(name, record, list, 0);
}

// sys_enc_kfduration (the switcher and effects-processor rows of the panel
// operation settings) lives with those rows in engsetup/menu_engsetup_v02h06.cc.
