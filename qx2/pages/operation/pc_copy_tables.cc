// Copy/Swap pages: the row tables, the colour command paths, the tab bars,
// buttons, lists and knobs.
#include "qx2/objects/hfvf.h"
#include "qx2/pages/operation/pc_copy.h"

namespace {

// Closes each row table in this file. The tables carry no row count, so code that walks one must
// compare the kind with kCopyKindEnd and stop there. Do that test before using the name, because
// the name of this row is null. A new row has to go above it, and dropping it from a table would
// let a scan run into whatever follows in memory.
constexpr CopySwapRow kCopyEnd = {kCopyKindEnd, 0, 0, 0, nullptr, 0};

// Builds one button of the bottom row from the values that differ between buttons, while the
// vertical position and the size are the same for all of them. Being constexpr, it lets the button
// tables below be filled in at compile time, so they are complete before any start-up code runs.
// The caller picks x1. The pages use a pitch of 98, so the slots start at 112, 210, 308, 406, 504
// and 602.
constexpr ButtonDef copy_bt(int id, const char *caption, const char *group, int type, int x1, const char *cmd)
{
    // The empty braces matter: any member not assigned below keeps its zero or default value
    // instead of being indeterminate, which a constant expression could not read. Only what
    // differs from that default has to be set here.
    ButtonDef b{};
    b.id = id;
    b.caption = caption;
    b.group = group;
    b.type = type;
    b.x1 = x1;
    // Top and bottom edges are fixed at 448 and 513, 65 units apart, so the buttons of every
    // Copy/Swap table line up. The lists end their scroll area at 427, which keeps them clear of
    // this row.
    b.y1 = 448;
    // The right edge follows from the left one, so a button moves as a whole when x1 changes. With
    // the pitch of 98 and a width of 84 a gap of 14 remains: Copy covers 112 to 196 and Swap
    // begins at 210. A wider button needs a wider pitch in the callers too.
    b.x2 = x1 + 84;
    b.y2 = 513;
    // Only the first command slot is filled. The pointer is stored, not the text, so the caller
    // must pass a string that outlives the table. The string literals used here live for the whole
    // program, and the same holds for caption and group.
    b.command[0] = cmd;
    return b;
}

// Copy, Swap and Undo are defined once and placed in every button table, so their ids 49, 50 and
// 54 and their positions are the same on all these pages. They pass a null group because they are
// execute buttons and not one choice out of several.
constexpr ButtonDef kCopy = copy_bt(49, "Copy", nullptr, BT_EXECUTE, 112, "LOCAL@Copy/Swap@Copy#*");
constexpr ButtonDef kSwap = copy_bt(50, "Swap", nullptr, BT_EXECUTE, 210, "LOCAL@Copy/Swap@Swap#*");
// Undo sits in the last slot, 602, whatever number of selectors stands between it and Swap. Its id
// 54 likewise leaves 51 to 53 free for those selectors, so a table with two of them and one with
// three can both use this definition unchanged.
constexpr ButtonDef kUndo = copy_bt(54, "Undo", nullptr, BT_EXECUTE, 602, "LOCAL@Copy/Swap@Undo#*");
// An all-default entry that ends each button table; its id is 0, so no real button may use that
// id.
constexpr ButtonDef kButtonEnd = {};
// One group name shared by the selector buttons. It is also the last part of their command path,
// ahead of the # sign, so the selectors of a page differ only in the value behind that sign.
// Changing this text alone would leave the command strings with the old name.
constexpr const char *kDataSelect = "Data Select";

// Ends the list tables in the same way as the button end entry, with every member at its default
// and so with id 0.
constexpr ListDef kListEnd = {};
// The knob table ends with id -1 and not with 0 as the button, list and tab tables do. Code that
// walks several kinds of table must not use one end test for all of them.
constexpr KnobDef kKnobEnd = {-1, nullptr, 0, 0, 0, nullptr, 0};

} // namespace

// ---- row tables: banks in the order M/E-1, M/E-2, M/E-3, P/P with the
// bank flags 0x80, 0x02, 0x01, 0x00

const CopySwapRow CopyME[] = {
    {0, 2, 0, 0, "M/E-1", 0x80},
    {0, 3, 0, 0, "M/E-2", 0x02},
    {0, 4, 0, 0, "M/E-3", 0x01},
    {0, 1, 0, 0, "P/P", 0x00},
    kCopyEnd,
};

// Four rows for each bank. The second number is the bank and does not follow the order of display:
// M/E-1 is 2, M/E-2 is 3, M/E-3 is 4 and P/P is 1, although P/P comes last. The third number is
// the key, 18 for the first to 21 for the fourth. M/E-2 Key3 is therefore {2, 3, 20} and stands at
// position 1 * 4 + 2 = 6, counted from 0. P/P uses the same key numbers, only its captions say
// DSK.
const CopySwapRow CopyKey[] = {
    {2, 2, 18, 0, "M/E-1 Key1", 0x80},
    {2, 2, 19, 0, "M/E-1 Key2", 0x80},
    {2, 2, 20, 0, "M/E-1 Key3", 0x80},
    {2, 2, 21, 0, "M/E-1 Key4", 0x80},
    {2, 3, 18, 0, "M/E-2 Key1", 0x02},
    {2, 3, 19, 0, "M/E-2 Key2", 0x02},
    {2, 3, 20, 0, "M/E-2 Key3", 0x02},
    {2, 3, 21, 0, "M/E-2 Key4", 0x02},
    {2, 4, 18, 0, "M/E-3 Key1", 0x01},
    {2, 4, 19, 0, "M/E-3 Key2", 0x01},
    {2, 4, 20, 0, "M/E-3 Key3", 0x01},
    {2, 4, 21, 0, "M/E-3 Key4", 0x01},
    {2, 1, 18, 0, "P/P DSK1", 0x00},
    {2, 1, 19, 0, "P/P DSK2", 0x00},
    {2, 1, 20, 0, "P/P DSK3", 0x00},
    {2, 1, 21, 0, "P/P DSK4", 0x00},
    kCopyEnd,
};

// The wipe of each bank, one row per bank. Kind 4 is shared with the key wipes and the sub wipes
// below, so the kind alone does not tell which of the three a row means; the second and third
// numbers have to be looked at as well.
const CopySwapRow CopyWipe[] = {
    {4, 2, 26, 0, "M/E-1 Wipe", 0x80},
    {4, 3, 26, 0, "M/E-2 Wipe", 0x02},
    {4, 4, 26, 0, "M/E-3 Wipe", 0x01},
    {4, 1, 26, 0, "P/P Wipe", 0x00},
    kCopyEnd,
};

