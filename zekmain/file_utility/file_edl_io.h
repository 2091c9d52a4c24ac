// The load and save state of the EDL load, save and merge dialogs
// (file_edl_io.cc), shared with the file console and the tests.
#pragma once

#include <cstdint>
#include <cstdio>

#include "zekmain/lm/lm_extraEdl.h"

union _LOAD_EDL_MNG_INFO {
    LM_INFO_MNG_ASSEMBLE assemble;
    LM_INFO_MNG_REPLACE replace;
};
struct _LOAD_EDL_MNG_DATA {
    uint8_t format;
    uint8_t mode; // 0 assemble, 1 assemble with shift, 2 replace and keep, 3 replace and clear
    FILE *fp;
    _LOAD_EDL_MNG_INFO info;
};
struct _SAVE_EDL_MNG_DATA {
    uint8_t format;
    FILE *fp;
    char name[11];
    char comment[41];
};
_LOAD_EDL_MNG_DATA *file_load_get_mng_data();
_SAVE_EDL_MNG_DATA *file_save_get_mng_data();
