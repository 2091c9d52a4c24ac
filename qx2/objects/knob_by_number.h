// Buttons that carry a small number in place of a knob table: the number
// says how to choose the table when the button is pressed.
#pragma once

#include "qx2/objects/objects.h"

// Key rotation switch per entry bank x 4 + key.
extern int GL_ProcKeyRotationEnable[16];
// Fill text of the preset colour mix.
extern char GL_PstColMixFilStr[64];

// The name of the knob table that code's rule picks for the button (without
// the common "nb_" prefix) and the column's title; null when the rule
// leaves the column as it is, "" when it shows the empty column. Also
// says whether the table is shown without subscribing its paths.
struct SpecialKnobChoice {
    const char *table; // null: no change; "": the empty column without owner
    const char *title;
    int no_add;
    int wrong; // 1: the code is logged as wrong
};
SpecialKnobChoice special_knob_choice(const ButtonEntry *b);
// Reference effects processor: 0 or 1, -1 when there is none (the light
// button draws read it as well).
int special_knob_ref_vqe();
