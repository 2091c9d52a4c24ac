// Format converter items: copies between converters, the signal format
// record, the edge-crop and letterbox positions, the FC format of each
// switcher and the FC Adjust tables of Engineering Setup@Switcher@Input and
// @Output.
#include "varnix/menutree/switcher/roots/fc.h"

#include <cstdio>
#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/core/util.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/switcher/leafutil.h"
#include "varnix/menutree/switcher/me/key_common.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/tree_rows.h"
#include "varnix/menutree/swr_std.h"

namespace {

constexpr int MOD = LOGMOD_FC;

// Rows of Copy Swap@Format Converter (num_arg1).
enum : uint16_t { FC_ROW_COPY_IN = 0, FC_ROW_COPY_OUT = 1, FC_ROW_UNDO = 2 };
// The last input and the last output converter, counted from 0.
constexpr int FC_LAST_INPUT = 15;
constexpr int FC_LAST_OUTPUT = 3;
// Turns an output converter number into its channel: output 2 becomes 0x10 | 2 = 18. Outputs end
// at 3, so the number itself never reaches this bit, and the results 16-19 are the channels used
// by the output tables below.
constexpr uint8_t FC_OUTPUT_BIT = 0x10;

// Common exit of the encoders that report through leaf_finish, with this file's log module. The FC
// format encoder at the switcher rows does its own logging and does not use it.
int fc_finish(const char *name, ClientCmdData_t *record, CmdData **list, int result)
{
    return leaf_finish(name, MOD, record, list, result);
}

// Decimal numbers lo..hi separated by separators (runs of them when runs,
// else exactly one); exactly n of them. false (logged by the caller) for
// any other text.
bool parse_numbers(const char *text, const char *separators, bool runs, long lo, long hi, long *out, int n)
{
    // The copy into field below has no length test of its own, so it relies on this check to keep
    // every part of the text within LEAF_VALUE_MAX.
    if (leaf_value_too_long(text))
        return false;
    const char *p = text;
    // With runs, separators in front of the first number are skipped, so " 1, 2" starts at the 1.
    // Without runs the text has to start with the number.
    if (runs)
        p += strspn(p, separators);
    for (int i = 0; i < n; i++) {
        // The field ends at the next separator or at the end of the text. Afterwards *p is
        // therefore one of these two, which the separator count below depends on.
        size_t len = strcspn(p, separators);
        char field[LEAF_VALUE_MAX + 1];
        memcpy(field, p, len);
        field[len] = '\0';
        // The number goes straight into out, so after a failure the earlier entries may already be
        // set. The callers use the array only when the whole text was accepted.
        if (!leaf_parse_decimal(field, lo, hi, &out[i]))
            return false;
        p += len;
        bool last = i == n - 1;
        // With runs, any mix of separators counts as one gap, so "1, 2" and "1 2" both work with
        // ", ". Without runs exactly one character is stepped over, and a second comma starts the
        // next field.
        size_t seps = runs ? strspn(p, separators) : (*p != '\0' ? 1 : 0);
        // No separator before the last number means that the text has ended too early: "1,2" with
        // n = 3 stops here after the 2.
        if (!last && seps == 0)
            return false;
        p += seps;
        // Separators behind the last number are already skipped when this test runs. With runs,
        // trailing blanks and commas are therefore accepted, while a further number is not.
        if (last && *p != '\0')
            return false;
    }
    return true;
}

// The source and destination format bytes and the letterbox auxiliary
// bytes of a channel.
struct FcBytes {
    // s and d are compared with each other to pick a position range; a and b matter only to the
    // letterbox range, and there only when d is 0.
    uint8_t s, d, a, b;
};
// Picks the bytes of the nine-byte signal format record that apply to a channel. Channels 0-7 and
// 8-15 have different source bytes, 0 and 3, but share destination byte 6. From channel 16 on the
// direction is reversed: byte 6 is the source and byte 0 the destination. With byte 0 = 5, byte 3
// = 2 and byte 6 = 0, channel 3 gets s = 5 and d = 0, channel 9 gets s = 2 and d = 0, and channel
// 17 gets s = 0 and d = 5.
bool fc_bytes(const uint8_t record[FC_SIGNAL_FORMAT_SIZE], int channel, FcBytes *out)
{
    // The check keeps the last branch below to the output channels; out stays untouched for a
    // channel outside the range.
    if (channel < 0 || channel >= FC_CHANNELS)
        return false;
    if (channel <= 7)
        *out = {record[0], record[6], record[7], record[8]};
    else if (channel <= 15)
        *out = {record[3], record[6], record[7], record[8]};
    else
        *out = {record[6], record[0], record[1], record[2]};
    return true;
}

} // namespace

// ---- copies -------------------------------------------------------------------------

int ktr_enc_format_converter(ClientCmdData_t *record, CmdData **list)
{
    // Turns a range copy into one write frame for each converter, since a frame carries a single
    // source and destination pair. The value is first, last and target, counted from 1: "1,3,5"
    // copies converters 1-3 to 5-7 in three frames. Undo sends one frame without a pair and
    // ignores the value.
    static const char name[] = "ktr_enc_format_converter";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    if (!leaf_is_write_verb(record->cmdid)) {
        Log_Output(verb_refusal_level(record->cmdid), MOD, "%s: not supportted command, cmdid [0x%02X].", name,
                   record->cmdid);
        return fc_finish(name, record, list, -1);
    }
    record->pid = 3;
    record->ea = KTR_EA_SETUP;
    // The command comes from the row and is checked after the switch, so the row number and the
    // command must both be valid before a frame is queued.
    uint8_t cmd2 = leaf_row_cmd2(record);
    // First, last and target converter, counted from 0. Undo leaves all three at 0, which makes
    // the frame loop run exactly once.
    long f = 0, l = 0, t = 0;
    int limit = FC_LAST_INPUT;
    uint8_t output = 0;
    switch (record->num_arg1) {
    // Output copies differ from input copies in two things only: the limit falls from 15 to 3 and
    // the output bit is set in both bytes of the pair. The parsing below is shared.
    case FC_ROW_COPY_OUT:
        limit = FC_LAST_OUTPUT;
        output = FC_OUTPUT_BIT;
        [[fallthrough]];
    case FC_ROW_COPY_IN: {
        long v[3] = {};
        // The range is 1-16 for inputs and 1-4 for outputs. Each number is checked here on its
        // own; how they fit together is checked further down.
        if (!parse_numbers(record->value, ",", false, 1, limit + 1, v, 3)) {
            Log_Output(3, MOD, "%s: illegal range [%.64s], three numbers 1-%d only.", name, record->value, limit + 1);
            return fc_finish(name, record, list, -1);
        }
        // The value counts from 1, the frames from 0.
        f = v[0] - 1;
        l = v[1] - 1;
        t = v[2] - 1;
        // The copied range must end inside the converters too.
        if (l < f || t + (l - f) > limit) {
            // Reached when last lies before first or when the target range runs past the end.
            // "13,16,14" gives f = 12, l = 15 and t = 13, and 13 + 3 = 16 is above the input limit
            // of 15.
            Log_Output(3, MOD, "%s: illegal range [%.64s].", name, record->value);
            return fc_finish(name, record, list, -1);
        }
        break;
    }
    case FC_ROW_UNDO:
        break;
    default:
        Log_Output(3, MOD, "%s: illegal row [%d].", name, record->num_arg1);
        return fc_finish(name, record, list, -1);
    }
    // Both copy rows carry FC_CMD2_COPY and the undo row FC_CMD2_UNDO. A row with another command
    // would otherwise be sent as a write without data.
    if (cmd2 != FC_CMD2_COPY && cmd2 != FC_CMD2_UNDO) {
        Log_Output(3, MOD, "%s: not supportted command, cmd2 [0x%02X].", name, cmd2);
        return fc_finish(name, record, list, -1);
    }
    // For a copy this makes l - f + 1 frames, so first equal to last still copies one converter.
    // The list order is the copy order, which the direction chosen below depends on.
    for (long k = 0; k <= l - f; k++) {
        CmdData *node = leaf_header_node(record, list);
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
        // Undo needs nothing after the command bytes, so its frame stays a bare header with the
        // write flag.
        if (cmd2 != FC_CMD2_COPY)
            continue;
        // From the end of the range backwards when the destination lies
        // behind the source, so that overlapping ranges copy safely.
        long from = t < f ? f + k : l - k;
        // "1,3,2" gives f = 0, l = 2 and t = 1, and the pairs 2 to 3, 1 to 2, 0 to 1: each source
        // goes out before its converter is overwritten. "2,4,1" runs forwards instead, with 1 to
        // 0, 2 to 1, 3 to 2. Going forwards in the first case would spread converter 0 over the
        // whole target.
        long to = t < f ? t + k : l - k + t - f;
        // For outputs the bit is set in source and destination alike, so a copy stays among the
        // outputs: output 0 to output 2 is sent as 0x10, 0x12.
        const uint8_t pair[2] = {static_cast<uint8_t>(from | output), static_cast<uint8_t>(to | output)};
        leaf_append(node, pair, 2);
    }
    return fc_finish(name, record, list, 0);
}

