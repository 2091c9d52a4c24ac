// Frame-memory state and transfer requests in minimal form: no
// browser objects yet, no background transfers, and transfer lists that
// are sent to the daemon and freed.
#include "qx2/framemem/framemem.h"

#include "qx2/runtime/childproc.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

int GL_FreezeStore = 0;
int GL_FM_Find_Window = 0, GL_FM_Find_PaneID = 0;
int GL_FMThumbnailGetAfter = 0;
int GL_ExternalHDD_Info = 0;
int AutoLoadFindID = -1;
int FM_PairMode = 0, FM2_PairMode = 0, FM2_ExtendedStore = 0;

namespace {
int HddFlags = 0;
int NextLabel = 1;
} // namespace

int FM_Create(const void *, intptr_t) { return 0; }
int FM_Proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
int FM2_Create(const void *, intptr_t) { return 0; }
int FM2_Proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
int FileProc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
int FMCtrlProc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
int FMCtrl_InitClipStillList() { return 0; }
int FM2_Init() { return 0; }
int FMCtrl_Quit() { return 0; }
int FM_ConvPosForWheel(int16_t *, int16_t *, int) { return 0; }
int FM2_ConvPosForWheel(int16_t *, int16_t *, int) { return 0; }
int BkgdFileTransfer_Check(uint32_t) { return 0; }
int BkgdHDDTransfer_Check(uint32_t page) { return page == 0 ? (HddFlags != 0) : (HddFlags != 0 && page == 0x25620000); }
int BkgdHDDTransfer_Set(uint32_t, int on)
{
    if (on != 0 && on != 1)
        return -1;
    HddFlags = on;
    return 0;
}
int BkgdFileTransfer_PaneQuit() { return 0; }
int BkgdHDDTransfer_PaneQuit() { return 0; }
int pc_fmem2_externalhdd_is_disp_menu() { return 0; }
int FM_IsPair() { return FM_PairMode; }
int FM2_IsPair() { return FM2_PairMode; }
int FMCtrl2_IsExtendedCapacity() { return FM2_ExtendedStore ? 1 : 0; }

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
int FMCtrl_EmptyRegNo(int start) { return start >= 0 ? start : -1; }
const char *FM2_GetDefaultFname() { return "image000"; }
int GL_ExternalHDD_Progress_Tly_Check(int, const char *, const char *) { return 0; }
int GL_ExternalHDD_Error_Tly_Check(const char *, const char *) { return 0; }
int bkgdexternalhdd_protcol_restore(uint32_t) { return 0; }

int File_XferList_Add(FileXferNode **list, const char *src, const char *dst)
{
    auto *n = static_cast<FileXferNode *>(GDL_Calloc(1, sizeof(FileXferNode)));
    if (!n)
        return -1;
    ktr_strncpy(n->src, src, sizeof n->src);
    ktr_strncpy(n->dst, dst, sizeof n->dst);
    FileXferNode **tail = list;
    while (*tail)
        tail = &(*tail)->next;
    *tail = n;
    return 0;
}

int File_ExecTransferList_BG(FileXferNode **list, int (*callback)(void *), void *arg)
{
    if (!list || !*list)
        return -1;
    int label = NextLabel++;
    for (FileXferNode *n = *list; n; n = n->next)
        if (n->state == 0) {
            Net_SendCommandFormat("put File@Transfer@Transfer#L%d,%s,%s", label, n->src, n->dst);
            n->state = 1;
        }
    // The replies are read by the transfer client; until it comes, the
    // request counts as ended without result.
    for (FileXferNode *n = *list; n; n = n->next)
        n->state = 130;
    if (callback)
        callback(arg);
    while (*list) {
        FileXferNode *n = *list;
        *list = n->next;
        GDL_Free(n);
    }
    return label;
}

int File_StatusFMDataPort(const char *device, int (*)(const char *, const char *, intptr_t), intptr_t)
{
    int label = NextLabel++;
    Net_SendCommandFormat("put File@Status@FM Data Port Status@%s#L%d", device, label);
    Net_SendCommandQueue();
    return label;
}
