// Engineering Setup@Switcher@Link: the switchers' internal bus link (a
// master bus drives a linked bus, optionally through one of eight link
// tables), the GPI link lists and the M/E and key links. The bus link is
// kept in two side tables per switcher that the switcher-data hook fills;
// clients read them as lists. The other leaves are single switcher items.
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"
#include "varnix/menutree/engsetup/menu_engsetup_swrsetup.h"
#include "varnix/menutree/engsetup/menu_engsetup_tally.h"

#include <cstdio>
#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/swr_std.h"
#include "varnix/menutree/tree_rows.h"

// Encoders here turn a client's command into switcher messages, and decoders turn stored state
// into the text or list lines the client reads. For the internal bus link, the hook writes the
// side tables, marks the entry's header and raises a change flag; a decoder then sees the flag,
// queues the marked entries of the target switcher and lowers their marks. The GPI, M/E and key
// links keep no state here: they send through item_leaf and read back through read_item. The row
// tables at the end bind each menu name to its encoder and decoder, and some functions serve
// several rows.
LocalItemHeader IntBusLinkMasterBus;
// Indexed by switcher, then by link counted from 0. The master and linked fields hold bus list
// numbers counted from 1, with 0 for no bus, and the table field is also counted from 1, so a
// zeroed entry reads as a cleared link.
IntLinkBusAssignEntry IntLinkBusAssign[INTLINK_SWITCHERS][INTLINK_LINKS];
// Each switcher's tables lie end to end in one flat row. Entry e of table t, both counted from 1,
// sits at (t - 1) * INTLINK_ENTRIES + (e - 1); the hook and the decoder must use the same formula.
IntLinkTableAssignEntry IntLinkTableAssign[INTLINK_SWITCHERS][INTLINK_TABLES * INTLINK_ENTRIES];
// One flag stands for the whole array. While it is 0 the decoder returns without scanning, so code
// that marks an entry for sending must raise it too or the mark goes unnoticed.
int32_t IsIntLinkBusAssignChanged = 0;
int32_t IsIntLinkTableAssignChanged = 0;

// Position matters: the name at index k is bus number k + 1 for clients, and the pair at the same
// index in val_buslink_busbank_id is its switcher address. A name added or moved here needs the
// same change there. The empty last element lies outside the loops.
const char *const val_intbuslinkmasterbussource[INTLINK_MASTER_SOURCES + 1] = {
    "M/E-1 Program", "M/E-1 Preset", "M/E-1 Key1 Fill", "M/E-1 Key1 Source as Key", "M/E-1 Key1 Source as Video",
    "M/E-1 Key2 Fill", "M/E-1 Key2 Source as Key", "M/E-1 Key2 Source as Video", "M/E-1 Key3 Fill",
    "M/E-1 Key3 Source as Key", "M/E-1 Key3 Source as Video", "M/E-1 Key4 Fill", "M/E-1 Key4 Source as Key",
    "M/E-1 Key4 Source as Video", "M/E-1 Utility 1", "M/E-1 Utility 2", "M/E-1 VQE External", "M/E-2 Program",
    "M/E-2 Preset", "M/E-2 Key1 Fill", "M/E-2 Key1 Source as Key", "M/E-2 Key1 Source as Video", "M/E-2 Key2 Fill",
    "M/E-2 Key2 Source as Key", "M/E-2 Key2 Source as Video", "M/E-2 Key3 Fill", "M/E-2 Key3 Source as Key",
    "M/E-2 Key3 Source as Video", "M/E-2 Key4 Fill", "M/E-2 Key4 Source as Key", "M/E-2 Key4 Source as Video",
    "M/E-2 Utility 1", "M/E-2 Utility 2", "M/E-2 VQE External", "M/E-3 Program", "M/E-3 Preset", "M/E-3 Key1 Fill",
    "M/E-3 Key1 Source as Key", "M/E-3 Key1 Source as Video", "M/E-3 Key2 Fill", "M/E-3 Key2 Source as Key",
    "M/E-3 Key2 Source as Video", "M/E-3 Key3 Fill", "M/E-3 Key3 Source as Key", "M/E-3 Key3 Source as Video",
    "M/E-3 Key4 Fill", "M/E-3 Key4 Source as Key", "M/E-3 Key4 Source as Video", "M/E-3 Utility 1",
    "M/E-3 Utility 2", "M/E-3 VQE External", "P/P Program", "P/P Preset", "P/P Key1 Fill", "P/P Key1 Source as Key",
    "P/P Key1 Source as Video", "P/P Key2 Fill", "P/P Key2 Source as Key", "P/P Key2 Source as Video",
    "P/P Key3 Fill", "P/P Key3 Source as Key", "P/P Key3 Source as Video", "P/P Key4 Fill",
    "P/P Key4 Source as Key", "P/P Key4 Source as Video", "P/P Utility 1", "P/P Utility 2", "P/P VQE External",
    "Frame Memory Source 1", "Frame Memory Source 2", "AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7",
    "AUX8", "AUX9", "AUX10", "AUX11", "AUX12", "AUX13", "AUX14", "AUX15", "AUX16", "AUX17", "AUX18", "AUX19",
    "AUX20", "AUX21", "AUX22", "AUX23", "AUX24", "AUX25", "AUX26", "AUX27", "AUX28", "AUX29", "AUX30", "AUX31",
    "AUX32", "AUX33", "AUX34", "AUX35", "AUX36", "AUX37", "AUX38", "AUX39", "AUX40", "AUX41", "AUX42", "AUX43",
    "AUX44", "AUX45", "AUX46", "AUX47", "AUX48", "AUX1 as Key", "AUX2 as Key", "AUX3 as Key", "AUX4 as Key",
    "AUX5 as Key", "AUX6 as Key", "AUX7 as Key", "AUX8 as Key", "AUX9 as Key", "AUX10 as Key", "AUX11 as Key",
    "AUX12 as Key", "AUX13 as Key", "AUX14 as Key", "AUX15 as Key", "AUX16 as Key", "AUX17 as Key", "AUX18 as Key",
    "AUX19 as Key", "AUX20 as Key", "AUX21 as Key", "AUX22 as Key", "AUX23 as Key", "AUX24 as Key", "AUX25 as Key",
    "AUX26 as Key", "AUX27 as Key", "AUX28 as Key", "AUX29 as Key", "AUX30 as Key", "AUX31 as Key", "AUX32 as Key",
    "AUX33 as Key", "AUX34 as Key", "AUX35 as Key", "AUX36 as Key", "AUX37 as Key", "AUX38 as Key", "AUX39 as Key",
    "AUX40 as Key", "AUX41 as Key", "AUX42 as Key", "AUX43 as Key", "AUX44 as Key", "AUX45 as Key", "AUX46 as Key",
    "AUX47 as Key", "AUX48 as Key", "MON1", "MON2", "MON3", "MON4", "MON5", "MON6", "MON7", "MON8", "MON1 as Key",
    "MON2 as Key", "MON3 as Key", "MON4 as Key", "MON5 as Key", "MON6 as Key", "MON7 as Key", "MON8 as Key",
    "VQE Utility 1", "VQE Utility 2", "CCR 1", "CCR 2", "M/E-1 Trans PGM", "M/E-2 Trans PGM", "M/E-3 Trans PGM",
    "P/P Trans PGM", "M/E-1 Sub Program", "M/E-1 Sub Preset", "M/E-2 Sub Program", "M/E-2 Sub Preset",
    "M/E-3 Sub Program", "M/E-3 Sub Preset", "P/P Sub Program", "P/P Sub Preset", "M/E-1 Sub Trans PGM",
    "M/E-2 Sub Trans PGM", "M/E-3 Sub Trans PGM", "P/P Sub Trans PGM",
    "",
};

