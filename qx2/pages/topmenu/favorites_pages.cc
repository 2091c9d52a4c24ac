// The Home pages: the Top Menu List and the four favourites pages.
#include "qx2/pages/topmenu/favorites.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/framemem/file.h"
#include "qx2/objects/bt_variants.h"
#include "qx2/pages/registers/registers.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Draws and runs five Home pages: a touch grid of menu names, and four pages that show, edit and
// fire the shortcuts in util_pages. Each page pairs a create function, which resets its state,
// with a procedure that takes ticks, touches, notifications and button presses. Many handlers only
// set a redraw flag, which the next tick clears and acts on. Edits leave as put lines, and the
// tables follow when fav_notification parses the answer. The current group, selected slot, redraw
// flags and copy buffers are shared between pages.
constexpr uint32_t kBg = 0x100E18;
constexpr uint32_t kWhite = 0xFFFFFF;

// Buttons built with this share the normal select, draw and tally callbacks and differ in id,
// caption, type, corners and command. The command holds a path, then "#" and a value.
#define FAV_BT(ID, CAP, TYPE, X1, Y1, X2, Y2, CMD)                                                                   \
    {.id = ID, .caption = CAP, .type = TYPE, .x1 = X1, .y1 = Y1, .x2 = X2, .y2 = Y2, .select_cb = bt_sel_normal,     \
     .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {CMD}}

} // namespace

// The ids agree with the numbers beside vf_home in the page rows: 1 for the Top Menu List, 2 for
// the favourites pages.
ColumnDef vf_home[] = {
    {1, "Top Menu\nList", 0x00110000, nullptr},
    {2, "Favorites", 0x00210000, nullptr},
    {0, nullptr, 0, nullptr},
};

// The ids agree with the numbers beside hf_favorites in the page rows.
TabDef hf_favorites[] = {
    {1, "Shortcut", 0x00210000, {}},
    {2, "Group Edit", 0x00220000, {}},
    {3, "Button Edit", 0x00230000, {}},
    {0, nullptr, 0, {}},
};

// ---------------------------------------------------------------- Top Menu List

namespace {

// caption is what is drawn and menu is what is sent. Both x values stand before both y values.
struct TopButton {
    const char *caption, *menu;
    int x1, x2, y1, y2;
};

constexpr int kTopButtons = 28;
// Seven rows of four, listed left to right and top to bottom, so index 11 is the fourth button of
// the third row. Unused places keep an entry with empty texts; they are drawn without a caption
// and ignore touches.
const TopButton top_btn_list[kTopButtons] = {
    {"M/E\n  1", "M/E-1", 175, 260, 105, 151},         {"M/E\n  2", "M/E-2", 270, 355, 105, 151},
    {"M/E\n  3", "M/E-3", 365, 450, 105, 151},         {"P/P", "PGM/PST", 460, 545, 105, 151},
    {"FRAME\n  MEM", "Frame Memory", 175, 260, 166, 212}, {"COLOR\n BKGD", "Color Bkgd", 270, 355, 166, 212},
    {"AUX", "Aux/Mon", 365, 450, 166, 212},            {"CCR", "CCR", 460, 545, 166, 212},
    {"COPY\nSWAP", "Copy/Swap", 175, 260, 227, 273},   {"MISC", "Misc", 270, 355, 227, 273},
    {"STATS", "Status", 365, 450, 227, 273},           {"", "", 460, 545, 227, 273},
    {"VQE", "VQE", 175, 260, 288, 334},                {"GLB\nEFF", "Global Effect", 270, 355, 288, 334},
    {"", "", 365, 450, 288, 334},                      {"", "", 460, 545, 288, 334},
    {"RTR", "Router", 175, 260, 349, 395},             {"", "", 270, 355, 349, 395},
    {"DEV", "Device", 365, 450, 349, 395},             {"MCRO", "Macro", 460, 545, 349, 395},
    {"  KEY\nFRAME", "Key Frame", 175, 260, 408, 454}, {"EFF", "Effect", 270, 355, 408, 454},
    {"SNAP\nSHOT", "Snapshot", 365, 450, 408, 454},    {"SHOT\n BOX", "Shotbox", 460, 545, 408, 454},
    {"FILE", "File", 175, 260, 467, 513},              {"", "", 270, 355, 467, 513},
    {"  ENG\nSETUP", "Engineering Setup", 365, 450, 467, 513}, {"DIAG", "Diag", 460, 545, 467, 513},
};

int TopPressed = -1;  // button drawn pressed
int TopReleaseIn = 0; // ticks until all are drawn released

// A frame titled `title` around (x1, y1)-(x2, y2).
void titled_frame(int x1, int y1, int x2, int y2, const char *title)
{
    constexpr uint32_t frame = 0x3C5096;
    // The width is measured first so that the label box fits the title. With x1 = 172 and a title
    // 40 pixels wide the box runs from 182 to 227.
    int w = TDL_GetSymbolWidth(title, 3);
    TDL_RectS(x1, y1, x2, y2, frame);
    TDL_FillRectS(x1 + 10, y1 - 8, x1 + 15 + w, y1 + 5, frame);
    // This fill is one pixel smaller on the left, top and right, which leaves the previous fill
    // visible as a border. It also covers the frame line behind the title.
    TDL_FillRectS(x1 + 11, y1 - 7, x1 + 14 + w, y1 + 5, 0x231E28);
    TDL_SymbolS(x1 + 13, y1 - 6, title, 3, kWhite);
}

void draw_top_button(int i, bool pressed)
{
    const TopButton &b = top_btn_list[i];
    // The background is painted first, so nothing of the former state shows around the key
    // picture.
    TDL_FillRectS(b.x1, b.y1, b.x2, b.y2, kBg);
    TDL_PutS(b.x1, b.y1, GFX_Get(pressed ? "JMP_Key_p1" : "JMP_Key_p0"));
    if (b.caption[0])
        TDL_SymbolCS(b.x1 + 5, b.y1 + 5, b.x2 - 5, b.y2 - 5, b.caption, 5, pressed ? 0x000000 : kWhite);
}

void draw_top_menu()
{
    for (int i = 0; i < kTopButtons; i++)
        draw_top_button(i, i == TopPressed);
    titled_frame(172, 102, 548, 516, "Top Menu");
    // The screen area is updated once, after the buttons and the frame are drawn.
    TDL_UpdateRect(160, 85, 560, 520);
}

// Handed to the confirmation window as its callback, so pressing Shutdown alone does not log off.
void shutdown_yes(intptr_t arg) { logoff_exec(arg); }

} // namespace

