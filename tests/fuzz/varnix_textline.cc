// The menu text protocol: one line through the parser, the walk and the
// verb's dispatch, with the panel open so that messages are queued.
#include "varnix/core/cmdparse.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/sockset.h"
#include "varnix/core/subscription.h"
#include "varnix/core/log.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool init = false;
    if (!init) {
        initinfo_set_defaults(&InitInfo);
        Log_SetLevel(10);
        init = true;
    }
    procstatus_pnl = 129;
    procstatus_ktr[0] = procstatus_ktr[1] = 1;
    static char line[16368];
    size_t n = size < sizeof line - 1 ? size : sizeof line - 1;
    memcpy(line, data, n);
    line[n] = '\0';
    int cid = n > 0 ? data[0] % 31 : 0;
    process_client_command(line, cid);
    read_tallydata();
    initial_panel_sendqueue();
    if (n > 1 && data[1] == '!')
        remove_client_subscriptions(cid);
    return 0;
}
