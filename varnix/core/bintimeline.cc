#include "varnix/core/bintimeline.h"

#include "varnix/core/log.h"

// Timeline frames are taken and traced; their commands have no effect in
// this build.
int process_bin_command(unsigned char *frame, int cid)
{
    if (frame == nullptr)
        return -1;
    Log_Output(0, 53, "process_bin_command: (cid == [%d]): frame of [%d] bytes.", cid, frame[0] | (frame[1] << 8));
    return 0;
}
