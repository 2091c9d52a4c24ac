// The reset of the Switcher Config sub pages' file statics.
#include "qx2/pages/engsetup/swr/config/swr_config_sub.h"

void SwrConfigSub_Reset()
{
    swrcnf::SwcnfOutNowPage = 1;
    swrusr::swiusrconf_reset();
    swrlme::swrlme_reset();
    swrsf::swrsf_reset();
    swr3d::swr3d_reset();
}
