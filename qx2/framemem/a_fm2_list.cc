// File lists of the FM2 object: the stills and clips of a folder as items
// that the file areas draw, with their selection, pair and frame state, the
// names and registers behind each item, and the name search of the recall
// pages. Pure data over the frame-memory model; the drawing reads the
// items' redraw flags and the list's redraw-all flag.
#include "qx2/framemem/a_fm2.h"

#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

namespace {

// Builds lists of clips and stills from the frame-memory model and keeps their view state. Model
// entries are first gathered as picks, then turned into heap items that the list owns. An item
// stores only a model index and a clip flag, so names and registers are looked up afresh on each
// call. Pair mode reorders the item pointers and lowers shown, while allocated keeps the full
// count. Lookups by position are checked against shown, so a hidden item counts as a bad position.
// The name search may replace an area's whole list with a newly built one.
FileListItem *item_at(const FileList *list, int i)
{
    if (!list || !list->items || i < 0 || i >= list->shown)
        return nullptr;
    return list->items[i];
}

// Runs to allocated, not shown, because pair mode parks unpaired items beyond shown and they would
// leak otherwise. The list's selected and redraw_all are left for the caller to set.
void clear_items(FileList *list)
{
    for (int i = 0; i < list->allocated; i++)
        GDL_Free(list->items[i]);
    GDL_Free(list->items);
    list->items = nullptr;
    list->allocated = list->shown = 0;
}

// Clips and stills are numbered separately, so an index means nothing without the clip flag that
// picks the model call.
bool item_paired(const FileListItem *it) { return it->clip ? FMCtrl_IsClipPair(it->index) : FMCtrl_IsStillPair(it->index); }
bool item_main(const FileListItem *it) { return it->clip ? FMCtrl_IsClipMain(it->index) : FMCtrl_IsStillMain(it->index); }

// The half the card shows: 1 (sub) when show-sub is set or there is no main
// half, else 0.
int shown_half(const FileListItem *it) { return (it->show_sub || !item_main(it)) ? 1 : 0; }

// Extended clips are left out of folder lists on the Clip Recall page and
// the M/E Clip Transition pages of switchers of type 16 or 32 while FM3 to
// FM8 is selected.
bool leave_out_ext_clips()
{
    // The Clip Recall page qualifies whatever its number; other pages qualify only below
    // PAGE_BANK_AREA_END.
    if (GL_NowPage != PAGE_FM_CLIP_RECALL && GL_NowPage >= PAGE_BANK_AREA_END)
        return false;
    if (SYS_RefSwrType != 16 && SYS_RefSwrType != 32)
        return false;
    int sel = FM2_GetSelect();
    // The selection counts from 0, so 2 is FM3 and 7 is FM8.
    return sel >= 2 && sel <= 7;
}

// A short-lived record of one chosen entry, so that the number of items is known before they are
// allocated. clip is 1 for a clip and 0 for a still.
struct Pick {
    int index;
    uint8_t clip;
};

// Fills list with the picks (clips first, then stills, each in ascending
// index); an allocation failure leaves the list empty.
int fill(FileList *list, const Pick *picks, int n)
{
    // The old items go first, so the former contents are lost even when the new allocation fails,
    // and item pointers taken earlier are dead after this call.
    clear_items(list);
    list->selected = -1;
    list->redraw_all = 1;
    if (n == 0)
        return 0;
    auto **items = static_cast<FileListItem **>(GDL_Calloc(static_cast<size_t>(n), sizeof(FileListItem *)));
    if (!items) {
        Log_Output(3, LOGMOD_FMEM, "file list: no memory for %d items", n);
        return -1;
    }
    for (int i = 0; i < n; i++) {
        items[i] = static_cast<FileListItem *>(GDL_Calloc(1, sizeof(FileListItem)));
        if (!items[i]) {
            // Only items 0 to i-1 exist here. The array is not yet attached to the list, so
            // freeing it leaves the list in its cleared state.
            for (int j = 0; j < i; j++)
                GDL_Free(items[j]);
            GDL_Free(items);
            Log_Output(3, LOGMOD_FMEM, "file list: no memory for %d items", n);
            return -1;
        }
        items[i]->index = picks[i].index;
        items[i]->clip = picks[i].clip;
    }
    list->items = items;
    list->allocated = list->shown = n;
    return 0;
}

// The items of one folder (or of all folders) of the given type (0 clips,
// 1 stills, 2 clips then stills); folder_rules leaves out the extended
// bank's stills and, where asked, its clips.
int build(FileList *list, int type, int folder, bool all, bool folder_rules)
{
    if (!list)
        return -1;
    if (type < 0 || type > 2) {
        Log_Output(3, LOGMOD_FMEM, "file list: type %d refused", type);
        return -1;
    }
    int clips = FMCtrl_GetClipNum(), stills = FMCtrl_GetStillNum();
    // The extra element keeps the requested size above zero when the model holds no files, so a
    // null result means a failed allocation.
    auto *picks = static_cast<Pick *>(GDL_Calloc(static_cast<size_t>(clips + stills + 1), sizeof(Pick)));
    if (!picks) {
        clear_items(list);
        list->selected = -1;
        list->redraw_all = 1;
        return -1;
    }
    int n = 0;
    if (type == 0 || type == 2) {
        bool skip_ext = folder_rules && leave_out_ext_clips();
        for (int k = 0; k < clips; k++) {
            const ClipEntry *c = FMCtrl_GetClip(k);
            if ((!all && c->folder != folder) || (skip_ext && FMCtrl_IsClipExtended(k)))
                continue;
            picks[n++] = {k, 1};
        }
    }
    if (type == 1 || type == 2)
        for (int k = 0; k < stills; k++) {
            const StillEntry *s = FMCtrl_GetStill(k);
            if ((!all && s->folder != folder) || (folder_rules && FMCtrl_IsStillExtended(k)))
                continue;
            picks[n++] = {k, 0};
        }
    int r = fill(list, picks, n);
    GDL_Free(picks);
    return r;
}

void mark(FileListItem *it) { it->redraw = 1; }

// The clip name of a register name, "" for a name that is no clip frame.
void clip_of(const char *regname, char *clip, int size)
{
    if (FMCtrl_DivClipName(regname, clip, nullptr, size, 0) != 0)
        clip[0] = 0;
}

// Stable insertion sort of the allocated items: clips before stills, each
// by ascending index.
void sort_by_index(FileList *list)
{
    // Pair mode moves pointers around, and this brings back the order the list was built in. Still
    // 0, clip 2, clip 1 becomes clip 1, clip 2, still 0. Entries that compare equal are not moved
    // past each other, which keeps the two items of one still in a field list in order.
    for (int i = 1; i < list->allocated; i++) {
        FileListItem *it = list->items[i];
        int j = i - 1;
        auto after = [it](const FileListItem *o) {
            if (o->clip != it->clip)
                return o->clip < it->clip;
            return o->index > it->index;
        };
        while (j >= 0 && after(list->items[j])) {
            list->items[j + 1] = list->items[j];
            j--;
        }
        list->items[j + 1] = it;
    }
}

bool name_matches(const char *name, const char *text, bool whole)
{
    return whole ? StrICmp(name, text) == 0 : StrIStr(name, text) != nullptr;
}

// First shown item from start (forward: upwards, else downwards) whose name
// matches; -1 when none.
int scan(const FileList *list, int start, bool forward, const char *text, bool whole)
{
    if (!list || list->shown <= 0)
        return -1;
    if (forward) {
        // A negative start begins at the first item, while a start at or beyond shown finds
        // nothing.
        for (int i = start < 0 ? 0 : start; i < list->shown; i++)
            if (name_matches(FM2_GetFileListName(list, i), text, whole))
                return i;
    } else {
        // Downwards the limits are mirrored: a start beyond the end begins at the last item, and a
        // negative start finds nothing.
        for (int i = start >= list->shown ? list->shown - 1 : start; i >= 0; i--)
            if (name_matches(FM2_GetFileListName(list, i), text, whole))
                return i;
    }
    return -1;
}

// One pass of the name search over the current list and then the other
// folders: the folder id of the match, -1 when the previously selected
// item matched first (stop), -2 when nothing matched (go on).
int search_pass(FileArea *area, int from, int type, int pos, int pair, const char *text, bool forward, bool whole,
                int sel_index, int sel_clip)
{
    FileList *cur = area->list;
    int hit = scan(cur, from, forward, text, whole);
    if (hit >= 0) {
        // Landing on the item that is already current is no new match, so the list stays as it is.
        if (hit == cur->selected)
            return -1;
        cur->selected = hit;
        return FMCtrl_GetIsFolderId(pos);
    }
    int folders = FMCtrl_GetFolderNum();
    // The last step comes back to the starting folder, so items the first scan passed over are
    // searched too. With 3 folders and pos 0, forward visits 1, 2, 0 and backward 2, 1, 0. The
    // added folder count keeps the backward remainder from going negative.
    for (int step = 1; step <= folders; step++) {
        int p = forward ? (pos + step) % folders : ((pos - step) % folders + folders) % folders;
        int id = FMCtrl_GetIsFolderId(p);
        FileList *fresh = FM2_CreateFileList();
        if (!fresh)
            return -2;
        FM2_InitFileListFolder(fresh, type, 0, id);
        // The fresh list must show the same set as the area does, or m would point at a different
        // item. Mixed lists are searched without pair mode.
        if (type != 2)
            FM2_ChangeFileListPairMode(fresh, pair);
        int m = scan(fresh, forward ? 0 : fresh->shown - 1, forward, text, whole);
        if (m < 0) {
            FM2_DestoryFileList(fresh);
            continue;
        }
        const FileListItem *it = fresh->items[m];
        // Reaching the item selected at the start means the search has gone all the way round. A
        // whole-name pass then lets the partial pass try, while a partial pass ends the search.
        if (it->index == sel_index && it->clip == sel_clip) {
            FM2_DestoryFileList(fresh);
            return whole ? -2 : -1;
        }
        // The area takes ownership of the fresh list and the old one is freed, so callers must
        // read area->list again after a match.
        FM2_DestoryFileList(area->list);
        fresh->selected = m;
        area->list = fresh;
        return id;
    }
    return -2;
}

} // namespace