const ButtonDef bt_user_top_menu[] = {
    FAV_BT(54, "Shutdown", BT_EXECUTE, 602, 448, 686, 513, "LOCAL@TOP@TOP MENU@Shutdown#*"),
    {},
};

const PageProcDef pc_user_top_menu = {pc_user_top_menu_proc, pc_user_top_menu_create};

int top_menu_button_at(int x, int y)
{
    for (int i = 0; i < kTopButtons; i++) {
        const TopButton &b = top_btn_list[i];
        // Borders count as inside, but the gaps do not: x = 265 lies between the columns ending at
        // 260 and starting at 270 and gives -1. Buttons without a menu are still found, so callers
        // check the name.
        if (x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2)
            return i;
    }
    return -1;
}

const char *top_menu_name(int button) { return button >= 0 && button < kTopButtons ? top_btn_list[button].menu : ""; }

int pc_user_top_menu_create(int flag)
{
    if (!flag)
        return 1;
    // A press left over from an earlier visit must not be drawn again.
    TopPressed = -1;
    TopReleaseIn = 0;
    draw_top_menu();
    return 0;
}

int pc_user_top_menu_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        // The first test keeps the counter from going below 0, so the release is drawn once, on
        // the tick that reaches 0.
        if (TopReleaseIn > 0 && --TopReleaseIn == 0) {
            TopPressed = -1;
            draw_top_menu();
        }
        break;
    case MSG_TOUCHDOWN: {
        int i = top_menu_button_at(static_cast<int>(ax), static_cast<int>(bx));
        // The index is tested before the table is read, and places without a menu name end here.
        if (i < 0 || !top_btn_list[i].menu[0])
            break;
        TopPressed = i;
        // A second touch within the 40 ticks moves the pressed look to the new button and starts
        // the count again.
        TopReleaseIn = 40;
        draw_top_menu();
        char line[64];
        // The first button sends "TopMenu#M/E-1".
        std::snprintf(line, sizeof line, "TopMenu#%s", top_btn_list[i].menu);
        SendDummyTally(line);
        break;
    }
    case LMSG_BTNSEL:
        if (ax && std::strcmp(MsgText(ax), "LOCAL@TOP@TOP MENU@Shutdown") == 0) {
            // A hard disk transfer blocks the shutdown only while GL_Progressbar_Restore_End is 0;
            // a file transfer blocks it regardless of that flag.
            if (BkgdFileTransfer_Check(0) || (BkgdHDDTransfer_Check(0) && GL_Progressbar_Restore_End == 0))
                CreateWindow(4, "Shutdown", 1, "Operation in this button is inhibited\nduring file transfer.", 0, 0);
            else
                CreateWindow(5, "Shutdown", 1, "Are you sure you want to shutdown\nthe menu?", WinOkFn{shutdown_yes}, 0);
        }
        break;
    default:
        break;
    }
    return 0;
}

// ---------------------------------------------------------------- shared by the favourites

