// Texture Ptn Select and light Copy/Swap pages: the Exist and Name tally
// readers, the user and factory pattern lists, the current pattern, the
// list, knob and Set button, and the copy, swap and undo lines.
#include "qx2/pages/vqe/vqe_light_vidmod.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/edge_page_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>
#include "tests/support/bytes.h"

namespace {

using edge_page_kit::Processors;
using Lines = std::vector<std::string>;

// ---- readers

struct ExistCase {
    // Text of the Exist tally as it would arrive: sixteen hex digits, two for each byte.
    const char *value;
    int result;
    // Whole buffer expected after the call. In the refused rows it is the 0x5A fill, so a refusal
    // must leave the caller's bytes alone, even when the bad digit comes late as in
    // "01000000000000G0".
    uint8_t bits[8];
};
// Digits pair up high half first, so "0123..." gives 0x01, 0x23 and so on, in either letter case.
// Text after the sixteenth digit does not matter. The "0x" and leading blank rows are sixteen
// characters long, so it is the character that refuses them, not the length.
const ExistCase kExist[] = {
    {"0100000000000000", 0, {0x01, 0, 0, 0, 0, 0, 0, 0}},
    {"FFffFFffFFffFFff", 0, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    {"0123456789ABCDEF", 0, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}},
    {"8000000000000001trailing", 0, {0x80, 0, 0, 0, 0, 0, 0, 0x01}},
    // Refused: fewer than 16 digits, a character that is no digit.
    {"010000000000000", -1, {0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A}},
    {"", -1, {0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A}},
    {"01", -1, {0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A}},
    {"01000000000000G0", -1, {0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A}},
    {"0x00000000000000", -1, {0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A}},
    {" 100000000000000", -1, {0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A}},
};

TEST(TextureReaders, ExistValueAsEightBytes)
{
    for (const ExistCase &c : kExist) {
        uint8_t bits[8];
        // The fill has to be renewed for each row; otherwise bytes left by an accepted value could
        // hide a write made by a refused one.
        std::memset(bits, 0x5A, sizeof bits);
        EXPECT_EQ(vqe_texture_exist_parse(c.value, bits), c.result) << c.value;
        EXPECT_EQ(std::memcmp(bits, c.bits, 8), 0) << c.value;
    }
    uint8_t bits[8];
    // A null on either side is refused with -1, so the reader has to test both pointers before it
    // uses them.
    EXPECT_EQ(vqe_texture_exist_parse(nullptr, bits), -1);
    EXPECT_EQ(vqe_texture_exist_parse("0100000000000000", nullptr), -1);
}

struct NameCase {
    const char *path;
    // Pattern index 1 to 64 taken from the end of the path, or -1 when the path names no user
    // pattern.
    int index;
};
// Joined to the string literal after it by the compiler, and undefined again below the table so
// that the short name does not spread.
#define NAME "VQE@Light/Trail@Spot Lighting@Texture Ptn Select@Name@"
// VQE1 and VQE2 are both taken, VQE3 is not. The index may have up to three digits: "001" reads as
// 1, while "0064" is refused although its value would be in range. A sign, a trailing letter or a
// missing number gives -1 as well.
const NameCase kNames[] = {
    {NAME "VQE1@1", 1},   {NAME "VQE2@64", 64}, {NAME "VQE1@17", 17}, {NAME "VQE1@001", 1},
    {NAME "VQE1@65", -1}, {NAME "VQE1@0", -1},  {NAME "VQE1@", -1},   {NAME "VQE1@1x", -1},
    {NAME "VQE1@0064", -1}, {NAME "VQE3@1", -1}, {NAME "VQE1@-1", -1}, {NAME "VQE1", -1},
    {"VQE@Light/Trail@Spot Lighting@Texture Ptn Select@Set", -1}, {"", -1},
};
#undef NAME

TEST(TextureReaders, NameIndexFromThePath)
{
    for (const NameCase &c : kNames)
        EXPECT_EQ(vqe_texture_name_index(c.path), c.index) << c.path;
    EXPECT_EQ(vqe_texture_name_index(nullptr), -1);
}

// ---- Texture Ptn Select page

const char kTex[] = "VQE@Light/Trail@Spot Lighting@Texture Ptn Select";

// Fixture for both pages. The shown type, the selection and the pattern tables are globals that
// outlive a page, so they are reset before and after each test; a test ending on the user patterns
// would otherwise make the next one open on them.
class Texture : public edge_page_kit::VqePageTest {
protected:
    void SetUp() override
    {
        edge_page_kit::VqePageTest::SetUp();
        vqe_texture_reset();
        vqe_lighttrail_reset();
    }
    void TearDown() override
    {
        edge_page_kit::VqePageTest::TearDown();
        vqe_texture_reset();
        vqe_lighttrail_reset();
    }
    // Sets the models of the two processors and the mask of the selected ones: 0x01 leads to VQE1
    // paths, 0x40 to VQE2 paths, 0 selects none. Call it before open(), since the page picks its
    // subscriptions and greyed buttons when it opens.
    static void on_model(int m, uint32_t mask = 0x01, int second = 1)
    {
        Processors p;
        p.models = {m, second};
        p.mask = mask;
        processors(p);
    }
    void open_texture(int m = 1)
    {
        on_model(m);
        // In a helper this assertion leaves only the helper, so the calling test still runs on
        // after a failed open.
        ASSERT_EQ(open(0x41560001), 0x41560001u);
        // Drops the lines sent by opening, so that a later sent() holds only what the test itself
        // caused.
        sent();
    }
    // Same message as a press on one of the two type buttons, with the type given as text.
    static void select_type(const char *type)
    {
        SendMessage(LMSG_BTNSEL, MsgArg("LOCAL@Init Stat"), MsgArg(type), 0, 0);
    }
    // Colour class of the number cell of list 2 row r as drawn (the rows on
    // screen only): 1 grey text, 0 normal text, -1 no text.
    int row_grey(int r)
    {
        tick();
        // Rows are 22 pixels high and counted from the list's top line: with the list unscrolled,
        // row 0 starts at y = 98 and row 9 at y = 296. The loop below leaves out the first and
        // last pixel line of the row.
        int top = 76 + 22 * (r - LS_GetTopLine(2) + 1);
        int grey = 0, normal = 0;
        for (int y = top + 1; y < top + 21; y++)
            for (int x = 420; x < 466; x++) {
                // Drops the top byte so that only the colour is compared. Each class accepts two
                // colours.
                uint32_t c = screen.pixel(x, y) & 0xFFFFFF;
                grey += c == 0x787878 || c == 0x505050;
                normal += c == 0xFFFFFF || c == 0x000000;
            }
        // A single grey pixel decides for grey. A cell without any of the four colours gives -1,
        // so an empty row fails a check for 0 as well as one for 1.
        return grey ? 1 : normal ? 0 : -1;
    }
};

TEST_F(Texture, Models1And2SubscribeAndShowTheFactoryPatterns)
{
    struct R {
        int model;
        uint32_t mask;
        const char *exist;
    } rows[] = {{1, 0x01, "VQE1"}, {2, 0x01, "VQE1"}, {2, 0x40, "VQE2"}};
    // Each row closes the page at its end, so the next one starts with its own subscriptions.
    for (const R &r : rows) {
        on_model(r.model, r.mask, 2);
        ASSERT_EQ(open(0x41560001), 0x41560001u);
        Lines lines = sent();
        // Only the presence of the line is checked; its place among the other lines of the page is
        // free.
        EXPECT_TRUE(std::count(lines.begin(), lines.end(), std::string("add ") + kTex + "@Exist@" + r.exist)) << r.exist;
        EXPECT_TRUE(std::count(lines.begin(), lines.end(), std::string("add ") + kTex + "@Set"));
        EXPECT_TRUE(std::count(lines.begin(), lines.end(), std::string("add ") + kTex + "@Init Stat@Amp"));
        EXPECT_EQ(with_state(1), std::vector<int>{});
        EXPECT_EQ(LS_GetNData(2), 30);
        // The arguments are list, column, row: column 0 holds the number and column 1 the name.
        EXPECT_STREQ(LS_GetData(2, 0, 0), "1");
        EXPECT_STREQ(LS_GetData(2, 1, 0), "Texture Pattern 1");
        EXPECT_STREQ(LS_GetData(2, 0, 29), "30");
        EXPECT_STREQ(LS_GetData(2, 1, 29), "Texture Pattern 30");
        EXPECT_EQ(NB_GetVar(1), 1);
        EXPECT_EQ(TexturePtnMax, 30);
        // User patterns are numbered from 101, so index 63 is 164. The user table is filled in
        // even while the factory list is shown.
        EXPECT_STREQ(UserTexturePtn[63].number, "164");
        // Leaving for another page must remove what opening added, under the same processor name.
        ASSERT_EQ(open(0x41560000), 0x41560000u);
        lines = sent();
        EXPECT_TRUE(std::count(lines.begin(), lines.end(), std::string("remove ") + kTex + "@Exist@" + r.exist));
        EXPECT_TRUE(std::count(lines.begin(), lines.end(), std::string("remove ") + kTex + "@Set"));
    }
}

// The arrows between the lists: left on the texture page, right on the
// copy page, for models 1 and 2 only.
TEST_F(Texture, ArrowPictures)
{
    // Both pictures must be loaded first, or the checks below would tell nothing about the page.
    ASSERT_NE(G_hidariya, nullptr);
    ASSERT_NE(G_migiya, nullptr);
    open_texture(1);
    EXPECT_TRUE(menu_kit::picture_at(screen, "hidariya", 364, 96));
    on_model(1);
    ASSERT_EQ(open(0x41560002), 0x41560002u);
    EXPECT_TRUE(menu_kit::picture_at(screen, "migiya", 385, 250, 8, 8));
    on_model(0);
    ASSERT_EQ(open(0x41560002), 0x41560002u);
    EXPECT_FALSE(menu_kit::picture_at(screen, "migiya", 385, 250, 8, 8));
}

TEST_F(Texture, OtherModelsGreyTheButtonsAndSubscribeNothing)
{
    for (int m : {0, 3, 4, 5}) {
        on_model(m);
        ASSERT_EQ(open(0x41560001), 0x41560001u);
        Lines lines = sent();
        // State 1 is greyed. Buttons 49 and 50 are the user and factory type buttons.
        EXPECT_EQ(with_state(1), (std::vector<int>{49, 50, 54})) << m;
        for (const std::string &l : lines)
            EXPECT_EQ(l.find("Texture Ptn Select@"), std::string::npos) << l;
    }
}

struct ExistPageCase {
    const char *value;
    // Indexes whose names the page must ask for, in the order of the lines.
    std::vector<int> reads;
};
// Within a byte the lowest bit is the first pattern: 0x03 in byte 0 gives 1 and 2, and 0x80 in
// byte 7 gives 7 * 8 + 7 + 1 = 64.
const ExistPageCase kExistPage[] = {
    {"0100000000000000", {1}},
    {"0300000000000080", {1, 2, 64}},
    {"0000000000000000", {}},
    // Short or bad values are ignored.
    {"010000000000000", {}},
    {"zz00000000000000", {}},
};

// An Exist value whose first two digits are "01" makes user pattern 101
// readable and greys every other user row while user patterns are shown.
TEST_F(Texture, ExistReadsTheNamesAndGreysAbsentUserRows)
{
    open_texture();
    select_type("User");
    ASSERT_EQ(TextureFileType, 1);
    // Before any Exist value has come, user rows count as absent.
    EXPECT_EQ(row_grey(0), 1);
    for (const ExistPageCase &c : kExistPage) {
        notify(std::string(kTex) + "@Exist@VQE1#" + c.value);
        Lines want;
        for (int i : c.reads)
            want.push_back(testsupport::concat({"read ", kTex, "@Name@VQE1@", std::to_string(i)}));
        // Compares the complete list, so a read too many, or one out of order, fails too.
        EXPECT_EQ(sent(), want) << c.value;
    }
    // The last valid value ("0000...") greys every row; put "01" back.
    notify(std::string(kTex) + "@Exist@VQE1#0100000000000000");
    sent();
    EXPECT_EQ(row_grey(0), 0);
    // Stops at row 9 because row_grey() can read only rows that are on screen.
    for (int r = 1; r < 10; r++)
        EXPECT_EQ(row_grey(r), 1) << r;
    // A short value leaves the rows as they are, and says so in the log.
    notify(std::string(kTex) + "@Exist@VQE1#01");
    EXPECT_EQ(row_grey(0), 0);
    EXPECT_NE(log().find("Exist value [01] ignored"), std::string::npos);
}

// An all-zero value would grey each user row, but factory rows do not depend on it and stay
// normal.
TEST_F(Texture, ExistWhileFactoryShownOnlyReads)
{
    open_texture();
    notify(std::string(kTex) + "@Exist@VQE1#0000000000000000");
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(row_grey(0), 0);
    EXPECT_EQ(row_grey(1), 0);
}

TEST_F(Texture, NameTallyFillsTheUserRowAndTheCurrentPattern)
{
    open_texture();
    select_type("User");
    // Makes user pattern 105 current. Its index is 105 - 100 = 5, so the Name tally for 5 has to
    // update both the list row and the current pattern.
    notify(std::string(kTex) + "@Set#105");
    EXPECT_STREQ(CurrentTexturePtn.number, "105");
    EXPECT_STREQ(LS_GetData(1, 0, 0), "105");
    notify(std::string(kTex) + "@Name@VQE1@5#A very long texture name indeed");
    // Names are cut to 19 characters; " indeed" is dropped here.
    EXPECT_STREQ(UserTexturePtn[4].name, "A very long texture");
    EXPECT_EQ(std::strlen(UserTexturePtn[4].name), 19u);
    EXPECT_STREQ(LS_GetData(2, 1, 4), "A very long texture");
    EXPECT_STREQ(CurrentTexturePtn.name, "A very long texture");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "A very long texture");
    // Another index leaves the current pattern; indexes outside 1-64 are
    // ignored.
    notify(std::string(kTex) + "@Name@VQE2@6#Stone");
    // The name is stored although it came under VQE2 while VQE1 is the selected processor.
    EXPECT_STREQ(UserTexturePtn[5].name, "Stone");
    EXPECT_STREQ(CurrentTexturePtn.name, "A very long texture");
    notify(std::string(kTex) + "@Name@VQE1@65#Never");
    notify(std::string(kTex) + "@Name@VQE1@0#Never");
    // Indexes 65 and 0 would fall just past either end of the 64 rows, so the whole table is
    // searched for the refused name.
    for (const TexturePtnRow &r : UserTexturePtn)
        EXPECT_STRNE(r.name, "Never");
    EXPECT_NE(log().find("ignored"), std::string::npos);
}

