// The edit model on the editor's own services: the total time of an edit
// without a show start counts from the list's lowest recorder time, and
// ALL CLEAR closes the auto-record log pop-up.
#include <gtest/gtest.h>

#include "tests/zekmain/support/lo_kit.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/PNL/zek_init_data.h"

namespace {

using lo_kit::kSec;
using lo_kit::kT0;

class EditModelServices : public lo_kit::Lo {};

struct TotalRow {
    const char *what;
    int32_t show_start;  // -1 unset
    const char *list_reel;
    uint32_t status;
    int32_t total;
};

TEST_F(EditModelServices, TotalTimeFromShowStartOrListStart)
{
    // The list's edits record on reel RL00 from 01:00:00:00; the edit goes
    // in at 01:00:40:00.
    const TotalRow rows[] = {
        {"show start set", kT0 + 10 * kSec, "RL00", 1, 30 * kSec},
        {"no show start: the list's lowest recorder time", -1, "RL00", 1, 40 * kSec},
        {"no show start, nothing on the recorder's reel", -1, "OTHER", 0, 0},
    };
    zek_auxsetup_set_reel_name(aux(), "RL00", 0);
    edits({1, 2});
    for (const TotalRow &r : rows) {
        SCOPED_TRACE(r.what);
        zek_auxsetup_set_reel_name(aux(), r.list_reel, 0);
        TCPOS start{};
        TcSetPosData(&start, r.show_start, TC_TYPE_30ND);
        zek_init_set_show_start_time(init(), &start);
        cut();
        in(LOGID_R, kT0 + 40 * kSec);
        const DC_DATA *d = check();
        EXPECT_EQ(d->total.status, r.status);
        if (r.status == 1) {
            EXPECT_EQ(d->total.time.tcfield, r.total);
        }
    }
}

TEST_F(EditModelServices, AllClearClosesTheAutoRecordLogPopUp)
{
    const _AUTO_REC_LOG_POPUP_CTRL kept = Auto_Rec_Pop_Log;
    Auto_Rec_Pop_Log.disp = 1;  // left open at the end of an auto-record run
    in(LOGID_R, kT0);
    dm_all_clear_dmdata(dm());
    EXPECT_EQ(auto_rec_log_chk_popup(), 0);
    Auto_Rec_Pop_Log = kept;
}

} // namespace
