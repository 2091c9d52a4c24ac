// Engineering Setup@Switcher@Config: the switcher's M/E configuration,
// output assignments, program and key-preview set-up with their list
// leaves, side flags, user configurations and global switches; and the
// helpers the input and output branches share with it.
#include "varnix/menutree/engsetup/menu_engsetup_swrsetup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_v02.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/tree_rows.h"
#include "varnix/menutree/swr_values.h"

// ---- shared helpers ------------------------------------------------------------------

const char *swrsetup_slot_text(const char *slot) { return slot != nullptr && slot[0] != '\0' ? slot : "--"; }

// Appends one complete set-up message to the list and returns its node, or nullptr if the
// arguments are out of range. The count byte covers everything after itself, that is the area,
// cmd1, cmd2 and the tail: two index bytes give a count of 5 and a length of 8.
CmdData *swrsetup_msg(CmdData **list, uint8_t cmd1, uint8_t cmd2, const uint8_t *tail, int n)
{
    // 250 tail bytes are the most that fit: six header bytes and 250 more fill the 256 bytes of m,
    // and the count of 253 still fits in one byte.
    if (list == nullptr || n < 0 || n > 250 || (n > 0 && tail == nullptr))
        return nullptr;
    uint8_t m[256] = {1, CLASS_SWR, static_cast<uint8_t>(3 + n), KTR_EA_SETUP, cmd1, cmd2};
    // The host byte is 1 up to here; the real host depends on the area and on cmd1, so this has to
    // come before the message is copied into the list.
    ktr_get_real_hostid(&m[KTR_POS_HOST], KTR_EA_SETUP, cmd1);
    if (n > 0)
        memcpy(m + KTR_POS_INDEX, tail, static_cast<size_t>(n));
    return cmddata_append(list, m, KTR_POS_INDEX + n);
}

// Calls fn for each message in a received block. A message is stored as a two-byte length, high
// byte first, followed by that many bytes. The callback gets it twice, once with the length bytes
// (n + 2) for the standard decoders and once without (n) for looking at the fields.
void swrsetup_walk(const Clientdmb *block, SwrSetupVisit fn, void *arg)
{
    if (block == nullptr || fn == nullptr)
        return;
    // The length in the block is not taken beyond the size of its array.
    int total = block->length < CDMB_CMD_SIZE ? block->length : CDMB_CMD_SIZE;
    int pos = 0;
    while (pos + 2 <= total) {
        int n = (block->cmd_array[pos] << 8) | block->cmd_array[pos + 1];
        // A length below 3 or one that runs past the end stops the walk, because the start of the
        // next message can no longer be found. Messages visited before that point keep their
        // effect. A callback must still check n before it reads beyond the first three bytes.
        if (n < 3 || pos + 2 + n > total)
            break;
        fn(block->cmd_array + pos, n + 2, block->cmd_array + pos + 2, n, arg);
        pos += 2 + n;
    }
}

// Closes a list decoder. The lines themselves have gone out through the line queue; value only
// tells whether there were any, with "1" for some and an empty text for none. The return value is
// 1 in both cases.
int swrsetup_list_done(const char *name, int module, char *value, int size, int sent)
{
    if (value != nullptr && size > 1)
        snprintf(value, static_cast<size_t>(size), "%s", sent > 0 ? "1" : "");
    Log_Output(0, module, "%s: EXIT (lines [%d]).", name, sent);
    return 1;
}

bool swrsetup_have_connection(const char *who, int module)
{
    if (sys_search_my_connection() != nullptr)
        return true;
    Log_Output(3, module, "%s: sys_search_my_connection error.", who);
    return false;
}

// Common start of the list decoders: value is cleared before the connection is looked up, so a
// failed lookup leaves an empty text. Two bytes are the minimum because swrsetup_list_done writes
// "1" and its terminator.
bool swrsetup_list_dec_start(const char *who, int module, char *value, int size)
{
    Log_Output(0, module, "%s: ENTER", who);
    if (value == nullptr || size < 2)
        return false;
    value[0] = '\0';
    return swrsetup_have_connection(who, module);
}

// Adds one read of area 0x11 per command and index, with the indices 0 to count - 1 running
// fastest. Two commands and a count of 3 make six reads before the hosts are applied. The index
// travels in one byte, so count must not exceed 256.
void swrsetup_index_reads(const ClientCmdData_t *r, CmdData **list, const uint8_t *cmd2s, int n, int count)
{
    for (int k = 0; k < n; k++)
        for (int i = 0; i < count; i++) {
            CmdData *mine = nullptr;
            const uint8_t ix = static_cast<uint8_t>(i);
            swrsetup_msg(&mine, 0x11, cmd2s[k], &ix, 1);
            // The hosts are applied to the new message in its private list, so messages that are
            // already in the caller's list are not processed a second time.
            ktr_update_cmddata_host(r, mine);
            es_splice(list, mine);
        }
}

// Turns the set-up target, a bit mask, into a switcher index: bit 0 gives 0 and bit 1 gives 1. If
// both bits are set (3), the first switcher wins. Without a target the result is -1, which must
// not be used as an index.
int swrsetup_target_switcher(const char *who, int module)
{
    // Starting from 0 means that a read which stores nothing is treated as no target.
    int32_t t = 0;
    sys_read_setuptarget(&t);
    if ((t & 1) != 0)
        return 0;
    if ((t & 2) != 0)
        return 1;
    printf("%s: no setup target is set.\n", who);
    Log_Output(3, module, "%s: no setup target is set.", who);
    return -1;
}

// Takes the target as the bit mask, not as the index that swrsetup_target_switcher returns. A slot
// outside the table gives an empty text, but a mask with neither bit set gives nullptr, so the
// caller has to be ready for both.
const char *swrsetup_source_name(int setuptarget, int slot)
{
    if (slot < 0 || slot >= XPT_SLOTS)
        return "";
    if ((setuptarget & 1) != 0)
        return XptSource[0][slot].name;
    if ((setuptarget & 2) != 0)
        return XptSource[1][slot].name;
    return nullptr;
}

// Index 0 is P/P and 1 to 3 are the M/E rows, the same numbering as the index byte in the
// messages. Other indices give an empty text.
const char *swrsetup_me_name(int me)
{
    static constexpr const char *names[4] = {"P/P", "M/E-1", "M/E-2", "M/E-3"};
    return me >= 0 && me < 4 ? names[me] : "";
}