TEST_F(Texture, NameWhileFactoryShownKeepsTheList)
{
    open_texture();
    notify(std::string(kTex) + "@Name@VQE1@1#Brick");
    EXPECT_STREQ(UserTexturePtn[0].name, "Brick");
    EXPECT_STREQ(LS_GetData(2, 1, 0), "Texture Pattern 1");
    select_type("User");
    EXPECT_STREQ(LS_GetData(2, 1, 0), "Brick");
    // No Exist value was sent in this test: the arrival of a name is enough to make its row
    // readable, while its neighbour stays grey.
    EXPECT_EQ(row_grey(0), 0);
    EXPECT_EQ(row_grey(1), 1);
}

struct SetCase {
    const char *value;
    const char *number, *name;
};
// The rows run in order on one page, and a refused value keeps the pattern before it, which is why
// "31" still expects 164. Accepted are 1 to 30 and 101 to 164; 100 falls in the gap. Pattern 164
// has an empty name because none was sent for it.
const SetCase kSet[] = {
    {"7", "7", "Texture Pattern 7"},  {"30", "30", "Texture Pattern 30"}, {"101", "101", "Rock"},
    {"164", "164", ""},               {"31", "164", ""},                  {"0", "164", ""},
    {"165", "164", ""},               {"100", "164", ""},                 {"abc", "164", ""},
    {"", "164", ""},                  {"1", "1", "Texture Pattern 1"},    {"12x", "1", "Texture Pattern 1"},
};

