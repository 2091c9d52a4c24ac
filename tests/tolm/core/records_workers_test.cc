/*
 * Tests the traffic of fixed-size records between the main process and its workers, with both
 * sides run inside one test process. Frames, client commands and worker records are handed
 * straight to the handlers, and the results are read from the global lists: tlmqueue holds jobs,
 * tlmsendqueue holds what waits to be sent for each slot. Since both roles share these globals, a
 * test that plays both has to swap or clear them in between. Replies to clients are read back from
 * a client that RootScope adds. The deadlock test uses real child processes, and the send tests
 * replace send() to force a short write.
 */
#include <csignal>
#include <dlfcn.h>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tests/tolm/support/tolm_kit.h"
#include "tolm/core/channel.h"
#include "tolm/core/mainloop.h"
#include "tolm/core/records.h"
#include "tolm/core/workers.h"
#include "tolm/ftp/ftp_session.h"
#include "tolm/panel/panel_xfer.h"
#include "tolm/requests/queue.h"
#include "tolm/requests/requests.h"

// One send on an armed descriptor takes only the first bytes it is given,
// as a socket with little room left does; every other send is the real one.
static int g_short_fd = -1;
static size_t g_short_take = 0;

// Being defined in the test program, this function takes the place of the C library's send() for
// calls bound to that name; RTLD_NEXT finds the real one behind it. It disarms itself after one
// cut, so the retry goes through whole. A send no longer than g_short_take passes unchanged and
// leaves it armed.
extern "C" ssize_t send(int fd, const void *buf, size_t len, int flags)
{
    using Fn = ssize_t (*)(int, const void *, size_t, int);
    static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "send"));
    if (fd == g_short_fd && len > g_short_take) {
        len = g_short_take;
        g_short_fd = -1;
    }
    return real(fd, buf, len, flags);
}

