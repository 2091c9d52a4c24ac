// Timeline frames, status reports, file-transfer requests, the commands
// exchanged with tolm, the editor link's frames and the initial read's
// loop rows, each against the daemon's own state (no sockets).
#include "tests/support/support.h"
#include "tests/varnix/support/mirror_kit.h"
#include "common/framing.h"
#include "varnix/core/bintimeline.h"
#include "varnix/core/procstatus.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/editorlink.h"
#include "varnix/core/filexfer.h"
#include "varnix/core/initread.h"
#include "varnix/core/statusreport.h"
#include "varnix/core/tolmbridge.h"
#include "varnix/core/util.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

using mirror_kit::Bytes;

namespace {

std::vector<std::string> client_lines(int cid)
{
    std::vector<std::string> out;
    for (SendQueue_t *q = client_sendqueue_head(cid); q != nullptr; q = q->next) {
        std::string s(reinterpret_cast<char *>(q->buf), q->length);
        EXPECT_EQ(s.substr(s.size() - 2), "\r\n");
        out.push_back(s.substr(0, s.size() - 2));
    }
    return out;
}

std::vector<Bytes> bin_frames(int cid)
{
    std::vector<Bytes> out;
    for (SendQueue_t *q = binclient_sendqueue_head(cid); q != nullptr; q = q->next)
        out.emplace_back(q->buf, q->buf + q->length);
    return out;
}

std::vector<Bytes> zek_frames(int slot)
{
    std::vector<Bytes> out;
    for (SendQueue_t *q = zek_sendqueue_head(slot); q != nullptr; q = q->next)
        out.emplace_back(q->buf, q->buf + q->length);
    return out;
}

void clear_all()
{
    mirror_kit::reset_daemon();
    for (int i = 0; i < 32; i++) {
        remove_all_binclient_sendqueue(i);
        remove_all_zek_sendqueue(i);
        statusreport_clear_client(i);
    }
    for (uint32_t &m : Bindmb)
        m = 0;
    for (int32_t &s : InitreadNotify_status)
        s = 0;
    ZEKbitmap = 0;
    filexfer_clear();
    tolm_bridge_reset();
    TallyMode = 0;
}

class Units : public testing::Test {
protected:
    testsupport::TempRoot root;
    void SetUp() override
    {
        setenv("PANEL_ROOT", root.path().c_str(), 1);
        root.mkdirs("/var/tmp");
        clear_all();
    }
    void TearDown() override
    {
        clear_all();
        unsetenv("PANEL_ROOT");
    }
};

Bytes tl(uint8_t cmd, uint8_t item, const Bytes &payload, bool trailer)
{
    size_t count = 5 + payload.size() + (trailer ? 2 : 0);
    Bytes f{static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8), cmd, 0xAA, 0, item, 0};
    f.insert(f.end(), payload.begin(), payload.end());
    if (trailer) {
        f.push_back(0xFF);
        f.push_back(0xFF);
    }
    return f;
}

} // namespace

// ---- binary timeline link --------------------------------------------------

TEST_F(Units, TimelineSubscribeWithAndWithoutTrailer)
{
    struct Row {
        Bytes frame;
        int cid;
        uint32_t mask;
    } rows[] = {
        {tl(1, 7, {}, false), 2, 1u << 2},
        {tl(1, 7, {}, true), 4, 1u << 4},
    };
    for (const Row &r : rows) {
        Bindmb[7] = 0;
        Bytes f = r.frame;
        EXPECT_EQ(process_bin_command(f.data(), r.cid), 0);
        EXPECT_EQ(Bindmb[7], r.mask);
    }
    Bytes off = tl(2, 7, {}, true);
    EXPECT_EQ(process_bin_command(off.data(), 4), 0);
    EXPECT_EQ(Bindmb[7], 0u);
}

TEST_F(Units, TimelineBadFramesAreRefused)
{
    struct Row {
        Bytes frame;
        int cid;
    } rows[] = {
        {{4, 0, 1, 0xAA, 0, 7}, 0},             // count 4
        {{5, 0, 1, 0xAB, 0, 7, 0}, 0},          // not 0xAA
        {{5, 0, 9, 0xAA, 0, 7, 0}, 0},          // command 9
        {{5, 0, 3, 0xAA, 0, 7, 0}, 0},          // accepted, not supported
        {{5, 0, 1, 0xAA, 0, 7, 0}, 32},         // cid 32
        {{6, 0, 0, 0xAA, 0, 7, 0, 0xFF}, 0},    // too short for a message
    };
    for (Row &r : rows) {
        EXPECT_EQ(process_bin_command(r.frame.data(), r.cid), -1);
        EXPECT_EQ(Bindmb[7], 0u);
    }
    EXPECT_EQ(Panelsendqueue, nullptr);
}

