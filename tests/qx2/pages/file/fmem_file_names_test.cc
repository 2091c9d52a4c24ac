// Frame-memory file names built for a switcher and each store and parsed
// back with every refusal code, the found entries a store listing makes,
// the index lists by file type, free file numbers and the duplicate checks.
#include "qx2/pages/file/fmem_file_lists.h"
#include "qx2/pages/file/fmem_file_names.h"

#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace fmem;

// Every test starts from the same state: two switchers in the own slots 0 and 1, fixed root paths,
// a register limit of 100 and empty lists. All of this is process-global, so whatever a test
// changes here must be put back in TearDown, or it leaks into the next test.
class FmemNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The resets come before the device entries below, so nothing an earlier test left in the
        // tables mixes with the two switchers set up here.
        menu_kit::reset_runtime();
        RegionTables_Reset();
        std::snprintf(saved_regist, sizeof saved_regist, "%s", GL_RegistDataPath);
        std::snprintf(saved_import, sizeof saved_import, "%s", GL_ImportDataPath);
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
        std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "/mnt/usb/usb0/");
        // The second string is the host name. It comes back in the expected results both as the
        // prefix of a register name and as the name of a specific host folder.
        device(DEV_Swr[0], "SWR1", "SWR001D001");
        device(DEV_Swr[1], "SWR2", "SWR001D002");
        // A file belongs to "my" switchers through these two pointers and the count of 2. The
        // tests for host 7, SWR002D001 and SWR001D003 rely on there being no third one.
        DEV_MySwr[0] = &DEV_Swr[0];
        DEV_MySwr[1] = &DEV_Swr[1];
        SYS_MySwrMax = 2;
        PaneRegion_InitID(FMEM_ROW);
        // The old limit has to be read before it is overwritten. FreeFileNumbers lowers it
        // further, to 2, and counts on TearDown to put it back.
        saved_regmax = SYS_FmemRegMax;
        SYS_FmemRegMax = 100;
        lists_Reset();
    }
    void TearDown() override
    {
        lists_Reset();
        SYS_FmemRegMax = saved_regmax;
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "%s", saved_regist);
        std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "%s", saved_import);
        DeviceTables_Reset();
        // The switcher count goes to 0 instead of a saved value, in step with the device tables
        // just reset.
        SYS_MySwrMax = 0;
        menu_kit::reset_runtime();
        RegionTables_Reset();
    }
    static void device(DevRecord &d, const char *name, const char *host)
    {
        std::snprintf(d.name, sizeof d.name, "%s", name);
        std::snprintf(d.hostname, sizeof d.hostname, "%s", host);
    }
    static FmemFileInfo info(int number, int bank, int ancillary, int host, const char *name)
    {
        // Value initialisation leaves group at 0, which the builder accepts; the refusal test sets
        // group itself afterwards.
        FmemFileInfo i{};
        i.number = number;
        i.bank = bank;
        i.ancillary = ancillary;
        i.host = host;
        // The column is the low byte of the host: host 1 gives column 1, while host 256 gives
        // column 0, the same switcher as host 0 but under its own host folder.
        i.column = host & 0xFF;
        std::snprintf(i.name, sizeof i.name, "%s", name);
        return i;
    }
    static std::string build(const FmemFileInfo &i, int store, const char *dir, int side = 0, size_t size = 128)
    {
        // The buffer starts with text in it, so a builder that appended instead of starting afresh
        // would fail the comparison.
        char buf[256] = "junk";
        // EXPECT is used because a helper that returns a value cannot contain ASSERT. After a
        // failure the buffer is still returned, and the caller's comparison reports it as well.
        EXPECT_EQ(fmem::info2name(&i, buf, store, dir, side, size), 0);
        return buf;
    }
    static int parse(const std::string &path, FmemFileInfo *out)
    {
        char buf[256];
        // The path is copied to a local array, so the parser works on a buffer of its own and not
        // on the string literals of the case table.
        std::snprintf(buf, sizeof buf, "%s", path.c_str());
        return fmem::name2info(buf, out);
    }
    // Files a listed path on side 0 with a date.
    static void found(const std::string &path, int expect = 0)
    {
        EXPECT_EQ(fmem::find_tly(path.c_str(), "12.01.2026 10:00", 0), expect) << path;
    }
    static std::string store_file(const std::string &host, const std::string &name)
    {
        // This is the disk form for directory SYSTEM and folder DEFAULT, without the MYHOST:
        // prefix, which the parser takes either way.
        return "/mnt/data/user/root/SYSTEM/FRAMEMEM/" + host + "/" + name;
    }
    char saved_regist[256] = {}, saved_import[256] = {};
    int saved_regmax = 0;
};

