// Register transfers between edits and processors: one register-file request
// to the file daemon per transfer, one line per file, every answered line
// arriving as the internal key 0xF00C. The set-up functions fill the
// transfer record, the steps count the answers and record which logical ids
// failed, and the end hands the result to the console that started it.
#include <cstdio>
#include <cstring>

#include "zekmain/auto_ex/ax_swer.h"
#include "zekmain/auto_ex/ax_track.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/file_utility/file_reg_int.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/auto_rec_console/auto_rec_console.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/bkgd_rec_console/bkgd_rec_console.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/file_utility/file_edl_io.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/lm/lm_jobs.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/edit_console/keycode_split.h"

// The dialog step a register load interrupted (restored when it ends).
int Rcl_Reg_Bkup_Dlg_Step;

namespace {

// These are indexes into the per-kind arrays, not the bit masks 1, 2 and 4 that the register file
// operations take; the 7 passed to those operations below means all three kinds.
enum : int { KIND_IP = 0, KIND_EFF = 1, KIND_SS = 2 };

// The record holds pointers into the arrays below, so a change to a target set or register bitmap
// is at once a change to the record. A non-null lgid[kind] is what marks a kind as in use.
_FloRegTransfer Reg_Param;
char Reg_Dir_Path[FLO_PATH_MAX];
// The ids still to be answered, per kind. Bits are taken out as lines succeed or fail, and an
// empty set means the kind is finished.
uint32_t Reg_Trgt_LgId[FLO_REG_KINDS][3];
uint32_t File_Transfer_UID[FLO_REG_KINDS][FLO_REG_LGID_MAX];
// One 128-bit map per region in which bit n - 1 stands for register n: register 99 is bit 98, that
// is word 3, bit 2.
uint32_t SS_File_Transfer_RegNo[FLO_REG_REGIONS][4];
// Line ids by region and register, index n - 1 for register n; 0 means that no line was given out
// or that it has been dealt with.
uint32_t SS_File_Transfer_UID[FLO_REG_REGIONS][FLO_REG_REG_MAX];
uint32_t Reg_Err_LgId[FLO_REG_KINDS][3];
int File_Transfer_Res_Cnt[FLO_REG_KINDS];
// Collects what a load has put in place, line by line, until rcl_reg_post_proc sends it off as
// events.
FILE_REG_AX_SEND ax_reg_file_snd_data;

bool set_empty(const uint32_t *set) { return set[0] == 0 && set[1] == 0 && set[2] == 0; }
bool in_use(int kind) { return Reg_Param.lgid[kind] != nullptr; }
void set_clear(uint32_t *set) { set[0] = set[1] = set[2] = 0; }

// Failures that count: ids 0 to 76 (the "none" id 78 a failure answer for
// the request itself may leave is passed over).
bool has_failures(const uint32_t *set)
{
    for (uint32_t id = 0; id < FLO_REG_LGID_MAX; ++id)
        if (reg_lgid_in(set, id))
            return true;
    return false;
}

void make_full(const char *name)
{
    // The path is emptied here as well because reg_file_make_full_path returns without touching
    // the buffer when the name is null; otherwise the directory of an earlier transfer would stay
    // in force.
    Reg_Dir_Path[0] = 0;
    reg_file_make_full_path(Reg_Dir_Path, sizeof Reg_Dir_Path, name);
}

// A kind of the record in use: its set, line ids, count and failed set
// cleared; towards the editor (dst) or the processors (src).
void use_kind(int kind, bool to_editor, uint16_t regno)
{
    // The target set is cleared below, so callers must fill it, and for SS the register bitmaps
    // too, after this call and not before.
    Reg_Param.lgid[kind] = Reg_Trgt_LgId[kind];
    Reg_Param.reqid[kind] = File_Transfer_UID[kind];
    set_clear(Reg_Trgt_LgId[kind]);
    std::memset(File_Transfer_UID[kind], 0, sizeof File_Transfer_UID[kind]);
    File_Transfer_Res_Cnt[kind] = 0;
    set_clear(Reg_Err_LgId[kind]);
    // Only the pointer to the path buffer is stored; the null side is the one that stands for the
    // processors.
    Reg_Param.src[kind] = to_editor ? nullptr : Reg_Dir_Path;
    Reg_Param.dst[kind] = to_editor ? Reg_Dir_Path : nullptr;
    Reg_Param.regno[kind] = regno;
    if (kind == KIND_SS) {
        for (int r = 0; r < FLO_REG_REGIONS; ++r) {
            Reg_Param.regnobit[r] = SS_File_Transfer_RegNo[r];
            Reg_Param.reqidbit[r] = SS_File_Transfer_UID[r];
        }
        std::memset(SS_File_Transfer_RegNo, 0, sizeof SS_File_Transfer_RegNo);
        std::memset(SS_File_Transfer_UID, 0, sizeof SS_File_Transfer_UID);
    }
}

// Resets the record alone. The arrays behind it keep their contents until use_kind clears those of
// a kind.
void clear_param() { Reg_Param = _FloRegTransfer{}; }

void active_regions(uint32_t *set)
{
    set_clear(set);
    zek_setup_get_active_region_change_bitmap(zek_setup_get_cur_setup_data(), set);
}

bool regno_empty(const uint32_t *bits) { return (bits[0] | bits[1] | bits[2] | bits[3]) == 0; }

// The edit's register path names a directory of the EDL (not the work tree).
const char *edl_reg_path(const _DM_DATA *edit)
{
    const uint8_t *p = edit != nullptr ? dm_get_reg_path(edit) : nullptr;
    // A leading 'R' is how the register file functions tell a work directory from one of the EDL.
    // Such a path gives null here, so callers do not copy a work directory onto itself, which with
    // clearing first would delete the files to be copied.
    if (p == nullptr || p[0] == 0 || p[0] == 'R')
        return nullptr;
    return reinterpret_cast<const char *>(p);
}

bool has_reg_path(const _DM_DATA *edit)
{
    const uint8_t *p = edit != nullptr ? dm_get_reg_path(edit) : nullptr;
    return p != nullptr && p[0] != 0;
}

// Kinds whose set is empty carry no line: they are not used.
void drop_empty_kinds()
{
    // Works on the pointers only, so after a request in_use must be asked again; a kind that was
    // in use before may be gone.
    for (int k = 0; k < FLO_REG_KINDS; ++k)
        if (in_use(k) && set_empty(Reg_Param.lgid[k]))
            Reg_Param.lgid[k] = nullptr;
}

int request()
{
    drop_empty_kinds();
    return floReqFileTransfer(FLO_KEY_TRANSFER, &Reg_Param);
}

// A failure answer for the request as a whole (line number 0): no line will
// ever answer, so every id still outstanding fails now.
bool refused_whole(int result, uint32_t line_id)
{
    return result == FloResDoneError && (line_id & 0xFFFu) == 0;
}

void fail_outstanding(int kind, bool tell_ip, bool tell_ss)
{
    if (!in_use(kind))
        return;
    for (uint32_t id = 0; id < FLO_REG_LGID_MAX; ++id) {
        if (!reg_lgid_in(Reg_Param.lgid[kind], id))
            continue;
        // Each id is moved from the outstanding set to the failed set, which leaves the
        // outstanding set empty of these ids and lets the caller's completion test end the
        // transfer. The flags also take the id out of the switcher's backup data.
        reg_lgid_on(Reg_Err_LgId[kind], id);
        reg_lgid_off(Reg_Param.lgid[kind], id);
        if (tell_ip)
            sw_evt_ip_bitoff_bkup_transfer_data(id);
        if (tell_ss)
            sw_evt_ss_bitoff_bkup_transfer_data(id, Reg_Param.regno[kind]);
    }
}

void report_refused(const char *func, uint32_t line_id, int status)
{
    std::fprintf(stderr, "[%s] request %08X refused, status %d: outstanding files failed\n", func, line_id, status);
}

// ---- storing --------------------------------------------------------------

void store_ip_finish() { sw_evt_ip_str_transfer_pst_proc(Reg_Err_LgId[KIND_IP]); }
void store_ss_finish() { sw_evt_ss_str_transfer_pst_proc(Reg_Err_LgId[KIND_SS]); }

// Sends the request of a store of kind: whether it went out with every
// file of kind requested.
bool store_requested(int kind)
{
    // The request comes first, since the check looks for line ids in the table that was zeroed at
    // set-up and handed over through the record. One id with a line is enough to go on; those
    // without are put into the failed set by the check.
    const int r = request();
    const int c = in_use(kind) ? file_transfer_chk_req(kind) : 0;
    return r == 0 && c;
}

int store_ip_store_step()
{
    uint32_t done[3] = {};
    ss_reg_chk_store(done);
    // Ids the panel did not report as stored have nothing worth fetching, so they leave the target
    // set here and count as failed.
    const int remain = store_chk_lgid(done, KIND_IP, 1);
    // The backup is taken after the panel's refusals have left the set and before request() can
    // release an empty kind.
    sw_evt_bkup_transfer_data(&Reg_Param);
    if (remain && store_requested(KIND_IP))
        return 0;
    // Nothing is on its way, so no transfer answer will come to end the store; it has to be ended
    // here, with the failures gathered so far.
    store_ip_finish();
    return -1;
}

// One answered line of a store of kind: 0 while lines are outstanding,
// 1 when none remains.
int store_line(const char *func, int kind)
{
    uint32_t line = 0;
    int status = 0;
    const int r = floResFileTransfer(&line, &status);
    if (r == FloResProcessing)
        return 0;
    // With the kind no longer in use there is nothing left to wait for, so the store is reported
    // as complete.
    if (!in_use(kind))
        return 1;
    if (refused_whole(r, line)) {
        report_refused(func, line, status);
        fail_outstanding(kind, kind == KIND_IP, kind == KIND_SS);
        return 1;
    }
    uint32_t *set = Reg_Param.lgid[kind];
    // A line that matches no outstanding id gives 78. If it is a failure, bit 78 goes into the
    // failed set, where has_failures passes over it.
    const uint32_t id = reg_file_cnv_uid(set, File_Transfer_UID[kind], line);
    if (r == FloResDoneError) {
        reg_lgid_on(Reg_Err_LgId[kind], id);
        if (kind == KIND_IP)
            sw_evt_ip_bitoff_bkup_transfer_data(id);
        else if (kind == KIND_SS)
            sw_evt_ss_bitoff_bkup_transfer_data(id, Reg_Param.regno[kind]);
    } else {
        ++File_Transfer_Res_Cnt[kind];
    }
    // Success and failure both settle the id. With 42 and 43 outstanding, the answer for 42
    // returns 0 and the one for 43 returns 1.
    reg_lgid_off(set, id);
    return set_empty(set) ? 1 : 0;
}

// The transfer answer of a store of kind: 0 while lines are outstanding,
// -1 once finish has ended the store.
int store_transfer(const char *func, int kind, void (*finish)())
{
    if (store_line(func, kind) == 0)
        return 0;
    finish();
    return -1;
}

int store_ip_transfer_step() { return store_transfer("store_ip_transfer_step", KIND_IP, store_ip_finish); }

int store_eff_store_step()
{
    uint32_t done[3] = {};
    kf_reg_chk_store(done);
    // As for the IP store, but without a backup of switcher data: ids the panel did not store
    // fail, and with no file to fetch the store ends at once.
    if (store_chk_lgid(done, KIND_EFF, 1) && store_requested(KIND_EFF))
        return 0;
    store_eff_end();
    return -1;
}

int store_eff_transfer_step() { return store_transfer("store_eff_transfer_step", KIND_EFF, store_eff_end); }

int store_ss_transfer_step() { return store_transfer("store_ss_transfer_step", KIND_SS, store_ss_finish); }

// The pending entry's edit and the register-event bookkeeping of step 4.
int enter_edit(_DM_DATA *edit)
{
    // With none of the events 1, 2 and 4 left, the edit has no use for a register directory, so
    // its path is removed before the edit is entered.
    if (edit != nullptr && !dm_chk_evt(edit, 2 | 1 | 4) && has_reg_path(edit))
        dm_set_reg_path(edit, nullptr);
    const int r = edl_entry_dmdata();
    if (r == 0)
        keycode_file_mod_disp_trigger();
    return r;
}

// ---- recalling ------------------------------------------------------------

// The kind whose set holds an answered line, -1 when none does: the kinds in
// use from KIND_IP to last_plain first, then SS (its register and end mark
// into *reg and *end). The line's logical id goes into *id.
int find_line_kind(uint32_t line, int last_plain, uint32_t *id, uint32_t *reg, int *end)
{
    int kind = -1;
    // The loop ends at the first kind that matches. The SS search is left to last because it also
    // strikes the matched register from its region's bitmap.
    for (int k = KIND_IP; k <= last_plain && kind < 0; ++k)
        if (in_use(k)) {
            *id = reg_file_cnv_uid(Reg_Param.lgid[k], File_Transfer_UID[k], line);
            if (*id != REG_LGID_NONE)
                kind = k;
        }
    if (kind < 0 && in_use(KIND_SS)) {
        *id = reg_file_cnv_uidbit(Reg_Param.lgid[KIND_SS], line, reg, end);
        if (*id != REG_LGID_NONE)
            kind = KIND_SS;
    }
    return kind;
}

int rcl_ss_transfer_step()
{
    uint32_t line = 0;
    int status = 0;
    const int r = floResFileTransfer(&line, &status);
    if (r == FloResProcessing)
        return 0;
    // Remembers which kinds take part, so that the end routine gets null for a kind that was not
    // part of the recall.
    const bool ip = in_use(KIND_IP), ss = in_use(KIND_SS);
    if (refused_whole(r, line)) {
        report_refused("rcl_ss_transfer_step", line, status);
        fail_outstanding(KIND_IP, true, false);
        fail_outstanding(KIND_SS, false, true);
    } else {
        uint32_t id = REG_LGID_NONE;
        uint32_t reg = 0;
        int end = 0;
        const int kind = find_line_kind(line, KIND_IP, &id, &reg, &end);
        // A line that belongs to no kind changes nothing, and the recall goes on waiting.
        if (kind < 0)
            return 0;
        if (r == FloResDoneError) {
            reg_lgid_on(Reg_Err_LgId[kind], id);
            if (kind == KIND_IP)
                sw_evt_ip_bitoff_bkup_transfer_data(id);
            else
                sw_evt_ss_bitoff_bkup_transfer_data(id, reg);
        } else {
            ++File_Transfer_Res_Cnt[kind];
        }
        // An IP id has a single file and is settled by its one answer. An SS id may have many, so
        // it leaves the set only with the end mark: with registers 3 and 5 wanted, the answer for
        // 3 leaves it in and the answer for 5 takes it out.
        if (kind == KIND_IP) {
            reg_lgid_off(Reg_Param.lgid[KIND_IP], id);
            File_Transfer_UID[KIND_IP][id] = 0;
        } else if (end == 1) {
            reg_lgid_off(Reg_Param.lgid[KIND_SS], id);
        }
    }
    // Both kinds must have run empty, whether by success or failure, before the switcher gets the
    // result.
    if ((ip && !set_empty(Reg_Param.lgid[KIND_IP])) || (ss && !set_empty(Reg_Param.lgid[KIND_SS])))
        return 0;
    sw_evt_rcl_transfer_pst_proc(ip ? Reg_Err_LgId[KIND_IP] : nullptr, ss ? Reg_Err_LgId[KIND_SS] : nullptr);
    return -1;
}

// ---- loading an edit's registers -------------------------------------------

int file_save_reg()
{
    if (!in_use(KIND_IP) && !in_use(KIND_EFF) && !in_use(KIND_SS))
        return 0;
    // request() may release kinds with empty sets, so the checks below ask in_use afresh. They run
    // one after the other without stopping at the first failure, so that the ids without a line of
    // every kind reach the failed sets.
    const int r = request();
    bool ok = r == 0;
    if (in_use(KIND_IP) && !file_transfer_chk_req(KIND_IP))
        ok = false;
    if (in_use(KIND_EFF) && !file_transfer_chk_req(KIND_EFF))
        ok = false;
    if (in_use(KIND_SS) && !file_transfer_chk_reqbit(KIND_SS))
        ok = false;
    // On 0 the dialog step has not been touched and function keys have not been paused;
    // file_reg_evnt then ends the load itself.
    if (!ok)
        return 0;
    pause_pfkey();
    // The current step has to be saved before it is replaced, because rcl_reg_post_proc puts it
    // back when the load is over.
    Rcl_Reg_Bkup_Dlg_Step = keycode_get_dlg_step();
    keycode_set_dlg_step(DLG_STEP_RCL_REG);
    return 1;
}

void record_loaded(int kind, uint32_t id, uint32_t reg)
{
    FILE_REG_AX_SEND &s = ax_reg_file_snd_data;
    // Called for successful lines only, so the events sent at the end name what really arrived. IP
    // and SS share flag bit 0 and the switcher event, while EFF has bit 1 and a set of its own.
    const uint32_t rgn = dm_swevt_cnv_actrgn_lgid(id);
    if (kind == KIND_IP) {
        s.flag |= 1u;
        if (rgn < FLO_REG_REGIONS)
            s.swer_ev.ip_rgn |= 1u << rgn;
        s.swer_ev.ip_reg = 99;
    } else if (kind == KIND_EFF) {
        s.flag |= 2u;
        s.kf_ev.reg = 99;
        reg_lgid_on(s.kf_ev.rgn, id);
    } else {
        s.flag |= 1u;
        if (rgn < FLO_REG_REGIONS && reg >= 1 && reg <= 128) {
            s.swer_ev.ss_rgn |= 1u << rgn;
            // Register 33 gives word 32 / 32 = 1 and bit 0; the limit of 128 above is what four
            // words can hold.
            s.swer_ev.ss_reg[rgn][(reg - 1) / 32] |= 1u << ((reg - 1) % 32);
        }
    }
}

int rcl_reg_transfer_step()
{
    uint32_t line = 0;
    int status = 0;
    const int r = floResFileTransfer(&line, &status);
    if (r == FloResProcessing)
        return 0;
    if (refused_whole(r, line)) {
        report_refused("rcl_reg_transfer_step", line, status);
        for (int k = 0; k < FLO_REG_KINDS; ++k)
            fail_outstanding(k, false, false);
    } else {
        uint32_t id = REG_LGID_NONE, reg = 0;
        int end = 0;
        // Unlike the switcher recall, this load can carry all three kinds, so the plain search
        // runs up to EFF.
        const int kind = find_line_kind(line, KIND_EFF, &id, &reg, &end);
        if (kind < 0)
            return 0;
        if (r == FloResDoneError) {
            reg_lgid_on(Reg_Err_LgId[kind], id);
        } else {
            ++File_Transfer_Res_Cnt[kind];
            record_loaded(kind, id, reg);
        }
        if (kind == KIND_SS) {
            const uint32_t rgn = dm_swevt_cnv_actrgn_lgid(id);
            // With its line id back to 0, the register can no longer be matched by a repeated
            // answer.
            if (rgn < FLO_REG_REGIONS && reg >= 1 && reg <= FLO_REG_REG_MAX)
                SS_File_Transfer_UID[rgn][reg - 1] = 0;
            if (end == 1)
                reg_lgid_off(Reg_Param.lgid[KIND_SS], id);
        } else {
            reg_lgid_off(Reg_Param.lgid[kind], id);
            File_Transfer_UID[kind][id] = 0;
        }
    }
    // A kind that has run empty is released at once, and the load ends when none is left. After a
    // refusal of the whole request this happens in the same call.
    bool any = false;
    for (int k = 0; k < FLO_REG_KINDS; ++k) {
        if (!in_use(k))
            continue;
        if (set_empty(Reg_Param.lgid[k]))
            Reg_Param.lgid[k] = nullptr;
        else
            any = true;
    }
    if (any)
        return 0;
    rcl_reg_post_proc();
    return 1;
}

// ---- key dispatch ---------------------------------------------------------

int no_redraw_on_zero(int r)
{
    // A result of 0 means that the step is still waiting, so nothing on the screen needs to be
    // controlled for this key.
    if (r == 0)
        disp_set_no_ctrl();
    return r;
}

// A key of a store: the transfer answer, or store_key that starts the store.
int store_keys(uint16_t key, uint16_t store_key, int (*transfer_step)(), int (*store_step)())
{
    // Any other key leaves the result at 0, which keeps the store waiting.
    int r = 0;
    if (key == FLO_KEY_TRANSFER)
        r = transfer_step();
    else if (key == store_key)
        r = store_step();
    return no_redraw_on_zero(r);
}

int file_store_ip(uint16_t key)
{
    return store_keys(key, FLO_KEY_STORE_IP, store_ip_transfer_step, store_ip_store_step);
}

int file_store_eff(uint16_t key)
{
    return store_keys(key, FLO_KEY_STORE_EFF, store_eff_transfer_step, store_eff_store_step);
}

int file_store_ss(uint16_t key) { return no_redraw_on_zero(key == FLO_KEY_TRANSFER ? store_ss_transfer_step() : 0); }

int file_rcl_ss(uint16_t key) { return no_redraw_on_zero(key == FLO_KEY_TRANSFER ? rcl_ss_transfer_step() : 0); }

} // namespace

