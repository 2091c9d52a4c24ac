// Function-key area, composer side: which row of labels the wanted state
// asks for, and the row of the current edit's effect type.
#include "zekmain/disp/disp_func.h"

#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dsp_if/dsp_if.h"

namespace {

// Effect types of an edit.
enum : uint8_t {
    EFF_TYPE_MIX = 2,
    EFF_TYPE_WIPE = 3,
    EFF_TYPE_S_MIX = 4,
    EFF_TYPE_NAM = 5,
    EFF_TYPE_MAN = 6,
    EFF_TYPE_KEY = 7,
};

UINT key_type_row(uint8_t key_type)
{
    switch (key_type) {
    case 0:
        return DISP_FUNC_KEY_KEY_KEYTYPE_CUT_IN;
    case 1:
    case 2:
    case 3:
        return DISP_FUNC_KEY_KEY_KEYTYPE_AHTER_IN;
    case 4:
        return DISP_FUNC_KEY_KEY_KEYTYPE_WIPE_IN;
    case 5:
        return DISP_FUNC_KEY_KEY_KEYTYPE_FADE_IN;
    case 6:
        return DISP_FUNC_KEY_KEY_KEYTYPE_CUT_OUT;
    case 10:
        return DISP_FUNC_KEY_KEY_KEYTYPE_WIPE_OUT;
    case 7:
    case 8:
    case 9:
    case 11:
        return DISP_FUNC_KEY_KEY_KEYTYPE_AHTER_OUT;
    default:
        return DISP_FUNC_KEY_CUT;
    }
}

} // namespace

UINT disp_funckey_eff_type()
{
    const DM_DATA *dm = dm_get_cur_dmdata();
    if (dm == nullptr)
        return DISP_FUNC_KEY_CUT;
    switch (dm_get_efftype(dm)) {
    case EFF_TYPE_MIX:
        return DISP_FUNC_KEY_MIX;
    case EFF_TYPE_WIPE:
        return DISP_FUNC_KEY_WIPE;
    case EFF_TYPE_S_MIX:
        return DISP_FUNC_KEY_S_MIX;
    case EFF_TYPE_NAM:
        return DISP_FUNC_KEY_NAM;
    case EFF_TYPE_MAN:
        return DISP_FUNC_KEY_MAN;
    case EFF_TYPE_KEY:
        return key_type_row(dm_get_keytype(dm));
    default:
        return DISP_FUNC_KEY_CUT;
    }
}

void disp_func(_DISP_INFO *info)
{
    if (info != nullptr && info->func_info.type == DISP_FUNC_KEY_EFF_TYPE)
        info->func_info.type = disp_funckey_eff_type();
    dsp_if_func_trg();
}
