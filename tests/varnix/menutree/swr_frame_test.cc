// The switcher command frame: key offsets, headers, unit prefixes and the
// fan-out, the default wraps and the default recall of the bank branches.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "tests/varnix/support/swr_kit.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_me.h"
#include "varnix/menutree/switcher/me/me_tables.h"
#include "varnix/menutree/swr_std.h"
#include "varnix/core/initinfo.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"

using namespace swr_kit;

namespace {

// The row of a table by its name (the table must hold it).
const CmdString_t &row_named(const CmdString_t *table, const char *name)
{
    // The table has no count; a row with a null name ends it, so a table passed here must have
    // that end row.
    for (const CmdString_t *r = table; r->name != nullptr; r++)
        if (strcmp(r->name, name) == 0)
            return *r;
    // Static because the function returns a reference: the fallback row has to outlive the call.
    // Its null name and null handlers make it an end row rather than a usable item.
    static const CmdString_t none = {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0};
    ADD_FAILURE() << "no row " << name;
    return none;
}

// The Key Invert leaf of a key's Type table (one byte, on/off).
const CmdString_t &kKeyInvert = row_named(ME1V01H01_tbl, "Key Invert");

// Each test starts from reset_state, since the panel mode, function list and switcher mirrors that
// the tests write are shared state and would otherwise carry over into the next test.
class Frame : public ::testing::Test {
protected:
    void SetUp() override { reset_state(); }
};

// cmd1 is the code of key 0 and keyid counts from 0, so Key3 is 2. out is what cmd1 must hold
// after the call; with result -1 it equals the input.
struct KeyOffsetCase {
    uint8_t cmd1, keyid, out;
    int result;
};

// The step per key depends on the code: 4 for 0x60 and 0x62, 1 for 0x50, 8 for 0x30, 0x31 and
// 0x35. For example 0x35 with key 3 gives 0x35 + 3 * 8 = 0x4D. Codes that already carry an offset,
// such as 0x51 and 0x64, are refused, so an offset cannot be added twice.
const KeyOffsetCase kKeyOffsets[] = {
    {0x62, 0, 0x62, 0},  {0x62, 1, 0x66, 0},  {0x62, 2, 0x6A, 0},  {0x62, 3, 0x6E, 0},
    {0x60, 1, 0x64, 0},  {0x60, 3, 0x6C, 0},  {0x50, 0, 0x50, 0},  {0x50, 3, 0x53, 0},
    {0x31, 0, 0x31, 0},  {0x31, 1, 0x39, 0},  {0x31, 2, 0x41, 0},  {0x31, 3, 0x49, 0},
    {0x30, 1, 0x38, 0},  {0x35, 3, 0x4D, 0},  {0x36, 1, 0x36, -1}, {0x04, 2, 0x04, -1},
    {0x51, 1, 0x51, -1}, {0x64, 1, 0x64, -1}, {0x11, 4, 0x11, -1},
};

TEST_F(Frame, KeyOffsets)
{
    for (const KeyOffsetCase &c : kKeyOffsets) {
        // ktr_extract_keyid rewrites the code in place, so it works on a copy and the table's
        // value stays available for the failure text.
        uint8_t cmd1 = c.cmd1;
        EXPECT_EQ(ktr_extract_keyid(&cmd1, c.keyid), c.result) << std::hex << int(c.cmd1);
        EXPECT_EQ(cmd1, c.out) << std::hex << int(c.cmd1) << " key " << int(c.keyid);
    }
}

struct KeyIdCase {
    uint8_t cmd1;
    int keyid;
};

// This is the reverse of the key offset, for the 0x50, 0x60 and 0x62 groups only. The write bit
// 0x80 is ignored: 0xE6 is 0x66 with that bit, and 0x66 - 0x62 = 4 is one step of 4, so key 1.
// Codes between the groups (0x54, 0x61) and the 0x30 group give -1.
const KeyIdCase kKeyIds[] = {
    {0x50, 0}, {0xD3, 3}, {0x52, 2}, {0x60, 0}, {0x64, 1}, {0xE8, 2}, {0x6C, 3}, {0x62, 0},
    {0xE6, 1}, {0x6A, 2}, {0x6E, 3}, {0x54, -1}, {0x61, -1}, {0x30, -1}, {0x70, -1},
};

TEST_F(Frame, KeyIdOfAMessage)
{
    for (const KeyIdCase &c : kKeyIds) {
        // The message is passed without its host byte: type 3, length 3, region 1, then cmd1 at
        // index 3. A caller holding a whole frame has to pass the address of its second byte.
        uint8_t msg[5] = {3, 3, 1, c.cmd1, 0x11};
        EXPECT_EQ(ktr_get_keyid(msg), c.keyid) << std::hex << int(c.cmd1);
    }
}

// One command record and the frames it must produce. A frame is host, 03, length, region, cmd1,
// cmd2 and value, where the length counts the bytes after itself. In "01 03 04 01 E2 11 01" the 4
// covers 01 E2 11 01, and E2 is 0x62 with the write bit 0x80; reads keep 62.
struct EncodeCase {
    const char *what;
    int cmdid;
    const char *value;
    // The region byte goes out unchanged, while the key is folded into cmd1: key 3 turns 0x62 into
    // 0x6E, sent as EE in a write.
    uint8_t ea, keyid;
    // hostinfo is the number of the unit prefix: 0x10 selects switcher 1, 0x20 switcher 2, and
    // 0x30 (48@) both. The sendhostinfo flags say how the host is chosen: 0x8000 accompanies a
    // prefix, 0x1000 keeps the host, and 0x2000 sends to the setup target.
    uint16_t hostinfo, sendhostinfo;
    int result;
    // Also filled for refused commands: with result -1 the list still holds the header in its read
    // form, with 62 instead of E2 and no value. A caller must therefore check the result before it
    // sends anything from the list.
    std::vector<std::string> messages;
};

// One switcher (not dual operation): every message goes to host 1 unless a
// unit prefix names another switcher.
const EncodeCase kKeyInvertCases[] = {
    {"set On", CMDID_SET, "On", 1, 0, 0, 0, 0, {"01 03 04 01 E2 11 01"}},
    {"put true", CMDID_PUT, "true", 1, 0, 0, 0, 0, {"01 03 04 01 E2 11 01"}},
    {"put ON", CMDID_PUT, "ON", 1, 0, 0, 0, 0, {"01 03 04 01 E2 11 01"}},
    {"put Off", CMDID_PUT, "Off", 1, 0, 0, 0, 0, {"01 03 04 01 E2 11 00"}},
    {"Key2 set On", CMDID_SET, "On", 1, 1, 0, 0, 0, {"01 03 04 01 E6 11 01"}},
    {"Key4 of PGM/PST", CMDID_SET, "On", 0, 3, 0, 0, 0, {"01 03 04 00 EE 11 01"}},
    {"M/E-1 SUB", CMDID_SET, "On", 5, 0, 0, 0, 0, {"01 03 04 05 E2 11 01"}},
    {"M/E-3 BOTH has no value table", CMDID_SET, "On", 0x73, 0, 0, 0, -1, {"01 03 03 73 62 11"}},
    {"M/E-3 BOTH get", CMDID_GET, "", 0x73, 0, 0, 0, 0, {"01 03 03 73 62 11"}},
    {"get", CMDID_GET, "", 1, 0, 0, 0, 0, {"01 03 03 01 62 11"}},
    {"add", CMDID_ADD, "", 1, 0, 0, 0, 0, {"01 03 03 01 62 11"}},
    {"read", CMDID_READ, "", 1, 0, 0, 0, 0, {"01 03 03 01 62 11"}},
    {"remove", CMDID_REMOVE, "", 1, 0, 0, 0, 0, {"01 03 03 01 62 11"}},
    {"initread", CMDID_INITREAD, "", 1, 0, 0, 0, 0, {"01 03 03 01 62 11"}},
    {"assign", CMDID_ASSIGN, "", 1, 0, 0, 0, 0, {"01 03 03 01 E2 11"}},
    {"default", CMDID_DEFAULT, "", 1, 0, 0, 0, 0, {"01 03 07 20 85 01 03 01 E2 11"}},
    {"default of Key3 of M/E-2", CMDID_DEFAULT, "", 2, 2, 0, 0, 0, {"01 03 07 20 85 01 03 02 EA 11"}},
    {"48@ put", CMDID_PUT, "On", 1, 0, 0x30, 0x8000, 0, {"01 03 04 01 E2 11 01", "02 03 04 01 E2 11 01"}},
    {"16@ put", CMDID_PUT, "On", 1, 0, 0x10, 0x8000, 0, {"01 03 04 01 E2 11 01"}},
    {"32@ put", CMDID_PUT, "On", 1, 0, 0x20, 0x8000, 0, {"02 03 04 01 E2 11 01"}},
    {"32@ get", CMDID_GET, "", 1, 0, 0x20, 0x8000, 0, {"02 03 03 01 62 11"}},
    {"48@ default", CMDID_DEFAULT, "", 1, 0, 0x30, 0x8000, 0,
     {"01 03 07 20 85 01 03 01 E2 11", "02 03 07 20 85 01 03 01 E2 11"}},
    {"5@ keeps the host", CMDID_PUT, "On", 1, 0, 5, 0x8000, 0, {"01 03 04 01 E2 11 01"}},
    {"keep-host flag", CMDID_PUT, "On", 1, 0, 0, 0x1000, 0, {"01 03 04 01 E2 11 01"}},
    {"unknown value", CMDID_PUT, "maybe", 1, 0, 0, 0, -1, {"01 03 03 01 62 11"}},
    {"empty value", CMDID_SET, "", 1, 0, 0, 0, -1, {"01 03 03 01 62 11"}},
    {"unknown verb", CMDID_UNKNOWN, "", 1, 0, 0, 0, -1, {"01 03 03 01 62 11"}},
    {"first subscriber", CMDID_FIRSTREF, "", 1, 0, 0, 0, -1, {"01 03 03 01 62 11"}},
    {"last subscriber", CMDID_LASTREF, "", 1, 0, 0, 0, -1, {"01 03 03 01 62 11"}},
    {"raw", CMDID_RAW, "", 1, 0, 0, 0, -1, {"01 03 03 01 62 11"}},
};

// The default rows show the wrap: the item's write header, length 3, is placed behind 20 85 01 and
// its own length byte, which makes the outer length 7. The region and key offset stay inside the
// wrapped part, so Key3 of M/E-2 ends in 02 EA 11.
TEST_F(Frame, KeyInvertOnOneSwitcher)
{
    for (const EncodeCase &c : kKeyInvertCases) {
        ClientCmdData_t r = make_record(&kKeyInvert, c.cmdid, c.value, c.ea, c.keyid);
        r.hostinfo = c.hostinfo;
        r.sendhostinfo = c.sendhostinfo;
        Encoded e = encode(r);
        EXPECT_EQ(e.result, c.result) << c.what;
        std::vector<std::string> got;
        for (const Bytes &m : e.messages)
            got.push_back(hex(m));
        // Compares the whole list, so the order counts as well: with 48@ the frame for switcher 1
        // comes before the one for switcher 2.
        EXPECT_EQ(got, c.messages) << c.what;
    }
}

// The branch rows of a bank and the bank rows themselves (default recall).
const CmdString_t kBranch03 = {"Key", 0, 0x04, 0x03, nullptr, ktr_enc_defaultrecall, nullptr, -1, 0, 0, 0};
const CmdString_t kBranch05 = {"Wipe", 0, 0x04, 0x05, nullptr, ktr_enc_defaultrecall, nullptr, -1, 0, 0, 0};
const CmdString_t kBranch07 = {"VQE Wipe", 0, 0x04, 0x07, nullptr, ktr_enc_defaultrecall, nullptr, -1, 0, 0, 0};
const CmdString_t kBranch09 = {"Color Bkgd", 0, 0x04, 0x09, nullptr, ktr_enc_defaultrecall, nullptr, -1, 0, 0, 0};
const CmdString_t kBranch0D = {"CCR", 0, 0x04, 0x0D, nullptr, ktr_enc_defaultrecall, nullptr, -1, 0, 0, 0};
const CmdString_t kBranch0F = {"Status", 0, 0x04, 0x0F, nullptr, ktr_enc_defaultrecall, nullptr, -1, 0, 0, 0};
// For a bank the region becomes a bit instead of a number: region 3 gives 1 << 3 = 08 and region 5
// gives 20. A BOTH region such as 0x72 has no bit, and the command still succeeds with a mask of
// 00.
const CmdString_t kBank = {"M/E", 0, 0x04, 0x20, nullptr, ktr_enc_defaultrecall, nullptr, -1, 0, 0, 0};
// A branch code the recall encoder does not handle. It is refused after the header has been built,
// so "01 03 03 20 84 11" remains in the list.
const CmdString_t kBranch11 = {"Other", 0, 0x04, 0x11, nullptr, ktr_enc_defaultrecall, nullptr, -1, 0, 0, 0};

struct RecallCase {
    const char *what;
    const CmdString_t *row;
    int cmdid;
    uint8_t ea, keyid;
    int result;
    std::vector<std::string> messages;
};

// Most branches send region + 1, so M/E-2 is 03 and PGM/PST is 01. The Key branch adds the key to
// 0x12: Key3 gives 0x12 + 2 = 14. The other region branches end in 1A whatever the key, as the VQE
// Wipe row with key 4 shows. Color Bkgd and CCR use a fixed 05 and pick the last byte by region,
// refusing regions outside their set. Verbs other than default fail before a header is built,
// hence the empty lists.
const RecallCase kRecalls[] = {
    {"default M/E-3", &kBank, CMDID_DEFAULT, 3, 0, 0, {"01 03 04 20 84 20 08"}},
    {"default PGM/PST", &kBank, CMDID_DEFAULT, 0, 0, 0, {"01 03 04 20 84 20 01"}},
    {"default M/E-1 SUB", &kBank, CMDID_DEFAULT, 5, 0, 0, {"01 03 04 20 84 20 20"}},
    {"default M/E-2 BOTH has no bit", &kBank, CMDID_DEFAULT, 0x72, 0, 0, {"01 03 04 20 84 20 00"}},
    {"default M/E-2@Key3", &kBranch03, CMDID_DEFAULT, 2, 2, 0, {"01 03 05 20 84 03 03 14"}},
    {"default PGM/PST@DSK1", &kBranch03, CMDID_DEFAULT, 0, 0, 0, {"01 03 05 20 84 03 01 12"}},
    {"default M/E-1@Wipe", &kBranch05, CMDID_DEFAULT, 1, 0, 0, {"01 03 05 20 84 05 02 1A"}},
    {"default M/E-1@VQE Wipe", &kBranch07, CMDID_DEFAULT, 1, 4, 0, {"01 03 05 20 84 07 02 1A"}},
    {"default M/E-3@Status", &kBranch0F, CMDID_DEFAULT, 3, 0, 0, {"01 03 05 20 84 0F 04 1A"}},
    {"Color Bkgd of region 0", &kBranch09, CMDID_DEFAULT, 0, 0, 0, {"01 03 05 20 84 09 05 6A"}},
    {"Color Bkgd of region 4", &kBranch09, CMDID_DEFAULT, 4, 0, 0, {"01 03 05 20 84 09 05 6A"}},
    {"Color Bkgd of region 1", &kBranch09, CMDID_DEFAULT, 1, 0, 0, {"01 03 05 20 84 09 05 6B"}},
    {"Color Bkgd of region 5", &kBranch09, CMDID_DEFAULT, 5, 0, 0, {"01 03 05 20 84 09 05 6B"}},
    {"Color Bkgd of region 2", &kBranch09, CMDID_DEFAULT, 2, 0, -1, {"01 03 03 20 84 09"}},
    {"CCR 22", &kBranch0D, CMDID_DEFAULT, 22, 0, 0, {"01 03 05 20 84 0D 05 68"}},
    {"CCR 23", &kBranch0D, CMDID_DEFAULT, 23, 0, 0, {"01 03 05 20 84 0D 05 69"}},
    {"CCR 1", &kBranch0D, CMDID_DEFAULT, 1, 0, -1, {"01 03 03 20 84 0D"}},
    {"unknown branch", &kBranch11, CMDID_DEFAULT, 1, 0, -1, {"01 03 03 20 84 11"}},
    {"get M/E-1@Key1", &kBranch03, CMDID_GET, 1, 0, -1, {}},
    {"put M/E-1", &kBank, CMDID_PUT, 1, 0, -1, {}},
    {"add M/E-1", &kBank, CMDID_ADD, 1, 0, -1, {}},
};

TEST_F(Frame, DefaultRecallOfBanksAndBranches)
{
    for (const RecallCase &c : kRecalls) {
        ClientCmdData_t r = make_record(c.row, c.cmdid, "", c.ea, c.keyid);
        Encoded e = encode(r);
        EXPECT_EQ(e.result, c.result) << c.what;
        std::vector<std::string> got;
        for (const Bytes &m : e.messages)
            got.push_back(hex(m));
        EXPECT_EQ(got, c.messages) << c.what;
    }
}

// Result 0 with an empty list is a success that sends nothing. It differs from a refused verb on a
// branch row, which also builds no frame but returns -1.
TEST_F(Frame, NopBuildsNothing)
{
    const CmdString_t row = {"null", 0, 0, 0, nullptr, ktr_enc_nop, nullptr, -1, 0, 0, 0};
    for (int verb : {CMDID_PUT, CMDID_GET, CMDID_DEFAULT}) {
        ClientCmdData_t r = make_record(&row, verb, "x");
        Encoded e = encode(r);
        EXPECT_EQ(e.result, 0);
        EXPECT_EQ(e.nodes, 0);
    }
}

TEST_F(Frame, HeadersWithoutCmd2AndWithoutHost)
{
    // Region 2 and key 1, so both headers carry 0x62 + 4 = 66. Without cmd2 the length is 2, with
    // it 3.
    ClientCmdData_t r = make_record(&kKeyInvert, CMDID_GET, "", 2, 1);
    CmdData node = {};
    ASSERT_EQ(ktr_enc_pack_ktrheader_nocmd2(&r, &node), 0);
    EXPECT_EQ(hex(Bytes(node.data, node.data + node.length)), "01 03 02 02 66");
    CmdData node2 = {};
    // The no-host variant must leave byte 0 as it finds it; the marker 55 would be overwritten if
    // it wrote a host.
    node2.data[0] = 0x55;
    ASSERT_EQ(ktr_enc_pack_ktrheader_nohost(&r, &node2), 0);
    EXPECT_EQ(hex(Bytes(node2.data, node2.data + node2.length)), "55 03 03 02 66 11");
}

// A frame for host 80 becomes two adjacent frames, for 01 and then 02, and the second is inserted
// directly behind the first. The empty node in the middle is neither split nor dropped, so three
// nodes become 2 + 1 + 2 = 5, which is also the return value.
TEST_F(Frame, HostMapSplitsBothSwitcherMessages)
{
    uint8_t a[] = {0x80, 3, 3, 1, 0x62, 0x11};
    uint8_t b[] = {0x80, 3, 3, 2, 0x62, 0x11};
    CmdData *list = nullptr;
    cmddata_append(&list, a, sizeof a);
    cmddata_append(&list, nullptr, 0);
    cmddata_append(&list, b, sizeof b);
    ClientCmdData_t r = make_record(&kKeyInvert, CMDID_PUT);
    r.sendhostinfo = 0x8000;
    EXPECT_EQ(ktr_create_commands_hostmap(&r, list, 0x05), 5);
    std::vector<std::string> got;
    for (CmdData *n = list; n != nullptr; n = n->next)
        got.push_back(hex(Bytes(n->data, n->data + n->length)));
    EXPECT_EQ(got, (std::vector<std::string>{"01 03 03 01 62 11", "02 03 03 01 62 11", "", "01 03 03 02 62 11",
                                             "02 03 03 02 62 11"}));
    // ktr_get_cmddata_end moves the pointer it is given to the last node and returns the node
    // count. It works on a copy here because list is still needed to free the nodes.
    CmdData *end = list;
    EXPECT_EQ(ktr_get_cmddata_end(&end), 5);
    EXPECT_EQ(end->data[3], 2);
    EXPECT_EQ(end->data[0], 2);
    CmdData *none = nullptr;
    EXPECT_EQ(ktr_get_cmddata_end(&none), 0);
    cmddata_free(&list);
}

// The wrap adds four bytes to the length, as 3 becomes 7 in a wrapped default. 254 would become
// 258, which the one-byte length field cannot hold, so the node has to be refused with its length
// unchanged.
TEST_F(Frame, DefaultWrapRefusesAMessageThatDoesNotFit)
{
    CmdData node = {};
    node.data[0] = 1;
    node.data[1] = 3;
    node.data[2] = 254;
    node.length = 257;
    EXPECT_EQ(ktr_enc_wrap_default(&node), -1);
    EXPECT_EQ(node.length, 257);
}

// Dual operation: the panel in dual simultaneous mode or a dual-processor
// switcher; the connection record names the switchers of this panel.
struct DualCase {
    const char *what;
    uint8_t panel_mode; // System Operation Mode
    uint8_t fl_byte3;   // byte 3 of switcher 1's function list
    int dual;
    int single3g;
};

// Panel mode 3 or bit 0x04 of the function list byte gives dual-processor operation. 3G takes
// precedence: mode 4, or bit 0x80 in the byte, turns single3g on and dual off, even with mode 3
// set as in the 0x84 row.
const DualCase kModes[] = {
    {"single", 0, 0x00, 0, 0},
    {"single simultaneous", 1, 0x00, 0, 0},
    {"dual simultaneous", 2, 0x00, 0, 0},
    {"dual processor by the panel", 3, 0x00, 1, 0},
    {"dual processor by the switcher", 0, 0x04, 1, 0},
    {"3G switcher", 3, 0x84, 0, 1},
    {"3G by the panel", 4, 0x04, 0, 1},
};

TEST_F(Frame, OperatingModes)
{
    for (const DualCase &c : kModes) {
        reset_state();
        ASSERT_GE(set_panel_mode(c.panel_mode), 0) << c.what;
        ASSERT_GE(set_functionlist_byte3(1, c.fl_byte3), 0) << c.what;
        EXPECT_EQ(is_swr_dualprocmode(), c.dual) << c.what;
        EXPECT_EQ(is_swr_singleproc3g(), c.single3g) << c.what;
        EXPECT_EQ(is_pnl_dualsimulmode(), c.panel_mode == 2) << c.what;
        // Dual operation covers panel mode 2 and the dual-processor case. The 3G rows must give 0
        // here, so their messages are handled as for a single switcher.
        EXPECT_EQ(ktr_is_dual_operation(), c.panel_mode == 2 || c.dual) << c.what;
    }
}

TEST_F(Frame, VideoFormatAndAspectReads)
{
    // The values are put into switcher 2's mirror as if it had reported them: format 3 first, then
    // aspect 1 for format 3. Switcher 1's mirror stays unwritten, which is why its format reads as
    // 0 at the end.
    ASSERT_GE(mirror_write({2, 3, 6, 0x20, 0x10, 0x06, 3, 0, 0}), 0);
    ASSERT_GE(mirror_write({2, 3, 5, 0x20, 0x10, 0x07, 3, 1}), 0);
    EXPECT_EQ(ktr_read_videoformat(2), 3);
    EXPECT_EQ(ktr_read_aspect(2, 3), 1);
    EXPECT_EQ(ktr_read_videoformat(1), 0);
}

} // namespace

