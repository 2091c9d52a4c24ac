// VTR constant sets: the 70 sets of the setup record, the frame-family
// defaults, the built-in device tables and the choice of the set that
// applies to a device port.
#include <array>
#include <cstring>

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_sys.h"

// Stores and hands out VTR constant sets and settles which 16 bytes apply to a port. For a known
// device type get_setup_vtr_const_dtb tries the port's own set, the user sets, the built-in rows
// and at last the default of the frame family. Without a device type the frame rate alone picks
// the default. Sets are copied out to the caller, and a number out of range yields the blank set
// defined here, so the output is filled either way.
const ZEK_SETUP_VTR_CNST_DTB def_vtr_cnst_dtb = {
    {0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, 0};
// The type bytes stay 0xFFFF, so a default names no device. Bytes 2-3 hold the pre-roll, 0x0096 =
// 150, against 125 and 144 in the two sets below, the same numbers as minPrlTime in the matching
// tables.
const ZEK_SETUP_VTR_CNST_DTB def_vtr_cnst_dtb_30 = {
    {0xFF, 0xFF, 0x00, 0x96, 0x07, 0x07, 0x03, 0x8A, 0x0A, 0x07, 0xFB, 0x00, 0x81, 0x3D, 0xFF, 0x5A}, 0};
const ZEK_SETUP_VTR_CNST_DTB def_vtr_cnst_dtb_25 = {
    {0xFF, 0xFF, 0x00, 0x7D, 0x07, 0x07, 0x03, 0x8A, 0x0A, 0x07, 0xFB, 0x00, 0x83, 0x3D, 0xFF, 0x4B}, 0};
const ZEK_SETUP_VTR_CNST_DTB def_vtr_cnst_dtb_24 = {
    {0xFF, 0xFF, 0x00, 0x90, 0x07, 0x07, 0x03, 0x8A, 0x0A, 0x07, 0xFB, 0x00, 0x80, 0x3D, 0xFF, 0x48}, 0};

namespace {

// Doubles as the "no device type" value. Searching for it never reaches a table, since 0xFFFF &
// 0x0F00 is 0xF00 and matches no family.
constexpr uint16_t TL_END = 0xFFFF;

// Built-in device tables by frame family (bits 8-11 of the device type),
// each ended by a row with device type 0xFFFF. Only the rows whose values
// are known are held here.
constexpr TL_VTR_CONST tlvtrconst30[] = {
    {0x0050, 150, 6, 6, 6, 142, 10, 8, -4, 0, 193, 61, 255, 90, 1, 0, 136, 129, 4, 0, 0, 0},
    {0x20E0, 150, 7, 7, 6, 132, 13, 5, 0, 0, 129, 61, 255, 136, 0, 3, 136, 129, 4, 0, 4, 0},
    {0xD002, 150, 3, 3, 2, 129, 10, 5, -1, 0, 0, 10, 255, 90, 1, 0, 136, 129, 3, 0, 0, 0},
    {TL_END, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};
// A row is found only in the table of its own family: 0x21E0 & 0x0F00 is 0x100, which leads here.
// New rows go before the end row, because the search stops there.
constexpr TL_VTR_CONST tlvtrconst25[] = {
    {0x21E0, 125, 7, 7, 6, 132, 13, 5, 0, 0, 129, 61, 255, 136, 0, 3, 136, 129, 4, 0, 4, 0},
    {TL_END, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};
constexpr TL_VTR_CONST tlvtrconst24[] = {
    {0x22E0, 144, 7, 7, 6, 138, 13, 5, 0, 0, 129, 61, 255, 136, 0, 3, 136, 129, 4, 0, 4, 0},
    {TL_END, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Reads the big-endian type back from a set: 0x20, 0xE0 gives 0x20E0.
uint16_t set_devtype(const uint8_t *data) { return static_cast<uint16_t>(data[0] << 8 | data[1]); }

} // namespace

void zek_setup_set_vtr_cnst(_ZEK_SETUP_DATA *rec, uint8_t n, const ZEK_SETUP_VTR_CNST_DTB *set)
{
    // Numbers from 70 up are dropped without notice; 60 to 69 write the user sets.
    if (n >= ZEK_SETUP_VTR_CNST_MAX)
        return;
    std::memcpy(rec->vtr_cnst.port[n].data, set->data, 16);
    rec->vtr_cnst.port[n].audio = set->audio;
}

void zek_setup_get_vtr_cnst(const _ZEK_SETUP_DATA *rec, uint8_t n, ZEK_SETUP_VTR_CNST_DTB *out)
{
    *out = n < ZEK_SETUP_VTR_CNST_MAX ? rec->vtr_cnst.port[n] : def_vtr_cnst_dtb;
}

// The limit is 60, not 70, so port number 65 gets the blank set and not user set 5.
void zek_setup_get_vtr_cnst_port(const _ZEK_SETUP_DATA *rec, uint8_t port, ZEK_SETUP_VTR_CNST_DTB *out)
{
    *out = port < ZEK_SETUP_VTR_CNST_PORT ? rec->vtr_cnst.port[port] : def_vtr_cnst_dtb;
}

void zek_setup_get_vtr_cnst_user(const _ZEK_SETUP_DATA *rec, uint8_t n, ZEK_SETUP_VTR_CNST_DTB *out)
{
    *out = n < ZEK_SETUP_VTR_CNST_USER ? rec->vtr_cnst.port[ZEK_SETUP_VTR_CNST_PORT + n] : def_vtr_cnst_dtb;
}

void zek_setup_get_vtr_cnst_type(uint16_t devtype, ZEK_SETUP_VTR_CNST_DTB *out)
{
    // Only bits 8-11 count: 0xD002 and 0x20E0 both give 0 and take the 30 set.
    switch (devtype & 0x0F00) {
    case 0x000: *out = def_vtr_cnst_dtb_30; break;
    case 0x100: *out = def_vtr_cnst_dtb_25; break;
    case 0x200: *out = def_vtr_cnst_dtb_24; break;
    default: *out = def_vtr_cnst_dtb; break;
    }
}

void zek_setup_get_vtr_cnst_frame(uint8_t tctype, ZEK_SETUP_VTR_CNST_DTB *out)
{
    // Frame codes, not device types, select here; 1 and 2 share one set.
    switch (tctype) {
    case 1:
    case 2: *out = def_vtr_cnst_dtb_30; break;
    case 3: *out = def_vtr_cnst_dtb_25; break;
    case 4: *out = def_vtr_cnst_dtb_24; break;
    default: *out = def_vtr_cnst_dtb; break;
    }
}

void zek_setup_vtr_cnst_init(_ZEK_SETUP_DATA *rec)
{
    // Covers the user sets as well. The blank type 0xFFFF keeps an unfilled set from matching a
    // real device.
    for (ZEK_SETUP_VTR_CNST_DTB &set : rec->vtr_cnst.port)
        set = def_vtr_cnst_dtb;
}

const TL_VTR_CONST *TL_SearchVtrConst(uint16_t devtype)
{
    const TL_VTR_CONST *row;
    switch (devtype & 0x0F00) {
    case 0x000: row = tlvtrconst30; break;
    case 0x100: row = tlvtrconst25; break;
    case 0x200: row = tlvtrconst24; break;
    default: return nullptr;
    }
    // The end row is tested before the comparison, so it is never returned as a match.
    for (; row->devtype != TL_END; ++row)
        if (row->devtype == devtype)
            return row;
    return nullptr;
}

// A null row gives 0, so a search result can be passed straight in. The caller cannot tell that 0
// from a stored 0.
int TL_VtrConstPreroll(const TL_VTR_CONST *row) { return row ? row->minPrlTime : 0; }
int TL_VtrConstEditDelay(const TL_VTR_CONST *row) { return row ? row->editDelay : 0; }
int TL_VtrConstOverRun(const TL_VTR_CONST *row) { return row ? row->overrun : 0; }
int TL_VtrConstStartDelay(const TL_VTR_CONST *row) { return row ? row->startdelay : 0; }
int TL_VtrConstAfterSyncDelayM(const TL_VTR_CONST *row) { return row ? row->svLckDlyM : 0; }
int TL_VtrConstAfterSyncDelayP(const TL_VTR_CONST *row) { return row ? row->svLckDlyP : 0; }
// Shifts bits 2-3 down to a value from 0 to 3: a mode1 of 0x08 gives 2.
int TL_VtrConstDMCSyncAdjust(const TL_VTR_CONST *row) { return row ? (row->mode1 >> 2) & 3 : 0; }

void cvt_vtr_const_dtb(uint8_t out[16], const TL_VTR_CONST *row)
{
    // row must not be null. The two numbers are written high byte first whatever the machine's
    // byte order: 150 becomes 0x00, 0x96.
    out[0] = static_cast<uint8_t>(row->devtype >> 8);
    out[1] = static_cast<uint8_t>(row->devtype);
    out[2] = static_cast<uint8_t>(row->minPrlTime >> 8);
    out[3] = static_cast<uint8_t>(row->minPrlTime);
    // Bytes 4-15 of the row, editDelay to minServoLock, as they stand.
    const std::array<uint8_t, 12> rest = {
        row->editDelay, row->eeDelay, row->overrun, row->prlTraj, row->tcReadDelay, row->startdelay,
        static_cast<uint8_t>(row->svLckDlyM), static_cast<uint8_t>(row->svLckDlyP), row->mode1,
        row->cfLckTime, row->maxPrlSpeed, row->minServoLock};
    std::memcpy(out + 4, rest.data(), rest.size());
}

// Returns 2 when a built-in row filled all 16 bytes. Returns 1 when there is none; then only the
// type is written and bytes 2-15 keep what the caller had there.
int get_vtr_const_dtb(uint8_t out[16], uint16_t devtype)
{
    const TL_VTR_CONST *row = TL_SearchVtrConst(devtype);
    if (row) {
        cvt_vtr_const_dtb(out, row);
        return 2;
    }
    out[0] = static_cast<uint8_t>(devtype >> 8);
    out[1] = static_cast<uint8_t>(devtype);
    return 1;
}

void get_setup_vtr_const_dtb(const _ZEK_SETUP_DATA *rec, uint8_t port, uint8_t out[16])
{
    uint16_t t = sys_data_get_dev_type(port);
    ZEK_SETUP_VTR_CNST_DTB set;
    // Has to come before the comparisons: blank sets also hold 0xFFFF, so an unknown device would
    // match one and receive its zeros.
    if (t == 0xFFFF) {
        zek_setup_get_vtr_cnst_frame(static_cast<uint8_t>(g_zek_frame_rate), &set);
        std::memcpy(out, set.data, 16);
        return;
    }
    zek_setup_get_vtr_cnst_port(rec, port, &set);
    // The port's set counts only while its type equals the device now on the port; a set made for
    // another type is passed over.
    if (set_devtype(set.data) == t) {
        std::memcpy(out, set.data, 16);
        return;
    }
    // The lowest-numbered user set with this type wins if several carry it.
    for (uint8_t n = 0; n < ZEK_SETUP_VTR_CNST_USER; ++n) {
        zek_setup_get_vtr_cnst_user(rec, n, &set);
        if (set_devtype(set.data) == t) {
            std::memcpy(out, set.data, 16);
            return;
        }
    }
    // A local buffer, so that the partial result of a failed search does not reach out.
    uint8_t conv[16] = {};
    if (get_vtr_const_dtb(conv, t) == 2) {
        std::memcpy(out, conv, 16);
        return;
    }
    // The last resort keeps 0xFFFF in its type bytes; t is not written into it.
    zek_setup_get_vtr_cnst_type(t, &set);
    std::memcpy(out, set.data, 16);
}
