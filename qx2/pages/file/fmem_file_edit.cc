// Frame-memory File module: rename, delete and bank conversion of the
// File Edit page's block (side C), on the frame memory through menu
// commands or in a store through move and remove lists.
#include "qx2/draw/window.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/pages/file/fmem_file_xfer.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

namespace fmem {

namespace {

// Renames, deletes and converts the rows of side C's block, which starts at ListSelC and is
// ListNum long. A rename or delete is checked first and carried out once its window or pane is
// answered; a conversion starts at once and works in a store only. With DevC at STORE_REGISTER the
// work goes out as menu commands row by row, otherwise the block's files are collected on
// FileXferList and handed over as one list, whose result function sets up side C again.
// FMDefaultName and a delete's list carry state from question to answer, so they must survive in
// between.
constexpr char kDeleteText[] = "This operation will cause the data to be\ndeleted in the file.\n\nContinue?";

// Rows of side C's block: one for a clip rename, else the smaller of the
// block size and the row count.
int block_rows(bool rename)
{
    int type = file_type();
    // The rows are not counted from ListSelC, so a block may run past the end of the list; callers
    // skip the rows that give no entry or cell. A clip is renamed alone, because the typed name is
    // numbered over its own frames.
    int rows = ListNum < ListMaxC ? ListNum : ListMaxC;
    if (rename && (type == TYPE_CLIP || type == TYPE_EXTCLIP) && rows > 1)
        rows = 1;
    return rows < 0 ? 0 : rows;
}

bool clip_type()
{
    // This goes by the type of the page. Under TYPE_ALL it is false even for a clip's row, which
    // is why the store side looks at the kind in the index entry instead.
    int type = file_type();
    return type == TYPE_CLIP || type == TYPE_EXTCLIP;
}

// Side C's found entries and index list of the current type, or null when
// either is missing or empty.
const std::vector<FmemIndexEntry> *store_lists()
{
    const std::vector<FmemIndexEntry> *idx = index_list(2);
    if (ListBase[2].empty() || !idx || idx->empty())
        return nullptr;
    return idx;
}

const FmemFoundEntry *entry_of_row(const std::vector<FmemIndexEntry> &idx, int row)
{
    if (row < 0 || row >= static_cast<int>(idx.size()))
        return nullptr;
    // The result points into ListBase[2], and add_row_files works out the entry's position from
    // that address, so the list must not change while the pointer is in use.
    int k = idx[row].first;
    return k >= 0 && k < static_cast<int>(ListBase[2].size()) ? &ListBase[2][k] : nullptr;
}

// What becomes of one stored file: the destination register name (empty:
// the same) and number (-1: the same) and bank.
using FileTarget = bool (*)(const FmemFoundFiles &f, char letter, int who, int *counter, char *regname,
                            int *number, int *bank);

// Appends one switcher's files of an entry (main, then sub) with the
// target `to`; an empty destination for a delete. False when a target
// found no number.
bool add_files(const FmemFoundFiles &f, int who, int *counter, FileTarget to, bool remove)
{
    const int numbers[2] = {f.main, f.sub};
    for (int ch = 0; ch < 2; ch++) {
        // -1 marks a channel for which the entry has no file.
        if (numbers[ch] == -1)
            continue;
        char letter = ch ? 'S' : 'M';
        char regname[16];
        // The first letter is set from the channel: an entry named "MNEWS" gives "SNEWS" for its
        // sub file.
        std::snprintf(regname, sizeof regname, "%c%.14s", letter, f.name[0] ? f.name + 1 : "");
        FmemFileInfo si{};
        si.number = numbers[ch];
        si.group = f.group;
        si.column = f.column;
        si.host = f.host;
        si.bank = f.bank;
        si.ancillary = f.ancillary;
        ktr_strncpy(si.name, regname, sizeof si.name);
        char s[128], d[128] = "";
        if (info2name(&si, s, DevC, DirC, 2, sizeof s) < 0)
            continue;
        // A delete never calls the target, so it may be null, and d stays empty.
        if (!remove) {
            FmemFileInfo di = si;
            di.host = f.host & 0xFF;
            int number = si.number, bank = si.bank;
            // Only a target without a number ends the run; a name that cannot be built just leaves
            // its own file out.
            if (!to(f, letter, who, counter, di.name, &number, &bank))
                return false;
            di.number = number;
            di.bank = bank;
            if (info2name(&di, d, DevC, DirC, 2, sizeof d) < 0)
                continue;
        }
        xfer_add(s, d);
    }
    return true;
}

// Every file of a store row: a still entry's two switchers, or each frame of
// a clip entry's clip in its bank. The counters go up after a row (still,
// `step_frame` false) or after each frame.
bool add_row_files(const FmemFoundEntry &e, int kind, const int sw[2], int counter[2], FileTarget to, bool remove,
                   bool step_frame)
{
    const std::vector<FmemFoundEntry> &base = ListBase[2];
    size_t first = static_cast<size_t>(&e - base.data()), last = first + 1;
    // A clip's row points at one entry, and the run grows over the entries behind it while they
    // belong to the same clip, so a clip's frames have to be neighbours in the list.
    if (kind != KIND_STILL) {
        char clip[16];
        clip_name_of(e.name, clip, sizeof clip);
        while (last < base.size() && entry_in_clip(base[last], clip))
            last++;
    }
    for (size_t k = first; k < last; k++) {
        const FmemFoundEntry &f = base[k];
        // A row stands for the clip in one bank; frames of the same clip in the other bank are
        // passed over.
        if (kind != KIND_STILL && f.bank != e.bank)
            continue;
        // An entry with neither main nor sub has nothing for the first switcher but may still hold
        // files in second.
        if (sw[0] && (f.main != -1 || f.sub != -1)) {
            if (!add_files(f, 0, &counter[0], to, remove))
                return false;
            if (step_frame)
                counter[0]++;
        }
        if (sw[1] && f.second) {
            if (!add_files(*f.second, 1, &counter[1], to, remove))
                return false;
            if (step_frame)
                counter[1]++;
        }
    }
    return true;
}

// The typed name of the running rename and whether it is numbered.
char RenameTo[16];
// Must be set for each row before its files are added, since rename_target learns it only from
// here.
bool RenameNumbered;

// Reads the counter without moving it, so the main and sub files of a frame share a number: "NEWS"
// at 7 gives "MNEWS0007" and "SNEWS0007". The longest result has 1 + 8 + 4 characters and fits the
// 16 bytes that regname must offer.
bool rename_target(const FmemFoundFiles &, char letter, int, int *counter, char *regname, int *, int *)
{
    if (RenameNumbered)
        std::snprintf(regname, 16, "%c%.8s%04d", letter, RenameTo, *counter % 10000);
    else
        std::snprintf(regname, 16, "%c%.8s", letter, RenameTo);
    return true;
}

bool convert_target(const FmemFoundFiles &f, char, int who, int *counter, char *, int *number, int *bank)
{
    // The file moves to the other bank, and the counter is set behind the number found: when 5 is
    // free, the next file is looked up from 6. The moves run only after the whole list is built,
    // so 5 could be offered again otherwise.
    int other = f.bank ? 0 : 1;
    int n = get_regfile_empty(2, *counter, other, who);
    if (n < 0)
        return false;
    *number = n;
    *bank = other;
    *counter = n + 1;
    return true;
}

// The window's callback returns nothing, so the result is dropped here; single_rename_exec shows
// its own messages for a refused name.
void rename_entered(const char *text) { single_rename_exec(text); }

// The rename commands of one Register-side row.
void rename_register_row(const FmemCell &c, const char *name, int *counter)
{
    if (clip_type()) {
        int k = c.model;
        // The frames are counted on the sub channel only when the clip has no main.
        int frames = FMCtrl_GetClipFrameNum(k, FMCtrl_IsClipMain(k) ? 0 : 1);
        for (int f = 0; f < frames; f++) {
            for (int ch = 0; ch < 2; ch++) {
                // A channel without a register or a name is passed over, yet the counter goes up
                // once per frame, so the number follows the frame's place in the clip and both
                // channels share it.
                int reg = FMCtrl_GetClipRegId(k, ch, f);
                const char *cur = reg >= 0 ? FMCtrl2_GetRegNameMulti(reg) : nullptr;
                if (!cur)
                    continue;
                Net_SendCommandFormat("put Frame Mem@File@Rename Thumbnail@Single#%s,%c%s%04d", cur, ch ? 'S' : 'M',
                                      name, *counter);
                Net_SendCommand("QX2WAIT#1");
            }
            (*counter)++;
        }
        return;
    }
    int k = c.model;
    const char *old = FMCtrl_GetStillName(k);
    for (int ch = 0; ch < 2; ch++) {
        if (!old || !(ch ? FMCtrl_IsStillSub(k) : FMCtrl_IsStillMain(k)))
            continue;
        char letter = ch ? 'S' : 'M';
        // Numbering goes by ListNum, as in single_rename_exec: a lone still becomes "MNEWS", a
        // block of two "MNEWS0000" and "MNEWS0001".
        if (ListNum == 1)
            Net_SendCommandFormat("put Frame Mem@File@Rename Thumbnail@Single#%c%s,%c%s", letter, old, letter, name);
        else
            Net_SendCommandFormat("put Frame Mem@File@Rename Thumbnail@Single#%c%s,%c%s%04d", letter, old, letter,
                                  name, *counter);
        Net_SendCommand("QX2WAIT#1");
    }
    (*counter)++;
}

// The delete commands of one Register-side row.
void delete_register_row(const FmemCell &c)
{
    int k = c.model;
    if (!clip_type()) {
        const char *name = FMCtrl_GetStillName(k);
        for (int ch = 0; ch < 2; ch++) {
            if (!name || !(ch ? FMCtrl_IsStillSub(k) : FMCtrl_IsStillMain(k)))
                continue;
            Net_SendCommandFormat("put Frame Mem@File@Delete Thumbnail@Single#%c%s", ch ? 'S' : 'M', name);
            Net_SendCommand("QX2WAIT#1");
        }
        return;
    }
    const char *name = FMCtrl_GetClipName(k);
    if (!name)
        return;
    bool main = FMCtrl_IsClipMain(k) != 0;
    // A pair goes with one command under its main name, a clip of one channel under that channel's
    // letter.
    if (FMCtrl_IsClipPair(k))
        Net_SendCommandFormat("put Frame Mem@Clip@Delete#1,M%s", name);
    else
        Net_SendCommandFormat("put Frame Mem@Clip@Delete#0,%c%s", main ? 'M' : 'S', name);
    // The value sent grows with the clip but has a floor of 10 frames: 5 frames give 101, 30 give
    // 301.
    int frames = FMCtrl_GetClipFrameNum(k, main ? 0 : 1);
    Net_SendCommandFormat("QX2WAIT#%d", (frames > 10 ? frames : 10) * 10 + 1);
}

} // namespace

int single_rename_sel()
{
    if (ListMaxC <= 0)
        return -1;
    int sw[2];
    switcher_flags(sw);
    if (!sw[0] && !sw[1])
        return 0;
    char name[16] = "";
    // Eight characters is the longest name. Where four digits will follow, only 4 may be typed, so
    // that 4 + 4 stays within it.
    int limit = 8;
    if (DevC == STORE_REGISTER) {
        const FmemCell *c = first_present(2, ListSelC);
        if (!c)
            return -1;
        if (clip_type()) {
            const char *clip = FMCtrl_GetClipName(c->model);
            ktr_strncpy(name, clip ? clip : "", sizeof name);
            limit = 4;
        } else {
            const char *still = FMCtrl_GetStillName(c->model);
            ktr_strncpy(name, still ? still : "", sizeof name);
            if (ListNum == 1)
                limit = isDualProc_DualLink() || isSingleProc_DualLink() ? 7 : 8;
            else
                limit = 4;
        }
    } else {
        const std::vector<FmemIndexEntry> *idx = store_lists();
        const FmemFoundEntry *e = idx ? entry_of_row(*idx, ListSelC) : nullptr;
        if (!e)
            return -1;
        if ((*idx)[ListSelC].kind != KIND_STILL) {
            clip_name_of(e->name, name, sizeof name);
            limit = 4;
        } else {
            // On this page a block of stills can reach from one bank into the other; the banks of
            // its first and last rows are compared.
            if (file_type() == TYPE_ALL) {
                const FmemFoundEntry *last = entry_of_row(*idx, ListSelC + block_rows(true) - 1);
                if (last && last->bank != e->bank) {
                    PaneMessage_Create("Rename", 2,
                                       "This operation is inhibited because of the\nillegal combination in the "
                                       "selected files.");
                    return -1;
                }
            }
            ktr_strncpy(name, e->name[0] ? e->name + 1 : "", sizeof name);
            limit = ListNum == 1 ? 8 : 4;
        }
    }
    // The name offered is cut to what may be typed: "NEWS0003" opens as "NEWS".
    if (limit == 4)
        name[4] = 0;
    // single_rename_exec compares the typed name with this one to notice that nothing was changed.
    ktr_strncpy(FMDefaultName, name, sizeof FMDefaultName);
    CreateWindow(3, "File Name", FMDefaultName, WinTextFn{rename_entered}, limit, nullptr);
    return 0;
}

int single_rename_exec(const char *typed)
{
    char name[32];
    ktr_strncpy(name, typed ? typed : "", sizeof name);
    StrFileName(name);
    // Tested after StrFileName has worked on the text, so a name that it leaves empty is refused
    // too.
    if (!name[0]) {
        PaneMessage_Create("Invalid Name", 2, "Empty...");
        return -1;
    }
    if (!std::strcmp(name, FMDefaultName))
        return -2;
    // Read again rather than kept from single_rename_sel, as the window was open in between.
    int sw[2];
    switcher_flags(sw);
    if (!sw[0] && !sw[1])
        return 0;
    int rows = block_rows(true);
    if (DevC == STORE_REGISTER) {
        // A lone still is looked up among the stills. Names that will be numbered are looked up by
        // their common part, as a clip's name.
        const char *folder = !clip_type() && ListNum == 1 ? is_stillfile_exist(name) : is_clipfile_exist(name);
        if (folder) {
            char text[160];
            std::snprintf(text, sizeof text,
                          "This name is already existing in\n\"%s\" folder.\nPlease enter other name.", folder);
            PaneMessage_Create("Invalid Name", 2, text);
            return -1;
        }
        // The sequence is opened and closed on the same condition with no return in between, so
        // each #1 gets its #0.
        bool sequence = clip_type() || ListNum > 1;
        if (sequence)
            Net_SendCommand("put Frame Mem@Clip@Rename Sequence#1");
        int counter = 0;
        for (int r = ListSelC; r < ListSelC + rows; r++)
            if (const FmemCell *c = first_present(2, r))
                rename_register_row(*c, name, &counter);
        if (sequence)
            Net_SendCommand("put Frame Mem@Clip@Rename Sequence#0");
        return 0;
    }
    const std::vector<FmemIndexEntry> *idx = store_lists();
    if (!idx)
        return -1;
    // Pairs left over from an earlier operation would be moved along otherwise.
    File_XferList_RemoveAll(&FileXferList);
    ktr_strncpy(RenameTo, name, sizeof RenameTo);
    int counter[2] = {0, 0};
    for (int r = ListSelC; r < ListSelC + rows; r++) {
        const FmemFoundEntry *e = entry_of_row(*idx, r);
        if (!e)
            continue;
        int kind = (*idx)[r].kind;
        RenameNumbered = kind != KIND_STILL || ListNum > 1;
        add_row_files(*e, kind, sw, counter, rename_target, false, kind != KIND_STILL);
        // A clip's frames were counted inside add_row_files; a still's row moves the counters
        // here, after its main and sub files took the same number.
        if (kind == KIND_STILL) {
            counter[0] += sw[0];
            counter[1] += sw[1] && e->second;
        }
    }
    if (!FileXferList)
        return -1;
    return File_ExecMoveList(&FileXferList, single_rename_result, 0) < 0 ? -1 : 0;
}

int single_delete_sel()
{
    if (ListMaxC <= 0)
        return -1;
    int sw[2];
    switcher_flags(sw);
    if (!sw[0] && !sw[1])
        return 0;
    // In a store the files are collected before the question, so the answer applies to the block
    // as it was when asked. On the register side nothing is collected, and single_delete_exec
    // reads the rows at the time of the answer.
    if (DevC != STORE_REGISTER) {
        const std::vector<FmemIndexEntry> *idx = store_lists();
        if (!idx)
            return -1;
        File_XferList_RemoveAll(&FileXferList);
        int counter[2] = {0, 0};
        int rows = block_rows(false);
        for (int r = ListSelC; r < ListSelC + rows; r++)
            if (const FmemFoundEntry *e = entry_of_row(*idx, r))
                add_row_files(*e, (*idx)[r].kind, sw, counter, nullptr, true, false);
        if (!FileXferList)
            return -1;
    }
    DetailDelete_PaneID = PaneYesNo_Create("Delete", 1, kDeleteText);
    return 0;
}

int single_delete_exec(int answer)
{
    DetailDelete_PaneID = 0;
    if (DevC != STORE_REGISTER) {
        // A refusal empties the list as well, so the collected files do not stay behind for a
        // later operation.
        if (answer != 1 || !FileXferList) {
            File_XferList_RemoveAll(&FileXferList);
            return 0;
        }
        return File_ExecRemoveList(&FileXferList, single_delete_result, 0) < 0 ? -1 : 0;
    }
    if (answer != 1)
        return 0;
    int rows = block_rows(false);
    for (int r = ListSelC; r < ListSelC + rows; r++)
        if (const FmemCell *c = first_present(2, r))
            delete_register_row(*c);
    return 0;
}

int single_convert_sel()
{
    // A conversion swaps the bank in the names of stored files, so it is refused on the register
    // side, and below for every type but clips.
    if (DevC == STORE_REGISTER)
        return -1;
    int sw[2];
    switcher_flags(sw);
    if (!sw[0] && !sw[1])
        return 0;
    if (!clip_type())
        return -1;
    const std::vector<FmemIndexEntry> *idx = store_lists();
    if (!idx)
        return -1;
    int rows = block_rows(false);
    if (rows <= 0)
        return 0;
    File_XferList_RemoveAll(&FileXferList);
    int counter[2] = {0, 0};
    for (int r = ListSelC; r < ListSelC + rows; r++) {
        const FmemFoundEntry *e = entry_of_row(*idx, r);
        if (!e)
            continue;
        counter[1] = counter[0];
        // When one file finds no number the whole list is dropped before it is handed over, so no
        // part of the block is moved.
        if (!add_row_files(*e, (*idx)[r].kind, sw, counter, convert_target, false, false)) {
            File_XferList_RemoveAll(&FileXferList);
            PaneMessage_Create("File Frame Memory", 2, "No Space");
            return -1;
        }
    }
    if (!FileXferList)
        return -1;
    return File_ExecMoveList(&FileXferList, single_convert_result, 0) < 0 ? -1 : 0;
}

int single_rename_result(int label, intptr_t data)
{
    // Runs after a failure as well, since the outcome is not looked at first: side C is set up
    // anew because its rows may name files that have been moved or removed.
    list_init(2);
    single_init();
    xferlist_result_display(label, data, 0);
    return 0;
}

// A delete or a conversion ends as a rename does.
int single_delete_result(int label, intptr_t data) { return single_rename_result(label, data); }
int single_convert_result(int label, intptr_t data) { return single_rename_result(label, data); }

} // namespace fmem
