// End to end inside a private network namespace, with the test process as
// the menu (the runtime in process, dialled straight to Varnix, which hands
// the file requests to tolm): the Effect 1-99 File page saves a register
// of the switcher's processor to the hard disk through its "L to R"
// button, replacing what the destination row held only once the new file
// has come (a refused save leaves the old files and shows the failure on
// the error page); its File Edit page renames and deletes store files
// whose names hold shell characters as exactly those files; the
// Directory page makes, renames and deletes a directory of the hard
// disk's store tree; and a macro store file goes through the off-line
// macro editor and back.
#include "tests/qx2/support/fmem_netns_stack.h"

#include "qx2/framemem/file.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/pages/file/file_xfer.h"
#include "qx2/pages/file/pc_file_directory.h"
#include "qx2/pages/file/pc_file_macro.h"
#include "qx2/pages/macro/macro_file.h"
#include "qx2/pages/macro/macro_offline_edit.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "tests/qx2/support/fmem_pump.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <limits.h>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace testsupport;

class FileKindsEndToEnd : public fmem_netns_stack::MenuInProcess {
protected:
    void SetUp() override
    {
        MenuInProcess::SetUp();
        if (!fmem_netns_stack::inside() || IsSkipped() || HasFatalFailure())
            return;
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
        file_lists_Reset();
        file_xfer_Reset();
        file_directory::pc_file_directory_Reset();
        Register_ResetCache();
        // The lines the menu sends go to its log in the root.
        Log_Init("/var/log2/qx2.log", 64 * 1024 * 1024);
        Log_SetLevel(1);
    }
    void TearDown() override
    {
        if (fmem_netns_stack::inside()) {
            Log_Init(nullptr, 1000000);
            CreatePage(0x00110000);
            BkgdFileTransfer_Set(0, 0);
            file_xfer_Reset();
            file_lists_Reset();
            file_directory::pc_file_directory_Reset();
            Register_ResetCache();
            RegionGrp = 0;
        }
        MenuInProcess::TearDown();
    }
    static void press(const char *command)
    {
        SendMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(command), 0, 0, 0);
    }
    std::string tail_log() const { return log(0).substr(log_size() > 4000 ? log_size() - 4000 : 0); }
    // The command lines the menu sent (from its log) that start with `head`.
    std::vector<std::string> sent_lines(const std::string &head) const
    {
        std::vector<std::string> out;
        const std::string text = root.read("/var/log2/qx2.log"), mark = "] " + head;
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
            size_t end = text.find('\n', at);
            out.push_back(text.substr(at + 2, end == std::string::npos ? std::string::npos : end - at - 2));
        }
        return out;
    }
    // The names of the files in a folder of the root.
    std::set<std::string> files_in(const std::string &board_dir) const
    {
        std::set<std::string> out;
        if (DIR *d = opendir(root.at(board_dir).c_str())) {
            while (dirent *e = readdir(d))
                if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, ".."))
                    out.insert(e->d_name);
            closedir(d);
        }
        return out;
    }
    // A register file of effect 5 of ME1 named SUNRISE: its header names
    // the file and the register as the daemon writes them into a saved
    // file, then 36 bytes of header and `text`.
    static std::string sunrise_file(const std::string &text)
    {
        return std::string("KTR 0001ME1_005.SKF\0SUNRISE\0", 28) + std::string(36, 'H') + text;
    }
    // The File Edit page's "Delete" and "Yes" on its question's pane.
    static void delete_answered_yes()
    {
        press("LOCAL@File@Single@Delete");
        const int question = DetailDelete_PaneID;
        ASSERT_GT(question, 0);
        ASSERT_EQ(Pane_Quit(question), 0);
        SendMessage(LMSG_PANEQUIT, question, 1, 0, 0);
    }
    // The first file named "QZ..." in a folder (and below it when `deep`);
    // empty when none.
    static std::string made_by_commands(const std::string &folder, bool deep)
    {
        namespace fs = std::filesystem;
        std::error_code ec;
        auto made = [](const fs::directory_entry &e) { return e.path().filename().string().rfind("QZ", 0) == 0; };
        if (deep) {
            for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
                 !ec && it != end; it.increment(ec))
                if (made(*it))
                    return it->path().string();
        } else {
            for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
                if (made(*it))
                    return it->path().string();
        }
        return "";
    }
    // The store folder of the switcher's effects (board path).
    std::string effects() const { return "/mnt/data/user/root/SYSTEM/EFFECT/SWR000" + swr_host.substr(6) + "/"; }
    static void select_regions(std::initializer_list<std::pair<int, int>> states)
    {
        for (PaneChoice *b = RegionBtn[28].buttons; b && b->id >= 0; b++) {
            b->state = 0;
            for (const auto &[id, state] : states)
                if (b->id == id)
                    b->state = state;
        }
    }
    bool pump_until(const std::function<bool()> &done) { return fmem_pump::run_until(done, 4 * Long); }
    // The row of the Directory page's list that shows `name` once the
    // store's listing has ended and the page shows it; -1 when it does not.
    int shown_row(const std::string &name)
    {
        using namespace file_directory;
        int row = -1;
        pump_until([&] {
            for (int i = 0; i < DirListHDDMax; i++)
                if (name == DirListHDD[i].name && !GettingDirListHDD && !DirGetRequest)
                    row = i;
            return row >= 0 && DirListMax == DirListHDDMax;
        });
        return row;
    }
};

