// Command text helpers.
#include "qx2/runtime/page.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Runs the command-text functions on small inputs: bounded copies, comparison without regard to
// case, cleaning, splitting, register numbers, and the expansion of command templates and page
// ids. Functions that edit in place get a writable array, since a string literal must not be
// changed; larger sets of inputs sit in tables of rows. DecodeCommand and AddPageOffset also read
// the globals GL_NowTree and GL_NowPage, so a test sets the tree before the call. It puts the tree
// back to null at its end, because the pointer may lead to a local array that ends with the test.
TEST(TextCopy, KtrStrncpyCutsAndLeavesTail)
{
    char b[4] = {'x', 'x', 'x', 'x'};
    ktr_strncpy(b, "abcdef", 4);
    EXPECT_STREQ(b, "abc");
    // The 'Z' shows where writing stops: "ab" and its end take bytes 0 to 2, and byte 3 must
    // survive. The standard strncpy would fill it with zero.
    char c[4] = {'x', 'x', 'x', 'Z'};
    ktr_strncpy(c, "ab", 4);
    EXPECT_STREQ(c, "ab");
    EXPECT_EQ(c[3], 'Z');
}

TEST(TextCopy, KtrStrncatAppendsWhatFits)
{
    // The 4 is the size of the whole buffer, not the number of characters to add as with strncat.
    // Two characters are there and one byte goes to the end, which leaves room for 'x' alone.
    char b[4] = "ab";
    ktr_strncat(b, "xyz", 4);
    EXPECT_STREQ(b, "abx");
}

// strncpy_secu: n characters and an end, n held below the buffer size;
// null for a missing buffer or text and for a buffer of no bytes.
TEST(TextCopy, StrncpySecuBoundedByBuffer)
{
    struct Row {
        unsigned size, n;
        const char *src;
        const char *expect; // null: the copy is refused
    } rows[] = {
        {8, 2, "abcdef", "ab"}, {4, 3, "abcdef", "abc"}, {4, 4, "abcdef", "abc"}, {4, 99, "abcdef", "abc"},
        {8, 5, "ab", "ab"},     {1, 3, "abc", ""},        {8, 0, "abc", ""},     {0, 0, "abc", nullptr},
    };
    for (const Row &r : rows) {
        // One byte more than the largest size in the rows, 8, so that b[r.size] below is still
        // inside the array and can show a write past the stated size.
        char b[9];
        std::memset(b, 'x', sizeof b);
        char *got = strncpy_secu(b, r.src, r.size, r.n);
        if (!r.expect) {
            EXPECT_EQ(got, nullptr) << r.size;
            // A refused copy must leave the buffer alone, without even writing an end.
            EXPECT_EQ(b[0], 'x');
            continue;
        }
        EXPECT_EQ(got, b) << r.size << " " << r.n;
        EXPECT_STREQ(b, r.expect) << r.size << " " << r.n;
        EXPECT_EQ(b[r.size], 'x') << "wrote beyond the buffer: " << r.size << " " << r.n;
    }
    char b[4];
    EXPECT_EQ(strncpy_secu(nullptr, "a", 4, 1), nullptr);
    EXPECT_EQ(strncpy_secu(b, nullptr, 4, 1), nullptr);
}

TEST(TextCompare, CaseInsensitive)
{
    const char *text = "Engineering Setup@Panel";
    // The result points into the searched text itself: "Engineering" and the blank take 0 to 11,
    // so "Setup" starts at 12.
    EXPECT_EQ(StrIStr(text, "SETUP"), text + 12);
    EXPECT_EQ(StrIStr(text, "panel"), text + 18);
    EXPECT_EQ(StrIStr(text, "Panels"), nullptr);
    EXPECT_EQ(StrIStr("abc", "abcd"), nullptr);
    EXPECT_EQ(StrICmp("Key1", "KEY1"), 0);
    // Case is folded before the order is decided. Compared as raw bytes, 'k' is above 'K' and the
    // result would be positive; folded, the first difference is '1' against '2'.
    EXPECT_LT(StrICmp("key1", "KEY2"), 0);
    EXPECT_GT(StrICmp("b", "A"), 0);
    EXPECT_EQ(StrNICmp("Frame Mem", "FRAME MEMORY", 9), 0);
    // The tenth position sets the end of "Frame Mem" against the 'O' of "MEMORY", so a shorter
    // text is not equal once the count reaches past its end.
    EXPECT_NE(StrNICmp("Frame Mem", "FRAME MEMORY", 10), 0);
}