TEST_F(Texture, SetTallyTakesFactoryAndUserPatterns)
{
    open_texture();
    notify(testsupport::concat({kTex, "@Name@VQE1@1#Rock"}));
    for (const SetCase &c : kSet) {
        notify(testsupport::concat({kTex, "@Set#", c.value}));
        EXPECT_STREQ(CurrentTexturePtn.number, c.number) << c.value;
        EXPECT_STREQ(CurrentTexturePtn.name, c.name) << c.value;
        EXPECT_STREQ(LS_GetData(1, 0, 0), c.number) << c.value;
    }
}

TEST_F(Texture, PatternTypeSwitchesListKnobAndButtons)
{
    open_texture();
    // Cursor and selection are moved off row 0 first, so that the return to 0 on a change of type
    // can be seen.
    LS_SetNowLine(2, 5);
    TexturePtnSelect = 5;
    // The type already shown changes nothing.
    select_type("Factory");
    EXPECT_EQ(TexturePtnSelect, 5);
    EXPECT_EQ(sent(), Lines{});
    select_type("User");
    EXPECT_EQ(TextureFileType, 1);
    EXPECT_EQ(TexturePtnMax, 64);
    EXPECT_EQ(LS_GetNData(2), 64);
    EXPECT_STREQ(LS_GetData(2, 0, 63), "164");
    EXPECT_EQ(TexturePtnSelect, 0);
    EXPECT_EQ(LS_GetNowLine(2), 0);
    // The knob shows the pattern number, not the row: row 0 of the user list is 101.
    EXPECT_EQ(NB_GetVar(1), 101);
    tick();
    EXPECT_EQ(BT_GetOnOff(49), 1);
    EXPECT_EQ(BT_GetOnOff(50), 0);
    // The start-up status of the processor chooses too.
    notify("Engineering Setup@System@Start Up@Init Status@VQE1#Factory");
    EXPECT_EQ(TextureFileType, 0);
    EXPECT_EQ(LS_GetNData(2), 30);
    EXPECT_EQ(NB_GetVar(1), 1);
    EXPECT_EQ(BT_GetOnOff(50), 1);
    notify("Engineering Setup@System@Start Up@Init Status@VQE2#User");
    EXPECT_EQ(TextureFileType, 1);
    // Any other text shows the factory patterns.
    select_type("Other");
    EXPECT_EQ(TextureFileType, 0);
    // The page opens again on the type shown last.
    select_type("User");
    // Goes through another page, so the type has to survive the close and not just stay on screen.
    ASSERT_EQ(open(0x41560000), 0x41560000u);
    ASSERT_EQ(open(0x41560001), 0x41560001u);
    EXPECT_EQ(LS_GetNData(2), 64);
}

