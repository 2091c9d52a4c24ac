// Menu-macro registers: work files written and read, transfer copies,
// the display form of command lines, totals and the register table.
#include "tests/qx2/pages/menumacro/mm_kit.h"

#include "qx2/framemem/file.h"

namespace {

using mm_kit::event;
using mm_kit::fill_register;
using mm_kit::lines_of;

// Takes menu-macro registers through their text forms: kept work files, transfer copies, display
// lines and line totals. Tests set the global registers directly or through the kit, call the
// store functions and compare file texts, register fields or the recorded rm commands. File names
// and default names count registers from 1 while reg_data counts from 0, so mm_reg07.tmp and MMCR7
// belong to index 6. State carries over between the steps of a test, so later expectations can
// rest on earlier ones.
class MenuMacroStore : public mm_kit::Fixture {
protected:
    // Reads a work file text into register index 0.
    void read_into(const std::string &text, const char *name = "")
    {
        root.write("/var/tmp/in.tmp", text);
        FILE *f = std::fopen(root.at("/var/tmp/in.tmp").c_str(), "r");
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(mm_hdd_bk2register_file(f, 0, name), 0);
        std::fclose(f);
    }
};

TEST_F(MenuMacroStore, WritesTheWorkFileLineByLine)
{
    MenuMacroRegister &r = reg_data[6];
    r.events = event({"put A@B#1\n", "default C@D\n", "Event@Pause Set#0.5\n"}, 10, 16);
    r.events->next = event({"Event@Pause Set#2.0\n", "put E#2\n"}, -1, 0);
    r.events->next->previous = r.events;
    // Set by hand to 3 + 2 lines, because this chain is built without fill_register.
    r.count = 5;
    r.lock = 1;
    RegDataWaitList[6] = 300;
    EXPECT_EQ(mm_macro_file_save(6), 0); // the folder is made on the way
    // A VQE CH line opens each event, with both numbers as eight hex digits: 10 is 0000000A and -1
    // is FFFFFFFF. The event's first line gets the key Event:, or Pause: with the bare seconds if
    // it is a pause line. Later lines get Contnue:, and a pause line among them keeps its full
    // text.
    EXPECT_EQ(root.read("/mnt/data/Menu_Macro_tmp/mm_reg07.tmp"),
              "#FName: mm_reg07.tmp.##################\n"
              "Header:MMCR7,1,5\n"
              "Interval:300\n"
              "VQE CH:0000000A,00000010\n"
              "Event:put A@B#1\n"
              "Contnue:default C@D\n"
              "Contnue:Event@Pause Set#0.5\n"
              "VQE CH:FFFFFFFF,00000000\n"
              "Pause:2.0\n"
              "Contnue:put E#2\n");
    EXPECT_STREQ(r.name, "MMCR7"); // the empty name became the default one

    // An empty register writes nothing and leaves its old kept copy.
    root.write("/mnt/data/Menu_Macro_tmp/mm_reg08.tmp", "old");
    // The result is 0 here too, so it does not tell whether a file was written.
    EXPECT_EQ(mm_macro_file_save(7), 0);
    EXPECT_EQ(root.read("/mnt/data/Menu_Macro_tmp/mm_reg08.tmp"), "old");
}

TEST_F(MenuMacroStore, ReadsBackWhatItWrote)
{
    fill_register(3, {2, 1, 3}, "ROUND");
    reg_data[2].lock = 1;
    reg_data[2].events->vqe_reference = 5;
    RegDataWaitList[2] = 1200;
    mm_macro_file_save(2);
    std::string kept = root.read("/mnt/data/Menu_Macro_tmp/mm_reg03.tmp");
    // Empties the registers, so that what is checked below can only come from the file.
    MenuMacro_Reset();
    EXPECT_EQ(mm_macro_file_load(2), 0);
    const MenuMacroRegister &r = reg_data[2];
    EXPECT_STREQ(r.name, "ROUND");
    EXPECT_EQ(r.lock, 1);
    EXPECT_EQ(r.count, 6);
    EXPECT_EQ(RegDataWaitList[2], 1200);
    ASSERT_EQ(mm_chain_events(r.events), 3);
    EXPECT_EQ(r.events->vqe_reference, 5);
    EXPECT_EQ(lines_of(r.events->next->next), (std::vector<std::string>{"put L4#1\n", "put L5#1\n", "put L6#1\n"}));
    // Saving the loaded register again must give the same text, so nothing is lost or reformatted
    // on the way.
    mm_macro_file_save(2);
    EXPECT_EQ(root.read("/mnt/data/Menu_Macro_tmp/mm_reg03.tmp"), kept);
    // A missing kept copy leaves the register as it is.
    EXPECT_EQ(mm_macro_file_load(3), 0);
    EXPECT_EQ(reg_data[3].events, nullptr);
}

struct ReadRow {
    const char *what;
    const char *text;
    const char *name;       // expected name
    int lock, count, interval;
    // The expected lines of each event: {} stands for no event at all, {{}} for one event without
    // lines.
    std::vector<std::vector<std::string>> events;
};

TEST_F(MenuMacroStore, ReadingAWorkFile)
{
    // The count is taken from the header and not recounted: the row with two Event: lines keeps
    // count 2 though one line is left. Names are cut to 8 characters, a lock of 257 reads as 1,
    // and the interval is 500 when no line gives one. Event: and Contnue: lines ahead of the first
    // VQE CH line have no event to go to and are dropped.
    const ReadRow rows[] = {
        {"empty name field", "Header:,0,1\nVQE CH:0,0\nEvent:put A#1\n", "", 0, 1, 500, {{"put A#1\n"}}},
        {"no interval line", "Header:N,0,0\n", "N", 0, 0, 500, {}},
        {"wait time line", "Header:N,0,0\nWait Time:700\n", "N", 0, 0, 700, {}},
        {"blank after commas and long name", "Header:ABCDEFGHIJ, 257, 12\n", "ABCDEFGH", 1, 12, 500, {}},
        {"second Event: replaces the first", "Header:N,0,2\nVQE CH:1,2\nEvent:put A#1\nEvent:put B#1\n", "N", 0, 2,
         500, {{"put B#1\n"}}},
        {"pause and continue", "Header:N,0,3\nVQE CH:0,0\nPause:1.5\nContnue:put C#1\nContnue:Event@Pause Set#0.5\n",
         "N", 0, 3, 500, {{"Event@Pause Set#1.5\n", "put C#1\n", "Event@Pause Set#0.5\n"}}},
        {"lines before the first event head", "Header:N,0,0\nEvent:put A#1\nContnue:put B#1\nVQE CH:0,0\n", "N", 0, 0,
         500, {{}}},
        {"comments and unknown lines", "# note\nHeader:N,0,0\nOther:1\nVQE CH:0,0\nEvent:put A#1\n", "N", 0, 0, 500,
         {{"put A#1\n"}}},
        {"missing header fields", "Header:N\n", "N", 0, 0, 500, {}},
    };
    for (const ReadRow &row : rows) {
        SCOPED_TRACE(row.what);
        read_into(row.text);
        const MenuMacroRegister &r = reg_data[0];
        EXPECT_STREQ(r.name, row.name);
        EXPECT_EQ(r.lock, row.lock);
        EXPECT_EQ(r.count, row.count);
        EXPECT_EQ(RegDataWaitList[0], row.interval);
        // Has to stop the test on a mismatch, since the loop below follows e->next once for each
        // expected event.
        ASSERT_EQ(mm_chain_events(r.events), static_cast<int>(row.events.size()));
        const MenuMacroEvent *e = r.events;
        for (const auto &want : row.events) {
            EXPECT_EQ(e->count, want.size());
            if (e->count) {
                EXPECT_EQ(lines_of(e), want);
            }
            e = e->next;
        }
    }
}

TEST_F(MenuMacroStore, ReadingDetails)
{
    read_into("Header:N,0,1\nVQE CH:0000000A,00000010\nEvent:put A#1\n");
    EXPECT_EQ(reg_data[0].events->vqe_reference, 10);
    EXPECT_EQ(reg_data[0].events->vqe_channel, 16);

    // A file without a header line keeps the old name, lock and count, but
    // the old events go.
    reg_data[0].lock = 1;
    read_into("VQE CH:0,0\nEvent:put Z#1\n");
    EXPECT_STREQ(reg_data[0].name, "N");
    EXPECT_EQ(reg_data[0].lock, 1);
    EXPECT_EQ(reg_data[0].count, 1);
    ASSERT_EQ(mm_chain_events(reg_data[0].events), 1);
    EXPECT_EQ(lines_of(reg_data[0].events), std::vector<std::string>{"put Z#1\n"});

    // A name argument replaces the file's name.
    read_into("Header:N,0,0\n", "GIVEN");
    EXPECT_STREQ(reg_data[0].name, "GIVEN");

    // A line longer than 511 characters: its later pieces match no key.
    std::string longline = "Header:N,0,0\nVQE CH:0,0\nEvent:put " + std::string(600, 'x') + "Contnue:put Y#1\n";
    read_into(longline);
    ASSERT_EQ(mm_chain_events(reg_data[0].events), 1);
    EXPECT_EQ(reg_data[0].events->count, 1);
    // One read takes 511 characters; less the 6 of "Event:" that leaves 505. The other 95 x's and
    // the Contnue: text arrive as the next piece, which begins with x, so no second line is added.
    EXPECT_EQ(std::strlen(reg_data[0].events->text), 505u);
}

TEST_F(MenuMacroStore, EmptyNameBecomesDefaultAtTheNextCheck)
{
    read_into("Header:,0,1\nVQE CH:0,0\nEvent:put A#1\n");
    EXPECT_STREQ(reg_data[0].name, "");
    reg_data[1].events = event({"put B#1\n"});
    std::snprintf(reg_data[1].name, sizeof reg_data[1].name, "KEEP");
    reg_data[1].count = 1;
    // A register with an empty name counts as unset: the check gives it the default name and also
    // drops its events and count. A named register keeps its data.
    EXPECT_EQ(mm_register_data_default_check(), 0);
    EXPECT_STREQ(reg_data[0].name, "MMCR1");
    EXPECT_EQ(reg_data[0].events, nullptr);
    EXPECT_EQ(reg_data[0].count, 0);
    EXPECT_STREQ(reg_data[1].name, "KEEP");
    EXPECT_STREQ(reg_data[98].name, "MMCR99");
    // These two calls take the register number from 1, so 1 asks about index 0.
    EXPECT_EQ(MM_macro_data_enpty(1), 1);
    EXPECT_EQ(MM_macro_data_enpty(2), 0);
    char name[4];
    EXPECT_EQ(MM_macro_data_name(2, name, sizeof name), 0);
    // Four bytes hold three characters and the terminator.
    EXPECT_STREQ(name, "KEE");
    reg_data[5].name[0] = 0;
    char full[16];
    MM_macro_data_name(6, full, sizeof full);
    EXPECT_STREQ(full, "MMCR6");
}

// One line and its display form. The length is the expected result of mm_event_get, which is not
// always the length of the text shown.
struct ShowRow {
    const char *line;
    int mode, offset;
    const char *shown;
    int length;
};

TEST_F(MenuMacroStore, DisplayFormOfCommandLines)
{
    // Mode 1 drops "put ", so 28 characters become 24. For a default line it drops "default " and
    // puts "#default" in place of the newline: 18 + 8 = 26. An offset of 5 skips "Info@" in the
    // copy, yet the result stays 24. Mode 2 gives an empty text and 0.
    const ShowRow rows[] = {
        {"put Info@Status Report#true\n", 1, 0, "Info@Status Report#true\n", 24},
        {"default M/E-1@Wipe@Pattern\n", 1, 0, "M/E-1@Wipe@Pattern#default", 26},
        {"Event@Pause Set#0.5\n", 1, 0, "Event@Pause Set#0.5\n", 20},
        {"put Info@Status Report#true\n", 0, 0, "put Info@Status Report#true\n", 28},
        {"put Info@Status Report#true\n", 1, 5, "Status Report#true\n", 24},
        {"put A#1\n", 2, 0, "", 0},
    };
    for (const ShowRow &row : rows) {
        SCOPED_TRACE(row.line);
        // The line under test comes second, so that the line number passed below matters.
        MenuMacroEvent *e = event({"put First#1\n", row.line});
        char out[600] = "";
        EXPECT_EQ(mm_event_get(row.mode, 2, e->text, out, row.offset, sizeof out), row.length);
        EXPECT_STREQ(out, row.shown);
        // This chain belongs to no register, so the test frees it itself.
        mm_current_register_all_dele(e);
    }
    // At most 511 characters of a line; the buffer bounds the copy.
    std::string big = "put " + std::string(700, 'y');
    MenuMacroEvent *e = event({big.c_str()});
    char small[8];
    // The result is the length of the line, not of the copy: 511 against the 7 characters that
    // fit. It must not be used as an index into the buffer.
    EXPECT_EQ(mm_event_get(0, 1, e->text, small, 0, sizeof small), 511);
    EXPECT_STREQ(small, "put yyy");
    mm_current_register_all_dele(e);

    // The current event in display form.
    mm_text_set(current_event_data.text, current_event_data.count, current_event_data.length, "put X#1\n");
    char out[64];
    // Success is 0 here, not a length, and an unknown mode gives -1 where mm_event_get gives 0.
    EXPECT_EQ(mm_current_event_get(1, out, sizeof out), 0);
    EXPECT_STREQ(out, "X#1\n");
    EXPECT_EQ(mm_current_event_get(2, out, sizeof out), -1);
}

TEST_F(MenuMacroStore, Totals)
{
    fill_register(1, {3, 2});
    fill_register(4, {10});
    EXPECT_EQ(mm_current_protcol_sum(1), 5);
    EXPECT_EQ(mm_current_protcol_sum(2), 0);
    // Number 0 stands for the edit copy, which does not exist yet.
    EXPECT_EQ(mm_current_protcol_sum(0), 0);
    // The argument names the register that is counted by its edit copy instead of its stored
    // lines. With 0 all stored lines count, 5 + 10; with 4 the ten lines drop out, and once a
    // two-line edit copy exists the sum is 5 + 2 = 7.
    EXPECT_EQ(mm_real_time_store_event_cnt(0), 15);
    EXPECT_EQ(mm_real_time_store_event_cnt(4), 5); // no edit copy: register 4 counts 0
    current_register_data = event({"put A#1\n", "put B#1\n"});
    EXPECT_EQ(mm_current_protcol_sum(0), 2);
    EXPECT_EQ(mm_real_time_store_event_cnt(4), 7);
    GL_MenuMacro_Current_No = 1;
    // The same sum for the current register: the edit copy's 2 lines replace the 5 of register 1,
    // and register 4 adds 10.
    EXPECT_EQ(mm_real_time_event_cnt(), 12);
    // Percent left of a budget of 10000 lines: 2500 used leaves 75, and a total above the budget
    // gives 0, not a negative value.
    EXPECT_DOUBLE_EQ(mm_remaining_memory(2500), 75.0);
    EXPECT_DOUBLE_EQ(mm_remaining_memory(12000), 0.0);
    GL_MenuMacro_Current_No = 4;
    EXPECT_EQ(MM_Register_Eidt_line2now_line(4), 1);
    EXPECT_EQ(MM_Register_Eidt_line2now_line(1), 0);
    EXPECT_EQ(MM_Register_Eidt_line2now_line(0), 0);
}

TEST_F(MenuMacroStore, TransferCopies)
{
    // A transfer copy of an empty register is not written.
    XferNode out{};
    std::snprintf(out.source, sizeof out.source, "MYHOST:/var/tmp/MenuMacro/mm_reg03.tmp");
    EXPECT_EQ(mm_macro_tmpfile_save(&out), 0);
    EXPECT_FALSE(root.exists("/var/tmp/MenuMacro/mm_reg03.tmp"));
    fill_register(3, {1}, "OUT");
    EXPECT_EQ(mm_macro_tmpfile_save(&out), 0);
    // The host name and colon in front of the path are not part of the file's place. The interval
    // is written as it stands, here 0; 500 comes in only when a file being read has no interval
    // line.
    EXPECT_EQ(root.read("/var/tmp/MenuMacro/mm_reg03.tmp"),
              "#FName: mm_reg03.tmp.##################\nHeader:OUT,0,1\nInterval:0\nVQE CH:00000000,00000000\n"
              "Event:put L1#1\n");
    // Only the register's own transfer copy is ever written.
    XferNode elsewhere{};
    std::snprintf(elsewhere.source, sizeof elsewhere.source, "MYHOST:/mnt/data/user/mm_reg03.tmp");
    EXPECT_EQ(mm_macro_tmpfile_save(&elsewhere), 0);
    EXPECT_FALSE(root.exists("/mnt/data/user/mm_reg03.tmp"));
    EXPECT_EQ(mm_macro_tmpfile_save(nullptr), 0);

    // Inbound: the stored file's name, the register of the destination.
    root.write("/var/tmp/MenuMacro/mm_reg09.tmp", "Header:OLD,0,2\nVQE CH:0,0\nEvent:put A#1\nContnue:put B#1\n");
    XferNode in{};
    std::snprintf(in.source, sizeof in.source, "MYHOST:/mnt/usb/usb1/user/root/MENUMACRO/CTRLCPU/LONGNAME12.MMR");
    std::snprintf(in.destination, sizeof in.destination, "MYHOST:/var/tmp/MenuMacro/mm_reg09.tmp");
    // The name comes from the source path, cut to 8 characters, and replaces the OLD of the
    // header. The number in the destination path picks register 9, index 8.
    EXPECT_EQ(mm_macro_tmpfile_load(&in, in.destination), 0);
    EXPECT_STREQ(reg_data[8].name, "LONGNAME");
    EXPECT_EQ(reg_data[8].count, 2);
    // An accepted load also writes the register's kept copy.
    EXPECT_TRUE(root.exists("/mnt/data/Menu_Macro_tmp/mm_reg09.tmp"));

    // Over the budget (register 3 holds 1 line, register 20 9990):
    // refused, the register stays.
    fill_register(20, {3330, 3330, 3330});
    root.write("/var/tmp/MenuMacro/mm_reg09.tmp", "Header:BIG,0,10\n");
    // Registers 3 and 20 hold 9991 lines, so 10 more make 10001 and are refused, while the 9 below
    // reach exactly 10000 and fit. The 2 lines register 9 already holds do not count, since the
    // load replaces them. The check goes by the header's count; these files have no event lines.
    EXPECT_EQ(mm_macro_tmpfile_load(&in, in.destination), 1);
    EXPECT_STREQ(reg_data[8].name, "LONGNAME");
    root.write("/var/tmp/MenuMacro/mm_reg09.tmp", "Header:FIT,0,9\n");
    EXPECT_EQ(mm_macro_tmpfile_load(&in, in.destination), 0);
    EXPECT_STREQ(reg_data[8].name, "LONGNAME");
    EXPECT_EQ(reg_data[8].count, 9);

    // No transfer copy: nothing to load.
    std::snprintf(in.destination, sizeof in.destination, "MYHOST:/var/tmp/MenuMacro/mm_reg10.tmp");
    // A missing file gives 0 like a successful load; 1 is kept for the refusal over the budget.
    EXPECT_EQ(mm_macro_tmpfile_load(&in, in.destination), 0);
    EXPECT_EQ(reg_data[9].events, nullptr);
}

TEST_F(MenuMacroStore, RemovingFiles)
{
    EXPECT_EQ(mm_macro_tmpfile_del(4), 0);
    EXPECT_EQ(rm_calls(), "-f " + root.at("/var/tmp/MenuMacro/mm_reg05.tmp") + "\n");
    clear_rm_calls();
    // -1 means all registers: one rm command for each of the 99, in rising order.
    EXPECT_EQ(mm_macro_tmpfile_del(-1), 0);
    std::string want;
    for (int i = 1; i <= 99; i++) {
        char name[64];
        std::snprintf(name, sizeof name, "/var/tmp/MenuMacro/mm_reg%02d.tmp", i);
        want += "-f " + root.at(name) + "\n";
    }
    EXPECT_EQ(rm_calls(), want);
    clear_rm_calls();
    // Valid indexes end at 98. A number out of range gives -1 and runs no command.
    EXPECT_EQ(mm_macro_tmpfile_del(99), -1);
    EXPECT_EQ(mm_macro_tmpfile_del(-2), -1);
    EXPECT_EQ(rm_calls(), "");

    EXPECT_EQ(mm_macro_file_del(0), 0);
    EXPECT_EQ(rm_calls(), "-f " + root.at("/mnt/data/Menu_Macro_tmp/mm_reg01.tmp") + "\n");
    clear_rm_calls();
    // With this flag set, deleting a kept copy is refused before any command runs.
    GL_IsRamDisk = 1;
    EXPECT_EQ(mm_macro_file_del(0), -1);
    EXPECT_EQ(rm_calls(), "");
}

TEST_F(MenuMacroStore, ClearAndDeleteAll)
{
    fill_register(2, {1});
    fill_register(5, {2});
    current_register_data = event({"put A#1\n"});
    // Deletes file by file, and only for the two registers that held events.
    // MM_Register_Data_All_Clear below removes the whole folder with one command and drops the
    // edit copy too.
    EXPECT_EQ(MM_Register_Data_All_Delete(), 0);
    EXPECT_EQ(reg_data[1].events, nullptr);
    EXPECT_STREQ(reg_data[4].name, "MMCR5");
    EXPECT_NE(current_register_data, nullptr); // the edit copy stays
    EXPECT_EQ(rm_calls(), "-f " + root.at("/mnt/data/Menu_Macro_tmp/mm_reg02.tmp") + "\n-f " +
                              root.at("/mnt/data/Menu_Macro_tmp/mm_reg05.tmp") + "\n");
    clear_rm_calls();
    fill_register(7, {1});
    EXPECT_EQ(MM_Register_Data_All_Clear(), 0);
    EXPECT_EQ(reg_data[6].events, nullptr);
    EXPECT_STREQ(reg_data[6].name, "MMCR7");
    EXPECT_EQ(current_register_data, nullptr);
    EXPECT_EQ(rm_calls(), "-rf " + root.at("/mnt/data/Menu_Macro_tmp") + "\n");
}

TEST_F(MenuMacroStore, DisplayTable)
{
    fill_register(2, {4}, "SHOWN");
    reg_data[1].lock = 1;
    // The table holds its own copies and changes only through this call, so it has to be called
    // again after a register changes.
    mm_register_data_disp_tbl_set();
    EXPECT_STREQ(mm_regster_tbl[1].name, "SHOWN");
    EXPECT_EQ(mm_regster_tbl[1].count, 4);
    EXPECT_EQ(mm_regster_tbl[1].lock, 1);
    EXPECT_EQ(mm_regster_tbl[1].empty, 0);
    EXPECT_EQ(mm_regster_tbl[0].empty, 1);
    std::snprintf(reg_data[1].name, sizeof reg_data[1].name, "LATER");
    EXPECT_STREQ(mm_regster_tbl[1].name, "SHOWN"); // as of the last refresh
    EXPECT_EQ(MM_Register_Lock_Macro(1), 1);
}

} // namespace
