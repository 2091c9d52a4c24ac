// Switcher share of the auto-edit plan: the before and track data of an
// ordinary plan and of the file records, the crosspoints of sources and
// colour correctors, the transition rates, and the checks the possibility
// check asks.
#include "zekmain/auto_ex/ax_swer.h"

#include <cstdio>
#include <cstring>

#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/auto_ex/ax_swer_local.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"

// Indexed by the edit's transition type, giving the code sent to the switcher: type 3 becomes 8.
// ax_create_swer_tran_data takes its range check from the size of this table, so adding an entry
// also widens what it accepts.
const uint8_t Ax_Eff_Type_Table[5] = {0, 2, 4, 8, 16};
// Not interchangeable with the table above: it is one entry longer, and its last two codes run 16,
// 8 instead of 8, 16.
const uint8_t Ax_Ns_Eff_Type_Table[6] = {0, 0, 2, 4, 16, 8};

namespace {

// Key-fill buses of keys 1-4.
constexpr uint8_t Ax_Key_Fill_Bus[4] = {135, 141, 137, 139};

// The edit record of a file-record plan while it is built; null: the
// current DM.
DM_DATA *Ax_Swer_Edit_Dm = nullptr;

// Effect kinds as dc_get_eff_typ returns them. Numbers without a name are still in use and are
// caught by ranges: 4 counts as a transition, 8 to 10 as keys coming in, 14 to 16 as keys going
// out. The order of the values therefore matters.
enum : uint8_t {
    EFF_CUT = 1, EFF_MIX = 2, EFF_WIPE = 3, EFF_NAM = 5, EFF_MAN = 6, EFF_CUT_IN = 7, EFF_WIPE_IN = 11,
    EFF_FADE_IN = 12, EFF_CUT_OUT = 13, EFF_WIPE_OUT = 17, EFF_FADE_OUT = 18,
};

bool is_transition(uint8_t eff) { return eff >= EFF_MIX && eff <= EFF_NAM; }
bool is_key_out(uint8_t eff) { return eff >= EFF_CUT_OUT && eff <= EFF_FADE_OUT; }

uint8_t used_region(const AX_SRC_DATA *src) { return zek_setup_get_used_region(ax_swer_setup(src)); }
bool monitoring_on(const AX_SRC_DATA *src) { return zek_setup_get_swer_monitoring(ax_swer_setup(src)) != 0; }
uint8_t control(const AX_SRC_DATA *src) { return zek_setup_get_swer_control(ax_swer_setup(src)); }

// Claims corrector input k for a crosspoint when it is still free.
void claim_ccr_input(AX_SWER_BEFORE_DATA *b, int k, uint16_t xpt)
{
    // The first claim wins and later ones are ignored. As the from, to and key sources are built
    // before the audio and C sources, they have priority when two sources need the same corrector.
    // A crosspoint of 0xFFFF means none and leaves the input free.
    if (k < 0 || k > 1 || xpt == 0xFFFF || b->ccr[k].xpt_valid_f)
        return;
    b->ccr[k].xpt_valid_f = 1;
    b->ccr[k].xpt_bus = get_ccr_bus(k);
    ax_put_be16(b->ccr[k].xpt_num, xpt);
}

// Reference time of an automatic transition: shifted for an in-side split,
// then one field later on a second-field point.
int32_t tran_ref_time(int32_t time, const AX_SRC_DATA *src, uint8_t second_field)
{
    int32_t t = ax_offset_ref_time(time, src);
    if (second_field == ZEK_INIT_TCFLD_2ND)
        t += 1;
    return t;
}

// The switcher's gates of an ordinary or file-record plan: 1 when the before
// and track data are to be built.
int swer_gate(const AX_SRC_DATA *src)
{
    if (src == nullptr || src->p_dc == nullptr) {
        std::fprintf(stderr, "[ax_create_swer_data] no source record\n");
        return 0;
    }
    // Control 1 and 3 build nothing, 2 and 4 build only for the sake of monitoring, and 0 and 5
    // always build. Which parts are filled is decided later by ax_swer_ctl_full and the monitoring
    // setting.
    const uint8_t ctl = control(src);
    if (ctl == 1 || ctl == 3)
        return 0;
    if ((ctl == 2 || ctl == 4) && !monitoring_on(src))
        return 0;
    if (ctl > 5) {
        std::fprintf(stderr, "[ax_create_swer_data] control %u out of range\n", ctl);
        return 0;
    }
    const uint8_t rgn = used_region(src);
    // The region is used later as a shift count and as an index into the four entries of
    // all_stop_stat, so a value above 3 must not get past this point.
    if (rgn > 3) {
        std::fprintf(stderr, "[ax_create_swer_data] used region %u out of range\n", rgn);
        return 0;
    }
    return 1;
}

} // namespace

// ------------------------------------------------------------ settings

