// The panel's side of the editors' runs and device settings that tests turn
// on: current-time answers, timecode-source reports, the sync-play end
// answer after a stopped sync play, and the manual-record status reports.
#include "tests/procsim/plays.h"
#include "tests/procsim/plays_editor.h"

#include <map>
#include <memory>
#include <mutex>

namespace procsim {

namespace {

constexpr uint16_t AID_DCUSETUP = 0x000C;
constexpr uint16_t AID_DEVICE = 0x2005;
constexpr uint16_t AID_AUTOEDIT = 0x2006;
constexpr uint8_t RUN_SYNC_PLAY = 6; // run kind of the system data
constexpr size_t SYS_DATA_KIND = 3;  // its place in the 63-byte record
constexpr size_t SYS_DATA_BYTES = 63;
constexpr int LGID_WORDS = 3;

struct RunState : PlayState {
    std::map<uint8_t, uint32_t> cur_time; // logical id -> BCD time
    bool tc_source_reports = false;
    bool sync_play_taught = false;
    std::vector<SyncPlayOffset> sync_play;
    bool sync_play_running = false;
    bool man_rec_reports = false;
};

// Set on the test's thread, read on the simulator's.
std::mutex Mu;

RunState &state(Sim &sim)
{
    auto &slot = sim.play_state[PLAY_EDITOR_RUNS];
    if (!slot)
        slot = std::make_unique<RunState>();
    return static_cast<RunState &>(*slot);
}

void put32(Bytes *b, uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8)
        b->push_back(static_cast<uint8_t>(v >> s));
}

uint32_t get32(const uint8_t *p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// AID and data of a panel-link frame that carries one PIP message.
bool pip_of(const Bytes &f, uint16_t *aid, Bytes *data)
{
    if (f.size() < 6 || f[0] != 0 || f[1] != 4)
        return false;
    const size_t n = static_cast<size_t>(f[2] << 8 | f[3]);
    if (n < 2 || n + 4 != f.size())
        return false;
    *aid = static_cast<uint16_t>(f[4] << 8 | f[5]);
    data->assign(f.begin() + 6, f.end());
    return true;
}

uint16_t sub_of(const Bytes &d) { return static_cast<uint16_t>(d[0] << 8 | d[1]); }

bool current_time_replies(const RunState &st, const Bytes &d, std::vector<Bytes> *out)
{
    if (st.cur_time.empty() || d.size() != 2 + 4 * LGID_WORDS || sub_of(d) != 0x0002)
        return false;
    // One report a message, as the panel reports each device.
    for (const auto &[id, bcd] : st.cur_time) {
        if (id / 32 >= LGID_WORDS || !(get32(d.data() + 2 + 4 * (id / 32)) >> (id % 32) & 1))
            continue;
        Bytes r = {0x80, 0x02, id};
        put32(&r, bcd);
        out->push_back(r);
    }
    return !out->empty();
}

bool autoedit_reply(RunState &st, const Bytes &d, Bytes *reply)
{
    const uint16_t sub = sub_of(d);
    if (sub == 0x8100 && d.size() == 2 + SYS_DATA_BYTES) {
        st.sync_play_running = d[2 + SYS_DATA_KIND] == RUN_SYNC_PLAY;
        return false;
    }
    if (sub == 0x8003 && st.sync_play_taught && st.sync_play_running) {
        st.sync_play_running = false;
        *reply = {0x80, 0x07};
        append(*reply, sync_play_entries(st.sync_play));
        return true;
    }
    if (sub == 0x8008 && st.man_rec_reports && d.size() == 3) {
        // Record on: recording; record off: not recording. The editor
        // leaves the console as it asks for the stop, so that has no answer.
        if (d[2] != 4 && d[2] != 5)
            return false;
        *reply = {0x80, 0x08, d[2]};
        return true;
    }
    return false;
}

} // namespace

void set_device_current_time(Sim &sim, uint8_t id, uint32_t bcd)
{
    std::lock_guard<std::mutex> g(Mu);
    state(sim).cur_time[id] = bcd;
}

void set_tc_source_reports(Sim &sim, bool on)
{
    std::lock_guard<std::mutex> g(Mu);
    state(sim).tc_source_reports = on;
}

void set_sync_play_offsets(Sim &sim, const std::vector<SyncPlayOffset> &offsets)
{
    std::lock_guard<std::mutex> g(Mu);
    state(sim).sync_play = offsets;
    state(sim).sync_play_taught = true;
}

Bytes sync_play_entries(const std::vector<SyncPlayOffset> &offsets)
{
    Bytes b;
    for (const SyncPlayOffset &o : offsets) {
        b.push_back(o.id);
        put32(&b, static_cast<uint32_t>(o.fields));
    }
    return b;
}

void set_man_rec_reports(Sim &sim, bool on)
{
    std::lock_guard<std::mutex> g(Mu);
    state(sim).man_rec_reports = on;
}

bool editor_run_reply(Sim &sim, const Bytes &frame, uint16_t *aid, std::vector<Bytes> *replies, bool *consumed)
{
    uint16_t a = 0;
    Bytes d;
    if (!pip_of(frame, &a, &d) || d.size() < 2)
        return false;
    std::lock_guard<std::mutex> g(Mu);
    RunState &st = state(sim);
    *consumed = true;
    if (a == AID_DCUSETUP) {
        // 0xB201 (DCU 1) or 0xB211 (DCU 2), a port 1-30 and a source 0-3.
        if (!st.tc_source_reports || d.size() != 4 || (sub_of(d) & 0xFFEF) != 0xB201 || d[2] < 1 || d[2] > 30 ||
            d[3] > 3)
            return false;
        *consumed = false;
        *aid = AID_DCUSETUP;
        replies->push_back(d);
        return true;
    }
    if (a == AID_DEVICE && current_time_replies(st, d, replies)) {
        *aid = AID_DEVICE;
        return true;
    }
    Bytes reply;
    if (a == AID_AUTOEDIT && autoedit_reply(st, d, &reply)) {
        *aid = AID_AUTOEDIT;
        replies->push_back(reply);
        return true;
    }
    return false;
}

} // namespace procsim
