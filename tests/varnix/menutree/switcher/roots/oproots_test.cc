// The small operation roots: Color Bkgd, Aux/Mon (the aux bus list and the
// video process of the aux buses), Copy/Swap, Default, Misc, Effect and
// Option@Effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/codec_kit.h"
#include "tests/varnix/support/nb_kit.h"
#include "tests/varnix/support/roots_kit.h"
#include "tests/varnix/support/vqe_kit.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/auxbus.h"
#include "varnix/menutree/initread_needs.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/switcher/me/key_pattern.h"
#include "varnix/menutree/switcher/me/key_proc.h"
#include "varnix/menutree/switcher/roots/fc.h"
#include "varnix/menutree/switcher/roots/oproots.h"
#include "varnix/menutree/switcher/roots/roots.h"
#include "varnix/menutree/switcher/snapshot/ss_master.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_std.h"
#include "varnix/menutree/vqe/vqe_feat.h"

namespace {

using namespace roots_kit;

// ---- Color Bkgd ----------------------------------------------------------------

class ColorBkgd : public CleanMirrors {};

// The message tables further down show how these columns reach the wire. The second command byte
// goes out unchanged on a set, while the first gains 0x80, so 0x3F becomes BF. The last column is
// a number of 3 or more for the rows with a short or position encoder and -1 for the others.
TEST_F(ColorBkgd, RowsOfTheListing)
{
    // H Position and V Position share the command 3F 86 and one encoder, because one message
    // carries both coordinates. Only the decoder differs, one for each half. Multi has 0x00 as its
    // second byte since its encoder supplies the bytes 22 and 23 itself, as the value test below
    // shows.
    const RowCase rows[] = {
        {"Color Bkgd@Color Bkgd1@Matte", 0x3F, 0x08, ktr_enc_byte_std, ktr_dec_byte_std, -1},
        {"Color Bkgd@Color Bkgd1@Matte@Flat Color@Hue", 0x3F, 0x82, ktr_enc_short_std, ktr_dec_short_std, 81},
        {"Color Bkgd@Color Bkgd1@Matte@Mix Color@Size", 0x3F, 0x91, ktr_enc_short_std, ktr_dec_short_std, 3},
        {"Color Bkgd@Color Bkgd1@Matte@Mix Color@Soft", 0x3F, 0xA7, ktr_enc_short_std, ktr_dec_short_std, 3},
        {"Color Bkgd@Color Bkgd1@Matte@Mix Color@Pattern", 0x3F, 0x00, ktr_enc_wipepattern, ktr_dec_wipepattern, -1},
        {"Color Bkgd@Color Bkgd1@Color Invert", 0x3F, 0x04, ktr_enc_byte_std, ktr_dec_byte_std, -1},
        {"Color Bkgd@Color Bkgd1@Color 1@Luminance", 0x3F, 0x80, ktr_enc_short_std, ktr_dec_short_std, 76},
        {"Color Bkgd@Color Bkgd1@Color 2@Saturation", 0x3F, 0x84, ktr_enc_short_std, ktr_dec_short_std, 76},
        {"Color Bkgd@Color Bkgd1@Color 2@Hue", 0x3F, 0x85, ktr_enc_short_std, ktr_dec_short_std, 81},
        {"Color Bkgd@Color Bkgd1@Mix Ptn Select@Pattern", 0x3F, 0x00, ktr_enc_wipepattern, ktr_dec_wipepattern, -1},
        {"Color Bkgd@Color Bkgd1@Position", 0x3F, 0x15, ktr_enc_byte_std, ktr_dec_byte_std, -1},
        {"Color Bkgd@Color Bkgd1@Position@H Position", 0x3F, 0x86, ktr_enc_position_an, ktr_dec_position_an_h, 22},
        {"Color Bkgd@Color Bkgd1@Position@V Position", 0x3F, 0x86, ktr_enc_position_an, ktr_dec_position_an_v, 22},
        {"Color Bkgd@Color Bkgd1@Multi", 0x3F, 0x00, ktr_enc_washmulti, ktr_dec_byte_std, -1},
        {"Color Bkgd@Color Bkgd1@Multi@H Multi", 0x3F, 0xB4, ktr_enc_short_std, ktr_dec_short_std, 128},
        {"Color Bkgd@Color Bkgd1@Multi@Invert Type", 0x3F, 0x06, ktr_enc_byte_std, ktr_dec_byte_std, -1},
        {"Color Bkgd@Color Bkgd1@Aspect", 0x3F, 0x17, ktr_enc_byte_std, ktr_dec_byte_std, -1},
        {"Color Bkgd@Color Bkgd1@Aspect@Aspect", 0x3F, 0xA0, ktr_enc_short_std, ktr_dec_short_std, 18},
        {"Color Bkgd@Color Bkgd1@Rotation", 0x3F, 0x03, ktr_enc_byte_std, ktr_dec_byte_std, -1},
        {"Color Bkgd@Color Bkgd1@Rotation@Angle@Angle", 0x3F, 0xB3, ktr_enc_short_std, ktr_dec_short_std, 18},
        {"Color Bkgd@Color Bkgd1@Rotation@Speed@Speed", 0x3F, 0xB1, ktr_enc_short_std, ktr_dec_short_std, 18},
        {"Color Bkgd@Color Bkgd1@Pairing", 0x3F, 0x26, ktr_enc_byte_std, ktr_dec_byte_std, -1},
        {"Color Bkgd@Color Bkgd1@Pairing@Width", 0x3F, 0xD6, ktr_enc_short_std, ktr_dec_short_std, 129},
        {"Color Bkgd@Color Bkgd1@Modulation@H", 0x3F, 0x10, ktr_enc_byte_std, ktr_dec_byte_std, -1},
        {"Color Bkgd@Color Bkgd1@Modulation@H@Amplitude", 0x3F, 0xA1, ktr_enc_short_std, ktr_dec_short_std, 3},
        {"Color Bkgd@Color Bkgd1@Modulation@H@Frequency", 0x3F, 0xA2, ktr_enc_short_std, ktr_dec_short_std, 3},
        {"Color Bkgd@Color Bkgd1@Modulation@H@Speed", 0x3F, 0xC2, ktr_enc_short_std, ktr_dec_short_std, 18},
        {"Color Bkgd@Color Bkgd1@Modulation@V", 0x3F, 0x11, ktr_enc_byte_std, ktr_dec_byte_std, -1},
        {"Color Bkgd@Color Bkgd1@Modulation@V@Amplitude", 0x3F, 0xA3, ktr_enc_short_std, ktr_dec_short_std, 3},
        {"Color Bkgd@Color Bkgd1@Modulation@V@Frequency", 0x3F, 0xA4, ktr_enc_short_std, ktr_dec_short_std, 3},
        {"Color Bkgd@Color Bkgd1@Modulation@V@Speed", 0x3F, 0xC3, ktr_enc_short_std, ktr_dec_short_std, 18},
        {"Color Bkgd@Color Bkgd1@Emboss", 0x3F, 0x0A, ktr_enc_byte_std, ktr_dec_byte_std, -1},
        {"Color Bkgd@Color Bkgd1@Emboss@Type", 0x3F, 0x09, ktr_enc_byte_std, ktr_dec_byte_std, -1},
        {"Color Bkgd@Color Bkgd1@Emboss@Density", 0x3F, 0x92, ktr_enc_short_std, ktr_dec_short_std, 3},
    };
    // A fatal failure inside a helper leaves the helper but not the test that called it. The macro
    // turns it into a return from this test too, so the checks below don't run after a failed
    // listing.
    ASSERT_NO_FATAL_FAILURE(expect_rows(rows));
    // The empty nodes.
    for (const char *path : {"Color Bkgd@Color Bkgd2@Texture", "Color Bkgd@Color Bkgd2@Modulation@H@Shape",
                             "Color Bkgd@Color Bkgd2@Modulation@V@Shape", "Color Bkgd@Color Bkgd2@Emboss@Position",
                             "Color Bkgd@Color Bkgd2@Emboss@Width"}) {
        // An empty node is still a row that the path lookup finds, so a GET on it gives -1. A path
        // with no row gives -2 instead, as Pattern@25 does in the next test. Giving such a node an
        // encoder or a child would break these checks.
        const CmdString_t *row = row_at(path);
        ASSERT_NE(row, nullptr) << path;
        EXPECT_EQ(row->child, nullptr) << path;
        EXPECT_EQ(row->encfunc, nullptr) << path;
        EXPECT_EQ(walk(CMDID_GET, path).result, -1) << path;
    }
    // Both generators hang on one child table, so an edit to a row there changes both of them.
    // What tells them apart is the CD_EA value, which becomes the fourth byte of a message: 00 for
    // Color Bkgd1 and 01 for Color Bkgd2.
    const CmdString_t *c1 = row_at("Color Bkgd@Color Bkgd1");
    const CmdString_t *c2 = row_at("Color Bkgd@Color Bkgd2");
    EXPECT_EQ(cd_value(c1, CD_EA), 0);
    EXPECT_EQ(cd_value(c2, CD_EA), 1);
    EXPECT_EQ(c1->child, CBV01H01_tbl);
    EXPECT_EQ(c2->child, CBV01H01_tbl);
}

// Checks that the two spellings of the mix pattern row and the numbers below it all end in the
// same settings. A number in the path is accepted but leaves no mark in the message:
// Pattern@7@Size and Pattern@19@Size both send 3F 99.
TEST_F(ColorBkgd, BothMixPatternRowsAndTheNumberedPatterns)
{
    // The name with a trailing blank and the one without lead to one table.
    const CmdString_t *blank = row_at("Color Bkgd@Color Bkgd1@Mix Ptn Select ");
    const CmdString_t *plain = row_at("Color Bkgd@Color Bkgd1@Mix Ptn Select");
    ASSERT_NE(blank, nullptr);
    ASSERT_NE(plain, nullptr);
    // These must stay two separate rows, since a path is matched with its trailing blank. Dropping
    // either one would leave paths written in that spelling without a row.
    EXPECT_NE(blank, plain);
    EXPECT_EQ(blank->child, plain->child);
    const CmdString_t *numbers = row_at("Color Bkgd@Color Bkgd1@Mix Ptn Select@Pattern")->child;
    // The count has to hold before the loop runs, because the loop indexes the table directly up
    // to entry 23.
    ASSERT_EQ(rows_of(numbers), 24);
    // The names count from 1 while the index counts from 0, so entry 0 is "1" and entry 23 is
    // "24". That is why 24 resolves below and 25 gives -2. The rows have no encoder of their own;
    // a pattern is chosen with a value on the Pattern row above them.
    for (int n = 0; n < 24; n++) {
        EXPECT_EQ(numbers[n].name, std::to_string(n + 1));
        EXPECT_EQ(numbers[n].child, numbers[0].child);
        EXPECT_EQ(numbers[n].encfunc, nullptr);
    }
    // Reads of these sizes carry an extra 0x08 in the second command byte: Size is 0x91 in its row
    // and goes out as 99, Soft is 0xA7 and goes out as AF. In the last case pattern 12 is sent as
    // the byte 12 hex, not as 0C.
    const PathCase cases[] = {
        {CMDID_GET, "Color Bkgd@Color Bkgd2@Mix Ptn Select @Pattern@7@Size", 0, {"01 03 03 01 3F 99"}},
        {CMDID_GET, "Color Bkgd@Color Bkgd2@Mix Ptn Select@Pattern@19@Size", 0, {"01 03 03 01 3F 99"}},
        {CMDID_GET, "Color Bkgd@Color Bkgd2@Mix Ptn Select@Pattern@24@Soft", 0, {"01 03 03 01 3F AF"}},
        {CMDID_GET, "Color Bkgd@Color Bkgd2@Mix Ptn Select@Pattern@25@Soft", -2, {}},
        {CMDID_SET, "Color Bkgd@Color Bkgd2@Mix Ptn Select @Pattern#12", 0, {"01 03 05 01 BF 00 00 12"}},
    };
    expect_walks(cases);
}

TEST_F(ColorBkgd, ValuesOfTheGenerators)
{
    // A diff set leaves the command byte as the row has it, so Speed stays C2, while a read adds
    // 0x08, so Density 0x92 becomes 9A. The H Position diff fills the first word with 5 and leaves
    // the second, for V, at zero. Emboss types count from 1 in the text and from 0 on the wire: 16
    // is sent as 0F and 17 is refused. The default of a generator goes to address 20, with 6A or
    // 6B as the last byte naming the generator.
    const PathCase cases[] = {
        {CMDID_SET, "Color Bkgd@Color Bkgd1@Matte#Mix Color", 0, {"01 03 04 00 BF 08 01"}},
        {CMDID_SET, "Color Bkgd@Color Bkgd1@Color Invert#true", 0, {"01 03 04 00 BF 04 04"}},
        {CMDID_SET, "Color Bkgd@Color Bkgd1@Rotation#Magnitude", 0, {"01 03 04 00 BF 03 02"}},
        {CMDID_SET, "Color Bkgd@Color Bkgd1@Multi@Invert Type#4", 0, {"01 03 04 00 BF 06 06"}},
        {CMDID_SET, "Color Bkgd@Color Bkgd1@Emboss@Type#16", 0, {"01 03 04 00 BF 09 0F"}},
        {CMDID_SET, "Color Bkgd@Color Bkgd1@Emboss#On", 0, {"01 03 04 00 BF 0A 01"}},
        {CMDID_SET, "Color Bkgd@Color Bkgd1@Pairing#true", 0, {"01 03 04 00 BF 26 01"}},
        {CMDID_SET, "Color Bkgd@Color Bkgd1@Modulation@V#OFF", 0, {"01 03 04 00 BF 11 00"}},
        {CMDID_SET, "Color Bkgd@Color Bkgd2@Multi#true", 0, {"01 03 04 01 BF 22 01", "01 03 04 01 BF 23 01"}},
        {CMDID_SET, "Color Bkgd@Color Bkgd2@Position@H Position#diff5", 0, {"01 03 07 01 BF 86 00 05 00 00"}},
        {CMDID_SET, "Color Bkgd@Color Bkgd2@Modulation@H@Speed#diff-1", 1, {"01 03 05 01 BF C2 FF FF"}},
        {CMDID_GET, "Color Bkgd@Color Bkgd2@Emboss@Density", 0, {"01 03 03 01 3F 9A"}},
        {CMDID_GET, "Color Bkgd@Color Bkgd2@Pairing@Width", 0, {"01 03 03 01 3F DE"}},
        {CMDID_SET, "Color Bkgd@Color Bkgd1@Emboss@Type#17", -1, {}},
        {CMDID_DEFAULT, "Color Bkgd@Color Bkgd1", 0, {"01 03 05 20 84 09 05 6A"}},
        {CMDID_DEFAULT, "Color Bkgd@Color Bkgd2", 0, {"01 03 05 20 84 09 05 6B"}},
        {CMDID_GET, "Color Bkgd@Color Bkgd2", -1, {}},
    };
    expect_walks(cases);
}

// ---- Aux/Mon --------------------------------------------------------------------

class AuxMon : public CleanMirrors {
protected:
    // AuxBus is a global that holds the reference count and the pending count of the list, so each
    // test has to begin with it zeroed. The interval is set to 0 because the tests call
    // read_tallydata several times in a row and expect each call to do its work at once.
    void SetUp() override
    {
        CleanMirrors::SetUp();
        mirror_kit::reset_daemon();
        InitInfo.ReadTallyDataInterval = 0;
        AuxBus = MirrorItemHeader{};
    }
    // Subscriptions and queued lines belong to the process and not to the fixture. They are
    // cleared here, for client ids 0 to 31, so that a later test doesn't find lines that it never
    // asked for.
    void TearDown() override
    {
        cdmb_clear_all();
        for (int c = 0; c < 32; c++)
            remove_all_client_sendqueue(c);
        AuxBus = MirrorItemHeader{};
    }
};

// Pins the places where the position in the table and the source code part ways. Up to entry 106
// the sampled codes equal the index. The ME1 and ME2 keyer entries 107 to 122 have codes 128 to
// 143 and flag 2. From 123 on the code is the index minus 16, so entry 123 has code 107 and entry
// 138 has code 122.
TEST_F(AuxMon, SourceTable)
{
    int n = 0;
    // The end mark is a null name. The unnamed entries, such as 139 and 143, hold an empty string
    // instead and are therefore counted. Changing one of them to null would cut the table short.
    while (val_auxbussource[n].name != nullptr)
        n++;
    EXPECT_EQ(n, AUXBUS_SOURCES);
    // The end entry has a code and a flag of its own, -1 and 0xFF. The flag alone doesn't mark the
    // end, because the unnamed entries have 0xFF as well.
    EXPECT_EQ(val_auxbussource[AUXBUS_SOURCES].code, -1);
    EXPECT_EQ(val_auxbussource[AUXBUS_SOURCES].flag, 0xFF);
    struct Entry {
        int at;
        const char *name;
        int code;
        int flag;
    };
    const Entry entries[] = {
        {0, "EDPVW", 0, 0},          {1, "AUX1", 1, 0},          {48, "AUX48", 48, 0},
        {64, "AUX64", 64, 0},        {65, "MON1", 65, 0},        {72, "MON8", 72, 0},
        {73, "FM1", 73, 0},          {74, "FM2", 74, 0},         {75, "VQE1V", 75, 0},
        {76, "VQE1K", 76, 0},        {90, "VQE8K", 90, 0},       {91, "PP UTIL 1", 91, 0},
        {92, "PP UTIL 2", 92, 0},    {93, "ME1 UTIL 1", 93, 0},  {98, "ME3 UTIL 2", 98, 0},
        {99, "DSK 1 FILL", 99, 0},   {106, "DSK 4 SOURCE", 106, 0},
        {107, "ME1 KEY1 FILL", 128, 2}, {114, "ME1 KEY4 SOURCE", 135, 2},
        {115, "ME2 KEY1 FILL", 136, 2}, {122, "ME2 KEY4 SOURCE", 143, 2},
        {123, "ME3 KEY1 FILL", 107, 0}, {130, "ME3 KEY4 SOURCE", 114, 0},
        {131, "PP EXT VQE", 115, 0}, {134, "ME3 EXT VQE", 118, 0}, {135, "VQE UTIL1", 119, 0},
        {136, "VQE UTIL2", 120, 0},  {137, "CCR1", 121, 0},      {138, "CCR2", 122, 0},
        {139, "", 123, 0xFF},        {143, "", 127, 0xFF},
    };
    for (const Entry &e : entries) {
        EXPECT_STREQ(val_auxbussource[e.at].name, e.name) << e.at;
        EXPECT_EQ(val_auxbussource[e.at].code, e.code) << e.at;
        EXPECT_EQ(val_auxbussource[e.at].flag, e.flag) << e.at;
    }
}

// Follows the two counters of the list item through each verb. FIRSTREF raises both and LASTREF
// lowers both, while ADD, READ and REMOVE succeed without touching them. No verb produces a
// message, since subscribing to this list asks the switcher for nothing.
TEST_F(AuxMon, ReferenceCountsOfTheListItem)
{
    const CmdString_t *list = row_at("Aux/Mon@Aux Bus@List");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->encfunc, sys_enc_auxbus);
    EXPECT_EQ(list->decfunc, ktr_dec_auxmon_videoproc_list);
    struct Step {
        int verb;
        int result;
        int refcount, pending;
    };
    // The order matters, as each step works on the counters left by the one before. The last two
    // steps are the edge: the first LASTREF brings the count from 1 to 0, and the second finds 0
    // and must leave it there instead of going negative.
    const Step steps[] = {
        {CMDID_FIRSTREF, 0, 1, 1}, {CMDID_FIRSTREF, 0, 2, 2}, {CMDID_ADD, 0, 2, 2},   {CMDID_LASTREF, 0, 1, 1},
        {CMDID_READ, 0, 1, 1},     {CMDID_REMOVE, 0, 1, 1},   {CMDID_GET, -1, 1, 1},  {CMDID_PUT, -1, 1, 1},
        {CMDID_DEFAULT, -1, 1, 1}, {CMDID_LASTREF, 0, 0, 0},  {CMDID_LASTREF, 0, 0, 0},
    };
    for (const Step &s : steps) {
        ClientCmdData_t r = swr_kit::make_record(list, s.verb);
        swr_kit::Encoded e = swr_kit::encode(r);
        EXPECT_EQ(e.result, s.result) << s.verb;
        EXPECT_TRUE(e.messages.empty());
        EXPECT_EQ(AuxBus.refcount, s.refcount) << s.verb;
        EXPECT_EQ(AuxBus.needsend, s.pending) << s.verb;
    }
}

