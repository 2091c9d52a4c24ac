// Tables and single steps of the transfer code: addresses and routes, the
// control-file parsers, the polling budgets, result verdicts, the put
// notice frame, the panel file types and block exchange, and the macro
// register-name edit.
#include <gtest/gtest.h>

#include <cstring>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/tolm/support/tolm_kit.h"
#include "tolm/core/channel.h"
#include "tolm/core/mainloop.h"
#include "tolm/core/records.h"
#include "tolm/core/strutil.h"
#include "tolm/files/fio.h"
#include "tolm/files/fmem_notice.h"
#include "tolm/files/fname.h"
#include "tolm/ftp/ftp_session.h"
#include "tolm/ftp/ftp_transfer.h"
#include "tolm/ftp/route.h"
#include "tolm/panel/panel_xfer.h"
#include "tolm/requests/queue.h"

TEST(Route, Addresses)
{
    struct {
        const char *data;
        int rc;
        const char *fm;
    } fm[] = {{"10.129.2.1", 0, "10.129.10.1"}, {"10.129.3.1", -1, ""}, {"10.129.2.2\r\n", 0, "10.129.10.2"}};
    for (auto &r : fm) {
        char out[32] = "";
        EXPECT_EQ(make_fmem_data_ipstring(r.data, out, sizeof out), r.rc) << r.data;
        if (r.rc == 0) {
            EXPECT_STREQ(out, r.fm);
        }
    }
    struct {
        const char *addr;
        int id;
    } ids[] = {{"10.129.10.2", 2}, {"10.129.3.4", 6}, {"10.129.3.5", -1}, {"10.129.1.7", 0},
               {"10.129.2.1", 1},  {"10.129.2.3", -1}, {"", -1},          {"10.129", -1}};
    for (auto &r : ids)
        EXPECT_EQ(get_childid_from_ipstring(r.addr), r.id) << r.addr;
}

TEST(Route, PortStateFromNotices)
{
    tolm_kit::RootScope rs;
    TlmChild &c = gp->child[CHILD_KTR1];
    memset(swr_functionlist, 0, sizeof swr_functionlist);
    memset(fmem_dataportdisable, 0, sizeof fmem_dataportdisable);
    ftpinfo_initialize(&c);
    auto notice = [&](uint32_t index, const uint8_t *data, size_t n) {
        TlmQueueRecord r = tolm_kit::make_record(index, 1);
        memcpy(r.srcpath, data, n);
        return r;
    };
    uint8_t list[32] = {};
    list[2] = 0x02; // bit 17
    uint8_t spec_fm = 0x01, spec_force = 0x80;
    struct Step {
        const char *what;
        uint32_t index;
        const uint8_t *data;
        size_t n;
        uint8_t before, after;
    } steps[] = {
        {"no port offered", INDX_FILE_FM_DATA_PORT_DISABLE, &spec_fm, 1, 0, FMPORT_STATE_NOTOFFERED},
        {"port offered, data network (force flag only)", INDX_FILE_FM_DATA_PORT_DISABLE, &spec_force, 1, 0, 0},
        {"list with bit 17, force flag only", INDX_FILE_SWR_FUNCLISTNOTIFY, list, 32, 0, FMPORT_STATE_DATALAN},
        {"switch to frame-memory network", INDX_FILE_FM_DATA_PORT_DISABLE, &spec_fm, 1, 0, FMPORT_STATE_UNDECIDED},
        {"state 3 stays", INDX_FILE_FM_DATA_PORT_DISABLE, &spec_fm, 1, FMPORT_STATE_NOANSWER, FMPORT_STATE_NOANSWER},
    };
    for (const Step &s : steps) {
        if (s.before)
            ftpinfo.fmport_state = s.before;
        TlmQueueRecord r = notice(s.index, s.data, s.n);
        if (s.index == INDX_FILE_SWR_FUNCLISTNOTIFY)
            tolm_handle_funclistnotify(&c, &r);
        else
            tolm_handle_fmdataportdisable(&c, &r);
        if (std::string(s.what).find("force flag only") != std::string::npos && s.after == 0) {
            EXPECT_EQ(ftpinfo.fmport_state, FMPORT_STATE_NOTOFFERED) << s.what;
        } else {
            EXPECT_EQ(ftpinfo.fmport_state, s.after) << s.what;
        }
    }
    EXPECT_STREQ(ftpinfo.fmlan_addr, "10.129.10.1");
}

// An address notice puts the worker back on the data network: the port
// state follows the stored list and route setting, and the polling mode
// is the data network's again.
TEST(Route, AddressNoticeReturnsToTheDataNetwork)
{
    tolm_kit::RootScope rs;
    TlmChild &c = gp->child[CHILD_KTR1];
    ftpinfo_initialize(&c);
    struct {
        bool bit17;
        uint8_t disable_flag;
        uint8_t state;
    } rows[] = {
        {false, 0x01, FMPORT_STATE_NOTOFFERED},
        {true, 0x80, FMPORT_STATE_DATALAN},
        {true, 0x01, FMPORT_STATE_NOANSWER},
    };
    int save_wait = fmdataport_ftp_wait;
    for (auto &r : rows) {
        SCOPED_TRACE(r.state);
        memset(swr_functionlist, 0, sizeof swr_functionlist);
        swr_functionlist[0][2] = r.bit17 ? 0x02 : 0x00;
        fmem_dataportdisable[0] = r.disable_flag;
        ftpinfo.current_route = 1;
        ftpinfo.fmport_state = FMPORT_STATE_INUSE;
        continuous_xfer_route = 1;
        continuous_xfer_num = 3;
        fmdataport_ftp_wait = 200;
        strcpy(c.ipstr, "10.129.2.1");
        ktrvqe_ipaddr_update(&c);
        EXPECT_EQ(ftpinfo.current_route, 0);
        EXPECT_EQ(ftpinfo.fmport_state, r.state);
        EXPECT_STREQ(ftpinfo.host_addr, "10.129.2.1");
        EXPECT_STREQ(ftpinfo.datalan_addr, "10.129.2.1");
        EXPECT_STREQ(ftpinfo.fmlan_addr, "10.129.10.1");
        // Normal mode on the data network: 60 tries one second apart.
        EXPECT_EQ(ftp_speedup_retry_num(1000, 60), 60);
        EXPECT_EQ(ftp_speedup_wait_time(1000), 1000);
    }
    continuous_xfer_num = 0;
    continuous_xfer_route = 0;
    fmdataport_ftp_wait = save_wait;
    memset(swr_functionlist, 0, sizeof swr_functionlist);
    memset(fmem_dataportdisable, 0, sizeof fmem_dataportdisable);
}

