// Format items (video formats, references, 3D modes, aspects, active lines, FC formats) the simulator plays.
#pragma once

#include "tests/procsim/procsim.h"
