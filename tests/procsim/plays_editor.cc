// The panel's side of the editor link: editor messages read back from the
// received frames, messages to the editors, and taught answers.
#include "tests/procsim/plays_editor.h"
#include "tests/procsim/plays.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

namespace procsim {

namespace {

struct Taught {
    uint16_t aid;
    Bytes prefix;
    uint16_t answer_aid;
    Bytes answer;
    bool echo_rest;
};

struct EditorState : PlayState {
    std::vector<Taught> taught;
};

// The answers are taught on the test's thread and given on the simulator's.
std::mutex Mu;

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
    state(sim).taught.push_back(Taught{aid, prefix, answer_aid, answer, echo_rest});
}

void forget_editor_answers(Sim &sim)
{
    std::lock_guard<std::mutex> g(Mu);
    state(sim).taught.clear();
}

bool editor_answer_panel(Sim &sim, const Bytes &frame)
{
    EditorMsg m;
    if (!editor_msg_of(frame, &m))
        return false;
    uint16_t aid = 0;
    Bytes reply;
    {
        std::lock_guard<std::mutex> g(Mu);
        const Taught *hit = nullptr;
        for (const Taught &t : state(sim).taught)
            if (t.aid == m.aid && starts_with(m.data, t.prefix)) {
                hit = &t;
                break;
            }
        if (hit == nullptr)
            return false;
        aid = hit->answer_aid;
        reply = hit->answer;
        if (hit->echo_rest)
            reply.insert(reply.end(), m.data.begin() + static_cast<long>(hit->prefix.size()), m.data.end());
    }
    send_to_editor(sim, aid, reply);
    return true;
}

bool editor_answer_keyboard(Sim &sim, const Bytes &frame, uint8_t status, uint8_t type)
{
    EditorMsg m;
    if (!editor_msg_of(frame, &m) || m.aid != 0x2000 || m.data.size() < 2 || m.data[0] != 0x00 || m.data[1] != 0x01)
        return false;
    send_to_editor(sim, 0x2000, {0x80, 0x01, status, type});
    return true;
}

} // namespace procsim
