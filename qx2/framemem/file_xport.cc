// Image import and still export: two transfer lists whose nodes walk
// through several steps. An import has the file daemon convert a picture
// of the memory card or the network share into one or two stills in a
// work folder, puts them into the registers the import page chose and
// removes the work files. An export fetches a still, uncompresses it when
// the frame memory keeps it compressed, converts it into a picture file
// (by the destination's extension, in any case) and removes the work
// files.
#include "qx2/framemem/file.h"

#include "common/panel_env.h"
#include "qx2/framemem/file_local.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/framemem/framemem.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace FileXfer {

namespace {

constexpr int kImportEntries = 5662;
constexpr char kMyHost[] = "MYHOST:";
// Register number + 1 of each entry; 0 for an entry never set.
std::array<int, kImportEntries> ImportFmNo{};
// Entry counters of switcher 1 and switcher 2.
std::array<int, 2> import_file_cnt{};

// The text ends in (or, for contains, holds) the extension in any case.
bool has_ext(const char *path, const char *ext) { return StrIStr(path, ext) != nullptr; }

// The panel's switcher whose host name is the destination, or null.
const DevRecord *destination_switcher(const char *destination)
{
    // At most eight table slots are looked at, whatever SYS_MySwrMax says, and null slots are
    // passed over. The test for an empty host name keeps an empty destination from matching an
    // unnamed switcher.
    for (int i = 0; i < SYS_MySwrMax && i < 8; i++) {
        const DevRecord *d = DEV_MySwr[i];
        if (d && d->hostname[0] && !std::strcmp(d->hostname, destination))
            return d;
    }
    return nullptr;
}

// A work path "MYHOST:<board path>" names a file that is there.
bool work_exists(const char *work)
{
    // A path without the prefix counts as absent. That covers the empty second output that
    // outputs() leaves when the work path has no comma, so import_step passes over its put and its
    // removal.
    if (!starts(work, kMyHost))
        return false;
    char real[512];
    return access(panel_path(work + std::strlen(kMyHost), real, sizeof real), F_OK) == 0;
}

// The two outputs of an import node (its work path split at ",").
void outputs(const XferNode *n, char first[128], char second[128])
{
    first[0] = second[0] = 0;
    const char *comma = std::strchr(n->work, ',');
    if (!comma) {
        ktr_strncpy(first, n->work, 128);
        return;
    }
    size_t len = static_cast<size_t>(comma - n->work);
    // The length is capped at 127 so that the copy and its terminator fit the caller's 128 bytes.
    // memcpy adds no terminator, hence the explicit zero after it.
    if (len > 127)
        len = 127;
    std::memcpy(first, n->work, len);
    first[len] = 0;
    ktr_strncpy(second, comma + 1, 128);
}

// The still name of a picture file: its file name's first 8 characters,
// cut at the first ".", made a register name.
void still_name(const char *path, char out[16])
{
    const char *slash = std::strrchr(path, '/');
    const char *file = slash ? slash + 1 : path;
    char name[16] = {};
    // The cut to 8 characters comes before the cut at the dot: "BACKGROUND.TIF" gives "BACKGROU",
    // while "LOGO.SUB.TIF" gives "LOGO.SUB" and then "LOGO". StrRegName sees only this shortened
    // name.
    std::snprintf(name, sizeof name, "%.8s", file);
    if (char *dot = std::strchr(name, '.'))
        *dot = 0;
    StrRegName(name);
    ktr_strncpy(out, name, 16);
}

const char *file_part(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// The progress pane of a new import or export, as for every transfer list.
FileRequest *xport_request(int kind, XferNode **list, FileListFn cb, intptr_t data, const char *caption, bool *created)
{
    *created = false;
    // queue_add may hand back a request that already has a pane. It is returned as it is with
    // created still false, so the callers set up the route lamp and the background pane only once
    // per request.
    FileRequest *r = queue_add(kind, list, reinterpret_cast<FileCallback>(cb), data);
    if (!r || r->pane)
        return r;
    *created = true;
    r->pane = PaneProgress_Create(caption, "", 1);
    pane_progress(r, 0, kJustAMoment);
    return r;
}

XferNode *first_new(XferNode *head)
{
    for (XferNode *n = head; n; n = n->next)
        if (n->state == XFER_NEW)
            return n;
    return nullptr;
}

int import_lamp(const XferNode *first)
{
    // An empty list, a destination that is none of the panel's switchers and a negative route
    // result all give 2. Only a known switcher with a route gives 3.
    if (!first || !destination_switcher(first->destination))
        return 2;
    return File_RouteSwitcher(first->destination, 1) >= 0 ? 3 : 2;
}

void skip(XferNode *n, const char *why)
{
    // Ends the node with a message on the pane and a log line, and sends no command. The caller
    // has to return right after it, or the node would go on to be converted.
    n->state = XFER_SKIPPED;
    node_message(n, node_file_name(n->source), why);
    Log_Output(3, LOGMOD_FILEXFER, "import L%d skipped: %s", n->label, why);
}

// The first step of an import node: the conversion command.
void import_start(XferNode *n)
{
    const char *format = has_ext(n->source, ".TIF") ? "TIF"
                         : has_ext(n->source, ".BMP") ? "BMP"
                         : has_ext(n->source, ".TGA") ? "TGA"
                         : has_ext(n->source, ".PNG") ? "PNG"
                                                      : nullptr;
    if (!format) {
        skip(n, "Not supported.");
        return;
    }
    // Only sources below these two folders are converted. Any other place ends the node as skipped
    // before a command is built.
    if (!starts(n->source, "MYHOST:/mnt/usb/") && !starts(n->source, "MYHOST:/var/nfs/user/")) {
        skip(n, "Not supported.");
        return;
    }
    const DevRecord *swr = destination_switcher(n->destination);
    if (!swr) {
        skip(n, "No such switcher.");
        return;
    }
    int code;
    switch (swr->active_line) {
    case 1: code = 1; break;
    case 2: code = 2; break;
    case 3: code = 4; break;
    case 6: code = swr->frame_rate == 25 ? 5 : 6; break;
    default: code = 3; break;
    }
    n->step = XSTEP_IMPORT;
    char name[16];
    still_name(n->source, name);
    const char *ext = SYS_FmemV6 ? "SF2" : "SFM";
    // Only the file name is searched, so a folder with ".SUB" in its name has no effect. The match
    // is case-sensitive, unlike the one for the format.
    bool sub_first = std::strstr(file_part(n->source), ".SUB") != nullptr;
    // Both outputs share the work field, joined by a comma that outputs() splits at later. For
    // destination "SW1" and a still name of "LOGO" with SF2 files, the first is
    // "MYHOST:/var/tmp/XPORT/SW1/MLOGO.FMEM_001.SF2" and the second has "SLOGO.FMEM_002.SF2". With
    // ".SUB" in the source name the letters M and S change places, while the numbers 001 and 002
    // stay.
    std::snprintf(n->work, sizeof n->work, "MYHOST:/var/tmp/XPORT/%.15s/%c%.8s.FMEM_%03d.%s,MYHOST:/var/tmp/XPORT/%.15s/%c%.8s.FMEM_%03d.%s",
                  n->destination, sub_first ? 'S' : 'M', name, 1, ext, n->destination, sub_first ? 'M' : 'S', name, 2,
                  ext);
    if (SYS_FmemV6)
        std::snprintf(FileCmd, sizeof FileCmd, "put File@Frame Memory@%s2SFM with Compress#L%d,%s,%s,%d,0,0", format,
                      n->label, n->source, n->work, code);
    else
        std::snprintf(FileCmd, sizeof FileCmd, "put File@Frame Memory@%s2SFM#L%d,%s,%s,%d,0,0", format, n->label,
                      n->source, n->work, code);
    send_command(n);
}

// The register file name of an import put.
void put_name(const XferNode *n, const char *output, int number, char *out, size_t size)
{
    if (!SYS_FmemV6) {
        std::snprintf(out, size, "%s:FMEM_%03d.SFM", n->destination, number);
        return;
    }
    const char *bank = n->extended ? "FMEX" : "FMEM";
    const char *ext = std::strstr(output, ".SFA") ? "SF4" : "SF2";
    // Four-digit registers lose the underscore: 12 gives "FMEM_012.SF2" and 1000 gives
    // "FMEM1000.SF2".
    if (number >= 1000)
        std::snprintf(out, size, "%s:%s%04d.%s", n->destination, bank, number, ext);
    else
        std::snprintf(out, size, "%s:%s_%03d.%s", n->destination, bank, number, ext);
}

// Runs one step of an import after the conversion: put the first output, put the second, remove
// the first, remove the second. It returns 1 when a command went out and 0 when nothing is left to
// send.
int import_step(XferNode *n)
{
    char first[128], second[128], reg[160];
    outputs(n, first, second);
    switch (n->step) {
    case XSTEP_IMPORT: {
        // The step moves on before anything is sent, so the next call continues with the following
        // step, and so does the direct call below when this step has nothing to do.
        n->step = XSTEP_IMPORT + 1;
        n->state = XFER_SENT;
        // The tenth character of the destination picks the counter: '2' takes the second one,
        // anything else the first. The length test keeps shorter names from being read past their
        // end.
        int unit = std::strlen(n->destination) >= 10 && n->destination[9] == '2' ? 1 : 0;
        int e1 = 0, e2 = 0;
        // Both entries are taken here, before either put, and only for outputs that exist. A
        // picture that gave one still therefore uses up one entry, and the next import goes on
        // with the entry after it.
        if (work_exists(first))
            e1 = import_file_cnt[static_cast<size_t>(unit)]++;
        if (work_exists(second))
            e2 = import_file_cnt[static_cast<size_t>(unit)]++;
        n->main_reg = import_register(work_exists(first) ? e1 : 0);
        n->sub_reg = import_register(work_exists(second) ? e2 : 0);
        // An entry never set gives register 0 and its put is left out. The file is still removed
        // later, because the removal steps test only that it exists. A missing output looks up
        // entry 0 and gets 9999, so the existence test is needed as well.
        if (work_exists(first) && n->main_reg > 0) {
            put_name(n, first, n->main_reg, reg, sizeof reg);
            std::snprintf(FileCmd, sizeof FileCmd, "put File@Frame Memory@PutV3#L%d,%s,%s", n->label, first, reg);
            send_command(n);
            return 1;
        }
        // With nothing to send, no answer would come to drive the node on, so the next step runs
        // at once. The recursion ends because each step raises the step number or finishes the
        // node.
        return import_step(n);
    }
    case XSTEP_IMPORT + 1:
        n->step = XSTEP_IMPORT + 2;
        n->state = XFER_SENT;
        if (work_exists(second) && n->sub_reg > 0) {
            put_name(n, second, n->sub_reg, reg, sizeof reg);
            std::snprintf(FileCmd, sizeof FileCmd, "put File@Frame Memory@PutV3#L%d,%s,%s", n->label, second, reg);
            send_command(n);
            return 1;
        }
        return import_step(n);
    case XSTEP_IMPORT + 2:
        n->step = XSTEP_IMPORT + 3;
        n->state = XFER_SENT;
        if (work_exists(first)) {
            std::snprintf(FileCmd, sizeof FileCmd, "put File@Access@Remove#L%d,%s", n->label, first);
            send_command(n);
            return 1;
        }
        return import_step(n);
    case XSTEP_IMPORT + 3:
        n->step = XSTEP_NONE;
        n->state = XFER_SENT;
        if (work_exists(second)) {
            std::snprintf(FileCmd, sizeof FileCmd, "put File@Access@Remove#L%d,%s", n->label, second);
            send_command(n);
            return 1;
        }
        // Reached only when there is no second file to remove. No command is pending then, so the
        // node is marked done here.
        n->state = XFER_DONE;
        return 0;
    default: return 0;
    }
}

// The converter of an export by the destination's extension, in any case.
const char *export_converter(const char *destination)
{
    if (has_ext(destination, ".TIF"))
        return "SFM2TIF";
    if (has_ext(destination, ".BMP"))
        return "SFM2BMP";
    if (has_ext(destination, ".PNG"))
        return "SFM2PNG";
    return "SFM2TGA";
}

// Walks a fetched still through uncompress, removal of the compressed file, conversion and removal
// of the uncompressed file. A node that starts at the third step skips the first two, as its work
// file is already an SFM.
int export_step(XferNode *n)
{
    n->state = XFER_SENT;
    switch (n->step) {
    case XSTEP_EXPORT: {
        n->step = XSTEP_EXPORT + 1;
        char sfm[128];
        ktr_strncpy(sfm, n->work, sizeof sfm);
        size_t len = std::strlen(sfm);
        // The last four characters are overwritten in place: "MLOGO.FMEM_000.SF2" becomes
        // "MLOGO.FMEM_000.SFM". The length stays the same, so the terminator is kept.
        if (len >= 4)
            std::memcpy(sfm + len - 4, ".SFM", 4);
        std::snprintf(FileCmd, sizeof FileCmd, "put File@Frame Memory@Uncompress#L%d,%s,%s", n->label, n->work, sfm);
        break;
    }
    case XSTEP_EXPORT + 1: {
        n->step = XSTEP_EXPORT + 2;
        // The removal command has to be built before the work path is changed, since it names the
        // compressed file. The steps after it then use the SFM path.
        std::snprintf(FileCmd, sizeof FileCmd, "put File@Access@Remove#L%d,%s", n->label, n->work);
        size_t len = std::strlen(n->work);
        if (len >= 4)
            std::memcpy(n->work + len - 4, ".SFM", 4);
        break;
    }
    case XSTEP_EXPORT + 2:
        n->step = XSTEP_EXPORT + 3;
        std::snprintf(FileCmd, sizeof FileCmd, "put File@Frame Memory@%s#L%d,%s,%s", export_converter(n->destination),
                      n->label, n->work, n->destination);
        break;
    case XSTEP_EXPORT + 3:
        n->step = XSTEP_NONE;
        std::snprintf(FileCmd, sizeof FileCmd, "put File@Access@Remove#L%d,%s", n->label, n->work);
        break;
    default: n->state = XFER_DONE; return 0;
    }
    send_command(n);
    return 1;
}

} // namespace

int import_register(int entry)
{
    // Entries count from 1 here but from 0 in File_ExecFmImportRegNoSet: entry 1 reads slot 0. The
    // result is the stored register number + 1, 0 for a slot never set, or 9999 outside the table.
    if (entry >= 1 && entry <= kImportEntries)
        return ImportFmNo[static_cast<size_t>(entry - 1)];
    return 9999;
}

int import_counter(int unit) { return unit >= 0 && unit < 2 ? import_file_cnt[static_cast<size_t>(unit)] : -1; }

void xport_reset()
{
    ImportFmNo.fill(0);
    import_file_cnt.fill(0);
}

// Picks the chain by the node's step number. A step outside both ranges has no follow-up command
// and gives 0.
int xport_next_step(FileRequest *, XferNode *node)
{
    if (node->step >= XSTEP_IMPORT && node->step <= XSTEP_IMPORT + 3)
        return import_step(node);
    if (node->step >= XSTEP_EXPORT && node->step <= XSTEP_EXPORT + 3)
        return export_step(node);
    return 0;
}

} // namespace FileXfer

