// Transfers with the panel: the panel's file names by data type, the
// request file, the index command for tolm and the pending request of a
// download or upload, the rows of the panel's processor programs and the
// operate-device commands, the panel's transfer replies, and the refusals
// of paths, values and data types that must not reach a request line.
#include "tests/varnix/support/xfer_kit.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace xfer_kit;

namespace {

// Each request leaves three traces: a file in /var/tmp, an index command for tolm and a pending
// FileXferReq_t. The helpers read one trace each, so a test can show that all three agree on an
// id, or that a refused request left none of them.
class PanelTransfer : public Fixture {
protected:
    // A command walked from the root by client cid.
    swr_kit::Walked put(const std::string &path, int cid = 0) { return panel_stack::walk(CMDID_PUT, path, cid); }
    // The request file named by an even id, "" when there is none.
    std::string request_file(uint32_t id) const
    {
        // The file name takes the even id, while the line inside carries id | 1. Passing the odd
        // id here finds no file and gives "", which looks like a request that was never written.
        std::string name = "/var/tmp/" + id_text(id) + ".req";
        return root.exists(name) ? root.read(name) : "";
    }
    // The index command of a request id as tolm gets it.
    static std::string index_of(uint32_t id)
    {
        // Nine bytes are given and the other five start as zero. The four bytes from c[5], F0 00
        // 00 00, are the value that the pending request holds as its index, 0xF0000000, so the two
        // must change together.
        unsigned char c[14] = {0x00, 0x0C, ifd_tolm_srcid, 0x40, 0x02, 0xF0, 0x00, 0x00, 0x00};
        // The id goes in high byte first, whatever the byte order of the machine: 0x80000002
        // becomes 80 00 00 02 in c[9] to c[12], followed by the closing 01.
        c[9] = static_cast<unsigned char>(id >> 24);
        c[10] = static_cast<unsigned char>(id >> 16);
        c[11] = static_cast<unsigned char>(id >> 8);
        c[12] = static_cast<unsigned char>(id);
        c[13] = 1;
        return hex(c, sizeof c);
    }
    // Nothing written, queued for tolm or kept pending.
    void expect_nothing_left(const std::string &why)
    {
        // The folder is listed rather than one name looked up, so a file left under an unexpected
        // id is caught too. This helper fits only tests in which no earlier request has succeeded,
        // because a successful one leaves its file and its pending entry behind.
        EXPECT_TRUE(var_tmp().empty()) << why;
        EXPECT_EQ(index_commands(), "") << why;
        EXPECT_TRUE(pending().empty()) << why;
    }
};

// One expected result of mk_datatype_hostpath(). Names with a number show it as four digits, so 42
// gives GPI_0042.PTL, while fixed names ignore it.
struct NameCase {
    uint32_t type;
    // Rows with a fixed name still get a number other than zero, such as 77 for PNL_0000.PMA, so a
    // number that slipped into the name would show.
    int number;
    const char *name;
};

// Every row of the data-type table, in its order.
const NameCase DataTypeRows[] = {
    {0x0000, 5, "SMA_0000.CLF"}, {0x0001, 5, "SCA_0000.CLF"}, {0x0002, 5, "DMA_0000.CLF"},
    {0x0003, 5, "DCA_0000.CLF"}, {0x1002, 5, "PNL_0000.PST"}, {0x1004, 5, "PNL_0000.PIS"},
    {0x1005, 5, "TLY_0000.PST"}, {0x1009, 5, "RTR_0000.PST"}, {0x100A, 5, "VERSION.SCU"},
    {0x100B, 5, "VERSION.DC1"},  {0x100C, 5, "VERSION.DC2"},  {0x100D, 5, "XLN_0000.PST"},
    {0x100E, 5, "SCU_0000.PES"}, {0x100F, 5, "DC1_0000.PES"}, {0x1010, 5, "DC2_0000.PES"},
    {0x1011, 5, "GUI_0000.PST"}, {0x2000, 5, "PNL_0005.PSB"}, {0x2001, 12, "PNL_0012.PMS"},
    {0x2002, 123, "PNL_0123.PMT"}, {0x2005, 9999, "PNL_9999.PRS"}, {0x2100, 0, "PBS_0000.PTL"},
    {0x2110, 1, "DV1_0001.PTL"}, {0x2111, 2, "DV2_0002.PTL"}, {0x2112, 3, "DV3_0003.PTL"},
    {0x2113, 4, "DV4_0004.PTL"}, {0x2114, 5, "DV5_0005.PTL"}, {0x2115, 6, "DV6_0006.PTL"},
    {0x2116, 7, "DV7_0007.PTL"}, {0x2117, 8, "DV8_0008.PTL"}, {0x2118, 9, "DV9_0009.PTL"},
    {0x2119, 10, "DVA_0010.PTL"}, {0x211A, 11, "DVB_0011.PTL"}, {0x211B, 12, "DVC_0012.PTL"},
    {0x2120, 42, "GPI_0042.PTL"}, {0x2130, 7, "MTL_0007.PTL"}, {0x2800, 99, "PNL_0099.PMR"},
    {0x2801, 77, "PNL_0000.PMA"},
};

} // namespace

