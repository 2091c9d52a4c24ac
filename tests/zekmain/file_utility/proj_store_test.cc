// The project and EDL store: names, paths, info files, checks, default
// project, list filters, file times and post-processing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <utime.h>

using namespace std::string_literals;

#include "tests/zekmain/support/proj_kit.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/file_utility/file_proj_int.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/resume/zek_resume.h"

namespace {

using proj_kit::DataTree;

// Drives the project and EDL store on a directory tree built by the test that needs it, and
// compares return values, file bytes, file times and stderr text. Paths given to the store mostly
// come from t.data, while direct stat, utime and rename calls take the host's path from t.local or
// t.root.at. The current names, the backup number in g_loIntBackupInfo and the mapped resume
// record are process-wide state, so tests set them before the call that reads them. The
// post-processing calls follow a change of the folders and bring the info files and the resume
// record into line with it.
TEST(ProjStore, NameSettersCopyEightBytes)
{
    DataTree t;
    // Names are handed over as fields of at least eight bytes, which is why short literals further
    // down are padded with zeros, as in "P1\0\0\0\0\0\0".
    char nine[9] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 0};
    file_set_cur_proj(nine);
    EXPECT_STREQ(file_get_cur_proj(), "ABCDEFGH");
    EXPECT_EQ(file_get_cur_proj()[8], 0);
    char shorter[9] = {'X', 'Y', 0, 'Q', 'Q', 'Q', 'Q', 'Q', 0};
    file_set_cur_proj(shorter);
    EXPECT_STREQ(file_get_cur_proj(), "XY");
    // Null leaves the name alone; clearing takes file_clr_cur_proj, which zeroes all nine bytes.
    file_set_cur_proj(nullptr);
    EXPECT_STREQ(file_get_cur_proj(), "XY");
    file_clr_cur_proj();
    for (int i = 0; i < 9; i++)
        EXPECT_EQ(file_get_cur_proj()[i], 0);
    struct Row {
        void (*set)(const char *);
        const char *(*get)();
    } rows[] = {{file_set_cur_edl, file_get_cur_edl}, {file_set_tmp_proj, file_get_tmp_proj},
                {file_set_tmp_edl, file_get_tmp_edl}};
    for (const Row &r : rows) {
        r.set("EDL00001");
        EXPECT_STREQ(r.get(), "EDL00001");
    }
    static const char mask[9] = "MASK";
    file_set_scan_mask_dir(mask);
    // Comparing the pointers shows that the setter keeps the caller's address and makes no copy,
    // so the mask has to outlive its use; the static array does.
    EXPECT_EQ(file_get_scan_mask_dir(), mask);
    file_clr_mask_dir();
    EXPECT_EQ(file_get_scan_mask_dir(), nullptr);
}

TEST(ProjStore, Paths)
{
    DataTree t;
    char out[FILE_PATH_BUF];
    file_make_proj_path(out, "ABC");
    EXPECT_STREQ(out, "/mnt/data/user/root/PROJ/ABC/");
    file_make_edl_path(out, sizeof(out), "ABC", "E1");
    EXPECT_STREQ(out, "/mnt/data/user/root/PROJ/ABC/E1/");
    // The register path takes no names as arguments: it reads the current project and EDL, which
    // must be set first.
    file_set_cur_proj("P1\0\0\0\0\0\0");
    file_set_cur_edl("E2\0\0\0\0\0\0");
    file_make_reg_path(out, "ME1_001.SKF");
    EXPECT_STREQ(out, "/mnt/data/user/root/PROJ/P1/E2/ME1_001.SKF");
}