namespace {

// Left edges of the five slot columns, 98 pixels apart. The button tables and draw_slots both use
// them; favorite_edit_slot_at repeats the spacing as numbers and must be changed with them.
constexpr int kSlotX[5] = {112, 210, 308, 406, 504};
int VersionPaneShown = 0;
// FavRedrawTable is used by the Shortcut page, whose tick turns it into FavRedrawFull. Group Edit
// and Button Edit work with FavRedrawFull alone.
int FavRedrawTable = 0, FavRedrawFull = 0;
// The macro run state last seen by the Shortcut page.
int SeenRun = -1;

struct GroupCopy {
    int filled;
    char name[FAV_NAME_MAX + 1];
    ShortcutSlot slots[FAV_SLOTS];
};
// Filled by Copy on Group Edit and kept when the page is left, so one copy can be pasted into
// several groups.
GroupCopy GroupBuf;
ShortcutSlot SlotBuf; // id_text filled: the buffer holds a slot
// The buttons keep pointers to their captions: the slots' names and the
// Paste caption naming the copied slot live here, not in a caller's frame.
char SlotCaption[FAV_SLOTS][FAV_NAME_MAX + 1];
// The literal takes nine bytes with its terminator and id_text eight, so the longest id text of
// seven characters fits between the brackets.
char PasteCaption[sizeof "Paste\n[]" + sizeof SlotBuf.id_text];

// Two rows of five. Group index 7 gives x1 = 120 + 95 * 2 = 310, x2 = 395, y1 = 160 and y2 = 206.
void group_rect(int g, int *x1, int *y1, int *x2, int *y2)
{
    *x1 = 120 + 95 * (g % 5);
    *x2 = *x1 + 85;
    *y1 = g < 5 ? 105 : 160;
    *y2 = *y1 + 46;
}

void group_title(char *out, size_t size)
{
    // The title stands on one line, so bars become blanks.
    conv_bar_to_ret(1, unit_group_name[unit_groups_idx], out, size);
}

// The ten group buttons in a frame titled "Group Select"; the current one
// pressed (outline: Group Edit draws it released with a white outline).
void draw_groups(bool outline)
{
    TDL_FillRectS(108, 88, 600, 214, kBg);
    for (int g = 0; g < FAV_GROUPS; g++) {
        int x1, y1, x2, y2;
        group_rect(g, &x1, &y1, &x2, &y2);
        bool now = g == unit_groups_idx;
        bool pressed = now && !outline;
        TDL_PutS(x1, y1, GFX_Get(pressed ? "JMP_Key_p1" : "JMP_Key_p0"));
        char cap[FAV_NAME_MAX + 1];
        conv_bar_to_ret(0, unit_group_name[g], cap, sizeof cap);
        TDL_SymbolCS(x1 + 3, y1 + 3, x2 - 3, y2 - 3, cap, 3, pressed ? 0x000000 : kWhite);
        // Drawn after the key, two pixels outside it. The keys are ten pixels apart, so the
        // outline does not reach a neighbour.
        if (now && outline)
            TDL_RectS(x1 - 2, y1 - 2, x2 + 2, y2 + 2, kWhite);
    }
    titled_frame(112, 97, 593, 212, "Group Select");
}

// The version check of the favourites pages: one pane per program run.
void version_check(bool shortcut_page)
{
    if (GL_SRAM_12K_Extension || VersionPaneShown)
        return;
    // The flag is shared by the three pages that call this, so the first one opened decides which
    // text appears.
    VersionPaneShown = 1;
    if (shortcut_page)
        PaneMessage_Create("Internal Error:Application Software", 2,
                           " You cannot operate this menu normally.\nPlease make sure the panel software and\n"
                           "   change the version 7.10 or later.");
    else
        PaneMessage_Create("Internal Error:Panel Application", 2,
                           "Due to mismatch the panel application\n  software, you cannot operate this\n"
                           "  menu normally. Please make sure\n  software version, and install\n"
                           "  application software again.");
}

// The notifications the favourites pages parse again; true for one of them.
bool fav_notification(intptr_t ax, intptr_t bx)
{
    if (!ax)
        return false;
    const char *path = MsgText(ax);
    // The parsers ignore a null value, so a missing one is passed on as an empty text; for a group
    // name that stores an empty name.
    const char *value = bx ? MsgText(bx) : "";
    static constexpr char g[] = "Info@Operation Setup Data@Group Name@";
    static constexpr char s[] = "Info@Operation Setup Data@Shortcut Name@";
    if (std::strncmp(path, g, sizeof g - 1) == 0) {
        // The group number follows the prefix directly. atoi gives 0 when there are no digits, and
        // the parser refuses group 0.
        shortcut_menu_group_name_tally(std::atoi(path + sizeof g - 1), value);
        // The result is true even when the parser refuses the value; it tells only that the path
        // belonged to the favourites.
        return true;
    }
    if (std::strncmp(path, s, sizeof s - 1) == 0) {
        shortcut_menu_data_tally(std::atoi(path + sizeof s - 1), value);
        return true;
    }
    return false;
}

// Id texts and frame of the slots; y0 is the top of the first row.
void draw_slots(int y0, int pitch, int select)
{
    // With y0 = 260 and pitch 91 this clears y from 228 to 512, which takes in the id texts above
    // the first row.
    TDL_FillRectS(100, y0 - 32, 600, y0 + 2 * pitch + 70, kBg);
    for (int i = 0; i < FAV_SLOTS; i++) {
        const ShortcutSlot &s = util_pages[unit_groups_idx][i];
        // Slot index 7 is column 2 of row 1: x = 308, and with y0 = 260 and pitch 91, y = 351.
        int x = kSlotX[i % 5], y = y0 + pitch * (i / 5);
        if (s.target)
            TDL_SymbolS(x, y - 15, s.id_text, 3, kWhite);
        // The Shortcut page passes -1, which matches no slot, so no selection frame is drawn
        // there.
        if (i == select)
            TDL_RectS(x - 3, y - 16, x + 87, y + 68, kWhite);
    }
    char title[FAV_NAME_MAX + 1];
    group_title(title, sizeof title);
    titled_frame(104, y0 - 24, 596, y0 + 2 * pitch + 70, title);
}

// Buttons 1-15 follow the slots of the current group.
void slot_buttons()
{
    for (int i = 0; i < FAV_SLOTS; i++) {
        const ShortcutSlot &s = util_pages[unit_groups_idx][i];
        if (!s.target) {
            // Button ids are the slot index plus one. An empty slot has its button cut off and its
            // old caption left as it is.
            BT_SetCutoffEx(i + 1, 1);
            continue;
        }
        // The caption goes into its static row before BT_SetCaption gets the pointer. Bars become
        // line breaks on the button.
        conv_bar_to_ret(0, s.name, SlotCaption[i], sizeof SlotCaption[i]);
        BT_SetCutoffEx(i + 1, 0);
        BT_SetCaption(i + 1, SlotCaption[i]);
    }
}

// Without a state service each register counts as empty, which disables its shortcut button.
int macro_state(int reg) { return FavMacro.state ? FavMacro.state(reg) : 0; }

} // namespace

int favorite_group_at(int x, int y)
{
    // The rectangles come from group_rect, the same source draw_groups uses, so touch areas and
    // pictures stay together.
    for (int g = 0; g < FAV_GROUPS; g++) {
        int x1, y1, x2, y2;
        group_rect(g, &x1, &y1, &x2, &y2);
        if (x >= x1 && x <= x2 && y >= y1 && y <= y2)
            return g;
    }
    return -1;
}

// ---------------------------------------------------------------- Shortcut (0021)

