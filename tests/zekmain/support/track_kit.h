// Common set-up of the device, key-frame, GPI and frame-memory track tests:
// a zeroed plan on the heap, known settings for the devices' ports, the
// source record of the current edit, and the wire bytes a control record,
// GPI entry or frame-memory command is expected to have.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tests/zekmain/support/auto_ex_kit.h"
#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/auto_ex/ax_track.h"
#include "zekmain/key_common/src_mon_sel.h"

namespace track_kit {

using Bytes = std::vector<uint8_t>;

inline void put32(Bytes &b, uint32_t v)
{
    b.push_back(uint8_t(v >> 24));
    b.push_back(uint8_t(v >> 16));
    b.push_back(uint8_t(v >> 8));
    b.push_back(uint8_t(v));
}
inline void put16(Bytes &b, uint16_t v)
{
    b.push_back(uint8_t(v >> 8));
    b.push_back(uint8_t(v));
}
inline void append(Bytes &b, const Bytes &more) { b.insert(b.end(), more.begin(), more.end()); }

// Hexadecimal text of bytes, for readable failures.
inline std::string hex(const Bytes &b)
{
    std::string s;
    char t[4];
    for (size_t i = 0; i < b.size(); ++i) {
        std::snprintf(t, sizeof t, "%02x", b[i]);
        s += t;
        s += (i % 16 == 15) ? '\n' : ' ';
    }
    return s;
}

// The VTR constants the tests give a port: device type 0x1234 (the type
// the panel reports for the port, so they are the port's matched set) and
// the port number in the last byte.
inline Bytes cnst(uint8_t port)
{
    return Bytes{0x12, 0x34, 0x01, 0x2C, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, port};
}
inline constexpr uint16_t kDevType = 0x1234;

// One expected control record.
struct Ctl {
    uint8_t log_id = 0, port = 0, ctl_type = 0, edit_inf = 0x10, exec_inf = 0, syc = 1, tc_type = 1, tc_src = 0;
    int8_t io = 0;
    Bytes cnst;
    std::string name;
    int32_t speed = 1000, ref_in = 0, ref_out = 0, tape_in = 0;
};
inline Bytes bytes(const Ctl &c)
{
    Bytes b{c.log_id, c.port, c.ctl_type, c.edit_inf, c.exec_inf, c.syc, c.tc_type, c.tc_src, uint8_t(c.io)};
    const Bytes k = c.cnst.empty() ? cnst(c.port) : c.cnst;
    append(b, k);
    Bytes name(24, 0);
    std::memcpy(name.data(), c.name.data(), c.name.size() < 24 ? c.name.size() : 24);
    append(b, name);
    put32(b, uint32_t(c.speed));
    put32(b, uint32_t(c.ref_in));
    put32(b, uint32_t(c.ref_out));
    put32(b, uint32_t(c.tape_in));
    return b;
}

// The device-track header.
struct Head {
    uint8_t type = 0, mode = 0;
    uint32_t ub = 0;
    int32_t pre = 0, post = 0;
};
inline Bytes bytes(const Head &h)
{
    Bytes b{h.type, h.mode};
    put32(b, h.ub);
    put32(b, uint32_t(h.pre));
    put32(b, uint32_t(h.post));
    return b;
}

// A whole device track: header, events (map, time), controls.
inline Bytes dev_track(const Head &h, const std::vector<std::pair<uint32_t, int32_t>> &evts,
                       const std::vector<Ctl> &ctls)
{
    Bytes b = bytes(h);
    b.push_back(uint8_t(evts.size()));
    for (const auto &e : evts) {
        put32(b, e.first);
        put32(b, uint32_t(e.second));
    }
    b.push_back(uint8_t(ctls.size()));
    for (const Ctl &c : ctls)
        append(b, bytes(c));
    return b;
}

class Track : public auto_ex_kit::Env {
protected:
    static constexpr int32_t kSec = auto_ex_kit::kSec;
    static constexpr int32_t kT0 = auto_ex_kit::kT0;
    static constexpr uint32_t kUb = 0x11223344;
    static constexpr int32_t kPre = 5 * 60;  // initial pre-roll
    static constexpr int32_t kPost = 3 * 60; // initial post-roll

    Track()
    {
        TCDUR d{};
        TcSetDurData(&d, kPre, TC_TYPE_30ND);
        zek_init_set_pre_roll_time(init(), &d);
        TcSetDurData(&d, kPost, TC_TYPE_30ND);
        zek_init_set_post_roll_time(init(), &d);
        zek_init_set_user_bit(init(), kUb);
        zek_init_set_vtr_release(init(), 0);
        zek_init_set_a_roll_release_mode(init(), 0);
        // Previews show the edit on the recorder unless a test says otherwise.
        zek_setup_set_swer_monitoring(setup(), 0);
        zek_setup_set_mixer_monitoring(setup(), 0);
    }

