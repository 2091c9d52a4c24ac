// The request layer of the editor's file jobs: a request function starts a
// job and names the key code that comes back when it is done; the result
// function then tells the outcome. With the link to the file daemon down the
// key is posted at once and the result function does the work itself.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/panel_env.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/file_utility/flo_tolm_int.h"

_FloProcInfo g_FloProcInfo{};

namespace {

constexpr const char *kWorkWrite = "/var/tmp/zekworkw.tmp";
constexpr const char *kWorkRead = "/var/tmp/zekworkr.tmp";

bool fits(const char *function, const char *path)
{
    if (path == nullptr) {
        flo_report(function, "no path", EINVAL);
        return false;
    }
    if (strlen(path) > FLO_PATH_MAX - 1) {
        flo_report(function, "path too long", ENAMETOOLONG);
        return false;
    }
    return true;
}

void store(char *field, const char *path)
{
    if (path == nullptr) {
        field[0] = '\0';
        return;
    }
    snprintf(field, FLO_PATH_MAX, "%s", path);
}

// The common course of the path requests: start, store, send (link up).
int path_request(_FloReqCode code, uint32_t key, uint32_t command, const char *function, const char *from,
                 const char *to)
{
    if (!fits(function, from) || (to != nullptr && !fits(function, to)))
        return FloReqErr;
    flo_init(code, key);
    store(g_FloProcInfo.path, from);
    store(g_FloProcInfo.path2, to);
    if (!flo_link_up())
        return g_FloProcInfo.reqStatus;
    return floTolmSendWithPath(command, g_FloProcInfo.path, to != nullptr ? g_FloProcInfo.path2 : nullptr);
}

// Result of a finished job with the link up.
int link_result(int *err)
{
    if (g_FloProcInfo.resStatus == FloResProcessing)
        return FloResProcessing;
    if (err != nullptr)
        *err = g_FloProcInfo.tolm_status;
    return g_FloProcInfo.resStatus;
}

int local_outcome(int ok, int *err)
{
    if (ok)
        return FloResDoneOk;
    if (err != nullptr)
        *err = errno;
    return FloResDoneError;
}

// Copies path to path2 in blocks of 8192 bytes; the destination is replaced.
bool local_copy()
{
    std::string from = panel_path(g_FloProcInfo.path);
    std::string to = panel_path(g_FloProcInfo.path2);
    int in = open(from.c_str(), O_RDONLY);
    if (in < 0)
        return false;
    int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0664);
    if (out < 0) {
        int e = errno;
        close(in);
        errno = e;
        return false;
    }
    char buf[8192];
    bool ok = true;
    for (;;) {
        ssize_t n = read(in, buf, sizeof(buf));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        ssize_t done = 0;
        while (done < n) {
            ssize_t w = write(out, buf + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                ok = false;
                break;
            }
            done += w;
        }
        if (!ok)
            break;
    }
    int e = errno;
    close(in);
    if (close(out) != 0 && ok) {
        e = errno;
        ok = false;
    }
    errno = e;
    return ok;
}

} // namespace

void flo_init(_FloReqCode code, uint32_t key)
{
    g_FloProcInfo.reqCode = code;
    g_FloProcInfo.keyCode = key;
    g_FloProcInfo.reqStatus = FloReqOk;
    g_FloProcInfo.resStatus = FloResProcessing;
    if (!flo_link_up() && code != FloReqCodeNone) {
        if (flo_post_key(key) != 0)
            g_FloProcInfo.reqStatus = FloReqErr;
    }
}

// ---------------------------------------------------------------------------
// Requests.
// ---------------------------------------------------------------------------
int floReqScanUsb(uint32_t key)
{
    flo_init(FloReqCodeScanUsb, key);
    if (!flo_link_up())
        return FloReqOk;
    int r = floTolmSendSimple(FLO_CMD_SCAN_USB);
    g_FloProcInfo.reqStatus = static_cast<_FloReqStatus>(r);
    return r;
}