// Same kind as CopyWipe, but the third number selects the wipe of one key instead of 26. It is the
// key number of CopyKey plus 10, so M/E-3 Key2 goes from 19 there to 29 here. The rows also stand
// in the order of CopyKey, so equal positions in both tables mean the same bank and key.
const CopySwapRow CopyKeyWipe[] = {
    {4, 2, 28, 0, "M/E-1 Key1 Wipe", 0x80},
    {4, 2, 29, 0, "M/E-1 Key2 Wipe", 0x80},
    {4, 2, 30, 0, "M/E-1 Key3 Wipe", 0x80},
    {4, 2, 31, 0, "M/E-1 Key4 Wipe", 0x80},
    {4, 3, 28, 0, "M/E-2 Key1 Wipe", 0x02},
    {4, 3, 29, 0, "M/E-2 Key2 Wipe", 0x02},
    {4, 3, 30, 0, "M/E-2 Key3 Wipe", 0x02},
    {4, 3, 31, 0, "M/E-2 Key4 Wipe", 0x02},
    {4, 4, 28, 0, "M/E-3 Key1 Wipe", 0x01},
    {4, 4, 29, 0, "M/E-3 Key2 Wipe", 0x01},
    {4, 4, 30, 0, "M/E-3 Key3 Wipe", 0x01},
    {4, 4, 31, 0, "M/E-3 Key4 Wipe", 0x01},
    {4, 1, 28, 0, "P/P DSK1 Wipe", 0x00},
    {4, 1, 29, 0, "P/P DSK2 Wipe", 0x00},
    {4, 1, 30, 0, "P/P DSK3 Wipe", 0x00},
    {4, 1, 31, 0, "P/P DSK4 Wipe", 0x00},
    kCopyEnd,
};

// The sub wipes differ from CopyWipe only in the name and the second number, which is the number
// of the main bank plus 4: M/E-2 goes from 3 to 7 and P/P from 1 to 5. The flags stay those of the
// main bank, so a sub wipe row carries the same flag as the main wipe of its bank.
const CopySwapRow CopyWipe_MP2[] = {
    {4, 6, 26, 0, "M/E-1 Sub Wipe", 0x80},
    {4, 7, 26, 0, "M/E-2 Sub Wipe", 0x02},
    {4, 8, 26, 0, "M/E-3 Sub Wipe", 0x01},
    {4, 5, 26, 0, "P/P Sub Wipe", 0x00},
    kCopyEnd,
};

// The second and third numbers are those of CopyWipe, and only kind 6 sets these rows apart from
// the kind 4 rows. {4, 2, 26} is the M/E-1 wipe and {6, 2, 26} the M/E-1 VQE wipe, so a row must
// be identified together with its kind.
const CopySwapRow CopyVQEWipe[] = {
    {6, 2, 26, 0, "M/E-1 VQE Wipe", 0x80},
    {6, 3, 26, 0, "M/E-2 VQE Wipe", 0x02},
    {6, 4, 26, 0, "M/E-3 VQE Wipe", 0x01},
    {6, 1, 26, 0, "P/P VQE Wipe", 0x00},
    kCopyEnd,
};

// Row for row the counterpart of CopyKeyWipe, with kind 6 in place of 4 and the same bank, key and
// flag values. A change to the order or the flags in one of the two tables has to be made in the
// other to keep them parallel.
const CopySwapRow CopyKeyVQEWipe[] = {
    {6, 2, 28, 0, "M/E-1 Key1 VQE Wipe", 0x80},
    {6, 2, 29, 0, "M/E-1 Key2 VQE Wipe", 0x80},
    {6, 2, 30, 0, "M/E-1 Key3 VQE Wipe", 0x80},
    {6, 2, 31, 0, "M/E-1 Key4 VQE Wipe", 0x80},
    {6, 3, 28, 0, "M/E-2 Key1 VQE Wipe", 0x02},
    {6, 3, 29, 0, "M/E-2 Key2 VQE Wipe", 0x02},
    {6, 3, 30, 0, "M/E-2 Key3 VQE Wipe", 0x02},
    {6, 3, 31, 0, "M/E-2 Key4 VQE Wipe", 0x02},
    {6, 4, 28, 0, "M/E-3 Key1 VQE Wipe", 0x01},
    {6, 4, 29, 0, "M/E-3 Key2 VQE Wipe", 0x01},
    {6, 4, 30, 0, "M/E-3 Key3 VQE Wipe", 0x01},
    {6, 4, 31, 0, "M/E-3 Key4 VQE Wipe", 0x01},
    {6, 1, 28, 0, "P/P DSK1 VQE Wipe", 0x00},
    {6, 1, 29, 0, "P/P DSK2 VQE Wipe", 0x00},
    {6, 1, 30, 0, "P/P DSK3 VQE Wipe", 0x00},
    {6, 1, 31, 0, "P/P DSK4 VQE Wipe", 0x00},
    kCopyEnd,
};

// The only table here that uses the fourth number, which picks the matte within its owner: 204
// wipe border, 202 key fill, 203 key edge fill, 201 colour background. Each bank has nine rows,
// the border and then fill and edge fill for each key. The flags are bits: the edge fills of keys
// 3 and 4 add 0x10 to the bank flag, as does Color Bkgd2. M/E-2 Key3 Edge Fill is thus 0x02 + 0x10
// = 0x12, at position 9 + 5 = 14 + 1 = 15 counted from 0.
const CopySwapRow CopyMatte[] = {
    {8, 2, 36, 204, "M/E-1 Wipe Border", 0x80},
    {8, 2, 18, 202, "M/E-1 Key1 Fill", 0x80},
    {8, 2, 18, 203, "M/E-1 Key1 Edge Fill", 0x80},
    {8, 2, 19, 202, "M/E-1 Key2 Fill", 0x80},
    {8, 2, 19, 203, "M/E-1 Key2 Edge Fill", 0x80},
    {8, 2, 20, 202, "M/E-1 Key3 Fill", 0x80},
    {8, 2, 20, 203, "M/E-1 Key3 Edge Fill", 0x90},
    {8, 2, 21, 202, "M/E-1 Key4 Fill", 0x80},
    {8, 2, 21, 203, "M/E-1 Key4 Edge Fill", 0x90},
    {8, 3, 36, 204, "M/E-2 Wipe Border", 0x02},
    {8, 3, 18, 202, "M/E-2 Key1 Fill", 0x02},
    {8, 3, 18, 203, "M/E-2 Key1 Edge Fill", 0x02},
    {8, 3, 19, 202, "M/E-2 Key2 Fill", 0x02},
    {8, 3, 19, 203, "M/E-2 Key2 Edge Fill", 0x02},
    {8, 3, 20, 202, "M/E-2 Key3 Fill", 0x02},
    {8, 3, 20, 203, "M/E-2 Key3 Edge Fill", 0x12},
    {8, 3, 21, 202, "M/E-2 Key4 Fill", 0x02},
    {8, 3, 21, 203, "M/E-2 Key4 Edge Fill", 0x12},
    {8, 4, 36, 204, "M/E-3 Wipe Border", 0x01},
    {8, 4, 18, 202, "M/E-3 Key1 Fill", 0x01},
    {8, 4, 18, 203, "M/E-3 Key1 Edge Fill", 0x01},
    {8, 4, 19, 202, "M/E-3 Key2 Fill", 0x01},
    {8, 4, 19, 203, "M/E-3 Key2 Edge Fill", 0x01},
    {8, 4, 20, 202, "M/E-3 Key3 Fill", 0x01},
    {8, 4, 20, 203, "M/E-3 Key3 Edge Fill", 0x11},
    {8, 4, 21, 202, "M/E-3 Key4 Fill", 0x01},
    {8, 4, 21, 203, "M/E-3 Key4 Edge Fill", 0x11},
    {8, 1, 36, 204, "P/P Wipe Border", 0x00},
    {8, 1, 18, 202, "P/P DSK1 Fill", 0x00},
    {8, 1, 18, 203, "P/P DSK1 Edge Fill", 0x00},
    {8, 1, 19, 202, "P/P DSK2 Fill", 0x00},
    {8, 1, 19, 203, "P/P DSK2 Edge Fill", 0x00},
    {8, 1, 20, 202, "P/P DSK3 Fill", 0x00},
    {8, 1, 20, 203, "P/P DSK3 Edge Fill", 0x10},
    {8, 1, 21, 202, "P/P DSK4 Fill", 0x00},
    {8, 1, 21, 203, "P/P DSK4 Edge Fill", 0x10},
    {8, 5, 106, 201, "Color Bkgd1 Matte", 0x00},
    {8, 5, 107, 201, "Color Bkgd2 Matte", 0x10},
    kCopyEnd,
};