TEST_F(FileKindsEndToEnd, EffectPageSavesARegisterToTheHardDisk)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("FileKindsEndToEnd.EffectPageSavesARegisterToTheHardDisk");
    // Effect 5 of ME1 named SUNRISE on the switcher's processor, with a
    // body of every byte value.
    std::string body = sunrise_file("EFFECT FIVE OF ME1\n");
    for (int i = 0; i < 3000; i++)
        body += static_cast<char>((i * 7 + 3) & 0xFF);
    root.write("/ftp/FILES/ME1_005.SKF", body);
    RegisterCacheEntry &e = RegEffect[0][4];
    e.exist = 1;
    std::snprintf(e.name, sizeof e.name, "SUNRISE");
    select_regions({{257, 2}});
    DevA = STORE_REGISTER;
    DevB = STORE_HDD;
    CreatePage(0x71210000);
    ASSERT_TRUE(pump_until([] { return GL_NowPage == 0x71210000; }));
    EXPECT_EQ(std::string(DirB), "SYSTEM");
    ASSERT_EQ(dual_listA_sel(4), 0);
    ASSERT_EQ(dual_listB_sel(4), 0);
    press("LOCAL@File@Single@L to R");
    const std::string saved = effects() + "ME1/SUNRISE.ME1_005.SKF";
    // The one transfer the put line carries: the processor's file to the
    // store's generic host folder.
    ASSERT_NE(FileXferList, nullptr);
    EXPECT_EQ(FileXferList->next, nullptr);
    EXPECT_EQ(std::string(FileXferList->source), swr_host + ":ME1_005.SKF");
    EXPECT_EQ(std::string(FileXferList->destination), "MYHOST:" + saved);
    ASSERT_TRUE(pump_until([&] { return root.exists(saved) && !FileXferList; })) << tail_log();
    std::vector<std::string> puts = sent_lines("put File@Transfer@Transfer#L");
    ASSERT_EQ(puts.size(), 1u) << root.read("/var/log2/qx2.log");
    const std::string args = puts[0].substr(puts[0].find(',') + 1);
    EXPECT_EQ(args, swr_host + ":ME1_005.SKF,MYHOST:" + saved) << puts[0];
    // Byte for byte.
    const std::string arrived = root.read(saved);
    ASSERT_EQ(arrived.size(), body.size());
    size_t differs = 0;
    while (differs < body.size() && arrived[differs] == body[differs])
        differs++;
    EXPECT_EQ(differs, body.size()) << "first difference at byte " << differs;
    EXPECT_EQ(Err_GetMax(), 0);
}

