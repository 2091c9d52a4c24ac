// Resume files: exact layouts, re-creation of files that do not fit, the
// frame-rate check, the project resume file and the one-byte files.
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <string>

#include "tests/support/support.h"
#include "tests/zekmain/support/lm_kit.h"
#include "tests/zekmain/support/settings_kit.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/system/zek_sys_svc.h"

namespace {

using namespace settings_kit;

// Checks the resume files byte for byte in a data tree below a temporary root. A test typically
// sets the current records or writes a file, calls zekResumeReset to drop what is held in memory,
// restores, and then compares the file, the records and the error bits. The current records,
// project names, frame rate and error word are process-wide, so SetUp gives them known values and
// tests clear the error word again before a further read.
class Resume : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        // PANEL_ROOT places the editor's /data paths below the temporary root; it has to be set
        // before any resume file is touched.
        setenv("PANEL_ROOT", root.path().c_str(), 1);
        root.mkdirs("/data");
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", "/data/");
        zekResumeReset();
        g_zek_frame_rate = 2;
        g_zek_system_error = 0;
    }
    void TearDown() override
    {
        zekResumeReset();
        unsetenv("PANEL_ROOT");
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", "./");
    }
    // The data folder already ends in a slash, and the doubled one names the same file.
    std::string rsm() { return root.read("/data//zekresume.dat"); }
    // The default project and its EDL were made in the data tree, are
    // current and are named by the project resume file.
    void expect_default_project()
    {
        EXPECT_TRUE(root.exists("/data/PROJ/DEFAULT/projinf"));
        EXPECT_TRUE(root.exists("/data/PROJ/DEFAULT/DEFAULT/edlinf"));
        // The layout is 4 bytes of version, two names of 9 bytes and 2 zero bytes, 24 in all. The
        // literal is split after the version because D, E, F and A are hex digits and would
        // otherwise be read as part of the \x00 escape.
        EXPECT_EQ(root.read("/data/zekprojresume.dat"), std::string("\x01\x00\x00\x00"
                                                                   "DEFAULT\0\0"
                                                                   "DEFAULT\0\0"
                                                                   "\0\0",
                                                                   24));
        EXPECT_STREQ(file_get_cur_proj(), "DEFAULT");
        EXPECT_STREQ(file_get_cur_edl(), "DEFAULT");
    }
    testsupport::TempRoot root;
};

// Builds the expected file from the records current at the time of the call, so a test must change
// a setting before calling it.
std::string image_of(int rate)
{
    _ZekResumeData d;
    // The structure is compared as raw bytes, so bytes that no field assignment reaches have to be
    // zero as well.
    std::memset(&d, 0, sizeof(d));
    d.version = 1;
    d.rate = rate;
    zek_setup_cpy_setup_data(&d.setup, zek_setup_get_cur_setup_data());
    zek_init_cpy_init_data(&d.init, zek_init_get_cur_init_data());
    zek_auxsetup_cpy_auxsetup_data(&d.auxsetup, zek_auxsetup_get_cur_auxsetup_data());
    return std::string(reinterpret_cast<const char *>(&d), sizeof(d));
}

TEST_F(Resume, FirstStartWritesTheDefaults)
{
    EXPECT_EQ(zekResumeRead(), 0);
    std::string f = rsm();
    ASSERT_EQ(f.size(), 11302u);
    EXPECT_EQ(f, image_of(2));
    // Version 1 and rate 2, each as four bytes with the lowest first.
    EXPECT_EQ(f.substr(0, 8), std::string("\x01\x00\x00\x00\x02\x00\x00\x00", 8));
    // A missing file is a normal first start and sets no error, unlike a file that does not fit.
    EXPECT_EQ(g_zek_system_error & ZEK_SYSERR_RESUME, 0u);
    EXPECT_FALSE(root.exists("/data//zekresume.dat.tmp"));
}

TEST_F(Resume, FilesThatDoNotFitAreReplacedByDefaults)
{
    std::string good = image_of(2);
    std::string v2 = good;
    // Only the version's lowest byte changes; the size stays right, so this row fails on the
    // version alone.
    v2[0] = 2;
    struct {
        const char *what;
        std::string content;
    } rows[] = {{"one byte longer", good + "x"}, {"version 2", v2}, {"short", good.substr(0, 100)}};
    for (const auto &r : rows) {
        // The expected image was taken before this change, so the file is compared with the
        // earlier records and not with those now in memory.
        zek_setup_set_mark_beep(zek_setup_get_cur_setup_data(), 1);
        root.write("/data//zekresume.dat", r.content);
        // Without this the bit set by the previous row would satisfy the check for the next one.
        g_zek_system_error = 0;
        zekResumeReset();
        EXPECT_EQ(zekResumeRead(), 0) << r.what;
        EXPECT_NE(g_zek_system_error & ZEK_SYSERR_RESUME, 0u) << r.what;
        EXPECT_EQ(rsm(), good) << r.what;
    }
}

