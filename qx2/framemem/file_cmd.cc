// File commands: single requests, transfer lists and their passes, the
// memory-card and data-compatibility work files, the step chains that
// follow a successful reply, menu-macro work files and the blocking
// install transfer.
#include "qx2/framemem/file.h"

#include "qx2/framemem/file_local.h"
#include "qx2/framemem/framemem.h"
#include "qx2/pages/registers/registers.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <SDL/SDL.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace FileXfer {

namespace {

// Builds the command lines of the file-transfer client, hands them to the sender and follows each
// node through its chain of steps. A single request is checked, measured, queued and then sent by
// exec_single. A list request goes over its nodes, sends those still XFER_NEW and ends with
// list_pass_done; change_usb first gives some nodes a work file and a step. After a successful
// reply next_step sends the node's following command until its step is XSTEP_NONE. The lines are
// built in the shared FileCmd buffer, so each must be sent before the next is formatted.
constexpr const char *kMyHost = "MYHOST:";
constexpr const char *kUsb = "MYHOST:/mnt/usb/";   // memory cards
constexpr const char *kTmp = "MYHOST:/var/tmp/";   // work files
constexpr const char *kFmXfer = "MYHOST:/var/tmp/FMXfer/";

// A menu-macro work file on its way to or from a stored macro file.
bool menu_macro_node(const XferNode *n)
{
    return (std::strstr(n->source, ".tmp") && std::strstr(n->destination, ".MMR")) ||
           (std::strstr(n->source, ".MMR") && std::strstr(n->destination, ".tmp"));
}

// The register number NN of "mm_regNN", 0 when there is none.
int menu_macro_register(const char *path)
{
    const char *p = std::strstr(path, "mm_reg");
    int nn = 0;
    // Exactly two digits are read: "mm_reg07.tmp" gives 7, while "mm_reg7.tmp" fails at the dot.
    // Fewer than two characters after the prefix pass a length of 0, which read_decimal refuses.
    // "mm_reg00" gives 0, the same as no number.
    if (!p || !read_decimal(p + 6, strnlen(p + 6, 2) == 2 ? 2 : 0, &nn) || nn < 1 || nn > 99)
        return 0;
    return nn;
}

XferNode *first_unsent(XferNode *head)
{
    // The callers choose the route lamp from this node, as it is the first one the pass can send.
    // Null means that nothing in the list is new.
    for (XferNode *n = head; n; n = n->next)
        if (n->state == XFER_NEW)
            return n;
    return nullptr;
}

// The request of a list; a new one gets its progress pane.
FileRequest *list_request(int kind, XferNode **list, FileListFn cb, intptr_t data, const char *caption, bool *created)
{
    *created = false;
    FileRequest *r = queue_add(kind, list, reinterpret_cast<FileCallback>(cb), data);
    // A request that already has a pane keeps it and *created stays false, so the callers set up
    // lamps and restore data once per pane. A null caption means a background list without a pane.
    if (!r || !caption || r->pane)
        return r;
    *created = true;
    if (kind == FREQ_LISTDIRLIST) {
        r->pane = PaneProgress_Create(caption, kJustAMoment, 0);
        pane_progress(r, 0, "");
    } else {
        r->pane = PaneProgress_Create(caption, "", 1);
        pane_progress(r, 0, kJustAMoment);
    }
    return r;
}

// Commands of a single request or of a node's first step, refused when a
// name would change the line's fields or the line would not fit.
bool names_safe(const char *what, std::initializer_list<const char *> names)
{
    // A null name is refused as well, so the formatting that follows can pass the names to %s.
    for (const char *n : names)
        if (!n || !name_safe(n)) {
            Log_Output(3, LOGMOD_FILEXFER, "%s refused: a name holds a comma, a control character or a double quote", what);
            return false;
        }
    return true;
}

template <typename F> int exec_single(const char *what, int kind, FileCallback cb, intptr_t data,
                                      std::initializer_list<const char *> names, F format, XferNode **list = &NullXfer)
{
    // Checking comes before queue_add, so a refused request leaves nothing in the queue.
    if (!names_safe(what, names))
        return -1;
    // The longest label; the line and its line end must fit the runtime's line.
    if (format(INT_MAX) >= static_cast<int>(sizeof FileCmd) - 1) {
        // snprintf returns the length the full line would need, even when the buffer is too small.
        // With a 1024-byte FileCmd the longest accepted line is 1022 characters.
        Log_Output(3, LOGMOD_FILEXFER, "%s refused: command longer than %zu characters", what, sizeof FileCmd - 2);
        return -1;
    }
    FileRequest *r = queue_add(kind, list, cb, data);
    if (!r)
        return -1;
    // The trial run left a line with the label INT_MAX in FileCmd. This writes it again with the
    // real label, which has at most as many digits, so the line still fits.
    format(r->label);
    send_command(nullptr);
    return r->label;
}

// C++ allows a function pointer to be stored as another function type if it is cast back before
// the call. The request's kind therefore has to match the callback type given here.
FileCallback as_stored(FileSingleFn f) { return reinterpret_cast<FileCallback>(f); }
FileCallback as_stored(FileFindFn f) { return reinterpret_cast<FileCallback>(f); }
FileCallback as_stored(FileUsbFn f) { return reinterpret_cast<FileCallback>(f); }
FileCallback as_stored(FileDataPortFn f) { return reinterpret_cast<FileCallback>(f); }

int two_path(const char *what, int kind, const char *format, const char *a, const char *b, FileCallback cb,
             intptr_t data)
{
    // The format is an ordinary string here, so it must take %d, %s and %s in this order: label
    // first, then the two names.
    return exec_single(what, kind, cb, data, {a, b}, [&](int label) {
        return std::snprintf(FileCmd, sizeof FileCmd, format, label, a, b);
    });
}

int one_path(const char *what, int kind, const char *format, const char *a, FileCallback cb, intptr_t data)
{
    return exec_single(what, kind, cb, data, {a}, [&](int label) {
        return std::snprintf(FileCmd, sizeof FileCmd, format, label, a);
    });
}

// ---------------------------------------------------------------------------
// Transfer lists.

// Replaces the last four characters of a path (".SFM" -> ".SF2").
void replace_ext(char *path, const char *ext)
{
    size_t n = std::strlen(path);
    // Four bytes are copied without a terminator, so ext must have exactly four characters and the
    // path keeps its own end. A path shorter than four characters stays as it is.
    if (n >= 4)
        std::memcpy(path + n - 4, ext, 4);
}

// "MYHOST:/var/tmp/FMXfer/<host of side>/<file of other>".
void fmxfer_work(XferNode *n, const char *side, const char *other)
{
    // The host is the part of side before its first colon, or the whole of side without one.
    const char *colon = std::strchr(side, ':');
    int host = colon ? static_cast<int>(colon - side) : static_cast<int>(std::strlen(side));
    // The file name is taken with its slash, which is why the first format below has none before
    // the name and the second does. A side of "HOST1:/x/A.SF2" and an other of "MYHOST:/y/B.SFM"
    // give "MYHOST:/var/tmp/FMXfer/HOST1/B.SFM".
    const char *file = std::strrchr(other, '/');
    const char *bare = std::strchr(other, ':');
    if (file)
        std::snprintf(n->work, sizeof n->work, "%s%.*s%s", kFmXfer, host, side, file);
    else
        std::snprintf(n->work, sizeof n->work, "%s%.*s/%s", kFmXfer, host, side, bare ? bare + 1 : other);
}

// The first command of a node of a transfer list (kind 128), into FileCmd.
// Sets *converting when a converter runs.
void transfer_command(XferNode *n, bool *converting)
{
    // Takes the step that change_usb left on the node as the plan and may change it. Afterwards
    // the step tells next_step what to send once this first command has succeeded. Stills, known
    // by .SFM or .SFA in the source, take the frame-memory commands in the second half.
    const char *src = n->source, *dst = n->destination;
    bool still = std::strstr(src, ".SFM") || std::strstr(src, ".SFA");
    if (!still) {
        if (menu_macro_node(n)) {
            // When the .tmp file is the source, mm_macro_tmpfile_save has to run before the
            // command that copies it.
            if (std::strstr(src, ".tmp"))
                mm_macro_tmpfile_save(n);
            std::snprintf(FileCmd, sizeof FileCmd, "put File@Access@Copy#L%d,%s,%s", n->label, src, dst);
            return;
        }
        char conv[64];
        switch (n->step) {
        case XSTEP_USB_OUT:
            // Only the first half of the way is sent here, from the source to the work file. The
            // copy from there to the card follows from kSteps.
            std::snprintf(FileCmd, sizeof FileCmd, "put File@Transfer@Transfer#L%d,%s,%s", n->label, src, n->work);
            return;
        case XSTEP_USB_IN:
            std::snprintf(FileCmd, sizeof FileCmd, "put File@Access@Copy#L%d,%s,%s", n->label, src, n->work);
            return;
        case XSTEP_CONVERT:
            // The test is made again because conv is needed for the command, and the settings
            // behind it may have changed since change_usb ran.
            if (starts(src, kMyHost) && starts(n->work, kMyHost) && check_datagokan(dst, conv, sizeof conv)) {
                // The daemon splits the command line at blanks: a name that
                // holds one goes in double quotes.
                const char *a = src + 7, *b = n->work + 7;
                const char *qa = std::strchr(a, ' ') ? "\"" : "", *qb = std::strchr(b, ' ') ? "\"" : "";
                std::snprintf(FileCmd, sizeof FileCmd, "put File@Access@Raw#L%d,MYHOST:/usr/local/sbin/%s %s%s%s %s%s%s",
                              n->label, conv, qa, a, qa, qb, b, qb);
                *converting = true;
                return;
            }
            // The node falls through to the direct transfer below. With no step left, next_step
            // finds no row and sends nothing more for it.
            n->step = XSTEP_NONE; // the converter no longer applies
            break;
        default:
            break;
        }
        std::snprintf(FileCmd, sizeof FileCmd, "put File@Transfer@Transfer#L%d,%s,%s", n->label, src, dst);
        return;
    }
    if (!SYS_FmemV6) {
        if (n->step == XSTEP_USB_OUT) {
            std::snprintf(FileCmd, sizeof FileCmd, "put File@Frame Memory@Get#L%d,%s,%s", n->label, src, n->work);
        } else if (n->step == XSTEP_USB_IN) {
            // XSTEP_USB_IN would continue with a plain transfer. A still has to reach the frame
            // memory through PutV3, which is the command of the XSTEP_PUT row.
            n->step = XSTEP_PUT;
            std::snprintf(FileCmd, sizeof FileCmd, "put File@Access@Copy#L%d,%s,%s", n->label, src, n->work);
        } else if (starts(src, kMyHost)) {
            std::snprintf(FileCmd, sizeof FileCmd, "put File@Frame Memory@PutV3#L%d,%s,%s", n->label, src, dst);
        } else {
            std::snprintf(FileCmd, sizeof FileCmd, "put File@Frame Memory@Get#L%d,%s,%s", n->label, src, dst);
        }
        return;
    }
    // The new generation keeps stills compressed on the switcher: they
    // travel through a work file of their own.
    const char *ext = std::strstr(src, ".SFA") ? ".SF4" : ".SF2";
    // A card as destination means that the still is fetched. Without a card step, a source on
    // another host than MYHOST means the same.
    bool from_switcher = n->step == XSTEP_USB_OUT || (n->step != XSTEP_USB_IN && !starts(src, kMyHost));
    if (from_switcher) {
        // The still arrives compressed in the work file; the reply then sends Uncompress from
        // there to the destination, and the one after that removes the work file.
        n->step = XSTEP_UNCOMPRESS;
        replace_ext(n->source, ext);
        // This replaces any work path from change_usb, and the name is built after the extension
        // has been changed. The work file takes the host of the source and the file name of the
        // destination.
        fmxfer_work(n, n->source, n->destination);
        std::snprintf(FileCmd, sizeof FileCmd, "put File@Frame Memory@Get#L%d,%s,%s", n->label, n->source, n->work);
    } else {
        // Compress writes the work file first. XSTEP_PUT then sends it with PutV3 to the
        // destination, which now ends in .SF2 or .SF4.
        n->step = XSTEP_PUT;
        replace_ext(n->destination, ext);
        fmxfer_work(n, n->destination, n->source);
        std::snprintf(FileCmd, sizeof FileCmd, "put File@Frame Memory@Compress#L%d,%s,%s", n->label, n->source,
                      n->work);
    }
}

// Lists of one command per node and no further step.
struct SimpleList {
    int kind;
    const char *caption; // null: background, no pane
    const char *format;  // node label, source (and destination)
    // Must agree with the number of %s in format, since it decides how many paths are passed to
    // snprintf.
    bool two_paths;
};

constexpr SimpleList kSimpleLists[] = {
    {FREQ_XFERLIST_BG, nullptr, "put File@Transfer@Transfer#L%d,%s,%s", true},
    {FREQ_FMGETLIST_BG, nullptr, "put File@Frame Memory@Get#L%d,%s,%s", true},
    {FREQ_FMMKTHUMB_BG, nullptr, "put File@Frame Memory@Make Thumbnail#L%d,%s,%s", true},
    {FREQ_SFM2TIF, "Export", "put File@Frame Memory@SFM2TIF#L%d,%s,%s", true},
    {FREQ_TIF2SFM, "Import", "put File@Frame Memory@TIF2SFM#L%d,%s,%s", true},
    {FREQ_SFM2BMP, "Export", "put File@Frame Memory@SFM2BMP#L%d,%s,%s", true},
    {FREQ_BMP2SFM, "Import", "put File@Frame Memory@BMP2SFM#L%d,%s,%s", true},
    {FREQ_SFM2TGA, "Export", "put File@Frame Memory@SFM2TGA#L%d,%s,%s", true},
    {FREQ_TGA2SFM, "Import", "put File@Frame Memory@TGA2SFM#L%d,%s,%s", true},
    {FREQ_FIELDINVERT, "Field Invert", "put File@Frame Memory@FieldInvert#L%d,%s", false},
    {FREQ_COPYLIST, "Copy", "put File@Access@Copy#L%d,%s,%s", true},
    {FREQ_MOVELIST, "Rename", "put File@Access@Move#L%d,%s,%s", true},
    {FREQ_REMOVELIST, "Delete", "put File@Access@Remove#L%d,%s", false},
    {FREQ_COPYDIRLIST, "Copy", "put File@Access@Copydir#L%d,%s,%s", true},
    {FREQ_LISTDIRLIST, "Scanning Directory", "put File@Access@ListDir#L%d,%s", false},
    {FREQ_MAKEVECTOR, "Make Vector File", "put File@Access@MakeVector#L%d,%s,%s", true},
};

const SimpleList &simple_list(int kind)
{
    for (const SimpleList &row : kSimpleLists)
        if (row.kind == kind)
            return row;
    // A kind without a row of its own gets the first one, the background transfer, so a new kind
    // needs a row before it is used.
    return kSimpleLists[0];
}

int exec_simple_list(int kind, XferNode **list, FileListFn cb, intptr_t data, const char *caption,
                     bool menu_macro = false)
{
    if (!list || !*list)
        return -1;
    const SimpleList &row = simple_list(kind);
    bool created;
    FileRequest *r = list_request(kind, list, cb, data, caption, &created);
    if (!r)
        return -1;
    // The label is kept here because the end of the pass and the result work with it, not with r.
    int label = r->label;
    // refuse_node is told when the paths of the list are directories rather than files.
    bool dirs = kind == FREQ_COPYDIRLIST || kind == FREQ_LISTDIRLIST;
    for (XferNode *n = *list; n; n = n->next) {
        // Nodes that were sent or finished earlier are passed over, so calling again with the same
        // list sends only what has been added since.
        if (n->state != XFER_NEW || refuse_node(r, n, dirs))
            continue;
        // The state is set before the command goes out, so a node is not picked up by a second
        // pass.
        n->state = XFER_SENT;
        if (menu_macro && std::strstr(n->source, ".tmp"))
            mm_macro_tmpfile_save(n);
        if (row.two_paths)
            std::snprintf(FileCmd, sizeof FileCmd, row.format, n->label, n->source, n->destination);
        else
            std::snprintf(FileCmd, sizeof FileCmd, row.format, n->label, n->source);
        send_command(n);
    }
    // Called even when the loop sent nothing, for instance when every node was refused.
    list_pass_done(label);
    return label;
}

// The converter commands of a destination's register-file extension.
struct Converter {
    const char *ext;
    const char *format;
};

constexpr Converter kConverters[] = {
    {".SST", "dg_setup %s"},   {".SIS", "dg_initstat %s"}, {".SSS", "dg_snapshot %s"},
    {".SKF", "dg_keyframe %s"}, {".SKS", "dg_keyss %s"},    {".SWS", "dg_wipess %s"},
    {".SDS", "dg_vqess %s"},    {".SKM", "dg_keymem %s"},   {".SVM", "dg_vprocmem %s"},
};

// Software versions whose data the converters turn into the older form.
constexpr const char *kConvertVersions[] = {
    "5.42", "5.43", "5.44", "5.45", "5.46", "5.47", "5.48", "5.49", "5.5", "5.6", "5.7", "5.8", "5.9",
};

// The version goes into a command line: letters, digits, "." "_" "-" only.
bool version_word(const char *v)
{
    if (!*v)
        return false;
    // The version is put into a raw command line without quotes, so a blank or a shell character
    // in it would change the command. An empty version is refused too, since the converter would
    // be left without its argument.
    for (; *v; v++) {
        char c = *v;
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' || c == '_' ||
              c == '-'))
            return false;
    }
    return true;
}