TEST(Route, PortStatusForUnit3AnsweredAtOnce)
{
    tolm_kit::RootScope rs;
    int fd = rs.add_client(2);
    std::string pkt = tolm_kit::index_command(INDX_FILE_FM_PORT_STATUS, 0x44, 3);
    tlmmain_process_fm_dataportstatus(reinterpret_cast<const uint8_t *>(pkt.data()), 2);
    auto got = tolm_kit::parse_replies(rs.read_replies(fd));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (tolm_kit::Reply{INDX_FILE_FM_PORT_STATUS, 0x44, 0, TOLM_STAT_ERROR_NOTSUPPORT}));
}

TEST(FtpSession, RetryBudgets)
{
    struct {
        int num, route, fmwait;
        int unit, count;
        int tries, wait;
    } rows[] = {
        {0, 0, 100, 1000, 60, 600, 100},  {3, 0, 100, 1000, 60, 60, 1000},  {0, 1, 200, 1000, 60, 300, 200},
        {0, 0, 100, 1000, 300, 3000, 100}, {5, 0, 100, 11000, 60, 60, 11000}, {0, 0, 100, 11000, 60, 6600, 100},
        {2, 0, 100, 1000, 15, 150, 100},
    };
    int save = fmdataport_ftp_wait;
    for (auto &r : rows) {
        continuous_xfer_num = r.num;
        continuous_xfer_route = r.route;
        fmdataport_ftp_wait = r.fmwait;
        EXPECT_EQ(ftp_speedup_retry_num(r.unit, r.count), r.tries);
        EXPECT_EQ(ftp_speedup_wait_time(r.unit), r.wait);
    }
    ftp_speedup_invalid();
    EXPECT_EQ(continuous_xfer_num, 3);
    continuous_xfer_num = 0;
    continuous_xfer_route = 0;
    fmdataport_ftp_wait = save;
}

TEST(FtpSession, ControlFiles)
{
    tolm_kit::RootScope rs;
    struct {
        const char *text;
        const char *put_dir, *result;
        int freespace;
    } rows[] = {
        {"PUT_DIR:/PROC/PUT\r\n", "/PROC/PUT", "old", 7},
        {"PUT_DIRX:/a\nput_dir:/a\n", "keep", "old", 7},
        {"RESULT::/PROC/R\n", "keep", "/PROC/R", 7},
        {"PUT_DIR\n", "", "old", 7},
        {"PUT_DIR:/a\nPUT_DIR:/b\n", "/b", "old", 7},
    };
    for (auto &r : rows) {
        TlmFtpInfo info{};
        strcpy(info.put_dir, "keep");
        strcpy(info.result, "old");
        info.freespace = 7;
        rs.root.write("/tmp/cnf", r.text);
        ftp_parse_ftpcnf("/tmp/cnf", &info);
        EXPECT_STREQ(info.put_dir, r.put_dir) << r.text;
        EXPECT_STREQ(info.result, r.result) << r.text;
    }
    TlmFtpInfo info{};
    info.freespace = 5;
    rs.root.write("/tmp/st", "OTHER:1\r\n");
    ftp_parse_status("/tmp/st", &info);
    EXPECT_EQ(info.freespace, 5);
    rs.root.write("/tmp/st", "X:1\r\nFREE_SPACE:123456\r\n");
    ftp_parse_status("/tmp/st", &info);
    EXPECT_EQ(info.freespace, 123456);
    ftp_set_fmlan_paths(&info);
    EXPECT_STREQ(info.command, "/PROC/CTRL/COMMAND");
    EXPECT_STREQ(info.get_dir, "/PROC/GET");
    EXPECT_STREQ(info.put_result, "YES");
}

TEST(FtpSession, MakeDirOfUsbMountPointIsRefused)
{
    tolm_kit::RootScope rs;
    rs.root.wrap_tool("/bin/mkdir");
    EXPECT_EQ(make_dir("/mnt/usb/usb1"), 0);
    EXPECT_EQ(make_dir("/mnt/usb/usb1/"), 0);
    EXPECT_FALSE(rs.root.exists("/mnt/usb/usb1"));
    EXPECT_EQ(make_dir("/mnt/usb/usb1/a"), 0);
    EXPECT_TRUE(rs.root.exists("/mnt/usb/usb1/a"));
}

