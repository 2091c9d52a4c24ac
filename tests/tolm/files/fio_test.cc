#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "tests/tolm/support/tolm_kit.h"
#include "tolm/files/fio.h"
#include "tolm/requests/queue.h"

namespace {

// The final copy the worker queued for the main process.
TlmQueueRecord last_report()
{
    TlmQueueRecord a;
    memset(&a, 0, sizeof a);
    if (tlmsendqueue[0] != nullptr)
        memcpy(&a, tlmsendqueue_last[0]->data, sizeof a);
    return a;
}

TEST(FileOps, DirectoryOperations)
{
    tolm_kit::RootScope rs;
    for (const char *tool : {"/bin/rm", "/bin/mv", "/bin/mkdir"})
        ASSERT_TRUE(rs.root.wrap_tool(tool));
    rs.root.write("/mnt/data/d/f", "x");
    rs.root.write("/mnt/data/keep/f", "x");
    rs.root.write("/mnt/data/keep x*", "literal");
    rs.root.write("/mnt/data/gone/f", "x");
    rs.root.write("/dev/sda1", "x");
    rs.root.write("/mnt/usb/usb0/u/f", "x");
    struct {
        uint32_t index;
        const char *path;
        int state, status;
        const char *gone;  // board path removed by the request (or nullptr)
        const char *stays; // board path left in place (or nullptr)
    } rows[] = {
        // A pattern reaches rm as it stands: nothing matches it literally.
        {INDX_FILE_RMDIR, "/mnt/data/d/*", FILEXFER_END, 0, nullptr, "/mnt/data/d/f"},
        {INDX_FILE_RMDIR, "/mnt/usb/usb0/u/*", FILEXFER_END, 0, nullptr, "/mnt/usb/usb0/u/f"},
        // A pattern path with a blank is one argument: the folder named by
        // its first half is not touched.
        {INDX_FILE_RMDIR, "/mnt/data/keep x*", FILEXFER_END, 0, "/mnt/data/keep x*", "/mnt/data/keep/f"},
        {INDX_FILE_RMDIR, "/mnt/data/gone/", FILEXFER_END, 0, "/mnt/data/gone", nullptr},
        {INDX_FILE_RMDIR, "/mnt/data/none", FILEXFER_END, 0, nullptr, nullptr},
        {INDX_FILE_RMDIR, "/mnt/usb/usb3/u/*", FILEXFER_ERROR, TOLM_STAT_ERROR_USBACCESS, nullptr, nullptr},
        {INDX_FILE_MKDIR, "/mnt/data/new/sub", FILEXFER_END, 0, nullptr, "/mnt/data/new/sub"},
    };
    for (const auto &r : rows) {
        TlmQueueRecord q = tolm_kit::make_record(r.index, 7, r.path);
        do_fio(&q);
        TlmQueueRecord a = last_report();
        EXPECT_EQ(a.status, r.state) << r.path;
        EXPECT_EQ(a.reply_status, r.status) << r.path;
        if (r.gone) {
            EXPECT_FALSE(rs.root.exists(r.gone)) << r.path;
        }
        if (r.stays) {
            EXPECT_TRUE(rs.root.exists(r.stays)) << r.path;
        }
        tlmmain_remove_childsendqueue(0);
    }
}


// The status file of a listing: its lines, each cut at its comma (the time
// behind it changes with the file).
std::string listed_paths(const testsupport::TempRoot &root, uint32_t id)
{
    char name[64];
    snprintf(name, sizeof name, "/var/tmp/%08X.status", id);
    std::string text = root.read(name), out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string::npos)
            nl = text.size();
        std::string line = text.substr(pos, nl - pos);
        out += line.substr(0, line.find(',')) + ";";
        pos = nl + 1;
    }
    return out;
}

TEST(FileOps, Listings)
{
    tolm_kit::RootScope rs;
    ASSERT_TRUE(rs.root.wrap_tool("/usr/bin/find"));
    rs.root.mkdirs("/mnt/data/empty");
    rs.root.mkdirs("/mnt/data/full/sub");
    rs.root.write("/mnt/data/full/a.txt", "x");
    rs.root.write("/mnt/data/full/b,c.txt", "x");
    struct {
        uint32_t index;
        const char *dir;
        const char *paths; // the status file's paths in order
    } rows[] = {
        // find still makes its output file for an empty or a missing folder.
        {INDX_FILE_LIST, "/mnt/data/empty", ""},
        {INDX_FILE_LIST, "/mnt/data/missing", ""},
        // Folders first, then files; a name with a comma is left out.
        {INDX_FILE_LIST, "/mnt/data/full", "/mnt/data/full/sub/;/mnt/data/full/a.txt;"},
        {INDX_FILE_LISTDIR, "/mnt/data/full", "/mnt/data/full/sub/;"},
        {INDX_FILE_LISTFILE, "/mnt/data/full", "/mnt/data/full/a.txt;"},
    };
    uint32_t id = 0x40;
    for (const auto &r : rows) {
        TlmQueueRecord q = tolm_kit::make_record(r.index, ++id, r.dir);
        do_fio(&q);
        TlmQueueRecord a = last_report();
        EXPECT_EQ(a.status, FILEXFER_END) << r.dir;
        EXPECT_EQ(a.reply_status, 0) << r.dir;
        EXPECT_EQ(a.reply_option, 1) << r.dir;
        EXPECT_EQ(listed_paths(rs.root, id), r.paths) << r.index << " " << r.dir;
        tlmmain_remove_childsendqueue(0);
    }
}

} // namespace
