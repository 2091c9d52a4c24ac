// The accessors of the register cache, the region bitmaps, the clip-event
// readers, the wipe-bank group of a VQE region and the report switch.
#include "qx2/objects/dw.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"

#include "qx2/runtime/sysconf.h"

#include <cstring>

namespace {

// Reads the cache arrays for the register pages. An accessor goes through entry() or clip(), which
// check the indices against the array and fall back to a shared empty record, so a bad index gives
// the same answer as a register never filled. The bitmap functions are built on the Exist
// accessors and inherit that check. The present operation is asked at call time, so group numbers,
// group counts and clip time codes can differ between two calls over the same cached data.
// Register_SetEff is the one function here that edits an entry itself, and it reports the change
// if StatusReport is on.
const RegisterCacheEntry kEmpty = {};

// R and N are deduced from the array, so the bounds follow its declaration: RegEff100 is 4 by 99,
// hence group 4 or index 99 returns kEmpty. The result is a reference into the cache, not a copy.
template <size_t R, size_t N> const RegisterCacheEntry &entry(const RegisterCacheEntry (&arr)[R][N], int region, int index)
{
    if (region < 0 || index < 0 || static_cast<size_t>(region) >= R || static_cast<size_t>(index) >= N)
        return kEmpty;
    return arr[region][index];
}

const ClipEventCacheEntry kNoClip = {};

const ClipEventCacheEntry &clip(int user, int fmem, int index)
{
    if (user < 0 || user >= REG_CLIP_USERS || fmem < 0 || fmem >= REG_CLIP_FMEMS || index < 0 || index >= REG_CLIP_COUNT)
        return kNoClip;
    return SSClipEvent[user][fmem][index];
}

// With clip skip on, a positive time code is halved, rounding down (101 gives 50). Zero and
// negative values pass unchanged in either mode.
int clip_tc(int value) { return isClipSkip() && value > 0 ? value / 2 : value; }

} // namespace

// Generates the four readers of one array. Name and Tally hand out pointers into the entry, and
// the Tally text can be freed when the entry is refilled (see Register_SetEff), so a caller must
// not keep them across an update.
#define REGISTER_ACCESSORS(KIND, ARRAY)                                                                                       \
    int Register_Exist_##KIND(int region, int index) { return entry(ARRAY, region, index).exist; }                            \
    int Register_Lock_##KIND(int region, int index) { return entry(ARRAY, region, index).lock; }                              \
    const char *Register_Name_##KIND(int region, int index) { return entry(ARRAY, region, index).name; }                      \
    const char *Register_Tally_##KIND(int region, int index) { return entry(ARRAY, region, index).data; }

REGISTER_ACCESSORS(Effect, RegEffect)
REGISTER_ACCESSORS(Eff100, RegEff100)
REGISTER_ACCESSORS(Eff200, RegEff200)
REGISTER_ACCESSORS(Eff300, RegEff300)
REGISTER_ACCESSORS(Snapshot, RegSnapshot)
REGISTER_ACCESSORS(WipeSS, RegWipeSS)
REGISTER_ACCESSORS(VQESS, RegVQESS)
REGISTER_ACCESSORS(KeySS, RegKeySS)
REGISTER_ACCESSORS(Shotbox, RegShotbox)
REGISTER_ACCESSORS(Macro, RegMacro)

#undef REGISTER_ACCESSORS

int Register_StatusReport(int on)
{
    StatusReport = on;
    return 0;
}

// Regions 0-31 fill bytes 0-3 one bit each, regions 32-35 the low four bits of byte 4, and regions
// 36-38 have a whole byte each, 5-7. Region 10 sets bit 2 of byte 1; region 37 sets byte 6 to 1.
// The loop ends at 38, which leaves out REG_EFFECT_MASTER_TIMELINE.
int Register_Exist_Effect_AllRegion(int index, uint8_t *bitmap)
{
    if (!bitmap)
        return 0;
    std::memset(bitmap, 0, 8);
    int any = 0;
    for (int r = 0; r <= 38; r++) {
        if (!Register_Exist_Effect(r, index))
            continue;
        any = 1;
        if (r < 8)
            bitmap[0] |= static_cast<uint8_t>(1u << r);
        else if (r < 16)
            bitmap[1] |= static_cast<uint8_t>(1u << (r - 8));
        else if (r < 24)
            bitmap[2] |= static_cast<uint8_t>(1u << (r - 16));
        else if (r < 32)
            bitmap[3] |= static_cast<uint8_t>(1u << (r - 24));
        else if (r < 36)
            bitmap[4] |= static_cast<uint8_t>(1u << (r - 32));
        else
            bitmap[5 + (r - 36)] = 1;
    }
    return any;
}

