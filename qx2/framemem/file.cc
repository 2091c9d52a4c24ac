// File-transfer client in its minimal form: transfer lists are sent to the
// daemon and end at once without result, the data-port status is asked
// for, the background HDD transfer keeps its flag; every other request is
// refused.
#include "qx2/framemem/file.h"

#include "qx2/runtime/childproc.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

XferNode *NullXfer = nullptr;
FileRequest *QueueRoot = nullptr;
int LabelID = 1;
char FileCmd[1024];

namespace {
int HddFlags = 0;

int next_label()
{
    if (LabelID <= 0)
        LabelID = 1;
    return LabelID++;
}
} // namespace

int FileProc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

FileRequest *queue_add(int, XferNode **, FileCallback, intptr_t) { return nullptr; }
int queue_remove(int) { return -1; }
FileRequest *queue_find(int) { return nullptr; }
int File_CancelTransfer(int) { return -1; }

int File_XferList_Add(XferNode **list, const char *source, const char *destination)
{
    auto *n = static_cast<XferNode *>(GDL_Calloc(1, sizeof(XferNode)));
    if (!n)
        return -1;
    ktr_strncpy(n->source, source, sizeof n->source);
    ktr_strncpy(n->destination, destination, sizeof n->destination);
    XferNode **tail = list;
    while (*tail)
        tail = &(*tail)->next;
    *tail = n;
    return 0;
}

int File_XferList_ImportAdd(XferNode **, const char *, const char *, int) { return -1; }
int File_XferList_Remove(XferNode **, const char *, const char *) { return -1; }

int File_XferList_RemoveAll(XferNode **list)
{
    if (!list)
        return -1;
    while (*list) {
        XferNode *n = *list;
        *list = n->next;
        GDL_Free(n);
    }
    return 0;
}

int File_ExecTransfer(const char *, const char *, FileSingleFn, intptr_t) { return -1; }
int File_ExecFmPut(const char *, const char *, FileSingleFn, intptr_t) { return -1; }
int File_ExecFmGet(const char *, const char *, FileSingleFn, intptr_t) { return -1; }
int File_ExecFmCtrlGet(const char *, const char *, FileSingleFn, intptr_t) { return -1; }
int File_ExecFind(const char *, const char *, FileFindFn, intptr_t) { return -1; }
int File_ExecFind2(const char *, int, const char *, FileFindFn, intptr_t) { return -1; }
int File_ExecListDir(const char *, FileFindFn, intptr_t) { return -1; }
int File_ExecMkdir(const char *, FileSingleFn, intptr_t) { return -1; }
int File_ExecCopy(const char *, const char *, FileSingleFn, intptr_t) { return -1; }
int File_ExecCopydir(const char *, const char *, FileSingleFn, intptr_t) { return -1; }
int File_ExecRmdir(const char *, FileSingleFn, intptr_t) { return -1; }
int File_ExecMove(const char *, const char *, FileSingleFn, intptr_t) { return -1; }
int File_ExecRemove(const char *, FileSingleFn, intptr_t) { return -1; }
int File_ExecFindSFM(const char *, const char *, FileFindFn, intptr_t) { return -1; }
int File_ExecUSBReload(XferNode **, FileUsbFn, intptr_t) { return -1; }
int File_ExecUSBRefresh(XferNode **, FileUsbFn, intptr_t) { return -1; }
int File_ExecUSBReload_cancel(int) { return -1; }

int File_StatusFMDataPort(const char *device, FileDataPortFn, intptr_t)
{
    int label = next_label();
    Net_SendCommandFormat("put File@Status@FM Data Port Status@%s#L%d", device, label);
    Net_SendCommandQueue();
    return label;
}

int File_InstallPut(const char *, const char *, const char *) { return -1; }

int File_ExecTransferList(XferNode **, FileListFn, intptr_t) { return -1; }

