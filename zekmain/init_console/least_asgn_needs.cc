// Small form of the edit console's reel-name rule (see the header).
#include "zekmain/init_console/least_asgn_needs.h"

#include <cstring>

#include "zekmain/key_common/scrpad.h"