TEST(FtpTransfer, ResultLinesAndVerdicts)
{
    FtpResultLine rl;
    ftp_split_result_line("/PROC/PUT/A.CLF::NG:PUT CLOSE(21)\r\n", &rl);
    EXPECT_STREQ(rl.path, "/PROC/PUT/A.CLF");
    EXPECT_STREQ(rl.verdict, "NG");
    EXPECT_STREQ(rl.detail, "PUT CLOSE(21)");
    struct {
        const char *dst, *detail;
        int status;
    } rows[] = {
        {"A.CLF", "PUT CLOSE(21)", 0},       {"A.CLF", "PUT CLOSE(31)", 17}, {"A.clf", "put close(4F)", 0},
        {"A.DAT", "PUT CLOSE(21)", 17},      {"A.CLF", "Busy, try later!", 43}, {"A.DAT", "Busy, try later!", 43},
        {"A.DAT", "anything", 17},
    };
    for (auto &r : rows)
        EXPECT_EQ(ftp_put_ng_status(r.dst, r.detail), r.status) << r.dst << " " << r.detail;
}

TEST(FtpTransfer, ProgressThinningAndDirection)
{
    tolm_kit::RootScope rs;
    struct {
        int step, total;
        bool sent;
        int s, t;
    } rows[] = {{1, 1, false, 0, 0}, {1, 2, true, 1, 2}, {3, 4, true, 3, 4}, {1, 31, false, 0, 0},
                {2, 31, true, 1, 15}, {60, 60, true, 20, 20}, {59, 60, false, 0, 0}};
    for (auto &r : rows) {
        tlmchild_send_progress_stat(9, r.step, r.total);
        TlmSendNode *n = tlmsendqueue[0];
        EXPECT_EQ(n != nullptr, r.sent) << r.step << "/" << r.total;
        if (n) {
            TlmQueueRecord a;
            memcpy(&a, n->data, sizeof a);
            EXPECT_EQ(a.status, FILEXFER_PROGRESS);
            EXPECT_EQ(rec_index(&a), INDX_FILE_TRANSFERPROGRESS);
            EXPECT_EQ(a.reply_option, r.s);
            EXPECT_EQ(a.reply_status, r.t);
        }
        tlmmain_remove_childsendqueue(0);
    }
    struct {
        const char *h1, *h2;
        int dir;
    } dirs[] = {{"MYHOST", "SWR001D001", FTP_DIRECTION_PUT},
                {"SWR001D001", "MYHOST", FTP_DIRECTION_GET},
                {"MYHOST", "MYHOST", FTP_DIRECTION_NONE},
                {"myhost", "SWR001D001", FTP_DIRECTION_NONE}};
    for (auto &d : dirs) {
        TlmQueueRecord r{};
        strcpy(r.host1, d.h1);
        strcpy(r.host2, d.h2);
        EXPECT_EQ(analyze_ftp_direction(&r), d.dir);
    }
}

TEST(FtpTransfer, CancelledEntryAnsweredWithoutTraffic)
{
    tolm_kit::RootScope rs;
    TlmQueueRecord r = tolm_kit::make_record(INDX_FILE_TRANSFER, 0x31, "/mnt/data/a", FILEXFER_CANCELED);
    TlmQueueRecord *e = tlmqueue_insert_copy(TLMQ_KIND_NORMAL, &r);
    TlmFtpInfo info{};
    exec_ktrvqe_transfer(&gp->child[CHILD_VQE1], e, &info);
    ASSERT_NE(tlmsendqueue[0], nullptr);
    TlmQueueRecord a;
    memcpy(&a, tlmsendqueue[0]->data, sizeof a);
    EXPECT_EQ(a.status, FILEXFER_END);
    EXPECT_EQ(a.reply_status, TOLM_STAT_OK_CANCELED);
    EXPECT_EQ(tlmqueue, nullptr);
    EXPECT_EQ(info.control, nullptr);
}

TEST(FmemNotice, PutFrames)
{
    uint8_t f[32];
    ASSERT_EQ(fmem_build_ftpputcmd(FMEM_PUT_RESERVE, 2, 5, "LOGO", f, sizeof f), 13);
    const uint8_t reserve[13] = {0x00, 0x0B, 0x42, 0x03, 0x30, 0x02, 0x03, 0x05, 0x14, 0x84, 0x84, 0x00, 0x05};
    EXPECT_EQ(memcmp(f, reserve, 13), 0);
    ASSERT_EQ(fmem_build_ftpputcmd(FMEM_PUT_INFO, 1, 0x400C, "ABCDEFGHIJKL", f, sizeof f), 22);
    const uint8_t info[22] = {0x00, 0x14, 0x41, 0x03, 0x30, 0x01, 0x03, 0x0E, 0x14, 0x84, 0x83,
                              0x40, 0x0C, 'A',  'B',  'C',  'D',  'E',  'F',  'G',  'H',  'I'};
    EXPECT_EQ(memcmp(f, info, 22), 0);
    EXPECT_EQ(fmem_build_ftpputcmd(130, 1, 1, "", f, sizeof f), 13) << "other codes are refused by the sender";
}

