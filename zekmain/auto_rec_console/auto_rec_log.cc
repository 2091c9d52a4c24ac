// The auto-record log file and its pop-up.
//
// One line per edit that lost synchronisation or failed to record during an
// auto-record run: the label, the edit number in four digits, CR LF. The
// file is emptied at the start of each run; the pop-up reads it back twelve
// lines a page.
#include "zekmain/auto_rec_console/auto_rec_log.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/panel_env.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/system/zek_sys.h"

// Indexed by the kind that auto_rec_cnv_err_stat returns. The same texts are written to the file
// and matched when it is read back, so their first seven characters must stay different from each
// other ("NOT SYN" and "NOT EXE").
const char *const Auto_Rec_Log_Msg[AUTO_REC_LOG_MAX] = {"NOT SYNCHRONIZE  ", "NOT EXECUTE  "};

// State of the current run: the count of lines written, the last edit number logged for each kind,
// and the errors kept for ns_rec_wr_log.
_AUTO_REC_LOG_CTRL Auto_Rec_Log;
_AUTO_REC_LOG_POPUP_CTRL Auto_Rec_Pop_Log;

namespace {

constexpr uint16_t EDT_NUM_MIN = 1;
constexpr uint16_t EDT_NUM_MAX = 9999;
// Room for a whole line per fgets: the longest one written is 23 characters, a 17-character label,
// four digits and CR LF.
constexpr int LINE_BUF = 99;
// Compared characters of a label.
constexpr size_t LABEL_CMP = 7;

// The set is a bit array in 32-bit words: id 73 is bit 9 of word 2.
bool id_in(const uint32_t *ids, uint32_t id) { return ((ids[id / 32] >> (id % 32)) & 1u) != 0; }

// Lost synchronisation of a non-stop edit: a player or the recorder of the
// edit among the devices of the last lost-synchronisation error.
bool ns_rec_sync_err(const uint32_t *used)
{
    const uint32_t *lgid = Auto_Rec_Log.sync.lgid;
    for (uint32_t id = 0; id <= 12; ++id)
        if (id_in(lgid, id) && id_in(used, id))
            return true;
    // Ids 73 to 76 are not looked up in the edit's own set; they count as soon as the edit uses id
    // 0.
    if (id_in(used, 0))
        for (uint32_t id = 73; id <= 76; ++id)
            if (id_in(lgid, id))
                return true;
    return false;
}

bool ns_rec_rec_err() { return Auto_Rec_Log.rec.err != 0; }

// The next (forward) or previous page of the pop-up, round the ends; the
// pop-up is marked closed when another one is up.
void turn_page_popup(bool forward)
{
    if (disp_get_popup_type() != static_cast<UINT>(AUTO_REC_LOG_POPUP_TYPE)) {
        Auto_Rec_Pop_Log.disp = 0;
        return;
    }
    if (Auto_Rec_Pop_Log.total <= 1)
        return;
    const uint16_t cur = Auto_Rec_Pop_Log.cur;
    const uint16_t total = Auto_Rec_Pop_Log.total;
    // With three pages, forward from 3 gives 1 and back from 1 gives 3.
    if (forward)
        Auto_Rec_Pop_Log.cur = cur >= total ? 1 : static_cast<uint16_t>(cur + 1);
    else
        Auto_Rec_Pop_Log.cur = cur <= 1 ? total : static_cast<uint16_t>(cur - 1);
}

} // namespace

// The pointer belongs to a static string that the next call reassigns, so it must not be kept. The
// directory parts are joined without adding separators.
const char *auto_rec_log_path()
{
    static std::string path;
    char board[1024];
    std::snprintf(board, sizeof(board), "%s%s%s%s", g_zek_data_dir, g_zek_log_dir, g_zek_autorec_log_dir,
                  AUTO_REC_LOG_NAME);
    path = panel_path(board);
    return path.c_str();
}

// Creates the file empty, or empties an existing one, without touching the run's state as
// auto_rec_init_log does. A null directory leaves just the file name.
int auto_rec_make_log(const char *dir)
{
    char board[1024];
    std::snprintf(board, sizeof(board), "%s%s", dir != nullptr ? dir : "", AUTO_REC_LOG_NAME);
    const std::string path = panel_path(board);
    FILE *fp = std::fopen(path.c_str(), "w");
    if (fp == nullptr) {
        std::fprintf(stderr, "[%s]:make err (%s)\n", "auto_rec_make_log", path.c_str());
        return -1;
    }
    std::fclose(fp);
    return 0;
}