#define FAV_SLOT_BT(ID, ROWY)                                                                                        \
    {.id = ID, .caption = "", .type = BT_EXECUTE, .x1 = kSlotX[(ID - 1) % 5], .y1 = ROWY, .x2 = kSlotX[(ID - 1) % 5] + 84, \
     .y2 = ROWY + 65, .select_cb = bt_sel_normal, .draw_cb = bt_drw_color_select, .tally_cb = bt_tly_normal,       \
     .command = {"LOCAL@Utility@Menu Shortcut@Shortcut@Jump#" #ID}}

// The id fixes the column and the command value: id 7 takes kSlotX[1] and sends "...Jump#7", which
// reaches shortcut_jump as 7. The row tops 260, 351 and 442 must match the start and pitch that
// shortcut_full gives draw_slots.
const ButtonDef bt_user_util_shortcut[] = {
    FAV_SLOT_BT(1, 260), FAV_SLOT_BT(2, 260), FAV_SLOT_BT(3, 260), FAV_SLOT_BT(4, 260), FAV_SLOT_BT(5, 260),
    FAV_SLOT_BT(6, 351), FAV_SLOT_BT(7, 351), FAV_SLOT_BT(8, 351), FAV_SLOT_BT(9, 351), FAV_SLOT_BT(10, 351),
    FAV_SLOT_BT(11, 442), FAV_SLOT_BT(12, 442), FAV_SLOT_BT(13, 442), FAV_SLOT_BT(14, 442), FAV_SLOT_BT(15, 442),
    FAV_BT(16, "Group\nEdit", BT_JMP, 602, 97, 686, 162, "#00220000"),
    FAV_BT(17, "Button\nEdit", BT_JMP, 602, 188, 686, 253, "#00230000"),
    FAV_BT(54, "MenuMacro\nStop", BT_EXECUTE, 602, 448, 686, 513, "LOCAL@MenuMacro@Stop#*"),
    {},
};

const PageProcDef pc_user_util_shortcut = {pc_user_util_shortcut_proc, pc_user_util_shortcut_create};

namespace {

void shortcut_table()
{
    slot_buttons();
    for (int i = 0; i < FAV_SLOTS; i++) {
        const ShortcutSlot &s = util_pages[unit_groups_idx][i];
        if (s.target && s.kind == 1) {
            int reg = shortcut_macro_register(s.target);
            // A macro button works only while no macro runs and its register is in range and
            // filled. The range is tested before macro_state is asked.
            BT_SetDisable(i + 1, GL_MenuMacro_Run || reg < 1 || reg > 99 || macro_state(reg) == 0);
        }
    }
    // Stop is the opposite case: it is enabled only during a run.
    BT_SetDisable(54, !GL_MenuMacro_Run);
}

void shortcut_full()
{
    // The slot and group areas do not overlap, and the one update below covers both.
    draw_slots(260, 91, -1);
    draw_groups(false);
    TDL_UpdateRect(100, 80, 600, 530);
}

void shortcut_jump(int n)
{
    if (n < 1 || n > FAV_SLOTS)
        return;
    const ShortcutSlot &s = util_pages[unit_groups_idx][n - 1];
    // kind decides how target is read: as a register in two hexadecimal digits, or as a page id.
    if (s.kind == 1) {
        int reg = shortcut_macro_register(s.target);
        if (reg >= 1 && reg <= 99 && FavMacro.run)
            FavMacro.run(reg);
    } else if (s.kind == 0 && s.target) {
        // The page is only requested here, by its id. An empty slot has kind 0 and target 0 and
        // does nothing.
        GL_CreatePage = s.target;
    }
}

} // namespace

int pc_user_util_shortcut_create(int flag)
{
    if (!flag)
        return 1;
    slot_buttons();
    // The first tick does the drawing, after the page has been created.
    FavRedrawTable = 1;
    SeenRun = GL_MenuMacro_Run;
    version_check(true);
    return 0;
}

int pc_user_util_shortcut_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        // The run state is compared on every tick, so a run that starts or ends outside this page
        // still updates the buttons.
        if (SeenRun != GL_MenuMacro_Run) {
            SeenRun = GL_MenuMacro_Run;
            FavRedrawTable = 1;
        }
        if (FavRedrawTable) {
            FavRedrawTable = 0;
            shortcut_table();
            // Set before the next test, so table and picture are brought up to date within the
            // same tick.
            FavRedrawFull = 1;
        }
        if (FavRedrawFull) {
            FavRedrawFull = 0;
            shortcut_full();
        }
        break;
    case MSG_TOUCHDOWN: {
        int g = favorite_group_at(static_cast<int>(ax), static_cast<int>(bx));
        if (g >= 0) {
            // Choosing a group changes only the local index; nothing is sent to the panel.
            unit_groups_idx = g;
            FavRedrawTable = 1;
        }
        break;
    }
    case MSG_COMMAND:
        if (fav_notification(ax, bx))
            FavRedrawTable = 1;
        break;
    case LMSG_BTNSEL:
        if (!ax)
            break;
        // A missing value becomes 0, which shortcut_jump refuses.
        if (std::strcmp(MsgText(ax), "LOCAL@Utility@Menu Shortcut@Shortcut@Jump") == 0)
            shortcut_jump(bx ? std::atoi(MsgText(bx)) : 0);
        else if (std::strcmp(MsgText(ax), "LOCAL@MenuMacro@Stop") == 0 && FavMacro.stop)
            FavMacro.stop();
        break;
    default:
        break;
    }
    return 0;
}

// ---------------------------------------------------------------- Group Edit (0022)

