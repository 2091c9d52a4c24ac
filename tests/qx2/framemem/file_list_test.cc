// Transfer lists against the scripted text peer: the command of every list
// kind, the passes and their limits, the step chains, memory-card and
// converter work files, retries, progress and error lines on the pane,
// cancel, refused names, background lists, directory lists and menu-macro
// work files.
#include "qx2/pages/menumacro/menumacro.h"
#include "tests/qx2/support/file_kit.h"

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

using file_kit::Event;
using file_kit::events;
using file_kit::Lines;
using NodeView = std::vector<std::pair<int, std::string>>;

// Runs transfer lists from start to end against a peer whose lines the tests write themselves. A
// test adds nodes to a list head, starts it with one of the list functions, compares the command
// lines that went out, feeds back answers and then looks at node states, the pane and the recorded
// callbacks. Nodes and requests draw labels from one counter, so a list of one node has node label
// 1 and request label 2. An acknowledgement ties a node's label to an id, and later status lines
// carry that id alone. Reading the sent lines also consumes them, so a comparison sees just what
// is new since the last one.
class FileXferList : public file_kit::Fixture {
protected:
    // The node's command is acknowledged with id and answered with text.
    void answer(const char *area, int label, int id, const std::string &text)
    {
        // The acknowledgement has to come first: the status line names no label, so the client can
        // find the node only by the id it has just learned.
        reply({std::string("File@") + area + "@X#L" + std::to_string(label) + "," + std::to_string(id),
               std::string("File@") + area + "@Status#" + std::to_string(id) + "," + text});
    }
    static int pane_of(int label)
    {
        // The request is gone once its list has ended, so a test that needs the pane later must
        // fetch it while the list runs. A background list gives 0 here, a vanished request -1.
        FileRequest *r = FileXfer::request_by_label(label);
        return r ? r->pane : -1;
    }
    static std::string pane_text(int pane)
    {
        PaneNode *p = Pane_Find(pane);
        return p && p->text ? p->text : "(no pane)";
    }
};

class FileSteps : public FileXferList {};
class FileCancel : public FileXferList {};
class F1_FileMenuMacro : public FileXferList {};
class FileInstall : public FileXferList {};

// ---------------------------------------------------------------------------
// What the file lists must do.

TEST_F(FileXferList, NewGenerationStillToTheSwitcherSendsCompressPutV3AndRemoveInOrder)
{
    // With this flag a still for the switcher takes three commands instead of one, passes through
    // a work file in a directory named after the switcher, and has its destination changed from
    // .SFM to .SF2.
    SYS_FmemV6 = 1;
    File_XferList_Add(&list, "MYHOST:/mnt/data/x/M.SFM", "SWR000D001:FMEM_005.SFM");
    int label = File_ExecTransferList(&list, file_kit::on_list, 11);
    // The node took label 1 when the list started and the request took the next one, so the value
    // returned is 2.
    ASSERT_EQ(label, 2);
    EXPECT_EQ(sent(), Lines{"put File@Frame Memory@Compress#L1,MYHOST:/mnt/data/x/M.SFM,"
                            "MYHOST:/var/tmp/FMXfer/SWR000D001/M.SFM"});
    reply({"File@Frame Memory@Compress#L1,401", "File@Frame Memory@Status#401,OK"});
    EXPECT_EQ(sent(), Lines{"put File@Frame Memory@PutV3#L1,MYHOST:/var/tmp/FMXfer/SWR000D001/M.SFM,"
                            "SWR000D001:FMEM_005.SF2"});
    reply({"File@Frame Memory@PutV3#L1,402", "File@Frame Memory@Status#402,OK"});
    EXPECT_EQ(sent(), Lines{"put File@Access@Remove#L1,MYHOST:/var/tmp/FMXfer/SWR000D001/M.SFM"});
    // The still has arrived by now, but the node is not finished until the removal of its work
    // file is answered, so nobody has been told yet.
    EXPECT_TRUE(events().empty());
    int pane = pane_of(label);
    EXPECT_TRUE(Pane_Exist(pane));
    reply({"File@Access@Remove#L1,403", "File@Access@Status#403,OK"});
    // The end of a list is told twice, first through the callback and then through a status
    // message. Both still see the nodes, so these must be freed after the second.
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[0].what, "list");
    EXPECT_EQ(events()[0].label, label);
    EXPECT_EQ(events()[0].data, 11);
    EXPECT_EQ(events()[0].nodes, (NodeView{{XFER_DONE, "M.SFM: OK"}}));
    EXPECT_EQ(events()[1].what, "status");
    EXPECT_EQ(events()[1].kind, FREQ_XFERLIST);
    EXPECT_EQ(events()[1].nodes, (NodeView{{XFER_DONE, "M.SFM: OK"}}));
    EXPECT_FALSE(Pane_Exist(pane));
    EXPECT_EQ(list, nullptr); // the queue freed the nodes and emptied the head
    EXPECT_EQ(requests(), 0);
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(count_in_log("Sync..."), 1u);
}

// One first try and three retries make four sends. The label stays L1 throughout while each try
// gets a new id, so an old id must not be taken for the current try.
TEST_F(FileXferList, TransferResultIsRetriedThreeTimesAndTheFourthAddsOneLineToThePane)
{
    File_XferList_Add(&list, "MYHOST:/mnt/data/A.SST", "SWR000D001:A.SST");
    File_XferList_Add(&list, "MYHOST:/mnt/data/B.SST", "SWR000D001:B.SST");
    int label = File_ExecTransferList(&list, file_kit::on_list, 0);
    ASSERT_EQ(label, 3);
    const std::string first = "put File@Transfer@Transfer#L1,MYHOST:/mnt/data/A.SST,SWR000D001:A.SST";
    EXPECT_EQ(sent(), (Lines{first, "put File@Transfer@Transfer#L2,MYHOST:/mnt/data/B.SST,SWR000D001:B.SST"}));
    int pane = pane_of(label);
    // The second node stays in flight, so the pane stays open.
    reply({"File@Transfer@Transfer#L2,599"});
    for (int i = 1; i <= 3; i++) {
        reply({"File@Transfer@Transfer#L1," + std::to_string(500 + i),
               "File@Transfer@Status#" + std::to_string(500 + i) + ",NG([Error] Transfer Result.)"});
        EXPECT_EQ(sent(), Lines{first}) << "retry " << i;
        EXPECT_EQ(count_in_log("Retry FileXfer (" + std::to_string(i) + " times...)"), 1u);
        // The pane stays empty while retries remain. The operator sees one error line for the file
        // instead of four.
        EXPECT_EQ(pane_text(pane), "");
    }
    reply({"File@Transfer@Transfer#L1,510", "File@Transfer@Status#510,NG([Error] Transfer Result.)"});
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(count_in_log("Retry FileXfer (4 times...)"), 0u);
    EXPECT_EQ(pane_text(pane), "A.SST: NG([Error] Transfer Result.)\n");
    EXPECT_EQ(list->state, XFER_ERROR);
    // The counter stops at the limit. The fourth failure is not counted, and no "4 times" line is
    // logged.
    EXPECT_EQ(list->retry, 3);
    // The second node was acknowledged earlier with id 599, so its status line alone is enough to
    // end the list.
    reply({"File@Transfer@Status#599,OK"});
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[0].nodes,
              (NodeView{{XFER_ERROR, "A.SST: NG([Error] Transfer Result.)"}, {XFER_DONE, "B.SST: OK"}}));
}

// ---------------------------------------------------------------------------
// List parser.

TEST_F(FileXferList, IllegalFormatIsFinalAtOnce)
{
    File_XferList_Add(&list, "MYHOST:/mnt/data/A.SST", "SWR000D001:A.SST");
    File_XferList_Add(&list, "MYHOST:/mnt/data/B.SST", "SWR000D001:B.SST");
    int label = File_ExecTransferList(&list, file_kit::on_list, 0);
    sent();
    int pane = pane_of(label);
    // Which errors are retried depends on the text inside the answer: this one ends the node at
    // its first failure, while "Transfer Result." and "Server Not Respond." are sent again.
    answer("Transfer", 1, 520, "NG([Error] Illegal Format)");
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(list->state, XFER_ERROR);
    EXPECT_EQ(pane_text(pane), "A.SST: NG([Error] Illegal Format)\n");
    EXPECT_EQ(count_in_log("Retry FileXfer"), 0u);
    // A second line for the finished node changes nothing.
    reply({"File@Transfer@Status#520,OK"});
    EXPECT_EQ(list->state, XFER_ERROR);
    // A status line for a node that is already finished is logged and dropped. If it were applied,
    // this late OK would turn a failed file into a good one.
    EXPECT_EQ(count_in_log("node L1 (id 520) waits for no reply, state 129"), 1u);
    EXPECT_EQ(pane_text(pane), "A.SST: NG([Error] Illegal Format)\n");
    // "Server Not Respond." ends with a full stop: retried like the other.
    answer("Transfer", 2, 521, "NG([Error] Server Not Respond.)");
    // A retry repeats the same command under the same label, so the node is sent again in place
    // and no new node is made.
    EXPECT_EQ(sent(), Lines{"put File@Transfer@Transfer#L2,MYHOST:/mnt/data/B.SST,SWR000D001:B.SST"});
}

// Progress counts finished nodes, whether they failed or not: one of two gives 50 even though that
// one is an error.
TEST_F(FileXferList, FirstNodeFailsSecondSucceedsProgressFiftyThenHundredThenCallbackMessageAndPaneCloses)
{
    File_XferList_Add(&list, "MYHOST:/mnt/data/A.SST", "SWR000D001:A.SST");
    File_XferList_Add(&list, "MYHOST:/mnt/data/B.SST", "SWR000D001:B.SST");
    int label = File_ExecTransferList(&list, file_kit::on_list, 0);
    int pane = pane_of(label);
    // Lets the recorder note the pane's percentage at the moment of the callback. By the time the
    // test could look for itself, the pane is already closed.
    file_kit::watched_pane() = pane;
    ASSERT_NE(Pane_Find(pane), nullptr);
    EXPECT_STREQ(Pane_Find(pane)->title, "Transfer");
    EXPECT_EQ(Pane_Find(pane)->f[0], 0);
    EXPECT_STREQ(Pane_Find(pane)->progline, "Just a moment, please...");
    answer("Transfer", 1, 530, "NG([Error] FTP Connect)");
    EXPECT_EQ(Pane_Find(pane)->f[0], 50);
    EXPECT_STREQ(Pane_Find(pane)->progline, "A.SST: NG([Error] FTP Connect)");
    EXPECT_EQ(pane_text(pane), "A.SST: NG([Error] FTP Connect)\n");
    EXPECT_TRUE(events().empty());
    answer("Transfer", 2, 531, "OK");
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[0].what, "list");
    // A value of 100 proves the order at the end: the bar is filled first, then the callback runs,
    // and the pane closes after that.
    EXPECT_EQ(events()[0].pane_percent, 100);
    EXPECT_EQ(events()[1].what, "status");
    EXPECT_EQ(events()[1].nodes, (NodeView{{XFER_ERROR, "A.SST: NG([Error] FTP Connect)"}, {XFER_DONE, "B.SST: OK"}}));
    EXPECT_FALSE(Pane_Exist(pane));
}

