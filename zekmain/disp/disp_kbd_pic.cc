// The on-screen picture of the editing keyboard (see disp_kbd_pic.h).
#include "zekmain/disp/disp_kbd_pic.h"

#include <SDL/SDL_image.h>

#include "zekmain/lib/egl/egl.h"

// Key layouts: one row per key in key-number order, left to right along
// each keyboard row, top row first. Key 99 of the 6434 layout is the lower
// part of the two-part cap of key 54.
const KEYBOARD_KEY_INFO keyBoardInfo_6434[] = {
    {1, 14, 49, 5}, {2, 56, 49, 5}, {3, 98, 49, 5}, {4, 140, 49, 5}, {5, 182, 49, 5}, {6, 224, 49, 5},
    {7, 266, 49, 5}, {8, 308, 49, 5}, {9, 350, 49, 5}, {10, 392, 49, 5}, {11, 434, 49, 5}, {12, 476, 49, 5},
    {13, 518, 49, 5}, {14, 560, 49, 5}, {15, 623, 49, 1}, {16, 14, 77, 1}, {17, 42, 77, 1}, {18, 70, 77, 1},
    {19, 98, 77, 1}, {20, 126, 77, 1}, {21, 154, 77, 1}, {22, 182, 77, 1}, {23, 210, 77, 1}, {24, 238, 77, 1},
    {25, 266, 77, 1}, {26, 294, 77, 1}, {27, 322, 77, 1}, {28, 350, 77, 1}, {29, 378, 77, 1},
    {30, 406, 77, 1}, {31, 623, 77, 1}, {32, 651, 77, 1}, {33, 679, 77, 1}, {34, 14, 105, 3},
    {35, 70, 105, 23}, {36, 126, 105, 23}, {37, 182, 105, 23}, {38, 238, 105, 23}, {39, 294, 105, 23},
    {40, 350, 105, 23}, {41, 14, 133, 2}, {42, 56, 133, 1}, {43, 84, 133, 1}, {44, 112, 133, 1},
    {45, 140, 133, 1}, {46, 168, 133, 1}, {47, 196, 133, 1}, {48, 224, 133, 1}, {49, 252, 133, 1},
    {50, 280, 133, 1}, {51, 308, 133, 1}, {52, 336, 133, 1}, {53, 364, 133, 1}, {54, 392, 133, 16},
    {55, 448, 133, 1}, {56, 476, 133, 1}, {57, 504, 133, 1}, {58, 532, 133, 1}, {59, 560, 133, 1},
    {60, 588, 133, 1}, {61, 14, 161, 11}, {62, 63, 161, 1}, {63, 91, 161, 1}, {64, 119, 161, 1},
    {65, 147, 161, 1}, {66, 175, 161, 1}, {67, 203, 161, 1}, {68, 231, 161, 1}, {69, 259, 161, 1},
    {70, 287, 161, 1}, {71, 315, 161, 1}, {72, 343, 161, 1}, {73, 371, 161, 1}, {74, 504, 161, 1},
    {75, 14, 189, 3}, {76, 70, 189, 1}, {77, 98, 189, 1}, {78, 126, 189, 1}, {79, 154, 189, 1},
    {80, 182, 189, 1}, {81, 210, 189, 1}, {82, 238, 189, 1}, {83, 266, 189, 1}, {84, 294, 189, 1},
    {85, 322, 189, 1}, {86, 350, 189, 1}, {87, 378, 189, 12}, {88, 476, 189, 1}, {89, 504, 189, 1},
    {90, 532, 189, 1}, {91, 14, 217, 7}, {92, 42, 217, 1}, {93, 70, 217, 3}, {94, 126, 217, 15},
    {95, 294, 217, 3}, {96, 350, 217, 12}, {97, 448, 217, 13}, {98, 623, 217, 17}, {99, 399, 161, 26},
};

