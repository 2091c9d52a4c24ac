// The panel's effect registers, temporary durations and macro attachments.
//
// Every region (0-128) holds its registers (400 in the effects-processor
// regions 16-23 and 32-39, 251 in the device, P-Bus and macro regions,
// 100 in the others), each with a name of up to 8 characters, an attribute
// byte (bit 0 stored, bit 1 locked, bit 7 effect dissolve) and a 16-bit
// value, and a temporary duration. The timeline commands of Varnix (lock,
// rename, delete, copy, move, swap, merge, effect dissolve, temporary
// duration, all delete) change them, and every register that changed is
// reported as the panel reports its own changes: [0x1000][0x20][region]
// [register][name 8][attribute][value]; a duration as [0x1000][6][region]
// [duration]. A delete spares locked registers. The macro attachments are
// entries of [id][value 1][value 2][used][timing]; the All Clear write of
// group 17 empties them and reports each (command 2) with its used byte 0;
// a read of command 1 (the attachment list) is answered with every
// attachment held, each as its command 2.
// The key-frame items of the timeline group are left to the other answers.
#include "tests/procsim/plays.h"
#include "tests/procsim/plays_panel_data.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace procsim {

namespace {

constexpr uint16_t AID_TIMELINE = 0x1000;
constexpr uint16_t AID_MACRO = 17;
constexpr int REGIONS = 129;
constexpr uint8_t CMD_REGSTATUS = 0x20, CMD_DURATION = 6;
constexpr uint8_t ATTR_LOCK = 0x02, ATTR_DISSOLVE = 0x80;

struct Reg {
    uint8_t name[8] = {};
    uint8_t attribute = 0;
    uint16_t value = 0;
    bool operator==(const Reg &o) const
    {
        return memcmp(name, o.name, sizeof name) == 0 && attribute == o.attribute && value == o.value;
    }
};

struct Attach {
    uint8_t id;
    uint16_t v1;
    uint16_t v2;
    uint8_t used;
    uint8_t timing;
};

int registers(int region)
{
    if ((region >= 16 && region <= 23) || (region >= 32 && region <= 39))
        return 400;
    if ((region >= 48 && region <= 59) || region == 64 || region == 68)
        return 251;
    return 100;
}

struct EffectState : PlayState {
    std::vector<Reg> regs[REGIONS];
    uint16_t duration[REGIONS] = {};
    std::vector<Attach> attach;
    EffectState()
    {
        for (int r = 0; r < REGIONS; r++)
            regs[r].resize(static_cast<size_t>(registers(r)));
    }
};

// The play runs on the simulator thread, the test calls on the test's.
std::mutex Mu;

EffectState &state(Sim &sim)
{
    auto &slot = sim.play_state[PLAY_P2_EFFECT];
    if (!slot)
        slot = std::make_unique<EffectState>();
    return static_cast<EffectState &>(*slot);
}

uint8_t hi(int v) { return static_cast<uint8_t>((v >> 8) & 0xFF); }
uint8_t lo(int v) { return static_cast<uint8_t>(v & 0xFF); }
int be16(const uint8_t *p) { return (p[0] << 8) | p[1]; }

Bytes regstat_msg(int region, int reg, const Reg &r)
{
    Bytes d{static_cast<uint8_t>(region), hi(reg), lo(reg)};
    append(d, r.name, sizeof r.name);
    d.push_back(r.attribute);
    d.push_back(hi(r.value));
    d.push_back(lo(r.value));
    return timeline_message(CMD_REGSTATUS, d);
}

Bytes duration_msg(int region, int duration)
{
    return timeline_message(CMD_DURATION, {static_cast<uint8_t>(region), hi(duration), lo(duration)});
}

Bytes attach_msg(const Attach &a)
{
    return panel_message(AID_MACRO, 0x0002, {a.id, hi(a.v1), lo(a.v1), hi(a.v2), lo(a.v2), a.used, a.timing});
}

// A register of the state, or null past the region's registers.
Reg *reg_at(EffectState &s, int region, int reg)
{
    if (region < 0 || region >= REGIONS || reg < 0 || reg >= static_cast<int>(s.regs[region].size()))
        return nullptr;
    return &s.regs[region][static_cast<size_t>(reg)];
}

// Sets a register and queues its report when it changed.
void change(EffectState &s, int region, int reg, const Reg &now, std::vector<Bytes> *out)
{
    Reg *r = reg_at(s, region, reg);
    if (r == nullptr || *r == now)
        return;
    *r = now;
    out->push_back(regstat_msg(region, reg, now));
}

void clear_range(EffectState &s, int region, int first, int last, std::vector<Bytes> *out)
{
    for (int reg = first; reg <= last; reg++)
        if (Reg *r = reg_at(s, region, reg); r != nullptr && !(r->attribute & ATTR_LOCK))
            change(s, region, reg, Reg{}, out);
}

// The registers a copy, move or swap takes: first..last of the source to
// the destination from dreg on.
void copy_range(EffectState &s, uint8_t op, int src, int first, int last, int dst, int dreg,
                std::vector<Bytes> *out)
{
    for (int i = 0; first + i <= last; i++) {
        Reg *from = reg_at(s, src, first + i);
        Reg *to = reg_at(s, dst, dreg + i);
        if (from == nullptr || to == nullptr || (to->attribute & ATTR_LOCK))
            continue;
        Reg a = *from, b = *to;
        if (op == 0xA4) { // swap
            if (a.attribute & ATTR_LOCK)
                continue;
            change(s, src, first + i, b, out);
        } else if (op == 0xA1 && !(a.attribute & ATTR_LOCK)) { // move
            change(s, src, first + i, Reg{}, out);
        }
        change(s, dst, dreg + i, a, out);
    }
}

// A timeline command of Varnix; false for the items of other plays.
bool timeline_command(EffectState &s, const Bytes &f, std::vector<Bytes> *out)
{
    uint8_t op = f[6];
    const uint8_t *d = f.data() + 7;
    size_t n = f.size() - 7;
    switch (op) {
    case 0xA5: // lock: region, first, last, lock
        if (n < 6)
            return false;
        for (int reg = be16(d + 1); reg <= be16(d + 3); reg++)
            if (Reg *r = reg_at(s, d[0], reg)) {
                Reg now = *r;
                now.attribute = static_cast<uint8_t>(d[5] ? now.attribute | ATTR_LOCK : now.attribute & ~ATTR_LOCK);
                change(s, d[0], reg, now, out);
            }
        return true;
    case 0xA6: // rename: region, register, name 8
        if (n < 11)
            return false;
        if (Reg *r = reg_at(s, d[0], be16(d + 1))) {
            Reg now = *r;
            memcpy(now.name, d + 3, sizeof now.name);
            change(s, d[0], be16(d + 1), now, out);
        }
        return true;
    case 0xA2: // delete: region, first, last
    case 0xB2: // all delete
        if (n < 5)
            return false;
        clear_range(s, d[0], be16(d + 1), be16(d + 3), out);
        return true;
    case 0xA0: // copy, move, swap: source, first, last, destination, register, mode
    case 0xA1:
    case 0xA4:
        if (n < 9)
            return false;
        copy_range(s, op, d[0], be16(d + 1), be16(d + 3), d[5], be16(d + 6), out);
        return true;
    case 0xA3: // merge: source, register, destination, register
        if (n < 6) {
            return false;
        } else {
            Reg *from = reg_at(s, d[0], be16(d + 1));
            Reg *to = reg_at(s, d[3], be16(d + 4));
            if (from != nullptr && to != nullptr && !(to->attribute & ATTR_LOCK)) {
                Reg now = *to;
                now.attribute = static_cast<uint8_t>(now.attribute | from->attribute);
                if (now.name[0] == 0)
                    memcpy(now.name, from->name, sizeof now.name);
                if (now.value == 0)
                    now.value = from->value;
                change(s, d[3], be16(d + 4), now, out);
            }
        }
        return true;
    case 0xA7: // effect dissolve: region, first, last, duration (bit 15 on)
        if (n < 7)
            return false;
        for (int reg = be16(d + 1); reg <= be16(d + 3); reg++)
            if (Reg *r = reg_at(s, d[0], reg)) {
                Reg now = *r;
                int word = be16(d + 5);
                now.attribute =
                    static_cast<uint8_t>(word & 0x8000 ? now.attribute | ATTR_DISSOLVE : now.attribute & ~ATTR_DISSOLVE);
                now.value = static_cast<uint16_t>(word & 0x7FFF);
                change(s, d[0], reg, now, out);
            }
        return true;
    case 0x86: // temporary duration: region, duration
        if (n < 3 || d[0] >= REGIONS)
            return false;
        s.duration[d[0]] = static_cast<uint16_t>(be16(d + 1));
        out->push_back(duration_msg(d[0], s.duration[d[0]]));
        return true;
    default:
        return false;
    }
}

void send_all(Sim &sim, const std::vector<Bytes> &msgs)
{
    for (const Bytes &m : msgs)
        sim.send_frame(PANEL_LINK, m);
}

} // namespace

