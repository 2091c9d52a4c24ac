// Pictures of the page objects and pop-up windows by name. A picture of the
// graphics set is the one in its global pointer (loaded at start-up, or
// here on first use); others are loaded from "graphics/<name>.png" below
// the working directory on first use and kept. A picture that cannot be
// loaded is logged once and stays null; drawing a null picture draws
// nothing.
#pragma once

#include <SDL/SDL.h>

SDL_Surface *GFX_Get(const char *name);
int GFX_W(SDL_Surface *pic);
int GFX_H(SDL_Surface *pic);
// Drops every loaded picture, the graphics set included (tests).
void GFX_Reset();

// The common panel style of the ten-key and keyboard windows: a raised
// bevelled panel with its shadow 9 pixels right and down.
void Panel_Draw(int x1, int y1, int x2, int y2);
void Panel_Shadow(int x1, int y1, int x2, int y2);