// The limit on files under way applies to stills that need a work file, not to register files, so
// ten commands leave in one go.
TEST_F(FileXferList, TenRegisterFilesGoAtOnce)
{
    for (int i = 0; i < 10; i++)
        File_XferList_Add(&list, ("MYHOST:/mnt/data/R" + std::to_string(i) + ".SSS").c_str(),
                          ("SWR000D001:R" + std::to_string(i) + ".SSS").c_str());
    File_ExecTransferList(&list, file_kit::on_list, 0);
    Lines want;
    for (int i = 0; i < 10; i++)
        want.push_back("put File@Transfer@Transfer#L" + std::to_string(i + 1) + ",MYHOST:/mnt/data/R" +
                       std::to_string(i) + ".SSS,SWR000D001:R" + std::to_string(i) + ".SSS");
    EXPECT_EQ(sent(), want);
}

// Helpers for lists of stills sent in passes, where the client holds back the remaining nodes
// until the current group is finished.
class FileStillPasses : public FileXferList {
protected:
    // Names are built with a single digit after FMEM_00, so n may be at most 10. An eleventh still
    // would be called FMEM_0010.
    void add_stills(int n)
    {
        for (int i = 0; i < n; i++)
            File_XferList_Add(&list, ("MYHOST:/mnt/data/S" + std::to_string(i) + ".SFM").c_str(),
                              ("SWR000D001:FMEM_00" + std::to_string(i) + ".SFM").c_str());
    }
    // Labels start at 1 and stills at 0, so still 0 goes out as L1. This holds only when the list
    // is the first thing started in the test.
    static std::string compress(int i)
    {
        return "put File@Frame Memory@Compress#L" + std::to_string(i + 1) + ",MYHOST:/mnt/data/S" + std::to_string(i) +
               ".SFM,MYHOST:/var/tmp/FMXfer/SWR000D001/S" + std::to_string(i) + ".SFM";
    }
    // Runs still i through its three steps; the last answer may start the
    // next pass, whose lines come back.
    Lines finish(int i)
    {
        // Three ids are used per still and ten are set apart: still 0 takes 1000 to 1002 and still
        // 1 takes 1010 to 1012, so no id is used twice within a list.
        int id = 1000 + 10 * i;
        answer("Frame Memory", i + 1, id, "OK");
        // The answer to one step must trigger exactly one command, the next step of the same
        // still. A second line would mean that another still had started too early.
        EXPECT_EQ(sent().size(), 1u);
        answer("Frame Memory", i + 1, id + 1, "OK");
        EXPECT_EQ(sent().size(), 1u);
        answer("Access", i + 1, id + 2, "OK");
        return sent();
    }
};

// A pass ends when its last still is finished, not when a place becomes free. Stills 0 to 6
// complete without starting anything, and still 7 then releases stills 8 and 9 together.
TEST_F(FileStillPasses, TenNewGenerationStillsGoEightThenTwoAfterThoseEightAreFinished)
{
    SYS_FmemV6 = 1;
    add_stills(10);
    File_ExecTransferList(&list, file_kit::on_list, 0);
    Lines first;
    for (int i = 0; i < 8; i++)
        first.push_back(compress(i));
    EXPECT_EQ(sent(), first);
    for (int i = 0; i < 7; i++)
        EXPECT_EQ(finish(i), Lines{}) << "still " << i;
    EXPECT_EQ(finish(7), (Lines{compress(8), compress(9)}));
    EXPECT_EQ(finish(8), Lines{});
    // Nine of ten are finished here, and the list still reports nothing: the callback waits for
    // the last node of the last pass.
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(finish(9), Lines{});
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[1].nodes.size(), 10u);
}

TEST_F(FileStillPasses, OnTheRamDiskStillsGoOneAtATime)
{
    SYS_FmemV6 = 1;
    // Brings the size of a pass down from eight to one, so the next still starts only after the
    // work file of the one before has been removed.
    GL_IsRamDisk = 1;
    add_stills(3);
    File_ExecTransferList(&list, file_kit::on_list, 0);
    EXPECT_EQ(sent(), Lines{compress(0)});
    EXPECT_EQ(finish(0), Lines{compress(1)});
    EXPECT_EQ(finish(1), Lines{compress(2)});
    EXPECT_EQ(finish(2), Lines{});
    EXPECT_EQ(events().size(), 2u);
}

// Without the new-generation flag there is no Compress step and no work file, and the limit of
// eight does not apply. The destination keeps its .SFM name.
TEST_F(FileStillPasses, FirstGenerationStillsSentDirectlyAllGoAtOnce)
{
    add_stills(10);
    File_ExecTransferList(&list, file_kit::on_list, 0);
    Lines want;
    for (int i = 0; i < 10; i++)
        want.push_back("put File@Frame Memory@PutV3#L" + std::to_string(i + 1) + ",MYHOST:/mnt/data/S" +
                       std::to_string(i) + ".SFM,SWR000D001:FMEM_00" + std::to_string(i) + ".SFM");
    EXPECT_EQ(sent(), want);
}

// ---------------------------------------------------------------------------
// Memory cards and data-compatibility converters.

class FileConvert : public FileXferList {
protected:
    // The switcher's version decides whether a converter is used, and GL_DataGokan switches the
    // choice on. Both must be set before the list starts, because the first command already
    // depends on them.
    void start(const char *version, const char *source = "MYHOST:/mnt/usb/usb1/DATA.SST")
    {
        my_switcher(0, "SWR000D001", 1, version);
        GL_DataGokan = 1;
        File_XferList_Add(&list, source, "SWR000D001:DATA.SST");
        label = File_ExecTransferList(&list, file_kit::on_list, 0);
        pane = pane_of(label);
    }
    // Filled by start(). The pane number is kept here so that the tests need not look up the
    // request again.
    int label = 0, pane = 0;
};

TEST_F(FileConvert, RegisterFileForVersion545IsConvertedFromTheCardThenTransferredAndRemoved)
{
    start("5.45");
    // The step says what the client does once the command under way is answered. Here the
    // converter is running, and its OK leads to the transfer from the work file.
    EXPECT_EQ(list->step, XSTEP_CONVERT);
    // The host stands before the program only. The two file names are arguments of a command line
    // and go without it, unlike in the Copy and Transfer commands.
    EXPECT_EQ(sent(), Lines{"put File@Access@Raw#L1,MYHOST:/usr/local/sbin/dg_setup 5.45 "
                            "/mnt/usb/usb1/DATA.SST /var/tmp/usb1/DATA.SST"});
    EXPECT_EQ(pane_text(pane), "File Converting...\n");
    answer("Access", 1, 601, "OK");
    // The work file keeps the last directory of the card path, so /mnt/usb/usb1 becomes
    // /var/tmp/usb1. Files of the same name on two cards therefore do not share a work file.
    EXPECT_EQ(sent(), Lines{"put File@Transfer@Transfer#L1,MYHOST:/var/tmp/usb1/DATA.SST,SWR000D001:DATA.SST"});
    answer("Transfer", 1, 602, "OK");
    // The work file is removed after the transfer is answered, since the peer reads it until then.
    EXPECT_EQ(sent(), Lines{"put File@Access@Remove#L1,MYHOST:/var/tmp/usb1/DATA.SST"});
    answer("Access", 1, 603, "OK");
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[0].nodes, (NodeView{{XFER_DONE, "DATA.SST: OK"}}));
}

// The daemon splits the converter's command line at blanks: names with a
// blank go in double quotes.
TEST_F(FileConvert, ANameWithABlankIsQuotedOnTheConverterLine)
{
    // The directory "my data" is carried over into the work path, so both arguments hold a blank
    // and both need quotes. Without them the converter would get four words instead of two.
    start("5.45", "MYHOST:/mnt/usb/my data/DATA.SST");
    EXPECT_EQ(sent(), Lines{"put File@Access@Raw#L1,MYHOST:/usr/local/sbin/dg_setup 5.45 "
                            "\"/mnt/usb/my data/DATA.SST\" \"/var/tmp/my data/DATA.SST\""});
}

TEST_F(FileConvert, RegisterFileForVersion600IsCopiedFromTheCardThenTransferredAndRemoved)
{
    start("6.00");
    // Version 6.00 has no converter, so the file is copied from the card unchanged. The remaining
    // two commands are the same as after a conversion.
    EXPECT_EQ(list->step, XSTEP_USB_IN);
    EXPECT_EQ(sent(), Lines{"put File@Access@Copy#L1,MYHOST:/mnt/usb/usb1/DATA.SST,MYHOST:/var/tmp/usb1/DATA.SST"});
    EXPECT_EQ(pane_text(pane), "");
    answer("Access", 1, 611, "OK");
    EXPECT_EQ(sent(), Lines{"put File@Transfer@Transfer#L1,MYHOST:/var/tmp/usb1/DATA.SST,SWR000D001:DATA.SST"});
    answer("Transfer", 1, 612, "OK");
    EXPECT_EQ(sent(), Lines{"put File@Access@Remove#L1,MYHOST:/var/tmp/usb1/DATA.SST"});
    answer("Access", 1, 613, "OK");
    EXPECT_EQ(events().size(), 2u);
}

