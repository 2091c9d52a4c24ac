// The Error Information page (9900): the error list as rows of time and
// text, written to the error log file each time the page is built.
#include "tests/qx2/support/pages_kit.h"

#include "qx2/objects/objects.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page_ids.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

class ErrorInfoPage : public pages_kit::PageTest {
protected:
    void TearDown() override
    {
        Err_Clear();
        PageTest::TearDown();
    }
    std::string error_log() const
    {
        std::ifstream in(root.path() + "/var/log2/qx2err.log");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(ErrorInfoPage, ListsEveryEntryWithItsTimeAndWritesTheLog)
{
    Err_Clear();
    ASSERT_EQ(Err_Add("%s", "SUNRISE.ME1_005.SKF: [Error] FTP Connect"), 0);
    ASSERT_EQ(Err_Add("%s", "E,F.ME1_007.SKF: Illegal file name."), 0);
    open(PAGE_ERROR);
    ASSERT_EQ(GL_NowPage, PAGE_ERROR);
    EXPECT_EQ(LS_GetNData(1), 2);
    EXPECT_STREQ(LS_GetData(1, 0, 0), Err_GetTime(0));
    EXPECT_STREQ(LS_GetData(1, 1, 0), "SUNRISE.ME1_005.SKF: [Error] FTP Connect");
    EXPECT_STREQ(LS_GetData(1, 1, 1), "E,F.ME1_007.SKF: Illegal file name.");
    EXPECT_EQ(error_log(), "[" + std::string(Err_GetTime(0)) + "] SUNRISE.ME1_005.SKF: [Error] FTP Connect\n[" +
                               std::string(Err_GetTime(1)) + "] E,F.ME1_007.SKF: Illegal file name.\n");
}

TEST_F(ErrorInfoPage, AnEmptiedListShowsNoRowsAndEmptiesTheLog)
{
    Err_Clear();
    ASSERT_EQ(Err_Add("%s", "old entry"), 0);
    open(PAGE_ERROR);
    ASSERT_EQ(LS_GetNData(1), 1);
    open(0x00110000);
    Err_Clear();
    open(PAGE_ERROR);
    ASSERT_EQ(GL_NowPage, PAGE_ERROR);
    EXPECT_EQ(LS_GetNData(1), 0);
    EXPECT_EQ(error_log(), "");
}

// The list reaches past its twelve shown rows: every entry is a row.
TEST_F(ErrorInfoPage, EntriesBeyondTheShownRowsAreListed)
{
    Err_Clear();
    for (int i = 0; i < 40; i++)
        ASSERT_EQ(Err_Add("error %d", i), 0);
    open(PAGE_ERROR);
    EXPECT_EQ(LS_GetNData(1), 40);
    EXPECT_STREQ(LS_GetData(1, 1, 39), "error 39");
}

} // namespace