DM_DATA *ax_swer_file_rec_dm()
{
    // The edit being recorded to a file comes from the EDL data when there is one. Otherwise the
    // current edit is used.
    const EDIT_STR_DATA *e = edl_get_edit_str_data();
    return e != nullptr && e->pDm != nullptr ? e->pDm : dm_get_cur_dmdata();
}

// ax_get_sw_xpt looks up temporary crosspoints through this, so setting another edit here changes
// every lookup made without a source. Setting null returns to the current edit.
DM_DATA *ax_swer_edit_dm() { return Ax_Swer_Edit_Dm != nullptr ? Ax_Swer_Edit_Dm : dm_get_cur_dmdata(); }
void ax_swer_set_edit_dm(DM_DATA *dm) { Ax_Swer_Edit_Dm = dm; }

// A source record without settings of its own falls back to the current ones, so the helpers above
// also accept a null record. ax_swer_init does the same for the initial settings.
const _ZEK_SETUP_DATA *ax_swer_setup(const AX_SRC_DATA *src)
{
    return src != nullptr && src->p_setup != nullptr ? src->p_setup : zek_setup_get_cur_setup_data();
}
const _ZEK_INIT_DATA *ax_swer_init(const AX_SRC_DATA *src)
{
    return src != nullptr && src->p_init != nullptr ? src->p_init : zek_init_get_cur_init_data();
}
// Both 0 and 5 drive transitions, but under 5 the builders leave the from, to and key crosspoints
// alone and claim just the corrector inputs.
int ax_swer_ctl_full(uint8_t ctl) { return ctl == 0 || ctl == 5; }
int ax_swer_ctl_evt(uint8_t ctl) { return ctl == 0 || ctl == 3 || ctl == 4 || ctl == 5; }

// ------------------------------------------------------------ support

uint16_t ax_get_sw_xpt(const _ZEK_INIT_DATA *init, const DC_SRC *src, uint32_t id)
{
    // Finds a crosspoint in two steps: the temporary one from the source, or from the edit when
    // src is null, and then the one in the initial settings. 0xFFFF means none at every stage and
    // can also be the final answer, so callers test for it before setting a valid flag.
    if (id >= LOGID_PGM_MAX || (src != nullptr && src->id >= LOGID_PGM_MAX))
        return 0xFFFF;
    if (init == nullptr)
        init = zek_init_get_cur_init_data();
    uint16_t xpt = src != nullptr ? src->tmpxpt.swer : dm_get_swer_tmpxpt(ax_swer_edit_dm(), id);
    if (xpt == 0xFFFF)
        xpt = zek_init_get_swtchr_xpt(init, static_cast<int32_t>(id));
    return xpt;
}

// Packs four decimal digits into four bits each: 125 becomes 0x0125. Values above 9999 are held at
// 0x9999, and one that would be negative as a signed number gives 0.
uint16_t ax_create_convert_bcd(uint32_t value)
{
    if (static_cast<int32_t>(value) < 0) {
        std::fprintf(stderr, "[ax_create_convert_bcd] %u out of range\n", value);
        return 0;
    }
    if (value > 9999) {
        std::fprintf(stderr, "[ax_create_convert_bcd] %u out of range\n", value);
        return 0x9999;
    }
    return static_cast<uint16_t>((value / 1000) << 12 | (value / 100 % 10) << 8 | (value / 10 % 10) << 4 |
                                 value % 10);
}

// Returns the position behind the four bytes written, so calls can be chained to fill a message.
// The caller must have room for them.
uint8_t *set_htonl_msg(uint8_t *p, uint32_t value)
{
    ax_put_be32(p, value);
    return p + 4;
}

// The mask keeps M/E1 to M/E3 in bits 0 to 2 and P/P in bit 3. Mask 0x9 is therefore true for
// LOGID_ME1 and LOGID_PP and false for the other M/E rows. Any other id gives 0.
int chk_act_rgn_id(uint32_t active_region, uint32_t id)
{
    if (id == LOGID_PP)
        return (active_region >> 3) & 1;
    if (id >= LOGID_ME1 && id <= LOGID_ME1 + 2)
        return (active_region >> (id - LOGID_ME1)) & 1;
    return 0;
}

// Setting 0 selects the edit preview bus and 1 to 12 select an aux bus counted from
// AX_SWER_AUX_PVW_BUS0. For other numbers it returns 0 and leaves bank and bus unwritten, so
// callers must not use them then.
int ax_set_used_pvs_bus(const _ZEK_SETUP_DATA *setup, uint8_t *bank, uint8_t *bus)
{
    const uint8_t n = zek_setup_get_used_pvwbus(setup);
    if (n == 0) {
        *bank = AX_SWER_EDIT_PVW_BANK;
        *bus = AX_SWER_EDIT_PVW_BUS;
        return 1;
    }
    if (n <= 12) {
        *bank = AX_SWER_AUX_PVW_BANK;
        *bus = static_cast<uint8_t>(AX_SWER_AUX_PVW_BUS0 + n);
        return 1;
    }
    std::fprintf(stderr, "[ax_set_used_pvs_bus] preview bus %u out of range\n", n);
    return 0;
}

