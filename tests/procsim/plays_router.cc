// The router behind the panel, as it leaves the factory: its destinations
// and sources are named "RTR0001".."RTR1024" and "SRC0001".."SRC1024"; the
// panel's delegation button n drives destination n; source button s of
// source table t (0-4) selects router source t x 128 + s; and each of the
// 64 destination buttons starts on source button n of its table, so
// destination n carries source n. The level buttons start on the levels
// 1-4, the router on level 0 with nothing protected. The panel's aux
// delegation buttons 1-48 start on the aux buses 1-48, the others on the
// edit preview, none inhibited.
#include "tests/procsim/plays_panel_data.h"

#include <cstdio>

namespace procsim {

namespace {

constexpr uint16_t AID_ROUTER = 22;
constexpr uint16_t AID_SETUP = 0x0A;
constexpr int kDestButtons = 64;
constexpr int kButtons = 128;
constexpr int kTables = 5;
constexpr size_t kNameBytes = 17;
constexpr int kAuxBuses = 48;

Bytes name(const char *prefix, int n)
{
    char text[kNameBytes + 1] = {};
    std::snprintf(text, sizeof text, "%s%04d", prefix, n);
    return Bytes(text, text + kNameBytes);
}

Bytes be16(int v) { return {static_cast<uint8_t>((v >> 8) & 0xFF), static_cast<uint8_t>(v & 0xFF)}; }

} // namespace

Bytes router_source_name(int table, int button)
{
    if (table < 0 || table >= kTables || button < 1 || button > kButtons)
        return {};
    return name("SRC", table * kButtons + button);
}

Bytes router_start_value(uint16_t aid, uint16_t cmd, const uint8_t *index, size_t n)
{
    if (aid == AID_SETUP && n == 2) {
        const int a = index[0], b = index[1];
        switch (cmd) {
        case 0x1003: // aux delegation button b: AUXb (the first 48), else EDPVW; none inhibited
            return a <= 2 && b >= 1 && b <= kButtons ? be16(b <= kAuxBuses ? b : 0) : Bytes();
        case 0x103A: // delegation button b of aux box a: destination b
            return a <= 1 && b >= 1 && b <= kButtons ? be16(b) : Bytes();
        case 0x103C: // its source table: table 1
            return a <= 1 && b >= 1 && b <= kButtons ? Bytes{0} : Bytes();
        case 0x103D: // source button b of table a
            return a < kTables && b >= 1 && b <= kButtons ? be16(a * kButtons + b) : Bytes();
        case 0x1040: // level button b of aux box a: level b + 1
            return a <= 1 && b <= 3 ? be16(1 << b) : Bytes();
        case 0x1046: // every destination's SS enabled
            return a <= 1 && b >= 1 && b <= kButtons ? Bytes{0} : Bytes();
        default:
            return {};
        }
    }
    if (aid == AID_SETUP && n == 1 && (cmd == 0x103E || cmd == 0x103F))
        return index[0] < kTables ? Bytes{0} : Bytes(); // "Off", "No Assign"
    if (aid != AID_ROUTER || n < 1 || index[0] != 0)
        return {};
    const int d = n > 1 ? index[1] : 0;
    switch (cmd) {
    case 0x0001: // level
        return {0};
    case 0x0002: // the source button on destination button d
        return d >= 1 && d <= kDestButtons ? Bytes{static_cast<uint8_t>(d)} : Bytes();
    case 0x0003:
        return d >= 1 && d <= kDestButtons ? name("RTR", d) : Bytes();
    case 0x0004: // the name of the source on destination button d
        return d >= 1 && d <= kDestButtons ? router_source_name(0, d) : Bytes();
    case 0x0005: // source button index[2] of table index[1] (1-5)
        return n == 3 ? router_source_name(index[1] - 1, index[2]) : Bytes();
    case 0x0007: // protect status: nothing protected
        return Bytes(8, 0);
    default:
        return {};
    }
}

} // namespace procsim