int floReqScanDir(unsigned key, const char *dir, int file_type)
{
    if (!fits("floReqScanDir", dir))
        return FloReqErr;
    size_t len = strlen(dir);
    bool add_slash = len == 0 || dir[len - 1] != '/';
    // The list names its directory in 127 characters.
    if (len + (add_slash ? 1 : 0) > sizeof(_FloDirInfo::path) - 1) {
        flo_report("floReqScanDir", "directory too long", ENAMETOOLONG);
        return FloReqErr;
    }
    flo_init(FloReqCodeScanDir, key);
    snprintf(g_FloProcInfo.path, FLO_PATH_MAX, "%s%s", dir, add_slash ? "/" : "");
    g_FloProcInfo.path2[0] = '\0';
    g_FloProcInfo.reqType = static_cast<_FloFileType>(file_type);
    if (!flo_link_up())
        return FloReqOk;
    return floTolmSendWithPath(FLO_CMD_SCAN_DIR, g_FloProcInfo.path, nullptr);
}

int floReqMakeDir(uint32_t key, const char *path)
{
    return path_request(FloReqCodeMakeDir, key, FLO_CMD_MAKE_DIR, "floReqMakeDir", path, nullptr);
}

int floReqMove(uint32_t key, const char *from, const char *to)
{
    if (to == nullptr)
        return FloReqErr;
    return path_request(FloReqCodeMove, key, FLO_CMD_MOVE, "floReqMove", from, to);
}

int floReqCopy(uint32_t key, const char *from, const char *to)
{
    if (to == nullptr)
        return FloReqErr;
    return path_request(FloReqCodeCopy, key, FLO_CMD_COPY_FILE, "floReqCopy", from, to);
}

int floReqDirCopy(uint32_t key, const char *from, const char *to)
{
    if (to == nullptr)
        return FloReqErr;
    return path_request(FloReqCodeCopy, key, FLO_CMD_COPY_DIR, "floReqDirCopy", from, to);
}

int floReqDelete(uint32_t key, const char *path)
{
    return path_request(FloReqCodeDelete, key, FLO_CMD_DEL_FILE, "floReqDelete", path, nullptr);
}

int floReqDirDelete(uint32_t key, const char *path)
{
    return path_request(FloReqCodeDelete, key, FLO_CMD_DEL_DIR, "floReqDirDelete", path, nullptr);
}

int floReqFileTransfer(uint32_t key, _FloRegTransfer *transfer)
{
    flo_init(FloReqCodeTransfer, key);
    if (!flo_link_up())
        return g_FloProcInfo.reqStatus;
    return floTolmSendRegFiles(transfer);
}

namespace {

int command_request(uint32_t key, const char *function, const char *line)
{
    if (!fits(function, line))
        return FloReqErr;
    flo_init(FloReqCodeTransfer, key);
    store(g_FloProcInfo.path, line);
    g_FloProcInfo.path2[0] = '\0';
    if (!flo_link_up())
        return FloReqOk;
    return floTolmSendWithPath(FLO_CMD_EXEC, g_FloProcInfo.path, nullptr);
}

} // namespace

int floReqArchv(uint32_t key, const char *archive, const char *dir, const char *name)
{
    if (archive == nullptr || dir == nullptr || name == nullptr)
        return FloReqErr;
    std::string line = std::string("/bin/tar zcf ") + archive + " -C " + dir + " " + name;
    return command_request(key, "floReqArchv", line.c_str());
}

int floReqExpnd(uint32_t key, const char *archive, const char *dir, const char *name)
{
    if (archive == nullptr || dir == nullptr)
        return FloReqErr;
    std::string line = std::string("/bin/tar zxpf ") + archive + " -C " + dir;
    if (name != nullptr)
        line += std::string(" ") + name;
    return command_request(key, "floReqExpnd", line.c_str());
}

// ---------------------------------------------------------------------------
// Results.
// ---------------------------------------------------------------------------
int floResMakeDir(int *err)
{
    if (flo_link_up())
        return link_result(err);
    // Directories get their search bits, as the project store makes them.
    return local_outcome(mkdir(panel_path(g_FloProcInfo.path).c_str(), 0775) == 0, err);
}

