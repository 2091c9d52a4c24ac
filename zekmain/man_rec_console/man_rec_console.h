// The manual record console (console mode 7): while the panel runs the
// recorder and the switcher for the composed edit, the operator switches
// recording on and off, changes the recorded channels and ends with ALL STOP.
#pragma once

#include <cstdint>

// 1 while the panel reports the recorder recording.
extern uint8_t ManRecStatus;

void keycode_man_rec(uint16_t key, int dlg_mode, int cont);
void man_rec_init_stat();
// The panel's status report: byte 0 the status, for an error the kind and
// three words of logical ids.
void man_rec_rcv_stat(const uint8_t *data);
// 1 when a mark of `id` is the recorder's during a manual recording.
int man_rec_chk_markid(int32_t id);
// The edit-mode bit of a channel key; 19 for any other key.
uint32_t man_rec_cnv_ch(uint16_t key);
