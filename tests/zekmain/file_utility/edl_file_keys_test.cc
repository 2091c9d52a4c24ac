// EDL load, save and merge key steps: format, mode and range entry, the
// hand-over to the file console, and the merge on its internal key.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/zekmain/support/file_kit.h"
#include "tests/zekmain/support/key_console_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/edit_console/keycode_dmmod_int.h"
#include "zekmain/file_utility/file_cons_int.h"
#include "zekmain/file_utility/file_edl_io.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/lm/lm.h"
#include "zekmain/lm/lm_jobs.h"
#include "zekmain/system/zek_sys.h"

namespace {

namespace fs = std::filesystem;
using key_console_kit::kSec;
using key_console_kit::kT0;

// Drives the load, save and merge dialogs key by key and checks the step, the console mode, the
// error line and the keys put into the internal pipe. Helpers place a dialog straight at a step
// and build the card listing or the merge target that the keys then work on. A test calls a dialog
// handler directly when it wants to see a posted key without running it, and goes through key when
// the posted work should run as well. Dialog, listing and file records are globals, so they are
// set before each test and cleared after it.
class EdlFileKeys : public key_console_kit::Console {
protected:
    void SetUp() override
    {
        key_console_kit::Console::SetUp();
        // Several tests change the video format, which decides whether F5 is a load format, so the
        // old value is kept here and put back in TearDown.
        video_format_ = g_zek_video_format;
        g_zek_if_tolm_fd = -1; // the file daemon's link down: requests are kept and posted
        // Cleared so that the path checks can only see a request made by the running test.
        g_FloProcInfo = _FloProcInfo{};
        file_cons_reset();
        *file_load_get_mng_data() = _LOAD_EDL_MNG_DATA{};
        *file_save_get_mng_data() = _SAVE_EDL_MNG_DATA{};
        // The project name has to match the "PRJ" in edl_dir; otherwise the merge would look for
        // the chosen list in another folder than the one chosen_list writes to.
        file_set_cur_proj("PRJ");
        file_set_tmp_edl("");
    }
    void TearDown() override
    {
        // list_ is a member of the test object, so a pointer left in the console would dangle once
        // the test is over. It is taken out before the reset, and only if it is really this list.
        if (g_file_cons.p_Cur_Dir_Info == &list_)
            g_file_cons.p_Cur_Dir_Info = nullptr;
        file_cons_reset();
        file_set_cur_proj("");
        file_set_tmp_edl("");
        g_zek_video_format = video_format_;
        // An accepted ENTER or STORE leaves the console in file mode; the next test expects to
        // start in DM mode.
        keycode_set_cons_mode(CONS_MODE_DM);
        key_console_kit::Console::TearDown();
    }
    static void at(int mode, int step)
    {
        // Sets the console mode too, because the table loops come back here after a row that ended
        // in file mode.
        keycode_set_cons_mode(CONS_MODE_DM);
        keycode_set_dlg_mode(mode);
        keycode_set_dlg_step(step);
    }
    // The edit range of the save and merge dialogs set, then the dialog at
    // the mode and step given.
    static EDIT_NUM_DATA *range_at(uint16_t start, uint16_t end, int mode, int step)
    {
        // This is the record the dialogs themselves read and write, so a caller can keep the
        // pointer and see the range change after each key.
        EDIT_NUM_DATA *num = edl_get_edit_num_data();
        num->start = start;
        num->end = end;
        at(mode, step);
        return num;
    }
    // A card folder listing with the names given, the cursor on the first.
    void card_files(const std::vector<std::string> &names, const char *dir = "/mnt/usb/usb1/")
    {
        items_.clear();
        for (const std::string &n : names) {
            _FloDirItem it{};
            // The copy is bounded by the field but adds no terminator. A shorter name ends in the
            // zeros of the fresh record, while a name of exactly the field's size fills it with no
            // zero at all, which ChosenPathIsBoundedAndNeverCut needs.
            std::memcpy(it.name, n.data(), std::min(n.size(), sizeof it.name));
            it.type = FloFileTypeEdl;
            items_.push_back(it);
        }
        list_ = _FloDirInfo{};
        std::memcpy(list_.path, dir, std::min(std::strlen(dir), sizeof list_.path));
        list_.num = 2;
        // The first part is empty and the second holds the files. The pointers are taken only
        // after items_ is complete, since a later push_back could move the records.
        list_.parts[0] = {0, items_.data()};
        list_.parts[1] = {static_cast<int>(items_.size()), items_.data()};
        g_file_cons.p_Cur_Dir_Info = &list_;
        File_Disp_Dir.type = 1;
        file_make_file_disp_data(0);
    }
    // The chosen EDL's folder of the current project (board path) and its
    // list file on this machine.
    std::string edl_dir(const char *edl)
    {
        char b[FILE_PATH_BUF];
        // The result ends in a slash, so callers append the file name directly, as in
        // edl_dir("E1") + "internal_edl".
        file_make_edl_path(b, sizeof b, "PRJ", edl);
        return b;
    }
    // Writes a list image with edits of the numbers and type given as the
    // chosen EDL's list file.
    void chosen_list(const char *edl, std::initializer_list<uint16_t> nums, uint8_t type, uint32_t cells = 512,
                     int extra = 0)
    {
        const std::string dir = edl_dir(edl);
        fs::create_directories(dir);
        // The image is built in a list of its own, so the current list that edits filled stays as
        // it is.
        lm_kit::List other{cells};
        DC_DATA dc{};
        int32_t k = 0;
        for (uint16_t n : nums) {
            // The time moves on by 20 * kSec for each cut while a cut is given 10 * kSec, so
            // neighbours stay apart: three numbers are placed at kT0, kT0 + 20 * kSec and kT0 + 40
            // * kSec.
            lm_kit::make_cut(&dc, n, kT0 + k++ * 20 * kSec, 10 * kSec, type);
            // A failing ASSERT leaves only this helper, not the test that called it. Callers that
            // cannot go on without the list wrap the call in ASSERT_NO_FATAL_FAILURE.
            ASSERT_EQ(lm_storeEdit(other.l, &dc, LM_EDITNO_LAST), 0);
        }
        for (int i = 0; i < extra; ++i) {
            lm_kit::make_cut(&dc, static_cast<uint16_t>(1000 + i), kT0 + k++ * 20 * kSec, 10 * kSec, type);
            ASSERT_EQ(lm_storeEdit(other.l, &dc, LM_EDITNO_LAST), 0);
        }
        FILE *f = std::fopen((dir + "internal_edl").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(lm_saveEDLImage(other.l, f), 0);
        std::fclose(f);
        // Naming the EDL as the chosen one is what makes it the merge target; writing the file
        // alone would not.
        file_set_tmp_edl(edl);
    }
    // The chosen EDL's list file filled with cuts until there is room for
    // exactly one more.
    void chosen_list_with_room_for_one(const char *edl, uint32_t cells, uint32_t *len)
    {
        const std::string dir = edl_dir(edl);
        fs::create_directories(dir);
        lm_kit::List other{cells};
        DC_DATA dc{};
        int32_t k = 0;
        // Room taken by the last stored cut; 0 until the first one is in, which keeps the stop
        // test from firing before there is a measure.
        uint32_t per = 0;
        for (;;) {
            const uint32_t free_before = other.h()->freeLen;
            // Stops when fewer than two more cuts fit. With 3 units a cut and 7 free, 7 is not
            // below 6, so one more is stored; the 4 left are below 6 and the loop ends with room
            // for one.
            if (per != 0 && free_before < 2 * per)
                break;
            // Numbers from 1000 up stay clear of the 1 and 2 being merged, so the merge runs out
            // of memory and not out of edit numbers.
            lm_kit::make_cut(&dc, static_cast<uint16_t>(1000 + k), kT0 + k * 20 * kSec, 10 * kSec, TC_TYPE_30ND);
            ASSERT_EQ(lm_storeEdit(other.l, &dc, LM_EDITNO_LAST), 0);
            ++k;
            per = free_before - other.h()->freeLen;
            // A cut that used no room would leave per at 0 and the loop without an end, so that
            // fails the test here.
            ASSERT_GT(per, 0u);
        }
        // The loop's stop test guarantees this only from the second cut on. The check also covers
        // a list so small that the first cut left too little for another.
        ASSERT_GE(other.h()->freeLen, per);
        *len = other.h()->listLen;
        FILE *f = std::fopen((dir + "internal_edl").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(lm_saveEDLImage(other.l, f), 0);
        std::fclose(f);
        file_set_tmp_edl(edl);
    }
    static std::string bytes(const std::string &path)
    {
        // A file that cannot be opened reads as an empty string, not as an error.
        std::ifstream f(path, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // The number of edits in a list file.
    static void list_len_of(const std::string &path, uint32_t *len, uint32_t cells = 1024)
    {
        // Reads the image into a separate list, leaving the current one alone. The count goes out
        // through len because the ASSERT macros need a function that returns void.
        lm_kit::List merged{cells};
        FILE *f = std::fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(lm_restoreEDLImage(merged.l, f), 0);
        std::fclose(f);
        *len = merged.h()->listLen;
    }
    // Keys posted to the internal pipe, read without running them.
    static std::vector<uint16_t> posted() { return file_kit::read_keys_once(); }

    int video_format_ = 0;
    // The console points at list_ and list_.parts points into items_, so both must live as long as
    // the test and items_ must not be changed except through card_files.
    _FloDirInfo list_{};
    std::vector<_FloDirItem> items_;
};

// ---- load --------------------------------------------------------------------------------------

TEST_F(EdlFileKeys, LoadFormatStep)
{
    // The format code does not follow the key number: F3 gives 3 and F4 gives 4, but F1 gives 0
    // and F2 gives 1. No key of the load dialog in this table gives 2, which the save dialog has
    // on F6.
    const struct {
        uint16_t key;
        int format; // -1: ignored
    } rows[] = {{DMK_F1, 0}, {DMK_F2, 1}, {DMK_F3, 3}, {DMK_F4, 4}, {DMK_F5, -1},
                {DMK_F6, -1}, {DMK_ENTER, -1}, {DMK_RET, -1}, {0x1049, -1}};
    g_zek_video_format = 0; // 59.94i
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.key);
        at(DLG_MODE_LOAD_EDL, DLG_STEP_LOAD_EDL_SEL_FRMT);
        // No key gives 99, so finding it unchanged proves that an ignored key did not write the
        // record.
        file_load_get_mng_data()->format = 99;
        keycode_dlgmod_load_edl(r.key);
        if (r.format < 0) {
            EXPECT_EQ(step(), DLG_STEP_LOAD_EDL_SEL_FRMT);
            EXPECT_EQ(file_load_get_mng_data()->format, 99);
        } else {
            EXPECT_EQ(step(), DLG_STEP_LOAD_EDL_SEL_MODE);
            EXPECT_EQ(disp_get_func(), 176u);
            EXPECT_EQ(file_load_get_mng_data()->format, r.format);
        }
    }
    // At 24P F5 chooses the 3:2 load.
    for (int vf : {6, 7}) {
        // Only the video format differs from the F5 row above, where the key was ignored, so it
        // alone opens this choice.
        g_zek_video_format = vf;
        at(DLG_MODE_LOAD_EDL, DLG_STEP_LOAD_EDL_SEL_FRMT);
        keycode_dlgmod_load_edl(DMK_F5);
        EXPECT_EQ(file_load_get_mng_data()->format, 5);
        EXPECT_EQ(step(), DLG_STEP_LOAD_EDL_SEL_MODE);
    }
}

TEST_F(EdlFileKeys, LoadModeSteps)
{
    // The two keys together make the mode: F1 then F1 or F2 gives 0 or 1, F2 then F1 or F2 gives 2
    // or 3. Each pair also ends in an execute step of its own.
    const struct {
        uint16_t first, second;
        int mid_step, mid_row, mode, exec_step;
    } rows[] = {
        {DMK_F1, DMK_F1, DLG_STEP_LOAD_EDL_SEL_MODE_ASMBL, 177, 0, DLG_STEP_LOAD_EDL_EXEC_SHIFT_OFF},
        {DMK_F1, DMK_F2, DLG_STEP_LOAD_EDL_SEL_MODE_ASMBL, 177, 1, DLG_STEP_LOAD_EDL_EXEC_SHIFT_ON},
        {DMK_F2, DMK_F1, DLG_STEP_LOAD_EDL_SEL_MODE_RPLC, 178, 2, DLG_STEP_LOAD_EDL_EXEC_KEEP},
        {DMK_F2, DMK_F2, DLG_STEP_LOAD_EDL_SEL_MODE_RPLC, 178, 3, DLG_STEP_LOAD_EDL_EXEC_CLR},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.mode);
        at(DLG_MODE_LOAD_EDL, DLG_STEP_LOAD_EDL_SEL_MODE);
        keycode_dlgmod_load_edl(DMK_F3); // ignored
        EXPECT_EQ(step(), DLG_STEP_LOAD_EDL_SEL_MODE);
        keycode_dlgmod_load_edl(r.first);
        EXPECT_EQ(step(), r.mid_step);
        EXPECT_EQ(disp_get_func(), static_cast<unsigned>(r.mid_row));
        keycode_dlgmod_load_edl(DMK_ENTER); // ignored
        EXPECT_EQ(step(), r.mid_step);
        keycode_dlgmod_load_edl(r.second);
        EXPECT_EQ(step(), r.exec_step);
        EXPECT_EQ(file_load_get_mng_data()->mode, r.mode);
        EXPECT_EQ(disp_get_func(), 0u);
    }
}

TEST_F(EdlFileKeys, LoadEnterAsksForTheCopyOfTheChosenFile)
{
    card_files({"LIST1.EDL", "LIST2.EDL"});
    for (int exec : {DLG_STEP_LOAD_EDL_EXEC_SHIFT_ON, DLG_STEP_LOAD_EDL_EXEC_SHIFT_OFF, DLG_STEP_LOAD_EDL_EXEC_KEEP,
                     DLG_STEP_LOAD_EDL_EXEC_CLR}) {
        SCOPED_TRACE(exec);
        // Drains the key left by the round before, so that the later check sees this round's
        // request alone.
        posted();
        at(DLG_MODE_LOAD_EDL, exec);
        // A pointer that is not null but belongs to no open file. The handler may only overwrite
        // it; closing or reading it would crash the test.
        file_load_get_mng_data()->fp = reinterpret_cast<FILE *>(1);
        keycode_dlgmod_load_edl(DMK_F1); // only ENTER acts here
        EXPECT_EQ(step(), exec);
        // The second enter key is used here and DMK_ENTER in the tests below, so both are covered.
        keycode_dlgmod_load_edl(DMK_ENTER2);
        EXPECT_STREQ(g_FloProcInfo.path, "/mnt/usb/usb1/LIST1.EDL");
        EXPECT_STREQ(g_FloProcInfo.path2, "/var/tmp/zekworkr.tmp");
        // The handler was called directly, so the copy's key is still waiting in the pipe and the
        // dialog stays at the step that waits for it.
        EXPECT_EQ(posted(), std::vector<uint16_t>{0xF007});
        EXPECT_EQ(step(), DLG_STEP_LOAD_EDL_PRE_PROC);
        EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
        EXPECT_EQ(file_load_get_mng_data()->fp, nullptr);
    }
}

TEST_F(EdlFileKeys, RefusedCopyRequestKeepsTheStep)
{
    card_files({"LIST1.EDL"});
    at(DLG_MODE_LOAD_EDL, DLG_STEP_LOAD_EDL_EXEC_KEEP);
    // The request cannot be posted: the pipe's writing end is gone.
    const int saved = g_zek_intpip_fd[1];
    // With no writing end the request fails, and the handler must then change neither the step nor
    // the console mode. The real descriptor is put back right after the call because later keys
    // need the pipe.
    g_zek_intpip_fd[1] = -1;
    keycode_dlgmod_load_edl(DMK_ENTER);
    g_zek_intpip_fd[1] = saved;
    EXPECT_EQ(step(), DLG_STEP_LOAD_EDL_EXEC_KEEP);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(err(), 49); // "INTERNAL ERROR"
}

// A file name from a memory card is data: it goes byte for byte into the
// copy request, nothing is run.
TEST_F(EdlFileKeys, CardFileNamesArePassedAsData)
{
    // The names hold characters that a shell, an option parser or a line reader would act on. The
    // expected path is the folder plus the same bytes, so "two words.EDL" becomes
    // "/mnt/usb/usb1/two words.EDL" with no quotes or escapes added.
    const std::vector<std::string> names = {"A;rm -rf x.EDL", "$(reboot).EDL", "`id`.EDL", "\"q\".EDL",
                                            "'q'.EDL",        "two words.EDL", "-rf.EDL",  "new\nline.EDL",
                                            "|cat&.EDL",      "../up.EDL"};
    for (const std::string &n : names) {
        SCOPED_TRACE(n);
        card_files({n});
        at(DLG_MODE_LOAD_EDL, DLG_STEP_LOAD_EDL_EXEC_CLR);
        posted();
        keycode_dlgmod_load_edl(DMK_ENTER);
        EXPECT_EQ(std::string(g_FloProcInfo.path), "/mnt/usb/usb1/" + n);
        EXPECT_EQ(posted(), std::vector<uint16_t>{0xF007});
        EXPECT_EQ(step(), DLG_STEP_LOAD_EDL_PRE_PROC);
    }
}

TEST_F(EdlFileKeys, ChosenPathIsBoundedAndNeverCut)
{
    char out[FILE_PATH_BUF];
    // Nothing chosen: refused, no request, the step stays.
    at(DLG_MODE_LOAD_EDL, DLG_STEP_LOAD_EDL_EXEC_CLR);
    // No listing has been made yet in this test, so there is no file under the cursor. The pipe is
    // drained first so that an empty result really means no request.
    posted();
    keycode_dlgmod_load_edl(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_LOAD_EDL_EXEC_CLR);
    EXPECT_TRUE(posted().empty());
    EXPECT_EQ(keycode_edl_file_chosen_path(out, sizeof out), -1);
    // A folder and a name that fill their records without a terminator.
    const std::string dir(sizeof(_FloDirInfo::path), 'd');
    const std::string name(sizeof(_FloDirItem::name), 'n');
    card_files({name}, dir.c_str());
    ASSERT_EQ(keycode_edl_file_chosen_path(out, sizeof out), 0);
    // The path is the plain join of both fields. No slash is put in between, so a listing's folder
    // has to bring its own, and a read past the end of either field would show up as extra bytes.
    EXPECT_EQ(std::string(out), dir + name);
    EXPECT_LE(std::strlen(out), static_cast<size_t>(KEYCODE_EDL_PATH_MAX));
    // A buffer too small for the path: refused, not cut.
    char small[64];
    // The filling shows whether a refused call touched the buffer: the first byte must still be
    // 'x', not a terminator or the start of a cut path.
    std::memset(small, 'x', sizeof small);
    EXPECT_EQ(keycode_edl_file_chosen_path(small, sizeof small), -1);
    EXPECT_EQ(small[0], 'x');
    // An empty name is no choice.
    card_files({""});
    EXPECT_EQ(keycode_edl_file_chosen_path(out, sizeof out), -1);
}

// ---- save --------------------------------------------------------------------------------------

TEST_F(EdlFileKeys, SaveFormatStep)
{
    edits({1, 2, 3});
    // Here F6 gives format 2 and F5 is ignored, unlike the load dialog, where F5 can be valid and
    // F6 is not.
    const struct {
        uint16_t key;
        int format; // -1: ignored
    } rows[] = {{DMK_F1, 0}, {DMK_F2, 1}, {DMK_F3, 3}, {DMK_F4, 4}, {DMK_F6, 2},
                {DMK_F5, -1}, {DMK_F7, -1}, {DMK_ENTER, -1}, {DMK_STORE, -1}};
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.key);
        at(DLG_MODE_SAVE_EDL, DLG_STEP_SAVE_EDL_SEL_FRMT);
        std::memset(file_save_get_mng_data(), 0, sizeof(_SAVE_EDL_MNG_DATA));
        // Two marks are set: 99 must survive an ignored key, and the name "OLD" must be gone after
        // an accepted one, which shows that the whole record is cleared before the new format goes
        // in.
        file_save_get_mng_data()->format = 99;
        std::snprintf(file_save_get_mng_data()->name, sizeof file_save_get_mng_data()->name, "%s", "OLD");
        posted();
        keycode_dlgmod_save_edl(r.key);
        if (r.format < 0) {
            EXPECT_EQ(step(), DLG_STEP_SAVE_EDL_SEL_FRMT);
            EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
            EXPECT_EQ(file_save_get_mng_data()->format, 99);
            EXPECT_TRUE(posted().empty());
        } else {
            EXPECT_EQ(file_save_get_mng_data()->format, r.format);
            EXPECT_EQ(file_save_get_mng_data()->name[0], 0); // the record was cleared
            // The accepted key asks for the USB scan first; the range steps come only after a card
            // and a file name have been chosen in the file console.
            EXPECT_EQ(posted(), std::vector<uint16_t>{0xF003});
            EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
            EXPECT_EQ(step(), DLG_STEP_SCAN_USB);
            EXPECT_EQ(disp_get_func(), 0u);
        }
    }
}

