// The background-transfer notice: the notice object's creation, its
// passing on of every message, and the return of the progress pane to the
// page whose transfer runs.
#include "qx2/pages/file/pc_file_bkgd.h"

#include "qx2/framemem/file.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

namespace {

class FileBkgdNotice : public pages_kit::PageTest {
protected:
    void TearDown() override
    {
        BkgdFileTransfer_Set(0, 0);
        PaneProgress_RestoreQuit();
        GL_NowPage = 0;
        PageTest::TearDown();
    }
};

TEST_F(FileBkgdNotice, TheNoticeDrawsItsTextAndPassesEveryMessageOn)
{
    EXPECT_EQ(pc_file_bkgdfiletransfer_create(1), 0);
    EXPECT_EQ(pc_file_bkgdfiletransfer_create(0), 1);
    for (int msg : {int(MSG_TICK), int(MSG_TOUCHDOWN), int(MSG_COMMAND), int(LMSG_BTNSEL), int(LMSG_FILESTATUS)})
        EXPECT_EQ(pc_file_bkgdfiletransfer_proc(msg, 1, 2, 3, 4), 0) << msg;
    EXPECT_EQ(pc_file_bkgdfiletransfer.create, &pc_file_bkgdfiletransfer_create);
    EXPECT_EQ(pc_file_bkgdfiletransfer.proc, &pc_file_bkgdfiletransfer_proc);
}

TEST_F(FileBkgdNotice, TheProgressPaneComesBackOnlyToThePageWhoseTransferRuns)
{
    GL_NowPage = 0x71310000;
    EXPECT_EQ(bkgdfiletransfer_progressbar_restore(), 0);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    BkgdFileTransfer_Set(0x71210000, 1);
    EXPECT_EQ(bkgdfiletransfer_progressbar_restore(), 0);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    BkgdFileTransfer_Set(0x71310000, 1);
    PaneProgress_RestoreInit("Transfer", "Just a moment, please...");
    EXPECT_EQ(bkgdfiletransfer_progressbar_restore(), 0);
    int pane = Pane_GetActiveID();
    ASSERT_NE(pane, 0);
    PaneNode *p = Pane_Find(pane);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, PANE_PROGRESS);
    EXPECT_STREQ(p->title, "Transfer");
}

} // namespace