// Runs the list from the client command to the queued lines. An add or a read makes the list
// pending, the next read_tallydata queues it for the clients on the path, and after that it is no
// longer pending. A queue has to be emptied before the next count, or old lines would be counted
// again.
TEST_F(AuxMon, ListGoesToEverySubscriberOnce)
{
    // Two clients on the list path through the daemon's own verbs.
    for (int cid : {1, 4}) {
        // The command is a writable array declared inside the loop, so each client starts from the
        // full text whatever the call does to its argument.
        char line[] = "add Aux/Mon@Aux Bus@List";
        ASSERT_EQ(process_client_command(line, cid), 0);
    }
    // The count is kept per path and not per client: the second add joins the path that the first
    // one opened, so two clients still give 1.
    EXPECT_EQ(AuxBus.refcount, 1); // one path
    ASSERT_EQ(read_tallydata(), 0);
    for (int cid : {1, 4}) {
        std::vector<std::string> lines = nb_kit::client_lines(cid);
        ASSERT_EQ(lines.size(), 48u) << cid;
        EXPECT_EQ(lines.front(), "Aux/Mon@Aux Bus@List#1,AUX01,AUX1,--,--,--,--,--");
        EXPECT_EQ(lines[9], "Aux/Mon@Aux Bus@List#10,AUX10,AUX10,--,--,--,--,--");
        EXPECT_EQ(lines.back(), "Aux/Mon@Aux Bus@List#48,AUX48,AUX48,--,--,--,--,--");
        remove_all_client_sendqueue(cid);
    }
    // Nothing is pending any more: the decoder sends nothing.
    ASSERT_EQ(read_tallydata(), 0);
    EXPECT_TRUE(nb_kit::client_lines(1).empty());
    // The decoder is now called directly, as if client 2 were on the path; the cid field of the
    // entry is a bit mask, so client 2 is 1u << 2. With nothing pending the decoder has to return
    // -1, empty the value buffer that held "x" and queue no line.
    static Clientdmb block;
    ClientReqDataQueue_t entry;
    memset(&entry, 0, sizeof entry);
    char path[] = "Aux/Mon@Aux Bus@List#";
    entry.strp = path;
    entry.cid = 1u << 2;
    char value[512] = "x";
    EXPECT_EQ(ktr_dec_auxmon_videoproc_list(&block, &entry, value, sizeof value), -1);
    EXPECT_STREQ(value, "");
    EXPECT_TRUE(nb_kit::client_lines(2).empty());
    // A one-shot reader gets the list and leaves.
    char read[] = "read Aux/Mon@Aux Bus@List";
    ASSERT_EQ(process_client_command(read, 7), 0);
    ASSERT_EQ(read_tallydata(), 0);
    EXPECT_EQ(nb_kit::client_lines(7).size(), 48u);
    // The read by client 7 makes the list pending for the whole path, so the standing subscriber
    // gets all 48 lines a second time as well.
    EXPECT_EQ(nb_kit::client_lines(1).size(), 48u);
    remove_all_client_sendqueue(7);
    remove_all_client_sendqueue(1);
    remove_all_client_sendqueue(4);
    // A repeated add from a client that is already on the path has to bring the list again. Client
    // 7 gets nothing this time, which shows that its read left no subscription behind.
    char again[] = "add Aux/Mon@Aux Bus@List";
    ASSERT_EQ(process_client_command(again, 1), 0);
    ASSERT_EQ(read_tallydata(), 0);
    EXPECT_TRUE(nb_kit::client_lines(7).empty());
    EXPECT_EQ(nb_kit::client_lines(1).size(), 48u);
}