namespace {

using tolm_kit::make_record;
using tolm_kit::parse_replies;
using tolm_kit::Reply;

// Copies the records waiting for a slot without removing them, so a second call sees the earlier
// ones again. Each node must hold one whole record; after a partial send use queued() instead,
// which goes by the length.
std::vector<TlmQueueRecord> sent_to(int slot)
{
    std::vector<TlmQueueRecord> v;
    for (TlmSendNode *n = tlmsendqueue[slot]; n; n = n->next) {
        TlmQueueRecord r;
        memcpy(&r, n->data, sizeof r);
        v.push_back(r);
    }
    return v;
}

TEST(Workers, HostTable)
{
    tolm_kit::RootScope rs;
    gp->groupid = 3;
    gp->unitid = 2;
    cal_datalan_hostinfo(gp);
    // Group 3 gives the second number, 128 + 3 = 131. Slot 0 is the panel of unit 2, slots 1 and 2
    // are the SWR hosts, 3 to 6 the VQE hosts, 7 and 8 this unit itself, and the last slot has no
    // host.
    const char *ip[] = {"10.131.1.2", "10.131.2.1", "10.131.2.2", "10.131.3.1", "10.131.3.2",
                        "10.131.3.3", "10.131.3.4", "10.131.1.2", "10.131.1.2", ""};
    const char *name[] = {"PNL003D002", "SWR003D001", "SWR003D002", "VQE003D001", "VQE003D002",
                          "VQE003D003", "VQE003D004", "MYHOST",     "MYHOST",     ""};
    for (int n = 0; n < CHILD_NUM; n++) {
        EXPECT_STREQ(gp->child[n].ipstr, ip[n]) << n;
        EXPECT_STREQ(gp->child[n].hostname, name[n]) << n;
    }
    // The reset must rebuild the table too: group 1, unit 1 gives 128 + 1 = 129 and so 10.129.1.1.
    tolm_kit::reset_daemon_state();
    EXPECT_STREQ(gp->child[0].ipstr, "10.129.1.1");
}

TEST(Workers, AddressNoticeGivesGroupUnitAndReachesAllWorkers)
{
    tolm_kit::RootScope rs;
    const uint8_t f[] = {0x00, 0x07, 0x02, 0x40, 0x05, 10, 133, 1, 9};
    EXPECT_EQ(tlmmain_getproc_command(7, f), 0);
    EXPECT_EQ(gp->groupid, 5);
    EXPECT_EQ(gp->unitid, 9);
    EXPECT_STREQ(gp->child[0].hostname, "PNL005D009");
    EXPECT_STREQ(gp->ipaddr, "10.133.1.9");
    for (int n = 0; n < CHILD_NUM; n++) {
        auto v = sent_to(n);
        ASSERT_EQ(v.size(), 1u) << n;
        EXPECT_EQ(rec_index(&v[0]), INDX_FILE_IPADDRNOTIFY);
        // In this record unique_id carries the four address bytes instead of a job id.
        EXPECT_EQ(memcmp(v[0].unique_id, f + 5, 4), 0);
    }
    // A file worker taking the notice: its host table and its own address.
    TlmQueueRecord note = sent_to(CHILD_FIO)[0];
    // This address differs from the one set above, so a table left unchanged by the worker would
    // show. host_addr is emptied for the same reason.
    const uint8_t other[4] = {10, 131, 1, 2};
    memcpy(note.unique_id, other, 4);
    ftpinfo.host_addr[0] = '\0';
    EXPECT_EQ(process_fio_command(&gp->child[CHILD_FIO], &note), 0);
    EXPECT_STREQ(gp->child[CHILD_FIO].ipstr, "10.131.1.2");
    EXPECT_STREQ(ftpinfo.host_addr, "10.131.1.2");
    // The notice is consumed at once and must not stay behind as a job.
    EXPECT_EQ(tlmqueue, nullptr);
}

TEST(Workers, ProcessorStatusNotices)
{
    tolm_kit::RootScope rs;
    // Byte 5 is the host and byte 6 its new state. Host 7 is not one whose state is passed on, so
    // no worker may get a record.
    const uint8_t host7[] = {0x00, 0x05, 0x02, 0x40, 0x02, 7, 1};
    tlmmain_getproc_command(5, host7);
    for (int n = 0; n < CHILD_NUM; n++)
        EXPECT_EQ(tlmsendqueue[n], nullptr);
    // A wrong source id is logged and the frame is still handled.
    const uint8_t host3[] = {0x00, 0x05, 0x05, 0x40, 0x02, 3, 1};
    tlmmain_getproc_command(5, host3);
    EXPECT_EQ(gp->child[3].procstatus, 1);
    auto v = sent_to(3);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(rec_index(&v[0]), INDX_FILE_PROCSTATUSNOTIFY_2);
    // Host 0 gets its own record index, while host 3 above got the one ending in _2.
    const uint8_t host0[] = {0x00, 0x05, 0x02, 0x40, 0x02, 0, 1};
    tlmmain_getproc_command(5, host0);
    EXPECT_EQ(rec_index(&sent_to(0)[0]), INDX_FILE_PROCSTATUSNOTIFY);
    // Too short frames change nothing.
    const uint8_t shortf[] = {0x00, 0x02, 0x02, 0x40};
    EXPECT_EQ(tlmmain_getproc_command(2, shortf), 0);
    const uint8_t shortaddr[] = {0x00, 0x04, 0x02, 0x40, 0x05, 10};
    tlmmain_getproc_command(4, shortaddr);
    // The address frame stops after its first number, so the group must still be the 1 it started
    // with.
    EXPECT_EQ(gp->groupid, 1);
}

TEST(Workers, WorkerTakesProcessorStatus)
{
    tolm_kit::RootScope rs;
    TlmChild *w = &gp->child[0];
    TlmQueueRecord a = make_record(INDX_FILE_TRANSFER, 1, "/x", FILEXFER_WAIT_START);
    tlmqueue_insert_copy(0, &a);
    TlmQueueRecord ps = make_record(INDX_FILE_PROCSTATUSNOTIFY, 0);
    // A status record keeps two 16-bit values in unique_id, in the machine's byte order: the state
    // first, then the host at offset 2.
    uint16_t st = 1, host = 0;
    memcpy(ps.unique_id, &st, 2);
    memcpy(ps.unique_id + 2, &host, 2);
    EXPECT_EQ(process_ktrvqe_command(w, &ps), 0);
    EXPECT_EQ(w->procstatus, 1);
    // A transfer that had not started when the status came is not kept: it leaves the queue and
    // goes back to the main process with an error.
    EXPECT_EQ(tlmqueue, nullptr);
    auto out = sent_to(0);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].status, FILEXFER_ERROR);
    EXPECT_EQ(out[0].reply_status, TOLM_STAT_ERROR_SRVNOTRESPOND);
    // Worker 0 takes the notice for host 0 but answers -1 to one for host 4.
    host = 4;
    memcpy(ps.unique_id + 2, &host, 2);
    EXPECT_EQ(process_ktrvqe_command(w, &ps), -1);
}