TEST(FmemNotice, SentForTheNamedSwitcher)
{
    tolm_kit::RootScope rs;
    int sv[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
    static _com_shm_t area;
    memset(&area, 0, sizeof area);
    area.SysConfcount = 1;
    area.syscnfarea[0].conn_id = 1;
    area.syscnfarea[0].hostid_swr = 1;
    area.syscnfarea[0].hostid_swr2 = 2;
    gp->commonarea = &area;
    gp->unitid = 1;
    gp->putfd = sv[0];
    struct {
        const char *host2, *src, *dst;
        int code;
        std::string want;
    } rows[] = {
        {"SWR001D002", "/mnt/data/MYLOGO.FMEM_001.SFM", "/PROC/FMEM/X.FMEM_012.SFM", FMEM_PUT_RESERVE,
         std::string("\x00\x0B\x42\x03\x30\x02\x03\x05\x14\x84\x84\x00\x0C", 13)},
        {"SWR001D001", "/mnt/data/MYLOGO.FMEM_001.SFM", "/PROC/FMEX/X.FMEM_012.SFM", FMEM_PUT_INFO,
         std::string("\x00\x14\x41\x03\x30\x01\x03\x0E\x14\x84\x83\x40\x0CMYLOGO\0\0\0", 22)},
        {"SWR001D003", "/mnt/data/A.B.SFM", "/PROC/X.FMEM_001.SFM", FMEM_PUT_INFO, ""},
        {"SWR001D001", "/mnt/data/A.B.SFM", "/PROC/X.FMEM_001.SFM", 7, ""},
    };
    for (auto &r : rows) {
        TlmQueueRecord q{};
        strcpy(q.host2, r.host2);
        strcpy(q.srcpath, r.src);
        strcpy(q.dstpath, r.dst);
        fmem_send_ftpputcmd(r.code, gp, &q);
        char buf[64];
        ssize_t n = recv(sv[1], buf, sizeof buf, MSG_DONTWAIT);
        EXPECT_EQ(std::string(buf, n > 0 ? static_cast<size_t>(n) : 0), r.want) << r.host2 << " " << r.dst;
    }
    gp->commonarea = nullptr;
    gp->putfd = 0;
    close(sv[0]);
    close(sv[1]);
}

// The control-table notice on Varnix's menu text port: the 40 bytes of one
// put command when Varnix listens; five attempts and nothing else when not.
TEST(FmemNotice, ControlTableNotice)
{
    tolm_kit::RootScope rs;
    int lfd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(lfd, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(lfd, reinterpret_cast<sockaddr *>(&sa), sizeof sa), 0);
    socklen_t sl = sizeof sa;
    ASSERT_EQ(getsockname(lfd, reinterpret_cast<sockaddr *>(&sa), &sl), 0);
    int port = ntohs(sa.sin_port);
    ASSERT_GT(port, 10001);
    ASSERT_EQ(listen(lfd, 4), 0);
    struct EnvUndo {
        ~EnvUndo()
        {
            unsetenv("PANEL_PORT_OFFSET");
            unsetenv("PANEL_TIME_SCALE_PCT");
            gp->varnix_addr[0] = '\0';
        }
    } undo;
    setenv("PANEL_PORT_OFFSET", std::to_string(port - 10001).c_str(), 1);
    setenv("PANEL_TIME_SCALE_PCT", "1", 1);
    tlm_strncpy(gp->varnix_addr, "127.0.0.1", sizeof gp->varnix_addr);

    EXPECT_EQ(fmem_update_ctrltbl(gp), 0);
    pollfd pl{lfd, POLLIN, 0};
    ASSERT_EQ(poll(&pl, 1, 15000), 1);
    int cfd = accept(lfd, nullptr, nullptr);
    ASSERT_GE(cfd, 0);
    std::string got;
    char buf[64];
    ssize_t n;
    while ((n = read(cfd, buf, sizeof buf)) > 0)
        got.append(buf, static_cast<size_t>(n));
    EXPECT_EQ(got, "put Frame Mem@Status@ControlTable#true\r\n");
    close(cfd);
    close(lfd);

    testing::internal::CaptureStdout();
    EXPECT_EQ(fmem_update_ctrltbl(gp), 0);
    std::string out = testing::internal::GetCapturedStdout();
    int tries = 0;
    for (size_t at = 0; (at = out.find("fmem_update_ctrltbl: could not connect to I/F daemon [127.0.0.1].", at)) !=
                        std::string::npos;
         at++)
        tries++;
    EXPECT_EQ(tries, 5) << out;
    EXPECT_EQ(out.find("success to connect"), std::string::npos) << out;
}

TEST(PanelXfer, FileTypes)
{
    struct {
        const char *name;
        int rc, type, number;
    } rows[] = {
        {"PNL_0000.PST", 0, 0x1002, 0}, {"DV3_0007.PTL", 0, 0x2112, 7},   {"ABC_0001.PST", -1, 0, 0},
        {"SMA_0000.CLF", 0, 0, 0},      {"DCB_0000.CLF", 0, 3, 0},        {"GUI_0000.PST", 0, 0x1011, 0},
        {"XYZ_0000.CLF", 0, 0, 0},      {"SB_0012.PSB", 0, 0x2000, 12},   {"DVC_0003.PTL", 0, 0x211B, 3},
        {"MTL_0001.PTL", 0, 0x2130, 1}, {"ZZZ_0001.PTL", -1, 0, 0},       {"VERSION.DC2", 0, 0x100C, 0},
        {"KEYLOG.PKL", 0, 0x1007, 0},   {"KEYLOG.TXT", 0, 0, 0},          {"A_0001.XYZ", -1, 0, 0},
        {"M_0042.PMA", 0, 0x2801, 42},  {"SCU_0000.PES", 0, 0x100E, 0},   {"PNL_0000.PIS", 0, 0x1004, 0},
    };
    for (auto &r : rows) {
        PanelTransParam tp{};
        tp.function = PNL_FUNC_FILEXFER;
        strcpy(tp.remotefile, r.name);
        TlmQueueRecord rec{};
        EXPECT_EQ(mk_intpanel_transparam(&rec, &tp), r.rc) << r.name;
        if (r.rc == 0) {
            EXPECT_EQ(tp.type, r.type) << r.name;
            EXPECT_EQ(tp.number, r.number) << r.name;
        }
    }
    struct {
        uint16_t type, param;
    } ops[] = {{0, 0x0100}, {1, 0x0200}, {2, 0x0400}, {3, 0x0400}, {0x1011, 0x0300}};
    for (auto &o : ops)
        EXPECT_EQ(pnl_operate_param(o.type), o.param);
    // A CLF download goes via FTP only with bit 254 of the panel's list.
    for (int bit : {0, 1}) {
        memset(pnl_functionlist, 0, sizeof pnl_functionlist);
        pnl_functionlist[31] = static_cast<uint8_t>(bit << 6);
        for (uint8_t action : {PNL_ACT_DL_START, PNL_ACT_UL_START}) {
            PanelTransParam tp{};
            tp.function = PNL_FUNC_FILEXFER;
            tp.action = action;
            strcpy(tp.remotefile, "SMA_0000.CLF");
            TlmQueueRecord rec{};
            mk_intpanel_transparam(&rec, &tp);
            EXPECT_EQ(tp.function, bit && action == PNL_ACT_DL_START ? PNL_FUNC_FILEXFER_FTP : PNL_FUNC_FILEXFER);
        }
    }
    memset(pnl_functionlist, 0, sizeof pnl_functionlist);
}

namespace {
// The panel worker's side of a transfer with the put channel captured.
struct PanelRig {
    tolm_kit::RootScope rs;
    int sv[2] = {-1, -1};
    PanelRig()
    {
        socketpair(AF_UNIX, SOCK_STREAM, 0, sv);
        gp->putfd = sv[0];
        gp->child[0].procstatus = 1;
        Paneltmb = nullptr;
    }
    ~PanelRig()
    {
        while (Paneltmb)
            pnl_remove_paneltmb(Paneltmb->transtype);
        gp->putfd = 0;
        close(sv[0]);
        close(sv[1]);
    }
    // Frames sent to Varnix since the last call.
    std::vector<std::string> sent()
    {
        std::string acc;
        char buf[8192];
        ssize_t n;
        while ((n = recv(sv[1], buf, sizeof buf, MSG_DONTWAIT)) > 0)
            acc.append(buf, static_cast<size_t>(n));
        std::vector<std::string> out;
        for (size_t i = 0; i + 2 <= acc.size();) {
            size_t bc = (static_cast<uint8_t>(acc[i]) << 8) | static_cast<uint8_t>(acc[i + 1]);
            out.push_back(acc.substr(i, bc + 2));
            i += bc + 2;
        }
        return out;
    }
    // A reply of the panel: [bc][2][0x49][cmd] + [0][4][count][function][action] + fields.
    void reply(uint8_t cmd, uint16_t function, uint8_t action, const std::string &fields)
    {
        std::string m;
        m += '\0';
        m += '\x04';
        size_t count = 3 + fields.size();
        m += static_cast<char>(count >> 8);
        m += static_cast<char>(count & 0xFF);
        m += static_cast<char>(function >> 8);
        m += static_cast<char>(function & 0xFF);
        m += static_cast<char>(action);
        m += fields;
        std::string f;
        size_t bc = 3 + m.size();
        f += static_cast<char>(bc >> 8);
        f += static_cast<char>(bc & 0xFF);
        f += '\x02';
        f += '\x49';
        f += static_cast<char>(cmd);
        f += m;
        tlmpanel_getproc_command(static_cast<int>(bc), reinterpret_cast<const uint8_t *>(f.data()));
    }
    std::vector<TlmQueueRecord> notes()
    {
        std::vector<TlmQueueRecord> out;
        for (TlmSendNode *n = tlmsendqueue[0]; n; n = n->next) {
            TlmQueueRecord a;
            memcpy(&a, n->data, sizeof a);
            out.push_back(a);
        }
        tlmmain_remove_childsendqueue(0);
        return out;
    }
    TlmQueueRecord *queue(uint32_t uid, const char *h1, const char *src, const char *h2, const char *dst)
    {
        TlmQueueRecord r = tolm_kit::make_record(INDX_FILE_TRANSFER, uid, src);
        strcpy(r.host1, h1);
        strcpy(r.host2, h2);
        strcpy(r.dstpath, dst);
        return tlmqueue_insert_copy(TLMQ_KIND_NORMAL, &r);
    }
};
} // namespace

TEST(PanelXfer, DownloadOf2500BytesInThreeBlocksThenOperate)
{
    PanelRig g;
    std::string content(2500, '\0');
    for (size_t i = 0; i < content.size(); i++)
        content[i] = static_cast<char>(i * 7);
    g.rs.root.write("/mnt/data/PNL_0000.PST", content);
    TlmQueueRecord *e = g.queue(0x61, "MYHOST", "/mnt/data/PNL_0000.PST", "PNL001D001", "PNL_0000.PST");
    ASSERT_EQ(exec_intpanel_transfer(&gp->child[0], e), 0);
    EXPECT_EQ(e->status, FILEXFER_STARTED);
    auto f = g.sent();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0], std::string("\x00\x12\x49\x03\x30\x00\x04\x00\x0B\x00\x01\x00\x10\x02\x03\xE8\x00\x03\x00\x00", 20));
    size_t sizes[3] = {1000, 1000, 500};
    for (int b = 0; b < 3; b++) {
        g.reply(INTCMD_FILEXFER_RECV, 1, PNL_ACT_DL_READY, std::string(1, '\0'));
        f = g.sent();
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0].size(), 14 + sizes[b]);
        EXPECT_EQ(static_cast<uint8_t>(f[0][11]), PNL_ACT_DL_BLOCK);
        EXPECT_EQ(static_cast<uint8_t>(f[0][13]), b);
        EXPECT_EQ(f[0].substr(14), content.substr(static_cast<size_t>(b) * 1000, sizes[b]));
    }
    g.reply(INTCMD_FILEXFER_RECV, 1, PNL_ACT_DL_READY, std::string(1, '\0'));
    f = g.sent();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0], std::string("\x00\x0A\x49\x03\x30\x00\x04\x00\x03\x00\x01\x03", 12));
    g.reply(INTCMD_FILEXFER_RECV, 1, PNL_ACT_DL_READY, std::string(1, '\0'));
    f = g.sent();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0], std::string("\x00\x0C\x49\x03\x32\x00\x04\x00\x05\x00\x06\x00\x03\x00", 14));
    g.reply(INTCMD_OPERATE_DEVICE_RECV, 6, 2, std::string("\x00\x00\x00\x04", 4));
    g.reply(INTCMD_OPERATE_DEVICE_RECV, 6, 1, std::string("\x00\x00\x00", 3));
    auto n = g.notes();
    std::vector<std::pair<int, int>> progress;
    int routes = 0, final_state = -1, final_status = -1;
    for (auto &r : n) {
        if (r.status == FILEXFER_PROGRESS)
            progress.push_back({r.reply_option, r.reply_status});
        else if (r.status == FILEXFER_ROUTE)
            routes++;
        else
            final_state = r.status, final_status = r.reply_status;
    }
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}, {1, 4}}));
    EXPECT_EQ(routes, 1);
    EXPECT_EQ(final_state, FILEXFER_END);
    EXPECT_EQ(final_status, 0);
    EXPECT_EQ(tlmqueue, nullptr);
    EXPECT_EQ(Paneltmb, nullptr);
}

