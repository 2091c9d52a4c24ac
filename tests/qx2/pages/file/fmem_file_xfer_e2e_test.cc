// End to end inside a private network namespace, with the test process as
// the menu (the runtime in process, dialled straight to Varnix, which hands
// the file requests to tolm): frame-memory still files listed in one hard
// disk directory are copied into another with new numbers, then renamed
// there into the generic host folder and deleted; on the File > Frame
// Memory page, three paired stills are saved from the frame memory to the
// hard disk and three pairs of the disk are loaded into a folder of the
// frame memory; with both switchers on the panel, the save takes each
// switcher's stills into a folder of its own.
#include "tests/qx2/support/fmem_netns_stack.h"

#include "qx2/framemem/file.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/pages/file/fmem_file_xfer.h"
#include "qx2/pages/file/pc_file_fmem.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fmem_pump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <string>
#include <vector>

namespace {

using namespace testsupport;

class FmemFileEndToEnd : public fmem_netns_stack::MenuInProcess {
protected:
    void SetUp() override
    {
        MenuInProcess::SetUp();
        if (!fmem_netns_stack::inside() || IsSkipped() || HasFatalFailure())
            return;
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
        file_lists_Reset();
        fmem::lists_Reset();
        fmem::xfer_Reset();
        PaneRegion_InitID(fmem::FMEM_ROW);
        for (PaneChoice *b = RegionBtn[fmem::FMEM_ROW].buttons; b && b->id >= 0; b++)
            b->state = b->id == 896 ? 2 : 0;
        SYS_FmemRegMax = 100;
    }
    void TearDown() override
    {
        if (fmem_netns_stack::inside()) {
            fmem::xfer_Reset();
            fmem::lists_Reset();
            file_lists_Reset();
        }
        MenuInProcess::TearDown();
    }
    static void on_hdd(int side, const char *dir)
    {
        const FileSideRefs *s = file_side(side);
        *s->dev = STORE_HDD;
        *s->devstr = FileStoreCaption[STORE_HDD];
        std::snprintf(s->dir, 16, "%s", dir);
        *s->sel = 0;
    }
    // A still file written into a directory's default folder and listed on
    // a side.
    void still(int side, const char *dir, const std::string &file, const std::string &body)
    {
        const std::string path = "/mnt/data/user/root/" + std::string(dir) + "/FRAMEMEM/" + generic() + "/" + file;
        root.write(path, body);
        ASSERT_EQ(fmem::find_tly(path.c_str(), "01.02.2026 10:00", side), 0) << path;
    }
    std::string generic() const { return "SWR000" + swr_host.substr(6); }
    std::string folder(const char *dir) const { return "/mnt/data/user/root/" + std::string(dir) + "/FRAMEMEM/" + generic() + "/"; }
    // What follows a stored still's header.
    std::string picture(const std::string &path) const
    {
        std::string body = root.read(path);
        return body.size() > 64 ? body.substr(64) : std::string();
    }
    std::string tail_log() const { return log(0).substr(log_size() > 4000 ? log_size() - 4000 : 0); }
    // The page opened again with the sides as they are now.
    static void page()
    {
        CreatePage(0x00110000);
        ASSERT_EQ(CreatePage(0x71510200), 0);
        ASSERT_EQ(GL_NowPage, 0x71510200u);
    }
    // The frame-memory status lines of the menu's log.
    std::string frame_mem_lines() const
    {
        std::string all = menu_lines(), out;
        for (size_t at = 0; at < all.size();) {
            size_t end = all.find('\n', at);
            std::string line = all.substr(at, end == std::string::npos ? std::string::npos : end - at);
            bool wanted = (line.find("File Name Sense#") != std::string::npos && line[0] != '[') ||
                          line.find("Frame Mem@Folder@") != std::string::npos || line.find("Max Register#") != std::string::npos;
            if (wanted && line.find("] add ") == std::string::npos && line.find("Folder Status@") == std::string::npos &&
                line.find("#00000000000000000000000000000000") == std::string::npos)
                out += line + "\n";
            at = end == std::string::npos ? all.size() : end + 1;
        }
        return out.substr(0, 6000);
    }
    // The lines the menu queued, from its own log.
    std::string menu_lines() const { return root.read("/var/log2/fmem_pages.log"); }
    static size_t count(const std::string &text, const std::string &what)
    {
        size_t n = 0;
        for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
            n++;
        return n;
    }
    // The (first) switcher reports these registers stored, its folder 1
    // named `folder1` when one is given; the menu reads its frame memory
    // afresh and knows the pairs (and the folder).
    void registers_known(const std::vector<pages_kit::Reg> &regs, const std::string &folder1)
    {
        SYS_FmemRegMax = 0;
        Net_SendCommand("add 16@Frame Mem@Status@Register Status@0");
        Net_SendCommand("add 16@Frame Mem@Status@File Name Sense");
        ASSERT_NO_FATAL_FAILURE(teach_registers(100, regs));
        if (!folder1.empty()) {
            std::string name = folder1;
            name.resize(8, '\0');
            ASSERT_TRUE(sim->swr_report(1, {0x14, 0x00, 0x91, 0x01}, procsim::Bytes(name.begin(), name.end())));
        }
        std::vector<int> numbers;
        for (const pages_kit::Reg &r : regs)
            numbers.push_back(r.number);
        ASSERT_TRUE(report_stored(numbers));
        Net_SendCommand("read 16@Frame Mem@Status@Max Register");
        Net_SendCommand("read 16@Frame Mem@Status@Register Status@0");
        if (!folder1.empty())
            Net_SendCommand("read 16@Frame Mem@Status@Folder Name Sense");
        // The registers known stored, their names as the switcher answers
        // them (the simulator's answers reach the program's text link, not
        // this in-process menu's).
        const std::string last = "put 16@Frame Mem@Status@File Name Sense#" + std::to_string(regs.back().number) + "\n";
        ASSERT_TRUE(fmem_pump::run_until([&] { return menu_lines().find(last) != std::string::npos; }, 4 * Long))
            << frame_mem_lines();
        auto tell_names = [&] {
            for (const pages_kit::Reg &r : regs)
                menu_kit::notify("16@Frame Mem@Status@File Name Sense#" + std::to_string(r.number) + ",01," + r.name);
        };
        // Each answer of the bank size empties the still list. The daemon
        // tells the size for the menu's read and for the switcher's report,
        // which reach it on two links; on a busy machine one of them can
        // come after the names, which the switcher then answers again.
        auto sizes_told = [&] {
            const std::string all = menu_lines(), told = "\n16@Frame Mem@Status@Max Register#";
            size_t n = 0;
            for (size_t p = all.find(told); p != std::string::npos; p = all.find(told, p + 1))
                n++;
            return n;
        };
        size_t sizes = sizes_told();
        tell_names();
        const int pairs = static_cast<int>(regs.size() / 2);
        ASSERT_TRUE(fmem_pump::run_until(
            [&] {
                if (size_t now = sizes_told(); now != sizes) {
                    sizes = now;
                    tell_names();
                }
                return FMCtrl_GetStillNum() == pairs &&
                       (folder1.empty() || FMCtrl_ExistFolderName(folder1.c_str()) == 1);
            },
            4 * Long))
            << FMCtrl_GetStillNum() << " stills, " << SYS_FmemRegMax << " registers\n" << frame_mem_lines();
    }
    // Three pairs of the Register on the left saved "L to R" onto the hard
    // disk's SYSTEM directory on the right.
    void save_three_pairs()
    {
        DevA = STORE_REGISTER;
        DevStrA = FileStoreCaption[STORE_REGISTER];
        on_hdd(1, "SYSTEM");
        ASSERT_NO_FATAL_FAILURE(page());
        ASSERT_EQ(fmem::ListA.size(), 3u);
        SendMessage(LMSG_KNOBVAR, 3, 3, 0, 0);
        ASSERT_EQ(ListNum, 3);
        SendMessage(LMSG_BTNSEL, MsgArg("LOCAL@File@Single@L to R"), MsgArg("*"), 0, 0);
    }
};

TEST_F(FmemFileEndToEnd, CopiedBetweenDirectoriesThenRenamedAndDeleted)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("FmemFileEndToEnd.CopiedBetweenDirectoriesThenRenamedAndDeleted");
    // tolm writes the new file and register names into a still's 64-byte
    // header on the way; the picture behind it arrives unchanged.
    const std::string main_body = std::string(64, 'M') + "LOGO MAIN\n", sub_body = std::string(64, 'S') + "LOGO SUB\n";
    on_hdd(0, "SYSTEM");
    still(0, "SYSTEM", "MLOGO.FMEM_005.SFM", main_body);
    still(0, "SYSTEM", "SLOGO.FMEM_006.SFM", sub_body);
    ASSERT_EQ(fmem::find_end_tly(0), 0);
    on_hdd(1, "SHOW1");
    still(1, "SHOW1", "MOLD.FMEM_001.SFM", "old");
    ASSERT_EQ(fmem::find_end_tly(1), 0);
    ListNum = 1;
    ASSERT_EQ(fmem::dual_a2b_sel(), 0);
    const std::string copied_main = folder("SHOW1") + "MLOGO.FMEM_002.SFM", copied_sub = folder("SHOW1") + "SLOGO.FMEM_003.SFM";
    ASSERT_TRUE(fmem_pump::run_until([&] { return root.exists(copied_main) && root.exists(copied_sub) && !fmem::FileXferList; },
                                     4 * Long))
        << tail_log();
    EXPECT_EQ(picture(copied_main), "LOGO MAIN\n");
    EXPECT_EQ(picture(copied_sub), "LOGO SUB\n");
    EXPECT_TRUE(root.exists(folder("SYSTEM") + "MLOGO.FMEM_005.SFM"));
    EXPECT_EQ(Err_GetMax(), 0);

