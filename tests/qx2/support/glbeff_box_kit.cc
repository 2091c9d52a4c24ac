/*
 * Turns the drawing calls of the status boxes into lines of text, so that a test compares strings
 * instead of pixels. SetUp saves and clears the combine and model globals and points glbeff::prims
 * at the recorder; the draw under test then appends to Rec through that table. run empties Rec
 * first, so it holds the calls of the latest draw only, and has and starting search such a list.
 */
#include "tests/qx2/support/glbeff_box_kit.h"

#include "qx2/runtime/graphics.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

namespace glbeff_box_kit {

Ops Rec;

namespace {

// Stand-in pictures: only their addresses are compared.
SDL_Surface Fake[9];
// Slots, Fake and Names share one index and must keep the same order: entry 2 is G_Combiner_Chx1,
// recorded as "x1".
SDL_Surface **const Slots[9] = {&G_Combiner_Base,      &G_Combiner_Base_e,    &G_Combiner_Chx1,
                                &G_Combiner_Chx2,      &G_Combiner_Chx3,      &G_Combiner_Chx4,
                                &G_Combiner_Trail_Off, &G_Combiner_Trail_Pre, &G_Combiner_Trail_Post};
const char *const Names[9] = {"Base", "Base_e", "x1", "x2", "x3", "x4", "Off", "Pre", "Post"};

// Building a std::string from a null pointer is undefined, so a null text is recorded as "(null)".
std::string txt(const char *t) { return t ? std::string(t) : std::string("(null)"); }

std::string hex(int v)
{
    // The unsigned cast turns -1 into FFFFFFFF, eight digits at most, which fits.
    char s[16];
    std::snprintf(s, sizeof s, "%X", static_cast<unsigned>(v));
    return s;
}

void rec_frame(StatusBox *, int hl, const char *c) { Rec.push_back("frame " + std::to_string(hl) + " " + txt(c)); }
void rec_square(StatusBox *, const char *t, int inv) { Rec.push_back("square " + txt(t) + " " + std::to_string(inv)); }
void rec_under(StatusBox *, const char *t, int inv) { Rec.push_back("lower " + txt(t) + " " + std::to_string(inv)); }
void rec_stack(StatusBox *, int, int c1, int c2, int c3, int c4)
{
    Rec.push_back("stack " + hex(c1) + " " + hex(c2) + " " + hex(c3) + " " + hex(c4));
}
void rec_brick(StatusBox *, int, int code) { Rec.push_back("brick " + hex(code)); }
void rec_brick4(StatusBox *, int, int code, const char *c) { Rec.push_back("brick4 " + hex(code) + " " + txt(c)); }
void rec_taken(StatusBox *, int, int n) { Rec.push_back("taken " + std::to_string(n)); }
void rec_alone(StatusBox *, int, int n) { Rec.push_back("alone " + std::to_string(n)); }
void rec_picture(StatusBox *, SDL_Surface *p, int x, int y)
{
    std::string name = p ? "?" : "none";
    for (int i = 0; i < 9; i++)
        if (p == &Fake[i])
            name = Names[i];
    Rec.push_back("pic " + name + " " + std::to_string(x) + " " + std::to_string(y));
}
void rec_text(StatusBox *, int x1, int y1, int x2, int y2, const char *t)
{
    Rec.push_back("text " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
                  std::to_string(y2) + " " + txt(t));
}
void rec_veil(StatusBox *, int bg) { Rec.push_back("veil " + std::to_string(bg)); }

} // namespace

// Filled by position, so the order must follow the members of glbeff::Prims. rec_square and
// rec_under share a signature, as do rec_taken and rec_alone, so swapping them would still
// compile.
const glbeff::Prims Recorder = {rec_frame, rec_square, rec_under, rec_stack, rec_brick, rec_brick4,
                                rec_taken, rec_alone,  rec_picture, rec_text, rec_veil};

void GlbFixture::SetUp()
{
    // The byte counts come from the saved arrays, so their lengths must match those of the
    // globals.
    std::memcpy(saved_combine_, SYS_Combine, sizeof saved_combine_);
    std::memcpy(saved_ch_, SYS_CombineCh, sizeof saved_ch_);
    std::memcpy(saved_dp_, SYS_CombineDP, sizeof saved_dp_);
    std::memcpy(saved_model_, GL_VqeModel, sizeof saved_model_);
    std::memcpy(saved_model_dp_, GL_VqeModelDP, sizeof saved_model_dp_);
    saved_max_ = SYS_MyVqeMax;
    saved_page_ = GL_NowPage;
    // TearDown tests the same flag, so it must not change in between: saved_pics_ is filled only
    // when it is true.
    for (int i = 0; i < 9 && fake_pictures_; i++) {
        saved_pics_[i] = *Slots[i];
        *Slots[i] = &Fake[i];
    }
    std::memset(SYS_Combine, 0, sizeof saved_combine_);
    std::memset(SYS_CombineCh, 0, sizeof saved_ch_);
    std::memset(SYS_CombineDP, 0, sizeof saved_dp_);
    std::memset(GL_VqeModel, 0, sizeof saved_model_);
    std::memset(GL_VqeModelDP, 0, sizeof saved_model_dp_);
    SYS_MyVqeMax = 4;
    GL_NowPage = 0x42000000;
    gryen = bgcen = s_font = 0;
    st_glbeff_reset();
    glbeff::prims = Recorder;
    Rec.clear();
}

void GlbFixture::TearDown()
{
    st_glbeff_reset();
    std::memcpy(SYS_Combine, saved_combine_, sizeof saved_combine_);
    std::memcpy(SYS_CombineCh, saved_ch_, sizeof saved_ch_);
    std::memcpy(SYS_CombineDP, saved_dp_, sizeof saved_dp_);
    std::memcpy(GL_VqeModel, saved_model_, sizeof saved_model_);
    std::memcpy(GL_VqeModelDP, saved_model_dp_, sizeof saved_model_dp_);
    SYS_MyVqeMax = saved_max_;
    GL_NowPage = saved_page_;
    for (int i = 0; i < 9 && fake_pictures_; i++)
        *Slots[i] = saved_pics_[i];
    gryen = bgcen = s_font = 0;
}

std::unique_ptr<StatusBox> GlbFixture::make_box(int x1, int y1, int w, int h)
{
    auto box = std::make_unique<StatusBox>();
    std::memset(box.get(), 0, sizeof(StatusBox));
    box->id = 1;
    box->x1 = x1;
    box->y1 = y1;
    // The corners are inclusive: x1 = 10 with w = 100 gives x2 = 109.
    box->x2 = x1 + w - 1;
    box->y2 = y1 + h - 1;
    // Has to follow the memset, which would zero these entries again.
    for (int k = 0; k < 50; k++)
        box->hash[k] = -1;
    return box;
}

void GlbFixture::set(StatusBox *box, const std::vector<std::pair<int, const char *>> &values)
{
    for (const auto &v : values)
        ktr_strncpy(box->value[v.first], v.second, sizeof box->value[v.first]);
}

// Channels count from 1, and each group of four is worked out separately. A setting is 1 when its
// channel is joined to a neighbour on either side: {3} gives 0 1 1 0 for the first group, {2, 3}
// gives 1 1 1 0. Listing channel 1 or 5 sets its flag but changes no setting.
void GlbFixture::combine(const std::vector<int> &channels)
{
    std::memset(SYS_CombineCh, 0, sizeof(int) * 8);
    for (int n : channels)
        SYS_CombineCh[n - 1] = 1;
    for (int g = 0; g < 8; g += 4) {
        const int *c = SYS_CombineCh + g;
        SYS_Combine[g + 0] = c[1];
        SYS_Combine[g + 1] = c[1] || c[2];
        SYS_Combine[g + 2] = c[2] || c[3];
        SYS_Combine[g + 3] = c[3];
    }
}

int GlbFixture::run(StDrwFn draw, StatusBox *box)
{
    Rec.clear();
    return draw(box);
}

bool has(const Ops &ops, const std::string &op)
{
    for (const std::string &o : ops)
        if (o == op)
            return true;
    return false;
}

// The prefix "brick" also matches the "brick4" lines; "brick " with the space does not. An empty
// prefix returns the whole list.
Ops starting(const Ops &ops, const std::string &prefix)
{
    Ops out;
    for (const std::string &o : ops)
        if (o.compare(0, prefix.size(), prefix) == 0)
            out.push_back(o);
    return out;
}

} // namespace glbeff_box_kit
