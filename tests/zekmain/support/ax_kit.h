// Helpers of the auto-execution tests: a zeroed plan of the test's own, the
// standard edits composed on the current DM (devices on ports and ready),
// checked edits built field by field, and readers of the messages the
// editor sent.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tests/zekmain/support/auto_ex_kit.h"
#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/auto_ex/ax_swer.h"
#include "zekmain/auto_ex/ax_track.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/lm/lm.h"

namespace ax_kit {

using Bytes = std::vector<uint8_t>;
using auto_ex_kit::kSec;
using auto_ex_kit::kT0;

// Players without an enumerator of their own.
inline constexpr uint32_t kP2 = 2, kP3 = 3, kP4 = 4, kP5 = 5;

// A device status byte the possibility checks count as ready.
inline constexpr uint8_t kReady = 3;

// A checked edit with every slot empty (no source), as the list keeps it.
inline std::unique_ptr<DC_DATA> blank_dc()
{
    auto dc = std::make_unique<DC_DATA>();
    lm_initDC(dc.get());
    dc->bkg.aroll.id = LOGID_PGM_MAX;
    for (DC_SRC &s : dc->bkg.mltrec)
        s.id = LOGID_PGM_MAX;
    return dc;
}

// A slot holding id with known in point, out point and duration.
inline void slot(DC_SRC &s, uint32_t id, int32_t in = kT0, int32_t dur = 10 * kSec)
{
    s.id = static_cast<uint8_t>(id);
    std::snprintf(s.reel, sizeof(s.reel), "RL%02u", id);
    s.time.in = in;
    s.time.out = in + dur;
    s.time.dur = dur;
    s.time.tctype = TC_TYPE_30ND;
    s.time.dmc = 1000;
    s.time.set_map = DC_SET_IN | DC_SET_OUT | DC_IMG_DUR;
}

inline Bytes be32(uint32_t v)
{
    return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}
inline uint32_t get32(const uint8_t *p) { return ax_get_be32(p); }
inline int32_t sget32(const uint8_t *p) { return static_cast<int32_t>(ax_get_be32(p)); }
inline Bytes bytes(const void *p, size_t n)
{
    const uint8_t *b = static_cast<const uint8_t *>(p);
    return Bytes(b, b + n);
}
// Two byte strings one after the other (built by index: GCC's -O2 bounds
// warnings misread vector inserts).
inline Bytes cat(const Bytes &a, const Bytes &b)
{
    Bytes out(a.size() + b.size());
    for (size_t i = 0; i < a.size(); ++i)
        out[i] = a[i];
    for (size_t i = 0; i < b.size(); ++i)
        out[a.size() + i] = b[i];
    return out;
}
// A message's data: sub-code (big-endian) and the bytes after it.
inline Bytes msg(uint16_t sub, const Bytes &rest = {}) { return cat({uint8_t(sub >> 8), uint8_t(sub)}, rest); }

class Ax : public auto_ex_kit::Env {
protected:
    Ax() { reset_plan(); }

    AX_DATA *plan() { return plan_.get(); }
    void reset_plan() { std::memset(plan_.get(), 0, sizeof(AX_DATA)); }

    // Gives the id a port and a ready device.
    static void device(uint32_t id, uint8_t port, SERIAL_PORT_SETUP_DEV_TYPE serial = SERIAL_PORT_VTR,
                       uint16_t dev_type = 0, uint8_t sync_grade = 1)
    {
        assign(id, port, serial, dev_type, sync_grade);
        status(id == LOGID_R ? uint32_t(LOGID_R1) : id, kReady);
    }

    // A cut from `from` to R: R in at 01:00:00:00 for ten seconds, the
    // source in at 01:00:10:00. R on port 0 and P1 on port 1, both ready.
    void cut(uint32_t from = LOGID_P1)
    {
        device(LOGID_R, 0);
        if (from >= LOGID_P1 && from <= LOGID_P12)
            device(from, static_cast<uint8_t>(from));
        dm_set_fromsrc(dm(), from);
        in(LOGID_R, kT0);
        dur(LOGID_R, 10 * kSec);
        in(from, kT0 + 10 * kSec);
    }

