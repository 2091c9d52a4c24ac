// The least of the menu trees' side tables that the codecs feed: each
// tally function checks its arguments and keeps the value.
#include "varnix/menutree/least_v4.h"

#include "common/framing.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/initread.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/statusreport.h"
#include "varnix/menutree/swr_neighbours.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

SwrOutAssign SwrOutAssignTbl[2][SWR_OUTPORTS];
XptSourceEntry XptSourceTbl[2][128];
XptAssignEntry XptAssignTbl[2][128];
uint16_t AuxAssignTbl[3][128];
uint16_t RtrTblAssignTbl[5][128];
TallyStartPoint TallyStartTbl[3][128];
uint16_t TallyWireTbl[8][1024][2];
uint16_t TallyCopyTbl[1024][2];
uint32_t ParaTallyTbl[2][2][270][3];
uint32_t ExtLinkTbl[3][1024][5];
uint16_t SerialTallySrcTbl[5][128];

// Crosspoint signal number -> source slot 1-128 (0: no slot).
const int32_t sigconvert_tbl[200] = {
    // 0-79 -> 1-80
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
    31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58,
    59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80,
    // 80-81 -> 103-104, 82 -> 84, 83-88 -> 97-102
    103, 104, 84, 97, 98, 99, 100, 101, 102,
    // 89-90 -> 111-112, 91-96 -> 105-110
    111, 112, 105, 106, 107, 108, 109, 110,
    // 97-98 -> 119-120, 99-104 -> 113-118
    119, 120, 113, 114, 115, 116, 117, 118,
    // 105-106 -> 127-128, 107 -> 83, 108-113 -> 121-126
    127, 128, 83, 121, 122, 123, 124, 125, 126,
    // 114-125 -> 85-96
    85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96,
    // 126-192 -> none
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 193-194 -> 81-82, 195-199 -> none
    81, 82, 0, 0, 0, 0, 0};

// ---- effects processors and switchers --------------------------------

// The panel's entry of the initial-read status lines reads "end" (2).
int pnl_initread_ended() { return InitreadNotify_status[0] == 2 ? 1 : 0; }

// ---- switcher side tables ----------------------------------------------

int sys_dec_swroutassigntally(unsigned swr, unsigned port, int cls, int signal)
{
    if (swr >= 2) {
        printf("sys_dec_swroutassigntally: Illegal hostid [%d] has been passed.\n", swr);
        Log_Output(3, 1610, "sys_dec_swroutassigntally: Illegal hostid [%d] has been passed.", swr);
        return -1;
    }
    if (port >= SWR_OUTPORTS) {
        Log_Output(3, 1610, "sys_dec_swroutassigntally: invalid outport [%d].", port);
        return -1;
    }
    if (signal < 0) {
        Log_Output(3, 1610, "sys_dec_swroutassigntally: invalid signal_num [%d].", signal);
        return -1;
    }
    // Class 8 names the fixed source of class 9, signal 71.
    if (cls == 8) {
        cls = 9;
        signal = 71;
    }
    SwrOutAssignTbl[swr][port] = SwrOutAssign{cls, signal};
    return 0;
}

namespace {
int slot_of(unsigned signal) { return signal < 200 ? sigconvert_tbl[signal] : 0; }
} // namespace

int sys_dec_xptsourcenametally(unsigned swr, unsigned signal, int cls, const char *name)
{
    if (swr >= 2) {
        printf("sys_dec_xptsourcenametally: Illegal hostid [%d] has been passed.\n", swr);
        return -1;
    }
    int slot = slot_of(signal);
    if (slot <= 0 || slot > 128) {
        Log_Output(3, 1610, "sys_dec_xptsourcenametally: invalid signal_num [%d].", signal);
        return -1;
    }
    XptSourceEntry &e = XptSourceTbl[swr][slot - 1];
    e.cls = cls;
    e.signal = static_cast<uint16_t>(signal);
    memset(e.name, 0, sizeof e.name);
    if (name)
        memcpy(e.name, name, strnlen(name, 16));
    e.changed = 1;
    return 0;
}

int sys_dec_xptsourcecolortally(unsigned swr, unsigned signal, int cls, int colour)
{
    if (swr >= 2) {
        printf("sys_dec_xptsourcecolortally: Illegal hostid [%d] has been passed.\n", swr);
        return -1;
    }
    int slot = slot_of(signal);
    if (slot <= 0 || slot > 128) {
        Log_Output(3, 1610, "sys_dec_xptsourcecolortally: invalid signal_num [%d].", signal);
        return -1;
    }
    XptSourceEntry &e = XptSourceTbl[swr][slot - 1];
    e.cls = cls;
    e.colour = static_cast<int8_t>(colour);
    e.changed = 1;
    return 0;
}

