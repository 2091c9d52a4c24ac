// Modal pop-up windows: page jump, value, hexadecimal and bank entry,
// keyboard, message, yes/no and progress boxes, pull-down lists, select
// boxes and path select. At most one window is open at a time; it takes
// the touches, restores the screen under it when it closes and hands its
// result to a callback or as a local message.
#pragma once

#include <cstddef>
#include <cstdint>

struct WindowKeyRow {
    int32_t code;
    const char *caption;
    int32_t style;
    int32_t x, y;
    int32_t disabled;
    int32_t x2, y2;
    int32_t lit;
    int32_t flash;
    int32_t redraw;
};

// Callbacks of the windows.
using WinOkFn = void (*)(intptr_t arg);          // message, yes/no, progress Cancel
using WinTextFn = void (*)(const char *text);    // keyboard
using WinValueFn = void (*)(const void *value);  // value entry (double or text), bank (int)
using WinIntFn = void (*)(int value);            // hexadecimal entry

// One further argument of CreateWindow: an integer, a text, a table or a
// callback, whichever the kind expects.
struct WinArg {
    intptr_t v;
    WinArg(std::nullptr_t) : v(0) {}
    WinArg(int x) : v(x) {}
    WinArg(long x) : v(static_cast<intptr_t>(x)) {}
    WinArg(const void *p) : v(reinterpret_cast<intptr_t>(p)) {}
    WinArg(WinOkFn f) : v(reinterpret_cast<intptr_t>(f)) {}
    WinArg(WinTextFn f) : v(reinterpret_cast<intptr_t>(f)) {}
    WinArg(WinValueFn f) : v(reinterpret_cast<intptr_t>(f)) {}
    WinArg(WinIntFn f) : v(reinterpret_cast<intptr_t>(f)) {}
};

int CreateWindow(int kind, const char *caption, WinArg a1, WinArg a2, WinArg a3, WinArg a4);
int CloseWindow();
int GetWindow();
int WindowProc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int ChangeWindow(const char *caption, const char *min_text, const char *max_text, int, int);
int MBox_RedrawMessage(const char *title, int icon, const char *text);
int ProgBox_RedrawProgress(const char *text, int percent);
int InvalidFileNameCheck(const char *text);
// The next keyboard window shows a star for each character typed (password
// entry); the window after it shows its text again.
void Window_HideNextEntry();
int logoff_exec(intptr_t arg);

// Window manager state the tests look at.
// The keyboard window's entry as its field shows it.
const char *Window_ShownEntry();
extern int WinX, WinY;
extern char Input[32];
extern int InputPos, InputMax, CapsLock, Shift, BkgdSelect;
extern WindowKeyRow PageJumpWnd[], KnobInputWnd[], KnobInputWnd_TC[], BankSelWnd[], HexKeyWnd[],
    KeyboardWnd[], MessageBox[], YesNoBox[], ProgressBox[], NoButtonWnd[], PullDownBox[128], SelectBox[128];
WindowKeyRow *Window_Keys();
// Draws the entry field of the open window again (after Input was written
// from outside, as the colour palette does); -1 without a window.
int Window_RedrawField();

// Back to the state at program start (tests).
void Window_Reset();

// Knob services the value entry windows call (the knob object).
int NB_SendValue(double v);
int NB_SendTrimValue(double delta);
int NB_SetSelect(int id);
extern char GL_KnobSetVar[64];
