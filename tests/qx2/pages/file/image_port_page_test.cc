// The Image Import / Export page in-process: side B's picture listing (its
// rows as the list grows) and directory list, the import's work folder
// emptied below the root, the register names an import checks and the
// pairs and register numbers it hands to the file-transfer client, the imports it
// refuses (clashing names, too few clip frames, no free register, names
// that cannot go into a command line), the report at its end, and the
// pictures an export writes.
#include "qx2/pages/file/pc_file_imgport.h"

#include "qx2/framemem/file.h"
#include "qx2/framemem/file_local.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/pages/file/fmem_file_lists.h"
#include "qx2/pages/file/fmem_file_xfer.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/fmem_file_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace fmem_xport;
using pages_kit::Reg;

// Also handed to BkgdFileTransfer_Check, to see that a transfer started from this page is under
// way.
constexpr uint32_t kXportPage = 0x71620000;
// These texts are compared whole, so every blank and line break counts. The second is the first
// with a sentence in front and is expected as soon as there is more than one clash.
constexpr char kClashOne[] = "Following operation is not permitted.\n  - Loading to WORK AREA.\n  - Loading that will "
                             "cause duplicate\n    register name.";
constexpr char kClashMany[] = "Some requests are skipped. \nFollowing operation is not permitted.\n  - Loading to WORK "
                              "AREA.\n  - Loading that will cause duplicate\n    register name.";
constexpr char kTooFew[] = "Cannot create the clip file, because the\nnumber of selected files is insufficient.";

// Every test starts on the open page with two switchers, the first as reference and the second
// off, a bank of 100 registers and the card at /mnt/usb/. The tests play the file daemon's part by
// handing in found pictures, then call the import or export directly. What it did is read from the
// transfer list, the panes, the error list and the lines sent.
class ImagePort : public fmem_file_kit::FilePagesTest {
protected:
    void SetUp() override
    {
        FilePagesTest::SetUp();
        RegionTables_Reset();
        file_lists_Reset();
        fmem::lists_Reset();
        fmem::xfer_Reset();
        pc_file_imgport_Reset();
        // The path is a global of the whole program, so it is kept here and put back in TearDown.
        // The new path is set before the page opens, because the page lists from it.
        std::snprintf(saved_import, sizeof saved_import, "%s", GL_ImportDataPath);
        std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "/mnt/usb/");
        device(DEV_Swr[0], "SWR1", "SWR001D001");
        device(DEV_Swr[1], "SWR2", "SWR001D002");
        DEV_MySwr[0] = &DEV_Swr[0];
        DEV_MySwr[1] = &DEV_Swr[1];
        SYS_MySwrMax = 2;
        SYS_FmemV6 = 1;
        bank(100);
        open(kXportPage);
        // The row's buttons must exist before select can set them; without them select changes
        // nothing and no switcher would be chosen.
        RegionGrp = fmem::FMEM_ROW;
        PaneRegion_InitID(fmem::FMEM_ROW);
        select(896, 2);
        select(897, 0);
        // Drops the lines sent while opening, so a test that reads puts() later sees its own.
        puts();
    }
    void TearDown() override
    {
        // The page is left while the switchers and lists it works with still exist; the tables are
        // taken down after that.
        CreatePage(0x00110000);
        // Many tests end with an import still under way, as nothing here carries it out. Its mark
        // is cleared so that the next test starts with none.
        BkgdFileTransfer_Set(0, 0);
        fmem::xfer_Reset();
        fmem::lists_Reset();
        file_lists_Reset();
        pc_file_imgport_Reset();
        File_Reset();
        std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "%s", saved_import);
        DeviceTables_Reset();
        SYS_MySwrMax = 0;
        SYS_FmemV6 = 0;
        SYS_RefSwrActiveLine = 0;
        RegionGrp = 0;
        RegionTables_Reset();
        GL_NFS_Mounted = 0;
        FilePagesTest::TearDown();
    }
    // The host name is what later stands in the transfer pairs as the switcher's end, for example
    // SWR001D001.
    static void device(DevRecord &d, const char *name, const char *host)
    {
        std::snprintf(d.name, sizeof d.name, "%s", name);
        std::snprintf(d.hostname, sizeof d.hostname, "%s", host);
    }
    // States are 0 for off, 1 for on and 2 for the reference. It sets one button and leaves the
    // others, so making another switcher the reference takes two calls. An unknown id is ignored.
    static void select(int id, int state)
    {
        for (PaneChoice *b = RegionBtn[fmem::FMEM_ROW].buttons; b && b->id >= 0; b++)
            if (b->id == id)
                b->state = state;
    }
    // Pictures found on the card's top, all selected.
    static void pictures(const std::vector<std::string> &files, bool selected = true)
    {
        // A failed ASSERT leaves only this function; the calling test goes on with the pictures
        // listed so far.
        for (const std::string &f : files)
            ASSERT_EQ(xport_find_tly(("/mnt/usb/" + f).c_str(), "01.02.2026 10:00"), 0) << f;
        // A listing consists of two finds, one for the format and one for its .SUB files, and each
        // reports its end.
        xport_find_end_tly();
        xport_find_end_tly();
        // Rows are selected only after the last picture is in, because each new one is sorted in
        // and moves the rows behind it.
        for (int r = 0; r < XportListMaxB; r++)
            LS_SetSelected(2, r, selected ? 1 : 0);
    }
    // One text per transfer in list order, written as source > destination, with ext added for an
    // extended one. An empty result means that nothing was handed to the transfer client.
    static std::vector<std::string> pairs()
    {
        std::vector<std::string> out;
        for (XferNode *n = fmem::FileXferList; n; n = n->next)
            out.push_back(std::string(n->source) + " > " + n->destination + (n->extended ? " ext" : ""));
        return out;
    }
    static const PaneNode *pane_titled(const char *title)
    {
        for (const PaneNode *p = PaneRoot; p; p = p->next)
            if (p->title && !std::strcmp(p->title, title))
                return p;
        return nullptr;
    }
    // The text of the refusal the import showed ("" none); the import's own
    // progress pane has the same title.
    static std::string refusal()
    {
        // Only panes with a known refusal text count, which leaves out the import question and the
        // progress pane under the same title. The search for the word register takes in the
        // message about no empty register. The first match wins, so tests that import repeatedly
        // clear the panes in between.
        for (const PaneNode *p = PaneRoot; p; p = p->next)
            if (p->title && !std::strcmp(p->title, "Import") && p->text &&
                (!std::strcmp(p->text, kClashOne) || !std::strcmp(p->text, kClashMany) ||
                 !std::strcmp(p->text, kTooFew) || std::strstr(p->text, "register")))
                return p->text;
        return "";
    }
    static std::vector<std::string> errors()
    {
        std::vector<std::string> out;
        // A null text becomes an empty string, so the count of errors still comes out right.
        for (int i = 0; i < Err_GetMax(); i++)
            out.push_back(Err_GetText(i) ? Err_GetText(i) : "");
        return out;
    }
    char saved_import[256] = {};
};