namespace {

bool read_verb(int cmdid)
{
    return cmdid == CMDID_ADD || cmdid == CMDID_REMOVE || cmdid == CMDID_GET || cmdid == CMDID_READ ||
           cmdid == CMDID_INITREAD;
}
// The same verbs as read_verb without GET, so a GET on a list leaf is refused in list_enc_start.
bool list_verb(int cmdid)
{
    return cmdid == CMDID_ADD || cmdid == CMDID_REMOVE || cmdid == CMDID_READ || cmdid == CMDID_INITREAD;
}

// Adds one byte behind the message and raises both the node length and the count byte inside the
// message. The two must move together, or the message would announce a different size from the one
// it has.
void append(CmdData *node, uint8_t b)
{
    node->data[node->length] = b;
    node->length++;
    node->data[KTR_POS_COUNT]++;
}

// Index bytes of the single-item encoders.
enum IndexKind { IX_ME, IX_ME_OUT, IX_ME_BUS, IX_ME_BUS_KEY };

// Builds the message for one set-up item: header, index bytes chosen by ix, then a value byte for
// a put or set. It works in a private list and splices at the end, so a refused value leaves the
// caller's list untouched. Returns the converter's result for a write and 0 for the other accepted
// verbs.
int enc_setup_item(ClientCmdData_t *r, CmdData **list, IndexKind ix, const char *who, int module)
{
    Log_Output(0, module, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    bool put = r->cmdid == CMDID_PUT || r->cmdid == CMDID_SET;
    if (!put && r->cmdid != CMDID_ASSIGN && !read_verb(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), module, "%s: not supported command, cmdid [%d].", who, r->cmdid);
        return -1;
    }
    CmdData *mine = nullptr;
    CmdData *node = cmddata_append(&mine, nullptr, 0);
    ktr_enc_pack_ktrheader(r, node);
    // For the bus kinds num_arg1 carries two numbers, the M/E in the high byte and the bus in the
    // low one. 0x10D is therefore sent as 0x01, 0x0D, which the rows call M/E-1 PGM5. In those
    // cases the variable me holds the bus; for the other kinds it is the M/E itself.
    const uint8_t me = static_cast<uint8_t>(r->num_arg1 & 0xFF);
    const uint8_t hi = static_cast<uint8_t>(r->num_arg1 >> 8);
    switch (ix) {
    case IX_ME:
        append(node, me);
        break;
    case IX_ME_OUT:
        append(node, me);
        append(node, static_cast<uint8_t>(r->num_arg2 & 0xFF));
        break;
    case IX_ME_BUS:
        append(node, hi);
        append(node, me);
        break;
    case IX_ME_BUS_KEY:
        append(node, hi);
        append(node, me);
        append(node, static_cast<uint8_t>(r->num_arg2 & 0xFF));
        break;
    }
    int result = 0;
    if (put) {
        // The converter needs the finished header and index bytes to know the item, so it runs
        // after them. The value byte is counted in the lines below only when the conversion has
        // succeeded.
        result = ktr_convert_byte_std(node->data + 1, r->value, KTR_TEXT2CODE, CMD_VALUE_SIZE);
        if (result < 0) {
            Log_Output(3, module, "%s: illegal value [%s].", who, r->value);
            cmddata_free(&mine);
            return -1;
        }
        node->length++;
        node->data[KTR_POS_COUNT]++;
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (r->cmdid == CMDID_ASSIGN) {
        // An assign goes out as a write without a value byte, so length and count stay as they
        // are.
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    }
    ktr_update_cmddata_host(r, mine);
    es_splice(list, mine);
    ktr_log_cmddata(who, *list);
    Log_Output(0, module, "%s: EXIT", who);
    return result;
}

} // namespace

// ---- single items ---------------------------------------------------------------------

int ktr_enc_setup_meconfig(ClientCmdData_t *r, CmdData **list)
{
    return enc_setup_item(r, list, IX_ME, "ktr_enc_setup_meconfig", MOD_MECONFIG);
}
int ktr_enc_setup_meoutputassign(ClientCmdData_t *r, CmdData **list)
{
    return enc_setup_item(r, list, IX_ME_OUT, "ktr_enc_setup_meoutputassign", MOD_MEOUTASSIGN);
}
int ktr_enc_setup_bkgdbusassign(ClientCmdData_t *r, CmdData **list)
{
    return enc_setup_item(r, list, IX_ME_BUS, "ktr_enc_setup_bkgdbusassign", MOD_BKGDBUS);
}
int ktr_enc_setup_keypvwmode(ClientCmdData_t *r, CmdData **list)
{
    return enc_setup_item(r, list, IX_ME_BUS, "ktr_enc_setup_keypvwmode", MOD_KPVWMODE);
}
int ktr_enc_setup_pgm_keysetup(ClientCmdData_t *r, CmdData **list)
{
    return enc_setup_item(r, list, IX_ME_BUS_KEY, "ktr_enc_setup_pgm_keysetup", MOD_KEYSETUP);
}
// This item has no special index layout, so the standard encoder with num_arg1 and num_arg2 as
// index bytes is enough.
int ktr_enc_setup_dskbussigassign(ClientCmdData_t *r, CmdData **list) { return ktr_enc_byte_std_with_numarg12(r, list); }

namespace {
// The byte decoders of the set-up items clear the value first.
int dec_cleared_byte(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    // If the standard decoder returns without writing a text, the caller finds an empty value and
    // not what was in the buffer before.
    if (value != nullptr && size > 0)
        value[0] = '\0';
    return ktr_dec_byte_std(block, entry, value, size);
}
} // namespace

int ktr_dec_setup_bkgdbusassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_cleared_byte(block, entry, value, size);
}
int ktr_dec_setup_keypvwmode(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_cleared_byte(block, entry, value, size);
}
int ktr_dec_setup_pgm_keysetup(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_cleared_byte(block, entry, value, size);
}
int ktr_dec_setup_dskbussigassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_cleared_byte(block, entry, value, size);
}

// ---- list leaves ------------------------------------------------------------------------

namespace {

// Appends the reads [0x12][cmd2][index bytes] of one list, each fanned out.
void list_read(const ClientCmdData_t *r, CmdData **list, uint8_t cmd2, const uint8_t *ix, int n)
{
    CmdData *mine = nullptr;
    swrsetup_msg(&mine, 0x12, cmd2, ix, n);
    ktr_update_cmddata_host(r, mine);
    es_splice(list, mine);
}

// Common start of the list encoders. It adds nothing to the list, so on false the caller can
// simply return -1. The connection is tested before the verb, so without a connection an
// unsupported verb is not logged.
bool list_enc_start(const ClientCmdData_t *r, CmdData **list, const char *who, int module)
{
    Log_Output(0, module, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return false;
    if (!swrsetup_have_connection(who, module))
        return false;
    if (!list_verb(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), module, "%s: not supported command, cmdid [%d].", who, r->cmdid);
        return false;
    }
    return true;
}

// A byte item of a list into slot; true when it changed (or tally mode).
bool fill(const uint8_t *framed, int length, ClientReqDataQueue_t *entry, char *slot)
{
    // The slot is emptied first so that a value which is not due is printed as "--" by
    // swrsetup_slot_text.
    slot[0] = '\0';
    return ktr_dec_byte_std_setup(length, framed, slot, entry, SWRSETUP_SLOT) == 0;
}

// Tells whether a message belongs to the 0x12 group and has the wanted number of index bytes. The
// length is tested first, which makes the following accesses valid. The mask drops the write bit,
// so 0x12 and 0x92 both match.
bool list_msg(const uint8_t *m, int n, int indices)
{
    return n >= KTR_POS_INDEX + indices && m[KTR_POS_CLASS] == CLASS_SWR && (m[KTR_POS_CMD1] & 0x7F) == 0x12;
}

// What the walk carries from message to message. marked has one bit per M/E, so 0x05 stands for
// P/P and M/E-2.
struct MeOutSlots {
    ClientReqDataQueue_t *entry;
    char (*slots)[6][SWRSETUP_SLOT];
    int marked;
};
// Sorts one message into the slot of its M/E and output. Messages of other items are passed over,
// and indices beyond the 4 by 6 table are dropped before they are used to address it.
void fill_meout(const uint8_t *framed, int length, const uint8_t *m, int n, void *arg)
{
    auto *s = static_cast<MeOutSlots *>(arg);
    if (!list_msg(m, n, 2) || m[KTR_POS_CMD2] != 0x0B)
        return;
    int me = m[KTR_POS_INDEX];
    int out = m[KTR_POS_INDEX + 1];
    if (me > 3 || out > 5)
        return;
    if (fill(framed, length, s->entry, s->slots[me][out]))
        s->marked |= 1 << me;
}

} // namespace

