// The entry a processor worker runs next, and the speed-up count that a
// pass with nothing waiting starts again.
#include <gtest/gtest.h>

#include <vector>

#include "tests/tolm/support/tolm_kit.h"
#include "tolm/ftp/ftp_session.h"
#include "tolm/ftp/ftp_transfer.h"
#include "tolm/requests/queue.h"

TEST(NextTransfer, WaitingFirstThenCancelledAndTheCountOnIdle)
{
    struct Row {
        const char *what;
        std::vector<int> states; // the queue, in order
        int count_before;
        int pick; // index into states, -1 for none
        int count_after;
    } rows[] = {
        {"empty queue", {}, 3, -1, 0},
        {"only entries in progress", {FILEXFER_STARTED, FILEXFER_WAIT_RESULT}, 4, -1, 0},
        {"a cancelled entry", {FILEXFER_WAIT_RESULT, FILEXFER_CANCELED}, 3, 1, 0},
        {"a waiting entry", {FILEXFER_WAIT_RESULT, FILEXFER_WAIT_START}, 3, 1, 3},
        {"waiting before cancelled", {FILEXFER_CANCELED, FILEXFER_WAIT_START, FILEXFER_WAIT_START}, 5, 1, 5},
        {"fast mode stays", {FILEXFER_WAIT_START}, 1, 0, 1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        tolm_kit::RootScope rs;
        std::vector<TlmQueueRecord *> entries;
        uint32_t uid = 0x10;
        for (int st : r.states) {
            TlmQueueRecord rec = tolm_kit::make_record(INDX_FILE_TRANSFER, uid++, "/mnt/data/x.dat", st);
            entries.push_back(tlmqueue_insert_copy(TLMQ_KIND_NORMAL, &rec));
        }
        continuous_xfer_num = r.count_before;
        TlmQueueRecord *got = ktrvqe_next_entry();
        EXPECT_EQ(got, r.pick < 0 ? nullptr : entries[static_cast<size_t>(r.pick)]);
        EXPECT_EQ(continuous_xfer_num, r.count_after);
        EXPECT_EQ(tlmqueue_count(), static_cast<int>(r.states.size())) << "the queue is left as it was";
    }
    continuous_xfer_num = 0;
}
