// Loaders of the edit-controller dialects and their source-row readers:
// round trips through the 2444 and 2744 writers, aliases and VQE registers,
// what the dialect readers leave out, the reader tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/support/lm_a_kit.h"
#include "tests/zekmain/support/edl_c_kit.h"
#include "tests/zekmain/support/edl_kit.h"
#include "zekmain/lm/lm_extraEdl.h"

namespace {

// Checks loading of edit lists in the 2444 and 2744 dialects, using the extended format as a
// yardstick. A typical test builds a source list in memory, has a dialect writer turn it into file
// bytes, loads those bytes into a fresh List one edit per step, and then looks up blocks by edit
// number. Other tests feed single rows straight to the row readers or compare the reader tables
// entry by entry. Alias and VQE state sits in globals that outlive a load, so the tests that load
// with aliases or set a register hold an AliasReset.
struct AliasReset {
    // A failed ASSERT returns from the test at once, so the clearing sits in a destructor, which
    // still runs then. Without it a pending register or an alias could reach the loads of the next
    // test in the same process.
    ~AliasReset() {
        gAliasEnable = 0;
        gVQEEnable = 0;
        gVQERegisterNO = 0;
        std::memset(gXjlReel, 0, sizeof gXjlReel);
    }
};

// An edit list together with the memory it lives in. Pointers handed out by block() point into
// that memory, so they must not be used after the List is gone.
struct List {
    std::vector<uint8_t> buf;
    lm_edit_data *l;
    explicit List(uint32_t cells = 64) : buf(cells * LM_CELL_SIZE) { l = lm_initEditList(buf.data(), buf.size()); }
    // Starts the search at the list head; c goes in as the starting cell and comes back as the
    // cell found. 0 stands for "no such edit", which is why block() tests for 0 before it indexes
    // the list.
    uint32_t cell(uint16_t no) {
        uint32_t c = lm_a_kit::hdr(l)->listHead;
        int32_t pos = 0;
        return lm_searchByEditNo(l, no, &c, &pos) == 0 ? c : 0;
    }
    template <typename T>
    T *block(uint16_t no, uint16_t code) {
        const uint32_t c = cell(no);
        return c == 0 ? nullptr : reinterpret_cast<T *>(lm_GetBlockInEdit(l, &l[c], code));
    }
};

// Runs a writer over edits first to last and returns the exact bytes. They are appended by length,
// not as a C string, because the dialect files contain zero bytes that the tests search for.
std::string written(int (*writer)(lm_edit_data *, FILE *, int, int), lm_edit_data *l, int first, int last) {
    FILE *fp = std::tmpfile();
    EXPECT_EQ(writer(l, fp, first, last), 0);
    std::rewind(fp);
    std::string s;
    char b[4096];
    size_t n;
    while ((n = std::fread(b, 1, sizeof b, fp)) > 0) s.append(b, n);
    std::fclose(fp);
    return s;
}

typedef int (*ReplaceInit)(lm_edit_data *, FILE *, LM_INFO_MNG_REPLACE *);
typedef int (*ReplaceStep)(lm_edit_data *, LM_INFO_MNG_REPLACE *);

// Loads bytes through an init and step pair and returns the result of each step, the final one
// included. One step takes one edit, so a good file of four edits gives 10, 10, 10, 50: 10 says
// more follows, 50 that the last edit is in. A refused file ends the vector with its error status.
std::vector<int> replaceLoad(lm_edit_data *l, const std::string &bytes, ReplaceInit init, ReplaceStep step) {
    FILE *fp = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), fp);
    std::rewind(fp);
    std::vector<int> steps;
    LM_INFO_MNG_REPLACE info{};
    EXPECT_EQ(init(l, fp, &info), 0);
    // The bound ends the test even if a loader keeps answering LM_LOAD_MORE; no file used here
    // comes near 100 edits.
    for (int i = 0; i < 100; i++) {
        const int r = step(l, &info);
        steps.push_back(r);
        if (r != LM_LOAD_MORE) break;
    }
    std::fclose(fp);
    return steps;
}

