// The RECALL SEGMENT dialog (dialog modes 93 single and 94 multi): chosen
// parts (segments) of the edit kept in the save buffer copied into the edit
// being composed, one at a time or several chosen together.
#pragma once

#include <cstdint>

enum _RCLSEG_MODE : uint8_t { RCLSEG_MODE_SINGLE = 0, RCLSEG_MODE_MULTI = 1 };
typedef uint8_t RCLSEG_MODE;

// Segment bits, in the order of the function keys F1-F9.
enum : uint32_t {
    RCLSEG_DMC_EVENT = 0x001,
    RCLSEG_SW_EVENT = 0x002,
    RCLSEG_NOTE = 0x004,
    RCLSEG_GPI = 0x008,
    RCLSEG_TIMECODE = 0x010,
    RCLSEG_MX_EVENT = 0x020,
    RCLSEG_CCR = 0x040,
    RCLSEG_EFFECT_NO = 0x080,
    RCLSEG_KEY_EVENT = 0x100,
};

// The internal key that continues a recall of switcher events ("I RCL SEG").
enum : uint16_t { KEY_INT_RCL_SEG = 0xF019 };

// The mode the dialog opens in and the segments chosen in each mode; kept
// across dialogs.
typedef struct _RCLSEG_MNG {
    RCLSEG_MODE last_mode;
    uint32_t single_data;
    uint32_t multi_data;
} RCLSEG_MNG;
extern RCLSEG_MNG RclSegMng;

void keycode_dmmod_rclseg();
void keycode_dlgmod_rclseg(uint16_t key);

// True in mode 94 when any of `bits` is chosen (the screen marks those keys).
int keycode_rclseg_chk_multi_data(uint32_t bits);
// True on the multi selection step: the scratch pad then leaves its clear
// keys to this dialog.
int keycode_rclseg_chk_en_clr_key();

// The steps: single selection (356), multi selection (357) and the wait for
// the continuation key (358, 359).
void keycode_dlgstep_rclseg_sel_single(uint16_t key);
void keycode_dlgstep_rclseg_sel_multi(uint16_t key);
void keycode_dlgstep_rclseg_recalling(uint16_t key);
// Starts the recall of `segments`: nothing when the save buffer holds no
// edit; put off to the continuation key when switcher events are among them.
void rclseg_exec_step(uint32_t segments);
// Copies `segments` from the saved edit into the DM and closes the dialog.
void rclseg_exec(uint32_t segments);
void rclseg_exit_step();
