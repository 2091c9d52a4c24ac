// Daemon start-up: settings file, command line, disk test, signal handlers
// and the order in which the daemon comes up.
#include "varnix/core/initinfo.h"

#include "common/panel_env.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/pnl_setting.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/codecs/swr_snap.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/childproc.h"
#include "varnix/core/editorlink.h"
#include "varnix/core/log.h"
#include "varnix/core/sockset.h"
#include "varnix/core/tolmbridge.h"
#include "varnix/core/util.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/unit_models.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string_view>
#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

InitInfo_t InitInfo = [] {
    InitInfo_t i{};
    initinfo_set_defaults(&i);
    return i;
}();

void initinfo_set_defaults(InitInfo_t *i)
{
    *i = InitInfo_t{};
    i->TallyInit = 1;
    ifd_strncpy(i->TallyInitFilePath, "/mnt/data/tallyinit.dat", INI_TEXT_SIZE);
    ifd_strncpy(i->TallyInitFileUsbDefaultPath, "/mnt/usb/usb1/", INI_TEXT_SIZE);
    ifd_strncpy(i->TallyInitFileUsbPath, "tallyinit.dat", INI_TEXT_SIZE);
    i->TallyInitCmdInterval = 10;
    i->AuxInit = 1;
    ifd_strncpy(i->AuxInitFilePath, "/mnt/data/auxinit.dat", INI_TEXT_SIZE);
    ifd_strncpy(i->AuxInitFileUsbPath, "auxinit.dat", INI_TEXT_SIZE);
    i->AuxInitCmdInterval = 10;
    i->InitialRead = 1;
    ifd_strncpy(i->InitialReadFilePath, "/usr/local/lib/Varnix/initcmd.dat", INI_TEXT_SIZE);
    i->InitialReadCmdInterval = 20;
    i->InitialReadCmdNum = 5;
    i->DebugMode = 0;
    i->LogInitLevel = 2;
    i->LogAddAllModule = 1;
    i->VSendCount = 5;
    i->VSendByteCount = 256;
    i->MaxSendCount = 10;
    i->MinSendCount = 1;
    i->AnalogDataPolling = 1;
    i->AnalogDataPollingInterval = 30;
    i->AnalogDataPollingCmdNum = 2;
    i->AnalogDataPollingAdjustCmd = 25;
    i->AnalogDataPollingWaitVdMax = 3;
    i->ZekProcDataCnt = 1;
    i->InitReadSendCmdPer = 20;
    i->InitReadSendQueue = 1;
    i->ClientRecvSize = CLIENT_RECV_SIZE_DEFAULT;
    i->ReadTallyDataInterval = 1;
    ifd_strncpy(i->HostFilePath, "/usr/local/etc/menuconfig/hosts", INI_TEXT_SIZE);
    ifd_strncpy(i->HostFileWorkPath, "/tmp/hosts", INI_TEXT_SIZE);
    i->TolmPath[0] = '\0';
    i->EmergencyAllowRemote = 0;
}

