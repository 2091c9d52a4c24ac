// Counted memory, the fork-and-exec runners, the file counters behind the
// access lamps, memory cards and the network share of the menu program.
#include "qx2/runtime/childproc.h"

#include "common/board_tool.h"
#include "common/child.h"
#include "common/panel_env.h"
#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

int UsedMemPtr = 0;

void *GDL_Malloc(size_t n)
{
    UsedMemPtr++;
    return std::malloc(n ? n : 1);
}

void *GDL_Calloc(size_t n, size_t size)
{
    UsedMemPtr++;
    return std::calloc(n ? n : 1, size ? size : 1);
}

void *GDL_Realloc(void *p, size_t n)
{
    if (!p)
        UsedMemPtr++;
    return std::realloc(p, n ? n : 1);
}

void GDL_Free(void *p)
{
    if (!p)
        return;
    UsedMemPtr--;
    std::free(p);
}

namespace {

// Replaces this process by args[0] (resolved below PANEL_ROOT when it is a
// board path), argument 0 being the part after its last "/".
int exec_args(const std::vector<std::string> &args)
{
    if (args.empty() || args[0].empty())
        return -1;
    char prog[PATH_MAX];
    if (panel_tool_path(args[0].c_str(), prog, sizeof prog) < 0)
        return -1;
    std::vector<std::string> a = args;
    size_t slash = a[0].rfind('/');
    if (slash != std::string::npos)
        a[0] = a[0].substr(slash + 1);
    std::vector<char *> argv;
    for (std::string &s : a)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    execv(prog, argv.data());
    return -1;
}

// Splits a command text as the runners do: white space ends a word; a
// double quote starts a part that runs to the next one, blanks included.
int split_command(const char *command, std::vector<std::string> *words)
{
    if (!command || std::strlen(command) >= 256)
        return -1;
    static char buf[256];
    ktr_strncpy(buf, command, sizeof buf);
    words->clear();
    std::string w;
    bool in_word = false, quoted = false;
    for (char *p = buf; *p; p++) {
        char c = *p;
        if (quoted) {
            if (c == '"') {
                words->push_back(w);
                w.clear();
                quoted = in_word = false;
            } else {
                w += c;
            }
        } else if (c == '"') {
            if (in_word)
                words->push_back(w);
            w.clear();
            quoted = in_word = true;
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
            if (in_word)
                words->push_back(w);
            w.clear();
            in_word = false;
        } else {
            w += c;
            in_word = true;
        }
    }
    if (in_word)
        words->push_back(w);
    return words->empty() ? -1 : 0;
}

std::string join(const std::vector<std::string> &args)
{
    std::string s;
    for (const std::string &a : args) {
        if (!s.empty())
            s += ' ';
        s += a;
    }
    return s;
}

int wait_child(pid_t pid)
{
    int status = 0;
    if (child_wait(pid, &status) < 0)
        return -1;
    return status;
}

// Open pipes: child process id by descriptor.
pid_t *PipePids = nullptr;
int PipeCount = 0;
ChildSignals PipeSignals;

int FileCounter = 0, XferCounter = 0;

// Blank-separated fields of a line.
std::vector<std::string> fields_of(const std::string &line)
{
    std::vector<std::string> out;
    std::string w;
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (!w.empty())
                out.push_back(w);
            w.clear();
        } else {
            w += c;
        }
    }
    if (!w.empty())
        out.push_back(w);
    return out;
}

std::string temp_file() { return panel_path(GL_TempFile); }

} // namespace

int ktr_exec(const char *command)
{
    std::vector<std::string> words;
    if (split_command(command, &words) < 0)
        return -1;
    return exec_args(words);
}

int ktr_system_args(const std::vector<std::string> &args)
{
    if (args.empty() || args[0].empty())
        return -1;
    ChildSignals saved;
    pid_t pid = child_hold_and_fork(&saved);
    if (pid < 0)
        return -1;
    if (pid == 0)
        child_finish(exec_args(args));
    int status = wait_child(pid);
    child_restore_signals(&saved, false);
    return status;
}

