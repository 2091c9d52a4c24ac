// Builders of the key-frame status data (the data of the key-frame frames
// of the binary timeline link) for the key-frame tests and benchmark.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kfframes {

using Bytes = std::vector<uint8_t>;
using Tc = std::array<uint8_t, 4>;

inline uint8_t to_bcd(int v) { return static_cast<uint8_t>(((v / 10) << 4) | (v % 10)); }

// A four-byte BCD time code.
inline Tc tc(int h, int m, int s, int f, bool negative = false)
{
    return {static_cast<uint8_t>(to_bcd(h) | (negative ? 0x80 : 0)), to_bcd(m), to_bcd(s), to_bcd(f)};
}

struct Key {
    int duration;
    bool p;
};

// The data of a full-status frame (value 0x1100AA).
struct FullStatus {
    uint8_t code = 1;
    int effect = 0;
    std::string name = "EFFECT01";
    bool lflag = false;
    int free_kf = 0;
    Tc first = tc(1, 0, 0, 0), delay = tc(0, 0, 0, 0), end = tc(1, 0, 10, 0), fourth = tc(0, 0, 0, 0);
    int loop_start = 0, loop_end = 0, loop_count = 0;
    std::vector<Key> keys;

    // said: the key-frame count written in the frame (-1: the entries held).
    Bytes bytes(int said = -1) const
    {
        Bytes d(39 + 2 * keys.size(), 0);
        int n = said < 0 ? static_cast<int>(keys.size()) : said;
        d[0] = code;
        d[1] = static_cast<uint8_t>(effect >> 8);
        d[2] = static_cast<uint8_t>(effect);
        for (size_t i = 0; i < 8 && i < name.size(); i++)
            d[3 + i] = static_cast<uint8_t>(name[i]);
        d[11] = lflag ? 0x02 : 0;
        d[12] = static_cast<uint8_t>(free_kf >> 8);
        d[13] = static_cast<uint8_t>(free_kf);
        d[16] = static_cast<uint8_t>(n >> 8);
        d[17] = static_cast<uint8_t>(n);
        for (int i = 0; i < 4; i++) {
            d[18 + i] = first[i];
            d[22 + i] = delay[i];
            d[26 + i] = end[i];
            d[30 + i] = fourth[i];
        }
        d[34] = static_cast<uint8_t>(loop_start >> 8);
        d[35] = static_cast<uint8_t>(loop_start);
        d[36] = static_cast<uint8_t>(loop_end >> 8);
        d[37] = static_cast<uint8_t>(loop_end);
        d[38] = static_cast<uint8_t>(loop_count);
        for (size_t k = 0; k < keys.size(); k++) {
            d[39 + 2 * k] = static_cast<uint8_t>((keys[k].p ? 0x80 : 0) | ((keys[k].duration >> 8) & 0x07));
            d[40 + 2 * k] = static_cast<uint8_t>(keys[k].duration);
        }
        return d;
    }
};

// The data of a running-state frame (value 0x1000AA).
inline Bytes running(uint8_t code, const Tc &now, int kf, uint8_t run_byte, uint8_t loop_byte)
{
    Bytes d(12, 0);
    d[0] = code;
    for (int i = 0; i < 4; i++)
        d[3 + i] = now[i];
    d[7] = static_cast<uint8_t>(kf >> 8);
    d[8] = static_cast<uint8_t>(kf);
    d[9] = run_byte;
    d[11] = loop_byte;
    return d;
}

// The data of a selection frame (value 0x200AA).
inline Bytes selection(uint8_t ref, const std::array<uint8_t, 6> &map)
{
    Bytes d{ref};
    for (uint8_t b : map)
        d.push_back(b);
    return d;
}

// A whole frame of the link as the daemon sends it to the menu: count
// (little-endian), command 0x84, value (little-endian) and the data.
inline Bytes link_frame(int32_t value, const Bytes &data)
{
    size_t count = data.size() + 5;
    Bytes f{static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8), 0x84};
    for (int i = 0; i < 4; i++)
        f.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    for (uint8_t b : data)
        f.push_back(b);
    return f;
}

} // namespace kfframes
