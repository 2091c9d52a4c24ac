// The File menu's frame tables: the vertical tab of the File groups and the
// horizontal tab of the group "Shotbox, Macro".
#pragma once

#include "qx2/objects/objects.h"

extern ColumnDef vf_file[];
extern TabDef hf_file_shotbox[];