TEST_F(FileKindsEndToEnd, ASaveReplacesTheDestinationRowOnlyOnceTheNewFileHasCome)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside(
            "FileKindsEndToEnd.ASaveReplacesTheDestinationRowOnlyOnceTheNewFileHasCome");
    // Row 5 of the hard disk holds an ME1 and an ME2 file; the processor's
    // effect 5 holds ME1 only. Both regions are selected, ME1 the reference.
    const std::string old1 = effects() + "ME1/DUSK.ME1_005.SKF", old2 = effects() + "ME2/NOON.ME2_005.SKF";
    const std::string saved = effects() + "ME1/SUNRISE.ME1_005.SKF";
    root.write(old1, "OLD EFFECT FIVE OF ME1\n");
    root.write(old2, "OLD EFFECT FIVE OF ME2\n");
    RegisterCacheEntry &e = RegEffect[0][4];
    e.exist = 1;
    std::snprintf(e.name, sizeof e.name, "SUNRISE");
    select_regions({{257, 2}, {258, 1}});
    DevA = STORE_REGISTER;
    DevB = STORE_HDD;
    auto open_and_select = [&] {
        CreatePage(0x71210000);
        // Side B lists both files of row 5 once its Find has ended.
        ASSERT_TRUE(pump_until([] { return GL_NowPage == 0x71210000 && existnum(SIDE_B, 4) == 2; })) << tail_log();
        ASSERT_EQ(existnum(SIDE_A, 4), 1);
        ASSERT_EQ(dual_listA_sel(4), 0);
        ASSERT_EQ(dual_listB_sel(4), 0);
    };

    // The processor refuses: it has no file of effect 5.
    ASSERT_NO_FATAL_FAILURE(open_and_select());
    press("LOCAL@File@Single@L to R");
    ASSERT_NE(FileXferList, nullptr);
    ASSERT_TRUE(pump_until([] { return !FileXferList; })) << tail_log();
    EXPECT_EQ(root.read(old1), "OLD EFFECT FIVE OF ME1\n");
    EXPECT_EQ(root.read(old2), "OLD EFFECT FIVE OF ME2\n");
    EXPECT_FALSE(root.exists(saved));
    // The result display: the failure on the error list, whose page (9900)
    // is asked for.
    ASSERT_EQ(Err_GetMax(), 1);
    const std::string error = Err_GetText(0);
    EXPECT_NE(error.find("ME1_005.SKF"), std::string::npos) << error;
    EXPECT_EQ(GL_CreatePage, PAGE_ERROR);
    GL_CreatePage = 0;
    ASSERT_TRUE(pump_until([] { return !Pane_GetActiveID(); }));

    // Now the processor gives the file: only the new ME1 file is left.
    const std::string body = sunrise_file("NEW EFFECT FIVE OF ME1\n");
    root.write("/ftp/FILES/ME1_005.SKF", body);
    ASSERT_NO_FATAL_FAILURE(open_and_select());
    press("LOCAL@File@Single@L to R");
    ASSERT_TRUE(pump_until([&] { return !FileXferList && root.exists(saved); })) << tail_log();
    EXPECT_EQ(root.read(saved), body);
    EXPECT_EQ(files_in(effects() + "ME1"), std::set<std::string>{"SUNRISE.ME1_005.SKF"});
    EXPECT_EQ(files_in(effects() + "ME2"), std::set<std::string>{});
    EXPECT_EQ(Err_GetMax(), 0);
    // The side lists the row again from the store: one present file.
    EXPECT_TRUE(pump_until([] { return existnum(SIDE_B, 4) == 1; })) << tail_log();
}

