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

}  // namespace