// The second field is built from the number, padded to two digits, and the third is the name as
// passed in. Hence bus 1 shows both AUX01 and AUX1, while for bus 48 the two look the same.
TEST_F(AuxMon, LineText)
{
    char line[128];
    auxmon_list_line(1, "AUX1", line, sizeof line);
    EXPECT_STREQ(line, "1,AUX01,AUX1,--,--,--,--,--");
    auxmon_list_line(48, "AUX48", line, sizeof line);
    EXPECT_STREQ(line, "48,AUX48,AUX48,--,--,--,--,--");
}

TEST_F(AuxMon, VideoProcessOfAnAuxBus)
{
    const CmdString_t *bus = row_at("Aux/Mon@Aux Bus@49");
    ASSERT_NE(bus, nullptr);
    // The path counts buses from 1 and the message from 0, so bus 49 is held as 48 and is sent as
    // 30 hex in the Black Level read below.
    EXPECT_EQ(cd_value(bus, CD_NUMARG1), 48);
    EXPECT_EQ(rows_of(AuxMonV01_tbl), 50);
    // This value doesn't turn up as the address of the messages below, which all go to 1E.
    EXPECT_EQ(cd_value(row_at("Aux/Mon@Aux Bus"), CD_EA), 0x30);
    // The bus follows the byte 09, so bus 3 is sent as 02. Black Level is 0x23 in its row and is
    // read as 2B, with the same extra 0x08 as the Color Bkgd reads, while the diff on Video Gain
    // sends A0, which is 0x20 with just the set bit. Unity ignores its text and writes five
    // absolute values: C000 to the three gains, 1000 to Black Level and 8000 to Hue Delay.
    const PathCase cases[] = {
        {CMDID_SET, "Aux/Mon@Aux Bus@3@Video Process#true", 0, {"01 03 05 1E 80 09 02 01"}},
        {CMDID_GET, "Aux/Mon@Aux Bus@3@Video Process", 0, {"01 03 04 1E 00 09 02"}},
        {CMDID_SET, "Aux/Mon@Aux Bus@1@Video Gain#diff1", 1, {"01 03 06 1E A0 09 00 00 01"}},
        {CMDID_GET, "Aux/Mon@Aux Bus@49@Black Level", 0, {"01 03 04 1E 2B 09 30"}},
        {CMDID_SET,
         "Aux/Mon@Aux Bus@2@Unity#x",
         0,
         {"01 03 06 1E A8 09 01 C0 00", "01 03 06 1E A9 09 01 C0 00", "01 03 06 1E AA 09 01 C0 00",
          "01 03 06 1E AB 09 01 10 00", "01 03 06 1E AC 09 01 80 00"}},
    };
    expect_walks(cases);
    struct Row {
        const char *name;
        uint16_t cmd1;
        int scv;
    };
    for (const Row &r : {Row{"Video Gain", 0x20, 22}, Row{"Y Gain", 0x21, 22}, Row{"C Gain", 0x22, 22},
                         Row{"Hue Delay", 0x24, 20}, Row{"Black Level", 0x23, 25}}) {
        const CmdString_t *row = row_at(std::string("Aux/Mon@Aux Bus@5@") + r.name);
        ASSERT_NE(row, nullptr) << r.name;
        EXPECT_EQ(row->cmd1, r.cmd1);
        EXPECT_EQ(row->scvindex, r.scv);
        EXPECT_EQ(row->encfunc, ktr_enc_videoprocess_an);
        EXPECT_EQ(row->decfunc, ktr_dec_short_std);
    }
    // Unity only writes the five values whose own rows decode them, so it has nothing to show for
    // itself.
    EXPECT_EQ(row_at("Aux/Mon@Aux Bus@5@Unity")->decfunc, nullptr);
}

