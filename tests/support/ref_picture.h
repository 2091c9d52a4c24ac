// Reference pictures of the screenshot tests: PNG files under
// tests/<program>/refs/, read into and written from SDL surfaces so that a
// test compares them pixel for pixel with what was drawn.
#pragma once

#include <SDL/SDL.h>

#include <string>

namespace ref_picture {

// True when PANEL_WRITE_REFS is "1": the picture tests then write their
// references from what was drawn before they compare.
bool writing();

// Reads the PNG at path into a new surface, laid out as SDL_LoadBMP lays out
// the same picture kept as BMP: a palette picture becomes an 8-bit surface
// with the file's palette and indices; any other becomes a 24-bit surface
// (red 0xFF0000, green 0x00FF00, blue 0x0000FF), without its alpha and with
// 16-bit samples cut to 8. Null (and the reason on stderr) when the file is
// missing or is no PNG that can be read.
SDL_Surface *load(const std::string &path);

// Writes the surface to path as PNG: a surface with a palette as a palette
// picture with its indices, any other as 8-bit RGB without alpha (what
// SDL_SaveBMP keeps of it). 0, or -1 when the file could not be written.
int save(SDL_Surface *s, const std::string &path);

} // namespace ref_picture