TEST(DialectLoad, FixtureThrough2744KeepsWhatTheDialectCarries) {
    std::vector<uint8_t> buf(edl_kit::kFixtureCells * LM_CELL_SIZE);
    lm_edit_data *src = reinterpret_cast<lm_edit_data *>(buf.data());
    edl_kit::build_fixture(src, edl_kit::kFixtureCells);
    const std::string file = written(lm_dumpEDL2744, src, 1, 4);
    List d;
    EXPECT_EQ(replaceLoad(d.l, file, lm_initReplaceLoad_XJL2744, lm_stepReplaceLoad_XJL2744),
              (std::vector<int>{10, 10, 10, 50}));
    // Speeds come from the rows' own columns.
    ASSERT_NE(d.block<lm_aroll>(3, LM_BLK_AROLL), nullptr);
    // Speeds are held in tenths of a percent: 500 is 50.0 %, the 2000 of edit 4 is 200.0 %, and a
    // negative value such as the -500 further down keeps its sign through the file.
    EXPECT_EQ(static_cast<int32_t>(d.block<lm_aroll>(3, LM_BLK_AROLL)->arollSpeed), 500);
    EXPECT_EQ(static_cast<int32_t>(d.block<lm_aroll>(3, LM_BLK_AROLL)->arollSpeedFlag), 1);
    EXPECT_EQ(static_cast<int32_t>(d.block<lm_aroll>(4, LM_BLK_AROLL)->arollSpeed), 2000);
    EXPECT_EQ(static_cast<int32_t>(d.block<lm_aroll>(4, LM_BLK_AROLL)->arollSpeedFlag), 1);  // PP is not carried: VAR
    EXPECT_EQ(static_cast<int32_t>(d.block<lm_croll>(4, LM_BLK_CROLL)->crollSpeed), -500);
    // The rest as the extended loader reads it.
    List e;
    const std::vector<uint8_t> ext = edl_kit::dump_to_bytes(src);
    // The expected values are not written out by hand: the same source list goes through the
    // extended format into a second list, and the loop below asks that both loads agree on the
    // basis block of edits 1 to 4.
    EXPECT_EQ(replaceLoad(e.l, std::string(ext.begin(), ext.end()), lm_initReplaceLoad_NKF6434, lm_stepReplaceLoad_NKF6434),
              (std::vector<int>{10, 10, 10, 50}));
    for (uint16_t no = 1; no <= 4; no++) {
        SCOPED_TRACE(no);
        const lm_basis *a = d.block<lm_basis>(no, LM_BLK_BASIS);
        const lm_basis *b = e.block<lm_basis>(no, LM_BLK_BASIS);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(a->effectType, b->effectType);
        EXPECT_EQ(a->key_type, b->key_type);
        EXPECT_EQ(a->editMode, b->editMode);
        EXPECT_EQ(a->inpoint, b->inpoint);
        EXPECT_EQ(a->outpoint, b->outpoint);
        EXPECT_STREQ(a->reelName, b->reelName);
    }
}

