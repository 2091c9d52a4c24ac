// Engineering Setup@Switcher: the transition and key/wipe set-up rows
// (Key/Wipe/FM and Key/Wipe/FM/CCR lead into the same table) and the
// effects processors' SDI interface type; the bus toggle and the show key
// hold time have encoders of their own.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"
#include "varnix/menutree/engsetup/menu_engsetup_pnlsetup.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/swr_std.h"
#include "varnix/menutree/switcher/roots/setupitems.h"
#include "varnix/menutree/tree_rows.h"

namespace {

// Decides in the encoders whether value bytes follow the header. ASSIGN is not counted here, so it
// carries no value even though close_setup gives it the write bit.
bool is_write(int cmdid) { return cmdid == CMDID_PUT || cmdid == CMDID_SET; }
// The verbs open_setup lets through. ADD and REMOVE pass as well; the encoders here then build
// them like a read, with no value bytes and no write bit added.
bool served(int cmdid)
{
    return is_write(cmdid) || cmdid == CMDID_ASSIGN || cmdid == CMDID_ADD || cmdid == CMDID_REMOVE ||
           cmdid == CMDID_GET || cmdid == CMDID_READ || cmdid == CMDID_INITREAD;
}

// Appends one payload byte and raises the count byte in the header with it, so length and count
// move together. The header has to be packed first, because the count is updated in place.
void add_byte(CmdData *node, uint8_t b)
{
    // A full node drops the byte without a report, and leaves the count alone so that it still
    // matches what was stored.
    if (node->length >= CMDDATA_SIZE)
        return;
    node->data[node->length++] = b;
    node->data[KTR_POS_COUNT] = static_cast<uint8_t>(node->data[KTR_POS_COUNT] + 1);
}

// The header of a setup leaf; null (logged) for a verb it does not serve.
CmdData *open_setup(const char *who, int mod, ClientCmdData_t *r, CmdData **list)
{
    Log_Output(0, mod, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return nullptr;
    // The verb is checked before anything is appended, so a refused request adds no node to the
    // list.
    if (!served(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), mod, "%s: not supported command, cmdid [%d].", who, r->cmdid);
        return nullptr;
    }
    // The node is reached through the list from here on. Callers only fill it and never release
    // it, not even when they return -1.
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (node == nullptr || ktr_enc_pack_ktrheader(r, node) != 0)
        return nullptr;
    return node;
}

// Last step of both encoders, run once the payload is complete: it marks the write, passes the
// list to the host update and dumps the bytes at the lowest log level. Returns 0, or -1 when the
// host update fails.
int close_setup(const char *who, int mod, ClientCmdData_t *r, CmdData **list, CmdData *node)
{
    // The bit is ORed in so that whatever the header packing put in this byte is kept. ASSIGN gets
    // it too, although it has no value bytes.
    if (is_write(r->cmdid) || r->cmdid == CMDID_ASSIGN)
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    if (ktr_update_cmddata_host(r, *list) < 0)
        return -1;
    // The dump covers every node of the list, not just the one built here, and goes to stdout
    // rather than through Log_Output.
    if (log_get_loglevel() <= 0)
        for (const CmdData *n = *list; n != nullptr; n = n->next) {
            printf("%s: *cmddata = ", who);
            for (int i = 0; i < n->length; i++)
                printf("%02X ", n->data[i]);
            printf("\n");
        }
    Log_Output(0, mod, "%s: EXIT", who);
    return 0;
}

// Gives up a request whose header is already in the list. The nodes stay linked but get length 0,
// including any that were there before this call. The fixed -1 lets an encoder return the result
// directly.
int refuse(CmdData **list)
{
    for (CmdData *n = *list; n != nullptr; n = n->next)
        n->length = 0;
    return -1;
}

} // namespace

