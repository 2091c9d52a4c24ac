// Helpers of the list-operation layer tests: a list of the test's own made
// the internal EDL, edits stored straight into it by number (cut edits of
// the engine tests), and the standard cut composed on the current DM.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "tests/zekmain/support/ax_kit.h"
#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/list_operation/lo_int_local.h"

namespace lo_kit {

using auto_ex_kit::kSec;
using auto_ex_kit::kT0;

class Lo : public ax_kit::Ax {
protected:
    void SetUp() override
    {
        lo_intUseEdl(list_.l);
        g_loIntBackupTrigger = 0;
    }
    void TearDown() override
    {
        lo_intUseEdl(nullptr);
        g_loIntBackupTrigger = 0;
    }

    lm_edit_data *edl() { return list_.l; }
    const lm_list_info *head() { return list_.h(); }

    // Stores cut edits with the numbers given, in that order, each ten
    // seconds after the one before on the recorder.
    void edits(std::initializer_list<uint16_t> nums, uint8_t type = TC_TYPE_30ND)
    {
        int32_t k = static_cast<int32_t>(head()->listLen);
        for (uint16_t n : nums) {
            lm_kit::make_cut(&work_, n, kT0 + k * 20 * kSec, 10 * kSec, type);
            ASSERT_EQ(lm_storeEdit(edl(), &work_, LM_EDITNO_LAST), 0) << "edit " << n;
            k++;
        }
    }
    // Edit numbers in list order.
    std::vector<uint16_t> numbers()
    {
        std::vector<uint16_t> v;
        for (int32_t p = 0; p < lo_get_edt_cnt(); p++)
            v.push_back(lo_CvtPosNum(p));
        return v;
    }
    bool recorded(uint16_t n) { return lo_GetNoRecMarkCount(n, n) == 0 && lo_chk_edt_num_ext(n); }

    // The standard cut from P1 on the current DM with its timecode type.
    void cut_of(uint8_t type, uint16_t num)
    {
        device(LOGID_R, 0);
        device(LOGID_P1, 1);
        dm_set_fromsrc(dm(), LOGID_P1);
        in(LOGID_R, kT0, type);
        dur(LOGID_R, 10 * kSec, type);
        in(LOGID_P1, kT0 + 10 * kSec, type);
        dm_set_editnum(dm(), num);
    }

    lm_kit::List list_{512};
    DC_DATA work_{};
};

} // namespace lo_kit
