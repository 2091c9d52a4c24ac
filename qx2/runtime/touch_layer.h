// Stand-in for the board's touch input layer: at program start it reads
// the offsets of the two calibration targets from the calibration file
// (/usr/local/etc/calibration.cfg below PANEL_ROOT) and from then on hands
// the menu every touch corrected by them, the offset drawn in a straight
// line between target A (50,50) and target B (750,550).
#pragma once

#include <SDL/SDL.h>

// Reads the file; a missing or unreadable file leaves no correction.
void TouchLayer_Load();
// The touched point corrected in place.
void TouchLayer_Correct(int *x, int *y);
// Corrects the coordinates of a mouse event.
void TouchLayer_Apply(SDL_Event *ev);
