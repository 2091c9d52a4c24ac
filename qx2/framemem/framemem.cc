// The program-wide frame-memory state, and the first generation's browser
// object, auto load and the external disk in the minimal form the runtime
// calls.
#include "qx2/framemem/framemem.h"

#include "qx2/runtime/net.h"

#include <cstring>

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

static int known_device(const char *d)
{
    static const char *const kDev[7] = {"PNL", "SWR1", "SWR2", "VQE1", "VQE2", "VQE3", "VQE4"};
    for (const char *k : kDev)
        if (!std::strcmp(k, d))
            return 1;
    return 0;
}

// Without the frame-memory register finds nothing is there to load, so
// the answer is "false" once the setting is known.
int AutoLoad_DataExist(const char *device)
{
    if (!known_device(device))
        return -1;
    Net_SendCommandFormat("put Info@Auto Load@Data Exist@%s#false", device);
    return 3;
}

int AutoLoad_Start(const char *device) { return known_device(device) ? 0 : -1; }
int AutoLoadFind_Tally(const char *) { return 0; }
int AutoLoadFindEnd_Tally() { return 0; }
