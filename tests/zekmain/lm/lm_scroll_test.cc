// Scroll-view conversion.
#include <functional>
#include <memory>
#include <string>

#include "tests/zekmain/support/lm_a_kit.h"
#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/lm/lm_jobs.h"

using namespace lm_a_kit;

namespace {

// Output buffer that owns its records. They start filled with 0x5A, so a field that reads 0
// afterwards was written by the conversion and not just left alone. Neither access checks bounds:
// n must be at least the window size passed to the call.
struct Rows {
    std::unique_ptr<SCRL_DATA[]> r;
    explicit Rows(size_t n) : r(new SCRL_DATA[n]) { std::memset(r.get(), 0x5A, sizeof(SCRL_DATA) * n); }
    SCRL_DATA &operator[](size_t i) { return r[i]; }
    operator SCRL_DATA *() { return r.get(); }
};

// Edits 1 .. 8; 2 .. 6 recorded.
struct Recorded {
    // Edits 1 to 8 follow each other without gaps, 600 fields each. Positions in the scroll calls
    // count from 0, so edit n is at position n - 1 and the recorded run covers positions 1 to 5.
    lm_kit::List L{64};
    Recorded() {
        for (uint16_t n = 1; n <= 8; n++)
            cut(L, {.no = n, .in = kHour + 600 * n, .out = kHour + 600 * (n + 1),
                    .bits = (n >= 2 && n <= 6) ? LM_BIT_RECORDED : 0u});
    }
};

TEST(Scroll, RecordedEditsFoldIntoOnePlaceholder) {
    Recorded f;
    Rows rows(8);
    // The last argument is 0, so recorded edits are hidden: edit 1, one placeholder for positions
    // 1 to 5, then edits 7 and 8 make four records. In a placeholder, top and end hold the first
    // and last position it covers; in a normal record both are the edit's own position.
    ASSERT_EQ(lm_getScrollEDLbyPos(f.L, rows, 0, 8, 0), 4);
    EXPECT_EQ(rows[0].edt_num, 1);
    EXPECT_EQ(rows[0].top, 0);
    EXPECT_EQ(rows[0].end, 0);
    EXPECT_EQ(rows[1].edt_tag, SCRL_TAG_INVISIBLE) << "nothing else is filled";
    EXPECT_EQ(rows[1].edt_num, 0);
    EXPECT_EQ(rows[1].top, 1);
    EXPECT_EQ(rows[1].end, 5);
    EXPECT_EQ(rows[1].rec.reel[0], 0);
    EXPECT_EQ(rows[2].edt_num, 7) << "the next unrecorded edit follows the placeholder";
    EXPECT_EQ(rows[2].top, 6);
    EXPECT_EQ(rows[3].edt_num, 8);
    // Backward: the placeholder's end comes first and its top moves down.
    Rows back(8);
    ASSERT_EQ(lm_getScrollEDLbyPosRev(f.L, back, 7, 8, 0), 4);
    EXPECT_EQ(back[0].edt_num, 8);
    EXPECT_EQ(back[1].edt_num, 7);
    EXPECT_EQ(back[2].edt_tag, SCRL_TAG_INVISIBLE);
    // Read backward, the run is met at position 5 first and closed at position 1, yet top is still
    // the smaller position, as in the forward direction.
    EXPECT_EQ(back[2].end, 5);
    EXPECT_EQ(back[2].top, 1);
    EXPECT_EQ(back[3].edt_num, 1);
    // Show all: one record per edit.
    Rows all(8);
    ASSERT_EQ(lm_getScrollEDLbyPos(f.L, all, 0, 8, 1), 8);
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(all[i].edt_num, i + 1);
        EXPECT_EQ(all[i].top, i);
        EXPECT_EQ(all[i].end, i);
        EXPECT_EQ(all[i].edt_tag & 1u, (i >= 1 && i <= 5) ? 1u : 0u);
    }
}