// Matches a source to a corrector by reel name, comparing at most seven characters. If both
// correctors hold the same reel, corrector 0 is taken. The answer 2 means none, and callers test
// for k < 2. A source without a reel name is turned away first, as it could match an empty entry.
int get_ccr_num(const DC_DATA *dc, const DC_SRC *src)
{
    if (dc == nullptr || src == nullptr || src->id >= LOGID_PGM_MAX || src->reel[0] == 0)
        return 2;
    for (int k = 0; k < 2; ++k) {
        if (!((dc->ccrdata.valid >> k) & 1))
            continue;
        if (std::strncmp(reinterpret_cast<const char *>(dc->ccrdata.ccr[k].reel), src->reel, 7) == 0)
            return k;
    }
    return 2;
}

uint8_t get_ccr_bus(int ccr) { return ccr == 0 || ccr == 1 ? static_cast<uint8_t>(AX_SWER_CCR_BUS0 + ccr) : 255; }

uint16_t get_ccr_xpt(const _ZEK_INIT_DATA *init, int ccr)
{
    if (ccr != 0 && ccr != 1)
        return 0xFFFF;
    return zek_init_get_index_swtchr_xpt(init, AX_SWER_CCR_XPT_ROW0 + ccr);
}

// ------------------------------------------------------------ before data

void ax_create_swer_cueup_xpt(AX_DATA *plan, AX_SRC_DATA *src)
{
    // A P_PVW cues up on black. Otherwise the setting names the source, and LOGID_R there stands
    // for the recorder of this edit, which also brings in its temporary crosspoint.
    const DC_DATA *dc = src->p_dc;
    const _ZEK_INIT_DATA *init = ax_swer_init(src);
    uint16_t xpt;
    if (src->edit == AX_EDIT_P_PVW) {
        xpt = ax_get_sw_xpt(init, nullptr, LOGID_BLACK);
    } else {
        const int32_t id = zek_setup_get_swer_pb_cueup_xpt(ax_swer_setup(src));
        if (id == LOGID_R)
            xpt = ax_get_sw_xpt(init, &dc->bkg.rec, dc->bkg.rec.id);
        else
            xpt = ax_get_sw_xpt(init, nullptr, static_cast<uint32_t>(id));
    }
    if (xpt == 0xFFFF)
        return;
    AX_SWER_BEFORE_DATA *b = &plan->ax_swer_before_data;
    uint8_t bank = 0, bus = 0;
    // Bank and bus are settled before the first write, so the valid flag is not set for a
    // half-filled entry. The pre-roll and track crosspoints follow the same rule.
    if (!ax_set_used_pvs_bus(ax_swer_setup(src), &bank, &bus))
        return;
    b->cueup_xpt_valid_f = 1;
    b->cueup_xpt_bank = bank;
    b->cueup_xpt_bus = bus;
    ax_put_be16(b->cueup_xpt, xpt);
}

void ax_create_swer_preroll_xpt(AX_DATA *plan, AX_SRC_DATA *src)
{
    const DC_DATA *dc = src->p_dc;
    const _ZEK_INIT_DATA *init = ax_swer_init(src);
    // During pre-roll the monitor shows the recorder, except in a switcher preview, which shows
    // black.
    const uint16_t xpt = src->edit == AX_EDIT_SW_PVW ? ax_get_sw_xpt(init, nullptr, LOGID_BLACK)
                                                     : ax_get_sw_xpt(init, &dc->bkg.rec, dc->bkg.rec.id);
    if (xpt == 0xFFFF)
        return;
    AX_SWER_BEFORE_DATA *b = &plan->ax_swer_before_data;
    uint8_t bank = 0, bus = 0;
    if (!ax_set_used_pvs_bus(ax_swer_setup(src), &bank, &bus))
        return;
    b->preroll_xpt_valid_f = 1;
    b->preroll_xpt_bank = bank;
    b->preroll_xpt_bus = bus;
    ax_put_be16(b->preroll_xpt, xpt);
}

