// Power-on auto load against the scripted text peer: the answers to the
// daemon's questions, the searches of the PWON_LD store by category and
// lock, the folder list and its order, the stills paired and put into
// consecutive registers, the start and the end of the load, and bad
// listings and file names refused without harm.
#include "qx2/framemem/pc_fm2_autoload.h"

#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/regionpane.h"
#include "tests/qx2/support/file_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using file_kit::Lines;

// serve() appends this to every entry it reports, as the last field of the status line. One fixed
// value will do, since no test looks at the date.
constexpr const char *kDate = "Mon Jan  5 12:34:56 2009";
// Must begin with the path that SetUp() writes to GL_RegistDataPath, or the searched folders would
// not match the keys of the trees given to serve().
const std::string kStore = "/mnt/data/user/root/PWON_LD/";

// A test asks with AutoLoad_DataExist(), lets serve() play the file daemon, and finds the pairs in
// list_exist(). A start moves them to list_now(), where the test marks them done or failed by hand
// before calling load_result(), so no file is ever transferred. The module and the device tables
// keep their state in globals, which is why both SetUp() and TearDown() reset them.
class PowerOnAutoLoad : public file_kit::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        autoload::reset();
        RegionTables_Reset();
        // The store does not use this host name as it stands: its folders carry 000 after SWR, so
        // files for SWR001D001 lie in SWR000D001, while destinations name the real host.
        my_switcher(0, "SWR001D001", 0, "1.0");
        // Panel files are sent to this host name, so it appears in the destinations that the panel
        // and effect tests expect.
        DevRecord &p = DEV_Pnl[0];
        std::snprintf(p.name, sizeof p.name, "PNL1");
        std::snprintf(p.hostname, sizeof p.hostname, "PNL001D001");
        DEV_MyPnl[0] = &p;
        SYS_MyPnlMax = 1;
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
        // The setting has three states here: 1 is on, 0 is off and answers false without a search,
        // and -1 means not yet reported, so that questions stay unanswered.
        GL_AutoLoad = 1;
        // Selects the new frame memory, with its folder listing and still pairing. With 0 the
        // files are searched as one plain category.
        SYS_FmemV6 = 1;
        SYS_FmemRegMax = 1000;
        for (int &l : GL_FileLock)
            l = 1; // only the frame memory, unless a test opens a category
    }
    void TearDown() override
    {
        autoload::reset();
        for (int &l : GL_FileLock)
            l = 0;
        // Back to "not yet reported", so that a later test cannot find the setting switched on by
        // this one.
        GL_AutoLoad = -1;
        SYS_FmemV6 = 0;
        FMCtrl_Reset();
        SYS_MyPnlMax = SYS_MySwrMax = SYS_SwrMax = 0;
        DeviceTables_Reset();
        Fixture::TearDown();
    }

    // Serves the searches and listings qx2 asks for from `tree` (a folder
    // in the store and what the daemon reports in it: paths for a search,
    // folders for a listing) until qx2 asks for nothing more; every line
    // qx2 sent meanwhile goes to `all`.
    void serve(const std::map<std::string, std::vector<std::string>> &tree)
    {
        // One round answers every request of a batch. The answers may lead to more requests, as a
        // folder listing leads to a search in each folder, so the rounds go on until one holds no
        // request. The limit turns an endless exchange into a test failure.
        for (int round = 0; round < 100; round++) {
            Lines lines = sent();
            // Lines are kept before they are examined, because sent() hands them over only once
            // and tests check them afterwards through has() and index_of().
            all.insert(all.end(), lines.begin(), lines.end());
            bool asked = false;
            for (const std::string &l : lines) {
                std::string verb;
                for (const char *v : {"put File@Access@Find#L", "put File@Access@ListDir#L"})
                    if (l.rfind(v, 0) == 0)
                        verb = v;
                if (verb.empty())
                    continue;
                asked = true;
                // Both prefixes end in "#L", so the number begins right after them. For "put
                // File@Access@Find#L12,MYHOST:/a/,*" stoi stops at the comma and gives 12, and the
                // steps below cut out "/a/".
                int label = std::stoi(l.substr(verb.size()));
                size_t comma = l.find(',');
                std::string dir = l.substr(comma + 1);
                dir = dir.substr(0, dir.find(','));
                dir = dir.substr(std::string("MYHOST:").size());
                searched.push_back(dir);
                // The request is known by the label that qx2 chose, but the results by an id from
                // this side. The first id is 701.
                int id = ++next_id;
                std::string path = verb.find("Find") != std::string::npos ? "File@Access@Find" : "File@Access@ListDir";
                // The acknowledgement must come before the results, since it alone ties the label
                // to the id under which they arrive.
                ack(path.c_str(), label, id);
                // A folder that is not in the tree gets no entries, only the closing OK, so a test
                // names just the folders that hold something and serve({}) stands for an empty
                // store.
                auto it = tree.find(dir);
                if (it != tree.end())
                    for (const std::string &e : it->second)
                        reply({"File@Access@Status#" + std::to_string(id) + "," + e + "," + kDate});
                // This line ends one search; the module answers the daemon only after its searches
                // have ended.
                reply({"File@Access@Status#" + std::to_string(id) + ",OK"});
            }
            if (!asked)
                return;
        }
        ADD_FAILURE() << "the searches never ended";
    }
    // The switcher's folder table: Default and two user folders, ids 3 and 5.
    void notify_folders()
    {
        for (const std::string &l : pages_kit::folder_lines({{0, "Default"}, {3, "Old3"}, {5, "Old5"}}, {}))
            reply({l});
        // Position and id differ in this table: position 1 holds id 3. The deletions that the load
        // sends are checked against the ids.
        ASSERT_EQ(FMCtrl_GetFolderNum(), 3);
        ASSERT_EQ(FMCtrl_GetFolderId(1), 3);
    }
    bool has(const std::string &line) const { return std::find(all.begin(), all.end(), line) != all.end(); }
    size_t index_of(const std::string &line) const
    {
        // A line that was never sent gives all.size(). In a less-than check the left line is
        // therefore proved present, but the right one is not.
        return static_cast<size_t>(std::find(all.begin(), all.end(), line) - all.begin());
    }
    // The found pairs, "source > destination".
    static std::vector<std::string> pairs(const XferNode *n)
    {
        // Keeps the order of the list, and a null list gives an empty result. Tests that do not
        // care about the order sort it first.
        std::vector<std::string> out;
        for (; n; n = n->next)
            out.push_back(std::string(n->source) + " > " + n->destination);
        return out;
    }
    // The store folder of the first switcher for stills of the Default folder; fol() gives the
    // same for a named folder.
    static std::string fm(const std::string &rest) { return kStore + "FRAMEMEM/SWR000D001/" + rest; }
    static std::string fol(const std::string &folder, const std::string &rest)
    {
        return kStore + "FMEMFOL/" + folder + "/SWR000D001/" + rest;
    }

    // Both this and searched grow with every serve() call, so a test that asks more than one
    // question clears them in between.
    Lines all;
    std::vector<std::string> searched;
    int next_id = 700;
};

