// Frame-memory File module: transfers between the sides A and B and the
// report of a finished list.
#include "qx2/pages/file/fmem_file_xfer.h"

#include "qx2/framemem/fmctrl.h"
#include "qx2/pages/file/file_xfer.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace fmem {

// Turns the selected rows of side A or B into source and destination name pairs, runs them as one
// list and reports the outcome. transfer() sends each row down one of three paths: save_cell()
// from frame memory to a store, load_row() from a store to frame memory, or copy_row() between
// stores. All three add their pairs through xfer_add() to the shared FileXferList, which is
// emptied before building and read again by the result handlers. A Transfer carries the number
// counters and stop flags through the whole build.
XferNode *FileXferList = nullptr;
char FMDefaultName[16];
int DetailDelete_PaneID = 0;

namespace {

// A transfer under construction: the sides, the switcher flags, the four
// number counters [switcher][bank] and the loads left out.
struct Transfer {
    int from, to;
    bool a2b;
    int sw[2];
    // Where the next search for a free number starts. Planned files do not exist until the list
    // runs, so the searches must start past the numbers already given out in this list.
    int counter[2][2];
    int skipped;
    // Stops the building loops once set; transfer() then drops the whole list, so no partial
    // transfer is started.
    bool no_space;
};

// Extended registers count from FMEM_EXT_BASE, so FMEM_EXT_BASE + 4 becomes 4, while register 4 of
// the normal bank stays 4.
int index_in_bank(int reg) { return reg >= FMEM_EXT_BASE ? reg - FMEM_EXT_BASE : reg; }

FmemFileInfo info_of(int number, int group, int column, int host, int bank, int ancillary, const char *regname)
{
    // Fields not set below, such as model, kind and pair, stay zero.
    FmemFileInfo i{};
    i.number = number;
    i.group = group;
    i.column = column;
    i.host = host;
    i.bank = bank;
    i.ancillary = ancillary;
    ktr_strncpy(i.name, regname ? regname : "", sizeof i.name);
    return i;
}

// Raises both switchers' counters to the larger one in each bank: 5 and 8 both become 8. The two
// switchers' searches for the same frame then start from the same number.
void align(Transfer &t)
{
    for (int b = 0; b < 2; b++) {
        int m = t.counter[0][b] > t.counter[1][b] ? t.counter[0][b] : t.counter[1][b];
        t.counter[0][b] = t.counter[1][b] = m;
    }
}

// The register name of a found file's channel: the letter and the name
// without its own letter.
void regname_of(char letter, const char *name, char *out, size_t size)
{
    // The first character is taken to be the old channel letter and dropped: 'S' with "MLOGO"
    // gives "SLOGO". At most ten characters follow the letter, and an empty or null name gives the
    // letter alone.
    std::snprintf(out, size, "%c%.10s", letter, name && name[0] ? name + 1 : "");
}

// Save of one register of a Register-side cell.
void save_register(Transfer &t, const FmemCell &c, int reg, const char *regname)
{
    if (t.no_space)
        return;
    const FileSideRefs &dst = *file_side(t.to);
    // Column 0 is the first switcher; any other column counts as the second.
    int who = c.column == 0 ? 0 : 1, bank = c.bank ? 1 : 0;
    int num = get_regfile_empty(t.to, t.counter[who][bank], bank, who);
    if (num < 0) {
        t.no_space = true;
        return;
    }
    FmemFileInfo src = info_of(index_in_bank(reg), c.group, c.column, c.host, bank, c.ancillary, regname);
    // The mask keeps the switcher index and drops a specific host folder: host 257 becomes 1 in
    // the destination.
    FmemFileInfo dsti = info_of(num, c.group, c.column, c.host & 0xFF, bank, c.ancillary, regname);
    char s[128], d[128];
    // A failed info2name() leaves a partial name in its buffer, so the register is left out. The
    // counter moves on only after both names are built, so a failure uses up no number.
    if (info2name(&src, s, STORE_REGISTER, "", t.from, sizeof s) < 0 ||
        info2name(&dsti, d, *dst.dev, dst.dir, t.to, sizeof d) < 0)
        return;
    t.counter[who][bank] = num + 1;
    if (t.a2b) {
        change_framemem_ext(s);
        change_framemem_ext(d);
    }
    xfer_add(s, d);
}

void save_cell(Transfer &t, const FmemCell &c)
{
    int type = file_type();
    int k = c.model;
    if (type == TYPE_CLIP || type == TYPE_EXTCLIP) {
        // A clip without a main channel has its frames counted on the sub channel.
        int sub_only = FMCtrl_IsClipMain(k) ? 0 : 1;
        int frames = FMCtrl_GetClipFrameNum(k, sub_only);
        for (int f = 0; f < frames && !t.no_space; f++)
            for (int ch = 0; ch < 2; ch++) {
                int reg = FMCtrl_GetClipRegId(k, ch, f);
                // A negative register means there is nothing to save for this channel of the
                // frame; the other channel is still tried.
                if (reg < 0)
                    continue;
                const char *stored = FMCtrl2_GetRegNameMulti(reg);
                char regname[16];
                regname_of(ch ? 'S' : 'M', stored, regname, sizeof regname);
                save_register(t, c, reg, regname);
            }
        return;
    }
    // A still's name is used whole behind the new letter, unlike the clip registers above, whose
    // stored names already begin with one.
    const char *name = FMCtrl_GetStillName(k);
    for (int ch = 0; ch < 2; ch++) {
        if (!(ch ? FMCtrl_IsStillSub(k) : FMCtrl_IsStillMain(k)))
            continue;
        char regname[16];
        std::snprintf(regname, sizeof regname, "%c%.10s", ch ? 'S' : 'M', name ? name : "");
        save_register(t, c, FMCtrl_GetStillRegId(k, ch), regname);
    }
}

// Load of one switcher's files of a found entry into the frame memory.
void load_files(Transfer &t, const FmemFoundFiles &f, int who)
{
    const FileSideRefs &src = *file_side(t.from);
    const int numbers[2] = {f.main, f.sub};
    for (int ch = 0; ch < 2 && !t.no_space; ch++) {
        if (numbers[ch] == -1)
            continue;
        char regname[16];
        regname_of(ch ? 'S' : 'M', f.name, regname, sizeof regname);
        // A register name already in the frame memory is not loaded over. It is counted, and
        // transfer() shows the skipped message at the end.
        if (FMCtrl2_ExistRegName(regname)) {
            t.skipped++;
            continue;
        }
        int bank = f.bank ? 1 : 0;
        int reg = bank ? FMCtrl2_EmptyRegNo(t.counter[who][bank]) : FMCtrl_EmptyRegNo(t.counter[who][bank]);
        if (reg < 0) {
            t.no_space = true;
            return;
        }
        FmemFileInfo si = info_of(numbers[ch], f.group, f.column, f.host, bank, f.ancillary, regname);
        FmemFileInfo di = info_of(reg, f.group, f.column, f.host & 0xFF, bank, f.ancillary, regname);
        char s[128], d[128];
        if (info2name(&si, s, *src.dev, src.dir, t.from, sizeof s) < 0 ||
            info2name(&di, d, STORE_REGISTER, "", t.to, sizeof d) < 0)
            continue;
        // The register stays empty until the list runs, so the next search must start behind it:
        // after register 7 it starts at 8. Otherwise main and sub could be given the same one.
        t.counter[who][bank] = reg + 1;
        xfer_add(s, d);
    }
}

// Copy of one switcher's files of a found entry between stores.
void copy_files(Transfer &t, const FmemFoundFiles &f, int who)
{
    const FileSideRefs &src = *file_side(t.from), &dst = *file_side(t.to);
    const int numbers[2] = {f.main, f.sub};
    int bank = f.bank ? 1 : 0;
    for (int ch = 0; ch < 2 && !t.no_space; ch++) {
        if (numbers[ch] == -1)
            continue;
        // The copy takes a free number on the destination side and does not keep the source's
        // number. Main and sub each search for their own.
        int num = get_regfile_empty(t.to, t.counter[who][bank], bank, who);
        if (num < 0) {
            t.no_space = true;
            return;
        }
        char regname[16];
        regname_of(ch ? 'S' : 'M', f.name, regname, sizeof regname);
        FmemFileInfo si = info_of(numbers[ch], f.group, f.column, f.host, bank, f.ancillary, regname);
        FmemFileInfo di = info_of(num, f.group, f.column, f.host & 0xFF, bank, f.ancillary, regname);
        char s[128], d[128];
        if (info2name(&si, s, *src.dev, src.dir, t.from, sizeof s) < 0 ||
            info2name(&di, d, *dst.dev, dst.dir, t.to, sizeof d) < 0)
            continue;
        t.counter[who][bank] = num + 1;
        xfer_add(s, d);
    }
}

void load_row(Transfer &t, const FmemIndexEntry &x, int first_row, int rows)
{
    const std::vector<FmemFoundEntry> &base = ListBase[t.from];
    const FmemFoundEntry &e = base[x.first];
    if (x.kind == KIND_STILL) {
        // The selection is checked for another still of this name, in the list the rows were
        // chosen from: the mixed list for TYPE_ALL, else the stills. A duplicate leaves out the
        // whole row and counts once.
        int dup = file_type() == TYPE_ALL ? get_allfile_multi(t.from, first_row, rows, e.name, t.sw)
                                          : get_stillfile_multi(t.from, first_row, rows, e.name, t.sw);
        if (dup) {
            t.skipped++;
            return;
        }
        align(t);
        if (t.sw[0])
            load_files(t, e, 0);
        if (t.sw[1] && e.second)
            load_files(t, *e.second, 1);
        return;
    }
    if (get_clipfile_multi(t.from, e.bank, x.first, e.name, t.sw)) {
        t.skipped++;
        return;
    }
    char clip[16];
    clip_name_of(e.name, clip, sizeof clip);
    // The found list is sorted by name without the letter, so a clip's frames lie together. The
    // walk starts at the row's first entry and ends at the first one outside the clip.
    for (size_t k = static_cast<size_t>(x.first); k < base.size() && entry_in_clip(base[k], clip) && !t.no_space; k++) {
        // A frame in the other bank is passed over without ending the walk, as more frames of this
        // bank may follow.
        if (base[k].bank != e.bank)
            continue;
        // Aligned again before each frame, because a frame found on one switcher only moves just
        // that switcher's counter.
        align(t);
        if (t.sw[0])
            load_files(t, base[k], 0);
        if (t.sw[1] && base[k].second)
            load_files(t, *base[k].second, 1);
    }
}

void copy_entry(Transfer &t, const FmemFoundEntry &e)
{
    if (t.sw[0])
        copy_files(t, e, 0);
    if (t.sw[1] && e.second)
        copy_files(t, *e.second, 1);
}

// Unlike load_row(), this makes no check for duplicate names, since each copied file gets a number
// of its own.
void copy_row(Transfer &t, const FmemIndexEntry &x)
{
    const std::vector<FmemFoundEntry> &base = ListBase[t.from];
    const FmemFoundEntry &e = base[x.first];
    if (x.kind == KIND_STILL) {
        copy_entry(t, e);
        return;
    }
    char clip[16];
    clip_name_of(e.name, clip, sizeof clip);
    for (size_t k = static_cast<size_t>(x.first); k < base.size() && entry_in_clip(base[k], clip) && !t.no_space; k++) {
        if (base[k].bank != e.bank)
            continue;
        if (t.a2b)
            t.counter[1][0] = t.counter[0][0];
        copy_entry(t, base[k]);
    }
}

int transfer(int from, int to)
{
    const FileSideRefs &src = *file_side(from), &dst = *file_side(to);
    // Same store, directory, folder and selection would copy the rows onto themselves.
    if (*src.dev == *dst.dev && !std::strcmp(src.dir, dst.dir) && !std::strcmp(side_folder(from), side_folder(to)) &&
        *src.sel == *dst.sel)
        return -1;
    if (*src.dev == STORE_REGISTER && *dst.dev == STORE_REGISTER)
        return -1;
    std::vector<FmemIndexEntry> *idx = index_list(from);
    if (*src.dev != STORE_REGISTER && (ListBase[from].empty() || !idx || idx->empty()))
        return -1;
    // Zeroed, so the searches of both switchers and both banks start at number 0.
    Transfer t{};
    t.from = from;
    t.to = to;
    t.a2b = from == 0;
    switcher_flags(t.sw);
    // With no switcher chosen this returns 0, not an error, and leaves the previous list alone.
    if (!t.sw[0] && !t.sw[1])
        return 0;
    File_XferList_RemoveAll(&FileXferList);
    // With sel 4, ListNum 5 and max 3 the loop takes rows 4 to 6; rows beyond the end of the list
    // are passed over.
    int rows = ListNum < *src.max ? ListNum : *src.max;
    for (int r = *src.sel; r < *src.sel + rows && !t.no_space; r++) {
        if (*src.dev == STORE_REGISTER) {
            const std::vector<FmemRow> &list = *side_rows(from);
            if (r < 0 || r >= static_cast<int>(list.size()))
                continue;
            for (const FmemCell &c : list[r].cells)
                if (!c.hidden && !c.excluded && !t.no_space)
                    save_cell(t, c);
            continue;
        }
        if (r < 0 || r >= static_cast<int>(idx->size()))
            continue;
        const FmemIndexEntry &x = (*idx)[r];
        if (x.first < 0 || x.first >= static_cast<int>(ListBase[from].size()))
            continue;
        if (*dst.dev == STORE_REGISTER)
            load_row(t, x, *src.sel, rows);
        else
            copy_row(t, x);
    }
    if (t.no_space) {
        File_XferList_RemoveAll(&FileXferList);
        PaneMessage_Create("File Frame Memory", 2, "No Space");
        return -1;
    }
    if (t.skipped)
        PaneMessage_Create("File Frame Memory", 2, FileSkippedText);
    // Nothing to run, for example when every selected file was skipped.
    if (!FileXferList)
        return -1;
    FileListFn done = from == 0 ? dual_a2b_result : dual_b2a_result;
    if (*src.dev != STORE_REGISTER && *dst.dev != STORE_REGISTER)
        return File_ExecCopyList(&FileXferList, done, 0) < 0 ? -1 : 0;
    // Only transfers with the frame memory on one side mark the page as having a background
    // transfer. It is set before the start so that transfer_done() finds it when the list ends.
    BkgdFileTransfer_Set(GL_NowPage, 1);
    return File_ExecTransferList(&FileXferList, done, 0) < 0 ? -1 : 0;
}

int transfer_done(int label, intptr_t data, int from, int to)
{
    list_init(to);
    list_init(from);
    dual_init();
    // Must come before the background mark is cleared below: the display reads the mark to decide
    // whether to create the current page again.
    xferlist_result_display(label, data, *file_side(to)->dev == STORE_REGISTER);
    if (BkgdFileTransfer_Check(0)) {
        BkgdFileTransfer_Set(0, 0);
        PaneProgress_RestoreQuit();
    }
    return 0;
}

} // namespace