// The result is the number of records written, which may be less than n. Running off either end of
// the list is no error, and neither is a start beyond it; only bad arguments give -1, among them n
// = 0 and a show-all flag other than 0 or 1.
TEST(Scroll, WindowLimits) {
    Recorded f;
    struct Row {
        const char *what;
        uint16_t start, n;
        int32_t all;
        bool rev;
        int32_t want;
    };
    // For the run rows: start 3 forward covers positions 3 to 5 with one placeholder and then
    // shows edits 7 and 8, three records. Start 4 backward covers positions 4 to 1 and then shows
    // edit 1, two records.
    const Row rows[] = {
        {"three from two before the end", 6, 3, 1, false, 2},
        {"three back from position 1", 1, 3, 1, true, 2},
        {"start at the list length", 8, 3, 1, false, 0},
        {"start above 9998", 9999, 3, 1, false, 0},
        {"n = 0", 0, 0, 1, false, -1},
        {"flag above 1", 0, 3, 2, false, -1},
        {"flag negative", 0, 3, -1, true, -1},
        {"a placeholder closes the window when the records run out", 0, 2, 0, false, 2},
        {"a run, then two edits", 3, 5, 0, false, 3},
        {"a run backward, then the first edit", 4, 5, 0, true, 2},
    };
    for (const Row &r : rows) {
        Rows out(8);
        const int32_t got = r.rev ? lm_getScrollEDLbyPosRev(f.L, out, r.start, r.n, r.all)
                                  : lm_getScrollEDLbyPos(f.L, out, r.start, r.n, r.all);
        EXPECT_EQ(got, r.want) << r.what;
    }
    Rows out(8);
    EXPECT_EQ(lm_getScrollEDLbyPos(nullptr, out, 0, 3, 1), -1);
    EXPECT_EQ(lm_getScrollEDLbyPos(f.L, nullptr, 0, 3, 1), -1);
    lm_kit::List E(16);
    EXPECT_EQ(lm_getScrollEDLbyPos(E, out, 0, 3, 1), 0) << "an empty list";
    // A run still open at the end of the list counts as a record.
    lm_kit::List R(16);
    for (uint16_t n = 1; n <= 4; n++) cut(R, {.no = n, .bits = LM_BIT_RECORDED});
    // The run begins at the start position, not where the recorded edits really begin: position 0
    // is recorded too, but top is 1. Backward from position 2 the placeholder likewise ends at 2
    // although position 3 is recorded.
    ASSERT_EQ(lm_getScrollEDLbyPos(R, out, 1, 3, 0), 1);
    EXPECT_EQ(out[0].top, 1);
    EXPECT_EQ(out[0].end, 3);
    ASSERT_EQ(lm_getScrollEDLbyPosRev(R, out, 2, 3, 0), 1);
    EXPECT_EQ(out[0].top, 0);
    EXPECT_EQ(out[0].end, 2);
    // By edit number.
    ASSERT_EQ(lm_getScrollEDL(f.L, out, 7, 3, 1), 2);
    EXPECT_EQ(out[0].edt_num, 7);
    EXPECT_EQ(out[0].top, 6);
    ASSERT_EQ(lm_getScrollEDLRev(f.L, out, 2, 3, 1), 2);
    EXPECT_EQ(out[0].edt_num, 2);
    EXPECT_EQ(out[1].edt_num, 1);
    EXPECT_EQ(lm_getScrollEDL(f.L, out, 77, 3, 1), 0) << "an absent edit number";
    EXPECT_EQ(lm_getScrollEDLRev(f.L, out, 77, 3, 1), 0);
}

TEST(Scroll, UnshowableEditsEndTheWindow) {
    struct Row {
        const char *what;
        // Breaks the middle one of three edits, given the list and the edit's first cell. Edit 1
        // before it stays showable, yet the window call must return -1 and not a count of 1.
        std::function<void(lm_edit_data *, uint32_t)> damage;
    };
    const Row rows[] = {
        {"recorder reel of 7 characters",
         [](lm_edit_data *l, uint32_t c) { set_reel(reinterpret_cast<lm_basis *>(lm_GetBlockInEdit(l, &l[c], LM_BLK_BASIS))->reelName, "ABCDEFG"); }},
        {"A-roll reel of 7 characters",
         [](lm_edit_data *l, uint32_t c) { set_reel(reinterpret_cast<lm_aroll *>(lm_GetBlockInEdit(l, &l[c], LM_BLK_AROLL))->t.reelName, "ABCDEFG"); }},
        {"C-roll reel of 8 characters", [](lm_edit_data *l, uint32_t c) { src(l, c, LM_BLK_CROLL + 4, {.reel = "ABCDEFGH"}); }},
        {"speed flag 3", [](lm_edit_data *l, uint32_t c) { reinterpret_cast<lm_aroll *>(lm_GetBlockInEdit(l, &l[c], LM_BLK_AROLL))->arollSpeedFlag = 3; }},
        {"no A roll", [](lm_edit_data *l, uint32_t c) { lm_deleteEditBlock(l, c, LM_BLK_AROLL); }},
        {"no basis", [](lm_edit_data *l, uint32_t c) { lm_deleteEditBlock(l, c, LM_BLK_BASIS); }},
        {"edit number 0", [](lm_edit_data *l, uint32_t c) { lm_setEditNo(l, c, 0); }},
        {"edit number 10000", [](lm_edit_data *l, uint32_t c) { lm_setEditNo(l, c, 10000); }},
        {"extra cell out of range", [](lm_edit_data *l, uint32_t c) { l[c].extraEDIT = 999; }},
        {"next cell out of range", [](lm_edit_data *l, uint32_t c) { l[c].nextEDIT = 999; }},
    };
    for (const Row &r : rows) {
        lm_kit::List L(64);
        cut(L, {.no = 1});
        const uint32_t c = cut(L, {.no = 2});
        cut(L, {.no = 3});
        r.damage(L, c);
        Rows out(4);
        EXPECT_EQ(lm_getScrollEDLbyPos(L, out, 0, 4, 1), -1) << r.what;
        SCRL_DATA one{};
        // A broken next link matters only to a walk along the list, so the conversion of a single
        // edit is not checked for that row. The row is found by the word "next" in its label;
        // rewording the labels changes what is tested.
        if (std::string(r.what).find("next") == std::string::npos) {
            EXPECT_EQ(lm_cnvEDIT2SCRL(L, c, &one), -1) << r.what;
        }
    }
}

