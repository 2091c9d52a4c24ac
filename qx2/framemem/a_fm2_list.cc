// File lists of the FM2 object in their minimal form: a list is made and
// freed, and stays empty.
#include "qx2/framemem/a_fm2.h"

#include "qx2/runtime/childproc.h"

FileList *FM2_CreateFileList() { return static_cast<FileList *>(GDL_Calloc(1, sizeof(FileList))); }

int FM2_DestoryFileList(FileList *list)
{
    if (!list)
        return -1;
    for (int i = 0; i < list->allocated; i++)
        GDL_Free(list->items[i]);
    GDL_Free(list->items);
    GDL_Free(list);
    return 0;
}

int FM2_InitFileListFolder(FileList *, int, int, int) { return 0; }
int FM2_InitFileList(FileList *, int) { return 0; }
int FM2_ChangeFileListPairMode(FileList *, int) { return 0; }
int FM2_SetFileListSelect(FileList *, int, int, int) { return 0; }
int FM2_SetFileListSelect2(FileList *, int, int, int) { return 0; }
int FM2_SetFileListSelectAll(FileList *, int, int) { return 0; }
int FM2_SetFileListSelectPul(FileList *, int, int) { return 0; }
int FM2_IsFileListPair(const FileList *, int) { return 0; }
int FM2_IsFileListMain(const FileList *, int) { return 0; }
int FM2_ChangeFileListPair(FileList *, int) { return 0; }
int FM2_SetFileListPair(FileList *, int, int) { return 0; }
int FM2_SetFileListPairAll(FileList *, int) { return 0; }
int FM2_MoveFileListFrame(FileList *, int, int) { return 0; }
int FM2_MoveSelectedFileListFrame(FileList *, int) { return 0; }
int FM2_GetFileListFrameNum(const FileList *, int) { return 0; }
int FM2_GetFileListFrameNo(const FileList *, int) { return -1; }
const char *FM2_GetFileListName(const FileList *, int) { return ""; }
const char *FM2_GetFileListName2(const FileList *, int) { return ""; }
int FM2_GetFileListRegId(const FileList *, int, int) { return -1; }
int FM2_GetFileListRegName(const FileList *, int, const char **, const char **) { return -1; }
const char *FM2_GetFileListSelectedRegName(const FileList *) { return ""; }
const char *FM2_GetFileListSelectedRegNameMain(const FileList *) { return ""; }
int FM2_IsFileListPlay(const FileList *, int) { return 0; }
int FM2_FildFileList(FileArea *, int, int, int, int, const char *, int, int) { return -1; }
int FM2_FieldInitFileList(FileList *) { return 0; }
