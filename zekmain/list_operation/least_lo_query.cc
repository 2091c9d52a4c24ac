// List-operation queries over the internal EDL: the next free edit number,
// and the modify check, which compares the checked DM with its stored edit
// through the list's correction check.
#include "zekmain/list_operation/least_lo_query.h"

#include "zekmain/disp/least_scrl_needs.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/lm/lm.h"
#include "zekmain/lm/lm_jobs.h"

namespace {
DC_DATA Chk_Dc; // the check of lo_ChkModEdit, kept apart from the current DC
} // namespace

int32_t lo_GetEditNumberNew()
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr)
        return 1;
    return static_cast<int32_t>(lm_getMaxEditNum(l)) + 1;
}

int lo_ChkModEdit(DM_DATA *dm, uint8_t option)
{
    if (dm == nullptr)
        return -2;
    dc_reset_dc_exec(&Chk_Dc);
    decision_check(dm, &Chk_Dc, option);
    if (!(Chk_Dc.edt_sts & DC_STS_VALID))
        return -2;
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr || lm_getListNum(l) <= 0)
        return -6;
    switch (lm_checkCorrectEdit(l, &Chk_Dc)) {
    case 0:
    case 3:
    case -19:
        return 0;
    case -20:
        return -1;
    default:
        return -6;
    }
}
