// The readers of the M/E status boxes' notification values: fuzzed texts
// (empty, long, not numbers, wrong field counts) through every reader of
// the key, wipe and miscellaneous draws. None may read or write past its
// buffers; the outputs must stay in their ranges.
//
// Input: a selector byte, then up to six texts separated by '\n'.
#include "qx2/objects/st_me_key.h"
#include "qx2/objects/st_me_misc.h"
#include "qx2/objects/st_me_wipe.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    int pick = data[0];
    std::vector<std::string> f;
    std::string cur;
    for (size_t i = 1; i < size && f.size() < 6; i++) {
        if (data[i] == '\n') {
            f.push_back(cur);
            cur.clear();
        } else if (data[i] != 0) {
            cur += static_cast<char>(data[i]);
        }
    }
    f.push_back(cur);
    while (f.size() < 6)
        f.push_back(std::string());
    const char *a = f[0].c_str(), *b = f[1].c_str(), *c = f[2].c_str();

    // Key status readers.
    st_key_read_decimal(a);
    double d = st_key_read_double(a);
    if (std::isnan(d) || std::isinf(d))
        abort();
    st_key_read_priority(b);
    int sector = st_key_edge_sector(d);
    if (sector < 0 || sector > 7)
        abort();
    st_key_trans_pattern(c);
    st_key_xpt_name(c);
    int pos[4];
    st_key_parse_priority(b, pos);
    int assigned = st_key_assigned_channels(a, static_cast<char>('0' + (pick & 3)), static_cast<char>('1' + (pick >> 2 & 3)));
    int first = 0;
    int run = st_key_channel_run(assigned, &first);
    if (run < 0 || run > 4)
        abort();
    char rate[64];
    st_key_rate_text(rate, sizeof rate, (pick & 1) ? a : nullptr, b, pick & 2, (pick >> 2) - 8);
    if (std::strlen(rate) >= sizeof rate)
        abort();

    // Wipe status readers.
    int n = 0;
    st_me_read_decimal(a, &n);
    int p = st_me_pattern_number(a);
    if (p != -1 && (p < 1 || p > 3999))
        abort();
    int x = st_me_xpt_number(b);
    if (x != -1 && (x < 1 || x > 128))
        abort();
    int coord = st_me_position_coord(c);
    if (coord < -200 || coord > 200)
        abort();
    char mod[16];
    st_me_modulation_line(a, b, c, mod);
    if (strnlen(mod, sizeof mod) == sizeof mod)
        abort();
    char l2[16], l3[16] = "";
    st_me_xpt_name_lines(a, l2, l3);
    if (strnlen(l2, sizeof l2) == sizeof l2 || strnlen(l3, sizeof l3) == sizeof l3)
        abort();

    // Miscellaneous status readers.
    char rt[40];
    st_me_rate_text(rt, static_cast<int>(sizeof rt), (pick & 4) ? c : nullptr, a, pick & 8, (pick >> 4) - 4);
    if (strnlen(rt, sizeof rt) == sizeof rt)
        abort();
    int kp[4];
    st_me_priority_parse(b, kp);
    const char *flags[6] = {f[0].c_str(), f[1].c_str(), f[2].c_str(), f[3].c_str(), f[4].c_str(), f[5].c_str()};
    int type = -1;
    st_me_transition_type(flags, &type);
    int bkgd = 0, util = 0;
    st_me_video_proc_bits(flags, pick % 6, &bkgd, &util);
    static char table[16][6];
    st_me_key_assign_apply(table, pick & 3, a);
    return 0;
}