namespace {

// One row per settings key: its name, the name it is echoed under, and the
// field it sets (an integer or a text field), or the function that takes it.
struct IniKey {
    const char *key;
    const char *echo;
    int32_t InitInfo_t::*num;
    char (InitInfo_t::*text)[INI_TEXT_SIZE];
    int (*take)(const char *key, const char *value);
};

constexpr std::array<IniKey, 45> IniKeyTable = {{
    {"TallyInit", "TallyInit", &InitInfo_t::TallyInit, nullptr},
    {"TallyInitFilePath", "TallyInitFilePath", nullptr, &InitInfo_t::TallyInitFilePath},
    {"TallyInitFileUsbDefaultPath", "TallyInitUsbDefaultPath", nullptr, &InitInfo_t::TallyInitFileUsbDefaultPath},
    {"TallyInitFileUsbPath", "TallyInitUsbFilePath", nullptr, &InitInfo_t::TallyInitFileUsbPath},
    {"TallyInitCmdInterval", "TallyInitCmdInterval", &InitInfo_t::TallyInitCmdInterval, nullptr},
    {"AuxInit", "AuxInit", &InitInfo_t::AuxInit, nullptr},
    {"AuxInitFilePath", "AuxInitFilePath", nullptr, &InitInfo_t::AuxInitFilePath},
    {"AuxInitFileUsbPath", "AuxInitUsbFilePath", nullptr, &InitInfo_t::AuxInitFileUsbPath},
    {"AuxInitCmdInterval", "AuxInitCmdInterval", &InitInfo_t::AuxInitCmdInterval, nullptr},
    {"InitialRead", "InitialRead", &InitInfo_t::InitialRead, nullptr},
    {"InitialReadFilePath", "InitialReadFilePath", nullptr, &InitInfo_t::InitialReadFilePath},
    {"InitialReadCmdInterval", "InitialReadCmdInterval", &InitInfo_t::InitialReadCmdInterval, nullptr},
    {"InitialReadCmdNum", "InitialReadCmdNum", &InitInfo_t::InitialReadCmdNum, nullptr},
    {"DebugMode", "DebugMode", &InitInfo_t::DebugMode, nullptr},
    {"LogInitLevel", "LogInitLevel", &InitInfo_t::LogInitLevel, nullptr},
    {"LogAddAllModule", "LogAddAllModule", &InitInfo_t::LogAddAllModule, nullptr},
    {"VSendCount", "VSendCount", &InitInfo_t::VSendCount, nullptr},
    {"VSendByteCount", "VSendByteCount", &InitInfo_t::VSendByteCount, nullptr},
    {"MaxSendCount", "MaxSendCount", &InitInfo_t::MaxSendCount, nullptr},
    {"MinSendCount", "MinSendCount", &InitInfo_t::MinSendCount, nullptr},
    {"AnalogDataPolling", "AnalogDataPolling", &InitInfo_t::AnalogDataPolling, nullptr},
    {"AnalogDataPollingInterval", "AnalogDataPollingInterval", &InitInfo_t::AnalogDataPollingInterval, nullptr},
    {"AnalogDataPollingCmdNum", "AnalogDataPollingCmdNum", &InitInfo_t::AnalogDataPollingCmdNum, nullptr},
    {"AnalogDataPollingAdjustCmd", "AnalogDataPollingAdjustCmd", &InitInfo_t::AnalogDataPollingAdjustCmd, nullptr},
    {"AnalogDataPollingWaitVdMax", "AnalogDataPollingWaitVdMax", &InitInfo_t::AnalogDataPollingWaitVdMax, nullptr},
    {"ZekProcDataCnt", "ZekProcDataCnt", &InitInfo_t::ZekProcDataCnt, nullptr},
    {"InitReadSendCmdPer", "InitReadSendCmdPer", &InitInfo_t::InitReadSendCmdPer, nullptr},
    {"InitReadSendQueue", "InitReadSendQueue", &InitInfo_t::InitReadSendQueue, nullptr},
    {"ClientRecvSize", "ClientRecvSize", &InitInfo_t::ClientRecvSize, nullptr},
    {"ReadTallyDataInterval", "ReadTallyDataInterval", &InitInfo_t::ReadTallyDataInterval, nullptr},
    {"HostFilePath", "HostFilePath", nullptr, &InitInfo_t::HostFilePath},
    {"HostFileWorkPath", "HostWorkFilePath", nullptr, &InitInfo_t::HostFileWorkPath},
    {"EmergencyAllowRemote", "EmergencyAllowRemote", &InitInfo_t::EmergencyAllowRemote, nullptr},
    {"ModelCodePNL1", "ModelCodePNL1", nullptr, nullptr, unitmodels_setting},
    {"ModelCodePNL2", "ModelCodePNL2", nullptr, nullptr, unitmodels_setting},
    {"ModelCodePNL3", "ModelCodePNL3", nullptr, nullptr, unitmodels_setting},
    {"ModelCodePNL4", "ModelCodePNL4", nullptr, nullptr, unitmodels_setting},
    {"ModelCodeSWR1", "ModelCodeSWR1", nullptr, nullptr, unitmodels_setting},
    {"ModelCodeSWR2", "ModelCodeSWR2", nullptr, nullptr, unitmodels_setting},
    {"ModelCodeVQE1", "ModelCodeVQE1", nullptr, nullptr, unitmodels_setting},
    {"ModelCodeVQE2", "ModelCodeVQE2", nullptr, nullptr, unitmodels_setting},
    {"ModelCodeVQE3", "ModelCodeVQE3", nullptr, nullptr, unitmodels_setting},
    {"ModelCodeVQE4", "ModelCodeVQE4", nullptr, nullptr, unitmodels_setting},
    {"CircuitBoardsSWR1", "CircuitBoardsSWR1", nullptr, nullptr, unitmodels_setting},
    {"CircuitBoardsSWR2", "CircuitBoardsSWR2", nullptr, nullptr, unitmodels_setting},
}};

} // namespace

