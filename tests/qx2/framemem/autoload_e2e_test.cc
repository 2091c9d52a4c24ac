// End to end inside a private network namespace with the whole stack: the
// power-on auto load of the PWON_LD store on the panel disk. The daemon's
// question is answered from the file daemon's searches of the store; at
// the start the stills go into registers 1, 2 and 3 of the switcher over
// its FTP server, and the still of a user folder is moved into the folder
// made for it. A store whose listings hold bad names loads nothing and
// deletes nothing.
#include "tests/qx2/support/fmem_netns_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testsupport;

const std::string kStore = "/mnt/data/user/root/PWON_LD/";

class PowerOnAutoLoadEndToEnd : public fmem_netns_stack::Road {
protected:
    std::string qx2_log() const { return root.exists("/var/log2/qx2.log") ? root.read("/var/log2/qx2.log") : ""; }
    // The menu up, configured, the auto-load setting on; the offset of the
    // lines sent from there.
    size_t ready()
    {
        start_menu();
        configure_menu();
        size_t from = sent_size();
        EXPECT_TRUE(inject({"Info@Operation Setup Data@Auto Load#true"}));
        return from;
    }
    // The register a store file was put into: the label of the command that
    // takes the file from the store, then the switcher's register named by
    // the put command of that label ("" when there is none).
    std::string put_register(const std::string &all, const std::string &store_file) const
    {
        size_t at = all.find(",MYHOST:" + store_file + ",");
        if (at == std::string::npos)
            return "";
        size_t line = all.rfind('\n', at);
        line = line == std::string::npos ? 0 : line + 1;
        size_t l = all.find("#L", line);
        if (l == std::string::npos || l > at)
            return "";
        std::string label = all.substr(l + 2, all.find(',', l) - l - 2);
        size_t put = all.find("put File@Frame Memory@PutV3#L" + label + ",");
        if (put == std::string::npos)
            return "";
        std::string put_line = all.substr(put, all.find('\n', put) - put);
        size_t reg = put_line.rfind(swr_host + ":");
        if (reg == std::string::npos)
            return "";
        std::string name = put_line.substr(reg + swr_host.size() + 1);
        return name.substr(0, name.find('.'));
    }
    // Asks the daemon's question until it is answered (a search still
    // running, the panel's own for one, leaves it unanswered): true when
    // `answer` was sent.
    bool ask(const std::string &device, const std::string &answer, size_t from)
    {
        for (int i = 0; i < 20; i++) {
            if (!inject({"Info@Auto Load@Data Exist@" + device + "#"}))
                return false;
            if (wait_until([&] { return line_at(answer, from) != std::string::npos; }, Long / 5))
                return true;
        }
        return sent_line(answer, Long, from);
    }
};

