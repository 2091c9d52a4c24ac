// The register-file name rule: names built for a processor and for each
// store, paths parsed back with every refusal code, the two directions of
// the frame-memory name prefix, and names cut at the caller's buffer.
#include "qx2/pages/file/file_names.h"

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

namespace {

// Checks the register-file name rule from both ends: info2name turns the index, group, column and
// host of a register into a path, and name2info turns a path back. The fixture sets up one panel,
// two switchers and two processors with fixed host names and data paths, so expected names can be
// written out whole. A test picks the row through RegionGrp or passes it to the _row forms. These
// settings are process-wide, so SetUp saves or resets them and TearDown puts them back.
class FileNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        RegionTables_Reset();
        // The old paths are kept for TearDown, as the buffers are global. The trailing slash is
        // part of the value: a store name joins "user/root" or the directory straight onto it.
        std::snprintf(saved_regist, sizeof saved_regist, "%s", GL_RegistDataPath);
        std::snprintf(saved_import, sizeof saved_import, "%s", GL_ImportDataPath);
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
        std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "/mnt/usb/usb0/");
        device(DEV_Pnl[0], "PNL1", "PNL001D001");
        DEV_MyPnl[0] = &DEV_Pnl[0];
        SYS_MyPnlMax = 1;
        // With two switchers, host indexes 0 and 1 find a device while 5 and 7 do not. The generic
        // folders SWR000D001 and SWR000D002 keep the D part of these host names.
        device(DEV_Swr[0], "SWR1", "SWR001D001");
        device(DEV_Swr[1], "SWR2", "SWR001D002");
        DEV_MySwr[0] = &DEV_Swr[0];
        DEV_MySwr[1] = &DEV_Swr[1];
        SYS_MySwrMax = 2;
        device(DEV_Vqe[0], "VQE1", "VQE001D001");
        device(DEV_Vqe[1], "VQE2", "VQE001D002");
        DEV_MyVqe[0] = &DEV_Vqe[0];
        DEV_MyVqe[1] = &DEV_Vqe[1];
        SYS_MyVqeMax = 2;
        SYS_MyVqe1 = 0;
        SYS_MyVqe2 = 1;
        saved_model = GL_VqeModel[0];
    }
    void TearDown() override
    {
        GL_VqeModel[0] = saved_model;
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "%s", saved_regist);
        std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "%s", saved_import);
        SYS_MyVqe1 = SYS_MyVqe2 = SYS_MyVqe1S = SYS_MyVqe2S = -1;
        DeviceTables_Reset();
        SYS_MyPnlMax = SYS_MySwrMax = SYS_MyVqeMax = 0;
        SYS_FmemV6 = 0;
        RegionGrp = 0;
        menu_kit::reset_runtime();
        RegionTables_Reset();
    }
    static void device(DevRecord &d, const char *name, const char *host)
    {
        std::snprintf(d.name, sizeof d.name, "%s", name);
        std::snprintf(d.hostname, sizeof d.hostname, "%s", host);
    }
    // The number is the zero-based index of the register, not the number in its file name: 4
    // stands for effect 5. Fields without an argument are zeroed by the braces.
    static RegisterFileInfo info(int number, int group, int column, int host, const char *name)
    {
        RegisterFileInfo i{};
        i.number = number;
        i.group = group;
        i.column = column;
        i.host = host;
        std::snprintf(i.name, sizeof i.name, "%s", name);
        return i;
    }
    char saved_regist[256] = {}, saved_import[256] = {};
    int saved_model = 0;
};

// One build: row goes to RegionGrp and fmem_v6 to SYS_FmemV6 before the call. The directory is
// empty where the store is the processor, whose names hold none.
struct BuildCase {
    const char *what;
    int row;
    RegisterFileInfo info;
    int store;
    const char *directory;
    int fmem_v6;
    const char *name;
};

RegisterFileInfo make(int number, int group, int column, int host, const char *name)
{
    RegisterFileInfo i{};
    i.number = number;
    i.group = group;
    i.column = column;
    i.host = host;
    std::snprintf(i.name, sizeof i.name, "%s", name);
    return i;
}