int load_iniline(char *line)
{
    if (line == nullptr || line[0] == '#')
        return 0;
    char *eq = strchr(line, '=');
    if (eq == nullptr)
        return 0;
    *eq = '\0';
    char *value = eq + 1;
    for (char *p = value; *p; p++)
        if (*p == '\r' || *p == '\n')
            *p = '\0';
    for (const IniKey &k : IniKeyTable) {
        if (strcmp(line, k.key) != 0)
            continue;
        if (k.take != nullptr) {
            k.take(k.key, value);
            printf("Varnix: %s = %s.\n", k.echo, value);
        } else if (k.num != nullptr) {
            long v = strtol(value, nullptr, 10);
            int32_t n = static_cast<int32_t>(v);
            if (k.num == &InitInfo_t::ClientRecvSize && (v < 1 || v > CLIENT_RECV_SIZE_MAX))
                n = CLIENT_RECV_SIZE_DEFAULT;
            InitInfo.*k.num = n;
            printf("Varnix: %s = %d.\n", k.echo, n);
        } else {
            ifd_strncpy(InitInfo.*k.text, value, INI_TEXT_SIZE);
            printf("Varnix: %s = %s.\n", k.echo, InitInfo.*k.text);
        }
        return 1;
    }
    return 0;
}

void load_localworkfile() { ifd_strncpy(InitInfo.TolmPath, VARNIX_TOLM_PATH, INI_TEXT_SIZE); }

void load_inifile()
{
    load_localworkfile();
    std::string path = panel_path(VARNIX_INI_PATH);
    FILE *f = fopen(path.c_str(), "r");
    if (f == nullptr) {
        printf("Varnix: could not open INI file [%s], use default value.\n", VARNIX_INI_PATH);
        return;
    }
    char line[INI_LINE_MAX + 1];
    while (fgets(line, sizeof line, f) != nullptr)
        load_iniline(line);
    ifd_fclose(f);
}

int is_fileexist(const char *path)
{
    if (path == nullptr)
        return 0;
    std::string p = panel_path(path);
    FILE *f = fopen(p.c_str(), "r");
    if (f == nullptr)
        return 0;
    fclose(f);
    return 1;
}

int is_hdderror()
{
    if (is_fileexist("/var/log/.tmpdiskerror") || is_fileexist("/var/log/.datadiskerror") ||
        !is_fileexist("/mnt/data/.HARDDISK_IS_AVAILABLE_1.0.0"))
        return 1;
    return ifd_system("/sbin/sfdisk -l " VARNIX_DISK_DEVICE) != 0 ? 1 : 0;
}

int parameter_check(int argc, char **argv, char *srv_addr, int size)
{
    if (srv_addr == nullptr || size < 1)
        return -1;
    if (argc <= 1) {
        snprintf(srv_addr, static_cast<size_t>(size), "%.511s", "localhost");
        return 0;
    }
    if (argc == 2) {
        if (strcmp(argv[1], "--version") == 0) {
            printf("Varnix [%s], built on [%s]\n", VARNIX_VERSION, VARNIX_BUILD_DATE);
            fflush(stdout);
            return -1;
        }
        snprintf(srv_addr, static_cast<size_t>(size), "%.511s", argv[1]);
        return 0;
    }
    printf("usage: Varnix [SRV_ADDR (hostname or IP)]\n");
    fflush(stdout);
    return -1;
}

int tallybuf_initialize()
{
    ktr_bridgefunc_init();
    vqe_bridgefunc_init();
    panel_bridgefunc_init();
    // The snapshot caches the processors fill, their change bytes and kill
    // flags, and the key snapshots' recall modes start empty.
    ss_store_clear();
    memset(KeySSRecallMode, 0, sizeof KeySSRecallMode);
    memset(IsKeySSRecallMode, 0, sizeof IsKeySSRecallMode);
    menu_encdec_init();
    return 0;
}

// ---------------------------------------------------------------------------
// Signal handlers. They write with write(2) only: stdio is not safe here.

namespace {

void sig_write(const char *s) { (void)!write(1, s, strlen(s)); }

// "0x%02X" of a signal number without stdio.
void sig_hex(char *out, int v)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    out[0] = hex[(v >> 4) & 0xF];
    out[1] = hex[v & 0xF];
    out[2] = '\0';
}

// Appends one log line for a fatal signal to the log file. The time is
// broken down by hand, as the C library's calls are not safe in a handler.
void sig_log(const char *text)
{
    const char *path = Log_GetFileName();
    if (path[0] == '\0' || Log_GetLevel() > 4)
        return;
    int fd = open(path, O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (fd < 0)
        return;
    static constexpr const char *mon[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    long long t = static_cast<long long>(time(nullptr));
    long long days = t / 86400, secs = t % 86400;
    // Civil date from days since 1970-01-01.
    long long z = days + 719468, era = z / 146097, doe = z - era * 146097;
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100), mp = (5 * doy + 2) / 153;
    int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    char line[256];
    char *p = line;
    auto put = [&](const char *s) {
        while (*s && p < line + sizeof line - 2)
            *p++ = *s++;
    };
    auto two = [&](int v) {
        char b[3] = {static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10), 0};
        put(b);
    };
    put("[");
    put(mon[m - 1]);
    put(" ");
    two(d);
    put(" ");
    two(static_cast<int>(secs / 3600));
    put(":");
    two(static_cast<int>(secs / 60 % 60));
    put(":");
    two(static_cast<int>(secs % 60));
    put("][  1] ");
    put(text);
    *p++ = '\n';
    (void)!write(fd, line, static_cast<size_t>(p - line));
    close(fd);
}

