// The program-wide frame-memory state (auto load is pc_fm2_autoload.cc, the
// external disk pc_fm2_exthdd*.cc, the first generation's browser object
// a_fm.cc).
#include "qx2/framemem/framemem.h"

int GL_FreezeStore = 0;
char GL_FM_Find_Str[9] = "";
int GL_FM_Find_Window = 0, GL_FM_Find_Indicator = 0, GL_FM_Find_PaneID = 0;
int GL_FMThumbnailGetAfter = 0;
int GL_ExternalHDD_Info = 0;
int AutoLoadFindID = -1;

