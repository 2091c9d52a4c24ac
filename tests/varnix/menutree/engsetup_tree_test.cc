// The least Engineering Setup tree: its rows, commondata and initial-read
// masks, each path to the encoder it reaches with the fields the path sets,
// and what the initial read walks into.
#include "tests/varnix/support/switcher_kit.h"
#include "tests/varnix/support/setup_kit.h"
#include "varnix/menutree/switcher/roots/roots.h"
#include "varnix/menutree/switcher/roots/setupitems.h"
#include "varnix/menutree/tree_rows.h"
#include "varnix/menutree/swr_std.h"

#include <set>

namespace {

using setup_kit::Msgs;
using setup_kit::walk;

class EngSetupTree : public setup_kit::Fixture {};

const CmdString_t *row_named(const CmdString_t *tbl, const char *name) { return switcher_kit::row_in(tbl, name); }

// Collects the names in table order up to the row whose name is null, which ends a table. A null
// table gives an empty list. Because the order is kept, comparing the result with a literal list
// also fails when two rows change places.
std::vector<std::string> names_of(const CmdString_t *tbl)
{
    std::vector<std::string> out;
    for (const CmdString_t *r = tbl; r != nullptr && r->name != nullptr; r++)
        out.push_back(r->name);
    return out;
}

TEST_F(EngSetupTree, RootRowsAndTheirMasks)
{
    const CmdString_t *top = row_named(Topmenu_tbl, "Engineering Setup");
    // ASSERT and not EXPECT wherever the next lines follow the pointer: a missing row then ends
    // the test instead of being dereferenced.
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->child, EngSetup_tbl);
    EXPECT_EQ(names_of(EngSetup_tbl), (std::vector<std::string>{"System", "Panel", "Switcher", "VQE", "DCU", "DCU1",
                                                                "DCU2", "Router/Tally"}));

    const CmdString_t *panel = row_named(EngSetup_tbl, "Panel");
    EXPECT_EQ(panel->commondata, 0u);
    EXPECT_EQ(panel->descflags, 0x7F);
    const CmdString_t *operation = row_named(panel->child, "Operation");
    ASSERT_NE(operation, nullptr);
    // The low byte 0x0A is the operation area: CommondataOfThePaths walks through this row and
    // finds aid 10 in the record.
    EXPECT_EQ(operation->commondata, 0x5000Au);
    EXPECT_EQ(operation->descflags, 0x7F);
    const CmdString_t *kf = row_named(row_named(row_named(operation->child, "Effect Mode")->child,
                                                "Default KF Duration")->child, "KTR");
    ASSERT_NE(kf, nullptr);
    EXPECT_EQ(kf->commondata, 0x60000u);
    EXPECT_EQ(kf->encfunc, sys_enc_kfduration);
    EXPECT_EQ(kf->scvindex, -1);
    EXPECT_EQ(kf->readflags, 0x6);

    const CmdString_t *swr = row_named(EngSetup_tbl, "Switcher");
    EXPECT_EQ(swr->commondata, 0x20020u);
    // Narrower than the panel's 0x7F: 0x6 keeps two of those seven bits, and the rows directly
    // below Switcher repeat it.
    EXPECT_EQ(swr->descflags, 0x6);
    EXPECT_EQ(names_of(swr->child), (std::vector<std::string>{"Config", "Input", "Output", "Transition", "Key/Wipe",
                                                              "Key/Wipe/FM", "Key/Wipe/FM/CCR", "Device Interface",
                                                              "SDI I/F", "Link"}));
    // Link also carries the switcher's set-up region (ea 0x20).
    for (const CmdString_t *r = swr->child; r->name != nullptr; r++) {
        // Link's word is the common 0x20000000 combined with 0x20020, the word the Switcher row
        // itself carries.
        EXPECT_EQ(r->commondata, std::string(r->name) == "Link" ? 0x20020020u : 0x20000000u) << r->name;
        EXPECT_EQ(r->descflags, 0x6) << r->name;
    }
    // The aliases lead into the same table as Key/Wipe.
    EXPECT_EQ(row_named(swr->child, "Key/Wipe/FM")->child, row_named(swr->child, "Key/Wipe")->child);
    // The pointers are compared, not the contents, so an edit to the Key/Wipe table shows under
    // all three names. The initial read therefore counts its leaves three times.
    EXPECT_EQ(row_named(swr->child, "Key/Wipe/FM/CCR")->child, row_named(swr->child, "Key/Wipe")->child);