int ktr_system_argv(const char *const *argv)
{
    if (!argv || !argv[0])
        return -1;
    std::vector<std::string> args;
    for (int i = 0; argv[i]; i++)
        args.emplace_back(argv[i]);
    return ktr_system_args(args);
}

int ktr_system(const char *command)
{
    std::vector<std::string> words;
    if (!command)
        return -1;
    if (split_command(command, &words) < 0) {
        // Too long or empty: nothing is run; the child would fail to start.
        return std::strlen(command) >= 256 ? 255 << 8 : -1;
    }
    return ktr_system_args(words);
}

long open_max()
{
    static long max = 0;
    if (max == 0) {
        errno = 0;
        max = sysconf(_SC_OPEN_MAX);
        if (max <= 0)
            max = 256;
    }
    return max;
}

FILE *ktr_popen_mode(const std::vector<std::string> &args, const char *mode)
{
    if (!mode || (std::strcmp(mode, "r") != 0 && std::strcmp(mode, "w") != 0) || args.empty()) {
        errno = EINVAL;
        return nullptr;
    }
    if (!PipePids) {
        PipePids = static_cast<pid_t *>(GDL_Calloc(static_cast<size_t>(open_max()), sizeof(pid_t)));
        if (!PipePids)
            return nullptr;
    }
    int fd[2];
    if (pipe(fd) < 0)
        return nullptr;
    if (PipeCount == 0 && child_hold_signals(&PipeSignals, nullptr) < 0) {
        close(fd[0]);
        close(fd[1]);
        return nullptr;
    }
    bool reading = mode[0] == 'r';
    pid_t pid = child_fork(&PipeSignals);
    if (pid < 0) {
        close(fd[0]);
        close(fd[1]);
        if (PipeCount == 0)
            child_restore_signals(&PipeSignals, false);
        return nullptr;
    }
    if (pid == 0) {
        child_take_pipe_end(fd, reading, PipePids, open_max());
        exec_args(args);
        _exit(127);
    }
    int keep = parent_pipe_end(fd, reading);
    FILE *f = fdopen(keep, mode);
    if (!f) {
        close(keep);
        wait_child(pid);
        if (PipeCount == 0)
            child_restore_signals(&PipeSignals, false);
        return nullptr;
    }
    if (keep < open_max())
        PipePids[keep] = pid;
    PipeCount++;
    return f;
}

FILE *ktr_popen(const char *command, const char *mode)
{
    if (!mode || (std::strcmp(mode, "r") != 0 && std::strcmp(mode, "w") != 0)) {
        errno = EINVAL;
        return nullptr;
    }
    std::vector<std::string> words;
    if (split_command(command, &words) < 0)
        return nullptr;
    return ktr_popen_mode(words, mode);
}

FILE *ktr_popen_args(const std::vector<std::string> &args) { return ktr_popen_mode(args, "r"); }

int ktr_pclose(FILE *stream)
{
    if (!stream || !PipePids)
        return -1;
    int fd = fileno(stream);
    if (fd < 0 || fd >= open_max() || PipePids[fd] <= 0)
        return -1;
    pid_t pid = PipePids[fd];
    PipePids[fd] = 0;
    bool had_error = std::ferror(stream) != 0;
    std::fclose(stream);
    int status = wait_child(pid);
    if (--PipeCount == 0) {
        child_restore_signals(&PipeSignals, false);
        GDL_Free(PipePids);
        PipePids = nullptr;
    }
    return had_error ? -1 : status;
}

namespace {

int redirect(FILE *in, const char *file)
{
    if (!in)
        return -1;
    FILE *out = std::fopen(file, "w");
    if (!out) {
        ktr_pclose(in);
        return -1;
    }
    char line[256];
    while (std::fgets(line, sizeof line, in))
        std::fputs(line, out);
    std::fclose(out);
    return ktr_pclose(in);
}

} // namespace

