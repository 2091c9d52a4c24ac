// The All page in-process: the category selections and their lamps, the
// File Load Lock, the confirmations, the save (target directories removed,
// the transfers started only once every removal has ended, the version
// files of a setup save), the load (finds, the files skipped, the clearing
// of the device, the wait before the transfers), the copy between stores,
// the frame-memory category (its store folders, the renumbering of a save,
// the copy of both store trees, the found list of a load, the device's
// folders rebuilt only after the checks) and the continuous mode.
#include "qx2/pages/file/pc_file_all.h"

#include "qx2/draw/window.h"
#include "qx2/framemem/file.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/pages/file/file_xfer.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/file_request_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using file_request_kit::args;
using file_request_kit::Request;
using file_request_kit::requests;

constexpr uint32_t kAllPage = 0x71610000;
const std::string kSystem = "/mnt/data/user/root/SYSTEM/";

class AllPage : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        Register_ResetCache();
        RegionTables_Reset();
        file_lists_Reset();
        file_xfer_Reset();
        pc_file_all_Reset();
        std::snprintf(saved_regist, sizeof saved_regist, "%s", GL_RegistDataPath);
        std::snprintf(saved_import, sizeof saved_import, "%s", GL_ImportDataPath);
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
        std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "/mnt/usb/");
        GL_AutoLoad = 0;
        GL_ContinuousLoad = 0;
        GL_FileProcessing = 0;
        GL_VqeModel[0] = 0;
        SYS_FmemV6 = 1;
        std::fill(std::begin(GL_FileLock), std::end(GL_FileLock), 0);
        device(DEV_Swr[0], "SWR1", "SWR001D001");
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_MySwrMax = 1;
        device(DEV_Pnl[0], "PNL1", "PNL001D001");
        DEV_MyPnl[0] = &DEV_Pnl[0];
        SYS_MyPnlMax = 1;
        DevA = STORE_REGISTER;
        DevStrA = FileStoreCaption[STORE_REGISTER];
        DevB = STORE_HDD;
        DevStrB = FileStoreCaption[STORE_HDD];
        next_id = 900;
    }
    void TearDown() override
    {
        CreatePage(0x00110000);
        while (QueueRoot)
            queue_remove(QueueRoot->label);
        File_Reset();
        FileXferList = nullptr;
        pc_file_all_Reset();
        file_xfer_Reset();
        file_lists_Reset();
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "%s", saved_regist);
        std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "%s", saved_import);
        std::fill(std::begin(GL_FileLock), std::end(GL_FileLock), 0);
        GL_ContinuousLoad = 0;
        GL_FileProcessing = 0;
        SYS_FmemV6 = 0;
        SYS_FmemAncillary = 0;
        DeviceTables_Reset();
        SYS_MySwrMax = SYS_MyVqeMax = SYS_MyPnlMax = 0;
        SYS_MyVqe1 = SYS_MyVqe2 = SYS_MyVqe1S = SYS_MyVqe2S = -1;
        RegionGrp = 0;
        RegionTables_Reset();
        Register_ResetCache();
        PageTest::TearDown();
    }
    static void device(DevRecord &d, const char *name, const char *host)
    {
        std::snprintf(d.name, sizeof d.name, "%s", name);
        std::snprintf(d.hostname, sizeof d.hostname, "%s", host);
    }
    static void one_vqe()
    {
        device(DEV_Vqe[0], "VQE1", "VQE001D001");
        DEV_MyVqe[0] = &DEV_Vqe[0];
        SYS_MyVqeMax = 1;
        SYS_MyVqe1 = 0;
    }
    // Only these categories selected (by their buttons).
    void only(const std::vector<const char *> &categories)
    {
        if (ALLSelectOnOff)
            press("LOCAL@File@All@All Select");
        for (int i = 0; i < ALL_CATEGORIES; i++)
            if (AllTbl[i].selected)
                press((std::string("LOCAL@File@All@Category@") + AllTbl[i].category).c_str());
        for (const char *c : categories)
            press((std::string("LOCAL@File@All@Category@") + c).c_str());
    }

    void answer(const std::string &verb, int label, const std::vector<std::string> &entries, const std::string &end)
    {
        file_request_kit::answer(notify, next_id, verb, label, entries, end);
    }
    // The lines the menu sent since the last look, in their order, read
    // from its log (some leave at once, others through the queue).
    std::vector<std::string> sent()
    {
        PageTest::sent();
        const std::string text = log(), tag = "][ 15] ";
        std::vector<std::string> out;
        for (size_t p = text.find(tag, log_mark); p != std::string::npos; p = text.find(tag, p + 1)) {
            const size_t end = text.find('\n', p);
            std::string line = text.substr(p + tag.size(), end == std::string::npos ? end : end - p - tag.size());
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
                line.pop_back();
            out.push_back(line);
        }
        log_mark = text.size();
        return out;
    }
    size_t log_mark = 0;
    // Answers every file request among the lines with `reply` (the
    // directory listings of the stores with nothing); what the answers
    // make the client send is answered too. Every line seen is kept.
    void pump(std::vector<std::string> lines, const std::string &reply, std::vector<std::string> *seen = nullptr)
    {
        for (int round = 0; round < 50 && !lines.empty(); round++) {
            for (const std::string &l : lines) {
                if (seen)
                    seen->push_back(l);
                if (l.rfind("put File@", 0) != 0)
                    continue;
                const size_t hash = l.find("#L");
                if (hash == std::string::npos)
                    continue;
                const std::string path = l.substr(4, hash - 4);
                const int label = std::stoi(l.substr(hash + 2));
                const int id = next_id++;
                notify(path + "#L" + std::to_string(label) + "," + std::to_string(id));
                const bool listing = path == "File@Access@ListDir" || path == "File@Access@Find";
                notify("File@Access@Status#" + std::to_string(id) + "," + (listing ? "OK" : reply));
            }
            lines = sent();
        }
    }
    static std::vector<std::string> pairs()
    {
        std::vector<std::string> out;
        for (const XferNode *n = FileXferList; n; n = n->next)
            out.push_back(std::string(n->source) + " > " + n->destination);
        return out;
    }
    static bool has(const std::vector<std::string> &lines, const std::string &line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    static size_t first_with(const std::vector<std::string> &lines, const std::string &head)
    {
        for (size_t i = 0; i < lines.size(); i++)
            if (lines[i].rfind(head, 0) == 0)
                return i;
        return lines.size();
    }
    static const PaneNode *pane_titled(const char *title)
    {
        for (const PaneNode *p = PaneRoot; p; p = p->next)
            if (p->title && !std::strcmp(p->title, title))
                return p;
        return nullptr;
    }
    static bool pane_shown(const char *title, const char *text)
    {
        for (const PaneNode *p = PaneRoot; p; p = p->next)
            if (p->title && !std::strcmp(p->title, title) && p->text && !std::strcmp(p->text, text))
                return true;
        return false;
    }
    static bool lit(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        return b && b->status == 1;
    }
    static void present_shotbox()
    {
        RegShotbox[0][4].exist = 1;
        std::snprintf(RegShotbox[0][4].name, sizeof RegShotbox[0][4].name, "BOX5");
    }
    static bool enabled(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        return b && b->disable[7] == 0;
    }
    // The store path of a register file (row, index, host) on the hard disk.
    static std::string store_file(int row, int number, int group, int column, int host, const char *name)
    {
        RegisterFileInfo info{};
        info.number = number;
        info.group = group;
        info.column = column;
        info.host = host;
        std::snprintf(info.name, sizeof info.name, "%s", name);
        char buf[512];
        EXPECT_EQ(info2name_row(row, &info, buf, STORE_HDD, "SYSTEM", sizeof buf), 0);
        return std::string(buf).substr(7);
    }
    // The question's pane closed with "Yes".
    static void answer_yes(int pane)
    {
        ASSERT_NE(pane, 0);
        ASSERT_EQ(Pane_Quit(pane), 0);
        lmsg(LMSG_PANEQUIT, pane, 1);
    }
    // A save (A Register, B the hard disk) confirmed.
    void save_confirmed()
    {
        press("LOCAL@File@All@L to R");
        answer_yes(AllSave_PaneID);
    }
    // A load (B Register, A the hard disk) confirmed.
    void load_confirmed()
    {
        DevA = STORE_HDD;
        DevStrA = FileStoreCaption[STORE_HDD];
        DevB = STORE_REGISTER;
        DevStrB = FileStoreCaption[STORE_REGISTER];
        open(kAllPage);
        sent();
        press("LOCAL@File@All@L to R");
        answer_yes(AllLoad_PaneID);
    }
    int next_id = 900;
    char saved_regist[256] = {}, saved_import[256] = {};
};