// A converter that refuses the file does not fail the node. The client goes back to the original
// on the card and transfers it directly.
TEST_F(FileConvert, AFailedConversionFallsBackToThePlainTransfer)
{
    start("5.50");
    sent();
    answer("Access", 1, 621, "NG([Error] Not Supported)");
    EXPECT_EQ(sent(), Lines{"put File@Transfer@Transfer#L1,MYHOST:/mnt/usb/usb1/DATA.SST,SWR000D001:DATA.SST"});
    EXPECT_EQ(list->state, XFER_SENT);
    // No work file came into being, so no further step is left and the answer to the transfer ends
    // the node without a Remove.
    EXPECT_EQ(list->step, XSTEP_NONE);
    EXPECT_STREQ(list->message, "DATA.SST: Can't convert file.");
    EXPECT_EQ(pane_text(pane), "File Converting...\nDATA.SST: Can't convert file.\n");
    answer("Transfer", 1, 622, "OK");
    ASSERT_EQ(events().size(), 2u);
    // The node counts as done, but its message keeps the warning and is lengthened. A plain "OK"
    // would hide that the data went over unconverted.
    EXPECT_EQ(events()[0].nodes, (NodeView{{XFER_DONE, "DATA.SST: Can't convert file. It is not supported version."}}));
}

struct GokanRow {
    const char *destination;
    int model;
    const char *version;
    const char *command; // null: none
};

TEST_F(FileConvert, ConverterChoiceByHostModelVersionAndExtension)
{
    const GokanRow rows[] = {
        {"SWR000D001:A.SST", 1, "5.45", "dg_setup 5.45"},
        {"SWR000D001:A.SIS", 2, "5.42", "dg_initstat 5.42"},
        {"SWR000D001:A.SSS", 1, "5.43", "dg_snapshot 5.43"},
        {"SWR000D001:A.SKF", 1, "5.44", "dg_keyframe 5.44"},
        {"SWR000D001:A.SKS", 1, "5.46", "dg_keyss 5.46"},
        {"SWR000D001:A.SWS", 1, "5.47", "dg_wipess 5.47"},
        {"SWR000D001:A.SDS", 1, "5.48", "dg_vqess 5.48"},
        {"SWR000D001:A.SKM", 1, "5.49", "dg_keymem 5.49"},
        {"SWR000D001:A.SVM", 1, "5.5", "dg_vprocmem 5.5"},
        {"SWR000D001:A.SST", 1, "5.60a", "dg_setup 5.60a"},
        {"SWR000D001:A.SST", 1, "5.7", "dg_setup 5.7"},
        {"SWR000D001:A.SST", 1, "5.8", "dg_setup 5.8"},
        {"SWR000D001:A.SST", 1, "5.91", "dg_setup 5.91"},
        // Extensions are tested in their order, anywhere in the name.
        {"SWR000D001:A.SIS.SST", 1, "5.45", "dg_setup 5.45"},
        {"SWR000D001:/x.SKF/A.SVM", 1, "5.45", "dg_keyframe 5.45"},
        {"SWR000D001:A.SFM", 1, "5.45", nullptr},
        {"SWR000D001:A.sst", 1, "5.45", nullptr},
        {"SWR000D001:A.SST", 1, "5.41", nullptr},
        {"SWR000D001:A.SST", 1, "5.4", nullptr},
        {"SWR000D001:A.SST", 1, "6.00", nullptr},
        {"SWR000D001:A.SST", 1, "", nullptr},
        {"SWR000D001:A.SST", 3, "5.45", nullptr},  // model type above 2
        {"SWR000D002:A.SST", 1, "5.45", nullptr},  // not a switcher of this panel
        {"SWR000D00:A.SST", 1, "5.45", nullptr},
        {"SWR000D001:A.SST", 1, "5.45\"x", nullptr}, // not a version word
        {"SWR000D001:A.SST", 1, "5.45 x", nullptr},
    };
    for (const GokanRow &row : rows) {
        SCOPED_TRACE(std::string(row.destination) + " " + row.version);
        // Clears the switcher left by the previous row, so that the result depends on this row's
        // model and version alone.
        DeviceTables_Reset();
        my_switcher(0, "SWR000D001", row.model, row.version);
        GL_DataGokan = 1;
        char out[64] = "unchanged";
        // The version text is placed in a command line as it stands, for example 5.60a in
        // "dg_setup 5.60a". That is why a version holding a quote or a blank must give no command
        // at all.
        bool got = FileXfer::check_datagokan(row.destination, out, sizeof out);
        EXPECT_EQ(got, row.command != nullptr);
        if (row.command) {
            EXPECT_STREQ(out, row.command);
        }
    }
    GL_DataGokan = 0;
    char out[64];
    EXPECT_FALSE(FileXfer::check_datagokan("SWR000D001:A.SST", out, sizeof out));
    GL_DataGokan = 1;
    // With the tables empty the destination's host matches nothing, so there is no version to
    // choose a converter by.
    DeviceTables_Reset(); // no switcher of this panel
    EXPECT_FALSE(FileXfer::check_datagokan("SWR000D001:A.SST", out, sizeof out));
}

TEST_F(FileConvert, TheSecondSwitcherOfThePanelIsFoundByItsHostName)
{
    my_switcher(0, "SWR000D001", 1, "6.00");
    my_switcher(1, "SWR000D002", 1, "5.45");
    GL_DataGokan = 1;
    char out[64];
    ASSERT_TRUE(FileXfer::check_datagokan("SWR000D002:X.SSS", out, sizeof out));
    EXPECT_STREQ(out, "dg_snapshot 5.45");
    EXPECT_FALSE(FileXfer::check_datagokan("SWR000D001:X.SSS", out, sizeof out));
}

// ---------------------------------------------------------------------------
// Step chains.

struct StepRow {
    // The step a node stands at before the call, which selects the command to send next.
    int step;
    int next;        // -1: the node is done
    const char *line; // the command sent
};

// The table calls the step function directly, without a request, to show each move alone: the
// command that goes out, the new step, and the node's return to the sent state.
TEST_F(FileSteps, EveryStepOfTheChainSendsItsCommand)
{
    const StepRow rows[] = {
        {XSTEP_USB_OUT, XSTEP_REMOVE, "put File@Access@Copy#L9,MYHOST:/var/tmp/w.SST,SWR000D001:d.SST"},
        {XSTEP_USB_IN, XSTEP_REMOVE, "put File@Transfer@Transfer#L9,MYHOST:/var/tmp/w.SST,SWR000D001:d.SST"},
        {XSTEP_CONVERT, XSTEP_REMOVE, "put File@Transfer@Transfer#L9,MYHOST:/var/tmp/w.SST,SWR000D001:d.SST"},
        {XSTEP_PUT, XSTEP_REMOVE, "put File@Frame Memory@PutV3#L9,MYHOST:/var/tmp/w.SST,SWR000D001:d.SST"},
        {XSTEP_UNCOMPRESS, XSTEP_REMOVE, "put File@Frame Memory@Uncompress#L9,MYHOST:/var/tmp/w.SST,SWR000D001:d.SST"},
        {XSTEP_REMOVE, XSTEP_NONE, "put File@Access@Remove#L9,MYHOST:/var/tmp/w.SST"},
        {XSTEP_NONE, -1, nullptr},
        {5, -1, nullptr},
        // The image-import (101-104) and still-export (111-114) steps have
        // their own chains, checked with those lists.
    };
    for (const StepRow &row : rows) {
        SCOPED_TRACE(row.step);
        XferNode n{};
        std::snprintf(n.source, sizeof n.source, "MYHOST:/mnt/data/s.SST");
        std::snprintf(n.destination, sizeof n.destination, "SWR000D001:d.SST");
        std::snprintf(n.work, sizeof n.work, "MYHOST:/var/tmp/w.SST");
        n.label = 9;
        // This is how a node looks just after an OK. The step function either puts it back to sent
        // or leaves it done.
        n.state = XFER_DONE;
        n.step = row.step;
        // The result tells the caller whether the node goes on: 1 when another command has left, 0
        // when the node is finished and may be counted.
        int more = FileXfer::next_step(nullptr, &n);
        if (row.line) {
            EXPECT_EQ(more, 1);
            EXPECT_EQ(n.state, XFER_SENT);
            EXPECT_EQ(n.step, row.next);
            EXPECT_STREQ(n.last_command, row.line);
            EXPECT_EQ(sent(), Lines{row.line});
        } else {
            EXPECT_EQ(more, 0);
            EXPECT_EQ(n.state, XFER_DONE);
            // Step 5 is not known to the chain. It ends the node like XSTEP_NONE does, and the
            // field is left as it was.
            EXPECT_EQ(n.step, row.step);
            EXPECT_EQ(sent(), Lines{});
        }
    }
}

// The peer first writes to a work file under /var/tmp, and a separate Copy brings it to the card.
// This holds for a local source as well as for one on the switcher.
TEST_F(FileSteps, FileBoundForTheCardGoesThroughAWorkFileAndAFailedCopyRemovesIt)
{
    File_XferList_Add(&list, "MYHOST:/mnt/data/A.SST", "MYHOST:/mnt/usb/usb1/A.SST");
    File_XferList_Add(&list, "SWR000D001:B.SST", "MYHOST:/mnt/usb/usb1/B.SST");
    File_ExecTransferList(&list, file_kit::on_list, 0);
    EXPECT_EQ(sent(), (Lines{"put File@Transfer@Transfer#L1,MYHOST:/mnt/data/A.SST,MYHOST:/var/tmp/usb1/A.SST",
                             "put File@Transfer@Transfer#L2,SWR000D001:B.SST,MYHOST:/var/tmp/usb1/B.SST"}));
    answer("Transfer", 1, 701, "OK");
    EXPECT_EQ(sent(), Lines{"put File@Access@Copy#L1,MYHOST:/var/tmp/usb1/A.SST,MYHOST:/mnt/usb/usb1/A.SST"});
    answer("Access", 1, 702, "OK");
    EXPECT_EQ(sent(), Lines{"put File@Access@Remove#L1,MYHOST:/var/tmp/usb1/A.SST"});
    answer("Transfer", 2, 703, "OK");
    EXPECT_EQ(sent(), Lines{"put File@Access@Copy#L2,MYHOST:/var/tmp/usb1/B.SST,MYHOST:/mnt/usb/usb1/B.SST"});
    // The copy to the card fails: the work file is removed without a label.
    answer("Access", 2, 704, "NG([Error] Copy Result)");
    // With "Lx" in place of a number no node is waiting for the answer, so a failed node can clean
    // up behind itself and still be finished at once.
    EXPECT_EQ(sent(), Lines{"put File@Access@Remove#Lx,MYHOST:/var/tmp/usb1/B.SST"});
    EXPECT_EQ(list->next->state, XFER_ERROR);
    // The first node's Remove is the last answer outstanding. The unlabelled Remove of the second
    // node is never answered here, and the list ends all the same.
    answer("Access", 1, 705, "OK");
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[0].nodes, (NodeView{{XFER_DONE, "A.SST: OK"}, {XFER_ERROR, "B.SST: NG([Error] Copy Result)"}}));
}

