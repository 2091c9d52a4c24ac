// Limits of the settings taken from a system file.
#include "zekmain/file_utility/file_sys_chk.h"

#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/file_utility/key_InitKeyFunc.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

enum : int32_t { LGID_R = 0, LGID_P12 = 12, LGID_R1 = 73, LGID_R4 = 76, LGID_NONE = 78 };

template <typename T>
void keep_if(bool out, T &loaded, const T &current)
{
    if (out)
        loaded = current;
}

// Packed fields go through copies.
int32_t get32(const int32_t &f)
{
    int32_t v;
    std::memcpy(&v, &f, sizeof v);
    return v;
}

void set32(int32_t &f, int32_t v) { std::memcpy(&f, &v, sizeof v); }

bool tc_ok(uint8_t rate, const ZEK_TC8 &field, int span)
{
    TCBASE tc;
    std::memcpy(&tc, &field, sizeof tc);
    return file_load_conv_tc(rate, &tc, span) == 0;
}

// A function id a key table may hold: unassigned, or a named function.
bool key_id_ok(uint16_t id)
{
    return id == 0 || id == FU_FUNC_ID_UNASSIGNED || fu_getKeyAssignNameFromFuncID(id)[0] != 0;
}

// A function id a programmable key may hold: a named function or text code,
// or the empty function that stands for a name no table holds.
bool pfk_id_ok(uint16_t id) { return id == FU_FUNC_ID_FIRST || fu_getNameFromFuncID(id) != nullptr; }

bool has_blank(const uint8_t *name, int size)
{
    for (int i = 0; i < size && name[i] != 0; i++)
        if (name[i] == ' ')
            return true;
    return false;
}

// Reel names: blanks clear a name, others are normalised, repeats cleared.
void reel_names(uint8_t (*names)[7], int count, size_t stride)
{
    auto at = [&](int i) { return reinterpret_cast<uint8_t *>(names) + stride * static_cast<size_t>(i); };
    for (int i = 0; i < count; i++) {
        uint8_t *n = at(i);
        if (has_blank(n, 7))
            std::memset(n, 0, 7);
        else if (n[0] != 0)
            keycode_dmmod_reel_norm_reel_name(reinterpret_cast<char *>(n));
    }
    for (int i = 0; i < count; i++) {
        if (at(i)[0] == 0)
            continue;
        for (int j = i + 1; j < count; j++)
            if (std::strncmp(reinterpret_cast<char *>(at(i)), reinterpret_cast<char *>(at(j)), 7) == 0)
                std::memset(at(j), 0, 7);
    }
}

void check_menu(const ZEK_INIT_MND &cur, ZEK_INIT_MND &ld)
{
    ZEK_MND_DM_MENU &dm = ld.DmMenu;
    uint8_t *pos[5] = {&dm.EditPos, &dm.SrcPos, &dm.DlgPos, &dm.ScrlPos, &dm.FuncPos};
    const uint8_t *cur_pos[5] = {&cur.DmMenu.EditPos, &cur.DmMenu.SrcPos, &cur.DmMenu.DlgPos, &cur.DmMenu.ScrlPos,
                                 &cur.DmMenu.FuncPos};
    unsigned seen = 0;
    for (uint8_t *p : pos)
        if (*p <= 4)
            seen |= 1u << *p;
    if (seen != 0x1F) {
        std::fprintf(stderr, "[%s]:%x, %x, %x, %x, %x\n", "file_load_mnd_err_chk", *pos[0], *pos[1], *pos[2], *pos[3],
                     *pos[4]);
        for (int i = 0; i < 5; i++)
            *pos[i] = *cur_pos[i];
    }
    auto report = [](unsigned v) { std::fprintf(stderr, "[%s]:%x\n", "file_load_mnd_err_chk", v); };
    if (dm.PopupPos > 3) {
        report(dm.PopupPos);
        dm.PopupPos = cur.DmMenu.PopupPos;
    }
    if (dm.SrcLayout > 5) {
        report(dm.SrcLayout);
        dm.SrcLayout = cur.DmMenu.SrcLayout;
    }
    keep_if(dm.SrcCol > 1, dm.SrcCol, cur.DmMenu.SrcCol);
    uint8_t *cols = reinterpret_cast<uint8_t *>(&dm.BkgdCol);
    const uint8_t *cur_cols = reinterpret_cast<const uint8_t *>(&cur.DmMenu.BkgdCol);
    for (size_t i = 0; i < sizeof dm.BkgdCol + sizeof dm.CharCol; i++)
        if (cols[i] > 14) {
            report(cols[i]);
            cols[i] = cur_cols[i];
        }
    uint8_t *set = reinterpret_cast<uint8_t *>(&ld.SetMenu);
    const uint8_t *cur_set = reinterpret_cast<const uint8_t *>(&cur.SetMenu);
    for (size_t i = 0; i < sizeof ld.SetMenu; i++)
        if (set[i] > 14) {
            report(set[i]);
            set[i] = cur_set[i];
        }
    for (int i = 0; i < ZEK_INIT_MND_COL_PLT_MAX; i++) {
        uint32_t v = ld.ColorPalette[i];
        if (v > 0xFFFFFF) {
            report(v);
            ld.ColorPalette[i] = cur.ColorPalette[i];
        }
    }
}

}  // namespace

