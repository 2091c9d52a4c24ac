// The value readers of the Global Effect status boxes and every draw of
// them on a box filled with fuzzed values: priority names, effect words,
// combine processes. The combine state and the processor models come from
// the selector byte. The draws go to a software screen; none may draw
// outside its box, and the readers' results must stay in their ranges.
//
// Input: a selector byte, then up to 24 texts separated by '\n'.
#include "qx2/draw/tdl.h"
#include "qx2/pages/glbeff/st_glbeff.h"
#include "qx2/pages/glbeff/st_glbeff_local.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <SDL/SDL.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

constexpr uint32_t Marker = 0x00123456;

void fill(SDL_Surface *s);

SDL_Surface *surface()
{
    static SDL_Surface *s = [] {
        // The dummy video driver's software screen: nothing is shown.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_VIDEO);
        SDL_Surface *p = SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE);
        if (!p)
            abort();
        // The fonts of this build (share/qx2 next to bin/) when they are
        // there; without them the texts draw nothing.
        char exe[4096];
        ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (n > 0) {
            exe[n] = 0;
            std::string dir(exe);
            dir = dir.substr(0, dir.rfind('/')) + "/../share/qx2";
            if (chdir(dir.c_str()) != 0)
                std::fprintf(stderr, "no fonts in %s\n", dir.c_str());
        }
        TDL_Init(p);
        fill(p);
        return p;
    }();
    return s;
}

// One screen row of the marker colour, copied and compared a row at a time.
const std::vector<uint32_t> &marker_row(int w)
{
    static std::vector<uint32_t> row;
    if (static_cast<int>(row.size()) != w)
        row.assign(static_cast<size_t>(w), Marker);
    return row;
}

uint32_t *row_at(SDL_Surface *s, int y)
{
    return reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(s->pixels) + y * s->pitch);
}

void fill(SDL_Surface *s)
{
    const std::vector<uint32_t> &m = marker_row(s->w);
    for (int y = 0; y < s->h; y++)
        std::memcpy(row_at(s, y), m.data(), m.size() * sizeof(uint32_t));
}

// The box painted over with the marker again: between draws the whole
// screen holds the marker (filled once when the screen is made; any change
// outside a box stops the run).
void fill_box(SDL_Surface *s, const StatusBox &b)
{
    const std::vector<uint32_t> &m = marker_row(s->w);
    const int left = std::clamp(b.x1, 0, s->w), right = std::clamp(b.x2 + 1, 0, s->w);
    for (int y = std::max(b.y1, 0); y <= b.y2 && y < s->h; y++)
        std::memcpy(row_at(s, y) + left, m.data(), static_cast<size_t>(right - left) * sizeof(uint32_t));
}

bool untouched_outside(SDL_Surface *s, const StatusBox &b)
{
    const std::vector<uint32_t> &m = marker_row(s->w);
    for (int y = 0; y < s->h; y++) {
        const uint32_t *row = row_at(s, y);
        if (y < b.y1 || y > b.y2) {
            if (std::memcmp(row, m.data(), m.size() * sizeof(uint32_t)) != 0)
                return false;
            continue;
        }
        size_t left = static_cast<size_t>(std::clamp(b.x1, 0, s->w));
        size_t right = static_cast<size_t>(std::clamp(b.x2 + 1, 0, s->w));
        if (std::memcmp(row, m.data(), left * sizeof(uint32_t)) != 0 ||
            std::memcmp(row + right, m.data(), (m.size() - right) * sizeof(uint32_t)) != 0)
            return false;
    }
    return true;
}