// One build with its whole expected result. The folder is not an argument of the builder; the test
// puts it into a global first.
struct BuildCase {
    FmemFileInfo info;
    int store;
    const char *dir;
    const char *folder;
    const char *name;
};

TEST_F(FmemNames, NamesOfEveryWorkedExample)
{
    // Numbers count from 0 and file names from 1, so 11 becomes FMEM_012. From 1000 on the
    // underscore gives way to the fourth digit: 998 gives FMEM_999 and 999 gives FMEM1000. Bank 1
    // turns FMEM into FMEX, and ancillary 1 turns SFM into SFA. A register name holds only host
    // and number; the other stores add root, directory, folder, host folder and cell name.
    const BuildCase cases[] = {
        {info(11, 0, 0, 0, "MLOGO"), STORE_REGISTER, "", "DEFAULT", "SWR001D001:FMEM_012.SFM"},
        {info(11, 0, 0, 0, "MLOGO"), STORE_HDD, "SYSTEM", "DEFAULT",
         "MYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR000D001/MLOGO.FMEM_012.SFM"},
        {info(12, 0, 0, 0, "SLOGO"), STORE_HDD, "SYSTEM", "NEWS",
         "MYHOST:/mnt/data/user/root/SYSTEM/FMEMFOL/NEWS/SWR000D001/SLOGO.FMEM_013.SFM"},
        {info(4, 1, 1, 0, "MLOGO"), STORE_REGISTER, "", "DEFAULT", "SWR001D001:FMEX_005.SFA"},
        {info(999, 0, 0, 0, "MLOGO"), STORE_HDD, "SYSTEM", "DEFAULT",
         "MYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR000D001/MLOGO.FMEM1000.SFM"},
        {info(19, 0, 0, 0, "MRUN0000"), STORE_CARD, "STUDIO", "DEFAULT",
         "MYHOST:/mnt/usb/usb0/STUDIO/FRAMEMEM/SWR000D001/MRUN0000.FMEM_020.SFM"},
        {info(11, 0, 0, 1, "MLOGO"), STORE_NETWORK, "SHOW1", "DEFAULT",
         "MYHOST:/var/nfs/user/root/SHOW1/FRAMEMEM/SWR000D002/MLOGO.FMEM_012.SFM"},
        // A specific host folder names the switcher by its host name; the
        // extended-bank register 0x4005 of the model is index 5 of its bank.
        {info(11, 0, 0, 256, "MLOGO"), STORE_HDD, "SYSTEM", "DEFAULT",
         "MYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR001D001/MLOGO.FMEM_012.SFM"},
        {info(0x4005 - FMEM_EXT_BASE, 1, 0, 0, "MLOGO"), STORE_REGISTER, "", "DEFAULT", "SWR001D001:FMEX_006.SFM"},
        {info(998, 0, 0, 0, "MLOGO"), STORE_REGISTER, "", "DEFAULT", "SWR001D001:FMEM_999.SFM"},
        // The memory card makes the register name FAT-safe.
        {info(0, 0, 0, 0, "MA?B"), STORE_CARD, "STUDIO", "DEFAULT",
         "MYHOST:/mnt/usb/usb0/STUDIO/FRAMEMEM/SWR000D001/MA_B.FMEM_001.SFM"},
    };
    for (const BuildCase &c : cases) {
        // The builder reads the folder from FolA, so it must be set before each build. DEFAULT
        // maps to FRAMEMEM, while NEWS maps to FMEMFOL/NEWS.
        std::snprintf(FolA, sizeof FolA, "%s", c.folder);
        EXPECT_EQ(build(c.info, c.store, c.dir), c.name);
    }
}

