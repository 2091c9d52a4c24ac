// What the start-up, the panel link and the key road use of the editor
// screen: the screen's own headers, and the stand-ins of the parts not built
// yet (the scratch-pad free text and the screens).
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_scrl_gpi.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/stand_ins/editor_screen.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_pgmpf.h"