// Both names are checked before the pair is added. The builders ignore the -1, so one refused pair
// does not stop the rest of the list.
int xfer_add(const char *source, const char *destination)
{
    if (!listed_name_safe(source) || !listed_name_safe(destination)) {
        Log_Output(3, LOGMOD_FILEXFER, "frame-memory list: a name with a comma or control character is left out");
        return -1;
    }
    return File_XferList_Add(&FileXferList, source, destination);
}

void change_framemem_ext(char *name)
{
    if (!name)
        return;
    // Searches for the extension that is not wanted, so a name already matching SYS_FmemAncillary
    // stays unchanged. Both extensions have four characters, so the name is changed in place: with
    // the setting on, "MLOGO.SFM" becomes "MLOGO.SFA".
    char *p = std::strstr(name, SYS_FmemAncillary ? ".SFM" : ".SFA");
    if (p)
        std::memcpy(p, SYS_FmemAncillary ? ".SFA" : ".SFM", 4);
}

int dual_a2b_sel() { return transfer(0, 1); }
int dual_b2a_sel() { return transfer(1, 0); }
int dual_a2b_result(int label, intptr_t data) { return transfer_done(label, data, 0, 1); }
int dual_b2a_result(int label, intptr_t data) { return transfer_done(label, data, 1, 0); }

