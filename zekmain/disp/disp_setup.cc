// Setup function-key rows and setup cursor of the editor screen (see
// disp_setup.h).
#include "zekmain/disp/disp_setup.h"

#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/setup_console/setup_console.h"

// Both functions turn key-console state into a single screen call. The cursor function maps the
// console's own function mode to one trigger, while the row function takes its mode from the
// caller and computes one row number for disp_set_func. No state is kept here; dialog mode, page
// number and buffer status are asked of the console on each call.
void disp_setup_cursor()
{
    switch (keycode_stupmod_get_funcmod()) {
    case SETUP_FUNC_MODE_CTRL_PNL: dsp_if_kbd_trg(1); break;
    case SETUP_FUNC_MODE_AUD_INSERT_KEY: dsp_if_audio_trg(1); break;
    case SETUP_FUNC_MODE_SWER_CTRL: dsp_if_swer_trg(1); break;
    case SETUP_FUNC_MODE_MIXER_CTRL: dsp_if_mixer_trg(1); break;
    case SETUP_FUNC_MODE_SUPER_IMPOSE: dsp_if_super_trg(1); break;
    case SETUP_FUNC_MODE_VTR_CONST: dsp_if_vtr_trg(1); break;
    case SETUP_FUNC_MODE_VQE_CTRL: dsp_if_vqe_trg(1); break;
    default: break;
    }
}

void disp_stup_funckey(uint8_t func_mode, uint8_t position, uint8_t sub)
{
    if (keycode_get_dlg_mode() != DLG_MODE_SETUP)
        return;
    UINT row = 0;
    switch (func_mode) {
    case 0:
        row = 89;
        break;
    case 1:
        row = 90u + position;
        break;
    case 2:
        row = 125u + sub;
        break;
    case 3:
        // Positions 4 and 5 are split further by sub, from rows 104 and 106. Positions 6 and 7
        // therefore move up to 108 and 109, while position 3 is plainly 103.
        if (position == 4)
            row = 104u + sub;
        else if (position == 5)
            row = 106u + sub;
        else if (position == 6 || position == 7)
            row = 102u + position;
        else
            row = 100u + position;
        break;
    case 4:
        row = 110u + position;
        break;
    case 5:
        row = 113u + position;
        break;
    case 6:
        if (position == 16) {
            row = 124;
        } else {
            // Two independent tests pick one of rows 120 to 123: page 12 with a non-zero buffer
            // status gives 120 + 2 + 1 = 123.
            row = 120;
            if (keycode_stupmod_get_setup_page_number() < 60)
                row += 2;
            if (keycode_stupmod_vtr_const_get_buf_sts() != 0)
                row += 1;
        }
        break;
    case 7:
        row = 128u + position;
        break;
    case 8: {
        int dlg = keycode_stupmod_get_dlgmod();
        row = (dlg == 10 || dlg == 11) ? 129 : 182;
        break;
    }
    case 9:
        row = 129;
        break;
    default:
        // An unknown mode still reaches the call below, with row 0.
        row = 0;
        break;
    }
    disp_set_func(row);
}