// Walks the whole table through mk_datatype_hostpath(). The host is the same for each row because
// it depends on the panel address and not on the data type.
TEST_F(PanelTransfer, DataTypeTableGivesEveryFileNameAndThePanelHost)
{
    for (const NameCase &c : DataTypeRows) {
        // Both buffers start as "x", so a call that returned 0 without filling them would fail the
        // comparisons.
        char host[16] = "x", name[32] = "x";
        EXPECT_EQ(mk_datatype_hostpath(c.type, c.number, host, name, sizeof host, sizeof name), 0) << c.name;
        EXPECT_STREQ(name, c.name);
        EXPECT_STREQ(host, "PNL001D001") << c.name;
    }
    // The loop checks only the rows that are listed. This count makes the test fail when a row is
    // dropped, or when one is added without a look at this number.
    EXPECT_EQ(sizeof DataTypeRows / sizeof DataTypeRows[0], 37u);
    // The high half of the type is not looked at.
    char host[16], name[32];
    // Only the low 16 bits choose the row: 0x12342000 is looked up as 0x2000 and gives the same
    // name as the plain type does.
    EXPECT_EQ(mk_datatype_hostpath(0x12342000u, 5, host, name, sizeof host, sizeof name), 0);
    EXPECT_STREQ(name, "PNL_0005.PSB");
}

// A failed call must leave empty strings and not old content, so a caller that overlooks the -1
// can't go on with a stale name.
TEST_F(PanelTransfer, UnknownDataTypeOrNullOutputGivesNothing)
{
    // Most of these values lie right beside known rows or in gaps between them: 0x210F is just
    // below 0x2110, 0x211C just above 0x211B, and 0x2003 lies between 0x2002 and 0x2005. A lookup
    // by range instead of by exact value would fail here.
    for (uint32_t type : {0x0004u, 0x1003u, 0x2003u, 0x210Fu, 0x211Cu, 0x2802u, 0xFFFFu}) {
        char host[16] = "x", name[32] = "x";
        EXPECT_EQ(mk_datatype_hostpath(type, 5, host, name, sizeof host, sizeof name), -1) << type;
        EXPECT_STREQ(host, "") << type;
        EXPECT_STREQ(name, "") << type;
    }
    char host[16] = "x", name[32] = "x";
    // With one output null, the other is still cleared. The size given for the null one is large
    // enough, so the pointer alone is the reason for the refusal.
    EXPECT_EQ(mk_datatype_hostpath(0x2000, 5, nullptr, name, 16, sizeof name), -1);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(mk_datatype_hostpath(0x2000, 5, host, nullptr, sizeof host, 32), -1);
    EXPECT_STREQ(host, "");
    // A name that the number would make longer than four digits.
    EXPECT_EQ(mk_datatype_hostpath(0x2000, 10000, host, name, sizeof host, sizeof name), -1);
    // The range is 0 to 9999. PNL_10000.PSB would fit in the 32 bytes of name, so it is the number
    // that is refused here and not the length.
    EXPECT_EQ(mk_datatype_hostpath(0x2000, -1, host, name, sizeof host, sizeof name), -1);
    // Too small an output.
    EXPECT_EQ(mk_datatype_hostpath(0x2000, 5, host, name, sizeof host, 12), -1);
    // The ending zero needs room as well. PNL001D001 has 10 characters and needs 11 bytes, and
    // PNL_0005.PSB has 12 and needs 13, so both sizes tried here are one byte short. A cut name
    // must not be returned as a success.
    EXPECT_EQ(mk_datatype_hostpath(0x2000, 5, host, name, 10, sizeof name), -1);
}

TEST_F(PanelTransfer, PanelHostNameIsWorkedOutFromThePanelAddressWhenMissing)
{
    // The name is built from this address: 0x83 appears as PNL003, without its top bit, and the
    // final 5 as D005.
    panel_address(10, 0x83, 1, 5);
    char host[16], name[32];
    ASSERT_EQ(mk_datatype_hostpath(0x2000, 1, host, name, sizeof host, sizeof name), 0);
    EXPECT_STREQ(host, "PNL003D005");
    // Once known it stays (the initial read works it out again).
    panel_address(10, 0x81, 1, 1);
    // The second address would give PNL001D001 if the name were built afresh. Getting the old name
    // back shows that a change of address alone does not renew it.
    ASSERT_EQ(mk_datatype_hostpath(0x2000, 1, host, name, sizeof host, sizeof name), 0);
    EXPECT_STREQ(host, "PNL003D005");
}