TEST_F(EdlFileKeys, Save2744WithAnEditControllerReelConflicts)
{
    edits({1, 2, 3});
    zek_init_set_xjl_reel(init(), 60, "RL01"); // the A roll reel of the edits
    at(DLG_MODE_SAVE_EDL, DLG_STEP_SAVE_EDL_SEL_FRMT);
    posted();
    // F2 is format 1, whose writer takes the reel table as an argument (see dump in EdlIo). An
    // edit reel that is also in that table is refused before anything is posted.
    keycode_dlgmod_save_edl(DMK_F2);
    EXPECT_EQ(err(), 57);
    EXPECT_EQ(err_line(), "CONFLICT SOURCES");
    EXPECT_EQ(step(), DLG_STEP_SAVE_EDL_SEL_FRMT);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_TRUE(posted().empty());
    // The other formats do not look at the reel table.
    keycode_dlgmod_save_edl(DMK_F1);
    // The refused key left the step alone, so F1 can follow without setting the dialog up again,
    // even though the reel is still in the table.
    EXPECT_EQ(step(), DLG_STEP_SCAN_USB);
}

TEST_F(EdlFileKeys, SaveStoreAtTheStartStepSavesTheWholeList)
{
    edits({5, 6, 7});
    // The preset is the top and end of the list, here 5 and 7. STORE at the start step takes it as
    // it is and skips the end and execute steps.
    EDIT_NUM_DATA *num = range_at(lo_GetEditNumberTop(), lo_GetEditNumberEnd(), DLG_MODE_SAVE_EDL, DLG_STEP_SAVE_EDL_START);
    posted();
    keycode_dlgmod_save_edl(DMK_STORE);
    EXPECT_EQ(step(), DLG_STEP_SAVING_EDL);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    EXPECT_EQ(posted(), std::vector<uint16_t>{0xF006});
    EXPECT_EQ(num->start, 5);
    EXPECT_EQ(num->end, 7);
}

