// The DM screen's member of the render record: area and item bits, the
// per-column dirty line sets of the timecode area and the recorder shown by
// the record-source item.
#pragma once

#include <cstdint>

#include "zekmain/dm_data/dm_logid.h"

// Holds the state that tells the DM screen's render pass what to redraw, in two levels: a bit per
// area in dm_main_flg and a bit per item in the area's word of dm_part_flg. The area numbers index
// DspDmFunc and the item numbers index the area's item table, so each enum and its table must
// change together. Items are drawn in rising bit order and lose their bit once drawn.
enum _DSP_IF_DM_FLG : uint32_t {
    DSP_IF_DM_EDT = 0,
    DSP_IF_DM_ID = 1,
    DSP_IF_DM_POS = 2,
    DSP_IF_DM_STAT = 3,
    DSP_IF_DM_TC = 4,
    DSP_IF_DM_SRC = 5,
    DSP_IF_DM_FCM = 6,
    DSP_IF_DM_MAX = 7,
};

typedef struct _DSP_IF_DM_DATA {
    uint32_t dm_main_flg;
    // One word per area, so the length must equal DSP_IF_DM_MAX.
    uint32_t dm_part_flg[7];
    // One bit per area, served after the area's items; the edit area has no spacing call.
    uint32_t dm_spc_flg;
    // This and the sets below have three words each, room for 96 bits.
    uint32_t dm_srcsel_id[3];
    uint32_t dm_csrc_id[3];
    uint32_t dm_lgid_id[3];
    uint32_t dm_reel_id[3];
    uint32_t dm_ms_id[3];
    uint32_t dm_pos_id[3];
    uint32_t dm_stat_id[3];
    uint32_t dm_tc_id[3];
    uint32_t dm_spd_id[3];
    uint32_t dm_dmcevt_id[3];
    uint32_t dm_src_id[3];
    uint32_t dm_fcm_id[3];
    // The value 78 stands for no recorder, and the item then stays blank.
    LOGID dm_recsrc_id;
} DSP_IF_DM_DATA;

// Items of the edit-information area.
enum _DSP_IF_EDT_FLG : uint32_t {
    DSP_IF_EDT_EDTTAG = 0,
    DSP_IF_EDT_TTTIME = 1,
    DSP_IF_EDT_EDTMD = 2,
    DSP_IF_EDT_DCBASE = 3,
    DSP_IF_EDT_SCRLTYPE = 4,
    // Also draws the key select, sources, transition, wipe and key delay, which the full redraw
    // therefore leaves unmarked.
    DSP_IF_EDT_EFFTYPE = 5,
    DSP_IF_EDT_KEYSEL = 6,
    DSP_IF_EDT_RECSRC = 7,
    DSP_IF_EDT_FRSRC = 8,
    DSP_IF_EDT_TOSRC = 9,
    DSP_IF_EDT_ADSRC = 10,
    DSP_IF_EDT_TRANRATE = 11,
    DSP_IF_EDT_WIPEPTRN = 12,
    DSP_IF_EDT_WIPEDIR = 13,
    DSP_IF_EDT_KDLY = 14,
    DSP_IF_EDT_SPLITIN = 15,
    DSP_IF_EDT_SPLITOUT = 16,
    DSP_IF_EDT_SWEVT = 17,
    DSP_IF_EDT_MXEVT = 18,
    DSP_IF_EDT_CCREVT = 19,
    DSP_IF_EDT_VPEVT = 20,
    DSP_IF_EDT_KEYEVT = 21,
    DSP_IF_EDT_PRJNAME = 22,
    DSP_IF_EDT_EDLNAME = 23,
    DSP_IF_EDT_EDTGRAPH = 24,
    // Item bits share one 32-bit word, so an area can hold at most 32 items.
    DSP_IF_EDT_MAX = 25,
};

// Items of the six columns of the timecode area.
enum _DSP_IF_ID_FLG : uint32_t {
    DSP_IF_ID_TOPLBL = 0,
    DSP_IF_ID_LEFTLBL = 1,
    DSP_IF_ID_ENDLBL = 2,
    DSP_IF_ID_SRCSEL = 3,
    DSP_IF_ID_CSRC = 4,
    DSP_IF_ID_LGID = 5,
    DSP_IF_ID_REEL = 6,
    DSP_IF_ID_MS = 7,
    DSP_IF_ID_PFINF = 8,
    DSP_IF_ID_MAX = 9,
};

// The two labels must stay at 0 and 1: the area renderer picks the title colour with the mask of
// the two lowest bits. The status, timecode and source columns rely on the same order.
enum _DSP_IF_POS_FLG : uint32_t {
    DSP_IF_POS_TOPLBL = 0,
    DSP_IF_POS_ENDLBL = 1,
    DSP_IF_POS_DEVPOS = 2,
    DSP_IF_POS_MAX = 3,
};

enum _DSP_IF_STAT_FLG : uint32_t {
    DSP_IF_STAT_TOPLBL = 0,
    DSP_IF_STAT_ENDLBL = 1,
    DSP_IF_STAT_DEVSTAT = 2,
    DSP_IF_STAT_MAX = 3,
};

enum _DSP_IF_TC_FLG : uint32_t {
    DSP_IF_TC_TOPLBL = 0,
    DSP_IF_TC_ENDLBL = 1,
    DSP_IF_TC_TC = 2,
    DSP_IF_TC_EDTDUR = 3,
    DSP_IF_TC_DMCSPD = 4,
    DSP_IF_TC_DMCEVT = 5,
    DSP_IF_TC_CNTDNTIMER = 6,
    DSP_IF_TC_BKGDRECEDTNUM = 7,
    DSP_IF_TC_MAX = 8,
};

enum _DSP_IF_SRC_FLG : uint32_t {
    DSP_IF_SRC_TOPLBL = 0,
    DSP_IF_SRC_ENDLBL = 1,
    DSP_IF_SRC_SRC = 2,
    DSP_IF_SRC_MONMUTE = 3,
    DSP_IF_SRC_MAX = 4,
};

// The three labels come first, since the title colour goes to bits 0 to 2.
enum _DSP_IF_FCM_FLG : uint32_t {
    DSP_IF_FCM_TOPLBL = 0,
    DSP_IF_FCM_RIGHTLBL = 1,
    DSP_IF_FCM_ENDLBL = 2,
    DSP_IF_FCM_FCM = 3,
    DSP_IF_FCM_MAX = 4,
};
