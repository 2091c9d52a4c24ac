// The external-storage leaves of the frame memory: the disk events with
// their client mask, the disk's names and file counts, the external
// recorders, the FTP notices of the file-access daemon by this panel's
// connection record, and the decoders of model, partition, directory and
// recorder file names over mirror states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/fmem_kit.h"

using namespace fmem_kit;

namespace {

class FmemExternal : public CleanDaemon {};

const std::string H = "Frame Mem@External HDD@";
const std::string D = "Frame Mem@External Device@";
const std::string ST = "Frame Mem@Status@";

struct Case {
    const char *what;
    int cmdid;
    std::string line;
    int result;
    std::vector<std::string> messages;
};

// One switcher, not in dual operation: every message goes to host 1.
std::vector<Case> cases()
{
    return {
        // Disk events.
        {"format on switcher 1", CMDID_PUT, H + "Format#0", 0, {"01 03 03 20 88 1E"}},
        {"15 partition format: the value not looked at", CMDID_PUT, H + "15 Partition Format#x", 0,
         {"01 03 03 20 88 2E"}},
        {"restore partition 3", CMDID_PUT, H + "Restore#3", 0, {"01 03 04 20 88 1A 03"}},
        {"restore append", CMDID_PUT, H + "Restore Append#2", 0, {"01 03 04 20 88 2A 02"}},
        {"restore cancel", CMDID_PUT, H + "Restore Cancel#1", 0, {"01 03 04 20 88 1B 01"}},
        {"backup of switcher 1", CMDID_PUT, "16@" + H + "Backup#1", 0, {"01 03 04 20 88 1C 01"}},
        {"backup append", CMDID_PUT, H + "Backup Append#4", 0, {"01 03 04 20 88 2C 04"}},
        {"backup cancel", CMDID_PUT, H + "Backup Cancel#0", 0, {"01 03 04 20 88 1D 00"}},
        {"a partition that is no number", CMDID_PUT, H + "Restore#x", -1, {}},
        {"an empty partition", CMDID_PUT, H + "Restore#", -1, {}},
        {"a partition beyond a byte", CMDID_PUT, H + "Restore#256", -1, {}},
        {"no query of an event row", CMDID_GET, H + "Backup", -1, {}},
        {"no assign of an event row", CMDID_ASSIGN, H + "Format", -1, {}},
        {"add on an event row sends nothing", CMDID_ADD, H + "Restore", -1, {}},

        // The disk's state and names.
        {"read the disk state", CMDID_READ, H + "Status", 0, {"01 03 03 20 08 10"}},
        {"the disk state is read only", CMDID_PUT, H + "Status#1", -1, {}},
        {"busy", CMDID_PUT, H + "Busy#true", 0, {"01 03 04 20 88 12 01"}},
        {"get the model name", CMDID_GET, H + "Model Name", 0, {"01 03 03 20 08 11"}},
        {"partition info is read only", CMDID_PUT, H + "Partition Info#1", -1, {}},
        {"get partition name 3", CMDID_GET, H + "Partition Name@3", 0, {"01 03 04 20 08 15 03"}},
        {"get directory info 15", CMDID_GET, H + "Directory Info@15", 0, {"01 03 04 20 08 16 0F"}},
        {"directory info is read only", CMDID_PUT, H + "Directory Info@15#1", -1, {}},
        {"directory name padded with blanks", CMDID_PUT, H + "Directory Name@2@1#ABC", 0,
         {"01 03 0D 20 88 17 02 01 41 42 43 20 20 20 20 20"}},
        {"a directory name of eight", CMDID_PUT, H + "Directory Name@2@1#ABCDEFGH", 0,
         {"01 03 0D 20 88 17 02 01 41 42 43 44 45 46 47 48"}},
        {"a directory name longer than eight", CMDID_PUT, H + "Directory Name@2@1#ABCDEFGHI", -1, {}},
        {"get a directory name", CMDID_GET, H + "Directory Name@2@1", 0, {"01 03 05 20 08 17 02 01"}},
        {"assign a directory name", CMDID_ASSIGN, H + "Directory Name@15@1", 0, {"01 03 05 20 88 17 0F 01"}},
        {"default on a directory name", CMDID_DEFAULT, H + "Directory Name@2@1", -1, {}},
        {"put on a file count asks it again", CMDID_PUT, H + "File Num@4@1#whatever", 0, {"01 03 05 20 08 18 04 01"}},
        {"get a file count", CMDID_GET, H + "File Num@4@0", 0, {"01 03 05 20 08 18 04 00"}},
        {"default of a file count", CMDID_DEFAULT, H + "File Num@4@0", 0, {"01 03 09 20 85 01 05 20 88 18 04 00"}},
        {"assign a file count", CMDID_ASSIGN, H + "File Num@4@1", 0, {"01 03 05 20 88 18 04 01"}},

        // External recorders.
        {"backup to a recorder", CMDID_PUT, "16@" + D + "Backup to DDR/VTR#1,0,1", 0, {"01 03 06 20 88 40 01 00 01"}},
        {"restore from a recorder, blanks between", CMDID_PUT, D + "Restore from DDR/VTR#2 3 4", 0,
         {"01 03 06 20 88 42 02 03 04"}},
        {"a recorder value shorter than five characters", CMDID_PUT, D + "Backup to DDR/VTR#1,0", -1, {}},
        {"a recorder value with a letter", CMDID_PUT, D + "Backup to DDR/VTR#1,0,x", -1, {}},
        {"a recorder number of two digits", CMDID_PUT, D + "Backup to DDR/VTR#10,0,1", -1, {}},
        {"a recorder value with trailing junk", CMDID_PUT, D + "Backup to DDR/VTR#1,0,12", -1, {}},
        {"a digit in place of a separator", CMDID_PUT, D + "Backup to DDR/VTR#10101", -1, {}},
        {"an empty recorder value", CMDID_PUT, D + "Restore from DDR/VTR#", -1, {}},
        {"a recorder cancel takes no value", CMDID_PUT, D + "Backup to DDR/VTR Cancel#", 0, {"01 03 03 20 88 41"}},
        {"restore cancel", CMDID_PUT, D + "Restore from DDR/VTR Cancel#1", 0, {"01 03 03 20 88 43"}},
        {"no query of a recorder event", CMDID_GET, D + "Restore from DDR/VTR", -1, {}},
        {"get the recorder's file name", CMDID_GET, D + "File Name Data", 0, {"01 03 03 20 08 44"}},
        {"the recorder's file name is read only", CMDID_PUT, D + "File Name Data#X", -1, {}},
    };
}

TEST_F(FmemExternal, CommandsBecomeSwitcherMessages)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.what);
        reset();
        Walked w = walk(c.cmdid, c.line);
        EXPECT_EQ(w.result, c.result);
        EXPECT_EQ(w.messages, c.messages);
    }
}