TEST_F(ImagePort, RegisterNamesOfPictureFiles)
{
    struct Case {
        const char *path, *name;
    };
    // The first letter is S when .SUB appears after a dot, even in the middle as in X.SUB.TGA, and
    // M otherwise. The rest is the file name up to its first dot, at most eight characters:
    // PICTURE12 loses its 2 and so gets the same name as PICTURE1.
    const Case cases[] = {
        {"/mnt/usb/LOGO.TIF", "MLOGO"},
        {"/mnt/usb/LOGO.TIF.SUB", "SLOGO"},
        {"/mnt/usb/PICTURE1.TIF", "MPICTURE1"},
        {"/mnt/usb/PICTURE12.TIF", "MPICTURE1"},
        {"/mnt/usb/DIR/A.B.PNG", "MA"},
        {"/mnt/usb/long name.bmp", "Mlong nam"},
        {"MYHOST:/mnt/usb/X.SUB.TGA", "SX"},
    };
    for (const Case &c : cases) {
        char out[16];
        xport_regname(c.path, out, sizeof out);
        char cleaned[16];
        // The expected name goes through StrRegName too, so the table need not repeat which
        // characters that function replaces. The leading M or S is kept out of it.
        std::snprintf(cleaned, sizeof cleaned, "%s", c.name + 1);
        StrRegName(cleaned);
        EXPECT_EQ(std::string(out), std::string(1, c.name[0]) + cleaned) << c.path;
    }
}

TEST_F(ImagePort, TheFoundPicturesAreListedInByteOrder)
{
    // Handed in unsorted. In byte order capitals come before small letters, so b.TIF follows
    // Z.TIF, and LOGO.TIF comes before the longer name that begins with it.
    pictures({"b.TIF", "LOGO.TIF.SUB", "A.TIF", "LOGO.TIF", "Z.TIF"}, false);
    ASSERT_EQ(XportListMaxB, 5);
    const char *want[] = {"A.TIF", "LOGO.TIF", "LOGO.TIF.SUB", "Z.TIF", "b.TIF"};
    for (int r = 0; r < 5; r++) {
        EXPECT_STREQ(XportFile[static_cast<size_t>(r)].name, want[r]);
        EXPECT_STREQ(LS_GetData(2, 0, r), want[r]);
    }
    EXPECT_STREQ(LS_GetData(2, 1, 0), "01.02.2026 10:00");
    EXPECT_STREQ(XportFile[1].path, "/mnt/usb/LOGO.TIF");
}