// ---- selections -----------------------------------------------------------------

TEST_F(AllPage, EntryLightsEveryCategoryAndResetsThePowerOnDirectory)
{
    DevB = STORE_HDD;
    std::snprintf(DirB, sizeof DirB, "PWON_LD");
    std::snprintf(DirB_HDD, sizeof DirB_HDD, "PWON_LD");
    All_ClearBeforeLoad = 1;
    open(kAllPage);
    EXPECT_STREQ(DirB, "SYSTEM");
    EXPECT_STREQ(DirB_HDD, "SYSTEM");
    for (int i = 0; i < ALL_CATEGORIES; i++)
        EXPECT_TRUE(lit(AllTblButton[i])) << AllTbl[i].category;
    EXPECT_TRUE(lit(7));
    EXPECT_FALSE(lit(22));
    // The option is off on entry unless the frame memory is selected.
    EXPECT_EQ(All_ClearBeforeLoad, 0);
    EXPECT_FALSE(lit(8));
    EXPECT_FALSE(enabled(2)) << "the directory of a Register side";
    EXPECT_TRUE(enabled(4));
    const ButtonEntry *l2r = BT_Find(5), *r2l = BT_Find(6);
    ASSERT_TRUE(l2r && r2l);
    EXPECT_STREQ(l2r->caption, "Save");
    EXPECT_STREQ(r2l->caption, "Load");
}