TEST(Clean, ControlBytesAndCase)
{
    struct Row {
        const char *in;
        const char *clean, *upper, *lower;
    } rows[] = {
        {"Ab-9 z", "Ab-9 z", "AB-9 Z", "ab-9 z"},
        {"ab\x01" "cd", "ab", "AB", "ab"}, // a control byte ends the text
        {"Ab\xC3\xA4x", "Ab", "AB", "ab"}, // so does a byte of 0x80 and above
        {"\tab", "", "", ""},
        {"", "", "", ""},
    };
    for (const Row &r : rows) {
        char c[16], u[16], l[16];
        ktr_strncpy(c, r.in, sizeof c);
        // StrClean gives 0 for a cut text as well as for an untouched one, so the return value
        // does not tell whether anything was removed. Upper and lower case below both start from
        // this cleaned text.
        EXPECT_EQ(StrClean(c), 0);
        EXPECT_STREQ(c, r.clean);
        ktr_strncpy(u, c, sizeof u);
        EXPECT_EQ(StrUpr(u), 0);
        EXPECT_STREQ(u, r.upper);
        ktr_strncpy(l, c, sizeof l);
        EXPECT_EQ(StrLwr(l), 0);
        EXPECT_STREQ(l, r.lower);
    }
    // Bytes other than ASCII letters stay as they are.
    char raw[] = "a\xE4Z\xC4";
    StrUpr(raw);
    EXPECT_STREQ(raw, "A\xE4Z\xC4");
    StrLwr(raw);
    EXPECT_STREQ(raw, "a\xE4z\xC4");
}

TEST(Booleans, TrueAndFalseTexts)
{
    // Any non-zero flag in the rows, 7 and -1 included, reads as true; ToggleBool gives the text
    // of the opposite state.
    struct Row {
        int flag;
        const char *value, *toggled;
    } rows[] = {{0, "false", "true"}, {1, "true", "false"}, {7, "true", "false"}, {-1, "true", "false"}};
    for (const Row &r : rows) {
        EXPECT_STREQ(Bool(r.flag), r.value) << r.flag;
        EXPECT_STREQ(ToggleBool(r.flag), r.toggled) << r.flag;
    }
    // EXPECT_EQ on char pointers compares addresses, not characters: Bool must hand out the very
    // texts named True and False.
    EXPECT_EQ(Bool(1), True);
    EXPECT_EQ(Bool(0), False);
}

// A text, the most fields the caller accepts, and the fields expected. The maximum must not exceed
// the 8 pointers that the test provides.
struct SplitRow {
    const char *text;
    int max;
    std::vector<std::string> fields;
};

class SplitVarsParse : public ::testing::TestWithParam<SplitRow> {};

TEST_P(SplitVarsParse, Fields)
{
    const SplitRow &r = GetParam();
    char buf[256];
    std::strcpy(buf, r.text);
    char *f[8];
    int n = SplitVars(buf, f, r.max);
    // Stops the test on a wrong count, since the loop below would otherwise index r.fields past
    // its end.
    ASSERT_EQ(n, static_cast<int>(r.fields.size()));
    for (int i = 0; i < n; i++)
        EXPECT_STREQ(f[i], r.fields[static_cast<size_t>(i)].c_str());
}

// A blank after a comma is dropped, and an empty field still counts: "a," gives "a" and "". When
// the maximum is reached the last field keeps the rest uncut, so "1, 2,3" with 2 gives "1" and
// "2,3".
INSTANTIATE_TEST_SUITE_P(Rows, SplitVarsParse,
                         ::testing::Values(SplitRow{"1, 2,3", 8, {"1", "2", "3"}}, SplitRow{"1, 2,3", 2, {"1", "2,3"}},
                                           SplitRow{"a,,b", 8, {"a", "", "b"}}, SplitRow{"a,", 8, {"a", ""}}));

