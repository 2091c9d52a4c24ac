// End to end on loopback: a text client's Frame Mem lines of the Edit,
// Clip, Folder, Animation, External HDD and External Device rows reach the
// simulated switcher byte for byte (pair mode and mask link as the
// switcher reports them), the switcher's answers come back as notification
// lines (folder names and contents, names of the disk, timecodes), refused
// lines send nothing, the disk, recorder and auto-extract events reach the
// clients that registered and no client that took the index of one that
// left, and the initial read asks the new items.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "tests/procsim/plays_fmem.h"
#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/switcher_kit.h"
#include "tests/varnix/support/varnix_stack.h"

using procsim::Bytes;

namespace {

const std::string E = "Frame Mem@Edit@";
const std::string F = E + "Freeze@";
const std::string C = E + "Composite@";
const std::string CL = "Frame Mem@Clip@";
const std::string H = "Frame Mem@External HDD@";
const std::string D = "Frame Mem@External Device@";
const std::string ST = "Frame Mem@Status@";

// A line Varnix refuses, logging the record with the client's index.
const std::string kRefused = "put Frame Mem@Status@Max Register#1";

// start(): one switcher, not in dual operation (every message goes to
// host 1), and a served text client.
class FmemEndToEnd : public switcher_kit::Road {
protected:
    // Switcher messages of the frame memories and their set-up items.
    static bool frame_memory_message(const Bytes &p)
    {
        if (p.size() < 6 || p[1] != 3)
            return false;
        return p[3] == 0x14 || p[3] == 0x15 || p[3] == 0x1E || (p[3] == 0x20 && (p[4] & 0x7F) == 0x08);
    }
    // Reads the client until the lines of path (value "i,name" entries
    // separated by commas) have named every folder 0-11.
    bool every_folder_named(const std::string &path)
    {
        return testsupport::recv_until(
            fd, acc,
            [&](const std::string &a) {
                std::set<int> seen;
                for (const std::string &l : lines_of(a)) {
                    if (l.rfind(path + "#", 0) != 0)
                        continue;
                    std::vector<std::string> tokens;
                    size_t p = path.size() + 1;
                    for (size_t q; (q = l.find(',', p)) != std::string::npos; p = q + 1)
                        tokens.push_back(l.substr(p, q - p));
                    tokens.push_back(l.substr(p));
                    for (size_t i = 0; i < tokens.size(); i += 2)
                        seen.insert(atoi(tokens[i].c_str()));
                }
                return seen.size() == 12;
            },
            testsupport::kWaitMs);
    }
};

struct Example {
    std::string line;
    std::vector<std::string> messages;
};

const std::string Z9 = " 00 00 00 00 00 00 00 00 00";

TEST_F(FmemEndToEnd, HexExamplesReachTheSwitcher)
{
    start();
    const Example examples[] = {
        // Edit.
        {"put " + F + "Freeze Enable@PROC2#true", {"01 03 04 15 84 00 01"}},
        {"put " + C + "Edit Enable@PROC1#true", {"01 03 04 14 84 00 02"}},
        {"put " + F + "Freeze@Field@PROC1#any", {"01 03 04 14 81 00 02"}},
        {"put " + F + "StoreV3#name,0,0", {"01 03 11 14 81 81 00 6E 61 6D 65 00 00 00 00 00 00 00 00 00"}},
        {"put " + F + "StoreV3#name,,0", {"01 03 11 15 81 81 00 6E 61 6D 65 00 00 00 00 00 00 00 00 00"}},
        {"put " + C + "Type@PROC1#null", {"01 03 04 14 82 20 00"}},
        {"put " + C + "Type@PROC2#Mixer", {"01 03 04 15 82 20 00"}},
        {"put " + C + "Type@Ptrn Key@Pattern#1234", {"01 03 05 14 90 00 12 34"}},
        {"put " + F + "Video Process@Unity@PROC2#",
         {"01 03 06 1E A8 04 01 C0 00", "01 03 06 1E A9 04 01 C0 00", "01 03 06 1E AA 04 01 C0 00",
          "01 03 06 1E AB 04 01 10 00", "01 03 06 1E AC 04 01 80 00"}},
        {"put " + C + "Frgd Color@Hue@PROC1#diff10", {"01 03 06 14 88 00 02 00 0A"}},
        {"put " + F + "Box Mask@Top@PROC2#diff3", {"01 03 05 15 88 40 00 03"}},
        // Clip, Folder.
        {"put " + CL + "Recall@FM2#1,MCLIP1", {"01 03 09 14 C0 00 CD 43 4C 49 50 31"}},
        {"put " + CL + "Recall@FM2#0,MCLIP1", {"01 03 09 14 C0 01 4D 43 4C 49 50 31"}},
        {"put " + CL + "Play@FM3&4#0,1", {"01 03 04 14 C1 82 01"}},
        {"put " + CL + "Start TC@FM1#0,4,100", {"01 03 06 14 C3 00 04 00 64"}},
        {"put " + CL + "Start TC@FM1#0,6", {"01 03 04 14 C3 00 06"}},
        {"put " + CL + "Ancillary Playback Enable#0,M0001", {"01 03 09 14 03 14 00 4D 30 30 30 31"}},
        {"put " + CL + "Ancillary Playback Enable#0,M0001,1", {"01 03 0A 14 83 14 00 4D 30 30 30 31 01"}},
        {"put " + CL + "Rec@PROC2#1,2,3,4", {"01 03 07 14 81 18 82 03 00 04"}},
        {"put Frame Mem@Folder@Rename#3,A B", {"01 03 0C 14 83 20 03 41 20 42 00 00 00 00 00"}},
        {"read " + ST + "Folder Name Sense",
         {"01 03 04 14 00 91 00", "01 03 04 14 00 91 01", "01 03 04 14 00 91 02", "01 03 04 14 00 91 03",
          "01 03 04 14 00 91 04", "01 03 04 14 00 91 05", "01 03 04 14 00 91 06", "01 03 04 14 00 91 07",
          "01 03 04 14 00 91 08", "01 03 04 14 00 91 09", "01 03 04 14 00 91 0A", "01 03 04 14 00 91 0B"}},
        {"put " + CL + "Auto Extract@Start#M0001", {"01 03 08 20 88 30 4D 30 30 30 31"}},
        // External storage.
        {"put " + H + "Format#0", {"01 03 03 20 88 1E"}},
        {"put " + H + "Restore#3", {"01 03 04 20 88 1A 03"}},
        {"put 16@" + D + "Backup to DDR/VTR#1,0,1", {"01 03 06 20 88 40 01 00 01"}},
        {"put " + H + "Directory Name@1@1#ABC", {"01 03 0D 20 88 17 01 01 41 42 43 20 20 20 20 20"}},
        {"put " + ST + "FTP Put Info@SWR1#300,Mlogo", {"01 03 0E 14 84 83 01 2C 4D 6C 6F 67 6F 00 00 00 00"}},
        {"put " + ST + "FTP Put Reserve@SWR1#300", {"01 03 05 14 84 84 01 2C"}},
    };
    for (const Example &e : examples) {
        SCOPED_TRACE(e.line);
        say(e.line);
        for (const std::string &m : e.messages)
            EXPECT_TRUE(received_hex(m)) << m << "\n" << log();
    }
}

// Pair mode and mask link as the switcher reports them after a put.
TEST_F(FmemEndToEnd, PairModeAndMaskLinkFromTheSwitcher)
{
    start();
    say("add Frame Mem@Recall@Recall Thumbnail@Pair");
    ASSERT_TRUE(line("Frame Mem@Recall@Recall Thumbnail@Pair#false"));
    say("add " + F + "Mask Link");
    ASSERT_TRUE(line(F + "Mask Link#false"));
    say("put Frame Mem@Recall@Recall Thumbnail@Pair#true");
    ASSERT_TRUE(line("Frame Mem@Recall@Recall Thumbnail@Pair#true"));
    say("put " + F + "Mask Link#true");
    ASSERT_TRUE(line(F + "Mask Link#true"));
    const Example examples[] = {
        {"put " + F + "Freeze Enable@PROC2#true", {"01 03 04 14 84 00 81"}},
        {"put " + F + "Box Mask@Top@PROC2#diff3", {"01 03 05 14 88 40 00 03"}},
        {"put " + F + "Box Mask@PROC2#true", {"01 03 04 14 82 10 41"}},
        {"put " + F + "Freeze@Undo@PROC2#true", {"01 03 04 14 81 20 81"}},
        {"put " + F + "Store@PROC2#Slogo", {"01 03 0D 14 81 01 80 4D 6C 6F 67 6F 00 00 00 00"}},
        {"put " + F + "StoreV3#Sname,,0", {"01 03 11 14 81 81 80 4D 6E 61 6D 65 00 00 00 00 00 00 00 00"}},
        {"put " + C + "Type@Ext Key@Key Clip@PROC2#diff1", {"01 03 05 14 88 10 00 01"}},
        {"put Frame Mem@Animation@Record@Record@PROC2#1,2,3", {"01 03 09 14 81 10 81 00 01 00 02 02"}},
    };
    for (const Example &e : examples) {
        SCOPED_TRACE(e.line);
        say(e.line);
        for (const std::string &m : e.messages)
            EXPECT_TRUE(received_hex(m)) << m << "\n" << log();
    }
}

TEST_F(FmemEndToEnd, RefusedLinesSendNothing)
{
    start();
    sim->clear_received();
    const std::string refused[] = {
        "put " + D + "Backup to DDR/VTR#1,0",
        "put " + D + "Restore from DDR/VTR#1,x,1",
        "put " + ST + "FTP Put Info@SWR2#1,Mlogo",
        "put " + ST + "FTP Put Info#1,Mlogo",
        "put " + CL + "Auto Extract@Start#M00012",
        "put " + H + "Directory Name@1@1#ABCDEFGHI",
        "put " + H + "Restore#x",
        "get " + H + "Backup",
        "put " + H + "Status#1",
        "put " + D + "File Name Data#x",
        "put " + F + "Freeze@Undo@PROC1#false",
        "get " + F + "Freeze@Off@PROC1",
        "put " + F + "StoreV3#name",
        "put " + CL + "Recall@FM1#1,MCLIP12",
        "put " + CL + "Start TC@FM1#0,4",
        "put Frame Mem@Folder@Rename#12,X",
        "put " + C + "Type@Ptrn Key@Pattern#10000",
        "put " + F + "Video Process@PROC1#maybe",
        "assign Knob0#" + CL + "Recall@FM1",
        "put " + E + "Paint#1",
    };
    for (const std::string &l : refused)
        say(l);
    const Bytes marker = hex_bytes("01 03 05 14 A1 02 00 01");
    say("put Frame Mem@Reposition/Lock@Lock@Lock@FM3#true");
    ASSERT_TRUE(received(marker)) << log();
    for (const procsim::Frame &f : sim->received())
        if (f.link == procsim::PROC_LINK && frame_memory_message(f.payload)) {
            EXPECT_EQ(f.payload, marker) << procsim::to_hex(f.payload);
        }
    std::string l = log();
    for (const char *text : {"ktr_enc_fmem_vtrevent: [1,0] is not three one-digit numbers, refused.",
                             "ktr_enc_fmem_vtrevent: [1,x,1] is not three one-digit numbers, refused.",
                             "ktr_enc_fmem_ftpputinfo: illegal host info [2] has been specified, swr1[1], swr2[0].",
                             "ktr_enc_fmem_ftpputinfo: illegal host info [0] has been specified, swr1[1], swr2[0].",
                             "ktr_enc_fmem_autoextract: name [M00012] is longer than [5] bytes, refused.",
                             "ktr_enc_fmem_hddevent: illegal partition [x], refused."})
        EXPECT_NE(l.find(text), std::string::npos) << text;
    EXPECT_TRUE(sim->link_up(procsim::PROC_LINK));
}

// The switcher's answers and reports as notification lines.
TEST_F(FmemEndToEnd, NotificationsFromTheSwitchersAnswers)
{
    start();
    // Timecodes of a clip: the start-TC decoder on d0 0x84, 100 frames.
    say("add " + CL + "Start TC@FM1");
    ASSERT_TRUE(line(CL + "Start TC@FM1#0,0"));
    say("put " + CL + "Start TC@FM1#1,4,100");
    EXPECT_TRUE(line(CL + "Start TC@FM1#1,4,100")) << log();
    say("put " + CL + "Start TC@FM1#0,6");
    EXPECT_TRUE(line(CL + "Start TC@FM1#0,6"));

    // The active mode of processor 1: edit.
    say("add " + F + "Freeze Enable@PROC1");
    ASSERT_TRUE(line(F + "Freeze Enable@PROC1#false"));
    say("add " + C + "Edit Enable@PROC1");
    ASSERT_TRUE(line(C + "Edit Enable@PROC1#false"));
    say("put " + C + "Edit Enable@PROC1#true");
    EXPECT_TRUE(line(C + "Edit Enable@PROC1#true"));
    say("put " + F + "Freeze Enable@PROC1#true");
    EXPECT_TRUE(line(F + "Freeze Enable@PROC1#true"));

    // A store answers with the processor's count.
    say("add " + F + "Store@PROC2");
    ASSERT_TRUE(line(F + "Store@PROC2#0"));
    say("put " + F + "Store@PROC2#Mlogo");
    EXPECT_TRUE(line(F + "Store@PROC2#1"));

    // Names of the disk: a partition's, an error code, a directory's.
    ASSERT_TRUE(sim->swr_report(1, {0x20, 0x08, 0x15, 0x03}, {'N', 'E', 'W', 'S', ' ', ' ', ' ', ' '}));
    ASSERT_TRUE(sim->swr_report(1, {0x20, 0x08, 0x15, 0x04}, {0xFF, ' ', ' ', ' ', ' ', ' ', ' ', ' '}));
    say("add " + H + "Partition Name@3");
    EXPECT_TRUE(line(H + "Partition Name@3#0,NEWS"));
    say("add " + H + "Partition Name@4");
    EXPECT_TRUE(line(H + "Partition Name@4#-1,"));
    say("add " + H + "Directory Name@2@1");
    ASSERT_TRUE(line(H + "Directory Name@2@1#0,"));
    say("put " + H + "Directory Name@2@1#ABC");
    EXPECT_TRUE(line(H + "Directory Name@2@1#0,ABC"));
    say("add " + H + "Model Name");
    EXPECT_TRUE(line(H + "Model Name#0,"));
    ASSERT_TRUE(sim->swr_report(1, {0x20, 0x08, 0x11}, {'D', 'I', 'S', 'K', '-', '1'}));
    EXPECT_TRUE(line(H + "Model Name#0,DISK-1"));
    say("get " + H + "File Num@4@1");
    EXPECT_TRUE(line(H + "File Num@4@1#0"));

    // The notices of ancillary playback and of stills moved into folders:
    // a write is answered with the clip's setting, a query too.
    say("add " + CL + "Ancillary Playback Enable");
    say("put " + CL + "Ancillary Playback Enable#0,M0001,1");
    EXPECT_TRUE(line(CL + "Ancillary Playback Enable#0,M0001,1"));
    say("put " + CL + "Ancillary Playback Enable#0,M0002");
    EXPECT_TRUE(line(CL + "Ancillary Playback Enable#0,M0002,0"));
    say("add Frame Mem@Folder@Move Still");
    say("put Frame Mem@Folder@Move Still#1,Mlogo,4");
    EXPECT_TRUE(line("Frame Mem@Folder@Move Still#1,Mlogo,4"));
}

// A client registers for the disk events and leaves; the next client takes
// its index and must get none of them.
TEST_F(FmemEndToEnd, ExternalDiskEventReachesOnlyTheClientsThatAdded)
{
    start();
    // Client A is the served client, index 0; client C index 1.
    std::string acc_c;
    int c = connect(10001);
    ASSERT_GE(c, 0);
    ASSERT_TRUE(sync(c, acc_c));
    ASSERT_TRUE(index_of_client_is(c, acc_c, 1, kRefused));
    say("add 16@" + H + "Backup");
    ASSERT_TRUE(sync(fd, acc));
    send_line(c, "add 16@" + H + "Backup");
    ASSERT_TRUE(sync(c, acc_c));
    close_client(fd, 0);

    // Client B takes index 0 and does not add.
    std::string acc_b;
    int b = connect(10001);
    ASSERT_GE(b, 0);
    ASSERT_TRUE(sync(b, acc_b));
    ASSERT_TRUE(index_of_client_is(b, acc_b, 0, kRefused));

    // The Backup event of switcher 1, as the switcher sends it when the
    // backup of partition 5 ends.
    ASSERT_TRUE(procsim::fmem_send_setup_event(*sim, 1, 0x1C, {0x05, 0x00}));
    EXPECT_TRUE(line_seen(c, acc_c, "16@" + H + "Backup#5")) << log();
    ASSERT_TRUE(sync(b, acc_b));
    EXPECT_EQ(acc_b.find("External HDD"), std::string::npos) << acc_b;

    // A put of Backup from client C: the switcher answers when it is done.
    send_line(c, "put 16@" + H + "Backup#2");
    ASSERT_TRUE(received_hex("01 03 04 20 88 1C 02"));
    EXPECT_TRUE(line_seen(c, acc_c, "16@" + H + "Backup#2"));
    ASSERT_TRUE(sync(b, acc_b));
    EXPECT_EQ(acc_b.find("External HDD"), std::string::npos) << acc_b;

    // Client B registers: now it gets them, and C removes: it gets no more.
    send_line(b, "add 16@" + H + "Backup");
    ASSERT_TRUE(sync(b, acc_b));
    send_line(c, "remove 16@" + H + "Backup");
    ASSERT_TRUE(sync(c, acc_c));
    ASSERT_TRUE(procsim::fmem_send_setup_event(*sim, 1, 0x1C, {0x03, 0x00}));
    EXPECT_TRUE(line_seen(b, acc_b, "16@" + H + "Backup#3"));
    ASSERT_TRUE(sync(c, acc_c));
    EXPECT_EQ(acc_c.find(H + "Backup#3"), std::string::npos) << acc_c;
}

// Progress, format, recorder and auto-extract events to the clients of
// their masks.
TEST_F(FmemEndToEnd, ProgressAndDeviceEventsReachRegisteredClients)
{
    start();
    say("add " + H + "Format");
    say("add " + D + "Backup to DDR/VTR");
    ASSERT_TRUE(sync(fd, acc));
    ASSERT_TRUE(procsim::fmem_send_progress(*sim, 1, 0x49, 3, 0x8000));
    EXPECT_TRUE(line("16@" + H + "Progress Backup#3,50,0")) << log();
    say("put " + H + "Format#0");
    EXPECT_TRUE(line("16@" + H + "Format#0"));
    say("put " + D + "Backup to DDR/VTR#1,0,1");
    EXPECT_TRUE(line("16@" + D + "Backup to DDR/VTR#1,0,1,0"));
    say("put " + D + "Restore from DDR/VTR Cancel#");
    EXPECT_TRUE(line("16@" + D + "Restore from DDR/VTR Cancel#0"));
    say("put " + CL + "Auto Extract@Start#M0001");
    EXPECT_TRUE(line("16@" + CL + "Auto Extract@Start#M0001,0"));
    ASSERT_TRUE(procsim::fmem_send_progress(*sim, 1, 0x51, 7, 0xFFFF));
    EXPECT_TRUE(line("16@" + CL + "Progress AutoExtract#7,100,0"));
}

// Folder names and contents: subscriptions notified from the switcher's
// reports.
TEST_F(FmemEndToEnd, FolderNamesAndContentsFromTheSwitcher)
{
    start();
    say("add " + ST + "Folder Name Sense");
    // The first answers: every folder changed, all names empty (in one line
    // or several, as the answers come).
    ASSERT_TRUE(every_folder_named(ST + "Folder Name Sense")) << acc << log();
    ASSERT_TRUE(procsim::fmem_report_folder_name(*sim, 1, 3, "SPORT"));
    EXPECT_TRUE(line(ST + "Folder Name Sense#3,SPORT"));
    say("put Frame Mem@Folder@Rename#0,NEWS");
    EXPECT_TRUE(line(ST + "Folder Name Sense#0,NEWS"));
    say("put Frame Mem@Folder@Delete#3");
    EXPECT_TRUE(line(ST + "Folder Name Sense#3,"));

    say("add " + ST + "Folder Status@2");
    ASSERT_TRUE(line(ST + "Folder Status@2#" + std::string(256, '0')));
    Bytes bits(128, 0);
    bits[0] = 0x80;
    bits[127] = 0x0F;
    ASSERT_TRUE(procsim::fmem_report_folder_status(*sim, 1, 2, bits));
    EXPECT_TRUE(line(ST + "Folder Status@2#80" + std::string(252, '0') + "0F"));
}

// The initial read asks both switchers for the new items that carry their
// targets, once per processor, and not for those of V6.00 switchers (these
// switchers report no V6.00) nor for items without initial read.
TEST_F(FmemEndToEnd, InitialReadAsksTheNewItems)
{
    start_varnix("LogInitLevel=3\nInitialRead=1\n", procsim::small_system());
    const char *const asked[] = {
        "01 03 03 14 04 00",       // Freeze Enable@PROC1
        "01 03 03 15 04 00",       // Freeze Enable@PROC2
        "01 03 03 14 00 12",       // V/K Mode
        "01 03 04 1E 00 04 00",    // Video Process@PROC1
        "01 03 03 15 02 10",       // Box Mask@PROC2
        "01 03 03 14 01 00",       // Freeze@Frame@PROC1
        "01 03 03 15 01 20",       // Freeze@Undo@PROC2
        "01 03 03 15 01 01",       // Store@PROC2
        "01 03 03 14 02 00",       // Frgd Color@PROC1
        "01 03 03 15 02 01",       // Bkgd Black@PROC2
        "01 03 03 14 02 20",       // Type@PROC1
        "01 03 03 14 18 04",       // Key Invert
        "01 03 03 14 10 22",       // Pattern Adjust@Multi
        "01 03 03 14 10 06",       // Multi@Invert Type
        "01 03 03 14 10 03",       // Rotation Angle
        "01 03 03 15 01 22",       // Frame to Field Conv@Undo@PROC2
        "01 03 03 14 02 42",       // Frame to Field Conv@Status@PROC1
        "01 03 03 14 01 10",       // Animation@Record@Record@PROC1
        "01 03 03 15 01 13",       // Animation@Record@Name@PROC2
        "01 03 05 15 22 07 05 00", // Create Key Frame@Append@FM8
        "01 03 03 20 08 12",       // External HDD@Busy
        "02 03 03 15 04 00",       // switcher 2
        "02 03 05 15 22 07 05 00",
    };
    for (const char *a : asked) {
        SCOPED_TRACE(a);
        EXPECT_TRUE(received_hex(a, kInitialReadWaitMs)) << log();
    }
    const char *const not_asked[] = {
        "01 03 03 14 00 20",    // Clip@Pair (V6.00)
        "01 03 03 14 40 00",    // Clip@Recall@FM1 (V6.00)
        "01 03 04 14 00 90 00", // Folder Status@0 (V6.00)
        "01 03 03 20 08 44",    // File Name Data (V6.00)
        "01 03 03 20 08 10",    // External HDD@Status
        "01 03 04 14 00 91 00", // Folder Name Sense
        "01 03 03 14 08 48",    // Box Mask@Top
        "01 03 04 1E 28 04 00", // Video Gain
    };
    for (const procsim::Frame &f : sim->received())
        for (const char *n : not_asked)
            EXPECT_NE(f.payload, hex_bytes(n)) << n;
}

} // namespace