// The host code chooses the folder of a store name. Below 256 it is a device index and gives the
// generic folder, so 0 becomes SWR000D001. From 256 on, the rest is the index and gives the
// device's own folder: 257 is index 1, SWR001D002.
TEST_F(FileNames, NamesBuiltForTheProcessorAndEachStore)
{
    // The file number is the index plus the row's first number, padded to a width. Index 4 in row
    // 28 gives 5 in three digits, ME1_005; index 49 in row 8 gives 101 + 49 = 150 in four,
    // CHF_0150. Key snapshots take two digits, and group and column form their region: index 2,
    // group 1, column 0 is ME2_1_03.
    const BuildCase cases[] = {
        {"effect 5 on the processor", 28, make(4, 0, 0, 0, "SUNRISE"), STORE_REGISTER, "", 0, "SWR001D001:ME1_005.SKF"},
        {"effect 5 on the hard disk", 28, make(4, 0, 0, 0, "SUNRISE"), STORE_HDD, "SYSTEM", 0,
         "MYHOST:/mnt/data/user/root/SYSTEM/EFFECT/SWR000D001/ME1/SUNRISE.ME1_005.SKF"},
        {"effect 5 of the second switcher's own group", 28, make(4, 0, 0, 257, "SUNRISE"), STORE_HDD, "SYSTEM", 0,
         "MYHOST:/mnt/data/user/root/SYSTEM/EFFECT/SWR001D002/ME1/SUNRISE.ME1_005.SKF"},
        {"key snapshot 3 on the processor", 19, make(2, 1, 0, 0, "KEYA"), STORE_REGISTER, "", 0, "SWR001D001:ME2_1_03.SKS"},
        {"key snapshot 3 on the network", 19, make(2, 1, 0, 0, "KEYA"), STORE_NETWORK, "SHOW1", 0,
         "MYHOST:/var/nfs/user/root/SHOW1/KSNAP/SWR000D001/ME2/KEYA.ME2_1_03.SKS"},
        {"wipe 150 on the processor", 8, make(49, 0, 0, 0, "WIPEA"), STORE_REGISTER, "", 0, "VQE001D001:CHF_0150.DKF"},
        {"wipe 150 on the hard disk", 8, make(49, 0, 0, 0, "WIPEA"), STORE_HDD, "SYSTEM", 0,
         "MYHOST:/mnt/data/user/root/SYSTEM/EFFECT/VQE000D001/CHF/WIPEA.CHF_0150.DKF"},
        {"macro 120 on the processor", 21, make(119, 0, 0, 0, "OPENER"), STORE_REGISTER, "", 0, "PNL001D001:PNL_0120.PMR"},
        {"macro 120 on the memory card", 21, make(119, 0, 0, 0, "OPENER"), STORE_CARD, "STUDIO", 0,
         "MYHOST:/mnt/usb/usb0/STUDIO/MACRO/CTRLCPU/OPENER.PNL_0120.PMR"},
        {"setup on the processor", 0, make(0, 0, 0, 0, "DAY"), STORE_REGISTER, "", 0, "SWR001D001:DEV_0000.SST"},
        {"setup on the hard disk", 0, make(0, 0, 0, 0, "DAY"), STORE_HDD, "SYSTEM", 0,
         "MYHOST:/mnt/data/user/root/SYSTEM/SETUP/SWR000D001/DAY.DEV_0000.SST"},
        {"still 12 on the processor", 23, make(11, 0, 0, 0, "LOGO (S)"), STORE_REGISTER, "", 0, "SWR001D001:FMEM_012.SFM"},
        {"still 1000 with the new frame memory", 23, make(999, 0, 0, 0, "X"), STORE_REGISTER, "", 1, "SWR001D001:FMEM1000.SFM"},
        {"still 1000 with the old frame memory", 23, make(999, 0, 0, 0, "X"), STORE_REGISTER, "", 0, "SWR001D001:FMEM_1000.SFM"},
        {"still 1000 in a store", 23, make(999, 0, 0, 0, "X"), STORE_HDD, "SYSTEM", 1,
         "MYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR000D001/MX.FMEM_1000.SFM"},
        {"still 12 on the hard disk", 23, make(11, 0, 0, 0, "LOGO (S)"), STORE_HDD, "SYSTEM", 0,
         "MYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR000D001/SLOGO.FMEM_012.SFM"},
        {"snapshot 7", 13, make(6, 0, 1, 0, "S"), STORE_REGISTER, "", 0, "SWR001D001:ME2_007.SSS"},
        {"wipe snapshot 10", 17, make(9, 3, 0, 0, "W"), STORE_HDD, "SYSTEM", 0,
         "MYHOST:/mnt/data/user/root/SYSTEM/WSNAP/SWR000D001/PP/W.PP_010.SWS"},
        {"VQE snapshot 1", 18, make(0, 0, 0, 0, "D"), STORE_REGISTER, "", 0, "SWR001D001:ME1_001.SDS"},
        {"shotbox 99", 20, make(98, 0, 0, 0, "B"), STORE_HDD, "SYSTEM", 0,
         "MYHOST:/mnt/data/user/root/SYSTEM/SHOTBOX/CTRLCPU/B.PNL_0099.PSB"},
        {"macro attachment", 22, make(0, 0, 0, 0, "A"), STORE_REGISTER, "", 0, "PNL001D001:PNL_0000.PMA"},
        {"extended effect 250", 35, make(249, 0, 3, 0, "E"), STORE_REGISTER, "", 0, "PNL001D001:DV4_0250.PTL"},
        {"a vertical bar on the memory card", 21, make(0, 0, 0, 0, "A|B C"), STORE_CARD, "X", 0,
         "MYHOST:/mnt/usb/usb0/X/MACRO/CTRLCPU/A_B_C.PNL_0001.PMR"},
        {"a vertical bar on the hard disk", 21, make(0, 0, 0, 0, "A|B"), STORE_HDD, "X", 0,
         "MYHOST:/mnt/data/user/root/X/MACRO/CTRLCPU/A|B.PNL_0001.PMR"},
    };
    // Stills differ in two ways. With SYS_FmemV6 set, number 1000 loses its underscore in a
    // processor name, FMEM1000, but keeps it in a store. A store name also gets a leading S or M:
    // "LOGO (S)" becomes SLOGO, X becomes MX. Both globals are set on each pass because a value
    // left from the last case would change the name.
    for (const BuildCase &c : cases) {
        SYS_FmemV6 = c.fmem_v6;
        RegionGrp = c.row;
        char buffer[256];
        EXPECT_EQ(info2name(&c.info, buffer, c.store, c.directory, sizeof buffer), 0) << c.what;
        EXPECT_STREQ(buffer, c.name) << c.what;
    }
}

