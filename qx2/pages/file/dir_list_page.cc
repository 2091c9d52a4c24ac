// The list and request handling of the pages that list a store's
// directories.
#include "qx2/pages/file/dir_list_page.h"

#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/pages/file/fmem_file_lists.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

namespace {

// The row numbers of list 1; one such page is shown at a time.
constexpr int ROWS_MAX = DIRLIST_HDD_MAX;
// One set of number texts serves whichever list is on show, so it must be as long as the longest.
// Raising another limit above DIRLIST_HDD_MAX stops the build here instead of overrunning Numbers.
static_assert(ROWS_MAX >= DIRLIST_MC_MAX && ROWS_MAX >= DIRLIST_NET_MAX && ROWS_MAX >= fmem::FOLLIST_MAX);
char Numbers[ROWS_MAX][12];

void refused(const char *text) { PaneMessage_Create("Invalid Name", 2, text); }

void remember(char *out, const char *name) { ktr_strncpy(out, name ? name : "", 16); }

// The request's end: the page's own callback, then the progress pane closes.
int delete_done(int label, intptr_t data, const char *text)
{
    // The request carries the page's address as its data, so the DirListPage has to stay alive
    // until the deletion has ended.
    DirListPage *p = reinterpret_cast<DirListPage *>(data);
    p->done(label, 0, text);
    if (*p->progress_pane)
        Pane_Quit(*p->progress_pane);
    *p->progress_pane = 0;
    return 0;
}

} // namespace

