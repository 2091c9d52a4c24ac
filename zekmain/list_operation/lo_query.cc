// Queries and checks of the internal EDL: edit numbers, positions and
// counts, recorder time ranges, the checks of a DM against its stored edit,
// reel-range tests, and the conversions the other list operations use (edit
// mode selector, repeated temporary crosspoints, master recorder reel).
#include "zekmain/list_operation/lo.h"
#include "zekmain/list_operation/lo_int_local.h"

#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/lm/lm.h"
#include "zekmain/lm/lm_jobs.h"

namespace {

// Answers questions about the internal EDL by translating between edit numbers and zero-based list
// positions and passing the rest to the list engine. Most queries enter through lo_filled_edl,
// which yields a list only when its header is plausible and it holds at least one edit, and they
// turn a missing result into LO_NO_EDIT, -1 or 0. Ranges are compared by position, because numbers
// need not ascend along the list. The DM checks work on file-wide scratch copies that each check
// overwrites.
DM_DATA Chk_Dm;  // the copy of the DM the two checks run on
DC_DATA Chk_Dc;  // their decision check, kept apart from the current DC
SCRL_DATA Tc_Row; // the first scroll row read for the list's TC type

// The list handle is viewed as its header, which gives the capacity and current length.
const lm_list_info *info(lm_edit_data *l) { return reinterpret_cast<const lm_list_info *>(l); }

// The engine's 0 stands for no edit here and is replaced by the layer's own LO_NO_EDIT.
uint16_t num_or_none(uint16_t n) { return n == 0 ? LO_NO_EDIT : n; }

// Copies, checks and runs the correction check; -100 when the decision check
// does not complete, -101 without a list, else lm_checkCorrectEdit's code.
// correct_check's own answers besides the list engine's: the decision check
// did not allow storing the edit, or there is no list.
constexpr int kNotStorable = -100;
// Both private codes are told apart from the engine's in the callers' switches. kNoList has no
// case of its own there and ends in the default answer, -6 or -5.
constexpr int kNoList = -101;

int correct_check(DM_DATA *dm, uint8_t option)
{
    // Working on a copy keeps the decision check from altering the caller's DM.
    std::memcpy(&Chk_Dm, dm, sizeof(DM_DATA));
    std::memset(&Chk_Dc, 0, sizeof(Chk_Dc));
    decision_check_force(&Chk_Dm, &Chk_Dc, option);
    // The engine's comparison needs a complete decision, so an edit that may not be stored is
    // turned away before the list is even fetched.
    if (!(Chk_Dc.edt_sts & DC_STS_STORE))
        return kNotStorable;
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr)
        return kNoList;
    return lm_checkCorrectEdit(l, &Chk_Dc);
}

// Drops temporary crosspoints that merely repeat the crosspoint the init data gives for the same
// source. The switcher and mixer values are judged separately, so one can be reset to 0xFFFF while
// the other stays.
void clr_src_tmpxpt(DC_SRC *src, const _ZEK_INIT_DATA *init)
{
    if (src->id == LOGID_PGM_MAX)
        return;
    const int32_t id = src->id;
    if (src->tmpxpt.swer == zek_init_get_swtchr_xpt(init, id))
        src->tmpxpt.swer = 0xFFFF;
    if (src->tmpxpt.mixer == zek_init_get_mixer_xpt(init, id))
        src->tmpxpt.mixer = 0xFFFF;
}

} // namespace

// The gate for most queries: null unless EDLsize lies within LM_CELLS_MIN and LM_CELLS_MAX and
// listLen is above zero but below EDLsize. Callers may therefore use position 0 and listLen - 1
// without testing for an empty list.
lm_edit_data *lo_filled_edl()
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr)
        return nullptr;
    const lm_list_info *h = info(l);
    if (h->EDLsize < LM_CELLS_MIN || h->EDLsize > LM_CELLS_MAX || h->listLen >= h->EDLsize || h->listLen == 0)
        return nullptr;
    return l;
}

// ---- numbers, positions and counts ------------------------------------------------