// For kind 128 the second number is the channel itself and not a bank, and the third and fourth
// are not used. Channels 3 and 4 carry the flag 0x04, while channels 1 and 2 carry none. This
// table holds the first four channels and CopyVQE2 the other four.
const CopySwapRow CopyVQE1[] = {
    {128, 1, 0, 0, "VQE CH1", 0x00},
    {128, 2, 0, 0, "VQE CH2", 0x00},
    {128, 3, 0, 0, "VQE CH3", 0x04},
    {128, 4, 0, 0, "VQE CH4", 0x04},
    kCopyEnd,
};

// The two-channel form of CopyVQE1: its first two rows unchanged, then the end row. As the list is
// shorter, take the number of rows from the table in use and not from CopyVQE1.
const CopySwapRow CopyVQE1_KTR6444E[] = {
    {128, 1, 0, 0, "VQE CH1", 0x00},
    {128, 2, 0, 0, "VQE CH2", 0x00},
    kCopyEnd,
};

// The channel number goes on from CopyVQE1, so it is not the position in the list: the first row
// here is channel 5 and the fourth channel 8. Channels 7 and 8 are marked with 0x08, a different
// bit from the 0x04 of channels 3 and 4, so the two pairs can be told apart.
const CopySwapRow CopyVQE2[] = {
    {128, 5, 0, 0, "VQE CH5", 0x00},
    {128, 6, 0, 0, "VQE CH6", 0x00},
    {128, 7, 0, 0, "VQE CH7", 0x08},
    {128, 8, 0, 0, "VQE CH8", 0x08},
    kCopyEnd,
};

// The second number is 5 here, as it is for the colour backgrounds in CopyMatte, and the third
// tells the two rows apart. What 5 means depends on the kind: with kind 4 it is the P/P sub wipe
// and with kind 128 it is channel 5. Never compare that number across kinds.
const CopySwapRow CopyCcr[] = {
    {12, 5, 104, 0, "CCR1", 0x00},
    {12, 5, 105, 0, "CCR2", 0x00},
    kCopyEnd,
};

