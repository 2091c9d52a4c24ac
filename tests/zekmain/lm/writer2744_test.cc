// The 2744 dialect writer: the extended list without EXTRA, SPEED and A5-A16
// split lines, edits recording only A9-A16 left out, aliases and VQE lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "tests/zekmain/support/lm_a_kit.h"
#include "tests/zekmain/support/edl_kit.h"
#include "zekmain/lm/lm_extraEdl.h"

namespace {

using lm_a_kit::kHour;

const std::string kEnd = "\r\n\x0f";

std::string slurp(FILE *fp) {
    std::rewind(fp);
    std::string out;
    char b[4096];
    size_t n;
    while ((n = std::fread(b, 1, sizeof b, fp)) > 0) out.append(b, n);
    return out;
}

// Puts the alias globals back in a destructor, so this also happens when an ASSERT leaves the test
// early.
struct AliasReset {
    ~AliasReset() {
        gAliasEnable = 0;
        std::memset(gXjlReel, 0, sizeof gXjlReel);
    }
};

// A table selects the alias variant and null selects the plain one. For that reason the refusal of
// a null table is tested by calling the library directly.
std::string write2744(lm_edit_data *l, int first, int last, const char *aliases, int *rc) {
    FILE *fp = std::tmpfile();
    *rc = aliases != nullptr ? lm_dumpEDL2744_Alias(l, fp, first, last, aliases) : lm_dumpEDL2744(l, fp, first, last);
    std::string s = slurp(fp);
    std::fclose(fp);
    return s;
}

// The lines of a written list (split at the extended line end), 0x00 edit
// bytes dropped.
std::vector<std::string> lines(const std::string &bytes) {
    // Dropping the zero bytes lets a row be recognised by its edit number at the very start. Bytes
    // after the last line end are ignored.
    std::vector<std::string> out;
    std::string clean;
    for (char c : bytes)
        if (c != '\0') clean += c;
    size_t at = 0;
    while (at < clean.size()) {
        const size_t e = clean.find(kEnd, at);
        if (e == std::string::npos) break;
        out.push_back(clean.substr(at, e - at));
        at = e + kEnd.size();
    }
    return out;
}

bool starts(const std::string &s, std::string_view p) { return s.compare(0, p.size(), p) == 0; }

// The fixture list written by the 2744 writer (aliases off) is the extended
// list without its SPEED lines.
TEST(Writer2744, FixtureIsTheExtendedListWithoutSpeedLines) {
    std::vector<uint8_t> buf(edl_kit::kFixtureCells * LM_CELL_SIZE);
    lm_edit_data *l = reinterpret_cast<lm_edit_data *>(buf.data());
    edl_kit::build_fixture(l, edl_kit::kFixtureCells);
    const std::vector<uint8_t> ext = edl_kit::dump_to_bytes(l);
    int rc = 0;
    const std::string d = write2744(l, 1, 4, nullptr, &rc);
    ASSERT_EQ(rc, 0);
    std::vector<std::string> want;
    // The expected list is made from the extended writer's own output, so a change to a line both
    // writers share does not need a second edit here.
    for (const std::string &s : lines(std::string(ext.begin(), ext.end())))
        if (!starts(s, "SPEED") && !starts(s, "EXTRA")) want.push_back(s);
    EXPECT_EQ(lines(d), want);
    EXPECT_EQ(d.find("SPEED"), std::string::npos);
    EXPECT_NE(d.find("DM+050"), std::string::npos);  // the speed stays in the row's own column
}

struct List {
    std::vector<uint8_t> buf = std::vector<uint8_t>(64 * LM_CELL_SIZE);
    lm_edit_data *l;
    List() { l = lm_initEditList(buf.data(), buf.size()); }
    // The register number is set after the cut is built, by looking up the A roll through the
    // returned cell index. It decides later what the VQE line shows.
    uint32_t cut(uint16_t no, uint32_t mode, const char *reel = "TAPE", uint16_t reg = 0) {
        lm_a_kit::Basis b;
        b.no = no;
        b.mode = mode;
        b.reel = "REC1";
        lm_a_kit::Roll a;
        a.reel = reel;
        const uint32_t c = lm_a_kit::cut(l, b, a);
        reinterpret_cast<lm_aroll *>(lm_GetBlockInEdit(l, &l[c], LM_BLK_AROLL))->t.effectRegNum = reg;
        return c;
    }
};

// Channel n is bit n + 2, so bits 11 and 12 are A9 and A10, and 0xF << 7 covers bits 7 to 10, A5
// to A8. Source rows are picked out by their width of 132 columns.
TEST(Writer2744, EditsByChannels) {
    List t;
    t.cut(1, (1u << 11) | (1u << 12));  // A9 A10 only: left out
    t.cut(2, 0xFu << 7);                // A5-A8 only: written with its marks
    t.cut(3, 0x4);
    int rc = 0;
    const std::string d = write2744(t.l, 1, 3, nullptr, &rc);
    ASSERT_EQ(rc, 0);
    std::vector<std::string> ids;
    for (const std::string &s : lines(d))
        if (s.size() == 132) ids.push_back(s.substr(0, 4));
    EXPECT_EQ(ids, (std::vector<std::string>{"0002", "0003"}));
    for (const std::string &s : lines(d))
        if (s.size() == 132 && starts(s, "0002")) {
            EXPECT_EQ(s.substr(110, 8), "A5A6A7A8");
        }
}

TEST(Writer2744, SplitLinesOfTheFirstGroupOnly) {
    const struct {
        const char *what;
        int channel;  // 0-based
        bool wantLine;
    } rows[] = {{"A2", 1, true}, {"A6", 5, false}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        List t;
        // The channel counts from 0, so its mode bit is 3 + channel: 1 gives bit 4 for A2, and 5
        // gives bit 8 for A6. Video is always on as well.
        const uint32_t c = t.cut(1, 0x4 | (1u << (3 + r.channel)));
        lm_multi_in *m = reinterpret_cast<lm_multi_in *>(lm_a_kit::put(t.l, c, LM_BLK_MULTI_IN));
        m->audiosplitInpoint[r.channel] = 10;
        int rc = 0;
        const std::string d = write2744(t.l, 1, 1, nullptr, &rc);
        ASSERT_EQ(rc, 0);
        EXPECT_EQ(d.find("SPLIT-IN") != std::string::npos, r.wantLine);
        EXPECT_EQ(d.find("SPLIT-EX"), std::string::npos);
        // The extended writer writes the A5-A8 group.
        FILE *fp = std::tmpfile();
        // The same list goes through the extended writer as a cross-check. It shows that the A6
        // split really is in the list and that the dialect leaves it out.
        ASSERT_EQ(lm_dumpEDL(t.l, fp, 1, 1), 0);
        const std::string e = slurp(fp);
        std::fclose(fp);
        EXPECT_NE(e.find(r.wantLine ? "SPLIT-IN" : "SPLIT-EXIN"), std::string::npos);
    }
}

TEST(Writer2744, AliasesAndVqeLines) {
    AliasReset reset;
    char table[10][7] = {};
    // Entry 1 belongs to VQ2 and entry 8 to CB1. The entry for VQ3 stays empty, which is the case
    // tested by edit 2.
    std::memcpy(table[1], "FX2", 3);
    std::memcpy(table[8], "BG1", 3);
    List t;
    t.cut(1, 0x1C, "VQ2", 12);
    t.cut(2, 0x1C, "VQ3", 5);  // no alias: own name, no VQE line
    t.cut(3, 0x1C, "CB1", 0);  // a colour background: alias, no VQE line
    t.cut(4, 0x1C, "VQ2", 0);  // no register: a VQE line without a number
    int rc = 0;
    const std::string d = write2744(t.l, 1, 4, &table[0][0], &rc);
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(gAliasEnable, 1);
    const std::vector<std::string> ls = lines(d);
    std::vector<std::string> vqe;
    for (size_t i = 0; i < ls.size(); i++) {
        if (!starts(ls[i], "VQE")) continue;
        ASSERT_LT(i + 1, ls.size());
        // Joins the VQE line to the first 11 characters of the next line, the edit number and the
        // reel. This checks the text and also that the line stands directly before its row.
        vqe.push_back(ls[i] + "|" + ls[i + 1].substr(0, 11));
    }
    const std::string withNo = std::string("VQE EFF-NO   12  " "|0001 FX2   ");
    // Without a register the label and number are blank but the line keeps its width: 3 letters
    // and 14 blanks make 17, the same as the numbered form.
    const std::string without = std::string("VQE").append(14, ' ').append("|0004 FX2   ");
    EXPECT_EQ(vqe, (std::vector<std::string>{withNo, without}));
    // The row checks run inside conditions, so these flags keep the test from passing when edit 2
    // or 3 was not written.
    bool saw2 = false, saw3 = false;
    for (const std::string &s : ls) {
        if (s.size() != 132) continue;
        if (starts(s, "0002")) {
            saw2 = true;
            EXPECT_EQ(s.substr(5, 6), "VQ3_  ");
        }
        if (starts(s, "0003")) {
            saw3 = true;
            EXPECT_EQ(s.substr(5, 6), "BG1   ");
        }
    }
    EXPECT_TRUE(saw2);
    EXPECT_TRUE(saw3);
}

TEST(Writer2744, AliasEqualToAReelIsEmptied) {
    AliasReset reset;
    char table[10][7] = {};
    std::memcpy(table[0], "TAPE", 4);  // VQ1's alias names a real reel of the list
    List t;
    t.cut(1, 0x1C, "TAPE");
    t.cut(2, 0x1C, "VQ1", 3);
    int rc = 0;
    const std::string d = write2744(t.l, 1, 2, &table[0][0], &rc);
    ASSERT_EQ(rc, 0);
    // The emptied alias also means no VQE line, even though the edit has register number 3. Its
    // row keeps the name VQ1 padded with an underscore.
    EXPECT_EQ(d.find("VQE"), std::string::npos);
    for (const std::string &s : lines(d))
        if (s.size() == 132 && starts(s, "0002")) {
            EXPECT_EQ(s.substr(5, 4), "VQ1_");
        }
}

TEST(Writer2744, Refusals) {
    List t;
    t.cut(1, 0x4);
    char table[10][7] = {};
    struct Row {
        const char *what;
        int rc;
        std::string bytes;
    };
    std::vector<Row> rows;
    {
        FILE *fp = std::tmpfile();
        // Items in a braced list are evaluated from left to right, so the writer runs before slurp
        // reads the file. The four calls share one file, and since slurp returns all of it, stray
        // bytes from an earlier call would show in the later rows too.
        rows.push_back({"null alias table", lm_dumpEDL2744_Alias(t.l, fp, 1, 1, nullptr), slurp(fp)});
        rows.push_back({"null list", lm_dumpEDL2744_Alias(nullptr, fp, 1, 1, &table[0][0]), slurp(fp)});
        rows.push_back({"unknown edit", lm_dumpEDL2744(t.l, fp, 2, 2), slurp(fp)});
        rows.push_back({"null reel", lm_dumpEDL2744_Rreel(t.l, fp, 1, 1, nullptr), slurp(fp)});
        std::fclose(fp);
    }
    for (const Row &r : rows) {
        EXPECT_EQ(r.rc, -1) << r.what;
        EXPECT_EQ(r.bytes, "") << r.what;
    }
    // A null file and a full device both give LM_ERR_FILE, unlike the bad arguments above, which
    // give -1.
    EXPECT_EQ(lm_dumpEDL2744(t.l, nullptr, 1, 1), LM_ERR_FILE);
    FILE *full = std::fopen("/dev/full", "w");
    if (full != nullptr) {
        EXPECT_EQ(lm_dumpEDL2744(t.l, full, 1, 1), LM_ERR_FILE);
        std::fclose(full);
    }
}

TEST(Writer2744, GivenRecorderReel) {
    List t;
    t.cut(1, 0x4);
    FILE *fp = std::tmpfile();
    // MST9 is not a reel of the list, whose edit was recorded on REC1, so finding it in the output
    // proves that the argument was used.
    ASSERT_EQ(lm_dumpEDL2744_Rreel(t.l, fp, 1, 1, "MST9"), 0);
    const std::string d = slurp(fp);
    std::fclose(fp);
    EXPECT_NE(d.find("MST9"), std::string::npos);
    EXPECT_NE(d.find("RECORDER REEL"), std::string::npos);
}

// The dialect has its own functions for splits and for the A, B, C and audio rows, while notes and
// keys go through the functions of the extended writer. The three split block types share one
// function.
TEST(Writer2744, RowTable) {
    const struct {
        const char *title;
        uint16_t type;
        FN_LM_WRITETOEXTRA w;
    } rows[LM_OUT2744_ROWS] = {
        {"Basic", 0x1000, nullptr},
        {"     ", 0x3000, lm_NoteExtraOut},
        {"Split", 0x1100, lm_SplitExtraOut2744},
        {"MultiSplit", 0x1101, lm_SplitExtraOut2744},
        {"MultiSplit", 0x1102, lm_SplitExtraOut2744},
        {"A Row", 0x2000, lm_ARowExtraOut2744},
        {"B Row", 0x2100, lm_BRowExtraOut2744},
        {"C Row", 0x2200, lm_CRowExtraOut2744},
        {"Audio", 0x2300, lm_AudioExtraOut2744},
        {"K1 Fill", 0x2500, lm_KFillExtraOut},
        {"K2 Fill", 0x2501, lm_KFillExtraOut},
        {"K3 Fill", 0x2502, lm_KFillExtraOut},
        {"K4 Fill", 0x2503, lm_KFillExtraOut},
        {"K1 Source", 0x2600, lm_KSourceExtraOut},
        {"K2 Source", 0x2601, lm_KSourceExtraOut},
        {"K3 Source", 0x2602, lm_KSourceExtraOut},
        {"K4 Source", 0x2603, lm_KSourceExtraOut},
    };
    for (int i = 0; i < LM_OUT2744_ROWS; i++) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(lmOut2744[i].szTitle, rows[i].title);
        EXPECT_EQ(lmOut2744[i].blockType, rows[i].type);
        EXPECT_EQ(lmOut2744[i].fpWriteOut, rows[i].w);
    }
}

}  // namespace
