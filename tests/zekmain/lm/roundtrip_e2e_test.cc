/*
 * Loads EDL files step by step into an empty list, compares the blocks with those of a list built
 * in memory, and writes the list out again. The golden file serves directly as input in the first
 * two tests. The later ones change one edit of the fixture, dump it to a temporary file and load
 * that. Comparing the second dump with the first shows that reader and writer undo each other,
 * while the block comparisons catch errors that both sides might share.
 */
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

// End to end: the golden file of the fixture list is loaded one edit per step
// into an empty list, as the file console drives a load, and written again.

namespace {

// A file that cannot be opened yields an empty vector and no error, so the caller has to check for
// that before comparing.
std::vector<uint8_t> read_all(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The pointer l refers to memory owned by buf. A copied List would still point into the buffer of
// the original, so these objects are built in place and not copied.
struct List {
    std::vector<uint8_t> buf;
    lm_edit_data *l;
    explicit List(uint32_t cells) : buf(static_cast<size_t>(cells) * LM_CELL_SIZE) {
        l = lm_initEditList(buf.data(), buf.size());
    }
};

// A file in a temporary directory of its own, removed at the end.
struct TmpFile {
    std::string dir, path;
    explicit TmpFile(const std::vector<uint8_t> &bytes) {
        char tmpl[] = "/tmp/rt_XXXXXX";
        // mkdtemp writes the generated name over the X characters, which is why the template is a
        // writable array and not a string literal.
        dir = mkdtemp(tmpl);
        path = dir + "/load.edl";
        FILE *f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    ~TmpFile() {
        // The file has to go first, because rmdir removes nothing but an empty directory.
        std::remove(path.c_str());
        rmdir(dir.c_str());
    }
};

// Steps of an assemble load of path into l (init once, then one step per call).
std::vector<int> assemble(lm_edit_data *l, const std::string &path, const char *recorderReel = "REC1") {
    std::vector<int> steps;
    FILE *f = std::fopen(path.c_str(), "rb");
    EXPECT_NE(f, nullptr);
    LM_INFO_MNG_ASSEMBLE info{};
    EXPECT_EQ(lm_initAssembleLoad_NKF6434(l, f, &info, recorderReel), 0);
    // The limit of 100 ends the test if the loader keeps asking for more. The last result is
    // stored before the loop stops, so back() tells how the load ended.
    for (int k = 0; k < 100; k++) {
        const int r = lm_stepAssembleLoad_NKF6434(l, &info);
        steps.push_back(r);
        if (r != LM_LOAD_MORE) break;
    }
    // The step call takes no FILE argument and works from what the init call was given, so the
    // file must stay open until the last step is done.
    std::fclose(f);
    return steps;
}

// Finds a block by edit number and block type, starting from the head of the list. It returns null
// when the edit number is not found, so callers check the pointer before they add an offset to it.
// The result points into the buffer of the list and is valid no longer than that buffer.
const uint8_t *blk(lm_edit_data *l, uint16_t no, uint16_t code) {
    uint32_t c = lm_a_kit::hdr(l)->listHead;
    int32_t pos = 0;
    if (lm_searchByEditNo(l, no, &c, &pos) != 0) return nullptr;
    return lm_GetBlockInEdit(l, &l[c], code);
}

}  // namespace

TEST(RoundTrip, GoldenFileLoadsStepwiseAndWritesBackSameBytes) {
    const std::vector<uint8_t> golden = read_all(edl_kit::golden_path());
    ASSERT_FALSE(golden.empty());
    List l(edl_kit::kFixtureCells);
    // There is one result for each of the four edits: three times 10, on which the loop goes on,
    // and then 50 for the last one.
    EXPECT_EQ(assemble(l.l, edl_kit::golden_path()), (std::vector<int>{10, 10, 10, 50}));
    EXPECT_EQ(lm_a_kit::hdr(l.l)->listLen, 4u);
    EXPECT_EQ(edl_kit::dump_to_bytes(l.l), golden);
}

TEST(RoundTrip, EveryFieldReadBackAsWritten) {
    List fx(edl_kit::kFixtureCells);
    edl_kit::build_fixture(fx.l, edl_kit::kFixtureCells);
    List l(edl_kit::kFixtureCells);
    ASSERT_EQ(assemble(l.l, edl_kit::golden_path()).back(), LM_LOAD_LAST);
    // Field by field: the block type, the byte offset and size of the field.
    struct Row {
        const char *name;
        uint16_t edit;
        uint16_t code;
        size_t off;
        size_t size;
    } rows[] = {
        {"basis editNumber", 1, LM_BLK_BASIS, offsetof(lm_basis, editNumber), 2},
        {"basis reel", 1, LM_BLK_BASIS, offsetof(lm_basis, reelName), 8},
        {"basis in", 1, LM_BLK_BASIS, offsetof(lm_basis, inpoint), 4},
        {"basis out", 1, LM_BLK_BASIS, offsetof(lm_basis, outpoint), 4},
        {"basis tcType", 1, LM_BLK_BASIS, offsetof(lm_basis, tcType), 1},
        {"basis editMode", 1, LM_BLK_BASIS, offsetof(lm_basis, editMode), 4},
        {"basis effectType", 1, LM_BLK_BASIS, offsetof(lm_basis, effectType), 1},
        {"basis masterSub", 1, LM_BLK_BASIS, offsetof(lm_basis, masterSub), 1},
        {"A reel", 1, LM_BLK_AROLL, offsetof(lm_aroll, t.reelName), 8},
        {"A in", 1, LM_BLK_AROLL, offsetof(lm_aroll, arollTimeInpoint), 4},
        {"A out", 1, LM_BLK_AROLL, offsetof(lm_aroll, arollTimeOutpoint), 4},
        {"A rec in", 1, LM_BLK_AROLL, offsetof(lm_aroll, recorderTimeInpoint), 4},
        {"A rec out", 1, LM_BLK_AROLL, offsetof(lm_aroll, recorderTimeOutpoint), 4},
        {"A masterSub", 1, LM_BLK_AROLL, offsetof(lm_aroll, masterSub), 1},
        {"note", 1, LM_BLK_NOTE, offsetof(lm_note, noteStrings), 12},
        {"GPI ref", 1, LM_BLK_GPI, offsetof(lm_gpi, refPoint), 1},
        {"GPI time", 1, LM_BLK_GPI, offsetof(lm_gpi, triggerTime), 4},
        {"ext GPI ref", 1, LM_BLK_EXTGPI, 32 + offsetof(lm_extend_gpi_event, refPoint), 1},
        {"ext GPI time", 1, LM_BLK_EXTGPI, 32 + offsetof(lm_extend_gpi_event, triggerTime), 4},
        {"ext GPI repeat", 1, LM_BLK_EXTGPI, 32 + offsetof(lm_extend_gpi_event, repeatTime), 4},
        {"ext GPI interval", 1, LM_BLK_EXTGPI, 32 + offsetof(lm_extend_gpi_event, repeatInterval), 4},
        {"dissolve effect", 2, LM_BLK_BASIS, offsetof(lm_basis, effectType), 1},
        {"dissolve rate", 2, LM_BLK_BASIS, offsetof(lm_basis, transitionRate), 4},
        {"split-in", 2, LM_BLK_SPLIT, offsetof(lm_split, splitInpoint), 4},
        {"split-out", 2, LM_BLK_SPLIT, offsetof(lm_split, splitOutpoint), 4},
        {"B reel", 2, LM_BLK_BROLL, offsetof(lm_broll, t.reelName), 8},
        {"B in", 2, LM_BLK_BROLL, offsetof(lm_broll, brollTimeInpoint), 4},
        {"B rec out", 2, LM_BLK_BROLL, offsetof(lm_broll, recorderTimeOutpoint), 4},
        {"key effect", 3, LM_BLK_BASIS, offsetof(lm_basis, effectType), 1},
        {"key type", 3, LM_BLK_BASIS, offsetof(lm_basis, key_type), 1},
        {"key rate", 3, LM_BLK_BASIS, offsetof(lm_basis, transitionRate), 4},
        {"key A speed flag", 3, LM_BLK_AROLL, offsetof(lm_aroll, arollSpeedFlag), 1},
        {"key A speed 500", 3, LM_BLK_AROLL, offsetof(lm_aroll, arollSpeed), 4},
        {"key A out", 3, LM_BLK_AROLL, offsetof(lm_aroll, arollTimeOutpoint), 4},
        {"key source reel", 3, LM_BLK_BROLL, offsetof(lm_broll, t.reelName), 8},
        {"PP flag", 4, LM_BLK_AROLL, offsetof(lm_aroll, arollSpeedFlag), 1},
        {"PP speed", 4, LM_BLK_AROLL, offsetof(lm_aroll, arollSpeed), 4},
        {"C reel", 4, LM_BLK_CROLL, offsetof(lm_croll, t.reelName), 8},
        {"C in", 4, LM_BLK_CROLL, offsetof(lm_croll, crollTimeInpoint), 4},
        {"C speed flag", 4, LM_BLK_CROLL, offsetof(lm_croll, crollSpeedFlag), 1},
        {"C speed -500", 4, LM_BLK_CROLL, offsetof(lm_croll, crollSpeed), 4},
        {"audio reel", 4, LM_BLK_AUDIO, offsetof(lm_audio, t.reelName), 8},
        {"audio in", 4, LM_BLK_AUDIO, offsetof(lm_audio, audioTimeInpoint), 4},
        {"audio out", 4, LM_BLK_AUDIO, offsetof(lm_audio, audioTimeOutpoint), 4},
    };
    // Every field is compared as raw bytes from its offset and size, so one loop serves integers,
    // flags and names alike. The trace adds the row's name to a failure, which would otherwise
    // show just two byte vectors.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const uint8_t *want = blk(fx.l, r.edit, r.code);
        const uint8_t *got = blk(l.l, r.edit, r.code);
        ASSERT_NE(want, nullptr);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(std::vector<uint8_t>(got + r.off, got + r.off + r.size),
                  std::vector<uint8_t>(want + r.off, want + r.off + r.size));
    }
}

TEST(RoundTrip, KeyOutExtensionAtSlowSpeeds) {
    // A KEY FADE OUT over an A roll at speeds whose whole-number divisor
    // speed / 1000 would be 0: written and read back, the edit is unchanged.
    const int32_t speeds[] = {500, -500, 250, 999, 1000, 2000};
    for (int32_t sp : speeds) {
        SCOPED_TRACE(sp);
        List fx(edl_kit::kFixtureCells);
        edl_kit::build_fixture(fx.l, edl_kit::kFixtureCells);
        lm_aroll *a = reinterpret_cast<lm_aroll *>(const_cast<uint8_t *>(blk(fx.l, 3, LM_BLK_AROLL)));
        ASSERT_NE(a, nullptr);
        const int32_t speed = sp;
        std::memcpy(reinterpret_cast<uint8_t *>(a) + offsetof(lm_aroll, arollSpeed), &speed, 4);
        // These bytes have two uses: they are what the loader reads, and they are what the loaded
        // list must produce when it is written again.
        const std::vector<uint8_t> bytes = edl_kit::dump_to_bytes(fx.l);
        ASSERT_FALSE(bytes.empty());
        TmpFile f(bytes);
        List l(edl_kit::kFixtureCells);
        EXPECT_EQ(assemble(l.l, f.path).back(), LM_LOAD_LAST);
        // Basis past its block number (the loader numbers the block 1) but for
        // the transition mode and lever that a key line sets, and the A roll's
        // play points, type and speed.
        const struct {
            uint16_t code;
            size_t from, to;
        } parts[] = {{LM_BLK_BASIS, 4, 34}, {LM_BLK_BASIS, 36, 64}, {LM_BLK_AROLL, 8, 32}};
        // The two basis ranges leave out bytes 34 and 35 as well as the first four. A change to
        // the layout of these blocks means that the ranges must be worked out again.
        for (const auto &p : parts) {
            const uint8_t *w = blk(fx.l, 3, p.code);
            const uint8_t *g = blk(l.l, 3, p.code);
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(std::vector<uint8_t>(g + p.from, g + p.to), std::vector<uint8_t>(w + p.from, w + p.to))
                << std::hex << p.code;
        }
        // The reader undoes the extension of the recorder side: the A roll
        // ends one transition (60 fields) before the edit.
        int32_t recOut = 0;
        std::memcpy(&recOut, blk(l.l, 3, LM_BLK_AROLL) + offsetof(lm_aroll, recorderTimeOutpoint), 4);
        // The expected end is 1740 fields after the hour, or 29 seconds at 60 fields a second.
        EXPECT_EQ(recOut, lm_a_kit::kHour + 1800 - 60);
        // The writer has to add the extension again for this to hold, so a reader that failed to
        // remove it would show up as a doubled extension.
        EXPECT_EQ(edl_kit::dump_to_bytes(l.l), bytes);
    }
}

TEST(RoundTrip, WipePatternsWithHexadecimalLetters) {
    // The pattern is written as four hexadecimal digits: pattern 10 is
    // "000a". Read back, the wipe keeps its pattern and every timecode of the
    // row stays in its column.
    const uint16_t patterns[] = {0x000a, 0x00ab, 0x0012, 0xfffe};
    for (uint16_t p : patterns) {
        SCOPED_TRACE(p);
        List fx(edl_kit::kFixtureCells);
        edl_kit::build_fixture(fx.l, edl_kit::kFixtureCells);
        lm_basis *b = reinterpret_cast<lm_basis *>(const_cast<uint8_t *>(blk(fx.l, 2, LM_BLK_BASIS)));
        ASSERT_NE(b, nullptr);
        // Edit 2 of the fixture is a dissolve. It is made a wipe here, since the pattern number is
        // written for wipes.
        b->effectType = 3;
        b->wipePatternNumber = p;
        const std::vector<uint8_t> bytes = edl_kit::dump_to_bytes(fx.l);
        TmpFile f(bytes);
        List l(edl_kit::kFixtureCells);
        EXPECT_EQ(assemble(l.l, f.path).back(), LM_LOAD_LAST);
        const lm_basis *g = reinterpret_cast<const lm_basis *>(blk(l.l, 2, LM_BLK_BASIS));
        ASSERT_NE(g, nullptr);
        // The unary plus passes a promoted temporary to the macro instead of the field itself, so
        // a one-byte value is printed as a number and not as a character.
        EXPECT_EQ(+g->effectType, 3);
        EXPECT_EQ(+g->wipePatternNumber, +p);
        EXPECT_EQ(g->transitionRate, b->transitionRate);
        const uint8_t *wb = blk(fx.l, 2, LM_BLK_BROLL);
        const uint8_t *gb = blk(l.l, 2, LM_BLK_BROLL);
        ASSERT_NE(gb, nullptr);
        EXPECT_EQ(std::vector<uint8_t>(gb + offsetof(lm_broll, brollTimeInpoint), gb + offsetof(lm_broll, brollTimeInpoint) + 4),
                  std::vector<uint8_t>(wb + offsetof(lm_broll, brollTimeInpoint), wb + offsetof(lm_broll, brollTimeInpoint) + 4));
        EXPECT_EQ(edl_kit::dump_to_bytes(l.l), bytes);
    }
}