void check_output(const glbeff::Output &o)
{
    for (int c : o.codes)
        if ((c & 0x0F) > 8 || (c & ~0xCF) != 0)
            abort();
    if (o.show != glbeff::Show::Stack && o.show != glbeff::Show::Mode && ((o.n & 0x0F) < 1 || (o.n & 0x0F) > 8))
        abort();
    if (strnlen(o.numbers, sizeof o.numbers) == sizeof o.numbers)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    int pick = data[0];
    std::vector<std::string> f;
    std::string cur;
    for (size_t i = 1; i < size && f.size() < 24; i++) {
        if (data[i] == '\n') {
            f.push_back(cur);
            cur.clear();
        } else if (data[i] != 0 && cur.size() < 1023) {
            cur += static_cast<char>(data[i]);
        }
    }
    f.push_back(cur);

    // Readers.
    for (const std::string &v : f) {
        int ch = glbeff::priority_channel(v.c_str());
        if (ch < 0 || ch > 8)
            abort();
    }

    // The state from the selector.
    for (int i = 0; i < 8; i++) {
        SYS_Combine[i] = (pick >> (i % 4)) & 1;
        SYS_CombineCh[i] = (pick >> ((i + 2) % 8)) & 1;
        SYS_CombineDP[i] = (pick >> (4 + i / 2)) & 1;
    }
    GL_VqeModel[0] = pick & 3;
    GL_VqeModel[1] = (pick >> 2) & 3;
    for (int i = 0; i < 4; i++)
        GL_VqeModelDP[i] = (pick >> (i + 1)) & 3;
    SYS_MyVqeMax = pick % 5;
    s_font = (pick >> 6) & 1;
    gryen = pick >> 7;

    // One box for the whole run (about 100 KB), cleared for each input.
    static StatusBox the_box;
    StatusBox *const box = &the_box;
    std::memset(box, 0, sizeof(StatusBox));
    box->id = 1;
    for (int k = 0; k < 50; k++)
        ktr_strncpy(box->value[k], f[k % f.size()].c_str(), sizeof box->value[k]);

    glbeff::GroupState g{{SYS_Combine[0], SYS_Combine[1], SYS_Combine[2], SYS_Combine[3]}, SYS_CombineCh[2], pick & 1};
    check_output(glbeff::first_channel(box, g));
    check_output(glbeff::second_channel(box, g));
    check_output(glbeff::third_channel(box, g));
    check_output(glbeff::fourth_channel(g));
    check_output(glbeff::two_channel_first(box, SYS_Combine[0], SYS_Combine[1]));
    check_output(glbeff::pair_first(box, pick & 3, SYS_CombineDP[0]));
    glbeff::Effects e = glbeff::effect_masks(box, 0, 4);
    if ((e.trail & ~0xF) || (e.kind & ~0xFF) || (e.pre & ~e.trail))
        abort();
    glbeff::Combination c = glbeff::combination4(g.joined, g.m, g.group);
    glbeff::Block blocks[2];
    if (!c.caption || glbeff::code_blocks(c.code, 4, blocks) < 0)
        abort();

    // Every draw on its own box.
    static const StDrwFn Combiners[7] = {st_drw_globaleffect_combiner1,    st_drw_globaleffect_combiner2,
                                         st_drw_globaleffect_combiner1_e,  st_drw_globaleffect_combiner1_3D,
                                         st_drw_globaleffect_combiner2_3D, st_drw_globaleffect_combiner1_dp,
                                         st_drw_globaleffect_combiner2_dp};
    static const StDrwFn Outputs[18] = {
        st_drw_globaleffect_ch1out,    st_drw_globaleffect_ch2out,    st_drw_globaleffect_ch3out,
        st_drw_globaleffect_ch4out,    st_drw_globaleffect_ch5out,    st_drw_globaleffect_ch6out,
        st_drw_globaleffect_ch7out,    st_drw_globaleffect_ch8out,    st_drw_globaleffect_ch1out_e,
        st_drw_globaleffect_ch2out_e,  st_drw_globaleffect_ch1out_dp, st_drw_globaleffect_ch2out_dp,
        st_drw_globaleffect_ch3out_dp, st_drw_globaleffect_ch4out_dp, st_drw_globaleffect_ch5out_dp,
        st_drw_globaleffect_ch6out_dp, st_drw_globaleffect_ch7out_dp, st_drw_globaleffect_ch8out_dp};
    // The draws of a group share their box; the box is painted over after
    // each draw, and the screen outside it is compared once after the
    // group (a pixel drawn outside stays there until then).
    SDL_Surface *s = surface();
    st_glbeff_reset();
    for (StDrwFn d : Combiners) {
        box->x1 = 100, box->y1 = 255, box->x2 = 499, box->y2 = 434;
        d(box);
        fill_box(s, *box);
    }
    if (!untouched_outside(s, *box)) {
        std::fprintf(stderr, "a combiner draw went outside its box\n");
        abort();
    }
    for (StDrwFn d : Outputs) {
        box->x1 = 600, box->y1 = 345, box->x2 = 699, box->y2 = 434;
        d(box);
        fill_box(s, *box);
    }
    if (!untouched_outside(s, *box)) {
        std::fprintf(stderr, "an output draw went outside its box\n");
        abort();
    }
    return 0;
}
