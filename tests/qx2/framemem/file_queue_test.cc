// The file-transfer request queue against the scripted text peer: labels,
// requests, acknowledgements and status lines read by the runtime, the
// single, find, still-find, USB and data-port parsers, route notices,
// cancel of a single transfer, refused names and bad replies.
#include "tests/qx2/support/file_kit.h"

#include <cstdio>
#include <functional>
#include <sstream>

namespace {

using file_kit::Event;
using file_kit::events;
using file_kit::Lines;

// The three suites add nothing to the shared fixture; the separate class names let queue,
// single-request and bad-reply tests be run by suite.
class FileQueue : public file_kit::Fixture {};
class FileSingle : public file_kit::Fixture {};
class F1_FileBadReply : public file_kit::Fixture {};

// The format must hold exactly one %d, for the label. Text beyond 511 characters would be cut.
std::string with_label(const char *format, int label)
{
    char buf[512];
    std::snprintf(buf, sizeof buf, format, label);
    return buf;
}

// Everything the queue holds, as text, to show that nothing changed.
std::string snapshot()
{
    // Source and destination names, data and callback are not part of the text, so a change in
    // those alone would not show up in a comparison.
    std::ostringstream s;
    for (FileRequest *r = QueueRoot; r; r = r->next) {
        s << "R" << r->label << "/" << r->peer_id << "/" << r->kind << "/" << r->pane << "[";
        // A request holds the address of the caller's head pointer, not the first node, hence the
        // double step; a request with no list prints empty brackets.
        for (XferNode *n = r->list ? *r->list : nullptr; n; n = n->next)
            s << "N" << n->label << "/" << n->peer_id << "/" << n->state << "/" << n->step << "/" << n->message
              << "/" << n->retry << ";";
        s << "]";
    }
    return s.str();
}

// Labels are given when a list is queued, nodes first and the request after them: A, B and C get 1
// to 3 and the request 4. LabelID holds the next free label, so after Mkdir takes 8 it reads 9.
TEST_F(FileQueue, NodesAndRequestsShareOneAscendingLabelSequence)
{
    LabelID = 0; // taken as 1
    for (const char *f : {"A", "B", "C"})
        File_XferList_Add(&list, (std::string("MYHOST:/mnt/data/") + f).c_str(), (std::string("MYHOST:/x/") + f).c_str());
    FileRequest *r = queue_add(FREQ_COPYLIST, &list, nullptr, 7);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(list->label, 1);
    EXPECT_EQ(list->next->label, 2);
    EXPECT_EQ(list->next->next->label, 3);
    EXPECT_EQ(r->label, 4);
    EXPECT_EQ(r->peer_id, 0);
    // The request points at the test's own list variable, which therefore has to outlive the
    // request.
    EXPECT_EQ(r->list, &list);
    EXPECT_EQ(GetFileCounter(), 1);

    // A continued list (its first node labelled and queued) finds its
    // request again, unchanged.
    File_XferList_Add(&list, "MYHOST:/mnt/data/D", "MYHOST:/x/D");
    // The kind, callback and data passed here are dropped, since the request already exists: it
    // stays a copy list with data 7 and no callback.
    FileRequest *again = queue_add(FREQ_XFERLIST, &list, reinterpret_cast<FileCallback>(file_kit::on_list), 9);
    EXPECT_EQ(again, r);
    EXPECT_EQ(r->kind, FREQ_COPYLIST);
    EXPECT_EQ(r->data, 7);
    EXPECT_EQ(r->callback, nullptr);
    EXPECT_EQ(list->next->next->next->label, 5); // the new node takes the next label
    EXPECT_EQ(requests(), 1);

    // A second list with new nodes is a new request.
    File_XferList_Add(&list2, "MYHOST:/mnt/data/E", "MYHOST:/x/E");
    FileRequest *other = queue_add(FREQ_COPYLIST, &list2, nullptr, 0);
    EXPECT_NE(other, r);
    EXPECT_EQ(list2->label, 6);
    EXPECT_EQ(other->label, 7);
    // Single requests take the request label from the same sequence.
    EXPECT_EQ(File_ExecMkdir("MYHOST:/mnt/data/new", file_kit::on_single, 0), 8);
    EXPECT_EQ(LabelID, 9);
    EXPECT_EQ(requests(), 3);
    // Counted once, as finding the existing request again does not log a second add.
    EXPECT_EQ(count_in_log("file queue is added. (L4)"), 1u);
}

// The first list takes labels 1 and 2 and its request 3, so label 2 names a node and not a
// request. Removing it takes out request 3 with both nodes and sets the caller's list variable to
// null, while the second list is untouched.
TEST_F(FileQueue, RemovingByANodeLabelRemovesTheWholeRequestAndEmptiesTheHead)
{
    File_XferList_Add(&list, "MYHOST:/a/1", "MYHOST:/b/1");
    File_XferList_Add(&list, "MYHOST:/a/2", "MYHOST:/b/2");
    File_XferList_Add(&list2, "MYHOST:/a/3", "MYHOST:/b/3");
    FileRequest *r = queue_add(FREQ_COPYLIST, &list, nullptr, 0);
    queue_add(FREQ_MOVELIST, &list2, nullptr, 0);
    ASSERT_EQ(r->label, 3);
    // The result does not tell whether something was removed: it is 0 here and also for the
    // unknown label 99 below. The checks look at the queue instead.
    EXPECT_EQ(queue_remove(2), 0); // the second node of the first list
    EXPECT_EQ(list, nullptr);
    EXPECT_NE(list2, nullptr);
    ASSERT_EQ(requests(), 1);
    EXPECT_EQ(QueueRoot->kind, FREQ_MOVELIST);
    EXPECT_EQ(count_in_log("file queue is removed. (L3)"), 1u);
    // An unknown label changes nothing.
    EXPECT_EQ(queue_remove(99), 0);
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(GetFileCounter(), 1);
}

// A peer id of 0 means not acknowledged yet. Both requests and the node start with 0, so a plain
// comparison would return the first of them for queue_find(0); the result has to be null.
TEST_F(FileQueue, FindMatchesPeerIdsOfRequestsAndNodesButNeverTheUnacknowledged)
{
    File_XferList_Add(&list, "MYHOST:/a/1", "MYHOST:/b/1");
    FileRequest *lr = queue_add(FREQ_COPYLIST, &list, nullptr, 0);
    int single = File_ExecRemove("MYHOST:/a/9", file_kit::on_single, 0);
    FileRequest *sr = FileXfer::request_by_label(single);
    ASSERT_NE(sr, nullptr);
    EXPECT_EQ(queue_find(0), nullptr);
    sr->peer_id = 40;
    list->peer_id = 41;
    EXPECT_EQ(queue_find(40), sr);
    // A match on a node gives the request that owns it, not the node.
    EXPECT_EQ(queue_find(41), lr);
    EXPECT_EQ(queue_find(42), nullptr);
}

TEST_F(FileQueue, ListHelpersAddImportAddRemoveAndRemoveAll)
{
    std::string longpath(200, 'p');
    // The node keeps 127 of the 200 characters; a longer path is cut without the add being
    // refused.
    File_XferList_Add(&list, longpath.c_str(), "MYHOST:/d/1");
    // The last argument sets extended, which plain adds leave at 0. The label stays 0 until the
    // list is queued.
    File_XferList_ImportAdd(&list, "MYHOST:/mnt/usb/P.BMP", "SWR000D001", 1);
    File_XferList_Add(&list, "MYHOST:/a", "MYHOST:/b");
    EXPECT_EQ(std::strlen(list->source), 127u);
    EXPECT_EQ(list->state, 0);
    EXPECT_EQ(list->label, 0);
    EXPECT_EQ(list->next->extended, 1);
    EXPECT_EQ(list->extended, 0);
    // Only an exact pair is removed.
    EXPECT_EQ(File_XferList_Remove(&list, "MYHOST:/a", "MYHOST:/c"), 0);
    EXPECT_NE(list->next->next, nullptr);
    // The result is 0 with or without a match, so the node itself is checked both times.
    EXPECT_EQ(File_XferList_Remove(&list, "MYHOST:/a", "MYHOST:/b"), 0);
    EXPECT_EQ(list->next->next, nullptr);
    EXPECT_EQ(File_XferList_RemoveAll(&list), 0);
    EXPECT_EQ(list, nullptr);
}

// Every single request sends its exact line with its request label.
struct SingleRow {
    // Each row fixes its own arguments in the call, so functions with different parameters fit one
    // table. The line keeps a %d where the label goes.
    const char *name;
    std::function<int()> call;
    const char *line;
    int kind;
};

// Nothing is acknowledged here, so the requests pile up and each is looked up by its own label.
// Find and Find2 share the kind FREQ_FIND though their lines differ. A null argument to the USB
// calls leaves the field after the comma empty, and the data-port question carries its name in the
// path.
TEST_F(FileSingle, EverySingleRequestSendsItsExactLineWithTheRequestLabel)
{
    using namespace file_kit;
    const SingleRow rows[] = {
        {"File_ExecTransfer", [] { return File_ExecTransfer("MYHOST:/mnt/data/B.SST", "SWR000D001:B.SST", on_single, 0); },
         "put File@Transfer@Transfer#L%d,MYHOST:/mnt/data/B.SST,SWR000D001:B.SST", FREQ_TRANSFER},
        {"File_ExecFmPut", [] { return File_ExecFmPut("MYHOST:/var/tmp/M.SF2", "SWR000D001:FMEM_001.SF2", on_single, 0); },
         "put File@Frame Memory@PutV3#L%d,MYHOST:/var/tmp/M.SF2,SWR000D001:FMEM_001.SF2", FREQ_FMPUT},
        {"File_ExecFmGet",
         [] { return File_ExecFmGet("SWR000D001:FMEM_005.SFT", "MYHOST:/var/tmp/FrameMemory/FM_0005.SFT", on_single, 0); },
         "put File@Frame Memory@Get#L%d,SWR000D001:FMEM_005.SFT,MYHOST:/var/tmp/FrameMemory/FM_0005.SFT", FREQ_FMGET},
        {"File_ExecFmCtrlGet", [] { return File_ExecFmCtrlGet("SWR000D001:FMCTRL.DAT", "MYHOST:/var/tmp/C.DAT", on_single, 0); },
         "put File@Frame Memory@GetCtrl#L%d,SWR000D001:FMCTRL.DAT,MYHOST:/var/tmp/C.DAT", FREQ_FMCTRLGET},
        {"File_ExecFind", [] { return File_ExecFind("MYHOST:/mnt/usb/", "*.SST", on_find, 0); },
         "put File@Access@Find#L%d,MYHOST:/mnt/usb/,*.SST", FREQ_FIND},
        {"File_ExecFind2", [] { return File_ExecFind2("MYHOST:/mnt/usb/", 1, "*.SST", on_find, 0); },
         "put File@Access@Find2#L%d,MYHOST:/mnt/usb/,1,*.SST", FREQ_FIND},
        {"File_ExecListDir", [] { return File_ExecListDir("MYHOST:/mnt/usb/", on_find, 0); },
         "put File@Access@ListDir#L%d,MYHOST:/mnt/usb/", FREQ_LISTDIR},
        {"File_ExecMkdir", [] { return File_ExecMkdir("MYHOST:/mnt/data/N", on_single, 0); },
         "put File@Access@Mkdir#L%d,MYHOST:/mnt/data/N", FREQ_MKDIR},
        {"File_ExecCopy", [] { return File_ExecCopy("MYHOST:/a/X", "MYHOST:/b/X", on_single, 0); },
         "put File@Access@Copy#L%d,MYHOST:/a/X,MYHOST:/b/X", FREQ_COPY},
        {"File_ExecCopydir", [] { return File_ExecCopydir("MYHOST:/a/", "MYHOST:/b/", on_single, 0); },
         "put File@Access@Copydir#L%d,MYHOST:/a/,MYHOST:/b/", FREQ_COPYDIR},
        {"File_ExecRmdir", [] { return File_ExecRmdir("MYHOST:/a/", on_single, 0); }, "put File@Access@Rmdir#L%d,MYHOST:/a/",
         FREQ_RMDIR},
        {"File_ExecMove", [] { return File_ExecMove("MYHOST:/a/X", "MYHOST:/a/Y", on_single, 0); },
         "put File@Access@Move#L%d,MYHOST:/a/X,MYHOST:/a/Y", FREQ_MOVE},
        {"File_ExecRemove", [] { return File_ExecRemove("MYHOST:/a/X", on_single, 0); },
         "put File@Access@Remove#L%d,MYHOST:/a/X", FREQ_REMOVE},
        {"File_ExecFindSFM", [] { return File_ExecFindSFM("MYHOST:/mnt/data/FrameMemory/", "*", on_find, 0); },
         "put File@Access@FindSFM#L%d,MYHOST:/mnt/data/FrameMemory/,*", FREQ_FINDSFM},
        {"File_ExecUSBReload", [] { return File_ExecUSBReload(nullptr, on_usb, 0); },
         "put File@Access@USB Storage Reload#L%d,", FREQ_USBRELOAD},
        {"File_ExecUSBRefresh", [] { return File_ExecUSBRefresh(nullptr, on_usb, 0); },
         "put File@Access@USB Storage Refresh#L%d,", FREQ_USBREFRESH},
        {"File_StatusFMDataPort", [] { return File_StatusFMDataPort("SWR1", on_dataport, 0); },
         "put File@Status@FM Data Port Status@SWR1#L%d", FREQ_FMDATAPORT},
    };
    for (const SingleRow &row : rows) {
        SCOPED_TRACE(row.name);
        // LabelID is the next free label, so its value before the call is the label the call must
        // return.
        int before = LabelID;
        int label = row.call();
        EXPECT_EQ(label, before);
        EXPECT_EQ(sent(), Lines{with_label(row.line, label)});
        FileRequest *r = FileXfer::request_by_label(label);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->kind, row.kind);
        // A single request has no file list of its own and points at the shared NullXfer instead
        // of holding null.
        EXPECT_EQ(r->list, &NullXfer);
        EXPECT_EQ(r->pane, 0);
    }
}

