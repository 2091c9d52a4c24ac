// Leaves of a key's "Type" branch that are not standard: the items that
// follow the key's current type, the chroma-key sample cursor and auto
// start, and the key fill.
#include "varnix/menutree/switcher/me/key_type.h"

#include <cstdio>
#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/scale_conv.h"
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

constexpr uint8_t CMD1_KEYPROC = 0x62;  // key process items, step 4 per key
constexpr uint8_t CMD1_KEYPROC2 = 0x60; // clean mode, drop, delay, zabton
constexpr uint8_t CMD1_CHROMA = 0x50;   // chroma key, step 1 per key
// Item of the CMD1_KEYPROC family whose value byte is the key's current type;
// ktr_get_current_keytype reads it, and the choice of items in this code hangs on it.
constexpr uint8_t CMD2_KEYTYPE = 0x05;

// The auto-start byte of the chroma key.
constexpr KtrValRow val_chr_autochromakey[] = {{"true", 3}, {"false", 1}, {nullptr, 0}};

// One row per key type: clean mode item (on CMD1_KEYPROC2), cmd1 of the position items, the
// position on/off items and their count, then the left and right position items. A clean mode item
// of 0 means the type has none, as for the chroma key. The position cmd2 values only make sense
// together with the cmd1 of their own row, because the chroma key keeps its items in another
// family.
constexpr KeyTypeItems kTypeItems[] = {
    {KEYTYPE_LUMINANCE, 0x05, CMD1_KEYPROC, {0x1A, 0}, 1, 0xB1, 0xB2},
    {KEYTYPE_LINEAR, 0x06, CMD1_KEYPROC, {0x1B, 0}, 1, 0xB3, 0xB4},
    {KEYTYPE_CHROMA, 0x00, CMD1_CHROMA, {0x01, 0}, 1, 0xA7, 0xB0},
    {KEYTYPE_COLORVECTOR, 0x07, CMD1_KEYPROC, {0x2B, 0x2C}, 2, 0xF3, 0xF4},
};

// The rows of the per-type H Phase leaves name their type by num_arg1.
constexpr int kHPhaseTypes[] = {KEYTYPE_LUMINANCE, KEYTYPE_LINEAR, KEYTYPE_COLORVECTOR, KEYTYPE_CHROMA};

// Works on a copy of the base, so the family constants stay without key offset. With the step of 4
// noted above, key 2 turns 0x62 into 0x6A; with the chroma step of 1 it turns 0x50 into 0x52.
uint8_t keyed_cmd1(uint8_t base, uint8_t keyid)
{
    uint8_t c1 = base;
    ktr_extract_keyid(&c1, keyid);
    return c1;
}

// A 16-bit value text checked against the item it will be sent to.
bool short_text_ok(const char *name, const ClientCmdData_t *record, uint8_t cmd1, uint8_t cmd2)
{
    // Verbs that do not write have no value text to check, so they pass.
    if (!leaf_is_write_verb(record->cmdid))
        return true;
    // Message from the class byte on, without the host byte. The count of 3 covers region, cmd1
    // and cmd2; the remaining bytes are zero and leave room for the 16-bit value.
    unsigned char msg[8] = {CLASS_SWR, 3, record->ea, keyed_cmd1(cmd1, record->keyid), cmd2};
    // The scale comes from the caller's own row, so the text is judged by the scale of the leaf
    // that was addressed, while the item is the one picked for the key type.
    if (key_short_value_ok(msg, record->value, leaf_row_scale(record)))
        return true;
    Log_Output(3, LOGMOD_KEY_TYPE, "%s: could not convert [%.64s].", name, record->value);
    return false;
}

// One message per cmd2 of list on cmd1 (before the key offset), through the
// byte or 16-bit multiple encoder.
int multiple_on(ClientCmdData_t *record, CmdData **list, uint8_t cmd1, const uint8_t *cmd2list, int n,
                bool is_short)
{
    KeyRowCopy c;
    // Works on a copy of the record whose row carries cmd1, so one leaf can be sent to a family
    // other than the one its row names. The cmd2 put into the copy is just a start value, since
    // the multiple encoder takes its cmd2 values from the list.
    key_copy_with_row(record, cmd1, record->cmdargp != nullptr ? record->cmdargp->cmd2 : 0, &c);
    return is_short ? ktr_enc_short_multiple_cmd2(&c.rec, list, cmd2list, n)
                    : ktr_enc_byte_multiple_cmd2(&c.rec, list, cmd2list, n);
}

