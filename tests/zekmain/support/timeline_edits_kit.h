// Checked edits built by hand for the timeline-graph tests: a recorder, the
// A and B sources and the audio source with the set maps, durations, error
// bits and status the decision check would leave.
#pragma once

#include <cstring>
#include <memory>

#include "zekmain/dm_data/dc_data.h"
#include "zekmain/disp/disp_dmg.h"

namespace popup_kit {

// 30-frame non-drop: 60 fields a second.
inline constexpr int32_t kSec = 60;
inline constexpr int32_t kT0 = 216000;  // 01:00:00:00

inline void set_src(DC_SRC &s, uint8_t id, int32_t in, int32_t dur, bool with_dur = true)
{
    s.id = id;
    s.time.set_map = DC_SET_IN | (with_dur ? DC_SET_OUT | DC_SET_DUR : 0u);
    s.time.in = in;
    s.time.out = static_cast<int32_t>(static_cast<int64_t>(in) + dur);
    s.time.dur = with_dur ? dur : 0;
    s.time.tctype = TC_TYPE_30ND;
    s.time.dmc = 1000;
}

struct Dc {
    std::unique_ptr<DC_DATA> p = std::make_unique<DC_DATA>();
    DC_DATA *operator->() { return p.get(); }
    DC_DATA *get() { return p.get(); }

    // An edit of the given DM effect type (and key type) with a recorder of
    // `rec` fields from 01:00:00:00, A and B sources, no audio source, no
    // blocking error and an assemble edit mode.
    Dc(uint8_t eff = DM_EFF_CUT, uint8_t keytype = 0, int32_t rec = 200)
    {
        std::memset(p.get(), 0, sizeof(DC_DATA));
        DC_BKG &b = p->bkg;
        set_src(b.rec, 0, kT0, rec);
        set_src(b.aroll, 1, 1000, rec);
        set_src(b.broll, 2, 5000, rec);
        b.audio.id = 78;
        b.eff_typ = eff;
        b.key.type = keytype;
        p->edt_sts = DC_STS_EXEC;
        p->emd.type = 2;
    }

    // Recorder with an IN only: the edit is open-ended.
    Dc &open_end()
    {
        DC_SRC &r = p->bkg.rec;
        r.time.set_map = DC_SET_IN;
        r.time.dur = 0;
        p->edt_sts |= DC_STS_OPEN_END;
        return *this;
    }

    // A GPI event at an absolute position on port `port`.
    Dc &gpi_at(int port, int event, int32_t field)
    {
        DC_GPI_EVENT &e = p->gpi.port[port].event[event];
        e.ref_point = 2;
        TcSetPosData(&e.abs_time, field, TC_TYPE_30ND);
        return *this;
    }

    Dc &keyevt_at(int region, int key, int event, int32_t field)
    {
        DC_KEYEVT_EVENT &e = p->key_event.keyer[region][key].event[event];
        e.ref_point = 2;
        TcSetPosData(&e.abs_time, field, TC_TYPE_30ND);
        return *this;
    }
};

// The wanted graph made from an edit.
inline const DMG_DYNAMIC &make(Dc &dc)
{
    disp_dmg_make(dc.get());
    return g_dmg_by_dc;
}

inline bool is_default(const DMG_DYNAMIC &g) { return std::memcmp(&g, &g_dmg_def, sizeof g) == 0; }

inline int marks(const DMG_GPI &m)
{
    int n = 0;
    for (int v : m.pre) n += v;
    for (int v : m.edit) n += v;
    for (int v : m.post) n += v;
    return n;
}

} // namespace popup_kit
