// The panel message codec: header, generic encoders and decoders, value
// tables and conversion, sub-decoders for other trees and the reads of
// this panel's own items.
#include "varnix/menutree/menu_panel.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "common/framing.h"
#include "varnix/codecs/pnl_dec.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/scale_conv.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/core/util.h"
#include "varnix/menutree/swr_system_reads.h"

namespace {

// ---- value tables ------------------------------------------------------------

constexpr PnlValRow val_onoff[] = {
    {"true", 1}, {"false", 0}, {nullptr, 0},
};
// Inverted sense: "true" is sent as 0 and "false" as 1. Swapping this table with val_onoff would
// turn the setting round without any error.
constexpr PnlValRow val_onoff_reverse[] = {
    {"true", 0}, {"false", 1}, {nullptr, 0},
};
// Has the same rows as val_onoff_reverse but is a table of its own, so it can also be looked up by
// its own name.
constexpr PnlValRow val_macroinsertenableflag[] = {
    {"true", 0}, {"false", 1}, {nullptr, 0},
};
// Two codes share the text "true". Reading 0 or 1 gives "true", but writing "true" sends 0,
// because the search by text stops at the first row that fits.
constexpr PnlValRow val_store[] = {
    {"true", 0}, {"true", 1}, {"false", 2}, {nullptr, 0},
};
// Codes 1 and 3 read as "true", 0 and 2 as "false", so bit 0 decides the text. Writing sends just
// 1 or 0, since those rows come first; a code of 3 that is read and written back becomes 1.
constexpr PnlValRow val_shotbox_attr[] = {
    {"true", 1}, {"true", 3}, {"false", 0}, {"false", 2}, {nullptr, 0},
};
// Just codes 3 and 7 have a text. Any other code makes the conversion to text fail.
constexpr PnlValRow val_transitionbuttonlink[] = {
    {"false", 3}, {"true", 7}, {nullptr, 0},
};
// "M/E1" and "true" share code 1. Reading 1 gives "M/E1", the earlier row, so "true" is accepted
// when writing but never shown.
constexpr PnlValRow val_extensionpanel[] = {
    {"P/P", 0}, {"M/E1", 1}, {"M/E2", 2}, {"M/E3", 3}, {"true", 1}, {nullptr, 0},
};
constexpr PnlValRow val_reset[] = {
    {"Reset", 0}, {"All Clear", 1}, {nullptr, 0},
};
constexpr PnlValRow val_resume[] = {
    {"Resume", 1}, {"Custom", 0}, {nullptr, 0},
};
constexpr PnlValRow val_startup[] = {
    {"Factory", 0}, {"User", 1}, {nullptr, 0},
};
// is_pnl_dualprocmode() and is_pnl_singleproc3g() compare the raw codes 3 and 4 of this table, so
// changing those rows means changing them too.
constexpr PnlValRow val_simulmode[] = {
    {"Dual Proc", 3}, {"Single Simul", 1}, {"Dual Simul", 2}, {"Single Proc", 0}, {"Single Proc 3G", 4},
    {nullptr, 0},
};
// The colours alternate: Rn has code 2 * (n - 1) and Gn the one after it, so "R3" is 4 and "G3" is
// 5.
constexpr PnlValRow val_systemtallytype[] = {
    {"R1", 0}, {"G1", 1}, {"R2", 2}, {"G2", 3}, {"R3", 4}, {"G3", 5}, {"R4", 6}, {"G4", 7}, {"R5", 8}, {"G5", 9},
    {"R6", 10}, {"G6", 11}, {"R7", 12}, {"G7", 13}, {"R8", 14}, {"G8", 15}, {nullptr, 0},
};
constexpr PnlValRow val_xptnamemode[] = {
    {"Sw'er Local", 0}, {"S-Bus Description", 1}, {"S-Bus Type+No.", 2}, {nullptr, 0},
};
constexpr PnlValRow val_xptnamedisplaymode[] = {
    {"Auto", 0}, {"2 Character", 1}, {"4 Character", 2}, {nullptr, 0},
};
constexpr PnlValRow val_transpvwmode[] = {
    {"Lock", 0}, {"Hold", 1}, {nullptr, 0},
};
constexpr PnlValRow val_xptshiftmode[] = {
    {"Off", 0}, {"Lock", 1}, {"Hold", 2}, {nullptr, 0},
};
constexpr PnlValRow val_mainsplitfader[] = {
    {"Right", 0}, {"Left", 1}, {nullptr, 0},
};
// "P/P" has code 0 although it stands behind the M/E rows; the order of rows doesn't matter where
// the codes differ.
constexpr PnlValRow val_mereassign[] = {
    {"M/E-1", 1}, {"M/E-2", 2}, {"M/E-3", 3}, {"P/P", 0}, {"No Assign", 255}, {nullptr, 0},
};
constexpr PnlValRow val_meenable[] = {
    {"Disable", 0}, {"Enable", 1}, {"Inhibit", 2}, {nullptr, 0},
};
constexpr PnlValRow val_dskfaderassign[] = {
    {"Key1", 0}, {"Key2", 1}, {"Key3", 2}, {"Key4", 3}, {"All", 254}, {"Disable", 255}, {nullptr, 0},
};
// The codes are single bits, but the conversion compares the whole byte. A combination such as 3,
// "Bkgd" with "Key1", matches no row and gives no text; pnl_read_nexttrans() returns the raw byte
// for such cases.
constexpr PnlValRow val_nexttransall[] = {
    {"Bkgd", 1}, {"Key1", 2}, {"Key2", 4}, {"Key3", 8}, {"Key4", 16}, {"Key Priority", 32}, {nullptr, 0},
};
constexpr PnlValRow val_autotransmode[] = {
    {"Continue", 0}, {"Cancel", 1}, {nullptr, 0},
};
constexpr PnlValRow val_ftbautotransmode[] = {
    {"Continue", 0}, {"Cancel", 1}, {nullptr, 0},
};
constexpr PnlValRow val_keybusxpthold[] = {
    {"Normal", 0}, {"Protect", 1}, {nullptr, 0},
};
constexpr PnlValRow val_refmodule[] = {
    {"Joystick", 0}, {"Trackball", 1}, {nullptr, 0},
};
constexpr PnlValRow val_utilmode[] = {
    {"Hold", 0}, {"Lock", 1}, {nullptr, 0},
};
// The shown step is one above the code: "1" is 0 and "5" is 4. The texts "0" and "6" are refused.
constexpr PnlValRow val_brightness[] = {
    {"1", 0}, {"2", 1}, {"3", 2}, {"4", 3}, {"5", 4}, {nullptr, 0},
};
constexpr PnlValRow val_jogdialsensitivity[] = {
    {"1", 0}, {"2", 1}, {"3", 2}, {"4", 3}, {"5", 4}, {"6", 5}, {nullptr, 0},
};
constexpr PnlValRow val_alarm[] = {
    {"Disable", 0}, {"Enable", 1}, {nullptr, 0},
};
constexpr PnlValRow val_lcltransatakebtntly[] = {
    {"Disable", 0}, {"Enable", 1}, {nullptr, 0},
};
constexpr PnlValRow val_macrorecalloverride[] = {
    {"Disable", 0}, {"Enable", 1}, {nullptr, 0},
};
constexpr PnlValRow val_effrecallmode[] = {
    {"Recall", 0}, {"Recall&Rewind", 1}, {"Recall&Run", 2}, {nullptr, 0},
};
constexpr PnlValRow val_nrmlsense[] = {
    {"x1", 0}, {"x2", 1}, {"x4", 2}, {nullptr, 0},
};
constexpr PnlValRow val_finesense[] = {
    {"1/2", 0}, {"1/4", 1}, {"1/8", 2}, {nullptr, 0},
};
constexpr PnlValRow val_dblclksense[] = {
    {"Fast", 0}, {"Normal", 1}, {"Slow", 2}, {nullptr, 0},
};
constexpr PnlValRow val_SHTLDialRange[] = {
    {"Narrow", 0}, {"Wide", 1}, {nullptr, 0},
};
constexpr PnlValRow val_shiftallbusmode[] = {
    {"Display", 0}, {"Shift All Bus", 1}, {nullptr, 0},
};
constexpr PnlValRow val_pbustriggertimeline[] = {
    {"Trigger", 0}, {"Timeline", 1}, {nullptr, 0},
};
constexpr PnlValRow val_buttontallymode[] = {
    {"System", 1}, {"Independ", 0}, {nullptr, 0},
};
constexpr PnlValRow val_transratedisplaymode[] = {
    {"Frame", 0}, {"Timecode", 1}, {nullptr, 0},
};
constexpr PnlValRow val_vorlapaddisplaymode[] = {
    {"Pattern", 0}, {"Register Name", 1}, {nullptr, 0},
};
constexpr PnlValRow val_sseffectdisplaymode[] = {
    {"Register No.", 0}, {"Register Name", 1}, {nullptr, 0},
};
// Bit 0 is the present state and 128 marks a change: 129 is "NG->OK", whose low bit says OK.
// pnl_read_procstatus() relies on this and returns just bit 0.
constexpr PnlValRow val_procstatus[] = {
    {"NG", 0}, {"OK", 1}, {"OK->NG", 128}, {"NG->OK", 129}, {nullptr, 0},
};
// The same three modes appear twice, 128 apart: 1 is the grayed form of "Recue" and 129 the plain
// one.
constexpr PnlValRow val_looprecuemode[] = {
    {"Grayout_Normal", 0}, {"Grayout_Recue", 1}, {"Grayout_Loop", 2}, {"Normal", 128}, {"Recue", 129},
    {"Loop", 130}, {nullptr, 0},
};
constexpr PnlValRow val_transmodulelimit[] = {
    {"Ptn Limit/KF", 0}, {"Play/Stop/Cue", 1}, {"Main/Sub", 2}, {"Inhibit", 255}, {nullptr, 0},
};
constexpr PnlValRow val_transmodulenormal[] = {
    {"Normal/Reverse", 0}, {"Play/Stop/Cue", 1}, {"Main/Sub", 2}, {"Inhibit", 255}, {nullptr, 0},
};
constexpr PnlValRow val_macroactionmode[] = {
    {"Normal", 0}, {"Step", 1}, {nullptr, 0},
};
constexpr PnlValRow val_undobuttonassign[] = {
    {"UNDO", 0}, {"MACRO", 1}, {nullptr, 0},
};
constexpr PnlValRow val_vqeselect[] = {
    {"Pre Select", 0}, {"Override", 1}, {nullptr, 0},
};
constexpr PnlValRow val_xpthold[] = {
    {"A/B Bus", 0}, {"All Bus", 1}, {nullptr, 0},
};
constexpr PnlValRow val_scueditorportassign[] = {
    {"Serial Tally", 0}, {"Editor Keyboard", 1}, {nullptr, 0},
};
constexpr PnlValRow val_vorlapadeditmode[] = {
    {"Pause Only", 0}, {"Full Editing", 1}, {nullptr, 0},
};
constexpr PnlValRow val_attachmentsettingmode[] = {
    {"With Button Function", 0}, {"W/o Button Function", 1}, {nullptr, 0},
};
constexpr PnlValRow val_keysrcbusselectmode[] = {
    {"Key", 0}, {"VideoKey", 1}, {nullptr, 0},
};
constexpr PnlValRow val_sbusremote[] = {
    {"Mode1", 0}, {"Mode2", 1}, {nullptr, 0},
};
constexpr PnlValRow val_auxbusxptoverride[] = {
    {"Momentary", 0}, {"Latch", 1}, {nullptr, 0},
};
constexpr PnlValRow val_macro2ndrecallmode[] = {
    {"Cancel", 0}, {"Continue", 1}, {nullptr, 0},
};
constexpr PnlValRow val_macrobeforeaftermode[] = {
    {"Before", 0}, {"After", 1}, {nullptr, 0},
};
constexpr PnlValRow val_macrorunmode[] = {
    {"Previous", 0}, {"Next", 1}, {nullptr, 0},
};
constexpr PnlValRow val_macroinsertmode[] = {
    {"Edit Insert", 0}, {"Auto Insert", 1}, {nullptr, 0},
};
constexpr PnlValRow val_mainsubassign[] = {
    {"Main", 0}, {"Sub", 1}, {"Main&Sub", 2}, {"No Assign", 255}, {nullptr, 0},
};
constexpr PnlValRow val_compactkeytrans[] = {
    {"MIX", 0}, {"WIPE", 1}, {"VQE", 2}, {"CUT", 3}, {"K-SS 3/4", 4}, {"NO ASSIGN", 255}, {nullptr, 0},
};
constexpr PnlValRow val_transmoduletranstype[] = {
    {"MIX", 0}, {"NAM", 1}, {"SUPER MIX", 2}, {"PRESET COLOR MIX", 3}, {"WIPE", 4}, {"VQE", 5}, {"FM1&2 CLIP", 6},
    {"FM3&4 CLIP", 7}, {"FM5&6 CLIP", 8}, {"FM7&8 CLIP", 9}, {"KF", 10}, {"No Assign", 255}, {nullptr, 0},
};
constexpr PnlValRow val_xptmodulemcro[] = {
    {"Pre Mcro/Post Mcro", 0}, {"Reserved", 1}, {"Main/Sub", 2}, {"Dual Bkgd Bus", 3}, {"Utility/Shotbox", 4},
    {"Inhibit Set", 5}, {"Aux Ctrl/Aux Disply", 6}, {nullptr, 0},
};
constexpr PnlValRow val_modeselassign[] = {
    {"Effect", 0}, {"Snapshot", 1}, {"Shotbox", 2}, {"Macro", 3}, {"Wipe Snapshot", 4}, {"VQE Wipe Snapshot", 5},
    {"Transition Rate", 6}, {"Key Adjust", 7}, {"Key Snapshot", 8}, {"NO ASSIGN", 255}, {nullptr, 0},
};
// For the M/E keys the high four bits are the M/E number and the low four bits the key counted
// from 0: "ME2 KEY3" is 0x22, which is 34. The DSK rows use 0 in the high part.
constexpr PnlValRow val_dskftbmodule[] = {
    {"DSK1", 0}, {"DSK2", 1}, {"DSK3", 2}, {"DSK4", 3}, {"ME1 KEY1", 16}, {"ME1 KEY2", 17}, {"ME1 KEY3", 18},
    {"ME1 KEY4", 19}, {"ME2 KEY1", 32}, {"ME2 KEY2", 33}, {"ME2 KEY3", 34}, {"ME2 KEY4", 35}, {"ME3 KEY1", 48},
    {"ME3 KEY2", 49}, {"ME3 KEY3", 50}, {"ME3 KEY4", 51}, {"NO ASSIGN", 255}, {nullptr, 0},
};
constexpr PnlValRow val_ftbmodule[] = {
    {"PST", 0}, {"P/P", 1}, {"M/E1", 2}, {"M/E2", 3}, {"M/E3", 4}, {"P/P Sub", 5}, {"M/E1 Sub", 6}, {"M/E2 Sub", 7},
    {"M/E3 Sub", 8}, {"P/P K", 9}, {"M/E1 K", 10}, {"M/E2 K", 11}, {"M/E3 K", 12}, {"P/P K2", 13}, {"M/E1 K2", 14},
    {"M/E2 K2", 15}, {"M/E3 K2", 16}, {"VQE V", 17}, {"VQE K", 18}, {"SHIFT", 128}, {"AUTO/AUTO", 129},
    {"NO ASSIGN", 255}, {nullptr, 0},
};
// Here the low four bits count keys from 1, unlike val_dskftbmodule: "ME2 Key3" is 0x23, which is
// 35. "No Assign" and "Default" share 255, so "Default" can be written but reads back as "No
// Assign".
constexpr PnlValRow val_compactkeyassign[] = {
    {"PP Key1", 1}, {"PP Key2", 2}, {"PP Key3", 3}, {"PP Key4", 4}, {"ME1 Key1", 17}, {"ME1 Key2", 18},
    {"ME1 Key3", 19}, {"ME1 Key4", 20}, {"ME2 Key1", 33}, {"ME2 Key2", 34}, {"ME2 Key3", 35}, {"ME2 Key4", 36},
    {"ME3 Key1", 49}, {"ME3 Key2", 50}, {"ME3 Key3", 51}, {"ME3 Key4", 52}, {"Key1", 241}, {"Key2", 242},
    {"Key3", 243}, {"Key4", 244}, {"No Assign", 255}, {"Default", 255}, {nullptr, 0},
};
// The codes come in three blocks, 0 to 14, 32 to 45 and 64 to 66, plus 255. A code in a gap, such
// as 15, has no text.
constexpr PnlValRow val_effmacro_editassign[] = {
    {"Insert/Insert Before", 0}, {"Modify/Relative Modify", 1}, {"Delete", 2}, {"Copy", 3},
    {"Paste/Paste Before", 4}, {"Undo", 5}, {"Auto Insert", 6}, {"All", 7}, {"From To", 8}, {"Key Frame Loop", 9},
    {"Pause", 10}, {"Constant Duration", 11}, {"Effect Duration", 12}, {"Key Frame Duration", 13}, {"Delay", 14},
    {"Goto Timecode", 32}, {"Goto Key Frame(Event)", 33}, {"Prev", 34}, {"Next", 35}, {"Rewind", 36}, {"Run", 37},
    {"FF", 38}, {"Effect Loop", 39}, {"Stop Next", 40}, {"Normal", 41}, {"Reverse", 42}, {"Normal/Reverse", 43},
    {"Store", 44}, {"Recall", 45}, {"Exit", 64}, {"Shift", 65}, {"Next Page", 66}, {"NO ASSIGN", 255}, {nullptr, 0},
};
constexpr PnlValRow val_serialporttype[] = {
    {"No Assign", 0}, {"P-Bus", 1}, {"VTR", 2}, {"DDR RK7L", 3}, {"DDR VDCP", 4}, {"Extended VTR", 5},
    {"Mixer ESAM-II", 6}, {"AS ES-BUS", 7}, {"Simple VDCP", 8}, {nullptr, 0},
};
constexpr PnlValRow val_serialportscu[] = {
    {"No Assign", 0}, {"SCU1", 1}, {"SCU2", 2}, {"SCU3", 3}, {nullptr, 0},
};
constexpr PnlValRow val_serialportvtrtcsrc[] = {
    {"LTC", 0}, {"LTC:VITC", 1}, {"CTL", 2}, {"VITC", 3}, {nullptr, 0},
};
constexpr PnlValRow val_serialportddrtype[] = {
    {"Player", 1}, {"Recorder", 2}, {"R/P", 3}, {"No Assign", 255}, {nullptr, 0},
};
// The codes start at 1, so a byte still at 0 has no text and its conversion fails. The other DDR
// VDCP tables below start at 1 as well.
constexpr PnlValRow val_serialportddrvdcptype[] = {
    {"Player", 1}, {"Recorder", 2}, {nullptr, 0},
};
constexpr PnlValRow val_serialportddrtcsrc[] = {
    {"LTC", 0}, {"VITC", 1}, {"TIMER", 2}, {nullptr, 0},
};
constexpr PnlValRow val_serialportddrvdcptcsense[] = {
    {"Zero", 1}, {"SOM", 2}, {nullptr, 0},
};
constexpr PnlValRow val_serialportddrvdcpnamemode[] = {
    {"Fixed8", 1}, {"Variable", 2}, {nullptr, 0},
};
constexpr PnlValRow val_serialportddrvdcp_framectrmode[] = {
    {"Drop", 1}, {"Non Drop", 2}, {nullptr, 0},
};
constexpr PnlValRow val_timelineaction[] = {
    {"No Assign", 0}, {"Cueup", 1}, {"Start", 2}, {"Stop", 3}, {nullptr, 0},
};
constexpr PnlValRow val_vtrstatus[] = {
    {"XXXX", 0}, {"Local", 1}, {"Tape Out", 2}, {"Rec", 3}, {"Cue >", 4}, {"Cue <", 5}, {"Eject", 6},
    {"Stb Off", 7}, {"Stop", 8}, {"Play", 9}, {"FF", 10}, {"Rewind", 11}, {"Shtl >", 12}, {"Shtl <", 13},
    {"Var >", 14}, {"Var <", 15}, {"Jog >", 16}, {"Jog <", 17}, {"Still", 18}, {"NO ASSIGN", 19}, {nullptr, 0},
};
// Holds 0 to 16 and 255. Numbers between, such as 17, are refused in both directions.
constexpr PnlValRow val_num[] = {
    {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}, {"9", 9}, {"10", 10},
    {"11", 11}, {"12", 12}, {"13", 13}, {"14", 14}, {"15", 15}, {"16", 16}, {"255", 255}, {nullptr, 0},
};
// Covers the whole byte range, so reading always finds a text. Writing compares texts exactly: "7"
// is accepted but "007" is not, while a command converted as a plain number would take both.
constexpr PnlValRow val_ddrstatus[] = {
    {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}, {"9", 9}, {"10", 10},
    {"11", 11}, {"12", 12}, {"13", 13}, {"14", 14}, {"15", 15}, {"16", 16}, {"17", 17}, {"18", 18}, {"19", 19},
    {"20", 20}, {"21", 21}, {"22", 22}, {"23", 23}, {"24", 24}, {"25", 25}, {"26", 26}, {"27", 27}, {"28", 28},
    {"29", 29}, {"30", 30}, {"31", 31}, {"32", 32}, {"33", 33}, {"34", 34}, {"35", 35}, {"36", 36}, {"37", 37},
    {"38", 38}, {"39", 39}, {"40", 40}, {"41", 41}, {"42", 42}, {"43", 43}, {"44", 44}, {"45", 45}, {"46", 46},
    {"47", 47}, {"48", 48}, {"49", 49}, {"50", 50}, {"51", 51}, {"52", 52}, {"53", 53}, {"54", 54}, {"55", 55},
    {"56", 56}, {"57", 57}, {"58", 58}, {"59", 59}, {"60", 60}, {"61", 61}, {"62", 62}, {"63", 63}, {"64", 64},
    {"65", 65}, {"66", 66}, {"67", 67}, {"68", 68}, {"69", 69}, {"70", 70}, {"71", 71}, {"72", 72}, {"73", 73},
    {"74", 74}, {"75", 75}, {"76", 76}, {"77", 77}, {"78", 78}, {"79", 79}, {"80", 80}, {"81", 81}, {"82", 82},
    {"83", 83}, {"84", 84}, {"85", 85}, {"86", 86}, {"87", 87}, {"88", 88}, {"89", 89}, {"90", 90}, {"91", 91},
    {"92", 92}, {"93", 93}, {"94", 94}, {"95", 95}, {"96", 96}, {"97", 97}, {"98", 98}, {"99", 99}, {"100", 100},
    {"101", 101}, {"102", 102}, {"103", 103}, {"104", 104}, {"105", 105}, {"106", 106}, {"107", 107}, {"108", 108},
    {"109", 109}, {"110", 110}, {"111", 111}, {"112", 112}, {"113", 113}, {"114", 114}, {"115", 115}, {"116", 116},
    {"117", 117}, {"118", 118}, {"119", 119}, {"120", 120}, {"121", 121}, {"122", 122}, {"123", 123}, {"124", 124},
    {"125", 125}, {"126", 126}, {"127", 127}, {"128", 128}, {"129", 129}, {"130", 130}, {"131", 131}, {"132", 132},
    {"133", 133}, {"134", 134}, {"135", 135}, {"136", 136}, {"137", 137}, {"138", 138}, {"139", 139}, {"140", 140},
    {"141", 141}, {"142", 142}, {"143", 143}, {"144", 144}, {"145", 145}, {"146", 146}, {"147", 147}, {"148", 148},
    {"149", 149}, {"150", 150}, {"151", 151}, {"152", 152}, {"153", 153}, {"154", 154}, {"155", 155}, {"156", 156},
    {"157", 157}, {"158", 158}, {"159", 159}, {"160", 160}, {"161", 161}, {"162", 162}, {"163", 163}, {"164", 164},
    {"165", 165}, {"166", 166}, {"167", 167}, {"168", 168}, {"169", 169}, {"170", 170}, {"171", 171}, {"172", 172},
    {"173", 173}, {"174", 174}, {"175", 175}, {"176", 176}, {"177", 177}, {"178", 178}, {"179", 179}, {"180", 180},
    {"181", 181}, {"182", 182}, {"183", 183}, {"184", 184}, {"185", 185}, {"186", 186}, {"187", 187}, {"188", 188},
    {"189", 189}, {"190", 190}, {"191", 191}, {"192", 192}, {"193", 193}, {"194", 194}, {"195", 195}, {"196", 196},
    {"197", 197}, {"198", 198}, {"199", 199}, {"200", 200}, {"201", 201}, {"202", 202}, {"203", 203}, {"204", 204},
    {"205", 205}, {"206", 206}, {"207", 207}, {"208", 208}, {"209", 209}, {"210", 210}, {"211", 211}, {"212", 212},
    {"213", 213}, {"214", 214}, {"215", 215}, {"216", 216}, {"217", 217}, {"218", 218}, {"219", 219}, {"220", 220},
    {"221", 221}, {"222", 222}, {"223", 223}, {"224", 224}, {"225", 225}, {"226", 226}, {"227", 227}, {"228", 228},
    {"229", 229}, {"230", 230}, {"231", 231}, {"232", 232}, {"233", 233}, {"234", 234}, {"235", 235}, {"236", 236},
    {"237", 237}, {"238", 238}, {"239", 239}, {"240", 240}, {"241", 241}, {"242", 242}, {"243", 243}, {"244", 244},
    {"245", 245}, {"246", 246}, {"247", 247}, {"248", 248}, {"249", 249}, {"250", 250}, {"251", 251}, {"252", 252},
    {"253", 253}, {"254", 254}, {"255", 255}, {nullptr, 0},
};
// Accepts 0 to 59 and 255. The number 60 is refused although it fits the byte.
constexpr PnlValRow val_dcuserialport_device[] = {
    {"No Assign", 255}, {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8},
    {"9", 9}, {"10", 10}, {"11", 11}, {"12", 12}, {"13", 13}, {"14", 14}, {"15", 15}, {"16", 16}, {"17", 17},
    {"18", 18}, {"19", 19}, {"20", 20}, {"21", 21}, {"22", 22}, {"23", 23}, {"24", 24}, {"25", 25}, {"26", 26},
    {"27", 27}, {"28", 28}, {"29", 29}, {"30", 30}, {"31", 31}, {"32", 32}, {"33", 33}, {"34", 34}, {"35", 35},
    {"36", 36}, {"37", 37}, {"38", 38}, {"39", 39}, {"40", 40}, {"41", 41}, {"42", 42}, {"43", 43}, {"44", 44},
    {"45", 45}, {"46", 46}, {"47", 47}, {"48", 48}, {"49", 49}, {"50", 50}, {"51", 51}, {"52", 52}, {"53", 53},
    {"54", 54}, {"55", 55}, {"56", 56}, {"57", 57}, {"58", 58}, {"59", 59}, {nullptr, 0},
};
// The codes follow from the number: "FMn CLIP" is n + 11 and "SBOXn" is n + 19, so "SBOX45" is 64.
constexpr PnlValRow val_devctrlmodule[] = {
    {"DEV1", 0}, {"DEV2", 1}, {"DEV3", 2}, {"DEV4", 3}, {"DEV5", 4}, {"DEV6", 5}, {"DEV7", 6}, {"DEV8", 7},
    {"DEV9", 8}, {"DEV10", 9}, {"DEV11", 10}, {"DEV12", 11}, {"FM1 CLIP", 12}, {"FM2 CLIP", 13}, {"FM3 CLIP", 14},
    {"FM4 CLIP", 15}, {"FM5 CLIP", 16}, {"FM6 CLIP", 17}, {"FM7 CLIP", 18}, {"FM8 CLIP", 19}, {"SBOX1", 20},
    {"SBOX2", 21}, {"SBOX3", 22}, {"SBOX4", 23}, {"SBOX5", 24}, {"SBOX6", 25}, {"SBOX7", 26}, {"SBOX8", 27},
    {"SBOX9", 28}, {"SBOX10", 29}, {"SBOX11", 30}, {"SBOX12", 31}, {"SBOX13", 32}, {"SBOX14", 33}, {"SBOX15", 34},
    {"SBOX16", 35}, {"SBOX17", 36}, {"SBOX18", 37}, {"SBOX19", 38}, {"SBOX20", 39}, {"SBOX21", 40}, {"SBOX22", 41},
    {"SBOX23", 42}, {"SBOX24", 43}, {"SBOX25", 44}, {"SBOX26", 45}, {"SBOX27", 46}, {"SBOX28", 47}, {"SBOX29", 48},
    {"SBOX30", 49}, {"SBOX31", 50}, {"SBOX32", 51}, {"SBOX33", 52}, {"SBOX34", 53}, {"SBOX35", 54}, {"SBOX36", 55},
    {"SBOX37", 56}, {"SBOX38", 57}, {"SBOX39", 58}, {"SBOX40", 59}, {"SBOX41", 60}, {"SBOX42", 61}, {"SBOX43", 62},
    {"SBOX44", 63}, {"SBOX45", 64}, {"SBOX46", 65}, {"SBOX47", 66}, {"SBOX48", 67}, {"SBOX49", 68}, {"SBOX50", 69},
    {"SBOX51", 70}, {"SBOX52", 71}, {"SBOX53", 72}, {"SBOX54", 73}, {"SBOX55", 74}, {"SBOX56", 75}, {"SBOX57", 76},
    {"SBOX58", 77}, {"SBOX59", 78}, {"SBOX60", 79}, {"SBOX61", 80}, {"SBOX62", 81}, {"SBOX63", 82}, {"SBOX64", 83},
    {"SBOX65", 84}, {"SBOX66", 85}, {"SBOX67", 86}, {"SBOX68", 87}, {"SBOX69", 88}, {"SBOX70", 89}, {"SBOX71", 90},
    {"SBOX72", 91}, {"SBOX73", 92}, {"SBOX74", 93}, {"SBOX75", 94}, {"SBOX76", 95}, {"SBOX77", 96}, {"SBOX78", 97},
    {"SBOX79", 98}, {"SBOX80", 99}, {"SBOX81", 100}, {"SBOX82", 101}, {"SBOX83", 102}, {"SBOX84", 103},
    {"SBOX85", 104}, {"SBOX86", 105}, {"SBOX87", 106}, {"SBOX88", 107}, {"SBOX89", 108}, {"SBOX90", 109},
    {"SBOX91", 110}, {"SBOX92", 111}, {"SBOX93", 112}, {"SBOX94", 113}, {"SBOX95", 114}, {"SBOX96", 115},
    {"SBOX97", 116}, {"SBOX98", 117}, {"SBOX99", 118}, {"DELAY", 119}, {"RECUE", 120}, {"LOOP", 121},
    {"FM LOOP", 122}, {"NO ASSIGN", 255}, {nullptr, 0},
};
// The region codes lie in blocks: VQEn is n + 31 and DEVn is n + 95. The SUB regions took 12 to
// 15, behind USER8, so the rows are not in numeric order.
constexpr PnlValRow val_10keyregion[] = {
    {"P/P", 0}, {"M/E1", 1}, {"M/E2", 2}, {"M/E3", 3}, {"USER1", 4}, {"USER2", 5}, {"USER3", 6}, {"USER4", 7},
    {"USER5", 8}, {"USER6", 9}, {"USER7", 10}, {"USER8", 11}, {"VQE1", 32}, {"VQE2", 33}, {"VQE3", 34},
    {"VQE4", 35}, {"VQE5", 36}, {"VQE6", 37}, {"VQE7", 38}, {"VQE8", 39}, {"VQE9", 40}, {"VQE10", 41},
    {"VQE11", 42}, {"VQE12", 43}, {"P-BUS", 64}, {"GPI", 65}, {"SP", 66}, {"RTR", 67}, {"DEV1", 96}, {"DEV2", 97},
    {"DEV3", 98}, {"DEV4", 99}, {"DEV5", 100}, {"DEV6", 101}, {"DEV7", 102}, {"DEV8", 103}, {"DEV9", 104},
    {"DEV10", 105}, {"DEV11", 106}, {"DEV12", 107}, {"P/P SUB", 12}, {"M/E1 SUB", 13}, {"M/E2 SUB", 14},
    {"M/E3 SUB", 15}, {"MACRO", 69}, {"MASTER", 128}, {"No Assign", 255}, {nullptr, 0},
};
// The menu rows end at 29 and the Prefs rows start at 128, with "PrefsN" at N + 127: "Prefs16" is
// 143.
constexpr PnlValRow val_menupanel[] = {
    {"TOP", 0}, {"M/E1", 1}, {"M/E2", 2}, {"M/E3", 3}, {"P/P", 4}, {"FRAME MEM", 5}, {"COLOR BKGD", 6},
    {"AUX/MON", 7}, {"CCR", 8}, {"COPY SWAP", 9}, {"MISC", 10}, {"STATS", 11}, {"SPACE_12", 12}, {"VQE", 13},
    {"GLB EFF", 14}, {"SPACE_15", 15}, {"SPACE_16", 16}, {"RTR", 17}, {"SPACE_18", 18}, {"DEV", 19}, {"MCRO", 20},
    {"KEY FRAME", 21}, {"EFF", 22}, {"SNAPSHOT", 23}, {"SHOTBOX", 24}, {"FILE", 25}, {"UTIL", 26},
    {"ENG SETUP", 27}, {"DIAG", 28}, {"SUB MENU SITE", 29}, {"Prefs1", 128}, {"Prefs2", 129}, {"Prefs3", 130},
    {"Prefs4", 131}, {"Prefs5", 132}, {"Prefs6", 133}, {"Prefs7", 134}, {"Prefs8", 135}, {"Prefs9", 136},
    {"Prefs10", 137}, {"Prefs11", 138}, {"Prefs12", 139}, {"Prefs13", 140}, {"Prefs14", 141}, {"Prefs15", 142},
    {"Prefs16", 143}, {"NO ASSIGN", 255}, {nullptr, 0},
};
// AUXn is n + 4, MONn is n + 68 and VQEn is n + 77, so "AUX48" is 52 and "MON8" is 76.
constexpr PnlValRow val_xpttableassign[] = {
    {"P/P", 0}, {"M/E-1", 1}, {"M/E-2", 2}, {"M/E-3", 3}, {"EDPVW", 4}, {"AUX1", 5}, {"AUX2", 6}, {"AUX3", 7},
    {"AUX4", 8}, {"AUX5", 9}, {"AUX6", 10}, {"AUX7", 11}, {"AUX8", 12}, {"AUX9", 13}, {"AUX10", 14}, {"AUX11", 15},
    {"AUX12", 16}, {"AUX13", 17}, {"AUX14", 18}, {"AUX15", 19}, {"AUX16", 20}, {"AUX17", 21}, {"AUX18", 22},
    {"AUX19", 23}, {"AUX20", 24}, {"AUX21", 25}, {"AUX22", 26}, {"AUX23", 27}, {"AUX24", 28}, {"AUX25", 29},
    {"AUX26", 30}, {"AUX27", 31}, {"AUX28", 32}, {"AUX29", 33}, {"AUX30", 34}, {"AUX31", 35}, {"AUX32", 36},
    {"AUX33", 37}, {"AUX34", 38}, {"AUX35", 39}, {"AUX36", 40}, {"AUX37", 41}, {"AUX38", 42}, {"AUX39", 43},
    {"AUX40", 44}, {"AUX41", 45}, {"AUX42", 46}, {"AUX43", 47}, {"AUX44", 48}, {"AUX45", 49}, {"AUX46", 50},
    {"AUX47", 51}, {"AUX48", 52}, {"AUX49", 53}, {"AUX50", 54}, {"AUX51", 55}, {"AUX52", 56}, {"AUX53", 57},
    {"AUX54", 58}, {"AUX55", 59}, {"AUX56", 60}, {"AUX57", 61}, {"AUX58", 62}, {"AUX59", 63}, {"AUX60", 64},
    {"AUX61", 65}, {"AUX62", 66}, {"AUX63", 67}, {"AUX64", 68}, {"MON1", 69}, {"MON2", 70}, {"MON3", 71},
    {"MON4", 72}, {"MON5", 73}, {"MON6", 74}, {"MON7", 75}, {"MON8", 76}, {"FM", 77}, {"VQE1", 78}, {"VQE2", 79},
    {"VQE3", 80}, {"VQE4", 81}, {"VQE5", 82}, {"VQE6", 83}, {"VQE7", 84}, {"VQE8", 85}, {"PP UTIL 1", 86},
    {"PP UTIL 2", 87}, {"ME1 UTIL 1", 88}, {"ME1 UTIL 2", 89}, {"ME2 UTIL 1", 90}, {"ME2 UTIL 2", 91},
    {"ME3 UTIL 1", 92}, {"ME3 UTIL 2", 93}, {"DSK1", 94}, {"DSK2", 95}, {"DSK3", 96}, {"DSK4", 97},
    {"ME3 KEY1", 98}, {"ME3 KEY2", 99}, {"ME3 KEY3", 100}, {"ME3 KEY4", 101}, {"PP EXT VQE", 102},
    {"ME1 EXT VQE", 103}, {"ME2 EXT VQE", 104}, {"ME3 EXT VQE", 105}, {"VQE UTIL1", 106}, {"VQE UTIL2", 107},
    {"CCR1", 108}, {"CCR2", 109}, {"ME1 KEY1", 110}, {"ME1 KEY2", 111}, {"ME1 KEY3", 112}, {"ME1 KEY4", 113},
    {"ME2 KEY1", 114}, {"ME2 KEY2", 115}, {"ME2 KEY3", 116}, {"ME2 KEY4", 117}, {"P/P SUB", 118}, {"M/E1 SUB", 119},
    {"M/E2 SUB", 120}, {"M/E3 SUB", 121}, {"No Assign", 255}, {nullptr, 0},
};

} // namespace

