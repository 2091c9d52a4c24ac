// Image import and still export lists: the step chain of each node (the
// conversion, the puts into the chosen registers, the removal of the work
// files; the fetch, uncompression, conversion by the destination's
// extension in any case and removal), the register numbering and the
// nodes that are skipped.
#include "tests/qx2/support/file_kit.h"

#include <regex>

namespace {

using file_kit::events;
using file_kit::Lines;

class ImageImportExport : public file_kit::Fixture {
protected:
    // The base set-up runs first, and the globals changed here are put back before the base
    // tear-down, in the reverse order.
    void SetUp() override
    {
        file_kit::Fixture::SetUp();
        // The node paths name this switcher. A node for a name that was not set up, such as
        // SWR000D009 below, ends as skipped.
        my_switcher(0, "SWR000D001", 1, "6.00");
        DEV_Swr[0].active_line = 3;
        // The old value has to be read before the next line overwrites it, because SYS_FmemV6 is a
        // global that outlives the test. With 1 an export fetches an .SF2 file and uncompresses
        // it; with 0 it fetches the .SFM file directly.
        saved_v6 = SYS_FmemV6;
        SYS_FmemV6 = 1;
    }
    void TearDown() override
    {
        SYS_FmemV6 = saved_v6;
        file_kit::Fixture::TearDown();
    }
    // The node label of a sent line.
    static int label_of(const std::string &line)
    {
        // Reads the digits between "#L" and the next comma, so "#L12," gives 12. A line without a
        // label gives -1, which the check in ok() reports.
        std::smatch m;
        return std::regex_search(line, m, std::regex("#L([0-9]+),")) ? std::stoi(m[1].str()) : -1;
    }
    // Answers the command of `line` OK and returns what was sent next.
    Lines ok(const std::string &line)
    {
        int label = label_of(line);
        EXPECT_GT(label, 0) << line;
        // Two replies answer a command: the first ties its label to an id, the second gives the
        // result for that id. With label 12 the first call in a test sends "X#L12,501" and then
        // "Status#501,OK". A fresh id each time keeps the result of one command apart from that of
        // another.
        int id = ++next_id;
        reply({"File@Frame Memory@X#L" + std::to_string(label) + "," + std::to_string(id),
               "File@Frame Memory@Status#" + std::to_string(id) + ",OK"});
        return sent();
    }
    // Runs one node's chain to its end: every command in order.
    Lines chain(Lines first)
    {
        Lines all;
        // A chain sends its next command when the last one is answered, so exactly one new line
        // means that it goes on. No line ends it. Two or more lines also stop the loop; they are
        // added unanswered, so that an unexpected parallel send shows up in the caller's
        // comparison.
        while (first.size() == 1) {
            all.push_back(first[0]);
            first = ok(first[0]);
        }
        for (const std::string &l : first)
            all.push_back(l);
        return all;
    }
    // The commands without their labels.
    static Lines bare(const Lines &lines)
    {
        Lines out;
        // Turns "#L12,MYHOST:" into "#MYHOST:", so that expected lines need not know which labels
        // were handed out.
        for (const std::string &l : lines)
            out.push_back(std::regex_replace(l, std::regex("#L[0-9]+,"), "#"));
        return out;
    }
    int saved_v6 = 0;
    int next_id = 500;
};

TEST_F(ImageImportExport, ExportRunsGetUncompressRemoveConvertRemoveWithTheExtensionInAnyCase)
{
    struct Case {
        const char *destination;
        const char *converter;
    };
    // The last case has no extension at all and gets the same converter as ".tga".
    const Case cases[] = {
        {"MYHOST:/mnt/usb/usb1/OUT.PNG", "SFM2PNG"}, {"MYHOST:/mnt/usb/usb1/out.png", "SFM2PNG"},
        {"MYHOST:/mnt/usb/usb1/Pic.Tif", "SFM2TIF"}, {"MYHOST:/mnt/usb/usb1/pic.bmp", "SFM2BMP"},
        {"MYHOST:/mnt/usb/usb1/pic.tga", "SFM2TGA"}, {"MYHOST:/mnt/usb/usb1/pic", "SFM2TGA"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.destination);
        File_XferList_Add(&list, "SWR000D001:FMEM_001.SFM", c.destination);
        ASSERT_GT(File_ExecFmExportList(&list, file_kit::on_list, 0), 0);
        Lines lines = bare(chain(sent()));
        const std::string dst = c.destination;
        std::string name = dst.substr(dst.rfind('/') + 1, 3);
        if (name == "OUT" || name == "out")
            name = "OUT";
        // The list is reused from case to case. Five lines in every round also show that no node
        // of an earlier round is run again.
        ASSERT_EQ(lines.size(), 5u) << ::testing::PrintToString(lines);
        // The list asked for FMEM_001.SFM, yet the fetch names the .SF2 file. Only the start of
        // the line is compared, since the rest of the work file's name varies with the
        // destination.
        EXPECT_EQ(lines[0].rfind("put File@Frame Memory@Get#SWR000D001:FMEM_001.SF2,MYHOST:/var/tmp/M", 0), 0u);
        EXPECT_EQ(lines[1].rfind("put File@Frame Memory@Uncompress#MYHOST:/var/tmp/M", 0), 0u);
        // The fetched .SF2 file is the input here and an .SFM file the output. The .SF2 file is
        // removed right after this step, before the conversion starts, and the .SFM file once the
        // conversion has read it.
        EXPECT_NE(lines[1].find(".FMEM_000.SF2,MYHOST:/var/tmp/M"), std::string::npos);
        EXPECT_EQ(lines[1].substr(lines[1].size() - 4), ".SFM");
        EXPECT_EQ(lines[2].rfind("put File@Access@Remove#MYHOST:/var/tmp/M", 0), 0u);
        EXPECT_EQ(lines[2].substr(lines[2].size() - 4), ".SF2");
        EXPECT_EQ(lines[3].rfind(std::string("put File@Frame Memory@") + c.converter + "#MYHOST:/var/tmp/M", 0), 0u)
            << lines[3];
        // The end of the line must equal the whole destination, so "Pic.Tif" keeps its case
        // although the converter was chosen without regard to it.
        EXPECT_EQ(lines[3].substr(lines[3].size() - dst.size()), dst);
        EXPECT_EQ(lines[4].rfind("put File@Access@Remove#MYHOST:/var/tmp/M", 0), 0u);
        EXPECT_EQ(lines[4].substr(lines[4].size() - 4), ".SFM");
        ASSERT_FALSE(events().empty());
        EXPECT_EQ(events().back().what, "status");
        // Cleared so that the checks of the next round see that round's own events.
        events().clear();
        EXPECT_EQ(requests(), 0);
    }
}

TEST_F(ImageImportExport, ExportOfTheFirstGenerationSkipsTheUncompression)
{
    SYS_FmemV6 = 0;
    // The ".SUB" before the extension makes this a sub still: the work file is SPIC, where a plain
    // name would get the prefix M.
    File_XferList_Add(&list, "SWR000D001:FMEM_002.SFM", "MYHOST:/mnt/usb/usb1/PIC.SUB.PNG");
    ASSERT_GT(File_ExecFmExportList(&list, file_kit::on_list, 0), 0);
    EXPECT_EQ(bare(chain(sent())),
              (Lines{"put File@Frame Memory@Get#SWR000D001:FMEM_002.SFM,MYHOST:/var/tmp/SPIC.FMEM_000.SFM",
                     "put File@Frame Memory@SFM2PNG#MYHOST:/var/tmp/SPIC.FMEM_000.SFM,MYHOST:/mnt/usb/usb1/PIC.SUB.PNG",
                     "put File@Access@Remove#MYHOST:/var/tmp/SPIC.FMEM_000.SFM"}));
}

TEST_F(ImageImportExport, ImportOfASubPicturePutsTheSubStillIntoTheFirstRegister)
{
    File_ExecFmImportStartRegNoSet(1);
    // The first argument is a register counted from 0, the second tells which output it is for.
    // The file names count from 1, so output 0 goes to register 4 as FMEM_005 and output 1 to
    // register 6 as FMEM_007.
    File_ExecFmImportRegNoSet(4, 0);
    File_ExecFmImportRegNoSet(6, 1);
    File_XferList_ImportAdd(&list, "MYHOST:/mnt/usb/usb1/PICT.SUB.BMP", "SWR000D001", 0);
    ASSERT_GT(File_ExecFmImportList(&list, file_kit::on_list, 0), 0);
    Lines first = sent();
    ASSERT_EQ(first.size(), 1u);
    const std::string work = "MYHOST:/var/tmp/XPORT/SWR000D001/SPICT.FMEM_001.SF2,MYHOST:/var/tmp/XPORT/SWR000D001/MPICT.FMEM_002.SF2";
    // One command produces both halves. The numbers 001 and 002 in the work names follow the order
    // of the outputs, not the target registers.
    EXPECT_EQ(bare(first), Lines{"put File@Frame Memory@BMP2SFM with Compress#MYHOST:/mnt/usb/usb1/PICT.SUB.BMP," + work + ",4,0,0"});
    // The converter wrote both outputs.
    root.write("/var/tmp/XPORT/SWR000D001/SPICT.FMEM_001.SF2", "s");
    // No converter runs here, so the test makes the files itself, and does so before the OK is
    // sent. Which puts follow depends on the files found: the register name test writes one file
    // and sees one put.
    root.write("/var/tmp/XPORT/SWR000D001/MPICT.FMEM_002.SF2", "m");
    Lines rest = bare(chain(ok(first[0])));
    EXPECT_EQ(rest, (Lines{"put File@Frame Memory@PutV3#MYHOST:/var/tmp/XPORT/SWR000D001/SPICT.FMEM_001.SF2,SWR000D001:FMEM_005.SF2",
                           "put File@Frame Memory@PutV3#MYHOST:/var/tmp/XPORT/SWR000D001/MPICT.FMEM_002.SF2,SWR000D001:FMEM_007.SF2",
                           "put File@Access@Remove#MYHOST:/var/tmp/XPORT/SWR000D001/SPICT.FMEM_001.SF2",
                           "put File@Access@Remove#MYHOST:/var/tmp/XPORT/SWR000D001/MPICT.FMEM_002.SF2"}));
    EXPECT_EQ(FileXfer::import_counter(0), 3);
    EXPECT_EQ(requests(), 0);
}

TEST_F(ImageImportExport, RegisterNamesFromOneThousandAndOfTheExtendedBank)
{
    struct Case {
        int reg;
        int extended;
        const char *name;
    };
    // Register 999 has the number 1000, whose fourth digit takes the place of the underscore, so
    // names keep their length. The extended bank changes FMEM to FMEX and numbers in the same way.
    const Case cases[] = {{999, 0, "FMEM1000.SF2"}, {998, 0, "FMEM_999.SF2"}, {999, 1, "FMEX1000.SF2"}, {998, 1, "FMEX_999.SF2"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        File_ExecFmImportStartRegNoSet(1);
        File_ExecFmImportRegNoSet(c.reg, 0);
        File_XferList_ImportAdd(&list, "MYHOST:/var/nfs/user/A.png", "SWR000D001", c.extended);
        ASSERT_GT(File_ExecFmImportList(&list, file_kit::on_list, 0), 0);
        Lines first = sent();
        ASSERT_EQ(first.size(), 1u);
        EXPECT_NE(first[0].find("@PNG2SFM with Compress#"), std::string::npos) << first[0];
        root.write("/var/tmp/XPORT/SWR000D001/MA.FMEM_001.SF2", "m");
        Lines rest = bare(chain(ok(first[0])));
        ASSERT_EQ(rest.size(), 2u) << ::testing::PrintToString(rest);
        EXPECT_EQ(rest[0], std::string("put File@Frame Memory@PutV3#MYHOST:/var/tmp/XPORT/SWR000D001/MA.FMEM_001.SF2,SWR000D001:") + c.name);
        // Only the first output was written: one put, one removal.
        EXPECT_EQ(rest[1], "put File@Access@Remove#MYHOST:/var/tmp/XPORT/SWR000D001/MA.FMEM_001.SF2");
        // The Remove command is only answered, not carried out, so the test deletes the file
        // itself before the next round.
        std::remove(root.at("/var/tmp/XPORT/SWR000D001/MA.FMEM_001.SF2").c_str());
        EXPECT_EQ(requests(), 0);
    }
}

TEST_F(ImageImportExport, NodesOfUnknownPicturesSourcesOrSwitchersAreSkipped)
{
    // Each node has one reason to be skipped: a picture type without a converter, a source folder
    // that is not accepted, and a switcher that was not set up. The start still returns a positive
    // value.
    File_XferList_ImportAdd(&list, "MYHOST:/mnt/usb/usb1/A.GIF", "SWR000D001", 0);
    File_XferList_ImportAdd(&list, "MYHOST:/mnt/data/B.BMP", "SWR000D001", 0);
    File_XferList_ImportAdd(&list, "MYHOST:/mnt/usb/usb1/C.BMP", "SWR000D009", 0);
    ASSERT_GT(File_ExecFmImportList(&list, file_kit::on_list, 0), 0);
    EXPECT_EQ(sent(), Lines{});
    // The list ended at once, every node skipped; nothing else was touched.
    ASSERT_FALSE(events().empty());
    // Without this flag the test would pass when no list event came at all, as the loop would then
    // check nothing.
    bool listed = false;
    for (const file_kit::Event &e : events())
        if (e.what == "list") {
            listed = true;
            ASSERT_EQ(e.nodes.size(), 3u);
            for (const auto &n : e.nodes)
                EXPECT_EQ(n.first, XFER_SKIPPED);
        }
    EXPECT_TRUE(listed);
    EXPECT_EQ(requests(), 0);
}

TEST_F(ImageImportExport, AnImportKeepsAtMostFourNodesInFlight)
{
    for (int i = 0; i < 6; i++)
        File_XferList_ImportAdd(&list, ("MYHOST:/mnt/usb/usb1/P" + std::to_string(i) + ".TIF").c_str(), "SWR000D001", 0);
    ASSERT_GT(File_ExecFmImportList(&list, file_kit::on_list, 0), 0);
    // None of the commands is answered, so the first four nodes stay open and the other two wait.
    // While this list runs, the start of a second one is refused with -1.
    EXPECT_EQ(sent().size(), 4u);
    EXPECT_EQ(File_ExecFmImportList(&list2, file_kit::on_list, 0), -1);
}

} // namespace