// Pairs of {bus, bank}, parallel to the names above. Number 18, "M/E-2 Program", is index 17 and
// gives bus 0, bank 2; number 71, "AUX1", gives bus 0, bank 9. The closing {0, 0} equals the pair
// of "P/P Program", number 52, which is why searches stop before it.
const uint8_t val_buslink_busbank_id[INTLINK_MASTER_SOURCES + 1][2] = {
    {0, 1}, {1, 1}, {7, 1}, {8, 1}, {16, 1}, {13, 1}, {14, 1}, {19, 1}, {9, 1}, {10, 1}, {17, 1}, {11, 1}, {12, 1},
    {18, 1}, {15, 1}, {2, 1}, {5, 1}, {0, 2}, {1, 2}, {7, 2}, {8, 2}, {16, 2}, {13, 2}, {14, 2}, {19, 2}, {9, 2},
    {10, 2}, {17, 2}, {11, 2}, {12, 2}, {18, 2}, {15, 2}, {2, 2}, {5, 2}, {0, 3}, {1, 3}, {7, 3}, {8, 3}, {16, 3},
    {13, 3}, {14, 3}, {19, 3}, {9, 3}, {10, 3}, {17, 3}, {11, 3}, {12, 3}, {18, 3}, {15, 3}, {2, 3}, {5, 3}, {0, 0},
    {1, 0}, {7, 0}, {8, 0}, {16, 0}, {13, 0}, {14, 0}, {19, 0}, {9, 0}, {10, 0}, {17, 0}, {11, 0}, {12, 0}, {18, 0},
    {15, 0}, {2, 0}, {5, 0}, {0, 4}, {1, 4}, {0, 9}, {1, 9}, {2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}, {7, 9}, {8, 9},
    {9, 9}, {10, 9}, {11, 9}, {12, 9}, {13, 9}, {14, 9}, {15, 9}, {16, 9}, {17, 9}, {18, 9}, {19, 9}, {20, 9},
    {21, 9}, {22, 9}, {23, 9}, {24, 9}, {25, 9}, {26, 9}, {27, 9}, {28, 9}, {29, 9}, {30, 9}, {31, 9}, {32, 9},
    {33, 9}, {34, 9}, {35, 9}, {36, 9}, {37, 9}, {38, 9}, {39, 9}, {40, 9}, {41, 9}, {42, 9}, {43, 9}, {44, 9},
    {45, 9}, {46, 9}, {47, 9}, {0, 41}, {1, 41}, {2, 41}, {3, 41}, {4, 41}, {5, 41}, {6, 41}, {7, 41}, {8, 41},
    {9, 41}, {10, 41}, {11, 41}, {12, 41}, {13, 41}, {14, 41}, {15, 41}, {16, 41}, {17, 41}, {18, 41}, {19, 41},
    {20, 41}, {21, 41}, {22, 41}, {23, 41}, {24, 41}, {25, 41}, {26, 41}, {27, 41}, {28, 41}, {29, 41}, {30, 41},
    {31, 41}, {32, 41}, {33, 41}, {34, 41}, {35, 41}, {36, 41}, {37, 41}, {38, 41}, {39, 41}, {40, 41}, {41, 41},
    {42, 41}, {43, 41}, {44, 41}, {45, 41}, {46, 41}, {47, 41}, {0, 10}, {1, 10}, {2, 10}, {3, 10}, {4, 10},
    {5, 10}, {6, 10}, {7, 10}, {0, 42}, {1, 42}, {2, 42}, {3, 42}, {4, 42}, {5, 42}, {6, 42}, {7, 42}, {0, 6},
    {1, 6}, {0, 5}, {1, 5}, {32, 1}, {32, 2}, {32, 3}, {32, 0}, {0, 12}, {1, 12}, {0, 13}, {1, 13}, {0, 14},
    {1, 14}, {0, 11}, {1, 11}, {32, 12}, {32, 13}, {32, 14}, {32, 11}, {0, 0},
};

// Bit position of bus n, at index n - 1, inside the 18-byte mask: byte offset / 8, bit offset % 8
// counted from the least significant. Bus 3 has offset 39, so byte 4, bit 7. Only the first 118
// elements are given; the language sets the others to 0, which is a real bit position and not a
// marker, so users must compare n with GPILINK_MAPPED_BUSES first.
const uint8_t val_buslink_linkbusselect_bitoffset[203] = {
    32,  33,  39,  24,  29,  30,  25,  26,  27,  28,  31,  34,  37,  48,  49,  55,  40,  45,  46,  41,  42,
    43,  44,  47,  50,  53,  64,  65,  71,  56,  61,  62,  57,  58,  59,  60,  63,  66,  69,  16,  17,  23,
    8,   13,  14,  9,   10,  11,  12,  15,  18,  21,  7,   6,   79,  78,  77,  76,  75,  74,  73,  72,  87,
    86,  85,  84,  83,  82,  81,  80,  95,  94,  93,  92,  91,  90,  89,  88,  103, 102, 101, 100, 99,  98,
    97,  96,  111, 110, 109, 108, 107, 106, 105, 104, 119, 118, 117, 116, 115, 114, 113, 112, 143, 142, 141,
    140, 139, 138, 137, 136, 3,   2,   5,   4,   38,  54,  70,  22,
};

