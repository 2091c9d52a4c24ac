// What the Switcher Config section's files share among themselves: the
// output-assignment fill of the Config pages, the bank lookups, the
// PGM/K-PVW entry tables and the resets of each page's file statics.
#pragma once

#include "qx2/pages/engsetup/swr/config/swr_config.h"

namespace swrcnf {

// Puts the four bank names into SwcnfOut and empties every output cell.
void swcnf_out_init();
// Bank index 0-3 of a bank name, -1 when it is none of SwcnfOutTable.
int swcnf_bank_index(const char *name);
// The runtime's M/E number of bank index i: (i + 1) % 4 (P/P is 0).
inline int swcnf_me_number(int bank) { return (bank + 1) % 4; }
// Fills SwcnfOut from an output-list value: seven fields, the bank name
// and Out1..Out6. With pvw1 set, a "PVW" cell of a bank in Multi Program 2
// mode reads "PVW1". The bank index, or -1 when the value is refused (logged).
int swcnf_list_fill(const char *value, int pvw1);

// File statics of each page back at their start-up values.
void swcnf_page_reset();
void swcnfpgm_reset();
void keywipe_reset();

} // namespace swrcnf

namespace swrcnfpgm {

constexpr int SwcnfPgmRows = 24;
struct SwcnfPgmRow {
    char name[16];
    char bkgd[16];
    char key[4][8];
    int order; // bank base + output digit; -1 in an empty row
};
static_assert(sizeof(SwcnfPgmRow) == 68);
extern SwcnfPgmRow SwcnfPgm[SwcnfPgmRows];
extern int SwcnfPgmMax;
extern int SwiConfPgmNowline;
extern int SwcnfPgmNowPage;
extern int SwcnfPgmNowKnob;

constexpr int SwcnfKpvwRows = 20;
struct SwcnfKpvwRow {
    char name[16];
    char mode[8];
    char bkgd[16];
    char key[4][8];
};
static_assert(sizeof(SwcnfKpvwRow) == 72);
extern SwcnfKpvwRow SwcnfKpvw[SwcnfKpvwRows];
extern int SwcnfKpvwMax;
extern int SwiConfKpvwNowline;
extern int SwcnfKpvwNowPage;
extern int SwcnfKpvwNowKnob;

// Order key of an entry name: bank base (0 "P/P"/"DSK", 10/20/30
// "M/E-1..3") plus the output digit; -1 for no bank, -2 for a digit
// outside 1-9.
int swcnfpgm_order(const char *name);

} // namespace swrcnfpgm