// For kind 240 the second number is the index of the colour's path in CopyColorCmd and
// CopyColorCmd_DualProc. Each bank takes 23 indexes from 0, 23, 46 and 69: border at +0, four per
// key from +2, preset mix at +18, zabtons from +19. P/P DSK3 Edge Fill Color1 is 69 + 2 + 8 + 2 =
// 81. Indexes 94 and 95 have no row, so from Color Bkgd1 on the index is the position plus 2.
// Always go through the number stored in the row. Here channels 3 and 4 carry 0x14, not the 0x04
// of CopyVQE1.
const CopySwapRow CopyColor[] = {
    {240, 0, 0, 0, "M/E-1 Wipe Border Color1", 0x80},
    {240, 1, 0, 0, "M/E-1 Wipe Border Color2", 0x80},
    {240, 2, 0, 0, "M/E-1 Key1 Fill Color1", 0x80},
    {240, 3, 0, 0, "M/E-1 Key1 Fill Color2", 0x80},
    {240, 4, 0, 0, "M/E-1 Key1 Edge Fill Color1", 0x80},
    {240, 5, 0, 0, "M/E-1 Key1 Edge Fill Color2", 0x80},
    {240, 6, 0, 0, "M/E-1 Key2 Fill Color1", 0x80},
    {240, 7, 0, 0, "M/E-1 Key2 Fill Color2", 0x80},
    {240, 8, 0, 0, "M/E-1 Key2 Edge Fill Color1", 0x80},
    {240, 9, 0, 0, "M/E-1 Key2 Edge Fill Color2", 0x80},
    {240, 10, 0, 0, "M/E-1 Key3 Fill Color1", 0x80},
    {240, 11, 0, 0, "M/E-1 Key3 Fill Color2", 0x80},
    {240, 12, 0, 0, "M/E-1 Key3 Edge Fill Color1", 0x90},
    {240, 13, 0, 0, "M/E-1 Key3 Edge Fill Color2", 0x90},
    {240, 14, 0, 0, "M/E-1 Key4 Fill Color1", 0x80},
    {240, 15, 0, 0, "M/E-1 Key4 Fill Color2", 0x80},
    {240, 16, 0, 0, "M/E-1 Key4 Edge Fill Color1", 0x90},
    {240, 17, 0, 0, "M/E-1 Key4 Edge Fill Color2", 0x90},
    {240, 18, 0, 0, "M/E-1 Preset Color Mix", 0x80},
    {240, 19, 0, 0, "M/E-1 Key1 Zabton", 0x80},
    {240, 20, 0, 0, "M/E-1 Key2 Zabton", 0x80},
    {240, 21, 0, 0, "M/E-1 Key3 Zabton", 0x90},
    {240, 22, 0, 0, "M/E-1 Key4 Zabton", 0x90},
    {240, 23, 0, 0, "M/E-2 Wipe Border Color1", 0x02},
    {240, 24, 0, 0, "M/E-2 Wipe Border Color2", 0x02},
    {240, 25, 0, 0, "M/E-2 Key1 Fill Color1", 0x02},
    {240, 26, 0, 0, "M/E-2 Key1 Fill Color2", 0x02},
    {240, 27, 0, 0, "M/E-2 Key1 Edge Fill Color1", 0x02},
    {240, 28, 0, 0, "M/E-2 Key1 Edge Fill Color2", 0x02},
    {240, 29, 0, 0, "M/E-2 Key2 Fill Color1", 0x02},
    {240, 30, 0, 0, "M/E-2 Key2 Fill Color2", 0x02},
    {240, 31, 0, 0, "M/E-2 Key2 Edge Fill Color1", 0x02},
    {240, 32, 0, 0, "M/E-2 Key2 Edge Fill Color2", 0x02},
    {240, 33, 0, 0, "M/E-2 Key3 Fill Color1", 0x02},
    {240, 34, 0, 0, "M/E-2 Key3 Fill Color2", 0x02},
    {240, 35, 0, 0, "M/E-2 Key3 Edge Fill Color1", 0x12},
    {240, 36, 0, 0, "M/E-2 Key3 Edge Fill Color2", 0x12},
    {240, 37, 0, 0, "M/E-2 Key4 Fill Color1", 0x02},
    {240, 38, 0, 0, "M/E-2 Key4 Fill Color2", 0x02},
    {240, 39, 0, 0, "M/E-2 Key4 Edge Fill Color1", 0x12},
    {240, 40, 0, 0, "M/E-2 Key4 Edge Fill Color2", 0x12},
    {240, 41, 0, 0, "M/E-2 Preset Color Mix", 0x02},
    {240, 42, 0, 0, "M/E-2 Key1 Zabton", 0x02},
    {240, 43, 0, 0, "M/E-2 Key2 Zabton", 0x02},
    {240, 44, 0, 0, "M/E-2 Key3 Zabton", 0x12},
    {240, 45, 0, 0, "M/E-2 Key4 Zabton", 0x12},
    {240, 46, 0, 0, "M/E-3 Wipe Border Color1", 0x01},
    {240, 47, 0, 0, "M/E-3 Wipe Border Color2", 0x01},
    {240, 48, 0, 0, "M/E-3 Key1 Fill Color1", 0x01},
    {240, 49, 0, 0, "M/E-3 Key1 Fill Color2", 0x01},
    {240, 50, 0, 0, "M/E-3 Key1 Edge Fill Color1", 0x01},
    {240, 51, 0, 0, "M/E-3 Key1 Edge Fill Color2", 0x01},
    {240, 52, 0, 0, "M/E-3 Key2 Fill Color1", 0x01},
    {240, 53, 0, 0, "M/E-3 Key2 Fill Color2", 0x01},
    {240, 54, 0, 0, "M/E-3 Key2 Edge Fill Color1", 0x01},
    {240, 55, 0, 0, "M/E-3 Key2 Edge Fill Color2", 0x01},
    {240, 56, 0, 0, "M/E-3 Key3 Fill Color1", 0x01},
    {240, 57, 0, 0, "M/E-3 Key3 Fill Color2", 0x01},
    {240, 58, 0, 0, "M/E-3 Key3 Edge Fill Color1", 0x11},
    {240, 59, 0, 0, "M/E-3 Key3 Edge Fill Color2", 0x11},
    {240, 60, 0, 0, "M/E-3 Key4 Fill Color1", 0x01},
    {240, 61, 0, 0, "M/E-3 Key4 Fill Color2", 0x01},
    {240, 62, 0, 0, "M/E-3 Key4 Edge Fill Color1", 0x11},
    {240, 63, 0, 0, "M/E-3 Key4 Edge Fill Color2", 0x11},
    {240, 64, 0, 0, "M/E-3 Preset Color Mix", 0x01},
    {240, 65, 0, 0, "M/E-3 Key1 Zabton", 0x01},
    {240, 66, 0, 0, "M/E-3 Key2 Zabton", 0x01},
    {240, 67, 0, 0, "M/E-3 Key3 Zabton", 0x11},
    {240, 68, 0, 0, "M/E-3 Key4 Zabton", 0x11},
    {240, 69, 0, 0, "P/P Wipe Border Color1", 0x00},
    {240, 70, 0, 0, "P/P Wipe Border Color2", 0x00},
    {240, 71, 0, 0, "P/P DSK1 Fill Color1", 0x00},
    {240, 72, 0, 0, "P/P DSK1 Fill Color2", 0x00},
    {240, 73, 0, 0, "P/P DSK1 Edge Fill Color1", 0x00},
    {240, 74, 0, 0, "P/P DSK1 Edge Fill Color2", 0x00},
    {240, 75, 0, 0, "P/P DSK2 Fill Color1", 0x00},
    {240, 76, 0, 0, "P/P DSK2 Fill Color2", 0x00},
    {240, 77, 0, 0, "P/P DSK2 Edge Fill Color1", 0x00},
    {240, 78, 0, 0, "P/P DSK2 Edge Fill Color2", 0x00},
    {240, 79, 0, 0, "P/P DSK3 Fill Color1", 0x00},
    {240, 80, 0, 0, "P/P DSK3 Fill Color2", 0x00},
    {240, 81, 0, 0, "P/P DSK3 Edge Fill Color1", 0x10},
    {240, 82, 0, 0, "P/P DSK3 Edge Fill Color2", 0x10},
    {240, 83, 0, 0, "P/P DSK4 Fill Color1", 0x00},
    {240, 84, 0, 0, "P/P DSK4 Fill Color2", 0x00},
    {240, 85, 0, 0, "P/P DSK4 Edge Fill Color1", 0x10},
    {240, 86, 0, 0, "P/P DSK4 Edge Fill Color2", 0x10},
    {240, 87, 0, 0, "P/P Preset Color Mix", 0x00},
    {240, 88, 0, 0, "P/P DSK1 Zabton", 0x00},
    {240, 89, 0, 0, "P/P DSK2 Zabton", 0x00},
    {240, 90, 0, 0, "P/P DSK3 Zabton", 0x10},
    {240, 91, 0, 0, "P/P DSK4 Zabton", 0x10},
    {240, 92, 0, 0, "FM1 Color", 0x41},
    {240, 93, 0, 0, "FM2 Color", 0x41},
    {240, 96, 0, 0, "Color Bkgd1 Color1", 0x00},
    {240, 97, 0, 0, "Color Bkgd1 Color2", 0x00},
    {240, 98, 0, 0, "Color Bkgd2 Color1", 0x10},
    {240, 99, 0, 0, "Color Bkgd2 Color2", 0x10},
    {240, 100, 0, 0, "VQE Ch1 Bkgd", 0x00},
    {240, 101, 0, 0, "VQE Ch1 Border", 0x00},
    {240, 102, 0, 0, "VQE Ch1 Sepia", 0x00},
    {240, 103, 0, 0, "VQE Ch1 Light", 0x00},
    {240, 104, 0, 0, "VQE Ch1 Shade", 0x00},
    {240, 105, 0, 0, "VQE Ch1 Drop Shadow", 0x00},
    {240, 106, 0, 0, "VQE Ch1 Trail", 0x00},
    {240, 107, 0, 0, "VQE Ch2 Bkgd", 0x00},
    {240, 108, 0, 0, "VQE Ch2 Border", 0x00},
    {240, 109, 0, 0, "VQE Ch2 Sepia", 0x00},
    {240, 110, 0, 0, "VQE Ch2 Light", 0x00},
    {240, 111, 0, 0, "VQE Ch2 Shade", 0x00},
    {240, 112, 0, 0, "VQE Ch2 Drop Shadow", 0x00},
    {240, 113, 0, 0, "VQE Ch2 Trail", 0x00},
    {240, 114, 0, 0, "VQE Ch3 Bkgd", 0x14},
    {240, 115, 0, 0, "VQE Ch3 Border", 0x14},
    {240, 116, 0, 0, "VQE Ch3 Sepia", 0x14},
    {240, 117, 0, 0, "VQE Ch3 Light", 0x14},
    {240, 118, 0, 0, "VQE Ch3 Shade", 0x14},
    {240, 119, 0, 0, "VQE Ch3 Drop Shadow", 0x14},
    {240, 120, 0, 0, "VQE Ch3 Trail", 0x14},
    {240, 121, 0, 0, "VQE Ch4 Bkgd", 0x14},
    {240, 122, 0, 0, "VQE Ch4 Border", 0x14},
    {240, 123, 0, 0, "VQE Ch4 Sepia", 0x14},
    {240, 124, 0, 0, "VQE Ch4 Light", 0x14},
    {240, 125, 0, 0, "VQE Ch4 Shade", 0x14},
    {240, 126, 0, 0, "VQE Ch4 Trail", 0x14},
    {240, 127, 0, 0, "VQE Ch5 Bkgd", 0x00},
    {240, 128, 0, 0, "VQE Ch5 Border", 0x00},
    {240, 129, 0, 0, "VQE Ch5 Sepia", 0x00},
    {240, 130, 0, 0, "VQE Ch5 Light", 0x00},
    {240, 131, 0, 0, "VQE Ch5 Shade", 0x00},
    {240, 132, 0, 0, "VQE Ch5 Drop Shadow", 0x00},
    {240, 133, 0, 0, "VQE Ch5 Trail", 0x00},
    {240, 134, 0, 0, "VQE Ch6 Bkgd", 0x00},
    {240, 135, 0, 0, "VQE Ch6 Border", 0x00},
    {240, 136, 0, 0, "VQE Ch6 Sepia", 0x00},
    {240, 137, 0, 0, "VQE Ch6 Light", 0x00},
    {240, 138, 0, 0, "VQE Ch6 Shade", 0x00},
    {240, 139, 0, 0, "VQE Ch6 Drop Shadow", 0x00},
    {240, 140, 0, 0, "VQE Ch6 Trail", 0x00},
    {240, 141, 0, 0, "VQE Ch7 Bkgd", 0x08},
    {240, 142, 0, 0, "VQE Ch7 Border", 0x08},
    {240, 143, 0, 0, "VQE Ch7 Sepia", 0x08},
    {240, 144, 0, 0, "VQE Ch7 Light", 0x08},
    {240, 145, 0, 0, "VQE Ch7 Shade", 0x08},
    {240, 146, 0, 0, "VQE Ch7 Drop Shadow", 0x08},
    {240, 147, 0, 0, "VQE Ch7 Trail", 0x08},
    {240, 148, 0, 0, "VQE Ch8 Bkgd", 0x08},
    {240, 149, 0, 0, "VQE Ch8 Border", 0x08},
    {240, 150, 0, 0, "VQE Ch8 Sepia", 0x08},
    {240, 151, 0, 0, "VQE Ch8 Light", 0x08},
    {240, 152, 0, 0, "VQE Ch8 Shade", 0x08},
    {240, 153, 0, 0, "VQE Ch8 Trail", 0x08},
    kCopyEnd,
};