void ax_create_swer_1sted_xpt(AX_DATA *plan, AX_SRC_DATA *src)
{
    const DC_DATA *dc = src->p_dc;
    const _ZEK_INIT_DATA *init = ax_swer_init(src);
    AX_SWER_BEFORE_DATA *b = &plan->ax_swer_before_data;
    // The two halves are independent. The recorder goes to the preview side when monitoring is on,
    // and black goes to the used region only under control 0, since control 5 leaves crosspoints
    // alone.
    if (monitoring_on(src)) {
        const uint16_t xpt = ax_get_sw_xpt(init, &dc->bkg.rec, dc->bkg.rec.id);
        if (xpt != 0xFFFF) {
            b->frst_ed_pvw_xpt_valid_f = 1;
            ax_put_be16(b->frst_ed_pvw_xpt, xpt);
        }
    }
    if (control(src) == 0) {
        const uint16_t xpt = ax_get_sw_xpt(init, nullptr, LOGID_BLACK);
        if (xpt != 0xFFFF) {
            b->frst_ed_usd_xpt_valid_f = 1;
            b->frst_ed_usd_xpt_bank = used_region(src);
            ax_put_be16(b->frst_ed_usd_xpt, xpt);
        }
    }
}

void ax_create_swer_all_stop(AX_DATA *plan, AX_SRC_DATA *src)
{
    const DC_DATA *dc = src->p_dc;
    AX_SWER_BEFORE_DATA *b = &plan->ax_swer_before_data;
    const uint8_t rgn = used_region(src);
    // Bank bits are numbered like the regions: P/P is bit 0 and M/E1 to M/E3 are bits 1 to 3.
    uint8_t bank = static_cast<uint8_t>(1u << rgn);
    const uint8_t first = dc->sw_event[0].type;
    // Events may touch regions other than the used one, so all active regions are stopped as well.
    // Their mask has P/P in bit 3 and must be rearranged: used region 1 gives 0x2, and an active
    // mask of 0xA adds 0x1 for P/P and 0x4 for M/E2, together 0x7.
    if (first == DM_SWEVT_TYP_TRANS || first == DM_SWEVT_TYP_SS || (dc->event.map & 1)) {
        const uint32_t act = zek_setup_get_active_region(ax_swer_setup(src));
        if (act & 0x8)
            bank |= 0x1; // P/P
        bank |= static_cast<uint8_t>((act & 0x7) << 1); // M/E1-M/E3
    }
    b->all_stop_bank = bank;
    if (dc->bkg.eff_typ == DM_EFF_KEY)
        b->all_stop_stat[rgn] = dc->bkg.tran.lever;
    b->all_stop_valid = 1;
}

void ax_create_swer_before_from_xpt(AX_DATA *plan, AX_SRC_DATA *src)
{
    const DC_DATA *dc = src->p_dc;
    const _ZEK_INIT_DATA *init = ax_swer_init(src);
    AX_SWER_BEFORE_DATA *b = &plan->ax_swer_before_data;
    const bool xpt_dsbl = control(src) == 5;
    const DC_SRC *s = nullptr;
    uint16_t xpt;
    // Black is no source of the edit, so s stays null and no corrector is looked up for it.
    if (src->edit == AX_EDIT_R_PVW || dc_get_eff_typ(dc) == EFF_FADE_IN) {
        xpt = ax_get_sw_xpt(init, nullptr, LOGID_BLACK);
    } else {
        s = &dc->bkg.aroll;
        xpt = ax_get_sw_xpt(init, s, s->id);
    }
    const int k = s != nullptr ? get_ccr_num(dc, s) : 2;
    // A corrected source takes two crosspoints: the source feeds the corrector's input and the
    // corrector's output feeds the region. Under control 5 the region is left alone but the input
    // is still claimed.
    if (k < 2) {
        if (!xpt_dsbl) {
            b->from_src_bank = used_region(src);
            const uint16_t out = get_ccr_xpt(init, k);
            if (out != 0xFFFF) {
                b->from_src_valid_f = 1;
                ax_put_be16(b->from_src_xpt, out);
            }
        }
        claim_ccr_input(b, k, xpt);
        return;
    }
    if (xpt_dsbl)
        return;
    b->from_src_bank = used_region(src);
    if (xpt != 0xFFFF) {
        b->from_src_valid_f = 1;
        ax_put_be16(b->from_src_xpt, xpt);
    }
}

void ax_create_swer_to_xpt(AX_DATA *plan, AX_SRC_DATA *src)
{
    const DC_DATA *dc = src->p_dc;
    const _ZEK_INIT_DATA *init = ax_swer_init(src);
    AX_SWER_BEFORE_DATA *b = &plan->ax_swer_before_data;
    const bool xpt_dsbl = control(src) == 5;
    const uint8_t eff = dc_get_eff_typ(dc);
    const DC_SRC *s = nullptr;
    uint16_t xpt;
    if (eff == EFF_FADE_OUT) {
        xpt = ax_get_sw_xpt(init, nullptr, LOGID_BLACK);
    } else {
        // A fade-in goes from black to A, so A is the target here and black was set on the from
        // side. A fade-out is the reverse and ends on black. Other effects go to B.
        s = eff == EFF_FADE_IN ? &dc->bkg.aroll : &dc->bkg.broll;
        xpt = ax_get_sw_xpt(init, s, s->id);
    }
    const int k = s != nullptr ? get_ccr_num(dc, s) : 2;
    if (k < 2) {
        const uint16_t out = get_ccr_xpt(init, k);
        if (!xpt_dsbl && out != 0xFFFF) {
            b->to_src_valid_f = 1;
            b->to_src_bank = used_region(src);
            ax_put_be16(b->to_src_xpt, out);
        }
        claim_ccr_input(b, k, xpt);
        return;
    }
    if (!xpt_dsbl && xpt != 0xFFFF) {
        b->to_src_valid_f = 1;
        b->to_src_bank = used_region(src);
        ax_put_be16(b->to_src_xpt, xpt);
    }
}

