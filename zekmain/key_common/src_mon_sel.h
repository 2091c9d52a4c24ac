// Source selection (any number of logical IDs), monitor selection (one
// logical ID) and the multi-record recorder selection, mirrored on the
// panel.
#pragma once

#include <cstdint>

extern uint32_t SourceSelect[3];
extern int32_t Mon_Sel;
extern int32_t Multi_Rec_Sel;

// Back to the start values (none selected, monitor on none).
void src_mon_sel_reset();

int32_t mon_sel_cnv_mondata(int32_t id);
int32_t mon_sel_get_mondata();
int32_t mon_sel_get_multi_mondata();
void mon_sel_set_mondata(int32_t id, int how);
void mon_sel_recv_mondata(int32_t id);
void mon_sel_init_mondata();

int32_t multi_rec_get_lgid();
void multi_rec_set_lgid(int32_t id);
int32_t multi_rec_trns_lgid(int32_t id);
void multi_rec_init_lgid();
void multi_rec_cnv_lgid();
int32_t multi_rec_make_lgid(int32_t id, int cont);
int32_t multi_rec_cnv_key(uint16_t keycode);
bool multi_rec_in_use();

void src_sel_init();
const uint32_t *src_sel_get_srcdata();
void src_sel_clear();
void src_sel_add_lgid(int32_t id, int keep);
bool src_sel_chk_src(const uint32_t *map);
bool src_sel_chk_rec(const uint32_t *map);
void src_sel_set_rec(uint32_t *map);
int32_t src_sel_all_rec(int keep);
bool src_sel_chk_valid();
int keycode_src_sel(uint16_t keycode, int cont, int flag);
void select_lgid(int32_t id, int keep);
void ccr_select_lgid(int32_t id);

// Sends the source selection, and the monitor selection without switcher
// and mixer, as the start-up's send step does.
void src_sel_send();
void mon_sel_send_without_swmx();
