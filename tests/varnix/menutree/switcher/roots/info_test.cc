// The Info rows that talk to one switcher: auto load (subscriber masks and
// answers), board configuration, self-diagnosis operation hours; the
// switchers' self-diagnosis reads; and a leaving client's auto-load bits.
#include "tests/varnix/support/switcher_kit.h"
#include "tests/varnix/support/setup_kit.h"
#include "varnix/codecs/swr_feat.h"
#include "varnix/menutree/switcher/roots/info.h"

namespace {

using setup_kit::Bytes;
using setup_kit::Msgs;
using setup_kit::walk;

class Info : public setup_kit::Fixture {};

TEST_F(Info, AutoLoadSubscriptionLivesInTheMask)
{
    setup_kit::Walked w = walk(CMDID_ADD, "Info@Auto Load@Data Exist@SWR2", 5);
    EXPECT_EQ(w.result, -1);
    EXPECT_TRUE(w.messages.empty());
    EXPECT_EQ(AutoLoadExist_SWR2_cid, 1u << 5);
    EXPECT_EQ(AutoLoadExist_SWR1_cid | AutoLoadStart_SWR1_cid | AutoLoadStart_SWR2_cid, 0u);
    walk(CMDID_ADD, "Info@Auto Load@Start@SWR1", 3);
    walk(CMDID_ADD, "Info@Auto Load@Start@SWR1", 31);
    EXPECT_EQ(AutoLoadStart_SWR1_cid, (1u << 3) | (1u << 31));
    w = walk(CMDID_REMOVE, "Info@Auto Load@Data Exist@SWR2", 5);
    EXPECT_EQ(w.result, -1);
    EXPECT_EQ(AutoLoadExist_SWR2_cid, 0u);
    EXPECT_TRUE(setup_kit::proc_frames().empty());
    // The switcher's question then goes to the clients of its mask only.
    codec_kit::reset();
    procstatus_pnl = 129;
    codec_kit::panel_record({0, 0, 0, 0}, 2, 0);
    walk(CMDID_ADD, "Info@Auto Load@Start@SWR1", 4);
    Bytes note = codec_kit::swr(1, {0x20, 0x10, 0x0C, 0x02});
    ktr_bridgefunc_bufaccess(WR_DATA, note.data());
    EXPECT_EQ(setup_kit::lines(4), std::vector<std::string>{"Info@Auto Load@Start@SWR1#false"});
}

TEST_F(Info, AutoLoadAnswersGoToTheRowsSwitcherWithoutFanOut)
{
    struct Row {
        const char *path;
        const char *hex;
    } rows[] = {
        {"Info@Auto Load@Start@SWR1#false", "01 03 04 20 90 0C 02"},
        {"Info@Auto Load@Start@SWR2#none", "02 03 04 20 90 0C 00"},
        {"Info@Auto Load@Start@SWR1#true", "01 03 04 20 90 0C 01"},
        {"Info@Auto Load@Data Exist@SWR2#On", "02 03 04 20 90 0B 01"},
        {"Info@Auto Load@Data Exist@SWR1#false", "01 03 04 20 90 0B 00"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(walk(CMDID_PUT, r.path).messages, Msgs{r.hex}) << r.path;
    // Dual simultaneous operation and a both-switcher setup target change nothing.
    swr_kit::set_panel_mode(2);
    sys_set_setuptarget(3);
    EXPECT_EQ(walk(CMDID_SET, "Info@Auto Load@Start@SWR1#false").messages, Msgs{"01 03 04 20 90 0C 02"});
    // A value outside the table, and the verbs that are refused.
    EXPECT_EQ(walk(CMDID_PUT, "Info@Auto Load@Start@SWR1#maybe").result, -1);
    EXPECT_EQ(walk(CMDID_RAW, "Info@Auto Load@Start@SWR1").result, -1);
    // A read builds an empty message: nothing goes out.
    setup_kit::Walked g = walk(CMDID_GET, "Info@Auto Load@Start@SWR1");
    EXPECT_EQ(g.result, 0);
    EXPECT_TRUE(g.messages.empty());
}

TEST_F(Info, AutoLoadNeedsTheSwitcherInThisPanelsRecord)
{
    // Switcher 2 is not this panel's.
    sysconf_clear();
    codec_kit::panel_record({0, 0, 0, 0}, 0, 0);
    EXPECT_EQ(walk(CMDID_PUT, "Info@Auto Load@Start@SWR2#true").result, -1);
    EXPECT_TRUE(logged("ktr_enc_autoload_start: target SWR2 is not available."));
    EXPECT_EQ(walk(CMDID_ADD, "Info@Auto Load@Data Exist@SWR2", 2).result, -1);
    EXPECT_TRUE(logged("ktr_enc_autoload_exist: target SWR2 is not available."));
    EXPECT_EQ(AutoLoadExist_SWR2_cid, 0u);
    // No record at all.
    sysconf_clear();
    EXPECT_EQ(walk(CMDID_PUT, "Info@Auto Load@Data Exist@SWR1#true").result, -1);
    EXPECT_TRUE(logged("ktr_enc_autoload_exist: sys_search_my_connection error."));
    EXPECT_EQ(walk(CMDID_PUT, "Info@Board Config@Board Exist Set@SWR1@EEPROM#1").result, -1);
    EXPECT_TRUE(logged("ktr_enc_info_board_config: sys_search_my_connection error."));
}

TEST_F(Info, ClearingAClientForgetsItsAutoLoadBits)
{
    AutoLoadExist_SWR1_cid = AutoLoadExist_SWR2_cid = AutoLoadStart_SWR1_cid = AutoLoadStart_SWR2_cid = 0xFFFFFFFFu;
    swr_autoload_clear_client(7);
    for (uint32_t m : {AutoLoadExist_SWR1_cid, AutoLoadExist_SWR2_cid, AutoLoadStart_SWR1_cid, AutoLoadStart_SWR2_cid})
        EXPECT_EQ(m, ~(1u << 7));
    swr_autoload_clear_client(0);
    swr_autoload_clear_client(31);
    EXPECT_EQ(AutoLoadStart_SWR2_cid, ~((1u << 7) | 1u | (1u << 31)));
    // Indexes that name no client change nothing.
    swr_autoload_clear_client(-1);
    swr_autoload_clear_client(32);
    EXPECT_EQ(AutoLoadExist_SWR1_cid, ~((1u << 7) | 1u | (1u << 31)));
}

TEST_F(Info, BoardConfig)
{
    EXPECT_EQ(walk(CMDID_PUT, "Info@Board Config@Board Exist Set@SWR1@Auto Scan#0000FFFF").messages,
              Msgs{"01 03 08 20 9B 0A 01 00 00 FF FF"});
    EXPECT_EQ(walk(CMDID_PUT, "Info@Board Config@Board Exist Set@SWR2@EEPROM#12abCDef").messages,
              Msgs{"02 03 08 20 9B 0A 00 12 AB CD EF"});
    EXPECT_EQ(walk(CMDID_PUT, "Info@Board Config@Board Exist Set@SWR2@EEPROM#1").messages,
              Msgs{"02 03 08 20 9B 0A 00 00 00 00 01"});
    EXPECT_EQ(walk(CMDID_GET, "Info@Board Config@Board Exist Set@SWR1@EEPROM").messages,
              Msgs{"01 03 04 20 1B 0A 00"});
    // Not a hexadecimal number of 1-8 digits: refused.
    for (const char *bad : {"", "GHIJ", "123456789", "12 34", "0x12", "-1"}) {
        setup_kit::Walked w = walk(CMDID_PUT, std::string("Info@Board Config@Board Exist Set@SWR1@Auto Scan#") + bad);
        EXPECT_EQ(w.result, -1) << bad;
        EXPECT_TRUE(w.messages.empty()) << bad;
    }
    EXPECT_TRUE(logged("ktr_enc_info_board_config: illegal value [GHIJ], 1-8 hexadecimal digits only."));
    EXPECT_EQ(walk(CMDID_ASSIGN, "Knob1#Info@Board Config@Board Exist Set@SWR1@Auto Scan").result, -1);
    EXPECT_EQ(walk(CMDID_DEFAULT, "Info@Board Config@Board Exist Set@SWR1@Auto Scan").result, -1);
}

TEST_F(Info, BoardConfigDecoder)
{
    swr_kit::Walked w = swr_kit::walk(CMDID_ADD, "Info@Board Config@Board Exist Set@SWR2@Auto Scan");
    ASSERT_EQ(w.messages, Msgs{"02 03 04 20 1B 0A 01"});
    swr_kit::Subscription s;
    swr_kit::subscribe(s, w);
    EXPECT_EQ(swr_kit::decode_with(ktr_dec_info_board_config, s), "");
    swr_kit::mirror_write({2, 3, 8, 0x20, 0x1B, 0x0A, 0x01, 0x12, 0x34, 0xAB, 0x0F});
    EXPECT_EQ(swr_kit::decode_with(ktr_dec_info_board_config, s), "1234AB0F");
    // Switcher 1's item is another.
    swr_kit::mirror_write({1, 3, 8, 0x20, 0x1B, 0x0A, 0x01, 0, 0, 0, 1});
    EXPECT_EQ(swr_kit::decode_with(ktr_dec_info_board_config, s), "1234AB0F");
    // Without this panel's record the decoder names itself and reports nothing.
    sysconf_clear();
    int result = 0;
    EXPECT_EQ(swr_kit::decode_with(ktr_dec_info_board_config, s, &result), "");
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(logged("ktr_dec_info_board_config: sys_search_my_connection error."));
}

TEST_F(Info, OperationHours)
{
    struct Row {
        const char *path;
        const char *hex;
    } rows[] = {
        {"Info@Self Diagnosis Notice@SWR1@Set@Fan Operation Hours#2, 1F40", "01 03 09 20 9B 04 02 00 00 00 1F 40"},
        {"Info@Self Diagnosis Notice@SWR1@Set@PSU Operation Hours#4 FFFFFFFF", "01 03 09 20 9B 03 04 00 FF FF FF FF"},
        {"Info@Self Diagnosis Notice@SWR2@Set@PSU Operation Hours#1,,a", "02 03 09 20 9B 03 01 00 00 00 00 0A"},
        // An empty value sends item 0 and 0 hours.
        {"Info@Self Diagnosis Notice@SWR1@Set@Fan Operation Hours#", "01 03 09 20 9B 04 00 00 00 00 00 00"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(walk(CMDID_PUT, r.path).messages, Msgs{r.hex}) << r.path;
    EXPECT_EQ(walk(CMDID_GET, "Info@Self Diagnosis Notice@SWR2@Set@Fan Operation Hours").messages,
              Msgs{"02 03 03 20 1B 04"});
    // Anything but two hexadecimal numbers is refused.
    for (const char *bad : {"2", "2,1F40,3", "XYZ,1", "100,1", "2,123456789", "2;1F40"}) {
        setup_kit::Walked w =
            walk(CMDID_PUT, std::string("Info@Self Diagnosis Notice@SWR1@Set@Fan Operation Hours#") + bad);
        EXPECT_EQ(w.result, -1) << bad;
        EXPECT_TRUE(w.messages.empty()) << bad;
    }
    EXPECT_TRUE(logged("selfdiag_enc_operation_hours: illegal value [XYZ,1], an item and hours in hexadecimal only."));
    EXPECT_EQ(walk(CMDID_ASSIGN, "Knob1#Info@Self Diagnosis Notice@SWR1@Set@Fan Operation Hours").result, -1);
    // The same rows under the panel and the effects processors are not the switchers'.
    EXPECT_EQ(walk(CMDID_PUT, "Info@Self Diagnosis Notice@PNL@Set@Fan Operation Hours#1,1").result, -1);
    EXPECT_EQ(walk(CMDID_PUT, "Info@Self Diagnosis Notice@VQE2@Set@PSU Operation Hours#1,1").result, -1);
}

// The message still goes through the fan-out, but the Self Diagnosis Notice
// rows ask it to keep the host the connection record gave, so dual operation
// does not turn it into a message for both switchers.
TEST_F(Info, OperationHoursPassTheFanOut)
{
    swr_kit::set_panel_mode(2);
    EXPECT_EQ(walk(CMDID_PUT, "Info@Self Diagnosis Notice@SWR2@Set@Fan Operation Hours#1,2").messages,
              Msgs{"02 03 09 20 9B 04 01 00 00 00 00 02"});
    EXPECT_EQ(walk(CMDID_PUT, "Info@Self Diagnosis Notice@SWR1@Set@Fan Operation Hours#1,2").messages,
              Msgs{"01 03 09 20 9B 04 01 00 00 00 00 02"});
    EXPECT_EQ(walk(CMDID_PUT, "32@Info@Self Diagnosis Notice@SWR2@Set@Fan Operation Hours#1,2").messages,
              Msgs{"02 03 09 20 9B 04 01 00 00 00 00 02"});
}

TEST_F(Info, SelfDiagnosisReadsOfAV600Switcher)
{
    Msgs want = switcher_kit::selfdiag_reads("01");
    ASSERT_EQ(want.size(), 161u);
    setup_kit::functionlist(1, true);
    EXPECT_EQ(swr_read_self_diagnosis(1), 0);
    EXPECT_EQ(setup_kit::proc_frames(), want);
    setup_kit::functionlist(2, true);
    EXPECT_EQ(swr_read_self_diagnosis(2), 0);
    EXPECT_EQ(setup_kit::proc_frames(), switcher_kit::selfdiag_reads("02"));
    // Without the V6.00 command set nothing is read, and the request still returns 0.
    setup_kit::functionlist(1, false);
    EXPECT_EQ(swr_read_self_diagnosis(1), 0);
    EXPECT_TRUE(setup_kit::proc_frames().empty());
    EXPECT_EQ(swr_read_self_diagnosis(0), 0);
    EXPECT_EQ(swr_read_self_diagnosis(128), 0);
    EXPECT_TRUE(setup_kit::proc_frames().empty());
}

TEST_F(Info, EthernetReads)
{
    setup_kit::functionlist(2, true);
    EXPECT_EQ(swr_read_self_diag_ether(2), 0);
    EXPECT_EQ(setup_kit::proc_frames(), (Msgs{"02 03 04 20 1B 0B 01", "02 03 04 20 1B 0B 02", "02 03 04 20 1B 0B 03",
                                            "02 03 04 20 1B 0B 04"}));
    setup_kit::functionlist(2, false);
    EXPECT_EQ(swr_read_self_diag_ether(2), 0);
    EXPECT_TRUE(setup_kit::proc_frames().empty());
}

// The notice rows ask for the reads of the switcher their slot names.
TEST_F(Info, NoticeRowsQueueTheReads)
{
    setup_kit::functionlist(1, true);
    EXPECT_EQ(walk(CMDID_PUT, "Info@Self Diagnosis Notice@SWR1#true", 2).result, 0);
    EXPECT_EQ(setup_kit::proc_frames().size(), 161u);
    EXPECT_EQ(walk(CMDID_PUT, "Info@Self Diagnosis Notice@SWR1@Ethernet#true", 2).result, 0);
    EXPECT_EQ(setup_kit::proc_frames().size(), 4u);
    // Switcher 2 has no V6.00 command set.
    EXPECT_EQ(walk(CMDID_PUT, "Info@Self Diagnosis Notice@SWR2#true", 2).result, 0);
    EXPECT_TRUE(setup_kit::proc_frames().empty());
}

} // namespace