uint16_t lo_GetEditNumberMax()
{
    lm_edit_data *l = lo_filled_edl();
    return l == nullptr ? LO_NO_EDIT : num_or_none(lm_getMaxEditNum(l));
}

// Picks a first number for copies that does not collide with existing ones. With a highest number
// of 50, a wish of 30 or 50 becomes 51, while 60 is kept; with no edits the wish is kept as well.
uint16_t lo_GetCopyFirstNumber(uint16_t first_new)
{
    const uint16_t max = lo_GetEditNumberMax();
    return max == LO_NO_EDIT || first_new > max ? first_new : static_cast<uint16_t>(max + 1);
}

uint16_t lo_GetEditNumberMin()
{
    lm_edit_data *l = lo_filled_edl();
    return l == nullptr ? LO_NO_EDIT : num_or_none(lm_getMinEditNum(l));
}

uint16_t lo_GetEditNumMaxRange(uint16_t first, uint16_t last)
{
    lm_edit_data *l = lo_filled_edl();
    return l == nullptr ? LO_NO_EDIT : num_or_none(lm_getMaxEditNumPart(l, first, last));
}

uint16_t lo_GetEditNumberTop()
{
    lm_edit_data *l = lo_filled_edl();
    return l == nullptr ? LO_NO_EDIT : num_or_none(lm_getEditNum(l, 0));
}

uint16_t lo_GetEditNumberEnd()
{
    lm_edit_data *l = lo_filled_edl();
    if (l == nullptr)
        return LO_NO_EDIT;
    // The last edit by position, which is not necessarily the one with the highest number.
    return num_or_none(lm_getEditNum(l, static_cast<int32_t>(info(l)->listLen) - 1));
}

int32_t lo_GetEditNumberNew()
{
    lm_edit_data *l = lo_filled_edl();
    if (l == nullptr)
        return 1;
    // No upper limit: 10000 when 9999 is taken.
    return static_cast<int32_t>(lm_getMaxEditNum(l)) + 1;
}

// Proposes a number for an edit to be placed before n: one above the highest number among the
// edits ahead of it. In a list ordered 10, 40, 20, asking for 20 looks at 10 and 40 and gives 41.
// Ahead of the first edit the answer is 1.
uint16_t lo_GetEditNumNewRange(uint16_t n)
{
    const int32_t pos = lo_CvtNumPos(n);
    if (pos < 0)
        return LO_NO_EDIT;
    if (pos == 0)
        return 1;
    lm_edit_data *l = lo_intGetEdl();
    const uint16_t before = lm_getEditNum(l, pos - 1);
    const uint32_t max = lm_getMaxEditNumPart(l, lo_GetEditNumberTop(), before);
    // The comparison is made in 32 bits, before narrowing, so a number past LM_EDITNO_MAX is
    // refused.
    if (max == 0 || max + 1 > LM_EDITNO_MAX)
        return LO_NO_EDIT;
    return static_cast<uint16_t>(max + 1);
}

// Resolves a typed number: 0 means the top edit, anything above the highest number means the last
// edit in the list, and other values must exist. With the list 10, 30, 20, typing 35 gives 20, 30
// gives 30 and 25 gives LO_NO_EDIT.
uint16_t lo_GetEditNumberScr(const _SCRPAD_DATA *pad)
{
    if (pad == nullptr || lo_filled_edl() == nullptr)
        return LO_NO_EDIT;
    const int32_t v = scrpad_get_num(pad);
    if (v < 0)
        return LO_NO_EDIT;
    if (v == 0)
        return lo_GetEditNumberTop();
    if (v > static_cast<int32_t>(lo_GetEditNumberMax()))
        return lo_GetEditNumberEnd();
    if (v <= LM_EDITNO_MAX && lo_chk_edt_num_ext(static_cast<uint16_t>(v)))
        return static_cast<uint16_t>(v);
    return LO_NO_EDIT;
}

