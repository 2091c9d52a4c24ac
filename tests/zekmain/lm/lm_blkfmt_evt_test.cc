// Getters of the note and event block formats fed with blocks as a restored
// list file may hold them: a length or block code out of range is refused
// with a diagnostic, and the checked-edit record is left as it was.
#include <cctype>
#include <string>
#include <vector>

#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/lm/lm_int.h"

using namespace lm_kit;

namespace {

struct RefusalCase {
    const char *name;
    uint16_t code;                 // type code the slot carries
    void (*fill)(uint8_t *block);  // block contents
    int (*get)(lm_edit_data *, uint32_t, uint8_t, DC_DATA *);
    const char *diag;  // expected start of the diagnostic line
};

void note_of_length(uint8_t *blk, uint16_t len) {
    lm_note n{};
    n.noteLength = len;
    std::memset(n.noteStrings, 'q', sizeof(n.noteStrings));
    lm_wr(blk, n);
}

// A block of four used events of a list kind (speed, switcher or mixer).
template <typename Block>
void four_events(uint8_t *blk) {
    Block d{};
    for (auto &e : d.event) {
        e.triggerTime = 100;
        e.timeRef = 1;
    }
    lm_wr(blk, d);
}
constexpr auto four_speed_events = four_events<lm_dmc>;
constexpr auto four_switcher_events = four_events<lm_swer>;
constexpr auto four_mixer_events = four_events<lm_mixer>;

std::vector<uint8_t> bytes_of(const DC_DATA *dc) {
    const uint8_t *p = reinterpret_cast<const uint8_t *>(dc);
    return std::vector<uint8_t>(p, p + sizeof(DC_DATA));
}

// A spare slot of an edit's main cell to carry the block under test;
// LM_CELL_SLOTS when the cell is full.
uint8_t spare_slot(const List &L, uint32_t mainCell) {
    for (uint8_t s = 0; s < LM_CELL_SLOTS; s++)
        if (L.l[mainCell].blockType[s] == 0) return s;
    return LM_CELL_SLOTS;
}

// One stored edit and a spare slot of its main cell (LM_CELL_SLOTS when the
// store failed or the cell is full).
struct StoredEdit {
    List L{8};
    uint32_t m = 0;
    uint8_t slot = LM_CELL_SLOTS;
    StoredEdit() : StoredEdit(cut_dc(1).get()) {}
    explicit StoredEdit(DC_DATA *dc) {
        if (store(L.l, dc) != 0) return;
        m = L.h()->listHead;
        slot = spare_slot(L, m);
    }
};

template <typename Case>
std::string row_name(const ::testing::TestParamInfo<Case> &i) {
    std::string n;
    for (const char *p = i.param.name; *p; p++) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
}

const RefusalCase kRefusals[] = {
    {"note of 61 characters", LM_BLK_NOTE + 2, [](uint8_t *b) { note_of_length(b, 61); },
     [](lm_edit_data *l, uint32_t c, uint8_t s, DC_DATA *d) { return lm_getNoteBlock(l, c, s, d, 2); },
     "[lm_getNoteBlock]"},
    {"note of 65535 characters", LM_BLK_NOTE, [](uint8_t *b) { note_of_length(b, 0xFFFF); },
     [](lm_edit_data *l, uint32_t c, uint8_t s, DC_DATA *d) { return lm_getNoteBlock(l, c, s, d, 0); },
     "[lm_getNoteBlock]"},
    {"A-roll speed block 25", LM_BLK_DMC_A + LM_EVT_BLOCK_MAX, four_speed_events, lm_getDMCArollBlock,
     "[lm_getDMCArollBlock]"},
    {"B-roll speed block 0xFF", LM_BLK_DMC_B + 0xFF, four_speed_events, lm_getDMCBrollBlock,
     "[lm_getDMCBrollBlock]"},
    {"audio speed block 25", LM_BLK_DMC_AUDIO + LM_EVT_BLOCK_MAX, four_speed_events, lm_getDMCAudioBlock,
     "[lm_getDMCAudioBlock]"},
    {"switcher-event block 25", LM_BLK_SWER + LM_EVT_BLOCK_MAX, four_switcher_events, lm_getSwerBlock,
     "[lm_getSwerBlock]"},
    {"mixer-event block 0xFF", LM_BLK_MIXER + 0xFF, four_mixer_events, lm_getMixerBlock, "[lm_getMixerBlock]"},
};

class BlockFormats_Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(BlockFormats_Refusal, LeavesTheRecordAndSaysWhy) {
    const RefusalCase &c = GetParam();
    List L(8);
    const uint32_t cell = 1;
    const uint8_t slot = 3;
    c.fill(lm_putBlock(L.l, cell, slot, c.code));
    auto dc = cut_dc(1);
    const std::vector<uint8_t> before = bytes_of(dc.get());
    testing::internal::CaptureStderr();
    const int r = c.get(L.l, cell, slot, dc.get());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r, -1);
    EXPECT_EQ(err.rfind(c.diag, 0), 0u) << err;
    EXPECT_TRUE(before == bytes_of(dc.get()));
}

