// Version ranks, target codes and model masks of install packages.
#include "qx2/install/install.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Sorts version texts (with titles) newest first.
std::vector<std::string> ranked(std::vector<std::pair<std::string, std::string>> packages)
{
    std::stable_sort(packages.begin(), packages.end(), [](const auto &a, const auto &b) {
        return install_version_rank(a.first.c_str(), a.second.c_str()) >
               install_version_rank(b.first.c_str(), b.second.c_str());
    });
    std::vector<std::string> out;
    for (const auto &p : packages)
        out.push_back(p.first + " " + p.second);
    return out;
}

TEST(InstallVersionRank, OrdersVersionsFieldByField)
{
    struct Case {
        const char *newer, *older;
    } cases[] = {
        {"V1.20", "V1.20.03"},        // a release ranks above its builds
        {"V1.20.03", "V1.20.02"},     //
        {"V1.20_05", "V1.20.03"},     // an underscore revision ranks above numbered builds
        {"V1.20.03", "V1.20.03.07"},  // a build without revision ranks above its revisions
        {"V1.20.03.07", "V1.20.03.06"},
        {"V1.20.04", "V1.20.03.86"},  // a revision above 84 stays in its own field
        {"V1.20.04.00", "V1.20.03.255"},
        {"V1.20.03.01", "V1.20.03.00"},
        {"V1.21", "V1.20"},
        {"V2.00", "V1.99"},
        {"V300.00", "V299.00"},       // a major above 255 stays positive and ordered
        {"V1.20.03.85", "V1.20.03.84"},
        {"V0.01", "none"},            // a text without digits ranks below all
        {"V1.05", "V1.04"},
        {"V1.20_a_06", "V1.20_x_05"},  // more than one '_' or letter before the revision
        {"V1.20__", "V1.20.03"},
    };
    for (const Case &c : cases)
        EXPECT_GT(install_version_rank(c.newer, ""), install_version_rank(c.older, "")) << c.newer << " > " << c.older;
    EXPECT_LT(install_version_rank("none", ""), 0);
    EXPECT_LT(install_version_rank("Vx.y", "Upgrade"), 0);
}

TEST(InstallVersionRank, TitleRanksPackagesOfOneVersion)
{
    EXPECT_EQ(ranked({{"V1.20", "KTR Full"}, {"V1.20", "KTR Upgrade"}, {"V1.20", "KTR"}, {"V2.00", "KTR"}}),
              (std::vector<std::string>{"V2.00 KTR", "V1.20 KTR Upgrade", "V1.20 KTR Full", "V1.20 KTR"}));
    for (const char *up : {"Upgrade", "UPGRADE", "upgrade"})
        for (const char *full : {"Full", "full", "FULL"})
            EXPECT_GT(install_version_rank("V1.20.03.07", up), install_version_rank("V1.20.03.07", full));
    EXPECT_GT(install_version_rank("V1.20.03.06", "other"), install_version_rank("V1.20.03.05", "Upgrade"))
        << "the title never outweighs a revision";
}

TEST(InstallTargetCode, ComparesExactly)
{
    struct Case {
        const char *text;
        int code;
    } cases[] = {{"MENU", 0}, {"PNL", 3}, {"CTRL", 3}, {"DCU", 4}, {"SWR", 1}, {"KTR", 1},
                 {"VQE", 2},  {"JXR", 2}, {"swr", -1}, {"dcu", -1}, {"", -1}, {"SWR1", -1}};
    for (const Case &c : cases)
        EXPECT_EQ(install_target_code(c.text), c.code) << c.text;
}

TEST(InstallModelMask, FollowsEachTargetsRules)
{
    struct Case {
        int target;
        const char *text;
        int mask;
    } cases[] = {
        {0, "WDQ-6474A/B", 2},        {0, "WDQ6474 menu", 1},        {0, "LQP menu", 0},
        {0, "LQP KTR", 1},            {0, "LQP WDQ", 1},             {0, "--", 0},
        {0, "N/A", 0},                {1, "KTR6444/YRZ2444/SF", 15}, {1, "KTR6444/SF", 3},
        {1, "KTR6444ALL1", 63},       {1, "KTR6444ALL2", 127},       {1, "KTR-6444SD", 64},
        {1, "KTR-6444SF", 2},         {1, "KTR-6444ASF", 32},        {1, "KTR-6444A", 16},
        {1, "KTR6444GSF", 256},       {1, "KTR-6444G", 128},         {1, "KTR6444XSF", 2048},
        {1, "KTR-6444X", 1024},       {1, "KTR-8444", 512},          {1, "KTR6444E", 512},
        {1, "KTR-6444", 1},           {1, "YRZ-2444SF", 8},          {1, "YRZ2444", 4},
        {1, "LQP YRZ", 1},            {1, "LQP only", 0},            {1, "anything", 1},
        {2, "JXR-2444", 4},           {2, "TQVW2014", 2},            {2, "JXR-6444A", 8},
        {2, "WDQ-8014", 16},          {2, "WDQ6014E", 16},           {2, "JXR6444", 1},
        {2, "User Texture Package", 6}, {2, "WDQ other", 0},         {2, "LQP TQVW", 1},
        {2, "LQP other", 0},          {2, "other", 1},               {3, "WDQ6474A/GXN2444A", 34},
        {3, "WDQ6474/GXN2444", 9},    {3, "GXN-2444A", 32},          {3, "GXN2444", 8},
        {3, "GXN-6444A", 16},         {3, "GXN6444", 4},             {3, "WDQ-6474A", 2},
        {3, "WDQ-6474B", 64},         {3, "WDQ6474", 1},             {3, "LQP", 0},
        {3, "LQP WDQ", 1},            {4, "DCU 3916 1916", 3},       {4, "3916", 1},
        {4, "1916", 2},               {4, "other", 1},               {5, "KTR", 0},
        {-1, "KTR", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(install_model_mask(c.target, c.text), c.mask) << c.target << " " << c.text;
}

} // namespace