// One failed file does not end the walk: its message is collected, and files that did load are
// still moved to the chosen folder.
int xferlist_result_display(int, intptr_t, int into_device)
{
    Err_Clear();
    int errors = 0;
    for (const XferNode *n = FileXferList; n; n = n->next) {
        if (n->state == XFER_ERROR) {
            Err_Add("%s", n->message);
            errors++;
            continue;
        }
        // Only finished loads into the frame memory are moved, and only while a folder is chosen.
        if (n->state != XFER_DONE || !into_device || FolderID <= 0)
            continue;
        std::string src = n->source;
        size_t slash = src.rfind('/');
        if (slash == std::string::npos)
            continue;
        // Splits off the last two path parts: "X/HOST/MLOGO.SFM" gives the file "MLOGO.SFM" and
        // the host "HOST". The host folder tells which switcher received the still.
        std::string file = src.substr(slash + 1), host = src.substr(0, slash);
        size_t up = host.rfind('/');
        if (up != std::string::npos)
            host = host.substr(up + 1);
        int swr = file_switcher_of_folder(host);
        if (swr < 0)
            continue;
        // The register name ends at the first dot.
        std::string regname = file.substr(0, file.find('.'));
        // The target number is 16 for switcher 0 and 32 for switcher 1.
        Net_SendCommandFormat("put %d@Frame Mem@Folder@Move Still#0,%s,%d", (swr + 1) * 16, regname.c_str(),
                              FMCtrl_GetFolderId(FolderID));
    }
    // Errors open the error page and take precedence over returning to the current page.
    if (errors) {
        GL_CreatePage = PAGE_ERROR;
        return 1;
    }
    if (BkgdFileTransfer_Check(0))
        GL_CreatePage = GL_NowPage;
    return 0;
}

// Empties the list through its own function, which also resets the head pointer passed to it.
void xfer_Reset()
{
    File_XferList_RemoveAll(&FileXferList);
    FMDefaultName[0] = 0;
    DetailDelete_PaneID = 0;
}

} // namespace fmem