// Only the version and the size decide whether the file fits: a stored rate
// that no timecode type has keeps the operator's records and brings the
// frame-rate check, and the rate in force stays one the type tables know.
TEST_F(Resume, ARateNoTypeHasKeepsTheRecords)
{
    for (int32_t rate : {9, -1, 5}) {
        SCOPED_TRACE(rate);
        zek_setup_set_jog_dial_response(zek_setup_get_cur_setup_data(), 2);
        std::string stored = image_of(rate);
        // The image holds response 2 while memory goes back to its defaults, so a 2 found after
        // the read can only come from the file. The assertion below makes sure that the default is
        // not 2 itself.
        zek_setup_data_init(zek_setup_get_cur_setup_data());
        ASSERT_NE(zek_setup_get_jog_dial_response(zek_setup_get_cur_setup_data()), 2);
        root.write("/data//zekresume.dat", stored);
        zekResumeReset();
        g_zek_system_error = 0;
        EXPECT_EQ(zekResumeRead(), 0);
        EXPECT_EQ(zek_setup_get_jog_dial_response(zek_setup_get_cur_setup_data()), 2);
        EXPECT_NE(g_zek_system_error & ZEK_SYSERR_FRAME_RATE, 0u);
        EXPECT_EQ(g_zek_system_error & ZEK_SYSERR_RESUME, 0u);
        // The read leaves the odd rate on disk and corrects only the image in memory, which
        // carries the rate in force.
        EXPECT_EQ(rsm(), stored);
        EXPECT_EQ(g_zek_frame_rate, 2);
        ASSERT_NE(zekResumeGetImage(), nullptr);
        EXPECT_EQ(zekResumeGetImage()->rate, 2);
        // The frame-rate check writes the records and the system's rate.
        zekRsmWriteAll();
        // Bytes 4 to 7 hold the rate. For the first row 09 00 00 00 becomes 02 00 00 00, and
        // everything from byte 8 on stays as stored.
        EXPECT_EQ(rsm().substr(4, 4), std::string("\x02\x00\x00\x00", 4));
        EXPECT_EQ(rsm().substr(8), stored.substr(8));
        zek_setup_data_init(zek_setup_get_cur_setup_data());
    }
}

TEST_F(Resume, StoredRecordsAreRestoredAndWrittenThrough)
{
    zek_setup_set_jog_dial_response(zek_setup_get_cur_setup_data(), 2);
    std::string stored = image_of(2);
    zek_setup_data_init(zek_setup_get_cur_setup_data());
    root.write("/data//zekresume.dat", stored);
    EXPECT_EQ(zekResumeRead(), 0);
    EXPECT_EQ(zek_setup_get_jog_dial_response(zek_setup_get_cur_setup_data()), 2);
    EXPECT_EQ(rsm(), stored);
    zek_auxsetup_set_reel_name(zek_auxsetup_get_cur_auxsetup_data(), "TAPE9", 3);
    // The setter changes the record in memory; this call carries it into the file.
    zekResumeWriteAuxsetup();
    std::string after = rsm();
    ASSERT_EQ(after.size(), 11302u);
    // Names are 8 bytes apart, so index 3 lies 24 bytes after the first: 9570 + 133 + 24 = 9727.
    // The sixth byte compared is the zero that ends TAPE9.
    EXPECT_EQ(after.substr(9570 + 133 + 3 * 8, 6), std::string("TAPE9\0", 6));
    // A rate written at 25 frames read by an editor at 30 sets error 0x08.
    root.write("/data//zekresume.dat", image_of(3));
    zekResumeReset();
    g_zek_system_error = 0;
    zekResumeRead();
    EXPECT_NE(g_zek_system_error & ZEK_SYSERR_FRAME_RATE, 0u);
    EXPECT_EQ(g_zek_system_error & ZEK_SYSERR_RESUME, 0u);
}