// ---- state for the register files and the tests -----------------------------

_FloRegTransfer *reg_xfer_param() { return &Reg_Param; }
// These accessors hand out the module's own arrays, so writing through them changes the transfer
// in progress; file_mask_ss_reg_file relies on this to strike registers that have no file.
uint32_t (*reg_xfer_trgt())[3] { return Reg_Trgt_LgId; }
uint32_t (*reg_xfer_err())[3] { return Reg_Err_LgId; }
uint32_t (*reg_xfer_uid())[FLO_REG_LGID_MAX] { return File_Transfer_UID; }
uint32_t (*reg_xfer_ss_regno())[4] { return SS_File_Transfer_RegNo; }
uint32_t (*reg_xfer_ss_uid())[FLO_REG_REG_MAX] { return SS_File_Transfer_UID; }
int *reg_xfer_res_cnt() { return File_Transfer_Res_Cnt; }
const char *reg_xfer_dir_path() { return Reg_Dir_Path; }
FILE_REG_AX_SEND *reg_xfer_ax_send() { return &ax_reg_file_snd_data; }

int file_get_rcl_reg_dlg() { return Rcl_Reg_Bkup_Dlg_Step; }

// ---- set-up -----------------------------------------------------------------

void file_transfer_ip_init()
{
    clear_param();
    _DM_DATA *edit = dm_get_cur_dmdata();
    const char *dir = reg_file_get_if_dir(edit);
    make_full(dir);
    use_kind(KIND_IP, true, 99);
    // Has to follow use_kind, which clears the set.
    active_regions(Reg_Trgt_LgId[KIND_IP]);
    // An edit whose registers lie in the EDL has all kinds of its files brought into the work
    // directory, which is emptied first. The stored files then join the edit's others in one
    // place.
    if (const char *path = edl_reg_path(edit))
        reg_file_copy(path, dir, 7, 1);
    last_edit_buf_mod_f_on();
}

