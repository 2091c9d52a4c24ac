// The effects-processor ("VQE") and Global Effect menu trees: paths walked
// from the top menu as the text parser walks them, the rows they reach, the
// context their common data leaves, the rows that share a table, refused
// commands and the initial read's way through the trees.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "tests/varnix/support/nb_kit.h"
#include "tests/varnix/support/vqe_tree_samples_kit.h"
#include "varnix/codecs/scale_conv.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/sockset.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/vqe/vqe_tree.h"

namespace {

// Result of one walk. rc is the parser's return code, 0 when the path was found and -1 when a name
// had no row. rec is the record the parser filled, with cmdargp pointing at the row reached, so
// tests can check the row and its context from a single call.
struct Walked {
    int rc;
    ClientCmdData_t rec;
};

// Walks path from the top menu as the parser does for cmdid (the record
// zeroed first, as for every command line).
Walked walk(const std::string &path, int cmdid = CMDID_GET)
{
    Walked w;
    memset(&w.rec, 0, sizeof w.rec);
    // The parser takes a writable char pointer, so the path is copied into a buffer owned here,
    // and the terminator is added by hand because the iterator range leaves it out.
    std::vector<char> text(path.begin(), path.end());
    text.push_back('\0');
    w.rc = analyze_client_arg(cmdid, &w.rec, text.data());
    // Stored only after the walk: while the path is parsed, the command id reaches the parser as
    // an argument and the record's own field is still zero.
    w.rec.cmdid = cmdid;
    return w;
}

// Walks as a get command and hands back the row itself, a pointer into the static menu tables. Two
// paths can therefore be compared by address to tell whether they end at the same row. A refused
// path gives null.
const CmdString_t *row_at(const std::string &path)
{
    Walked w = walk(path);
    return w.rc == 0 ? w.rec.cmdargp : nullptr;
}

// The context fields the walk sets, as text for comparisons.
std::string context(const ClientCmdData_t &r)
{
    // Tests compare this text whole, so the order and spelling of the fields here must match the
    // expected strings in CommonDataOfThePathReachesTheContext. sendcm and sendhostinfo are
    // printed in hex because they hold flag bits.
    char b[256];
    snprintf(b, sizeof b,
             "pid %u ea %u keyid %u needrefresh %u chinfo %u sendcm 0x%04X sendhostinfo 0x%04X hostinfo %u aid %u "
             "arg1 %u arg2 %u",
             r.pid, r.ea, r.keyid, r.needrefresh, r.vqe_chinfo, r.vqe_sendcm, r.sendhostinfo, r.hostinfo, r.aid,
             r.num_arg1, r.num_arg2);
    return b;
}

// Counts rows up to the terminating row, whose name is null. A null table also counts as 0, so a
// test that means "present but empty" has to check the pointer first, as
// GlobalEffectStatusNamesNoLeaf does.
int rows_in(const CmdString_t *table)
{
    int n = 0;
    while (table != nullptr && table[n].name != nullptr)
        n++;
    return n;
}

// Resets the kit's shared state both before and after each test, so a test neither inherits queues
// or records from an earlier one nor leaves its own behind.
class VqeTree : public testing::Test {
protected:
    void SetUp() override { nb_kit::reset(); }
    void TearDown() override { nb_kit::reset(); }
};

// ---- the roots below the top menu ---------------------------------------------

TEST_F(VqeTree, RootsHangBelowTheTopMenu)
{
    const CmdString_t *vqe = row_at("VQE");
    const CmdString_t *ge = row_at("Global Effect");
    ASSERT_NE(vqe, nullptr);
    ASSERT_NE(ge, nullptr);
    EXPECT_EQ(vqe->child, Vqe_tbl);
    EXPECT_EQ(ge->child, GlobalEffect_tbl);
    // The initial read descends into VQE for the panel (its Status branch)
    // and the four effects processors, into Global Effect for the latter.
    EXPECT_EQ(vqe->descflags, 0x79);
    // These masks have one bit per reader: 0x78 is bits 3 to 6, the four effects processors, and
    // 0x79 adds bit 0 for the panel. Losing bit 0 on VQE would hide the Reference row under Status
    // from the panel's initial read.
    EXPECT_EQ(ge->descflags, 0x78);
    // The roots carry no encoder, so they only lead on to their tables and cannot be the target of
    // a put or set themselves.
    EXPECT_EQ(vqe->encfunc, nullptr);
    EXPECT_EQ(ge->encfunc, nullptr);
}

// ---- channel rows ---------------------------------------------------------------

TEST_F(VqeTree, RowZeroOnlyLeadsBack)
{
    struct Case {
        const char *with_zero;
        const char *without;
    } cases[] = {
        {"VQE@0@Edge@Border/Crop@Border Soft@Soft", "VQE@Edge@Border/Crop@Border Soft@Soft"},
        {"VQE@0@0@Freeze@Freeze@Freeze@Time Strobe@Duration", "VQE@Freeze@Freeze@Freeze@Time Strobe@Duration"},
        {"VQE@6@0@Edge@Border/Crop@Border@Top", "VQE@6@Edge@Border/Crop@Border@Top"},
        {"Global Effect@0@Ch5-Ch8@Combine@Ch6", "Global Effect@Ch5-Ch8@Combine@Ch6"},
    };
    // Each pair must end at the same row with the same context. The VQE@6@0 pair also shows that
    // row 0 does not clear a channel chosen before it: the mask for channel row 6 survives.
    // VQE@0@0 shows that the row can be repeated, since it opens the table it stands in.
    for (const Case &c : cases) {
        Walked a = walk(c.with_zero), b = walk(c.without);
        ASSERT_EQ(a.rc, 0) << c.with_zero;
        ASSERT_EQ(b.rc, 0) << c.without;
        EXPECT_EQ(a.rec.cmdargp, b.rec.cmdargp) << c.with_zero;
        EXPECT_EQ(context(a.rec), context(b.rec)) << c.with_zero;
    }
    // Common data of 0 is what makes the row neutral, and the child pointing back at the root's
    // own table is what lets the path go on as if the row were absent.
    EXPECT_EQ(row_at("VQE@0")->commondata, 0u);
    EXPECT_EQ(row_at("VQE@0")->child, Vqe_tbl);
    EXPECT_EQ(row_at("Global Effect@0")->child, GlobalEffect_tbl);
}

TEST_F(VqeTree, ChannelRowsSetTheMaskWithTheSplitFlagAndLeadBack)
{
    for (int n = 1; n <= 15; n++) {
        for (const char *root : {"VQE", "Global Effect"}) {
            std::string path = std::string(root) + "@" + std::to_string(n);
            const CmdString_t *r = row_at(path);
            ASSERT_NE(r, nullptr) << path;
            EXPECT_EQ(r->child, std::string(root) == "VQE" ? Vqe_tbl : GlobalEffect_tbl) << path;
            // The walk goes one row further, through the neutral row 0, so the mask is read after
            // the channel row has been passed. For n = 6 the result is 0x0800 | 6 = 0x0806.
            Walked w = walk(path + "@0");
            EXPECT_EQ(w.rec.vqe_sendcm, 0x0800 | n) << path;
        }
    }
    // Channel rows accumulate by OR: 1 then 6 gives 0x0800 | 1 | 6 = 0x0807. A number before VQE
    // is a different thing, landing in hostinfo with 0x8000 in sendhostinfo and leaving sendcm
    // alone. In the last case the leaf's 0x42 adds 0x0200 to 0x0803, giving 0x0A03, and 0x4000 to
    // sendhostinfo.
    struct Case {
        const char *path;
        uint16_t sendcm;
        uint16_t sendhostinfo;
        uint16_t hostinfo;
    } cases[] = {
        {"VQE@6@Edge@Border/Crop@Border@Top", 0x0806, 0, 0},
        {"VQE@1@6@Edge@Border/Crop@Border@Top", 0x0807, 0, 0},
        // The top menu's numeric rows name processors.
        {"5@VQE@Edge@Border/Crop@Border@Top", 0, 0x8000, 5},
        {"5@VQE@2@Edge@Border/Crop@Border@Top", 0x0802, 0x8000, 5},
        // Global Effect leaves add their own flag byte (0x42).
        {"Global Effect@3@Ch1-Ch4@Brick@Brick@Height", 0x0A03, 0x4000, 0},
    };
    for (const Case &c : cases) {
        Walked w = walk(c.path);
        ASSERT_EQ(w.rc, 0) << c.path;
        EXPECT_EQ(w.rec.vqe_sendcm, c.sendcm) << c.path;
        EXPECT_EQ(w.rec.sendhostinfo, c.sendhostinfo) << c.path;
        EXPECT_EQ(w.rec.hostinfo, c.hostinfo) << c.path;
    }
}

// ---- context left by the common data of the rows passed ---------------------------

TEST_F(VqeTree, CommonDataOfThePathReachesTheContext)
{
    // The flag byte is split between two fields. Its low bits become the high byte of sendcm and
    // its high bits the high byte of sendhostinfo: 0x61 gives 0x0100 and 0x6000, 0x46 gives 0x0600
    // and 0x4000. num_arg1 is replaced rather than merged by a later row: Mix sets 15 and Mix2
    // then leaves 2, where an OR would have left 15.
    struct Case {
        const char *path;
        const char *context;
    } cases[] = {
        {"VQE@Status@3D Param@Local@Size@X",
         "pid 0 ea 0 keyid 0 needrefresh 0 chinfo 0 sendcm 0x0000 sendhostinfo 0x0000 hostinfo 0 aid 0 arg1 0 arg2 0"},
        {"VQE@Status@3D Param@Global@Target Loc/Size@Z",
         "pid 0 ea 0 keyid 0 needrefresh 0 chinfo 1 sendcm 0x0000 sendhostinfo 0x0000 hostinfo 0 aid 0 arg1 0 arg2 0"},
        {"VQE@Status@3D Param@Mode Status@Reference",
         "pid 0 ea 0 keyid 0 needrefresh 0 chinfo 0 sendcm 0x0000 sendhostinfo 0x0000 hostinfo 0 aid 11 arg1 0 arg2 0"},
        // Flag byte 0x61: explicit channel rule, Engineering Setup side,
        // second-processor rule.
        {"VQE@Light/Trail@Spot Lighting@Texture Ptn Select@Name@VQE2@64",
         "pid 0 ea 0 keyid 0 needrefresh 0 chinfo 0 sendcm 0x0100 sendhostinfo 0x6000 hostinfo 0 aid 0 arg1 4 arg2 64"},
        {"VQE@Light/Trail@Spot Lighting@Texture Ptn Select@Exist@VQE1",
         "pid 0 ea 0 keyid 0 needrefresh 0 chinfo 0 sendcm 0x0100 sendhostinfo 0x6000 hostinfo 0 aid 0 arg1 3 arg2 0"},
        // ea selects the side's processor and sets pid 3.
        {"Global Effect@Ch5-Ch8@Combine@Ch6",
         "pid 3 ea 1 keyid 0 needrefresh 0 chinfo 0 sendcm 0x0200 sendhostinfo 0x4000 hostinfo 0 aid 0 arg1 5 arg2 0"},
        {"Global Effect@Ch1-Ch4@Combine@CH1",
         "pid 0 ea 0 keyid 0 needrefresh 0 chinfo 0 sendcm 0x0200 sendhostinfo 0x4000 hostinfo 0 aid 0 arg1 0 arg2 0"},
        {"Global Effect@Ch7-Ch8@Combiner Priority@Priority3",
         "pid 3 ea 5 keyid 0 needrefresh 0 chinfo 0 sendcm 0x0A00 sendhostinfo 0x4000 hostinfo 0 aid 0 arg1 3 arg2 0"},
        // Mix (0x42, num_arg1 15) then Mix2 (0x46, num_arg1 2).
        {"Global Effect@Ch1-Ch4@Combiner Priority@Mix@Mix2",
         "pid 0 ea 0 keyid 0 needrefresh 0 chinfo 0 sendcm 0x0600 sendhostinfo 0x4000 hostinfo 0 aid 0 arg1 2 arg2 0"},
        {"Global Effect@Ch3-Ch4@Combiner Priority@Combiner2 Depth@Soft",
         "pid 3 ea 3 keyid 0 needrefresh 0 chinfo 0 sendcm 0x0600 sendhostinfo 0x4000 hostinfo 0 aid 0 arg1 12 arg2 0"},
        {"Global Effect@Ch1-Ch2@Combine Gp Select@Available",
         "pid 3 ea 2 keyid 0 needrefresh 0 chinfo 0 sendcm 0x0100 sendhostinfo 0x4000 hostinfo 0 aid 0 arg1 0 arg2 0"},
        {"Global Effect@Ch5-Ch6@Shadow@Ch7 Shadow@Density",
         "pid 3 ea 4 keyid 0 needrefresh 0 chinfo 0 sendcm 0x0200 sendhostinfo 0x4000 hostinfo 0 aid 0 arg1 4 arg2 0"},
        {"Global Effect@Ch1-Ch4@3D Mode@Disparity@6ch Disparity",
         "pid 0 ea 0 keyid 0 needrefresh 0 chinfo 0 sendcm 0x0600 sendhostinfo 0x4000 hostinfo 0 aid 0 arg1 2 arg2 0"},
    };
    for (const Case &c : cases) {
        Walked w = walk(c.path);
        ASSERT_EQ(w.rc, 0) << c.path;
        // Comparing the whole text also proves that the fields a path should not touch stayed
        // zero.
        EXPECT_EQ(context(w.rec), c.context) << c.path;
    }
}

// ---- rows that open the same table ---------------------------------------------------

TEST_F(VqeTree, AliasRowsOpenTheSameTable)
{
    // Each pair names two separate rows whose child pointers are equal. A change to a shared table
    // therefore shows under both names, and giving one row a table of its own would break the
    // pair.
    struct Case {
        const char *row;
        const char *same_as;
    } cases[] = {
        {"VQE@Edge@Flex/Drop Shadow", "VQE@Edge@Flex Shadow"},
        {"VQE@Non Linear/Corner Pin", "VQE@Non Linear"},
        {"VQE@Non Linear@Non Linear", "VQE@Non Linear@Type"},
        {"VQE@Status@3D Param@Global", "VQE@Status@3D Param@Local"},
        {"VQE@Edge@Border/Crop@Border Fill@Flat Color", "VQE@Edge@Border/Crop@Border Color"},
        {"VQE@Edge@Art Edge@Color Adjust@Color 1", "VQE@Edge@Art Edge@Art Edge Source@Flat Color"},
        {"VQE@Video Modify@Color Modify@Poster/Sola", "VQE@Video Modify@Color Modify@Poster/Solar"},
        {"VQE@Video Modify@Mask@Pattern Select@Pattern", "VQE@Video Modify@Mask@Position/Size"},
        {"VQE@Non Linear@Type@Roll@Roll", "VQE@Non Linear@Type@Page Turn@Page Turn"},
        {"VQE@Non Linear@Type@Sphere@Back Video", "VQE@Non Linear@Type@Page Turn@Back Video"},
        {"VQE@Light/Trail@Spot Lighting@Texture Ptn Select@Name@VQE2",
         "VQE@Light/Trail@Spot Lighting@Texture Ptn Select@Name@VQE1"},
        {"VQE@Enhanced Video Modify@Sketch@Chroma Type@Matte", "VQE@Enhanced Video Modify@Sketch@Canvas Type@Matte"},
        {"Global Effect@Ch5-Ch8", "Global Effect@Ch1-Ch4"},
        {"Global Effect@Ch7-Ch8", "Global Effect@Ch1-Ch4"},
        {"Global Effect@Ch1-Ch4@Combiner Priority@Combiner2 Mix", "Global Effect@Ch1-Ch4@Combiner Priority@Mix"},
        {"Global Effect@Ch1-Ch4@3D Mode@Disparity", "Global Effect@Ch1-Ch4@3D Mode@Parallax"},
    };
    for (const Case &c : cases) {
        const CmdString_t *a = row_at(c.row), *b = row_at(c.same_as);
        ASSERT_NE(a, nullptr) << c.row;
        ASSERT_NE(b, nullptr) << c.same_as;
        EXPECT_NE(a, b) << c.row;
        // Checked before the comparison because two null children would compare equal and let a
        // pair of plain leaves pass as aliases.
        ASSERT_NE(a->child, nullptr) << c.row;
        EXPECT_EQ(a->child, b->child) << c.row;
    }
    // Leaves reached through either row are the same rows.
    EXPECT_EQ(row_at("VQE@Edge@Flex/Drop Shadow@Drop Shadow@H"), row_at("VQE@Edge@Flex Shadow@Drop Shadow@H"));
    EXPECT_EQ(row_at("VQE@Non Linear/Corner Pin@Corner Pinning@Reset Corner"),
              row_at("VQE@Non Linear@Corner Pinning@Reset Corner"));
    // The alias rows keep their own mask.
    EXPECT_EQ(row_at("VQE@Edge@Flex/Drop Shadow")->descflags, 0x78);
    // Sharing a table does not share the row's own fields. The initial read tests the mask of the
    // row it passes through, so an alias needs a mask of its own.
    EXPECT_EQ(row_at("VQE@Non Linear/Corner Pin")->descflags, 0x78);
}

// ---- rows whose name means different items under different patterns -------------------

TEST_F(VqeTree, FormOfEachPatternNamesItsOwnItem)
{
    // The item number depends on the pattern, not on the row's name. Form is 162 under Wave but
    // 161 under Mosaic Glass, and Twist has H and V the other way round from Mosaic Glass: H is
    // 162 and V is 161. Merging these tables because their names match would send the wrong item.
    struct Case {
        const char *path;
        uint16_t cmd1;
        uint16_t cmd2;
    } cases[] = {
        {"VQE@Non Linear@Type@Wave@Form@Form", 52, 162},
        {"VQE@Non Linear@Type@Wave@Form@Form H", 52, 162},
        {"VQE@Non Linear@Type@Wave@Form@Form V", 52, 163},
        {"VQE@Non Linear@Type@Mosaic Glass@Form@Form", 52, 161},
        {"VQE@Non Linear@Type@Mosaic Glass@Form@Form H", 52, 161},
        {"VQE@Non Linear@Type@Mosaic Glass@Form@Form V", 52, 162},
        {"VQE@Non Linear@Type@Flag@Form@Form", 52, 161},
        {"VQE@Non Linear@Type@Twist@Form@Form H", 52, 162},
        {"VQE@Non Linear@Type@Twist@Form@Form V", 52, 161},
        {"VQE@Non Linear@Type@Ripple@Form@Form", 52, 162},
        {"VQE@Non Linear@Type@Melt@Form", 52, 162},
        {"VQE@Non Linear@Type@Flag@Range Envelope", 50, 165},
        {"VQE@Non Linear@Type@Wave@Range Envelope", 50, 166},
        {"VQE@Non Linear@Type@Ripple@Range Envelope", 50, 167},
    };
    for (const Case &c : cases) {
        const CmdString_t *r = row_at(c.path);
        ASSERT_NE(r, nullptr) << c.path;
        EXPECT_EQ(r->cmd1, c.cmd1) << c.path;
        EXPECT_EQ(r->cmd2, c.cmd2) << c.path;
        EXPECT_EQ(r->encfunc, vqe_enc_byte_std) << c.path;
        EXPECT_EQ(r->decfunc, vqe_dec_byte_std) << c.path;
    }
    // The spelling of the rows is the tree's own.
    EXPECT_NE(row_at("VQE@Non Linear@Type@Page Turn@Back Video@Flat@Luminace"), nullptr);
    EXPECT_NE(row_at("VQE@Video Modify@Color Modify@Sola"), nullptr);
    EXPECT_NE(row_at("VQE@Video Modify@Color Modify@Poster/Solar@Sola"), nullptr);
    EXPECT_NE(row_at("VQE@Light/Trail@Spot Lighting@Light 2@Light Color Adjust@Fill Source@Flat Color@Briliancy"),
              nullptr);
}

TEST_F(VqeTree, PatternRowsAndTheirInitialReadMask)
{
    // Type is both a value and a menu: it has its own encoder and decoder for choosing the
    // pattern, and a child table with one row per pattern. readflags makes the initial read ask
    // for the row itself, while descflags on the pattern rows decides whether it goes below them.
    const CmdString_t *type = row_at("VQE@Non Linear@Type");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->cmd1, 160);
    EXPECT_EQ(type->encfunc, vqe_enc_nonlinear);
    EXPECT_EQ(type->decfunc, vqe_dec_nonlinear);
    EXPECT_EQ(type->readflags, 0x78);
    EXPECT_EQ(type->scvindex, 0);
    // These patterns have a descent mask of 0, so the initial read skips everything below them.
    // Their rows can still be reached by a typed path.
    const std::set<std::string> unread = {"Flying Bars", "Split Slide", "Multi Mirror", "Panorama"};
    const char *const names[] = {"Wave",       "Mosaic Glass", "Flag",         "Twist",       "Ripple",
                                 "Rings",      "Broken Glass", "Flying Bars",  "Blind",       "Split",
                                 "Split Slide", "Mirror",      "Multi Mirror", "Kaleidoscope", "Lens",
                                 "Circle",     "Panorama",     "Page Turn",    "Roll",        "Cylinder",
                                 "Sphere",     "Explosion",    "Swirl",        "Melt",        "Character Trail"};
    // Asserted rather than expected, since the loop below indexes the child table up to 24 and
    // must not run past a shorter one. The names are compared position by position, so the order
    // of the rows counts too.
    ASSERT_EQ(rows_in(type->child), 25);
    for (int i = 0; i < 25; i++) {
        const CmdString_t &r = type->child[i];
        EXPECT_STREQ(r.name, names[i]);
        EXPECT_EQ(r.descflags, unread.count(names[i]) ? 0 : 0x78) << names[i];
        EXPECT_EQ(r.encfunc, vqe_enc_byte_std) << names[i];
        EXPECT_NE(r.child, nullptr) << names[i];
    }
}