// A missing device stops the store name as well as the processor name: even the generic folder
// takes its D part from a device, and index 5 has none.
TEST_F(FileNames, ABuildWithoutADeviceOrOwnerFails)
{
    char buffer[128];
    RegisterFileInfo i = info(0, 0, 0, 5, "X"); // no sixth switcher of mine
    RegionGrp = 28;
    EXPECT_EQ(info2name(&i, buffer, STORE_REGISTER, "", sizeof buffer), -1);
    EXPECT_EQ(info2name(&i, buffer, STORE_HDD, "SYSTEM", sizeof buffer), -1);
    // A menu macro's extension names no processor.
    RegionGrp = 33;
    i = info(0, 0, 0, 0, "MM1");
    EXPECT_EQ(info2name(&i, buffer, STORE_REGISTER, "", sizeof buffer), -1);
    // An empty cell.
    RegionGrp = 21;
    i = info(0, 5, 0, 0, "X");
    EXPECT_EQ(info2name(&i, buffer, STORE_REGISTER, "", sizeof buffer), -1);
    // Rows -1 and 41 lie just outside the table, and must be answered with -1 instead of being
    // used as an index.
    EXPECT_EQ(info2name_row(-1, &i, buffer, STORE_REGISTER, "", sizeof buffer), -1);
    EXPECT_EQ(info2name_row(41, &i, buffer, STORE_REGISTER, "", sizeof buffer), -1);
}

// A name that does not fit is cut and still reported as success, so a caller that needs the whole
// path must bring enough room.
TEST_F(FileNames, NamesAreCutAtTheBufferAndTheirParts)
{
    RegionGrp = 28;
    RegisterFileInfo i = info(4, 0, 0, 0, "SUNRISE");
    char small[12];
    // Filled with x so that a missing terminator would show: "MYHOST:/mnt" has 11 characters and
    // the twelfth byte must be the null.
    std::memset(small, 'x', sizeof small);
    EXPECT_EQ(info2name(&i, small, STORE_HDD, "SYSTEM", sizeof small), 0);
    EXPECT_STREQ(small, "MYHOST:/mnt");
    // The directory is cut at 15 characters.
    char buffer[256];
    // Twenty letters go in and A to O come out although the buffer has room: this limit belongs to
    // the directory part, not to the caller's size.
    EXPECT_EQ(info2name(&i, buffer, STORE_HDD, "ABCDEFGHIJKLMNOPQRST", sizeof buffer), 0);
    EXPECT_STREQ(buffer, "MYHOST:/mnt/data/user/root/ABCDEFGHIJKLMNO/EFFECT/SWR000D001/ME1/SUNRISE.ME1_005.SKF");
}

