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

// The timeline frames towards the binary clients come with the timeline
// link; the panel's timeline data is traced until then.
int read_timeline_command(unsigned char *from_class)
{
    if (from_class == nullptr)
        return -1;
    Log_Output(0, 53, "read_timeline_command: timeline item [%d].", from_class[5]);
    return 0;
}
