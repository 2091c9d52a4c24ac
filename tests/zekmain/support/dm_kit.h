// Helpers shared by the edit decision model tests: a fresh edit with reels,
// points entered the way the key consoles enter them.
#pragma once

#include <cstring>
#include <memory>

#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_env.h"

namespace dm_kit {

// 30-frame non-drop: 60 fields a second.
inline constexpr int32_t kSec = 60;
// 3600 seconds of 60 fields each.
inline constexpr int32_t kT0 = 216000;  // 01:00:00:00

inline void reset_env(int frame_rate = TC_TYPE_30ND) {
    dm_env_set(nullptr);
    dm_standin_reset();
    DM_STANDIN_STATE *s = dm_standin_state();
    s->frame_rate = frame_rate;
    for (TCPOS &p : s->offset) TcSetPosData(&p, 0, static_cast<uint8_t>(frame_rate));
    TcSetPosData(&s->show_start, -1, static_cast<uint8_t>(frame_rate));
    // Every id has a reel, so a fresh edit has no reel errors.
    for (uint32_t id = 0; id < 73; id++) std::snprintf(reinterpret_cast<char *>(s->reel[id]), 7, "RL%02u", id);
}

// Owns one edit and its decision data on the heap; the point helpers below take the raw pointer
// from dm.get(). The edit is initialised on construction.
struct Edit {
    std::unique_ptr<DM_DATA> dm = std::make_unique<DM_DATA>();
    std::unique_ptr<DC_DATA> dc = std::make_unique<DC_DATA>();
    Edit() { dm_init_dmdata(dm.get()); }
    DM_DATA *operator->() { return dm.get(); }
    // Clears the decision data before each run, so results of an earlier check do not mix with the
    // new ones.
    void check(uint8_t option = 7) {
        dc_reset_dc_exec(dc.get());
        decision_check(dm.get(), dc.get(), option);
    }
};

inline TCPOS pos(int32_t count, uint8_t type = TC_TYPE_30ND) {
    TCPOS p{};
    TcSetPosData(&p, count, type);
    return p;
}

// Enters the time and then its status as separate steps; in(dm, 1, kT0 + 2 * kSec) stores 216120
// fields, 01:00:02:00.
inline void in(DM_DATA *dm, uint32_t id, int32_t count, uint8_t type = TC_TYPE_30ND) {
    TCPOS p = pos(count, type);
    dm_set_inpoint(dm, id, &p);
    dm_set_inpoint_stat(dm, id, DM_TCSTAT_SET);
}
inline void out(DM_DATA *dm, uint32_t id, int32_t count, uint8_t type = TC_TYPE_30ND) {
    TCPOS p = pos(count, type);
    dm_set_outpoint(dm, id, &p);
    dm_set_outpoint_stat(dm, id, DM_TCSTAT_SET);
}
// Nothing here compares the duration with the in and out points, so a case can enter three values
// that disagree.
inline void dur(DM_DATA *dm, uint32_t id, int32_t count, uint8_t type = TC_TYPE_30ND) {
    TCDUR d{};
    TcSetDurData(&d, count, type);
    dm_set_duration(dm, id, &d);
    dm_set_dur_stat(dm, id, DM_TCSTAT_SET);
}
inline void speed(DM_DATA *dm, uint32_t id, int32_t spd) {
    dm_set_dmc_valid_flag(dm, id, 1);
    dm_set_dmc_speed(dm, id, spd);
}
// Gives the same length to the transition and the key transition, in 30-frame non-drop whatever
// rate reset_env was given; 30 fields are half a second.
inline void trans(DM_DATA *dm, int32_t fields) {
    TCDUR d{};
    TcSetDurData(&d, fields, TC_TYPE_30ND);
    dm_set_trans(dm, &d);
    dm_set_keytrans(dm, &d);
}
inline void keydly(DM_DATA *dm, int32_t fields) {
    TCDUR d{};
    TcSetDurData(&d, fields, TC_TYPE_30ND);
    dm_set_keydly(dm, &d);
}

}  // namespace dm_kit