FileList *FM2_CreateFileList()
{
    auto *list = static_cast<FileList *>(GDL_Calloc(1, sizeof(FileList)));
    if (list)
        list->selected = -1;
    return list;
}

int FM2_DestoryFileList(FileList *list)
{
    if (!list)
        return 0;
    clear_items(list);
    GDL_Free(list);
    return 0;
}

// The third argument is ignored. Extended stills are left out here, and extended clips where the
// page, switcher type and selection ask for it.
int FM2_InitFileListFolder(FileList *list, int type, int, int folder)
{
    return build(list, type, folder, false, true);
}

// Takes every folder and keeps extended entries, so the folder 0 passed on has no effect.
int FM2_InitFileList(FileList *list, int type) { return build(list, type, 0, true, false); }

// Switches between all items and paired ones only without rebuilding the list. Items A, b, C, d
// with A and C paired become A, C, b, d with shown 2; switching back sorts them and shows all
// four. A list without items returns -1 and is left unchanged.
int FM2_ChangeFileListPairMode(FileList *list, int pair)
{
    if (!list || !list->items)
        return -1;
    if (pair) {
        auto **order = static_cast<FileListItem **>(GDL_Calloc(static_cast<size_t>(list->allocated), sizeof(FileListItem *)));
        if (!order)
            return -1;
        int n = 0;
        for (int i = 0; i < list->allocated; i++)
            if (item_paired(list->items[i]))
                order[n++] = list->items[i];
        int paired = n;
        for (int i = 0; i < list->allocated; i++)
            if (!item_paired(list->items[i]))
                order[n++] = list->items[i];
        std::memcpy(list->items, order, static_cast<size_t>(list->allocated) * sizeof(FileListItem *));
        GDL_Free(order);
        list->shown = paired;
    } else {
        sort_by_index(list);
        list->shown = list->allocated;
    }
    // Resets the shown items only. Hidden ones are reset when pair mode is switched off, since
    // shown then covers them all.
    for (int i = 0; i < list->shown; i++) {
        list->items[i]->selected = 0;
        list->items[i]->countdown = 0;
        list->items[i]->show_sub = 0;
    }
    list->selected = -1;
    list->redraw_all = 1;
    return 0;
}