// Dual simultaneous operation with a connection record for this panel
// (panel 1: the daemon's own host id while the panel has not reported one
// and DebugMode is on).
class FrameDual : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_state();
        sysconf_clear();
        // Saved before the first ASSERT, because TearDown runs even when SetUp stops early and
        // would otherwise put back the wrong value into the shared InitInfo.
        saved_debug_ = InitInfo.DebugMode;
        InitInfo.DebugMode = 1;
        ASSERT_GE(set_panel_mode(2), 0);
        ASSERT_TRUE(is_pnl_dualsimulmode());
    }
    void TearDown() override
    {
        sysconf_clear();
        InitInfo.DebugMode = saved_debug_;
        reset_state();
    }
    // Fills the two switcher slots of panel 1's connection record. A 0 leaves a slot without a
    // switcher, but the record itself then exists, which is not the same as having no record.
    static void connect(unsigned swr1, unsigned swr2)
    {
        sys_dec_syscon_tally(1, 1, swr1);
        sys_dec_syscon_tally(1, 2, swr2);
    }
    int32_t saved_debug_ = 0;
};

// Both rows are setup items at region 0x20 but choose their host differently. With the keep flag,
// cmd1 0x10 stays on host 0, while 0x12 follows the setup target: 2 gives host 02 and 3 gives 80.
const CmdString_t kSimulFlag = {"SWR1", 0, 0x10, 0x09, nullptr, ktr_enc_byte_std, ktr_dec_byte_std, -1, 0, 0, 0};
const CmdString_t kMeConfig = {"ME Config", 0, 0x12, 0x0A, nullptr, ktr_enc_byte_std, ktr_dec_byte_std, -1, 0, 0, 0};

