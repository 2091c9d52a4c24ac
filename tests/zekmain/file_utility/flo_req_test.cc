// The request layer: requests and results with the link up, the local work
// while the link is down, aborts and the work files.
#include <sys/stat.h>

#include "tests/zekmain/support/flo_kit.h"

using flo_kit::reply;

namespace {

// Runs each request through the fixture and then asks the matching result call how it ended. With
// the link down a request posts its key, and the result call does the file work under root. With
// the link up a request writes its line file and sends a 14-byte command, and deliver() feeds in
// the reply that the result call reports. Both halves meet in g_FloProcInfo, which holds the
// pending request and its id, so a result call means something only after its request. The keys()
// and sent() helpers drain what they return, so a test reads them between steps.
class Req : public flo_kit::FloFixture {};

// The mask can be read only by setting it, so it is set to 0 and put straight back. Between the
// two calls the whole process runs with mask 0, so no other thread may create files at that
// moment.
mode_t current_umask()
{
    mode_t m = umask(0);
    umask(m);
    return m;
}

TEST_F(Req, LinkDownMakeDirPostsTheKeyAndMakesASearchableDir)
{
    ASSERT_EQ(floReqMakeDir(FLO_KEY_MAKE_DIR, "/mnt/data/NEW"), 0);
    // Reading the keys also empties the pipe, so later checks see only what was posted after this
    // point.
    EXPECT_EQ(keys(), std::vector<uint16_t>{FLO_KEY_MAKE_DIR});
    EXPECT_FALSE(root.exists("/mnt/data/NEW")) << "the work waits for the result call";
    int err = -1;
    EXPECT_EQ(floResMakeDir(&err), FloResDoneOk);
    struct stat st;
    ASSERT_EQ(stat(root.at("/mnt/data/NEW").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mode asked for is 0775, cut by the process mask: with a mask of 022 the directory ends
    // up as 0755.
    EXPECT_EQ(st.st_mode & 0777, 0775 & ~current_umask());
    EXPECT_NE(st.st_mode & S_IXUSR, 0u) << "the directory can be entered";
    // A file can be made inside it.
    root.write("/mnt/data/NEW/f", "x");
    EXPECT_EQ(root.read("/mnt/data/NEW/f"), "x");
    // Again: it exists now.
    ASSERT_EQ(floReqMakeDir(FLO_KEY_MAKE_DIR, "/mnt/data/NEW"), 0);
    EXPECT_EQ(floResMakeDir(&err), FloResDoneError);
    EXPECT_EQ(err, EEXIST);
}

// The old target is 20000 bytes, longer than each source, so a copy that does not truncate would
// leave a tail of 'L'. The sources are 5, 0, 8193 and 16384 bytes: empty, one byte past a multiple
// of 8192, and an exact multiple.
TEST_F(Req, LinkDownCopyOverALongerFileLeavesTheSourceBytes)
{
    std::string big(20000, 'L');
    struct Row {
        std::string src;
    } rows[] = {{"short"}, {""}, {std::string(8192, 'a').append("b")}, {std::string(16384, 'z')}};
    for (const Row &r : rows) {
        root.write("/mnt/data/src.edl", r.src);
        // Written again for each row, because the previous row has shortened the target and a
        // leftover tail could no longer show.
        root.write("/mnt/data/dst.edl", big);
        ASSERT_EQ(floReqCopy(FLO_KEY_COPY, "/mnt/data/src.edl", "/mnt/data/dst.edl"), 0);
        EXPECT_EQ(keys(), std::vector<uint16_t>{FLO_KEY_COPY});
        int err = -1;
        EXPECT_EQ(floResCopy(&err), FloResDoneOk);
        EXPECT_EQ(root.read("/mnt/data/dst.edl"), r.src);
    }
}

// The request itself answers 0 even when the work is bound to fail; the errno comes out of the
// result call, unchanged. The lambdas capture nothing, so they convert to plain function pointers
// and a row can hold them.
TEST_F(Req, LinkDownFailuresGiveTheSystemError)
{
    struct Row {
        int (*request)();
        int (*result)(int *);
        int err;
    } rows[] = {
        {[] { return floReqCopy(FLO_KEY_COPY, "/mnt/data/none", "/mnt/data/x"); }, floResCopy, ENOENT},
        {[] { return floReqCopy(FLO_KEY_COPY, "/mnt/data/f", "/mnt/data/nodir/x"); }, floResCopy, ENOENT},
        {[] { return floReqDirCopy(FLO_KEY_DIR_COPY, "/mnt/data/d", "/mnt/data/d2"); }, floResCopy, EISDIR},
        {[] { return floReqMove(FLO_KEY_MOVE, "/mnt/data/none", "/mnt/data/x"); }, floResMove, ENOENT},
        {[] { return floReqDelete(FLO_KEY_DELETE, "/mnt/data/none"); }, floResDelete, ENOENT},
        {[] { return floReqMakeDir(FLO_KEY_MAKE_DIR, "/mnt/data/nodir/x"); }, floResMakeDir, ENOENT},
    };
    // The file must exist so that the second row fails on the missing target directory and not on
    // its source. The directory must exist so that copying it gives EISDIR and not ENOENT.
    root.write("/mnt/data/f", "x");
    root.mkdirs("/mnt/data/d");
    for (const Row &r : rows) {
        ASSERT_EQ(r.request(), 0);
        int err = 0;
        EXPECT_EQ(r.result(&err), FloResDoneError);
        EXPECT_EQ(err, r.err);
    }
    // Deleting a directory unlinks: it fails on a directory.
    ASSERT_EQ(floReqDirDelete(FLO_KEY_DELETE, "/mnt/data/d"), 0);
    int err = 0;
    // The error number is left open here, because unlink() on a directory gives EISDIR on Linux
    // but EPERM under POSIX.
    EXPECT_EQ(floResDelete(&err), FloResDoneError);
    EXPECT_TRUE(root.exists("/mnt/data/d"));
}

TEST_F(Req, LinkDownMoveAndDelete)
{
    root.write("/mnt/data/a.txt", "A");
    ASSERT_EQ(floReqMove(FLO_KEY_MOVE, "/mnt/data/a.txt", "/mnt/data/b.txt"), 0);
    int err = -1;
    EXPECT_EQ(floResMove(&err), FloResDoneOk);
    EXPECT_FALSE(root.exists("/mnt/data/a.txt"));
    EXPECT_EQ(root.read("/mnt/data/b.txt"), "A");
    ASSERT_EQ(floReqDelete(FLO_KEY_DELETE, "/mnt/data/b.txt"), 0);
    EXPECT_EQ(floResDelete(&err), FloResDoneOk);
    EXPECT_FALSE(root.exists("/mnt/data/b.txt"));
    // Read once at the end, the keys show both requests in the order they were made.
    EXPECT_EQ(keys(), (std::vector<uint16_t>{FLO_KEY_MOVE, FLO_KEY_DELETE}));
}

// The names hold a space, ';', '$( )' and backquotes. A shell would split them or run the inner
// commands, so make, copy, move and delete must each hand the name over as one untouched path.
TEST_F(Req, LinkDownShellCharactersAreJustName)
{
    const std::string dir = "/mnt/usb/usb1/a;b $(c)";
    // The parent has to be there first, since the make-directory request creates one level and
    // fails with ENOENT when the parent is missing.
    root.mkdirs("/mnt/usb/usb1");
    ASSERT_EQ(floReqMakeDir(FLO_KEY_MAKE_DIR, dir.c_str()), 0);
    int err = 0;
    EXPECT_EQ(floResMakeDir(&err), FloResDoneOk);
    EXPECT_TRUE(root.exists(dir));
    root.write("/mnt/data/E.edl", "edl");
    ASSERT_EQ(floReqCopy(FLO_KEY_COPY, "/mnt/data/E.edl", (dir + "/E;rm x`c`.edl").c_str()), 0);
    EXPECT_EQ(floResCopy(&err), FloResDoneOk);
    EXPECT_EQ(root.read(dir + "/E;rm x`c`.edl"), "edl");
    ASSERT_EQ(floReqMove(FLO_KEY_MOVE, (dir + "/E;rm x`c`.edl").c_str(), (dir + "/$(touch c)").c_str()), 0);
    EXPECT_EQ(floResMove(&err), FloResDoneOk);
    ASSERT_EQ(floReqDelete(FLO_KEY_DELETE, (dir + "/$(touch c)").c_str()), 0);
    EXPECT_EQ(floResDelete(&err), FloResDoneOk);
    EXPECT_FALSE(root.exists(dir + "/$(touch c)"));
    // Nothing was run: no stray files.
    for (const char *p : {"/mnt/usb/usb1/a", "/mnt/usb/usb1/c", "/mnt/usb/usb1/b", "/c", "/x"})
        EXPECT_FALSE(root.exists(p)) << p;
    // A relative name is looked up in the working directory of the test process, which is where a
    // "touch c" run by a shell would have left its file.
    EXPECT_EQ(access("c", F_OK), -1);
}

TEST_F(Req, KeyThatCannotBePostedFailsTheRequest)
{
    close(g_zek_intpip_fd[1]);
    // Closing alone would leave the old number in the global, and a later open could get the same
    // number. With -1 a write fails with EBADF.
    g_zek_intpip_fd[1] = -1;
    EXPECT_EQ(floReqMakeDir(FLO_KEY_MAKE_DIR, "/mnt/data/x"), FloReqErr);
    EXPECT_EQ(floReqCopy(FLO_KEY_COPY, "/a", "/b"), FloReqErr);
    // The lists and archives answer 0 all the same.
    EXPECT_EQ(floReqScanDir(FLO_KEY_DIR_SCAN, "/mnt/data", FloFileTypeEdl), 0);
    EXPECT_EQ(floReqScanUsb(FLO_KEY_USB_SCAN), 0);
    EXPECT_EQ(floReqArchv(FLO_KEY_ARCHIVE, "/a.EPJ", "/d", "ABC"), 0);
}

// These requests have no local substitute while the link is down. They still answer 0 and post
// their key, so the failure reaches the caller through the result call. Archive and expand share
// one key and one result function.
TEST_F(Req, LinkDownTransfersAndArchivesFail)
{
    _FloRegTransfer t{};
    EXPECT_EQ(floReqFileTransfer(FLO_KEY_TRANSFER, &t), 0);
    uint32_t line = 0;
    int status = 0;
    EXPECT_EQ(floResFileTransfer(&line, &status), FloResDoneError);
    EXPECT_EQ(floReqArchv(FLO_KEY_ARCHIVE, "/mnt/usb/usb1/ZEK/ABC.EPJ", "/mnt/data/PROJ", "ABC"), 0);
    int err = 0;
    EXPECT_EQ(floResArchv(&err), FloResDoneError);
    EXPECT_EQ(floReqExpnd(FLO_KEY_ARCHIVE, "/mnt/usb/usb1/ZEK/ABC.EPJ", "/mnt/data/STAGE", nullptr), 0);
    EXPECT_EQ(floResArchv(&err), FloResDoneError);
    EXPECT_EQ(keys(), (std::vector<uint16_t>{FLO_KEY_TRANSFER, FLO_KEY_ARCHIVE, FLO_KEY_ARCHIVE}));
}

TEST_F(Req, ArchiveCommandLines)
{
    struct Row {
        int expand;
        // A null name drops the last word of the command, so the whole archive is unpacked instead
        // of one directory.
        const char *name;
        const char *line;
    } rows[] = {
        {0, "ABC", "/bin/tar zcf /mnt/usb/usb1/ZEK/ABC.EPJ -C /mnt/data/PROJ ABC"},
        {1, "ABC", "/bin/tar zxpf /mnt/usb/usb1/ZEK/ABC.EPJ -C /mnt/data/PROJ ABC"},
        {1, nullptr, "/bin/tar zxpf /mnt/usb/usb1/ZEK/ABC.EPJ -C /mnt/data/PROJ"},
    };
    for (const Row &r : rows) {
        link_up();
        int rc = r.expand ? floReqExpnd(FLO_KEY_ARCHIVE, "/mnt/usb/usb1/ZEK/ABC.EPJ", "/mnt/data/PROJ", r.name)
                          : floReqArchv(FLO_KEY_ARCHIVE, "/mnt/usb/usb1/ZEK/ABC.EPJ", "/mnt/data/PROJ", r.name);
        ASSERT_EQ(rc, 0);
        EXPECT_STREQ(g_FloProcInfo.path, r.line);
        uint32_t id = g_FloProcInfo.tolm_uniq_id;
        char line[160];
        // The line id is the request id plus one, as eight hexadecimal digits. With id 0x10 the
        // file reads "00000011,MYHOST:/bin/tar ...".
        snprintf(line, sizeof(line), "%08X,MYHOST:%s\n", id + 1, r.line);
        EXPECT_EQ(req_file(id), line);
        flo_kit::Bytes b = sent();
        ASSERT_EQ(b.size(), 14u);
        // The command word sits big-endian in bytes 5 to 8, followed by the id in bytes 9 to 12
        // and one last byte, 14 in all.
        EXPECT_EQ(get_be32(&b[5]), 0xF000000Du);
        // Archive requests are filed under the transfer code; they have none of their own.
        EXPECT_EQ(g_FloProcInfo.reqCode, FloReqCodeTransfer);
        // The reply must name the line id, not the request id. Its status 16 then comes back
        // unchanged as the error.
        deliver(reply(0xF000000D, id + 1, 16));
        int err = 0;
        EXPECT_EQ(floResArchv(&err), FloResDoneError);
        EXPECT_EQ(err, 16);
        // Each row opens a new link, so both ends of this one are closed first and the far end is
        // marked as gone.
        close(g_zek_if_tolm_fd);
        close(far_);
        far_ = -1;
    }
}

// File and directory variants of copy and delete share a request code, so the command word is what
// tells them apart: 0xF0000023 against 0xF000000A for copy. One link serves all rows, and a new
// request simply replaces the previous one, whose result is never fetched.
TEST_F(Req, CommandsOfEachRequest)
{
    struct Row {
        int (*request)();
        uint32_t index;
        _FloReqCode code;
        const char *file_line; // after the line id
    } rows[] = {
        {[] { return floReqScanDir(FLO_KEY_DIR_SCAN, "/mnt/data/P", FloFileTypeEdl); }, 0xF0000003, FloReqCodeScanDir,
         ",MYHOST:/mnt/data/P/\n"},
        {[] { return floReqMakeDir(FLO_KEY_MAKE_DIR, "/m"); }, 0xF0000007, FloReqCodeMakeDir, ",MYHOST:/m\n"},
        {[] { return floReqMove(FLO_KEY_MOVE, "/a", "/b"); }, 0xF000000C, FloReqCodeMove, ",MYHOST:/a,MYHOST:/b\n"},
        {[] { return floReqCopy(FLO_KEY_COPY, "/a", "/b"); }, 0xF0000023, FloReqCodeCopy, ",MYHOST:/a,MYHOST:/b\n"},
        {[] { return floReqDirCopy(FLO_KEY_DIR_COPY, "/a", "/b"); }, 0xF000000A, FloReqCodeCopy,
         ",MYHOST:/a,MYHOST:/b\n"},
        {[] { return floReqDelete(FLO_KEY_DELETE, "/a"); }, 0xF0000009, FloReqCodeDelete, ",MYHOST:/a\n"},
        {[] { return floReqDirDelete(FLO_KEY_DELETE, "/a"); }, 0xF0000008, FloReqCodeDelete, ",MYHOST:/a\n"},
    };
    link_up();
    for (const Row &r : rows) {
        ASSERT_EQ(r.request(), 0);
        uint32_t id = g_FloProcInfo.tolm_uniq_id;
        flo_kit::Bytes b = sent();
        ASSERT_EQ(b.size(), 14u);
        EXPECT_EQ(get_be32(&b[5]), r.index);
        EXPECT_EQ(get_be32(&b[9]), id);
        // The last byte is 1 when work is started; the cancel commands of an abort carry 0 there.
        EXPECT_EQ(b[13], 1);
        EXPECT_EQ(g_FloProcInfo.reqCode, r.code);
        char head[16];
        snprintf(head, sizeof(head), "%08X", id + 1);
        EXPECT_EQ(req_file(id), head + std::string(r.file_line));
    }
}

TEST_F(Req, ResultBeforeTheKeyKeepsWaiting)
{
    link_up();
    ASSERT_EQ(floReqScanDir(FLO_KEY_DIR_SCAN, "/mnt/data/PROJ", FloFileTypeEdl), 0);
    // A pointer that must never be followed: it shows that the call sets the output to null even
    // while it is still waiting, whereas the error value stays untouched.
    _FloDirInfo *info = reinterpret_cast<_FloDirInfo *>(0x1);
    int err = -7;
    EXPECT_EQ(floResScanDir(&err, &info), FloResProcessing);
    EXPECT_EQ(info, nullptr);
    EXPECT_EQ(err, -7);
    // The pending request is a directory scan, yet the other result functions also answer that
    // work is in progress.
    for (int (*res)(int *) : {floResMakeDir, floResMove, floResCopy, floResDelete, floResArchv})
        EXPECT_EQ(res(&err), FloResProcessing);
    uint32_t line = 0;
    EXPECT_EQ(floResFileTransfer(&line, &err), FloResProcessing);
}

TEST_F(Req, DirectoryGetsItsSlash)
{
    struct Row {
        const char *dir;
        const char *stored;
    } rows[] = {{"/mnt/data/PROJ", "/mnt/data/PROJ/"}, {"/mnt/data/PROJ/", "/mnt/data/PROJ/"}, {"", "/"}};
    for (const Row &r : rows) {
        ASSERT_EQ(floReqScanDir(FLO_KEY_DIR_SCAN, r.dir, FloFileTypeEdl), 0);
        EXPECT_STREQ(g_FloProcInfo.path, r.stored);
        EXPECT_EQ(g_FloProcInfo.reqType, FloFileTypeEdl);
    }
    // A directory that the list cannot name is refused.
    std::string long_dir = "/mnt/data/" + std::string(116, 'd');
    // Ten characters plus 116 make 126; the added slash makes 127, and the terminator fills 128.
    // One more character is refused.
    EXPECT_EQ(floReqScanDir(FLO_KEY_DIR_SCAN, long_dir.c_str(), FloFileTypeEdl), 0) << long_dir.size();
    long_dir += "e";
    EXPECT_EQ(floReqScanDir(FLO_KEY_DIR_SCAN, long_dir.c_str(), FloFileTypeEdl), FloReqErr);
}

// Mode 0 opens one file for writing and mode 1 a different one for reading; other modes give null.
// What was written is therefore not what is read back, and reading fails until the test creates
// the second file.
TEST_F(Req, WorkFiles)
{
    EXPECT_EQ(floOpenWorkFile(2), nullptr);
    EXPECT_EQ(floOpenWorkFile(-1), nullptr);
    FILE *w = floOpenWorkFile(0);
    ASSERT_NE(w, nullptr);
    fputs("work", w);
    floCloseWorkFile(w);
    // The text is buffered by stdio, so it can be expected on disk only after the close.
    EXPECT_EQ(root.read("/var/tmp/zekworkw.tmp"), "work");
    testing::internal::CaptureStderr();
    EXPECT_EQ(floOpenWorkFile(1), nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("floOpenWorkFile: fopen(): No such file or directory.\n\t/var/tmp/zekworkr.tmp\n"),
              std::string::npos)
        << err;
    root.write("/var/tmp/zekworkr.tmp", "read");
    FILE *r = floOpenWorkFile(1);
    ASSERT_NE(r, nullptr);
    char buf[16] = {};
    EXPECT_NE(fgets(buf, sizeof(buf), r), nullptr);
    EXPECT_STREQ(buf, "read");
    floCloseWorkFile(r);
    floCloseWorkFile(nullptr);
}

TEST_F(Req, AbortWithTheLinkDownPostsNothing)
{
    ASSERT_EQ(floReqCopy(FLO_KEY_COPY, "/a", "/b"), 0);
    // Drops the key posted by the copy, so that the check below sees keys from the aborts alone.
    keys();
    floAbortCopy();
    floAbortScanDir();
    floAbortScanUsb();
    floAbortMakeDir();
    floAbortMove();
    floAbortDelete();
    floAbortArchv();
    EXPECT_TRUE(keys().empty());
    EXPECT_EQ(g_FloProcInfo.reqCode, FloReqCodeNone);
}

// A snapshot store sends its files towards the editor one line per logical
// id; stopping the run cancels each of those lines as well as the others.
TEST_F(Req, AbortTransferCancelsSnapshotLinesTowardsTheEditor)
{
    link_up();
    uint32_t ip[3] = {}, ss[3] = {};
    flo_kit::add_ids(ip, {43});
    flo_kit::add_ids(ss, {42, 45});
    flo_kit::LineIds ids;
    char d0[] = "/i/", d2[] = "/n/";
    _FloRegTransfer t{};
    // Kinds 0 and 2 get a target and an id set; kind 1 keeps its null pointers.
    t.dst[0] = d0;
    t.dst[2] = d2;
    t.lgid[0] = ip;
    t.lgid[2] = ss;
    // Has to come before the request, which records in these tables the line id it gives to each
    // logical id. The abort finds the lines to cancel there.
    ids.to_kinds(t);
    t.regno[2] = 5;
    ids.to_regions(t);
    ASSERT_EQ(floReqFileTransfer(FLO_KEY_TRANSFER, &t), 0);
    const uint32_t id = g_FloProcInfo.tolm_uniq_id;
    // Takes the start command off the link, leaving only cancel commands to be counted.
    sent();
    // One line for the initial position, one per snapshot id.
    ASSERT_EQ(ids.kind[0][43], id + 1);
    ASSERT_EQ(ids.kind[2][42], id + 2);
    ASSERT_EQ(ids.kind[2][45], id + 3);
    floAbortFileTransfer(&t);
    flo_kit::Bytes all = sent();
    ASSERT_EQ(all.size(), 3u * 14u);
    std::vector<uint32_t> cancelled;
    for (size_t i = 0; i < all.size(); i += 14) {
        EXPECT_EQ(get_be32(&all[i + 5]), 0xF0000001u) << i;
        EXPECT_EQ(all[i + 13], 0) << i;
        cancelled.push_back(get_be32(&all[i + 9]));
    }
    EXPECT_EQ(cancelled, (std::vector<uint32_t>{id + 1, id + 2, id + 3}));
    EXPECT_EQ(g_FloProcInfo.reqCode, FloReqCodeNone);
    // Nothing recorded for kind 1 (not in use): nothing more is cancelled.
    ids.kind[1][50] = 0x12349999;
    floAbortFileTransfer(&t);
    // The same three lines are cancelled again, so the first abort left their recorded ids in
    // place.
    EXPECT_EQ(sent().size(), 3u * 14u);
}

} // namespace