namespace {

// CMDID_ASSIGN is left out because it carries no value to parse; item_leaf handles it in a branch
// of its own.
bool is_write(int cmdid) { return cmdid == CMDID_PUT || cmdid == CMDID_SET; }
// Verbs for which item_leaf sends just the header and the list byte. The first and last subscriber
// verbs are not among them, so the single-item leaves refuse those.
bool is_read_verb(int cmdid)
{
    return cmdid == CMDID_ADD || cmdid == CMDID_REMOVE || cmdid == CMDID_GET || cmdid == CMDID_READ ||
           cmdid == CMDID_INITREAD;
}

// A decimal field; any other text reads as a value no range accepts.
unsigned num(const char *t)
{
    // An empty field is refused rather than read as 0, so "1,,2" cannot slip in a zero.
    if (t == nullptr || *t == '\0')
        return 0xFFFFFFFFu;
    unsigned long v = 0;
    for (const char *p = t; *p != '\0'; p++) {
        if (*p < '0' || *p > '9')
            return 0xFFFFFFFFu;
        // The range is tested after every digit, so a long run of digits is refused as soon as it
        // passes 32 bits instead of being read to its end.
        v = v * 10 + static_cast<unsigned long>(*p - '0');
        if (v > 0xFFFFFFFFul)
            return 0xFFFFFFFFu;
    }
    // 4294967295 gets through the loop but equals the refusal value, so callers treat it as
    // refused as well.
    return static_cast<unsigned>(v);
}

// Exactly count decimal numbers cut at runs of "," and blanks.
bool numbers(const char *value, unsigned *v, int count)
{
    char buf[CMD_VALUE_SIZE];
    // Eight slots bound count: a caller may ask for at most 8 fields, which the GPI link list
    // does.
    char *f[8];
    // Too few fields fail just as too many do; no default is filled in for a missing one.
    if (sys_split_fields(value, buf, sizeof buf, f, count) != count)
        return false;
    for (int i = 0; i < count; i++) {
        // v is written field by field, so after a false return it may hold a mix of new and old
        // values. Callers must look at the result before they trust v.
        v[i] = num(f[i]);
        if (v[i] == 0xFFFFFFFFu)
            return false;
    }
    return true;
}

// A switcher message: the row's header with count and cmd1 as given, then
// the bytes; the node, or null.
CmdData *swr_message(ClientCmdData_t *r, CmdData **list, uint8_t cmd1, uint8_t cmd2, const uint8_t *data, int n)
{
    CmdData *node = cmddata_append(list, nullptr, 0);
    // The length test comes before any data byte is stored, so a message that would overrun the
    // node's buffer is refused whole.
    if (node == nullptr || ktr_enc_pack_ktrheader(r, node) != 0 || node->length + n > CMDDATA_SIZE)
        return nullptr;
    // The header is taken to be the last six bytes packed so far, so the KTR_POS_ offsets are
    // applied from there. This has to be worked out before the data is appended, because it
    // depends on the length at this moment.
    uint8_t *m = node->data + node->length - 6;
    m[KTR_POS_CMD1] = cmd1;
    m[KTR_POS_CMD2] = cmd2;
    // The count covers three header bytes plus the data: the eight bytes of a link assignment give
    // 11.
    m[KTR_POS_COUNT] = static_cast<uint8_t>(3 + n);
    if (n > 0)
        memcpy(node->data + node->length, data, static_cast<size_t>(n));
    node->length = static_cast<uint16_t>(node->length + n);
    return node;
}

int finish(const char *who, int module, ClientCmdData_t *r, CmdData **list)
{
    // The result is held back so that the messages are logged even when handing them on failed;
    // the failure is returned after that.
    int rc = ktr_update_cmddata_host(r, *list);
    ktr_log_cmddata(who, *list);
    if (rc != 0)
        return -1;
    Log_Output(0, module, "%s: EXIT", who);
    return 0;
}

// The subscription verbs of the side-table lists; true when the verb was
// one of them.
template <class F> bool table_verb(int cmdid, F each, int32_t *changed)
{
    // These verbs concern only the local side tables, so no switcher message is built for them.
    // INITREAD is deliberately absent and falls to the default, which lets the table encoders turn
    // it into real read requests.
    switch (cmdid) {
    case CMDID_ADD:
    case CMDID_READ:
        // Marks every entry as changed so that the new reader gets the whole list, not just what
        // changes from now on.
        each(local_item_changed);
        // The headers alone are not enough: without the flag the decoder would return before
        // looking at them. The master bus list has no flag and passes null.
        if (changed != nullptr)
            *changed = 1;
        return true;
    case CMDID_REMOVE:
        return true;
    case CMDID_FIRST_SUBSCRIBER:
        each(local_item_first_subscriber);
        if (changed != nullptr)
            *changed = 1;
        return true;
    case CMDID_LAST_SUBSCRIBER:
        // The flag is left as it is, since a departing subscriber gives the decoder nothing new to
        // report.
        each(local_item_last_subscriber);
        return true;
    default:
        return false;
    }
}

void lower(LocalItemHeader *h)
{
    // The guard keeps an entry with nothing due from being taken from.
    if (h->needsend > 0)
        local_item_take(h);
}

// List number of the pair (bus, bank), 0 when none matches.
unsigned bus_number(unsigned bus, unsigned bank)
{
    // A linear search where the first match wins, returned counted from 1 so that 0 is free to
    // mean no match. Bus 0 with bank 2 is found at k = 17 and gives 18.
    for (int k = 0; k < INTLINK_MASTER_SOURCES; k++)
        if (val_buslink_busbank_id[k][0] == bus && val_buslink_busbank_id[k][1] == bank)
            return static_cast<unsigned>(k + 1);
    return 0;
}

} // namespace

