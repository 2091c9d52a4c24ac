// Whole-record operations on the edit record: edit modes, scratch-pad
// entries, splits, new page and OPEN END.
#include "zekmain/dm_data/dm_lib.h"

#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/init_console/init_send.h"
#include "zekmain/key_common/scrpad.h"

void dm_lib_set_editmode_toggle(DM_DATA *, uint32_t) {}
void dm_lib_set_editmode_or(DM_DATA *, uint32_t) {}
void dm_lib_set_editmode_xor(DM_DATA *, uint32_t) {}
int dm_lib_editmode_audio_search(uint32_t) { return -1; }
void dm_lib_editmode_audio_copy(uint32_t, uint32_t *) {}
void dm_lib_editmode_audio_delete(uint32_t *) {}

int dm_lib_create_set_pos_data(TCPOS *out, uint8_t *out_fld, const TCPOS *base, const _SCRPAD_DATA *pad)
{
    const uint8_t type = base->tctype;
    if (out_fld)
        *out_fld = 0;
    if (scrpad_get_cnt(pad) == 0) {
        TcSetPosData(out, -1, type);
        return 0;
    }
    const uint8_t sign = scrpad_get_sign(pad);
    if (sign != SCRPAD_SIGN_NONE) {
        // An offset needs a position to count from.
        if (base->tcfield < 0)
            return -1;
        int32_t fields = scrpad_get_dur(pad, type, type);
        if (fields < 0)
            return -1;
        TCDUR d{};
        TcSetDurData(&d, fields, type);
        TCPOS r{};
        int32_t st = sign == SCRPAD_SIGN_PLUS ? TcAddPosDur(&r, base, &d) : TcSubPosDur(&r, base, &d);
        if (st != 0)
            return -1;
        *out = r;
        return 0;
    }
    int32_t fields = scrpad_get_cnt(pad) == 2 || scrpad_get_ftc(pad) ? scrpad_get_field_frame(pad, type)
                                                                      : scrpad_get_field_tc_pos(pad, type);
    if (fields < 0)
        return -1;
    TcSetPosData(out, fields, type);
    if (out_fld)
        *out_fld = scrpad_get_attr_fld(pad);
    return 0;
}

int dm_lib_create_set_dur_data(TCDUR *, const TCDUR *, const _SCRPAD_DATA *) { return -1; }
int dm_chk_mark_split_lgid(const DM_DATA *, int, uint32_t) { return 0; }
int dm_recalc_split_data(DM_DATA *, const TCPOS *) { return 0; }
void dm_make_new_page_edit(DM_DATA *, DC_DATA *) {}

void dm_new_page_recall(int flags)
{
    DM_DATA *np = dm_get_new_page_dmdata();
    if (dm_get_editnum(np) == 0xFFFF)
        return;
    DM_DATA *dm = dm_get_cur_dmdata();
    dm_copy_dmdata(dm, np);
    disp_dm_main(dm);
    writeInitialSpeed();
    decision_check(dm, dc_get_cur_dcdata(), static_cast<uint8_t>(flags));
}

void dm_tt_new_page_edit(DM_DATA *, DC_DATA *) {}
void dm_conv_dev_tctype(DM_DATA *) {}
int dm_chk_is_pre_read(const DM_DATA *, uint32_t) { return 0; }
void dm_open_end_branch(DM_DATA *, int) {}
void dm_open_end(DM_DATA *) {}
void dm_from_open_end(DM_DATA *) {}
void dm_open_end_init(DM_DATA *, uint32_t) {}
void lgid_sel_player(uint32_t *) {}