    // Rename on the File Edit side, which holds the copy's directory.
    on_hdd(2, "SHOW1");
    fmem::found_clear(2);
    ASSERT_EQ(fmem::find_tly(copied_main.c_str(), "", 2), 0);
    ASSERT_EQ(fmem::find_tly(copied_sub.c_str(), "", 2), 0);
    ASSERT_EQ(fmem::find_end_tly(2), 0);
    ListSelC = 0;
    ASSERT_EQ(fmem::single_rename_sel(), 0);
    ASSERT_EQ(fmem::single_rename_exec("TITLE"), 0);
    const std::string renamed = folder("SHOW1") + "MTITLE.FMEM_002.SFM";
    ASSERT_TRUE(fmem_pump::run_until([&] { return root.exists(renamed) && !fmem::FileXferList; }, 4 * Long)) << tail_log();
    EXPECT_FALSE(root.exists(copied_main));
    EXPECT_EQ(picture(renamed), "LOGO MAIN\n");
    EXPECT_TRUE(root.exists(folder("SHOW1") + "STITLE.FMEM_003.SFM"));

    // Delete, confirmed.
    fmem::found_clear(2);
    ASSERT_EQ(fmem::find_tly(renamed.c_str(), "", 2), 0);
    ASSERT_EQ(fmem::find_end_tly(2), 0);
    ASSERT_EQ(fmem::single_delete_sel(), 0);
    ASSERT_EQ(fmem::single_delete_exec(1), 0);
    ASSERT_TRUE(fmem_pump::run_until([&] { return !root.exists(renamed) && !fmem::FileXferList; }, 4 * Long)) << tail_log();
    EXPECT_EQ(Err_GetMax(), 0);
}