TEST_F(FmemExternal, EventRowsSetAndClearTheClientsBit)
{
    struct Row {
        std::string path;
        uint32_t *mask;
    };
    const Row rows[] = {
        {"16@" + H + "Backup", &FMemHDDEvent_cid},
        {H + "Restore", &FMemHDDEvent_cid},
        {H + "Restore Append", &FMemHDDEvent_cid},
        {H + "Restore Cancel", &FMemHDDEvent_cid},
        {H + "Backup Append", &FMemHDDEvent_cid},
        {H + "Backup Cancel", &FMemHDDEvent_cid},
        {H + "Format", &FMemHDDEvent_cid},
        {H + "15 Partition Format", &FMemHDDEvent_cid},
        {D + "Backup to DDR/VTR", &FMemAutoExtract_cid},
        {D + "Backup to DDR/VTR Cancel", &FMemAutoExtract_cid},
        {D + "Restore from DDR/VTR", &FMemAutoExtract_cid},
        {D + "Restore from DDR/VTR Cancel", &FMemAutoExtract_cid},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.path);
        clear_masks();
        Walked w = walk(CMDID_ADD, r.path, 3);
        EXPECT_EQ(w.result, -1);
        EXPECT_TRUE(w.messages.empty());
        EXPECT_EQ(*r.mask, 1u << 3);
        walk(CMDID_ADD, r.path, 31);
        EXPECT_EQ(*r.mask, (1u << 3) | (1u << 31));
        w = walk(CMDID_REMOVE, r.path, 3);
        EXPECT_EQ(w.result, -1);
        EXPECT_TRUE(w.messages.empty());
        EXPECT_EQ(*r.mask, 1u << 31);
        // A put leaves the mask alone.
        walk(CMDID_PUT, r.path + "#1,0,1", 5);
        EXPECT_EQ(*r.mask, 1u << 31);
    }
}

