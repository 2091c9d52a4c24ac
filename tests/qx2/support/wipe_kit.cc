/*
 * Appends one record to a shared list for each primitive called through a table of draw functions,
 * drawing nothing, and lets tests filter that list by kind. Nothing here empties the list, so a
 * test clears it before the draw it wants to read back.
 */
#include "tests/qx2/support/wipe_kit.h"

#include <cstdio>
#include <cstring>

namespace wipe_kit {

std::vector<Call> Calls;

namespace {

// A std::string cannot be built from a null pointer; the marker also keeps a null caption distinct
// from an empty one.
std::string str(const char *t) { return t ? t : "<null>"; }

void put_lines(Call &c, const StatusLines *l, bool pairs)
{
    c.count = l->count;
    c.bg = l->bg;
    // At most four rows are copied, while the count is kept as given: a count of 6 records count 6
    // with four labels.
    for (int i = 0; i < l->count && i < 4; i++) {
        c.label.push_back(str(l->label[i]));
        if (pairs)
            c.value.push_back(str(l->value[i]));
        c.grey.push_back(l->grey[i]);
        c.invert.push_back(l->invert[i]);
    }
}

} // namespace

// The entries are matched to the table's fields by position. Several share a signature, so
// swapping two of them would still compile and record the wrong names.
const StMeDrawOps Recorder = {
    [](StatusBox *, int hl, const char *caption) {
        Call c;
        c.op = "frame";
        c.text = str(caption);
        c.a = hl;
        Calls.push_back(c);
    },
    [](StatusBox *, StatusLines *l) {
        Call c;
        c.op = "lines";
        put_lines(c, l, false);
        Calls.push_back(c);
    },
    [](StatusBox *, StatusLines *l) {
        Call c;
        c.op = "pairs";
        put_lines(c, l, true);
        Calls.push_back(c);
    },
    [](StatusBox *, StatusLines *l) {
        Call c;
        c.op = "pairs_ka";
        put_lines(c, l, true);
        Calls.push_back(c);
    },
    [](StatusBox *, SDL_Surface *p, const char *t) {
        Call c;
        c.op = "picture";
        c.pic = p;
        c.text = str(t);
        Calls.push_back(c);
    },
    [](StatusBox *, const char *t, int inv) {
        Call c;
        c.op = "under";
        c.text = str(t);
        c.a = inv;
        Calls.push_back(c);
    },
    [](StatusBox *, const char *t, int inv) {
        Call c;
        c.op = "square";
        c.text = str(t);
        c.a = inv;
        Calls.push_back(c);
    },
    [](StatusBox *, int h, int v) {
        Call c;
        c.op = "position";
        c.a = h;
        c.b = v;
        Calls.push_back(c);
    },
    [](StatusBox *, int use_bg) {
        Call c;
        c.op = "veil";
        c.a = use_bg;
        Calls.push_back(c);
    },
    [](StatusBox *, int use_bg) {
        Call c;
        c.op = "veil_under";
        c.a = use_bg;
        Calls.push_back(c);
    },
    [](int x1, int y1, int x2, int y2, uint32_t colour) {
        Call c;
        c.op = "rect";
        c.a = x1, c.b = y1, c.c = x2, c.d = y2;
        // The colour shares the signed bg field: 0xFFFFFFFF reads back as -1.
        c.bg = static_cast<int>(colour);
        Calls.push_back(c);
    },
    [](int x1, int y1, int x2, int y2, const char *t, int font, uint32_t colour) {
        Call c;
        c.op = "text";
        c.text = str(t);
        c.a = x1, c.b = y1, c.c = x2, c.d = y2;
        // The font number travels in count.
        c.count = font;
        c.bg = static_cast<int>(colour);
        Calls.push_back(c);
    },
    [](StatusBox *) {
        Call c;
        c.op = "update";
        Calls.push_back(c);
    },
};

std::vector<Call> of(const std::string &op)
{
    std::vector<Call> out;
    for (const Call &c : Calls)
        if (c.op == op)
            out.push_back(c);
    return out;
}

std::vector<std::string> ops_seen()
{
    std::vector<std::string> out;
    for (const Call &c : Calls)
        if (c.op != "update")
            out.push_back(c.op);
    return out;
}

std::unique_ptr<StatusBox> make_box(int x1, int y1, std::initializer_list<std::pair<int, const char *>> values)
{
    auto b = std::make_unique<StatusBox>();
    std::memset(b.get(), 0, sizeof(StatusBox));
    b->id = 1;
    b->x1 = x1;
    b->y1 = y1;
    b->x2 = x1 + 99;
    b->y2 = y1 + 89;
    // The first of each pair must be a valid index of value. Text too long for its slot is cut,
    // and a repeated slot keeps the last text.
    for (auto &v : values)
        std::snprintf(b->value[v.first], sizeof b->value[0], "%s", v.second);
    return b;
}

SDL_Surface *solid_picture(uint32_t rgb)
{
    // With these masks a pixel is laid out as 0xRRGGBB, so rgb needs no mapping before the fill.
    // The caller frees the surface.
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, 60, 50, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    if (s)
        SDL_FillRect(s, nullptr, rgb);
    return s;
}

} // namespace wipe_kit