void ax_create_swer_key_xpt(AX_DATA *plan, AX_SRC_DATA *src)
{
    const DC_DATA *dc = src->p_dc;
    const _ZEK_INIT_DATA *init = ax_swer_init(src);
    AX_SWER_BEFORE_DATA *b = &plan->ax_swer_before_data;
    const bool xpt_dsbl = control(src) == 5;
    const DC_SRC *s = &dc->bkg.broll;
    const uint16_t xpt = ax_get_sw_xpt(init, s, s->id);
    const uint8_t sel = dc->bkg.key.sel;
    // Key numbers 0 to 3 select a fill bus from the table. A larger number gives bus 0 instead of
    // reading past its end.
    const uint8_t bus = sel < 4 ? Ax_Key_Fill_Bus[sel] : 0;
    const int k = get_ccr_num(dc, s);
    // With a corrected key source the fill bus takes the corrector's output, while the source's
    // own crosspoint goes to the corrector's input below.
    const uint16_t fill = k < 2 ? get_ccr_xpt(init, k) : xpt;
    if (!xpt_dsbl && fill != 0xFFFF) {
        b->key_src_valid_f = 1;
        b->key_src_bank = used_region(src);
        b->key_src_bus = bus;
        ax_put_be16(b->key_src_xpt, fill);
    }
    if (k < 2)
        claim_ccr_input(b, k, xpt);
}

void ax_create_swer_tran_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    const DC_DATA *dc = src->p_dc;
    AX_SWER_BEFORE_DATA *b = &plan->ax_swer_before_data;
    const uint8_t type = dc->bkg.tran.type;
    // An unknown type would read past the table. It leaves tran_valid_f clear and skips the wipe
    // data as well.
    if (type >= sizeof(Ax_Eff_Type_Table)) {
        std::fprintf(stderr, "[ax_create_swer_tran_data] transition type %u out of range\n", type);
        return;
    }
    b->tran_valid_f = 1;
    b->tran_type = Ax_Eff_Type_Table[type];
    b->tran_mode = dc->bkg.tran.mode;
    ax_create_swer_wipe_data(plan, src);
}

void ax_create_swer_wipe_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    const DC_DATA *dc = src->p_dc;
    const uint8_t eff = dc_get_eff_typ(dc);
    // Pattern and direction are written for the three wipe kinds alone. For other effects the
    // fields keep what the plan held before.
    if (eff != EFF_WIPE && eff != EFF_WIPE_IN && eff != EFF_WIPE_OUT)
        return;
    AX_SWER_BEFORE_DATA *b = &plan->ax_swer_before_data;
    ax_put_be16(b->wipe_ptrn, dc->bkg.tran.ptrn);
    b->wipe_dirc = dc->bkg.tran.dir != 0 ? 4 : 2;
}

void ax_create_swer_key_ctrl(AX_DATA *plan, AX_SRC_DATA *src)
{
    const DC_DATA *dc = src->p_dc;
    AX_SWER_BEFORE_DATA *b = &plan->ax_swer_before_data;
    const uint8_t sel = dc->bkg.key.sel;
    b->key_ctrl_valid = 1;
    // The switcher counts keys from 1, so key 0 becomes 1 and key 3 becomes 4; 0 stands for no
    // valid key. The status is 1 when the key starts on screen and is to be taken out.
    b->key_ctrl_func = sel < 4 ? static_cast<uint8_t>(sel + 1) : 0;
    b->key_ctrl_stat = is_key_out(dc_get_eff_typ(dc)) ? 1 : 0;
}

// Chooses what the effect needs beyond its first source. A cut needs nothing, transitions need a
// target and a transition type, and MAN needs only the target. Keys need fill, transition and key
// control, and the two fades add a target because their background changes along with the key.
void ax_create_swer_before_to_src_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    const uint8_t eff = dc_get_eff_typ(src->p_dc);
    if (eff == EFF_CUT || eff == 0)
        return;
    if (is_transition(eff)) {
        ax_create_swer_to_xpt(plan, src);
        ax_create_swer_tran_data(plan, src);
        return;
    }
    if (eff == EFF_MAN) {
        ax_create_swer_to_xpt(plan, src);
        return;
    }
    if (eff > EFF_FADE_OUT)
        return;
    if (eff == EFF_FADE_IN || eff == EFF_FADE_OUT)
        ax_create_swer_to_xpt(plan, src);
    ax_create_swer_key_xpt(plan, src);
    ax_create_swer_tran_data(plan, src);
    ax_create_swer_key_ctrl(plan, src);
}