TEST_F(Units, TimelineFrameToPanelMessage)
{
    Bytes payload(20);
    for (int i = 0; i < 20; i++)
        payload[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    Bytes f = tl(0, 3, payload, true);
    ASSERT_EQ(f.size(), 29u);
    ASSERT_EQ(process_bin_command(f.data(), 1), 0);
    auto q = mirror_kit::queue_frames(Panelsendqueue);
    ASSERT_EQ(q.size(), 1u);
    Bytes want{0x00, 27, 0x00, 0x04, 0x00, 23, 0x10, 0x00, 3};
    want.insert(want.end(), payload.begin(), payload.end());
    EXPECT_EQ(q[0], want);
    // Without trailer the frame is processed all the same; its last two
    // bytes are taken for the trailer.
    initial_panel_sendqueue();
    Bytes g = tl(4, 3, {1, 2, 3, 4}, false);
    ASSERT_EQ(process_bin_command(g.data(), 1), 0);
    q = mirror_kit::queue_frames(Panelsendqueue);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0], (Bytes{0x00, 9, 0x00, 0x04, 0x00, 5, 0x10, 0x00, 3, 1, 2}));
}

TEST_F(Units, TimelineFromPanelToSubscribers)
{
    Bytes m{4, 0, 13, 0x10, 0x00, 9};
    for (int i = 0; i < 10; i++)
        m.push_back(static_cast<uint8_t>(0xA0 + i));
    EXPECT_EQ(read_timeline_command(m.data()), 0);
    EXPECT_TRUE(bin_frames(1).empty());
    Bindmb[9] = (1u << 1) | (1u << 5);
    EXPECT_EQ(read_timeline_command(m.data()), 0);
    Bytes want{15, 0, 0x84, 0xAA, 0, 9, 0};
    want.insert(want.end(), m.begin() + 6, m.end());
    for (int cid : {1, 5}) {
        auto f = bin_frames(cid);
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0].size(), 17u);
        EXPECT_EQ(f[0], want);
    }
    EXPECT_TRUE(bin_frames(2).empty());
    Bytes big{4, 0x08, 0x04, 0x10, 0x00, 9};
    big.resize(0x804 + 3);
    EXPECT_EQ(read_timeline_command(big.data()), -1);
}

// ---- status reports --------------------------------------------------------

TEST_F(Units, StatusReportLines)
{
    mirror_kit::panel_with_switchers();
    StatusReport_cid = 1u << 3;
    struct Row {
        unsigned type;
        int kind;
        const char *text;
        int result;
        const char *line; // null: nothing queued
    } rows[] = {
        {2, 131, "name", 0, "FILEXFER@Result#name,NG(ERROR: UNDEFINED ERROR)"},
        {2, 130, "name", 0, "FILEXFER@Result#name,NG(ERROR: ILLEGAL FILENAME)"},
        {2, 0, "name", 0, "FILEXFER@Result#name,OK"},
        {2, -1, "n", 0, "FILEXFER@Result#n,NG(ERROR: UNDEFINED ERROR)"},
        {4, 17, "f", 0, "FILEXFER@Result#f,NG(ERROR: WRITE ERROR)"},
        {1, 0, "", -1, nullptr},
        {1, 5, "text", -1, nullptr},
        {3, 0, "p", 0, "FILEXFER@Progress#p"},
        {5, 0, nullptr, 0, "CONNECT@Status#OK"},
        {5, 1, nullptr, 0, "CONNECT@Status#NG"},
        {5, 2, nullptr, -1, nullptr},
        {6, 3, nullptr, 0, "FILEXFER@Access Lamp@Transfer#false"},
        {7, 0, nullptr, 0, "WARNING@No Switcher#true"},
        {8, 0x1A, nullptr, 0, "WARNING@Panel Error Status#001A"},
        {9, 5, nullptr, -1, nullptr},
        {10, 2, nullptr, 0, "WARNING@Switcher Error Status#SWR2"},
        {13, 1, "50%", 0, "INFORMATION@SWR File Process Progress#SWR1,50%"},
        {13, 7, "x", -1, nullptr},
        {11, 0, "No Panel Assign Information (Page 7312)", 0,
         "WARNING@System Config#No Panel Assign Information (Page 7312)"},
        {14, 0, "t", 0, "INFORMATION@PNL File Process Progress#t"},
        {16, 0, "whole line", 0, "whole line"},
        {0, 0, "x", -1, nullptr},
        {17, 0, "x", -1, nullptr},
    };
    for (const Row &r : rows) {
        remove_all_client_sendqueue(3);
        EXPECT_EQ(send_statusreport(r.type, r.kind, r.text), r.result) << r.type << "/" << r.kind;
        auto lines = client_lines(3);
        if (r.line == nullptr) {
            EXPECT_TRUE(lines.empty()) << r.type;
        } else {
            ASSERT_EQ(lines.size(), 1u) << r.type;
            EXPECT_EQ(lines[0], r.line);
        }
    }
    StatusReport_cid = 0;
    remove_all_client_sendqueue(3);
    EXPECT_EQ(send_statusreport(7, 0, nullptr), 0);
    EXPECT_TRUE(client_lines(3).empty());
}

