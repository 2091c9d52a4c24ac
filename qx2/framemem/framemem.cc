// The program-wide frame-memory state, and the first generation's browser
// object in the minimal form the runtime calls (auto load is
// pc_fm2_autoload.cc, the external disk pc_fm2_exthdd*.cc).
#include "qx2/framemem/framemem.h"

int GL_FreezeStore = 0;
char GL_FM_Find_Str[9] = "";
int GL_FM_Find_Window = 0, GL_FM_Find_Indicator = 0, GL_FM_Find_PaneID = 0;
int GL_FMThumbnailGetAfter = 0;
int GL_ExternalHDD_Info = 0;
int AutoLoadFindID = -1;
int FM_PairMode = 0;

int FM_Create(const void *, intptr_t) { return 0; }
int FM_Proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
int FM_ConvPosForWheel(int16_t *, int16_t *, int) { return 0; }
int FM_ClearOutSelect() { return 0; }
int FM_IsPair() { return FM_PairMode; }

