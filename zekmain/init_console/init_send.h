// Initial data sent to the panel: reaction time, device assignment,
// keyboard assignment, and the time-code and status requests that follow a
// change of the assignment.
#pragma once

#include <cstdint>

#include "zekmain/PNL/zek_init_data.h"

extern uint32_t InitSendLgIdBitMap[3];

void init_send_all_data(const _ZEK_INIT_DATA *record);
void init_send_tc_status_request();
void init_send_reaction_time(const _ZEK_INIT_DATA *record);
void init_send_device_assign(const _ZEK_INIT_DATA *record);
uint8_t init_send_make_data_device_assign(uint8_t *entries, uint8_t count, uint8_t slot, uint8_t id,
                                          uint8_t in_delay, uint8_t out_delay, uint16_t swer_xpt,
                                          uint16_t mixer_xpt);
void init_send_all_keyboard_assign(const _ZEK_INIT_DATA *record);
void init_send_cmp_keyboard_assign(const _ZEK_INIT_DATA *record, const _ZEK_INIT_DATA *other);
void init_send_keyboard_assign(const _ZEK_INIT_DATA *record, uint8_t kbd, uint8_t layer, uint8_t key);

// Initial DMC speeds of the sources (KeyboardCtrl).
extern const int32_t SpeedWriteDevice[32];
void writeInitialSpeed();