TEST_F(AllPage, SelectionRules)
{
    open(kAllPage);
    // Fully selected: All Select clears every row; with one row clear it
    // selects them all.
    press("LOCAL@File@All@All Select");
    for (int i = 0; i < ALL_CATEGORIES; i++)
        EXPECT_EQ(AllTbl[i].selected, 0);
    EXPECT_EQ(ALLSelectOnOff, 0);
    press("LOCAL@File@All@Category@MACRO");
    EXPECT_EQ(AllTbl[10].selected, 1);
    EXPECT_TRUE(lit(50));
    press("LOCAL@File@All@All Select");
    for (int i = 0; i < ALL_CATEGORIES; i++)
        EXPECT_EQ(AllTbl[i].selected, 1);
    EXPECT_EQ(ALLSelectOnOff, 1);
    // The frame memory clears every row and forces the option on.
    press("LOCAL@File@All@Category@FRAMEMEM");
    EXPECT_EQ(FMEM_SelectOnOff, 1);
    EXPECT_EQ(All_ClearBeforeLoad, 1);
    EXPECT_FALSE(enabled(8));
    for (int i = 0; i < ALL_CATEGORIES; i++)
        EXPECT_EQ(AllTbl[i].selected, 0);
    EXPECT_TRUE(lit(8));
    EXPECT_TRUE(lit(22));
    // A table category afterwards clears it; the option stays on.
    press("LOCAL@File@All@Category@SETUP");
    EXPECT_EQ(FMEM_SelectOnOff, 0);
    EXPECT_TRUE(enabled(8));
    EXPECT_EQ(All_ClearBeforeLoad, 1);
    press("LOCAL@File@All@CLR Before Load");
    EXPECT_EQ(All_ClearBeforeLoad, 0);
    // Frame Memory on and off again enables the option's button.
    press("LOCAL@File@All@Category@FRAMEMEM");
    press("LOCAL@File@All@Category@FRAMEMEM");
    EXPECT_EQ(FMEM_SelectOnOff, 0);
    EXPECT_TRUE(enabled(8));
    // Without the new frame memory the category is cut off.
    const int shown = BT_GetVisible(22);
    SYS_FmemV6 = 0;
    open(kAllPage);
    EXPECT_NE(BT_GetVisible(22), shown);
    EXPECT_EQ(BT_GetVisible(22), 2);
}

TEST_F(AllPage, LockedCategoriesAreDeselectedAndTheLoadDoesNotStart)
{
    DevA = STORE_HDD;
    DevB = STORE_REGISTER;
    open(kAllPage);
    only({"SETUP", "MACRO"});
    GL_FileLock[10] = 1;
    GL_FileLock[2] = 1; // not selected: no matter
    press("LOCAL@File@All@L to R");
    EXPECT_EQ(AllLoad_PaneID, 0);
    EXPECT_EQ(AllTbl[10].selected, 0);
    EXPECT_EQ(AllTbl[0].selected, 1);
    EXPECT_EQ(AllTbl[2].selected, 0);
    // A save is never locked.
    press("LOCAL@File@All@Category@MACRO");
    press("LOCAL@File@All@R to L");
    EXPECT_NE(AllSave_PaneID, 0);
}

// ---- save ---------------------------------------------------------------------------

// One switcher, one effects processor and the panel: the category
// directory goes first, and only once its removal has ended do the setup
// files leave, each with its version file, the menu's own version copied
// at once.
TEST_F(AllPage, SetupSaveRemovesTheTargetFirstAndTakesTheVersionFiles)
{
    one_vqe();
    open(kAllPage);
    only({"SETUP"});
    sent();
    save_confirmed();
    std::vector<std::string> lines = sent();
    const std::vector<Request> rm = requests(lines, "Rmdir");
    ASSERT_EQ(args(rm), std::vector<std::string>{"MYHOST:" + kSystem + "SETUP"});
    EXPECT_EQ(first_with(lines, "put File@Transfer@"), lines.size());
    EXPECT_EQ(first_with(lines, "put File@Access@Copy#"), lines.size());
    EXPECT_EQ(all_removals_pending(), 1);
    // The loop goes on meanwhile; nothing is transferred.
    tick();
    tick();
    lines = sent();
    EXPECT_EQ(first_with(lines, "put File@Transfer@"), lines.size());
    EXPECT_EQ(FileXferList, nullptr);
    answer("Rmdir", rm[0].label, {}, "OK");
    EXPECT_EQ(all_removals_pending(), 0);
    lines = sent();
    const std::string setup = "MYHOST:" + kSystem + "SETUP/";
    EXPECT_TRUE(has(lines, "put File@Access@Copy#L" + std::to_string(requests(lines, "Copy").at(0).label) +
                               ",MYHOST:/var/tmp/version2/MENU," + setup + "CTRLCPU/VERSION.GUI"));
    const std::vector<std::string> p = pairs();
    for (const std::string &want : {
             "SWR001D001:DEV_0000.SST > " + setup + "SWR000D001/SETUP.DEV_0000.SST",
             "SWR001D001:VERSION.DAT > " + setup + "SWR000D001/VERSION.SWR",
             "VQE001D001:DEV_0000.DST > " + setup + "VQE000D001/SETUP.DEV_0000.DST",
             "VQE001D001:VERSION.DAT > " + setup + "VQE000D001/VERSION.VQE",
             "PNL001D001:PNL_0000.PST > " + setup + "CTRLCPU/SETUP.PNL_0000.PST",
             "PNL001D001:VERSION.SCU > " + setup + "CTRLCPU/VERSION.PNL",
             "PNL001D001:GUI_0000.PST > " + setup + "CTRLCPU/SETUP.GUI_0000.PST",
         })
        EXPECT_TRUE(std::find(p.begin(), p.end(), want) != p.end()) << want;
    // Each version pair follows its setup file.
    for (size_t i = 0; i < p.size(); i++)
        if (p[i].find("VERSION.") != std::string::npos) {
            ASSERT_GT(i, 0u);
            EXPECT_NE(p[i - 1].find("_0000."), std::string::npos) << p[i];
        }
    EXPECT_TRUE(has(lines, "put File@Transfer@Transfer#L" + std::to_string(FileXferList->label) + "," +
                               FileXferList->source + "," + FileXferList->destination));
}