TEST(DialectLoad, AliasesAndVqeRegisterRoundTrip) {
    AliasReset reset;
    char table[10][7] = {};
    // Row n-1 of the table holds the file name of effects reel VQn, so FX1 here stands for VQ1.
    // Rows have seven bytes; three are copied and the zero initialisation supplies the terminator.
    std::memcpy(table[0], "FX1", 3);
    List src;
    lm_a_kit::Basis bv;
    bv.mode = 0x1C;
    bv.reel = "REC1";
    lm_a_kit::Roll a;
    a.reel = "VQ1";
    const uint32_t c = lm_a_kit::cut(src.l, bv, a);
    // The register is written straight into the stored A roll after the cut is made, so it has to
    // happen before the dump, which is what turns it into a VQE line.
    reinterpret_cast<lm_aroll *>(lm_GetBlockInEdit(src.l, &src.l[c], LM_BLK_AROLL))->t.effectRegNum = 12;
    FILE *fp = std::tmpfile();
    ASSERT_EQ(lm_dumpEDL2744_Alias(src.l, fp, 1, 1, &table[0][0]), 0);
    std::rewind(fp);
    std::string file(4096, '\0');
    // Trims the buffer to what was read. A dump longer than the 4096 bytes set aside would be cut
    // off here, so enlarge the buffer if the source list grows.
    file.resize(std::fread(file.data(), 1, file.size(), fp));
    std::fclose(fp);
    ASSERT_NE(file.find("VQE EFF-NO   12"), std::string::npos);
    // "VQE EFF-NO" takes 10 characters and three blanks follow, so the number starts at offset 13,
    // which is column 14 counted from 1.
    EXPECT_EQ(file.find("VQE EFF-NO   12") + 13, file.find("12", file.find("VQE")));  // column 14

    List d;
    FILE *in = std::tmpfile();
    std::fwrite(file.data(), 1, file.size(), in);
    std::rewind(in);
    LM_INFO_MNG_REPLACE info{};
    ASSERT_EQ(lm_initReplaceLoad2744_Alias(d.l, in, &info, &table[0][0]), 0);
    EXPECT_EQ(lm_stepReplaceLoad2744_Alias(d.l, &info), 50);
    std::fclose(in);
    const lm_aroll *r = d.block<lm_aroll>(1, LM_BLK_AROLL);
    ASSERT_NE(r, nullptr);
    // The 2444 load further down reads this reel from the same bytes as FX1_, so the name VQ1 can
    // only come from the alias table given to init.
    EXPECT_STREQ(r->t.reelName, "VQ1");
    EXPECT_EQ(static_cast<int>(r->t.effectRegNum), 12);

    // Read by the 2444 loader the VQE line is ignored and the alias stays a name.
    gVQEEnable = 0;
    List d4;
    EXPECT_EQ(replaceLoad(d4.l, file, lm_initReplaceLoad_XJL2444, lm_stepReplaceLoad_XJL2444), (std::vector<int>{50}));
    ASSERT_NE(d4.block<lm_aroll>(1, LM_BLK_AROLL), nullptr);
    EXPECT_EQ(static_cast<int32_t>(d4.block<lm_aroll>(1, LM_BLK_AROLL)->t.effectRegNum), 0);
    EXPECT_STREQ(d4.block<lm_aroll>(1, LM_BLK_AROLL)->t.reelName, "FX1_");
}

TEST(DialectLoad, VqeRegisterOfALaterEditRoundTrips) {
    // The VQE line of an effects-processor source comes right after the
    // rows of the edit before: it still belongs to the edit it precedes.
    AliasReset reset;
    char table[10][7] = {};
    std::memcpy(table[1], "FX2", 3);
    List src;
    // Cuts on recorder reel REC1, the A roll on reel with effect register reg.
    auto cutOn = [&src](uint16_t no, const char *reel, uint16_t reg) {
        lm_a_kit::Basis b;
        b.no = no;
        b.mode = 0x1C;
        b.reel = "REC1";
        lm_a_kit::Roll a;
        a.reel = reel;
        const uint32_t c = lm_a_kit::cut(src.l, b, a);
        reinterpret_cast<lm_aroll *>(lm_GetBlockInEdit(src.l, &src.l[c], LM_BLK_AROLL))->t.effectRegNum = reg;
    };
    // Edit 1 is on a plain reel and must keep register 0, which would show a register leaking
    // backwards. Edits 2 and 3 share reel VQ2 but differ in register, 12 and 7, so a loader that
    // tied the register to the reel instead of the edit would fail.
    cutOn(1, "TAPE1", 0);
    cutOn(2, "VQ2", 12);
    cutOn(3, "VQ2", 7);
    FILE *fp = std::tmpfile();
    ASSERT_EQ(lm_dumpEDL2744_Alias(src.l, fp, 1, 3, &table[0][0]), 0);
    std::rewind(fp);
    std::string file(8192, '\0');
    file.resize(std::fread(file.data(), 1, file.size(), fp));
    std::fclose(fp);
    // Nothing stands between the rows of edit 1 and the VQE line of edit 2
    // but the edit byte.
    const size_t vqe = file.find("VQE EFF-NO   12");
    ASSERT_NE(vqe, std::string::npos);
    // Keeps the unsigned vqe - 4 below from wrapping round to a huge offset.
    ASSERT_GE(vqe, 4u);
    // The length 4 is needed because the expected bytes end in a zero, the edit byte; built from
    // the bare literal the string would stop after three bytes.
    EXPECT_EQ(file.substr(vqe - 4, 4), std::string("\r\n\x0f\0", 4));

    List d;
    EXPECT_EQ(replaceLoad(d.l, file,
                          [](lm_edit_data *l, FILE *f, LM_INFO_MNG_REPLACE *i) {
                              // The alias init takes a table that ReplaceInit has no parameter
                              // for, so a lambda adapts it. It must not capture anything, or it
                              // would no longer convert to a function pointer; hence the table is
                              // built again inside. That copy is gone before the first step runs,
                              // so the test counts on init keeping no pointer into it.
                              char t[10][7] = {};
                              std::memcpy(t[1], "FX2", 3);
                              return lm_initReplaceLoad2744_Alias(l, f, i, &t[0][0]);
                          },
                          lm_stepReplaceLoad2744_Alias),
              (std::vector<int>{10, 10, 50}));
    struct Row {
        uint16_t no;
        const char *reel;
        int reg;
    };
    const Row rows[] = {{1, "TAPE1", 0}, {2, "VQ2", 12}, {3, "VQ2", 7}};
    for (const Row &r : rows) {
        const lm_aroll *a = d.block<lm_aroll>(r.no, LM_BLK_AROLL);
        ASSERT_NE(a, nullptr) << r.no;
        EXPECT_STREQ(a->t.reelName, r.reel) << r.no;
        EXPECT_EQ(static_cast<int>(a->t.effectRegNum), r.reg) << r.no;
    }
    // Both registers were used up by the rolls they preceded, so nothing is left pending for a
    // later load.
    EXPECT_EQ(gVQEEnable, 0);
}

