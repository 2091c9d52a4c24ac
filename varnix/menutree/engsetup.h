// Engineering Setup menu tree: its tables.
#pragma once

// Clears the Engineering Setup tables at start-up.
void menu_encdec_init();