// Gives the tables above a name by which pnl_value_table() can find them, since they are local to
// this source file. The string must match exactly what callers ask for; a new table without a row
// here still works in ByteConv_tbl but can't be looked up by name.
const PnlValTable PnlValue_tbls[] = {
    {"val_onoff", val_onoff},
    {"val_onoff_reverse", val_onoff_reverse},
    {"val_macroinsertenableflag", val_macroinsertenableflag},
    {"val_store", val_store},
    {"val_shotbox_attr", val_shotbox_attr},
    {"val_transitionbuttonlink", val_transitionbuttonlink},
    {"val_extensionpanel", val_extensionpanel},
    {"val_reset", val_reset},
    {"val_resume", val_resume},
    {"val_startup", val_startup},
    {"val_simulmode", val_simulmode},
    {"val_systemtallytype", val_systemtallytype},
    {"val_xptnamemode", val_xptnamemode},
    {"val_xptnamedisplaymode", val_xptnamedisplaymode},
    {"val_transpvwmode", val_transpvwmode},
    {"val_xptshiftmode", val_xptshiftmode},
    {"val_mainsplitfader", val_mainsplitfader},
    {"val_mereassign", val_mereassign},
    {"val_meenable", val_meenable},
    {"val_dskfaderassign", val_dskfaderassign},
    {"val_nexttransall", val_nexttransall},
    {"val_autotransmode", val_autotransmode},
    {"val_ftbautotransmode", val_ftbautotransmode},
    {"val_keybusxpthold", val_keybusxpthold},
    {"val_refmodule", val_refmodule},
    {"val_utilmode", val_utilmode},
    {"val_brightness", val_brightness},
    {"val_jogdialsensitivity", val_jogdialsensitivity},
    {"val_alarm", val_alarm},
    {"val_lcltransatakebtntly", val_lcltransatakebtntly},
    {"val_macrorecalloverride", val_macrorecalloverride},
    {"val_effrecallmode", val_effrecallmode},
    {"val_nrmlsense", val_nrmlsense},
    {"val_finesense", val_finesense},
    {"val_dblclksense", val_dblclksense},
    {"val_SHTLDialRange", val_SHTLDialRange},
    {"val_shiftallbusmode", val_shiftallbusmode},
    {"val_pbustriggertimeline", val_pbustriggertimeline},
    {"val_buttontallymode", val_buttontallymode},
    {"val_transratedisplaymode", val_transratedisplaymode},
    {"val_vorlapaddisplaymode", val_vorlapaddisplaymode},
    {"val_sseffectdisplaymode", val_sseffectdisplaymode},
    {"val_procstatus", val_procstatus},
    {"val_looprecuemode", val_looprecuemode},
    {"val_transmodulelimit", val_transmodulelimit},
    {"val_transmodulenormal", val_transmodulenormal},
    {"val_macroactionmode", val_macroactionmode},
    {"val_undobuttonassign", val_undobuttonassign},
    {"val_vqeselect", val_vqeselect},
    {"val_xpthold", val_xpthold},
    {"val_scueditorportassign", val_scueditorportassign},
    {"val_vorlapadeditmode", val_vorlapadeditmode},
    {"val_attachmentsettingmode", val_attachmentsettingmode},
    {"val_keysrcbusselectmode", val_keysrcbusselectmode},
    {"val_sbusremote", val_sbusremote},
    {"val_auxbusxptoverride", val_auxbusxptoverride},
    {"val_macro2ndrecallmode", val_macro2ndrecallmode},
    {"val_macrobeforeaftermode", val_macrobeforeaftermode},
    {"val_macrorunmode", val_macrorunmode},
    {"val_macroinsertmode", val_macroinsertmode},
    {"val_mainsubassign", val_mainsubassign},
    {"val_compactkeytrans", val_compactkeytrans},
    {"val_transmoduletranstype", val_transmoduletranstype},
    {"val_xptmodulemcro", val_xptmodulemcro},
    {"val_modeselassign", val_modeselassign},
    {"val_dskftbmodule", val_dskftbmodule},
    {"val_ftbmodule", val_ftbmodule},
    {"val_compactkeyassign", val_compactkeyassign},
    {"val_effmacro_editassign", val_effmacro_editassign},
    {"val_serialporttype", val_serialporttype},
    {"val_serialportscu", val_serialportscu},
    {"val_serialportvtrtcsrc", val_serialportvtrtcsrc},
    {"val_serialportddrtype", val_serialportddrtype},
    {"val_serialportddrvdcptype", val_serialportddrvdcptype},
    {"val_serialportddrtcsrc", val_serialportddrtcsrc},
    {"val_serialportddrvdcptcsense", val_serialportddrvdcptcsense},
    {"val_serialportddrvdcpnamemode", val_serialportddrvdcpnamemode},
    {"val_serialportddrvdcp_framectrmode", val_serialportddrvdcp_framectrmode},
    {"val_timelineaction", val_timelineaction},
    {"val_vtrstatus", val_vtrstatus},
    {"val_num", val_num},
    {"val_ddrstatus", val_ddrstatus},
    {"val_dcuserialport_device", val_dcuserialport_device},
    {"val_devctrlmodule", val_devctrlmodule},
    {"val_10keyregion", val_10keyregion},
    {"val_menupanel", val_menupanel},
    {"val_xpttableassign", val_xpttableassign},
};
const int PnlValue_tblcount = static_cast<int>(sizeof PnlValue_tbls / sizeof PnlValue_tbls[0]);

