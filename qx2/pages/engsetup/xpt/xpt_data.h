// The panel's crosspoint assign data, kept for the life of the menu and
// shared by every Xpt Assign page (7322.0 to 7322.11) and the key Signal
// Select pages of the operation menus: the bank/bus table with the button
// table each bank uses, the V/K pair table, the source table, the fourteen
// sub button tables, the crosspoint row geometry and the rule that colours
// pair and button rows by availability and shift page.
//
// The model: a crosspoint row of the panel has numbered buttons; a button
// table (Main or sub table 1-14) maps button 1-128 to a V/K pair 1-128; a
// pair maps to a video and a key source 0-128 of the source table.
#pragma once

#include <cstdint>

// ---- banks and buses

struct XptTableRec {
    char number[4]; // "1" to "106"
    char bank[16];  // the name used in commands
    char table[8];  // "Main", "Table1" to "Table14"; empty until notified
    char audio[8];  // "Enable" on the audio-follow bank, else empty
    uint16_t flags; // XPTF_ bits
};
enum : uint16_t {
    XPTF_AUDIO = 1,     // audio follow may be set
    XPTF_NO_256 = 2,    // no table assignment on switcher type 256
    XPTF_NO_512_1K = 4, // no table assignment on switcher types 512 and 1024
};
inline constexpr int kXptBanks = 106;
extern XptTableRec XptTable[kXptBanks];
extern int XptTableBankMax;

struct XptTableAssignRec {
    char number[3];
    char name[8];
};
// Row n is table n: 0 "Main", 1-14 "Table1" to "Table14".
extern const XptTableAssignRec XptTableAssign[15];

// Selection of page 7322.0, kept between visits.
extern int XptTableBankSelect, XptTableBankNum, XptTableAssignSelect;

// The Xpt Assign page created last (0, 1, 5, 6, 8, 9 or 10); the re-mark
// after an output-assign notification follows it.
enum { XPTMENU_ASSIGN = 0, XPTMENU_TABLEBUTTON = 1, XPTMENU_PAIR = 5, XPTMENU_SRCNAME = 6, XPTMENU_TABLECOPY = 8,
       XPTMENU_NAMEEXPORT = 9, XPTMENU_MIXER = 10 };
extern int XptAssignMenu;
// The sub table 1-14 that the Table Button Assign page edits.
extern int SubXptTableNo;

// ---- pairs, sources and sub tables

struct XptAssignRec {
    char pair[4];
    char video[4];
    char key[4];
    char mixer[4]; // empty when none
    int video_src; // 0-128
    int key_src;   // 0-128
    int inhibit;
    int mixer_xpt; // 0-255, -1 none
};
inline constexpr int kXptPairs = 128;
extern XptAssignRec XptAssign[kXptPairs + 1]; // record 0 stays empty

struct XptSourceRec {
    char number[4];
    char source[32]; // designation, at most 31 characters
    char name[17];   // at most 16 characters
    char colour[16]; // "Orange", "Green", "Yellow"
    int unavailable; // an M/E output whose signal is unknown
    int exchange;    // 3D L/R input exchange: 1, 0, -1 not exchangeable
};
extern XptSourceRec XptSource[kXptPairs + 1]; // record 0: no source

struct SubXptAssignRec {
    char button[4];
    char pair[4];
    int pair_no; // 1-128
    int inhibit;
};
inline constexpr int kXptSubTables = 14;
extern SubXptAssignRec SubXptAssign[kXptSubTables][kXptPairs + 1];

// Selections shared by the pair and button pages: the V/K pair (1-128),
// the source (1-128) and the button of the Table Button Assign page
// (1-128, 0 until that page first opens).
extern int XptAssignSelect, XptSourceSelect, SubXptAssignSelect;

// ---- crosspoint row geometry

extern int Shift_Btn;
extern int SideFlagsAssign_SideFlagsAssign; // 255: side flags on
extern int XptShiftMode_XptShiftMode;       // 255: Hold or Lock, 0: Off

extern const char OutputSignal[12][12];
extern const char SignalSrcParts[12][12];

extern const char *const AudioFollowCmd;
extern const char *const XptAssignCmd;
extern const char *const XptSourceCmd;
extern const char *const XptShiftModeCmd;
extern const char *const DisplayShiftModeCmd;
extern const char *const MixerXptAssignCmd;
extern const char *const XptTableCopyCmd;

// Buttons in one crosspoint row: GL_XptButtonCount when known, else 12 on
// the reference panel types 4, 8, 16 and 32, else 24. Stores and returns it.
int xptassign_shift_btn_init();
// Row status of pair p (1-128): bit 0 unavailable (inhibited, or its video
// or key source unavailable), bit 2 on the second shift page.
int xptassign_pair_status(int p);
// Row status of button b (1-128) of sub table t (1-14).
int xptassign_button_status(int t, int b);
// 4 when button or pair n lies on the second shift page of the row, else 0.
int xptassign_shift_page(int n);

// The M/E Output Assign list value "bank,out1,...,out6": renames the six
// output sources of P/P, M/E-1, M/E-2 or M/E-3, marks the unknown signals
// unavailable and re-marks the list of the page created last. 0, or -1
// (nothing changed) for another field count or bank.
int xptassign_outputassign_tly(const char *value);
// The Side Flags Button Assign value stored; 0.
int xptassign_main_sideflags_tly(int v);

// ---- helpers of the Xpt Assign pages

// A notification field that is a whole decimal number lo-hi: stored in
// *out, 0; anything else (empty, signs out of range, trailing text) -1.
int xpt_field_int(const char *s, int lo, int hi, int *out);
// Splits a copy of value (at most 255 characters; longer is refused) into
// exactly n fields of buf; 0, or -1 for another count.
int xpt_split(const char *value, char *buf, int size, char **f, int n);
// Stores a source notification "number,source,name,..." (four fields, the
// number lowest-128) in its XptSource record: the record's index, or -1
// with nothing stored.
int xpt_store_source(const char *value, int lowest);
// Injects the local notification "path#value".
void xpt_inject(const char *path, const char *value);
// A page title on its black bar (font 3, 0xB4FFC8, cut to maxw pixels).
void xpt_title(int x, int y, int bx1, int by1, int bx2, int by2, int maxw, const char *text);
// The "%d" text of n into a field of size chars.
void xpt_numtext(char *field, int size, int n);

// Every table and selection back to its start-up state (tests).
void XptData_Reset();
