// AUDIO INSERT KEY ASSIGNMENT page of the system setup (dsp_if_audio.cc),
// in the setting-screen scheme with its own list layout and cursor.
#pragma once

#include "zekmain/dsp_if/dsp_if_stup.h"

// ---- AUDIO INSERT KEY ASSIGNMENT -------------------------------------------
enum _DSP_IF_AUDIO_FLG : UINT {
    DSP_IF_AUDIO_TITLE = 0,
    DSP_IF_AUDIO_CURSOR = 1,
    DSP_IF_AUDIO_P1F1 = 2,
    DSP_IF_AUDIO_P1F2, DSP_IF_AUDIO_P1F3, DSP_IF_AUDIO_P1F4, DSP_IF_AUDIO_P1F5,
    DSP_IF_AUDIO_P1F6, DSP_IF_AUDIO_P1F7, DSP_IF_AUDIO_P1F8, DSP_IF_AUDIO_P1F9,
    DSP_IF_AUDIO_P2F1 = 11,
    DSP_IF_AUDIO_P2F2, DSP_IF_AUDIO_P2F3, DSP_IF_AUDIO_P2F4, DSP_IF_AUDIO_P2F5,
    DSP_IF_AUDIO_P2F6, DSP_IF_AUDIO_P2F7, DSP_IF_AUDIO_P2F8, DSP_IF_AUDIO_P2F9,
    DSP_IF_AUDIO_P3F1 = 20,
    DSP_IF_AUDIO_P3F2, DSP_IF_AUDIO_P3F3, DSP_IF_AUDIO_P3F4, DSP_IF_AUDIO_P3F5,
    DSP_IF_AUDIO_P3F6, DSP_IF_AUDIO_P3F7, DSP_IF_AUDIO_P3F8, DSP_IF_AUDIO_P3F9,
    DSP_IF_AUDIO_MAX = 29,
};
extern const DSP_SET_FUNC DspAudioFunc[DSP_IF_AUDIO_MAX];
void dsp_if_all_audio_main(DSP_IF_DATA *data);
void dsp_if_audio_main(DSP_IF_DATA *data);
void dsp_if_audio_title(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_audio_cursor(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
#define DSP_IF_AUDIO_KEY_RENDERERS(X)                                                                  \
    X(p1f1) X(p1f2) X(p1f3) X(p1f4) X(p1f5) X(p1f6) X(p1f7) X(p1f8) X(p1f9)                            \
    X(p2f1) X(p2f2) X(p2f3) X(p2f4) X(p2f5) X(p2f6) X(p2f7) X(p2f8) X(p2f9)                            \
    X(p3f1) X(p3f2) X(p3f3) X(p3f4) X(p3f5) X(p3f6) X(p3f7) X(p3f8) X(p3f9)
#define DSP_IF_AUDIO_DECLARE_KEY(name) void dsp_if_audio_##name(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
DSP_IF_AUDIO_KEY_RENDERERS(DSP_IF_AUDIO_DECLARE_KEY)
#undef DSP_IF_AUDIO_DECLARE_KEY
// The channel text of an assignment word: empty without channels, else "A",
// the channels 1 to 9, and for channels 10 to 16 the font-2 switch and their
// numbers minus 10. `size` must hold the longest text (20 bytes).
constexpr size_t DSP_IF_AUDIO_TEXT = 20;
void dsp_if_audio_channel_text(uint32_t word, char *out, size_t size);
