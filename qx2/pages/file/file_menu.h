// The File menu's frame tables: the vertical tab of the File groups, the
// horizontal tabs of the groups, and the object tables the register-file
// pages share.
#pragma once

#include "qx2/objects/objects.h"

extern ColumnDef vf_file[];
extern TabDef hf_file_shotbox[], hf_file_setup[], hf_file_effect[], hf_file_snapshot[], hf_file_fmem[],
    hf_file_config[];
extern const ButtonDef bt_file_dual[], bt_file_single[];
extern const ListDef ls_file_dual[], ls_file_single[];
extern const KnobDef nb_file_dual[], nb_file_single[];
