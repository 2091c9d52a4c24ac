// The M/E bank subtree: its rows, the crosspoint assignment of the buses,
// and real menu paths walked from the root to their rows with the bytes
// each verb produces.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "tests/varnix/support/swr_kit.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_me.h"

using namespace swr_kit;

namespace {

// Tests in this fixture set TallyMode and write to the mirror without putting either back, so each
// of them relies on reset_state running first.
class MeBank : public ::testing::Test {
protected:
    void SetUp() override { reset_state(); }
};

// Expected fields of one M/E row. A null child here means that the child pointer is not compared
// at all, not that it must be null; descend is compared with descflags.
struct RowCase {
    const char *name;
    uint32_t commondata;
    uint16_t cmd1, cmd2;
    const CmdString_t *child;
    uint16_t descend;
};

// Rows are compared by position, so the order counts. Key n and DSK n share commondata, both
// command numbers and the child table, and differ in descflags, 6 against 0. The low half of their
// commondata counts from 0, so Key3 and DSK3 both carry 0x00030002.
const RowCase kMe1Rows[] = {
    {"Status", 0, 0x04, 0x0F, ME1V00_tbl, 6},   {"Key1", 0x00030000, 0x04, 0x03, ME1V01_tbl, 6},
    {"Key2", 0x00030001, 0x04, 0x03, ME1V01_tbl, 6}, {"Key3", 0x00030002, 0x04, 0x03, ME1V01_tbl, 6},
    {"Key4", 0x00030003, 0x04, 0x03, ME1V01_tbl, 6}, {"DSK1", 0x00030000, 0x04, 0x03, ME1V01_tbl, 0},
    {"DSK2", 0x00030001, 0x04, 0x03, ME1V01_tbl, 0}, {"DSK3", 0x00030002, 0x04, 0x03, ME1V01_tbl, 0},
    {"DSK4", 0x00030003, 0x04, 0x03, ME1V01_tbl, 0}, {"Wipe", 0, 0x04, 0x05, nullptr, 6},
    {"VQE Wipe", 0x00030004, 0x04, 0x07, nullptr, 6}, {"Misc", 0, 0x04, 0x0F, nullptr, 6},
};

TEST_F(MeBank, Me1TableRows)
{
    size_t i = 0;
    for (const CmdString_t *r = ME1_tbl; r->name != nullptr; r++, i++) {
        // Stops before kMe1Rows is indexed past its end when ME1_tbl holds more rows than
        // expected. The count after the loop catches a table that is too short.
        ASSERT_LT(i, std::size(kMe1Rows));
        const RowCase &c = kMe1Rows[i];
        EXPECT_STREQ(r->name, c.name);
        EXPECT_EQ(r->commondata, c.commondata) << c.name;
        EXPECT_EQ(r->cmd1, c.cmd1) << c.name;
        EXPECT_EQ(r->cmd2, c.cmd2) << c.name;
        EXPECT_EQ(r->encfunc, ktr_enc_defaultrecall) << c.name;
        EXPECT_EQ(r->decfunc, nullptr) << c.name;
        EXPECT_EQ(r->descflags, c.descend) << c.name;
        if (c.child != nullptr) {
            EXPECT_EQ(r->child, c.child) << c.name;
        }
    }
    EXPECT_EQ(i, std::size(kMe1Rows));
}

// The position in this list is the bus number, which the row must carry as cmd1. The order does
// not follow the key numbers: K2F and K2S stand at 13 and 14, after K4S at 12.
const char *const kBuses[] = {"A-BUS", "B-BUS", "UTIL2", "VQE_RETURN_V", "RETURN_K", "VQE_EXT", "RESERVED1", "K1F",
                              "K1S",   "K3F",   "K3S",   "K4F",          "K4S",      "K2F",     "K2S",       "UTIL1"};

TEST_F(MeBank, StatusRowsAndTheSixteenBuses)
{
    ASSERT_STREQ(ME1V00_tbl[0].name, "Xpt Assign");
    EXPECT_EQ(ME1V00_tbl[0].child, ME1V00H01_tbl);
    EXPECT_EQ(ME1V00_tbl[0].descflags, 6);
    EXPECT_EQ(ME1V00_tbl[1].name, nullptr);
    for (int bus = 0; bus < 16; bus++) {
        const CmdString_t &r = ME1V00H01_tbl[bus];
        EXPECT_STREQ(r.name, kBuses[bus]);
        EXPECT_EQ(r.cmd1, bus) << kBuses[bus];
        EXPECT_EQ(r.cmd2, 0) << kBuses[bus];
        EXPECT_EQ(r.encfunc, ktr_enc_xpt_assign_short);
        EXPECT_EQ(r.decfunc, ktr_dec_xpt_assign_short);
        EXPECT_EQ(r.readflags, 6) << kBuses[bus];
    }
    // The null name ends the list, so a seventeenth bus would fail here although the loop stops at
    // 15.
    EXPECT_EQ(ME1V00H01_tbl[16].name, nullptr);
}

TEST_F(MeBank, KeySubtreeBranches)
{
    const char *const names[] = {"Type", "Edge", "Main Mask", "Sub Mask", "Processed Key", "Transition",
                                 "Video Process"};
    for (int i = 0; i < 7; i++) {
        EXPECT_STREQ(ME1V01_tbl[i].name, names[i]);
        // Unlike the rows of ME1_tbl, which carry ktr_enc_defaultrecall, these branches have no
        // encoder of their own.
        EXPECT_EQ(ME1V01_tbl[i].encfunc, nullptr);
        EXPECT_EQ(ME1V01_tbl[i].descflags, 6);
        // Only the seventh row, Video Process, carries common data. The u suffix keeps the
        // comparison with the uint32_t field unsigned.
        EXPECT_EQ(ME1V01_tbl[i].commondata, i == 6 ? 0x00070007u : 0u) << names[i];
    }
    EXPECT_EQ(ME1V01_tbl[7].name, nullptr);
}

struct XptTextCase {
    const char *text;
    uint16_t value;
};

// The leading number fills the low bits and a KeySrc ending sets 0x8000, so "5,KeySrc" gives
// 0x8005. The comma is optional, but the ending must match in case and stand last: "12,keysrc" and
// "1,KeySrc " with its trailing space keep only the number. Text without a leading number gives 0,
// even when it is just "KeySrc".
const XptTextCase kXptTexts[] = {
    {"5", 0x0005},         {"5,KeySrc", 0x8005}, {"12,KeySrc", 0x800C}, {"12", 0x000C},
    {"", 0x0000},          {"abc", 0x0000},      {"KeySrc", 0x0000},    {"7KeySrc", 0x8007},
    {"300", 0x012C},       {"12,keysrc", 0x000C}, {"1,KeySrc ", 0x0001},
};

TEST_F(MeBank, CrosspointValueOfText)
{
    for (const XptTextCase &c : kXptTexts)
        EXPECT_EQ(ktr_xpt_value_of_text(c.text), c.value) << "[" << c.text << "]";
}

struct XptCase {
    const char *what;
    // Index into ME1V00H01_tbl and, as the rows are numbered in order, also the command number
    // expected in the frame.
    int bus;
    uint8_t ea;
    int cmdid;
    const char *value;
    int result;
    // These are the frames found after encoding, even when result is -1: a refused verb still
    // leaves its read frame in the list.
    std::vector<std::string> messages;
};

// A frame is host, 03, a count of the bytes that follow, ea, cmd1 and the value. Putting 5 on bus
// 9 with ea 2 gives 01 03 04 02 89 00 05: the count 4 covers 02 89 00 05, and 89 is 09 with the
// write bit 0x80. Reading verbs leave out that bit and the value, so the count drops to 2.
const XptCase kXpt[] = {
    {"put K3F#5 on M/E-2", 9, 2, CMDID_PUT, "5", 0, {"01 03 04 02 89 00 05"}},
    {"put K3F#5,KeySrc", 9, 2, CMDID_PUT, "5,KeySrc", 0, {"01 03 04 02 89 80 05"}},
    {"set A-BUS of PGM/PST", 0, 0, CMDID_SET, "128", 0, {"01 03 04 00 80 00 80"}},
    {"get UTIL1 of M/E-3 SUB", 15, 7, CMDID_GET, "", 0, {"01 03 02 07 0F"}},
    {"add", 1, 1, CMDID_ADD, "", 0, {"01 03 02 01 01"}},
    {"remove", 1, 1, CMDID_REMOVE, "", 0, {"01 03 02 01 01"}},
    {"read", 1, 1, CMDID_READ, "", 0, {"01 03 02 01 01"}},
    {"initread", 1, 0x71, CMDID_INITREAD, "", 0, {"01 03 02 71 01"}},
    {"assign refused", 1, 1, CMDID_ASSIGN, "", -1, {"01 03 02 01 01"}},
    {"default refused", 1, 1, CMDID_DEFAULT, "", -1, {"01 03 02 01 01"}},
    {"first subscriber", 1, 1, CMDID_FIRSTREF, "", -1, {"01 03 02 01 01"}},
    {"last subscriber", 1, 1, CMDID_LASTREF, "", -1, {"01 03 02 01 01"}},
};

TEST_F(MeBank, CrosspointAssignmentMessages)
{
    for (const XptCase &c : kXpt) {
        ClientCmdData_t r = make_record(&ME1V00H01_tbl[c.bus], c.cmdid, c.value, c.ea);
        Encoded e = encode(r);
        EXPECT_EQ(e.result, c.result) << c.what;
        std::vector<std::string> got;
        for (const Bytes &m : e.messages)
            got.push_back(hex(m));
        EXPECT_EQ(got, c.messages) << c.what;
    }
}

TEST_F(MeBank, CrosspointHostOnlyFromTheFanOut)
{
    // With the keep-host flag nothing chooses a switcher: the host stays 0.
    ClientCmdData_t r = make_record(&ME1V00H01_tbl[9], CMDID_PUT, "5", 2);
    r.sendhostinfo = 0x1000;
    Encoded e = encode(r);
    ASSERT_EQ(e.messages.size(), 1u);
    EXPECT_EQ(hex(e.messages[0]), "00 03 04 02 89 00 05");
    // With this flag hostinfo picks the switchers: 0x30 yields a frame for host 01 and then one
    // for host 02, equal but for the first byte.
    r.sendhostinfo = 0x8000;
    r.hostinfo = 0x30;
    e = encode(r);
    ASSERT_EQ(e.messages.size(), 2u);
    EXPECT_EQ(hex(e.messages[0]), "01 03 04 02 89 00 05");
    EXPECT_EQ(hex(e.messages[1]), "02 03 04 02 89 00 05");
}

struct XptReadCase {
    uint8_t hi, lo;
    const char *text;
};

// Bit 15 becomes the KeySrc ending and the low 14 bits the number. Bit 14 is dropped: 0x4001 reads
// as "1", and both 0xFFFF and 0x7FFF show 16383.
const XptReadCase kXptReads[] = {
    {0x80, 0x05, "5,KeySrc"}, {0x00, 0x05, "5"},      {0x00, 0x0C, "12"}, {0x80, 0x0C, "12,KeySrc"},
    {0xFF, 0xFF, "16383,KeySrc"}, {0x7F, 0xFF, "16383"}, {0x40, 0x01, "1"},
};

TEST_F(MeBank, CrosspointReadsBack)
{
    ClientCmdData_t r = make_record(&ME1V00H01_tbl[9], CMDID_ADD, "", 2);
    Encoded e = encode(r);
    ASSERT_EQ(hex(e.messages[0]), "01 03 02 02 09");
    Subscription s;
    subscribe(s, e.messages[0], r);
    // Starts at a value the checks never expect, so a result that was not written cannot pass as
    // 0.
    int result = -2;
    // Nothing has been written for this bus yet. That is no error: the text is empty and the
    // result is 0.
    EXPECT_EQ(decode_with(ktr_dec_xpt_assign_short, s, &result), "");
    EXPECT_EQ(result, 0);
    for (const XptReadCase &c : kXptReads) {
        // The mirror is fed with the plain cmd1 0x09, without the write bit, and with the same
        // host and ea as the subscribed frame.
        ASSERT_GE(mirror_write({1, 3, 4, 2, 0x09, c.hi, c.lo}), 0);
        EXPECT_EQ(decode_with(ktr_dec_xpt_assign_short, s, &result), c.text);
        EXPECT_EQ(result, 0);
    }
    // Once the value is marked as sent the decoder returns empty text, although the mirror still
    // holds it, as the tally read below shows.
    mirror_sent(e.messages[0]);
    EXPECT_EQ(decode_with(ktr_dec_xpt_assign_short, s), "");
    // Tally mode reports a value that has not changed. The last write was 40 01, hence "1".
    TallyMode = 1;
    EXPECT_EQ(decode_with(ktr_dec_xpt_assign_short, s), "1");
}

// Real menu paths walked from the root: the verb, the path as a client
// writes it, and the messages the leaf builds (one switcher).
struct PathCase {
    int cmdid;
    const char *path;
    // -1 means that the path led to a row but the verb was refused there; a path that leads
    // nowhere gives -2 and is tested separately.
    int result;
    std::vector<std::string> messages;
};

// CMDID_DEFAULT on a bank sends a mask with bit ea set: M/E-2 has ea 2 and gives 04, M/E-1 SUB has
// ea 5 and gives 20, and the BOTH banks give 00. One level down the frame carries the row's cmd2,
// then ea plus 1, then an item number. Key1 to Key4 give 12 to 15, so M/E-2@Key3 ends in 03 03 14,
// while Status, Wipe, VQE Wipe and Misc give 1A. P/P is refused as a bank default although PGM/PST
// is accepted, yet the rows below P/P work.
const PathCase kPaths[] = {
    {CMDID_PUT, "M/E-2@Status@Xpt Assign@K3F#5", 0, {"01 03 04 02 89 00 05"}},
    {CMDID_PUT, "M/E-2@Status@Xpt Assign@K3F#5,KeySrc", 0, {"01 03 04 02 89 80 05"}},
    {CMDID_SET, "PGM/PST@Status@Xpt Assign@A-BUS#12", 0, {"01 03 04 00 80 00 0C"}},
    {CMDID_PUT, "P/P@Status@Xpt Assign@B-BUS#3", 0, {"01 03 04 00 81 00 03"}},
    {CMDID_PUT, "M/E-1 SUB@Status@Xpt Assign@UTIL2#7", 0, {"01 03 04 05 82 00 07"}},
    {CMDID_PUT, "M/E-3 BOTH@Status@Xpt Assign@UTIL1#1", 0, {"01 03 04 73 8F 00 01"}},
    {CMDID_PUT, "P/P SUB@Status@Xpt Assign@K2S#2", 0, {"01 03 04 04 8E 00 02"}},
    {CMDID_PUT, "PGM/PST BOTH@Status@Xpt Assign@K4F#4", 0, {"01 03 04 70 8B 00 04"}},
    {CMDID_GET, "M/E-1@Status@Xpt Assign@VQE_RETURN_V", 0, {"01 03 02 01 03"}},
    {CMDID_GET, "M/E-1@Status@Xpt Assign@VQE_RETURN_V#", 0, {"01 03 02 01 03"}},
    {CMDID_ADD, "M/E-2 SUB@Status@Xpt Assign@RETURN_K", 0, {"01 03 02 06 04"}},
    {CMDID_READ, "M/E-3 SUB@Status@Xpt Assign@VQE_EXT", 0, {"01 03 02 07 05"}},
    {CMDID_READ, "PGM/PST SUB@Status@Xpt Assign@RESERVED1", 0, {"01 03 02 04 06"}},
    {CMDID_ADD, "M/E-1 BOTH@Status@Xpt Assign@K1F", 0, {"01 03 02 71 07"}},
    {CMDID_ADD, "M/E-2 BOTH@Status@Xpt Assign@K1S", 0, {"01 03 02 72 08"}},
    {CMDID_GET, "M/E-3@Status@Xpt Assign@K3S", 0, {"01 03 02 03 0A"}},
    {CMDID_GET, "M/E-3@Status@Xpt Assign@K4S", 0, {"01 03 02 03 0C"}},
    {CMDID_GET, "M/E-3@Status@Xpt Assign@K2F", 0, {"01 03 02 03 0D"}},
    {CMDID_PUT, "48@M/E-2@Status@Xpt Assign@K3F#5", 0, {"01 03 04 02 89 00 05", "02 03 04 02 89 00 05"}},
    {CMDID_PUT, "32@M/E-2@Status@Xpt Assign@K3F#5", 0, {"02 03 04 02 89 00 05"}},
    {CMDID_PUT, "16@M/E-2@Status@Xpt Assign@K3F#5", 0, {"01 03 04 02 89 00 05"}},
    {CMDID_ASSIGN, "Knob1#M/E-2@Status@Xpt Assign@K3F", -1, {}},
    {CMDID_DEFAULT, "M/E-2@Status@Xpt Assign@K3F", -1, {}},
    {CMDID_DEFAULT, "M/E-1", 0, {"01 03 04 20 84 20 02"}},
    {CMDID_DEFAULT, "M/E-2", 0, {"01 03 04 20 84 20 04"}},
    {CMDID_DEFAULT, "M/E-3", 0, {"01 03 04 20 84 20 08"}},
    {CMDID_DEFAULT, "PGM/PST", 0, {"01 03 04 20 84 20 01"}},
    {CMDID_DEFAULT, "PGM/PST SUB", 0, {"01 03 04 20 84 20 10"}},
    {CMDID_DEFAULT, "M/E-1 SUB", 0, {"01 03 04 20 84 20 20"}},
    {CMDID_DEFAULT, "M/E-2 SUB", 0, {"01 03 04 20 84 20 40"}},
    {CMDID_DEFAULT, "M/E-3 SUB", 0, {"01 03 04 20 84 20 80"}},
    {CMDID_DEFAULT, "M/E-1 BOTH", 0, {"01 03 04 20 84 20 00"}},
    {CMDID_DEFAULT, "PGM/PST BOTH", 0, {"01 03 04 20 84 20 00"}},
    {CMDID_DEFAULT, "P/P", -1, {}},
    {CMDID_DEFAULT, "P/P SUB", -1, {}},
    {CMDID_DEFAULT, "P/P BOTH", -1, {}},
    {CMDID_DEFAULT, "48@M/E-3", 0, {"01 03 04 20 84 20 08", "02 03 04 20 84 20 08"}},
    {CMDID_DEFAULT, "M/E-2@Key3", 0, {"01 03 05 20 84 03 03 14"}},
    {CMDID_DEFAULT, "M/E-2@DSK3", 0, {"01 03 05 20 84 03 03 14"}},
    {CMDID_DEFAULT, "PGM/PST@Key2", 0, {"01 03 05 20 84 03 01 13"}},
    {CMDID_DEFAULT, "PGM/PST@DSK2", 0, {"01 03 05 20 84 03 01 13"}},
    {CMDID_DEFAULT, "M/E-1@Key1", 0, {"01 03 05 20 84 03 02 12"}},
    {CMDID_DEFAULT, "M/E-1@Key4", 0, {"01 03 05 20 84 03 02 15"}},
    {CMDID_DEFAULT, "M/E-3@Status", 0, {"01 03 05 20 84 0F 04 1A"}},
    {CMDID_DEFAULT, "M/E-3@Misc", 0, {"01 03 05 20 84 0F 04 1A"}},
    {CMDID_DEFAULT, "M/E-1 SUB@Wipe", 0, {"01 03 05 20 84 05 06 1A"}},
    {CMDID_DEFAULT, "P/P@VQE Wipe", 0, {"01 03 05 20 84 07 01 1A"}},
    {CMDID_GET, "M/E-1@Key1", -1, {}},
    {CMDID_PUT, "M/E-1@Status#1", -1, {}},
};

// Walks the path as the daemon does and encodes the leaf; -2 when the
// path does not lead to a row.
Encoded walk_and_encode(int cmdid, const char *path)
{
    // Static, so it still holds the previous walk; without the memset old fields would leak into
    // the next path.
    static ClientCmdData_t record;
    memset(&record, 0, sizeof record);
    char text[CMD_WORK_SIZE];
    // The walk gets a writable copy because path may point to a literal. A path longer than the
    // buffer is cut, not overrun.
    snprintf(text, sizeof text, "%s", path);
    // No list has been built yet, so this early return has nothing to free.
    if (analyze_client_arg(cmdid, &record, text) != 0)
        return {-2, {}, 0};
    record.cmdid = cmdid;
    CmdData *list = nullptr;
    Encoded e{create_command(&record, &list), {}, 0};
    for (CmdData *n = list; n != nullptr; n = n->next) {
        // Nodes of length 0 are counted too, but give no message.
        e.nodes++;
        if (n->length > 0)
            e.messages.emplace_back(n->data, n->data + n->length);
    }
    if (e.result < 0)
        e.messages.clear(); // the walker sends nothing
    // The messages are copies of the node data, so the list can be freed now, after a refusal as
    // well.
    cmddata_free(&list);
    return e;
}

TEST_F(MeBank, RealPathsToTheirBytes)
{
    for (const PathCase &c : kPaths) {
        Encoded e = walk_and_encode(c.cmdid, c.path);
        EXPECT_EQ(e.result, c.result) << c.path;
        std::vector<std::string> got;
        for (const Bytes &m : e.messages)
            got.push_back(hex(m));
        EXPECT_EQ(got, c.messages) << c.path;
    }
}

TEST_F(MeBank, PathsThatDoNotExist)
{
    // Each path breaks one name: an unknown bank, an unknown bus, a shortened "Xpt", a lower-case
    // bank and a fifth key. Names must therefore match in full and in case.
    for (const char *path : {"M/E-4@Status@Xpt Assign@K3F#5", "M/E-1@Status@Xpt Assign@K5F#5",
                             "M/E-1@Status@Xpt@K3F#5", "m/e-1@Status@Xpt Assign@K3F#5", "M/E-1@Key5#1"})
        EXPECT_EQ(walk_and_encode(CMDID_PUT, path).result, -2) << path;
}

TEST_F(MeBank, KeyAndDownstreamKeyAddressTheSameItems)
{
    for (int key = 1; key <= 4; key++) {
        std::string k = "PGM/PST@Key" + std::to_string(key);
        std::string d = "PGM/PST@DSK" + std::to_string(key);
        Encoded ek = walk_and_encode(CMDID_DEFAULT, k.c_str());
        Encoded ed = walk_and_encode(CMDID_DEFAULT, d.c_str());
        EXPECT_EQ(ek.messages, ed.messages) << key;
        // Two paths that lead nowhere would both have empty message lists and compare equal; this
        // check rules that out.
        EXPECT_EQ(ek.result, 0);
    }
}

} // namespace