TEST_F(PowerOnAutoLoad, AnswersBeforeAndWithoutTheSetting)
{
    // Names outside the list used below are refused with -1, and neither an answer nor a log line
    // about waiting is expected for them.
    EXPECT_EQ(AutoLoad_DataExist("SWR3"), -1);
    EXPECT_EQ(AutoLoad_Start("XYZ"), -1);
    GL_AutoLoad = -1;
    // A result of 2 means the question stays open: nothing is sent, because the setting is not
    // known yet.
    EXPECT_EQ(AutoLoad_DataExist("SWR1"), 2);
    EXPECT_TRUE(sent().empty());
    EXPECT_NE(log().find("but, waiting for GL_AutoLoad tally..."), std::string::npos);
    GL_AutoLoad = 0;
    for (const char *d : {"PNL", "SWR1", "SWR2", "VQE1", "VQE2", "VQE3", "VQE4"}) {
        // With the setting off the result is 3 and the answer "false" goes out within the call,
        // with no search before it.
        EXPECT_EQ(AutoLoad_DataExist(d), 3) << d;
        EXPECT_EQ(sent(), Lines{std::string("put Info@Auto Load@Data Exist@") + d + "#false"}) << d;
    }
    EXPECT_NE(log().find("AutoLoad_DataExist(VQE4) called."), std::string::npos);
    // Nothing found, nothing started.
    EXPECT_EQ(AutoLoad_Start("SWR1"), 0);
    // The start also returns 0 when there is nothing to load, so only the absence of commands
    // shows that nothing began.
    EXPECT_TRUE(sent().empty());
    EXPECT_NE(log().find("AutoLoad_Start(SWR1) called."), std::string::npos);
}

TEST_F(PowerOnAutoLoad, TheDaemonsQuestionsReachTheModuleThroughTheInfoHandler)
{
    GL_AutoLoad = 0;
    // The setting is off, so a single line is enough to show that the question arrived and that
    // its device name was taken from the path.
    reply({"Info@Auto Load@Data Exist@SWR2#"});
    EXPECT_EQ(sent(), Lines{"put Info@Auto Load@Data Exist@SWR2#false"});
}

TEST_F(PowerOnAutoLoad, OnlyCategoriesWithTheirLockOffAreSearched)
{
    // Pairs each index of GL_FileLock with the store folder it governs.
    const struct {
        int lock;
        const char *category;
    } categories[] = {{4, "EFFECT"}, {5, "SNAPSHOT"}, {6, "WSNAP"}, {7, "DSNAP"},
                      {8, "KSNAP"},  {9, "SHOTBOX"},  {10, "MACRO"}, {11, "MACROATC"}};
    for (const auto &c : categories) {
        for (int &l : GL_FileLock)
            l = 1;
        // With every other lock on, exactly one search must follow, which proves that this lock
        // belongs to this category and to no other.
        GL_FileLock[c.lock] = 0;
        searched.clear();
        all.clear();
        // 0 means the question was accepted and the answer will follow the searches. VQE2 is
        // looked up in the store as VQE000D002.
        ASSERT_EQ(AutoLoad_DataExist("VQE2"), 0) << c.category;
        serve({});
        EXPECT_EQ(searched, std::vector<std::string>{kStore + c.category + "/VQE000D002/"}) << c.category;
        EXPECT_TRUE(has("put Info@Auto Load@Data Exist@VQE2#false")) << c.category;
    }
    // Every lock on and the new frame memory: nothing to search, the answer
    // comes at once.
    for (int &l : GL_FileLock)
        l = 1;
    all.clear();
    searched.clear();
    ASSERT_EQ(AutoLoad_DataExist("VQE1"), 0);
    // No request is waiting here; the call only collects the answer already sent.
    serve({});
    EXPECT_TRUE(searched.empty());
    EXPECT_TRUE(has("put Info@Auto Load@Data Exist@VQE1#false"));
    // The old frame memory is a category of its own, with no lock.
    SYS_FmemV6 = 0;
    // The list of searched folders needs no clearing, as it was just found empty.
    all.clear();
    ASSERT_EQ(AutoLoad_DataExist("SWR1"), 0);
    serve({});
    EXPECT_EQ(searched, std::vector<std::string>{kStore + "FRAMEMEM/SWR000D001/"});
    for (const std::string &l : all) {
        // Only the search lines carry a pattern. That there was one at all is already proved by
        // the searched folder above.
        if (l.rfind("put File@Access@Find#", 0) == 0) {
            EXPECT_NE(l.find(",*.*.*"), std::string::npos) << l;
        }
    }
}

