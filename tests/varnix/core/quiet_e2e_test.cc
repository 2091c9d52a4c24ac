// The daemon at its own log level, against the simulator's default system:
// the initial read runs to its end, clients subscribe the switcher set-up
// items the menu's pages show, and the system idles. Every answer and
// report reaches a decoder, no subscribed row prints on standard output at
// each notification pass, and idle video fields add nothing to the log.
// The rows of a page that shows many panel items holding codes without a
// text (the device control ports of the recorders' file list) leave the
// log small over many passes.
#include "tests/varnix/support/varnix_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::kWaitMs;

// The lines of text that contain needle, at most a few, for a failure
// message.
std::string lines_holding(const std::string &text, const std::string &needle)
{
    std::string out;
    int n = 0;
    size_t at = 0;
    while (n < 5 && (at = text.find(needle, at)) != std::string::npos) {
        size_t b = text.rfind('\n', at);
        b = b == std::string::npos ? 0 : b + 1;
        size_t e = text.find('\n', at);
        out += text.substr(b, e == std::string::npos ? std::string::npos : e - b) + "\n";
        at = e == std::string::npos ? text.size() : e;
        n++;
    }
    return out;
}

class QuietAfterInitialRead : public varnix_stack::VarnixStack {
protected:
    std::string out() const { return root.read("/var/tmp/varnix.out"); }
    bool log_has(const std::string &text)
    {
        return testsupport::wait_until([&] { return log().find(text) != std::string::npos; },
                                       kInitialReadWaitMs);
    }
};

TEST_F(QuietAfterInitialRead, SubscribedSetupItemsAreDecodedAndIdleFieldsLogNothing)
{
    // Ten generations of the log, so that the whole initial read stays
    // readable; no LogInitLevel: the daemon's own level.
    root.write("/var/log2/.ramsize.tmp", "65536\n");
    start_varnix("InitialRead=1\nTallyInit=0\nAuxInit=0\n");
    for (const char *end : {"ktr_init_read: Switcher[1] Initial Read Finished",
                            "ktr_init_read: Switcher[2] Initial Read Finished",
                            "pnl_init_read: Panel Initial Read Finished"})
        ASSERT_TRUE(log_has(end)) << end << "\n" << lines_holding(out(), "Initial Read");
    std::string acc;
    int fd = served_client(acc);
    ASSERT_GE(fd, 0);
    // The end is logged when the walk has queued its last read; the paced
    // queue releases the rest with the following fields. The read is over
    // once a run of fields, each seen by the daemon (a sync line after
    // them is answered), brings nothing to the processors.
    auto traffic_ends = [&] {
        return sim->wait_for(
            [&] {
                const size_t frames = sim->received().size();
                const uint32_t from = sim->fields_sent();
                if (!sim->wait_for([&] { return sim->fields_sent() >= from + 60; }, kWaitMs) || !sync(fd, acc))
                    return false;
                return sim->received().size() == frames;
            },
            kInitialReadWaitMs);
    };
    ASSERT_TRUE(traffic_ends()) << "the initial read's traffic did not end";
    // Items and lists of the switcher's set-up that had no place in the
    // switcher mirror: their answers could not be stored, and every
    // notification pass printed two lines for each read of them.
    const std::vector<std::string> paths = {
        "Engineering Setup@Switcher@Key/Wipe@FM Auto Store",
        "Engineering Setup@Switcher@Key/Wipe@CCR Intrnl Signl Enbl",
        "Engineering Setup@Switcher@Config@VQE Wipe Sub Enable",
        "Engineering Setup@Switcher@Config@MP2 Re-Entry",
        "Engineering Setup@Switcher@Config@M/E Output Assign@List",
        "Engineering Setup@Switcher@Config@PGM Config@List",
        "Engineering Setup@Switcher@Config@K-PVW Config@List",
    };
    for (const std::string &p : paths)
        send_line(fd, "add " + p);
    for (const std::string &p : paths)
        EXPECT_TRUE(line_starting(fd, acc, p + "#")) << p << "\n" << lines_holding(out(), "No function");
    // A list's first line comes with its first entry's answer; the reads of
    // its other entries follow on later fields, so the idle part starts when
    // they too have ended.
    ASSERT_TRUE(traffic_ends()) << "the subscriptions' reads did not end";

    // Idle: two seconds of video fields, each a notification pass over the
    // subscriptions.
    const std::string before = log();
    const uint32_t from = sim->fields_sent();
    ASSERT_TRUE(sim->wait_for([&] { return sim->fields_sent() >= from + 120; }, kWaitMs));
    ASSERT_TRUE(sync(fd, acc));
    const std::string after = log();

    const std::string printed = out();
    EXPECT_EQ(printed.find("No function available"), std::string::npos)
        << lines_holding(printed, "No function available");
    EXPECT_EQ(printed.find("Sorry, not supported yet"), std::string::npos);
    // Every answer held its value (the simulator answers with the item's
    // index bytes and value).
    EXPECT_EQ(after.find("message too short"), std::string::npos) << lines_holding(after, "message too short");
    // Nothing went to or came from the processors while idle: no frame was
    // dumped. The log did not turn over meanwhile, so the idle part is what
    // follows the text before it.
    ASSERT_EQ(after.compare(0, before.size(), before), 0) << "the log turned over while idle";
    const std::string idle = after.substr(before.size());
    EXPECT_EQ(idle.find(" data == "), std::string::npos) << lines_holding(idle, " data == ");
}