// Two numbers identify a request in turn. Its own label, L1, matches the acknowledgement, which
// brings the daemon's id 300; from then on status lines carry 300 alone. The acknowledgement calls
// nothing back. The status calls the request's callback first, then sends the local message, and
// removes the request.
TEST_F(FileSingle, AcknowledgementAndStatusEndASingleRequestThroughItsCallback)
{
    int label = File_ExecFmGet("SWR000D001:FMEM_005.SFT", "MYHOST:/var/tmp/FrameMemory/FM_0005.SFT", file_kit::on_single, 42);
    ASSERT_EQ(label, 1);
    EXPECT_EQ(sent(), Lines{"put File@Frame Memory@Get#L1,SWR000D001:FMEM_005.SFT,MYHOST:/var/tmp/FrameMemory/FM_0005.SFT"});
    reply({"File@Frame Memory@Get#L1,300"});
    ASSERT_NE(QueueRoot, nullptr);
    EXPECT_EQ(QueueRoot->peer_id, 300);
    EXPECT_TRUE(events().empty());
    reply({"File@Frame Memory@Status#300,NG([Error] Source File Open)"});
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[0].what, "single");
    EXPECT_EQ(events()[0].label, 1);
    EXPECT_EQ(events()[0].data, 42);
    EXPECT_EQ(events()[0].text, "NG([Error] Source File Open)");
    EXPECT_EQ(events()[1].what, "status");
    EXPECT_EQ(events()[1].kind, FREQ_FMGET);
    EXPECT_EQ(events()[1].label, 1);
    EXPECT_EQ(events()[1].text, "NG([Error] Source File Open)");
    EXPECT_EQ(events()[1].extra, "(null)");
    EXPECT_EQ(QueueRoot, nullptr);
    EXPECT_EQ(GetFileCounter(), 0);
    // A status line that comes later finds no request.
    reply({"File@Frame Memory@Status#300,OK"});
    // The count stays at 2, since id 300 went away with its request and the late line reaches no
    // callback.
    EXPECT_EQ(events().size(), 2u);
}

