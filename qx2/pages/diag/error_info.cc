// The Error Information page's list: twelve rows of time and text; the
// scroll bar reaches the rest of the error list.
#include "qx2/pages/diag/error_info.h"

const ListDef ls_error_info[] = {
    {.id = 1, .columns = 2, .rows = 12, .x = 100, .y = 80, .caption = {"Time", "Error"}, .width = {130, 410},
     .single = 1, .scroll_top = 80, .scroll_bottom = 365},
    {},
};