// Side B's list shows the texts of the picture list's own nodes: when a
// found picture makes the list grow past what it holds, the nodes move and
// every row is written again, wherever the new picture goes (at the end,
// where no later row would be written otherwise, or among the others).
TEST_F(ImagePort, SideBRowsFollowThePictureListWhenItGrows)
{
    constexpr int kFiles = 48;
    std::vector<int> ascending, interleaved;
    for (int i = 0; i < kFiles; i++)
        ascending.push_back(i);
    // Gives 0, 24, 1, 25, 2, 26 and so on: each high number goes to the end, while each low one
    // after the first lands in the middle and pushes the later rows down.
    for (int i = 0; i < kFiles / 2; i++) {
        interleaved.push_back(i);
        interleaved.push_back(i + kFiles / 2);
    }
    auto name = [](int i) {
        char b[20];
        // Two digits keep the byte order of the names equal to the order of the numbers, so a
        // sorted list of numbers can stand for the expected rows.
        std::snprintf(b, sizeof b, "P%02d.TIF", i);
        return std::string(b);
    };
    auto date = [](int i) {
        char b[20];
        // Each picture has its own minute, so a row that pairs a name with another picture's date
        // is noticed. With 48 files the minutes stay below 60.
        std::snprintf(b, sizeof b, "01.02.2026 10:%02d", i);
        return std::string(b);
    };
    for (const std::vector<int> *order : {&ascending, &interleaved}) {
        SCOPED_TRACE(order == &ascending ? "ascending" : "interleaved");
        // Starts a new listing, which empties the rows of the previous order.
        ASSERT_EQ(xport_listB_init(), 0);
        std::vector<int> shown;
        for (int i : *order) {
            ASSERT_EQ(xport_find_tly(("/mnt/usb/" + name(i)).c_str(), date(i).c_str()), 0);
            // Keeps the expected rows sorted next to the page's own list, so the two can be
            // compared after every insertion.
            shown.insert(std::upper_bound(shown.begin(), shown.end(), i), i);
            ASSERT_EQ(XportListMaxB, static_cast<int>(shown.size()));
            // All rows are read again after each picture, so a text left pointing at moved nodes
            // shows at the insertion that caused it.
            for (int r = 0; r < XportListMaxB; r++) {
                const char *file = LS_GetData(2, 0, r), *when = LS_GetData(2, 1, r);
                const int want = shown[static_cast<size_t>(r)];
                ASSERT_TRUE(file && when) << "row " << r << " after " << name(i);
                ASSERT_EQ(std::string(file), name(want)) << "row " << r << " after " << name(i);
                ASSERT_EQ(std::string(when), date(want)) << "row " << r << " after " << name(i);
            }
        }
    }
}

TEST_F(ImagePort, TheListingAsksForTheFormatAndItsSecondChannelAtTheTopOrInADirectory)
{
    XportType = 2;
    ASSERT_EQ(xport_listB_init(), 0);
    std::vector<std::string> lines = puts();
    // Compares only the end of a line and asks for something in front of it, since the start of
    // the request is not what this test fixes.
    auto has = [&](const std::string &tail) {
        for (const std::string &l : lines)
            if (l.size() > tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0)
                return true;
        return false;
    };
    // At the top the request has a 1 between folder and pattern; in a directory, as below with
    // EVENT, the pattern follows the folder at once.
    EXPECT_TRUE(has(",MYHOST:/mnt/usb/,1,*.TGA")) << testing::PrintToString(lines);
    EXPECT_TRUE(has(",MYHOST:/mnt/usb/,1,*.TGA.SUB"));
    EXPECT_EQ(XportListMaxB, 0);
    std::snprintf(XportDirB, sizeof XportDirB, "EVENT");
    XportType = 3;
    ASSERT_EQ(xport_listB_init(), 0);
    lines = puts();
    EXPECT_TRUE(has(",MYHOST:/mnt/usb/EVENT,*.PNG")) << testing::PrintToString(lines);
    EXPECT_TRUE(has(",MYHOST:/mnt/usb/EVENT,*.PNG.SUB"));
    // Results of an older listing are not this page's.
    const int old = XportFind_ExecID;
    // Starting again gives the finds new numbers, so a late result under the old number must not
    // add a row.
    ASSERT_EQ(xport_listB_init(), 0);
    lmsg(LMSG_FILESTATUS, FREQ_FIND, old, reinterpret_cast<intptr_t>("/mnt/usb/EVENT/A.PNG"));
    EXPECT_EQ(XportListMaxB, 0);
    // The second find of the current listing has a number of its own, and its results go into the
    // same list. The text travels as a pointer inside an integer; a string literal lives long
    // enough for that.
    lmsg(LMSG_FILESTATUS, FREQ_FIND, XportFind_ExecID2, reinterpret_cast<intptr_t>("/mnt/usb/EVENT/A.PNG.SUB"));
    EXPECT_EQ(XportListMaxB, 1);
}