TEST_F(FmemNames, MemoryCardAndDiskRootsNeverDoubleTheSeparator)
{
    // Both spellings of the root must give the identical path, so the separator is added only when
    // the root lacks it.
    for (const char *root : {"/mnt/usb/usb0/", "/mnt/usb/usb0"}) {
        std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "%s", root);
        EXPECT_EQ(build(info(0, 0, 0, 0, "MA"), STORE_CARD, "STUDIO"),
                  "MYHOST:/mnt/usb/usb0/STUDIO/FRAMEMEM/SWR000D001/MA.FMEM_001.SFM");
    }
    std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data");
    EXPECT_EQ(build(info(0, 0, 0, 0, "MA"), STORE_HDD, "SYSTEM"),
              "MYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR000D001/MA.FMEM_001.SFM");
}

TEST_F(FmemNames, NamesAreRefusedOrCutButNeverOverflow)
{
    char buf[256];
    // A cell whose extension is not "SFM", and a switcher that is not mine.
    FmemFileInfo i = info(0, 0, 0, 0, "MA");
    i.group = 5;
    EXPECT_EQ(fmem::info2name(&i, buf, STORE_REGISTER, "", 0, sizeof buf), -1);
    // Host 7 means column 7, but only slots 0 and 1 hold a switcher. Both the register form and
    // the disk form must refuse it.
    i = info(0, 0, 0, 7, "MA");
    EXPECT_EQ(fmem::info2name(&i, buf, STORE_REGISTER, "", 0, sizeof buf), -1);
    EXPECT_EQ(fmem::info2name(&i, buf, STORE_HDD, "SYSTEM", 0, sizeof buf), -1);
    // Cut at the caller's size, always terminated.
    i = info(0, 0, 0, 0, "MLOGO");
    // With the whole buffer set to x there is no stray zero byte, so a missing terminator would
    // show up in the string comparison.
    std::memset(buf, 'x', sizeof buf);
    // A size of 20 leaves 19 characters and the terminator. The result is still 0, so a caller
    // cannot tell from the return value that the name was cut.
    EXPECT_EQ(fmem::info2name(&i, buf, STORE_HDD, "SYSTEM", 0, 20), 0);
    EXPECT_STREQ(buf, "MYHOST:/mnt/data/us");
}

// The fields after code count only when code is 0; refused rows fill them with zeros.
struct ParseCase {
    const char *path;
    int code;
    int number, bank, ancillary, column, host;
    const char *name;
};

