// Processed key (effects-processor link channels of a key), the key's
// resizer and the video process of the key's fill bus.
#include "varnix/menutree/switcher/me/key_proc.h"

#include <cstdio>
#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/core/util.h"
#include "varnix/menutree/switcher/me/key_common.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/swr_std.h"
#include "varnix/menutree/swr_values.h"

namespace {

// Builds and decodes the messages of three areas of a key: the effects-processor link, the resizer
// and the video process of its fill bus. Link encoders redirect the header to the link's own
// effect address and put region or key into the message; channel selection first reads the current
// allocation from the mirror, edits a copy and sends the resulting channel list. Resizer encoders
// meet in build_resizer, which derives cmd1 from the key and adds an index byte. Video process
// encoders first turn the region into a bus bank and bus through ktr_convert_busbank_info.
constexpr uint8_t CMD1_ALLOCINFO = 0x20;
// Takes the place of the region in a feed message when the feed is switched off; the feed decoder
// does not accept it as a match.
constexpr uint8_t FMFEED_NONE = 255;
constexpr int VQEL_CHANNELS = 8;

constexpr uint8_t CMD1_RESIZER = 0x58;
constexpr uint8_t CMD2_RESIZER_ONOFF = 0x18;
constexpr uint8_t RESIZER_COMBINE = 4; // the on/off item indexed 4 + key

// Regions end at 7 because an allocation byte keeps the region in three bits, 4 to 6. A larger one
// would spill into bit 7, which has a meaning of its own.
bool region_ok(const char *name, int module, const ClientCmdData_t *record)
{
    if (record->ea <= 7)
        return true;
    Log_Output(3, module, "%s: illegal effect address [0x%02X].", name, record->ea);
    return false;
}

// "true" or "false"; -1 (logged) for any other text.
int truth_of(const char *name, const char *text)
{
    // The comparison is exact, so "True" or "1" is refused as well.
    if (strcmp(text, "true") == 0)
        return 1;
    if (strcmp(text, "false") == 0)
        return 0;
    Log_Output(3, LOGMOD_KEY_VQEL, "%s: could not found [%.64s].", name, text);
    return -1;
}

} // namespace

// ---- effects-processor link ------------------------------------------

int ktr_vqel_ownerkind(int keyid)
{
    // Keys 0-3 map to kinds 6-9, keys 4-7 to 2-5 and key 8 to 1. No key maps to 0, because a zero
    // low nibble in an allocation byte marks a free channel.
    static const int kinds[] = {6, 7, 8, 9, 2, 3, 4, 5, 1};
    if (keyid < 0 || keyid > 8)
        return -1;
    return kinds[keyid];
}

int is_vqel_allocinfo(uint8_t ea, uint8_t out[8])
{
    // Cleared first, so a failed read leaves the caller with zeros and not with stale owners.
    memset(out, 0, VQEL_CHANNELS);
    // The query ends at cmd1: the count of 2 covers the effect address and cmd1. The host byte is
    // filled in on the next line.
    unsigned char msg[KTR_ANSWER_SIZE] = {0, CLASS_SWR, 2, KTR_EA_VQELINK, CMD1_ALLOCINFO};
    ktr_get_real_hostid(&msg[KTR_POS_HOST], ea, CMD1_ALLOCINFO);
    int length = 0;
    // The answer comes back in the same buffer. It must be exactly 13 bytes long, five of header
    // and one for each of the eight channels.
    if (leaf_mirror_read(msg, &length) < 0 || length != 5 + VQEL_CHANNELS) {
        Log_Output(3, LOGMOD_KEY_VQEL, "is_vqel_allocinfo: ktr_bridgefunc_bufaccess returns illegal BC.");
        return -1;
    }
    memcpy(out, msg + 5, VQEL_CHANNELS);
    return 0;
}

void ktr_vqel_channelbytes(const uint8_t alloc[8], uint8_t region, int kind, uint8_t out[3])
{
    int n = 0;
    // 0xF stands for "no channel" in the slots that stay unused.
    int ch[4] = {0xF, 0xF, 0xF, 0xF};
    // Collects up to four channels owned by this region and kind, lowest first; bit 7 of the
    // allocation byte is ignored. With region 2, kind 6 and 0x26 in channels 1 and 3, n is 2 and
    // the bytes become 21 3F F0. With no channel owned they are 0F FF F0.
    for (int i = 0; i < VQEL_CHANNELS && n < 4; i++)
        if (((alloc[i] >> 4) & 0x07) == region && (alloc[i] & 0x0F) == kind)
            ch[n++] = i;
    out[0] = static_cast<uint8_t>(n * 16 + ch[0]);
    out[1] = static_cast<uint8_t>(ch[1] * 16 + ch[2]);
    out[2] = static_cast<uint8_t>(ch[3] * 16);
}