// The cancel line names the daemon's id, so it cannot be sent before the acknowledgement has
// brought one; the early call still returns 0. Sending the cancel does not remove the request: the
// status Canceled does that, through the normal callback. An unknown label gives -1.
TEST_F(FileSingle, CancelSendsTheTransferCancelOnceTheRequestHasItsIdAndTheReplyEndsIt)
{
    int label = File_ExecFmGet("SWR000D001:FMEM_007.SFT", "MYHOST:/var/tmp/FrameMemory/FM_0007.SFT", file_kit::on_single, 7);
    sent();
    // Not acknowledged yet: nothing to cancel on the daemon's side.
    EXPECT_EQ(File_CancelTransfer(label), 0);
    EXPECT_EQ(sent(), Lines{});
    reply({"File@Frame Memory@Get#L1,305"});
    EXPECT_EQ(File_CancelTransfer(label), 0);
    EXPECT_EQ(sent(), Lines{"put File@Transfer@Cancel#Lx,305"});
    EXPECT_EQ(requests(), 1); // the request waits for its reply
    EXPECT_EQ(count_in_log("File_CancelTransfer(1) called."), 2u);
    // The cancel is sent with the fixed text Lx, not with a label, so its own acknowledgement with
    // id 306 belongs to no request and must not disturb the one waiting with id 305.
    reply({"File@Transfer@Cancel#Lx,306", "File@Frame Memory@Status#305,Canceled"});
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[0].text, "Canceled");
    EXPECT_EQ(requests(), 0);
    EXPECT_EQ(File_CancelTransfer(99), -1);
}

