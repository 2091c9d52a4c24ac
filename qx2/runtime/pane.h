// Modal panes: message, yes/no, progress, pull-down, select, pop-up,
// find, colour select, key-frame run control and directory panes.
#pragma once

#include <SDL/SDL.h>
#include <cstdint>

enum PaneKind : int {
    PANE_MESSAGE = 0, PANE_YESNO, PANE_PROGRESS, PANE_PULLDOWN, PANE_SELECT, PANE_REGION, PANE_RTRLVL,
    PANE_POPUP, PANE_FIND, PANE_COLOR, PANE_KEYFRAME, PANE_DIRECTORY,
};

constexpr int PANE_QUIT_NOCHOICE = -1049;
constexpr int PANE_QUIT_PROGRAM = -1050;

struct PaneButton {
    int id;
    const char *caption;
    int style;
    int x, y, x2, y2;
    SDL_Surface *pic[4]; // normal, normal alternative, pressed, pressed alternative
    int timer;
    int selected;
    int disabled;
    int redraw;
};

struct PaneChoice {
    int id;
    const char *caption;
    int state;
};

struct PaneNode {
    int id;
    int kind;
    const char *title;
    int x, y, w, h;
    PaneButton *buttons;
    int quit;
    int redraw;
    int f[7];
    char *text;            // message, yes/no and progress: owned copy
    const char *progline;  // progress line, not copied
    PaneNode *next;
};

extern PaneNode *PaneRoot;
extern int PaneID;

PaneNode *pane_create();
int pane_delete(int id);
int button_create(PaneNode *pane, PaneButton *buttons);
int button_draw(PaneButton *button, int x, int y);
int PaneProc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int Pane_Quit(int id);
int Pane_SetQuitFlag(int id);
int Pane_GetActiveID();
int Pane_RedrawAll();
int Pane_AppendMessage(int id, const char *text);
int Pane_Exist(int id);
PaneNode *Pane_Find(int id);

int PaneMessage_Create(const char *title, int icon, const char *text);
int PaneYesNo_Create(const char *title, int icon, const char *text);
int PaneProgress_Create(const char *title, const char *text, int cancel);
int PaneProgress_SetProg(int id, int percentage, const char *line);
int PaneProgress_SetRouteLamp(int id, int lamp);
int PaneProgress_RestoreInit(const char *title, const char *text);
int PaneProgress_RestoreSetProg(int percentage, const char *line);
int PaneProgress_RestoreAppendMessage(const char *text);
int PaneProgress_RestoreSetRouteLamp(int id, int lamp);
int PaneProgress_RestoreCreate(int cancel);
int PaneProgress_RestoreQuit();
int PaneProgress_HDD_RestoreInit(const char *title, const char *text);
int PaneProgress_HDD_RestoreSetProg(int percentage, const char *line);
int PaneProgress_HDD_RestoreAppendMessage(const char *text);
int PaneProgress_HDD_RestoreCreate(int cancel);
int PaneProgress_HDD_RestoreQuit();
int PanePullDown_Create(PaneChoice *choices, int x, int y);
int PaneDirectory_Create(PaneChoice *choices, int x, int y, const char *name);
int PaneSelect_Create(PaneChoice *choices, int columns, int rows);
int PanePopup_Create(int definition, int selected);
int PanePopup_BtnDisable(int id, int button);
int PanePopup_BtnCutOff(int id, int button);
int PaneFind_Create(int x, int y, int busy);
int PaneFind_Indicator(int busy);
int KeyFrameRunCtrl_Create();
int PaneSelect_Color_Button_Create(int definition, int colour);

// Closes every pane silently and resets the id counter (tests).
void Pane_Reset();