// The switcher and frame-memory colours (indexes 0-99), the same in both
// tables.
#define COPY_COLOR_SWITCHER_CMDS \
    "M/E-1@Wipe@Edge/Direction@Matte Adjust@Color 1", /* 0 */ \
    "M/E-1@Wipe@Edge/Direction@Matte Adjust@Color 2", /* 1 */ \
    "M/E-1@Key1@Type@Matte Adjust@Color 1", /* 2 */ \
    "M/E-1@Key1@Type@Matte Adjust@Color 2", /* 3 */ \
    "M/E-1@Key1@Edge@Matte Adjust@Color 1", /* 4 */ \
    "M/E-1@Key1@Edge@Matte Adjust@Color 2", /* 5 */ \
    "M/E-1@Key2@Type@Matte Adjust@Color 1", /* 6 */ \
    "M/E-1@Key2@Type@Matte Adjust@Color 2", /* 7 */ \
    "M/E-1@Key2@Edge@Matte Adjust@Color 1", /* 8 */ \
    "M/E-1@Key2@Edge@Matte Adjust@Color 2", /* 9 */ \
    "M/E-1@Key3@Type@Matte Adjust@Color 1", /* 10 */ \
    "M/E-1@Key3@Type@Matte Adjust@Color 2", /* 11 */ \
    "M/E-1@Key3@Edge@Matte Adjust@Color 1", /* 12 */ \
    "M/E-1@Key3@Edge@Matte Adjust@Color 2", /* 13 */ \
    "M/E-1@Key4@Type@Matte Adjust@Color 1", /* 14 */ \
    "M/E-1@Key4@Type@Matte Adjust@Color 2", /* 15 */ \
    "M/E-1@Key4@Edge@Matte Adjust@Color 1", /* 16 */ \
    "M/E-1@Key4@Edge@Matte Adjust@Color 2", /* 17 */ \
    "M/E-1@Misc@Transition@Transition Type@Preset Color Mix", /* 18 */ \
    "M/E-1@Key1@Edge@Zabton Adjust@Zabton Color", /* 19 */ \
    "M/E-1@Key2@Edge@Zabton Adjust@Zabton Color", /* 20 */ \
    "M/E-1@Key3@Edge@Zabton Adjust@Zabton Color", /* 21 */ \
    "M/E-1@Key4@Edge@Zabton Adjust@Zabton Color", /* 22 */ \
    "M/E-2@Wipe@Edge/Direction@Matte Adjust@Color 1", /* 23 */ \
    "M/E-2@Wipe@Edge/Direction@Matte Adjust@Color 2", /* 24 */ \
    "M/E-2@Key1@Type@Matte Adjust@Color 1", /* 25 */ \
    "M/E-2@Key1@Type@Matte Adjust@Color 2", /* 26 */ \
    "M/E-2@Key1@Edge@Matte Adjust@Color 1", /* 27 */ \
    "M/E-2@Key1@Edge@Matte Adjust@Color 2", /* 28 */ \
    "M/E-2@Key2@Type@Matte Adjust@Color 1", /* 29 */ \
    "M/E-2@Key2@Type@Matte Adjust@Color 2", /* 30 */ \
    "M/E-2@Key2@Edge@Matte Adjust@Color 1", /* 31 */ \
    "M/E-2@Key2@Edge@Matte Adjust@Color 2", /* 32 */ \
    "M/E-2@Key3@Type@Matte Adjust@Color 1", /* 33 */ \
    "M/E-2@Key3@Type@Matte Adjust@Color 2", /* 34 */ \
    "M/E-2@Key3@Edge@Matte Adjust@Color 1", /* 35 */ \
    "M/E-2@Key3@Edge@Matte Adjust@Color 2", /* 36 */ \
    "M/E-2@Key4@Type@Matte Adjust@Color 1", /* 37 */ \
    "M/E-2@Key4@Type@Matte Adjust@Color 2", /* 38 */ \
    "M/E-2@Key4@Edge@Matte Adjust@Color 1", /* 39 */ \
    "M/E-2@Key4@Edge@Matte Adjust@Color 2", /* 40 */ \
    "M/E-2@Misc@Transition@Transition Type@Preset Color Mix", /* 41 */ \
    "M/E-2@Key1@Edge@Zabton Adjust@Zabton Color", /* 42 */ \
    "M/E-2@Key2@Edge@Zabton Adjust@Zabton Color", /* 43 */ \
    "M/E-2@Key3@Edge@Zabton Adjust@Zabton Color", /* 44 */ \
    "M/E-2@Key4@Edge@Zabton Adjust@Zabton Color", /* 45 */ \
    "M/E-3@Wipe@Edge/Direction@Matte Adjust@Color 1", /* 46 */ \
    "M/E-3@Wipe@Edge/Direction@Matte Adjust@Color 2", /* 47 */ \
    "M/E-3@Key1@Type@Matte Adjust@Color 1", /* 48 */ \
    "M/E-3@Key1@Type@Matte Adjust@Color 2", /* 49 */ \
    "M/E-3@Key1@Edge@Matte Adjust@Color 1", /* 50 */ \
    "M/E-3@Key1@Edge@Matte Adjust@Color 2", /* 51 */ \
    "M/E-3@Key2@Type@Matte Adjust@Color 1", /* 52 */ \
    "M/E-3@Key2@Type@Matte Adjust@Color 2", /* 53 */ \
    "M/E-3@Key2@Edge@Matte Adjust@Color 1", /* 54 */ \
    "M/E-3@Key2@Edge@Matte Adjust@Color 2", /* 55 */ \
    "M/E-3@Key3@Type@Matte Adjust@Color 1", /* 56 */ \
    "M/E-3@Key3@Type@Matte Adjust@Color 2", /* 57 */ \
    "M/E-3@Key3@Edge@Matte Adjust@Color 1", /* 58 */ \
    "M/E-3@Key3@Edge@Matte Adjust@Color 2", /* 59 */ \
    "M/E-3@Key4@Type@Matte Adjust@Color 1", /* 60 */ \
    "M/E-3@Key4@Type@Matte Adjust@Color 2", /* 61 */ \
    "M/E-3@Key4@Edge@Matte Adjust@Color 1", /* 62 */ \
    "M/E-3@Key4@Edge@Matte Adjust@Color 2", /* 63 */ \
    "M/E-3@Misc@Transition@Transition Type@Preset Color Mix", /* 64 */ \
    "M/E-3@Key1@Edge@Zabton Adjust@Zabton Color", /* 65 */ \
    "M/E-3@Key2@Edge@Zabton Adjust@Zabton Color", /* 66 */ \
    "M/E-3@Key3@Edge@Zabton Adjust@Zabton Color", /* 67 */ \
    "M/E-3@Key4@Edge@Zabton Adjust@Zabton Color", /* 68 */ \
    "P/P@Wipe@Edge/Direction@Matte Adjust@Color 1", /* 69 */ \
    "P/P@Wipe@Edge/Direction@Matte Adjust@Color 2", /* 70 */ \
    "P/P@Key1@Type@Matte Adjust@Color 1", /* 71 */ \
    "P/P@Key1@Type@Matte Adjust@Color 2", /* 72 */ \
    "P/P@Key1@Edge@Matte Adjust@Color 1", /* 73 */ \
    "P/P@Key1@Edge@Matte Adjust@Color 2", /* 74 */ \
    "P/P@Key2@Type@Matte Adjust@Color 1", /* 75 */ \
    "P/P@Key2@Type@Matte Adjust@Color 2", /* 76 */ \
    "P/P@Key2@Edge@Matte Adjust@Color 1", /* 77 */ \
    "P/P@Key2@Edge@Matte Adjust@Color 2", /* 78 */ \
    "P/P@Key3@Type@Matte Adjust@Color 1", /* 79 */ \
    "P/P@Key3@Type@Matte Adjust@Color 2", /* 80 */ \
    "P/P@Key3@Edge@Matte Adjust@Color 1", /* 81 */ \
    "P/P@Key3@Edge@Matte Adjust@Color 2", /* 82 */ \
    "P/P@Key4@Type@Matte Adjust@Color 1", /* 83 */ \
    "P/P@Key4@Type@Matte Adjust@Color 2", /* 84 */ \
    "P/P@Key4@Edge@Matte Adjust@Color 1", /* 85 */ \
    "P/P@Key4@Edge@Matte Adjust@Color 2", /* 86 */ \
    "P/P@Misc@Transition@Transition Type@Preset Color Mix", /* 87 */ \
    "P/P@Key1@Edge@Zabton Adjust@Zabton Color", /* 88 */ \
    "P/P@Key2@Edge@Zabton Adjust@Zabton Color", /* 89 */ \
    "P/P@Key3@Edge@Zabton Adjust@Zabton Color", /* 90 */ \
    "P/P@Key4@Edge@Zabton Adjust@Zabton Color", /* 91 */ \
    "Frame Mem@Edit@Composite@Frgd Color@PROC1", /* 92 */ \
    "Frame Mem@Edit@Composite@Frgd Color@PROC2", /* 93 */ \
    "", /* 94 */ \
    "", /* 95 */ \
    "Color Bkgd@Color Bkgd1@Color 1", /* 96 */ \
    "Color Bkgd@Color Bkgd1@Color 2", /* 97 */ \
    "Color Bkgd@Color Bkgd2@Color 1", /* 98 */ \
    "Color Bkgd@Color Bkgd2@Color 2", /* 99 */