TEST(PanelXfer, OneBlockAndFailures)
{
    PanelRig g;
    g.rs.root.write("/mnt/data/TLY_0000.PST", std::string(1000, 'x'));
    TlmQueueRecord *e = g.queue(0x71, "MYHOST", "/mnt/data/TLY_0000.PST", "PNL001D001", "TLY_0000.PST");
    ASSERT_EQ(exec_intpanel_transfer(&gp->child[0], e), 0);
    g.reply(INTCMD_FILEXFER_RECV, 1, PNL_ACT_DL_READY, std::string(1, '\0'));
    auto n = g.notes();
    EXPECT_TRUE(n.empty()) << "one block sends neither a route nor a progress notice";
    // Panel status 9 in a download ready finishes the transfer with status 2.
    g.reply(INTCMD_FILEXFER_RECV, 1, PNL_ACT_DL_READY, std::string(1, '\x09'));
    n = g.notes();
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].reply_status, TOLM_STAT_ERROR_PACKETFORMATNG);
    // Invalid panel file names and a closed panel.
    TlmQueueRecord *bad = g.queue(0x72, "MYHOST", "/mnt/data/TLY_0000.PST", "PNL001D001", "ABC_0001.PST");
    EXPECT_NE(exec_intpanel_transfer(&gp->child[0], bad), 0);
    EXPECT_EQ(bad->reply_status, TOLM_STAT_ERROR_NOTSUPPORT);
    remove_tlmqueue(bad);
    gp->child[0].procstatus = 0;
    TlmQueueRecord *closed = g.queue(0x73, "MYHOST", "/mnt/data/TLY_0000.PST", "PNL001D001", "TLY_0000.PST");
    EXPECT_NE(exec_intpanel_transfer(&gp->child[0], closed), 0);
    EXPECT_EQ(closed->reply_status, TOLM_STAT_ERROR_SRVNOTRESPOND);
    remove_tlmqueue(closed);
}

