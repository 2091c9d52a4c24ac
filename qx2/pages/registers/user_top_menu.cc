// The Home page in its least form: the title bar and one lamp button for
// the memory-card auto scan setting of the operation setup data.
#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

namespace {

const BaseDef ba_home = {"Top Menu List"};
const ButtonDef bt_home[] = {
    {1, 175, 105, 260, 151, "USB\nScan", "Info@Operation Setup Data@Usb Auto Scan"},
    {0, 0, 0, 0, 0, nullptr, nullptr},
};

} // namespace

PageTable PageTableRows[] = {
    {0x00110000, {"Home", "Top Menu List"}, {{OBJ_BA, &ba_home, 0}, {OBJ_BT, bt_home, 0}}, 0},
    {0xFFFFFFFF, {}, {}, 0},
};