int file_transfer_eff_init(_DM_DATA *edit, int skip_existing)
{
    clear_param();
    const char *dir = reg_file_get_if_dir(edit);
    make_full(dir);
    use_kind(KIND_EFF, true, 99);
    uint32_t *set = Reg_Trgt_LgId[KIND_EFF];
    // Must run before the register path is changed below, since with skip_existing it looks for
    // files that exist under the edit's present path.
    const int uses = reg_file_make_eff_trgt(set, edit, skip_existing);
    uint32_t unused[3] = {};
    reg_file_make_eff_del(unused, edit);
    if (const char *path = edl_reg_path(edit)) {
        reg_file_copy(path, dir, 7, 1);
        // With no target left no store will follow to set the path, so the edit is pointed at the
        // copied files here.
        if (set_empty(set))
            dm_set_reg_path(edit, reinterpret_cast<const uint8_t *>(dir));
    }
    // Both deletions come after the copy so that they also catch files it brought in. The old
    // files of the targets must go because store_eff_end judges by what lies in the directory, and
    // a stale file would pass for a newly stored one. The second call removes files of ids the
    // edit does not use.
    reg_file_del_eff(dir, set);
    reg_file_del_eff(dir, unused);
    return uses;
}

void file_transfer_ssstr_init(uint32_t regions, uint32_t reg)
{
    clear_param();
    // The scratch directory is emptied of all kinds, so that after the store it holds no files of
    // an earlier one.
    reg_file_del("REG_TMP/", 7);
    make_full("REG_TMP/");
    use_kind(KIND_SS, true, static_cast<uint16_t>(reg));
    uint32_t *set = Reg_Trgt_LgId[KIND_SS];
    active_regions(set);
    for (uint32_t r = 0; r < FLO_REG_REGIONS; ++r) {
        const uint32_t id = dm_swevt_cnv_lgid_actrgn(r);
        if (!reg_lgid_in(set, id))
            continue;
        // An id stays only if its region is active and asked for and the register lies in 1 to
        // 128. Any other register number empties the set, and file_load_ss then sends nothing.
        if (((regions >> r) & 1u) && reg >= 1 && reg <= 128)
            SS_File_Transfer_RegNo[r][(reg - 1) / 32] |= 1u << ((reg - 1) % 32);
        else
            reg_lgid_off(set, id);
    }
    last_edit_buf_mod_f_on();
}