namespace {

// ---- choice of the byte conversion -------------------------------------------

enum ConvKind { CONV_TABLE, CONV_NUMBER, CONV_UNSIGNED };

// Command ids first..last of area aid convert through table (or as a
// decimal number when table is null).
struct ByteConvRow {
    uint16_t aid;
    // Both ends are inclusive and are compared with the top bit of the command already cleared, so
    // the table holds command ids without it.
    uint16_t first;
    uint16_t last;
    // Selects the path in pnl_convert_byte_std(). The two number kinds differ just in the print
    // format, and for a single byte of 0 to 255 both print the same digits.
    ConvKind kind;
    const PnlValRow *table;
};

// Table row for a span of commands.
constexpr ByteConvRow T(uint16_t aid, uint16_t first, uint16_t last, const PnlValRow *table)
{
    return {aid, first, last, CONV_TABLE, table};
}
// Table row for one command: first and last are the same id.
constexpr ByteConvRow T(uint16_t aid, uint16_t id, const PnlValRow *table) { return {aid, id, id, CONV_TABLE, table}; }
// Number row. Its table stays null, so code that gets a row must check the kind, or the table
// pointer, before walking it.
constexpr ByteConvRow N(uint16_t aid, uint16_t first, uint16_t last, ConvKind kind = CONV_NUMBER)
{
    return {aid, first, last, kind, nullptr};
}

// byte_conv() takes the first row that matches, so a span must not cover an id meant for a later
// row. Command 0x1019 of area 10 falls in 0x1018..0x101A and uses val_brightness, so its code 2
// reads as "3". A command without a row can't be converted at all.
constexpr ByteConvRow ByteConv_tbl[] = {
    // Setup
    T(10, 0x0000, val_reset),
    T(10, 0x000E, val_reset),
    T(10, 0x0001, val_resume),
    T(10, 0x0002, 0x0003, val_startup),
    T(10, 0x0004, 0x0005, val_store),
    T(10, 0x0007, val_simulmode),
    T(10, 0x000F, val_systemtallytype),
    T(10, 0x1001, val_xptshiftmode),
    T(10, 0x1004, val_xptshiftmode),
    T(10, 0x1005, val_xptnamemode),
    T(10, 0x1006, val_xptnamedisplaymode),
    T(10, 0x1007, val_onoff),
    T(10, 0x101E, 0x1020, val_onoff),
    T(10, 0x1026, val_onoff),
    T(10, 0x1033, 0x1034, val_onoff),
    T(10, 0x1043, val_onoff),
    T(10, 0x1047, val_onoff),
    T(10, 0x104C, val_onoff),
    T(10, 0x1057, val_onoff),
    T(10, 0x1059, val_onoff),
    T(10, 0x106C, val_onoff),
    T(10, 0x1073, val_onoff),
    T(10, 0x1008, val_transpvwmode),
    T(10, 0x100F, val_mainsplitfader),
    T(10, 0x1010, val_mereassign),
    T(10, 0x1011, val_meenable),
    T(10, 0x1013, val_nrmlsense),
    T(10, 0x1015, val_nrmlsense),
    T(10, 0x1014, val_finesense),
    T(10, 0x1016, val_finesense),
    T(10, 0x1017, val_dblclksense),
    T(10, 0x1018, 0x101A, val_brightness),
    T(10, 0x101B, val_alarm),
    T(10, 0x101C, val_dskfaderassign),
    T(10, 0x101D, val_effrecallmode),
    T(10, 0x1022, val_autotransmode),
    T(10, 0x1024, val_autotransmode),
    T(10, 0x1023, val_nexttransall),
    T(10, 0x1025, val_keybusxpthold),
    T(10, 0x1027, val_buttontallymode),
    T(10, 0x1028, val_transratedisplaymode),
    T(10, 0x1029, val_refmodule),
    T(10, 0x102A, val_utilmode),
    T(10, 0x102B, val_shiftallbusmode),
    T(10, 0x102C, val_pbustriggertimeline),
    T(10, 0x102D, val_vqeselect),
    T(10, 0x102E, val_vorlapaddisplaymode),
    T(10, 0x102F, val_sseffectdisplaymode),
    T(10, 0x1030, val_10keyregion),
    T(10, 0x1031, 0x1032, val_dcuserialport_device),
    T(10, 0x1038, val_transmodulelimit),
    T(10, 0x1039, val_transmodulenormal),
    T(10, 0x1041, val_macroactionmode),
    T(10, 0x1042, val_undobuttonassign),
    T(10, 0x1044, val_ftbautotransmode),
    T(10, 0x1045, val_xpthold),
    T(10, 0x1048, val_transitionbuttonlink),
    T(10, 0x1049, val_vorlapadeditmode),
    T(10, 0x104D, val_scueditorportassign),
    T(10, 0x1050, val_num),
    T(10, 0x1053, val_dskftbmodule),
    T(10, 0x1054, val_xptmodulemcro),
    T(10, 0x1055, val_ftbmodule),
    T(10, 0x1056, val_mainsubassign),
    T(10, 0x1058, val_compactkeyassign),
    T(10, 0x105A, val_devctrlmodule),
    T(10, 0x105B, val_SHTLDialRange),
    T(10, 0x105E, val_keysrcbusselectmode),
    T(10, 0x105F, val_menupanel),
    T(10, 0x1062, val_attachmentsettingmode),
    T(10, 0x1064, val_transmoduletranstype),
    T(10, 0x1065, val_xpttableassign),
    T(10, 0x1067, val_extensionpanel),
    T(10, 0x1068, val_modeselassign),
    T(10, 0x1069, val_effmacro_editassign),
    T(10, 0x106A, val_compactkeytrans),
    T(10, 0x106B, val_lcltransatakebtntly),
    T(10, 0x106F, val_macrorecalloverride),
    T(10, 0x1070, val_macro2ndrecallmode),
    T(10, 0x1071, val_auxbusxptoverride),
    T(10, 0x1072, val_jogdialsensitivity),
    // Operation
    T(11, 0x0002, val_procstatus),
    N(11, 0x000A, 0x000A, CONV_UNSIGNED),
    N(11, 0x0011, 0x0011, CONV_UNSIGNED),
    T(11, 0x000B, val_onoff),
    T(11, 0x000E, 0x0010, val_onoff),
    T(11, 0x0016, 0x0017, val_onoff),
    T(11, 0x0015, val_10keyregion),
    T(11, 0x001A, val_looprecuemode),
    // Device-control unit setup
    N(12, 0x0200, 0x0202),
    N(12, 0x0210, 0x0212),
    N(12, 0x0220, 0x0222),
    N(12, 0x0230, 0x0232),
    N(12, 0x0300, 0x0300),
    N(12, 0x3200, 0x3200),
    N(12, 0x3210, 0x3210),
    N(12, 0x3300, 0x3300),
    N(12, 0x3310, 0x3310),
    N(12, 0x3400, 0x3400),
    N(12, 0x3410, 0x3410),
    N(12, 0x3500, 0x3500),
    N(12, 0x3510, 0x3510),
    T(12, 0x0205, val_onoff),
    T(12, 0x0215, val_onoff),
    T(12, 0x0225, val_onoff),
    T(12, 0x0235, val_onoff),
    T(12, 0x1002, val_onoff),
    T(12, 0x3405, 0x3406, val_onoff),
    T(12, 0x3415, 0x3416, val_onoff),
    T(12, 0x0400, val_onoff_reverse),
    T(12, 0x0410, val_onoff_reverse),
    T(12, 0x1004, val_sbusremote),
    T(12, 0x3000, val_serialporttype),
    T(12, 0x3010, val_serialporttype),
    T(12, 0x3002, val_serialportscu),
    T(12, 0x3012, val_serialportscu),
    T(12, 0x3201, val_serialportvtrtcsrc),
    T(12, 0x3211, val_serialportvtrtcsrc),
    T(12, 0x3301, val_serialportddrtype),
    T(12, 0x3311, val_serialportddrtype),
    T(12, 0x3302, val_serialportddrtcsrc),
    T(12, 0x3312, val_serialportddrtcsrc),
    T(12, 0x3401, val_serialportddrvdcptype),
    T(12, 0x3411, val_serialportddrvdcptype),
    T(12, 0x3402, val_serialportddrvdcptcsense),
    T(12, 0x3412, val_serialportddrvdcptcsense),
    T(12, 0x3403, val_serialportddrvdcpnamemode),
    T(12, 0x3413, val_serialportddrvdcpnamemode),
    T(12, 0x3404, val_serialportddrvdcp_framectrmode),
    T(12, 0x3414, val_serialportddrvdcp_framectrmode),
    // Shotbox
    T(13, 0x0001, val_shotbox_attr),
    N(13, 0x0006, 0x0006),
    // Device
    T(14, 0x0204, val_timelineaction),
    T(14, 0x1204, val_timelineaction),
    T(14, 0x0301, val_ddrstatus),
    T(14, 0x1301, val_ddrstatus),
    T(14, 0x2302, val_ddrstatus),
    T(14, 0x2304, val_ddrstatus),
    T(14, 0x2306, val_ddrstatus),
    T(14, 0x2202, val_vtrstatus),
    // Macro operation
    T(17, 0x0000, val_onoff_reverse),
    T(17, 0x0004, val_onoff),
    T(17, 0x0007, val_macrobeforeaftermode),
    T(17, 0x000B, val_macrorunmode),
    T(17, 0x000C, val_macroinsertmode),
    T(17, 0x000D, val_macroinsertenableflag),
    N(17, 0x0010, 0x0010),
    // Router
    N(22, 0x0001, 0x0002),
};

const ByteConvRow *byte_conv(uint16_t aid, uint16_t cmd)
{
    // The top bit marks a write and isn't part of the id: 0x9019 finds the same row as 0x1019.
    cmd &= 0x7FFF;
    for (const ByteConvRow &r : ByteConv_tbl)
        if (r.aid == aid && cmd >= r.first && cmd <= r.last)
            return &r;
    // Null makes pnl_convert_byte_std() return -1 without a log line.
    return nullptr;
}

// Length of a message given from its class byte: count + 3.
int from_class_length(const unsigned char *msg) { return get_be16(msg + 1) + 3; }

void copy_text(char *dst, int size, const char *src)
{
    if (dst == nullptr || size < 1)
        return;
    // Cuts a text that is too long and still terminates it. src must be a terminated string.
    snprintf(dst, static_cast<size_t>(size), "%s", src);
}

// A decimal number 0..limit, the whole text; -1 when it is none.
long whole_decimal(const char *text, long limit)
{
    if (text == nullptr || *text == '\0')
        return -1;
    char *end = nullptr;
    long v = strtol(text, &end, 10);
    // The whole text must be used up, so "12a" fails at the "a". A number too large for long comes
    // back as the largest long and fails the limit. Leading blanks and a plus sign pass, because
    // strtol skips them.
    if (end == text || *end != '\0' || v < 0 || v > limit)
        return -1;
    return v;
}

// The codes without a text that have been logged, by area, command and
// code. Items of the same area and command often hold the same code (the
// device control ports that start at 0, say): the fault is told once as a
// fault, and each repeat only at the debug level, so that a page showing
// them does not fill the log at every change.
struct UnknownCode {
    uint16_t aid;
    uint16_t cmd;
    unsigned code;
};
// Fixed room for 512 different codes, of which the first UnknownCodeCount entries are valid.
std::array<UnknownCode, 512> UnknownCodes;
int UnknownCodeCount = 0;

// Returns the log level for this code: 3 the first time, 0 once it is remembered.
int unknown_code_level(uint16_t aid, uint16_t cmd, unsigned code)
{
    for (int i = 0; i < UnknownCodeCount; i++)
        if (UnknownCodes[i].aid == aid && UnknownCodes[i].cmd == cmd && UnknownCodes[i].code == code)
            return 0;
    // With the list full a new code isn't remembered, so it is logged at level 3 each time it
    // turns up.
    if (UnknownCodeCount < static_cast<int>(UnknownCodes.size()))
        UnknownCodes[UnknownCodeCount++] = {aid, cmd, code};
    return 3;
}

} // namespace

