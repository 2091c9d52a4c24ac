// Settings file and command line of the daemon.
#include "tests/support/support.h"
#include "varnix/codecs/pnl_setting.h"
#include "varnix/codecs/swr_snap.h"
#include "varnix/core/initinfo.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// Points PANEL_ROOT at a fresh temporary directory for one scope. The member root is built before
// the constructor body runs and destroyed after the destructor body, so the variable never names a
// directory that is already gone. A test has to create this before it calls code that opens files.
struct ScopedRoot {
    testsupport::TempRoot root;
    ScopedRoot() { setenv("PANEL_ROOT", root.path().c_str(), 1); }
    ~ScopedRoot() { unsetenv("PANEL_ROOT"); }
};

// Feeds one settings line to load_iniline and returns what it printed. The parser takes a writable
// char pointer, so it works on a copy and the caller's text stays intact. The parsed value itself
// lands in the global InitInfo, which callers reset first.
std::string take_line(const std::string &line)
{
    std::string copy = line;
    testing::internal::CaptureStdout();
    load_iniline(copy.data());
    return testing::internal::GetCapturedStdout();
}

struct IntKeyRow {
    const char *key;
    // A pointer to member lets one loop reach every field by row. It also fixes the type: a
    // setting that is not int32_t cannot be listed here.
    int32_t InitInfo_t::*field;
    int32_t dflt;
};

// No default in this table is 77, the value the store test writes, so a key that is recognised but
// not stored cannot pass by chance. A new row has to keep to that.
const IntKeyRow IntKeys[] = {
    {"TallyInit", &InitInfo_t::TallyInit, 1},
    {"TallyInitCmdInterval", &InitInfo_t::TallyInitCmdInterval, 10},
    {"AuxInit", &InitInfo_t::AuxInit, 1},
    {"AuxInitCmdInterval", &InitInfo_t::AuxInitCmdInterval, 10},
    {"InitialRead", &InitInfo_t::InitialRead, 1},
    {"InitialReadCmdInterval", &InitInfo_t::InitialReadCmdInterval, 20},
    {"InitialReadCmdNum", &InitInfo_t::InitialReadCmdNum, 5},
    {"DebugMode", &InitInfo_t::DebugMode, 0},
    {"LogInitLevel", &InitInfo_t::LogInitLevel, 2},
    {"LogAddAllModule", &InitInfo_t::LogAddAllModule, 1},
    {"VSendCount", &InitInfo_t::VSendCount, 5},
    {"VSendByteCount", &InitInfo_t::VSendByteCount, 256},
    {"MaxSendCount", &InitInfo_t::MaxSendCount, 10},
    {"MinSendCount", &InitInfo_t::MinSendCount, 1},
    {"AnalogDataPolling", &InitInfo_t::AnalogDataPolling, 1},
    {"AnalogDataPollingInterval", &InitInfo_t::AnalogDataPollingInterval, 30},
    {"AnalogDataPollingCmdNum", &InitInfo_t::AnalogDataPollingCmdNum, 2},
    {"AnalogDataPollingAdjustCmd", &InitInfo_t::AnalogDataPollingAdjustCmd, 25},
    {"AnalogDataPollingWaitVdMax", &InitInfo_t::AnalogDataPollingWaitVdMax, 3},
    {"ZekProcDataCnt", &InitInfo_t::ZekProcDataCnt, 1},
    {"InitReadSendCmdPer", &InitInfo_t::InitReadSendCmdPer, 20},
    {"InitReadSendQueue", &InitInfo_t::InitReadSendQueue, 1},
    {"ClientRecvSize", &InitInfo_t::ClientRecvSize, 2048},
    {"ReadTallyDataInterval", &InitInfo_t::ReadTallyDataInterval, 1},
    {"EmergencyAllowRemote", &InitInfo_t::EmergencyAllowRemote, 0},
};

