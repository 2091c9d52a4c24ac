// The hosts work file below a temporary PANEL_ROOT: the first input byte
// is the second octet of the panel computer's address (its control
// network in the low 7 bits, 0 = not yet known), the rest becomes the whole
// file. The host list is read from it and reported to a subscriber as the
// list decoder does. Every kept host must be one of this installation's,
// with its texts ended inside their fields, and every list line must be the
// path, then "KILL" or five comma-separated fields ending in a comma.
#include "varnix/codecs/pnl_dec.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "tests/fuzz/fuzz_guard.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string HostsPath;
char ListPath[] = "Engineering Setup@System@Network Config@List#";

void once()
{
    static bool done = false;
    if (done)
        return;
    const std::string &root = fuzzguard::root_with({"/tmp", "/var/tmp", "/var/log2"});
    initinfo_set_defaults(&InitInfo);
    HostsPath = root + InitInfo.HostFileWorkPath;
    Log_SetLevel(10);
    done = true;
}

bool ended(const char *text, size_t size) { return memchr(text, '\0', size) != nullptr; }

// One queued line of client 0: path, then KILL or a host's five fields.
bool line_ok(const std::string &l)
{
    if (l.size() < 2 || l.compare(l.size() - 2, 2, "\r\n") != 0)
        return false;
    std::string body = l.substr(0, l.size() - 2);
    if (body.rfind(ListPath, 0) != 0)
        return false;
    std::string v = body.substr(strlen(ListPath));
    if (v == "KILL")
        return true;
    int commas = 0;
    for (char c : v)
        commas += c == ',' ? 1 : 0;
    return commas == 4 && !v.empty() && v.back() == ',';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    once();
    const uint8_t group = size > 0 ? data[0] : 0;
    const uint8_t addr[4] = {10, group, 1, 1};
    memcpy(PnlBuf + PNL_IPADDR_ITEM + 3, addr, 4);
    const int ctrllan = group & 0x7F;

    FILE *f = fopen(HostsPath.c_str(), "wb");
    if (f == nullptr)
        abort();
    if (size > 1 && fwrite(data + 1, 1, size - 1, f) != size - 1)
        abort();
    fclose(f);

    netconf_reset();
    int n = load_hostfile();
    if (n < 0 || n > NETCONF_MAX || n != netconf_count())
        abort();
    for (int i = 0; i < n; i++) {
        const NetConfHost *h = netconf_host(i);
        if (h == nullptr || !ended(h->deviceid, sizeof h->deviceid) || !ended(h->hostname, sizeof h->hostname) ||
            !ended(h->cip, sizeof h->cip) || !ended(h->dip, sizeof h->dip) || !ended(h->pip, sizeof h->pip) ||
            h->pip[0] != '\0')
            abort();
        unsigned o[4];
        if (sscanf(h->cip, "%u.%u.%u.%u", &o[0], &o[1], &o[2], &o[3]) != 4 || o[0] == 0 || o[0] > 255 || o[1] == 0 ||
            o[1] > 255 || (ctrllan != 0 && static_cast<int>(o[1] & 0x7F) != ctrllan) || o[2] < 1 || o[2] > 3 ||
            o[3] == 0 || o[3] > 255)
            abort();
        const int pids[] = {4, 3, 8};
        if (h->pid != pids[o[2] - 1] || h->hostid != static_cast<int32_t>(o[3]))
            abort();
    }
    if (netconf_host(n) != nullptr)
        abort();

    // A subscriber of the list gets KILL and every host.
    ClientCmdData_t r;
    memset(&r, 0, sizeof r);
    r.cmdid = CMDID_FIRSTREF;
    sys_enc_netconf_list(&r, nullptr);
    r.cmdid = CMDID_READ;
    r.cid = 0;
    sys_enc_netconf_list(&r, nullptr);
    if (netconf_count() != n)
        abort();
    ClientReqDataQueue_t e{};
    e.strp = ListPath;
    e.cid = 1;
    char value[TALLY_VALUE_SIZE];
    int res = sys_dec_netconf_list(nullptr, &e, value, sizeof value);
    if ((n == 0 && res != -1) || (n > 0 && res != 1))
        abort();
    int lines = 0;
    for (SendQueue_t *q = client_sendqueue_head(0); q != nullptr; q = q->next) {
        if (!line_ok(std::string(reinterpret_cast<const char *>(q->buf), q->length)))
            abort();
        lines++;
    }
    if (lines != (n > 0 ? n + 1 : 0))
        abort();
    remove_all_client_sendqueue(0);
    netconf_reset();
    return 0;
}