TEST_F(FmemNames, PathsParseBackWithEveryCode)
{
    // A host folder SWR000Dnnn is generic and gives host 0 or 1; a switcher's own host name gives
    // 256 plus its column. Matching ignores case, yet the name keeps its spelling, as mlogo shows.
    // The codes separate the causes: -1 and -2 for missing extension parts, -4 for no folder or an
    // empty name, -5 for no host folder, -6 for a foreign host, -7 for the extension and -8 for
    // the number. FMEM_000 is refused because names count from 1.
    const ParseCase cases[] = {
        {"MYHOST:/mnt/data/user/root/SYSTEM/FMEMFOL/NEWS/SWR000D001/MLOGO.FMEX_005.SFA", 0, 4, 1, 1, 0, 0, "MLOGO"},
        {"/mnt/data/user/root/SYSTEM/FMEMFOL/NEWS/SWR001D001/MLOGO.FMEX_005.SFA", 0, 4, 1, 1, 0, 256, "MLOGO"},
        {"/x/FRAMEMEM/SWR000D002/SLOGO.FMEM_012.SFM", 0, 11, 0, 0, 1, 1, "SLOGO"},
        {"/x/FRAMEMEM/swr000d001/mlogo.fmem_999.sfm", 0, 998, 0, 0, 0, 0, "mlogo"},
        {"/x/FRAMEMEM/SWR000D001/MLOGO.FMEM1000.SFM", 0, 999, 0, 0, 0, 0, "MLOGO"},
        {"/x/FRAMEMEM/SWR000D001/MLOGO.FMEM1000", -2, 0, 0, 0, 0, 0, ""},
        {"/x/FRAMEMEM/SWR000D001/MLOGO", -1, 0, 0, 0, 0, 0, ""},
        {"MLOGO.FMEM_001.SFM", -4, 0, 0, 0, 0, 0, ""},
        {"/MLOGO.FMEM_001.SFM", -5, 0, 0, 0, 0, 0, ""},
        {"/x/FRAMEMEM/SWR002D001/MLOGO.FMEX_005.SFA", -6, 0, 0, 0, 0, 0, ""},
        {"/x/FRAMEMEM/SWR001D003/MLOGO.FMEM_005.SFM", -6, 0, 0, 0, 0, 0, ""},
        {"/x/FRAMEMEM/SWR000D003/MLOGO.FMEM_005.SFM", -6, 0, 0, 0, 0, 0, ""},
        {"/x/FRAMEMEM/CTRLCPU/MLOGO.FMEM_005.SFM", -6, 0, 0, 0, 0, 0, ""},
        {"/x/FRAMEMEM/SWR000D001/MLOGO.FMEM_000.SFM", -8, 0, 0, 0, 0, 0, ""},
        {"/x/FRAMEMEM/SWR000D001/MLOGO.FMEM_001.TIF", -7, 0, 0, 0, 0, 0, ""},
        {"/x/FRAMEMEM/SWR000D001/MLOGO.FMEM_0A1.SFM", -8, 0, 0, 0, 0, 0, ""},
        // Numbers beyond the largest bank, however many digits.
        {"/x/FRAMEMEM/SWR000D001/MLOGO.FMEM99999999999.SFM", -8, 0, 0, 0, 0, 0, ""},
        {"/x/FRAMEMEM/SWR000D001/MLOGO.FMEM5761.SFM", -8, 0, 0, 0, 0, 0, ""},
        {"/x/FRAMEMEM/SWR000D001/.FMEM_001.SFM", -4, 0, 0, 0, 0, 0, ""},
    };
    for (const ParseCase &c : cases) {
        FmemFileInfo i{};
        // A wrong code ends the whole test, since the fields compared below would mean nothing
        // after it.
        ASSERT_EQ(parse(c.path, &i), c.code) << c.path;
        if (c.code)
            continue;
        EXPECT_EQ(i.number, c.number) << c.path;
        EXPECT_EQ(i.bank, c.bank) << c.path;
        EXPECT_EQ(i.ancillary, c.ancillary) << c.path;
        EXPECT_EQ(i.group, 0) << c.path;
        EXPECT_EQ(i.column, c.column) << c.path;
        EXPECT_EQ(i.host, c.host) << c.path;
        EXPECT_STREQ(i.name, c.name) << c.path;
    }
}

TEST_F(FmemNames, NamesRoundTripThroughTheParser)
{
    // 998 and 999 sit on either side of the change from FMEM_999 to FMEM1000, where the underscore
    // disappears.
    for (int number : {0, 11, 998, 999, 4000}) {
        for (int bank : {0, 1}) {
            // The bank doubles as the ancillary flag, so the loop covers FMEM with SFM and FMEX
            // with SFA, not the mixed forms.
            std::string name = build(info(number, bank, bank, 0, "SLOGO"), STORE_HDD, "SYSTEM");
            FmemFileInfo back{};
            ASSERT_EQ(parse(name, &back), 0) << name;
            EXPECT_EQ(back.number, number);
            EXPECT_EQ(back.bank, bank);
            EXPECT_EQ(back.ancillary, bank);
            EXPECT_STREQ(back.name, "SLOGO");
        }
    }
}

