// Region selection: the reference region of each region group, 0 until
// the region pane has set one.
#include "qx2/runtime/regionpane.h"

static int RegionRef[42];

int PaneRegion_GetRef(int group) { return (group >= 0 && group < 42) ? RegionRef[group] : 0; }
