// Character-grid graphics layer of the editor screen: an SDL surface on the
// second display divided into lines and columns of character cells, bitmap
// fonts, filled cell rectangles, text in a box, outline and line primitives,
// the shapes of the edit timeline graph, explicit display updates and the
// blinking characters animated by the 250 ms tick.
//
// Grid calls take line first, then column (cells); pixel calls take x first.
// The "S" calls draw into the surface only; the others also update the part
// of the display they touched.
#pragma once

#include <cstdint>

struct EGL_InitParam {
    int32_t line;
    int32_t column;
    int32_t width;
    int32_t height;
    int32_t bpp;
    int32_t hwsurface;
    int32_t fullscreen;
    const char *caption;
    uint32_t base_color;
    const char *font_path;
    uint32_t sdl_initparam;
};

struct EGL_CM_Info {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};

typedef struct tag_EGL_BLINK_CHAR_Info {
    int32_t x;
    int32_t y;
    uint8_t chr;
    int32_t font;
    uint32_t color_t;
    uint32_t color_b;
    int32_t blink;
    int32_t funcFlag;
} EGL_BLINK_CHAR_Info;

constexpr int EGL_BLINK_MAX = 512;
constexpr int EGL_BLINK_ROWS = 50;
constexpr int EGL_BLINK_COLS = 102;
constexpr int EGL_FONT_MAX = 10;
constexpr int EGL_FONT_OFS_SIZE = 5120;
constexpr int EGL_FONT_IMG_SIZE = 120000;
constexpr int EGL_FONT_BLINK = 0x10;

// Text-in-box alignment.
enum { EGL_ALIGN_LEFT = 0, EGL_ALIGN_CENTER = 1, EGL_ALIGN_RIGHT = 2 };

// Grid geometry, set by EGL_Init.
extern int EGL_Screen_X, EGL_Screen_Y;
extern int EGL_Screen_Line, EGL_Screen_Column;
extern int EGL_CM_Width, EGL_CM_Height;
extern int EGL_CM_Offset_X, EGL_CM_Offset_Y;

// Blink table.
extern EGL_BLINK_CHAR_Info EGL_Blink_CharInfo[EGL_BLINK_MAX];
extern int16_t EGL_Blink_Matrix[EGL_BLINK_ROWS][EGL_BLINK_COLS];
extern uint16_t EGL_Blink_ValidChar_Size;
extern int blink_status;

// 0; -1 SDL not initialised (or no parameters, or a grid of more than 50
// lines or 102 columns); -2 no video mode (or one smaller than the grid);
// -3 a font file missing or bad. The font files are checked whole: sizes,
// heights 1..64 (fonts 4 to 9 may be all zero: unused), offsets ascending
// inside the image read, glyphs a whole number of rows and at most 64 wide.
int EGL_Init(const EGL_InitParam *param);
int EGL_Quit();
int EGL_GetCMInfo(EGL_CM_Info *info);
// Reads and checks the two font files from a directory prefix (null or empty:
// "./"); the fonts in memory change only when both files are sound. 0, or -3
// when a file is missing or bad.
int EGL_LoadFont(const char *font_path);

int EGL_TextS(int line, int column, const char *text, int font, uint32_t color);
int EGL_Text(int line, int column, const char *text, int font, uint32_t color);
int EGL_TextPS(int line, int column, const char *text, int font, uint32_t color);
int EGL_TextP(int line, int column, const char *text, int font, uint32_t color);
int EGL_FillRectS(int line, int column, int width, int height, uint32_t color);
int EGL_FillRect(int line, int column, int width, int height, uint32_t color);
int EGL_TextFillRectS(int line, int column, const char *text, int font, uint32_t color_t, int width,
                      uint32_t color_b, int align, int inset);
int EGL_TextFillRect(int line, int column, const char *text, int font, uint32_t color_t, int width,
                     uint32_t color_b, int align, int inset);
int EGL_RectS(int line, int column, int width, int height, uint32_t color);
int EGL_Rect(int line, int column, int width, int height, uint32_t color);

// Timeline-graph shapes (no display update).
int EGL_Line_VA(int line, int column, int x_off, int y_off, int width, uint32_t color);
int EGL_Line_BAR(int line, int column, int x_off, int y_off, int width, int flags, uint32_t color);
int EGL_Line_Wipe(int line, int column, int x_off, int y_off, int width, int split, int trans,
                  int inner, uint32_t color_a, uint32_t color_b);
int EGL_Line_Key(int line, int column, int x_off, int y_off, int width, int ramp_in, int ramp_out,
                 int kind, int thick, uint32_t color);
int EGL_Line_Area(int line, int column, int x_off, int y_off, int start, int width, int height,
                  uint32_t color);

int EGL_UpdateLine(int line, int column, int width, int height);
int EGL_UpdateScreen();
int EGL_UpdateRect(int x0, int y0, int x1, int y1);
int EGL_UpdateArea(int line, int column, int x0, int y0, int x1, int y1);
int EGL_TextLen(const char *text);
int EGL_InitBlink();
int EGL_ExcuteBlink();

// Pixel calls.
int EGL_Draw_Text(int x, int y, const char *text, int font, uint32_t color);
int EGL_Draw_TextP(int x, int y, const char *text, int font, uint32_t color);
int EGL_Draw_HLine(int x, int y, int length, uint32_t color);
int EGL_Draw_VLine(int x, int y, int length, uint32_t color);
int EGL_Draw_Line(int x0, int y0, int x1, int y1, uint32_t color);
int EGL_Draw_Rect(int x, int y, int w, int h, uint32_t color);
int EGL_Draw_FillRect(int x, int y, int w, int h, uint32_t color);
int _egl_Draw_Char(int x, int y, int chr, int font, uint32_t color);
uint32_t _egl_GetBlinkColor(uint32_t color);

// Test seam: every push to the display is reported here. For EGL_UpdateLine
// `cells` is 1 and line/column/width/height hold its (unclipped) arguments;
// x, y, w, h are the pixel rectangle actually pushed (w or h 0 when nothing
// was pushed). The pushes of the updating drawing calls, EGL_UpdateRect,
// EGL_UpdateArea, EGL_UpdateScreen and the blink step report `cells` 0.
// Reports come also while no display is open (the grid keeps the editor
// screen's geometry until EGL_Init), so the flush of a render pass can be
// checked without SDL. A null hook switches reporting off.
struct EGL_FlushRecord {
    int cells;
    int line, column, width, height;
    int x, y, w, h;
};
typedef void (*EGL_FlushHook)(const EGL_FlushRecord *rec);
void EGL_SetFlushHook(EGL_FlushHook hook);

// Editor entry points: open the layer with the editor's parameters, and one
// blink step per 250 ms tick (the heartbeat phase is not used).
int disp_init();
void disp_cyclic(int phase);
