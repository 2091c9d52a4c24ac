// AUDIO INSERT KEY ASSIGNMENT page of the system setup: the audio channels
// each of the 27 audio-insert keys (three pages of F1 to F9) selects.
#include <cstdio>

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/dsp_if/dsp_if_audio.h"
#include "zekmain/setup_console/setup_console.h"

namespace {

constexpr int kPages = 3;
constexpr int kKeys = 9;
constexpr UINT kFirstLine = 4;
constexpr UINT kPageLines = 11;
constexpr UINT kCursorCol = 3;
constexpr UINT kCursorHeight = 31;
constexpr UINT kPageCol = 4;
constexpr UINT kKeyCol = 11;
constexpr UINT kFieldCol = 16;
// Channel c (1 to 16) is bit c + 2 of the assignment word.
constexpr uint32_t channel_bit(int c) { return 1u << (c + 2); }
// Bits 3 to 18, the range channel_bit() yields for channels 1 to 16. Other bits of the word
// produce no text.
constexpr uint32_t kChannelBits = 0x7FFF8u;  // channels 1 to 16
constexpr uint32_t kHighChannels = 0x7F000u; // channels 10 to 16
constexpr char kFont2 = '\x82';

// Both arguments count from 0: page 2, key 8 gives 4 + 22 + 8 = 34.
UINT key_line(int page, int key) { return kFirstLine + kPageLines * static_cast<UINT>(page) + static_cast<UINT>(key); }

void key(const DISP_LAYOUT_COL *l, int mode, int page, int k)
{
    // PAGE1 F1 has a field one column narrower than every other key.
    const UINT width = (page == 0 && k == 0) ? 9 : 10;
    // The text comes from this record alone; the second one only decides the colour. The whole
    // words are compared, so a difference outside the channel bits also changes the colour.
    const uint32_t drawn = zek_setup_get_aud_insert_key(dsp_if_stup_drawn(), static_cast<uint8_t>(page),
                                                        static_cast<uint8_t>(k));
    const uint32_t cur = zek_setup_get_aud_insert_key(dsp_if_stup_cur(), static_cast<uint8_t>(page),
                                                      static_cast<uint8_t>(k));
    char text[DSP_IF_AUDIO_TEXT];
    dsp_if_audio_channel_text(drawn, text, sizeof text);
    dsp_if_set_value(l, mode, key_line(page, k), kFieldCol, width, text, dsp_if_set_val_col(l, drawn != cur, false));
}

} // namespace

// Example: channels 1, 3 and 12 are bits 3, 5 and 14, word 0x4028, and give "A13", the font-2 byte
// and "2". The longest result is 1 + 9 + 1 + 7 = 18 characters and the terminator.
void dsp_if_audio_channel_text(uint32_t word, char *out, size_t size)
{
    if (!out || size == 0)
        return;
    size_t len = 0;
    // Keeps one byte free for the terminator; characters beyond the buffer are dropped without
    // notice.
    auto put = [&](char c) {
        if (len + 1 < size)
            out[len++] = c;
    };
    if (word & kChannelBits) {
        put('A');
        for (int c = 1; c <= 9; c++)
            if (word & channel_bit(c))
                put(static_cast<char>('0' + c));
        // The switch byte is written only if a high channel follows. It tells channel 11, drawn as
        // "1" in font 2, from channel 1.
        if (word & kHighChannels) {
            put(kFont2);
            for (int c = 10; c <= 16; c++)
                if (word & channel_bit(c))
                    put(static_cast<char>('0' + c - 10));
        }
    }
    out[len] = '\0';
}

#define DSP_IF_AUDIO_TABLE_ENTRY(name) dsp_if_audio_##name,
// The order must match _DSP_IF_AUDIO_FLG: title 0, cursor 1, then the 27 keys from 2 to 28, page
// by page.
const DSP_SET_FUNC DspAudioFunc[DSP_IF_AUDIO_MAX] = {
    dsp_if_audio_title, dsp_if_audio_cursor, DSP_IF_AUDIO_KEY_RENDERERS(DSP_IF_AUDIO_TABLE_ENTRY)};
#undef DSP_IF_AUDIO_TABLE_ENTRY

void dsp_if_all_audio_main(DSP_IF_DATA *data)
{
    dsp_if_set_all_main(DspAudioFunc, DSP_IF_AUDIO_MAX, &data->base_data.audio.audio_main_flg);
}

