#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "tests/support/bytes.h"
#include "tests/tolm/support/tolm_kit.h"
#include "tolm/files/fname.h"

namespace {

using Parser = int (*)(const char *, char *, size_t);

struct ParseCase {
    const char *name;
    Parser fn;
    const char *in;
    int result;
    const char *out; // nullptr: not looked at
};

TEST(FileName, Parsers)
{
    const ParseCase cases[] = {
        {"path", abstract_path_from_fullpath, "/a/b/c.SFM", 0, "/a/b/"},
        {"path", abstract_path_from_fullpath, "/", 0, "/"},
        {"path", abstract_path_from_fullpath, "a/b", -1, nullptr},
        {"fullfile", abstract_fullfilename_from_fullpath, "/a/b/", -1, nullptr},
        {"fullfile", abstract_fullfilename_from_fullpath, "bare.name", 0, "bare.name"},
        {"fullfile", abstract_fullfilename_from_fullpath, "/u/LOGO.FMEM_001.SFM", 0, "LOGO.FMEM_001.SFM"},
        {"fullfile", abstract_fullfilename_from_fullpath, "", 0, ""},
        {"ext", abstract_extention, "/dir.d/file", 0, "d/file"},
        {"ext", abstract_extention, "/x", 0, "/x"},
        {"ext", abstract_extention, "/x.", -1, nullptr},
        {"filename", abstract_filename_from_fullname, "/u/LOGO.FMEM_001.SFM", 0, "FMEM_001"},
        {"filename", abstract_filename_from_fullname, "A.B.C.D", 0, "C"},
        {"filename", abstract_filename_from_fullname, "/u/LOGO.SFM", -1, nullptr},
        {"filename", abstract_filename_from_fullname, "A.B.", -1, nullptr},
        {"regname", abstract_regname_from_fullname, "/u/LOGO.FMEM_001.SFM", 0, "/u/LOGO"},
        {"regname", abstract_regname_from_fullname, "LOGO.FMEM_001.SFM", 0, "LOGO"},
        {"regname", abstract_regname_from_fullname, "A.B.C.D", 0, "A.B"},
        {"regname", abstract_regname_from_fullname, "/u/LOGO.SFM", -1, nullptr},
        {"regname", abstract_regname_from_fullname, "", 0, ""},
        {"procname", abstract_procfilename_from_fullname, "/u/LOGO.FMEM_001.SFM", 0, "FMEM_001.SFM"},
        {"procname", abstract_procfilename_from_fullname, "A.B.C.D", 0, "C.D"},
        {"procname", abstract_procfilename_from_fullname, "/u/LOGO.SFM", -1, nullptr},
        {"regnum", abstract_regnumstr_from_fullname, "/u/LOGO.FMEM_001.SFM", 0, "001"},
        {"regnum", abstract_regnumstr_from_fullname, "FMEX0012.SFM", 0, "0012"},
        {"regnum", abstract_regnumstr_from_fullname, "FMEM0099.SFM", 0, "0099"},
        {"regnum", abstract_regnumstr_from_fullname, "PLAIN.TXT", -1, nullptr},
        {"regnum", abstract_regnumstr_from_fullname, "PP_099.", -1, nullptr},
        {"regprefix", abstract_regprefixstr_from_fullname, "LOGO.FMEM_001.SFM", 0, "FMEM_"},
    };
    for (const auto &c : cases) {
        char out[64];
        strcpy(out, "untouched");
        EXPECT_EQ(c.fn(c.in, out, sizeof out), c.result) << c.name << " " << c.in;
        if (c.out) {
            EXPECT_STREQ(out, c.out) << c.name << " " << c.in;
        }
    }
    char out[8];
    strcpy(out, "keep");
    EXPECT_EQ(abstract_path_from_fullpath("", out, sizeof out), 0);
    EXPECT_STREQ(out, "keep");
    EXPECT_EQ(abstract_regname_from_fullname(nullptr, out, sizeof out), -1);
    char tiny[4];
    EXPECT_EQ(abstract_procfilename_from_fullname("A.LONGNAME.EXT", tiny, sizeof tiny), 0);
    EXPECT_STREQ(tiny, "LON");
}

std::string header(size_t len)
{
    std::string s(len, '\0');
    for (size_t i = 0; i < len; i++)
        s[i] = static_cast<char>('a' + i % 26);
    return s;
}

TEST(FileName, HeaderNameEdits)
{
    tolm_kit::RootScope rs;
    rs.root.write("/mnt/data/short", std::string(20, 'q'));
    EXPECT_EQ(fio_edit_filename("/mnt/data/short", "FMEM_001.SFM"), 2);
    EXPECT_EQ(rs.root.read("/mnt/data/short"), std::string(20, 'q'));
    EXPECT_EQ(fio_edit_filename("/mnt/data/none", "X"), 1);
    // A macro of its header line alone, shorter than a whole header.
    rs.root.write("/mnt/data/macro", "PNL 0001PNL_0012.PMRMCRO12\n");
    EXPECT_EQ(fio_edit_filename("/mnt/data/macro", "PNL_0007.PMR"), 0);
    EXPECT_EQ(rs.root.read("/mnt/data/macro"), "PNL 0001PNL_0007.PMRMCRO12\n");

    rs.root.write("/mnt/data/s1", header(40));
    EXPECT_EQ(fio_edit_filename("/mnt/data/s1", "FMEM_001.SFM"), 0);
    std::string got = rs.root.read("/mnt/data/s1");
    EXPECT_EQ(got.substr(8, 12), "FMEM_001.SFM");
    EXPECT_EQ(got.substr(0, 8), header(40).substr(0, 8));
    EXPECT_EQ(got.substr(20), header(40).substr(20));

    EXPECT_EQ(fio_edit_filename("/mnt/data/s1", "AB.C"), 0);
    got = rs.root.read("/mnt/data/s1");
    EXPECT_EQ(got.substr(8, 12), std::string("AB.C") + std::string(8, '\0'));

    EXPECT_EQ(fio_edit_regname("/mnt/data/s1", "LOGO"), 0);
    got = rs.root.read("/mnt/data/s1");
    EXPECT_EQ(got.substr(20, 8), std::string("LOGO") + std::string(4, '\0'));
    EXPECT_EQ(got.size(), 40u);
}

TEST(FileName, MacroRegisterNameEdit)
{
    tolm_kit::RootScope rs;
    std::string body = testsupport::concat({std::string(20, 'h'), "OLD,rest of the file\r\n"});
    rs.root.write("/mnt/data/M.PP_001.PMR", body);
    EXPECT_EQ(fio_edit_regname("/mnt/data/M.PP_001.PMR", "NEWNAME"), 0);
    std::string got = rs.root.read("/mnt/data/M.PP_001.PMR");
    EXPECT_EQ(got.size(), body.size() + 4);
    EXPECT_EQ(got, testsupport::concat({std::string(20, 'h'), "NEWNAME,rest of the file\r\n"}));
    rs.root.write("/mnt/data/tiny.pma", "short");
    EXPECT_EQ(fio_edit_regname_macroreg("/mnt/data/tiny.pma", "X"), 2);
    EXPECT_EQ(rs.root.read("/mnt/data/tiny.pma"), "short");
}

} // namespace
