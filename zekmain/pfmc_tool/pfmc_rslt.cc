// Performance measurement: the tables of absolute times (main.txt) and of
// intervals (result.txt) made from a run's log.
#include "zekmain/pfmc_tool/pfmc_rslt.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "zekmain/key_common/keycode_names.h"
#include "zekmain/netif/pcl.h"

#define PFMC_DASH16 "----------------"
// The plus signs must stay under the bars of the lines: comm_key puts its bar at column 7 and the
// 7-character interval puts the next at column 17, counted from 0.
#define PFMC_COMM_KEY_RULE "-------+---------+"
#define PFMC_UI_KEY_RULE "-----------------+---------+"
// A line has 63 characters after its second bar: a space, five times of 10 and four separators of
// 3. The rule runs one further.
#define PFMC_MAIN_RULE_TAIL PFMC_DASH16 PFMC_DASH16 PFMC_DASH16 PFMC_DASH16 // 64
#define PFMC_RSLT_RULE_TAIL PFMC_DASH16 PFMC_DASH16 PFMC_DASH16 "-"         // 49

// Indexed by mode. Row 0 holds null pointers, which must not reach put, where they would become a
// std::string; the openers and closers therefore check the mode first.
const PfmcHeader pMainHeader[ZEK_PFMC_MODE_MAX] = {
    {nullptr, nullptr},
    {PFMC_COMM_KEY_RULE PFMC_MAIN_RULE_TAIL "\r\n", " INDEX | INTERVAL| TIME (START => PIP => INT => TOLM => END)\r\n"},
    {PFMC_UI_KEY_RULE PFMC_MAIN_RULE_TAIL "\r\n",
     "   KEY (CMD ID)  | INTERVAL| TIME (START => PIP => INT => TOLM => END)\r\n"},
    {PFMC_UI_KEY_RULE PFMC_MAIN_RULE_TAIL "\r\n",
     "   KEY (CMD ID)  | INTERVAL| TIME (START => PIP => INT => TOLM => END)\r\n"},
    {PFMC_UI_KEY_RULE PFMC_MAIN_RULE_TAIL "\r\n",
     "   KEY (CMD ID)  | INTERVAL| TIME (START => PIP => INT => TOLM => END)\r\n"},
};

const PfmcHeader pRsltHeader[ZEK_PFMC_MODE_MAX] = {
    {nullptr, nullptr},
    {PFMC_COMM_KEY_RULE PFMC_RSLT_RULE_TAIL "\r\n",
     " INDEX | INTERVAL| PROC ALL (START => PIP => INT => TOLM => END)\r\n"},
    {PFMC_UI_KEY_RULE PFMC_RSLT_RULE_TAIL "\r\n",
     "   KEY (CMD ID)  | INTERVAL| PROC ALL (START => PIP => INT => TOLM => END)\r\n"},
    {PFMC_UI_KEY_RULE PFMC_RSLT_RULE_TAIL "\r\n",
     "   KEY (CMD ID)  | INTERVAL| PROC ALL (START => PIP => INT => TOLM => END)\r\n"},
    {PFMC_UI_KEY_RULE PFMC_RSLT_RULE_TAIL "\r\n",
     "   KEY (CMD ID)  | INTERVAL| PROC ALL (START => PIP => INT => TOLM => END)\r\n"},
};