// In this direction the name on the switcher changes, .SFM to .SF2 and .SFA to .SF4, while the
// local file keeps the name the caller gave it.
TEST_F(FileSteps, NewGenerationStillFromTheSwitcherIsFetchedCompressedThenUncompressed)
{
    SYS_FmemV6 = 1;
    File_XferList_Add(&list, "SWR000D001:FMEM_005.SFM", "MYHOST:/mnt/data/x/M.SFM");
    File_XferList_Add(&list, "SWR000D001:FMEM_006.SFA", "MYHOST:/mnt/data/x/N.SFA");
    File_ExecTransferList(&list, file_kit::on_list, 0);
    EXPECT_EQ(sent(),
              (Lines{"put File@Frame Memory@Get#L1,SWR000D001:FMEM_005.SF2,MYHOST:/var/tmp/FMXfer/SWR000D001/M.SFM",
                     "put File@Frame Memory@Get#L2,SWR000D001:FMEM_006.SF4,MYHOST:/var/tmp/FMXfer/SWR000D001/N.SFA"}));
    answer("Frame Memory", 1, 711, "OK");
    EXPECT_EQ(sent(),
              Lines{"put File@Frame Memory@Uncompress#L1,MYHOST:/var/tmp/FMXfer/SWR000D001/M.SFM,MYHOST:/mnt/data/x/M.SFM"});
    answer("Frame Memory", 1, 712, "OK");
    EXPECT_EQ(sent(), Lines{"put File@Access@Remove#L1,MYHOST:/var/tmp/FMXfer/SWR000D001/M.SFM"});
    // Canceled while its work file exists: the work file is removed.
    answer("Frame Memory", 2, 713, "OK");
    // Takes the Uncompress line of the second node out of the way, so that the next comparison
    // sees the cleanup alone.
    sent();
    answer("Frame Memory", 2, 714, "Canceled");
    EXPECT_EQ(sent(), Lines{"put File@Access@Remove#Lx,MYHOST:/var/tmp/FMXfer/SWR000D001/N.SFA"});
    // An answer of "Canceled" is neither success nor error: the node is marked skipped and nothing
    // is sent again.
    EXPECT_EQ(list->next->state, XFER_SKIPPED);
    // The message carries the name used towards the switcher, .SF4, and not the .SFA the caller
    // put into the list.
    EXPECT_STREQ(list->next->message, "FMEM_006.SF4: Canceled");
}

TEST_F(FileSteps, FirstGenerationStillsThroughTheCard)
{
    File_XferList_Add(&list, "SWR000D001:FMEM_001.SFM", "MYHOST:/mnt/usb/usb1/A.SFM");
    File_XferList_Add(&list, "MYHOST:/mnt/usb/usb1/B.SFM", "SWR000D001:FMEM_002.SFM");
    File_ExecTransferList(&list, file_kit::on_list, 0);
    EXPECT_EQ(sent(), (Lines{"put File@Frame Memory@Get#L1,SWR000D001:FMEM_001.SFM,MYHOST:/var/tmp/usb1/A.SFM",
                             "put File@Access@Copy#L2,MYHOST:/mnt/usb/usb1/B.SFM,MYHOST:/var/tmp/usb1/B.SFM"}));
    // The copy from the card is under way and a still must follow it with PutV3. XSTEP_USB_IN
    // would lead to the plain Transfer command that register files use.
    EXPECT_EQ(list->next->step, XSTEP_PUT);
    answer("Access", 2, 721, "OK");
    EXPECT_EQ(sent(), Lines{"put File@Frame Memory@PutV3#L2,MYHOST:/var/tmp/usb1/B.SFM,SWR000D001:FMEM_002.SFM"});
    answer("Frame Memory", 1, 722, "OK");
    // The fetched still is copied on to the card with its .SFM name kept, since first-generation
    // stills have no Uncompress step in between.
    EXPECT_EQ(sent(), Lines{"put File@Access@Copy#L1,MYHOST:/var/tmp/usb1/A.SFM,MYHOST:/mnt/usb/usb1/A.SFM"});
}

// ---------------------------------------------------------------------------
// Every list function.

struct ListRow {
    const char *name;
    // Wraps the call so that one table can hold functions with differing arguments, and so that
    // the loop can pass a null pointer and an empty head as well as the real list.
    std::function<int(XferNode **)> call;
    int kind;
    const char *caption; // null: no pane
    const char *line;    // node label 1; source "MYHOST:/mnt/data/S.SFM", destination "SWR000D001:D.SFM"
};

// The same source and destination go through each list function, so the rows differ just in the
// command word, the request kind and the pane's caption.
TEST_F(FileXferList, EveryListFunctionSendsItsExactLineAndOpensItsPane)
{
    using namespace file_kit;
    const ListRow rows[] = {
        {"File_ExecTransferList_BG", [](XferNode **l) { return File_ExecTransferList_BG(l, on_list, 0); },
         FREQ_XFERLIST_BG, nullptr, "put File@Transfer@Transfer#L1,MYHOST:/mnt/data/S.SFM,SWR000D001:D.SFM"},
        {"File_ExecFmGetList", [](XferNode **l) { return File_ExecFmGetList(l, on_list, 0); }, FREQ_FMGETLIST,
         "Transfer", "put File@Frame Memory@Get#L1,MYHOST:/mnt/data/S.SFM,SWR000D001:D.SFM"},
        {"File_ExecFmGetList_BG", [](XferNode **l) { return File_ExecFmGetList_BG(l, on_list, 0); },
         FREQ_FMGETLIST_BG, nullptr, "put File@Frame Memory@Get#L1,MYHOST:/mnt/data/S.SFM,SWR000D001:D.SFM"},
        {"File_ExecFmPutList", [](XferNode **l) { return File_ExecFmPutList(l, on_list, 0); }, FREQ_FMPUTLIST,
         "Transfer", "put File@Frame Memory@PutV3#L1,MYHOST:/mnt/data/S.SFM,SWR000D001:D.SFM"},
        {"File_ExecFmMkThumbList_BG", [](XferNode **l) { return File_ExecFmMkThumbList_BG(l, on_list, 0); },
         FREQ_FMMKTHUMB_BG, nullptr, "put File@Frame Memory@Make Thumbnail#L1,MYHOST:/mnt/data/S.SFM,SWR000D001:D.SFM"},
        {"File_ExecFmSFM2TIFList", [](XferNode **l) { return File_ExecFmSFM2TIFList(l, on_list, 0); }, FREQ_SFM2TIF,
         "Export", "put File@Frame Memory@SFM2TIF#L1,MYHOST:/mnt/data/S.SFM,SWR000D001:D.SFM"},
        {"File_ExecFmTIF2SFMList", [](XferNode **l) { return File_ExecFmTIF2SFMList(l, on_list, 0); }, FREQ_TIF2SFM,
         "Import", "put File@Frame Memory@TIF2SFM#L1,MYHOST:/mnt/data/S.SFM,SWR000D001:D.SFM"},
        {"File_ExecFmSFM2BMPList", [](XferNode **l) { return File_ExecFmSFM2BMPList(l, on_list, 0); }, FREQ_SFM2BMP,
         "Export", "put File@Frame Memory@SFM2BMP#L1,MYHOST:/mnt/data/S.SFM,SWR000D001:D.SFM"},
        {"File_ExecFmBMP2SFMList", [](XferNode **l) { return File_ExecFmBMP2SFMList(l, on_list, 0); }, FREQ_BMP2SFM,
         "Import", "put File@Frame Memory@BMP2SFM#L1,MYHOST:/mnt/data/S.SFM,SWR000D001:D.SFM"},
        {"File_ExecFmSFM2TGAList", [](XferNode **l) { return File_ExecFmSFM2TGAList(l, on_list, 0); }, FREQ_SFM2TGA,
         "Export", "put File@Frame Memory@SFM2TGA#L1,MYHOST:/mnt/data/S.SFM,SWR000D001:D.SFM"},
        {"File_ExecFmTGA2SFMList", [](XferNode **l) { return File_ExecFmTGA2SFMList(l, on_list, 0); }, FREQ_TGA2SFM,
         "Import", "put File@Frame Memory@TGA2SFM#L1,MYHOST:/mnt/data/S.SFM,SWR000D001:D.SFM"},
        {"File_ExecFieldInvert", [](XferNode **l) { return File_ExecFieldInvert(l, on_list, 0); }, FREQ_FIELDINVERT,
         "Field Invert", "put File@Frame Memory@FieldInvert#L1,MYHOST:/mnt/data/S.SFM"},
        {"File_ExecCopyList", [](XferNode **l) { return File_ExecCopyList(l, on_list, 0); }, FREQ_COPYLIST, "Copy",
         "put File@Access@Copy#L1,MYHOST:/mnt/data/S.SFM,SWR000D001:D.SFM"},
        {"MM_File_ExecCopyList(1)", [](XferNode **l) { return MM_File_ExecCopyList(1, l, on_list, 0); }, FREQ_COPYLIST,
         "Transfer", "put File@Access@Copy#L1,MYHOST:/mnt/data/S.SFM,SWR000D001:D.SFM"},
        {"MM_File_ExecCopyList(0)", [](XferNode **l) { return MM_File_ExecCopyList(0, l, on_list, 0); }, FREQ_COPYLIST,
         "Copy", "put File@Access@Copy#L1,MYHOST:/mnt/data/S.SFM,SWR000D001:D.SFM"},
        {"File_ExecMoveList", [](XferNode **l) { return File_ExecMoveList(l, on_list, 0); }, FREQ_MOVELIST, "Rename",
         "put File@Access@Move#L1,MYHOST:/mnt/data/S.SFM,SWR000D001:D.SFM"},
        {"File_ExecRemoveList", [](XferNode **l) { return File_ExecRemoveList(l, on_list, 0); }, FREQ_REMOVELIST,
         "Delete", "put File@Access@Remove#L1,MYHOST:/mnt/data/S.SFM"},
        {"File_ExecCopydirList", [](XferNode **l) { return File_ExecCopydirList(l, on_list, 0); }, FREQ_COPYDIRLIST,
         "Copy", "put File@Access@Copydir#L1,MYHOST:/mnt/data/S.SFM,SWR000D001:D.SFM"},
        {"File_ExecListDirList", [](XferNode **l) { return File_ExecListDirList(l, on_list, 0); }, FREQ_LISTDIRLIST,
         "Scanning Directory", "put File@Access@ListDir#L1,MYHOST:/mnt/data/S.SFM"},
        {"File_ExecMakeVector", [](XferNode **l) { return File_ExecMakeVector(l, on_list, 0); }, FREQ_MAKEVECTOR,
         "Make Vector File", "put File@Access@MakeVector#L1,MYHOST:/mnt/data/S.SFM,SWR000D001:D.SFM"},
        {"File_ExecTransferList", [](XferNode **l) { return File_ExecTransferList(l, on_list, 0); }, FREQ_XFERLIST,
         "Transfer", "put File@Frame Memory@PutV3#L1,MYHOST:/mnt/data/S.SFM,SWR000D001:D.SFM"},
    };
    for (const ListRow &row : rows) {
        SCOPED_TRACE(row.name);
        // The rows expect node label 1 and request label 2, so the numbering must begin afresh for
        // each of them.
        File_Reset();
        Pane_Reset();
        XferNode *empty = nullptr;
        // An empty list and a null pointer are both refused with -1 before a request exists. The
        // caller gets no callback in that case.
        EXPECT_EQ(row.call(&empty), -1);
        EXPECT_EQ(row.call(nullptr), -1);
        EXPECT_EQ(requests(), 0);
        File_XferList_Add(&list, "MYHOST:/mnt/data/S.SFM", "SWR000D001:D.SFM");
        EXPECT_EQ(row.call(&list), 2);
        EXPECT_EQ(sent(), Lines{row.line});
        EXPECT_EQ(list->state, XFER_SENT);
        EXPECT_STREQ(list->last_command, row.line);
        FileRequest *r = FileXfer::request_by_label(2);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->kind, row.kind);
        if (!row.caption) {
            // Background lists hold 0 as their pane, and the pane checks below have nothing to
            // look at.
            EXPECT_EQ(r->pane, 0);
            continue;
        }
        PaneNode *p = Pane_Find(r->pane);
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(p->title, row.caption);
        // Scanning a directory shows its waiting text in the body of the pane instead of the
        // progress line, and it cannot be cancelled by a button.
        if (row.kind == FREQ_LISTDIRLIST) {
            EXPECT_STREQ(p->text, "Just a moment, please...");
            EXPECT_STREQ(p->progline, "");
            EXPECT_NE(p->buttons[0].id, 1); // no Cancel button
        } else {
            EXPECT_STREQ(p->text, "");
            EXPECT_STREQ(p->progline, "Just a moment, please...");
            EXPECT_EQ(p->buttons[0].id, 1);
            EXPECT_STREQ(p->buttons[0].caption, "Cancel");
        }
        // Only the transfer, get and put lists light a route lamp.
        bool lamp = row.kind == FREQ_XFERLIST || row.kind == FREQ_FMGETLIST || row.kind == FREQ_FMPUTLIST;
        // Lamp 2 is the ordinary route, as no data port is set up here. The other lists never
        // touch the lamp, which therefore stays 0.
        EXPECT_EQ(p->f[4], lamp ? 2 : 0);
    }
}