// Adds the 24 reads behind the output list, six outputs for each of the four M/E rows. It is
// separate from the list encoder, so it checks its arguments itself and writes no log.
int swrsetup_meoutassign_reads(const ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || list == nullptr)
        return -1;
    for (uint8_t me = 0; me < 4; me++)
        for (uint8_t out = 0; out < 6; out++) {
            const uint8_t ix[] = {me, out};
            list_read(r, list, 0x0B, ix, 2);
        }
    return 0;
}

int swrsetup_meoutassign_slots(const Clientdmb *block, ClientReqDataQueue_t *entry,
                               char (*slots)[6][SWRSETUP_SLOT])
{
    // slots is a pointer to rows here, so the size has to be spelled out as the whole 4 by 6
    // table; sizeof slots would be just the size of a pointer.
    memset(slots, 0, sizeof(char[4][6][SWRSETUP_SLOT]));
    MeOutSlots s{entry, slots, 0};
    swrsetup_walk(block, fill_meout, &s);
    return s.marked;
}

int ktr_enc_setup_meoutputassign_list(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_setup_meoutputassign_list";
    if (!list_enc_start(r, list, who, MOD_MEOUTLIST_ENC))
        return -1;
    swrsetup_meoutassign_reads(r, list);
    Log_Output(0, MOD_MEOUTLIST_ENC, "%s: EXIT", who);
    return 0;
}

// Prints one line per M/E that has at least one changed output. The M/E name comes first, followed
// by the six outputs in order; an M/E without a change gets no line.
int ktr_dec_setup_meoutputassign_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "ktr_dec_setup_meoutputassign_list";
    if (!swrsetup_list_dec_start(who, MOD_MEOUTLIST_DEC, value, size))
        return -1;
    // Static storage keeps the table off the stack but is shared by all calls, so two decodes must
    // not overlap. swrsetup_meoutassign_slots clears it at the start, and nothing is carried over
    // from the previous block.
    static char slots[4][6][SWRSETUP_SLOT];
    int marked = swrsetup_meoutassign_slots(block, entry, slots);
    int sent = 0;
    for (int me = 0; me < 4; me++) {
        if ((marked & (1 << me)) == 0)
            continue;
        char line[512];
        snprintf(line, sizeof line, "%s,%s,%s,%s,%s,%s,%s", swrsetup_me_name(me), swrsetup_slot_text(slots[me][0]),
                 swrsetup_slot_text(slots[me][1]), swrsetup_slot_text(slots[me][2]),
                 swrsetup_slot_text(slots[me][3]), swrsetup_slot_text(slots[me][4]),
                 swrsetup_slot_text(slots[me][5]));
        sys_queue_list_line(entry, line);
        sent++;
    }
    return swrsetup_list_done(who, MOD_MEOUTLIST_DEC, value, size, sent);
}

int ktr_enc_setup_pgmconfig_list(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_setup_pgmconfig_list";
    if (!list_enc_start(r, list, who, MOD_PGMLIST_ENC))
        return -1;
    // The backgrounds of the buses 0 to 3, which the list calls PGM1 to PGM4, give 16 reads; the
    // keys below give another 64. PGM5 and PGM6 are not part of the list.
    for (uint8_t me = 0; me < 4; me++)
        for (uint8_t bus = 0; bus < 4; bus++) {
            const uint8_t ix[] = {me, bus};
            list_read(r, list, 0x0C, ix, 2);
        }
    for (uint8_t me = 0; me < 4; me++)
        for (uint8_t bus = 0; bus < 4; bus++)
            for (uint8_t key = 1; key <= 4; key++) {
                const uint8_t ix[] = {me, bus, key};
                list_read(r, list, 0x0D, ix, 3);
            }
    Log_Output(0, MOD_PGMLIST_ENC, "%s: EXIT", who);
    return 0;
}

namespace {
// Holds the texts of one whole block until the lines can be printed, since the background and the
// four keys of a line arrive in separate messages. marked is set for a bus as soon as one of its
// five values has changed.
struct PgmSlots {
    ClientReqDataQueue_t *entry;
    char bkgd[4][4][SWRSETUP_SLOT];
    char key[4][4][4][SWRSETUP_SLOT];
    bool marked[4][4];
};
void fill_pgm(const uint8_t *framed, int length, const uint8_t *m, int n, void *arg)
{
    auto *s = static_cast<PgmSlots *>(arg);
    if (!list_msg(m, n, 2))
        return;
    int me = m[KTR_POS_INDEX];
    int bus = m[KTR_POS_INDEX + 1];
    if (me > 3 || bus > 3)
        return;
    // The slot stays null for any command other than background (0x0C) and key (0x0D), and such a
    // message is ignored at the end.
    char *slot = nullptr;
    if (m[KTR_POS_CMD2] == 0x0C) {
        // list_msg has checked two index bytes only, so the key branch tests the length again
        // before it reads the third.
        slot = s->bkgd[me][bus];
    } else if (m[KTR_POS_CMD2] == 0x0D && n >= KTR_POS_INDEX + 3) {
        int key = m[KTR_POS_INDEX + 2];
        if (key < 1 || key > 4)
            return;
        slot = s->key[me][bus][key - 1];
    }
    if (slot != nullptr && fill(framed, length, s->entry, slot))
        s->marked[me][bus] = true;
}

// The same idea as PgmSlots for the key previews, with the mode as an additional column. The
// second index is the bus minus 6.
struct KpvwSlots {
    ClientReqDataQueue_t *entry;
    char mode[4][2][SWRSETUP_SLOT];
    char bkgd[4][2][SWRSETUP_SLOT];
    char key[4][2][4][SWRSETUP_SLOT];
    bool marked[4][2];
};
void fill_kpvw(const uint8_t *framed, int length, const uint8_t *m, int n, void *arg)
{
    auto *s = static_cast<KpvwSlots *>(arg);
    if (!list_msg(m, n, 2))
        return;
    int me = m[KTR_POS_INDEX];
    int bus = m[KTR_POS_INDEX + 1];
    // Only the buses 6 and 7 have a place in the table, as K-PVW1 and K-PVW2. The others, such as
    // K-PVW3 with bus 8, are passed over here.
    if (me > 3 || (bus != 6 && bus != 7))
        return;
    int k = bus - 6;
    char *slot = nullptr;
    if (m[KTR_POS_CMD2] == 0x0E) {
        slot = s->mode[me][k];
    } else if (m[KTR_POS_CMD2] == 0x0C) {
        slot = s->bkgd[me][k];
    } else if (m[KTR_POS_CMD2] == 0x0D && n >= KTR_POS_INDEX + 3) {
        int key = m[KTR_POS_INDEX + 2];
        if (key < 1 || key > 4)
            return;
        slot = s->key[me][k][key - 1];
    }
    if (slot != nullptr && fill(framed, length, s->entry, slot))
        s->marked[me][k] = true;
}
} // namespace

