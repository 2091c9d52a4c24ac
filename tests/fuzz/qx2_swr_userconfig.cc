// The notification, list, knob and button handlers of the User1-8 Config
// page on a software screen: id lists of any length and content, user
// buttons, Clear and Execute. Nothing may read or write past the region
// or working tables; the region count stays within 69 and the cursor on
// a row, every text terminated. Queued command lines are dropped after
// each input.
//
// Input: a mode byte (bits 0-2 the model 0, 64, 256, 512, 1024, 1, 128,
// 2), then lines separated by '\n': "path#value" is a notification,
// "L<list>,<row>" a list touch, "K<knob>,<value>" a knob value,
// "B<path>#<value>" a local button.
#include "qx2/pages/engsetup/swr/config/swr_config.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string set_up()
{
    std::string root = qx2fuzz::make_root();
    qx2fuzz::open_screen(false);
    setupmenu_init();
    SwrPages_Reset();
    return root;
}

using qx2fuzz::check;
using qx2fuzz::terminated;

bool is_user(const char *name)
{
    for (const auto &u : swrusr::Userlist)
        if (!std::strcmp(name, u))
            return true;
    return false;
}

void check_state()
{
    using namespace swrusr;
    check(SwiUserConfRegionMax >= 0 && SwiUserConfRegionMax <= kRegions);
    check(SwiUserConfNowline >= 0 && (SwiUserConfRegionMax == 0 || SwiUserConfNowline < SwiUserConfRegionMax));
    for (int r = 0; r < kUserRows; r++) {
        for (const UserConfRow *t : {&SwiUserConf[r], &SwiUserConf_tly[r]})
            check(terminated(t->no, sizeof t->no) && terminated(t->name, sizeof t->name) &&
                  terminated(t->user, sizeof t->user));
        if (r < SwiUserConfRegionMax)
            check(is_user(SwiUserConf[r].user) && is_user(SwiUserConf_tly[r].user));
    }
}

constexpr int kModels[8] = {0, 64, 256, 512, 1024, 1, 128, 2};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string root = set_up();
    if (size < 1)
        return 0;
    DevRecord &r = DEV_Swr[0];
    r.model = kModels[data[0] & 7];
    DEV_MySwr[0] = &r;
    SYS_MySwrMax = 1;
    SYS_TargetSwrType = SYS_RefSwrType = r.model;
    CreatePage(0x00110000);
    CreatePage(0x73310004);
    qx2fuzz::for_each_line(data, size, 1, [&](const std::string &l) {
        qx2fuzz::run_line(l);
        SendMessage(MSG_TICK, 10, 0, 0, 0);
        check_state();
    });
    Net_Reset();
    return 0;
}