namespace dir_list {

const char *selected(const DirListPage &p)
{
    // The row number alone is not enough, because a newly fetched listing can put another
    // directory in that row. The name remembered by choose() must still be there; otherwise this
    // gives null, as it does for -1 or a row past the current listing.
    const int sel = *p.list_sel;
    if (sel < 0 || sel >= *p.list_max)
        return nullptr;
    int count;
    const FileDirEntry *list = p.shown(&count);
    if (!list || sel >= count || std::strcmp(list[sel].name, p.chosen) != 0)
        return nullptr;
    return list[sel].name;
}

void buttons(const DirListPage &p)
{
    BT_SetDisable(49, p.full() ? 1 : 0);
    const char *sel = selected(p);
    // Buttons 50 and 51 need a selection that still holds and that the page does not treat as
    // fixed; 49 depends just on whether the store is full.
    const int off = !sel || p.fixed(sel) ? 1 : 0;
    BT_SetDisable(50, off);
    BT_SetDisable(51, off);
}

void show(DirListPage &p, const FileDirEntry *list, int count)
{
    // A missing list or a negative count is shown as an empty list, and a longer one is cut to the
    // rows Numbers can hold.
    if (!list || count < 0)
        count = 0;
    if (count > ROWS_MAX)
        count = ROWS_MAX;
    LS_ClearData(1);
    for (int i = 0; i < count; i++) {
        std::snprintf(Numbers[i], sizeof Numbers[i], "%d", i + 1);
        LS_SetData(1, 0, i, Numbers[i]);
        LS_SetData(1, 1, i, list[i].name);
        LS_SetData(1, 2, i, list[i].date);
    }
    LS_SetNData(1, count);
    *p.list_max = count;
    // Rows count from 0 but the knob from 1, so five directories give 1 to 5; an empty list gets 0
    // to 0.
    if (count > 0)
        NB_SetMinMax(1, 1, count);
    else
        NB_SetMinMax(1, 0, 0);
    const int sel = *p.list_sel;
    // A selection stays only on the directory it was made on: rows move
    // while a listing fills in.
    if (sel >= 0 && sel < count && !std::strcmp(list[sel].name, p.chosen)) {
        NB_SetVar(1, sel + 1);
        LS_SetNowLine(1, sel);
    } else {
        *p.list_sel = -1;
        p.blank_knob();
    }
    LS_RedrawData(1);
    buttons(p);
}

// The row becomes the selection with the name it holds.
void choose(DirListPage &p, int row)
{
    *p.list_sel = row;
    int count;
    const FileDirEntry *list = p.shown(&count);
    // If the listing has gone or become shorter, an empty name is stored and selected() will not
    // accept the row.
    remember(p.chosen, list && row < count ? list[row].name : "");
}

int list_sel(DirListPage &p, int row)
{
    if (row < 0 || row >= *p.list_max)
        return -1;
    choose(p, row);
    NB_SetVar(1, row + 1);
    buttons(p);
    return 0;
}

int knob_list(DirListPage &p, int number)
{
    if (number < 1 || number > *p.list_max)
        return -1;
    choose(p, number - 1);
    LS_SetNowLine(1, number - 1);
    LS_RedrawData(1);
    buttons(p);
    return 0;
}

int store_of(int id)
{
    for (int store = STORE_HDD; store <= STORE_NETWORK; store++)
        if (FileStorePullDownId[store] == id)
            return store;
    return -1;
}

int check_name(const DirListPage &p, const char *typed, char *name, size_t size)
{
    // At most 31 characters are taken. The test for an empty name comes after StrFileName so that
    // it judges the name that will really be used.
    std::snprintf(name, size, "%.31s", typed ? typed : "");
    StrFileName(name);
    if (!name[0]) {
        refused("Empty...");
        return -1;
    }
    char text[80];
    if (p.reserved(name, text, sizeof text)) {
        refused(text);
        return -1;
    }
    return 0;
}

int listed_index(const DirListPage &p, const char *name)
{
    int count;
    const FileDirEntry *list = p.shown(&count);
    // Case is ignored, so "Show" and "SHOW" count as the same directory. Without a listing nothing
    // matches and the result is -1.
    for (int i = 0; list && i < count; i++)
        if (!strcasecmp(list[i].name, name))
            return i;
    return -1;
}

int new_core(const DirListPage &p, const char *typed)
{
    char name[32];
    if (check_name(p, typed, name, sizeof name) < 0)
        return -1;
    if (listed_index(p, name) >= 0) {
        refused(p.exists);
        return -1;
    }
    char path[512];
    p.path(name, path, sizeof path);
    // 0 means that the request was started; how it ended is reported through p.done.
    return File_ExecMkdir(path, p.done, 0) < 0 ? -1 : 0;
}

int rename_sel(const DirListPage &p)
{
    const char *sel = selected(p);
    if (!sel || p.fixed(sel))
        return -1;
    CreateWindow(3, p.rename_title, sel, WinTextFn{p.rename_entered}, 8, nullptr);
    return 0;
}

int rename_core(const DirListPage &p, const char *typed)
{
    // The selection is looked up again, as the listing may have changed while the name was being
    // typed.
    const char *sel = selected(p);
    if (!sel || p.fixed(sel))
        return -1;
    char name[32];
    if (check_name(p, typed, name, sizeof name) < 0)
        return -1;
    const int same = listed_index(p, name);
    // Typing the selected directory's own name ends quietly. With "ABC" in row 0 and "abc"
    // selected in row 2, typing "abc" finds row 0 first; own_name_any_case still treats that as
    // its own name, and without it the name is refused as existing.
    if (same == *p.list_sel || (p.own_name_any_case && !strcasecmp(name, sel)))
        return -1;
    if (same >= 0) {
        refused(p.exists);
        return -1;
    }
    char from[512], to[512];
    p.path(sel, from, sizeof from);
    p.path(name, to, sizeof to);
    return File_ExecMove(from, to, p.done, 0) < 0 ? -1 : 0;
}

int delete_sel(DirListPage &p)
{
    const char *sel = selected(p);
    if (!sel || p.fixed(sel))
        return -1;
    // Row and name are both noted so that delete_exec() can tell whether the answer still concerns
    // the same directory.
    p.delete_row = *p.list_sel;
    remember(p.delete_name, sel);
    *p.delete_pane = PaneYesNo_Create("Delete", 1, p.delete_question);
    return 0;
}

int delete_exec(DirListPage &p, int answer)
{
    *p.delete_pane = 0;
    const char *sel = selected(p);
    // The list may have been fetched again while the question was open:
    // the directory asked about must still be the selected one.
    if (answer != 1 || !sel || p.fixed(sel) || *p.list_sel != p.delete_row || std::strcmp(sel, p.delete_name) != 0)
        return -1;
    char path[512];
    p.path(sel, path, sizeof path);
    *p.progress_pane = PaneProgress_Create("Delete", "Deleting now...", 0);
    if (File_ExecRmdir(path, delete_done, reinterpret_cast<intptr_t>(&p)) < 0) {
        // When the request cannot be started, its end is run by hand with -1, so the page's
        // callback is told and the progress pane closes just as after a real request.
        delete_done(-1, reinterpret_cast<intptr_t>(&p), nullptr);
        return -1;
    }
    return 0;
}

void reset(DirListPage &p)
{
    // An empty chosen name makes selected() reject whatever row is still set, and a delete_row of
    // -1 cannot equal a selected row.
    p.chosen[0] = 0;
    p.delete_row = -1;
    p.delete_name[0] = 0;
}

} // namespace dir_list
