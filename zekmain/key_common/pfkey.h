// Programmable function keys PF1-PF20: learning key sequences, playing them
// back through the panel's echoes, pause and continue around long jobs,
// and the PF pop-up and status line.
#pragma once

#include <cstdint>

#include "zekmain/PNL/zek_init_data.h"

enum PFK_MODE : int {
    PFK_MODE_OFF = 0,
    PFK_MODE_SELECT = 1,
    PFK_MODE_LABEL = 2,
    PFK_MODE_LEARN = 3,
    PFK_MODE_EXECUTE = 4,
    PFK_MODE_PAUSE = 5,
};

struct PFK_DSP {
    bool stat;
    unsigned type;
};

struct PFK_LRN {
    bool stat;
    PFK_MODE mode;
    int num;
    ZEK_PFK_BUF buf;
};

struct PFK_EXE_RTN {
    int num;
    uint8_t step;
    uint16_t loop;
};

struct PFK_EXE {
    PFK_MODE mode;
    int num;
    ZEK_PFK_BUF buf;
    ZEK_PFK_BUF wrk[ZEK_PFK_MAX];
    PFK_EXE_RTN rtn[ZEK_PFK_MAX];
};

struct PFK_DTB {
    PFK_DSP dsp;
    PFK_LRN lrn;
    PFK_EXE exe;
    bool busy;
    bool retry;
};

enum : uint16_t {
    PFK_KEY_LEARN = 0x10B6,
    PFK_KEY_PGM = 0x1136,
    PFK_KEY_DISP = 0x1236,
    PFK_CODE_DIS = 0xFF00,
    PFK_CODE_EN = 0xFF01,
    PFK_CODE_PS = 0xFF02,
    PFK_CODE_CONT = 0xFF03,
};

extern PFK_DTB pfk_dtb;
extern const uint16_t pfk_key[ZEK_PFK_MAX];

// Back to the start state.
void pfkey_init();
int keycode_pfkey(uint16_t keycode, uint8_t device);
int stop_pfkey(const uint8_t *msg);
void start_pfkey(const uint8_t *msg);
void pause_pfkey();
void continue_pfkey();
void stop_learn_pfkey();
void stop_execute_pfkey();
bool disp_pfkey_ctrl();
void make_pfkey_msg(char *buffer);
void disp_pfkey_dlg();
bool disp_pfkey_popup();
// Ends learning and playback (frame-rate change, keyboard back).
void pfkey_end_all();

void pfk_mode_off();
void pfk_mode_select();
void pfk_mode_label();
void pfk_mode_learn();
void set_pfk_lrn_key(uint16_t keycode);
int cvt_pfk_key_num(uint16_t keycode);
bool get_pfk_buf(int num, ZEK_PFK_BUF *buf);
bool set_pfk_buf(int num, const ZEK_PFK_BUF *buf);
void snd_pfk_key(uint16_t code);
bool chk_pfk_popup(uint16_t keycode);
void opn_pfk_popup(int redraw);
void cls_pfk_popup();
bool chk_pfk_popup_key(uint16_t keycode);
ZEK_PFK_BUF *get_pfk_exe_buf(int num);
bool chk_pfk_exe_end(const ZEK_PFK_BUF *record, ZEK_PFK_BUF *buf, int num, uint16_t keycode);
bool set_pfk_exe_rtn(int num);
bool get_pfk_exe_rtn();
