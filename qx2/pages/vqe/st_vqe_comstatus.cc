// The four mode tables of the effects-processor pages: local or global
// parameters, of the source or of the target. Each starts with the mode box
// (id 65, the reference box) and its item templates: three templates (X, Y,
// Z) for each parameter item the mode can select, at index 3i, 3i+1, 3i+2.
// The pages' own boxes beside the mode box, and the mode box's draw, come
// with those pages; until then the mode box has no draw of its own.
#include "qx2/pages/vqe/st_vqe_comstatus.h"

#define L3(P) "VQE@Status@3D Param@Local@" P "@X", "VQE@Status@3D Param@Local@" P "@Y", "VQE@Status@3D Param@Local@" P "@Z"
#define G3(P) "VQE@Status@3D Param@Global@" P "@X", "VQE@Status@3D Param@Global@" P "@Y", "VQE@Status@3D Param@Global@" P "@Z"

const StatusDef st_vqe_comstatus_localtrgt[] = {
    {65, 100, 75, 199, 164, nullptr,
     {L3("Target Location"), L3("Target Loc/Size"), L3("Target Rotation"), L3("Target Spin"), L3("Perspective")},
     0},
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};

const StatusDef st_vqe_comstatus_localsrc[] = {
    {65, 100, 75, 199, 164, nullptr,
     {L3("Source Location"), "VQE@Status@3D Param@Local@Source Location@X",
      "VQE@Status@3D Param@Local@Source Location@Y", "VQE@Status@3D Param@Local@Size@Z", L3("Source Rotation"),
      L3("Source Spin"), L3("Axis Location"), "VQE@Status@3D Param@Local@Skew@X", "VQE@Status@3D Param@Local@Skew@Y",
      "VQE@Status@3D Param@Local@Aspect@Z", L3("Aspect")},
     0},
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};

const StatusDef st_vqe_comstatus_glbtrgt[] = {
    {65, 100, 75, 199, 164, nullptr,
     {G3("Target Location"), G3("Target Loc/Size"), G3("Target Rotation"), G3("Target Spin"), G3("Perspective")},
     0},
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};

const StatusDef st_vqe_comstatus_glbsrc[] = {
    {65, 100, 75, 199, 164, nullptr,
     {G3("Source Location"), "VQE@Status@3D Param@Global@Source Location@X",
      "VQE@Status@3D Param@Global@Source Location@Y", "VQE@Status@3D Param@Global@Size@Z", G3("Source Rotation"),
      G3("Source Spin"), G3("Axis Location")},
     0},
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};
