// Small helpers shared by the device, key-frame, GPI and frame-memory
// builders of the auto-edit plan.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/auto_ex/ax_data.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/system/zek_sys.h"

namespace ax_track {

// Field counts of the system frame rate.
inline int32_t one_second() { return TcGetInfField(TCINF_01S, static_cast<uint8_t>(g_zek_frame_rate)); }
inline int32_t one_minute() { return TcGetInfField(TCINF_01M, static_cast<uint8_t>(g_zek_frame_rate)); }
inline int32_t ten_hours() { return TcGetInfField(TCINF_10H, static_cast<uint8_t>(g_zek_frame_rate)); }

// The settings records and the checked edit a source record refers to (the
// records in force when a reference is missing).
inline _ZEK_SETUP_DATA *setup_of(const AX_SRC_DATA *src)
{
    return src != nullptr && src->p_setup != nullptr ? src->p_setup : zek_setup_get_cur_setup_data();
}
inline _ZEK_INIT_DATA *init_of(const AX_SRC_DATA *src)
{
    return src != nullptr && src->p_init != nullptr ? src->p_init : zek_init_get_cur_init_data();
}
inline _ZEK_AUXSETUP_DATA *aux_of(const AX_SRC_DATA *src)
{
    return src != nullptr && src->p_aux != nullptr ? src->p_aux : zek_auxsetup_get_cur_auxsetup_data();
}
inline DC_DATA *dc_of(const AX_SRC_DATA *src)
{
    return src != nullptr && src->p_dc != nullptr ? src->p_dc : dc_get_cur_dcdata();
}

// A source slot in use.
inline bool present(const DC_SRC &s) { return s.id < LOGID_MAX; }
// Devices whose tape or disk the plan drives: players, the recorder and R1-R4.
inline bool controlled_device(uint32_t id) { return id <= LOGID_P12 || (id >= LOGID_R1 && id <= LOGID_R4); }
inline bool frame_memory(uint32_t id) { return id >= LOGID_FM1 && id <= LOGID_FM8; }

// Splits marked by the decision check.
inline bool split_in(const DC_DATA *dc) { return (dc->edt_sts & (DC_STS_IN_SPLIT | DC_STS_IN_MSPLIT)) != 0; }
inline bool split_out(const DC_DATA *dc) { return (dc->edt_sts & (DC_STS_OUT_SPLIT | DC_STS_OUT_MSPLIT)) != 0; }
inline bool open_end(const DC_DATA *dc) { return (dc->edt_sts & DC_STS_OPEN_END) != 0; }

// The recorder duration the tracks run for: ten hours for an open end.
inline int32_t rec_dur(const DC_DATA *dc) { return open_end(dc) ? ten_hours() : dc->bkg.rec.time.dur; }

// The value with its two bytes exchanged.
inline uint16_t swap16(uint16_t v) { return static_cast<uint16_t>((v >> 8) | (v << 8)); }

} // namespace ax_track
