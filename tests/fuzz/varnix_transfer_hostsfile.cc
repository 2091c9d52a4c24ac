// The hosts work file: the input becomes the whole file (at the ini's
// default place below a temporary root made once); the host list is read
// from it and the panel's system record is built from it. Every host the
// list keeps must be one of this installation's, with its texts ended
// inside their fields.
#include "varnix/codecs/pnl_dec.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/sockset.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/panel/sram.h"
#include "tests/fuzz/fuzz_guard.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string HostsPath;

void once()
{
    static bool done = false;
    if (done)
        return;
    const std::string &root = fuzzguard::root_with({"/tmp", "/var/tmp", "/var/log2"});
    initinfo_set_defaults(&InitInfo);
    HostsPath = root + InitInfo.HostFileWorkPath;
    Log_SetLevel(10);
    procstatus_pnl = 129;
    // This panel: 10.129.1.1 (control network 1, unit 1).
    const uint8_t addr[4] = {10, 0x81, 1, 1};
    memcpy(PnlBuf + PNL_IPADDR_ITEM + 3, addr, 4);
    done = true;
}

bool ended(const char *text, size_t size) { return memchr(text, '\0', size) != nullptr; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    once();
    FILE *f = fopen(HostsPath.c_str(), "wb");
    if (f == nullptr)
        abort();
    if (size > 0 && fwrite(data, 1, size, f) != size)
        abort();
    fclose(f);

    int n = load_hostfile();
    if (n < 0 || n > NETCONF_MAX || n != netconf_count())
        abort();
    for (int i = 0; i < n; i++) {
        const NetConfHost *h = netconf_host(i);
        if (h == nullptr || !ended(h->deviceid, sizeof h->deviceid) || !ended(h->hostname, sizeof h->hostname) ||
            !ended(h->cip, sizeof h->cip) || !ended(h->dip, sizeof h->dip) || !ended(h->pip, sizeof h->pip))
            abort();
        unsigned o[4];
        if (sscanf(h->cip, "%u.%u.%u.%u", &o[0], &o[1], &o[2], &o[3]) != 4 || o[0] == 0 || o[0] > 255 ||
            (o[1] & 0x7F) != 1 || o[1] > 255 || o[2] < 1 || o[2] > 3 || o[3] == 0 || o[3] > 255)
            abort();
    }
    if (netconf_host(n) != nullptr)
        abort();

    pnl_create_send_data_sys();
    // The host area of the system record holds at most 160 hosts of 4
    // bytes; what the record builder queued is not sent anywhere.
    initial_panel_sendqueue();
    cdmb_clear_all();
    return 0;
}