int file_load_conv_tc(uint8_t rate, TCBASE *tc, int span)
{
    if (tc == nullptr || tc->tctype > TC_TYPE_MAX || rate > TC_TYPE_MAX)
        return -1;
    if (tc->tctype != rate) {
        if (tc->tcfield < 0 || TcCnvPosType(tc, rate) != 0)
            return -1;
    }
    int32_t limit = span == FILE_SYS_SPAN_1MIN ? tcinfo[rate].tc01m : tcinfo[rate].tc24h;
    return tc->tcfield >= 0 && tc->tcfield < limit ? 0 : -1;
}

void file_load_init_chk(const _ZEK_INIT_DATA *cur, _ZEK_INIT_DATA *ld, uint8_t rate)
{
    if (cur == nullptr || ld == nullptr)
        return;
    _ZEK_INIT_SYS &sys = ld->Sys_Data;
    const _ZEK_INIT_SYS &csys = cur->Sys_Data;
    keep_if(sys.FrameCtrlMode > 1, sys.FrameCtrlMode, csys.FrameCtrlMode);
    if (sys.ShowStartTime.tcfield != -1)
        keep_if(!tc_ok(rate, sys.ShowStartTime, FILE_SYS_SPAN_24H), sys.ShowStartTime, csys.ShowStartTime);
    keep_if(!tc_ok(rate, sys.PreRollTime, FILE_SYS_SPAN_1MIN), sys.PreRollTime, csys.PreRollTime);
    keep_if(!tc_ok(rate, sys.PostRollTime, FILE_SYS_SPAN_1MIN), sys.PostRollTime, csys.PostRollTime);
    keep_if(sys.ReactionTime > 9, sys.ReactionTime, csys.ReactionTime);
    sys.EditPointData = csys.EditPointData;
    keep_if(sys.DecisionBase > 1, sys.DecisionBase, csys.DecisionBase);
    keep_if(sys.FieldEditing > 1, sys.FieldEditing, csys.FieldEditing);
    keep_if(sys.CFLearn > 1, sys.CFLearn, csys.CFLearn);

    // Switches of the execution and EDL parts.
    uint8_t *exe = reinterpret_cast<uint8_t *>(&ld->Exe_Data);
    const uint8_t *cexe = reinterpret_cast<const uint8_t *>(&cur->Exe_Data);
    for (size_t i = 0; i < sizeof ld->Exe_Data; i++)
        keep_if(exe[i] > 1, exe[i], cexe[i]);
    _ZEK_INIT_EDL &edl = ld->Edl_Data;
    const _ZEK_INIT_EDL &cedl = cur->Edl_Data;
    uint8_t *edl_switch[] = {&edl.RippleMod,     &edl.AutoCleanup,   &edl.AutoRenumber,    &edl.DispRecEdt,
                             &edl.StrNewEdtByFS, &edl.NewEdtStrPos,  &edl.ScrollFollowEdt, &edl.DirectSetReel,
                             &edl.QckEdtMod,     &edl.MasterSubSrcStr, &edl.LastPageStrMod, &edl.AutoTimeTrack,
                             &edl.FileNameDispScrl};
    const uint8_t *cedl_switch[] = {&cedl.RippleMod,     &cedl.AutoCleanup,   &cedl.AutoRenumber,    &cedl.DispRecEdt,
                                    &cedl.StrNewEdtByFS, &cedl.NewEdtStrPos,  &cedl.ScrollFollowEdt, &cedl.DirectSetReel,
                                    &cedl.QckEdtMod,     &cedl.MasterSubSrcStr, &cedl.LastPageStrMod, &cedl.AutoTimeTrack,
                                    &cedl.FileNameDispScrl};
    for (size_t i = 0; i < sizeof edl_switch / sizeof edl_switch[0]; i++)
        keep_if(*edl_switch[i] > 1, *edl_switch[i], *cedl_switch[i]);
    keep_if(edl.PullDown > 4, edl.PullDown, cedl.PullDown);

    // Device slots: each logical id once, recorders remembered.
    _ZEK_INIT_DEV &dev = ld->Dev_Data;
    const _ZEK_INIT_DEV &cdev = cur->Dev_Data;
    int r_slot[4] = {-1, -1, -1, -1};
    for (int s = 0; s < ZEK_INIT_SLOT_MAX; s++) {
        int32_t lid = get32(dev.LogicalID[s]);
        if (lid < 0 || lid > LGID_NONE) {
            // Not a logical id at all.
            lid = get32(cdev.LogicalID[s]);
            set32(dev.LogicalID[s], lid);
        }
        if (lid != LGID_NONE) {
            for (int t = s + 1; t < ZEK_INIT_SLOT_MAX; t++)
                if (get32(dev.LogicalID[t]) == lid)
                    set32(dev.LogicalID[t], LGID_NONE);
        }
        if (lid >= LGID_R1 && lid <= LGID_R4)
            r_slot[lid - LGID_R1] = s;
        uint16_t vx = dev.SwtchrXpt[s];
        if ((vx < 1 || vx > 128) && vx != 0xFFFF)
            dev.SwtchrXpt[s] = cdev.SwtchrXpt[s];
        uint16_t ax = dev.MixerXpt[s];
        if (ax > 255 && ax != 0xFFFF)
            dev.MixerXpt[s] = cdev.MixerXpt[s];
        keep_if(dev.InputDly[s] > 9, dev.InputDly[s], cdev.InputDly[s]);
        keep_if(dev.OutputDly[s] > 9, dev.OutputDly[s], cdev.OutputDly[s]);
        keep_if(!tc_ok(rate, dev.OffsetTime[s], FILE_SYS_SPAN_24H), dev.OffsetTime[s], cdev.OffsetTime[s]);
    }
    for (int s = 0; s < ZEK_INIT_PORT_MAX; s++) {
        int32_t same = get32(dev.SameList[s]);
        if (!((same >= 1 && same <= 12) || same == LGID_R1 || same == LGID_NONE))
            set32(dev.SameList[s], get32(cdev.SameList[s]));
    }
    set32(dev.LogicalID[88], LGID_NONE);
    set32(dev.LogicalID[89], LGID_NONE);
    // Recorder ids close up over the ones that did not appear.
    for (int r = 0; r < 4; r++) {
        if (r_slot[r] >= 0)
            continue;
        for (int h = r + 1; h < 4; h++)
            if (r_slot[h] >= 0)
                set32(dev.LogicalID[r_slot[h]], get32(dev.LogicalID[r_slot[h]]) - 1);
    }
    for (int i = 0; i < ZEK_INIT_XJL_REEL_MAX; i++)
        if (dev.XjlReel[i][6] != 0)
            std::memcpy(dev.XjlReel[i], cdev.XjlReel[i], 7);
    reel_names(dev.XjlReel, ZEK_INIT_XJL_REEL_MAX, 7);

    for (int p = 0; p < ZEK_INIT_GPI_MAX; p++) {
        if (ld->Gpi_Data.GpiPortName[p][8] != 0)
            std::memcpy(ld->Gpi_Data.GpiPortName[p], cur->Gpi_Data.GpiPortName[p], 9);
        keep_if(ld->Gpi_Data.GpiRctTime[p] > 99, ld->Gpi_Data.GpiRctTime[p], cur->Gpi_Data.GpiRctTime[p]);
    }
    for (int k = 0; k < ZEK_PFK_MAX; k++) {
        ZEK_PFK_BUF &key = ld->PFK_Data.pfk[k];
        uint16_t loop = key.loop;
        if (key.step > 100 || loop == 0 || loop > 999) {
            key = cur->PFK_Data.pfk[k];
            continue;
        }
        for (int i = 0; i < key.step; i++) {
            uint16_t id = key.key[i];
            if (!pfk_id_ok(id)) {
                uint16_t keep = cur->PFK_Data.pfk[k].key[i];
                key.key[i] = keep;
            }
        }
    }
    check_menu(cur->Mnd_Data, ld->Mnd_Data);
    for (int kind = 0; kind < ZEK_KBD_TYPE_MAX; kind++)
        for (int layer = 0; layer < ZEK_KEY_LAYER_MAX; layer++)
            for (int code = 0; code < ZEK_KEY_NUM_MAX; code++) {
                uint16_t id = ld->Key_Data.table[kind][layer][code];
                if (!key_id_ok(id))
                    ld->Key_Data.table[kind][layer][code] = cur->Key_Data.table[kind][layer][code];
            }
}