namespace {

// The value of a setup answer: fmt writes it when the item is due.
using SetupValue = void (*)(const unsigned char *answer, int length, char *value, int size);

// Shared body of the two decoders: reads the subscribed answer and lets fmt turn it into text when
// it is due. Returns -1 for an unusable value buffer or a failed read, otherwise 0. A 0 does not
// promise a value: the text stays empty when nothing is due or fmt finds the answer length out of
// range.
int dec_setup_value(const char *who, int mod, Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size,
                    SetupValue fmt)
{
    Log_Output(0, mod, "%s: ENTER", who);
    if (value == nullptr || size < 1)
        return -1;
    // Emptied before the read, so the later paths that write nothing, and the EXIT log, still have
    // a terminated string.
    value[0] = '\0';
    // One buffer serves both decoders and is overwritten by the next read, so fmt has to put what
    // it needs into value before it returns.
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int flags = ktr_dec_read_subscribed(block, entry, answer, &length);
    if (flags < 0)
        return -1;
    // The text is produced when the read flags the item for sending, or regardless of that flag
    // while TallyMode is on.
    if ((flags & MIF_NEEDSEND) != 0 || TallyMode)
        fmt(answer, length, value, size);
    else
        Log_Output(0, mod, "%s: no need to update value.", who);
    Log_Output(0, mod, "%s: EXIT with value = [%s].", who, value);
    return 0;
}

// Only a byte of exactly 1 reads as "true"; any other byte is "false". An answer too short to hold
// the byte, or longer than the buffer, leaves value as the caller set it, which is empty.
void bustoggle_value(const unsigned char *answer, int length, char *value, int size)
{
    // The byte after the M/E byte.
    if (length > KTR_POS_INDEX + 1 && length <= KTR_ANSWER_SIZE)
        snprintf(value, static_cast<size_t>(size), "%s", answer[KTR_POS_INDEX + 1] == 1 ? "true" : "false");
}

// Turns the last two bytes of the answer into decimal text, one digit per four bits: v = 0x0750
// gives 0 + 700 + 50 + 0, so "750" without leading zeros. A length out of range leaves value
// empty.
void showkeyholdtime_value(const unsigned char *answer, int length, char *value, int size)
{
    // At least two bytes must lie from KTR_POS_INDEX on, so that length - 2 cannot reach back into
    // the header.
    if (length >= KTR_POS_INDEX + 2 && length <= KTR_ANSWER_SIZE) {
        uint16_t v;
        // Copied rather than read through a cast pointer, since the position depends on length and
        // need not be aligned for a 16-bit load.
        memcpy(&v, answer + length - 2, 2);
        snprintf(value, static_cast<size_t>(size), "%d",
                 1000 * ((v >> 12) & 0xF) + 100 * ((v >> 8) & 0xF) + 10 * ((v >> 4) & 0xF) + (v & 0xF));
    }
}

} // namespace

// Packs the M/E byte for every verb and the toggle byte only for a write. Setting "M/E-2 Sub"
// (num_arg1 6) to "true" gives the payload 06 01, a read of it just 06. bustoggle_value relies on
// this order when it takes the byte after the M/E byte.
int ktr_enc_setup_bustoggle(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_setup_bustoggle";
    CmdData *node = open_setup(who, LOGMOD_BUSTOGGLE_ENC, r, list);
    if (node == nullptr)
        return -1;
    add_byte(node, static_cast<uint8_t>(r->num_arg1 & 0xFF));
    // The match is exact and case-sensitive: any text other than "true" is sent as 0.
    if (is_write(r->cmdid))
        add_byte(node, strcmp(r->value, "true") == 0 ? 1 : 0);
    return close_setup(who, LOGMOD_BUSTOGGLE_ENC, r, list, node);
}

int ktr_dec_setup_bustoggle(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_setup_value("ktr_dec_setup_bustoggle", LOGMOD_BUSTOGGLE_DEC, block, entry, value, size, bustoggle_value);
}

