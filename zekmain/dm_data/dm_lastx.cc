// LAST X ring, last-edit pair and save buffer of the edit record, and the
// whole-record comparison that decides when the last-edit pair is taken again.
#include <cstring>
#include <initializer_list>

#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_env.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/edit_console/keycode_key_event.h"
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

// Slots 0 to store_index - 1 hold the stored sets, oldest first. Slot store_index takes the state
// in use before a recall, so with five sets kept the slots run from 0 to 5.
LAST_X_BUF Last_x_buf;

namespace {

constexpr uint8_t LAST_X_SETS = 5;
constexpr uint32_t SEND_BITS = DM_EDITTAG_EFF_SEND | DM_EDITTAG_SWVP_SEND | DM_EDITTAG_SWVP_R_SEND;
constexpr const char *REG_LED = "REG_LED/";
constexpr const char *REG_LTED = "REG_LTED/";
constexpr const char *REG_SAVE = "REG_SAVE/";

// Copies kept in the buffers carry no send requests and no carried pre-read.
void buffer_copy_fixup(DM_DATA *dm)
{
    dm->edittag &= ~SEND_BITS;
    if (dm->preread == 2)
        dm->preread = 1;
}

const char *reg_path(const DM_DATA *dm) { return reinterpret_cast<const char *>(dm_get_reg_path(dm)); }
const uint8_t *upath(const char *s) { return reinterpret_cast<const uint8_t *>(s); }

// The registers of src copied into the work folder dir (emptied first), and
// the copy dst takes that folder; without registers the folder is emptied
// and dst has none.
void take_registers(DM_DATA *dst, const DM_DATA *src, const char *dir)
{
    const char *from = reg_path(src);
    // When src already uses dir nothing is copied, since emptying dir first would delete the very
    // files to be copied.
    if (from != nullptr && std::strcmp(from, dir) != 0) {
        dm_env()->reg_file_copy(from, dir, 7, 1);
        dm_set_reg_path(dst, upath(dir));
    } else if (from == nullptr) {
        dm_env()->reg_file_del(dir, 7);
        dm_set_reg_path(dst, nullptr);
    }
}

// The work copy becomes a copy of the current edit.
void take_work_copy()
{
    DM_DATA *cur = dm_get_cur_dmdata();
    DM_DATA *tmp = dm_get_last_ed_tmp_dmdata();
    dm_copy_dmdata(tmp, cur);
    buffer_copy_fixup(tmp);
    take_registers(tmp, cur, REG_LTED);
    // The flag tells that register files changed after the work copy was taken, so a fresh copy
    // ends it.
    Last_edit_Reg_Mod_F = 0;
}

void swap_index(uint8_t &a, uint8_t &b)
{
    const uint8_t t = a;
    a = b;
    b = t;
}

// The key foreground the new current edit starts from.
void take_fgsrc(DM_DATA *cur, const DM_DATA *other)
{
    // In a key edit the to source is the foreground. For other effects the foreground of the
    // exchanged edit is carried over, so that the exchange doesn't lose it.
    cur->efftype.fgsrc = cur->efftype.type == DM_EFF_KEY ? cur->efftype.tosrc : other->efftype.fgsrc;
}

} // namespace

// ---------------------------------------------------------------- comparison

int dm_compare_data(const DM_DATA *a, const DM_DATA *b)
{
    // Normalised copies are compared, so the edits themselves stay untouched. The path is blanked
    // because an edit and its buffer copy keep their registers in different folders, and a carried
    // pre-read (2) counts as 1, the value buffer_copy_fixup stores. The copies are static, so
    // calls must not overlap.
    static DM_DATA ca, cb;
    dm_copy_dmdata(&ca, a);
    dm_copy_dmdata(&cb, b);
    for (DM_DATA *c : {&ca, &cb}) {
        c->event.valid &= ~0x2u;
        std::memset(c->event.path, 0, sizeof c->event.path);
        if (c->preread == 2)
            c->preread = 1;
    }
    if (std::memcmp(&ca, &cb, sizeof ca) != 0)
        return 1;
    // Equal records can still have different register files, which memcmp doesn't see. With the
    // flag set they count as different if both use registers of bit 0, or both of bit 2.
    if (Last_edit_Reg_Mod_F && (((a->event.valid & 0x1u) && (b->event.valid & 0x1u)) ||
                                ((a->event.valid & 0x4u) && (b->event.valid & 0x4u))))
        return 1;
    return 0;
}

// ---------------------------------------------------------------- LAST X

void last_x_buf_init()
{
    Last_x_buf.lock = 0;
    Last_x_buf.recall_lock = 0;
    Last_x_buf.store_index = 0;
    Last_x_buf.recall_index = 0;
}

void last_x_buf_lock() { Last_x_buf.lock = 1; }
void last_x_buf_unlock() { Last_x_buf.lock = 0; }