// Every removal must end, a failed one too (the directory may not have
// existed), before anything is transferred.
TEST_F(AllPage, TransfersWaitForEveryRemovalFailedOnesIncluded)
{
    present_shotbox();
    open(kAllPage);
    only({"SHOTBOX", "MACROATC", "KEYMEM"});
    sent();
    save_confirmed();
    const std::vector<Request> rm = requests(sent(), "Rmdir");
    ASSERT_EQ(args(rm), (std::vector<std::string>{"MYHOST:" + kSystem + "KEYMEM", "MYHOST:" + kSystem + "SHOTBOX",
                                                  "MYHOST:" + kSystem + "MACROATC"}));
    answer("Rmdir", rm[2].label, {}, "NG([Error] Dir Operation)");
    answer("Rmdir", rm[0].label, {}, "OK");
    EXPECT_EQ(FileXferList, nullptr);
    std::vector<std::string> lines = sent();
    EXPECT_EQ(first_with(lines, "put File@Transfer@"), lines.size());
    // A second save meanwhile is refused: the first has not ended.
    EXPECT_EQ(all_save_exec(1), -1);
    answer("Rmdir", rm[1].label, {}, "OK");
    const std::vector<std::string> p = pairs();
    EXPECT_EQ(p.size(), 3u) << ::testing::PrintToString(p);
    lines = sent();
    EXPECT_LT(first_with(lines, "put File@Transfer@Transfer#L"), lines.size());
}

// A removal whose end never comes gives the operation up after a minute
// with the page's error; the next save then runs, and the lost answer, should
// it still come, starts nothing.
TEST_F(AllPage, ARemovalThatNeverEndsGivesTheOperationUp)
{
    for (bool copy : {false, true}) {
        SCOPED_TRACE(copy);
        DevA = copy ? STORE_CARD : STORE_REGISTER;
        DevB = STORE_HDD;
        open(kAllPage);
        only({"MACROATC", "KEYMEM"});
        sent();
        press("LOCAL@File@All@L to R");
        answer_yes(copy ? AllCopy_PaneID : AllSave_PaneID);
        const std::vector<Request> rm = requests(sent(), "Rmdir");
        ASSERT_EQ(rm.size(), 2u);
        answer("Rmdir", rm[0].label, {}, "OK");
        tick(59990);
        EXPECT_EQ(all_removals_pending(), 1);
        EXPECT_EQ(pane_titled("Error"), nullptr);
        tick(10);
        EXPECT_EQ(all_removals_pending(), 0);
        const PaneNode *error = pane_titled("Error");
        ASSERT_NE(error, nullptr);
        EXPECT_STREQ(error->text, "The target directory could not be cleared\nin time.\n\nNothing was saved or copied.");
        answer("Rmdir", rm[1].label, {}, "OK");
        EXPECT_EQ(FileXferList, nullptr);
        std::vector<std::string> lines = sent();
        EXPECT_EQ(first_with(lines, "put File@Transfer@"), lines.size());
        EXPECT_EQ(first_with(lines, "put File@Access@Copydir"), lines.size());
        Pane_Quit(error->id);
        // The next one is taken.
        EXPECT_EQ(copy ? all_copy_exec(1) : all_save_exec(1), 0);
        EXPECT_EQ(requests(sent(), "Rmdir").size(), 2u);
        pc_file_all_Reset();
    }
}

// The effects of the device regions beyond 99 are saved under the effect
// row and found again by the load under the DEV/PBUS row, into the same
// register of the device.
TEST_F(AllPage, DeviceEffectsBeyondNinetyNineComeBackToTheirRegister)
{
    RegEffect[24][149].exist = 1;
    std::snprintf(RegEffect[24][149].name, sizeof RegEffect[24][149].name, "DEV150");
    RegEffect[0][3].exist = 1;
    std::snprintf(RegEffect[0][3].name, sizeof RegEffect[0][3].name, "ME4");
    open(kAllPage);
    only({"EFFECT"});
    sent();
    save_confirmed();
    for (const Request &r : requests(sent(), "Rmdir"))
        answer("Rmdir", r.label, {}, "OK");
    const std::vector<std::string> saved = pairs();
    ASSERT_EQ(saved.size(), 2u) << ::testing::PrintToString(saved);
    while (QueueRoot)
        queue_remove(QueueRoot->label);
    File_Reset();
    FileXferList = nullptr;
    sent();
    // The store files found again: each back to the register it came from.
    load_confirmed();
    const std::vector<Request> finds = requests(sent(), "Find");
    ASSERT_EQ(finds.size(), 1u);
    std::vector<std::string> found;
    for (const std::string &p : saved)
        found.push_back(p.substr(p.find(" > MYHOST:") + 10));
    answer("Find", finds[0].label, found, "OK");
    std::vector<std::string> back;
    for (const std::string &p : saved)
        back.push_back(p.substr(p.find(" > ") + 3) + " > " + p.substr(0, p.find(" > ")));
    EXPECT_EQ(pairs(), back);
}

// ---- load ----------------------------------------------------------------------------