void dsp_if_audio_main(DSP_IF_DATA *data)
{
    dsp_if_set_part_main(DspAudioFunc, DSP_IF_AUDIO_MAX, &data->base_data.audio.audio_main_flg);
}

void dsp_if_audio_title(UINT *, const DISP_LAYOUT_COL *l, int)
{
    dsp_if_stup_text(l, DSP_SET_TITLE_LINE, DSP_SET_TITLE_COL, DSP_SET_TITLE_STUP, 0, l->font_col);
    dsp_if_stup_text(l, DSP_SET_PAGE_LINE, DSP_SET_PAGE_COL, "AUDIO INSERT KEY ASSIGNMENT", 0, l->font_col);
    for (int p = 0; p < kPages; p++) {
        char text[16];
        std::snprintf(text, sizeof text, "PAGE%d", p + 1);
        dsp_if_stup_text(l, key_line(p, 0), kPageCol, text, 0, l->font_col);
        for (int k = 0; k < kKeys; k++) {
            std::snprintf(text, sizeof text, "F%d", k + 1);
            dsp_if_stup_text(l, key_line(p, k), kKeyCol, text, 0, l->font_col);
        }
    }
    dsp_if_stup_flush(l, 0, 0, 30, 35);
}

void dsp_if_audio_cursor(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    const int position = keycode_stupmod_get_setup_position();
    // An invalid position returns before the erase below, so the mark drawn earlier stays.
    if (position < 0 || position >= kPages * kKeys)
        return;
    // The previous position is not kept here, so a partial redraw clears the whole cursor column.
    if (mode == DSP_SET_MODE_PART) {
        dsp_if_stup_fill(l, kFirstLine, kCursorCol, 1, kCursorHeight, l->bkgd_col);
        dsp_if_stup_flush(l, kFirstLine, kCursorCol, 1, kCursorHeight);
    }
    const UINT line = key_line(position / kKeys, position % kKeys);
    dsp_if_stup_text(l, line, kCursorCol, "x", 2, l->font_col);
    dsp_if_stup_flush(l, line, kCursorCol, 1, 1);
}

// PG and KY are pasted into the function name and so count from 1; key() counts from 0.
#define DSP_IF_AUDIO_DEFINE_KEY(PG, KY)                                                                \
    void dsp_if_audio_p##PG##f##KY(UINT *, const DISP_LAYOUT_COL *l, int mode) { key(l, mode, PG - 1, KY - 1); }
DSP_IF_AUDIO_DEFINE_KEY(1, 1)
DSP_IF_AUDIO_DEFINE_KEY(1, 2)
DSP_IF_AUDIO_DEFINE_KEY(1, 3)
DSP_IF_AUDIO_DEFINE_KEY(1, 4)
DSP_IF_AUDIO_DEFINE_KEY(1, 5)
DSP_IF_AUDIO_DEFINE_KEY(1, 6)
DSP_IF_AUDIO_DEFINE_KEY(1, 7)
DSP_IF_AUDIO_DEFINE_KEY(1, 8)
DSP_IF_AUDIO_DEFINE_KEY(1, 9)
DSP_IF_AUDIO_DEFINE_KEY(2, 1)
DSP_IF_AUDIO_DEFINE_KEY(2, 2)
DSP_IF_AUDIO_DEFINE_KEY(2, 3)
DSP_IF_AUDIO_DEFINE_KEY(2, 4)
DSP_IF_AUDIO_DEFINE_KEY(2, 5)
DSP_IF_AUDIO_DEFINE_KEY(2, 6)
DSP_IF_AUDIO_DEFINE_KEY(2, 7)
DSP_IF_AUDIO_DEFINE_KEY(2, 8)
DSP_IF_AUDIO_DEFINE_KEY(2, 9)
DSP_IF_AUDIO_DEFINE_KEY(3, 1)
DSP_IF_AUDIO_DEFINE_KEY(3, 2)
DSP_IF_AUDIO_DEFINE_KEY(3, 3)
DSP_IF_AUDIO_DEFINE_KEY(3, 4)
DSP_IF_AUDIO_DEFINE_KEY(3, 5)
DSP_IF_AUDIO_DEFINE_KEY(3, 6)
DSP_IF_AUDIO_DEFINE_KEY(3, 7)
DSP_IF_AUDIO_DEFINE_KEY(3, 8)
DSP_IF_AUDIO_DEFINE_KEY(3, 9)
#undef DSP_IF_AUDIO_DEFINE_KEY
