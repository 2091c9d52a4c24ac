// The state the Switcher Config pages share: the bank names, the output
// assignment every Config page shows and fills, the M/E Config modes as
// last notified, and the reset of the section.
#include "qx2/pages/engsetup/swr/config/swr_config.h"
#include "qx2/pages/engsetup/swr/config/swr_config_local.h"

#include "qx2/runtime/log.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstring>

namespace swrcnf {

const char *const SwcnfOutTable[4] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};
SwcnfOutRow SwcnfOut[4];
char MEConfig[4][16];

void swcnf_out_init()
{
    std::memset(SwcnfOut, 0, sizeof SwcnfOut);
    for (int i = 0; i < 4; i++)
        ktr_strncpy(SwcnfOut[i].name, SwcnfOutTable[i], sizeof SwcnfOut[i].name);
}

int swcnf_bank_index(const char *name)
{
    if (!name)
        return -1;
    for (int i = 0; i < 4; i++)
        if (!std::strcmp(name, SwcnfOutTable[i]))
            return i;
    return -1;
}

int swcnf_list_fill(const char *value, int pvw1)
{
    if (!value) {
        Log_Output(3, LOGMOD_SWR_SETUP, "swcnf_list: no value");
        return -1;
    }
    char buf[256];
    ktr_strncpy(buf, value, sizeof buf);
    char *f[8];
    // One field more than the row has, so that a value with extra fields
    // is seen and refused instead of being folded into Out6.
    int n = SplitVars(buf, f, 8);
    if (n != 7) {
        Log_Output(3, LOGMOD_SWR_SETUP, "swcnf_list: %d fields, 7 wanted: %.64s", n, value);
        return -1;
    }
    int bank = swcnf_bank_index(f[0]);
    if (bank < 0) {
        Log_Output(3, LOGMOD_SWR_SETUP, "swcnf_list: unknown bank: %.64s", value);
        return -1;
    }
    SwcnfOutRow &row = SwcnfOut[bank];
    ktr_strncpy(row.name, SwcnfOutTable[bank], sizeof row.name);
    const int mp2 = isMP2SettingME(swcnf_me_number(bank)) == 1;
    for (int k = 0; k < 6; k++) {
        char *cell = row.out[k];
        if (SYS_TargetSwrType == 256 && k >= 4) {
            ktr_strncpy(cell, "--", sizeof row.out[k]);
            continue;
        }
        ktr_strncpy(cell, f[k + 1], sizeof row.out[k]);
        if (pvw1 && mp2 && !std::strcmp(cell, "PVW"))
            ktr_strncpy(cell, "PVW1", sizeof row.out[k]);
    }
    return bank;
}

int swcnf_list_set(const char *value) { return swcnf_list_fill(value, 0) < 0 ? -1 : 0; }

} // namespace swrcnf

void SwrConfig_Reset()
{
    std::memset(swrcnf::SwcnfOut, 0, sizeof swrcnf::SwcnfOut);
    std::memset(swrcnf::MEConfig, 0, sizeof swrcnf::MEConfig);
    swrcnf::swcnf_page_reset();
    swrcnf::swcnfpgm_reset();
    swrcnf::keywipe_reset();
    SwrConfigSub_Reset(); // the Config sub pages
}
