// The Error Information page (page 9900): the runtime's error list, one
// row an entry with its time and text. The list is filled when the page is
// built, by the error-list object, which also writes the list to the error
// log file.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

// The list the error-list object fills: list 1, time and text.
extern const ListDef ls_error_info[];

inline constexpr PageTable PageRow_ErrorInfo = {
    0x99000000,
    {"Error Information"},
    {{OBJ_BA, &base_main, 0}, {OBJ_LS, ls_error_info, 0}, {OBJ_ERR, nullptr, 0}},
    0,
};
