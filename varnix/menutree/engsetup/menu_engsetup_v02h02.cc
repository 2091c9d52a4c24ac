// Engineering Setup@Panel@Xpt Assign, Setup@Panel@Xpt Assign@Select and
// Option@Setup@Xpt: crosspoint sources, pairs, tables, inhibits and shift
// modes. The switchers' source names, colours and pair assignments are kept
// in side tables filled by the switcher decoders' hooks; the panel's button
// tables live in the panel mirror and are listed from the stored reads.
#include "varnix/menutree/engsetup/menu_engsetup_v02.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/framing.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/initread.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/tree_rows.h"

// Translates the crosspoint setup menu between text values and device messages, in both
// directions. Encoders check a value and append messages to the caller's list, through swr_message
// for the switcher and v02_panel_message for the panel. Decoders build comma-separated lines,
// either from the XptSource and XptAssign side tables, which the tally hooks fill, or from the
// panel mirror, by walking the requests stored with a subscription. The menu tables at the end
// bind row names, command codes and numeric arguments to these functions. Slots, pairs and buttons
// count from 1 in the text, while the side tables are indexed from 0.
LocalItemHeader XptSrc;
// The first index is the switcher, 0 or 1, and the second is the slot number less one, so slot 83
// of the first switcher is XptSource[0][82]. Each entry has its own header, which lets one changed
// slot be listed alone, while the needsend of XptSrc makes sys_dec_xptsource list all slots.
XptSourceEntry XptSource[2][XPT_SLOTS];
// Indexed by switcher and by pair number less one. The video and key members hold slot numbers,
// already converted from switcher signals, with 0 for a signal that has no slot.
XptAssignEntry XptAssign[2][XPT_PAIRS];

// clang-format off
const XptSlotRow val_inputsignal_new[] = {
    {"Primary 1", 0, 0}, {"Primary 2", 1, 0}, {"Primary 3", 2, 0}, {"Primary 4", 3, 0}, {"Primary 5", 4, 0},
    {"Primary 6", 5, 0}, {"Primary 7", 6, 0}, {"Primary 8", 7, 0}, {"Primary 9", 8, 0}, {"Primary 10", 9, 0},
    {"Primary 11", 10, 0}, {"Primary 12", 11, 0}, {"Primary 13", 12, 0}, {"Primary 14", 13, 0},
    {"Primary 15", 14, 0}, {"Primary 16", 15, 0}, {"Primary 17", 16, 0}, {"Primary 18", 17, 0},
    {"Primary 19", 18, 0}, {"Primary 20", 19, 0}, {"Primary 21", 20, 0}, {"Primary 22", 21, 0},
    {"Primary 23", 22, 0}, {"Primary 24", 23, 0}, {"Primary 25", 24, 0}, {"Primary 26", 25, 0},
    {"Primary 27", 26, 0}, {"Primary 28", 27, 0}, {"Primary 29", 28, 0}, {"Primary 30", 29, 0},
    {"Primary 31", 30, 0}, {"Primary 32", 31, 0}, {"Primary 33", 32, 0}, {"Primary 34", 33, 0},
    {"Primary 35", 34, 0}, {"Primary 36", 35, 0}, {"Primary 37", 36, 0}, {"Primary 38", 37, 0},
    {"Primary 39", 38, 0}, {"Primary 40", 39, 0}, {"Primary 41", 40, 0}, {"Primary 42", 41, 0},
    {"Primary 43", 42, 0}, {"Primary 44", 43, 0}, {"Primary 45", 44, 0}, {"Primary 46", 45, 0},
    {"Primary 47", 46, 0}, {"Primary 48", 47, 0}, {"Primary 49", 48, 0}, {"Primary 50", 49, 0},
    {"Primary 51", 50, 0}, {"Primary 52", 51, 0}, {"Primary 53", 52, 0}, {"Primary 54", 53, 0},
    {"Primary 55", 54, 0}, {"Primary 56", 55, 0}, {"Primary 57", 56, 0}, {"Primary 58", 57, 0},
    {"Primary 59", 58, 0}, {"Primary 60", 59, 0}, {"Primary 61", 60, 0}, {"Primary 62", 61, 0},
    {"Primary 63", 62, 0}, {"Primary 64", 63, 0}, {"Primary 65", 64, 0}, {"Primary 66", 65, 0},
    {"Primary 67", 66, 0}, {"Primary 68", 67, 0}, {"Primary 69", 68, 0}, {"Primary 70", 69, 0},
    {"Primary 71", 70, 0}, {"Primary 72", 71, 0}, {"Primary 73", 72, 0}, {"Primary 74", 73, 0},
    {"Primary 75", 74, 0}, {"Primary 76", 75, 0}, {"Primary 77", 76, 0}, {"Primary 78", 77, 0},
    {"Primary 79", 78, 0}, {"Primary 80", 79, 0},
    {"Black", 193, 1}, {"White", 194, 1},
    {"Color Bkgd 1", 107, 1}, {"Color Bkgd 2", 82, 1},
    {"Frame Memory 1", 114, 1}, {"Frame Memory 2", 115, 1}, {"Frame Memory 3", 116, 1}, {"Frame Memory 4", 117, 1},
    {"Frame Memory 5", 118, 1}, {"Frame Memory 6", 119, 1}, {"Frame Memory 7", 120, 1}, {"Frame Memory 8", 121, 1},
    {"Color Corrector 1", 122, 1}, {"Color Corrector 2", 123, 1},
    {"VQE Monitor Video", 124, 1}, {"VQE Monitor Key", 125, 1},
    {"M/E-1 Out 1", 83, 1}, {"M/E-1 Out 2", 84, 1}, {"M/E-1 Out 3", 85, 1}, {"M/E-1 Out 4", 86, 1},
    {"M/E-1 Out 5", 87, 1}, {"M/E-1 Out 6", 88, 1}, {"M/E-1 Proc Video", 80, 1}, {"M/E-1 Proc Key", 81, 1},
    {"M/E-2 Out 1", 91, 1}, {"M/E-2 Out 2", 92, 1}, {"M/E-2 Out 3", 93, 1}, {"M/E-2 Out 4", 94, 1},
    {"M/E-2 Out 5", 95, 1}, {"M/E-2 Out 6", 96, 1}, {"M/E-2 Proc Video", 89, 1}, {"M/E-2 Proc Key", 90, 1},
    {"M/E-3 Out 1", 99, 1}, {"M/E-3 Out 2", 100, 1}, {"M/E-3 Out 3", 101, 1}, {"M/E-3 Out 4", 102, 1},
    {"M/E-3 Out 5", 103, 1}, {"M/E-3 Out 6", 104, 1}, {"M/E-3 Proc Video", 97, 1}, {"M/E-3 Proc Key", 98, 1},
    {"P/P Out 1", 108, 1}, {"P/P Out 2", 109, 1}, {"P/P Out 3", 110, 1}, {"P/P Out 4", 111, 1},
    {"P/P Out 5", 112, 1}, {"P/P Out 6", 113, 1}, {"P/P Proc Video", 105, 1}, {"P/P Proc Key", 106, 1},
    // The aux outputs and the editor preview and preset buses (class 9);
    // no crosspoint leaf reads them and their signal numbers are not kept here.
    {"AUX1", -1, 9}, {"AUX2", -1, 9}, {"AUX3", -1, 9}, {"AUX4", -1, 9}, {"AUX5", -1, 9}, {"AUX6", -1, 9},
    {"AUX7", -1, 9}, {"AUX8", -1, 9}, {"AUX9", -1, 9}, {"AUX10", -1, 9}, {"AUX11", -1, 9}, {"AUX12", -1, 9},
    {"AUX13", -1, 9}, {"AUX14", -1, 9}, {"AUX15", -1, 9}, {"AUX16", -1, 9}, {"AUX17", -1, 9}, {"AUX18", -1, 9},
    {"AUX19", -1, 9}, {"AUX20", -1, 9}, {"AUX21", -1, 9}, {"AUX22", -1, 9}, {"AUX23", -1, 9}, {"AUX24", -1, 9},
    {"AUX25", -1, 9}, {"AUX26", -1, 9}, {"AUX27", -1, 9}, {"AUX28", -1, 9}, {"AUX29", -1, 9}, {"AUX30", -1, 9},
    {"AUX31", -1, 9}, {"AUX32", -1, 9}, {"AUX33", -1, 9}, {"AUX34", -1, 9}, {"AUX35", -1, 9}, {"AUX36", -1, 9},
    {"AUX37", -1, 9}, {"AUX38", -1, 9}, {"AUX39", -1, 9}, {"AUX40", -1, 9}, {"AUX41", -1, 9}, {"AUX42", -1, 9},
    {"AUX43", -1, 9}, {"AUX44", -1, 9}, {"AUX45", -1, 9}, {"AUX46", -1, 9}, {"AUX47", -1, 9}, {"AUX48", -1, 9},
    {"EDITPVW", -1, 9}, {"PST", -1, 9},
    {nullptr, 0, 0},
};

// Indexed by switcher signal, this gives the slot counted from 1, or 0 when the signal has no
// slot. It is the inverse of the first 128 rows of val_inputsignal_new: signal 107 gives 83, and
// the 83rd row there, "Color Bkgd 1", carries signal 107. Change both tables together, or a
// tallied name lands in a different slot from the one a write to that slot addresses.
const int32_t sigconvert_tbl[XPT_SIGNALS] = {
    // 0-79 -> 1-80
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
    31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58,
    59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80,
    // 80-81 -> 103-104, 82 -> 84, 83-88 -> 97-102
    103, 104, 84, 97, 98, 99, 100, 101, 102,
    // 89-90 -> 111-112, 91-96 -> 105-110
    111, 112, 105, 106, 107, 108, 109, 110,
    // 97-98 -> 119-120, 99-104 -> 113-118
    119, 120, 113, 114, 115, 116, 117, 118,
    // 105-106 -> 127-128, 107 -> 83, 108-113 -> 121-126
    127, 128, 83, 121, 122, 123, 124, 125, 126,
    // 114-125 -> 85-96
    85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96,
    // 126-192 -> none
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 193-194 -> 81-82, 195-199 -> none
    81, 82, 0, 0, 0, 0, 0};

// Short source names for the values of ktr_enc_setupxptassign, with the signal and class that go
// into the message. short_name searches by text, so row order does not matter, but spelling does:
// "IN 9" has a blank and "IN10" has none. The null name ends the search and must stay last.
const XptSlotRow val_inputsignal[] = {
    {"IN 1", 0, 0}, {"IN 2", 1, 0}, {"IN 3", 2, 0}, {"IN 4", 3, 0}, {"IN 5", 4, 0}, {"IN 6", 5, 0},
    {"IN 7", 6, 0}, {"IN 8", 7, 0}, {"IN 9", 8, 0}, {"IN10", 9, 0}, {"IN11", 10, 0}, {"IN12", 11, 0},
    {"IN13", 12, 0}, {"IN14", 13, 0}, {"IN15", 14, 0}, {"IN16", 15, 0}, {"IN17", 16, 0}, {"IN18", 17, 0},
    {"IN19", 18, 0}, {"IN20", 19, 0}, {"IN21", 20, 0}, {"IN22", 21, 0}, {"IN23", 22, 0}, {"IN24", 23, 0},
    {"IN25", 24, 0}, {"IN26", 25, 0}, {"IN27", 26, 0}, {"IN28", 27, 0}, {"IN29", 28, 0}, {"IN30", 29, 0},
    {"IN31", 30, 0}, {"IN32", 31, 0}, {"IN33", 32, 0}, {"IN34", 33, 0}, {"IN35", 34, 0}, {"IN36", 35, 0},
    {"IN37", 36, 0}, {"IN38", 37, 0}, {"IN39", 38, 0}, {"IN40", 39, 0}, {"IN41", 40, 0}, {"IN42", 41, 0},
    {"IN43", 42, 0}, {"IN44", 43, 0}, {"IN45", 44, 0}, {"IN46", 45, 0}, {"IN47", 46, 0}, {"IN48", 47, 0},
    {"IN49", 48, 0}, {"IN50", 49, 0}, {"IN51", 50, 0}, {"IN52", 51, 0}, {"IN53", 52, 0}, {"IN54", 53, 0},
    {"IN55", 54, 0}, {"IN56", 55, 0}, {"IN57", 56, 0}, {"IN58", 57, 0}, {"IN59", 58, 0}, {"IN60", 59, 0},
    {"IN61", 60, 0}, {"IN62", 61, 0}, {"IN63", 62, 0}, {"IN64", 63, 0}, {"IN65", 64, 0}, {"IN66", 65, 0},
    {"IN67", 66, 0}, {"IN68", 67, 0}, {"IN69", 68, 0}, {"IN70", 69, 0}, {"IN71", 70, 0}, {"IN72", 71, 0},
    {"IN73", 72, 0}, {"IN74", 73, 0}, {"IN75", 74, 0}, {"IN76", 75, 0}, {"IN77", 76, 0}, {"IN78", 77, 0},
    {"IN79", 78, 0}, {"IN80", 79, 0},
    {"BLAC", 193, 1}, {"WHIT", 194, 1}, {"COL BKG1", 107, 1}, {"COL BKG2", 82, 1},
    {"FM 1", 114, 1}, {"FM 2", 115, 1}, {"FM 3", 116, 1}, {"FM 4", 117, 1},
    {"FM 5", 118, 1}, {"FM 6", 119, 1}, {"FM 7", 120, 1}, {"FM 8", 121, 1},
    {"M/E1PR-V", 80, 1}, {"M/E1PR-K", 81, 1}, {"M/E2PR-V", 89, 1}, {"M/E2PR-K", 90, 1},
    {"M/E3PR-V", 97, 1}, {"M/E3PR-K", 98, 1}, {"P/P PR-V", 105, 1}, {"P/P PR-K", 106, 1},
    {"VQE MONV", 124, 1}, {"VQE MONK", 125, 1},
    {"M/E1PGM", 83, 1}, {"M/E1PVW", 84, 1}, {"M/E1CLN", 85, 1}, {"M/E1KPVW", 86, 1},
    {"M/E2PGM", 91, 1}, {"M/E2PVW", 92, 1}, {"M/E2CLN", 93, 1}, {"M/E2KPVW", 94, 1},
    {"M/E3PGM", 99, 1}, {"M/E3PVW", 100, 1}, {"M/E3CLN", 101, 1}, {"M/E3KPVW", 102, 1},
    {"P/P PGM", 108, 1}, {"P/P PVW", 109, 1}, {"P/P CLN", 110, 1}, {"P/P KPVW", 111, 1},
    {nullptr, 0, 0},
};

