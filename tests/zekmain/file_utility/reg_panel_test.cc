// Register store, recall and delete through the panel: the register-control
// message, the answers and their keys, and the key-frame register numbers.
#include "tests/zekmain/support/reg_kit.h"

namespace {

using reg_kit::RegEnv;

class RegPanel : public RegEnv {
protected:
    // Only the second selection word is filled, as it holds ids 32 to 63: id 42 is bit 10. The
    // braces zero the rest. In the calls below cmd is the request's command plus 0x8000, and type
    // is 0 for the switcher, 1 for key frames.
    static REG_RCV_REC answer(uint16_t cmd, uint16_t reg, uint32_t w1, uint8_t type)
    {
        REG_RCV_REC r{};
        r.cmd = cmd;
        r.regnum = reg;
        r.sel[1] = w1;
        r.type = type;
        return r;
    }
};

TEST_F(RegPanel, RequestMessagesPerFunction)
{
    struct Row {
        int (*send)(const uint32_t *, int, int);
        uint8_t command;
        uint8_t type;
    } rows[] = {
        {ss_reg_ctl_store, 0, 0},  {ss_reg_ctl_recall, 1, 0}, {ss_reg_ctl_delete, 2, 0},
        {kf_reg_ctl_store, 0, 1},  {kf_reg_ctl_recall, 1, 1}, {kf_reg_ctl_delete, 2, 1},
    };
    const uint32_t set[3] = {0, bit(43) | bit(54), 0};
    for (const Row &r : rows) {
        EXPECT_EQ(r.send(set, 99, 0xF00D), 1);
        const std::vector<auto_ex_kit::Pip> p = pips();
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].aid, 0x2009);
        // Register number and selection words go out high byte first. Ids 43 and 54 are bits 11
        // and 22 of the second word, 0x00400800, hence 0, 0x40, 0x08, 0 after the four zero bytes
        // of the first word. The type byte comes last.
        const std::vector<uint8_t> want = {0, r.command, 0, 99, 0, 0, 0, 0, 0, 0x40, 0x08, 0, 0, 0, 0, 0, r.type};
        EXPECT_EQ(p[0].data, want) << int(r.command) << " " << int(r.type);
    }
}

TEST_F(RegPanel, AnswerForAnotherRegisterPostsNoKey)
{
    const uint32_t set[3] = {0, bit(42), 0};
    ASSERT_EQ(ss_reg_ctl_store(set, 99, 0xF00D), 1);
    // Empties the key list, so the checks below see only keys posted by the answers.
    posted_keys();
    REG_RCV_REC r = answer(0x8000, 98, bit(42), 0);
    reg_rcv_store(&r);
    EXPECT_TRUE(posted_keys().empty());
    // Preset to ones, so a check that leaves the array alone cannot pass for an empty result.
    uint32_t done[3] = {1, 1, 1};
    ss_reg_chk_store(done);
    EXPECT_EQ(done[1], 0u);
    r = answer(0x8000, 99, bit(42), 0);
    reg_rcv_store(&r);
    EXPECT_EQ(posted_keys(), std::vector<uint16_t>{0xF00D});
    ss_reg_chk_store(done);
    EXPECT_EQ(done[1], bit(42));
}

