// A recalled edit (its DC record) converted back into the edit record.
#include "zekmain/dm_data/dm_lib.h"

int dm_dc_conv(DM_DATA *, const DC_DATA *dc)
{
    if (dc != nullptr)
        Rcl_Ed_Dc = *dc;
    return 0;
}

DC_DATA *rcl_ed_get_buf() { return &Rcl_Ed_Dc; }
