// How the census turns what the menu sent into its distinct lines: each
// setting keeps, as its context, the type put last before it was first sent.

#include "tests/qx2/support/census_kit.h"

#include <string>
#include <utility>
#include <vector>

namespace {

struct ContextCase {
    const char *sent;
    std::vector<std::pair<std::string, std::string>> lines; // distinct line, its context
};

const std::string kType = "put VQE@Non Linear@Type#";
const std::string kSetting = "put VQE@Non Linear/Corner Pin@Non Linear@";

TEST(CensusLineContext, EachSettingKeepsTheTypePutLastBeforeItsFirstSending)
{
    const ContextCase cases[] = {
        // The type put before the setting, the last of several.
        {"put VQE@Non Linear@Type#Flag\nput VQE@Non Linear@Type#Wave\n"
         "put VQE@Non Linear/Corner Pin@Non Linear@Wave@Mode#H&V\n",
         {{kType + "Flag", ""}, {kType + "Wave", ""}, {kSetting + "Wave@Mode#H&V", kType + "Wave"}}},
        // Sent again after another type: the first sending's context stays.
        {"put VQE@Non Linear@Type#Wave\nput VQE@Non Linear/Corner Pin@Non Linear@Wave@Lock#true\n"
         "put VQE@Non Linear@Type#Flag\nput VQE@Non Linear/Corner Pin@Non Linear@Wave@Lock#true\n",
         {{kType + "Wave", ""}, {kSetting + "Wave@Lock#true", kType + "Wave"}, {kType + "Flag", ""}}},
        // A type already seen is no new line, yet it is the context after it.
        {census_kit::kTypeThenSettings,
         {{kType + "Wave", ""},
          {kType + "Flag", ""},
          {kSetting + "Wave@Mode#H&V", kType + "Wave"},
          {kSetting + "Flag@Form@Form#2", kType + "Flag"}}},
        // An empty type (the effect off) is a context like any other.
        {"put VQE@Non Linear@Type#\nput VQE@Non Linear/Corner Pin@Non Linear@Wave@Lock#false\n",
         {{kType, ""}, {kSetting + "Wave@Lock#false", kType}}},
        // No type before it: sent as it is.
        {"put VQE@Non Linear/Corner Pin@Non Linear@Flag@Lock#true\nput VQE@Non Linear@Type#Flag\n",
         {{kSetting + "Flag@Lock#true", ""}, {kType + "Flag", ""}}},
        // Subscriptions, the type row under its other name and corner
        // pinning do not depend on the type.
        {"put VQE@Non Linear@Type#Swirl\nadd VQE@Non Linear/Corner Pin@Non Linear@Swirl@Position@Center X\n"
         "put VQE@Non Linear/Corner Pin@Non Linear#Wave\n"
         "put VQE@Non Linear/Corner Pin@Corner Pinning@Crop Link#true\n",
         {{kType + "Swirl", ""},
          {"add VQE@Non Linear/Corner Pin@Non Linear@Swirl@Position@Center X", ""},
          {"put VQE@Non Linear/Corner Pin@Non Linear#Wave", ""},
          {"put VQE@Non Linear/Corner Pin@Corner Pinning@Crop Link#true", ""}}},
    };
    for (const ContextCase &c : cases) {
        std::vector<std::pair<std::string, std::string>> got;
        for (const census_kit::Line &l : census_kit::distinct_lines(c.sent))
            got.emplace_back(l.text, l.context);
        EXPECT_EQ(got, c.lines) << c.sent;
    }
}

} // namespace