TEST_F(FmemNames, MainAndSubOfOneBankMakeOnePairAndRepeatsFollowIt)
{
    // The first letter tells main (M) from sub (S), and the rest of the name joins them. MLOGO 001
    // and SLOGO 002 therefore fill one entry as main 0 and sub 1. MLOGO 007 finds the main place
    // taken and opens a second entry with main 6.
    found(store_file("SWR000D001", "MLOGO.FMEM_001.SFM"));
    found(store_file("SWR000D001", "SLOGO.FMEM_002.SFM"));
    found(store_file("SWR000D001", "MLOGO.FMEM_007.SFM"));
    const std::vector<FmemFoundEntry> &b = ListBase[0];
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].main, 0);
    EXPECT_EQ(b[0].sub, 1);
    EXPECT_EQ(b[0].pair, 1);
    EXPECT_STREQ(b[0].date, "12.01.2026 10:00");
    EXPECT_EQ(b[1].main, 6);
    // -1 marks a missing half; 0 cannot, because it is a valid number.
    EXPECT_EQ(b[1].sub, -1);
    EXPECT_EQ(b[1].pair, 0);
}

TEST_F(FmemNames, BanksAncillaryAndSwitchersKeepTheirOwnPlaces)
{
    found(store_file("SWR000D001", "MLOGO.FMEM_001.SFM"));
    found(store_file("SWR000D001", "SLOGO.FMEX_001.SFM"));
    found(store_file("SWR000D002", "MLOGO.FMEM_001.SFM"));
    found(store_file("SWR000D002", "SLOGO.FMEM_002.SFM"));
    const std::vector<FmemFoundEntry> &b = ListBase[0];
    // Four files make two entries: the FMEX file differs in bank and gets its own, while both
    // files of the second switcher go into the second record of the first.
    ASSERT_EQ(b.size(), 2u);
    // The second switcher's pair lives in the first entry's second record.
    ASSERT_TRUE(b[0].second);
    EXPECT_EQ(b[0].second->main, 0);
    EXPECT_EQ(b[0].second->sub, 1);
    EXPECT_EQ(b[0].second->pair, 1);
    EXPECT_EQ(b[0].second->host, 1);
    // The first switcher has only its main file here; the second switcher's complete pair does not
    // make the entry itself a pair.
    EXPECT_EQ(b[0].pair, 0);
    EXPECT_EQ(b[1].bank, 1);
    EXPECT_EQ(b[1].sub, 0);
    // A second switcher's file that arrives first makes an entry of its own
    // which the first switcher's file then fills.
    found_clear(0);
    found(store_file("SWR000D002", "MSKY.FMEM_004.SFM"));
    found(store_file("SWR000D001", "MSKY.FMEM_009.SFM"));
    // The reference still names the same vector after the clear. The two files share an entry by
    // name although their numbers differ: FMEM_009 gives main 8 and FMEM_004 gives main 3 in the
    // second record.
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].main, 8);
    ASSERT_TRUE(b[0].second);
    EXPECT_EQ(b[0].second->main, 3);
}

TEST_F(FmemNames, HalvesOfOnePairComeFromOneHostFolder)
{
    // A main file under the switcher's own host folder and a sub file under
    // the generic one stay apart, so that each is named where it lies.
    found(store_file("SWR001D001", "MLOGO.FMEM_001.SFM"));
    found(store_file("SWR000D001", "SLOGO.FMEM_002.SFM"));
    const std::vector<FmemFoundEntry> &b = ListBase[0];
    ASSERT_EQ(b.size(), 2u);
    // Hosts 256 and 0 have the same column 0, so joining halves by column alone would merge these
    // two.
    EXPECT_EQ(b[0].host, 256);
    EXPECT_EQ(b[0].pair, 0);
    EXPECT_EQ(b[1].host, 0);
    EXPECT_EQ(b[1].sub, 1);
}

