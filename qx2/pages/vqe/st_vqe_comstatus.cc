// The four mode tables of the effects-processor pages: local or global
// parameters, of the source or of the target. Each starts with the mode box
// (id 65, the reference box) and its item templates: three templates (X, Y,
// Z) for each parameter item the mode can select, at index 3i, 3i+1, 3i+2.
// Eleven plain frames fill the rest of the status grid beside and below it.
#include "qx2/pages/vqe/st_vqe_comstatus.h"

#include "qx2/pages/colorchecker/colorchecker.h"
#include "qx2/pages/vqe/st_vqe.h"

#define L3(P) "VQE@Status@3D Param@Local@" P "@X", "VQE@Status@3D Param@Local@" P "@Y", "VQE@Status@3D Param@Local@" P "@Z"
#define G3(P) "VQE@Status@3D Param@Global@" P "@X", "VQE@Status@3D Param@Global@" P "@Y", "VQE@Status@3D Param@Global@" P "@Z"

// The frames of the grid: x 200-699 on the row at y 75, x 100-699 on the
// row at y 165.
#define DUMMY(X, Y) {153, X, Y, X + 99, Y + 89, st_drw_status_dummy, {""}, 0}
#define GRID                                                                                                        \
    DUMMY(200, 75), DUMMY(300, 75), DUMMY(400, 75), DUMMY(500, 75), DUMMY(600, 75), DUMMY(100, 165),               \
        DUMMY(200, 165), DUMMY(300, 165), DUMMY(400, 165), DUMMY(500, 165), DUMMY(600, 165)

const StatusDef st_vqe_comstatus_localtrgt[] = {
    {65, 100, 75, 199, 164, st_drw_vqe_localtrgt_status,
     {L3("Target Location"), L3("Target Loc/Size"), L3("Target Rotation"), L3("Target Spin"), L3("Perspective")},
     0},
    GRID,
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};

const StatusDef st_vqe_comstatus_localsrc[] = {
    {65, 100, 75, 199, 164, st_drw_vqe_localsrc_status,
     {L3("Source Location"), "VQE@Status@3D Param@Local@Source Location@X",
      "VQE@Status@3D Param@Local@Source Location@Y", "VQE@Status@3D Param@Local@Size@Z", L3("Source Rotation"),
      L3("Source Spin"), L3("Axis Location"), "VQE@Status@3D Param@Local@Skew@X", "VQE@Status@3D Param@Local@Skew@Y",
      "VQE@Status@3D Param@Local@Aspect@Z", L3("Aspect")},
     0},
    GRID,
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};

const StatusDef st_vqe_comstatus_glbtrgt[] = {
    {65, 100, 75, 199, 164, st_drw_vqe_glbtrgt_status,
     {G3("Target Location"), G3("Target Loc/Size"), G3("Target Rotation"), G3("Target Spin"), G3("Perspective")},
     0},
    GRID,
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};

const StatusDef st_vqe_comstatus_glbsrc[] = {
    {65, 100, 75, 199, 164, st_drw_vqe_glbsrc_status,
     {G3("Source Location"), "VQE@Status@3D Param@Global@Source Location@X",
      "VQE@Status@3D Param@Global@Source Location@Y", "VQE@Status@3D Param@Global@Size@Z", G3("Source Rotation"),
      G3("Source Spin"), G3("Axis Location")},
     0},
    GRID,
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};