TEST_F(Units, StatusRowsAndInitialReadLines)
{
    ClientCmdData_t r{};
    r.cid = 6;
    struct Row {
        int verb;
        const char *value;
        int result;
        bool set;
    } rows[] = {
        {CMDID_PUT, "true", 0, true},  {CMDID_PUT, "TRUE", 0, false}, {CMDID_SET, "true", 0, true},
        {CMDID_SET, "false", 0, false}, {CMDID_GET, "true", -1, false},
    };
    for (const Row &row : rows) {
        StatusReport_cid = 0;
        r.cmdid = row.verb;
        snprintf(r.value, sizeof r.value, "%s", row.value);
        EXPECT_EQ(info_enc_statusreport(&r, nullptr), row.result);
        EXPECT_EQ((StatusReport_cid & (1u << 6)) != 0, row.set) << row.value;
    }
    r.cmdid = CMDID_PUT;
    snprintf(r.value, sizeof r.value, "true");
    ASSERT_EQ(info_enc_initreadnotify(&r, nullptr), 0);
    auto lines = client_lines(6);
    ASSERT_EQ(lines.size(), 7u);
    for (int i = 0; i < 7; i++)
        EXPECT_EQ(lines[static_cast<size_t>(i)], "Info@Initial Read Status#" + std::to_string(i) + ",end");
    remove_all_client_sendqueue(6);
    EXPECT_EQ(change_initreadnotify_status(0, 1), 0);
    EXPECT_EQ(client_lines(6), std::vector<std::string>{"Info@Initial Read Status#0,start"});
    EXPECT_EQ(change_initreadnotify_status(7, 0), -1);
    EXPECT_EQ(change_initreadnotify_status(0, 3), -2);
    EXPECT_EQ(change_initreadnotify_status(0, -1), -2);
    EXPECT_EQ(send_initreadnotify_cid(0, 32), -2);
    EXPECT_EQ(client_lines(6).size(), 1u);
}

TEST_F(Units, GpiMacroTallyAndAllDeleteGuard)
{
    PanelGPIInStatus_cid = 1;
    MenuMacroRun_cid = 1;
    EXPECT_EQ(send_panelgpiinstatus(8), -1);
    EXPECT_EQ(send_panelgpiinstatus(0x107), 0);
    EXPECT_EQ(send_menumacroreport(0xFF), 0);
    EXPECT_EQ(client_lines(0), (std::vector<std::string>{"Panel@Panel GPI IN Status#7", "Info@Menu Macro@Run#-1"}));
    ClientCmdData_t r{};
    r.cmdid = CMDID_PUT;
    struct Row {
        const char *value;
        int mode;
    } modes[] = {{"0", 0}, {"-1", 0}, {"3", 1}};
    for (const Row &m : modes) {
        snprintf(r.value, sizeof r.value, "%s", m.value);
        EXPECT_EQ(local_set_tallymode(&r, nullptr), -1);
        EXPECT_EQ(TallyMode, m.mode) << m.value;
    }
    snprintf(r.value, sizeof r.value, "false");
    EXPECT_EQ(alldelete_enc_snapshot(&r, nullptr), -1);
    EXPECT_EQ(Procsendqueue, nullptr);
    EXPECT_EQ(Panelsendqueue, nullptr);
    EXPECT_EQ(is_usbpath("/mnt/usb/a"), 1);
    EXPECT_EQ(is_usbpath("/mnt/usbx"), 0);
}

