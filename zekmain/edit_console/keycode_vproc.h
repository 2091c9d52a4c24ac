// Video-process adjust of a VTR source inside the speed-event dialog: read
// the device's values, adjust them item by item with the arrow keys or the
// search dial (each change written to the device at once), and keep them in
// the DM as the source's video-process data.
#pragma once

#include <cstdint>

#include "zekmain/dm_data/dm_data.h"

// One adjustable item: kind (0 gain, 1 signed small value), the DM
// accessors of the item, its range and unity value, its line in the pop-up.
typedef struct _VPROC_ADJST_CTRL {
    uint8_t type;
    int (*get_func)(const VPROCDATA *data, int16_t *value);
    void (*set_func)(VPROCDATA *data, int on, int32_t value);
    int16_t min;
    int16_t max;
    int16_t unty;
    uint8_t line;
} VPROC_ADJST_CTRL;
constexpr int VPROC_ITEM_MAX = 8;

// What the next reply is for.
enum : uint8_t { VPROC_LRN_PST_OPEN = 0, VPROC_LRN_PST_REFRESH = 1, VPROC_LRN_PST_LEARN = 2 };

// The search dial's last position and the counts not yet turned into a step.
struct VPROC_DIAL {
    uint16_t pos;
    int32_t val;
};

// 1 while the dialog is on one of the video-process steps (336-340).
int vproc_chk_dlg();
// A new absolute position of the panel's search dial.
void vproc_adjst_dial(int position);
// The panel's reply to a video-process read: `length` bytes from the id on.
void vproc_rcv_data(int length, const uint8_t *reply);

const VPROC_ADJST_CTRL *vproc_get_ctrl();
int vproc_get_cursor();
void vproc_set_cursor(int cursor);
void vproc_init_dial();
VPROC_DIAL *vproc_get_dial();

// Steps of the speed-event dialog.
void vproc_rd_trigger(int next);
void vproc_main(uint16_t key);
void vproc_lrn(uint16_t key);
void vproc_rcl(uint16_t key);
void vproc_clr(uint16_t key);
void vproc_lrnning(uint16_t key);

// The parts the steps are made of.
int vproc_wr_trigger(uint16_t flags, const VPROCDATA *data);
// Reply groups; each takes the whole reply and its length, 0 stored, -1
// when the group's bytes are not all there.
int vproc_rcv_com(int length, const uint8_t *reply, VPROCDATA *data);
int vproc_rcv_lgcy(int length, const uint8_t *reply, VPROCDATA *data);
int vproc_rcv_hd(int length, const uint8_t *reply, VPROCDATA *data);
void vproc_rcl_init();
void vproc_rcl_exec();
void vproc_lrn_exec();
void vproc_clr_init();
void vproc_clr_exec();
void vproc_refresh();
void vproc_unity(int item, int write);
void vproc_all_unity();
void vproc_store();
void vproc_adjst_key(int step);
void vproc_cursor(int cursor);
void vproc_ret();

// Back to the start state (cursor, dial, pending reply).
void vproc_reset();