void ax_create_swer_ccr_xpt(AX_DATA *plan, AX_SRC_DATA *src)
{
    const DC_DATA *dc = src->p_dc;
    const _ZEK_INIT_DATA *init = ax_swer_init(src);
    AX_SWER_BEFORE_DATA *b = &plan->ax_swer_before_data;
    auto one = [&](const DC_SRC *s) {
        if (s->id >= LOGID_PGM_MAX)
            return;
        const int k = get_ccr_num(dc, s);
        if (k < 2)
            claim_ccr_input(b, k, ax_get_sw_xpt(init, s, s->id));
    };
    // Covers sources that appear in no from, to or key entry but may still run through a
    // corrector. It has to run after those entries are built, so that it takes only inputs they
    // left free.
    one(&dc->bkg.audio);
    for (const DC_SRC &c : dc->bkg.croll)
        one(&c);
}

void ax_create_swer_fm_xpt(AX_DATA *plan, AX_SRC_DATA *src)
{
    const uint32_t clip = fm_clip_get_rec_src_id();
    // Only the eight ids from LOGID_FM1 on have a frame-memory bus. With any other clip source
    // nothing is written.
    if (clip < LOGID_FM1 || clip > LOGID_FM1 + 7)
        return;
    const uint16_t xpt = ax_get_sw_xpt(ax_swer_init(src), nullptr, LOGID_PGM);
    if (xpt == 0xFFFF)
        return;
    AX_SWER_BEFORE_DATA *b = &plan->ax_swer_before_data;
    b->fm_src_valid_f = 1;
    // The offset from LOGID_FM1 starts at 0, so an even offset belongs to an odd-numbered memory:
    // FM1 has offset 0 and uses the odd bank, FM2 has offset 1 and uses the even one.
    b->fm_src_bank = ((clip - LOGID_FM1) & 1) ? AX_SWER_FM_BANK_EVEN : AX_SWER_FM_BANK_ODD;
    ax_put_be16(b->fm_src_xpt, xpt);
}

// Monitoring fills the cue-up and pre-roll crosspoints, and full control fills the region itself.
// A review stops after the all-stop data, and so does an R_PVW with monitoring on. Without
// monitoring an R_PVW still gets its black from-crosspoint. These early returns do not lose the
// first-edit step, which applies to AX_EDIT_REC alone.
void ax_create_swer_before_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    const uint8_t kind = src->edit;
    const bool mon = monitoring_on(src);
    if (mon) {
        if (kind != AX_EDIT_SW_PVW)
            ax_create_swer_cueup_xpt(plan, src);
        if (kind == AX_EDIT_REC || kind == AX_EDIT_PVW || kind == AX_EDIT_R_PVW || kind == AX_EDIT_SW_PVW ||
            kind == AX_EDIT_RVW)
            ax_create_swer_preroll_xpt(plan, src);
    }
    if (ax_swer_ctl_full(control(src))) {
        ax_create_swer_all_stop(plan, src);
        if (kind == AX_EDIT_RVW || (kind == AX_EDIT_R_PVW && mon))
            return;
        ax_create_swer_before_from_xpt(plan, src);
        if (kind == AX_EDIT_R_PVW)
            return;
        ax_create_swer_before_to_src_data(plan, src);
        ax_create_swer_ccr_xpt(plan, src);
    }
    if (src->edit_mode == AX_EMD_1STEDIT && kind == AX_EDIT_REC)
        ax_create_swer_1sted_xpt(plan, src);
}

// The frame-memory form sets no pre-roll crosspoint and does not look at the kind of edit.
// All-stop, sources and correctors are built in the same order as in the ordinary plan, so
// corrector priority stays the same.
void ax_create_swer_before_fm_rec_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (monitoring_on(src))
        ax_create_swer_cueup_xpt(plan, src);
    if (!ax_swer_ctl_full(control(src)))
        return;
    ax_create_swer_fm_xpt(plan, src);
    ax_create_swer_all_stop(plan, src);
    ax_create_swer_before_from_xpt(plan, src);
    ax_create_swer_before_to_src_data(plan, src);
    ax_create_swer_ccr_xpt(plan, src);
}

// ------------------------------------------------------------ track data

void ax_create_swer_tran_start(AX_DATA *plan, AX_SRC_DATA *src, int32_t time, uint8_t second_field)
{
    AX_SWER_TRACK_DATA *t = &plan->ax_swer_track_data;
    t->auto_tran_valid_f = 1;
    t->auto_tran_bank = used_region(src);
    // The rate is sent as half the stored value in binary-coded decimal: 60 becomes 30 and goes
    // out as 0x0030. The reference time stays in the finer unit, where a second-field point adds
    // 1.
    ax_put_be16(t->auto_tran_rate, ax_create_convert_bcd(static_cast<uint32_t>(src->p_dc->bkg.tran.rate / 2)));
    ax_put_be32(t->auto_tran_ref_time, static_cast<uint32_t>(tran_ref_time(time, src, second_field)));
}