// A successful reply moves a node on: the next step and its command
// (source "work" or "destination" of the node).
struct StepRow {
    // `step` is compared with the node's step when a reply succeeds, and `next` is stored as its
    // command is sent. A node's step therefore names what comes after the running command, not the
    // command itself.
    int step, next;
    const char *format; // node label, work path (and destination)
    bool to_destination;
};

// A card export runs like this: the fetch to the work file succeeds in XSTEP_USB_OUT, Copy goes
// out and the step becomes XSTEP_REMOVE. When Copy succeeds, Remove goes out and the step becomes
// XSTEP_NONE. When that succeeds no row matches and the node is done. The work file is removed
// only after the file has reached its destination.
constexpr StepRow kSteps[] = {
    {XSTEP_USB_OUT, XSTEP_REMOVE, "put File@Access@Copy#L%d,%s,%s", true},
    {XSTEP_USB_IN, XSTEP_REMOVE, "put File@Transfer@Transfer#L%d,%s,%s", true},
    {XSTEP_CONVERT, XSTEP_REMOVE, "put File@Transfer@Transfer#L%d,%s,%s", true},
    {XSTEP_PUT, XSTEP_REMOVE, "put File@Frame Memory@PutV3#L%d,%s,%s", true},
    {XSTEP_UNCOMPRESS, XSTEP_REMOVE, "put File@Frame Memory@Uncompress#L%d,%s,%s", true},
    {XSTEP_REMOVE, XSTEP_NONE, "put File@Access@Remove#L%d,%s", false},
};

