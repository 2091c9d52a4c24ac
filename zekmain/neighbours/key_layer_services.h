// What the key road uses of the scratch pad and text pad, the programmable
// function keys and the source and monitor selection.
#pragma once

#include <cstdint>

struct ZEK_SCRPAD;

// Scratch pad and text pad.
ZEK_SCRPAD *scrpad_get_cur_scrdata();
void scrpad_init_all();
void scrpad_data_clr(ZEK_SCRPAD *pad);
void scrpad_set_bcd(ZEK_SCRPAD *pad, uint32_t v, int fld);
void scrpad_set_sign(ZEK_SCRPAD *pad, int sign);
void scrpad_set_attr_lgid(ZEK_SCRPAD *pad, int32_t id);
void scrpad_set_attr_tctype(ZEK_SCRPAD *pad, uint8_t type);
int keycode_scrpd_proc(uint16_t keycode, int cont);
void txtpad_main(uint16_t keycode);
int txtpad_get_use_stat(uint16_t keycode);
void txtpad_end();

// Programmable function keys.
int stop_pfkey(const uint8_t *msg);
void start_pfkey(const uint8_t *msg);
int keycode_pfkey(uint16_t keycode, uint8_t device);
void pfkey_end_all();

// Source and monitor selection.
int32_t mon_sel_get_mondata();
int32_t mon_sel_get_multi_mondata();
void mon_sel_set_mondata(int32_t id, int flag);
void mon_sel_recv_mondata(int32_t id);
void src_sel_add_lgid(int32_t id, int keep);
void src_mon_sel_init();
void src_sel_send();
void mon_sel_send_without_swmx();
int32_t multi_rec_get_lgid();
void multi_rec_set_lgid(int32_t id);