    // The two FC Adjust rows hang the format converters' tables.
    const CmdString_t *in_fc = row_named(row_named(swr->child, "Input")->child, "FC Adjust");
    const CmdString_t *out_fc = row_named(row_named(swr->child, "Output")->child, "FC Adjust");
    ASSERT_NE(in_fc, nullptr);
    ASSERT_NE(out_fc, nullptr);
    EXPECT_EQ(in_fc->child, EngSetupV03H02C03_tbl);
    EXPECT_EQ(out_fc->child, EngSetupV03H03C06_tbl);
    for (const CmdString_t *fc : {in_fc, out_fc}) {
        EXPECT_EQ(fc->commondata, 0x20020u);
        // 0x1006 is the switcher rows' 0x6 plus 0x1000. FC Adjust and ReEntryAssign both have it,
        // and InitialReadOfTheSwitchers expects neither in the first of its two reads.
        EXPECT_EQ(fc->descflags, 0x1006);
    }
    const CmdString_t *reentry = row_named(row_named(swr->child, "Output")->child, "ReEntryAssign");
    EXPECT_EQ(reentry->commondata, 0x20020u);
    EXPECT_EQ(reentry->descflags, 0x1006);
}

// Serial rows: names, the num_arg1 they set, their leaves' words.
TEST_F(EngSetupTree, SerialRows)
{
    // One numbered table: first_name is the number shown on its first row and first_arg the
    // num_arg1 that row sets. They differ where the names count from 1, so row "80" of Video
    // Process must set 79, while ReEntryAssign counts from 0 in both.
    struct Serial {
        const char *path;
        int first_name;
        int count;
        int first_arg;
    } rows[] = {
        {"Engineering Setup@Switcher@Input@Video Process", 1, 80, 0},
        {"Engineering Setup@Switcher@Output@Video Clip", 1, 49, 0},
        {"Engineering Setup@Switcher@Output@Safe Title", 1, 49, 0},
        {"Engineering Setup@Switcher@Output@ReEntryAssign", 0, 24, 0},
    };
    for (const Serial &s : rows) {
        const CmdString_t *tbl = EngSetup_tbl;
        std::string path = s.path;
        // Skips the root name, 18 characters with its '@', because tbl already stands on the table
        // below it.
        size_t at = std::string("Engineering Setup@").size();
        // Goes down one table per name. For the first path the names are "Switcher", "Input" and
        // "Video Process"; the last has no '@' after it, so at jumps to the path's end and the
        // loop stops with tbl on the numbered rows.
        while (at < path.size()) {
            size_t next = path.find('@', at);
            std::string name = path.substr(at, next == std::string::npos ? std::string::npos : next - at);
            const CmdString_t *r = row_named(tbl, name.c_str());
            ASSERT_NE(r, nullptr) << name;
            tbl = r->child;
            at = next == std::string::npos ? path.size() : next + 1;
        }
        // The list leaf that leads some of these tables.
        if (tbl->name != nullptr && std::string(tbl->name) == "List")
            tbl++;
        // Declared outside the loop because the count is checked afterwards: the loop runs to the
        // null name, so a table that is too short passes every row check and fails only on n.
        int n = 0;
        for (const CmdString_t *r = tbl; r->name != nullptr; r++, n++) {
            EXPECT_EQ(r->name, std::to_string(s.first_name + n)) << s.path;
            EXPECT_EQ(r->commondata, commondata(CD_NUMARG1, static_cast<uint32_t>(s.first_arg + n))) << s.path;
        }
        EXPECT_EQ(n, s.count) << s.path;
    }
}

// One walk and its expected outcome: the command and path go in, the other fields are compared
// with the record the walk leaves and the message it sends. A PUT path carries its value after
// '#'.
struct PathRow {
    int cmdid;
    const char *path;
    uint8_t ea;
    int num_arg1;
    int num_arg2;
    EncFunc enc;
    const char *hex;
};