void es_intlink_tables_init()
{
    // Clearing the structures whole also clears the headers, so marks for pending sends are
    // dropped together with the links. The flags go to 0 to agree with that.
    memset(&IntBusLinkMasterBus, 0, sizeof IntBusLinkMasterBus);
    memset(IntLinkBusAssign, 0, sizeof IntLinkBusAssign);
    memset(IntLinkTableAssign, 0, sizeof IntLinkTableAssign);
    IsIntLinkBusAssignChanged = 0;
    IsIntLinkTableAssignChanged = 0;
}

// ---- hook ------------------------------------------------------------------------------

int ktr_dec_buslink_intlink_tally(unsigned type, unsigned swr, unsigned a2, unsigned a3, unsigned a4, unsigned a5,
                                  unsigned a6, unsigned a7, unsigned a8)
{
    // The meaning of the arguments depends on type. For 42 they are link (from 0), set flag,
    // master bank, linked bank, master bus, linked bus and table (from 0), in the order of the
    // bytes ktr_enc_buslink_linkbusassign sends, less its constant fourth byte. For 178 they are
    // table (from 0), entry (from 1) and value, and the rest is unused.
    const char *who = "ktr_dec_buslink_intlink_tally";
    Log_Output(0, MOD_HOOK,
               "ktr_dec_buslink_intlink_tally: type = [%u], arg1 = [%u], arg2 = [%u], arg3 = [%u], arg4,= [%u], arg5 = "
               "[%u], arg6 = [%u], arg7 = [%u]",
               type, swr, a2, a3, a4, a5, a6, a7);
    // Only a type that does not belong here gives -1. A known type with bad indexes is logged and
    // answered with 0, with the tables untouched.
    if (type != 42 && type != 178)
        return -1;
    // Must come before either table is indexed, because swr is the first index of both.
    if (swr > 1) {
        Log_Output(3, MOD_HOOK, "%s: illegal switcher = [%u]", who, swr);
        return 0;
    }
    if (type == 42) {
        if (a2 >= INTLINK_LINKS) {
            Log_Output(3, MOD_HOOK, "%s: illegal link = [%u]", who, a2);
            return 0;
        }
        IntLinkBusAssignEntry &e = IntLinkBusAssign[swr][a2];
        if (a3 != 0) {
            unsigned m = bus_number(a6, a4), l = bus_number(a7, a5);
            // A pair that has no place in the bus list leaves the former number standing, while
            // the other bus and the table are still updated.
            if (m != 0)
                e.master = static_cast<uint8_t>(m);
            if (l != 0)
                e.linked = static_cast<uint8_t>(l);
            // Tables arrive counted from 0 and are kept counted from 1: an incoming 2 is stored as
            // 3.
            e.table = static_cast<uint8_t>(a8 + 1);
        } else {
            // A set flag of 0 means the link was cleared, so the bus and table arguments are
            // ignored and clients read the link back with three zeros.
            e.master = e.linked = e.table = 0;
        }
        // The mark and the flag follow the new values. They are set on every accepted message,
        // even one that repeats what the entry already holds.
        local_item_changed(&e.hdr);
        IsIntLinkBusAssignChanged = 1;
        return 0;
    }
    // The table counts from 0 but the entry from 1, so 0 is a valid table and an illegal entry.
    if (a2 >= INTLINK_TABLES || a3 < 1 || a3 > INTLINK_ENTRIES) {
        Log_Output(3, MOD_HOOK, "%s: illegal table = [%u], entry = [%u]", who, a2, a3);
        return 0;
    }
    // With a2 = 1 and a3 = 1 the index is INTLINK_ENTRIES, the first element after table 0.
    IntLinkTableAssignEntry &e = IntLinkTableAssign[swr][a2 * INTLINK_ENTRIES + (a3 - 1)];
    // The entry number is stored because the decoder prints this field and not its own loop
    // counter.
    e.entry = static_cast<uint16_t>(a3);
    e.value = static_cast<uint16_t>(a4);
    local_item_changed(&e.hdr);
    IsIntLinkTableAssignChanged = 1;
    return 0;
}

// ---- Internal Bus Link -------------------------------------------------------------------

int ktr_enc_buslink_masterbuslist(ClientCmdData_t *r, CmdData **)
{
    const char *who = "ktr_enc_buslink_masterbuslist";
    Log_Output(0, MOD_MASTERLIST_ENC, "%s: ENTER", who);
    if (r == nullptr)
        return -1;
    // The list is fixed text, so subscribing just marks its one header. All other verbs, writes
    // and INITREAD included, are refused because the switcher has no part in it.
    if (!table_verb(r->cmdid, [](void (*f)(LocalItemHeader *)) { f(&IntBusLinkMasterBus); }, nullptr))
        return -1;
    Log_Output(0, MOD_MASTERLIST_ENC, "%s: EXIT", who);
    return 0;
}

int ktr_dec_buslink_masterbuslist(Clientdmb *, ClientReqDataQueue_t *entry, char *, int)
{
    // With nothing due this returns -1, unlike the two table decoders, which return 1 when their
    // flag is down.
    if (IntBusLinkMasterBus.needsend <= 0)
        return -1;
    char text[64];
    for (int n = 1; n <= INTLINK_MASTER_SOURCES; n++) {
        // Lines read "1,M/E-1 Program": the number is the one clients give back as master or
        // linked bus in "Link Bus Assign".
        snprintf(text, sizeof text, "%d,%s", n, val_intbuslinkmasterbussource[n - 1]);
        sys_queue_list_line(entry, text);
    }
    // Lowered once the full list is queued; otherwise the list would count as still due at the
    // next call.
    lower(&IntBusLinkMasterBus);
    return 1;
}

namespace {
// Walks the entries of all switchers, so a subscription marks each of them, although the decoder
// reports only the target switcher's.
void each_bus(void (*f)(LocalItemHeader *))
{
    for (auto &s : IntLinkBusAssign)
        for (auto &e : s)
            f(&e.hdr);
}
void each_table(void (*f)(LocalItemHeader *))
{
    for (auto &s : IntLinkTableAssign)
        for (auto &e : s)
            f(&e.hdr);
}
} // namespace