void file_transfer_ssrcl_init(uint32_t regions, const uint32_t (*reg_sets)[4], int with_ip)
{
    clear_param();
    _DM_DATA *edit = dm_get_cur_dmdata();
    const uint8_t *path = edit != nullptr ? dm_get_reg_path(edit) : nullptr;
    // Without a path the buffer is left empty; the mask below then finds no directory and takes
    // out every id, so nothing is requested.
    make_full(path != nullptr ? reinterpret_cast<const char *>(path) : nullptr);
    use_kind(KIND_SS, false, 0);
    uint32_t *set = Reg_Trgt_LgId[KIND_SS];
    active_regions(set);
    for (uint32_t r = 0; r < FLO_REG_REGIONS; ++r) {
        const uint32_t id = dm_swevt_cnv_lgid_actrgn(r);
        if (!reg_lgid_in(set, id))
            continue;
        if (((regions >> r) & 1u) && reg_sets != nullptr)
            std::memcpy(SS_File_Transfer_RegNo[r], reg_sets[r], sizeof SS_File_Transfer_RegNo[r]);
        else
            reg_lgid_off(set, id);
    }
    // Reduces both the set and the register bitmaps to files that exist, so that no line is asked
    // for a missing one.
    file_mask_ss_reg_file(set, Reg_Dir_Path);
    // Comes last because it compares the IP set with the SS set and bitmaps as the mask has left
    // them.
    if (with_ip == 1)
        file_transfer_iprcl_init();
}

