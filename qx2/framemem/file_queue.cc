// File-transfer request queue: labels, requests, the global handler that
// reads acknowledgements, status lines, data-port and route notices, the
// reply parser of every request kind, retries, progress, cancel and the end
// of a request.
#include "qx2/framemem/file.h"

#include "qx2/framemem/file_local.h"
#include "qx2/framemem/framemem.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace FileXfer {

namespace {

// The progress line each open pane shows (the pane keeps only a pointer).
struct PaneLine {
    // A pane of 0 marks a slot never used; pane_progress also takes over a slot whose pane no
    // longer exists.
    int pane;
    char text[128];
};
// Sixteen panes keep their own line at once. PaneLineNext comes into use only when all slots
// belong to other panes that still exist; it then picks the slot to overwrite, in rotation.
std::array<PaneLine, 16> PaneLines{};
size_t PaneLineNext = 0;
// The restore pane's line lives here for the same reason as those in PaneLines: the pane is handed
// a pointer, not a node's message that may be freed.
char RestoreLine[128];

// Copies a notification text that fits the runtime's line; false (with a
// log line) for one that does not.
bool take_text(const char *what, const char *text, char (&out)[kLineMax])
{
    // The scan stops after kLineMax characters, so a text of 1023 characters is the longest
    // accepted: with its end mark it fills the 1024 bytes of out exactly. On false, out is left
    // unwritten.
    size_t n = strnlen(text, kLineMax);
    if (n >= kLineMax) {
        Log_Output(3, LOGMOD_FILEXFER, "file reply ignored: %s longer than %zu characters", what, kLineMax - 1);
        return false;
    }
    std::memcpy(out, text, n + 1);
    return true;
}

XferNode *node_by_peer(XferNode *head, int id)
{
    for (XferNode *n = head; n; n = n->next)
        if (n->peer_id == id)
            return n;
    return nullptr;
}

// The node a status line of a list is for: the node with that id, while it
// waits for the reply of its acknowledged command (a listing node also
// between its entry lines). A line for a finished node, or a second line
// for the same command, changes nothing.
XferNode *waiting_node(FileRequest *r, int id)
{
    XferNode *n = node_by_peer(r->list ? *r->list : nullptr, id);
    if (!n) {
        Log_Output(3, LOGMOD_FILEXFER, "file status ignored: no node of L%d has the id %d", r->label, id);
        return nullptr;
    }
    // Listing nodes are accepted in XFER_SENT too, because listdir_status puts a node back into
    // that state after each entry line; without this the second entry would be dropped.
    bool waits = n->state == XFER_ACKED || (r->kind == FREQ_LISTDIRLIST && n->state == XFER_SENT);
    if (!waits) {
        Log_Output(3, LOGMOD_FILEXFER,
                   "file status ignored: node L%d (id %d) waits for no reply, state %d", n->label, id,
                   n->state);
        return nullptr;
    }
    return n;
}

XferNode *list_head(const FileRequest *r) { return r->list ? *r->list : nullptr; }

// The request's pane shows a list's progress only when no background
// transfer runs or the page shown owns it.
bool show_on_pane() { return !BkgdFileTransfer_Check(0) || BkgdFileTransfer_Check(GL_NowPage); }

// The label Lx makes ack_received drop the acknowledgement. The command bypasses send_command, so
// the node's last_command stays as it was, but the shared FileCmd is overwritten.
void remove_work_file(const XferNode *node)
{
    std::snprintf(FileCmd, sizeof FileCmd, "put File@Access@Remove#Lx,%s", node->work);
    Net_SendCommand(FileCmd);
}

// The date of a listing entry: "Mon Jan  5 12:34:56 2009" becomes
// "Jan. 5.2009 12:34". A field shorter than the 24 characters of that form
// is handed on as it is.
const char *listing_date(const char *date, char (&out)[32])
{
    // The year is read at offset 20 and is four characters long, so 24 is the least length that
    // keeps all four reads inside the text.
    if (std::strlen(date) < 24) {
        Log_Output(3, LOGMOD_FILEXFER,
                   "file listing: date [%.40s] shorter than 24 characters, passed on unchanged", date);
        return date;
    }
    // For the date in the example above, offset 4 gives "Jan", 8 gives " 5", 20 gives "2009" and
    // 11 gives "12:34", the seconds being cut off.
    std::snprintf(out, sizeof out, "%.3s.%.2s.%.4s %.5s", date + 4, date + 8, date + 20, date + 11);
    return out;
}

size_t count_char(const char *text, char c)
{
    size_t n = 0;
    for (; *text; text++)
        n += *text == c;
    return n;
}

// ---------------------------------------------------------------------------
// Parsers, one per request kind.

void single_status(FileRequest *r, int, char *text)
{
    // Label and kind are copied first, so that after the callback, which might remove the request,
    // nothing is read through r. A single reply ends the request whatever it says.
    int label = r->label, kind = r->kind;
    if (r->callback)
        reinterpret_cast<FileSingleFn>(r->callback)(label, r->data, text);
    // The text lies in a local buffer of status_received, so a receiver must copy what it wants to
    // keep.
    SendMessage(LMSG_FILESTATUS, kind, label, MsgArg(text), 0);
    queue_remove(label);
}

// Called once for each line of the search. A line with a comma is an entry and leaves the request
// queued for the next one; a line without a comma is the end and removes it.
void find_status(FileRequest *r, int, char *text)
{
    int label = r->label, kind = r->kind;
    auto cb = reinterpret_cast<FileFindFn>(r->callback);
    intptr_t data = r->data;
    // The date never holds a comma, an entry's name may: the date follows
    // the last comma, so a name with a comma is handed on whole.
    if (char *comma = std::strrchr(text, ',')) {
        *comma = 0;
        // The buffer must outlive the callback and the message, since listing_date returns either
        // this buffer or a pointer into text.
        char buf[32];
        const char *date = listing_date(comma + 1, buf);
        if (cb)
            cb(label, data, text, date);
        SendMessage(LMSG_FILESTATUS, kind, label, MsgArg(text), MsgArg(date));
        return;
    }
    // Two null pointers tell the callback that no more entries follow.
    if (cb)
        cb(label, data, nullptr, nullptr);
    SendMessage(LMSG_FINDEND, kind, label, 0, 0);
    queue_remove(label);
}

void findsfm_status(FileRequest *r, int, char *text)
{
    int label = r->label, kind = r->kind;
    auto cb = reinterpret_cast<FileFindFn>(r->callback);
    // Six commas make an entry of seven fields. Each comma becomes an end mark, so the receiver
    // gets the first field and reaches the next one by stepping past each end. For "a,b,..." the
    // text is "a", and "b" starts two bytes on. Any other comma count ends the search.
    if (count_char(text, ',') == 6) {
        // The fields follow each other in memory, each ended.
        for (char *p = text; *p; p++)
            if (*p == ',')
                *p = 0;
        if (cb)
            cb(label, r->data, text, nullptr);
        SendMessage(LMSG_FILESTATUS, kind, label, MsgArg(text), 0);
        return;
    }
    if (cb)
        cb(label, r->data, nullptr, nullptr);
    queue_remove(label);
}

void usb_status(FileRequest *r, int, char *text)
{
    int label = r->label, kind = r->kind;
    // A line with five commas is a report and the request stays queued for more. Any other line is
    // still handed to the callback and the message, and then ends the request.
    bool report = count_char(text, ',') == 5;
    if (r->callback)
        reinterpret_cast<FileUsbFn>(r->callback)(text);
    SendMessage(LMSG_FILESTATUS, kind, label, MsgArg(text), 0);
    if (!report)
        queue_remove(label);
}

// Handles one reply for one node in four stages: it settles the node's state by the first letter
// of the text, rebuilds its message, shows the progress, and then either ends the list or starts
// its next pass. A retry leaves early, before the message and the progress change.
void list_status(FileRequest *r, int id, char *text)
{
    XferNode *node = waiting_node(r, id);
    if (!node)
        return;
    int label = r->label, kind = r->kind;
    const char *used = text;
    switch (text[0]) {
    case 'N':
        if (node->step == XSTEP_CONVERT) {
            // The converter failed: the file goes over as it is.
            node->state = XFER_SENT;
            // The step is cleared before the plain transfer goes out, so a failure of that
            // transfer is treated as an ordinary one and does not come back to this branch.
            node->step = XSTEP_NONE;
            std::snprintf(FileCmd, sizeof FileCmd, "put File@Transfer@Transfer#L%d,%s,%s", node->label, node->source,
                          node->destination);
            // FileCmd must be filled before this call, which stores it as last_command; a later
            // retry then repeats the plain transfer and not the conversion.
            send_command(node);
            // A temporary node lends its message buffer for the pane's line, so the line break
            // does not end up in the real node's message.
            XferNode line{};
            node_message(&line, node_file_name(node->source), kCantConvert);
            ktr_strncat(line.message, "\n", sizeof line.message);
            if (r->pane)
                Pane_AppendMessage(r->pane, line.message);
            used = kCantConvert;
        } else if (std::strstr(text, ".)") && node->retry < 3) {
            // A failure text containing ".)" is retried up to three times per node. The state
            // returns to XFER_SENT so that the new acknowledgement, with its new id, is accepted
            // by ack_received.
            node->retry++;
            Log_Output(2, LOGMOD_FILEXFER, "Retry FileXfer (%d times...)", node->retry);
            node->state = XFER_SENT;
            ktr_strncpy(FileCmd, node->last_command, sizeof FileCmd);
            Net_SendCommand(FileCmd);
            return;
        } else {
            node->state = XFER_ERROR;
            // next_step runs only after a success, so a node that fails at the remove step has its
            // work file removed here. The skipped case below does the same.
            if (node->step == XSTEP_REMOVE)
                remove_work_file(node);
        }
        break;
    case 'O':
        node->state = XFER_DONE;
        // The state is set to done before this call, and the code below relies on node->state and
        // the counts, not on the return value.
        next_step(r, node);
        break;
    default:
        node->state = XFER_SKIPPED;
        if (node->step == XSTEP_REMOVE)
            remove_work_file(node);
        break;
    }
    // When the converter failed earlier, the node's message already holds kCantConvert, and the
    // final reply of the plain transfer is then shown as kNotSupported, even when that transfer
    // succeeded. As kNotSupported begins with the same words, the test stays true for later
    // replies.
    if (std::strstr(node->message, kCantConvert))
        used = kNotSupported;
    node_message(node, node_file_name(node->source), used);
    // The import shows its stage after the message: step 102 gives "[1/3]" and step 104 gives
    // "[3/3]". The text is built in tmp because snprintf must not read from the buffer it writes.
    if (kind == FREQ_IMPORT && node->step != 0) {
        char tmp[160];
        std::snprintf(tmp, sizeof tmp, "%s [%d/3]", node->message, node->step - 101);
        ktr_strncpy(node->message, tmp, sizeof node->message);
    }
    if (node->state == XFER_ERROR)
        pane_error_line(r, node->message);
    ListCount c = count_list(list_head(r));
    // The division cannot be by zero, because the node found above is in this list. The percentage
    // is rounded down: 2 of 3 finished gives 66.
    int progress = c.finished * 100 / c.nodes;
    if (show_on_pane())
        pane_progress(r, progress, node->message);
    if (BkgdFileTransfer_Check(0))
        restore_progress(progress, node->message);
    // This has to come before list_finish, which frees the nodes.
    if ((kind == FREQ_XFERLIST || kind == FREQ_COPYLIST) && node->state == XFER_DONE)
        menu_macro_done(r, node);
    // After list_finish both r and node are gone, so the function must return at once.
    if (c.finished == c.nodes) {
        list_finish(label, true, true);
        return;
    }
    // The next pass starts when nothing is in flight but unfinished nodes remain. An import also
    // starts one after each node that is done, while others may still be in flight.
    if (c.in_flight == 0 || (kind == FREQ_IMPORT && node->state == XFER_DONE)) {
        auto cb = reinterpret_cast<FileListFn>(r->callback);
        if (kind == FREQ_IMPORT)
            File_ExecFmImportList(r->list, cb, r->data);
        else if (kind == FREQ_EXPORT)
            File_ExecFmExportList(r->list, cb, r->data);
        else
            File_ExecTransferList(r->list, cb, r->data);
    }
}

// Directory copies (kind 195) and directory listings (kind 72).
void listdir_status(FileRequest *r, int id, char *text)
{
    XferNode *node = waiting_node(r, id);
    if (!node)
        return;
    int label = r->label, kind = r->kind;
    if (kind == FREQ_LISTDIRLIST) {
        // The date follows the last comma, as for a find: a name with a
        // comma stays whole.
        if (char *comma = std::strrchr(text, ',')) {
            // One entry of the listing; the node waits for its final line.
            *comma = 0;
            // Back to XFER_SENT and not finished: the node is counted as done only when a line
            // without a comma arrives.
            node->state = XFER_SENT;
            char buf[32];
            const char *date = listing_date(comma + 1, buf);
            SendMessage(LMSG_FILESTATUS, kind, label, MsgArg(text), MsgArg(date));
            return;
        }
    }
    node->state = text[0] == 'N' ? XFER_ERROR : text[0] == 'O' ? XFER_DONE : XFER_SKIPPED;
    char dir[128];
    node_dir_name(node->source, dir, sizeof dir);
    node_message(node, dir, text);
    if (node->state == XFER_ERROR && r->pane) {
        char line[160];
        std::snprintf(line, sizeof line, "%s\n", node->message);
        Pane_AppendMessage(r->pane, line);
    }
    ListCount c = count_list(list_head(r));
    // The listing passes an empty line, so its pane shows only the percentage. Without a pane the
    // call does nothing.
    pane_progress(r, c.finished * 100 / c.nodes, kind == FREQ_COPYDIRLIST ? node->message : "");
    if (c.finished == c.nodes) {
        // A directory copy syncs and notifies at its end. A listing has already sent its entries
        // one by one, so it ends without sync, callback or final message.
        if (kind == FREQ_COPYDIRLIST)
            list_finish(label, true, true);
        else
            list_finish(label, false, false);
    }
}

// Background lists show no progress and never retry or start another pass here; the callback and
// the message come once, when the last node is finished, and without a sync.
void listbg_status(FileRequest *r, int id, char *text)
{
    XferNode *node = waiting_node(r, id);
    if (!node)
        return;
    node->state = text[0] == 'N' ? XFER_ERROR : text[0] == 'O' ? XFER_DONE : XFER_SKIPPED;
    node_message(node, node_file_name(node->source), text);
    ListCount c = count_list(list_head(r));
    if (c.finished == c.nodes)
        list_finish(r->label, false, true);
}

using Parser = void (*)(FileRequest *r, int id, char *text);

// Both bounds are inclusive. parser_of takes the first row that fits and returns null for a kind
// in no row, which status_received logs and drops.
struct ParserRow {
    int first, last;
    Parser parse;
};

// Kind 199 (data-port status) is read from its own notification only.
constexpr ParserRow kParsers[] = {
    {FREQ_TRANSFER, FREQ_TRANSFER, single_status},
    {FREQ_FMPUT, FREQ_FMCTRLGET, single_status},
    {FREQ_FIND, FREQ_LISTDIR, find_status},
    {FREQ_MKDIR, FREQ_REMOVE, single_status},
    {FREQ_LISTDIRLIST, FREQ_LISTDIRLIST, listdir_status},
    {FREQ_FINDSFM, FREQ_FINDSFM, findsfm_status},
    {FREQ_XFERLIST, FREQ_XFERLIST, list_status},
    {FREQ_XFERLIST_BG, FREQ_XFERLIST_BG, listbg_status},
    {FREQ_FMGETLIST, FREQ_FMGETLIST, list_status},
    {FREQ_FMGETLIST_BG, FREQ_FMGETLIST_BG, listbg_status},
    {FREQ_FMPUTLIST, FREQ_FMPUTLIST, list_status},
    {FREQ_FMMKTHUMB_BG, FREQ_FMMKTHUMB_BG, listbg_status},
    {FREQ_SFM2TIF, FREQ_EXPORT, list_status},
    {FREQ_COPYLIST, FREQ_REMOVELIST, list_status},
    {FREQ_COPYDIRLIST, FREQ_COPYDIRLIST, listdir_status},
    {FREQ_MAKEVECTOR, FREQ_MAKEVECTOR, list_status},
    {FREQ_USBRELOAD, FREQ_USBREFRESH, usb_status},
};

Parser parser_of(int kind)
{
    for (const ParserRow &row : kParsers)
        if (kind >= row.first && kind <= row.last)
            return row.parse;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Notifications.

// "L<label>,<id>": the daemon's id for every request and node of the label.
void ack_received(const char *value)
{
    char buf[kLineMax];
    if (!take_text("acknowledgement", value, buf))
        return;
    char *comma = std::strchr(buf, ',');
    if (!comma) {
        Log_Output(3, LOGMOD_FILEXFER, "file acknowledgement [%.64s] ignored: not two fields", buf);
        return;
    }
    *comma = 0;
    if (!std::strcmp(buf, "Lx"))
        return; // a command whose reply is not followed
    int label = 0, id = 0;
    // For "L12,345" the label is 12 and the id 345. Zero is refused for both, since a label of 0
    // means not yet assigned and an id of 0 not yet acknowledged.
    if (buf[0] != 'L' || !read_decimal(buf + 1, std::strlen(buf + 1), &label) || label == 0) {
        Log_Output(3, LOGMOD_FILEXFER, "file acknowledgement ignored: label [%.64s] is not L and a number", buf);
        return;
    }
    if (!read_decimal(comma + 1, std::strlen(comma + 1), &id) || id == 0) {
        Log_Output(3, LOGMOD_FILEXFER,
                   "file acknowledgement of L%d ignored: id [%.64s] is not a number", label, comma + 1);
        return;
    }
    bool matched = false;
    // The walk covers the whole queue, because the label may belong to a request or to a node in
    // any list. The id is stored where the label matches, and later status lines are found by it.
    for (FileRequest *r = QueueRoot; r; r = r->next) {
        if (r->label == label) {
            r->peer_id = id;
            matched = true;
        }
        for (XferNode *n = list_head(r); n; n = n->next)
            if (n->label == label) {
                // A repeated acknowledgement replaces the id, as a node gets a new one for each
                // command it sends. A finished node must not go back to XFER_ACKED, or its list
                // would wait for it again.
                if (n->state == XFER_SENT || n->state == XFER_ACKED) {
                    n->peer_id = id;
                    n->state = XFER_ACKED;
                    matched = true;
                } else {
                    Log_Output(3, LOGMOD_FILEXFER,
                               "file acknowledgement of L%d ignored: node in state %d", label, n->state);
                }
                break;
            }
    }
    if (!matched)
        Log_Output(3, LOGMOD_FILEXFER, "file acknowledgement of L%d (id %d) matches no request", label, id);
}

// "<id>,<text>": the text goes to the parser of the request's kind.
void status_received(const char *value)
{
    char buf[kLineMax];
    if (!take_text("status", value, buf))
        return;
    char *comma = std::strchr(buf, ',');
    if (!comma) {
        Log_Output(3, LOGMOD_FILEXFER, "file status [%.64s] ignored: no comma", buf);
        return;
    }
    *comma = 0;
    int id = 0;
    if (!read_decimal(buf, std::strlen(buf), &id) || id == 0) {
        Log_Output(3, LOGMOD_FILEXFER, "file status ignored: id [%.64s] is not a number", buf);
        return;
    }
    // The id may be that of the request itself or of one of its nodes; list parsers get the id as
    // well, to find the node.
    FileRequest *r = queue_find(id);
    if (!r) {
        Log_Output(3, LOGMOD_FILEXFER, "file status of id %d ignored: no such request", id);
        return;
    }
    Parser parse = parser_of(r->kind);
    if (!parse) {
        Log_Output(3, LOGMOD_FILEXFER, "file status of id %d ignored: L%d (kind %d) takes none", id, r->label, r->kind);
        return;
    }
    // Only the first comma is split off, so "345,a,b" hands "a,b" to the parser, which deals with
    // further commas itself.
    parse(r, id, comma + 1);
}

// "File@Status@FM Data Port Status@<device>": acknowledgement or the port's
// state "<id>,<status>".
void filestatus_received(const char *path, const char *value)
{
    char p[kLineMax], v[kLineMax];
    if (!take_text("data-port path", path, p) || !take_text("data-port status", value, v))
        return;
    char *comma = std::strchr(v, ',');
    // An acknowledgement and a port state both come under this path; a leading L with exactly one
    // comma tells them apart.
    if (v[0] == 'L' && comma && count_char(v, ',') == 1) {
        ack_received(v);
        return;
    }
    if (!comma) {
        Log_Output(3, LOGMOD_FILEXFER, "data-port status [%.64s] ignored: no comma", v);
        return;
    }
    int id = 0;
    // The id is read by length and the comma stays in place, because the callback below receives
    // the whole "<id>,<status>" text.
    if (!read_decimal(v, static_cast<size_t>(comma - v), &id) || id == 0) {
        Log_Output(3, LOGMOD_FILEXFER, "data-port status [%.64s] ignored: id is not a number", v);
        return;
    }
    FileRequest *r = queue_find(id);
    if (!r) {
        Log_Output(3, LOGMOD_FILEXFER, "data-port status of id %d ignored: no such request", id);
        return;
    }
    if (r->kind != FREQ_FMDATAPORT) {
        Log_Output(3, LOGMOD_FILEXFER, "data-port status of id %d ignored: L%d is of kind %d", id, r->label, r->kind);
        return;
    }
    int port = 0;
    // The path must hold three "@", which the fixed part already uses up, so a device name
    // containing one is refused. The port value is parsed only to check that it is a number.
    if (count_char(v, ',') != 1 || count_char(p, '@') != 3 || !read_decimal(comma + 1, std::strlen(comma + 1), &port)) {
        Log_Output(3, LOGMOD_FILEXFER, "data-port status [%.64s] of [%.64s] ignored: wrong fields", v, p);
        return;
    }
    int label = r->label;
    if (r->callback)
        reinterpret_cast<FileDataPortFn>(r->callback)(p, v, r->data);
    queue_remove(label);
}

// "<id>,<subject>,<route>": route 0 the data network (lamp 2), 1 the
// frame-memory data port (lamp 3).
void transferroute_received(const char *value)
{
    char v[kLineMax];
    if (!take_text("route", value, v))
        return;
    char *c1 = std::strchr(v, ',');
    char *c2 = c1 ? std::strchr(c1 + 1, ',') : nullptr;
    if (!c2) {
        Log_Output(3, LOGMOD_FILEXFER, "transfer route [%.64s] ignored: not three fields", v);
        return;
    }
    int id = 0, route = 0;
    // The route is everything after the second comma, so a fourth field makes it fail as a number.
    if (!read_decimal(v, static_cast<size_t>(c1 - v), &id) || id == 0 ||
        !read_decimal(c2 + 1, std::strlen(c2 + 1), &route)) {
        Log_Output(3, LOGMOD_FILEXFER, "transfer route [%.64s] ignored: id or route is not a number", v);
        return;
    }
    FileRequest *r = queue_find(id);
    if (!r) {
        Log_Output(3, LOGMOD_FILEXFER, "transfer route of id %d ignored: no such request", id);
        return;
    }
    // Only these kinds have a route lamp; a notice for another kind, or a route other than 0 and
    // 1, is dropped without a log line.
    switch (r->kind) {
    case FREQ_TRANSFER: case FREQ_FMPUT: case FREQ_FMGET: case FREQ_FMCTRLGET: case FREQ_XFERLIST:
    case FREQ_XFERLIST_BG: case FREQ_FMGETLIST: case FREQ_FMGETLIST_BG: case FREQ_FMPUTLIST: case FREQ_IMPORT:
    case FREQ_EXPORT:
        break;
    default:
        return;
    }
    if (route != 0 && route != 1)
        return;
    int lamp = route == 0 ? 2 : 3;
    if (r->pane)
        PaneProgress_SetRouteLamp(r->pane, lamp);
    if (BkgdFileTransfer_Check(0))
        PaneProgress_RestoreSetRouteLamp(bkgd_pane(), lamp);
}

// The operator closed a progress pane with its Cancel button.
void cancel_sel(int pane)
{
    // Requests without a pane hold 0 here, so a 0 would otherwise cancel the first of them.
    if (pane == 0)
        return;
    FileRequest *r = QueueRoot;
    while (r && r->pane != pane)
        r = r->next;
    if (!r)
        return;
    int label = r->label, kind = r->kind;
    Log_Output(2, LOGMOD_FILEXFER, "[Cancel] is selected. (L%d)", label);
    for (XferNode *n = list_head(r); n; n = n->next) {
        // Only acknowledged nodes have an id to cancel by. Kinds from 192 on are cancelled through
        // File@Access, 128 to 191 through File@Transfer, and lower kinds send nothing.
        if (kind >= 128 && n->state == XFER_ACKED) {
            std::snprintf(FileCmd, sizeof FileCmd,
                          kind >= 192 ? "put File@Access@Cancel#Lx,%d" : "put File@Transfer@Cancel#Lx,%d", n->peer_id);
            Net_SendCommand(FileCmd);
        }
    }
    // All unfinished nodes, including those never sent, are marked as skipped before list_finish,
    // so the callback and the message see a list with no open node.
    for (XferNode *n = list_head(r); n; n = n->next)
        if (n->state < 128) {
            n->state = XFER_SKIPPED;
            const char *slash = std::strrchr(n->source, '/');
            node_message(n, slash ? slash + 1 : n->source, "Canceled");
        }
    list_finish(label, true, true);
}

} // namespace

// ---------------------------------------------------------------------------
// Shared with the command functions.

void send_command(XferNode *node)
{
    if (node)
        ktr_strncpy(node->last_command, FileCmd, sizeof node->last_command);
    Net_SendCommand(FileCmd);
}

// Looks for the slot this pane already has, then for one that is free or whose pane is gone, and
// only then overwrites one in rotation. The order matters: a pane with two slots could be left
// pointing at an old line.
void pane_progress(FileRequest *r, int percent, const char *line)
{
    if (!r->pane)
        return;
    PaneLine *slot = nullptr;
    for (PaneLine &l : PaneLines)
        if (l.pane == r->pane) {
            slot = &l;
            break;
        }
    if (!slot)
        for (PaneLine &l : PaneLines)
            if (l.pane == 0 || !Pane_Exist(l.pane)) {
                slot = &l;
                break;
            }
    if (!slot) {
        slot = &PaneLines[PaneLineNext];
        PaneLineNext = (PaneLineNext + 1) % PaneLines.size();
    }
    slot->pane = r->pane;
    ktr_strncpy(slot->text, line, sizeof slot->text);
    PaneProgress_SetProg(r->pane, percent, slot->text);
}

void restore_progress(int percent, const char *line)
{
    ktr_strncpy(RestoreLine, line, sizeof RestoreLine);
    PaneProgress_RestoreSetProg(percent, RestoreLine);
}

void pane_error_line(FileRequest *r, const char *message)
{
    char line[160];
    std::snprintf(line, sizeof line, "%s\n", message);
    if (r->pane)
        Pane_AppendMessage(r->pane, line);
    if (BkgdFileTransfer_Check(0))
        PaneProgress_RestoreAppendMessage(line);
}

bool refuse_node(FileRequest *r, XferNode *node, bool directory_name)
{
    // Both names are checked, as both go into the comma-separated command line.
    if (name_safe(node->source) && name_safe(node->destination))
        return false;
    Log_Output(3, LOGMOD_FILEXFER,
               "file list L%d: node L%d refused, a name holds a comma, a control character or a double quote",
               r->label, node->label);
    // An error state counts as finished, so list_pass_done can end a list in which every node was
    // refused.
    node->state = XFER_ERROR;
    char name[128];
    if (directory_name)
        node_dir_name(node->source, name, sizeof name);
    else
        ktr_strncpy(name, node_file_name(node->source), sizeof name);
    // The line on the pane stays one line.
    for (char *p = name; *p; p++)
        if (*p == '\r' || *p == '\n')
            *p = ' ';
    node_message(node, name, "Illegal file name.");
    // The background kinds keep the message in the node only and write no line to a pane.
    if (r->kind == FREQ_XFERLIST_BG || r->kind == FREQ_FMGETLIST_BG || r->kind == FREQ_FMMKTHUMB_BG)
        return true;
    pane_error_line(r, node->message);
    return true;
}

// Takes a label and not a pointer, because the callback may remove the request. All that is needed
// later is copied first, and the steps keep their order: sync before anyone is told, the message
// while the nodes still exist, then the removal that frees them.
void list_finish(int label, bool sync, bool notify)
{
    FileRequest *r = request_by_label(label);
    if (!r)
        return;
    if (sync)
        sync_sync();
    int kind = r->kind, pane = r->pane;
    auto cb = reinterpret_cast<FileListFn>(r->callback);
    intptr_t data = r->data;
    if (notify && cb)
        cb(label, data);
    // Looked up again after the callback; if the request is gone, the message is left out, but the
    // pane is still closed from the saved number.
    if (notify && (r = request_by_label(label)) != nullptr)
        SendMessage(LMSG_FILESTATUS, kind, label, MsgArg(list_head(r)), 0);
    if (pane)
        Pane_Quit(pane);
    queue_remove(label);
    thumbnails_after(kind);
}

void list_pass_done(int label)
{
    FileRequest *r = request_by_label(label);
    if (!r)
        return;
    ListCount c = count_list(list_head(r));
    // An empty list has equal counts of 0 and must not end here. The flags then match those the
    // parsers use at a normal end: sync and notice for ordinary lists, notice only for background
    // ones, neither for listings.
    if (c.nodes > 0 && c.finished == c.nodes) {
        bool dirlist = r->kind == FREQ_LISTDIRLIST;
        bool bg = r->kind == FREQ_XFERLIST_BG || r->kind == FREQ_FMGETLIST_BG || r->kind == FREQ_FMMKTHUMB_BG;
        list_finish(label, !dirlist && !bg, !dirlist);
    }
}

void thumbnails_after(int kind)
{
    if (kind != FREQ_XFERLIST && kind != FREQ_FMGETLIST && kind != FREQ_FMPUTLIST && kind != FREQ_IMPORT &&
        kind != FREQ_EXPORT)
        return;
    if (GL_FMThumbnailGetAfter == 1) {
        // Cleared before the call, so a list that ends during it does not start the thumbnails a
        // second time.
        GL_FMThumbnailGetAfter = 0;
        FMCtrl_GetWaitThumbnailAll();
    }
}

void sync_sync()
{
    Log_Output(1, LOGMOD_FILEXFER, "Sync...");
    // sync covers all mounted file systems, not only the one written to, so the caller may be held
    // up by unrelated writes.
    sync();
    sync();
    Log_Output(1, LOGMOD_FILEXFER, "...done");
}

// Drops every request without callback, message or closing of panes. The head is moved on before
// the request is freed, and the counter goes down once per request to match queue_add.
void queue_reset()
{
    while (QueueRoot) {
        FileRequest *r = QueueRoot;
        QueueRoot = r->next;
        File_XferList_RemoveAll(r->list);
        FileCounterDown();
        GDL_Free(r);
    }
    PaneLines = {};
    PaneLineNext = 0;
    RestoreLine[0] = 0;
}

} // namespace FileXfer

