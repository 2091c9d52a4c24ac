// File-transfer client: request queue, file commands, transfer lists,
// background transfers and route lamps.
#pragma once

#include <cstdint>

// One file of a transfer list.
struct XferNode {
    char source[128];       // host ":" path
    char destination[128];  // host ":" path
    char work[128];         // intermediate file; image import: two paths joined by ","
    int label;              // node label, 0 until queue_add gives one
    int peer_id;            // daemon request id of the node's current command
    int state;              // XferNodeState
    char message[128];      // "%s: %s" file name and result text
    int step;               // XferStep
    char last_command[256]; // command last sent, for retries
    int retry;              // retries made
    int main_reg;           // image import: main-channel register
    int sub_reg;            // image import: sub-channel register
    int extended;           // image import: registers in the extended bank
    XferNode *next;
};

enum XferNodeState : int {
    XFER_NEW = 0, XFER_SENT = 1, XFER_ACKED = 2, XFER_DONE = 128, XFER_ERROR = 129, XFER_SKIPPED = 130,
};

enum XferStep : int {
    XSTEP_NONE = 0, XSTEP_USB_OUT = 1, XSTEP_USB_IN = 2, XSTEP_PUT = 3, XSTEP_UNCOMPRESS = 4,
    XSTEP_REMOVE = 9, XSTEP_IMPORT = 101 /* ..104 */, XSTEP_EXPORT = 111 /* ..114 */, XSTEP_CONVERT = 201,
};

enum FileRequestKind : int {
    FREQ_TRANSFER = 0, FREQ_FMPUT = 32, FREQ_FMGET = 33, FREQ_FMCTRLGET = 34,
    FREQ_FIND = 64, FREQ_LISTDIR = 65, FREQ_MKDIR = 66, FREQ_COPY = 67, FREQ_COPYDIR = 68,
    FREQ_RMDIR = 69, FREQ_MOVE = 70, FREQ_REMOVE = 71, FREQ_LISTDIRLIST = 72, FREQ_FINDSFM = 73,
    FREQ_XFERLIST = 128, FREQ_XFERLIST_BG = 129, FREQ_FMGETLIST = 160, FREQ_FMGETLIST_BG = 161,
    FREQ_FMPUTLIST = 162, FREQ_FMMKTHUMB_BG = 163, FREQ_SFM2TIF = 164, FREQ_TIF2SFM = 165,
    FREQ_SFM2BMP = 166, FREQ_BMP2SFM = 167, FREQ_SFM2TGA = 168, FREQ_TGA2SFM = 169,
    FREQ_FIELDINVERT = 170, FREQ_IMPORT = 171, FREQ_EXPORT = 172, FREQ_COPYLIST = 192,
    FREQ_MOVELIST = 193, FREQ_REMOVELIST = 194, FREQ_COPYDIRLIST = 195, FREQ_MAKEVECTOR = 196,
    FREQ_USBRELOAD = 197, FREQ_USBREFRESH = 198, FREQ_FMDATAPORT = 199,
};

// Result callbacks, by the parser of the request's kind.
using FileSingleFn = int (*)(int label, intptr_t data, const char *text);
using FileFindFn = int (*)(int label, intptr_t data, const char *entry, const char *date);
using FileListFn = int (*)(int label, intptr_t data);
using FileUsbFn = int (*)(const char *text);
using FileDataPortFn = int (*)(const char *path, const char *value, intptr_t data);
// Stored form of any of them; the parser casts it back to its own form.
using FileCallback = void (*)();

struct FileRequest {
    int label;
    int peer_id;
    int kind;            // FileRequestKind
    XferNode **list;     // the caller's list head; single requests: &NullXfer
    FileCallback callback;
    intptr_t data;
    int pane;            // progress pane, 0 none
    FileRequest *next;
};

extern XferNode *NullXfer;     // always empty
extern FileRequest *QueueRoot; // oldest first
extern int LabelID;            // next label (0 is taken as 1)
extern char FileCmd[1024];

// Messages: LMSG_FILESTATUS (kind, label, text or entry or the list's first
// node as XferNode *, date text or 0); LMSG_FINDEND (kind, label, 0, 0).
int FileProc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

FileRequest *queue_add(int kind, XferNode **list, FileCallback callback, intptr_t data);
int queue_remove(int label);
FileRequest *queue_find(int id);
int File_CancelTransfer(int label);

int File_XferList_Add(XferNode **list, const char *source, const char *destination);
int File_XferList_ImportAdd(XferNode **list, const char *source, const char *destination, int extended);
int File_XferList_Remove(XferNode **list, const char *source, const char *destination);
int File_XferList_RemoveAll(XferNode **list);