// The files of a find that do not parse, name a host not mine, carry a
// number beyond the category's bank, or a comma, are skipped; the rest is
// loaded; a failed transfer goes to the error page and the rest goes on.
TEST_F(AllPage, LoadSkipsWhatItCannotPlaceAndReportsFailedTransfers)
{
    load_confirmed();
    // Every category is selected: one find each, in table order; the key
    // snapshots (registers 0-3) get the files.
    std::vector<Request> finds = requests(sent(), "Find");
    ASSERT_EQ(finds.size(), static_cast<size_t>(ALL_CATEGORIES));
    EXPECT_EQ(finds[0].args, "MYHOST:" + kSystem + "SETUP/,*.*.*");
    ASSERT_NE(pane_titled("Load"), nullptr);
    EXPECT_EQ(AllLoadCount, ALL_CATEGORIES);
    const std::string k1 = store_file(19, 0, 0, 0, 0, "ONE"), k4 = store_file(19, 3, 0, 1, 0, "FOUR"),
                      beyond = store_file(19, 4, 0, 0, 0, "FIVE");
    std::string stranger = k1;
    stranger.replace(stranger.find("SWR000D001"), 10, "SWR000D009");
    for (size_t i = 0; i < finds.size(); i++) {
        std::vector<std::string> entries;
        if (i == 8)
            entries = {k1, "/mnt/data/user/root/SYSTEM/KSNAP/garbage", beyond, stranger, k4,
                       "/mnt/data/user/root/SYSTEM/KSNAP/SWR000D001/A,B.K1_001.SKS"};
        answer("Find", finds[i].label, entries, "OK");
        if (i + 1 < finds.size()) {
            EXPECT_EQ(AllLoadCount, static_cast<int>(finds.size() - i - 1));
        }
    }
    EXPECT_EQ(AllLoadCount, 0);
    // The option is off: nothing is cleared, the transfers start at the
    // progress pane's next turn.
    std::vector<std::string> lines = sent();
    EXPECT_EQ(first_with(lines, "put Register@All Delete@"), lines.size());
    ASSERT_EQ(pairs().size(), 2u) << ::testing::PrintToString(pairs());
    EXPECT_EQ(pairs()[0].substr(0, 7 + k1.size()), "MYHOST:" + k1);
    EXPECT_EQ(pairs()[1].substr(0, 7 + k4.size()), "MYHOST:" + k4);
    lmsg(MSG_PANEDONE, 10);
    lines = sent();
    const size_t t = first_with(lines, "put File@Transfer@Transfer#L");
    ASSERT_LT(t, lines.size());
    GL_CreatePage = 0;
    // The first fails, the second arrives.
    int failed = 0;
    for (int round = 0; round < 10 && FileXferList; round++) {
        for (const std::string &l : lines) {
            if (l.rfind("put File@Transfer@Transfer#L", 0) != 0)
                continue;
            const int label = std::stoi(l.substr(28));
            const int id = next_id++;
            notify("File@Transfer@Transfer#L" + std::to_string(label) + "," + std::to_string(id));
            notify("File@Transfer@Status#" + std::to_string(id) + "," + (failed++ == 0 ? "NG([Error] Transfer)" : "OK"));
        }
        lines = sent();
    }
    EXPECT_EQ(failed, 2) << "both files were sent";
    EXPECT_EQ(FileXferList, nullptr);
    EXPECT_EQ(GL_CreatePage, PAGE_ERROR);
}

// With "CLR Before Load" the category clears the device at the end of its
// find, and the transfers wait 5000 ms, or 3000 ms after the file
// processing the processors report during the wait.
TEST_F(AllPage, ClearBeforeLoadClearsTheDeviceAndWaits)
{
    DevA = STORE_HDD;
    DevB = STORE_REGISTER;
    open(kAllPage);
    only({"SHOTBOX"});
    press("LOCAL@File@All@CLR Before Load");
    sent();
    press("LOCAL@File@All@L to R");
    answer_yes(AllLoad_PaneID);
    const std::vector<Request> finds = requests(sent(), "Find");
    ASSERT_EQ(finds.size(), 1u);
    answer("Find", finds[0].label, {store_file(20, 4, 0, 0, 0, "BOX")}, "OK");
    std::vector<std::string> lines = sent();
    EXPECT_TRUE(has(lines, "put Register@All Delete@Shotbox#true"));
    EXPECT_EQ(AllLoad_DelTimeout, 5000);
    lmsg(MSG_PANEDONE, 4990);
    EXPECT_TRUE(sent().empty());
    GL_FileProcessing = 1;
    lmsg(MSG_PANEDONE, 10);
    EXPECT_EQ(AllLoad_Deleting, 1);
    lmsg(MSG_PANEDONE, 60000);
    EXPECT_TRUE(sent().empty());
    GL_FileProcessing = 0;
    lmsg(MSG_PANEDONE, 10);
    EXPECT_EQ(AllLoad_DelTimeout, 3000);
    lmsg(MSG_PANEDONE, 2990);
    EXPECT_TRUE(sent().empty());
    lmsg(MSG_PANEDONE, 10);
    lines = sent();
    EXPECT_LT(first_with(lines, "put File@Transfer@Transfer#L"), lines.size());
}

// ---- copy ----------------------------------------------------------------------------

TEST_F(AllPage, CopyOntoItselfIsRefusedAndRemovesNothing)
{
    DevA = DevB = STORE_HDD;
    open(kAllPage);
    sent();
    press("LOCAL@File@All@L to R");
    EXPECT_NE(pane_titled("Error"), nullptr);
    EXPECT_EQ(AllCopy_PaneID, 0);
    EXPECT_TRUE(requests(sent(), "Rmdir").empty());
}