int ktr_enc_buslink_linkbusassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_buslink_linkbusassign";
    Log_Output(0, MOD_BUSASSIGN_ENC, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    // Tried first, so subscriptions are settled from the side table. Only INITREAD and the write
    // verbs go on to build messages.
    if (table_verb(r->cmdid, each_bus, &IsIntLinkBusAssignChanged))
        return 0;
    if (r->cmdid == CMDID_INITREAD) {
        // One read request per link, each carrying the link number counted from 0 as its only data
        // byte.
        for (int i = 0; i < INTLINK_LINKS; i++) {
            uint8_t b = static_cast<uint8_t>(i);
            if (swr_message(r, list, 0x11, 0x2A, &b, 1) == nullptr)
                return -1;
        }
        return finish(who, MOD_BUSASSIGN_ENC, r, list);
    }
    if (!is_write(r->cmdid))
        return -1;
    unsigned v[4];
    // The value is "link,master,linked,table". The link must be at least 1, while the other three
    // may be 0 for none.
    if (!numbers(r->value, v, 4) || v[0] < 1 || v[0] > INTLINK_LINKS || v[1] > INTLINK_MASTER_SOURCES ||
        v[2] > INTLINK_MASTER_SOURCES || v[3] > INTLINK_TABLES) {
        Log_Output(3, MOD_BUSASSIGN_ENC, "%s: illegal parameter.", who);
        return -1;
    }
    unsigned master = v[1], linked = v[2], t = v[3];
    // Number 0 has no row in the pair table, and master - 1 would index before its start, so the
    // choice has to be made before the lookup.
    uint8_t mbus = master != 0 ? val_buslink_busbank_id[master - 1][0] : 0;
    uint8_t mbank = master != 0 ? val_buslink_busbank_id[master - 1][1] : 0;
    uint8_t lbus = linked != 0 ? val_buslink_busbank_id[linked - 1][0] : 0;
    uint8_t lbank = linked != 0 ? val_buslink_busbank_id[linked - 1][1] : 0;
    // Order on the wire: link, set flag, master bank, constant 1, linked bank, master bus, linked
    // bus, table. "1,19,71,3" looks up {1, 2} and {0, 9} and gives 0, 1, 2, 1, 9, 1, 0, 2. Master
    // 0 makes the set flag 0, which the hook reads as a cleared link.
    uint8_t d[8] = {static_cast<uint8_t>(v[0] - 1), static_cast<uint8_t>(master != 0 ? 1 : 0), mbank, 1, lbank,
                    mbus, lbus, static_cast<uint8_t>(t != 0 ? t - 1 : 0)};
    if (swr_message(r, list, 0x91, 0x2A, d, 8) == nullptr)
        return -1;
    return finish(who, MOD_BUSASSIGN_ENC, r, list);
}

int ktr_enc_buslink_linkclear(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_buslink_linkclear";
    Log_Output(0, MOD_LINKCLEAR, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr || !is_write(r->cmdid))
        return -1;
    unsigned v[1];
    if (!numbers(r->value, v, 1) || v[0] < 1 || v[0] > INTLINK_LINKS) {
        Log_Output(3, MOD_LINKCLEAR, "%s: illegal parameter.", who);
        return -1;
    }
    // The same command as an assignment, with the set flag at 0. For link 3 the bytes are 2
    // followed by seven zeros.
    uint8_t d[8] = {static_cast<uint8_t>(v[0] - 1), 0, 0, 0, 0, 0, 0, 0};
    if (swr_message(r, list, 0x91, 0x2A, d, 8) == nullptr)
        return -1;
    return finish(who, MOD_LINKCLEAR, r, list);
}

int ktr_dec_buslink_linkbusassign(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "ktr_dec_buslink_linkbusassign";
    // The answer travels as queued list lines, so the value text is just emptied.
    if (value != nullptr && size > 0)
        value[0] = '\0';
    if (IsIntLinkBusAssignChanged == 0)
        return 1;
    int s = swrsetup_target_switcher(who, MOD_BUSASSIGN_DEC);
    // Leaving here keeps the flag raised, so the marked entries are still found once a target
    // switcher is known.
    if (s < 0)
        return -1;
    char text[64];
    for (int i = 0; i < INTLINK_LINKS; i++) {
        IntLinkBusAssignEntry &e = IntLinkBusAssign[s][i];
        if (e.hdr.needsend <= 0)
            continue;
        // A line such as "1,19,71,3" has the same four fields and the same counting from 1 as the
        // value a client writes.
        snprintf(text, sizeof text, "%u,%u,%u,%u", static_cast<unsigned>(i + 1), static_cast<unsigned>(e.master),
                 static_cast<unsigned>(e.linked), static_cast<unsigned>(e.table));
        sys_queue_list_line(entry, text);
        // Lowered only after its line is queued, and per entry, so entries that were skipped keep
        // their state.
        lower(&e.hdr);
    }
    IsIntLinkBusAssignChanged = 0;
    return 1;
}

int ktr_enc_buslink_linktableassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_buslink_linktableassign";
    Log_Output(0, MOD_TABLE_ENC, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    if (table_verb(r->cmdid, each_table, &IsIntLinkTableAssignChanged))
        return 0;
    if (r->cmdid == CMDID_INITREAD) {
        // One request for each entry of each table, INTLINK_TABLES * INTLINK_ENTRIES messages in
        // all.
        for (int t = 0; t < INTLINK_TABLES; t++)
            for (int e = 1; e <= INTLINK_ENTRIES; e++) {
                // d[0] is not data: it goes out as cmd2, which carries the table counted from 0.
                // The four bytes after it are the payload, with the entry counted from 1.
                uint8_t d[5] = {static_cast<uint8_t>(t), 0, static_cast<uint8_t>(e), 0, 1};
                if (swr_message(r, list, 0x31, d[0], d + 1, 4) == nullptr)
                    return -1;
            }
        return finish(who, MOD_TABLE_ENC, r, list);
    }
    if (!is_write(r->cmdid))
        return -1;
    unsigned v[3];
    // The entry number and the value travel as single bytes.
    if (!numbers(r->value, v, 3) || v[0] < 1 || v[0] > INTLINK_TABLES || v[1] < 1 || v[1] > INTLINK_ENTRIES ||
        v[2] > 255) {
        Log_Output(3, MOD_TABLE_ENC, "%s: illegal parameter.", who);
        return -1;
    }
    // The table travels in cmd2 here too. "2,5,7" sends cmd2 = 1 and the bytes 0, 1, 0, 5, 0, 7.
    uint8_t d[6] = {0, 1, 0, static_cast<uint8_t>(v[1]), 0, static_cast<uint8_t>(v[2])};
    if (swr_message(r, list, 0xB2, static_cast<uint8_t>(v[0] - 1), d, 6) == nullptr)
        return -1;
    return finish(who, MOD_TABLE_ENC, r, list);
}

