// Effects-processor status and maintenance requests: the self-diagnosis and
// Ethernet reads, operating hours, board configuration, the auto-load
// questions with their client sets (a client that goes leaves them), and
// the all-delete of the snapshot registers.
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/varnix/support/nb_kit.h"
#include "tests/varnix/support/vqe_kit.h"
#include "tests/varnix/support/codec_kit.h"
#include "varnix/core/recv.h"
#include "varnix/core/statusreport.h"
#include "varnix/core/sockset.h"
#include "varnix/menutree/initread_needs.h"
#include "varnix/menutree/codec_needs.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/vqe/vqe_maint.h"

namespace {

using Bytes = std::vector<unsigned char>;
using Msgs = std::vector<std::string>;
using nb_kit::hex;

// Fixture for these tests: the log fixture comes up first and the effects-processor operation
// opens on top of it, so TearDown closes the operation before the log fixture goes. No panel
// record is set here; a test that needs one calls panel_record itself.
class VqeMaint : public codec_kit::LogFixture {
protected:
    void SetUp() override
    {
        codec_kit::LogFixture::SetUp();
        vqe_kit::open_single_operation(false);
    }
    void TearDown() override
    {
        vqe_kit::close_operation();
        codec_kit::LogFixture::TearDown();
    }
    // The queued processor frames as hex texts.
    static Msgs frames()
    {
        // Taking the frames empties the queue, so a comparison sees just what was queued since the
        // previous call. A test that skips a call would find the older frames in its next check.
        Msgs out;
        for (const Bytes &f : codec_kit::take_proc_frames())
            out.push_back(hex(f.data(), f.size()));
        return out;
    }
    bool logged(const std::string &line)
    {
        // Searches the whole log file instead of the last line, for tests where one call writes
        // several lines that matter.
        std::ifstream f(path);
        std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        return all.find(line) != std::string::npos;
    }
};

// VQE1's function list with byte 16 (bit 1 dual processor, bit 2 3G).
void vqe1_functionlist(uint8_t b16)
{
    // The seven header bytes state a length of 0x24, 36: four bytes from 01 to 31 and 32 data
    // bytes. The further 16 zero bytes lie beyond that length. Data byte 16 therefore sits at
    // index 7 + 16 = 23.
    Bytes fl = nb_kit::bytes("03 08 24 01 70 00 31");
    fl.resize(7 + 32 + 16, 0);
    fl[7 + 16] = b16;
    // A fatal failure here returns from this helper alone; the calling test goes on.
    ASSERT_GE(vqe_bridgefunc_bufaccess(WR_DATA, fl.data()), 0);
}

// Builds the 13 frames of one full self-diagnosis read in the order they must be queued. The first
// two bytes count the rest of the frame: 7 for a plain read, 8 when one data byte follows. Only
// the host byte and the Ethernet line differ between processors.
Msgs diag_frames(const char *host, const char *line)
{
    std::string h = host;
    Msgs m{"00 07 " + h + " 08 04 01 70 00 14", "00 08 " + h + " 08 05 01 70 00 15 " + line};
    for (const char *s : {"00", "01", "02", "03", "04", "05"})
        m.push_back("00 08 " + h + " 08 05 01 70 00 16 " + s);
    for (const char *s : {"01", "02"})
        m.push_back("00 08 " + h + " 08 05 01 70 00 17 " + s);
    for (const char *s : {"01", "11"})
        m.push_back("00 08 " + h + " 08 05 01 70 00 18 " + s);
    m.push_back("00 07 " + h + " 08 04 01 70 00 37");
    return m;
}

// ---- self-diagnosis -----------------------------------------------------------------

TEST_F(VqeMaint, SelfDiagnosisReads)
{
    // The array gives the processor number held by slots 1 to 4, and a slot's host is the slot
    // plus 2. Here number and slot agree, so host 5 is processor 3.
    codec_kit::panel_record({1, 2, 3, 4}, 2, 0);
    EXPECT_EQ(vqe_read_self_diagnosis(3), 0);
    EXPECT_EQ(frames(), diag_frames("03", "01"));
    EXPECT_EQ(vqe_read_self_diagnosis(4), 0);
    EXPECT_EQ(frames(), diag_frames("04", "01"));
    // Processor 3 in slot 3 reads its second Ethernet line.
    EXPECT_EQ(vqe_read_self_diagnosis(5), 0);
    EXPECT_EQ(frames(), diag_frames("05", "02"));
    // Processors are named by number, not by slot.
    codec_kit::panel_record({4, 3, 2, 1}, 2, 0);
    EXPECT_EQ(vqe_read_self_diagnosis(3), 0);
    EXPECT_EQ(frames(), diag_frames("03", "02"));
    EXPECT_EQ(vqe_read_self_diagnosis(6), 0);
    EXPECT_EQ(frames(), diag_frames("06", "01"));
    // A processor that is not open gets nothing.
    procstatus_vqe[0] = 0;
    // The read still returns 0 for a closed processor, so a result of 0 does not show that
    // anything was queued.
    EXPECT_EQ(vqe_read_self_diagnosis(3), 0);
    EXPECT_TRUE(frames().empty());
    // Hosts other than the effects processors are refused.
    for (int host : {0, 2, 7, 129}) {
        // Both entry points check the host themselves. The Ethernet read comes second in the loop,
        // so the last log line after it belongs to that read with host 129.
        EXPECT_EQ(vqe_read_self_diagnosis(host), -1) << host;
        EXPECT_EQ(vqe_read_self_diag_ether(host), -1) << host;
    }
    EXPECT_TRUE(frames().empty());
    EXPECT_EQ(last(), "vqe_read_self_diag_ether: illegal host [129].");
}

// Without a panel record there is no way from host to processor number, so the reads fail before
// queuing anything, and looking up a host by number gives -1.
TEST_F(VqeMaint, NoConnectionRecord)
{
    int module = 0;
    EXPECT_EQ(vqe_read_self_diagnosis(3), -1);
    EXPECT_EQ(last(&module), "vqe_enc_autoload_start: sys_search_my_connection error.");
    EXPECT_EQ(module, LOGMOD_VQE_MAINT);
    // Both reads log the same text. Clearing in between makes sure the next check sees the line of
    // the second read and not the one left by the first.
    clear();
    EXPECT_EQ(vqe_read_self_diag_ether(4), -1);
    EXPECT_EQ(last(), "vqe_enc_autoload_start: sys_search_my_connection error.");
    EXPECT_TRUE(frames().empty());
    EXPECT_EQ(vqe_host_of_number(1), -1);
}

// The Ethernet read of a processor numbered 3 uses the second line, unless
// 3G single-processor mode is on.
TEST_F(VqeMaint, EthernetLineBySlotNumberAnd3G)
{
    codec_kit::panel_record({1, 2, 3, 4}, 2, 0);
    struct Row {
        int host;
        const char *frame;
    } rows[] = {
        {3, "00 08 03 08 05 01 70 00 15 01"},
        {4, "00 08 04 08 05 01 70 00 15 01"},
        {5, "00 08 05 08 05 01 70 00 15 02"},
        {6, "00 08 06 08 05 01 70 00 15 02"},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(vqe_read_self_diag_ether(r.host), 0);
        EXPECT_EQ(frames(), Msgs{r.frame}) << r.host;
    }
    // The panel in 3G single-processor mode.
    PnlBuf[24 + 3] = 4;
    EXPECT_EQ(vqe_read_self_diag_ether(5), 0);
    EXPECT_EQ(frames(), Msgs{"00 08 05 08 05 01 70 00 15 01"});
    // VQE1's own function list says 3G.
    PnlBuf[24 + 3] = 0;
    vqe1_functionlist(0x04);
    EXPECT_EQ(vqe_read_self_diag_ether(6), 0);
    EXPECT_EQ(frames(), Msgs{"00 08 06 08 05 01 70 00 15 01"});
    // A slot that holds number 3 in the first place still reads line 2.
    vqe1_functionlist(0x00);
    sysconf_clear();
    codec_kit::panel_record({3, 1, 0, 0}, 2, 0);
    EXPECT_EQ(vqe_read_self_diag_ether(3), 0);
    EXPECT_EQ(frames(), Msgs{"00 08 03 08 05 01 70 00 15 02"});
}

// ---- operating hours --------------------------------------------------------------------

ClientCmdData_t hours_record(const CmdString_t *row, int cmdid, uint16_t arg1, const char *value)
{
    // In these rows num_arg1 is the processor number plus 2, so 3 stands for VQE1 and 5 for VQE3.
    // It looks like a host but is not one: the slot that holds the number decides the host.
    ClientCmdData_t r = nb_kit::record(row, cmdid, value);
    r.num_arg1 = arg1;
    r.sendhostinfo = VQE_SHI_NOTARGET | VQE_SHI_CHOOSE;
    r.vqe_sendcm = VQE_SENDCM_EXPLICIT;
    return r;
}

TEST_F(VqeMaint, OperationHours)
{
    codec_kit::panel_record({2, 1, 0, 0}, 2, 0);
    CmdString_t psu = nb_kit::row(0x70, 0x17, vqe_selfdiag_enc_operation_hours);
    CmdString_t fan = nb_kit::row(0x70, 0x18, vqe_selfdiag_enc_operation_hours);
    // At level 0 the encoder's entry and value traces reach the log, where logged() looks for
    // them. The level is set to 3 once they have been checked.
    Log_SetLevel(0);
    // Row VQE1 (num_arg1 3) is processor 1, held by slot 2: host 4.
    ClientCmdData_t r = hours_record(&psu, CMDID_PUT, 3, "3, 1A2B");
    nb_kit::Encoded e = nb_kit::encode_with(vqe_selfdiag_enc_operation_hours, r);
    EXPECT_EQ(e.result, 0);
    // Length 0A is 10: four bytes 01 F0 00 17 and six of data. F0 is 0x70 with the write bit 0x80.
    // The first token becomes one byte, 03, followed by a 00, and the second becomes four bytes
    // with the high byte first, 00 00 1A 2B.
    EXPECT_EQ(e.messages, (Msgs{"04 08 0A 01 F0 00 17 03 00 00 00 1A 2B"}));
    EXPECT_TRUE(logged("vqe_selfdiag_enc_operation_hours: ENTER"));
    EXPECT_TRUE(logged("vqe_selfdiag_enc_operation_hours: value = [3, 1A2B]."));
    Log_SetLevel(3);
    // The largest values both tokens can hold, FF in one byte and FFFFFFFF in four, with 0x
    // prefixes and no space after the comma. The argument 4 is processor 2, held by slot 1, hence
    // host 3.
    ClientCmdData_t f = hours_record(&fan, CMDID_SET, 4, "0xff,0xFFFFFFFF");
    e = nb_kit::encode_with(vqe_selfdiag_enc_operation_hours, f);
    EXPECT_EQ(e.result, 0);
    EXPECT_EQ(e.messages, (Msgs{"03 08 0A 01 F0 00 18 FF 00 FF FF FF FF"}));
    // Only put and set.
    for (int verb : {CMDID_GET, CMDID_READ, CMDID_ADD, CMDID_ASSIGN, CMDID_DEFAULT, CMDID_RAW}) {
        ClientCmdData_t v = hours_record(&psu, verb, 3, "3, 1A2B");
        EXPECT_EQ(nb_kit::encode_with(vqe_selfdiag_enc_operation_hours, v).result, -1) << verb;
    }
    // Processor 3 is in no slot of this panel.
    ClientCmdData_t none = hours_record(&psu, CMDID_PUT, 5, "3, 1A2B");
    EXPECT_EQ(nb_kit::encode_with(vqe_selfdiag_enc_operation_hours, none).result, -1);
    EXPECT_EQ(last(), "vqe_selfdiag_enc_operation_hours: target VQE3 is not available.");
    // Values that are not two hexadecimal tokens.
    for (const char *bad : {"", "3", "3,", "3, ", "x, 1", "100, 1", "3, 123456789", "3; 1", "3, 1 ", "3 ,1",
                            "3, 1, 2", "-3, 1", "3, 0x"}) {
        // The refused values mark the limits of the syntax: 100 does not fit one byte, nine digits
        // do not fit four, a 0x needs digits after it, and a space may follow the comma but may
        // not precede it or end the value. A third token or a sign is refused too.
        ClientCmdData_t b = hours_record(&psu, CMDID_PUT, 3, bad);
        EXPECT_EQ(nb_kit::encode_with(vqe_selfdiag_enc_operation_hours, b).result, -1) << bad;
        EXPECT_EQ(last(), std::string("vqe_selfdiag_enc_operation_hours: illegal value [") + bad + "], refused.");
    }
}

// ---- board configuration ---------------------------------------------------------------------

TEST_F(VqeMaint, BoardConfigEncoder)
{
    codec_kit::panel_record({1, 2, 3, 4}, 2, 0);
    CmdString_t row = nb_kit::row(0x70, 0x36, vqe_enc_info_board_config, vqe_dec_info_board_config);
    // All five verbs, remove included, encode to the same plain read, without the write bit. Here
    // num_arg1 is the processor number itself, unlike the operating-hours rows: 2 is in slot 2,
    // host 4.
    for (int verb : {CMDID_ADD, CMDID_REMOVE, CMDID_GET, CMDID_READ, CMDID_INITREAD}) {
        ClientCmdData_t r = nb_kit::record(&row, verb);
        r.num_arg1 = 2;
        r.sendhostinfo = VQE_SHI_NOTARGET;
        nb_kit::Encoded e = nb_kit::encode_with(vqe_enc_info_board_config, r);
        EXPECT_EQ(e.result, 0) << verb;
        EXPECT_EQ(e.messages, Msgs{"04 08 04 01 70 00 36"}) << verb;
    }
    // The item can only be read, so verbs that carry a value are refused, and so is the internal
    // FIRSTREF.
    for (int verb : {CMDID_PUT, CMDID_SET, CMDID_ASSIGN, CMDID_DEFAULT, CMDID_FIRSTREF}) {
        ClientCmdData_t r = nb_kit::record(&row, verb, "1");
        r.num_arg1 = 2;
        EXPECT_EQ(nb_kit::encode_with(vqe_enc_info_board_config, r).result, -1) << verb;
    }
    // A processor this panel does not hold.
    sysconf_clear();
    // Slots 3 and 4 are empty (0), so processor 3 has no host and the get fails instead of going
    // to a default one.
    codec_kit::panel_record({1, 2, 0, 0}, 2, 0);
    ClientCmdData_t r = nb_kit::record(&row, CMDID_GET);
    r.num_arg1 = 3;
    EXPECT_EQ(nb_kit::encode_with(vqe_enc_info_board_config, r).result, -1);
    EXPECT_EQ(last(), "vqe_enc_info_board_config: target VQE3 is not available.");
}

TEST_F(VqeMaint, BoardConfigDecoder)
{
    codec_kit::panel_record({2, 1, 0, 0}, 2, 0);
    CmdString_t row = nb_kit::row(0x70, 0x36, vqe_enc_info_board_config, vqe_dec_info_board_config);
    ClientCmdData_t r = nb_kit::record(&row, CMDID_ADD);
    r.num_arg1 = 1; // processor 1: slot 2, host 4
    nb_kit::Subscription s;
    // The stored read names host 3 (built before the slots changed): the
    // subscriber's processor decides.
    nb_kit::subscribe(s, {nb_kit::bytes("03 08 04 01 70 00 36")}, r);
    // Hosts 4 and 3 get different values, so the decoded text tells which one was used: 12AB comes
    // from host 4, while following the host in the stored message would give 0001.
    ASSERT_GE(vqe_bridgefunc_bufaccess(WR_DATA, codec_kit::vqe(4, 1, {0x70, 0x00, 0x36, 0x12, 0xAB}, 8).data()), 0);
    ASSERT_GE(vqe_bridgefunc_bufaccess(WR_DATA, codec_kit::vqe(3, 1, {0x70, 0x00, 0x36, 0x00, 0x01}, 8).data()), 0);
    // A start value that is neither 0 nor -1, so the check below shows that the decoder's result
    // was really delivered.
    int result = -9;
    EXPECT_EQ(nb_kit::decode_with(vqe_dec_info_board_config, s, &result), "12AB");
    EXPECT_EQ(result, 0);
    // Unchanged: empty, unless TallyMode.
    Bytes q = codec_kit::vqe(4, 0xFF, {0x70, 0x00, 0x36}, 8);
    // After this call the stored value no longer counts as new, and the decoder gives an empty
    // text. The result stays 0, which tells "nothing to send" from an error with -1.
    vqe_bridgefunc_bufaccess(SUB_SENDCOUNT, q.data());
    EXPECT_EQ(nb_kit::decode_with(vqe_dec_info_board_config, s, &result), "");
    EXPECT_EQ(result, 0);
    // TallyMode stays on for the rest of the test, so an empty text further down cannot come from
    // an unchanged value; it has to be the error under test.
    TallyMode = 1;
    EXPECT_EQ(nb_kit::decode_with(vqe_dec_info_board_config, s, &result), "12AB");
    // A processor this panel does not hold.
    s.entry.num_arg1 = 4;
    // The decoder takes the processor from the subscription's entry each time it runs, so changing
    // the entry is enough; the stored message stays as it was.
    EXPECT_EQ(nb_kit::decode_with(vqe_dec_info_board_config, s, &result), "");
    EXPECT_EQ(result, -1);
    EXPECT_EQ(last(), "vqe_dec_info_board_config: target VQE4 is not available.");
    // Stored messages without a target, or broken.
    s.entry.num_arg1 = 1;
    // Host 0 and channel 0 name no target, so skipping such commands leaves nothing to decode.
    nb_kit::subscribe(s, {nb_kit::bytes("00 08 04 00 70 00 36")}, r);
    EXPECT_EQ(nb_kit::decode_with(vqe_dec_info_board_config, s, &result), "");
    EXPECT_EQ(result, -1);
    EXPECT_EQ(last(), "vqe_dec_info_board_config: vqe_skip_command_nohostcm returns -1, EXIT");
    // The length byte 0B claims 11 bytes, but only four follow it, so unpacking the command fails.
    nb_kit::subscribe(s, {nb_kit::bytes("03 08 0B 01 70 00 36")}, r);
    EXPECT_EQ(nb_kit::decode_with(vqe_dec_info_board_config, s, &result), "");
    EXPECT_EQ(result, -1);
    EXPECT_EQ(last(), "vqe_dec_info_board_config: vqe_dec_pack_vqecommand returns -1, EXIT");
    // No connection record.
    sysconf_clear();
    // The stored message is well formed again, so decoding gets past both message checks and fails
    // at the connection lookup.
    nb_kit::subscribe(s, {nb_kit::bytes("03 08 04 01 70 00 36")}, r);
    EXPECT_EQ(nb_kit::decode_with(vqe_dec_info_board_config, s, &result), "");
    EXPECT_EQ(result, -1);
    EXPECT_EQ(last(), "vqe_dec_info_board_config: sys_search_my_connection error.");
}

// ---- auto load --------------------------------------------------------------------------------

CmdString_t exist_row() { return nb_kit::row(0x70, 0x0111, vqe_enc_autoload_exist); }
// The item number takes two bytes in a frame: 0x0112 appears as 01 12, and the existence row's
// 0x0111 as 01 11.
CmdString_t start_row() { return nb_kit::row(0x70, 0x0112, vqe_enc_autoload_start); }

// The auto-load rows carry 0x80 plus the processor number in num_arg1, so 0x82 is VQE2. The cid is
// the client's number and picks its bit in the client sets; the put and set cases leave it at 0.
ClientCmdData_t al_record(const CmdString_t *row, int cmdid, uint16_t arg1, int cid = 0, const char *value = "")
{
    ClientCmdData_t r = nb_kit::record(row, cmdid, value);
    r.num_arg1 = arg1;
    r.cid = cid;
    r.sendhostinfo = VQE_SHI_NOTARGET | VQE_SHI_CHOOSE;
    r.vqe_sendcm = VQE_SENDCM_EXPLICIT;
    return r;
}

// Slots holding processors 2 and 1: the row VQE1 goes to host 4.
TEST_F(VqeMaint, AutoLoadGoesToTheSlotOfTheNumber)
{
    codec_kit::panel_record({2, 1, 0, 0}, 2, 0);
    CmdString_t exist = exist_row(), start = start_row();
    ClientCmdData_t p = al_record(&exist, CMDID_PUT, 0x81, 0, "true");
    nb_kit::Encoded e = nb_kit::encode_with(vqe_enc_autoload_exist, p);
    EXPECT_EQ(e.result, 0);
    // Argument 0x81 is processor 1, held by slot 2, so the host is 4. F0 is 0x70 with the write
    // bit, 01 11 the item, and "true" becomes data 01.
    EXPECT_EQ(e.messages, Msgs{"04 08 05 01 F0 01 11 01"});
    ClientCmdData_t q = al_record(&start, CMDID_SET, 0x82, 0, "none");
    e = nb_kit::encode_with(vqe_enc_autoload_start, q);
    EXPECT_EQ(e.result, 0);
    // Start knows three answers: "none" is 00, "false" is 02, and 01 is "true". Existence has no
    // "none", so the same word is refused there.
    EXPECT_EQ(e.messages, Msgs{"03 08 05 01 F0 01 12 00"});
    ClientCmdData_t f = al_record(&start, CMDID_PUT, 0x81, 0, "false");
    EXPECT_EQ(nb_kit::encode_with(vqe_enc_autoload_start, f).messages, Msgs{"04 08 05 01 F0 01 12 02"});
    // Values the tables do not hold.
    ClientCmdData_t bad = al_record(&exist, CMDID_PUT, 0x81, 0, "none");
    EXPECT_EQ(nb_kit::encode_with(vqe_enc_autoload_exist, bad).result, -1);
    // The other reads answer with one empty message; internal verbs are refused.
    for (int verb : {CMDID_GET, CMDID_READ, CMDID_INITREAD, CMDID_ASSIGN, CMDID_DEFAULT}) {
        // One node without a message is a success with nothing to send; callers must not take the
        // missing message for a refusal, which returns -1.
        ClientCmdData_t v = al_record(&exist, verb, 0x81);
        e = nb_kit::encode_with(vqe_enc_autoload_exist, v);
        EXPECT_EQ(e.result, 0) << verb;
        EXPECT_EQ(e.nodes, 1) << verb;
        EXPECT_TRUE(e.messages.empty()) << verb;
    }
    for (int verb : {CMDID_UNKNOWN, CMDID_FIRSTREF, CMDID_LASTREF, CMDID_RAW}) {
        ClientCmdData_t v = al_record(&start, verb, 0x81);
        EXPECT_EQ(nb_kit::encode_with(vqe_enc_autoload_start, v).result, -1) << verb;
    }
    // Processor 3 is not on this panel.
    ClientCmdData_t none = al_record(&exist, CMDID_PUT, 0x83, 0, "true");
    EXPECT_EQ(nb_kit::encode_with(vqe_enc_autoload_exist, none).result, -1);
    EXPECT_EQ(last(), "vqe_enc_autoload_exist: target VQE3 is not available.");
    // The target is looked up before the client is entered: VQE4 is not on this panel, so client 2
    // must not get a bit in VQE4's set.
    ClientCmdData_t nstart = al_record(&start, CMDID_ADD, 0x84, 2);
    EXPECT_EQ(nb_kit::encode_with(vqe_enc_autoload_start, nstart).result, -1);
    EXPECT_EQ(last(), "vqe_enc_autoload_start: target VQE4 is not available.");
    EXPECT_EQ(AutoLoadStart_VQE4_cid, 0u);
    sysconf_clear();
    EXPECT_EQ(nb_kit::encode_with(vqe_enc_autoload_exist, p).result, -1);
    EXPECT_EQ(last(), "vqe_enc_autoload_exist: sys_search_my_connection error.");
}

// Two clients add to VQE2's auto-load existence; when one removes, only its
// bit leaves VQE2's client set. add and remove send nothing.
TEST_F(VqeMaint, AutoLoadClientSets)
{
    codec_kit::panel_record({1, 2, 3, 4}, 2, 0);
    CmdString_t exist = exist_row(), start = start_row();
    for (int cid : {1, 5}) {
        // An add returns -1 even though it worked: the client's bit is set, and the result just
        // keeps a message or subscription from being made. Judge success by the set, not by the
        // result.
        ClientCmdData_t a = al_record(&exist, CMDID_ADD, 0x82, cid);
        nb_kit::Encoded e = nb_kit::encode_with(vqe_enc_autoload_exist, a);
        EXPECT_EQ(e.result, -1);
        EXPECT_TRUE(e.messages.empty());
    }
    // A client is bit 1 << cid: clients 1 and 5 give 0x02 | 0x20 = 0x22, and removing client 1
    // leaves 0x20.
    EXPECT_EQ(AutoLoadExist_VQE2_cid, (1u << 1) | (1u << 5));
    ClientCmdData_t rm = al_record(&exist, CMDID_REMOVE, 0x82, 1);
    EXPECT_EQ(nb_kit::encode_with(vqe_enc_autoload_exist, rm).result, -1);
    EXPECT_EQ(AutoLoadExist_VQE2_cid, 1u << 5);
    EXPECT_EQ(AutoLoadStart_VQE2_cid, 0u);
    for (uint32_t *m : {&AutoLoadExist_VQE1_cid, &AutoLoadExist_VQE3_cid, &AutoLoadExist_VQE4_cid})
        EXPECT_EQ(*m, 0u);
    // Through the daemon: no subscription is made, nothing is queued.
    ClientCmdData_t a = al_record(&start, CMDID_ADD, 0x83, 7);
    // The same add through encode_command, which must pass the -1 on without linking an entry into
    // the subscription list at Clientdmb_top.
    EXPECT_EQ(encode_command(&a), -1);
    EXPECT_EQ(AutoLoadStart_VQE3_cid, 1u << 7);
    EXPECT_EQ(Clientdmb_top, nullptr);
    EXPECT_TRUE(frames().empty());
    // A client number beyond the sets.
    ClientCmdData_t far = al_record(&start, CMDID_ADD, 0x83, 40);
    // The sets are 32 bits wide, so client 40 has no bit. The add must leave the set alone and not
    // fold the number onto another client's bit.
    EXPECT_EQ(nb_kit::encode_with(vqe_enc_autoload_start, far).result, -1);
    EXPECT_EQ(AutoLoadStart_VQE3_cid, 1u << 7);
}

// A client that goes leaves every auto-load client set; the answers no
// longer reach it.
TEST_F(VqeMaint, ClosedClientLeavesTheAutoLoadSets)
{
    codec_kit::panel_record({1, 2, 3, 4}, 2, 0);
    uint32_t *sets[] = {&AutoLoadExist_VQE1_cid, &AutoLoadExist_VQE2_cid, &AutoLoadExist_VQE3_cid,
                        &AutoLoadExist_VQE4_cid, &AutoLoadStart_VQE1_cid, &AutoLoadStart_VQE2_cid,
                        &AutoLoadStart_VQE3_cid, &AutoLoadStart_VQE4_cid};
    for (uint32_t *m : sets)
        *m = (1u << 3) | (1u << 9) | (1u << 31);
    // Takes one client's bit out of all eight sets and leaves the other bits standing.
    vqe_autoload_clear_client(9);
    for (uint32_t *m : sets)
        EXPECT_EQ(*m, (1u << 3) | (1u << 31));
    // Client 31 is the highest bit of a set and is cleared like the others; -1 and 32 lie just
    // outside the range and change nothing.
    vqe_autoload_clear_client(31);
    vqe_autoload_clear_client(-1);
    vqe_autoload_clear_client(32);
    for (uint32_t *m : sets)
        EXPECT_EQ(*m, 1u << 3);

    // The daemon's close of a text client clears them.
    CmdString_t start = start_row();
    // Client 4 joins client 3, whose bit is left from above, in VQE2's start set, so the answer
    // below has two receivers.
    ClientCmdData_t a = al_record(&start, CMDID_ADD, 0x82, 4);
    EXPECT_EQ(nb_kit::encode_with(vqe_enc_autoload_start, a).result, -1);
    // Host 4 is slot 2 with processor 2. The bytes 112, 1, 18 are 0x70 and item 0x0112, and the
    // data byte 1 reads as "true".
    Bytes answer = codec_kit::vqe(4, 1, {112, 1, 18, 1});
    vqe_bridgefunc_bufaccess(WR_DATA, answer.data());
    EXPECT_EQ(codec_kit::take_lines(4), std::vector<std::string>{"Info@Auto Load@Start@VQE2#true\r\n"});
    EXPECT_EQ(codec_kit::take_lines(3), std::vector<std::string>{"Info@Auto Load@Start@VQE2#true\r\n"});
    // A socket pair gives recv_close_client a real descriptor to work on. The test hands over
    // sv[0] and closes just its own end, sv[1].
    int sv[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
    auto s = std::make_unique<SOCK_SET>();
    s->client_fd[4] = sv[0];
    recv_close_client(s.get(), 4);
    close(sv[1]);
    EXPECT_EQ(s->client_fd[4], 0);
    for (uint32_t *m : sets)
        EXPECT_EQ(*m, 1u << 3);
    // The same answer once more: client 3 still receives it, which shows that it was sent, so the
    // empty result for client 4 comes from its missing bit.
    vqe_bridgefunc_bufaccess(WR_DATA, answer.data());
    EXPECT_TRUE(codec_kit::take_lines(4).empty());
    EXPECT_EQ(codec_kit::take_lines(3), std::vector<std::string>{"Info@Auto Load@Start@VQE2#true\r\n"});
}

// ---- all-delete of the snapshot registers --------------------------------------------------

Msgs alldelete_frames(std::initializer_list<const char *> hosts)
{
    // Four messages per host, all for one host before the next. The masks 11, 22, 44 and 88 do not
    // overlap and together cover all eight bits. E8 is 0x68 with the write bit.
    Msgs m;
    for (const char *h : hosts)
        for (const char *mask : {"11", "22", "44", "88"})
            m.push_back(std::string("00 09 ") + h + " 08 06 " + mask + " E8 00 1A 01 63");
    return m;
}

TEST_F(VqeMaint, AllDeleteBySystemMode)
{
    // A single panel without dual modes: eight messages, hosts 3 and 4.
    EXPECT_EQ(alldelete_enc_snapshot_vqe(nullptr), 0);
    // Two hosts with four masks each make eight frames. No panel record is set in this test, so
    // the hosts come from the operating mode and not from the slots.
    EXPECT_EQ(frames(), alldelete_frames({"03", "04"}));
    // Dual simultaneous: the pair ids.
    PnlBuf[24 + 3] = 2;
    // Makes sure that the mode byte has taken effect, since the frames below depend on it. The
    // pair ids 0x81 and 0x82 are hosts 129 and 130, so the count stays at eight frames.
    ASSERT_TRUE(is_pnl_dualsimulmode());
    EXPECT_EQ(alldelete_enc_snapshot_vqe(nullptr), 0);
    EXPECT_EQ(frames(), alldelete_frames({"81", "82"}));
    // Dual processor: every processor.
    PnlBuf[24 + 3] = 0;
    // 0x02 sets bit 1, dual processor, with the panel's mode byte back at 0. The four hosts are
    // now addressed singly, which makes 16 frames.
    vqe1_functionlist(0x02);
    EXPECT_EQ(alldelete_enc_snapshot_vqe(nullptr), 0);
    EXPECT_EQ(frames(), alldelete_frames({"03", "04", "05", "06"}));
    // Closed processors get nothing.
    vqe1_functionlist(0x00);
    // Index 1 is host 4, as index 0 is host 3. With the dual bit cleared first, host 3 is the one
    // left.
    procstatus_vqe[1] = 0;
    EXPECT_EQ(alldelete_enc_snapshot_vqe(nullptr), 0);
    EXPECT_EQ(frames(), alldelete_frames({"03"}));
}

// The register all-delete row reaches it with put "true" only.
TEST_F(VqeMaint, AllDeleteThroughTheRegisterRow)
{
    ClientCmdData_t r{};
    r.cmdid = CMDID_PUT;
    snprintf(r.value, sizeof r.value, "true");
    EXPECT_EQ(alldelete_enc_snapshot(&r, nullptr), 0);
    Msgs f = frames();
    Msgs vqe;
    // The row may queue frames for other receivers too, so only those with 08 as the second byte
    // after the length are compared. In the hex text that byte starts at position 9, as in "00 09
    // 03 08".
    for (const std::string &m : f)
        if (m.size() > 6 && m.compare(9, 2, "08") == 0)
            vqe.push_back(m);
    EXPECT_EQ(vqe, alldelete_frames({"03", "04"}));
    snprintf(r.value, sizeof r.value, "false");
    // The refusal must come before anything is queued: the frames of the first call have been
    // taken, so any frame found now would be from this one.
    EXPECT_EQ(alldelete_enc_snapshot(&r, nullptr), -1);
    EXPECT_TRUE(frames().empty());
}

} // namespace