TEST_F(PowerOnAutoLoad, ThePanelsRegistersAreFoundAndLoadedWithoutAStartFromTheDaemon)
{
    GL_FileLock[10] = 0; // macros
    GL_FileLock[9] = 0;  // shotbox
    ASSERT_EQ(AutoLoad_DataExist("PNL"), 0);
    // One search for each of the two open categories.
    EXPECT_EQ(autoload::find_count(), 2);
    // The panel's files lie under CTRLCPU instead of a host folder. Of the seven paths three are
    // taken: macros 1 and 120 and shotbox 99. Macro 251, shotbox 100, number 0 and the XXX file
    // are left out, so each category has its own upper limit.
    serve({{kStore + "MACRO/CTRLCPU/",
            {kStore + "MACRO/CTRLCPU/OPENER.PNL_0120.PMR", kStore + "MACRO/CTRLCPU/LAST.PNL_0251.PMR",
             kStore + "MACRO/CTRLCPU/FIRST.PNL_0001.PMR", kStore + "MACRO/CTRLCPU/BAD.XXX_0001.PMR",
             kStore + "MACRO/CTRLCPU/BADNUM.PNL_0000.PMR"}},
           {kStore + "SHOTBOX/CTRLCPU/", {kStore + "SHOTBOX/CTRLCPU/B.PNL_0099.PSB", kStore + "SHOTBOX/CTRLCPU/C.PNL_0100.PSB"}}});
    EXPECT_TRUE(has("put Info@Auto Load@Data Exist@PNL#true"));
    // The start follows at once; the message pane is up.
    EXPECT_TRUE(has("put Info@Auto Load@Start@PNL#true"));
    // The daemon has to hear that data exists before it hears that the load has started.
    EXPECT_LT(index_of("put Info@Auto Load@Data Exist@PNL#true"), index_of("put Info@Auto Load@Start@PNL#true"));
    EXPECT_NE(autoload::message_pane(), 0);
    // The list has already moved from found to running, because for the panel the module starts
    // the load itself. BkgdFileTransfer_Check() reports the same slot as busy.
    EXPECT_EQ(autoload::xfer_now(0), 1);
    EXPECT_EQ(autoload::xfer_exist(0), 0);
    EXPECT_EQ(BkgdFileTransfer_Check(0), 1);
    std::vector<std::string> p = pairs(autoload::list_now());
    std::sort(p.begin(), p.end());
    EXPECT_EQ(p, (std::vector<std::string>{
                     "MYHOST:" + kStore + "MACRO/CTRLCPU/FIRST.PNL_0001.PMR > PNL001D001:PNL_0001.PMR",
                     "MYHOST:" + kStore + "MACRO/CTRLCPU/OPENER.PNL_0120.PMR > PNL001D001:PNL_0120.PMR",
                     "MYHOST:" + kStore + "SHOTBOX/CTRLCPU/B.PNL_0099.PSB > PNL001D001:PNL_0099.PSB",
                 }));
    EXPECT_EQ(autoload::list_exist(), nullptr);
    // The end of the load: the daemon is told, the marks are cleared.
    for (XferNode *n = autoload::list_now(); n; n = n->next)
        n->state = XFER_DONE;
    // Drops anything sent so far, so the comparison below sees only what load_result() sends. Its
    // result is 0 when all transfers ended well and 1 when one failed.
    sent();
    EXPECT_EQ(autoload::load_result(0, 0), 0);
    EXPECT_EQ(sent(), Lines{"put Info@Auto Load@Start@PNL#false"});
    EXPECT_EQ(autoload::xfer_now(0), 0);
    EXPECT_EQ(BkgdFileTransfer_Check(0), 0);
}