TEST(Workers, CancelInTheWorker)
{
    tolm_kit::RootScope rs;
    TlmChild *w = &gp->child[3];
    TlmQueueRecord a = make_record(INDX_FILE_TRANSFER, 0x11, "/a");
    TlmQueueRecord b = make_record(INDX_FILE_TRANSFER, 0x12, "/b", FILEXFER_STARTED);
    process_ktrvqe_command(w, &a);
    tlmqueue_insert_copy(0, &b);
    TlmQueueRecord c = make_record(INDX_FILE_TRANSFERCANCEL, 0x11);
    // The id of the job to cancel is a field apart from the record's own id, so c can be used
    // again below with another target.
    rec_set_cancel_id(&c, 0x11);
    EXPECT_EQ(process_ktrvqe_command(w, &c), 0);
    TlmQueueRecord *e = tlmmain_search_tlmqueue(tlmqueue, 0x11);
    ASSERT_NE(e, nullptr);
    // A cancelled job stays in the queue, only marked; taking it out and reporting it is left to a
    // later step.
    EXPECT_EQ(e->status, FILEXFER_CANCELED);
    EXPECT_EQ(e->reply_status, TOLM_STAT_OK_CANCELED);
    rec_set_cancel_id(&c, 0x12); // already on transfer: unchanged
    process_ktrvqe_command(w, &c);
    EXPECT_EQ(tlmmain_search_tlmqueue(tlmqueue, 0x12)->status, FILEXFER_STARTED);
    rec_set_cancel_id(&c, 0x99);
    // An id that is not queued is no error, since the job may have ended before the cancel
    // arrived.
    EXPECT_EQ(process_ktrvqe_command(w, &c), 0);
    // This kind of worker refuses a listing with -1, while the file worker below accepts the same
    // record.
    TlmQueueRecord junk = make_record(INDX_FILE_LIST, 5);
    EXPECT_EQ(process_ktrvqe_command(w, &junk), -1);
    // File workers queue everything else in order.
    EXPECT_EQ(process_fio_command(&gp->child[7], &junk), 0);
}

TEST(Workers, TransferInsertionInTheWorker)
{
    tolm_kit::RootScope rs;
    TlmChild *w = &gp->child[1];
    const char *paths[] = {"/a.SFT", "/b.SFM", "STATUS.DAT", "/c.sft"};
    uint32_t id = 1;
    for (const char *p : paths) {
        TlmQueueRecord r = make_record(INDX_FILE_TRANSFER, id++, p);
        process_ktrvqe_command(w, &r);
    }
    std::vector<uint32_t> order;
    for (TlmQueueNode *p = tlmqueue; p; p = p->next)
        order.push_back(rec_uid(&p->rec));
    // Job 2 (.SFM) goes ahead of job 1 (.SFT), job 3 (STATUS.DAT) ahead of both, and job 4 to the
    // end: 1, then 2 1, then 3 2 1, then 3 2 1 4.
    EXPECT_EQ(order, (std::vector<uint32_t>{3, 2, 1, 4}));
}