// ---- Copy/Swap and Default ---------------------------------------------------------

class CopySwap : public CleanMirrors {};

// The value is a command followed by two groups of three numbers, source then destination. The
// command decides how much of each group is sent: 0 sends the first number, 2, 4, 6 and 12 send
// the first two, and 8 sends all three. Swap adds 1 to the command, so Swap#4,2,26,0,3,26,0
// becomes 05 02 1A 03 1A.
TEST_F(CopySwap, CopySwapAndUndo)
{
    // Undo ignores its text and sends FF alone. Copy with command 255 gives the same message, but
    // Swap with 255 is refused, as are the commands 10, 14 and 254. The numbers that a command
    // doesn't send must still be there and in range: 4 doesn't use the last number, yet leaving it
    // out is an error.
    const PathCase cases[] = {
        {CMDID_PUT, "Copy/Swap@Swap#4,2,26,0,3,26,0", 0, {"01 03 07 20 83 05 02 1A 03 1A"}},
        {CMDID_PUT, "Copy/Swap@Undo#true", 0, {"01 03 03 20 83 FF"}},
        {CMDID_SET, "Copy Swap@Undo#", 0, {"01 03 03 20 83 FF"}},
        {CMDID_PUT, "Copy Swap@Copy#0,2,0,0,3,0,0", 0, {"01 03 05 20 83 00 02 03"}},
        {CMDID_PUT, "Copy/Swap@Swap#0,4,0,0,2,0,0", 0, {"01 03 05 20 83 01 04 02"}},
        {CMDID_PUT, "Copy/Swap@Copy#2,2,18,0,3,19,0", 0, {"01 03 07 20 83 02 02 12 03 13"}},
        {CMDID_PUT, "Copy/Swap@Copy#6,5,28,0,6,29,0", 0, {"01 03 07 20 83 06 05 1C 06 1D"}},
        {CMDID_PUT, "Copy/Swap@Copy#8,2,18,202,3,19,203", 0, {"01 03 09 20 83 08 02 12 CA 03 13 CB"}},
        {CMDID_PUT, "Copy/Swap@Swap#8,2,36,204,4,36,204", 0, {"01 03 09 20 83 09 02 24 CC 04 24 CC"}},
        {CMDID_PUT, "Copy/Swap@Swap#12,5,104,0,5,105,0", 0, {"01 03 07 20 83 0D 05 68 05 69"}},
        {CMDID_PUT, "Copy/Swap@Copy#255,1,2,3,4,5,6", 0, {"01 03 03 20 83 FF"}},
        // refused commands
        {CMDID_PUT, "Copy/Swap@Copy#10,1,2,3,4,5,6", -1, {}},
        {CMDID_PUT, "Copy/Swap@Swap#10,1,2,3,4,5,6", -1, {}},
        {CMDID_PUT, "Copy/Swap@Copy#14,1,2,3,4,5,6", -1, {}},
        {CMDID_PUT, "Copy/Swap@Copy#254,1,2,3,4,5,6", -1, {}},
        {CMDID_PUT, "Copy/Swap@Swap#255,1,2,3,4,5,6", -1, {}},
        // refused values: not seven numbers 0-255
        {CMDID_PUT, "Copy/Swap@Swap#4,2,26,0,3,26", -1, {}},
        {CMDID_PUT, "Copy/Swap@Swap#4,2,26,0,3,26,0,1", -1, {}},
        {CMDID_PUT, "Copy/Swap@Swap#4,2,26,0,3,256,0", -1, {}},
        {CMDID_PUT, "Copy/Swap@Swap#4,2,,0,3,26,0", -1, {}},
        {CMDID_PUT, "Copy/Swap@Swap#4,2,26,0,3,26,x", -1, {}},
        {CMDID_PUT, "Copy/Swap@Swap#-4,2,26,0,3,26,0", -1, {}},
        {CMDID_PUT, "Copy/Swap@Swap#", -1, {}},
        // verbs
        {CMDID_GET, "Copy/Swap@Swap", -1, {}},
        {CMDID_DEFAULT, "Copy/Swap@Undo", -1, {}},
    };
    expect_walks(cases);
    nb_kit::TestLog log;
    // The refusal has to quote the text as it came in, so that a bad value can be traced from the
    // log.
    EXPECT_EQ(walk(CMDID_PUT, "Copy/Swap@Swap#4,2").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_copyswap: illegal value [4,2], seven numbers 0-255 only."));
}

// Both spellings of the root, with the blank and with the slash, lead to one table, so a change to
// it acts on both. Copy, Swap and Undo share the encoder and the command bytes as well; the
// encoder tells them apart by CD_NUMARG1, which is 1 for Swap and 2 for Undo.
TEST_F(CopySwap, BothRootsShareTheTable)
{
    EXPECT_EQ(row_at("Copy Swap")->child, CopySwap_tbl);
    EXPECT_EQ(row_at("Copy/Swap")->child, CopySwap_tbl);
    for (const char *name : {"Copy", "Swap", "Undo"}) {
        const CmdString_t *row = row_at(std::string("Copy/Swap@") + name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->cmd1, 0x03);
        EXPECT_EQ(row->cmd2, 0x00);
        EXPECT_EQ(row->encfunc, ktr_enc_copyswap);
        EXPECT_EQ(row->decfunc, nullptr);
        EXPECT_EQ(row->child, CopySwapV01H07_tbl);
    }
    EXPECT_EQ(cd_value(row_at("Copy/Swap@Swap"), CD_NUMARG1), 1);
    EXPECT_EQ(cd_value(row_at("Copy/Swap@Undo"), CD_NUMARG1), 2);
    // The three operations have the same child table, so this row below Copy is also the one below
    // Swap and Undo. It has its own encoder and doesn't use the seven number format of its parent.
    const CmdString_t *vqe = row_at("Copy Swap@Copy@VQE");
    ASSERT_NE(vqe, nullptr);
    EXPECT_EQ(vqe->commondata, 0x41000000u);
    EXPECT_EQ(vqe->cmd1, 0x00);
    EXPECT_EQ(vqe->cmd2, 0x03);
    EXPECT_EQ(vqe->encfunc, vqe_enc_copyswap);
    EXPECT_EQ(row_at("Copy Swap@Format Converter")->child, CopySwapV02H01_tbl);
    EXPECT_EQ(row_at("Copy/Swap@Format Converter")->child, CopySwapV02H01_tbl);
}

class Default : public CleanMirrors {};

// The value is a hexadecimal mask with one message for each bit set in 0 to 15, lowest bit first.
// Four bits belong to one region: bit b gives region b / 4 + 1, sent with 0x40 added, and keyer b
// % 4 + 18. The mask 0021 has bits 0 and 5, which give 41 12 and 42 13.
TEST_F(Default, KeyerDefaultByRegionMask)
{
    std::vector<std::string> all;
    // Builds the answer to the mask FFFF with the same arithmetic, from 41 12 for bit 0 to 44 15
    // for bit 15.
    for (int b = 0; b < 16; b++) {
        char t[40];
        snprintf(t, sizeof t, "01 03 05 20 84 02 %02X %02X", (b / 4 + 1) | 0x40, b % 4 + 18);
        all.push_back(t);
    }
    // One to eight hex digits in either case are accepted, but nine digits, a leading blank, an
    // empty text or a letter past f are refused. A mask without a usable bit is not an error:
    // 10000 has only bit 16, so the result is 0 and no message goes out.
    const PathCase cases[] = {
        {CMDID_SET, "Default@Keyer Default#0021", 0, {"01 03 05 20 84 02 41 12", "01 03 05 20 84 02 42 13"}},
        {CMDID_PUT, "Default@Keyer Modify Clear#8000", 0, {"01 03 05 20 84 03 44 15"}},
        {CMDID_PUT, "Default@Keyer Modify Clear#0000000f", 0,
         {"01 03 05 20 84 03 41 12", "01 03 05 20 84 03 41 13", "01 03 05 20 84 03 41 14", "01 03 05 20 84 03 41 15"}},
        {CMDID_SET, "Default@Keyer Default#FFFF", 0, all},
        // no bit in 0-15: nothing to send
        {CMDID_SET, "Default@Keyer Default#10000", 0, {}},
        {CMDID_SET, "Default@Keyer Default#0", 0, {}},
        // refused masks and verbs
        {CMDID_SET, "Default@Keyer Default#123456789", -1, {}},
        {CMDID_SET, "Default@Keyer Default#00zz", -1, {}},
        {CMDID_SET, "Default@Keyer Default#", -1, {}},
        {CMDID_SET, "Default@Keyer Default# 21", -1, {}},
        {CMDID_GET, "Default@Keyer Default", -1, {}},
        {CMDID_DEFAULT, "Default@Keyer Default", -1, {}},
    };
    expect_walks(cases);
}

// ---- Misc --------------------------------------------------------------------------

class Misc : public CleanMirrors {};

TEST_F(Misc, PortEnables)
{
    // The four remote ports share one byte, so a set takes the last reported byte and changes a
    // single bit. This report puts all four on, 0F, as the starting point; without it the expected
    // bytes below would not hold.
    ASSERT_GE(report({0x20, 0x00, 0x0F}), 0);
    // Disabling Remote3 clears bit 2 of 0F and sends 0B. Remote4 then sends 07 and not 03, which
    // shows that a set doesn't alter the stored byte; only a report does. The texts are matched
    // exactly, so "enable" is refused. System Manager and the ZEK Editor rows send a message with
    // another header, beginning 00 04, in place of the switcher's 01 03.
    const PathCase cases[] = {
        {CMDID_SET, "Misc@Enable@Port Enable@Switcher@Remote3#Disable", 0, {"01 03 03 20 80 0B"}},
        {CMDID_SET, "Misc@Enable@Port Enable@Switcher@Remote4#Disable", 0, {"01 03 03 20 80 07"}},
        {CMDID_SET, "Misc@Enable@Port Enable@Switcher@Remote1#Enable", 0, {"01 03 03 20 80 0F"}},
        {CMDID_SET, "Misc@Enable@Port Enable@Switcher@Remote2#enable", -1, {}},
        {CMDID_SET, "Misc@Enable@Port Enable@Switcher@Remote2#", -1, {}},
        {CMDID_GET, "Misc@Enable@Port Enable@Switcher@Remote2", 0, {"01 03 02 20 00"}},
        {CMDID_ASSIGN, "Knob1#Misc@Enable@Port Enable@Switcher@Remote2", 0, {"01 03 02 20 80"}},
        {CMDID_DEFAULT, "Misc@Enable@Port Enable@Switcher@Remote2", -1, {}},
        {CMDID_SET, "Misc@Enable@Port Enable@Switcher@GPI#Enable", 0, {"01 03 03 20 89 FF"}},
        {CMDID_SET, "Misc@Enable@Port Enable@Switcher@GPI#Disable", 0, {"01 03 03 20 89 00"}},
        {CMDID_SET, "Misc@Enable@Port Enable@Switcher@GPI#true", -1, {}},
        {CMDID_GET, "Misc@Enable@Port Enable@Switcher@GPI", 0, {"01 03 02 20 09"}},
        {CMDID_DEFAULT, "Misc@Enable@Port Enable@Switcher@GPI", -1, {}},
        {CMDID_SET, "Misc@Enable@Port Enable@VQE Override#true", 0, {"01 03 04 20 D2 00 01"}},
        {CMDID_SET, "Misc@Enable@Port Enable@On Air Protect#OFF", 0, {"01 03 04 20 D2 01 00"}},
        {CMDID_SET, "Misc@Enable@Port Enable@System Manager#true", 0, {"00 04 00 05 00 0B 80 10 01"}},
        {CMDID_SET, "Misc@Enable@ZEK Editor@Editor Enable#false", 0, {"00 04 00 05 00 0B 80 0E 00"}},
        {CMDID_SET, "Misc@Enable@ZEK Editor@PVW Bus Enable#true", 0, {"00 04 00 05 00 0B 80 0F 01"}},
    };
    expect_walks(cases);
    // The remote enable bits as the decoder shows them.
    struct Case {
        const char *row;
        const char *text;
    };
    // 05 has bits 0 and 2 set, so Remote1 and Remote3 are on and the other two are off. The
    // alternating pattern would show a decoder that picks the wrong bit.
    ASSERT_GE(report({0x20, 0x00, 0x05}), 0);
    for (const Case &c : {Case{"Remote1", "Enable"}, Case{"Remote2", "Disable"}, Case{"Remote3", "Enable"},
                          Case{"Remote4", "Disable"}}) {
        Subscription s;
        ASSERT_TRUE(subscribed(s, std::string("Misc@Enable@Port Enable@Switcher@") + c.row));
        EXPECT_EQ(decode(s), c.text) << c.row;
    }
    Subscription gpi;
    ASSERT_TRUE(subscribed(gpi, "Misc@Enable@Port Enable@Switcher@GPI"));
    // GPI has a byte to itself, written as FF or 00, so its decoder needs no bit position as the
    // remote ports do.
    ASSERT_GE(report({0x20, 0x09, 0xFF}), 0);
    EXPECT_EQ(decode(gpi), "Enable");
}

TEST_F(Misc, SideFlagsSafeTitleAndEffectsProcessors)
{
    // The fourth byte is the M/E, 00 for P/P and 02 for M/E-2, and the byte after 09 is the flag.
    // Safe Title counts from 1 in the path and from 0 on the wire, so 49 is sent as 30 hex. Number
    // 50 has no row and gives -2.
    const PathCase cases[] = {
        {CMDID_SET, "Misc@Enable@Side Flags@M/E-2@Util 3#true", 0, {"01 03 05 02 9E 09 03 01"}},
        {CMDID_SET, "Misc@Enable@Side Flags@P/P@Bkgd A#Off", 0, {"01 03 05 00 9E 09 00 00"}},
        {CMDID_GET, "Misc@Enable@Side Flags@M/E-3@Bkgd B", 0, {"01 03 04 03 1E 09 01"}},
        {CMDID_SET, "Misc@Safe Title@49@Safe Title#true", 0, {"01 03 05 20 82 06 30 01"}},
        {CMDID_GET, "Misc@Safe Title@1@Safe Title", 0, {"01 03 04 20 02 06 00"}},
        {CMDID_GET, "Misc@Safe Title@50@Safe Title", -2, {}},
    };
    expect_walks(cases);
    // The side flags as the switcher reports them.
    Subscription s;
    ASSERT_TRUE(subscribed(s, "Misc@Enable@Side Flags@M/E-1@Util 2"));
    // This is the report for M/E 01 and flag 02, the same two bytes that a set to M/E-1 and Util 2
    // would address.
    ASSERT_GE(report({0x01, 0x1E, 0x09, 0x02, 0x01}), 0);
    EXPECT_EQ(decode(s), "true");
    // VQE1-VQE4 name their effects processor, each with its GPI and Editor
    // enables.
    int n = 3;
    for (const char *name : {"VQE1", "VQE2", "VQE3", "VQE4"}) {
        const CmdString_t *row = row_at(std::string("Misc@Enable@Port Enable@VQE@") + name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(cd_value(row, CD_NUMARG1), n++) << name;
        ASSERT_NE(row->child, nullptr);
        EXPECT_EQ(rows_of(row->child), 2);
    }
    EXPECT_EQ(rows_of(MiscV02_tbl), 49);
}

// The effects processors' GPI and Editor enables, with four processors in
// this panel's record, single modes and setup target 1: the processor pair
// of switcher 1, whose second processor only VQE2 (num_arg1 4) picks.
class MiscEffectsProcessors : public CleanMirrors {
protected:
    // The record and the setup target decide which processor a row addresses, so they must be in
    // place before a test walks a path. The base set-up comes first so that its clearing can't
    // undo them.
    void SetUp() override
    {
        CleanMirrors::SetUp();
        codec_kit::panel_record({1, 2, 3, 4}, 2, 0);
        sys_set_setuptarget(1);
    }
    static std::string path(const char *rest) { return std::string("Misc@Enable@Port Enable@VQE@") + rest; }
};

// The first byte of a message is the processor: 04 for VQE2 and 03 for the other three rows.
// Editor and GPI differ in the second command word, 0000 and 0002. PUT and SET write with 82,
// while READ and ADD ask for the value with 02 and carry none.
TEST_F(MiscEffectsProcessors, GpiAndEditorEnables)
{
    const PathCase cases[] = {
        {CMDID_PUT, "Misc@Enable@Port Enable@VQE@VQE1@Editor#Enable", 0, {"03 08 05 01 82 00 00 01"}},
        {CMDID_PUT, "Misc@Enable@Port Enable@VQE@VQE1@GPI#Enable", 0, {"03 08 05 01 82 00 02 01"}},
        {CMDID_SET, "Misc@Enable@Port Enable@VQE@VQE2@GPI#Disable", 0, {"04 08 05 01 82 00 02 00"}},
        {CMDID_PUT, "Misc@Enable@Port Enable@VQE@VQE2@Editor#Disable", 0, {"04 08 05 01 82 00 00 00"}},
        {CMDID_PUT, "Misc@Enable@Port Enable@VQE@VQE3@Editor#Enable", 0, {"03 08 05 01 82 00 00 01"}},
        {CMDID_PUT, "Misc@Enable@Port Enable@VQE@VQE4@GPI#Disable", 0, {"03 08 05 01 82 00 02 00"}},
        {CMDID_READ, "Misc@Enable@Port Enable@VQE@VQE2@Editor", 0, {"04 08 04 01 02 00 00"}},
        {CMDID_ADD, "Misc@Enable@Port Enable@VQE@VQE1@GPI", 0, {"03 08 04 01 02 00 02"}},
        // A text neither table holds is refused, and nothing is sent.
        {CMDID_PUT, "Misc@Enable@Port Enable@VQE@VQE1@GPI#true", -1, {}},
        {CMDID_PUT, "Misc@Enable@Port Enable@VQE@VQE2@Editor#enable", -1, {}},
        {CMDID_PUT, "Misc@Enable@Port Enable@VQE@VQE3@Editor#", -1, {}},
        {CMDID_PUT, "Misc@Enable@Port Enable@VQE@VQE4@GPI#2", -1, {}},
    };
    expect_walks(cases);
}

TEST_F(MiscEffectsProcessors, TheProcessorsValuesAsTexts)
{
    struct Case {
        const char *row;
        uint8_t host;
        uint16_t cmd2;
        uint8_t code;
        const char *text;
    };
    // The two processors get opposite codes for the same setting: GPI is 0 on the first and 1 on
    // the second, Editor is 1 and 0. A decoder that looked at the wrong processor would therefore
    // give the wrong text.
    const Case cases[] = {
        {"VQE1@Editor", HOST_VQE1, 0x0000, 1, "Enable"},
        {"VQE1@GPI", HOST_VQE1, 0x0002, 0, "Disable"},
        {"VQE2@GPI", HOST_VQE2, 0x0002, 1, "Enable"},
        {"VQE2@Editor", HOST_VQE2, 0x0000, 0, "Disable"},
    };
    for (const Case &c : cases) {
        Subscription s;
        ASSERT_TRUE(subscribed(s, path(c.row))) << c.row;
        // The value is written into the mirror as if the processor had reported it, and the
        // decoder reads it from there.
        ASSERT_GE(vqe_kit::mirror_write(vqe_kit::vqe_msg(c.host, 0x01, 0x02, c.cmd2, {c.code})), 0) << c.row;
        EXPECT_EQ(decode(s), c.text) << c.row;
    }
}

// ---- Effect and Option@Effect ------------------------------------------------------

class Effect : public CleanMirrors {};

// StatusReport puts its number, 0 to 255, into the ninth byte: 3 gives 03 and 255 gives FF.
// Anything but a plain number in that range is refused. Reads and assigns send just the group 10
// 00, which is why GET on StatusReport and READ on Refresh look alike.
TEST_F(Effect, TimelineCommands)
{
    const PathCase cases[] = {
        {CMDID_SET, "Option@Effect@StatusReport#3", 0, {"00 04 00 07 10 00 82 01 03 01 00"}},
        {CMDID_PUT, "Option@Effect@StatusReport#255", 0, {"00 04 00 07 10 00 82 01 FF 01 00"}},
        {CMDID_GET, "Option@Effect@StatusReport", 0, {"00 04 00 02 10 00"}},
        {CMDID_PUT, "Option@Effect@Refresh#true", 0, {"00 04 00 03 10 00 81"}},
        {CMDID_READ, "Option@Effect@Refresh", 0, {"00 04 00 02 10 00"}},
        {CMDID_ASSIGN, "Knob0#Option@Effect@Refresh", 0, {"00 04 00 02 10 00"}},
        {CMDID_PUT, "Option@Effect@StatusReport#256", -1, {}},
        {CMDID_PUT, "Option@Effect@StatusReport#-1", -1, {}},
        {CMDID_PUT, "Option@Effect@StatusReport#3x", -1, {}},
        {CMDID_PUT, "Option@Effect@StatusReport#", -1, {}},
        {CMDID_DEFAULT, "Option@Effect@StatusReport", -1, {}},
        {CMDID_DEFAULT, "Option@Effect@Refresh", -1, {}},
    };
    expect_walks(cases);
    EXPECT_EQ(row_at("Option@Effect")->child, EffectOption_tbl);
    // The group goes out high byte first, as the 10 00 in each message above.
    EXPECT_EQ(cd_value(row_at("Option@Effect"), CD_AID), 0x1000);
    for (const char *name : {"Refresh", "StatusReport"})
        EXPECT_EQ(row_at(std::string("Option@Effect@") + name)->decfunc, nullptr);
}

// Both encoders must cope with a record whose row pointer is null, and then take the group from
// the record itself. An encoder that read the row without a check would crash here.
TEST_F(Effect, InitialReadCallsWithoutRow)
{
    // The initial read calls both with a record that has no row.
    ClientCmdData_t r;
    // Zeroing the record is what leaves it without a row, and it gives the fields not set below a
    // known value.
    memset(&r, 0, sizeof r);
    r.cmdid = CMDID_PUT;
    r.pid = 4;
    r.aid = PNL_GRP_TIMELINE;
    // 68 is decimal text and appears as 44 hex in the message.
    snprintf(r.value, sizeof r.value, "68");
    swr_kit::Encoded status = swr_kit::encode_with(pnl_enc_timelinestatusreport, r);
    EXPECT_EQ(status.result, 0);
    ASSERT_EQ(status.messages.size(), 1u);
    EXPECT_EQ(hex(status.messages[0]), "00 04 00 07 10 00 82 01 44 01 00");
    swr_kit::Encoded refresh = swr_kit::encode_with(pnl_enc_timelinerefresh, r);
    EXPECT_EQ(refresh.result, 0);
    ASSERT_EQ(refresh.messages.size(), 1u);
    EXPECT_EQ(hex(refresh.messages[0]), "00 04 00 03 10 00 81");
    // Only the verb changes, in a record that both encoders have just accepted, so the -1 can come
    // from nothing but the verb.
    for (int verb : {CMDID_LOGIN, CMDID_UNKNOWN, CMDID_FIRSTREF, CMDID_LASTREF, CMDID_RAW, CMDID_DEFAULT}) {
        r.cmdid = verb;
        EXPECT_EQ(swr_kit::encode_with(pnl_enc_timelinestatusreport, r).result, -1) << verb;
        EXPECT_EQ(swr_kit::encode_with(pnl_enc_timelinerefresh, r).result, -1) << verb;
    }
}

// Only the list and the current register have a decoder, as they show a state; the other rows are
// operations and just send. CD_NUMARG1 is 1 on every row listed and is what marks them as master
// timeline, so a new row of this kind needs it too.
TEST_F(Effect, MasterTimelineRows)
{
    const CmdString_t *mt = row_at("Effect@Master Timeline");
    ASSERT_NE(mt, nullptr);
    EXPECT_EQ(cd_value(mt, CD_AID), 0x0F);
    EXPECT_EQ(mt->child, EffectV01_tbl);
    struct Row {
        const char *path;
        EncFunc enc;
        DecFunc dec;
    };
    const Row rows[] = {
        {"Store/Recall@List", pnl_enc_ms_snapshot_register_list, pnl_dec_ms_snapshot_register_list},
        {"Store/Recall@Current Register", pnl_enc_ms_snapshot_register_current,
         pnl_dec_ms_snapshot_register_current},
        {"Store/Recall@Edit@Store", pnl_enc_ms_snapshot_register_store, nullptr},
        {"Lock", pnl_enc_ms_snapshot_register_lock, nullptr},
        {"Copy", pnl_enc_ms_snapshot_register_copy, nullptr},
        {"Move", pnl_enc_ms_snapshot_register_move, nullptr},
        {"Swap", pnl_enc_ms_snapshot_register_swap, nullptr},
        {"Delete", pnl_enc_ms_snapshot_register_delete, nullptr},
        {"Rename", pnl_enc_ms_snapshot_register_rename, nullptr},
    };
    for (const Row &r : rows) {
        const CmdString_t *row = row_at(std::string("Effect@Master Timeline@") + r.path);
        ASSERT_NE(row, nullptr) << r.path;
        EXPECT_EQ(row->encfunc, r.enc) << r.path;
        EXPECT_EQ(row->decfunc, r.dec) << r.path;
        EXPECT_EQ(cd_value(row, CD_NUMARG1), 1) << r.path;
    }
    // A master timeline message carries the kind byte 1.
    Walked w = walk(CMDID_GET, "Effect@Master Timeline@Store/Recall@Current Register");
    // The result and the message are asserted first, since the checks below index straight into
    // the bytes. Bytes 4 and 5 are the group 000F, high byte first, matching the CD_AID of the
    // root.
    ASSERT_EQ(w.result, 0);
    ASSERT_FALSE(w.raw.empty());
    EXPECT_EQ(w.raw[0][4], 0x00);
    EXPECT_EQ(w.raw[0][5], 0x0F);
    EXPECT_EQ(w.raw[0][8], 0x01);
    // The effect registers of the panel (Attribute, Lock, Copy/Merge, Move,
    // Swap, Delete, Rename); Status is an empty node.
    EXPECT_EQ(cd_value(row_at("Effect@Effect"), CD_AID), 0x1000);
    EXPECT_EQ(row_at("Effect@Effect")->child, EffectV02_tbl);
    EXPECT_EQ(rows_of(EffectV02_tbl), 7);
    EXPECT_EQ(row_at("Effect@Status")->child, nullptr);
}

} // namespace
