// AUDIO INSERT KEY ASSIGNMENT page of the system setup: the channel texts
// of the 27 keys, their rows, colours and fields, and the cursor, read back
// from the surface.
#include <gtest/gtest.h>

#include <string>

#include "tests/zekmain/dsp_if/stup_kit.h"
#include "zekmain/dsp_if/dsp_if_audio.h"

using namespace stup_kit;

namespace {

// Exercises the renderers of the audio insert key page by pixels rather than by return values. A
// test writes 32-bit key words into the record under edit, work(), or the current one, cur(),
// calls a renderer, and reads text, colour and flush rectangle back. Keys are numbered page * 9 +
// key, and that number picks the row, the entry in DspAudioFunc and the bit in the part word. A
// key whose two words are equal is drawn in kFg, otherwise in kChg.
class AudioInsertKeyScreen : public StupScreenTest {
protected:
    UINT screen_type() const override { return DISP_TYP_STUP_AUDIO; }
    static void set_word(_ZEK_SETUP_DATA *rec, int page, int key, uint32_t word)
    {
        rec->aud_insert_key[page][key] = word;
    }
};

// Channel c sits in bit c + 2: channel 1 is 0x8, channel 16 is 0x40000, and all sixteen together
// give 0x7FFF8.
constexpr uint32_t ch(int c) { return 1u << (c + 2); }

TEST_F(AudioInsertKeyScreen, ChannelTexts)
{
    struct Row {
        uint32_t word;
        std::string text;
    };
    // Channels 1 to 9 appear as plain digits after the A. Channels 10 to 16 share one \x82 and
    // then show only their last digit, so 3, 10 and 16 give 3, \x82, 0, 6. The literals are split
    // after \x82 because a hex escape would otherwise swallow the digits behind it.
    const Row rows[] = {
        {0, ""},
        {ch(1) | ch(2), "A12"},
        {ch(3) | ch(10) | ch(16), "A3\x82" "06"},
        {ch(10) | ch(11) | ch(12) | ch(13) | ch(14) | ch(15) | ch(16), "A\x82" "0123456"},
        {0x7u | 0x80000u | 0xFFF00000u, ""}, // only bits outside the channels
        {0x7FFF8u, "A123456789\x82" "0123456"},
        {0xFFFFFFFFu, "A123456789\x82" "0123456"},
    };
    for (const Row &r : rows) {
        char text[DSP_IF_AUDIO_TEXT];
        dsp_if_audio_channel_text(r.word, text, sizeof text);
        EXPECT_EQ(std::string(text), r.text) << std::hex << r.word;
    }
    // A short buffer is cut, never overrun.
    char small[4];
    // Four bytes hold three characters and the terminator, so the sixteen-channel text ends after
    // A12.
    dsp_if_audio_channel_text(0x7FFF8u, small, sizeof small);
    EXPECT_STREQ(small, "A12");
}

TEST_F(AudioInsertKeyScreen, FullRedrawWithTheBuiltInDefaults)
{
    dsp_if_all_audio_main(dsp_if_get_data());
    EXPECT_TRUE(text_at(0, 0, "== SYSTEM SETUP ==", 0, kFg, kBg));
    EXPECT_TRUE(text_at(2, 3, "AUDIO INSERT KEY ASSIGNMENT", 0, kFg, kBg));
    for (int p = 0; p < 3; p++) {
        const int first = 4 + 11 * p;
        EXPECT_TRUE(text_at(first, 4, "PAGE" + std::to_string(p + 1), 0, kFg, kBg));
        for (int k = 0; k < 9; k++) {
            const int line = first + k;
            EXPECT_TRUE(text_at(line, 11, "F" + std::to_string(k + 1), 0, kFg, kBg)) << line;
            // PAGE1 F1 to F8 hold channels 1 to 8, the other keys nothing.
            const std::string want = (p == 0 && k < 8) ? "A" + std::to_string(k + 1) : "";
            EXPECT_TRUE(text_at(line, 16, want, 0, kFg, kBg, 10)) << line;
        }
    }
    EXPECT_TRUE(text_at(4, 3, "x", 2, kFg, kBg));
    // The lines between the pages stay empty.
    EXPECT_TRUE(blank_at(13, 0, 40, kBg));
    EXPECT_TRUE(blank_at(14, 0, 40, kBg));
    EXPECT_TRUE(blank_at(24, 0, 40, kBg));
    EXPECT_TRUE(blank_at(25, 0, 40, kBg));
}

TEST_F(AudioInsertKeyScreen, TitleFlush)
{
    _DSP_IF_FLSH_DATA f = flush_of([&] { dsp_if_audio_title(nullptr, &l_, 1); });
    EXPECT_EQ(f.line, 0u);
    EXPECT_EQ(f.col, 0u);
    EXPECT_EQ(f.width, 30u);
    EXPECT_EQ(f.height, 35u);
}

// Every key renderer stands on its own row and field; the changed colour
// follows the comparison of the whole word.
TEST_F(AudioInsertKeyScreen, EveryKeyHasItsRowFieldAndColour)
{
    for (int part = int(DSP_IF_AUDIO_P1F1); part < int(DSP_IF_AUDIO_MAX); part++) {
        const int n = part - int(DSP_IF_AUDIO_P1F1), p = n / 9, k = n % 9;
        // The very first key has a field of nine columns, the other 26 have ten.
        const int line = 4 + 11 * p + k, width = n == 0 ? 9 : 10;
        // Red marks fill the field first, so a renderer that failed to clear behind its short text
        // would be caught.
        EGL_TextS(line, 16, "##########", 0, kRedCol);
        // Both records get the same word, which makes the expected colour kFg. Key 2 of page 1
        // holds channels 3 and 11 and reads A3, \x82, 1.
        set_word(work(), p, k, ch(k + 1) | ch(10 + p));
        set_word(cur(), p, k, ch(k + 1) | ch(10 + p));
        _DSP_IF_FLSH_DATA f = flush_of([&] { DspAudioFunc[part](nullptr, &l_, 1); });
        const std::string want = "A" + std::to_string(k + 1) + "\x82" + std::to_string(p);
        EXPECT_TRUE(text_at(line, 16, want, 0, kFg, kBg, width)) << part;
        EXPECT_EQ(f.line, UINT(line)) << part;
        EXPECT_EQ(f.col, 16u);
        EXPECT_EQ(f.width, UINT(width)) << part;
        EXPECT_EQ(f.height, 1u);
        // Only a bit outside the channels differs: same text, changed colour.
        set_word(cur(), p, k, ch(k + 1) | ch(10 + p) | 0x1u);
        DspAudioFunc[part](nullptr, &l_, 1);
        EXPECT_TRUE(text_at(line, 16, want, 0, kChg, kBg, width)) << part;
    }
}

TEST_F(AudioInsertKeyScreen, PartialClearCoversNineColumnsForTheFirstKeyOnly)
{
    // Eleven marks reach columns 16 to 26, one past the widest field, so the end of each clear is
    // visible.
    EGL_TextS(4, 16, "###########", 0, kRedCol);
    EGL_TextS(5, 16, "###########", 0, kRedCol);
    // Zero words give empty texts, which leaves the clearing as the only thing drawn.
    set_word(work(), 0, 0, 0);
    set_word(work(), 0, 1, 0);
    dsp_if_audio_p1f1(nullptr, &l_, 1);
    dsp_if_audio_p1f2(nullptr, &l_, 1);
    EXPECT_TRUE(blank_at(4, 16, 9, kBg));
    EXPECT_TRUE(text_at(4, 25, "##", 0, kRedCol, kBg));
    EXPECT_TRUE(blank_at(5, 16, 10, kBg));
    EXPECT_TRUE(text_at(5, 26, "#", 0, kRedCol, kBg));
}

// More than eight channels from a loaded record are drawn in full; only the
// field is cleared and flushed.
TEST_F(AudioInsertKeyScreen, LongTextsAreDrawnInFull)
{
    set_word(work(), 1, 3, 0x7FFF8u);
    _DSP_IF_FLSH_DATA f = flush_of([&] { dsp_if_audio_p2f4(nullptr, &l_, 1); });
    EXPECT_TRUE(text_at(18, 16, "A123456789\x82" "0123456", 0, kChg, kBg));
    EXPECT_EQ(f.width, 10u);
}

TEST_F(AudioInsertKeyScreen, CursorRowsAcrossThePages)
{
    struct Row {
        int position, line;
    };
    const Row rows[] = {{0, 4}, {8, 12}, {9, 15}, {17, 23}, {18, 26}, {26, 34}};
    for (const Row &r : rows) {
        setup_position = r.position;
        _DSP_IF_FLSH_DATA f = flush_of([&] { dsp_if_audio_cursor(nullptr, &l_, 1); });
        EXPECT_TRUE(text_at(r.line, 3, "x", 2, kFg, kBg)) << r.position;
        EXPECT_TRUE(blank_at(4, 3, 1, kBg) || r.line == 4);
        EXPECT_EQ(f.line, 4u);
        EXPECT_EQ(f.col, 3u);
        EXPECT_EQ(f.height, 31u);
    }
    // 27 is the first position past the last key. Positions outside 0 to 26 must neither flush nor
    // change a pixel.
    for (int bad : {27, 100, -1}) {
        const Pixels before = grab_all();
        setup_position = bad;
        _DSP_IF_FLSH_DATA f = flush_of([&] { dsp_if_audio_cursor(nullptr, &l_, 1); });
        EXPECT_FALSE(f.flsh) << bad;
        EXPECT_TRUE(grab_all() == before) << bad;
    }
}

TEST_F(AudioInsertKeyScreen, PartialEntryServesKeyParts)
{
    DSP_IF_DATA *d = dsp_if_get_data();
    set_word(work(), 2, 8, ch(5));
    // The part number serves directly as bit number; offset 9 * 2 + 8 = 26 is the last key of the
    // third page.
    d->base_data.audio.audio_main_flg = 1u << (DSP_IF_AUDIO_P1F1 + 9 * 2 + 8);
    dsp_if_audio_main(d);
    EXPECT_EQ(d->base_data.audio.audio_main_flg, 0u);
    EXPECT_TRUE(text_at(34, 16, "A5", 0, kChg, kBg, 10));
    // The first key holds channel 1 by default, so an empty field here shows that unmarked parts
    // were not drawn.
    EXPECT_TRUE(blank_at(4, 16, 10, kBg));
}

} // namespace
