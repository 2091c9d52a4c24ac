// The output converter pages' shared readers (swr_outfc_local.h).
#include "qx2/pages/engsetup/swr/fc/swr_outfc_local.h"
#include "qx2/pages/engsetup/swr/input/swr_input_local.h"
#include "qx2/pages/engsetup/swr/output/swr_output_local.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/text.h"

#include <cstring>

namespace swroutfc {

// Turns the raw messages and value texts that reach the output converter pages into checked
// numbers and stored rows. on_notification and on_button copy the value into a stack buffer and
// call the page's handler, so a handler must not keep that pointer after it returns. The handler
// then calls assign_store or fcout_offset, which log a refusal under the caller's name and return
// -1.
int assign_store(const char *value, int first, int last, int *row, const char *who)
{
    char buf[128];
    // The split works on a copy, since the untouched value is passed on whole to
    // swrout::assign_store below.
    swrin_local::copy_value(buf, sizeof buf, value);
    char *f[4];
    int out = 0;
    if (SplitVars(buf, f, 4) != 3 || !swrout::read_int(f[0], &out)) {
        Log_Output(3, LOGMOD_SWR_SETUP, "%s: Output Assign value \"%.64s\" is not output,source,class", who,
                   value ? value : "");
        return -1;
    }
    // Checked before the store, so an output the calling page does not handle leaves the shared
    // Output Assign table unchanged.
    if (out < first || out > last) {
        Log_Output(3, LOGMOD_SWR_SETUP, "%s: Output Assign output %d is outside %d-%d", who, out, first, last);
        return -1;
    }
    int r = swrout::assign_store(value, row);
    if (r < 0)
        return -1;
    // These pages show the second link's output as assigned.
    if (r == 1)
        ktr_strncpy(swrout::OutAssign[*row].source, f[1], sizeof swrout::OutAssign[*row].source);
    return 0;
}

const char *output_source_name(int n)
{
    if (n < 1 || n > 48)
        return nullptr;
    // Outputs count from 1 and rows from 0: output 15 is row 14.
    const swrout::OutAssignRow &a = swrout::OutAssign[n - 1];
    return swrout::source_name(a.cls, a.source);
}

int fcout_offset(const char *path, const char *value, int max, int *index, int *offset, const char *who)
{
    int j = 0, b = 0;
    // With max 4, a path ending in "Output Assign@3" gives index 3, while 4 is refused. *index and
    // *offset are written only after both checks pass.
    if (swrin_local::number_after(path, kFcOutAssign, &j) < 0 || j < 0 || j >= max) {
        Log_Output(3, LOGMOD_SWR_SETUP, "%s: %.96s is not an FC output 0-%d", who, path, max - 1);
        return -1;
    }
    if (swrin_local::read_int(value, &b) < 0 || b < 0 || b > 7) {
        Log_Output(3, LOGMOD_SWR_SETUP, "%s: FC output %d offset \"%.16s\" is not 0-7", who, j, value);
        return -1;
    }
    *index = j;
    *offset = b;
    return 0;
}

bool notification(intptr_t ax, intptr_t bx, const char **path, char *value, int size)
{
    if (!ax || !bx)
        return false;
    *path = MsgText(ax);
    // The match is made anywhere in the path, not just at its start.
    if (std::strstr(*path, "LOCAL") || std::strstr(*path, "Panel@Common"))
        return false;
    swrin_local::copy_value(value, size, MsgText(bx));
    return true;
}

void on_notification(intptr_t ax, intptr_t bx, void (*command)(const char *path, const char *value))
{
    const char *path = nullptr;
    char value[512];
    if (notification(ax, bx, &path, value, sizeof value))
        command(path, value);
}

void on_button(intptr_t ax, intptr_t bx, void (*button_sel)(const char *path, const char *value))
{
    if (!ax)
        return;
    char value[64];
    swrin_local::copy_value(value, sizeof value, bx ? MsgText(bx) : "");
    button_sel(MsgText(ax), value);
}

} // namespace swroutfc