// Lives on the stack of File_InstallPut; its address travels as the request's data. The loop flag
// falls to 0 when a result has come, and the result is 0 or -1.
struct InstallWait {
    int InstallPut_Loop;
    int InstallPut_Ret;
};

int installput_result(int, intptr_t data, const char *text)
{
    auto *w = reinterpret_cast<InstallWait *>(data);
    // A missing text counts as a failure, as does anything that does not start with "OK".
    w->InstallPut_Ret = text && starts(text, "OK") ? 0 : -1;
    w->InstallPut_Loop = 0;
    return 0;
}

} // namespace

bool check_datagokan(const char *destination, char *out, size_t n)
{
    // Gives the converter command for a destination, or false when the file can travel unchanged.
    // `out` is written only when the result is true.
    if (!GL_DataGokan || SYS_MySwrMax <= 0)
        return false;
    const DevRecord *swr = nullptr;
    for (int i = 0; i < SYS_MySwrMax && i < 8; i++) {
        const DevRecord *d = DEV_MySwr[i];
        // The host name and the destination path are compared over their first ten characters, and
        // the first switcher that agrees is taken. Empty records and empty host names are passed
        // over.
        if (d && d->hostname[0] && !std::strncmp(d->hostname, destination, 10)) {
            swr = d;
            break;
        }
    }
    if (!swr || swr->model > 2)
        return false;
    // One byte more than the record's field, leaving room for an end after a completely filled
    // field.
    char version[sizeof swr->version + 1];
    ktr_strncpy(version, swr->version, sizeof version);
    bool converts = false;
    // The entries are prefixes: "5.5" also covers "5.53", while "5.41" matches none of them.
    for (const char *v : kConvertVersions)
        converts = converts || starts(version, v);
    if (!converts)
        return false;
    if (!version_word(version)) {
        Log_Output(3, LOGMOD_FILEXFER,
                   "data compatibility: version [%s] of %s is not a version word", version, swr->name);
        return false;
    }
    // A destination ending in "A.SKF" with version 5.44 gives "dg_keyframe 5.44". An extension
    // outside the table needs no converter.
    for (const Converter &c : kConverters)
        if (std::strstr(destination, c.ext)) {
            std::snprintf(out, n, c.format, version);
            return true;
        }
    return false;
}