// The get and put lists treat the card like the general transfer list does, with a work file on
// the way and its removal as the last step.
TEST_F(FileXferList, CardStepsOfTheGetAndPutLists)
{
    File_XferList_Add(&list, "SWR000D001:FMEM_001.SFM", "MYHOST:/mnt/usb/usb1/A.SFM");
    File_ExecFmGetList(&list, file_kit::on_list, 0);
    EXPECT_EQ(sent(), Lines{"put File@Frame Memory@Get#L1,SWR000D001:FMEM_001.SFM,MYHOST:/var/tmp/usb1/A.SFM"});
    answer("Frame Memory", 1, 731, "OK");
    EXPECT_EQ(sent(), Lines{"put File@Access@Copy#L1,MYHOST:/var/tmp/usb1/A.SFM,MYHOST:/mnt/usb/usb1/A.SFM"});
    answer("Access", 1, 732, "OK");
    EXPECT_EQ(sent(), Lines{"put File@Access@Remove#L1,MYHOST:/var/tmp/usb1/A.SFM"});

    // The first list is still waiting for the answer to its Remove, so two lists are in progress.
    // Its node and request used labels 1 and 2, and this node becomes L3.
    File_XferList_Add(&list2, "MYHOST:/mnt/usb/usb1/B.SFM", "SWR000D001:FMEM_002.SFM");
    File_ExecFmPutList(&list2, file_kit::on_list, 0);
    EXPECT_EQ(sent(), Lines{"put File@Access@Copy#L3,MYHOST:/mnt/usb/usb1/B.SFM,MYHOST:/var/tmp/usb1/B.SFM"});
    answer("Access", 3, 733, "OK");
    EXPECT_EQ(sent(), Lines{"put File@Frame Memory@PutV3#L3,MYHOST:/var/tmp/usb1/B.SFM,SWR000D001:FMEM_002.SFM"});
    answer("Frame Memory", 3, 734, "OK");
    EXPECT_EQ(sent(), Lines{"put File@Access@Remove#L3,MYHOST:/var/tmp/usb1/B.SFM"});
}

// The data port is up and enabled, and both lists name the same two files. The lamp differs
// because the transfer list looks at the switcher path and the get list at the local one.
TEST_F(FileXferList, TheInitialRouteLampComesFromTheFirstUnsentNode)
{
    my_switcher(0, "SWR000D001", 1, "6.00");
    GL_FMDataPortStatus[0] = 1;
    GL_FMDataPortDisable[0] = 0x01;
    // Transfer lists read the source, the get list the destination.
    File_XferList_Add(&list, "SWR000D001:FMEM_001.SFM", "MYHOST:/mnt/data/A.SFM");
    int transfer = File_ExecTransferList(&list, file_kit::on_list, 0);
    EXPECT_EQ(Pane_Find(pane_of(transfer))->f[4], 3);
    File_XferList_Add(&list2, "SWR000D001:FMEM_001.SFM", "MYHOST:/mnt/data/A.SFM");
    int get = File_ExecFmGetList(&list2, file_kit::on_list, 0);
    EXPECT_EQ(Pane_Find(pane_of(get))->f[4], 2);
}

TEST_F(FileXferList, RouteNoticesMoveThePaneLampButRouteTwoChangesNothing)
{
    File_XferList_Add(&list, "MYHOST:/mnt/data/A.SST", "SWR000D001:A.SST");
    File_XferList_Add(&list, "MYHOST:/mnt/data/B.SST", "SWR000D001:B.SST");
    int label = File_ExecTransferList(&list, file_kit::on_list, 0);
    int pane = pane_of(label);
    // Route notices name the transfer by id, so the node must be acknowledged before a notice can
    // find its pane.
    reply({"File@Transfer@Transfer#L1,740"});
    EXPECT_EQ(Pane_Find(pane)->f[4], 2);
    reply({"FILEXFER@Transfer Route#740,MYHOST:/mnt/data/A.SST,1"});
    // Route 1 in a notice shows as lamp 3 and route 0 as lamp 2. The numbers of the notice are not
    // those of the lamp.
    EXPECT_EQ(Pane_Find(pane)->f[4], 3);
    reply({"FILEXFER@Transfer Route#740,MYHOST:/mnt/data/A.SST,2"});
    EXPECT_EQ(Pane_Find(pane)->f[4], 3);
    reply({"FILEXFER@Transfer Route#740,MYHOST:/mnt/data/A.SST,0"});
    EXPECT_EQ(Pane_Find(pane)->f[4], 2);
    // A copy list is not a transfer: its lamp stays.
    File_XferList_Add(&list2, "MYHOST:/mnt/data/C.SST", "MYHOST:/mnt/data/D.SST");
    int copy = File_ExecCopyList(&list2, file_kit::on_list, 0);
    int lamp = Pane_Find(pane_of(copy))->f[4];
    // The first list used labels 1 and 2 for its nodes and 3 for its request, so the copy's node
    // is L4.
    reply({"File@Access@Copy#L4,741", "FILEXFER@Transfer Route#741,MYHOST:/mnt/data/C.SST,1"});
    EXPECT_EQ(Pane_Find(pane_of(copy))->f[4], lamp);
}

TEST_F(FileXferList, RouteNoticesAlsoLightTheRestoreLampWhileABackgroundTransferRuns)
{
    // The bit must be set before the list starts, because it is at the start that the list's pane
    // becomes the remembered background pane.
    BkgdFileTransfer_Set(0x71510000, 1);
    File_XferList_Add(&list, "MYHOST:/mnt/data/A.SST", "SWR000D001:A.SST");
    int label = File_ExecTransferList(&list, file_kit::on_list, 0);
    int pane = pane_of(label);
    EXPECT_EQ(FileXfer::bkgd_pane(), pane);
    reply({"File@Transfer@Transfer#L1,750", "FILEXFER@Transfer Route#750,x,1"});
    // Closing the pane without sending the quit message leaves the request running. This is what a
    // change of page looks like to the transfer, in contrast to a Cancel.
    Pane_Quit(pane);
    int restored = PaneProgress_RestoreCreate(1);
    ASSERT_NE(Pane_Find(restored), nullptr);
    // The new pane takes its lamp, title and progress line from values kept apart from the old
    // pane, which no longer exists at this point.
    EXPECT_EQ(Pane_Find(restored)->f[4], 3);
    EXPECT_STREQ(Pane_Find(restored)->title, "Transfer");
    EXPECT_STREQ(Pane_Find(restored)->progline, "Just a moment, please...");
    Pane_Quit(restored);
}