struct DualEncodeCase {
    const char *what;
    const CmdString_t *row;
    uint8_t ea;
    unsigned swr1, swr2;
    // Separates an absent record from one that names no switcher. With no record the frame falls
    // back to host 01; with an empty record it keeps the header's host 00.
    bool record;
    // The setup target: 1 or 2 names one switcher, 3 means both. Under the 0x2000 flag, 0 also
    // sends to both.
    int target;
    uint16_t hostinfo, sendhostinfo;
    const char *value;
    std::vector<std::string> messages;
};

// A prefix acts on the host already chosen. 5@ names neither switcher, so it left host 1 alone in
// single operation, but here the chosen host is 80 and the message is split in two.
const DualEncodeCase kDual[] = {
    {"both switchers: one message to both", &kKeyInvert, 1, 1, 2, true, 3, 0, 0, "On", {"80 03 04 01 E2 11 01"}},
    {"48@ splits", &kKeyInvert, 1, 1, 2, true, 3, 0x30, 0x8000, "On",
     {"01 03 04 01 E2 11 01", "02 03 04 01 E2 11 01"}},
    {"5@ splits a both-switchers message", &kKeyInvert, 1, 1, 2, true, 3, 5, 0x8000, "On",
     {"01 03 04 01 E2 11 01", "02 03 04 01 E2 11 01"}},
    {"32@ goes to switcher 2", &kKeyInvert, 1, 1, 2, true, 3, 0x20, 0x8000, "On", {"02 03 04 01 E2 11 01"}},
    {"only switcher 2 connected", &kKeyInvert, 1, 0, 2, true, 3, 0, 0, "On", {"02 03 04 01 E2 11 01"}},
    {"only switcher 1 connected", &kKeyInvert, 1, 1, 0, true, 3, 0, 0, "On", {"01 03 04 01 E2 11 01"}},
    {"no connection record", &kKeyInvert, 1, 0, 0, false, 3, 0, 0, "On", {"01 03 04 01 E2 11 01"}},
    {"record without switchers keeps the header host", &kKeyInvert, 1, 0, 0, true, 3, 0, 0, "On",
     {"00 03 04 01 E2 11 01"}},
    {"setup cmd1 0x10 keeps host 0 with the keep flag", &kSimulFlag, 0x20, 1, 2, true, 3, 0, 0x1000, "false",
     {"00 03 04 20 90 09 00"}},
    {"setup cmd1 0x10 fanned out to both", &kSimulFlag, 0x20, 1, 2, true, 3, 0, 0, "true", {"80 03 04 20 90 09 01"}},
    {"setup item takes the setup target", &kMeConfig, 0x20, 1, 2, true, 2, 0, 0x1000, "DSK", {"02 03 04 20 92 0A 03"}},
    {"setup target both", &kMeConfig, 0x20, 1, 2, true, 3, 0, 0x1000, "DSK", {"80 03 04 20 92 0A 03"}},
    {"send to the setup target", &kKeyInvert, 1, 1, 2, true, 1, 0, 0x2000, "On", {"01 03 04 01 E2 11 01"}},
    {"send to the setup target 0", &kKeyInvert, 1, 1, 2, true, 0, 0, 0x2000, "On", {"80 03 04 01 E2 11 01"}},
};

