// Register files and register directories: names, full paths, the checks by
// kind, masking, delete / move / copy by the editor's wildcard patterns
// without a shell, and names that would leave the data tree.
#include "tests/zekmain/support/reg_kit.h"

namespace {

using reg_kit::RegEnv;
using reg_kit::Set;
namespace fs = std::filesystem;

// Uses the environment of RegEnv unchanged. The functions under test mostly take a bare directory
// name with a closing slash, such as "REG_NEW/", while work() gives the real folder of that name,
// put() places a file there and names() lists what is left.
class RegFileConsole : public RegEnv {};

// The id picks the prefix of the name: 42 is PP, 43 to 45 are ME1 to ME3, 46 to 53 are USR1 to
// USR8, and 54 to 61 are CH1 to CH8. Id 47, for example, gives USR2. The CH ids have only effect
// files, with four digits and the ending DKF; the other two builders refuse them.
TEST_F(RegFileConsole, NameBuilders)
{
    struct Row {
        int (*make)(char *, uint32_t);
        uint32_t id;
        int ok;
        const char *name;
    } rows[] = {
        {reg_file_make_ipname, 42, 1, "PP_099.SSS"},   {reg_file_make_ipname, 43, 1, "ME1_099.SSS"},
        {reg_file_make_ipname, 45, 1, "ME3_099.SSS"},  {reg_file_make_ipname, 46, 1, "USR1_099.SSS"},
        {reg_file_make_ipname, 53, 1, "USR8_099.SSS"}, {reg_file_make_ipname, 54, 0, "keep"},
        {reg_file_make_ipname, 41, 0, "keep"},         {reg_file_make_effname, 42, 1, "PP_099.SKF"},
        {reg_file_make_effname, 44, 1, "ME2_099.SKF"}, {reg_file_make_effname, 47, 1, "USR2_099.SKF"},
        {reg_file_make_effname, 54, 1, "CH1_0099.DKF"}, {reg_file_make_effname, 61, 1, "CH8_0099.DKF"},
        {reg_file_make_effname, 62, 0, "keep"},
    };
    for (const Row &r : rows) {
        // A refused id must leave the buffer alone, and the preset word shows whether it did.
        char buf[32] = "keep";
        EXPECT_EQ(r.make(buf, r.id), r.ok) << r.id;
        EXPECT_STREQ(buf, r.name) << r.id;
    }
    // Snapshot names carry the register number in three digits, so register 7 of id 44 becomes
    // ME2_007.SSN.
    struct SsRow {
        uint32_t id, reg;
        int ok;
        const char *name;
    } ss[] = {
        {44, 7, 1, "ME2_007.SSN"}, {42, 1, 1, "PP_001.SSN"}, {53, 99, 1, "USR8_099.SSN"},
        {54, 7, 0, "keep"},        {41, 7, 0, "keep"},
    };
    for (const SsRow &r : ss) {
        char buf[32] = "keep";
        EXPECT_EQ(reg_file_make_ssname(buf, r.id, r.reg), r.ok) << r.id;
        EXPECT_STREQ(buf, r.name) << r.id;
    }
}

TEST_F(RegFileConsole, FullPathsOfWorkAndEdlNames)
{
    // A REG_ name belongs to the common work folder and needs no open project. Other names lie
    // below the current project and EDL.
    EXPECT_EQ(full("REG_NEW/"), "/mnt/data/ZEKWORK/REG_NEW/");
    EXPECT_EQ(full("E0001/"), ""); // no project or EDL open
    file_set_cur_proj_edl("PRJ1", "EDL7");
    EXPECT_EQ(full("E0001/"), "/mnt/data/PROJ/PRJ1/EDL7/E0001/");
    // A null name must leave the output as it was, not empty it.
    char out[16] = "keep";
    reg_file_make_full_path(out, sizeof out, nullptr);
    EXPECT_STREQ(out, "keep");
}

TEST_F(RegFileConsole, ChecksByKind)
{
    const std::string d = work("REG_TMP/");
    put(d, "USR2_099.SKF");
    // The kinds are bits: 1 initial positions, 2 effects, 4 snapshots. All three are asked for
    // with 7, and the answer 2 says that only an effect file was found.
    EXPECT_EQ(reg_file_chk("REG_TMP/", 7), 2u);
    EXPECT_EQ(reg_file_chk_eff("REG_TMP/"), 1);
    // A subdirectory whose name holds ".SSN" is no snapshot file.
    fs::create_directories(d + "PP_001.SSN");
    EXPECT_EQ(reg_file_chk_ss("REG_TMP/"), 0);
    put(d, "ME3_012.SSN");
    // Now 2 for the effect file and 4 for the snapshot, together 6. The directory made above still
    // does not count.
    EXPECT_EQ(reg_file_chk("REG_TMP/", 7), 6u);
    // The index counts from ME1 as 0, so index 2 with register 12 means ME3_012.SSN.
    EXPECT_EQ(reg_file_chk_one_ss(full("REG_TMP/").c_str(), 2, 12), 1);
    EXPECT_EQ(reg_file_chk_one_ss(full("REG_TMP/").c_str(), 12, 12), 0);
    EXPECT_EQ(reg_file_chk_one_ss(full("REG_TMP/").c_str(), 2, 100), 0);
    // Only the ids 42 to 61 count. The last row sets every bit of the outer words and the two ids
    // just outside the range, 41 and 62, and the answer is still 0.
    struct Row {
        uint32_t w[3];
        int any;
    } rows[] = {
        {{0, 0, 0}, 0}, {{0, reg_kit::RegEnv::bit(42), 0}, 1}, {{0, reg_kit::RegEnv::bit(61), 0}, 1},
        {{~0u, reg_kit::RegEnv::bit(41) | reg_kit::RegEnv::bit(62), ~0u}, 0},
    };
    for (const Row &r : rows)
        EXPECT_EQ(reg_file_chk_lgid(r.w), r.any);
    EXPECT_EQ(reg_file_chk_lgid(nullptr), 0);
}

TEST_F(RegFileConsole, MaskInitialPositionAndSnapshots)
{
    const std::string d = work("REG_CUR/");
    put(d, "PP_099.SSS");
    // Id 42 has its file PP_099.SSS and stays. Id 54 has none and is taken out of the set in
    // place.
    uint32_t set[3] = {0, bit(42) | bit(54), 0};
    EXPECT_EQ(file_mask_ip_reg_file(set, full("REG_CUR/").c_str()), 1);
    EXPECT_EQ(set[1], bit(42));
    // Snapshots: ME1 registers 5 and 7 asked, only 5 on disk; ME2 none.
    put(d, "ME1_005.SSN");
    // Each row of this table belongs to one id, row 0 to ME1 and row 1 to ME2, and register n is
    // bit n-1. Register 5 is therefore 1u << 4 and register 7 is 1u << 6.
    uint32_t(*regno)[4] = reg_xfer_ss_regno();
    // The table is kept outside this test, so all twelve rows are cleared first. Registers left
    // from earlier use would otherwise be masked along with these.
    std::memset(regno, 0, sizeof(uint32_t) * 4 * 12);
    regno[0][0] = 1u << 4 | 1u << 6;
    regno[1][0] = 1u << 4;
    uint32_t ss[3] = {0, bit(43) | bit(44), 0};
    // The call trims both the id set and the register table. ME1 keeps register 5 and loses 7,
    // while ME2 loses its only register and with it its bit in the set.
    EXPECT_EQ(file_mask_ss_reg_file(ss, full("REG_CUR/").c_str()), 1);
    EXPECT_EQ(ss[1], bit(43));
    EXPECT_EQ(regno[0][0], 1u << 4);
    EXPECT_EQ(regno[1][0], 0u);
}

TEST_F(RegFileConsole, MoveAllClearsTheDestinationFirst)
{
    const std::string a = work("REG_NEW/"), b = work("REG_SAVE/");
    put(a, "PP_099.SSS", "new");
    put(a, "ME1_099.SKF", "new");
    put(b, "OLD.TXT", "old");
    put(b, "USR1_003.SSN", "old");
    // The last argument asks for the destination to be emptied first. OLD.TXT and the old snapshot
    // have no counterpart in the source, so a plain overwrite would have left them there.
    EXPECT_EQ(reg_file_move("REG_NEW/", "REG_SAVE/", 7, 1), 0);
    EXPECT_EQ(names(a), Set{});
    EXPECT_EQ(names(b), (Set{"PP_099.SSS", "ME1_099.SKF"}));
}

// Each row names the files that must survive, so a pattern that is too wide fails just as one that
// is too narrow. Id 54 shows the difference between the functions: it has no initial position
// file, so reg_file_del_ip removes nothing, while reg_file_del_eff removes CH1_0099.DKF.
TEST_F(RegFileConsole, DeleteByPatternTables)
{
    struct Row {
        int (*del)(const char *, const uint32_t *);
        uint32_t id;
        Set left;
    } rows[] = {
        {reg_file_del_ip, 42, {"ME1_099.SSS", "PP_099.SKF", "PP_003.SSN", "CH1_0099.DKF", "USR2_099.SSS"}},
        {reg_file_del_ip, 43, {"PP_099.SSS", "PP_099.SKF", "PP_003.SSN", "CH1_0099.DKF", "USR2_099.SSS"}},
        {reg_file_del_ip, 47, {"PP_099.SSS", "ME1_099.SSS", "PP_099.SKF", "PP_003.SSN", "CH1_0099.DKF"}},
        {reg_file_del_ip, 54, {"PP_099.SSS", "ME1_099.SSS", "PP_099.SKF", "PP_003.SSN", "CH1_0099.DKF", "USR2_099.SSS"}},
        {reg_file_del_eff, 42, {"PP_099.SSS", "ME1_099.SSS", "PP_003.SSN", "CH1_0099.DKF", "USR2_099.SSS"}},
        {reg_file_del_eff, 54, {"PP_099.SSS", "ME1_099.SSS", "PP_099.SKF", "PP_003.SSN", "USR2_099.SSS"}},
        {reg_file_del_ss, 42, {"PP_099.SSS", "ME1_099.SSS", "PP_099.SKF", "CH1_0099.DKF", "USR2_099.SSS"}},
    };
    for (const Row &r : rows) {
        const std::string d = work("REG_LED/");
        // Every row starts from the same full folder, since the row before has deleted files from
        // it.
        fs::remove_all(d);
        for (const char *n : {"PP_099.SSS", "ME1_099.SSS", "PP_099.SKF", "PP_003.SSN", "CH1_0099.DKF", "USR2_099.SSS"})
            put(d, n);
        uint32_t set[3] = {};
        reg_lgid_on(set, r.id);
        EXPECT_EQ(r.del("REG_LED/", set), 0) << r.id;
        EXPECT_EQ(names(d), r.left) << r.id;
    }
    // By kind: 1 "*.SSS"; 2 "*.SKF" and "*.DKF"; 4 "*.SSN"; 7 "*.*".
    struct KindRow {
        uint32_t kinds;
        Set left;
    } kinds[] = {
        {1, {"PP_099.SKF", "PP_003.SSN", "CH1_0099.DKF", "NOTE"}},
        {2, {"PP_099.SSS", "ME1_099.SSS", "PP_003.SSN", "USR2_099.SSS", "NOTE"}},
        {4, {"PP_099.SSS", "ME1_099.SSS", "PP_099.SKF", "CH1_0099.DKF", "USR2_099.SSS", "NOTE"}},
        {7, {"NOTE"}},
        {0, {"PP_099.SSS", "ME1_099.SSS", "PP_099.SKF", "PP_003.SSN", "CH1_0099.DKF", "USR2_099.SSS", "NOTE"}},
    };
    // The file NOTE has no dot, so even "*.*" does not match it and it outlives all the kinds.
    // Kinds 0 selects no pattern and deletes nothing.
    for (const KindRow &r : kinds) {
        const std::string d = work("REG_LED/");
        fs::remove_all(d);
        for (const char *n :
             {"PP_099.SSS", "ME1_099.SSS", "PP_099.SKF", "PP_003.SSN", "CH1_0099.DKF", "USR2_099.SSS", "NOTE"})
            put(d, n);
        EXPECT_EQ(reg_file_del("REG_LED/", r.kinds), 0) << r.kinds;
        EXPECT_EQ(names(d), r.left) << r.kinds;
    }
}

// File names with shell characters are handled as plain names: nothing is
// run, nothing outside the folder appears.
TEST_F(RegFileConsole, ShellCharactersInFileNamesRunNothing)
{
    const std::string a = work("REG_NEW/"), b = work("REG_SAVE/");
    // Each name ends in a register file extension, so the patterns do pick it up and it really
    // passes through copy and delete.
    const char *odd[] = {"PP_099;touch X.SSS", "$(touch Y).SKF", "`touch Z`.SSN", "a b'c\".SSS"};
    for (const char *n : odd)
        put(a, n);
    EXPECT_EQ(reg_file_copy("REG_NEW/", "REG_SAVE/", 7, 1), 0);
    EXPECT_EQ(names(b), (Set{odd[0], odd[1], odd[2], odd[3]}));
    EXPECT_EQ(reg_file_del("REG_NEW/", 7), 0);
    EXPECT_EQ(names(a), Set{});
    // X.SSS is in the list because a shell would read the first name as a command "touch X.SSS"
    // after the semicolon. The places searched are the work folder, the test's current directory
    // and the top of the test tree.
    for (const char *stray : {"X", "Y", "Z", "X.SSS"}) {
        EXPECT_FALSE(fs::exists(work(stray))) << stray;
        EXPECT_FALSE(fs::exists(fs::current_path() / stray)) << stray;
        EXPECT_FALSE(fs::exists(root().at(std::string("/") + stray))) << stray;
    }
}

// Directory names that could leave the data tree or carry shell text are
// refused with a line on standard error.
TEST_F(RegFileConsole, BadDirectoryNamesAreRefused)
{
    // Gives the copies below something to carry, so that an accepted bad name would show.
    put(work("REG_NEW/"), "PP_099.SSS");
    const char *bad[] = {"../x/", "R../../x/", "REG;rm -rf x/", "R$(touch q)/", "REG/SUB/", "R`id`/", "REG X/", ""};
    for (const char *name : bad) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(reg_file_del(name, 7), -1) << name;
        EXPECT_EQ(reg_file_copy("REG_NEW/", name, 7, 0), -1) << name;
        // The temporary array lives until the end of the whole expression, so the pointer from
        // data() is valid during the call. Its middle word has all bits set, so the refusal cannot
        // come from an empty selection.
        EXPECT_EQ(reg_file_del_eff(name, std::array<uint32_t, 3>{0, ~0u, 0}.data()), -1) << name;
        EXPECT_EQ(reg_file_del_ss(name, std::array<uint32_t, 3>{0, ~0u, 0}.data()), -1) << name;
        // The check has no error value. A bad name reads the same as a folder without register
        // files.
        EXPECT_EQ(reg_file_chk(name, 7), 0u) << name;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("[reg_file_del] bad directory name"), std::string::npos) << name;
        EXPECT_NE(err.find("[reg_file_del_eff] bad directory name"), std::string::npos) << name;
    }
    EXPECT_EQ(names(work("REG_NEW/")), Set{"PP_099.SSS"});
    EXPECT_FALSE(fs::exists(work("q")));
}