uint16_t lo_GetEditNumTcRev(const char *reel, const TCPOS *pos)
{
    lm_edit_data *l = lo_filled_edl();
    if (l == nullptr || reel == nullptr || pos == nullptr)
        return LO_NO_EDIT;
    // The engine is placed at the bottom edit before the reverse search, and its position is not
    // restored afterwards.
    lm_gotoBottomEdit(l);
    const int32_t r = lm_getEditNoByTCRev(l, reel, pos);
    return r > 0 && r <= LM_EDITNO_MAX ? static_cast<uint16_t>(r) : LO_NO_EDIT;
}

// Valid means both edits exist and b does not come before a in the list. In the order 10, 30, 20
// the range 30 to 20 passes and 20 to 30 fails.
int lo_ChkEditNumberRange(uint16_t a, uint16_t b)
{
    const int32_t pa = lo_CvtNumPos(a);
    const int32_t pb = lo_CvtNumPos(b);
    return pa >= 0 && pb >= 0 && pb >= pa ? 1 : 0;
}

int lo_ChkEditExist() { return lo_filled_edl() != nullptr ? 1 : 0; }

// Counts both ends, so a equal to b gives 1. The edits must be in list order: if b stands directly
// before a the result is 0, and further ahead it is negative.
int32_t lo_GetEditCountRange(uint16_t a, uint16_t b)
{
    const int32_t pa = lo_CvtNumPos(a);
    const int32_t pb = lo_CvtNumPos(b);
    if (pa < 0 || pb < 0)
        return 0;
    return pb - pa + 1;
}

int32_t lo_GetNoRecMarkCount(uint16_t a, uint16_t b)
{
    lm_edit_data *l = lo_filled_edl();
    return l == nullptr ? 0 : lm_countRmark(l, a, b, 0);
}

// Gives the zero-based position of a number. Callers rely on a negative answer for both a missing
// list and an unknown number.
int32_t lo_CvtNumPos(uint16_t num)
{
    lm_edit_data *l = lo_filled_edl();
    return l == nullptr ? -1 : lm_searchEditNum(l, num);
}

uint16_t lo_CvtPosNum(int32_t pos)
{
    lm_edit_data *l = lo_filled_edl();
    return l == nullptr ? LO_NO_EDIT : num_or_none(lm_getEditNum(l, pos));
}

int32_t lo_get_edt_cnt()
{
    lm_edit_data *l = lo_filled_edl();
    return l == nullptr ? 0 : static_cast<int32_t>(info(l)->listLen);
}

int lo_chk_edt_num_ext(uint16_t num) { return lo_CvtNumPos(num) >= 0 ? 1 : 0; }

// Takes the type from the recorder time of the first row. The answer is 5 when the list is null or
// empty or the row cannot be read.
int lo_getTCType(lm_edit_data *list)
{
    if (list == nullptr || info(list)->listLen == 0)
        return 5;
    std::memset(&Tc_Row, 0, sizeof(Tc_Row));
    if (lm_getScrollEDLbyPos(list, &Tc_Row, 0, 1, 1) <= 0)
        return 5;
    return Tc_Row.rec.time.type;
}

// Trims the range c to d so that it does not partly overlap a to b; 0 means nothing usable is
// left. With a to b at positions 3 to 5, 1 to 4 becomes 1 to 2, 4 to 8 becomes 6 to 8, and 4 to 5
// gives 0.
int lo_CvtRippleRange(uint16_t a, uint16_t b, uint16_t *c, uint16_t *d)
{
    if (c == nullptr || d == nullptr)
        return 0;
    const int32_t pa = lo_CvtNumPos(a);
    const int32_t pb = lo_CvtNumPos(b);
    const int32_t pc = lo_CvtNumPos(*c);
    const int32_t pd = lo_CvtNumPos(*d);
    if (pa < 0 || pb < 0 || pc < 0 || pd < 0)
        return 0;
    if (pc < pa) {
        // A range that ends before a, or that encloses a to b completely, is accepted unchanged.
        if (pd < pa || pd > pb)
            return 1;
        if (pa == 0)
            return 0;
        *d = lo_CvtPosNum(pa - 1);
        return 1;
    }
    if (pd <= pb)
        return 0;
    if (pc > pb)
        return 1;
    if (pb + 1 >= lo_get_edt_cnt())
        return 0;
    *c = lo_CvtPosNum(pb + 1);
    return 1;
}

