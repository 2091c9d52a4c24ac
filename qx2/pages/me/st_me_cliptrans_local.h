// The readers of the clip-transition values that the three boxes share.
#pragma once

#include <cstdint>

namespace cliptrans {

// The frame-memory pair a clip transition type names exactly: 0 "FM1&2",
// 1 "FM3&4", 2 "FM5&6", 3 "FM7&8"; -1 for any other text.
int pair_of(const char *type);
// The caption of pair p ("FM1&2 Clip" ...).
const char *pair_caption(int p);
// The clip a recall-thumbnail value names: 1 and the value with bit 7 of its
// first byte cleared, at most 31 characters, in name[32]; 0 (name empty)
// when the first byte does not have bit 7 set.
int clip_name(const char *value, char name[32]);
// A frame count or pattern number value: 0 and the number (held to
// +-99999999) for an optional sign and decimal digits, nothing else; -1
// (and 0) for an empty value or any other text; 1 when the number was held.
int read_number(const char *value, int32_t *out);
// The frame count of clip index k as the boxes count it: halved (rounded
// up) while clip lengths count half; 0 for a bad index.
int clip_frames(int k);
// The offset on the 190-pixel time line of frame f at rate frames: f x 189
// / rate held to 0..189; 0 when rate is not positive.
int line_offset(int32_t f, int32_t rate);
// The position a direction puts on the line: forward now (0 when now is
// the rate), reversed rate - now (the rate when that is 0); without the
// end corrections, plainly now or rate - now.
int32_t line_position(int32_t now, int32_t rate, bool reversed, bool corrected);

// Told every text the boxes draw with their own text call, as drawn (null:
// nobody listens; tests point it at a recorder).
extern void (*text_seen)(int x, int y, const char *text, uint32_t colour);

} // namespace cliptrans