// The items a read addresses for a key type without them: those of a
// luminance key. The subscription it makes is then keyed on an item of the
// same kind, and its decoder picks the item of the key's type on every pass.
const KeyTypeItems *items_for(const char *name, const char *feature, int type, const ClientCmdData_t *record)
{
    // An unknown type, including the -1 of a failed type read, gives no row. Clean mode needs the
    // second test as well, since the chroma key has a row but no clean mode item.
    const KeyTypeItems *items = ktr_keytype_items(type);
    if (items != nullptr && (strcmp(feature, "Clean Mode") != 0 || items->clean != 0))
        return items;
    Log_Output(3, LOGMOD_KEY_TYPE, "%s: cannot activate [%s], Key Type == [%d].", name, feature, type);
    // Only reads get the luminance row; any other verb gets null, so that no value reaches an item
    // the key's type does not have. For a chroma key, a clean mode read therefore addresses item
    // 0x05 and a write is refused.
    if (!leaf_is_read_verb(record->cmdid))
        return nullptr;
    return ktr_keytype_items(KEYTYPE_LUMINANCE);
}

// Key ids 0 to 3 are the keys themselves; larger ids belong to other owners and have no key type.
bool keyid_ok(const char *name, const ClientCmdData_t *record)
{
    if (record->keyid <= 3)
        return true;
    Log_Output(3, LOGMOD_KEY_TYPE, "%s: illegal key id [%d].", name, record->keyid);
    return false;
}

} // namespace

// Returns a pointer into the constant table, which the caller must not free, or null for a type
// without a row. Callers may pass the -1 of ktr_get_current_keytype straight in.
const KeyTypeItems *ktr_keytype_items(int type)
{
    for (const KeyTypeItems &t : kTypeItems)
        if (t.type == type)
            return &t;
    return nullptr;
}

// Asks the mirror, not the switcher, for the type item of the record's key, using the region and
// host of the record. Returns the type byte, or -1 for a null record, a key id above 3 or an item
// the mirror cannot deliver. The encoders and dec_typed call it on each pass, so a change of type
// takes effect without any state kept here.
int ktr_get_current_keytype(const ClientCmdData_t *record)
{
    if (record == nullptr || record->keyid > 3)
        return -1;
    KeyRowCopy c;
    key_copy_with_row(record, CMD1_KEYPROC, CMD2_KEYTYPE, &c);
    CmdData node = {};
    ktr_enc_pack_ktrheader(&c.rec, &node);
    // The host has to be in the header before the lookup, as it tells which switcher's data is
    // meant.
    key_record_host(&c.rec, &node.data[KTR_POS_HOST]);
    unsigned char msg[KTR_ANSWER_SIZE] = {};
    // The header is copied into a zeroed buffer of answer size, because the lookup writes its
    // answer over the request and the answer is longer than the header.
    memcpy(msg, node.data, node.length);
    int length = 0;
    // A bare header counts 3 (region, cmd1, cmd2). Only from 4 on is there a value byte at
    // KTR_POS_INDEX, so a smaller count must not be taken as type 0.
    if (leaf_mirror_read(msg, &length) < 0 || msg[KTR_POS_COUNT] < 4) {
        Log_Output(3, LOGMOD_KEY_TYPE, "ktr_get_current_keytype: ktr_bridgefunc_bufaccess returns illegal BC.");
        return -1;
    }
    return msg[KTR_POS_INDEX];
}

// ---- clean mode ------------------------------------------------------

