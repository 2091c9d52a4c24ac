// Files, memory cards, the network share and child processes of the menu
// program: counted memory, the fork-and-exec runners (no shell, no search
// path), the open-file and transfer counters that drive the access lamps,
// memory-card scans, the network-share mount and a few panel services.
//
// Board paths (those beginning "/") are resolved below PANEL_ROOT: the
// program path of every command, and every board path this module hands to
// a command as an argument.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// Counted memory.
extern int UsedMemPtr;
void *GDL_Malloc(size_t n);
void *GDL_Calloc(size_t n, size_t size);
void *GDL_Realloc(void *p, size_t n);
void GDL_Free(void *p);

// Child processes. Results are the child's wait status (0 for success),
// -1 when the child could not be made or waited for.
int ktr_system(const char *command);
int ktr_exec(const char *command);
FILE *ktr_popen(const char *command, const char *mode);
int ktr_pclose(FILE *stream);
int ktr_system_and_redirect(const char *command, const char *file);
long open_max();
void ktr_sig_alarm(int signal);
int MakeDir(const char *folder);
int WaitSec(int seconds);

// The same runners with a ready argument vector (argv[0] a full board
// path): nothing in an argument can split it or become another option.
int ktr_system_argv(const char *const *argv);
int ktr_system_args(const std::vector<std::string> &args);
FILE *ktr_popen_args(const std::vector<std::string> &args);
int ktr_system_and_redirect_args(const std::vector<std::string> &args, const char *file);
// Starts argv[0] in the background (no shell) and does not wait.
int ktr_spawn_argv(const char *const *argv);
// Switches the board's second display output (0: to the editor).
int SDL_OutputExtDisplay_kvb549(int mode);
int SetSigChld();

// Files and the access-lamp counters.
int FileExist(const char *path);
FILE *FileOpen(const char *path, const char *mode);
int FileClose(FILE *stream);
int FileCounterUp();
int FileCounterDown();
int XferCounterUp();
int XferCounterDown();
int GetFileCounter();
int GetXferCounter();

// Disks and memory cards.
struct UsbStorageInfo {
    char device[24];
    char mount[32];
    int size, used, avail;
};
constexpr int USB_STORAGE_MAX = 32;
extern UsbStorageInfo UsbMountPointTable[USB_STORAGE_MAX];
extern UsbStorageInfo UsbStorageTable[USB_STORAGE_MAX];

struct UsbHost {
    int host;
    int lun;
    char *vendor;
    char *model;
    int attached;
    char *folder;
    UsbHost *next;
};

int GetDiskFree(const char *folder);
int UsbSync();
UsbStorageInfo *GetUSBMountPointInfo();
UsbStorageInfo *GetUSBStorageInfo();
int analyze_scsifile(UsbHost **list);
void clear_usblist(UsbHost **list);
int Usb_Auto_Scan();

// Network share.
extern int GL_NFS_Mounted;
// Device and folder selections of the file pages, put back when the share
// is unmounted.
extern char GL_FileDevice[3][16];
extern char GL_FileFolder[12][32];
int NFS_Mount();
int NFS_UnMount();
// A share server as the mount takes it: an address or host name of
// letters, digits, '.', '-', ':' and '_', not beginning with '-'.
bool SafeServerName(const char *name);

// Screen and panel.
int RefreshScreen();
int SetTouchBeep();

// Install description files.
int AnalyzeInstallCFG(FILE *file, char **keyword, char **value);

// A folder name from the operator or a processor is usable as one path
// below a board folder: not empty, no "/" at its ends beyond one trailing
// one, no ".." part, no control bytes and not starting with "-".
bool SafeFolderName(const char *name);
// A memory-card folder: "/mnt/usb/" followed by a safe name.
bool SafeUsbFolder(const char *folder);