TEST_F(FrameDual, HostChoiceAndFanOut)
{
    for (const DualEncodeCase &c : kDual) {
        // The record of the row before has to go first, or the rows that expect none would still
        // find its switchers.
        sysconf_clear();
        if (c.record)
            connect(c.swr1, c.swr2);
        sys_set_setuptarget(c.target);
        ClientCmdData_t r = make_record(c.row, CMDID_PUT, c.value, c.ea);
        r.hostinfo = c.hostinfo;
        r.sendhostinfo = c.sendhostinfo;
        Encoded e = encode(r);
        EXPECT_EQ(e.result, 0) << c.what;
        std::vector<std::string> got;
        for (const Bytes &m : e.messages)
            got.push_back(hex(m));
        EXPECT_EQ(got, c.messages) << c.what;
    }
}

TEST_F(FrameDual, HostOfANewMessage)
{
    connect(1, 2);
    uint8_t host = 0;
    EXPECT_EQ(ktr_get_real_hostid(&host, 1, 0x62), 0);
    EXPECT_EQ(host, 0x80);
    // Set back to 0 so that the next check shows the call leaves the host alone for 0x90, which is
    // cmd1 0x10 with the write bit; 80 from the call before would hide that.
    host = 0;
    EXPECT_EQ(ktr_get_real_hostid(&host, 0x20, 0x90), 0);
    EXPECT_EQ(host, 0);
    sys_set_setuptarget(2);
    EXPECT_EQ(ktr_get_real_hostid(&host, 0x20, 0x11), 0);
    EXPECT_EQ(host, 2);
    sysconf_clear();
    host = 0;
    // Without a connection record the result is -1, yet host is still set to 1. This is the
    // fallback behind the "no connection record" row, where encoding succeeds with host 01.
    EXPECT_EQ(ktr_get_real_hostid(&host, 1, 0x62), -1);
    EXPECT_EQ(host, 1);
    uint16_t selector = 0;
    ClientCmdData_t r = make_record(&kKeyInvert, CMDID_PUT, "On", 1);
    // The same fallback in prefix form: -1 is returned, but the selector is set to 0x10, the bit
    // of switcher 1.
    EXPECT_EQ(ktr_get_real_sendhostid(&selector, &r), -1);
    EXPECT_EQ(selector, 0x10);
}