// ---- Global Effect Status ----------------------------------------------------------

TEST_F(VqeTree, GlobalEffectStatusNamesNoLeaf)
{
    const CmdString_t *status = row_at("Global Effect@Status");
    ASSERT_NE(status, nullptr);
    // The child table exists but its first row is already the terminator. A path may stop at
    // Status, but a name, a 0 or an empty component after it finds no row and the walk returns -1.
    ASSERT_NE(status->child, nullptr);
    EXPECT_EQ(rows_in(status->child), 0);
    EXPECT_EQ(status->encfunc, nullptr);
    for (const char *p : {"Global Effect@Status@Combine", "Global Effect@Status@0", "Global Effect@Status@"})
        EXPECT_EQ(walk(p).rc, -1) << p;
}

// ---- refused commands --------------------------------------------------------------------

class VqeTreeCommand : public VqeTree {
protected:
    void SetUp() override
    {
        // The base class must run first: its reset clears the shared state, so calling it later
        // would undo the panel record and selections made here.
        VqeTree::SetUp();
        // This panel's record names VQE1 and VQE2, single operation; both
        // are open and have channels 1-2 and 1 selected.
        const int units[4] = {1, 2, 0, 0};
        nb_kit::panel_record(units, 0);
        procstatus_vqe[0] = procstatus_vqe[1] = 1;
        // The lowest hex digit, 3, selects channels 1 and 2 of the first processor, and the next
        // digit, 1, selects channel 1 of the second. The same masks come back in the frames
        // expected by the test below.
        pnl_set_vqeselch(0x00000013);
    }
    // Runs a full command line of the form "verb path#value" through the client entry point, using
    // a writable, terminated copy. Returns 0 when the command was accepted and -1 when it was
    // refused.
    int command(const std::string &line)
    {
        std::vector<char> t(line.begin(), line.end());
        t.push_back('\0');
        return process_client_command(t.data(), 1);
    }
    static std::vector<nb_kit::Bytes> proc_frames() { return mirror_kit::queue_frames(Procsendqueue); }
};