TEST_F(AllPage, CopyRemovesTheTargetCategoriesThenCopiesTheDirectories)
{
    DevA = STORE_HDD;
    DevB = STORE_CARD;
    DevStrB = FileStoreCaption[STORE_CARD];
    std::snprintf(DirB, sizeof DirB, "SHOW");
    open(kAllPage);
    only({"SETUP", "MACRO"});
    sent();
    press("LOCAL@File@All@L to R");
    answer_yes(AllCopy_PaneID);
    const std::vector<Request> rm = requests(sent(), "Rmdir");
    ASSERT_EQ(args(rm), (std::vector<std::string>{"MYHOST:/mnt/usb/SHOW/SETUP", "MYHOST:/mnt/usb/SHOW/MACRO"}));
    answer("Rmdir", rm[0].label, {}, "OK");
    EXPECT_TRUE(requests(sent(), "Copydir").empty());
    answer("Rmdir", rm[1].label, {}, "NG([Error] Dir Operation)");
    EXPECT_EQ(args(requests(sent(), "Copydir")),
              (std::vector<std::string>{"MYHOST:" + kSystem + "SETUP/,MYHOST:/mnt/usb/SHOW/",
                                        "MYHOST:" + kSystem + "MACRO/,MYHOST:/mnt/usb/SHOW/"}));
}

// ---- frame memory ----------------------------------------------------------------------

// The memory card's store directories, whether or not the card's path
// ends in a separator: never a doubled one.
TEST_F(AllPage, FrameMemorySaveOnTheCardRemovesBothStoreDirectories)
{
    for (const char *card : {"/mnt/usb/", "/mnt/usb"}) {
        std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "%s", card);
        DevA = STORE_REGISTER;
        DevB = STORE_CARD;
        DevStrB = FileStoreCaption[STORE_CARD];
        open(kAllPage);
        if (!FMEM_SelectOnOff)
            press("LOCAL@File@All@Category@FRAMEMEM");
        sent();
        save_confirmed();
        const std::vector<Request> rm = requests(sent(), "Rmdir");
        EXPECT_EQ(args(rm), (std::vector<std::string>{"MYHOST:/mnt/usb/SYSTEM/FRAMEMEM/",
                                                      "MYHOST:/mnt/usb/SYSTEM/FMEMFOL/"}))
            << card;
        for (const Request &r : rm)
            answer("Rmdir", r.label, {}, "OK");
        while (QueueRoot)
            queue_remove(QueueRoot->label);
        File_Reset();
        FileXferList = nullptr;
        sent();
    }
}

// Every folder's stills are numbered from 1 in each bank, whatever
// registers they hold on the device, main before sub.
TEST_F(AllPage, FrameMemorySaveNumbersEachFolderFromOne)
{
    bank(100);
    store({{4, "MLOGO"}, {5, "SLOGO"}, {9, "MNEWS"}, {12, "MWEATHER"}});
    folders({{1, "NEWS"}}, {{9, 1}, {12, 1}});
    open(kAllPage);
    press("LOCAL@File@All@Category@FRAMEMEM");
    sent();
    save_confirmed();
    // The older frame memory from here: the client sends the stills under
    // the names the page gave them.
    SYS_FmemV6 = 0;
    for (const Request &r : requests(sent(), "Rmdir"))
        answer("Rmdir", r.label, {}, "OK");
    const std::string def = "MYHOST:" + kSystem + "FRAMEMEM/SWR000D001/",
                      news = "MYHOST:" + kSystem + "FMEMFOL/NEWS/SWR000D001/";
    EXPECT_EQ(pairs(), (std::vector<std::string>{
                           "SWR001D001:FMEM_004.SFM > " + def + "MLOGO.FMEM_001.SFM",
                           "SWR001D001:FMEM_005.SFM > " + def + "SLOGO.FMEM_002.SFM",
                           "SWR001D001:FMEM_009.SFM > " + news + "MNEWS.FMEM_001.SFM",
                           "SWR001D001:FMEM_012.SFM > " + news + "MWEATHER.FMEM_002.SFM",
                       }));
}