// A find stays queued while entries arrive, each giving the callback and then a local message. Mon
// Jan  5 12:34:56 2009 becomes Jan. 5.2009 12:34: the weekday and the seconds are dropped and the
// year moves forward. OK ends the find with null texts to the callback and a closing message of
// its own.
TEST_F(FileSingle, FindEntriesGetTheirDateRewrittenAndTheFinalLineEndsTheFind)
{
    int label = File_ExecFind("MYHOST:/mnt/data/", "*.SFM", file_kit::on_find, 3);
    sent();
    reply({"File@Access@Find#L" + std::to_string(label) + ",310",
           "File@Access@Status#310,/mnt/data/A.SFM,Mon Jan  5 12:34:56 2009"});
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[0].what, "find");
    EXPECT_EQ(events()[0].text, "/mnt/data/A.SFM");
    EXPECT_EQ(events()[0].extra, "Jan. 5.2009 12:34"); // the day keeps its leading blank
    EXPECT_EQ(events()[0].data, 3);
    EXPECT_EQ(events()[1].what, "status");
    EXPECT_EQ(events()[1].kind, FREQ_FIND);
    EXPECT_EQ(events()[1].text, "/mnt/data/A.SFM");
    EXPECT_EQ(events()[1].extra, "Jan. 5.2009 12:34");
    EXPECT_EQ(requests(), 1);
    // A date shorter than its 24-character form is handed on unchanged.
    reply({"File@Access@Status#310,/mnt/data/B.SFM,Mon Jan  5"});
    ASSERT_EQ(events().size(), 4u);
    EXPECT_EQ(events()[2].extra, "Mon Jan  5");
    EXPECT_EQ(events()[3].extra, "Mon Jan  5");
    EXPECT_EQ(count_in_log("shorter than 24 characters, passed on unchanged"), 1u);
    // A name holding a comma stays whole: it is never taken for another
    // file whose name is its first part.
    reply({"File@Access@Status#310,/mnt/data/E,F.ME1_007.SKF,Tue Feb 10 08:15:00 2015"});
    ASSERT_EQ(events().size(), 6u);
    // The date holds no comma, so the last comma in the line is the one that separates it;
    // splitting at the first would give /mnt/data/E.
    EXPECT_EQ(events()[4].text, "/mnt/data/E,F.ME1_007.SKF");
    EXPECT_EQ(events()[4].extra, "Feb.10.2015 08:15");
    EXPECT_EQ(events()[5].text, "/mnt/data/E,F.ME1_007.SKF");
    reply({"File@Access@Status#310,OK"});
    ASSERT_EQ(events().size(), 8u);
    EXPECT_EQ(events()[6].what, "find");
    EXPECT_EQ(events()[6].text, "(null)");
    EXPECT_EQ(events()[6].extra, "(null)");
    EXPECT_EQ(events()[7].what, "findend");
    EXPECT_EQ(events()[7].kind, FREQ_FIND);
    EXPECT_EQ(events()[7].label, label);
    EXPECT_EQ(requests(), 0);
}

