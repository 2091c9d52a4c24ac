// Picture cache of the object kinds and the common panel style.
#include "qx2/draw/gfx.h"

#include "qx2/draw/tdl.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"

#include <cstdio>
#include <cstring>

namespace {

// One picture outside the graphics set. A null pic in a used entry records a failed load, so the
// file is not tried again.
struct Cached {
    char name[48];
    SDL_Surface *pic;
    bool tried;
};
constexpr int kMax = 256;
Cached Cache[kMax];
int Count = 0;
constexpr int kMaxNamed = 512;
// Runs parallel to GraphicsNames: entry i is set at the first load attempt made here, which limits
// a missing file to one attempt and one log line until GFX_Reset().
bool NamedTried[kMaxNamed];

// Pictures whose file name differs from the name the drawing code uses.
struct FileName {
    const char *name, *file;
};
// Names are compared with exact letter case, which also matters to the file system; several
// entries differ from their file in case alone.
constexpr FileName kFileNames[] = {
    {"KF_off", "KF_off2"}, {"KF_on", "KF_on2"}, {"PG_off", "PG_off2"}, {"PG_on", "PG_on2"},
    {"TIT_off", "TIT_off2"}, {"TIT_on", "TIT_on2"}, {"TIT_off_short_l", "TIT_off_short_l2"},
    {"TIT_on_short_l", "TIT_on_short_l2"}, {"KEYFRAME_Run_off", "KEYFRAME_RUN_off"},
    {"KEYFRAME_Run_on", "KEYFRAME_RUN_on"}, {"Lock_On_List", "lock_on_list"},
    {"Lock_On_List_Rev", "lock_on_list_rev"}, {"Lock_Off_List", "lock_off_list"},
    {"Lock_Off_List_Rev", "lock_off_list_rev"}, {"Lock_On_List_Gry", "lock_on_list_gry"},
    {"Lock_On_Button_Bk", "lock_on_button_bk"}, {"Lock_On_Button", "lock_on_button"},
    {"Lock_Off_Button_Rev", "lock_off_button_rev"}, {"NBA_On_Rev", "NBA_on_rev"}, {"NBA_Off_Rev", "NBA_off_rev"},
    {"Round_List", "round_list"}, {"Round_List_Rev", "round_list_rev"},
    {"PULLDOWN_BACK_off", "pulldown_BACK_off"}, {"PULLDOWN_BACK_on", "pulldown_BACK_on"},
    {"PULLDOWN_BACK_dis", "pulldown_BACK_dis"}, {"PULLDOWN_NEXT_off", "pulldown_NEXT_off"},
    {"PULLDOWN_NEXT_on", "pulldown_NEXT_on"}, {"PULLDOWN_NEXT_dis", "pulldown_NEXT_dis"},
};

// Gives the name itself when the table has no entry, so the result lives only as long as the
// caller's string.
const char *file_name(const char *name)
{
    for (const FileName &f : kFileNames)
        if (!std::strcmp(f.name, name))
            return f.file;
    return name;
}

} // namespace

// A picture of the program's graphics set lives in its global pointer
// (loaded at start-up, or here on first use); the few pictures outside that
// set are kept in the cache above.
SDL_Surface *GFX_Get(const char *name)
{
    const char *file = file_name(name);
    for (int i = 0; i < GraphicsNameCount && i < kMaxNamed; i++) {
        if (std::strcmp(GraphicsNames[i].name, file) != 0)
            continue;
        // The global pointer is looked at first on every call, so a picture put there by other
        // code is returned even after a failed attempt here.
        SDL_Surface **ptr = GraphicsNames[i].ptr;
        if (!*ptr && !NamedTried[i]) {
            NamedTried[i] = true;
            char path[128];
            std::snprintf(path, sizeof path, "graphics/%s.png", file);
            *ptr = TDL_LoadBmp(path);
            if (!*ptr)
                Log_Output(9, LOGMOD_DRAW, "Can't load graphics file: [%s]", path);
        }
        return *ptr;
    }
    // The cache is searched by the name asked for, not by the file name that replaced it.
    for (int i = 0; i < Count; i++)
        if (!std::strcmp(Cache[i].name, name))
            return Cache[i].pic;
    // With all 256 entries used, a new name gets null without a load attempt or a log line.
    if (Count >= kMax)
        return nullptr;
    // The entry is taken before the load, so that a failure is remembered as well.
    Cached &c = Cache[Count++];
    std::snprintf(c.name, sizeof c.name, "%s", name);
    char path[128];
    std::snprintf(path, sizeof path, "graphics/%s.png", file);
    c.pic = TDL_LoadBmp(path);
    c.tried = true;
    if (!c.pic)
        Log_Output(9, LOGMOD_DRAW, "Can't load graphics file: [%s]", path);
    return c.pic;
}

int GFX_W(SDL_Surface *pic) { return pic ? pic->w : 0; }
int GFX_H(SDL_Surface *pic) { return pic ? pic->h : 0; }

// Surfaces obtained from GFX_Get() earlier must not be used after this call. Clearing NamedTried
// lets files that failed before be tried again.
void GFX_Reset()
{
    for (int i = 0; i < Count; i++)
        if (Cache[i].pic)
            SDL_FreeSurface(Cache[i].pic);
    Count = 0;
    FreeGraphics();
    for (bool &t : NamedTried)
        t = false;
}

// Draws exactly the rectangle given; the caller adds the offset from the panel.
void Panel_Shadow(int x1, int y1, int x2, int y2) { TDL_FillRectAS(x1, y1, x2, y2, 0x000000, 140); }

// Both corners belong to the panel. Each of the three bevel rings lies one pixel further in, so
// its lines are two pixels shorter: a panel from x 0 to 99 gets lengths 100, 98 and 96. The dark
// lines come last and so take the bottom-left and top-right corner pixels of each ring.
void Panel_Draw(int x1, int y1, int x2, int y2)
{
    TDL_FillRectS(x1, y1, x2, y2, 0x6E7E7B);
    static constexpr uint32_t kTop[3] = {0xBEBEBE, 0xAFB4B4, 0x879696};
    static constexpr uint32_t kLeft[3] = {0xAFB4B4, 0x91A0A0, 0x828C8C};
    static constexpr uint32_t kDark[3] = {0x1E1E1E, 0x373C3C, 0x5A5F5F};
    for (int i = 0; i < 3; i++) {
        TDL_LineHS(x1 + i, y1 + i, x2 - x1 + 1 - 2 * i, kTop[i]);
        TDL_LineVS(x1 + i, y1 + i, y2 - y1 + 1 - 2 * i, kLeft[i]);
        TDL_LineHS(x1 + i, y2 - i, x2 - x1 + 1 - 2 * i, kDark[i]);
        TDL_LineVS(x2 - i, y1 + i, y2 - y1 + 1 - 2 * i, kDark[i]);
    }
}
