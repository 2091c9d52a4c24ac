// Misc Safe Title page 3221: the 48 switcher outputs with a summary of the
// safe-title markers set up for each, and the operator's safe-title switch
// of the output chosen.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/enable/enable_pages.h"
#include "qx2/runtime/page.h"

#include <cstdint>

constexpr int SAFETITLE_OUTPUTS = 48;

extern char MisSafStatus[SAFETITLE_OUTPUTS][9][64];
extern int MisSafNowline;

struct LinkBMiscEntry {
    char name[20];
    uint8_t flag;
};
extern const LinkBMiscEntry LinkBMisc_Table[26];
extern const int LinkBMisc_Mask;

extern const ListDef ls_misc_safetitle[];
extern const ButtonDef bt_misc_safetitle[];
extern const KnobDef nb_misc_safetitle[];
extern const PageProcDef pc_misc_safetitle;

int pc_misc_safetitle_create(int flag);
int pc_misc_safetitle_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// The item set of output n (1-48) with the verb.
void misc_safetitle_sendmsg(const char *verb, int n);
// A notification; 0 taken, -1 ignored.
int misc_safetitle_tally(const char *path, const char *value);
// The summary of output n into field 2.
void misc_safetitle_summary(int n);
// Whether output n counts as link B / as missing.
bool misc_safetitle_linkb(int n);
bool misc_safetitle_missing(int n);
void misc_safetitle_buttondisp();

// Back to the state at program start (tests).
void MiscSafeTitle_Reset();

inline constexpr PageTable PageRow_MiscSafeTitle = {
    0x32210000u, {"Misc", "Safe Title"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_misc, 2}, {OBJ_LS, ls_misc_safetitle, 0}, {OBJ_BT, bt_misc_safetitle, 0},
     {OBJ_NB, nb_misc_safetitle, 0}, {OBJ_PC, &pc_misc_safetitle, 0}},
    0,
};