struct TextKeyRow {
    const char *key;
    // The name printed when the key is read, which is not always the key: HostFileWorkPath is
    // echoed as HostWorkFilePath.
    const char *echo;
    // The array size is part of this type, so a text setting fits the table only if its buffer is
    // exactly INI_TEXT_SIZE long.
    char (InitInfo_t::*field)[INI_TEXT_SIZE];
    const char *dflt;
};

const TextKeyRow TextKeys[] = {
    {"TallyInitFilePath", "TallyInitFilePath", &InitInfo_t::TallyInitFilePath, "/mnt/data/tallyinit.dat"},
    {"TallyInitFileUsbDefaultPath", "TallyInitUsbDefaultPath", &InitInfo_t::TallyInitFileUsbDefaultPath,
     "/mnt/usb/usb1/"},
    {"TallyInitFileUsbPath", "TallyInitUsbFilePath", &InitInfo_t::TallyInitFileUsbPath, "tallyinit.dat"},
    {"AuxInitFilePath", "AuxInitFilePath", &InitInfo_t::AuxInitFilePath, "/mnt/data/auxinit.dat"},
    {"AuxInitFileUsbPath", "AuxInitUsbFilePath", &InitInfo_t::AuxInitFileUsbPath, "auxinit.dat"},
    {"InitialReadFilePath", "InitialReadFilePath", &InitInfo_t::InitialReadFilePath,
     "/usr/local/lib/Varnix/initcmd.dat"},
    {"HostFilePath", "HostFilePath", &InitInfo_t::HostFilePath, "/usr/local/etc/menuconfig/hosts"},
    {"HostFileWorkPath", "HostWorkFilePath", &InitInfo_t::HostFileWorkPath, "/tmp/hosts"},
};

} // namespace

TEST(Ini, MissingFileKeepsEveryDefault)
{
    ScopedRoot r;
    // Spoils one field beforehand, so the 1 expected below has to come from initinfo_set_defaults
    // and not from the state the global happened to be in.
    InitInfo.TallyInit = 99;
    initinfo_set_defaults(&InitInfo);
    testing::internal::CaptureStdout();
    load_inifile();
    std::string out = testing::internal::GetCapturedStdout();
    // The message is matched in two pieces around the file name, which is left unchecked between
    // the brackets.
    EXPECT_NE(out.find("Varnix: could not open INI file ["), std::string::npos) << out;
    EXPECT_NE(out.find("], use default value.\n"), std::string::npos);
    for (const IntKeyRow &k : IntKeys)
        EXPECT_EQ(InitInfo.*k.field, k.dflt) << k.key;
    for (const TextKeyRow &k : TextKeys)
        EXPECT_STREQ(InitInfo.*k.field, k.dflt) << k.key;
    // TolmPath has no row in TextKeys, so its default is compared on its own.
    EXPECT_STREQ(InitInfo.TolmPath, "/usr/local/sbin/tolm");
}

TEST(Ini, EveryIntegerKeyIsStoredAndEchoed)
{
    for (const IntKeyRow &k : IntKeys) {
        // Resetting for each row keeps a value stored by an earlier key from hiding one that went
        // to the wrong field.
        initinfo_set_defaults(&InitInfo);
        std::string out = take_line(std::string(k.key) + "=77\n");
        EXPECT_EQ(InitInfo.*k.field, 77) << k.key;
        // Comparing the whole output, not searching in it, also proves that one line yields
        // exactly one echo, closed by a full stop.
        EXPECT_EQ(out, "Varnix: " + std::string(k.key) + " = 77.\n");
    }
}

TEST(Ini, EveryTextKeyIsStoredAndEchoedUnderItsName)
{
    for (const TextKeyRow &k : TextKeys) {
        initinfo_set_defaults(&InitInfo);
        std::string out = take_line(std::string(k.key) + "=/x/y.dat\n");
        EXPECT_STREQ(InitInfo.*k.field, "/x/y.dat") << k.key;
        // The key given on the line and the name expected back come from different columns;
        // TallyInitFileUsbPath, for instance, must answer as TallyInitUsbFilePath.
        EXPECT_EQ(out, "Varnix: " + std::string(k.echo) + " = /x/y.dat.\n") << k.key;
    }
}