int ktr_system_and_redirect(const char *command, const char *file)
{
    if (!command || !file)
        return -1;
    FILE *probe = std::fopen(file, "w");
    if (!probe)
        return -1;
    std::fclose(probe);
    return redirect(ktr_popen(command, "r"), file);
}

int ktr_system_and_redirect_args(const std::vector<std::string> &args, const char *file)
{
    if (!file)
        return -1;
    FILE *probe = std::fopen(file, "w");
    if (!probe)
        return -1;
    std::fclose(probe);
    return redirect(ktr_popen_args(args), file);
}

void ktr_sig_alarm(int signal)
{
    std::printf("ktr_sig_alarm: signal == [0x%02X] received.\n", signal);
    std::fflush(nullptr);
}

int MakeDir(const char *folder)
{
    if (!folder || !*folder)
        return -1;
    std::string dir = folder[0] == '/' ? panel_path(folder) : std::string(folder);
    return ktr_system_args({"/bin/mkdir", "-p", "--", dir});
}

int WaitSec(int seconds)
{
    for (int i = 0; i < seconds; i++)
        usleep(1000 * 1000);
    return 0;
}

int ktr_spawn_argv(const char *const *argv)
{
    if (!argv || !argv[0] || argv[0][0] != '/')
        return -1;
    std::vector<std::string> args;
    for (int i = 0; argv[i]; i++)
        args.emplace_back(argv[i]);
    pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        // The grandchild runs on its own; this child ends at once so that
        // nothing is left to reap.
        if (fork() == 0) {
            setsid();
            exec_args(args);
        }
        _exit(0);
    }
    wait_child(pid);
    return 0;
}

int SDL_OutputExtDisplay_kvb549(int)
{
    // The board's display switch; this machine has no second output.
    return 0;
}

int SetSigChld()
{
    signal(SIGCHLD, SIG_DFL);
    return 0;
}

// --- files and counters ---------------------------------------------------

int FileExist(const char *path)
{
    if (!path)
        return 0;
    FILE *f = std::fopen(path, "r");
    if (!f)
        return 0;
    std::fclose(f);
    return 1;
}

int FileCounterUp()
{
    FileCounter++;
    BA_SetUsbAccess(1);
    Log_Output(3, LOGMOD_SYSTEM, "FileCounterUp(): FileCounter = %d", FileCounter);
    return 0;
}

int FileCounterDown()
{
    if (FileCounter > 0)
        FileCounter--;
    if (FileCounter == 0)
        BA_SetUsbAccess(0);
    Log_Output(3, LOGMOD_SYSTEM, "FileCounterDown(): FileCounter = %d", FileCounter);
    return 0;
}

int XferCounterUp()
{
    XferCounter++;
    BA_SetFtpAccess(1);
    return 0;
}

int XferCounterDown()
{
    if (XferCounter > 0)
        XferCounter--;
    if (XferCounter == 0)
        BA_SetFtpAccess(0);
    return 0;
}

int GetFileCounter() { return FileCounter; }
int GetXferCounter() { return XferCounter; }

FILE *FileOpen(const char *path, const char *mode)
{
    FileCounter++;
    BA_SetUsbAccess(1);
    Log_Output(1, LOGMOD_SYSTEM, "FileOpen: %s", path ? path : "(null)");
    FILE *f = (path && mode) ? std::fopen(path, mode) : nullptr;
    if (f) {
        Log_Output(1, LOGMOD_SYSTEM, "FileOpen: Successed");
    } else {
        Log_Output(1, LOGMOD_SYSTEM, "FileOpen: Error!!!");
        if (FileCounter > 0)
            FileCounter--;
        if (FileCounter == 0)
            BA_SetUsbAccess(0);
    }
    Log_Output(3, LOGMOD_SYSTEM, "FileOpen(): FileCounter = %d", FileCounter);
    return f;
}