// The position of a name is the block number sent to the panel: "P/P" is 0, "AUX1" is 5 and "M/E3
// SUB" is 121. A name put in the middle would renumber the blocks after it. The size is XPT_BLOCKS
// plus one for the empty text that stops list_index.
const char *const val_xptassign_block_list[123] = {
    "P/P", "M/E-1", "M/E-2", "M/E-3", "EDPVW",
    "AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8", "AUX9", "AUX10", "AUX11", "AUX12", "AUX13",
    "AUX14", "AUX15", "AUX16", "AUX17", "AUX18", "AUX19", "AUX20", "AUX21", "AUX22", "AUX23", "AUX24", "AUX25",
    "AUX26", "AUX27", "AUX28", "AUX29", "AUX30", "AUX31", "AUX32", "AUX33", "AUX34", "AUX35", "AUX36", "AUX37",
    "AUX38", "AUX39", "AUX40", "AUX41", "AUX42", "AUX43", "AUX44", "AUX45", "AUX46", "AUX47", "AUX48", "AUX49",
    "AUX50", "AUX51", "AUX52", "AUX53", "AUX54", "AUX55", "AUX56", "AUX57", "AUX58", "AUX59", "AUX60", "AUX61",
    "AUX62", "AUX63", "AUX64",
    "MON1", "MON2", "MON3", "MON4", "MON5", "MON6", "MON7", "MON8", "FM",
    "VQE1", "VQE2", "VQE3", "VQE4", "VQE5", "VQE6", "VQE7", "VQE8",
    "PP UTIL 1", "PP UTIL 2", "ME1 UTIL 1", "ME1 UTIL 2", "ME2 UTIL 1", "ME2 UTIL 2", "ME3 UTIL 1", "ME3 UTIL 2",
    "DSK1", "DSK2", "DSK3", "DSK4", "ME3 KEY1", "ME3 KEY2", "ME3 KEY3", "ME3 KEY4",
    "PP EXT VQE", "ME1 EXT VQE", "ME2 EXT VQE", "ME3 EXT VQE", "VQE UTIL1", "VQE UTIL2", "CCR1", "CCR2",
    "ME1 KEY1", "ME1 KEY2", "ME1 KEY3", "ME1 KEY4", "ME2 KEY1", "ME2 KEY2", "ME2 KEY3", "ME2 KEY4",
    "P/P SUB", "M/E1 SUB", "M/E2 SUB", "M/E3 SUB",
    "",
};

// The position is the table number, from 0 for "Main" to 14 for "Sub 14". The empty sixteenth text
// ends list_index, and it is also what sys_dec_xpttableselect prints for table number 15.
const char *const val_xptassign_table_list[16] = {
    "Main", "Sub 1", "Sub 2", "Sub 3", "Sub 4", "Sub 5", "Sub 6", "Sub 7", "Sub 8", "Sub 9", "Sub 10", "Sub 11",
    "Sub 12", "Sub 13", "Sub 14", "",
};
// clang-format on

void sys_xptassign_tables_init()
{
    // The entry headers are cleared along with the data, so pending changes are dropped too.
    // Afterwards a slot has an empty name and colour 0, which is listed as "Orange", and a pair
    // has slot 0 for both video and key, which stands for no slot.
    memset(&XptSrc, 0, sizeof XptSrc);
    memset(XptSource, 0, sizeof XptSource);
    memset(XptAssign, 0, sizeof XptAssign);
}

namespace {

// Number of names in val_xptassign_block_list without its empty end, so valid block numbers are 0
// to 121. It bounds both the reads sent by sys_enc_xpttableselect and the block bytes its decoder
// accepts.
constexpr int XPT_BLOCKS = 122;
// "Main" and the fourteen "Sub" tables. Valid table numbers are 0 to 14.
constexpr int XPT_TABLES = 15;
// Buttons are numbered 1 to 128. The arrays in Lines take their size from this value and are also
// indexed by block number, so it must not drop below XPT_BLOCKS - 1.
constexpr int XPT_BUTTONS = 128;

// Put and set are treated alike throughout: both parse a value, and both send the command with its
// write bit on.
bool is_write(int cmdid) { return cmdid == CMDID_PUT || cmdid == CMDID_SET; }
bool is_read(int cmdid)
{
    // Wider than panel_read_verb by CMDID_GET. The name export encoder uses this one, so a get is
    // answered with a read there, while the button and table leaves refuse it.
    return cmdid == CMDID_ADD || cmdid == CMDID_REMOVE || cmdid == CMDID_GET || cmdid == CMDID_READ ||
           cmdid == CMDID_INITREAD;
}

// A whole decimal number, or -1.
long whole_number(const char *t)
{
    // The first character must be a digit because strtoul would also take leading blanks and a
    // sign, and would turn "-1" into a huge unsigned number. Null and empty text stop here as
    // well.
    if (t == nullptr || *t < '0' || *t > '9')
        return -1;
    char *end = nullptr;
    unsigned long v = strtoul(t, &end, 10);
    // The whole text must have been used, so "12" gives 12 and "12a" gives -1. The cap of 16777215
    // also catches the value strtoul returns on overflow, and it makes the cast to long lossless.
    if (*end != '\0' || v > 0xFFFFFF)
        return -1;
    return static_cast<long>(v);
}

// The value cut at runs of "," and blanks into up to max fields; the
// number of fields or -1.
int fields_of(const ClientCmdData_t *r, char *buf, size_t size, char **f, int max)
{
    // Callers test the returned count before they touch f[0], f[1] or f[2], because a short or
    // failed split leaves the later pointers unset. They also keep buf alive for as long as they
    // use the fields.
    return sys_split_fields(r->value, buf, size, f, max);
}

// ---- switcher messages ------------------------------------------------------------

// The switcher message of the row (setup region) with cmd1 (bit 7 for a
// write), cmd2 and data; host settled later.
CmdData *swr_message(ClientCmdData_t *r, CmdData **list, uint8_t cmd1, uint8_t cmd2, const uint8_t *data, int n)
{
    CmdData *node = cmddata_append(list, nullptr, 0);
    // The header has to be packed first, since it sets node->length, and the room check and the
    // copy below both start from that length.
    if (node == nullptr || ktr_enc_pack_ktrheader(r, node) != 0 || node->length + n > CMDDATA_SIZE)
        return nullptr;
    // The two command bytes are written over what the header packing left there. Callers therefore
    // pass cmd1 complete, with bit 7 already set for a write: 0x30 becomes 0xB0.
    node->data[KTR_POS_CMD1] = cmd1;
    node->data[KTR_POS_CMD2] = cmd2;
    if (n > 0)
        memcpy(node->data + node->length, data, static_cast<size_t>(n));
    node->length = static_cast<uint16_t>(node->length + n);
    // The count byte is three more than the number of data bytes, so the ten bytes of a pair
    // assignment give 13. It has to follow n, or the message would announce a wrong size.
    node->data[KTR_POS_COUNT] = static_cast<uint8_t>(3 + n);
    return node;
}

// The slot's row (1-128), or null.
const XptSlotRow *slot_row(long slot) { return slot >= 1 && slot <= XPT_SLOTS ? &val_inputsignal_new[slot - 1] : nullptr; }

// The text index of a name list ended by an empty text, or -1.
int list_index(const char *const *list, const char *name)
{
    // The search stops at the empty text before comparing it, so an empty name gives -1 and not
    // the index of the terminator. The encoders rely on this to refuse a value whose table part is
    // absent.
    for (int i = 0; list[i][0] != '\0'; i++)
        if (strcmp(list[i], name) == 0)
            return i;
    return -1;
}

} // namespace

// ---- hooks --------------------------------------------------------------------------

int sys_dec_xptsourcenametally(unsigned swr, unsigned signal, int, const char *name)
{
    const char *who = "sys_dec_xptsourcenametally";
    // The index must be 0 or 1, because XptSource has two rows. The argument is unsigned, so a
    // negative number passed in arrives as a large one and is refused by the same test.
    if (swr > 1) {
        printf("sys_dec_xptsourcenametally: Illegal hostid [%d] has been passed.\n", swr);
        Log_Output(0, LOGMOD_ES_XPT, "sys_dec_xptsourcenametally: Illegal hostid [%d] has been passed.", swr);
        return -1;
    }
    // The range test comes first so that the table is not read past its end. Signals 126 to 192,
    // for example, are in range but have no slot, and their names are dropped here.
    if (signal >= XPT_SIGNALS || sigconvert_tbl[signal] == 0) {
        Log_Output(3, LOGMOD_ES_XPT, "sys_dec_xptsourcenametally: invalid signal_num [%d].", signal);
        return -1;
    }
    // Slots count from 1, hence the minus one. The test above has ruled out 0, which would
    // otherwise index the entry before the array. Signal 193 gives slot 81 and so entry 80.
    XptSourceEntry &e = XptSource[swr][sigconvert_tbl[signal] - 1];
    // Clearing the whole field first removes the tail of a longer old name. A null name leaves the
    // slot with an empty name.
    memset(e.name, 0, sizeof e.name);
    if (name != nullptr)
        memcpy(e.name, name, strnlen(name, 16));
    // The name later becomes one field of a comma-separated line in sys_dec_xptsource, so
    // characters that would break that line are replaced: "CAM,1" is kept as "CAM_1", and a line
    // break becomes "|". At the first other control character or byte above 0x7F the name is cut,
    // so "CAM" followed by 0x01 and "X" is kept as "CAM".
    for (char *p = e.name; *p != '\0'; p++) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c == '\r' || c == '\n')
            *p = '|';
        else if (c == ',')
            *p = '_';
        else if (c < 0x20 || c > 0x7F) {
            *p = '\0';
            break;
        }
    }
    // Reported on the slot's own header, after the text is final, so that the list decoder can
    // send this slot without sending the rest.
    local_item_changed(&e.hdr);
    Log_Output(0, LOGMOD_ES_XPT, "%s: switcher [%u], signal [%u], name [%s].", who, swr, signal, e.name);
    return 0;
}

// Stores the tallied colour code of a source in its slot and reports the change. The code is not
// checked against the known colours: colour_name gives "--" for a stored value above 2. A refused
// switcher or signal leaves the tables as they were and returns -1.
int sys_dec_xptsourcecolortally(unsigned swr, unsigned signal, int, int colour)
{
    if (swr > 1) {
        printf("sys_dec_xptsourcecolortally: Illegal hostid [%d] has been passed.\n", swr);
        Log_Output(0, LOGMOD_ES_XPT, "sys_dec_xptsourcecolortally: Illegal hostid [%d] has been passed.", swr);
        return -1;
    }
    if (signal >= XPT_SIGNALS) {
        Log_Output(3, LOGMOD_ES_XPT, "sys_dec_xptsourcecolortally: invalid signal_num = [%d].", signal);
        return -1;
    }
    // A signal inside the table but without a slot is refused separately from one beyond the
    // table. This also keeps the minus one below from indexing in front of the array.
    if (sigconvert_tbl[signal] == 0) {
        Log_Output(3, LOGMOD_ES_XPT, "sys_dec_xptsourcecolortally: invalid signal_num [%d].", signal);
        return -1;
    }
    XptSourceEntry &e = XptSource[swr][sigconvert_tbl[signal] - 1];
    e.colour = static_cast<uint8_t>(colour);
    local_item_changed(&e.hdr);
    Log_Output(0, LOGMOD_ES_XPT, "sys_dec_xptsourcecolortally: switcher [%u], signal [%u], colour [%d].", swr,
               signal, colour);
    return 0;
}

// Stores which sources a pair carries. Both signals are converted to slots before they are kept,
// so a tally for pair 5 with video signal 107 and key signal 0 is held as video 83 and key 1, the
// same numbers a user writes through sys_enc_xptassign.
int sys_dec_xptassigntally(unsigned swr, unsigned pair, unsigned video, int video_class, unsigned key,
                           int key_class)
{
    if (swr > 1) {
        printf("sys_dec_xptassigntally: Illegal hostid [%d] has been passed.\n", swr);
        Log_Output(0, LOGMOD_ES_XPT, "sys_dec_xptassigntally: Illegal hostid [%d] has been passed.", swr);
        return -1;
    }
    // Pairs count from 1, so pair 0 is refused here and would otherwise index in front of the
    // array.
    if (pair < 1 || pair > XPT_PAIRS) {
        Log_Output(3, LOGMOD_ES_XPT, "sys_dec_xptassigntally: invalid pair_num [%d].", pair);
        return -1;
    }
    // The conversion table has 200 entries: a signal beyond it names no
    // slot, and the pair is left as it was.
    if (video >= XPT_SIGNALS) {
        Log_Output(3, LOGMOD_ES_XPT, "sys_dec_xptassigntally: invalid v_src = [%d].", video);
        return -1;
    }
    // Both signals are tested before anything is stored, so a bad key signal does not leave the
    // pair with a new video source and an old key source.
    if (key >= XPT_SIGNALS) {
        Log_Output(3, LOGMOD_ES_XPT, "sys_dec_xptassigntally: invalid k_src = [%d].", key);
        return -1;
    }
    XptAssignEntry &e = XptAssign[swr][pair - 1];
    // A signal that is in range but has no slot is stored as 0 here, whereas the name and colour
    // hooks refuse it. The list then shows 0 for that side of the pair.
    e.video = static_cast<uint8_t>(sigconvert_tbl[video]);
    e.video_class = static_cast<uint8_t>(video_class);
    e.key = static_cast<uint8_t>(sigconvert_tbl[key]);
    e.key_class = static_cast<uint8_t>(key_class);
    local_item_changed(&e.hdr);
    Log_Output(0, LOGMOD_ES_XPT, "sys_dec_xptassigntally: switcher [%u], pair [%u], video [%u], key [%u].", swr, pair,
               video, key);
    return 0;
}

// ---- switcher side-table lists ------------------------------------------------------

namespace {

template <class F> void each_source(F f)
{
    // The list-wide header is visited first, then the slots of both switchers, whichever of them
    // is the current setup target.
    f(&XptSrc);
    for (auto &sw : XptSource)
        for (auto &e : sw)
            f(&e.hdr);
}
template <class F> void each_assign(F f)
{
    // Pairs have no list-wide header, so marking the whole list means marking each pair of both
    // switchers.
    for (auto &sw : XptAssign)
        for (auto &e : sw)
            f(&e.hdr);
}

// The side-table verbs; 1 when handled (result in *result).
template <class Each> bool side_verb(Each each, int cmdid, int *result)
{
    // Add and read mark all entries as changed, which makes the next decode list the full table
    // instead of recent changes alone. Remove reports success and leaves the headers alone. The
    // first and last subscriber verbs pass each header to the matching subscription function. For
    // other verbs false is returned with *result untouched, so the caller can go on to its write
    // path or refuse.
    switch (cmdid) {
    case CMDID_ADD:
    case CMDID_READ:
        each(local_item_changed);
        *result = 0;
        return true;
    case CMDID_REMOVE:
        *result = 0;
        return true;
    case CMDID_FIRST_SUBSCRIBER:
        each(local_item_first_subscriber);
        *result = 0;
        return true;
    case CMDID_LAST_SUBSCRIBER:
        each(local_item_last_subscriber);
        *result = 0;
        return true;
    default:
        return false;
    }
}

// The switcher index of the setup target (bit 1 switcher 1, else bit 2
// switcher 2); -1 logged and printed under who when neither is set.
int target_switcher(const char *who)
{
    // Starts at 0 so that a read that stores nothing counts as no target.
    int32_t t = 0;
    sys_read_setuptarget(&t);
    // The first switcher wins when both bits are set: a target of 3 gives index 0, so the lists
    // show one switcher at a time.
    if (t & 1)
        return 0;
    if (t & 2)
        return 1;
    printf("%s: no setup target is set.\n", who);
    Log_Output(3, LOGMOD_ES_XPT, "%s: no setup target is set.", who);
    return -1;
}

// The codes match those slot_item sends for the same words, so a colour that was written is listed
// under the word the user gave. Keep the two in step.
const char *colour_name(uint8_t c)
{
    switch (c) {
    case 0:
        return "Orange";
    case 1:
        return "Green";
    case 2:
        return "Yellow";
    default:
        return "--";
    }
}

} // namespace

