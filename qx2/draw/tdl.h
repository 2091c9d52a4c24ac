// The bitmap-font drawing library of the menu program: text in our own
// bitmap fonts, lines, outlines, filled and translucent rectangles,
// parallelograms, pictures, one saved screen area and the pushing of
// changed rectangles to the display.
//
// A call without suffix draws and then pushes what it drew to the display;
// its "S" twin draws the same pixels and pushes nothing.
#pragma once

#include <SDL/SDL.h>
#include <cstddef>
#include <cstdint>

// Library state (one instance for the life of the process).
extern SDL_Surface *Screen;
extern int ScreenX, ScreenY;
extern SDL_Surface *ScreenBuf, *AlphaBuf, *FontDrwBuf;
struct PushedScreenArea {
    int16_t x, y;
    uint16_t w, h;
};
extern PushedScreenArea PushedScreenXY;

constexpr int TDL_FONT_IMG_SIZE = 120000;
constexpr int TDL_FONT_COUNT = 10;
constexpr int TDL_FONT_CODES = 128;
extern uint8_t FontImg[TDL_FONT_IMG_SIZE];
extern int32_t FontOfs[TDL_FONT_COUNT][TDL_FONT_CODES];

int TDL_Init(SDL_Surface *screen);
int TDL_Quit();

int TDL_Symbol(int x, int y, const char *text, int font, uint32_t colour);
int TDL_SymbolS(int x, int y, const char *text, int font, uint32_t colour);
int TDL_SymbolW(int x, int y, int maxw, const char *text, int font, uint32_t colour);
int TDL_SymbolWS(int x, int y, int maxw, const char *text, int font, uint32_t colour);
int TDL_SymbolWAddS(int x, int y, int maxw, const char *text, const char *suffix, int font,
                    uint32_t colour);
int TDL_SymbolB(int x, int y, int w, int h, const char *text, int font, uint32_t colour, int skip);
int TDL_SymbolBS(int x, int y, int w, int h, const char *text, int font, uint32_t colour, int skip);
int TDL_SymbolP(int x, int y, int pitch, const char *text, int font, uint32_t colour);
int TDL_SymbolPS(int x, int y, int pitch, const char *text, int font, uint32_t colour);
int TDL_SymbolC(int x1, int y1, int x2, int y2, const char *text, int font, uint32_t colour);
int TDL_SymbolCS(int x1, int y1, int x2, int y2, const char *text, int font, uint32_t colour);
int TDL_SymbolCS_PRO(int x1, int y1, int x2, int y2, const char *text, int font, uint32_t colour);
int TDL_GetSymbolWidth(const char *text, int font);
uint32_t TDL_GetSymbolSize(const char *text, int font);
uint32_t TDL_GetSymbolSize_PRO(const char *text, int font, int *pitch);
int TDL_GetSymbolLine(int maxw, const char *text, int font);
// Copies text into out (size bytes) with a line feed wherever a box of
// width maxw wraps it between words: a line ends at its last run of blanks
// before the glyph that would reach maxw, and that run is dropped. Only a
// word that is alone wider than a line is cut by characters, where
// TDL_SymbolB cuts it. Line feeds of the text and blanks that begin a line
// stay as they are. Drawn with TDL_SymbolB in the same width, the result
// wraps nowhere else. -1 for a null text or out, or when out is too small.
int TDL_WordWrap(int maxw, const char *text, int font, char *out, size_t size);
// Copies text into out (size bytes) as TDL_SymbolB lays it out in a box of
// width maxw: a line feed wherever the box starts a new line. -1 for a null
// text or out, or when out is too small.
int TDL_BoxLines(int maxw, const char *text, int font, char *out, size_t size);

int TDL_Line(int x1, int y1, int x2, int y2, uint32_t colour);
int TDL_LineS(int x1, int y1, int x2, int y2, uint32_t colour);
int TDL_LineH(int x, int y, int len, uint32_t colour);
int TDL_LineHS(int x, int y, int len, uint32_t colour);
int TDL_LineV(int x, int y, int len, uint32_t colour);
int TDL_LineVS(int x, int y, int len, uint32_t colour);
int TDL_Rect(int x1, int y1, int x2, int y2, uint32_t colour);
int TDL_RectS(int x1, int y1, int x2, int y2, uint32_t colour);
int TDL_FillRect(int x1, int y1, int x2, int y2, uint32_t colour);
int TDL_FillRectS(int x1, int y1, int x2, int y2, uint32_t colour);
int TDL_FillRectA(int x1, int y1, int x2, int y2, uint32_t colour, int alpha);
int TDL_FillRectAS(int x1, int y1, int x2, int y2, uint32_t colour, int alpha);
int TDL_Para(int x1, int y1, int x2, int y2, int width, uint32_t colour);
int TDL_ParaS(int x1, int y1, int x2, int y2, int width, uint32_t colour);
int TDL_ParaV(int x1, int y1, int x2, int y2, int height, uint32_t colour);
int TDL_ParaVS(int x1, int y1, int x2, int y2, int height, uint32_t colour);
int TDL_FillPara(int x1, int y1, int x2, int y2, int width, uint32_t colour);
int TDL_FillParaS(int x1, int y1, int x2, int y2, int width, uint32_t colour);
int TDL_FillParaV(int x1, int y1, int x2, int y2, int height, uint32_t colour);
int TDL_FillParaVS(int x1, int y1, int x2, int y2, int height, uint32_t colour);

int TDL_Put(int x, int y, SDL_Surface *pic);
int TDL_PutS(int x, int y, SDL_Surface *pic);
// Puts the picture into the inclusive rectangle x1, y1 - x2, y2: a picture
// wider (higher) than the rectangle keeps its left and right (top and
// bottom) edges, each half of the rectangle, and loses the columns (rows)
// between them, so a button plate keeps its rim in a smaller cell; a
// picture that fits is put whole at x1, y1. 1 for a null picture.
int TDL_PutFitS(int x1, int y1, int x2, int y2, SDL_Surface *pic);
int TDL_PutA(int x, int y, SDL_Surface *pic, int alpha);
int TDL_PutAS(int x, int y, SDL_Surface *pic, int alpha);
int TDL_PutSmall(int x, int y, SDL_Surface *pic);
int TDL_PutSmallS(int x, int y, SDL_Surface *pic);
SDL_Surface *TDL_CreateSmallSurface(SDL_Surface *pic);

int TDL_UpdateScreen();
int TDL_UpdateRect(int x1, int y1, int x2, int y2);
int TDL_PushScreen(int x, int y, int w, int h);
int TDL_PopScreen();
int TDL_PopScreenXY(int x, int y);
SDL_Surface *TDL_LoadBmp(const char *path);
SDL_Surface *TDL_ScreenSaverBMP(const char *path);