TEST(Ini, ClientRecvSizeRange)
{
    // Values from 1 to 16368 are kept and anything outside falls back to the default 2048. The
    // rows sit on both edges: 16368 is stored, 16369 is not. Text without digits ends up at the
    // default too, just like 0.
    struct Row {
        const char *value;
        int stored;
    } rows[] = {{"0", 2048}, {"16369", 2048}, {"-5", 2048}, {"16368", 16368}, {"1", 1}, {"abc", 2048}};
    for (const Row &r : rows) {
        initinfo_set_defaults(&InitInfo);
        std::string out = take_line(std::string("ClientRecvSize=") + r.value + "\n");
        EXPECT_EQ(InitInfo.ClientRecvSize, r.stored) << r.value;
        // The echo shows the value in force after the range check, not the one asked for: "16369"
        // prints 2048.
        EXPECT_EQ(out, "Varnix: ClientRecvSize = " + std::to_string(r.stored) + ".\n");
    }
}

TEST(Ini, LinesThatMatchNoKey)
{
    // Key matching is exact: a blank before the equals sign, a leading #, other letter case, an
    // extra letter or a missing equals sign all prevent it. A blank after the equals sign belongs
    // to the value, which is why the second row is treated apart in the loop.
    struct Row {
        const char *line;
    } rows[] = {{"LogInitLevel =5\n"}, {"LogInitLevel= 5x\n"}, {"#LogInitLevel=5\n"}, {"LogInitLevel\n"},
                {"loginitlevel=5\n"},  {"LogInitLevelX=5\n"}, {"\n"},                {"=5\n"}};
    for (const Row &r : rows) {
        initinfo_set_defaults(&InitInfo);
        std::string out = take_line(r.line);
        if (std::string(r.line) == "LogInitLevel= 5x\n") {
            // The key matches; the value " 5x" converts to 5.
            EXPECT_EQ(InitInfo.LogInitLevel, 5);
            continue;
        }
        // 2 is the default of LogInitLevel, so an unmatched line has changed nothing, and the
        // empty output shows it is passed over silently.
        EXPECT_EQ(InitInfo.LogInitLevel, 2) << r.line;
        EXPECT_EQ(out, "") << r.line;
    }
    // An explicit 0 is a real value for this key and must replace the default 2, unlike
    // ClientRecvSize, where 0 is refused.
    initinfo_set_defaults(&InitInfo);
    take_line("LogInitLevel=0\n");
    EXPECT_EQ(InitInfo.LogInitLevel, 0);
}

TEST(Ini, ValueEndsAtCarriageReturnOrLineFeed)
{
    initinfo_set_defaults(&InitInfo);
    // With CR LF line ends the carriage return has to be dropped as well, or it would become the
    // last character of the path and the file name would not match.
    std::string out = take_line("TallyInitFilePath=/mnt/data/t.dat\r\n");
    EXPECT_STREQ(InitInfo.TallyInitFilePath, "/mnt/data/t.dat");
    EXPECT_EQ(out, "Varnix: TallyInitFilePath = /mnt/data/t.dat.\n");
    take_line("LogInitLevel=4\r\n");
    EXPECT_EQ(InitInfo.LogInitLevel, 4);
}

TEST(Ini, FileLastValueWinsAndCommentsAreSkipped)
{
    ScopedRoot r;
    // Mixes both kinds of line end and sets LogInitLevel twice, first to 1 and then to 3, around
    // another key. The last line has no equals sign.
    r.root.write("/usr/local/lib/Varnix/Varnix.ini",
                 "# settings\r\nLogInitLevel=1\r\nVSendByteCount=512\nLogInitLevel=3\nHostFileWorkPath=/tmp/h2\n"
                 "nonsense line\n");
    initinfo_set_defaults(&InitInfo);
    testing::internal::CaptureStdout();
    load_inifile();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(InitInfo.LogInitLevel, 3);
    EXPECT_EQ(InitInfo.VSendByteCount, 512);
    EXPECT_STREQ(InitInfo.HostFileWorkPath, "/tmp/h2");
    // Each accepted line is echoed in file order, including the LogInitLevel of 1 that is later
    // overridden. The comment and the nonsense line leave no output.
    EXPECT_EQ(out, "Varnix: LogInitLevel = 1.\nVarnix: VSendByteCount = 512.\nVarnix: LogInitLevel = 3.\n"
                   "Varnix: HostWorkFilePath = /tmp/h2.\n");
}

