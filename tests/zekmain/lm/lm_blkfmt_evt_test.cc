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
    List L(8);
    ASSERT_EQ(store(L.l, dc.get()), 0);
    const uint32_t m = L.h()->listHead;
    // A spare slot of the main cell carries the block under test.
    uint8_t slot = LM_CELL_SLOTS;
    for (uint8_t s = 0; s < LM_CELL_SLOTS && slot == LM_CELL_SLOTS; s++)
        if (L.l[m].blockType[s] == 0) slot = s;
    ASSERT_LT(slot, LM_CELL_SLOTS);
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

}  // namespace
