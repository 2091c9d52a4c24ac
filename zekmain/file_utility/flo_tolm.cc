// The editor's end of the link to the file daemon: request ids, the 14-byte
// requests, the request files that carry their paths, and the decoding of
// the 15-byte status replies into completion keys on the internal pipe.
#include <array>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

#include "common/framing.h"
#include "common/panel_env.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/file_utility/flo_tolm_int.h"
#include "zekmain/netif/fd_read.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/pfmc_tool/pfmc_main.h"
#include "zekmain/system/zek_sys.h"

// Bytes 2 and 3 of each accepted frame are stored here by floTolmReceive. floTolmSend writes them
// back in swapped order, so a request goes out with the two ids of the last reply exchanged.
uint8_t g_flo_src_id = 0;
uint8_t g_flo_dst_id = 0;
// Counts requests. Only its low four bits enter the id, so ids repeat after 16 requests.
uint16_t g_flo_req_id = 0;

namespace {

// The low 12 bits of an id number the lines of a request file; the upper 20 bits name the request
// itself.
constexpr uint32_t kLineMask = 0x00000FFFu;
constexpr uint32_t kZekSyserrConnection = 0x00000001u;

// The id is written as eight hex digits: 0x12345000 gives /var/tmp/12345000.req, which panel_path
// then maps to the path really used.
std::string req_file_path(uint32_t id)
{
    char name[64];
    snprintf(name, sizeof(name), "/var/tmp/%08X.req", id);
    return panel_path(name);
}

std::string status_file_path(uint32_t id)
{
    char name[64];
    snprintf(name, sizeof(name), "/var/tmp/%08X.status", id);
    return panel_path(name);
}

// The link is lost: close it and tell the main loop.
void link_lost()
{
    if (g_zek_if_tolm_fd >= 0)
        close(g_zek_if_tolm_fd);
    // From here on flo_link_up is false: sends fail, and the scan functions switch to their local
    // lists. The error bit is added with OR so that other system errors stay set.
    g_zek_if_tolm_fd = -1;
    g_zek_system_error |= kZekSyserrConnection;
}

int receive_failed(int status)
{
    // Reported before link_lost, whose close could change errno. The status is returned so that
    // the caller can pass it straight on.
    flo_report("floTolmReceive", "system call", errno);
    fprintf(stderr, "\t status = %d, errno = %d.\n", status, errno);
    link_lost();
    return status;
}

// Commands whose replies carry a line outcome (and flush the disks).
constexpr std::array<uint32_t, 9> kLineCommands = {
    FLO_CMD_REG_FILES, FLO_CMD_SCAN_DIR, FLO_CMD_MAKE_DIR, FLO_CMD_DEL_DIR, FLO_CMD_DEL_FILE,
    FLO_CMD_COPY_DIR,  FLO_CMD_MOVE,     FLO_CMD_EXEC,     FLO_CMD_COPY_FILE,
};

bool is_line_command(uint32_t index)
{
    for (uint32_t c : kLineCommands)
        if (c == index)
            return true;
    return false;
}

// Builds a request for the given id and sends it.
int send_request(uint32_t command, uint32_t id, uint8_t option)
{
    // The count is 12 because it leaves out its own two bytes of the 14. Bytes 2 and 3 are not set
    // here; floTolmSend fills them in. Returns the bytes sent, or -1.
    _prtcl_ui_tolm_request_t req{};
    put_be16(req.bc, 12);
    req.cmd1 = 2;
    put_be32(req.index, command);
    put_be32(req.indexinfo, id);
    req.option = option;
    return floTolmSend(reinterpret_cast<uint8_t *>(&req), sizeof(req));
}

// Paths that are too long or cannot travel in a request line.
bool paths_ok(const char *function, const char *path, const char *path2)
{
    // Checked before an id is used or a file is made. A null path2 means a request with one path
    // and is skipped.
    for (const char *p : {path, path2}) {
        if (p == nullptr)
            continue;
        // Room for the terminator is kept, so FLO_PATH_MAX - 1 characters are the most a path may
        // have.
        if (strlen(p) > FLO_PATH_MAX - 1) {
            flo_report(function, "path too long", ENAMETOOLONG);
            return false;
        }
        if (!floTolmNameOk(p)) {
            flo_report(function, "name refused", EINVAL);
            fprintf(stderr, "\t%s\n", p);
            return false;
        }
    }
    return true;
}

} // namespace