TEST(Scroll, ConvertOneEdit) {
    lm_kit::List L(64);
    const uint32_t c = add_edit(L, 8);
    lm_basis *b = basis(L, c, {.no = 42, .reel = "RECA", .in = kHour, .out = kHour + 600, .type = 2,
                               .bits = LM_BIT_RECORDED | LM_BIT_AUDIO_BASE | LM_BIT_TAG2 | LM_BIT_PREREAD,
                               .mode = 0x18, .eff = 7, .rate = 30, .keyType = 9, .link = 3});
    // Only bit 1, the out point, is set, so the record must show in_type 0 and out_type 1. The A
    // roll below has bit 0 instead and shows in_type 1.
    b->fieldType = 2;
    b->wipePatternNumber = 0x1234;
    b->wipeDirection = 1;
    lm_aroll *a = roll(L, c, LM_BLK_AROLL, {.reel = "SRCA", .in = 100, .out = 700, .type = 3, .flag = 2,
                                             .speed = -500, .recIn = kHour, .recOut = kHour + 600});
    a->fieldType = 1;
    // The attribute is split up for the record: the top bit 0x8000 becomes top = 1 and the low
    // bits become attr = 5. Bit 2 is set in 5, so the duration 321 is shown; the audio roll has
    // attribute 1 without that bit and shows -1.
    a->t.fm_clip_attribute = 0x8005;
    a->t.fm_clip_duration = 321;
    a->t.effectRegNum = 6;
    roll(L, c, LM_BLK_BROLL, {.reel = "SRCB"});
    // 60 C rolls, out of id order in the cells.
    for (int id = 59; id >= 0; id--) {
        char name[16];
        std::snprintf(name, sizeof(name), "C%02d", id);
        src(L, c, static_cast<uint16_t>(LM_BLK_CROLL + id), {.reel = name, .in = id});
    }
    lm_croll *au = src(L, c, LM_BLK_AUDIO, {.reel = "AUD", .in = 5, .out = 9});
    au->t.fm_clip_attribute = 0x0001;
    split(L, c, -12, 0);
    note(L, c, 0, "first line");
    note(L, c, 5, "sixth line");
    // The lengths 12 and 6 include the closing zero byte of the names.
    std::memcpy(put(L, c, LM_BLK_FILENAME_BASIS), "recfile.mov", 12);
    std::memcpy(put(L, c, LM_BLK_FILENAME + LM_SRC_OFS_A), "afile", 6);
    put(L, c, LM_BLK_KEYEVT);
    put(L, c, LM_BLK_GPI + 3);
    put(L, c, LM_BLK_MIXER);
    SCRL_DATA r;
    std::memset(&r, 0, sizeof(r));
    ASSERT_EQ(lm_cnvEDIT2SCRL(L, c, &r), 0);
    EXPECT_EQ(r.edt_num, 42);
    EXPECT_EQ(r.edt_mode, 0x18u);
    EXPECT_EQ(r.eff_type, 7);
    EXPECT_EQ(r.key_typ, 9);
    EXPECT_EQ(r.edt_tag, 0x7u | SCRL_TAG_KEYEVT | SCRL_TAG_EFFREG | SCRL_TAG_MIXER | SCRL_TAG_SWER | SCRL_TAG_GPI);
    EXPECT_STREQ(r.rec.reel, "RECA");
    EXPECT_STREQ(r.rec.file, "recfile.mov");
    EXPECT_EQ(r.rec.time.in, kHour);
    EXPECT_EQ(r.rec.time.type, 2);
    EXPECT_EQ(r.rec.time.in_type, 0);
    EXPECT_EQ(r.rec.time.out_type, 1);
    EXPECT_EQ(r.tran.rate, 30);
    EXPECT_EQ(r.tran.ptrn, 0x1234);
    EXPECT_EQ(r.tran.dir, 1);
    EXPECT_STREQ(r.aroll.reel, "SRCA");
    EXPECT_STREQ(r.aroll.file, "afile");
    EXPECT_EQ(r.aroll.src_time.in, 100);
    EXPECT_EQ(r.aroll.src_time.type, 3);
    EXPECT_EQ(r.aroll.src_time.in_type, 1);
    EXPECT_EQ(r.aroll.rec_time.type, 2) << "the recorder times carry the basis type";
    EXPECT_EQ(r.aroll.rec_time.out, kHour + 600);
    EXPECT_EQ(r.aroll.dmc.speed, -500);
    EXPECT_EQ(r.aroll.dmc.type, 2);
    EXPECT_EQ(r.aroll.fmfile.attr, 5);
    EXPECT_EQ(r.aroll.fmfile.top, 1);
    EXPECT_EQ(r.aroll.fmfile.dur, 321);
    EXPECT_STREQ(r.broll.reel, "SRCB");
    for (int k = 0; k < SCRL_CROLL_MAX; k++) {
        char name[16];
        std::snprintf(name, sizeof(name), "C%02d", k);
        EXPECT_STREQ(r.croll[k].reel, name) << "C rolls in logical-id order, the first 52";
        EXPECT_EQ(r.croll[k].time.in, k);
    }
    EXPECT_STREQ(r.audio.reel, "AUD");
    EXPECT_EQ(r.audio.fmfile.dur, -1) << "bit 2 of the attribute clear";
    EXPECT_EQ(r.split.in, -12);
    EXPECT_EQ(r.split.in_type, 1) << "audio-based without edit-mode bits 0-2";
    EXPECT_EQ(r.split.out_type, 0) << "a zero split out is not shown";
    EXPECT_EQ(r.note.line, 2);
    EXPECT_STREQ(r.note.data[0], "first line");
    EXPECT_STREQ(r.note.data[5], "sixth line");
    EXPECT_EQ(r.note.data[1][0], 0);
}