const PnlValRow *pnl_value_table(const char *name)
{
    if (name == nullptr)
        return nullptr;
    // Compares names exactly, upper and lower case included. The rows returned are constant data
    // that end with a null text, so the caller must not free them and needs no count.
    for (int i = 0; i < PnlValue_tblcount; i++)
        if (strcmp(PnlValue_tbls[i].name, name) == 0)
            return PnlValue_tbls[i].rows;
    return nullptr;
}

int pnl_byte_conv_at(int i, uint16_t *aid, uint16_t *first, const PnlValRow **table)
{
    constexpr int n = static_cast<int>(sizeof ByteConv_tbl / sizeof ByteConv_tbl[0]);
    // An index past the end gives -1, so a caller can walk the table by counting up from 0. For
    // number rows the table handed out is null; the end of the command span isn't handed out.
    if (i < 0 || i >= n || aid == nullptr || first == nullptr || table == nullptr)
        return -1;
    *aid = ByteConv_tbl[i].aid;
    *first = ByteConv_tbl[i].first;
    *table = ByteConv_tbl[i].table;
    return 0;
}

// ---- conversion ----------------------------------------------------------------

int pnl_convert_byte_std(unsigned char *msg, char *text, int direction, int size)
{
    if (msg == nullptr || text == nullptr)
        return -1;
    // Clears the output first, so a failed conversion leaves an empty text. In the other direction
    // text is the input and must stay.
    if (direction == PNL_CODE2TEXT && size > 0)
        text[0] = '\0';
    // msg points at the class byte, while the PNL_POS_ constants count from the host byte in front
    // of it, hence the - 1.
    uint16_t aid = get_be16(msg + PNL_POS_AID - 1);
    uint16_t cmd = get_be16(msg + PNL_POS_CMD - 1);
    const ByteConvRow *conv = byte_conv(aid, cmd);
    if (conv == nullptr)
        return -1;
    // Writing puts the code at msg[end], behind the message, and reading takes msg[end - 1], its
    // last byte. With a count of 5, for area, command and one value byte, end is 8 and the value
    // is at msg[7].
    int end = from_class_length(msg); // the first byte behind the message
    if (direction == PNL_TEXT2CODE) {
        if (conv->kind != CONV_TABLE) {
            // The limit of 255 keeps the number within the one byte it is sent in.
            long v = whole_decimal(text, 255);
            if (v < 0) {
                Log_Output(3, LOGMOD_PNL_VALUE, "pnl_convert_byte_std: could not found [%s].", text);
                return -1;
            }
            // The count isn't raised: the caller must have a free byte behind the message and
            // extend the message itself, as build_generic() does.
            msg[end] = static_cast<unsigned char>(v);
            return 0;
        }
        // The text must match a row exactly, and the first match wins, which decides the code
        // where two rows share a text.
        for (const PnlValRow *r = conv->table; r->text != nullptr; r++)
            if (strcmp(r->text, text) == 0) {
                msg[end] = static_cast<unsigned char>(r->code & 0xFF);
                return 0;
            }
        Log_Output(3, LOGMOD_PNL_VALUE, "pnl_convert_byte_std: could not found [%s].", text);
        return -1;
    }
    if (direction != PNL_CODE2TEXT || size < 1)
        return -1;
    unsigned code = msg[end - 1];
    if (conv->kind != CONV_TABLE) {
        snprintf(text, static_cast<size_t>(size), conv->kind == CONV_UNSIGNED ? "%u" : "%d", code);
        return 0;
    }
    // The first row with this code gives the text, so the order of rows matters where codes
    // repeat.
    for (const PnlValRow *r = conv->table; r->text != nullptr; r++)
        if (static_cast<unsigned>(r->code) == code) {
            copy_text(text, size, r->text);
            return 0;
        }
    // The text stays empty here, and the level drops to 0 for a code that was already reported.
    Log_Output(unknown_code_level(aid, cmd, code), LOGMOD_PNL_VALUE, "pnl_convert_byte_std: could not found [0x%02X].",
               code);
    return -1;
}