// Follows one download through all its traces: the request file, the printed text, the index
// command and the pending request. The even id must be the same in the file name, the command and
// the pending entry, or tolm's answer can't be matched to its request.
TEST_F(PanelTransfer, DownloadWritesTheRequestLineThenQueuesTheIndexCommandAndThePendingRequest)
{
    // The id is asked for before the command runs, since next_id() tells which id the coming
    // request will take. After the command it would name the following one.
    uint32_t id = next_id();
    // The capture ends before the first ASSERT below, because a failing ASSERT leaves the test at
    // once and would leave stdout captured.
    testing::internal::CaptureStdout();
    swr_kit::Walked w = put("File@Download@ControlPanel#2000,5,/mnt/data/a", 3);
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(w.result, 0) << log();
    EXPECT_TRUE(w.messages.empty());
    // The file is named with the even id, the line carries the odd one.
    EXPECT_EQ(id & 1u, 0u);
    // Ids carry the top bit as well as being even. With 0x80000002 the file is named by that value
    // and the line starts with 0x80000003.
    EXPECT_NE(id & 0x80000000u, 0u);
    std::string line = id_text(id | 1u) + ",MYHOST:/mnt/data/a,PNL001D001:PNL_0005.PSB\n";
    EXPECT_EQ(request_file(id), line);
    EXPECT_EQ(var_tmp(), std::vector<std::string>{id_text(id) + ".req"});
    EXPECT_NE(out.find("create request file (/var/tmp/" + id_text(id) + ".req)...\n  " + line), std::string::npos)
        << out;
    // tolm is told the even id, the one in the file name, and not the odd one written in the line.
    EXPECT_EQ(index_commands(), index_of(id));
    std::vector<const FileXferReq_t *> p = pending();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_STREQ(p[0]->srchost, "MYHOST");
    EXPECT_STREQ(p[0]->srcpath, "/mnt/data/a");
    EXPECT_STREQ(p[0]->dsthost, "PNL001D001");
    EXPECT_STREQ(p[0]->dstpath, "PNL_0005.PSB");
    EXPECT_EQ(p[0]->index, 0xF0000000u);
    EXPECT_EQ(p[0]->id, id);
    // Client 3 is used because a cid that was never filled in could pass as 0.
    EXPECT_EQ(p[0]->cid, 3);
    EXPECT_STREQ(p[0]->options, "");
    // tolm's answers to it come back as result lines.
    char header[64];
    // An ASSERT is needed here: header has no starting value, so it must not be compared after a
    // failed call.
    ASSERT_EQ(ifd_tolm_get_replyheader_str(p[0], nullptr, header, sizeof header), 0);
    EXPECT_STREQ(header, "FILEXFER@Result#");
}

// For an upload the panel is the source and MYHOST the destination. The swap must be made both in
// the request line and in the pending request, while the way the ids are used stays the same.
TEST_F(PanelTransfer, UploadWritesTheTwoHalvesTheOtherWayRound)
{
    uint32_t id = next_id();
    swr_kit::Walked w = panel_stack::walk(CMDID_SET, "File@Upload@ControlPanel#2800,12,/mnt/data/macro.pmr");
    ASSERT_EQ(w.result, 0) << log();
    EXPECT_EQ(request_file(id), id_text(id | 1u) + ",PNL001D001:PNL_0012.PMR,MYHOST:/mnt/data/macro.pmr\n");
    EXPECT_EQ(index_commands(), index_of(id));
    std::vector<const FileXferReq_t *> p = pending();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_STREQ(p[0]->srchost, "PNL001D001");
    EXPECT_STREQ(p[0]->srcpath, "PNL_0012.PMR");
    EXPECT_STREQ(p[0]->dsthost, "MYHOST");
    EXPECT_STREQ(p[0]->dstpath, "/mnt/data/macro.pmr");
}

