// The panel's SRAM setup data (aid 18): 16,256 bytes from Options::sram
// (all zero when none is given). A read of [offset][size] is answered with
// a report of the bytes held; a write of [offset][size][bytes] is stored
// and echoed as the same report. A message that reaches beyond the 16,256
// bytes, or that is shorter than its count says, is not answered (the
// panel would not). Tests read and set bytes, with or without a report.
#include "tests/procsim/plays.h"
#include "tests/procsim/plays_panel_data.h"

#include <algorithm>
#include <mutex>

namespace procsim {

namespace {

constexpr uint16_t AID_SRAM = 18;
constexpr int SRAM_BYTES = 16256;

struct SramState : PlayState {
    Bytes data;
};

// The play runs on the simulator thread, the test calls on the test's:
// the state is touched under this lock only.
std::mutex Mu;

SramState &state(Sim &sim)
{
    auto &slot = sim.play_state[PLAY_P2_SRAM];
    if (!slot) {
        auto s = std::make_unique<SramState>();
        s->data.assign(SRAM_BYTES, 0);
        const Bytes &init = sim.initial_sram();
        std::copy(init.begin(), init.begin() + std::min<size_t>(init.size(), SRAM_BYTES), s->data.begin());
        slot = std::move(s);
    }
    return static_cast<SramState &>(*slot);
}

uint8_t hi(int v) { return static_cast<uint8_t>((v >> 8) & 0xFF); }
uint8_t lo(int v) { return static_cast<uint8_t>(v & 0xFF); }

// Stores the bytes that fall inside the data.
void store(SramState &s, int offset, const Bytes &bytes)
{
    for (size_t i = 0; i < bytes.size(); i++) {
        long at = static_cast<long>(offset) + static_cast<long>(i);
        if (at >= 0 && at < SRAM_BYTES)
            s.data[static_cast<size_t>(at)] = bytes[i];
    }
}

// The report of [offset][size] and the bytes.
Bytes report_data(int offset, const Bytes &bytes)
{
    Bytes data(4 + bytes.size(), 0);
    data[0] = hi(offset);
    data[1] = lo(offset);
    data[2] = hi(static_cast<int>(bytes.size()));
    data[3] = lo(static_cast<int>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), data.begin() + 4);
    return data;
}

} // namespace

bool sram_answer(Sim &sim, const Bytes &f)
{
    if (f.size() < 8 || ((f[4] << 8) | f[5]) != AID_SRAM || (f[6] & 0x7F) != 0 || f[7] != 0)
        return false;
    const bool write = (f[6] & 0x80) != 0;
    const size_t count = static_cast<size_t>((f[2] << 8) | f[3]);
    if (f.size() < 12 || f.size() < count + 4 || count + 4 < 12)
        return true;
    const int offset = (f[8] << 8) | f[9];
    const int size = (f[10] << 8) | f[11];
    if (offset + size > SRAM_BYTES)
        return true;
    Bytes bytes(static_cast<size_t>(size), 0);
    {
        std::lock_guard<std::mutex> lock(Mu);
        SramState &s = state(sim);
        if (write) {
            if (count + 4 < 12 + static_cast<size_t>(size))
                return true;
            std::copy(f.begin() + 12, f.begin() + 12 + size, bytes.begin());
            store(s, offset, bytes);
        } else {
            std::copy(s.data.begin() + offset, s.data.begin() + offset + size, bytes.begin());
        }
    }
    sim.send_frame(PANEL_LINK, panel_message(AID_SRAM, 0x8000, report_data(offset, bytes)));
    return true;
}

Bytes sram_bytes(Sim &sim, int offset, int size)
{
    std::lock_guard<std::mutex> lock(Mu);
    SramState &s = state(sim);
    Bytes out;
    for (int i = 0; i < size; i++)
        if (offset + i >= 0 && offset + i < SRAM_BYTES)
            out.push_back(s.data[static_cast<size_t>(offset + i)]);
    return out;
}

void sram_set(Sim &sim, int offset, const Bytes &bytes)
{
    std::lock_guard<std::mutex> lock(Mu);
    store(state(sim), offset, bytes);
}

bool sram_report(Sim &sim, int offset, const Bytes &bytes)
{
    sram_set(sim, offset, bytes);
    return sim.send_frame(PANEL_LINK, panel_message(AID_SRAM, 0x8000, report_data(offset, bytes)));
}

} // namespace procsim