TEST(DialectLoad, AliasEqualToAReelOfTheListLoadsAsThatReel) {
    AliasReset reset;
    char table[10][7] = {};
    std::memcpy(table[0], "EFX1", 4);
    // A file with a roll on EFX1.
    List src;
    lm_a_kit::Basis bv;
    bv.mode = 0x1C;
    bv.reel = "REC1";
    lm_a_kit::Roll a;
    a.reel = "EFX1";
    lm_a_kit::cut(src.l, bv, a);
    // These bytes serve both cases below. The file says EFX1 each time; what differs is the
    // contents of the target list and the kind of load, replace in the first and assemble in the
    // second.
    const std::string file = written(lm_dumpEDL2744, src.l, 1, 1);
    {
        List d;  // no reel EFX1 in the EDL: the alias holds
        FILE *in = std::tmpfile();
        std::fwrite(file.data(), 1, file.size(), in);
        std::rewind(in);
        LM_INFO_MNG_REPLACE info{};
        ASSERT_EQ(lm_initReplaceLoad2744_Alias(d.l, in, &info, &table[0][0]), 0);
        EXPECT_EQ(lm_stepReplaceLoad2744_Alias(d.l, &info), 50);
        std::fclose(in);
        EXPECT_STREQ(d.block<lm_aroll>(1, LM_BLK_AROLL)->t.reelName, "VQ1");
    }
    {
        List d;  // the EDL already uses EFX1 (edit 5): the alias is emptied
        lm_a_kit::Basis b5;
        b5.no = 5;
        b5.reel = "REC1";
        lm_a_kit::Roll r5;
        r5.reel = "EFX1";
        // Edit 5 must be in the list before the load is set up, since its reel is what makes the
        // alias ambiguous. Its number keeps it clear of edit 1 from the file, so that one can
        // still be looked up as edit 1.
        lm_a_kit::cut(d.l, b5, r5);
        FILE *in = std::tmpfile();
        std::fwrite(file.data(), 1, file.size(), in);
        std::rewind(in);
        LM_INFO_MNG_ASSEMBLE info{};
        ASSERT_EQ(lm_initAssembleLoad2744_Alias(d.l, in, &info, "REC1", &table[0][0]), 0);
        EXPECT_EQ(lm_stepAssembleLoad2744_Alias(d.l, &info), 50);
        std::fclose(in);
        EXPECT_STREQ(d.block<lm_aroll>(1, LM_BLK_AROLL)->t.reelName, "EFX1");
    }
}