void change_usb(XferNode *head)
{
    char conv[64];
    for (XferNode *n = head; n; n = n->next) {
        // Nodes already on their way keep their work file and step. Menu-macro nodes stay out
        // because they are copied directly.
        if (n->state != XFER_NEW || menu_macro_node(n))
            continue;
        // The order of the three cases matters. A destination on the card wins over everything
        // else. The converter comes before the card source, as a card path begins with "MYHOST:"
        // too and would otherwise be sent without conversion.
        if (starts(n->destination, kUsb)) {
            // The part behind the card folder is kept whole: "MYHOST:/mnt/usb/D/A.SST" gets the
            // work file "MYHOST:/var/tmp/D/A.SST".
            std::snprintf(n->work, sizeof n->work, "%s%s", kTmp, n->destination + std::strlen(kUsb));
            n->step = XSTEP_USB_OUT;
        } else if (starts(n->source, kMyHost) && check_datagokan(n->destination, conv, sizeof conv)) {
            // Sixteen is the length of both "MYHOST:/mnt/usb/" and "MYHOST:/var/tmp/". The length
            // test keeps the offset inside the string.
            size_t len = std::strlen(n->source);
            std::snprintf(n->work, sizeof n->work, "%s%s", kTmp, len > 16 ? n->source + 16 : "");
            n->step = XSTEP_CONVERT;
        } else if (starts(n->source, kUsb)) {
            std::snprintf(n->work, sizeof n->work, "%s%s", kTmp, n->source + std::strlen(kUsb));
            n->step = XSTEP_USB_IN;
        }
    }
}

