// Engineering Setup@Router/Tally@Router: the router tally matrix of each
// switcher, the external boxes, the name group and the loads of the tally
// and aux initial-data files from a memory card; Option@Setup@Router and
// the byte and 16-bit items of Option@Setup@Tally. All settings live in the
// panel's tally setup area (0x0C).
#include "varnix/menutree/engsetup/menu_engsetup_auxrtr.h"
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"
#include "varnix/menutree/engsetup/menu_engsetup_v02.h"

#include "common/framing.h"
#include "common/panel_env.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/initread.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/tree_rows.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// PUT and SET are the verbs that carry a value to encode. ASSIGN belongs neither here nor in
// is_read, so the encoders that accept it test for it separately.
bool is_write(int cmdid) { return cmdid == CMDID_PUT || cmdid == CMDID_SET; }
bool is_read(int cmdid)
{
    return cmdid == CMDID_ADD || cmdid == CMDID_REMOVE || cmdid == CMDID_GET || cmdid == CMDID_READ ||
           cmdid == CMDID_INITREAD;
}

// A whole decimal number up to most, or -1.
long whole_number(const char *t, unsigned long most)
{
    // Testing the first character by hand turns away empty text, blanks and signs. strtoul would
    // skip the blanks and accept "-1" as a huge wrapped number.
    if (t == nullptr || *t < '0' || *t > '9')
        return -1;
    char *end = nullptr;
    // strtoul reports overflow only through errno and never clears it, so an old error left
    // standing would make a good number look bad.
    errno = 0;
    unsigned long v = strtoul(t, &end, 10);
    // The whole text must be digits: "12a" stops at the "a" and gives -1. The callers pass limits
    // of at most 0xFFFF, so a good result fits a long and cannot be confused with -1.
    if (*end != '\0' || errno != 0 || v > most)
        return -1;
    return static_cast<long>(v);
}

// Common ending of the encoders: it logs the finished list and returns the success code, so a
// caller can write "return done(...)".
int done(const char *who, const CmdData *list)
{
    v02_print_cmddata(who, list);
    Log_Output(0, LOGMOD_ES_TALLYMTX, "%s: EXIT", who);
    return 0;
}

// Tells whether a decoder should report a value: when the panel buffer marks it as still to be
// sent, or regardless of that mark while TallyMode is set.
bool due(int flags) { return (flags & MIF_NEEDSEND) != 0 || TallyMode; }

// The ten matrix items: level, source width, destination width, source
// start, destination start of switcher 1, then of switcher 2.
constexpr uint16_t MatrixIds[2][5] = {
    {0x0100, 0x0101, 0x0102, 0x0103, 0x0104},
    {0x0110, 0x0111, 0x0112, 0x0113, 0x0114},
};

} // namespace

// ---- Matrix -----------------------------------------------------------------------------------