int FileClose(FILE *stream)
{
    if (!stream)
        return 0;
    Log_Output(1, LOGMOD_SYSTEM, "FileClose...");
    std::fclose(stream);
    if (FileCounter > 0)
        FileCounter--;
    if (FileCounter == 0)
        BA_SetUsbAccess(0);
    Log_Output(3, LOGMOD_SYSTEM, "FileClose(): FileCounter = %d", FileCounter);
    return 0;
}

// --- names from outside ----------------------------------------------------

bool SafeFolderName(const char *name)
{
    if (!name || !*name || name[0] == '-' || name[0] == '/')
        return false;
    size_t n = std::strlen(name);
    for (size_t i = 0; i < n; i++) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 32 || c == 127)
            return false;
    }
    // No ".." part anywhere.
    std::string s(name);
    size_t start = 0;
    while (start <= s.size()) {
        size_t end = s.find('/', start);
        if (end == std::string::npos)
            end = s.size();
        std::string part = s.substr(start, end - start);
        if (part == "..")
            return false;
        if (part.empty() && end != s.size())
            return false;
        start = end + 1;
    }
    return true;
}

bool SafeUsbFolder(const char *folder)
{
    return folder && std::strncmp(folder, "/mnt/usb/", 9) == 0 && SafeFolderName(folder + 9);
}

// --- disks and memory cards -----------------------------------------------

UsbStorageInfo UsbMountPointTable[USB_STORAGE_MAX];
UsbStorageInfo UsbStorageTable[USB_STORAGE_MAX];

int GetDiskFree(const char *folder)
{
    if (!folder)
        return -1;
    std::string tmp = temp_file();
    std::string dir = folder[0] == '/' ? panel_path(folder) : std::string(folder);
    int ret = -1;
    if (ktr_system_and_redirect_args({"/bin/df", "--block-size=1024", "--", dir}, tmp.c_str()) == 0) {
        FILE *f = std::fopen(tmp.c_str(), "r");
        if (f) {
            char line[512];
            if (std::fgets(line, sizeof line, f) && std::fgets(line, sizeof line, f)) {
                std::vector<std::string> fl = fields_of(line);
                if (fl.size() >= 4)
                    ret = std::atoi(fl[3].c_str());
            }
            std::fclose(f);
        }
    }
    Log_Output(2, LOGMOD_SYSTEM, "GetDiskSize(%s) --> ret = %d [KB]", folder, ret);
    return ret;
}

int UsbSync()
{
    Log_Output(1, LOGMOD_SYSTEM, "Sync...");
    sync();
    sync();
    if (SafeUsbFolder(GL_ImportDataPath))
        ktr_system_args({"/bin/umount", panel_path(GL_ImportDataPath)});
    else
        Log_Output(3, LOGMOD_SYSTEM, "UsbSync: import folder [%s] refused", GL_ImportDataPath);
    Log_Output(1, LOGMOD_SYSTEM, "...done");
    return 0;
}

UsbStorageInfo *GetUSBMountPointInfo()
{
    std::memset(UsbMountPointTable, 0, sizeof UsbMountPointTable);
    FILE *f = FileOpen(panel_path("/etc/auto.misc").c_str(), "r");
    if (!f)
        return UsbMountPointTable;
    char line[256];
    int n = 0;
    while (n < USB_STORAGE_MAX && std::fgets(line, sizeof line, f)) {
        unsigned char c = static_cast<unsigned char>(line[0]);
        if (c == '#' || c == ' ' || c < 32)
            continue;
        char word[79];
        int i = 0;
        while (i < 78 && line[i] && line[i] != ' ' && line[i] != '\t' && static_cast<unsigned char>(line[i]) >= 32) {
            word[i] = line[i];
            i++;
        }
        word[i] = 0;
        std::string mp = std::string("/mnt/usb/") + word;
        ktr_strncpy(UsbMountPointTable[n].mount, mp.c_str(), sizeof UsbMountPointTable[n].mount);
        n++;
    }
    FileClose(f);
    return UsbMountPointTable;
}