// Row i must hold key i + 1, because drawing looks a key up by position as keyBoardInfo[keyCode -
// 1] and not by the key member. Key 63 is read from row 62, which gives offset (336, 175) and cap
// kind 5.
const KEYBOARD_KEY_INFO keyBoardInfo_9434[] = {
    {1, 77, 14, 4}, {2, 112, 14, 4}, {3, 147, 14, 4}, {4, 182, 14, 4}, {5, 217, 14, 4}, {6, 252, 14, 4},
    {7, 287, 14, 4}, {8, 322, 14, 4}, {9, 357, 14, 4}, {10, 392, 14, 4}, {11, 427, 14, 4}, {12, 462, 14, 4},
    {13, 497, 14, 4}, {14, 532, 14, 4}, {15, 84, 63, 19}, {16, 126, 63, 19}, {17, 168, 63, 19},
    {18, 210, 63, 19}, {19, 252, 63, 19}, {20, 294, 63, 19}, {21, 336, 63, 19}, {22, 378, 63, 19},
    {23, 420, 63, 19}, {24, 462, 63, 19}, {25, 504, 63, 19}, {26, 546, 63, 19}, {27, 588, 63, 19},
    {28, 630, 63, 19}, {29, 77, 98, 1}, {30, 112, 98, 1}, {31, 147, 98, 1}, {32, 182, 98, 1},
    {33, 217, 98, 1}, {34, 252, 98, 1}, {35, 287, 98, 1}, {36, 322, 98, 1}, {37, 357, 98, 1},
    {38, 392, 98, 1}, {39, 427, 98, 1}, {40, 462, 98, 1}, {41, 497, 98, 1}, {42, 532, 98, 1},
    {43, 77, 140, 3}, {44, 140, 140, 1}, {45, 175, 140, 1}, {46, 210, 140, 1}, {47, 245, 140, 1},
    {48, 280, 140, 1}, {49, 315, 140, 1}, {50, 350, 140, 1}, {51, 476, 140, 1}, {52, 511, 140, 1},
    {53, 546, 140, 1}, {54, 581, 140, 1}, {55, 616, 140, 1}, {56, 77, 175, 2}, {57, 126, 175, 1},
    {58, 161, 175, 1}, {59, 196, 175, 1}, {60, 231, 175, 1}, {61, 266, 175, 1}, {62, 301, 175, 1},
    {63, 336, 175, 5}, {64, 476, 175, 1}, {65, 511, 175, 1}, {66, 546, 175, 1}, {67, 581, 175, 1},
    {68, 77, 210, 6}, {69, 133, 210, 7}, {70, 168, 210, 7}, {71, 203, 210, 7}, {72, 238, 210, 7},
    {73, 273, 210, 20}, {74, 308, 210, 21}, {75, 343, 210, 22}, {76, 476, 210, 24}, {77, 511, 210, 25},
    {78, 77, 252, 14}, {79, 210, 252, 18}, {80, 476, 252, 12}, {81, 602, 252, 8},
};

// Indexed by kind - 1. Static storage starts it zeroed, so each surface is null before the first
// decode, which is how decode() tells a first load from a reload.
KEYBOARD_KEY_PIC_INFO keyPicInfo[KBD_PIC_KINDS];
// The three base entries share one stored image, but each owns its own decoded surface.
KEYBOARD_PIC_INFO keyBoardBKGDPicInfo_UNDEF = {&kbd_pic_base, nullptr, 0, 0};
KEYBOARD_PIC_INFO keyBoardBKGDPicInfo_6434 = {&kbd_pic_base, nullptr, 0, 0};
KEYBOARD_PIC_INFO keyBoardBKGDPicInfo_9434 = {&kbd_pic_base, nullptr, 0, 0};
KEYBOARD_PIC_INFO keyDialPicInfo = {&kbd_pic_dial, nullptr, 0, 0};

