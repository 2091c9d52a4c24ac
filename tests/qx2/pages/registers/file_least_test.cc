// The import numbering of the image import.
#include "qx2/pages/registers/registers.h"
#include "tests/qx2/support/file_kit.h"

namespace {

// Sets the import start and entry numbers through the exported calls, reads them back through
// FileXfer, and ends with a reset that must clear both.
class FileXport : public file_kit::Fixture {};

TEST_F(FileXport, ImportNumberingKeepsEntriesAndCounters)
{
    EXPECT_EQ(File_ExecFmImportStartRegNoSet(5), 0);
    EXPECT_EQ(FileXfer::import_counter(0), 5);
    EXPECT_EQ(FileXfer::import_counter(1), 5);
    EXPECT_EQ(File_ExecFmImportRegNoSet(99, 0), 0);
    // The second argument is a zero-based index up to 5661, and the number reads back one higher:
    // 5000 put at index 5661 comes back as 5001 from import_register(5662).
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

} // namespace