TEST_F(ImagePort, TheDirectoryListHoldsTheDirectoriesDirectlyUnderTheTop)
{
    ASSERT_EQ(xport_get_dirlist(STORE_CARD), 0);
    // Three of the eight are kept: news, with its host name removed, Alpha and BETA. Dropped are
    // the directory one level deeper, the entry without a closing slash, the name with a comma,
    // the top itself and the path under another mount.
    const char *listed[] = {"MYHOST:/mnt/usb/news/",  "/mnt/usb/Alpha/", "/mnt/usb/Alpha/deeper/", "/mnt/usb/file.TIF",
                            "/mnt/usb/a,b/",          "/mnt/usb/",       "/mnt/other/X/",          "/mnt/usb/BETA/"};
    for (const char *p : listed)
        xport_dirlist_result(STORE_CARD, p, "Mon Jan  5 12:34:56 2009");
    // The entry for the top is there from the start, before any result, and stays first: 1 + 3 =
    // 4.
    ASSERT_EQ(XportDirListMCMax, 4);
    const char *want[] = {"/(root)", "Alpha", "BETA", "news"};
    for (int i = 0; i < 4; i++)
        EXPECT_STREQ(XportDirListMC[i].name, want[i]);
    // A full list loses its last entry; an insertion beyond it is ignored.
    ASSERT_EQ(xport_get_dirlist(STORE_CARD), 0);
    // The top takes one place, so the list is full before the loop ends. The names arrive in
    // ascending order, so the last ones would belong beyond the end and are ignored.
    for (int i = 0; i < XPORT_DIRLIST_MC_MAX + 5; i++) {
        char p[40];
        std::snprintf(p, sizeof p, "/mnt/usb/D%03d/", i);
        xport_dirlist_result(STORE_CARD, p, "");
    }
    EXPECT_EQ(XportDirListMCMax, XPORT_DIRLIST_MC_MAX);
    // A sorts before D000, so it goes in right behind the top and the last entry drops out; the
    // count stays at its maximum.
    xport_dirlist_result(STORE_CARD, "/mnt/usb/A/", "");
    EXPECT_STREQ(XportDirListMC[1].name, "A");
    EXPECT_EQ(XportDirListMCMax, XPORT_DIRLIST_MC_MAX);
}

TEST_F(ImagePort, ImportingAPictureWithItsSecondChannelReservesFourRegisters)
{
    // Registers 1 and 3 are taken, which makes entry numbers and register numbers differ: a count
    // that did not skip stored registers would give 1, 2, 3 and 4.
    store({{1, "MOLD"}, {3, "MUSED"}});
    pictures({"LOGO.TIF", "LOGO.TIF.SUB"});
    ASSERT_EQ(xport_import_exec(1), 0);
    EXPECT_EQ(pairs(), (std::vector<std::string>{"MYHOST:/mnt/usb/LOGO.TIF > SWR001D001",
                                                 "MYHOST:/mnt/usb/LOGO.TIF.SUB > SWR001D001"}));
    // Registers 2, 4, 5 and 6 (numbers from 1) are free: entries 1 to 4.
    EXPECT_EQ(FileXfer::import_register(1), 2);
    EXPECT_EQ(FileXfer::import_register(2), 4);
    EXPECT_EQ(FileXfer::import_register(3), 5);
    EXPECT_EQ(FileXfer::import_register(4), 6);
    EXPECT_TRUE(BkgdFileTransfer_Check(kXportPage));
    EXPECT_EQ(refusal(), "");
}

TEST_F(ImagePort, EverySelectedSwitcherGetsAPair)
{
    // State 1 is enough for a switcher to receive the picture; it need not be the reference.
    select(897, 1);
    pictures({"LOGO.TIF"});
    ASSERT_EQ(xport_import_exec(1), 0);
    EXPECT_EQ(pairs(), (std::vector<std::string>{"MYHOST:/mnt/usb/LOGO.TIF > SWR001D001",
                                                 "MYHOST:/mnt/usb/LOGO.TIF > SWR001D002"}));
}

