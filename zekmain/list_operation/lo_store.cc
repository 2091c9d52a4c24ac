// Storing the edit being composed into the internal EDL: at the end, in
// recorder-time order, as a correction of its stored edit, or at a given
// place with a given number. Each successful store also asks for the work on
// the register directory linked to the edit.
#include "zekmain/list_operation/lo.h"

#include <cstdio>
#include <cstring>

#include "zekmain/disp/disp_scrl.h"
#include "zekmain/lm/lm.h"
#include "zekmain/lm/lm_jobs.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"

namespace {

DM_DATA Str_Dm;   // the copy of the caller's DM that is checked
DC_DATA Str_Dc;   // the DC that is stored (repeated crosspoints cleared, link name)
DC_DATA Ins_Dc;   // lo_InsertEdit: the checked DC, unchanged, for the register request

char *reg_name(DC_DATA *dc) { return reinterpret_cast<char *>(dc->event.reg); }
// The register name as the link requests take it: none (null) when empty, so
// that an edit without register files takes no link number.
char *named(DC_DATA *dc) { return dc->event.reg[0] != 0 ? reg_name(dc) : nullptr; }

// Common tail of a successful store: last recorded edit, scroll lines.
void stored(const DC_DATA *dc)
{
    if (dc->edt_tag & 0x1u)
        dm_recall_set_last_rec_edtnum(static_cast<uint16_t>(dc->edt_num));
    req_scroll_data();
}

// Str_Dm through the decision check into dc and, when it may be stored,
// into Str_Dc with its repeated crosspoints cleared; false when it may not.
bool check_into(DC_DATA *dc, uint8_t option)
{
    decision_check_force(&Str_Dm, dc, option);
    if (!(dc->edt_sts & DC_STS_STORE))
        return false;
    std::memcpy(&Str_Dc, dc, sizeof(DC_DATA));
    lo_clr_tmpxpt(&Str_Dc);
    return true;
}

// Stores behind the last edit, or in recorder-in order behind the edit the
// search names (0: in front of the first edit).
int store_at(DM_DATA *dm, DC_DATA *dc, uint8_t option, bool rin_order, const char *fn)
{
    lm_edit_data *l = lo_intGetEdl();
    if (dm == nullptr || dc == nullptr || l == nullptr)
        return -5;
    std::memcpy(&Str_Dm, dm, sizeof(DM_DATA));
    if (lo_chk_edt_num_ext(Str_Dm.editnum))
        Str_Dm.editnum = dm_get_new_page_dmdata()->editnum;
    if (!check_into(dc, option))
        return -1;
    uint16_t ahead = LM_EDITNO_LAST;
    if (rin_order) {
        char reel[8];
        lo_get_mst_rec_reel(reel);
        const int32_t place = lm_srchRinOrderWithSource(l, &Str_Dc, reel);
        if (place < 0 || place > LM_EDITNO_LAST)
            return -5;
        ahead = static_cast<uint16_t>(place);
    }
    const int link = lo_rename_reg_path(named(&Str_Dc), named(dc));
    const int r = lm_storeEdit(l, &Str_Dc, ahead);
    switch (r) {
    case 0:
        break;
    case LM_FRAME_RATE_MISMATCH:
        return -4;
    case LM_FULL:
        return -3;
    case LM_EDIT_NUMBER_TAKEN:
        std::fprintf(stderr, "[%s]:lm_storeEdit ret = %d\n", fn, r);
        return -2;
    default:
        std::fprintf(stderr, "[%s]:lm_storeEdit ret = %d\n", fn, r);
        return -5;
    }
    stored(dc);
    lo_req_add_reg(link, dc);
    std::memcpy(&dc->event, &Str_Dc.event, sizeof(dc->event));
    return 0;
}

} // namespace

int lo_StoreAppend(DM_DATA *dm, DC_DATA *dc, uint8_t option) { return store_at(dm, dc, option, false, __func__); }

int lo_StoreRinOrder(DM_DATA *dm, DC_DATA *dc, uint8_t option) { return store_at(dm, dc, option, true, __func__); }

int lo_CorrectEdit(DM_DATA *dm, DC_DATA *dc, uint8_t option)
{
    lm_edit_data *l = lo_intGetEdl();
    if (dm == nullptr || dc == nullptr || l == nullptr)
        return -5;
    std::memcpy(&Str_Dm, dm, sizeof(DM_DATA));
    if (!check_into(dc, option))
        return -1;

    int32_t old_link = lm_getRegLinkNum(l, static_cast<uint16_t>(dc->edt_num));
    if (old_link < 1 || old_link > LM_EDITNO_MAX)
        old_link = 0;
    int new_link;
    if (reg_name(dc)[0] == 0) {
        new_link = 0;
    } else if (reg_name(dc)[0] == 'R') {
        if (old_link != 0) {
            new_link = old_link;
            std::snprintf(reg_name(&Str_Dc), sizeof(Str_Dc.event.reg), "%04d/", old_link);
        } else {
            new_link = lo_rename_reg_path(named(&Str_Dc), named(dc));
        }
    } else {
        new_link = old_link;
    }

    const int r = lm_correctEdit(l, &Str_Dc);
    switch (r) {
    case 0:
        break;
    case LM_NO_ROOM_FOR_EDIT:
        return -3;
    case LM_FRAME_RATE_MISMATCH:
        return -4;
    case LM_EDIT_NOT_FOUND:
        std::fprintf(stderr, "[%s]:lm_correctEdit ret = %d\n", __func__, r);
        return -2;
    default:
        std::fprintf(stderr, "[%s]:lm_correctEdit ret = %d\n", __func__, r);
        return -5;
    }
    stored(dc);
    lo_req_crct_reg(old_link, new_link, dc);
    std::memcpy(&dc->event, &Str_Dc.event, sizeof(dc->event));
    return 0;
}

int lo_InsertEdit(DM_DATA *dm, int32_t position, uint16_t num, uint8_t option)
{
    lm_edit_data *l = lo_intGetEdl();
    if (dm == nullptr || l == nullptr)
        return -1;
    std::memcpy(&Str_Dm, dm, sizeof(DM_DATA));
    Str_Dm.editnum = num;
    Str_Dm.edittag = 0;
    std::memset(&Ins_Dc, 0, sizeof(Ins_Dc));
    if (!check_into(&Ins_Dc, option))
        return -1;
    const int link = lo_rename_reg_path(named(&Str_Dc), named(&Ins_Dc));
    const int r = lm_storeEdit(l, &Str_Dc, static_cast<uint16_t>(position));
    switch (r) {
    case 0:
        break;
    case LM_FAILED:
    case LM_EDIT_NOT_STORED:
        return -1;
    case LM_FULL:
    case LM_EDIT_NUMBER_TAKEN:
        return r;
    default:
        // Nothing was stored: no register work, no backup mark, and the
        // caller hears of a failure like any other.
        std::fprintf(stderr, "[%s]:lm_storeEdit ret = %d\n", __func__, r);
        return -1;
    }
    lo_req_add_reg(link, &Ins_Dc);
    lo_intBackupTrigger();
    req_scroll_data();
    return 0;
}