// Changes one item's selected flag. With pick, the current item becomes the lowest selected
// position, not necessarily i: with 2 already selected, selecting 5 makes 2 current. Without pick
// there is no current item.
int FM2_SetFileListSelect(FileList *list, int i, int value, int pick)
{
    FileListItem *it = item_at(list, i);
    if (!it)
        return -1;
    it->selected = value ? 1 : 0;
    mark(it);
    list->selected = -1;
    if (pick)
        for (int k = 0; k < list->shown; k++)
            if (list->items[k]->selected) {
                list->selected = k;
                break;
            }
    return 0;
}

// Here i itself becomes the current item when current is set. The result is 1 on success and 0 for
// a bad position, unlike the 0 and -1 of FM2_SetFileListSelect.
int FM2_SetFileListSelect2(FileList *list, int i, int value, int current)
{
    FileListItem *it = item_at(list, i);
    if (!it)
        return 0;
    it->selected = value ? 1 : 0;
    mark(it);
    list->selected = current ? i : -1;
    return 1;
}

int FM2_SetFileListSelectAll(FileList *list, int value, int first)
{
    if (!list)
        return -1;
    for (int k = 0; k < list->shown; k++)
        list->items[k]->selected = value ? 1 : 0;
    list->redraw_all = 1;
    list->selected = (first && list->shown > 0) ? 0 : -1;
    return 0;
}

