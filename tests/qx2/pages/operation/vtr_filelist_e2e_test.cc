// End to end with the real daemon: the processor simulator plays the panel
// with a disk recorder on device channel 1 and its file, the real
// Varnix serves the menu text protocol and the real qx2 runs under Xvfb.
// A second client assigns DCU1 port 1 ("DDR RK7L") to DEV1 with file list
// 1; on the DDR/VTR File List page File List Update fills the list from
// the recorder's notices, Sort by Update sorts it and Load loads the file
// of row 0: the recorder reports it as its current file.
#include "tests/procsim/plays_ddrfile.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;

class VtrFileListWithDaemon : public real_stack::RealStack {
protected:
    VtrFileListWithDaemon() : RealStack("InitialRead=0\n") {}
    void sim_made() override
    {
        // One file: the daemon tells a client only the last of several
        // notices of one channel that the panel sends back to back.
        procsim::ddrfile_set_files(*sim, 0, {{2, 0x20070115, 0x12300000, 0xFFFFFFFF, "Newest"}});
    }
    // Varnix has told qx2 `line` (a whole line) after byte `from`.
    bool told(const std::string &line, size_t from, int ms = Long)
    {
        return wait_until([&] { return answers().find(line + "\n", from) != std::string::npos ||
                                       answers().find(line + "\r\n", from) != std::string::npos; },
                          ms);
    }
};

TEST_F(VtrFileListWithDaemon, UpdateSortAndLoad)
{
    ASSERT_TRUE(run_qx2(bin_path("qx2")));
    ASSERT_NO_FATAL_FAILURE(wait_started());
    ASSERT_TRUE(lines_drawn());

    // The port: assigned to DEV1 (row 0), file list 0, a DDR RK7L player.
    int c = client();
    ASSERT_GE(c, 0);
    const std::string port = "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@0@";
    const std::string type = "Engineering Setup@DCU1@Serial Port Assign@Device Type Set@1";
    ASSERT_TRUE(send_all(c, "add " + type + "\nput " + port + "Device Assign#0\nput " + port +
                                "Same File List Set#0\nput " + type + "#DDR RK7L\n"));
    std::string acc;
    ASSERT_TRUE(recv_until(c, acc, [&](const std::string &a) { return a.find(type + "#DDR RK7L") != std::string::npos; },
                           Long))
        << acc;

    size_t from = sent_size(), told_from = answers().size();
    ASSERT_TRUE(relay.send_to_client(0, "Page#5333.0\r\n"));
    ASSERT_TRUE(sent_line("add Engineering Setup@DCU2@Serial Port Assign@DDR VDCP@30@Name Mode", Long, from))
        << tail(from);
    ASSERT_TRUE(told(type + "#DDR RK7L", told_from)) << answers().substr(told_from, 3000);
    ASSERT_TRUE(wait_until([&] { return answers().find("Engineering Setup@DCU2@Serial Port Assign@Device Type Set@30#",
                                                       told_from) != std::string::npos; },
                           Long))
        << answers().substr(told_from, 3000);
    ASSERT_TRUE(lines_drawn());

    from = sent_size();
    told_from = answers().size();
    click(154, 480); // File List Update
    ASSERT_TRUE(sent_line("put Device@DDR/VTR@File List@File List Update@1#true", Long, from)) << tail(from);
    ASSERT_TRUE(told("Device@DDR/VTR@File List@Notice Info@1#2,1,0x20070115,0x12300000,0xFFFFFFFF,Newest", told_from))
        << answers().substr(told_from, 3000);
    ASSERT_TRUE(told("Device@DDR/VTR@File List@Notice Complet@1#0", told_from)) << answers().substr(told_from, 3000);
    ASSERT_TRUE(lines_drawn());

    click(546, 480); // Sort: Update
    ASSERT_TRUE(lines_drawn());
    from = sent_size();
    told_from = answers().size();
    click(644, 480); // Load: row 0
    ASSERT_TRUE(sent_line("put Device@DDR/VTR@File List@Load@1#Newest", Long, from)) << tail(from);
    ASSERT_TRUE(told("Device@DDR/VTR@File List@File Name@1#Newest", told_from)) << answers().substr(told_from, 3000);
    EXPECT_EQ(procsim::ddrfile_current(*sim, 0), "Newest");
    EXPECT_TRUE(qx2.running());
}

} // namespace
