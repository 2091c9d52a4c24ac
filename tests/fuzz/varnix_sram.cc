// The panel's SRAM setup reports: the input is cut into reports of
// [offset, 16-bit][size, 16-bit][bytes] (a size larger than the bytes left
// is cut to them, offsets and sizes go up to and past the limits), each
// handed to the panel mirror as the panel link does and to the report hook
// itself, so that the two walks, the hosts work file and the write-backs
// run over them.
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/sockset.h"
#include "varnix/core/sendqueue.h"
#include "varnix/menutree/panel/sram.h"
#include "tests/fuzz/fuzz_guard.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

// A failed report makes the walk touch the hosts work file with a tool run
// in a child. In this process no child is started: the tool only updates
// the file's time (and the root holds no tools), and each fork of a
// sanitized process costs more than the rest of the input.
extern "C" pid_t fork()
{
    errno = EAGAIN;
    return -1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool init = false;
    if (!init) {
        initinfo_set_defaults(&InitInfo);
        Log_SetLevel(10);
        // The walks write the hosts work file: a folder of the run's own.
        fuzzguard::root_with({"/tmp"});
        // The panel link counts as open: the write-backs reach the queue.
        procstatus_pnl = 1;
        init = true;
    }
    pnl_sram_init();
    size_t pos = 0;
    while (pos + 4 <= size) {
        const unsigned offset = static_cast<unsigned>(data[pos] << 8 | data[pos + 1]);
        const unsigned want = static_cast<unsigned>(data[pos + 2] << 8 | data[pos + 3]);
        pos += 4;
        const size_t have = want < size - pos ? want : size - pos;
        // Through the mirror: the message holds the bytes there are, its
        // size field says what the input said.
        std::vector<unsigned char> msg(12 + have);
        const size_t count = 8 + have;
        msg[0] = 0;
        msg[1] = 4;
        msg[2] = static_cast<unsigned char>(count >> 8);
        msg[3] = static_cast<unsigned char>(count);
        msg[4] = 0;
        msg[5] = 18;
        msg[6] = 0x80;
        msg[7] = 0;
        msg[8] = static_cast<unsigned char>(offset >> 8);
        msg[9] = static_cast<unsigned char>(offset);
        msg[10] = static_cast<unsigned char>(want >> 8);
        msg[11] = static_cast<unsigned char>(want);
        if (have > 0)
            memcpy(msg.data() + 12, data + pos, have);
        if (count <= 0xFFFF)
            panel_bridgefunc_bufaccess(WR_DATA, msg.data());
        // The hook itself, with the bytes there are.
        pnl_dec_sramsetupdata_tally(static_cast<int>(offset), static_cast<int>(have), data + pos);
        pos += have;
        remove_all_panel_sendqueue();
    }
    remove_all_panel_sendqueue();
    return 0;
}
