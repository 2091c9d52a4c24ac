// Engineering Setup@Switcher@Input: input phase and through mode with their
// list, the video processing of inputs 1-80 with its list and unity reset,
// the matte illegal-colour limit and the input format converters.
#include "varnix/menutree/engsetup/menu_engsetup_swrsetup.h"

#include <cstdio>
#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/tree_rows.h"
#include "varnix/menutree/switcher/roots/roots.h"

namespace {

// Bounds both list reads, the slot array and the index the fill functions accept. The row
// generator further down repeats the number as swrsetup_rows<80>, so the two have to change
// together.
constexpr int INPUTS = 80;

// The setup target, or the decoder's own line when no bit is set.
bool setup_target(const char *who, int module, int32_t *t)
{
    // The target is written through t even when the check fails; callers use it only after a true
    // return.
    sys_read_setuptarget(t);
    // Either of the two low bits is enough: 1, 2 and 3 pass, while 4 has neither bit and is
    // refused.
    if ((*t & 3) != 0)
        return true;
    printf("%s: no setup target is set.\n", who);
    Log_Output(3, module, "%s: no setup target is set.", who);
    return false;
}

// The video process items of an input in line order: video gain, Y gain,
// C gain, hue delay, black level; cmd2 without the absolute mark and the
// scale type of each.
struct VpItem {
    // The list encoder ORs KTR_ABSOLUTE into this value and fill_vp strips it from the reply
    // before comparing, so both sides meet on the unmarked code.
    uint8_t cmd2;
    // Passed to the short decoder. It has to equal the scale in the matching single leaf row, or
    // the list and the leaf would show the same value differently.
    int16_t scv;
};
// Position here is the column in the printed line. The codes are deliberately not ascending at the
// end (0x84 before 0x83), so sorting them would swap hue delay and black level.
constexpr VpItem vp_items[5] = {{0x80, 0x16}, {0x81, 0x16}, {0x82, 0x16}, {0x84, 0x14}, {0x83, 0x19}};

// Collects decoded texts between the walk and the printing, because replies are placed by input
// and column rather than printed as they come. a[i][k] is column k of zero-based input i; the
// input list fills only the first two columns.
struct InputSlots {
    ClientReqDataQueue_t *entry;
    char a[INPUTS][5][SWRSETUP_SLOT];
};

// Callback for swrsetup_walk, with arg pointing to the InputSlots. It picks the slot from the
// fields of m, but gives the decoder the framed bytes. Messages that belong to something else are
// skipped silently, so their slots stay as the caller cleared them.
void fill_input(const uint8_t *framed, int length, const uint8_t *m, int n, void *arg)
{
    auto *s = static_cast<InputSlots *>(arg);
    // The length test comes first because the reads of m after it depend on it. Masking cmd1 with
    // 0x7F accepts 0x11 and 0x91 alike. The index limit keeps the write inside the array: 79 is
    // the last input taken, 80 is dropped.
    if (n < KTR_POS_INDEX + 1 || m[KTR_POS_CLASS] != CLASS_SWR || (m[KTR_POS_CMD1] & 0x7F) != 0x11 ||
        m[KTR_POS_INDEX] >= INPUTS)
        return;
    int i = m[KTR_POS_INDEX];
    char *slot = m[KTR_POS_CMD2] == 0x0A ? s->a[i][0] : m[KTR_POS_CMD2] == 0x0B ? s->a[i][1] : nullptr;
    if (slot == nullptr)
        return;
    // Emptied before decoding so that text from an earlier message for the same input cannot
    // linger; the decoder's result is not looked at.
    slot[0] = '\0';
    ktr_dec_byte_std_setup(length, framed, slot, s->entry, SWRSETUP_SLOT);
}

// Counterpart of fill_input for the video process items, also run by swrsetup_walk. The column is
// found by searching vp_items, so the table alone decides where a value lands and how it is
// scaled.
void fill_vp(const uint8_t *framed, int length, const uint8_t *m, int n, void *arg)
{
    auto *s = static_cast<InputSlots *>(arg);
    if (n < KTR_POS_INDEX + 1 || m[KTR_POS_CLASS] != CLASS_SWR || (m[KTR_POS_CMD1] & 0x7F) != 0x20 ||
        m[KTR_POS_INDEX] >= INPUTS)
        return;
    int i = m[KTR_POS_INDEX];
    uint8_t c2 = static_cast<uint8_t>(m[KTR_POS_CMD2] & ~KTR_ABSOLUTE);
    for (int k = 0; k < 5; k++) {
        if (vp_items[k].cmd2 != c2)
            continue;
        char *slot = s->a[i][k];
        slot[0] = '\0';
        ktr_dec_short_std_setup(length, framed, slot, vp_items[k].scv, s->entry, SWRSETUP_SLOT);
        // Strips leading blanks so the comma-separated line has no padding. The ranges overlap,
        // hence memmove, and the extra byte carries the terminator: for "  12" lead is 2 and three
        // bytes move. A text of blanks only becomes empty.
        size_t lead = strspn(slot, " ");
        if (lead > 0)
            memmove(slot, slot + lead, strlen(slot + lead) + 1);
        return;
    }
}

// One line per input: number, source name, then the slots.
int input_lines(ClientReqDataQueue_t *entry, int32_t target, const InputSlots &s, int n)
{
    int sent = 0;
    for (int i = 0; i < INPUTS; i++) {
        char line[256];
        const char *name = swrsetup_source_name(target, i);
        // The prefix already ends in a comma, so the first slot is added without one. Input 1 with
        // no source name and slot texts x and y gives "1,,x,y".
        int at = snprintf(line, sizeof line, "%d,%s,", i + 1, name != nullptr ? name : "");
        // snprintf returns the length it wanted, not what it stored, so at can pass 256 on a long
        // line. Testing it before each column ends the loop then, before the remaining size could
        // wrap to a huge unsigned value; the line goes out truncated but terminated.
        for (int k = 0; k < n && at < static_cast<int>(sizeof line); k++)
            at += snprintf(line + at, sizeof line - static_cast<size_t>(at), k == 0 ? "%s" : ",%s",
                           swrsetup_slot_text(s.a[i][k]));
        sys_queue_list_line(entry, line);
        sent++;
    }
    // Every input gets a line whether or not a reply arrived for it, so this equals INPUTS.
    return sent;
}

} // namespace

