// The panel's side of the editor link: editor messages read back from the
// received frames, messages to the editors, and taught answers.
#include "tests/procsim/plays_editor.h"
#include "tests/procsim/plays.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace procsim {

namespace {

// One taught rule. With prefix 00 05, answer 80 05 and echo_rest set, a request 00 05 07 is
// answered 80 05 07.
struct Taught {
    uint16_t aid;
    Bytes prefix;
    uint16_t answer_aid;
    Bytes answer;
    bool echo_rest;
};

struct SwVp {
    uint8_t state = 255;
    std::vector<uint16_t> values;
};

// Hangs in the simulator's play_state, so each Sim has its own. The members are read and changed
// with Mu held.
struct EditorState : PlayState {
    std::vector<Taught> taught;
    std::map<uint8_t, Bytes> vproc;   // id -> reply bytes 1-23
    std::map<uint8_t, SwVp> swvp;     // logical id -> switcher video process
};

// After 80 0B and the id, these 23 bytes bring a reply to 26, the same size a write must at least
// have.
constexpr size_t VPROC_REPLY_TAIL = 23;

// The answers are taught on the test's thread and given on the simulator's.
std::mutex Mu;

// Creates the state on first use, so even a lookup may insert it; call with Mu held. The cast is
// unchecked and relies on the PLAY_EDITOR slot holding an EditorState.
EditorState &state(Sim &sim)
{
    auto &slot = sim.play_state[PLAY_EDITOR];
    if (!slot)
        slot = std::make_unique<EditorState>();
    return static_cast<EditorState &>(*slot);
}

// AID and data of a panel-link payload that is an editor message.
bool editor_msg_of(const Bytes &p, EditorMsg *out)
{
    if (p.size() < 6 || p[0] != 0 || p[1] != 4)
        return false;
    // The count covers the AID and data but not the four bytes before them: 00 04 00 05 20 08 00
    // 0B 49 has count 5 and size 9.
    size_t n = static_cast<size_t>(p[2] << 8 | p[3]);
    if (n < 2 || n + 4 != p.size())
        return false;
    uint16_t aid = static_cast<uint16_t>(p[4] << 8 | p[5]);
    if (aid < 0x2000 || aid > 0x20FF)
        return false;
    out->aid = aid;
    out->data.assign(p.begin() + 6, p.end());
    return true;
}

std::vector<EditorMsg> editor_msgs_of(const std::vector<Frame> &frames)
{
    std::vector<EditorMsg> out;
    for (const Frame &f : frames) {
        EditorMsg m;
        if (f.link == PANEL_LINK && editor_msg_of(f.payload, &m))
            out.push_back(std::move(m));
    }
    return out;
}

// A PCL unit carrying one PIP message: count, hid 0, pid 4, PIP count, AID,
// data.
Bytes pip_unit(uint16_t aid, const Bytes &data)
{
    // Each count leaves out its own two bytes. Three data bytes give a PIP count of 5 (AID and
    // data) and a unit count of 9, in a unit of 11 bytes.
    size_t n = data.size();
    Bytes u = {static_cast<uint8_t>((n + 6) >> 8), static_cast<uint8_t>(n + 6),
               0,
               4,
               static_cast<uint8_t>((n + 2) >> 8), static_cast<uint8_t>(n + 2),
               static_cast<uint8_t>(aid >> 8),     static_cast<uint8_t>(aid)};
    append(u, data);
    return u;
}

bool starts_with(const Bytes &data, const Bytes &prefix)
{
    // The size test comes first, since std::equal would read past a shorter data. An empty prefix
    // matches any data.
    return data.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), data.begin());
}

} // namespace

std::vector<EditorMsg> editor_messages(const Sim &sim) { return editor_msgs_of(sim.received()); }

bool wait_editor(const Sim &sim, const std::function<bool(const std::vector<EditorMsg> &)> &pred, int ms)
{
    return sim.wait_received([&](const std::vector<Frame> &frames) { return pred(editor_msgs_of(frames)); }, ms);
}

bool send_to_editor(Sim &sim, uint16_t aid, const Bytes &data)
{
    return sim.send_frame(PANEL_LINK, panel_group_message(0xF000, pip_unit(aid, data)));
}