int ktr_enc_cleanmode(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_cleanmode";
    Log_Output(0, LOGMOD_KEY_TYPE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to12(cmdid) || !keyid_ok(name, record)) {
        Log_Output(3, LOGMOD_KEY_TYPE, "%s: not supportted command, cmdid [0x%02X].", name,
                   static_cast<unsigned>(cmdid));
        return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, -1);
    }
    // The type is looked up before a node is appended, so a refused clean mode write leaves no
    // half-built message from this method in the list.
    int type = ktr_get_current_keytype(record);
    // A key type without clean mode has no item to write: item 0x00 of the
    // family is another setting.
    const KeyTypeItems *items = items_for(name, "Clean Mode", type, record);
    if (items == nullptr)
        return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, -1);
    KeyRowCopy c;
    // The row's cmd2 is replaced by the clean mode item of the current type, for example 0x06 for
    // a linear key.
    key_copy_with_row(record, CMD1_KEYPROC2, items->clean, &c);
    CmdData *node = cmddata_append(list, nullptr, 0);
    ktr_enc_pack_ktrheader(&c.rec, node);
    // For verbs without a value the key type itself is the result passed on; a write replaces it
    // by the converter's result.
    int result = type;
    if (leaf_is_write_verb(cmdid)) {
        // The converter takes the message from its class byte on, hence data + 1, and puts the
        // code behind cmd2. It does not touch the node's bookkeeping, so length and count are
        // raised here by hand, the count from 3 to 4.
        result = ktr_convert_byte_std(node->data + 1, record->value, KTR_TEXT2CODE, CMD_VALUE_SIZE);
        if (result < 0)
            return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, -1);
        node->length++;
        node->data[KTR_POS_COUNT]++;
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (cmdid == CMDID_ASSIGN) {
        // An assign is marked as a write but carries no value byte, so its count stays at 3.
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    }
    return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, result);
}

// ---- key position ----------------------------------------------------

int ktr_enc_keyposition(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_keyposition";
    Log_Output(0, LOGMOD_KEY_TYPE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    if (!keyid_ok(name, record))
        return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, -1);
    int type = ktr_get_current_keytype(record);
    const KeyTypeItems *items = items_for(name, "Key Position", type, record);
    if (items == nullptr)
        return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, -1);
    // A color vector key has two position items, so one value goes out as two messages, 0x2B and
    // 0x2C; the other types send one.
    int result = multiple_on(record, list, items->pos_cmd1, items->pos_on, items->pos_on_count, false);
    Log_Output(0, LOGMOD_KEY_TYPE, "%s: EXIT", name);
    return result;
}

// Sets the 16-bit position of the current key type. num_arg1 selects the side: 0 left, 1 right, 2
// both with the same value. A linear key with 2 gets two messages, 0xB3 and 0xB4.
int ktr_enc_keyposition_an(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_keyposition_an";
    Log_Output(0, LOGMOD_KEY_TYPE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    if (!keyid_ok(name, record))
        return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, -1);
    // This check also guarantees that at least one side is filled in below, so sides[0] is valid
    // when the text is checked.
    if (record->num_arg1 > 2) {
        Log_Output(3, LOGMOD_KEY_TYPE, "%s: illegal side [%d].", name, record->num_arg1);
        return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, -1);
    }
    int type = ktr_get_current_keytype(record);
    const KeyTypeItems *items = items_for(name, "Key Position", type, record);
    if (items == nullptr)
        return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, -1);
    uint8_t sides[2];
    int n = 0;
    if (record->num_arg1 == 0 || record->num_arg1 == 2)
        sides[n++] = items->pos_left;
    if (record->num_arg1 == 1 || record->num_arg1 == 2)
        sides[n++] = items->pos_right;
    // Checked against the first chosen side only, as the same text goes to both. It comes before
    // the encoder so that a bad text stops the command before any message is built.
    if (!short_text_ok(name, record, items->pos_cmd1, sides[0]))
        return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, -1);
    int result = multiple_on(record, list, items->pos_cmd1, sides, n, true);
    Log_Output(0, LOGMOD_KEY_TYPE, "%s: EXIT", name);
    return result;
}

