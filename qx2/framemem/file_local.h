// What the files of the file-transfer client share among themselves: the
// parsers' helpers, the step chains, the memory-card and converter choice,
// the progress lines kept for the panes, and the background state.
#pragma once

#include "qx2/framemem/file.h"

#include <cstddef>
#include <cstdint>

namespace FileXfer {

// Longest path or value of a notification the client reads (the runtime's
// line).
constexpr size_t kLineMax = 1024;

// Texts of the protocol that the client reads and writes.
constexpr const char *kJustAMoment = "Just a moment, please...";
constexpr const char *kCantConvert = "Can't convert file.";
constexpr const char *kNotSupported = "Can't convert file. It is not supported version.";

// Strict decimal number (digits only, no sign, fits an int): false when
// the text is anything else. The length n bounds the read.
bool read_decimal(const char *text, size_t n, int *out);

// A name that may go into a protocol line or the converter's command line:
// no ",", no double quote and no control character (0x01-0x1F, 0x7F).
bool name_safe(const char *name);

// Next label of the one ascending sequence of nodes and requests.
int next_label();

// Request with exactly this label, or null.
FileRequest *request_by_label(int label);
// Nodes of a request, finished (state above 127) and in flight (1 or 2).
struct ListCount {
    int nodes, finished, in_flight;
};
ListCount count_list(const XferNode *head);

// The file name shown in a node's message: the source after its last "/",
// else after its first ":", else the whole source.
const char *node_file_name(const char *source);
// The directory named by a directory node's source (between its last two
// "/"; a source with one "/" the part after ":" or the whole source), into
// out.
void node_dir_name(const char *source, char *out, size_t n);
// Builds a node's message "%s: %s" from a name and a text, the text cut so
// that both fit 120 characters.
void node_message(XferNode *node, const char *name, const char *text);

// Sends a command of a node (or of a request) from FileCmd: kept as the
// node's last command when a node is given.
void send_command(XferNode *node);

// Refuses a node with an unusable name: state 129, message
// "<file>: Illegal file name.", the line on the request's pane (and on the
// restore pane while a background transfer runs). True when refused.
bool refuse_node(FileRequest *r, XferNode *node, bool directory_name);

// Progress of a request's pane: the line shown is kept here, so the pane
// never points into a node that is freed.
void pane_progress(FileRequest *r, int percent, const char *line);
void restore_progress(int percent, const char *line);
// Appends a line (and a line break) to the request's pane and, while a
// background transfer runs, to the restore pane.
void pane_error_line(FileRequest *r, const char *message);

// A list whose nodes are all finished ends: sync (when asked), callback,
// LMSG_FILESTATUS with the first node, the pane closed, the request
// removed; the waiting thumbnails for the kinds that put them off.
void list_finish(int label, bool sync, bool notify);
// Called by the list functions after a pass: a list with nothing in
// flight and every node finished (all refused) ends at once.
void list_pass_done(int label);

// Step chain after a successful reply: sends the node's next command and
// returns 1, or 0 when the node is done.
int next_step(FileRequest *r, XferNode *node);
// Menu-macro work files of a node that ended well (kinds 128 and 192).
void menu_macro_done(FileRequest *r, XferNode *node);
// Waiting thumbnails after a list of the kinds 128, 160, 162, 171, 172.
void thumbnails_after(int kind);

// Memory-card and data-compatibility steps over the unsent nodes.
void change_usb(XferNode *head);
// The converter command for a destination into out (64 characters), or
// false when none applies.
bool check_datagokan(const char *destination, char *out, size_t n);

// Frame-memory still file (".SFM", ".SF2", ".SFA", ".SF4", ".SFT").
bool is_still(const char *path);
// Route lamp of a transfer of this path: 3 over a switcher's frame-memory
// data port, else 2.
int route_lamp(const char *path, bool bare_host);

// The progress pane of the running background file transfer.
int bkgd_pane();

// Image-import numbering: the register number of an entry count (1 to
// 5662), 9999 outside.
int import_register(int entry);
// The two entry counters of the image import (switcher 1 and 2).
int import_counter(int unit);
// The image-import and still-export steps after a successful reply: 1
// when the node's next command went out, 0 when the node is done.
int xport_next_step(FileRequest *r, XferNode *node);

void sync_sync();

// Back to the start-up state of each file's own state.
void queue_reset();
void bkgd_reset();
void xport_reset();

} // namespace FileXfer