TEST_F(ImagePort, ClashingNamesImportNothing)
{
    struct Case {
        const char *what;
        std::vector<std::string> files;
        std::vector<Reg> stored;
        const char *message;
    };
    // A clash is counted for each name beyond the first. AB.TIF, AB.TIF.X.TIF and AB.x.TIF all
    // become MAB, which makes two clashes and brings the longer message. OTHER.TIF clashes with
    // nothing, yet it is not imported either: one clash stops the whole import.
    const Case cases[] = {
        {"two files give one name", {"PICTURE1.TIF", "PICTURE12.TIF"}, {}, kClashOne},
        {"the frame memory holds the name", {"LOGO.TIF", "OTHER.TIF"}, {{5, "MLOGO"}}, kClashOne},
        {"both", {"PICTURE1.TIF", "PICTURE12.TIF", "LOGO.TIF"}, {{5, "MLOGO"}}, kClashMany},
        {"one name three times", {"AB.TIF", "AB.TIF.X.TIF", "AB.x.TIF"}, {}, kClashMany},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        store(c.stored);
        pc_file_imgport_Reset();
        pictures(c.files);
        // The previous case's refusal would otherwise be found first and taken for this one's.
        Pane_Reset();
        puts();
        EXPECT_EQ(xport_import_exec(1), -1);
        EXPECT_EQ(refusal(), c.message);
        EXPECT_TRUE(pairs().empty());
        for (const std::string &l : puts())
            EXPECT_EQ(l.find("2SFM"), std::string::npos) << l;
        EXPECT_FALSE(BkgdFileTransfer_Check(0));
    }
}

TEST_F(ImagePort, OnlyTheSelectedRowsAreImported)
{
    pictures({"A.TIF", "B.TIF", "C.TIF"});
    // Row 1 is B.TIF, the middle one, so the import has to pass over a gap in the selection.
    LS_SetSelected(2, 1, 0);
    ASSERT_EQ(xport_import_exec(1), 0);
    EXPECT_EQ(pairs(), (std::vector<std::string>{"MYHOST:/mnt/usb/A.TIF > SWR001D001",
                                                 "MYHOST:/mnt/usb/C.TIF > SWR001D001"}));
    // Any answer but yes does nothing.
    fmem::xfer_Reset();
    // The rows are still selected, so it is the answer alone that stops the import. The transfer
    // list was emptied just before, so pairs left from the first import cannot hide this.
    EXPECT_EQ(xport_import_exec(0), -1);
    EXPECT_TRUE(pairs().empty());
}

TEST_F(ImagePort, AClipNeedsEnoughPairs)
{
    struct Case {
        bool skip;
        int switchers, files;
        bool accepted;
    };
    // What counts is files times switchers. With skip set it takes 4: three files on one switcher
    // are too few, but two files on two switchers are enough. Without it 2 will do.
    const Case cases[] = {{true, 1, 3, false}, {true, 1, 4, true}, {true, 2, 2, true},
                          {false, 1, 1, false}, {false, 1, 2, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.skip) + " " + std::to_string(c.switchers) + " " + std::to_string(c.files));
        SYS_RefSwrActiveLine = c.skip ? 3 : 0;
        select(897, c.switchers == 2 ? 1 : 0);
        fmem::set_file_type(fmem::TYPE_CLIP);
        // An accepted case leaves its pairs and a running transfer behind. All of that goes before
        // the next case, which would otherwise count old pairs or find the old refusal.
        pc_file_imgport_Reset();
        fmem::xfer_Reset();
        BkgdFileTransfer_Set(0, 0);
        File_Reset();
        Pane_Reset();
        std::vector<std::string> files;
        // RUN0000 and its neighbours have seven characters, so the digit that tells them apart
        // survives the cut to eight and no names clash.
        for (int i = 0; i < c.files; i++)
            files.push_back("RUN000" + std::to_string(i) + ".TIF");
        pictures(files);
        EXPECT_EQ(xport_import_exec(1), c.accepted ? 0 : -1);
        if (c.accepted) {
            EXPECT_EQ(refusal(), "");
            EXPECT_EQ(static_cast<int>(pairs().size()), c.files * c.switchers);
        } else {
            EXPECT_EQ(refusal(), kTooFew);
            EXPECT_TRUE(pairs().empty());
        }
    }
}

TEST_F(ImagePort, WithNoFreeRegisterTheImportIsRefused)
{
    // One free register (the last) is not enough for a main and a second
    // channel; then none is free.
    ASSERT_NE(FmemReg, nullptr);
    // Marks every register but the last as stored, directly in the table; the second round takes
    // the last one as well.
    for (int i = 0; i < SYS_FmemRegMax - 1; i++)
        FmemReg[i].stored = 1;
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        if (round == 1)
            FmemReg[SYS_FmemRegMax - 1].stored = 1;
        pc_file_imgport_Reset();
        pictures({"LOGO.TIF"});
        Pane_Reset();
        puts();
        EXPECT_EQ(xport_import_exec(1), -1);
        EXPECT_EQ(refusal(), "No empty frame memory register is left.\nNothing is imported.");
        EXPECT_TRUE(pairs().empty());
        for (const std::string &l : puts())
            EXPECT_EQ(l.find("2SFM"), std::string::npos) << l;
        EXPECT_FALSE(BkgdFileTransfer_Check(0));
    }
    // The marks were set directly in the table, so they are taken back the same way.
    for (int i = 0; i < SYS_FmemRegMax; i++)
        FmemReg[i].stored = 0;
}