int floResMove(int *err)
{
    if (flo_link_up())
        return link_result(err);
    std::string from = panel_path(g_FloProcInfo.path);
    std::string to = panel_path(g_FloProcInfo.path2);
    return local_outcome(rename(from.c_str(), to.c_str()) == 0, err);
}

int floResCopy(int *err)
{
    if (flo_link_up())
        return link_result(err);
    return local_outcome(local_copy(), err);
}

int floResDelete(int *err)
{
    if (flo_link_up())
        return link_result(err);
    return local_outcome(unlink(panel_path(g_FloProcInfo.path).c_str()) == 0, err);
}

int floResFileTransfer(uint32_t *line_id, int *status)
{
    if (!flo_link_up()) {
        if (status != nullptr)
            *status = ENOTCONN;
        return FloResDoneError;
    }
    if (g_FloProcInfo.resStatus == FloResProcessing)
        return FloResProcessing;
    if (line_id != nullptr)
        *line_id = g_FloProcInfo.tolm_uniq_id;
    if (status != nullptr)
        *status = g_FloProcInfo.tolm_status;
    return g_FloProcInfo.resStatus;
}

int floResArchv(int *err)
{
    if (!flo_link_up()) {
        if (err != nullptr)
            *err = ENOTCONN;
        return FloResDoneError;
    }
    return link_result(err);
}

// ---------------------------------------------------------------------------
// Aborts.
// ---------------------------------------------------------------------------
namespace {
void abort_pending()
{
    flo_init(FloReqCodeNone, 0);
    floTolmSendCencal();
}
} // namespace

void floAbortScanUsb() { abort_pending(); }
void floAbortScanDir() { abort_pending(); }
void floAbortMakeDir() { abort_pending(); }
void floAbortMove() { abort_pending(); }
void floAbortCopy() { abort_pending(); }
void floAbortDelete() { abort_pending(); }
void floAbortArchv() { abort_pending(); }

void floAbortFileTransfer(_FloRegTransfer *transfer)
{
    flo_init(FloReqCodeNone, 0);
    if (transfer == nullptr)
        return;
    // Every kind's table of line ids by logical id: kinds 0 and 1, and kind 2
    // when its lines go towards the editor (one line per logical id).
    for (int kind = 0; kind < FLO_REG_KINDS; kind++) {
        if (transfer->lgid[kind] == nullptr || transfer->reqid[kind] == nullptr)
            continue;
        for (int id = 0; id < FLO_REG_LGID_MAX; id++)
            if (transfer->reqid[kind][id] != 0)
                floTolmSendCencalAppID(transfer->reqid[kind][id]);
    }
    // Kind 2 towards the processors: one line per region and register.
    if (transfer->lgid[2] == nullptr)
        return;
    for (int r = 0; r < FLO_REG_REGIONS; r++) {
        if (transfer->reqidbit[r] == nullptr)
            continue;
        for (int reg = 0; reg < FLO_REG_REG_MAX; reg++)
            if (transfer->reqidbit[r][reg] != 0)
                floTolmSendCencalAppID(transfer->reqidbit[r][reg]);
    }
}

// ---------------------------------------------------------------------------
// Work files.
// ---------------------------------------------------------------------------
FILE *floOpenWorkFile(int which)
{
    const char *board;
    const char *mode;
    if (which == 0) {
        board = kWorkWrite;
        mode = "w";
    } else if (which == 1) {
        board = kWorkRead;
        mode = "r";
    } else {
        return nullptr;
    }
    FILE *f = fopen(panel_path(board).c_str(), mode);
    if (f == nullptr) {
        flo_report("floOpenWorkFile", "fopen()", errno);
        fprintf(stderr, "\t%s\n", board);
    }
    return f;
}

void floCloseWorkFile(FILE *stream)
{
    if (stream == nullptr)
        return;
    if (fclose(stream) != 0)
        flo_report("floCloseWorkFile", "fclose()", errno);
}