using namespace FileXfer;

FileRequest *queue_add(int kind, XferNode **list, FileCallback callback, intptr_t data)
{
    // A request without nodes points at the shared NullXfer.
    if (!list)
        list = &NullXfer;
    // Labels are given out before the search below, which recognises a list by the label of its
    // first node. A list handed in again keeps its labels and gets its existing request back; the
    // kind, callback and data of the new call are then ignored.
    for (XferNode *n = *list; n; n = n->next)
        if (n->label == 0)
            n->label = next_label();
    if (*list) {
        int first = (*list)->label;
        for (FileRequest *r = QueueRoot; r; r = r->next)
            if (r->list && *r->list && (*r->list)->label == first)
                return r;
    }
    // The zeroed memory matters: peer id and pane start at 0, meaning not acknowledged and no
    // pane, and next ends the queue. Null is returned when the memory runs out.
    auto *r = static_cast<FileRequest *>(GDL_Calloc(1, sizeof(FileRequest)));
    if (!r)
        return nullptr;
    r->label = next_label();
    r->kind = kind;
    r->list = list;
    r->callback = callback;
    r->data = data;
    FileRequest **tail = &QueueRoot;
    while (*tail)
        tail = &(*tail)->next;
    *tail = r;
    FileCounterUp();
    Log_Output(1, LOGMOD_FILEXFER, "file queue is added. (L%d)", r->label);
    return r;
}