TEST_F(EdlFileKeys, SaveFrom20To10IsAnOrderInversion)
{
    edits({10, 20, 30});
    EDIT_NUM_DATA *num = range_at(10, 30, DLG_MODE_SAVE_EDL, DLG_STEP_SAVE_EDL_START);
    type("20");
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_SAVE_EDL_END);
    EXPECT_EQ(num->start, 20);
    // An accepted entry empties the scratch pad, so the end number is not typed after the digits
    // of the start number.
    EXPECT_EQ(scrpad_get_cnt(pad()), 0);
    type("10");
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_SAVE_EDL_END);
    // The end 10 lies before the start 20. The entry is refused, the step stays, and the end keeps
    // its preset 30.
    EXPECT_EQ(err(), 41);
    EXPECT_EQ(err_line(), "EDIT ORDER INVERSION");
    EXPECT_EQ(num->end, 30);
    keycode_init_dlg();
}

TEST_F(EdlFileKeys, SaveRangeEntries)
{
    edits({10, 20, 30});
    EDIT_NUM_DATA *num = edl_get_edit_num_data();
    // With edits 10, 20 and 30: a typed 0 gives the start 10, and an end of 99 beyond the last
    // edit gives 30. 15 and 25 lie inside the list but are no edits and give error 40; an end
    // before the start gives 41; equal numbers are a range of one edit. In a refused row the start
    // or end shown is the value that must be left unchanged.
    const struct {
        const char *start_typed; // "" keeps the preset
        const char *end_typed;
        int start_err, end_err;
        uint16_t start, end;
    } rows[] = {
        {"", "", 0, 0, 10, 30},      {"20", "", 0, 0, 20, 30},     {"0", "20", 0, 0, 10, 20},
        {"15", "", 40, 0, 10, 30},   {"20", "25", 0, 40, 20, 30},  {"20", "99", 0, 0, 20, 30},
        {"30", "20", 0, 41, 30, 30}, {"20", "20", 0, 0, 20, 20},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << r.start_typed << " / " << r.end_typed);
        // Refused rows leave the loop body early, so the pad may still hold their digits when the
        // next row starts.
        scrpad_data_all_clear();
        num->start = 10;
        num->end = 30;
        at(DLG_MODE_SAVE_EDL, DLG_STEP_SAVE_EDL_START);
        type(r.start_typed);
        key(DMK_ENTER);
        if (r.start_err != 0) {
            EXPECT_EQ(err(), r.start_err);
            EXPECT_EQ(step(), DLG_STEP_SAVE_EDL_START);
            EXPECT_EQ(num->start, r.start);
            continue;
        }
        EXPECT_EQ(step(), DLG_STEP_SAVE_EDL_END);
        EXPECT_EQ(err(), 0);
        EXPECT_EQ(num->start, r.start);
        type(r.end_typed);
        key(DMK_ENTER);
        if (r.end_err != 0) {
            EXPECT_EQ(err(), r.end_err);
            EXPECT_EQ(step(), DLG_STEP_SAVE_EDL_END);
            EXPECT_EQ(num->end, r.end);
            continue;
        }
        EXPECT_EQ(step(), DLG_STEP_SAVE_EDL_EXEC);
        EXPECT_EQ(num->end, r.end);
        EXPECT_EQ(scrpad_get_cnt(pad()), 0);
        // ENTER does nothing more; STORE saves.
        keycode_dlgmod_save_edl(DMK_ENTER);
        EXPECT_EQ(step(), DLG_STEP_SAVE_EDL_EXEC);
        posted();
        // Called directly and not through key, so that the posted save key can be read instead of
        // being run.
        keycode_dlgmod_save_edl(DMK_STORE);
        EXPECT_EQ(step(), DLG_STEP_SAVING_EDL);
        EXPECT_EQ(posted(), std::vector<uint16_t>{0xF006});
    }
    keycode_init_dlg();
}

