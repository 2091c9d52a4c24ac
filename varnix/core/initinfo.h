// Varnix's settings record, its settings file, command line, disk test,
// start-up and signal handlers.
#pragma once

#include <cstdint>

inline constexpr const char *VARNIX_INI_PATH = "/usr/local/lib/Varnix/Varnix.ini";
inline constexpr const char *VARNIX_TOLM_PATH = "/usr/local/sbin/tolm";
inline constexpr int INI_TEXT_SIZE = 512;
inline constexpr int INI_LINE_MAX = 511;
inline constexpr int CLIENT_RECV_SIZE_MAX = 16368;
inline constexpr int CLIENT_RECV_SIZE_DEFAULT = 2048;

// The disk whose partition table the disk test lists; a build setting.
#ifndef VARNIX_DISK_DEVICE
#define VARNIX_DISK_DEVICE "/dev/hdc"
#endif

struct InitInfo_t {
    int32_t TallyInit;
    char TallyInitFilePath[INI_TEXT_SIZE];
    char TallyInitFileUsbDefaultPath[INI_TEXT_SIZE];
    char TallyInitFileUsbPath[INI_TEXT_SIZE];
    int32_t TallyInitCmdInterval;
    int32_t AuxInit;
    char AuxInitFilePath[INI_TEXT_SIZE];
    char AuxInitFileUsbPath[INI_TEXT_SIZE];
    int32_t AuxInitCmdInterval;
    int32_t InitialRead;
    char InitialReadFilePath[INI_TEXT_SIZE];
    int32_t InitialReadCmdInterval;
    int32_t InitialReadCmdNum;
    int32_t DebugMode;
    int32_t LogInitLevel;
    int32_t LogAddAllModule;
    int32_t VSendCount;
    int32_t VSendByteCount;
    int32_t MaxSendCount;
    int32_t MinSendCount;
    int32_t AnalogDataPolling;
    int32_t AnalogDataPollingInterval;
    int32_t AnalogDataPollingCmdNum;
    int32_t AnalogDataPollingAdjustCmd;
    int32_t AnalogDataPollingWaitVdMax;
    int32_t ZekProcDataCnt;
    int32_t InitReadSendCmdPer;
    int32_t InitReadSendQueue;
    int32_t ClientRecvSize;
    int32_t ReadTallyDataInterval;
    char HostFilePath[INI_TEXT_SIZE];
    char HostFileWorkPath[INI_TEXT_SIZE];
    char TolmPath[INI_TEXT_SIZE];
    // Non-zero: the emergency port also stops the daemon for peers that
    // are not on the loopback network.
    int32_t EmergencyAllowRemote;
};

extern InitInfo_t InitInfo;

// The built-in defaults.
void initinfo_set_defaults(InitInfo_t *info);

void load_inifile();
// Parses one settings line (without the file); 1 when a key was taken.
int load_iniline(char *line);
void load_localworkfile();
int is_fileexist(const char *path);
int is_hdderror();
int parameter_check(int argc, char **argv, char *srv_addr, int size);
int tallybuf_initialize();
int recvbuf_initialize();
int register_sighandler();
void sig_handler(int sig);
void sig_segv(int sig);
void sig_chld(int sig);
void ifd_sig_alarm(int sig);

// The whole daemon: start-up, loop, exit status.
int varnix_main(int argc, char **argv);

inline constexpr const char *VARNIX_VERSION = "V3.10R1_6";
inline constexpr const char *VARNIX_BUILD_DATE = "Jan. 23rd, 2004";
