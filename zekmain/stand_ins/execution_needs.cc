// Stand-ins for the key-console services that the edit model, the auto
// execution and device control call (see execution_needs.h): the user bits
// of the note dialog, the clip-record source and the region and channel
// conversions of the key-event and mixer-event dialogs. Those dialogs of the
// key consoles replace them.
#include "zekmain/stand_ins/execution_needs.h"

#include "common/stand_in.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/stand_ins/dialog_area_needs.h"
#include "zekmain/stand_ins/stand_in_trace.h"

namespace {

int hex_digit(uint8_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

PANEL_STAND_IN int keycode_note_get_ub(const DM_DATA *dm, uint32_t *out)
{
    if (dm == nullptr)
        return 0;
    const NOTEDATA &note = dm->note;
    const int rows = note.row_cnt < int(DM_NOTE_ROW_MAX) ? int(note.row_cnt) : int(DM_NOTE_ROW_MAX);
    for (int r = 0; r < rows; ++r) {
        const uint8_t *row = note.data[r];
        if (row[0] != 'U' || row[1] != 'B')
            continue;
        uint32_t ub = 0;
        int n = 0;
        for (; n < 8; ++n) {
            int d = hex_digit(row[2 + n]);
            if (d < 0)
                break;
            ub = ub << 4 | static_cast<uint32_t>(d);
        }
        if (n < 8)
            continue;
        if (out != nullptr)
            *out = ub;
        return 1;
    }
    return 0;
}

PANEL_STAND_IN uint32_t fm_clip_get_rec_src_id()
{
    const uint8_t src = fm_clip_get_rec_data()->src;
    return src >= LOGID_FM1 && src <= LOGID_FM8 ? src : static_cast<uint32_t>(LOGID_PGM_MAX);
}