TEST_F(PowerOnAutoLoad, EffectFilesAreTakenUnderEveryRowThatHoldsThem)
{
    my_switcher(0, "SWR001D001", 0, "1.0");
    // Makes VQE1 the panel's first effects processor, so that its files have a host to go to.
    DevRecord &v = DEV_Vqe[0];
    std::snprintf(v.name, sizeof v.name, "VQE1");
    std::snprintf(v.hostname, sizeof v.hostname, "VQE001D001");
    DEV_MyVqe[0] = &v;
    SYS_MyVqeMax = 1;
    SYS_MyVqe1 = 0;
    GL_FileLock[4] = 0;
    ASSERT_EQ(AutoLoad_DataExist("SWR1"), 0);
    const std::string dir = kStore + "EFFECT/SWR000D001/";
    // The kind of file decides the destination: the SKF file goes to the switcher, but the PTL
    // files go to the panel although the question was about SWR1. ME1_100 is in no searched range
    // and is left out.
    serve({{dir,
            {dir + "ME1/A.ME1_005.SKF", dir + "DV1/B.DV1_0150.PTL", dir + "DV1/C.DV1_0020.PTL", dir + "ME1/D.ME1_100.SKF"}},
           {kStore + "FMEMFOL/", {}}});
    EXPECT_TRUE(has("put Info@Auto Load@Data Exist@SWR1#true"));
    // The pairs wait in list_exist() here, since for a switcher the load begins only with the
    // daemon's start.
    std::vector<std::string> p = pairs(autoload::list_exist());
    std::sort(p.begin(), p.end());
    EXPECT_EQ(p, (std::vector<std::string>{
                     "MYHOST:" + dir + "DV1/B.DV1_0150.PTL > PNL001D001:DV1_0150.PTL",
                     "MYHOST:" + dir + "DV1/C.DV1_0020.PTL > PNL001D001:DV1_0020.PTL",
                     "MYHOST:" + dir + "ME1/A.ME1_005.SKF > SWR001D001:ME1_005.SKF",
                 }));
    // The wipe banks of the effects processor.
    autoload::reset();
    all.clear();
    ASSERT_EQ(AutoLoad_DataExist("VQE1"), 0);
    const std::string vdir = kStore + "EFFECT/VQE000D001/";
    // One file from each of the 100, 200 and 300 banks is taken, while CHF_0100 belongs to none of
    // them.
    serve({{vdir, {vdir + "CHF/W.CHF_0150.DKF", vdir + "CHF/X.CHF_0250.DKF", vdir + "CHF/Y.CHF_0350.DKF",
                   vdir + "CHF/Z.CHF_0100.DKF"}}});
    p = pairs(autoload::list_exist());
    std::sort(p.begin(), p.end());
    EXPECT_EQ(p, (std::vector<std::string>{
                     "MYHOST:" + vdir + "CHF/W.CHF_0150.DKF > VQE001D001:CHF_0150.DKF",
                     "MYHOST:" + vdir + "CHF/X.CHF_0250.DKF > VQE001D001:CHF_0250.DKF",
                     "MYHOST:" + vdir + "CHF/Y.CHF_0350.DKF > VQE001D001:CHF_0350.DKF",
                 }));
    // With model 5 the 300 bank is not searched.
    autoload::reset();
    // TearDown() does not restore the model, so the test keeps the old value and puts it back
    // itself.
    int saved = GL_VqeModel[0];
    GL_VqeModel[0] = 5;
    ASSERT_EQ(AutoLoad_DataExist("VQE1"), 0);
    // The same file that was taken from the 300 bank above, so only the model can be the reason
    // that it is missing now.
    serve({{vdir, {vdir + "CHF/Y.CHF_0350.DKF"}}});
    EXPECT_EQ(autoload::list_exist(), nullptr);
    GL_VqeModel[0] = saved;
    SYS_MyVqe1 = -1;
}

TEST_F(PowerOnAutoLoad, FoldersAreListedInCaseInsensitiveOrderAndTwelveAreSearched)
{
    ASSERT_EQ(AutoLoad_DataExist("SWR1"), 0);
    const std::string root = kStore + "FMEMFOL/";
    // Plain byte order would put Beta and Gamma before alpha, so this listing tells the two ways
    // of sorting apart.
    serve({{root, {root + "Beta/", root + "alpha/", root + "Gamma/"}}});
    // Default is counted although no listing reports it, and it holds place 0.
    ASSERT_EQ(autoload::folder_count(), 4);
    EXPECT_STREQ(autoload::folder_name(0), "Default");
    EXPECT_STREQ(autoload::folder_name(1), "alpha");
    EXPECT_STREQ(autoload::folder_name(2), "Beta");
    EXPECT_STREQ(autoload::folder_name(3), "Gamma");
    // The folder names are needed first, so their listing leads. Then come the stills of Default
    // and those of the named folders in sorted order.
    EXPECT_EQ(searched, (std::vector<std::string>{root, kStore + "FRAMEMEM/SWR000D001/", root + "alpha/SWR000D001/",
                                                  root + "Beta/SWR000D001/", root + "Gamma/SWR000D001/"}));
    // Folders without stills in them do not count as data.
    EXPECT_TRUE(has("put Info@Auto Load@Data Exist@SWR1#false"));

    // Fourteen folders: Default and the first eleven.
    autoload::reset();
    searched.clear();
    all.clear();
    ASSERT_EQ(AutoLoad_DataExist("SWR1"), 0);
    std::vector<std::string> folders;
    // Handed over from Fn down to Fa, so the expected order can only come from sorting.
    for (char c = 'n'; c >= 'a'; c--)
        folders.push_back(root + "F" + std::string(1, c) + "/");
    std::map<std::string, std::vector<std::string>> tree{{root, folders}};
    // Each folder holds one still, and each still has its own name, since a name found twice would
    // cancel the frame memory. All of them come from register 1.
    for (char c = 'a'; c <= 'n'; c++)
        tree[root + "F" + std::string(1, c) + "/SWR000D001/"] = {root + "F" + std::string(1, c) + "/SWR000D001/M" +
                                                                std::string(1, c) + ".FMEM_001.SFM"};
    serve(tree);
    ASSERT_EQ(autoload::folder_count(), 15);
    // Thirteen requests: the folder listing, Default and the eleven folders Fa to Fk. The list
    // itself keeps all fifteen names.
    ASSERT_EQ(searched.size(), 13u);
    EXPECT_EQ(searched.back(), root + "Fk/SWR000D001/");
    EXPECT_TRUE(has("put Frame Mem@Folder@Rename#1,Fa"));
    EXPECT_TRUE(has("put Frame Mem@Folder@Rename#11,Fk"));
    EXPECT_FALSE(has("put Frame Mem@Folder@Rename#12,Fl"));
    std::vector<std::string> p = pairs(autoload::list_exist());
    ASSERT_EQ(p.size(), 11u);
    EXPECT_EQ(p[0], "MYHOST:" + root + "Fa/SWR000D001/Ma.FMEM_001.SFM > SWR001D001:FMEM_001.SFM");
    // The register in the store does not matter: every file was FMEM_001, and the eleventh still
    // goes to register 11.
    EXPECT_EQ(p[10], "MYHOST:" + root + "Fk/SWR000D001/Mk.FMEM_001.SFM > SWR001D001:FMEM_011.SFM");
}

