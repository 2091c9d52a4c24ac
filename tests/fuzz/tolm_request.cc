// Fuzzes the request reader of the file daemon: the byte stream of a UI
// client (counted frames, index commands) and the request file it names.
// Input: byte 0 = length of the request file in 2-byte units, then the
// request file, then the client stream.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

#include "tolm/core/channel.h"
#include "tolm/core/log.h"
#include "tolm/core/mainloop.h"
#include "tolm/core/workers.h"
#include "tolm/requests/queue.h"
#include "tests/fuzz/fuzz_guard.h"

static std::string root;

static void setup_once()
{
    if (!root.empty())
        return;
    root = fuzzguard::root_with({"/var/tmp", "/var/log2", "/mnt/data", "/tmp"});
    Log_SetLevel(99);
    memset(gp, 0, sizeof *gp);
    gp->groupid = 1;
    gp->unitid = 1;
    cal_datalan_hostinfo(gp);
    register_childprocess(gp);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setup_once();
    if (size < 1)
        return 0;
    size_t flen = static_cast<size_t>(data[0]) * 2;
    if (flen > size - 1)
        flen = size - 1;
    std::string req = root + "/var/tmp/00000001.req";
    int f = open(req.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (f >= 0) {
        if (write(f, data + 1, flen) < 0) {
        }
        close(f);
    }
    const uint8_t *stream = data + 1 + flen;
    size_t slen = size - 1 - flen;
    int sv[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) < 0)
        return 0;
    fcntl(sv[0], F_SETFL, O_NONBLOCK);
    fcntl(sv[1], F_SETFL, O_NONBLOCK);
    gp->client[0] = {0, CLIENT_KIND_INET, sv[0], sv[0]};
    set_client_id(0);
    size_t off = 0;
    bool closed = false;
    while (!closed) {
        if (off < slen) {
            ssize_t w = write(sv[1], stream + off, slen - off);
            if (w > 0)
                off += static_cast<size_t>(w);
        } else {
            shutdown(sv[1], SHUT_WR);
        }
        if (recv_ui_command_with_cid(sv[0], 0, CLIENT_KIND_INET, tlmmain_process_ui_command) == TLM_PEER_GONE)
            closed = true;
        char sink[4096];
        while (read(sv[1], sink, sizeof sink) > 0) {
        }
    }
    close(sv[0]);
    close(sv[1]);
    clear_client_id(0);
    tlm_ui_channel_reset(0);
    tlmqueue_free_all();
    for (int n = 0; n < CHILD_NUM; n++)
        tlmmain_remove_childsendqueue(n);
    unlink(req.c_str());
    return 0;
}