TEST_F(FmemFileEndToEnd, ThePageSavesPairedStillsAndLoadsPairsIntoAFolder)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("FmemFileEndToEnd.ThePageSavesPairedStillsAndLoadsPairsIntoAFolder");
    Log_Init("/var/log2/fmem_pages.log", 4000000);
    Log_SetLevel(0);
    // Registers 1-6 of the switcher hold the pairs A, B and C, kept
    // compressed; the frame memory has the folders DEFAULT and NEWS.
    const char *const names[6] = {"MA", "SA", "MB", "SB", "MC", "SC"};
    std::vector<pages_kit::Reg> regs;
    std::string stills[6];
    for (int n = 0; n < 6; n++) {
        char file[32];
        std::snprintf(file, sizeof file, "FMEM_%03d.SFM", n + 1);
        stills[n] = fmem_netns_stack::still_file(file, names[n], static_cast<uint32_t>(n + 1));
        std::snprintf(file, sizeof file, "/ftp/FILES/FMEM_%03d.SF2", n + 1);
        root.write(file, fmem_netns_stack::compressed_still(stills[n]));
        regs.push_back({n + 1, names[n]});
    }
    // The switcher reports them, with its folder 1 named NEWS.
    ASSERT_NO_FATAL_FAILURE(registers_known(regs, "NEWS"));

    // Save: the Register on the left, the hard disk on the right.
    ASSERT_NO_FATAL_FAILURE(save_three_pairs());
    auto saved = [&](int n) {
        char file[32];
        std::snprintf(file, sizeof file, "%s.FMEM_%03d.SFM", names[n], n + 1);
        return folder("SYSTEM") + file;
    };
    ASSERT_TRUE(fmem_pump::run_until(
        [&] {
            for (int n = 0; n < 6; n++)
                if (!root.exists(saved(n)))
                    return false;
            return !fmem::FileXferList;
        },
        8 * Long))
        << tail_log();
    // Numbered 1 to 6 in the switcher's folder, each still as the switcher
    // kept it behind its header.
    for (int n = 0; n < 6; n++) {
        std::string got = root.read(saved(n));
        EXPECT_EQ(got.size(), stills[n].size()) << saved(n);
        EXPECT_TRUE(got.size() > 48 && got.compare(48, std::string::npos, stills[n], 48, std::string::npos) == 0)
            << saved(n);
    }
    EXPECT_EQ(Err_GetMax(), 0);

    // Load: three pairs of another directory into NEWS of the frame memory.
    const char *const load[6] = {"MN1", "SN1", "MN2", "SN2", "MN3", "SN3"};
    for (int n = 0; n < 6; n++) {
        char file[32];
        std::snprintf(file, sizeof file, "%s.FMEM_%03d.SFM", load[n], n + 1);
        root.write(folder("SHOW1") + file, fmem_netns_stack::still_file(file + 4, load[n], static_cast<uint32_t>(n + 20)));
    }
    on_hdd(0, "SHOW1");
    DevB = STORE_REGISTER;
    DevStrB = FileStoreCaption[STORE_REGISTER];
    fmem::DevB_OLD = STORE_REGISTER;
    std::snprintf(fmem::FolB, sizeof fmem::FolB, "NEWS");
    ASSERT_NO_FATAL_FAILURE(page());
    ASSERT_STREQ(fmem::FolB, "NEWS");
    ASSERT_TRUE(fmem_pump::run_until([&] { return ListMaxA == 3; }, 4 * Long)) << tail_log();
    SendMessage(LMSG_KNOBVAR, 3, 3, 0, 0);
    const size_t from = menu_lines().size();
    SendMessage(LMSG_BTNSEL, MsgArg("LOCAL@File@Single@L to R"), MsgArg("*"), 0, 0);
    ASSERT_NE(fmem::FileXferList, nullptr) << "rows " << ListMaxA << "/" << ListMaxB << " dev " << DevA << "/" << DevB
                                           << " found " << fmem::ListBase[0].size() << " free " << FMCtrl_EmptyRegNo(0)
                                           << " regs " << SYS_FmemRegMax << " folder " << fmem::FolderID << " "
                                           << (PaneRoot && PaneRoot->title ? PaneRoot->title : "") << "\n"
                                           << menu_lines().substr(from).substr(0, 3000);
    ASSERT_TRUE(fmem_pump::run_until(
        [&] { return !fmem::FileXferList && count(menu_lines().substr(from), "Move Still#0,SN3,1") >= 1; },
        8 * Long))
        << menu_lines().substr(from).substr(0, 6000);
    // One Move Still into NEWS (id 1) per loaded file, and no other (the
    // menu's log may write a line more than once: each file's line is
    // counted against the others').
    const std::string lines = menu_lines().substr(from);
    const size_t each = count(lines, "put 16@Frame Mem@Folder@Move Still#0,MN1,1");
    ASSERT_GE(each, 1u);
    for (const char *name : load)
        EXPECT_EQ(count(lines, std::string("put 16@Frame Mem@Folder@Move Still#0,") + name + ",1"), each) << name;
    EXPECT_EQ(count(lines, "put 16@Frame Mem@Folder@Move Still#"), 6 * each);
    EXPECT_EQ(Err_GetMax(), 0);
}

