// Focus between the menu and the diagnosis program.
#pragma once

int Diag_FocusQX2();