// Resetting the count is enough, since entries beyond it are never looked at. After this a known
// code is logged at level 3 once more.
void pnl_forget_unknown_codes() { UnknownCodeCount = 0; }

int pnl_convert_short_std(unsigned char *msg, char *text, int direction, int scvindex, int size)
{
    if (msg == nullptr || text == nullptr)
        return -1;
    int end = from_class_length(msg);
    // Two forms of "no scale": -1, and 0xFFFF, which is what -1 becomes in an unsigned 16-bit
    // field.
    bool plain = scvindex == -1 || scvindex == 0xFFFF;
    if (direction == PNL_TEXT2CODE) {
        uint16_t code = 0;
        if (plain) {
            const char *p = text;
            int base = 10;
            // A leading 0x selects base 16, so "0x1F4" and "500" give the same code. A lone "0x"
            // leaves no digits and is refused below.
            if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
                base = 16;
                p += 2;
            }
            char *stop = nullptr;
            unsigned long v = strtoul(p, &stop, base);
            // strtoul accepts a minus sign and wraps the number round, so the sign is refused
            // here. The limit keeps the value within 16 bits.
            if (stop == p || *stop != '\0' || p[0] == '-' || v > 0xFFFF) {
                Log_Output(3, LOGMOD_PNL_VALUE, "pnl_convert_short_std: illegal value [%s].", text);
                return -1;
            }
            code = static_cast<uint16_t>(v);
        } else if (scv_asc2para(&code, text, static_cast<unsigned>(scvindex)) == 0) {
            Log_Output(3, LOGMOD_PNL_VALUE, "pnl_convert_short_std: illegal value [%s] for scale [%d].", text,
                       scvindex);
            return -1;
        }
        // Stored high byte first, behind the message and without raising the count, so two free
        // bytes are needed there.
        put_be16(msg + end, code);
        return 0;
    }
    if (direction != PNL_CODE2TEXT || size < 1)
        return -1;
    text[0] = '\0';
    if (end < 2)
        return -1;
    uint16_t code;
    // Taken in the machine's byte order, as the mirror appends it, while the writing branch stores
    // big-endian. The two must not be mixed: on a little-endian machine 0x1234 written above would
    // read here as 0x3412. memcpy also avoids an unaligned read.
    memcpy(&code, msg + end - 2, 2);
    if (plain) {
        // The code is unsigned, so this prints 0 to 65535 and never a negative number.
        snprintf(text, static_cast<size_t>(size), "%d", static_cast<int>(code));
        return 0;
    }
    char work[SCV_TEXT_SIZE];
    work[0] = '\0';
    if (scv_para2asc(&code, work, static_cast<unsigned>(scvindex), sizeof work) == 0)
        return -1;
    // The scaled text can start with blanks that pad it; they are dropped so that the value
    // compares as plain text.
    const char *p = work;
    while (*p == ' ')
        p++;
    copy_text(text, size, p);
    return 0;
}

int pnl_dec_pack_pnlcommand(int length, const unsigned char *framed, unsigned char *query)
{
    if (framed == nullptr || query == nullptr || length < 2)
        return -1;
    int bc = get_be16(framed);
    // framed starts with a two-byte count of what follows, so a frame of 10 bytes must say 8. A
    // frame that holds more than one message fails here.
    if (bc != length - 2) {
        Log_Output(3, LOGMOD_PNL_CODEC,
                   "pnl_dec_pack_pnlcommand: bc [%d] != length [%d], might be analyzed by another function.", bc,
                   length);
        return -1;
    }
    // The message must carry its area and agree with its own count; the
    // mirror appends its answer behind it in the query.
    if (bc < 6 || bc > CMDDATA_SIZE || get_be16(framed + 2 + PNL_POS_COUNT) + 4 != bc) {
        Log_Output(3, LOGMOD_PNL_CODEC, "pnl_dec_pack_pnlcommand: illegal message length [%d].", bc);
        return -1;
    }
    // Clears the whole query, so query must have room for PNL_QUERY_SIZE bytes and what lies
    // behind the request is zero before the mirror appends to it.
    memset(query, 0, PNL_QUERY_SIZE);
    memcpy(query, framed + 2, static_cast<size_t>(bc));
    return 0;
}

// ---- header and encoders ---------------------------------------------------

int pnl_pack_pnlheader(const ClientCmdData_t *record, CmdData *node)
{
    // Checks the room before writing, so a node that is too full stays as it was.
    if (record == nullptr || record->cmdargp == nullptr || node == nullptr || node->length + 8 > CMDDATA_SIZE)
        return -1;
    uint8_t *msg = node->data + node->length;
    msg[PNL_POS_HOST] = HOST_PANEL;
    msg[PNL_POS_CLASS] = CLASS_PANEL;
    // The count starts at 4 for area and command id. append() raises it with each byte that
    // follows, and drop_command_id() lowers it.
    put_be16(msg + PNL_POS_COUNT, 4);
    put_be16(msg + PNL_POS_AID, record->aid);
    put_be16(msg + PNL_POS_CMD, record->cmdargp->cmd1);
    node->length = static_cast<uint16_t>(node->length + 8);
    return 0;
}