// A 2444 file carries reel numbers instead of names, and the loader is given nothing to map them
// back. The numbers themselves therefore become the reel names, while the edit mode 0x1C comes
// through unchanged.
TEST(DialectLoad, Reel2444NumbersComeBackAsNames) {
    List src;
    lm_a_kit::Basis bv;
    bv.mode = 0x1C;
    bv.reel = "REC1";
    lm_a_kit::Roll a;
    a.reel = "TAPEX";
    lm_a_kit::cut(src.l, bv, a);
    const std::string file = written(lm_dumpEDL2444, src.l, 1, 1);
    List d;
    EXPECT_EQ(replaceLoad(d.l, file, lm_initReplaceLoad_XJL2444, lm_stepReplaceLoad_XJL2444), (std::vector<int>{50}));
    ASSERT_NE(d.block<lm_aroll>(1, LM_BLK_AROLL), nullptr);
    EXPECT_STREQ(d.block<lm_aroll>(1, LM_BLK_AROLL)->t.reelName, "0002");  // REC1 took 0001
    EXPECT_STREQ(d.block<lm_basis>(1, LM_BLK_BASIS)->reelName, "0001");
    EXPECT_EQ(d.block<lm_basis>(1, LM_BLK_BASIS)->editMode, 0x1Cu);
}

using edl_c_kit::Edit;
using edl_c_kit::Line;

TEST(DialectReaders, DifferencesFromTheExtendedReaders) {
    // A5 in column 111 and a SPEED line are not read by the dialect X reader.
    const std::string x = Line(132)
                              .at(1, "0001")
                              .at(6, "TAPE01")
                              .at(13, "VA1A2")
                              .at(19, "C")
                              .at(33, "02:00:00.00")
                              .at(45, "02:00:10.00")
                              .at(57, "01:00:00.00")
                              .at(69, "01:00:10.00")
                              .at(85, "DM+050")
                              .at(111, "A5")
                              .read();
    // This pending SPEED value disagrees with the row on purpose. DM+050 in the row means 50 %,
    // stored as 500 with flag 1; the pending one is 2000 with flag 2. The stored speed thus tells
    // which of the two a reader used.
    TAG_LM_IN_SPEED speed{};
    speed.speedFlag = 2;
    speed.speed = 2000;
    {
        Edit e;
        e.speed = speed;
        ASSERT_EQ(e.run(lm_in_XSource_XJL2744, x), 1);
        const lm_aroll *a = e.as<lm_aroll>(LM_BLK_AROLL);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(static_cast<int32_t>(a->arollSpeed), 500);
        EXPECT_EQ(static_cast<int32_t>(a->arollSpeedFlag), 1);
        // Bit 7 of editMode is where A5 ends up: it stays clear with the dialect reader and is set
        // by the extended reader in the next block, from the same row.
        EXPECT_EQ(e.basis()->editMode & (1u << 7), 0u);
    }
    {
        Edit e;
        e.speed = speed;
        ASSERT_EQ(e.run(lm_in_XSource_NKF6434, x), 1);
        EXPECT_EQ(static_cast<int32_t>(e.as<lm_aroll>(LM_BLK_AROLL)->arollSpeed), 2000);  // the extended reader takes the SPEED line
        EXPECT_NE(e.basis()->editMode & (1u << 7), 0u);
    }
    // The older reader finds the same fields without the normaliser.
    {
        Edit e;
        // No pending speed is set for this Edit, so the 500 can only come from the row's own
        // column.
        ASSERT_EQ(e.run(lm_ExtraIn2744_XSource, x), 1);
        EXPECT_EQ(static_cast<int32_t>(e.as<lm_aroll>(LM_BLK_AROLL)->arollSpeed), 500);
        EXPECT_EQ(e.basis()->editNumber, 1);
    }
}

TEST(DialectReaders, PendingVqeRegisterGoesToTheNextRoll) {
    AliasReset reset;
    // Sets the state that a VQE line leaves behind, without reading one. The Z row then has to put
    // register 7 into its C roll and clear the enable flag, or the following roll would take the
    // same register again.
    gVQEEnable = 1;
    gVQERegisterNO = 7;
    Edit e;
    const std::string z = Line(132).at(1, "0001").at(6, "TAPE05").at(13, "VA1A2").at(33, "07:00:00.00")
                              .at(45, "07:00:05.00").at(57, "01:00:30.00").at(69, "01:00:40.00").read();
    ASSERT_EQ(e.run(lm_in_ZSource_XJL2744, z), 1);
    EXPECT_EQ(static_cast<int>(e.as<lm_croll>(LM_BLK_CROLL)->t.effectRegNum), 7);
    EXPECT_EQ(gVQEEnable, 0);
}

