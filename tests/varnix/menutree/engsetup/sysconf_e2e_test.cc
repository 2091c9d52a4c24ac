// End to end on loopback: a Panel Assign put reaches the simulated panel
// byte for byte and its record lands in the Common Area, where a second
// process reads it; the Start Up, Initialize and Install leaves reach the
// units; and a switcher's function list, asked for first in its initial
// read, decides whether the V6.00 rows are read.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tests/procsim/plays_sysconf.h"
#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/varnix_stack.h"
#include "varnix/core/tolmbridge.h"

using procsim::Bytes;

namespace {

const std::string SC = "Engineering Setup@System@System Config@";

class SysConfEndToEnd : public varnix_stack::ClientStack {
protected:
    void SetUp() override
    {
        ClientStack::SetUp();
        // The file daemon's stand-in records the Common Area id it is given.
        root.stand_in_tool("/usr/local/sbin/tolm", 0);
    }

    // The Common Area id Varnix handed the file daemon; -1 when none came.
    int shmid()
    {
        std::string calls;
        testsupport::wait_until(
            [&] {
                calls = root.exists("/var/tmp/tolm.calls") ? root.read("/var/tmp/tolm.calls") : "";
                return !calls.empty() && calls.back() == '\n';
            },
            testsupport::kWaitMs);
        return calls.empty() ? -1 : atoi(calls.c_str());
    }