struct ParseCase {
    const char *what;
    int row;
    const char *path;
    int result;
    int number, group, column, host;
    const char *name;
};

// Codes -1 to -5 stand for a missing extension, number, region, folder and host folder, climbing
// the path from its end. -6 is a host that matches no device, -7 a region the row does not have
// with that extension, and -8 text that is no number, or 000 in a row that starts at 1.
TEST_F(FileNames, StorePathsParsedBackWithEveryRefusal)
{
    // The banks have codes of their own: row 8 takes 101 to 199, so 150 is index 49, while 99 and
    // 200 give -100. In some rows the column also depends on the device: a setup in SWR000D002
    // lands in column 1, and CH1 of VQE000D002 in column 4, behind the four channels of the first
    // processor.
    const ParseCase cases[] = {
        {"effect 5", 28, "/mnt/data/user/root/SYSTEM/EFFECT/SWR000D001/ME1/SUNRISE.ME1_005.SKF", 0, 4, 0, 0, 0, "SUNRISE"},
        {"the switcher's own folder", 28, "/mnt/data/user/root/SYSTEM/EFFECT/SWR001D001/ME1/SUNRISE.ME1_005.SKF", 0, 4, 0,
         0, 256, "SUNRISE"},
        {"case is ignored", 28, "/x/EFFECT/swr000d002/me1/Sun.me1_005.skf", 0, 4, 0, 0, 1, "Sun"},
        {"no host of mine", 28, "/mnt/data/user/root/SYSTEM/EFFECT/SWR002D001/ME1/SUNRISE.ME1_005.SKF", -6},
        {"a device part of none of mine", 28, "/x/EFFECT/SWR000D009/ME1/S.ME1_005.SKF", -6},
        {"an unknown owner folder", 28, "/x/EFFECT/ABC000D001/ME1/S.ME1_005.SKF", -6},
        {"number 000", 28, "/mnt/data/user/root/SYSTEM/EFFECT/SWR000D001/ME1/SUNRISE.ME1_000.SKF", -8},
        {"a number that is none", 28, "/x/EFFECT/SWR000D001/ME1/S.ME1_0x5.SKF", -8},
        {"wipe 99 on the 100 bank", 8, "/x/EFFECT/VQE000D001/CHF/W.CHF_0099.DKF", -100},
        {"wipe 150", 8, "/x/EFFECT/VQE000D001/CHF/W.CHF_0150.DKF", 0, 49, 0, 0, 0, "W"},
        {"wipe 199 of the second processor", 8, "/x/EFFECT/VQE000D002/CHF/W.CHF_0199.DKF", 0, 98, 0, 1, 1, "W"},
        {"wipe 200 on the 100 bank", 8, "/x/EFFECT/VQE000D001/CHF/W.CHF_0200.DKF", -100},
        {"wipe 150 on the 200 bank", 10, "/x/EFFECT/VQE000D001/CHF/W.CHF_0150.DKF", -200},
        {"wipe 401 on the 300 bank", 12, "/x/EFFECT/VQE000D001/CHF/W.CHF_0401.DKF", -300},
        {"no extension", 28, "/x/EFFECT/SWR000D001/ME1/SUNRISE", -1},
        {"no number", 28, "/x/EFFECT/SWR000D001/ME1/SUNRISE.ME1.SKF", -2},
        {"no region", 28, "/x/EFFECT/SWR000D001/ME1/SUNRISE_005.SKF", -3},
        {"no folder", 28, "SUNRISE.ME1_005.SKF", -4},
        {"no host folder", 21, "/OPENER.PNL_0120.PMR", -5},
        {"no host folder above the region folder", 28, "/ME1/SUNRISE.ME1_005.SKF", -5},
        {"a region the row does not know", 28, "/x/EFFECT/SWR000D001/ME1/S.XX1_005.SKF", -7},
        {"a region with another extension", 28, "/x/EFFECT/SWR000D001/ME1/S.ME1_005.SSS", -7},
        {"key snapshot 3", 19, "/var/nfs/user/root/SHOW1/KSNAP/SWR000D001/ME2/KEYA.ME2_1_03.SKS", 0, 2, 1, 0, 0, "KEYA"},
        {"macro 120", 21, "/mnt/usb/usb0/STUDIO/MACRO/CTRLCPU/OPENER.PNL_0120.PMR", 0, 119, 0, 0, 0, "OPENER"},
        {"setup of the second switcher", 0, "/x/SETUP/SWR000D002/DAY.DEV_0000.SST", 0, 0, 0, 1, 1, "DAY"},
        {"initial status of the second processor", 1, "/x/INITSTAT/VQE000D002/I.CHF_0000.DIS", 0, 0, 1, 1, 1, "I"},
        {"a still of the sub channel", 23, "/x/FRAMEMEM/SWR000D001/SLOGO.FMEM_012.SFM", 0, 11, 0, 0, 0, "LOGO (S)"},
        {"a still of the main channel", 23, "/x/FRAMEMEM/SWR000D002/MLOGO.FMEM_001.SFM", 0, 0, 0, 1, 1, "LOGO"},
        {"the register name is cut at 15", 21, "/x/MACRO/CTRLCPU/ABCDEFGHIJKLMNOPQ.PNL_0001.PMR", 0, 0, 0, 0, 0,
         "ABCDEFGHIJKLMNO"},
        {"a channel of the second processor", 28, "/x/EFFECT/VQE000D002/CH1/C.CH1_001.DKF", 0, 0, 2, 4, 1, "C"},
    };
    for (const ParseCase &c : cases) {
        char path[256];
        std::snprintf(path, sizeof path, "%s", c.path);
        RegisterFileInfo i{};
        RegionGrp = c.row;
        // A wrong result ends the test here, since the fields would then say nothing. Refused
        // paths have no expected fields and skip the comparison.
        ASSERT_EQ(name2info(path, &i), c.result) << c.what;
        if (c.result != 0)
            continue;
        EXPECT_EQ(i.number, c.number) << c.what;
        EXPECT_EQ(i.group, c.group) << c.what;
        EXPECT_EQ(i.column, c.column) << c.what;
        EXPECT_EQ(i.host, c.host) << c.what;
        EXPECT_STREQ(i.name, c.name) << c.what;
    }
}