// A second request stays waiting while a download runs; its cancel is
// answered at once with status 1, without a message to the panel, and the
// running download goes on.
TEST(PanelXfer, CancelOfAWaitingRequestAnsweredAtOnce)
{
    PanelRig g;
    g.rs.root.write("/mnt/data/TLY_0000.PST", std::string(2500, 'x'));
    TlmQueueRecord *first = g.queue(0x91, "MYHOST", "/mnt/data/TLY_0000.PST", "PNL001D001", "TLY_0000.PST");
    ASSERT_EQ(intpanel_next_entry(), first);
    ASSERT_EQ(exec_intpanel_transfer(&gp->child[0], first), 0);
    ASSERT_EQ(g.sent().size(), 1u);
    g.queue(0x92, "MYHOST", "/mnt/data/TLY_0000.PST", "PNL001D001", "TLY_0000.PST");
    EXPECT_EQ(intpanel_next_entry(), nullptr) << "the second request must wait for the first";

    TlmQueueRecord cancel = tolm_kit::make_record(INDX_FILE_TRANSFERCANCEL, 0x92);
    rec_set_cancel_id(&cancel, 0x92);
    ASSERT_EQ(process_ktrvqe_command(&gp->child[0], &cancel), 0);
    TlmQueueRecord *next = intpanel_next_entry();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(rec_uid(next), 0x92u);
    EXPECT_EQ(exec_intpanel_transfer(&gp->child[0], next), 0);
    auto n = g.notes();
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(rec_uid(&n[0]), 0x92u);
    EXPECT_EQ(n[0].status, FILEXFER_END);
    EXPECT_EQ(n[0].reply_status, TOLM_STAT_OK_CANCELED);
    EXPECT_TRUE(g.sent().empty());
    EXPECT_EQ(tlmmain_search_tlmqueue(tlmqueue, 0x92), nullptr);
    ASSERT_NE(tlmmain_search_tlmqueue(tlmqueue, 0x91), nullptr);
    EXPECT_EQ(first->status, FILEXFER_STARTED);
    EXPECT_NE(is_paneltmb_exist(PIP_FILEXFER), nullptr);
}