// Unlike ktr_enc_keyposition_an, this takes the key type from the row's num_arg1 and not from the
// mirror, so a position can be set for a type the key does not currently have. cmd1 also comes
// from the row, and both sides are always written.
int ktr_enc_keyposition_an_new(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_keyposition_an_new";
    Log_Output(0, LOGMOD_KEY_TYPE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr || record->cmdargp == nullptr)
        return -1;
    // num_arg1 indexes kHPhaseTypes, which has four entries, so the limit has to follow that
    // array.
    if (!keyid_ok(name, record) || record->num_arg1 > 3) {
        Log_Output(3, LOGMOD_KEY_TYPE, "%s: illegal key type row [%d].", name, record->num_arg1);
        return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, -1);
    }
    // The result is used without a null test, which holds because each type in kHPhaseTypes has a
    // row in kTypeItems; keep it so when adding a type. Row 3 is the chroma key and gives sides
    // 0xA7 and 0xB0.
    const KeyTypeItems *items = ktr_keytype_items(kHPhaseTypes[record->num_arg1]);
    uint8_t cmd1 = static_cast<uint8_t>(record->cmdargp->cmd1);
    const uint8_t sides[2] = {items->pos_left, items->pos_right};
    if (!short_text_ok(name, record, cmd1, sides[0]))
        return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, -1);
    int result = multiple_on(record, list, cmd1, sides, 2, true);
    Log_Output(0, LOGMOD_KEY_TYPE, "%s: EXIT", name);
    return result;
}