void file_transfer_iprcl_init()
{
    // Adds the IP kind to a record already being set up: the record is not cleared and the
    // directory path is not made here, so the caller must have done both.
    use_kind(KIND_IP, false, 99);
    uint32_t *ip = Reg_Trgt_LgId[KIND_IP];
    active_regions(ip);
    file_mask_ip_reg_file(ip, Reg_Dir_Path);
    if (!in_use(KIND_SS))
        return;
    uint32_t *ss = Reg_Trgt_LgId[KIND_SS];
    for (uint32_t id = 42; id <= 53; ++id) {
        if (!reg_lgid_in(ip, id) || !reg_lgid_in(ss, id))
            continue;
        const uint32_t r = dm_swevt_cnv_actrgn_lgid(id);
        if (r >= FLO_REG_REGIONS)
            continue;
        // Where an IP file exists for the region, its register 99 is loaded from that file, so the
        // same register is struck from the SS files: bit 98 is word 98 / 32 = 3, bit 98 % 32 = 2.
        // A region that wanted nothing else leaves the SS set.
        SS_File_Transfer_RegNo[r][98 / 32] &= ~(1u << (98 % 32));
        if (regno_empty(SS_File_Transfer_RegNo[r]))
            reg_lgid_off(ss, id);
    }
}