// Packs the hold time as two BCD bytes for a write and no payload for the other verbs; the item
// has no M/E byte. Text that is not a whole number from 0 to 9999 is refused with -1.
int ktr_enc_setup_showkeyholdtime(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_setup_showkeyholdtime";
    CmdData *node = open_setup(who, LOGMOD_SHOWKEY_ENC, r, list);
    if (node == nullptr)
        return -1;
    if (is_write(r->cmdid)) {
        // Four BCD digits of milliseconds: 0 .. 9999.
        char *end = nullptr;
        // strtol reports overflow through errno and does not clear it on success, so an older
        // error would otherwise reject a good value.
        errno = 0;
        long m = strtol(r->value, &end, 10);
        // end == r->value catches text without a number, such as an empty string, and *end catches
        // trailing text such as "500ms". The upper limit keeps the thousands digit within its four
        // bits.
        if (errno != 0 || end == r->value || *end != '\0' || m < 0 || m > 9999) {
            Log_Output(3, LOGMOD_SHOWKEY_ENC, "%s: illegal value [%s].", who, r->value);
            // open_setup has already appended the node with its header, so a plain -1 would leave
            // those bytes in the list.
            return refuse(list);
        }
        // High digits first: for 1234 this byte is 1 * 16 + 2 = 0x12 and the next is 3 * 16 + 4 =
        // 0x34.
        add_byte(node, static_cast<uint8_t>((m / 1000) * 16 + (m % 1000) / 100));
        add_byte(node, static_cast<uint8_t>(((m % 100) / 10) * 16 + m % 10));
    }
    return close_setup(who, LOGMOD_SHOWKEY_ENC, r, list, node);
}

int ktr_dec_setup_showkeyholdtime(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_setup_value("ktr_dec_setup_showkeyholdtime", LOGMOD_SHOWKEY_DEC, block, entry, value, size,
                           showkeyholdtime_value);
}

// ---- rows ---------------------------------------------------------------------------