INSTANTIATE_TEST_SUITE_P(Rows, BlockFormats_Refusal, ::testing::ValuesIn(kRefusals),
                         row_name<RefusalCase>);

// C-roll kinds whose code is no C-roll code of their kind: refused before
// the C-roll block of the edit is even looked for.
struct CrollCase {
    const char *name;
    uint16_t code;
    int (*get)(lm_edit_data *, uint32_t, uint8_t, DC_DATA *, uint32_t, const uint8_t *);
    const char *diag;
};

const CrollCase kCrollRefusals[] = {
    {"TBC code between two C rolls", 0x6088, lm_getTBCCrollBlock, "[lm_getTBCCrollBlock]"},
    {"TBC code of the audio source", 0x65C0, lm_getTBCCrollBlock, "[lm_getTBCCrollBlock]"},
    {"video-process code between two C rolls", 0x7081, lm_getSWVPCrollBlock, "[lm_getSWVPCrollBlock]"},
    {"speed code after the last C roll", 0x5440, lm_getDMCCrollBlock, "[lm_getDMCCrollBlock]"},
    {"speed code of block 25 of a C roll", 0x4200 + LM_EVT_BLOCK_MAX, lm_getDMCCrollBlock,
     "[lm_getDMCCrollBlock]"},
};

class BlockFormats_CrollRefusal : public ::testing::TestWithParam<CrollCase> {};

TEST_P(BlockFormats_CrollRefusal, LeavesTheRecordAndSaysWhy) {
    const CrollCase &c = GetParam();
    auto dc = cut_dc(1);
    source(&dc->bkg.croll[5], 5, 3000, 10 * kSec);
    dc->bkg.croll[5].vproc.valid = 0x01;
    dc->bkg.croll[5].vproc.hdy = 9;
    StoredEdit E(dc.get());
    ASSERT_LT(E.slot, LM_CELL_SLOTS);
    List &L = E.L;
    const uint32_t m = E.m;
    const uint8_t slot = E.slot;
    four_speed_events(lm_putBlock(L.l, m, slot, c.code));
    auto r = new_dc();
    const std::vector<uint8_t> before = bytes_of(r.get());
    testing::internal::CaptureStderr();
    const int rc = c.get(L.l, m, slot, r.get(), m, reel_log());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(err.rfind(c.diag, 0), 0u) << err;
    EXPECT_TRUE(before == bytes_of(r.get()));
}

INSTANTIATE_TEST_SUITE_P(Rows, BlockFormats_CrollRefusal, ::testing::ValuesIn(kCrollRefusals),
                         row_name<CrollCase>);

