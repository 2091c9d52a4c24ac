// What the codecs ask of the menu trees beyond the Engineering Setup side
// tables: whether the panel's initial read has ended, and one call that
// forgets every side table the codecs feed.
#include "varnix/menutree/codec_needs.h"
#include "varnix/menutree/engsetup/menu_engsetup_v02.h"
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"

#include "common/framing.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/initread.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/statusreport.h"
#include "varnix/menutree/swr_system_reads.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>


// ---- effects processors and switchers --------------------------------

// The panel's entry of the initial-read status lines reads "end" (0; 1 is
// "start", 2 "process").
int pnl_initread_ended() { return InitreadNotify_status[0] == 0 ? 1 : 0; }

void codec_side_tables_clear()
{
    es_swrout_tables_init();
    sys_xptassign_tables_init();
    es_auxrtr_tables_init();
    es_tally_tables_init();
    sys_buslink_tables_init();
}