TEST(SplitCmds, CutsAtAt)
{
    char buf[] = "M/E-1@Key1@Clip";
    char *p[2];
    ASSERT_EQ(SplitCmds(buf, p, 2), 2);
    EXPECT_STREQ(p[0], "M/E-1");
    EXPECT_STREQ(p[1], "Key1@Clip");
    // p[0] still points to "M/E-1" from the call above, so the null checked next proves that a
    // missing text clears the first pointer as well as giving the count 0.
    EXPECT_EQ(SplitVars(nullptr, p, 2), 0);
    EXPECT_EQ(p[0], nullptr);
}

// Without a '#' the result is the end of the text and not null, so a caller can read it as an
// empty value.
TEST(FindVarPointer, ValueOrEnd)
{
    char a[] = "Info@Xpt Button Count#24";
    EXPECT_STREQ(FindVarPointer(a), "24");
    char b[] = "no hash";
    EXPECT_EQ(FindVarPointer(b), b + std::strlen(b));
}

struct CondRow {
    const char *cond, *value;
    int expect;
};

class DisableCondition : public ::testing::TestWithParam<CondRow> {};
TEST_P(DisableCondition, Holds) { EXPECT_EQ(IsDisableCondition(GetParam().cond, GetParam().value), GetParam().expect); }
// The '!' belongs to the name right after it, not to the whole list: with "!On,Off" the value
// "Off" gives 1, where an inverted list would give 0. An empty condition matches an empty value
// but not "x".
INSTANTIATE_TEST_SUITE_P(Rows, DisableCondition,
                         ::testing::Values(CondRow{"!On,Off", "On", 0}, CondRow{"!On,Off", "Off", 1}, CondRow{"!On,Off", "x", 1},
                                           CondRow{"A,B", "A", 1}, CondRow{"A,B", "B", 1}, CondRow{"A,B", "C", 0},
                                           CondRow{"", "", 1}, CondRow{"", "x", 0}));

// Registers run in four blocks of 99, 1 to 99 up to 301 to 399; 100 and 0 are no registers.
// Indexes close the gaps and run from 0 to 395, so 396 is the first one out of range. NumStr
// prints up to 11334 and shows "--" above it, which also covers -1 passed as unsigned.
TEST(Numbers, NumStrAndRegisters)
{
    EXPECT_STREQ(NumStr(11334), "11334");
    EXPECT_STREQ(NumStr(11335), "--");
    EXPECT_STREQ(NumStr(static_cast<unsigned>(-1)), "--");
    EXPECT_EQ(Reg2Index(100), -1);
    EXPECT_EQ(Reg2Index(0), -1);
    EXPECT_EQ(Reg2Index(400), -1);
    EXPECT_EQ(Index2Reg(396), -1);
    EXPECT_EQ(Index2Reg(-1), -1);
    for (int reg : {1, 99, 101, 199, 201, 299, 301, 399})
        EXPECT_EQ(Index2Reg(Reg2Index(reg)), reg);
    // The round trip above would also pass with another consistent numbering, so two values are
    // fixed: 101 loses 1 for the start and 1 for the skipped 100, giving 99; 399 loses 1 and 3,
    // giving 395.
    EXPECT_EQ(Reg2Index(101), 99);
    EXPECT_EQ(Reg2Index(399), 395);
}

TEST(Clean, FileNames)
{
    char a[] = "A/B C.txt";
    // The cleaners return 1 when text is left and 0 when it came out empty, so a caller can refuse
    // an empty name.
    EXPECT_EQ(StrFileName(a), 1);
    EXPECT_STREQ(a, "A_B_C_txt");
    char b[] = "\tabc";
    EXPECT_EQ(StrFileName(b), 0);
    EXPECT_STREQ(b, "");
    char c[] = "a,b.c;d|e";
    StrFatFileName(c);
    EXPECT_STREQ(c, "a,b.c;d_e");
    char d[] = "a,b|c";
    StrRegName(d);
    EXPECT_STREQ(d, "a_b|c");
}

TEST(Hash, SignedByteSum)
{
    EXPECT_EQ(Hash(""), 0);
    // The sum, 131, is more than a signed byte holds, so it must be kept in a wider type although
    // each byte is added as signed.
    EXPECT_EQ(Hash("AB"), 65 + 66);
    EXPECT_EQ(Hash("\xff"), -1);
}

