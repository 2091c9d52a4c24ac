// A recording stand-in for the box primitives of the M/E wipe and
// miscellaneous status draws: every primitive a draw calls becomes one
// Call, so tests read back the captions, lines, pairs, pictures and veils
// a draw asked for.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/objects/st_me_wipe.h"

#include <SDL/SDL.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace wipe_kit {

struct Call {
    std::string op;   // frame, lines, pairs, pairs_ka, picture, under, square, position, veil, veil_under,
                      // rect, text, update
    std::string text; // caption / text ("<null>" for a null caption)
    int a = 0, b = 0, c = 0, d = 0; // highlight / invert / use_bg / h, v / coordinates
    SDL_Surface *pic = nullptr;
    std::vector<std::string> label, value; // lines (label) or pairs, "<null>" where absent
    std::vector<int> grey, invert;
    int bg = 0, count = 0;
};

// The calls since the last clear.
extern std::vector<Call> Calls;
extern const StMeDrawOps Recorder;

// The calls of one kind, in order.
std::vector<Call> of(const std::string &op);
// The calls' names in order, update left out.
std::vector<std::string> ops_seen();

// A status box record (large: kept off the stack) at the grid cell of
// its left top corner, with values by slot.
std::unique_ptr<StatusBox> make_box(int x1, int y1, std::initializer_list<std::pair<int, const char *>> values);

// A small solid picture for the picture slots of the tests.
SDL_Surface *solid_picture(uint32_t rgb);

} // namespace wipe_kit