TEST_F(FileKindsEndToEnd, StoreFilesWithShellCharactersAreRenamedAndDeletedAsThemselves)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside(
            "FileKindsEndToEnd.StoreFilesWithShellCharactersAreRenamedAndDeletedAsThemselves");
    // Files of ME1 whose names a shell would read as commands, a glob or
    // several words; beside them files that must stay as they are.
    const std::string me1 = effects() + "ME1/";
    const std::vector<std::string> odd = {"A;touch QZ1.ME1_001.SKF", "$(touch QZ2).ME1_002.SKF",
                                          "`touch QZ3`.ME1_003.SKF", "C D.ME1_004.SKF", "*.ME1_005.SKF"};
    for (const std::string &f : odd)
        root.write(me1 + f, "ODD " + f + "\n");
    root.write(me1 + "PLAIN.ME1_006.SKF", "PLAIN\n");
    root.write(me1 + "C.ME1_009.SKF", "C\n");
    root.write(me1 + "E,F.ME1_007.SKF", "COMMA\n");
    select_regions({{257, 2}});
    DevA = STORE_REGISTER;
    DevB = STORE_HDD;
    // The File Edit page on the hard disk (side C).
    DevC = STORE_HDD;
    DevStrC = FileStoreCaption[STORE_HDD];
    std::snprintf(DirC, sizeof DirC, "SYSTEM");
    ListSelC = 0;
    CreatePage(0x71210001);
    auto listed = [] {
        for (int r : {0, 1, 2, 3, 4, 5, 8})
            if (existnum(SIDE_C, r) != 1)
                return false;
        return GL_NowPage == 0x71210001;
    };
    ASSERT_TRUE(pump_until(listed)) << tail_log();
    EXPECT_EQ(std::string(ListC[1].name), "$(touch QZ2)");
    EXPECT_EQ(std::string(ListC[3].name), "C D");
    // The name holding a comma is not taken from the listing.
    EXPECT_EQ(existnum(SIDE_C, 6), 0);

    // Rename: the row's own file moves to the typed name (a typed blank
    // or ";" becomes "_").
    ASSERT_EQ(single_list_sel(1), 0);
    ASSERT_EQ(single_rename_exec("`x`$(y)"), 0);
    ASSERT_TRUE(pump_until([&] { return !FileXferList && root.exists(me1 + "`x`$(y).ME1_002.SKF"); }))
        << tail_log();
    EXPECT_FALSE(root.exists(me1 + "$(touch QZ2).ME1_002.SKF"));
    // The daemon writes the new register name into the file's header (from
    // byte 20); the rest is the file as it was.
    const std::string moved = root.read(me1 + "`x`$(y).ME1_002.SKF");
    EXPECT_EQ(moved.substr(0, 20), std::string("ODD $(touch QZ2).ME1_002.SKF\n").substr(0, 20));
    EXPECT_EQ(moved.size(), std::string("ODD $(touch QZ2).ME1_002.SKF\n").size());
    ASSERT_TRUE(pump_until(listed)) << tail_log();
    ASSERT_EQ(single_list_sel(3), 0);
    ASSERT_EQ(single_rename_exec("C;D E"), 0);
    ASSERT_TRUE(pump_until([&] { return !FileXferList && root.exists(me1 + "C_D_E.ME1_004.SKF"); })) << tail_log();
    EXPECT_FALSE(root.exists(me1 + "C D.ME1_004.SKF"));
    ASSERT_TRUE(pump_until(listed)) << tail_log();

    // Delete rows 1 to 5, confirmed on the question's pane.
    ASSERT_EQ(single_list_sel(0), 0);
    ASSERT_EQ(single_knob_num(5), 0);
    ASSERT_NO_FATAL_FAILURE(delete_answered_yes());
    ASSERT_TRUE(pump_until([&] { return !FileXferList && !root.exists(me1 + "*.ME1_005.SKF"); })) << tail_log();
    EXPECT_EQ(files_in(me1), (std::set<std::string>{"PLAIN.ME1_006.SKF", "C.ME1_009.SKF", "E,F.ME1_007.SKF"}));
    EXPECT_EQ(root.read(me1 + "PLAIN.ME1_006.SKF"), "PLAIN\n");
    EXPECT_EQ(root.read(me1 + "C.ME1_009.SKF"), "C\n");
    EXPECT_EQ(Err_GetMax(), 0);
    // Each file went by its own name as one field of its line.
    std::vector<std::string> removes = sent_lines("put File@Access@Remove#L");
    for (const std::string &f : {std::string("A;touch QZ1.ME1_001.SKF"), std::string("`x`$(y).ME1_002.SKF"),
                                 std::string("`touch QZ3`.ME1_003.SKF"), std::string("C_D_E.ME1_004.SKF"),
                                 std::string("*.ME1_005.SKF")}) {
        bool found = false;
        for (const std::string &l : removes)
            found = found || l.substr(l.find(',') + 1) == "MYHOST:" + me1 + f;
        EXPECT_TRUE(found) << f;
    }

    // A row that lists a name holding a comma: its delete goes on the
    // error list and into no command line; the file stays.
    ASSERT_TRUE(pump_until([] { return existnum(SIDE_C, 5) == 1; })) << tail_log();
    RegisterFileInfo comma{};
    comma.number = 6;
    std::snprintf(comma.name, sizeof comma.name, "E,F");
    ASSERT_EQ(cell_add(SIDE_C, &comma, ""), 0);
    ASSERT_EQ(single_list_sel(6), 0);
    ASSERT_EQ(single_knob_num(1), 0);
    ASSERT_NO_FATAL_FAILURE(delete_answered_yes());
    ASSERT_TRUE(pump_until([] { return !FileXferList; })) << tail_log();
    ASSERT_EQ(Err_GetMax(), 1);
    EXPECT_EQ(std::string(Err_GetText(0)), "E,F.ME1_007.SKF: Illegal file name.");
    EXPECT_EQ(GL_CreatePage, PAGE_ERROR);
    EXPECT_EQ(root.read(me1 + "E,F.ME1_007.SKF"), "COMMA\n");
    for (const std::string &l : sent_lines("put File@"))
        EXPECT_EQ(l.find("E,F"), std::string::npos) << l;

    // No name ran as a command: no file their commands would make ("QZ"
    // and on) anywhere below the root, nor in this process's folder or the
    // daemons' folder, where a shell would have run them.
    EXPECT_EQ(made_by_commands(root.path(), true), "");
    char here[PATH_MAX];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    EXPECT_EQ(made_by_commands(here, false), "");
    char there[PATH_MAX];
    ssize_t n = readlink(("/proc/" + std::to_string(varnix.pid()) + "/cwd").c_str(), there, sizeof there - 1);
    ASSERT_GT(n, 0);
    EXPECT_EQ(made_by_commands(std::string(there, static_cast<size_t>(n)), false), "");
}