    // A second process attaches the Common Area and hands back its count
    // and first slot.
    bool read_in_other_process(int id, int32_t *count, ConnInfo *slot)
    {
        int p[2];
        if (pipe(p) != 0)
            return false;
        pid_t pid = fork();
        if (pid == 0) {
            close(p[0]);
            unsigned char out[4 + sizeof(ConnInfo)] = {};
            void *a = shmat(id, nullptr, SHM_RDONLY);
            if (a != reinterpret_cast<void *>(-1)) {
                const unsigned char *base = static_cast<const unsigned char *>(a);
                memcpy(out, base + SYSCONF_COMMON_COUNT_OFFSET, 4);
                memcpy(out + 4, base + SYSCONF_COMMON_SLOTS_OFFSET, sizeof(ConnInfo));
                shmdt(a);
                if (write(p[1], out, sizeof out) != static_cast<ssize_t>(sizeof out))
                    _exit(2);
                _exit(0);
            }
            _exit(1);
        }
        close(p[1]);
        unsigned char in[4 + sizeof(ConnInfo)] = {};
        size_t got = 0;
        while (got < sizeof in) {
            ssize_t n = read(p[0], in + got, sizeof in - got);
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
        }
        close(p[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (got != sizeof in)
            return false;
        memcpy(count, in, 4);
        memcpy(slot, in + 4, sizeof(ConnInfo));
        return true;
    }

    // The panel-link frames of area 0x0A among what the simulator received.
    std::vector<std::string> system_writes() const
    {
        std::vector<std::string> out;
        for (const procsim::Frame &f : sim->received())
            if (f.link == procsim::PANEL_LINK && f.payload.size() >= 8 && f.payload[5] == 0x0A &&
                (f.payload[6] & 0x80) != 0)
                out.push_back(hex_text(f.payload));
        return out;
    }
    static std::string hex_text(const Bytes &b)
    {
        std::string s;
        char t[4];
        for (size_t i = 0; i < b.size(); i++) {
            snprintf(t, sizeof t, i ? " %02X" : "%02X", b[i]);
            s += t;
        }
        return s;
    }
};

TEST_F(SysConfEndToEnd, PanelAssignReachesThePanelAndTheCommonArea)
{
    start(one_switcher());
    sim->clear_received();
    say("put " + SC + "Panel Assign#1,1,2,true,false,ture");
    const std::vector<std::string> want = {"00 04 00 07 00 0A 80 08 01 01 01", "00 04 00 07 00 0A 80 08 01 02 02",
                                           "00 04 00 05 00 0A 80 09 01", "00 04 00 05 00 0A 80 0A 00",
                                           "00 04 00 05 00 0A 80 0B 01"};
    for (const std::string &w : want)
        ASSERT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes(w))) << w << "\n" << log();
    EXPECT_EQ(system_writes(), want);
    int id = shmid();
    ASSERT_GE(id, 0) << log();
    int32_t count = 0;
    ConnInfo slot{};
    ASSERT_TRUE(read_in_other_process(id, &count, &slot));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(slot.conn_id, 1);
    EXPECT_EQ(slot.swr1, 1);
    EXPECT_EQ(slot.swr2, 2);
    EXPECT_STREQ(slot.names[0], "PNL1");
    EXPECT_STREQ(slot.names[1], "SWR1");
    EXPECT_STREQ(slot.names[2], "SWR2");
    // The panel's reports come back as this panel's line.
    say("add " + SC + "Panel Assign");
    EXPECT_TRUE(line(SC + "Panel Assign#1,1,2,true,false,true")) << acc << log();
}

TEST_F(SysConfEndToEnd, RefusedValuesSendNothing)
{
    start(one_switcher());
    sim->clear_received();
    for (const char *l : {"put Engineering Setup@System@System Config@Panel Assign#1,1,2,true",
                          "put Engineering Setup@System@System Config@Setup Target#4",
                          "put Engineering Setup@System@System Config@System Operation Mode@PNL1#Dual",
                          "put Engineering Setup@System@Install@Unit Config@CCR Config#twenty",
                          "put Engineering Setup@System@Start Up@Resume@SWR1#Resumed",
                          "put Engineering Setup@System@Initialize@Initialize#Reset,SWR9"})
        say(l);
    say("put " + SC + "Execute#true");
    ASSERT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 05 00 0A 80 0C 00"))) << log();
    EXPECT_EQ(system_writes(), std::vector<std::string>{"00 04 00 05 00 0A 80 0C 00"});
    EXPECT_TRUE(switcher_frames().empty());
}

TEST_F(SysConfEndToEnd, StartUpInitializeAndInstallReachTheUnits)
{
    start(one_switcher());
    procsim::setup_set_version(*sim, 0, "V3.21");
    say("put Engineering Setup@System@Start Up@Resume@SWR1#Custom");
    EXPECT_TRUE(received_hex("01 03 04 20 90 01 00")) << log();
    say("put Engineering Setup@System@Initialize@Initialize#All Clear,SWR1");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 06 00 0A 80 0E 01 01"))) << log();
    say("put 16@Engineering Setup@System@Install@Unit Config@CCR Config#21");
    EXPECT_TRUE(received_hex("01 03 05 20 90 20 00 15")) << log();
    say("put Setup@System@Start Up@Setup#User");
    EXPECT_TRUE(received_hex("01 03 04 20 90 02 01")) << log();
    say("read Engineering Setup@System@Install@Version@MainApp");
    EXPECT_TRUE(line("Engineering Setup@System@Install@Version@MainApp#V3.21")) << log();
    say("read Engineering Setup@System@Start Up@Resume@PNL1");
    EXPECT_TRUE(received_on(procsim::PANEL_LINK, hex_bytes("00 04 00 04 00 0A 00 01"))) << log();
}

// The initial read of a switcher: its function list first, then the walk.
class FunctionListEndToEnd : public SysConfEndToEnd {
protected:
    void start_with(bool v600)
    {
        Bytes list(32, 0);
        list[1] = v600 ? 1 : 0;
        bool taught = false;
        start_varnix("LogInitLevel=2\nInitialRead=1\nTallyInit=0\nAuxInit=0\n", one_switcher(),
                     [list, taught](procsim::Sim &s, procsim::Link, const Bytes &) mutable {
                         if (!taught)
                             procsim::setup_set_function_list(s, 1, list);
                         taught = true;
                     });
    }
    bool finished()
    {
        return testsupport::wait_until(
            [&] { return log().find("ktr_init_read: Switcher[1] Initial Read Finished") != std::string::npos; },
            kInitialReadWaitMs);
    }
    // Reads of the rows kept for the V6.00 command set (the keys' resizer items).
    size_t v600_reads() const
    {
        size_t n = 0;
        for (const procsim::Frame &f : sim->received())
            n += f.link == procsim::PROC_LINK && f.payload.size() >= 6 && f.payload[0] == 1 && f.payload[1] == 3 &&
                 (f.payload[4] & 0x78) == 0x58 && f.payload[5] == 0x18;
        return n;
    }
    // Index of the first switcher-1 frame that is text hex, -1 for none.
    long index_of(const std::string &hex) const
    {
        long i = 0;
        for (const procsim::Frame &f : sim->received()) {
            if (f.link == procsim::PROC_LINK && f.payload.size() >= 2 && f.payload[1] == 3) {
                if (hex_text(f.payload) == hex)
                    return i;
                i++;
            }
        }
        return -1;
    }
};

TEST_F(FunctionListEndToEnd, V600RowsAreReadAfterTheListSaysSo)
{
    start_with(true);
    ASSERT_TRUE(finished()) << log();
    EXPECT_GT(v600_reads(), 0u);
    // The list was asked before any row of the walk.
    long list_at = index_of("01 03 03 20 10 11");
    ASSERT_GE(list_at, 0);
    EXPECT_LE(list_at, 1); // after the date and time at most
}

TEST_F(FunctionListEndToEnd, NoV600RowsWithoutTheBit)
{
    start_with(false);
    ASSERT_TRUE(finished()) << log();
    EXPECT_GE(index_of("01 03 03 20 10 11"), 0);
    EXPECT_EQ(v600_reads(), 0u);
}

} // namespace