TEST_F(PanelTransfer, TwoRequestsGetIdsTwoApartEachFileNamedByItsEvenId)
{
    // Both ids are worked out before either command is sent; next_id(2) is the id of the request
    // after the next one.
    uint32_t first = next_id(), second = next_id(2);
    ASSERT_EQ(put("File@Download@ControlPanel#2000,1,/mnt/data/a").result, 0);
    ASSERT_EQ(put("File@Download@ControlPanel#2000,2,/mnt/data/b").result, 0);
    // The step is two because each request uses a pair: the even id for its file and id | 1 for
    // its line. A step of one would let the line of one request carry the id of the next.
    EXPECT_EQ(second - first, 2u);
    EXPECT_EQ(request_file(first), id_text(first | 1u) + ",MYHOST:/mnt/data/a,PNL001D001:PNL_0001.PSB\n");
    EXPECT_EQ(request_file(second), id_text(second | 1u) + ",MYHOST:/mnt/data/b,PNL001D001:PNL_0002.PSB\n");
    // The commands must be queued in the order of the requests, since the comparison covers the
    // whole text.
    EXPECT_EQ(index_commands(), index_of(first) + " " + index_of(second));
    EXPECT_EQ(pending().size(), 2u);
}

TEST_F(PanelTransfer, OnlyPutAndSetStartATransfer)
{
    // The encoder is called directly with a row made for the test, so the -1 comes from the
    // encoder's own check of the verb and not from the walk through the tree.
    CmdString_t row = leaf(0, 0, pnl_enc_filetransfer);
    for (int verb : {CMDID_LOGIN, CMDID_LOGOUT, CMDID_ADD, CMDID_REMOVE, CMDID_GET, CMDID_ASSIGN, CMDID_READ,
                     CMDID_UNKNOWN, CMDID_FIRSTREF, CMDID_LASTREF, CMDID_INITREAD, CMDID_RAW, CMDID_DEFAULT}) {
        // a1 chooses the direction: 0 leads to pnl_enc_filexfer_start and 16 to
        // pnl_enc_fileupload_start, as the two function names in the log show.
        for (uint16_t a1 : {0, 16}) {
            ClientCmdData_t r = record(&row, verb, "2000,5,/mnt/data/a", 0, a1);
            EXPECT_EQ(encode_with(pnl_enc_filetransfer, r).result, -1) << verb;
        }
    }
    EXPECT_TRUE(logged("pnl_enc_filexfer_start: does not support cmdid = 2.")) << log();
    EXPECT_TRUE(logged("pnl_enc_fileupload_start: does not support cmdid = 8.")) << log();
    // A direction other than download (0) or upload (16).
    ClientCmdData_t r = record(&row, CMDID_PUT, "2000,5,/mnt/data/a", 0, 1);
    EXPECT_EQ(encode_with(pnl_enc_filetransfer, r).result, -1);
    expect_nothing_left("refused verbs");
}

// The path is copied into a line whose fields are parted by commas and which ends with a line
// feed. A path holding either could change the meaning of the line, so it has to be refused before
// the file is made.
TEST_F(PanelTransfer, PathThatCouldAddFieldsOrLinesIsRefusedAndNothingIsWritten)
{
    CmdString_t row = leaf(0, 0, pnl_enc_filetransfer);
    // The path is all that follows the second comma. In the first value it is
    // "/mnt/data/a,MYHOST:/etc/shadow", which is refused for its comma instead of being cut there.
    const char *bad[] = {
        "2000,5,/mnt/data/a,MYHOST:/etc/shadow", // a comma starts another field
        "2000,5,/mnt/data/a\n1,MYHOST:/x,PNL001D001:PNL_0001.PSB", // a line end adds a line
        "2000,5,/mnt/data/a\r",
        "2000,5,/mnt/data/\ta",
        "2000,5,/mnt/data/\x7F",
        "2000,5,/mnt/data/../../etc/passwd", // climbs out
        "2000,5,..",
        "2000,5,", // empty
    };
    // Download and upload have functions of their own, so each value is tried in both. The check
    // after each value shows which one left something behind.
    for (uint16_t a1 : {0, 16}) {
        for (const char *v : bad) {
            ClientCmdData_t r = record(&row, CMDID_PUT, v, 0, a1);
            EXPECT_EQ(encode_with(pnl_enc_filetransfer, r).result, -1) << v;
            expect_nothing_left(v);
        }
    }
    EXPECT_TRUE(logged("pnl_enc_filexfer_start: refused request of client [0]: comma in path")) << log();
    EXPECT_TRUE(logged("pnl_enc_filexfer_start: refused request of client [0]: control character")) << log();
    EXPECT_TRUE(logged("pnl_enc_fileupload_start: refused request of client [0]: empty path")) << log();
    // No id was used up by the refusals.
    EXPECT_EQ(Unique_ID_Num, 0);
    // Dots inside a name are fine.
    ClientCmdData_t r = record(&row, CMDID_PUT, "2000,5,/mnt/data/a..b/..c", 0, 0);
    // Only a whole part equal to ".." is refused. Here "a..b" and "..c" are ordinary names, so a
    // plain search for two dots would be too strict.
    EXPECT_EQ(encode_with(pnl_enc_filetransfer, r).result, 0);
}