TEST_F(FileKindsEndToEnd, DirectoryPageMakesRenamesAndDeletesADirectory)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("FileKindsEndToEnd.DirectoryPageMakesRenamesAndDeletesADirectory");
    using namespace file_directory;
    root.mkdirs("/mnt/data/user/root/SYSTEM");
    DevA = STORE_HDD;
    CreatePage(0x71710000);
    ASSERT_TRUE(pump_until([] { return GL_NowPage == 0x71710000 && !GettingDirListHDD && !DirGetRequest; }));
    ASSERT_EQ(dir_new_core("NEWS"), 0);
    ASSERT_TRUE(pump_until([&] { return root.exists("/mnt/data/user/root/NEWS"); })) << tail_log();
    // The page lists the store again and shows the new directory.
    ASSERT_EQ(dir_list_sel(shown_row("NEWS")), 0) << tail_log();
    ASSERT_EQ(dir_rename_core("OLDS"), 0);
    ASSERT_TRUE(pump_until([&] {
        return root.exists("/mnt/data/user/root/OLDS") && !root.exists("/mnt/data/user/root/NEWS");
    })) << tail_log();
    ASSERT_EQ(dir_list_sel(shown_row("OLDS")), 0) << tail_log();
    ASSERT_EQ(dir_delete_sel(), 0);
    ASSERT_EQ(dir_delete_exec(1), 0);
    ASSERT_TRUE(pump_until([&] { return !root.exists("/mnt/data/user/root/OLDS"); })) << tail_log();
    EXPECT_TRUE(root.exists("/mnt/data/user/root/SYSTEM"));
}