// Every kind of path of the tree, with the fields it sets and the message
// its encoder builds (the FC Adjust and key-frame duration leaves are the
// format converters' and the key frames').
TEST_F(EngSetupTree, PathsReachTheirEncoders)
{
    // A PUT adds 0x80 to the fifth byte, 1A becoming 9A, and appends the value: 30 frames are 00
    // 00 00 1E. Numbered rows mostly go out one lower than their name, input 80 as 4F, while
    // output converter 2 is 16 + 2 = 18, sent as 12. For Non Drop Key num_arg2 is a bit, 8 for
    // KEY4 and 2 for KEY2, and the GET message is built without it; for DSK Auto Drop it is the
    // plain key number, 4 for DSK4, and is sent.
    const PathRow rows[] = {
        {CMDID_GET, "Engineering Setup@Switcher@Config@VQE Config@M/E-1@3", 0x20, 1, 2,
         ktr_enc_byte_no_cmd2_with_numarg12, "01 03 04 20 53 01 02"},
        {CMDID_GET, "Engineering Setup@Switcher@Config@VQE Config@P/P@8", 0x20, 0, 7,
         ktr_enc_byte_no_cmd2_with_numarg12, "01 03 04 20 53 00 07"},
        {CMDID_GET, "Engineering Setup@Switcher@Input@Video Process@80@Black Level", 0x20, 79, 0,
         ktr_enc_short_std_with_numarg1, "01 03 04 20 20 8B 4F"},
        {CMDID_GET, "Engineering Setup@Switcher@Output@Video Clip@2@White Clip", 0x20, 1, 0,
         ktr_enc_short_std_with_numarg1, "01 03 04 20 11 89 01"},
        {CMDID_GET, "Engineering Setup@Switcher@Output@Safe Title@1@Box2@Luminance", 0x20, 0, 0,
         ktr_enc_short_std_with_numarg1, "01 03 04 20 02 8A 00"},
        {CMDID_GET, "Engineering Setup@Switcher@Output@ReEntryAssign@23", 0x20, 23, 0, ktr_enc_reenty_assign,
         "01 03 03 20 3E 17"},
        {CMDID_GET, "Engineering Setup@Switcher@Transition@Preset Color Mix@Non Drop Key@M/E-3@KEY4", 0x20, 3, 8,
         ktr_enc_nondropkey, "01 03 04 20 12 07 03"},
        {CMDID_GET, "Engineering Setup@Switcher@Transition@Preset Color Mix@Non Drop Key@PGM/PST@KEY2", 0x20, 0, 2,
         ktr_enc_nondropkey, "01 03 04 20 12 07 00"},
        {CMDID_GET, "Engineering Setup@Switcher@Key/Wipe@Wipe Edge Default@Soft@M/E-1", 0x20, 1, 0,
         ktr_enc_short_std_with_numarg1, "01 03 04 20 24 88 01"},
        {CMDID_GET, "Engineering Setup@Switcher@Key/Wipe@Wipe Edge Default@Soft@PGM/PST", 0x20, 0, 0,
         ktr_enc_short_std_with_numarg1, "01 03 04 20 24 88 00"},
        {CMDID_GET, "Engineering Setup@Switcher@Key/Wipe@DSK Auto Drop@DSK Auto Drop@DSK4", 0x20, 0, 4,
         ktr_enc_byte_std_with_numarg12, "01 03 05 20 12 10 00 04"},
        {CMDID_GET, "Engineering Setup@Switcher@Key/Wipe/FM@DSK Auto Drop@Key Auto Drop@M/E-3@Key1", 0x20, 3, 1,
         ktr_enc_byte_std_with_numarg12, "01 03 05 20 12 10 03 01"},
        {CMDID_GET, "Engineering Setup@Switcher@Device Interface@VQE Type Setting@VQE Assigned Key", 0x20, 0, 0,
         ktr_enc_byte_std_nocmd2, "01 03 02 20 54"},
        // The key-frame duration: the switcher's item 11/54 as a 32-bit number of frames.
        {CMDID_GET, "Engineering Setup@Panel@Operation@Effect Mode@Default KF Duration@KTR", 0x20, 0, 0,
         sys_enc_kfduration, "01 03 03 20 11 54"},
        {CMDID_PUT, "Engineering Setup@Panel@Operation@Effect Mode@Default KF Duration@KTR#30", 0x20, 0, 0,
         sys_enc_kfduration, "01 03 07 20 91 54 00 00 00 1E"},
        // The format converters: input channels 0-15, output channels 16-19.
        {CMDID_GET, "Engineering Setup@Switcher@Input@FC Adjust@FC Mode@3", 0x20, 3, 0,
         ktr_enc_byte_std_with_numarg1, "01 03 04 20 1A 01 03"},
        {CMDID_PUT, "Engineering Setup@Switcher@Input@FC Adjust@Convert Mode@15#Field", 0x20, 15, 0,
         ktr_enc_byte_std_with_numarg1, "01 03 05 20 9A 02 0F 01"},
        {CMDID_GET, "Engineering Setup@Switcher@Output@FC Adjust@Convert Mode@2", 0x20, 18, 0,
         ktr_enc_byte_std_with_numarg1, "01 03 04 20 1A 02 12"},
        {CMDID_GET, "Engineering Setup@Switcher@Output@FC Adjust@Default", 0x20, 0, 0, ktr_enc_byte_std,
         "01 03 03 20 1A 18"},
    };
    for (const PathRow &r : rows) {
        setup_kit::Walked w = walk(r.cmdid, r.path);
        // The record is of use only after a walk that succeeded, so a negative result ends the
        // test here and prints the log with the path.
        ASSERT_GE(w.result, 0) << r.path << "\n" << log();
        // The same pid holds for the Panel path too, since the key-frame duration is an item of
        // the switcher. It shows again as the second byte of each message, and ea as the fourth.
        EXPECT_EQ(w.record.pid, 3) << r.path;
        EXPECT_EQ(w.record.ea, r.ea) << r.path;
        EXPECT_EQ(w.record.num_arg1, r.num_arg1) << r.path;
        EXPECT_EQ(w.record.num_arg2, r.num_arg2) << r.path;
        ASSERT_NE(w.record.cmdargp, nullptr) << r.path;
        EXPECT_EQ(w.record.cmdargp->encfunc, r.enc) << r.path;
        // Compares the whole list, so a second message from the same walk would fail as well.
        EXPECT_EQ(w.messages, Msgs{r.hex}) << r.path;
    }
}