TEST_F(ImagePort, UnsafeNamesGoToTheErrorListAndTheRestIsImported)
{
    // The string is put together at run time because \x01D in one literal would be the single
    // character 0x1D, and the D would be lost from the name.
    pictures({"A,B.TIF", "GOOD.TIF", std::string("C\x01") + "D.TIF"});
    // One usable picture is enough for the import to start; the two refused names wait for the
    // report at its end.
    ASSERT_EQ(xport_import_exec(1), 0);
    EXPECT_EQ(pairs(), (std::vector<std::string>{"MYHOST:/mnt/usb/GOOD.TIF > SWR001D001"}));
    for (const std::string &l : puts())
        EXPECT_EQ(l.find("A,B"), std::string::npos) << l;
    // At the end of the import the refused names are reported.
    for (XferNode *n = fmem::FileXferList; n; n = n->next)
        n->state = XFER_DONE;
    // Set to zero so that the error page found below can only have been asked for by the report.
    GL_CreatePage = 0;
    xport_import_result3(0, 0);
    // The control character is shown as a question mark, and the names come in the order of the
    // list.
    EXPECT_EQ(errors(), (std::vector<std::string>{"A,B.TIF: Not supported.", "C?D.TIF: Not supported."}));
    EXPECT_EQ(GL_CreatePage, PAGE_ERROR);
}

TEST_F(ImagePort, OnlyUnsafeNamesOpenTheErrorPageAtOnce)
{
    pictures({"A,B.TIF"});
    GL_CreatePage = 0;
    // With no picture left there is no import whose end could bring the report, so the call fails
    // and asks for the error page itself.
    EXPECT_EQ(xport_import_exec(1), -1);
    EXPECT_TRUE(pairs().empty());
    EXPECT_EQ(errors(), (std::vector<std::string>{"A,B.TIF: Not supported."}));
    EXPECT_EQ(GL_CreatePage, PAGE_ERROR);
}

TEST_F(ImagePort, FailedAndUnconvertiblePicturesAreReportedAtTheEnd)
{
    pictures({"A.TIF", "B.TIF", "C.TIF"});
    ASSERT_EQ(xport_import_exec(1), 0);
    // One switcher is selected, so the three transfers stand in the order of the pictures: A, B,
    // C. Their states are set by hand to play an import that has ended.
    XferNode *n = fmem::FileXferList;
    ASSERT_NE(n, nullptr);
    n->state = XFER_ERROR;
    std::snprintf(n->message, sizeof n->message, "A.TIF: NG");
    n->next->state = XFER_SKIPPED;
    std::snprintf(n->next->message, sizeof n->next->message, "B.TIF: Not supported.");
    // A finished transfer adds no line to the report, so two errors are expected from three
    // pictures.
    n->next->next->state = XFER_DONE;
    GL_CreatePage = 0;
    puts();
    xport_import_result3(0, 0);
    EXPECT_EQ(errors(), (std::vector<std::string>{"A.TIF: NG", "B.TIF: Not supported."}));
    EXPECT_EQ(GL_CreatePage, PAGE_ERROR);
    // The report also ends the background transfer; until then the page counts as busy.
    EXPECT_FALSE(BkgdFileTransfer_Check(0));
    // The default folder moves nothing.
    for (const std::string &l : puts())
        EXPECT_EQ(l.find("Move Still"), std::string::npos) << l;
}

TEST_F(ImagePort, ImportsIntoAnotherFolderMoveBothChannels)
{
    folders({{0, "DEFAULT"}, {7, "NEWS"}});
    pictures({"LOGO.TIF"});
    ASSERT_EQ(xport_import_exec(1), 0);
    // Set only after the import has started: the folder is looked up when the import ends. The 1
    // is a position in the folder list, and the line sent carries what FMCtrl_GetFolderId returns
    // for it.
    fmem::FolderID = 1;
    for (XferNode *n = fmem::FileXferList; n; n = n->next)
        n->state = XFER_DONE;
    puts();
    xport_import_result3(0, 0);
    std::vector<std::string> lines = puts();
    const int id = FMCtrl_GetFolderId(1);
    // Both names are moved although only LOGO.TIF was imported, because a single picture can hold
    // a second channel and then gives two stills.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "put Frame Mem@Folder@Move Still#0,SLOGO," + std::to_string(id)),
              lines.end())
        << testing::PrintToString(lines);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "put Frame Mem@Folder@Move Still#0,MLOGO," + std::to_string(id)),
              lines.end());
    EXPECT_TRUE(errors().empty());
    // The folder choice is a global and goes back to the default, so that later imports move
    // nothing.
    fmem::FolderID = 0;
}