// A download of a "CLF" file when the panel fetches it by FTP: one message
// with the local path and the FTP login, then the panel's via-FTP end and
// operate replies; the operate step sends no control message. The end of
// the via-FTP exchange and of the operate step give the entry's result.
TEST(PanelXfer, DownloadViaFtpAndItsEnds)
{
    struct {
        const char *what;
        int ftp_end;  // status in the via-FTP end
        int operate;  // status in the operate-device finished; -1: none comes
        int state, status;
    } rows[] = {
        {"both succeed", 0, 0, FILEXFER_END, 0},
        {"via-FTP end 9", 9, -1, FILEXFER_ERROR, TOLM_STAT_ERROR_PACKETFORMATNG},
        {"via-FTP end 5", 5, -1, FILEXFER_ERROR, TOLM_STAT_ERROR_TRANSFERRESULT},
        {"operate ends 1", 0, 1, FILEXFER_ERROR, TOLM_STAT_ERROR_TRANSFERRESULT},
        {"operate ends 16", 0, 16, FILEXFER_ERROR, TOLM_STAT_ERROR_TRANSFERRESULT},
        {"operate ends 0x55", 0, 0x55, FILEXFER_ERROR, TOLM_STAT_ERROR_TRANSFERRESULT},
    };
    const std::string path = "/mnt/data/SMA_0000.CLF";
    uint32_t uid = 0xA0;
    for (auto &row : rows) {
        SCOPED_TRACE(row.what);
        PanelRig g;
        pnl_functionlist[31] = 0x40;
        g.rs.root.write(path, std::string(3000, 'c'));
        TlmQueueRecord *e = g.queue(++uid, "MYHOST", path.c_str(), "PNL001D001", "SMA_0000.CLF");
        ASSERT_EQ(exec_intpanel_transfer(&gp->child[0], e), 0);
        EXPECT_EQ(e->status, FILEXFER_STARTED);
        auto f = g.sent();
        ASSERT_EQ(f.size(), 1u);
        std::string body = std::string("\x00\x00\x00\x00", 4) + path + '\0' + "kivorantz" + '\0' + "kivorantz" + '\0';
        std::string want;
        want += static_cast<char>((35 + path.size()) >> 8);
        want += static_cast<char>((35 + path.size()) & 0xFF);
        want += std::string("\x49\x03\x39\x00\x04", 5);
        want += static_cast<char>((3 + body.size()) >> 8);
        want += static_cast<char>((3 + body.size()) & 0xFF);
        want += std::string("\x00\x15\x00", 3);
        want += body;
        EXPECT_EQ(f[0].size(), 37 + path.size());
        EXPECT_EQ(f[0], want);

        g.reply(INTCMD_FILEXFER_VIA_FTP_RECV, PNL_FUNC_FILEXFER_FTP, 1, std::string(1, static_cast<char>(row.ftp_end)));
        EXPECT_TRUE(g.sent().empty()) << "no control message after a via-FTP download";
        EXPECT_EQ(is_paneltmb_exist(PIP_FILEXFER), nullptr);
        if (row.operate >= 0) {
            ASSERT_NE(is_paneltmb_exist(PIP_OPERATE_DEVICE), nullptr);
            g.reply(INTCMD_OPERATE_DEVICE_RECV, PNL_FUNC_OPERATE, 2, std::string("\x00\x00\x00\x02", 4));
            g.reply(INTCMD_OPERATE_DEVICE_RECV, PNL_FUNC_OPERATE, 1,
                    std::string("\x00\x00", 2) + static_cast<char>(row.operate));
        }
        EXPECT_EQ(Paneltmb, nullptr);
        auto n = g.notes();
        ASSERT_FALSE(n.empty());
        if (row.operate >= 0) {
            EXPECT_EQ(n.front().status, FILEXFER_PROGRESS);
            EXPECT_EQ(n.front().reply_option, 1);
            EXPECT_EQ(n.front().reply_status, 2);
        }
        EXPECT_EQ(rec_uid(&n.back()), uid);
        EXPECT_EQ(n.back().status, row.state);
        EXPECT_EQ(n.back().reply_status, row.status);
        EXPECT_EQ(tlmqueue, nullptr);
        EXPECT_TRUE(g.sent().empty());
        memset(pnl_functionlist, 0, sizeof pnl_functionlist);
    }
}

TEST(PanelXfer, UploadKeepsOldFileUntilComplete)
{
    PanelRig g;
    g.rs.root.write("/mnt/data/up/SB_0003.PSB", "old good file");
    TlmQueueRecord *e = g.queue(0x81, "PNL001D001", "SB_0003.PSB", "MYHOST", "/mnt/data/up/SB_0003.PSB");
    ASSERT_EQ(exec_intpanel_transfer(&gp->child[0], e), 0);
    auto f = g.sent();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0], std::string("\x00\x10\x49\x03\x30\x00\x04\x00\x09\x00\x01\x10\x20\x00\x03\xE8\x00\x03", 18));
    g.reply(INTCMD_FILEXFER_RECV, 1, PNL_ACT_UL_READY, std::string("\x00\x00\x02", 3));
    f = g.sent();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0], std::string("\x00\x0C\x49\x03\x30\x00\x04\x00\x05\x00\x01\x12\x00\x00", 14));
    g.reply(INTCMD_FILEXFER_RECV, 1, PNL_ACT_UL_BLOCK, std::string("\x00\x00", 2) + std::string(1000, 'n'));
    // Part way: the old file is still whole.
    EXPECT_EQ(g.rs.root.read("/mnt/data/up/SB_0003.PSB"), "old good file");
    // A block whose count runs past the frame is refused.
    g.reply(INTCMD_FILEXFER_RECV, 1, PNL_ACT_UL_BLOCK, std::string("\x00\x05", 2) + std::string(10, 'z'));
    g.reply(INTCMD_FILEXFER_RECV, 1, PNL_ACT_UL_BLOCK, std::string("\x00\x01", 2) + std::string(20, 'e'));
    f = g.sent();
    ASSERT_GE(f.size(), 2u);
    EXPECT_EQ(static_cast<uint8_t>(f.back()[11]), PNL_ACT_UL_END);
    g.reply(INTCMD_FILEXFER_RECV, 1, PNL_ACT_UL_READY, std::string("\x00\x00\x02", 3));
    EXPECT_EQ(g.rs.root.read("/mnt/data/up/SB_0003.PSB"), std::string(1000, 'n') + std::string(20, 'e'));
    auto n = g.notes();
    ASSERT_FALSE(n.empty());
    EXPECT_EQ(n.back().status, FILEXFER_END);
    EXPECT_EQ(n.back().reply_status, 0);

    // A failed upload leaves the old file.
    TlmQueueRecord *e2 = g.queue(0x82, "PNL001D001", "SB_0003.PSB", "MYHOST", "/mnt/data/up/SB_0003.PSB");
    ASSERT_EQ(exec_intpanel_transfer(&gp->child[0], e2), 0);
    g.reply(INTCMD_FILEXFER_RECV, 1, PNL_ACT_UL_READY, std::string("\x00\x00\x00", 3));
    n = g.notes();
    ASSERT_FALSE(n.empty());
    EXPECT_EQ(n.back().reply_status, TOLM_STAT_ERROR_TRANSFERRESULT);
    EXPECT_EQ(g.rs.root.read("/mnt/data/up/SB_0003.PSB"), std::string(1000, 'n') + std::string(20, 'e'));
}