void file_transfer_reg_init(uint32_t ip_rgn, uint32_t ss_rgn, const uint32_t (*ss_reg)[4], const uint32_t *kf_set)
{
    clear_param();
    ax_reg_file_snd_data = FILE_REG_AX_SEND{};
    // All three failed sets are cleared, including those of kinds this load does not use, because
    // rcl_reg_post_proc reads all three and would report old failures again.
    for (int k = 0; k < FLO_REG_KINDS; ++k)
        set_clear(Reg_Err_LgId[k]);
    const uint8_t *name = dc_get_reg_name(dc_get_cur_dcdata());
    // Without a register name no kind is in use; the load key then finds nothing to request and
    // goes straight to the end routine.
    if (name == nullptr || name[0] == 0)
        return;
    make_full(reinterpret_cast<const char *>(name));
    if (ip_rgn != 0) {
        use_kind(KIND_IP, false, 99);
        for (uint32_t r = 0; r < FLO_REG_REGIONS; ++r)
            if ((ip_rgn >> r) & 1u)
                reg_lgid_on(Reg_Trgt_LgId[KIND_IP], dm_swevt_cnv_lgid_actrgn(r));
    }
    if (ss_rgn != 0) {
        use_kind(KIND_SS, false, 0);
        uint32_t *set = Reg_Trgt_LgId[KIND_SS];
        for (uint32_t r = 0; r < FLO_REG_REGIONS; ++r) {
            const uint32_t id = dm_swevt_cnv_lgid_actrgn(r);
            if (!((ss_rgn >> r) & 1u) || id >= REG_LGID_NONE)
                continue;
            reg_lgid_on(set, id);
            if (ss_reg != nullptr)
                std::memcpy(SS_File_Transfer_RegNo[r], ss_reg[r], sizeof SS_File_Transfer_RegNo[r]);
            // Register 99 is left to the IP file whenever the region is also in ip_rgn. With a
            // bitmap of 99 alone the region drops out below; with 5 and 99, register 5 remains.
            if ((ip_rgn >> r) & 1u)
                SS_File_Transfer_RegNo[r][98 / 32] &= ~(1u << (98 % 32));
            if (regno_empty(SS_File_Transfer_RegNo[r]))
                reg_lgid_off(set, id);
        }
        // Releases the kind when every region has dropped out, as happens with a null ss_reg,
        // where the bitmaps stay at the zeros use_kind gave them.
        if (set_empty(set))
            Reg_Param.lgid[KIND_SS] = nullptr;
    }
    if (kf_set != nullptr) {
        use_kind(KIND_EFF, false, 99);
        std::memcpy(Reg_Trgt_LgId[KIND_EFF], kf_set, sizeof Reg_Trgt_LgId[KIND_EFF]);
        EDIT_STR_DATA *str = edl_get_edit_str_data();
        if (str != nullptr && str->pDm != nullptr)
            dm_set_eff_send(str->pDm);
    }
}

// ---- checks and matching ----------------------------------------------------

int store_chk_lgid(const uint32_t *panel_set, int kind, int mark)
{
    if (kind < 0 || kind >= FLO_REG_KINDS || !in_use(kind))
        return 0;
    uint32_t *set = Reg_Param.lgid[kind];
    for (uint32_t id = 0; id < 96; ++id) {
        // Ids in both sets are kept, and a null panel set keeps them all. With 42 and 43 wanted
        // and only 42 reported, 43 is dropped and, with mark set to 1, counted as failed; the
        // result is 1 because 42 remains.
        if (!reg_lgid_in(set, id) || (panel_set != nullptr && reg_lgid_in(panel_set, id)))
            continue;
        reg_lgid_off(set, id);
        if (mark == 1)
            reg_lgid_on(Reg_Err_LgId[kind], id);
    }
    return set_empty(set) ? 0 : 1;
}

int file_transfer_chk_req(int kind)
{
    if (kind < 0 || kind >= FLO_REG_KINDS || !in_use(kind))
        return 0;
    uint32_t *set = Reg_Param.lgid[kind];
    int any = 0;
    for (uint32_t id = 0; id < 96; ++id) {
        if (!reg_lgid_in(set, id))
            continue;
        // A non-zero line id shows that an answer can be expected. Ids without one are moved to
        // the failed set, since waiting for them would keep the transfer from ending. The result
        // is 1 as soon as one id has a line.
        if (id < FLO_REG_LGID_MAX && File_Transfer_UID[kind][id] != 0) {
            any = 1;
            continue;
        }
        reg_lgid_off(set, id);
        reg_lgid_on(Reg_Err_LgId[kind], id);
    }
    return any;
}

int file_transfer_chk_reqbit(int kind)
{
    if (kind != KIND_SS || !in_use(kind))
        return 0;
    uint32_t *set = Reg_Param.lgid[kind];
    int any = 0;
    for (uint32_t id = 42; id <= 53; ++id) {
        if (!reg_lgid_in(set, id))
            continue;
        const uint32_t r = dm_swevt_cnv_actrgn_lgid(id);
        if (r >= FLO_REG_REGIONS)
            continue;
        bool failed = false;
        // Every wanted register of the region needs a line id of its own. If registers 3 and 5 are
        // wanted and 5 has none, the whole region moves to the failed set.
        for (uint32_t bit = 0; bit < 128; ++bit) {
            if (!((SS_File_Transfer_RegNo[r][bit / 32] >> (bit % 32)) & 1u))
                continue;
            if (bit < FLO_REG_REG_MAX && SS_File_Transfer_UID[r][bit] != 0)
                any = 1;
            else
                failed = true;
        }
        if (failed) {
            reg_lgid_on(Reg_Err_LgId[kind], id);
            reg_lgid_off(set, id);
        }
    }
    return any;
}

uint32_t reg_file_cnv_uid(const uint32_t *set, const uint32_t *table, uint32_t line_id)
{
    // Line id 0 marks an unused table entry, so it must not be searched for: it would match the
    // first id that has no line.
    if (set == nullptr || table == nullptr || line_id == 0)
        return REG_LGID_NONE;
    for (uint32_t id = 42; id <= 61; ++id)
        if (reg_lgid_in(set, id) && table[id] == line_id)
            return id;
    return REG_LGID_NONE;
}

uint32_t reg_file_cnv_uidbit(const uint32_t *set, uint32_t line_id, uint32_t *reg, int *end)
{
    (void)set; // lines answer in the order written: every region is scanned
    if (end != nullptr)
        *end = 0;
    if (line_id == 0)
        return REG_LGID_NONE;
    // Becomes false when a region passed on the way to the match still has registers outstanding;
    // the end mark depends on it as well as on the matched region.
    bool all_empty = true;
    for (uint32_t id = 42; id <= 53; ++id) {
        const uint32_t r = dm_swevt_cnv_actrgn_lgid(id);
        if (r >= FLO_REG_REGIONS)
            continue;
        for (uint32_t n = 1; n <= FLO_REG_REG_MAX; ++n) {
            if (SS_File_Transfer_UID[r][n - 1] != line_id)
                continue;
            SS_File_Transfer_RegNo[r][(n - 1) / 32] &= ~(1u << ((n - 1) % 32));
            if (reg != nullptr)
                *reg = n;
            // With register 5 wanted for id 42 and registers 1 and 2 for id 43, the answer for 42
            // gives 1 at once, the answer for 43's register 1 gives 0 and the one for its register
            // 2 gives 1.
            if (end != nullptr)
                *end = (all_empty && regno_empty(SS_File_Transfer_RegNo[r])) ? 1 : 0;
            return id;
        }
        if (!regno_empty(SS_File_Transfer_RegNo[r]))
            all_empty = false;
    }
    return REG_LGID_NONE;
}

