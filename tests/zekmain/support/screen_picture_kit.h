// The editor's screen drawn on a real X server (Xvfb) and compared pixel
// for pixel with a reviewed reference picture. With PANEL_WRITE_REFS=1 the
// reference is written from what was drawn instead.
#pragma once

#include <SDL/SDL.h>

#include <memory>
#include <string>

namespace screen_picture_kit {

struct FreeSurface {
    void operator()(SDL_Surface *s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, FreeSurface>;

// Pixels that differ in colour between two pictures of one size; the first
// such pixel in *fx, *fy (-1 when none).
long differ(SDL_Surface *a, SDL_Surface *b, int *fx, int *fy);

// Draws in a child process on `display` (the X client library keeps a few
// allocations to the end of the process, which the test binary's leak check
// would report): the editor's screen opened, `compose` run, then one
// composer pass and one render pass as the main loop runs them; the screen
// is saved to `drawn` and compared with `ref`. A picture that differs is
// kept as `keep` for a look. `xvfb_log` is shown when the drawing fails;
// `what` names the picture in a failure.
void draw_and_compare(const std::string &display, void (*compose)(), const std::string &drawn,
                      const std::string &ref, const std::string &keep, const std::string &xvfb_log,
                      const std::string &what);

} // namespace screen_picture_kit