TEST_F(EdlFileKeys, SaveStoreAtTheEndStepTakesThePreset)
{
    edits({10, 20});
    EDIT_NUM_DATA *num = range_at(10, 20, DLG_MODE_SAVE_EDL, DLG_STEP_SAVE_EDL_END);
    posted();
    keycode_dlgmod_save_edl(DMK_STORE);
    EXPECT_EQ(step(), DLG_STEP_SAVING_EDL);
    EXPECT_EQ(posted(), std::vector<uint16_t>{0xF006});
    // An empty list has no range: STORE does nothing.
    num->start = num->end = 0xFFFF;
    at(DLG_MODE_SAVE_EDL, DLG_STEP_SAVE_EDL_START);
    keycode_dlgmod_save_edl(DMK_STORE);
    EXPECT_EQ(step(), DLG_STEP_SAVE_EDL_START);
    EXPECT_TRUE(posted().empty());
}

// ---- merge ------------------------------------------------------------------------------------

TEST_F(EdlFileKeys, MergeOfA25FrameListIntoA2997OneIsRefused)
{
    edits({1, 2}, TC_TYPE_25);
    chosen_list("E1", {1, 2, 3}, TC_TYPE_30D);
    const std::string list = edl_dir("E1") + "internal_edl";
    // Kept so that the refusal can be shown to leave the file alone byte by byte, not just in its
    // number of edits.
    const std::string before = bytes(list);
    range_at(1, 2, DLG_MODE_MERGE_EDL, DLG_STEP_MERGE_EDL_START);
    posted();
    key(DMK_STORE);
    // A frame rate mismatch closes the dialog, while a wrong range entry keeps it open at its
    // step.
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(err(), 43);
    EXPECT_EQ(err_line(), "CANNOT EXECUTE, FRAME RATE MISMATCH");
    EXPECT_TRUE(posted().empty());
    // Compared inside EXPECT_TRUE so that a failure does not print two binary images.
    EXPECT_TRUE(bytes(list) == before) << "the chosen list changed";
}

