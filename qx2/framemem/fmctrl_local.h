// What the frame-memory model's files share: register lookups by combined
// index, the list maintenance that keeps the still and clip lists in step
// with the register tables, the strict readers of tally values, and the
// thumbnail file reader.
#pragma once

#include "qx2/framemem/fmctrl.h"

#include <cstddef>
#include <cstdint>

struct SDL_Surface;

namespace fmctrl {

constexpr int kFolderSlots = 12;   // slots of the folder table
constexpr int kThumbLimit = 30;    // thumbnail fetches in flight over both banks
constexpr int kThumbHeader = 64;   // bytes before the picture in a thumbnail file

// Register record of a combined index; null outside both banks.
FmemRegEntry *reg_entry(int r);
// Bank of a combined index: 0 normal, 1 extended, -1 outside both.
int reg_bank(int r);
// Name of a register by combined index; null outside both banks.
const char *reg_name(int r);
// The register's name without its channel letter.
const char *still_part(const char *name);
// True when name is a frame of the clip named clip (clip_len characters):
// channel letter "M" or "S", the clip name, then four digits.
bool is_frame_of(const char *name, const char *clip, size_t clip_len);

// List maintenance (fmctrl_lists.cc).
void change_clip_still(int r);
void remove_clip_still(int r);
void remove_still(int r);
void remove_clip(int r);
void add_clip_still(int r);
void add_clip(int r, int extra_main, int extra_sub);
void change_clip_still_folder_id(int r, int id);
void clear_clip_still_list();

// Strict readers of tally fields: the whole text must be the number.
// Decimal: an optional "-", then 1 to 9 digits. Hexadecimal: 1 to 8 digits.
bool read_decimal(const char *text, int *out);
bool read_hex(const char *text, int *out);
// The value of n hexadecimal digits starting at text (all checked before).
uint32_t hex_word(const char *text, int n);
bool all_hex(const char *text, size_t n);

// Thumbnails (fmctrl_thumb.cc).
// Frees every register image and both last-made images; no file is touched
// and no cancel is sent.
void thumb_free_all();
// Drops the thumbnails of the registers from index first of both banks up to
// the old count (the tables are about to shrink).
void thumb_drop_from(int first, int count);
// Checks that bytes hold one uncompressed BMP picture of at most 1024 x 1024
// pixels whose pixel rows lie inside the bytes.
bool thumb_bmp_valid(const uint8_t *bytes, size_t size);
// Loads a BMP file (board path) after checking it; null when it is no such
// picture or does not load.
SDL_Surface *thumb_load_bmp(const char *board_path);
// Writes the picture of a fetched thumbnail file (board path: 64 bytes of
// header, then a BMP) into the BMP file (board path) in 256-byte pieces and
// loads it. Null, with a level-3 log line, when the fetched file cannot be
// read, holds no picture after its header, the BMP file cannot be written,
// or the picture does not load.
SDL_Surface *thumb_read(const char *fetched, const char *bmp);

} // namespace fmctrl
