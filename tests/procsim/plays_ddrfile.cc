// The simulator's play of the disk recorders behind the panel's twelve
// device channels: each channel holds a file list that a test sets; the
// panel's demands are answered as the recorder's notices.
#include "tests/procsim/plays_ddrfile.h"
#include "tests/procsim/plays_panel_data.h"

#include <map>
#include <mutex>

namespace procsim {

namespace {

constexpr uint16_t AID_DEVICE = 14;
constexpr uint16_t CMD_UPDATE = 0x2300;
constexpr uint16_t CMD_CANCEL = 0x2301;
constexpr uint16_t CMD_START = 0x2302;
constexpr uint16_t CMD_INFO = 0x2303;
constexpr uint16_t CMD_COMPLET = 0x2304;
constexpr uint16_t CMD_OPEN = 0x2305;
constexpr uint16_t CMD_STATUS = 0x2306;
constexpr uint16_t CMD_NAME = 0x2307;
constexpr uint16_t CMD_UNLOAD = 0x2308;
constexpr int kChannels = 12;
constexpr size_t kName = 24;
constexpr size_t kOpenName = 26;

struct Channel {
    std::vector<DdrFile> files;
    std::string current;
};

struct State {
    Channel ch[kChannels];
};

std::mutex Mu;
std::map<const Sim *, State> States;

void put32(Bytes &b, uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8)
        b.push_back(static_cast<uint8_t>(v >> s));
}

Bytes name_field(const std::string &name)
{
    Bytes b(kName, 0);
    for (size_t i = 0; i < name.size() && i < kName; i++)
        b[i] = static_cast<uint8_t>(name[i]);
    return b;
}

Bytes info(uint8_t ch, const DdrFile &f, size_t total)
{
    Bytes d{ch, static_cast<uint8_t>(f.number >> 8), static_cast<uint8_t>(f.number),
            static_cast<uint8_t>(total >> 8), static_cast<uint8_t>(total)};
    put32(d, f.date);
    put32(d, f.time);
    put32(d, f.length);
    Bytes n = name_field(f.name);
    d.insert(d.end(), n.begin(), n.end());
    return d;
}

} // namespace

void ddrfile_set_files(Sim &sim, int channel, const std::vector<DdrFile> &files)
{
    if (channel < 0 || channel >= kChannels)
        return;
    std::lock_guard<std::mutex> g(Mu);
    States[&sim].ch[channel].files = files;
}

std::string ddrfile_current(const Sim &sim, int channel)
{
    std::lock_guard<std::mutex> g(Mu);
    auto it = States.find(&sim);
    if (it == States.end() || channel < 0 || channel >= kChannels)
        return "";
    return it->second.ch[channel].current;
}

bool ddrfile_answer_panel(Sim &sim, const Bytes &f)
{
    if (f.size() < 9 || f[0] != 0 || f[1] != 4)
        return false;
    uint16_t aid = static_cast<uint16_t>((f[4] << 8) | f[5]);
    uint16_t word = static_cast<uint16_t>((f[6] << 8) | f[7]);
    uint16_t cmd = static_cast<uint16_t>(word & 0x7FFF);
    if (aid != AID_DEVICE || !(word & 0x8000) ||
        (cmd != CMD_UPDATE && cmd != CMD_CANCEL && cmd != CMD_UNLOAD && cmd != CMD_OPEN))
        return false;
    uint8_t ch = f[8];
    if (ch >= kChannels)
        return true; // ours, but no such channel: nothing to answer
    std::vector<Bytes> out;
    bool name_changed = false;
    Bytes name_value;
    {
        std::lock_guard<std::mutex> g(Mu);
        Channel &c = States[&sim].ch[ch];
        if (cmd == CMD_UPDATE) {
            out.push_back(panel_message(AID_DEVICE, CMD_START, {ch, 0}));
            for (const DdrFile &file : c.files)
                out.push_back(panel_message(AID_DEVICE, CMD_INFO, info(ch, file, c.files.size())));
            out.push_back(panel_message(AID_DEVICE, CMD_COMPLET, {ch, 0}));
        } else if (cmd != CMD_CANCEL) {
            if (cmd == CMD_UNLOAD) {
                c.current.clear();
            } else {
                if (f.size() < 10 + kOpenName)
                    return true;
                std::string name;
                for (size_t i = 10; i < 10 + kOpenName && f[i]; i++)
                    name += static_cast<char>(f[i]);
                c.current = name;
                if (f[9] == 1)
                    c.files.push_back(DdrFile{static_cast<uint16_t>(c.files.size() + 1), 0xFFFFFFFF, 0xFFFFFFFF,
                                              0xFFFFFFFF, name});
            }
            name_changed = true;
            name_value = name_field(c.current);
            out.push_back(panel_message(AID_DEVICE, CMD_STATUS, {ch, 0}));
        }
    }
    // The current name is a panel item the menu also reads: kept where the
    // panel's items are.
    if (name_changed)
        device_report(sim, AID_DEVICE, CMD_NAME, Bytes{ch}, name_value);
    for (const Bytes &m : out)
        sim.send_frame(PANEL_LINK, m);
    return true;
}

} // namespace procsim