    // A transition from P1 to P2 of effect type (2 mix .. 5 NAM, 6 MAN, 7
    // key), rate fields; the A roll runs adur fields.
    void trans(uint8_t eff, int32_t rate, int32_t adur, int32_t rdur = 10 * kSec)
    {
        device(LOGID_R, 0);
        device(LOGID_P1, 1);
        device(kP2, 2);
        dm_set_efftype(dm(), eff);
        dm_set_fromsrc(dm(), LOGID_P1);
        dm_set_tosrc(dm(), kP2);
        dm_kit::trans(dm(), rate);
        in(LOGID_R, kT0);
        dur(LOGID_R, rdur);
        in(LOGID_P1, kT0 + 10 * kSec);
        dur(LOGID_P1, adur);
        in(kP2, kT0 + 100 * kSec);
    }

    // A mix from P1 to P2 recorded on R that uses every group of the plan:
    // the region M/E1 and FM1 as C rolls, a corrector channel on P1's reel,
    // a switcher and a mixer event, a video process on P1 (switch on),
    // speed events on P1, a recall register on M/E1, a GPI event and a key
    // event; the editor enabled on the switcher, M/E1 active.
    void every_group_edit()
    {
        g_zek_ktr_editor_enable = 1;
        zek_setup_clear_active_region(setup());
        zek_setup_toggle_active_region(setup(), 0);
        zek_setup_set_avideo_process_data(setup(), 1);
        trans(2, 30, 5 * kSec);
        status(LOGID_ME1, kReady);
        status(LOGID_FM1, kReady);
        in(LOGID_ME1, kT0 + 200 * kSec);
        dm_tgl_csrc(dm(), LOGID_ME1, DM_CSRC);
        in(LOGID_FM1, kT0);
        dm_tgl_csrc(dm(), LOGID_FM1, DM_CSRC);
        uint8_t ctl[288];
        for (int i = 0; i < 288; ++i)
            ctl[i] = static_cast<uint8_t>(i);
        dm_set_ccr_reel_ctldata(dm(), 0, dm_get_reel(dm(), LOGID_P1), ctl);
        dm_set_ccr_valid(dm(), 0);
        SWEVT &sw = dm()->swevt.swer[0];
        dm()->swevt.cnt = 1;
        dm()->swevt.enbl = 0;
        sw.time = 30;
        sw.type = DM_SWEVT_TYP_TRANS;
        sw.evt.trans.rgn = LOGID_ME1;
        sw.evt.trans.type = 1;
        sw.evt.trans.rate = 30;
        MXEVT &mx = dm()->mxevt.mixer[0];
        dm()->mxevt.cnt = 1;
        dm()->mxevt.enbl = 0;
        mx.time = 30;
        mx.type = DM_MXEVT_TYP_TRANS;
        mx.evt.trans.ch = DM_MXEVT_AD1;
        mx.evt.trans.rate = 30;
        dm()->swvp[LOGID_P1].valid = 0x2;
        dm()->swvp[LOGID_P1].v_gain = 100;
        DMCEVTDATA &dmc = dm()->dmcevt[LOGID_P1];
        dmc.cnt = 2;
        dmc.enbl = 0;
        dmc.dmc[0] = {500, 0, DM_DMCEVT_TYP_STEP};
        dmc.dmc[1] = {1000, 120, DM_DMCEVT_TYP_STEP};
        dm()->dmcevt[LOGID_ME1].regno = 5;
        GPIEVT &g = dm()->gpidata[0].gpievt[0];
        g.refpoint = 2;
        TcSetDurData(&g.reftime, 30, TC_TYPE_30ND);
        g.repeat = 1;
        KEYEVT &k = dm()->keyevt[DM_KEYEVT_RGN_ME1][DM_KEY1].evt[0];
        k.refpoint = 2;
        k.trans = 1;
        TcSetDurData(&k.reftime, 60, TC_TYPE_30ND);
    }

    // The source record of the checked current edit.
    AX_SRC_DATA src(uint8_t kind)
    {
        check();
        AX_SRC_DATA s{};
        ax_create_src_data(&s, kind);
        return s;
    }

    // The AID 0x2006 messages sent since the last call, data only.
    std::vector<Bytes> ax_msgs()
    {
        std::vector<Bytes> out;
        for (const auto_ex_kit::Pip &p : pips())
            if (p.aid == 0x2006)
                out.push_back(p.data);
        return out;
    }
    // The sub-codes of those messages.
    static std::vector<uint16_t> subs(const std::vector<Bytes> &m)
    {
        std::vector<uint16_t> out;
        for (const Bytes &b : m)
            out.push_back(b.size() >= 2 ? uint16_t(b[0] << 8 | b[1]) : 0);
        return out;
    }

private:
    std::unique_ptr<AX_DATA> plan_ = std::make_unique<AX_DATA>();
};

} // namespace ax_kit
