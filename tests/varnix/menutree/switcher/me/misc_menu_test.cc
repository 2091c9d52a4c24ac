// The bank's Misc branch: transition type of the common and local
// transitions, rates, next transition, key priority, clip transition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/wipes_kit.h"
#include "varnix/menutree/switcher/me/me_tables.h"
#include "varnix/menutree/switcher/me/misc_leaves.h"
#include "varnix/menutree/swr_system_reads.h"

using namespace wipes_kit;

namespace {

// Adds nothing of its own to CleanMirrors. The fixture is set up once per test, so the tests that
// loop over rows and write to the mirror call reset_state themselves; otherwise a status from one
// row would decide the next.
class MiscMenu : public CleanMirrors {};

// Value encodings differ by leaf. Rates are packed decimal, so 2000 becomes 00 20 00. Next
// Transition is hexadecimal text up to 3F. Time codes are 16-bit binary: 1200 becomes 04 B0 and
// 65536 is refused. Key priority stores each key number less one in two bits, the first key
// lowest: 2,1,3,4 gives 1 + 0*4 + 2*16 + 3*64 = 225, which is E1.
const PathCase kPaths[] = {
    // Transition type rows: the type comes from the row.
    {CMDID_SET, "M/E-1@Misc@Transition@Transition Type@Wipe#", 0, {"01 03 05 01 91 00 00 04"}},
    {CMDID_SET, "M/E-2@Misc@Transition@Transition Type@Super Mix#", 0, {"01 03 05 02 91 00 00 10"}},
    {CMDID_PUT, "M/E-3@Misc@Transition@Transition Type@VQE Wipe#ignored", 0, {"01 03 05 03 91 00 00 20"}},
    {CMDID_SET, "PGM/PST@Misc@Transition@Transition Type@Preset Color Mix#", 0, {"01 03 05 00 91 00 00 12"}},
    {CMDID_GET, "M/E-1@Misc@Transition@Transition Type@Mix", 0,
     {"01 03 04 01 11 00 00", "01 03 04 01 11 01 00", "01 03 04 01 11 01 01", "01 03 04 01 11 02 00",
      "01 03 04 01 11 02 01", "01 03 04 01 11 03 00", "01 03 04 01 11 03 01", "01 03 04 01 11 04 00",
      "01 03 04 01 11 04 01"}},
    {CMDID_ASSIGN, "Knob2#M/E-1@Misc@Transition@Transition Type@Nam", 0, {"01 03 04 01 91 00 00"}},
    {CMDID_DEFAULT, "M/E-1@Misc@Transition@Transition Type@Nam", -1, {}},
    // The plain transition type leaf above them.
    {CMDID_SET, "M/E-1@Misc@Transition@Transition Type#Mix", 0, {"01 03 05 01 91 00 00 02"}},
    {CMDID_SET, "M/E-1@Misc@Transition@Transition Type#Swirl", -1, {}},
    // Rates.
    {CMDID_SET, "M/E-1@Misc@Transition@Transition Type@Mix@Transition Rate#30", 0, {"01 03 06 01 98 00 00 00 30"}},
    {CMDID_SET, "M/E-1@Misc@Transition@FTB@Transition Rate#15", 0, {"01 03 06 01 98 06 00 00 15"}},
    {CMDID_SET, "M/E-1@Misc@Transition@Transition Type@FTB@Transition Rate#2000", 0,
     {"01 03 06 01 98 06 00 20 00"}},
    {CMDID_SET, "M/E-1@Misc@Transition@Transition Type@Super Mix@A Gain#diff4", 1, {"01 03 05 01 A7 01 00 04"}},
    {CMDID_GET, "M/E-1@Misc@Transition@Transition Type@Preset Color Mix@Hue", 0, {"01 03 03 01 2F 05"}},
    // Next transition: hexadecimal text.
    {CMDID_SET, "M/E-1@Misc@Transition@Next Transition#21", 0, {"01 03 03 01 90 21"}},
    {CMDID_SET, "M/E-1@Misc@Transition@Next Transition#1F", 0, {"01 03 03 01 90 1F"}},
    {CMDID_SET, "M/E-1@Misc@Transition@Next Transition#0x3f", 0, {"01 03 03 01 90 3F"}},
    {CMDID_SET, "M/E-1@Misc@Transition@Next Transition#0", 0, {"01 03 03 01 90 00"}},
    {CMDID_SET, "M/E-1@Misc@Transition@Next Transition#xyz", -1, {}},
    {CMDID_SET, "M/E-1@Misc@Transition@Next Transition#", -1, {}},
    {CMDID_SET, "M/E-1@Misc@Transition@Next Transition#2G", -1, {}},
    {CMDID_SET, "M/E-1@Misc@Transition@Next Transition#40", -1, {}},
    {CMDID_SET, "M/E-1@Misc@Transition@Next Transition#100", -1, {}},
    {CMDID_GET, "M/E-1@Misc@Transition@Next Transition", 0, {"01 03 02 01 10"}},
    {CMDID_DEFAULT, "M/E-1@Misc@Transition@Next Transition", -1, {}},
    {CMDID_SET, "M/E-1@Misc@Transition@Preset Color Mix Fill#Util2 Bus", 0, {"01 03 04 01 9E 0B 01"}},
    {CMDID_SET, "M/E-1@Misc@Transition@Clip Transition Type#FM3&4", 0, {"01 03 04 01 9A 00 03"}},
    // Key priority.
    {CMDID_SET, "M/E-1@Misc@Key Priority#2,1,3,4", 0, {"01 03 05 01 9E 03 00 E1"}},
    {CMDID_SET, "M/E-1@Misc@Next Key Priority#4,3,2,1", 0, {"01 03 05 01 9E 03 01 1B"}},
    {CMDID_SET, "M/E-1@Misc@Key Priority#1,2,3,4", 0, {"01 03 05 01 9E 03 00 E4"}},
    {CMDID_SET, "M/E-1@Misc@Key Priority#1,1,2,3", -1, {}},
    {CMDID_SET, "M/E-1@Misc@Key Priority#1,2,3", -1, {}},
    {CMDID_GET, "M/E-1@Misc@Next Key Priority", 0, {"01 03 04 01 1E 03 01"}},
    {CMDID_DEFAULT, "M/E-1@Misc@Key Priority", -1, {}},
    // Clip transition.
    {CMDID_DEFAULT, "M/E-1@Misc@Clip Transition@Set Start TC", 0, {"01 03 04 01 9A 13 00"}},
    {CMDID_SET, "M/E-1@Misc@Clip Transition@Set BKGD Start TC#Current", 0, {"01 03 04 01 9A 11 01"}},
    {CMDID_SET, "M/E-1@Misc@Clip Transition@Set BKGD Stop TC#Later", -1, {}},
    {CMDID_GET, "M/E-1@Misc@Clip Transition@Set BKGD Stop TC", 0, {"01 03 03 01 1A 12"}},
    {CMDID_SET, "M/E-1@Misc@Clip Transition@Start TC#1200", 0, {"01 03 05 01 9A 93 04 B0"}},
    {CMDID_SET, "M/E-1@Misc@Clip Transition@Current#65535", 0, {"01 03 05 01 9A 90 FF FF"}},
    {CMDID_SET, "M/E-1@Misc@Clip Transition@BKGD Stop TC#0", 0, {"01 03 05 01 9A 92 00 00"}},
    {CMDID_GET, "M/E-1@Misc@Clip Transition@Stop TC", 0, {"01 03 03 01 1A 94"}},
    {CMDID_DEFAULT, "M/E-1@Misc@Clip Transition@Start TC", 0, {"01 03 07 20 85 01 03 01 9A 93"}},
    {CMDID_SET, "M/E-1@Misc@Clip Transition@Start TC#65536", -1, {}},
    {CMDID_SET, "M/E-1@Misc@Clip Transition@Start TC#12:00", -1, {}},
    {CMDID_SET, "M/E-1@Misc@Clip Transition@Clip Direction@Normal#", 0, {"01 03 04 01 9A 01 02"}},
    {CMDID_GET, "M/E-1@Misc@Clip Transition@Clip Direction@Reverse", 0, {"01 03 03 01 1A 01"}},
    {CMDID_DEFAULT, "M/E-1@Misc@Clip Transition@Clip Direction@Reverse", -1, {}},
    {CMDID_SET, "M/E-1@Misc@Clip Transition@Clip Direction@Normal/Reverse#perhaps", -1, {}},
};

// A get on a Transition Type row expects nine reads: the common type, then the ON and OFF side of
// four keys, since the row's answer may come from any of them. A set on such a row writes the
// common type alone and ignores the text after #.
TEST_F(MiscMenu, PathsToTheirBytes)
{
    expect_walks(kPaths);
}

// One byte holds two settings: bit 0 is Normal/Reverse, and above it 2 means Normal and 4 Reverse.
// A direction write keeps bit 0, so Reverse over 01 sends 05 and Normal over 05 sends 03. A
// Normal/Reverse write keeps the direction, so true over 04 sends 05 and false over 03 sends 02.
TEST_F(MiscMenu, ClipDirectionKeepsTheAlternationBit)
{
    struct Case {
        const char *path;
        // The byte the switcher has reported before the line is walked; the encoder merges the new
        // setting into it.
        uint8_t current;
        const char *sent;
    } cases[] = {
        {"M/E-1@Misc@Clip Transition@Clip Direction@Reverse#", 0x01, "05"},
        {"M/E-1@Misc@Clip Transition@Clip Direction@Normal#", 0x05, "03"},
        {"M/E-1@Misc@Clip Transition@Clip Direction@Normal/Reverse#true", 0x04, "05"},
        {"M/E-1@Misc@Clip Transition@Clip Direction@Normal/Reverse#false", 0x03, "02"},
    };
    for (const auto &c : cases) {
        swr_kit::reset_state();
        // The status comes in at the read address 1A 01, while the merged byte goes out at 9A 01.
        // With nothing reported there is no bit to keep, which is why the Normal row of kPaths
        // sends a plain 02.
        ASSERT_GE(swr_kit::mirror_write({1, 3, 4, 1, 0x1A, 0x01, c.current}), 0);
        Walked w = walk(CMDID_SET, c.path);
        EXPECT_EQ(w.messages, std::vector<std::string>{std::string("01 03 04 01 9A 01 ") + c.sent}) << c.path;
    }
}

struct ReadCase {
    const char *path;
    // A complete status frame with the read address; its third byte counts the bytes after it and
    // has to be adjusted when data is added.
    Bytes status;
    const char *text;
};

// Next Transition lists the names of the set bits from the lowest up, with a comma and a space
// after the last one too: 21 is bit 0 (BKGD) and bit 5 (KeyPriority). C4 has bits 7, 6 and 2 set
// but gives just Key2, as the top two bits have no name. The clip direction byte 05 is read by
// three leaves: Reverse is true, Normal false and Normal/Reverse true.
const ReadCase kReads[] = {
    {"M/E-1@Misc@Transition@Next Transition", {1, 3, 3, 1, 0x10, 0x21}, "BKGD, KeyPriority, "},
    {"M/E-1@Misc@Transition@Next Transition", {1, 3, 3, 1, 0x10, 0x1E}, "Key1, Key2, Key3, Key4, "},
    {"M/E-1@Misc@Transition@Next Transition", {1, 3, 3, 1, 0x10, 0xC4}, "Key2, "},
    {"M/E-1@Misc@Key Priority", {1, 3, 5, 1, 0x1E, 0x03, 0x00, 0xE1}, "2,1,3,4"},
    {"M/E-1@Misc@Next Key Priority", {1, 3, 5, 1, 0x1E, 0x03, 0x01, 0x1B}, "4,3,2,1"},
    {"M/E-1@Misc@Transition@FTB@Transition Rate", {1, 3, 6, 1, 0x18, 0x06, 0x00, 0x00, 0x15}, "15"},
    {"M/E-1@Misc@Transition@Transition Type", {1, 3, 5, 1, 0x11, 0x00, 0x00, 0x12}, "Preset Color Mix"},
    {"M/E-1@Misc@Clip Transition@Start TC", {1, 3, 5, 1, 0x1A, 0x93, 0x04, 0xB0}, "1200"},
    {"M/E-1@Misc@Clip Transition@Clip Direction@Reverse", {1, 3, 4, 1, 0x1A, 0x01, 0x05}, "true"},
    {"M/E-1@Misc@Clip Transition@Clip Direction@Normal", {1, 3, 4, 1, 0x1A, 0x01, 0x05}, "false"},
    {"M/E-1@Misc@Clip Transition@Clip Direction@Normal/Reverse", {1, 3, 4, 1, 0x1A, 0x01, 0x05}, "true"},
    {"M/E-1@Misc@Transition@Preset Color Mix Fill", {1, 3, 4, 1, 0x1E, 0x0B, 0x00}, "Flat Color"},
    {"M/E-1@Misc@Transition@Clip Transition Type", {1, 3, 4, 1, 0x1A, 0x00, 0x07}, "FM7&8"},
    {"M/E-1@Misc@Transition@Transition Type@Wipe", {1, 3, 5, 1, 0x11, 0x00, 0x00, 0x04}, "true"},
    {"M/E-1@Misc@Transition@Transition Type@Mix", {1, 3, 5, 1, 0x11, 0x00, 0x00, 0x04}, "false"},
};

TEST_F(MiscMenu, ReadsComeBackAsText)
{
    for (const ReadCase &c : kReads) {
        swr_kit::reset_state();
        Subscription s;
        ASSERT_TRUE(subscribe_path(s, c.path)) << c.path;
        ASSERT_GE(swr_kit::mirror_write(c.status), 0) << c.path;
        int result = -2;
        EXPECT_EQ(decode(s, &result), c.text) << c.path;
        EXPECT_EQ(result, 0) << c.path;
        // Records the text as delivered. The decode after it must be empty, because nothing has
        // changed since.
        sent(s);
        EXPECT_EQ(decode(s), "") << c.path;
    }
}

// Value 00 has no bit set, so the list of names is empty. Result 0 tells this apart from a failed
// decode.
TEST_F(MiscMenu, NoNextTransitionIsNoText)
{
    Subscription s;
    ASSERT_TRUE(subscribe_path(s, "M/E-1@Misc@Transition@Next Transition"));
    ASSERT_GE(swr_kit::mirror_write({1, 3, 3, 1, 0x10, 0x00}), 0);
    int result = -2;
    EXPECT_EQ(decode(s, &result), "");
    EXPECT_EQ(result, 0);
}

// Mirror state of one bank for the transition type rows.
struct TypeCase {
    const char *what;
    const char *row;
    // mode is the program output mode: 1 and 4 are multi-program, 0 is not. next holds the Next
    // Transition bits: 01 background, 02 key 1, 04 key 2.
    uint8_t mode, next;
    uint8_t dir1; // key 1's transition direction
    uint8_t common;
    // Transition types of keys 1 and 2 on their ON and OFF sides, coded like common: 2 Mix, 4
    // Wipe, 8 Nam.
    uint8_t on1, off1, on2, off2;
    const char *text;
};

// The other sources hold different types, so the answer shows where it came from. In the key 2 row
// next is 04 and the common type is 2, so Nam (8) can come only from on2. The "not next" row has
// the same 8 in on2, but next is 02, which asks key 1, and the answer is false.
const TypeCase kTypes[] = {
    {"single: common wipe", "Wipe", 0, 0x06, 0, 4, 2, 2, 2, 2, "true"},
    {"single: locals ignored", "Mix", 0, 0x06, 0, 4, 2, 2, 2, 2, "false"},
    {"multi: background", "Wipe", 1, 0x01, 0, 4, 2, 2, 2, 2, "true"},
    {"multi: key 1 ON side (independent transitions off)", "Mix", 1, 0x02, 1, 4, 2, 8, 4, 4, "true"},
    {"multi: key 2 ON side", "Nam", 4, 0x04, 0, 2, 2, 2, 8, 2, "true"},
    {"multi: not next", "Nam", 1, 0x02, 0, 2, 2, 2, 8, 2, "false"},
    {"multi: background does not match, key 2 does", "Nam", 1, 0x05, 0, 2, 2, 2, 8, 2, "true"},
};

TEST_F(MiscMenu, TransitionTypeOfCommonAndLocalTransitions)
{
    for (const TypeCase &c : kTypes) {
        swr_kit::reset_state();
        Subscription s;
        ASSERT_TRUE(subscribe_path(s, std::string("M/E-1@Misc@Transition@Transition Type@") + c.row)) << c.what;
        // The program output mode sits under 20, with the bank as an index after 0A, whereas the
        // frames below carry the bank in their fourth byte.
        ASSERT_GE(swr_kit::mirror_write({1, 3, 5, 0x20, 0x12, 0x0A, 1, c.mode}), 0);
        ASSERT_GE(swr_kit::mirror_write({1, 3, 3, 1, 0x10, c.next}), 0);
        ASSERT_GE(swr_kit::mirror_write({1, 3, 5, 1, 0x1E, 0x00, 1, c.dir1}), 0);
        // After 11 come the key (00 for the common type) and the side, 00 for ON and 01 for OFF.
        // Keys 3 and 4 stay unreported, which is fine as long as no row sets their bits in next.
        ASSERT_GE(swr_kit::mirror_write({1, 3, 5, 1, 0x11, 0x00, 0x00, c.common}), 0);
        ASSERT_GE(swr_kit::mirror_write({1, 3, 5, 1, 0x11, 0x01, 0x00, c.on1}), 0);
        ASSERT_GE(swr_kit::mirror_write({1, 3, 5, 1, 0x11, 0x01, 0x01, c.off1}), 0);
        ASSERT_GE(swr_kit::mirror_write({1, 3, 5, 1, 0x11, 0x02, 0x00, c.on2}), 0);
        ASSERT_GE(swr_kit::mirror_write({1, 3, 5, 1, 0x11, 0x02, 0x01, c.off2}), 0);
        // Independent transitions are not reported here and so count as off. That is why key 1
        // answers by on1 = 2 (Mix) although dir1 is 1; its OFF side holds 8.
        EXPECT_EQ(decode(s), c.text) << c.what;
    }
}

// Calls the matching rule directly, without a mirror. The arguments are the multi-program flag,
// next transition bits, independent flag, key directions (1 is Off), common type, ON types, OFF
// types and the type asked for.
TEST_F(MiscMenu, TransitionTypeMatchTable)
{
    // Next transition 0x06 (keys 1 and 2), independent transitions on, key
    // 1's transition direction Off: key 1 answers by its OFF side.
    const uint8_t dir[4] = {1, 0, 0, 0};
    const uint8_t on[4] = {8, 4, 4, 4};
    const uint8_t off[4] = {2, 4, 4, 4};
    // Bit 1 selects key 1, whose off[0] is 2 and matches. Key 2 has 4 on both sides and the common
    // type is 4, so neither could supply the match.
    EXPECT_EQ(ktr_transition_phase2_match(1, 0x06, 1, dir, 4, on, off, 2), 1);
    const uint8_t on2[4] = {2, 4, 4, 4};
    const uint8_t off2[4] = {8, 4, 4, 4};
    // With the sides swapped, key 1's OFF side holds 8 and key 2 gives 4. The 2 in on2[0] must not
    // count while key 1 answers by its OFF side.
    EXPECT_EQ(ktr_transition_phase2_match(1, 0x06, 1, dir, 4, on2, off2, 2), 0);
    // Independent transitions off: the ON side, whatever the direction.
    EXPECT_EQ(ktr_transition_phase2_match(1, 0x06, 0, dir, 4, on2, off2, 2), 1);
    // Direction On: the ON side even with independent transitions.
    const uint8_t dir_on[4] = {0, 0, 0, 0};
    EXPECT_EQ(ktr_transition_phase2_match(1, 0x06, 1, dir_on, 4, on2, off2, 2), 1);
    // Background first; single-program operation asks only the common type.
    EXPECT_EQ(ktr_transition_phase2_match(1, 0x01, 1, dir, 4, on, off, 4), 1);
    EXPECT_EQ(ktr_transition_phase2_match(0, 0x06, 1, dir, 4, on, off, 2), 0);
    // Nothing is selected in next, yet the answer is 1: outside multi-program operation the next
    // transition bits are not consulted.
    EXPECT_EQ(ktr_transition_phase2_match(0, 0x00, 0, dir, 4, on, off, 4), 1);
    // Key 4 only.
    const uint8_t on4[4] = {0, 0, 0, 32};
    // Key 4 is bit 4 of next but index 3 of the arrays, so 0x10 finds the 32 in on4[3]. With 0x08
    // the rule asks key 3, whose ON type is 0, and there is no match.
    EXPECT_EQ(ktr_transition_phase2_match(1, 0x10, 0, dir_on, 0, on4, off, 32), 1);
    EXPECT_EQ(ktr_transition_phase2_match(1, 0x08, 0, dir_on, 0, on4, off, 32), 0);
}

// The readers answer from the mirror and give 0 for an item not yet reported, so a caller cannot
// tell that from a reported 0.
TEST_F(MiscMenu, Readers)
{
    EXPECT_EQ(ktr_read_nexttransition(2), 0);
    ASSERT_GE(swr_kit::mirror_write({1, 3, 3, 2, 0x10, 0x13}), 0);
    EXPECT_EQ(ktr_read_nexttransition(2), 0x13);
    // The report was for bank 2; bank 1 must stay untouched.
    EXPECT_EQ(ktr_read_nexttransition(1), 0);
    // Bank 2, key 3, direction 1. Keys are numbered from 1 in this item and in the reader's second
    // argument.
    ASSERT_GE(swr_kit::mirror_write({1, 3, 5, 2, 0x1E, 0x00, 3, 1}), 0);
    EXPECT_EQ(ktr_read_keytransdirection(2, 3), 1);
    EXPECT_EQ(ktr_read_keytransdirection(2, 4), 0);
    // Keys outside 1-4 have no item: 0.
    EXPECT_EQ(ktr_read_keytransdirection(2, 9), 0);
    ASSERT_GE(swr_kit::mirror_write({1, 3, 5, 0x20, 0x12, 0x0A, 3, 4}), 0);
    EXPECT_EQ(ktr_read_programoutputmode(3), 4);
    EXPECT_TRUE(ktr_is_multiprogram(4));
    EXPECT_TRUE(ktr_is_multiprogram(1));
    EXPECT_FALSE(ktr_is_multiprogram(3));
    EXPECT_FALSE(ktr_is_multiprogram(0));
    // Whatever the mirror reports; nothing reported is 0.
    EXPECT_EQ(ktr_read_is_independenttrans(1), 0);
}

TEST_F(MiscMenu, BranchRows)
{
    const char *const names[] = {"Transition", "Video Process", "Key Priority", "Next Key Priority",
                                 "Clip Transition"};
    size_t i = 0;
    // The table ends at a row whose name is nullptr. ASSERT_LT stops the test before names is
    // indexed past its end if the table has extra rows; the count after the loop catches missing
    // ones.
    for (const CmdString_t *r = ME1V07_tbl; r->name != nullptr; r++, i++) {
        ASSERT_LT(i, std::size(names));
        EXPECT_STREQ(r->name, names[i]);
    }
    EXPECT_EQ(i, std::size(names));
    // The video-process buses open the items of a key's fill bus.
    const CmdString_t *buses = ME1V07_tbl[1].child;
    const struct {
        const char *name;
        uint32_t bus;
    } want[] = {{"Bkgd-A", 0}, {"Bkgd-B", 1}, {"Utility1", 15}, {"Utility2", 2}, {"Utility3", 6}};
    for (size_t b = 0; b < std::size(want); b++) {
        EXPECT_STREQ(buses[b].name, want[b].name);
        // The upper half is 0007 for these rows and the bus number fills the low part: Utility1
        // has bus 15, giving 0007000F. Bus numbers do not follow the row order, so they are listed
        // by name.
        EXPECT_EQ(buses[b].commondata, 0x00070000u | want[b].bus);
        // Compares pointers: the buses must share the one child table, not hold copies of it.
        EXPECT_EQ(buses[b].child, ME1V01H07_tbl);
    }
    // The row after the fifth bus has to be the terminator, so an added bus fails here until the
    // list above includes it.
    EXPECT_EQ(buses[5].name, nullptr);
}

} // namespace
