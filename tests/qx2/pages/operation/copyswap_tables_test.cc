// Copy/Swap row tables and colour command paths against the rows written
// out here: kind, the three values, caption and flags of every row.
#include "qx2/pages/operation/pc_copy.h"
#include "qx2/runtime/sysconf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// Turns each table row into one string, caption|kind|value1,value2,value3|flags, so a whole table
// can be compared at once and a mismatch prints readable rows. The values are decimal and the
// flags two-digit upper-case hex: M/E-2 Key1 with kind 2, values 3, 18, 0 and flags 0x02 becomes
// "M/E-2 Key1|2|3,18,0|02". Changing this format means rewriting every expected row below.
Rows rows_of(const CopySwapRow *t)
{
    Rows out;
    for (int i = 0; i < copy_table_rows(t); i++) {
        // snprintf cuts a row that is too long for the buffer instead of overrunning it, and the
        // shortened string then fails the comparison.
        char b[160];
        std::snprintf(b, sizeof b, "%s|%d|%d,%d,%d|%02X", t[i].caption, t[i].kind, t[i].value1, t[i].value2,
                      t[i].value3, t[i].flags);
        out.push_back(b);
    }
    return out;
}

// Pairs a table with its expected rows. The table is held as a pointer and its rows are read only
// when the test runs; name serves just to label a failure.
struct TableCase {
    const char *name;
    const CopySwapRow *table;
    Rows rows;
};