// ---- entry points -------------------------------------------------------------

int file_load_ip()
{
    if (!ax_chk_swer_ev())
        return 0;
    file_transfer_ip_init();
    // Returns 1 once the panel has been asked. The files are requested later, when the answer
    // comes back as the store key and store_ip_store_step runs.
    return ss_reg_ctl_store(Reg_Trgt_LgId[KIND_IP], 99, FLO_KEY_STORE_IP);
}

int file_load_eff(_DM_DATA *edit)
{
    if (edit == nullptr)
        return 0;
    // Files already present are kept only if the edit has event 2 and bit 3 of its edit tag is
    // clear; otherwise all targets are stored anew.
    const int skip = (dm_chk_evt(edit, 2) && !(dm_get_edittag(edit) & 8u)) ? 1 : 0;
    if (!ax_chk_eff_ev()) {
        // The set-up runs even with nothing to store, because it also moves the edit's files to
        // the work directory and deletes those that no longer apply. The edit is then entered
        // without waiting.
        file_transfer_eff_init(edit, 0);
        dm_clr_evt(edit, 2);
        return enter_edit(edit);
    }
    const int uses = file_transfer_eff_init(edit, skip);
    uint32_t *set = Reg_Trgt_LgId[KIND_EFF];
    // The console is switched to waiting only after the panel request went out. With no targets,
    // or when sending fails, the edit is entered straight away below.
    if (!set_empty(set) && kf_reg_ctl_store(set, 99, FLO_KEY_STORE_EFF) == 1) {
        keycode_set_cons_mode(CONS_MODE_FILE);
        keycode_set_dlg_mode(DLG_MODE_NO_CTRL_DLG);
        keycode_set_dlg_step(DLG_STEP_STORE_EFF);
        pause_pfkey();
        const int mode = edl_get_edit_str_mode();
        disp_set_dlg_title(mode == 1 ? int(DISP_DLG_TITLE_EDIT_CRCT) : mode == 2 ? int(DISP_DLG_TITLE_LM_INSERT) : 0);
        disp_set_func(DISP_FUNC_KEY_NO);
        return dmc_evt_re_auto_eff_num(edit, set);
    }
    if (!uses)
        dm_clr_evt(edit, 2);
    return enter_edit(edit);
}

void store_eff_end()
{
    continue_pfkey();
    EDIT_STR_DATA *str = edl_get_edit_str_data();
    _DM_DATA *edit = str != nullptr ? str->pDm : nullptr;
    if (edit != nullptr) {
        const char *dir = reg_file_get_if_dir(edit);
        // The event follows the files found, not the answers counted, so files kept from before
        // the store keep event 2 alive as well.
        if (reg_file_chk_eff(dir)) {
            dm_set_evt(edit, 2);
            dm_set_reg_path(edit, reinterpret_cast<const uint8_t *>(dir));
        } else {
            dm_clr_evt(edit, 2);
            // The directory may still serve events 1 and 4, so the path is dropped only when
            // neither is set.
            if (!dm_chk_evt(edit, 1 | 4))
                dm_set_reg_path(edit, nullptr);
            else
                dm_set_reg_path(edit, reinterpret_cast<const uint8_t *>(dir));
        }
    }
    // On a failure the edit is not entered: the console goes back to the mode the edit came from
    // and shows the failed ids.
    if (has_failures(Reg_Err_LgId[KIND_EFF])) {
        if (str != nullptr && str->type == DM_STR_TYPE_BKGD) {
            keycode_set_cons_mode(CONS_MODE_BKGDREC);
        } else {
            keycode_set_cons_mode(CONS_MODE_DM);
            disp_dm_running_time_delete();
        }
        keycode_init_dlg();
        file_err_dlg_LgId(DISP_ERROR_MSG_FILE_TRANS, Reg_Err_LgId[KIND_EFF]);
        disp_set_dlg_title(0);
        disp_set_dlg_msg_fst(0);
        disp_set_dlg_msg_snd(0);
        disp_set_dlg_ctrl(0);
        return;
    }
    enter_edit(edit);
}

int file_load_ss(uint32_t regions, uint32_t reg)
{
    if (!ax_chk_swer_ev() || zek_setup_get_ss_transfer(zek_setup_get_cur_setup_data()) == 0)
        return 0;
    file_transfer_ssstr_init(regions, reg);
    if (set_empty(Reg_Trgt_LgId[KIND_SS]))
        return 0;
    const int r = request();
    // A store has one register number for all regions, so it is checked by one line per id and not
    // by one per register as in a recall.
    const int c = in_use(KIND_SS) ? file_transfer_chk_req(KIND_SS) : 0;
    if (r == 0 && c) {
        sw_evt_bkup_transfer_data(&Reg_Param);
        return 1;
    }
    std::fprintf(stderr, "[%s(%d)] req:[%d] / ret:[%d]\n", "file_load_ss", 1234, r, c);
    return 0;
}

