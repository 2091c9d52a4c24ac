// Stand-ins for the keyboard picture of the key-assignment screen, not built
// yet (keyboard_picture_needs.cc): the keyboard base and the keys marked by
// their assignment. The keyboard picture of the setup screens replaces them.
#pragma once

// Draws the keyboard base of the model edited.
void disp_keyboard_all();
// Marks the keys of the picture by the assignment shown.
void disp_keyboard_button();