// The parser is shared but the messages keep the kind of the request, FREQ_LISTDIR. One entry and
// the final OK make four events: callback and message for each.
TEST_F(FileSingle, ListDirUsesTheFindParser)
{
    int label = File_ExecListDir("MYHOST:/mnt/usb/", file_kit::on_find, 0);
    reply({"File@Access@ListDir#L" + std::to_string(label) + ",311", "File@Access@Status#311,usb1,Tue Feb 10 08:05:00 2015",
           "File@Access@Status#311,OK"});
    ASSERT_EQ(events().size(), 4u);
    EXPECT_EQ(events()[0].extra, "Feb.10.2015 08:05");
    EXPECT_EQ(events()[1].kind, FREQ_LISTDIR);
    EXPECT_EQ(events()[3].what, "findend");
    EXPECT_EQ(events()[3].kind, FREQ_LISTDIR);
    EXPECT_EQ(requests(), 0);
}

// The still-find callback reads the seven fields one after the other.
std::vector<std::string> &sfm_fields()
{
    // A function-local static, so that the plain callback function can reach it. It outlives the
    // test, which is why the test clears it before use.
    static std::vector<std::string> f;
    return f;
}
int on_sfm(int label, intptr_t, const char *entry, const char *)
{
    // A null entry marks the end of the find and has to be tested before the fields are read.
    if (!entry) {
        sfm_fields().push_back("(end)");
        return 0;
    }
    const char *p = entry;
    // The fields lie back to back in one buffer, each closed by a zero byte; strlen plus 1 steps
    // to the next. Exactly seven must be there, or the loop reads past the buffer.
    for (int i = 0; i < 7; i++, p += std::strlen(p) + 1)
        sfm_fields().push_back(p);
    return 0;
}

