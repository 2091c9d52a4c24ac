// The on-screen picture of the editing keyboard (disp_kbd_pic.cc): the
// keyboard base with its jog dial and the key caps drawn over it, each in
// one of four looks, for the two keyboard models. It draws straight onto the
// editor's video surface at pixel positions and updates every picture on the
// display as it is drawn.
#pragma once

#include <SDL/SDL.h>
#include <cstdint>

#include "zekmain/disp/disp_kbd_pics.h"

constexpr int KEYBOARD_KEYS_6434 = 99;
constexpr int KEYBOARD_KEYS_9434 = 81;

// One key of a layout: key number (1-based), offset from the base's
// top-left corner, cap kind (1..26).
struct KEYBOARD_KEY_INFO {
    int key;
    int x, y;
    int kind;
};
extern const KEYBOARD_KEY_INFO keyBoardInfo_6434[KEYBOARD_KEYS_6434];
extern const KEYBOARD_KEY_INFO keyBoardInfo_9434[KEYBOARD_KEYS_9434];

// A key cap of the working display table: kind, state, absolute position.
struct KEYBOARD_DISP_KEY {
    int kind, state;
    int x, y;
};
// A spot entry: cap kind (`picCode`), look 0..3 (`iMode`: 0 normal, 1
// holding the selected function, 2 fixed, 3 unassigned) and key number
// (`keyCode`). The working spot tables and the request lists of
// gu_dispKeyElementsSpot (ended by kind 0) have this form.
typedef struct TAG_WDQ_DISPKEYSPOT_INFO {
    int picCode;
    int iMode;
    int keyCode;
} TAG_WDQ_DISPKEYSPOT_INFO;

// Stored picture with its decoded surface and where it was last shown.
struct KEYBOARD_PIC_INFO {
    const KBD_PIC_IMAGE *image;
    SDL_Surface *surface;
    int x, y;
};
// Per cap kind: the stored images of its four looks, their decoded
// surfaces and the look last drawn.
struct KEYBOARD_KEY_PIC_INFO {
    const KBD_PIC_IMAGE *image[KBD_PIC_STATES];
    SDL_Surface *surface[KBD_PIC_STATES];
    int last_state;
};

extern KEYBOARD_KEY_PIC_INFO keyPicInfo[KBD_PIC_KINDS];
extern KEYBOARD_PIC_INFO keyBoardBKGDPicInfo_UNDEF;
extern KEYBOARD_PIC_INFO keyBoardBKGDPicInfo_6434;
extern KEYBOARD_PIC_INFO keyBoardBKGDPicInfo_9434;
extern KEYBOARD_PIC_INFO keyDialPicInfo;

extern KEYBOARD_DISP_KEY dispKey6434_info[KEYBOARD_KEYS_6434];
extern KEYBOARD_DISP_KEY dispKey9434_info[KEYBOARD_KEYS_9434];
extern TAG_WDQ_DISPKEYSPOT_INFO dispKeySpot6434_info[KEYBOARD_KEYS_6434];
extern TAG_WDQ_DISPKEYSPOT_INFO dispKeySpot9434_info[KEYBOARD_KEYS_9434];
// The tables of the model last shown (null before the first base call).
extern KEYBOARD_DISP_KEY *pDispKey_info;
extern TAG_WDQ_DISPKEYSPOT_INFO *pDispKeySpot_info;
extern const KEYBOARD_KEY_INFO *keyBoardInfo;
extern int iNumsOfKey;

// Shows the keyboard base of a model (1 the 6434 layout, 0 the 9434 layout)
// at (x, y) with its dial and fills the working tables. 0; 1 for another
// model; -1 when an image stream cannot be opened; 2 when a picture cannot
// be decoded.
int gu_dispKeyboardBase(int model, int x, int y);
// Draws the requested caps over the base last shown, in list order, up to a
// zero kind or the number of keys. 0; 4 for a null list; 6 for a kind
// outside 1..26; 3 for a state above 3; 5 for a key number outside the
// layout; 2 when the look has no picture. Caps before a failing request stay
// drawn.
int gu_dispKeyElementsSpot(const TAG_WDQ_DISPKEYSPOT_INFO *requests);
// Blits a whole picture at (x, y) and updates that rectangle on the display.
int gu_ShowImage(SDL_Surface *screen, SDL_Surface *picture, int x, int y);
