// The switcher's video-process data of an edit's sources: asked for before
// an edit is stored, corrected, recorded, inserted or finished by fly edit,
// and kept with the edit when the switcher answers.
#pragma once

#include <cstdint>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/dm_data/dm_data.h"

// One reply item: id, two unused bytes, process state, five 16-bit values.
constexpr int SWVP_RPL_ITEM = 14;
// One request entry: id and crosspoint.
constexpr int SWVP_REQ_ITEM = 3;

// 1 when a request was sent and the caller waits for the reply, 0 when the
// caller goes on at once.
int snd_swvp_trigger(DM_DATA *dm);
// The reply: `length` bytes of 14-byte items.
void rcv_swvp_data(int length, const uint8_t *items);
// The switcher crosspoint of `id` for the request, big-endian into out[0..1].
void swvp_get_sw_xpt(const DM_DATA *dm, const _ZEK_INIT_DATA *init, uint32_t id, uint8_t *out);
// The DM the next reply fills (null before the first request and once its
// reply has come).
DM_DATA *swvp_get_pending_dm();
void swvp_reset();