TEST_F(FileSingle, StillFindHandsOnSevenFieldsAndEndsWithoutALocalMessage)
{
    sfm_fields().clear();
    int label = File_ExecFindSFM("MYHOST:/mnt/data/FrameMemory/", "*", on_sfm, 0);
    reply({"File@Access@FindSFM#L" + std::to_string(label) + ",312",
           "File@Access@Status#312,FMEM_001.SFM,1,MABC,0,2,100,Mon Jan  5 12:34:56 2009"});
    // The date arrives as it was sent, not rewritten as it is for a plain find.
    EXPECT_EQ(sfm_fields(), (std::vector<std::string>{"FMEM_001.SFM", "1", "MABC", "0", "2", "100",
                                                       "Mon Jan  5 12:34:56 2009"}));
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].kind, FREQ_FINDSFM);
    // The local message shows the file name alone, because the text ends at the first field's zero
    // byte.
    EXPECT_EQ(events()[0].text, "FMEM_001.SFM");
    // Six fields are not a still: the find ends, with no local message.
    reply({"File@Access@Status#312,a,b,c,d,e,f"});
    // on_sfm records into its own vector, so events() holds just the local message of the one
    // still; the end adds nothing to it.
    EXPECT_EQ(sfm_fields().back(), "(end)");
    EXPECT_EQ(events().size(), 1u);
    EXPECT_EQ(requests(), 0);
}

// The number of fields decides: a report of six goes to the callback and the request stays for the
// next drive, while OK is handed on in the same way and then ends it. Each line gives the callback
// and a local message.
TEST_F(FileSingle, UsbReportsOfSixFieldsKeepTheRequestAndAnyOtherLineEndsIt)
{
    int label = File_ExecUSBReload(nullptr, file_kit::on_usb, 0);
    reply({"File@Access@USB Storage Reload#L" + std::to_string(label) + ",313",
           "File@Access@Status#313,sda1,/mnt/usb/usb1,1000,400,600,VENDOR"});
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[0].what, "usb");
    EXPECT_EQ(events()[0].text, "sda1,/mnt/usb/usb1,1000,400,600,VENDOR");
    EXPECT_EQ(events()[1].kind, FREQ_USBRELOAD);
    EXPECT_EQ(requests(), 1);
    reply({"File@Access@Status#313,OK"});
    ASSERT_EQ(events().size(), 4u);
    EXPECT_EQ(events()[2].text, "OK");
    EXPECT_EQ(events()[3].text, "OK");
    EXPECT_EQ(requests(), 0);
    // The cancel form removes the request at once.
    int again = File_ExecUSBRefresh(nullptr, file_kit::on_usb, 0);
    EXPECT_EQ(requests(), 1);
    // The reload's cancel also takes out a refresh request, by its label and without waiting for a
    // reply.
    File_ExecUSBReload_cancel(again);
    EXPECT_EQ(requests(), 0);
}

// The acknowledgement and the answer come on the same path and differ in the value: L and the
// label in the first, the daemon's id 314 and the port value in the second. The callback gets the
// path and the whole value, and a single answer ends the request.
TEST_F(FileSingle, DataPortStatusReachesItsCallbackWithoutALocalMessage)
{
    int label = File_StatusFMDataPort("SWR1", file_kit::on_dataport, 5);
    // Sent at once, not left for the loop.
    EXPECT_EQ(Net_QueuedLines(), 0);
    reply({"File@Status@FM Data Port Status@SWR1#L" + std::to_string(label) + ",314"});
    ASSERT_NE(QueueRoot, nullptr);
    EXPECT_EQ(QueueRoot->peer_id, 314);
    reply({"File@Status@FM Data Port Status@SWR1#314,1"});
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].what, "dataport");
    EXPECT_EQ(events()[0].text, "File@Status@FM Data Port Status@SWR1");
    EXPECT_EQ(events()[0].extra, "314,1");
    EXPECT_EQ(events()[0].data, 5);
    EXPECT_EQ(requests(), 0);
}

TEST_F(FileSingle, TheRuntimesDataPortQuestionFillsThePortStatus)
{
    my_switcher(0, "SWR000D001", 1, "6.00");
    Get_FMDataPortStatus();
    EXPECT_EQ(sent(), Lines{"put File@Status@FM Data Port Status@SWR1#L1"});
    reply({"File@Status@FM Data Port Status@SWR1#L1,320", "File@Status@FM Data Port Status@SWR1#320,1"});
    // The answer for SWR1 lands at index 0: the names count from 1, the array from 0.
    EXPECT_EQ(GL_FMDataPortStatus[0], 1);
    EXPECT_EQ(requests(), 0);
}