TEST_F(Resume, ProjectResumeFile)
{
    // With no file present, the restore makes the default project and a record that names it.
    EXPECT_EQ(zekProjResumeRestore(), 0);
    expect_default_project();
    EXPECT_EQ(zekProjIsResume("DEFAULT", "DEFAULT"), 1);
    // Nine characters are cut to eight, which leaves room for the closing zero in the 9-byte
    // field. The null EDL name leaves the stored one as it was.
    zekProjResumeWrite("SHOW12345", nullptr);
    EXPECT_STREQ(zek_ProjResumeGetProj(), "SHOW1234");
    EXPECT_STREQ(zek_ProjResumeGetEDL(), "DEFAULT");
    zekProjResumeCler();
    // Both names are empty after the clearing, yet a pair of empty names does not count as a
    // match.
    EXPECT_EQ(zekProjIsResume("", ""), 0);
    // 28 bytes: replaced by 24 bytes with empty names, from the first byte.
    root.write("/data/zekprojresume.dat", std::string(28, 'Q'));
    zekResumeReset();
    EXPECT_EQ(zekProjResumeRestore(), 0);
    // Unlike the missing file above, a file of the wrong size is replaced by a record that names
    // no project, although the default project exists by now.
    EXPECT_EQ(root.read("/data/zekprojresume.dat"), std::string("\x01\x00\x00\x00", 4) + std::string(20, '\0'));
    EXPECT_STREQ(zek_ProjResumeGetProj(), "");
}

TEST_F(Resume, ProjectResumeFileWhenTheDefaultProjectCannotBeMade)
{
    // The projects folder is a plain file: no default project can be made,
    // so the new record holds empty names.
    root.write("/data/PROJ", "not a folder");
    // Failing to make the default project does not fail the restore, since the record itself could
    // be written.
    EXPECT_EQ(zekProjResumeRestore(), 0);
    EXPECT_EQ(root.read("/data/zekprojresume.dat"), std::string("\x01\x00\x00\x00", 4) + std::string(20, '\0'));
    EXPECT_FALSE(root.exists("/data/PROJ/DEFAULT"));
    EXPECT_STREQ(zek_ProjResumeGetProj(), "");
    EXPECT_STREQ(file_get_cur_proj(), "");
}

// A project resume file that cannot be opened leaves neither a project nor
// an EDL current.
TEST_F(Resume, ProjectResumeFileThatCannotBeOpened)
{
    // Names are made current first, so that the empty ones found later are the work of the failed
    // restore.
    file_set_cur_proj_edl("SHOW", "X");
    ASSERT_STREQ(file_get_cur_edl(), "X");
    // A folder under the file's name cannot be opened for writing even by root, whom missing
    // permissions would not stop.
    root.mkdirs("/data/zekprojresume.dat");
    testing::internal::CaptureStderr();
    EXPECT_EQ(zekProjResumeRestore(), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("open: "), std::string::npos);
    EXPECT_STREQ(file_get_cur_proj(), "");
    EXPECT_STREQ(file_get_cur_edl(), "");
    EXPECT_NE(g_zek_system_error & ZEK_SYSERR_PROJ_RESUME, 0u);
    // After a failed restore the name is a null pointer, not the empty string that an empty record
    // gives.
    EXPECT_EQ(zek_ProjResumeGetProj(), nullptr);
}