TEST_F(PowerOnAutoLoad, AFullFolderListDropsItsLastEntry)
{
    ASSERT_EQ(AutoLoad_DataExist("SWR1"), 0);
    const std::string root = kStore + "FMEMFOL/";
    std::vector<std::string> folders;
    // Fifty names, F10 to F59, for a list of forty. Default takes one place, so F10 to F48 fill it
    // up. Then A is put in at the front and pushes out F48, which leaves F47 last.
    for (int i = 10; i < 60; i++)
        folders.push_back(root + "F" + std::to_string(i) + "/");
    folders.push_back(root + "A/");  // sorts first: the last one drops out
    folders.push_back(root + "Z9/"); // sorts after the fortieth: ignored
    serve({{root, folders}});
    ASSERT_EQ(autoload::folder_count(), 40);
    EXPECT_STREQ(autoload::folder_name(1), "A");
    EXPECT_STREQ(autoload::folder_name(2), "F10");
    EXPECT_STREQ(autoload::folder_name(39), "F47");
}

TEST_F(PowerOnAutoLoad, StillsFillRegistersFromOneAndMoveIntoTheirFolders)
{
    // The model knows two user folders, which go first.
    notify_folders();
    ASSERT_EQ(AutoLoad_DataExist("SWR1"), 0);
    const std::string root = kStore + "FMEMFOL/";
    // The sub half Sxx is listed before its main half Mxx, so pairing cannot depend on the order
    // of the listing.
    serve({{root, {root + "alpha/"}},
           {kStore + "FRAMEMEM/SWR000D001/", {fm("Sxx.FMEM_002.SFM"), fm("Mxx.FMEM_001.SFM")}},
           {root + "alpha/SWR000D001/", {fol("alpha", "Myy.FMEM_001.SFM")}}});
    // Three files but two stills, because Mxx and Sxx are the halves of one.
    ASSERT_EQ(autoload::still_count(), 2);
    const AutoLoadStill *xx = autoload::still(0), *yy = autoload::still(1);
    EXPECT_STREQ(xx->name, "Sxx");
    // Registers are counted from 0 here, so register 1 is 0 and register 2 is 1. A half that does
    // not exist is -1, as for Myy.
    EXPECT_EQ(xx->main_reg, 0);
    EXPECT_EQ(xx->sub_reg, 1);
    EXPECT_EQ(xx->paired, 1);
    EXPECT_EQ(xx->folder, 0);
    EXPECT_STREQ(yy->name, "Myy");
    EXPECT_EQ(yy->folder, 1);
    EXPECT_EQ(yy->sub_reg, -1);
    EXPECT_EQ(yy->device, 0);
    size_t thumbs = index_of("put Frame Mem@File@Delete Thumbnail@All#true");
    // index_of() gives all.size() for a missing line, so this must hold before the position means
    // anything.
    ASSERT_LT(thumbs, all.size());
    // The old thumbnails and folders have to be gone before the new folder is named, and the
    // daemon is answered last. The deletions carry the ids 3 and 5, not the positions 1 and 2.
    EXPECT_LT(thumbs, index_of("put Frame Mem@Folder@Delete#3"));
    EXPECT_LT(index_of("put Frame Mem@Folder@Delete#3"), index_of("put Frame Mem@Folder@Delete#5"));
    EXPECT_LT(index_of("put Frame Mem@Folder@Delete#5"), index_of("put Frame Mem@Folder@Rename#1,alpha"));
    EXPECT_LT(index_of("put Frame Mem@Folder@Rename#1,alpha"), index_of("put Info@Auto Load@Data Exist@SWR1#true"));
    // Registers are given out in order, the main half first: the pair takes 1 and 2, so Myy moves
    // from 1 in the store to 3 on the switcher.
    EXPECT_EQ(pairs(autoload::list_exist()),
              (std::vector<std::string>{"MYHOST:" + fm("Mxx.FMEM_001.SFM") + " > SWR001D001:FMEM_001.SFM",
                                        "MYHOST:" + fm("Sxx.FMEM_002.SFM") + " > SWR001D001:FMEM_002.SFM",
                                        "MYHOST:" + fol("alpha", "Myy.FMEM_001.SFM") + " > SWR001D001:FMEM_003.SFM"}));
    // Asked again: already found.
    EXPECT_EQ(count_in_log("but, already data exist..."), 0u);
    // 4 means that data was found earlier: the answer is repeated without a new search and the
    // found list stays as it is.
    EXPECT_EQ(AutoLoad_DataExist("SWR1"), 4);
    EXPECT_EQ(sent(), Lines{"put Info@Auto Load@Data Exist@SWR1#true"});
    EXPECT_EQ(count_in_log("but, already data exist..."), 1u);

    ASSERT_EQ(AutoLoad_Start("SWR1"), 0);
    Lines started = sent();
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(started[0], "put Info@Auto Load@Start@SWR1#true");
    // The operator is told what runs and what is held meanwhile.
    const PaneNode *message = nullptr;
    for (const PaneNode *p = PaneRoot; p; p = p->next)
        if (p->id == autoload::message_pane())
            message = p;
    ASSERT_NE(message, nullptr);
    ASSERT_NE(message->title, nullptr);
    EXPECT_STREQ(message->title, "Power ON Auto Load");
    ASSERT_NE(message->text, nullptr);
    EXPECT_STREQ(message->text, "Auto load process started.\nTo display the file progress, see File menu.\n\n"
                                "Operation in some menus are inhibited\nduring auto load.");
    ASSERT_EQ(pairs(autoload::list_now()).size(), 3u);
    // The start empties the list of stills, yet the move command below shows that the folder of
    // each one is still remembered.
    EXPECT_EQ(autoload::still_count(), 0);
    // Transfers done: the still of folder alpha goes there; none of the
    // default folder moves.
    for (XferNode *n = autoload::list_now(); n; n = n->next)
        n->state = XFER_DONE;
    EXPECT_EQ(autoload::load_result(0, 0), 0);
    // The daemon is told of the end before the move goes out. The final 1 is the number under
    // which alpha was named in the Rename command.
    EXPECT_EQ(sent(), (Lines{"put Info@Auto Load@Start@SWR1#false", "put 16@Frame Mem@Folder@Move Still#0,Myy,1"}));
}