// The error is passed in rather than read from errno, so a caller can save the value before other
// calls change it.
void flo_report(const char *function, const char *what, int error)
{
    fprintf(stderr, "%s: %s: %s.\n", function, what, strerror(error));
}

bool flo_link_up() { return g_zek_if_tolm_fd >= 0; }

// Only the low 16 bits of the key travel, high byte first: 0x00011234 is sent as 12 34. Anything
// but 0 is treated as a failure by floTolmDecode.
int flo_post_key(uint32_t key)
{
    uint8_t data[2];
    put_be16(data, static_cast<uint16_t>(key & 0xFFFFu));
    return pclIntPipSend(2, PIP_AID_KBD_KEYCODE, data);
}

// The process id fills bits 16 to 31, the request counter bits 12 to 15, and the low 12 bits stay
// 0 for line numbers. Process 0x1234 with counter 0x15 gives 0x12345000. The value changes only
// with the counter, so the senders raise that first and then ask for the id.
uint32_t floTolmReqId()
{
    return (static_cast<uint32_t>(g_zek_pid & 0xFFFF) << 16) | (static_cast<uint32_t>(g_flo_req_id & 0xF) << 12);
}

void floTolmInit()
{
    g_flo_src_id = 0;
    g_flo_dst_id = 0;
    g_flo_req_id = 0;
}

// A comma separates the fields of a request line and a line break ends it, so a name with either
// would be read as something else. Null is refused as well.
int floTolmNameOk(const char *path)
{
    if (path == nullptr)
        return 0;
    return strpbrk(path, ",\r\n") == nullptr ? 1 : 0;
}

// Removes every CR and LF at the end: "ABC\r\n" becomes "ABC". An empty line returns an empty
// string and null means the end or an error, so callers must tell the two apart. A line longer
// than size comes back in pieces.
char *fgets_chop(char *buf, int size, FILE *file)
{
    if (buf == nullptr || size <= 0 || file == nullptr)
        return nullptr;
    if (fgets(buf, size, file) == nullptr)
        return nullptr;
    size_t n = strlen(buf);
    while (n > 0 && (buf[n - 1] == '\n' || buf[n - 1] == '\r'))
        buf[--n] = '\0';
    return buf;
}

// ---------------------------------------------------------------------------
// Request and status files.
// ---------------------------------------------------------------------------
namespace {

// Opens a request or status file; a failure is reported with its path.
FILE *open_id_file(const std::string &path, const char *mode, const char *function)
{
    FILE *f = fopen(path.c_str(), mode);
    if (f == nullptr) {
        flo_report(function, "fopen()", errno);
        fprintf(stderr, "\t%s\n", path.c_str());
    }
    return f;
}

// Removes a request or status file; 0 / -1 (reported).
int unlink_id_file(const std::string &path, const char *function)
{
    if (unlink(path.c_str()) != 0) {
        flo_report(function, "unlink()", errno);
        return -1;
    }
    return 0;
}

} // namespace

// Opening for writing empties any file left under the same id, which matters because ids come
// round again.
FILE *floTolmOpenReqFile(uint32_t id) { return open_id_file(req_file_path(id), "w", "floTolmOpenReqFile"); }

// Despite the name this deletes the file and closes nothing; the caller must have closed the
// stream with fclose.
int floTolmCloseReqFile(uint32_t id) { return unlink_id_file(req_file_path(id), "floTolmCloseReqFile"); }

FILE *floTolmOpenStatusFile(uint32_t id) { return open_id_file(status_file_path(id), "r", "floTolmOpenStatusFile"); }

