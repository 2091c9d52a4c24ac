// Switcher feature, snapshot, frame-memory and auto-load decoders.
#include "tests/varnix/support/codec_kit.h"
#include "varnix/menutree/engsetup/menu_engsetup_v02.h"

#include <gtest/gtest.h>

namespace {

using codec_kit::Bytes;
using codec_kit::swr;
using Lines = std::vector<std::string>;

// Every test begins with codec_kit::reset(), so none depends on what an earlier one left in the
// mirror, the side tables or the client queues.
class SwrFeature : public ::testing::Test {
protected:
    void SetUp() override { codec_kit::reset(); }
};

// Finds the mirror item of a complete message by the same address walk the bridge uses. The unit
// counts from 0, so a message of host 2 needs unit 1. Callers add the element's place and then 3,
// because an element's data starts behind three leading bytes. If the walk fails, the expectation
// reports it and the offset stays as the walk left it.
unsigned char *item_of(const Bytes &msg, int unit = 0)
{
    KtrAddrWalk w{};
    EXPECT_EQ(ktr_addr_walk(msg.data(), &w), 0);
    return KtrBuf + unit * KTR_UNIT_SIZE + w.offset;
}

// The tables are indexed directly by an address byte, so a row that slips by one place would send
// a message to the wrong decoder. Comparing function pointers catches that without decoding
// anything.
TEST_F(SwrFeature, SetupRowsReachTheirDecoders)
{
    struct Row {
        uint8_t key;
        LeafDecoder dec;
    };
    const Row rows[] = {{0x0A, ktr_dec_remoteassign},       {0x0B, ktr_dec_auxcontrol},
                        {0x24, ktr_dec_wipesoftedgedefault}, {0x30, ktr_dec_xptassign},
                        {0x31, ktr_dec_buslinktableslaveinfo}, {0x35, ktr_dec_xptsource_name},
                        {0x53, ktr_dec_vqechassign},        {0xB2, ktr_dec_buslinktableinfo},
                        {0xB3, ktr_dec_outassign_reentry},  {0xB4, ktr_dec_outassign_aux},
                        {0xB9, ktr_dec_xptsource_color},    {0xFE, ktr_dec_errorstatus}};
    for (const Row &r : rows)
        EXPECT_EQ(KtrSetup_tbl[r.key].decoder, r.dec) << int(r.key);
    // 0x33 has no row while 0xB3 does; 0x8A repeats 0x0A.
    EXPECT_EQ(KtrSetup_tbl[0x33].decoder, nullptr);
    EXPECT_EQ(KtrSetup_tbl[0x8A].decoder, ktr_dec_remoteassign);
    // Equal offsets mean that both address forms work on one stored item, so a value written
    // through one is found through the other.
    EXPECT_EQ(KtrSetup_tbl[0x8A].offset, KtrSetup_tbl[0x0A].offset);
    EXPECT_EQ(KtrVqeLink_tbl[0x20].decoder, ktr_encdec_vqelchallocinfo);
    EXPECT_EQ(KtrVqeLink_tbl[0xA8].decoder, ktr_dec_vqelextprockey);
    EXPECT_EQ(KtrVqeLink_tbl[0x29].decoder, ktr_dec_vqelfmfeed);
    EXPECT_EQ(KtrFMem_tbl[0x20].decoder, ktr_dec_fmem_outselect);
    EXPECT_EQ(KtrSnapShot_tbl[0x00].decoder, ktr_dec_ssstorerecall);
    EXPECT_EQ(KtrSnapShot_tbl[0x10].decoder, ktr_dec_ssstorerecall);
}

TEST_F(SwrFeature, IndexedOneByteItems)
{
    // Remote port 4 value 7; port 5 refused with its line.
    Bytes ok = swr(1, {0x20, 0x0A, 4, 7});
    EXPECT_EQ(ktr_bridgefunc_bufaccess(WR_DATA, ok.data()), MIF_NEEDSEND);
    // Elements here are four bytes, three leading and one of data: port 4 starts at 16 and its
    // value is at 19.
    EXPECT_EQ(item_of(ok)[16 + 3], 7);
    // One capture spans both refused writes, so the text also proves their order and that neither
    // printed more than one line.
    testing::internal::CaptureStdout();
    EXPECT_EQ(ktr_bridgefunc_bufaccess(WR_DATA, swr(1, {0x20, 0x0A, 5, 7}).data()), -1);
    Bytes aux = swr(2, {0x20, 0x0B, 1, 49, 3});
    ktr_bridgefunc_bufaccess(WR_DATA, aux.data());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ktr_dec_remoteassign: illegal Remote Port No. == [5].\n"
                                                      "ktr_dec_auxcontrol: illegal Bus Name No. == [49].\n");
    // Aux control port 1, bus 48: offset + 196 + 192.
    Bytes a = swr(2, {0x20, 0x0B, 1, 48, 3});
    ktr_bridgefunc_bufaccess(WR_DATA, a.data());
    // A port holds buses 0 to 48, 49 elements of four bytes, which makes 196. Port 1 adds 196 and
    // bus 48 adds 48 * 4 = 192.
    EXPECT_EQ(item_of(a, 1)[196 + 192 + 3], 3);
    // Effects-processor channel assignment: me 3, channel 7.
    Bytes v = swr(1, {0x20, 0x53, 3, 7, 9});
    ktr_bridgefunc_bufaccess(WR_DATA, v.data());
    // Eight channels of four bytes make 32 per first index, so the value lies at 96 + 28 + 3 =
    // 127. First index 4 is one past the end and is refused below.
    EXPECT_EQ(item_of(v)[3 * 32 + 7 * 4 + 3], 9);
    EXPECT_EQ(ktr_bridgefunc_bufaccess(WR_DATA, swr(1, {0x20, 0x53, 4, 0, 9}).data()), -1);
}