TEST_F(Texture, ListAndKnobChooseTheRow)
{
    open_texture();
    struct R {
        bool user;
        int msg, value; // list row or knob value
        // Expected selection, knob value and list cursor; -1 means not checked. A list choice must
        // move the knob, and a knob turn must move the cursor.
        int select, knob, cursor;
    } rows[] = {
        {false, LMSG_LISTSEL, 3, 3, 4, -1},   {false, LMSG_LISTSEL, 30, 3, 4, -1},
        {false, LMSG_LISTSEL, -1, 3, 4, -1},  {false, LMSG_KNOBVAR, 12, 11, -1, 11},
        {false, LMSG_KNOBVAR, 31, 11, -1, 11}, {false, LMSG_KNOBVAR, 0, 11, -1, 11},
        {true, LMSG_LISTSEL, 63, 63, 164, -1}, {true, LMSG_LISTSEL, 64, 63, 164, -1},
        {true, LMSG_KNOBVAR, 120, 19, -1, 19}, {true, LMSG_KNOBVAR, 100, 19, -1, 19},
        {true, LMSG_KNOBVAR, 165, 19, -1, 19},
    };
    // State carries over from row to row, so refused values expect the previous selection.
    // Repeating the shown type changes nothing; only the first user row switches lists and starts
    // again from 0. Knob 120 then selects row 120 - 101 = 19.
    for (const R &r : rows) {
        select_type(r.user ? "User" : "Factory");
        if (r.msg == LMSG_LISTSEL)
            lmsg(LMSG_LISTSEL, 2, r.value);
        else
            lmsg(LMSG_KNOBVAR, 1, r.value);
        EXPECT_EQ(TexturePtnSelect, r.select) << r.user << " " << r.value;
        if (r.knob >= 0) {
            EXPECT_EQ(NB_GetVar(1), r.knob) << r.value;
        }
        if (r.cursor >= 0) {
            EXPECT_EQ(LS_GetNowLine(2), r.cursor) << r.value;
        }
    }
    // List 1 choices are not the pattern list's.
    lmsg(LMSG_LISTSEL, 1, 0);
    EXPECT_EQ(TexturePtnSelect, 19);
}

