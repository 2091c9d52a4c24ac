// The menu tables under "Router": the router's level, crosspoint
// selection, destination, source and button names, the block reads of the
// button names and the protect status (all items of the router group).
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/menutree/device/devctl.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/panel/assign.h"
#include "varnix/menutree/panel/panel_tree.h"
#include "varnix/menutree/panel/tree_local.h"
#include "varnix/menutree/tree_rows.h"

using namespace pnltree;

namespace {

// Destinations and sources are numbered 0 to 64; the first of each is read
// at the initial read.
inline constexpr int ROUTER_NUMBERS = 65;
// Button tables 1 to 5 of 128 buttons, read in blocks 0 to 5.
inline constexpr int ROUTER_TABLES = 5;
inline constexpr int ROUTER_BUTTONS = 128;
inline constexpr int ROUTER_BLOCKS = 6;

constexpr const char *TableNames[ROUTER_TABLES] = {"TBL 1", "TBL 2", "TBL 3", "TBL 4", "TBL 5"};
constexpr const char *BlockNames[ROUTER_BLOCKS] = {"BLOCK 0", "BLOCK 1", "BLOCK 2", "BLOCK 3", "BLOCK 4", "BLOCK 5"};

constexpr auto RouterV01C01_tbl = run<ROUTER_NUMBERS>([](int n) {
    return ktr_row_leaf(number_name(n), arg1(n), 0x0002, 0, pnl_enc_byte_with_xpt, pnl_dec_byte_std, -1,
        static_cast<uint16_t>((n == 0) ? IR_PANEL : 0));
});

constexpr auto RouterV01C02_tbl = run<ROUTER_NUMBERS>([](int n) {
    return ktr_row_leaf(number_name(n), arg1(n), 0x0003, 0, pnl_enc_data17_name_with_router, pnl_dec_data17, -1,
        static_cast<uint16_t>((n == 0) ? IR_PANEL : 0));
});

constexpr auto RouterV01C03_tbl = run<ROUTER_NUMBERS>([](int n) {
    return ktr_row_leaf(number_name(n), arg1(n), 0x0004, 0, pnl_enc_data17_name_with_router, pnl_dec_data17, -1,
        static_cast<uint16_t>((n == 0) ? IR_PANEL : 0));
});

constexpr auto RouterV01C0401_tbl = run<ROUTER_BUTTONS>([](int i) {
    return ktr_row_leaf(number_name(i + 1), arg2(i + 1), 0x0005, 0, pnl_enc_data17_name_tbl_with_router,
        pnl_dec_data17);
});

constexpr auto RouterV01C04_tbl =
    run<ROUTER_TABLES>([](int i) { return ktr_row_node(TableNames[i], arg1(i + 1), RouterV01C0401_tbl.data()); });

constexpr auto RouterV01C0501_tbl = run<ROUTER_BLOCKS>([](int b) {
    return ktr_row_leaf(BlockNames[b], arg2(b), 0x0006, 0, pnl_enc_data17_name_block_with_router, nullptr, -1,
        static_cast<uint16_t>((b == 0) ? IR_PANEL : 0));
});

// "TBL 1" and its "BLOCK 0" carry the init mark, but neither "Src Btn Name
// Read" nor the tables below it let the initial read descend: the menu adds
// the blocks it shows when its router pages open.
constexpr auto RouterV01C05_tbl = run<ROUTER_TABLES>([](int i) {
    return ktr_row(TableNames[i], arg1(i + 1), 0, 0, RouterV01C0501_tbl.data(), nullptr, nullptr, -1,
        static_cast<uint16_t>((i == 0) ? IR_PANEL : 0), 0);
});

constexpr CmdString_t RouterV01_tbl[] = {
    ktr_row_leaf("Level", arg1(0), 0x0001, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    // The initial read stops here: the router pages add the destinations,
    // sources and names they show (which is also when the panel is asked).
    ktr_row_node("Xpt Select", 0, RouterV01C01_tbl.data()),
    ktr_row_node("Dest Name", 0, RouterV01C02_tbl.data()),
    ktr_row_node("Src Name", 0, RouterV01C03_tbl.data()),
    ktr_row_node("Src Btn Name", 0, RouterV01C04_tbl.data()),
    ktr_row_node("Src Btn Name Read", 0, RouterV01C05_tbl.data()),
    ktr_row_leaf("Protect Status", arg1(0), 0x0007, 0, pnl_enc_data8_with_numarg1, pnl_dec_data8),
    KTR_ROW_END,
};

} // namespace

const CmdString_t Router_tbl[] = {
    ktr_row_node("Router Control", aid(PNL_GRP_ROUTER), RouterV01_tbl, IR_PANEL),
    KTR_ROW_END,
};
