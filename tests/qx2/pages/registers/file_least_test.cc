// The import numbering of the image import, and the minimal forms the
// file client calls for the menu-macro work files while the macro store
// keeps its registers in their kept copies.
#include "qx2/pages/registers/registers.h"
#include "tests/qx2/support/file_kit.h"

#include <unistd.h>

namespace {

using file_kit::Lines;

class FileXport : public file_kit::Fixture {};

class FileMmTmp : public file_kit::Fixture {
protected:
    void SetUp() override
    {
        file_kit::Fixture::SetUp();
        root.stand_in_tool("/bin/rm");
        ASSERT_EQ(symlink("/bin/mkdir", root.at("/bin/mkdir").c_str()), 0);
    }
    static XferNode node(const char *source, const char *destination)
    {
        XferNode n{};
        std::snprintf(n.source, sizeof n.source, "%s", source);
        std::snprintf(n.destination, sizeof n.destination, "%s", destination);
        return n;
    }
    std::string rm_calls() const { return root.exists("/var/tmp/rm.calls") ? root.read("/var/tmp/rm.calls") : ""; }
};

TEST_F(FileXport, ImportNumberingKeepsEntriesAndCounters)
{
    EXPECT_EQ(File_ExecFmImportStartRegNoSet(5), 0);
    EXPECT_EQ(FileXfer::import_counter(0), 5);
    EXPECT_EQ(FileXfer::import_counter(1), 5);
    EXPECT_EQ(File_ExecFmImportRegNoSet(99, 0), 0);
    EXPECT_EQ(File_ExecFmImportRegNoSet(5000, 5661), 0);
    EXPECT_EQ(File_ExecFmImportRegNoSet(1, 5662), -1);
    EXPECT_EQ(File_ExecFmImportRegNoSet(1, -1), -1);
    EXPECT_EQ(FileXfer::import_register(1), 100);    // entry count e: entry e - 1
    EXPECT_EQ(FileXfer::import_register(5662), 5001);
    EXPECT_EQ(FileXfer::import_register(2), 0);      // never set
    EXPECT_EQ(FileXfer::import_register(0), 9999);   // outside 1 to 5662
    EXPECT_EQ(FileXfer::import_register(5663), 9999);
    File_Reset();
    EXPECT_EQ(FileXfer::import_register(1), 0);
    EXPECT_EQ(FileXfer::import_counter(0), 0);
}

TEST_F(FileMmTmp, SaveWritesTheKeptCopyAsTheWorkFileWhenTheRegisterHoldsAMacro)
{
    XferNode empty = node("MYHOST:/var/tmp/MenuMacro/mm_reg03.tmp", "MYHOST:/mnt/usb/usb1/M3.MMR");
    EXPECT_EQ(mm_macro_tmpfile_save(&empty), 0);
    EXPECT_FALSE(root.exists("/var/tmp/MenuMacro/mm_reg03.tmp"));
    root.write("/mnt/data/Menu_Macro_tmp/mm_reg03.tmp", "Header:M3,1,4\nVQE CH:00000001,00000002\nEvent:put A#1\n");
    EXPECT_EQ(mm_macro_tmpfile_save(&empty), 0); // the folder is made on the way
    EXPECT_EQ(root.read("/var/tmp/MenuMacro/mm_reg03.tmp"), "Header:M3,1,4\nVQE CH:00000001,00000002\nEvent:put A#1\n");
    // Only the register's own work file is ever written.
    size_t logged = client_log_lines();
    XferNode elsewhere = node("MYHOST:/mnt/data/user/mm_reg03.tmp", "x");
    EXPECT_EQ(mm_macro_tmpfile_save(&elsewhere), 0);
    EXPECT_FALSE(root.exists("/mnt/data/user/mm_reg03.tmp"));
    XferNode noreg = node("MYHOST:/var/tmp/MenuMacro/mm_regXY.tmp", "x");
    EXPECT_EQ(mm_macro_tmpfile_save(&noreg), 0);
    XferNode zero = node("MYHOST:/var/tmp/MenuMacro/mm_reg00.tmp", "x");
    EXPECT_EQ(mm_macro_tmpfile_save(&zero), 0);
    EXPECT_EQ(client_log_lines(), logged + 3);
    EXPECT_EQ(mm_macro_tmpfile_save(nullptr), 0);
}

struct LoadRow {
    const char *content; // null: no work file
    int result;
    bool kept;
};

TEST_F(FileMmTmp, LoadChecksTheBudgetAndMakesTheWorkFileTheKeptCopy)
{
    const LoadRow rows[] = {
        {nullptr, 0, false},
        {"Header:NAME,0,10000\n", 0, true},
        {"# comment\nHeader:NAME, 0, 12\nVQE CH:0,0\n", 0, true},
        {"VQE CH:0,0\n", 0, true}, // no header: nothing to count
        {"Header:NAME,0,10001\n", 1, false},
        {"Header:NAME,0,abc\n", 1, false},
        {"Header:NAME,0\n", 1, false},
        {"Header:NAME,0,-5\n", 1, false},
    };
    for (const LoadRow &row : rows) {
        SCOPED_TRACE(row.content ? row.content : "(none)");
        std::remove(root.at("/var/tmp/MenuMacro/mm_reg09.tmp").c_str());
        std::remove(root.at("/mnt/data/Menu_Macro_tmp/mm_reg09.tmp").c_str());
        if (row.content)
            root.write("/var/tmp/MenuMacro/mm_reg09.tmp", row.content);
        XferNode n = node("MYHOST:/mnt/usb/usb1/MENUMACRO/CTRLCPU/NAME.MMR", "MYHOST:/var/tmp/MenuMacro/mm_reg09.tmp");
        EXPECT_EQ(mm_macro_tmpfile_load(&n, n.destination), row.result);
        EXPECT_EQ(root.exists("/mnt/data/Menu_Macro_tmp/mm_reg09.tmp"), row.kept);
        if (row.kept) {
            EXPECT_EQ(root.read("/mnt/data/Menu_Macro_tmp/mm_reg09.tmp"), row.content);
        }
    }
    EXPECT_EQ(mm_macro_tmpfile_load(nullptr, "MYHOST:/var/tmp/none.tmp"), 0);
}

TEST_F(FileMmTmp, DelRemovesOneWorkFileOrAllNinetyNine)
{
    EXPECT_EQ(mm_macro_tmpfile_del(4), 0);
    EXPECT_EQ(rm_calls(), "-f " + root.at("/var/tmp/MenuMacro/mm_reg05.tmp") + "\n");
    std::remove(root.at("/var/tmp/rm.calls").c_str());
    EXPECT_EQ(mm_macro_tmpfile_del(-1), 0);
    std::string want;
    for (int i = 1; i <= 99; i++) {
        char name[64];
        std::snprintf(name, sizeof name, "/var/tmp/MenuMacro/mm_reg%02d.tmp", i);
        want += "-f " + root.at(name) + "\n";
    }
    EXPECT_EQ(rm_calls(), want);
    std::remove(root.at("/var/tmp/rm.calls").c_str());
    EXPECT_EQ(mm_macro_tmpfile_del(99), -1);
    EXPECT_EQ(mm_macro_tmpfile_del(-2), -1);
    EXPECT_EQ(rm_calls(), "");
}

} // namespace