TEST_F(FileKindsEndToEnd, DirectoryPageRefusesPwonLdOnTheHardDiskAndMakesItOnTheCard)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside(
            "FileKindsEndToEnd.DirectoryPageRefusesPwonLdOnTheHardDiskAndMakesItOnTheCard");
    using namespace file_directory;
    root.mkdirs("/mnt/data/user/root/SYSTEM");
    DevA = STORE_HDD;
    CreatePage(0x71710000);
    ASSERT_TRUE(pump_until([] { return GL_NowPage == 0x71710000 && !GettingDirListHDD && !DirGetRequest; }));
    EXPECT_EQ(dir_new_core("pwon_ld"), -1);
    const PaneNode *refused = nullptr;
    for (const PaneNode *p = PaneRoot; p; p = p->next)
        if (p->title && !std::strcmp(p->title, "Invalid Name"))
            refused = p;
    ASSERT_NE(refused, nullptr);
    EXPECT_STREQ(refused->text, "The name \"PWON_LD\" cannot be used.");
    Pane_Reset();
    // A pass sends (and logs) whatever is queued.
    fmem_pump::pass(0);
    EXPECT_TRUE(sent_lines("put File@Access@Mkdir#").empty());

    // The memory card in its slot (the device tolm reads before it works
    // on the card) and its folder.
    root.write("/dev/sda1", "CARD");
    root.mkdirs("/mnt/usb/usb0");
    std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "/mnt/usb/usb0/");
    DevA = STORE_CARD;
    CreatePage(0x00110000);
    CreatePage(0x71710000);
    ASSERT_TRUE(pump_until([] { return GL_NowPage == 0x71710000 && DirDev == STORE_CARD && !GettingDirListMC &&
                                       !DirGetRequest; }));
    ASSERT_EQ(dir_new_core("PWON_LD"), 0);
    ASSERT_TRUE(pump_until([&] { return root.exists("/mnt/usb/usb0/PWON_LD"); })) << tail_log();
    // The page lists the card again and shows it.
    EXPECT_TRUE(pump_until([] { return DirListMCMax == 1 && !GettingDirListMC && DirListMax == 1; })) << tail_log();
    EXPECT_STREQ(DirListMC[0].name, "PWON_LD");
}

TEST_F(FileKindsEndToEnd, DirectoryPageOffersNoNewDirectoryOnceTheHardDiskHolds199)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("FileKindsEndToEnd.DirectoryPageOffersNoNewDirectoryOnceTheHardDiskHolds199");
    using namespace file_directory;
    // "SYSTEM" and 197 more: 198 directories.
    root.mkdirs("/mnt/data/user/root/SYSTEM");
    for (int i = 0; i < 197; i++) {
        char name[16];
        std::snprintf(name, sizeof name, "D%03d", i);
        root.mkdirs(std::string("/mnt/data/user/root/") + name);
    }
    auto new_enabled = [] {
        const ButtonEntry *b = BT_Find(49);
        return b && b->disable[7] == 0;
    };
    DevA = STORE_HDD;
    CreatePage(0x71710000);
    ASSERT_TRUE(pump_until([] {
        return GL_NowPage == 0x71710000 && !GettingDirListHDD && !DirGetRequest && DirListMax == 198;
    })) << tail_log();
    EXPECT_TRUE(new_enabled());
    // The 199th.
    ASSERT_EQ(dir_new_core("LAST"), 0);
    ASSERT_TRUE(pump_until([&] { return root.exists("/mnt/data/user/root/LAST"); })) << tail_log();
    ASSERT_TRUE(pump_until([] { return !GettingDirListHDD && !DirGetRequest && DirListMax == 199; })) << tail_log();
    EXPECT_FALSE(new_enabled());
}

