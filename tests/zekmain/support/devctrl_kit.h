// Helpers of the device-control tests: the selection, the recorders' offsets,
// the scratch pad, and the device-control messages the editor sent.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "tests/zekmain/support/auto_ex_kit.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/key_common/src_mon_sel.h"

namespace devctrl_kit {

using auto_ex_kit::Bytes;
using auto_ex_kit::kSec;
using auto_ex_kit::kT0;

inline constexpr uint32_t P2 = 2, P3 = 3, P4 = 4, P5 = 5, ME1 = 43, VQE1 = 54, R1 = 73, R2 = 74, R3 = 75;

// Packed BCD of a field count (hours first).
inline uint32_t bcd(int32_t fields, uint8_t type = TC_TYPE_30ND)
{
    uint32_t v = 0;
    TcCnvFieldHMSF(&v, fields, type);
    return v;
}

// One 6-byte cue-up or timer-set record.
inline void record(Bytes &out, uint32_t id, uint32_t value, uint8_t type = TC_TYPE_30ND)
{
    out.push_back(uint8_t(id));
    out.push_back(uint8_t(value >> 24));
    out.push_back(uint8_t(value >> 16));
    out.push_back(uint8_t(value >> 8));
    out.push_back(uint8_t(value));
    out.push_back(type);
}

class DevEnv : public auto_ex_kit::Env {
protected:
    // The selections these tests make are not left to later suites.
    ~DevEnv() override { src_mon_sel_reset(); }
    // The source selection, as the key layer holds it.
    static void select(std::initializer_list<uint32_t> ids)
    {
        std::memset(SourceSelect, 0, sizeof SourceSelect);
        for (uint32_t id : ids)
            SourceSelect[id / 32] |= 1u << (id % 32);
    }
    static void offset(uint8_t port, int32_t fields)
    {
        TCPOS p{};
        TcSetPosData(&p, fields, TC_TYPE_30ND);
        zek_init_set_offset_time(init(), &p, port);
    }
    static void preroll(int32_t fields)
    {
        TCDUR d{};
        TcSetDurData(&d, fields, TC_TYPE_30ND);
        zek_init_set_pre_roll_time(init(), &d);
    }
    static _SCRPAD_DATA *pad() { return scrpad_get_cur_scrdata(); }
    // Types an entry: digits, '+' and '-' signs, 'F' frame mode, '.' a point.
    static void enter(const char *s)
    {
        _SCRPAD_DATA *p = pad();
        scrpad_data_clear(p);
        for (; *s; ++s) {
            if (*s == '+')
                scrpad_set_sign(p, SCRPAD_SIGN_PLUS);
            else if (*s == '-')
                scrpad_set_sign(p, SCRPAD_SIGN_MINUS);
            else if (*s == 'F')
                scrpad_set_ftc(p, 1);
            else if (*s == '.')
                scrpad_set_dot_f(p);
            else
                scrpad_set_char(p, scrpad_get_cnt(p) ? 1 : 0, static_cast<uint8_t>(*s));
        }
    }
    // The data of the messages of one AID sent since the last call.
    std::vector<Bytes> sent(uint16_t aid)
    {
        std::vector<Bytes> out;
        for (const auto_ex_kit::Pip &p : pips())
            if (p.aid == aid)
                out.push_back(p.data);
        return out;
    }
    // The cue-up messages (0x80 0x00) sent since the last call.
    std::vector<Bytes> cueups()
    {
        std::vector<Bytes> out;
        for (const Bytes &b : sent(0x2008))
            if (b.size() >= 2 && b[0] == 0x80 && b[1] == 0x00)
                out.push_back(b);
        return out;
    }
    // Every id has a reel of its own, in the aux setup and the current edit.
    static void reels()
    {
        for (int32_t id = 0; id < int32_t(LOGID_MAX); ++id) {
            char reel[8];
            std::snprintf(reel, sizeof reel, "RL%02d", id);
            zek_auxsetup_set_reel_name(aux(), reel, id);
        }
        dm_apply_dmdata_from_auxetup(dm(), aux());
    }
    // A cue-up message with its records.
    static Bytes cueup(std::initializer_list<std::pair<uint32_t, int32_t>> recs, uint8_t type = TC_TYPE_30ND)
    {
        Bytes b{0x80, 0x00};
        for (const auto &r : recs)
            record(b, r.first, bcd(r.second, type), type);
        return b;
    }
    static const _DISP_DLG_INFO &dlg() { return disp_get_cur_info()->dlg_info; }
    static void clear_dlg_err()
    {
        _DISP_DLG_INFO &d = disp_get_cur_info()->dlg_info;
        d.disp_err = 0;
        d.err = 0;
    }
};

} // namespace devctrl_kit