TEST_F(PowerOnAutoLoad, AStillMovesIntoItsFolderOnThePanelsOwnSwitcher)
{
    // The panel's only switcher is SWR2: it is the first of the panel's
    // switchers, so its commands carry the prefix 16.
    std::snprintf(DEV_Swr[0].name, sizeof DEV_Swr[0].name, "SWR2");
    // The last digit of the host name selects the store folder, so everything for this switcher is
    // looked up in SWR000D002.
    std::snprintf(DEV_Swr[0].hostname, sizeof DEV_Swr[0].hostname, "SWR001D002");
    ASSERT_EQ(AutoLoad_DataExist("SWR2"), 0);
    const std::string root = kStore + "FMEMFOL/";
    const std::string own = kStore + "FRAMEMEM/SWR000D002/";
    serve({{root, {root + "alpha/"}},
           {own, {own + "Mxx.FMEM_001.SFM"}},
           {root + "alpha/SWR000D002/", {root + "alpha/SWR000D002/Myy.FMEM_004.SFM"}}});
    // Myy lay in register 4 in the store and goes to register 2, the next one free.
    EXPECT_EQ(pairs(autoload::list_exist()),
              (std::vector<std::string>{"MYHOST:" + own + "Mxx.FMEM_001.SFM > SWR001D002:FMEM_001.SFM",
                                        "MYHOST:" + root + "alpha/SWR000D002/Myy.FMEM_004.SFM > SWR001D002:FMEM_002.SFM"}));
    ASSERT_EQ(AutoLoad_Start("SWR2"), 0);
    sent();
    for (XferNode *n = autoload::list_now(); n; n = n->next)
        n->state = XFER_DONE;
    EXPECT_EQ(autoload::load_result(0, 0), 0);
    EXPECT_EQ(sent(), (Lines{"put Info@Auto Load@Start@SWR2#false", "put 16@Frame Mem@Folder@Move Still#0,Myy,1"}));
}

TEST_F(PowerOnAutoLoad, AnExtendedStillGoesToExtendedRegisterOne)
{
    Extended_Capacity = 1;
    ASSERT_EQ(AutoLoad_DataExist("SWR1"), 0);
    // Normal and extended registers are counted apart: the two FMEM files take 1 and 2, and the
    // FMEX file takes extended 1 and comes last. The suffix SFA is kept. A number of four digits
    // takes the place of the underscore, as in FMEM1000.
    serve({{kStore + "FRAMEMEM/SWR000D001/",
            {fm("Mabc.FMEM_010.SFM"), fm("Mext.FMEX_020.SFM"), fm("Manc.FMEM1000.SFA")}}});
    EXPECT_EQ(pairs(autoload::list_exist()),
              (std::vector<std::string>{"MYHOST:" + fm("Mabc.FMEM_010.SFM") + " > SWR001D001:FMEM_001.SFM",
                                        "MYHOST:" + fm("Manc.FMEM1000.SFA") + " > SWR001D001:FMEM_002.SFA",
                                        "MYHOST:" + fm("Mext.FMEX_020.SFM") + " > SWR001D001:FMEX_001.SFM"}));
    // Without the extended capacity the extended still is left.
    autoload::reset();
    Extended_Capacity = 0;
    ASSERT_EQ(AutoLoad_DataExist("SWR1"), 0);
    serve({{kStore + "FRAMEMEM/SWR000D001/", {fm("Mabc.FMEM_010.SFM"), fm("Mext.FMEX_020.SFM")}}});
    EXPECT_EQ(pairs(autoload::list_exist()),
              (std::vector<std::string>{"MYHOST:" + fm("Mabc.FMEM_010.SFM") + " > SWR001D001:FMEM_001.SFM"}));
}

