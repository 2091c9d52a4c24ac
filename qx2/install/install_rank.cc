// Version keys, target codes and model masks of install packages and units.
#include "qx2/install/install.h"

#include <cstring>
#include <initializer_list>

namespace {

// Field widths of a version key: major, minor, build and revision of 12
// bits each above the title rank (2 bits). A number too large for its
// field is held at the largest number, below the field's two marks.
constexpr int64_t kFieldMax = 0xFFD;
constexpr int64_t kMarkNone = 0xFFE; // build: '_' or no digits
constexpr int64_t kMarkEnd = 0xFFF;  // the text ended before this field

struct Cursor {
    const char *p;
    bool digit() const { return *p >= '0' && *p <= '9'; }
    // The digits at p as a number (held at kFieldMax); false without digits.
    bool number(int64_t *out)
    {
        if (!digit())
            return false;
        int64_t v = 0;
        while (digit()) {
            if (v <= kFieldMax)
                v = v * 10 + (*p - '0');
            p++;
        }
        *out = v > kFieldMax ? kFieldMax : v;
        return true;
    }
    // Skips to the next digit or the end; true when a '_' was passed.
    bool skip()
    {
        bool underscore = false;
        while (*p && !digit()) {
            if (*p == '_')
                underscore = true;
            p++;
        }
        return underscore;
    }
};

bool has_any(const char *text, std::initializer_list<const char *> words)
{
    for (const char *w : words)
        if (std::strstr(text, w))
            return true;
    return false;
}

} // namespace

int64_t install_version_rank(const char *version, const char *title)
{
    Cursor c{version ? version : ""};
    if (*c.p == 'V')
        c.p++;
    int64_t major = 0, minor = 0, build = kMarkEnd, revision = kMarkEnd;
    const bool has_major = c.number(&major);
    if (*c.p == '.')
        c.p++;
    if (!c.number(&minor))
        minor = kMarkEnd;
    if (*c.p) {
        if (c.skip()) {
            build = kMarkNone;
        } else if (!c.number(&build)) {
            build = kMarkNone;
        }
        if (*c.p) {
            c.skip();
            // A revision without digits ranks as revision 84.
            if (!c.number(&revision))
                revision = 84;
        }
    }
    const char *t = title ? title : "";
    const int64_t rank = has_any(t, {"Upgrade", "UPGRADE", "upgrade"}) ? 2 : has_any(t, {"Full", "full", "FULL"}) ? 1 : 0;
    int64_t key = (major << 38) | (minor << 26) | (build << 14) | (revision << 2) | rank;
    if (!has_major)
        key -= int64_t{1} << 62;
    return key;
}

int install_target_code(const char *target)
{
    struct Row {
        const char *name;
        int code;
    };
    static constexpr Row kRows[] = {{"MENU", 0}, {"PNL", 3}, {"CTRL", 3}, {"DCU", 4},
                                    {"SWR", 1},  {"KTR", 1}, {"VQE", 2},  {"JXR", 2}};
    for (const Row &r : kRows)
        if (target && !std::strcmp(target, r.name))
            return r.code;
    return -1;
}

namespace {

// One rule of a target's list: the first rule with any of its words wins.
struct MaskRule {
    std::initializer_list<const char *> words;
    int mask;
};

int first_rule(const char *t, std::initializer_list<MaskRule> rules, int *mask)
{
    for (const MaskRule &r : rules)
        if (has_any(t, r.words)) {
            *mask = r.mask;
            return 1;
        }
    return 0;
}

int menu_mask(const char *t)
{
    if (has_any(t, {"WDQ6474A", "WDQ-6474A"}))
        return 2;
    if (has_any(t, {"WDQ6474", "WDQ-6474"}) || !std::strstr(t, "LQP") || std::strstr(t, "KTR"))
        return 1;
    return std::strstr(t, "WDQ") ? 1 : 0;
}

int switcher_mask(const char *t)
{
    int m = 0;
    if (first_rule(t,
                   {{{"KTR6444/YRZ2444/SF"}, 15},
                    {{"KTR6444/SF"}, 3},
                    {{"KTR6444ALL1"}, 63},
                    {{"KTR6444ALL2"}, 127},
                    {{"KTR6444SD", "KTR-6444SD"}, 64},
                    {{"KTR6444SF", "KTR-6444SF"}, 2},
                    {{"KTR6444ASF", "KTR-6444ASF"}, 32},
                    {{"KTR6444A", "KTR-6444A"}, 16},
                    {{"KTR6444GSF", "KTR-6444GSF"}, 256},
                    {{"KTR6444G", "KTR-6444G"}, 128},
                    {{"KTR6444XSF", "KTR-6444XSF"}, 2048},
                    {{"KTR6444X", "KTR-6444X"}, 1024},
                    {{"KTR6444E", "KTR-6444E", "KTR8444", "KTR-8444"}, 512},
                    {{"KTR6444", "KTR-6444"}, 1},
                    {{"YRZ2444SF", "YRZ-2444SF"}, 8},
                    {{"YRZ2444", "YRZ-2444"}, 4}},
                   &m))
        return m;
    if (std::strstr(t, "LQP") && !std::strstr(t, "KTR"))
        return std::strstr(t, "YRZ") ? 1 : 0;
    return 1;
}

int vqe_mask(const char *t)
{
    int m = 0;
    if (first_rule(t,
                   {{{"JXR2444", "JXR-2444"}, 4},
                    {{"TQVW2014", "TQVW-2014"}, 2},
                    {{"JXR6444A", "JXR-6444A"}, 8},
                    {{"WDQ6014E", "WDQ-6014E", "WDQ8014", "WDQ-8014"}, 16},
                    {{"JXR6444", "JXR-6444"}, 1},
                    {{"User Texture Package"}, 6}},
                   &m))
        return m;
    if (std::strstr(t, "WDQ") && !std::strstr(t, "JXR") && !std::strstr(t, "TQVW"))
        return 0;
    if (std::strstr(t, "LQP") && !std::strstr(t, "JXR"))
        return std::strstr(t, "TQVW") ? 1 : 0;
    return 1;
}

int panel_mask(const char *t)
{
    int m = 0;
    if (first_rule(t,
                   {{{"WDQ6474A/GXN2444A"}, 34},
                    {{"WDQ6474/GXN2444"}, 9},
                    {{"GXN2444A", "GXN-2444A"}, 32},
                    {{"GXN2444", "GXN-2444"}, 8},
                    {{"GXN6444A", "GXN-6444A"}, 16},
                    {{"GXN6444", "GXN-6444"}, 4},
                    {{"WDQ6474A", "WDQ-6474A"}, 2},
                    {{"WDQ6474B", "WDQ-6474B"}, 64}},
                   &m))
        return m;
    if (has_any(t, {"WDQ6474", "WDQ-6474"}) || !std::strstr(t, "LQP") || std::strstr(t, "KTR"))
        return 1;
    return std::strstr(t, "WDQ") ? 1 : 0;
}

int dcu_mask(const char *t)
{
    const bool a = std::strstr(t, "3916") != nullptr, b = std::strstr(t, "1916") != nullptr;
    return a && b ? 3 : a ? 1 : b ? 2 : 1;
}

} // namespace

int install_model_mask(int target, const char *text)
{
    const char *t = text ? text : "";
    if (!std::strcmp(t, "--") || !std::strcmp(t, "N/A"))
        return 0;
    switch (target) {
    case 0: return menu_mask(t);
    case 1: return switcher_mask(t);
    case 2: return vqe_mask(t);
    case 3: return panel_mask(t);
    case 4: return dcu_mask(t);
    default: return 0;
    }
}