// The refusal depends on folder and processor, not on the region alone: CH3 gives -9 in the
// generic folder of the first processor, but is taken in its own folder as host 256, and in the
// second processor's as column 2 + 4 = 6.
TEST_F(FileNames, ModelFiveRefusesGenericThirdAndFourthChannelsOfTheFirstProcessor)
{
    GL_VqeModel[0] = 5;
    char path[128];
    RegisterFileInfo i{};
    std::snprintf(path, sizeof path, "/x/EFFECT/VQE000D001/CH3/C.CH3_001.DKF");
    EXPECT_EQ(name2info_row(7, path, &i), -9);
    // Its own folder is specific: taken.
    std::snprintf(path, sizeof path, "/x/EFFECT/VQE001D001/CH3/C.CH3_001.DKF");
    EXPECT_EQ(name2info_row(7, path, &i), 0);
    EXPECT_EQ(i.host, 256);
    // The second processor takes its channels four columns on.
    std::snprintf(path, sizeof path, "/x/EFFECT/VQE000D002/CH3/C.CH3_001.DKF");
    EXPECT_EQ(name2info_row(7, path, &i), 0);
    EXPECT_EQ(i.column, 6);
}

// Builds and parses with the same row, so a rule changed in one direction alone shows up here. The
// names are ones that survive: a blank or "|" would come back from the memory card as "_", while
// the ending of "LOGO (S)" travels as the leading S.
TEST_F(FileNames, EveryStoreNameParsesBackToItsInfo)
{
    struct Case {
        int row;
        RegisterFileInfo info;
    };
    // Several entries sit at the ends of their rows: index 98 is number 99 in row 28, index 0 is
    // 101 in row 8 and index 249 is 250 in row 21.
    const Case cases[] = {
        {28, make(4, 0, 0, 0, "SUNRISE")}, {28, make(98, 1, 7, 257, "U8")}, {19, make(3, 3, 3, 1, "K")},
        {8, make(0, 0, 0, 0, "W")},         {10, make(98, 0, 0, 0, "W")},   {12, make(50, 0, 0, 0, "W")},
        {21, make(249, 0, 0, 0, "M")},      {0, make(0, 0, 1, 1, "DAY")},   {23, make(11, 0, 0, 0, "LOGO (S)")},
        {35, make(249, 0, 11, 0, "E")},     {20, make(0, 0, 0, 0, "B")},    {17, make(9, 2, 0, 0, "W")},
    };
    for (int store : {STORE_HDD, STORE_CARD, STORE_NETWORK})
        for (const Case &c : cases) {
            char name[256];
            RegionGrp = c.row;
            ASSERT_EQ(info2name(&c.info, name, store, "SYSTEM", sizeof name), 0) << c.row;
            ASSERT_EQ(std::strncmp(name, "MYHOST:", 7), 0);
            // Kept apart from the buffer, so that a failure message shows the path as built,
            // whatever the parse does to its input.
            std::string built = name;
            RegisterFileInfo back{};
            EXPECT_EQ(name2info(name + 7, &back), 0) << built;
            EXPECT_EQ(back.number, c.info.number) << built;
            EXPECT_EQ(back.group, c.info.group) << built;
            EXPECT_EQ(back.column, c.info.column) << built;
            EXPECT_EQ(back.host, c.info.host) << built;
            EXPECT_STREQ(back.name, c.info.name) << built;
        }
}