// Selects a run of exactly n items and makes its first one current. It fails without touching the
// selection when fewer than n items are shown.
int FM2_SetFileListSelectPul(FileList *list, int start, int n)
{
    if (!list || n < 1 || list->shown < n)
        return -1;
    for (int k = 0; k < list->shown; k++)
        if (list->items[k]->selected) {
            list->items[k]->selected = 0;
            mark(list->items[k]);
        }
    // A run past the end is moved back rather than shortened: with 10 shown, start 8 and n 4 give
    // items 6 to 9.
    if (start + n > list->shown)
        start = list->shown - n;
    if (start < 0)
        start = 0;
    for (int k = start; k < start + n; k++) {
        list->items[k]->selected = 1;
        mark(list->items[k]);
    }
    list->selected = start;
    return 0;
}

int FM2_IsFileListPair(const FileList *list, int i)
{
    const FileListItem *it = item_at(list, i);
    return (it && item_paired(it)) ? 1 : 0;
}

int FM2_IsFileListMain(const FileList *list, int i)
{
    const FileListItem *it = item_at(list, i);
    return (it && item_main(it)) ? 1 : 0;
}

int FM2_ChangeFileListPair(FileList *list, int i)
{
    FileListItem *it = item_at(list, i);
    if (!it || !item_paired(it))
        return -1;
    it->show_sub = it->show_sub ? 0 : 1;
    mark(it);
    return 0;
}

// Showing the sub half needs a pair, but value 0 is accepted for any item. The redraw flag is set
// only when the half really changes.
int FM2_SetFileListPair(FileList *list, int i, int value)
{
    FileListItem *it = item_at(list, i);
    if (!it || (value && !item_paired(it)))
        return -1;
    uint8_t v = value ? 1 : 0;
    if (it->show_sub != v) {
        it->show_sub = v;
        mark(it);
    }
    return 0;
}

