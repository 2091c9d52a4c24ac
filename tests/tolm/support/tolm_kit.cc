/*
 * Runs the daemon's own code inside the test process. A RootScope points PANEL_ROOT at its
 * temporary folder, clears the state behind gp, the queues and the channels, and clears it again
 * and restores the variable when it ends. Clients are socketpairs: one end goes into gp->client
 * and the other to the test, which reads raw bytes and splits them with parse_replies. As the
 * environment and gp belong to the whole process, two live scopes would disturb each other.
 */
#include "tests/tolm/support/tolm_kit.h"

#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tolm/core/channel.h"
#include "tolm/core/log.h"
#include "tolm/core/mainloop.h"
#include "tolm/core/workers.h"
#include "tolm/requests/queue.h"

namespace tolm_kit {

RootScope::RootScope()
{
    const char *o = getenv("PANEL_ROOT");
    // The text is copied into old_ because a later setenv may invalidate what getenv returned;
    // had_old_ keeps an empty variable apart from an unset one.
    had_old_ = o != nullptr;
    if (o)
        old_ = o;
    setenv("PANEL_ROOT", root.path().c_str(), 1);
    reset_daemon_state();
    Log_Init((root.path() + "/var/log2/test.log").c_str(), TLM_LOG_FILESIZE);
    Log_SetLevel(5);
}

RootScope::~RootScope()
{
    reset_daemon_state();
    for (int fd : fds_)
        if (fd >= 0)
            close(fd);
    if (had_old_)
        setenv("PANEL_ROOT", old_.c_str(), 1);
    else
        unsetenv("PANEL_ROOT");
}

int RootScope::add_client(int cid)
{
    int sv[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) < 0)
        return -1;
    fcntl(sv[1], F_SETFL, O_NONBLOCK);
    gp->client[cid].id = cid;
    gp->client[cid].kind = CLIENT_KIND_INET;
    gp->client[cid].rfd = gp->client[cid].wfd = sv[0];
    set_client_id(cid);
    for (int &f : fds_)
        if (f < 0) {
            f = sv[0];
            break;
        }
    for (int &f : fds_)
        if (f < 0) {
            f = sv[1];
            break;
        }
    return sv[1];
}

std::string RootScope::read_replies(int fd)
{
    for (int cid = 0; cid < MAX_INET_CLIENT; cid++)
        if (Client_bmp & (1u << cid))
            send_ui_command(gp->client[cid].wfd, cid, gp->client[cid].kind);
    return received(fd);
}

std::string received(int fd)
{
    std::string acc;
    char buf[4096];
    ssize_t n;
    while ((n = recv(fd, buf, sizeof buf, MSG_DONTWAIT)) > 0)
        acc.append(buf, static_cast<size_t>(n));
    return acc;
}

void reset_daemon_state()
{
    tlmqueue_free_all();
    for (int n = 0; n < CHILD_NUM; n++)
        tlmmain_remove_childsendqueue(n);
    // The wipe has to come before groupid and unitid are set, as it would zero them too.
    memset(gp, 0, sizeof *gp);
    Client_bmp = 0;
    tlm_channel_reset_all();
    for (int c = 0; c < MAX_INET_CLIENT; c++)
        tlm_ui_channel_reset(c);
    get_sendqueue.nodes.clear();
    put_sendqueue.nodes.clear();
    tolm_self_childid = -1;
    gp->groupid = 1;
    gp->unitid = 1;
    cal_datalan_hostinfo(gp);
    register_childprocess(gp);
    tolm_set_thresholds();
}

TlmQueueRecord make_record(uint32_t index, uint32_t uid, const char *src, int status)
{
    TlmQueueRecord r;
    memset(&r, 0, sizeof r);
    rec_set_index(&r, index);
    rec_set_uid(&r, uid);
    snprintf(r.srcpath, sizeof r.srcpath, "%s", src);
    r.status = static_cast<uint16_t>(status);
    return r;
}

std::vector<Reply> parse_replies(const std::string &b)
{
    std::vector<Reply> out;
    // Packets are cut every 15 bytes and a shorter tail is dropped: 32 bytes give two replies.
    for (size_t i = 0; i + 15 <= b.size(); i += 15) {
        auto *p = reinterpret_cast<const uint8_t *>(b.data() + i);
        out.push_back({get_be32(p + 5), get_be32(p + 9), p[13], p[14]});
    }
    return out;
}

std::string index_command(uint32_t index, uint32_t id, uint8_t option, uint8_t cmd1, uint16_t bc)
{
    uint8_t b[14];
    // bc counts the bytes behind its own two, so the default 12 fits this 14-byte frame.
    put_be16(b, bc);
    b[2] = 0x80;
    b[3] = 0x40;
    b[4] = cmd1;
    put_be32(b + 5, index);
    put_be32(b + 9, id);
    b[13] = option;
    return std::string(reinterpret_cast<char *>(b), sizeof b);
}

} // namespace tolm_kit