// ---- file-transfer requests -----------------------------------------------

namespace {

// Walks a "File" command through the menu tree as a client would send it.
int file_command(const std::string &line, int cid)
{
    std::string l = line;
    return process_client_command(l.data(), cid);
}

Bytes indx_bytes()
{
    Bytes b(4096);
    int n = tolm_sendlist_bytes(2, b.data(), static_cast<int>(b.size()));
    b.resize(static_cast<size_t>(n));
    return b;
}

Bytes packet(uint32_t index, uint32_t id, uint8_t value, uint8_t status)
{
    Bytes p{0, 13, 0x40, 1, 5, 0, 0, 0, 0, 0, 0, 0, 0, value, status};
    put_be32(p.data() + 5, index);
    put_be32(p.data() + 9, id);
    return p;
}

std::string hex8(uint32_t v)
{
    char b[16];
    snprintf(b, sizeof b, "%08X", v);
    return b;
}

} // namespace

TEST_F(Units, TransferRequestFileAndIndexCommand)
{
    ASSERT_EQ(file_command("put File@Transfer@Transfer#L3,MYHOST:/a/b.SFM,SWR001D001:/FM/x.SFM", 2), 0);
    uint32_t id = filexfer_make_id();
    EXPECT_EQ(id & 1u, 0u);
    EXPECT_EQ(client_lines(2), std::vector<std::string>{"File@Transfer@Transfer#L3," + std::to_string(id)});
    EXPECT_EQ(root.read("/var/tmp/" + hex8(id) + ".req"),
              hex8(id | 1) + ",MYHOST:/a/b.SFM,SWR001D001:/FM/x.SFM\n");
    Bytes want{0x00, 0x0C, 0x00, 0x40, 0x02, 0xF0, 0x00, 0x00, 0x00, 0, 0, 0, 0, 1};
    put_be32(want.data() + 9, id);
    EXPECT_EQ(indx_bytes(), want);
    ASSERT_NE(filequeue_top, nullptr);
    EXPECT_EQ(filequeue_top->id, id);
    EXPECT_STREQ(filequeue_top->dstpath, "/FM/x.SFM");
}

TEST_F(Units, RefusedFileCommandsSendNothing)
{
    for (const char *line : {"get File@Transfer@Transfer#L1,MYHOST:/a,MYHOST:/b", "put File@Frame Memory@Put#L1,a:b,c:d",
                             "put File@Access@Chmod#L1,MYHOST:/a"}) {
        file_command(line, 1);
        EXPECT_TRUE(client_lines(1).empty()) << line;
        EXPECT_TRUE(indx_bytes().empty()) << line;
        EXPECT_EQ(filequeue_top, nullptr) << line;
    }
}

TEST_F(Units, FindPatternCutAndRequestLines)
{
    struct Row {
        const char *line;
        std::string fields;
    } rows[] = {
        {"put File@Access@Find#L1,MYHOST:/mnt/data,ABCDEFGHIJKLMNOPQRS", ",MYHOST:/mnt/data,ABCDEFGHIJKLMNO\n"},
        {"put File@Access@ListDir#L2,USB:/mnt/usb/usb1", ",USB:/mnt/usb/usb1\n"},
        {"put File@Frame Memory@SFM2TIF#L4,MYHOST:/a.SFM,MYHOST:/a.tif", ",MYHOST:/a.SFM,MYHOST:/a.tif\n"},
        {"put File@Frame Memory@TIF2SFM#L5,MYHOST:/a.tif,SWR001D001:/b.SFM,opt", ",MYHOST:/a.tif,SWR001D001:/b.SFM,opt\n"},
    };
    for (const Row &r : rows) {
        ASSERT_EQ(file_command(r.line, 0), 0);
        uint32_t id = filexfer_make_id();
        EXPECT_EQ(root.read("/var/tmp/" + hex8(id) + ".req"), hex8(id | 1) + r.fields) << r.line;
    }
}

TEST_F(Units, PathsThatClimbOutAreRefused)
{
    ASSERT_EQ(file_command("put File@Access@Remove#L9,MYHOST:/mnt/data/../../etc/passwd", 1), 0);
    uint32_t id = filexfer_make_id();
    auto lines = client_lines(1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "File@Access@Status#" + std::to_string(id) + ",NG([Error] Path Info)");
    EXPECT_FALSE(root.exists("/var/tmp/" + hex8(id) + ".req"));
    EXPECT_TRUE(indx_bytes().empty());
    EXPECT_EQ(filequeue_top, nullptr);
}