void teach_editor_answer(Sim &sim, uint16_t aid, const Bytes &prefix, uint16_t answer_aid, const Bytes &answer,
                         bool echo_rest)
{
    std::lock_guard<std::mutex> g(Mu);
    // Rules are tried in the order taught, so a later rule whose prefix extends an earlier one of
    // the same AID is never reached.
    state(sim).taught.push_back(Taught{aid, prefix, answer_aid, answer, echo_rest});
}

void forget_editor_answers(Sim &sim)
{
    std::lock_guard<std::mutex> g(Mu);
    // Drops the taught rules alone; device and switcher video processes stay set.
    state(sim).taught.clear();
}

void set_device_video_process(Sim &sim, uint8_t id, const Bytes &groups_and_values)
{
    std::lock_guard<std::mutex> g(Mu);
    Bytes b = groups_and_values;
    // Also cuts longer input. The fixed length matters because vproc_play writes by index up to 22
    // without a bounds check.
    b.resize(VPROC_REPLY_TAIL, 0);
    state(sim).vproc[id] = b;
}

Bytes device_video_process(Sim &sim, uint8_t id)
{
    std::lock_guard<std::mutex> g(Mu);
    auto it = state(sim).vproc.find(id);
    return it == state(sim).vproc.end() ? Bytes{} : it->second;
}

void set_switcher_video_process(Sim &sim, uint8_t id, uint8_t st, const std::vector<uint16_t> &values)
{
    std::lock_guard<std::mutex> g(Mu);
    SwVp v;
    v.state = st;
    v.values = values;
    v.values.resize(5, 0);
    state(sim).swvp[id] = v;
}

namespace {

// Item flag -> first write byte and width; the reply holds the same item
// two bytes earlier (the reply has no sub-code, the write's flags sit where
// the reply's do).
struct VprocPlace {
    // Positions count from the sub-code of the write. Subtracting 3 (sub-code and id) gives the
    // index in the held bytes: flag 0x0040 copies data[13] to held byte 10.
    uint16_t flag;
    size_t at;
    size_t width;
};
constexpr VprocPlace kVprocPlaces[] = {
    {0x0010, 5, 2}, {0x0020, 7, 2}, {0x0080, 9, 1}, {0x0040, 13, 1},
    {0x0001, 14, 2}, {0x0002, 16, 2}, {0x0004, 18, 2}, {0x0008, 24, 2},
};

// The panel's own plays of the editors' video-process messages (lock held);
// true with aid and reply set when the panel answers.
bool vproc_play(EditorState &st, const EditorMsg &m, uint16_t *aid, Bytes *reply, bool *answered)
{
    *answered = false;
    if (m.aid == 0x2008 && m.data.size() >= 3 && m.data[0] == 0x00 && m.data[1] == 0x0B) {
        auto it = st.vproc.find(m.data[2]);
        if (it == st.vproc.end())
            return false;
        *aid = 0x2008;
        *reply = {0x80, 0x0B, m.data[2]};
        append(*reply, it->second);
        *answered = true;
        return true;
    }
    // 26 bytes cover the furthest place, 24 with width 2, so no flag can read past the data.
    if (m.aid == 0x2008 && m.data.size() >= 26 && m.data[0] == 0x80 && m.data[1] == 0x0B) {
        auto it = st.vproc.find(m.data[2]);
        if (it == st.vproc.end())
            return false;
        // Flags choose which items are copied; the held group flags themselves stay as the test
        // set them.
        const uint16_t flags = static_cast<uint16_t>(m.data[3] << 8 | m.data[4]);
        for (const VprocPlace &p : kVprocPlaces)
            if (flags & p.flag)
                for (size_t i = 0; i < p.width; ++i)
                    it->second[p.at + i - 3] = m.data[p.at + i];
        // The write is taken but answered stays false, so the caller sends nothing.
        return true;
    }
    if (m.aid == 0x200B && editor_frec_reply(m.data, reply)) {
        *aid = 0x200B;
        *answered = true;
        return true;
    }
    if (m.aid == 0x2006 && editor_fly_report(m.data, reply)) {
        *aid = 0x2006;
        *answered = true;
        return true;
    }
    if (m.aid == 0x200B && editor_loaded_name_reply(m.data, reply)) {
        *aid = 0x200B;
        *answered = true;
        return true;
    }
    if (m.aid == 0x200A && m.data.size() >= 2 && m.data[0] == 0x00 && m.data[1] == 0x00 && !st.swvp.empty()) {
        *aid = 0x200A;
        *reply = {0x80, 0x00};
        // Requested items are three bytes each; a trailing partial item is ignored. Seven data
        // bytes after all hold one item: i = 2 fits, i = 5 does not.
        for (size_t i = 2; i + 3 <= m.data.size(); i += 3) {
            const uint8_t id = m.data[i];
            SwVp v;
            auto it = st.swvp.find(id);
            if (it != st.swvp.end())
                v = it->second;
            // An id never set has no values yet; padding to five keeps its item at 4 + 10 = 14
            // bytes.
            v.values.resize(5, 0);
            Bytes item = {id, m.data[i + 1], m.data[i + 2], v.state};
            for (uint16_t x : v.values) {
                item.push_back(static_cast<uint8_t>(x >> 8));
                item.push_back(static_cast<uint8_t>(x));
            }
            append(*reply, item);
        }
        *answered = true;
        return true;
    }
    return false;
}

} // namespace

