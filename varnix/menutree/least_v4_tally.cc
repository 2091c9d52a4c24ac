// The least of the menu trees' side tables that the codecs feed: each
// tally function checks its arguments and keeps the value.
#include "varnix/menutree/least_v4.h"
#include "varnix/menutree/engsetup/menu_engsetup_v02.h"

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

// Keeps assignment and tally settings in fixed-size tables. The functions that store a value check
// their indexes first and return -1 with the table unchanged when one is out of range, or 0 after
// storing. Values are mostly cut to 16 bits without a check, so the index checks are what guards
// the arrays. least_v4_clear() brings the whole set back to zero and has the crosspoint and bus
// link tables initialised by their own functions.
SwrOutAssign SwrOutAssignTbl[2][SWR_OUTPORTS];
uint16_t AuxAssignTbl[3][128];
uint16_t RtrTblAssignTbl[5][128];
TallyStartPoint TallyStartTbl[3][128];
uint16_t TallyWireTbl[8][1024][2];
uint16_t TallyCopyTbl[1024][2];
uint32_t ParaTallyTbl[2][2][270][3];
uint16_t SerialTallySrcTbl[5][128];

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
    // Tested before class 8 is rewritten, so a negative signal is refused even for class 8, where
    // the given number is then dropped.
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

// ---- panel side tables ----------------------------------------------------

int sys_dec_auxassigntally(unsigned aux_box, int button, unsigned value)
{
    // Buttons count from 1 and the table from 0: button 128 goes to slot 127, and button 0 is
    // refused.
    if (aux_box > 2 || button < 1 || button > 128)
        return -1;
    AuxAssignTbl[aux_box][button - 1] = static_cast<uint16_t>(value);
    return 0;
}

int sys_dec_rtrtblassigntally(int table, int source, unsigned value)
{
    // The table number counts from 0 but the source from 1, so source 1 is stored in slot 0.
    if (table < 0 || table > 4 || source < 1 || source > 128)
        return -1;
    RtrTblAssignTbl[table][source - 1] = static_cast<uint16_t>(value);
    return 0;
}

int sys_dec_tally_enable_tally(int kind, unsigned point, unsigned a, unsigned b, unsigned c)
{
    if (kind < 0 || kind > 2 || point > 127)
        return -1;
    // The whole entry is replaced, which also sets its last two words to 0.
    TallyStartTbl[kind][point] = TallyStartPoint{{a, b, c, 0, 0}};
    return 0;
}

int sys_dec_tally_wiresetup_tally(unsigned src_addr, unsigned src_level, unsigned dst_addr, unsigned dst_level)
{
    if (src_addr >= 1024 || src_level >= 8)
        return -1;
    // The arguments come address first, but the table is indexed by level first and address
    // second.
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
    // Maps the two accepted kinds to the first table index, 0x1400 to 0 and 0x1401 to 1. Another
    // kind becomes -1 and is refused below.
    int k = kind == 0x1400 ? 0 : kind == 0x1401 ? 1 : -1;
    if (k < 0 || dcu < 0 || dcu > 1 || output < 0 || output >= 270)
        return -1;
    ParaTallyTbl[k][dcu][output][0] = a;
    ParaTallyTbl[k][dcu][output][1] = b;
    ParaTallyTbl[k][dcu][output][2] = c;
    return 0;
}

int sys_dec_serialtallysrc_tally(unsigned table, const unsigned short *addresses)
{
    if (table > 4 || addresses == nullptr)
        return -1;
    // Copies a full row, so the caller must pass 128 addresses; a shorter array would be read past
    // its end.
    memcpy(SerialTallySrcTbl[table], addresses, sizeof SerialTallySrcTbl[table]);
    return 0;
}

// Keeps nothing: the result just tells whether the kind is one of the two known ones, and the
// other arguments are ignored.
int ktr_dec_buslink_intlink_tally(int kind, unsigned, unsigned, unsigned, unsigned, unsigned, unsigned, unsigned, int)
{
    // The bus-link tables come with the switcher link setup.
    return (kind == 42 || kind == 178) ? 0 : -1;
}

void least_v4_clear()
{
    memset(SwrOutAssignTbl, 0, sizeof SwrOutAssignTbl);
    // These tables are not defined here, so they are reset through their own function, as the bus
    // link tables are below.
    sys_xptassign_tables_init();
    memset(AuxAssignTbl, 0, sizeof AuxAssignTbl);
    memset(RtrTblAssignTbl, 0, sizeof RtrTblAssignTbl);
    memset(TallyStartTbl, 0, sizeof TallyStartTbl);
    memset(TallyWireTbl, 0, sizeof TallyWireTbl);
    memset(TallyCopyTbl, 0, sizeof TallyCopyTbl);
    memset(ParaTallyTbl, 0, sizeof ParaTallyTbl);
    sys_buslink_tables_init();
    memset(SerialTallySrcTbl, 0, sizeof SerialTallySrcTbl);
}