// Row order counts as well as content, because the pages select by row number. Kind and values are
// what the pages send: Key rows 4 and 14 give "put Copy/Swap@Copy#2,3,18,0,1,20,0", that is kind
// 2, then 3,18,0 of M/E-2 Key1, then 1,20,0 of P/P DSK3. The kind 128 rows send value1 alone, as
// in "Copy@VQE#1,3". Flags are bits that can combine: 0x12 on M/E-2 Key3 Edge Fill is the bank's
// 0x02 plus the 0x10 that greys a row on switcher type 256.
const TableCase kTables[] = {
    {"CopyME", CopyME, {"M/E-1|0|2,0,0|80", "M/E-2|0|3,0,0|02", "M/E-3|0|4,0,0|01", "P/P|0|1,0,0|00"}},
    {"CopyKey",
     CopyKey,
     {"M/E-1 Key1|2|2,18,0|80", "M/E-1 Key2|2|2,19,0|80", "M/E-1 Key3|2|2,20,0|80", "M/E-1 Key4|2|2,21,0|80",
      "M/E-2 Key1|2|3,18,0|02", "M/E-2 Key2|2|3,19,0|02", "M/E-2 Key3|2|3,20,0|02", "M/E-2 Key4|2|3,21,0|02",
      "M/E-3 Key1|2|4,18,0|01", "M/E-3 Key2|2|4,19,0|01", "M/E-3 Key3|2|4,20,0|01", "M/E-3 Key4|2|4,21,0|01",
      "P/P DSK1|2|1,18,0|00", "P/P DSK2|2|1,19,0|00", "P/P DSK3|2|1,20,0|00", "P/P DSK4|2|1,21,0|00"}},
    {"CopyWipe",
     CopyWipe,
     {"M/E-1 Wipe|4|2,26,0|80", "M/E-2 Wipe|4|3,26,0|02", "M/E-3 Wipe|4|4,26,0|01", "P/P Wipe|4|1,26,0|00"}},
    {"CopyKeyWipe",
     CopyKeyWipe,
     {"M/E-1 Key1 Wipe|4|2,28,0|80", "M/E-1 Key2 Wipe|4|2,29,0|80", "M/E-1 Key3 Wipe|4|2,30,0|80",
      "M/E-1 Key4 Wipe|4|2,31,0|80", "M/E-2 Key1 Wipe|4|3,28,0|02", "M/E-2 Key2 Wipe|4|3,29,0|02",
      "M/E-2 Key3 Wipe|4|3,30,0|02", "M/E-2 Key4 Wipe|4|3,31,0|02", "M/E-3 Key1 Wipe|4|4,28,0|01",
      "M/E-3 Key2 Wipe|4|4,29,0|01", "M/E-3 Key3 Wipe|4|4,30,0|01", "M/E-3 Key4 Wipe|4|4,31,0|01",
      "P/P DSK1 Wipe|4|1,28,0|00", "P/P DSK2 Wipe|4|1,29,0|00", "P/P DSK3 Wipe|4|1,30,0|00",
      "P/P DSK4 Wipe|4|1,31,0|00"}},
    {"CopyWipe_MP2",
     CopyWipe_MP2,
     {"M/E-1 Sub Wipe|4|6,26,0|80", "M/E-2 Sub Wipe|4|7,26,0|02", "M/E-3 Sub Wipe|4|8,26,0|01",
      "P/P Sub Wipe|4|5,26,0|00"}},
    {"CopyVQEWipe",
     CopyVQEWipe,
     {"M/E-1 VQE Wipe|6|2,26,0|80", "M/E-2 VQE Wipe|6|3,26,0|02", "M/E-3 VQE Wipe|6|4,26,0|01",
      "P/P VQE Wipe|6|1,26,0|00"}},
    {"CopyKeyVQEWipe",
     CopyKeyVQEWipe,
     {"M/E-1 Key1 VQE Wipe|6|2,28,0|80", "M/E-1 Key2 VQE Wipe|6|2,29,0|80", "M/E-1 Key3 VQE Wipe|6|2,30,0|80",
      "M/E-1 Key4 VQE Wipe|6|2,31,0|80", "M/E-2 Key1 VQE Wipe|6|3,28,0|02", "M/E-2 Key2 VQE Wipe|6|3,29,0|02",
      "M/E-2 Key3 VQE Wipe|6|3,30,0|02", "M/E-2 Key4 VQE Wipe|6|3,31,0|02", "M/E-3 Key1 VQE Wipe|6|4,28,0|01",
      "M/E-3 Key2 VQE Wipe|6|4,29,0|01", "M/E-3 Key3 VQE Wipe|6|4,30,0|01", "M/E-3 Key4 VQE Wipe|6|4,31,0|01",
      "P/P DSK1 VQE Wipe|6|1,28,0|00", "P/P DSK2 VQE Wipe|6|1,29,0|00", "P/P DSK3 VQE Wipe|6|1,30,0|00",
      "P/P DSK4 VQE Wipe|6|1,31,0|00"}},
    {"CopyMatte",
     CopyMatte,
     {"M/E-1 Wipe Border|8|2,36,204|80",     "M/E-1 Key1 Fill|8|2,18,202|80",
      "M/E-1 Key1 Edge Fill|8|2,18,203|80",  "M/E-1 Key2 Fill|8|2,19,202|80",
      "M/E-1 Key2 Edge Fill|8|2,19,203|80",  "M/E-1 Key3 Fill|8|2,20,202|80",
      "M/E-1 Key3 Edge Fill|8|2,20,203|90",  "M/E-1 Key4 Fill|8|2,21,202|80",
      "M/E-1 Key4 Edge Fill|8|2,21,203|90",  "M/E-2 Wipe Border|8|3,36,204|02",
      "M/E-2 Key1 Fill|8|3,18,202|02",       "M/E-2 Key1 Edge Fill|8|3,18,203|02",
      "M/E-2 Key2 Fill|8|3,19,202|02",       "M/E-2 Key2 Edge Fill|8|3,19,203|02",
      "M/E-2 Key3 Fill|8|3,20,202|02",       "M/E-2 Key3 Edge Fill|8|3,20,203|12",
      "M/E-2 Key4 Fill|8|3,21,202|02",       "M/E-2 Key4 Edge Fill|8|3,21,203|12",
      "M/E-3 Wipe Border|8|4,36,204|01",     "M/E-3 Key1 Fill|8|4,18,202|01",
      "M/E-3 Key1 Edge Fill|8|4,18,203|01",  "M/E-3 Key2 Fill|8|4,19,202|01",
      "M/E-3 Key2 Edge Fill|8|4,19,203|01",  "M/E-3 Key3 Fill|8|4,20,202|01",
      "M/E-3 Key3 Edge Fill|8|4,20,203|11",  "M/E-3 Key4 Fill|8|4,21,202|01",
      "M/E-3 Key4 Edge Fill|8|4,21,203|11",  "P/P Wipe Border|8|1,36,204|00",
      "P/P DSK1 Fill|8|1,18,202|00",         "P/P DSK1 Edge Fill|8|1,18,203|00",
      "P/P DSK2 Fill|8|1,19,202|00",         "P/P DSK2 Edge Fill|8|1,19,203|00",
      "P/P DSK3 Fill|8|1,20,202|00",         "P/P DSK3 Edge Fill|8|1,20,203|10",
      "P/P DSK4 Fill|8|1,21,202|00",         "P/P DSK4 Edge Fill|8|1,21,203|10",
      "Color Bkgd1 Matte|8|5,106,201|00",    "Color Bkgd2 Matte|8|5,107,201|10"}},
    {"CopyVQE1",
     CopyVQE1,
     {"VQE CH1|128|1,0,0|00", "VQE CH2|128|2,0,0|00", "VQE CH3|128|3,0,0|04", "VQE CH4|128|4,0,0|04"}},
    {"CopyVQE1_KTR6444E", CopyVQE1_KTR6444E, {"VQE CH1|128|1,0,0|00", "VQE CH2|128|2,0,0|00"}},
    {"CopyVQE2",
     CopyVQE2,
     {"VQE CH5|128|5,0,0|00", "VQE CH6|128|6,0,0|00", "VQE CH7|128|7,0,0|08", "VQE CH8|128|8,0,0|08"}},
    {"CopyCcr", CopyCcr, {"CCR1|12|5,104,0|00", "CCR2|12|5,105,0|00"}},
};