const ButtonDef bt_user_util_group[] = {
    FAV_BT(16, "Shortcut", BT_JMP, 602, 97, 686, 162, "#00210000"),
    FAV_BT(50, "Rename", BT_EXECUTE, 210, 448, 294, 513, "LOCAL@Top Menu@Group Name@Rename#*"),
    FAV_BT(51, "Clear", BT_EXECUTE, 308, 448, 392, 513, "LOCAL@Top Menu@Group Name@Clear#*"),
    FAV_BT(52, "Copy", BT_EXECUTE, 406, 448, 490, 513, "LOCAL@Top Menu@Group Name@Copy#*"),
    FAV_BT(53, "Paste", BT_EXECUTE, 504, 448, 588, 513, "LOCAL@Top Menu@Group Name@Paste#*"),
    {},
};

const PageProcDef pc_user_util_group = {pc_user_util_group_proc, pc_user_util_group_create};

// Builds the question in three steps: the name on one line, the name broken in two if it is too
// wide, and the tail moved to its own line if name and tail do not fit together. A short name
// "Cam" gives the middle line "Cam" group to be cleared.
void group_clear_text(const char *name, char *out, size_t size)
{
    char blanks[FAV_NAME_MAX + 1];
    conv_bar_to_ret(1, name, blanks, sizeof blanks);
    constexpr char tail[] = " group to be cleared.";
    // Room for the name, two quotes, one line break and the terminator.
    char quoted[2 * FAV_NAME_MAX + 8];
    if (TDL_GetSymbolWidth(blanks, 4) > 280) {
        // Broken after its longest beginning of at most 279 pixels.
        size_t n = std::strlen(blanks);
        char head[FAV_NAME_MAX + 1];
        while (n > 0) {
            std::memcpy(head, blanks, n);
            head[n] = 0;
            if (TDL_GetSymbolWidth(head, 4) <= 279)
                break;
            n--;
        }
        // The first n characters stand on the first line and the rest begins at blanks + n, so the
        // break loses no character.
        std::snprintf(quoted, sizeof quoted, "\"%s\n%s\"", head, blanks + n);
    } else {
        std::snprintf(quoted, sizeof quoted, "\"%s\"", blanks);
    }
    char both[FAV_NAME_MAX + 32];
    // The joined text is only measured, without the quotes; it is not shown.
    std::snprintf(both, sizeof both, "%s%s", blanks, tail);
    const char *sep = TDL_GetSymbolWidth(both, 4) > 280 ? "\n" : "";
    std::snprintf(out, size, "This operation will cause all data of the \n%s%s%s\n\nContinue?", quoted, sep, tail);
}

namespace {

void group_states()
{
    bool named = unit_group_name[unit_groups_idx][0] != 0;
    // An unnamed group can be neither cleared nor copied. Paste also needs a name in the buffer.
    BT_SetDisable(51, !named);
    BT_SetDisable(52, !named);
    BT_SetDisable(53, !(GroupBuf.filled && GroupBuf.name[0]));
}

void group_redraw()
{
    group_states();
    draw_groups(true);
    TDL_UpdateRect(100, 80, 600, 220);
}

void group_renamed(const char *text)
{
    // A name left empty is replaced by the default, such as "Group Name|#3" for group index 2, so
    // renaming cannot leave the group unnamed.
    if (!text || !text[0]) {
        char name[FAV_NAME_MAX + 8];
        default_group_name(unit_groups_idx, name, sizeof name);
        put_group_name(unit_groups_idx + 1, name);
    } else {
        put_group_name(unit_groups_idx + 1, text);
    }
}

void group_cleared(intptr_t)
{
    // The name is emptied locally as well as on the panel, so the next redraw already treats the
    // group as unnamed. The slots change only when their notifications arrive.
    unit_group_name[unit_groups_idx][0] = 0;
    put_group_name(unit_groups_idx + 1, "");
    // One put line goes out for each slot, whether it was filled or not.
    for (int i = 0; i < FAV_SLOTS; i++)
        put_shortcut(unit_groups_idx + 1, i + 1, 0, 0, 0, "");
    FavRedrawFull = 1;
}

void group_button(const char *path)
{
    if (std::strcmp(path, "LOCAL@Top Menu@Group Name@Rename") == 0) {
        // Static storage keeps the text in place after this function returns, while the window may
        // still be open.
        static char name[FAV_NAME_MAX + 1];
        ktr_strncpy(name, unit_group_name[unit_groups_idx], sizeof name);
        CreateWindow(3, "ReName", name, WinTextFn{group_renamed}, FAV_NAME_MAX, nullptr);
    } else if (std::strcmp(path, "LOCAL@Top Menu@Group Name@Clear") == 0) {
        static char text[256];
        group_clear_text(unit_group_name[unit_groups_idx], text, sizeof text);
        CreateWindow(5, "Group Name Clear", 1, text, WinOkFn{group_cleared}, 0);
    } else if (std::strcmp(path, "LOCAL@Top Menu@Group Name@Copy") == 0) {
        GroupBuf.filled = 1;
        ktr_strncpy(GroupBuf.name, unit_group_name[unit_groups_idx], sizeof GroupBuf.name);
        // The slots are copied by value, so later edits of the source group do not change the
        // buffer.
        std::memcpy(GroupBuf.slots, util_pages[unit_groups_idx], sizeof GroupBuf.slots);
        // The redraw enables Paste now that the buffer is filled.
        FavRedrawFull = 1;
    } else if (std::strcmp(path, "LOCAL@Top Menu@Group Name@Paste") == 0) {
        if (!GroupBuf.filled)
            return;
        put_group_name(unit_groups_idx + 1, GroupBuf.name);
        // Empty slots are sent too, with target 0. Pasting therefore replaces the whole group and
        // does not merge the two.
        for (int i = 0; i < FAV_SLOTS; i++) {
            const ShortcutSlot &s = GroupBuf.slots[i];
            put_shortcut(unit_groups_idx + 1, i + 1, s.kind, s.target, s.colour, s.name);
        }
    }
}

} // namespace