// The first letter of the file name carries the channel: S becomes the ending " (S)", while M and
// X are dropped. The way back writes M for a name without the ending, even an empty one, so XLOGO
// does not return as it was. Null gives an empty string.
TEST_F(FileNames, TheFrameMemoryNamePrefixBothWays)
{
    const struct {
        const char *file, *display;
    } cases[] = {{"SLOGO", "LOGO (S)"}, {"MLOGO", "LOGO"}, {"XLOGO", "LOGO"}, {"S", " (S)"}, {"", ""}};
    for (const auto &c : cases)
        EXPECT_STREQ(fname2dispname(c.file), c.display) << c.file;
    EXPECT_STREQ(dispname2fname("LOGO (S)"), "SLOGO");
    EXPECT_STREQ(dispname2fname("LOGO"), "MLOGO");
    EXPECT_STREQ(dispname2fname(""), "M");
    EXPECT_STREQ(fname2dispname(nullptr), "");
    EXPECT_STREQ(dispname2fname(nullptr), "");
    // Long names stay within the 31 characters.
    std::string long_name(100, 'A');
    EXPECT_LE(std::strlen(fname2dispname(("S" + long_name).c_str())), 31u);
    EXPECT_LE(std::strlen(dispname2fname((long_name + " (S)").c_str())), 31u);
    EXPECT_LE(std::strlen(dispname2fname(long_name.c_str())), 31u);
}

