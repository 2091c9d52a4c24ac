// Stand-ins: definitions that take the place of functions which a part of a
// program not built yet will bring. Every such definition is marked with
// PANEL_STAND_IN and nothing else:
//
//   PANEL_STAND_IN int lm_gaplist_chk_list() { return 0; }
//
// The mark makes the definition weak, so that wherever the real (strong)
// definition is linked too it wins, and puts the function in its own
// section, "panel_stand_in", so that a program's library can be searched for
// its stand-ins and a linked binary shows which stand-ins it still uses.
//
// A weak definition in a static library can outlive its real definition
// unnoticed: the linker takes the first member that defines a missing symbol
// and does not look for a strong one afterwards. Each program's linkage test
// (tests/<program>/stand_ins/) therefore fails as soon as a function has both
// a stand-in and a real definition in the program's library, and checks that
// the program and its test binary link the real one. When a part is built,
// its stand-ins are deleted.
//
// The stand-ins of a program live in <program>/stand_ins/, and each file
// there begins by naming what it stands in for and which part of the program
// replaces it. The mark is for functions only: state that a stand-in keeps
// for itself (and that tests set) is plain data of its file.
#pragma once

// The section of the stand-ins, as the linkage tests look for it.
#define PANEL_STAND_IN_SECTION "panel_stand_in"

#define PANEL_STAND_IN __attribute__((weak, section(PANEL_STAND_IN_SECTION)))