TEST_F(Texture, SetButtonPutsTheSelectedPattern)
{
    open_texture();
    lmsg(LMSG_LISTSEL, 2, 3);
    press("LOCAL@TexturePtnSel@Set");
    // Row 3 goes out as pattern number 4, not as the row index.
    EXPECT_EQ(sent(), (Lines{std::string("put ") + kTex + "@Set#4"}));
    // A user row without name sends nothing.
    select_type("User");
    // Clears the lines so far, so that the next check sees the button press alone. The switch has
    // put the selection on user row 0, which has no name yet.
    sent();
    press("LOCAL@TexturePtnSel@Set");
    EXPECT_EQ(sent(), Lines{});
    notify(std::string(kTex) + "@Name@VQE1@1#Marble");
    press("LOCAL@TexturePtnSel@Set");
    EXPECT_EQ(sent(), (Lines{std::string("put ") + kTex + "@Set#101"}));
    lmsg(LMSG_LISTSEL, 2, 2);
    press("LOCAL@TexturePtnSel@Set");
    EXPECT_EQ(sent(), Lines{});
}

TEST_F(Texture, WithoutProcessorOrReference)
{
    // With an empty mask the page still opens and its buttons stay usable, but it subscribes to
    // nothing of the texture patterns.
    on_model(1, 0);
    ASSERT_EQ(open(0x41560001), 0x41560001u);
    for (const std::string &l : sent())
        EXPECT_EQ(l.find("Texture Ptn Select@"), std::string::npos) << l;
    EXPECT_EQ(with_state(1), std::vector<int>{});
    SYS_MyVqeMax = 0;
    // Called directly to see the return value: with no processors configured both pages refuse
    // with -1 before sending any line.
    EXPECT_EQ(pc_vqe_lighttrail_spotlighting_textureptnsel.create(0), -1);
    EXPECT_EQ(pc_vqe_lighttrail_spotlighting_copyswap.create(0), -1);
    EXPECT_EQ(sent(), Lines{});
}