KEYBOARD_DISP_KEY dispKey6434_info[KEYBOARD_KEYS_6434];
KEYBOARD_DISP_KEY dispKey9434_info[KEYBOARD_KEYS_9434];
TAG_WDQ_DISPKEYSPOT_INFO dispKeySpot6434_info[KEYBOARD_KEYS_6434];
TAG_WDQ_DISPKEYSPOT_INFO dispKeySpot9434_info[KEYBOARD_KEYS_9434];
// These pointers and the count are switched together by gu_dispKeyboardBase. Until its first
// success the count is 0, so gu_dispKeyElementsSpot leaves its loop before it can use the null
// keyBoardInfo.
KEYBOARD_DISP_KEY *pDispKey_info = nullptr;
TAG_WDQ_DISPKEYSPOT_INFO *pDispKeySpot_info = nullptr;
const KEYBOARD_KEY_INFO *keyBoardInfo = nullptr;
int iNumsOfKey = 0;

namespace {

// Where the base of the model last shown lies on the screen.
int g_base_x, g_base_y;

// The two-part cap: its lower part is this kind's picture of the same look,
// this far right of and below the upper part.
constexpr int kTwoPartKind = 16, kLowerPartKind = 26;
// For key 54 of the 6434 layout, at (392, 133), this puts the lower part at (399, 161), the offset
// listed for key 99.
constexpr int kLowerPartX = 7, kLowerPartY = 28;

// Decodes one stored image into *surface (the surface decoded before is
// freed first): 0; -1 when its stream cannot be opened; 2 when it cannot
// be decoded.
int decode(const KBD_PIC_IMAGE *image, SDL_Surface **surface)
{
    // The pointer is cleared as well as freed because the function can still return -1 below; a
    // stale pointer would then be freed again by the next decode.
    if (*surface) {
        SDL_FreeSurface(*surface);
        *surface = nullptr;
    }
    // The stream reads the stored bytes in place, and the 1 passed to IMG_Load_RW makes it close
    // the stream even when decoding fails.
    SDL_RWops *rw = SDL_RWFromConstMem(image->data, static_cast<int>(image->size));
    if (!rw)
        return -1;
    *surface = IMG_Load_RW(rw, 1);
    return *surface ? 0 : 2;
}

// Stops at the first failure and passes its code on; surfaces decoded up to then stay loaded. A
// repeated call replaces the surfaces, so a surface pointer kept from before it must not be used.
int decode_all(KEYBOARD_PIC_INFO *model_base)
{
    int rc = decode(keyBoardBKGDPicInfo_UNDEF.image, &keyBoardBKGDPicInfo_UNDEF.surface);
    if (rc == 0)
        rc = decode(model_base->image, &model_base->surface);
    if (rc == 0)
        rc = decode(keyDialPicInfo.image, &keyDialPicInfo.surface);
    for (int k = 0; rc == 0 && k < KBD_PIC_KINDS; k++)
        for (int s = 0; rc == 0 && s < KBD_PIC_STATES; s++) {
            KEYBOARD_KEY_PIC_INFO &info = keyPicInfo[k];
            // A look without data is skipped and its surface stays null, so loading still succeeds
            // and only a request for that look fails, with 2.
            info.image[s] = &kbd_pic_cap[k][s];
            if (info.image[s]->data)
                rc = decode(info.image[s], &info.surface[s]);
        }
    return rc;
}

SDL_Surface *cap_picture(int kind, int state)
{
    // Kinds count from 1 and states from 0: kind 26 in state 3 reads keyPicInfo[25].surface[3].
    if (kind < 1 || kind > KBD_PIC_KINDS || state < 0 || state >= KBD_PIC_STATES)
        return nullptr;
    return keyPicInfo[kind - 1].surface[state];
}

} // namespace

int gu_ShowImage(SDL_Surface *screen, SDL_Surface *picture, int x, int y)
{
    if (!screen || !picture)
        return -1;
    // The blit takes only the position from this rectangle and may write the clipped result back
    // into it, so the update below works from x and y instead.
    SDL_Rect to = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(picture, nullptr, screen, &to);
    // The second corner is the last pixel covered: the 84-pixel dial at x 894 updates columns 894
    // to 977.
    EGL_UpdateRect(x, y, x + picture->w - 1, y + picture->h - 1);
    return 0;
}

