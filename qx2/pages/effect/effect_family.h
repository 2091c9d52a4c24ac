// What the one-list and two-list effect register pages need to know of
// their family: the Effect 1-99 registers of the switcher's regions, or a
// User VQE wipe bank of the effects processors' channel groups.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/effect/effect_model.h"

#include <cstddef>
#include <cstdint>

namespace effreg {

struct EffectFamily {
    int base; // register numbers base+1 .. base+99
    const RegSelection *sel;
    EffectListRow *rowsA, *rowsB, *rowsC;
    int *regionA, *regionB, *regionC; // region rows or group indexes
    int *paneA, *paneB, *paneC;
    int *attri_knob;
    int report_kind; // LMSG_REGISTER kind
    bool effect;     // the Effect 1-99 family: reads lists, MP2 Auto Correct, temporary duration
    const char *delete_title;
    const KnobDef *attr_off, *attr_on; // Attribute knob tables without and with the duration knob
    int (*group)();                    // region pane group
    int (*single_init)();
    int (*dual_init)();
    void (*single_row)(int i);         // row i of the one-list page again
    void (*dual_row)(int list, int i); // row i of list 1 or 2 again
    void (*detail)(int n);
    const char *(*mask)(char *buf, size_t size);
    // Calls fn with the name of every chosen group in table order (bank
    // copies); null for the Effect 1-99 family.
    void (*each_group)(void (*fn)(const char *name));
    int rows = 99; // register rows of the lists
    // The device and P-Bus family: reads the region lists, pairs two device
    // regions or P-Bus with P-Bus, one region per pane on the two-list pages,
    // a Recall of the first row and a stricter rename text.
    bool ex = false;
};

extern const EffectFamily EffectFamily1_99;
extern const EffectFamily EffectFamilyEx;
extern const EffectFamily Eff100Family, Eff200Family, Eff300Family;

// The wipe banks' group tables (rows of EffectRegionRow, ended by mask
// high 0xFFFFFFFF) and page state.
extern const EffectRegionRow Eff100Region[3], EffxxxRegion_DP_DL[5];
extern const EffectRegionRow (&Eff200Region)[3], (&Eff300Region)[3];
extern int Eff100ListSelA, Eff100ListSelB, Eff100ListSelC, Eff100ListNum, Eff100RegionA, Eff100RegionB,
    Eff100RegionC, Eff100PaneIDA, Eff100PaneIDB, Eff100PaneIDC, Eff100Attri_Knob;
extern int Eff200ListSelA, Eff200ListSelB, Eff200ListSelC, Eff200ListNum, Eff200RegionA, Eff200RegionB,
    Eff200RegionC, Eff200PaneIDA, Eff200PaneIDB, Eff200PaneIDC, Eff200Attri_Knob;
extern int Eff300ListSelA, Eff300ListSelB, Eff300ListSelC, Eff300ListNum, Eff300RegionA, Eff300RegionB,
    Eff300RegionC, Eff300PaneIDA, Eff300PaneIDB, Eff300PaneIDC, Eff300Attri_Knob;
// Back to the program's start (tests).
void EffBank_Reset();

// The pages of a family, shown one at a time.
enum EffectOp : int { EOP_ATTRIBUTE, EOP_LOCK, EOP_COPY, EOP_MOVE, EOP_SWAP, EOP_DELETE, EOP_RENAME };
int effect_page_create(const EffectFamily &f, EffectOp op, int flag);
int effect_page_proc(const EffectFamily &f, EffectOp op, int msg, intptr_t ax, intptr_t bx, intptr_t cx);

} // namespace effreg