namespace {

// Put on the parent row of a table, not on its leaves: Bus Toggle, Split Fader and Mask/Border
// Process carry it.
constexpr uint32_t EA_SETUP = commondata(CD_EA, 0x20);
constexpr uint32_t arg1(uint32_t n) { return commondata(CD_NUMARG1, n); }
constexpr uint32_t arg2(uint32_t n) { return commondata(CD_NUMARG2, n); }
constexpr uint16_t IR_SWR = IR_SWR1 | IR_SWR2;


// The five M/E rows of an indexed byte item (num_arg1 1..3, 0, 0).
#define ES_ME5(cmd1, cmd2, enc, dec)                                                                                 \
    {                                                                                                                \
        ktr_row_leaf("M/E-1", arg1(1), cmd1, cmd2, enc, dec, -1, IR_SWR), ktr_row_leaf("M/E-2", arg1(2), cmd1, cmd2, enc, dec, -1, IR_SWR),                  \
            ktr_row_leaf("M/E-3", arg1(3), cmd1, cmd2, enc, dec, -1, IR_SWR), ktr_row_leaf("PGM/PST", arg1(0), cmd1, cmd2, enc, dec, -1, IR_SWR),            \
            ktr_row_leaf("P/P", arg1(0), cmd1, cmd2, enc, dec, -1, IR_SWR), KTR_ROW_END,                                                  \
    }
// The same with the four Sub rows (num_arg1 5..7, 4).
#define ES_ME9(cmd1, cmd2, enc, dec)                                                                                 \
    {                                                                                                                \
        ktr_row_leaf("M/E-1", arg1(1), cmd1, cmd2, enc, dec, -1, IR_SWR), ktr_row_leaf("M/E-2", arg1(2), cmd1, cmd2, enc, dec, -1, IR_SWR),                  \
            ktr_row_leaf("M/E-3", arg1(3), cmd1, cmd2, enc, dec, -1, IR_SWR), ktr_row_leaf("PGM/PST", arg1(0), cmd1, cmd2, enc, dec, -1, IR_SWR),            \
            ktr_row_leaf("P/P", arg1(0), cmd1, cmd2, enc, dec, -1, IR_SWR), ktr_row_leaf("M/E-1 Sub", arg1(5), cmd1, cmd2, enc, dec, -1, IR_SWR),            \
            ktr_row_leaf("M/E-2 Sub", arg1(6), cmd1, cmd2, enc, dec, -1, IR_SWR), ktr_row_leaf("M/E-3 Sub", arg1(7), cmd1, cmd2, enc, dec, -1, IR_SWR),      \
            ktr_row_leaf("P/P Sub", arg1(4), cmd1, cmd2, enc, dec, -1, IR_SWR), KTR_ROW_END,                                              \
    }

// For items where all regions share one command pair and num_arg1 tells them apart. B0 further
// down is for items that need no index beside the command pair.
constexpr EncFunc B1 = ktr_enc_byte_std_with_numarg1;
// The same decoder goes with B1, B0 and B12, whichever index bytes the encoder adds.
constexpr DecFunc DB = ktr_dec_byte_std;

// ---- Switcher@Transition -------------------------------------------------------

constexpr CmdString_t TransitionPreview_tbl[] = ES_ME5(0x12, 0x08, B1, DB);
constexpr CmdString_t KeyTransition_tbl[] = ES_ME5(0x12, 0x04, B1, DB);
// Uses this file's own encoder and decoder instead of B1 and DB, as the value travels as "true" or
// "false".
constexpr CmdString_t BusToggle_tbl[] = ES_ME9(0x12, 0x01, ktr_enc_setup_bustoggle, ktr_dec_setup_bustoggle);
constexpr CmdString_t SplitFader_tbl[] = ES_ME5(0x12, 0x02, B1, DB);
// Here num_arg1 is the program number less one, PGM1 = 0 to PGM4 = 3, unlike the M/E tables, where
// 0 stands for PGM/PST and P/P.
constexpr CmdString_t Ftb_tbl[] = {
    ktr_row_leaf("PGM1", arg1(0), 0x12, 0x03, B1, DB, -1, IR_SWR), ktr_row_leaf("PGM2", arg1(1), 0x12, 0x03, B1, DB,
        -1, IR_SWR),
    ktr_row_leaf("PGM3", arg1(2), 0x12, 0x03, B1, DB, -1, IR_SWR), ktr_row_leaf("PGM4", arg1(3), 0x12, 0x03, B1, DB,
        -1, IR_SWR),
    KTR_ROW_END,
};
constexpr CmdString_t StrokeMode_tbl[] = ES_ME9(0x12, 0x06, B1, DB);
// The keys of an M/E's non-drop key byte (num_arg2 = the key's bit).
constexpr CmdString_t NonDropKeyMe_tbl[] = {
    ktr_row_leaf("KEY1", arg2(1), 0x12, 0x07, ktr_enc_nondropkey, ktr_dec_nondropkey, -1, IR_SWR),
    ktr_row_leaf("KEY2", arg2(2), 0x12, 0x07, ktr_enc_nondropkey, ktr_dec_nondropkey, -1, IR_SWR),
    ktr_row_leaf("KEY3", arg2(4), 0x12, 0x07, ktr_enc_nondropkey, ktr_dec_nondropkey, -1, IR_SWR),
    ktr_row_leaf("KEY4", arg2(8), 0x12, 0x07, ktr_enc_nondropkey, ktr_dec_nondropkey, -1, IR_SWR),
    KTR_ROW_END,
};
// The region row supplies num_arg1 and the key row below it num_arg2, so one key table serves all
// five rows. M/E-2 with KEY3 means num_arg1 2 and num_arg2 4, a bit and not the key number.
constexpr CmdString_t NonDropKey_tbl[] = {
    ktr_row_node("M/E-1", arg1(1), NonDropKeyMe_tbl, IR_SWR), ktr_row_node("M/E-2", arg1(2), NonDropKeyMe_tbl, IR_SWR),
    ktr_row_node("M/E-3", arg1(3), NonDropKeyMe_tbl, IR_SWR), ktr_row_node("PGM/PST", arg1(0), NonDropKeyMe_tbl,
        IR_SWR),
    ktr_row_node("P/P", arg1(0), NonDropKeyMe_tbl, IR_SWR),   KTR_ROW_END,
};
constexpr CmdString_t OneTimeEnable_tbl[] = ES_ME9(0x12, 0x13, B1, DB);
constexpr CmdString_t PresetColorMix_tbl[] = {
    ktr_row_node("Stroke Mode", 0, StrokeMode_tbl, IR_SWR),
    ktr_row_node("Non Drop Key", 0, NonDropKey_tbl, IR_SWR),
    ktr_row_node("One Time Enable", 0, OneTimeEnable_tbl, IR_SWR),
    KTR_ROW_END,
};
constexpr CmdString_t FaderCurve_tbl[] = ES_ME5(0x12, 0x00, B1, DB);
constexpr CmdString_t TransitionCurve_tbl[] = {
    ktr_row_node("Fader Curve", 0, FaderCurve_tbl, IR_SWR),
    KTR_ROW_END,
};

// ---- Switcher@Key/Wipe -----------------------------------------------------------

constexpr EncFunc B0 = ktr_enc_byte_std;

// The second command byte selects the region here, and num_arg1 repeats the same number: M/E-3 is
// 13/03 with num_arg1 3. Both have to change together. PGM/PST and P/P are two names for 13/00.
constexpr CmdString_t KeyMemory_tbl[] = {
    ktr_row_leaf("M/E-1", arg1(1), 0x13, 0x01, B0, DB, -1, IR_SWR), ktr_row_leaf("M/E-2", arg1(2), 0x13, 0x02, B0, DB,
        -1, IR_SWR),
    ktr_row_leaf("M/E-3", arg1(3), 0x13, 0x03, B0, DB, -1, IR_SWR), ktr_row_leaf("PGM/PST", arg1(0), 0x13, 0x00, B0,
        DB, -1, IR_SWR),
    ktr_row_leaf("P/P", arg1(0), 0x13, 0x00, B0, DB, -1, IR_SWR),   KTR_ROW_END,
};
// Region by second command byte, as in the key memory table, but with no PGM/PST row and no
// num_arg1 on P/P.
constexpr CmdString_t MaskBorder_tbl[] = {
    ktr_row_leaf("M/E-1", arg1(1), 0x18, 0x01, B0, DB, -1, IR_SWR), ktr_row_leaf("M/E-2", arg1(2), 0x18, 0x02, B0, DB,
        -1, IR_SWR),
    ktr_row_leaf("M/E-3", arg1(3), 0x18, 0x03, B0, DB, -1, IR_SWR), ktr_row_leaf("P/P", 0, 0x18, 0x00, B0, DB, -1,
        IR_SWR),
    KTR_ROW_END,
};
constexpr CmdString_t KeyPriority_tbl[] = ES_ME5(0x12, 0x05, B1, DB);
// The region is told only by the second command byte; these rows carry no num_arg1 at all.
constexpr CmdString_t XptHoldMode_tbl[] = {
    ktr_row_leaf("M/E-1", 0, 0x38, 0x01, B0, DB, -1, IR_SWR), ktr_row_leaf("M/E-2", 0, 0x38, 0x02, B0, DB, -1, IR_SWR),
    ktr_row_leaf("M/E-3", 0, 0x38, 0x03, B0, DB, -1, IR_SWR), ktr_row_leaf("PGM/PST", 0, 0x38, 0x00, B0, DB, -1,
        IR_SWR),
    ktr_row_leaf("P/P", 0, 0x38, 0x00, B0, DB, -1, IR_SWR),   KTR_ROW_END,
};
constexpr CmdString_t PatternLimit_tbl[] = ES_ME5(0x12, 0x09, B1, DB);
// The soft edge default of an M/E's wipe: a scaled 16-bit level, never read
// at start-up.
constexpr CmdString_t WipeEdgeSoft_tbl[] = {
    ktr_row_leaf("M/E-1", arg1(1), 0x24, 0x80, ktr_enc_short_std_with_numarg1, ktr_dec_short_std, 0x11),
    ktr_row_leaf("M/E-2", arg1(2), 0x24, 0x80, ktr_enc_short_std_with_numarg1, ktr_dec_short_std, 0x11),
    ktr_row_leaf("M/E-3", arg1(3), 0x24, 0x80, ktr_enc_short_std_with_numarg1, ktr_dec_short_std, 0x11),
    ktr_row_leaf("PGM/PST", arg1(0), 0x24, 0x80, ktr_enc_short_std_with_numarg1, ktr_dec_short_std, 0x11),
    ktr_row_leaf("P/P", arg1(0), 0x24, 0x80, ktr_enc_short_std_with_numarg1, ktr_dec_short_std, 0x11),
    KTR_ROW_END,
};
// Has no IR_SWR, in line with its leaves and with the "Wipe Edge Default" row that leads here.
constexpr CmdString_t WipeEdgeDefault_tbl[] = {
    ktr_row_node("Soft", 0, WipeEdgeSoft_tbl),
    KTR_ROW_END,
};
// Index 4 is the edit preview in this item, whereas in the nine-row tables 4 is "P/P Sub".
constexpr CmdString_t ShowKeyEnable_tbl[] = {
    ktr_row_leaf("M/E1 PVW", arg1(1), 0x12, 0x11, B1, DB, -1, IR_SWR), ktr_row_leaf("M/E2 PVW", arg1(2), 0x12, 0x11,
        B1, DB, -1, IR_SWR),
    ktr_row_leaf("M/E3 PVW", arg1(3), 0x12, 0x11, B1, DB, -1, IR_SWR), ktr_row_leaf("P/P PVW", arg1(0), 0x12, 0x11,
        B1, DB, -1, IR_SWR),
    ktr_row_leaf("EDIT PVW", arg1(4), 0x12, 0x11, B1, DB, -1, IR_SWR), KTR_ROW_END,
};
// A single leaf under a row of the same name, so the name appears twice in the path. It has no
// region index, which is why its encoder packs none.
constexpr CmdString_t HoldTime_tbl[] = {
    ktr_row_leaf("Hold Time", 0, 0x12, 0x12, ktr_enc_setup_showkeyholdtime, ktr_dec_setup_showkeyholdtime, -1, IR_SWR),
    KTR_ROW_END,
};
constexpr CmdString_t ShowKey_tbl[] = {
    ktr_row_node("Show Key Enable", 0, ShowKeyEnable_tbl, IR_SWR),
    ktr_row_node("Hold Time", 0, HoldTime_tbl, IR_SWR),
    KTR_ROW_END,
};
// The auto drop of the keys and DSKs of one region (num_arg1), item 12/10
// by region and key (num_arg2 1-4).
constexpr EncFunc B12 = ktr_enc_byte_std_with_numarg12;
// Key and DSK rows of the same number carry the same num_arg2, so under one parent Key2 and DSK2
// address the same item. Here num_arg2 is the plain key number, not a bit as in the non-drop key
// table.
constexpr CmdString_t AutoDropKeys_tbl[] = {
    ktr_row_leaf("Key1", arg2(1), 0x12, 0x10, B12, DB, -1, IR_SWR), ktr_row_leaf("Key2", arg2(2), 0x12, 0x10, B12, DB,
        -1, IR_SWR),
    ktr_row_leaf("Key3", arg2(3), 0x12, 0x10, B12, DB, -1, IR_SWR), ktr_row_leaf("Key4", arg2(4), 0x12, 0x10, B12, DB,
        -1, IR_SWR),
    ktr_row_leaf("DSK1", arg2(1), 0x12, 0x10, B12, DB, -1, IR_SWR), ktr_row_leaf("DSK2", arg2(2), 0x12, 0x10, B12, DB,
        -1, IR_SWR),
    ktr_row_leaf("DSK3", arg2(3), 0x12, 0x10, B12, DB, -1, IR_SWR), ktr_row_leaf("DSK4", arg2(4), 0x12, 0x10, B12, DB,
        -1, IR_SWR),
    KTR_ROW_END,
};
// Adds the region to the shared key table: M/E-2 with Key3 is item 12/10 with num_arg1 2 and
// num_arg2 3.
constexpr CmdString_t KeyAutoDrop_tbl[] = {
    ktr_row_node("P/P", arg1(0), AutoDropKeys_tbl, IR_SWR),   ktr_row_node("M/E-1", arg1(1), AutoDropKeys_tbl, IR_SWR),
    ktr_row_node("M/E-2", arg1(2), AutoDropKeys_tbl, IR_SWR), ktr_row_node("M/E-3", arg1(3), AutoDropKeys_tbl, IR_SWR),
    KTR_ROW_END,
};
// The first row fixes region 0, the one "P/P" has under Key Auto Drop. DSK1 below it and Key1
// under P/P therefore both lead to num_arg1 0 and num_arg2 1.
constexpr CmdString_t DskAutoDrop_tbl[] = {
    ktr_row_node("DSK Auto Drop", commondata(CD_NUMARG1, 0), AutoDropKeys_tbl, IR_SWR),
    ktr_row_node("Key Auto Drop", 0, KeyAutoDrop_tbl, IR_SWR),
    KTR_ROW_END,
};

#undef ES_ME5
#undef ES_ME9

} // namespace