TEST(Settings, FtpLoginFromTheSettingsFileNeverPrinted)
{
    tolm_kit::RootScope rs;
    char user[64], pass[64];
    strcpy(user, tlm_ftp_user);
    strcpy(pass, tlm_ftp_password);
    EXPECT_STREQ(tlm_ftp_user, "kivorantz");
    EXPECT_STREQ(tlm_ftp_password, "kivorantz");
    rs.root.write("/usr/local/lib/tolm/tolm.ini", "TLM_FTP_User=operator\nTLM_FTP_Password=s3cr3tpw\n");
    testing::internal::CaptureStdout();
    tolm_load_inifile("/usr/local/lib/tolm/tolm.ini");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_STREQ(tlm_ftp_user, "operator");
    EXPECT_STREQ(tlm_ftp_password, "s3cr3tpw");
    EXPECT_EQ(out.find("s3cr3tpw"), std::string::npos);
    EXPECT_NE(out.find("TLM_FTP_Password is set."), std::string::npos);
    strcpy(tlm_ftp_user, user);
    strcpy(tlm_ftp_password, pass);
}

TEST(FileOps, MacroRegisterNameEditThroughSideFile)
{
    tolm_kit::RootScope rs;
    std::string head(20, 'H');
    rs.root.write("/mnt/data/M.PMR", head + "OLD,rest of the macro\r\n");
    EXPECT_EQ(fio_edit_regname_macroreg("/mnt/data/M.PMR", "NEWNAME"), 0);
    EXPECT_EQ(rs.root.read("/mnt/data/M.PMR"), head + "NEWNAME,rest of the macro\r\n");
    // A folder that takes no new file: the edit fails and the content stays.
    rs.root.mkdirs("/mnt/data/ro");
    rs.root.write("/mnt/data/ro/M.PMR", head + "OLD,x");
    chmod(rs.root.at("/mnt/data/ro").c_str(), 0555);
    if (geteuid() != 0) {
        EXPECT_NE(fio_edit_regname_macroreg("/mnt/data/ro/M.PMR", "NEWNAME"), 0);
        EXPECT_EQ(rs.root.read("/mnt/data/ro/M.PMR"), head + "OLD,x");
    }
    chmod(rs.root.at("/mnt/data/ro").c_str(), 0755);
    EXPECT_EQ(fio_edit_regname_macroreg("/mnt/data/none.PMR", "N"), 1);
}

TEST(FileOps, CopyRewritesHeaderAndRefusals)
{
    tolm_kit::RootScope rs;
    for (const char *tool : {"/bin/cp", "/bin/mkdir", "/bin/rm"})
        rs.root.wrap_tool(tool);
    rs.root.write("/mnt/data/src.bin", std::string(40, 'A'));
    rs.root.write("/mnt/data/short.bin", std::string(20, 'A'));
    struct {
        uint32_t index;
        const char *src, *dst;
        int status;
    } rows[] = {
        {INDX_FILE_COPY, "/mnt/data/src.bin", "/mnt/data/o/NAME.FM_00001.SFM", 0},
        {INDX_FILE_COPY, "/mnt/data/src.bin", "/mnt/data/o/PLAIN.TXT", 0},
        {INDX_FILE_COPY, "/mnt/data/short.bin", "/mnt/data/o/A.B.C", TOLM_STAT_ERROR_COPYRESULT},
        {INDX_FILE_RAW, "/bin/rm /mnt/data/*", "", TOLM_STAT_ERROR_NOTSUPPORT},
        {INDX_FILE_FINDSFM, "/mnt/data", "", TOLM_STAT_ERROR_NOTSUPPORT},
    };
    for (auto &r : rows) {
        TlmQueueRecord q = tolm_kit::make_record(r.index, 1, r.src);
        strcpy(q.dstpath, r.dst);
        do_fio(&q);
        ASSERT_NE(tlmsendqueue[0], nullptr);
        TlmQueueRecord a;
        memcpy(&a, tlmsendqueue[0]->data, sizeof a);
        EXPECT_EQ(a.reply_status, r.status) << r.src << " -> " << r.dst;
        tlmmain_remove_childsendqueue(0);
    }
    std::string got = rs.root.read("/mnt/data/o/NAME.FM_00001.SFM");
    EXPECT_EQ(got.substr(8, 12), std::string("FM_00001.SFM"));
    EXPECT_EQ(rs.root.read("/mnt/data/o/PLAIN.TXT"), std::string(40, 'A'));
}