TEST_F(FmemExternal, RecorderValueRefusalIsLogged)
{
    nb_kit::TestLog log;
    EXPECT_EQ(walk(CMDID_PUT, D + "Backup to DDR/VTR#1,0").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_fmem_vtrevent: [1,0] is not three one-digit numbers, refused.")) << log.text();
    EXPECT_EQ(walk(CMDID_PUT, H + "Restore#x").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_fmem_hddevent: illegal partition [x], refused."));
    EXPECT_EQ(walk(CMDID_PUT, H + "Directory Name@2@1#ABCDEFGHI").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_fmem_hdddirectoryname: name [ABCDEFGHI] is longer than [8] bytes, refused."));
}

// The FTP notices go to the switcher whose host id in this panel's
// connection record is the row's number, host byte set directly.
TEST_F(FmemExternal, FtpNoticesGoToTheSwitcherOfTheRow)
{
    struct Ftp {
        const char *what;
        int swr2;
        int opmode;
        std::string line;
        int result;
        std::vector<std::string> messages;
    };
    const Ftp cases[] = {
        {"put info to switcher 2", 2, 0, ST + "FTP Put Info@SWR2#300,Mlogo", 0,
         {"02 03 0E 14 84 83 01 2C 4D 6C 6F 67 6F 00 00 00 00"}},
        {"put info of the extended bank to switcher 1", 2, 0, ST + "FTP Put Info@SWR1#16684 Mlogo", 0,
         {"01 03 0E 14 84 83 41 2C 4D 6C 6F 67 6F 00 00 00 00"}},
        {"in dual operation no fan-out", 2, 2, ST + "FTP Put Info@SWR2#1,Ma", 0,
         {"02 03 0E 14 84 83 00 01 4D 61 00 00 00 00 00 00 00"}},
        {"put info without a name", 2, 0, ST + "FTP Put Info@SWR1#7", 0,
         {"01 03 0E 14 84 83 00 07 00 00 00 00 00 00 00 00 00"}},
        {"put info to a switcher the record does not hold", 0, 0, ST + "FTP Put Info@SWR2#1,Ma", -1, {}},
        {"put info on the bare row", 0, 0, ST + "FTP Put Info#1,Ma", -1, {}},
        {"a register beyond 16 bits", 2, 0, ST + "FTP Put Info@SWR1#70000,Ma", -1, {}},
        {"a register name longer than nine", 2, 0, ST + "FTP Put Info@SWR1#1,Mabcdefghi", -1, {}},
        {"no query of put info", 2, 0, ST + "FTP Put Info@SWR1", -1, {}},
        {"put reserve to switcher 1", 2, 0, ST + "FTP Put Reserve@SWR1#300", 0, {"01 03 05 14 84 84 01 2C"}},
        {"put reserve to switcher 2", 2, 0, ST + "FTP Put Reserve@SWR2#65535", 0, {"02 03 05 14 84 84 FF FF"}},
        {"put reserve of no number", 2, 0, ST + "FTP Put Reserve@SWR1#3a", -1, {}},
    };
    for (const Ftp &c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        panel_record(1, c.swr2, 1, c.opmode);
        Walked w = walk(c.line.find('#') == std::string::npos ? CMDID_GET : CMDID_PUT, c.line);
        EXPECT_EQ(w.result, c.result);
        EXPECT_EQ(w.messages, c.messages);
    }
}

TEST_F(FmemExternal, FtpNoticeRefusalsAreLogged)
{
    nb_kit::TestLog log;
    panel_record(1, 0);
    EXPECT_EQ(walk(CMDID_PUT, ST + "FTP Put Info@SWR2#1,Ma").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_fmem_ftpputinfo: illegal host info [2] has been specified, swr1[1], swr2[0]."))
        << log.text();
    EXPECT_EQ(walk(CMDID_PUT, ST + "FTP Put Reserve#1").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_fmem_ftpputreserve: illegal host info [0] has been specified, swr1[1], swr2[0]."));
    reset();
    EXPECT_EQ(walk(CMDID_PUT, ST + "FTP Put Info@SWR1#1,Ma").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_fmem_ftpputinfo: sys_search_my_connection error."));
    EXPECT_EQ(walk(CMDID_PUT, ST + "FTP Put Reserve@SWR1#1").result, -1);
    EXPECT_TRUE(log.has("ktr_enc_fmem_ftpputreserve: sys_search_my_connection error."));
}

std::vector<DecodeCase> decode_cases()
{
    return {
        {"a model name", H + "Model Name", {1, 3, 8, 0x20, 0x08, 0x11, 'M', 'D', 'L', '-', '1'}, "0,MDL-1", 0},
        {"an error code instead of a name", H + "Model Name", {1, 3, 4, 0x20, 0x08, 0x11, 0xFE}, "-2,", 0},
        {"no model name", H + "Model Name", {1, 3, 3, 0x20, 0x08, 0x11}, "0,", 0},
        {"a model name with a control character", H + "Model Name", {1, 3, 5, 0x20, 0x08, 0x11, 'A', 0x07}, "", -1},
        {"a partition name padded with blanks", H + "Partition Name@3",
         {1, 3, 12, 0x20, 0x08, 0x15, 0x03, 'N', 'E', 'W', 'S', ' ', ' ', ' ', ' '}, "0,NEWS", 0},
        {"a partition's error code", H + "Partition Name@3",
         {1, 3, 12, 0x20, 0x08, 0x15, 0x03, 0xFF, ' ', ' ', ' ', ' ', ' ', ' ', ' '}, "-1,", 0},
        {"a partition name padded with 0 bytes", H + "Partition Name@15",
         {1, 3, 12, 0x20, 0x08, 0x15, 0x0F, 'A', ' ', 'B', 0, 0, 0, 0, 0}, "0,A B", 0},
        {"a partition name of eight", H + "Partition Name@1",
         {1, 3, 12, 0x20, 0x08, 0x15, 0x01, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}, "0,ABCDEFGH", 0},
        {"a directory name", H + "Directory Name@2@1",
         {1, 3, 13, 0x20, 0x08, 0x17, 0x02, 0x01, 'A', 'B', 'C', ' ', ' ', ' ', ' ', ' '}, "0,ABC", 0},
        {"a directory's error code", H + "Directory Name@2@1",
         {1, 3, 13, 0x20, 0x08, 0x17, 0x02, 0x01, 0x80, 0, 0, 0, 0, 0, 0, 0}, "-128,", 0},
        {"directory info", H + "Directory Info@2", {1, 3, 5, 0x20, 0x08, 0x16, 0x02, 0xFF}, "-1", 0},
        {"the disk state", H + "Status", {1, 3, 4, 0x20, 0x08, 0x10, 0xFE}, "-2", 0},
        {"partition info", H + "Partition Info", {1, 3, 4, 0x20, 0x08, 0x14, 0x0F}, "15", 0},
        {"busy", H + "Busy", {1, 3, 4, 0x20, 0x08, 0x12, 0x01}, "true", 0},
        {"a file count", H + "File Num@4@1", {1, 3, 7, 0x20, 0x08, 0x18, 0x04, 0x01, 0x01, 0x2C}, "300", 0},
        {"a file count above 32767", H + "File Num@15@0", {1, 3, 7, 0x20, 0x08, 0x18, 0x0F, 0x00, 0x80, 0x00},
         "32768", 0},
        {"the recorder's file name", D + "File Name Data", {1, 3, 11, 0x20, 0x08, 0x44, 'F', 'I', 'L', 'E', 0, 0, 0, 0},
         " FILE", 0},
        {"an empty recorder file name", D + "File Name Data", {1, 3, 11, 0x20, 0x08, 0x44, 0, 0, 0, 0, 0, 0, 0, 0}, " ",
         0},
        {"a recorder file name of eight", D + "File Name Data",
         {1, 3, 11, 0x20, 0x08, 0x44, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}, " ABCDEFGH", 0},
    };
}

TEST_F(FmemExternal, DecodersTurnMirrorStatesIntoText)
{
    expect_decodes(decode_cases());
}

// A model name longer than the mirror's 80 characters is cut there, and
// never read past.
TEST_F(FmemExternal, ALongModelNameIsCutAtItsField)
{
    Bytes m = {1, 3, 3 + 100, 0x20, 0x08, 0x11};
    for (int i = 0; i < 100; i++)
        m.push_back(static_cast<uint8_t>('A' + i % 26));
    ASSERT_GE(mirror_write(m), 0);
    std::string text = decode_path(H + "Model Name");
    ASSERT_EQ(text.size(), 2u + 80u);
    EXPECT_EQ(text.substr(0, 4), "0,AB");
}

const BrokenQuery kBrokenQueries[] = {
    {"partition name without the partition", ktr_dec_fmem_hddname, {1, 3, 3, 0x20, 0x08, 0x15}},
    {"partition name of partition 16", ktr_dec_fmem_hddname, {1, 3, 4, 0x20, 0x08, 0x15, 0x10}},
    {"directory name without the directory", ktr_dec_fmem_hddname, {1, 3, 4, 0x20, 0x08, 0x17, 0x02}},
    {"directory name of directory 2", ktr_dec_fmem_hddname, {1, 3, 5, 0x20, 0x08, 0x17, 0x02, 0x02}},
    {"model name of another region", ktr_dec_fmem_hddmodelname, {1, 3, 3, 0x16, 0x08, 0x11}},
    {"file name data cut", ktr_dec_fmem_fmvtrfilename, {1, 3, 2, 0x20, 0x08}},
    {"file name data read as the busy byte", ktr_dec_fmem_fmvtrfilename, {1, 3, 3, 0x20, 0x08, 0x12}},
};

TEST_F(FmemExternal, DecodersRefuseShortOrBrokenQueries)
{
    Walked w = walk(CMDID_GET, H + "Partition Name@3");
    expect_broken_refused(w, kBrokenQueries);
}

} // namespace