TEST(Records, ReaderCutsEvery452Bytes)
{
    tolm_kit::RootScope rs;
    int sv[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
    // The writing end blocks and nobody reads during the write, so the buffers must hold all 40
    // records, 40 x 452 = 18080 bytes, or the test would hang.
    int sz = 1 << 20;
    setsockopt(sv[1], SOL_SOCKET, SO_SNDBUF, &sz, sizeof sz);
    setsockopt(sv[0], SOL_SOCKET, SO_RCVBUF, &sz, sizeof sz);
    fcntl(sv[0], F_SETFL, O_NONBLOCK);
    std::string all;
    for (uint32_t i = 1; i <= 40; i++) {
        // A heartbeat needs no queued job, so the reader can handle 40 of them with nothing set
        // up. 0x80 + 3 is the id that worker 3 uses.
        TlmQueueRecord r = make_record(INDX_FILE_HEARTBEAT, 0x80 + 3);
        r.reply_option = static_cast<uint16_t>(i);
        all.append(reinterpret_cast<const char *>(&r), sizeof r);
    }
    ASSERT_EQ(write(sv[1], all.data(), all.size()), static_cast<ssize_t>(all.size()));
    EXPECT_EQ(recv_child_command(gp, sv[0], 3), 0);
    // One call takes 36 x 452 + 96 = 16368 bytes. The remaining 1712 and the 96 held make 1808,
    // exactly four records, so the next call ends with nothing held.
    EXPECT_EQ(child_recvbuf[3].held, 96u); // 36 records handled, the 37th begun
    EXPECT_EQ(recv_child_command(gp, sv[0], 3), 0);
    EXPECT_EQ(child_recvbuf[3].held, 0u);
    // 100 bytes into a record: held until the rest arrives.
    ASSERT_EQ(write(sv[1], all.data(), 100), 100);
    EXPECT_EQ(recv_child_command(gp, sv[0], 3), 0);
    EXPECT_EQ(child_recvbuf[3].held, 100u);
    ASSERT_EQ(write(sv[1], all.data() + 100, 352), 352);
    EXPECT_EQ(recv_child_command(gp, sv[0], 3), 0);
    EXPECT_EQ(child_recvbuf[3].held, 0u);
    close(sv[1]);
    EXPECT_EQ(recv_child_command(gp, sv[0], 3), TLM_PEER_GONE);
    close(sv[0]);
}

TEST(Records, ReportsBecomeStatusPackets)
{
    tolm_kit::RootScope rs;
    // The reply goes to the client slot stored with the job, so this 2 must match the 2 passed to
    // tlmmain_queue_record() below.
    int fd = rs.add_client(2);
    TlmQueueRecord r = make_record(INDX_FILE_COPY, 0x21, "/mnt/data/a");
    tlmmain_queue_record(&r, CHILD_FIO, 2, INDX_FILE_COPY);
    TlmQueueRecord p = r;
    p.status = FILEXFER_PROGRESS;
    // A reply has one byte for the status, so 0x132 arrives as 0x32; the option 7 travels beside
    // it.
    p.reply_status = 0x132;
    p.reply_option = 7;
    process_child_command(gp, 0, &p, 7);
    TlmQueueRecord route = r;
    route.status = FILEXFER_ROUTE;
    route.route = 1;
    process_child_command(gp, 0, &route, 7);
    // Progress and route reports are passed on but leave the job queued; only the final report
    // removes it. The route number 1 arrives in the status field.
    EXPECT_NE(tlmqueue, nullptr);
    TlmQueueRecord fin = r;
    fin.status = FILEXFER_ERROR;
    fin.reply_status = TOLM_STAT_ERROR_COPYRESULT;
    process_child_command(gp, 0, &fin, 7);
    EXPECT_EQ(tlmqueue, nullptr);
    // A report whose entry is gone does nothing; an empty queue refuses.
    EXPECT_EQ(process_child_command(gp, 0, &fin, 7), -1);
    auto got = parse_replies(rs.read_replies(fd));
    std::vector<Reply> want = {{INDX_FILE_COPY, 0x21, 7, 0x32},
                               {INDX_FILE_COPY, 0x21, 0, 1},
                               {INDX_FILE_COPY, 0x21, 0, TOLM_STAT_ERROR_COPYRESULT}};
    EXPECT_EQ(got, want);
}

// A loopback listener standing in for the menu daemon's text port.
struct TextPortRig {
    // It stays -1 when the port could not be opened, so a test must check it before use.
    int fd = -1;
    std::string old_offset;
    bool had_offset = false;
    TextPortRig()
    {
        // The old value is copied before setenv(), which may make the pointer from getenv()
        // invalid. had_offset tells an unset variable from an empty one, so the destructor can
        // restore either.
        const char *o = getenv("PANEL_PORT_OFFSET");
        had_offset = o != nullptr;
        if (o)
            old_offset = o;
        // The offset moves the port away from a real daemon and from parallel tests: an offset of
        // 256 would give port 10257. The variable has to be set before the code under test dials.
        int offset = testsupport::pick_port_offset({10001});
        setenv("PANEL_PORT_OFFSET", std::to_string(offset).c_str(), 1);
        fd = socket(AF_INET, SOCK_STREAM, 0);
        int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        sa.sin_port = htons(static_cast<uint16_t>(10001 + offset));
        // Once listen() succeeds the kernel completes connections by itself, up to the backlog.
        // The code under test can therefore connect, write and close before the test, on the same
        // thread, calls accept().
        if (bind(fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa) < 0 || listen(fd, 4) < 0) {
            close(fd);
            fd = -1;
        }
    }
    ~TextPortRig()
    {
        if (fd >= 0)
            close(fd);
        if (had_offset)
            setenv("PANEL_PORT_OFFSET", old_offset.c_str(), 1);
        else
            unsetenv("PANEL_PORT_OFFSET");
    }
    // The text of the next connection, or "" when none came within wait_ms.
    std::string next_text(int wait_ms) const
    {
        // With wait_ms 0 this only looks whether a connection is already waiting, which is how a
        // test shows that no notice was sent.
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, wait_ms) != 1)
            return "";
        int c = accept(fd, nullptr, nullptr);
        if (c < 0)
            return "";
        std::string text;
        char buf[128];
        // The text may come in several pieces, so it is read until the sender closes. If the
        // sender stays silent for 15 s, what came so far is returned.
        for (;;) {
            pollfd q{c, POLLIN, 0};
            if (poll(&q, 1, 15000) != 1)
                break;
            ssize_t n = read(c, buf, sizeof buf);
            if (n <= 0)
                break;
            text.append(buf, static_cast<size_t>(n));
        }
        close(c);
        return text;
    }
};