// Serves the source list purely from the side table: no message is built, which is why the list
// argument has no name. Marking happens here, and the lines themselves are produced later by
// sys_dec_xptsource.
int sys_enc_xptsource(ClientCmdData_t *r, CmdData **)
{
    const char *who = "sys_enc_xptsource";
    Log_Output(0, LOGMOD_ES_XPT, "%s: ENTER", who);
    if (r == nullptr)
        return -1;
    int result = -1;
    // each_source is a template and cannot be handed over by name, so a generic lambda wraps it
    // and lets side_verb call it with whichever header function the verb needs.
    if (!side_verb([](auto f) { each_source(f); }, r->cmdid, &result)) {
        // verb_refusal_level picks the log level from the verb. Writes end here too, since sources
        // are changed through the "Name" and "LCD Color" rows.
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_ES_XPT, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    Log_Output(0, LOGMOD_ES_XPT, "%s: EXIT", who);
    return result;
}

// Queues one line for each slot of the target switcher that is due, in slot order. Without a setup
// target it returns -1 before any header is taken, so pending changes stay pending.
int sys_dec_xptsource(Clientdmb *, ClientReqDataQueue_t *entry, char *, int)
{
    int sw = target_switcher("sys_dec_xptsource");
    if (sw < 0)
        return -1;
    char text[96];
    for (int slot = 1; slot <= XPT_SLOTS; slot++) {
        XptSourceEntry &e = XptSource[sw][slot - 1];
        // A slot is sent if the whole list is due or if that slot changed. After a single name
        // tally this leaves one line, after an add all 128.
        if (XptSrc.needsend == 0 && e.hdr.needsend == 0)
            continue;
        const char *display = val_inputsignal_new[slot - 1].name;
        // The fields are the slot, the fixed display name, the tallied name and the colour, as in
        // "83,Color Bkgd 1,CAM1,Green". The tallied name cannot contain a comma, because the hook
        // replaced it, so the line keeps four fields.
        snprintf(text, sizeof text, "%u,%s,%s,%s", static_cast<unsigned>(slot),
                 display[0] != '\0' ? display : "--", e.name, colour_name(e.colour));
        sys_queue_list_line(entry, text);
        local_item_take(&e.hdr);
    }
    // Taken after the loop, because each pass tests its needsend. Taken earlier, a request for the
    // full list could end up as changed slots alone.
    local_item_take(&XptSrc);
    return 1;
}

// ---- source name and colour ------------------------------------------------------------

namespace {

// Slot, then the rest of the value after a run of "," and blanks.
bool slot_and_rest(const char *value, long *slot, const char **rest)
{
    // fields_of is not used for names because it also cuts at blanks. Here the blanks inside a
    // name survive: "83,CAM 1" gives slot 83 and the rest "CAM 1".
    const char *p = value;
    long v = 0;
    int digits = 0;
    // At most six digits are taken, which keeps v far from overflow. A seventh digit makes the
    // test below refuse the number instead of splitting it in two.
    while (*p >= '0' && *p <= '9' && digits < 6) {
        v = v * 10 + (*p - '0');
        p++;
        digits++;
    }
    if (digits == 0 || (*p >= '0' && *p <= '9')) {
        *slot = -1;
        return false;
    }
    *slot = v;
    // Commas and blanks in front of the name are skipped, so a name cannot begin with either. For
    // a plain "83" the rest is the empty text.
    while (*p == ',' || *p == ' ')
        p++;
    *rest = p;
    return true;
}

// The read and the write of a slot item (name cmd1 0x35, colour 0x39).
int slot_item(const char *who, ClientCmdData_t *r, CmdData **list, uint8_t cmd1, bool colour)
{
    Log_Output(0, LOGMOD_ES_XPT, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    // Get is in neither group and is refused. The verb decides the length of the data below, so it
    // has to be settled before the message is built.
    bool write = is_write(r->cmdid);
    bool read = r->cmdid == CMDID_ADD || r->cmdid == CMDID_REMOVE || r->cmdid == CMDID_READ ||
                r->cmdid == CMDID_INITREAD;
    if (!write && !read) {
        Log_Output(0, LOGMOD_ES_XPT, "%s: only PUT is available.", who);
        return -1;
    }
    // Set to the number of slots before the value is looked at, so it takes effect even when this
    // particular call is then refused.
    if (r->cmdid == CMDID_INITREAD)
        gInitReadLoop = XPT_SLOTS;
    long slot = -1;
    const char *rest = "";
    // The return value is not needed: a failed parse leaves slot at -1, for which slot_row gives
    // null, and the test below refuses it. A read must consist of the slot alone, so "83,CAM1" is
    // refused for an add.
    slot_and_rest(r->value, &slot, &rest);
    const XptSlotRow *row = slot_row(slot);
    if (row == nullptr || (!write && *rest != '\0')) {
        Log_Output(3, LOGMOD_ES_XPT, "%s: illegal signal number, [%d].", who, static_cast<int>(slot - 1));
        return -1;
    }
    // The zero fill matters for names: a write sends a fixed 16-byte field, and a shorter name has
    // to be followed by zeros and not by leftover stack bytes.
    uint8_t data[20] = {};
    // The message carries the switcher's signal, not the slot the user typed. Slot 83 maps to
    // signal 107 and gives the bytes 00 6B.
    put_be16(data, static_cast<uint16_t>(row->signal));
    int n = 2;
    // A colour message has an extra 0x01 after the signal in both directions, then the colour code
    // for a write. That gives 3 bytes for a read and 4 for a write.
    if (colour) {
        data[2] = 0x01;
        n = 3;
        if (write) {
            // The match is exact, including case, so "orange" is refused, and so is the empty rest
            // of a value such as "83".
            int c = strcmp(rest, "Orange") == 0 ? 0 : strcmp(rest, "Green") == 0 ? 1 : strcmp(rest, "Yellow") == 0 ? 2 : -1;
            if (c < 0) {
                Log_Output(3, LOGMOD_ES_XPT, "%s: illegal color string, [%s].", who, rest);
                return -1;
            }
            data[3] = static_cast<uint8_t>(c);
            n = 4;
        }
    } else if (write) {
        // Longer names are refused rather than cut. An empty name is accepted and sends sixteen
        // zeros.
        size_t len = strlen(rest);
        if (len > 16) {
            Log_Output(3, LOGMOD_ES_XPT, "%s: illegal name, [%s].", who, rest);
            return -1;
        }
        memcpy(data + 2, rest, len);
        n = 18;
    }
    // Bit 7 turns the read command into its write, so 0x35 becomes 0xB5 and 0x39 becomes 0xB9. The
    // class of the source, 0 for a primary input and 1 for an internal signal, goes out as the
    // second command byte.
    CmdData *node = swr_message(r, list, static_cast<uint8_t>(write ? cmd1 | 0x80 : cmd1),
                                static_cast<uint8_t>(row->cls), data, n);
    if (node == nullptr)
        return -1;
    // swr_message leaves the destination open, so this has to run after the message is in the list
    // and before the request is reported as done.
    ktr_update_cmddata_host(r, *list);
    v02_print_cmddata(who, *list);
    Log_Output(0, LOGMOD_ES_XPT, "%s: EXIT", who);
    return 0;
}

} // namespace

// A write takes "slot,name" and a read takes "slot". The 0x35 given here is the command of the
// "Name" row in XptSource_tbl, because slot_item works from its argument and not from the row.
int sys_enc_xptassign_name(ClientCmdData_t *r, CmdData **list)
{
    return slot_item("sys_enc_xptassign_name", r, list, 0x35, false);
}

// Same path as the name, with command 0x39 and a colour word as the second part, for example
// "83,Green".
int sys_enc_xptassign_color(ClientCmdData_t *r, CmdData **list)
{
    return slot_item("sys_enc_xptassign_color", r, list, 0x39, true);
}

// ---- pair assignment ------------------------------------------------------------------

namespace {

// pair, video slot and key slot of a put value; false (logged) when one
// is out of range.
bool pair_and_slots(const char *who, const ClientCmdData_t *r, long *pair, const XptSlotRow **v,
                    const XptSlotRow **k)
{
    char buf[CMD_VALUE_SIZE];
    char *f[3];
    int n = fields_of(r, buf, sizeof buf, f, 3);
    // A missing or malformed field becomes -1, which no range test below accepts. One set of
    // checks thus covers absent, non-numeric and out-of-range input.
    long p = n >= 1 ? whole_number(f[0]) : -1;
    long vs = n >= 2 ? whole_number(f[1]) : -1;
    long ks = n >= 3 ? whole_number(f[2]) : -1;
    *v = slot_row(vs);
    *k = slot_row(ks);
    // slot_row has already applied the limits of 1 to 128, so null covers every bad slot. The log
    // shows the slot less one. The results in v and k may be set even when false is returned,
    // while pair is set on success alone.
    if (*v == nullptr) {
        Log_Output(3, LOGMOD_ES_XPT, "%s: invalide v_src = [%d].", who, static_cast<int>(vs - 1));
        return false;
    }
    if (*k == nullptr) {
        Log_Output(3, LOGMOD_ES_XPT, "%s: invalide k_src = [%d].", who, static_cast<int>(ks - 1));
        return false;
    }
    if (p < 1 || p > XPT_PAIRS) {
        Log_Output(3, LOGMOD_ES_XPT, "%s: invalide pairnum = [%d].", who, static_cast<int>(p));
        return false;
    }
    *pair = p;
    return true;
}

// [pair BE16][count BE16][video class][key class][video signal BE16][key signal BE16]
int pair_data(uint8_t *d, long pair, uint16_t count, const XptSlotRow *v, const XptSlotRow *k)
{
    // d needs room for ten bytes. Pair 5 with count 1, video slot 83 (signal 107, class 1) and key
    // slot 1 (signal 0, class 0) gives 00 05 00 01 01 00 00 6B 00 00. Both classes come before
    // both signals.
    put_be16(d, static_cast<uint16_t>(pair));
    put_be16(d + 2, count);
    d[4] = static_cast<uint8_t>(v->cls);
    d[5] = static_cast<uint8_t>(k->cls);
    put_be16(d + 6, static_cast<uint16_t>(v->signal));
    put_be16(d + 8, static_cast<uint16_t>(k->signal));
    return 10;
}

} // namespace

// Splits by verb: subscription and read verbs are answered from the XptAssign side table without
// sending anything, while a put or set of "pair,video slot,key slot" goes to the switcher. The
// side table is not updated by the write. It changes when sys_dec_xptassigntally is called with
// the new assignment.
int sys_enc_xptassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_xptassign";
    Log_Output(0, LOGMOD_ES_XPT, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    int result = -1;
    // Tried before the write test so that add, read, remove and the subscriber verbs do not reach
    // the value parser, which would refuse them for lack of a full triple.
    if (side_verb([](auto f) { each_assign(f); }, r->cmdid, &result))
        return result;
    if (!is_write(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_ES_XPT, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    long pair = 0;
    const XptSlotRow *v = nullptr, *k = nullptr;
    if (!pair_and_slots(who, r, &pair, &v, &k))
        return -1;
    uint8_t d[10];
    // pair_data fills d and returns its length while the arguments are evaluated, which is
    // complete before swr_message starts to copy from d.
    if (swr_message(r, list, 0x30 | 0x80, 0, d, pair_data(d, pair, 1, v, k)) == nullptr)
        return -1;
    ktr_update_cmddata_host(r, *list);
    v02_print_cmddata(who, *list);
    Log_Output(0, LOGMOD_ES_XPT, "%s: EXIT", who);
    return 0;
}

// Queues "pair,video slot,key slot" for the changed pairs of the target switcher, for example
// "5,83,1". A 0 in either slot field means that the tallied signal had no slot.
int sys_dec_xptassign(Clientdmb *, ClientReqDataQueue_t *entry, char *, int)
{
    int sw = target_switcher("sys_dec_xptassign");
    if (sw < 0)
        return -1;
    char text[48];
    for (int pair = 1; pair <= XPT_PAIRS; pair++) {
        XptAssignEntry &e = XptAssign[sw][pair - 1];
        // There is no list-wide flag to test as there is for sources. A full list comes from
        // side_verb having marked each pair.
        if (e.hdr.needsend == 0)
            continue;
        if (e.video >= XPT_SIGNALS || e.key >= XPT_SIGNALS) {
            Log_Output(3, LOGMOD_ES_XPT, "sys_dec_xptassign: invalid v_signal = [%d], pair = [%d].", e.video, pair);
            continue;
        }
        snprintf(text, sizeof text, "%d,%d,%d", pair, e.video, e.key);
        sys_queue_list_line(entry, text);
        local_item_take(&e.hdr);
    }
    return 1;
}

// Sends the main table operations that act on the switcher: default recall, insert and delete of
// pairs. The row's first numeric argument selects the operation and decides how the value is
// parsed. Reads are refused, since the rows have no state to show.
int sys_enc_xptassign_control(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_xptassign_control";
    Log_Output(0, LOGMOD_ES_XPT, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr || !is_write(r->cmdid))
        return -1;
    uint8_t d[10];
    int n = 0;
    // The accepted numbers 0 to 3 and 5 to 7 match the last digit of the row constants 0x20060000
    // to 0x20060007 in EngSetupV02H02_tbl, where 4 is not used and is refused below.
    switch (r->num_arg1) {
    // "Main Default Recall" sends fixed bytes and does not look at the value, so any text triggers
    // it. The bytes follow the same two-word start as the other controls: 1, then 128.
    case 0:
        d[0] = 0x00;
        d[1] = 0x01;
        d[2] = 0x00;
        d[3] = 0x80;
        n = 4;
        break;
    case 1:
    case 2:
    case 3: {
        long pair = 0;
        const XptSlotRow *v = nullptr, *k = nullptr;
        if (!pair_and_slots(who, r, &pair, &v, &k))
            return -1;
        // Inserts for video, key or both use the data layout of a plain assignment, but with 0x78
        // as the second word instead of 1. Which sides are inserted is told by the second command
        // byte, so both slots must be valid even for "Insert V".
        n = pair_data(d, pair, 0x78, v, k);
        break;
    }
    case 5:
    case 6:
    case 7: {
        char buf[CMD_VALUE_SIZE];
        char *f[1];
        // Deletes need the pair number alone. A failed split or a non-numeric field gives -1 and
        // is refused by the range test.
        long pair = fields_of(r, buf, sizeof buf, f, 1) == 1 ? whole_number(f[0]) : -1;
        if (pair < 1 || pair > XPT_PAIRS) {
            Log_Output(3, LOGMOD_ES_XPT, "%s: invalide pairnum = [%d].", who, static_cast<int>(pair));
            return -1;
        }
        put_be16(d, static_cast<uint16_t>(pair));
        put_be16(d + 2, 0x78);
        n = 4;
        break;
    }
    default:
        Log_Output(3, LOGMOD_ES_XPT, "%s: illegal control [%d].", who, r->num_arg1);
        return -1;
    }
    // The control number itself becomes the second command byte, which is how the switcher tells
    // insert from delete, as all of them share command 0xBC.
    if (swr_message(r, list, 0x3C | 0x80, static_cast<uint8_t>(r->num_arg1), d, n) == nullptr)
        return -1;
    ktr_update_cmddata_host(r, *list);
    v02_print_cmddata(who, *list);
    Log_Output(0, LOGMOD_ES_XPT, "%s: EXIT", who);
    return 0;
}

// ---- "Setup@Panel@Xpt Assign@Select" ------------------------------------------------

namespace {

// Copies text up to one of the stop characters (or the end) into out;
// the position of the stop character.
const char *take_until(const char *p, const char *stops, char *out, size_t size)
{
    // Text too long for out is cut, but the scan still runs on to the stop character, so the
    // caller continues at the right place. The stop character is not consumed, callers step over
    // it themselves. size must be at least 1 for the closing zero.
    size_t n = 0;
    while (*p != '\0' && strchr(stops, *p) == nullptr) {
        if (n + 1 < size)
            out[n++] = *p;
        p++;
    }
    out[n] = '\0';
    return p;
}

// Finds the row for an exact short name, or null. The row supplies the signal and class for
// pair_data, so "BLAC" leads to signal 193 and class 1 without going through a slot number.
const XptSlotRow *short_name(const char *name)
{
    for (const XptSlotRow *r = val_inputsignal; r->name != nullptr; r++)
        if (strcmp(r->name, name) == 0)
            return r;
    return nullptr;
}

} // namespace

// Writes or reads one pair in the bracketed form with short source names, in contrast to
// sys_enc_xptassign, which takes slot numbers. Reads also go out to the switcher as a message here
// instead of being answered from the side table.
int ktr_enc_setupxptassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_setupxptassign";
    Log_Output(0, LOGMOD_ES_XPT, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    uint8_t d[10];
    int n = 0;
    uint8_t cmd1 = 0x30;
    if (is_write(r->cmdid)) {
        char vpair[16], vname[32], kpair[16], kname[32], skip[CMD_VALUE_SIZE];
        // For "(V:5,IN 1)(K:5,BLAC)" the steps give pair "5" and video "IN 1", skip ")(K:", then
        // give key "BLAC". With pair 5, signals 0 and 193 and classes 0 and 1, the data is 00 05
        // 00 01 00 01 00 00 00 C1.
        const char *p = strchr(r->value, ':');
        // Without a colon p is put on the closing zero. All later pieces then come out empty, and
        // the empty video name is refused.
        p = p != nullptr ? p + 1 : r->value + strlen(r->value);
        p = take_until(p, ",", vpair, sizeof vpair);
        if (*p == ',')
            p++;
        p = take_until(p, ")(", vname, sizeof vname);
        while (*p == ')' || *p == '(')
            p++;
        // Whatever stands before the second colon is passed over without being compared, so the
        // label of the key part is free text.
        p = take_until(p, ":", skip, sizeof skip);
        if (*p == ':')
            p++;
        p = take_until(p, ",", kpair, sizeof kpair);
        if (*p == ',')
            p++;
        take_until(p, ")", kname, sizeof kname);
        const XptSlotRow *v = short_name(vname);
        if (v == nullptr) {
            Log_Output(3, LOGMOD_ES_XPT, "ktr_enc_setupxptassign: illega signal source name, Video == [%s].", vname);
            return -1;
        }
        const XptSlotRow *k = short_name(kname);
        if (k == nullptr) {
            Log_Output(3, LOGMOD_ES_XPT, "ktr_enc_setupxptassign: illega signal source name, Key == [%s].", kname);
            return -1;
        }
        // The pair number is taken from the video part. The limit is that of the 16-bit field, so
        // 0 and numbers above XPT_PAIRS pass here, unlike in pair_and_slots.
        long pair = whole_number(vpair);
        if (pair < 0 || pair > 0xFFFF) {
            Log_Output(3, LOGMOD_ES_XPT, "%s: illegal pair number [%s].", who, vpair);
            return -1;
        }
        n = pair_data(d, pair, 1, v, k);
        cmd1 = 0x30 | 0x80;
    } else if (r->cmdid == CMDID_ADD || r->cmdid == CMDID_REMOVE || r->cmdid == CMDID_GET ||
               r->cmdid == CMDID_READ || r->cmdid == CMDID_INITREAD) {
        // The loop count is the number of pairs here, where slot_item uses the number of slots. It
        // is set before the value is checked.
        if (r->cmdid == CMDID_INITREAD)
            gInitReadLoop = XPT_PAIRS;
        // A read value is a bare number such as "5", without the brackets and names of a write.
        long pair = whole_number(r->value);
        if (pair < 0 || pair > 0xFFFF) {
            Log_Output(3, LOGMOD_ES_XPT, "%s: illegal pair number [%s].", who, r->value);
            return -1;
        }
        // A read sends the pair and a count of 1, the first four bytes of the write layout.
        // Classes and signals are left out.
        put_be16(d, static_cast<uint16_t>(pair));
        put_be16(d + 2, 1);
        n = 4;
    } else {
        Log_Output(0, LOGMOD_ES_XPT, "ktr_enc_setupxptassign: only PUT is available.");
        return -1;
    }
    if (swr_message(r, list, cmd1, 0, d, n) == nullptr)
        return -1;
    ktr_update_cmddata_host(r, *list);
    v02_print_cmddata(who, *list);
    Log_Output(0, LOGMOD_ES_XPT, "%s: EXIT", who);
    return 0;
}

// ---- panel button tables --------------------------------------------------------------

namespace {

// 128 reads [table][button] of the row's command (inhibit and the button
// to pair leaves).
int button_reads(ClientCmdData_t *r, CmdData **list)
{
    // Starts at 1 because the panel numbers buttons from 1. The command comes from the row, and
    // the table byte is the row's first numeric argument. The first message that cannot be built
    // ends the loop with -1.
    for (int b = 1; b <= XPT_BUTTONS; b++) {
        uint8_t d[2] = {static_cast<uint8_t>(r->num_arg1), static_cast<uint8_t>(b)};
        if (v02_panel_message(r, list, r->cmdargp->cmd1, d, 2) == nullptr)
            return -1;
    }
    return 0;
}

// The verbs that make a panel leaf send its block of reads. Get is left out, so these leaves
// refuse it.
bool panel_read_verb(int cmdid)
{
    return cmdid == CMDID_ADD || cmdid == CMDID_REMOVE || cmdid == CMDID_READ || cmdid == CMDID_INITREAD;
}

// Sends one button's word as [first][button][word BE16] under command 0x1000 with the write bit
// on. Table 2, button 10, pair 5 inhibited goes out as 02 0A 80 05. Callers must have checked the
// button, since it is cut to a byte here.
int button_word(const char *who, ClientCmdData_t *r, CmdData **list, uint8_t first, long button, uint16_t word)
{
    uint8_t d[4] = {first, static_cast<uint8_t>(button), 0, 0};
    put_be16(d + 2, word);
    if (v02_panel_message(r, list, static_cast<uint16_t>(0x1000 | 0x8000), d, 4) == nullptr)
        return -1;
    v02_print_cmddata(who, *list);
    Log_Output(0, LOGMOD_ES_XPT, "%s: EXIT", who);
    return 0;
}

// Accepts 1 to 128 and logs the rest under the caller's name. The number is logged as unsigned, so
// a missing or malformed field, which is -1, shows as 4294967295.
bool button_ok(const char *who, long button)
{
    if (button < 1 || button > XPT_BUTTONS) {
        Log_Output(3, LOGMOD_ES_XPT, "%s: illegal button_num = %u.", who, static_cast<unsigned>(button));
        return false;
    }
    return true;
}
// The pair shares a 16-bit word with the inhibit flag in bit 15, so it must stay below 0x8000.
// This test is what keeps a large pair number from switching the flag on.
bool pair_ok(const char *who, long pair)
{
    if (pair < 1 || pair > XPT_PAIRS) {
        Log_Output(3, LOGMOD_ES_XPT, "%s: illegal pair_num = %u.", who, static_cast<unsigned>(pair));
        return false;
    }
    return true;
}

} // namespace

namespace {

// How a button leaf's put value gives the pair and the inhibit bit:
// "button,inhibit" (the pair as assigned), "button,pair" (the inhibit
// as set) or "button,pair,inhibit".
enum ButtonPut { BP_INHIBIT, BP_PAIR, BP_PAIR_INHIBIT };

// The button-to-pair leaves: 128 reads, or a write of the button's word.
int button_leaf(const char *who, ButtonPut kind, ClientCmdData_t *r, CmdData **list)
{
    Log_Output(0, LOGMOD_ES_XPT, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    // All three kinds read the same panel words, so the read path is common and the kind matters
    // for writes alone.
    if (panel_read_verb(r->cmdid))
        return button_reads(r, list);
    if (!is_write(r->cmdid))
        return -1;
    char buf[CMD_VALUE_SIZE];
    char *f[3];
    // At most three fields are asked for when pair and inhibit are both given, and two otherwise.
    // The second field then means the inhibit flag for BP_INHIBIT and the pair for the other two
    // kinds.
    int n = fields_of(r, buf, sizeof buf, f, kind == BP_PAIR_INHIBIT ? 3 : 2);
    long button = n >= 1 ? whole_number(f[0]) : -1;
    long pair = -1;
    bool inhibit = false;
    if (kind == BP_INHIBIT) {
        if (!button_ok(who, button))
            return -1;
        // The panel takes pair and flag as one word, so changing the flag alone means sending the
        // current pair again. It is read from the mirror. If the mirror gives no valid pair, the
        // write is refused, because it would overwrite the assignment with a bad one.
        pair = pnl_read_xptassign(r->num_arg1, static_cast<int>(button));
        if (!pair_ok(who, pair))
            return -1;
        // Without a second field the button is written as not inhibited.
        inhibit = n >= 2 && sys_flag_field(f[1]);
    } else {
        pair = n >= 2 ? whole_number(f[1]) : -1;
        if (!button_ok(who, button) || !pair_ok(who, pair))
            return -1;
        // The reverse case: a new pair must not lose the button's flag, so the current flag is
        // taken from the mirror and sent along.
        if (kind == BP_PAIR)
            inhibit = is_xpt_inhibit(r->num_arg1, static_cast<int>(button)) != 0;
        else
            inhibit = n >= 3 && sys_flag_field(f[2]);
    }
    // Bit 15 carries the flag and the lower bits the pair: pair 5 is sent as 0x0005 when enabled
    // and as 0x8005 when inhibited.
    return button_word(who, r, list, static_cast<uint8_t>(r->num_arg1), button,
                       static_cast<uint16_t>(pair | (inhibit ? 0x8000 : 0)));
}

} // namespace

// Takes "button,inhibit" and keeps the assigned pair. The mirror must already hold that pair, so a
// write before the table has been read can be refused.
int sys_enc_xptinhibit(ClientCmdData_t *r, CmdData **list)
{
    return button_leaf("sys_enc_xptinhibit", BP_INHIBIT, r, list);
}

// Takes "button,pair" and keeps the button's present inhibit flag.
int sys_enc_subxptassign(ClientCmdData_t *r, CmdData **list)
{
    return button_leaf("sys_enc_subxptassign", BP_PAIR, r, list);
}

// Takes "button,pair,inhibit" and sets both halves of the word, so it is the one form that does
// not depend on what the mirror holds.
int sys_enc_subxptassign_inhibit(ClientCmdData_t *r, CmdData **list)
{
    return button_leaf("sys_enc_subxptassign_inhibit", BP_PAIR_INHIBIT, r, list);
}

// Inserts or deletes a button in a panel table. It uses the same message as a button write but
// marks the operation in the table byte. No reads are offered, and the rows have no decoder.
int sys_enc_subxptassign_edit(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_subxptassign_edit";
    Log_Output(0, LOGMOD_ES_XPT, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr || !is_write(r->cmdid))
        return -1;
    char buf[CMD_VALUE_SIZE];
    char *f[2];
    int n = fields_of(r, buf, sizeof buf, f, 2);
    long button = n >= 1 ? whole_number(f[0]) : -1;
    long pair = n >= 2 ? whole_number(f[1]) : -1;
    // Both numbers are required in all cases, even for the main table, where the pair is checked
    // but not sent.
    if (!button_ok(who, button) || !pair_ok(who, pair))
        return -1;
    // For table 0, the "Main" row, the word is the button number itself. For the sub tables it is
    // the pair. "10,5" thus sends 10 on the main table and 5 on the others, with the inhibit bit
    // off in both cases.
    uint16_t word = static_cast<uint16_t>(r->num_arg1 == 0 ? button : pair);
    // The table number from the leaf row and the 0x10 or 0x20 from the "Insert" or "Delete" row
    // are merged into one byte. Table 3 gives 0x13 for insert and 0x23 for delete. This works
    // because table numbers up to 14 fit in the low four bits.
    return button_word(who, r, list, static_cast<uint8_t>(r->num_arg1 | r->num_arg2), button, word);
}

// ---- table select, shift modes, recall and copy ---------------------------------------

int sys_enc_xpttableselect(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_xpttableselect";
    Log_Output(0, LOGMOD_ES_XPT, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    // One read is sent for each of the 122 blocks, numbered from 0. The decoder finds these same
    // requests in the subscription and lists a line for each.
    if (panel_read_verb(r->cmdid)) {
        for (int b = 0; b < XPT_BLOCKS; b++) {
            uint8_t d = static_cast<uint8_t>(b);
            if (v02_panel_message(r, list, r->cmdargp->cmd1, &d, 1) == nullptr)
                return -1;
        }
        return 0;
    }
    if (!is_write(r->cmdid))
        return -1;
    char block[CMD_VALUE_SIZE];
    // The value is cut at the first comma and not at blanks, because names such as "PP UTIL 1" and
    // "Sub 2" contain blanks. The buffer is as large as a whole value, so a name is not shortened.
    const char *p = take_until(r->value, ",", block, sizeof block);
    // Without a comma the table text is empty, which list_index does not find, so a value with the
    // block alone is refused. A blank after the comma would become part of the name and fail as
    // well.
    const char *table = *p == ',' ? p + 1 : p;
    int b = list_index(val_xptassign_block_list, block);
    if (b < 0) {
        Log_Output(3, LOGMOD_ES_XPT, "sys_enc_xpttableselect: illegal block name = %s.", block);
        return -1;
    }
    int t = list_index(val_xptassign_table_list, table);
    if (t < 0) {
        Log_Output(3, LOGMOD_ES_XPT, "sys_enc_xpttableselect: illegal table name = %s.", table);
        return -1;
    }
    // Names are sent as their list positions: "AUX1,Sub 2" becomes 05 02.
    uint8_t d[2] = {static_cast<uint8_t>(b), static_cast<uint8_t>(t)};
    if (v02_panel_message(r, list, static_cast<uint16_t>(r->cmdargp->cmd1 | 0x8000), d, 2) == nullptr)
        return -1;
    v02_print_cmddata(who, *list);
    Log_Output(0, LOGMOD_ES_XPT, "%s: EXIT", who);
    return 0;
}

namespace {

// A shift mode of one table: reads of the 15 tables, or a write of a
// table name and a mode name of the command's panel table. A mode name
// outside that table is refused: nothing would be sent.
int shift_mode(const char *who, ClientCmdData_t *r, CmdData **list)
{
    Log_Output(0, LOGMOD_ES_XPT, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    // Reads go out for tables 0 to 14 with the command of the row, so the same code serves both
    // shift modes.
    if (panel_read_verb(r->cmdid)) {
        for (int t = 0; t < XPT_TABLES; t++) {
            uint8_t d = static_cast<uint8_t>(t);
            if (v02_panel_message(r, list, r->cmdargp->cmd1, &d, 1) == nullptr)
                return -1;
        }
        return 0;
    }
    if (!is_write(r->cmdid))
        return -1;
    char table[CMD_VALUE_SIZE];
    const char *p = take_until(r->value, ",", table, sizeof table);
    char mode[CMD_VALUE_SIZE];
    // Copied because the conversion below is given its own text buffer. A missing comma gives an
    // empty mode name.
    snprintf(mode, sizeof mode, "%s", *p == ',' ? p + 1 : p);
    int t = list_index(val_xptassign_table_list, table);
    if (t < 0) {
        Log_Output(3, LOGMOD_ES_XPT, "%s: illegal table name = %s.", who, table);
        return -1;
    }
    uint8_t d = static_cast<uint8_t>(t);
    // The message is built with the table byte alone, since the conversion needs the finished
    // frame to put the mode code in. Its length and count are put right afterwards.
    CmdData *node = v02_panel_message(r, list, static_cast<uint16_t>(r->cmdargp->cmd1 | 0x8000), &d, 1);
    if (node == nullptr)
        return -1;
    // The node is already in the caller's list at this point. On an unknown mode name it is
    // blanked and given length 0, so that no message without a proper mode byte stays there.
    if (pnl_convert_byte_std(node->data + 1, mode, PNL_TEXT2CODE, CMD_VALUE_SIZE) != 0) {
        memset(node->data, 0, sizeof node->data);
        node->length = 0;
        Log_Output(3, LOGMOD_ES_XPT, "%s: illegal mode name = %s, nothing sent.", who, mode);
        return -1;
    }
    // Takes in the mode byte that the conversion added behind the table number. The length and the
    // count field have to grow together, or the message would end before its last byte.
    node->length = static_cast<uint16_t>(node->length + 1);
    put_be16(node->data + PNL_POS_COUNT, 6);
    v02_print_cmddata(who, *list);
    Log_Output(0, LOGMOD_ES_XPT, "%s: EXIT", who);
    return 0;
}

} // namespace

// Uses the row's command 0x1001. The value is "table,mode", with the table spelled as in
// val_xptassign_table_list, for example "Sub 2".
int sys_enc_xptshiftmode(ClientCmdData_t *r, CmdData **list) { return shift_mode("sys_enc_xptshiftmode", r, list); }
// Differs from sys_enc_xptshiftmode in its log name. The other command, 0x102B, and with it the
// other set of mode names, comes from the row.
int sys_enc_xptshiftallbusmode(ClientCmdData_t *r, CmdData **list)
{
    return shift_mode("sys_enc_xptshiftallbusmode", r, list);
}

// Recalls the defaults of one panel table, given by number and not by name. Table 0 is accepted
// here too, although the switcher's own main table has a separate row, "Main Default Recall".
int sys_enc_xptdefaultrecall(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_xptdefaultrecall";
    Log_Output(0, LOGMOD_ES_XPT, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr || !is_write(r->cmdid))
        return -1;
    // The entire value must be the number, so "3" passes while "3,1" and "Sub 3" give -1 and are
    // refused.
    long t = whole_number(r->value);
    if (t < 0 || t >= XPT_TABLES) {
        Log_Output(3, LOGMOD_ES_XPT, "sys_enc_xptdefaultrecall: illegal table_num = %u.", static_cast<unsigned>(t));
        return -1;
    }
    uint8_t d = static_cast<uint8_t>(t);
    if (v02_panel_message(r, list, static_cast<uint16_t>(r->cmdargp->cmd1 | 0x8000), &d, 1) == nullptr)
        return -1;
    v02_print_cmddata(who, *list);
    Log_Output(0, LOGMOD_ES_XPT, "%s: EXIT", who);
    return 0;
}

// Copies one panel table onto another, both given by number. "0,3" sends 00 03, which copies the
// main table to the third sub table.
int sys_enc_xpttablecopy(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_xpttablecopy";
    Log_Output(0, LOGMOD_ES_XPT, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr || !is_write(r->cmdid))
        return -1;
    char buf[CMD_VALUE_SIZE];
    char *f[2];
    int n = fields_of(r, buf, sizeof buf, f, 2);
    long src = n >= 1 ? whole_number(f[0]) : -1;
    long dst = n >= 2 ? whole_number(f[1]) : -1;
    if (src < 0 || src >= XPT_TABLES) {
        Log_Output(3, LOGMOD_ES_XPT, "sys_enc_xpttablecopy: illegal src_table_num = %u.", static_cast<unsigned>(src));
        return -1;
    }
    // The lower limit is 1 and not 0: the main table can be a source but not a destination. A
    // missing second field is -1 and fails the same test.
    if (dst < 1 || dst >= XPT_TABLES) {
        Log_Output(3, LOGMOD_ES_XPT, "sys_enc_xpttablecopy: illegal dest_table_num = %u.",
                   static_cast<unsigned>(dst));
        return -1;
    }
    uint8_t d[2] = {static_cast<uint8_t>(src), static_cast<uint8_t>(dst)};
    if (v02_panel_message(r, list, static_cast<uint16_t>(r->cmdargp->cmd1 | 0x8000), d, 2) == nullptr)
        return -1;
    v02_print_cmddata(who, *list);
    Log_Output(0, LOGMOD_ES_XPT, "%s: EXIT", who);
    return 0;
}

// ---- name export and mixer crosspoints ----------------------------------------------

int pnl_enc_tally_nameexport(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_tally_nameexport";
    Log_Output(0, LOGMOD_ES_XPT, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    uint16_t cmd = r->cmdargp->cmd1;
    // A write sends the number, the row's argument, 1 for "Src" or 2 for "Dest", and a zero byte.
    // With number 7 on the "Dest" row that is 07 02 00. The number has to fit in one byte.
    if (is_write(r->cmdid)) {
        long number = whole_number(r->value);
        if (number < 0 || number > 255) {
            Log_Output(3, LOGMOD_ES_XPT, "%s: illegal number [%s].", who, r->value);
            return -1;
        }
        uint8_t d[3] = {static_cast<uint8_t>(number), static_cast<uint8_t>(r->num_arg1), 0};
        if (v02_panel_message(r, list, static_cast<uint16_t>(cmd | 0x8000), d, 3) == nullptr)
            return -1;
    } else if (r->cmdid == CMDID_ASSIGN) {
        // Assign sends the write form of the command, 0x4100 becoming 0xC100, with no data at all.
        if (v02_panel_message(r, list, static_cast<uint16_t>(cmd | 0x8000), nullptr, 0) == nullptr)
            return -1;
    } else if (is_read(r->cmdid)) {
        // The read has no address bytes, so "Src" and "Dest" send the same request. The decoder
        // separates the two by a byte in the answer.
        if (v02_panel_message(r, list, cmd, nullptr, 0) == nullptr)
            return -1;
    } else {
        return -1;
    }
    v02_print_cmddata(who, *list);
    Log_Output(0, LOGMOD_ES_XPT, "%s: EXIT", who);
    return 0;
}

// Prints the exported number for the row whose argument matches the record in the mirror. It
// returns 0 in all cases, so an empty value is the sign that there is nothing to show.
int pnl_dec_tally_nameexport(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    if (value == nullptr || size < 1)
        return 0;
    // Emptied before the other checks, so an early return does not leave text from a previous
    // decode in the buffer.
    value[0] = '\0';
    if (block == nullptr || entry == nullptr || block->length < 2)
        return 0;
    // Static, so one buffer is shared by all calls and this function must not run twice at the
    // same time.
    static unsigned char query[PNL_QUERY_SIZE];
    // The stored request starts with its own 16-bit length, which does not count those two bytes.
    // It is compared with the block's length before anything is unpacked, so a truncated block is
    // not read past its end.
    int len = get_be16(block->cmd_array);
    if (len + 2 > block->length || pnl_dec_pack_pnlcommand(len + 2, block->cmd_array, query) != 0)
        return 0;
    int flags = panel_bridgefunc_bufaccess(RD_DATA, query);
    if (flags < 0)
        return 0;
    // A value is printed when the mirror has marked the record for sending, or regardless of that
    // mark while TallyMode is set.
    bool due = (flags & MIF_NEEDSEND) != 0 || TallyMode != 0;
    // The second data byte tells source from destination, as in the write. Both rows look up the
    // same record, and the one whose argument does not match stays empty.
    if (due && query[PNL_POS_DATA + 1] == entry->num_arg1)
        snprintf(value, static_cast<size_t>(size), "%d", query[PNL_POS_DATA]);
    return 0;
}

int sys_enc_mixerxptassign(ClientCmdData_t *r, CmdData **list)
{
    // Handles the "button,crosspoint,extra" leaf. Reads need no value and ask for all buttons,
    // while a write must give all three numbers.
    const char *who = "sys_enc_mixerxptassign";
    Log_Output(0, LOGMOD_ES_XPT, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    if (panel_read_verb(r->cmdid)) {
        for (int b = 1; b <= XPT_BUTTONS; b++) {
            uint8_t d = static_cast<uint8_t>(b);
            if (v02_panel_message(r, list, r->cmdargp->cmd1, &d, 1) == nullptr)
                return -1;
        }
        return 0;
    }
    if (!is_write(r->cmdid))
        return -1;
    char buf[CMD_VALUE_SIZE];
    char *f[3];
    int n = fields_of(r, buf, sizeof buf, f, 3);
    long button = n >= 1 ? whole_number(f[0]) : -1;
    long xpt = n >= 2 ? whole_number(f[1]) : -1;
    long extra = n >= 3 ? whole_number(f[2]) : -1;
    // The limits are those of the fields in the message: one byte, one 16-bit word, one byte. An
    // absent or malformed field is -1 and fails here.
    if (button < 0 || button > 255 || xpt < 0 || xpt > 0xFFFF || extra < 0 || extra > 255) {
        Log_Output(3, LOGMOD_ES_XPT, "%s: illegal value [%s].", who, r->value);
        return -1;
    }
    // The word sits between the two bytes and so starts at an odd offset. "3,300,1" is sent as 03
    // 01 2C 01.
    uint8_t d[4] = {static_cast<uint8_t>(button), 0, 0, static_cast<uint8_t>(extra)};
    put_be16(d + 1, static_cast<uint16_t>(xpt));
    if (v02_panel_message(r, list, static_cast<uint16_t>(r->cmdargp->cmd1 | 0x8000), d, 4) == nullptr)
        return -1;
    v02_print_cmddata(who, *list);
    Log_Output(0, LOGMOD_ES_XPT, "%s: EXIT", who);
    return 0;
}

// ---- panel list decoders ----------------------------------------------------------------

namespace {

// The stored reads of a subscription: each framed request of class 4
// whose command is cmd, given to f(framed, frame length + 2, address).
template <class F> void each_request(const Clientdmb *block, uint16_t cmd, F f)
{
    if (block == nullptr)
        return;
    int at = 0;
    // A block holds requests back to back, each a 16-bit length followed by that many bytes. Two
    // bytes must be left for the length itself to be read.
    while (at + 2 <= block->length) {
        int len = get_be16((block->cmd_array + at));
        // A record that is too short or runs past the block ends the walk, since the start of the
        // next one could no longer be trusted. The minimum of 8 also means that the position moves
        // forward on each pass.
        if (len < 8 || at + 2 + len > block->length)
            break;
        const unsigned char *framed = (block->cmd_array + at);
        const unsigned char *msg = framed + 2;
        // The write bit is masked off, so 0x9000 and 0x1000 both count as command 0x1000. Callers
        // get the number of address bytes and must test it before they read addr.
        if (msg[PNL_POS_CLASS] == CLASS_PANEL && (get_be16(msg + PNL_POS_CMD) & 0x7FFF) == cmd)
            f(framed, len + 2, msg + PNL_POS_DATA, len - PNL_POS_DATA);
        at += 2 + len;
    }
}

// Queues the lines of the due entries in order; the value buffer keeps the
// last line only when the last entry was sent.
struct Lines {
    // One more than the number of buttons, so buttons can be used as an index directly, with entry
    // 0 unused. Blocks and tables use the same arrays from 0.
    bool due[XPT_BUTTONS + 1] = {};
    // Room for one line with its closing zero. snprintf with the size of the field cuts a longer
    // one.
    char text[XPT_BUTTONS + 1][64] = {};
};

int send_lines(ClientReqDataQueue_t *entry, Lines &l, int first, int last, char *value, int size)
{
    // Lines go out in index order, whatever the order of the stored requests was. Entries that are
    // not due or have no text are passed over.
    for (int i = first; i <= last; i++)
        if (l.due[i] && l.text[i][0] != '\0')
            sys_queue_list_line(entry, l.text[i]);
    // The buffer is emptied first, so a text left from an earlier call is not taken for the last
    // entry. For buttons it ends up holding the line of button 128, if that one was sent.
    if (value != nullptr && size > 0) {
        value[0] = '\0';
        if (l.due[last] && l.text[last][0] != '\0')
            snprintf(value, static_cast<size_t>(size), "%s", l.text[last]);
    }
    return 1;
}

// The three layouts of a line built from the same button word. They mirror the value forms of
// ButtonPut, so a listed line can be written back through the same leaf.
enum ButtonLine { BL_INHIBIT, BL_PAIR, BL_PAIR_INHIBIT };

// Common decoder of the button leaves. It walks the stored reads of command 0x1000, looks each one
// up in the mirror and collects the lines by button before sending them in order.
int button_list(const Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size, ButtonLine kind)
{
    // Static storage keeps the result off the stack, but it also carries over between calls. It
    // has to be reset each time, or lines of an earlier list would be sent again. Calls must not
    // overlap.
    static Lines l;
    l = Lines{};
    each_request(block, 0x1000, [&](const unsigned char *framed, int length, const unsigned char *addr, int n) {
        // The address is [table][button], as built by button_reads. Both are checked because the
        // button becomes an array index. The table does not appear in the line, so of two requests
        // for the same button the later one counts.
        if (n < 2 || addr[0] >= XPT_TABLES || addr[1] < 1 || addr[1] > XPT_BUTTONS)
            return;
        uint16_t word = 0;
        int b = addr[1];
        // A non-zero result means there is no word to show for this request, and the button stays
        // out of the list.
        if (pnl_dec_xptassign(length, framed, &word) != 0)
            return;
        l.due[b] = true;
        const char *flag = (word & 0x8000) ? "true" : "false";
        // Bit 15 is the inhibit flag and the rest is the pair. For button 10 and word 0x8005 the
        // three kinds give "10,true", "10,5" and "10,5,true".
        if (kind == BL_INHIBIT)
            snprintf(l.text[b], sizeof l.text[b], "%d,%s", b, flag);
        else if (kind == BL_PAIR)
            snprintf(l.text[b], sizeof l.text[b], "%d,%d", b, word & 0x7FFF);
        else
            snprintf(l.text[b], sizeof l.text[b], "%d,%d,%s", b, word & 0x7FFF, flag);
    });
    return send_lines(entry, l, 1, XPT_BUTTONS, value, size);
}

} // namespace

// Lists "button,inhibit". The table comes from the subscription's own requests, so one decoder
// serves all rows.
int sys_dec_xptinhibit(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return button_list(block, entry, value, size, BL_INHIBIT);
}
// Lists "button,pair". The flag is masked out of the number, so an inhibited button still shows
// its pair.
int sys_dec_subxptassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return button_list(block, entry, value, size, BL_PAIR);
}
// Lists "button,pair,inhibit", the full content of the button's word.
int sys_dec_subxptassign_inhibit(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return button_list(block, entry, value, size, BL_PAIR_INHIBIT);
}

// Lists "block,table" by name, for example "AUX1,Sub 2", for the blocks whose reads are in the
// subscription.
int sys_dec_xpttableselect(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static Lines l;
    l = Lines{};
    each_request(block, 0x1002, [&](const unsigned char *framed, int length, const unsigned char *addr, int n) {
        // The block number indexes both the name list and the line arrays, so it is limited before
        // use. Block 0 is valid here, unlike button 0.
        if (n < 1 || addr[0] >= XPT_BLOCKS)
            return;
        unsigned char t = 0;
        int b = addr[0];
        // The limit of 15 is the last index of val_xptassign_table_list. That entry is the empty
        // text, so table 15 gives a line such as "AUX1," with nothing after the comma.
        if (pnl_dec_xpttableassign(length, framed, &t) != 0 || t > 15)
            return;
        l.due[b] = true;
        snprintf(l.text[b], sizeof l.text[b], "%s,%s", val_xptassign_block_list[b], val_xptassign_table_list[t]);
    });
    return send_lines(entry, l, 0, XPT_BLOCKS - 1, value, size);
}

namespace {
// Shared by both shift mode leaves. cmd must be the command of the row that made the reads, as it
// is what picks the requests out of the block.
int shift_list(const Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size, uint16_t cmd)
{
    static Lines l;
    l = Lines{};
    each_request(block, cmd, [&](const unsigned char *framed, int length, const unsigned char *addr, int n) {
        if (n < 1 || addr[0] >= XPT_TABLES)
            return;
        char mode[32] = {};
        int t = addr[0];
        // A mode that has no text is left out, so a line with an empty second field is not sent.
        if (pnl_dec_byte_std_setup(length, framed, mode, sizeof mode) != 0 || mode[0] == '\0')
            return;
        l.due[t] = true;
        // The table is written by name, in the form shift_mode accepts, so a listed line can be
        // put back unchanged.
        snprintf(l.text[t], sizeof l.text[t], "%s,%s", val_xptassign_table_list[t], mode);
    });
    return send_lines(entry, l, 0, XPT_TABLES - 1, value, size);
}
} // namespace

// 0x1001 repeats the command of the "Xpt Shift Mode" rows. If a row's command changes, this has to
// follow, or the list comes out empty.
int sys_dec_xptshiftmode(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return shift_list(block, entry, value, size, 0x1001);
}
// 0x102B belongs to the "Display Shift Mode" row, and to "Shift Mode" under "Multi Xpt Assign".
int sys_dec_xptshiftallbusmode(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return shift_list(block, entry, value, size, 0x102B);
}

// Lists "button,crosspoint" for the mixer. The line has two fields, while a write takes a third
// one, so a listed line cannot be put back as it is.
int sys_dec_mixerxptassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static Lines l;
    l = Lines{};
    each_request(block, 0x1066, [&](const unsigned char *framed, int length, const unsigned char *addr, int n) {
        if (n < 1 || addr[0] < 1 || addr[0] > XPT_BUTTONS)
            return;
        uint16_t v = 0;
        int b = addr[0];
        if (pnl_dec_short_std_setup(length, framed, &v) != 0)
            return;
        l.due[b] = true;
        // The word is shown as a signed number, so 0xFFFF appears as -1 and values up to 0x7FFF
        // appear unchanged.
        snprintf(l.text[b], sizeof l.text[b], "%d,%d", b, static_cast<int16_t>(v));
    });
    return send_lines(entry, l, 1, XPT_BUTTONS, value, size);
}

// ---- Option@Setup@Xpt -------------------------------------------------------------------

namespace {
// Accepts the verbs from add to initread except the stretch from CMDID_UNKNOWN to CMDID_LASTREF.
// The test relies on the numeric order of the verb constants, so a new verb placed between them is
// accepted or refused by its position.
bool option_verb(int cmdid) { return cmdid >= CMDID_ADD && cmdid <= CMDID_INITREAD && (cmdid < CMDID_UNKNOWN || cmdid > CMDID_LASTREF); }
} // namespace

// Addresses one button of one table straight from the menu path, so a read is a single message and
// not 128. The table comes from the numbered node and the button from the leaf below it, and the
// value holds the pair and an optional flag.
int commandsetup_enc_xptassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "commandsetup_enc_xptassign";
    Log_Output(0, LOGMOD_ES_XPT, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr || !option_verb(r->cmdid))
        return -1;
    // Tables 0 to 4 are offered in this menu, matching the five nodes of OptXptAssign_tbl,
    // although the panel leaves above go up to 14.
    if (r->num_arg1 >= 5) {
        Log_Output(0, LOGMOD_ES_XPT, "commandsetup_enc_xptassign: Illegal table number = [%u].", r->num_arg1);
        return -1;
    }
    if (r->num_arg2 < 1 || r->num_arg2 > XPT_BUTTONS) {
        Log_Output(0, LOGMOD_ES_XPT, "commandsetup_enc_xptassign: Illegal xpt button number = [%u].", r->num_arg2);
        return -1;
    }
    uint8_t d[4] = {static_cast<uint8_t>(r->num_arg1), static_cast<uint8_t>(r->num_arg2), 0, 0};
    uint16_t cmd = r->cmdargp->cmd1;
    int n = 2;
    if (is_write(r->cmdid)) {
        char buf[CMD_VALUE_SIZE];
        char *f[2];
        int k = fields_of(r, buf, sizeof buf, f, 2);
        long pair = k >= 1 ? whole_number(f[0]) : -1;
        // An absent flag counts as 0. A flag that is present but not a number gives -1 and is
        // refused below, where f[1] can be logged because the second field must exist in that
        // case.
        long flag = k >= 2 ? whole_number(f[1]) : 0;
        // This menu has its own upper limit of 1000, written out here instead of taken from
        // XPT_PAIRS. It stays below bit 15, which the flag uses.
        if (pair < 1 || pair > 1000) {
            Log_Output(0, LOGMOD_ES_XPT, "commandsetup_enc_xptassign: Illegal pair number = [%u].",
                       static_cast<unsigned>(pair));
            return -1;
        }
        if (flag < 0) {
            Log_Output(0, LOGMOD_ES_XPT, "%s: illegal flag [%s].", who, f[1]);
            return -1;
        }
        // Any non-zero flag sets bit 15: "5,1" and "5,2" both send 0x8005, and "5" sends 0x0005.
        // Unlike BP_PAIR, a missing flag does not keep the present inhibit state but clears it.
        put_be16(d + 2, static_cast<uint16_t>(pair | (flag != 0 ? 0x8000 : 0)));
        n = 4;
        cmd |= 0x8000;
    } else if (r->cmdid == CMDID_ASSIGN) {
        // Assign sends the write command with the two address bytes and no word. The remaining
        // verbs send the same two bytes with the plain read command.
        cmd |= 0x8000;
    }
    if (v02_panel_message(r, list, cmd, d, n) == nullptr)
        return -1;
    v02_print_cmddata(who, *list);
    Log_Output(0, LOGMOD_ES_XPT, "%s: EXIT", who);
    return 0;
}

namespace {
// One index byte below limit, then for put and set a decimal value up to
// most.
int option_byte(const char *who, ClientCmdData_t *r, CmdData **list, unsigned limit, const char *index_text,
                long most, const char *value_text)
{
    Log_Output(0, LOGMOD_ES_XPT, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr || !option_verb(r->cmdid))
        return -1;
    // The index is checked for reads as well as writes, before any message is added to the list.
    if (r->num_arg1 >= limit) {
        // index_text and value_text are used as format strings, so each must contain exactly one
        // %u and nothing else that takes an argument.
        Log_Output(0, LOGMOD_ES_XPT, index_text, r->num_arg1);
        return -1;
    }
    uint8_t d[2] = {static_cast<uint8_t>(r->num_arg1), 0};
    uint16_t cmd = r->cmdargp->cmd1;
    int n = 1;
    if (is_write(r->cmdid)) {
        // Numbers are expected here, not the names used by the engineering setup leaves. A
        // malformed value is -1 and is logged as 4294967295.
        long v = whole_number(r->value);
        if (v < 0 || v > most) {
            Log_Output(0, LOGMOD_ES_XPT, value_text, static_cast<unsigned>(v));
            return -1;
        }
        // most must not exceed 255, since the value is cut to one byte. The two callers pass 2 and
        // 4.
        d[1] = static_cast<uint8_t>(v);
        n = 2;
        cmd |= 0x8000;
    } else if (r->cmdid == CMDID_ASSIGN) {
        // Write bit without a value: n stays 1, so just the index byte is sent.
        cmd |= 0x8000;
    }
    if (v02_panel_message(r, list, cmd, d, n) == nullptr)
        return -1;
    v02_print_cmddata(who, *list);
    Log_Output(0, LOGMOD_ES_XPT, "%s: EXIT", who);
    return 0;
}
} // namespace

// Index 0 to 4 is the table and the value is a mode code from 0 to 2. It uses the same panel
// command, 0x1001, as sys_enc_xptshiftmode, but skips the conversion from a mode name.
int commandsetup_enc_xptshiftmode(ClientCmdData_t *r, CmdData **list)
{
    return option_byte("commandsetup_enc_xptshiftmode", r, list, 5,
                       "commandsetup_enc_xptshiftmode: Illegal table number = [%u].", 2,
                       "commandsetup_enc_xptshiftmode: Illegal shiftmode = [%u].");
}

// Index 0 to 93 is a block and the value a table from 0 to 4. The 94 blocks match the rows of
// OptXptTable_tbl, so the two have to be extended together.
int commandsetup_enc_xpttblassign(ClientCmdData_t *r, CmdData **list)
{
    return option_byte("commandsetup_enc_xpttblassign", r, list, 94,
                       "commandsetup_enc_xpttblassign: Illegal block number = [%u].", 4,
                       "commandsetup_enc_xpttblassign: Illegal tablenum = [%u].");
}

// ---- rows -------------------------------------------------------------------------------
namespace {


} // namespace

namespace {
// The function-less rows "Sub1" .. "Sub14"; "Source@Assign" and "Assign"
// each have their own.
constexpr std::array<CmdString_t, XPT_TABLES> sub_value_rows()
{
    // There are fourteen names and the array has fifteen places, so XPT_TABLES fits exactly once
    // the end row is counted.
    constexpr const char *names[XPT_TABLES - 1] = {"Sub1", "Sub2", "Sub3", "Sub4", "Sub5", "Sub6", "Sub7",
                                                   "Sub8", "Sub9", "Sub10", "Sub11", "Sub12", "Sub13", "Sub14"};
    // The braces give each element a defined value, which a constant expression needs before the
    // loop assigns the rows one by one.
    std::array<CmdString_t, XPT_TABLES> rows{};
    for (int i = 0; i < XPT_TABLES - 1; i++)
        rows[i] = ktr_row_value(names[i]);
    // Whoever walks the rows stops at this marker, so it has to stay in the last place.
    rows[XPT_TABLES - 1] = KTR_ROW_END;
    return rows;
}
// Built at compile time, which lets the menu tables below refer to its data in their own constant
// initialisers.
constexpr auto XptSubRows_tbl = sub_value_rows();
constexpr auto XptAssignSubRows_tbl = sub_value_rows();
} // namespace

namespace {
// None of these rows has an encoder or a decoder. "Sub1" to "Sub3" are leaf rows with null
// functions and the rest are plain value rows, so the two kinds must not be merged into
// sub_value_rows.
constexpr CmdString_t XptSubInhibitRows_tbl[] = {
    ktr_row_leaf("Sub1", 0x0u, 0x0000, 0, nullptr, nullptr, 0),
    ktr_row_leaf("Sub2", 0x0u, 0x0000, 0, nullptr, nullptr, 0),
    ktr_row_leaf("Sub3", 0x0u, 0x0000, 0, nullptr, nullptr, 0),
    ktr_row_value("Sub4"),
    ktr_row_value("Sub5"),
    ktr_row_value("Sub6"),
    ktr_row_value("Sub7"),
    ktr_row_value("Sub8"),
    ktr_row_value("Sub9"),
    ktr_row_value("Sub10"),
    ktr_row_value("Sub11"),
    ktr_row_value("Sub12"),
    ktr_row_value("Sub13"),
    ktr_row_value("Sub14"),
    KTR_ROW_END,
};
} // namespace

namespace {
// "List" works from the side table, and the commands in the next two rows go to the switcher.
// Those two have no decoder: their results come back through the tally hooks and show up in
// "List".
constexpr CmdString_t XptSource_tbl[] = {
    ktr_row_leaf("List", 0x0u, 0x0000, 0, sys_enc_xptsource, sys_dec_xptsource),
    ktr_row_leaf("Name", 0x20020020u, 0x0035, 0, sys_enc_xptassign_name, nullptr, -1, 0x586),
    ktr_row_leaf("LCD Color", 0x20020020u, 0x0039, 0, sys_enc_xptassign_color, nullptr, -1, 0x586),
    ktr_row_node("Assign", 0x0u, XptSubRows_tbl.data()),
    ktr_row_node("Inhibit", 0x0u, XptSubInhibitRows_tbl),
    ktr_row_value("Table Select"),
    KTR_ROW_END,
};
} // namespace

namespace {
// The last digit of each constant is the table number that the encoder sees as num_arg1, so "Sub
// 2" sends 2 as its table byte. The decoder is the same for all, because it takes the table from
// the stored requests.
constexpr CmdString_t XptSubTblAssign_tbl[] = {
    ktr_row_leaf("Sub 1", 0x60001u, 0x1000, 0, sys_enc_subxptassign, sys_dec_subxptassign),
    ktr_row_leaf("Sub 2", 0x60002u, 0x1000, 0, sys_enc_subxptassign, sys_dec_subxptassign),
    ktr_row_leaf("Sub 3", 0x60003u, 0x1000, 0, sys_enc_subxptassign, sys_dec_subxptassign),
    ktr_row_leaf("Sub 4", 0x60004u, 0x1000, 0, sys_enc_subxptassign, sys_dec_subxptassign),
    KTR_ROW_END,
};
} // namespace

namespace {
// Same tables and same command as the assign rows. What differs is the function pair, which
// changes the flag and keeps the pair.
constexpr CmdString_t XptSubTblInhibit_tbl[] = {
    ktr_row_leaf("Sub 1", 0x60001u, 0x1000, 0, sys_enc_xptinhibit, sys_dec_xptinhibit),
    ktr_row_leaf("Sub 2", 0x60002u, 0x1000, 0, sys_enc_xptinhibit, sys_dec_xptinhibit),
    ktr_row_leaf("Sub 3", 0x60003u, 0x1000, 0, sys_enc_xptinhibit, sys_dec_xptinhibit),
    ktr_row_leaf("Sub 4", 0x60004u, 0x1000, 0, sys_enc_xptinhibit, sys_dec_xptinhibit),
    KTR_ROW_END,
};
} // namespace

namespace {
// Writes here replace pair and flag together, so they do not need the mirror to know the button
// beforehand.
constexpr CmdString_t XptSubTblAssignInhibit_tbl[] = {
    ktr_row_leaf("Sub 1", 0x60001u, 0x1000, 0, sys_enc_subxptassign_inhibit, sys_dec_subxptassign_inhibit),
    ktr_row_leaf("Sub 2", 0x60002u, 0x1000, 0, sys_enc_subxptassign_inhibit, sys_dec_subxptassign_inhibit),
    ktr_row_leaf("Sub 3", 0x60003u, 0x1000, 0, sys_enc_subxptassign_inhibit, sys_dec_subxptassign_inhibit),
    ktr_row_leaf("Sub 4", 0x60004u, 0x1000, 0, sys_enc_subxptassign_inhibit, sys_dec_subxptassign_inhibit),
    KTR_ROW_END,
};
} // namespace

namespace {
// Three views of the same button words. A write through one of them changes what the other two
// list.
constexpr CmdString_t XptSubTable_tbl[] = {
    ktr_row_node("Assign", 0x0u, XptSubTblAssign_tbl),
    ktr_row_node("Inhibit", 0x0u, XptSubTblInhibit_tbl),
    ktr_row_node("Assign/Inhibit", 0x0u, XptSubTblAssignInhibit_tbl),
    KTR_ROW_END,
};
} // namespace

namespace {
// Children of "Multi Xpt Assign", a row that has its own encoder and decoder for the table
// selection as well.
constexpr CmdString_t XptMulti_tbl[] = {
    ktr_row_node("Sub Table Assign", 0x0u, XptSubTable_tbl),
    ktr_row_leaf("Xpt Shift Mode", 0x0u, 0x1001, 0, sys_enc_xptshiftmode, sys_dec_xptshiftmode),
    ktr_row_leaf("Shift Mode", 0x0u, 0x102B, 0, sys_enc_xptshiftallbusmode, sys_dec_xptshiftallbusmode, -1, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// The digits 1 and 2 are sent as the second data byte of a write, and pnl_dec_tally_nameexport
// compares them with the same byte of the mirror record to decide which row shows the number.
constexpr CmdString_t XptNameExport_tbl[] = {
    ktr_row_leaf("Src", 0x60001u, 0x4100, 0, pnl_enc_tally_nameexport, pnl_dec_tally_nameexport, -1, 0x1),
    ktr_row_leaf("Dest", 0x60002u, 0x4100, 0, pnl_enc_tally_nameexport, pnl_dec_tally_nameexport, -1, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// Tables 1 to 14 have one block of rows each, identical except for the table number in the low
// digits. A copied block with the wrong digit would write to another table without any error.
constexpr CmdString_t XptTable1Button_tbl[] = {
    ktr_row_leaf("Assign", 0x60001u, 0x1000, 0, sys_enc_subxptassign, sys_dec_subxptassign),
    ktr_row_leaf("Inhibit", 0x60001u, 0x1000, 0, sys_enc_xptinhibit, sys_dec_xptinhibit),
    ktr_row_leaf("Assign/Inhibit", 0x60001u, 0x1000, 0, sys_enc_subxptassign_inhibit, sys_dec_subxptassign_inhibit),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptTable2Button_tbl[] = {
    ktr_row_leaf("Assign", 0x60002u, 0x1000, 0, sys_enc_subxptassign, sys_dec_subxptassign),
    ktr_row_leaf("Inhibit", 0x60002u, 0x1000, 0, sys_enc_xptinhibit, sys_dec_xptinhibit),
    ktr_row_leaf("Assign/Inhibit", 0x60002u, 0x1000, 0, sys_enc_subxptassign_inhibit, sys_dec_subxptassign_inhibit),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptTable3Button_tbl[] = {
    ktr_row_leaf("Assign", 0x60003u, 0x1000, 0, sys_enc_subxptassign, sys_dec_subxptassign),
    ktr_row_leaf("Inhibit", 0x60003u, 0x1000, 0, sys_enc_xptinhibit, sys_dec_xptinhibit),
    ktr_row_leaf("Assign/Inhibit", 0x60003u, 0x1000, 0, sys_enc_subxptassign_inhibit, sys_dec_subxptassign_inhibit),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptTable4Button_tbl[] = {
    ktr_row_leaf("Assign", 0x60004u, 0x1000, 0, sys_enc_subxptassign, sys_dec_subxptassign),
    ktr_row_leaf("Inhibit", 0x60004u, 0x1000, 0, sys_enc_xptinhibit, sys_dec_xptinhibit),
    ktr_row_leaf("Assign/Inhibit", 0x60004u, 0x1000, 0, sys_enc_subxptassign_inhibit, sys_dec_subxptassign_inhibit),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptTable5Button_tbl[] = {
    ktr_row_leaf("Assign", 0x60005u, 0x1000, 0, sys_enc_subxptassign, sys_dec_subxptassign),
    ktr_row_leaf("Inhibit", 0x60005u, 0x1000, 0, sys_enc_xptinhibit, sys_dec_xptinhibit),
    ktr_row_leaf("Assign/Inhibit", 0x60005u, 0x1000, 0, sys_enc_subxptassign_inhibit, sys_dec_subxptassign_inhibit),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptTable6Button_tbl[] = {
    ktr_row_leaf("Assign", 0x60006u, 0x1000, 0, sys_enc_subxptassign, sys_dec_subxptassign),
    ktr_row_leaf("Inhibit", 0x60006u, 0x1000, 0, sys_enc_xptinhibit, sys_dec_xptinhibit),
    ktr_row_leaf("Assign/Inhibit", 0x60006u, 0x1000, 0, sys_enc_subxptassign_inhibit, sys_dec_subxptassign_inhibit),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptTable7Button_tbl[] = {
    ktr_row_leaf("Assign", 0x60007u, 0x1000, 0, sys_enc_subxptassign, sys_dec_subxptassign),
    ktr_row_leaf("Inhibit", 0x60007u, 0x1000, 0, sys_enc_xptinhibit, sys_dec_xptinhibit),
    ktr_row_leaf("Assign/Inhibit", 0x60007u, 0x1000, 0, sys_enc_subxptassign_inhibit, sys_dec_subxptassign_inhibit),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptTable8Button_tbl[] = {
    ktr_row_leaf("Assign", 0x60008u, 0x1000, 0, sys_enc_subxptassign, sys_dec_subxptassign),
    ktr_row_leaf("Inhibit", 0x60008u, 0x1000, 0, sys_enc_xptinhibit, sys_dec_xptinhibit),
    ktr_row_leaf("Assign/Inhibit", 0x60008u, 0x1000, 0, sys_enc_subxptassign_inhibit, sys_dec_subxptassign_inhibit),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptTable9Button_tbl[] = {
    ktr_row_leaf("Assign", 0x60009u, 0x1000, 0, sys_enc_subxptassign, sys_dec_subxptassign),
    ktr_row_leaf("Inhibit", 0x60009u, 0x1000, 0, sys_enc_xptinhibit, sys_dec_xptinhibit),
    ktr_row_leaf("Assign/Inhibit", 0x60009u, 0x1000, 0, sys_enc_subxptassign_inhibit, sys_dec_subxptassign_inhibit),
    KTR_ROW_END,
};
} // namespace

namespace {
// The table number is hexadecimal in the constant, so table 10 is 0x6000A and not 0x60010.
constexpr CmdString_t XptTable10Button_tbl[] = {
    ktr_row_leaf("Assign", 0x6000Au, 0x1000, 0, sys_enc_subxptassign, sys_dec_subxptassign),
    ktr_row_leaf("Inhibit", 0x6000Au, 0x1000, 0, sys_enc_xptinhibit, sys_dec_xptinhibit),
    ktr_row_leaf("Assign/Inhibit", 0x6000Au, 0x1000, 0, sys_enc_subxptassign_inhibit, sys_dec_subxptassign_inhibit),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptTable11Button_tbl[] = {
    ktr_row_leaf("Assign", 0x6000Bu, 0x1000, 0, sys_enc_subxptassign, sys_dec_subxptassign),
    ktr_row_leaf("Inhibit", 0x6000Bu, 0x1000, 0, sys_enc_xptinhibit, sys_dec_xptinhibit),
    ktr_row_leaf("Assign/Inhibit", 0x6000Bu, 0x1000, 0, sys_enc_subxptassign_inhibit, sys_dec_subxptassign_inhibit),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptTable12Button_tbl[] = {
    ktr_row_leaf("Assign", 0x6000Cu, 0x1000, 0, sys_enc_subxptassign, sys_dec_subxptassign),
    ktr_row_leaf("Inhibit", 0x6000Cu, 0x1000, 0, sys_enc_xptinhibit, sys_dec_xptinhibit),
    ktr_row_leaf("Assign/Inhibit", 0x6000Cu, 0x1000, 0, sys_enc_subxptassign_inhibit, sys_dec_subxptassign_inhibit),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptTable13Button_tbl[] = {
    ktr_row_leaf("Assign", 0x6000Du, 0x1000, 0, sys_enc_subxptassign, sys_dec_subxptassign),
    ktr_row_leaf("Inhibit", 0x6000Du, 0x1000, 0, sys_enc_xptinhibit, sys_dec_xptinhibit),
    ktr_row_leaf("Assign/Inhibit", 0x6000Du, 0x1000, 0, sys_enc_subxptassign_inhibit, sys_dec_subxptassign_inhibit),
    KTR_ROW_END,
};
} // namespace

namespace {
// 0x6000E is table 14, the highest number that button_list accepts when it lists the buttons.
constexpr CmdString_t XptTable14Button_tbl[] = {
    ktr_row_leaf("Assign", 0x6000Eu, 0x1000, 0, sys_enc_subxptassign, sys_dec_subxptassign),
    ktr_row_leaf("Inhibit", 0x6000Eu, 0x1000, 0, sys_enc_xptinhibit, sys_dec_xptinhibit),
    ktr_row_leaf("Assign/Inhibit", 0x6000Eu, 0x1000, 0, sys_enc_subxptassign_inhibit, sys_dec_subxptassign_inhibit),
    KTR_ROW_END,
};
} // namespace

namespace {
// The edit rows give the table number alone. Whether a write inserts or deletes comes from the
// node above, so one set of rows serves both. They have no decoder, as an edit has no state to
// read back.
constexpr CmdString_t XptEditTable1_tbl[] = {
    ktr_row_leaf("Assign", 0x60001u, 0x1000, 0, sys_enc_subxptassign_edit, nullptr),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptEditTable2_tbl[] = {
    ktr_row_leaf("Assign", 0x60002u, 0x1000, 0, sys_enc_subxptassign_edit, nullptr),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptEditTable3_tbl[] = {
    ktr_row_leaf("Assign", 0x60003u, 0x1000, 0, sys_enc_subxptassign_edit, nullptr),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptEditTable4_tbl[] = {
    ktr_row_leaf("Assign", 0x60004u, 0x1000, 0, sys_enc_subxptassign_edit, nullptr),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptEditTable5_tbl[] = {
    ktr_row_leaf("Assign", 0x60005u, 0x1000, 0, sys_enc_subxptassign_edit, nullptr),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptEditTable6_tbl[] = {
    ktr_row_leaf("Assign", 0x60006u, 0x1000, 0, sys_enc_subxptassign_edit, nullptr),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptEditTable7_tbl[] = {
    ktr_row_leaf("Assign", 0x60007u, 0x1000, 0, sys_enc_subxptassign_edit, nullptr),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptEditTable8_tbl[] = {
    ktr_row_leaf("Assign", 0x60008u, 0x1000, 0, sys_enc_subxptassign_edit, nullptr),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptEditTable9_tbl[] = {
    ktr_row_leaf("Assign", 0x60009u, 0x1000, 0, sys_enc_subxptassign_edit, nullptr),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptEditTable10_tbl[] = {
    ktr_row_leaf("Assign", 0x6000Au, 0x1000, 0, sys_enc_subxptassign_edit, nullptr),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptEditTable11_tbl[] = {
    ktr_row_leaf("Assign", 0x6000Bu, 0x1000, 0, sys_enc_subxptassign_edit, nullptr),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptEditTable12_tbl[] = {
    ktr_row_leaf("Assign", 0x6000Cu, 0x1000, 0, sys_enc_subxptassign_edit, nullptr),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptEditTable13_tbl[] = {
    ktr_row_leaf("Assign", 0x6000Du, 0x1000, 0, sys_enc_subxptassign_edit, nullptr),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t XptEditTable14_tbl[] = {
    ktr_row_leaf("Assign", 0x6000Eu, 0x1000, 0, sys_enc_subxptassign_edit, nullptr),
    KTR_ROW_END,
};
} // namespace

namespace {
// Table number 0 makes sys_enc_subxptassign_edit send the button number as the word instead of the
// pair.
constexpr CmdString_t XptEditMain_tbl[] = {
    ktr_row_leaf("Assign", 0x60000u, 0x1000, 0, sys_enc_subxptassign_edit, nullptr),
    KTR_ROW_END,
};
} // namespace

namespace {
// Hangs under both "Insert" and "Delete" in the main table. It must therefore hold nothing
// specific to one of them, since the difference is carried by the parent's 0x70010 or 0x70020.
constexpr CmdString_t XptInsDel_tbl[] = {
    ktr_row_node("Table1", 0x5000Au, XptEditTable1_tbl),
    ktr_row_node("Table2", 0x5000Au, XptEditTable2_tbl),
    ktr_row_node("Table3", 0x5000Au, XptEditTable3_tbl),
    ktr_row_node("Table4", 0x5000Au, XptEditTable4_tbl),
    ktr_row_node("Table5", 0x5000Au, XptEditTable5_tbl),
    ktr_row_node("Table6", 0x5000Au, XptEditTable6_tbl),
    ktr_row_node("Table7", 0x5000Au, XptEditTable7_tbl),
    ktr_row_node("Table8", 0x5000Au, XptEditTable8_tbl),
    ktr_row_node("Table9", 0x5000Au, XptEditTable9_tbl),
    ktr_row_node("Table10", 0x5000Au, XptEditTable10_tbl),
    ktr_row_node("Table11", 0x5000Au, XptEditTable11_tbl),
    ktr_row_node("Table12", 0x5000Au, XptEditTable12_tbl),
    ktr_row_node("Table13", 0x5000Au, XptEditTable13_tbl),
    ktr_row_node("Table14", 0x5000Au, XptEditTable14_tbl),
    ktr_row_node("Main", 0x5000Au, XptEditMain_tbl),
    KTR_ROW_END,
};
} // namespace

// Top of the crosspoint setup menu. Child tables are defined above it because their addresses are
// used here. Rows with 0x5000A lead to panel messages, while the "Assign" row and the 0x003C
// controls go to the switcher. Several rows share command 0x1000 or 0x1002 and differ in their
// functions or numeric arguments, so a command alone does not identify a row.
const CmdString_t EngSetupV02H02_tbl[] = {
    ktr_row_node("Source", 0x0u, XptSource_tbl, 0x6),
    ktr_row("Assign", 0x20000000u, 0x0030, 0, XptAssignSubRows_tbl.data(), sys_enc_xptassign, sys_dec_xptassign, -1, 0x0, 0),
    ktr_row_leaf("Inhibit", 0x5000Au, 0x1000, 0, sys_enc_xptinhibit, sys_dec_xptinhibit),
    ktr_row_leaf("Table Select", 0x5000Au, 0x1002, 0, sys_enc_xpttableselect, sys_dec_xpttableselect, -1, 0x1),
    ktr_row_leaf("Table Assign", 0x5000Au, 0x1002, 0, sys_enc_xpttableselect, sys_dec_xpttableselect),
    ktr_row("Multi Xpt Assign", 0x5000Au, 0x1002, 0, XptMulti_tbl, sys_enc_xpttableselect, sys_dec_xpttableselect, -1,
        0x0, 0x1),
    ktr_row_node("Name Export", 0x5000Cu, XptNameExport_tbl, 0x1),
    ktr_row_leaf("Button Enable", 0x5000Bu, 0x000B, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("Button No", 0x5000Bu, 0x000A, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_node("Table1 Button Assign", 0x5000Au, XptTable1Button_tbl),
    ktr_row_node("Table2 Button Assign", 0x5000Au, XptTable2Button_tbl),
    ktr_row_node("Table3 Button Assign", 0x5000Au, XptTable3Button_tbl),
    ktr_row_node("Table4 Button Assign", 0x5000Au, XptTable4Button_tbl),
    ktr_row_node("Table5 Button Assign", 0x5000Au, XptTable5Button_tbl),
    ktr_row_node("Table6 Button Assign", 0x5000Au, XptTable6Button_tbl),
    ktr_row_node("Table7 Button Assign", 0x5000Au, XptTable7Button_tbl),
    ktr_row_node("Table8 Button Assign", 0x5000Au, XptTable8Button_tbl),
    ktr_row_node("Table9 Button Assign", 0x5000Au, XptTable9Button_tbl),
    ktr_row_node("Table10 Button Assign", 0x5000Au, XptTable10Button_tbl),
    ktr_row_node("Table11 Button Assign", 0x5000Au, XptTable11Button_tbl),
    ktr_row_node("Table12 Button Assign", 0x5000Au, XptTable12Button_tbl),
    ktr_row_node("Table13 Button Assign", 0x5000Au, XptTable13Button_tbl),
    ktr_row_node("Table14 Button Assign", 0x5000Au, XptTable14Button_tbl),
    ktr_row_leaf("Xpt Shift Mode", 0x5000Au, 0x1001, 0, sys_enc_xptshiftmode, sys_dec_xptshiftmode),
    ktr_row_leaf("Display Shift Mode", 0x5000Au, 0x102B, 0, sys_enc_xptshiftallbusmode, sys_dec_xptshiftallbusmode,
        -1, 0x1),
    ktr_row_node("Insert", 0x70010u, XptInsDel_tbl),
    ktr_row_node("Delete", 0x70020u, XptInsDel_tbl),
    ktr_row_leaf("Sub Default Recall", 0x5000Au, 0x104A, 0, sys_enc_xptdefaultrecall, nullptr),
    ktr_row_leaf("Table Copy", 0x5000Au, 0x104B, 0, sys_enc_xpttablecopy, nullptr),
    ktr_row_leaf("Main Default Recall", 0x20060000u, 0x003C, 0, sys_enc_xptassign_control, nullptr),
    ktr_row_leaf("Insert V", 0x20060001u, 0x003C, 0, sys_enc_xptassign_control, nullptr),
    ktr_row_leaf("Insert K", 0x20060002u, 0x003C, 0, sys_enc_xptassign_control, nullptr),
    ktr_row_leaf("Insert VK", 0x20060003u, 0x003C, 0, sys_enc_xptassign_control, nullptr),
    ktr_row_leaf("Delete V", 0x20060005u, 0x003C, 0, sys_enc_xptassign_control, nullptr),
    ktr_row_leaf("Delete K", 0x20060006u, 0x003C, 0, sys_enc_xptassign_control, nullptr),
    ktr_row_leaf("Delete VK", 0x20060007u, 0x003C, 0, sys_enc_xptassign_control, nullptr),
    ktr_row_leaf("Side Flags Button Assign", 0x5000Au, 0x1050, 0, pnlcfg_enc_byte_std, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("Audio Follow", 0x5000Au, 0x1065, 0, pnlcfg_enc_byte_std, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("Mixer Xpt Assign", 0x5000Au, 0x1066, 0, sys_enc_mixerxptassign, sys_dec_mixerxptassign, -1, 0x1),
    KTR_ROW_END,
};

namespace {
// One row for each of the 128 buttons. The low digits hold the button number in hexadecimal, from
// 0x70001 to 0x70080, and reach the encoder as num_arg2, while the table comes from the node
// above. The name and the constant have to agree, as the encoder sees nothing of the name.
constexpr CmdString_t OptXptButtons_tbl[] = {
    ktr_row_leaf("1", 0x70001u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("2", 0x70002u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("3", 0x70003u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("4", 0x70004u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("5", 0x70005u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("6", 0x70006u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("7", 0x70007u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("8", 0x70008u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("9", 0x70009u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("10", 0x7000Au, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("11", 0x7000Bu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("12", 0x7000Cu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("13", 0x7000Du, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("14", 0x7000Eu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("15", 0x7000Fu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("16", 0x70010u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("17", 0x70011u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("18", 0x70012u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("19", 0x70013u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("20", 0x70014u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("21", 0x70015u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("22", 0x70016u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("23", 0x70017u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("24", 0x70018u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("25", 0x70019u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("26", 0x7001Au, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("27", 0x7001Bu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("28", 0x7001Cu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("29", 0x7001Du, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("30", 0x7001Eu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("31", 0x7001Fu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("32", 0x70020u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("33", 0x70021u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("34", 0x70022u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("35", 0x70023u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("36", 0x70024u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("37", 0x70025u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("38", 0x70026u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("39", 0x70027u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("40", 0x70028u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("41", 0x70029u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("42", 0x7002Au, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("43", 0x7002Bu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("44", 0x7002Cu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("45", 0x7002Du, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("46", 0x7002Eu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("47", 0x7002Fu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("48", 0x70030u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("49", 0x70031u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("50", 0x70032u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("51", 0x70033u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("52", 0x70034u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("53", 0x70035u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("54", 0x70036u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("55", 0x70037u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("56", 0x70038u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("57", 0x70039u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("58", 0x7003Au, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("59", 0x7003Bu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("60", 0x7003Cu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("61", 0x7003Du, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("62", 0x7003Eu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("63", 0x7003Fu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("64", 0x70040u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("65", 0x70041u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("66", 0x70042u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("67", 0x70043u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("68", 0x70044u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("69", 0x70045u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("70", 0x70046u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("71", 0x70047u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("72", 0x70048u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("73", 0x70049u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("74", 0x7004Au, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("75", 0x7004Bu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("76", 0x7004Cu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("77", 0x7004Du, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("78", 0x7004Eu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("79", 0x7004Fu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("80", 0x70050u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("81", 0x70051u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("82", 0x70052u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("83", 0x70053u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("84", 0x70054u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("85", 0x70055u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("86", 0x70056u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("87", 0x70057u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("88", 0x70058u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("89", 0x70059u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("90", 0x7005Au, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("91", 0x7005Bu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("92", 0x7005Cu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("93", 0x7005Du, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("94", 0x7005Eu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("95", 0x7005Fu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("96", 0x70060u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("97", 0x70061u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("98", 0x70062u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("99", 0x70063u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("100", 0x70064u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("101", 0x70065u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("102", 0x70066u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("103", 0x70067u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("104", 0x70068u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("105", 0x70069u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("106", 0x7006Au, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("107", 0x7006Bu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("108", 0x7006Cu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("109", 0x7006Du, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("110", 0x7006Eu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("111", 0x7006Fu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("112", 0x70070u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("113", 0x70071u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("114", 0x70072u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("115", 0x70073u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("116", 0x70074u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("117", 0x70075u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("118", 0x70076u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("119", 0x70077u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("120", 0x70078u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("121", 0x70079u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("122", 0x7007Au, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("123", 0x7007Bu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("124", 0x7007Cu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("125", 0x7007Du, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("126", 0x7007Eu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("127", 0x7007Fu, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    ktr_row_leaf("128", 0x70080u, 0x1000, 0, commandsetup_enc_xptassign, nullptr, -1, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// The five nodes share one set of button rows and add the table number, 0 to 4, as num_arg1. Node
// "2" with button "10" therefore addresses table 2, button 10. A sixth node would be refused by
// the limit in commandsetup_enc_xptassign.
constexpr CmdString_t OptXptAssign_tbl[] = {
    ktr_row_node("0", 0x60000u, OptXptButtons_tbl, 0x1),
    ktr_row_node("1", 0x60001u, OptXptButtons_tbl, 0x1),
    ktr_row_node("2", 0x60002u, OptXptButtons_tbl, 0x1),
    ktr_row_node("3", 0x60003u, OptXptButtons_tbl, 0x1),
    ktr_row_node("4", 0x60004u, OptXptButtons_tbl, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// Five tables, numbered from 0 like the limit of 5 in commandsetup_enc_xptshiftmode. There is no
// decoder.
constexpr CmdString_t OptXptShift_tbl[] = {
    ktr_row_leaf("0", 0x60000u, 0x1001, 0, commandsetup_enc_xptshiftmode, nullptr, -1, 0x1),
    ktr_row_leaf("1", 0x60001u, 0x1001, 0, commandsetup_enc_xptshiftmode, nullptr, -1, 0x1),
    ktr_row_leaf("2", 0x60002u, 0x1001, 0, commandsetup_enc_xptshiftmode, nullptr, -1, 0x1),
    ktr_row_leaf("3", 0x60003u, 0x1001, 0, commandsetup_enc_xptshiftmode, nullptr, -1, 0x1),
    ktr_row_leaf("4", 0x60004u, 0x1001, 0, commandsetup_enc_xptshiftmode, nullptr, -1, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// The names are plain block numbers, whose meaning follows the order of val_xptassign_block_list:
// "5" is "AUX1" and "93", the last, is "ME3 UTIL 2". The blocks from "DSK1" on have no row here.
constexpr CmdString_t OptXptTable_tbl[] = {
    ktr_row_leaf("0", 0x60000u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("1", 0x60001u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("2", 0x60002u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("3", 0x60003u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("4", 0x60004u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("5", 0x60005u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("6", 0x60006u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("7", 0x60007u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("8", 0x60008u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("9", 0x60009u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("10", 0x6000Au, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("11", 0x6000Bu, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("12", 0x6000Cu, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("13", 0x6000Du, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("14", 0x6000Eu, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("15", 0x6000Fu, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("16", 0x60010u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("17", 0x60011u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("18", 0x60012u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("19", 0x60013u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("20", 0x60014u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("21", 0x60015u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("22", 0x60016u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("23", 0x60017u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("24", 0x60018u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("25", 0x60019u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("26", 0x6001Au, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("27", 0x6001Bu, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("28", 0x6001Cu, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("29", 0x6001Du, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("30", 0x6001Eu, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("31", 0x6001Fu, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("32", 0x60020u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("33", 0x60021u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("34", 0x60022u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("35", 0x60023u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("36", 0x60024u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("37", 0x60025u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("38", 0x60026u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("39", 0x60027u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("40", 0x60028u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("41", 0x60029u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("42", 0x6002Au, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("43", 0x6002Bu, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("44", 0x6002Cu, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("45", 0x6002Du, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("46", 0x6002Eu, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("47", 0x6002Fu, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("48", 0x60030u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("49", 0x60031u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("50", 0x60032u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("51", 0x60033u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("52", 0x60034u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("53", 0x60035u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("54", 0x60036u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("55", 0x60037u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("56", 0x60038u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("57", 0x60039u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("58", 0x6003Au, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("59", 0x6003Bu, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("60", 0x6003Cu, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("61", 0x6003Du, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("62", 0x6003Eu, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("63", 0x6003Fu, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("64", 0x60040u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("65", 0x60041u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("66", 0x60042u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("67", 0x60043u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("68", 0x60044u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("69", 0x60045u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("70", 0x60046u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("71", 0x60047u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("72", 0x60048u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("73", 0x60049u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("74", 0x6004Au, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("75", 0x6004Bu, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("76", 0x6004Cu, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("77", 0x6004Du, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("78", 0x6004Eu, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("79", 0x6004Fu, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("80", 0x60050u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("81", 0x60051u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("82", 0x60052u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("83", 0x60053u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("84", 0x60054u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("85", 0x60055u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("86", 0x60056u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("87", 0x60057u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("88", 0x60058u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("89", 0x60059u, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("90", 0x6005Au, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("91", 0x6005Bu, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("92", 0x6005Cu, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    ktr_row_leaf("93", 0x6005Du, 0x1002, 0, commandsetup_enc_xpttblassign, nullptr),
    KTR_ROW_END,
};
} // namespace

// Top of the numeric variant of the menu. It uses the same panel commands 0x1000, 0x1001 and
// 0x1002 as the engineering setup, but takes indexes and values as numbers instead of names, and
// addresses one item at a time.
const CmdString_t CommandSetupXpt_tbl[] = {
    ktr_row_node("Assign", 0x5000Au, OptXptAssign_tbl, 0x1),
    ktr_row_node("Shift", 0x5000Au, OptXptShift_tbl, 0x1),
    ktr_row_node("Table", 0x5000Au, OptXptTable_tbl),
    KTR_ROW_END,
};