TEST_F(Units, StatusPacketsFinishRequests)
{
    ASSERT_EQ(file_command("put File@Access@List#L1,MYHOST:/mnt/data", 4), 0);
    uint32_t id = filexfer_make_id();
    remove_all_client_sendqueue(4);
    // An intermediate reply (bit 0 clear, status 0) is not matched.
    Bytes p = packet(0xF0000003, id, 0, 0);
    filexfer_status_packet(p.data(), &sock_set);
    EXPECT_TRUE(client_lines(4).empty());
    ASSERT_NE(filequeue_top, nullptr);
    root.write("/var/tmp/" + hex8(id | 1) + ".status", "a.SFM\n\nb.SFM\n");
    p = packet(0xF0000003, id | 1, 1, 0);
    filexfer_status_packet(p.data(), &sock_set);
    std::string s = "File@Access@Status#" + std::to_string(id);
    EXPECT_EQ(client_lines(4), (std::vector<std::string>{s + ",a.SFM", s + ",b.SFM", s + ",OK"}));
    EXPECT_FALSE(root.exists("/var/tmp/" + hex8(id | 1) + ".status"));
    EXPECT_FALSE(root.exists("/var/tmp/" + hex8(id) + ".req"));
    EXPECT_EQ(filequeue_top, nullptr);
}

TEST_F(Units, StatusCodesOfListAndTransfer)
{
    struct Row {
        const char *line;
        uint32_t index;
        uint8_t status;
        std::string head;
        std::string tail;
    } rows[] = {
        {"put File@Access@List#L1,MYHOST:/x", 0xF0000003, 1, "File@Access@Status#", ",NG()"},
        {"put File@Access@List#L1,MYHOST:/x", 0xF0000003, 14, "File@Access@Status#", ",NG([Error] Path Info)"},
        {"put File@Transfer@Transfer#L1,MYHOST:/a,SWR001D001:/b", 0xF0000000, 1, "File@Transfer@Status#",
         ",Canceled"},
        {"put File@Transfer@Transfer#L1,MYHOST:/a,SWR001D001:/b", 0xF0000000, 0, "File@Transfer@Status#", ",OK"},
        {"put File@Transfer@Transfer#L1,MYHOST:/a,SWR001D001:/b", 0xF0000000, 200, "File@Transfer@Status#",
         ",NG(Undefined)"},
        {"put File@Access@USB Storage Refresh#L1,USB:/mnt/usb", 0xF0000025, 1, "File@Access@Status#", ",Canceled"},
    };
    for (const Row &r : rows) {
        ASSERT_EQ(file_command(r.line, 5), 0);
        uint32_t id = filexfer_make_id();
        remove_all_client_sendqueue(5);
        Bytes p = packet(r.index, id | 1, 0, r.status);
        filexfer_status_packet(p.data(), &sock_set);
        EXPECT_EQ(client_lines(5), std::vector<std::string>{r.head + std::to_string(id) + r.tail}) << r.line;
        EXPECT_EQ(filequeue_top, nullptr);
    }
}

TEST_F(Units, ProgressNeedsStatusReportsAndKeepsTheRequest)
{
    ASSERT_EQ(file_command("put File@Transfer@Transfer#L1,MYHOST:/a/b.SFM,SWR001D001:/c.SFM", 7), 0);
    uint32_t id = filexfer_make_id();
    remove_all_client_sendqueue(7);
    Bytes p = packet(TOLM_INDEX_PROGRESS, id | 1, 30, 100);
    filexfer_status_packet(p.data(), &sock_set);
    EXPECT_TRUE(client_lines(7).empty());
    StatusReport_cid = 1u << 7;
    filexfer_status_packet(p.data(), &sock_set);
    EXPECT_EQ(client_lines(7), std::vector<std::string>{"FILEXFER@Progress#/a/b.SFM,30/100"});
    ASSERT_NE(filequeue_top, nullptr);
}