namespace {

bool verb_refused(int cmdid)
{
    // The ids from CMDID_UNKNOWN to CMDID_LASTREF lie inside the accepted range but are no verbs
    // for a message, so they are cut out of it.
    return cmdid < CMDID_ADD || cmdid > CMDID_INITREAD || (cmdid >= CMDID_UNKNOWN && cmdid <= CMDID_LASTREF);
}

bool is_write(int cmdid) { return cmdid == CMDID_PUT || cmdid == CMDID_SET; }

// Appends bytes to the single message of node and raises its count.
bool append(CmdData *node, const void *bytes, int n)
{
    // A refused append changes neither the bytes, the length nor the count.
    if (n < 0 || node->length + n > CMDDATA_SIZE)
        return false;
    memcpy(node->data + node->length, bytes, static_cast<size_t>(n));
    node->length = static_cast<uint16_t>(node->length + n);
    // The count is the one at the start of the node, so this works for a node with one message
    // that starts at byte 0.
    put_be16(node->data + PNL_POS_COUNT, static_cast<uint16_t>(get_be16(node->data + PNL_POS_COUNT) + n));
    return true;
}
bool append_byte(CmdData *node, uint8_t b) { return append(node, &b, 1); }

// Takes back a half-built message. The node itself stays in the caller's list with length 0.
void empty_node(CmdData *node)
{
    memset(node->data, 0, sizeof node->data);
    node->length = 0;
}

// Removes the command id of the areas that have none (page switch,
// effects-processor channel, address).
void drop_command_id(CmdData *node)
{
    // The header shrinks from 8 to 6 bytes and its count from 4 to 2. The next append lands at
    // PNL_POS_CMD, where the id was, so it must run before anything else is appended.
    node->length = static_cast<uint16_t>(node->length - 2);
    put_be16(node->data + PNL_POS_COUNT, static_cast<uint16_t>(get_be16(node->data + PNL_POS_COUNT) - 2));
}

void log_cmddata(const char *who, const CmdData *list)
{
    // The dump goes to standard output and is skipped unless the log level is at its most
    // detailed.
    if (log_get_loglevel() > 0)
        return;
    for (const CmdData *n = list; n != nullptr; n = n->next) {
        printf("%s: *cmddata = ", who);
        for (int i = 0; i < n->length; i++)
            printf("%02X ", n->data[i]);
        printf("\n");
    }
}

// Width of the value behind the index bytes: one byte, or two bytes high byte first.
enum ValueKind { V_BYTE, V_SHORT };
// What stands between header and value: nothing, num_arg1, num_arg1 and num_arg2, or the low byte
// of the table row's cmd2.
enum IndexKind { I_NONE, I_ARG1, I_ARG12, I_CMD2 };

// One message of a generic leaf: header, index bytes, then by verb the
// value; 0, or -1 for a refused verb. A value that does not convert
// leaves the node empty.
int build_generic(const char *who, ClientCmdData_t *r, CmdData *node, ValueKind value, IndexKind index,
                  int16_t scv, uint16_t cmd_override, bool use_override)
{
    // Checked before the header is packed, so a refused verb leaves the node as it was appended.
    if (verb_refused(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_PNL_CODEC, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    if (pnl_pack_pnlheader(r, node) != 0)
        return -1;
    // Must come before the value conversion, which picks its table by the command id in the
    // message.
    if (use_override)
        put_be16(node->data + PNL_POS_CMD, cmd_override);
    switch (index) {
    case I_ARG1:
        // Index arguments go out as one byte, so just the low 8 bits count: 257 is sent as 1.
        append_byte(node, static_cast<uint8_t>(r->num_arg1 & 0xFF));
        break;
    case I_ARG12:
        append_byte(node, static_cast<uint8_t>(r->num_arg1 & 0xFF));
        append_byte(node, static_cast<uint8_t>(r->num_arg2 & 0xFF));
        break;
    case I_CMD2:
        append_byte(node, static_cast<uint8_t>(r->cmdargp->cmd2 & 0xFF));
        break;
    case I_NONE:
        break;
    }
    if (is_write(r->cmdid)) {
        // The conversion writes its code at this position, behind the message. With one index byte
        // the length is 9 and the count 5, so the code lands at data[9]; after append() they are
        // 10 and 6.
        int at = node->length;
        int width = value == V_BYTE ? 1 : 2;
        int ok = value == V_BYTE ? pnl_convert_byte_std(node->data + 1, r->value, PNL_TEXT2CODE, CMD_VALUE_SIZE)
                                 : pnl_convert_short_std(node->data + 1, r->value, PNL_TEXT2CODE, scv,
                                                         CMD_VALUE_SIZE);
        // A bad value isn't a refused verb: the result is 0 and the empty node tells that there is
        // nothing to send.
        if (ok != 0) {
            empty_node(node);
            return 0;
        }
        // The bytes are copied out first, because append() writes them to the very place they came
        // from, and memcpy must not get overlapping areas.
        uint8_t bytes[2] = {node->data[at], static_cast<uint8_t>(width == 2 ? node->data[at + 1] : 0)};
        append(node, bytes, width);
        node->data[PNL_POS_CMD] |= PNL_WRITE;
    } else if (r->cmdid == CMDID_ASSIGN) {
        // An assign is marked as a write but carries no value.
        node->data[PNL_POS_CMD] |= PNL_WRITE;
    }
    return 0;
}

// Common path of the one-message encoders: append an empty node, let build_generic() fill it, then
// dump the list. After a refused verb the result is -1 and the new node remains in the list,
// empty.
int enc_generic(const char *who, ClientCmdData_t *r, CmdData **list, ValueKind value, IndexKind index)
{
    Log_Output(0, LOGMOD_PNL_CODEC, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    CmdData *node = cmddata_append(list, nullptr, 0);
    int result = build_generic(who, r, node, value, index, r->cmdargp->scvindex, 0, false);
    log_cmddata(who, *list);
    Log_Output(0, LOGMOD_PNL_CODEC, "%s: EXIT", who);
    return result;
}

// Sends the same verb and value to several commands, one node for each id, with ids[i] in place of
// the row's own command. A value that doesn't convert for one id empties that node and the loop
// goes on, so later ids still get their message.
int enc_multiple(const char *who, ClientCmdData_t *r, CmdData **list, const uint16_t *ids, int n, ValueKind value)
{
    Log_Output(0, LOGMOD_PNL_CODEC, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr || ids == nullptr || n < 1)
        return -1;
    for (int i = 0; i < n; i++) {
        CmdData *node = cmddata_append(list, nullptr, 0);
        if (build_generic(who, r, node, value, I_NONE, r->cmdargp->scvindex, ids[i], true) != 0)
            return -1;
    }
    log_cmddata(who, *list);
    Log_Output(0, LOGMOD_PNL_CODEC, "%s: EXIT", who);
    return 0;
}

// A hexadecimal 32-bit number, the whole text; false when it is none.
bool whole_hex32(const char *text, uint32_t *out)
{
    if (text == nullptr || *text == '\0')
        return false;
    const char *p = text;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        p += 2;
    char *end = nullptr;
    unsigned long long v = strtoull(p, &end, 16);
    // Refuses text without digits, trailing characters, a minus sign, which strtoull would wrap
    // round, and anything above 32 bits, such as nine digits that start with 1. The output is
    // written just on success.
    if (end == p || *end != '\0' || *p == '-' || v > 0xFFFFFFFFull)
        return false;
    *out = static_cast<uint32_t>(v);
    return true;
}

// Effects-processor channel information: sub-command, then for put and
// set the 4-byte mask.
int enc_vqech(const char *who, ClientCmdData_t *r, CmdData **list, uint8_t sub, bool lowest_bit)
{
    Log_Output(0, LOGMOD_PNL_CODEC, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    if (verb_refused(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_PNL_CODEC, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    CmdData *node = cmddata_append(list, nullptr, 0);
    pnl_pack_pnlheader(r, node);
    // Replaces the area from the table row, since these messages belong to the channel area
    // whatever row led here.
    put_be16(node->data + PNL_POS_AID, PNL_GRP_VQECHANNEL);
    drop_command_id(node);
    // With the id dropped, the sub-command takes the byte at PNL_POS_CMD. That is why the write
    // mark below is set on that same byte.
    append_byte(node, sub);
    if (is_write(r->cmdid)) {
        uint32_t v = 0;
        // The node is emptied and the result is 0, as for a value that doesn't convert in
        // build_generic(). The mirror isn't touched.
        if (!whole_hex32(r->value, &v)) {
            Log_Output(3, LOGMOD_PNL_CODEC, "%s: illegal channel mask [%s].", who, r->value);
            empty_node(node);
            return 0;
        }
        // Keeps just the lowest set bit, because a single channel is wanted: 0x0C becomes 0x04. A
        // mask of 0 becomes 1, so some channel is always named.
        if (lowest_bit) {
            int b = 0;
            while (b < 32 && !(v & (1u << b)))
                b++;
            v = b < 32 ? (1u << b) : 1u;
        }
        uint8_t mask[4];
        put_be32(mask, v);
        append(node, mask, 4);
        node->data[PNL_POS_CMD] |= PNL_WRITE;
        // The mirror gets the new mask at once, without waiting for the panel to report it back.
        // It is the reduced mask, the same one that is in the message.
        if (sub == 1)
            pnl_set_vqerefch(v);
        else
            pnl_set_vqeselch(v);
    } else if (r->cmdid == CMDID_ASSIGN) {
        node->data[PNL_POS_CMD] |= PNL_WRITE;
    }
    log_cmddata(who, *list);
    Log_Output(0, LOGMOD_PNL_CODEC, "%s: EXIT", who);
    return 0;
}

// A dotted IPv4 address into four bytes; false when it does not parse.
bool parse_ipv4(const char *text, uint8_t out[4])
{
    const char *p = text;
    for (int i = 0; i < 4; i++) {
        // Each part must start with a digit, which refuses blanks, signs and empty parts.
        if (*p < '0' || *p > '9')
            return false;
        unsigned v = 0;
        int digits = 0;
        while (*p >= '0' && *p <= '9') {
            v = v * 10 + static_cast<unsigned>(*p - '0');
            // Checked after each digit, so v can't overflow. Parts are read as decimal even with a
            // leading zero: "010" is 10.
            if (++digits > 3 || v > 255)
                return false;
            p++;
        }
        // Written part by part, so after a failure out may hold some new bytes and must not be
        // used.
        out[i] = static_cast<uint8_t>(v);
        if (i < 3) {
            if (*p != '.')
                return false;
            p++;
        }
    }
    // Anything behind the fourth part, even a blank, makes the address invalid.
    return *p == '\0';
}

} // namespace

// For commands with a row in ByteConv_tbl. A write to a command without one yields an empty node,
// since the value can't be converted.
int pnl_enc_byte_std(ClientCmdData_t *r, CmdData **list) { return enc_generic("pnl_enc_byte_std", r, list, V_BYTE, I_NONE); }
// The value is scaled by the table row's scvindex, or taken as a plain number when that is -1.
int pnl_enc_short_std(ClientCmdData_t *r, CmdData **list)
{
    return enc_generic("pnl_enc_short_std", r, list, V_SHORT, I_NONE);
}
// The byte from num_arg1 goes in front of the value and tells which of several like items is
// meant.
int pnl_enc_byte_std_with_numarg1(ClientCmdData_t *r, CmdData **list)
{
    return enc_generic("pnl_enc_byte_std_with_numarg1", r, list, V_BYTE, I_ARG1);
}
// As above with two index bytes, num_arg1 first. The order is part of the message and must match
// what the reading side expects.
int pnl_enc_byte_std_with_numarg12(ClientCmdData_t *r, CmdData **list)
{
    return enc_generic("pnl_enc_byte_std_with_numarg12", r, list, V_BYTE, I_ARG12);
}
// The knob is named by cmd2 of the table row, not by an argument of the client.
// pnl_dec_commonknob() reads the value behind that byte.
int pnl_enc_commonknob(ClientCmdData_t *r, CmdData **list)
{
    return enc_generic("pnl_enc_commonknob", r, list, V_SHORT, I_CMD2);
}
// Byte form of the several-command encoder. The ids may use different value tables, since each
// node is converted under its own id.
int pnl_enc_byte_multiple_cmd(ClientCmdData_t *r, CmdData **list, const uint16_t *ids, int n)
{
    return enc_multiple("pnl_enc_byte_multiple_cmd", r, list, ids, n, V_BYTE);
}
// Here the ids share the one scvindex of the table row.
int pnl_enc_short_multiple_cmd(ClientCmdData_t *r, CmdData **list, const uint16_t *ids, int n)
{
    return enc_multiple("pnl_enc_short_multiple_cmd", r, list, ids, n, V_SHORT);
}

int pnl_enc_short_x2_std(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_short_x2_std";
    Log_Output(0, LOGMOD_PNL_CODEC, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    // Narrower than verb_refused(): the range ends at CMDID_READ.
    if (r->cmdid < CMDID_ADD || r->cmdid > CMDID_READ) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_PNL_CODEC, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    CmdData *node = cmddata_append(list, nullptr, 0);
    pnl_pack_pnlheader(r, node);
    if (is_write(r->cmdid)) {
        char work[CMD_VALUE_SIZE];
        // Works on a copy, because the comma is overwritten with a terminator while r->value must
        // stay whole for the log line.
        copy_text(work, sizeof work, r->value);
        char *comma = strchr(work, ',');
        // The -1 start values send a text without a comma down the same path as an illegal number.
        // In "1,2,3" the second part is "2,3", which is no whole number and is refused too.
        long a = -1, b = -1;
        if (comma != nullptr) {
            *comma = '\0';
            a = whole_decimal(work, 0xFFFF);
            b = whole_decimal(comma + 1, 0xFFFF);
        }
        if (a < 0 || b < 0) {
            Log_Output(3, LOGMOD_PNL_CODEC, "%s: illegal value [%s].", who, r->value);
            empty_node(node);
            return 0;
        }
        // "100,200" becomes the bytes 00 64 00 C8, first number first.
        uint8_t v[4];
        put_be16(v, static_cast<uint16_t>(a));
        put_be16(v + 2, static_cast<uint16_t>(b));
        append(node, v, 4);
        node->data[PNL_POS_CMD] |= PNL_WRITE;
    } else if (r->cmdid == CMDID_ASSIGN) {
        node->data[PNL_POS_CMD] |= PNL_WRITE;
    }
    log_cmddata(who, *list);
    Log_Output(0, LOGMOD_PNL_CODEC, "%s: EXIT", who);
    return 0;
}

int pnl_enc_versioninfo(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_versioninfo";
    Log_Output(0, LOGMOD_PNL_CODEC, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    if (verb_refused(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_PNL_CODEC, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    CmdData *node = cmddata_append(list, nullptr, 0);
    pnl_pack_pnlheader(r, node);
    // Names the unit whose version is meant; it stays in the message for reads and writes alike.
    append_byte(node, static_cast<uint8_t>(r->cmdargp->cmd2 & 0xFF));
    if (is_write(r->cmdid) || r->cmdid == CMDID_ASSIGN)
        node->data[PNL_POS_CMD] |= PNL_WRITE;
    // The text goes out with its terminator: "1.02" adds 5 bytes. The length is bounded by the
    // size of the value field.
    if (is_write(r->cmdid))
        append(node, r->value, static_cast<int>(strnlen(r->value, CMD_VALUE_SIZE - 1)) + 1);
    log_cmddata(who, *list);
    Log_Output(0, LOGMOD_PNL_CODEC, "%s: EXIT", who);
    return 0;
}

int pnl_enc_ipaddr(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_ipaddr";
    Log_Output(0, LOGMOD_PNL_CODEC, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    if (verb_refused(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_PNL_CODEC, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    CmdData *node = cmddata_append(list, nullptr, 0);
    pnl_pack_pnlheader(r, node);
    // The area is replaced and the id dropped, so the four address bytes start directly behind the
    // area.
    put_be16(node->data + PNL_POS_AID, PNL_GRP_IPADDR);
    drop_command_id(node);
    // Unlike the generic encoders, an assign also needs an address here, and a text that doesn't
    // parse returns -1 for both.
    if (is_write(r->cmdid) || r->cmdid == CMDID_ASSIGN) {
        uint8_t addr[4];
        if (!parse_ipv4(r->value, addr)) {
            Log_Output(3, LOGMOD_PNL_CODEC, "pnl_enc_ipaddr: could not encode ip addr [%s].", r->value);
            return -1;
        }
        append(node, addr, 4);
        node->data[PNL_POS_CMD] |= PNL_WRITE;
    }
    log_cmddata(who, *list);
    Log_Output(0, LOGMOD_PNL_CODEC, "%s: EXIT", who);
    return 0;
}

int pnl_enc_topmenu(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_topmenu";
    Log_Output(0, LOGMOD_PNL_CODEC, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    // The accepted verbs are listed one by one instead of by range, so a new verb is refused until
    // it is added here.
    int c = r->cmdid;
    if (c != CMDID_PUT && c != CMDID_SET && c != CMDID_ADD && c != CMDID_READ && c != CMDID_INITREAD &&
        c != CMDID_REMOVE && c != CMDID_GET && c != CMDID_ASSIGN) {
        Log_Output(verb_refusal_level(c), LOGMOD_PNL_CODEC, "%s: not supported command, cmdid [%d].", who, c);
        return -1;
    }
    CmdData *node = cmddata_append(list, nullptr, 0);
    pnl_pack_pnlheader(r, node);
    put_be16(node->data + PNL_POS_AID, PNL_GRP_PAGESWITCH);
    drop_command_id(node);
    if (is_write(c)) {
        // The page comes from the argument, not from the value, and goes out without a terminator;
        // the message count gives its length.
        int n = static_cast<int>(strnlen(r->arg, CMD_ARG_SIZE - 1));
        if (!append(node, r->arg, n)) {
            Log_Output(3, LOGMOD_PNL_CODEC, "%s: page text of [%d] characters does not fit.", who, n);
            return -1;
        }
    } else if (c == CMDID_ADD || c == CMDID_READ || c == CMDID_INITREAD) {
        // Changes the caller's record: the page text is cleared for these verbs, so it isn't there
        // for code that uses the record afterwards.
        r->arg[0] = '\0';
    }
    log_cmddata(who, *list);
    Log_Output(0, LOGMOD_PNL_CODEC, "%s: EXIT", who);
    return 0;
}

// Sub-command 1 with the mask reduced to its lowest bit, so one reference channel goes out even if
// several bits were given.
int pnl_enc_vqerefch(ClientCmdData_t *r, CmdData **list) { return enc_vqech("pnl_enc_vqerefch", r, list, 1, true); }
// Sub-command 0 with the mask as given, since several channels may be selected together.
int pnl_enc_vqeselch(ClientCmdData_t *r, CmdData **list) { return enc_vqech("pnl_enc_vqeselch", r, list, 0, false); }

// ---- decoders ----------------------------------------------------------------

namespace {

// Work buffers shared by the pnl_dec_ functions that take a block. The next decoder overwrites
// them, so nothing may keep a pointer into them, and two decoders must not run at the same time.
unsigned char DecQuery[PNL_QUERY_SIZE];
unsigned char DecAnswer[PNL_QUERY_SIZE];

// Repacks the block's first stored request and reads it; the flag byte,
// or -1 (logged with the decoder's name).
int read_subscribed(const char *who, const Clientdmb *block)
{
    if (block == nullptr || block->length < 2) {
        Log_Output(3, LOGMOD_PNL_CODEC, "%s: pnl_dec_pack_pnlcommand returns -1, EXIT", who);
        return -1;
    }
    // cmd_array holds framed requests one behind the other. The first one's own count gives its
    // length, which must not exceed what the block holds.
    int framelen = get_be16(block->cmd_array) + 2;
    if (framelen > block->length || pnl_dec_pack_pnlcommand(framelen, block->cmd_array, DecQuery) != 0) {
        Log_Output(3, LOGMOD_PNL_CODEC, "%s: pnl_dec_pack_pnlcommand returns -1, EXIT", who);
        return -1;
    }
    // The mirror appends its answer behind the request, so the read works on a copy. The message
    // count then covers the answer too, which is how the conversions find the value at the end.
    memcpy(DecAnswer, DecQuery, sizeof DecAnswer);
    int flags = panel_bridgefunc_bufaccess(RD_DATA, DecAnswer);
    return flags < 0 ? -1 : flags;
}

// A value is told when the item is marked for sending or while TallyMode is on. Otherwise the
// decoders leave the text empty and still return 0, which means no change and not an error.
bool report(int flags) { return (flags & MIF_NEEDSEND) != 0 || TallyMode; }

// Whole length of the answer (count + 4), bounded by the buffer.
int answer_length()
{
    int n = get_be16(DecAnswer + PNL_POS_COUNT) + 4;
    return n > PNL_QUERY_SIZE ? PNL_QUERY_SIZE : n;
}

// Clears the value before anything can fail, so the caller finds a terminated text on each later
// path.
int start(const char *who, char *value, int size)
{
    Log_Output(0, LOGMOD_PNL_CODEC, "%s: ENTER", who);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    return 0;
}

} // namespace

int pnl_dec_byte_std(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "pnl_dec_byte_std";
    if (start(who, value, size) != 0)
        return -1;
    int flags = read_subscribed(who, block);
    if (flags < 0)
        return -1;
    // A code without a text is a fault of the item, not a value to show:
    // -1 lets the notification pass take the change as told, or the item
    // would stay marked and be decoded again at every pass.
    if (report(flags) && pnl_convert_byte_std(DecAnswer + 1, value, PNL_CODE2TEXT, size) != 0) {
        Log_Output(0, LOGMOD_PNL_CODEC, "%s: EXIT with error", who);
        return -1;
    }
    Log_Output(0, LOGMOD_PNL_CODEC, "%s: EXIT with value = [%s].", who, value);
    return 0;
}

int pnl_dec_short_std(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "pnl_dec_short_std";
    if (start(who, value, size) != 0)
        return -1;
    int flags = read_subscribed(who, block);
    if (flags < 0)
        return -1;
    // The result of the conversion isn't used: a value that can't be scaled leaves the text empty
    // and the decoder returns 0, unlike pnl_dec_byte_std().
    if (report(flags))
        pnl_convert_short_std(DecAnswer + 1, value, PNL_CODE2TEXT, block->scvindex, size);
    Log_Output(0, LOGMOD_PNL_CODEC, "%s: EXIT with value = [%s].", who, value);
    return 0;
}

int pnl_dec_short_x2_std(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "pnl_dec_short_x2_std";
    if (start(who, value, size) != 0)
        return -1;
    int flags = read_subscribed(who, block);
    if (flags < 0)
        return -1;
    // Not marked and not in TallyMode: the text stays empty and the call counts as done.
    if (!report(flags)) {
        Log_Output(0, LOGMOD_PNL_CODEC, "pnl_dec_short_x2_std: no need to update knob value.");
        return 0;
    }
    // The pair is one 32-bit item of the mirror, kept in host order: the
    // value that came first on the wire is its high half.
    int end = answer_length();
    // Asks for at least four bytes behind the 8-byte header before the last four are taken as the
    // pair; a shorter answer leaves the text empty.
    if (end >= 4 + PNL_POS_DATA) {
        uint32_t v;
        memcpy(&v, DecAnswer + end - 4, 4);
        // With v equal to 0x006400C8 this gives "100,200", the same form that
        // pnl_enc_short_x2_std() accepts.
        snprintf(value, static_cast<size_t>(size), "%u,%u", static_cast<unsigned>(v >> 16),
                 static_cast<unsigned>(v & 0xFFFF));
    }
    return 0;
}

int pnl_dec_commonknob(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "pnl_dec_commonknob";
    if (start(who, value, size) != 0)
        return -1;
    int flags = read_subscribed(who, block);
    if (flags < 0)
        return -1;
    // The knob byte stands at PNL_POS_DATA and the value behind it. It is read high byte first and
    // signed, so 0xFFF6 shows as -10; pnl_dec_short_std() would read its value in machine order
    // and unsigned.
    if (report(flags))
        snprintf(value, static_cast<size_t>(size), "%d",
                 static_cast<int16_t>(get_be16(DecAnswer + PNL_POS_DATA + 1)));
    return 0;
}

namespace {

// The channel words of an answer of area 8: global then local, big-endian.
void vqech_words(uint16_t *global, uint16_t *local)
{
    *global = get_be16(DecAnswer + 7);
    *local = get_be16(DecAnswer + 9);
}

} // namespace

int pnl_dec_vqerefch(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "pnl_dec_vqerefch";
    if (start(who, value, size) != 0)
        return -1;
    int flags = read_subscribed(who, block);
    if (flags < 0)
        return -1;
    if (report(flags)) {
        uint16_t g, l;
        vqech_words(&g, &l);
        // High and low byte are chosen separately: the local byte wins unless it is 0, then the
        // global one is used. A global word 0x0102 with a local word 0x0300 gives 03 and 02.
        unsigned hi = (l >> 8) != 0 ? (l >> 8) : (g >> 8);
        unsigned lo = (l & 0xFF) != 0 ? (l & 0xFF) : (g & 0xFF);
        // The upper half is printed as zeros, so the words from the example above give "00000302".
        // The text keeps eight digits, the form that the encoder reads back as a mask.
        snprintf(value, static_cast<size_t>(size), "%02X%02X%02X%02X", 0u, 0u, hi, lo);
    }
    return 0;
}

int pnl_dec_vqeselch(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "pnl_dec_vqeselch";
    if (start(who, value, size) != 0)
        return -1;
    int flags = read_subscribed(who, block);
    if (flags < 0)
        return -1;
    if (report(flags)) {
        uint16_t g, l;
        vqech_words(&g, &l);
        // The same choice per byte as in pnl_dec_vqerefch(), used here for the lower half of the
        // text.
        unsigned hi = (l >> 8) != 0 ? (l >> 8) : (g >> 8);
        unsigned lo = (l & 0xFF) != 0 ? (l & 0xFF) : (g & 0xFF);
        // The upper half shows the global word as it is: global 0x0102 with local 0x0300 gives
        // "01020302".
        snprintf(value, static_cast<size_t>(size), "%02X%02X%02X%02X", static_cast<unsigned>(g >> 8),
                 static_cast<unsigned>(g & 0xFF), hi, lo);
    }
    return 0;
}

int pnl_dec_versioninfo(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "pnl_dec_versioninfo";
    if (start(who, value, size) != 0)
        return -1;
    int flags = read_subscribed(who, block);
    if (flags < 0)
        return -1;
    // Looks at the send mark alone, so TallyMode by itself doesn't bring out the text.
    if (flags & MIF_NEEDSEND) {
        const char *text = reinterpret_cast<const char *>(DecAnswer + PNL_POS_DATA + 1);
        // The search for the terminator is bounded by the buffer, because the answer need not
        // contain one. The text starts one byte into the data, behind the unit byte.
        size_t n = strnlen(text, sizeof DecAnswer - PNL_POS_DATA - 1);
        snprintf(value, static_cast<size_t>(size), "%.*s", static_cast<int>(n), text);
    }
    return 0;
}

int pnl_dec_topmenu(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "pnl_dec_topmenu";
    if (start(who, value, size) != 0)
        return -1;
    int flags = read_subscribed(who, block);
    if (flags < 0)
        return -1;
    // As for the version text, TallyMode isn't looked at.
    if (flags & MIF_NEEDSEND) {
        // This area has no command id, so the text begins where the id would be.
        const char *text = reinterpret_cast<const char *>(DecAnswer + PNL_POS_CMD);
        size_t n = strnlen(text, sizeof DecAnswer - PNL_POS_CMD);
        snprintf(value, static_cast<size_t>(size), "%.*s", static_cast<int>(n), text);
    }
    return 0;
}

int pnl_dec_ipaddr(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "pnl_dec_ipaddr";
    if (start(who, value, size) != 0)
        return -1;
    // The flags are checked just for an error. The address is written whether or not it changed,
    // so this decoder never returns an empty text with 0.
    if (read_subscribed(who, block) < 0)
        return -1;
    const unsigned char *a = DecAnswer + PNL_POS_CMD;
    snprintf(value, static_cast<size_t>(size), "%u.%u.%u.%u", a[0], a[1], a[2], a[3]);
    return 0;
}

// ---- sub-decoders --------------------------------------------------------------

namespace {

// Kept apart from DecQuery and DecAnswer. SubQuery must stay unchanged between sub_read() and
// release(), which uses it to name the same item again.
unsigned char SubQuery[PNL_QUERY_SIZE];
unsigned char SubAnswer[PNL_QUERY_SIZE];

// Repacks and reads one stored request into SubAnswer; the flag byte, or
// -1 when the repack or the read failed. The item is released afterwards
// with release().
int sub_read(const char *who, int length, const unsigned char *framed)
{
    if (pnl_dec_pack_pnlcommand(length, framed, SubQuery) != 0) {
        Log_Output(3, LOGMOD_PNL_CODEC, "%s: pnl_dec_pack_pnlcommand returns -1, EXIT", who);
        return -1;
    }
    memcpy(SubAnswer, SubQuery, sizeof SubAnswer);
    int flags = panel_bridgefunc_bufaccess(RD_DATA, SubAnswer);
    return flags < 0 ? -1 : flags;
}

int release(int flags, bool setup)
{
    // Uses the untouched request, since SubAnswer now has the answer behind it. It must follow a
    // successful read, once for each, or the item's send count no longer fits the number of
    // readers.
    panel_bridgefunc_bufaccess(SUB_SENDCOUNT, SubQuery);
    // 0 means the value is to be taken as new and 1 that nothing changed. The setup decoders also
    // report 0 while TallyMode is on.
    if ((flags & MIF_NEEDSEND) != 0 || (setup && TallyMode))
        return 0;
    return 1;
}

// Common path of the raw sub-decoders: read the item, copy n bytes from a fixed offset, then
// release it. The offset counts from the host byte. out needs n bytes, or n + 1 with a terminator,
// and after a failed read it is left as it was.
int sub_bytes(const char *who, int length, const unsigned char *framed, void *out, int offset, int n,
              bool terminate)
{
    if (out == nullptr)
        return -1;
    int flags = sub_read(who, length, framed);
    if (flags < 0)
        return -1;
    // Copied before the change is judged, so out holds the current value even when the result is
    // 1.
    memcpy(out, SubAnswer + offset, static_cast<size_t>(n));
    if (terminate)
        static_cast<char *>(out)[n] = '\0';
    return release(flags, false);
}

} // namespace

// Offset 10 is the 8-byte header and two index bytes. The raw code is handed out, not the text
// from val_shotbox_attr.
int pnl_dec_shotbox_attribute(int length, const unsigned char *framed, unsigned char *out)
{
    return sub_bytes("pnl_dec_shotbox_attribute", length, framed, out, 10, 1, false);
}
// Needs 9 bytes at out: 8 characters and the terminator added behind them.
int pnl_dec_shotbox_label(int length, const unsigned char *framed, char *out)
{
    return sub_bytes("pnl_dec_shotbox_label", length, framed, out, 10, 8, true);
}
// Copies 136 bytes whatever the item holds, so out must have that much room.
int pnl_dec_shotbox_contents(int length, const unsigned char *framed, unsigned char *out)
{
    return sub_bytes("pnl_dec_shotbox_contents", length, framed, out, 10, 136, false);
}
// The register items have three index bytes, one more than the shotbox items, so the data starts
// at 11.
int pnl_dec_ms_snapshot_register_list_attr(int length, const unsigned char *framed, unsigned char *out)
{
    return sub_bytes("pnl_dec_ms_snapshot_register_list_attr", length, framed, out, 11, 1, false);
}
int pnl_dec_ms_snapshot_register_list_label(int length, const unsigned char *framed, char *out)
{
    return sub_bytes("pnl_dec_ms_snapshot_register_list_label", length, framed, out, 11, 8, true);
}
// Copies 90 bytes to out, without a terminator.
int pnl_dec_ms_snapshot_register_list_contents(int length, const unsigned char *framed, unsigned char *out)
{
    return sub_bytes("pnl_dec_ms_snapshot_register_list_contents", length, framed, out, 11, 90, false);
}
// One index byte, so the code stands at offset 9.
int pnl_dec_xpttableassign(int length, const unsigned char *framed, unsigned char *out)
{
    return sub_bytes("pnl_dec_xpttableassign", length, framed, out, 9, 1, false);
}
// Copies the two bytes as the mirror holds them, in machine order and with the top bit still in,
// while pnl_read_xptassign() masks that bit off.
int pnl_dec_xptassign(int length, const unsigned char *framed, uint16_t *out)
{
    return sub_bytes("pnl_dec_xptassign", length, framed, out, 10, 2, false);
}

// Same form as pnl_dec_xptassign(), plus a debug line when nothing changed. The caller gets 0, 1
// or -1 unaltered.
int pnl_dec_auxassign(int length, const unsigned char *framed, uint16_t *out)
{
    int r = sub_bytes("pnl_dec_auxassign", length, framed, out, 10, 2, false);
    if (r == 1)
        Log_Output(0, LOGMOD_PNL_CODEC, "pnl_dec_auxassign: no need to update value.");
    return r;
}

int pnl_dec_byte_std_setup(int length, const unsigned char *framed, char *value, int size)
{
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    int flags = sub_read("pnl_dec_byte_std_setup", length, framed);
    if (flags < 0)
        return -1;
    // The text is converted whether or not the item is marked. A code without a text leaves it
    // empty and doesn't change the result.
    pnl_convert_byte_std(SubAnswer + 1, value, PNL_CODE2TEXT, size);
    return release(flags, true);
}

int pnl_dec_short_std_setup(int length, const unsigned char *framed, uint16_t *out)
{
    if (out == nullptr)
        return -1;
    int flags = sub_read("pnl_dec_short_std_setup", length, framed);
    if (flags < 0)
        return -1;
    // Offset 9 is the header and one index byte. The value is handed out in machine order without
    // scaling.
    memcpy(out, SubAnswer + 9, 2);
    return release(flags, true);
}

// ---- reads -----------------------------------------------------------------------

namespace {

// Shared by the read functions below: each read clears and refills it, so a value must be taken
// out before the next read.
unsigned char ReadBuf[PNL_QUERY_SIZE];

// Reads [0][4][count][aid][cmd][index] from the mirror into ReadBuf; the
// position of the first byte the mirror appended, or -1.
int read_item(uint16_t aid, uint16_t cmd, std::initializer_list<uint8_t> index)
{
    memset(ReadBuf, 0, sizeof ReadBuf);
    ReadBuf[PNL_POS_CLASS] = CLASS_PANEL;
    // Area and command make 4 bytes, and each index byte adds one. The count must match, since the
    // mirror finds the end of the request by it.
    put_be16(ReadBuf + PNL_POS_COUNT, static_cast<uint16_t>(4 + index.size()));
    put_be16(ReadBuf + PNL_POS_AID, aid);
    put_be16(ReadBuf + PNL_POS_CMD, cmd);
    int at = PNL_POS_DATA;
    for (uint8_t b : index)
        ReadBuf[at++] = b;
    if (panel_bridgefunc_bufaccess(RD_DATA, ReadBuf) < 0)
        return -1;
    // With two index bytes this is 10, and the item's value starts at ReadBuf[10].
    return at;
}

// A request given from its class byte into ReadBuf; the position of the
// first appended byte, or -1.
int read_request(const unsigned char *request)
{
    if (request == nullptr)
        return -1;
    int n = get_be16(request + 1) + 3;
    // Five bytes are class, count and area, the least a request can be. The 64 spare bytes leave
    // room for the answer behind it.
    if (n < 5 || n + 64 > PNL_QUERY_SIZE)
        return -1;
    memset(ReadBuf, 0, sizeof ReadBuf);
    // The request starts at the class byte, so it goes one byte in and the host byte stays 0. A
    // count of 4 gives n = 7 and an answer at ReadBuf[8].
    memcpy(ReadBuf + 1, request, static_cast<size_t>(n));
    if (panel_bridgefunc_bufaccess(RD_DATA, ReadBuf) < 0)
        return -1;
    return n + 1;
}

uint16_t host16(const unsigned char *p)
{
    uint16_t v;
    // memcpy, because the position can be odd. The bytes are in machine order, as the mirror
    // appends them.
    memcpy(&v, p, 2);
    return v;
}

// The address item is read straight from the mirror: asking for the
// panel's own address must not count as the panel's answer to the
// initial read's address request.
const unsigned char *ipaddr_item() { return PnlBuf + PNL_IPADDR_ITEM + 3; }

} // namespace

int pnl_read_data1(const unsigned char *request)
{
    int at = read_request(request);
    // A failed read gives 0, which a caller can't tell from a stored 0.
    return at < 0 ? 0 : ReadBuf[at];
}

int pnl_read_data2(const unsigned char *request)
{
    int at = read_request(request);
    // The two-byte form of pnl_read_data1(), with the same 0 for a failed read.
    return at < 0 ? 0 : host16(ReadBuf + at);
}

int pnl_read_xptassign(int a, int b)
{
    // a and b become one index byte each, so values above 255 lose their upper part.
    int at = read_item(PNL_GRP_SETUP, 0x1000, {static_cast<uint8_t>(a), static_cast<uint8_t>(b)});
    // One 16-bit item holds two things: 0x8005 means number 5 here, and is_xpt_inhibit() takes the
    // top bit of the same item as its answer.
    return at < 0 ? 0 : host16(ReadBuf + at) & 0x7FFF;
}

int is_xpt_inhibit(int a, int b)
{
    int at = read_item(PNL_GRP_SETUP, 0x1000, {static_cast<uint8_t>(a), static_cast<uint8_t>(b)});
    // Shifted down, so the result is exactly 0 or 1.
    return at < 0 ? 0 : (host16(ReadBuf + at) >> 15) & 1;
}

int pnl_read_auxassign(int a, int b)
{
    int at = read_item(PNL_GRP_SETUP, 0x1003, {static_cast<uint8_t>(a), static_cast<uint8_t>(b)});
    // Same layout as the crosspoint item: number in the low 15 bits, inhibit mark on top.
    return at < 0 ? 0 : host16(ReadBuf + at) & 0x7FFF;
}

int is_aux_inhibit(int a, int b)
{
    int at = read_item(PNL_GRP_SETUP, 0x1003, {static_cast<uint8_t>(a), static_cast<uint8_t>(b)});
    // Returns 0 or 0x8000, not 0 or 1 as is_xpt_inhibit() does, so test it for nonzero and don't
    // compare it with 1.
    return at < 0 ? 0 : host16(ReadBuf + at) & 0x8000;
}

int pnl_read_nexttrans()
{
    int at = read_item(PNL_GRP_SETUP, 0x1023, {});
    // The raw byte with its bits as listed in val_nexttransall, so combinations are kept.
    return at < 0 ? 0 : ReadBuf[at];
}

int pnl_read_procstatus(int n)
{
    if (n < 0 || n > 6) {
        Log_Output(3, LOGMOD_PNL_READ, "pnl_read_procstatus: illegal proc No. = [%d].", n);
        return 0;
    }
    int at = read_item(PNL_GRP_OPERATION, 0x0002, {static_cast<uint8_t>(n)});
    // Drops the change mark, so 128 ("OK->NG") gives 0 and 129 ("NG->OK") gives 1. A failed read
    // gives 0 too, the same as "NG".
    return at < 0 ? 0 : ReadBuf[at] & 1;
}

int pnl_read_framerate()
{
    int at = read_item(PNL_GRP_SETUP, 0x0006, {});
    // The rate code is the second byte of the item. Codes 2 and 5 give 25, 6 and 7 give 24, and
    // any other code, or a failed read, falls through to 30.
    int second = at < 0 ? 0 : ReadBuf[at + 1];
    if (second == 2 || second == 5)
        return 25;
    if (second == 6 || second == 7)
        return 24;
    return 30;
}

int pnl_read_ipaddr(unsigned char *out)
{
    if (out == nullptr)
        return 0;
    // Copies from the mirror without a read call, so there is no failure to report; the result is
    // the number of bytes written.
    memcpy(out, ipaddr_item(), 4);
    return 4;
}

int pnl_read_unitid() { return ipaddr_item()[3]; }

int pnl_read_myhostid()
{
    int id = ipaddr_item()[3];
    // A last byte of 0 means no address is set. DebugMode then gets host 1, so that it can work
    // without one; otherwise the caller sees 0.
    if (id == 0)
        return InitInfo.DebugMode != 0 ? 1 : 0;
    return id;
}

// Second byte of the address without its top bit: 129 gives 1.
int pnl_read_ctrllanid() { return ipaddr_item()[1] & 0x7F; }

int is_pnl_dualprocmode()
{
    int at = read_item(PNL_GRP_SETUP, 0x0007, {});
    // Code 3 is "Dual Proc" in val_simulmode. A failed read counts as no.
    return at >= 0 && ReadBuf[at] == 3 ? 1 : 0;
}

int is_pnl_singleproc3g()
{
    int at = read_item(PNL_GRP_SETUP, 0x0007, {});
    // Code 4 is "Single Proc 3G", in the same item that is_pnl_dualprocmode() reads.
    return at >= 0 && ReadBuf[at] == 4 ? 1 : 0;
}

int pnl_read_funclist(unsigned char *out)
{
    if (out == nullptr)
        return 0;
    int at = read_item(PNL_GRP_FUNCLIST, 0x0001, {});
    if (at < 0) {
        // After a failed read the list is all zero, so is_pnl_funclist_supported() says no to each
        // function. The returned size is still 32, and out must always have that room.
        memset(out, 0, 32);
        return 32;
    }
    memcpy(out, ReadBuf + at, 32);
    return 32;
}

int is_pnl_funclist_supported(int n)
{
    if (n < 0 || n >= 256)
        return 0;
    unsigned char list[32];
    pnl_read_funclist(list);
    // The lowest bit of a byte comes first: function 10 is bit 2 of byte 1.
    return (list[n / 8] >> (n % 8)) & 1;
}

int initial_pnl_funclist()
{
    // The bare 8-byte request with no index names the whole list, which the mirror is told to
    // clear. The mirror's result is passed on as it is.
    unsigned char msg[8] = {HOST_PANEL, CLASS_PANEL, 0x00, 0x04};
    put_be16(msg + PNL_POS_AID, PNL_GRP_FUNCLIST);
    put_be16(msg + PNL_POS_CMD, 0x0001);
    return panel_bridgefunc_bufaccess(CLR_PNLDATA32, msg);
}

uint32_t pnl_read_vdcount()
{
    int at = read_item(PNL_GRP_OPERATION, 0x0000, {});
    if (at < 0)
        return 0;
    uint32_t c;
    // The counter stands behind one other byte of the item, hence the + 1, and is in machine
    // order. A failed read gives 0.
    memcpy(&c, ReadBuf + at + 1, 4);
    return c;
}

namespace {
int set_vqech(uint8_t sub, uint32_t mask)
{
    // Count 7 is the area, one sub-command byte and the four mask bytes. This writes to the mirror
    // alone and sends nothing to the panel.
    unsigned char msg[16] = {HOST_PANEL, CLASS_PANEL, 0x00, 0x07};
    put_be16(msg + PNL_POS_AID, PNL_GRP_VQECHANNEL);
    msg[6] = sub;
    put_be32(msg + 7, mask);
    return panel_bridgefunc_bufaccess(WR_DATA, msg) < 0 ? -1 : 0;
}
} // namespace

// 0x81 is sub-command 1 with the write bit, matching what enc_vqech() builds for the reference
// channel; 0x80 below is sub-command 0.
int pnl_set_vqerefch(uint32_t mask) { return set_vqech(0x81, mask); }
int pnl_set_vqeselch(uint32_t mask) { return set_vqech(0x80, mask); }

int pnl_read_self_diagnosis(int host)
{
    // Builds one request with its two-byte length in front and queues it. For three index bytes
    // the message is 11 bytes, the frame says 11 and 13 bytes are queued. The message buffer has
    // 16 bytes, so at most 8 index bytes fit.
    auto q = [host](uint16_t cmd, std::initializer_list<uint8_t> bytes) {
        uint8_t frame[2 + 16] = {};
        uint8_t *msg = frame + 2;
        msg[PNL_POS_HOST] = static_cast<uint8_t>(host);
        msg[PNL_POS_CLASS] = CLASS_PANEL;
        put_be16(msg + PNL_POS_COUNT, static_cast<uint16_t>(4 + bytes.size()));
        put_be16(msg + PNL_POS_AID, PNL_GRP_OPERATION);
        put_be16(msg + PNL_POS_CMD, cmd);
        int n = PNL_POS_DATA;
        for (uint8_t b : bytes)
            msg[n++] = b;
        put_be16(frame, static_cast<uint16_t>(n));
        add_to_sendqueue(n + 2, frame, SENDQUE_MODE_NORMAL);
    };
    // In these requests u runs from 0 to 2 and the second byte selects a group. Together the loops
    // and the two requests at the end queue 59 frames; the answers aren't awaited, and the result
    // is 0 in any case.
    for (uint8_t u = 0; u <= 2; u++)
        q(0x001B, {u, 1, 1});
    for (uint8_t u = 0; u <= 2; u++)
        q(0x001B, {u, 1, 0x11});
    for (uint8_t u = 0; u <= 2; u++)
        for (uint8_t i = 0; i <= 3; i++)
            q(0x001B, {u, 2, i});
    for (uint8_t u = 0; u <= 2; u++)
        for (uint8_t i = 1; i <= 2; i++)
            q(0x001B, {u, 3, i});
    for (uint8_t u = 0; u <= 2; u++)
        q(0x001B, {u, 4, 1});
    for (uint8_t u = 0; u <= 2; u++)
        q(0x001B, {u, 4, 0x11});
    for (uint8_t u = 0; u <= 2; u++)
        q(0x001B, {u, 6, 1});
    for (uint8_t u = 0; u <= 2; u++)
        q(0x001B, {u, 6, 2});
    for (uint8_t u = 0; u <= 2; u++)
        q(0x001B, {u, 5});
    // These groups are asked twice, in the order u = 0, 1, 2 and again 0, 1, 2, which gives 18 of
    // the requests.
    for (uint8_t g : {uint8_t{7}, uint8_t{8}, uint8_t{9}})
        for (int twice = 0; twice < 2; twice++)
            for (uint8_t u = 0; u <= 2; u++)
                q(0x001B, {u, g});
    q(0x001C, {1});
    q(0x001C, {2});
    return 0;
}

// ---- small helpers ---------------------------------------------------------------

int pnl_bintobcd(int v) { return (v % 10) + (v / 10) * 16; }
// Reverses pnl_bintobcd() for 0 to 99: 59 becomes 0x59 and comes back as 59. Bits above the low
// eight are ignored.
int pnl_bcdtobin(int b) { return (b & 0x0F) + ((b >> 4) & 0x0F) * 10; }

int is_regionbitmap_on(const char *text, int n)
{
    if (text == nullptr || n < 0 || n > 63)
        return 0;
    size_t len = strlen(text);
    // 64 bits hold 16 hexadecimal digits, so a longer text counts by its last 16, and what stands
    // in front isn't looked at or checked.
    const char *p = len > 16 ? text + len - 16 : text;
    uint64_t v = 0;
    for (; *p != '\0'; p++) {
        int d = (*p >= '0' && *p <= '9')   ? *p - '0'
                : (*p >= 'a' && *p <= 'f') ? *p - 'a' + 10
                : (*p >= 'A' && *p <= 'F') ? *p - 'A' + 10
                                           : -1;
        // One bad character makes the whole bitmap count as off. That includes a 0x prefix, whose
        // "x" is no digit.
        if (d < 0) {
            Log_Output(3, LOGMOD_PNL_VALUE, "is_regionbitmap_on: [%s] is not a hexadecimal bitmap.", text);
            return 0;
        }
        v = (v << 4) | static_cast<uint64_t>(d);
    }
    // Bit 0 is the lowest bit of the last digit: "0A" has bits 1 and 3 set, so n = 3 gives 1 and n
    // = 2 gives 0.
    return static_cast<int>((v >> n) & 1);
}

// Two separate id ranges, 16 to 23 and 32 to 39, both ends included; 24 to 31 don't count.
int is_vqeregion(int id) { return (id >= 16 && id <= 23) || (id >= 32 && id <= 39); }
// The ids 48 to 59 count, and from the sixties just 64 and 68.
int is_dev_pbus_region(int id) { return (id >= 48 && id <= 59) || id == 64 || id == 68; }