// ---- signal format ------------------------------------------------------------------

int ktr_enc_fcsignalformat(ClientCmdData_t *record, CmdData **list)
{
    // A read sends the bare header; a write appends the nine bytes of the record and sets the
    // write flag. Unlike the copy encoder, this one leaves pid and ea as they are in the record,
    // so they must be set before the call.
    static const char name[] = "ktr_enc_fcsignalformat";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    // Reads and writes start from the same header, so the node is made before the verb is looked
    // at.
    CmdData *node = leaf_header_node(record, list);
    int cmdid = record->cmdid;
    if (leaf_is_read_verb(cmdid))
        return fc_finish(name, record, list, 0);
    if (!leaf_is_write_verb(cmdid))
        return fc_finish(name, record, list, -1);
    long v[FC_SIGNAL_FORMAT_SIZE] = {};
    // The separators may be commas, blanks or a mix, so the "%d,%d,..." text made by
    // ktr_dec_fcsignalformat can be written back unchanged.
    if (!parse_numbers(record->value, ", ", true, 0, 255, v, FC_SIGNAL_FORMAT_SIZE)) {
        Log_Output(3, MOD, "%s: illegal signal format [%.64s], nine numbers 0-255 only.", name, record->value);
        return fc_finish(name, record, list, -1);
    }
    // The parse has limited each number to 0-255, so narrowing to bytes loses nothing.
    uint8_t bytes[FC_SIGNAL_FORMAT_SIZE];
    for (int i = 0; i < FC_SIGNAL_FORMAT_SIZE; i++)
        bytes[i] = static_cast<uint8_t>(v[i]);
    leaf_append(node, bytes, FC_SIGNAL_FORMAT_SIZE);
    // The flag is set only on this path; without it the frame would go out as a read with data
    // behind it.
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return fc_finish(name, record, list, 0);
}

