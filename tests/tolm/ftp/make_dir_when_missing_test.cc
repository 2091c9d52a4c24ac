// Folders of fetched files: made when missing, left alone when there, and
// never made at a USB mount point.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/tolm/support/tolm_kit.h"
#include "tolm/ftp/ftp_session.h"

TEST(MakeDirWhenMissing, AnswersAsMakeDir)
{
    struct Row {
        const char *path;
        bool there_before;
        int want;
        bool there_after;
        bool mkdir_started;
    } rows[] = {
        {"/var/tmp", true, 0, true, false},
        {"/mnt/data/new/deep", false, 0, true, true},
        {"/mnt/usb/usb1", false, 0, false, false},
        {"/mnt/usb/dos2/", false, 0, false, false},
        {"/mnt/usb/usb1/SYSTEM", false, 0, true, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.path);
        tolm_kit::RootScope rs;
        // The stand-in records its call and then makes the folder.
        rs.root.write("/bin/mkdir", "#!/bin/sh\necho \"$*\" >> '" + rs.root.at("/var/tmp/mkdir.calls") +
                                        "'\nexec /bin/mkdir \"$@\"\n");
        chmod(rs.root.at("/bin/mkdir").c_str(), 0755);
        EXPECT_EQ(rs.root.exists(r.path), r.there_before);
        EXPECT_EQ(make_dir_when_missing(r.path), r.want);
        EXPECT_EQ(rs.root.exists(r.path), r.there_after);
        EXPECT_EQ(rs.root.exists("/var/tmp/mkdir.calls"), r.mkdir_started);
    }
}