TEST_F(PanelTransfer, PathThroughTheTreeWithACommaWritesNothing)
{
    // The walk must hand over the value whole, comma included. If it were cut at the comma, the
    // request would go out for /mnt/data/a, a path the client did not ask for.
    EXPECT_EQ(put("File@Download@ControlPanel#2000,5,/mnt/data/a,b").result, -1);
    expect_nothing_left("comma");
}

TEST_F(PanelTransfer, PathLongerThanItsFieldIsRefused)
{
    CmdString_t row = leaf(0, 0, pnl_enc_filetransfer);
    // Each pair stands at a limit: the slash and 254 letters make 255 characters, which fit, and
    // one more does not. The upload pair does the same at 127 and 128.
    std::string p255 = "/" + std::string(254, 'a'), p256 = "/" + std::string(255, 'a');
    std::string p127 = "/" + std::string(126, 'b'), p128 = "/" + std::string(127, 'b');
    ClientCmdData_t r = record(&row, CMDID_PUT, "2000,5," + p256, 0, 0);
    EXPECT_EQ(encode_with(pnl_enc_filetransfer, r).result, -1);
    // The limit depends on the direction because the client's path lands in srcpath for a download
    // and in dstpath for an upload, and the two accept different lengths.
    r = record(&row, CMDID_PUT, "2000,5," + p128, 0, 16);
    EXPECT_EQ(encode_with(pnl_enc_filetransfer, r).result, -1);
    expect_nothing_left("too long");
    EXPECT_TRUE(logged("path too long")) << log();
    r = record(&row, CMDID_PUT, "2000,5," + p255, 0, 0);
    EXPECT_EQ(encode_with(pnl_enc_filetransfer, r).result, 0);
    r = record(&row, CMDID_PUT, "2000,5," + p127, 0, 16);
    EXPECT_EQ(encode_with(pnl_enc_filetransfer, r).result, 0);
    std::vector<const FileXferReq_t *> p = pending();
    ASSERT_EQ(p.size(), 2u);
    // Comparing the stored text in full shows that the longest accepted paths are kept uncut.
    EXPECT_EQ(std::string(p[0]->srcpath), p255);
    EXPECT_EQ(std::string(p[1]->dstpath), p127);
}

TEST_F(PanelTransfer, TypeAndNumberMustBeNumbersInRange)
{
    CmdString_t row = leaf(0, 0, pnl_enc_filetransfer);
    // The parts are read strictly: no sign, no blank, nothing after the digits, and at most eight
    // hex digits for the type. "2000,5" fails because the path part is missing altogether, which
    // is a different refusal from an empty path.
    const char *bad[] = {
        "zz,5,/mnt/data/a",        "123456789,5,/mnt/data/a", "-2000,5,/mnt/data/a", ",5,/mnt/data/a",
        "2000,10000,/mnt/data/a",  "2000,-1,/mnt/data/a",     "2000,5a,/mnt/data/a", "2000,,/mnt/data/a",
        "2000, 5,/mnt/data/a",     "2000,5",                  "2000",                "",
        "2000 ,5,/mnt/data/a",
    };
    for (const char *v : bad) {
        ClientCmdData_t r = record(&row, CMDID_PUT, v, 0, 0);
        EXPECT_EQ(encode_with(pnl_enc_filetransfer, r).result, -1) << v;
        expect_nothing_left(v);
    }
    EXPECT_TRUE(logged("pnl_enc_filexfer_start: value [2000,5] is not type,number,path.")) << log();
    EXPECT_TRUE(logged("pnl_enc_filexfer_start: data type of [zz,5,/mnt/data/a] is not a hexadecimal number."))
        << log();
    EXPECT_TRUE(
        logged("pnl_enc_filexfer_start: number of [2000,10000,/mnt/data/a] is not a decimal number from 0 to 9999."))
        << log();
    // Eight hex digits, a "0x" prefix and lower case are numbers.
    for (const char *v : {"00002000,5,/mnt/data/a", "0x2000,0,/mnt/data/a", "211b,9999,/mnt/data/a"}) {
        // These values also cover both ends of the number range, 0 and 9999, and each must be
        // accepted.
        ClientCmdData_t r = record(&row, CMDID_PUT, v, 0, 0);
        EXPECT_EQ(encode_with(pnl_enc_filetransfer, r).result, 0) << v;
    }
}