TEST_F(FileXferList, WhileAnotherPageOwnsTheBackgroundTransferOnlyTheRestorePaneShowsProgress)
{
    BkgdFileTransfer_Set(0x71210000, 1); // the Effect page owns it; the page shown is 7151
    File_XferList_Add(&list, "MYHOST:/mnt/data/A.SST", "SWR000D001:A.SST");
    File_XferList_Add(&list, "MYHOST:/mnt/data/B.SST", "SWR000D001:B.SST");
    int label = File_ExecTransferList(&list, file_kit::on_list, 0);
    int pane = pane_of(label);
    answer("Transfer", 1, 760, "NG([Error] FTP Connect)");
    // The bar of this pane stays at 0 although one of two nodes is finished, but the error line is
    // still added to its text. The restored pane gets both.
    EXPECT_EQ(Pane_Find(pane)->f[0], 0);
    EXPECT_EQ(pane_text(pane), "A.SST: NG([Error] FTP Connect)\n");
    int restored = PaneProgress_RestoreCreate(1);
    ASSERT_NE(Pane_Find(restored), nullptr);
    EXPECT_EQ(Pane_Find(restored)->f[0], 50);
    EXPECT_STREQ(Pane_Find(restored)->progline, "A.SST: NG([Error] FTP Connect)");
    EXPECT_STREQ(Pane_Find(restored)->text, "A.SST: NG([Error] FTP Connect)\n");
    Pane_Quit(restored);
}

TEST_F(FileXferList, WaitingThumbnailsAreReleasedWhenAFrameMemoryListEnds)
{
    File_XferList_Add(&list, "MYHOST:/mnt/data/A.SST", "SWR000D001:A.SST");
    File_ExecTransferList(&list, file_kit::on_list, 0);
    // Set while the list is running, so that the change to 0 can only come from its end.
    GL_FMThumbnailGetAfter = 1;
    answer("Transfer", 1, 770, "OK");
    EXPECT_EQ(GL_FMThumbnailGetAfter, 0);
    // A copy list does not.
    File_XferList_Add(&list, "MYHOST:/mnt/data/A.SST", "MYHOST:/mnt/data/B.SST");
    File_ExecCopyList(&list, file_kit::on_list, 0);
    GL_FMThumbnailGetAfter = 1;
    // The ended transfer list used labels 1 and 2, and the same head now holds a new node with
    // label 3.
    answer("Access", 3, 771, "OK");
    EXPECT_EQ(GL_FMThumbnailGetAfter, 1);
    EXPECT_EQ(requests(), 0);
}

// ---------------------------------------------------------------------------
// Refused names, background and directory lists.

TEST_F(FileXferList, ANodeWithAnIllegalNameIsAnErrorOnThePaneAndTheListGoesOn)
{
    File_XferList_Add(&list, "MYHOST:/mnt/data/A.SST", "SWR000D001:A.SST");
    File_XferList_Add(&list, "MYHOST:/mnt/data/B,C.SST", "SWR000D001:B.SST");
    File_XferList_Add(&list, "MYHOST:/mnt/data/D.SST", "SWR000D001:D\nE.SST");
    File_XferList_Add(&list, "MYHOST:/mnt/data/F.SST", "SWR000D001:F.SST");
    size_t logged = client_log_lines();
    int label = File_ExecTransferList(&list, file_kit::on_list, 0);
    // A comma separates the fields of a command and a newline ends it, so neither may occur in a
    // name. The refused nodes still use up labels 2 and 3, which is why the last file goes out as
    // L4.
    EXPECT_EQ(sent(), (Lines{"put File@Transfer@Transfer#L1,MYHOST:/mnt/data/A.SST,SWR000D001:A.SST",
                             "put File@Transfer@Transfer#L4,MYHOST:/mnt/data/F.SST,SWR000D001:F.SST"}));
    // The message shows the name of the source even where the destination is at fault: D.SST is
    // refused because of the newline in its destination.
    EXPECT_EQ(pane_text(pane_of(label)), "B,C.SST: Illegal file name.\nD.SST: Illegal file name.\n");
    // At least one log line per refused node. The lower bound leaves room for other lines written
    // while the list starts.
    EXPECT_GE(client_log_lines(), logged + 2);
    answer("Transfer", 1, 780, "OK");
    answer("Transfer", 4, 781, "OK");
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[0].nodes, (NodeView{{XFER_DONE, "A.SST: OK"},
                                           {XFER_ERROR, "B,C.SST: Illegal file name."},
                                           {XFER_ERROR, "D.SST: Illegal file name."},
                                           {XFER_DONE, "F.SST: OK"}}));
}

// The callback and the status message have both arrived before the start function returns. A
// caller must not rely on having stored the label by the time its callback runs.
TEST_F(FileXferList, AListWhoseEveryNameIsRefusedEndsAtOnce)
{
    File_XferList_Add(&list, "MYHOST:/mnt/data/\"A\".SST", "SWR000D001:A.SST");
    int label = File_ExecCopyList(&list, file_kit::on_list, 5);
    EXPECT_EQ(label, 2);
    EXPECT_EQ(sent(), Lines{});
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[0].what, "list");
    EXPECT_EQ(events()[0].data, 5);
    EXPECT_EQ(events()[1].nodes, (NodeView{{XFER_ERROR, "\"A\".SST: Illegal file name."}}));
    EXPECT_EQ(requests(), 0);
    // The pane was opened and closed within the same call, so none is left on the screen.
    EXPECT_EQ(Pane_GetActiveID(), 0);
    // Background lists too, without a pane.
    File_XferList_Add(&list, "SWR000D001:V,1", "MYHOST:/var/tmp/version2/SWR1");
    File_ExecTransferList_BG(&list, file_kit::on_list, 6);
    // The count runs on from the first list: its two events and the two of the background list
    // make four.
    EXPECT_EQ(events().size(), 4u);
    EXPECT_EQ(requests(), 0);
}

TEST_F(FileXferList, ANameHoldingAnyControlCharacterIsRefusedAndNeverSent)
{
    // A name taken from a store listing may hold any byte: a tab or another
    // control character goes no more into a line than a comma does.
    const struct {
        const char *what, *source, *message;
    } cases[] = {
        {"tab", "MYHOST:/mnt/data/A\tB.SST", "A\tB.SST: Illegal file name."},
        {"0x01", "MYHOST:/mnt/data/A\x01.SST", "A\x01.SST: Illegal file name."},
        {"0x1F", "MYHOST:/mnt/data/A\x1F.SST", "A\x1F.SST: Illegal file name."},
        {"0x7F", "MYHOST:/mnt/data/A\x7F.SST", "A\x7F.SST: Illegal file name."},
        {"escape", "MYHOST:/mnt/data/A\x1B[2J.SST", "A\x1B[2J.SST: Illegal file name."},
    };
    int data = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier cases left their own two events behind, and the count below is meant for this
        // case alone.
        events().clear();
        File_XferList_Add(&list, c.source, "MYHOST:/mnt/data/B.SST");
        // A positive label comes back although the list has already ended. Refusing a name is a
        // failure of the node and not of the call.
        ASSERT_GT(File_ExecCopyList(&list, file_kit::on_list, ++data), 0);
        EXPECT_EQ(sent(), Lines{});
        ASSERT_EQ(events().size(), 2u);
        EXPECT_EQ(events()[1].nodes, (NodeView{{XFER_ERROR, c.message}}));
        EXPECT_EQ(requests(), 0);
    }
    // Printable bytes above 0x7F (a name in another character set) pass.
    File_XferList_Add(&list, "MYHOST:/mnt/data/\xC3\xA9.SST", "MYHOST:/mnt/data/B.SST");
    File_ExecCopyList(&list, file_kit::on_list, ++data);
    // Plain char may be signed, and these bytes are then negative. A check that merely compares
    // with 0x20 would refuse them as control characters.
    EXPECT_EQ(sent().size(), 1u);
}

// The same error text that is sent again three times in a foreground list is final here, so a
// caller that wants another try has to start a new list.
TEST_F(FileXferList, BackgroundListsEndWithoutPaneRetryOrFurtherStep)
{
    File_XferList_Add(&list, "SWR000D001:VERSION.DAT", "MYHOST:/var/tmp/version2/SWR1");
    File_XferList_Add(&list, "SWR000D002:VERSION.DAT", "MYHOST:/mnt/usb/usb1/SWR2");
    int label = File_ExecTransferList_BG(&list, file_kit::on_list, 8);
    // The second file goes straight to the card path without a work file. A background list sends
    // one command per node and has no later step to copy or clean up.
    EXPECT_EQ(sent(), (Lines{"put File@Transfer@Transfer#L1,SWR000D001:VERSION.DAT,MYHOST:/var/tmp/version2/SWR1",
                             "put File@Transfer@Transfer#L2,SWR000D002:VERSION.DAT,MYHOST:/mnt/usb/usb1/SWR2"}));
    EXPECT_EQ(Pane_GetActiveID(), 0);
    answer("Transfer", 1, 790, "NG([Error] Transfer Result.)");
    EXPECT_EQ(sent(), Lines{});
    answer("Transfer", 2, 791, "OK");
    EXPECT_EQ(sent(), Lines{});
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[0].label, label);
    EXPECT_EQ(events()[0].data, 8);
    EXPECT_EQ(events()[1].kind, FREQ_XFERLIST_BG);
    EXPECT_EQ(events()[1].nodes,
              (NodeView{{XFER_ERROR, "VERSION.DAT: NG([Error] Transfer Result.)"}, {XFER_DONE, "VERSION.DAT: OK"}}));
    // No sync follows either, although one destination lies on the card.
    EXPECT_EQ(count_in_log("Sync..."), 0u);
    // The ended list is freed and its head emptied; an empty list starts nothing.
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(File_ExecTransferList_BG(&list, file_kit::on_list, 9), -1);
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(events().size(), 2u);
}

// Follows the version query from its command lines to the switcher table, with the peer's part of
// the work, the fetched file, written by the test.
TEST_F(FileXferList, TheRuntimesVersionListReadsTheFetchedVersionFiles)
{
    my_switcher(0, "SWR000D001", 1, "");
    Get_DeviceVersion();
    const Lines lines = sent();
    const std::string swr = "SWR000D001:VERSION.DAT,MYHOST:/var/tmp/version2/SWR1";
    // Other devices may be asked in the same list, so the test looks for this switcher's line
    // instead of expecting it alone.
    ASSERT_NE(std::find_if(lines.begin(), lines.end(), [&](const std::string &l) { return l.find(swr) != std::string::npos; }),
              lines.end());
    // The file must be in place before the answers are given, because the list's end is the moment
    // at which the client reads it.
    root.write("/var/tmp/version2/SWR1", "Model X\nVersion 5.45 build\n");
    int id = 795;
    for (const std::string &l : lines) {
        ASSERT_EQ(l.rfind("put File@Transfer@Transfer#L", 0), 0u) << l;
        // The prefix checked above is 28 characters long, so the number starts there, and atoi
        // stops at the comma behind it. Ids count up from 795 so that no two nodes share one.
        answer("Transfer", std::atoi(l.c_str() + 28), id++, "OK");
    }
    // The version is the word after "Version" in the second line of the file. The "build" behind
    // it is left out.
    EXPECT_STREQ(DEV_Swr[0].version, "5.45");
    EXPECT_EQ(requests(), 0);
}