// A copy of the frame memory between stores, either way: the target's two
// store directories go first, then the source's category directory and its
// folder tree are copied as whole directories (so a still's main and sub
// files travel together) into the target directory. A copy that fails goes
// to the error list and the error page; the other still arrives, and no
// still is moved into a folder of the device.
TEST_F(AllPage, FrameMemoryCopyTakesTheStillsAndTheirFoldersToTheTarget)
{
    struct Case {
        const char *button;
        int dev_a;
        const char *dir_a;
        int dev_b;
        const char *dir_b;
        std::string source, target;
    };
    const Case cases[] = {
        {"LOCAL@File@All@L to R", STORE_HDD, "SYSTEM", STORE_CARD, "SHOW", "MYHOST:" + kSystem,
         "MYHOST:/mnt/usb/SHOW/"},
        {"LOCAL@File@All@R to L", STORE_HDD, "SYSTEM", STORE_CARD, "SHOW", "MYHOST:/mnt/usb/SHOW/",
         "MYHOST:" + kSystem},
        {"LOCAL@File@All@L to R", STORE_NETWORK, "STUDIO", STORE_HDD, "NIGHT", "MYHOST:/var/nfs/user/root/STUDIO/",
         "MYHOST:/mnt/data/user/root/NIGHT/"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source + " to " + c.target);
        DevA = c.dev_a;
        DevStrA = FileStoreCaption[c.dev_a];
        std::snprintf(DirA, sizeof DirA, "%s", c.dir_a);
        DevB = c.dev_b;
        DevStrB = FileStoreCaption[c.dev_b];
        std::snprintf(DirB, sizeof DirB, "%s", c.dir_b);
        open(kAllPage);
        if (!FMEM_SelectOnOff)
            press("LOCAL@File@All@Category@FRAMEMEM");
        // As after a frame-memory load: the copy's results move nothing.
        FMEMAllLoad = 1;
        sent();
        press(c.button);
        EXPECT_EQ(AllSave_PaneID, 0);
        EXPECT_EQ(AllLoad_PaneID, 0);
        answer_yes(AllCopy_PaneID);
        std::vector<std::string> seen = sent();
        const std::vector<Request> rm = requests(seen, "Rmdir");
        ASSERT_EQ(args(rm), (std::vector<std::string>{c.target + "FRAMEMEM/", c.target + "FMEMFOL/"}));
        for (const Request &r : rm)
            answer("Rmdir", r.label, {}, r.label == rm[0].label ? "OK" : "NG([Error] Dir Operation)");
        std::vector<std::string> lines = sent();
        seen.insert(seen.end(), lines.begin(), lines.end());
        const std::vector<Request> copies = requests(lines, "Copydir");
        ASSERT_EQ(args(copies), (std::vector<std::string>{c.source + "FRAMEMEM/," + c.target,
                                                          c.source + "FMEMFOL/," + c.target}));
        EXPECT_EQ(first_with(seen, "put File@Transfer@"), seen.size());
        GL_CreatePage = 0;
        answer("Copydir", copies[0].label, {}, "OK");
        answer("Copydir", copies[1].label, {}, "NG([Error] Dir Operation)");
        lines = sent();
        seen.insert(seen.end(), lines.begin(), lines.end());
        EXPECT_EQ(GL_CreatePage, PAGE_ERROR);
        ASSERT_EQ(Err_GetMax(), 1);
        ASSERT_NE(Err_GetText(0), nullptr);
        EXPECT_NE(std::string(Err_GetText(0)).find("FMEMFOL"), std::string::npos) << Err_GetText(0);
        EXPECT_NE(std::string(Err_GetText(0)).find("NG"), std::string::npos) << Err_GetText(0);
        EXPECT_EQ(first_with(seen, "put Frame Mem@"), seen.size());
        EXPECT_EQ(first_with(seen, "put 16@Frame Mem@"), seen.size());
        while (QueueRoot)
            queue_remove(QueueRoot->label);
        File_Reset();
        FileXferList = nullptr;
        sent();
    }
}

class AllFmemLoad : public AllPage {
protected:
    void SetUp() override
    {
        AllPage::SetUp();
        bank(100);
        store({{30, "MOLD"}});
        folders({{1, "OLDA"}, {2, "OLDB"}}, {{30, 2}});
        DevA = STORE_HDD;
        DevB = STORE_REGISTER;
        open(kAllPage);
        press("LOCAL@File@All@Category@FRAMEMEM");
        sent();
        press("LOCAL@File@All@L to R");
        answer_yes(AllLoad_PaneID);
    }
    // Serves the folder listing and then each folder's find from `tree`
    // (store folder path below the directory -> files); the lines the
    // menu sent meanwhile are kept in `seen`.
    void serve(const std::vector<std::string> &folders_listed,
               const std::vector<std::pair<std::string, std::vector<std::string>>> &tree)
    {
        std::vector<std::string> lines = sent();
        seen.insert(seen.end(), lines.begin(), lines.end());
        const std::vector<Request> ls = requests(lines, "ListDir");
        ASSERT_EQ(args(ls), std::vector<std::string>{"MYHOST:" + kSystem + "FMEMFOL/"});
        std::vector<std::string> entries;
        for (const std::string &f : folders_listed)
            entries.push_back(kSystem + "FMEMFOL/" + f + "/");
        answer("ListDir", ls[0].label, entries, "OK");
        for (int round = 0; round < 20; round++) {
            lines = sent();
            seen.insert(seen.end(), lines.begin(), lines.end());
            const std::vector<Request> finds = requests(lines, "Find");
            if (finds.empty())
                break;
            ASSERT_EQ(finds.size(), 1u) << "the folders are searched one after the other";
            const std::string dir = finds[0].args.substr(7, finds[0].args.size() - 7 - 6);
            searched.push_back(dir.substr(kSystem.size()));
            std::vector<std::string> files;
            for (const auto &[folder, names] : tree)
                if (kSystem + folder == dir)
                    for (const std::string &n : names)
                        files.push_back(dir + n);
            answer("Find", finds[0].label, files, "OK");
        }
    }
    std::vector<std::string> seen, searched;
};