TEST_F(FrameDual, DecoderReadsTheSwitcherOfTheSubscription)
{
    connect(1, 2);
    ClientReqDataQueue_t entry = {};
    uint8_t host = 0;
    EXPECT_EQ(ktr_get_real_refhostid(&entry, &host), 0);
    EXPECT_EQ(host, 0x80);
    entry.sendhostinfo = 0x2000;
    sys_set_setuptarget(2);
    EXPECT_EQ(ktr_get_real_refhostid(&entry, &host), 0);
    EXPECT_EQ(host, 2);
    entry.sendhostinfo = 0;
    sysconf_clear();
    // Unlike the encoder's host lookup, this one leaves host untouched when there is no record. A
    // value of 2 is used so that a fallback to switcher 1 would show.
    host = 2;
    EXPECT_EQ(ktr_get_real_refhostid(&entry, &host), -1);
    EXPECT_EQ(host, 2);

    // A subscription of switcher 2's item reads switcher 2's mirror.
    connect(0, 2);
    const CmdString_t row = {"Pattern Limit", 0, 0x15, 0, nullptr, ktr_enc_byte_std_nocmd2, ktr_dec_byte_std,
                             -1, 0, 0, 0};
    // With only switcher 2 connected, the unprefixed add goes to host 02, and the subscription
    // made from that message is bound to switcher 2. The same item reported by switcher 1 must
    // then decode to nothing, and only switcher 2's report gives "true".
    ClientCmdData_t r = make_record(&row, CMDID_ADD, "", 3);
    Encoded e = encode(r);
    ASSERT_EQ(hex(e.messages[0]), "02 03 02 03 15");
    Subscription s;
    subscribe(s, e.messages[0], r);
    ASSERT_GE(mirror_write({1, 3, 3, 3, 0x15, 1}), 0);
    EXPECT_EQ(decode_with(ktr_dec_byte_std, s), "");
    ASSERT_GE(mirror_write({2, 3, 3, 3, 0x15, 1}), 0);
    EXPECT_EQ(decode_with(ktr_dec_byte_std, s), "true");
}

