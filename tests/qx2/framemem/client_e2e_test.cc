// End to end inside a private network namespace, with the test process as
// the file-transfer client (the menu runtime in process, dialled straight
// to Varnix): a still put is compressed below the root, arrives at the
// switcher's processor as the compressed form, and its work file is gone;
// register files go through the converter stand-ins, or over as they are
// when the converter fails.
#include "tests/qx2/support/fmem_netns_stack.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/window.h"
#include "qx2/framemem/framemem.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/fmem_pump.h"
#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace testsupport;

class FrameMemoryClientEndToEnd : public fmem_netns_stack::MenuInProcess {
protected:
    // Runs the transfer list through the runtime's receive and send steps
    // until its callback comes; the node messages as the callback saw them.
    bool run(XferNode **list, std::vector<std::string> *messages)
    {
        Done = false;
        Messages.clear();
        Head = list;
        if (File_ExecTransferList(list, list_done, 0) < 0)
            return false;
        fmem_pump::run_until([] { return Done; }, 4 * Long);
        *messages = Messages;
        return Done;
    }
    static int list_done(int, intptr_t)
    {
        for (XferNode *n = Head ? *Head : nullptr; n; n = n->next)
            Messages.push_back(n->message);
        Done = true;
        return 0;
    }
    std::string put_file(const std::string &name) const { return read_text(ftp + "/PROC/PUT/" + name); }
    bool was_put(const std::string &name) const
    {
        for (const std::string &p : cpu.puts())
            if (p == name)
                return true;
        return false;
    }

    static inline bool Done = false;
    static inline XferNode **Head = nullptr;
    static inline std::vector<std::string> Messages;
};

// The body of a compressed still: its zlib stream inflated.
std::string inflate_body(const std::string &z)
{
    std::string out(2 * 1024 * 1024, '\0');
    uLongf len = out.size();
    if (uncompress(reinterpret_cast<Bytef *>(out.data()), &len, reinterpret_cast<const Bytef *>(z.data()), z.size()) !=
        Z_OK)
        return "";
    out.resize(len);
    return out;
}

// A register file: a header whose bytes 8-19 hold the file name (the
// file daemon writes the destination's name there) and a body.
std::string register_file(const std::string &body)
{
    std::string h(64, '\0');
    std::memcpy(h.data(), "KTR 0001", 8);
    return h + body + "\n";
}

// The file as it arrives: the same but for the name field, which names it.
::testing::AssertionResult same_register_file(const std::string &got, const std::string &sent, const std::string &name)
{
    if (got.size() != sent.size())
        return ::testing::AssertionFailure() << got.size() << " bytes, not " << sent.size();
    if (got.substr(0, 8) != sent.substr(0, 8) || got.substr(20) != sent.substr(20))
        return ::testing::AssertionFailure() << "the contents differ";
    if (got.compare(8, name.size(), name) != 0)
        return ::testing::AssertionFailure() << "the name field holds " << got.substr(8, 12);
    return ::testing::AssertionSuccess();
}

TEST_F(FrameMemoryClientEndToEnd, StillPutIsCompressedBelowTheRootAndArrivesAsSF2WithoutItsWorkFile)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("FrameMemoryClientEndToEnd.StillPutIsCompressedBelowTheRootAndArrivesAsSF2WithoutItsWorkFile");
    const std::string still = fmem_netns_stack::still_file("M.SFM", "M", 5);
    root.write("/mnt/data/x/M.SFM", still);
    XferNode *list = nullptr;
    ASSERT_EQ(File_XferList_Add(&list, "MYHOST:/mnt/data/x/M.SFM", (swr_host + ":FMEM_005.SFM").c_str()), 0);
    std::vector<std::string> messages;
    ASSERT_TRUE(run(&list, &messages)) << log(0).substr(log_size() > 4000 ? log_size() - 4000 : 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("OK"), std::string::npos) << messages[0];
    EXPECT_TRUE(was_put("FMEM_005.SF2")) << ::testing::PrintToString(cpu.puts());
    std::string sf2 = put_file("FMEM_005.SF2");
    ASSERT_GT(sf2.size(), 48u);
    // The header stays readable; the rest is the still's body compressed.
    EXPECT_EQ(sf2.substr(0, 8), still.substr(0, 8));
    EXPECT_EQ(sf2.substr(28, 8), still.substr(28, 8));
    EXPECT_LT(sf2.size(), still.size());
    EXPECT_EQ(inflate_body(sf2.substr(48)), still.substr(48));
    // The compressed work file is gone again.
    EXPECT_FALSE(root.exists("/var/tmp/FMXfer/" + swr_host + "/M.SFM"));
    EXPECT_TRUE(root.exists("/mnt/data/x/M.SFM"));
}

TEST_F(FrameMemoryClientEndToEnd, RegisterFilesGoThroughTheConverterOrOverAsTheyAreWhenItFails)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("FrameMemoryClientEndToEnd.RegisterFilesGoThroughTheConverterOrOverAsTheyAreWhenItFails");
    // The switcher's software wants converted data.
    GL_DataGokan = 1;
    ktr_strncpy(DEV_MySwr[0]->version, "5.42", sizeof DEV_MySwr[0]->version);
    DEV_MySwr[0]->model = 1;
    const std::string setup = register_file("SETUP DATA OF THE PANEL"),
                      initstat = register_file("INITIAL STATUS OF THE PANEL");
    root.write("/mnt/data/x/R.SST", setup);
    root.write("/mnt/data/x/R.SIS", initstat);
    XferNode *list = nullptr;
    ASSERT_EQ(File_XferList_Add(&list, "MYHOST:/mnt/data/x/R.SST", (swr_host + ":R.SST").c_str()), 0);
    ASSERT_EQ(File_XferList_Add(&list, "MYHOST:/mnt/data/x/R.SIS", (swr_host + ":R.SIS").c_str()), 0);
    std::vector<std::string> messages;
    ASSERT_TRUE(run(&list, &messages)) << log(0).substr(log_size() > 4000 ? log_size() - 4000 : 0);
    ASSERT_EQ(messages.size(), 2u);
    SCOPED_TRACE(messages[0] + " / " + messages[1]);
    // The setup data went through dg_setup with the version, its source and
    // a work file below /var/tmp.
    std::string calls = root.read("/var/tmp/dg_setup.calls");
    EXPECT_EQ(calls.rfind("5.42 " + root.at("/mnt/data/x/R.SST") + " " + root.at("/var/tmp/"), 0), 0u) << calls;
    EXPECT_TRUE(was_put("R.SST")) << ::testing::PrintToString(cpu.puts());
    EXPECT_TRUE(same_register_file(put_file("R.SST"), setup, "R.SST"));
    EXPECT_EQ(messages[0].find("Can't convert"), std::string::npos) << messages[0];
    // dg_initstat fails: the file goes over as it is, and says so.
    EXPECT_NE(root.read("/var/tmp/dg_initstat.calls").find("5.42 " + root.at("/mnt/data/x/R.SIS")), std::string::npos);
    EXPECT_TRUE(was_put("R.SIS")) << ::testing::PrintToString(cpu.puts());
    EXPECT_TRUE(same_register_file(put_file("R.SIS"), initstat, "R.SIS"));
    EXPECT_NE(messages[1].find("Can't convert file. It is not supported version."), std::string::npos) << messages[1];
    GL_DataGokan = 0;
}

} // namespace