TEST_F(AllFmemLoad, MainAndSubOfAStillLoadAsOnePairAfterTheDeviceIsCleared)
{
    serve({}, {{"FRAMEMEM/", {"SWR000D001/MLOGO.FMEM_005.SFM", "SWR000D001/SLOGO.FMEM_009.SFM"}}});
    EXPECT_EQ(searched, std::vector<std::string>{"FRAMEMEM/"});
    ASSERT_EQ(AllListBase.size(), 1u);
    EXPECT_EQ(AllListBase[0].pair, 1);
    // The device is cleared only now, after the checks: its thumbnails,
    // then its folders.
    const size_t thumbs = first_with(seen, "put Frame Mem@File@Delete Thumbnail@All#true");
    ASSERT_LT(thumbs, seen.size());
    EXPECT_GT(thumbs, first_with(seen, "put File@Access@Find#L"));
    EXPECT_LT(thumbs, first_with(seen, "put Frame Mem@Folder@Delete#"));
    EXPECT_TRUE(has(seen, "put Frame Mem@Folder@Delete#1"));
    EXPECT_TRUE(has(seen, "put Frame Mem@Folder@Delete#2"));
    const std::string def = "MYHOST:" + kSystem + "FRAMEMEM/SWR000D001/";
    EXPECT_EQ(pairs(), (std::vector<std::string>{def + "MLOGO.FMEM_005.SFM > SWR001D001:FMEM_001.SFM",
                                                 def + "SLOGO.FMEM_009.SFM > SWR001D001:FMEM_002.SFM"}));
    // The clearing is always on with the frame memory: 5000 ms.
    EXPECT_EQ(AllLoad_DelTimeout, 5000);
    lmsg(MSG_PANEDONE, 5000);
    std::vector<std::string> lines = sent();
    EXPECT_LT(first_with(lines, "put File@Frame Memory@"), lines.size());
}

TEST_F(AllFmemLoad, NothingFoundChangesNothingOnTheDevice)
{
    serve({"NEWS"}, {});
    EXPECT_EQ(searched, (std::vector<std::string>{"FRAMEMEM/", "FMEMFOL/NEWS/"}));
    EXPECT_TRUE(pane_shown("All Load", "No File"));
    EXPECT_EQ(first_with(seen, "put Frame Mem@"), seen.size());
    EXPECT_EQ(FileXferList, nullptr);
}

TEST_F(AllFmemLoad, TheSameStillInTwoFoldersStopsTheLoad)
{
    serve({"NEWS"}, {{"FRAMEMEM/", {"SWR000D001/MLOGO.FMEM_001.SFM"}},
                     {"FMEMFOL/NEWS/", {"SWR000D001/MLOGO.FMEM_001.SFM"}}});
    EXPECT_TRUE(pane_shown("All Load",
                           "Some requests are skipped.\n    Loading that will cause duplicate\n    file name."));
    EXPECT_EQ(first_with(seen, "put Frame Mem@"), seen.size());
    EXPECT_EQ(FileXferList, nullptr);
}

// With 15 store folders only the default folder and the first eleven in
// case-insensitive order are searched and made again on the device; files
// that do not parse or name no switcher of mine are skipped.
TEST_F(AllFmemLoad, FifteenFoldersRebuildTheFirstElevenInOrder)
{
    std::vector<std::string> listed;
    for (const char *f : {"k", "B", "o", "A", "m", "C", "d", "E", "j", "f", "G", "h", "I", "l", "n"})
        listed.push_back(f);
    serve(listed, {{"FRAMEMEM/", {"SWR000D001/MLOGO.FMEM_001.SFM", "SWR000D009/MFAR.FMEM_002.SFM", "junk"}},
                   {"FMEMFOL/C/", {"SWR000D001/MCAT.FMEM_001.SFM"}}});
    const std::vector<std::string> order = {"A", "B", "C", "d", "E", "f", "G", "h", "I", "j", "k"};
    std::vector<std::string> want = {"FRAMEMEM/"};
    for (const std::string &f : order)
        want.push_back("FMEMFOL/" + f + "/");
    EXPECT_EQ(searched, want);
    std::vector<std::string> renames;
    for (const std::string &l : seen)
        if (l.rfind("put Frame Mem@Folder@Rename#", 0) == 0)
            renames.push_back(l.substr(28));
    std::vector<std::string> want_renames;
    for (size_t i = 0; i < order.size(); i++)
        want_renames.push_back(std::to_string(i + 1) + "," + order[i]);
    EXPECT_EQ(renames, want_renames);
    EXPECT_EQ(pairs().size(), 2u) << ::testing::PrintToString(pairs());
    // Loaded, the still of a store folder moves into its folder.
    lmsg(MSG_PANEDONE, 5000);
    pump(sent(), "OK", &seen);
    EXPECT_TRUE(has(seen, "put 16@Frame Mem@Folder@Move Still#0,MCAT,3"));
}

// ---- continuous mode ---------------------------------------------------------------------

TEST_F(AllPage, ContinuousSaveRepeatsWithoutConfirmation)
{
    GL_ContinuousLoad = 1000;
    present_shotbox();
    open(kAllPage);
    only({"SHOTBOX"});
    sent();
    save_confirmed();
    pump(sent(), "OK");
    EXPECT_EQ(FileXferList, nullptr);
    EXPECT_EQ(AutoSaveRequest, 1000);
    tick(600);
    EXPECT_TRUE(requests(sent(), "Rmdir").empty());
    std::vector<Request> again;
    for (int i = 0; i < 100 && again.empty(); i++) {
        tick(100);
        again = requests(sent(), "Rmdir");
    }
    EXPECT_EQ(args(again), std::vector<std::string>{"MYHOST:" + kSystem + "SHOTBOX"});
    EXPECT_EQ(AllSave_PaneID, 0);
}

} // namespace
