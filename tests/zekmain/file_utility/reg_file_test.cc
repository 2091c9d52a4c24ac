// The register directories of the editor: full paths of work and EDL names,
// the checks by file kind, masking of id sets, delete, copy, move and swap
// with file-system calls only, names and paths that would leave the data
// directory refused, and the register transfer request.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/zekmain/support/auto_ex_kit.h"
#include "zekmain/file_utility/file_reg_int.h"

namespace {

namespace fs = std::filesystem;

class RegFile : public auto_ex_kit::Env {
protected:
    ~RegFile() override
    {
        file_set_cur_proj_edl("", "");
    }
    std::string work(const std::string &dir) const { return data_path("ZEKWORK/" + dir); }
    void put(const std::string &dir, const std::string &name, const std::string &text = "x") const
    {
        fs::create_directories(dir);
        std::ofstream(dir + name) << text;
    }
    static std::set<std::string> names(const std::string &dir)
    {
        std::set<std::string> out;
        std::error_code ec;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            out.insert(it->path().filename().string());
        return out;
    }
    static std::string read(const std::string &path)
    {
        std::ifstream f(path);
        std::string s;
        std::getline(f, s);
        return s;
    }
    static std::string full(const char *name)
    {
        char out[512];
        out[0] = 0;
        reg_file_make_full_path(out, sizeof out, name);
        return out;
    }
};

using Set = std::set<std::string>;

TEST_F(RegFile, FullPathsOfWorkAndEdlNames)
{
    EXPECT_EQ(full("REG_NEW/"), data_dir() + "ZEKWORK/REG_NEW/");
    EXPECT_EQ(full("RX/"), data_dir() + "ZEKWORK/RX/");
    // Without a project and EDL an EDL name has no place.
    EXPECT_EQ(full("E0001/"), "");
    file_set_cur_proj_edl("PRJ1", "EDL7");
    EXPECT_EQ(full("E0001/"), data_dir() + "PROJ/PRJ1/EDL7/E0001/");
    EXPECT_EQ(full(nullptr), "");
    // Too small an area gets nothing rather than a cut path.
    char small[8] = "keep";
    reg_file_make_full_path(small, sizeof small, "REG_NEW/");
    EXPECT_STREQ(small, "");
    EXPECT_STREQ(reg_file_get_if_dir(dm()), "REG_NEW/");
    dm_set_recall_page(dm(), 1);
    EXPECT_STREQ(reg_file_get_if_dir(dm()), "REG_CUR/");
}

TEST_F(RegFile, ChecksByKind)
{
    const std::string d = work("REG_TMP/");
    EXPECT_EQ(reg_file_chk("REG_TMP/", 7), 0u);
    put(d, "USR2_099.SKF");
    EXPECT_EQ(reg_file_chk("REG_TMP/", 7), 2u); // only the key-frame file of User2
    EXPECT_EQ(reg_file_chk("REG_TMP/", 5), 0u);
    EXPECT_EQ(reg_file_chk_ip("REG_TMP/"), 0);
    // A folder whose name holds ".SSN" is no snapshot.
    fs::create_directories(d + "ME1_001.SSN");
    EXPECT_EQ(reg_file_chk_ss("REG_TMP/"), 0);
    put(d, "ME1_001.SSN");
    EXPECT_EQ(reg_file_chk_ss("REG_TMP/"), 0); // the folder is in the way of the file
    put(d, "PP_002.SSN");
    EXPECT_EQ(reg_file_chk_ss("REG_TMP/"), 1);
    put(d, "CH3_099.DSS"); // no initial-position file: those are the regions' ".SSS"
    EXPECT_EQ(reg_file_chk_ip("REG_TMP/"), 0);
    put(d, "USR3_099.SSS");
    EXPECT_EQ(reg_file_chk_ip("REG_TMP/"), 1);
    EXPECT_EQ(reg_file_chk("REG_TMP/", 7), 7u);
    EXPECT_EQ(reg_file_chk(nullptr, 7), 0u);
    EXPECT_EQ(reg_file_chk_ip(nullptr), 0);
    EXPECT_EQ(reg_file_chk_ss(nullptr), 0);
    EXPECT_EQ(reg_file_chk("REG_NONE/", 7), 0u); // a folder that is not there
}

TEST_F(RegFile, OneSnapshotOfARegionAndNumber)
{
    const std::string d = work("REG_CUR/");
    put(d, "ME2_007.SSN");
    put(d, "PP_099.SSN");
    put(d, "USR8_012.SSN");
    struct Row {
        uint32_t region, number;
        int found;
    } rows[] = {
        {1, 7, 1},    // M/E2
        {0, 7, 0},    // M/E1
        {3, 99, 1},   // P/P
        {11, 12, 1},  // User8
        {12, 7, 0},   // no region 12
        {1, 100, 0},  // numbers stop at 99
    };
    for (const Row &r : rows)
        EXPECT_EQ(reg_file_chk_one_ss(d.c_str(), r.region, r.number), r.found) << r.region << " " << r.number;
    EXPECT_EQ(reg_file_chk_one_ss(nullptr, 1, 7), 0);
}

TEST_F(RegFile, MasksOfInputPointAndEffectFiles)
{
    const std::string d = work("REG_CUR/");
    put(d, "PP_099.SSS");
    put(d, "ME3_099.SKF");
    put(d, "CH1_0099.DKF");
    // Input points: {42, 54} against "PP_099.SSS" leaves {42}.
    uint32_t ids[3] = {0, 1u << (42 - 32) | 1u << (54 - 32), 0};
    EXPECT_EQ(file_mask_ip_reg_file(ids, d.c_str()), 1);
    EXPECT_EQ(ids[1], 1u << (42 - 32));
    // M/E1 has no file: nothing remains.
    uint32_t me1[3] = {0, 1u << (43 - 32), 0};
    EXPECT_EQ(file_mask_ip_reg_file(me1, d.c_str()), 0);
    EXPECT_EQ(me1[1], 0u);
    // Effects: M/E3 and VQE1 have files, P/P and User1 none.
    uint32_t eff[3] = {0, 1u << (42 - 32) | 1u << (45 - 32) | 1u << (46 - 32) | 1u << (54 - 32), 0};
    EXPECT_EQ(file_mask_eff_reg_file(eff, d.c_str()), 1);
    EXPECT_EQ(eff[1], 1u << (45 - 32) | 1u << (54 - 32));
    EXPECT_EQ(file_mask_eff_reg_file(nullptr, d.c_str()), 0);
    EXPECT_EQ(file_mask_ip_reg_file(ids, nullptr), 0);
}

TEST_F(RegFile, DeleteByKindAndByRegion)
{
    const std::string d = work("REG_LED/");
    for (const char *n : {"PP_099.SSS", "ME1_099.SSS", "CH2_099.DSS", "ME1_099.SKF", "CH2_0099.DKF", "PP_003.SSN",
                          "NOTES.TXT"})
        put(d, n);
    EXPECT_EQ(reg_file_del("REG_LED/", 0), 0); // no kinds: nothing
    EXPECT_EQ(names(d).size(), 7u);
    EXPECT_EQ(reg_file_del("REG_LED/", 2), 0);
    EXPECT_EQ(names(d), (Set{"PP_099.SSS", "ME1_099.SSS", "CH2_099.DSS", "PP_003.SSN", "NOTES.TXT"}));
    // Input points of P/P and VQE2 only.
    const uint32_t ids[3] = {0, 1u << (42 - 32) | 1u << (55 - 32), 0};
    // "*PP*.SSS" for P/P; VQE2 has no initial-position file.
    EXPECT_EQ(reg_file_del_ip("REG_LED/", ids), 0);
    EXPECT_EQ(names(d), (Set{"ME1_099.SSS", "CH2_099.DSS", "PP_003.SSN", "NOTES.TXT"}));
    // Every kind is "*.*": any name with a dot.
    EXPECT_EQ(reg_file_del("REG_LED/", 7), 0);
    EXPECT_EQ(names(d), Set{});
    EXPECT_EQ(reg_file_del(nullptr, 7), 0);
    EXPECT_EQ(reg_file_del_ip("REG_LED/", nullptr), 0);
}

TEST_F(RegFile, CopyAndMoveClearTheDestinationFirst)
{
    const std::string a = work("REG_NEW/"), b = work("REG_SAVE/");
    put(a, "PP_099.SSS", "new ip");
    put(a, "ME1_099.SKF", "new eff");
    put(a, "PP_001.SSN", "new ss");
    put(b, "ME2_099.SSS", "old ip");
    put(b, "USR1_002.SSN", "old ss");
    // Copy of the snapshots, the destination's snapshots deleted first.
    EXPECT_EQ(reg_file_copy("REG_NEW/", "REG_SAVE/", 4, 1), 0);
    EXPECT_EQ(names(b), (Set{"ME2_099.SSS", "PP_001.SSN"}));
    EXPECT_EQ(names(a).size(), 3u);
    // Without clear the destination keeps what it has.
    EXPECT_EQ(reg_file_copy("REG_NEW/", "REG_SAVE/", 1, 0), 0);
    EXPECT_EQ(names(b), (Set{"ME2_099.SSS", "PP_099.SSS", "PP_001.SSN"}));
    EXPECT_EQ(read(b + "PP_099.SSS"), "new ip");
    // Move of every kind into a folder that does not exist yet.
    EXPECT_EQ(reg_file_move("REG_NEW/", "REG_X/", 7, 1), 0);
    EXPECT_EQ(names(a), Set{});
    EXPECT_EQ(names(work("REG_X/")), (Set{"PP_099.SSS", "ME1_099.SKF", "PP_001.SSN"}));
    // Between the work tree and the EDL's folder.
    file_set_cur_proj_edl("PRJ", "EDL");
    EXPECT_EQ(reg_file_copy("REG_X/", "E0003/", 7, 1), 0);
    EXPECT_EQ(names(data_path("PROJ/PRJ/EDL/E0003/")).size(), 3u);
    // A source that is not there copies nothing.
    EXPECT_EQ(reg_file_copy("REG_NONE/", "REG_SAVE/", 7, 0), 0);
    EXPECT_EQ(names(b).size(), 3u);
}

TEST_F(RegFile, SwapExchangesTheFolders)
{
    const std::string a = work("REG_LED/"), b = work("REG_LTED/");
    put(a, "PP_099.SSS", "led");
    put(b, "ME1_099.SKF", "lted");
    EXPECT_EQ(reg_file_swap("REG_LED/", "REG_LTED/"), 0);
    EXPECT_EQ(names(a), Set{"ME1_099.SKF"});
    EXPECT_EQ(names(b), Set{"PP_099.SSS"});
    EXPECT_FALSE(fs::exists(work("REG_SWAP")));
    // A folder that is not there yet is made (empty) for the exchange.
    EXPECT_EQ(reg_file_swap("REG_LED/", "REG_Y/"), 0);
    EXPECT_EQ(names(a), Set{});
    EXPECT_EQ(names(work("REG_Y/")), Set{"ME1_099.SKF"});
    // An empty scratch folder left over is no obstacle.
    fs::create_directories(work("REG_SWAP"));
    EXPECT_EQ(reg_file_swap("REG_LED/", "REG_Y/"), 0);
    EXPECT_EQ(names(a), Set{"ME1_099.SKF"});
}

// Names that could reach outside the data directory are refused with a
// line on standard error, and nothing outside (or inside) is touched.
TEST_F(RegFile, NamesThatWouldEscapeAreRefused)
{
    const std::string outside = root().path() + "/outside/";
    put(outside, "PP_099.SSS", "outside");
    put(work("REG_NEW/"), "ME1_099.SSS", "inside");
    // A link inside the work tree that points out of it.
    fs::create_symlink(outside, work("RLINK"));
    const char *bad[] = {
        "../outside/", "R../../outside/", "REG\\X/", "REG\"X/", "REG'X/", "REG\tX/", "REG\nX/",
        "/tmp/",      "REG_NEW",         "",        "RLINK/",
    };
    for (const char *name : bad) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(reg_file_copy("REG_NEW/", name, 7, 1), -1) << name;
        EXPECT_EQ(reg_file_copy(name, "REG_NEW/", 7, 1), -1) << name;
        EXPECT_EQ(reg_file_move(name, "REG_NEW/", 7, 0), -1) << name;
        EXPECT_EQ(reg_file_del(name, 7), -1) << name;
        EXPECT_EQ(reg_file_del_ip(name, std::array<uint32_t, 3>{0, ~0u, 0}.data()), -1) << name;
        EXPECT_EQ(reg_file_swap("REG_NEW/", name), -1) << name;
        EXPECT_EQ(reg_file_chk(name, 7), 0u) << name;
        EXPECT_EQ(full(name), "") << name;
        const std::string err = testing::internal::GetCapturedStderr();
        for (const char *f : {"[reg_file_copy] bad directory name", "[reg_file_move] bad directory name",
                              "[reg_file_del] bad directory name", "[reg_file_del_ip] bad directory name",
                              "[reg_file_swap] bad directory name", "[reg_file_chk] bad directory name",
                              "[reg_file_make_full_path] bad directory name"})
            EXPECT_NE(err.find(f), std::string::npos) << name << ": " << f;
    }
    EXPECT_EQ(names(outside), Set{"PP_099.SSS"});
    EXPECT_EQ(read(outside + "PP_099.SSS"), "outside");
    EXPECT_EQ(names(work("REG_NEW/")), Set{"ME1_099.SSS"});
    // Project and EDL names take part in the path too.
    file_set_cur_proj_edl("..", "x");
    testing::internal::CaptureStderr();
    EXPECT_EQ(reg_file_del("E0001/", 7), -1);
    file_set_cur_proj_edl("P", "a/b");
    EXPECT_EQ(reg_file_del("E0001/", 7), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[reg_file_del] bad directory name"), std::string::npos);
    // Full paths handed to the checks must lie in the data directory too.
    testing::internal::CaptureStderr();
    uint32_t ids[3] = {0, 1u << (42 - 32), 0};
    EXPECT_EQ(file_mask_ip_reg_file(ids, outside.c_str()), 0);
    EXPECT_EQ(ids[1], 0u);
    EXPECT_EQ(reg_file_chk_one_ss((work("REG_NEW/") + "../../../outside/").c_str(), 3, 99), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[file_mask_ip_reg_file] bad directory name"), std::string::npos);
    EXPECT_NE(err.find("[reg_file_chk_one_ss] bad directory name"), std::string::npos);
}

TEST_F(RegFile, ScratchFolderInTheWayStopsTheSwap)
{
    const std::string a = work("REG_SAVE/"), b = work("REG_CUR/");
    put(a, "PP_099.SSS", "save");
    put(b, "ME1_099.SSS", "cur");
    put(work(""), "REG_SWAP", "a file where the scratch folder goes");
    testing::internal::CaptureStderr();
    EXPECT_EQ(reg_file_swap("REG_SAVE/", "REG_CUR/"), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[reg_file_swap] scratch"), std::string::npos);
    EXPECT_EQ(names(a), Set{"PP_099.SSS"});
    EXPECT_EQ(names(b), Set{"ME1_099.SSS"});
    EXPECT_EQ(read(work("REG_SWAP")), "a file where the scratch folder goes");
    // A scratch folder that still holds files is not emptied either.
    fs::remove(work("REG_SWAP"));
    put(work("REG_SWAP/"), "ME2_099.SSS", "left over");
    testing::internal::CaptureStderr();
    EXPECT_EQ(reg_file_swap("REG_SAVE/", "REG_CUR/"), -1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(names(work("REG_SWAP/")), Set{"ME2_099.SSS"});
    EXPECT_EQ(names(a), Set{"PP_099.SSS"});
}

// The edit model's register work goes through the same calls in the running
// editor: a swap of two edits' folders moves real files.
TEST_F(RegFile, TheEditModelSwapsRealFolders)
{
    EXPECT_EQ(dm_env()->reg_file_swap, &reg_file_swap);
    put(work("REG_NEW/"), "PP_099.SSS", "current");
    DM_DATA *a = dm();
    DM_DATA *b = dm_get_last_ed_dmdata();
    dm_set_evt(a, 1);
    dm_set_reg_path(a, reinterpret_cast<const uint8_t *>("REG_NEW/"));
    dm_swap_reg_path(a, b, "REG_LED/", "REG_LTED/");
    EXPECT_STREQ(reinterpret_cast<const char *>(dm_get_reg_path(a)), "REG_LED/");
    EXPECT_EQ(read(work("REG_LED/") + "PP_099.SSS"), "current");
    EXPECT_EQ(names(work("REG_NEW/")), Set{});
}

TEST_F(RegFile, TransferRequestKeptUntilItsKey)
{
    uint32_t ss[12][4] = {};
    ss[0][0] = 0x5;          // M/E1 registers 1 and 3
    ss[3][3] = 1u << 2;      // P/P register 99 only
    const uint32_t kf[3] = {0, 1u << (54 - 32), 0};
    // Without a register folder in the edit's decision check nothing is set up.
    file_transfer_reg_init(0x8, 0x9, ss, kf);
    EXPECT_EQ(reg_xfer_pending(), 0);
    EXPECT_EQ(file_reg_evnt(0xF00F), 1); // taken: nothing to load
    EXPECT_EQ(reg_xfer_pending(), 0);
    // With one: P/P's register 99 is its initial position, so P/P sends no snapshot.
    dm_set_evt(dm(), 2);
    dm_set_reg_path(dm(), reinterpret_cast<const uint8_t *>("REG_NEW/"));
    check();
    ASSERT_NE(dc_get_reg_name(dc()), nullptr);
    file_transfer_reg_init(0x8, 0x9, ss, kf);
    EXPECT_EQ(reg_xfer_pending(), 1);
    EXPECT_EQ(reg_xfer_trgt()[0][1], 1u << (42 - 32));
    EXPECT_EQ(reg_xfer_trgt()[2][1], 1u << (43 - 32));
    EXPECT_EQ(reg_xfer_ss_regno()[0][0], 0x5u);
    EXPECT_EQ(reg_xfer_ss_regno()[3][3], 0u);
    EXPECT_NE(reg_xfer_param()->lgid[1], nullptr);
    EXPECT_EQ(reg_xfer_trgt()[1][1], 1u << (54 - 32));
    EXPECT_EQ(std::string(reg_xfer_dir_path()), full("REG_NEW/"));
    EXPECT_EQ(reg_xfer_param()->src[0], reg_xfer_dir_path());
    EXPECT_EQ(reg_xfer_param()->dst[0], nullptr);
    EXPECT_TRUE(dm_get_edittag(dm()) & DM_EDITTAG_EFF_SEND);
    EXPECT_EQ(file_reg_evnt(0x1234), 0);
    // Without a daemon link the request gets no line: every id fails and
    // the load ends at once.
    EXPECT_EQ(file_reg_evnt(0xF00F), 1);
    EXPECT_EQ(reg_xfer_pending(), 0);
    EXPECT_EQ(file_reg_evnt(0xF00C), 1);
    // Abort ends a pending request.
    file_transfer_reg_init(0x8, 0, nullptr, nullptr);
    EXPECT_EQ(reg_xfer_pending(), 1);
    file_transfer_reg_abort();
    EXPECT_EQ(reg_xfer_pending(), 0);
}

} // namespace
