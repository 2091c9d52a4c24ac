// State of the colour checker page that its files and tests share.
#pragma once

#include <SDL/SDL.h>

namespace checker {

// Sample pictures: tst_image and the patterns 1, 1005 and 1101.
extern SDL_Surface *tst_bmp, *tst_bmp_pattern1, *tst_bmp_pattern2, *tst_bmp_pattern3;
// 1 once the page has loaded its pictures (they are not loaded again).
extern int Loaded;
// Pictures read from disk since the start (tests count loads with it).
extern int LoadCount;

} // namespace checker