// Old-style frame-memory puts queued back to back: the control table is
// announced once, when the last of them is reported.
TEST(Records, OldPutsUpdateTheControlTableOnceAfterTheLast)
{
    tolm_kit::RootScope rs;
    TextPortRig port;
    ASSERT_GE(port.fd, 0);
    snprintf(gp->varnix_addr, sizeof gp->varnix_addr, "%s", "127.0.0.1");
    int fd = rs.add_client(1);
    // All three are queued before the first report, so reports 1 and 2 each find a later put still
    // waiting and must stay silent.
    for (uint32_t id = 1; id <= 3; id++) {
        TlmQueueRecord r = make_record(INDX_FILE_FMEM_OLDPUT, id, "/mnt/data/a.SFM");
        tlmmain_queue_record(&r, CHILD_KTR1, 1, INDX_FILE_FMEM_OLDPUT);
    }
    for (uint32_t id = 1; id <= 3; id++) {
        TlmQueueRecord fin = make_record(INDX_FILE_FMEM_OLDPUT, id, "/mnt/data/a.SFM", FILEXFER_END);
        fin.cid = 1;
        process_child_command(gp, 0, &fin, CHILD_KTR1);
        // The notice is sent before the call returns: none means none.
        if (id < 3) {
            EXPECT_EQ(port.next_text(0), "") << "after report " << id;
        } else {
            EXPECT_EQ(port.next_text(15000), "put Frame Mem@Status@ControlTable#true\r\n");
        }
    }
    // Nothing may follow the one notice.
    EXPECT_EQ(port.next_text(0), "");
    auto got = parse_replies(rs.read_replies(fd));
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[2], (Reply{INDX_FILE_FMEM_OLDPUT, 3, 0, 0}));
    // The address is cleared because gp is shared and the listener closes with this test.
    gp->varnix_addr[0] = '\0';
}

// The two senders of records: the main process to a worker (its list for
// that worker) and a worker to the main process (its list 0).
struct RecordSender {
    const char *who;
    int slot;
    int (*flush)(int fd);
};
int flush_to_worker(int fd)
{
    // send_child_command() takes no descriptor but finds it in the worker table, so it is placed
    // in slot 4 first, the slot whose list the test fills.
    gp->child[4].fd = fd;
    return send_child_command(gp);
}
int flush_to_main(int fd) { return tolm_send_parent_command(fd); }

std::string bytes_of(const TlmQueueRecord &r) { return std::string(reinterpret_cast<const char *>(&r), sizeof r); }

// What is still queued on a list, in order.
std::string queued(int slot)
{
    // Counts only n->length bytes of each node, so a record sent in part shows just its rest.
    std::string out;
    for (TlmSendNode *n = tlmsendqueue[slot]; n; n = n->next)
        out.append(reinterpret_cast<const char *>(n->data), n->length);
    return out;
}