int next_step(FileRequest *r, XferNode *node)
{
    // Import steps 101 to 104 and export steps 111 to 114 have their own chain. The result is 1
    // when a further command was sent and 0 when the node has nothing left to do.
    if ((node->step >= XSTEP_IMPORT && node->step <= XSTEP_IMPORT + 3) ||
        (node->step >= XSTEP_EXPORT && node->step <= XSTEP_EXPORT + 3))
        return xport_next_step(r, node);
    for (const StepRow &row : kSteps) {
        if (row.step != node->step)
            continue;
        // The node waits for a reply again. State and step are both stored before the send, so
        // they already fit the new command when its reply is handled.
        node->state = XFER_SENT;
        node->step = row.next;
        if (row.to_destination)
            std::snprintf(FileCmd, sizeof FileCmd, row.format, node->label, node->work, node->destination);
        else
            std::snprintf(FileCmd, sizeof FileCmd, row.format, node->label, node->work);
        send_command(node);
        return 1;
    }
    // Step 0 is done.
    return 0;
}

void menu_macro_done(FileRequest *, XferNode *node)
{
    int nn = 0;
    if (std::strstr(node->source, ".MMR") && std::strstr(node->destination, ".tmp")) {
        // For a macro read from a file, the copied .tmp still has to be loaded. Only a load that
        // returns 0 leaves the node's state as it was.
        if (mm_macro_tmpfile_load(node, node->destination) != 0) {
            node->state = XFER_ERROR;
            const char *slash = std::strrchr(node->source, '/');
            // At most 96 characters of the name and the 28 that follow stay within the 128-byte
            // message.
            std::snprintf(node->message, sizeof node->message, "%.96s:NG([Error] Transfer Result)",
                          slash ? slash + 1 : node->source);
        }
        // The register number stands in the name of the .tmp file, which is the destination here
        // and the source in the other direction.
        nn = menu_macro_register(node->destination);
    } else if (std::strstr(node->source, ".tmp") && std::strstr(node->destination, ".MMR")) {
        nn = menu_macro_register(node->source);
    } else {
        return;
    }
    if (nn == 0) {
        Log_Output(3, LOGMOD_FILEXFER, "menu macro: no register number in L%d", node->label);
        return;
    }
    // File names count registers from 1 and the call counts from 0: "mm_reg07" deletes 6. This is
    // reached after a failed load as well.
    mm_macro_tmpfile_del(nn - 1);
}

} // namespace FileXfer

using namespace FileXfer;

// ---------------------------------------------------------------------------
// Single requests.

int File_ExecTransfer(const char *source, const char *destination, FileSingleFn cb, intptr_t data)
{
    return two_path("File_ExecTransfer", FREQ_TRANSFER, "put File@Transfer@Transfer#L%d,%s,%s", source, destination,
                    as_stored(cb), data);
}

int File_ExecFmPut(const char *source, const char *destination, FileSingleFn cb, intptr_t data)
{
    return two_path("File_ExecFmPut", FREQ_FMPUT, "put File@Frame Memory@PutV3#L%d,%s,%s", source, destination,
                    as_stored(cb), data);
}

int File_ExecFmGet(const char *source, const char *destination, FileSingleFn cb, intptr_t data)
{
    return two_path("File_ExecFmGet", FREQ_FMGET, "put File@Frame Memory@Get#L%d,%s,%s", source, destination,
                    as_stored(cb), data);
}

int File_ExecFmCtrlGet(const char *source, const char *destination, FileSingleFn cb, intptr_t data)
{
    return two_path("File_ExecFmCtrlGet", FREQ_FMCTRLGET, "put File@Frame Memory@GetCtrl#L%d,%s,%s", source,
                    destination, as_stored(cb), data);
}