TEST_F(EdlFileKeys, MergeWithNoChosenEdlIsAnUnknownError)
{
    edits({1, 2});
    // chosen_list is not called here, so the chosen EDL is still the empty name from SetUp. The
    // range is valid, which leaves the missing choice as the only reason for the error.
    range_at(1, 2, DLG_MODE_MERGE_EDL, DLG_STEP_MERGE_EDL_EXEC);
    key(DMK_STORE);
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(err(), 48);
    EXPECT_EQ(err_line(), "UNKNOWN ERROR");
}

TEST_F(EdlFileKeys, MergeRangeStepsWorkAsSave)
{
    edits({10, 20, 30});
    chosen_list("E1", {1}, TC_TYPE_30ND);
    EDIT_NUM_DATA *num = range_at(10, 30, DLG_MODE_MERGE_EDL, DLG_STEP_MERGE_EDL_START);
    type("30");
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_MERGE_EDL_END);
    type("10");
    key(DMK_ENTER);
    EXPECT_EQ(err(), 41);
    EXPECT_EQ(step(), DLG_STEP_MERGE_EDL_END);
    // Clears whatever the refused entry left, so that 30 is read as 30 and not as the tail of a
    // longer number.
    scrpad_data_all_clear();
    type("30");
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_MERGE_EDL_EXEC);
    EXPECT_EQ(num->start, 30);
    EXPECT_EQ(num->end, 30);
    keycode_init_dlg();
}

