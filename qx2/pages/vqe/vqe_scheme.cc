// The named knob tables of the edge, input/output and enhanced video modify
// pages.
#include "qx2/pages/vqe/vqe_edge_io.h"

// The tables that other objects find by name: the pattern selectors of
// the Wipe Crop and Color Mix pages show these beside their grids.
const NamedKnobTable vqe_edge_io_knob_tables[] = {
    {"nb_vqe_edge_wipecrop_ptnsel", nb_vqe_edge_wipecrop_ptnsel},
    {"nb_vqe_edge_colormix_ptnsel", nb_vqe_edge_colormix_ptnsel},
    {nullptr, nullptr},
};