TEST_F(FmemNames, FilesOfOtherHostsAndUnsafeNamesAreNotListed)
{
    // Listing answers -1 for every refusal, whereas the parser gives -6 for a foreign host and -7
    // for a wrong extension.
    found(store_file("SWR001D003", "MLOGO.FMEM_001.SFM"), -1);
    found(store_file("SWR002D001", "MLOGO.FMEM_001.SFM"), -1);
    found(store_file("CTRLCPU", "MLOGO.FMEM_001.SFM"), -1);
    // The path itself is well formed here and below; only the comma or the line break in the name
    // keeps it out.
    found(store_file("SWR000D001", "MLO,GO.FMEM_001.SFM"), -1);
    found(store_file("SWR000D001", "MLO\nGO.FMEM_001.SFM"), -1);
    found(store_file("SWR000D001", "MLOGO.FMEM_001.BMP"), -1);
    EXPECT_TRUE(ListBase[0].empty());
}

TEST_F(FmemNames, EntriesSortByBytes)
{
    for (const char *n : {"Malpha.FMEM_001.SFM", "MZeta.FMEM_002.SFM", "MBeta.FMEM_003.SFM", "SBeta.FMEM_004.SFM"})
        found(store_file("SWR000D001", n));
    std::vector<std::string> names;
    // The order is checked before any find_end_tly(0), so entries must already be placed in order
    // as they are filed. Upper case comes before lower case in bytes, which puts MZeta ahead of
    // Malpha. SBeta joins MBeta, so four files give three names.
    for (const FmemFoundEntry &e : ListBase[0])
        names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"MBeta", "MZeta", "Malpha"}));
    // Side 1 received no files, and finishing an empty listing returns -1.
    EXPECT_EQ(find_end_tly(1), -1);
}

TEST_F(FmemNames, IndexListsByFileType)
{
    char name[32];
    for (int f = 0; f < 10; f++) {
        // Frame f gets register f + 1, so names and numbers rise together from RUN0000 at FMEM_001
        // to RUN0009 at FMEM_010.
        std::snprintf(name, sizeof name, "MRUN%04d.FMEM_%03d.SFM", f, f + 1);
        found(store_file("SWR000D001", name));
    }
    found(store_file("SWR000D001", "MLONE0000.FMEM_050.SFM"));
    found(store_file("SWR000D001", "MLOGO.FMEX_001.SFM"));
    found(store_file("SWR000D001", "MJET0000.FMEX_002.SFM"));
    found(store_file("SWR000D001", "MJET0001.FMEX_003.SFM"));
    DevA = STORE_HDD;
    ASSERT_EQ(find_end_tly(0), 0);
    // Sorted: JET0000, JET0001, LOGO, LONE0000, RUN0000 ... RUN0009.
    ASSERT_EQ(ListClip[0].size(), 1u);
    // The index is a position in the sorted base list: JET0000 and JET0001 take 0 and 1, LOGO 2,
    // LONE0000 3, so the run starts at 4.
    EXPECT_EQ(ListClip[0][0].first, 4);
    EXPECT_EQ(ListClip[0][0].count, 10);
    EXPECT_EQ(ListClip[0][0].kind, KIND_CLIP);
    ASSERT_EQ(ListExtClip[0].size(), 1u);
    EXPECT_EQ(ListExtClip[0][0].first, 0);
    EXPECT_EQ(ListExtClip[0][0].count, 2);
    EXPECT_EQ(ListExtClip[0][0].kind, KIND_EXTCLIP);
    // Only normal-bank entries count as stills: the ten RUN frames and LONE0000, which is numbered
    // but has no second frame to form a clip.
    EXPECT_EQ(ListStill[0].size(), 11u);
    ASSERT_EQ(ListAll[0].size(), 14u);
    // The full list puts the 11 normal-bank entries first, so position 11 is the first extended
    // one, JET0000 at base index 0.
    EXPECT_EQ(ListAll[0][11].first, 0);
    // The rows are made for the current file type (Still).
    EXPECT_EQ(ListMaxA, 11);
    ASSERT_EQ(fmem::ListA.size(), 11u);
    EXPECT_STREQ(fmem::ListA[0].cells.at(0).name, "LONE0000");
    set_file_type(TYPE_CLIP);
    // The rows are made again from the index lists of the finished listing; no second find_end_tly
    // is needed after a change of type.
    ASSERT_EQ(list_type_init(0), 0);
    ASSERT_EQ(fmem::ListA.size(), 1u);
    // A clip row shows the name without its frame digits.
    EXPECT_STREQ(fmem::ListA[0].cells.at(0).name, "RUN");
    EXPECT_EQ(fmem::ListA[0].cells.at(0).kind, KIND_CLIP);
    DevA = STORE_REGISTER;
}

