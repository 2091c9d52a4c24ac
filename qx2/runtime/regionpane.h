// Region selection state the runtime reads.
#pragma once

int PaneRegion_GetRef(int group);