void last_x_buf_dm_store(int slot)
{
    if (slot < 0 || slot > LAST_X_SETS)
        return;
    const DM_DATA *cur = dm_get_cur_dmdata();
    std::memcpy(Last_x_buf.tcdata[slot], cur->tcdata, sizeof Last_x_buf.tcdata[slot]);
    Last_x_buf.ms_data[slot] = cur->ms;
    Last_x_buf.tt_data[slot] = cur->tt_data;
}

// Drops the oldest set: slots 1 to n move to 0 to n - 1, and slot n keeps its contents until it is
// overwritten.
void last_x_buf_shift_store(int n)
{
    if (n < 1 || n > LAST_X_SETS)
        return;
    static LAST_X_BUF tmp;
    for (int i = 1; i <= n; ++i) {
        std::memcpy(tmp.tcdata[i - 1], Last_x_buf.tcdata[i], sizeof tmp.tcdata[i - 1]);
        tmp.ms_data[i - 1] = Last_x_buf.ms_data[i];
        tmp.tt_data[i - 1] = Last_x_buf.tt_data[i];
    }
    for (int i = 0; i < n; ++i) {
        std::memcpy(Last_x_buf.tcdata[i], tmp.tcdata[i], sizeof tmp.tcdata[i]);
        Last_x_buf.ms_data[i] = tmp.ms_data[i];
        Last_x_buf.tt_data[i] = tmp.tt_data[i];
    }
}

void last_x_buf_store()
{
    LAST_X_BUF &b = Last_x_buf;
    // After one store the ring ignores further ones until last_x_buf_unlock, so an operation of
    // several steps leaves a single set.
    if (b.lock == 1)
        return;
    if (b.store_index > LAST_X_SETS)
        b.store_index = LAST_X_SETS;
    // The state from before the first recall is already in slot store_index, so nothing is copied;
    // raising the index takes it in. With five sets the index can't rise, so slots 1 to 5 move
    // down and the saved state lands in slot 4.
    if (b.recall_lock == 1) {
        // The set saved at the first recall becomes the newest.
        if (b.store_index == LAST_X_SETS)
            last_x_buf_shift_store(LAST_X_SETS);
        else
            b.store_index++;
        b.recall_lock = 0;
    } else if (b.store_index == LAST_X_SETS) {
        last_x_buf_shift_store(LAST_X_SETS - 1);
        last_x_buf_dm_store(LAST_X_SETS - 1);
    } else {
        last_x_buf_dm_store(b.store_index);
        b.store_index++;
    }
    b.lock = 1;
    b.recall_index = static_cast<uint8_t>(b.store_index - 1);
}

void last_x_buf_recall()
{
    LAST_X_BUF &b = Last_x_buf;
    if (b.store_index == 0 && b.recall_index == 0)
        return;
    if (b.store_index > LAST_X_SETS || b.recall_index > LAST_X_SETS)
        return;
    if (b.recall_lock == 0) {
        // Only the first recall after a store saves the current state; a later one would overwrite
        // it with a recalled set.
        last_x_buf_dm_store(b.store_index);
        b.recall_lock = 1;
    }
    DM_DATA *cur = dm_get_cur_dmdata();
    std::memcpy(cur->tcdata, b.tcdata[b.recall_index], sizeof cur->tcdata);
    cur->ms = b.ms_data[b.recall_index];
    cur->tt_data = b.tt_data[b.recall_index];
    butt_edit_stat_cnvt(cur);
    // Steps to the next older set, and from the oldest to the saved state. With store_index 3 the
    // recalls give slots 2, 1, 0, 3 and then 2 again.
    b.recall_index = b.recall_index == 0 ? b.store_index : static_cast<uint8_t>(b.recall_index - 1);
    make_sync_cursor_data(cur);
    dm_env()->writeInitialSpeed();
}

// ---------------------------------------------------------------- last edit

void last_edit_buf_init()
{
    DM_DATA *led = dm_get_last_ed_dmdata();
    dm_init_dmdata(led);
    // Marks the buffer as empty: last_edit_buf_recall compares edit numbers and finds no match
    // with an edit that has a normal number.
    led->editnum = 0xFFFF;
    dm_env()->reg_file_del(REG_LED, 7);
    Last_edit_Reg_Mod_F = 0;
}

void last_edit_buf_mod_f_on() { Last_edit_Reg_Mod_F = 1; }

void last_edit_buf_store_preview()
{
    if (dm_compare_data(dm_get_cur_dmdata(), dm_get_last_ed_tmp_dmdata()) == 0)
        return;
    // Exchanging the indexes turns the work copy into the last edit without copying the record.
    // The former last edit becomes the work copy and is overwritten by take_work_copy. The
    // register folders have to change over in step.
    swap_index(Last_edit_buf_index, Last_edit_tmp_buf_index);
    dm_swap_reg_path(dm_get_last_ed_dmdata(), dm_get_last_ed_tmp_dmdata(), REG_LED, REG_LTED);
    take_work_copy();
}