// Nothing is lost on the way out: with no descriptor the records stay
// queued; a send that takes part of a record leaves the rest of it at the
// front of the list, sent whole at the next flush and ahead of the next
// record; a failed send keeps the record as it was.
TEST(Records, SendsKeepWhatIsNotSent)
{
    const RecordSender senders[] = {{"main to worker", 4, flush_to_worker}, {"worker to main", 0, flush_to_main}};
    for (const RecordSender &s : senders) {
        SCOPED_TRACE(s.who);
        tolm_kit::RootScope rs;
        TlmQueueRecord a = make_record(INDX_FILE_COPY, 0x31, "/mnt/data/a");
        TlmQueueRecord b = make_record(INDX_FILE_COPY, 0x32, "/mnt/data/b");
        tlm_sendqueue_add_record(s.slot, &a);
        tlm_sendqueue_add_record(s.slot, &b);
        const std::string both = bytes_of(a) + bytes_of(b);
        int rc = 0;

        rc = s.flush(0);
        // Only the worker's sender has its result checked here; for the main process the list is
        // what counts.
        if (s.slot == 0) {
            EXPECT_EQ(rc, -1);
        }
        EXPECT_EQ(queued(s.slot), both) << "descriptor 0";

        int sv[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
        g_short_fd = sv[0];
        // The first record has 452 bytes, so 100 go out and 352 must stay, followed by the 452 of
        // the second.
        g_short_take = 100;
        rc = s.flush(sv[0]);
        if (s.slot == 0) {
            EXPECT_EQ(rc, -1) << "a worker's flush answers -1 while records wait";
        }
        // Exactly 100 bytes also shows that the flush stopped after the short send: a second try
        // in the same call would have gone through whole.
        EXPECT_EQ(tolm_kit::received(sv[1]), both.substr(0, 100));
        EXPECT_EQ(queued(s.slot), both.substr(100));
        ASSERT_NE(tlmsendqueue[s.slot], nullptr);
        EXPECT_NE(tlmsendqueue[s.slot]->next, nullptr) << "the second record waits behind the rest of the first";

        s.flush(sv[0]);
        EXPECT_EQ(tolm_kit::received(sv[1]), both.substr(100));
        EXPECT_EQ(tlmsendqueue[s.slot], nullptr);

        tlm_sendqueue_add_record(s.slot, &a);
        // With the other end closed the next send fails, and the record must survive it complete.
        close(sv[1]);
        s.flush(sv[0]);
        EXPECT_EQ(queued(s.slot), bytes_of(a)) << "a failed send";
        close(sv[0]);
        // Descriptor numbers are reused, so neither the hook nor the worker table may keep this
        // one. The last record is still queued on purpose and has to go before the next sender or
        // test.
        g_short_fd = -1;
        gp->child[4].fd = 0;
        tlmmain_remove_childsendqueue(s.slot);
    }
}

TEST(Records, CancelledWaitingTransferAnsweredWithOne)
{
    tolm_kit::RootScope rs;
    int fd = rs.add_client(0);
    // The file name is the request id 5 in eight digits, and must exist before the command that
    // refers to it. Its line gives the transfer its own id, 9, then the source and the
    // destination; SWR001D001 is the host of slot 1.
    rs.root.write("/var/tmp/00000005.req", "9,MYHOST:/mnt/data/x.SFM,SWR001D001:FMEM_001.SFM\n");
    tlmmain_analyze_ui_cmd(reinterpret_cast<const uint8_t *>(tolm_kit::index_command(INDX_FILE_TRANSFER, 5, 1).data()),
                           0);
    // The cancel of an unknown id is not answered; the known one goes to slot 1.
    tlmmain_analyze_ui_cmd(
        reinterpret_cast<const uint8_t *>(tolm_kit::index_command(INDX_FILE_TRANSFERCANCEL, 0x77, 0).data()), 0);
    tlmmain_analyze_ui_cmd(
        reinterpret_cast<const uint8_t *>(tolm_kit::index_command(INDX_FILE_TRANSFERCANCEL, 9, 0).data()), 0);
    auto v = sent_to(1);
    // The transfer and one cancel: the cancel for 0x77 must not have reached the worker.
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].filetype, FILETYPE_FMDATA);
    EXPECT_EQ(rec_index(&v[1]), INDX_FILE_TRANSFERCANCEL);
    EXPECT_EQ(rec_cancel_id(&v[1]), 9u);
    // The worker side: mark it, then its loop finishes it without a transfer.
    tlmmain_remove_childsendqueue(1);
    // There is only one tlmqueue, so the main process's list is put aside while the same process
    // plays the worker. Head and tail have to be moved and restored together, or later inserts
    // would go to the wrong list.
    TlmQueueNode *main_queue = tlmqueue, *main_last = tlmqueue_last;
    tlmqueue = tlmqueue_last = nullptr;
    process_ktrvqe_command(&gp->child[1], &v[0]);
    process_ktrvqe_command(&gp->child[1], &v[1]);
    EXPECT_EQ(tlmqueue->rec.status, FILEXFER_CANCELED);
    // The copy must be taken before tlmqueue_free_all() releases the node.
    TlmQueueRecord worker_copy = tlmqueue->rec;
    // The worker's final report says END, while reply_status still holds the cancel; that is what
    // the client gets for job 9.
    worker_copy.status = FILEXFER_END;
    tlmqueue_free_all();
    tlmqueue = main_queue;
    tlmqueue_last = main_last;
    process_child_command(gp, 0, &worker_copy, 1);
    EXPECT_EQ(tlmqueue, nullptr);
    auto got = parse_replies(rs.read_replies(fd));
    ASSERT_EQ(got.size(), 2u);
    // The first reply closes the request, id 5; the second answers the transfer in it, id 9.
    EXPECT_EQ(got[0], (Reply{INDX_FILE_TRANSFER, 5, 0, 0}));
    EXPECT_EQ(got[1], (Reply{INDX_FILE_TRANSFER, 9, 0, TOLM_STAT_OK_CANCELED}));
}

