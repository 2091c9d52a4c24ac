// The self-diagnosis refresh of the start-up: the menu asks every unit for
// its notices again, and the circuit-board notices the daemon then tells it
// of its switcher set the converter and output boards, which open the
// format-converter pages of the switcher set-up.
#include "tests/qx2/support/pages_kit.h"

#include "qx2/pages/diag/diag.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_search.h"
#include "qx2/runtime/sysconf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
const std::string CB = "INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID#";

class SelfDiagRefresh : public pages_kit::PageTest {
protected:
    // SWR1, of the model `code` names, is my switcher and the setup target.
    static void switcher(const std::string &code)
    {
        for (const std::string &l : pages_kit::switcher_config("SWR0001D001", "10.129.2.1"))
            notify(l);
        notify("Engineering Setup@System@Install@License@Model Code ID@SWR1#xxxxx" + code);
        notify("Engineering Setup@System@System Config@Setup Target#1");
    }
    static void boards(const Lines &values)
    {
        for (const std::string &v : values)
            notify(CB + v);
    }
    static Lines flags() { return {std::to_string(FCBoardExist[0]) + std::to_string(FCBoardExist[1]) + "/" +
                                   std::to_string(OutBoardExist[0]) + std::to_string(OutBoardExist[1])}; }
};

TEST_F(SelfDiagRefresh, AsksEveryUnitForItsNoticesAgain)
{
    EXPECT_EQ(SelfDiag_Refresh_All(), 0);
    EXPECT_EQ(sent(), (Lines{"put Info@Self Diagnosis Notice@PNL#true", "put Info@Self Diagnosis Notice@SWR1#true",
                             "put Info@Self Diagnosis Notice@SWR2#true", "put Info@Self Diagnosis Notice@VQE1#true",
                             "put Info@Self Diagnosis Notice@VQE2#true", "put Info@Self Diagnosis Notice@VQE3#true",
                             "put Info@Self Diagnosis Notice@VQE4#true"}));
}

TEST_F(SelfDiagRefresh, BoardNoticesSetTheBoardsOfMyFirstSwitcher)
{
    struct Case {
        const char *name;
        const char *code;
        Lines values;
        const char *flags; // FC 1, FC 2 / output 1, output 2
    } cases[] = {
        // The simulated system's switcher as the daemon tells its boards.
        {"type 64, all four", "KTR6444G", {"SWR1,10,OK,0000", "SWR1,9,OK,0000", "SWR1,13,OK,0000", "SWR1,11,OK,0000"},
         "11/11"},
        {"type 64, one missing", "KTR6444G", {"SWR1,10,OK,0000", "SWR1,9,EMPTY,0000", "SWR1,13,NG,0000"}, "10/00"},
        {"type 128 slots", "KTR6444GSF", {"SWR1,5,OK,0000", "SWR1,4,OK,0000", "SWR1,2,OK,0000", "SWR1,10,OK,0000"},
         "11/10"},
        {"type 256 slots", "KTR8444", {"SWR1,4,OK,0000", "SWR1,0,OK,0012"}, "10/10"},
        // Another switcher's, or lines not of four fields: nothing.
        {"other switcher", "KTR6444G", {"SWR2,10,OK,0000", "SWR2,9,OK,0000"}, "00/00"},
        {"three fields", "KTR6444G", {"SWR1,10,OK", "SWR1,9,OK,0000,1"}, "00/00"},
        // A type whose boards the menu does not read.
        {"type 512", "KTR6444X", {"SWR1,10,OK,0000", "SWR1,13,OK,0000"}, "00/00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FCBoardExist[0] = FCBoardExist[1] = OutBoardExist[0] = OutBoardExist[1] = 0;
        switcher(c.code);
        boards(c.values);
        EXPECT_EQ(flags(), Lines{c.flags});
    }
}

TEST_F(SelfDiagRefresh, TheDefaultSystemsBoardsOpenTheConverterPages)
{
    switcher("KTR6444G");
    // Without boards the converter pages stay shut, and the input page is
    // the one without converters.
    for (uint32_t id : {0x73320002u, 0x73330006u, 0x73330007u}) {
        EXPECT_EQ(SearchPageTable_Id(id), 0u) << std::hex << id;
        GL_CreatePage = 0;
        CreatePage(id);
        EXPECT_NE(GL_NowPage, id) << std::hex << id;
    }
    EXPECT_EQ(SearchPageTable_Id(0x73320000), 0x73320200u);
    boards({"SWR1,10,OK,0000", "SWR1,9,OK,0000", "SWR1,13,OK,0000", "SWR1,11,OK,0000"});
    for (uint32_t id : {0x73320002u, 0x73330006u, 0x73330007u}) {
        EXPECT_EQ(SearchPageTable_Id(id), id) << std::hex << id;
        open(id);
    }
    // With the second converter board the input page has its delay column.
    EXPECT_EQ(SearchPageTable_Id(0x73320000), 0x73320300u);
    open(0x73320300);
}

} // namespace