const char *const kTreeME2[8] = {"M/E-2", "Key3", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// A null between two names: "~3" must skip it and give "A@C", without a second '@' for the gap.
const char *const kTreeGap[8] = {"A", nullptr, "C", nullptr, nullptr, nullptr, nullptr, nullptr};

struct DecodeRow {
    uint32_t page;
    const char *const *tree;
    const char *tmpl;
    const char *expect;
};

class DecodeCommandParse : public ::testing::TestWithParam<DecodeRow> {};

TEST_P(DecodeCommandParse, Expands)
{
    const DecodeRow &r = GetParam();
    GL_NowPage = r.page;
    GL_NowTree = r.tree;
    char out[1024];
    DecodeCommand(out, r.tmpl, sizeof out);
    EXPECT_STREQ(out, r.expect);
    GL_NowTree = nullptr;
    GL_NowPage = 0;
}

// "~2" joins components 0 and 1, and a bare "~" those that are present. Page 0x16310000 instead of
// 0x12310000 adds " SUB" to component 0 alone. A template without '~' passes unchanged, and a null
// one gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Rows, DecodeCommandParse,
    ::testing::Values(DecodeRow{0x12310000, kTreeME2, "~2@Transition", "M/E-2@Key3@Transition"},
                      DecodeRow{0x12310000, kTreeME2, "~1@Mix", "M/E-2@Mix"},
                      DecodeRow{0x12310000, kTreeME2, "~", "M/E-2@Key3"},
                      DecodeRow{0x16310000, kTreeME2, "~2@Transition", "M/E-2 SUB@Key3@Transition"},
                      DecodeRow{0x16310000, kTreeME2, "~1@Mix", "M/E-2 SUB@Mix"},
                      DecodeRow{0x16310000, kTreeME2, "~", "M/E-2 SUB@Key3"},
                      DecodeRow{0x12310000, kTreeME2, "Frame Mem@Status", "Frame Mem@Status"},
                      DecodeRow{0x00110000, kTreeGap, "~3", "A@C"},
                      DecodeRow{0x00110000, kTreeGap, nullptr, ""}));

TEST(DecodeCommandParse, WithVarFirstDollarOnly)
{
    GL_NowTree = kTreeME2;
    GL_NowPage = 0x12310000;
    char out[1024];
    // The first '$' becomes "Pattern"; the second is removed without a value, so "$x" leaves "x".
    DecodeCommandWithVar(out, "~1@Wipe@$@$x", "Pattern", sizeof out);
    EXPECT_STREQ(out, "M/E-2@Wipe@Pattern@x");
    GL_NowTree = nullptr;
    GL_NowPage = 0;
}

TEST(DecodeCommandParse, BoundedBySize)
{
    GL_NowTree = kTreeME2;
    char out[8];
    // The expanded "~" alone is longer than the buffer, so the cut falls inside the path: 7
    // characters and the end fill the 8 bytes.
    DecodeCommand(out, "~@Something long", sizeof out);
    EXPECT_EQ(std::strlen(out), 7u);
    GL_NowTree = nullptr;
}

TEST(AddPageOffset, BankAndKey)
{
    const char *const t1[8] = {"M/E-2", "Key3"};
    const char *const t2[8] = {"PGM/PST", "DSK4"};
    const char *const t3[8] = {"M/E-3", "Misc"};
    uint32_t id = 0x11110000;
    GL_NowTree = t1;
    GL_NowPage = 0x12310000;
    // The id is changed in place by two sums: "M/E-2" adds 0x01000000 and "Key3" adds 0x00200000,
    // so 0x11110000 becomes 0x12310000. The id is therefore set anew before each further call.
    AddPageOffset(&id);
    EXPECT_EQ(id, 0x12310000u);
    id = 0x11110000;
    GL_NowTree = t2;
    AddPageOffset(&id);
    EXPECT_EQ(id, 0x14410000u);
    id = 0x11710000;
    GL_NowTree = t3;
    GL_NowPage = 0x17710000;
    AddPageOffset(&id);
    EXPECT_EQ(id, 0x17710000u);
    GL_NowTree = nullptr;
    GL_NowPage = 0;
}