int sys_enc_tally_matrix(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_tally_matrix";
    Log_Output(0, LOGMOD_ES_TALLYMTX, "%s: ENTER", who);
    if (r == nullptr || list == nullptr || r->cmdargp == nullptr)
        return -1;
    // The connection record is needed even for a write, which does not use it further; without
    // one, both directions fail.
    const ConnInfo *me = sys_search_my_connection();
    if (me == nullptr) {
        Log_Output(3, LOGMOD_ES_TALLYMTX, "sys_enc_tally_matrix: sys_search_my_connection error.");
        return -1;
    }
    if (is_write(r->cmdid)) {
        // device, then "<src>x<dst>", source start, destination start, level.
        char buf[CMD_VALUE_SIZE];
        char *f[5] = {};
        int n = sys_split_fields(r->value, buf, sizeof buf, f, 5);
        if (n < 1)
            return -1;
        int swr = strcmp(f[0], "SWR1") == 0 ? 0 : strcmp(f[0], "SWR2") == 0 ? 1 : -1;
        if (swr < 0)
            return -1;
        long v[5] = {0, 0, 0, 0, 0}; // src width, dst width, src start, dst start, level
        // A value holding the device alone is accepted and leaves all five numbers at 0, so it
        // writes zeros to the whole matrix of that switcher. Missing trailing fields likewise
        // count as 0.
        if (n >= 2) {
            char *x = strchr(f[1], 'x');
            if (x == nullptr) {
                Log_Output(3, LOGMOD_ES_TALLYMTX, "%s: illegal value, [%s].", who, r->value);
                return -1;
            }
            *x = '\0';
            // Cutting the field at the "x" leaves two separate strings. "32x16" gives 32 and 16,
            // "32x" gives 32 and 0, while "x16" is refused because an empty source width is not a
            // number.
            v[0] = whole_number(f[1], 0xFFFF);
            v[1] = *(x + 1) == '\0' ? 0 : whole_number(x + 1, 0xFFFF);
        }
        for (int i = 2; i < 4; i++)
            v[i] = n >= i + 1 ? whole_number(f[i], 0xFFFF) : 0;
        v[4] = n >= 5 ? whole_number(f[4], 0xFF) : 0;
        // All numbers are checked before the first message is appended, so an illegal field adds
        // nothing to the list instead of leaving a half-written matrix.
        for (long x : v)
            if (x < 0) {
                Log_Output(3, LOGMOD_ES_TALLYMTX, "%s: illegal value, [%s].", who, r->value);
                return -1;
            }
        uint8_t lv[1] = {static_cast<uint8_t>(v[4])};
        // The level comes last in the text but first in the id table, and it is the one item sent
        // as a single byte. Bit 0x8000 marks the id as a write.
        if (v02_panel_message(r, list, static_cast<uint16_t>(MatrixIds[swr][0] | 0x8000), lv, 1) == nullptr)
            return -1;
        // The four 16-bit items follow in the order of the id table, shifted by one because entry
        // 0 is the level. For SWR2 with a source start of 300, i is 2, the id is 0x8113 and the
        // data bytes are 01 2C.
        for (int i = 0; i < 4; i++) {
            uint8_t d[2];
            put_be16(d, static_cast<uint16_t>(v[i]));
            if (v02_panel_message(r, list, static_cast<uint16_t>(MatrixIds[swr][i + 1] | 0x8000), d, 2) == nullptr)
                return -1;
        }
        return done(who, *list);
    }
    if (!is_read(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_ES_TALLYMTX, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    // With neither switcher on this connection there is nothing to ask for, and the read fails
    // rather than returning an empty list as a success.
    if (me->swr1 == 0 && me->swr2 == 0)
        return -1;
    for (int s = 0; s < 2; s++) {
        if ((s == 0 ? me->swr1 : me->swr2) == 0)
            continue;
        // A read sends the bare id without data, five messages for a switcher that is present.
        // sys_dec_tally_matrix later picks the answers apart by these same ids.
        for (uint16_t id : MatrixIds[s])
            if (v02_panel_message(r, list, id, nullptr, 0) == nullptr)
                return -1;
    }
    return done(who, *list);
}

// Walks the packed panel messages in the block, collects the items per switcher and queues one
// text line for a switcher with something to report. The lines travel through the queue entry;
// value serves as the work buffer in which they are formatted.
int sys_dec_tally_matrix(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "sys_dec_tally_matrix";
    Log_Output(0, LOGMOD_ES_TALLYMTX, "%s: ENTER", who);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    // A switcher counts as present when the network configuration lists a host with pid 3 and
    // hostid 1 or 2; index 0 stands for hostid 1. Answers for an absent switcher are still read,
    // but produce no line.
    bool present[2] = {false, false};
    for (int i = 0; i < netconf_count(); i++) {
        const NetConfHost *h = netconf_host(i);
        if (h != nullptr && h->pid == 3 && (h->hostid == 1 || h->hostid == 2))
            present[h->hostid - 1] = true;
    }
    bool changed[2] = {false, false};
    unsigned v[2][5] = {};
    static unsigned char query[PNL_QUERY_SIZE];
    static unsigned char answer[PNL_QUERY_SIZE];
    int at = 0;
    // Messages lie back to back, each led by a two-byte length that does not count itself. A
    // length of 12 therefore moves the offset by 14.
    while (block != nullptr && at + 2 <= block->length) {
        int len = get_be16(block->cmd_array + at);
        // A length too small for the message header, or one running past the block, means the
        // following boundaries cannot be found either, so the walk ends here. Items gathered so
        // far are still reported.
        if (len < PNL_POS_DATA || at + 2 + len > block->length)
            break;
        const unsigned char *framed = block->cmd_array + at;
        // The offset moves on before the checks below, so a message skipped with "continue" cannot
        // be met again and loop forever.
        at += 2 + len;
        if (len + 2 > CMDDATA_SIZE)
            continue;
        if (pnl_dec_pack_pnlcommand(len + 2, framed, query) != 0)
            continue;
        // The read works on a copy because its result comes back in the same buffer. The untouched
        // query is needed afterwards for the id and for the send-count call.
        memcpy(answer, query, sizeof answer);
        int flags = panel_bridgefunc_bufaccess(RD_DATA, answer);
        // Masking off the write bit lets the answer to a write match the table as well: 0x8102 is
        // found as 0x0102.
        uint16_t id = static_cast<uint16_t>(get_be16(query + PNL_POS_CMD) & 0x7FFF);
        // Both stay at -1 for an id outside the matrix; such a message changes no value but still
        // has its send count lowered below.
        int s = -1, k = -1;
        for (int a = 0; a < 2; a++)
            for (int b = 0; b < 5; b++)
                if (MatrixIds[a][b] == id) {
                    s = a;
                    k = b;
                }
        if (s >= 0 && flags >= 0) {
            if (k == 0) {
                v[s][k] = answer[PNL_POS_DATA];
            } else {
                // Copying through memcpy avoids reading a 16-bit number from an address that may
                // not be aligned.
                uint16_t w;
                memcpy(&w, answer + PNL_POS_DATA, 2);
                v[s][k] = w;
            }
            // One due item is enough to send the complete line of its switcher, since the text
            // form holds all five numbers together.
            if (due(flags))
                changed[s] = true;
        }
        // Runs for each unpacked message, even when the read failed or the id is unknown, and it
        // must come after the read that looks at the pending-send flag.
        panel_bridgefunc_bufaccess(SUB_SENDCOUNT, query);
    }
    for (int s = 0; s < 2; s++) {
        value[0] = '\0';
        if (!present[s] || !changed[s])
            continue;
        // The level, entry 0, is printed last to match the order the encoder takes. Widths 32 and
        // 16, starts 1 and 5 and level 2 of the first switcher give "SWR1,32x16,1,5,2". An item
        // that was not in the block prints as 0.
        snprintf(value, static_cast<size_t>(size), "%s%d,%ux%u,%u,%u,%u", "SWR", s + 1, v[s][1], v[s][2], v[s][3],
                 v[s][4], v[s][0]);
        sys_queue_list_line(entry, value);
    }
    return 1;
}

// ---- external boxes -----------------------------------------------------------------------

namespace {

// The row's command id raised by 16 per box (num_arg1 = box - 1).
bool box_row(const char *who, const ClientCmdData_t *r, CmdString_t *row, ClientCmdData_t *copy)
{
    // num_arg1 is the box number less one, so 0 to 3 are the four boxes; a larger number would
    // reach ids beyond the last box.
    if (r->num_arg1 > 3) {
        Log_Output(3, LOGMOD_ES_TALLYMTX, "%s: illegal box, num_arg1 = [%u].", who, r->num_arg1);
        return false;
    }
    *row = *r->cmdargp;
    // The raise is made in a copy because the table row is constant and shared by all four boxes.
    // "Dst Width" of box 3 has num_arg1 2, so 0x0202 becomes 0x0222.
    row->cmd1 = static_cast<uint16_t>(row->cmd1 + 16 * r->num_arg1);
    *copy = *r;
    // The copied request must point to the raised row, otherwise an encoder reading the id from
    // cmdargp would still see that of box 1.
    copy->cmdargp = row;
    return true;
}

} // namespace

int pnl_enc_byte_externalbox(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_byte_externalbox";
    Log_Output(0, LOGMOD_ES_TALLYMTX, "%s: ENTER", who);
    if (r == nullptr || list == nullptr || r->cmdargp == nullptr)
        return -1;
    // Static storage keeps the row that copy points to alive after the return; the next call
    // overwrites both.
    static CmdString_t row;
    static ClientCmdData_t copy;
    if (!box_row(who, r, &row, &copy))
        return -1;
    uint16_t id = row.cmd1;
    int result = pnl_enc_byte_multiple_cmd(&copy, list, &id, 1);
    Log_Output(0, LOGMOD_ES_TALLYMTX, "%s: EXIT", who);
    return result;
}

int pnl_enc_short_externalbox(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_short_externalbox";
    Log_Output(0, LOGMOD_ES_TALLYMTX, "%s: ENTER", who);
    if (r == nullptr || list == nullptr || r->cmdargp == nullptr)
        return -1;
    // Lets through the verbs from ADD to INITREAD except the three named here, which carry no
    // request to the panel.
    if (r->cmdid < CMDID_ADD || r->cmdid > CMDID_INITREAD || r->cmdid == CMDID_UNKNOWN ||
        r->cmdid == CMDID_FIRSTREF || r->cmdid == CMDID_LASTREF) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_ES_TALLYMTX, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    if (r->num_arg1 > 3) {
        Log_Output(3, LOGMOD_ES_TALLYMTX, "%s: illegal box, num_arg1 = [%u].", who, r->num_arg1);
        return -1;
    }
    // Same raise as in box_row, done on the bare id. Box 4 with "Src Addr" gives 0x0203 + 48 =
    // 0x0233, and writing "300" sends 0x8233 with the bytes 01 2C.
    uint16_t id = static_cast<uint16_t>(r->cmdargp->cmd1 + 16 * r->num_arg1);
    uint8_t d[2];
    int n = 0;
    if (is_write(r->cmdid)) {
        long v = whole_number(r->value, 0xFFFF);
        if (v < 0) {
            Log_Output(3, LOGMOD_ES_TALLYMTX, "%s: illegal value, [%s].", who, r->value);
            return -1;
        }
        put_be16(d, static_cast<uint16_t>(v));
        n = 2;
        id |= 0x8000;
    } else if (r->cmdid == CMDID_ASSIGN) {
        // ASSIGN uses the write form of the id but sends no data, so n stays 0 and d is never
        // filled.
        id |= 0x8000;
    }
    if (v02_panel_message(r, list, id, d, n) == nullptr)
        return -1;
    return done(who, *list);
}

int pnl_dec_short_externalbox(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "pnl_dec_short_externalbox";
    Log_Output(0, LOGMOD_ES_TALLYMTX, "%s: ENTER", who);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    if (block == nullptr || block->length < 2)
        return -1;
    int len = get_be16(block->cmd_array);
    static unsigned char query[PNL_QUERY_SIZE];
    static unsigned char answer[PNL_QUERY_SIZE];
    // The stated length must fit in the block before the message is unpacked. Only the first
    // message is looked at, as the encoder produces one per request.
    if (len + 2 > block->length || pnl_dec_pack_pnlcommand(len + 2, block->cmd_array, query) != 0)
        return -1;
    memcpy(answer, query, sizeof answer);
    int flags = panel_bridgefunc_bufaccess(RD_DATA, answer);
    // A failed read or a value that is not due leaves the text empty and still returns 0, so an
    // empty value means nothing to report.
    if (flags >= 0 && due(flags)) {
        uint16_t w;
        memcpy(&w, answer + PNL_POS_DATA, 2);
        snprintf(value, static_cast<size_t>(size), "%u", static_cast<unsigned>(w));
    }
    return 0;
}

// ---- Option@Setup@Tally byte and 16-bit items, Option@Setup@Router ------------------------------

namespace {

// Shared body of the byte and 16-bit encoders. The parameter bytes, 1 or 2, sets both the upper
// limit (255 or 65535) and the data length of a write. The id is taken from the row as it stands.
int tally_item(const char *who, ClientCmdData_t *r, CmdData **list, int bytes)
{
    Log_Output(0, LOGMOD_ES_TALLYMTX, "%s: ENTER", who);
    if (r == nullptr || list == nullptr || r->cmdargp == nullptr)
        return -1;
    if (r->cmdid < CMDID_ADD || r->cmdid > CMDID_INITREAD || r->cmdid == CMDID_UNKNOWN ||
        r->cmdid == CMDID_FIRSTREF || r->cmdid == CMDID_LASTREF) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_ES_TALLYMTX, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    uint16_t id = r->cmdargp->cmd1;
    uint8_t d[2];
    int n = 0;
    if (is_write(r->cmdid)) {
        long v = whole_number(r->value, bytes == 1 ? 0xFF : 0xFFFF);
        if (v < 0) {
            Log_Output(3, LOGMOD_ES_TALLYMTX, "%s: illegal value, [%s].", who, r->value);
            return -1;
        }
        if (bytes == 1)
            d[0] = static_cast<uint8_t>(v);
        else
            put_be16(d, static_cast<uint16_t>(v));
        n = bytes;
        id |= 0x8000;
    } else if (r->cmdid == CMDID_ASSIGN) {
        id |= 0x8000;
    }
    if (v02_panel_message(r, list, id, d, n) == nullptr)
        return -1;
    return done(who, *list);
}

} // namespace

int commandsetup_enc_tally_byte(ClientCmdData_t *r, CmdData **list)
{
    return tally_item("commandsetup_enc_tally_byte", r, list, 1);
}

int commandsetup_enc_tally_short(ClientCmdData_t *r, CmdData **list)
{
    return tally_item("commandsetup_enc_tally_short", r, list, 2);
}

int commandsetup_enc_rtr_xptcontrol(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "commandsetup_enc_rtr_xptcontrol";
    Log_Output(0, LOGMOD_ES_TALLYMTX, "%s: ENTER", who);
    if (r == nullptr || list == nullptr || r->cmdargp == nullptr)
        return -1;
    if (!is_write(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_ES_TALLYMTX, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    // num_arg1 selects the switcher, 0 or 1, and num_arg2 the crosspoint, 1 to 138. The upper
    // limit also guarantees that the number fits the single data byte below.
    if (r->num_arg1 > 1 || r->num_arg2 < 1 || r->num_arg2 > 138) {
        Log_Output(3, LOGMOD_ES_TALLYMTX, "%s: illegal crosspoint, [%u] [%u].", who, r->num_arg1, r->num_arg2);
        return -1;
    }
    uint16_t id = static_cast<uint16_t>(0x0400 + 16 * r->num_arg1);
    CmdData *node = nullptr;
    if (strcmp(r->value, "true") == 0 || strcmp(r->value, "false") == 0) {
        // The second byte is inverted against the text: "true" sends 0 and "false" sends 1.
        // Crosspoint 5 of the second switcher with "false" becomes id 0x8410 with the bytes 05 01.
        uint8_t d[2] = {static_cast<uint8_t>(r->num_arg2), static_cast<uint8_t>(strcmp(r->value, "true") == 0 ? 0 : 1)};
        node = v02_panel_message(r, list, static_cast<uint16_t>(id | 0x8000), d, 2);
    } else {
        // A flag the converter does not know leaves the message empty.
        node = cmddata_append(list, nullptr, 0);
    }
    if (node == nullptr)
        return -1;
    return done(who, *list);
}

// ---- Tally Load and Aux Load ------------------------------------------------------------------

namespace {

// The memory card's mount: every directory of a load must lie below it.
constexpr const char *CARD_MOUNT = "/mnt/usb";
// Counts the closing zero, so a joined path may have at most 255 characters.
constexpr size_t LOAD_PATH_SIZE = 256;

// Looks for a path part that is exactly "..", so "/mnt/usb/../etc" is caught while names such as
// "a..b" or "..." pass.
bool has_dotdot(const char *path)
{
    const char *p = path;
    while (*p != '\0') {
        while (*p == '/')
            p++;
        const char *e = p;
        while (*e != '\0' && *e != '/')
            e++;
        if (e - p == 2 && p[0] == '.' && p[1] == '.')
            return true;
        p = e;
    }
    return false;
}

// The resolved real path of a board path, or "" when it does not exist.
std::string real_of(const std::string &board)
{
    char buf[PATH_MAX];
    std::string local = panel_path(board);
    // realpath follows links and needs the target to exist. Both the mount and the tested paths go
    // through panel_path here, so they are compared in the same terms.
    if (realpath(local.c_str(), buf) == nullptr)
        return "";
    return buf;
}

bool below(const std::string &path, const std::string &mount)
{
    // The slash after the prefix is required, so "/mnt/usb2/x" does not count as below "/mnt/usb".
    // The mount itself is not below itself, and an empty mount, meaning no such directory, holds
    // nothing.
    return !mount.empty() && path.size() > mount.size() + 1 && path.compare(0, mount.size(), mount) == 0 &&
           path[mount.size()] == '/';
}

} // namespace

int execload_check_directory(const char *directory)
{
    // The text is tested before anything is resolved, so a ".." is refused even where it would
    // lead back under the mount.
    if (directory == nullptr || directory[0] != '/' || has_dotdot(directory))
        return -1;
    std::string mount = real_of(CARD_MOUNT);
    std::string dir = real_of(directory);
    if (mount.empty() || dir.empty() || !below(dir, mount))
        return -1;
    return 0;
}

// Copies to a side file and renames it over the destination. It returns 0 on failure too; a failed
// copy shows only in the log and leaves the earlier kept file in place.
int backup_initfile(const char *source, const char *destination)
{
    const char *who = "backup_initfile";
    Log_Output(0, LOGMOD_ES_TALLYMTX, "%s: ENTER", who);
    std::string from = panel_path(source);
    std::string to = panel_path(destination);
    int in = open(from.c_str(), O_RDONLY);
    if (in < 0) {
        Log_Output(3, LOGMOD_ES_TALLYMTX, "%s: could not open [%s].", who, source);
        return 0;
    }
    // The side file lies in the directory of the destination, because rename cannot move a file
    // between file systems.
    std::string work = to + ".new";
    int out = open(work.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0) {
        Log_Output(3, LOGMOD_ES_TALLYMTX, "%s: could not create [%s].", who, destination);
        close(in);
        return 0;
    }
    char buf[8192];
    bool ok = true;
    for (;;) {
        ssize_t n = read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file and a good finish; a negative count is a read error and
        // spoils the copy.
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        // write may take less than it was given. If 5000 of 8192 bytes are taken, the next round
        // writes the remaining 3192 from offset 5000.
        for (ssize_t off = 0; off < n;) {
            ssize_t w = write(out, buf + off, static_cast<size_t>(n - off));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                ok = false;
                break;
            }
            off += w;
        }
        if (!ok)
            break;
    }
    close(in);
    // The data must reach the disk before the rename; otherwise a power loss could leave the new
    // name on an incomplete file. Errors held back until fsync or close also count as a failed
    // copy.
    if (fsync(out) != 0)
        ok = false;
    if (close(out) != 0)
        ok = false;
    // The kept file is replaced only by a whole copy.
    if (!ok || rename(work.c_str(), to.c_str()) != 0) {
        unlink(work.c_str());
        Log_Output(3, LOGMOD_ES_TALLYMTX, "%s: could not copy [%s] to [%s].", who, source, destination);
        return 0;
    }
    // The fsync above covered the data of the file, not the renamed directory entry, which is
    // flushed here.
    sync();
    sync();
    Log_Output(0, LOGMOD_ES_TALLYMTX, "%s: EXIT", who);
    return 0;
}

int commandsetup_enc_execload(ClientCmdData_t *r, CmdData **)
{
    const char *who = "commandsetup_enc_execload";
    Log_Output(0, LOGMOD_ES_TALLYMTX, "%s: ENTER", who);
    if (r == nullptr)
        return -1;
    if (r->cmdid == CMDID_UNKNOWN || r->cmdid == CMDID_FIRSTREF || r->cmdid == CMDID_LASTREF)
        return -1;
    if (!is_write(r->cmdid)) {
        Log_Output(3, LOGMOD_ES_TALLYMTX, "commandsetup_enc_execload: only PUT/SET are available.");
        return -1;
    }
    // An unknown file number is logged and answered with 0, so the caller sees success although
    // nothing is loaded.
    if (r->num_arg1 > 1) {
        Log_Output(0, LOGMOD_ES_TALLYMTX, "commandsetup_enc_execload: not supported file, num_arg1 = %d.",
                   r->num_arg1);
        return 0;
    }
    // The value is either "true", which picks the default directory, or the directory itself.
    const char *dir = strcmp(r->value, "true") == 0 ? InitInfo.TallyInitFileUsbDefaultPath : r->value;
    const char *name = r->num_arg1 == 0 ? InitInfo.TallyInitFileUsbPath : InitInfo.AuxInitFileUsbPath;
    const char *keep = r->num_arg1 == 0 ? InitInfo.TallyInitFilePath : InitInfo.AuxInitFilePath;
    char path[LOAD_PATH_SIZE];
    // The two parts are joined without a separator, so the slash between them has to come from one
    // of them. A truncated result is refused, since it would name a different file.
    int n = snprintf(path, sizeof path, "%s%s", dir, name);
    if (n < 0 || static_cast<size_t>(n) >= sizeof path) {
        Log_Output(3, LOGMOD_ES_TALLYMTX, "%s: path too long, [%s].", who, dir);
        return -1;
    }
    // The file must come from the memory card: its directory lies below
    // the card's mount (no "..", no link leading out), and so does the
    // file itself when it is a link.
    std::string directory(path, static_cast<size_t>(strrchr(path, '/') != nullptr ? strrchr(path, '/') - path + 1 : 0));
    // The directory is cut from the joined path up to its last slash, so directory parts inside
    // the configured name are checked as well. A path without a slash gives an empty string and is
    // refused.
    if (directory.empty() || execload_check_directory(directory.c_str()) != 0) {
        Log_Output(3, LOGMOD_ES_TALLYMTX, "%s: illegal directory, [%s].", who, dir);
        return -1;
    }
    std::string file = real_of(path);
    // A file that does not exist resolves to an empty string and passes on to initial_read, whose
    // failure is then not reported in the return value.
    if (!file.empty() && !below(file, real_of(CARD_MOUNT))) {
        Log_Output(3, LOGMOD_ES_TALLYMTX, "%s: illegal file, [%s].", who, path);
        return -1;
    }
    // The panel's kept copy is replaced only after initial_read returned 0, so a file that did not
    // load cannot displace the earlier one.
    if (initial_read(path, 1, 0) == 0)
        backup_initfile(path, keep);
    Log_Output(0, LOGMOD_ES_TALLYMTX, "%s: EXIT", who);
    return 0;
}

// ---- rows ---------------------------------------------------------------------------------------

namespace {

constexpr uint32_t TALLY_AREA = commondata(CD_AID, 0x0C);


// The items of one external box (the box from num_arg1 of its row).
constexpr CmdString_t ExternalBox_tbl[] = {
    ktr_row_leaf("Level", 0, 0x0200, 0, pnl_enc_byte_externalbox, pnl_dec_byte_std, -1, IR_PANEL),
    ktr_row_leaf("Src Width", 0, 0x0201, 0, pnl_enc_byte_externalbox, pnl_dec_byte_std, -1, IR_PANEL),
    ktr_row_leaf("Dst Width", 0, 0x0202, 0, pnl_enc_byte_externalbox, pnl_dec_byte_std, -1, IR_PANEL),
    ktr_row_leaf("Src Addr", 0, 0x0203, 0, pnl_enc_short_externalbox, pnl_dec_short_externalbox, -1, IR_PANEL),
    ktr_row_leaf("Dst Addr", 0, 0x0204, 0, pnl_enc_short_externalbox, pnl_dec_short_externalbox, -1, IR_PANEL),
    ktr_row_leaf("Enable", 0, 0x0205, 0, pnl_enc_byte_externalbox, pnl_dec_byte_std, -1, IR_PANEL),
    KTR_ROW_END,
};

// Each box can be reached by its number or its long name. Both rows lead to the same item table,
// and only num_arg1 tells the encoders which box is meant.
constexpr CmdString_t ExternalBoxAssign_tbl[] = {
    ktr_row_node("1", commondata(CD_NUMARG1, 0), ExternalBox_tbl, IR_PANEL),
    ktr_row_node("2", commondata(CD_NUMARG1, 1), ExternalBox_tbl, IR_PANEL),
    ktr_row_node("3", commondata(CD_NUMARG1, 2), ExternalBox_tbl, IR_PANEL),
    ktr_row_node("4", commondata(CD_NUMARG1, 3), ExternalBox_tbl, IR_PANEL),
    ktr_row_node("External Box 1", commondata(CD_NUMARG1, 0), ExternalBox_tbl, IR_PANEL),
    ktr_row_node("External Box 2", commondata(CD_NUMARG1, 1), ExternalBox_tbl, IR_PANEL),
    ktr_row_node("External Box 3", commondata(CD_NUMARG1, 2), ExternalBox_tbl, IR_PANEL),
    ktr_row_node("External Box 4", commondata(CD_NUMARG1, 3), ExternalBox_tbl, IR_PANEL),
    KTR_ROW_END,
};

// Builds 138 leaves and the end row at compile time. Crosspoint i sits at index i - 1 and carries
// i in num_arg2, so the last one is at 137 and index 138 holds the end mark that stops a table
// walk. The leaves have no decoder because their encoder accepts only writes.
constexpr std::array<CmdString_t, 139> make_xpt_control()
{
    std::array<CmdString_t, 139> rows{};
    for (int i = 1; i <= 138; i++)
        rows[i - 1] = ktr_row_leaf(AUXRTR_NUMBERS.text[i], commondata(CD_NUMARG2, static_cast<uint32_t>(i)), 0x0400, 0, commandsetup_enc_rtr_xptcontrol, nullptr);
    rows[138] = KTR_ROW_END;
    return rows;
}
constexpr std::array<CmdString_t, 139> XptControl_tbl = make_xpt_control();

// Shared by both switchers: the parent row supplies num_arg1 and the crosspoint leaf num_arg2,
// which commandsetup_enc_rtr_xptcontrol combines.
constexpr CmdString_t RouterSwitcher_tbl[] = {
    ktr_row_node("Xpt Control", 0, XptControl_tbl.data()),
    KTR_ROW_END,
};

} // namespace

// "Engineering Setup@Router/Tally@Router".
const CmdString_t EngSetupV06H01_tbl[] = {
    ktr_row_leaf("Matrix", TALLY_AREA, 0, 0, sys_enc_tally_matrix, sys_dec_tally_matrix, -1, IR_PANEL),
    ktr_row_leaf("Tally Load", commondata(CD_NUMARG1, 0), 0, 0, commandsetup_enc_execload, nullptr),
    ktr_row_leaf("Aux Load", commondata(CD_NUMARG1, 1), 0, 0, commandsetup_enc_execload, nullptr),
    ktr_row_node("External Box Assign", TALLY_AREA, ExternalBoxAssign_tbl, IR_PANEL),
    ktr_row_leaf("Name Grop Assign", TALLY_AREA, 0x0300, 0, pnl_enc_byte_std, pnl_dec_byte_std, -1, IR_PANEL),
    KTR_ROW_END,
};

// "Option@Setup@Router".
const CmdString_t CommandSetupRouter_tbl[] = {
    ktr_row_node("Swr1", commondata(CD_NUMARG1, 0), RouterSwitcher_tbl),
    ktr_row_node("Swr2", commondata(CD_NUMARG1, 1), RouterSwitcher_tbl),
    ktr_row_node("SWR1", commondata(CD_NUMARG1, 0), RouterSwitcher_tbl),
    ktr_row_node("SWR2", commondata(CD_NUMARG1, 1), RouterSwitcher_tbl),
    KTR_ROW_END,
};
