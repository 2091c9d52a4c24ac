// The switcher's Link tab: the Switcher Link page (7336.0) with its jumps,
// Internal Bus Link (7336.1) with Link Bus Select (7336.2) and Link Table
// Select (7336.3), GPI Link (7336.4) with GPI Link Adjust (7336.5), M/E
// Link (7336.6) and Key Transition Link (7336.7).
#pragma once

#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

namespace swrlink {

// ---- internal bus links

inline constexpr const char *kIBusPath = "Engineering Setup@Switcher@Link@Internal Bus Link";
inline constexpr const char *kLinkBusAssign = "Engineering Setup@Switcher@Link@Internal Bus Link@Link Bus Assign";
inline constexpr const char *kLinkTableAssign = "Engineering Setup@Switcher@Link@Internal Bus Link@Link Table Assign";
inline constexpr int kLinks = 64, kTables = 8, kMains = 128, kIntBuses = 202;

struct IBusLinkRec {
    int master; // internal bus 1-202, 0 none
    int linked;
    int table; // 1-8, 0 none
};
extern IBusLinkRec IBusLink[kLinks];
// For main crosspoint m (0-127) of table t (0-7) the crosspoint index
// 0-127 the linked bus takes.
extern int LinkTable[kTables][kMains];
extern int IBusLinkSel; // link 0-63 chosen on the three pages

// A Link Bus Assign value "link,master,linked,table" stored: the link
// index 0-63, or -1 (logged) for another field count or a number out of
// range, nothing stored.
int ibuslink_setdata_bus(const char *value);
// A Link Table Assign value "table,main,crosspoint" stored: the table
// 1-8, or -1 (logged) as above.
int ibuslink_setdata_table(const char *value);
// The display texts of link i (0-63): number, master and linked bus
// names ("--" for none) and the table ("-" for none).
struct LinkTexts {
    char number[8];
    char master[64];
    char linked[64];
    char table[8];
};
LinkTexts link_texts(int i);
// The name of internal bus b (1-202), "" while unknown.
const char *int_bus_name(int b);

// Link Bus Select and Link Table Select state (tests and tools).
struct BusSelState {
    int target, bus, table;
};
BusSelState bussel_state();
int bussel_gray(int row); // 1 for an inactive bus row 0-201
struct TableSelState {
    int table, main, slave, vk_mode;
};
TableSelState tablesel_state();

// ---- GPI links

inline constexpr const char *kGpiPath = "Engineering Setup@Switcher@Link@GPI Link";
inline constexpr int kPorts = 8, kEvents = 144, kGpiBuses = 118;

struct GPILinkRec {
    int delay;   // 0-300
    int link[8]; // event codes 0-144, 0 empty
    char text[160];
};
extern GPILinkRec GPILink[kPorts];
extern int GPILinkSel; // port 0-7
extern int GPILink_ReEntry;
// Event code of a received value: above 8191 less 8063; outside 0-144, 0.
int gpilink_decode(long value);
// The protocol code of event c: c for 0-128, c + 8063 for 129-144.
int gpilink_encode(int c);
// A Link List value of port p (0-7) stored: 0, or -1 (logged) when it is
// not eight whole numbers (the port is left unchanged).
int gpilink_setdata(int port, const char *value);
// The event names: 0 "-", 1-128 crosspoints, 129-144 transition buttons.
const char *gpilink_source_name(int c);
void gpilink_source_list();
// GPI Link Adjust state (tests and tools).
struct GpiAdjState {
    int link, source, bus, delay;
};
GpiAdjState gpiadj_state();
int gpiadj_bus_enable(int row); // 1, 0, -1 not reported

// ---- M/E and key transition links

inline constexpr const char *MeLinkCmd = "Engineering Setup@Switcher@Link@M/E Link@Set";
inline constexpr const char *KeyLinkCmd = "Engineering Setup@Switcher@Link@Key Link@Set";
struct MeLinkRec {
    char number[4];
    char only[4];
    char master[10];
    char linked[10];
    int flag, master_code, linked_code;
};
struct KeyLinkRec {
    char number[4];
    char master[12];
    char linked[12];
    int master_code, linked_code;
};
extern MeLinkRec MeLinkList[8];
extern KeyLinkRec KeyLinkList[32];
extern int MeLinkSelect, MeSrcSelect, MeSelect;
extern int KeyLinkSelect, KeySrcSelect, KeySelect;

// Back to the start-up state of every link page, and of each group.
void reset();
void ibuslink_reset();
void gpilink_reset();
void melink_reset();

} // namespace swrlink

extern const ButtonDef bt_engsetup_switcher_link[];
extern const ListDef ls_engsetup_switcher_link_ibuslink[], ls_engsetup_switcher_link_ibuslink_bussel[],
    ls_engsetup_switcher_link_ibuslink_tablesel[];
extern const ButtonDef bt_engsetup_switcher_link_ibuslink[], bt_engsetup_switcher_link_ibuslink_bussel[],
    bt_engsetup_switcher_link_ibuslink_tablesel[];
extern const KnobDef nb_engsetup_switcher_link_ibuslink[], nb_engsetup_switcher_link_ibuslink_bussel_mp2[],
    nb_engsetup_switcher_link_ibuslink_bussel2[], nb_engsetup_switcher_link_ibuslink_tablesel[],
    nb_engsetup_switcher_link_ibuslink_tablesel2[];
