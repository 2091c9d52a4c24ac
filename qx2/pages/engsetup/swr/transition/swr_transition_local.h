// The state of the Transition pages: the bank names, the per-bank texts of
// the Transition and Preset Color Mix lists and the fader curves.
#pragma once

#include "qx2/pages/engsetup/swr/transition/swr_transition.h"

namespace swrtrans {

// Banks in row order; rows 4-7 are the Sub banks of Multi Program 2 mode.
extern const char Mecmd[8][10];
// Bank name, transition preview, key transition, bus toggle, split fader.
extern char TransStatus[8][5][64];
extern int TransNowline; // cursor row + 1
extern const int TransListID;
// Row number, bank name, stroke mode, keys 1-4, one-time enable.
extern char SwiTraPreStatus[8][8][64];
extern int SwiTransNowline; // cursor row + 1
extern const int SwiTransListID;
extern const char *const Keylist[4];
extern const char *const Dsklist[4];
extern const char *const Keycmd[4];
extern const char *const KeyButtontbl[8];
// Fader curves of M/E-1, M/E-2, M/E-3, P/P.
extern char SwiTraTraStatus[4][64];
extern const char SwiTraTraPagepath[];
extern const char SwiTraTraParameter[];

// The M/E number (isMP2SettingME) of a bank row.
int me_of_row(int row);
// 1 when the bank row's M/E runs Multi Program 2 mode.
int row_mp2(int row);
// The bank row named in a path (Sub banks first), -1 when none.
int bank_of_path(const char *path);
// A bus toggle notification value stored into the Transition page's
// table; -1 when the path has no bank or the value is neither "true" nor
// "false" (logged).
int bustoggle_store(const char *path, const char *value);

} // namespace swrtrans