int gu_dispKeyboardBase(int model, int x, int y)
{
    KEYBOARD_PIC_INFO *model_base;
    const KEYBOARD_KEY_INFO *layout;
    KEYBOARD_DISP_KEY *keys;
    TAG_WDQ_DISPKEYSPOT_INFO *spots;
    int count, dial_x, dial_y;
    if (model == 1) {
        model_base = &keyBoardBKGDPicInfo_6434;
        layout = keyBoardInfo_6434;
        keys = dispKey6434_info;
        spots = dispKeySpot6434_info;
        count = KEYBOARD_KEYS_6434;
        // The dial offset belongs to the model. With the base at (271, 33) the dial lands at (894,
        // 152) here and at (656, 194) for model 0.
        dial_x = x + 623;
        dial_y = y + 119;
    } else if (model == 0) {
        model_base = &keyBoardBKGDPicInfo_9434;
        layout = keyBoardInfo_9434;
        keys = dispKey9434_info;
        spots = dispKeySpot9434_info;
        count = KEYBOARD_KEYS_9434;
        dial_x = x + 385;
        dial_y = y + 161;
    } else {
        return 1;
    }
    // Decoding comes before the shared position, count and table pointers change, so after a
    // failure they still describe the model shown before.
    int rc = decode_all(model_base);
    if (rc != 0)
        return rc;

    SDL_Surface *screen = SDL_GetVideoSurface();
    model_base->x = x;
    model_base->y = y;
    // The base goes first because the dial lies on top of it. It also paints over caps drawn
    // earlier, so they have to be requested again afterwards.
    gu_ShowImage(screen, model_base->surface, x, y);
    g_base_x = x;
    g_base_y = y;
    iNumsOfKey = count;
    keyBoardInfo = layout;
    pDispKey_info = keys;
    pDispKeySpot_info = spots;
    keyDialPicInfo.x = dial_x;
    keyDialPicInfo.y = dial_y;
    gu_ShowImage(screen, keyDialPicInfo.surface, dial_x, dial_y);
    // Positions become absolute here: key 1 of the 9434 layout, offset (77, 14), is stored as
    // (348, 47) for a base at (271, 33). Its spot entry becomes kind 4, look 0, key 1.
    for (int i = 0; i < count; i++) {
        keys[i] = {layout[i].kind, 0, x + layout[i].x, y + layout[i].y};
        spots[i] = {layout[i].kind, 0, i + 1};
    }
    return 0;
}

int gu_dispKeyElementsSpot(const TAG_WDQ_DISPKEYSPOT_INFO *requests)
{
    if (!requests)
        return 4;
    SDL_Surface *screen = SDL_GetVideoSurface();
    // The count is tested before the entry is read, so a full list of 99 requests needs no zero
    // entry at its end.
    for (int i = 0; i < iNumsOfKey && requests[i].picCode != 0; i++) {
        const TAG_WDQ_DISPKEYSPOT_INFO &r = requests[i];
        if (r.picCode < 1 || r.picCode > KBD_PIC_KINDS)
            return 6;
        if (r.iMode < 0 || r.iMode > 3)
            return 3;
        // The limit follows the model last shown: key 90 is accepted with 99 keys but returns 5
        // with 81.
        if (r.keyCode < 1 || r.keyCode > iNumsOfKey)
            return 5;
        // Both parts of a two-part cap are looked up before either is drawn, so a missing lower
        // picture never leaves half a cap. For other kinds lower is just the same picture.
        SDL_Surface *pic = cap_picture(r.picCode, r.iMode);
        SDL_Surface *lower = r.picCode == kTwoPartKind ? cap_picture(kLowerPartKind, r.iMode) : pic;
        if (!pic || !lower)
            return 2;
        const KEYBOARD_KEY_INFO &key = keyBoardInfo[r.keyCode - 1];
        int x = g_base_x + key.x, y = g_base_y + key.y;
        gu_ShowImage(screen, pic, x, y);
        if (r.picCode == kTwoPartKind)
            gu_ShowImage(screen, lower, x + kLowerPartX, y + kLowerPartY);
        // Kept per kind, not per key: when several keys share a kind, the last one drawn sets it.
        keyPicInfo[r.picCode - 1].last_state = r.iMode;
    }
    return 0;
}
