// Scripted answers of the panel processor to auto-edit bursts.
#include "tests/procsim/plays_autoedit.h"

namespace procsim {

namespace {
constexpr uint16_t AID_AUTOEDIT = 0x2006;
void put32(Bytes &b, uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8)
        b.push_back(uint8_t(v >> s));
}
} // namespace

Bytes autoedit_result(uint8_t kind, uint8_t code, const Bytes &rest)
{
    Bytes d{0x80, 0x02, kind, code};
    append(d, rest);
    return d;
}

Bytes autoedit_error(uint8_t code, const uint32_t map[3])
{
    Bytes rest;
    for (int i = 0; i < 3; ++i)
        put32(rest, map[i]);
    return autoedit_result(3, code, rest);
}

Bytes autoedit_running_time(uint32_t fields)
{
    Bytes d{0x80, 0x04};
    put32(d, fields);
    return d;
}

size_t autoedit_bursts(const std::vector<EditorMsg> &msgs)
{
    size_t n = 0;
    for (const EditorMsg &m : msgs)
        if (m.aid == AID_AUTOEDIT && m.data.size() >= 2 && m.data[0] == 0x80 && m.data[1] == 0x01)
            ++n;
    return n;
}

bool AutoEditPlayer::answer_next(int ms)
{
    const size_t want = answered_ + 1;
    if (!wait_editor(sim_, [&](const std::vector<EditorMsg> &m) { return autoedit_bursts(m) >= want; }, ms))
        return false;
    if (answered_ < script_.size())
        for (const Bytes &a : script_[answered_])
            if (!send_to_editor(sim_, AID_AUTOEDIT, a))
                return false;
    ++answered_;
    return true;
}

} // namespace procsim