int sys_dec_xptassigntally(unsigned swr, unsigned pair, unsigned video, int video_class, unsigned key,
                           int key_class)
{
    if (swr >= 2 || pair < 1 || pair > 128) {
        Log_Output(3, 1610, "sys_dec_xptassigntally: illegal switcher [%u] or pair [%u].", swr, pair);
        return -1;
    }
    XptAssignTbl[swr][pair - 1] =
        XptAssignEntry{static_cast<uint16_t>(video), video_class, static_cast<uint16_t>(key), key_class};
    return 0;
}

// ---- panel side tables ----------------------------------------------------

int sys_dec_auxassigntally(unsigned aux_box, int button, unsigned value)
{
    if (aux_box > 2 || button < 1 || button > 128)
        return -1;
    AuxAssignTbl[aux_box][button - 1] = static_cast<uint16_t>(value);
    return 0;
}

int sys_dec_rtrtblassigntally(int table, int source, unsigned value)
{
    if (table < 0 || table > 4 || source < 1 || source > 128)
        return -1;
    RtrTblAssignTbl[table][source - 1] = static_cast<uint16_t>(value);
    return 0;
}

int sys_dec_tally_enable_tally(int kind, unsigned point, unsigned a, unsigned b, unsigned c)
{
    if (kind < 0 || kind > 2 || point > 127)
        return -1;
    TallyStartTbl[kind][point] = TallyStartPoint{{a, b, c, 0, 0}};
    return 0;
}

int sys_dec_tally_wiresetup_tally(unsigned src_addr, unsigned src_level, unsigned dst_addr, unsigned dst_level)
{
    if (src_addr >= 1024 || src_level >= 8)
        return -1;
    TallyWireTbl[src_level][src_addr][0] = static_cast<uint16_t>(dst_addr);
    TallyWireTbl[src_level][src_addr][1] = static_cast<uint16_t>(dst_level);
    return 0;
}

int sys_dec_tally_copy_tally(unsigned copy_set, unsigned from, unsigned to)
{
    if (copy_set >= 1024)
        return -1;
    TallyCopyTbl[copy_set][0] = static_cast<uint16_t>(from);
    TallyCopyTbl[copy_set][1] = static_cast<uint16_t>(to);
    return 0;
}

int sys_dec_paratally_tally(int kind, int dcu, int output, unsigned a, unsigned b, unsigned c)
{
    int k = kind == 0x1400 ? 0 : kind == 0x1401 ? 1 : -1;
    if (k < 0 || dcu < 0 || dcu > 1 || output < 0 || output >= 270)
        return -1;
    ParaTallyTbl[k][dcu][output][0] = a;
    ParaTallyTbl[k][dcu][output][1] = b;
    ParaTallyTbl[k][dcu][output][2] = c;
    return 0;
}

int sys_dec_buslink_extlink_tally(int kind, unsigned a, unsigned b, unsigned c, unsigned d, unsigned e)
{
    int k = kind - 0x5000;
    if (k < 0 || k > 2)
        return -1;
    unsigned idx = a;
    if (k == 2) {
        if (a < 1 || a > 8 || b < 1 || b > 128)
            return -1;
        idx = (a - 1) * 128 + (b - 1);
    }
    if (idx >= 1024)
        return -1;
    uint32_t *r = ExtLinkTbl[k][idx];
    r[0] = a;
    r[1] = b;
    r[2] = c;
    r[3] = d;
    r[4] = e;
    return 0;
}

int sys_dec_serialtallysrc_tally(unsigned table, const unsigned short *addresses)
{
    if (table > 4 || addresses == nullptr)
        return -1;
    memcpy(SerialTallySrcTbl[table], addresses, sizeof SerialTallySrcTbl[table]);
    return 0;
}

void least_v4_clear()
{
    memset(SwrOutAssignTbl, 0, sizeof SwrOutAssignTbl);
    memset(XptSourceTbl, 0, sizeof XptSourceTbl);
    memset(XptAssignTbl, 0, sizeof XptAssignTbl);
    memset(AuxAssignTbl, 0, sizeof AuxAssignTbl);
    memset(RtrTblAssignTbl, 0, sizeof RtrTblAssignTbl);
    memset(TallyStartTbl, 0, sizeof TallyStartTbl);
    memset(TallyWireTbl, 0, sizeof TallyWireTbl);
    memset(TallyCopyTbl, 0, sizeof TallyCopyTbl);
    memset(ParaTallyTbl, 0, sizeof ParaTallyTbl);
    memset(ExtLinkTbl, 0, sizeof ExtLinkTbl);
    memset(SerialTallySrcTbl, 0, sizeof SerialTallySrcTbl);
}