// "Engineering Setup@Switcher@Transition".
const CmdString_t EngSetupV03H04_tbl[] = {
    ktr_row_node("Transition Preview", 0, TransitionPreview_tbl, IR_SWR),
    ktr_row_node("Key Transition", 0, KeyTransition_tbl, IR_SWR),
    ktr_row_node("Bus Toggle", EA_SETUP, BusToggle_tbl, IR_SWR),
    ktr_row_node("Split Fader", EA_SETUP, SplitFader_tbl, IR_SWR),
    ktr_row_node("FTB", 0, Ftb_tbl, IR_SWR),
    ktr_row_node("Preset Color Mix", 0, PresetColorMix_tbl, IR_SWR),
    ktr_row_node("Transition Curve", 0, TransitionCurve_tbl, IR_SWR),
    KTR_ROW_END,
};

// "Engineering Setup@Switcher@Key/Wipe" (also Key/Wipe/FM and Key/Wipe/FM/CCR).
const CmdString_t EngSetupV03H05_tbl[] = {
    ktr_row_node("Key Memory", 0, KeyMemory_tbl, IR_SWR),
    ktr_row_leaf("Video Proc Memory", 0, 0x20, 0x00, B0, DB, -1, IR_SWR),
    ktr_row_node("Mask/Border Process", EA_SETUP, MaskBorder_tbl, IR_SWR),
    ktr_row_node("Key Priority", 0, KeyPriority_tbl, IR_SWR),
    ktr_row_node("Xpt Hold Mode", 0, XptHoldMode_tbl, IR_SWR),
    ktr_row_node("Pattern Limit Transition", 0, PatternLimit_tbl, IR_SWR),
    ktr_row_node("Wipe Edge Default", 0, WipeEdgeDefault_tbl),
    ktr_row_leaf("CCR Intrnl Signl Enbl", 0, 0x3D, 0x00, B0, DB, -1, IR_SWR),
    ktr_row_node("Show Key", 0, ShowKey_tbl, IR_SWR),
    ktr_row_node("DSK Auto Drop", 0, DskAutoDrop_tbl, IR_SWR),
    {"List", 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0},
    ktr_row_leaf("FM Auto Store", 0, 0x08, 0x00, B0, DB, -1, IR_SWR),
    KTR_ROW_END,
};

// "Engineering Setup@Switcher@SDI I/F" (the row carries the setup target).
const CmdString_t EngSetupV03H0A_tbl[] = {
    ktr_row_leaf("VQE1", 0, 0x50, 0x00, B0, DB, -1, IR_SWR),
    ktr_row_leaf("VQE2", 0, 0x50, 0x01, B0, DB, -1, IR_SWR),
    KTR_ROW_END,
};