// A null argument counts as nothing to do and gives 0, unlike a bad directory name, which gives
// -1.
TEST_F(RegFileConsole, NullArgumentsDoNothing)
{
    uint32_t set[3] = {0, ~0u, 0};
    EXPECT_EQ(reg_file_del(nullptr, 7), 0);
    EXPECT_EQ(reg_file_del_ip(nullptr, set), 0);
    EXPECT_EQ(reg_file_del_eff("REG_NEW/", nullptr), 0);
    EXPECT_EQ(reg_file_del_ss(nullptr, set), 0);
    EXPECT_EQ(reg_file_move(nullptr, "REG_NEW/", 7, 1), 0);
    EXPECT_EQ(reg_file_copy("REG_NEW/", nullptr, 7, 1), 0);
    EXPECT_EQ(reg_file_swap(nullptr, "REG_NEW/"), 0);
    EXPECT_EQ(file_mask_ss_reg_file(nullptr, "/mnt/data/ZEKWORK/REG_NEW/"), 0);
    EXPECT_EQ(reg_file_make_eff_trgt(nullptr, dm(), 0), 0);
}

// The key-frame targets of an edit: the ids 42-61 it uses that lie in the
// automatic edit's effect range, less those whose file exists already.
TEST_F(RegFileConsole, EffectTargetsOfAnEdit)
{
    switcher_on(1);
    zek_setup_set_vqe_control(setup(), 0); // switcher and effects processors
    // Switches on two sources for the edit, which come back below as ids 43 for ME1 and 54 for the
    // first effects channel.
    dm_tgl_csrc(dm(), LOGID_ME1, DM_CSRC);
    dm_tgl_csrc(dm(), LOGID_VQE1, DM_CSRC);
    uint32_t set[3] = {};
    EXPECT_EQ(reg_file_make_eff_trgt(set, dm(), 0), 1);
    EXPECT_EQ(set[1], bit(43) | bit(54));
    put(work("REG_NEW/"), "ME1_099.SKF");
    // The edit must point at the folder first, because the existing files are looked up in its
    // register path.
    dm_set_reg_path(dm(), reinterpret_cast<const uint8_t *>("REG_NEW/"));
    // With the last argument 1, ME1_099.SKF takes id 43 out and leaves 54. The set still held both
    // ids from the first call, so the function must also clear bits, not only add them.
    EXPECT_EQ(reg_file_make_eff_trgt(set, dm(), 1), 1);
    EXPECT_EQ(set[1], bit(54));
    // The delete set is the other side of the same choice: ids in 42 to 61 that the edit does not
    // use, such as 44 and 61. Id 43 stays out of it although its file exists, as the edit still
    // needs that file.
    uint32_t del[3] = {};
    reg_file_make_eff_del(del, dm());
    EXPECT_FALSE(reg_lgid_in(del, 43));
    EXPECT_FALSE(reg_lgid_in(del, 54));
    EXPECT_TRUE(reg_lgid_in(del, 44));
    EXPECT_TRUE(reg_lgid_in(del, 61));
}

} // namespace