using namespace FileXfer;

int File_ExecFmImportList(XferNode **list, FileListFn cb, intptr_t data)
{
    if (!list || !*list)
        return -1;
    bool created;
    FileRequest *r = xport_request(FREQ_IMPORT, list, cb, data, "Import", &created);
    if (!r)
        return -1;
    // The label is read early, so the request is not touched again after list_pass_done.
    int label = r->label;
    if (created) {
        int lamp = import_lamp(first_new(*list));
        PaneProgress_SetRouteLamp(r->pane, lamp);
        if (BkgdFileTransfer_Check(0)) {
            PaneProgress_RestoreInit("Import", "");
            restore_progress(0, kJustAMoment);
            PaneProgress_RestoreSetRouteLamp(r->pane, lamp);
            BkgdFileTransfer_SetPaneID(r->pane);
        }
    }
    // Nodes already under way count towards the limit, so each pass only fills the free places:
    // with a limit of 4 and three nodes sent or acknowledged, one new import starts.
    const int limit = GL_IsRamDisk ? 1 : 4;
    int busy = 0;
    for (XferNode *n = *list; n && busy < limit; n = n->next) {
        if (n->state == XFER_SENT || n->state == XFER_ACKED) {
            busy++;
            continue;
        }
        if (n->state != XFER_NEW || refuse_node(r, n, false))
            continue;
        if (GL_FMThumbnailGetAfter == 0)
            set_thumbnailwait(n->destination, r->pane);
        // The state is set before import_start so that a skip can overwrite it. A skipped node
        // then takes no place, and the loop goes on to the next one.
        n->state = XFER_SENT;
        import_start(n);
        if (n->state == XFER_SENT)
            busy++;
    }
    list_pass_done(label);
    return label;
}

