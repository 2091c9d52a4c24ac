#include "common/socklib.h"
#include "tolm/core/mainloop.h"

int main(int argc, char **argv)
{
    // tolm's reports of a host-name look-up carry the resolver's own answer.
    socklib_set_resolver_report(1);
    return tolm_main(argc, argv);
}