// A fault the process cannot go on from: report it, then let the signal's
// default action end the process (the faulting instruction runs again, or
// the raised signal is delivered as soon as the handler returns).
void fatal_signal(int sig, const char *print_text, const char *log_text)
{
    sig_write(print_text);
    sig_log(log_text);
    // The Common Area and its semaphore go with the process.
    if (sock_set.shmid >= 0 && sock_set.shm_addr != nullptr)
        shmctl(sock_set.shmid, IPC_RMID, nullptr);
    if (sock_set.semid >= 0 && sock_set.shm_addr != nullptr)
        semctl(sock_set.semid, 0, IPC_RMID);
    signal(sig, SIG_DFL);
    raise(sig);
}

void sig_fault(int sig, siginfo_t *info, void *)
{
    if (sig == SIGSEGV) {
        fatal_signal(sig, "sig_segv: signal == SIGSEGV received.\n",
                     "sig_segv: signal == SIGSEGV received, process ends.");
        return;
    }
    if (sig == SIGBUS || (info != nullptr && info->si_code > 0 && info->si_code != SI_KERNEL)) {
        // SIGBUS, and SIGFPE or SIGILL raised by an instruction, cannot be
        // returned from: the same instruction would fault again at once.
        char hex[3];
        sig_hex(hex, sig);
        char pr[96] = "sig_handler: signal == [0x";
        strcat(pr, hex);
        strcat(pr, "] received.\n");
        char lg[96] = "sig_handler: fatal signal == [0x";
        strcat(lg, hex);
        strcat(lg, "] received, process ends.");
        fatal_signal(sig, pr, lg);
        return;
    }
    sig_handler(sig);
}

} // namespace

void sig_handler(int sig)
{
    char hex[3];
    sig_hex(hex, sig);
    char text[64] = "sig_handler: signal == [0x";
    strcat(text, hex);
    strcat(text, "] received.\n");
    sig_write(text);
}

void sig_segv(int sig)
{
    fatal_signal(sig, "sig_segv: signal == SIGSEGV received.\n",
                 "sig_segv: signal == SIGSEGV received, process ends.");
}

void sig_chld(int)
{
    int saved = errno;
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    errno = saved;
}

void ifd_sig_alarm(int sig)
{
    char hex[3];
    sig_hex(hex, sig);
    char text[64] = "ifd_sig_alarm: signal == [0x";
    strcat(text, hex);
    strcat(text, "] received.\n");
    sig_write(text);
}

namespace {

// Ending on SIGTERM: the Common Area and its semaphore go with the daemon.
void sig_term(int sig)
{
    if (sock_set.shmid >= 0 && sock_set.shm_addr != nullptr)
        shmctl(sock_set.shmid, IPC_RMID, nullptr);
    if (sock_set.semid >= 0 && sock_set.shm_addr != nullptr)
        semctl(sock_set.semid, 0, IPC_RMID);
    signal(sig, SIG_DFL);
    raise(sig);
}

} // namespace

int register_sighandler()
{
    signal(SIGTERM, sig_term);
    for (int s : {SIGPIPE, SIGIO, SIGPROF, SIGQUIT, SIGSYS, SIGTRAP, SIGXCPU, SIGXFSZ})
        signal(s, sig_handler);
    struct sigaction sa {};
    sa.sa_sigaction = sig_fault;
    sa.sa_flags = SA_SIGINFO;
    sigemptyset(&sa.sa_mask);
    for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        sigaction(s, &sa, nullptr);
    signal(SIGCHLD, sig_chld);
    return 0;
}

int varnix_main(int argc, char **argv)
{
    load_inifile();
    log_initialize();
    unitmodels_check();
    memset(&sock_set, 0, sizeof sock_set);
    // Ids 0 are valid System V ids: -1 stands for none here.
    sock_set.shmid = -1;
    sock_set.semid = -1;
    if (parameter_check(argc, argv, sock_set.srv_addr, sizeof sock_set.srv_addr) == -1)
        return 0;
    sharemem_allocation(argc, argv, &sock_set);
    semaphore_initialize(argc, argv, &sock_set);
    sharemem_initialize(&sock_set);
    tallybuf_initialize();
    recvbuf_initialize();
    register_sighandler();
    zek_comm_initialize();
    if (socket_initialize(&sock_set) == -1) {
        sharemem_remove(&sock_set);
        return 0;
    }
    ifd_tolm_pipe_connection();
    socket_io(&sock_set);
    sharemem_remove(&sock_set);
    return 0;
}