// The rows below Switcher send to the Engineering Setup target; the
// operation row sets the panel's operation area.
TEST_F(EngSetupTree, CommondataOfThePaths)
{
    setup_kit::Walked w = walk(CMDID_GET, "Engineering Setup@Switcher@Output@ReEntryAssign@1");
    // The mask leaves two bits of the word, so its other bits may change without failing this
    // test.
    EXPECT_EQ(w.record.sendhostinfo & 0x3000, 0x2000);
    w = walk(CMDID_GET, "Engineering Setup@Panel@Operation@Effect Mode@Default KF Duration@KTR");
    EXPECT_EQ(w.record.aid, 10);
    // Rows that are not part of this tree lead nowhere.
    EXPECT_EQ(walk(CMDID_GET, "Engineering Setup@System@Nothing").result, -2);
    // One past the end: the inputs stop at 80 and, on the next line, the clip rows at 49. The walk
    // gives -2 for these just as for an unknown name.
    EXPECT_EQ(walk(CMDID_GET, "Engineering Setup@Switcher@Input@Video Process@81@Video Gain").result, -2);
    EXPECT_EQ(walk(CMDID_GET, "Engineering Setup@Switcher@Output@Video Clip@50@White Clip").result, -2);
}

// The leaves the initial read visits below Engineering Setup for target.
std::set<std::string> initial_read_paths(uint16_t target)
{
    // A set, so a leaf visited twice under the same path counts once, while the same leaf reached
    // through two aliases stays as two paths.
    std::set<std::string> out;
    InitReadQueue_t *q = alloc_initreadqueue(nullptr);
    const CmdString_t *row = Topmenu_tbl;
    int guard = 0;
    // Each call takes the row found last and moves on to the next one for target, changing q on
    // the way, so row and q must be handed back as they came. The guard ends a search that never
    // returns null after 200000 leaves.
    while ((row = arg_table_search(row, &q, target)) != nullptr && guard++ < 200000) {
        std::vector<std::string> names;
        // The queue links from the innermost branch outwards through prev, so each name goes in at
        // the front to give the path from the root down. Entries without a row add no name, and
        // the leaf itself is appended after the loop.
        for (InitReadQueue_t *e = q; e != nullptr; e = e->prev)
            if (e->record.cmdargp != nullptr)
                names.insert(names.begin(), e->record.cmdargp->name);
        std::string path;
        for (const std::string &n : names)
            path += n + "@";
        path += row->name;
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (path.rfind("Engineering Setup@", 0) == 0)
            out.insert(path);
    }
    free_initreadqueue(&q);
    return out;
}