// The same stack with both switchers on the panel, each with its own FTP
// server and CPU.
class FmemFileBothSwitchersEndToEnd : public FmemFileEndToEnd {
protected:
    FmemFileBothSwitchersEndToEnd() { both_switchers = true; }
    // The files of a directory below the root, sorted.
    std::vector<std::string> files_in(const std::string &dir) const
    {
        std::vector<std::string> out;
        if (DIR *d = opendir(root.at(dir).c_str())) {
            while (const dirent *e = readdir(d))
                if (e->d_name[0] != '.')
                    out.emplace_back(e->d_name);
            closedir(d);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(FmemFileBothSwitchersEndToEnd, ThreePairsSavedFromBothSwitchersArriveNumberedOneToSixPerSwitcher)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside(
            "FmemFileBothSwitchersEndToEnd.ThreePairsSavedFromBothSwitchersArriveNumberedOneToSixPerSwitcher");
    Log_Init("/var/log2/fmem_pages.log", 4000000);
    Log_SetLevel(0);
    ASSERT_EQ(SYS_MySwrMax, 2);
    // Registers 1-6 of both switchers hold the pairs A, B and C, kept
    // compressed; each switcher's pictures are its own, so that a still
    // taken from the wrong switcher shows.
    const char *const names[6] = {"MA", "SA", "MB", "SB", "MC", "SC"};
    const std::string trees[2] = {"/ftp", "/ftp2"};
    std::vector<pages_kit::Reg> regs;
    std::string stills[2][6];
    for (int sw = 0; sw < 2; sw++)
        for (int n = 0; n < 6; n++) {
            char file[32];
            std::snprintf(file, sizeof file, "FMEM_%03d.SFM", n + 1);
            stills[sw][n] = fmem_netns_stack::still_file(file, names[n], static_cast<uint32_t>(100 * (sw + 1) + n + 1));
            std::snprintf(file, sizeof file, "/FILES/FMEM_%03d.SF2", n + 1);
            root.write(trees[sw] + file, fmem_netns_stack::compressed_still(stills[sw][n]));
            if (sw == 0)
                regs.push_back({n + 1, names[n]});
        }
    ASSERT_NE(stills[0][0].substr(64), stills[1][0].substr(64));
    // The first switcher reports them.
    ASSERT_NO_FATAL_FAILURE(registers_known(regs, ""));

    // The region choice takes both switchers (the first the reference);
    // the Register on the left, the hard disk on the right.
    for (PaneChoice *b = RegionBtn[fmem::FMEM_ROW].buttons; b && b->id >= 0; b++)
        b->state = b->id == 896 ? 2 : b->id == 897 ? 1 : 0;
    ASSERT_EQ(SYS_MySwrMax, 2);
    ASSERT_NO_FATAL_FAILURE(save_three_pairs());
    const std::string dirs[2] = {"/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR000D001/",
                                 "/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR000D002/"};
    auto saved = [&](int sw, int n) {
        char file[32];
        std::snprintf(file, sizeof file, "%s.FMEM_%03d.SFM", names[n], n + 1);
        return dirs[sw] + file;
    };
    ASSERT_TRUE(fmem_pump::run_until(
        [&] {
            for (int sw = 0; sw < 2; sw++)
                for (int n = 0; n < 6; n++)
                    if (!root.exists(saved(sw, n)))
                        return false;
            return !fmem::FileXferList;
        },
        16 * Long))
        << tail_log();
    // Six files in each switcher's folder, numbered 1 to 6, each still as
    // that switcher kept it behind its header.
    for (int sw = 0; sw < 2; sw++) {
        std::vector<std::string> want;
        for (int n = 0; n < 6; n++)
            want.push_back(saved(sw, n).substr(dirs[sw].size()));
        std::sort(want.begin(), want.end());
        EXPECT_EQ(files_in(dirs[sw]), want) << dirs[sw];
        for (int n = 0; n < 6; n++) {
            std::string got = root.read(saved(sw, n));
            EXPECT_EQ(got.size(), stills[sw][n].size()) << saved(sw, n);
            EXPECT_TRUE(got.size() > 48 && got.compare(48, std::string::npos, stills[sw][n], 48, std::string::npos) == 0)
                << saved(sw, n);
        }
    }
    // Each switcher's CPU handed out its own six stills (the menu may fetch
    // a thumbnail beside them).
    for (proc_ftp::ProcCpu *c : {&cpu, &server2.cpu}) {
        std::vector<std::string> got;
        for (const std::string &g : c->gets())
            if (g.size() > 4 && g.compare(g.size() - 4, 4, ".SF2") == 0)
                got.push_back(g);
        std::sort(got.begin(), got.end());
        got.erase(std::unique(got.begin(), got.end()), got.end());
        EXPECT_EQ(got, (std::vector<std::string>{"FMEM_001.SF2", "FMEM_002.SF2", "FMEM_003.SF2", "FMEM_004.SF2",
                                                 "FMEM_005.SF2", "FMEM_006.SF2"}))
            << (c == &cpu ? "first" : "second") << " switcher: " << ::testing::PrintToString(c->gets());
    }
    EXPECT_EQ(Err_GetMax(), 0);
}

} // namespace
