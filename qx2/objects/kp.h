// The key-frame path object (kind 13): the parameter groups of the effect
// being key-framed with their crosspoint, hue and curve settings.
#pragma once

#include "qx2/objects/objects.h"

#include <cstdint>

struct PathDef {
    const char *caption; // null ends the table; "!", "#", "%", "|" first: shown by model
    int32_t xpt, hue, curve;
    int32_t no_spline;
    const char *path;
    uint32_t page;
};

struct PathEntry {
    const char *caption;
    int32_t xpt, hue, curve;
    char path[1024];
    uint32_t page;
    int32_t xpt_index, hue_index, curve_index;
    int32_t no_spline;
    double tens, bias, cont;
    int32_t redraw, pressed;
};

constexpr int KP_GROUP_MAX = 50;
constexpr int KP_ROWS = 9;

extern const char *const XptTypeStr[2];
extern const char *const HueTypeStr[6];
extern const char *const CurveTypeStr[5];
extern const KnobDef nb_kf_path_curve_spline[];

// Groups in use, the first shown, the chosen one (-1 none), whether the
// spline knobs and the scroll bar are up; entry i (null past the list).
int KP_GetMax();
int KP_GetTopline();
int KP_GetNowline();
int KP_IsKnobCreated();
int KP_IsScrollbar();
const PathEntry *KP_GetEntry(int i);