// ---- recorder time ranges ------------------------------------------------------------

namespace {
using WholeFn = int (*)(lm_edit_data *, const char *, TCPOS *);
using PartFn = int (*)(lm_edit_data *, const char *, uint16_t, uint16_t, TCPOS *);

// A recorder time of the master recorder reel over the whole list (whole)
// or over a range of edits (part); 1 when found, else 0.
int rec_tc(WholeFn whole, PartFn part, uint16_t first, uint16_t last, TCPOS *out)
{
    lm_edit_data *l = lo_filled_edl();
    if (l == nullptr || out == nullptr)
        return 0;
    char reel[8];
    lo_get_mst_rec_reel(reel);
    // A non-null part function decides for the range form; the two wrappers below each supply
    // exactly one of the functions.
    const int r = part != nullptr ? part(l, reel, first, last, out) : whole(l, reel, out);
    return r == 0 ? 1 : 0;
}

int rec_whole(WholeFn fn, TCPOS *out) { return rec_tc(fn, nullptr, 0, 0, out); }
int rec_part(PartFn fn, uint16_t first, uint16_t last, TCPOS *out) { return rec_tc(nullptr, fn, first, last, out); }
} // namespace

int lo_GetTCRecMax(TCPOS *out) { return rec_whole(lm_getRecorderMaxTC, out); }
int lo_GetTCRecMin(TCPOS *out) { return rec_whole(lm_getRecorderMinTC, out); }
int lo_GetTCRecMaxRange(uint16_t first, uint16_t last, TCPOS *out)
{
    return rec_part(lm_getRecorderMaxTCPart, first, last, out);
}
int lo_GetTCRecMinRange(uint16_t first, uint16_t last, TCPOS *out)
{
    return rec_part(lm_getRecorderMinTCPart, first, last, out);
}
int lo_GetTCRecSplitMaxRng(uint16_t first, uint16_t last, TCPOS *out)
{
    return rec_part(lm_getRecorderMaxSplitTCPart, first, last, out);
}
int lo_GetTCRecSplitMinRng(uint16_t first, uint16_t last, TCPOS *out)
{
    return rec_part(lm_getRecorderMinSplitTCPart, first, last, out);
}
int lo_GetTCRecVideoMaxRng(uint16_t first, uint16_t last, TCPOS *out)
{
    return rec_part(lm_getRecorderMaxVideoTCPart, first, last, out);
}
int lo_GetTCRecVideoMinRng(uint16_t first, uint16_t last, TCPOS *out)
{
    return rec_part(lm_getRecorderMinVideoTCPart, first, last, out);
}

// ---- checks ------------------------------------------------------------------------------

int lo_ChkModEdit(DM_DATA *dm, uint8_t option)
{
    if (dm == nullptr)
        return -2;
    switch (correct_check(dm, option)) {
    case kNotStorable:
        return -2;
    case LM_OK:
    case LM_SAME_END:
    case LM_NO_ROOM_FOR_EDIT:
        return 0;
    case LM_EDIT_UNCHANGED:
        return -1;
    default:
        return -6;
    }
}

// Gives each engine outcome its own answer, so the caller can tell an unchanged edit (-1) from a
// missing one (-3) or a full list (-4). A null DM and an edit that cannot be stored share -2.
int lo_ChkCorrectEdit(DM_DATA *dm, uint8_t option)
{
    if (dm == nullptr)
        return -2;
    switch (correct_check(dm, option)) {
    case kNotStorable:
        return -2;
    case LM_OK:
        return 0;
    case LM_SAME_END:
        return 1;
    case LM_EDIT_UNCHANGED:
        return -1;
    case LM_NO_ROOM_FOR_EDIT:
        return -4;
    case LM_EDIT_NOT_FOUND:
        return -3;
    default:
        return -5;
    }
}