// Every row of the offset table: the bank from component 0, then at most
// one of the component-1 rows; names compare exactly.
struct OffsetRow {
    const char *c0, *c1;
    uint32_t now_page, id, expect;
};
// "VQE Wipe" and "Misc" add 0x04000000 for a SUB page: 0x11610000 + 0x01000000 for "M/E-2" +
// 0x04000000 = 0x16610000. The limit of the main banks is tested after the bank is added:
// 0x14710000 becomes 0x15710000 and gets no more.
const OffsetRow kOffsets[] = {
    {nullptr, "Key2", 0x11110000, 0x11110000, 0x11110000},  // no component 0: nothing at all
    {"M/E-1", "Key1", 0x11110000, 0x11110000, 0x11110000},
    {"M/E-2", nullptr, 0x12110000, 0x11110000, 0x12110000}, // no component 1: the bank only
    {"M/E-3", "Key1", 0x13110000, 0x11110000, 0x13110000},
    {"PGM/PST", "Key1", 0x14110000, 0x11110000, 0x14110000},
    {"Other", "Key2", 0x11110000, 0x11110000, 0x11210000},
    {"M/E-1", "Key2", 0x11210000, 0x11110000, 0x11210000},
    {"M/E-1", "DSK2", 0x11210000, 0x11110000, 0x11210000},
    {"M/E-1", "CCR2", 0x11210000, 0x11110000, 0x11210000},
    {"M/E-1", "Key3", 0x11310000, 0x11110000, 0x11310000},
    {"M/E-2", "DSK3", 0x12310000, 0x11110000, 0x12310000},
    {"M/E-1", "Key4", 0x11410000, 0x11110000, 0x11410000},
    {"M/E-3", "DSK4", 0x13410000, 0x11110000, 0x13410000},
    {"M/E-1", "key2", 0x11110000, 0x11110000, 0x11110000},   // exact names only
    {"M/E-2", "VQE Wipe", 0x16610000, 0x11610000, 0x16610000}, // SUB side
    {"M/E-2", "VQE Wipe", 0x12610000, 0x11610000, 0x12610000}, // main side
    {"M/E-1", "Misc", 0x15710000, 0x11710000, 0x15710000},     // SUB side, id in the main banks
    {"PGM/PST", "Misc", 0x18710000, 0x11710000, 0x18710000},
    {"M/E-1", "Misc", 0x15710000, 0x15710000, 0x15710000},     // id already past the main banks
    {"M/E-2", "Misc", 0x16710000, 0x14710000, 0x15710000},     // past them once the bank is added
    {"M/E-1", "Misc", 0x11710000, 0x11710000, 0x11710000},     // main side
};

TEST(AddPageOffset, EveryRow)
{
    for (const OffsetRow &r : kOffsets) {
        // The components not named here are null. The array lasts for one pass of the loop, so the
        // global is set again in each pass and cleared after the last.
        const char *tree[8] = {r.c0, r.c1};
        GL_NowTree = tree;
        GL_NowPage = r.now_page;
        uint32_t id = r.id;
        EXPECT_EQ(AddPageOffset(&id), 0);
        EXPECT_EQ(id, r.expect) << (r.c0 ? r.c0 : "-") << " " << (r.c1 ? r.c1 : "-") << std::hex << " " << r.now_page;
    }
    GL_NowTree = nullptr;
    GL_NowPage = 0;
}

// The characters each cleaner replaces, and where a control byte ends the text.
TEST(Clean, EachCleanerItsOwnSet)
{
    // left is the expected return value: 1 if text remains, 0 if the first byte already ended it.
    struct Row {
        int (*clean)(char *);
        const char *in, *out;
        int left;
    } rows[] = {
        {StrFileName, " \"*,./:;<>?\\|", "_____________", 1},
        {StrFatFileName, " \"*,./:;<>?\\|", "___,.__;_____", 1},
        {StrRegName, " \"*,./:;<>?\\|", "____________|", 1},
        {StrSourceName, "a, b.c/d|e", "a_ b.c/d|e", 1},
        {StrSourceName, "ab\x7f" "c", "ab\x7f" "c", 1}, // 0x7F is not below the blank
        {StrSourceName, "ab\x1f,c", "ab", 1},
        {StrRegName, "\x80" "ab", "", 0},
        {StrFatFileName, "a b\nc", "a_b", 1},
    };
    for (const Row &r : rows) {
        char buf[32];
        ktr_strncpy(buf, r.in, sizeof buf);
        EXPECT_EQ(r.clean(buf), r.left) << r.in;
        EXPECT_STREQ(buf, r.out) << r.in;
    }
}

} // namespace