int File_ExecFind(const char *dir, const char *pattern, FileFindFn cb, intptr_t data)
{
    return two_path("File_ExecFind", FREQ_FIND, "put File@Access@Find#L%d,%s,%s", dir, pattern, as_stored(cb), data);
}

int File_ExecFind2(const char *dir, int number, const char *pattern, FileFindFn cb, intptr_t data)
{
    // The number stands between the two names, which two_path cannot format, so exec_single is
    // used directly. Only the names need checking, as an int cannot disturb the fields.
    return exec_single("File_ExecFind2", FREQ_FIND, as_stored(cb), data, {dir, pattern}, [&](int label) {
        return std::snprintf(FileCmd, sizeof FileCmd, "put File@Access@Find2#L%d,%s,%d,%s", label, dir, number,
                             pattern);
    });
}

int File_ExecListDir(const char *dir, FileFindFn cb, intptr_t data)
{
    return one_path("File_ExecListDir", FREQ_LISTDIR, "put File@Access@ListDir#L%d,%s", dir, as_stored(cb), data);
}

int File_ExecMkdir(const char *dir, FileSingleFn cb, intptr_t data)
{
    return one_path("File_ExecMkdir", FREQ_MKDIR, "put File@Access@Mkdir#L%d,%s", dir, as_stored(cb), data);
}

int File_ExecCopy(const char *source, const char *destination, FileSingleFn cb, intptr_t data)
{
    return two_path("File_ExecCopy", FREQ_COPY, "put File@Access@Copy#L%d,%s,%s", source, destination,
                    as_stored(cb), data);
}

int File_ExecCopydir(const char *source, const char *destination, FileSingleFn cb, intptr_t data)
{
    return two_path("File_ExecCopydir", FREQ_COPYDIR, "put File@Access@Copydir#L%d,%s,%s", source, destination,
                    as_stored(cb), data);
}

int File_ExecRmdir(const char *dir, FileSingleFn cb, intptr_t data)
{
    return one_path("File_ExecRmdir", FREQ_RMDIR, "put File@Access@Rmdir#L%d,%s", dir, as_stored(cb), data);
}

int File_ExecMove(const char *source, const char *destination, FileSingleFn cb, intptr_t data)
{
    return two_path("File_ExecMove", FREQ_MOVE, "put File@Access@Move#L%d,%s,%s", source, destination,
                    as_stored(cb), data);
}

int File_ExecRemove(const char *path, FileSingleFn cb, intptr_t data)
{
    return one_path("File_ExecRemove", FREQ_REMOVE, "put File@Access@Remove#L%d,%s", path, as_stored(cb), data);
}

int File_ExecFindSFM(const char *dir, const char *pattern, FileFindFn cb, intptr_t data)
{
    return two_path("File_ExecFindSFM", FREQ_FINDSFM, "put File@Access@FindSFM#L%d,%s,%s", dir, pattern,
                    as_stored(cb), data);
}

int File_ExecUSBReload(XferNode **list, FileUsbFn cb, intptr_t data)
{
    // No names are sent, so the check passes with an empty set. A caller without a list gets
    // &NullXfer, which gives the request a list head to point to.
    return exec_single("File_ExecUSBReload", FREQ_USBRELOAD, as_stored(cb), data, {}, [&](int label) {
        return std::snprintf(FileCmd, sizeof FileCmd, "put File@Access@USB Storage Reload#L%d,", label);
    }, list ? list : &NullXfer);
}

int File_ExecUSBRefresh(XferNode **list, FileUsbFn cb, intptr_t data)
{
    return exec_single("File_ExecUSBRefresh", FREQ_USBREFRESH, as_stored(cb), data, {}, [&](int label) {
        return std::snprintf(FileCmd, sizeof FileCmd, "put File@Access@USB Storage Refresh#L%d,", label);
    }, list ? list : &NullXfer);
}

int File_ExecUSBReload_cancel(int label) { return queue_remove(label); }

int File_StatusFMDataPort(const char *device, FileDataPortFn cb, intptr_t data)
{
    // The device name is a field of the command path.
    if (!device || !*device || std::strpbrk(device, "@#")) {
        Log_Output(3, LOGMOD_FILEXFER, "File_StatusFMDataPort refused: device name [%.32s]", device ? device : "");
        return -1;
    }
    int label = exec_single("File_StatusFMDataPort", FREQ_FMDATAPORT, as_stored(cb), data, {device}, [&](int l) {
        // Here the label comes last and the device is part of the path before the "#". An "@" or
        // "#" inside the name would shift the path or end it early.
        return std::snprintf(FileCmd, sizeof FileCmd, "put File@Status@FM Data Port Status@%s#L%d", device, l);
    });
    // The queue is flushed at once instead of waiting for the program's loop to do it.
    if (label >= 0)
        Net_SendCommandQueue();
    return label;
}

