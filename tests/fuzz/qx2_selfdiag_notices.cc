// The units' self-diagnosis as the menu takes it from the daemon: fuzzed
// notices of the switchers, effects processors and the panel (Ethernet
// states, maintenance items, any item with any value: wrong field counts,
// unknown units and links, long texts, numbers out of range), error
// statuses naming any unit, and the Error Status setting. Nothing may read
// or write past the maintenance tables, the notice status or the link
// states; every kept text stays terminated, every count and state in range.
// The queued lines and the status-file transfers are dropped after each
// input.
//
// Input: a selector byte (bit 0: the panel is of model type 512; bit 1:
// Error Popup on), then lines separated by '\n'. A line's first character
// chooses its head: 'S' "INFORMATION@SWR Self Diagnosis Notice@", 'V' the
// VQE one, 'P' the PNL one, 'W' "WARNING@Switcher Error Status#", 'Q'
// "WARNING@VQE Error Status#", 'E' "WARNING@Panel Error Status#"; the rest
// follows it. Any other line is a notification "path#value" as it stands.
#include "qx2/framemem/file.h"
#include "qx2/pages/diag/diag.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/sysconf.h"
#include "tests/fuzz/qx2_page_fuzz.h"
#include "tests/qx2/support/selfdiag_units.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using qx2fuzz::check;
using qx2fuzz::terminated;

void set_up()
{
    qx2fuzz::open_root_screen({"/mnt/data/log", "/var/tmp"});
}

void check_state()
{
    static const char *const units[] = {"PNL", "SWR1", "SWR2", "VQE1", "VQE2", "VQE3", "VQE4", "XYZ", ""};
    static const char *const links[] = {"VQE1", "VQE2", "VQE3", "VQE4", "KTR1", "KTR2", "DCU1", "DCU2", "X"};
    for (const char *u : units)
        for (const char *l : links) {
            int s = SelfDiag_LinkState(u, l);
            check(s >= -1 && s <= 1);
        }
    for (int u = 0; u < SelfDiagUnitMax; u++) {
        int n = SelfDiag_StatusCount(u);
        check(n >= 0 && n <= SelfDiagStatusMax);
        for (int i = 0; i < n; i++) {
            const SelfDiagNotice *s = SelfDiag_Status(u, i);
            check(s != nullptr);
            check(terminated(s->stamp, sizeof s->stamp) && terminated(s->item, sizeof s->item) &&
                  terminated(s->value, sizeof s->value));
        }
        for (int b = 0; b < MaintBoards; b++) {
            const MaintBoard *m = Maint_Board(u, b);
            check(m != nullptr);
            check(terminated(m->status, sizeof m->status) && terminated(m->temp_status, sizeof m->temp_status));
        }
        for (int f = 0; f < MaintFans; f++) {
            const MaintFan *m = Maint_Fan(u, f);
            check(m != nullptr);
            check(terminated(m->hours_status, sizeof m->hours_status) &&
                  terminated(m->speed_status, sizeof m->speed_status) && terminated(m->unit, sizeof m->unit));
        }
        for (int p = 0; p < MaintPsus; p++) {
            const MaintPsu *m = Maint_Psu(u, p);
            check(m != nullptr);
            check(terminated(m->unit, sizeof m->unit));
            for (const auto &st : m->state)
                check(terminated(st, sizeof st));
        }
    }
    for (int u = 0; u < SelfDiagUnitMax + 2; u++) {
        int f = SelfDiag_Fetching(u);
        check(f == 0 || f == 1);
    }
    check(GL_ErrorPopup_On == 0 || GL_ErrorPopup_On == 1);
}

std::string with_head(const std::string &line)
{
    if (line.empty())
        return line;
    const char *head = nullptr;
    switch (line[0]) {
    case 'S': head = "INFORMATION@SWR Self Diagnosis Notice@"; break;
    case 'V': head = "INFORMATION@VQE Self Diagnosis Notice@"; break;
    case 'P': head = "INFORMATION@PNL Self Diagnosis Notice@"; break;
    case 'W': head = "WARNING@Switcher Error Status#"; break;
    case 'Q': head = "WARNING@VQE Error Status#"; break;
    case 'E': head = "WARNING@Panel Error Status#"; break;
    default: return line;
    }
    return head + line.substr(1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool ready = (set_up(), true);
    (void)ready;
    if (size < 1)
        return 0;
    File_Reset();
    SelfDiag_Reset();
    MaintenanceTables_Reset();
    selfdiag_units::mine((data[0] & 1) != 0 ? 512 : 0);
    GL_ErrorPopup = (data[0] & 2) ? 1 : 0;
    GL_ErrorPopup_On = 0;
    qx2fuzz::for_each_line(data, size, 1, [](const std::string &line) {
        std::string full = with_head(line);
        if (full.empty())
            return;
        // The daemon's lines are at most a buffer long.
        if (full.size() > 1000)
            full.resize(1000);
        qx2fuzz::run_line(full[0] == 'L' || full[0] == 'K' || full[0] == 'B' ? " " + full : full);
        check_state();
    });
    Net_Reset();
    return 0;
}