// The split type depends on the edit mode as well as on the base. A video-based edit gets 3 when
// the mode has a channel bit such as 0x08 and 1 with bit 2 alone; an audio-based one gets 3 with
// mode bit 0 and 1 with channel bits alone. A zero offset gives type 0 whatever the mode is.
TEST(Scroll, SplitTypes) {
    struct Row {
        const char *what;
        uint32_t bits, mode;
        int32_t in, out;
        uint8_t inType, outType;
    };
    const Row rows[] = {
        {"video-based, insert", 0, 0x08, -5, 7, 3, 3},
        {"video-based, mode bit 2 only", 0, 0x04, -5, 7, 1, 1},
        {"audio-based, mode bit 0", LM_BIT_AUDIO_BASE, 0x01, -5, 7, 3, 3},
        {"audio-based, channel bits only", LM_BIT_AUDIO_BASE, 0x18, -5, 7, 1, 1},
        {"zero offsets are not shown", 0, 0x08, 0, 0, 0, 0},
    };
    for (const Row &r : rows) {
        lm_kit::List L(64);
        const uint32_t c = cut(L, {.no = 1, .bits = r.bits, .mode = r.mode});
        split(L, c, r.in, r.out);
        SCRL_DATA s{};
        ASSERT_EQ(lm_cnvEDIT2SCRL(L, c, &s), 0) << r.what;
        EXPECT_EQ(s.split.in, r.in) << r.what;
        EXPECT_EQ(s.split.out, r.out) << r.what;
        EXPECT_EQ(s.split.in_type, r.inType) << r.what;
        EXPECT_EQ(s.split.out_type, r.outType) << r.what;
    }
    // Multi-split: channels 1 and 2 selected show the earlier in and the later out.
    lm_kit::List L(64);
    const uint32_t c = cut(L, {.no = 1, .mode = 0x18});
    // Both pointers lead into the stored edit, so the offsets zeroed further down are seen by the
    // second conversion.
    lm_multi_in *mi = reinterpret_cast<lm_multi_in *>(put(L, c, LM_BLK_MULTI_IN));
    lm_multi_out *mo = reinterpret_cast<lm_multi_out *>(put(L, c, LM_BLK_MULTI_OUT));
    // Mode 0x18 selects channels 1 and 2, at indexes 0 and 1. The earlier in of -4 and -9 is -9,
    // and the later out of 8 and 3 is 8. The -50 at index 3 and the 80 at index 7 belong to
    // channels not selected; if they were counted, they would win.
    mi->audiosplitInpoint[0] = -4;
    mi->audiosplitInpoint[1] = -9;
    mi->audiosplitInpoint[3] = -50;
    mo->audiosplitOutpoint[0] = 8;
    mo->audiosplitOutpoint[1] = 3;
    mo->audiosplitOutpoint[7] = 80;
    SCRL_DATA s{};
    ASSERT_EQ(lm_cnvEDIT2SCRL(L, c, &s), 0);
    EXPECT_EQ(s.split.in, -9);
    EXPECT_EQ(s.split.in_type, 4);
    EXPECT_EQ(s.split.out, 8);
    EXPECT_EQ(s.split.out_type, 4);
    // No non-zero offset among the selected channels: type 2.
    mi->audiosplitInpoint[0] = mi->audiosplitInpoint[1] = 0;
    mo->audiosplitOutpoint[0] = mo->audiosplitOutpoint[1] = 0;
    SCRL_DATA t{};
    ASSERT_EQ(lm_cnvEDIT2SCRL(L, c, &t), 0);
    EXPECT_EQ(t.split.in_type, 2);
    EXPECT_EQ(t.split.out_type, 2);
}