// Accepts reads only and queues the requests whose replies ktr_dec_setup_input_list later turns
// into lines. A refusal returns -1 before anything is added to the list.
int ktr_enc_setup_input_list(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_setup_input_list";
    Log_Output(0, MOD_INPUTLIST_ENC, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    if (r->cmdid != CMDID_READ) {
        Log_Output(verb_refusal_level(r->cmdid), MOD_INPUTLIST_ENC, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    if (!swrsetup_have_connection(who, MOD_INPUTLIST_ENC))
        return -1;
    // These two codes are the ones fill_input recognises; a code added here also needs a column
    // there and a higher column count in the decoder.
    static constexpr uint8_t cmd2s[] = {0x0A, 0x0B};
    swrsetup_index_reads(r, list, cmd2s, 2, INPUTS);
    Log_Output(0, MOD_INPUTLIST_ENC, "%s: EXIT", who);
    return 0;
}

int ktr_dec_setup_input_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "ktr_dec_setup_input_list";
    if (!swrsetup_list_dec_start(who, MOD_INPUTLIST_DEC, value, size))
        return -1;
    int32_t t = 0;
    if (!setup_target(who, MOD_INPUTLIST_DEC, &t))
        return -1;
    // Static storage keeps the large array off the stack, but its content survives between calls.
    // The clearing below is therefore required, and two calls must not overlap.
    static InputSlots s;
    memset(&s, 0, sizeof s);
    // Has to follow the memset, which would wipe the pointer.
    s.entry = entry;
    swrsetup_walk(block, fill_input, &s);
    // The lines are queued while the arguments are evaluated, so swrsetup_list_done runs after all
    // of them and receives their count.
    return swrsetup_list_done(who, MOD_INPUTLIST_DEC, value, size, input_lines(entry, t, s, 2));
}

// The list reads every input's five video process items (with the absolute
// mark, as the single leaves read them), input outermost.
int ktr_enc_setup_videoproc_list(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_setup_videoproc_list";
    Log_Output(0, MOD_VPLIST_ENC, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    if (r->cmdid != CMDID_READ) {
        Log_Output(verb_refusal_level(r->cmdid), MOD_VPLIST_ENC, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    if (!swrsetup_have_connection(who, MOD_VPLIST_ENC))
        return -1;
    // The messages, 80 inputs times 5 items or 400 in total, are built on a chain of their own.
    // The host update thus gets only these, and the caller's list is touched once, at the splice.
    CmdData *mine = nullptr;
    for (int i = 0; i < INPUTS; i++)
        for (const VpItem &it : vp_items) {
            const uint8_t ix = static_cast<uint8_t>(i);
            swrsetup_msg(&mine, 0x20, static_cast<uint8_t>(it.cmd2 | KTR_ABSOLUTE), &ix, 1);
        }
    ktr_update_cmddata_host(r, mine);
    es_splice(list, mine);
    Log_Output(0, MOD_VPLIST_ENC, "%s: EXIT", who);
    return 0;
}

int ktr_dec_setup_videoproc_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "ktr_dec_setup_videoproc_list";
    if (!swrsetup_list_dec_start(who, MOD_VPLIST_DEC, value, size))
        return -1;
    int32_t t = 0;
    if (!setup_target(who, MOD_VPLIST_DEC, &t))
        return -1;
    static InputSlots s;
    memset(&s, 0, sizeof s);
    s.entry = entry;
    // Same sequence as the input list decoder, with fill_vp as the callback and all five columns
    // printed; the target read above selects the source names.
    swrsetup_walk(block, fill_vp, &s);
    return swrsetup_list_done(who, MOD_VPLIST_DEC, value, size, input_lines(entry, t, s, 5));
}

// Sends fixed values to the five video process items of one input. Unlike the list encoders it
// accepts only put and set, and its row has no decoder.
int ktr_enc_setup_videoproc_default(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_setup_videoproc_default";
    Log_Output(0, MOD_VPDEFAULT, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    if (r->cmdid != CMDID_PUT && r->cmdid != CMDID_SET) {
        Log_Output(verb_refusal_level(r->cmdid), MOD_VPDEFAULT, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    if (!swrsetup_have_connection(who, MOD_VPDEFAULT))
        return -1;
    // Zero-based input number taken from the row above the leaf, so "5" arrives as 4. Only the low
    // byte is kept.
    const uint8_t in = static_cast<uint8_t>(r->num_arg1 & 0xFF);
    // Each entry is cmd2 followed by two data bytes that go out after the input number. For input
    // 5 the first message has cmd1 0xA0, cmd2 0x88 and the tail 04 C0 00.
    static constexpr uint8_t writes[5][3] = {
        {0x88, 0xC0, 0x00}, {0x89, 0xC0, 0x00}, {0x8A, 0xC0, 0x00}, {0x8B, 0x10, 0x00}, {0x8C, 0x80, 0x00}};
    for (const auto &w : writes) {
        // Starts empty on each pass, so every write is updated and spliced as its own chain, in
        // table order.
        CmdData *mine = nullptr;
        const uint8_t tail[] = {in, w[1], w[2]};
        swrsetup_msg(&mine, 0xA0, w[0], tail, 3);
        ktr_update_cmddata_host(r, mine);
        es_splice(list, mine);
    }
    ktr_log_cmddata(who, *list);
    Log_Output(0, MOD_VPDEFAULT, "%s: EXIT", who);
    return 0;
}

// ---- the rows ------------------------------------------------------------------------

namespace {

constexpr uint32_t SWR_SETUP = commondata(CD_EA, 0x20);
using swrsetup_row::arg1;

// Input@<n> (num_arg1 = n - 1).
constexpr CmdString_t EngSetupInputItem_tbl[] = {
    ktr_row_leaf("Input Phase Adjust", 0, 0x11, 0x0A, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std, -1, KTR_INIT),
    ktr_row_leaf("Through Mode", 0, 0x11, 0x0B, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std, -1, KTR_INIT),
    KTR_ROW_END,
};

// Shared by all 80 inputs; the input number comes from the parent row through num_arg1. Codes and
// scales here repeat those in vp_items and must stay in step with them.
constexpr CmdString_t EngSetupVideoProcessInput_tbl[] = {
    ktr_row_leaf("Video Process", 0, 0x20, 0x10, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std, -1, KTR_INIT),
    ktr_row_leaf("Video Gain", 0, 0x20, 0x80, ktr_enc_short_std_with_numarg1, ktr_dec_short_std, 0x16),
    ktr_row_leaf("Y Gain", 0, 0x20, 0x81, ktr_enc_short_std_with_numarg1, ktr_dec_short_std, 0x16),
    ktr_row_leaf("C Gain", 0, 0x20, 0x82, ktr_enc_short_std_with_numarg1, ktr_dec_short_std, 0x16),
    ktr_row_leaf("Hue Delay", 0, 0x20, 0x84, ktr_enc_short_std_with_numarg1, ktr_dec_short_std, 0x14),
    ktr_row_leaf("Black Level", 0, 0x20, 0x83, ktr_enc_short_std_with_numarg1, ktr_dec_short_std, 0x19),
    ktr_row_leaf("Unity", 0, 0x20, 0, ktr_enc_setup_videoproc_default, nullptr),
    KTR_ROW_END,
};
// The generator's i is zero-based while the names are one-based: i = 0 pairs SWRSETUP_NUM[1] with
// arg1(0).
constexpr auto EngSetupVideoProcess_rows = swrsetup_rows<80>(
    ktr_row_leaf("List", 0, 0, 0, ktr_enc_setup_videoproc_list, ktr_dec_setup_videoproc_list),
    [](size_t i) { return ktr_row_node(SWRSETUP_NUM[i + 1], arg1(i), EngSetupVideoProcessInput_tbl, KTR_DESCEND); });

// Takes the visible one-based name and the zero-based index separately, as in input("80", 79); the
// two must always differ by one. All inputs share the same two leaves.
constexpr CmdString_t input(const char *name, uint32_t n) { return ktr_row_node(name, arg1(n), EngSetupInputItem_tbl, KTR_DESCEND); }

} // namespace

// clang-format off
const CmdString_t EngSetupV03H02_tbl[] = {
    ktr_row_leaf("List", 0, 0, 0, ktr_enc_setup_input_list, ktr_dec_setup_input_list),
    ktr_row_byte("Matte Illeg Color Limit", 0, 0x11, 0x0C, KTR_INIT),
    input("1", 0), input("2", 1), input("3", 2), input("4", 3), input("5", 4), input("6", 5), input("7", 6),
    input("8", 7), input("9", 8), input("10", 9), input("11", 10), input("12", 11), input("13", 12),
    input("14", 13), input("15", 14), input("16", 15), input("17", 16), input("18", 17), input("19", 18),
    input("20", 19), input("21", 20), input("22", 21), input("23", 22), input("24", 23), input("25", 24),
    input("26", 25), input("27", 26), input("28", 27), input("29", 28), input("30", 29), input("31", 30),
    input("32", 31), input("33", 32), input("34", 33), input("35", 34), input("36", 35), input("37", 36),
    input("38", 37), input("39", 38), input("40", 39), input("41", 40), input("42", 41), input("43", 42),
    input("44", 43), input("45", 44), input("46", 45), input("47", 46), input("48", 47), input("49", 48),
    input("50", 49), input("51", 50), input("52", 51), input("53", 52), input("54", 53), input("55", 54),
    input("56", 55), input("57", 56), input("58", 57), input("59", 58), input("60", 59), input("61", 60),
    input("62", 61), input("63", 62), input("64", 63), input("65", 64), input("66", 65), input("67", 66),
    input("68", 67), input("69", 68), input("70", 69), input("71", 70), input("72", 71), input("73", 72),
    input("74", 73), input("75", 74), input("76", 75), input("77", 76), input("78", 77), input("79", 78),
    input("80", 79), input("81", 80), input("82", 81), input("83", 82), input("84", 83), input("85", 84),
    input("86", 85), input("87", 86), input("88", 87), input("89", 88), input("90", 89), input("91", 90),
    input("92", 91), input("93", 92), input("94", 93), input("95", 94), input("96", 95), input("97", 96),
    input("98", 97), input("99", 98), input("100", 99), input("101", 100), input("102", 101), input("103", 102),
    input("104", 103), input("105", 104), input("106", 105), input("107", 106), input("108", 107),
    input("109", 108), input("110", 109), input("111", 110), input("112", 111), input("113", 112),
    input("114", 113), input("115", 114), input("116", 115), input("117", 116), input("118", 117),
    input("119", 118), input("120", 119), input("121", 120), input("122", 121), input("123", 122),
    input("124", 123), input("125", 124), input("126", 125), input("127", 126), input("128", 127),
    input("129", 128),
    ktr_row_node("Video Process", 0, EngSetupVideoProcess_rows.data(), KTR_DESCEND),
    ktr_row_node("FC Adjust", SWR_SETUP, EngSetupV03H02C03_tbl, KTR_INIT_V6),
    KTR_ROW_END,
};
// clang-format on
