// The status of one list cell as the list keeps it (0 normal, else grey);
// -1 outside the list.
#pragma once

int LS_GetStatus(int list, int column, int row);