TEST(CopySwapTables, EveryRowOfTheElementTables)
{
    // EXPECT rather than ASSERT, so one wrong table does not hide differences in those after it.
    for (const TableCase &c : kTables)
        EXPECT_EQ(rows_of(c.table), c.rows) << c.name;
}

// The colour rows: one bank block of 23 rows, written out for M/E-1 and
// P/P; the other blocks differ only in bank word, flag and index.
const Rows kColourME1 = {
    "M/E-1 Wipe Border Color1|240|0,0,0|80",  "M/E-1 Wipe Border Color2|240|1,0,0|80",
    "M/E-1 Key1 Fill Color1|240|2,0,0|80",    "M/E-1 Key1 Fill Color2|240|3,0,0|80",
    "M/E-1 Key1 Edge Fill Color1|240|4,0,0|80", "M/E-1 Key1 Edge Fill Color2|240|5,0,0|80",
    "M/E-1 Key2 Fill Color1|240|6,0,0|80",    "M/E-1 Key2 Fill Color2|240|7,0,0|80",
    "M/E-1 Key2 Edge Fill Color1|240|8,0,0|80", "M/E-1 Key2 Edge Fill Color2|240|9,0,0|80",
    "M/E-1 Key3 Fill Color1|240|10,0,0|80",   "M/E-1 Key3 Fill Color2|240|11,0,0|80",
    "M/E-1 Key3 Edge Fill Color1|240|12,0,0|90", "M/E-1 Key3 Edge Fill Color2|240|13,0,0|90",
    "M/E-1 Key4 Fill Color1|240|14,0,0|80",   "M/E-1 Key4 Fill Color2|240|15,0,0|80",
    "M/E-1 Key4 Edge Fill Color1|240|16,0,0|90", "M/E-1 Key4 Edge Fill Color2|240|17,0,0|90",
    "M/E-1 Preset Color Mix|240|18,0,0|80",   "M/E-1 Key1 Zabton|240|19,0,0|80",
    "M/E-1 Key2 Zabton|240|20,0,0|80",        "M/E-1 Key3 Zabton|240|21,0,0|90",
    "M/E-1 Key4 Zabton|240|22,0,0|90",
};
// Rows 92 to 97. Up to row 93 the index in value1 equals the row number; here it jumps from 93 to
// 96, so from row 94 on the index is the row number plus 2.
const Rows kColourTail = {
    "FM1 Color|240|92,0,0|41",          "FM2 Color|240|93,0,0|41",
    "Color Bkgd1 Color1|240|96,0,0|00", "Color Bkgd1 Color2|240|97,0,0|00",
    "Color Bkgd2 Color1|240|98,0,0|10", "Color Bkgd2 Color2|240|99,0,0|10",
};