int pc_user_util_group_create(int flag)
{
    if (!flag)
        return 1;
    FavRedrawFull = 1;
    version_check(false);
    return 0;
}

int pc_user_util_group_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        if (FavRedrawFull) {
            FavRedrawFull = 0;
            group_redraw();
        }
        break;
    case MSG_TOUCHDOWN: {
        int g = favorite_group_at(static_cast<int>(ax), static_cast<int>(bx));
        if (g >= 0) {
            unit_groups_idx = g;
            // A touch redraws at once here, without waiting for the tick.
            group_redraw();
        }
        break;
    }
    case MSG_COMMAND:
        if (fav_notification(ax, bx))
            FavRedrawFull = 1;
        break;
    case LMSG_BTNSEL:
        if (ax)
            group_button(MsgText(ax));
        break;
    default:
        break;
    }
    return 0;
}

// ---------------------------------------------------------------- Button Edit (0023)

#define FAV_EDIT_BT(ID, ROWY)                                                                                        \
    {.id = ID, .caption = "", .type = BT_TAB, .x1 = kSlotX[(ID - 1) % 5], .y1 = ROWY, .x2 = kSlotX[(ID - 1) % 5] + 84, \
     .y2 = ROWY + 65, .select_cb = bt_sel_normal, .draw_cb = bt_drw_color_select, .tally_cb = bt_tly_normal,       \
     .command = {}}

// The slot buttons carry no command; a slot is selected through MSG_TOUCHDOWN and
// favorite_edit_slot_at. The row tops 130, 221 and 312 must match the start and pitch page_redraw
// gives draw_slots.
const ButtonDef bt_user_util_page[] = {
    FAV_EDIT_BT(1, 130), FAV_EDIT_BT(2, 130), FAV_EDIT_BT(3, 130), FAV_EDIT_BT(4, 130), FAV_EDIT_BT(5, 130),
    FAV_EDIT_BT(6, 221), FAV_EDIT_BT(7, 221), FAV_EDIT_BT(8, 221), FAV_EDIT_BT(9, 221), FAV_EDIT_BT(10, 221),
    FAV_EDIT_BT(11, 312), FAV_EDIT_BT(12, 312), FAV_EDIT_BT(13, 312), FAV_EDIT_BT(14, 312), FAV_EDIT_BT(15, 312),
    FAV_BT(18, "Shortcut", BT_JMP, 602, 97, 686, 162, "#00210000"),
    FAV_BT(38, "MenuMacro\nSet", BT_JMP, 602, 188, 686, 253, "#00230001"),
    FAV_BT(49, "Page Set", BT_EXECUTE, 112, 448, 196, 513, "LOCAL@Top Menu@Page Name@Page Set#*"),
    FAV_BT(50, "Rename", BT_EXECUTE, 210, 448, 294, 513, "LOCAL@Top Menu@Page Name@Rename#*"),
    FAV_BT(51, "Clear", BT_EXECUTE, 308, 448, 392, 513, "LOCAL@Top Menu@Page Name@Clear#*"),
    FAV_BT(52, "Copy", BT_EXECUTE, 406, 448, 490, 513, "LOCAL@Top Menu@Page Name@Copy#*"),
    FAV_BT(53, "Paste", BT_EXECUTE, 504, 448, 588, 513, "LOCAL@Top Menu@Page Name@Paste#*"),
    FAV_BT(54, "Color Set", BT_EXECUTE, 602, 448, 686, 513, "LOCAL@Top Menu@Page Name@Color Set#*"),
    {},
};

const PageProcDef pc_user_util_page = {pc_user_util_page_proc, pc_user_util_page_create};

// Each area is 84 pixels wide and starts 14 pixels above its button, so a touch on the id text
// also selects. The right and lower ends are excluded. The point (210, 207) is row 1, column 1,
// and gives slot 6.
int favorite_edit_slot_at(int x, int y)
{
    for (int row = 0; row < 3; row++)
        for (int col = 0; col < 5; col++)
            if (x >= 112 + 98 * col && x < 196 + 98 * col && y >= 116 + 91 * row && y < 195 + 91 * row)
                return row * 5 + col;
    return -1;
}