namespace {

// The fillers are as wide as the numbers they replace, 7 characters for an interval and 10 for a
// time, so the columns stay aligned.
constexpr const char *NO_TRIM = "-------";
constexpr const char *OVER_TRIM = "xxxxxxx";
constexpr const char *NO_ABS = "----------";
constexpr int64_t TRIM_LIMIT = 1000000; // 100 000 ms in tenths of a millisecond

bool valid_mode(int mode) { return mode > ZEK_PFMC_MODE_UNDEF && mode < ZEK_PFMC_MODE_MAX; }

void put(int fd, const std::string &s)
{
    // Write errors are not checked: the table is only shorter.
    ssize_t r = write(fd, s.data(), s.size());
    (void)r;
}

// Here s counts from 0 while the stamping counts stages from 1, hence the + 1: s = 0 tests bit 1,
// value 0x0002.
bool stage_set(uint16_t flg, int s) { return (flg & (1u << (s + 1))) != 0; }
bool whole(uint16_t flg) { return (flg & ZEK_PFMC_FLG_START) && (flg & ZEK_PFMC_FLG_END); }

// The text file of a table: read-write for the times table, write-only for
// the intervals; created and truncated, never through a link.
int open_table(int mode, const char *name, int access, int *log_fd, int *txt_fd)
{
    *log_fd = -1;
    *txt_fd = -1;
    // Both results are -1 until everything has succeeded, so a caller gets either two open
    // descriptors or none.
    char log_path[ZEK_PFMC_PATH_MAX];
    char txt_path[ZEK_PFMC_PATH_MAX];
    if (pfmc_make_filename(log_path, sizeof(log_path), mode, "main.log") != 0 ||
        pfmc_make_filename(txt_path, sizeof(txt_path), mode, name) != 0)
        return -1;
    // Without a log the text file is not even made.
    int lfd = open(log_path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    int tfd = lfd < 0 ? -1 : open(txt_path, access | O_CREAT | O_SYNC | O_NOFOLLOW | O_CLOEXEC, 0664);
    // The file is opened without O_TRUNC, so an older, longer table would keep its tail if this
    // truncation were skipped.
    if (lfd < 0 || tfd < 0 || ftruncate(tfd, 0) != 0) {
        fprintf(stderr, "%s: cannot make %s, errno = %d.\n", "pfmc_make_rslt", txt_path, errno);
        if (lfd >= 0)
            close(lfd);
        if (tfd >= 0)
            close(tfd);
        return -1;
    }
    *log_fd = lfd;
    *txt_fd = tfd;
    // From here the caller owns both descriptors and gives them back through close_table.
    return 0;
}

void close_table(const PfmcHeader &h, int log_fd, int txt_fd)
{
    if (txt_fd >= 0) {
        // The footer is the same rule that opened the table.
        put(txt_fd, h.rule);
        close(txt_fd);
    }
    if (log_fd >= 0)
        close(log_fd);
}

// What one line of a table needs of a record, whichever its kind.
struct PfmcLine {
    uint16_t flg;
    // The pointers lead into the record itself, so a line must be used before the next record is
    // read over it.
    const _ZEK_PFMC_TIME *start;
    const _ZEK_PFMC_TIME *proc;
    const _ZEK_PFMC_TIME *end;
};

PfmcLine line_of(const ZEK_PFMC_COMM_DATA &d) { return {d.flg, &d.start, d.proc, &d.end}; }
PfmcLine line_of(const ZEK_PFMC_UI_DATA &d) { return {d.flg, &d.start, d.proc, &d.end}; }

std::string abs_time(const _ZEK_PFMC_TIME *t)
{
    char s[ZEK_PFMC_STR_MAX];
    // The formatter returns the local buffer; the conversion to std::string copies the text before
    // the buffer goes away.
    return pfmc_make_str_abs_time(s, t);
}

std::string trim_time(const _ZEK_PFMC_TIME *later, const _ZEK_PFMC_TIME *earlier)
{
    char s[ZEK_PFMC_STR_MAX];
    return pfmc_make_str_trim_time(s, later, earlier);
}

// Times table: start, the three stages, end.
std::string main_body(const PfmcLine &l)
{
    std::string out = abs_time(l.start) + " / ";
    for (int s = 0; s < ZEK_PFMC_PROC_MAX; ++s)
        out += (stage_set(l.flg, s) ? abs_time(&l.proc[s]) : std::string(NO_ABS)) + " / ";
    return out + abs_time(l.end) + "\r\n";
}

// Interval table: the whole pass, then each stage from the last stamp.
std::string rslt_body(const PfmcLine &l)
{
    std::string out = trim_time(l.end, l.start) + " (";
    // A skipped stage leaves `last` alone, so its time falls to the next stamped one. With stamps
    // at 2.0 ms (stage 1) and 5.0 ms (stage 3) and the end at 6.0 ms, the line reads 00006.0
    // (00002.0 / ------- / 00003.0 / 00001.0).
    const _ZEK_PFMC_TIME *last = l.start;
    for (int s = 0; s < ZEK_PFMC_PROC_MAX; ++s) {
        if (stage_set(l.flg, s)) {
            out += trim_time(&l.proc[s], last);
            last = &l.proc[s];
        } else {
            out += NO_TRIM;
        }
        out += " / ";
    }
    return out + trim_time(l.end, last) + ")\r\n";
}

std::string comm_key(const ZEK_PFMC_COMM_DATA &d)
{
    char s[ZEK_PFMC_STR_MAX];
    snprintf(s, sizeof(s), " %05d | ", d.index);
    return s;
}

std::string ui_key(const ZEK_PFMC_UI_DATA &d)
{
    char s[ZEK_PFMC_STR_MAX];
    return std::string(pfmc_make_str_cmd(s, &d)) + " | ";
}

// Reads whole records until a short read and writes a line for each record
// stamped at both ends.
template <class Rec>
void write_lines(int log_fd, int txt_fd, std::string (*key)(const Rec &), std::string (*body)(const PfmcLine &))
{
    // Rec must be the type the mode wrote, 44 bytes in mode 1 and 56 in modes 2 to 4; with the
    // wrong one every later record would be read out of step.
    Rec cur{};
    Rec prev{};
    bool have_prev = false;
    // A torn record at the end, the end of the file and a read error all stop the loop alike; the
    // lines already written stay.
    while (read(log_fd, &cur, sizeof(cur)) == static_cast<ssize_t>(sizeof(cur))) {
        // A skipped record does not become prev either, so the next interval runs from the last
        // record that got a line.
        if (!whole(cur.flg))
            continue;
        std::string line = key(cur);
        // The INTERVAL column is the time from start to start; the first line has nothing before
        // it and shows dashes.
        if (have_prev && (prev.flg & ZEK_PFMC_FLG_START))
            line += trim_time(&cur.start, &prev.start);
        else
            line += NO_TRIM;
        line += " | ";
        line += body(line_of(cur));
        put(txt_fd, line);
        prev = cur;
        have_prev = true;
    }
}

} // namespace

// ---- column texts ------------------------------------------------------------

char *pfmc_make_str_abs_time(char *str, const _ZEK_PFMC_TIME *t)
{
    // Only the low eight bits of the seconds are shown, to keep the column at three digits: 1000 s
    // and 42 us print as 232.000042.
    snprintf(str, ZEK_PFMC_STR_MAX, "%03d.%06d", t->tv_sec & 0xFF, t->tv_usec);
    return str;
}

char *pfmc_make_str_trim_time(char *str, const _ZEK_PFMC_TIME *later, const _ZEK_PFMC_TIME *earlier)
{
    if (!later || !earlier) {
        snprintf(str, ZEK_PFMC_STR_MAX, "%s", NO_TRIM);
        return str;
    }
    int64_t usec = int64_t(later->tv_usec) - earlier->tv_usec;
    int64_t sec = int64_t(later->tv_sec) - earlier->tv_sec;
    // Borrows a second. From 10.999900 to 12.000150 the difference is 2 s and -999750 us, which
    // becomes 1 s and 250 us and prints as 01000.2, the rest being cut off, not rounded.
    if (usec < 0) {
        usec += 1000000;
        sec -= 1;
    }
    // A small step backwards, -1 s, becomes 255 s here and so ends beyond the limit as xxxxxxx
    // instead of a negative number.
    sec &= 0xFF;
    int64_t value = sec * 10000 + usec / 100; // tenths of a millisecond
    // Out of the column's reach (or, from a damaged log, below zero).
    if (value >= TRIM_LIMIT || value < 0)
        snprintf(str, ZEK_PFMC_STR_MAX, "%s", OVER_TRIM);
    else
        snprintf(str, ZEK_PFMC_STR_MAX, "%05d.%01d", int(value / 10), int(value % 10));
    return str;
}

// The earliest stamped stage names the record, since that is where the command entered. With no
// stage stamped both codes are 0xFFFF.
void pfmc_get_cmdid(const ZEK_PFMC_UI_DATA *d, uint16_t *cmd1, uint16_t *cmd2)
{
    for (int s = 0; s < ZEK_PFMC_PROC_MAX; ++s) {
        if (stage_set(d->flg, s)) {
            *cmd1 = d->cmd1[s];
            *cmd2 = d->cmd2[s];
            return;
        }
    }
    *cmd1 = 0xFFFF;
    *cmd2 = 0xFFFF;
}

char *pfmc_make_str_cmd(char *str, const ZEK_PFMC_UI_DATA *d)
{
    uint16_t cmd1 = 0;
    uint16_t cmd2 = 0;
    pfmc_get_cmdid(d, &cmd1, &cmd2);
    if (cmd1 == PIP_AID_KBD_KEYCODE) {
        char name[ZEK_PFMC_STR_MAX];
        snprintf(name, sizeof(name), "[%s]", disp_get_key_str(cmd2));
        // Right-aligned to the column. The width is only a minimum, so a longer key name pushes
        // the rest of its line to the right.
        snprintf(str, ZEK_PFMC_STR_MAX, "%*s", int(ZEK_PFMC_CMD_LEN), name);
    } else {
        // For example 0x2003 and 1 give " 0x2003 - 0x0001", 16 characters.
        snprintf(str, ZEK_PFMC_STR_MAX, " 0x%04X - 0x%04X", cmd1, cmd2);
    }
    return str;
}

// ---- files -------------------------------------------------------------------

int pfmc_opn_main_file(int mode, int *log_fd, int *txt_fd)
{
    // The mode is tested before anything is opened because it also indexes the header table below.
    if (!valid_mode(mode) || open_table(mode, "main.txt", O_RDWR, log_fd, txt_fd) != 0)
        return -1;
    put(*txt_fd, pMainHeader[mode].rule);
    put(*txt_fd, pMainHeader[mode].title);
    return 0;
}

int pfmc_opn_rslt_file(int mode, int *log_fd, int *txt_fd)
{
    if (!valid_mode(mode) || open_table(mode, "result.txt", O_WRONLY, log_fd, txt_fd) != 0)
        return -1;
    put(*txt_fd, pRsltHeader[mode].rule);
    put(*txt_fd, pRsltHeader[mode].title);
    return 0;
}

// The mode must be the one the table was opened with, as it selects the footer.
void pfmc_cls_main_file(int mode, int log_fd, int txt_fd)
{
    if (valid_mode(mode))
        close_table(pMainHeader[mode], log_fd, txt_fd);
}

void pfmc_cls_rslt_file(int mode, int log_fd, int txt_fd)
{
    if (valid_mode(mode))
        close_table(pRsltHeader[mode], log_fd, txt_fd);
}

// ---- tables ------------------------------------------------------------------

namespace {

// One table of one mode: the file opened with its header, a line for each
// whole record, the file closed with its footer.
template <class Rec>
int make_table(int mode, int (*opn)(int, int *, int *), void (*cls)(int, int, int),
               std::string (*key)(const Rec &), std::string (*body)(const PfmcLine &))
{
    int log_fd = -1;
    int txt_fd = -1;
    if (opn(mode, &log_fd, &txt_fd) != 0)
        return -1;
    // Each table opens the log anew and so reads it from its first record; opn and cls must belong
    // to the same table.
    write_lines<Rec>(log_fd, txt_fd, key, body);
    cls(mode, log_fd, txt_fd);
    return 0;
}

} // namespace

int pfmc_make_comm_main()
{
    return make_table<ZEK_PFMC_COMM_DATA>(ZEK_PFMC_MODE_COMM, pfmc_opn_main_file, pfmc_cls_main_file, comm_key,
                                          main_body);
}

int pfmc_make_comm_rslt()
{
    return make_table<ZEK_PFMC_COMM_DATA>(ZEK_PFMC_MODE_COMM, pfmc_opn_rslt_file, pfmc_cls_rslt_file, comm_key,
                                          rslt_body);
}

int pfmc_make_ui_main(int mode)
{
    // Mode 1 logs the shorter record, which cannot be read as UI data. Other modes outside the
    // range are turned away by the opener.
    if (mode == ZEK_PFMC_MODE_COMM)
        return -1;
    return make_table<ZEK_PFMC_UI_DATA>(mode, pfmc_opn_main_file, pfmc_cls_main_file, ui_key, main_body);
}

int pfmc_make_ui_rslt(int mode)
{
    if (mode == ZEK_PFMC_MODE_COMM)
        return -1;
    return make_table<ZEK_PFMC_UI_DATA>(mode, pfmc_opn_rslt_file, pfmc_cls_rslt_file, ui_key, rslt_body);
}

// pfmc_rcv_end closes the log before this call, and the log is read back by name. An idle mode
// makes no table and skips the flush.
void pfmc_make_rslt(int mode)
{
    if (mode == ZEK_PFMC_MODE_COMM) {
        // The results are not looked at, so a times table that fails does not hold back the
        // interval table.
        pfmc_make_comm_main();
        pfmc_make_comm_rslt();
    } else if (valid_mode(mode)) {
        pfmc_make_ui_main(mode);
        pfmc_make_ui_rslt(mode);
    } else {
        return;
    }
    // The file system that holds the tables.
    char dir[ZEK_PFMC_PATH_MAX];
    int fd = -1;
    if (pfmc_make_filename(dir, sizeof(dir), mode, nullptr) == 0)
        fd = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Flushing one file system is enough; if its folder cannot be opened or the flush fails, all
    // of them are flushed instead.
    if (fd < 0 || syncfs(fd) != 0)
        sync();
    if (fd >= 0)
        close(fd);
}