int ktr_dec_buslink_linktableassign(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "ktr_dec_buslink_linktableassign";
    if (value != nullptr && size > 0)
        value[0] = '\0';
    if (IsIntLinkTableAssignChanged == 0)
        return 1;
    // Only this switcher's part of the array is scanned; the index below must match the one the
    // hook stores by.
    int s = swrsetup_target_switcher(who, MOD_TABLE_DEC);
    if (s < 0)
        return -1;
    char text[64];
    for (int t = 1; t <= INTLINK_TABLES; t++)
        for (int i = 1; i <= INTLINK_ENTRIES; i++) {
            IntLinkTableAssignEntry &e = IntLinkTableAssign[s][(t - 1) * INTLINK_ENTRIES + (i - 1)];
            if (e.hdr.needsend <= 0)
                continue;
            snprintf(text, sizeof text, "%u,%u,%u", static_cast<unsigned>(t), static_cast<unsigned>(e.entry),
                     static_cast<unsigned>(e.value));
            sys_queue_list_line(entry, text);
            lower(&e.hdr);
        }
    IsIntLinkTableAssignChanged = 0;
    return 1;
}

// ---- GPI Link, M/E Link, Key Link -----------------------------------------------------

namespace {

// The single-item leaves: header with cmd2 and the list byte; write forms
// with the data, assign the write bit alone, the read verbs the header.
int item_leaf(const char *who, int module, ClientCmdData_t *r, CmdData **list, uint8_t cmd1, uint8_t cmd2,
              const uint8_t *data, int n, bool valid)
{
    // Holds the list byte and the caller's n data bytes, so n may be at most 23. The largest user
    // is the 18-byte bus mask.
    uint8_t d[24];
    d[0] = static_cast<uint8_t>(r->num_arg1);
    if (is_write(r->cmdid)) {
        // valid matters for write verbs alone. Callers pass false for reads, where no value was
        // parsed, and those still go through below.
        if (!valid) {
            Log_Output(3, module, "%s: illegal parameter [%s].", who, r->value);
            return -1;
        }
        memcpy(d + 1, data, static_cast<size_t>(n));
        if (swr_message(r, list, static_cast<uint8_t>(cmd1 | KTR_WRITE), cmd2, d, 1 + n) == nullptr)
            return -1;
    } else if (r->cmdid == CMDID_ASSIGN) {
        // An assign sends the write command with the list byte and no data.
        if (swr_message(r, list, static_cast<uint8_t>(cmd1 | KTR_WRITE), cmd2, d, 1) == nullptr)
            return -1;
    } else if (is_read_verb(r->cmdid)) {
        if (swr_message(r, list, cmd1, cmd2, d, 1) == nullptr)
            return -1;
    } else {
        return -1;
    }
    return finish(who, module, r, list);
}

// The item's value bytes as the mirror answers the subscription; -1, 0
// (nothing due) or 1 with out filled.
int read_item(Clientdmb *block, ClientReqDataQueue_t *entry, unsigned char *out, int n)
{
    // Shared by every call, so the bytes wanted are copied to out before returning and no pointer
    // into it may be kept.
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int flags = ktr_dec_read_subscribed(block, entry, answer, &length);
    if (flags < 0)
        return -1;
    // In tally mode the value is reported even if the item has no need-send mark.
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode)
        return 0;
    // The answer must hold the bytes up to the index position, the list byte and n value bytes. A
    // shorter one would make the copy below pick up header bytes as values.
    if (length < KTR_POS_INDEX + 1 + n || length > KTR_ANSWER_SIZE)
        return -1;
    // The value is the tail of the answer, so it is located from the end.
    memcpy(out, answer + length - n, static_cast<size_t>(n));
    return 1;
}

} // namespace