TEST(DialectLoad, ReaderTables) {
    // Checked before the loops, since the expected names and the fixed row numbers below depend on
    // the table having exactly these 24 rows in this order.
    ASSERT_EQ(LM_IN_2744_ROWS, 24);
    const char *names2744[LM_IN_2744_ROWS] = {"X Source", "GPI",      "Learn",   "Y Source", "Z Source", " ",
                                              "TIME",     "BLOCK",    "EDT",     ".",        "END",      "TITLE",
                                              "MASTER",   "RECORDER", "AUDIO",   "VIDEO",    "RECORDED", "PREREAD",
                                              "SPLIT-IN", "SPLIT-OUT", "FIELD",  "VQE",      "DSK",      "Unknown"};
    for (int i = 0; i < LM_IN_2744_ROWS; i++) EXPECT_STREQ(lmIn_2744[i].szName, names2744[i]) << i;
    EXPECT_EQ(lmIn_2744[0].fpReadIn, lm_in_XSource_XJL2744);
    EXPECT_EQ(lmIn_2744[12].fpReadIn, lm_in_Master2744);
    EXPECT_EQ(lmIn_2744[21].fpReadIn, lm_Vqe_ExtraIn);
    // For each 2444 row, the 2744 row it must equal. Rows 16, 17, 20 and 21 are skipped: RECORDED,
    // PREREAD, FIELD and VQE. From there on the positions shift, so 2444 row 16 is SPLIT-IN, row
    // 18 of 2744. Having no VQE row is why a 2444 load passes over a VQE line. A row added to
    // either table means redoing this list.
    const int from2744[LM_IN_2444_ROWS] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 22, 23};
    for (int i = 0; i < LM_IN_2444_ROWS; i++) {
        EXPECT_STREQ(lmIn_2444[i].szName, lmIn_2744[from2744[i]].szName) << i;
        EXPECT_EQ(lmIn_2444[i].fpReadIn, lmIn_2744[from2744[i]].fpReadIn) << i;
    }
}

TEST(DialectLoad, InitRefusalsAndEmptyFiles) {
    List d;
    char table[10][7] = {};
    FILE *fp = std::tmpfile();
    LM_INFO_MNG_ASSEMBLE a{};
    LM_INFO_MNG_REPLACE r{};
    // A missing list or alias table gives -1, while a missing file has its own status,
    // LM_ERR_FILE. Each call here leaves out one argument at a time, so the result belongs to that
    // argument.
    EXPECT_EQ(lm_initAssembleLoad2744_Alias(d.l, fp, &a, "R", nullptr), -1);
    EXPECT_EQ(lm_initAssembleLoad2744_Alias(nullptr, fp, &a, "R", &table[0][0]), -1);
    EXPECT_EQ(lm_initAssembleLoad2744_Alias(d.l, nullptr, &a, "R", &table[0][0]), LM_ERR_FILE);
    EXPECT_EQ(lm_initReplaceLoad2744_Alias(d.l, nullptr, &r, &table[0][0]), LM_ERR_FILE);
    EXPECT_EQ(lm_initReplaceLoad_XJL2444(nullptr, fp, &r), -1);
    std::fclose(fp);
    // Header, then only END: the first step fails.
    std::vector<uint8_t> buf(edl_kit::kFixtureCells * LM_CELL_SIZE);
    lm_edit_data *src = reinterpret_cast<lm_edit_data *>(buf.data());
    edl_kit::build_fixture(src, edl_kit::kFixtureCells);
    const std::vector<uint8_t> ext = edl_kit::dump_to_bytes(src);
    // The header is the first 143 bytes of an extended dump. The END line is filled with blanks to
    // 79 characters before its CR LF.
    const std::string header(ext.begin(), ext.begin() + 143);
    const std::string endOnly = header + "END" + std::string(76, ' ') + "\r\n";
    EXPECT_EQ(replaceLoad(d.l, endOnly, lm_initReplaceLoad_XJL2744, lm_stepReplaceLoad_XJL2744), (std::vector<int>{-1}));
    // Neither the refused inits nor the failed step may leave an edit in the list.
    EXPECT_EQ(lm_a_kit::hdr(d.l)->listLen, 0u);
}

}  // namespace

