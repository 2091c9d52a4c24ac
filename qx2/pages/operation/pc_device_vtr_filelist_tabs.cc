// The Device menu's column, the DDR/VTR tab row and the device selection
// the three DDR/VTR pages share.
#include "qx2/pages/operation/pc_device_vtr_filelist.h"

ColumnDef vf_device[] = {
    {1, "GPI\nTimeline", 0x53110000, nullptr},
    {2, "P-Bus\nTimeline", 0x53210000, nullptr},
    {3, "DDR/VTR", 0x53310000, nullptr},
    {0, nullptr, 0, nullptr},
};

TabDef hf_device_vtr[] = {
    {1, "Cueup&Play", 0x53310000, {}},
    {2, "Timeline", 0x53320000, {}},
    {3, "File List", 0x53330000, {}},
    {0, nullptr, 0, {}},
};

int SelectDevNo = 0;