namespace {

// Id of the colour pane opened from this page, 0 when none is awaited.
int ColourPane = 0;

void page_states()
{
    const ShortcutSlot &s = util_pages[unit_groups_idx][page_select_idx];
    bool filled = s.target != 0;
    BT_SetDisable(50, !filled);
    BT_SetDisable(51, !filled);
    BT_SetDisable(52, !filled);
    // A macro shortcut cannot be given a colour, since get_now_btn_color answers 8 for it whatever
    // is stored.
    BT_SetDisable(54, !filled || s.kind == 1);
    // The id text marks the buffer as filled: the parser writes one for each slot with a target,
    // and Copy skips slots without one. A copied register 45 gives the caption "Paste" over "[MMCR
    // 45]".
    if (SlotBuf.id_text[0]) {
        std::snprintf(PasteCaption, sizeof PasteCaption, "Paste\n[%s]", SlotBuf.id_text);
        BT_SetCaption(53, PasteCaption);
        BT_SetDisable(53, 0);
    } else {
        BT_SetCaption(53, "Paste");
        BT_SetDisable(53, 1);
    }
}

void page_redraw()
{
    slot_buttons();
    page_states();
    draw_slots(130, 91, page_select_idx);
    TDL_UpdateRect(100, 80, 600, 420);
}

void slot_renamed(const char *text)
{
    const ShortcutSlot &s = util_pages[unit_groups_idx][page_select_idx];
    // A put line carries the whole slot, so kind, target and colour are sent again unchanged. An
    // empty name is allowed here, unlike for a group.
    put_shortcut(unit_groups_idx + 1, page_select_idx + 1, s.kind, s.target, s.colour, text ? text : "");
}

void page_button(const char *path)
{
    ShortcutSlot &s = util_pages[unit_groups_idx][page_select_idx];
    if (std::strcmp(path, "LOCAL@Top Menu@Page Name@Page Set") == 0) {
        CreateWindow(11, "Page Set", 0, 0, 0, 0);
    } else if (std::strcmp(path, "LOCAL@Top Menu@Page Name@Rename") == 0) {
        static char name[FAV_NAME_MAX + 1];
        ktr_strncpy(name, s.name, sizeof name);
        CreateWindow(3, "ReName", name, WinTextFn{slot_renamed}, FAV_NAME_MAX, nullptr);
    } else if (std::strcmp(path, "LOCAL@Top Menu@Page Name@Clear") == 0) {
        // Despite the word macro in its name, this empties the selected slot for either kind.
        edit_put_shortcut_macro_clear();
    } else if (std::strcmp(path, "LOCAL@Top Menu@Page Name@Copy") == 0) {
        // Copying an empty slot keeps the former contents of the buffer.
        if (s.target)
            SlotBuf = s;
        FavRedrawFull = 1;
    } else if (std::strcmp(path, "LOCAL@Top Menu@Page Name@Paste") == 0) {
        if (!SlotBuf.id_text[0])
            return;
        // The default group name goes out before the first shortcut, as in the other writes that
        // fill a slot.
        if (!unit_group_name[unit_groups_idx][0]) {
            char name[FAV_NAME_MAX + 8];
            default_group_name(unit_groups_idx, name, sizeof name);
            put_group_name(unit_groups_idx + 1, name);
        }
        put_shortcut(unit_groups_idx + 1, page_select_idx + 1, SlotBuf.kind, SlotBuf.target, SlotBuf.colour,
                     SlotBuf.name);
    } else if (std::strcmp(path, "LOCAL@Top Menu@Page Name@Color Set") == 0) {
        // The pane counts colours from 1, so index 0-7 is handed over as 1-8; the LMSG_PANEQUIT
        // case subtracts the 1 again.
        ColourPane = PaneSelect_Color_Button_Create(0, s.colour + 1);
    }
}

} // namespace

int pc_user_util_page_create(int flag)
{
    if (!flag)
        return 1;
    // Coming back from Menu Macro Set keeps the slot that page was working on; from elsewhere the
    // selection starts at the first slot.
    if (GL_PrevPage != 0x00230001u)
        page_select_idx = 0;
    ColourPane = 0;
    slot_buttons();
    FavRedrawFull = 1;
    version_check(false);
    return 0;
}

int pc_user_util_page_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        if (FavRedrawFull) {
            FavRedrawFull = 0;
            page_redraw();
        }
        break;
    case MSG_TOUCHDOWN: {
        int i = favorite_edit_slot_at(static_cast<int>(ax), static_cast<int>(bx));
        if (i >= 0) {
            page_select_idx = i;
            // The touch moves the frame and also changes which command buttons are enabled, so the
            // whole page is redrawn.
            FavRedrawFull = 1;
        }
        break;
    }
    case MSG_COMMAND:
        if (fav_notification(ax, bx))
            FavRedrawFull = 1;
        break;
    case LMSG_BTNSEL:
        if (ax)
            page_button(MsgText(ax));
        break;
    case LMSG_PANEQUIT:
        // The non-zero test keeps a message with ax 0 from matching when no colour pane is open.
        if (ColourPane && ax == ColourPane) {
            ColourPane = 0;
            const ShortcutSlot &s = util_pages[unit_groups_idx][page_select_idx];
            // An answer outside 1-8 leaves the colour as it was; 3 writes index 2. The target is
            // tested again because a notification may have emptied the slot while the pane was
            // open.
            if (bx >= 1 && bx <= 8 && s.target)
                put_shortcut(unit_groups_idx + 1, page_select_idx + 1, s.kind, s.target, static_cast<int>(bx - 1),
                             s.name);
            FavRedrawFull = 1;
        }
        break;
    default:
        break;
    }
    return 0;
}

// ---------------------------------------------------------------- Menu Macro Set (0023.1)

const ListDef ls_user_util_macro[] = {
    {.id = 1, .columns = 3, .rows = 8, .x = 100, .y = 110, .caption = {"No", "Name", "L/E"}, .width = {40, 180, 40},
     .report_only = 1, .scroll_top = 110, .scroll_bottom = 307},
    {.id = 2, .columns = 2, .rows = 1, .x = 430, .y = 110, .caption = {"Menu Macro Register", ""},
     .width = {150, 40}, .single = 1, .report_only = 1},
    {},
};