// The row's first number is added to the index: row 9 starts at 101, row 37 at 201, so index 1
// gives 202, and row 38 at 301, so index 98 gives 399. Number 100 lies below the bank of row 36.
TEST_F(FileNames, NumberRulesAndDigits)
{
    EXPECT_EQ(file_number_of_index(0, 0), 0);
    EXPECT_EQ(file_number_of_index(28, 0), 1);
    EXPECT_EQ(file_number_of_index(9, 0), 101);
    EXPECT_EQ(file_number_of_index(37, 1), 202);
    EXPECT_EQ(file_number_of_index(38, 98), 399);
    EXPECT_EQ(file_index_of_number(40, 5), 5);
    EXPECT_EQ(file_index_of_number(36, 100), -100);
    EXPECT_EQ(file_number_digits("SKS", 1, 1), 2);
    for (const char *e : {"SWS", "SDS", "SSS", "SKF"})
        EXPECT_EQ(file_number_digits(e, 0, 1), 3) << e;
    EXPECT_EQ(file_number_digits("PMR", 0, 1), 4);
    EXPECT_EQ(file_number_digits("SFM", 0, 1000), 3);
    SYS_FmemV6 = 1;
    // Four digits need SYS_FmemV6, a number above 999 and a second argument of 0; the neighbouring
    // checks each take one of these away. The width is a minimum, so 1000 with three digits still
    // prints in full.
    EXPECT_EQ(file_number_digits("SFM", 0, 1000), 4);
    EXPECT_EQ(file_number_digits("SFM", 0, 999), 3);
    EXPECT_EQ(file_number_digits("SFM", 1, 1000), 3);
    char host[16];
    // Code 1 is the generic folder of index 1 and 256 the own folder of index 0. An unknown kind
    // letter or an index without a device gives -1.
    EXPECT_EQ(file_store_host('S', 1, host, sizeof host), 0);
    EXPECT_STREQ(host, "SWR000D002");
    EXPECT_EQ(file_store_host('D', 256, host, sizeof host), 0);
    EXPECT_STREQ(host, "VQE001D001");
    EXPECT_EQ(file_store_host('P', 0, host, sizeof host), 0);
    EXPECT_STREQ(host, "CTRLCPU");
    EXPECT_EQ(file_store_host('X', 0, host, sizeof host), -1);
    EXPECT_EQ(file_store_host('S', 7, host, sizeof host), -1);
    // The way back ignores case. CTRLCPU and the generic folder of a first device share code 0, so
    // the code alone does not tell the kind of device.
    EXPECT_EQ(file_host_code("ctrlcpu"), 0);
    EXPECT_EQ(file_host_code("SWR001D002"), 257);
    EXPECT_EQ(file_host_code("VQE000D002"), 1);
    EXPECT_EQ(file_host_code("SWR"), -1);
    EXPECT_EQ(file_host_code(nullptr), -1);
}

// The register form is a numbered work file that leaves out the macro's name: index 4 is mm_reg05.
// The store forms use four digits and the name, with "|" replaced on the card and kept on the
// network.
TEST_F(FileNames, MenuMacroNames)
{
    const struct {
        int store;
        const char *directory, *name, *expected;
    } cases[] = {
        {STORE_REGISTER, "", "MM1", "MYHOST:/var/tmp/MenuMacro/mm_reg05.tmp"},
        {STORE_HDD, "SYSTEM", "MM1", "MYHOST:/mnt/data/user/root/SYSTEM/MENUMACRO/CTRLCPU/MM1.GUI_0005.MMR"},
        {STORE_CARD, "STUDIO", "A|B", "MYHOST:/mnt/usb/usb0/STUDIO/MENUMACRO/CTRLCPU/A_B.GUI_0005.MMR"},
        {STORE_NETWORK, "SHOW1", "A|B", "MYHOST:/var/nfs/user/root/SHOW1/MENUMACRO/CTRLCPU/A|B.GUI_0005.MMR"},
    };
    for (const auto &c : cases) {
        RegisterFileInfo i = info(4, 0, 0, 0, c.name);
        char name[256];
        EXPECT_EQ(mm_info2name(&i, name, c.store, c.directory, sizeof name), 0);
        EXPECT_STREQ(name, c.expected);
    }
    // A store name parses back on the menu-macro row.
    char path[] = "/mnt/data/user/root/SYSTEM/MENUMACRO/CTRLCPU/MM1.GUI_0005.MMR";
    RegisterFileInfo back{};
    EXPECT_EQ(name2info_row(33, path, &back), 0);
    EXPECT_EQ(back.number, 4);
    EXPECT_STREQ(back.name, "MM1");
}