TEST(Ini, LongTextValueIsCut)
{
    initinfo_set_defaults(&InitInfo);
    std::string v(600, 'a');
    std::string line = "HostFilePath=" + v;
    // Leaves 511 characters and no line end: 13 for the key with its equals sign and 498 for the
    // value. The value must then end at the terminating null, and all 498 characters have to be
    // stored, so INI_TEXT_SIZE must be at least 499.
    line.resize(511);
    take_line(line);
    EXPECT_EQ(strlen(InitInfo.HostFilePath), 511u - strlen("HostFilePath="));
}

TEST(CommandLine, Arguments)
{
    // Result 0 means go on with the address in addr, which is localhost when no argument is given.
    // Both --version and a surplus argument return -1 after printing, with addr still empty.
    struct Row {
        std::vector<std::string> args;
        int result;
        const char *addr;
        const char *printed;
    } rows[] = {
        {{"Varnix"}, 0, "localhost", ""},
        {{"Varnix", "10.129.1.1"}, 0, "10.129.1.1", ""},
        {{"Varnix", "pnl-host"}, 0, "pnl-host", ""},
        {{"Varnix", "--version"}, -1, "", "Varnix [V3.10R1_6], built on [Jan. 23rd, 2004]\n"},
        {{"Varnix", "a", "b"}, -1, "", "usage: Varnix [SRV_ADDR (hostname or IP)]\n"},
    };
    for (const Row &r : rows) {
        std::vector<char *> argv;
        // The pointers refer to strings owned by the row, which outlives the call. Unlike the argv
        // of main, this one has no closing null pointer, so the callee has to go by the count.
        for (const std::string &a : r.args)
            argv.push_back(const_cast<char *>(a.c_str()));
        char addr[512] = {};
        testing::internal::CaptureStdout();
        int res = parameter_check(static_cast<int>(argv.size()), argv.data(), addr, sizeof addr);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(res, r.result);
        EXPECT_STREQ(addr, r.addr);
        EXPECT_EQ(out, r.printed);
    }
}

TEST(CommandLine, AddressIsCutAt511Characters)
{
    std::string longaddr(700, 'h');
    char *argv[] = {const_cast<char *>("Varnix"), longaddr.data()};
    char addr[512];
    // Filling the buffer with x means the terminator must be written by parameter_check itself. Of
    // the 700 characters 511 fit, and the last byte of the 512 is the null.
    memset(addr, 'x', sizeof addr);
    EXPECT_EQ(parameter_check(2, argv, addr, sizeof addr), 0);
    EXPECT_EQ(strlen(addr), 511u);
}

TEST(DiskTest, EachFailureCountsAsAFailedDisk)
{
    // The first row is the healthy disk. Each later row breaks one condition alone: an error
    // marker exists, the availability marker is gone, or the partition tool exits with a non-zero
    // status.
    struct Row {
        const char *marker;    // extra file written
        bool remove_available; // take the availability marker away
        int sfdisk_status;
        int failed;
    } rows[] = {
        {nullptr, false, 0, 0},
        {"/var/log/.tmpdiskerror", false, 0, 1},
        {"/var/log/.datadiskerror", false, 0, 1},
        {nullptr, true, 0, 1},
        {nullptr, false, 3, 1},
    };
    for (const Row &r : rows) {
        ScopedRoot s;
        s.root.stand_in_tool("/sbin/sfdisk", r.sfdisk_status);
        if (r.marker)
            s.root.write(r.marker, "");
        if (r.remove_available)
            std::remove(s.root.at("/mnt/data/.HARDDISK_IS_AVAILABLE_1.0.0").c_str());
        testing::internal::CaptureStdout();
        EXPECT_EQ(is_hdderror(), r.failed) << (r.marker ? r.marker : "") << r.sfdisk_status;
        testing::internal::GetCapturedStdout();
        // True for the first and last rows, where no marker file decides the result. There the
        // tool must have been run exactly once with -l and the device. The literals are joined at
        // compile time, so VARNIX_DISK_DEVICE has to be a string literal.
        if (!r.marker && !r.remove_available) {
            EXPECT_EQ(s.root.read("/var/tmp/sfdisk.calls"), "-l " VARNIX_DISK_DEVICE "\n");
        }
    }
}