void ax_create_swer_tran_start_2nd(AX_DATA *plan, AX_SRC_DATA *src, int32_t time, uint8_t second_field)
{
    AX_SWER_TRACK_DATA *t = &plan->ax_swer_track_data;
    t->auto_tran_2nd_valid_f = 1;
    t->auto_tran_2nd_bank = used_region(src);
    ax_put_be16(t->auto_tran_2nd_rate, ax_create_convert_bcd(static_cast<uint32_t>(src->p_dc->bkg.tran.rate / 2)));
    ax_put_be32(t->auto_tran_2nd_ref_time, static_cast<uint32_t>(tran_ref_time(time, src, second_field)));
}

// Each effect has a first and a second slot for automatic transitions. Mixes, wipes, fades in and
// keys in use the first. Keys in also use the second if ax_get_trans_start_2nd_ref_time finds room
// for the way out. Keys out use the second slot alone, with the ordinary start time.
void ax_create_swer_track_tran_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    const DC_DATA *dc = src->p_dc;
    const uint8_t eff = dc_get_eff_typ(dc);
    const int32_t start = src->trans_start;
    if (is_transition(eff)) {
        ax_create_swer_tran_start(plan, src, start, dc->bkg.aroll.time.out_type);
    } else if (eff == EFF_FADE_IN) {
        ax_create_swer_tran_start(plan, src, start, dc->bkg.broll.time.in_type);
    } else if (eff >= EFF_CUT_IN && eff <= EFF_WIPE_IN) {
        ax_create_swer_tran_start(plan, src, start, dc->bkg.broll.time.in_type);
        const int32_t second = ax_get_trans_start_2nd_ref_time(dc);
        if (second > 0)
            ax_create_swer_tran_start_2nd(plan, src, second, dc->bkg.broll.time.out_type);
    } else if (is_key_out(eff)) {
        ax_create_swer_tran_start_2nd(plan, src, start, dc->bkg.broll.time.out_type);
    }
}

void ax_create_swer_track_from_xpt(AX_DATA *plan, AX_SRC_DATA *src)
{
    const DC_DATA *dc = src->p_dc;
    const uint16_t xpt =
        ax_get_sw_xpt(ax_swer_init(src), nullptr, src->edit == AX_EDIT_R_PVW ? LOGID_BLACK : LOGID_PGM);
    if (xpt == 0xFFFF)
        return;
    uint8_t bank = 0, bus = 0;
    if (!ax_set_used_pvs_bus(ax_swer_setup(src), &bank, &bus))
        return;
    int32_t time;
    const DC_SPLIT &sp = dc->bkg.split;
    // When the in point is split and the base is 1, the switch waits for the length of the split.
    // Without a split it happens at 0, or at 1 for a recorder in point on the second field.
    if (sp.info[0].type != 0 && sp.base == 1)
        time = sp.info[0].dur;
    else
        time = dc->bkg.rec.time.in_type == ZEK_INIT_TCFLD_2ND ? 1 : 0;
    time = ax_offset_ref_time(time, src);
    AX_SWER_TRACK_DATA *t = &plan->ax_swer_track_data;
    t->from_src_valid_f = 1;
    t->from_src_bank = bank;
    t->from_src_bus = bus;
    ax_put_be16(t->from_src_xpt, xpt);
    ax_put_be32(t->from_src_ref_time, static_cast<uint32_t>(time));
}

void ax_create_swer_postroll_xpt(AX_DATA *plan, AX_SRC_DATA *src)
{
    const DC_DATA *dc = src->p_dc;
    const _ZEK_INIT_DATA *init = ax_swer_init(src);
    const uint16_t xpt = (src->edit == AX_EDIT_P_PVW || src->edit == AX_EDIT_SW_PVW)
                             ? ax_get_sw_xpt(init, nullptr, LOGID_BLACK)
                             : ax_get_sw_xpt(init, &dc->bkg.rec, dc->bkg.rec.id);
    if (xpt == 0xFFFF)
        return;
    const DC_SPLIT &sp = dc->bkg.split;
    int32_t time = src->rec_dur;
    // An out-side split moves the switch back to the recorder later by its length, but not for an
    // open end, which has no real out point to split.
    if (!(dc->edt_sts & DC_STS_OPEN_END) && sp.info[1].type != 0 && sp.base == 1)
        time += sp.info[1].dur;
    // The second-field step is added only if the split did not move the time, so the two
    // corrections do not add up. A duration of 300 gives 301 on a second-field out point, and a
    // split of 40 gives 340.
    if (time == src->rec_dur && dc->bkg.rec.time.out_type == ZEK_INIT_TCFLD_2ND)
        time += 1;
    time = ax_offset_ref_time(time, src);
    AX_SWER_TRACK_DATA *t = &plan->ax_swer_track_data;
    t->postroll_valid_f = 1;
    ax_put_be16(t->postroll_xpt, xpt);
    ax_put_be32(t->postroll_ref_time, static_cast<uint32_t>(time));
}