TEST_F(EdlFileKeys, MergeReplacesTheChosenList)
{
    edits({1, 2});
    chosen_list("E1", {5, 6}, TC_TYPE_30ND);
    const std::string dir = edl_dir("E1");
    EDIT_NUM_DATA *num = range_at(1, 2, DLG_MODE_MERGE_EDL, DLG_STEP_MERGE_EDL_EXEC);
    posted();
    keycode_dlgmod_merge_edl(DMK_STORE);
    EXPECT_EQ(step(), DLG_STEP_MERGING_EDL);
    EXPECT_EQ(std::string(num->merge_trgt_path), dir + "internal_edl");
    EXPECT_EQ(posted(), std::vector<uint16_t>{0xF011});
    // Keys other than the merge's own key wait.
    keycode_dlgmod_merge_edl(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_MERGING_EDL);
    // posted took the merge key out of the pipe without running it, so the test hands the key in
    // itself.
    keycode_dmmod(0xF011, DLG_MODE_MERGE_EDL, 0);
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(err(), 0);
    EXPECT_FALSE(fs::exists(dir + "internal_tmp_edl"));
    uint32_t merged_len = 0;
    ASSERT_NO_FATAL_FAILURE(list_len_of(dir + "internal_edl", &merged_len));
    // Edits 5 and 6 of the chosen list plus 1 and 2 of the current one.
    EXPECT_EQ(merged_len, 4u);
    EXPECT_EQ(dump().size(), 2u); // the current list keeps its edits
}

