// The DM of a file record: a file takes video and every audio channel, no
// split and no field-accurate points, and a clip is never shorter than two
// frames.
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/frec_console/frec_console.h"

namespace {

constexpr uint32_t kFileEditMode = 0x0007FFFC; // VIDEO and AUDIO1-AUDIO16
constexpr int32_t kOneFrame = 2;               // fields
constexpr uint8_t kKeyFadeIn = 5, kKeyFadeOut = 11;

int file_rec_remake(DM_DATA *dm)
{
    bool changed = false;
    uint32_t *mode = dm_get_editmode(dm);
    if (mode[0] != 0 && mode[0] != kFileEditMode) {
        mode[0] = kFileEditMode;
        changed = true;
    }
    for (int n = 0; n < 2; ++n)
        if (dm_get_split_data_stat(dm, n) != 0) {
            dm_init_split_data(dm, n);
            changed = true;
        }
    for (uint32_t id = 0; id < LOGID_MAX; ++id) {
        if (dm_get_inpoint_fld(dm, id) != 0) {
            dm_set_inpoint_fld(dm, id, 0);
            changed = true;
        }
        if (dm_get_outpoint_fld(dm, id) != 0) {
            dm_set_outpoint_fld(dm, id, 0);
            changed = true;
        }
    }
    if (pvw_dmdata_remake(dm, 2))
        changed = true;
    return changed ? 1 : 0;
}

// The checked IN point of a source as its set IN point.
void set_checked_in(DM_DATA *dm, uint32_t id, const DC_TIME &t)
{
    if ((t.set_map & DC_MASK_IN) == 0)
        return;
    TCPOS in;
    TcSetPosData(&in, t.in, t.tctype);
    dm_set_inpoint(dm, id, &in);
    dm_set_inpoint_stat(dm, id, DM_TCSTAT_SET);
}

// IN and the checked duration one frame longer; the OUT point follows.
void extend(DM_DATA *dm, uint32_t id, const DC_TIME &t)
{
    set_checked_in(dm, id, t);
    if ((t.set_map & DC_MASK_DUR) == 0)
        return;
    TCDUR dur;
    TcSetDurData(&dur, t.dur + kOneFrame, t.tctype);
    dm_set_duration(dm, id, &dur);
    dm_set_dur_stat(dm, id, DM_TCSTAT_SET);
    dm_set_outpoint_stat(dm, id, DM_TCSTAT_INVALID);
}

// A key's foreground (other than the fades) keeps its own length: only its
// IN point is fixed, and a set OUT gives way to the duration.
void fix_foreground(DM_DATA *dm, uint32_t id, const DC_TIME &t)
{
    set_checked_in(dm, id, t);
    if (dm_get_outpoint_stat(dm, id) != DM_TCSTAT_INVALID && dm_get_dur_stat(dm, id) != DM_TCSTAT_INVALID) {
        dm_set_outpoint_stat(dm, id, DM_TCSTAT_INVALID);
        dm_set_dur_stat(dm, id, DM_TCSTAT_SET);
    }
}

} // namespace

int fm_clip_dmdata_remake(DM_DATA *dm, const DC_DATA *) { return file_rec_remake(dm); }
int vdcp_ddr_dmdata_remake(DM_DATA *dm, const DC_DATA *) { return file_rec_remake(dm); }

int fm_clip_dmdata_adddur(DM_DATA *dm, const DC_DATA *dc)
{
    const DC_BKG &b = dc->bkg;
    if ((b.rec.time.set_map & DC_MASK_DUR) == 0 || b.rec.time.dur != kOneFrame)
        return 0;
    const uint32_t rec = dm_get_rec(dm);
    extend(dm, rec, b.rec.time);
    auto source = [&](const DC_SRC &s, bool whole) {
        if (s.id == rec || s.id == b.rec.id || s.id >= LOGID_MAX)
            return;
        if (whole)
            extend(dm, s.id, s.time);
        else
            fix_foreground(dm, s.id, s.time);
    };
    const uint8_t eff = dm_get_efftype(dm);
    if (eff == DM_EFF_CUT || eff == DM_EFF_MAN) {
        source(b.aroll, true);
        source(b.broll, true);
    } else if (eff >= DM_EFF_MIX && eff <= DM_EFF_NAM) {
        source(b.broll, true);
    } else if (eff == DM_EFF_KEY) {
        source(b.aroll, true);
        const uint8_t key = dm_get_keytype(dm);
        source(b.broll, key == kKeyFadeIn || key == kKeyFadeOut);
    }
    source(b.audio, true);
    for (uint32_t i = 0; i < LOGID_MAX; ++i)
        if (b.croll[i].id == i)
            source(b.croll[i], true);
    return 1;
}
