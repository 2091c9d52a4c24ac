// Readers of the combiner, combine group and 3D value tallies of the Global
// Effect pages, and the registration of the pages' tab bars and column.
#include "qx2/pages/glbeff/glbeff_pages.h"

#include "qx2/objects/hfvf.h"
#include "qx2/runtime/log.h"

#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr const char *kItems[3] = {"Auto", "Mix", "Depth"};

bool ends_with(std::string_view s, std::string_view tail)
{
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The path names the item itself ("...Combiner Priority@<name>"), not a
// setting under it such as "@Mix@Mix".
bool is_item_path(std::string_view path, std::string_view name)
{
    if (!ends_with(path, name))
        return false;
    std::string_view head = path.substr(0, path.size() - name.size());
    return ends_with(head, "Combiner Priority@");
}

constexpr const char *kPairs[4] = {"Ch1-Ch2", "Ch3-Ch4", "Ch5-Ch6", "Ch7-Ch8"};

// The exact pair path "Global Effect@<pair>@Combiner Priority@<item>": the
// item, or -1.
int pair_item(std::string_view path, int pair)
{
    static constexpr std::string_view head = "Global Effect@";
    if (path.substr(0, head.size()) != head)
        return -1;
    std::string_view rest = path.substr(head.size());
    std::string_view p = kPairs[pair];
    if (rest.substr(0, p.size()) != p)
        return -1;
    rest = rest.substr(p.size());
    for (int i = 0; i < 3; i++)
        if (rest == std::string("@Combiner Priority@") + kItems[i])
            return i;
    return -1;
}

} // namespace

int glbeff_combiner_tally(int kind, const char *path, const char *value, int *item, int *flag)
{
    if (!path || !value || !item || !flag)
        return -1;
    std::string_view sp(path);
    int handler = -1, it = -1;
    bool itself = false;
    switch (kind) {
    case GLB_TALLY_CHANNEL:
        for (int i = 0; i < 3 && it < 0; i++)
            if (std::strstr(path, (std::string("@") + kItems[i]).c_str())) {
                it = i;
                handler = 0;
                itself = is_item_path(sp, kItems[i]);
            }
        break;
    case GLB_TALLY_TWO_COMBINERS:
        for (int c = 0; c < 2 && it < 0; c++)
            for (int i = 0; i < 3 && it < 0; i++) {
                std::string name = std::string(c ? "Combiner2 " : "Combiner1 ") + kItems[i];
                if (std::strstr(path, name.c_str())) {
                    it = i;
                    handler = c;
                    itself = is_item_path(sp, name);
                }
            }
        break;
    case GLB_TALLY_FOUR:
        for (int i = 0; i < 3 && it < 0; i++)
            if (std::strstr(path, kItems[i])) {
                it = i;
                handler = 0;
                itself = is_item_path(sp, kItems[i]);
            }
        break;
    case GLB_TALLY_PAIR14:
    case GLB_TALLY_PAIR58:
    case GLB_TALLY_PAIR56: {
        int first = kind == GLB_TALLY_PAIR14 ? 0 : 2, pairs = kind == GLB_TALLY_PAIR56 ? 1 : 2;
        for (int p = 0; p < pairs && it < 0; p++) {
            int i = pair_item(sp, first + p);
            if (i >= 0) {
                it = i;
                handler = p;
                itself = true;
            }
        }
        break;
    }
    default: return -1;
    }
    if (it < 0)
        return -1;
    if (!std::strcmp(value, "true"))
        *flag = 1;
    else if (!std::strcmp(value, "false"))
        *flag = 0;
    else {
        if (itself)
            Log_Output(3, LOGMOD_EFFECT_TALLIES, "%s: combiner value [%.64s] ignored.", path, value);
        return -1;
    }
    *item = it;
    return handler;
}

int glbeff_group_bits(const char *value, int *bits)
{
    if (!value || !bits)
        return -1;
    int v = 0;
    size_t n = std::strlen(value);
    bool ok = n > 0 && n <= 9;
    for (size_t i = 0; ok && i < n; i++) {
        if (value[i] < '0' || value[i] > '9')
            ok = false;
        else
            v = v * 10 + (value[i] - '0');
    }
    if (!ok || v > 63) {
        Log_Output(3, LOGMOD_EFFECT_TALLIES, "combine group value [%.64s] ignored.", value);
        return -1;
    }
    *bits = v;
    return 0;
}

int glbeff_3d_copy(char slot[8], const char *value)
{
    if (!slot || !value)
        return -1;
    size_t n = std::strlen(value);
    if (n > 7)
        Log_Output(3, LOGMOD_EFFECT_TALLIES, "3D value [%.64s] cut to 7 characters.", value);
    std::memcpy(slot, value, n > 7 ? 7 : n);
    slot[n > 7 ? 7 : n] = 0;
    return 0;
}

int glbeff_pages_register()
{
    HF_RegisterTable("hf_globaleffect_ch14", hf_globaleffect_ch14);
    HF_RegisterTable("hf_globaleffect_ch58", hf_globaleffect_ch58);
    VF_RegisterTable("vf_globaleffect", vf_globaleffect);
    return 0;
}

// ---- tab bars: tab n opens 42n1 ... (tab ids are the page's last digit)
TabDef hf_globaleffect_ch14[] = {
    {1, "Combiner\nPriority", 0x42110000, {}},
    {2, "Brick", 0x42120000, {}},
    {3, "Shadow", 0x42130000, {}},
    {6, "3D Mode", 0x42160000, {}},
    {7, "Combine\nGp Select", 0x42170000, {}},
    {-1, nullptr, 0, {}},
};
TabDef hf_globaleffect_ch58[] = {
    {1, "Combiner\nPriority", 0x42210000, {}},
    {2, "Brick", 0x42220000, {}},
    {3, "Shadow", 0x42230000, {}},
    {6, "3D Mode", 0x42260000, {}},
    {7, "Combine\nGp Select", 0x42270000, {}},
    {-1, nullptr, 0, {}},
};
TabDef hf_globaleffect_ch12[] = {
    {1, "Combiner\nPriority", 0x42110000, {}},
    {3, "Shadow", 0x42130000, {}},
    {-1, nullptr, 0, {}},
};

namespace {
// The tab and column rules know the tables by name from start-up on.
[[maybe_unused]] const int kRegistered = glbeff_pages_register();
} // namespace