TEST(Workers, DeadWorkerQueueIsAnswered)
{
    tolm_kit::RootScope rs;
    int fd = rs.add_client(1);
    TlmQueueRecord a = make_record(0, 0x31, "/a"), b = make_record(0, 0x32, "/b"), c = make_record(0, 0x33, "/c");
    tlmmain_queue_record(&a, 3, 1, INDX_FILE_TRANSFER);
    tlmmain_queue_record(&b, 4, 1, INDX_FILE_TRANSFER);
    // A port question is answered per port: the 1 stored here comes back as the option of the
    // reply, with the status for not supported instead of the error for a killed worker.
    c.srcpath[0] = 1;
    tlmmain_queue_record(&c, 3, 1, INDX_FILE_FM_PORT_STATUS);
    tlmmain_purge_child_tlmqueue(3);
    auto got = parse_replies(rs.read_replies(fd));
    std::vector<Reply> want = {{INDX_FILE_TRANSFER, 0x31, 0, TOLM_STAT_ERROR_FTPKILLED},
                               {INDX_FILE_FM_PORT_STATUS, 0x33, 1, FMPORT_NOTSUPPORT}};
    EXPECT_EQ(got, want);
    ASSERT_NE(tlmqueue, nullptr);
    // The job of worker 4 must stay queued and unanswered when worker 3's jobs are purged.
    EXPECT_EQ(rec_uid(&tlmqueue->rec), 0x32u);
    EXPECT_EQ(tlmqueue->next, nullptr);
}

// A stand-in for a worker: a child that only sleeps.
pid_t sleeper()
{
    // The child must never return from here, or it would run the remaining tests a second time.
    // pause() returns after a handled signal, hence the loop.
    pid_t p = fork();
    if (p == 0) {
        for (;;)
            pause();
    }
    return p;
}

// Waits without a deadline, so it suits only a child that is sure to end; ended_status() is the
// one with a limit.
int wait_status(pid_t p)
{
    int st = 0;
    waitpid(p, &st, 0);
    return st;
}

// The wait status of p once it has ended, or -1 when it is still there after
// a generous deadline (it is then killed and reaped).
int ended_status(pid_t p)
{
    // With WNOHANG waitpid() answers 0 while the child runs and p once it is reaped, so the poll
    // stops at the very call that fills st.
    int st = 0;
    if (testsupport::wait_until([&] { return waitpid(p, &st, WNOHANG) == p; }, testsupport::kWaitMs))
        return st;
    kill(p, SIGKILL);
    waitpid(p, &st, 0);
    return -1;
}

TEST(Workers, DeadlockWatch)
{
    tolm_kit::RootScope rs;
    struct timeval now;
    gettimeofday(&now, nullptr);
    auto ago = [&](long ms) {
        struct timeval t = now;
        // Moves whole seconds only and keeps the microseconds: 121000 ms becomes 121 s, and a
        // remainder below 1000 ms is dropped.
        t.tv_sec -= ms / 1000;
        return t;
    };
    // Worker 2 silent for less than 300 s is left alone; silent for a
    // microsecond more than 300 s, it is killed at the next check.
    pid_t w2 = sleeper();
    gp->child[2].pid = w2;
    // 298 s leaves two seconds for the check itself to run before the limit is reached.
    g_pre_time[2] = ago(300000 - 2000);
    tlmmain_detect_deadlock(gp);
    EXPECT_EQ(kill(w2, 0), 0);
    gettimeofday(&now, nullptr);
    g_pre_time[2] = ago(300000);
    // Takes one microsecond off with a borrow: 10 s 000000 becomes 9 s 999999, since tv_usec must
    // not go below zero.
    if (g_pre_time[2].tv_usec > 0) {
        g_pre_time[2].tv_usec -= 1;
    } else {
        g_pre_time[2].tv_sec -= 1;
        g_pre_time[2].tv_usec = 999999;
    }
    tlmmain_detect_deadlock(gp);
    int st = ended_status(w2);
    ASSERT_NE(st, -1) << "worker 2 silent for more than 300 s was not killed";
    EXPECT_TRUE(WIFSIGNALED(st));
    EXPECT_EQ(WTERMSIG(st), SIGTERM);
    // The child is reaped and its number may be given to another process, so the table must not
    // keep it for the next check.
    gp->child[2].pid = 0;

    // Worker 0 silent for more than 120 s: closed and open records when the
    // panel is open, only the closed one when it is not.
    for (int open = 1; open >= 0; open--) {
        tlmmain_remove_childsendqueue(0);
        // Worker 0 is to get records instead of a signal. With the test's own pid here, a SIGTERM
        // sent by mistake would end the test program.
        gp->child[0].pid = getpid();
        gp->child[0].procstatus = static_cast<uint8_t>(open);
        g_pre_time[0] = ago(121000);
        tlmmain_detect_deadlock(gp);
        auto v = sent_to(0);
        ASSERT_EQ(v.size(), open ? 2u : 1u);
        // 9 is neither closed nor open, so a second record that was not read cannot pass for a
        // state.
        uint16_t s0, s1 = 9;
        memcpy(&s0, v[0].unique_id, 2);
        if (open)
            memcpy(&s1, v[1].unique_id, 2);
        EXPECT_EQ(s0, 0);
        if (open) {
            EXPECT_EQ(s1, 1);
        }
        EXPECT_EQ(rec_index(&v[0]), INDX_FILE_PROCSTATUSNOTIFY);
    }
    gp->child[0].pid = 0;

    // A file worker that holds a job far too long is killed.
    pid_t w7 = sleeper();
    gp->child[7].pid = w7;
    TlmQueueRecord r = make_record(0, 0x41, "/x");
    tlmmain_queue_record(&r, 7, 0, INDX_FILE_RAW);
    // ago() may drop up to a second of the limit; the 2000 ms added keep the silence above it all
    // the same.
    g_pre_time[7] = ago(g_thr_time_fio + 2000);
    tlmmain_detect_deadlock(gp);
    st = wait_status(w7);
    EXPECT_TRUE(WIFSIGNALED(st));
    gp->child[7].pid = 0;
}