void ax_create_swer_track_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    const uint8_t kind = src->edit;
    if (ax_swer_ctl_full(control(src)) && kind != AX_EDIT_R_PVW)
        ax_create_swer_track_tran_data(plan, src);
    // While recording, the monitor is switched over only for pre-read edits.
    if (kind == AX_EDIT_REC && !(src->p_dc->edt_sts & DC_STS_PREREAD))
        return;
    // This comparison relies on the order of the AX_EMD values: modes numbered above AX_EMD_INS_V
    // are left out of monitor switching.
    if (!monitoring_on(src) || src->edit_mode > AX_EMD_INS_V)
        return;
    ax_create_swer_track_from_xpt(plan, src);
    // Only inserts that include video return to the recorder's picture after the out point.
    if (src->edit_mode == AX_EMD_INS_VA || src->edit_mode == AX_EMD_INS_V)
        ax_create_swer_postroll_xpt(plan, src);
}

// A file record skips the tests on edit kind, pre-read and edit mode made by the ordinary track
// builder, and sets no post-roll crosspoint.
void ax_create_swer_track_file_rec_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (ax_swer_ctl_full(control(src)))
        ax_create_swer_track_tran_data(plan, src);
    if (monitoring_on(src))
        ax_create_swer_track_from_xpt(plan, src);
}

// ------------------------------------------------------------ builders

void ax_create_swer_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    // All three builders start with this gate. The functions they call use src and its edit
    // without checking them again, so those should not be called before the gate has passed.
    if (plan == nullptr || !swer_gate(src))
        return;
    ax_create_swer_before_data(plan, src);
    if (src->edit != AX_EDIT_RVW)
        ax_create_swer_track_data(plan, src);
}

void ax_create_swer_fm_rec_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (plan == nullptr || !swer_gate(src))
        return;
    // Lookups must use the edit being recorded, which may differ from the current one. The setting
    // is global and is undone at the end, so a return added in between would leave later ordinary
    // plans reading temporary crosspoints from the wrong edit.
    ax_swer_set_edit_dm(ax_swer_file_rec_dm());
    ax_create_swer_before_fm_rec_data(plan, src);
    if (src->edit != AX_EDIT_RVW)
        ax_create_swer_track_file_rec_data(plan, src);
    ax_swer_set_edit_dm(nullptr);
}

void ax_create_swer_vdcp_rec_data(AX_DATA *plan, AX_SRC_DATA *src)
{
    if (plan == nullptr || !swer_gate(src))
        return;
    ax_swer_set_edit_dm(ax_swer_file_rec_dm());
    // The ordinary before data is combined with the file-record track data here, so pre-roll and
    // first-edit crosspoints are possible, unlike in the frame-memory form.
    ax_create_swer_before_data(plan, src);
    if (src->edit != AX_EDIT_RVW)
        ax_create_swer_track_file_rec_data(plan, src);
    ax_swer_set_edit_dm(nullptr);
}

// ------------------------------------------------------------ checks

int ax_chk_swer_ev()
{
    // This check and the two below read the current settings, not those of a source record, so
    // they can be asked before a plan exists. Here control 0, 3, 4 or 5, an enabled editor and at
    // least one active region are all needed.
    const _ZEK_SETUP_DATA *setup = zek_setup_get_cur_setup_data();
    return ax_swer_ctl_evt(zek_setup_get_swer_control(setup)) && zekKtrGetEditorEnable() != 0 &&
                   zek_setup_get_active_region(setup) != 0
               ? 1
               : 0;
}

int ax_chk_swer_vp()
{
    const _ZEK_SETUP_DATA *setup = zek_setup_get_cur_setup_data();
    // The same control and editor conditions as for events, but the video process setting takes
    // the place of the active region.
    return ax_swer_ctl_evt(zek_setup_get_swer_control(setup)) && zekKtrGetEditorEnable() != 0 &&
                   zek_setup_get_avideo_process_data(setup) != 0
               ? 1
               : 0;
}

int ax_chk_swer_ccr()
{
    const _ZEK_SETUP_DATA *setup = zek_setup_get_cur_setup_data();
    // No further setting is asked for the corrector. Whether the edit uses one is not tested here.
    return ax_swer_ctl_evt(zek_setup_get_swer_control(setup)) && zekKtrGetEditorEnable() != 0 ? 1 : 0;
}