// Writes the nine format bytes as decimal text. A result of 0 does not always mean a new value:
// when key_dec_read gives 0, value stays empty and 0 is returned.
int ktr_dec_fcsignalformat(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_fcsignalformat";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    // Cleared before anything can fail, so that every later return leaves a terminated text.
    value[0] = '\0';
    // The buffer is static and shared by all calls, so two calls must not overlap.
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    // Only a positive result goes on to the formatting; zero and negative results are passed to
    // the caller as they are.
    int due = key_dec_read(block, entry, answer, &length);
    if (due <= 0) {
        Log_Output(0, MOD, "%s: no need to update value.", name);
        return due;
    }
    // The answer must hold the bytes in front of KTR_POS_INDEX and the whole record, or the
    // pointer below would reach back into the header.
    if (length < KTR_POS_INDEX + FC_SIGNAL_FORMAT_SIZE) {
        Log_Output(3, MOD, "%s: answer too short [%d].", name, length);
        return -1;
    }
    // The record is taken from the end of the answer, so additional bytes between header and
    // record do not shift it.
    const unsigned char *b = answer + length - FC_SIGNAL_FORMAT_SIZE;
    snprintf(value, static_cast<size_t>(size), "%d,%d,%d,%d,%d,%d,%d,%d,%d", b[0], b[1], b[2], b[3], b[4], b[5], b[6],
             b[7], b[8]);
    Log_Output(0, MOD, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

// Supplies the record that the position ranges are derived from, read from the mirror. A missing
// or short record is not an error: out is filled with FC_FORMAT_UNSET and 0 is returned, and
// fc_ec_range and fc_lb_range then report that there is no range. Only a null out gives -1.
int is_fcsignal_format(uint8_t out[FC_SIGNAL_FORMAT_SIZE])
{
    if (out == nullptr)
        return -1;
    // The same buffer holds the request and then the answer, which is why it has the full answer
    // size although the request fills six bytes.
    unsigned char msg[KTR_ANSWER_SIZE] = {0, CLASS_SWR, 3, KTR_EA_SETUP, FC_CMD1, FC_CMD2_SIGNAL_FORMAT};
    ktr_get_real_hostid(&msg[KTR_POS_HOST], KTR_EA_SETUP, FC_CMD1);
    // When no host was found the first switcher is asked, so that the request does not go to the
    // mirror with host 0.
    if (msg[KTR_POS_HOST] == 0)
        msg[KTR_POS_HOST] = HOST_SWR1;
    int length = 0;
    // The length test protects the copy from the end of the answer in the same way as in the
    // decoder.
    if (leaf_mirror_read(msg, &length) < 0 || length < KTR_POS_INDEX + FC_SIGNAL_FORMAT_SIZE) {
        memset(out, FC_FORMAT_UNSET, FC_SIGNAL_FORMAT_SIZE);
        return 0;
    }
    memcpy(out, msg + length - FC_SIGNAL_FORMAT_SIZE, FC_SIGNAL_FORMAT_SIZE);
    return 0;
}

// ---- positions ----------------------------------------------------------------------

bool fc_ec_range(const uint8_t record[FC_SIGNAL_FORMAT_SIZE], int channel, FcRange *out)
{
    // Gives the edge-crop range of a channel from its source and destination format bytes. half is
    // the largest offset below zero, and range is the largest code sent to the switcher.
    FcBytes f{};
    // The null tests stand before fc_bytes, which reads the record without a test of its own.
    if (record == nullptr || out == nullptr || !fc_bytes(record, channel, &f))
        return false;
    // An unset byte must be caught before the comparison below, which would otherwise treat
    // FC_FORMAT_UNSET as a real format and pick a range from it.
    if (f.s == FC_FORMAT_UNSET || f.d == FC_FORMAT_UNSET)
        return false;
    // The comparison of the two bytes decides first. s = 0 with d = 5 gives 30 and 60 whatever d
    // is; only when s is not below d does d choose, with 80 and 160 for 2, and 120 and 240 for 0.
    // Any other d, such as s = 5 with d = 5, has no range.
    if (f.s < f.d)
        *out = {30, 60};
    else if (f.d == 2)
        *out = {80, 160};
    else if (f.d == 0)
        *out = {120, 240};
    else
        return false;
    return true;
}

// Letterbox counterpart of fc_ec_range with the same signature, so that either can be passed to
// the position encoder and decoder. A channel whose source byte is below its destination byte has
// no letterbox range, whereas it does have an edge-crop range.
bool fc_lb_range(const uint8_t record[FC_SIGNAL_FORMAT_SIZE], int channel, FcRange *out)
{
    FcBytes f{};
    if (record == nullptr || out == nullptr || !fc_bytes(record, channel, &f))
        return false;
    // Unset bytes and s below d are refused together; the branches below can rely on s being at
    // least d.
    if (f.s == FC_FORMAT_UNSET || f.d == FC_FORMAT_UNSET || f.s < f.d)
        return false;
    // The auxiliary bytes count only for d = 0, and their test must stand before the plain d = 0
    // case, which would take these channels too. s = 5, d = 0, a = 5, b = 2 gives 36 and 72, so
    // offsets -36 to 36. With a = 0 it is 31 and 63, which is not symmetrical: -31 to 32.
    if (f.d == 2)
        *out = {30, 60};
    else if (f.d == 0 && ((f.a == 2 && f.b == 0) || (f.a == 5 && f.b == 2)))
        *out = {36, 72};
    else if (f.d == 0)
        *out = {31, 63};
    else
        return false;
    return true;
}

namespace {

using RangeOf = bool (*)(const uint8_t *, int, FcRange *);

// The position encoders: [0x20][0x1A][cmd2][channel] and, for a write, the
// 16-bit code of the clamped offset.
int enc_position(const char *name, RangeOf range_of, ClientCmdData_t *record, CmdData **list)
{
    // Shared by the edge-crop and letterbox encoders, which differ only in the log name and the
    // range function. The offset shown to the user is signed, while the frame holds a code counted
    // from 0, so half is added. A write therefore needs the signal format in the mirror; a read
    // and an assign do not.
    Log_Output(0, MOD, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    // Header and channel byte are common to the read, assign and write forms, so they are built
    // before the verb is tested.
    CmdData *node = leaf_header_node(record, list);
    // The channel number of the row, 0-15 for inputs and 16-19 for outputs. It goes into the frame
    // and also selects the format bytes for the range.
    int channel = record->num_arg1;
    leaf_append_byte(node, static_cast<uint8_t>(channel & 0xFF));
    int cmdid = record->cmdid;
    if (leaf_is_read_verb(cmdid))
        return fc_finish(name, record, list, 0);
    // An assign is a write frame that ends after the channel byte. It is tested ahead of the write
    // verbs, so neither the value nor the range is looked at.
    if (cmdid == CMDID_ASSIGN) {
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
        return fc_finish(name, record, list, 0);
    }
    if (!leaf_is_write_verb(cmdid))
        return fc_finish(name, record, list, -1);
    uint8_t format[FC_SIGNAL_FORMAT_SIZE];
    // The result is not tested: when the record is missing the bytes are all unset, and range_of
    // refuses the write a few lines further down.
    is_fcsignal_format(format);
    FcRange r{};
    // Without a range neither the limits nor the code can be worked out, so the write is refused
    // instead of being sent with a guessed position.
    if (!range_of(format, channel, &r)) {
        Log_Output(3, MOD, "%s: no position range for channel [%d] (signal format %d,%d,%d,%d,%d,%d,%d,%d,%d).", name,
                   channel, format[0], format[1], format[2], format[3], format[4], format[5], format[6], format[7],
                   format[8]);
        return fc_finish(name, record, list, -1);
    }
    long v = 0;
    // The limits here are much wider than a position needs. A number that merely exceeds the
    // channel's range is clamped below, and only text that is no number or lies outside 16 bits is
    // refused.
    if (!leaf_parse_decimal(record->value, -32768, 32767, &v)) {
        Log_Output(3, MOD, "%s: illegal position [%.64s].", name, record->value);
        return fc_finish(name, record, list, -1);
    }
    // The allowed offsets are -half to range - half. With half 80 and range 160, -200 becomes -80
    // and 500 becomes 80. With 31 and 63, the upper limit is 32.
    if (v < -r.half)
        v = -r.half;
    if (v > r.range - r.half)
        v = r.range - r.half;
    // After the clamping the sum lies between 0 and range and fits the 16-bit field: with half 80,
    // offset -80 is sent as 0, offset 0 as 80 and offset 80 as 160. Adding before the clamping
    // could give a negative number that wraps in the cast.
    leaf_append_be16(node, static_cast<uint16_t>(v + r.half));
    node->data[KTR_POS_CMD1] |= KTR_WRITE;
    return fc_finish(name, record, list, 0);
}

// Shared decoder of both kinds of position. It takes the channel from the answer, fetches the
// current signal format and shows the code as a signed offset. The displayed offset therefore
// depends on the signal format at the time of decoding as well as on the stored code.
int dec_position(const char *name, RangeOf range_of, Clientdmb *block, ClientReqDataQueue_t *entry, char *value,
                 int size)
{
    Log_Output(0, MOD, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    // One static buffer serves both the edge-crop and the letterbox decoder, so their calls must
    // not overlap either.
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int due = key_dec_read(block, entry, answer, &length);
    if (due <= 0) {
        Log_Output(0, MOD, "%s: no need to update value.", name);
        return due;
    }
    // Three bytes are needed from KTR_POS_INDEX on: the channel and the 16-bit code.
    if (length < KTR_POS_INDEX + 3) {
        Log_Output(3, MOD, "%s: answer too short [%d].", name, length);
        return -1;
    }
    // The row is not at hand here, so the channel byte that enc_position placed behind the header
    // identifies the converter.
    int channel = answer[KTR_POS_INDEX];
    uint8_t format[FC_SIGNAL_FORMAT_SIZE];
    is_fcsignal_format(format);
    FcRange r{};
    // No range is a normal state for a decoder, for example before the signal format has arrived.
    // It returns 0 and leaves value empty, whereas the encoder fails in the same situation.
    if (!range_of(format, channel, &r)) {
        Log_Output(0, MOD, "%s: no position range for channel [%d].", name, channel);
        return 0;
    }
    uint16_t code;
    memcpy(&code, answer + length - 2, sizeof code);
    // A code above the range is shown as the highest offset. With half 80 and range 160, code 100
    // shows as 20 and code 200 as 80. No lower limit is needed because the code is unsigned.
    int shown = code > r.range ? r.range : code;
    snprintf(value, static_cast<size_t>(size), "%d", shown - r.half);
    Log_Output(0, MOD, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

} // namespace

// Binds the shared encoder to the edge-crop range. The name passed on is the one that appears in
// the log lines.
int ktr_enc_fcec_position(ClientCmdData_t *record, CmdData **list)
{
    return enc_position("ktr_enc_fcec_position", fc_ec_range, record, list);
}

// Must use the same range function as the edge-crop encoder, because half is added there and
// subtracted here.
int ktr_dec_fcec_position(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_position("ktr_dec_fcec_position", fc_ec_range, block, entry, value, size);
}

// Letterbox positions use the same frame layout as edge-crop positions; the command byte of the
// row and the range function make the difference.
int ktr_enc_fclb_position(ClientCmdData_t *record, CmdData **list)
{
    return enc_position("ktr_enc_fclb_position", fc_lb_range, record, list);
}

// Uses fc_lb_range like its encoder. A channel without a letterbox range decodes to an empty
// value.
int ktr_dec_fclb_position(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_position("ktr_dec_fclb_position", fc_lb_range, block, entry, value, size);
}

// ---- FC format of a switcher ------------------------------------------------------

int sys_enc_format_fcformat(ClientCmdData_t *record, CmdData **list)
{
    // Unlike the other encoders here, this one chooses the host itself: the row names a switcher
    // by number, and the connection tells whether that switcher is the first or the second one. It
    // fails when the switcher is not part of the connection.
    static const char name[] = "sys_enc_format_fcformat";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    const ConnInfo *ci = sys_search_my_connection();
    if (ci == nullptr) {
        Log_Output(3, MOD, "%s: sys_search_my_connection error.", name);
        return -1;
    }
    // The low four bits of the row argument hold the switcher number, 1 or 2 in the rows of the
    // Format table.
    int n = record->num_arg1 & 0x0F;
    uint8_t host = 0;
    // The number is compared with the connection and not used as a position. With swr1 = 2 and
    // swr2 = 1, the row SWR2 addresses HOST_SWR1. If both were equal, the first would be taken.
    if (n == ci->swr1)
        host = HOST_SWR1;
    else if (n == ci->swr2)
        host = HOST_SWR2;
    else {
        Log_Output(3, MOD, "%s: target SWR%d is not available.", name, n);
        return -1;
    }
    int cmdid = record->cmdid;
    // The verb is checked before a node is appended, so a refused verb leaves the list as it was.
    if (!leaf_is_read_verb(cmdid) && !leaf_is_write_verb(cmdid)) {
        Log_Output(verb_refusal_level(cmdid), MOD, "%s: not supportted command, cmdid [0x%02X].", name, cmdid);
        return -1;
    }
    // These must be set before the header is packed from the record.
    record->pid = 3;
    record->ea = KTR_EA_SETUP;
    CmdData *node = cmddata_append(list, nullptr, 0);
    ktr_enc_pack_ktrheader(record, node);
    // The host has to be written after the header has been packed; in the other order the packing
    // could replace the switcher chosen above.
    node->data[KTR_POS_HOST] = host;
    if (leaf_is_write_verb(cmdid)) {
        long v[FC_FORMAT_SIZE] = {};
        // The wide limits accept numbers outside 0-255; the conversion below keeps only their low
        // byte.
        if (!parse_numbers(record->value, ", ", true, -999999999L, 999999999L, v, FC_FORMAT_SIZE)) {
            Log_Output(3, MOD, "%s: illegal format [%.64s], six numbers only.", name, record->value);
            return -1;
        }
        uint8_t bytes[FC_FORMAT_SIZE];
        // -1 is sent as 255 and 256 as 0.
        for (int i = 0; i < FC_FORMAT_SIZE; i++)
            bytes[i] = static_cast<uint8_t>(v[i] & 0xFF);
        leaf_append(node, bytes, FC_FORMAT_SIZE);
        // A read skips this block, so its frame stays a bare header without the flag.
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    }
    ktr_log_cmddata(name, *list);
    Log_Output(0, MOD, "%s: EXIT", name);
    return 0;
}

// Does not go through key_dec_read as the other decoders do. It takes the request stored in the
// block, looks that frame up in the mirror and formats the last six bytes of the answer. The queue
// entry is not used.
int sys_dec_format_fcformat(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    static const char name[] = "sys_dec_format_fcformat";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    // The first two bytes hold the frame length, so a shorter block cannot be read at all.
    if (block == nullptr || block->length < 2)
        return -1;
    // The stored read as it is: its host names the switcher of the row.
    int framelen = (block->cmd_array[0] << 8) | block->cmd_array[1];
    static unsigned char msg[KTR_ANSWER_SIZE];
    // The length must reach the second command byte, the frame must lie inside the block, at least
    // 64 bytes must stay free in msg for the answer, and the count byte must be the length less 3,
    // for example 3 in a frame of six bytes. The count is tested last, once the frame is known to
    // lie inside the block.
    if (framelen < KTR_POS_CMD2 + 1 || framelen + 2 > block->length || framelen + 64 > KTR_ANSWER_SIZE ||
        block->cmd_array[2 + KTR_POS_COUNT] + 3 != framelen) {
        // The count is logged only when the frame is long enough to have one; otherwise -1 stands
        // in for it.
        Log_Output(3, MOD, "%s: bc [%d] != length [%d], might be analyzed by another function.", name,
                   framelen >= 3 ? block->cmd_array[2 + KTR_POS_COUNT] : -1, framelen);
        return -1;
    }
    // msg is static and still holds the answer of the previous call, so it is cleared before the
    // request is copied in.
    memset(msg, 0, sizeof msg);
    memcpy(msg, block->cmd_array + 2, static_cast<size_t>(framelen));
    int length = 0;
    // The request in msg is replaced by the answer. The result is either negative or a set of
    // flags, which are used below.
    int flags = leaf_mirror_read(msg, &length);
    // The answer must be at least six bytes longer than the request; a shorter one does not hold
    // the whole format.
    if (flags < 0 || length < framelen + FC_FORMAT_SIZE)
        return -1;
    // Without the NEEDSEND flag the value is left empty and 0 is returned, unless TallyMode is on,
    // which has the value formatted each time.
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode) {
        Log_Output(0, MOD, "%s: no need to update value.", name);
        return 0;
    }
    // Counted from the end of the answer, as in the signal format decoder. The length test above
    // guarantees that these six bytes lie behind the request part.
    const unsigned char *b = msg + length - FC_FORMAT_SIZE;
    snprintf(value, static_cast<size_t>(size), "%d,%d,%d,%d,%d,%d", b[0], b[1], b[2], b[3], b[4], b[5]);
    Log_Output(0, MOD, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

// ---- tables ---------------------------------------------------------------------------

namespace {

// Read at the initial read of both switchers when they report command set
// V6.00.
constexpr uint16_t FC_INIT = KTR_INIT_V6;

// Row of one converter setting: the channel travels in num_arg1, the setting is chosen by cmd2,
// and FC_CMD1 is the same for all of them. The name is only the menu text, so renaming a row does
// not change which converter it addresses.
constexpr CmdString_t fc_leaf(const char *name, uint16_t channel, uint16_t cmd2, EncFunc enc, DecFunc dec)
{
    return ktr_row_leaf(name, commondata(CD_NUMARG1, channel), FC_CMD1, cmd2, enc, dec, -1, FC_INIT);
}
// Used in both the input and the output table. The record covers all converters, so the row
// carries no channel.
constexpr CmdString_t fc_signal_format()
{
    return ktr_row_leaf("FC Signal Format", 0, FC_CMD1, FC_CMD2_SIGNAL_FORMAT, ktr_enc_fcsignalformat,
                        ktr_dec_fcsignalformat, -1, FC_INIT);
}
// Uses the plain byte encoder, not the one with num_arg1, and carries no channel. The input and
// output tables therefore contain the identical row.
constexpr CmdString_t fc_default()
{
    return ktr_row_leaf("Default", 0, FC_CMD1, 0x18, ktr_enc_byte_std, ktr_dec_byte_std, -1, FC_INIT);
}
// The row argument is a switcher number here and not a channel. sys_enc_format_fcformat matches it
// against the connection.
constexpr CmdString_t fc_format(const char *name, uint16_t swr)
{
    return ktr_row_leaf(name, commondata(CD_NUMARG1, swr), FC_CMD1, FC_CMD2_FORMAT, sys_enc_format_fcformat,
                        sys_dec_format_fcformat, -1, FC_INIT);
}

} // namespace

// The numbers 1 and 2 are what the encoder compares with swr1 and swr2, so they must follow the
// switcher numbering and not the row position.
static const CmdString_t CopySwapV02H01C04_tbl[] = {
    fc_format("SWR1", 1),
    fc_format("SWR2", 2),
    KTR_ROW_END,
};

// Copy In and Copy Out send the same command; num_arg1 selects the limit and the output bit in the
// encoder. The three copy rows have no decoder, whereas the Format branch can be read as well as
// written.
const CmdString_t CopySwapV02H01_tbl[] = {
    ktr_row_leaf("Copy In", commondata(CD_NUMARG1, FC_ROW_COPY_IN), FC_CMD1, FC_CMD2_COPY, ktr_enc_format_converter,
                 nullptr),
    ktr_row_leaf("Copy Out", commondata(CD_NUMARG1, FC_ROW_COPY_OUT), FC_CMD1, FC_CMD2_COPY, ktr_enc_format_converter,
                 nullptr),
    ktr_row_leaf("Undo", commondata(CD_NUMARG1, FC_ROW_UNDO), FC_CMD1, FC_CMD2_UNDO, ktr_enc_format_converter,
                 nullptr),
    ktr_row_branch("Format", commondata(CD_EA, KTR_EA_SETUP), 0, 0, CopySwapV02H01C04_tbl),
    KTR_ROW_END,
};

// ---- Engineering Setup@Switcher@Input@FC Adjust (channels 0-15) ------------

static const CmdString_t FCInFCMode_tbl[] = {
    fc_leaf("0", 0, 0x01, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 1, 0x01, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 2, 0x01, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 3, 0x01, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("4", 4, 0x01, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("5", 5, 0x01, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("6", 6, 0x01, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("7", 7, 0x01, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("8", 8, 0x01, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("9", 9, 0x01, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("10", 10, 0x01, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("11", 11, 0x01, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("12", 12, 0x01, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("13", 13, 0x01, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("14", 14, 0x01, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("15", 15, 0x01, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Code 0x02 is used by FCOutConvertMode_tbl as well. The channel alone separates the two: 0-15
// here, 16-19 there. The same holds for the settings from 0x03 to 0x14.
static const CmdString_t FCInConvertMode_tbl[] = {
    fc_leaf("0", 0, 0x02, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 1, 0x02, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 2, 0x02, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 3, 0x02, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("4", 4, 0x02, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("5", 5, 0x02, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("6", 6, 0x02, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("7", 7, 0x02, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("8", 8, 0x02, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("9", 9, 0x02, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("10", 10, 0x02, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("11", 11, 0x02, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("12", 12, 0x02, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("13", 13, 0x02, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("14", 14, 0x02, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("15", 15, 0x02, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// In the input tables the row name and the channel are the same number, so row "7" addresses
// channel 7.
static const CmdString_t FCInMotionSel_tbl[] = {
    fc_leaf("0", 0, 0x03, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 1, 0x03, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 2, 0x03, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 3, 0x03, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("4", 4, 0x03, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("5", 5, 0x03, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("6", 6, 0x03, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("7", 7, 0x03, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("8", 8, 0x03, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("9", 9, 0x03, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("10", 10, 0x03, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("11", 11, 0x03, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("12", 12, 0x03, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("13", 13, 0x03, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("14", 14, 0x03, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("15", 15, 0x03, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Vertical and horizontal interpolation are separate settings, 0x04 here and 0x05 in the next
// table, and are read and written independently.
static const CmdString_t FCInVInterp_tbl[] = {
    fc_leaf("0", 0, 0x04, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 1, 0x04, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 2, 0x04, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 3, 0x04, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("4", 4, 0x04, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("5", 5, 0x04, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("6", 6, 0x04, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("7", 7, 0x04, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("8", 8, 0x04, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("9", 9, 0x04, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("10", 10, 0x04, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("11", 11, 0x04, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("12", 12, 0x04, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("13", 13, 0x04, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("14", 14, 0x04, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("15", 15, 0x04, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Code 0x05, one above the vertical setting; a row copied from the table before must have its code
// changed as well as its table.
static const CmdString_t FCInHInterp_tbl[] = {
    fc_leaf("0", 0, 0x05, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 1, 0x05, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 2, 0x05, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 3, 0x05, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("4", 4, 0x05, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("5", 5, 0x05, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("6", 6, 0x05, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("7", 7, 0x05, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("8", 8, 0x05, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("9", 9, 0x05, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("10", 10, 0x05, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("11", 11, 0x05, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("12", 12, 0x05, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("13", 13, 0x05, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("14", 14, 0x05, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("15", 15, 0x05, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// A plain byte setting. Changing it does not touch the position ranges, which depend on the signal
// format record alone.
static const CmdString_t FCInAspectType_tbl[] = {
    fc_leaf("0", 0, 0x06, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 1, 0x06, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 2, 0x06, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 3, 0x06, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("4", 4, 0x06, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("5", 5, 0x06, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("6", 6, 0x06, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("7", 7, 0x06, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("8", 8, 0x06, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("9", 9, 0x06, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("10", 10, 0x06, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("11", 11, 0x06, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("12", 12, 0x06, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("13", 13, 0x06, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("14", 14, 0x06, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("15", 15, 0x06, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// The mode is a plain byte under 0x07; the position itself is the 16-bit value under 0x08.
// enc_position does not look at the mode.
static const CmdString_t FCInECPosMode_tbl[] = {
    fc_leaf("0", 0, 0x07, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 1, 0x07, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 2, 0x07, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 3, 0x07, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("4", 4, 0x07, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("5", 5, 0x07, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("6", 6, 0x07, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("7", 7, 0x07, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("8", 8, 0x07, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("9", 9, 0x07, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("10", 10, 0x07, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("11", 11, 0x07, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("12", 12, 0x07, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("13", 13, 0x07, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("14", 14, 0x07, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("15", 15, 0x07, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Uses the position codec because the value is a signed offset whose limits depend on the signal
// format. Rows 0-7 take source byte 0 of that record and rows 8-15 byte 3, so rows 7 and 8 can
// have different limits at the same time.
static const CmdString_t FCInECPos_tbl[] = {
    fc_leaf("0", 0, 0x08, ktr_enc_fcec_position, ktr_dec_fcec_position),
    fc_leaf("1", 1, 0x08, ktr_enc_fcec_position, ktr_dec_fcec_position),
    fc_leaf("2", 2, 0x08, ktr_enc_fcec_position, ktr_dec_fcec_position),
    fc_leaf("3", 3, 0x08, ktr_enc_fcec_position, ktr_dec_fcec_position),
    fc_leaf("4", 4, 0x08, ktr_enc_fcec_position, ktr_dec_fcec_position),
    fc_leaf("5", 5, 0x08, ktr_enc_fcec_position, ktr_dec_fcec_position),
    fc_leaf("6", 6, 0x08, ktr_enc_fcec_position, ktr_dec_fcec_position),
    fc_leaf("7", 7, 0x08, ktr_enc_fcec_position, ktr_dec_fcec_position),
    fc_leaf("8", 8, 0x08, ktr_enc_fcec_position, ktr_dec_fcec_position),
    fc_leaf("9", 9, 0x08, ktr_enc_fcec_position, ktr_dec_fcec_position),
    fc_leaf("10", 10, 0x08, ktr_enc_fcec_position, ktr_dec_fcec_position),
    fc_leaf("11", 11, 0x08, ktr_enc_fcec_position, ktr_dec_fcec_position),
    fc_leaf("12", 12, 0x08, ktr_enc_fcec_position, ktr_dec_fcec_position),
    fc_leaf("13", 13, 0x08, ktr_enc_fcec_position, ktr_dec_fcec_position),
    fc_leaf("14", 14, 0x08, ktr_enc_fcec_position, ktr_dec_fcec_position),
    fc_leaf("15", 15, 0x08, ktr_enc_fcec_position, ktr_dec_fcec_position),
    KTR_ROW_END,
};

// The letterbox mode, 0x09, is a plain byte like the edge-crop mode, and fc_lb_range does not take
// it into account.
static const CmdString_t FCInLBPosMode_tbl[] = {
    fc_leaf("0", 0, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 1, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 2, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 3, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("4", 4, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("5", 5, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("6", 6, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("7", 7, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("8", 8, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("9", 9, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("10", 10, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("11", 11, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("12", 12, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("13", 13, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("14", 14, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("15", 15, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Writes to a row fail while the source byte of its channel is below the destination byte, and its
// decoder then gives an empty value. The edge-crop rows still work in that case.
static const CmdString_t FCInLBPos_tbl[] = {
    fc_leaf("0", 0, 0x0A, ktr_enc_fclb_position, ktr_dec_fclb_position),
    fc_leaf("1", 1, 0x0A, ktr_enc_fclb_position, ktr_dec_fclb_position),
    fc_leaf("2", 2, 0x0A, ktr_enc_fclb_position, ktr_dec_fclb_position),
    fc_leaf("3", 3, 0x0A, ktr_enc_fclb_position, ktr_dec_fclb_position),
    fc_leaf("4", 4, 0x0A, ktr_enc_fclb_position, ktr_dec_fclb_position),
    fc_leaf("5", 5, 0x0A, ktr_enc_fclb_position, ktr_dec_fclb_position),
    fc_leaf("6", 6, 0x0A, ktr_enc_fclb_position, ktr_dec_fclb_position),
    fc_leaf("7", 7, 0x0A, ktr_enc_fclb_position, ktr_dec_fclb_position),
    fc_leaf("8", 8, 0x0A, ktr_enc_fclb_position, ktr_dec_fclb_position),
    fc_leaf("9", 9, 0x0A, ktr_enc_fclb_position, ktr_dec_fclb_position),
    fc_leaf("10", 10, 0x0A, ktr_enc_fclb_position, ktr_dec_fclb_position),
    fc_leaf("11", 11, 0x0A, ktr_enc_fclb_position, ktr_dec_fclb_position),
    fc_leaf("12", 12, 0x0A, ktr_enc_fclb_position, ktr_dec_fclb_position),
    fc_leaf("13", 13, 0x0A, ktr_enc_fclb_position, ktr_dec_fclb_position),
    fc_leaf("14", 14, 0x0A, ktr_enc_fclb_position, ktr_dec_fclb_position),
    fc_leaf("15", 15, 0x0A, ktr_enc_fclb_position, ktr_dec_fclb_position),
    KTR_ROW_END,
};

// First of the settings behind the positions; from 0x0B to 0x14 the tables are again plain byte
// values by channel.
static const CmdString_t FCInEnhancerMode_tbl[] = {
    fc_leaf("0", 0, 0x0B, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 1, 0x0B, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 2, 0x0B, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 3, 0x0B, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("4", 4, 0x0B, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("5", 5, 0x0B, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("6", 6, 0x0B, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("7", 7, 0x0B, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("8", 8, 0x0B, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("9", 9, 0x0B, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("10", 10, 0x0B, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("11", 11, 0x0B, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("12", 12, 0x0B, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("13", 13, 0x0B, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("14", 14, 0x0B, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("15", 15, 0x0B, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Code 0x0C. The byte is passed on without any limit being set in the row.
static const CmdString_t FCInDetailGain_tbl[] = {
    fc_leaf("0", 0, 0x0C, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 1, 0x0C, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 2, 0x0C, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 3, 0x0C, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("4", 4, 0x0C, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("5", 5, 0x0C, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("6", 6, 0x0C, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("7", 7, 0x0C, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("8", 8, 0x0C, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("9", 9, 0x0C, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("10", 10, 0x0C, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("11", 11, 0x0C, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("12", 12, 0x0C, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("13", 13, 0x0C, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("14", 14, 0x0C, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("15", 15, 0x0C, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Code 0x0D, also used for the outputs.
static const CmdString_t FCInLimiter_tbl[] = {
    fc_leaf("0", 0, 0x0D, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 1, 0x0D, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 2, 0x0D, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 3, 0x0D, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("4", 4, 0x0D, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("5", 5, 0x0D, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("6", 6, 0x0D, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("7", 7, 0x0D, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("8", 8, 0x0D, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("9", 9, 0x0D, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("10", 10, 0x0D, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("11", 11, 0x0D, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("12", 12, 0x0D, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("13", 13, 0x0D, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("14", 14, 0x0D, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("15", 15, 0x0D, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Code 0x0E for the 16 input channels.
static const CmdString_t FCInCrisp_tbl[] = {
    fc_leaf("0", 0, 0x0E, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 1, 0x0E, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 2, 0x0E, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 3, 0x0E, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("4", 4, 0x0E, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("5", 5, 0x0E, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("6", 6, 0x0E, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("7", 7, 0x0E, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("8", 8, 0x0E, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("9", 9, 0x0E, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("10", 10, 0x0E, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("11", 11, 0x0E, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("12", 12, 0x0E, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("13", 13, 0x0E, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("14", 14, 0x0E, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("15", 15, 0x0E, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Code 0x0F. Not to be mixed up with Level Gain, which has its own table under 0x14.
static const CmdString_t FCInLevel_tbl[] = {
    fc_leaf("0", 0, 0x0F, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 1, 0x0F, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 2, 0x0F, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 3, 0x0F, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("4", 4, 0x0F, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("5", 5, 0x0F, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("6", 6, 0x0F, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("7", 7, 0x0F, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("8", 8, 0x0F, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("9", 9, 0x0F, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("10", 10, 0x0F, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("11", 11, 0x0F, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("12", 12, 0x0F, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("13", 13, 0x0F, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("14", 14, 0x0F, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("15", 15, 0x0F, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Code 0x10. This is a command byte and has nothing to do with FC_OUTPUT_BIT, which has the same
// value but belongs to the channel byte of a copy.
static const CmdString_t FCInFreq_tbl[] = {
    fc_leaf("0", 0, 0x10, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 1, 0x10, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 2, 0x10, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 3, 0x10, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("4", 4, 0x10, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("5", 5, 0x10, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("6", 6, 0x10, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("7", 7, 0x10, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("8", 8, 0x10, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("9", 9, 0x10, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("10", 10, 0x10, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("11", 11, 0x10, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("12", 12, 0x10, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("13", 13, 0x10, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("14", 14, 0x10, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("15", 15, 0x10, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Code 0x11, again one byte for each channel.
static const CmdString_t FCInHV_tbl[] = {
    fc_leaf("0", 0, 0x11, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 1, 0x11, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 2, 0x11, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 3, 0x11, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("4", 4, 0x11, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("5", 5, 0x11, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("6", 6, 0x11, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("7", 7, 0x11, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("8", 8, 0x11, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("9", 9, 0x11, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("10", 10, 0x11, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("11", 11, 0x11, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("12", 12, 0x11, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("13", 13, 0x11, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("14", 14, 0x11, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("15", 15, 0x11, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// White is 0x12 and Black, in the next table, is 0x13; each is stored and written by itself.
static const CmdString_t FCInWhite_tbl[] = {
    fc_leaf("0", 0, 0x12, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 1, 0x12, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 2, 0x12, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 3, 0x12, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("4", 4, 0x12, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("5", 5, 0x12, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("6", 6, 0x12, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("7", 7, 0x12, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("8", 8, 0x12, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("9", 9, 0x12, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("10", 10, 0x12, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("11", 11, 0x12, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("12", 12, 0x12, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("13", 13, 0x12, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("14", 14, 0x12, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("15", 15, 0x12, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Code 0x13, the counterpart of the White table with the same channels.
static const CmdString_t FCInBlack_tbl[] = {
    fc_leaf("0", 0, 0x13, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 1, 0x13, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 2, 0x13, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 3, 0x13, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("4", 4, 0x13, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("5", 5, 0x13, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("6", 6, 0x13, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("7", 7, 0x13, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("8", 8, 0x13, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("9", 9, 0x13, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("10", 10, 0x13, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("11", 11, 0x13, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("12", 12, 0x13, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("13", 13, 0x13, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("14", 14, 0x13, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("15", 15, 0x13, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Code 0x14, the highest setting code that inputs and outputs have in common. Above it, this file
// uses 0x17 for the output assignment and 0x18 for Default.
static const CmdString_t FCInLevelGain_tbl[] = {
    fc_leaf("0", 0, 0x14, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 1, 0x14, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 2, 0x14, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 3, 0x14, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("4", 4, 0x14, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("5", 5, 0x14, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("6", 6, 0x14, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("7", 7, 0x14, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("8", 8, 0x14, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("9", 9, 0x14, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("10", 10, 0x14, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("11", 11, 0x14, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("12", 12, 0x14, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("13", 13, 0x14, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("14", 14, 0x14, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("15", 15, 0x14, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// The settings follow the order of their codes, 0x01 to 0x14. FC Mode, 0x01, is found only on the
// input side. FC Signal Format belongs with the position rows: until its record is in the mirror,
// writes to EC Pos and LB Pos are refused and their values stay empty.
const CmdString_t EngSetupV03H02C03_tbl[] = {
    ktr_row_node("FC Mode", 0, FCInFCMode_tbl, FC_INIT),
    ktr_row_node("Convert Mode", 0, FCInConvertMode_tbl, FC_INIT),
    ktr_row_node("Motion Sel", 0, FCInMotionSel_tbl, FC_INIT),
    ktr_row_node("V Interp", 0, FCInVInterp_tbl, FC_INIT),
    ktr_row_node("H Interp", 0, FCInHInterp_tbl, FC_INIT),
    ktr_row_node("Aspect Type", 0, FCInAspectType_tbl, FC_INIT),
    ktr_row_node("EC Pos Mode", 0, FCInECPosMode_tbl, FC_INIT),
    ktr_row_node("EC Pos", 0, FCInECPos_tbl, FC_INIT),
    ktr_row_node("LB Pos Mode", 0, FCInLBPosMode_tbl, FC_INIT),
    ktr_row_node("LB Pos", 0, FCInLBPos_tbl, FC_INIT),
    ktr_row_node("Enhancer Mode", 0, FCInEnhancerMode_tbl, FC_INIT),
    ktr_row_node("Detail Gain", 0, FCInDetailGain_tbl, FC_INIT),
    ktr_row_node("Limiter", 0, FCInLimiter_tbl, FC_INIT),
    ktr_row_node("Crisp", 0, FCInCrisp_tbl, FC_INIT),
    ktr_row_node("Level", 0, FCInLevel_tbl, FC_INIT),
    ktr_row_node("Freq", 0, FCInFreq_tbl, FC_INIT),
    ktr_row_node("H/V", 0, FCInHV_tbl, FC_INIT),
    ktr_row_node("White", 0, FCInWhite_tbl, FC_INIT),
    ktr_row_node("Black", 0, FCInBlack_tbl, FC_INIT),
    ktr_row_node("Level Gain", 0, FCInLevelGain_tbl, FC_INIT),
    fc_signal_format(),
    fc_default(),
    KTR_ROW_END,
};

// ---- Engineering Setup@Switcher@Output@FC Adjust (channels 16-19) ----------

static const CmdString_t FCOutConvertMode_tbl[] = {
    fc_leaf("0", 16, 0x02, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 17, 0x02, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 18, 0x02, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 19, 0x02, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// In the output tables the name counts from 0 but the channel from 16, so row "2" addresses
// channel 18. Using the name as the channel would change an input converter instead.
static const CmdString_t FCOutMotionSel_tbl[] = {
    fc_leaf("0", 16, 0x03, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 17, 0x03, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 18, 0x03, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 19, 0x03, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Same code as the vertical setting of the inputs, 0x04, for channels 16-19.
static const CmdString_t FCOutVInterp_tbl[] = {
    fc_leaf("0", 16, 0x04, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 17, 0x04, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 18, 0x04, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 19, 0x04, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Horizontal setting of the outputs, 0x05. There are four rows because the outputs end at
// FC_LAST_OUTPUT.
static const CmdString_t FCOutHInterp_tbl[] = {
    fc_leaf("0", 16, 0x05, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 17, 0x05, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 18, 0x05, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 19, 0x05, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Code 0x06 as on the input side.
static const CmdString_t FCOutAspectType_tbl[] = {
    fc_leaf("0", 16, 0x06, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 17, 0x06, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 18, 0x06, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 19, 0x06, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// The mode, 0x07, stays a plain byte here too; only the position in the next table needs the
// signal format.
static const CmdString_t FCOutECPosMode_tbl[] = {
    fc_leaf("0", 16, 0x07, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 17, 0x07, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 18, 0x07, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 19, 0x07, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Outputs convert in the other direction, so byte 6 of the signal format is their source and byte
// 0 their destination. With byte 0 = 0 and byte 6 = 2, these rows have half 120 and range 240,
// while input rows 0-7 have 30 and 60 from the same record.
static const CmdString_t FCOutECPos_tbl[] = {
    fc_leaf("0", 16, 0x08, ktr_enc_fcec_position, ktr_dec_fcec_position),
    fc_leaf("1", 17, 0x08, ktr_enc_fcec_position, ktr_dec_fcec_position),
    fc_leaf("2", 18, 0x08, ktr_enc_fcec_position, ktr_dec_fcec_position),
    fc_leaf("3", 19, 0x08, ktr_enc_fcec_position, ktr_dec_fcec_position),
    KTR_ROW_END,
};

// Code 0x09. The mode can be written even when the channel has no letterbox range, because the
// plain byte encoder does not ask for one.
static const CmdString_t FCOutLBPosMode_tbl[] = {
    fc_leaf("0", 16, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 17, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 18, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 19, 0x09, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// The auxiliary bytes come from positions 1 and 2 of the signal format record, not 7 and 8 as for
// the inputs. With byte 0 = 0, byte 1 = 2, byte 2 = 0 and byte 6 = 2, the offsets run from -36 to
// 36, while input rows 0-7 have no letterbox range at all.
static const CmdString_t FCOutLBPos_tbl[] = {
    fc_leaf("0", 16, 0x0A, ktr_enc_fclb_position, ktr_dec_fclb_position),
    fc_leaf("1", 17, 0x0A, ktr_enc_fclb_position, ktr_dec_fclb_position),
    fc_leaf("2", 18, 0x0A, ktr_enc_fclb_position, ktr_dec_fclb_position),
    fc_leaf("3", 19, 0x0A, ktr_enc_fclb_position, ktr_dec_fclb_position),
    KTR_ROW_END,
};

// From here to Level Gain the output tables repeat the input codes 0x0B to 0x14 with channels
// 16-19.
static const CmdString_t FCOutEnhancerMode_tbl[] = {
    fc_leaf("0", 16, 0x0B, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 17, 0x0B, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 18, 0x0B, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 19, 0x0B, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Code 0x0C on channels 16-19.
static const CmdString_t FCOutDetailGain_tbl[] = {
    fc_leaf("0", 16, 0x0C, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 17, 0x0C, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 18, 0x0C, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 19, 0x0C, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Code 0x0D; the channel offset of 16 applies here as well.
static const CmdString_t FCOutLimiter_tbl[] = {
    fc_leaf("0", 16, 0x0D, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 17, 0x0D, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 18, 0x0D, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 19, 0x0D, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Code 0x0E on the four output channels.
static const CmdString_t FCOutCrisp_tbl[] = {
    fc_leaf("0", 16, 0x0E, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 17, 0x0E, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 18, 0x0E, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 19, 0x0E, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Code 0x0F; Level Gain of the outputs is again separate, under 0x14.
static const CmdString_t FCOutLevel_tbl[] = {
    fc_leaf("0", 16, 0x0F, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 17, 0x0F, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 18, 0x0F, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 19, 0x0F, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Code 0x10, the same as for the inputs.
static const CmdString_t FCOutFreq_tbl[] = {
    fc_leaf("0", 16, 0x10, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 17, 0x10, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 18, 0x10, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 19, 0x10, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Code 0x11 on channels 16-19.
static const CmdString_t FCOutHV_tbl[] = {
    fc_leaf("0", 16, 0x11, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 17, 0x11, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 18, 0x11, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 19, 0x11, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Code 0x12, with Black following as 0x13.
static const CmdString_t FCOutWhite_tbl[] = {
    fc_leaf("0", 16, 0x12, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 17, 0x12, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 18, 0x12, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 19, 0x12, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Code 0x13 on channels 16-19.
static const CmdString_t FCOutBlack_tbl[] = {
    fc_leaf("0", 16, 0x13, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 17, 0x13, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 18, 0x13, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 19, 0x13, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Last of the settings that mirror an input table, with code 0x14.
static const CmdString_t FCOutLevelGain_tbl[] = {
    fc_leaf("0", 16, 0x14, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 17, 0x14, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("2", 18, 0x14, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("3", 19, 0x14, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// The exception among the output tables: there are two rows, and their numbers are 0 and 1 without
// the offset of 16. The code 0x17 has no input table.
static const CmdString_t FCOutOutputAssign_tbl[] = {
    fc_leaf("0", 0, 0x17, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    fc_leaf("1", 1, 0x17, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// Matches the input table except that FC Mode is absent and Output Assign is added. The signal
// format and default rows come from the same helpers as there, so they send the same commands from
// either menu, and a new signal format changes the position limits of inputs and outputs alike.
const CmdString_t EngSetupV03H03C06_tbl[] = {
    ktr_row_node("Convert Mode", 0, FCOutConvertMode_tbl, FC_INIT),
    ktr_row_node("Motion Sel", 0, FCOutMotionSel_tbl, FC_INIT),
    ktr_row_node("V Interp", 0, FCOutVInterp_tbl, FC_INIT),
    ktr_row_node("H Interp", 0, FCOutHInterp_tbl, FC_INIT),
    ktr_row_node("Aspect Type", 0, FCOutAspectType_tbl, FC_INIT),
    ktr_row_node("EC Pos Mode", 0, FCOutECPosMode_tbl, FC_INIT),
    ktr_row_node("EC Pos", 0, FCOutECPos_tbl, FC_INIT),
    ktr_row_node("LB Pos Mode", 0, FCOutLBPosMode_tbl, FC_INIT),
    ktr_row_node("LB Pos", 0, FCOutLBPos_tbl, FC_INIT),
    ktr_row_node("Enhancer Mode", 0, FCOutEnhancerMode_tbl, FC_INIT),
    ktr_row_node("Detail Gain", 0, FCOutDetailGain_tbl, FC_INIT),
    ktr_row_node("Limiter", 0, FCOutLimiter_tbl, FC_INIT),
    ktr_row_node("Crisp", 0, FCOutCrisp_tbl, FC_INIT),
    ktr_row_node("Level", 0, FCOutLevel_tbl, FC_INIT),
    ktr_row_node("Freq", 0, FCOutFreq_tbl, FC_INIT),
    ktr_row_node("H/V", 0, FCOutHV_tbl, FC_INIT),
    ktr_row_node("White", 0, FCOutWhite_tbl, FC_INIT),
    ktr_row_node("Black", 0, FCOutBlack_tbl, FC_INIT),
    ktr_row_node("Level Gain", 0, FCOutLevelGain_tbl, FC_INIT),
    ktr_row_node("Output Assign", 0, FCOutOutputAssign_tbl, FC_INIT),
    fc_signal_format(),
    fc_default(),
    KTR_ROW_END,
};