extern const PageProcDef pc_engsetup_switcher_link_ibuslink, pc_engsetup_switcher_link_ibuslink_bussel,
    pc_engsetup_switcher_link_ibuslink_tablesel;

extern const ListDef ls_engsetup_switcher_link_gpilink[], ls_engsetup_switcher_link_gpilink_adjust[];
extern const ButtonDef bt_engsetup_switcher_link_gpilink[], bt_engsetup_switcher_link_gpilink_adjust[];
extern const KnobDef nb_engsetup_switcher_link_gpilink[], nb_engsetup_switcher_link_gpilink_adjust_mp2[],
    nb_engsetup_switcher_link_gpilink_adjust2[];
extern const PageProcDef pc_engsetup_switcher_link_gpilink, pc_engsetup_switcher_link_gpilink_adjust;

extern const ListDef ls_engsetup_switcher_link_melink[], ls_engsetup_switcher_link_keylink[];
extern const ButtonDef bt_engsetup_switcher_link_melink[], bt_engsetup_switcher_link_keylink[];
extern const KnobDef nb_engsetup_switcher_link_melink_mp2[], nb_engsetup_switcher_link_keylink[];
extern const PageProcDef pc_engsetup_switcher_link_melink, pc_engsetup_switcher_link_keylink;

// Page rows (tab 6 of the switcher tab bar).
inline constexpr PageTable PageRow_SwrLink = {
    0x73360000, {"Engineering Setup", "Switcher", "Link"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 6},
     {OBJ_LS, ls_non, 0}, {OBJ_BT, bt_engsetup_switcher_link, 0}, {OBJ_NB, NB_Non, 0}},
    0,
};
inline constexpr PageTable PageRow_SwrIBusLink = {
    0x73360001, {"Engineering Setup", "Switcher", "Link", "Internal Bus Link"},
    {{OBJ_BA, &base_sub, 0x73360000}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 6},
     {OBJ_LS, ls_engsetup_switcher_link_ibuslink, 0}, {OBJ_BT, bt_engsetup_switcher_link_ibuslink, 0}, {OBJ_NB, nb_engsetup_switcher_link_ibuslink, 0},
     {OBJ_PC, &pc_engsetup_switcher_link_ibuslink, 0}},
    0,
};
inline constexpr PageTable PageRow_SwrLinkBusSelect = {
    0x73360002, {"Engineering Setup", "Switcher", "Link", "Internal Bus Link", "Link Bus Select"},
    {{OBJ_BA, &base_sub, 0x73360001}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 6},
     {OBJ_LS, ls_engsetup_switcher_link_ibuslink_bussel, 0}, {OBJ_BT, bt_engsetup_switcher_link_ibuslink_bussel, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_switcher_link_ibuslink_bussel, 0}},
    0,
};
inline constexpr PageTable PageRow_SwrLinkTableSelect = {
    0x73360003, {"Engineering Setup", "Switcher", "Link", "Internal Bus Link", "Link Table Select"},
    {{OBJ_BA, &base_sub, 0x73360001}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 6},
     {OBJ_LS, ls_engsetup_switcher_link_ibuslink_tablesel, 0}, {OBJ_BT, bt_engsetup_switcher_link_ibuslink_tablesel, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_switcher_link_ibuslink_tablesel, 0}},
    0,
};
inline constexpr PageTable PageRow_SwrGpiLink = {
    0x73360004, {"Engineering Setup", "Switcher", "Link", "GPI Link"},
    {{OBJ_BA, &base_sub, 0x73360000}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 6},
     {OBJ_LS, ls_engsetup_switcher_link_gpilink, 0}, {OBJ_BT, bt_engsetup_switcher_link_gpilink, 0}, {OBJ_NB, nb_engsetup_switcher_link_gpilink, 0},
     {OBJ_PC, &pc_engsetup_switcher_link_gpilink, 0}},
    0,
};
inline constexpr PageTable PageRow_SwrGpiLinkAdjust = {
    0x73360005, {"Engineering Setup", "Switcher", "Link", "GPI Link", "GPI Link Adjust"},
    {{OBJ_BA, &base_sub, 0x73360004}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 6},
     {OBJ_LS, ls_engsetup_switcher_link_gpilink_adjust, 0}, {OBJ_BT, bt_engsetup_switcher_link_gpilink_adjust, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_switcher_link_gpilink_adjust, 0}},
    0,
};
inline constexpr PageTable PageRow_SwrMeLink = {
    0x73360006, {"Engineering Setup", "Switcher", "Link", "M/E Link"},
    {{OBJ_BA, &base_sub, 0x73360000}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 6},
     {OBJ_LS, ls_engsetup_switcher_link_melink, 0}, {OBJ_BT, bt_engsetup_switcher_link_melink, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_switcher_link_melink, 0}},
    0,
};
inline constexpr PageTable PageRow_SwrKeyLink = {
    0x73360007, {"Engineering Setup", "Switcher", "Link", "Key Transition Link"},
    {{OBJ_BA, &base_sub, 0x73360000}, {OBJ_VF, vf_engsetup, 3}, {OBJ_HF, hf_engsetup_switcher, 6},
     {OBJ_LS, ls_engsetup_switcher_link_keylink, 0}, {OBJ_BT, bt_engsetup_switcher_link_keylink, 0}, {OBJ_NB, nb_engsetup_switcher_link_keylink, 0},
     {OBJ_PC, &pc_engsetup_switcher_link_keylink, 0}},
    0,
};