TEST(BlockFormats, NoteOfSixtyCharactersIsRead) {
    List L(8);
    note_of_length(lm_putBlock(L.l, 1, 0, LM_BLK_NOTE + 4), 60);
    auto dc = new_dc();
    testing::internal::CaptureStderr();
    EXPECT_EQ(lm_getNoteBlock(L.l, 1, 0, dc.get(), 4), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(std::string(dc->note.data[4]), std::string(60, 'q'));
    EXPECT_EQ(dc->note.line, 5);
}

// The TBC getter: valid from the low 16 bits; with a low byte of 0 nothing
// more; otherwise the flagged values, hue and stup from the low byte of their
// fields, and always h (low byte), sc, hdfn and hdsy.
TEST(BlockFormats, TbcGetterCopiesFlaggedAndTrailingValues) {
    struct Row {
        uint32_t valid;
        uint16_t wantValid;
        int16_t hdy, hdpb;
        int8_t hue, h;
        int16_t sc, hdfn, hdsy;
    } rows[] = {
        // flags off: the DC keeps its own values (hdy 1, hdpb 2, hue 3, h 4, sc 5, hdfn 6, hdsy 7)
        {0x00010100, 0x0100, 1, 2, 3, 4, 5, 6, 7},
        {0x00000001, 0x0001, 110, 2, 3, 0x34, 50, 60, 70},
        {0x00000042, 0x0042, 1, 220, -1, 0x34, 50, 60, 70},
    };
    for (const Row &w : rows) {
        List L(8);
        lm_tbc b{};
        b.valid = w.valid;
        b.hdy = 110;
        b.hdpb = 220;
        b.hue = 0x1FF;  // low byte 0xFF: -1
        b.h = 0x1234;
        b.sc = 50;
        b.hdfn = 60;
        b.hdsy = 70;
        lm_wr(lm_putBlock(L.l, 1, 0, LM_BLK_TBC + LM_SRC_OFS_A), b);
        auto dc = new_dc();
        VPROCDATA &v = dc->bkg.aroll.vproc;
        v.hdy = 1;
        v.hdpb = 2;
        v.hue = 3;
        v.h = 4;
        v.sc = 5;
        v.hdfn = 6;
        v.hdsy = 7;
        ASSERT_EQ(lm_getTBCArollBlock(L.l, 1, 0, dc.get()), 0);
        EXPECT_EQ(v.valid, w.wantValid) << std::hex << w.valid;
        EXPECT_EQ(v.hdy, w.hdy) << std::hex << w.valid;
        EXPECT_EQ(v.hdpb, w.hdpb) << std::hex << w.valid;
        EXPECT_EQ(v.hue, w.hue) << std::hex << w.valid;
        EXPECT_EQ(v.h, w.h) << std::hex << w.valid;
        EXPECT_EQ(v.sc, w.sc) << std::hex << w.valid;
        EXPECT_EQ(v.hdfn, w.hdfn) << std::hex << w.valid;
        EXPECT_EQ(v.hdsy, w.hdsy) << std::hex << w.valid;
    }
}

// The switcher video-process getter: enbl 1 only while the DC's valid is
// still 0; the values by bits 1 to 5; the block's enable field is not read.
TEST(BlockFormats, VideoProcessGetterEnableAndValues) {
    struct Row {
        uint8_t dcValid;
        uint32_t blkValid;
        uint8_t wantEnbl, wantValid;
        uint16_t wantVGain, wantHue;
    } rows[] = {
        {0, 0x3F, 1, 0x3F, 300, 600},
        {1, 0x3F, 0, 0x3F, 300, 600},
        {0, 0x21, 1, 0x21, 9, 600},
        {0, 0x40, 1, 0x40, 9, 9},  // bits 0 to 5 clear: nothing more
    };
    for (const Row &w : rows) {
        List L(8);
        lm_vproc b{};
        b.valid = w.blkValid;
        b.enable = 0;
        b.v_gain = 300;
        b.hue = 600;
        lm_wr(lm_putBlock(L.l, 1, 2, LM_BLK_SWVP + LM_SRC_OFS_B), b);
        auto dc = new_dc();
        SWVPDATA &v = dc->bkg.broll.swvp;
        v.valid = w.dcValid;
        v.enbl = 7;
        v.v_gain = 9;
        v.hue = 9;
        ASSERT_EQ(lm_getSWVPBrollBlock(L.l, 1, 2, dc.get()), 0);
        EXPECT_EQ(v.enbl, w.wantEnbl) << std::hex << w.blkValid;
        EXPECT_EQ(v.valid, w.wantValid) << std::hex << w.blkValid;
        EXPECT_EQ(v.v_gain, w.wantVGain) << std::hex << w.blkValid;
        EXPECT_EQ(v.hue, w.wantHue) << std::hex << w.blkValid;
    }
}

// Key events and extended GPI events read back from their blocks: the cut
// edit records R (10:00:00:00) from P1 (source in point 1000).
struct EvtReadCase {
    const char *name;
    uint8_t refPoint, source;
    int32_t trigger;
    uint8_t wantRef, wantFld;
    uint32_t wantSource;
    int32_t wantAbs, wantRel;
};

const EvtReadCase kKeyReads[] = {
    {"recorder time on the second field", 1, 255, kT0 + 41, 1, 1, 0, kT0 + 40, 40},
    {"A-roll time", 1, 0, 1300, 1, 0, 1, 1300, 300},
    {"unknown source code: the time only", 1, 200, 1300, 1, 0, LOGID_PGM_MAX, 1300, 0},
    {"from the recorder in point", 2, 0, 60, 2, 0, 0, kT0 + 60, 60},
    {"recorder out reference stored as 3", 3, 4, 61, 2, 1, 0, kT0 + 60, 60},
};

class BlockFormats_KeyEventRead : public ::testing::TestWithParam<EvtReadCase> {};

TEST_P(BlockFormats_KeyEventRead, SecondEventOfThePair) {
    const EvtReadCase &c = GetParam();
    StoredEdit E;
    ASSERT_LT(E.slot, LM_CELL_SLOTS);
    // Keyer 5 (M/E2 keyer 2), pair 3: events 6 and 7; only event 7 is used.
    lm_keyevt b{};
    b.event[1].refPoint = c.refPoint;
    b.event[1].source = c.source;
    b.event[1].eventType = 9;
    b.event[1].triggerTime = c.trigger;
    lm_wr(lm_putBlock(E.L.l, E.m, E.slot, LM_BLK_KEYEVT + 8 * 5 + 3), b);
    auto r = new_dc();
    ASSERT_EQ(lm_getKeyevtBlock(E.L.l, E.m, E.slot, r.get(), 4 * 5 + 3, E.m, reel_log()), 0);
    const DC_KEYEVT_EVENT &e = r->key_event.keyer[1][1].event[7];
    EXPECT_EQ(e.ref_point, c.wantRef);
    EXPECT_EQ(e.fld_type, c.wantFld);
    EXPECT_EQ(e.source, c.wantSource);
    EXPECT_EQ(e.abs_time.tcfield, c.wantAbs);
    EXPECT_EQ(e.rel_time.tcfield, c.wantRel);
    EXPECT_EQ(e.trans, 9);
    EXPECT_EQ(r->key_event.keyer[1][1].event[6].ref_point, 0);  // the unused first record
    EXPECT_EQ(r->key_event.keyer[1][1].event[6].abs_time.tcfield, -1);
}

INSTANTIATE_TEST_SUITE_P(Rows, BlockFormats_KeyEventRead, ::testing::ValuesIn(kKeyReads), row_name<EvtReadCase>);

// An extended GPI event with a reference other than 1 or 2 brings back its
// repeat fields and nothing else.
TEST(BlockFormats, ExtendedGpiOtherReferenceKeepsOnlyTheRepeats) {
    StoredEdit E;
    ASSERT_LT(E.slot, LM_CELL_SLOTS);
    lm_extend_gpi b{};
    b.event[0] = {3, 0, {}, kT0 + 21, 4, 30, {}};
    b.event[1] = {2, 255, {}, 41, 2, 15, {}};
    lm_wr(lm_putBlock(E.L.l, E.m, E.slot, LM_BLK_EXTGPI + 8 * 7 + 1), b);
    auto r = new_dc();
    r->gpi.port[7].data_ctrl = 5;
    r->gpi.port[7].exec_ctrl = 6;
    ASSERT_EQ(lm_getExtendGpiBlock(E.L.l, E.m, E.slot, r.get(), 4 * 7 + 1, E.m, reel_log()), 0);
    const DC_GPI_PORT &p = r->gpi.port[7];
    EXPECT_EQ(p.data_ctrl, 0);
    EXPECT_EQ(p.exec_ctrl, 0);
    EXPECT_EQ(p.event[2].ref_point, 0);
    EXPECT_EQ(p.event[2].fld_type, 0);
    EXPECT_EQ(p.event[2].abs_time.tcfield, -1);
    EXPECT_EQ(p.event[2].source, LOGID_PGM_MAX);
    EXPECT_EQ(p.event[2].repeat, 4u);
    EXPECT_EQ(p.event[2].interval, 30);
    EXPECT_EQ(p.event[3].ref_point, 2);
    EXPECT_EQ(p.event[3].fld_type, 1);
    EXPECT_EQ(p.event[3].source, 0u);
    EXPECT_EQ(p.event[3].abs_time.tcfield, kT0 + 40);
    EXPECT_EQ(p.event[3].rel_time.tcfield, 40);
    EXPECT_EQ(p.event[3].repeat, 2u);
    EXPECT_EQ(p.event[3].interval, 15);
}

}  // namespace