// Looks at regions 24-36 only but keeps the byte places of the full bitmap, so one decoder can
// read both: region 33 sets bit 1 of byte 4, region 36 sets byte 5. Bytes 0-2, 6 and 7 stay 0.
int Register_Exist_Effect_EX_AllRegion(int index, uint8_t *bitmap)
{
    if (!bitmap)
        return 0;
    std::memset(bitmap, 0, 8);
    int any = 0;
    for (int r = 24; r <= 36; r++) {
        if (!Register_Exist_Effect(r, index))
            continue;
        any = 1;
        if (r < 32)
            bitmap[3] |= static_cast<uint8_t>(1u << (r - 24));
        else if (r < 36)
            bitmap[4] |= static_cast<uint8_t>(1u << (r - 32));
        else
            bitmap[5] = 1;
    }
    return any;
}

namespace {

// Looks at four groups under dual link and two otherwise, so data cached for groups 2 and 3 is not
// reported outside dual link. Groups 0 and 1 together give 0x03 in byte 0; the other six bytes are
// just cleared.
int effxxx_allregion(int (*exist)(int, int), int index, uint8_t *bitmap)
{
    if (!bitmap)
        return 0;
    std::memset(bitmap, 0, 7);
    int groups = isDualProc_DualLink() ? 4 : 2;
    int any = 0;
    for (int g = 0; g < groups; g++)
        if (exist(g, index)) {
            bitmap[0] |= static_cast<uint8_t>(1u << g);
            any = 1;
        }
    return any;
}

} // namespace

int Register_Exist_Eff100_AllRegion(int index, uint8_t *bitmap) { return effxxx_allregion(Register_Exist_Eff100, index, bitmap); }
int Register_Exist_Eff200_AllRegion(int index, uint8_t *bitmap) { return effxxx_allregion(Register_Exist_Eff200, index, bitmap); }
int Register_Exist_Eff300_AllRegion(int index, uint8_t *bitmap) { return effxxx_allregion(Register_Exist_Eff300, index, bitmap); }

int ClipEvent_Tally_Event(int user, int fmem, int index) { return clip(user, fmem, index).event; }
int ClipEvent_Tally_AutoPlay(int user, int fmem, int index) { return clip(user, fmem, index).auto_play; }
int ClipEvent_Tally_Loop(int user, int fmem, int index) { return clip(user, fmem, index).loop; }
const char *ClipEvent_Tally_Name(int user, int fmem, int index) { return clip(user, fmem, index).name; }
int ClipEvent_Tally_Start_TC(int user, int fmem, int index) { return clip_tc(clip(user, fmem, index).start_tc); }
int ClipEvent_Tally_Stop_TC(int user, int fmem, int index) { return clip_tc(clip(user, fmem, index).stop_tc); }

int Register_Eff_Group(const char *region)
{
    static const char *const kVqe[8] = {"VQE1", "VQE2", "VQE3", "VQE4", "VQE5", "VQE6", "VQE7", "VQE8"};
    // Two VQEs share a group under dual link, four otherwise: VQE3 is in group 1 with dual link
    // and group 0 without, VQE5 in group 2 or 1. The highest results, 3 and 1, match the group
    // counts used by effxxx_allregion.
    static const int kDualLink[8] = {0, 0, 1, 1, 2, 2, 3, 3};
    static const int kOther[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    if (!region)
        return -1;
    for (int i = 0; i < 8; i++)
        if (std::strcmp(region, kVqe[i]) == 0)
            return isDualProc_DualLink() ? kDualLink[i] : kOther[i];
    return -1;
}

// Test entry points of dw.h: one effect wipe-bank register of a VQE group
// (numbers 101-399 by their hundred) set or emptied as a list notification
// would, and the whole cache emptied.
int Register_SetEff(int hundred, int group, int n, const char *text)
{
    RegisterCacheEntry(*arr)[REG_EFFXXX_COUNT] = hundred == 100 ? RegEff100 : hundred == 200 ? RegEff200 : hundred == 300 ? RegEff300 : nullptr;
    if (!arr || group < 0 || group >= REG_EFFXXX_GROUPS || n < 0 || n >= REG_EFFXXX_COUNT)
        return -1;
    RegisterCacheEntry &e = arr[group][n];
    // The old text is owned by the entry and must be freed before the reset below drops its
    // pointer. The new entry gets no text: data stays null even when exist becomes 1.
    if (e.data)
        GDL_Free(e.data);
    e = {};
    if (text) {
        e.exist = 1;
        size_t len = strnlen(text, sizeof e.name - 1);
        std::memcpy(e.name, text, len);
        e.name[len] = 0;
    }
    // Sent after the entry is complete, so a receiver that reads back sees the new state. hundred
    // / 100 gives 1, 2 or 3, the values of REGREPORT_EFF100 to REGREPORT_EFF300.
    if (StatusReport)
        SendMessage(LMSG_REGISTER, hundred / 100, group, n, 0);
    return 0;
}

void Register_ClearEff() { Register_ResetCache(); }
