// The values the switchers' and the panel's items hold from their start,
// before anything wrote them: a switcher comes up as after its default
// recall, so every selection item holds one of its own codes (every bus
// has crosspoint 1 on it, the keys fill from the key bus, the wipes and
// patterns take pattern 1, the transitions mix, the buses' video process
// is at unity, each bank's outputs carry its programs, clean feed and
// preview, and the format converters take the input format that suits the
// system's).
// Items no row names start at zeros.
#include "tests/procsim/plays.h"

#include <algorithm>
#include <cstring>

namespace procsim {

namespace {

constexpr int ANY = -1;

bool key_cmd1(uint8_t c1) { return c1 >= 0x62 && c1 <= 0x6E && (c1 - 0x62) % 4 == 0; }
// The pattern families of the keys and the wipes (mask, fill and edge
// matte, zabton, the key transition wipes and the wipe's edge matte).
bool pattern_cmd1(uint8_t c1)
{
    return (c1 >= 0x30 && c1 <= 0x35) || (c1 >= 0x37 && c1 <= 0x3D) || (c1 >= 0x3F && c1 <= 0x45) ||
           (c1 >= 0x48 && c1 <= 0x4D);
}

// A switcher item's start value: the regions, cmd1 (a run, or a family of
// cmd1 codes), a run of cmd2 codes, the first index byte (ANY every one),
// the value, the second index byte (ANY every one) and the length of the
// item's address (ANY every length).
struct SwrStart {
    const char *item;
    uint8_t ea_lo, ea_hi;
    int ea_mod4; // ANY, or the bank (region modulo 4) the row holds for
    uint8_t c1_lo, c1_hi;
    bool (*family)(uint8_t c1); // or null: the run c1_lo-c1_hi
    int c2_lo, c2_hi;           // ANY: every cmd2
    int x;
    Bytes value;
    int x2 = ANY;
    int alen = ANY;
};

const SwrStart kSwrStart[] = {
    // Every bus of every bank (the address: region and bus) has crosspoint
    // 1 on it, so the keys' fill and source buses name a source.
    {"Bus Crosspoint: 1", 0, 7, ANY, 0x00, 0x0F, nullptr, ANY, ANY, ANY, {0x00, 0x01}, ANY, 2},
    // The keys of every bank (cmd1 0x62 + 4 x key).
    {"Key Fill: Key Bus", 0, 7, ANY, 0, 0, key_cmd1, 0x00, 0x00, ANY, {1}},
    {"Key Source: Self", 0, 7, ANY, 0, 0, key_cmd1, 0x01, 0x01, ANY, {2}},
    // The sub mask is the bank's own wipe (P/P, M/E-1 to M/E-3, and the
    // same for the banks' second programs).
    {"Sub Mask Source: P/P Wipe", 0, 7, 0, 0, 0, key_cmd1, 0x03, 0x03, ANY, {2}},
    {"Sub Mask Source: M/E-1 Wipe", 0, 7, 1, 0, 0, key_cmd1, 0x03, 0x03, ANY, {3}},
    {"Sub Mask Source: M/E-2 Wipe", 0, 7, 2, 0, 0, key_cmd1, 0x03, 0x03, ANY, {4}},
    {"Sub Mask Source: M/E-3 Wipe", 0, 7, 3, 0, 0, key_cmd1, 0x03, 0x03, ANY, {5}},
    {"Key Edge: Normal", 0, 7, ANY, 0, 0, key_cmd1, 0x06, 0x06, ANY, {1}},
    {"Key Filters: 1", 0, 7, ANY, 0, 0, key_cmd1, 0x0A, 0x0B, ANY, {1}},
    {"Key Filters (second pair): 1", 0, 7, ANY, 0, 0, key_cmd1, 0x28, 0x29, ANY, {1}},
    {"Key Edge Fill: Matte", 0, 7, ANY, 0, 0, key_cmd1, 0x3E, 0x3E, ANY, {2}},
    {"Chroma Key Sample Mark: off", 0, 7, ANY, 0x50, 0x53, nullptr, 0x00, 0x00, ANY, {1}},
    {"Chroma Key Filters: 1", 0, 7, ANY, 0x50, 0x53, nullptr, 0x0C, 0x0D, ANY, {1}},
    {"Resizer Mask Source: Box", 0, 7, ANY, 0x58, 0x5B, nullptr, 0x28, 0x28, 228, {21}},
    // Pattern 1 (four BCD digits), invert off, multi shift type 1, source
    // the key's wipe.
    {"Pattern: 1", 0, 7, ANY, 0, 0, pattern_cmd1, 0x00, 0x00, ANY, {0x00, 0x01}},
    {"Pattern Invert: off", 0, 7, ANY, 0, 0, pattern_cmd1, 0x04, 0x04, ANY, {2}},
    {"Pattern Multi Shift: 1", 0, 7, ANY, 0, 0, pattern_cmd1, 0x06, 0x06, ANY, {1}},
    {"Pattern Source: Wipe", 0, 7, ANY, 0, 0, pattern_cmd1, 0x0C, 0x0C, ANY, {2}},
    // Transitions and the wipe.
    {"Transition Type: Mix", 0, 7, ANY, 0x11, 0x11, nullptr, ANY, ANY, ANY, {2}},
    {"Wipe Main Pattern: 1", 0, 7, ANY, 0x1B, 0x1B, nullptr, 0x00, 0x00, ANY, {0x00, 0x01}},
    {"Wipe Sub Pattern: 1", 0, 7, ANY, 0x1B, 0x1B, nullptr, 0x80, 0x80, ANY, {0x00, 0x01}},
    {"Wipe Direction: Normal", 0, 7, ANY, 0x1B, 0x1B, nullptr, 0x04, 0x04, ANY, {2}},
    {"Wipe Pattern Mix: off", 0, 7, ANY, 0x1B, 0x1B, nullptr, 0x05, 0x05, ANY, {1}},
    {"Wipe Edge Fill: Matte", 0, 7, ANY, 0x1B, 0x1B, nullptr, 0x49, 0x49, ANY, {2}},
    {"Wipe Multi Shift: 1", 0, 7, ANY, 0x1B, 0x1B, nullptr, 0x86, 0x86, ANY, {1}},
    {"Key Priority: 1,2,3,4", 0, 7, ANY, 0x1E, 0x1E, nullptr, 0x03, 0x03, ANY, {0xE4}},
    // The frame memories and the colour correctors.
    {"Frame Memory Multi Shift: 1", 0x14, 0x15, ANY, 0x10, 0x10, nullptr, 0x06, 0x06, ANY, {1}},
    {"Frame Memory Key Invert: off", 0x14, 0x15, ANY, 0x18, 0x18, nullptr, 0x04, 0x04, ANY, {2}},
    {"Color Corrector Mode: Tint", 0x16, 0x17, ANY, 0x13, 0x13, nullptr, 0x20, 0x20, ANY, {1}},
    {"Color Corrector Pattern Multi Shift: 1", 0x16, 0x17, ANY, 0x41, 0x42, nullptr, 0x17, 0x17, ANY, {1}},
    // The buses' video process at unity (relative and absolute forms;
    // cmd2 and the byte after it are the bus bank and bus).
    {"Video/Y/C Gain: 100.00", 0x1E, 0x1E, ANY, 0x20, 0x22, nullptr, ANY, ANY, ANY, {0xC0, 0x00}},
    {"Video/Y/C Gain (absolute): 100.00", 0x1E, 0x1E, ANY, 0x28, 0x2A, nullptr, ANY, ANY, ANY, {0xC0, 0x00}},
    {"Black Level: 0.00", 0x1E, 0x1E, ANY, 0x23, 0x23, nullptr, ANY, ANY, ANY, {0x10, 0x00}},
    {"Black Level (absolute): 0.00", 0x1E, 0x1E, ANY, 0x2B, 0x2B, nullptr, ANY, ANY, ANY, {0x10, 0x00}},
    {"Hue Delay: 0.00", 0x1E, 0x1E, ANY, 0x24, 0x24, nullptr, ANY, ANY, ANY, {0x80, 0x00}},
    {"Hue Delay (absolute): 0.00", 0x1E, 0x1E, ANY, 0x2C, 0x2C, nullptr, ANY, ANY, ANY, {0x80, 0x00}},
    // No M/E or key link is set: master and linked name no bank or keyer
    // (255), as the Clear of the link pages leaves them.
    {"M/E and Key Link: none", 0x20, 0x20, ANY, 0x11, 0x11, nullptr, 0x2C, 0x2D, ANY, {255, 255, 1}},
    // The GPI links may be entered again ("Enable").
    {"GPI Link Re-Entry: Enable", 0x20, 0x20, ANY, 0x17, 0x17, nullptr, 0x14, 0x14, ANY, {1}},
    // The setup: the DSK bus signal of each output.
    {"DSK Bus Signal Assign: 1", 0x20, 0x20, ANY, 0x12, 0x12, nullptr, 0x0F, 0x0F, ANY, {1}},
    // The outputs 1-6 of every bank (index bytes bank, output) carry the
    // bank's programs 1-4, its clean feed and its preview.
    {"M/E Output Assign: Out1 PGM1", 0x20, 0x20, ANY, 0x12, 0x12, nullptr, 0x0B, 0x0B, ANY, {0}, 0},
    {"M/E Output Assign: Out2 PGM2", 0x20, 0x20, ANY, 0x12, 0x12, nullptr, 0x0B, 0x0B, ANY, {1}, 1},
    {"M/E Output Assign: Out3 PGM3", 0x20, 0x20, ANY, 0x12, 0x12, nullptr, 0x0B, 0x0B, ANY, {2}, 2},
    {"M/E Output Assign: Out4 PGM4", 0x20, 0x20, ANY, 0x12, 0x12, nullptr, 0x0B, 0x0B, ANY, {3}, 3},
    {"M/E Output Assign: Out5 CLEAN", 0x20, 0x20, ANY, 0x12, 0x12, nullptr, 0x0B, 0x0B, ANY, {4}, 4},
    {"M/E Output Assign: Out6 PVW", 0x20, 0x20, ANY, 0x12, 0x12, nullptr, 0x0B, 0x0B, ANY, {5}, 5},
};

// A panel item's start value: area, command id and the value (for every
// index).
struct PanelStart {
    const char *item;
    uint16_t aid;
    uint16_t cmd;
    Bytes value;
};

const PanelStart kPanelStart[] = {
    {"Aux Assign Shift Mode: Off", 0x0A, 0x1004, {0}},
    {"RTR Mode Set Dest Shift Mode: Off", 0x0A, 0x103B, {0}},
    {"Next Trans Link: off", 0x0A, 0x1048, {3}},
};

// The format-converter boards of a switcher model: the model code's start
// (the longer codes first) and the self-diagnosis slots of boards 1 and 2
// (-1 none: the model takes one board).
struct FcModel {
    const char *code;
    int slot[2];
};

const FcModel kFcModels[] = {
    {"KTR6444GSF", {5, 4}},
    {"KTR6444G", {10, 9}},
    {"KTR8444", {4, -1}},
};

// The input format a converter board starts with for a system format (line,
// rate, scan): the first of the formats the boards take on that system
// (on a 1080P system those of the 1080i system of its rate). A system
// format missing here takes no converter format: the board's is not set.
struct FcStart {
    uint8_t system[3];
    uint8_t board[3];
};

const FcStart kFcStart[] = {
    {{3, 2, 0}, {0, 2, 0}}, // 576i/50: 1080i/50
    {{4, 1, 0}, {0, 1, 0}}, // 480i/59.94: 1080i/59.94
    {{2, 2, 1}, {3, 2, 0}}, // 720P/50: 576i/50
    {{2, 1, 1}, {4, 1, 0}}, // 720P/59.94: 480i/59.94
    {{0, 2, 0}, {3, 2, 0}}, // 1080i/50: 576i/50
    {{0, 1, 0}, {4, 1, 0}}, // 1080i/59.94: 480i/59.94
    {{0, 5, 2}, {3, 2, 0}}, // 1080PsF/25: 576i/50
    {{0, 4, 2}, {4, 1, 0}}, // 1080PsF/29.97: 480i/59.94
    {{0, 2, 1}, {3, 2, 0}}, // 1080P/50: 576i/50
    {{0, 1, 1}, {4, 1, 0}}, // 1080P/59.94: 480i/59.94
};

constexpr uint8_t kFormatUnset = 255;

bool row_holds(const SwrStart &r, const Bytes &a)
{
    if (a.size() < 2 || a[0] < r.ea_lo || a[0] > r.ea_hi || (r.ea_mod4 != ANY && (a[0] & 3) != r.ea_mod4))
        return false;
    if (r.family != nullptr ? !r.family(a[1]) : (a[1] < r.c1_lo || a[1] > r.c1_hi))
        return false;
    if (r.c2_lo != ANY && (a.size() < 3 || a[2] < r.c2_lo || a[2] > r.c2_hi))
        return false;
    if (r.alen != ANY && a.size() != static_cast<size_t>(r.alen))
        return false;
    if (r.x != ANY && (a.size() < 4 || a[3] != r.x))
        return false;
    return r.x2 == ANY || (a.size() >= 5 && a[4] == r.x2);
}

} // namespace

Bytes swr_start_value(const Bytes &address, size_t width)
{
    for (const SwrStart &r : kSwrStart)
        if (row_holds(r, address) && r.value.size() == width)
            return r.value;
    return Bytes(width, 0);
}

Bytes fc_signal_format_start(const std::string &model, const std::string &boards, const Bytes &video_format)
{
    Bytes record(9, kFormatUnset);
    const FcModel *fc = nullptr;
    for (const FcModel &m : kFcModels)
        if (model.compare(0, std::strlen(m.code), m.code) == 0) {
            fc = &m;
            break;
        }
    const uint8_t *board = nullptr;
    for (const FcStart &f : kFcStart)
        if (video_format.size() == 3 && std::equal(video_format.begin(), video_format.end(), f.system))
            board = f.board;
    // A board's format is set only where a working board sits in its slot.
    for (int b = 0; b < 2 && fc != nullptr && board != nullptr; b++)
        if (fc->slot[b] >= 0 && swr_board_start(boards, static_cast<uint8_t>(fc->slot[b]))[0] == 0)
            std::copy(board, board + 3, record.begin() + 3 * b);
    for (size_t i = 0; i < 3 && i < video_format.size(); i++)
        record[6 + i] = video_format[i];
    return record;
}

bool panel_start_value(uint16_t aid, uint16_t cmd, Bytes *value)
{
    for (const PanelStart &r : kPanelStart)
        if (r.aid == aid && r.cmd == cmd) {
            *value = r.value;
            return true;
        }
    return false;
}

} // namespace procsim