// A store list can be longer than the processor's: row 0 has one register but ten store rows, row
// 19 has 4 against 99. Row 40 shows that the processor side need not equal RegisterNum: count 99,
// one row.
TEST_F(FileNames, RegisterCountsAndListLengths)
{
    const struct {
        int row, count, processor_rows, store_rows;
    } rows[] = {
        {0, 1, 1, 10},   {1, 1, 1, 10},   {2, 1, 1, 10},   {3, 1, 1, 10},    {7, 99, 99, 99},  {28, 99, 99, 99},
        {8, 99, 99, 99}, {9, 99, 99, 99}, {36, 99, 99, 99}, {10, 99, 99, 99}, {11, 99, 99, 99}, {37, 99, 99, 99},
        {12, 99, 99, 99}, {38, 99, 99, 99}, {16, 99, 99, 99}, {29, 99, 99, 99}, {30, 10, 10, 99}, {31, 10, 10, 99},
        {19, 4, 4, 99},  {20, 99, 99, 99}, {21, 250, 250, 250}, {22, 1, 1, 10}, {33, 99, 99, 99}, {35, 250, 250, 250},
        {40, 99, 1, 99},
    };
    for (const auto &r : rows) {
        EXPECT_EQ(RegisterNum[r.row], r.count) << r.row;
        EXPECT_EQ(file_list_rows(r.row, STORE_REGISTER), r.processor_rows) << r.row;
        for (int store : {STORE_HDD, STORE_CARD, STORE_NETWORK})
            EXPECT_EQ(file_list_rows(r.row, store), r.store_rows) << r.row;
    }
    // Frame-memory stills: the frame memory's own count.
    int saved = SYS_FmemRegMax;
    SYS_FmemRegMax = 1000;
    EXPECT_EQ(file_list_rows(23, STORE_REGISTER), 1000);
    EXPECT_EQ(file_list_rows(23, STORE_HDD), 1000);
    // A store list of stills does not go below 99 rows, so a count of 50 still gives 99.
    SYS_FmemRegMax = 50;
    EXPECT_EQ(file_list_rows(23, STORE_CARD), 99);
    SYS_FmemRegMax = saved;
    EXPECT_EQ(file_list_rows(41, STORE_HDD), 0);
    EXPECT_EQ(file_list_rows(-1, STORE_HDD), 0);
}

TEST_F(FileNames, TheStoresAndTheirDirectoryNames)
{
    EXPECT_STREQ(FileStoreCaption[STORE_REGISTER], "Register");
    EXPECT_STREQ(FileStoreCaption[STORE_HDD], "HDD");
    EXPECT_STREQ(FileStoreCaption[STORE_CARD], "Memory\nCard");
    EXPECT_STREQ(FileStoreCaption[STORE_NETWORK], "Network");
    EXPECT_EQ(FileStorePullDownId[STORE_REGISTER], 256);
    EXPECT_EQ(FileStorePullDownId[STORE_HDD], 512);
    EXPECT_EQ(FileStorePullDownId[STORE_CARD], 768);
    EXPECT_EQ(FileStorePullDownId[STORE_NETWORK], 1024);
    // The answers are summed, so a reserved name must return exactly 1: five device names plus
    // four stems with ten digits, 5 + 4 * 10 = 45. The stems "com" and "Lpt" show that case does
    // not matter.
    int reserved = 0;
    for (const char *n : {"CON", "PRN", "AUX", "CLOCK$", "NUL"})
        reserved += file_dir_name_reserved(n);
    for (const char *stem : {"COM", "LPT", "com", "Lpt"})
        for (char d = '0'; d <= '9'; d++)
            reserved += file_dir_name_reserved((std::string(stem) + d).c_str());
    EXPECT_EQ(reserved, 45);
    // Near misses stay free: COM without a digit, COM10 with two, LPTA with a letter, CONX with
    // one letter more.
    for (const char *n : {"SYSTEM", "COM", "COM10", "LPTA", "CONX", "", "PWON_LD"})
        EXPECT_EQ(file_dir_name_reserved(n), 0) << n;
    EXPECT_EQ(file_dir_name_reserved(nullptr), 0);
}

TEST_F(FileNames, AFrameConverterSetupBehindASwitcherWithoutOne)
{
    // The first switcher has no frame converter, the second has: its setup
    // stands in column 2 + 1.
    DEV_Swr[1].model = 128;
    // The model is set before this call, which lays out row 0 anew; the check of id 899 makes sure
    // column 3 is filled before a name is built from it.
    PaneRegion_InitID(0);
    ASSERT_EQ(PaneRegion_GetGrpID(0, 0, 3), 899);
    RegisterFileInfo i = info(0, 0, 3, 1, "FC");
    char name[256];
    RegionGrp = 0;
    // The path shows the column just through the extension SFS and the host folder, so the parse
    // must find column 3 from those two together.
    ASSERT_EQ(info2name(&i, name, STORE_HDD, "SYSTEM", sizeof name), 0);
    EXPECT_STREQ(name, "MYHOST:/mnt/data/user/root/SYSTEM/SETUP/SWR000D002/FC.DEV_0000.SFS");
    RegisterFileInfo back{};
    EXPECT_EQ(name2info(name + 7, &back), 0);
    EXPECT_EQ(back.column, 3);
    EXPECT_EQ(back.host, 1);
}

} // namespace