// Single requests: the request label, -1 when refused.
int File_ExecTransfer(const char *source, const char *destination, FileSingleFn cb, intptr_t data);
int File_ExecFmPut(const char *source, const char *destination, FileSingleFn cb, intptr_t data);
int File_ExecFmGet(const char *source, const char *destination, FileSingleFn cb, intptr_t data);
int File_ExecFmCtrlGet(const char *source, const char *destination, FileSingleFn cb, intptr_t data);
int File_ExecFind(const char *dir, const char *pattern, FileFindFn cb, intptr_t data);
int File_ExecFind2(const char *dir, int number, const char *pattern, FileFindFn cb, intptr_t data);
int File_ExecListDir(const char *dir, FileFindFn cb, intptr_t data);
int File_ExecMkdir(const char *dir, FileSingleFn cb, intptr_t data);
int File_ExecCopy(const char *source, const char *destination, FileSingleFn cb, intptr_t data);
int File_ExecCopydir(const char *source, const char *destination, FileSingleFn cb, intptr_t data);
int File_ExecRmdir(const char *dir, FileSingleFn cb, intptr_t data);
int File_ExecMove(const char *source, const char *destination, FileSingleFn cb, intptr_t data);
int File_ExecRemove(const char *path, FileSingleFn cb, intptr_t data);
int File_ExecFindSFM(const char *dir, const char *pattern, FileFindFn cb, intptr_t data);
int File_ExecUSBReload(XferNode **list, FileUsbFn cb, intptr_t data);
int File_ExecUSBRefresh(XferNode **list, FileUsbFn cb, intptr_t data);
int File_ExecUSBReload_cancel(int label);
int File_StatusFMDataPort(const char *device, FileDataPortFn cb, intptr_t data);
// Blocks (running the loop's receive and send steps) until the result or
// the time-out GL_InstallPutTimeout: 0 on "OK", else -1.
int File_InstallPut(const char *local, const char *remote, const char *host);

// Transfer lists: the request label, -1 for an empty list.
int File_ExecTransferList(XferNode **list, FileListFn cb, intptr_t data);
int File_ExecTransferList_BG(XferNode **list, FileListFn cb, intptr_t data);
int File_ExecFmGetList(XferNode **list, FileListFn cb, intptr_t data);
int File_ExecFmGetList_BG(XferNode **list, FileListFn cb, intptr_t data);
int File_ExecFmPutList(XferNode **list, FileListFn cb, intptr_t data);
int File_ExecFmMkThumbList_BG(XferNode **list, FileListFn cb, intptr_t data);
int File_ExecFmSFM2TIFList(XferNode **list, FileListFn cb, intptr_t data);
int File_ExecFmTIF2SFMList(XferNode **list, FileListFn cb, intptr_t data);
int File_ExecFmSFM2BMPList(XferNode **list, FileListFn cb, intptr_t data);
int File_ExecFmBMP2SFMList(XferNode **list, FileListFn cb, intptr_t data);
int File_ExecFmSFM2TGAList(XferNode **list, FileListFn cb, intptr_t data);
int File_ExecFmTGA2SFMList(XferNode **list, FileListFn cb, intptr_t data);
int File_ExecFieldInvert(XferNode **list, FileListFn cb, intptr_t data);
// Image import and still export.
int File_ExecFmImportList(XferNode **list, FileListFn cb, intptr_t data);
int File_ExecFmExportList(XferNode **list, FileListFn cb, intptr_t data);
int File_ExecFmImportStartRegNoSet(int n);
int File_ExecFmImportRegNoSet(int reg, int entry);
int File_ExecCopyList(XferNode **list, FileListFn cb, intptr_t data);
int MM_File_ExecCopyList(int flag, XferNode **list, FileListFn cb, intptr_t data);
int File_ExecMoveList(XferNode **list, FileListFn cb, intptr_t data);
int File_ExecRemoveList(XferNode **list, FileListFn cb, intptr_t data);
int File_ExecCopydirList(XferNode **list, FileListFn cb, intptr_t data);
int File_ExecListDirList(XferNode **list, FileListFn cb, intptr_t data);
int File_ExecMakeVector(XferNode **list, FileListFn cb, intptr_t data);

// Background transfers (pages 0 = any) and route lamps.
int BkgdFileTransfer_Check(uint32_t page);
int BkgdFileTransfer_Set(uint32_t page, int value);
int BkgdFileTransfer_SetPaneID(int pane);
int BkgdFileTransfer_PaneQuit();
int BkgdFileTransfer_ReplacePaneID(int pane);
int BkgdHDDTransfer_Check(uint32_t page);
int BkgdHDDTransfer_Set(uint32_t page, int value);
int BkgdHDDTransfer_SetPaneID(int pane);
int BkgdHDDTransfer_PaneQuit();
int File_SetDefaultRouteLamp(const XferNode *node, int pane);
int File_RestoreSetDefaultRouteLamp(const XferNode *node, int pane);
// The switcher (index into DEV_Swr) whose frame-memory data port carries a
// file of this path: host part (before the last "/", else before the first
// ":", else with bare_host the whole path) containing "SWR", the text after
// its last "D" equal to that after the last "D" of the switcher's host name,
// port up (GL_FMDataPortStatus 1) and enabled (GL_FMDataPortDisable low seven
// bits not all 0); -1 when none. The caller tests the file kind.
int File_RouteSwitcher(const char *path, int bare_host);

// Back to the start-up state (tests): every request and node freed.
void File_Reset();
