// The Link tab's state as a whole.
#include "qx2/pages/engsetup/swr/link/swr_link.h"

namespace swrlink {

void reset()
{
    ibuslink_reset();
    gpilink_reset();
    melink_reset();
}

} // namespace swrlink