TEST(DiskTest, MissingPartitionToolCountsAsFailed)
{
    // No sfdisk is put under this root and no marker is touched, so the failure can only come from
    // the tool that cannot be run.
    ScopedRoot s;
    testing::internal::CaptureStdout();
    EXPECT_EQ(is_hdderror(), 1);
    testing::internal::GetCapturedStdout();
}

// Start-up empties every snapshot cache the processors fill, with its change
// bytes, temporary durations and kill flags, and the key snapshots' recall
// modes, whatever they held.
TEST(TallyBuffers, StartUpEmptiesTheSnapshotCaches)
{
    struct Table {
        const char *name;
        void *data;
        size_t size;
    };
// Takes the name for failure messages and the size from the same token. It works only for the
// object itself: given a pointer, sizeof would cover just the pointer and leave the table
// unchecked.
#define SNAP_TABLE(t) Table{#t, &t, sizeof t}
    const Table tables[] = {
        SNAP_TABLE(SnapShotAttribInfo),    SNAP_TABLE(IsSnapShotAttribChanged), SNAP_TABLE(SnapShotTempDuration),
        SNAP_TABLE(IsSnapShotTempDuration), SNAP_TABLE(KeySSAttribInfo),        SNAP_TABLE(IsKeySSAttribChanged),
        SNAP_TABLE(WipeSSAttribInfo),      SNAP_TABLE(IsWipeSSAttribChanged),   SNAP_TABLE(VqeSSAttribInfo),
        SNAP_TABLE(IsVqeSSAttribChanged),  SNAP_TABLE(WipeSSPtnInfo),           SNAP_TABLE(VQEWipeSSPtnInfo),
        SNAP_TABLE(IsWipeSSPtnChanged),    SNAP_TABLE(IsVQEWipeSSPtnChanged),   SNAP_TABLE(SSClipAttribInfo),
        SNAP_TABLE(IsSSClipAttribChanged), SNAP_TABLE(SnapShotKillFlag),        SNAP_TABLE(SSClipKillFlag),
        SNAP_TABLE(WipeSSKillFlag),        SNAP_TABLE(VqeSSKillFlag),           SNAP_TABLE(WipeSSPtnKillFlag),
        SNAP_TABLE(VQEWipeSSPtnKillFlag),  SNAP_TABLE(KeySSKillFlag),           SNAP_TABLE(KeySSRecallMode),
        SNAP_TABLE(IsKeySSRecallMode),
    };
#undef SNAP_TABLE
    // Global tables start out as zeros, so without this fill the check would pass even if start-up
    // cleared nothing.
    for (const Table &t : tables)
        memset(t.data, 0xA5, t.size);
    ScopedRoot s;
    testing::internal::CaptureStdout();
    EXPECT_EQ(tallybuf_initialize(), 0);
    testing::internal::GetCapturedStdout();
    for (const Table &t : tables) {
        const unsigned char *b = static_cast<const unsigned char *>(t.data);
        size_t left = 0;
        // Counts the non-zero bytes instead of stopping at the first, so a failure tells how much
        // of the named table was missed.
        for (size_t i = 0; i < t.size; i++)
            left += b[i] != 0;
        EXPECT_EQ(left, 0u) << t.name;
    }
}