    // Gives the id a port with the test's constants (audio preset 1), the
    // given delays in frames, timecode source 0 and no timecode jump.
    static void use(uint32_t id, uint8_t port, uint8_t in_dly = 0, uint8_t out_dly = 0,
                    SERIAL_PORT_SETUP_DEV_TYPE serial = SERIAL_PORT_VTR, uint16_t dev_type = kDevType,
                    uint8_t grade = 1)
    {
        assign(id, port, serial, dev_type, grade);
        zek_init_set_input_dly(init(), in_dly, port);
        zek_init_set_output_dly(init(), out_dly, port);
        ZEK_SETUP_VTR_CNST_DTB set{};
        const Bytes k = cnst(port);
        std::memcpy(set.data, k.data(), 16);
        set.audio = 1;
        zek_setup_set_vtr_cnst(setup(), port, &set);
        zek_auxsetup_set_port_tc_source(aux(), 0, port);
        zek_auxsetup_set_port_tc_jump(aux(), 0, port);
    }

    // A zeroed plan (the builders' callers zero it).
    AX_DATA *plan()
    {
        if (!plan_) {
            plan_ = std::make_unique<AX_DATA>();
            std::memset(plan_.get(), 0, sizeof(AX_DATA));
        }
        return plan_.get();
    }
    void new_plan() { plan_.reset(); }

    // The source record of the current edit as the source-record builder
    // fills it, with the kind and part the test asks for.
    AX_SRC_DATA src(uint8_t kind, uint8_t part = AX_PART_IN)
    {
        AX_SRC_DATA s{};
        ax_create_src_data(&s, kind);
        s.part = part;
        return s;
    }

    // The device track as bytes.
    Bytes dev_bytes()
    {
        const AX_DEV_TRACK_DATA &t = plan()->ax_dev_track_data;
        return Bytes(t.data, t.data + t.len);
    }

private:
    std::unique_ptr<AX_DATA> plan_;
};

// The edit most device tests start from: recorder R (R1 on port 0, output
// delay 3 frames) records P1 (port 1, input delay 2 frames) from kT0 + 20 s:
// a cut of 10 s into video and audio 1-2.
class Insert : public Track {
protected:
    static constexpr int32_t kP1In = kT0 + 20 * kSec;

    void compose(uint8_t rec_field = 0)
    {
        use(LOGID_R, 0, 0, 3);
        use(LOGID_P1, 1, 2, 0);
        in(LOGID_R, kT0);
        out(LOGID_R, kT0 + 10 * kSec);
        dm_set_inpoint_fld(dm(), LOGID_R, rec_field);
        in(LOGID_P1, kP1In);
    }
    void insert_edit(uint8_t rec_field = 0)
    {
        compose(rec_field);
        check();
        ASSERT_TRUE(dc()->edt_sts & DC_STS_EXEC);
    }
    // The control records of R1 and P1: references from 0 to ref_out plus
    // the delay.
    static Ctl r1(int32_t ref_out = 600, int8_t io = 6, int32_t tape_in = kT0)
    {
        Ctl c;
        c.log_id = LOGID_R1;
        c.port = 0;
        c.ctl_type = 1;
        c.edit_inf = 0x90;
        c.io = io;
        c.ref_in = io;
        c.ref_out = ref_out + io;
        c.tape_in = tape_in;
        return c;
    }
    static Ctl p1(int32_t ref_out = 600, int8_t io = -4, int32_t tape_in = kP1In, int32_t ref_in = 0)
    {
        Ctl c;
        c.log_id = LOGID_P1;
        c.port = 1;
        c.io = io;
        c.ref_in = ref_in + io;
        c.ref_out = ref_out + io;
        c.tape_in = tape_in;
        return c;
    }
    // A single split of the side (0 in, 1 out).
    void split(int side, int32_t fields)
    {
        dm_set_split_data_stat(dm(), side, 1);
        TCDUR d{};
        TcSetDurData(&d, fields, TC_TYPE_30ND);
        dm_set_split_dur(dm(), side, &d);
    }
    // A multi split of the side with per-channel durations.
    void multi_split(int side, const std::vector<std::pair<int, int32_t>> &channels)
    {
        dm_set_split_data_stat(dm(), side, 3);
        for (const auto &c : channels) {
            TCDUR d{};
            TcSetDurData(&d, c.second, TC_TYPE_30ND);
            dm_set_mlt_split_dur(dm(), side, c.first, &d);
        }
    }
};

} // namespace track_kit