TEST_F(FmemNames, FreeFileNumbers)
{
    // The arguments are side, start number, bank and column; the result is a number counted from
    // 0.
    EXPECT_EQ(get_regfile_empty(0, 5, 0, 0), 5);
    found(store_file("SWR000D001", "MA.FMEM_001.SFM"));
    found(store_file("SWR000D001", "SA.FMEM_002.SFM"));
    found(store_file("SWR000D001", "MB.FMEM_004.SFM"));
    found(store_file("SWR000D002", "MA.FMEM_001.SFM"));
    // The first switcher uses 0, 1 and 3 in the normal bank, sub files included. A search from 0
    // finds 2 and one from 3 finds 4. The other bank and the other switcher are searched
    // separately.
    EXPECT_EQ(get_regfile_empty(0, 0, 0, 0), 2);
    EXPECT_EQ(get_regfile_empty(0, 3, 0, 0), 4);
    EXPECT_EQ(get_regfile_empty(0, 0, 1, 0), 0);
    EXPECT_EQ(get_regfile_empty(0, 0, 0, 1), 1);
    // With a limit of 2 only 0 and 1 exist, and both are taken.
    SYS_FmemRegMax = 2;
    EXPECT_EQ(get_regfile_empty(0, 0, 0, 0), -1);
    // A side without files gives the start, but never one outside the bank.
    found_clear(0);
    EXPECT_EQ(get_regfile_empty(0, 1, 0, 0), 1);
    EXPECT_EQ(get_regfile_empty(0, 2, 0, 0), -1);
    // A negative start is raised to 0, while a start at or above the limit is refused with -1.
    EXPECT_EQ(get_regfile_empty(0, -5, 0, 0), 0);
}

