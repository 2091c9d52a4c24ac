// Reel codes of the 2444 dialect: numeric names, the per-write number table,
// "BLK" and the effects-source aliases.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/support/lm_a_kit.h"
#include "zekmain/lm/lm_extraEdl.h"

namespace {

struct Table {
    std::vector<const char *> slots = std::vector<const char *>(LM_XJL2444_REEL_MAX, nullptr);
    LM_INFO_XJL2444 info{};
    Table() { info.tblReelName = slots.data(); }
    // The code written into a 7-character column of dots.
    std::string code(const char *name) {
        char col[8] = ".......";
        EXPECT_EQ(lm_reelNameCnvDump_Xjl2444(col, name, &info), 0);
        return std::string(col, 7);
    }
};

// A name as it sits in a block: 8 bytes, NUL-padded.
struct Reel {
    char n[8] = {};
    explicit Reel(const char *s) { std::memcpy(n, s, strnlen(s, 7)); }
};

TEST(Reel2444, NumericNames) {
    const struct {
        const char *name;
        int want;
    } rows[] = {
        {"0005", 5}, {"12 AB", 12}, {"123456", 0}, {"000012", 1}, {" 7", 7}, {"9999", 9999},
        {"0", 0},    {"A12", 0},    {"12A", 0},    {"", 0},       {"10000", 0},
    };
    for (const auto &r : rows) EXPECT_EQ(lm_reelNameCnvNum_Xjl2444(Reel(r.name).n), r.want) << r.name;
    EXPECT_EQ(lm_reelNameCnvNum_Xjl2444(nullptr), 0);
}

TEST(Reel2444, CodesInFirstWrittenOrder) {
    Table t;
    Reel r1("0001"), r3("0003"), a("TAPEA"), b("TAPEB");
    // The numeric names are entered before the header, as the writer does.
    t.slots[0] = r1.n;
    t.slots[2] = r3.n;
    EXPECT_EQ(t.code(r1.n), "0001...");
    EXPECT_EQ(t.code(r3.n), "0003...");
    EXPECT_EQ(t.code(a.n), "0002...");
    EXPECT_EQ(t.code(b.n), "0004...");
    EXPECT_EQ(t.code(a.n), "0002...");  // the same name keeps its number
    EXPECT_EQ(t.info.iNumOfReelNum, 2);
    Reel twelve("000012"), one("1");
    EXPECT_EQ(t.code(twelve.n), "0001...");
    EXPECT_EQ(t.code(one.n), "0001...");
    EXPECT_EQ(t.code(Reel("BLK").n), "BLK....");
    EXPECT_EQ(t.code(Reel(" 7").n), "0007...");
    EXPECT_EQ(t.info.iNumOfReelNum, 2);
}

TEST(Reel2444, FullTableWritesTenThousand) {
    Table t;
    std::vector<Reel> names;
    names.reserve(LM_XJL2444_REEL_MAX);
    for (int i = 0; i < LM_XJL2444_REEL_MAX; i++) names.emplace_back(("R" + std::to_string(i)).c_str());
    for (int i = 0; i < LM_XJL2444_REEL_MAX; i++) t.slots[i] = names[i].n;
    EXPECT_EQ(t.code(Reel("NEWONE").n), "10000..");
    EXPECT_EQ(t.code(Reel("R9998").n), "9999...");
    EXPECT_EQ(t.info.iNumOfReelNum, 0);
}

TEST(Reel2444, Aliases) {
    char table[10][7] = {};
    std::memcpy(table[0], "FX1", 3);
    std::memcpy(table[1], "SEVEN77", 7);
    lm_initAliasTable(nullptr, 0, 0, &table[0][0]);
    {
        gAliasEnable = 1;
        Table t;
        EXPECT_EQ(t.code(Reel("VQ1").n), "FX1....");
        EXPECT_EQ(t.code(Reel("VQ2").n), "SEVEN77");
        EXPECT_EQ(t.code(Reel("VQ3").n), "0001...");  // empty alias field: a table number
        EXPECT_EQ(t.info.iNumOfReelNum, 1);
    }
    {
        gAliasEnable = 0;
        Table t;
        EXPECT_EQ(t.code(Reel("VQ1").n), "0001...");
    }
    // An alias equal to a real reel of the list is emptied before the write.
    std::vector<uint8_t> buf(8 * LM_CELL_SIZE);
    lm_edit_data *l = lm_initEditList(buf.data(), buf.size());
    lm_a_kit::Basis bv;
    lm_a_kit::Roll a;
    a.reel = "FX1";
    lm_a_kit::cut(l, bv, a);
    gAliasEnable = 1;
    lm_initAliasTable(l, lm_a_kit::hdr(l)->listHead, 1, &table[0][0]);
    Table t;
    EXPECT_EQ(t.code(Reel("VQ1").n), "0001...");
    gAliasEnable = 0;
    std::memset(gXjlReel, 0, sizeof gXjlReel);
}

TEST(Reel2444, TableFilledFromEveryReelBlock) {
    std::vector<uint8_t> buf(16 * LM_CELL_SIZE);
    lm_edit_data *l = lm_initEditList(buf.data(), buf.size());
    lm_a_kit::Basis bv;
    bv.reel = "0009";
    lm_a_kit::Roll a;
    a.reel = "0002";
    const uint32_t c = lm_a_kit::cut(l, bv, a);
    lm_a_kit::Roll b;
    b.reel = "0004";
    lm_a_kit::roll(l, c, LM_BLK_BROLL, b);
    lm_a_kit::Roll cr;
    cr.reel = "0006";
    lm_a_kit::src(l, c, static_cast<uint16_t>(LM_BLK_CROLL + 72), cr);
    lm_a_kit::Roll au;
    au.reel = "0002";  // the count grows per occurrence
    lm_a_kit::src(l, c, LM_BLK_AUDIO, au);
    lm_a_kit::Roll other;
    other.reel = "TAPE";
    lm_a_kit::cut(l, bv, other);

    std::vector<const char *> slots(LM_XJL2444_REEL_MAX, nullptr);
    int count = -1;
    ASSERT_EQ(lm_setReelNameTable_Xjl2444(l, slots.data(), lm_a_kit::hdr(l)->listHead, 2, &count), 0);
    EXPECT_EQ(count, 6);  // five blocks of edit 1 and the basis of edit 2
    EXPECT_STREQ(slots[8], "0009");
    EXPECT_STREQ(slots[1], "0002");
    EXPECT_STREQ(slots[3], "0004");
    EXPECT_STREQ(slots[5], "0006");
    EXPECT_EQ(slots[0], nullptr);
    EXPECT_EQ(lm_setReelNameTable_Xjl2444(nullptr, slots.data(), 0, 1, &count), -1);
}

}  // namespace