// Accepts the label of a request or of any of its nodes; a node's label removes the whole request
// with all its nodes. The result is 0 even when nothing matched.
int queue_remove(int label)
{
    for (FileRequest **p = &QueueRoot; *p; p = &(*p)->next) {
        FileRequest *r = *p;
        bool owns = r->label == label;
        for (XferNode *n = list_head(r); n && !owns; n = n->next)
            owns = n->label == label;
        if (!owns)
            continue;
        FileCounterDown();
        Log_Output(1, LOGMOD_FILEXFER, "file queue is removed. (L%d)", r->label);
        // The list is freed through r, so this comes before r itself is freed. Pointers to its
        // nodes held elsewhere are invalid from here on.
        File_XferList_RemoveAll(r->list);
        *p = r->next;
        GDL_Free(r);
        break;
    }
    return 0;
}

FileRequest *queue_find(int id)
{
    if (id == 0)
        return nullptr; // 0 is the id of a request not yet acknowledged
    for (FileRequest *r = QueueRoot; r; r = r->next) {
        if (r->peer_id == id)
            return r;
        for (XferNode *n = list_head(r); n; n = n->next)
            if (n->peer_id == id)
                return r;
    }
    return nullptr;
}

// Returns -1 when no request has this label, else 0, even if no command went out because the
// request has no id yet. The request stays in the queue; nothing is marked as cancelled here.
int File_CancelTransfer(int label)
{
    Log_Output(1, LOGMOD_FILEXFER, "File_CancelTransfer(%d) called.", label);
    FileRequest *r = request_by_label(label);
    if (!r)
        return -1;
    if (r->peer_id != 0) {
        std::snprintf(FileCmd, sizeof FileCmd, "put File@Transfer@Cancel#Lx,%d", r->peer_id);
        Net_SendCommand(FileCmd);
    }
    return 0;
}

int FileProc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg == MSG_COMMAND) {
        const char *path = MsgText(ax), *value = MsgText(bx);
        if (!path || !value)
            return 0;
        if (starts(path, "File@Transfer@") || starts(path, "File@Access@") || starts(path, "File@Frame Memory@")) {
            if (strnlen(path, kLineMax) >= kLineMax) {
                Log_Output(3, LOGMOD_FILEXFER, "file reply ignored: path longer than %zu characters", kLineMax - 1);
                return 0;
            }
            // Under these three prefixes, a path containing "@Status" carries a reply and any
            // other path an acknowledgement.
            if (std::strstr(path, "@Status"))
                status_received(value);
            else
                ack_received(value);
        } else if (starts(path, "File@Status@FM Data Port Status@")) {
            filestatus_received(path, value);
        } else if (starts(path, "FILEXFER@Transfer Route")) {
            transferroute_received(value);
        }
    } else if (msg == LMSG_PANEQUIT) {
        // For this message ax is the number of the pane that was closed, not a text.
        cancel_sel(static_cast<int>(ax));
    }
    return 0;
}