int FM2_SetFileListPairAll(FileList *list, int value)
{
    if (!list)
        return -1;
    for (int k = 0; k < list->shown; k++)
        if (item_paired(list->items[k]))
            list->items[k]->show_sub = value ? 1 : 0;
    list->redraw_all = 1;
    return 0;
}

int FM2_MoveFileListFrame(FileList *list, int i, int frame)
{
    FileListItem *it = item_at(list, i);
    if (!it || !it->clip)
        return -1;
    // In clip skip mode callers count every second frame, so their frame 5 is model frame 10.
    int f = isClipSkip() ? frame * 2 : frame;
    if (FMCtrl_MoveClipFrame(it->index, shown_half(it), f) != 0)
        return -1;
    mark(it);
    return 0;
}

int FM2_MoveSelectedFileListFrame(FileList *list, int frame)
{
    return list ? FM2_MoveFileListFrame(list, list->selected, frame) : -1;
}

int FM2_GetFileListFrameNum(const FileList *list, int i)
{
    const FileListItem *it = item_at(list, i);
    if (!it || !it->clip)
        return 1;
    int n = FMCtrl_GetClipFrameNum(it->index, shown_half(it));
    // Rounds up so that an odd last frame still counts: 7 frames, 0 to 6, give the 4 positions 0,
    // 2, 4 and 6.
    return isClipSkip() ? (n + 1) / 2 : n;
}

int FM2_GetFileListFrameNo(const FileList *list, int i)
{
    const FileListItem *it = item_at(list, i);
    if (!it || !it->clip)
        return 0;
    int f = FMCtrl_GetClipFrameIdx(it->index, shown_half(it));
    if (f < 0)
        return 0;
    return isClipSkip() ? (f + 1) / 2 : f;
}

const char *FM2_GetFileListName(const FileList *list, int i)
{
    const FileListItem *it = item_at(list, i);
    if (!it)
        return "";
    return it->clip ? FMCtrl_GetClipName(it->index) : FMCtrl_GetStillName(it->index);
}

// The text lives in one static buffer that the next call overwrites, so copy it if it must last.
// The 17 bytes hold 12 name characters, the " (S)" suffix for the sub half and the terminator;
// longer text is cut.
const char *FM2_GetFileListName2(const FileList *list, int i)
{
    static char buf[17];
    const FileListItem *it = item_at(list, i);
    if (!it)
        return "";
    std::snprintf(buf, sizeof buf, shown_half(it) ? "%s (S)" : "%s", FM2_GetFileListName(list, i));
    return buf;
}

namespace {

// Register of an item on one half: a still's half, a clip's frame f
// (f < 0: its current frame) on that half.
int item_reg(const FileListItem *it, int half, int f)
{
    if (!it->clip)
        return FMCtrl_GetStillRegId(it->index, half);
    return FMCtrl_GetClipRegId(it->index, half, f < 0 ? FMCtrl_GetClipFrameIdx(it->index, half) : f);
}

const char *name_or_null(int r) { return r >= 0 ? FMCtrl2_GetRegNameMulti(r) : nullptr; }

} // namespace

// Gives the register of a clip's current frame. An item without a main half yields its sub
// register whichever half was asked for.
int FM2_GetFileListRegId(const FileList *list, int i, int half)
{
    const FileListItem *it = item_at(list, i);
    if (!it)
        return -1;
    if (!item_main(it))
        half = 1;
    return item_reg(it, half ? 1 : 0, -1);
}

// Uses frame 0 of a clip, not its current frame. Either output pointer may be null, and a half
// without a register gives a null name.
int FM2_GetFileListRegName(const FileList *list, int i, const char **main, const char **sub)
{
    const FileListItem *it = item_at(list, i);
    if (main)
        *main = it ? name_or_null(item_reg(it, 0, 0)) : nullptr;
    if (sub)
        *sub = it ? name_or_null(item_reg(it, 1, 0)) : nullptr;
    return it ? 0 : -1;
}