int file_save_ss(uint32_t regions, const uint32_t (*reg_sets)[4], int with_ip)
{
    if (!ax_chk_swer_ev() || !has_reg_path(dm_get_cur_dmdata()))
        return 0;
    if (zek_setup_get_ss_transfer(zek_setup_get_cur_setup_data()) == 0) {
        if (with_ip != 1)
            return 0;
        // With SS transfer switched off, an empty region mask leaves the SS set empty, and the IP
        // files can still be recalled.
        regions = 0;
    }
    file_transfer_ssrcl_init(regions, reg_sets, with_ip);
    const bool ip_empty = !in_use(KIND_IP) || set_empty(Reg_Trgt_LgId[KIND_IP]);
    if (ip_empty && set_empty(Reg_Trgt_LgId[KIND_SS]))
        return 0;
    const int r = request();
    // Asked after request(), which may have released an empty kind; a kind not in use counts as
    // fine, so that it does not block the other one.
    const int ip_ret = in_use(KIND_IP) ? file_transfer_chk_req(KIND_IP) : 1;
    const int ss_ret = in_use(KIND_SS) ? file_transfer_chk_reqbit(KIND_SS) : 1;
    if (r != 0 || !ip_ret || !ss_ret) {
        std::fprintf(stderr, "[%s(%d)] req:[%d] / ip ret:[%d] / ss ret:[%d]\n", "file_save_ss", 1303, r, ip_ret,
                     ss_ret);
        return 0;
    }
    // The console changes to waiting only now, so a request that failed leaves mode, step and
    // function keys as they were.
    keycode_set_cons_mode(CONS_MODE_FILE);
    keycode_set_dlg_step(DLG_STEP_RCL_SS);
    disp_set_func(DISP_FUNC_KEY_NO);
    pause_pfkey();
    sw_evt_bkup_transfer_data(&Reg_Param);
    return 1;
}

int rcl_reg_post_proc()
{
    FILE_REG_AX_SEND &s = ax_reg_file_snd_data;
    const bool ip_fail = has_failures(Reg_Err_LgId[KIND_IP]);
    const bool kf_fail = has_failures(Reg_Err_LgId[KIND_EFF]);
    const bool ss_fail = has_failures(Reg_Err_LgId[KIND_SS]);
    // A failure sends the event too, even if nothing was loaded; its maps then name just the
    // registers that arrived.
    if ((s.flag & 1u) || ip_fail || ss_fail)
        pclPipSendAxSwerEvent(&s.swer_ev);
    uint8_t ids[20];
    uint16_t regs[20];
    int n = 0;
    if (s.flag & 2u)
        for (uint32_t id = 42; id <= 61; ++id)
            if (reg_lgid_in(s.kf_ev.rgn, id)) {
                ids[n] = static_cast<uint8_t>(id);
                regs[n] = s.kf_ev.reg;
                ++n;
            }
    if ((s.flag & 2u) || kf_fail)
        pclPipSendAxKFEvent(n, ids, regs);
    // This routine also runs when file_save_reg gave up before changing the step. The saved value
    // is then from an earlier load and must not be put back.
    if (keycode_get_dlg_step() == DLG_STEP_RCL_REG)
        keycode_set_dlg_step(Rcl_Reg_Bkup_Dlg_Step);
    if (ip_fail || kf_fail || ss_fail) {
        uint8_t rec[13];
        rec[0] = 0xE1;
        for (int w = 0; w < 3; ++w) {
            // Joins the failures of the three kinds and writes each word high byte first. A
            // failure of id 42 alone is bit 10 of word 1, 0x00000400, so bytes 5 to 8 of the
            // record are 00 00 04 00.
            const uint32_t v = Reg_Err_LgId[0][w] | Reg_Err_LgId[1][w] | Reg_Err_LgId[2][w];
            rec[1 + 4 * w] = static_cast<uint8_t>(v >> 24);
            rec[2 + 4 * w] = static_cast<uint8_t>(v >> 16);
            rec[3 + 4 * w] = static_cast<uint8_t>(v >> 8);
            rec[4 + 4 * w] = static_cast<uint8_t>(v);
        }
        ax_console_set_err_lgid(rec);
        ax_console_res_err(0xE1);
        disp_set_dlg_ctrl(1);
    }
    if (keycode_get_cons_mode() == CONS_MODE_BKGDREC)
        continue_pfkey();
    // The load has ended: no kind is in use any more.
    for (int k = 0; k < FLO_REG_KINDS; ++k)
        Reg_Param.lgid[k] = nullptr;
    return 0;
}

// ---- key dispatch -----------------------------------------------------------

int file_reg_evnt(uint16_t keycode)
{
    if (keycode == FLO_KEY_TRANSFER) {
        // The key counts as handled whether or not the load is complete; while lines are
        // outstanding only the screen control is held back.
        if (rcl_reg_transfer_step() == 0)
            disp_set_no_ctrl();
        return 1;
    }
    if (keycode == FLO_KEY_RCL_REG) {
        // If no transfer was started no answer will come, so the end routine runs at once and
        // reports what failed.
        if (file_save_reg() == 0)
            rcl_reg_post_proc();
        return 1;
    }
    return 0;
}

int file_swer_evnt(uint16_t key)
{
    const int step = keycode_get_dlg_step();
    if (step == DLG_STEP_RCL_SS)
        return file_rcl_ss(key);
    if (step == DLG_STEP_STORE_IP)
        return file_store_ip(key);
    if (step == DLG_STEP_STORE_SS)
        return file_store_ss(key);
    // In a step that belongs to no register transfer the key is not used, and the step itself is
    // the result.
    return step;
}

int file_internal_swer_evnt(uint16_t key)
{
    const int step = keycode_get_dlg_step();
    if (step == DLG_STEP_STORE_EFF)
        return file_store_eff(key);
    return step;
}

void file_transfer_reg_abort()
{
    if (!in_use(KIND_IP) && !in_use(KIND_EFF) && !in_use(KIND_SS))
        return;
    // Undoes the pause made when the transfer began. The end routine does not run, so no events
    // are sent and the saved dialog step is not restored here.
    continue_pfkey();
    floAbortFileTransfer(&Reg_Param);
    // Released after the abort call, which is given the record with its sets still attached. From
    // here on a late line answer matches no kind.
    for (int k = 0; k < FLO_REG_KINDS; ++k)
        Reg_Param.lgid[k] = nullptr;
}