namespace {

// The first-generation loaders re-align the raw columns instead of
// normalising: the dialect writers' files load to the same edits.
TEST(DialectLoad, FirstGenerationLoadersReadTheSameEdits) {
    std::vector<uint8_t> buf(edl_kit::kFixtureCells * LM_CELL_SIZE);
    lm_edit_data *src = reinterpret_cast<lm_edit_data *>(buf.data());
    edl_kit::build_fixture(src, edl_kit::kFixtureCells);
    // One row per dialect: its writer, the loader pair in use and the first-generation pair. The
    // same written bytes go through both pairs, and a further dialect needs just another row.
    const struct {
        const char *what;
        int (*writer)(lm_edit_data *, FILE *, int, int);
        ReplaceInit newInit;
        ReplaceStep newStep;
        ReplaceInit oldInit;
        ReplaceStep oldStep;
    } rows[] = {
        {"2744", lm_dumpEDL2744, lm_initReplaceLoad_XJL2744, lm_stepReplaceLoad_XJL2744, lm_initReplaceLoad2744_P1,
         lm_stepReplaceLoad2744_P1},
        {"2444", lm_dumpEDL2444, lm_initReplaceLoad_XJL2444, lm_stepReplaceLoad_XJL2444, lm_initReplaceLoad2444_P1,
         lm_stepReplaceLoad2444_P1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        const std::string file = written(r.writer, src, 1, 4);
        List a, b;
        const std::vector<int> sa = replaceLoad(a.l, file, r.newInit, r.newStep);
        EXPECT_EQ(replaceLoad(b.l, file, r.oldInit, r.oldStep), sa);
        // Equal step results alone would also hold if both loaders failed in the same way, so the
        // load must have reached 50 before the edits are compared. The vector has at least one
        // entry, because replaceLoad records a result before it can stop.
        ASSERT_EQ(sa.back(), 50);
        for (uint16_t no = 1; no <= 4; no++) {
            SCOPED_TRACE(no);
            const lm_basis *x = a.block<lm_basis>(no, LM_BLK_BASIS);
            const lm_basis *y = b.block<lm_basis>(no, LM_BLK_BASIS);
            ASSERT_NE(x, nullptr);
            ASSERT_NE(y, nullptr);
            EXPECT_EQ(x->tcType, y->tcType);
            EXPECT_EQ(x->effectType, y->effectType);
            EXPECT_EQ(x->editMode, y->editMode);
            EXPECT_EQ(x->inpoint, y->inpoint);
            EXPECT_EQ(x->outpoint, y->outpoint);
            EXPECT_STREQ(x->reelName, y->reelName);
            const lm_aroll *p = a.block<lm_aroll>(no, LM_BLK_AROLL);
            const lm_aroll *q = b.block<lm_aroll>(no, LM_BLK_AROLL);
            ASSERT_NE(p, nullptr);
            ASSERT_NE(q, nullptr);
            EXPECT_STREQ(p->t.reelName, q->t.reelName);
            EXPECT_EQ(static_cast<int32_t>(p->arollTimeInpoint), static_cast<int32_t>(q->arollTimeInpoint));
        }
    }
    // A whole-file load through the older 2744 table.
    List c;
    const std::string file = written(lm_dumpEDL2744, src, 1, 4);
    FILE *fp = std::tmpfile();
    std::fwrite(file.data(), 1, file.size(), fp);
    std::rewind(fp);
    // The single call does the work of init and all steps, and reports 0 for success instead of
    // the 50 a last step gives.
    EXPECT_EQ(lm_loadEDL2744_P1(c.l, fp), 0);
    std::fclose(fp);
    EXPECT_EQ(lm_a_kit::hdr(c.l)->listLen, 4u);
}

TEST(DialectLoad, OlderReaderTables) {
    // Both generations list the same line kinds in the same order, so the row numbers can be
    // shared. The readers may differ: row 0 has its own X Source reader here, while the VQE row 21
    // uses the same function in both tables.
    for (int i = 0; i < LM_IN_2744_ROWS; i++) EXPECT_STREQ(lmIn2744[i].szName, lmIn_2744[i].szName) << i;
    EXPECT_EQ(lmIn2744[0].fpReadIn, lm_ExtraIn2744_XSource);
    EXPECT_EQ(lmIn2744[3].fpIsKindOf, lm_isKindOfYSource);
    EXPECT_EQ(lmIn2744[6].fpReadIn, lm_Time_ExtraIn);
    EXPECT_EQ(lmIn2744[12].fpReadIn, lm_Master_ExtraIn2744);
    EXPECT_EQ(lmIn2744[16].fpReadIn, lm_Recorded_ExtraIn);
    EXPECT_EQ(lmIn2744[18].fpReadIn, lm_Split_ExtraIn);
    EXPECT_EQ(lmIn2744[21].fpReadIn, lm_Vqe_ExtraIn);
    const int from2744[LM_IN_2444_ROWS] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 22, 23};
    for (int i = 0; i < LM_IN_2444_ROWS; i++) EXPECT_EQ(lmIn2444[i].fpReadIn, lmIn2744[from2744[i]].fpReadIn) << i;
}

}  // namespace