// Directory paths end with a slash, so the text after the last one would be empty. The messages
// use the directory's own name, DIR1, instead.
TEST_F(FileXferList, DirectoryCopiesNameTheDirectoryAndEndWithTheCallback)
{
    File_XferList_Add(&list, "MYHOST:/mnt/usb/usb1/DIR1/", "MYHOST:/mnt/data/user/DIR1/");
    File_XferList_Add(&list, "MYHOST:/mnt/usb/usb1/DIR2/", "MYHOST:/mnt/data/user/DIR2/");
    int label = File_ExecCopydirList(&list, file_kit::on_list, 0);
    int pane = pane_of(label);
    answer("Access", 1, 800, "NG([Error] Dir Operation)");
    EXPECT_EQ(pane_text(pane), "DIR1: NG([Error] Dir Operation)\n");
    EXPECT_STREQ(Pane_Find(pane)->progline, "DIR1: NG([Error] Dir Operation)");
    EXPECT_EQ(Pane_Find(pane)->f[0], 50);
    answer("Access", 2, 801, "OK");
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[1].kind, FREQ_COPYDIRLIST);
    EXPECT_EQ(events()[1].nodes, (NodeView{{XFER_ERROR, "DIR1: NG([Error] Dir Operation)"}, {XFER_DONE, "DIR2: OK"}}));
    EXPECT_FALSE(Pane_Exist(pane));
}

// A listing answers with many status lines for one id. An entry line is passed on at once as an
// event, and the node stays open until OK or an error arrives.
TEST_F(FileXferList, DirectoryListingsReportEntriesAndCloseWithoutCallback)
{
    File_XferList_Add(&list, "MYHOST:/mnt/usb/usb1/A/", "");
    File_XferList_Add(&list, "MYHOST:/", "");
    int label = File_ExecListDirList(&list, file_kit::on_list, 0);
    int pane = pane_of(label);
    reply({"File@Access@ListDir#L1,810", "File@Access@ListDir#L2,811",
           "File@Access@Status#810,NOTES.SST,Mon Jan  5 12:34:56 2009"});
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].kind, FREQ_LISTDIRLIST);
    EXPECT_EQ(events()[0].text, "NOTES.SST");
    // The weekday and the seconds are dropped and the month gets a full stop. A single-digit day
    // keeps its leading blank, so "Jan  5" becomes "Jan. 5" and dates keep the same width.
    EXPECT_EQ(events()[0].extra, "Jan. 5.2009 12:34");
    EXPECT_EQ(list->state, XFER_SENT);
    // A name holding a comma stays whole, its date after the last comma.
    reply({"File@Access@Status#810,A,B.SST,Tue Feb 10 08:15:00 2015"});
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[1].text, "A,B.SST");
    EXPECT_EQ(events()[1].extra, "Feb.10.2015 08:15");
    EXPECT_EQ(list->state, XFER_SENT);
    reply({"File@Access@Status#810,OK"});
    EXPECT_STREQ(Pane_Find(pane)->progline, "");
    // One of two directories is finished, so the bar moves, but unlike in the other lists no
    // result text appears in the progress line.
    EXPECT_EQ(Pane_Find(pane)->f[0], 50);
    reply({"File@Access@Status#811,NG([Error] Path Info)"});
    // The error on the second directory ends the list, and the count stays at the two entries
    // reported. Neither the list callback nor the status message follows.
    EXPECT_EQ(events().size(), 2u);
    EXPECT_FALSE(Pane_Exist(pane));
    EXPECT_EQ(requests(), 0);
}

// ---------------------------------------------------------------------------
// Cancel.

TEST_F(FileCancel, CancelSendsOneCommandForTheAcknowledgedNodeAndMarksAllThreeCanceled)
{
    GL_IsRamDisk = 1; // one still per pass: the third node stays unsent
    File_XferList_Add(&list, "MYHOST:/mnt/data/A.SST", "SWR000D001:A.SST");
    File_XferList_Add(&list, "SWR000D001:FMEM_001.SFM", "MYHOST:/mnt/usb/usb1/S1.SFM");
    File_XferList_Add(&list, "SWR000D001:FMEM_002.SFM", "MYHOST:/mnt/usb/usb1/S2.SFM");
    int label = File_ExecTransferList(&list, file_kit::on_list, 4);
    EXPECT_EQ(sent().size(), 2u);
    // Of the two commands sent, just this one is acknowledged. The three nodes now stand for the
    // three cases a cancel meets: sent, acknowledged and not yet sent.
    reply({"File@Frame Memory@Get#L2,820"});
    EXPECT_EQ(list->state, XFER_SENT);
    EXPECT_EQ(list->next->state, XFER_ACKED);
    EXPECT_EQ(list->next->next->state, XFER_NEW);
    int pane = pane_of(label);
    // The operator's Cancel closes the pane and reports it.
    Pane_Quit(pane);
    SendMessage(LMSG_PANEQUIT, pane, 1, 0, 0);
    // The cancel command needs an id, so the node without an acknowledgement is dropped on the
    // client's side alone, like the one that was never sent.
    EXPECT_EQ(sent(), Lines{"put File@Transfer@Cancel#Lx,820"});
    // The label in the log is the request's: the three nodes took 1 to 3.
    EXPECT_EQ(count_in_log("[Cancel] is selected. (L4)"), 1u);
    ASSERT_EQ(events().size(), 2u);
    // When the client cancels, the name in the message is whatever follows the last "/". A
    // switcher path has none and appears in full, host included.
    const NodeView canceled{{XFER_SKIPPED, "A.SST: Canceled"},
                            {XFER_SKIPPED, "SWR000D001:FMEM_001.SFM: Canceled"},
                            {XFER_SKIPPED, "SWR000D001:FMEM_002.SFM: Canceled"}};
    EXPECT_EQ(events()[0].what, "list");
    EXPECT_EQ(events()[0].data, 4);
    EXPECT_EQ(events()[0].nodes, canceled);
    EXPECT_EQ(events()[1].nodes, canceled);
    EXPECT_EQ(requests(), 0);
    // Its late status lines find no request.
    reply({"File@Frame Memory@Status#820,Canceled"});
    // The request was freed at the cancel, so the peer's own "Canceled" must not start a second
    // callback.
    EXPECT_EQ(events().size(), 2u);
}

TEST_F(FileCancel, AccessListsCancelWithTheAccessCommandAndOtherPanesCancelNothing)
{
    File_XferList_Add(&list, "MYHOST:/mnt/data/A.SST", "MYHOST:/mnt/data/B.SST");
    File_XferList_Add(&list, "MYHOST:/mnt/data/C.SST", "MYHOST:/mnt/data/D.SST");
    int label = File_ExecCopyList(&list, file_kit::on_list, 0);
    reply({"File@Access@Copy#L1,830", "File@Access@Copy#L2,831", "File@Access@Status#830,OK"});
    sent();
    // A pane number that belongs to no request. The quit message goes out for panes of any sort,
    // and the list must still be running afterwards.
    SendMessage(LMSG_PANEQUIT, pane_of(label) + 100, 1, 0, 0);
    EXPECT_EQ(requests(), 1);
    SendMessage(LMSG_PANEQUIT, pane_of(label), 1, 0, 0);
    // The command follows the family of the list, Access here instead of Transfer. Id 830 has
    // already been answered with OK, so 831 is the one left to stop.
    EXPECT_EQ(sent(), Lines{"put File@Access@Cancel#Lx,831"});
    ASSERT_EQ(events().size(), 2u);
    // A node that finished before the cancel keeps its result, and the callback can tell files
    // that were copied from those that were not.
    EXPECT_EQ(events()[0].nodes, (NodeView{{XFER_DONE, "A.SST: OK"}, {XFER_SKIPPED, "C.SST: Canceled"}}));
}

TEST_F(FileCancel, KindsBelow128SendNoCancelCommand)
{
    File_XferList_Add(&list, "MYHOST:/mnt/usb/usb1/A/", "");
    int label = File_ExecListDirList(&list, file_kit::on_list, 0);
    reply({"File@Access@ListDir#L1,835"});
    sent();
    int pane = pane_of(label);
    Pane_Quit(pane);
    SendMessage(LMSG_PANEQUIT, pane, 1, 0, 0);
    // The listing has an acknowledged id, yet nothing is sent: the peer may go on listing, and the
    // client merely stops waiting.
    EXPECT_EQ(sent(), Lines{});
    ASSERT_EQ(events().size(), 2u);
    // A cancelled listing does run the list callback, although one that ends by itself does not. A
    // caller has to be ready for both.
    EXPECT_EQ(events()[0].what, "list");
    EXPECT_EQ(events()[0].nodes, (NodeView{{XFER_SKIPPED, ": Canceled"}})); // the name after the last "/"
    EXPECT_EQ(events()[1].kind, FREQ_LISTDIRLIST);
    EXPECT_EQ(requests(), 0);
}

// ---------------------------------------------------------------------------
// Menu-macro work files.

