#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "tests/tolm/support/tolm_kit.h"
#include "tolm/core/mainloop.h"
#include "tolm/files/pathcheck.h"
#include "tolm/requests/queue.h"
#include "tolm/requests/requests.h"

namespace {

using tolm_kit::index_command;
using tolm_kit::parse_replies;
using tolm_kit::Reply;

void send_cmd(uint32_t index, uint32_t id, uint8_t option, int cid = 0)
{
    std::string c = index_command(index, id, option);
    tlmmain_process_ui_command(12, reinterpret_cast<const uint8_t *>(c.data()), cid);
}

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

struct LineCase {
    const char *name;
    uint32_t index;
    const char *file;
    std::vector<Reply> replies;
    int slot;           // slot that gets records, -1 none
    size_t records;
};

TEST(Requests, RequestFileLines)
{
    const LineCase cases[] = {
        {"unknown hosts", INDX_FILE_TRANSFER, "1,NOPE:/a,NADA:/b\n2,X:/c,Y:/d\n",
         {{INDX_FILE_TRANSFER, 1, 0, 5}, {INDX_FILE_TRANSFER, 2, 0, 5}, {INDX_FILE_TRANSFER, 0x50, 0, 0}}, -1, 0},
        {"list unknown host", INDX_FILE_LIST, "3,NOPE:/mnt/data\n",
         {{INDX_FILE_LIST, 3, 0, 6}, {INDX_FILE_LIST, 0x50, 0, 0}}, -1, 0},
        {"list a processor", INDX_FILE_LIST, "A,SWR001D002:/x\n",
         {{INDX_FILE_LIST, 0xA, 0, 6}, {INDX_FILE_LIST, 0x50, 0, 0}}, -1, 0},
        {"empty file", INDX_FILE_LIST, "", {{INDX_FILE_LIST, 0x50, 0, 0}}, -1, 0},
        {"list", INDX_FILE_LISTDIR, "1F,MYHOST:/mnt/data/x\n", {{INDX_FILE_LISTDIR, 0x50, 0, 0}}, 7, 1},
        {"both MYHOST", INDX_FILE_TRANSFER, "4,MYHOST:/mnt/data/a,MYHOST:/mnt/data/b\n",
         {{INDX_FILE_TRANSFER, 0x50, 0, 0}}, 7, 1},
        {"image", INDX_FILE_FMEM_SFM2PNG, "5,ANY:/mnt/data/a.SFM,ANY:/mnt/data/a.png\n",
         {{INDX_FILE_FMEM_SFM2PNG, 0x50, 0, 0}}, 8, 1},
        {"import", INDX_FILE_FMEM_PNG2SFM, "6,MYHOST:/mnt/data/p.png,MYHOST:NULL,MYHOST:/mnt/data/k.SFM,1,0,0\n",
         {{INDX_FILE_FMEM_PNG2SFM, 0x50, 0, 0}}, 8, 1},
        {"import outside", INDX_FILE_FMEM_PNG2SFM, "7,MYHOST:/mnt/data/p.png,MYHOST:/etc/x.SFM,MYHOST:NULL,1,0,0\n",
         {{INDX_FILE_FMEM_PNG2SFM, 7, 0, 21}, {INDX_FILE_FMEM_PNG2SFM, 0x50, 0, 0}}, -1, 0},
        {"reload", INDX_FILE_USB_STORAGE_RELOAD, "", {{INDX_FILE_USB_STORAGE_RELOAD, 0x50, 0, 0}}, 7, 1},
        {"copy escapes", INDX_FILE_COPY, "8,MYHOST:/mnt/data/../../etc/passwd,MYHOST:/mnt/data/p\n",
         {{INDX_FILE_COPY, 8, 0, 18}, {INDX_FILE_COPY, 0x50, 0, 0}}, -1, 0},
        {"copy quote", INDX_FILE_COPY, "9,MYHOST:/mnt/data/a,MYHOST:/mnt/data/b\" \"/etc/x\n",
         {{INDX_FILE_COPY, 9, 0, 21}, {INDX_FILE_COPY, 0x50, 0, 0}}, -1, 0},
        {"remote dotdot", INDX_FILE_TRANSFER, "B,SWR001D001:../../x,MYHOST:/mnt/data/x\n",
         {{INDX_FILE_TRANSFER, 0xB, 0, 18}, {INDX_FILE_TRANSFER, 0x50, 0, 0}}, -1, 0},
        {"raw other tool", INDX_FILE_RAW, "C,MYHOST:/usr/bin/find /mnt/data -exec /bin/sh\n",
         {{INDX_FILE_RAW, 0xC, 0, 6}, {INDX_FILE_RAW, 0x50, 0, 0}}, -1, 0},
        {"raw tar", INDX_FILE_RAW, "D,MYHOST:/bin/tar zxpf /var/tmp/a.tgz -C /var/tmp/pj\n",
         {{INDX_FILE_RAW, 0x50, 0, 0}}, 7, 1},
        {"find pattern", INDX_FILE_FIND, "E,MYHOST:/mnt/data,*.SFM\n", {{INDX_FILE_FIND, 0x50, 0, 0}}, 7, 1},
        {"find2", INDX_FILE_FIND2, "F,MYHOST:/mnt/data,2,*.EDL\n", {{INDX_FILE_FIND2, 0x50, 0, 0}}, 7, 1},
        {"not hex id", INDX_FILE_LIST, "zz,MYHOST:/mnt/data\n", {{INDX_FILE_LIST, 0x50, 0, 0}}, 7, 1},
    };
    for (const auto &c : cases) {
        tolm_kit::RootScope rs;
        int fd = rs.add_client(0);
        rs.root.write("/var/tmp/00000050.req", c.file);
        send_cmd(c.index, 0x50, 1);
        EXPECT_EQ(parse_replies(rs.read_replies(fd)), c.replies) << c.name;
        EXPECT_FALSE(rs.root.exists("/var/tmp/00000050.req")) << c.name;
        if (c.slot >= 0) {
            auto v = sent_to(c.slot);
            ASSERT_EQ(v.size(), c.records) << c.name;
            EXPECT_EQ(v[0].status, FILEXFER_WAIT_START);
            EXPECT_EQ(rec_index(&v[0]), c.index);
            EXPECT_EQ(tlmqueue_count(), static_cast<int>(c.records)) << c.name;
        } else {
            EXPECT_EQ(tlmqueue, nullptr) << c.name;
        }
    }
}

TEST(Requests, DecodedFields)
{
    tolm_kit::RootScope rs;
    rs.add_client(0);
    rs.root.write("/var/tmp/00000060.req",
                  "1a,MYHOST:/mnt/data/x.sfa,SWR001D001:FMEM_001.SFA\r\n"
                  "1b,MYHOST:/mnt/data/x.sfa,VQE001D001:FMEM_001.SFA\n");
    send_cmd(INDX_FILE_TRANSFER, 0x60, 1);
    auto s1 = sent_to(1), s3 = sent_to(3);
    ASSERT_EQ(s1.size(), 1u);
    ASSERT_EQ(s3.size(), 1u);
    EXPECT_EQ(rec_uid(&s1[0]), 0x1Au);
    EXPECT_STREQ(s1[0].host1, "MYHOST");
    EXPECT_STREQ(s1[0].srcpath, "/mnt/data/x.sfa");
    EXPECT_STREQ(s1[0].host2, "SWR001D001");
    EXPECT_STREQ(s1[0].dstpath, "FMEM_001.SFA");
    EXPECT_EQ(s1[0].filetype, FILETYPE_FMDATA);
    EXPECT_EQ(s3[0].filetype, FILETYPE_NORMAL);
    EXPECT_EQ(s1[0].target, 1);
    EXPECT_EQ(s1[0].cid, 0);

    // A line of more than 255 characters is read as two lines.
    tolm_kit::reset_daemon_state();
    rs.add_client(0);
    std::string longline = "2,MYHOST:/mnt/data/" + std::string(300, 'a') + "\n";
    rs.root.write("/var/tmp/00000061.req", longline);
    send_cmd(INDX_FILE_LIST, 0x61, 1);
    auto v = sent_to(7);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(strlen(v[0].srcpath), 255u - 9u);

    TlmQueueRecord r;
    memset(&r, 0, sizeof r);
    char line[] = "3,/a,/b";
    tlmmain_decode_path_path(line, &r);
    EXPECT_STREQ(r.srcpath, "/a");
    EXPECT_STREQ(r.dstpath, "/b");
}

TEST(Requests, IndexCommandChecks)
{
    tolm_kit::RootScope rs;
    int fd = rs.add_client(0);
    std::string wrong_cmd = index_command(INDX_FILE_LIST, 1, 0, 3);
    EXPECT_EQ(tlmmain_analyze_ui_cmd(reinterpret_cast<const uint8_t *>(wrong_cmd.data()), 0), -1);
    std::string short_cmd = index_command(INDX_FILE_LIST, 1, 0, 2, 11);
    EXPECT_EQ(tlmmain_analyze_ui_cmd(reinterpret_cast<const uint8_t *>(short_cmd.data()), 0), -1);
    const uint8_t tiny[] = {0x00, 0x02, 0x80, 0x40};
    EXPECT_EQ(tlmmain_process_ui_command(2, tiny, 0), 0);
    for (uint32_t n : {2u, 14u, 16u, 17u, 18u, 21u, 23u, 24u, 31u, 33u, 34u, 43u, 44u, 45u, 51u, 0xFFu})
        send_cmd(INDX_BASE + n, n, 0);
    send_cmd(INDX_FILE_FM_PORT_STATUS, 0x99, 3); // unit 3
    send_cmd(INDX_FILE_COPY, 0x98, 0);
    send_cmd(INDX_FILE_COPY, 0x97, 1);
    auto got = parse_replies(rs.read_replies(fd));
    std::vector<Reply> want;
    for (uint32_t n : {2u, 14u, 16u, 17u, 18u, 21u, 23u, 24u, 31u, 33u, 34u, 43u, 44u, 45u, 51u, 0xFFu})
        want.push_back({INDX_BASE + n, n, 0, 6});
    want.push_back({INDX_FILE_FM_PORT_STATUS, 0x99, 0, 6});
    want.push_back({INDX_FILE_COPY, 0x98, 0, 3});
    want.push_back({INDX_FILE_COPY, 0x97, 0, 4});
    EXPECT_EQ(got, want);
    // USB storage information: no immediate answer, one record for slot 9.
    send_cmd(INDX_FILE_USBSTORAGEINFO, 0x55, 0);
    EXPECT_TRUE(rs.read_replies(fd).empty());
    auto v = sent_to(9);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(rec_uid(&v[0]), 0x55u);
    // Port status for unit 1 goes to switcher worker 1.
    send_cmd(INDX_FILE_FM_PORT_STATUS, 0x56, 1);
    ASSERT_EQ(sent_to(1).size(), 1u);
    EXPECT_EQ(sent_to(1)[0].srcpath[0], 1);
}

TEST(Requests, RepliesOnlyToLiveClients)
{
    tolm_kit::RootScope rs;
    EXPECT_EQ(tlmmain_send_ui_status(5, INDX_FILE_LIST, 1, 0, 0), -1);
    EXPECT_EQ(tlmmain_send_ui_status(40, INDX_FILE_LIST, 1, 0, 0), -1);
    int fd = rs.add_client(5);
    EXPECT_EQ(tlmmain_send_ui_status(5, INDX_FILE_LIST, 0x01020304, 1, 44), 0);
    std::string b = rs.read_replies(fd);
    const uint8_t want[] = {0x00, 0x0D, 0x40, 0x85, 0x05, 0xF0, 0x00, 0x00, 0x03, 0x01, 0x02, 0x03, 0x04, 0x01, 44};
    ASSERT_EQ(b.size(), sizeof want);
    EXPECT_EQ(memcmp(b.data(), want, sizeof want), 0);
}

TEST(Requests, ChoiceOfWorker)
{
    tolm_kit::RootScope rs;
    struct {
        const char *h1, *h2;
        int slot;
    } cases[] = {
        {"SWR001D002", "MYHOST", 2}, {"MYHOST", "VQE001D004", 6}, {"MYHOST", "MYHOST", 7},
        {"PNL001D001", "", 0},       {"NOPE", "", 9},             {"NOPE", "NADA", -1},
        {"swr001d001", "x", -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tlmmain_choice_target(c.h1, c.h2), c.slot) << c.h1 << "/" << c.h2;
    gp->child[2].active = 0;
    EXPECT_EQ(tlmmain_choice_target("SWR001D002", ""), -1);
}

TEST(Requests, PathChecks)
{
    tolm_kit::RootScope rs;
    rs.root.mkdirs("/mnt/data/in");
    symlink("/etc", rs.root.at("/mnt/data/out").c_str());
    symlink(rs.root.at("/mnt/data/in").c_str(), rs.root.at("/mnt/data/inner").c_str());
    struct {
        const char *path;
        int want;
    } cases[] = {
        {"/mnt/data/a.txt", 0},   {"/mnt/data", 0},          {"/mnt/usb/usb0/x", 0},  {"/var/nfs/x", 0},
        {"/var/tmp/x.req", 0},    {"/mnt/data/in/new/f", 0}, {"/mnt/data/inner/f", 0}, {"/mnt/database/x", -1},
        {"/etc/passwd", -1},      {"relative/x", -1},        {"/mnt/data/../etc", -1}, {"/mnt/data/a\"b", -1},
        {"/mnt/data/out/passwd", -1}, {"/mnt/data/a\nb", -1}, {"", -1},
        {"/tmp/MacroEdit/MacroEdit.PMR", 0}, {"/tmp/MacroEditX/f", -1}, {"/tmp/other", -1},
        {"/tmp/MacroEdit/../x", -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tlm_check_local_path(c.path), c.want) << c.path;
    EXPECT_EQ(tlm_check_pattern("*.SFM"), 0);
    EXPECT_EQ(tlm_check_pattern("../*"), -1);
    EXPECT_EQ(tlm_check_plain_text("FMEM_001.SFM"), 0);
    EXPECT_EQ(tlm_check_plain_text("a/../b"), -1);
    struct {
        const char *cmd;
        int want;
    } raw[] = {
        {"/bin/tar zcf /var/tmp/a.tgz -C /var/tmp projdir", 0},
        {"/bin/tar zxpf /var/tmp/a.tgz -C /var/tmp", 0},
        {"/bin/tar zcf /var/tmp/a.tgz --to-command=/bin/sh -C /var/tmp x", -1},
        {"/bin/tar zcf /var/tmp/a.tgz -C /var/tmp ../../etc", -1},
        {"/bin/tar zcf /etc/a.tgz -C /var/tmp x", -1},
        {"/bin/cp -f /mnt/data/a /mnt/data/b", 0},
        {"/bin/rm -rf relative", -1},
        {"/bin/sh -c x", -1},
        {"/usr/bin/find /mnt/data -delete", -1},
    };
    for (const auto &c : raw)
        EXPECT_EQ(tlm_check_raw_command(c.cmd), c.want) << c.cmd;
}

// The register-file converters run with a software version, the source and
// the work file; names may be quoted.
TEST(Requests, RawConverterLines)
{
    tolm_kit::RootScope rs;
    rs.root.mkdirs("/mnt/usb/usb1");
    rs.root.mkdirs("/var/tmp/usb1");
    for (const char *tool : {"dg_setup", "dg_initstat", "dg_snapshot", "dg_keyframe", "dg_keyss", "dg_wipess",
                             "dg_vqess", "dg_keymem", "dg_vprocmem"}) {
        std::string line = std::string("/usr/local/sbin/") + tool + " 5.45 /mnt/usb/usb1/DATA.SST /var/tmp/usb1/DATA.SST";
        EXPECT_EQ(tlm_check_raw_command(line.c_str()), 0) << line;
    }
    struct {
        const char *cmd;
        int want;
    } cases[] = {
        {"/usr/local/sbin/dg_setup 5.45 \"/mnt/usb/usb1/DATA.SST\" \"/var/tmp/usb1/DATA.SST\"", 0},
        {"/usr/local/sbin/dg_keyss 5.5 \"/mnt/data/A B.SKS\" \"/var/tmp/A B.SKS\"", 0},
        {"/usr/local/sbin/dg_setup 6 /mnt/data/a.SST /var/tmp/a.SST", 0},
        {"/usr/local/sbin/dg_other 5.45 /mnt/data/a.SST /var/tmp/a.SST", -1},
        {"/usr/local/bin/dg_setup 5.45 /mnt/data/a.SST /var/tmp/a.SST", -1},
        {"dg_setup 5.45 /mnt/data/a.SST /var/tmp/a.SST", -1},
        {"/usr/local/sbin/dg_setup 5.45 /mnt/data/a.SST", -1},
        {"/usr/local/sbin/dg_setup 5.45 /mnt/data/a.SST /var/tmp/a.SST /var/tmp/b", -1},
        {"/usr/local/sbin/dg_setup /mnt/data/a.SST /var/tmp/a.SST", -1},
        {"/usr/local/sbin/dg_setup 5..45 /mnt/data/a.SST /var/tmp/a.SST", -1},
        {"/usr/local/sbin/dg_setup .5 /mnt/data/a.SST /var/tmp/a.SST", -1},
        {"/usr/local/sbin/dg_setup 5. /mnt/data/a.SST /var/tmp/a.SST", -1},
        {"/usr/local/sbin/dg_setup -v /mnt/data/a.SST /var/tmp/a.SST", -1},
        {"/usr/local/sbin/dg_setup 5.45;x /mnt/data/a.SST /var/tmp/a.SST", -1},
        {"/usr/local/sbin/dg_setup 5.45 /etc/passwd /var/tmp/a.SST", -1},
        {"/usr/local/sbin/dg_setup 5.45 /mnt/data/a.SST /etc/a.SST", -1},
        {"/usr/local/sbin/dg_setup 5.45 /mnt/data/../etc/a /var/tmp/a.SST", -1},
        {"/usr/local/sbin/dg_setup 5.45 relative/a.SST /var/tmp/a.SST", -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tlm_check_raw_command(c.cmd), c.want) << c.cmd;
}

TEST(Main, IniFile)
{
    struct {
        const char *text;
        int want;
    } cases[] = {
        {"TLM_MaxFTP=12\n", 12},
        {" TLM_MaxFTP = 12\n", 30},
        {"#TLM_MaxFTP=12\n", 30},
        {"TLM_MaxFTP=\n", 0},
        {"TLM_MaxFTP=  -7x\r\n", -7},
        {"TLM_MaxFTP=5\nTLM_MaxFTP=6\n", 6},
        {"tlm_maxftp=5\n", 30},
        {"TLM_MaxFTP=99999999999999\n", 2147483647},
    };
    for (const auto &c : cases) {
        tolm_kit::RootScope rs;
        max_ftp_transnum = 30;
        rs.root.write("/usr/local/lib/tolm/tolm.ini", c.text);
        EXPECT_EQ(tolm_load_inifile("/usr/local/lib/tolm/tolm.ini"), 0);
        EXPECT_EQ(max_ftp_transnum, c.want) << c.text;
    }
    tolm_kit::RootScope rs;
    rs.root.write("/usr/local/lib/tolm/tolm.ini",
                  "TLM_LogLevel_ZEK=4\nTLM_FMDataPort_Ftp_Wait=250\nTLM_FMDataPort_PutReserve_Wait=5\n");
    tolm_load_inifile("/usr/local/lib/tolm/tolm.ini");
    EXPECT_EQ(tolm_loglevel[10], 4);
    EXPECT_EQ(fmdataport_ftp_wait, 250);
    EXPECT_EQ(fmdataport_putreserve_wait, 5);
    EXPECT_EQ(tolm_load_inifile("/usr/local/lib/tolm/none.ini"), -1);
    max_ftp_transnum = 30;
    tolm_loglevel[10] = 2;
    fmdataport_ftp_wait = 100;
    fmdataport_putreserve_wait = 1000;
}

TEST(Main, ClientIds)
{
    tolm_kit::RootScope rs;
    for (int i = 0; i < 31; i++)
        EXPECT_EQ(get_client_id(), i);
    EXPECT_EQ(get_client_id(), -1);
    EXPECT_EQ(clear_client_id(17), 0);
    EXPECT_EQ(clear_client_id(5), 0);
    EXPECT_EQ(get_client_id(), 5);
    EXPECT_EQ(get_client_id(), 17);
    EXPECT_EQ(set_client_id(31), -1);
    EXPECT_EQ(clear_client_id(-1), -1);
    EXPECT_EQ(set_client_id(3), 0);
}

TEST(Main, SharedMemoryArgument)
{
    tolm_kit::RootScope rs;
    EXPECT_EQ(get_shm_info(gp, "abc"), -1);
    EXPECT_EQ(get_shm_info(gp, "12x"), -1);
    EXPECT_EQ(get_shm_info(gp, ""), -1);
    EXPECT_EQ(get_shm_info(gp, "2147483646"), -1);
}

} // namespace