TEST(ProjStore, DefaultProjectWritesInfoFiles)
{
    DataTree t;
    EXPECT_EQ(file_make_def_proj("DEFAULT", "DEFAULT"), 1);
    std::string proj = t.root.read(t.data("PROJ/DEFAULT/projinf"));
    // An info file is 50 bytes: the name in bytes 0-8, the comment in 9-48 and a zero at 49.
    // DEFAULT takes 7 bytes and the other 43 are zero.
    ASSERT_EQ(proj.size(), 50u);
    EXPECT_EQ(proj.substr(0, 8), "DEFAULT\0"s);
    EXPECT_EQ(proj, std::string("DEFAULT") + std::string(43, '\0'));
    std::string edl = t.root.read(t.data("PROJ/DEFAULT/DEFAULT/edlinf"));
    EXPECT_EQ(edl, std::string("DEFAULT") + std::string(43, '\0'));
    // The default EDL is left without an image; rcl_edl_pst_prc copes with that by starting an
    // empty one.
    EXPECT_FALSE(t.root.exists(t.data("PROJ/DEFAULT/DEFAULT/internal_edl")));
    struct stat st;
    ASSERT_EQ(stat(t.local("PROJ/DEFAULT").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0775u);
    // The EDL directory exists: 1 and nothing rewritten.
    t.root.write(t.data("PROJ/DEFAULT/DEFAULT/edlinf"), "kept");
    EXPECT_EQ(file_make_def_proj("DEFAULT", "DEFAULT"), 1);
    EXPECT_EQ(t.root.read(t.data("PROJ/DEFAULT/DEFAULT/edlinf")), "kept");
    EXPECT_EQ(file_make_def_proj(nullptr, "X"), 0);
    EXPECT_EQ(file_make_def_proj("X", nullptr), 0);
}

TEST(ProjStore, MakeSysDirMode)
{
    DataTree t;
    std::string d = t.data("NEWDIR/");
    EXPECT_EQ(make_sys_dir(d.c_str()), 1);
    struct stat st;
    ASSERT_EQ(stat(t.local("NEWDIR").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0775u);
    EXPECT_EQ(make_sys_dir(d.c_str()), 1);
    testing::internal::CaptureStderr();
    // One level is made per call, so a missing parent makes mkdir fail and gives 0.
    EXPECT_EQ(make_sys_dir(t.data("NO/SUCH/DIR/").c_str()), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("mkdir: "), std::string::npos);
}

TEST(ProjStore, WorkTree)
{
    DataTree t;
    EXPECT_EQ(file_make_work_dir(), 1);
    for (const char *d : {"ZEKWORK/REG_CUR", "ZEKWORK/REG_NEW", "ZEKWORK/REG_SAVE", "ZEKWORK/REG_LED",
                          "ZEKWORK/REG_LTED", "ZEKWORK/REG_TMP", "LM_LIST", "LOG/AUTOREC",
                          "LOG/PERFORMANCE/COMM", "LOG/PERFORMANCE/UI", "LOG/PERFORMANCE/MONSEL_UI",
                          "LOG/PERFORMANCE/SCRPAD_UI"})
        EXPECT_TRUE(t.root.exists(t.data(d))) << d;
    EXPECT_TRUE(t.root.exists(t.data("LOG/AUTOREC/AUTO_REC_LOG.TXT")));
    // The list result file, made empty at its size and mapped.
    struct stat st {};
    ASSERT_EQ(stat(t.local("LM_LIST/lmreslist.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 212028);
    EXPECT_NE(pLmResultList, nullptr);
    // file_make_work_dir leaves the list result file mapped, and this call lets it go.
    lm_close_result_file();
}

TEST(ProjStore, ParseInfoRows)
{
    struct Row {
        size_t length;
        int rc;
        const char *comment;
    } rows[] = {
        {50, 0, "COMMENT OF FORTY CHARACTERS 0123456789AB"},
        {20, 0, "COMMENT OF "},
        {9, 0, ""},
        {8, -1, ""},
        {0, -1, ""},
    };
    uint8_t bytes[50] = {};
    std::memcpy(bytes, "NAME", 4);
    std::memcpy(bytes + 9, "COMMENT OF FORTY CHARACTERS 0123456789AB", 40);
    for (const Row &r : rows) {
        char comment[41];
        // The 'x' filling shows that the parser ends the comment itself, even when it returns -1
        // for a length that does not cover the 9 name bytes. With length 20 there are 20 - 9 = 11
        // characters left, "COMMENT OF ".
        std::memset(comment, 'x', sizeof(comment));
        EXPECT_EQ(file_parse_info(bytes, r.length, comment), r.rc) << r.length;
        EXPECT_STREQ(comment, r.comment) << r.length;
    }
    // Without a terminating zero in the file the comment still ends.
    std::memset(bytes, 'Z', sizeof(bytes));
    char comment[41];
    // Bytes 9-48 give 40 characters and the last byte of the buffer is the zero; byte 49 is not
    // taken.
    EXPECT_EQ(file_parse_info(bytes, 50, comment), 0);
    EXPECT_EQ(std::strlen(comment), 40u);
}

TEST(ProjStore, ShortInfoFilesAndFilters)
{
    DataTree t;
    t.project("P1", "project comment");
    t.edl("P1", "FULL", "edl comment");
    // The length 11 is given because the text holds zeros: 9 bytes of name field and 2 of comment.
    // TINY below has 4 bytes, too few for the name field.
    t.root.write(t.data("PROJ/P1/SHORT/edlinf"), std::string("SHORT\0\0\0\0ab", 11));
    t.root.write(t.data("PROJ/P1/SHORT/internal_edl"), std::string(36, '\0'));
    t.root.write(t.data("PROJ/P1/TINY/edlinf"), "TINY");
    t.root.write(t.data("PROJ/P1/TINY/internal_edl"), std::string(36, '\0'));
    t.edl("P1", "NOIMAGE", "c", false);
    // Projects.
    _FloDirItem item{};
    std::string p1 = t.data("PROJ/P1/");
    // The count goes by the edlinf files: NOIMAGE is counted although file_get_edl_info drops it
    // below for want of an image.
    EXPECT_EQ(file_get_proj_info(p1.c_str(), &item), 1);
    EXPECT_STREQ(item.comment, "project comment");
    EXPECT_EQ(item.num, 3); // FULL, SHORT, NOIMAGE (TINY is too short)
    // EDLs.
    struct Row {
        const char *edl;
        int keep;
        const char *comment;
    } rows[] = {{"FULL", 1, "edl comment"}, {"SHORT", 1, "ab"}, {"TINY", 0, ""}, {"NOIMAGE", 0, "c"}};
    testing::internal::CaptureStderr();
    for (const Row &r : rows) {
        _FloDirItem e{};
        std::string path = t.data("PROJ/P1/") + r.edl + "/";
        EXPECT_EQ(file_get_edl_info(path.c_str(), &e), r.keep) << r.edl;
        if (r.keep) {
            EXPECT_STREQ(e.comment, r.comment);
            EXPECT_EQ(std::strlen(e.time), 16u);
        }
    }
    // gtest allows one stderr capture at a time, so it is ended here even though the text is not
    // looked at.
    testing::internal::GetCapturedStderr();
    // Mask.
    static const char mask[9] = "FULL";
    file_set_scan_mask_dir(mask);
    _FloDirItem e{};
    std::string full = t.data("PROJ/P1/FULL/");
    // The mask hides the EDL whose name it equals; the same path is kept again once the mask is
    // cleared.
    EXPECT_EQ(file_get_edl_info(full.c_str(), &e), 0);
    file_clr_mask_dir();
    EXPECT_EQ(file_get_edl_info(full.c_str(), &e), 1);
    // No projinf: dropped.
    t.root.mkdirs(t.data("PROJ/BARE"));
    std::string bare = t.data("PROJ/BARE/");
    EXPECT_EQ(file_get_proj_info(bare.c_str(), &item), 0);
}

TEST(ProjStore, ChkExistEdlRows)
{
    DataTree t;
    t.project("P1");
    t.edl("P1", "WITH");
    t.edl("P1", "WITHOUT", "", false);
    // The image decides: WITHOUT has its edlinf but still gives 0. An empty or null name gives 0
    // as well.
    struct Row {
        const char *proj;
        const char *edl;
        int want;
    } rows[] = {{"P1", "WITH", 1},   {"P1", "WITHOUT", 0}, {"P1", "NONE", 0}, {"", "WITH", 0},
                {"P1", "", 0},       {nullptr, "WITH", 0}, {"P1", nullptr, 0}};
    for (const Row &r : rows)
        EXPECT_EQ(file_chk_exist_edl(r.proj, r.edl), r.want)
            << (r.proj ? r.proj : "(none)") << "/" << (r.edl ? r.edl : "(none)");
}

TEST(ProjStore, ChkExistProj)
{
    DataTree t;
    EXPECT_EQ(file_chk_exist_proj(), 0);
    t.root.mkdirs(t.data("PROJ/BARE"));
    EXPECT_EQ(file_chk_exist_proj(), 0);
    t.project("P1");
    EXPECT_EQ(file_chk_exist_proj(), 1);
    std::string saved = g_zek_data_dir;
    // A data directory that does not exist gives 1, the same answer as a project found, and not 0.
    std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", "/no/such/");
    EXPECT_EQ(file_chk_exist_proj(), 1);
    std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", saved.c_str());
}

TEST(ProjStore, EditCount)
{
    DataTree t;
    int32_t n = 5;
    // A missing file is no error: the count is set to 0 over the 5 put in before.
    EXPECT_EQ(file_get_edit_cnt(t.data("none").c_str(), &n), 1);
    EXPECT_EQ(n, 0);
}

TEST(ProjStore, TimesRows)
{
    DataTree t;
    // The times are formatted as local time, so the zone is fixed to make the texts below hold
    // anywhere. It stays set for the rest of the process.
    setenv("TZ", "UTC", 1);
    tzset();
    t.root.write("/f1", "x");
    t.root.write("/f2", "y");
    struct Row {
        time_t when;
        const char *text;
    } rows[] = {{1236074645, "2009/03/03 10:04"}, {0, "1970/01/01 00:00"}, {1735689599, "2024/12/31 23:59"}};
    for (const Row &r : rows) {
        // Seconds are cut, not rounded: 1735689599 is 23:59:59 and reads 23:59.
        struct utimbuf ub {r.when, r.when};
        ASSERT_EQ(utime(t.root.at("/f1").c_str(), &ub), 0);
        char out[17];
        EXPECT_EQ(file_get_time("/f1", out), 1);
        EXPECT_STREQ(out, r.text);
        EXPECT_EQ(file_set_time("/f1", "/f2"), 1);
        struct stat st;
        ASSERT_EQ(stat(t.root.at("/f2").c_str(), &st), 0);
        EXPECT_EQ(st.st_mtime, r.when);
        EXPECT_EQ(st.st_atime, r.when);
    }
    testing::internal::CaptureStderr();
    char out[17];
    // Each of these seven calls fails by its own path, and the messages looked for below follow
    // the same order.
    EXPECT_EQ(file_get_time("/none", out), 0);
    EXPECT_EQ(file_get_time(nullptr, out), 0);
    EXPECT_EQ(file_set_time("/none", "/f2"), 0);
    EXPECT_EQ(file_set_time(nullptr, "/f2"), 0);
    EXPECT_EQ(file_set_time("/f1", "/none"), 0);
    EXPECT_EQ(file_set_edl_time(nullptr, "E", "P", "E"), 0);
    EXPECT_EQ(file_set_edl_time("P", "E", "P", nullptr), 0);
    std::string err = testing::internal::GetCapturedStderr();
    for (const char *m : {"[file_get_time]:open /none err", "[file_get_time]:file:", "[file_set_time]:open /none err",
                          "[file_set_time]:src:", "[file_set_time]:utime errno:", "[file_set_edl_time]:src proj = ",
                          "[file_set_edl_time]:dst proj = "})
        EXPECT_NE(err.find(m), std::string::npos) << m;
    // EDL copy keeps its source's time.
    t.edl("A", "E1");
    t.edl("B", "E1");
    struct utimbuf ub {1236074645, 1236074645};
    ASSERT_EQ(utime(t.local("PROJ/A/E1/internal_edl").c_str(), &ub), 0);
    // The time of an EDL is the time of its internal_edl file, not that of the folder.
    EXPECT_EQ(file_set_edl_time("A", "E1", "B", "E1"), 1);
    struct stat st;
    ASSERT_EQ(stat(t.local("PROJ/B/E1/internal_edl").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 1236074645);
}

TEST(ProjStore, FreshInfoAndRewrites)
{
    DataTree t;
    t.root.mkdirs(t.data("PROJ/ABCDEFGH/E1"));
    EXPECT_EQ(new_proj_pst_prc("ABCDEFGH", "a comment"), 1);
    std::string info = t.root.read(t.data("PROJ/ABCDEFGH/projinf"));
    ASSERT_EQ(info.size(), 50u);
    EXPECT_EQ(info.substr(0, 9), std::string("ABCDEFGH\0", 9));
    EXPECT_EQ(info.substr(9, 10), std::string("a comment\0", 10));
    EXPECT_EQ(info[49], 0);
    // A longer comment is cut to 40.
    std::string long_comment(60, 'c');
    EXPECT_EQ(new_edl_pst_prc("ABCDEFGH", "E1", long_comment.c_str()), 1);
    info = t.root.read(t.data("PROJ/ABCDEFGH/E1/edlinf"));
    EXPECT_EQ(info.substr(9, 40), std::string(40, 'c'));
    EXPECT_EQ(info[49], 0);
    // Comment rewrite: bytes 9-48 only.
    EXPECT_EQ(comment_write_edl("ABCDEFGH", "E1", "new"), 1);
    info = t.root.read(t.data("PROJ/ABCDEFGH/E1/edlinf"));
    EXPECT_EQ(info.substr(0, 3), "E1\0"s);
    // The zero is part of the check: without it the rest of the 40 old characters would still be
    // read after "new".
    EXPECT_EQ(info.substr(9, 4), std::string("new\0", 4));
    EXPECT_EQ(info.size(), 50u);
    EXPECT_EQ(comment_write_edl("ABCDEFGH", "E1", nullptr), 1);
    // A short info file is written fresh with name and comment.
    t.root.write(t.data("PROJ/ABCDEFGH/projinf"), "AB");
    EXPECT_EQ(comment_write_proj("ABCDEFGH", "cmt"), 1);
    info = t.root.read(t.data("PROJ/ABCDEFGH/projinf"));
    EXPECT_EQ(info.size(), 50u);
    EXPECT_EQ(info.substr(0, 9), std::string("ABCDEFGH\0", 9));
    EXPECT_EQ(info.substr(9, 4), std::string("cmt\0", 4));
}

TEST(ProjStore, FailedCommentWriteIsReported)
{
    DataTree t;
    t.project("RO", "old");
    // An info file that cannot be opened for writing (a folder in its place).
    t.root.mkdirs(t.data("PROJ/RO/E1/edlinf"));
    testing::internal::CaptureStderr();
    // Opening a folder for writing fails for any user, root included, so the result does not hang
    // on who runs the test, as it would with file permissions.
    EXPECT_EQ(comment_write_edl("RO", "E1", "new"), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("open: "), std::string::npos);
    // The project's own comment can still be written.
    EXPECT_EQ(comment_write_proj("RO", "new"), 1);
    EXPECT_EQ(t.root.read(t.data("PROJ/RO/projinf")).substr(9, 4), std::string("new\0", 4));
}

TEST(ProjStore, FailedCommentWriteIsReportedMissingDir)
{
    DataTree t;
    testing::internal::CaptureStderr();
    // The project directory is missing: the info file cannot be opened.
    EXPECT_EQ(comment_write_proj("GONE", "new"), 0);
    EXPECT_EQ(comment_write_edl("GONE", "E1", "new"), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("open: "), std::string::npos);
    EXPECT_FALSE(t.root.exists(t.data("PROJ/GONE")));
}

TEST(ProjStore, SyncProj)
{
    DataTree t;
    // sync_proj returns 0 until a project and an EDL are both current.
    EXPECT_EQ(sync_proj(), 0);
    t.edl("P1", "E1");
    file_set_cur_proj("P1\0\0\0\0\0\0");
    EXPECT_EQ(sync_proj(), 0) << "no current EDL";
    file_set_cur_edl("E1\0\0\0\0\0\0");
    // The backup number picks the live image: 3 means internal_edl.3 in the data directory, which
    // is copied over the EDL's own internal_edl.
    g_loIntBackupInfo.curNo = 3;
    t.root.write(t.data("internal_edl.3"), "live edl bytes");
    EXPECT_EQ(sync_proj(), 1);
    EXPECT_EQ(t.root.read(t.data("PROJ/P1/E1/internal_edl")), "live edl bytes");
}

TEST(ProjStore, SystemCmdExecNoShell)
{
    DataTree t;
    t.root.stand_in_tool("/bin/echo");
    // The command is split at blanks and run without a shell, so ";" and "$(...)" arrive as plain
    // text and touch does not run.
    EXPECT_EQ(file_system_cmd_exec("/bin/echo a;b $(touch /x) /mnt/y"), 1);
    std::string calls = t.root.read("/var/tmp/echo.calls");
    // Arguments that start with a slash arrive with the root of the tree in front: /mnt/y and also
    // "/x)", bracket included.
    EXPECT_EQ(calls, "a;b $(touch " + t.root.path() + "/x) " + t.root.path() + "/mnt/y\n");
    EXPECT_FALSE(t.root.exists("/x"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(file_system_cmd_exec("/bin/none x"), 0);
    EXPECT_EQ(file_system_cmd_exec(""), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("file_system_cmd_exec: system(/bin/none x) errno="), std::string::npos) << err;
}

TEST(ProjStore, RemoveOnlyInsideTheDataTree)
{
    DataTree t;
    t.edl("P1", "a;b $(c)");
    t.root.write("/outside/keep", "k");
    EXPECT_EQ(file_rm_r("t", t.data("PROJ/P1/a;b $(c)").c_str()), 1);
    EXPECT_FALSE(t.root.exists(t.data("PROJ/P1/a;b $(c)")));
    EXPECT_TRUE(t.root.exists(t.data("PROJ/P1")));
    testing::internal::CaptureStderr();
    // The five ".." strip PROJ, root, user, data and mnt, so the path starts inside the data
    // directory but ends at /outside.
    EXPECT_EQ(file_rm_r("t", t.data("PROJ/../../../../../outside").c_str()), 0);
    EXPECT_EQ(file_rm_r("t", "/outside"), 0);
    // The data directory itself is refused too; what is removed must lie below it.
    EXPECT_EQ(file_rm_r("t", proj_kit::DATA), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("refused"), std::string::npos);
    EXPECT_TRUE(t.root.exists("/outside/keep"));
    EXPECT_TRUE(t.root.exists(t.data("PROJ")));
}

TEST(ProjStore, PostProcessingWithoutResumeRecord)
{
    DataTree t;
    // A record of the project renamed below, mapped and then let go.
    ASSERT_EQ(zekProjResumeRestore(), 0);
    zekProjResumeWrite("OLD", "E1");
    ASSERT_STREQ(zek_ProjResumeGetProj(), "OLD");
    // After the reset the getters return null, which differs from a mapped record with empty
    // names.
    zekResumeReset();
    ASSERT_EQ(zek_ProjResumeGetProj(), nullptr);
    ASSERT_EQ(zek_ProjResumeGetEDL(), nullptr);
    t.project("NEW", "c");
    EXPECT_EQ(rename_proj_pst_prc("OLD", "NEW"), 1);
    EXPECT_EQ(t.root.read(t.data("PROJ/NEW/projinf")).substr(0, 3), "NEW");
    t.project("NEW2", "c");
    std::string before = t.root.read(t.data("PROJ/NEW2/projinf"));
    // The name bytes are put back to the old name to see whether the rename rewrites them. Without
    // a mapped resume record it does not, and still returns 1; RenameRewritesNameBytesOnly maps a
    // record first, and there the name is rewritten.
    t.root.write(t.data("PROJ/NEW2/projinf"), std::string("OLDNAME\0\0", 9) + before.substr(9));
    EXPECT_EQ(rename_proj_pst_prc("OLDNAME", "NEW2"), 1);
    EXPECT_EQ(t.root.read(t.data("PROJ/NEW2/projinf")).substr(0, 7), "OLDNAME") << "left unchanged";
    EXPECT_EQ(del_proj_pst_prc("X"), 1);
    EXPECT_EQ(del_edl_pst_prc("X", "Y"), 1);
    EXPECT_EQ(move_edl_pst_prc("Y", "X", "Z"), 1);
    EXPECT_EQ(copy_edl_pst_prc("Y", "X", "Z"), 1);
    // and none of them maps a record of its own
    EXPECT_EQ(zek_ProjResumeGetProj(), nullptr);
    EXPECT_EQ(zek_ProjResumeGetEDL(), nullptr);
}

} // namespace

// The EDL engine keeps the names of its backup ring files from the first
// use; each test's tree gets them anew.
void lo_intSetBackupFileName();

namespace {

// Maps the project resume record of the data tree with the given names.
void map_resume(const char *proj, const char *edl)
{
    // The mapping left from an earlier row or test is dropped first, so that the restore maps the
    // file of the present tree.
    zekResumeReset();
    ASSERT_EQ(zekProjResumeRestore(), 0);
    zekProjResumeWrite(proj, edl);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_NE(zek_ProjResumeGetProj(), nullptr);
}

// Joins the two names for one comparison: "/" is a mapped record with both names empty,
// "(none)/(none)" no record at all.
std::string resumed()
{
    const char *p = zek_ProjResumeGetProj();
    const char *e = zek_ProjResumeGetEDL();
    return std::string(p ? p : "(none)") + "/" + (e ? e : "(none)");
}

TEST(ProjStore, ResumeRecordClearedPerPostProcessingTable)
{
    DataTree t;
    t.project("P1");
    t.project("P2");
    // The record is emptied when the EDL it names goes away, gets another name or is replaced.
    // Moving E1 out of P1 clears P1/E1, and so does moving or copying an E1 from P2 into P1, but
    // copying it out leaves the record. For a single EDL both names must match: deleting E1 in P2
    // or E2 in P1 does not touch it. Move and copy take the EDL, the source project and the
    // destination project in that order.
    struct Row {
        const char *label;
        int (*op)();
        const char *after;
    } rows[] = {
        {"delete that project", [] { return del_proj_pst_prc("P1"); }, "/"},
        {"delete another project", [] { return del_proj_pst_prc("P2"); }, "P1/E1"},
        {"delete that EDL", [] { return del_edl_pst_prc("P1", "E1"); }, "/"},
        {"delete that EDL name in another project", [] { return del_edl_pst_prc("P2", "E1"); }, "P1/E1"},
        {"delete another EDL", [] { return del_edl_pst_prc("P1", "E2"); }, "P1/E1"},
        {"move from that project", [] { return move_edl_pst_prc("E1", "P1", "P2"); }, "/"},
        {"move into that project", [] { return move_edl_pst_prc("E1", "P2", "P1"); }, "/"},
        {"move another EDL", [] { return move_edl_pst_prc("E2", "P1", "P2"); }, "P1/E1"},
        {"copy from that project", [] { return copy_edl_pst_prc("E1", "P1", "P2"); }, "P1/E1"},
        {"copy into that project", [] { return copy_edl_pst_prc("E1", "P2", "P1"); }, "/"},
        {"rename that project", [] { return rename_proj_pst_prc("P1", "P2"); }, "/"},
        {"rename another project", [] { return rename_proj_pst_prc("P2", "P1"); }, "P1/E1"},
        {"rename that EDL", [] { return rename_edl_pst_prc("P1", "E1", "E9"); }, "/"},
        {"rename another EDL", [] { return rename_edl_pst_prc("P1", "E2", "E9"); }, "P1/E1"},
    };
    // The EDL renames run after the folder has its new name, so E9 with its edlinf must be there.
    t.edl("P1", "E9");
    for (const Row &r : rows) {
        // Mapped anew for each row, since a row that clears the record would spoil the next.
        map_resume("P1", "E1");
        EXPECT_EQ(r.op(), 1) << r.label;
        EXPECT_EQ(resumed(), r.after) << r.label;
    }
    zekResumeReset();
}

TEST(ProjStore, RenameRewritesNameBytesOnly)
{
    DataTree t;
    t.project("LONGNAME", "kept comment");
    // A record has to be mapped for the name bytes to be rewritten; X/Y matches no project or EDL
    // of this test, so the record itself plays no further part.
    map_resume("X", "Y");
    // A shorter new name ends with its zero inside bytes 0-7; the rest of
    // the file stays.
    std::string before = t.root.read(t.data("PROJ/LONGNAME/projinf"));
    // The folder is moved first because the call looks for projinf under the new name.
    ASSERT_EQ(std::rename(t.local("PROJ/LONGNAME").c_str(), t.local("PROJ/AB").c_str()), 0);
    EXPECT_EQ(rename_proj_pst_prc("LONGNAME", "AB"), 1);
    std::string after = t.root.read(t.data("PROJ/AB/projinf"));
    ASSERT_EQ(after.size(), 50u);
    // The new name's zero-padded buffer: "AB" and six zeros.
    EXPECT_EQ(after.substr(0, 8), std::string("AB\0\0\0\0\0\0", 8));
    EXPECT_EQ(after.substr(8), before.substr(8)) << "comment untouched";
    // Eight characters fill bytes 0-7, byte 8 stays zero.
    t.edl("AB", "E1", "c");
    ASSERT_EQ(std::rename(t.local("PROJ/AB/E1").c_str(), t.local("PROJ/AB/EIGHTCHR").c_str()), 0);
    EXPECT_EQ(rename_edl_pst_prc("AB", "E1", "EIGHTCHR"), 1);
    std::string e = t.root.read(t.data("PROJ/AB/EIGHTCHR/edlinf"));
    EXPECT_EQ(e.substr(0, 9), std::string("EIGHTCHR\0", 9));
    EXPECT_EQ(e.substr(9, 2), "c\0"s);
    zekResumeReset();
}

TEST(ProjStore, RecallWithoutImageStartsAnEmptyEdl)
{
    DataTree t;
    t.project("P1");
    t.root.write(t.data("PROJ/P1/E1/edlinf"), std::string(50, '\0'));
    map_resume("X", "Y");
    lo_intSetBackupFileName();
    file_set_cur_proj("P1\0\0\0\0\0\0");
    file_set_cur_edl("E1\0\0\0\0\0\0");
    g_loIntBackupInfo.curNo = 0;
    // A missing image is no failure: the recall returns 0 and the record changes from X/Y to the
    // current pair.
    EXPECT_EQ(rcl_edl_pst_prc(), 0);
    EXPECT_EQ(resumed(), "P1/E1");
    // Nothing current: -1 and the record is not touched.
    file_clr_cur_edl();
    EXPECT_EQ(rcl_edl_pst_prc(), -1);
    EXPECT_EQ(resumed(), "P1/E1");
    zekResumeReset();
}

// An image the EDL engine refuses: -1, the register work folders are still
// emptied, and the resume record keeps the pair it named.
TEST(ProjStore, RecallOfARefusedImageFailsAndKeepsTheResumeRecord)
{
    DataTree t;
    ASSERT_EQ(file_make_work_dir(), 1);
    t.project("P1");
    t.edl("P1", "E1");
    // The image is present but unusable, so this is not the case above, where a missing one is
    // replaced by an empty EDL.
    t.root.write(t.data("PROJ/P1/E1/internal_edl"), std::string(100, '\xFF'));
    for (const char *d : {"REG_CUR", "REG_LED", "REG_LTED"})
        t.root.write(t.data(std::string("ZEKWORK/") + d + "/ME1_001.SKF"), "x");
    map_resume("X", "Y");
    lo_intSetBackupFileName();
    file_set_cur_proj("P1\0\0\0\0\0\0");
    file_set_cur_edl("E1\0\0\0\0\0\0");
    EXPECT_EQ(rcl_edl_pst_prc(), -1);
    for (const char *d : {"REG_CUR", "REG_LED", "REG_LTED"})
        EXPECT_FALSE(t.root.exists(t.data(std::string("ZEKWORK/") + d + "/ME1_001.SKF"))) << d;
    // The current names are P1/E1 by now, yet the record is still X/Y: it changes on a successful
    // recall.
    EXPECT_EQ(resumed(), "X/Y");
    zekResumeReset();
}

TEST(ProjStore, RecallCarriesTheProjectFileTime)
{
    DataTree t;
    t.project("P1");
    t.edl("P1", "E1");
    lo_intSetBackupFileName();
    ASSERT_EQ(lo_intMakeEmpEdl(t.data("PROJ/P1/E1/internal_edl").c_str()), 0);
    struct utimbuf ub {1236074645, 1236074645};
    // The time is set after the image is made, since writing the file would change it again.
    ASSERT_EQ(utime(t.local("PROJ/P1/E1/internal_edl").c_str(), &ub), 0);
    file_set_cur_proj("P1\0\0\0\0\0\0");
    file_set_cur_edl("E1\0\0\0\0\0\0");
    EXPECT_EQ(rcl_edl_pst_prc(), 0);
    // The number is read after the recall, as the slot in use may change with it.
    std::string slot = t.local("internal_edl." + std::to_string(g_loIntBackupInfo.curNo));
    struct stat st;
    ASSERT_EQ(stat(slot.c_str(), &st), 0) << slot;
    EXPECT_EQ(st.st_mtime, 1236074645);
}

TEST(ProjStore, InitWorkDirEmptiesRegisterDirs)
{
    DataTree t;
    ASSERT_EQ(file_make_work_dir(), 1);
    for (const char *d : {"REG_CUR", "REG_LED", "REG_LTED", "REG_NEW"})
        for (const char *f : {"ME1_001.SSS", "ME1_001.SKF", "ME1_001.SSN"})
            t.root.write(t.data(std::string("ZEKWORK/") + d + "/" + f), "x");
    // REG_CUR, REG_LED and REG_LTED lose all three kinds of file; REG_NEW is not among the folders
    // emptied and keeps its own.
    EXPECT_EQ(file_init_work_dir(), 1);
    for (const char *d : {"REG_CUR", "REG_LED", "REG_LTED"})
        for (const char *f : {"ME1_001.SSS", "ME1_001.SKF", "ME1_001.SSN"})
            EXPECT_FALSE(t.root.exists(t.data(std::string("ZEKWORK/") + d + "/" + f))) << d << "/" << f;
    EXPECT_TRUE(t.root.exists(t.data("ZEKWORK/REG_NEW/ME1_001.SKF")));
}

} // namespace