// A merge that stops part-way keeps the edits that fitted: its result
// replaces the chosen list, the operator is told why it stopped, and no
// temporary file is left behind.
TEST_F(EdlFileKeys, MergeStoppedPartWayKeepsTheEditsThatFitted)
{
    const struct {
        const char *what;
        int result;
        int error;
        const char *text;
        uint32_t cells; // cells of the chosen list
    } rows[] = {
        // 1 of the chosen list makes the merge renumber: the first edit
        // takes 9999, the second finds no number left.
        {"edit numbers used up", 1, 38, "EDIT# REACHED UPPER LIMIT", 512},
        // The chosen list has room for the first edit only.
        {"memory full", 2, 39, "EDL MEMORY FULL", 512},
    };
    edits({1, 2});
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        // Removes the merged list of the round before, so that each row starts from the list it
        // builds itself.
        fs::remove_all(edl_dir("E1"));
        uint32_t before_len = 0;
        if (r.result == 1) {
            // 9998 + 1 = 9999 is the last edit number, so one of the two merged edits fits and the
            // list grows from 2 to 3.
            ASSERT_NO_FATAL_FAILURE(chosen_list("E1", {1, 9998}, TC_TYPE_30ND, r.cells));
            before_len = 2;
        } else {
            ASSERT_NO_FATAL_FAILURE(chosen_list_with_room_for_one("E1", r.cells, &before_len));
        }
        const std::string dir = edl_dir("E1");
        uint32_t listed = 0;
        // Counts the edits in the file before the merge, so that the later "one more" is measured
        // from what was really saved.
        ASSERT_NO_FATAL_FAILURE(list_len_of(dir + "internal_edl", &listed, r.cells));
        ASSERT_EQ(listed, before_len);
        range_at(1, 2, DLG_MODE_MERGE_EDL, DLG_STEP_MERGE_EDL_EXEC);
        keycode_dlgmod_merge_edl(DMK_STORE);
        ASSERT_EQ(step(), DLG_STEP_MERGING_EDL) << err_line();
        posted();
        // Called directly, with its posted key drained, because the return value is checked too:
        // it is the same number that the error line shows.
        EXPECT_EQ(file_merging_edl(), r.error);
        EXPECT_EQ(mode(), 0);
        EXPECT_EQ(err(), r.error);
        EXPECT_EQ(err_line(), r.text);
        uint32_t after_len = 0;
        ASSERT_NO_FATAL_FAILURE(list_len_of(dir + "internal_edl", &after_len, r.cells));
        EXPECT_EQ(after_len, before_len + 1) << "the edit that fitted is not in the chosen list";
        EXPECT_FALSE(fs::exists(dir + "internal_tmp_edl"));
        EXPECT_EQ(dump().size(), 2u);
    }
}