// The rows the recorders' file list page (Device, DDR/VTR, File List)
// subscribes: the panel's device control port assignments, the recorder
// types of both units' serial ports and the file list items.
std::vector<std::string> file_list_rows()
{
    const std::string port = "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@";
    std::vector<std::string> rows;
    for (int i = 0; i < 60; i++) {
        rows.push_back(port + std::to_string(i) + "@Device Assign");
        rows.push_back(port + std::to_string(i) + "@Same File List Set");
    }
    for (int p = 1; p <= 30; p++)
        for (const char *item : {"Device Type Set@", "DDR RK7L@", "DDR VDCP@"})
            for (const char *dcu : {"DCU1", "DCU2"}) {
                std::string row = std::string("Engineering Setup@") + dcu + "@Serial Port Assign@" + item;
                row += std::to_string(p);
                if (std::string(item) != "Device Type Set@")
                    row += "@DDR Type";
                rows.push_back(row);
            }
    for (int n = 1; n <= 12; n++)
        for (const char *item : {"Notice Start", "Notice Info", "Notice Complet", "Status", "File Name"})
            rows.push_back(std::string("Device@DDR/VTR@File List@") + item + "@" + std::to_string(n));
    for (const char *dcu : {"DCU1", "DCU2"})
        for (int p = 1; p <= 30; p++)
            rows.push_back(std::string("Engineering Setup@") + dcu + "@Serial Port Assign@DDR VDCP@" +
                           std::to_string(p) + "@Name Mode");
    return rows;
}

class QuietPage : public varnix_stack::ClientStack {};

TEST_F(QuietPage, TheRecordersFileListRowsLeaveTheLogSmall)
{
    ASSERT_NO_FATAL_FAILURE(start(procsim::Options()));
    const std::string before = log();
    const std::vector<std::string> rows = file_list_rows();
    for (const std::string &r : rows)
        say("add " + r);
    // The last port's assignment answers once the reads have gone out.
    ASSERT_TRUE(line_starting(fd, acc, rows[118] + "#")) << rows[118] << "\n" << log().substr(before.size());
    // A generous run of notification passes (one each field here), each
    // seen by the daemon: a round trip after them is answered.
    const uint32_t from = sim->fields_sent();
    ASSERT_TRUE(sim->wait_for([&] { return sim->fields_sent() >= from + 300; }, kInitialReadWaitMs));
    ASSERT_TRUE(sync(fd, acc));
    const std::string after = log();
    ASSERT_EQ(after.compare(0, before.size(), before), 0) << "the log turned over";
    const std::string added = after.substr(before.size());
    // The subscriptions log a line each at most; a code without a text is
    // told once for its area, command and code, not at every pass.
    EXPECT_LT(added.size(), 64u * 1024u) << added.size() << " bytes\n" << lines_holding(added, "could not found");
}

} // namespace