int File_InstallPut(const char *local, const char *remote, const char *host)
{
    if (!local || !remote || !host)
        return -1;
    char source[128], destination[128];
    int a = std::snprintf(source, sizeof source, "MYHOST:%s", local);
    int b = std::snprintf(destination, sizeof destination, "%s:%s", host, remote);
    // snprintf returns the untruncated length, so a path that was cut is noticed here and not sent
    // to a wrong place.
    if (a >= static_cast<int>(sizeof source) || b >= static_cast<int>(sizeof destination)) {
        Log_Output(3, LOGMOD_FILEXFER, "File_InstallPut refused: path longer than 127 characters");
        return -1;
    }
    InstallWait wait{0, -1};
    int label = File_ExecTransfer(source, destination, installput_result, reinterpret_cast<intptr_t>(&wait));
    if (label < 0)
        return -1;
    wait.InstallPut_Loop = 1;
    // A setting of 0 or less still waits one second.
    const int seconds = GL_InstallPutTimeout < 1 ? 1 : GL_InstallPutTimeout;
    const uint64_t limit = static_cast<uint64_t>(seconds) * 1000u;
    uint64_t waited = 0;
    Uint32 last = SDL_GetTicks();
    while (wait.InstallPut_Loop) {
        Uint32 now = SDL_GetTicks();
        Uint32 elapsed = now >= last ? now - last : 0; // a counter that went back counts as no time
        // Keeps the turns about 10 ms apart so that the wait does not take the whole processor: 3
        // ms since the last reading means a delay of 7.
        if (elapsed <= 9)
            SDL_Delay(10 - elapsed);
        // The program's own loop does not run while this function blocks, so received lines and
        // both send queues are served here. The callback that ends the wait arrives this way.
        ReceiveCommand_Management();
        Net_SendCommandQueue();
        Net_SendBinCommandQueue();
        now = SDL_GetTicks();
        // Time is added up in small differences, so a tick counter that wraps loses one turn and
        // does not end the wait early.
        waited += now >= last ? now - last : 0;
        last = now;
        // The flag is tested again, so a result that came in during this turn counts even if the
        // limit was reached with it.
        if (wait.InstallPut_Loop && waited >= limit) {
            // Cancel names the request by the daemon's id. While that is still 0 there is nothing
            // to name, and the request is only dropped on this side.
            if (FileRequest *r = request_by_label(label); r && r->peer_id != 0) {
                std::snprintf(FileCmd, sizeof FileCmd, "put File@Transfer@Cancel#Lx,%d", r->peer_id);
                Net_SendCommand(FileCmd);
                // The flush has to happen here, since the function returns right after and no
                // further turn would send the line.
                Net_SendCommandQueue();
            }
            // The request holds the address of `wait`, which is gone after the return, so it must
            // leave the queue before that.
            queue_remove(label);
            Log_Output(3, LOGMOD_FILEXFER,
                       "File_InstallPut: no result for L%d within %d seconds; canceled", label, seconds);
            return -1;
        }
    }
    return wait.InstallPut_Ret;
}

// ---------------------------------------------------------------------------
// Transfer lists.

int File_ExecTransferList(XferNode **list, FileListFn cb, intptr_t data)
{
    if (!list || !*list)
        return -1;
    // Has to come before the nodes are sent, because transfer_command reads the work paths and
    // steps it sets.
    change_usb(*list);
    bool created;
    FileRequest *r = list_request(FREQ_XFERLIST, list, cb, data, "Transfer", &created);
    if (!r)
        return -1;
    int label = r->label;
    if (created) {
        XferNode *first = first_unsent(*list);
        if (first)
            File_SetDefaultRouteLamp(first, r->pane);
        // Page 0 asks whether any File page transfers in the background. If so, the restore data
        // gets the same caption, text and lamp, and the pane is remembered as the background one.
        if (BkgdFileTransfer_Check(0)) {
            PaneProgress_RestoreInit("Transfer", "");
            restore_progress(0, kJustAMoment);
            if (first)
                File_RestoreSetDefaultRouteLamp(first, r->pane);
            BkgdFileTransfer_SetPaneID(r->pane);
        }
    }
    // The pass ends once this many counted stills have been sent. Nodes behind that point stay
    // XFER_NEW, so a later pass can take them up.
    const int limit = GL_IsRamDisk ? 1 : 8;
    int stills = 0;
    bool converting = false;
    for (XferNode *n = *list; n && stills < limit; n = n->next) {
        if (n->state != XFER_NEW || refuse_node(r, n, false))
            continue;
        // This comes before transfer_command, which can change the extension in n->source.
        if (GL_FMThumbnailGetAfter == 0)
            set_thumbnailwait(n->source, r->pane);
        n->state = XFER_SENT;
        transfer_command(n, &converting);
        send_command(n);
        if ((std::strstr(n->source, ".SFM") || std::strstr(n->source, ".SFA")) && n->step > 0)
            stills++;
    }
    if (converting && r->pane)
        Pane_AppendMessage(r->pane, "File Converting...\n");
    list_pass_done(label);
    return label;
}

int File_ExecTransferList_BG(XferNode **list, FileListFn cb, intptr_t data)
{
    // Without a caption there is no pane. Unlike File_ExecTransferList it runs no change_usb, so
    // each node gets one command straight from source to destination.
    return exec_simple_list(FREQ_XFERLIST_BG, list, cb, data, nullptr);
}

int File_ExecFmGetList(XferNode **list, FileListFn cb, intptr_t data)
{
    if (!list || !*list)
        return -1;
    change_usb(*list);
    bool created;
    FileRequest *r = list_request(FREQ_FMGETLIST, list, cb, data, "Transfer", &created);
    if (!r)
        return -1;
    int label = r->label;
    if (created)
        if (XferNode *first = first_unsent(*list))
            PaneProgress_SetRouteLamp(r->pane, route_lamp(first->destination, false));
    for (XferNode *n = *list; n; n = n->next) {
        if (n->state != XFER_NEW || refuse_node(r, n, false))
            continue;
        if (GL_FMThumbnailGetAfter == 0)
            set_thumbnailwait(n->source, r->pane);
        n->state = XFER_SENT;
        // For a card the still goes to the work file first, and the XSTEP_USB_OUT row of kSteps
        // copies it on. Otherwise it goes directly to the destination.
        std::snprintf(FileCmd, sizeof FileCmd, "put File@Frame Memory@Get#L%d,%s,%s", n->label, n->source,
                      n->step == XSTEP_USB_OUT ? n->work : n->destination);
        send_command(n);
    }
    list_pass_done(label);
    return label;
}