int ktr_enc_colvec_keyposition(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_colvec_keyposition";
    // The same two items as in the color vector row of kTypeItems, sent here whatever the key's
    // current type is.
    static const uint8_t both[] = {0x2B, 0x2C};
    Log_Output(0, LOGMOD_KEY_TYPE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int result = multiple_on(record, list, CMD1_KEYPROC, both, 2, false);
    Log_Output(0, LOGMOD_KEY_TYPE, "%s: EXIT", name);
    return result;
}

int ktr_enc_chrcolcanpos_hphase(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_chrcolcanpos_hphase";
    // The same numbers as the luminance key's sides, but on the chroma family 0x50 and not on
    // 0x62, so they are different items.
    static const uint8_t sides[] = {0xB1, 0xB2};
    Log_Output(0, LOGMOD_KEY_TYPE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    if (!short_text_ok(name, record, CMD1_CHROMA, sides[0]))
        return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, -1);
    int result = multiple_on(record, list, CMD1_CHROMA, sides, 2, true);
    Log_Output(0, LOGMOD_KEY_TYPE, "%s: EXIT", name);
    return result;
}

// ---- decoders of the type-dependent items ----------------------------

namespace {

// Tells dec_typed which column of the type table to read.
enum TypedItem { TI_CLEAN, TI_POSITION, TI_LEFT, TI_RIGHT };

// Shared decoder of the type-dependent leaves. The incoming frame only tells which key and
// switcher are concerned; the value comes from the mirror, from the item that fits the key's type
// now. That is why a subscription made on the luminance item still shows the right value after the
// type has changed.
int dec_typed(const char *name, TypedItem what, Clientdmb *block, ClientReqDataQueue_t *entry, char *value,
              int size)
{
    Log_Output(0, LOGMOD_KEY_TYPE, "%s: ENTER", name);
    if (value == nullptr || size < 1 || block == nullptr || entry == nullptr)
        return -1;
    value[0] = '\0';
    if (block->length < 2)
        return -1;
    // The first two bytes hold the frame length, high byte first, without themselves: 00 0A means
    // 12 bytes in all. The result is checked against the block before anything behind the length
    // is read.
    int framelen = ((block->cmd_array[0] << 8) | block->cmd_array[1]) + 2;
    if (framelen > block->length) {
        Log_Output(3, LOGMOD_KEY_TYPE, "%s: frame [%d] beyond block [%d].", name, framelen, block->length);
        return -1;
    }
    // Static, so it is shared by the calls of all four decoders, and cleared so that no byte of an
    // earlier answer is left behind a shorter one.
    static unsigned char answer[KTR_ANSWER_SIZE];
    memset(answer, 0, sizeof answer);
    if (ktr_dec_pack_ktrcommand(framelen, block->cmd_array, answer, entry) != 0)
        return -1;
    // Region, cmd1 and cmd2 must be present before a key id can be taken from them.
    int keyid = answer[KTR_POS_COUNT] >= 3 ? ktr_get_keyid(answer + 1) : -1;
    if (keyid < 0) {
        Log_Output(3, LOGMOD_KEY_TYPE, "%s: ktr_get_keyid returns -1, EXIT", name);
        return -1;
    }
    ClientCmdData_t rec;
    memset(&rec, 0, sizeof rec);
    rec.pid = 3;
    rec.ea = answer[KTR_POS_EA];
    rec.keyid = static_cast<uint8_t>(keyid);
    // The host is carried over from the subscription, so that the type is read from the same
    // switcher the frame belongs to.
    rec.sendhostinfo = entry->sendhostinfo;
    rec.hostinfo = entry->hostinfo;
    int type = ktr_get_current_keytype(&rec);
    const KeyTypeItems *items = ktr_keytype_items(type);
    uint8_t base = 0, cmd2 = 0;
    if (items != nullptr) {
        switch (what) {
        case TI_CLEAN:
            base = CMD1_KEYPROC2;
            cmd2 = items->clean;
            break;
        case TI_POSITION:
            base = items->pos_cmd1;
            cmd2 = items->pos_on[0];
            break;
        case TI_LEFT:
            base = items->pos_cmd1;
            cmd2 = items->pos_left;
            break;
        case TI_RIGHT:
            base = items->pos_cmd1;
            cmd2 = items->pos_right;
            break;
        }
    }
    // cmd2 stays 0 for an unknown type and for the clean mode of a chroma key. Both give the text
    // "false" and count as success, not as an error. This relies on 0 not being used as a real
    // item in the other columns.
    if (cmd2 == 0) {
        ifd_strncpy(value, "false", static_cast<unsigned>(size));
        Log_Output(0, LOGMOD_KEY_TYPE, "%s: EXIT, Key Type == [%d] has no such item.", name, type);
        return 0;
    }
    bool is_short = what == TI_LEFT || what == TI_RIGHT;
    // Must be taken before cmd2 is overwritten below. The 16-bit items keep the absolute mark of
    // the incoming message; byte items are read without it.
    uint8_t mark = is_short ? (answer[KTR_POS_CMD2] & KTR_ABSOLUTE) : 0;
    // Turns the incoming message into a read request: value bytes cleared, count back to the bare
    // header, cmd1 and cmd2 exchanged. Host and region stay, so the request goes to the same
    // place.
    memset(answer + KTR_POS_INDEX, 0, sizeof answer - KTR_POS_INDEX);
    answer[KTR_POS_COUNT] = 3;
    answer[KTR_POS_CMD1] = keyed_cmd1(base, static_cast<uint8_t>(keyid));
    answer[KTR_POS_CMD2] = static_cast<uint8_t>(cmd2 | mark);
    if (leaf_mirror_read(answer, nullptr) < 0) {
        Log_Output(3, LOGMOD_KEY_TYPE, "%s: the mirror holds no item [%02X %02X].", name, answer[KTR_POS_CMD1],
                   answer[KTR_POS_CMD2]);
        return -1;
    }
    int result = 0;
    if (is_short)
        ktr_convert_short_std(answer + 1, value, KTR_CODE2TEXT, block->scvindex, size);
    else
        result = ktr_convert_byte_std(answer + 1, value, KTR_CODE2TEXT, size);
    Log_Output(0, LOGMOD_KEY_TYPE, "%s: EXIT with value = [%s].", name, value);
    return result;
}

} // namespace

int ktr_dec_cleanmode(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_typed("ktr_dec_cleanmode", TI_CLEAN, block, entry, value, size);
}

// Reads the first on/off item only. For a color vector key the text thus follows 0x2B, while
// ktr_enc_keyposition writes 0x2B and 0x2C together.
int ktr_dec_keyposition(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_typed("ktr_dec_keyposition", TI_POSITION, block, entry, value, size);
}

int ktr_dec_keyposition_an_left(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_typed("ktr_dec_keyposition_an_left", TI_LEFT, block, entry, value, size);
}

int ktr_dec_keyposition_an_right(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_typed("ktr_dec_keyposition_an_right", TI_RIGHT, block, entry, value, size);
}

// ---- chroma-key sample cursor ----------------------------------------

int ktr_enc_chr_cursor(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_chr_cursor";
    Log_Output(0, LOGMOD_KEY_TYPE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    // The cursor is one item with six value bytes, three 16-bit parts in the order x, y, z. A leaf
    // changes one part, chosen by num_arg1, but the message has to carry all three.
    CmdData *node = leaf_header_node(record, list);
    uint8_t *msg = node->data;
    int cmdid = record->cmdid;
    if (leaf_is_read_verb(cmdid)) {
        // Reads ask for the absolute position, the same form an absolute write uses.
        msg[KTR_POS_CMD2] |= KTR_ABSOLUTE;
        return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, 0);
    }
    if (cmdid == CMDID_ASSIGN) {
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, 0);
    }
    if (cmdid == CMDID_DEFAULT) {
        msg[KTR_POS_CMD2] |= KTR_ABSOLUTE;
        msg[KTR_POS_CMD1] |= KTR_WRITE;
        return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, ktr_enc_wrap_default(node));
    }
    if (!leaf_is_write_verb(cmdid))
        return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, -1);
    if (record->num_arg1 > 2) {
        Log_Output(3, LOGMOD_KEY_TYPE, "%s: illegal cursor part [%d].", name, record->num_arg1);
        return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, -1);
    }
    uint8_t six[6] = {};
    uint16_t code = 0;
    // A relative write sends the difference in its own part and zero in the other two, which
    // leaves those where they are. The absolute mark stays off.
    if (leaf_is_relative(record->value)) {
        int32_t diff = 0;
        if (!leaf_parse_relative(record->value, &diff)) {
            Log_Output(3, LOGMOD_KEY_TYPE, "%s: illegal relative value [%.64s].", name, record->value);
            return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, -1);
        }
        // A negative difference is sent as two's complement: -2 becomes 0xFFFE.
        code = static_cast<uint16_t>(diff);
    } else {
        if (leaf_value_too_long(record->value) ||
            scv_asc2para(&code, record->value, static_cast<unsigned>(leaf_row_scale(record)) & 0xFFFF) == 0) {
            Log_Output(3, LOGMOD_KEY_TYPE, "%s: could not convert [%.64s].", name, record->value);
            return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, -1);
        }
        // An absolute write would overwrite the other two parts, so the current six bytes are
        // fetched first and only one part is replaced. The absolute mark must be set before this
        // read and the write mark only after it, because the read uses the header as it stands.
        msg[KTR_POS_CMD2] |= KTR_ABSOLUTE;
        ktr_read_data6(msg + 1, six);
    }
    // High byte first: part 1 with code 0x1234 puts 0x12 in six[2] and 0x34 in six[3].
    six[record->num_arg1 * 2] = static_cast<uint8_t>(code >> 8);
    six[record->num_arg1 * 2 + 1] = static_cast<uint8_t>(code);
    leaf_append(node, six, 6);
    msg[KTR_POS_CMD1] |= KTR_WRITE;
    return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, 0);
}