// Looked up by the second number of a CopyColor row, so the order is fixed: inserting or removing
// a line shifts every later colour to a wrong path. The empty strings at 94 and 95 hold their
// places and have no CopyColor row. In the VQE paths the first part is 5 for channels 1-4 and 10
// for 5-8, and the third part is 1, 2, 4 or 8 for the channel within that group, so channel 7 is
// 10 and 4. Channels 4 and 8 have six paths, without a drop shadow, where the others have seven.
const char *const CopyColorCmd[kCopyColorCmds] = {
    COPY_COLOR_SWITCHER_CMDS
    "5@VQE@1@Input/Output@Bkgd@Bkgd", // 100
    "5@VQE@1@Edge@Border/Crop@Border Color", // 101
    "5@VQE@1@Video Modify@Color Modify@Sepia Color", // 102
    "5@VQE@1@Light/Trail@Lighting@Light Color", // 103
    "5@VQE@1@Light/Trail@Lighting@Shade Color", // 104
    "Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow Source@Flat Color", // 105
    "5@VQE@1@Light/Trail@Trail@Trail Source@Flat Color", // 106
    "5@VQE@2@Input/Output@Bkgd@Bkgd", // 107
    "5@VQE@2@Edge@Border/Crop@Border Color", // 108
    "5@VQE@2@Video Modify@Color Modify@Sepia Color", // 109
    "5@VQE@2@Light/Trail@Lighting@Light Color", // 110
    "5@VQE@2@Light/Trail@Lighting@Shade Color", // 111
    "Global Effect@Ch1-Ch4@Shadow@Ch2 Shadow Source@Flat Color", // 112
    "5@VQE@2@Light/Trail@Trail@Trail Source@Flat Color", // 113
    "5@VQE@4@Input/Output@Bkgd@Bkgd", // 114
    "5@VQE@4@Edge@Border/Crop@Border Color", // 115
    "5@VQE@4@Video Modify@Color Modify@Sepia Color", // 116
    "5@VQE@4@Light/Trail@Lighting@Light Color", // 117
    "5@VQE@4@Light/Trail@Lighting@Shade Color", // 118
    "Global Effect@Ch1-Ch4@Shadow@Ch3 Shadow Source@Flat Color", // 119
    "5@VQE@4@Light/Trail@Trail@Trail Source@Flat Color", // 120
    "5@VQE@8@Input/Output@Bkgd@Bkgd", // 121
    "5@VQE@8@Edge@Border/Crop@Border Color", // 122
    "5@VQE@8@Video Modify@Color Modify@Sepia Color", // 123
    "5@VQE@8@Light/Trail@Lighting@Light Color", // 124
    "5@VQE@8@Light/Trail@Lighting@Shade Color", // 125
    "5@VQE@8@Light/Trail@Trail@Trail Source@Flat Color", // 126
    "10@VQE@1@Input/Output@Bkgd@Bkgd", // 127
    "10@VQE@1@Edge@Border/Crop@Border Color", // 128
    "10@VQE@1@Video Modify@Color Modify@Sepia Color", // 129
    "10@VQE@1@Light/Trail@Lighting@Light Color", // 130
    "10@VQE@1@Light/Trail@Lighting@Shade Color", // 131
    "Global Effect@Ch5-Ch8@Shadow@Ch1 Shadow Source@Flat Color", // 132
    "10@VQE@1@Light/Trail@Trail@Trail Source@Flat Color", // 133
    "10@VQE@2@Input/Output@Bkgd@Bkgd", // 134
    "10@VQE@2@Edge@Border/Crop@Border Color", // 135
    "10@VQE@2@Video Modify@Color Modify@Sepia Color", // 136
    "10@VQE@2@Light/Trail@Lighting@Light Color", // 137
    "10@VQE@2@Light/Trail@Lighting@Shade Color", // 138
    "Global Effect@Ch5-Ch8@Shadow@Ch2 Shadow Source@Flat Color", // 139
    "10@VQE@2@Light/Trail@Trail@Trail Source@Flat Color", // 140
    "10@VQE@4@Input/Output@Bkgd@Bkgd", // 141
    "10@VQE@4@Edge@Border/Crop@Border Color", // 142
    "10@VQE@4@Video Modify@Color Modify@Sepia Color", // 143
    "10@VQE@4@Light/Trail@Lighting@Light Color", // 144
    "10@VQE@4@Light/Trail@Lighting@Shade Color", // 145
    "Global Effect@Ch5-Ch8@Shadow@Ch3 Shadow Source@Flat Color", // 146
    "10@VQE@4@Light/Trail@Trail@Trail Source@Flat Color", // 147
    "10@VQE@8@Input/Output@Bkgd@Bkgd", // 148
    "10@VQE@8@Edge@Border/Crop@Border Color", // 149
    "10@VQE@8@Video Modify@Color Modify@Sepia Color", // 150
    "10@VQE@8@Light/Trail@Lighting@Light Color", // 151
    "10@VQE@8@Light/Trail@Lighting@Shade Color", // 152
    "10@VQE@8@Light/Trail@Trail@Trail Source@Flat Color", // 153
};