int File_ExecFmGetList_BG(XferNode **list, FileListFn cb, intptr_t data)
{
    return exec_simple_list(FREQ_FMGETLIST_BG, list, cb, data, nullptr);
}

int File_ExecFmPutList(XferNode **list, FileListFn cb, intptr_t data)
{
    if (!list || !*list)
        return -1;
    change_usb(*list);
    bool created;
    FileRequest *r = list_request(FREQ_FMPUTLIST, list, cb, data, "Transfer", &created);
    if (!r)
        return -1;
    int label = r->label;
    if (created)
        if (XferNode *first = first_unsent(*list))
            File_SetDefaultRouteLamp(first, r->pane);
    for (XferNode *n = *list; n; n = n->next) {
        if (n->state != XFER_NEW || refuse_node(r, n, false))
            continue;
        // For a put the still's place in the frame memory is the destination, so that path is
        // given and not the source as in the get list.
        if (GL_FMThumbnailGetAfter == 0)
            set_thumbnailwait(n->destination, r->pane);
        n->state = XFER_SENT;
        if (n->step == XSTEP_USB_IN) {
            // As in transfer_command, the step moves to XSTEP_PUT so that the copy from the card
            // is followed by PutV3 and not by a plain transfer.
            n->step = XSTEP_PUT;
            std::snprintf(FileCmd, sizeof FileCmd, "put File@Access@Copy#L%d,%s,%s", n->label, n->source, n->work);
        } else {
            std::snprintf(FileCmd, sizeof FileCmd, "put File@Frame Memory@PutV3#L%d,%s,%s", n->label, n->source,
                          n->destination);
        }
        send_command(n);
    }
    list_pass_done(label);
    return label;
}

int File_ExecFmMkThumbList_BG(XferNode **list, FileListFn cb, intptr_t data)
{
    return exec_simple_list(FREQ_FMMKTHUMB_BG, list, cb, data, nullptr);
}

int File_ExecFmSFM2TIFList(XferNode **list, FileListFn cb, intptr_t data)
{
    return exec_simple_list(FREQ_SFM2TIF, list, cb, data, "Export");
}

int File_ExecFmTIF2SFMList(XferNode **list, FileListFn cb, intptr_t data)
{
    return exec_simple_list(FREQ_TIF2SFM, list, cb, data, "Import");
}

int File_ExecFmSFM2BMPList(XferNode **list, FileListFn cb, intptr_t data)
{
    return exec_simple_list(FREQ_SFM2BMP, list, cb, data, "Export");
}

int File_ExecFmBMP2SFMList(XferNode **list, FileListFn cb, intptr_t data)
{
    return exec_simple_list(FREQ_BMP2SFM, list, cb, data, "Import");
}

int File_ExecFmSFM2TGAList(XferNode **list, FileListFn cb, intptr_t data)
{
    return exec_simple_list(FREQ_SFM2TGA, list, cb, data, "Export");
}

int File_ExecFmTGA2SFMList(XferNode **list, FileListFn cb, intptr_t data)
{
    return exec_simple_list(FREQ_TGA2SFM, list, cb, data, "Import");
}

int File_ExecFieldInvert(XferNode **list, FileListFn cb, intptr_t data)
{
    return exec_simple_list(FREQ_FIELDINVERT, list, cb, data, "Field Invert");
}

int File_ExecCopyList(XferNode **list, FileListFn cb, intptr_t data)
{
    return exec_simple_list(FREQ_COPYLIST, list, cb, data, "Copy");
}

int MM_File_ExecCopyList(int flag, XferNode **list, FileListFn cb, intptr_t data)
{
    // The last argument has mm_macro_tmpfile_save run for each node with a .tmp source before its
    // copy is sent. The flag changes only the caption of the pane.
    return exec_simple_list(FREQ_COPYLIST, list, cb, data, flag ? "Transfer" : "Copy", true);
}

int File_ExecMoveList(XferNode **list, FileListFn cb, intptr_t data)
{
    return exec_simple_list(FREQ_MOVELIST, list, cb, data, "Rename");
}

int File_ExecRemoveList(XferNode **list, FileListFn cb, intptr_t data)
{
    // Only the source path of each node is sent; the destination is ignored.
    return exec_simple_list(FREQ_REMOVELIST, list, cb, data, "Delete");
}

int File_ExecCopydirList(XferNode **list, FileListFn cb, intptr_t data)
{
    return exec_simple_list(FREQ_COPYDIRLIST, list, cb, data, "Copy");
}

int File_ExecListDirList(XferNode **list, FileListFn cb, intptr_t data)
{
    return exec_simple_list(FREQ_LISTDIRLIST, list, cb, data, "Scanning Directory");
}

int File_ExecMakeVector(XferNode **list, FileListFn cb, intptr_t data)
{
    return exec_simple_list(FREQ_MAKEVECTOR, list, cb, data, "Make Vector File");
}
