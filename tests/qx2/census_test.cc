// How the census turns what the menu sent into its distinct lines: each
// setting keeps, as its context, the type put last before it was first sent.
// And what of the daemon's log between a line's marks counts against it.

#include "tests/qx2/support/census_kit.h"

#include <cstdio>
#include <initializer_list>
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

// The daemon's log lines as the census reads them.
std::string log_line(int module, const std::string &text)
{
    char head[32];
    std::snprintf(head, sizeof head, "[Dec 29 17:02:26][%3d] ", module);
    return head + text + "\n";
}

const std::string kRule(60, '#');
const std::string kRefusal = "encode_command: create_command() returns -1.";
const std::string kNoEncoder = "No function available for Encode.";

// A refused record as encode_command logs it: the refusal and the dump of
// the record, create_command's line about a row without an encoder before
// them when `no_encoder`.
std::string refusal(const std::string &arg, bool no_encoder = false)
{
    std::string t = no_encoder ? log_line(39, kNoEncoder) : "";
    t += log_line(38, kRefusal) + log_line(38, kRule);
    t += log_line(38, "data->arg =         [" + arg + "]");
    t += log_line(38, "data->value =       []");
    t += log_line(38, "data->cmdid =       [7]");
    t += log_line(38, "data->cid =         [3]");
    t += log_line(38, "data->num_arg1 =    [0]");
    t += log_line(38, "data->cmdargp->name = [PNL2]");
    t += log_line(38, "data->cmdargp->cmd1 = [0x0000]");
    return t + log_line(38, kRule);
}

// The texts a verdict shows, as telling() joins them.
std::string shown(std::initializer_list<std::pair<int, std::string>> lines)
{
    std::string out;
    for (const auto &[module, text] : lines) {
        std::string l = log_line(module, text);
        l.pop_back();
        out += (out.empty() ? "" : " | ") + l;
    }
    return out;
}

const std::string kKey2 = "Engineering Setup@Panel@Prefs/Utility@Key2 Bus Button Assign@Label@50";
const std::string kMacro = "Engineering Setup@Panel@Config@Program Button@Multi Function Module@Eff Macro Edit Assign@3";
const std::string kFormat = "Engineering Setup@System@Format@Video Format@PNL";

struct WindowCase {
    const char *what;
    std::string line;
    std::string window; // the log between the line's marks
    std::string why;    // what counts against the line
};

TEST(CensusRefusalRecords, ARecordCountsOnlyAgainstTheLineItsDumpNames)
{
    const WindowCase cases[] = {
        {"the line's own refusal", "add " + kKey2, refusal(kKey2 + "#"), shown({{38, kRefusal}})},
        {"the refusal of the menu's own read of another panel's video format", "add " + kKey2,
         refusal(kFormat + "2#"), ""},
        {"a record of the daemon's own, without client text", "add " + kMacro, refusal(""), ""},
        {"a put's argument holds its value", "put " + kKey2 + "#CAM 1", refusal(kKey2 + "#CAM 1"),
         shown({{38, kRefusal}})},
        {"a put of the same row with another value", "put " + kKey2 + "#CAM 1", refusal(kKey2 + "#CAM 2"), ""},
        {"an assign's argument is the path after the knob", "assign Knob1#" + kMacro, refusal(kMacro + "#"),
         shown({{38, kRefusal}})},
        {"a record of a row below the line's", "add " + kMacro.substr(0, kMacro.rfind('@')), refusal(kMacro + "#"), ""},
        {"a row without an encoder: create_command's line goes with its record", "read " + kKey2,
         refusal(kFormat + "3#", true), ""},
        {"a refusal without its dump still counts", "add " + kMacro, log_line(38, kRefusal),
         shown({{38, kRefusal}})},
        {"a parser's text is no record and counts", "add " + kMacro,
         log_line(34, "analyze_client_arg: ERROR, could not analyse args."),
         shown({{34, "analyze_client_arg: ERROR, could not analyse args."}})},
        {"a mixed window: the menu's refusals around the line's own, a decoder's text", "add " + kKey2,
         refusal(kFormat + "2#") + log_line(77, "panel_dec_byte: refused, flag = 0.") + refusal(kKey2 + "#", true) +
             log_line(39, "create_command: encfunc returns -1, free(*cmddata = 0x602000000010), *cmddata->next = (nil).") +
             refusal(kFormat + "4#") + refusal("") + refusal(kMacro + "#"),
         shown({{39, kNoEncoder}, {38, kRefusal}})},
    };
    for (const WindowCase &c : cases)
        EXPECT_EQ(census_kit::telling(c.line, c.window), c.why) << c.what;
}

// A served line belies an entry that lists it as silent or unknown in the
// census's own system; a line left so, an entry of the walk's system alone
// and an entry for any outcome are not belied.
TEST(CensusListedReasons, AServedLineBeliesTheEntryThatListsItSilent)
{
    std::vector<census_kit::Listed> list(4);
    list[0] = {"silent", "[ar]* Router@Router Control@*", "no router", false};
    list[1] = {"silent", "add Macro@Reg@On Line Edit@*", "no macro edit mode", true};
    list[2] = {"any", "add Panel@Common@Knob?", "raw turn counts", false};
    list[3] = {"unknown", "* Misc@Enable@Port Enable@VQE@*", "no such row", false};
    using census_kit::Outcome;
    struct Case {
        std::string line;
        Outcome outcome;
        const census_kit::Listed *belied;
    } cases[] = {
        {"add Router@Router Control@Dest Name@5", Outcome::Served, &list[0]},
        {"add Router@Router Control@Dest Name@5", Outcome::Silent, nullptr},
        {"remove Router@Router Control@Dest Name@5", Outcome::Served, nullptr},
        {"add Macro@Reg@On Line Edit@Recall", Outcome::Served, nullptr},
        {"add Panel@Common@Knob3", Outcome::Served, nullptr},
        {"add Misc@Enable@Port Enable@VQE@VQE1@GPI", Outcome::Served, &list[3]},
        {"remove Misc@Enable@Port Enable@VQE@VQE1@GPI", Outcome::Served, &list[3]},
        {"add Misc@Enable@ZEK Editor@Editor Enable", Outcome::Served, nullptr},
    };
    for (const Case &c : cases)
        EXPECT_EQ(census_kit::belied(list, {c.line, c.outcome, ""}), c.belied) << c.line;
}

} // namespace
