// Small form of the edit console's reel-name rule that the reel column of
// the third assignment page uses, until the edit console's reel dialog is
// built.
#pragma once

#include "zekmain/edit_console/dm_cons.h"

// Size of the name buffer the rule fills (a text-pad line and its end).
enum : int { REEL_NAME_BUF_SIZE = 89 };

// Fills name (REEL_NAME_BUF_SIZE bytes) with text-pad line 0, normalised: a
// name of 1-3 characters that are all digits is right-aligned to four with
// leading "0" characters, any other name of 1-3 characters left-aligned to
// four with trailing "_" characters; an empty name and names of four or
// more characters stay as they are.