int ktr_dec_setup_pgmconfig_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "ktr_dec_setup_pgmconfig_list";
    if (!swrsetup_list_dec_start(who, MOD_PGMLIST_DEC, value, size))
        return -1;
    static PgmSlots s;
    // The static structure still holds the previous block, so it is cleared before entry is set
    // and the walk fills it. Doing this later would wipe the new data.
    memset(&s, 0, sizeof s);
    s.entry = entry;
    swrsetup_walk(block, fill_pgm, &s);
    static constexpr const char *bus_names[4] = {"PGM1", "PGM2", "PGM3", "PGM4"};
    // In the downstream-key mode the first row is shown under another name: M/E 0 with PGM1 is
    // printed as "DSK PGM1" and not as "P/P PGM1".
    bool dsk = is_meconfig_dskmode(0) != 0;
    int sent = 0;
    for (int me = 0; me < 4; me++)
        for (int bus = 0; bus < 4; bus++) {
            if (!s.marked[me][bus])
                continue;
            char line[160];
            snprintf(line, sizeof line, "%s %s,%s,%s,%s,%s,%s", me == 0 && dsk ? "DSK" : swrsetup_me_name(me),
                     bus_names[bus], swrsetup_slot_text(s.bkgd[me][bus]), swrsetup_slot_text(s.key[me][bus][0]),
                     swrsetup_slot_text(s.key[me][bus][1]), swrsetup_slot_text(s.key[me][bus][2]),
                     swrsetup_slot_text(s.key[me][bus][3]));
            sys_queue_list_line(entry, line);
            sent++;
        }
    return swrsetup_list_done(who, MOD_PGMLIST_DEC, value, size, sent);
}

int ktr_enc_setup_kpvwconfig_list(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_setup_kpvwconfig_list";
    if (!list_enc_start(r, list, who, MOD_KPVWLIST_ENC))
        return -1;
    // Modes (0x0E) are read first and backgrounds (0x0C) second, each for four M/E rows and two
    // buses, which makes 16 reads. The key loop below adds 32.
    for (uint8_t cmd2 : {uint8_t{0x0E}, uint8_t{0x0C}})
        for (uint8_t me = 0; me < 4; me++)
            for (uint8_t bus = 6; bus <= 7; bus++) {
                const uint8_t ix[] = {me, bus};
                list_read(r, list, cmd2, ix, 2);
            }
    for (uint8_t me = 0; me < 4; me++)
        for (uint8_t bus = 6; bus <= 7; bus++)
            for (uint8_t key = 1; key <= 4; key++) {
                const uint8_t ix[] = {me, bus, key};
                list_read(r, list, 0x0D, ix, 3);
            }
    Log_Output(0, MOD_KPVWLIST_ENC, "%s: EXIT", who);
    return 0;
}

// Works like the program list decoder: collect the block into slots, then print the marked buses.
// A line has the name, the mode, the background and the four keys. The names here do not change
// with the downstream-key mode.
int ktr_dec_setup_kpvwconfig_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "ktr_dec_setup_kpvwconfig_list";
    if (!swrsetup_list_dec_start(who, MOD_KPVWLIST_DEC, value, size))
        return -1;
    static KpvwSlots s;
    memset(&s, 0, sizeof s);
    s.entry = entry;
    swrsetup_walk(block, fill_kpvw, &s);
    static constexpr const char *bus_names[2] = {"K-PVW1", "K-PVW2"};
    int sent = 0;
    for (int me = 0; me < 4; me++)
        for (int k = 0; k < 2; k++) {
            if (!s.marked[me][k])
                continue;
            char line[192];
            snprintf(line, sizeof line, "%s %s,%s,%s,%s,%s,%s,%s", swrsetup_me_name(me), bus_names[k],
                     swrsetup_slot_text(s.mode[me][k]), swrsetup_slot_text(s.bkgd[me][k]),
                     swrsetup_slot_text(s.key[me][k][0]), swrsetup_slot_text(s.key[me][k][1]),
                     swrsetup_slot_text(s.key[me][k][2]), swrsetup_slot_text(s.key[me][k][3]));
            sys_queue_list_line(entry, line);
            sent++;
        }
    return swrsetup_list_done(who, MOD_KPVWLIST_DEC, value, size, sent);
}

// ---- side flags ---------------------------------------------------------------------------

namespace {
constexpr int ASPECT_ENTRIES = 128;
// Accepts a text only if it is a decimal number to its last character: "12" passes, "12x" and an
// empty text do not. On failure out is left alone. strtol clamps numbers that are too large, so
// the callers' range checks still reject them.
bool number_of(const char *text, long *out)
{
    if (text == nullptr || *text == '\0')
        return false;
    char *end = nullptr;
    long v = strtol(text, &end, 10);
    if (end == text || *end != '\0')
        return false;
    *out = v;
    return true;
}
} // namespace