TEST_F(PanelTransfer, UnknownDataTypeIsRefusedAndNothingIsSent)
{
    // 2003 and 0004 are proper hex numbers and pass the reading of the value. The refusal comes
    // later, when the table has no row for them.
    EXPECT_EQ(put("File@Download@ControlPanel#2003,5,/mnt/data/a").result, -1);
    EXPECT_EQ(panel_stack::walk(CMDID_PUT, "File@Upload@ControlPanel#0004,0,/mnt/data/a").result, -1);
    expect_nothing_left("unknown type");
    EXPECT_TRUE(logged("pnl_enc_filexfer_start: unknown data type [0x00002003] or number [5], nothing sent.")) << log();
    // The counter is unchanged, so the name is looked up before an id is taken. A refused type
    // leaves no gap in the ids.
    EXPECT_EQ(Unique_ID_Num, 0);
}

TEST_F(PanelTransfer, RequestFileThatCannotBeCreatedFailsAndNothingIsQueued)
{
    // /var/tmp is a file.
    rmdir(root.at("/var/tmp").c_str());
    // A plain file in place of the folder makes the creation fail for every user, root included,
    // which taking away write permission would not do.
    root.write("/var/tmp", "not a folder");
    EXPECT_EQ(put("File@Download@ControlPanel#2000,5,/mnt/data/a").result, -1);
    // The file has to exist before tolm hears of it. If the command were queued first, tolm would
    // be sent to a request file that isn't there.
    EXPECT_EQ(index_commands(), "");
    EXPECT_TRUE(pending().empty());
    EXPECT_TRUE(logged("pnl_enc_filexfer_start: could not create request file [/var/tmp/")) << log();
    // /var/tmp missing.
    unlink(root.at("/var/tmp").c_str());
    EXPECT_EQ(panel_stack::walk(CMDID_PUT, "File@Upload@ControlPanel#2000,5,/mnt/data/a").result, -1);
    EXPECT_EQ(index_commands(), "");
    EXPECT_TRUE(pending().empty());
}

TEST_F(PanelTransfer, RequestFileThatCannotBeWrittenFailsAndIsRemoved)
{
    // The file the request would become is a device that takes no data.
    uint32_t id = next_id();
    std::string name = root.at("/var/tmp/" + id_text(id) + ".req");
    // The link sits at the name the request will use. /dev/full can be opened but fails each write
    // with "no space left", so this reaches the write error and not the create error.
    ASSERT_EQ(symlink("/dev/full", name.c_str()), 0);
    EXPECT_EQ(put("File@Download@ControlPanel#2000,5,/mnt/data/a").result, -1);
    EXPECT_EQ(index_commands(), "");
    EXPECT_TRUE(pending().empty());
    EXPECT_TRUE(logged("pnl_enc_filexfer_start: could not write request file [/var/tmp/" + id_text(id) + ".req].")) << log();
    struct stat st;
    // lstat() looks at the link itself and not at its target, so a failure means that the name is
    // gone from the folder. No half-written request may stay behind.
    EXPECT_NE(lstat(name.c_str(), &st), 0);
}

TEST_F(PanelTransfer, MainAndCommCpuRowsDownloadTheirProgramFiles)
{
    // These rows take only a path as their value; the data type comes from the row. The panel's
    // file name is therefore fixed, and main.clf.gz still becomes SMA_0000.CLF.
    uint32_t id = next_id();
    ASSERT_EQ(put("File@Download@ControlPanel@MainCPU#/mnt/usb/main.clf.gz").result, 0) << log();
    EXPECT_EQ(request_file(id), id_text(id | 1u) + ",MYHOST:/mnt/usb/main.clf.gz,PNL001D001:SMA_0000.CLF\n");
    id = next_id();
    ASSERT_EQ(panel_stack::walk(CMDID_SET, "File@Download@ControlPanel@CommCPU#/mnt/usb/comm.clf").result, 0) << log();
    EXPECT_EQ(request_file(id), id_text(id | 1u) + ",MYHOST:/mnt/usb/comm.clf,PNL001D001:SCA_0000.CLF\n");
    EXPECT_EQ(pending().size(), 2u);
    // The same path rules.
    EXPECT_EQ(put("File@Download@ControlPanel@MainCPU#/mnt/usb/a,b").result, -1);
    EXPECT_EQ(put("File@Download@ControlPanel@MainCPU#").result, -1);
    EXPECT_EQ(panel_stack::walk(CMDID_ADD, "File@Download@ControlPanel@MainCPU").result, -1);
    EXPECT_TRUE(logged("pnl_enc_filexfer_start_old: does not support cmdid = 2.")) << log();
    // The two accepted requests are still pending, so expect_nothing_left() can't be used here.
    // The unchanged count shows that the refusals added none.
    EXPECT_EQ(pending().size(), 2u);
}