TEST_F(Texture, ReferenceChangeAsksForTheSamePage)
{
    for (uint32_t page : {0x41560001u, 0x41560002u}) {
        on_model(1);
        ASSERT_EQ(open(page), page);
        // Cleared first, so the value found afterwards can only come from the message.
        GL_CreatePage = 0;
        lmsg(LMSG_VQEREFCHANGE);
        EXPECT_EQ(GL_CreatePage, page);
    }
}

// ---- Copy/Swap

const char kCopy[] = "VQE@Light/Trail@Spot Lighting@Copy/Swap";

TEST_F(Texture, CopySwapListsAndButtons)
{
    for (int m : {0, 1, 2, 3, 4, 5}) {
        on_model(m);
        ASSERT_EQ(open(0x41560002), 0x41560002u);
        bool on = m == 1 || m == 2;
        // Button 54 is Undo here and starts greyed even on the supported models, as nothing has
        // been copied yet. The other models grey Copy and Swap with it.
        std::vector<int> want = on ? std::vector<int>{54} : std::vector<int>{49, 50, 54};
        EXPECT_EQ(with_state(1), want) << m;
        if (!on)
            continue;
        // The left list 1 and the right list 2 show the same three lights and both start on the
        // first.
        for (int list = 1; list <= 2; list++) {
            EXPECT_EQ(LS_GetNData(list), 3);
            EXPECT_STREQ(LS_GetData(list, 0, 2), "3");
            EXPECT_STREQ(LS_GetData(list, 1, 1), "Light 2");
            EXPECT_EQ(LS_GetNowLine(list), 0);
            EXPECT_EQ(NB_GetVar(list), 1);
        }
        EXPECT_EQ(pc_vqe_lighttrail_spotlighting_copyswap.create(0), 1);
    }
}