// Writes one aspect entry or reads the whole table with one message. A write takes the text
// "entry,aspect" with an entry from 1 to 128; "5,4:3" becomes the bytes 0x00, 0x05, 1, 1, that is
// the entry in two bytes, the number of entries and the code.
int ktr_enc_sideflags_aspect(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_sideflags_aspect";
    Log_Output(0, MOD_ASPECT_ENC, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    CmdData *mine = nullptr;
    if (r->cmdid == CMDID_PUT || r->cmdid == CMDID_SET) {
        char buf[CMD_VALUE_SIZE];
        char *f[2] = {};
        long entry = 0;
        // Both fields have to be there and the entry has to be in range. No message has been built
        // at this point, so the refusal has nothing to free.
        if (sys_split_fields(r->value, buf, sizeof buf, f, 2) != 2 || !number_of(f[0], &entry) || entry < 1 ||
            entry > ASPECT_ENTRIES) {
            Log_Output(3, MOD_ASPECT_ENC, "%s: illegal value [%s].", who, r->value);
            return -1;
        }
        const uint8_t tail[] = {static_cast<uint8_t>(entry >> 8), static_cast<uint8_t>(entry & 0xFF), 1,
                                static_cast<uint8_t>(strcmp(f[1], "16:9") == 0 ? 0 : 1)};
        swrsetup_msg(&mine, 0x92, 0x15, tail, 4);
    } else if (read_verb(r->cmdid) || r->cmdid == CMDID_ASSIGN) {
        // Reads and assigns start at entry 1 and cover all 128 entries. The assign differs only in
        // the write bit, 0x92 in place of 0x12.
        const uint8_t tail[] = {0x00, 0x01, ASPECT_ENTRIES};
        swrsetup_msg(&mine, r->cmdid == CMDID_ASSIGN ? 0x92 : 0x12, 0x15, tail, 3);
    } else {
        Log_Output(verb_refusal_level(r->cmdid), MOD_ASPECT_ENC, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    ktr_update_cmddata_host(r, mine);
    es_splice(list, mine);
    ktr_log_cmddata(who, *list);
    Log_Output(0, MOD_ASPECT_ENC, "%s: EXIT", who);
    return 0;
}

// The block only shows that something in the table has arrived and from which host. The values
// come from the mirror, which is asked for the entries 1 to 128 one after the other, and a line is
// queued for each entry that is due.
int ktr_dec_sideflags_aspect(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "ktr_dec_sideflags_aspect";
    Log_Output(0, MOD_ASPECT_DEC, "%s: ENTER", who);
    // The first message is read for its host byte, so the block must hold the two length bytes and
    // a full header.
    if (value == nullptr || size < 2 || block == nullptr || block->length < 2 + KTR_POS_INDEX)
        return -1;
    value[0] = '\0';
    const uint8_t *first = block->cmd_array + 2;
    int sent = 0;
    for (int e = 1; e <= ASPECT_ENTRIES; e++) {
        static unsigned char query[KTR_ANSWER_SIZE];
        memset(query, 0, sizeof query);
        query[KTR_POS_HOST] = first[KTR_POS_HOST];
        ktr_get_real_refhostid(entry, &query[KTR_POS_HOST]);
        // The query is put together behind its host byte. The count of 6 covers the area, the two
        // command bytes, the entry in two bytes and the number of entries, here 1.
        const uint8_t q[] = {CLASS_SWR, 6, KTR_EA_SETUP, 0x12, 0x15, static_cast<uint8_t>(e >> 8),
                             static_cast<uint8_t>(e & 0xFF), 1};
        memcpy(query + 1, q, sizeof q);
        static unsigned char answer[KTR_ANSWER_SIZE];
        // The mirror lookup writes its answer into the buffer it is given. It gets a copy, because
        // the unchanged query is needed again after the line has been queued.
        memcpy(answer, query, sizeof answer);
        int flags = ktr_bridgefunc_bufaccess(RD_DATA, answer);
        if (flags < 0)
            continue;
        if ((flags & MIF_NEEDSEND) == 0 && !TallyMode)
            continue;
        char line[32];
        // The entry and the number of entries take up three bytes of the answer, so the aspect
        // code is the fourth byte from the index position.
        snprintf(line, sizeof line, "%d,%s", e, answer[KTR_POS_INDEX + 3] != 0 ? "4:3" : "16:9");
        sys_queue_list_line(entry, line);
        // The send count is settled only for entries whose line was queued; the skipped ones never
        // reach this call.
        ktr_bridgefunc_bufaccess(SUB_SENDCOUNT, query);
        sent++;
    }
    return swrsetup_list_done(who, MOD_ASPECT_DEC, value, size, sent);
}

// Starts with the plain read message for an M/E and a side and then turns it into what the verb
// needs. Because the message exists before the verb is known, each refusal has to free it.
int ktr_enc_sideflags_width(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_sideflags_width";
    Log_Output(0, MOD_WIDTH, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    const uint8_t ix[] = {static_cast<uint8_t>(r->num_arg1 & 0xFF), static_cast<uint8_t>(r->num_arg2 & 0xFF)};
    CmdData *mine = nullptr;
    CmdData *node = swrsetup_msg(&mine, 0x12, 0x16, ix, 2);
    if (node == nullptr)
        return -1;
    int result = 0;
    if (r->cmdid == CMDID_PUT || r->cmdid == CMDID_SET) {
        // The converter places a two-byte value behind the index bytes. Length and count are
        // raised by 2 afterwards, and only if the text was accepted.
        result = ktr_convert_short_std(node->data + 1, r->value, KTR_TEXT2CODE, 0x12, CMD_VALUE_SIZE);
        if (result < 0) {
            Log_Output(3, MOD_WIDTH, "%s: illegal value [%s].", who, r->value);
            cmddata_free(&mine);
            return -1;
        }
        node->length = static_cast<uint16_t>(node->length + 2);
        node->data[KTR_POS_COUNT] = static_cast<uint8_t>(node->data[KTR_POS_COUNT] + 2);
        // The absolute flag is set only for a result of 0. A positive result is sent without the
        // flag and is also returned to the caller.
        if (result == 0)
            node->data[KTR_POS_CMD2] |= KTR_ABSOLUTE;
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (r->cmdid == CMDID_ASSIGN) {
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (read_verb(r->cmdid)) {
        node->data[KTR_POS_CMD2] |= KTR_ABSOLUTE;
    } else if (r->cmdid == CMDID_DEFAULT) {
        // The write and absolute bits are set before the node is wrapped, as the wrapping works on
        // the finished message.
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
        node->data[KTR_POS_CMD2] |= KTR_ABSOLUTE;
        ktr_enc_wrap_default(node);
    } else {
        Log_Output(verb_refusal_level(r->cmdid), MOD_WIDTH, "%s: not supported command, cmdid [%d].", who, r->cmdid);
        cmddata_free(&mine);
        return -1;
    }
    ktr_update_cmddata_host(r, mine);
    es_splice(list, mine);
    ktr_log_cmddata(who, *list);
    Log_Output(0, MOD_WIDTH, "%s: EXIT", who);
    return result;
}

// ---- user configurations ------------------------------------------------------------------

namespace {
// val_userconfig: "0", "106", "107", "46".."103", "110".."117", "104", "105".
bool userconfig_has(long v) { return v == 0 || (v >= 46 && v <= 107) || (v >= 110 && v <= 117); }
constexpr int USERCONFIG_MAX = 250;
} // namespace

// A write takes a comma-separated list of numbers and sends the configuration number followed by
// one byte per item. For num_arg1 5 the text "46,0" gives the tail 0x05, 0x2E, 0x00. An unknown
// number refuses the whole list before a message is built.
int ktr_enc_setup_userconfig(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_setup_userconfig";
    Log_Output(0, MOD_USERCONFIG_ENC, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    const uint8_t n = static_cast<uint8_t>(r->num_arg1 & 0xFF);
    CmdData *mine = nullptr;
    if (r->cmdid == CMDID_PUT || r->cmdid == CMDID_SET) {
        uint8_t tail[1 + USERCONFIG_MAX] = {n};
        int count = 0;
        char buf[CMD_VALUE_SIZE];
        // strtok_r cuts up the text it works on, so it gets a copy; r->value is still needed whole
        // for the log lines. It also skips empty items, so "46,,47" counts as two.
        snprintf(buf, sizeof buf, "%s", r->value);
        char *save = nullptr;
        for (char *item = strtok_r(buf, ",", &save); item != nullptr; item = strtok_r(nullptr, ",", &save)) {
            long v = -1;
            if (!number_of(item, &v) || !userconfig_has(v)) {
                Log_Output(0, MOD_USERCONFIG_ENC, "%s: could not found [%s].", who, item);
                return -1;
            }
            if (count >= USERCONFIG_MAX) {
                Log_Output(3, MOD_USERCONFIG_ENC, "%s: too many items [%s].", who, r->value);
                return -1;
            }
            // userconfig_has allows nothing above 117, so the value fits in a byte.
            tail[1 + count++] = static_cast<uint8_t>(v);
        }
        // An empty text, or one made of commas alone, ends up here: the loop finds no item and
        // there is nothing to write.
        if (count == 0) {
            Log_Output(3, MOD_USERCONFIG_ENC, "%s: illegal value [%s].", who, r->value);
            return -1;
        }
        swrsetup_msg(&mine, 0x91, 0x60, tail, 1 + count);
    } else if (r->cmdid == CMDID_ASSIGN) {
        swrsetup_msg(&mine, 0x91, 0x60, &n, 1);
    } else if (read_verb(r->cmdid)) {
        swrsetup_msg(&mine, 0x11, 0x60, &n, 1);
    } else {
        Log_Output(verb_refusal_level(r->cmdid), MOD_USERCONFIG_ENC, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    ktr_update_cmddata_host(r, mine);
    es_splice(list, mine);
    ktr_log_cmddata(who, *list);
    Log_Output(0, MOD_USERCONFIG_ENC, "%s: EXIT", who);
    return 0;
}

// Turns the stored byte list back into the comma-separated text that the encoder accepts. If no
// update is due it returns 0 with an empty value.
int ktr_dec_setup_userconfig(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "ktr_dec_setup_userconfig";
    Log_Output(0, MOD_USERCONFIG_DEC, "%s: ENTER", who);
    if (value == nullptr || size < 2)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    int flags = ktr_dec_read_subscribed(block, entry, answer, nullptr);
    if (flags < 0)
        return -1;
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode)
        return 0;
    // [host][3][count][0x20][0x11][0x60][n][values]: count - 4 values.
    int values = answer[KTR_POS_COUNT] - 4;
    // A count that is too small or points past the buffer is treated as an empty list, which keeps
    // the loop inside answer.
    if (values < 0 || KTR_POS_INDEX + 1 + values > KTR_ANSWER_SIZE)
        values = 0;
    int at = 0;
    for (int i = 0; i < values; i++) {
        uint8_t b = answer[KTR_POS_INDEX + 1 + i];
        // A byte that the encoder would not accept makes the whole answer unusable. The text built
        // so far is dropped, so that no partial list is shown.
        if (!userconfig_has(b)) {
            Log_Output(0, MOD_USERCONFIG_DEC, "%s: could not found [0x%02X].", who, b);
            value[0] = '\0';
            return -1;
        }
        int w = snprintf(value + at, static_cast<size_t>(size - at), i == 0 ? "%d" : ",%d", b);
        if (w < 0 || at + w >= size)
            break;
        at += w;
    }
    Log_Output(0, MOD_USERCONFIG_DEC, "%s: EXIT with value = [%s].", who, value);
    return 0;
}

// ---- the rows ------------------------------------------------------------------------------

namespace {

using swrsetup_row::arg1;
// num_arg2 carries the second index, such as the output, the key or the side; num_arg1 usually
// comes from the node above or holds the M/E.
constexpr uint32_t arg2(uint32_t n) { return commondata(CD_NUMARG2, n); }
constexpr CmdString_t byte0(const char *name, uint16_t cmd1, uint16_t cmd2, uint16_t init = KTR_INIT)
{
    return ktr_row_byte(name, 0, cmd1, cmd2, init);
}
// mebus is the packed num_arg1 that enc_setup_item takes apart: 0x20E is M/E-2 with bus 0x0E, the
// PGM6 row. P/P and DSK rows have the same numbers because both stand for M/E 0.
constexpr CmdString_t bkgd(const char *name, uint32_t mebus)
{
    return ktr_row_leaf(name, arg1(mebus), 0x12, 0x0C, ktr_enc_setup_bkgdbusassign, ktr_dec_setup_bkgdbusassign, -1,
        KTR_INIT);
}
// The row supplies the M/E and the bus only. The key number, 1 to 4, is num_arg2 of the Key node
// above it.
constexpr CmdString_t keysetup(const char *name, uint32_t mebus)
{
    return ktr_row_leaf(name, arg1(mebus), 0x12, 0x0D, ktr_enc_setup_pgm_keysetup, ktr_dec_setup_pgm_keysetup, -1,
        KTR_INIT);
}
// Uses the same packed M/E and bus as the background rows, under command 0x0E.
constexpr CmdString_t kpvwmode(const char *name, uint32_t mebus)
{
    return ktr_row_leaf(name, arg1(mebus), 0x12, 0x0E, ktr_enc_setup_keypvwmode, ktr_dec_setup_keypvwmode, -1,
        KTR_INIT);
}

constexpr CmdString_t EngSetupSystemPhase_tbl[] = {
    ktr_row_short("Phase", 0, 0x11, 0x84, 0x10), KTR_ROW_END};

// The configurations are numbered from 5: User1 is sent as 5 and User8 as 12. KTR_ROW_END is
// passed along as the closing row of the generated table.
constexpr auto EngSetupUserConfig_rows = swrsetup_rows<8>(KTR_ROW_END, [](size_t i) {
    constexpr const char *names[8] = {"User1", "User2", "User3", "User4", "User5", "User6", "User7", "User8"};
    return ktr_row_leaf(names[i], arg1(5 + i), 0x11, 0x60, ktr_enc_setup_userconfig, ktr_dec_setup_userconfig, -1,
        KTR_INIT);
});

// Effects processor channels 1-8 of an M/E (num_arg2 0-7), the M/E in the
// place of cmd2.
constexpr auto EngSetupVqeConfigMe_rows = swrsetup_rows<8>(KTR_ROW_END, [](size_t i) {
    // The label counts from 1 and the argument from 0, so channel 1 has num_arg2 0 and channel 8
    // has 7.
    return ktr_row_leaf(SWRSETUP_NUM[i + 1], arg2(i), 0x53, 0, ktr_enc_byte_no_cmd2_with_numarg12, ktr_dec_byte_std,
        -1, KTR_INIT);
});
constexpr CmdString_t EngSetupVqeConfig_tbl[] = {
    ktr_row_node("M/E-1", arg1(1), EngSetupVqeConfigMe_rows.data(), KTR_DESCEND),
    ktr_row_node("M/E-2", arg1(2), EngSetupVqeConfigMe_rows.data(), KTR_DESCEND),
    ktr_row_node("M/E-3", arg1(3), EngSetupVqeConfigMe_rows.data(), KTR_DESCEND),
    ktr_row_node("P/P", arg1(0), EngSetupVqeConfigMe_rows.data(), KTR_DESCEND),
    KTR_ROW_END,
};

constexpr CmdString_t meconfig(const char *name, uint32_t me)
{
    return ktr_row_leaf(name, arg1(me), 0x12, 0x0A, ktr_enc_setup_meconfig, ktr_dec_byte_std, -1, KTR_INIT);
}
// "PGM/PST" and "P/P" are two names for the same item, M/E 0, and both are kept as valid paths.
constexpr CmdString_t EngSetupMeConfig_tbl[] = {
    meconfig("M/E-1", 1), meconfig("M/E-2", 2), meconfig("M/E-3", 3), meconfig("PGM/PST", 0), meconfig("P/P", 0),
    KTR_ROW_END,
};

// One set of six output rows serves all M/E nodes below. The node gives num_arg1 and the row
// num_arg2, so M/E-2 with Out3 is sent as 0x02, 0x02.
constexpr auto EngSetupMeOutputOut_rows = swrsetup_rows<6>(KTR_ROW_END, [](size_t i) {
    constexpr const char *names[6] = {"Out1", "Out2", "Out3", "Out4", "Out5", "Out6"};
    return ktr_row_leaf(names[i], arg2(i), 0x12, 0x0B, ktr_enc_setup_meoutputassign, ktr_dec_byte_std, -1, KTR_INIT);
});
constexpr CmdString_t EngSetupMeOutputAssign_tbl[] = {
    ktr_row_node("M/E-1", arg1(1), EngSetupMeOutputOut_rows.data(), KTR_DESCEND),
    ktr_row_node("M/E-2", arg1(2), EngSetupMeOutputOut_rows.data(), KTR_DESCEND),
    ktr_row_node("M/E-3", arg1(3), EngSetupMeOutputOut_rows.data(), KTR_DESCEND),
    ktr_row_node("PGM/PST", arg1(0), EngSetupMeOutputOut_rows.data(), KTR_DESCEND),
    ktr_row_node("P/P", arg1(0), EngSetupMeOutputOut_rows.data(), KTR_DESCEND),
    ktr_row_leaf("List", 0, 0x12, 0x0B, ktr_enc_setup_meoutputassign_list, ktr_dec_setup_meoutputassign_list, -1,
        KTR_INIT),
    KTR_ROW_END,
};

// PGM Config@Bkgd@Bkgd1-4@Bkgd1-4: the downstream-key bus signals.
constexpr auto EngSetupPgmBkgdDsk_rows = swrsetup_rows<4>(KTR_ROW_END, [](size_t i) {
    constexpr const char *names[4] = {"Bkgd1", "Bkgd2", "Bkgd3", "Bkgd4"};
    return ktr_row_leaf(names[i], arg2(i), 0x12, 0x0F, ktr_enc_setup_dskbussigassign, ktr_dec_setup_dskbussigassign,
        -1, KTR_INIT);
});
constexpr const CmdString_t *EngSetupPgmBkgdDsk_tbl = EngSetupPgmBkgdDsk_rows.data();

// clang-format off
constexpr CmdString_t EngSetupPgmBkgd_tbl[] = {
    bkgd("M/E-1 PGM1", 0x100),
    bkgd("M/E-1 PGM2", 0x101),
    bkgd("M/E-1 PGM3", 0x102),
    bkgd("M/E-1 PGM4", 0x103),
    bkgd("M/E-1 PGM5", 0x10D),
    bkgd("M/E-1 PGM6", 0x10E),
    bkgd("M/E-2 PGM1", 0x200),
    bkgd("M/E-2 PGM2", 0x201),
    bkgd("M/E-2 PGM3", 0x202),
    bkgd("M/E-2 PGM4", 0x203),
    bkgd("M/E-2 PGM5", 0x20D),
    bkgd("M/E-2 PGM6", 0x20E),
    bkgd("M/E-3 PGM1", 0x300),
    bkgd("M/E-3 PGM2", 0x301),
    bkgd("M/E-3 PGM3", 0x302),
    bkgd("M/E-3 PGM4", 0x303),
    bkgd("M/E-3 PGM5", 0x30D),
    bkgd("M/E-3 PGM6", 0x30E),
    bkgd("P/P PGM1", 0x0),
    bkgd("P/P PGM2", 0x1),
    bkgd("P/P PGM3", 0x2),
    bkgd("P/P PGM4", 0x3),
    bkgd("P/P-3 PGM5", 0xD),
    bkgd("P/P-3 PGM6", 0xE),
    bkgd("DSK PGM1", 0x0),
    bkgd("DSK PGM2", 0x1),
    bkgd("DSK PGM3", 0x2),
    bkgd("DSK PGM4", 0x3),
    bkgd("DSK PGM5", 0xD),
    bkgd("DSK PGM6", 0xE),
    bkgd("M/E-1 K-PVW1", 0x106),
    bkgd("M/E-1 K-PVW2", 0x107),
    bkgd("M/E-1 K-PVW3", 0x108),
    bkgd("M/E-2 K-PVW1", 0x206),
    bkgd("M/E-2 K-PVW2", 0x207),
    bkgd("M/E-2 K-PVW3", 0x208),
    bkgd("M/E-3 K-PVW1", 0x306),
    bkgd("M/E-3 K-PVW2", 0x307),
    bkgd("M/E-3 K-PVW3", 0x308),
    bkgd("P/P K-PVW1", 0x6),
    bkgd("P/P K-PVW2", 0x7),
    bkgd("P/P K-PVW3", 0x8),
    bkgd("DSK K-PVW1", 0x6),
    bkgd("DSK K-PVW2", 0x7),
    bkgd("DSK K-PVW3", 0x8),
    ktr_row_node("Bkgd1", arg1(0), EngSetupPgmBkgdDsk_tbl, KTR_DESCEND),
    ktr_row_node("Bkgd2", arg1(0), EngSetupPgmBkgdDsk_tbl, KTR_DESCEND),
    ktr_row_node("Bkgd3", arg1(0), EngSetupPgmBkgdDsk_tbl, KTR_DESCEND),
    ktr_row_node("Bkgd4", arg1(0), EngSetupPgmBkgdDsk_tbl, KTR_DESCEND),
    KTR_ROW_END,
};
// The table is hung under each of the four Key nodes, so a row added here appears for Key1 to Key4
// at once, and in both the program and the key-preview menus.
constexpr CmdString_t EngSetupPgmKeyOutput_tbl[] = {
    keysetup("M/E-1 PGM1", 0x100),
    keysetup("M/E-1 PGM2", 0x101),
    keysetup("M/E-1 PGM3", 0x102),
    keysetup("M/E-1 PGM4", 0x103),
    keysetup("M/E-1 PGM5", 0x10D),
    keysetup("M/E-1 PGM6", 0x10E),
    keysetup("M/E-2 PGM1", 0x200),
    keysetup("M/E-2 PGM2", 0x201),
    keysetup("M/E-2 PGM3", 0x202),
    keysetup("M/E-2 PGM4", 0x203),
    keysetup("M/E-2 PGM5", 0x20D),
    keysetup("M/E-2 PGM6", 0x20E),
    keysetup("M/E-3 PGM1", 0x300),
    keysetup("M/E-3 PGM2", 0x301),
    keysetup("M/E-3 PGM3", 0x302),
    keysetup("M/E-3 PGM4", 0x303),
    keysetup("M/E-3 PGM5", 0x30D),
    keysetup("M/E-3 PGM6", 0x30E),
    keysetup("P/P PGM1", 0x0),
    keysetup("P/P PGM2", 0x1),
    keysetup("P/P PGM3", 0x2),
    keysetup("P/P PGM4", 0x3),
    keysetup("P/P PGM5", 0xD),
    keysetup("P/P PGM6", 0xE),
    keysetup("DSK PGM1", 0x0),
    keysetup("DSK PGM2", 0x1),
    keysetup("DSK PGM3", 0x2),
    keysetup("DSK PGM4", 0x3),
    keysetup("DSK PGM5", 0xD),
    keysetup("DSK PGM6", 0xE),
    keysetup("M/E-1 K-PVW1", 0x106),
    keysetup("M/E-1 K-PVW2", 0x107),
    keysetup("M/E-1 K-PVW3", 0x108),
    keysetup("M/E-2 K-PVW1", 0x206),
    keysetup("M/E-2 K-PVW2", 0x207),
    keysetup("M/E-2 K-PVW3", 0x208),
    keysetup("M/E-3 K-PVW1", 0x306),
    keysetup("M/E-3 K-PVW2", 0x307),
    keysetup("M/E-3 K-PVW3", 0x308),
    keysetup("P/P K-PVW1", 0x6),
    keysetup("P/P K-PVW2", 0x7),
    keysetup("P/P-3 K-PVW3", 0x8),
    keysetup("DSK K-PVW1", 0x6),
    keysetup("DSK K-PVW2", 0x7),
    keysetup("DSK K-PVW3", 0x8),
    KTR_ROW_END,
};
// Lists the buses 6 to 8 only, the key previews; the program buses have no mode row.
constexpr CmdString_t EngSetupKpvwMode_tbl[] = {
    kpvwmode("M/E-1 K-PVW1", 0x106),
    kpvwmode("M/E-1 K-PVW2", 0x107),
    kpvwmode("M/E-1 K-PVW3", 0x108),
    kpvwmode("M/E-2 K-PVW1", 0x206),
    kpvwmode("M/E-2 K-PVW2", 0x207),
    kpvwmode("M/E-2 K-PVW3", 0x208),
    kpvwmode("M/E-3 K-PVW1", 0x306),
    kpvwmode("M/E-3 K-PVW2", 0x307),
    kpvwmode("M/E-3 K-PVW3", 0x308),
    kpvwmode("P/P K-PVW1", 0x6),
    kpvwmode("P/P K-PVW2", 0x7),
    kpvwmode("P/P-3 K-PVW3", 0x8),
    kpvwmode("DSK K-PVW1", 0x6),
    kpvwmode("DSK K-PVW2", 0x7),
    kpvwmode("DSK K-PVW3", 0x8),
    KTR_ROW_END,
};

// clang-format on

constexpr auto EngSetupPgmKey_rows = swrsetup_rows<4>(KTR_ROW_END, [](size_t i) {
    constexpr const char *names[4] = {"Key1", "Key2", "Key3", "Key4"};
    // The key number starts at 1 here, matching the keys 1 to 4 that the list encoders read and
    // the list decoders accept.
    return ktr_row_node(names[i], arg2(i + 1), EngSetupPgmKeyOutput_tbl, KTR_DESCEND);
});
// The List leaf has no command in its row, because its encoder builds every read with the command
// numbers written out.
constexpr CmdString_t EngSetupPgmConfig_tbl[] = {
    ktr_row_node("Bkgd", 0, EngSetupPgmBkgd_tbl, KTR_DESCEND),
    EngSetupPgmKey_rows[0], EngSetupPgmKey_rows[1], EngSetupPgmKey_rows[2], EngSetupPgmKey_rows[3],
    ktr_row_leaf("List", 0, 0, 0, ktr_enc_setup_pgmconfig_list, ktr_dec_setup_pgmconfig_list),
    KTR_ROW_END,
};
// Shares the background and key tables with the program configuration, so the same item can be
// reached by two paths. Only the Mode node and the list are its own.
constexpr CmdString_t EngSetupKpvwConfig_tbl[] = {
    ktr_row_node("Mode", 0, EngSetupKpvwMode_tbl, KTR_DESCEND),
    ktr_row_node("Bkgd", 0, EngSetupPgmBkgd_tbl, KTR_DESCEND),
    EngSetupPgmKey_rows[0], EngSetupPgmKey_rows[1], EngSetupPgmKey_rows[2], EngSetupPgmKey_rows[3],
    ktr_row_leaf("List", 0, 0, 0, ktr_enc_setup_kpvwconfig_list, ktr_dec_setup_kpvwconfig_list),
    KTR_ROW_END,
};

// Side Flags@Width: num_arg2 1 Left, 2 Right, 4 All.
constexpr CmdString_t width(const char *name, uint32_t side)
{
    // The side is in num_arg2 and the M/E comes from the node above: M/E2 with Right gives the
    // index bytes 0x02, 0x02. The sides are 1, 2 and 4, so 3 is not used.
    return ktr_row_leaf(name, arg2(side), 0x12, 0x16, ktr_enc_sideflags_width, ktr_dec_short_std, 0x12);
}
constexpr CmdString_t EngSetupWidthSide_tbl[] = {width("Left", 1), width("Right", 2), width("All", 4), KTR_ROW_END};
// The first four nodes choose an M/E and share the side rows. The last three rows give a side
// directly and set no M/E of their own.
constexpr CmdString_t EngSetupWidth_tbl[] = {
    ktr_row_node("P/P", arg1(0), EngSetupWidthSide_tbl),
    ktr_row_node("M/E1", arg1(1), EngSetupWidthSide_tbl),
    ktr_row_node("M/E2", arg1(2), EngSetupWidthSide_tbl),
    ktr_row_node("M/E3", arg1(3), EngSetupWidthSide_tbl),
    {"Left", arg2(1), 0x12, 0x16, nullptr, ktr_enc_sideflags_width, ktr_dec_short_std, 0x12, KTR_NOINIT, 0, 0},
    {"Right", arg2(2), 0x12, 0x16, nullptr, ktr_enc_sideflags_width, ktr_dec_short_std, 0x12, KTR_NOINIT, 0, 0},
    {"All", arg2(4), 0x12, 0x16, nullptr, ktr_enc_sideflags_width, ktr_dec_short_std, 0x12, KTR_NOINIT, 0, 0},
    KTR_ROW_END,
};
// Aspect is a single leaf for all 128 entries, as the entry number is part of its value; Width has
// a leaf for each side.
constexpr CmdString_t EngSetupSideFlags_tbl[] = {
    ktr_row_leaf("Aspect", 0, 0x12, 0x15, ktr_enc_sideflags_aspect, ktr_dec_sideflags_aspect, -1, KTR_INIT),
    ktr_row_node("Width", 0, EngSetupWidth_tbl),
    byte0("Auto", 0x12, 0x17),
    byte0("Auto Crop", 0x12, 0x18),
    KTR_ROW_END,
};

// 3D Config: inputs 1-80 and frame-memory outputs 1-4 (num_arg1 from 0).
constexpr CmdString_t link(const char *name, uint32_t n, uint16_t cmd2)
{
    // The three link tables differ only in cmd2, 0x01 to 0x03, with the input or output number as
    // the index byte.
    return ktr_row_leaf(name, arg1(n), 0x3F, cmd2, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std, -1, KTR_INIT);
}
// Row "1" has index 0 and row "80" has index 79. The exchange table below uses the same numbering,
// so both address an input by the same index.
constexpr auto EngSetup3DInputLink_rows =
    swrsetup_rows<80>(KTR_ROW_END, [](size_t i) { return link(SWRSETUP_NUM[i + 1], i, 0x01); });
constexpr auto EngSetup3DExchange_rows =
    swrsetup_rows<80>(KTR_ROW_END, [](size_t i) { return link(SWRSETUP_NUM[i + 1], i, 0x02); });
constexpr auto EngSetup3DFmOutput_rows =
    swrsetup_rows<4>(KTR_ROW_END, [](size_t i) { return link(SWRSETUP_NUM[i + 1], i, 0x03); });
constexpr CmdString_t EngSetup3DInput_tbl[] = {
    ktr_row_node("3D Input Link", 0, EngSetup3DInputLink_rows.data(), KTR_DESCEND),
    ktr_row_node("L/R Input Exchange", 0, EngSetup3DExchange_rows.data(), KTR_DESCEND),
    KTR_ROW_END,
};
constexpr CmdString_t EngSetup3DConfig_tbl[] = {
    ktr_row_node("Input Link", 0, EngSetup3DInput_tbl),
    ktr_row_node("FM Output Link", 0, EngSetup3DFmOutput_rows.data()),
    KTR_ROW_END,
};

} // namespace

// Top table of the branch, from which the tables above are reached by name. The names are part of
// the paths, so changing one changes the path of everything below it. KTR_ROW_END has to stay the
// last row.
const CmdString_t EngSetupV03H01_tbl[] = {
    ktr_row_node("System Phase", 0, EngSetupSystemPhase_tbl, KTR_DESCEND),
    ktr_row_node("User1-8 Config", 0, EngSetupUserConfig_rows.data(), KTR_DESCEND),
    ktr_row_node("VQE Config", 0, EngSetupVqeConfig_tbl, KTR_DESCEND),
    byte0("Logical M/E Assign", 0x11, 0x01),
    ktr_row_node("M/E Config", 0, EngSetupMeConfig_tbl, KTR_DESCEND),
    ktr_row_node("M/E Output Assign", 0, EngSetupMeOutputAssign_tbl, KTR_DESCEND),
    ktr_row_node("PGM Config", 0, EngSetupPgmConfig_tbl, KTR_DESCEND),
    ktr_row_node("K-PVW Config", 0, EngSetupKpvwConfig_tbl, KTR_DESCEND),
    byte0("Switching Timing", 0x11, 0x00),
    ktr_row_node("Side Flags", 0, EngSetupSideFlags_tbl, KTR_DESCEND),
    ktr_row_node("3D Config", 0, EngSetup3DConfig_tbl, KTR_DESCEND),
    byte0("Recall M/E Config", 0x12, 0x19),
    byte0("VQE Wipe Sub Enable", 0x12, 0x1A),
    byte0("Editor IF", 0x12, 0x1B, KTR_INIT_V6),
    byte0("MP2 Re-Entry", 0x3D, 0x01),
    KTR_ROW_END,
};
