// Sync-play offsets and the FRAME BUMP dialog: how far the panel moved each
// device during sync play, re-based on a reference device and applied to the
// IN points with TRIM IN.
#pragma once

#include <cstdint>

// An offset slot that holds nothing (the device took no part).
inline constexpr int32_t SYNC_PLAY_NO_OFFSET = INT32_MIN;
// Slots kept per logical id; only R and P1-P12 (0-12) are used.
inline constexpr int SYNC_PLAY_ID_MAX = 73;
inline constexpr int SYNC_PLAY_LAST_ID = 12;

// The sync-play end answer: `msg` is the whole message from its 16-bit data
// length on, `size` the bytes that arrived from there. Only whole five-byte
// entries that arrived are read.
void sync_play_end(const uint8_t *msg, int size);
void sync_play_set_res(const uint8_t *msg, int size);
// The reference of the stored offsets: the monitored device when its offset
// is 0, else the first of R, P1-P12 whose offset is 0; 78 for none.
int32_t sync_play_get_base_id();
// a - b as a duration of id's timecode type into *out; FALSE when either is
// no offset or the difference is out of range (other than exactly 12 hours).
int sync_play_calc_set_data(int32_t id, int32_t a, int32_t b, int32_t *out);
void sync_play_set_dur(int32_t id, int32_t offset);
int32_t sync_play_get_dur(int32_t id);

// All offsets to no offset (sync play starts).
void keycode_set_syncplay_init();

void keycode_dmmod_frame_bump();
void keycode_dlgmod_frame_bump(uint16_t key);
// Re-bases every offset on the monitored device.
void keycode_set_frame_bump();
// Adds the offsets to the IN points and clears them.
void keycode_trimin_frame_bump();
// The dialog mode leaves FRAME BUMP: the panel is told sync play ended.
void frame_bump_post_proc(int new_mode);