TEST_F(ImagePort, NothingListedAsksNothing)
{
    // With no rows the call fails before it shows a pane, so the operator is never asked about an
    // empty import.
    EXPECT_EQ(xport_import_sel(), -1);
    EXPECT_EQ(pane_titled("Import"), nullptr);
    pictures({"A.TIF"});
    // This only puts the question; the import itself starts with the answer, in xport_import_exec.
    EXPECT_EQ(xport_import_sel(), 0);
    ASSERT_NE(pane_titled("Import"), nullptr);
    EXPECT_STREQ(pane_titled("Import")->text,
                 "If the image file includes 2nd channel, two \nframe memory images will be created.");
}

// "Import" empties the work folder an earlier import left, on the disk or,
// when the program runs from the RAM disk after a disk failure, under
// /var/tmp, and syncs twice before it asks. The folder is the one below the
// program's root: the stand-in for rm records every call and removes only
// what lies below the root, so a path outside it would show in its calls
// and leave the root's folder in place.
TEST_F(ImagePort, ImportEmptiesTheWorkFolderBelowTheRootOnly)
{
    const std::string calls = "/var/tmp/rm.calls", syncs = "/var/tmp/sync.calls";
    // A link to this machine's rm would be written through: it goes first.
    std::error_code gone;
    std::filesystem::remove(root.at("/bin/rm"), gone);
    // The script writes its arguments to the call log and then removes, with the machine's own rm,
    // only those that lie below the test root. Everything else is logged and left alone.
    root.write("/bin/rm", "#!/bin/sh\n"
                          "echo \"$*\" >> '" + root.at(calls) + "'\n"
                          "for a in \"$@\"; do\n"
                          "  case \"$a\" in '" + root.path() + "'/*) /bin/rm -rf -- \"$a\" ;; esac\n"
                          "done\n");
    // Without the execute bit the script could not be run as a command.
    ASSERT_EQ(chmod(root.at("/bin/rm").c_str(), 0755), 0);
    root.stand_in_tool("/bin/sync");
    pictures({"A.TIF"});
    struct Case {
        int ram_disk;
        const char *removed, *kept;
    };
    const Case cases[] = {
        {0, "/mnt/data/XPORT", "/var/tmp/XPORT"},
        {1, "/var/tmp/XPORT", "/mnt/data/XPORT"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.removed);
        // Both folders are filled in each round, so the wrong choice shows twice: its own folder
        // is gone and the right one is still there.
        for (const char *d : {c.removed, c.kept})
            root.write(std::string(d) + "/SWR000D001/MOLD.FMEM_001.SFM", "AN EARLIER IMPORT\n");
        // The name begins like the work folder's, so a removal by pattern, such as XPORT*, would
        // take it too.
        root.write("/mnt/data/XPORT.KEEP", "NEXT TO IT\n");
        root.write(calls, "");
        root.write(syncs, "");
        Pane_Reset();
        // Set only around the press and put back before the first check.
        GL_IsRamDisk = c.ram_disk;
        press("LOCAL@File@XPort@Import");
        GL_IsRamDisk = 0;
        EXPECT_FALSE(root.exists(c.removed));
        EXPECT_TRUE(root.exists(std::string(c.kept) + "/SWR000D001/MOLD.FMEM_001.SFM"));
        EXPECT_TRUE(root.exists("/mnt/data/XPORT.KEEP"));
        // The whole log is compared, so there was exactly one call and it named this folder alone.
        EXPECT_EQ(root.read(calls), "-rf " + root.at(c.removed) + "\n");
        // Each call without arguments leaves one empty line, so two calls give two line ends.
        EXPECT_EQ(root.read(syncs), "\n\n");
        ASSERT_NE(pane_titled("Import"), nullptr);
        EXPECT_GT(XportImport_PaneID, 0);
    }
}