void file_load_aux_chk(const _ZEK_AUXSETUP_DATA *cur, _ZEK_AUXSETUP_DATA *ld, const _ZEK_INIT_DATA *init,
                       uint32_t tc_from_file[3])
{
    if (cur == nullptr || ld == nullptr)
        return;
    if (tc_from_file != nullptr)
        tc_from_file[0] = tc_from_file[1] = tc_from_file[2] = 0;
    for (int id = 0; id < ZEK_AUX_LOGID_MAX; id++) {
        if (ld->tc_source[id] >= FILE_SYS_TC_SOURCE_NONE) {
            ld->tc_source[id] = cur->tc_source[id];
        } else if (tc_from_file != nullptr) {
            tc_from_file[id / 32] |= 1u << (id % 32);
        }
    }
    for (int id = 21; id < ZEK_AUX_LOGID_MAX; id++)
        std::memcpy(ld->reel_info[id].reel_name, cur->reel_info[id].reel_name, 7);
    for (int id = 0; id <= 20; id++)
        if (ld->reel_info[id].reel_name[6] != 0)
            std::memcpy(ld->reel_info[id].reel_name, cur->reel_info[id].reel_name, 7);
    reel_names(&ld->reel_info[0].reel_name, 21, sizeof(_ZEK_AUXSETUP_REELINFO));

    for (int p = 0; p < ZEK_AUX_PORT_MAX; p++) {
        keep_if(ld->sync_grade[p] > 5, ld->sync_grade[p], cur->sync_grade[p]);
        uint8_t jump = ld->tc_jump[p];
        keep_if(jump > 1 && jump != 255, ld->tc_jump[p], cur->tc_jump[p]);
        if (ld->sync_time[p].tcfield == -1)
            continue;
        int32_t lid = init != nullptr ? get32(init->Dev_Data.LogicalID[p]) : LGID_NONE;
        if (lid == LGID_R1)
            lid = LGID_R;
        if (lid < LGID_R || lid > LGID_P12)
            continue;
        if (!tc_ok(sys_data_get_tc_type(lid), ld->sync_time[p], FILE_SYS_SPAN_24H))
            ld->sync_time[p] = cur->sync_time[p];
    }
    _ZEK_AUXSETUP_SRC_DISP &sd = ld->src_display;
    keep_if(sd.disp_line < 3 || sd.disp_line > 22, sd.disp_line, cur->src_display.disp_line);
    keep_if(sd.popup_line > 22, sd.popup_line, cur->src_display.popup_line);
    for (int id = 0; id < ZEK_AUX_LOGID_MAX; id++)
        keep_if(sd.src_disp_data[id] > 3, sd.src_disp_data[id], cur->src_display.src_disp_data[id]);
    sd.src_disp_data[0] = 0;
    for (int id = 21; id <= 41; id++)
        sd.src_disp_data[id] = 0;
    for (int k = 0; k < ZEK_AUX_DMC_RANGE_MAX; k++) {
        _ZEK_AUXSETUP_DMC_RANGE &r = ld->dmc_range[k];
        const _ZEK_AUXSETUP_DMC_RANGE &c = cur->dmc_range[k];
        int32_t rev = r.revers, fwd = r.forward, slow = r.slow, scan = r.scan;
        if (rev > fwd || rev < -50000 || fwd > 50000) {
            r.revers = c.revers;
            r.forward = c.forward;
        }
        if (slow < -9990 || slow > 9990)
            r.slow = c.slow;
        if (scan < -9990 || scan > 9990)
            r.scan = c.scan;
    }
}