TEST_F(FmemNames, DuplicateStillAndClipNames)
{
    // One flag for each own switcher, in slot order, selects whose files the check looks at.
    const int both[2] = {1, 1}, second_only[2] = {0, 1};
    found(store_file("SWR000D001", "MLOGO.FMEM_001.SFM"));
    found(store_file("SWR000D001", "MLOGO.FMEM_002.SFM"));
    found(store_file("SWR000D001", "MSKY.FMEM_003.SFM"));
    found(store_file("SWR000D001", "MSKY.FMEX_001.SFM"));
    found(store_file("SWR000D002", "MSKY.FMEM_003.SFM"));
    // 1 stands for a repeated name, but also for a list that does not exist yet, so 1 alone does
    // not prove a duplicate.
    EXPECT_EQ(get_stillfile_multi(0, 0, 3, "MLOGO", both), 1) << "nothing listed yet";
    ASSERT_EQ(find_end_tly(0), 0);
    // Still list: LOGO, LOGO, SKY (normal bank); All adds the extended SKY.
    EXPECT_EQ(get_stillfile_multi(0, 0, 3, "MLOGO", both), 1);
    // Starting at index 1 leaves only one of the two LOGO entries in range, so it is not a repeat.
    EXPECT_EQ(get_stillfile_multi(0, 1, 2, "MLOGO", both), 0);
    EXPECT_EQ(get_stillfile_multi(0, 0, 3, "SSKY", both), 0);
    EXPECT_EQ(get_stillfile_multi(0, 0, 3, "MLOGO", second_only), 0);
    // SKY exists once in each bank. The still list sees one of them, while the full list sees both
    // and reports a repeat.
    EXPECT_EQ(get_allfile_multi(0, 0, 4, "MSKY", both), 1);
    EXPECT_EQ(get_allfile_multi(0, 2, 2, "MSKY", second_only), 0);

    found_clear(0);
    for (const char *n : {"MRUN0000.FMEM_001.SFM", "MRUN0001.FMEM_002.SFM", "MRUN0000.FMEM_003.SFM",
                          "MRUN0001.FMEM_004.SFM"})
        found(store_file("SWR000D001", n));
    ASSERT_EQ(find_end_tly(0), 0);
    ASSERT_EQ(ListClip[0].size(), 1u);
    // RUN0000 and RUN0001 each occur twice, and the single clip entry must still reveal that.
    EXPECT_EQ(get_clipfile_multi(0, 0, 0, "MRUN0000", both), 1);
    EXPECT_EQ(get_clipfile_multi(0, 0, 0, "MRUN0000", second_only), 0);
    EXPECT_EQ(get_clipfile_multi(0, 1, 0, "MRUN0000", both), 1) << "no extended-bank clip list";
}

TEST_F(FmemNames, FolderListKeepsDefaultFirstAndTheFirst39Names)
{
    DevA = STORE_NETWORK;
    std::snprintf(FMFolPath[0], sizeof FMFolPath[0], "SHOW1/FMEMFOL");
    // The state of a running request is set by hand: DEFAULT in place 0, a count of 1 and the flag
    // that a listing is under way.
    FolListNet[0][0] = FileDirEntry{"DEFAULT", ""};
    FolListNetMax[0] = 1;
    GettingFolListNet[0] = 1;
    // 45 folders in reverse order, a reserved name, a nested path, a file and
    // a name with a comma.
    for (int k = 44; k >= 0; k--) {
        // Names arrive from F44 down to F00, so each new one sorts ahead of those before it. Once
        // the list is full, smaller names must push out larger ones; keeping the first arrivals
        // would fail.
        char path[96];
        std::snprintf(path, sizeof path, "MYHOST:/var/nfs/user/root/SHOW1/FMEMFOL/F%02d/", k);
        follist_result(0, STORE_NETWORK, path, "01.02.2026 03:04");
    }
    // A folder is recognised by its trailing slash directly below the requested path. CON and the
    // names starting with A would sort ahead of F00, so a wrongly accepted one would show at index
    // 1.
    for (const char *p : {"/var/nfs/user/root/SHOW1/FMEMFOL/CON/", "/var/nfs/user/root/SHOW1/FMEMFOL/A/B/",
                          "/var/nfs/user/root/SHOW1/FMEMFOL/FILE", "/var/nfs/user/root/SHOW1/FMEMFOL/A,B/",
                          "/var/nfs/user/root/OTHER/FMEMFOL/A/"})
        follist_result(0, STORE_NETWORK, p, "");
    ASSERT_EQ(FolListNetMax[0], FOLLIST_MAX);
    EXPECT_STREQ(FolListNet[0][0].name, "DEFAULT");
    EXPECT_STREQ(FolListNet[0][1].name, "F00");
    // DEFAULT plus F00 to F38 fill the list, so F39 to F44 are gone although they came first.
    EXPECT_STREQ(FolListNet[0][39].name, "F38");
    EXPECT_STREQ(FolListNet[0][1].date, "01.02.2026 03:04");
    // A null path marks the end of the listing and clears the flag set above.
    follist_result(0, STORE_NETWORK, nullptr, nullptr);
    EXPECT_EQ(GettingFolListNet[0], 0);
    DevA = STORE_REGISTER;
}

} // namespace