TEST_F(ImagePort, ExportWritesAPicturePerChannelOfTheReferenceSwitcher)
{
    store({{1, "MLOGO"}, {2, "SLOGO"}, {3, "MMAIN"}});
    // Both channels of a still are reached through the index of its main name.
    const int logo = FMCtrl_GetStillIdx("MLOGO"), main_only = FMCtrl_GetStillIdx("MMAIN");
    ASSERT_GE(logo, 0);
    ASSERT_GE(main_only, 0);
    // The rows must exist before cells are added to them, and ListMaxA is set to match their
    // number.
    fmem::side_rows(SIDE_A)->assign(2, fmem::FmemRow{});
    ListMaxA = 2;
    const int models[] = {logo, main_only};
    // Both switchers get a cell for each still, four in all, so an export that took every cell
    // would give more than the three pictures expected.
    for (int r = 0; r < 2; r++)
        for (int sw = 0; sw < 2; sw++) {
            fmem::FmemFileInfo i{};
            i.number = r;
            i.model = models[r];
            i.column = sw;
            i.host = sw;
            ASSERT_EQ(fmem::cell_add(SIDE_A, &i, ""), 0);
        }
    // The selection starts at row 0 and covers two rows, so both stills are exported.
    ListSelA = 0;
    ListNum = 2;
    // Type 1 gives the ending .BMP; the second channel's picture adds .SUB to it.
    XportType = 1;
    std::snprintf(XportDirB, sizeof XportDirB, "SHOW");
    ASSERT_EQ(xport_export_sel(), 0);
    // Switcher 1 is the reference: its registers only; a still without a
    // second channel gives one picture.
    std::vector<std::string> got = pairs();
    ASSERT_EQ(got.size(), 3u) << testing::PrintToString(got);
    EXPECT_NE(got[0].find(" > MYHOST:/mnt/usb/SHOW/LOGO.BMP"), std::string::npos) << got[0];
    // Searching backwards from position 0 can only match at the very start, so the source has to
    // be the reference switcher.
    EXPECT_EQ(got[0].rfind("SWR001D001:", 0), 0u) << got[0];
    EXPECT_NE(got[1].find(" > MYHOST:/mnt/usb/SHOW/LOGO.BMP.SUB"), std::string::npos) << got[1];
    EXPECT_NE(got[2].find(" > MYHOST:/mnt/usb/SHOW/MAIN.BMP"), std::string::npos) << got[2];
    EXPECT_TRUE(BkgdFileTransfer_Check(kXportPage));
}

TEST_F(ImagePort, ExportNeedsACardOrShareAndSomethingToWrite)
{
    ListMaxA = 0;
    EXPECT_EQ(xport_export_sel(), -1);
    // Pictures are exchanged with a card or the network share only; with the hard disk on side B
    // the listing is refused too.
    XportDevB = STORE_HDD;
    EXPECT_EQ(xport_export_sel(), -1);
    EXPECT_EQ(xport_listB_init(), -1);
}

TEST_F(ImagePort, FileTypesOfferedOnThePage)
{
    EXPECT_EQ(xport_filetype_sel(3), -1); // All is never offered
    EXPECT_EQ(xport_filetype_sel(1), 0);
    EXPECT_EQ(fmem::file_type(), fmem::TYPE_CLIP);
    // Without the extended capacity type 2 is refused, and a refused choice leaves the type as it
    // was, here Clip.
    Extended_Capacity = 0;
    EXPECT_EQ(xport_filetype_sel(2), -1);
    EXPECT_EQ(fmem::file_type(), fmem::TYPE_CLIP);
    EXPECT_EQ(xport_filetype_sel(0), 0);
    EXPECT_EQ(fmem::file_type(), fmem::TYPE_STILL);
}

// The page offers no All: coming from a page that showed All, side A
// lists what the file type it falls back to (Still) holds, the normal-bank
// stills only.
TEST_F(ImagePort, ComingWithAllSideAListsTheStillsItFallsBackTo)
{
    // SetUp has already opened the page. It is left first, so that opening it again runs the entry
    // with the values set here.
    CreatePage(0x00110000);
    Extended_Capacity = 1;
    // Register 0x4001 lies outside the normal bank. With the type All it would be listed too, so a
    // count of 1 shows that the list was built after the type had changed.
    store({{1, "MLOGO"}, {0x4001, "MWIDE"}});
    fmem::set_file_type(fmem::TYPE_ALL);
    open(kXportPage);
    EXPECT_EQ(fmem::file_type(), fmem::TYPE_STILL);
    EXPECT_EQ(ListMaxA, 1);
    ASSERT_EQ(fmem::ListA.size(), 1u);
    EXPECT_STREQ(fmem::ListA[0].name, "LOGO");
    EXPECT_EQ(fmem::ListA[0].bank, 0);
}

TEST_F(ImagePort, SideAIsTheRegisterAndAStoreOnSideBBecomesTheHardDisk)
{
    CreatePage(0x00110000);
    // Both sides get a store that the page does not keep: A has to be the register, and B may not
    // be.
    DevA = STORE_CARD;
    DevB = STORE_REGISTER;
    std::snprintf(DirB_HDD, sizeof DirB_HDD, "EVENING");
    open(kXportPage);
    EXPECT_EQ(DevA, STORE_REGISTER);
    EXPECT_EQ(DevB, STORE_HDD);
    // When side B falls back to the hard disk, it also takes over the directory remembered for
    // that disk.
    EXPECT_STREQ(DirB, "EVENING");
}

} // namespace