TEST_F(PowerOnAutoLoad, TheSameStillNameTwiceCancelsTheFrameMemoryOnly)
{
    GL_FileLock[4] = 0;
    ASSERT_EQ(AutoLoad_DataExist("SWR1"), 0);
    const std::string root = kStore + "FMEMFOL/";
    const std::string dir = kStore + "EFFECT/SWR000D001/";
    // Mxx is a main half both in Default and in alpha, so the two cannot be told apart by name.
    serve({{root, {root + "alpha/"}},
           {dir, {dir + "ME1/A.ME1_005.SKF"}},
           {kStore + "FRAMEMEM/SWR000D001/", {fm("Mxx.FMEM_001.SFM")}},
           {root + "alpha/SWR000D001/", {fol("alpha", "Mxx.FMEM_001.SFM")}}});
    // With the stills dropped, no deletion may be sent either, so the thumbnails on the switcher
    // stay. The effect file is not affected and keeps the answer at "true".
    EXPECT_FALSE(has("put Frame Mem@File@Delete Thumbnail@All#true"));
    EXPECT_TRUE(has("put Info@Auto Load@Data Exist@SWR1#true"));
    EXPECT_EQ(pairs(autoload::list_exist()),
              (std::vector<std::string>{"MYHOST:" + dir + "ME1/A.ME1_005.SKF > SWR001D001:ME1_005.SKF"}));
    EXPECT_NE(log().find("the same still name twice"), std::string::npos);
}

TEST_F(PowerOnAutoLoad, BadListingsAndFileNamesAreRefusedWithALogLine)
{
    ASSERT_EQ(AutoLoad_DataExist("SWR1"), 0);
    const std::string root = kStore + "FMEMFOL/";
    // Only "ok/" passes. The others lack the final slash, lie outside the root, have an empty or
    // nested name, are sixteen characters long, or hold a comma, '#' or quote. A comma separates
    // the fields of the Rename command, and '#' begins its value.
    serve({{root,
            {root + "ok/", root + "noslash", "/elsewhere/x/", root, root + "/", root + "a/b/", root + "com,ma/",
             root + "hash#/", root + "ABCDEFGHIJKLMNOP/", root + "quo\"te/"}},
           {kStore + "FRAMEMEM/SWR000D001/",
            {fm("Mgood.FMEM_001.SFM"), fm("Mco,ma.FMEM_002.SFM"), fm("Xabc.FMEM_003.SFM"), fm("Mzero.FMEM_000.SFM"),
             fm("Mtxt.FMEM_004.TXT"), fm("Mbig.FMEM_9999.SFM"), fm(".FMEM_005.SFM"), fm("Mnoreg.SFM"),
             kStore + "FRAMEMEM/SWR009D009/Mhost.FMEM_006.SFM", kStore + "FRAMEMEM/VQE000D001/Mvqe.FMEM_007.SFM",
             fm("M0123456789ABCDEF.FMEM_008.SFM"), "", "no-slash"}}});
    ASSERT_EQ(autoload::folder_count(), 2);
    EXPECT_STREQ(autoload::folder_name(1), "ok");
    // One of thirteen entries is left. The rest fail on the leading letter, the name, the register
    // number, the suffix or the host folder; 9999, for one, is above the limit of 1000 set in
    // SetUp().
    EXPECT_EQ(pairs(autoload::list_exist()),
              (std::vector<std::string>{"MYHOST:" + fm("Mgood.FMEM_001.SFM") + " > SWR001D001:FMEM_001.SFM"}));
    EXPECT_NE(log().find("folder listing entry refused"), std::string::npos);
    EXPECT_NE(log().find("folder name refused"), std::string::npos);
    EXPECT_NE(log().find("still file refused"), std::string::npos);
    // Nothing was deleted but the switcher's own folders of the model.
    for (const std::string &l : all) {
        EXPECT_EQ(l.find("Rename#1,com"), std::string::npos) << l;
    }
}