TEST_F(Texture, CopySwapLinesAndUndo)
{
    on_model(1);
    ASSERT_EQ(open(0x41560002), 0x41560002u);
    sent();
    // Copy with the same light on both sides sends nothing and leaves Undo
    // greyed.
    press("LOCAL@Copy/Swap@Copy");
    press("LOCAL@Copy/Swap@Swap");
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(BT_Find(54)->state, 1);
    // The choice is kept as a row from 0 while the knob counts from 1, so row 2 shows as 3.
    lmsg(LMSG_LISTSEL, 2, 2);
    EXPECT_EQ(SelectRight, 2);
    EXPECT_EQ(NB_GetVar(2), 3);
    press("LOCAL@Copy/Swap@Copy");
    // The line carries both rows counted from 0, left before right: light 1 to light 3 is "0,2".
    EXPECT_EQ(sent(), (Lines{std::string("put ") + kCopy + "@Copy#0,2"}));
    // A copy that was really sent is what frees Undo.
    EXPECT_EQ(BT_Find(54)->state, 0);
    lmsg(LMSG_KNOBVAR, 1, 2);
    EXPECT_EQ(SelectLeft, 1);
    EXPECT_EQ(LS_GetNowLine(1), 1);
    press("LOCAL@Copy/Swap@Swap");
    EXPECT_EQ(sent(), (Lines{std::string("put ") + kCopy + "@Swap#1,2"}));
    press("LOCAL@Copy/Swap@Undo");
    EXPECT_EQ(sent(), (Lines{std::string("put ") + kCopy + "@Undo#true"}));
    // Values outside the three lights are ignored.
    lmsg(LMSG_KNOBVAR, 2, 4);
    lmsg(LMSG_KNOBVAR, 2, 0);
    lmsg(LMSG_LISTSEL, 1, 3);
    lmsg(LMSG_LISTSEL, 1, -1);
    lmsg(LMSG_LISTSEL, 3, 0);
    EXPECT_EQ(SelectLeft, 1);
    EXPECT_EQ(SelectRight, 2);
}

} // namespace

// The page opens with the button of the pattern type it shows lit: the
// factory patterns at first, the user patterns when they were shown last.
TEST_F(Texture, OpensWithTheShownTypeLit)
{
    open_texture();
    tick();
    EXPECT_EQ(BT_GetOnOff(49), 0);
    EXPECT_EQ(BT_GetOnOff(50), 1);
    select_type("User");
    // Leaves and reopens the page so that the lit button comes from the remembered type, not from
    // the press itself.
    ASSERT_EQ(open(0x41560000), 0x41560000u);
    ASSERT_EQ(open(0x41560001), 0x41560001u);
    tick();
    EXPECT_EQ(BT_GetOnOff(49), 1);
    EXPECT_EQ(BT_GetOnOff(50), 0);
}
