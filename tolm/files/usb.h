// USB storage presence, sizes and the file checks that file operations make
// first. Every path taken here is a board path.
#pragma once

#include <cstdint>
#include <vector>

#include "tolm/core/tolm_types.h"

#pragma pack(push, 1)
struct UsbInfoEntry {
    char dev[24];
    char mnt[32];
    int32_t size;
    int32_t used;
    int32_t avail;
};
#pragma pack(pop)
static_assert(sizeof(UsbInfoEntry) == 68);
constexpr int USBINFO_MAX = 32;
extern UsbInfoEntry UsbInfo[USBINFO_MAX];

struct UsbDevNode {
    int host;
    int lun;
    char mnt[16];
    char vendor[64];
    char model[64];
    int size;
    int used;
    int avail;
    uint8_t media;
    int attached;
};
using UsbDevList = std::vector<UsbDevNode>;

int is_usbpath(const char *path);
// Device file behind a USB path ("/dev/sdc1", "/dev/sda"); -1 when the path
// names no usb or dos storage below "/mnt/usb/".
int usb_device_of_path(const char *path, char *dev, size_t size);
int is_usbdev_exist(const char *path);
int usb_mediacheck(const char *path1, const char *path2);
int is_directory(const char *path);
int is_file_exist(const char *path);
int check_freespace(TlmQueueRecord *rec, const char *dir, const char *file);
// The decision of check_freespace: 0 fits, 9 does not.
int freespace_verdict(long long filesize, long blocksize, long freeblocks, long long *needed);

long long get_localfile_size(const char *path);
double get_localfs_freesize(const char *path);
long get_localfs_blocksize(const char *path);
long get_localfs_freeblocks(const char *path);

UsbInfoEntry *GetUSBStorageInfo();
int get_usb_info_list(const char *statusfile);
int analyze_scsifile(UsbDevList &list);
int analyze_media(UsbDevList &list);
void clear_usblist(UsbDevList &list);
int get_usb_info(const char *statusfile, uint32_t reqid);
void exec_usb_reload();
int abstract_usbpath(const char *path, char *out, size_t size);

void do_fio_usbstorageinfo(TlmQueueRecord *rec);
void do_fio_usbstoragereload(TlmQueueRecord *rec);
void do_fio_usbstoragerefresh(TlmQueueRecord *rec);