// The limits 1 and 99 agree with the range macro_select accepts.
const KnobDef nb_user_util_macro[] = {
    {1, "Menu Macro\nRegister", 16, 1, 99, nullptr, 1},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

// The Clear button's command ends in "Exit", and the page procedure compares that exact text, so
// the two must be changed together.
const ButtonDef bt_user_util_macro[] = {
    FAV_BT(53, "Set", BT_EXECUTE, 504, 448, 588, 513, "LOCAL@Top Menu@Macro Set@Set#*"),
    FAV_BT(54, "Clear", BT_EXECUTE, 602, 448, 686, 513, "LOCAL@Top Menu@Macro Set@Exit#*"),
    {},
};

const PageProcDef pc_user_util_macro = {pc_user_util_macro_proc, pc_user_util_macro_create};

namespace {

int MacroSel = 1; // register 1-99

// The register of the selected slot, or 0 when the slot is empty, holds a page or lies outside
// 1-99. Callers use 0 for "no macro".
int slot_register()
{
    const ShortcutSlot &s = util_pages[unit_groups_idx][page_select_idx];
    if (s.kind != 1 || !s.target)
        return 0;
    int reg = shortcut_macro_register(s.target);
    return reg >= 1 && reg <= 99 ? reg : 0;
}

char MacroNames[99][FAV_NAME_MAX + 8]; // the list keeps pointers to its texts

void macro_list1()
{
    for (int r = 0; r < 99; r++) {
        char *name = MacroNames[r];
        // The row starts as an empty text in case there is no name service to fill it.
        name[0] = 0;
        if (FavMacro.name)
            FavMacro.name(r + 1, name, sizeof MacroNames[r]);
        int st = macro_state(r + 1);
        LS_SetData(1, 0, r, NumStr(static_cast<unsigned>(r + 1)));
        LS_SetData(1, 1, r, name);
        // "E" stands for an empty register and "L" for a locked one; a stored, unlocked register
        // shows a blank.
        LS_SetData(1, 2, r, st == 0 ? "E" : st == 2 ? "L" : " ");
        LS_SetHStatus(1, r, st == 0 ? 1 : 0);
    }
    LS_SetNData(1, 99);
    // List lines count from 0 and registers from 1.
    LS_SetNowLine(1, MacroSel - 1);
    LS_RedrawData(1);
}

void macro_list2()
{
    int reg = slot_register();
    LS_SetData(2, 0, 0, "Menu Macro Register");
    LS_SetData(2, 1, 0, reg ? NumStr(static_cast<unsigned>(reg)) : "");
    LS_SetNData(2, 1);
    LS_RedrawData(2);
    // Clear is offered only when the slot holds a macro; a page shortcut shows an empty register
    // and disables it.
    BT_SetDisable(54, reg == 0);
}

void macro_texts()
{
    char name[FAV_NAME_MAX + 8], line[64];
    if (unit_group_name[unit_groups_idx][0])
        conv_bar_to_ret(1, unit_group_name[unit_groups_idx], name, sizeof name);
    else {
        char def[FAV_NAME_MAX + 8];
        // An unnamed group is shown under its default name, "Group Name #1" for the first, but the
        // name is not written to the panel here.
        default_group_name(unit_groups_idx, def, sizeof def);
        conv_bar_to_ret(1, def, name, sizeof name);
    }
    TDL_FillRectS(430, 170, 700, 240, kBg);
    std::snprintf(line, sizeof line, "Group Name : %s", name);
    TDL_SymbolS(430, 180, line, 3, kWhite);
    std::snprintf(line, sizeof line, "Button No  : %d", page_select_idx + 1);
    TDL_SymbolS(430, 200, line, 3, kWhite);
    TDL_PutS(380, 180, GFX_Get("migiya"));
    TDL_UpdateRect(380, 170, 700, 240);
}

// List and knob both arrive here, and each choice is set on both, so the two stay in step. A
// register outside 1-99 leaves the former selection.
void macro_select(int reg)
{
    if (reg < 1 || reg > 99)
        return;
    MacroSel = reg;
    NB_SetVar(1, reg);
    LS_SetNowLine(1, reg - 1);
    LS_RedrawData(1);
}

} // namespace

int pc_user_util_macro_create(int flag)
{
    if (!flag)
        return 1;
    // The selection starts at register 1, whatever register the slot holds; list 2 shows the
    // slot's own.
    MacroSel = 1;
    // Must run before macro_list1, because the preparation gives unnamed registers the names the
    // list then reads.
    if (FavMacro.prepare)
        FavMacro.prepare();
    macro_list1();
    macro_list2();
    NB_SetVar(1, MacroSel);
    macro_texts();
    return 0;
}

int pc_user_util_macro_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (fav_notification(ax, bx))
            macro_list2();
        break;
    case LMSG_LISTSEL:
        // The list reports a line from 0, the knob a register from 1, hence the 1 added here only.
        if (ax == 1)
            macro_select(static_cast<int>(bx) + 1);
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            macro_select(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL:
        if (!ax)
            break;
        if (std::strcmp(MsgText(ax), "LOCAL@Top Menu@Macro Set@Set") == 0) {
            // The decimal digits are packed as hexadecimal ones: 45 gives 4 * 16 + 5 = 0x45, which
            // shortcut_macro_register turns back into 45.
            edit_put_shortcut_macro_set((MacroSel / 10) * 16 + MacroSel % 10);
            // Button Edit sees this page as the previous one and keeps the selected slot.
            GL_CreatePage = 0x00230000u;
        } else if (std::strcmp(MsgText(ax), "LOCAL@Top Menu@Macro Set@Exit") == 0) {
            edit_put_shortcut_macro_clear();
            GL_CreatePage = 0x00230000u;
        }
        break;
    default:
        break;
    }
    return 0;
}

void Favorites_Reset()
{
    // Zero bytes are a valid empty state: target 0 marks each slot as empty.
    std::memset(util_pages, 0, sizeof util_pages);
    std::memset(unit_group_name, 0, sizeof unit_group_name);
    unit_groups_idx = page_select_idx = 0;
    GroupBuf = GroupCopy{};
    SlotBuf = ShortcutSlot{};
    VersionPaneShown = 0;
    FavRedrawTable = FavRedrawFull = 0;
    SeenRun = -1;
    TopPressed = -1;
    TopReleaseIn = 0;
    ColourPane = 0;
    MacroSel = 1;
    // Puts the real macro services back if others were set in their place.
    FavMacro = FavMacroStore;
}