TEST_F(PowerOnAutoLoad, StillFileNamesParsedWithTheirCodes)
{
    // The second switcher makes device index 1 valid for the D002 paths, while D003 still has no
    // match and gives -6.
    my_switcher(1, "SWR001D002", 0, "1.0");
    const struct {
        const char *path;
        // The codes show how far parsing got: -1 no folder, -2 nothing after the still name, -3 no
        // suffix, -4 a wrong bank name or suffix, -6 an unknown host, -8 register 0. The suffix
        // may be in lower case, but the bank name may not. Rows that fail leave the other fields
        // out.
        int result, main_reg, sub_reg, extended, ancillary, device;
    } cases[] = {
        {"/x/SWR000D001/Mabc.FMEM_001.SFM", 0, 0, -1, 0, 0, 0},
        {"/x/SWR000D002/Sabc.FMEM_012.sfa", 0, -1, 11, 0, 1, 1},
        {"/x/SWR000D002/Sabc.fmem_012.SFM", -4},
        {"/x/SWR001D002/Mabc.FMEX1000.SFM", 0, 999, -1, 1, 0, 257},
        {"/x/SWR000D001/Mabc.FMEM_000.SFM", -8},
        {"/x/SWR000D003/Mabc.FMEM_001.SFM", -6},
        {"/x/VQE000D001/Mabc.FMEM_001.SFM", -6},
        {"/x/SWR000D001/Mabc.FMEM_001.SFX", -4},
        {"/x/SWR000D001/Mabc.FMEM_001", -3},
        {"/x/SWR000D001/Mabc", -2},
        {"Mabc.FMEM_001.SFM", -1},
    };
    for (const auto &c : cases) {
        // Zeroed for every row, so that no value can be left over from the one before.
        AutoLoadStill r{};
        ASSERT_EQ(autoload::autoload_fmem_name2info(c.path, &r), c.result) << c.path;
        if (c.result)
            continue;
        EXPECT_EQ(r.main_reg, c.main_reg) << c.path;
        EXPECT_EQ(r.sub_reg, c.sub_reg) << c.path;
        EXPECT_EQ(r.extended, c.extended) << c.path;
        EXPECT_EQ(r.ancillary, c.ancillary) << c.path;
        // The generic folder SWR000D002 gives index 1, and the specific one SWR001D002 gives 257,
        // which is 256 + 1. The mark is what lets the name be built back with the right folder.
        EXPECT_EQ(r.device, c.device) << c.path;
    }
    EXPECT_EQ(autoload::autoload_fmem_name2info(nullptr, nullptr), -1);
    // And the names built back: in the store (generic and specific host
    // folders) and on the switcher.
    AutoLoadStill r{};
    ASSERT_EQ(autoload::autoload_fmem_name2info("/x/SWR001D002/Mabc.FMEX1000.SFM", &r), 0);
    char name[160];
    // The third argument chooses the form: 1 gives the path in the store, 0 the name on the
    // switcher.
    ASSERT_EQ(autoload::autoload_fmem_info2name(&r, name, 1, sizeof name), 0);
    EXPECT_STREQ(name, "MYHOST:/mnt/data/user/root/PWON_LD/FRAMEMEM/SWR001D002/Mabc.FMEX1000.SFM");
    // Without the 256 the same still is placed in the generic folder SWR000D002.
    r.device = 1;
    ASSERT_EQ(autoload::autoload_fmem_info2name(&r, name, 1, sizeof name), 0);
    EXPECT_STREQ(name, "MYHOST:/mnt/data/user/root/PWON_LD/FRAMEMEM/SWR000D002/Mabc.FMEX1000.SFM");
    ASSERT_EQ(autoload::autoload_fmem_info2name(&r, name, 0, sizeof name), 0);
    EXPECT_STREQ(name, "SWR001D002:FMEX1000.SFM");
    char small[8];
    // "SWR001D002:FMEX1000.SFM" needs 24 bytes with its terminator, so 8 are refused with -1 and
    // the name is not shortened.
    EXPECT_EQ(autoload::autoload_fmem_info2name(&r, small, 0, sizeof small), -1);
    r.device = 5;
    // No switcher has index 5, so there is no host name to build from.
    EXPECT_EQ(autoload::autoload_fmem_info2name(&r, name, 0, sizeof name), -1);
}

TEST_F(PowerOnAutoLoad, BusyQuestionsGetNoAnswer)
{
    ASSERT_EQ(AutoLoad_DataExist("SWR1"), 0);
    // 1 means busy. The question is not queued, as the missing SWR2 answer below shows, so the
    // daemon has to ask again.
    EXPECT_EQ(AutoLoad_DataExist("SWR2"), 1);
    EXPECT_NE(log().find("but, finding now..."), std::string::npos);
    serve({});
    EXPECT_TRUE(has("put Info@Auto Load@Data Exist@SWR1#false"));
    EXPECT_FALSE(has("put Info@Auto Load@Data Exist@SWR2#false"));
    // A background transfer of another page.
    BkgdFileTransfer_Set(0, 1);
    // SWR2 itself is free, so the busy slot alone must hold it back. It is released at once, so
    // that the next check sees only the open pane.
    EXPECT_EQ(AutoLoad_DataExist("SWR2"), 1);
    BkgdFileTransfer_Set(0, 0);
    // Another pane open.
    int pane = PaneMessage_Create("Other", 0, "text");
    ASSERT_NE(pane, 0);
    EXPECT_EQ(AutoLoad_DataExist("SWR2"), 1);
    Pane_Quit(pane);
    all.clear();
    // The same question is accepted as soon as search, transfer and pane are all gone.
    EXPECT_EQ(AutoLoad_DataExist("SWR2"), 0);
    serve({});
    EXPECT_TRUE(has("put Info@Auto Load@Data Exist@SWR2#false"));
}

TEST_F(PowerOnAutoLoad, FailedTransfersAreListedOnTheErrorPage)
{
    GL_FileLock[10] = 0;
    // The panel's load starts without the daemon, so after serve() the two files are already in
    // list_now().
    ASSERT_EQ(AutoLoad_DataExist("PNL"), 0);
    serve({{kStore + "MACRO/CTRLCPU/", {kStore + "MACRO/CTRLCPU/A.PNL_0001.PMR", kStore + "MACRO/CTRLCPU/B.PNL_0002.PMR"}}});
    ASSERT_NE(autoload::list_now(), nullptr);
    // One failed transfer beside a finished one is enough to make load_result() return 1.
    autoload::list_now()->state = XFER_ERROR;
    std::snprintf(autoload::list_now()->message, sizeof autoload::list_now()->message, "A.PNL_0001.PMR: No such file.");
    autoload::list_now()->next->state = XFER_DONE;
    // Cleared first, so that the page number found afterwards can only come from load_result().
    GL_CreatePage = 0;
    EXPECT_EQ(autoload::load_result(0, 0), 1);
    EXPECT_EQ(GL_CreatePage, PAGE_ERROR);
}

} // namespace