TEST_F(Units, CancelTwiceAndCancelOfNothing)
{
    ASSERT_EQ(file_command("put File@Transfer@Transfer#L1,MYHOST:/a,SWR001D001:/b", 3), 0);
    uint32_t id = filexfer_make_id();
    for (int i = 0; i < 2; i++) {
        tolm_bridge_reset();
        remove_all_client_sendqueue(3);
        file_command("put File@Transfer@Cancel#L2," + std::to_string(id), 3);
        uint32_t own = filexfer_make_id();
        EXPECT_EQ(client_lines(3), (std::vector<std::string>{"File@Transfer@Cancel#L2," + std::to_string(own),
                                                             "File@Transfer@Status#" + std::to_string(own) + ",OK"}));
        Bytes want{0x00, 0x0C, 0x00, 0x40, 0x02, 0xF0, 0x00, 0x00, 0x01, 0, 0, 0, 0, 0};
        put_be32(want.data() + 9, id | 1);
        EXPECT_EQ(indx_bytes(), want);
    }
    remove_all_client_sendqueue(3);
    file_command("put File@Transfer@Cancel#L2,12345", 3);
    uint32_t own = filexfer_make_id();
    auto lines = client_lines(3);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "File@Transfer@Cancel" + std::to_string(own) + ",NG(ACK_NO [12345] NOT EXIST)");
}

TEST_F(Units, PortStatusAndTestRow)
{
    ASSERT_EQ(file_command("put File@Status@FM Data Port Status@SWR2#L7", 1), 0);
    uint32_t id = filexfer_make_id();
    Bytes want{0x00, 0x0C, 0x00, 0x40, 0x02, 0xF0, 0x00, 0x00, 0x2E, 0, 0, 0, 0, 2};
    put_be32(want.data() + 9, id | 1);
    EXPECT_EQ(indx_bytes(), want);
    remove_all_client_sendqueue(1);
    Bytes p = packet(TOLM_INDEX_PORTSTATUS, id | 1, 1, 0);
    filexfer_status_packet(p.data(), &sock_set);
    EXPECT_EQ(client_lines(1), std::vector<std::string>{"File@Status@FM Data Port Status@SWR1#" +
                                                        std::to_string(id) + ",0"});
    remove_all_client_sendqueue(1);
    file_command("put File@Transfer@Transfer_test#MYHOST:/a,SWR001D001:/b,L9", 1);
    EXPECT_EQ(client_lines(1),
              (std::vector<std::string>{"File@Transfer@Transfer_test#L9,0", "File@Transfer@Status#0,OK"}));
}

// ---- commands exchanged with tolm -----------------------------------------

TEST_F(Units, MessagesFromTolmAreQueuedUpToTheFirstBadOne)
{
    procstatus_ktr[0] = 1;
    Bytes block = mirror_kit::pnl(10, 6, {1, 2});
    Bytes swr{1, 3, 4, 0x20, 0x10, 0x11, 7};
    block.insert(block.end(), swr.begin(), swr.end());
    Bytes bad{7, 3, 1, 0};
    block.insert(block.end(), bad.begin(), bad.end());
    EXPECT_EQ(ifd_add_to_sendqueue_from_tolm(block.data(), static_cast<int>(block.size())), -1);
    auto pq = mirror_kit::queue_frames(Panelsendqueue);
    ASSERT_EQ(pq.size(), 1u);
    EXPECT_EQ(pq[0], mirror_kit::frame(mirror_kit::pnl(10, 6, {1, 2})));
    auto sq = mirror_kit::queue_frames(Procsendqueue);
    ASSERT_EQ(sq.size(), 1u);
    EXPECT_EQ(sq[0], mirror_kit::frame(swr));
    initial_panel_sendqueue();
    Bytes wrongpid{0, 3, 0, 4, 0, 10, 0, 6};
    EXPECT_EQ(ifd_add_to_sendqueue_from_tolm(wrongpid.data(), static_cast<int>(wrongpid.size())), -1);
    EXPECT_EQ(Panelsendqueue, nullptr);
    Bytes cut = mirror_kit::pnl(10, 6, {1, 2});
    EXPECT_EQ(ifd_add_to_sendqueue_from_tolm(cut.data(), static_cast<int>(cut.size()) - 1), 0);
    EXPECT_EQ(Panelsendqueue, nullptr);
}

TEST_F(Units, ProcessorStateChangesStartTheInitialReadOnce)
{
    mirror_kit::panel_with_switchers();
    procstatus_ktr[0] = 0;
    InitInfo.InitialRead = 1;
    gInitReadCount_ktr[0] = -1;
    EXPECT_EQ(pnl_dec_procstatus_tally(1, 0x01), 0);
    EXPECT_EQ(gInitReadCount_ktr[0], 0);
    gInitReadCount_ktr[0] = 3;
    EXPECT_EQ(pnl_dec_procstatus_tally(1, 0x01), -1);
    EXPECT_EQ(gInitReadCount_ktr[0], 3);
    EXPECT_EQ(pnl_dec_procstatus_tally(1, 0x81), 0);
    EXPECT_EQ(gInitReadCount_ktr[0], 0);
    EXPECT_EQ(pnl_dec_procstatus_tally(1, 0x00), 0);
    EXPECT_EQ(gInitReadCount_ktr[0], -1);
    EXPECT_EQ(pnl_dec_procstatus_tally(7, 0x01), -1);
}

