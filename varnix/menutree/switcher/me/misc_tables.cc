// The bank's "Misc" branch: its transition (type, rates, next transition),
// the video process of its background and utility buses, key priority and
// the clip transition.
#include "varnix/menutree/switcher/me/me_tables.h"
#include "varnix/menutree/switcher/me/misc_leaves.h"
#include "varnix/menutree/switcher/me/trans_leaves.h"
#include "varnix/menutree/switcher/me/wipe_tables.h"
#include "varnix/menutree/tree_rows.h"

namespace {

constexpr uint32_t arg1(uint32_t n) { return commondata(CD_NUMARG1, n); }
constexpr uint32_t arg2(uint32_t n) { return commondata(CD_NUMARG2, n); }


constexpr CmdString_t rate(uint16_t cmd2)
{
    return ktr_row_leaf("Transition Rate", 0, 0x18, cmd2, ktr_enc_transitionrate, ktr_dec_transitionrate, 0);
}

// A transition type row of the common and local transitions; type is the
// code it writes and asks for.
constexpr CmdString_t type_row(const char *name, uint32_t type, const CmdString_t *child)
{
    return ktr_row(name, arg2(type), 0x11, 0x00, child, ktr_enc_transition_phase2, ktr_dec_transition_phase2, -1,
        KTR_NOINIT, KTR_NODESCEND);
}

constexpr CmdString_t clip_tc(const char *name, uint16_t cmd2)
{
    return ktr_row_leaf(name, 0, 0x1A, cmd2, ktr_enc_short_std_digital, ktr_dec_short_std);
}

constexpr CmdString_t clip_set(const char *name, uint16_t cmd2)
{
    return ktr_row_leaf(name, 0, 0x1A, cmd2, ktr_enc_clip_trans_set_tc, nullptr);
}

constexpr CmdString_t clip_direction(const char *name, uint32_t row)
{
    return ktr_row_leaf(name, arg1(row), 0x1A, 0x01, ktr_enc_clip_trans_direction, ktr_dec_clip_trans_direction);
}

} // namespace

static const CmdString_t MiscRate_tbl[] = {rate(0x00), KTR_ROW_END};
static const CmdString_t MiscSuperMix_tbl[] = {
    rate(0x00),
    wipe_abs("A Gain", 0x27, 0x01, 3),
    wipe_abs("B Gain", 0x27, 0x02, 3),
    KTR_ROW_END,
};
static const CmdString_t MiscPresetColorMix_tbl[] = {
    rate(0x00),
    wipe_abs("Luminance", 0x27, 0x03, 76),
    wipe_abs("Saturation", 0x27, 0x04, 76),
    wipe_abs("Hue", 0x27, 0x05, 81),
    KTR_ROW_END,
};
static const CmdString_t MiscFtb_tbl[] = {rate(0x06), KTR_ROW_END};

static const CmdString_t ME1V07H01C11_tbl[] = {
    type_row("Mix", 2, MiscRate_tbl),
    type_row("Nam", 8, MiscRate_tbl),
    type_row("Super Mix", 16, MiscSuperMix_tbl),
    type_row("Preset Color Mix", 18, MiscPresetColorMix_tbl),
    type_row("Wipe", 4, MiscRate_tbl),
    type_row("VQE Wipe", 32, MiscRate_tbl),
    ktr_row_node("FTB", 0, MiscFtb_tbl),
    KTR_ROW_END,
};

static const CmdString_t ME1V07H01_tbl[] = {
    ktr_row("Transition Type", arg1(0), 0x11, 0x00, ME1V07H01C11_tbl, ktr_enc_transition, ktr_dec_byte_std, -1,
        KTR_NOINIT, KTR_NODESCEND),
    ktr_row_node("FTB", 0, MiscFtb_tbl),
    ktr_row_leaf("Next Transition", 0, 0x10, 0x00, ktr_enc_nexttransition, ktr_dec_nexttransition),
    ktr_row_byte("Preset Color Mix Fill", 0, 0x1E, 0x0B),
    ktr_row_byte("Clip Transition Type", 0, 0x1A, 0x00),
    KTR_ROW_END,
};

// The buses of the bank whose video is processed (num_arg2: the bus); each
// opens the same video-process items as a key's fill bus.
static const CmdString_t ME1V07H02_tbl[] = {
    ktr_row_node("Bkgd-A", arg2(0), ME1V01H07_tbl),
    ktr_row_node("Bkgd-B", arg2(1), ME1V01H07_tbl),
    ktr_row_node("Utility1", arg2(15), ME1V01H07_tbl),
    ktr_row_node("Utility2", arg2(2), ME1V01H07_tbl),
    ktr_row_node("Utility3", arg2(6), ME1V01H07_tbl),
    KTR_ROW_END,
};

static const CmdString_t ME1V07H0601_tbl[] = {
    clip_direction("Normal", 2),
    clip_direction("Reverse", 4),
    clip_direction("Normal/Reverse", 1),
    KTR_ROW_END,
};
static const CmdString_t ME1V07H06_tbl[] = {
    ktr_row_node("Clip Direction", 0, ME1V07H0601_tbl),
    clip_set("Set Start TC", 0x13),
    clip_set("Set BKGD Start TC", 0x11),
    clip_set("Set BKGD Stop TC", 0x12),
    clip_tc("Current", 0x90),
    clip_tc("Start TC", 0x93),
    clip_tc("Stop TC", 0x94),
    clip_tc("BKGD Start TC", 0x91),
    clip_tc("BKGD Stop TC", 0x92),
    KTR_ROW_END,
};

const CmdString_t ME1V07_tbl[] = {
    ktr_row_node("Transition", 0, ME1V07H01_tbl),
    ktr_row_node("Video Process", 0, ME1V07H02_tbl),
    ktr_row_leaf("Key Priority", arg1(0), 0x1E, 0x03, ktr_enc_keypriority, ktr_dec_byte_std),
    ktr_row_leaf("Next Key Priority", arg1(1), 0x1E, 0x03, ktr_enc_keypriority, ktr_dec_byte_std),
    ktr_row_node("Clip Transition", 0, ME1V07H06_tbl),
    KTR_ROW_END,
};
