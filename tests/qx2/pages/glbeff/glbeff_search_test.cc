// The page search over the Global Effect pages: which row a request opens
// for the processors, their models, the links, dual-processor dual-link
// operation and 3D mode, and which requests open nothing.
#include "tests/qx2/support/glbeff_page_kit.h"

#include <gtest/gtest.h>

namespace {

using namespace glbeff_page_kit;

// Takes the links as a mask, so L12 | L23 sets two of them at once and 0 sets none; the other
// members keep their defaults.
Vqe v_links(int links) { Vqe v; v.links = links; return v; }
// Sets the dual-link flag along with the 3D one, so each 3D case also proves that 3D wins:
// 0x42110000 must give 0x42111000 here, not the 0x42110900 of v_dpdl().
Vqe v_d3() { Vqe v; v.d3 = 1; v.dpdl = 1; return v; }
Vqe v_dpdl() { Vqe v; v.dpdl = 1; return v; }
// Works on its own copy and leaves types alone, unlike v_m5. It stacks model 5 on another state to
// test which condition is looked at first.
Vqe with_m5(Vqe v) { v.m0 = 5; return v; }
// The number of entries in types matters: with two, 0x42210000 stays on its own side at
// 0x42210100, with one it must open 0x42110800 on the other side.
Vqe v_m5(int n = 2) { Vqe v; v.m0 = 5; v.types.assign(n, 32); return v; }
Vqe v_types(std::vector<int> t) { Vqe v; v.types = std::move(t); return v; }

// One search: the processor state, the page asked for and the row that must open. The name is
// there to identify the case when it fails.
struct SearchCase {
    const char *name;
    Vqe vqe;
    // With the low 16 bits zero the search picks the variant from the state; a request that
    // already names one, such as 0x42210900, must come back unchanged.
    uint32_t request;
    uint32_t row; // 0: no page
};

// Where conditions meet, the expected order is 3D, dual link, model 5, then links. The two sides
// don't number their variants alike: dual link is .900 on 4211 but .800 on 4221, and .200 on 4213
// but .100 on 4223, so a row can't be derived from its counterpart. For Brick the links must
// adjoin: L12 | L23 gives .100, while L12 | L34, also two links, gives .200.
const SearchCase kCases[] = {
    // Global Effect Status
    {"status plain", Vqe{}, 0x42000000, 0x42000000},
    {"status model 5", v_m5(), 0x42000000, 0x42000100},
    {"status dual link", v_dpdl(), 0x42000000, 0x42000200},
    {"status 3D", v_d3(), 0x42000000, 0x42000400},
    {"status 3D before dual link and model 5", with_m5(v_d3()), 0x42000000, 0x42000400},
    {"status dual link before model 5", with_m5(v_dpdl()), 0x42000000, 0x42000200},
    {"status .300 by number", Vqe{}, 0x42000300, 0x42000300},
    // Combiner priority Ch1-Ch4
    {"4211 3D mode", v_d3(), 0x42110000, 0x42111000},
    {"4211 dual link", v_dpdl(), 0x42110000, 0x42110900},
    {"4211 3D before model 5", with_m5(v_d3()), 0x42110000, 0x42111000},
    {"4211 dual link before model 5", with_m5(v_dpdl()), 0x42110000, 0x42110900},
    {"4211 model 5 before the links", [] { Vqe v = v_m5(); v.links = L12 | L23; return v; }(), 0x42110000, 0x42110800},
    {"4211 model 5", v_m5(), 0x42110000, 0x42110800},
    {"4211 no link", v_links(0), 0x42110000, 0x42110100},
    {"4211 L12", v_links(L12), 0x42110000, 0x42110100},
    {"4211 L12 L23", v_links(L12 | L23), 0x42110000, 0x42110200},
    {"4211 L23", v_links(L23), 0x42110000, 0x42110300},
    {"4211 L23 L34", v_links(L23 | L34), 0x42110000, 0x42110400},
    {"4211 L34", v_links(L34), 0x42110000, 0x42110500},
    {"4211 L12 L34", v_links(L12 | L34), 0x42110000, 0x42110600},
    {"4211 all three", v_links(L12 | L23 | L34), 0x42110000, 0x42110700},
    {"4211 links of the other side only", v_links(L56 | L67), 0x42110000, 0x42110100},
    // Combiner priority Ch5-Ch8
    {"4221 3D mode", v_d3(), 0x42210000, 0x42211000},
    {"4221 dual link", v_dpdl(), 0x42210000, 0x42210800},
    {"4221 no link", v_links(0), 0x42210000, 0x42210100},
    {"4221 L56", v_links(L56), 0x42210000, 0x42210100},
    {"4221 L56 L67", v_links(L56 | L67), 0x42210000, 0x42210200},
    {"4221 L67", v_links(L67), 0x42210000, 0x42210300},
    {"4221 L67 L78", v_links(L67 | L78), 0x42210000, 0x42210400},
    {"4221 L78", v_links(L78), 0x42210000, 0x42210500},
    {"4221 L56 L78", v_links(L56 | L78), 0x42210000, 0x42210600},
    {"4221 all three", v_links(L56 | L67 | L78), 0x42210000, 0x42210700},
    {"4221 .900 by number", Vqe{}, 0x42210900, 0x42210900},
    {"4221 model 5, two processors", v_m5(2), 0x42210000, 0x42210100},
    {"422x with model 5 and one processor opens 4211.0", v_m5(1), 0x42210000, 0x42110800},
    {"4227 with model 5 and one processor opens 4211.0", v_m5(1), 0x42270000, 0x42110800},
    // Brick
    {"4212 3D", v_d3(), 0x42120000, 0x42120400},
    {"4212 dual link", v_dpdl(), 0x42120000, 0x42120300},
    {"4212 L12 L23", v_links(L12 | L23), 0x42120000, 0x42120100},
    {"4212 L23 L34", v_links(L23 | L34), 0x42120000, 0x42120100},
    {"4212 L12 only", v_links(L12), 0x42120000, 0x42120200},
    {"4212 L12 L34", v_links(L12 | L34), 0x42120000, 0x42120200},
    {"4212 model 5: none", v_m5(), 0x42120000, 0},
    {"4222 L56 L67", v_links(L56 | L67), 0x42220000, 0x42220100},
    {"4222 L67 L78", v_links(L67 | L78), 0x42220000, 0x42220100},
    {"4222 none", v_links(0), 0x42220000, 0x42220200},
    {"4222 dual link", v_dpdl(), 0x42220000, 0x42220300},
    {"4222 3D", v_d3(), 0x42220000, 0x42220400},
    // Shadow
    {"4213 3D", v_d3(), 0x42130000, 0x42130300},
    {"4213 dual link", v_dpdl(), 0x42130000, 0x42130200},
    {"4213 model 5", v_m5(), 0x42130000, 0x42130100},
    {"4213 3D before model 5", with_m5(v_d3()), 0x42130000, 0x42130300},
    {"4213 plain", Vqe{}, 0x42130000, 0x42130000},
    {"4223 3D", v_d3(), 0x42230000, 0x42230300},
    {"4223 dual link", v_dpdl(), 0x42230000, 0x42230100},
    {"4223 plain", Vqe{}, 0x42230000, 0x42230000},
    {"4223 .200 by number", Vqe{}, 0x42230200, 0x42230200},
    // 3D Mode
    {"4216 3D", v_d3(), 0x42160000, 0x42160200},
    {"4216 dual link", [] { Vqe v = v_dpdl(); v.types = {8}; return v; }(), 0x42160000, 0x42160100},
    {"4216 plain", Vqe{}, 0x42160000, 0x42160000},
    {"4216 without type 8 or 4: none", v_types({1, 2}), 0x42160000, 0},
    {"4226 3D", v_d3(), 0x42260000, 0x42260200},
    {"4226 plain, type 8", v_types({8, 1}), 0x42260000, 0x42260000},
    {"4226 without type 8 or 4: none", v_types({32}), 0x42260000, 0},
    // Combine Gp Select
    {"4217 3D", v_d3(), 0x42170000, 0x42170200},
    {"4217 dual link", v_dpdl(), 0x42170000, 0x42170100},
    {"4217 plain", Vqe{}, 0x42170000, 0x42170000},
    {"4217 model 5: none", v_m5(), 0x42170000, 0},
    {"4227 3D", v_d3(), 0x42270000, 0x42270300},
    {"4227 dual link", v_dpdl(), 0x42270000, 0x42270100},
    {"4227 plain", Vqe{}, 0x42270000, 0x42270000},
    {"4227 .200 by number", Vqe{}, 0x42270200, 0x42270200},
};

// Joins the page fixture, which supplies open_with, to the parameter interface, so each entry of
// kCases runs as a test with its own fixture object.
class GlbeffSearch : public glbeff_page_kit::Fixture, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(GlbeffSearch, OpensThePartsPage)
{
    const SearchCase &c = GetParam();
    EXPECT_EQ(open_with(c.vqe, c.request), c.row) << c.name;
}

// The tests are numbered by position in kCases, so an entry put in the middle shifts the numbers
// of those after it.
INSTANTIATE_TEST_SUITE_P(Rows, GlbeffSearch, ::testing::ValuesIn(kCases));

// Every row of the page table that the Global Effect pages own is there
// once, with the path its page puts its commands under.
struct RowCase {
    uint32_t id;
    const char *side;
    const char *name;
};
// A selection of variants from each page and side. Others, such as 0x42110200, are covered by the
// searches in kCases instead.
const RowCase kRows[] = {
    {0x42110100, "Ch1-Ch4", "Combiner Priority"}, {0x42110700, "Ch1-Ch4", "Combiner Priority"},
    {0x42111000, "Ch1-Ch4", "Combiner Priority"}, {0x42210900, "Ch5-Ch8", "Combiner Priority"},
    {0x42120300, "Ch1-Ch4", "Brick"},             {0x42220400, "Ch5-Ch8", "Brick"},
    {0x42130100, "Ch1-Ch4", "Shadow"},            {0x42230300, "Ch5-Ch8", "Shadow"},
    {0x42160200, "Ch1-Ch4", "3D Mode"},           {0x42260100, "Ch5-Ch8", "3D Mode"},
    {0x42170200, "Ch1-Ch4", "Combine Gp Select"}, {0x42270300, "Ch5-Ch8", "Combine Gp Select"},
};

// Reads the table directly and opens no page, so it needs no fixture.
TEST(GlbeffRows, PathsOfTheRows)
{
    for (const RowCase &r : kRows) {
        int n = 0;
        // The table is walked up to its end mark, the id 0xFFFFFFFF, and on past a match, so that
        // a duplicate is counted too.
        for (PageTable *p = PageTableRows; p->id != 0xFFFFFFFFu; p++) {
            if (p->id != r.id)
                continue;
            n++;
            EXPECT_STREQ(p->path[0], "Global Effect");
            EXPECT_STREQ(p->path[1], r.side);
            EXPECT_STREQ(p->path[2], r.name);
        }
        // Also catches a missing row: n stays 0 and the path checks above never run. The id is
        // printed in hex to read as it does in kRows.
        EXPECT_EQ(n, 1) << std::hex << r.id;
    }
}

} // namespace