// Checks the 152 colour rows in three stretches: four bank blocks of 23 (rows 0 to 91), the six
// rows of kColourTail (92 to 97) and 54 effects-processor rows (98 to 151). The first block is
// compared whole, the other three by samples.
TEST(CopySwapTables, ColourRows)
{
    Rows all = rows_of(CopyColor);
    // Must stop the test on failure: the fixed subscripts and iterator ranges below would run past
    // the end of a shorter table.
    ASSERT_EQ(all.size(), 152u);
    EXPECT_EQ(Rows(all.begin(), all.begin() + 23), kColourME1);
    // The P/P block starts at 3 * 23 = 69, so row 85 is offset 16 in the block, Key4 Edge Fill
    // Color1 in kColourME1, captioned DSK4 here.
    EXPECT_EQ(all[69], "P/P Wipe Border Color1|240|69,0,0|00");
    EXPECT_EQ(all[71], "P/P DSK1 Fill Color1|240|71,0,0|00");
    EXPECT_EQ(all[85], "P/P DSK4 Edge Fill Color1|240|85,0,0|10");
    EXPECT_EQ(all[87], "P/P Preset Color Mix|240|87,0,0|00");
    EXPECT_EQ(all[91], "P/P DSK4 Zabton|240|91,0,0|10");
    EXPECT_EQ(all[23], "M/E-2 Wipe Border Color1|240|23,0,0|02");
    // Offset 21 of the block starting at 46 is the Key3 Zabton row; its flags 0x11 join the M/E-3
    // bit 0x01 with 0x10.
    EXPECT_EQ(all[46 + 21], "M/E-3 Key3 Zabton|240|67,0,0|11");
    EXPECT_EQ(Rows(all.begin() + 92, all.begin() + 98), kColourTail);
    // The effects-processor rows: channels 4 and 8 without Drop Shadow.
    const char *kParts[7] = {"Bkgd", "Border", "Sepia", "Light", "Shade", "Drop Shadow", "Trail"};
    // Indexed by channel number, so entry 0 is only a filler. Channels 3 and 4 carry 0x10 besides
    // 0x04, while 7 and 8 carry 0x08 alone.
    const unsigned kFlags[9] = {0, 0, 0, 0x14, 0x14, 0, 0, 0x08, 0x08};
    size_t r = 98;
    // The path index runs beside the row number, two ahead of it: row 98 holds index 100.
    int index = 100;
    for (int ch = 1; ch <= 8; ch++)
        for (const char *part : kParts) {
            // Skipping before index and r move on keeps the numbering dense: Ch4 Shade is 125 and
            // Ch4 Trail 126, with no gap for the absent part.
            if ((ch == 4 || ch == 8) && std::string(part) == "Drop Shadow")
                continue;
            char want[96];
            std::snprintf(want, sizeof want, "VQE Ch%d %s|240|%d,0,0|%02X", ch, part, index++, kFlags[ch]);
            ASSERT_LT(r, all.size());
            EXPECT_EQ(all[r++], want);
        }
    // Six channels of seven parts and two of six make 54 rows, which takes index from 100 to 154
    // and r from 98 to 152, the full table.
    EXPECT_EQ(index, 154);
    EXPECT_EQ(r, all.size());
    // Ch8 has six rows, so stepping back over them from the last row lands on row 145, the last
    // one of Ch7, with index 147.
    EXPECT_EQ(all[r - 1 - 6], "VQE Ch7 Trail|240|147,0,0|08");
    EXPECT_EQ(all[98 + 25], "VQE Ch4 Shade|240|125,0,0|14");
    EXPECT_EQ(all[98 + 26], "VQE Ch4 Trail|240|126,0,0|14");
}