namespace {

bool medium_readable(char letter)
{
    char dev[32];
    std::snprintf(dev, sizeof dev, "/dev/sd%c", letter);
    int fd = open(panel_path(dev).c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    char b;
    bool ok = read(fd, &b, 1) == 1;
    close(fd);
    return ok;
}

void fill_from_df(UsbStorageInfo *e, const std::string &tmp)
{
    FILE *f = std::fopen(tmp.c_str(), "r");
    if (!f)
        return;
    char line[512];
    if (std::fgets(line, sizeof line, f) && std::fgets(line, sizeof line, f)) {
        std::vector<std::string> fl = fields_of(line);
        if (!fl.empty())
            ktr_strncpy(e->device, fl[0].c_str(), sizeof e->device);
        if (fl.size() > 1)
            e->size = std::atoi(fl[1].c_str());
        if (fl.size() > 2)
            e->used = std::atoi(fl[2].c_str());
        if (fl.size() > 3)
            e->avail = std::atoi(fl[3].c_str());
        if (fl.size() > 5)
            ktr_strncpy(e->mount, fl[5].c_str(), sizeof e->mount);
    }
    std::fclose(f);
}

} // namespace

UsbStorageInfo *GetUSBStorageInfo()
{
    std::memset(UsbStorageTable, 0, sizeof UsbStorageTable);
    FILE *map = FileOpen(panel_path("/etc/auto.misc").c_str(), "r");
    if (!map)
        return UsbStorageTable;
    bool medium[9];
    for (int i = 0; i < 9; i++) {
        char letter = static_cast<char>('a' + i);
        medium[i] = medium_readable(letter) || medium_readable(letter);
        Log_Output(1, LOGMOD_SYSTEM, "USB media check (/dev/sd%c): %s", letter, medium[i] ? "Exist" : "None");
    }
    std::string tmp = temp_file();
    char line[256];
    int n = 0;
    while (n < USB_STORAGE_MAX && std::fgets(line, sizeof line, map)) {
        std::vector<std::string> fl = fields_of(line);
        if (fl.empty() || line[0] == '#' || line[0] == ' ')
            continue;
        const std::string &w = fl[0];
        if (w.size() != 4 || (w.compare(0, 3, "usb") != 0 && w.compare(0, 3, "dos") != 0) || w[3] < '0' || w[3] > '8')
            continue;
        int d = w[3] - '0';
        UsbStorageInfo *e = &UsbStorageTable[n++];
        std::string board_mp = "/mnt/usb/" + w;
        if (!medium[d]) {
            ktr_strncpy(e->mount, board_mp.c_str(), sizeof e->mount);
            ktr_strncpy(e->device, "--", sizeof e->device);
            continue;
        }
        int ret;
        if (w[0] == 'd') {
            Log_Output(1, LOGMOD_SYSTEM, "USB scan : dos");
            Log_Output(1, LOGMOD_SYSTEM, "USB scan check (%s)", board_mp.c_str());
            ret = ktr_system_and_redirect_args({"/bin/df", "--block-size=1024", panel_path(board_mp)}, tmp.c_str());
        } else {
            char dos[32];
            std::snprintf(dos, sizeof dos, "/mnt/usb/dos%d", d);
            Log_Output(1, LOGMOD_SYSTEM, "USB scan : usb");
            Log_Output(1, LOGMOD_SYSTEM, "USB scan check (%s)", dos);
            ret = ktr_system_and_redirect_args({"/bin/df", "--block-size=1024", panel_path(dos)}, tmp.c_str());
            if (ret == 0) {
                ktr_strncpy(e->mount, board_mp.c_str(), sizeof e->mount);
                ktr_strncpy(e->device, "==", sizeof e->device);
                unlink(tmp.c_str());
                continue;
            }
            Log_Output(1, LOGMOD_SYSTEM, "USB media check (%s)", board_mp.c_str());
            ret = ktr_system_and_redirect_args({"/bin/df", "--block-size=1024", panel_path(board_mp)}, tmp.c_str());
        }
        if (ret != 0) {
            ktr_strncpy(e->mount, board_mp.c_str(), sizeof e->mount);
            ktr_strncpy(e->device, "==", sizeof e->device);
        } else {
            fill_from_df(e, tmp);
        }
        unlink(tmp.c_str());
    }
    FileClose(map);
    return UsbStorageTable;
}

void clear_usblist(UsbHost **list)
{
    if (!list)
        return;
    UsbHost *n = *list;
    while (n) {
        UsbHost *next = n->next;
        GDL_Free(n->vendor);
        GDL_Free(n->model);
        GDL_Free(n->folder);
        GDL_Free(n);
        n = next;
    }
    *list = nullptr;
}

namespace {

char *dup_trimmed(const std::string &s)
{
    size_t e = s.size();
    while (e > 0 && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\n' || s[e - 1] == '\r'))
        e--;
    auto *p = static_cast<char *>(GDL_Malloc(e + 1));
    if (p) {
        std::memcpy(p, s.data(), e);
        p[e] = 0;
    }
    return p;
}

UsbHost *new_host()
{
    auto *h = static_cast<UsbHost *>(GDL_Calloc(1, sizeof(UsbHost)));
    if (h)
        h->folder = static_cast<char *>(GDL_Calloc(1, 16));
    return h;
}

} // namespace

int analyze_scsifile(UsbHost **list)
{
    if (!list)
        return 0;
    clear_usblist(list);
    *list = new_host();
    if (!*list)
        return 0;
    FILE *f = std::fopen(panel_path("/proc/scsi/scsi").c_str(), "r");
    if (!f) {
        clear_usblist(list);
        return 0;
    }
    static const char *const kTokens[] = {"Host: ", "Channel: ", "Id: ", "Lun: ", "Vendor: ",
                                          "Model: ", "Rev: ", "Type: ", "ANSI SCSI revision: "};
    int hosts = 0;
    UsbHost *cur = *list;
    char buf[256];
    while (std::fgets(buf, sizeof buf, f)) {
        std::string line(buf);
        size_t pos[9];
        for (int t = 0; t < 9; t++)
            pos[t] = line.find(kTokens[t]);
        for (int t = 0; t < 9; t++) {
            if (pos[t] == std::string::npos)
                continue;
            size_t start = pos[t] + std::strlen(kTokens[t]), end = line.size();
            for (int u = 0; u < 9; u++)
                if (pos[u] != std::string::npos && pos[u] >= start && pos[u] < end)
                    end = pos[u];
            std::string value = line.substr(start, end - start);
            if (t == 0) {
                if (hosts > 0) {
                    UsbHost *n = new_host();
                    if (!n)
                        break;
                    cur->next = n;
                    cur = n;
                }
                hosts++;
                cur->host = value.size() > 4 ? std::atoi(value.c_str() + 4) : 0;
            } else if (t == 3) {
                cur->lun = std::atoi(value.c_str());
            } else if (t == 4 || t == 5) {
                char *&dst = t == 4 ? cur->vendor : cur->model;
                GDL_Free(dst);
                dst = dup_trimmed(value);
            }
        }
    }
    std::fclose(f);
    if (hosts == 0) {
        clear_usblist(list);
        return 0;
    }
    for (UsbHost *n = *list; n; n = n->next) {
        n->attached = 1;
        char p[64];
        std::snprintf(p, sizeof p, "/proc/scsi/usb-storage-%d/%d", n->host, n->host);
        FILE *u = std::fopen(panel_path(p).c_str(), "r");
        if (!u)
            continue;
        while (std::fgets(buf, sizeof buf, u))
            if (std::strstr(buf, "Attached: No"))
                n->attached = 0;
        std::fclose(u);
    }
    return hosts;
}

namespace {

bool dir_exists(const std::string &p)
{
    struct stat st {};
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Tries the device and its mount point; fills folder on success.
bool try_card(const char *dev, const char *mp, char *folder, size_t size)
{
    int fd = open(panel_path(dev).c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    close(fd);
    std::string real_mp = panel_path(mp);
    if (panel_board_change("umount") == 0)
        umount(real_mp.c_str());
    if (!dir_exists(real_mp))
        return false;
    std::snprintf(folder, size, "%s/", mp);
    return true;
}

} // namespace

int Usb_Auto_Scan()
{
    if (!GL_USB_AutoScan)
        return 0;
    UsbHost *list = nullptr;
    analyze_scsifile(&list);
    UsbHost *first = nullptr;
    int i = 0;
    for (UsbHost *n = list; n && i < 9; n = n->next, i++) {
        if (!n->attached)
            continue;
        char letter = static_cast<char>('a' + i), dev[32], mp[32], folder[32];
        std::snprintf(dev, sizeof dev, "/dev/sd%c", letter);
        std::snprintf(mp, sizeof mp, "/mnt/usb/dos%d", i);
        bool ok = try_card(dev, mp, folder, sizeof folder);
        if (!ok) {
            std::snprintf(dev, sizeof dev, "/dev/sd%c1", letter);
            std::snprintf(mp, sizeof mp, "/mnt/usb/usb%d", i);
            ok = try_card(dev, mp, folder, sizeof folder);
        }
        if (!ok) {
            n->attached = 0;
            continue;
        }
        if (n->folder)
            ktr_strncpy(n->folder, folder, 16);
        if (std::strcmp(folder, GL_ImportDataPath) == 0) {
            clear_usblist(&list);
            return 0;
        }
        if (!first)
            first = n;
    }
    int ret = 0;
    if (first && first->folder) {
        ktr_strncpy(GL_ImportDataPath, first->folder, sizeof GL_ImportDataPath);
        Net_SendCommandFormat("put Info@Operation Setup Data@Import Path#%s", GL_ImportDataPath);
        Log_Output(3, LOGMOD_SYSTEM, "Usb_Auto_Scan() GL_ImportDataPath=%s", GL_ImportDataPath);
        ret = 1;
    }
    clear_usblist(&list);
    return ret;
}

// --- network share ----------------------------------------------------------

int GL_NFS_Mounted = 0;
char GL_FileDevice[3][16] = {"Register", "HDD", "Register"};
char GL_FileFolder[12][32] = {"SYSTEM", "SYSTEM", "SYSTEM", "SYSTEM", "SYSTEM", "SYSTEM",
                              "SYSTEM", "SYSTEM", "SYSTEM", "SYSTEM", "SYSTEM", "SYSTEM"};

namespace {

// A server address or host name: letters, digits, ".", "-", ":" and "_",
// not starting with "-".
bool safe_server(const char *s)
{
    if (!s || !*s || s[0] == '-')
        return false;
    for (const char *p = s; *p; p++)
        if (!std::isalnum(static_cast<unsigned char>(*p)) && !std::strchr(".-:_", *p))
            return false;
    return true;
}

int nfs_step(const std::vector<std::string> &args)
{
    Log_Output(5, LOGMOD_SYSTEM, "NFS Mount: %s", join(args).c_str());
    int r = ktr_system_args(args);
    Log_Output(5, LOGMOD_SYSTEM, "NFS Mount: --> %d", r);
    return r;
}

// The share service over UDP: a line of the server's program list that
// names both "udp" and "nfs".
int nfs_service_check(const char *server)
{
    std::vector<std::string> args = {"/usr/sbin/rpcinfo", "-p", server};
    Log_Output(5, LOGMOD_SYSTEM, "NFS Mount: %s | grep udp | grep nfs", join(args).c_str());
    FILE *f = ktr_popen_args(args);
    int found = 0;
    if (f) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::strstr(line, "udp") && std::strstr(line, "nfs"))
                found = 1;
        ktr_pclose(f);
    }
    int r = found ? 0 : 256;
    Log_Output(5, LOGMOD_SYSTEM, "NFS Mount: --> %d", r);
    return r;
}

} // namespace

bool SafeServerName(const char *name) { return safe_server(name); }

int NFS_Mount()
{
    // The server text comes from the operator or from the panel's setup
    // data: it is refused before any command runs, so that nothing starts
    // for a text that is no address or host name.
    if (!safe_server(GL_NFS_Server)) {
        Log_Output(3, LOGMOD_SYSTEM, "NFS Mount: server [%.31s] refused", GL_NFS_Server);
        GL_NFS_Mounted = 0;
        return -1;
    }
    std::string mp = panel_path("/var/nfs");
    nfs_step({"/bin/mkdir", "-p", mp});
    nfs_step({"/bin/umount", mp});
    GL_NFS_Mounted = 0;
    std::vector<std::string> ping = {"/bin/ping", "-c", "1"};
    if (IsKVB549()) {
        ping.push_back("-w");
        ping.push_back("3");
    }
    ping.push_back(GL_NFS_Server);
    if (nfs_step(ping) != 0)
        return -1;
    if (nfs_service_check(GL_NFS_Server) != 0)
        return -1;
    std::string share = std::string(GL_NFS_Server) + ":/ktrfiles";
    if (nfs_step({"/bin/mount", "-t", "nfs", share, mp, "-o", "retrans=5,soft"}) != 0)
        return -1;
    GL_NFS_Mounted = 1;
    return 0;
}

int NFS_UnMount()
{
    std::vector<std::string> args = {"/bin/umount", panel_path("/var/nfs")};
    Log_Output(5, LOGMOD_SYSTEM, "NFS Unmount: %s", join(args).c_str());
    int r = ktr_system_args(args);
    Log_Output(5, LOGMOD_SYSTEM, "NFS Unmount: --> %d", r);
    GL_NFS_Mounted = 0;
    ktr_strncpy(GL_FileDevice[0], "Register", sizeof GL_FileDevice[0]);
    ktr_strncpy(GL_FileDevice[1], "HDD", sizeof GL_FileDevice[1]);
    ktr_strncpy(GL_FileDevice[2], "Register", sizeof GL_FileDevice[2]);
    for (auto &f : GL_FileFolder)
        ktr_strncpy(f, "SYSTEM", sizeof f);
    return r;
}

// --- screen and panel ---------------------------------------------------------

int RefreshScreen()
{
    SendMessage(MSG_TICK, 0, 0, 0, 0);
    TDL_UpdateScreen();
    return 0;
}

int SetTouchBeep()
{
    // The controller takes a carriage return first, then its beep command.
    int fd = open(panel_path("/dev/ttyS1").c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return 0;
    const char *cmd = GL_TouchBuzz ? "GO7\r" : "GO6\r";
    if (write(fd, "\r", 1) < 0 || write(fd, cmd, std::strlen(cmd)) < 0)
        Log_Output(3, LOGMOD_SYSTEM, "SetTouchBeep: write failed");
    close(fd);
    return 0;
}

// --- install description files ----------------------------------------------

int AnalyzeInstallCFG(FILE *file, char **keyword, char **value)
{
    static char line[256];
    static char empty[1] = "";
    if (keyword)
        *keyword = empty;
    if (value)
        *value = empty;
    if (!file || !std::fgets(line, sizeof line, file))
        return 0;
    auto sep = [](unsigned char c) { return c <= ' ' || c >= 0x80; };
    unsigned char *p = reinterpret_cast<unsigned char *>(line);
    while (*p && sep(*p))
        p++;
    unsigned char *k = p;
    while (*p && !sep(*p))
        p++;
    if (*p) {
        *p++ = 0;
        while (*p && sep(*p) && *p >= ' ')
            p++;
    }
    unsigned char *v = p;
    while (*p >= ' ')
        p++;
    *p = 0;
    if (keyword)
        *keyword = reinterpret_cast<char *>(k);
    if (value)
        *value = reinterpret_cast<char *>(v);
    return 1;
}
