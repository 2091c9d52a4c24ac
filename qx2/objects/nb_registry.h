// Knob tables by name. Objects that open a knob column named in their own
// rules (special knob codes, pattern selector and wipe group pages) look the
// table up here; each page area adds its list of named tables once, when it
// is set up, and tests add stand-ins.
#pragma once

#include "qx2/objects/objects.h"

struct NamedKnobTable {
    const char *name;
    const KnobDef *table;
};

// The table of that name, null when no list holds it (the first list added
// wins).
const KnobDef *NB_TableByName(const char *name);
// Adds a list of named tables ended by a row whose name is null; 0, or -1
// when the registry is full or rows is null. Adding the same list twice
// adds it once.
int NB_RegisterTables(const NamedKnobTable *rows);
// Forgets every list (tests).
void NB_ForgetTables();