// A macro file of the hard disk's store is opened in the off-line macro
// editor from the Macro File Edit page, which copies it into the macro work
// file, and stored back into the same store file when the File Edit page is
// entered again.
TEST_F(FileKindsEndToEnd, MacroStoreFileGoesThroughTheOfflineEditorAndBack)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("FileKindsEndToEnd.MacroStoreFileGoesThroughTheOfflineEditorAndBack");
    constexpr uint32_t kFilePage = 0x71420000, kEditPage = 0x71420001, kOffline = 0x71420003;
    pc_file_macro_Reset();
    const std::string stored = "/mnt/data/user/root/SYSTEM/MACRO/CTRLCPU/OPENER.PNL_0007.PMR";
    const std::string original = "PNL 0001PNL_0007.PMROPENER\n";
    root.write(stored, original);
    root.write("/mnt/data/user/root/SYSTEM/MACRO/CTRLCPU/OTHER.PNL_0008.PMR", "PNL 0001PNL_0008.PMROTHER\n");
    DevA = STORE_REGISTER;
    DevB = STORE_HDD;
    CreatePage(kFilePage);
    ASSERT_TRUE(pump_until([] { return GL_NowPage == kFilePage && existnum(SIDE_B, 6) > 0; })) << tail_log();
    ASSERT_EQ(dual_listB_sel(6), 0);
    press("LOCAL@File@Single@Detail B");
    ASSERT_TRUE(pump_until([] { return GL_NowPage == kEditPage && existnum(SIDE_C, 6) > 0; })) << tail_log();
    ASSERT_EQ(DevC, STORE_HDD);
    ASSERT_EQ(ListSelC, 6);
    // The store file is copied into the work file before the editor opens.
    press("LOCAL@File@Macro@Detail@Off Line Edit");
    ASSERT_TRUE(pump_until([] { return GL_NowPage == kOffline; })) << tail_log();
    EXPECT_EQ(root.read(MacroEditFile), original);
    EXPECT_STREQ(GL_MacroEditNoName, "7  Name: OPENER");
    EXPECT_EQ(MacroOffline_isHDDorMC, 1);
    // The editor stores into register 7 and returns to the File Edit page,
    // whose entry stores the work file into the same store file.
    macro_offline_store_sel(7);
    ASSERT_TRUE(root.exists(MacroEditFile));
    const std::string edited = root.read(MacroEditFile);
    if (GL_NowPage != kEditPage)
        CreatePage(kEditPage);
    ASSERT_TRUE(pump_until([&] {
        return GL_NowPage == kEditPage && !root.exists(MacroEditFile) && !FileXferList && !QueueRoot;
    })) << "page " << std::hex << GL_NowPage << (root.exists(MacroEditFile) ? ", work file there" : "")
        << (QueueRoot ? ", requests queued" : "") << "\n"
        << tail_log();
    EXPECT_EQ(root.read(stored), edited);
    EXPECT_EQ(root.read("/mnt/data/user/root/SYSTEM/MACRO/CTRLCPU/OTHER.PNL_0008.PMR"), "PNL 0001PNL_0008.PMROTHER\n");
    EXPECT_EQ(Err_GetMax(), 0);
    pc_file_macro_Reset();
}

} // namespace