namespace {

// Shared decoder of the three cursor leaves; part uses the same numbering as num_arg1 in
// ktr_enc_chr_cursor.
int dec_cursor(const char *name, int part, Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    Log_Output(0, LOGMOD_KEY_TYPE, "%s: ENTER", name);
    if (value == nullptr || size < 1 || block == nullptr)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int due = key_dec_read(block, entry, answer, &length);
    // 0 means there is nothing new to show and a negative result is an error; both are passed on,
    // with value already set to the empty string.
    if (due <= 0) {
        Log_Output(0, LOGMOD_KEY_TYPE, "%s: no need to update value.", name);
        return due;
    }
    if (length < KTR_POS_INDEX + 6) {
        Log_Output(3, LOGMOD_KEY_TYPE, "%s: answer too short [%d].", name, length);
        return -1;
    }
    // The parts are taken from the end of the answer, so the offset does not depend on what stands
    // between cmd2 and the data. The length check above keeps this from reaching into the header.
    const unsigned char *six = answer + length - 6;
    uint16_t code = static_cast<uint16_t>((six[part * 2] << 8) | six[part * 2 + 1]);
    // The z part has a fixed scale index of 3; x and y use the one of the subscription.
    key_short_text(code, part == 2 ? 3 : block->scvindex, value, size);
    Log_Output(0, LOGMOD_KEY_TYPE, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

} // namespace

int ktr_dec_chr_cursor_x(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_cursor("ktr_dec_chr_cursor_x", 0, block, entry, value, size);
}

int ktr_dec_chr_cursor_y(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_cursor("ktr_dec_chr_cursor_y", 1, block, entry, value, size);
}

int ktr_dec_chr_cursor_z(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_cursor("ktr_dec_chr_cursor_z", 2, block, entry, value, size);
}

// ---- chroma-key auto start -------------------------------------------

int ktr_enc_chr_autostart(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_chr_autostart";
    Log_Output(0, LOGMOD_KEY_TYPE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to12(cmdid))
        return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, -1);
    CmdData *node = leaf_header_node(record, list);
    if (leaf_is_write_verb(cmdid)) {
        const KtrValRow *hit = nullptr;
        // Only the exact texts "true" and "false" match, sent as 3 and 1. The loop ends at the
        // first hit or at the row with a null name.
        for (const KtrValRow *r = val_chr_autochromakey; r->name != nullptr && hit == nullptr; r++)
            if (strcmp(r->name, record->value) == 0)
                hit = r;
        if (hit == nullptr) {
            Log_Output(3, LOGMOD_KEY_TYPE, "%s: could not found [%.64s].", name, record->value);
            return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, -1);
        }
        const uint8_t code = static_cast<uint8_t>(hit->code);
        leaf_append(node, &code, 1);
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (cmdid == CMDID_ASSIGN) {
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    }
    return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, 0);
}