void auto_rec_init_log()
{
    // Also forgets the last logged numbers, so an edit logged in the previous run can be logged
    // again. Zero matches no edit, as numbers start at 1.
    std::memset(&Auto_Rec_Log, 0, sizeof(Auto_Rec_Log));
    const char *path = auto_rec_log_path();
    FILE *fp = std::fopen(path, "w");
    if (fp == nullptr) {
        std::fprintf(stderr, "[%s]:fopen err (%s)\n", "auto_rec_init_log", path);
        return;
    }
    std::fclose(fp);
}

uint16_t auto_rec_get_log_cnt() { return Auto_Rec_Log.cnt; }

// Drops only the errors that ns_rec_wr_log tests. The line count and the last logged numbers stay,
// so repeats are still suppressed.
void auto_rec_clr_err_inf()
{
    std::memset(Auto_Rec_Log.sync.lgid, 0, sizeof(Auto_Rec_Log.sync.lgid));
    Auto_Rec_Log.rec.err = 0;
}

int auto_rec_cnv_err_stat(uint8_t code)
{
    switch (code) {
    case 5:
        return AUTO_REC_SY_GR_DN;
    case 4:
        return AUTO_REC_REC_ERR;
    default:
        return AUTO_REC_LOG_MAX;
    }
}

void auto_rec_wr_log(uint8_t code, uint16_t number, uint8_t from_answer)
{
    const int kind = auto_rec_cnv_err_stat(code);
    if (kind == AUTO_REC_LOG_MAX)
        return;
    if (number < EDT_NUM_MIN || number > EDT_NUM_MAX) {
        std::fprintf(stderr, "[%s]:edt num err (%d)\n", "auto_rec_wr_log", number);
        return;
    }
    // Keeps the devices of the error for a later ns_rec_wr_log, which itself passes 0 so that the
    // set it has just tested is not replaced. A null answer leaves the earlier set in place.
    if (from_answer == 1 && kind == AUTO_REC_SY_GR_DN) {
        if (const uint32_t *lgid = ax_console_get_err_lgid())
            std::memcpy(Auto_Rec_Log.sync.lgid, lgid, sizeof(Auto_Rec_Log.sync.lgid));
    }
    // Set before the repeat check, so a repeated error is still noted even though no second line
    // is written.
    if (kind == AUTO_REC_REC_ERR)
        Auto_Rec_Log.rec.err = 1;
    // Only the last number of the same kind is compared: failures of edits 12, 12, 13, 12 give
    // three lines.
    if (Auto_Rec_Log.lst_edtnum[kind] == number)
        return;
    char line[64];
    std::snprintf(line, sizeof(line), "%s%04d\r\n", Auto_Rec_Log_Msg[kind], number);
    const char *path = auto_rec_log_path();
    // Binary mode keeps the CR LF exactly as formatted.
    FILE *fp = std::fopen(path, "ab");
    if (fp == nullptr) {
        std::fprintf(stderr, "[%s]:fopen err (%s)\n", "auto_rec_wr_log", path);
        return;
    }
    // A line that did not reach the file (also when the flush fails) is not
    // counted.
    const bool ok = std::fputs(line, fp) != EOF && std::fflush(fp) == 0;
    if (!ok) {
        std::fprintf(stderr, "[%s]:fputs err [%s]\n", "auto_rec_wr_log", line);
    } else {
        // Updated only after a successful write, so the same edit can be tried again after a
        // failure.
        Auto_Rec_Log.lst_edtnum[kind] = number;
        ++Auto_Rec_Log.cnt;
    }
    std::fclose(fp);
}

// Turns the kept errors into lines for one non-stop edit. Both kinds may apply, which gives two
// lines; a null device set skips only the synchronisation test.
void ns_rec_wr_log(uint16_t number, const uint32_t *used)
{
    if (used != nullptr && ns_rec_sync_err(used))
        auto_rec_wr_log(5, number, 0);
    if (ns_rec_rec_err())
        auto_rec_wr_log(4, number, 0);
}

