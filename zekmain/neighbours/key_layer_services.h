// The key layers the key road uses: scratch pad and text pad, programmable
// function keys, source and monitor selection.
#pragma once

#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