int ktr_enc_vqel_vqeselect(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_vqel_vqeselect";
    Log_Output(0, LOGMOD_KEY_VQEL, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    CmdData *node = leaf_header_node(record, list);
    uint8_t *msg = node->data;
    uint8_t region = record->ea;
    msg[KTR_POS_EA] = KTR_EA_VQELINK;
    // Region and key share one byte: region 2 with key 3 gives 0x23. The largest accepted pair,
    // region 7 with key 8, gives 0x78, so bit 7 stays free for the override mark.
    msg[KTR_POS_CMD2] = static_cast<uint8_t>(region * 16 + record->keyid);
    if (!leaf_is_write_verb(record->cmdid))
        return leaf_finish(name, LOGMOD_KEY_VQEL, record, list, -1);
    int kind = ktr_vqel_ownerkind(record->keyid);
    // num_arg1 indexes the eight allocation bytes below, so it has to be checked before they are
    // touched.
    if (kind < 0 || !region_ok(name, LOGMOD_KEY_VQEL, record) || record->num_arg1 >= VQEL_CHANNELS ||
        record->num_arg2 > 1) {
        Log_Output(3, LOGMOD_KEY_VQEL, "%s: illegal key [%d], channel [%d] or selection [%d].", name,
                   record->keyid, record->num_arg1, record->num_arg2);
        return leaf_finish(name, LOGMOD_KEY_VQEL, record, list, -1);
    }
    int on = truth_of(name, record->value);
    if (on < 0)
        return leaf_finish(name, LOGMOD_KEY_VQEL, record, list, -1);
    uint8_t alloc[VQEL_CHANNELS];
    // The message carries the key's whole channel list, not a single change, so the present
    // allocation must be known first. Without it nothing can be sent.
    if (is_vqel_allocinfo(region, alloc) != 0)
        return leaf_finish(name, LOGMOD_KEY_VQEL, record, list, -1);
    uint8_t &e = alloc[record->num_arg1];
    const uint8_t mine = static_cast<uint8_t>(region * 16 + kind);
    bool override_sel = record->num_arg2 == 1;
    // Switching off frees the channel if this key owns it, compared without bit 7. A channel of
    // another owner is left alone, and the message then repeats this key's unchanged list.
    if (!on) {
        if ((e & 0x7F) == mine)
            e = 0;
    } else if (override_sel) {
        // The override selection takes the channel whoever owns it and tells the switcher so
        // through bit 7 of cmd2.
        msg[KTR_POS_CMD2] |= 0x80;
        e = mine;
    } else if ((e & 0x0F) == 0) {
        // A plain selection takes a free channel. One held by another key keeps its owner and so
        // does not appear in the list sent.
        e = mine;
    }
    uint8_t bytes[3];
    // Built from the edited copy, so the list already includes or leaves out the channel just
    // switched.
    ktr_vqel_channelbytes(alloc, region, kind, bytes);
    leaf_append(node, bytes, 3);
    msg[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, LOGMOD_KEY_VQEL, record, list, 0);
}

int ktr_enc_vqel_monitor(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_vqel_monitor";
    Log_Output(0, LOGMOD_KEY_VQEL, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int cmdid = record->cmdid;
    // Checked before a node is appended, so a refused verb adds no message to the list.
    if (!leaf_is_verb_2to12(cmdid))
        return leaf_finish(name, LOGMOD_KEY_VQEL, record, list, -1);
    CmdData *node = cmddata_append(list, nullptr, 0);
    ktr_enc_pack_ktrheader_nocmd2(record, node);
    uint8_t *msg = node->data;
    msg[KTR_POS_EA] = KTR_EA_VQELINK;
    if (leaf_is_write_verb(cmdid)) {
        long n = 0;
        if (!leaf_parse_decimal(record->value, 1, VQEL_CHANNELS, &n)) {
            Log_Output(3, LOGMOD_KEY_VQEL, "%s: illegal channel [%.64s], 1-8 only.", name, record->value);
            return leaf_finish(name, LOGMOD_KEY_VQEL, record, list, -1);
        }
        // The channel goes out twice, on the bases 0x50 and 0xD0, counted from 0: channel 3 sends
        // 52 D2.
        const uint8_t two[2] = {static_cast<uint8_t>(0x50 + n - 1), static_cast<uint8_t>(0xD0 + n - 1)};
        leaf_append(node, two, 2);
        msg[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
    }
    return leaf_finish(name, LOGMOD_KEY_VQEL, record, list, 0);
}

int ktr_dec_vqel_monitor(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_vqel_monitor";
    Log_Output(0, LOGMOD_KEY_VQEL, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int due = key_dec_read(block, entry, answer, &length);
    if (due <= 0)
        return due;
    // Five header bytes and the two value bytes make 7; this item has no cmd2.
    if (length < 7)
        return -1;
    // The two value bytes in the mirror's order; the second names the channel.
    uint8_t b = answer[length - 1];
    // With bit 3 set no channel is named and the value stays empty, though the call still returns
    // 0. Otherwise the low nibble is 0-7 and becomes 1-8: 0xD2 gives "3".
    if ((b & 0x08) == 0)
        snprintf(value, static_cast<size_t>(size), "%x", (b & 0x0F) + 1);
    Log_Output(0, LOGMOD_KEY_VQEL, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

int ktr_enc_vqel_extprockey(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_vqel_extprockey";
    Log_Output(0, LOGMOD_KEY_VQEL, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to12(cmdid))
        return leaf_finish(name, LOGMOD_KEY_VQEL, record, list, -1);
    CmdData *node = leaf_header_node(record, list);
    uint8_t *msg = node->data;
    msg[KTR_POS_EA] = KTR_EA_VQELINK;
    // The item is kept per region, so the region serves as cmd2, while the key number is the
    // value.
    msg[KTR_POS_CMD2] = record->ea;
    if (leaf_is_write_verb(cmdid)) {
        // The item holds the number of the bank's external processed key and
        // has no code for none: a write of any text names this key.
        leaf_append(node, &record->keyid, 1);
        msg[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
    }
    return leaf_finish(name, LOGMOD_KEY_VQEL, record, list, 0);
}

int ktr_dec_vqel_extprockey(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_vqel_extprockey";
    Log_Output(0, LOGMOD_KEY_VQEL, "%s: ENTER", name);
    if (value == nullptr || size < 1 || entry == nullptr)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int due = key_dec_read(block, entry, answer, &length);
    if (due <= 0)
        return due;
    // Six bytes up to cmd2 and one value byte, the key number, are the least a usable answer
    // holds.
    if (length < 7)
        return -1;
    // The item names one key, so the subscription reports "true" when that is its own key and
    // "false" for another.
    ifd_strncpy(value, answer[length - 1] == entry->keyid ? "true" : "false", static_cast<unsigned>(size));
    return 0;
}

int ktr_enc_vqel_allocinfo(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_vqel_allocinfo";
    Log_Output(0, LOGMOD_KEY_VQEL, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    // The allocation is readable here but not writable; channels are changed through
    // ktr_enc_vqel_vqeselect.
    if (!leaf_is_read_verb(record->cmdid))
        return leaf_finish(name, LOGMOD_KEY_VQEL, record, list, -1);
    CmdData *node = cmddata_append(list, nullptr, 0);
    ktr_enc_pack_ktrheader_nocmd2(record, node);
    node->data[KTR_POS_EA] = KTR_EA_VQELINK;
    return leaf_finish(name, LOGMOD_KEY_VQEL, record, list, 0);
}

int ktr_dec_vqel_allocinfo(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_vqel_allocinfo";
    Log_Output(0, LOGMOD_KEY_VQEL, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int due = key_dec_read(block, entry, answer, &length);
    if (due <= 0)
        return due;
    if (length < 5 + VQEL_CHANNELS) {
        Log_Output(3, LOGMOD_KEY_VQEL, "%s: answer too short [%d].", name, length);
        return -1;
    }
    // Turns an owner kind back into a key code. Kinds 6-9 and 2-5 both give 0-3, so keys 0 and 4
    // look the same in the text. Kind 1 gives 8, kind 10 gives 9, and -1 marks kinds without a
    // code, among them 0 for a free channel.
    static const int code_of_kind[16] = {-1, 8, 0, 1, 2, 3, 0, 1, 2, 3, 9, -1, -1, -1, -1, -1};
    const unsigned char *b = answer + length - VQEL_CHANNELS;
    unsigned st[VQEL_CHANNELS];
    int mask = 0;
    for (int i = 0; i < VQEL_CHANNELS; i++) {
        int code = code_of_kind[b[i] & 0x0F];
        // Keeps the region in the upper digit and puts the key code in the lower one: 0x26 becomes
        // 0x20 and 0x21 becomes 0x28. A channel without an owner code becomes 0xFF.
        st[i] = code < 0 ? 0xFFu : static_cast<unsigned>((b[i] & 0x70) + code);
        // Bit 7 is left out of the hex digits and collected here, with channel i at bit i.
        if (b[i] & 0x80)
            mask |= 1 << i;
    }
    // Two hex digits per channel, then the mask in decimal. Byte 0xA7 in channel 0 and zeros
    // elsewhere give "21FFFFFFFFFFFFFF_1".
    snprintf(value, static_cast<size_t>(size), "%02X%02X%02X%02X%02X%02X%02X%02X_%d", st[0], st[1], st[2], st[3],
             st[4], st[5], st[6], st[7], mask);
    Log_Output(0, LOGMOD_KEY_VQEL, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

int ktr_enc_vqel_prockeyFmFeed(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_vqel_prockeyFmFeed";
    Log_Output(0, LOGMOD_KEY_VQEL, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to12(cmdid))
        return leaf_finish(name, LOGMOD_KEY_VQEL, record, list, -1);
    CmdData *node = cmddata_append(list, nullptr, 0);
    ktr_enc_pack_ktrheader_nohost(record, node);
    uint8_t *msg = node->data;
    uint8_t region = record->ea;
    // The subscription keeps the region of the path for the decoder.
    record->num_arg1 = region;
    msg[KTR_POS_EA] = KTR_EA_VQELINK;
    if (leaf_is_write_verb(cmdid)) {
        int on = truth_of(name, record->value);
        // Nothing is written for an unknown text, a region above 7 or a key above 3; the node's
        // write bit is not yet set at this point.
        if (on < 0 || !region_ok(name, LOGMOD_KEY_VQEL, record) || record->keyid > 3)
            return leaf_finish(name, LOGMOD_KEY_VQEL, record, list, -1);
        // cmd2 carries the region that gets the feed, or 255 for "false". The key number follows
        // in both cases.
        msg[KTR_POS_CMD2] = on ? region : FMFEED_NONE;
        leaf_append(node, &record->keyid, 1);
        msg[KTR_POS_CMD1] |= KTR_WRITE;
    } else {
        // A read does not ask for a particular region; the answer itself says which region and key
        // hold the feed.
        msg[KTR_POS_CMD2] = 0;
        if (cmdid == CMDID_ASSIGN)
            msg[KTR_POS_CMD1] |= KTR_WRITE;
    }
    return leaf_finish(name, LOGMOD_KEY_VQEL, record, list, 0);
}

int ktr_dec_vqel_prockeyFmFeed(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_vqel_prockeyFmFeed";
    Log_Output(0, LOGMOD_KEY_VQEL, "%s: ENTER", name);
    if (value == nullptr || size < 1 || entry == nullptr)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int due = key_dec_read(block, entry, answer, &length);
    if (due <= 0)
        return due;
    if (length < 7)
        return -1;
    uint8_t region = answer[KTR_POS_CMD2];
    uint8_t key = answer[KTR_POS_CMD2 + 1];
    // In the answer the region sits in the cmd2 place and the key behind it. Both must match the
    // subscription, whose num_arg1 holds the region stored by the encoder. An answer of 255 is
    // "false" whatever key follows.
    bool mine = region != FMFEED_NONE && region == entry->num_arg1 && key == entry->keyid;
    ifd_strncpy(value, mine ? "true" : "false", static_cast<unsigned>(size));
    return 0;
}

// ---- resizer ---------------------------------------------------------

namespace {

enum ResizerValue { RV_BYTE, RV_SHORT, RV_LONG };

// Builds one resizer message on index into node for the record's verb,
// with text as the value and scv as the scale type; 0 (1 for a relative
// 16-bit value), or -1.
int build_resizer(const char *name, ResizerValue kind, ClientCmdData_t *record, CmdData *node, uint8_t index,
                  const char *text, int scv)
{
    ktr_enc_pack_ktrheader(record, node);
    uint8_t *msg = node->data;
    // Each key has its own cmd1, counted from 0x58, so key 3 uses 0x5B. This replaces the row's
    // cmd1 and must come before the write bit is added.
    msg[KTR_POS_CMD1] = static_cast<uint8_t>(CMD1_RESIZER + record->keyid);
    // The index stands between cmd2 and the value, so it has to be appended before a conversion
    // adds value bytes.
    leaf_append(node, &index, 1);
    int cmdid = record->cmdid;
    if (leaf_is_read_verb(cmdid))
        return 0;
    if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        // An assign of a 16-bit or long item clears the low four bits of cmd2; a byte item keeps
        // its cmd2.
        if (kind != RV_BYTE)
            msg[KTR_POS_CMD2] &= 0xF0;
        return 0;
    }
    if (cmdid == CMDID_DEFAULT) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        // A default is the same item with cmd2 lowered by 4, and it carries no value bytes: 0x1C,
        // for instance, becomes 0x18.
        msg[KTR_POS_CMD2] = static_cast<uint8_t>(msg[KTR_POS_CMD2] - 4);
        return 0;
    }
    if (!leaf_is_write_verb(cmdid))
        return -1;
    int result = 0;
    switch (kind) {
    case RV_BYTE:
        if (ktr_convert_byte_std(msg + 1, const_cast<char *>(text), KTR_TEXT2CODE, CMD_VALUE_SIZE) < 0)
            return -1;
        // The code counts the value byte in itself, in the node length and in the message's count
        // byte; the two must grow together or the frame would not match its contents. The 16-bit
        // and long cases add 2 and 4 the same way.
        node->length++;
        msg[KTR_POS_COUNT]++;
        break;
    case RV_SHORT:
        // msg + 1 starts at the class byte, as the helper expects, and cmd1, cmd2 and index are
        // already in place so that the scale can be adjusted for this very item.
        if (!key_short_value_ok(msg + 1, text, scv)) {
            Log_Output(3, LOGMOD_KEY_RESIZER, "%s: could not convert [%.64s].", name, text);
            return -1;
        }
        result = ktr_convert_short_std(msg + 1, const_cast<char *>(text), KTR_TEXT2CODE, scv, CMD_VALUE_SIZE);
        node->length = static_cast<uint16_t>(node->length + 2);
        msg[KTR_POS_COUNT] = static_cast<uint8_t>(msg[KTR_POS_COUNT] + 2);
        break;
    case RV_LONG:
        // The result of the long conversion below is not looked at, so a bad text has to be
        // stopped here.
        if (!key_float_value_ok(text)) {
            Log_Output(3, LOGMOD_KEY_RESIZER, "%s: could not convert [%.64s].", name, text);
            return -1;
        }
        ktr_convert_long_std(msg + 1, const_cast<char *>(text), KTR_TEXT2CODE, CMD_VALUE_SIZE);
        node->length = static_cast<uint16_t>(node->length + 4);
        msg[KTR_POS_COUNT] = static_cast<uint8_t>(msg[KTR_POS_COUNT] + 4);
        break;
    }
    // Reached after a successful conversion, so a refused text never leaves a message marked as a
    // write.
    msg[KTR_POS_CMD1] |= KTR_WRITE;
    return result;
}

bool resizer_verb_ok(int cmdid) { return leaf_is_verb_2to14(cmdid); }

int enc_resizer(const char *name, ResizerValue kind, ClientCmdData_t *record, CmdData **list)
{
    Log_Output(0, LOGMOD_KEY_RESIZER, "%s: ENTER", name);
    if (record == nullptr || list == nullptr || record->cmdargp == nullptr)
        return -1;
    // Four keys have a resizer, and the index must fit the single byte it is sent in.
    if (!resizer_verb_ok(record->cmdid) || record->keyid > 3 || record->num_arg1 > 0xFF) {
        Log_Output(3, LOGMOD_KEY_RESIZER, "%s: not supportted command, cmdid [0x%02X], key [%d].", name,
                   static_cast<unsigned>(record->cmdid), record->keyid);
        return leaf_finish(name, LOGMOD_KEY_RESIZER, record, list, -1);
    }
    uint8_t index = static_cast<uint8_t>(record->num_arg1);
    // The combine switch has one index per key, counted from 4: key 2 uses index 6. Other indexes
    // and other rows go out unchanged.
    if (record->cmdargp->cmd2 == CMD2_RESIZER_ONOFF && index == RESIZER_COMBINE)
        index = static_cast<uint8_t>(RESIZER_COMBINE + record->keyid);
    CmdData *node = cmddata_append(list, nullptr, 0);
    int result = build_resizer(name, kind, record, node, index, record->value, leaf_row_scale(record));
    if (result < 0) {
        // A refused message stays in the list as an empty node, so no half-built header is left in
        // it.
        memset(node->data, 0, sizeof node->data);
        node->length = 0;
    }
    return leaf_finish(name, LOGMOD_KEY_RESIZER, record, list, result);
}

// Crop sides and the sign each side's value is sent with.
enum CropSide : uint8_t { CROP_LEFT = 0x1A, CROP_RIGHT = 0x1B, CROP_TOP = 0x1C, CROP_BOTTOM = 0x1D };

// The value text of one crop side: left and bottom negative, right and top
// positive (a relative value moves each side outwards by its amount).
bool crop_text(const char *text, bool negative, char *out, int size)
{
    if (leaf_is_relative(text)) {
        int32_t diff = 0;
        if (!leaf_parse_relative(text, &diff))
            return false;
        // The step keeps its size and changes sign for left and bottom: "diff5" becomes "diff-5"
        // there and stays "diff5" for right and top.
        snprintf(out, static_cast<size_t>(size), "diff%d", negative ? -diff : diff);
        return true;
    }
    // A leading minus is dropped because the side decides the sign. Both "12" and "-12" give "-12"
    // for left and "12" for right.
    const char *digits = text[0] == '-' ? text + 1 : text;
    // Two extra places are for the sign and the terminating zero; a longer text is refused rather
    // than cut to another number.
    if (strlen(digits) + 2 > static_cast<size_t>(size))
        return false;
    snprintf(out, static_cast<size_t>(size), "%s%.*s", negative ? "-" : "", size - 2, digits);
    return true;
}

int enc_crop(const char *name, ClientCmdData_t *record, CmdData **list, const uint8_t *sides, int n)
{
    Log_Output(0, LOGMOD_KEY_RESIZER, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    // The length is checked up front, for reads as well, which keeps crop_text within the text
    // buffer below.
    if (!resizer_verb_ok(record->cmdid) || record->keyid > 3 || leaf_value_too_long(record->value)) {
        Log_Output(3, LOGMOD_KEY_RESIZER, "%s: not supportted command, cmdid [0x%02X].", name,
                   static_cast<unsigned>(record->cmdid));
        return leaf_finish(name, LOGMOD_KEY_RESIZER, record, list, -1);
    }
    int result = -1;
    for (int i = 0; i < n; i++) {
        char text[LEAF_VALUE_MAX + 16] = {};
        bool negative = sides[i] == CROP_LEFT || sides[i] == CROP_BOTTOM;
        CmdData *node = cmddata_append(list, nullptr, 0);
        if (leaf_is_write_verb(record->cmdid) && !crop_text(record->value, negative, text, sizeof text)) {
            Log_Output(3, LOGMOD_KEY_RESIZER, "%s: could not convert [%.64s].", name, record->value);
            result = -1;
        } else {
            // Crop values use scale type 0 and not the row's. For a verb without a value the text
            // is empty, and build_resizer does not look at it.
            result = build_resizer(name, RV_SHORT, record, node, sides[i], text, 0);
        }
        if (result < 0) {
            // A side that cannot be sent sends nothing of the others either.
            cmddata_free(list);
            return leaf_finish(name, LOGMOD_KEY_RESIZER, record, list, -1);
        }
    }
    return leaf_finish(name, LOGMOD_KEY_RESIZER, record, list, result);
}

} // namespace

int ktr_enc_resizer_byte(ClientCmdData_t *record, CmdData **list)
{
    return enc_resizer("ktr_enc_resizer_byte", RV_BYTE, record, list);
}

int ktr_enc_resizer_short(ClientCmdData_t *record, CmdData **list)
{
    return enc_resizer("ktr_enc_resizer_short", RV_SHORT, record, list);
}

int ktr_enc_resizer_long(ClientCmdData_t *record, CmdData **list)
{
    return enc_resizer("ktr_enc_resizer_long", RV_LONG, record, list);
}

int ktr_enc_crop_all(ClientCmdData_t *record, CmdData **list)
{
    static const uint8_t sides[] = {CROP_LEFT, CROP_RIGHT, CROP_TOP, CROP_BOTTOM};
    return enc_crop("ktr_enc_crop_all", record, list, sides, 4);
}

int ktr_enc_crop_h(ClientCmdData_t *record, CmdData **list)
{
    static const uint8_t sides[] = {CROP_LEFT, CROP_RIGHT};
    return enc_crop("ktr_enc_crop_h", record, list, sides, 2);
}

int ktr_enc_crop_v(ClientCmdData_t *record, CmdData **list)
{
    static const uint8_t sides[] = {CROP_TOP, CROP_BOTTOM};
    return enc_crop("ktr_enc_crop_v", record, list, sides, 2);
}

int ktr_enc_resizer_short_multiple(ClientCmdData_t *record, CmdData **list, const uint8_t *indexes, int n)
{
    static const char name[] = "ktr_enc_resizer_short_multiple";
    Log_Output(0, LOGMOD_KEY_RESIZER, "%s: ENTER", name);
    if (record == nullptr || list == nullptr || indexes == nullptr || n < 1)
        return -1;
    if (!resizer_verb_ok(record->cmdid) || record->keyid > 3) {
        Log_Output(3, LOGMOD_KEY_RESIZER, "%s: not supportted command, cmdid [0x%02X].", name,
                   static_cast<unsigned>(record->cmdid));
        return leaf_finish(name, LOGMOD_KEY_RESIZER, record, list, -1);
    }
    int result = -1;
    // One message per index, with the same text and the row's scale type. An index that fails
    // leaves an emptied node and the loop goes on, whereas enc_crop drops the whole list.
    for (int i = 0; i < n; i++) {
        CmdData *node = cmddata_append(list, nullptr, 0);
        result = build_resizer(name, RV_SHORT, record, node, indexes[i], record->value, leaf_row_scale(record));
        if (result < 0) {
            memset(node->data, 0, sizeof node->data);
            node->length = 0;
        }
    }
    return leaf_finish(name, LOGMOD_KEY_RESIZER, record, list, result);
}

// Defines an encoder that sends one value to a fixed list of indexes, in the order given. sizeof
// counts the entries because each is one byte; a wider element type would need a division.
#define KTR_RESIZER_LIST(fn, ...)                                                                         \
    int fn(ClientCmdData_t *record, CmdData **list)                                                       \
    {                                                                                                     \
        static const uint8_t indexes[] = {__VA_ARGS__};                                                   \
        Log_Output(0, LOGMOD_KEY_RESIZER, #fn ": ENTER");                                                 \
        int result = ktr_enc_resizer_short_multiple(record, list, indexes, static_cast<int>(sizeof indexes)); \
        Log_Output(0, LOGMOD_KEY_RESIZER, #fn ": EXIT");                                                  \
        return result;                                                                                    \
    }

KTR_RESIZER_LIST(ktr_enc_resizer_border_all, 0xA0, 0xA2)
KTR_RESIZER_LIST(ktr_enc_resizer_belvedlightedge_all, 0xA7, 0xA9, 0xA8, 0xAA)
KTR_RESIZER_LIST(ktr_enc_resizer_coloradjust_all_luminance, 0x40, 0x48, 0x44, 0x4C)
KTR_RESIZER_LIST(ktr_enc_resizer_coloradjust_all_saturation, 0x41, 0x49, 0x45, 0x4D)
KTR_RESIZER_LIST(ktr_enc_resizer_coloradjust_all_hue, 0x42, 0x4A, 0x46, 0x4E)
KTR_RESIZER_LIST(ktr_enc_resizer_widekeyborder_all, 0x08, 0x09)
KTR_RESIZER_LIST(ktr_enc_resizer_edgeenhance_all, 0x9E, 0x9F)
KTR_RESIZER_LIST(ktr_enc_resizer_defocus_all, 0x6E, 0x70)

#undef KTR_RESIZER_LIST

// ---- video process ---------------------------------------------------

namespace {

constexpr uint8_t BUSBANK_ME_KEYFILL = 7; // num_arg2 of the key's Video Process row
// Bus of the fill signal by key number, 0 to 3: key 1 uses bus 13.
constexpr uint8_t kKeyFillBus[4] = {7, 13, 9, 11};
constexpr int VPROC_BUSES = 64;

} // namespace

int ktr_convert_busbank_info(const ClientCmdData_t *record, unsigned char *msg)
{
    if (record == nullptr || msg == nullptr)
        return -1;
    uint8_t ea = record->ea;
    uint8_t bank, bus = 0;
    if (ea <= 7) {
        bank = ea;
        // Here num_arg2 is a marker and not a bus: 7 asks for the fill bus of the record's key.
        // With key 2 and region 3 the result is bank 3, bus 9. Other values of num_arg2 are the
        // bus itself, up to 63.
        if (record->num_arg2 == BUSBANK_ME_KEYFILL) {
            if (record->keyid > 3) {
                Log_Output(3, LOGMOD_KEY_VPROC, "ktr_convert_busbank_info: illegal key id [%d].", record->keyid);
                return -1;
            }
            bus = kKeyFillBus[record->keyid];
        } else {
            bus = static_cast<uint8_t>(record->num_arg2);
        }
        if (record->num_arg2 >= VPROC_BUSES) {
            Log_Output(3, LOGMOD_KEY_VPROC, "ktr_convert_busbank_info: illegal bus [%d].", record->num_arg2);
            return -1;
        }
    } else if (ea == 0x14 || ea == 0x15) {
        bank = 4;
        // An odd num_arg1 picks bus 1. Otherwise the bus already in msg[5] is kept, so the caller
        // must have set that byte; ktr_enc_videoprocess_default passes 0.
        bus = (record->num_arg1 & 1) ? 1 : msg[5];
    } else if (ea == 0x30) {
        bank = 9;
        if (record->num_arg1 >= VPROC_BUSES) {
            Log_Output(3, LOGMOD_KEY_VPROC, "ktr_convert_busbank_info: illegal bus [%d].", record->num_arg1);
            return -1;
        }
        bus = static_cast<uint8_t>(record->num_arg1);
    } else if (ea == 0x3F) {
        bank = 7;
        bus = 0;
    } else {
        Log_Output(3, LOGMOD_KEY_VPROC,
                   "ktr_convert_busbank_info: illegal effect address [0x%02X], could not convert to busbank.", ea);
        return -1;
    }
    // msg counts from the class byte, so bank and bus land on cmd2 and the byte after it. They are
    // written last, so a refused region leaves msg as it was.
    msg[4] = bank;
    msg[5] = bus;
    return 0;
}

namespace {

// Header of a video process message: region 0x1E, bus bank, bus; -1 when
// the region has no bus bank (nothing built).
CmdData *vproc_head(ClientCmdData_t *record, CmdData **list)
{
    // Built on the stack and appended at the end, so a region without a bus bank adds nothing to
    // the list.
    CmdData node = {};
    // The header goes in first, because the bank then overwrites its cmd2.
    ktr_enc_pack_ktrheader(record, &node);
    if (ktr_convert_busbank_info(record, node.data + 1) != 0)
        return nullptr;
    node.data[KTR_POS_EA] = KTR_EA_VIDEOPROC;
    // The bank reuses the place of cmd2, but the bus is a new byte, so length and count grow by
    // one. Value bytes appended later follow the bus.
    node.length++;
    node.data[KTR_POS_COUNT]++;
    return cmddata_append(list, node.data, node.length);
}

} // namespace

int ktr_enc_videoprocess(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_videoprocess";
    Log_Output(0, LOGMOD_KEY_VPROC, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to12(cmdid))
        return leaf_finish(name, LOGMOD_KEY_VPROC, record, list, -1);
    CmdData *node = vproc_head(record, list);
    if (node == nullptr)
        return -1;
    uint8_t *msg = node->data;
    if (leaf_is_write_verb(cmdid)) {
        // The node already holds bank and bus, so the converter sees the complete address. Length,
        // count and write bit change after the text is accepted.
        if (ktr_convert_byte_std(msg + 1, record->value, KTR_TEXT2CODE, CMD_VALUE_SIZE) < 0)
            return leaf_finish(name, LOGMOD_KEY_VPROC, record, list, -1);
        node->length++;
        msg[KTR_POS_COUNT]++;
        msg[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
    }
    return leaf_finish(name, LOGMOD_KEY_VPROC, record, list, 0);
}

int ktr_enc_videoprocess_an(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_videoprocess_an";
    Log_Output(0, LOGMOD_KEY_VPROC, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to14(cmdid))
        return leaf_finish(name, LOGMOD_KEY_VPROC, record, list, -1);
    CmdData *node = vproc_head(record, list);
    if (node == nullptr)
        return -1;
    uint8_t *msg = node->data;
    int result = 0;
    if (leaf_is_read_verb(cmdid)) {
        // The absolute mark goes on cmd1 here, not on cmd2 as for the pattern position, since cmd2
        // holds the bus bank.
        msg[KTR_POS_CMD1] |= KTR_ABSOLUTE;
    } else if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (cmdid == CMDID_DEFAULT) {
        msg[KTR_POS_CMD1] |= KTR_WRITE | KTR_ABSOLUTE;
        result = ktr_enc_wrap_default(node);
    } else {
        // The verbs left at this point carry a value. The text is checked first because the
        // conversion result below is used to tell absolute from relative.
        if (!key_short_value_ok(msg + 1, record->value, leaf_row_scale(record))) {
            Log_Output(3, LOGMOD_KEY_VPROC, "%s: could not convert [%.64s].", name, record->value);
            return leaf_finish(name, LOGMOD_KEY_VPROC, record, list, -1);
        }
        result = ktr_convert_short_std(msg + 1, record->value, KTR_TEXT2CODE, leaf_row_scale(record), CMD_VALUE_SIZE);
        node->length = static_cast<uint16_t>(node->length + 2);
        msg[KTR_POS_COUNT] = static_cast<uint8_t>(msg[KTR_POS_COUNT] + 2);
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        // 0 means an absolute value and gets the absolute mark; a relative one returns 1 and goes
        // out as a step, with the write bit alone.
        if (result == 0)
            msg[KTR_POS_CMD1] |= KTR_ABSOLUTE;
    }
    return leaf_finish(name, LOGMOD_KEY_VPROC, record, list, result);
}

int ktr_enc_videoprocess_default(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_videoprocess_default";
    // The five items this command writes, with the 16-bit value each is set to.
    static const struct {
        uint8_t cmd1;
        uint16_t value;
    } unity[] = {{0x20, 0xC000}, {0x21, 0xC000}, {0x22, 0xC000}, {0x23, 0x1000}, {0x24, 0x8000}};
    Log_Output(0, LOGMOD_KEY_VPROC, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    // The write itself is the trigger: the value text is not looked at, so any text sends the same
    // five messages.
    if (!leaf_is_write_verb(record->cmdid)) {
        Log_Output(verb_refusal_level(record->cmdid), LOGMOD_KEY_VPROC, "%s: not supportted command, cmdid [0x%02X].",
                   name, static_cast<unsigned>(record->cmdid));
        return -1;
    }
    // Scratch space for the conversion, which uses bytes 4 and 5. The zeros also supply the bus
    // where the conversion keeps the caller's.
    uint8_t bank[8] = {};
    // Settled before the loop, so a refused region sends none of the five messages instead of
    // some.
    if (ktr_convert_busbank_info(record, bank) != 0)
        return -1;
    for (const auto &u : unity) {
        // The count of 6 covers what follows it: effect address, cmd1, bank, bus and two value
        // bytes. The value goes high byte first, so the first entry sends cmd1 A8 and value C0 00.
        const uint8_t msg[9] = {0, CLASS_SWR, 6, KTR_EA_VIDEOPROC, static_cast<uint8_t>(u.cmd1 | 0x88), bank[4],
                                bank[5], static_cast<uint8_t>(u.value >> 8), static_cast<uint8_t>(u.value)};
        CmdData *node = cmddata_append(list, msg, sizeof msg);
        // The host is filled in on the appended node, found from the video process address and not
        // from the record's region.
        ktr_get_real_hostid(&node->data[KTR_POS_HOST], KTR_EA_VIDEOPROC, msg[KTR_POS_CMD1]);
    }
    return leaf_finish(name, LOGMOD_KEY_VPROC, record, list, 0);
}