int File_ExecFmExportList(XferNode **list, FileListFn cb, intptr_t data)
{
    if (!list || !*list)
        return -1;
    bool created;
    FileRequest *r = xport_request(FREQ_EXPORT, list, cb, data, "Export", &created);
    if (!r)
        return -1;
    int label = r->label;
    if (created) {
        XferNode *first = first_new(*list);
        if (first)
            File_SetDefaultRouteLamp(first, r->pane);
        if (BkgdFileTransfer_Check(0)) {
            PaneProgress_RestoreInit("Export", "");
            restore_progress(0, kJustAMoment);
            if (first)
                File_RestoreSetDefaultRouteLamp(first, r->pane);
            BkgdFileTransfer_SetPaneID(r->pane);
        }
    }
    // This limit counts the exports started in this pass. Nodes already under way are passed over
    // without being counted.
    const int limit = GL_IsRamDisk ? 1 : 8;
    int started = 0;
    for (XferNode *n = *list; n && started < limit; n = n->next) {
        if (n->state != XFER_NEW || refuse_node(r, n, false))
            continue;
        if (GL_FMThumbnailGetAfter == 0)
            set_thumbnailwait(n->source, r->pane);
        n->state = XFER_SENT;
        // With compressed stills the chain begins at the uncompress step; otherwise it goes
        // straight to the conversion once the still is fetched.
        n->step = SYS_FmemV6 ? XSTEP_EXPORT : XSTEP_EXPORT + 2;
        // The source name is changed in the caller's node, so that the Get below asks for the
        // compressed file. A source without ".SFM" stays as it is.
        if (SYS_FmemV6)
            if (char *sfm = std::strstr(n->source, ".SFM"))
                std::memcpy(sfm, ".SF2", 4);
        char name[16];
        still_name(n->destination, name);
        const bool sub = std::strstr(file_part(n->destination), ".SUB") != nullptr;
        std::snprintf(n->work, sizeof n->work, "MYHOST:/var/tmp/%c%s.FMEM_000.%s", sub ? 'S' : 'M', name,
                      SYS_FmemV6 ? "SF2" : "SFM");
        std::snprintf(FileCmd, sizeof FileCmd, "put File@Frame Memory@Get#L%d,%s,%s", n->label, n->source, n->work);
        send_command(n);
        started++;
    }
    list_pass_done(label);
    return label;
}

int File_ExecFmImportStartRegNoSet(int n)
{
    // Sets both counters to the same start and leaves the register table alone. Starting at 1
    // makes the first still use the register stored for entry 0.
    import_file_cnt.fill(n);
    return 0;
}

int File_ExecFmImportRegNoSet(int reg, int entry)
{
    if (entry < 0 || entry >= kImportEntries)
        return -1;
    // Storing the number plus one keeps register 0 apart from an entry never set: 0 is stored as 1
    // and put as "FMEM_001". A reg of -1 stores 0 and so clears the entry.
    ImportFmNo[static_cast<size_t>(entry)] = reg + 1;
    return 0;
}