void last_edit_buf_store_dm_store(uint16_t editnum)
{
    DM_DATA *cur = dm_get_cur_dmdata();
    DM_DATA *led = dm_get_last_ed_dmdata();
    dm_set_recall_page(cur, 1);
    dm_copy_dmdata(led, cur);
    buffer_copy_fixup(led);
    take_registers(led, cur, REG_LED);
    led->editnum = editnum;
    Last_edit_Reg_Mod_F = 0;
}

void last_edit_buf_rcl_edt() { take_work_copy(); }

void last_edit_buf_recall()
{
    DM_DATA *cur = dm_get_cur_dmdata();
    DM_DATA *led = dm_get_last_ed_dmdata();
    if (cur->editnum != led->editnum)
        return;
    // The current reels are written into the last edit before the exchange, so the recall brings
    // back the edit but not its old reel names.
    for (uint32_t id = 0; id <= LOGID_AUX8; ++id)
        std::memcpy(led->tcreel[id], cur->tcreel[id], sizeof led->tcreel[id]);
    if (cur->edittag != led->edittag && !(cur->edittag & DM_EDITTAG_RECALL))
        led->edittag = cur->edittag;
    // A carried pre-read moves to the edit about to become current, but only if that one has
    // pre-read on: 2 and 1 become 1 and 2, while 2 and 0 become 1 and 0.
    if (cur->preread == 2) {
        cur->preread = 1;
        if (led->preread == 1)
            led->preread = 2;
    }
    // The former current edit becomes the last edit, so a second recall leads back to it. Both
    // pointers must be fetched anew, as they still point to the records in their old roles.
    swap_index(Cur_dm_index, Last_edit_buf_index);
    cur = dm_get_cur_dmdata();
    led = dm_get_last_ed_dmdata();
    buffer_copy_fixup(led);
    dm_swap_reg_path(cur, led, reg_dir_of(cur), REG_LED);
    take_fgsrc(cur, led);
    keycode_init_dlg();
    dm_env()->keycode_const_reg_set_index(0);
    dm_env()->disp_dm_main();
    dm_env()->writeInitialSpeed();
}

// ---------------------------------------------------------------- save buffer

void dm_save_buf_init()
{
    Dm_Save_Buf.editnum = 0xFFFF;
    dm_env()->reg_file_del(REG_SAVE, 7);
}

void dm_save_buf_save(const DM_DATA *dm)
{
    if (dm == nullptr)
        return;
    dm_copy_dmdata(&Dm_Save_Buf, dm);
    buffer_copy_fixup(&Dm_Save_Buf);
    take_registers(&Dm_Save_Buf, dm, REG_SAVE);
    alarmKeyboardBuzzer_MARK();
}

void dm_save_buf_xchg()
{
    DM_DATA *buf = &Dm_Save_Buf;
    if (buf->editnum == 0xFFFF)
        return;
    DM_DATA *cur = dm_get_cur_dmdata();
    // The saved edit takes the place of the current one: its number, tag,
    // reels of R, P1-P12 and Aux1-Aux8, device files and FM data.
    buf->editnum = cur->editnum;
    buf->edittag = cur->edittag;
    for (uint32_t id = 0; id <= LOGID_AUX8; ++id)
        std::memcpy(buf->tcreel[id], cur->tcreel[id], sizeof buf->tcreel[id]);
    std::memcpy(buf->devfile, cur->devfile, sizeof buf->devfile);
    std::memcpy(buf->fmfiledata, cur->fmfiledata, sizeof buf->fmfiledata);
    if (cur->preread == 2 && buf->preread == 1)
        buf->preread = 2;
    // The contents are exchanged through a third record, not by index as in last_edit_buf_recall,
    // because Dm_Save_Buf is one fixed record.
    static DM_DATA tmp;
    dm_copy_dmdata(&tmp, cur);
    dm_copy_dmdata(cur, buf);
    dm_copy_dmdata(buf, &tmp);

    const DM_ENV *env = dm_env();
    env->writeInitialSpeed();
    env->keycode_const_reg_set_index(0);
    env->disp_up_scrl_layout();
    env->disp_dm_main();
    keycode_init_dlg();
    cur->edittag &= ~SEND_BITS;
    dm_swap_reg_path(cur, buf, reg_dir_of(cur), REG_SAVE);
    // buf now holds the former current edit, whose carried pre-read was handed to the other one
    // above.
    if (buf->preread == 2)
        buf->preread = 1;
    take_fgsrc(cur, buf);
    alarmKeyboardBuzzer_MARK();
}

DM_DATA *dm_save_buf_get_dmdata() { return &Dm_Save_Buf; }