bool editor_answer_panel(Sim &sim, const Bytes &frame)
{
    {
        uint16_t run_aid = 0;
        std::vector<Bytes> replies;
        bool consumed = true;
        // Runs come before taught answers, so a sync play's system data is noted even when a test
        // has taught an answer to it.
        if (editor_run_reply(sim, frame, &run_aid, &replies, &consumed)) {
            for (const Bytes &r : replies)
                send_to_editor(sim, run_aid, r);
            // A timecode-source setting is reported but not consumed. Its AID 0x000C then fails
            // the checks below, so the result is false and the frame remains for another play.
            if (consumed)
                return true;
        }
    }
    // Must precede editor_msg_of, which rejects AID 0x000B as outside 0x2000-0x20FF.
    if (editor_enable_answer(sim, frame))
        return true;
    EditorMsg m;
    if (!editor_msg_of(frame, &m))
        return false;
    uint16_t aid = 0;
    Bytes reply;
    {
        // The lock covers the search and the copying of the reply, because hit points into the
        // taught vector. It is released before sending.
        std::lock_guard<std::mutex> g(Mu);
        const Taught *hit = nullptr;
        for (const Taught &t : state(sim).taught)
            if (t.aid == m.aid && starts_with(m.data, t.prefix)) {
                hit = &t;
                break;
            }
        if (hit == nullptr) {
            bool answered = false;
            // Takes the colour correctors' own mutex while Mu is held; keep that order. A recall
            // leaves reply empty and ends here without an answer.
            if (m.aid == 0x200A && editor_ccr_reply(sim, m.data, &reply)) {
                if (reply.empty())
                    return true;
                aid = 0x200A;
            } else if (!vproc_play(state(sim), m, &aid, &reply, &answered)) {
                return false;
            } else if (!answered) {
                return true;
            }
        } else {
            aid = hit->answer_aid;
            reply = hit->answer;
            // The prefix matched, so data is at least that long and the range is valid, though
            // possibly empty.
            if (hit->echo_rest)
                reply.insert(reply.end(), m.data.begin() + static_cast<long>(hit->prefix.size()), m.data.end());
        }
    }
    send_to_editor(sim, aid, reply);
    return true;
}

// Needs no lock, as status and type come from the caller. Bytes after the sub-code are ignored.
bool editor_answer_keyboard(Sim &sim, const Bytes &frame, uint8_t status, uint8_t type)
{
    EditorMsg m;
    if (!editor_msg_of(frame, &m) || m.aid != 0x2000 || m.data.size() < 2 || m.data[0] != 0x00 || m.data[1] != 0x01)
        return false;
    send_to_editor(sim, 0x2000, {0x80, 0x01, status, type});
    return true;
}

} // namespace procsim