TEST_F(PanelTransfer, MainCpuUnderUploadIsAnsweredWithTheNgLineAndNothingGoesToTolm)
{
    EXPECT_EQ(panel_stack::walk(CMDID_PUT, "File@Upload@ControlPanel@MainCPU#/mnt/data/main.clf", 2).result, -1);
    // The client gets an answer although the call returns -1. The next check expects only the
    // CommCPU line, so lines() must return just what came since the last call.
    EXPECT_EQ(panel_stack::lines(2), std::vector<std::string>{"FILEXFER@Result#SMA_0000.CLF,NG(ERROR: ILLEGAL REQUEST)"});
    EXPECT_EQ(panel_stack::walk(CMDID_PUT, "File@Upload@ControlPanel@CommCPU#/mnt/data/comm.clf", 2).result, -1);
    EXPECT_EQ(panel_stack::lines(2), std::vector<std::string>{"FILEXFER@Result#SCA_0000.CLF,NG(ERROR: ILLEGAL REQUEST)"});
    expect_nothing_left("upload of a processor program");
}

TEST_F(PanelTransfer, ProgramRowWithAnotherTypeWritesNothing)
{
    // The second argument is the data type, 2 here. Types 0 and 1 are the ones used by the program
    // rows, and this function must refuse others even when the general table knows them.
    CmdString_t row = leaf(0, 2, pnl_enc_filexfer_start_old);
    ClientCmdData_t r = record(&row, CMDID_PUT, "/mnt/data/a");
    EXPECT_EQ(encode_with(pnl_enc_filexfer_start_old, r).result, -1);
    r = record(&row, CMDID_PUT, "/mnt/data/a", 0, 16, 0, 1);
    EXPECT_EQ(encode_with(pnl_enc_filexfer_start_old, r).result, -1);
    // Another type does not even get the NG line that the MainCPU and CommCPU rows send under
    // upload.
    EXPECT_TRUE(panel_stack::lines(1).empty());
    expect_nothing_left("type 2");
}

TEST_F(PanelTransfer, OperateDeviceRowsSendActionOperationAndArgument)
{
    // The messages differ in one byte, the eighth: 01 for MainCPU Write, 02 for CommCPU Install
    // and 00 for Reboot. The text after # does not reach the panel, as "go" and "now" give the
    // same Reboot message.
    struct {
        const char *path;
        const char *msg;
    } rows[] = {
        {"File@Download@ControlPanel@MainCPU Write#go", "00 04 00 05 00 06 00 01 00"},
        {"File@Download@ControlPanel@CommCPU Install#go", "00 04 00 05 00 06 00 02 00"},
        {"File@Download@ControlPanel@Reboot#go", "00 04 00 05 00 06 00 00 00"},
        {"File@Upload@ControlPanel@Reboot#now", "00 04 00 05 00 06 00 00 00"},
    };
    for (const auto &c : rows) {
        swr_kit::Walked w = put(c.path);
        EXPECT_EQ(w.result, 0) << c.path;
        EXPECT_EQ(w.messages, std::vector<std::string>{c.msg}) << c.path;
        w = panel_stack::walk(CMDID_SET, c.path);
        EXPECT_EQ(w.messages, std::vector<std::string>{c.msg}) << c.path;
    }
    for (int verb : {CMDID_ADD, CMDID_REMOVE, CMDID_GET, CMDID_READ, CMDID_INITREAD}) {
        swr_kit::Walked w = panel_stack::walk(verb, "File@Download@ControlPanel@Reboot");
        EXPECT_EQ(w.result, -1) << verb;
    }
    // The real row is taken from the tree and given to the encoder directly, so these verbs are
    // tested with the row's own parameters.
    const CmdString_t *reboot = panel_stack::row_at("File@Download@ControlPanel@Reboot");
    ASSERT_NE(reboot, nullptr);
    for (int verb : {CMDID_LOGIN, CMDID_ASSIGN, CMDID_UNKNOWN, CMDID_RAW, CMDID_DEFAULT}) {
        ClientCmdData_t r = record(reboot, verb, "x");
        Encoded e = encode_with(pnl_enc_operatedevice_control, r);
        EXPECT_EQ(e.result, -1) << verb;
        EXPECT_TRUE(e.messages.empty()) << verb;
    }
    EXPECT_TRUE(logged("pnl_enc_operatedevice_control: does not support cmdid = 5.")) << log();
    EXPECT_TRUE(var_tmp().empty());
    // Device commands go to the panel as messages of their own and must leave no request file and
    // no command for tolm.
    EXPECT_EQ(index_commands(), "");
}