// A comma would add a field, and a line break would end the line early and start another. Quotes
// and control characters are refused as well, in the source, the destination and the pattern
// alike. A refusal returns -1 before a label is taken or anything is queued.
TEST_F(FileSingle, NamesThatWouldChangeTheLineAreRefusedAndNothingIsQueued)
{
    // The last literals are split in two because a hex escape takes in all hex digits that follow:
    // \x01b would be the one character 0x1B.
    const std::string bad[] = {"MYHOST:/a,b.SST", "MYHOST:/a\rb.SST",   "MYHOST:/a\nb.SST", "MYHOST:/a\"b.SST",
                               "MYHOST:/a\tb.SST", "MYHOST:/a\x01" "b.SST", "MYHOST:/a\x1F" "b.SST", "MYHOST:/a\x7F" "b.SST"};
    for (const std::string &b : bad) {
        SCOPED_TRACE(b);
        size_t before = client_log_lines();
        EXPECT_EQ(File_ExecTransfer(b.c_str(), "SWR000D001:A.SST", file_kit::on_single, 0), -1);
        EXPECT_EQ(File_ExecTransfer("MYHOST:/mnt/data/A.SST", b.c_str(), file_kit::on_single, 0), -1);
        EXPECT_EQ(File_ExecFind("MYHOST:/mnt/usb/", b.c_str(), file_kit::on_find, 0), -1);
        EXPECT_EQ(File_ExecRemove(b.c_str(), file_kit::on_single, 0), -1);
        EXPECT_EQ(File_ExecFind2(b.c_str(), 1, "*", file_kit::on_find, 0), -1);
        EXPECT_EQ(File_StatusFMDataPort(b.c_str(), file_kit::on_dataport, 0), -1);
        // Six refused calls, one log line each.
        EXPECT_EQ(client_log_lines(), before + 6);
    }
    // The @ is refused here because the name becomes a part of the path, where @ separates the
    // parts.
    EXPECT_EQ(File_StatusFMDataPort("SWR1@X", file_kit::on_dataport, 0), -1);
    EXPECT_EQ(File_StatusFMDataPort("", file_kit::on_dataport, 0), -1);
    EXPECT_EQ(File_ExecMkdir(nullptr, file_kit::on_single, 0), -1);
    // A line that would not fit the runtime's line.
    std::string longname = "MYHOST:/" + std::string(1100, 'n');
    EXPECT_EQ(File_ExecRemove(longname.c_str(), file_kit::on_single, 0), -1);
    EXPECT_EQ(QueueRoot, nullptr);
    EXPECT_EQ(LabelID, 1);
    EXPECT_EQ(sent(), Lines{});
}

// A single request (L1, id 300), a copy list (node L2, id 301, request L3)
// and a data-port request (L4, id 302) wait for their replies; no bad line
// may change any of them.
class FileBadReplyRows : public F1_FileBadReply {
protected:
    void SetUp() override
    {
        // The base comes first, as the requests below need its peer and a label count that starts
        // at 1. A failed ASSERT in SetUp keeps the test body from running.
        F1_FileBadReply::SetUp();
        ASSERT_EQ(File_ExecFmGet("SWR000D001:FMEM_001.SFT", "MYHOST:/var/tmp/F.SFT", file_kit::on_single, 0), 1);
        File_XferList_Add(&list, "MYHOST:/mnt/data/A.SST", "MYHOST:/mnt/data/B.SST");
        // The list call returns the request's label 3, yet the daemon acknowledges the copy by the
        // node's label, L2.
        ASSERT_EQ(File_ExecCopyList(&list, file_kit::on_list, 0), 3);
        ASSERT_EQ(File_StatusFMDataPort("SWR1", file_kit::on_dataport, 0), 4);
        reply({"File@Frame Memory@Get#L1,300", "File@Access@Copy#L2,301",
               "File@Status@FM Data Port Status@SWR1#L4,302"});
        // The lines and events of the set-up are thrown away, so the tests can expect both to be
        // empty.
        sent();
        Log_SetLevel(3);
        events().clear();
    }
};