int File_ExecTransferList_BG(XferNode **list, FileListFn cb, intptr_t data)
{
    if (!list || !*list)
        return -1;
    int label = next_label();
    for (XferNode *n = *list; n; n = n->next)
        if (n->state == XFER_NEW) {
            Net_SendCommandFormat("put File@Transfer@Transfer#L%d,%s,%s", label, n->source, n->destination);
            n->state = XFER_SENT;
        }
    // Without the replies read the request counts as ended without result.
    for (XferNode *n = *list; n; n = n->next)
        n->state = XFER_SKIPPED;
    if (cb)
        cb(label, data);
    File_XferList_RemoveAll(list);
    return label;
}

int File_ExecFmGetList(XferNode **, FileListFn, intptr_t) { return -1; }
int File_ExecFmGetList_BG(XferNode **, FileListFn, intptr_t) { return -1; }
int File_ExecFmPutList(XferNode **, FileListFn, intptr_t) { return -1; }
int File_ExecFmMkThumbList_BG(XferNode **, FileListFn, intptr_t) { return -1; }
int File_ExecFmSFM2TIFList(XferNode **, FileListFn, intptr_t) { return -1; }
int File_ExecFmTIF2SFMList(XferNode **, FileListFn, intptr_t) { return -1; }
int File_ExecFmSFM2BMPList(XferNode **, FileListFn, intptr_t) { return -1; }
int File_ExecFmBMP2SFMList(XferNode **, FileListFn, intptr_t) { return -1; }
int File_ExecFmSFM2TGAList(XferNode **, FileListFn, intptr_t) { return -1; }
int File_ExecFmTGA2SFMList(XferNode **, FileListFn, intptr_t) { return -1; }
int File_ExecFieldInvert(XferNode **, FileListFn, intptr_t) { return -1; }
int File_ExecFmImportList(XferNode **, FileListFn, intptr_t) { return -1; }
int File_ExecFmExportList(XferNode **, FileListFn, intptr_t) { return -1; }
int File_ExecFmImportStartRegNoSet(int) { return -1; }
int File_ExecFmImportRegNoSet(int, int) { return -1; }
int File_ExecCopyList(XferNode **, FileListFn, intptr_t) { return -1; }
int MM_File_ExecCopyList(int, XferNode **, FileListFn, intptr_t) { return -1; }
int File_ExecMoveList(XferNode **, FileListFn, intptr_t) { return -1; }
int File_ExecRemoveList(XferNode **, FileListFn, intptr_t) { return -1; }
int File_ExecCopydirList(XferNode **, FileListFn, intptr_t) { return -1; }
int File_ExecListDirList(XferNode **, FileListFn, intptr_t) { return -1; }
int File_ExecMakeVector(XferNode **, FileListFn, intptr_t) { return -1; }

int BkgdFileTransfer_Check(uint32_t) { return 0; }
int BkgdFileTransfer_Set(uint32_t, int) { return 0; }
int BkgdFileTransfer_SetPaneID(int) { return 0; }
int BkgdFileTransfer_PaneQuit() { return 0; }
int BkgdFileTransfer_ReplacePaneID(int) { return 0; }
int BkgdHDDTransfer_Check(uint32_t page) { return page == 0 ? (HddFlags != 0) : (HddFlags != 0 && page == 0x25620000); }

int BkgdHDDTransfer_Set(uint32_t, int value)
{
    if (value != 0 && value != 1)
        return -1;
    HddFlags = value;
    return 0;
}

int BkgdHDDTransfer_SetPaneID(int) { return 0; }
int BkgdHDDTransfer_PaneQuit() { return 0; }
int File_SetDefaultRouteLamp(const XferNode *, int) { return 0; }
int File_RestoreSetDefaultRouteLamp(const XferNode *, int) { return 0; }
int File_RouteSwitcher(const char *, int) { return -1; }

void File_Reset()
{
    HddFlags = 0;
    LabelID = 1;
}