namespace {

TEST(DialectLoad, VqeRegisterWithoutASourceLineEndsWithItsEdit) {
    AliasReset reset;
    char table[10][7] = {};
    std::memcpy(table[0], "FX1", 3);
    List src;
    lm_a_kit::Basis b1;
    b1.mode = 0x1C;
    b1.reel = "REC1";
    lm_a_kit::Roll a1;
    a1.reel = "TAPE1";
    lm_a_kit::cut(src.l, b1, a1);
    lm_a_kit::Basis b2 = b1;
    b2.no = 2;
    lm_a_kit::cut(src.l, b2, a1);
    std::string file = written(lm_dumpEDL2744, src.l, 1, 2);
    // A VQE line at the end of edit 1, after its source line.
    const size_t second = file.find(std::string("\0", 1), file.find("0001 "));
    ASSERT_NE(second, std::string::npos);
    file.insert(second, "VQE EFF-NO   12  \r\n\x0f");
    List d;
    FILE *in = std::tmpfile();
    std::fwrite(file.data(), 1, file.size(), in);
    std::rewind(in);
    LM_INFO_MNG_REPLACE info{};
    ASSERT_EQ(lm_initReplaceLoad2744_Alias(d.l, in, &info, &table[0][0]), 0);
    EXPECT_EQ(lm_stepReplaceLoad2744_Alias(d.l, &info), 10);
    // Register 12 found no source line after it in edit 1, so it must be dropped when that edit
    // ends. If it stayed pending, the A roll of edit 2 would pick it up in the next step.
    EXPECT_EQ(gVQEEnable, 0);
    EXPECT_EQ(lm_stepReplaceLoad2744_Alias(d.l, &info), 50);
    std::fclose(in);
    ASSERT_NE(d.block<lm_aroll>(2, LM_BLK_AROLL), nullptr);
    EXPECT_EQ(static_cast<int>(d.block<lm_aroll>(2, LM_BLK_AROLL)->t.effectRegNum), 0);
}

TEST(DialectLoad, TransitionOfAMinuteLosesItsMinutesIn2444) {
    // Kept as the format has it: seconds and frames only.
    List src;
    lm_a_kit::Basis b;
    b.mode = 0x1C;
    b.reel = "REC1";
    b.eff = 2;
    // The rate counts 60 to the second and two to the frame: 3600 for the minute, 60 for the
    // second and 10 for the five frames, 3670 in all.
    b.rate = 3660 + 10;  // 1 min 1 s 5 frames
    const uint32_t c = lm_a_kit::cut(src.l, b);
    lm_a_kit::roll(src.l, c, LM_BLK_BROLL, lm_a_kit::Roll{});
    const std::string file = written(lm_dumpEDL2444, src.l, 1, 1);
    size_t at = std::string::npos;
    // The text "001 " also occurs elsewhere, for instance at the end of a reel number 0001, so a
    // hit counts only when the transition letter D stands 17 characters further on. If several
    // rows qualify, the last one is kept.
    for (size_t p = file.find("001 "); p != std::string::npos; p = file.find("001 ", p + 1))
        if (file.compare(p + 17, 1, "D") == 0) at = p;
    ASSERT_NE(at, std::string::npos);
    // The five characters hold seconds and frames, so 1 min 1 s 5 frames comes out as 01:05, the
    // same text a transition of 1 s 5 frames would give. The minute cannot be recovered from the
    // file.
    EXPECT_EQ(file.substr(at + 26, 5), "01:05");
}

}  // namespace