TEST_F(EdlFileKeys, MergeIntoAMissingListIsAnUnknownEngineError)
{
    edits({1, 2});
    chosen_list("E1", {5}, TC_TYPE_30ND);
    const std::string dir = edl_dir("E1");
    range_at(1, 2, DLG_MODE_MERGE_EDL, DLG_STEP_MERGE_EDL_EXEC);
    keycode_dlgmod_merge_edl(DMK_STORE);
    ASSERT_EQ(step(), DLG_STEP_MERGING_EDL);
    posted();
    // The file goes only after STORE has been accepted, so the failure happens in the merge itself
    // and not in the checks before it.
    fs::remove(dir + "internal_edl");
    EXPECT_EQ(file_merging_edl(), 48);
    EXPECT_EQ(mode(), 0);
    // The text goes on with a code from the list engine, so only the fixed beginning is looked
    // for.
    EXPECT_NE(std::string(disp_get_cur_info()->dlg_info.err_str).find("UNKNOWN ERROR (LM "), std::string::npos);
    EXPECT_FALSE(fs::exists(dir + "internal_tmp_edl"));
}


// The whole load as keys: format, mode, ENTER; the copy and the stepwise
// load run on the internal keys they post, as on the following passes.
TEST_F(EdlFileKeys, LoadThroughTheKeysReplacesTheList)
{
    file_kit::SavedRoot saved;
    // From here board paths such as /mnt/usb/usb1 lead into the test's own folder, which is where
    // the copy must find the card file.
    saved.set(root().path());
    root().mkdirs("/var/tmp");
    root().mkdirs("/mnt/usb/usb1");
    edits({1, 2});
    // The list as a file of the editor's own format on the card.
    const std::string path = root().at("/mnt/usb/usb1/IN.EDL");
    FILE *f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(lm_dumpEDL(edl(), f, 1, 2), 0);
    std::fclose(f);
    // Taken before the list is emptied; the loaded list must match it edit for edit.
    const auto want = dump();
    lm_clearList(edl(), 512);
    lm_initEditList(edl(), 512 * sizeof(lm_edit_data));
    ASSERT_EQ(lo_get_edt_cnt(), 0);
    card_files({"IN.EDL"});
    g_zek_video_format = 0;
    at(DLG_MODE_LOAD_EDL, DLG_STEP_LOAD_EDL_SEL_FRMT);
    keys({DMK_F1, DMK_F2, DMK_F2}); // ZEK-EDL, REPLACE, CLEAR
    ASSERT_EQ(step(), DLG_STEP_LOAD_EDL_EXEC_CLR);
    // Through key, so the copy key and the load keys that follow it are run as well, until the
    // dialog has closed.
    key(DMK_ENTER);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(dump(), want);
    saved.restore();
}


// The merge as keys: STORE posts the merge's key, which runs on the next
// pass through the key road.
TEST_F(EdlFileKeys, MergeThroughTheKeyRoad)
{
    edits({1, 2, 3});
    chosen_list("E1", {7}, TC_TYPE_30ND);
    const std::string dir = edl_dir("E1");
    range_at(1, 3, DLG_MODE_MERGE_EDL, DLG_STEP_MERGE_EDL_START);
    // Typing 2 moves the start from 1 to 2, and the second ENTER with an empty pad keeps the end
    // at 3, so two edits are merged.
    type("2");
    key(DMK_ENTER);
    key(DMK_ENTER);
    ASSERT_EQ(step(), DLG_STEP_MERGE_EDL_EXEC);
    key(DMK_STORE);
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(err(), 0);
    EXPECT_FALSE(fs::exists(dir + "internal_tmp_edl"));
    uint32_t merged_len = 0;
    ASSERT_NO_FATAL_FAILURE(list_len_of(dir + "internal_edl", &merged_len));
    EXPECT_EQ(merged_len, 3u); // 7, then 2 and 3
}

} // namespace
