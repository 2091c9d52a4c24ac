// The panel's operating mode, the switchers' function lists and M/E
// configuration as the switcher tree reads them from the mirrors, and the
// Engineering Setup target.
#include "varnix/menutree/swr_system_reads.h"

#include <cstring>

#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/log.h"
#include "varnix/menutree/swr_frame.h"

namespace {

// System Operation Mode of the panel (area 0x0A, command 0x0007):
// 0 single, 1 single simultaneous, 2 dual simultaneous, 3 dual processor,
// 4 single processor 3G.
int pnl_read_simulmode()
{
    unsigned char msg[32] = {HOST_PANEL, CLASS_PANEL, 0x00, 0x04, 0x00, 0x0A, 0x00, 0x07};
    if (panel_bridgefunc_bufaccess(RD_DATA, msg) < 0)
        return 0;
    return msg[8];
}

} // namespace

int is_pnl_dualsimulmode() { return pnl_read_simulmode() == 2; }

int ktr_read_functionlist(int unit, unsigned char *buf)
{
    if (buf == nullptr)
        return 0;
    memset(buf, 0, 32);
    if (unit != 1 && unit != 2)
        return 0;
    unsigned char msg[48] = {static_cast<unsigned char>(unit), CLASS_SWR, 3, KTR_EA_SETUP, 0x10, 0x11};
    if (ktr_bridgefunc_bufaccess(RD_DATA, msg) < 0)
        return 0;
    memcpy(buf, msg + 6, 32);
    return 32;
}

int is_meconfig_dskmode(int)
{
    Log_Output(0, LOGMOD_IS_MECONFIG_DSKMODE, "is_meconfig_dskmode: ENTER");
    // M/E configuration of M/E 0 in the setup target's switcher.
    unsigned char query[8] = {CLASS_SWR, 4, KTR_EA_SETUP, 0x12, 0x0A, 0};
    int dsk = ktr_read_data1(query) == 3 ? 1 : 0;
    Log_Output(0, LOGMOD_IS_MECONFIG_DSKMODE, "is_meconfig_dskmode: EXIT (dsk [%d]).", dsk);
    return dsk;
}

int TallyMode = 0;