// An explicit 48@ names both switchers itself, so the two frames may depend neither on the
// operating mode nor on a connection record. All five modes are tried with and without one.
TEST_F(FrameDual, PrefixBothSplitsInEveryOperatingMode)
{
    for (uint8_t mode = 0; mode <= 4; mode++) {
        for (bool record : {true, false}) {
            sysconf_clear();
            if (record)
                connect(1, 2);
            ASSERT_GE(set_panel_mode(mode), 0);
            ClientCmdData_t r = make_record(&kKeyInvert, CMDID_PUT, "On", 1);
            r.hostinfo = 0x30;
            r.sendhostinfo = 0x8000;
            Encoded e = encode(r);
            std::vector<std::string> got;
            for (const Bytes &m : e.messages)
                got.push_back(hex(m));
            EXPECT_EQ(got, (std::vector<std::string>{"01 03 04 01 E2 11 01", "02 03 04 01 E2 11 01"}))
                << "mode " << int(mode) << (record ? " with" : " without") << " record";
        }
    }
}

namespace {

// The Key Invert examples walked from the root of the real tree, as the
// daemon walks a client's path (one switcher).
class KeyInvertPaths : public ::testing::Test {
protected:
    void SetUp() override { reset_state(); }

    // The record the walk fills; -2 when the path leads to no row.
    static int walk(int cmdid, const char *path, ClientCmdData_t &record)
    {
        // Fields the path does not set have to read as 0; a host prefix left from an earlier walk
        // would send the next command to the wrong switcher.
        memset(&record, 0, sizeof record);
        char text[CMD_WORK_SIZE];
        // analyze_client_arg is given a writable buffer instead of the table's string literal.
        // snprintf cuts a path longer than the buffer and always ends it with a null.
        snprintf(text, sizeof text, "%s", path);
        if (analyze_client_arg(cmdid, &record, text) != 0)
            return -2;
        record.cmdid = cmdid;
        return 0;
    }
    static Encoded walk_and_encode(int cmdid, const char *path)
    {
        static ClientCmdData_t record;
        // -2 keeps a path that leads nowhere apart from -1, which means the row was found but its
        // encoder refused the command.
        if (walk(cmdid, path, record) != 0)
            return {-2, {}, 0};
        CmdData *list = nullptr;
        Encoded e{create_command(&record, &list), {}, 0};
        for (CmdData *n = list; n != nullptr; n = n->next) {
            e.nodes++;
            // Empty nodes count in nodes but add no message, so the two numbers can differ.
            if (n->length > 0)
                e.messages.emplace_back(n->data, n->data + n->length);
        }
        // A refused command can leave its unfinished header in the list. Dropping it here is why
        // the "maybe" row expects no messages, while the same value in the table for direct
        // encoding expects the bare header.
        if (e.result < 0)
            e.messages.clear();
        cmddata_free(&list);
        return e;
    }
};

struct KeyInvertPath {
    int cmdid;
    const char *path;
    int result;
    std::vector<std::string> messages;
};

// The 48@ prefix, bank, key and item are separated by @, and the value follows #. For assign the
// part before # is the knob and the item path comes after it. DSK2 and Key2 of PGM/PST both become
// key 1, so both send E6.
const KeyInvertPath kKeyInvertPaths[] = {
    {CMDID_SET, "M/E-1@Key1@Type@Key Invert#On", 0, {"01 03 04 01 E2 11 01"}},
    {CMDID_PUT, "M/E-1@Key1@Type@Key Invert#ON", 0, {"01 03 04 01 E2 11 01"}},
    {CMDID_PUT, "M/E-1@Key1@Type@Key Invert#true", 0, {"01 03 04 01 E2 11 01"}},
    {CMDID_SET, "M/E-1@Key2@Type@Key Invert#On", 0, {"01 03 04 01 E6 11 01"}},
    {CMDID_GET, "M/E-1@Key1@Type@Key Invert", 0, {"01 03 03 01 62 11"}},
    {CMDID_DEFAULT, "M/E-1@Key1@Type@Key Invert", 0, {"01 03 07 20 85 01 03 01 E2 11"}},
    {CMDID_PUT, "48@M/E-1@Key1@Type@Key Invert#On", 0, {"01 03 04 01 E2 11 01", "02 03 04 01 E2 11 01"}},
    {CMDID_ASSIGN, "Knob0#M/E-1@Key1@Type@Key Invert", 0, {"01 03 03 01 E2 11"}},
    // Downstream keys address the keys of the same region; SUB halves
    // differ in the region byte only.
    {CMDID_SET, "PGM/PST@DSK2@Type@Key Invert#On", 0, {"01 03 04 00 E6 11 01"}},
    {CMDID_SET, "PGM/PST@Key2@Type@Key Invert#On", 0, {"01 03 04 00 E6 11 01"}},
    {CMDID_SET, "M/E-1 SUB@Key1@Type@Key Invert#On", 0, {"01 03 04 05 E2 11 01"}},
    {CMDID_DEFAULT, "M/E-1 SUB@Key1@Type@Key Invert", 0, {"01 03 07 20 85 01 03 05 E2 11"}},
    {CMDID_SET, "M/E-1@Key1@Type@Key Invert#maybe", -1, {}},
};

TEST_F(KeyInvertPaths, ExamplesThroughTheTree)
{
    for (const KeyInvertPath &c : kKeyInvertPaths) {
        Encoded e = walk_and_encode(c.cmdid, c.path);
        EXPECT_EQ(e.result, c.result) << c.path;
        std::vector<std::string> got;
        for (const Bytes &m : e.messages)
            got.push_back(hex(m));
        EXPECT_EQ(got, c.messages) << c.path;
    }
}

TEST_F(KeyInvertPaths, TheWalkEndsOnTheTableRow)
{
    ClientCmdData_t r;
    ASSERT_EQ(walk(CMDID_SET, "M/E-2@Key3@Type@Key Invert#On", r), 0);
    // Compares addresses: the walk must end on the very row of the Type table, not on an equal one
    // elsewhere. Key3 arrives as keyid 2 because keys count from 0.
    EXPECT_EQ(r.cmdargp, &kKeyInvert);
    EXPECT_EQ(r.ea, 2);
    EXPECT_EQ(r.keyid, 2);
    EXPECT_STREQ(r.value, "On");
    EXPECT_EQ(kKeyInvert.readflags, IR_SWR1 | IR_SWR2);
}

TEST_F(KeyInvertPaths, AssignWrapsTheMessageForTheKnob)
{
    ClientCmdData_t r;
    ASSERT_EQ(walk(CMDID_ASSIGN, "Knob0#M/E-1@Key1@Type@Key Invert", r), 0);
    CmdData *list = nullptr;
    ASSERT_EQ(create_command(&r, &list), 0);
    unsigned char out[CMD_WORK_SIZE];
    int length = 0;
    ASSERT_EQ(create_assign_command(&r, list, &length, out), 0);
    // The list can be freed before the comparison because the complete message is already in out.
    cmddata_free(&list);
    // The frame "01 03 03 01 E2 11" stands unchanged at the end. Two 16-bit lengths, high byte
    // first, enclose it: 00 0D counts the 13 bytes after it, and 00 09 counts the 9 bytes after
    // itself, which are 00 04 00 and the 6 bytes of the frame.
    EXPECT_EQ(hex(Bytes(out, out + length)), "00 0D 00 04 00 09 00 04 00 01 03 03 01 E2 11");
}

} // namespace
