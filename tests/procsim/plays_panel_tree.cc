// The panel's device, router, macro on-line edit and assignment items: a
// store of item values keyed by group, command id (without the write bit)
// and index bytes. A write is stored and echoed as the panel's report (the
// same message with the write bit clear; the macro all clear is kept
// without one); a read is answered from the store, then with the value a
// freshly started panel holds (its start values below; the router's are
// its factory state, plays_router.cc), and not at all for an item with
// neither. A crosspoint taken is reported with the name of the source the
// destination then carries. A write without a value of an item that has one is
// answered with the value held. A block read of the router's button names
// is answered with the names of the block held. The panel also keeps its
// top menu (the page-switch group, without command id): the line the menu
// writes is kept, a read answered with it. Tests read the store and report
// an operator's change through panel_value and device_report.
#include "tests/procsim/plays.h"
#include "tests/procsim/plays_panel_data.h"

#include <map>
#include <mutex>
#include <string>

namespace procsim {

namespace {

constexpr uint16_t AID_BOARD = 2;
constexpr uint16_t AID_PAGESWITCH = 5;
constexpr uint16_t AID_SETUP = 10;
constexpr uint16_t AID_OPERATION = 11;
constexpr uint16_t AID_TALLY = 12;
constexpr uint16_t AID_DEVICE = 14;
constexpr uint16_t AID_MACRO = 17;
constexpr uint16_t AID_ROUTER = 22;

constexpr uint16_t ROUTER_XPT = 0x0002;
constexpr uint16_t ROUTER_SRC_NAME = 0x0004;
constexpr uint16_t ROUTER_BUTTON_NAME = 0x0005;
constexpr uint16_t ROUTER_BLOCK_READ = 0x0006;
constexpr uint16_t MACRO_ALL_CLEAR = 0x0000;
constexpr uint16_t MACRO_MODIFY_FLAG = 0x000F;
constexpr size_t MODIFY_FLAG_BYTES = 13;

// An item kind the play keeps: its group, command id and the number of
// index bytes in front of the value.
struct ItemLayout {
    uint16_t aid;
    uint16_t cmd;
    uint8_t index;
};

constexpr ItemLayout Layouts[] = {
    // Device group: work buffers, rewind actions, test fire and tally back of
    // the GPI, P-bus and macro timelines; disk-recorder/VTR channels.
    {AID_DEVICE, 0x0000, 2}, // P-bus work buffer: N1, device
    {AID_DEVICE, 0x0100, 1}, // GPI output
    {AID_DEVICE, 0x0200, 1},
    {AID_DEVICE, 0x0201, 1},
    {AID_DEVICE, 0x0203, 1},
    {AID_DEVICE, 0x0204, 1},
    {AID_DEVICE, 0x0205, 1},
    {AID_DEVICE, 0x0206, 0}, // speed fit
    {AID_DEVICE, 0x0301, 0}, // macro timeline action
    {AID_DEVICE, 0x0F00, 0}, // tally back
    {AID_DEVICE, 0x0F01, 2}, // test fire: buffer, channel
    {AID_DEVICE, 0x1000, 4}, // P-bus rewind: N1, N1 (16-bit), device
    {AID_DEVICE, 0x1100, 3}, // GPI rewind: N2 (16-bit), GPI
    {AID_DEVICE, 0x1200, 3}, // timecodes: channel, N2 (16-bit)
    {AID_DEVICE, 0x1201, 3},
    {AID_DEVICE, 0x1202, 3},
    {AID_DEVICE, 0x1203, 3}, // variable speed: channel, 0, 0
    {AID_DEVICE, 0x1204, 3},
    {AID_DEVICE, 0x1205, 3},
    {AID_DEVICE, 0x1301, 0}, // macro timeline rewind action
    {AID_DEVICE, 0x1F00, 2}, // rewind-action test fire
    {AID_DEVICE, 0x2000, 3}, // P-bus direct store: N1, device, store byte
    {AID_DEVICE, 0x2200, 0}, // VTR tally back
    {AID_DEVICE, 0x2201, 1},
    {AID_DEVICE, 0x2202, 1},
    {AID_DEVICE, 0x2300, 1}, // file list update, cancel, unload
    {AID_DEVICE, 0x2301, 1},
    {AID_DEVICE, 0x2302, 1},
    {AID_DEVICE, 0x2303, 1},
    {AID_DEVICE, 0x2304, 1},
    {AID_DEVICE, 0x2305, 2}, // file open: channel, load or new
    {AID_DEVICE, 0x2306, 1},
    {AID_DEVICE, 0x2307, 1},
    {AID_DEVICE, 0x2308, 1},
    // Router group: level, crosspoints, names, block reads, protect status.
    {AID_ROUTER, 0x0001, 1},
    {AID_ROUTER, 0x0002, 2},
    {AID_ROUTER, 0x0003, 2},
    {AID_ROUTER, 0x0004, 2},
    {AID_ROUTER, ROUTER_BUTTON_NAME, 3}, // 0, table, button
    {AID_ROUTER, ROUTER_BLOCK_READ, 4},  // 0, table, first, last
    {AID_ROUTER, 0x0007, 1},
    // Macro on-line edit of the work register (the attachments and the event
    // data are the effect play's and the daemon's own).
    {AID_MACRO, 0x0003, 0},
    {AID_MACRO, 0x0004, 0},
    {AID_MACRO, 0x0005, 0},
    {AID_MACRO, 0x0006, 0},
    {AID_MACRO, 0x0007, 0},
    {AID_MACRO, 0x0008, 0},
    {AID_MACRO, 0x0009, 0},
    {AID_MACRO, 0x000A, 0},
    {AID_MACRO, 0x000B, 0},
    {AID_MACRO, 0x000C, 0},
    {AID_MACRO, 0x000D, 0},
    {AID_MACRO, MACRO_MODIFY_FLAG, 0},
    {AID_MACRO, MACRO_ALL_CLEAR, 0}, // the attachments' all-clear flag
    // Button and bus assignments of the setup group.
    {AID_SETUP, 0x1009, 2}, // key trans link: module, key
    {AID_SETUP, 0x1021, 1}, // default key-frame duration: device 0-14
    {AID_SETUP, 0x1010, 1}, // bank of a panel row: row
    {AID_SETUP, 0x1011, 1}, // bank operation: bank
    {AID_SETUP, 0x1012, 2}, // DSK fader button: module, key
    {AID_SETUP, 0x1023, 0}, // next trans all
    {AID_SETUP, 0x1030, 1}, // ten-key region button
    {AID_SETUP, 0x1031, 1}, // device of a DCU serial port: port 0-59
    {AID_SETUP, 0x1032, 1}, // port whose file list a DCU serial port shares
    {AID_SETUP, 0x1043, 0}, // ten-key default recall
    {AID_SETUP, 0x1056, 1}, // Main/Sub role of a panel row: row
    {AID_SETUP, 0x1058, 1}, // compact key module
    {AID_SETUP, 0x1000, 2}, // crosspoint button: table 0-14, button 1-128
    {AID_SETUP, 0x1001, 1}, // crosspoint shift mode of a table
    {AID_SETUP, 0x102B, 1}, // display shift mode of a table
    {AID_SETUP, 0x1066, 1}, // mixer crosspoint of a button
    {AID_SETUP, 0x105F, 1}, // menu panel button
    {AID_SETUP, 0x1068, 1}, // multi-function module: mode select button
    {AID_SETUP, 0x1069, 2}, // multi-function module: effect/macro edit key (page, key)
    // Panel configuration and operation items.
    {AID_BOARD, 0x0000, 1},     // compact key unit configuration: unit
    {AID_OPERATION, 0x000A, 1}, // button last pressed for an assignment: box
    {AID_OPERATION, 0x0018, 0}, // crosspoint buttons of a row
    {AID_OPERATION, 0x001A, 1}, // cue-up mode of a disk-recorder/VTR channel
    {AID_TALLY, 0x1004, 0},     // S-Bus remote mode
    {AID_SETUP, 0x102C, 0},     // P-bus control: Trigger or Timeline
    // Operation preferences of the panel (Engineering Setup@Panel@Operation).
    {AID_SETUP, 0x1027, 0}, // button tally mode
    {AID_SETUP, 0x000F, 0}, // system tally type
    {AID_SETUP, 0x1028, 0}, // trans rate display
    {AID_SETUP, 0x104C, 0}, // S-Bus name link
    {AID_SETUP, 0x1005, 0}, // source/dest name
    {AID_SETUP, 0x1006, 0}, // name display mode
    {AID_SETUP, 0x100F, 0}, // main split fader
    {AID_SETUP, 0x1007, 0}, // custom button: auto trans/cut swap
    {AID_SETUP, 0x1008, 0}, // trans preview
    {AID_SETUP, 0x1024, 0}, // auto trans/take
    {AID_SETUP, 0x1022, 0}, // run
    {AID_SETUP, 0x105E, 0}, // key source bus
    {AID_SETUP, 0x1044, 0}, // GXN-6444 button: FTB
    {AID_SETUP, 0x1025, 0}, // key bus crosspoint hold
    {AID_SETUP, 0x102A, 0}, // util button
    {AID_SETUP, 0x102D, 0}, // GXN-2444 button: VQE select
    {AID_SETUP, 0x1045, 0}, // crosspoint hold
    {AID_SETUP, 0x106B, 0}, // auto trans/take key on stats
    {AID_SETUP, 0x101D, 0}, // effect mode: recall mode
    {AID_SETUP, 0x101E, 0}, // edit enable auto off
    {AID_SETUP, 0x101F, 0}, // 1st KF auto insert
    {AID_SETUP, 0x1020, 1}, // effect auto save: device 0-14
    {AID_SETUP, 0x1034, 1}, // rewind & 1st KF: device 0-14
    {AID_SETUP, 0x1013, 0}, // sensitivity: trackball normal
    {AID_SETUP, 0x1014, 0}, // trackball fine
    {AID_SETUP, 0x1015, 0}, // joystick normal
    {AID_SETUP, 0x1016, 0}, // joystick fine
    {AID_SETUP, 0x1017, 0}, // double click
    {AID_SETUP, 0x1072, 1}, // jog dial sensitivity: normal 0, push 1
    {AID_SETUP, 0x105B, 0}, // shuttle/variable dial range
    {AID_SETUP, 0x1041, 0}, // macro execution mode
    {AID_SETUP, 0x1049, 1}, // Vorla pad edit mode: bank 0-3
    {AID_SETUP, 0x1062, 0}, // attachment setting mode
    {AID_SETUP, 0x1070, 0}, // macro 2nd recall mode
    {AID_SETUP, 0x106F, 0}, // macro recall override
    {AID_SETUP, 0x1073, 0}, // attached button indication
};

// The value a freshly started panel holds for an item (empty: none), by
// its index byte (0 for an item without one).
struct StartValue {
    uint16_t aid;
    uint16_t cmd;
    int first; // index range
    int last;
    Bytes (*value)(int index);
};

// The ten-key region buttons 1-22 start with the panel's default regions,
// one region each (the other three "No Assign").
constexpr uint8_t TenKeyDefaultRegions[22] = {1,  2,  3,  0,  255, 4,  5,  6,  7,  67, 32,
                                              33, 34, 35, 96, 36,  37, 38, 39, 97, 64, 65};
Bytes tenkey_regions(int button) { return {TenKeyDefaultRegions[button - 1], 0xFF, 0xFF, 0xFF}; }
// Panel rows 1-4 hold M/E-1, M/E-2, M/E-3 and P/P, each in its main role.
Bytes row_bank(int row)
{
    constexpr uint8_t banks[4] = {1, 2, 3, 0};
    return {banks[row - 1]};
}
Bytes zero(int) { return {0}; }
Bytes enabled(int) { return {1}; }
Bytes no_module(int) { return Bytes(8, 0); }
Bytes row_buttons(int) { return {24}; }
Bytes not_cleared(int) { return {1}; } // "false": no all clear since the start
Bytes no_action(int) { return {0, 0}; }   // "OFF,0"
Bytes timeline(int) { return {1}; }       // "Timeline"
Bytes no_assign(int) { return {0xFF}; }   // "No Assign"
Bytes no_key_pair(int) { return {0xFF, 0xFF}; } // "No Assign,No Assign"
Bytes bkgd(int) { return {0x01}; }        // the next transition takes the background alone
Bytes no_macro_action(int) { return {0, 0, 0}; } // "0,0": no macro action, number 0
Bytes no_duration(int) { return {0, 0, 0, 0}; }  // 00:00:00:00, as the switchers' own

constexpr StartValue StartValues[] = {
    {AID_SETUP, 0x1030, 1, 22, tenkey_regions},
    {AID_SETUP, 0x1010, 1, 4, row_bank},
    {AID_SETUP, 0x1011, 0, 3, enabled},       // P/P, M/E-1 to M/E-3 enabled
    {AID_SETUP, 0x1056, 1, 4, zero},          // rows 1-4 main
    {AID_BOARD, 0x0000, 0, 7, no_module},     // no compact key module fitted
    {AID_OPERATION, 0x000A, 0, 1, zero},      // the first button
    {AID_OPERATION, 0x0018, 0, 0, row_buttons},
    {AID_TALLY, 0x1004, 0, 0, zero},          // Mode1
    {AID_MACRO, MACRO_ALL_CLEAR, 0, 0, not_cleared},
    // The GPI and P-bus timelines start with every entry off (the P-bus
    // items' first index byte is 0), the P-bus control in timeline mode.
    {AID_DEVICE, 0x0100, 1, 8, no_action},
    {AID_DEVICE, 0x1100, 0, 0, no_action},
    {AID_DEVICE, 0x0000, 0, 0, no_action},
    {AID_DEVICE, 0x1000, 0, 0, no_action},
    {AID_SETUP, 0x102C, 0, 0, timeline},
    // The macro timeline runs no macro, on its action or on a rewind.
    {AID_DEVICE, 0x0301, 0, 0, no_macro_action},
    {AID_DEVICE, 0x1301, 0, 0, no_macro_action},
    // No DCU serial port drives a device or shares another's file list, and
    // no compact key module is assigned (none is fitted); the next
    // transition takes the background.
    {AID_SETUP, 0x1031, 0, 59, no_assign},
    {AID_SETUP, 0x1032, 0, 59, no_assign},
    {AID_SETUP, 0x1058, 0x00, 0x63, no_key_pair},
    {AID_SETUP, 0x1023, 0, 0, bkgd},
    // The program buttons of the menu panel and of the multi-function
    // module start on the first entry of their tables: "TOP", "Effect" and
    // "Insert/Insert Before" (pages 0, 1 and 0x10 of the edit keys).
    // The crosspoint tables shift "Off" and show "Display".
    {AID_SETUP, 0x1001, 0, 14, zero},
    {AID_SETUP, 0x102B, 0, 14, zero},
    {AID_SETUP, 0x105F, 0, 37, zero},
    {AID_SETUP, 0x1068, 0, 7, zero},
    {AID_SETUP, 0x1069, 0, 1, zero},
    {AID_SETUP, 0x1069, 0x10, 0x10, zero},
    // The operation preferences start on their first values ("Independ",
    // "R1", "Frame", ...).
    {AID_SETUP, 0x1027, 0, 0, zero},
    {AID_SETUP, 0x000F, 0, 0, zero},
    {AID_SETUP, 0x1028, 0, 0, zero},
    {AID_SETUP, 0x104C, 0, 0, zero},
    {AID_SETUP, 0x1005, 0, 0, zero},
    {AID_SETUP, 0x1006, 0, 0, zero},
    {AID_SETUP, 0x100F, 0, 0, zero},
    {AID_SETUP, 0x1007, 0, 0, zero},
    {AID_SETUP, 0x1008, 0, 0, zero},
    {AID_SETUP, 0x1024, 0, 0, zero},
    {AID_SETUP, 0x1022, 0, 0, zero},
    {AID_SETUP, 0x105E, 0, 0, zero},
    {AID_SETUP, 0x1044, 0, 0, zero},
    {AID_SETUP, 0x1025, 0, 0, zero},
    {AID_SETUP, 0x102A, 0, 0, zero},
    {AID_SETUP, 0x102D, 0, 0, zero},
    {AID_SETUP, 0x1045, 0, 0, zero},
    {AID_SETUP, 0x106B, 0, 0, zero},
    {AID_SETUP, 0x101D, 0, 0, zero},
    {AID_SETUP, 0x101E, 0, 0, zero},
    {AID_SETUP, 0x101F, 0, 0, zero},
    {AID_SETUP, 0x1020, 0, 14, zero},
    {AID_SETUP, 0x1021, 0, 14, no_duration},
    {AID_SETUP, 0x1034, 0, 14, zero},
    {AID_SETUP, 0x1013, 0, 0, zero},
    {AID_SETUP, 0x1014, 0, 0, zero},
    {AID_SETUP, 0x1015, 0, 0, zero},
    {AID_SETUP, 0x1016, 0, 0, zero},
    {AID_SETUP, 0x1017, 0, 0, zero},
    {AID_SETUP, 0x1072, 0, 1, zero},
    {AID_SETUP, 0x105B, 0, 0, zero},
    {AID_SETUP, 0x1041, 0, 0, zero},
    {AID_SETUP, 0x1049, 0, 3, zero},
    {AID_SETUP, 0x1062, 0, 0, zero},
    {AID_SETUP, 0x1070, 0, 0, zero},
    {AID_SETUP, 0x106F, 0, 0, zero},
    {AID_SETUP, 0x1073, 0, 0, zero},
};

Bytes start_value(uint16_t aid, uint16_t cmd, const uint8_t *index, size_t n)
{
    int i = n > 0 ? index[0] : 0;
    for (const StartValue &s : StartValues)
        if (s.aid == aid && s.cmd == cmd && i >= s.first && i <= s.last)
            return s.value(i);
    if (aid == AID_ROUTER)
        return router_start_value(aid, cmd, index, n);
    // Button b of every crosspoint table, and of the mixer's, selects pair
    // (crosspoint) b, none inhibited.
    if (aid == AID_SETUP && cmd == 0x1000 && n == 2 && index[0] <= 14 && index[1] >= 1 && index[1] <= 128)
        return {0, index[1]};
    if (aid == AID_SETUP && cmd == 0x1066 && n == 1 && index[0] >= 1 && index[0] <= 128)
        return {0, index[0]};
    // Button k of each DSK fader module works key k of the P/P bank.
    if (aid == AID_SETUP && cmd == 0x1012 && n == 2 && index[0] <= 3 && index[1] <= 3)
        return {0, index[1]};
    return device_vtr_start_value(aid, cmd, index, n);
}

const ItemLayout *layout_of(uint16_t aid, uint16_t cmd)
{
    for (const ItemLayout &l : Layouts)
        if (l.aid == aid && l.cmd == cmd)
            return &l;
    return nullptr;
}

struct PanelItems : PlayState {
    std::map<Bytes, Bytes, BytesLess> values; // [aid][cmd][index bytes] -> value
    std::string top_menu = "TopMenu#Top"; // the top menu the panel shows at the start
};

// The play runs on the simulator thread, the test API on the test's.
std::mutex Mu;

Bytes key_of(uint16_t aid, uint16_t cmd, const uint8_t *index, size_t n);

PanelItems &state(Sim &sim)
{
    auto &slot = sim.play_state[PLAY_P2_PANEL];
    if (!slot) {
        auto items = std::make_unique<PanelItems>();
        if (sim.multi_function_module()) {
            const uint8_t unit = 0;
            items->values[key_of(AID_BOARD, 0x0000, &unit, 1)] = {0x43, 0, 0, 0, 0, 0, 0, 0};
        }
        slot = std::move(items);
    }
    return static_cast<PanelItems &>(*slot);
}

uint8_t hi(int v) { return static_cast<uint8_t>((v >> 8) & 0xFF); }
uint8_t lo(int v) { return static_cast<uint8_t>(v & 0xFF); }

Bytes key_of(uint16_t aid, uint16_t cmd, const uint8_t *index, size_t n)
{
    Bytes k(4 + n);
    k[0] = hi(aid);
    k[1] = lo(aid);
    k[2] = hi(cmd);
    k[3] = lo(cmd);
    for (size_t i = 0; i < n; i++)
        k[4 + i] = index[i];
    return k;
}

Bytes concat(const Bytes &a, const Bytes &b)
{
    Bytes out(a);
    out.resize(a.size() + b.size());
    for (size_t i = 0; i < b.size(); i++)
        out[a.size() + i] = b[i];
    return out;
}

// The name reports of a block read [0][table][first][last]: one report of
// command 0x0005 for every button of the block that has a name.
std::vector<Bytes> block_names(PanelItems &st, const uint8_t *d)
{
    std::vector<Bytes> out;
    for (int button = d[2]; button <= d[3] && button <= 255; button++) {
        uint8_t index[3] = {d[0], d[1], static_cast<uint8_t>(button)};
        auto it = st.values.find(key_of(AID_ROUTER, ROUTER_BUTTON_NAME, index, 3));
        Bytes held = it != st.values.end() ? it->second : router_start_value(AID_ROUTER, ROUTER_BUTTON_NAME, index, 3);
        if (!held.empty())
            out.push_back(panel_message(AID_ROUTER, ROUTER_BUTTON_NAME, concat(Bytes(index, index + 3), held)));
    }
    return out;
}

// The page-switch group [0][4][count][0][5][text]: the text is a whole
// menu line, "TopMenu#" and the name of a top menu, which the panel sends
// when its top-menu key is pressed. The menu writes the line of the top
// menu it shows (the panel lights that key) and the panel keeps it; a
// message without text reads it.
// A crosspoint taken on destination button dest (source button src of the
// destination's source table): the router's report of the name of the
// source the destination now carries, which is kept for later reads.
Bytes crosspoint_name(Sim &sim, PanelItems &st, uint8_t dest, uint8_t src)
{
    const Bytes table = auxrtr_value(sim, AID_SETUP, 0x103C, {0, dest});
    const uint8_t index[2] = {0, dest};
    Bytes name = router_source_name(table.empty() ? 0 : table[0], src);
    if (name.empty())
        name.assign(17, 0);
    st.values[key_of(AID_ROUTER, ROUTER_SRC_NAME, index, 2)] = name;
    return panel_message(AID_ROUTER, ROUTER_SRC_NAME, concat(Bytes(index, index + 2), name));
}

bool topmenu_answer(Sim &sim, const Bytes &f)
{
    if (f.size() < 6 || f[0] != 0 || f[1] != 4 || f[4] != 0 || f[5] != AID_PAGESWITCH)
        return false;
    std::string text(f.begin() + 6, f.end());
    {
        std::lock_guard<std::mutex> lock(Mu);
        PanelItems &st = state(sim);
        if (!text.empty()) {
            st.top_menu = text;
            return true;
        }
        text = st.top_menu;
    }
    sim.send_frame(PANEL_LINK, panel_group_message(AID_PAGESWITCH, Bytes(text.begin(), text.end())));
    return true;
}

} // namespace

bool panel_answer(Sim &sim, const Bytes &f)
{
    if (topmenu_answer(sim, f))
        return true;
    if (f.size() < 8)
        return false;
    uint16_t aid = static_cast<uint16_t>((f[4] << 8) | f[5]);
    uint16_t cmd = static_cast<uint16_t>(((f[6] & 0x7F) << 8) | f[7]);
    bool write = (f[6] & 0x80) != 0;
    const ItemLayout *layout = layout_of(aid, cmd);
    if (layout == nullptr)
        return false;
    const uint8_t *d = f.data() + 8;
    size_t n = f.size() - 8;
    if (n < layout->index)
        return true; // ours, but too short to name an item: nothing to answer
    std::vector<Bytes> out;
    {
        std::lock_guard<std::mutex> lock(Mu);
        PanelItems &st = state(sim);
        Bytes key = key_of(aid, cmd, d, layout->index);
        Bytes value(d + layout->index, d + n);
        Bytes start = start_value(aid, cmd, d, layout->index);
        auto it = st.values.find(key);
        Bytes held = it != st.values.end() ? it->second : start;
        Bytes index(d, d + layout->index);
        if (write && value.empty() && !start.empty()) {
            out.push_back(panel_message(aid, cmd, concat(index, held)));
        } else if (write) {
            if (aid == AID_MACRO && cmd == MACRO_MODIFY_FLAG)
                value.assign(MODIFY_FLAG_BYTES, 0); // a write clears the work register's flags
            if (!value.empty() || (aid == AID_MACRO && cmd == MACRO_MODIFY_FLAG))
                st.values[key] = value;
            Bytes echo = f;
            echo[6] &= 0x7F;
            if (aid == AID_MACRO && cmd == MACRO_MODIFY_FLAG)
                echo = panel_message(aid, cmd, value);
            // The all clear is reported as the attachments it clears (the
            // effect play); the flag itself is kept for later reads.
            if (!(aid == AID_MACRO && cmd == MACRO_ALL_CLEAR))
                out.push_back(echo);
            if (aid == AID_ROUTER && cmd == ROUTER_XPT && n == 3)
                out.push_back(crosspoint_name(sim, st, d[1], d[2]));
        } else if (aid == AID_ROUTER && cmd == ROUTER_BLOCK_READ) {
            out = block_names(st, d);
        } else if (!held.empty()) {
            out.push_back(panel_message(aid, cmd, concat(index, held)));
        }
    }
    for (const Bytes &m : out)
        sim.send_frame(PANEL_LINK, m);
    return true;
}

Bytes panel_value(Sim &sim, uint16_t aid, uint16_t cmd, const Bytes &index)
{
    std::lock_guard<std::mutex> lock(Mu);
    PanelItems &st = state(sim);
    auto it = st.values.find(key_of(aid, static_cast<uint16_t>(cmd & 0x7FFF), index.data(), index.size()));
    return it == st.values.end() ? Bytes() : it->second;
}

bool device_report(Sim &sim, uint16_t aid, uint16_t cmd, const Bytes &index, const Bytes &value)
{
    cmd = static_cast<uint16_t>(cmd & 0x7FFF);
    {
        std::lock_guard<std::mutex> lock(Mu);
        state(sim).values[key_of(aid, cmd, index.data(), index.size())] = value;
    }
    return sim.send_frame(PANEL_LINK, panel_message(aid, cmd, concat(index, value)));
}

} // namespace procsim