// The decoders are called directly on a local buffer with offset 0, so the positions checked are
// the plain element arithmetic. A positive result is the number of data bytes taken.
TEST_F(SwrFeature, GpiPortsFromSingleBits)
{
    unsigned char unit[1024] = {};
    unsigned char flags = 0;
    // The port is given as a bit, and 3 has two bits set, so it names no single port and the
    // result is 0.
    unsigned char d3[] = {3, 5};
    EXPECT_EQ(ktr_dec_GpiInTrriger(WR_DATA, unit, 0, d3, &flags), 0);
    unsigned char d8[] = {0x80, 5};
    EXPECT_EQ(ktr_dec_GpiInTrriger(WR_DATA, unit, 0, d8, &flags), 1);
    // Bit 7 stands for port 8, and the port number itself is the index: 8 elements of 4 bytes,
    // then 3.
    EXPECT_EQ(unit[4 * 8 + 3], 5);
    unsigned char act[] = {0x01, 9, 1, 2, 3, 4};
    EXPECT_EQ(ktr_dec_GpiInOutAction(WR_DATA, unit, 0, act, &flags), 0);
    unsigned char act2[] = {0x02, 8, 1, 2, 3, 4};
    EXPECT_EQ(ktr_dec_GpiInOutAction(WR_DATA, unit, 0, act2, &flags), 4);
    // An element has 3 leading and 4 data bytes, and a port has 9 of them, 63 bytes. Port 2 with
    // second index 8 starts at 126 + 56 = 182, so its data begins at 185. The 9 tried before is
    // one past that last index.
    EXPECT_EQ(Bytes(unit + 63 * 2 + 7 * 8 + 3, unit + 63 * 2 + 7 * 8 + 7), (Bytes{1, 2, 3, 4}));
    unsigned char fc[] = {0x01, 1, 2, 9, 9};
    EXPECT_EQ(ktr_dec_FCInOutAction(WR_DATA, unit, 0, fc, &flags), 0);
    unsigned char lm[17] = {0x00};
    testing::internal::CaptureStdout();
    // A mask with no bit set is an error here, with -1 and a printed line, unlike the quiet 0 of
    // the trigger decoder for a mask it can't place.
    EXPECT_EQ(ktr_dec_gpi_linkmasterevent(WR_DATA, unit, 0, lm, &flags), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ktr_dec_gpi_linkmasterevent: illegal Port ID == [0x00].\n");
    unsigned char ld[] = {0x0C, 0x01, 0x02}; // lowest bit 2
    EXPECT_EQ(ktr_dec_gpi_linkmasterdelay(WR_DATA, unit, 0, ld, &flags), 2);
    // Elements are five bytes and bit 2 is used as index 2, counted from 0, unlike the trigger
    // ports above. The two data bytes are stored in reverse order.
    EXPECT_EQ(unit[5 * 2 + 3], 0x02);
    EXPECT_EQ(unit[5 * 2 + 4], 0x01);
}

TEST_F(SwrFeature, WidthsAndRuns)
{
    unsigned char unit[2048] = {};
    unsigned char flags = 0;
    // The result is 0 and element 1 of the five-byte elements stays zero, so these data bytes were
    // not stored.
    unsigned char soft80[] = {0x80, 1, 0x12, 0x34};
    EXPECT_EQ(ktr_dec_wipesoftedgedefault(WR_DATA, unit, 0, soft80, &flags), 0);
    EXPECT_EQ(unit[5 + 3], 0);
    unsigned char side[] = {4, 0, 1, 2};
    EXPECT_EQ(ktr_dec_sideflags_width(WR_DATA, unit, 0, side, &flags), -1);
    // Aspect run: first 128, n 5 touches one element; result 1.
    unsigned char run[8] = {0, 128, 5, 7, 8, 9, 10, 11};
    EXPECT_EQ(ktr_dec_sideflagsaspect(WR_DATA, unit, 0, run, &flags), 1);
    EXPECT_EQ(unit[128 * 4 + 3], 7);
    EXPECT_EQ(unit[129 * 4 + 3], 0);
    unsigned char ptn_bad[] = {0x28, 5, 0, 1, 0, 1};
    EXPECT_EQ(ktr_dec_ptnmodifier(WR_DATA, unit, 0, ptn_bad, &flags), -1);
    unsigned char ptn[] = {0x36, 1, 0, 2, 0x01, 0x02};
    EXPECT_EQ(ktr_dec_ptnmodifier(WR_DATA, unit, 0, ptn, &flags), 2);
    EXPECT_EQ(unit[40 + 3], 0x02);
    unsigned char outsel[12] = {8};
    testing::internal::CaptureStdout();
    EXPECT_EQ(ktr_dec_fmem_outselect(WR_DATA, unit, 0, outsel, &flags), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ktr_dec_fmem_outselect: illegal FMEM_OUTPUT_ID == [8].\n");
}

// These decoders learn the text length from the count byte of the header in front of the data
// pointer. A direct call must therefore pass a pointer into a complete message, not a bare data
// array.
TEST_F(SwrFeature, RegionConfigAndModelName)
{
    unsigned char unit[1024] = {};
    unsigned char flags = 0;
    // Count 4: empty string; a read gives one 0 byte and result 1.
    unsigned char m4[] = {1, 3, 4, 0x20, 0x11, 0x05, 2, 0, 0};
    EXPECT_EQ(ktr_dec_regionconfig(WR_DATA, unit, 0, m4 + 6, &flags), 1);
    // The 0x55 marks the place of the answer, so the 0 found there afterwards was written by the
    // read.
    unsigned char q[8] = {1, 3, 3, 0x20, 0x11, 0x05, 2, 0x55};
    EXPECT_EQ(ktr_dec_regionconfig(RD_DATA, unit, 0, q + 6, &flags), 1);
    EXPECT_EQ(q[7], 0);
    // Count 7 less three address bytes and the region number leaves three characters. They land
    // one element of 131 bytes in, behind its three leading bytes.
    unsigned char m7[] = {1, 3, 7, 0x20, 0x11, 0x05, 2, 'a', 'b', 'c'};
    EXPECT_EQ(ktr_dec_regionconfig(WR_DATA, unit, 0, m7 + 6, &flags), 3);
    EXPECT_STREQ(reinterpret_cast<char *>(unit + 131 + 3), "abc");
    // The model name has no index byte, so count 6 less the three address bytes gives its three
    // characters. It goes to unit + 512, clear of the region text stored above.
    unsigned char mn[] = {1, 3, 6, 0x20, 0x08, 0x01, 'K', '1', 'X'};
    EXPECT_EQ(ktr_dec_modelname(WR_DATA, unit + 512, 0, mn + 6, &flags), 3);
    unsigned char mq[90] = {};
    EXPECT_EQ(ktr_dec_modelname(RD_DATA, unit + 512, 0, mq, &flags), 3);
    EXPECT_STREQ(reinterpret_cast<char *>(mq), "K1X");
}

// These messages end in side tables such as SwrOutAssign and XptSource, or in a printed line, so
// the checks read those instead of the mirror.
TEST_F(SwrFeature, SideTableNotices)
{
    // Aux output with class 8: the tally receives class 8 and signal 0, and
    // keeps class 9 with signal 71.
    EXPECT_EQ(ktr_bridgefunc_bufaccess(WR_DATA, swr(2, {0x20, 0xB4, 5, 8}).data()), 0);
    EXPECT_EQ(SwrOutAssign[1][5].cls, 9);
    EXPECT_EQ(SwrOutAssign[1][5].signal, 71);
    // This report carries no class byte. The table takes class 1 and the signal exactly as sent.
    ktr_bridgefunc_bufaccess(WR_DATA, swr(1, {0x20, 0xB3, 6, 33}).data());
    EXPECT_EQ(SwrOutAssign[0][6].cls, 1);
    EXPECT_EQ(SwrOutAssign[0][6].signal, 33);
    unsigned char flags = 0;
    // Class 6 is refused at the same length at which class 8 was accepted, so the class decides
    // which lengths are valid.
    unsigned char bad[] = {1, 3, 4, 0x20, 0xB4, 5, 6, 0};
    EXPECT_EQ(ktr_dec_outassign_aux(WR_DATA, KtrBuf, 0, bad + 5, &flags), -1);
    // Colour of signal 82 (slot 84).
    ktr_bridgefunc_bufaccess(WR_DATA, swr(1, {0x20, 0xB9, 2, 0, 82, 0, 0xFE}).data());
    // The colour byte is signed: 0xFE is -2. Slots count from 1 and the table from 0, which puts
    // slot 84 at index 83.
    EXPECT_EQ(static_cast<int8_t>(XptSource[0][83].colour), -2);
    testing::internal::CaptureStdout();
    ktr_bridgefunc_bufaccess(WR_DATA, swr(2, {0x20, 0xFE}).data());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ktr_dec_errorstatus: Host = 0x 2 \n");
}

TEST_F(SwrFeature, SignalConversionTable)
{
    // The pairs are signal and slot, with 0 for a signal that has no slot. They are taken mostly
    // where the mapping jumps: 79 gives 80, but 80 gives 103 and 82 gives 84. A shifted run of the
    // table shows up at its ends.
    const std::pair<int, int> rows[] = {{0, 1},     {79, 80},   {80, 103},  {81, 104},  {82, 84},   {83, 97},
                                        {88, 102},  {89, 111},  {90, 112},  {91, 105},  {96, 110},  {97, 119},
                                        {98, 120},  {99, 113},  {104, 118}, {105, 127}, {106, 128}, {107, 83},
                                        {108, 121}, {113, 126}, {114, 85},  {125, 96},  {126, 0},   {192, 0},
                                        {193, 81},  {194, 82},  {195, 0},   {199, 0}};
    for (auto &r : rows)
        EXPECT_EQ(sigconvert_tbl[r.first], r.second) << r.first;
}

TEST_F(SwrFeature, CrosspointNameComparedForTheEditor)
{
    Bytes m = swr(1, {0x20, 0x35, 1, 0, 5, 'C', 'A', 'M', '1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    unsigned char *it = item_of(m) + 5 * 22; // signal 5 -> slot 6
    // Byte 2 of the element holds its flags. With this one set, a write of a different name
    // returns the flag, and a write of the same name returns 0, so repeated reports do not count
    // as changes.
    it[2] = MIF_ZEKINQUIRY;
    EXPECT_EQ(ktr_bridgefunc_bufaccess(WR_DATA, m.data()), MIF_ZEKINQUIRY); // changed
    EXPECT_EQ(ktr_bridgefunc_bufaccess(WR_DATA, m.data()), 0);              // the same again
    EXPECT_STREQ(XptSource[0][5].name, "CAM1");
    // Signal 130 has no slot: -1.
    Bytes none = swr(1, {0x20, 0x35, 1, 0, 130, 'X', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    unsigned char flags = 0;
    // The decoder's data starts five bytes in, behind the three header bytes and the two address
    // bytes 0x20 0x35.
    EXPECT_EQ(ktr_dec_xptsource_name(WR_DATA, KtrBuf, 0, none.data() + 5, &flags), -1);
    Bytes q = swr(1, {0x20, 0x35, 1, 0, 5}, 16);
    ktr_bridgefunc_bufaccess(RD_DATA, q.data());
    // The count grows from the five bytes asked with to include the four characters of CAM1, not
    // the 16-byte name field.
    EXPECT_EQ(q[2], 5 + 4);
}

TEST_F(SwrFeature, CrosspointAssignRunsToPair128)
{
    // Two entries: video class, key class, video source, key source.
    Bytes d{0x20, 0x30, 0, 0, 127, 0, 2, 1, 2, 0, 10, 0, 20, 2, 3, 0, 11, 0, 21};
    Bytes m = swr(1, d);
    EXPECT_GE(ktr_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
    // The table keeps the slots of the reported signals (10 -> 11, 11 -> 12).
    EXPECT_EQ(XptAssign[0][126].video, 11);
    EXPECT_EQ(XptAssign[0][127].video, 12);
    // The mirror keeps the entry as sent, in elements of 3 + 6 bytes, while the table above keeps
    // converted slots. The 2 is the video class of the second entry.
    EXPECT_EQ(item_of(m)[127 * 9 + 3], 2);
    // A run past pair 128 touches nothing beyond it.
    Bytes far{0x20, 0x30, 0, 0, 128, 0, 2};
    // Twelve bytes are two full entries. The first overwrites pair 128 and the second would be
    // pair 129, whose place must stay zero because the element run ends there.
    for (int k = 0; k < 12; k++)
        far.push_back(7);
    EXPECT_GE(ktr_bridgefunc_bufaccess(WR_DATA, swr(1, far).data()), 0);
    EXPECT_EQ(item_of(m)[127 * 9 + 3], 7);
    EXPECT_EQ(item_of(m)[128 * 9 + 3], 0);
}

// Receiving the function list sets the entry of the switcher that sent it, and the other
// switcher's entry must stay 0.
TEST_F(SwrFeature, FunctionListMarksTheSwitcher)
{
    Bytes d{0x20, 0x10, 0x11};
    for (int i = 0; i < 32; i++)
        d.push_back(static_cast<unsigned char>(i));
    EXPECT_GE(ktr_bridgefunc_bufaccess(WR_DATA, swr(2, d).data()), 0);
    EXPECT_EQ(KtrInitReadInfo[1], 1);
    EXPECT_EQ(KtrInitReadInfo[0], 0);
}

TEST_F(SwrFeature, StoreRecallLamps)
{
    // The value 5 comes with a 16-bit mask whose outermost bits are set. The first and last of the
    // 16 elements take it and the 14 between stay 0.
    Bytes m = swr(1, {33, 0x00, 5, 0x80, 0x01});
    ktr_bridgefunc_bufaccess(WR_DATA, m.data());
    unsigned char *it = KtrBuf + KTR_SSSTORE_BASE;
    for (int i = 0; i < 16; i++)
        EXPECT_EQ(it[4 * i + 3], (i == 0 || i == 15) ? 5 : 0) << i;
    // A read sends the mask without a value, so the answer starts at byte 7, behind three header
    // bytes and the four bytes of the question.
    Bytes q = swr(1, {33, 0x00, 0x80, 0x01}, 2);
    ktr_bridgefunc_bufaccess(RD_DATA, q.data());
    EXPECT_EQ(q[2], 4 + 1);
    EXPECT_EQ(q[7], 5);
    EXPECT_EQ(q[8], 5);
}

// ---- snapshots -----------------------------------------------------------------

TEST_F(SwrFeature, RegisterStatusBitmap)
{
    // The resize completes the 13-byte register bitmap. The message speaks for the whole region,
    // so registers with a clear bit are updated too, not just register 1.
    Bytes d{33, 0x08, 0x80, 0x01, 0x00, 0x01};
    d.resize(d.size() + 12, 0);
    ktr_bridgefunc_bufaccess(WR_DATA, swr(1, d).data());
    EXPECT_EQ(SnapShotAttribInfo[0][0][0].status[0], 0);
    EXPECT_EQ(SnapShotAttribInfo[0][0][0].status[1], 1);
    EXPECT_EQ(IsSnapShotAttribChanged[0][0][0][2], 1);
    // Register 2 went from (0, 0) to (1, 0): changed as well.
    EXPECT_EQ(IsSnapShotAttribChanged[0][0][1][2], 1);
    ss_store_clear();
    // The store is preset to what the message will report. Decoding the same state again must
    // leave the changed flag at 0.
    SnapShotAttribInfo[0][0][0].status[1] = 1;
    ktr_bridgefunc_bufaccess(WR_DATA, swr(1, d).data());
    EXPECT_EQ(IsSnapShotAttribChanged[0][0][0][2], 0);
}

TEST_F(SwrFeature, DurationDissolveAndLabel)
{
    // Duration 0x01 0x23 for register 4 of region code 2.
    ktr_bridgefunc_bufaccess(WR_DATA, swr(2, {33, 0x08, 0x08, 4, 0x02, 0x01, 0x23}).data());
    EXPECT_EQ(SnapShotAttribInfo[1][1][3].duration, 123);
    // Register 0: the temporary duration of region code 14 (index 22).
    ktr_bridgefunc_bufaccess(WR_DATA, swr(1, {33, 0x08, 0x08, 0, 14, 0x00, 0x45}).data());
    EXPECT_EQ(SnapShotTempDuration[0][22], 45);
    // Dissolve: region 1 value 3, then region 13 with sub-entries 1 | 4.
    ktr_bridgefunc_bufaccess(WR_DATA, swr(1, {33, 0x08, 0x02, 9, 0x81, 3, 0x4D, 0x80, 1, 0x00, 4}).data());
    EXPECT_EQ(SnapShotAttribInfo[0][0][8].dissolve, 3);
    EXPECT_EQ(SnapShotAttribInfo[0][21][8].dissolve, 5);
    EXPECT_EQ(IsSnapShotAttribChanged[0][21][8][2], 1);
    // Label of register 2 in the region of bitmap byte 1 bit 0 (region 4).
    ktr_bridgefunc_bufaccess(WR_DATA, swr(1, {33, 0x08, 0x0D, 2, 0x00, 0x01, 'S', 'N', 'A', 'P'}).data());
    EXPECT_STREQ(SnapShotAttribInfo[0][4][1].label, "SNAP");
    // A bitmap without a region: refused.
    ss_store_clear();
    ktr_bridgefunc_bufaccess(WR_DATA, swr(1, {33, 0x08, 0x0D, 2, 0x00, 0x00, 'S'}).data());
    for (int r = 0; r < 25; r++)
        EXPECT_EQ(IsSnapShotAttribChanged[0][r][1][2], 0);
}

// A label longer than its 32 characters (a terminator or padding behind
// them) keeps its first 32, in the region form and in the bank form.
TEST_F(SwrFeature, LabelsLongerThan32AreCut)
{
    const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"; // 32
    // No extra byte means exactly 32 characters, one means a terminator, and eight means padding
    // of 'z', a letter the text does not contain, so an overrun would be visible in the result.
    for (size_t extra : {size_t{0}, size_t{1}, size_t{8}}) {
        SCOPED_TRACE(extra);
        codec_kit::reset();
        Bytes region{33, 0x08, 0x0D, 2, 0x00, 0x01};
        // 0x21 is group code 1 with bit 5, which addresses groups 0 and 4 together. Both copies
        // must be cut the same way.
        Bytes bank{33, 0xD3, 0x0D, 3, 0x21, 36};
        for (Bytes *m : {&region, &bank}) {
            m->insert(m->end(), text.begin(), text.end());
            m->resize(m->size() + extra, extra == 1 ? 0 : 'z');
        }
        ktr_bridgefunc_bufaccess(WR_DATA, swr(1, region).data());
        // The string is built up to the first zero byte, so equality also proves that a terminator
        // follows the 32nd character.
        EXPECT_EQ(std::string(SnapShotAttribInfo[0][4][1].label), text);
        EXPECT_EQ(IsSnapShotAttribChanged[0][4][1][2], 1);
        ktr_bridgefunc_bufaccess(WR_DATA, swr(1, bank).data());
        EXPECT_EQ(std::string(WipeSSAttribInfo[0][0][2].label), text);
        EXPECT_EQ(std::string(WipeSSAttribInfo[0][4][2].label), text);
        EXPECT_EQ(IsWipeSSAttribChanged[0][4][2][2], 1);
    }
}

TEST_F(SwrFeature, CrosspointAttributes)
{
    // M/E region 1 without sub-entries: bytes 0-9 = 6; bus region 5 (index 4): the set pattern.
    ktr_bridgefunc_bufaccess(WR_DATA, swr(1, {33, 0x08, 0x06, 3, 0x81, 6, 0x05, 1}).data());
    const SnapShotAttrib_t &me = SnapShotAttribInfo[0][0][2];
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(me.xpt[i], 6);
    const uint8_t set[11] = {3, 255, 0, 47, 255, 255, 255, 255, 255, 255, 3};
    EXPECT_EQ(memcmp(SnapShotAttribInfo[0][4][2].xpt, set, 11), 0);
    // Bus region with sub-entries: code 42 sets bit 0 of byte 9, code 89 bit 7 of byte 4.
    ktr_bridgefunc_bufaccess(WR_DATA, swr(1, {33, 0x08, 0x06, 5, 0x45, 0x80 | 42, 1, 89, 1}).data());
    EXPECT_EQ(SnapShotAttribInfo[0][4][4].xpt[9], 0x01);
    EXPECT_EQ(SnapShotAttribInfo[0][4][4].xpt[4], 0x80);
}

TEST_F(SwrFeature, BankFormAndPatternNumbers)
{
    // Wipe snapshot label, group code 1 with bit 5 (groups 0 and 4), register 3.
    ktr_bridgefunc_bufaccess(WR_DATA, swr(1, {33, 0xD3, 0x0D, 3, 0x21, 36, 'W', 'P'}).data());
    EXPECT_STREQ(WipeSSAttribInfo[0][0][2].label, "WP");
    EXPECT_STREQ(WipeSSAttribInfo[0][4][2].label, "WP");
    EXPECT_EQ(IsWipeSSAttribChanged[0][4][2][2], 1);
    // Group code 5 is refused.
    ktr_bridgefunc_bufaccess(WR_DATA, swr(1, {33, 0xD3, 0x0D, 3, 0x05, 36, 'X'}).data());
    EXPECT_EQ(IsWipeSSAttribChanged[0][0][0][2] + IsWipeSSAttribChanged[0][1][2][2], 0);
    // Pattern number 1234 of the effects-processor wipe group code 13 (group 4).
    ktr_bridgefunc_bufaccess(WR_DATA, swr(2, {33, 0xD5, 0x00, 7, 13, 0x25, 0x12, 0x34}).data());
    // The two pattern bytes are packed decimal: 0x12 0x34 gives 12 * 100 + 34 = 1234. Register 7
    // is index 6.
    EXPECT_EQ(VQEWipeSSPtnInfo[1][4][6], 1234);
    EXPECT_EQ(IsVQEWipeSSPtnChanged[1][4][6][2], 1);
    // Key snapshot lock (kind 19: key 2), region code 2, register 4.
    ktr_bridgefunc_bufaccess(WR_DATA, swr(1, {33, 0xD3, 0x01, 4, 2, 19, 1}).data());
    EXPECT_EQ(KeySSAttribInfo[0][1][1][3].lock, 1);
}

TEST_F(SwrFeature, ClipAttributes)
{
    // Loop value 1 for clip group code 6, channels 110 and 117.
    ktr_bridgefunc_bufaccess(WR_DATA, swr(1, {33, 0x08, 0x12, 9, 0x46, 0x80 | 110, 1, 117, 1}).data());
    EXPECT_EQ(SSClipAttribInfo[0][1][0][8].loop, 1);
    EXPECT_EQ(SSClipAttribInfo[0][1][7][8].loop, 1);
    EXPECT_EQ(SSClipAttribInfo[0][1][3][8].loop, 0);
    EXPECT_EQ(IsSSClipAttribChanged[0][1][0][8][2], 1);
    // An equal value changes nothing.
    IsSSClipAttribChanged[0][1][0][8][2] = 0;
    ktr_bridgefunc_bufaccess(WR_DATA, swr(1, {33, 0x08, 0x12, 9, 0x46, 110, 1}).data());
    EXPECT_EQ(IsSSClipAttribChanged[0][1][0][8][2], 0);
}

TEST_F(SwrFeature, CurrentRegisterItem)
{
    Bytes d{33, 0x08, 0x0E};
    for (int i = 0; i < 16; i++)
        d.push_back(static_cast<unsigned char>(0x40 + i));
    EXPECT_EQ(ktr_bridgefunc_bufaccess(WR_DATA, swr(1, d).data()), MIF_NEEDSEND);
    Bytes q = swr(1, {33, 0x08, 0x0E}, 16);
    ktr_bridgefunc_bufaccess(RD_DATA, q.data());
    // The answer begins behind three header and three address bytes, so the 16 stored bytes occupy
    // 6 to 21.
    EXPECT_EQ(q[6], 0x40);
    EXPECT_EQ(q[21], 0x4F);
    EXPECT_EQ(q[2], 3 + 1);
}

// ---- frame memory ------------------------------------------------------------

TEST_F(SwrFeature, ProgressPercentages)
{
    // The scale runs to 65535. One part is about 0.0015 percent but reports 1, so started work
    // does not look like none. Above that, 1311 is just over 2 percent and gives 2.
    const std::pair<unsigned, int> rows[] = {{0, 0}, {1, 1}, {655, 1}, {1311, 2}, {65535, 100}};
    for (auto &r : rows)
        EXPECT_EQ(ktr_fmem_percent(r.first), r.second) << r.first;
}

TEST_F(SwrFeature, RegisterStatusBanks)
{
    unsigned char unit[4096] = {};
    unsigned char flags = 0;
    unsigned char d[17] = {130};
    for (int i = 0; i < 16; i++)
        d[1 + i] = static_cast<unsigned char>(i);
    EXPECT_EQ(ktr_dec_fmemregisterstatus(WR_DATA, unit, 0, d, &flags), 16);
    // Blocks 0 to 45 take places 0 to 45, and blocks 128 to 173 take places 46 to 91, so block 130
    // is place 46 + 2 = 48. An element is 3 + 16 bytes, and the 16 data bytes are stored last to
    // first.
    EXPECT_EQ(unit[48 * 19 + 3], 15); // place 48, reversed
    EXPECT_EQ(unit[48 * 19 + 3 + 15], 0);
    // The last block of each bank has the last place of its bank.
    d[0] = 45;
    EXPECT_EQ(ktr_dec_fmemregisterstatus(WR_DATA, unit, 0, d, &flags), 16);
    EXPECT_EQ(unit[45 * 19 + 3], 15);
    d[0] = 173;
    EXPECT_EQ(ktr_dec_fmemregisterstatus(WR_DATA, unit, 0, d, &flags), 16);
    EXPECT_EQ(unit[91 * 19 + 3], 15);
    // These numbers are the edges of the two gaps between and behind the banks, where a simple
    // upper limit would let 46 or 127 through.
    for (unsigned char b : {46, 127, 174, 255}) {
        unsigned char bad[17] = {b};
        EXPECT_EQ(ktr_dec_fmemregisterstatus(WR_DATA, unit, 0, bad, &flags), -1) << int{b};
    }
    unsigned char fold[9] = {12};
    EXPECT_EQ(ktr_dec_fmemfoldernamesense(WR_DATA, unit, 0, fold, &flags), -1);
}

TEST_F(SwrFeature, HddEventLines)
{
    // The mask has one bit per client, so 1 << 7 subscribes client 7, and take_lines(7) collects
    // what was queued for it.
    FMemHDDEvent_cid = 1u << 7;
    ktr_bridgefunc_bufaccess(WR_DATA, swr(1, {0x20, 0x08, 27, 2, 5}).data());
    EXPECT_EQ(codec_kit::take_lines(7), Lines{"16@Frame Mem@External HDD@Restore Cancel#5\r\n"});
    ktr_bridgefunc_bufaccess(WR_DATA, swr(2, {0x20, 0x08, 30, 2, 5}).data());
    EXPECT_EQ(codec_kit::take_lines(7), Lines{"32@Frame Mem@External HDD@Format#2\r\n"});
    // Progress values are two bytes, high byte first: 0x0003 is the count 3, and 0x051F is 1311 of
    // 65535, shown as 2 percent.
    ktr_bridgefunc_bufaccess(WR_DATA, swr(1, {0x20, 0x10, 0x49, 0x00, 0x03, 0x05, 0x1F}).data());
    EXPECT_EQ(codec_kit::take_lines(7), Lines{"16@Frame Mem@External HDD@Progress Backup#3,2,0\r\n"});
    // Host 128 has no prefix: refused.
    unsigned char flags = 0;
    unsigned char m[] = {128, 3, 5, 0x20, 0x08, 26, 1, 0};
    EXPECT_EQ(ktr_dec_fmem_hddevent(WR_DATA, KtrBuf, 0, m + 6, &flags), -1);
    EXPECT_TRUE(codec_kit::take_lines(7).empty());
}

// Every frame-memory event, progress and report text, each reached through
// the address map from the switcher's message, for the clients of its mask.
TEST_F(SwrFeature, EveryFrameMemoryNoticeText)
{
    // Three notice groups go to three different clients, so a text sent through the wrong mask
    // turns up in the wrong queue.
    FMemHDDEvent_cid = 1u << 1;
    FMemAutoExtract_cid = 1u << 2;
    StatusReport_cid = 1u << 3;
    struct Row {
        uint8_t host;
        Bytes msg; // address and data
        int cid;
        const char *line;
    };
    // The first byte of a row is the host, which selects the prefix 16 for switcher 1 and 32 for
    // switcher 2. The clip table row has no such prefix. Single-byte values that may be negative
    // are shown signed, so 0xFF appears as -1.
    const Row rows[] = {
        // Disk events: data[0] for the formats or when data[1] is 0, else data[1] signed.
        {1, {0x20, 0x08, 26, 3, 0}, 1, "16@Frame Mem@External HDD@Restore#3\r\n"},
        {2, {0x20, 0x08, 27, 3, 0xFF}, 1, "32@Frame Mem@External HDD@Restore Cancel#-1\r\n"},
        {1, {0x20, 0x08, 28, 7, 0}, 1, "16@Frame Mem@External HDD@Backup#7\r\n"},
        {1, {0x20, 0x08, 29, 7, 2}, 1, "16@Frame Mem@External HDD@Backup Cancel#2\r\n"},
        {1, {0x20, 0x08, 30, 1, 9}, 1, "16@Frame Mem@External HDD@Format#1\r\n"},
        {2, {0x20, 0x08, 42, 4, 0}, 1, "32@Frame Mem@External HDD@Restore Append#4\r\n"},
        {1, {0x20, 0x08, 44, 0, 0xFE}, 1, "16@Frame Mem@External HDD@Backup Append#-2\r\n"},
        {2, {0x20, 0x08, 46, 15, 3}, 1, "32@Frame Mem@External HDD@15 Partition Format#15\r\n"},
        // Progress: the 16-bit count and the percentage of the second value.
        {1, {0x20, 0x10, 0x48, 0x01, 0x00, 0xFF, 0xFF}, 1, "16@Frame Mem@External HDD@Progress Restore#256,100,0\r\n"},
        {2, {0x20, 0x10, 0x49, 0x00, 0x02, 0x00, 0x01}, 1, "32@Frame Mem@External HDD@Progress Backup#2,1,0\r\n"},
        {1, {0x20, 0x10, 0x4A, 0x00, 0x00, 0x00, 0x00}, 1, "16@Frame Mem@External HDD@Progress Format#0,0,0\r\n"},
        {1, {0x20, 0x10, 0x50, 0x00, 0x05, 0x80, 0x00}, 2, "16@Frame Mem@Progress Post-Process#5,50,0\r\n"},
        {2, {0x20, 0x10, 0x51, 0x00, 0x06, 0x05, 0x1F}, 2, "32@Frame Mem@Clip@Progress AutoExtract#6,2,0\r\n"},
        {1, {0x20, 0x10, 0x52, 0x00, 0x07, 0x02, 0x8F}, 2,
         "16@Frame Mem@External Device@Progress Backup to DDR/VTR#7,1,0\r\n"},
        {2, {0x20, 0x10, 0x53, 0x00, 0x08, 0x40, 0x00}, 2,
         "32@Frame Mem@External Device@Progress Restore from DDR/VTR#8,25,0\r\n"},
        // Auto extract and the recorder events.
        {1, {0x20, 0x08, 0x30, 'M', '0', '0', '0', '1', 4}, 2, "16@Frame Mem@Clip@Auto Extract@Start#M0001,4\r\n"},
        {2, {0x20, 0x08, 0x42, 0xFF, 0, 1, 2}, 2,
         "32@Frame Mem@External Device@Restore from DDR/VTR#-1,0,1,2\r\n"},
        {1, {0x20, 0x08, 0x41, 0xFD}, 2, "16@Frame Mem@External Device@Backup to DDR/VTR Cancel#-3\r\n"},
        {2, {0x20, 0x08, 0x43, 5}, 2, "32@Frame Mem@External Device@Restore from DDR/VTR Cancel#5\r\n"},
        // Status reports: a still's file name and a row of the clip table.
        {1, {0x14, 0x00, 0x81, 0x01, 0x02, 0xAB, 'M', 'l', 'o', 'g', 'o', 0, 0, 0, 0}, 3,
         "16@Frame Mem@Status@File Name Sense#258,AB,Mlogo\r\n"},
        {2, {0x14, 0x00, 0x08, 3, 4, 0x01, 0x00, 7, 'C', 'L', 'P', '0', '1'}, 3,
         "Frame Mem@Clip@Internal Table#3,4,CLP01,256,1\r\n"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.line);
        ktr_bridgefunc_bufaccess(WR_DATA, swr(r.host, r.msg).data());
        EXPECT_EQ(codec_kit::take_lines(r.cid), Lines{r.line});
        // The queues of the other two clients must be empty after every row, which also keeps a
        // stray line from being blamed on a later row.
        for (int other : {1, 2, 3}) {
            if (other != r.cid) {
                EXPECT_TRUE(codec_kit::take_lines(other).empty()) << other;
            }
        }
    }
}

TEST_F(SwrFeature, FrameMemoryNoticeLines)
{
    FMemAutoExtract_cid = 1u;
    FMemFieldInvert_cid = 2u;
    FMemFolderMoveStill_cid = 4u;
    FMemAncillaryPlaybackEnable_cid = 8u;
    ktr_bridgefunc_bufaccess(WR_DATA, swr(2, {0x20, 0x08, 0x30, 'C', 'L', 'I', 'P', '1', 0xFF}).data());
    EXPECT_EQ(codec_kit::take_lines(0), Lines{"32@Frame Mem@Clip@Auto Extract@Start#CLIP1,-1\r\n"});
    ktr_bridgefunc_bufaccess(WR_DATA, swr(1, {0x20, 0x08, 0x40, 1, 2, 3, 0xFC}).data());
    EXPECT_EQ(codec_kit::take_lines(0), Lines{"16@Frame Mem@External Device@Backup to DDR/VTR#1,2,3,-4\r\n"});
    unsigned char flags = 0;
    // This value comes low byte first, 0x34 0x12 for 0x1234, the reverse of the progress counts.
    unsigned char fi[] = {0, 0, 0x34, 0x12};
    ktr_dec_fmem_fieldinvert(WR_DATA, KtrBuf, 0, fi, &flags);
    EXPECT_EQ(codec_kit::take_lines(1), Lines{"Frame Mem@Recall@Field Invert#0x1234\r\n"});
    unsigned char mv[] = {5, 'S', 'T', 'I', 'L', 'L', '0', '0', '0', '1', 3};
    ktr_dec_fmemfoldermovestill(WR_DATA, KtrBuf, 0, mv, &flags);
    EXPECT_EQ(codec_kit::take_lines(2), Lines{"Frame Mem@Folder@Move Still#1,STILL0001,3\r\n"});
    unsigned char an[] = {0, 'C', 'L', 'I', 'P', '2', 7};
    ktr_dec_fmemancillaryplaybackenable(WR_DATA, KtrBuf, 0, an, &flags);
    EXPECT_EQ(codec_kit::take_lines(3), Lines{"Frame Mem@Clip@Ancillary Playback Enable#0,CLIP2,7\r\n"});
}

TEST_F(SwrFeature, CreateClipDataForThisPanel)
{
    // The panel's own unit id decides which messages it keeps. Id 3 matches the number 2 in the
    // message, so the message counts panels from 0.
    PnlBuf[790199 + 3 + 3] = 3; // unit id 3
    Bytes mine = swr(1, {0x14, 0x22, 0x00, 0x00, 2, 0x5A});
    unsigned char unit[64] = {};
    unsigned char flags = 0;
    EXPECT_EQ(ktr_dec_fmemcreateclipdata(WR_DATA, unit, 0, mine.data() + 7, &flags), 1);
    EXPECT_EQ(unit[3], 0x5A);
    unsigned char other[] = {1, 0x6B};
    // A message for another panel gives 0, not an error, and the byte stored before is still
    // there.
    EXPECT_EQ(ktr_dec_fmemcreateclipdata(WR_DATA, unit, 0, other, &flags), 0);
    EXPECT_EQ(unit[3], 0x5A);
}

TEST_F(SwrFeature, AutoLoadFromSwitcher2OnASingleSwitcherPanel)
{
    // With this panel record, switcher 2's report gives no line to its subscribed client. The
    // panel answers the switcher itself instead.
    codec_kit::panel_record({0, 0, 0, 0}, 0, 1);
    AutoLoadExist_SWR2_cid = 1u;
    AutoLoadExist_SWR1_cid = 2u;
    ktr_bridgefunc_bufaccess(WR_DATA, swr(2, {0x20, 0x10, 0x0B, 1}).data());
    EXPECT_TRUE(codec_kit::take_lines(0).empty());
    auto f = codec_kit::take_proc_frames();
    ASSERT_EQ(f.size(), 1u);
    // The first two bytes are the length of what follows, 7. Then comes a message to host 2 with
    // count 4, whose address byte 0x90 is 0x10 with bit 0x80 set, and the value 0.
    EXPECT_EQ(f[0], (Bytes{0x00, 0x07, 2, 3, 4, 0x20, 0x90, 0x0B, 0x00}));
    ktr_bridgefunc_bufaccess(WR_DATA, swr(1, {0x20, 0x10, 0x0B, 1}).data());
    EXPECT_EQ(codec_kit::take_lines(1), Lines{"Info@Auto Load@Data Exist@SWR1#\r\n"});
    AutoLoadStart_SWR1_cid = 4u;
    ktr_bridgefunc_bufaccess(WR_DATA, swr(1, {0x20, 0x10, 0x0C, 2}).data());
    EXPECT_EQ(codec_kit::take_lines(2), Lines{"Info@Auto Load@Start@SWR1#false\r\n"});
    EXPECT_EQ(ktr_send_autoload_exist_force(3), -1);
}

TEST_F(SwrFeature, AutoLoadDataExistAndThePanelsInitialRead)
{
    // With initial reads on: once the panel's read has ended the walker's
    // flags are -1 again and the switcher's question is still answered;
    // while it runs, the answer waits for both switchers' assignments and
    // the operation mode.
    InitInfo.InitialRead = 1;
    codec_kit::panel_record({0, 0, 0, 0}, 0, 1);
    AutoLoadExist_SWR1_cid = 1u << 3;
    struct Row {
        int status; // the panel's initial-read status: 0 end, 2 process
        int32_t f1, f2, f10;
        bool answered;
    };
    // With status 0 the flags do not matter, whether -1 or 0. With status 2, all three must be
    // exactly 1: a single 0 or -1 holds the answer back, and the rows try this for each flag in
    // turn.
    const Row rows[] = {
        {0, -1, -1, -1, true}, {0, 0, 0, 0, true},  {2, 1, 1, 1, true},  {2, 0, 1, 1, false},
        {2, 1, -1, 1, false},  {2, 1, 1, 0, false}, {2, -1, -1, -1, false},
    };
    for (const Row &r : rows) {
        InitreadNotify_status[0] = r.status;
        PnlInitReadInfo[1] = r.f1;
        PnlInitReadInfo[2] = r.f2;
        PnlInitReadInfo[10] = r.f10;
        Bytes m = swr(1, {0x20, 0x10, 0x0B, 1});
        unsigned char flags = 0;
        EXPECT_EQ(ktr_dec_autoload_exist(WR_DATA, KtrBuf, 0, m.data() + 6, &flags), r.answered ? 1 : -1)
            << r.status << " " << r.f1 << " " << r.f2 << " " << r.f10;
        // The result and the queued line must agree, so a held-back answer leaves no notice behind
        // for the client.
        EXPECT_EQ(codec_kit::take_lines(3), r.answered ? Lines{"Info@Auto Load@Data Exist@SWR1#\r\n"} : Lines{})
            << r.status << " " << r.f1 << " " << r.f2 << " " << r.f10;
        EXPECT_TRUE(codec_kit::take_proc_frames().empty());
    }
}

} // namespace