int floTolmCloseStatusFile(uint32_t id) { return unlink_id_file(status_file_path(id), "floTolmCloseStatusFile"); }

// Writes a single line, numbered 1 within the request: id 0x12345000 with /tmp/A.EDL gives
// "12345001,MYHOST:/tmp/A.EDL". The paths must already have passed paths_ok. On any failure the
// file is removed again.
int floTolmMakeReqFileForStandard(uint32_t id, const char *path, const char *path2)
{
    FILE *f = floTolmOpenReqFile(id);
    if (f == nullptr)
        return -1;
    int r;
    if (path2 != nullptr)
        r = fprintf(f, "%08X,MYHOST:%s,MYHOST:%s\n", id + 1, path, path2);
    else
        r = fprintf(f, "%08X,MYHOST:%s\n", id + 1, path);
    // Saved at once, before the reporting calls can change it.
    int err = errno;
    if (r < 0) {
        flo_report("floTolmMakeReqFileForStandard", "fputs()", err);
        fclose(f);
        floTolmCloseReqFile(id);
        return -1;
    }
    // The text is buffered, so a full disk may show up only when fclose writes it out. Its result
    // counts as part of the write.
    if (fclose(f) != 0) {
        flo_report("floTolmMakeReqFileForStandard", "fputs()", errno);
        floTolmCloseReqFile(id);
        return -1;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// The register-file form.
// ---------------------------------------------------------------------------
namespace {

// One row covers a run of logical ids for one kind. The placeholders are filled by
// flo_reg_line_format according to where they stand, not in printf order, so the strings must not
// be given to printf.
struct RegLineRow {
    int kind;
    int first_id; // logical ids first..last
    int last_id;
    int base;     // n = id - base
    const char *to_menu;
    const char *to_proc;
};

// Transcribed row by row: kind, logical ids, the number n, and the lines
// towards the editor and towards the processors.
constexpr std::array<RegLineRow, 12> kRegLineRows = {{
    {0, 42, 42, 42, "%08X,SWR%03dD%03d:PP_099.SSS,MYHOST:%sPP_099.SSS\n",
     "%08X,MYHOST:%sPP_099.SSS,SWR%03dD%03d:PP_099.SSS\n"},
    {0, 43, 45, 42, "%08X,SWR%03dD%03d:ME%d_099.SSS,MYHOST:%sME%d_099.SSS\n",
     "%08X,MYHOST:%sME%d_099.SSS,SWR%03dD%03d:ME%d_099.SSS\n"},
    {0, 46, 53, 45, "%08X,SWR%03dD%03d:USR%d_099.SSS,MYHOST:%sUSR%d_099.SSS\n",
     "%08X,MYHOST:%sUSR%d_099.SSS,SWR%03dD%03d:USR%d_099.SSS\n"},
    {0, 54, 61, 53, "%08X,VQE%03dD%03d:VQE%d_099.SSS,MYHOST:%sVQE%d_099.SSS\n",
     "%08X,MYHOST:%sVQE%d_099.SSS,VQE%03dD%03d:VQE%d_099.SSS\n"},
    {1, 42, 42, 42, "%08X,SWR%03dD%03d:PP_099.SKF,MYHOST:%sPP_099.SKF\n",
     "%08X,MYHOST:%sPP_099.SKF,SWR%03dD%03d:PP_099.SKF\n"},
    {1, 43, 45, 42, "%08X,SWR%03dD%03d:ME%d_099.SKF,MYHOST:%sME%d_099.SKF\n",
     "%08X,MYHOST:%sME%d_099.SKF,SWR%03dD%03d:ME%d_099.SKF\n"},
    {1, 46, 53, 45, "%08X,SWR%03dD%03d:USR%d_099.SKF,MYHOST:%sUSR%d_099.SKF\n",
     "%08X,MYHOST:%sUSR%d_099.SKF,SWR%03dD%03d:USR%d_099.SKF\n"},
    {1, 54, 61, 53, "%08X,VQE%03dD%03d:CH%d_0099.DKF,MYHOST:%sCH%d_0099.DKF\n",
     "%08X,MYHOST:%sCH%d_0099.DKF,VQE%03dD%03d:CH%d_0099.DKF\n"},
    {2, 42, 42, 42, "%08X,SWR%03dD%03d:PP_%03d.SSS,MYHOST:%sPP_%03d.SSN\n",
     "%08X,MYHOST:%sPP_%03d.SSN,SWR%03dD%03d:PP_%03d.SSS\n"},
    {2, 43, 45, 42, "%08X,SWR%03dD%03d:ME%d_%03d.SSS,MYHOST:%sME%d_%03d.SSN\n",
     "%08X,MYHOST:%sME%d_%03d.SSN,SWR%03dD%03d:ME%d_%03d.SSS\n"},
    {2, 46, 53, 45, "%08X,SWR%03dD%03d:USR%d_%03d.SSS,MYHOST:%sUSR%d_%03d.SSN\n",
     "%08X,MYHOST:%sUSR%d_%03d.SSN,SWR%03dD%03d:USR%d_%03d.SSS\n"},
}};

// Finds the row by kind and id. Kind 0 with id 47 gives the USR row with base 45, so n is 2 and
// the file is USR2. Kind 2 has no rows from 54 on; null tells the caller to leave the id out.
const RegLineRow *reg_row(int kind, int id)
{
    for (const RegLineRow &r : kRegLineRows)
        if (r.kind == kind && id >= r.first_id && id <= r.last_id)
            return &r;
    return nullptr;
}

// Bit 42 is bit 10 of word 1. The ids in use, 42 to 61, all lie in word 1, so a set needs at least
// two words.
bool bit_set(const uint32_t *set, int bit) { return (set[bit / 32] >> (bit % 32)) & 1u; }

// The region of a logical id 42..53 (0..2 ME1..ME3, 3 PP, 4..11 USR1..USR8).
int region_of(int id)
{
    // Does not follow the order of the ids: 42 gives 3, 43 gives 0, 46 gives 4 and 53 gives 11.
    // FLO_REG_REGIONS means no region and must be checked before indexing.
    if (id == 42)
        return 3;
    if (id >= 43 && id <= 45)
        return id - 43;
    if (id >= 46 && id <= 53)
        return id - 42;
    return FLO_REG_REGIONS;
}

// The unit of a line's processor: the first switcher processor, or the
// effects processor of channels 1-4 or 5-8.
int unit_of(const char *format, int n)
{
    // The processor is recognised by the text of the format, which works for both directions. Id
    // 58 has base 53, so n is 5 and the second effects processor is used.
    if (strstr(format, "VQE%03d") != nullptr)
        return n <= 4 ? g_zek_sys_config[2] : g_zek_sys_config[3];
    return g_zek_sys_config[0];
}

// Writes one line of the table; its id is stored by the caller. -1 when the
// write fails (no line number is used then).
int write_reg_line(FILE *f, const char *format, uint32_t line_id, const char *dir, int n, int reg)
{
    // The line is built completely before anything is written, so one that is too long leaves no
    // fragment in the file.
    char line[1024];
    if (flo_reg_line_format(line, sizeof(line), format, line_id, g_zek_grp_id, unit_of(format, n),
                            dir ? dir : "", n, reg) != 0) {
        flo_report("floTolmMakeReqFileForRegFiles", "line too long", ENAMETOOLONG);
        return -1;
    }
    if (fputs(line, f) < 0) {
        flo_report("floTolmMakeReqFileForRegFiles", "fputs()", errno);
        return -1;
    }
    return 0;
}

// Walks the kinds in the table's order and writes their lines; to_menu
// chooses the direction. -1 when a line cannot be written.
int write_reg_lines(FILE *f, uint32_t id, _FloRegTransfer *t, bool to_menu)
{
    uint32_t line_id = id + 1;
    for (int kind = 0; kind < FLO_REG_KINDS; kind++) {
        const uint32_t *set = t->lgid[kind];
        // A kind without a set takes no part in the transfer.
        if (set == nullptr)
            continue;
        // The editor's directory is the target when files come to the menu and the source when
        // they go to the processors.
        const char *dir = to_menu ? t->dst[kind] : t->src[kind];
        if (dir != nullptr && !floTolmNameOk(dir)) {
            flo_report("floTolmMakeReqFileForRegFiles", "name refused", EINVAL);
            return -1;
        }
        int last = kind == 2 ? 53 : 61;
        for (int lg = 42; lg <= last; lg++) {
            if (!bit_set(set, lg))
                continue;
            const RegLineRow *row = reg_row(kind, lg);
            if (row == nullptr)
                continue;
            const char *format = to_menu ? row->to_menu : row->to_proc;
            int n = lg - row->base;
            // Every case but one writes one line per logical id. Only kind 2 towards the
            // processors writes a line for each chosen register.
            if (kind != 2 || to_menu) {
                // Kinds 0 and 1 have 099 spelled out in their formats, so the number passed for
                // them is not used.
                int reg = kind == 2 ? t->regno[2] : 99;
                if (write_reg_line(f, format, line_id, dir, n, reg) != 0)
                    return -1;
                // Stored once the line is written, so that the caller can match the line number in
                // a reply to its logical id.
                if (t->reqid[kind] != nullptr)
                    t->reqid[kind][lg] = line_id;
                line_id++;
                continue;
            }
            int region = region_of(lg);
            // Without a register set for the region there is nothing to send, and the id is passed
            // over without using up a line number.
            if (region >= FLO_REG_REGIONS || t->regnobit[region] == nullptr)
                continue;
            const uint32_t *bits = t->regnobit[region];
            for (int w = 0; w < 4; w++) {
                if (bits[w] == 0)
                    continue;
                for (int b = 0; b < 32; b++) {
                    if (!((bits[w] >> b) & 1u))
                        continue;
                    // Registers count from 1: bit 3 of word 1 is register 32 + 3 + 1 = 36, and its
                    // line id is stored at index 35. The four words can name registers 1 to 128.
                    int reg = w * 32 + b + 1;
                    // A register above the limit is left out and the rest still go. No line number
                    // is spent on it, and the store below stays within the range.
                    if (reg > FLO_REG_REG_MAX) {
                        fprintf(stderr, "%s: register %d out of range, skipped.\n",
                                "floTolmMakeReqFileForRegFiles", reg);
                        continue;
                    }
                    if (write_reg_line(f, format, line_id, dir, n, reg) != 0)
                        return -1;
                    if (t->reqidbit[region] != nullptr)
                        t->reqidbit[region][reg - 1] = line_id;
                    line_id++;
                }
            }
        }
    }
    return 0;
}

} // namespace

// Fills a table format by hand, because the same placeholder means different things in different
// places. Group 1, unit 2 and register 7 turn "SWR%03dD%03d:PP_%03d.SSS" into
// "SWR001D002:PP_007.SSS". Returns -1 without touching out when the result does not fit.
int flo_reg_line_format(char *out, size_t size, const char *format, uint32_t line_id, int group,
                        int unit, const char *dir, int n, int reg)
{
    std::string s;
    char piece[64];
    for (const char *p = format; *p != '\0'; p++) {
        if (*p != '%') {
            s += *p;
            continue;
        }
        if (strncmp(p, "%08X", 4) == 0) {
            snprintf(piece, sizeof(piece), "%08X", line_id);
            s += piece;
            p += 3;
        } else if (strncmp(p, "%03d", 4) == 0) {
            // After the host kind: the group; after its 'D': the unit;
            // inside a name: the register.
            int v = reg;
            // The meaning is read off the text produced so far. SWR or VQE counts as a host kind
            // only at the start or right after a comma; a D counts only while the current field
            // has no colon yet. Otherwise the number is the register.
            if (s.size() >= 3 && (s.compare(s.size() - 3, 3, "SWR") == 0 || s.compare(s.size() - 3, 3, "VQE") == 0) &&
                (s.size() == 3 || s[s.size() - 4] == ','))
                v = group;
            else if (!s.empty() && s.back() == 'D' && s.find(':', s.rfind(',')) == std::string::npos)
                v = unit;
            snprintf(piece, sizeof(piece), "%03d", v);
            s += piece;
            p += 3;
        } else if (strncmp(p, "%d", 2) == 0) {
            snprintf(piece, sizeof(piece), "%d", n);
            s += piece;
            p += 1;
        } else if (strncmp(p, "%s", 2) == 0) {
            // The directory goes into the output and is not scanned again, so a percent sign in it
            // stays plain text.
            s += dir;
            p += 1;
        } else {
            s += *p;
        }
    }
    // The terminator counts towards size.
    if (s.size() + 1 > size)
        return -1;
    memcpy(out, s.c_str(), s.size() + 1);
    return 0;
}

int floTolmMakeReqFileForToMenu(FILE *file, uint32_t id, _FloRegTransfer *transfer)
{
    return write_reg_lines(file, id, transfer, true);
}

int floTolmMakeReqFileForToProc(FILE *file, uint32_t id, _FloRegTransfer *transfer)
{
    return write_reg_lines(file, id, transfer, false);
}

// A target directory for any kind makes it a transfer to the menu; sources are used only when no
// target is set at all. One request therefore goes in one direction.
int floTolmMakeReqFileForRegFiles(uint32_t id, _FloRegTransfer *transfer)
{
    if (transfer == nullptr)
        return -1;
    bool any_dst = false, any_src = false;
    for (int k = 0; k < FLO_REG_KINDS; k++) {
        any_dst = any_dst || transfer->dst[k] != nullptr;
        any_src = any_src || transfer->src[k] != nullptr;
    }
    if (!any_dst && !any_src) {
        flo_report("floTolmMakeReqFileForRegFiles", "no direction", EINVAL);
        return -1;
    }
    FILE *f = floTolmOpenReqFile(id);
    if (f == nullptr)
        return -1;
    int r = any_dst ? floTolmMakeReqFileForToMenu(f, id, transfer) : floTolmMakeReqFileForToProc(f, id, transfer);
    // Closed even after a failed write, and before the file is deleted. An error on closing means
    // lost data and fails the request too.
    if (fclose(f) != 0) {
        flo_report("floTolmMakeReqFileForRegFiles", "fputs()", errno);
        r = -1;
    }
    if (r != 0) {
        floTolmCloseReqFile(id);
        return -1;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Sending.
// ---------------------------------------------------------------------------
int floTolmSend(uint8_t *bytes, int length)
{
    // Changes the caller's buffer: bytes 2 and 3 receive the ids, hence the minimum of 4. On
    // success the result equals length.
    if (g_zek_if_tolm_fd < 0 || bytes == nullptr || length < 4)
        return -1;
    bytes[2] = g_flo_dst_id;
    bytes[3] = g_flo_src_id;
    int sent = 0;
    while (sent < length) {
        // send may take less than offered: if 5 of 14 bytes go out, the next turn sends 9 from
        // offset 5. MSG_NOSIGNAL turns a broken connection into an error return instead of a
        // SIGPIPE that would end the program.
        ssize_t r = send(g_zek_if_tolm_fd, bytes + sent, static_cast<size_t>(length - sent), MSG_NOSIGNAL);
        if (r < 0 && errno == EINTR)
            continue;
        // Part of the frame may already be out, and the other end could not find the next frame's
        // start, so the link is given up rather than the send repeated.
        if (r <= 0) {
            flo_report("floTolmSend", "send()", errno);
            link_lost();
            return -1;
        }
        sent += static_cast<int>(r);
    }
    return sent;
}

// Takes the id from the counter as it stands, so the counter must not change between making the
// request file and this call.
int floTolmFileReqSend(uint32_t command, uint8_t option)
{
    return send_request(command, floTolmReqId(), option);
}

int floTolmSendSimple(uint32_t command)
{
    // Raised before sending, so a failed request uses up its id as well.
    g_flo_req_id++;
    uint32_t id = floTolmReqId();
    if (floTolmFileReqSend(command, 0) < 0)
        return FloReqErr;
    // Set only after the send has worked. floTolmDecode compares replies with this id, so after a
    // failure the earlier request's id stays in force.
    g_FloProcInfo.tolm_uniq_id = id;
    return FloReqOk;
}

int floTolmSendWithPath(uint32_t command, const char *path, const char *path2)
{
    if (path == nullptr || !paths_ok("floTolmSendWithPath", path, path2))
        return FloReqErr;
    g_flo_req_id++;
    uint32_t id = floTolmReqId();
    // The file has to be complete before the request that refers to it goes out. The option is 1
    // for requests with a file and 0 for those without.
    if (floTolmMakeReqFileForStandard(id, path, path2) != 0)
        return FloReqErr;
    // Once the send has failed, nothing else would remove the file, so it is deleted here.
    if (!flo_link_up() || floTolmFileReqSend(command, 1) < 0) {
        floTolmCloseReqFile(id);
        return FloReqErr;
    }
    g_FloProcInfo.tolm_uniq_id = id;
    return FloReqOk;
}

// Same order as floTolmSendWithPath: new id, file, request, and the id stored last. The line ids
// are written into the transfer while the file is being made.
int floTolmSendRegFiles(_FloRegTransfer *transfer)
{
    g_flo_req_id++;
    uint32_t id = floTolmReqId();
    if (floTolmMakeReqFileForRegFiles(id, transfer) != 0)
        return FloReqErr;
    if (!flo_link_up() || floTolmFileReqSend(FLO_CMD_REG_FILES, 1) < 0) {
        floTolmCloseReqFile(id);
        return FloReqErr;
    }
    g_FloProcInfo.tolm_uniq_id = id;
    return FloReqOk;
}

int floTolmSendCencal()
{
    // Read before the counter moves, since the message must name the running request. The new id
    // stored next makes a late reply to the old request fail the id check in floTolmDecode.
    uint32_t cancelled = floTolmReqId();
    g_flo_req_id++;
    g_FloProcInfo.tolm_uniq_id = floTolmReqId();
    return send_request(FLO_CMD_CANCEL, cancelled, 0);
}

// Cancels the id the caller passes in instead of the current request. The editor moves on to a new
// id here as well, so replies under the former one are refused.
int floTolmSendCencalAppID(uint32_t line_id)
{
    g_flo_req_id++;
    g_FloProcInfo.tolm_uniq_id = floTolmReqId();
    return send_request(FLO_CMD_CANCEL, line_id, 0);
}

// ---------------------------------------------------------------------------
// Receiving.
// ---------------------------------------------------------------------------
int floTolmReceive()
{
    // Reads one frame. A result other than 0 means there is no link, or that it has just been
    // closed; a frame that is merely dropped returns 0 and the link stays up.
    int fd = g_zek_if_tolm_fd;
    if (fd < 0)
        return -1;
    uint8_t buf[FLO_RECV_BUF];
    int r = netif_read_exact(fd, buf, 2, false);
    if (r != 0)
        return receive_failed(r);
    // The count leaves out its own two bytes, so a 15-byte reply announces 13.
    size_t count = get_be16(buf);
    if (count > FLO_REPLY_MAX) {
        // Longer than the receive buffer: read off whole, so that the next
        // frame starts in step.
        fprintf(stderr, "%s: frame of %zu bytes dropped.\n", "floTolmReceive", count);
        r = netif_drop_bytes(fd, count, false);
        return r != 0 ? receive_failed(r) : 0;
    }
    // Stored behind the count, so that buf holds the frame as the reply structure lays it out. The
    // buffer must hold FLO_REPLY_MAX + 2 bytes.
    r = netif_read_exact(fd, buf + 2, count, false);
    if (r != 0)
        return receive_failed(r);
    // The frame has been read whole, so the stream is still in step and the next one can be read
    // as usual.
    if (count < FLO_REPLY_MIN) {
        fprintf(stderr, "%s: frame of %zu bytes too short, dropped.\n", "floTolmReceive", count);
        return 0;
    }
    g_flo_src_id = buf[2];
    g_flo_dst_id = buf[3];
    // The result is not passed on: a reply that does not fit the current request is no reason to
    // close the link.
    floTolmDecode(buf, static_cast<int>(count + 2));
    return 0;
}

// Turns a reply into an outcome in g_FloProcInfo and a key on the internal pipe. Returns -1 when
// the reply is refused, and then the state is unchanged.
int floTolmDecode(const uint8_t *reply, int length)
{
    if (reply == nullptr || length < static_cast<int>(sizeof(_prtcl_ui_tolm_reply_t))) {
        fprintf(stderr, "%s: reply of %d bytes too short.\n", "floTolmDecode", length);
        return -1;
    }
    const auto *rep = reinterpret_cast<const _prtcl_ui_tolm_reply_t *>(reply);
    uint32_t index = get_be32(rep->index);
    uint32_t info = get_be32(rep->indexinfo);
    // The status byte is signed: 0xFF arrives as -1.
    int status = static_cast<int8_t>(rep->status);
    _FloProcInfo &p = g_FloProcInfo;

    if (p.reqCode == FloReqCodeNone) {
        flo_report("floTolmDecode", "Internal erro 1", errno);
        fprintf(stderr, "\t resStatus = %d, reqCode = %d.\n", p.resStatus, p.reqCode);
        return -1;
    }
    // The line number is masked out on both sides. With request 0x12345000 a reply for 0x12345001
    // fits, while 0x12346001 belongs to another request and is refused.
    if ((info & ~kLineMask) != (p.tolm_uniq_id & ~kLineMask)) {
        flo_report("floTolmDecode", "Internal erro 2", errno);
        fprintf(stderr, "\t may be already canceled. req = %d, res = %d.\n", static_cast<int>(p.tolm_uniq_id),
                static_cast<int>(info));
        return -1;
    }
    _FloResStatus outcome;
    if (is_line_command(index)) {
        p.tolm_status = status;
        if (index != FLO_CMD_SCAN_DIR)
            sync();
        if (status != 0)
            outcome = FloResDoneError;
        else if ((info & kLineMask) != 0)
            outcome = FloResDoneOk;
        else
            return 0; // the request was accepted
    } else if (index == FLO_CMD_SCAN_USB) {
        p.tolm_status = status;
        outcome = status == 0 ? FloResDoneOk : FloResDoneError;
    } else if (index == FLO_CMD_PROGRESS || index == FLO_CMD_ROUTE) {
        // Notices of a line still under way (its progress, the route the
        // daemon took for it): the line's own reply follows.
        return 0;
    } else {
        fprintf(stderr, "%s: %d is not supported yet.\n", "floTolmDecode", static_cast<int>(index));
        outcome = FloResDoneError;
    }
    // The outcome is stored before the key is posted, so whoever handles the key finds it in
    // place.
    p.resStatus = outcome;
    // The id now includes the line number, and the scan readers open the status file under it.
    // Later replies still match because the check ignores the line bits.
    p.tolm_uniq_id = info;
    // A key that cannot be posted is only reported. The outcome is already stored, and a caller
    // that polls still gets it.
    if (flo_post_key(p.keyCode) != 0)
        flo_report("floTolmDecode", "internal error 3", errno);
    pfmc_ui_measure(3, PIP_AID_KBD_KEYCODE, p.keyCode & 0xFFFFu);
    return 0;
}