int ktr_dec_chr_autostart(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_chr_autostart";
    Log_Output(0, LOGMOD_KEY_TYPE, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int due = key_dec_read(block, entry, answer, &length);
    if (due <= 0) {
        Log_Output(0, LOGMOD_KEY_TYPE, "%s: no need to update value.", name);
        return due;
    }
    if (length < KTR_POS_INDEX + 1)
        return -1;
    // The state is the last byte of the answer. Only codes 3 and 1 have a text; any other one, 0
    // included, leaves value empty and returns -1.
    unsigned char code = answer[length - 1];
    for (const KtrValRow *r = val_chr_autochromakey; r->name != nullptr; r++) {
        if ((r->code & 0xFF) == code) {
            ifd_strncpy(value, r->name, static_cast<unsigned>(size));
            Log_Output(0, LOGMOD_KEY_TYPE, "%s: EXIT with value = [%s].", name, value);
            return 0;
        }
    }
    Log_Output(3, LOGMOD_KEY_TYPE, "%s: could not found [0x%02X].", name, code);
    return -1;
}

// ---- key fill --------------------------------------------------------

int ktr_enc_keyfill(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_keyfill";
    Log_Output(0, LOGMOD_KEY_TYPE, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int cmdid = record->cmdid;
    if (!leaf_is_verb_2to12(cmdid))
        return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, -1);
    CmdData *node = leaf_header_node(record, list);
    if (leaf_is_write_verb(cmdid)) {
        if (ktr_convert_byte_std(node->data + 1, record->value, KTR_TEXT2CODE, CMD_VALUE_SIZE) < 0)
            return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, -1);
        // The converter's byte has to be counted before the zero is appended, so that the zero
        // lands behind the fill code and not on top of it. A key fill write therefore has two
        // value bytes, the code and 0.
        node->length++;
        node->data[KTR_POS_COUNT]++;
        const uint8_t zero = 0;
        leaf_append(node, &zero, 1);
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (cmdid == CMDID_ASSIGN) {
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    }
    return leaf_finish(name, LOGMOD_KEY_TYPE, record, list, 0);
}