TEST_F(Units, ShortAndStrayChannelFramesAreDropped)
{
    Bytes shortf{0, 2, 0x40, 2};
    EXPECT_EQ(ifd_analyze_tolm_notify_command(2, shortf.data(), &sock_set), 0);
    Bytes pkt = packet(0xF0000003, 0x1235, 0, 0);
    pkt[3] = 4;
    EXPECT_EQ(ifd_analyze_tolm_indxcmd_command(13, pkt.data(), &sock_set), 0);
    EXPECT_EQ(ifd_tolm_srcid, 4);
    Bytes tiny{0, 1, 0x40};
    EXPECT_EQ(ifd_analyze_tolm_indxcmd_command(1, tiny.data(), &sock_set), 0);
}

// ---- editor link -----------------------------------------------------------

TEST_F(Units, EditorFramesAndNotices)
{
    Bytes m = mirror_kit::pnl(10, 0x104D, {5});
    Bytes out(64);
    int n = 0;
    ASSERT_EQ(zek_create_zekdata(m.data(), static_cast<int>(m.size()), out.data(), &n), 0);
    out.resize(static_cast<size_t>(n));
    Bytes want{0x00, 17, 0x00, 0x04, 0x00, 13, 0xF0, 0x01, 0x00, 9};
    want.insert(want.end(), m.begin(), m.end());
    EXPECT_EQ(out, want);
    EXPECT_EQ(zek_create_zekdata(m.data(), 9, nullptr, &n), 0);

    ZEKbitmap = (1u << 0) | (1u << 2);
    Bytes relay = mirror_kit::pnl(0xF000, 1, {1, 2, 3});
    ASSERT_EQ(read_zek_command(relay.data()), 0);
    for (int slot : {0, 2}) {
        auto f = zek_frames(slot);
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0], mirror_kit::frame(relay));
    }
    EXPECT_TRUE(zek_frames(1).empty());
    ASSERT_EQ(zek_send_zekdata_all(m.data(), static_cast<int>(m.size())), 0);
    EXPECT_EQ(zek_frames(2).back(), want);
    zek_send_zekdata_one(1, m.data(), static_cast<int>(m.size()));
    EXPECT_TRUE(zek_frames(1).empty());

    Bytes ed{0, 4, 0, 6, 0x00, 0x0B, 0x00, 0x0E, 1, 2};
    EXPECT_EQ(process_zek_command(0, ed.data()), 0);
    EXPECT_EQ(Panelsendqueue, nullptr);
    ASSERT_EQ(process_zek_command(static_cast<int>(ed.size()), ed.data()), 0);
    auto pq = mirror_kit::queue_frames(Panelsendqueue);
    ASSERT_EQ(pq.size(), 1u);
    EXPECT_EQ(pq[0], mirror_kit::frame(ed));
}

TEST_F(Units, EditorFullDataPassIsPacedAndResumes)
{
    EXPECT_EQ(zek_inquiry_rows(), 33);
    mirror_kit::panel_with_switchers();
    gInitReadCount_pnl = -1;
    gInitReadCount_ktr[0] = -2;
    InitInfo.ZekProcDataCnt = 5;
    ZEKbitmap = 1;
    zek_comm_status[0] = ZekCommStatus{-3, 0, 0};
    // Rows 0 and 1 are single items; row 2 is the range 1..270.
    zek_alldata_notify(0);
    EXPECT_EQ(zek_comm_status[0].state, 1);
    EXPECT_EQ(zek_comm_status[0].row, 2);
    EXPECT_EQ(zek_comm_status[0].next, 4);
    zek_alldata_notify(0);
    EXPECT_EQ(zek_comm_status[0].row, 2);
    EXPECT_EQ(zek_comm_status[0].next, 9);
    // The address item goes out without the write bit, the video format
    // (a single of loop kind 2) with it.
    auto f = zek_frames(0);
    ASSERT_GE(f.size(), 2u);
    EXPECT_EQ(f[0][10 + 4], 0x00);
    EXPECT_EQ(f[0][10 + 5], 0x09);
    EXPECT_EQ(f[1][10 + 6] & 0x80, 0x80);
    // While an initial read runs a new editor waits.
    gInitReadCount_pnl = 40;
    zek_comm_status[1] = ZekCommStatus{-3, 0, 0};
    ZEKbitmap |= 2;
    zek_alldata_notify(1);
    EXPECT_EQ(zek_comm_status[1].state, -1);
    EXPECT_TRUE(zek_frames(1).empty());
}