// A row that only opens a table can be walked to, so the refusal comes at the encoding step and
// not from the parser. The value makes no difference: numbers, true and no value at all are
// refused alike, and nothing may have been queued by then.
TEST_F(VqeTreeCommand, RowWithAChildButNoEncoderIsRefused)
{
    for (const char *line :
         {"put VQE@Edge#5", "put VQE@Edge@Border/Crop@Border Color#5", "set Global Effect@Ch1-Ch4@Combine#true",
          "add VQE@Video Modify", "put Global Effect@Status#1", "put VQE@Non Linear@Corner Pinning#true"}) {
        nb_kit::TestLog log;
        EXPECT_EQ(command(line), -1) << line;
        EXPECT_TRUE(log.has("No function available for Encode.")) << line;
        EXPECT_TRUE(log.has("encode_command: create_command() returns -1.")) << line;
        EXPECT_TRUE(proc_frames().empty()) << line;
        EXPECT_EQ(Clientdmb_top, nullptr) << line;
    }
    // A leaf of the same branch goes out, to both processors of the side.
    nb_kit::TestLog log;
    EXPECT_EQ(command("put VQE@Edge@Border/Crop@Border@Top#5"), 0);
    EXPECT_FALSE(log.has("No function available for Encode."));
    // One message to each processor of the side, with its selected
    // channels: VQE1 channels 1-2, VQE2 channel 1; the value in scale 103
    // (no video format reported: group S).
    uint16_t v = 0;
    // The expected bytes are computed with the same scale conversion the encoder should use, so
    // the test checks the choice of scale 103 and the framing without fixing the number. The value
    // goes out high byte first.
    ASSERT_EQ(scv_asc2para(&v, "5", 103), 1);
    char value[8];
    snprintf(value, sizeof value, "%02X %02X", v >> 8, v & 0xFF);
    std::vector<std::string> frames;
    for (const nb_kit::Bytes &f : proc_frames())
        frames.push_back(nb_kit::hex(f));
    // The frames are alike except for the third byte, which differs by processor, and the sixth,
    // which is that processor's channel mask: 03 for channels 1 and 2, 01 for channel 1. The
    // comparison also fixes their order, VQE1 first.
    EXPECT_EQ(frames, (std::vector<std::string>{std::string("00 09 03 08 06 03 D0 00 03 ") + value,
                                                std::string("00 09 04 08 06 01 D0 00 03 ") + value}));
}