TEST_F(FileBadReplyRows, BadAcknowledgementsStatusRouteAndDataPortLinesAreIgnoredWithALogLine)
{
    // Most rows differ from a good line in one point. An id of 0 is refused because it stands for
    // not acknowledged, and 99999999999 does not fit a 32-bit number. Signs, letters among the
    // digits and missing or extra fields are refused too. Others are well formed but match
    // nothing: label 77, id 999, or 300 on the data-port path, where it belongs to a transfer.
    const char *rows[] = {
        // acknowledgements
        "File@Frame Memory@Get#L1",
        "File@Frame Memory@Get#1,300",
        "File@Frame Memory@Get#Labc,300",
        "File@Frame Memory@Get#L,300",
        "File@Frame Memory@Get#L1,3x0",
        "File@Frame Memory@Get#L1,-300",
        "File@Frame Memory@Get#L1,",
        "File@Frame Memory@Get#L1,0",
        "File@Frame Memory@Get#L-1,300",
        "File@Frame Memory@Get#L99999999999,300",
        "File@Frame Memory@Get#L1,99999999999",
        "File@Frame Memory@Get#L77,400",
        // status lines
        "File@Frame Memory@Status#300",
        "File@Frame Memory@Status#30a,OK",
        "File@Frame Memory@Status#,OK",
        "File@Frame Memory@Status#0,OK",
        "File@Frame Memory@Status#+300,OK",
        "File@Frame Memory@Status#999,OK",
        "File@Transfer@Status#302,OK", // the data-port request reads its own line only
        // route notices
        "FILEXFER@Transfer Route#300,x",
        "FILEXFER@Transfer Route#300",
        "FILEXFER@Transfer Route#300,x,1a",
        "FILEXFER@Transfer Route#300,x,",
        "FILEXFER@Transfer Route#abc,x,1",
        "FILEXFER@Transfer Route#999,x,1",
        // data-port values
        "File@Status@FM Data Port Status@SWR1#302,1,2",
        "File@Status@FM Data Port Status@SWR1@X#302,1",
        "File@Status@FM Data Port Status@SWR1#302,up",
        "File@Status@FM Data Port Status@SWR1#302",
        "File@Status@FM Data Port Status@SWR1#3o2,1",
        "File@Status@FM Data Port Status@SWR1#300,1",
        "File@Status@FM Data Port Status@SWR1#999,1",
    };
    for (const char *row : rows) {
        SCOPED_TRACE(row);
        // Taken anew for each row, so that a row that does change the queue is the one reported.
        std::string before = snapshot();
        size_t lines = client_log_lines();
        reply({row});
        EXPECT_EQ(snapshot(), before);
        // At least one log line is asked for, not an exact number, as the rows fail in different
        // places.
        EXPECT_GT(client_log_lines(), lines);
        EXPECT_TRUE(events().empty());
    }
    EXPECT_EQ(sent(), Lines{});
}

TEST_F(FileBadReplyRows, ValuesLongerThanTheRuntimesLineAreIgnored)
{
    std::string before = snapshot();
    size_t lines = client_log_lines();
    // The value starts with the waiting id 300, so its length is the one thing wrong with it.
    std::string value = "300," + std::string(1100, 'O');
    // Handed straight to the handler rather than through the peer, so the full length reaches the
    // handler's own check.
    FileProc(MSG_COMMAND, MsgArg("File@Frame Memory@Status"), MsgArg(value.c_str()), 0, 0);
    // Here the value is a good one and the path is too long, though it begins and ends like a
    // status path.
    std::string path = "File@Frame Memory@" + std::string(1100, 'S') + "@Status";
    FileProc(MSG_COMMAND, MsgArg(path.c_str()), MsgArg("300,OK"), 0, 0);
    FileProc(MSG_COMMAND, MsgArg("File@Status@FM Data Port Status@SWR1"), MsgArg(value.c_str()), 0, 0);
    FileProc(MSG_COMMAND, MsgArg("FILEXFER@Transfer Route"), MsgArg(value.c_str()), 0, 0);
    EXPECT_EQ(snapshot(), before);
    // Four calls, one log line each.
    EXPECT_EQ(client_log_lines(), lines + 4);
    EXPECT_TRUE(events().empty());
}

// Lines that are not the client's business are passed over without a log line, unlike the bad
// replies on its own paths. The first uses the waiting id 300 on a path that is not followed, so
// the id alone must not end the request.
TEST_F(FileBadReplyRows, OtherPathsAndMessagesAreNotReadAndTheHandlerNeverStopsADispatch)
{
    std::string before = snapshot();
    size_t lines = client_log_lines();
    // Not the client's paths; commands whose reply is not followed.
    reply({"File@Other@Status#300,OK", "FILEXFER@Progress#MYHOST:/a,1/2", "Frame Mem@Status@Max Register#300,OK",
           "File@Transfer@Cancel#Lx,500"});
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(client_log_lines(), lines);
    // The casts give the braced list a single element type, which the loop needs. The arguments
    // are 0, so the handler also has to cope with a command that has a null path and value.
    for (int msg : {int(MSG_TICK), int(MSG_TOUCHDOWN), int(MSG_COMMAND), int(LMSG_FILESTATUS), int(LMSG_PANEQUIT)})
        EXPECT_EQ(FileProc(msg, 0, 0, 0, 0), 0);
    // A reply that is used returns 0 as well, so other handlers still get the message.
    EXPECT_EQ(FileProc(MSG_COMMAND, MsgArg("File@Frame Memory@Status"), MsgArg("300,OK"), 0, 0), 0);
    EXPECT_EQ(events().size(), 2u); // that one was a real reply
}

} // namespace