// A projects folder without a valid project: the internal EDL is made new
// and the default project becomes the current one again.
TEST_F(Resume, ProjectsFolderWithoutAProjectBringsTheDefaultBack)
{
    lm_kit::List list(64);
    lo_intUseEdl(list.l);
    DC_DATA cut{};
    lm_kit::make_cut(&cut, 1);
    // One stored edit makes the renewal visible: the count has to fall from 1 to 0.
    ASSERT_EQ(lm_storeEdit(list.l, &cut, LM_EDITNO_LAST), 0);
    ASSERT_EQ(lo_get_edt_cnt(), 1);
    root.mkdirs("/data/PROJ");
    // The record fits in size and version, 4 + 9 + 9 + 2 = 24 bytes, but the project SHOW it names
    // is not in the folder.
    root.write("/data/zekprojresume.dat", std::string("\x01\x00\x00\x00"
                                                      "SHOW\0\0\0\0\0"
                                                      "E1\0\0\0\0\0\0\0"
                                                      "\0\0",
                                                      24));
    // The messages are captured only to keep them out of the test output; their text is dropped.
    testing::internal::CaptureStderr();
    EXPECT_EQ(zekProjResumeRestore(), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(lo_get_edt_cnt(), 0);
    expect_default_project();
    // The list is local to this test, so the internal EDL must let go of it before it is
    // destroyed.
    lo_intUseEdl(nullptr);
    file_set_cur_proj_edl("", "");
}

// The device file lists of the last run are emptied at start; their folders
// stay.
TEST_F(Resume, DeviceFileListFoldersAreEmptied)
{
    ASSERT_TRUE(root.wrap_tool("/bin/rm"));
    root.write("/data/SYSTEM/VDCP_LIST/vdcp01.lst", "1");
    root.write("/data/SYSTEM/VDCP_LIST/vdcp02.lst", "2");
    // A file one folder deeper checks that subfolders are removed too and not only the files
    // directly in the list folder.
    root.write("/data/SYSTEM/FM_LIST/SUB/fm.lst", "3");
    zekSysResumeRestore();
    for (const char *folder : {"/data/SYSTEM/VDCP_LIST", "/data/SYSTEM/FM_LIST"}) {
        EXPECT_TRUE(root.exists(folder)) << folder;
        std::error_code ec;
        // With an error code is_empty returns false on failure, so a missing folder fails the
        // check without throwing.
        EXPECT_TRUE(std::filesystem::is_empty(root.path() + folder, ec)) << folder;
    }
}

TEST_F(Resume, OneByteFiles)
{
    root.mkdirs("/data/SYSTEM");
    zekSysOrderResumeWrite(2);
    EXPECT_EQ(root.read("/data/SYSTEM/sysordresume.dat"), std::string("\x02", 1));
    testing::internal::CaptureStderr();
    zekSysOrderResumeWrite(4);
    // The refused 4 is reported with the function's name, and the 2 written before stays on disk.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[zekSysOrderResumeWrite] argOrder = 4"), std::string::npos);
    EXPECT_EQ(root.read("/data/SYSTEM/sysordresume.dat"), std::string("\x02", 1));
    zekFListOrderResumeWrite(3);
    // An empty file gives end of file at the first read. That is reported, while the two orders
    // from the other files are still restored.
    root.write("/data/SYSTEM/mltspltresume.dat", "");
    testing::internal::CaptureStderr();
    zekSysResumeRestore();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(file_get_order(), 2);
    EXPECT_EQ(flist_get_data_ctrl()->order, 3);
    EXPECT_NE(err.find("[MltSpltPopupLineResumeRestore]:fgetc is eof (-1)"), std::string::npos);
    // This test made only the SYSTEM folder, so both list folders come from the restore.
    EXPECT_TRUE(root.exists("/data/SYSTEM/VDCP_LIST"));
    EXPECT_TRUE(root.exists("/data/SYSTEM/FM_LIST"));
}

// Each one-byte file keeps values 0-3; a larger one is reported and the byte
// already on disk stays.
TEST_F(Resume, OneByteFilesRefuseLargeValues)
{
    root.mkdirs("/data/SYSTEM");
    struct {
        const char *file;
        const char *func;
        void (*write)(int);
    } rows[] = {
        {"/data/SYSTEM/sysordresume.dat", "zekSysOrderResumeWrite", zekSysOrderResumeWrite},
        {"/data/SYSTEM/flistordresume.dat", "zekFListOrderResumeWrite", zekFListOrderResumeWrite},
        {"/data/SYSTEM/mltspltresume.dat", "MltSpltPopupLineResumeWrite", MltSpltPopupLineResumeWrite},
    };
    for (const auto &r : rows) {
        r.write(3);
        EXPECT_EQ(root.read(r.file), std::string("\x03", 1)) << r.func;
        // Writing 0 after 3 shows that the byte is replaced, and gives the refused values below a
        // known byte to leave alone.
        r.write(0);
        EXPECT_EQ(root.read(r.file), std::string("\x00", 1)) << r.func;
        // 4 is the first value past the range, 255 would still fit into one byte, and -1 cut to a
        // byte would be 255 as well, so the check has to look at the whole int.
        for (int bad : {4, 255, -1}) {
            testing::internal::CaptureStderr();
            r.write(bad);
            const std::string err = testing::internal::GetCapturedStderr();
            const std::string want = std::string("[") + r.func + "] argOrder = " + std::to_string(bad);
            EXPECT_NE(err.find(want), std::string::npos) << r.func << " " << bad;
            EXPECT_EQ(root.read(r.file), std::string("\x00", 1)) << r.func << " " << bad;
        }
    }
}

} // namespace
