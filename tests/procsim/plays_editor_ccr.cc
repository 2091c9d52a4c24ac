// The switcher's two colour correctors as the editor learns and recalls
// them through the panel (AID 0x200A): a learn request (0x0001, channel) is
// answered with 0x8001, the channel and the 288 settings bytes held for it;
// a recall (0x8001, channel, 288 bytes) replaces what is held. A channel
// never given settings answers with all zero bytes (no valid data).
#include "tests/procsim/plays_editor.h"

#include <map>
#include <mutex>
#include <utility>

namespace procsim {

namespace {

constexpr size_t kCcrSize = 288;

std::mutex CcrMu;
std::map<std::pair<const Sim *, uint8_t>, Bytes> CcrHeld;

Bytes held_of(const Sim &sim, uint8_t ch)
{
    auto it = CcrHeld.find({&sim, ch});
    if (it == CcrHeld.end())
        return Bytes(kCcrSize, 0);
    return it->second;
}

} // namespace

void set_switcher_colour_corrector(Sim &sim, uint8_t ch, const Bytes &settings)
{
    std::lock_guard<std::mutex> g(CcrMu);
    Bytes b = settings;
    b.resize(kCcrSize, 0);
    CcrHeld[{&sim, ch}] = b;
}

Bytes switcher_colour_corrector(Sim &sim, uint8_t ch)
{
    std::lock_guard<std::mutex> g(CcrMu);
    return held_of(sim, ch);
}

bool editor_ccr_reply(Sim &sim, const Bytes &request, Bytes *reply)
{
    if (request.size() == 3 && request[0] == 0x00 && request[1] == 0x01) {
        std::lock_guard<std::mutex> g(CcrMu);
        *reply = {0x80, 0x01, request[2]};
        const Bytes s = held_of(sim, request[2]);
        reply->insert(reply->end(), s.begin(), s.end());
        return true;
    }
    if (request.size() == 3 + kCcrSize && request[0] == 0x80 && request[1] == 0x01) {
        std::lock_guard<std::mutex> g(CcrMu);
        CcrHeld[{&sim, request[2]}] = Bytes(request.begin() + 3, request.end());
        reply->clear();
        return true;
    }
    return false;
}

} // namespace procsim