TEST_F(RegPanel, KeyFrameStoreEmptyUntilTheAnswer)
{
    const uint32_t set[3] = {0, bit(54), 0};
    ASSERT_EQ(kf_reg_ctl_store(set, 99, 0xF00E), 1);
    uint32_t done[3] = {7, 7, 7};
    kf_reg_chk_store(done);
    EXPECT_EQ(done[0] | done[1] | done[2], 0u);
    // A switcher answer does not reach the key-frame record.
    REG_RCV_REC r = answer(0x8000, 99, bit(54), 0);
    reg_rcv_store(&r);
    kf_reg_chk_store(done);
    EXPECT_EQ(done[1], 0u);
    r = answer(0x8000, 99, bit(54), 1);
    reg_rcv_store(&r);
    kf_reg_chk_store(done);
    EXPECT_EQ(done[1], bit(54));
    // Recall and delete answers go to their own records.
    ASSERT_EQ(kf_reg_ctl_recall(set, 5, 0xF0AA), 1);
    ASSERT_EQ(ss_reg_ctl_delete(set, 6, 0xF0BB), 1);
    // Drops 0xF00E, posted by the key-frame store answer above, so the comparison below holds just
    // the two new keys in answer order.
    posted_keys();
    // The answers name ids 55 and 44 although 54 was requested: the records must report what was
    // answered, not what was asked.
    r = answer(0x8001, 5, bit(55), 1);
    reg_rcv_recall(&r);
    r = answer(0x8002, 6, bit(44), 0);
    reg_rcv_delete(&r);
    EXPECT_EQ(posted_keys(), (std::vector<uint16_t>{0xF0AA, 0xF0BB}));
    kf_reg_chk_recall(done);
    EXPECT_EQ(done[1], bit(55));
    ss_reg_chk_delete(done);
    EXPECT_EQ(done[1], bit(44));
    reg_rcv_store(nullptr);
}

TEST_F(RegPanel, RegisterNumberLists)
{
    // An entry is an id and a number, high byte first: 1, 2 gives 0x0102. An id outside 42 to 61
    // ends the list, so 43 after 62 and 44 after 41 stay at 0.
    struct Row {
        std::vector<uint8_t> data;
        int id;
        int num;
    } rows[] = {
        // The second entry names id 62: only the first is taken.
        {{42, 0x01, 0x02, 62, 0x00, 0x07, 43, 0, 9}, 42, 0x0102},
        {{42, 0x01, 0x02, 62, 0x00, 0x07, 43, 0, 9}, 43, 0},
        {{61, 0x00, 0x63}, 61, 99},
        {{41, 0x00, 0x05, 44, 0, 5}, 44, 0},
    };
    for (const Row &r : rows) {
        // Numbers outlast the call that set them, so each id goes back to 0 before a row is sent.
        for (int id = 42; id <= 61; ++id) {
            const uint8_t zero[3] = {uint8_t(id), 0, 0};
            reg_rcv_regnum(3, zero);
        }
        // Exactly sized on the heap, so a read past the end is caught.
        std::vector<uint8_t> buf(r.data);
        reg_rcv_regnum(int(buf.size()), buf.data());
        EXPECT_EQ(kf_reg_get_regnum(r.id), r.num) << r.id;
    }
    // The rows carried 5 for id 41 and 7 for id 62, yet both must read as 0.
    EXPECT_EQ(kf_reg_get_regnum(41), 0);
    EXPECT_EQ(kf_reg_get_regnum(62), 0);
}

// A list whose length is no multiple of three: whole entries only, the
// remainder is logged and never read.
TEST_F(RegPanel, PartialEntryIsNotRead)
{
    const uint8_t zero[3] = {45, 0, 0};
    reg_rcv_regnum(3, zero);
    for (int extra : {1, 2}) {
        // With two extra bytes the list is 5 long: one whole entry for id 44, then a 45 whose
        // number lacks its low byte.
        std::vector<uint8_t> buf = {44, 0x00, 0x11};
        for (int i = 0; i < extra; ++i)
            buf.push_back(45);
        testing::internal::CaptureStderr();
        reg_rcv_regnum(int(buf.size()), buf.data());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("[reg_rcv_regnum]"), std::string::npos);
        EXPECT_EQ(kf_reg_get_regnum(44), 0x11);
        EXPECT_EQ(kf_reg_get_regnum(45), 0);
    }
    reg_rcv_regnum(0, nullptr);
    reg_rcv_regnum(-3, zero);
    EXPECT_EQ(kf_reg_get_regnum(45), 0);
}

} // namespace