void file_load_stup_chk(const _ZEK_SETUP_DATA *cur, _ZEK_SETUP_DATA *ld)
{
    if (cur == nullptr || ld == nullptr)
        return;
    _ZEK_SETUP_CTRL_PNL &kb = ld->ctrl_pnl;
    const _ZEK_SETUP_CTRL_PNL &ckb = cur->ctrl_pnl;
    keep_if(kb.mark_beep > 1, kb.mark_beep, ckb.mark_beep);
    keep_if(kb.comp_beep > 1, kb.comp_beep, ckb.comp_beep);
    keep_if(kb.error_beep > 1, kb.error_beep, ckb.error_beep);
    keep_if(kb.jog_dial_response > 3, kb.jog_dial_response, ckb.jog_dial_response);
    keep_if(kb.shtl_dial_range > 1, kb.shtl_dial_range, ckb.shtl_dial_range);
    keep_if(kb.var_dial_range > 1, kb.var_dial_range, ckb.var_dial_range);
    keep_if(kb.dial_direct_cont > 1, kb.dial_direct_cont, ckb.dial_direct_cont);
    keep_if(kb.select_r1_after > 1, kb.select_r1_after, ckb.select_r1_after);
    keep_if(kb.select_cut_src > 1, kb.select_cut_src, ckb.select_cut_src);
    for (int n = 0; n < 27; n++) {
        uint32_t bits = ld->aud_insert_key[n / 9][n % 9];
        int count = 0;
        for (int b = 3; b <= 18; b++)
            count += (bits >> b) & 1;
        if (count > 8 || (bits & ~0x7FFF8u) != 0)
            ld->aud_insert_key[n / 9][n % 9] = cur->aud_insert_key[n / 9][n % 9];
    }
    _ZEK_SETUP_SWER_CTRL &sw = ld->swer_ctrl;
    const _ZEK_SETUP_SWER_CTRL &csw = cur->swer_ctrl;
    keep_if(sw.control > 5, sw.control, csw.control);
    keep_if(sw.monitoring > 4, sw.monitoring, csw.monitoring);
    int32_t cue = sw.pb_cueup_xpt;
    if (cue != 0 && cue != 72)
        sw.pb_cueup_xpt = csw.pb_cueup_xpt;
    keep_if(sw.used_region > 3, sw.used_region, csw.used_region);
    keep_if(sw.used_pvwbus > 12, sw.used_pvwbus, csw.used_pvwbus);
    uint32_t region = sw.active_region;
    if (region > 0xFFF)
        sw.active_region = csw.active_region;
    keep_if(sw.sshot_data_transfer > 1, sw.sshot_data_transfer, csw.sshot_data_transfer);
    keep_if(sw.auto_effect_data > 1, sw.auto_effect_data, csw.auto_effect_data);
    keep_if(sw.avideo_process_data > 1, sw.avideo_process_data, csw.avideo_process_data);
    _ZEK_SETUP_MIXER_CTRL &mx = ld->mixer_ctrl;
    keep_if(mx.control > 5, mx.control, cur->mixer_ctrl.control);
    keep_if(mx.monitoring > 4, mx.monitoring, cur->mixer_ctrl.monitoring);
    cue = mx.pb_cueup_xpt;
    if (cue != 0 && cue != 72)
        mx.pb_cueup_xpt = cur->mixer_ctrl.pb_cueup_xpt;
    _ZEK_SETUP_SUPER_IMPOSE &su = ld->super_impose;
    const _ZEK_SETUP_SUPER_IMPOSE &csu = cur->super_impose;
    keep_if(su.start_up > 1, su.start_up, csu.start_up);
    keep_if(su.character_type > 7, su.character_type, csu.character_type);
    keep_if(su.vertical_position < 1 || su.vertical_position > 30, su.vertical_position, csu.vertical_position);
    keep_if(su.horizontal_position < 1 || su.horizontal_position > 9, su.horizontal_position, csu.horizontal_position);
    keep_if(su.cut_in_display > 1, su.cut_in_display, csu.cut_in_display);
    keep_if(su.timecode_display > 5, su.timecode_display, csu.timecode_display);
    keep_if(su.recorder_ee_delay > 9, su.recorder_ee_delay, csu.recorder_ee_delay);
    for (int c = 0; c < ZEK_SETUP_VTR_CNST_MAX; c++)
        keep_if(ld->vtr_cnst.port[c].audio > 2, ld->vtr_cnst.port[c].audio, cur->vtr_cnst.port[c].audio);
    keep_if(ld->vqe_ctrl.control > 5, ld->vqe_ctrl.control, cur->vqe_ctrl.control);
}
