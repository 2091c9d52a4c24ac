// What the Global Effect status box tests share: a recorder of the drawing
// calls the boxes make (frame, texts, pictures by name, channel pictures),
// stand-in pictures, and a fixture that puts the program state the draws
// read back to a known start and restores it afterwards.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/glbeff/st_glbeff.h"
#include "qx2/pages/glbeff/st_glbeff_local.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace glbeff_box_kit {

using Ops = std::vector<std::string>;
// The calls recorded since the last clear, one text each:
//   "frame <highlight> <caption>", "square <text> <invert>",
//   "lower <text> <invert>", "stack <c1> <c2> <c3> <c4>" (hex),
//   "brick <code>", "brick4 <code> <caption>" (hex), "taken <n>",
//   "alone <n>", "pic <name> <x> <y>", "text <x1> <y1> <x2> <y2> <text>",
//   "veil <bg>".
extern Ops Rec;
extern const glbeff::Prims Recorder;

// The program state the draws read, saved and restored around a test; the
// combiner pictures replaced by stand-ins whose names the recorder knows.
class GlbFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A box with the rectangle of the status table (x1, y1 and size).
    static std::unique_ptr<StatusBox> make_box(int x1, int y1, int w, int h);
    // Sets values by index; other values stay as they are.
    static void set(StatusBox *box, const std::vector<std::pair<int, const char *>> &values);
    // The joined flags of channels 1-8 and the combine settings they come
    // from: `channels` lists the channels combined with their predecessor
    // (as the runtime derives them).
    static void combine(const std::vector<int> &channels);
    // Runs a draw with the recorder; its result.
    int run(StDrwFn draw, StatusBox *box);

    // False: the combiner pictures stay as they are (a fixture that loads
    // the real ones sets it before SetUp).
    bool fake_pictures_ = true;

private:
    int saved_combine_[8], saved_ch_[8], saved_dp_[8], saved_model_[2], saved_model_dp_[4], saved_max_;
    uint32_t saved_page_;
    SDL_Surface *saved_pics_[9];
};

// True when op stands in ops.
bool has(const Ops &ops, const std::string &op);
// The recorded calls that start with prefix.
Ops starting(const Ops &ops, const std::string &prefix);

} // namespace glbeff_box_kit