TEST_F(PanelTransfer, RebootWithThePanelLinkClosedIsAFailureAndSendsNothing)
{
    // The status decides whether the link counts as open: 128 means closed here and 129 open.
    procstatus_pnl = 128;
    EXPECT_EQ(is_panel_transfer_open(), 0);
    for (const char *path : {"File@Download@ControlPanel@Reboot#", "File@Download@ControlPanel@MainCPU Write#",
                             "File@Download@ControlPanel@CommCPU Install#"}) {
        swr_kit::Walked w = put(path);
        EXPECT_EQ(w.result, -1) << path;
        EXPECT_TRUE(w.messages.empty()) << path;
    }
    EXPECT_TRUE(logged("pnl_enc_operatedevice_control: No Panel Connection.")) << log();
    // Through the whole command: the failure is logged, nothing is queued.
    char line[] = "put File@Download@ControlPanel@Reboot#";
    // Runs the command from its text line as a client would send it, then looks at the panel's
    // queue itself, since an error code alone would not prove that nothing was queued.
    EXPECT_EQ(process_client_command(line, 0), -1);
    EXPECT_TRUE(panel_stack::panel_frames().empty());
    procstatus_pnl = 129;
    EXPECT_EQ(is_panel_transfer_open(), 1);
    // The same command works as soon as the status changes back, so a refusal leaves no lasting
    // block.
    EXPECT_EQ(put("File@Download@ControlPanel@Reboot#").result, 0);
}

TEST_F(PanelTransfer, PanelLinkOpeningClearsNothingAndLeavesTheTransferSwitchOn)
{
    // The level is set before the calls because the checks below read the lines those calls log.
    Log_SetLevel(0);
    EXPECT_EQ(initial_panel_transfer_queue(), 0);
    // Having nothing to remove counts as success, so opening the link with empty queues must not
    // be reported as a failure.
    EXPECT_EQ(pnl_remove_all_paneltmb(), 0);
    EXPECT_EQ(pnl_remove_all_ftrmq(), 0);
    EXPECT_TRUE(logged("pnl_remove_all_paneltmb: not necessary to delete Paneltmb, Empty, EXIT.")) << log();
    EXPECT_TRUE(logged("pnl_remove_all_ftrmq: not necessary to delete Ftrmq, Empty, EXIT.")) << log();
    EXPECT_EQ(is_panel_transfer_open(), 1);
}

TEST_F(PanelTransfer, PanelTransferRepliesOnlyLeaveLogLines)
{
    struct {
        std::vector<uint8_t> msg;
        const char *line;
    } replies[] = {
        {{0, 4, 0, 5, 0, 1, 1, 0, 0}, "pnl_process_filexfer_ready: no PIP_FILEXFER available in Paneltmb."},
        {{0, 4, 0, 6, 0, 1, 17, 0, 0, 4}, "pnl_process_fileupload_ready: no PIP_FILEXFER available in Paneltmb."},
        {{0, 4, 0, 8, 0, 1, 19, 0, 1, 0xAA, 0xBB, 0xCC},
         "pnl_process_fileupload_block: no PIP_FILEXFER available in Paneltmb."},
        {{0, 4, 0, 7, 0, 6, 1, 0, 0, 0, 0},
         "pnl_process_operatedevice_finished: no PIP_OPERATE_DEVICE available in Paneltmb."},
        {{0, 4, 0, 8, 0, 6, 2, 0, 0, 3, 9, 0},
         "pnl_process_operatedevice_status: no PIP_OPERATE_DEVICE available in Paneltmb."},
        {{0, 4, 0, 5, 0, 0x15, 1, 0, 0}, "pnl_process_filexferviaftp_end: no PIP_FILEXFER available in Paneltmb."},
    };
    for (auto &c : replies) {
        std::vector<uint8_t> m = c.msg;
        // The added zeros give each message 16 spare bytes, so a handler that reads a little past
        // the listed ones stays inside the vector.
        m.resize(m.size() + 16, 0);
        // With no matching entry in Paneltmb a reply has no request to belong to. It must end as
        // -1 and a log line, with nothing sent to the panel or to a client.
        EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, m.data()), -1) << c.line;
        EXPECT_TRUE(logged(c.line)) << c.line << "\n" << log();
    }
    EXPECT_TRUE(panel_stack::panel_frames().empty());
    for (int cid = 0; cid < 4; cid++)
        EXPECT_TRUE(panel_stack::lines(cid).empty()) << cid;
    EXPECT_TRUE(var_tmp().empty());
    EXPECT_TRUE(pending().empty());
    // The handlers as the File tree's test rows call them.
    EXPECT_EQ(pnl_process_fileupload_ready(0, 3), -1);
    // The data pointer is null here, so the call has to give up without reading the block.
    EXPECT_EQ(pnl_process_fileupload_block(1, 10, nullptr), -1);
}