TEST(Workers, HeartbeatRecord)
{
    tolm_kit::RootScope rs;
    struct timeval now;
    gettimeofday(&now, nullptr);
    g_pre_time[4] = now;
    tolm_check_send_heartbeat(4);
    // A heartbeat that is not yet due queues nothing; six seconds of silence below are enough for
    // one.
    EXPECT_EQ(tlmsendqueue[0], nullptr);
    g_pre_time[4].tv_sec -= 6;
    tolm_check_send_heartbeat(4);
    auto v = sent_to(0);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(rec_index(&v[0]), INDX_FILE_HEARTBEAT);
    // The id is 0x80 plus the worker number, here 0x80 + 4.
    EXPECT_EQ(rec_uid(&v[0]), 0x84u);
    // The main process restarts that worker's clock.
    g_pre_time[4].tv_sec -= 100;
    process_child_command(gp, 0, &v[0], 4);
    gettimeofday(&now, nullptr);
    EXPECT_LT(tlm_elapsed_ms(g_pre_time[4], now), 5000);
    // Slot 12 lies beyond the worker table and must count as not open.
    EXPECT_EQ(tolm_is_procstatus_open(12), 0);
}

TEST(Workers, PanelCancelRemovesPartialUpload)
{
    tolm_kit::RootScope rs;
    rs.root.write("/mnt/data/part.bin", "partial");
    // The cancel finds the running transfer through the Paneltmb list, so the test builds the node
    // and its context by hand. The cancel call takes the node off the list, and the test must not
    // release it.
    PaneltmbNode *n = pnl_add_paneltmb();
    n->transtype = PIP_FILEXFER;
    auto *c = static_cast<PnlFileXferCtx *>(lqp_malloc(sizeof(PnlFileXferCtx)));
    c->direction = 2;
    // The context holds the board path, without the temporary root, yet the file that disappears
    // is the one below that root.
    snprintf(c->filename, sizeof c->filename, "/mnt/data/part.bin");
    n->context = c;
    TlmQueueRecord r = make_record(INDX_FILE_TRANSFER, 3, "/x", FILEXFER_STARTED);
    EXPECT_EQ(tlmpanel_handle_cancelrequest(&gp->child[0], &r), 0);
    EXPECT_EQ(r.status, FILEXFER_CANCELED);
    EXPECT_EQ(r.reply_status, 1);
    EXPECT_FALSE(rs.root.exists("/mnt/data/part.bin"));
    EXPECT_EQ(Paneltmb, nullptr);
    // With no panel transfer left on the list the call still answers 0, but the job keeps its
    // state.
    TlmQueueRecord r2 = make_record(INDX_FILE_TRANSFER, 4, "/x", FILEXFER_STARTED);
    EXPECT_EQ(tlmpanel_handle_cancelrequest(&gp->child[0], &r2), 0);
    EXPECT_EQ(r2.status, FILEXFER_STARTED);
}

} // namespace