bool effect_answer(Sim &sim, const Bytes &f)
{
    if (f.size() < 7 || f[0] != 0 || f[1] != 4)
        return false;
    uint16_t group = static_cast<uint16_t>((f[4] << 8) | f[5]);
    std::vector<Bytes> out;
    if (group == AID_TIMELINE) {
        std::lock_guard<std::mutex> lock(Mu);
        if (!timeline_command(state(sim), f, &out))
            return false;
    } else if (group == AID_MACRO && f.size() >= 8 && f[6] == 0x80 && f[7] == 0x00) {
        // All Clear.
        std::lock_guard<std::mutex> lock(Mu);
        EffectState &s = state(sim);
        for (Attach &a : s.attach)
            if (a.used != 0) {
                a.used = 0;
                out.push_back(attach_msg(a));
            }
        s.attach.clear();
    } else if (group == AID_MACRO && f.size() == 8 && f[6] == 0x00 && f[7] == 0x01) {
        // The attachment list.
        {
            std::lock_guard<std::mutex> lock(Mu);
            for (const Attach &a : state(sim).attach)
                out.push_back(attach_msg(a));
        }
        send_all(sim, out);
        return true;
    } else {
        return false;
    }
    send_all(sim, out);
    if (group == AID_MACRO)
        return panel_answer(sim, f); // the all-clear flag is kept for reads
    return true;
}