// ---- initial read ----------------------------------------------------------

namespace {

int LoopReads = 0;
std::vector<int> LoopValues;

int loop_encoder(ClientCmdData_t *r, CmdData **list)
{
    gInitReadLoop = 25;
    gInitReadLoopSub = 1;
    LoopValues.push_back(atoi(r->value));
    LoopReads++;
    uint8_t msg[9] = {0, 4, 0, 5, 0, 10, 0, 0x31, static_cast<uint8_t>(atoi(r->value))};
    return cmddata_append(list, msg, 9) ? 0 : -1;
}

} // namespace

TEST_F(Units, LoopRowReadsTenTenAndFive)
{
    static const CmdString_t row{"Loop", 0, 0x31, 0, nullptr, loop_encoder, nullptr, -1,
                                 static_cast<uint16_t>(IR_LOOP | IR_LOOPARG1), 0, 0};
    ClientCmdData_t r{};
    r.cmdargp = &row;
    r.cmdid = CMDID_INITREAD;
    InitReadWalker &w = InitReadWalker_pnl;
    initread_walker_reset(&w);
    LoopValues.clear();
    std::vector<int> batches;
    int before = 0;
    initread_loop_start(&w, &r);
    batches.push_back(static_cast<int>(LoopValues.size()) - before);
    while (w.loop != 0) {
        before = static_cast<int>(LoopValues.size());
        initread_loop_continue(&w);
        batches.push_back(static_cast<int>(LoopValues.size()) - before);
    }
    EXPECT_EQ(batches, (std::vector<int>{10, 10, 5}));
    std::vector<int> want;
    for (int i = 0; i < 25; i++)
        want.push_back(i);
    EXPECT_EQ(LoopValues, want);
}

TEST_F(Units, WithoutInitialReadNothingRunsAndNothingIsGated)
{
    InitInfo.InitialRead = 0;
    initial_read_reset(1);
    EXPECT_EQ(gInitReadCount_pnl, -2);
    EXPECT_EQ(gInitReadCount_ktr[0], -2);
    EXPECT_EQ(gInitReadCount_vqe[3], -2);
    gConnectStatus = 3;
    pnl_init_read();
    ktr_init_read(&gInitReadCount_ktr[0], 1);
    EXPECT_EQ(Panelsendqueue, nullptr);
    EXPECT_EQ(Procsendqueue, nullptr);
    gConnectStatus = 0;
}

TEST_F(Units, PanelWalkerStepsAndWaits)
{
    InitInfo.InitialRead = 1;
    InitInfo.TallyInit = 0;
    InitInfo.AuxInit = 0;
    gConnectStatus = 3;
    initial_load_data();
    EXPECT_EQ(PnlInitReadInfo[0], -1);
    testing::internal::CaptureStdout();
    pnl_init_read();
    EXPECT_EQ(PnlInitReadInfo[0], 0);
    auto q = mirror_kit::queue_frames(Panelsendqueue);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0], mirror_kit::frame(Bytes{0, 4, 0, 2, 0, 9}));
    // It waits: no second read of the address, and its number is printed
    // once.
    EXPECT_EQ(check_pnlinitreadtly(&sock_set), 1);
    pnl_init_read();
    EXPECT_EQ(mirror_kit::queue_frames(Panelsendqueue).size(), 1u);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("gInitReadCount_pnl = 0.\n"), out.rfind("gInitReadCount_pnl = 0.\n")) << out;
    EXPECT_NE(out.find("gInitReadCount_pnl = 0.\n"), std::string::npos) << out;
    PnlInitReadInfo[0] = 1;
    EXPECT_EQ(check_pnlinitreadtly(&sock_set), 0);
    EXPECT_EQ(gInitReadCount_pnl, 1);
    pnl_init_read();
    q = mirror_kit::queue_frames(Panelsendqueue);
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[1], mirror_kit::frame(mirror_kit::pnl(10, 1, {})));
    gConnectStatus = 0;
}