// The same colours at the same indexes, so one CopyColor row works with either table, and a new
// colour must be added to both. Only the VQE paths differ. The first part is 1 or 2 instead of 5
// or 10, and the drop shadows are addressed by pairs of channels and not by fours. The shadow of
// channel 3, index 119, is Ch3 of Ch1-Ch4 in the other table and Ch1 of Ch3-Ch4 here. Likewise
// channel 7, index 146, becomes Ch1 of Ch7-Ch8.
const char *const CopyColorCmd_DualProc[kCopyColorCmds] = {
    COPY_COLOR_SWITCHER_CMDS
    "1@VQE@1@Input/Output@Bkgd@Bkgd", // 100
    "1@VQE@1@Edge@Border/Crop@Border Color", // 101
    "1@VQE@1@Video Modify@Color Modify@Sepia Color", // 102
    "1@VQE@1@Light/Trail@Lighting@Light Color", // 103
    "1@VQE@1@Light/Trail@Lighting@Shade Color", // 104
    "Global Effect@Ch1-Ch2@Shadow@Ch1 Shadow Source@Flat Color", // 105
    "1@VQE@1@Light/Trail@Trail@Trail Source@Flat Color", // 106
    "1@VQE@2@Input/Output@Bkgd@Bkgd", // 107
    "1@VQE@2@Edge@Border/Crop@Border Color", // 108
    "1@VQE@2@Video Modify@Color Modify@Sepia Color", // 109
    "1@VQE@2@Light/Trail@Lighting@Light Color", // 110
    "1@VQE@2@Light/Trail@Lighting@Shade Color", // 111
    "Global Effect@Ch1-Ch2@Shadow@Ch2 Shadow Source@Flat Color", // 112
    "1@VQE@2@Light/Trail@Trail@Trail Source@Flat Color", // 113
    "1@VQE@4@Input/Output@Bkgd@Bkgd", // 114
    "1@VQE@4@Edge@Border/Crop@Border Color", // 115
    "1@VQE@4@Video Modify@Color Modify@Sepia Color", // 116
    "1@VQE@4@Light/Trail@Lighting@Light Color", // 117
    "1@VQE@4@Light/Trail@Lighting@Shade Color", // 118
    "Global Effect@Ch3-Ch4@Shadow@Ch1 Shadow Source@Flat Color", // 119
    "1@VQE@4@Light/Trail@Trail@Trail Source@Flat Color", // 120
    "1@VQE@8@Input/Output@Bkgd@Bkgd", // 121
    "1@VQE@8@Edge@Border/Crop@Border Color", // 122
    "1@VQE@8@Video Modify@Color Modify@Sepia Color", // 123
    "1@VQE@8@Light/Trail@Lighting@Light Color", // 124
    "1@VQE@8@Light/Trail@Lighting@Shade Color", // 125
    "1@VQE@8@Light/Trail@Trail@Trail Source@Flat Color", // 126
    "2@VQE@1@Input/Output@Bkgd@Bkgd", // 127
    "2@VQE@1@Edge@Border/Crop@Border Color", // 128
    "2@VQE@1@Video Modify@Color Modify@Sepia Color", // 129
    "2@VQE@1@Light/Trail@Lighting@Light Color", // 130
    "2@VQE@1@Light/Trail@Lighting@Shade Color", // 131
    "Global Effect@Ch5-Ch6@Shadow@Ch1 Shadow Source@Flat Color", // 132
    "2@VQE@1@Light/Trail@Trail@Trail Source@Flat Color", // 133
    "2@VQE@2@Input/Output@Bkgd@Bkgd", // 134
    "2@VQE@2@Edge@Border/Crop@Border Color", // 135
    "2@VQE@2@Video Modify@Color Modify@Sepia Color", // 136
    "2@VQE@2@Light/Trail@Lighting@Light Color", // 137
    "2@VQE@2@Light/Trail@Lighting@Shade Color", // 138
    "Global Effect@Ch5-Ch6@Shadow@Ch2 Shadow Source@Flat Color", // 139
    "2@VQE@2@Light/Trail@Trail@Trail Source@Flat Color", // 140
    "2@VQE@4@Input/Output@Bkgd@Bkgd", // 141
    "2@VQE@4@Edge@Border/Crop@Border Color", // 142
    "2@VQE@4@Video Modify@Color Modify@Sepia Color", // 143
    "2@VQE@4@Light/Trail@Lighting@Light Color", // 144
    "2@VQE@4@Light/Trail@Lighting@Shade Color", // 145
    "Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow Source@Flat Color", // 146
    "2@VQE@4@Light/Trail@Trail@Trail Source@Flat Color", // 147
    "2@VQE@8@Input/Output@Bkgd@Bkgd", // 148
    "2@VQE@8@Edge@Border/Crop@Border Color", // 149
    "2@VQE@8@Video Modify@Color Modify@Sepia Color", // 150
    "2@VQE@8@Light/Trail@Lighting@Light Color", // 151
    "2@VQE@8@Light/Trail@Lighting@Shade Color", // 152
    "2@VQE@8@Light/Trail@Trail@Trail Source@Flat Color", // 153
};