TEST_F(EngSetupTree, InitialReadOfTheSwitchers)
{
    // The command set has to be chosen before the walk, as the same target reads more rows once it
    // is switched on further down.
    setup_kit::functionlist(1, false);
    std::set<std::string> old = initial_read_paths(IR_SWR1);
    // Transition: 71 byte leaves; Key/Wipe: 73 leaves under each of its
    // three rows (no wipe edge level: levels are not read at start-up); SDI
    // I/F: 2; the effect auto save and key-frame duration of the switchers.
    size_t switcher_rows = 0;
    // Each prefix ends in '@', so "Key/Wipe@" does not also match the paths under "Key/Wipe/FM@"
    // and no leaf is counted twice. The total is 71 + 219 + 2 + 2 = 294.
    for (const std::string &p : old)
        for (const char *branch : {"Engineering Setup@Switcher@Transition@", "Engineering Setup@Switcher@Key/Wipe@",
                                   "Engineering Setup@Switcher@Key/Wipe/FM@", "Engineering Setup@Switcher@Key/Wipe/FM/CCR@",
                                   "Engineering Setup@Switcher@SDI I/F@", "Engineering Setup@Panel@Operation@"})
            if (p.rfind(branch, 0) == 0)
                switcher_rows++;
    EXPECT_EQ(switcher_rows, 71u + 3u * 73u + 2u + 2u);
    EXPECT_TRUE(old.count("Engineering Setup@Switcher@Config@VQE Config@P/P@8"));
    EXPECT_TRUE(old.count("Engineering Setup@Switcher@Transition@Preset Color Mix@Non Drop Key@PGM/PST@KEY4"));
    EXPECT_TRUE(old.count("Engineering Setup@Switcher@Key/Wipe/FM/CCR@DSK Auto Drop@Key Auto Drop@M/E-3@DSK4"));
    EXPECT_TRUE(old.count("Engineering Setup@Panel@Operation@Effect Mode@Default KF Duration@KTR"));
    for (const std::string &p : old) {
        EXPECT_EQ(p.find("ReEntryAssign"), std::string::npos) << p;
        EXPECT_EQ(p.find("FC Adjust"), std::string::npos) << p;
        // Of the video processing only the on/off switch of each input is read.
        if (p.find("Video Process") != std::string::npos) {
            // "@Video Process" is 14 characters long. The path has to end in it, which rules out
            // the other leaves of an input, such as its Black Level.
            EXPECT_EQ(p.substr(p.size() - 14), "@Video Process") << p;
        }
    }
    // Switcher 1 with the V6.00 command set: the re-entries as well.
    setup_kit::functionlist(1, true);
    std::set<std::string> v6 = initial_read_paths(IR_SWR1);
    // The re-entry rows are named 0 to 23, hence the inclusive bound.
    for (int n = 0; n <= 23; n++)
        EXPECT_TRUE(v6.count("Engineering Setup@Switcher@Output@ReEntryAssign@" + std::to_string(n))) << n;
    // The larger command set may add paths but must not lose one: everything in the first read has
    // to be in the second.
    for (const std::string &p : old)
        EXPECT_TRUE(v6.count(p)) << p;
    // The panel reads nothing of the switcher's rows.
    for (const std::string &p : initial_read_paths(IR_PANEL))
        EXPECT_EQ(p.find("Engineering Setup@Switcher@"), std::string::npos) << p;
}

} // namespace