// A block's presence is enough to set its flag. The codes lie at an offset from their base, so the
// rows check that a whole range of codes maps to a flag and not just its first. The tag is
// compared as a whole, so a flag raised by mistake fails as well.
TEST(Scroll, FlagBits) {
    struct Row {
        const char *what;
        uint16_t code;
        uint32_t tag;
    };
    const Row rows[] = {
        {"key event", LM_BLK_KEYEVT + 9, SCRL_TAG_KEYEVT},
        {"CCR of a C roll", LM_BLK_CCR + LM_SRC_OFS_C + 16 * 3, SCRL_TAG_CCR},
        {"CCR of audio", LM_BLK_CCR + LM_SRC_OFS_AUDIO, SCRL_TAG_CCR},
        {"switcher video process", LM_BLK_SWVP + LM_SRC_OFS_B, SCRL_TAG_SWVP},
        {"DMC of the A roll", LM_BLK_DMC_A + 2, SCRL_TAG_DMC},
        {"DMC of a C roll", LM_BLK_DMC_C + 64 * 5 + 1, SCRL_TAG_DMC},
        {"TBC of audio", LM_BLK_TBC + LM_SRC_OFS_AUDIO, SCRL_TAG_DMC},
        {"mixer events", LM_BLK_MIXER + 24, SCRL_TAG_MIXER},
        {"switcher events", LM_BLK_SWER + 1, SCRL_TAG_SWER},
        {"GPI", LM_BLK_GPI + 31, SCRL_TAG_GPI},
        {"extended GPI", LM_BLK_EXTGPI + 8, SCRL_TAG_GPI},
        {"a note is no flag", LM_BLK_NOTE + 2, 0},
    };
    for (const Row &r : rows) {
        lm_kit::List L(64);
        const uint32_t c = cut(L, {.no = 1});
        put(L, c, r.code);
        SCRL_DATA s{};
        ASSERT_EQ(lm_cnvEDIT2SCRL(L, c, &s), 0) << r.what;
        EXPECT_EQ(s.edt_tag, r.tag) << r.what;
    }
    // Roll fields: bit 0 of swvpMap, an effect register number.
    lm_kit::List L(64);
    const uint32_t c = cut(L, {.no = 1});
    lm_croll *cr = src(L, c, LM_BLK_CROLL + 70, {.reel = "C"});
    cr->t.swvpMap = 1;
    SCRL_DATA s{};
    ASSERT_EQ(lm_cnvEDIT2SCRL(L, c, &s), 0);
    EXPECT_EQ(s.edt_tag, SCRL_TAG_SWVP);
    cr->t.swvpMap = 2;
    cr->t.effectRegNum = 1;
    // s is reused without clearing. SWVP must be gone, as swvpMap 2 has bit 0 clear, so the
    // conversion has to build the tag anew instead of adding to the old one.
    ASSERT_EQ(lm_cnvEDIT2SCRL(L, c, &s), 0);
    EXPECT_EQ(s.edt_tag, SCRL_TAG_EFFREG);
}

}  // namespace