int lo_ChkReelRange(uint16_t a, uint16_t b, const char *reel)
{
    lm_edit_data *l = lo_filled_edl();
    if (l == nullptr || reel == nullptr)
        return 0;
    const int32_t pb = lo_CvtNumPos(b);
    if (lo_CvtNumPos(a) < 0 || pb < 0)
        return 0;
    // The reel search depends on the engine's current position, so the engine is first moved to a;
    // it is not moved back.
    if (lm_gotoEditNum(l, a) == 0)
        return 0;
    const int32_t found = lm_getEditNoByReel(l, reel);
    if (found <= 0 || found > LM_EDITNO_MAX)
        return 0;
    // The hit is turned into a position, since comparing its number with b would be wrong in a
    // list whose numbers do not ascend.
    const int32_t pf = lo_CvtNumPos(static_cast<uint16_t>(found));
    return pf >= 0 && pf <= pb ? 1 : 0;
}

int lo_ChkVqeReelRange(uint16_t a, uint16_t b)
{
    _ZEK_INIT_DATA *init = zek_init_get_cur_init_data();
    // Tries the reels of ids 60 to 85 and stops at the first one used in the range; ids without a
    // name are skipped.
    for (int id = 60; id <= 85; id++) {
        const uint8_t *name = zek_init_get_xjl_reel(init, id);
        if (name == nullptr || name[0] == 0)
            continue;
        char reel[8] = {};
        // Seven bytes go into a zeroed buffer of eight, so the name is terminated even when it
        // fills all seven.
        std::memcpy(reel, name, 7);
        if (lo_ChkReelRange(a, b, reel) == 1)
            return 1;
    }
    return 0;
}

// ---- supporting conversions --------------------------------------------------------------

void lo_get_mst_rec_reel(char *out)
{
    // The caller's buffer must hold at least eight bytes, as the last one is set to zero whatever
    // the name's length.
    zek_auxsetup_get_reel_name(zek_auxsetup_get_cur_auxsetup_data(), out, 0);
    out[7] = 0;
}

// Splits the selector's bits into a video flag, a 16-bit audio map and a type. Video plus the
// first two audio bits give v_map 1, a_map 3 and type 1; no channel at all gives type 0.
void lo_cvt_edit_mode(uint32_t dm_mode, DC_EMD *out)
{
    out->v_map = (dm_mode & (1u << DM_EDITMODE_VIDEO)) ? 1 : 0;
    out->a_map = (dm_mode >> DM_EDITMODE_AUDIO1) & 0xFFFFu;
    // The first-edit bit is tested before assemble and wins if both are set. Either one clears the
    // channel maps, so selected channels do not survive in these types.
    if (dm_mode & (1u << DM_EDITMODE_1STEDIT)) {
        out->v_map = 0;
        out->a_map = 0;
        out->type = 3;
    } else if (dm_mode & (1u << DM_EDITMODE_ASSEMBLE)) {
        out->v_map = 0;
        out->a_map = 0;
        out->type = 2;
    } else {
        out->type = (out->v_map != 0 || out->a_map != 0) ? 1 : 0;
    }
}

void lo_clr_tmpxpt_data(DC_SRC *src)
{
    if (src != nullptr)
        clr_src_tmpxpt(src, zek_init_get_cur_init_data());
}

// Applies the reset to the recorder, A, B and audio sources and to every C-roll entry; entries
// whose id is LOGID_PGM_MAX pass through unchanged.
void lo_clr_tmpxpt(DC_DATA *dc)
{
    if (dc == nullptr)
        return;
    lo_clr_tmpxpt_data(&dc->bkg.rec);
    lo_clr_tmpxpt_data(&dc->bkg.aroll);
    lo_clr_tmpxpt_data(&dc->bkg.broll);
    lo_clr_tmpxpt_data(&dc->bkg.audio);
    for (DC_SRC &s : dc->bkg.croll)
        lo_clr_tmpxpt_data(&s);
}