#undef COPY_COLOR_SWITCHER_CMDS

// ---- tab bars

ColumnDef vf_copy[] = {
    {1, "Copy/Swap", 0x31110000, nullptr},
    {2, "Copy", 0x31210000, nullptr},
    {0, nullptr, 0, nullptr},
};

// One tab per kind of data, with page codes that rise by 0x10000 from 0x31110000 to 0x31170000.
// The first tab has the same code as the "Copy/Swap" entry of vf_copy, so that entry leads to the
// M/E page. The entry with id 0 ends the table.
TabDef hf_copy[] = {
    {1, "M/E", 0x31110000, {}},   {2, "Key", 0x31120000, {}},   {3, "Wipe", 0x31130000, {}},
    {4, "VQE Wipe", 0x31140000, {}}, {5, "Matte", 0x31150000, {}}, {6, "Color", 0x31160000, {}},
    {7, "VQE", 0x31170000, {}},   {0, nullptr, 0, {}},
};

// Makes the vertical bar known under the name "vf_copy" and hands back the result of the
// registration. Returning a value is what allows the call to serve as the initializer of a
// constant below. The table is passed by address, so it has to stay in place for as long as the
// registration is used.
int copy_pages_register_tables() { return VF_RegisterTable("vf_copy", vf_copy); }

namespace {
// The registration runs as a side effect of initializing this constant; its value is never read,
// hence the attribute that silences the warning. C++ does not fix the order of such initializers
// across source files, so nothing that runs in another file's start-up code may count on the table
// being registered already.
[[maybe_unused]] const int kCopyTablesRegistered = copy_pages_register_tables();
} // namespace

// ---- buttons

const ButtonDef bt_copy_xxx[] = {kCopy, kSwap, kUndo, kButtonEnd};
// The two selectors take the slots 308 and 406, and the slot at 504 stays empty so that Undo does
// not move. Both send the same path and differ in the value after the # sign, "Wipe" or "Key
// Wipe". The values match the contents of CopyWipe and CopyKeyWipe.
const ButtonDef bt_copy_wipe[] = {
    kCopy,
    kSwap,
    copy_bt(51, "Wipe", kDataSelect, BT_SELECTOR, 308, "LOCAL@Copy/Swap@Data Select#Wipe"),
    copy_bt(52, "Key Wipe", kDataSelect, BT_SELECTOR, 406, "LOCAL@Copy/Swap@Data Select#Key Wipe"),
    kUndo,
    kButtonEnd,
};
// With the third selector the ids shift: 52 is Sub Wipe here and Key Wipe moves to 53, while 52
// means Key Wipe in bt_copy_wipe. Code that handles a press must therefore go by the value in the
// command, or know which table is shown, and not by the id alone. The line break in "Sub\nWipe" is
// only for the caption; the command value has a space.
const ButtonDef bt_copy_wipe_mp2[] = {
    kCopy,
    kSwap,
    copy_bt(51, "Wipe", kDataSelect, BT_SELECTOR, 308, "LOCAL@Copy/Swap@Data Select#Wipe"),
    copy_bt(52, "Sub\nWipe", kDataSelect, BT_SELECTOR, 406, "LOCAL@Copy/Swap@Data Select#Sub Wipe"),
    copy_bt(53, "Key Wipe", kDataSelect, BT_SELECTOR, 504, "LOCAL@Copy/Swap@Data Select#Key Wipe"),
    kUndo,
    kButtonEnd,
};
// Uses the ids and slots of bt_copy_wipe, but its values are "VQE Wipe" and "Key VQE Wipe", so the
// command still tells the pages apart where the id does not. Here too the caption has a line break
// that the value must not have.
const ButtonDef bt_copy_vqewipe[] = {
    kCopy,
    kSwap,
    copy_bt(51, "VQE Wipe", kDataSelect, BT_SELECTOR, 308, "LOCAL@Copy/Swap@Data Select#VQE Wipe"),
    copy_bt(52, "Key\nVQE Wipe", kDataSelect, BT_SELECTOR, 406, "LOCAL@Copy/Swap@Data Select#Key VQE Wipe"),
    kUndo,
    kButtonEnd,
};
// The selectors divide the channels as the row tables do: Ch1-Ch4 are the rows of CopyVQE1 and
// Ch5-Ch8 those of CopyVQE2. A channel moved from one row table to the other would need new
// captions and command values here.
const ButtonDef bt_copy_vqe[] = {
    kCopy,
    kSwap,
    copy_bt(51, "VQE\nCh1-Ch4", kDataSelect, BT_SELECTOR, 308, "LOCAL@Copy/Swap@Data Select#VQE Ch1-Ch4"),
    copy_bt(52, "VQE\nCh5-Ch8", kDataSelect, BT_SELECTOR, 406, "LOCAL@Copy/Swap@Data Select#VQE Ch5-Ch8"),
    kUndo,
    kButtonEnd,
};

// ---- lists: A at x 100, B at x 420

const ListDef ls_copy_xxx[] = {
    {.id = 1, .columns = 2, .rows = 15, .x = 100, .y = 76, .caption = {"No", "Name"}, .width = {40, 190}, .single = 1,
     .scroll_top = 76, .scroll_bottom = 427},
    {.id = 2, .columns = 2, .rows = 15, .x = 420, .y = 76, .caption = {"No", "Name"}, .width = {40, 190}, .single = 1,
     .scroll_top = 76, .scroll_bottom = 427},
    kListEnd,
};
// Number, group word and the rest of the caption.
const ListDef ls_copy_rcm_xxx[] = {
    {.id = 1, .columns = 3, .rows = 15, .x = 100, .y = 76, .caption = {"No", "Name", ""}, .width = {35, 45, 150},
     .single = 1, .scroll_top = 76, .scroll_bottom = 427},
    {.id = 2, .columns = 3, .rows = 15, .x = 420, .y = 76, .caption = {"No", "Name", ""}, .width = {35, 45, 150},
     .single = 1, .scroll_top = 76, .scroll_bottom = 427},
    kListEnd,
};

// ---- knobs: local, the range set with each list build

const KnobDef nb_copy_xxx[] = {
    {1, "Left No", 0x10, 1, 1, "Panel@Common@Knob0", 10},
    {2, "Right No", 0x10, 1, 1, "Panel@Common@Knob1", 10},
    kKnobEnd,
};