const char *FM2_GetFileListSelectedRegName(const FileList *list)
{
    const FileListItem *it = list ? item_at(list, list->selected) : nullptr;
    const char *n = it ? name_or_null(item_reg(it, shown_half(it), 0)) : nullptr;
    return n ? n : "";
}

// Ignores show_sub: the sub half is used only when the item has no main half.
const char *FM2_GetFileListSelectedRegNameMain(const FileList *list)
{
    const FileListItem *it = list ? item_at(list, list->selected) : nullptr;
    const char *n = it ? name_or_null(item_reg(it, item_main(it) ? 0 : 1, 0)) : nullptr;
    return n ? n : "";
}

int FM2_IsFileListPlay(const FileList *list, int i)
{
    const FileListItem *it = item_at(list, i);
    if (!it)
        return 0;
    // A still can be a frame of a clip, and then it counts as playing while that clip plays. Its
    // clip name is worked out once before the channel loop; a still that is no clip frame returns
    // 0 at once.
    char still_clip[13] = "";
    if (!it->clip) {
        char name[16];
        std::snprintf(name, sizeof name, "M%s", FMCtrl_GetStillName(it->index));
        clip_of(name, still_clip, sizeof still_clip);
        if (!still_clip[0])
            return 0;
    }
    for (int ch = 0; ch < 8; ch++) {
        const FMOutInfo *info = FM2_GetOutInfo(ch);
        if (!info || !info->clip || info->play != 1)
            continue;
        char name[13], clip[13];
        std::memcpy(name, info->name, sizeof info->name);
        name[12] = 0;
        if (it->clip) {
            if (FMCtrl_GetClipIdx(name) == it->index)
                return 1;
        } else {
            clip_of(name, clip, sizeof clip);
            if (clip[0] && !std::strcmp(clip, still_clip))
                return 1;
        }
    }
    return 0;
}

// Returns the id of the folder holding the match, or -1 when the search ends without a new one. On
// success the area's list has the match as its current item.
int FM2_FildFileList(FileArea *area, int from, int type, int folder, int pair, const char *text, int forward,
                     int exact)
{
    if (!area || !area->list || !text || !text[0])
        return -1;
    const FileListItem *sel = item_at(area->list, area->list->selected);
    // Copied as plain numbers because positions differ between lists, while index and clip flag
    // identify the same file in each.
    int sel_index = sel ? sel->index : -1, sel_clip = sel ? sel->clip : -1;
    int pos = FMCtrl_GetIsFolderIdx(folder);
    if (pos < 0)
        return -1;
    // Whole names take precedence over partial ones in all folders. Only -2 leads on to the
    // partial pass; -1 means the current item was itself the whole-name match.
    if (exact) {
        int r = search_pass(area, from, type, pos, pair, text, forward != 0, true, sel_index, sel_clip);
        if (r != -2)
            return r;
    }
    int r = search_pass(area, from, type, pos, pair, text, forward != 0, false, sel_index, sel_clip);
    return r >= 0 ? r : -1;
}

// Lists each still that is not extended twice in a row, once for each half, so the field view can
// offer both.
int FM2_FieldInitFileList(FileList *list)
{
    if (!list)
        return -1;
    int stills = FMCtrl_GetStillNum();
    auto *picks = static_cast<Pick *>(GDL_Calloc(static_cast<size_t>(2 * stills + 1), sizeof(Pick)));
    if (!picks) {
        clear_items(list);
        list->selected = -1;
        list->redraw_all = 1;
        return -1;
    }
    int n = 0;
    for (int k = 0; k < stills; k++)
        if (!FMCtrl_IsStillExtended(k)) {
            picks[n++] = {k, 0};
            picks[n++] = {k, 0};
        }
    int r = fill(list, picks, n);
    GDL_Free(picks);
    // Odd positions are the second copies and show the sub half: the first still listed has main
    // at 0 and sub at 1.
    for (int k = 1; r == 0 && k < list->allocated; k += 2)
        list->items[k]->show_sub = 1;
    return r;
}