int ktr_enc_gpilink_linklist(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_gpilink_linklist";
    Log_Output(0, MOD_LINKLIST_ENC, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    // Zeroed because the loop below packs all eight numbers even for a read, where nothing has
    // been parsed.
    unsigned v[8] = {};
    bool valid = is_write(r->cmdid) && numbers(r->value, v, 8);
    uint8_t d[16];
    for (int i = 0; i < 8; i++) {
        valid = valid && v[i] <= 0xFFFF;
        // High byte first: 300 becomes 1, 44. A number above 65535 has already turned valid off,
        // so its cut-off bytes are not sent.
        d[2 * i] = static_cast<uint8_t>(v[i] >> 8);
        d[2 * i + 1] = static_cast<uint8_t>(v[i]);
    }
    return item_leaf(who, MOD_LINKLIST_ENC, r, list, 0x17, 0x10, d, 16, valid);
}

int ktr_dec_gpilink_linklist(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    unsigned char b[16];
    int rc = read_item(block, entry, b, 16);
    if (rc < 0)
        return -1;
    if (rc == 1) {
        unsigned w[8];
        // Joins the pairs high byte first, as the encoder packs them: 1, 44 gives 300.
        for (int i = 0; i < 8; i++)
            w[i] = static_cast<unsigned>(b[2 * i] << 8 | b[2 * i + 1]);
        snprintf(value, static_cast<size_t>(size), "%u,%u,%u,%u,%u,%u,%u,%u", w[0], w[1], w[2], w[3], w[4], w[5],
                 w[6], w[7]);
    }
    // When nothing is due the result is also 0, and the value text stays empty.
    return 0;
}

int ktr_enc_gpilink_delay(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_gpilink_delay";
    Log_Output(0, MOD_DELAY_ENC, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    unsigned v[1] = {0};
    // The limit keeps the delay within the two bytes sent; 300 goes out as 1, 44.
    bool valid = is_write(r->cmdid) && numbers(r->value, v, 1) && v[0] <= 0xFFFF;
    uint8_t d[2] = {static_cast<uint8_t>(v[0] >> 8), static_cast<uint8_t>(v[0])};
    return item_leaf(who, MOD_DELAY_ENC, r, list, 0x17, 0x11, d, 2, valid);
}

int ktr_dec_gpilink_delay(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    unsigned char b[2];
    int rc = read_item(block, entry, b, 2);
    if (rc < 0)
        return -1;
    // The mirror keeps the delay least significant byte first.
    if (rc == 1)
        snprintf(value, static_cast<size_t>(size), "%u", static_cast<unsigned>(b[1] << 8 | b[0]));
    return 0;
}

int ktr_enc_gpilink_linkbusselect(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_gpilink_linkbusselect";
    Log_Output(0, MOD_BUSSELECT_ENC, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    // Non-write verbs have no bus number to parse, so they leave early. Null data with a length of
    // 0 is fine since item_leaf copies data only for a write.
    if (!is_write(r->cmdid))
        return item_leaf(who, MOD_BUSSELECT_ENC, r, list, 0x17, 0x12, nullptr, 0, false);
    char buf[CMD_VALUE_SIZE];
    char *f[2];
    int nf = sys_split_fields(r->value, buf, sizeof buf, f, 2);
    unsigned n = nf >= 1 ? num(f[0]) : 0;
    // nf must be exactly 2. A missing number leaves n at 0, and text that is no number reads as a
    // huge value, so both fail the range.
    if (nf != 2 || n < 1 || n > GPILINK_BUSES) {
        printf("ktr_enc_gpilink_linkbusselect: illegal master bus number [%d].\n", static_cast<int>(n));
        Log_Output(3, MOD_BUSSELECT_ENC, "ktr_enc_gpilink_linkbusselect: illegal master bus number [%d].",
                   static_cast<int>(n));
        return -1;
    }
    // The bit table places buses 1 to 118; a bus beyond it has no bit of its
    // own in the mask, and setting one would change a bit no bus owns for
    // every such bus at once.
    if (n > GPILINK_MAPPED_BUSES) {
        printf("ktr_enc_gpilink_linkbusselect: no mask bit for master bus number [%d].\n", static_cast<int>(n));
        Log_Output(3, MOD_BUSSELECT_ENC, "ktr_enc_gpilink_linkbusselect: no mask bit for master bus number [%d].",
                   static_cast<int>(n));
        return -1;
    }
    // The mask the mirror holds for this list, with bus n's bit changed.
    unsigned char query[8] = {CLASS_SWR, 4, r->ea, 0x17, 0x12, static_cast<uint8_t>(r->num_arg1)};
    uint8_t mask[18];
    // The message carries the whole mask, so changing one bus means reading the current 18 bytes
    // first. A mask built from nothing would switch off the list's other buses.
    ktr_read_data18(query, mask);
    unsigned bit = val_buslink_linkbusselect_bitoffset[n - 1];
    // Only the exact text "Enable" sets the bit; other text clears it. Bus 3 changes byte 4 with
    // the mask 0x80.
    if (strcmp(f[1], "Enable") == 0)
        mask[bit / 8] = static_cast<uint8_t>(mask[bit / 8] | (1u << (bit % 8)));
    else
        mask[bit / 8] = static_cast<uint8_t>(mask[bit / 8] & ~(1u << (bit % 8)));
    return item_leaf(who, MOD_BUSSELECT_ENC, r, list, 0x17, 0x12, mask, 18, true);
}

int ktr_dec_gpilink_linkbusselect(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    unsigned char mask[18];
    int rc = read_item(block, entry, mask, 18);
    if (rc < 0)
        return -1;
    if (rc == 0)
        return 0;
    char text[32];
    // Every bus gets a line, also those past the mapped range, so the client receives a list of
    // fixed length.
    for (unsigned n = 1; n <= GPILINK_BUSES; n++) {
        unsigned bit = val_buslink_linkbusselect_bitoffset[n - 1];
        // Unmapped buses have offset 0 in the table, so the comparison is needed to show them as
        // "Disable" whatever that bit holds.
        bool on = n <= GPILINK_MAPPED_BUSES && (mask[bit / 8] & (1u << (bit % 8))) != 0;
        snprintf(text, sizeof text, "%u,%s", n, on ? "Enable" : "Disable");
        sys_queue_list_line(entry, text);
    }
    // The lines are queued here, not by the tally pass: this path's share of
    // the need-send count goes now, or the mask would be told at every pass.
    sub_sendcount_from_tallybuf(block->length, block->cmd_array);
    // 1 tells that lines were queued, while the decoders that fill the value text return 0.
    return 1;
}

int ktr_enc_gpilink_linkbusallenable(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_gpilink_linkbusallenable";
    Log_Output(0, MOD_ALLENABLE, "%s: ENTER", who);
    // Enabling all is an action with nothing to read back, so reads and subscriptions are refused.
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr || !is_write(r->cmdid))
        return -1;
    uint8_t d[19];
    d[0] = static_cast<uint8_t>(r->num_arg1);
    // Sets all 144 bits, including those that belong to no mapped bus. The mirror need not be
    // read, as no old bit survives.
    memset(d + 1, 0xFF, 18);
    if (swr_message(r, list, 0x97, 0x12, d, 19) == nullptr)
        return -1;
    return finish(who, MOD_ALLENABLE, r, list);
}

int ktr_enc_melink(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_melink";
    Log_Output(0, MOD_MELINK_ENC, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    unsigned v[3] = {};
    bool valid = is_write(r->cmdid) && numbers(r->value, v, 3) && v[0] <= 255 && v[1] <= 255 && v[2] <= 255;
    uint8_t d[3] = {static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]), static_cast<uint8_t>(v[2])};
    // The commands come from the row and not from constants, which lets the M/E Link and Key Link
    // rows share this encoder.
    return item_leaf(who, MOD_MELINK_ENC, r, list, static_cast<uint8_t>(r->cmdargp->cmd1),
                     static_cast<uint8_t>(r->cmdargp->cmd2), d, 3, valid);
}

int ktr_dec_melink(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    unsigned char b[3];
    int rc = read_item(block, entry, b, 3);
    if (rc < 0)
        return -1;
    if (rc == 1)
        snprintf(value, static_cast<size_t>(size), "%d,%d,%d", b[0], b[1], b[2]);
    return 0;
}

// ---- rows ----------------------------------------------------------------------------------

namespace {


// The encoders pass their own cmd1 and cmd2 to swr_message, which overwrites what was packed from
// these rows. "Clear" has no decoder because it only sends.
constexpr CmdString_t IntBusLink_tbl[] = {
    ktr_row_leaf("Master Bus List", 0, 0, 0, ktr_enc_buslink_masterbuslist, ktr_dec_buslink_masterbuslist),
    ktr_row_leaf("Link Bus Assign", 0, 0x11, 0x2A, ktr_enc_buslink_linkbusassign, ktr_dec_buslink_linkbusassign, -1, 6),
    ktr_row_leaf("Clear", 0, 0x11, 0x2A, ktr_enc_buslink_linkclear, nullptr),
    ktr_row_leaf("Link Table Assign", 0, 0xB2, 0x00, ktr_enc_buslink_linktableassign, ktr_dec_buslink_linktableassign,
        -1, 6),
    KTR_ROW_END,
};

// Eight rows with a single bit in the low byte of the second argument: row 4 carries 0x08, not 4.
// The encoders send num_arg1 as the list byte.
#define GPI8(c2, enc, dec, init)                                                                                   \
    ktr_row_leaf("1", 0x60001u, 0x17, c2, enc, dec, -1, init), ktr_row_leaf("2", 0x60002u, 0x17, c2, enc, dec, -1, init),                      \
        ktr_row_leaf("3", 0x60004u, 0x17, c2, enc, dec, -1, init), ktr_row_leaf("4", 0x60008u, 0x17, c2, enc, dec, -1, init),                  \
        ktr_row_leaf("5", 0x60010u, 0x17, c2, enc, dec, -1, init), ktr_row_leaf("6", 0x60020u, 0x17, c2, enc, dec, -1, init),                  \
        ktr_row_leaf("7", 0x60040u, 0x17, c2, enc, dec, -1, init), ktr_row_leaf("8", 0x60080u, 0x17, c2, enc, dec, -1, init)

constexpr CmdString_t GpiLinkList_tbl[] = {
    GPI8(0x10, ktr_enc_gpilink_linklist, ktr_dec_gpilink_linklist, 6),
    KTR_ROW_END,
};
constexpr CmdString_t GpiDelay_tbl[] = {
    GPI8(0x11, ktr_enc_gpilink_delay, ktr_dec_gpilink_delay, 6),
    KTR_ROW_END,
};
constexpr CmdString_t GpiAllEnable_tbl[] = {
    GPI8(0x12, ktr_enc_gpilink_linkbusallenable, nullptr, 0),
    KTR_ROW_END,
};
// Shares cmd2 0x12 with the "All Enable" rows: both write the same mask, one bus at a time here
// and whole there.
constexpr CmdString_t GpiBusSelect_tbl[] = {
    GPI8(0x12, ktr_enc_gpilink_linkbusselect, ktr_dec_gpilink_linkbusselect, 6),
    // A leaf of its own and the parent of the per-list rows.
    {"All Enable", 0, 0x17, 0x12, GpiAllEnable_tbl, ktr_enc_gpilink_linkbusallenable, nullptr, -1, 0, 0, 0},
    KTR_ROW_END,
};
#undef GPI8

constexpr CmdString_t GpiLink_tbl[] = {
    ktr_row_node("Link List", 0, GpiLinkList_tbl, 0x6),
    ktr_row_node("Delay", 0, GpiDelay_tbl, 0x6),
    ktr_row_node("Link Bus Select", 0, GpiBusSelect_tbl, 0x6),
    ktr_row_byte("Re-Entry Enable", 0, 0x17, 0x14, 6),
    KTR_ROW_END,
};

// The argument serves as row name and, added to 0x60000, as index. Unlike the GPI rows this is the
// plain number and not a bit.
#define ML(n) ktr_row_leaf(#n, 0x60000u + (n), 0x11, 0x2C, ktr_enc_melink, ktr_dec_melink, -1, 6)
constexpr CmdString_t MeLinkSet_tbl[] = {
    ML(0), ML(1), ML(2), ML(3), ML(4), ML(5), ML(6), ML(7), KTR_ROW_END,
};
#undef ML
// Differs from ML only in cmd2, 0x2D for 0x2C, and that is all the shared encoder needs to address
// key links.
#define KL(n) ktr_row_leaf(#n, 0x60000u + (n), 0x11, 0x2D, ktr_enc_melink, ktr_dec_melink, -1, 6)
constexpr CmdString_t KeyLinkSet_tbl[] = {
    KL(0),  KL(1),  KL(2),  KL(3),  KL(4),  KL(5),  KL(6),  KL(7),  KL(8),  KL(9),  KL(10),
    KL(11), KL(12), KL(13), KL(14), KL(15), KL(16), KL(17), KL(18), KL(19), KL(20), KL(21),
    KL(22), KL(23), KL(24), KL(25), KL(26), KL(27), KL(28), KL(29), KL(30), KL(31), KTR_ROW_END,
};
#undef KL

constexpr CmdString_t MeLink_tbl[] = {
    ktr_row_node("Set", 0, MeLinkSet_tbl, 0x6),
    KTR_ROW_END,
};
constexpr CmdString_t KeyLink_tbl[] = {
    ktr_row_node("Set", 0, KeyLinkSet_tbl, 0x6),
    KTR_ROW_END,
};

} // namespace

// "Engineering Setup@Switcher@Link".
const CmdString_t EngSetupV03H06_tbl[] = {
    ktr_row_node("Internal Bus Link", 0, IntBusLink_tbl, 0x6),
    ktr_row_node("GPI Link", 0, GpiLink_tbl, 0x6),
    ktr_row_node("M/E Link", 0, MeLink_tbl, 0x6),
    ktr_row_node("Key Link", 0, KeyLink_tbl, 0x6),
    KTR_ROW_END,
};
