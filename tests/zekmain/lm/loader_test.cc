#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/zekmain/support/lm_a_kit.h"
#include "tests/zekmain/support/edl_kit.h"
#include "zekmain/lm/lm_extraEdl.h"
#include "zekmain/lm/lm_jobs.h"

// The stepwise loaders of the extended EDL on real files in a temporary
// directory: one edit per step into a real list, bad input refused with the
// load status, earlier edits kept and the failing edit never half loaded.

namespace {

std::string golden() {
    std::ifstream in(edl_kit::golden_path(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct List {
    std::vector<uint8_t> buf;
    lm_edit_data *l;
    explicit List(uint32_t cells = edl_kit::kFixtureCells) : buf(static_cast<size_t>(cells) * LM_CELL_SIZE) {
        l = lm_initEditList(buf.data(), buf.size());
    }
};

// A file in a temporary directory of its own, removed at the end.
struct TmpFile {
    std::string dir, path;
    explicit TmpFile(const std::string &bytes) {
        char tmpl[] = "/tmp/ld_XXXXXX";
        dir = mkdtemp(tmpl);
        path = dir + "/load.edl";
        FILE *f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    ~TmpFile() {
        std::remove(path.c_str());
        rmdir(dir.c_str());
    }
};

std::vector<int> assemble(lm_edit_data *l, const std::string &bytes) {
    TmpFile t(bytes);
    std::vector<int> steps;
    FILE *f = std::fopen(t.path.c_str(), "rb");
    LM_INFO_MNG_ASSEMBLE info{};
    EXPECT_EQ(lm_initAssembleLoad_NKF6434(l, f, &info, "REC1"), 0);
    for (int k = 0; k < 50; k++) {
        const int r = lm_stepAssembleLoad_NKF6434(l, &info);
        steps.push_back(r);
        if (r != LM_LOAD_MORE) break;
    }
    std::fclose(f);
    return steps;
}

std::vector<int> replace(lm_edit_data *l, const std::string &bytes) {
    TmpFile t(bytes);
    std::vector<int> steps;
    FILE *f = std::fopen(t.path.c_str(), "rb");
    LM_INFO_MNG_REPLACE info{};
    EXPECT_EQ(lm_initReplaceLoad_NKF6434(l, f, &info), 0);
    for (int k = 0; k < 50; k++) {
        const int r = lm_stepReplaceLoad_NKF6434(l, &info);
        steps.push_back(r);
        if (r != LM_LOAD_MORE) break;
    }
    std::fclose(f);
    return steps;
}

uint32_t cell_of(lm_edit_data *l, uint16_t no) {
    uint32_t c = lm_a_kit::hdr(l)->listHead;
    int32_t pos = 0;
    return lm_searchByEditNo(l, no, &c, &pos) == 0 ? c : 0;
}

// The text with `what` inserted before the first occurrence of `before`.
std::string insert_before(std::string s, const std::string &before, const std::string &what) {
    const size_t at = s.find(before);
    EXPECT_NE(at, std::string::npos) << before;
    return at == std::string::npos ? s : s.insert(at, what);
}
std::string cut_at(const std::string &s, const std::string &mark, size_t extra = 0) {
    const size_t at = s.find(mark);
    EXPECT_NE(at, std::string::npos) << mark;
    return s.substr(0, at + extra);
}
std::string top_bits(std::string s) {
    for (char &c : s) c = static_cast<char>(static_cast<unsigned char>(c) | 0x80);
    return s;
}
std::string replace_all(std::string s, const std::string &from, const std::string &to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
    return s;
}

const std::string kSplitCh99 = "SPLIT-EXIN  CH99=+00:01\r\n\x0f";

struct BadRow {
    const char *name;
    std::string bytes;
    std::vector<int> steps;
    uint32_t kept;  // edits in the list afterwards, each equal to the clean load's
};

}  // namespace

TEST(Loader, BadInputRefusedEarlierEditsKept) {
    const std::string g = golden();
    ASSERT_GT(g.size(), 400u);
    List clean;
    ASSERT_EQ(assemble(clean.l, g), (std::vector<int>{10, 10, 10, 50}));
    const std::string header = g.substr(0, 143);
    const BadRow rows[] = {
        {"the golden file", g, {10, 10, 10, 50}, 4},
        {"header and END only", header + "END\r\n", {-1}, 0},
        {"no END: the file stops after the last edit's rows", cut_at(g, "\x0f.  "), {10, 10, 10, -1}, 3},
        {"no LF: the file stops inside edit 2", cut_at(g, "0002 TAPE02", 20), {10, -1}, 1},
        {"SPLIT-EX CH99 in the last edit", insert_before(g, "SPEED PP", kSplitCh99), {10, 10, 10, -1}, 3},
        {"SPLIT-EX CH99 in edit 2", insert_before(g, "0002 TAPE01", kSplitCh99), {10, -1}, 1},
        {"top-bit bytes", top_bits(g), {10, 10, 10, 50}, 4},
        {"header of control bytes only", std::string(480, '\x01') + g.substr(143), {-1}, 0},
        {"edit number 10000 in the last edit", replace_all(g, "\x0f" "0004 ", "\x0f" "10000"), {10, 10, 10, -1}, 3},
        {"empty file", "", {-1}, 0},
    };
    for (const BadRow &r : rows) {
        SCOPED_TRACE(r.name);
        List l;
        EXPECT_EQ(assemble(l.l, r.bytes), r.steps);
        ASSERT_EQ(lm_a_kit::hdr(l.l)->listLen, r.kept);
        for (uint16_t no = 1; no <= r.kept; no++)
            EXPECT_EQ(lm_compareEDITByType(clean.l, cell_of(clean.l, no), l.l, cell_of(l.l, no)), 100) << no;
        // Every cell not used by a kept edit is free again.
        uint32_t used = 0;
        for (uint32_t c = lm_a_kit::hdr(l.l)->listHead; c != 0; c = l.l[c].nextEDIT) used += lm_getCellNumOfEdit(l.l, &l.l[c]);
        EXPECT_EQ(lm_a_kit::hdr(l.l)->freeLen + used, lm_a_kit::hdr(l.l)->EDLsize - 1) << "cells of a refused edit left behind";
    }
}

TEST(Loader, LongLineDeliveredInPiecesNeverReadsPastIt) {
    // A note of 150 characters: the reader takes 140 bytes and the rest as
    // a line of its own; the load goes on.
    const std::string g = golden();
    const std::string longNote = std::string(10, ' ') + std::string(140, 'N') + "\r\n\x0f";
    List l;
    EXPECT_EQ(assemble(l.l, insert_before(g, "TIME CODE", longNote)), (std::vector<int>{10, 10, 10, 50}));
    EXPECT_EQ(lm_a_kit::hdr(l.l)->listLen, 4u);
    // A 150-byte numbered line in edit 2 (a learn line: no ':'): its last
    // 10 bytes come as a line of their own, unnumbered, which starts the next
    // edit; that edit takes the dissolve's Y line as its X Source line and is
    // renumbered on assembling. Five edits, each step inside the file.
    List m;
    const std::string longRow = "0002 " + std::string(145, 'X') + "\r\n\x0f";
    EXPECT_EQ(assemble(m.l, insert_before(g, "0002 TAPE02", longRow)), (std::vector<int>{10, 10, 10, 10, 50}));
    EXPECT_EQ(lm_a_kit::hdr(m.l)->listLen, 5u);
}

TEST(Loader, OneEditPerCallPushesBackNextEditAndItsSpeedLine) {
    const std::string g = golden();
    TmpFile t(g);
    FILE *f = std::fopen(t.path.c_str(), "rb");
    char tc[10] = "30FRAME";
    char reel[8] = "REC1";
    int bytes = 0, err = 0;
    // Edit 1 from the file start; the next call starts at edit 2's first line.
    lm_edit_data *e1 = lm_loadOneEDL_NKF6434(8, f, 0, &bytes, tc, reel, &err);
    ASSERT_NE(e1, nullptr);
    EXPECT_EQ(err, LM_LOAD_MORE);
    EXPECT_EQ(std::ftell(f), static_cast<long>(g.find("0002 TAPE01")));
    EXPECT_EQ(lm_a_kit::hdr(e1)->listLen, 1u);
    delete[] e1;
    // Edit 2: the SPEED line before edit 3's X Source line goes back with it.
    const int32_t at2 = static_cast<int32_t>(g.find("0002 TAPE01"));
    lm_edit_data *e2 = lm_loadOneEDL_NKF6434(8, f, at2, &bytes, tc, reel, &err);
    ASSERT_NE(e2, nullptr);
    EXPECT_EQ(err, LM_LOAD_MORE);
    EXPECT_EQ(std::ftell(f), static_cast<long>(g.find("SPEED VAR  +50.0")));
    EXPECT_EQ(bytes, static_cast<int>(g.find("SPEED VAR  +50.0")) - at2);
    // Carried state of an edit after the first: master reel and type 2.
    const lm_basis *b = reinterpret_cast<const lm_basis *>(
        lm_GetBlockInEdit(e2, &e2[lm_a_kit::hdr(e2)->listHead], LM_BLK_BASIS));
    EXPECT_EQ(b->editNumber, 2);
    EXPECT_STREQ(b->reelName, "REC1");
    delete[] e2;
    // Edit 3 starts with its SPEED line: its A roll plays at 50 % (VAR).
    lm_edit_data *e3 =
        lm_loadOneEDL_NKF6434(8, f, static_cast<int32_t>(g.find("SPEED VAR  +50.0")), &bytes, tc, reel, &err);
    ASSERT_NE(e3, nullptr);
    lm_aroll a;
    std::memcpy(&a, lm_GetBlockInEdit(e3, &e3[lm_a_kit::hdr(e3)->listHead], LM_BLK_AROLL), sizeof a);
    EXPECT_EQ(+a.arollSpeedFlag, 1);
    EXPECT_EQ(+a.arollSpeed, 500);
    delete[] e3;
    // Too few cells for the edit: -2 and nothing.
    EXPECT_EQ(lm_loadOneEDL_NKF6434(0, f, 0, &bytes, tc, reel, &err), nullptr);
    EXPECT_EQ(err, -2);
    EXPECT_EQ(lm_loadOneEDL_NKF6434(4, nullptr, 0, &bytes, tc, reel, &err), nullptr);
    EXPECT_EQ(err, LM_ERR_FILE);
    std::fclose(f);
}

TEST(Loader, TimecodeTypeClashWithListRefused) {
    List l;
    const uint32_t c = lm_a_kit::add_edit(l.l);
    lm_a_kit::Basis b;
    b.no = 1;
    b.type = 3;  // 25 frame
    lm_a_kit::basis(l.l, c, b);
    lm_a_kit::roll(l.l, c, LM_BLK_AROLL, lm_a_kit::Roll{});
    const std::vector<uint8_t> before = l.buf;
    EXPECT_EQ(assemble(l.l, golden()), (std::vector<int>{LM_ERR_TCTYPE}));
    EXPECT_EQ(l.buf, before);
    EXPECT_EQ(replace(l.l, golden()), (std::vector<int>{LM_ERR_TCTYPE}));
    EXPECT_EQ(l.buf, before);
}

TEST(Loader, AssembleOntoListRenumbersAfterCollision) {
    List l(256);
    for (uint16_t n = 1; n <= 10; n++) {
        lm_a_kit::Basis b;
        b.no = n;
        b.reel = "REC1";
        lm_a_kit::cut(l.l, b);
    }
    EXPECT_EQ(assemble(l.l, golden()), (std::vector<int>{10, 10, 10, 50}));
    EXPECT_EQ(lm_a_kit::hdr(l.l)->listLen, 14u);
    for (uint16_t n : {11, 12, 13, 14}) EXPECT_NE(cell_of(l.l, n), 0u) << n;
}

TEST(Loader, ReplaceLoadInPlace) {
    List l;
    for (uint16_t n : {2, 3, 9}) {
        lm_a_kit::Basis b;
        b.no = n;
        b.reel = "OLD";
        lm_a_kit::cut(l.l, b);
    }
    EXPECT_EQ(replace(l.l, golden()), (std::vector<int>{10, 10, 10, 50}));
    // 1 goes after the list tail, 2 and 3 replace in place, 4 follows 3.
    std::vector<uint16_t> order;
    for (uint32_t c = lm_a_kit::hdr(l.l)->listHead; c != 0; c = l.l[c].nextEDIT) {
        uint16_t no = 0;
        lm_getEditNo(l.l, c, &no);
        order.push_back(no);
    }
    EXPECT_EQ(order, (std::vector<uint16_t>{2, 3, 4, 9, 1}));
    const lm_basis *b2 = reinterpret_cast<const lm_basis *>(lm_GetBlockInEdit(l.l, &l.l[cell_of(l.l, 2)], LM_BLK_BASIS));
    EXPECT_STREQ(b2->reelName, "REC1");
}

TEST(Loader, EditOfTwentyZLinesUsesExtraCell) {
    List fx;
    const uint32_t c = lm_a_kit::add_edit(fx.l, 3);
    lm_a_kit::Basis b;
    b.no = 1;
    b.reel = "REC1";
    b.mode = 0x1C;
    lm_a_kit::basis(fx.l, c, b);
    lm_a_kit::Roll a;
    a.reel = "TAPE01";
    lm_a_kit::roll(fx.l, c, LM_BLK_AROLL, a);
    for (uint16_t n = 0; n < 20; n++) {
        lm_a_kit::Roll z;
        char reel[8];
        std::snprintf(reel, sizeof reel, "Z%03u", n);
        z.reel = reel;
        z.in = 1000 + 60 * n;
        z.out = z.in + 600;
        lm_a_kit::src(fx.l, c, static_cast<uint16_t>(LM_BLK_CROLL + n), z);
    }
    const std::vector<uint8_t> bytes = edl_kit::dump_to_bytes(fx.l);
    ASSERT_FALSE(bytes.empty());
    List l;
    EXPECT_EQ(assemble(l.l, std::string(bytes.begin(), bytes.end())), (std::vector<int>{50}));
    const uint32_t lc = cell_of(l.l, 1);
    ASSERT_NE(lc, 0u);
    EXPECT_NE(l.l[lc].extraEDIT, 0u);
    for (uint16_t n = 0; n < 20; n++) {
        const lm_croll *z =
            reinterpret_cast<const lm_croll *>(lm_GetBlockInEdit(l.l, &l.l[lc], static_cast<uint16_t>(LM_BLK_CROLL + n)));
        ASSERT_NE(z, nullptr) << n;
        char want[8];
        std::snprintf(want, sizeof want, "Z%03u", n);
        EXPECT_STREQ(z->t.reelName, want);
        EXPECT_EQ(z->crollTimeInpoint, 1000 + 60 * n);
    }
    EXPECT_EQ(edl_kit::dump_to_bytes(l.l), bytes);
}

TEST(Loader, ReplaceWithoutRoomKeepsOldEdit) {
    // A file edit 1 of 20 Z Source lines needs two cells; the list holds an
    // old edit 1 of one cell and no free cell: even after removing the old
    // edit there is no room, so the step gives -2 and the old edit stays.
    List fx;
    const uint32_t c = lm_a_kit::add_edit(fx.l, 3);
    lm_a_kit::Basis b;
    b.no = 1;
    b.reel = "REC1";
    b.mode = 0x1C;
    lm_a_kit::basis(fx.l, c, b);
    lm_a_kit::roll(fx.l, c, LM_BLK_AROLL, lm_a_kit::Roll{});
    for (uint16_t n = 0; n < 20; n++) lm_a_kit::src(fx.l, c, static_cast<uint16_t>(LM_BLK_CROLL + n), lm_a_kit::Roll{});
    const std::vector<uint8_t> bytes = edl_kit::dump_to_bytes(fx.l);
    List l(2);
    lm_a_kit::Basis old;
    old.no = 1;
    old.reel = "OLD";
    lm_a_kit::cut(l.l, old);
    ASSERT_EQ(lm_a_kit::hdr(l.l)->freeLen, 0u);
    const std::vector<uint8_t> before = l.buf;
    EXPECT_EQ(replace(l.l, std::string(bytes.begin(), bytes.end())), (std::vector<int>{-2}));
    EXPECT_EQ(l.buf, before);
}

TEST(Loader, VerifyAndWholeFileLoad) {
    List l;
    TmpFile t(golden());
    FILE *f = std::fopen(t.path.c_str(), "rb");
    ASSERT_EQ(lm_loadEDL_NKF6434(l.l, f), 0);
    EXPECT_EQ(lm_a_kit::hdr(l.l)->listLen, 4u);
    // Verify against the list just loaded, then against one edit changed.
    for (int changed = 0; changed < 2; changed++) {
        if (changed) {
            lm_basis *b = reinterpret_cast<lm_basis *>(lm_GetBlockInEdit(l.l, &l.l[cell_of(l.l, 2)], LM_BLK_BASIS));
            b->transitionRate = 90;
        }
        LM_INFO_MNG_VERIFY v{};
        ASSERT_EQ(lm_initVerifyLoad_NKF6434(l.l, f, &v, 1, 4), 0);
        std::vector<int> steps;
        for (int k = 0; k < 10; k++) {
            const int r = lm_stepVerifyLoad_NKF6434(l.l, &v);
            steps.push_back(r);
            if (r != 110 && r != 210) break;
        }
        EXPECT_EQ(steps, changed ? (std::vector<int>{110, 210, 110, 150}) : (std::vector<int>{110, 110, 110, 150}));
    }
    std::fclose(f);
    EXPECT_EQ(lm_loadEDL_NKF6434(l.l, nullptr), LM_ERR_FILE);
    EXPECT_EQ(lm_loadEDL_NKF6434(nullptr, nullptr), -1);
}

// The first-generation loaders read a written file (its columns are the
// template's) into the same list as the loaders in use.
TEST(Loader, FirstGenerationLoadersReadTheWrittenFile) {
    List ref;
    TmpFile t(golden());
    FILE *f = std::fopen(t.path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(lm_loadEDL_NKF6434(ref.l, f), 0);
    {
        List l;
        ASSERT_EQ(lm_loadEDL_P1(l.l, f), 0);
        EXPECT_EQ(lm_a_kit::hdr(l.l)->listLen, 4u);
        EXPECT_EQ(l.buf, ref.buf);
    }
    {
        List l;
        LM_INFO_MNG_ASSEMBLE a{};
        ASSERT_EQ(lm_initAssembleLoad_P1(l.l, f, &a, "REC1"), 0);
        std::vector<int> steps;
        for (int k = 0; k < 10; k++) {
            steps.push_back(lm_stepAssembleLoad_P1(l.l, &a));
            if (steps.back() != LM_LOAD_MORE) break;
        }
        EXPECT_EQ(steps, (std::vector<int>{10, 10, 10, 50}));
        const std::vector<uint8_t> written = edl_kit::dump_to_bytes(l.l);
        EXPECT_EQ(std::string(written.begin(), written.end()), golden());
    }
    {
        LM_INFO_MNG_REPLACE r{};
        ASSERT_EQ(lm_initReplaceLoad_P1(ref.l, f, &r), 0);
        std::vector<int> steps;
        for (int k = 0; k < 10; k++) {
            steps.push_back(lm_stepReplaceLoad_P1(ref.l, &r));
            if (steps.back() != LM_LOAD_MORE) break;
        }
        EXPECT_EQ(steps, (std::vector<int>{10, 10, 10, 50}));
        EXPECT_EQ(lm_a_kit::hdr(ref.l)->listLen, 4u);
    }
    {
        LM_INFO_MNG_VERIFY v{};
        ASSERT_EQ(lm_initVerifyLoad_P1(ref.l, f, &v, 1, 4), 0);
        std::vector<int> steps;
        for (int k = 0; k < 10; k++) {
            steps.push_back(lm_stepVerifyLoad_P1(ref.l, &v));
            if (steps.back() != 110 && steps.back() != 210) break;
        }
        EXPECT_EQ(steps, (std::vector<int>{110, 110, 110, 150}));
    }
    int bytes = 0, err = 0;
    char type[] = "30FRAME", reel[] = "REC1";
    lm_edit_data *one = lm_loadOneEDL(4, f, 0, &bytes, type, reel, &err);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(err, LM_LOAD_MORE);
    EXPECT_GT(bytes, 0);
    delete[] one;
    std::fclose(f);
    EXPECT_EQ(lm_loadEDL_P1(ref.l, nullptr), LM_ERR_FILE);
}

TEST(Loader, InitArguments) {
    List l;
    LM_INFO_MNG_ASSEMBLE a{};
    LM_INFO_MNG_REPLACE r{};
    FILE *f = std::tmpfile();
    EXPECT_EQ(lm_initAssembleLoad_NKF6434(nullptr, f, &a, "R"), -1);
    EXPECT_EQ(lm_initAssembleLoad_NKF6434(l.l, f, nullptr, "R"), -1);
    EXPECT_EQ(lm_initAssembleLoad_NKF6434(l.l, nullptr, &a, "R"), LM_ERR_FILE);
    EXPECT_EQ(lm_initReplaceLoad_NKF6434(nullptr, f, &r), -1);
    EXPECT_EQ(lm_initReplaceLoad_NKF6434(l.l, nullptr, &r), LM_ERR_FILE);
    gAliasEnable = 1;
    gStageOfAssemble = 2;
    gBitArray = 7;
    ASSERT_EQ(lm_initAssembleLoad_NKF6434(l.l, f, &a, "REC1"), 0);
    EXPECT_EQ(gAliasEnable, 0);
    EXPECT_EQ(gStageOfAssemble, 1);
    EXPECT_EQ(gBitArray, 0u);
    EXPECT_STREQ(a.h.avBase, "VIDEO BASE");
    EXPECT_STREQ(a.h.infoPrehead, "OFF");
    EXPECT_STREQ(a.h.infoRec, "OFF");
    EXPECT_STREQ(a.h.infoField, "IN=1ST FIELD / OUT=1ST FIELD");
    EXPECT_STREQ(a.h.infoTcType, "30FRAME");
    EXPECT_STREQ(a.h.masterRecorderReelName, "REC1");
    EXPECT_EQ(+a.validRecOut, 0);
    std::fclose(f);
}
