// The three settings records of the editor, zeroed, as the settings-file
// tests fill and compare them.
#pragma once

#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"

struct SettingsRecords {
    _ZEK_INIT_DATA init;
    _ZEK_AUXSETUP_DATA aux;
    _ZEK_SETUP_DATA setup;
    SettingsRecords() { std::memset(static_cast<void *>(this), 0, sizeof *this); }
};