class FileMenuMacroRows : public F1_FileMenuMacro {
protected:
    void SetUp() override
    {
        F1_FileMenuMacro::SetUp();
        // Calls of rm are recorded in a file under the test root, which lets the tests see when a
        // work file is removed as well as that it is.
        root.stand_in_tool("/bin/rm");
        ASSERT_TRUE(root.wrap_tool("/bin/mkdir"));
        MenuMacro_Reset();
    }
    void TearDown() override
    {
        // The reverse order of SetUp: the macro state is dropped while the fixture underneath it
        // still stands.
        MenuMacro_Reset();
        F1_FileMenuMacro::TearDown();
    }
    // Register n read from a kept copy of this text.
    void keep(int n, const std::string &text)
    {
        // File names count registers from 1 and the tables from 0: keep(5, ...) writes
        // mm_reg05.tmp and loads register index 4.
        char path[64];
        std::snprintf(path, sizeof path, "/mnt/data/Menu_Macro_tmp/mm_reg%02d.tmp", n);
        root.write(path, text);
        // A failed ASSERT leaves this helper but not the test that called it, so later mismatches
        // in the same test may just follow from this one.
        ASSERT_EQ(mm_macro_file_load(n - 1), 0);
    }
    std::string rm_calls() const
    {
        // Without a single call there is no record file, and reading it would fail. An empty
        // string stands for "nothing removed".
        return root.exists("/var/tmp/rm.calls") ? root.read("/var/tmp/rm.calls") : "";
    }
};

TEST_F(FileMenuMacroRows, AMacroSentAwayIsWrittenFromItsKeptCopyAndItsWorkFileRemovedAfterwards)
{
    // The kept text has neither a name line nor an interval. Both appear in the work file, with
    // the interval at 500, which shows that the file is written from the loaded macro and not
    // copied.
    keep(5, "Header:MAC5,0,1\nVQE CH:00000000,00000000\nEvent:put A#1\n");
    File_XferList_Add(&list, "MYHOST:/var/tmp/MenuMacro/mm_reg05.tmp", "MYHOST:/mnt/usb/usb1/MENUMACRO/CTRLCPU/MAC5.MMR");
    File_ExecTransferList(&list, file_kit::on_list, 0);
    // Not a card step: the work file is copied straight to its place.
    EXPECT_EQ(sent(), Lines{"put File@Access@Copy#L1,MYHOST:/var/tmp/MenuMacro/mm_reg05.tmp,"
                            "MYHOST:/mnt/usb/usb1/MENUMACRO/CTRLCPU/MAC5.MMR"});
    EXPECT_EQ(root.read("/var/tmp/MenuMacro/mm_reg05.tmp"), "#FName: mm_reg05.tmp.##################\n"
                                                            "Header:MAC5,0,1\nInterval:500\n"
                                                            "VQE CH:00000000,00000000\nEvent:put A#1\n");
    // The peer reads the work file when it carries out the Copy, so the file must stay until the
    // answer has come.
    EXPECT_EQ(rm_calls(), "");
    answer("Access", 1, 840, "OK");
    // The client removes this file itself with rm. The other work files are removed by a Remove
    // command to the peer.
    EXPECT_EQ(rm_calls(), "-f " + root.at("/var/tmp/MenuMacro/mm_reg05.tmp") + "\n");
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[0].nodes, (NodeView{{XFER_DONE, "mm_reg05.tmp: OK"}}));
}

TEST_F(FileMenuMacroRows, AMacroBroughtBackBecomesTheKeptCopyOrFailsItsBudget)
{
    File_XferList_Add(&list, "MYHOST:/mnt/usb/usb1/MENUMACRO/CTRLCPU/GOOD.MMR", "MYHOST:/var/tmp/MenuMacro/mm_reg07.tmp");
    File_XferList_Add(&list, "MYHOST:/mnt/usb/usb1/MENUMACRO/CTRLCPU/BIG.MMR", "MYHOST:/var/tmp/MenuMacro/mm_reg08.tmp");
    File_ExecCopyList(&list, file_kit::on_list, 0);
    sent();
    // The test plays the peer's part here: by the time a copy is answered with OK, the file has to
    // lie at its destination.
    root.write("/var/tmp/MenuMacro/mm_reg07.tmp", "# macro\nHeader:GOOD,0,20\nVQE CH:00000000,00000000\n");
    root.write("/var/tmp/MenuMacro/mm_reg08.tmp", "Header:BIG,0,10001\n");
    answer("Access", 1, 850, "OK");
    EXPECT_EQ(root.read("/mnt/data/Menu_Macro_tmp/mm_reg07.tmp"),
              "#FName: mm_reg07.tmp.##################\nHeader:GOOD,0,20\nInterval:500\nVQE CH:00000000,00000000\n");
    // Register 7 has index 6. The count of 20 is the last number of its Header line, so the macro
    // has been loaded into memory and not just stored on disk.
    EXPECT_EQ(reg_data[6].count, 20);
    // The peer reports success, but the count of 10001 is refused when the macro is loaded. The
    // client then turns the node into an error and keeps no copy.
    answer("Access", 2, 851, "OK");
    EXPECT_FALSE(root.exists("/mnt/data/Menu_Macro_tmp/mm_reg08.tmp"));
    EXPECT_EQ(reg_data[7].events, nullptr);
    // The work file goes away in both cases, whether the macro was accepted or not.
    EXPECT_EQ(rm_calls(), "-f " + root.at("/var/tmp/MenuMacro/mm_reg07.tmp") + "\n-f " +
                              root.at("/var/tmp/MenuMacro/mm_reg08.tmp") + "\n");
    ASSERT_EQ(events().size(), 2u);
    // The message made by the client itself has no blank after the colon, unlike those built from
    // the peer's answers. Code that compares these texts has to allow for both.
    EXPECT_EQ(events()[0].nodes,
              (NodeView{{XFER_DONE, "GOOD.MMR: OK"}, {XFER_ERROR, "BIG.MMR:NG([Error] Transfer Result)"}}));
}

// The work file does not exist before the call, so the list function must write it before the Copy
// command leaves. Otherwise the peer would find nothing to copy.
TEST_F(FileMenuMacroRows, TheMenuMacroCopyListWritesTheWorkFileFirst)
{
    keep(12, "Header:M12,0,1\nVQE CH:00000000,00000000\nEvent:put B#1\n");
    File_XferList_Add(&list, "MYHOST:/var/tmp/MenuMacro/mm_reg12.tmp", "MYHOST:/var/nfs/user/MENUMACRO/M12.MMR");
    MM_File_ExecCopyList(1, &list, file_kit::on_list, 0);
    EXPECT_EQ(root.read("/var/tmp/MenuMacro/mm_reg12.tmp"), "#FName: mm_reg12.tmp.##################\n"
                                                            "Header:M12,0,1\nInterval:500\n"
                                                            "VQE CH:00000000,00000000\nEvent:put B#1\n");
    EXPECT_EQ(sent(), Lines{"put File@Access@Copy#L1,MYHOST:/var/tmp/MenuMacro/mm_reg12.tmp,"
                            "MYHOST:/var/nfs/user/MENUMACRO/M12.MMR"});
}

// ---------------------------------------------------------------------------
// The blocking install transfer: the peer's lines are written before the
// call, so the client reads them from inside its own wait.

TEST_F(FileInstall, InstallPutReturnsZeroOnOkAndMinusOneOnAnError)
{
    // The call blocks until it has a result, so the answer must be waiting in the socket
    // beforehand. The label in it has to be known in advance: L1 here and L2 for the next call.
    ASSERT_TRUE(testsupport::send_all(daemon.text(), "File@Transfer@Transfer#L1,900\nFile@Transfer@Status#900,OK\n"));
    EXPECT_EQ(File_InstallPut("/var/tmp/install/pkg.rpm", "/tmp/pkg.rpm", "SWR000D001"), 0);
    EXPECT_EQ(sent(), Lines{"put File@Transfer@Transfer#L1,MYHOST:/var/tmp/install/pkg.rpm,SWR000D001:/tmp/pkg.rpm"});
    // The blocking call leaves no request behind on success or on failure, so nothing can report a
    // result later.
    EXPECT_EQ(requests(), 0);
    ASSERT_TRUE(testsupport::send_all(daemon.text(),
                                      "File@Transfer@Transfer#L2,901\nFile@Transfer@Status#901,NG([Error] No Space)\n"));
    EXPECT_EQ(File_InstallPut("/var/tmp/install/pkg.rpm", "/tmp/pkg.rpm", "SWR000D001"), -1);
    EXPECT_EQ(requests(), 0);
    // A name of 130 characters is too long for the command and is refused, as is one holding a
    // comma. No answer has been prepared for these two calls, so both must return without waiting.
    std::string longname(130, 'x');
    EXPECT_EQ(File_InstallPut(longname.c_str(), "/tmp/pkg.rpm", "SWR000D001"), -1);
    EXPECT_EQ(File_InstallPut("/var/tmp/a,b", "/tmp/pkg.rpm", "SWR000D001"), -1);
    EXPECT_EQ(requests(), 0);
}

TEST_F(FileInstall, InstallPutGivesUpAfterItsTimeOutCancelsAndIgnoresTheLateStatus)
{
    // Shortens the wait to one second, which the test really spends in each of its two calls.
    GL_InstallPutTimeout = 1;
    // An acknowledgement without a status line: the client knows the id and then hears nothing
    // more.
    ASSERT_TRUE(testsupport::send_all(daemon.text(), "File@Transfer@Transfer#L1,910\n"));
    EXPECT_EQ(File_InstallPut("/var/tmp/install/pkg.rpm", "/tmp/pkg.rpm", "SWR000D001"), -1);
    EXPECT_EQ(sent(), (Lines{"put File@Transfer@Transfer#L1,MYHOST:/var/tmp/install/pkg.rpm,SWR000D001:/tmp/pkg.rpm",
                             "put File@Transfer@Cancel#Lx,910"}));
    EXPECT_EQ(requests(), 0);
    EXPECT_EQ(count_in_log("File_InstallPut: no result for L1 within 1 seconds; canceled"), 1u);
    size_t logged = count_in_log("file status of id 910 ignored: no such request");
    reply({"File@Transfer@Status#910,OK"});
    // The late OK finds no request and is merely logged. The call has already returned -1, and
    // that result stands even if the file did arrive.
    EXPECT_EQ(count_in_log("file status of id 910 ignored: no such request"), logged + 1);
    // Without an acknowledgement there is no id to cancel.
    EXPECT_EQ(File_InstallPut("/var/tmp/install/pkg.rpm", "/tmp/pkg.rpm", "SWR000D001"), -1);
    // One line and no Cancel, because the id that command needs was never given. The call still
    // returns -1 after its wait.
    EXPECT_EQ(sent(), Lines{"put File@Transfer@Transfer#L2,MYHOST:/var/tmp/install/pkg.rpm,SWR000D001:/tmp/pkg.rpm"});
    EXPECT_EQ(requests(), 0);
}

} // namespace