bool regstat_report(Sim &sim, int region, int reg, const std::string &name, uint8_t attribute, uint16_t value)
{
    Bytes msg;
    {
        std::lock_guard<std::mutex> lock(Mu);
        Reg now;
        memcpy(now.name, name.data(), std::min(name.size(), sizeof now.name));
        now.attribute = attribute;
        now.value = value;
        if (Reg *r = reg_at(state(sim), region, reg))
            *r = now;
        msg = regstat_msg(region, reg, now);
    }
    return sim.send_frame(PANEL_LINK, msg);
}

bool tempduration_report(Sim &sim, int region, uint16_t duration)
{
    {
        std::lock_guard<std::mutex> lock(Mu);
        if (region >= 0 && region < REGIONS)
            state(sim).duration[region] = duration;
    }
    return sim.send_frame(PANEL_LINK, duration_msg(region, duration));
}

bool attach_report(Sim &sim, uint8_t id, uint16_t v1, uint16_t v2, uint8_t used, uint8_t timing)
{
    Attach a{id, v1, v2, used, timing};
    {
        std::lock_guard<std::mutex> lock(Mu);
        EffectState &s = state(sim);
        auto at = std::find_if(s.attach.begin(), s.attach.end(),
                               [&](const Attach &x) { return x.id == id && x.v1 == v1 && x.v2 == v2; });
        if (at != s.attach.end())
            *at = a;
        else
            s.attach.push_back(a);
    }
    return sim.send_frame(PANEL_LINK, attach_msg(a));
}

EffectRegisterState effect_register(Sim &sim, int region, int reg)
{
    std::lock_guard<std::mutex> lock(Mu);
    EffectRegisterState out;
    if (Reg *r = reg_at(state(sim), region, reg)) {
        out.name.assign(reinterpret_cast<const char *>(r->name), strnlen(reinterpret_cast<const char *>(r->name), 8));
        out.attribute = r->attribute;
        out.value = r->value;
    }
    return out;
}

uint16_t tempduration(Sim &sim, int region)
{
    std::lock_guard<std::mutex> lock(Mu);
    return region >= 0 && region < REGIONS ? state(sim).duration[region] : 0;
}

} // namespace procsim
