// Empty forms of the user pages: the state with its start-up values, file
// calls that refuse (nothing read or written), a parser that refuses every
// file. Each function here is replaced by its real form.
#include "qx2/pages/topmenu/topmenu.h"

#include <cstring>

UserPageSlot key_set_data[5][7][4];
int GL_TOP_MENU_EXP = 0;
int Shortcut_Select[2] = {0, 0};
int Shortcut_sel_mode = 0;
int Shortcut_last_editmode = 1;
int Shortcut_last_button = 0;
uint8_t user_button_color = 0xFF;
int Shortcut_sel_color = 0;
int Default_Set_mode = 0;

int top_menu_file_save(int, const UserPageSlot *) { return -1; }

int top_menu_file_load(int, UserPageSlot *) { return -1; }

int SC_rename_set_exec(const char *) { return 0; }

int top_menu_file_parse(const uint8_t *, size_t, UserPageSlot *) { return -1; }

void UserPage_Reset()
{
    std::memset(key_set_data, 0, sizeof key_set_data);
    GL_TOP_MENU_EXP = 0;
    Shortcut_Select[0] = Shortcut_Select[1] = 0;
    Shortcut_sel_mode = 0;
    Shortcut_last_editmode = 1;
    Shortcut_last_button = 0;
    user_button_color = 0xFF;
    Shortcut_sel_color = 0;
    Default_Set_mode = 0;
}