// One expected command path by its index in the path tables, which is a colour row's value1 and
// not its row number. A null dual means that both tables hold the same path.
struct CmdCase {
    int index;
    const char *normal, *dual;
};
// A selection of indexes: the starts and ends of blocks, and the places where the two tables
// differ. The paths end before the colour component; the colour page adds @Luminance, @Saturation
// or @Hue. The Drop Shadow paths need the most care. Index 119 is Ch3 (100 + 2 * 7 + 5): the
// normal table names Ch3 within Ch1-Ch4, the dual one names Ch1 within Ch3-Ch4, since sources are
// counted anew in each pair.
const CmdCase kCmds[] = {
    {0, "M/E-1@Wipe@Edge/Direction@Matte Adjust@Color 1", nullptr},
    {1, "M/E-1@Wipe@Edge/Direction@Matte Adjust@Color 2", nullptr},
    {2, "M/E-1@Key1@Type@Matte Adjust@Color 1", nullptr},
    {3, "M/E-1@Key1@Type@Matte Adjust@Color 2", nullptr},
    {4, "M/E-1@Key1@Edge@Matte Adjust@Color 1", nullptr},
    {5, "M/E-1@Key1@Edge@Matte Adjust@Color 2", nullptr},
    {17, "M/E-1@Key4@Edge@Matte Adjust@Color 2", nullptr},
    {18, "M/E-1@Misc@Transition@Transition Type@Preset Color Mix", nullptr},
    {19, "M/E-1@Key1@Edge@Zabton Adjust@Zabton Color", nullptr},
    {22, "M/E-1@Key4@Edge@Zabton Adjust@Zabton Color", nullptr},
    {23, "M/E-2@Wipe@Edge/Direction@Matte Adjust@Color 1", nullptr},
    {46 + 14, "M/E-3@Key4@Type@Matte Adjust@Color 1", nullptr},
    {69 + 2, "P/P@Key1@Type@Matte Adjust@Color 1", nullptr},
    {87, "P/P@Misc@Transition@Transition Type@Preset Color Mix", nullptr},
    {91, "P/P@Key4@Edge@Zabton Adjust@Zabton Color", nullptr},
    {92, "Frame Mem@Edit@Composite@Frgd Color@PROC1", nullptr},
    {93, "Frame Mem@Edit@Composite@Frgd Color@PROC2", nullptr},
    {94, "", nullptr},
    {95, "", nullptr},
    {96, "Color Bkgd@Color Bkgd1@Color 1", nullptr},
    {97, "Color Bkgd@Color Bkgd1@Color 2", nullptr},
    {98, "Color Bkgd@Color Bkgd2@Color 1", nullptr},
    {99, "Color Bkgd@Color Bkgd2@Color 2", nullptr},
    {100, "5@VQE@1@Input/Output@Bkgd@Bkgd", "1@VQE@1@Input/Output@Bkgd@Bkgd"},
    {101, "5@VQE@1@Edge@Border/Crop@Border Color", "1@VQE@1@Edge@Border/Crop@Border Color"},
    {102, "5@VQE@1@Video Modify@Color Modify@Sepia Color", "1@VQE@1@Video Modify@Color Modify@Sepia Color"},
    {103, "5@VQE@1@Light/Trail@Lighting@Light Color", "1@VQE@1@Light/Trail@Lighting@Light Color"},
    {104, "5@VQE@1@Light/Trail@Lighting@Shade Color", "1@VQE@1@Light/Trail@Lighting@Shade Color"},
    {105, "Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow Source@Flat Color",
     "Global Effect@Ch1-Ch2@Shadow@Ch1 Shadow Source@Flat Color"},
    {106, "5@VQE@1@Light/Trail@Trail@Trail Source@Flat Color", "1@VQE@1@Light/Trail@Trail@Trail Source@Flat Color"},
    {107, "5@VQE@2@Input/Output@Bkgd@Bkgd", "1@VQE@2@Input/Output@Bkgd@Bkgd"},
    {112, "Global Effect@Ch1-Ch4@Shadow@Ch2 Shadow Source@Flat Color",
     "Global Effect@Ch1-Ch2@Shadow@Ch2 Shadow Source@Flat Color"},
    {119, "Global Effect@Ch1-Ch4@Shadow@Ch3 Shadow Source@Flat Color",
     "Global Effect@Ch3-Ch4@Shadow@Ch1 Shadow Source@Flat Color"},
    {121, "5@VQE@8@Input/Output@Bkgd@Bkgd", "1@VQE@8@Input/Output@Bkgd@Bkgd"},
    {126, "5@VQE@8@Light/Trail@Trail@Trail Source@Flat Color", "1@VQE@8@Light/Trail@Trail@Trail Source@Flat Color"},
    {127, "10@VQE@1@Input/Output@Bkgd@Bkgd", "2@VQE@1@Input/Output@Bkgd@Bkgd"},
    {132, "Global Effect@Ch5-Ch8@Shadow@Ch1 Shadow Source@Flat Color",
     "Global Effect@Ch5-Ch6@Shadow@Ch1 Shadow Source@Flat Color"},
    {139, "Global Effect@Ch5-Ch8@Shadow@Ch2 Shadow Source@Flat Color",
     "Global Effect@Ch5-Ch6@Shadow@Ch2 Shadow Source@Flat Color"},
    {146, "Global Effect@Ch5-Ch8@Shadow@Ch3 Shadow Source@Flat Color",
     "Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow Source@Flat Color"},
    {148, "10@VQE@8@Input/Output@Bkgd@Bkgd", "2@VQE@8@Input/Output@Bkgd@Bkgd"},
    {153, "10@VQE@8@Light/Trail@Trail@Trail Source@Flat Color", "2@VQE@8@Light/Trail@Trail@Trail Source@Flat Color"},
};

// Compares the chosen paths in both tables first, then checks rules that hold across whole ranges,
// so that entries not listed in kCmds are covered too.
TEST(CopySwapTables, ColourCommandPaths)
{
    for (const CmdCase &c : kCmds) {
        EXPECT_STREQ(CopyColorCmd[c.index], c.normal) << c.index;
        EXPECT_STREQ(CopyColorCmd_DualProc[c.index], c.dual ? c.dual : c.normal) << c.index;
    }
    // Both tables agree before the effects-processor rows, and every colour
    // row points at a path.
    for (int i = 0; i < 100; i++)
        EXPECT_STREQ(CopyColorCmd[i], CopyColorCmd_DualProc[i]) << i;
    // Goes through value1 because row and index part after row 93: row 94 must look up path 96. A
    // row given index 94 or 95 by mistake would fail here.
    for (int r = 0; r < copy_table_rows(CopyColor); r++)
        EXPECT_STRNE(CopyColorCmd[CopyColor[r].value1], "") << CopyColor[r].caption;
}

} // namespace
