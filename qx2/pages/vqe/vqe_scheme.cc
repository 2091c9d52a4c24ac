// The named knob tables of the edge, input/output and enhanced video modify
// pages.
#include "qx2/pages/vqe/vqe_edge_io.h"

// The special knob codes of these pages name tables that their pages do
// not define: the list holds none yet.
const NamedKnobTable vqe_edge_io_knob_tables[] = {
    {nullptr, nullptr},
};
