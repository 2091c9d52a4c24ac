// Every path of the file daemon that starts a board tool which would change
// this machine or reach the network, driven through the daemon's own code
// inside a temporary root that holds a stand-in for every board tool: each
// reaches its stand-in, with the arguments the board's tool would get.
#include "tests/support/equipment.h"
#include "tests/tolm/support/tolm_kit.h"

#include "tolm/core/tolm_types.h"
#include "tolm/files/usb.h"
#include "tolm/ftp/ftp_session.h"
#include "tolm/ftp/route.h"
#include "tolm/panel/panel_xfer.h"
#include "tolm/requests/queue.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

using testsupport::TempRoot;

// Two memory-card entries that name the same card: both are unmounted.
int card_doubles(const TempRoot &root)
{
    root.write("/etc/auto.misc", "usb0 -fstype=vfat :/dev/sda1\nusb1 -fstype=vfat :/dev/sdb1\n");
    root.write("/dev/sda", "disk");
    root.write("/dev/sdb", "disk");
    return get_usb_info_list("/var/tmp/00000009.status");
}

// The memory-card drivers taken out and put back.
int usb_driver_reload(const TempRoot &)
{
    setenv("PANEL_TIME_SCALE_PCT", "1", 1);
    TlmQueueRecord r = tolm_kit::make_record(INDX_FILE_USB_STORAGE_RELOAD, 3);
    do_fio_usbstoragereload(&r);
    unsetenv("PANEL_TIME_SCALE_PCT");
    return r.status == FILEXFER_END ? 0 : -1;
}

// A panel file uploaded onto a memory card whose folder is not there: the
// card is mounted first (the upload then fails: the stand-in mounts
// nothing).
int upload_to_card(const TempRoot &root)
{
    root.write("/dev/sdb1", "x");
    gp->child[0].procstatus = 1;
    Paneltmb = nullptr;
    TlmQueueRecord r = tolm_kit::make_record(INDX_FILE_TRANSFER, 0x81, "SB_0003.PSB");
    strcpy(r.host1, "PNL001D001");
    strcpy(r.host2, "MYHOST");
    strcpy(r.dstpath, "/mnt/usb/usb1/SB_0003.PSB");
    TlmQueueRecord *e = tlmqueue_insert_copy(TLMQ_KIND_NORMAL, &r);
    int started = exec_intpanel_transfer(&gp->child[0], e);
    int status = e->reply_status;
    remove_tlmqueue(e);
    return started != 0 && status == TOLM_STAT_ERROR_USBACCESS ? 0 : -1;
}

// The frame memory's data port, probed before a transfer over it.
int data_port_probe(const TempRoot &)
{
    TlmFtpInfo info{};
    strcpy(info.fmlan_addr, "10.130.3.1");
    return check_fmdataport_status(&info) != 0 ? 0 : -1;
}

// A processor probed before a transfer, tried twice.
int processor_probe(const TempRoot &) { return tlm_ping("10.129.2.1") != 0 ? 0 : -1; }

struct ToolPathRow {
    const char *name;
    int (*drive)(const TempRoot &root);
    testsupport::StandInCall calls[2];
};

// The network probes' stand-ins answer that nothing is reachable.
const ToolPathRow kPaths[] = {
    {"card_doubles", card_doubles, {{"umount", "%R/mnt/usb/usb0\n%R/mnt/usb/usb1\n"}}},
    {"usb_driver_reload", usb_driver_reload,
     {{"rmmod", "usb-storage\nusb-uhci\n"}, {"modprobe", "usb-uhci\nusb-storage\n"}}},
    {"upload_to_card", upload_to_card, {{"mount", "/mnt/usb/usb1\n"}}},
    {"data_port_probe", data_port_probe, {{"ping", "-c 1 10.130.3.1\n"}}},
    {"processor_probe", processor_probe, {{"ping", "-c 1 10.129.2.1\n-c 1 10.129.2.1\n"}}},
};

class BoardToolPaths : public ::testing::TestWithParam<ToolPathRow> {
protected:
    void SetUp() override { testsupport::put_board_tools(rs.root.path()); }
    tolm_kit::RootScope rs;
};

TEST_P(BoardToolPaths, ReachOnlyTheirStandIns)
{
    const ToolPathRow &row = GetParam();
    EXPECT_EQ(row.drive(rs.root), 0);
    EXPECT_EQ(testsupport::unmet_calls(rs.root.path(), row.calls), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, BoardToolPaths, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<ToolPathRow> &i) { return std::string(i.param.name); });

} // namespace