// Reverse of the line format in auto_rec_wr_log. On failure it returns 0 with the kind
// AUTO_REC_LOG_MAX and the number 0; either output pointer may be null.
int auto_rec_cnv_err_log(const char *line, int *kind, uint16_t *number)
{
    int k = AUTO_REC_LOG_MAX;
    int n = 0;
    if (line != nullptr) {
        for (int i = 0; i < AUTO_REC_LOG_MAX; ++i) {
            if (std::strncmp(line, Auto_Rec_Log_Msg[i], LABEL_CMP) == 0) {
                k = i;
                break;
            }
        }
    }
    if (k != AUTO_REC_LOG_MAX) {
        // The four digits before CR LF; a line too short or with other
        // characters there carries no number.
        const size_t len = std::strlen(line);
        // The length is unsigned, so a shorter line would wrap the index below. In "NOT EXECUTE
        // 0012" with CR LF the length is 19 and the digits start at index 13.
        if (len >= 6) {
            static const int weight[4] = {1000, 100, 10, 1};
            for (int i = 0; i < 4; ++i) {
                const char c = line[len - 6 + static_cast<size_t>(i)];
                if (c < '0' || c > '9') {
                    n = 0;
                    break;
                }
                n += (c - '0') * weight[i];
            }
        }
        if (n >= EDT_NUM_MIN && n <= EDT_NUM_MAX) {
            if (kind != nullptr)
                *kind = k;
            if (number != nullptr)
                *number = static_cast<uint16_t>(n);
            return 1;
        }
    }
    if (kind != nullptr)
        *kind = AUTO_REC_LOG_MAX;
    if (number != nullptr)
        *number = static_cast<uint16_t>(n);
    std::fprintf(stderr, "[%s]:msg=[%s]\n", "auto_rec_cnv_err_log", line != nullptr ? line : "");
    return 0;
}

void auto_rec_log_sync_popup(int open)
{
    // Only a request with 1 is refused on an empty log; other values go on and get a single page.
    if (open == 1 && Auto_Rec_Log.cnt == 0)
        return;
    Auto_Rec_Pop_Log.disp = open;
    const uint16_t cnt = Auto_Rec_Log.cnt;
    // Rounds up: 12 lines give one page, 13 give two. Page turns reuse this total, so lines logged
    // later do not change it until the next call.
    Auto_Rec_Pop_Log.total =
        cnt <= AUTO_REC_LOG_PAGE_LINES ? 1 : static_cast<uint16_t>((cnt - 1) / AUTO_REC_LOG_PAGE_LINES + 1);
    Auto_Rec_Pop_Log.cur = 1;
    disp_set_popup_info(AUTO_REC_LOG_POPUP_TYPE);
}

void auto_rec_log_fs_popup() { turn_page_popup(true); }

void auto_rec_log_bs_popup() { turn_page_popup(false); }

void auto_rec_log_clr_popup() { Auto_Rec_Pop_Log.disp = 0; }

int auto_rec_log_chk_popup() { return Auto_Rec_Pop_Log.disp; }

void auto_rec_log_get_page_popup(int *total, int *cur)
{
    if (total != nullptr)
        *total = Auto_Rec_Pop_Log.total;
    if (cur != nullptr)
        *cur = Auto_Rec_Pop_Log.cur;
}

int auto_rec_log_get_msg_popup(uint8_t n, uint8_t *kinds, uint16_t *numbers)
{
    if (kinds == nullptr || numbers == nullptr)
        return 0;
    // Marks every slot empty first, so the caller can tell unused slots even when the file cannot
    // be opened. Both arrays need room for n entries.
    for (int i = 0; i < n; ++i) {
        kinds[i] = AUTO_REC_LOG_MAX;
        numbers[i] = 0;
    }
    const char *path = auto_rec_log_path();
    FILE *fp = std::fopen(path, "rb");
    if (fp == nullptr) {
        std::fprintf(stderr, "[%s]:fopen err (%s)\n", "auto_rec_log_get_msg_popup", path);
        return 0;
    }
    const int page = Auto_Rec_Pop_Log.cur;
    int filled = 0;
    char line[LINE_BUF];
    // Here i counts lines read and filled counts entries returned. An unreadable line keeps its
    // place on the page but takes no slot, so a page may return fewer entries than it has lines.
    for (int i = 0; i < Auto_Rec_Log.cnt && filled < n; ++i) {
        if (std::fgets(line, sizeof(line), fp) == nullptr) {
            if (!std::feof(fp))
                std::fprintf(stderr, "[%s]:fgets err\n", "auto_rec_log_get_msg_popup");
            break;
        }
        const int line_page = i / AUTO_REC_LOG_PAGE_LINES + 1;
        if (line_page < page)
            continue;
        if (line_page > page)
            break;
        int kind = AUTO_REC_LOG_MAX;
        uint16_t number = 0;
        if (auto_rec_cnv_err_log(line, &kind, &number) == 1) {
            kinds[filled] = static_cast<uint8_t>(kind);
            numbers[filled] = number;
            ++filled;
        }
    }
    std::fclose(fp);
    return filled;
}
