// Texture Package page procedure.
#include "qx2/pages/texture/texture_package_page.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"

#include <cstring>

// Routes the messages of one page to the functions that do the work and keeps no state of its own.
// Creation sets the button locks, draws the fixed text and picture, and runs the directory, list
// and texture set-up in that order. After that the procedure passes on ticks, list picks, button
// presses, knob turns, closing panes and file-search results. Messages other than ticks are first
// matched on ax.
const PageProcDef pc_texture_package = {pc_texture_package_proc, pc_texture_package_create};

namespace {

constexpr char Capacity[] = "The rest of the capacity :";

// The button path without "#" and its value.
bool is_path(intptr_t ax, const char *path)
{
    if (!ax)
        return false;
    const char *p = MsgText(ax);
    size_t n = std::strcspn(p, "#");
    // The length test stops a shortened path from matching. "LOCAL@Texture@Dir#1" gives n = 17 and
    // matches, while strncmp alone would also accept "LOCAL@Texture".
    return std::strlen(path) == n && std::strncmp(p, path, n) == 0;
}

} // namespace

int pc_texture_package_create(int flag)
{
    if (!flag)
        return 1;
    int locked = SwrSetup_IsLocked();
    // The lock state is read once, so the three buttons agree.
    BT_SetDisable(51, locked);
    BT_SetDisable(52, locked);
    BT_SetDisable(54, locked);
    TDL_SymbolWS(104, 104, 156, Capacity, 3, 0xB4FFC8);
    dir_init();
    list_init();
    texture_init();
    TDL_PutS(384, 212, GFX_Get("hidariya"));
    TDL_UpdateRect(100, 100, 430, 260);
    return 0;
}

int pc_texture_package_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        if (drwCapacity)
            texture_capacity();
        if (drwPattern)
            texture_pattern();
        break;
    case LMSG_LISTSEL:
        if (ax == 1)
            texture_listdst_sel(static_cast<int>(bx));
        else if (ax == 2)
            texture_listsrc_sel(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL:
        if (is_path(ax, "LOCAL@Texture@Dir"))
            texture_dir_sel();
        else if (is_path(ax, "LOCAL@Texture@Select"))
            texture_select_sel();
        else if (is_path(ax, "LOCAL@Texture@Delete"))
            texture_delete_sel();
        else if (is_path(ax, "LOCAL@Texture@Package"))
            texture_package_sel();
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            texture_knobdst_list(static_cast<int>(bx));
        else if (ax == 2)
            texture_knobsrc_list(static_cast<int>(bx));
        break;
    case LMSG_PANEQUIT:
        // The non-zero test keeps a message with ax 0 from matching a pane that has no id yet.
        if (Dir_PaneID && ax == Dir_PaneID) {
            // Lists and texture are set up again only when dir_change returns 0.
            if (dir_change(static_cast<int>(bx)) == 0) {
                list_init();
                texture_init();
            }
        } else if (MakePackage_PaneID && ax == MakePackage_PaneID) {
            texture_package_make_start(static_cast<int>(bx));
        }
        break;
    case LMSG_FILESTATUS:
        // The result must carry the id in FileFindID, and cx is tested before it is read as text.
        if (ax == 64 && bx == FileFindID && cx)
            texture_find_tly(MsgText(cx));
        break;
    default:
        break;
    }
    return 0;
}
