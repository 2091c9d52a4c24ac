// Key Frame leaves: the switcher's default key-frame duration and the
// Engineering Setup leaf that sends it.
#include "varnix/menutree/switcher/roots/roots.h"

#include "varnix/core/log.h"

namespace {
constexpr int LOG_KEYFRAME = 450;
} // namespace

int ktr_enc_kfduration(ClientCmdData_t *record, CmdData **list)
{
    Log_Output(3, LOG_KEYFRAME, "ktr_enc_kfduration: refused.");
    return -1;
}

int sys_enc_kfduration(ClientCmdData_t *record, CmdData **list)
{
    Log_Output(3, LOG_KEYFRAME, "sys_enc_kfduration: refused.");
    return -1;
}