TEST_F(PowerOnAutoLoadEndToEnd, StillsOfTheStoreGoIntoRegistersOneToThreeAndTheirFolder)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside(
            "PowerOnAutoLoadEndToEnd.StillsOfTheStoreGoIntoRegistersOneToThreeAndTheirFolder");
    const std::string fm = kStore + "FRAMEMEM/SWR000D001/", alpha = kStore + "FMEMFOL/alpha/SWR000D001/";
    root.mkdirs(fm);
    root.mkdirs(alpha);
    root.write(fm + "Mxx.FMEM_001.SFM", fmem_netns_stack::still_file("FMEM_001.SFM", "Mxx", 1));
    root.write(fm + "Sxx.FMEM_002.SFM", fmem_netns_stack::still_file("FMEM_002.SFM", "Sxx", 2));
    root.write(alpha + "Myy.FMEM_001.SFM", fmem_netns_stack::still_file("FMEM_001.SFM", "Myy", 3));

    size_t from = ready();
    ASSERT_TRUE(ask("SWR1", "put Info@Auto Load@Data Exist@SWR1#true", from)) << tail(from);
    std::string before = sent_from(from);
    // The folder is made on the switcher before the start.
    EXPECT_NE(before.find("put Frame Mem@File@Delete Thumbnail@All#true\n"), std::string::npos) << before;
    EXPECT_NE(before.find("put Frame Mem@Folder@Rename#1,alpha\n"), std::string::npos) << before;
    EXPECT_EQ(before.find("put Frame Mem@Folder@Rename#2"), std::string::npos) << before;

    size_t start = sent_size();
    ASSERT_TRUE(inject({"Info@Auto Load@Start@SWR1#"}));
    ASSERT_TRUE(sent_line("put Info@Auto Load@Start@SWR1#true", Long, start)) << tail(start);
    // Each still is compressed from the store and put into its register.
    for (const char *reg : {"FMEM_001.", "FMEM_002.", "FMEM_003."})
        EXPECT_TRUE(wait_until([&] { return sent().find("," + swr_host + ":" + reg, start) != std::string::npos; },
                               4 * Long))
            << reg << "\n" << tail(start);
    ASSERT_TRUE(sent_line("put 16@Frame Mem@Folder@Move Still#0,Myy,1", 8 * Long, start)) << tail(start);
    ASSERT_TRUE(sent_line("put Info@Auto Load@Start@SWR1#false", Long, start)) << tail(start);
    std::string all = sent_from(start);
    EXPECT_EQ(put_register(all, fm + "Mxx.FMEM_001.SFM"), "FMEM_001") << all;
    EXPECT_EQ(put_register(all, fm + "Sxx.FMEM_002.SFM"), "FMEM_002") << all;
    EXPECT_EQ(put_register(all, alpha + "Myy.FMEM_001.SFM"), "FMEM_003") << all;
    // The switcher's processor took the three files.
    std::vector<std::string> puts = cpu.puts();
    EXPECT_EQ(puts.size(), 3u);
    for (const std::string &p : puts)
        EXPECT_EQ(p.rfind("FMEM_00", 0), 0u) << p;
    // Only the still of the user folder moves.
    EXPECT_EQ(all.find("Move Still#0,Mxx"), std::string::npos) << all;
    EXPECT_EQ(all.find("Move Still#0,Sxx"), std::string::npos) << all;
    // The store keeps its files.
    EXPECT_TRUE(root.exists(fm + "Mxx.FMEM_001.SFM"));
    EXPECT_TRUE(root.exists(alpha + "Myy.FMEM_001.SFM"));
    EXPECT_NE(qx2_log().find("AutoLoad_Start(SWR1) called."), std::string::npos);
}

TEST_F(PowerOnAutoLoadEndToEnd, BadNamesInTheStoreLoadAndDeleteNothing)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("PowerOnAutoLoadEndToEnd.BadNamesInTheStoreLoadAndDeleteNothing");
    const std::string fm = kStore + "FRAMEMEM/SWR000D001/";
    root.mkdirs(fm);
    root.mkdirs(kStore + "FMEMFOL/bad,name/SWR000D001");
    root.mkdirs(kStore + "FMEMFOL/hash#x/SWR000D001");
    root.write(fm + "Mq,q.FMEM_001.SFM", fmem_netns_stack::still_file("FMEM_001.SFM", "Mqq", 1));
    root.write(fm + "Xabc.FMEM_002.SFM", fmem_netns_stack::still_file("FMEM_002.SFM", "Xabc", 2));
    root.write(fm + "Mzero.FMEM_000.SFM", fmem_netns_stack::still_file("FMEM_000.SFM", "Mzero", 3));
    root.write(kStore + "FRAMEMEM/SWR099D001/Mhost.FMEM_001.SFM", fmem_netns_stack::still_file("FMEM_001.SFM", "M", 4));

    size_t from = ready();
    ASSERT_TRUE(ask("SWR1", "put Info@Auto Load@Data Exist@SWR1#false", from)) << tail(from);
    std::string all = sent_from(from);
    EXPECT_EQ(all.find("Delete"), std::string::npos) << all;
    EXPECT_EQ(all.find("Rename"), std::string::npos) << all;
    inject({"Info@Auto Load@Start@SWR1#"});
    // Another question shows the menu still answers.
    ASSERT_TRUE(ask("SWR2", "put Info@Auto Load@Data Exist@SWR2#false", from)) << tail(from);
    all = sent_from(from);
    EXPECT_EQ(all.find("Start@SWR1#true"), std::string::npos) << all;
    std::string log = qx2_log();
    EXPECT_NE(log.find("auto load: folder"), std::string::npos) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    EXPECT_NE(log.find("auto load: still file refused"), std::string::npos);
    EXPECT_TRUE(root.exists(fm + "Mq,q.FMEM_001.SFM"));
}

} // namespace
