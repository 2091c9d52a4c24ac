// What the start-up and the key road use of the EDL engine: lo_intInit,
// lo_intBackup, lo_intRegBackup, lo_intReinit, lo_intRegInit and
// lo_clean_up_reg of the list-operation layer.
#pragma once

#include "zekmain/list_operation/lo.h"
