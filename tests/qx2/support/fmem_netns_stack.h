// The end-to-end road of the frame-memory pages: the whole stack (Xvfb,
// the processor simulator as panel and switchers, Varnix, tolm started by
// Varnix, qx2) with the switcher's FTP server and its processor CPU
// played by the test, all inside a private network namespace whose
// loopback carries the switcher's data-network address.
#pragma once

#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/pages_kit.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/proc_ftp.h"
#include "tests/support/support.h"

#include <memory>
#include <string>
#include <vector>

namespace fmem_netns_stack {

using proc_ftp::inside;
using proc_ftp::ProcCpu;
using proc_ftp::run_inside;

// 64 header bytes and a BMP of our own drawing (a colour of the register
// number, a frame and the number in block digits), 112 x 64 pixels: the
// switcher's thumbnail file of register n.
std::string thumbnail_file(int n);
// A still of the 480i format of our own making (header, two planes of a
// pattern): the file format of the frame memory's stills.
std::string still_file(const std::string &file_name, const std::string &still_name, uint32_t seed);
// The compressed form of a still as the switcher keeps it: the header with
// the body's length and mark of the compressed form, then the body
// compressed.
std::string compressed_still(const std::string &sfm);

class Road : public real_stack::RealStack {
protected:
    Road();
    // Inside the namespace: the loopback with the switcher's address, the
    // root's tools, tolm's settings and the converter stand-ins, the whole
    // stack, the FTP server and the processor CPU. Outside: nothing.
    void SetUp() override;
    void TearDown() override;

    // Starts the qx2 program with its log at level 1 and waits for the end
    // of its start-up.
    void start_menu();
    // Hands qx2 the configuration the daemon does not serve: the device
    // table, the panel's and the switcher's assignment, the operation mode
    // and SWR1's function list with the new frame memory; waits for qx2's
    // frame-memory subscriptions (the folder names only with the newer
    // frame memory).
    void configure_menu(bool newer_frame_memory = true);
    // Hands qx2 notification lines through the relay.
    bool inject(const std::vector<std::string> &lines);
    // Lines qx2 sent from offset `from` on.
    std::string sent_from(size_t from) const;
    // The "++ThumbGetting = N" values of qx2's log (all generations).
    std::vector<int> thumb_getting() const;
    // The switcher's register names as its File Name Sense answers them,
    // the bank size and the name of the default folder, taught to the
    // simulator.
    void teach_registers(int bank, const std::vector<pages_kit::Reg> &regs);
    // The Register Status of block 0 with these registers (numbers from 1)
    // stored, reported by the switcher.
    bool report_stored(const std::vector<int> &numbers);

    // The switcher as tolm names and addresses it (from the panel address
    // the simulator reports): "SWR%03dD001" and 10.(group|0x80).2.1.
    std::string swr_host, swr_addr;
    proc_ftp::Server server; // the switcher's FTP server and its CPU
    std::string &ftp = server.tree; // the FTP tree (anon root) in the root
    ProcCpu &cpu = server.cpu;
    size_t menu_started = 0; // offset of qx2's sent lines at its start-up end

    // Both switchers on the panel, when a fixture sets it before SetUp: the
    // second one as tolm names and addresses it ("SWR%03dD002",
    // 10.(group|0x80).2.2) with an FTP server and CPU of its own (tree
    // <root>/ftp2) on the namespace's loopback, and the in-process menu
    // told of both.
    bool both_switchers = false;
    std::string swr2_host, swr2_addr;
    proc_ftp::Server server2;
};

// The road with the menu's runtime played in the test's own process
// instead of the qx2 program: dialled straight to Varnix once tolm has its
// channels, on a screen of its own, told the switchers' configuration.
class MenuInProcess : public Road {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<menu_kit::Screen> screen;
};

} // namespace fmem_netns_stack