// ---- the initial read's way through the trees ----------------------------------------------

// The leaves the initial read visits for target, as paths.
std::set<std::string> initial_read_paths(uint16_t target)
{
    std::set<std::string> out;
    // The search keeps its place in this queue and changes it through the pointer, so the same q
    // must be passed on every call and whatever remains is freed at the end.
    InitReadQueue_t *q = alloc_initreadqueue(nullptr);
    const CmdString_t *row = Topmenu_tbl;
    // Bounds the loop should the search ever cycle through the tables; the set would then just
    // hold the paths found so far.
    int guard = 0;
    while ((row = arg_table_search(row, &q, target)) != nullptr && guard++ < 100000) {
        std::vector<std::string> names;
        // The queue holds the rows descended through, innermost first, so each name is put at the
        // front to give an outermost-first path. Entries without a row add nothing. The row just
        // returned is not in the queue, which is why its name is appended separately.
        for (InitReadQueue_t *e = q; e != nullptr; e = e->prev)
            if (e->record.cmdargp != nullptr)
                names.insert(names.begin(), e->record.cmdargp->name);
        std::string path;
        for (const std::string &n : names)
            path += n + "@";
        out.insert(path + row->name);
    }
    free_initreadqueue(&q);
    return out;
}

TEST_F(VqeTree, InitialReadFollowsTheMasks)
{
    // rfind with position 0 is a "starts with" test. Together the checks say that the panel reads
    // exactly one row below VQE and none below Global Effect, while paths under other top menu
    // rows are left alone.
    std::set<std::string> panel = initial_read_paths(IR_PANEL);
    EXPECT_TRUE(panel.count("VQE@Status@3D Param@Mode Status@Reference"));
    for (const std::string &p : panel)
        EXPECT_TRUE(p.rfind("VQE@", 0) != 0 || p == "VQE@Status@3D Param@Mode Status@Reference") << p;
    for (const std::string &p : panel)
        EXPECT_NE(p.rfind("Global Effect@", 0), 0u) << p;

    std::set<std::string> vqe1 = initial_read_paths(IR_VQE1);
    std::set<std::string> vqe2 = initial_read_paths(IR_VQE2);
    // A sample, not the full list. Non Linear@Type appears next to rows below it because a row
    // with a read mask is visited and then still descended into.
    const char *const read_by_vqe1[] = {
        "VQE@Edge@Border/Crop@Border",
        "VQE@Edge@Border/Crop@Invert/Crop Process",
        "VQE@Edge@Flex/Drop Shadow@Invert@V",
        "VQE@Freeze@Freeze@Freeze",
        "VQE@Non Linear@Type",
        "VQE@Non Linear@Type@Wave@Mode",
        "VQE@Non Linear@Type@Wave@Lock",
        "VQE@Light/Trail@Spot Lighting@Light 1@Light Color Adjust@Fill Source",
        "VQE@Non Linear@Type@Ripple@Mode@Shape@Shape",
        "VQE@Non Linear@Corner Pinning@Corner Pinning",
        "VQE@Light/Trail@Spot Lighting@Texture Ptn Select@Exist@VQE2",
        "VQE@Light/Trail@Spot Lighting@Texture Ptn Select@Name@VQE1@1",
        "VQE@Light/Trail@Spot Lighting@Texture Ptn Select@Name@VQE2@64",
        "VQE@Input/Output@Process@Key Field/Frame Mode@Adaptive@Mode",
        "Global Effect@Ch1-Ch4@Combine@Ch1",
        "Global Effect@Ch1-Ch4@Combine@CH4",
        "Global Effect@Ch1-Ch2@Combiner Priority@Priority1",
        "Global Effect@Ch1-Ch4@Brick@Side H@Crop@Rotation",
    };
    for (const char *p : read_by_vqe1)
        EXPECT_TRUE(vqe1.count(p)) << p;
    // Group rows share one table, so Ch1-Ch4@Combine@Ch5 is a valid path that must still be
    // skipped. Both masks have to admit the processor: there the group row lets VQE1 in and the
    // channel row does not, while in Ch5-Ch8@Combine@Ch1 it is the group row that keeps it out.
    const char *const not_read_by_vqe1[] = {
        // 16-bit and 32-bit leaves, and leaves below rows without a mask.
        "VQE@Edge@Border/Crop@Border@Top",
        "VQE@Status@3D Param@Local@Size@X",
        "VQE@Status@3D Param@Mode Status@Reference",
        "VQE@Non Linear@Type@Flying Bars@Transition@Angle",
        "VQE@Non Linear@Corner Pinning@Corner Pinning@Corner Marker Select",
        "VQE@Light/Trail@Spot Lighting@Copy/Swap@Copy",
        "VQE@Edge@Wipe Crop@Multi@Invert Type",
        // Channels 5-8 and the other processors' groups.
        "Global Effect@Ch1-Ch4@Combine@Ch5",
        "Global Effect@Ch5-Ch8@Combine@Ch1",
        "Global Effect@Ch3-Ch4@Combine@Ch1",
        "Global Effect@Ch1-Ch4@Combiner Priority@Mix@Mix",
    };
    for (const char *p : not_read_by_vqe1)
        EXPECT_FALSE(vqe1.count(p)) << p;
    // VQE2 mirrors VQE1 with the upper half: it reads channels 5 to 8 in its own groups and skips
    // channels 1 to 4, yet reads the ordinary VQE rows just as VQE1 does.
    EXPECT_TRUE(vqe2.count("Global Effect@Ch5-Ch8@Combine@Ch5"));
    EXPECT_TRUE(vqe2.count("Global Effect@Ch3-Ch4@Combine@CH8"));
    EXPECT_FALSE(vqe2.count("Global Effect@Ch1-Ch4@Combine@Ch1"));
    EXPECT_FALSE(vqe2.count("Global Effect@Ch5-Ch8@Combine@Ch4"));
    EXPECT_TRUE(vqe2.count("VQE@Edge@Border/Crop@Border"));
    // The texture names: 64 per named processor row.
    int names = 0;
    // Adds 1 for every path with this prefix. The VQE1 and VQE2 name rows open the same table, but
    // their paths differ, so the set keeps both groups and the total is 2 * 64 = 128.
    for (const std::string &p : vqe1)
        names += p.rfind("VQE@Light/Trail@Spot Lighting@Texture Ptn Select@Name@", 0) == 0;
    EXPECT_EQ(names, 128);
}

// ---- sampled rows of every table ----------------------------------------------------------------

TEST_F(VqeTree, SampledRowsOfEveryTable)
{
    // Checks every field of each sampled row, including which encoder and decoder it uses. A path
    // that no longer resolves ends the test at once, as there is no row to compare; differing
    // fields are all reported.
    for (const vqe_tree_samples_kit::TreeSample &s : vqe_tree_samples_kit::TreeSamples) {
        const CmdString_t *r = row_at(s.path);
        ASSERT_NE(r, nullptr) << s.path;
        EXPECT_EQ(r->commondata, s.commondata) << s.path;
        EXPECT_EQ(r->cmd1, s.cmd1) << s.path;
        EXPECT_EQ(r->cmd2, s.cmd2) << s.path;
        EXPECT_EQ(r->scvindex, s.scale) << s.path;
        EXPECT_EQ(r->readflags, s.readflags) << s.path;
        EXPECT_EQ(r->descflags, s.descflags) << s.path;
        EXPECT_EQ(r->encfunc, s.enc) << s.path;
        EXPECT_EQ(r->decfunc, s.dec) << s.path;
    }
}

} // namespace
